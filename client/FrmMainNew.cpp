/*
 * Builds the main window and turns button clicks into pages. createControls lays out the bars, the
 * function list and the content area; ApplyMenuRights sorts the button groups between a hidden
 * parking panel and the visible list by role and power. A button's Tag leads from click to page:
 * btnTestInterfaceClick switches on it, puts the page's layout into RectForm through HostPage,
 * sets its context and opens it. CurrentButton and CurrentLayout record what is open, and the wait
 * panel and the fingerprint window lock that layout. CreatePages fills the page globals used here,
 * and RenewPages replaces the pages behind them.
 */
#include "FrmMainNew.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "FrmMain.h"
#include "ShellOpen.h"
#include "UForm_Building.h"
#include "UForm_Home.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Personal.h"
#include "UForm_Athlete.h"
#include "UForm_Entry.h"
#include "UForm_Para.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_SchoolPara.h"
#include "UForm_Staff.h"
#include "UForm_Total.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

// The wait panel callbacks are static and given to DM as plain functions, so they find the window
// through this pointer. The destructor sets it back to null, and they then do nothing.
TNewMainForm* NewMainForm = nullptr;

namespace {

struct ButtonDef {
    // Becomes the object name and the key in buttonsByName, so it must be unique; the rights code
    // finds buttons by this text.
    const char* name;
    // Several buttons may share a tag and then open the same function: 76 stands in gbGameEntry
    // and in gbGameManage, so that page can be started from either group.
    int tag;
    const char* caption;
};

struct GroupDef {
    const char* name;
    const char* caption;
    QList<ButtonDef> buttons;
};

// The designed groups in their designed order.
const QList<GroupDef>& groupDefs()
{
    // Built once on first use and kept. A group or button renamed here must be renamed in
    // applyRoleRow, UpdateFunctionButtons and the other lookups too: setEnabled, setShown and
    // moveToFunctions pass over an unknown name without a message.
    static const QList<GroupDef> defs = {
        {"gbTest", "测试功能", {{"btnOldInterface", 8, "旧版界面"}, {"btnTestInterface", 9, "接口测试"}}},
        {"gbAthlete",
         "运动员注册管理",
         {{"btnAthleteInfo", 11, "注册资料管理"},
          {"btnAthleteDeclare", 12, "注册申报"},
          {"btnAthlete_ApproveBack", 16, "退回资料补录"},
          {"btnAthleteRequest", 13, "注册业务申请"},
          {"btnAthleteQuery", 14, "注册统计及报表"},
          {"btnAthlete_Fitness", 21, "体能测试              成绩管理"},
          {"btnAthlete_Culture", 22, "文化测试              成绩管理"},
          {"btnAthlete_Record", 24, "运动员备案管理"},
          {"btnQueryPublic", 27, "运动员公示查询"},
          {"btnUnit_Para", 23, " 二级单位          参数设置"},
          {"btnApprove_Unit", 17, " 二级申报           内部审核"},
          {"btnEnroll_School", 70, "学校俱乐部         注册管理"},
          {"btnApprove_School", 18, "学校俱乐部          注册审核"}}},
        {"gbAthlete_Manage",
         "运动员注册管理",
         {{"btnAthleteManage", 51, "注册资料管理"},
          {"btnAthleteApprove", 52, "注册资料审核"},
          {"btnRequestApprove", 53, "业务申请审核"},
          {"btnAthleteQuery_Manage", 54, "注册统计及报表"},
          {"btnRecord_Query", 58, "运动员备案查询"},
          {"btnVerifyBoneage", 57, "骨龄采集            身份验证"},
          {"btnApprove_School_Org", 63, "学校俱乐部        注册审核"}}},
        {"gbSchool",
         "业余体校管理",
         {{"btnSchool_Athlete", 31, "运动员资料管理"},
          {"btnSchool_Request", 33, "业务申请审核"},
          {"btnSchool_Coach", 36, "教练员资料管理"},
          {"btnSchool_Total", 34, "统计查询及报表"},
          {"btnResult_Test", 41, "身体机能素质            测试成绩管理"},
          {"btnResult_Culture", 42, "文化课成绩管理"},
          {"btnResult_Outline", 43, "大纲考核成绩管理"},
          {"btnResult_Game", 44, "参赛成绩管理"},
          {"btnCoachPlan", 49, "训练计划管理"},
          {"btnSchoolMedical", 45, "医疗档案管理"},
          {"btnSchoolTeam", 46, "队伍管理"},
          {"btnSchool_Evaluate", 38, "基地评估辅助"},
          {"btnSchool_User", 37, "本校用户审核"},
          {"btnSchool_Para", 39, "体校参数设置"},
          {"btnAthlete_Enroll", 35, "注册运动员管理"},
          {"btnSchool_Athlete_Enroll", 32, "运动员注册申报"}}},
        {"gbGameEntry",
         "赛事参赛报名",
         {{"btnEnrollSchool", 70, "学校俱乐部          注册登记"},
          {"btnAthlete_Entry", 72, "运动员参赛报名"},
          {"btnStaff_Game", 73, "工作人员登记"},
          {"btnStaff_Entry", 74, "工作人员报名"},
          {"btnEntryQuery", 75, "报名查询及报表"},
          {"btnAthlete_Entry_Test", 76, "参赛报名测试"},
          {"btnDelegation_Entry", 77, "团部人员报名"},
          {"btnAthlete_Game", 71, "参赛运动员登记"}}},
        {"gbCoach_Manage",
         "教练注册管理",
         {{"btnCoach_Info", 81, "教练资料管理"},
          {"btnCoach_Approve", 82, "教练资料审核"},
          {"btnCoach_Plan", 83, "教练训练计划管理"}}},
        {"gbJudge_Manage",
         "裁判注册管理",
         {{"btnJudge_Info", 91, "裁判资料管理"},
          {"btnJudge_Approve", 92, "裁判资料审核"},
          {"btnJudge_Resume", 93, "裁判执裁简历管理"},
          {"btnJudge_Recommend", 96, "裁判执裁推荐"},
          {"btnJudge_Duty", 97, "执裁推荐或指派"},
          {"btnJudge_Para", 98, "裁判管理参数设置"}}},
        {"gbCoach_Judge",
         "教练裁判注册",
         {{"btnCoach_Declare", 101, "教练员资料申报"},
          {"btnCoach_Plan_Declare", 102, "教练训练           计划上传"},
          {"btnJudge_Declare", 103, "裁判员资料申报"},
          {"btnJudge_Resume_Declare", 104, "裁判执裁               简历录入"},
          {"btnJudge_Request", 95, "裁判执裁申请"}}},
        {"gbGameManage",
         "常规赛事管理",
         {{"btnGame_Athlete", 111, "参赛运动员查询"},
          {"btnGame_Staff", 112, "参赛工作            人员查询"},
          {"btnGame_Rules", 113, "竞赛规程设置"},
          {"btnGame_Entry_Report", 114, "报名查询及报表"},
          {"btnGame_Verify", 115, "赛场身份验证"},
          {"btnGame_Result_IRS", 116, "成绩信息           发布处理"},
          {"btnGame_Result_Query", 117, "赛事成绩            信息查询"},
          {"btnGame_VRS", 119, "竞赛编排及             现场成绩处理"},
          {"btnGame_Entry_Test", 76, "参赛报名测试"}}},
        {"gbUserPara",
         "用户及参数管理",
         {{"btnUser_Approve", 121, "新用户审核"}, {"btnUser_Query", 123, "用户资料查询"}, {"btnPara", 122, "注册参数设置"}}},
        {"gbSchoolQuery",
         "辖区体校查询",
         {{"btnSchool_Athlete_Query", 47, "体校运动员查询"},
          {"btnSchool_Coach_Query", 48, "体校教练员查询"},
          {"btnSchool_Para_Manage", 39, "体校参数设置"}}},
        {"gbAthlete_Unit",
         "二级单位注册",
         {{"bnAthlete_Unit", 11, "注册资料管理"},
          {"btnRequest_Unit", 13, "注册业务申请"},
          {"btnTotal_Unit", 14, "注册统计及报表"}}},
        {"gbGameUnit",
         "二级赛事管理",
         {{"btnGame_Athlete_Unit", 111, "参赛运动员查询"},
          {"btnGame_Staff_Unit", 112, "参赛工作           人员查询"},
          {"btnGame_Rules_Unit", 113, "二级赛事             规程设置"},
          {"btnGame_Report_Unit", 118, "报名查询及报表"},
          {"btnGame_Verify_Unit", 115, "赛场身份验证"},
          {"btnGame_IRS_Unit", 116, "成绩信息           发布处理"},
          {"btnGame_Result_Unit", 117, "赛事成绩           信息查询"}}},
        {"gbNotice", "竞赛通知管理", {{"btnNoticeManage", 126, "注册及竞赛通知"}}},
        {"gbGuns",
         "射击枪弹管理",
         {{"btnAthlete_Gun", 131, "运动员资料管理"},
          {"btnGunManage", 132, "枪支登记管理"},
          {"btnGunPlan", 133, "枪支订购计划管理"}}},
    };
    return defs;
}

QIcon image(int index)
{
    return DM ? DM->ImageList1.value(index) : QIcon();
}

// A caption's inner blanks wrap it onto two lines.
QString buttonText(const QString& caption)
{
    // The caption " 二级单位          参数设置" loses its leading blank, the first double blank is then
    // found at 4, and the result is 二级单位, a line break and 参数设置. A single blank does not split,
    // and the text after the gap is trimmed, so the length of the gap does not matter.
    const QString trimmed = caption.trimmed();
    const int gap = trimmed.indexOf(QStringLiteral("  "));
    if (gap < 0)
        return trimmed;
    return trimmed.left(gap) + QLatin1Char('\n') + trimmed.mid(gap).trimmed();
}

int tagOf(QWidget* control)
{
    // A null control or one without the property gives 0, a value with no case of its own in
    // btnTestInterfaceClick, where it ends in the default page.
    return control ? control->property("Tag").toInt() : 0;
}

// A soft elliptical shadow along the bottom edge of the window.
class ShadowEllipse : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        // The gradient is a circle with half the width as its radius, 740 for a width of 1480,
        // while the strip is 8 high. So the colour fades towards the left and right ends and
        // hardly from top to bottom.
        QRadialGradient shade(area.center(), area.width() / 2);
        shade.setColorAt(0, QColor(47, 79, 79, 110));
        shade.setColorAt(1, QColor(47, 79, 79, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawEllipse(area);
    }
};

// The content rectangle gives its page the room of the window. The scroll box
// around it sizes a content that answers height-for-width (any page showing a
// word-wrapped label) to its preferred height; pages size their panels from the
// room they get, so a preferred height would feed back into itself and grow
// without end. Only a page's minimum may make the box scroll.
class ContentRoom : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }
};

}  // namespace

