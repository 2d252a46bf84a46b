#pragma once
// TFrmInterfaceTest: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;

class TFrmInterfaceTest : public QWidget {
    Q_OBJECT

public:
    explicit TFrmInterfaceTest(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    using WorkCallback = std::function<void()>;

    // The wait feedback of the console's own calls; kept for its REST client.
    void SetTestWorkStart(WorkCallback Callback);
    void SetTestWorkEnd(WorkCallback Callback);
    void OpenInterfaceTest();

    WorkCallback TestWorkStart;
    WorkCallback TestWorkEnd;
    int OpenCount = 0;

private:
    void createControls();
};

extern TFrmInterfaceTest* FrmInterfaceTest;
