#pragma once
// TFrmResult_VRS: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmResult_VRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_VRS(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void OpenOnsiteResults();

    int PageMode = 0;   // 3 manage
    int OpenState = 0;  // 2 the on-site results tab is open
    int OpenCount = 0;

private:
    void createControls();
};

extern TFrmResult_VRS* FrmResult_VRS;
