#pragma once
// TFrmSchoolPara: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmSchoolPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmSchoolPara(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void OpenSchoolPara(QObject* Sender = nullptr);

    int OpenCount = 0;

private:
    void createControls();
};

extern TFrmSchoolPara* FrmSchoolPara;