// createControls comes before the calls below because they use its widgets. The window is sized
// from the whole screen but centred in the available area, which leaves out a task bar. No page is
// opened yet: that waits for the first show, when FormShow runs.
TNewMainForm::TNewMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NewMainForm"));
    // The window's own tool bars replace the frame.
    setWindowFlag(Qt::FramelessWindowHint, true);
    createControls();

    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().size()
                                                          : QSize(1920, 1080);
    resize(WindowSizeForScreen(screen));
    if (QScreen* display = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(display->availableGeometry().center());
        move(placed.topLeft());
    }

    // Logout and the password change live in the user centre: its button
    // opens with a login (FormShow) and closes with the logout (hideEvent).
    btnPersonal->setEnabled(false);
    plDisabledButtons->hide();
    plMsg->hide();
    plWaitingMsg->hide();
    RegisterCallbacks();
    ClearGameQrCode();
    if (ScreenWidth() < 1200)
        btnChangeStateClick();
}

// A 1920 x 1080 screen gives 1480 x 960, 1440 x 900 gives 1300 x 820, and 1366 x 768 gives 1200 x
// 688. A width of exactly 1400 belongs to the 1200 step, since that one comparison is strict.
// Below 1280 the window takes the full screen width.
QSize TNewMainForm::WindowSizeForScreen(const QSize& screen)
{
    const int w = screen.width();
    int width = w;
    if (w >= 1800)
        width = 1480;
    else if (w >= 1600)
        width = 1380;
    else if (w > 1400)
        width = 1300;
    else if (w >= 1280)
        width = 1200;
    const int height = screen.height() >= 1080 ? screen.height() - 120 : screen.height() - 80;
    return {width, height};
}

int TNewMainForm::ScreenWidth()
{
    // Without a screen the answer is 1920, so the tests for less than 1200 take the wide path.
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1920;
}

// Builds the window from top to bottom: title bar, login notice, splitter with function list and
// content, bottom bar. Order matters in two places: disabledLayout must exist before createGroups
// fills it, and plGameQRCode must be in funcLayout because moveToFunctions places groups by its
// index.
void TNewMainForm::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    LayoutMain = named(new QWidget(this), "LayoutMain");
    outer->addWidget(LayoutMain);
    auto* mainLayout = new QVBoxLayout(LayoutMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    TopToolBar = named(new QFrame(LayoutMain), "TopToolBar");
    TopToolBar->setFixedHeight(36);
    // Watched by eventFilter: with the frame gone, dragging this bar moves the window, and
    // entering it brings a hidden function list back.
    TopToolBar->installEventFilter(this);
    auto* top = new QHBoxLayout(TopToolBar);
    top->setContentsMargins(4, 0, 4, 0);
    btnChangeState = named(new QPushButton(TopToolBar), "btnChangeState");
    btnChangeState->setIcon(image(47));
    btnPersonal = named(new QPushButton(QStringLiteral("个人中心"), TopToolBar), "btnPersonal");
    btnPersonal->setProperty("Tag", 7);
    btnPersonal->setIcon(image(64));
    lbTitle = named(new QLabel(QStringLiteral("岚拓衡屿服务平台"), TopToolBar), "lbTitle");
    lbTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lbTitle->font();
    titleFont.setPointSize(18);
    lbTitle->setFont(titleFont);
    lbTitle->setStyleSheet(QStringLiteral("color: darkslateblue;"));
    btnHome = named(new QPushButton(TopToolBar), "btnHome");
    btnHome->setIcon(image(24));
    btnClose = named(new QPushButton(TopToolBar), "btnClose");
    btnClose->setIcon(image(35));
    top->addWidget(btnChangeState);
    top->addWidget(btnPersonal);
    top->addWidget(lbTitle, 1);
    top->addWidget(btnHome);
    top->addWidget(btnClose);
    connect(btnChangeState, &QPushButton::clicked, this, [this] { btnChangeStateClick(); });
    connect(btnPersonal, &QPushButton::clicked, this, [this] { btnPersonalClick(); });
    connect(btnHome, &QPushButton::clicked, this, [this] { btnHomeClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });

    plMsg = named(new QLabel(QStringLiteral("点击此处  重新登录"), LayoutMain), "plMsg");

    auto* splitter = new QSplitter(Qt::Horizontal, LayoutMain);
    VBFuncList = named(new QScrollArea(splitter), "VBFuncList");
    VBFuncList->setFixedWidth(120);
    VBFuncList->setWidgetResizable(true);
    VBFuncList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A slim bar and no frame: a list longer than the window keeps the room
    // of its 116-wide buttons.
    VBFuncList->setFrameShape(QFrame::NoFrame);
    VBFuncList->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 6px; }"));
    plMainFunc = named(new QWidget, "plMainFunc");
    auto* mainFunc = new QVBoxLayout(plMainFunc);
    mainFunc->setContentsMargins(0, 0, 0, 0);
    plDisabledButtons = named(new QWidget(plMainFunc), "plDisabledButtons");
    disabledLayout = new QVBoxLayout(plDisabledButtons);
    plFuncButtons = named(new QWidget(plMainFunc), "plFuncButtons");
    funcLayout = new QVBoxLayout(plFuncButtons);
    funcLayout->setContentsMargins(0, 0, 0, 0);
    funcLayout->setSpacing(2);
    plFuncButtons->installEventFilter(this);
    mainFunc->addWidget(plDisabledButtons);
    mainFunc->addWidget(plFuncButtons);
    mainFunc->addStretch(1);

    plGameQRCode = named(new QWidget(plFuncButtons), "plGameQRCode");
    auto* qr = new QVBoxLayout(plGameQRCode);
    qr->setContentsMargins(0, 0, 0, 0);
    imgGameQRCode1 = named(new QLabel(plGameQRCode), "imgGameQRCode1");
    imgGameQRCode1->setFixedSize(116, 116);
    // A long address draws a larger code; the whole code shows in the box.
    imgGameQRCode1->setScaledContents(true);
    imgGameQRCode1->setCursor(Qt::PointingHandCursor);
    imgGameQRCode1->installEventFilter(this);
    lbGameQRCode1 = named(new QLabel(QStringLiteral("赛事信息发布二维码"), plGameQRCode), "lbGameQRCode1");
    lbGameQRCode1->setStyleSheet(QStringLiteral("color: green;"));
    lbGameQRCode1->setWordWrap(true);
    qr->addWidget(imgGameQRCode1);
    qr->addWidget(lbGameQRCode1);
    funcLayout->addWidget(plGameQRCode);
    // Slim side padding, so the captions keep their room beside the list's
    // scroll bar.
    plMainFunc->setStyleSheet(QStringLiteral("QPushButton { padding-left: 2px; padding-right: 2px; }"));
    VBFuncList->setWidget(plMainFunc);
    createGroups();

    Viewport3DForm = named(new QScrollArea(splitter), "Viewport3DForm");
    Viewport3DForm->setWidgetResizable(true);
    Panel1 = named(new QWidget, "Panel1");
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    plWaitingMsg = named(new QFrame(Panel1), "plWaitingMsg");
    plWaitingMsg->setFixedHeight(60);
    auto* waiting = new QHBoxLayout(plWaitingMsg);
    lbWaiting = named(new QLabel(QStringLiteral("正在处理，请等待......"), plWaitingMsg), "lbWaiting");
    lbWaitingSeconds = named(new QLabel(QStringLiteral("0"), plWaitingMsg), "lbWaitingSeconds");
    waiting->addStretch(1);
    waiting->addWidget(lbWaiting);
    waiting->addSpacing(20);
    waiting->addWidget(lbWaitingSeconds);
    waiting->addStretch(1);
    // The page layouts end up in this widget's box layout, one for each page opened so far;
    // HostPage adds a layout once and shows the current one.
    RectForm = named(new ContentRoom(Panel1), "RectForm");
    auto* rect = new QVBoxLayout(RectForm);
    rect->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(plWaitingMsg);
    panel->addWidget(RectForm, 1);
    Viewport3DForm->setWidget(Panel1);
    splitter->setStretchFactor(1, 1);

    BottomToolBar = named(new QFrame(LayoutMain), "BottomToolBar");
    BottomToolBar->setFixedHeight(36);
    auto* bottomColumn = new QVBoxLayout(BottomToolBar);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(0);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 0, 4, 0);
    bottomColumn->addLayout(bottom, 1);
    EllipseShadowMenu = named(new ShadowEllipse(BottomToolBar), "EllipseShadowMenu");
    EllipseShadowMenu->setFixedHeight(8);
    EllipseShadowMenu->installEventFilter(this);
    bottomColumn->addWidget(EllipseShadowMenu);
    imgLogo_Quorvane = named(new QLabel(BottomToolBar), "imgLogo_Quorvane");
    imgLogo_Quorvane->setToolTip(QStringLiteral("点击可进入岚拓衡屿平台网站"));
    imgLogo_Quorvane->setFixedSize(32, 32);
    imgLogo_Quorvane->installEventFilter(this);
    lbVersion = named(new QLabel(QStringLiteral("版本信息"), BottomToolBar), "lbVersion");
    lbCompany = named(new QLabel(QStringLiteral("--岚拓数智有限公司技术支持--"), BottomToolBar), "lbCompany");
    lbMsg = named(new QLabel(lbCompany->text(), BottomToolBar), "lbMsg");
    lbMsg->hide();
    bottom->addWidget(imgLogo_Quorvane);
    bottom->addWidget(lbVersion, 1);
    bottom->addWidget(lbMsg);
    bottom->addWidget(lbCompany);

    mainLayout->addWidget(TopToolBar);
    mainLayout->addWidget(plMsg);
    mainLayout->addWidget(splitter, 1);
    mainLayout->addWidget(BottomToolBar);

    InterfaceTimer = new QTimer(this);
    InterfaceTimer->setObjectName(QStringLiteral("InterfaceTimer"));
    // Set up but not started: FormShow starts the timer with its own interval of 60 seconds, and
    // hideEvent stops it at logout.
    InterfaceTimer->setInterval(30000);
    connect(InterfaceTimer, &QTimer::timeout, this, [this] { InterfaceTimerTimer(); });
}

