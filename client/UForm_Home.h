#pragma once
// The home page: the year's registration statistics, the quick buttons that
// open the pending work of the user's role, the change log, the web-site
// link and the message console. Created once at start-up, lives until the
// program ends; the main window hosts its LayoutForm.

#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class TFrmHome : public QWidget {
    Q_OBJECT

public:
    explicit TFrmHome(QWidget* parent = nullptr);
    ~TFrmHome() override;

    void FormCreate();
    void FormShow() {}
    void FormDestroy() {}

    // The open operation: statistics, period flags and quick buttons. The
    // sender (the control that opened the page) is not used.
    void RefreshHome(QWidget* sender = nullptr);
    void SendSmartMessage(const QString& text);

    // Handlers
    void btnFast_Button1Click(QPushButton* button);
    void btnFast_Button1MouseEnter(QWidget* button);
    void btnFast_Button1MouseLeave(QWidget* button);
    void plHomeRightDblClick();
    void lbWebLinkClick();
    void lbWebLinkMouseEnter();
    void lbWebLinkMouseLeave();
    void btnSendMsgClick();
    void edtMsgKeyUp(int key);
    void edtMsgEnter();
    void btnSenQueryMsgClick();
    void mQuery_AthleteClick();
    void mQuery_JudgeClick();
    void mQuery_CoachClick();
    void mQuery_MobileClick();
    void MenuItem1Click();
    void edtQuery_MsgDblClick();
    void btnSaveToDocClick();
    void btnPrnMsgClick();

    // Hosted-page members
    QWidget* LayoutForm = nullptr;
    QFrame* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // Controls (objectName = member name)
    QWidget* Layout_Info = nullptr;
    QFrame* plUrlTitle = nullptr;
    QLabel* lbWebLink = nullptr;
    QScrollArea* VertScrollBox1 = nullptr;
    QWidget* plHomeLeft = nullptr;
    QWidget* GridLayout1 = nullptr;
    std::array<QPushButton*, 15> btnFast_Button{};  // btnFast_Button1 ... btnFast_Button15
    QWidget* plHomeMsg = nullptr;
    QScrollArea* plMsgResult = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* lbStatistics = nullptr;
    QWidget* plSaveButtons = nullptr;
    QPushButton* btnSaveToDoc = nullptr;
    QPushButton* btnPrnMsg = nullptr;
    QFrame* plHistory = nullptr;
    QPlainTextEdit* listHistory = nullptr;
    QFrame* plHomeRight = nullptr;
    QLabel* imgQrcode = nullptr;
    QLabel* lbQrcode = nullptr;
    QFrame* plMsg = nullptr;
    QWidget* Layout1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtMsg = nullptr;
    QPushButton* btnSendMsg = nullptr;
    QWidget* plQueryMsg = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtQuery_Msg = nullptr;
    QPushButton* btnSenQueryMsg = nullptr;
    QMenu* Query_Menu = nullptr;
    QAction* mQuery_Athlete = nullptr;
    QAction* mQuery_Judge = nullptr;
    QAction* mQuery_Coach = nullptr;
    QAction* mQuery_Mobile = nullptr;
    QAction* MenuItem1 = nullptr;

    // The title and content of the last answer that had both.
    QString LastMsgTitle;
    QString LastMsgContent;
    // Entries 1 to 20 (index 0 to 19); quick buttons come from the front.
    std::array<QPushButton*, 20> FastButtons{};

    // A quick button carries its function number in the property "Tag" and
    // its list filter (the query addon) in the property "Hint".
    static int ButtonTag(const QWidget* button);
    static QString ButtonHint(const QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createConsole();
    void sendQuery(const QString& prefix);
    void saveAndOpenDocument(const QString& title, const QString& content);
};

extern TFrmHome* FrmHome;
