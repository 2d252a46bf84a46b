#pragma once
// TFrmPara: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPara(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // 1 registration parameters, 2 judge parameters, 3 competition rules.
    void SetParaMode(int Mode);
    void ApplyParaMode(QObject* Sender = nullptr);

    QWidget* plNewGame = nullptr;

    int ParaMode = 1;
    int PreviousParaMode = 1;
    bool ModeApplied = false;
    int OpenCount = 0;
    int LayoutCount = 0;

private:
    void createControls();
};

extern TFrmPara* FrmPara;