// Creates the groups in the hidden panel, so a user sees none of them until ApplyMenuRights moves
// it over. gbTest gets no header and its grid is not hidden; GroupExpanded reports a group without
// a header as not expanded, and setExpanded leaves it alone.
void TNewMainForm::createGroups()
{
    for (const GroupDef& def : groupDefs()) {
        Group g;
        const bool expander = QLatin1String(def.name) != QLatin1String("gbTest");
        g.box = named(new QGroupBox(expander ? QString() : QString::fromUtf8(def.caption), plDisabledButtons),
                      def.name);
        auto* layout = new QVBoxLayout(g.box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (expander) {
            g.header = new QPushButton(QString::fromUtf8(def.caption), g.box);
            g.header->setObjectName(QString::fromLatin1(def.name) + QStringLiteral("Header"));
            QGroupBox* box = g.box;
            connect(g.header, &QPushButton::clicked, this, [this, box] { gbAthleteClick(box); });
            layout->addWidget(g.header);
        }
        g.grid = new QWidget(g.box);
        auto* grid = new QGridLayout(g.grid);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        int row = 0;
        for (const ButtonDef& b : def.buttons) {
            auto* button = named(new QPushButton(buttonText(QString::fromUtf8(b.caption)), g.grid), b.name);
            button->setProperty("Tag", b.tag);
            // 116 wide where the list has room; a list long enough for its
            // scroll bar narrows them, so the bar covers none of them.
            button->setFixedHeight(40);
            button->setMaximumWidth(116);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            connect(button, &QPushButton::clicked, this, [this, button] { btnTestInterfaceClick(button); });
            button->installEventFilter(this);
            grid->addWidget(button, row++, 0);
            buttons.append(button);
            buttonsByName.insert(button->objectName(), button);
        }
        layout->addWidget(g.grid);
        g.box->installEventFilter(this);
        g.grid->installEventFilter(this);
        if (expander)
            g.grid->hide();
        disabledLayout->addWidget(g.box);
        groups.append(g);
    }
}

// Takes effect once: without DM the flag stays false, and btnTestInterfaceClick tries again after
// opening a page. The two fingerprint handlers capture this window, which is why the destructor
// takes them back; the other three are static and test NewMainForm.
void TNewMainForm::RegisterCallbacks()
{
    if (CallbacksRegistered || !DM)
        return;
    DM->SetOnWorkStart(&TNewMainForm::ShowWaitPanel);
    DM->SetOnWorkEnd(&TNewMainForm::HideWaitPanel);
    DM->SetOnWorkProgress(&TNewMainForm::ShowWaitSeconds);
    DM->SetFingerAfterFormShow([this] { OnFingerWindowShown(); });
    DM->SetFingerAfterFormHide([this] { OnFingerWindowHidden(); });
    CallbacksRegistered = true;
}

QPushButton* TNewMainForm::FunctionButton(const QString& name) const
{
    return buttonsByName.value(name);
}

QWidget* TNewMainForm::FunctionGroup(const QString& name) const
{
    for (const Group& g : groups)
        if (g.box->objectName() == name)
            return g.box;
    return nullptr;
}

bool TNewMainForm::GroupExpanded(QWidget* group) const
{
    // isHidden asks for the grid's own flag. isVisible would also be false for an open grid whose
    // group is parked or whose window is not shown yet.
    for (const Group& g : groups)
        if (g.box == group)
            return g.header && !g.grid->isHidden();
    return false;
}

void TNewMainForm::setExpanded(QWidget* group, bool expanded)
{
    for (const Group& g : groups)
        if (g.box == group && g.header)
            g.grid->setHidden(!expanded);
}

void TNewMainForm::setEnabled(const char* button, bool enabled)
{
    if (QPushButton* b = FunctionButton(QString::fromLatin1(button)))
        b->setEnabled(enabled);
}

void TNewMainForm::setShown(const char* button, bool shown)
{
    if (QPushButton* b = FunctionButton(QString::fromLatin1(button)))
        b->setHidden(!shown);
}

void TNewMainForm::moveToFunctions(const char* group)
{
    QWidget* box = FunctionGroup(QString::fromLatin1(group));
    if (!box)
        return;
    // A group already in the list is taken out first, and the panel's index is read after that,
    // since the removal may shift it. With gbAthlete and the QR panel in place, gbGameEntry goes
    // in at 1 and the panel moves to 2. So the groups appear in the order of the calls.
    funcLayout->removeWidget(box);
    // The QR panel stays last.
    funcLayout->insertWidget(funcLayout->indexOf(plGameQRCode), box);
    // A widget that changes its parent is hidden by Qt, so it has to be shown again.
    box->show();
}

void TNewMainForm::HideFunctionList()
{
    VBFuncList->hide();
    // Keeps the title bar's Enter event from bringing the list back; ApplyMenuRights clears the
    // flag at the next login.
    FunctionListHidden = true;
}

void TNewMainForm::ApplyMenuRights()
{
    // Every login starts from the creation state, so nothing of the previous
    // user's rights carries over; that includes a function list hidden for an
    // earlier unit-papers login.
    for (QPushButton* b : buttons) {
        b->setEnabled(true);
        b->setHidden(false);
    }
    FunctionListHidden = false;
    VBFuncList->show();
    btnHome->setEnabled(true);
    for (const Group& g : groups) {
        // Brings the groups back to the parking panel, collapsed and in their designed order,
        // because the list is walked from its start.
        funcLayout->removeWidget(g.box);
        disabledLayout->addWidget(g.box);
        setExpanded(g.box, false);
    }
    OpenGroup = nullptr;

    const LoginRecord& r = DM->Login;
    // This kind of organisation gets a fixed set of three groups and skips the role rows
    // altogether, whatever userflag and userpower say.
    if (r.orgfunctype == 10) {
        for (const char* name : {"gbGuns", "gbUserPara", "gbNotice"})
            moveToFunctions(name);
        setExpanded(FunctionGroup(QStringLiteral("gbGuns")), true);
        OpenGroup = FunctionGroup(QStringLiteral("gbGuns"));
        return;
    }
    // Switched off for all roles first; applyRoleRow runs afterwards, so role 24 can switch it on
    // again. gbNotice is moved last and so stands below the role's own groups.
    setEnabled("btnEnrollSchool", false);
    applyRoleRow();
    moveToFunctions("gbNotice");
}

// One case per role: it moves the role's groups into the list in display order and then adjusts
// single buttons, often by power. Buttons not named keep the state ApplyMenuRights gave them, so
// this relies on that reset having run just before. A role without a case gets no group here, and
// role 29 gets one that stays collapsed.
void TNewMainForm::applyRoleRow()
{
    const LoginRecord& r = DM->Login;
    const int power = r.userpower;
    const bool schools = r.SchoolFunctionsOn;
    const char* expanded = nullptr;
    switch (r.userflag) {
    case 20: {
        moveToFunctions("gbAthlete");
        moveToFunctions("gbGameEntry");
        // Power is not a plain scale: 7 is left out here, while 6 and 8 pass. Several checks below
        // treat 7 as a special case too, where a test for a minimum alone would let it in.
        if (r.enablecoachenroll && (power == 6 || power >= 8))
            moveToFunctions("gbCoach_Manage");
        if (r.enablejudgeenroll && power >= 6)
            moveToFunctions("gbJudge_Manage");
        const bool userPara = power >= 9;
        if (userPara)
            moveToFunctions("gbUserPara");
        if (schools)
            moveToFunctions("gbSchoolQuery");
        if (r.secondaryplatform)
            moveToFunctions("gbGameUnit");
        setEnabled("btnJudge_Recommend", true);
        setEnabled("btnJudge_Duty", false);
        if (userPara)
            setShown("btnPara", false);
        if (schools)
            setShown("btnSchool_Para_Manage", false);
        setShown("btnJudge_Para", false);
        for (const char* b : {"btnAthlete_Game", "btnAthlete_Entry", "btnStaff_Game", "btnStaff_Entry"})
            setEnabled(b, power != 7);
        // Powers 2 to 6 and 8 upwards see both buttons; 0, 1 and 7 see neither.
        const bool unitApprove = power >= 2 && power != 7;
        setShown("btnApprove_School", false);
        setShown("btnApprove_Unit", unitApprove);
        setShown("btnUnit_Para", unitApprove);
        if (r.secondaryplatform) {
            setEnabled("btnGame_Report_Unit", power >= 9 || power == 6 || power == 7);
            setEnabled("btnGame_Rules_Unit", power >= 9);
            setEnabled("btnGame_Verify_Unit", power >= 9 || power == 6 || power == 3 || power == 4);
            // The publishing rule names role 22, so within this role it ends disabled.
            setEnabled("btnGame_IRS_Unit", gameResultAllowed());
        }
        expanded = "gbAthlete";
        break;
    }
    case 22: {
        if (power != 7)
            moveToFunctions("gbAthlete_Manage");
        if (r.enablecoachenroll && power != 7)
            moveToFunctions("gbCoach_Manage");
        if (r.enablejudgeenroll)
            moveToFunctions("gbJudge_Manage");
        moveToFunctions("gbGameManage");
        const bool schoolQuery = schools && power >= 6 && power != 7;
        if (schoolQuery)
            moveToFunctions("gbSchoolQuery");
        if (power >= 9)
            moveToFunctions("gbUserPara");
        setEnabled("btnJudge_Recommend", false);
        setEnabled("btnJudge_Duty", true);
        if (schoolQuery)
            setShown("btnSchool_Para_Manage", power >= 9);
        setShown("btnPara", true);
        setShown("btnJudge_Para", true);
        // Athlete and staff queries are open by default. Power 9 and above adds report and rules,
        // 6 adds the report alone, and 7 loses the two queries and gets nothing in return.
        bool athlete = true, staff = true, report = false, rules = false;
        if (power >= 9)
            report = rules = true;
        else if (power == 6)
            report = true;
        else if (power == 7)
            athlete = staff = false;
        setEnabled("btnGame_Athlete", athlete);
        setEnabled("btnGame_Staff", staff);
        setEnabled("btnGame_Entry_Report", report);
        setEnabled("btnGame_Rules", rules);
        setEnabled("btnGame_Verify", gameVerifyAllowed());
        setEnabled("btnGame_Result_IRS", gameResultAllowed());
        setShown("btnGame_VRS", gameVrsShown());
        setEnabled("btnStaff_Game", true);
        setEnabled("btnStaff_Entry", true);
        expanded = power == 7 ? "gbJudge_Manage" : "gbAthlete_Manage";
        break;
    }
    case 23:
        if (r.isschoolcoach)
            moveToFunctions("gbSchool");
        moveToFunctions("gbCoach_Judge");
        moveToFunctions("gbGameEntry");
        if (r.isschoolcoach)
            for (const char* b : {"btnSchool_Athlete_Enroll", "btnSchool_Coach", "btnSchool_Total", "btnSchool_User",
                                  "btnSchool_Evaluate", "btnSchool_Para", "btnAthlete_Enroll"})
                setEnabled(b, false);
        setEnabled("btnStaff_Game", false);
        setEnabled("btnStaff_Entry", false);
        expanded = "gbGameEntry";
        break;
    case 24:
        moveToFunctions("gbGameEntry");
        if (power >= 9) {
            moveToFunctions("gbUserPara");
            setShown("btnPara", false);
        }
        for (const char* b : {"btnStaff_Game", "btnStaff_Entry", "btnEnrollSchool"})
            setEnabled(b, true);
        expanded = "gbGameEntry";
        break;
    case 27:
        moveToFunctions("gbCoach_Judge");
        expanded = "gbCoach_Judge";
        break;
    case 29:
        moveToFunctions("gbGameEntry");
        break;
    case 30: {
        moveToFunctions("gbSchool");
        moveToFunctions("gbGameEntry");
        for (const char* b : {"btnAthlete_Game", "btnStaff_Game", "btnStaff_Entry"})
            setEnabled(b, true);
        setEnabled("btnSchool_Para", power >= 9);
        setEnabled("btnSchool_User", power >= 9);
        // Kind 6 swaps functions: it gets the team button and loses the evaluation and both
        // enrolment buttons; other kinds get the reverse.
        const bool six = r.orgfunctype == 6;
        setEnabled("btnSchool_Evaluate", !six);
        setEnabled("btnSchoolTeam", six);
        setShown("btnAthlete_Enroll", !six);
        setShown("btnSchool_Athlete_Enroll", !six);
        expanded = "gbSchool";
        break;
    }
    case 34:
        moveToFunctions("gbAthlete_Unit");
        moveToFunctions("gbGameEntry");
        if (power >= 9) {
            moveToFunctions("gbUserPara");
            setShown("btnPara", false);
        }
        setEnabled("btnStaff_Game", true);
        setEnabled("btnStaff_Entry", true);
        setShown("btnApprove_School", false);
        setShown("btnApprove_Unit", false);
        expanded = "gbAthlete_Unit";
        break;
    default:
        break;
    }
    if (expanded) {
        OpenGroup = FunctionGroup(QString::fromLatin1(expanded));
        setExpanded(OpenGroup, true);
    }
}

bool TNewMainForm::gameVerifyAllowed() const
{
    const LoginRecord& r = DM->Login;
    const int p = r.userpower;
    // With isimpower the powers 3, 4 and 6 pass as well; without it 9 is the lowest that does. Any
    // role but 22 fails. applyRoleRow and UpdateFunctionButtons both ask here, so btnGame_Verify
    // follows one rule.
    return r.userflag == 22 && (p >= 9 || (r.isimpower && (p == 6 || p == 3 || p == 4)));
}

bool TNewMainForm::gameResultAllowed() const
{
    const LoginRecord& r = DM->Login;
    const int p = r.userpower;
    // For role 22, power 2 and power 9 or more pass outright, while 1 and 6 need isimpower. Role
    // 27 passes from 6 upwards and does not depend on isimpower.
    return (r.userflag == 22 && (p >= 9 || p == 2)) || (r.userflag == 27 && p >= 6) ||
           (r.isimpower && r.userflag == 22 && (p == 6 || p == 1));
}

bool TNewMainForm::gameVrsShown() const
{
    const LoginRecord& r = DM->Login;
    const int p = r.userpower;
    // Stricter than the two rules above: even power 9 needs isimpower here, and 99 is the lowest
    // power that passes without it.
    return r.userflag == 22 && (p >= 99 || ((p == 9 || p == 2 || p == 1 || p == 6) && r.isimpower));
}

// Runs when the home page is opened by its tag and overrides what the login left for the buttons
// tied to a period. btnAthleteDeclare, for example, is enabled by ApplyMenuRights and switched off
// here while isdeclaretime is false.
void TNewMainForm::UpdateFunctionButtons()
{
    const LoginRecord& r = DM->Login;
    setEnabled("btnAthleteDeclare", r.isdeclaretime);
    setEnabled("btnSchool_Athlete_Enroll", r.isdeclaretime);
    setEnabled("btnAthlete_ApproveBack", r.isdeclaretime || r.isapprovetime);
    setEnabled("btnAthleteApprove", r.isdeclaretime || r.isapprovetime);
    setEnabled("btnQueryPublic", r.ispublictime);
    setEnabled("btnVerifyBoneage", r.isboneagetime);
    setEnabled("btnGame_Verify", gameVerifyAllowed());
    setEnabled("btnGame_Result_IRS", gameResultAllowed());
    setShown("btnGame_VRS", gameVrsShown());
}

// The first matching case wins, so a school coach with a named school sees that school even if a
// later case fits. On a secondary platform, unitfullname A, unitdeclare B and AppTitle S give
// A【B】-S. Without it, orgname O and unit C give O【C-B】-S. An empty unitdeclare drops its part, and
// whoever fits no case gets O-S.
void TNewMainForm::UpdateMainTitle()
{
    const LoginRecord& r = DM->Login;
    const QString system = r.AppTitle;
    QString title;
    if (r.isschoolcoach && !r.schoolname.isEmpty()) {
        title = r.schoolname + QStringLiteral("-") + system;
    } else if ((r.userflag == 20 || r.userflag == 34) && r.secondaryplatform) {
        title = r.unitfullname;
        if (!r.unitdeclare.isEmpty())
            title += QStringLiteral("【") + r.unitdeclare + QStringLiteral("】");
        title += QStringLiteral("-") + system;
    } else if ((r.userflag == 20 || r.userflag == 34 || r.userflag == 24) && !r.unit.isEmpty()) {
        title = r.orgname + QStringLiteral("【") + r.unit;
        if (!r.unitdeclare.isEmpty())
            title += QStringLiteral("-") + r.unitdeclare;
        title += QStringLiteral("】-") + system;
    } else {
        title = r.orgname + QStringLiteral("-") + system;
    }
    lbTitle->setText(title);
    // The task bar and the window list name the system, not the program file.
    setWindowTitle(system);
}

void TNewMainForm::ClearGameQrCode()
{
    lbGameQRCode1->clear();
    imgGameQRCode1->setToolTip(QString());
    imgGameQRCode1->setPixmap(QPixmap());
}

void TNewMainForm::ShowGameQrCode(const QString& text, const QString& caption, const QString& fileTitle)
{
    lbGameQRCode1->setText(caption);
    imgGameQRCode1->setToolTip(fileTitle);
    imgGameQRCode1->setPixmap(QPixmap());
    if (DM)
        DM->ShowQrCode(text, imgGameQRCode1);
}

void TNewMainForm::imgGameQRCode1DblClick()
{
    // The hint holds the server's game name: only a bare file name may reach the disk.
    const QString name = ShellOpen::BareDocumentName(imgGameQRCode1->toolTip() + QStringLiteral(".PNG"));
    if (imgGameQRCode1->pixmap().isNull() || imgGameQRCode1->toolTip().isEmpty() || !DM)
        return;
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("赛事名称不能用作文件名，二维码图片未保存！"));
        return;
    }
    DM->SaveQrPicture(imgGameQRCode1, name);
}

void TNewMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. The login steps must not run again then and throw the user back to the home page.
    if (!event->spontaneous())
        FormShow();
}

void TNewMainForm::FormShow()
{
    btnPersonal->setEnabled(true);
    UpdateMainTitle();
    lbVersion->setText(QStringLiteral("登录用户：") + DM->Login.remark + QStringLiteral("  【版本号:") +
                       DM->ProgramVersion + QStringLiteral("】"));
    plMsg->hide();
    plWaitingMsg->hide();
    if (CurrentLayout)
        CurrentLayout->setEnabled(true);
    btnHomeClick();
    PassWindowRect();
    InterfaceTimer->setInterval(60000);
    InterfaceTimer->start();
}

// Keeps two copies of the window's place: one in FrmMainForm, from which the plug-in windows are
// positioned, and one in DM. Both are tested for null, as a resize may come before they exist. It
// runs on show, on resize and at the end of a drag, not on each mouse move.
void TNewMainForm::PassWindowRect()
{
    const QRect g = geometry();
    if (FrmMainForm)
        FrmMainForm->SetHostWindowRect(g.left(), g.top(), g.width(), g.height());
    if (DM)
        DM->SetMainWindowRect(g.left(), g.top(), g.width(), g.height());
}

void TNewMainForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden by the program, not minimised: the user logged out. The idle
    // ticks stop too: none may call the server for a user who has gone.
    if (!event->spontaneous()) {
        btnPersonal->setEnabled(false);
        InterfaceTimer->stop();
    }
}

void TNewMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PassWindowRect();
}

// Ignoring the event keeps the window open when the user does not confirm. After a yes the devices
// are stopped and the version information is saved while DM and the pages still exist, and quit
// then ends the event loop explicitly.
void TNewMainForm::closeEvent(QCloseEvent* event)
{
    if (TDM::ConfirmDialog(QStringLiteral("是否真的退出系统？")) != DialogService::Yes) {
        event->ignore();
        return;
    }
    // The identity check may hold the camera and the card reader.
    if (FrmResult)
        FrmResult->StopVerifyDevices();
    DM->SaveVersionInfo();
    DM->CloseReportModule();
    event->accept();
    QCoreApplication::quit();
}

// Watches without taking anything away: events go on to the base class at the end. The branches
// are tried in order, so events of the title bar and of the logo do not reach the narrow-window
// rule at the bottom.
bool TNewMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TopToolBar) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                dragging = true;
                // Keeps the grip point: a press at 500,310 on a frame at 300,300 stores 200,10,
                // and a move to 520,330 then puts the frame at 320,320.
                dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
            }
        } else if (event->type() == QEvent::MouseMove && dragging) {
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            dragging = false;
            PassWindowRect();
        } else if (event->type() == QEvent::Enter) {
            if (VBFuncList->isHidden() && !FunctionListHidden)
                VBFuncList->show();
        }
    } else if (watched == imgLogo_Quorvane) {
        if (event->type() == QEvent::MouseButtonDblClick)
            imgLogo_QuorvaneDblClick();
        else if (event->type() == QEvent::Enter && VBFuncList->isHidden())
            VBFuncList->show();
    } else if (watched == EllipseShadowMenu && event->type() == QEvent::MouseButtonDblClick) {
        EllipseShadowMenuDblClick();
    } else if (watched == imgGameQRCode1 && event->type() == QEvent::MouseButtonDblClick) {
        imgGameQRCode1DblClick();
    } else if (width() <= 800 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // A narrow window keeps the function list slim until the pointer needs it.
        auto* asButton = qobject_cast<QPushButton*>(watched);
        const bool isButton = asButton && buttons.contains(asButton);
        // Entering a watched widget that gets this far widens the list to 130. Leaving narrows it
        // to 50, but only from a function button and not while HomeRefreshActive is set.
        if (event->type() == QEvent::Enter)
            VBFuncList->setFixedWidth(130);
        else if (isButton && !HomeRefreshActive)
            VBFuncList->setFixedWidth(50);
    }
    return QWidget::eventFilter(watched, event);
}

void TNewMainForm::btnChangeStateClick()
{
    if (windowState() == Qt::WindowNoState) {
        setWindowState(Qt::WindowMinimized);
        btnChangeState->setIcon(image(45));
    } else {
        setWindowState(Qt::WindowNoState);
        btnChangeState->setIcon(image(47));
    }
}

void TNewMainForm::btnHomeClick()
{
    // Calls the handler directly with the button of tag 8, so it works although that button is
    // parked, or disabled because the home page is already open.
    btnTestInterfaceClick(FunctionButton(QStringLiteral("btnOldInterface")));
}

void TNewMainForm::btnPersonalClick()
{
    OpenFunctionByButton(btnPersonal);
}

void TNewMainForm::imgLogo_QuorvaneDblClick()
{
    if (DM->Login.userflag == 22 && DM->Login.userpower >= 9)
        btnTestInterfaceClick(FunctionButton(QStringLiteral("btnTestInterface")));
}

void TNewMainForm::EllipseShadowMenuDblClick()
{
    imgLogo_QuorvaneDblClick();
}

void TNewMainForm::gbAthleteClick(QWidget* group)
{
    if (OpenGroup)
        setExpanded(OpenGroup, false);
    if (GroupExpanded(group)) {
        setExpanded(group, false);
        OpenGroup = nullptr;
    } else {
        setExpanded(group, true);
        OpenGroup = group;
    }
}

namespace {

// The panel is painted inside a server call or a library's export: input
// waits for the main loop, so no click starts a second call or export there.
void paintWaitPanel()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// Locks the open page while a call runs. The function list is not disabled here;
// btnTestInterfaceClick turns clicks away by itself while IsCallRunning is true.
void TNewMainForm::ShowWaitPanel()
{
    TNewMainForm* w = NewMainForm;
    if (!w)
        return;
    w->WaitSeconds = 0;
    w->lbWaitingSeconds->clear();
    w->plWaitingMsg->show();
    if (w->CurrentLayout)
        w->CurrentLayout->setEnabled(false);
    paintWaitPanel();
}

void TNewMainForm::ShowWaitSeconds(int seconds)
{
    TNewMainForm* w = NewMainForm;
    if (!w)
        return;
    w->WaitSeconds = seconds;
    w->lbWaitingSeconds->setText(QString::number(seconds));
    paintWaitPanel();
}

void TNewMainForm::HideWaitPanel()
{
    TNewMainForm* w = NewMainForm;
    if (!w)
        return;
    w->WaitSeconds = 0;
    w->lbWaitingSeconds->clear();
    w->plWaitingMsg->hide();
    if (w->CurrentLayout)
        w->CurrentLayout->setEnabled(true);
    paintWaitPanel();
}

void TNewMainForm::OnFingerWindowShown()
{
    DM->IdleCount = 0;
    if (CurrentLayout) {
        CurrentLayout->setEnabled(false);
        // Remembered because another page may become current before the window closes;
        // OnFingerWindowHidden then unlocks both.
        FingerLockedLayout = CurrentLayout;
    } else {
        // Without a page there is nothing smaller to lock, so the whole window content is
        // disabled; the hide handler enables it again in either case.
        LayoutMain->setEnabled(false);
    }
}

void TNewMainForm::OnFingerWindowHidden()
{
    DM->IdleCount = 0;
    if (CurrentLayout)
        CurrentLayout->setEnabled(true);
    if (FingerLockedLayout)
        FingerLockedLayout->setEnabled(true);
    LayoutMain->setEnabled(true);
    // A match window closed without an outcome ends the identity check's
    // wait: its card reader reads again.
    if (FrmResult)
        FrmResult->OnFingerWorkEnd(0);
}

// Two counters grow by one per counted tick, about a minute each. IdleCount passes 30 at the 31st
// tick without a reset and sends the window home; HomeRefreshCount passes 15 at the 16th and
// reloads the home page while HomeRefreshActive is set. A tick skipped for a running call counts
// for neither.
void TNewMainForm::InterfaceTimerTimer()
{
    // A tick during a server call would start another call on the same client.
    if (DM->InterfaceClient && DM->InterfaceClient->IsCallRunning())
        return;
    ++DM->IdleCount;
    if (DM->IdleCount > 30) {
        DM->HomeRefreshCount = 0;
        btnHomeClick();
        // Cleared again after the click, so the increment below makes it 1 and the page just
        // opened is not refreshed a second time in this tick.
        DM->HomeRefreshCount = 0;
    }
    ++DM->HomeRefreshCount;
    if (DM->HomeRefreshCount > 15 && HomeRefreshActive) {
        if (FrmHome)
            FrmHome->RefreshHome(nullptr);
        DM->HomeRefreshCount = 0;
    }
}

// Makes a page current. A null page clears CurrentLayout and returns false, so that callers can
// skip the page's own calls. Otherwise its LayoutForm is moved into RectForm at the first opening
// and merely shown at later ones; handBackLayout, set in ownPage, undoes the move before the page
// is deleted. Hiding the previous layout is the caller's part.
template <typename Page>
bool TNewMainForm::HostPage(Page* page)
{
    if (!page) {
        CurrentLayout = nullptr;
        return false;
    }
    CurrentLayout = page->LayoutForm;
    // A page can be opened many times; the unique connection keeps one click from running the slot
    // several times.
    if (page->RectBtClose)
        connect(page->RectBtClose, &QPushButton::clicked, this, &TNewMainForm::OnPageCloseClick,
                Qt::UniqueConnection);
    if (CurrentLayout) {
        if (RectForm->layout()->indexOf(CurrentLayout) < 0)
            RectForm->layout()->addWidget(CurrentLayout);
        CurrentLayout->setVisible(true);
    }
    return true;
}

namespace {

// One row of the athlete page's Tags; owner is the access flag where access is set.
struct AthleteRow {
    // The rows in btnTestInterfaceClick fill these in order: {-1, 3, 0, 1, 0, 11, 1, 1} is owner
    // -1, code 3, edit 0, add 1, query 0, type 11, batch 1, view 1. A ninth value sets access,
    // which selects SetAthleteAccessContext and turns owner into a yes or no.
    int owner, code, edit, add, query, type, batch, view;
    bool access = false;
};

}  // namespace

void TNewMainForm::OpenFunctionByButton(QWidget* button)
{
    btnTestInterfaceClick(button);
}

void TNewMainForm::OnPageCloseClick()
{
    UpdateMainTitle();
}

// Leaves the old page, then opens the new one by tag. Where a page needs a context, the order is
// fixed: HostPage first, as it tells whether the page exists, then the context, then the opening
// call that works with it. Clicks and the program's own calls, such as btnHomeClick, both come
// through here.
void TNewMainForm::btnTestInterfaceClick(QWidget* sender)
{
    // Input during a server call must not start another page's work on the
    // same client.
    if (!sender || (DM->InterfaceClient && DM->InterfaceClient->IsCallRunning()))
        return;
    if (CurrentLayout)
        CurrentLayout->hide();
    // The old button is enabled before the new one is disabled, so a repeat of the same button
    // still ends disabled.
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = sender;
    sender->setEnabled(false);
    ClearGameQrCode();
    const int tag = tagOf(sender);
    // An unset Hint gives an empty string; many rows below pass it on as the query condition.
    const QString hint = sender->property("Hint").toString();
    HomeRefreshActive = false;
    // On a narrow screen the list makes way for the page and stays visible for tags up to 10, such
    // as 7 for the user centre and 8 for home.
    if (ScreenWidth() < 1200)
        VBFuncList->setVisible(tag <= 10);

    const LoginRecord& r = DM->Login;
    const int flag = r.userflag;
    const int power = r.userpower;
    const QString& staff = r.staffid;

    auto athlete = [&](const AthleteRow& a, const QString& addon) {
        if (!HostPage(FrmAthlete))
            return;
        if (a.access)
            FrmAthlete->SetAthleteAccessContext(flag, staff, a.type, 0, addon, a.query, a.add, a.edit, a.code,
                                                a.owner != 0);
        else
            FrmAthlete->SetAthleteContext(flag, staff, a.type, 0, addon, a.query, a.add, a.edit, a.code, a.owner);
        FrmAthlete->SetBatchEntryAllowed(a.batch);
        FrmAthlete->SetViewKind(a.view);
        FrmAthlete->OpenAthletePage(nullptr);
    };
    // Mind the order: dataSet comes first here but last in SetEntryContext. entry(0, 5) passes
    // mode 5 and data set 0.
    auto entry = [&](int dataSet, int mode) {
        if (!HostPage(FrmEntry))
            return;
        FrmEntry->SetEntryContext(flag, staff, 0, QString(), mode, dataSet);
        FrmEntry->OpenEntryPage(0);
    };
    auto para = [&](int mode) {
        if (!HostPage(FrmPara))
            return;
        FrmPara->SetParaMode(mode);
        FrmPara->ApplyParaMode(nullptr);
    };
    auto home = [&] {
        if (HostPage(FrmHome))
            FrmHome->RefreshHome(sender);
        HomeRefreshActive = true;
    };
    // Staff rows: Ex (type, mode, addon, add) or At (type, mode, addon, add, own, start).
    auto staffEx = [&](int type, int mode, const QString& addon, bool add) {
        // Passes the context and nothing more, unlike staffAt: a case using it has to call
        // HostPage and OpenStaffPage itself.
        FrmStaff->SetStaffContextEx(flag, staff, type, mode, addon, add);
    };
    auto staffAt = [&](int type, int mode, const QString& addon, bool add, bool own, int start) {
        if (!HostPage(FrmStaff))
            return;
        FrmStaff->SetStaffContextAt(flag, staff, type, mode, addon, add, own, start);
        FrmStaff->OpenStaffPage(nullptr);
    };

    switch (tag) {
    case 7:
        if (HostPage(FrmPersonal))
            FrmPersonal->OpenPersonalCenter(sender);
        break;
    case 8:
        home();
        UpdateFunctionButtons();
        break;
    case 9:
        if (HostPage(FrmInterfaceTest)) {
            FrmInterfaceTest->SetTestWorkStart(&TNewMainForm::ShowWaitPanel);
            FrmInterfaceTest->SetTestWorkEnd(&TNewMainForm::HideWaitPanel);
            FrmInterfaceTest->OpenInterfaceTest();
        }
        break;
    case 14:
    case 54:
        if (HostPage(FrmTotal))
            FrmTotal->ShowAthleteStatistics();
        break;
    case 21:
        // The fitness results run in an outside plug-in over the home page.
        home();
        if (FrmMainForm)
            FrmMainForm->ShowFitnessResults(TFrmMainForm::FitnessCaller::MainFunction, hint);
        break;
    case 23:
    case 122:
        para(1);
        break;
    case 98:
        para(2);
        break;
    case 113:
        // Overwrites an id left by OpenGameRules or OpenGameEntryPage, so the button does not open
        // the page for that earlier game.
        DM->GameToOpen = 0;
        para(3);
        break;
    case 39:
        if (HostPage(FrmSchoolPara))
            FrmSchoolPara->OpenSchoolPara(nullptr);
        break;
    case 49:
        if (HostPage(FrmResult)) {
            // For a school coach the plans are bound to the login's school, id and name; for
            // others the unit takes the place of the school id.
            if (r.isschoolcoach)
                FrmResult->SetPlanSchool(r.schoolid, r.schoolname);
            else
                FrmResult->SetPlanSchoolId(r.unit);
            FrmResult->OpenCoachPlans();
        }
        break;
    case 57:
        if (HostPage(FrmResult))
            FrmResult->OpenBoneAgeCheck();
        break;
    case 115:
        if (HostPage(FrmResult))
            FrmResult->OpenVenueCheck();
        break;
    case 126:
    case 127:
        if (HostPage(FrmResult)) {
            FrmResult->SetNoticeKind(0);
            // Managing needs all three: tag 126, role 22 and power 9 or more. Tag 127 leads to the
            // query for everyone.
            if (tag == 126 && flag == 22 && power >= 9)
                FrmResult->OpenNoticesManage();
            else
                FrmResult->OpenNoticesQuery();
        }
        break;
    case 116:
        if (HostPage(FrmResult_IRS))
            FrmResult_IRS->OpenResultPublishing();
        break;
    case 117:
        if (HostPage(FrmResult_IRS))
            FrmResult_IRS->OpenResultQuery();
        break;
    case 119:
        if (HostPage(FrmResult_VRS))
            FrmResult_VRS->OpenOnsiteResults();
        break;

    // From here many tags are a single row of AthleteRow values. Tags with equal rows, such as 12
    // and 32, open the page in the same way and can differ only through the hint of their button.
    case 11: athlete({-1, 3, 0, 1, 0, 11, 1, 1}, hint); break;
    case 12: athlete({-1, 1, 1, 0, 0, -3, 0, 1}, hint); break;
    case 13: athlete({-1, 10, 0, 0, 0, -3, 1, 1}, hint); break;
    case 16: athlete({-2, 4, 0, 0, 1, -3, 1, 1}, hint); break;
    case 17: athlete({-1, 15, 0, 0, 0, -3, 1, 1}, hint); break;
    case 18: athlete({-1, 2, 0, 0, 0, 16, 0, 1}, hint); break;
    case 19: athlete({-1, 11, 1, 0, 0, -3, 0, 1}, hint); break;
    case 20: athlete({-1, 12, 1, 0, 0, -3, 0, 1}, hint); break;
    case 22:
        // The condition is fixed, so the button's hint is not used. It goes through
        // EncryptPayload, and without a client the condition is empty.
        athlete({-1, 26, 0, 0, 0, -3, 0, 1},
                DM->InterfaceClient ? DM->InterfaceClient->EncryptPayload(QStringLiteral(" a.Status=4 ")) : QString());
        break;
    case 24: athlete({-1, 18, 0, 1, 0, 11, 1, 1}, hint); break;
    case 25: athlete({-2, 5, 0, 0, 0, 11, 1, 1}, hint); break;
    case 26: athlete({-2, 20, 0, 0, 1, -3, 1, 1}, hint); break;
    case 27: athlete({-1, 8, 0, 0, 0, -3, 0, 1}, hint); break;
    case 31:
        if (flag == 30 || (flag == 23 && r.isschoolcoach))
            athlete({-1, 3, 0, 1, 0, 12, 0, 2}, hint);
        else
            athlete({-1, 25, 0, 0, 0, 12, 0, 2}, hint);
        break;
    case 32: athlete({-1, 1, 1, 0, 0, -3, 0, 1}, hint); break;
    case 33: athlete({-2, 7, 0, 0, 0, 12, 0, 2}, hint); break;
    case 35: athlete({-1, 9, 1, 0, 0, -3, 0, 1}, hint); break;
    case 41: athlete({-1, 33, 0, 0, 0, 12, 0, 2}, hint); break;
    case 42: athlete({-1, 32, 0, 0, 0, 12, 0, 2}, hint); break;
    case 43: athlete({-1, 36, 0, 0, 0, 12, 0, 2}, hint); break;
    case 44: athlete({-1, 38, 0, 0, 0, 12, 0, 2}, hint); break;
    case 45: {
        const int access = flag == 30 && (power == 1 || power >= 9) ? 1 : 0;
        athlete({access, 34, 0, 0, 0, 12, 0, 2, true}, hint);
        break;
    }
    case 46: {
        const bool allowed =
            (flag == 23 && power >= 3) || (flag == 30 && (power == 2 || power == 6 || power >= 9));
        athlete({allowed ? 1 : 0, 35, 0, 0, 0, 12, 0, 2, true}, hint);
        break;
    }
    case 47: athlete({-1, 25, 0, 0, 0, 12, 0, 2}, hint); break;
    case 51: athlete({-1, power >= 9 ? 3 : 9, 0, 0, 0, -3, 1, 1}, hint); break;
    case 52: athlete({-1, 2, 0, 0, 0, -3, 0, 1}, hint); break;
    case 53: athlete({-2, 6, 0, 0, 1, -3, 1, 1}, hint); break;
    case 58: athlete({-1, 18, 0, 0, 0, -3, 1, 1}, hint); break;
    case 59: athlete({-1, 13, 0, 0, 0, -3, 0, 1}, hint); break;
    case 60: athlete({-1, 14, 0, 0, 0, -3, 0, 1}, hint); break;
    case 61: athlete({-2, 16, 0, 0, 1, -3, 0, 1}, hint); break;
    case 62: athlete({-2, 17, 0, 0, 0, -3, 0, 1}, hint); break;
    case 63: athlete({-1, 9, 0, 0, 0, 16, 0, 1}, hint); break;
    case 70: athlete({-1, 3, 0, 1, 0, 16, 1, 4}, hint); break;
    case 71: athlete({-1, flag == 22 || flag == 20 ? 9 : 21, 0, 1, 0, 28, 1, 4}, hint); break;
    // Code 21 goes to role 22 with power 9 or more and code 22 to everyone else; the code 22 has
    // nothing to do with the role number.
    case 111: athlete({-1, flag == 22 && power >= 9 ? 21 : 22, 0, 0, 1, -5, 1, 4}, hint); break;
    case 131: athlete({1, 42, 0, 1, 0, 29, 1, 5, true}, hint); break;
    case 132: athlete({1, 41, 0, 0, 0, 29, 1, 5, true}, hint); break;
    case 133: athlete({1, 43, 0, 0, 0, 29, 1, 5, true}, hint); break;

    case 36:
    case 48:
        if (HostPage(FrmStaff)) {
            if (flag == 30 && (power == 2 || power == 6 || power >= 9)) {
                FrmStaff->SetStaffSchool(r.schoolid, r.schoolname);
                staffEx(23, 3, QString(), true);
            } else {
                staffEx(23, 3, QString(), false);
            }
            FrmStaff->OpenStaffPage(nullptr);
        }
        break;
    case 37:
        if (HostPage(FrmStaff)) {
            FrmStaff->SetStaffContext(flag, staff, 30, 9, hint);
            FrmStaff->SetStaffSchool(r.schoolid, r.schoolname);
            FrmStaff->OpenStaffPage(nullptr);
        }
        break;
    case 73:
    case 112:
    case 93:
    case 104:
        if (HostPage(FrmStaff)) {
            // Four tags share the opening and differ in their context: 73 and 112 differ in add
            // alone, 93 turns add on for role 27 or for power 99 and above, and 104 turns it on
            // without a condition.
            if (tag == 73)
                staffEx(26, 10, QString(), true);
            else if (tag == 112)
                staffEx(26, 10, QString(), false);
            else if (tag == 93)
                staffEx(27, 23, hint, flag == 27 || power >= 99);
            else
                staffEx(27, 23, hint, true);
            FrmStaff->OpenStaffPage(nullptr);
        }
        break;
    case 81:
        if (flag == 30)
            staffAt(23, 3, QString(), true, false, 0);
        else
            staffAt(23, 1, hint, false, false, 0);
        break;
    case 82: staffAt(23, 7, hint, false, false, -2); break;
    // Tags 101 and 103 use the same type and mode as 81 (outside role 30) and 91; what sets them
    // apart is own, the fifth value.
    case 101: staffAt(23, 1, hint, false, true, 0); break;
    case 91: staffAt(27, 2, hint, false, false, 0); break;
    case 92: staffAt(27, 8, hint, false, false, -2); break;
    case 103: staffAt(27, 2, hint, false, true, 0); break;
    case 121: staffAt(-40, 0, QString(), false, false, -2); break;
    case 123: staffAt(-35, 0, QString(), false, false, 0); break;

    case 72: entry(0, 1); break;
    case 74: entry(0, 5); break;
    case 75:
    case 114: entry(0, 0); break;
    case 76: entry(1, 1); break;
    case 77: entry(0, 6); break;
    case 95:
    case 96: entry(0, 2); break;
    case 97: entry(0, 3); break;
    case 118:
        if (HostPage(FrmEntry)) {
            FrmEntry->SetJudgeEntryContext(flag, staff, 0, QString(), 0, 0, 1);
            FrmEntry->OpenEntryPage(0);
        }
        break;

    default:
        // Tags without a case, 0 included, end on this page instead of an empty content area.
        HostPage(FrmBuilding);
        HomeRefreshActive = true;
        break;
    }
    // No effect once it has succeeded; it catches the case that DM did not exist when the window
    // was built.
    RegisterCallbacks();
}

// Does not go through btnTestInterfaceClick, because tag 113 sets GameToOpen to 0 there; here the
// id must be in place before ApplyParaMode. The rules button is still made current, so the next
// page opening enables it again.
void TNewMainForm::OpenGameRules(int gameId)
{
    if (CurrentLayout)
        CurrentLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = FunctionButton(QStringLiteral("btnGame_Rules"));
    CurrentButton->setEnabled(false);
    DM->GameToOpen = gameId;
    if (HostPage(FrmPara)) {
        FrmPara->SetParaMode(3);
        FrmPara->ApplyParaMode(nullptr);
    }
}

// No function button stands for this page, so CurrentButton becomes null and the next opening has
// none to enable. The game goes in twice, as GameToOpen and in the entry context, there with mode
// 1 and data set 9.
void TNewMainForm::OpenGameEntryPage(int gameId, const QString& gameTitle)
{
    if (CurrentLayout)
        CurrentLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = nullptr;
    DM->GameToOpen = gameId;
    if (HostPage(FrmEntry)) {
        FrmEntry->SetEntryContext(DM->Login.userflag, DM->Login.staffid, gameId, gameTitle, 1, 9);
        FrmEntry->OpenEntryPage(0);
    }
}

// Opens the staff page for one task. The home button is locked even if no page could be hosted,
// and ApplyMenuRights enables it again at the next login. The wide layout and the context are set
// before the opening; the query panels are hidden and the notice is shown after it, so that both
// act on the opened page.
void TNewMainForm::OpenUnitPapersPage(int staffType, const QString& queryAddon, int ownRecord)
{
    if (CurrentLayout)
        CurrentLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    UnitPapersHint = QStringLiteral("请上传单位营业执照或法人登记证照片、办学许可证照片【选择右侧图片类型，点击《照片登记》】");
    const bool hosted = HostPage(FrmStaff);
    btnHome->setEnabled(false);
    if (!hosted)
        return;
    FrmStaff->SetWideStaffLayout();
    FrmStaff->SetStaffContextAt(DM->Login.userflag, DM->Login.staffid, staffType, 9, queryAddon, false,
                                ownRecord != 0, -2);
    FrmStaff->OpenStaffPage(nullptr);
    FrmStaff->HideStaffQueryPanels();
    FrmStaff->ShowStaffNotice(UnitPapersHint);
}

// Hides the LayoutForm and not the page itself, since an opened page has its layout inside
// RectForm. Pages that do not exist are passed over. CurrentLayout and CurrentButton stay as they
// are.
void TNewMainForm::HideAllPages()
{
    auto hide = [](auto* page) {
        if (page && page->LayoutForm)
            page->LayoutForm->hide();
    };
    hide(FrmAthlete);
    hide(FrmEntry);
    hide(FrmResult);
    hide(FrmPara);
    hide(FrmPersonal);
    hide(FrmStaff);
    hide(FrmSchoolPara);
    hide(FrmInterfaceTest);
    hide(FrmHome);
    hide(FrmTotal);
}

// Creates a page, stores it in its global and records how to let it go. With the global already
// set it does nothing, so CreatePages can run again and fill just the gaps. renewed decides
// whether RenewPages replaces the page or keeps it.
template <typename Page>
void TNewMainForm::ownPage(Page*& global, bool renewed)
{
    if (global)
        return;
    auto page = std::make_unique<Page>();
    Page* made = page.get();
    global = made;
    OwnedPage owned;
    owned.page = std::move(page);
    // Takes the global by reference and clears it only if it still points to this page, so a
    // successor stored there is not lost.
    owned.forget = [&global, made] {
        if (global == made)
            global = nullptr;
    };
    // Compiled just for types with a LayoutForm member; for the others handBackLayout stays empty,
    // which is why it is tested before it is called.
    if constexpr (requires { made->LayoutForm; }) {
        owned.handBackLayout = [made] {
            // A hosted layout is a child of RectForm, so deleting the page would not delete it
            // with the page. Given back, it goes with its owner. One that still belongs to the
            // page is left alone.
            if (QWidget* layout = made->LayoutForm; layout && layout->parentWidget() != made) {
                layout->hide();
                layout->setParent(made);
            }
        };
    }
    owned.renewed = renewed;
    ownedPages.push_back(std::move(owned));
}

void TNewMainForm::CreatePages()
{
    ownPage(FrmHome);
    ownPage(FrmAthlete);
    ownPage(FrmEntry);
    ownPage(FrmPara);
    ownPage(FrmTotal);
    ownPage(FrmStaff);
    ownPage(FrmPersonal);
    ownPage(FrmSchoolPara);
    // The plug-in host keeps its loaded libraries for the whole run.
    ownPage(FrmMainForm, false);
    ownPage(FrmInterfaceTest);
    ownPage(FrmResult);
    ownPage(FrmResult_IRS);
    ownPage(FrmResult_VRS);
    ownPage(FrmBuilding);
}

// Swaps the pages for fresh ones. References to the old ones go first; then each layout returns to
// its page, the global is cleared and the page is left for later deletion. CreatePages fills the
// cleared globals at the end. Before the first CreatePages there is nothing to do.
void TNewMainForm::RenewPages()
{
    if (ownedPages.empty())
        return;
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    // The user centre's button opens only with a login.
    btnPersonal->setEnabled(isVisible());
    // These refer to pages about to go; the wait panel, the fingerprint handlers and the next page
    // opening would otherwise touch them.
    CurrentButton = nullptr;
    CurrentLayout = nullptr;
    FingerLockedLayout = nullptr;
    HomeRefreshActive = false;
    // The fingerprint library's answers went to a page that is going.
    if (DM) {
        DM->SetFingerAfterWorkEnd({});
        DM->SetFingerAfterMatchOK({});
        DM->SetFingerAfterMatchFail({});
    }
    std::vector<OwnedPage> kept;
    for (OwnedPage& owned : ownedPages) {
        if (!owned.renewed) {
            kept.push_back(std::move(owned));
            continue;
        }
        if (owned.handBackLayout)
            owned.handBackLayout();
        owned.forget();
        // The logout runs inside the user centre's own handler: the old
        // pages go once it has returned.
        QWidget* page = owned.page.release();
        // release gives up the ownership, and deleteLater needs a running event loop. The QPointer
        // turns null when the page is deleted; pages still alive at the end are deleted by the
        // destructor.
        retiredPages.append(page);
        page->deleteLater();
    }
    ownedPages = std::move(kept);
    CreatePages();
}

// The pages go before the members: retired ones first, then the owned ones in reverse order of
// creation. An owned page gets its layout back and has its global cleared before it is deleted, so
// code run by the deletion finds a null pointer and not a half-destroyed page.
TNewMainForm::~TNewMainForm()
{
    for (QPointer<QWidget>& page : retiredPages)
        delete page.data();
    for (auto it = ownedPages.rbegin(); it != ownedPages.rend(); ++it) {
        if (it->handBackLayout)
            it->handBackLayout();
        it->forget();
        it->page.reset();
    }
    // The fingerprint window may still hide after this window is gone.
    if (DM) {
        // Both handlers hold this window's pointer, so they must not outlive it. The wait panel
        // functions may stay, as they test NewMainForm, which is cleared below.
        DM->SetFingerAfterFormShow({});
        DM->SetFingerAfterFormHide({});
    }
    if (NewMainForm == this)
        NewMainForm = nullptr;
}
