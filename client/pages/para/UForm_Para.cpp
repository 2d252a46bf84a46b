// The parameter page's shell: controls, the three modes with their role
// gating, the navigation column and the tab hub.
#include "UForm_Para.h"

#include "DataModule.h"
#include "FileDialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "PageFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the parameter page once and then reshapes it for each mode. SetParaMode records the mode,
// and ApplyParaMode must follow to take effect: it reads the login's flag and power, moves the
// permitted navigation buttons into the visible column and opens a starting tab. The navigation
// handlers set the title, switch the tab and load its records, while the tab change itself runs
// Control_OrgInfoChange, which fills the lookup lists. CurrentGameID links the parts of the rules
// mode, so it has to be set before the games tab is opened.
TFrmPara* FrmPara = nullptr;

namespace detail {

// Qt's tab widget answers its size hint and height-for-width with the
// tallest of all its tabs, hidden ones too, and the hosting scroll area
// sizes the page by them: only the shown tab may count, as it does for the
// least size.
class TParaTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    QSize sizeHint() const override
    {
        // Takes the shown page's own hint, but no less than the widget's minimum. With no page
        // there is nothing to measure and the base class answers.
        const QWidget* shown = currentWidget();
        return shown ? shown->sizeHint().expandedTo(minimumSizeHint()) : QTabWidget::sizeHint();
    }

    bool hasHeightForWidth() const override
    {
        const QWidget* shown = currentWidget();
        return shown && shown->hasHeightForWidth();
    }

    int heightForWidth(int width) const override
    {
        // Returns -1, Qt's value for a height that does not depend on the width, unless the shown
        // page has such a dependency.
        const QWidget* shown = currentWidget();
        return shown && shown->hasHeightForWidth() ? shown->heightForWidth(width) : -1;
    }
};

}  // namespace detail

TFrmPara::TFrmPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPara"));
    setWindowTitle(QStringLiteral("系统管理"));
    ParaMode = 1;
    CurrentGameID = 0;
    // Must come first, since it creates the tabs and the shared controls. FormCreate comes last
    // because it styles lists and parks buttons that the calls before it created.
    createControls();
    createJudgeControls();
    createTeamControls();
    createScoreControls();
    FormCreate();
}

TFrmPara::~TFrmPara()
{
    FormDestroy();
}

void TFrmPara::FormDestroy()
{
    GameIDList.clear();
    ScoreTypeIDList.clear();
}

void TFrmPara::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("系统设置及参数管理"), LayoutForm, TopToolBar, RectBtClose,
                                      lbFormTitle);
    TopToolBar->setFixedHeight(45);
    QFont titleFont = lbFormTitle->font();
    titleFont.setPointSize(16);
    lbFormTitle->setFont(titleFont);
    // The cast relies on buildPageFrame giving the tool bar a horizontal layout. insertWidget
    // below needs that type.
    auto* bar = static_cast<QHBoxLayout*>(TopToolBar->layout());
    bar->setContentsMargins(6, 2, 6, 2);

    plGame_Select = named(new QWidget(TopToolBar), "plGame_Select");
    // The game chooser and the new-game row keep their designed widths where
    // the bar has room and give way on a laptop, so the close button stays in view.
    plGame_Select->setMaximumWidth(385);
    plGame_Select->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* selectRow = new QHBoxLayout(plGame_Select);
    selectRow->setContentsMargins(0, 0, 0, 0);
    selectRow->addWidget(new QLabel(QStringLiteral("选择赛事"), plGame_Select));
    cmbGames = named(new QComboBox(plGame_Select), "cmbGames");
    selectRow->addWidget(cmbGames, 1);
    ComboEvents gameEvents;
    // The chooser reacts when its popup closes. A selection made in code does not go this way, so
    // Control_OrgInfoChange calls cmbGamesChange itself.
    gameEvents.closedPopup = [this] { cmbGamesClosePopup(); };
    new ComboRelay(cmbGames, std::move(gameEvents));
    bar->insertWidget(1, plGame_Select, 1);

    plNewGame = named(new QWidget(TopToolBar), "plNewGame");
    plNewGame->setMaximumWidth(464);
    plNewGame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* newRow = new QHBoxLayout(plNewGame);
    newRow->setContentsMargins(0, 0, 0, 0);
    edtNewGameName = named(new QLineEdit(plNewGame), "edtNewGameName");
    edtNewGame_Sport = named(new QComboBox(plNewGame), "edtNewGame_Sport");
    edtNewGame_Sport->setEditable(true);
    btnNewGame = named(new QPushButton(QStringLiteral("添加新赛事"), plNewGame), "btnNewGame");
    // Each input sits under its small caption, so both fit the bar's height.
    QFont captionFont = font();
    captionFont.setPointSize(8);
    for (auto [input, caption] : {std::pair<QWidget*, const char*>{edtNewGameName, "输入新赛事名称"},
                                  {edtNewGame_Sport, "单项赛事选择项目"}}) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(0);
        auto* label = new QLabel(QString::fromUtf8(caption), plNewGame);
        label->setFont(captionFont);
        label->setBuddy(input);
        stack->addWidget(label);
        stack->addWidget(input);
        newRow->addLayout(stack, 1);
    }
    newRow->addWidget(btnNewGame, 0, Qt::AlignBottom);
    // Inserted at the close button's own index, which pushes that button along and keeps it last.
    bar->insertWidget(bar->indexOf(RectBtClose), plNewGame, 1);

    Layout_Info = named(new QWidget(LayoutForm), "Layout_Info");
    auto* infoRow = new QHBoxLayout(Layout_Info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    plGridButtons = named(new QWidget(Layout_Info), "plGridButtons");
    plGridButtons->setFixedWidth(130);
    auto* column = new QVBoxLayout(plGridButtons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The stretch keeps the buttons at the top. placeButton counts on it being the last item of
    // this layout.
    column->addStretch();
    // A double click on the empty part of the column unlocks the organisation panels; eventFilter
    // catches it.
    plGridButtons->installEventFilter(this);
    // The second column is a parking place for buttons the current login or mode does not offer.
    // FormCreate hides it, and placeButton moves buttons between the two.
    plGridButtons1 = named(new QWidget(Layout_Info), "plGridButtons1");
    plGridButtons1->setFixedWidth(130);
    auto* parked = new QVBoxLayout(plGridButtons1);
    parked->setContentsMargins(0, 0, 0, 0);
    infoRow->addWidget(plGridButtons);
    infoRow->addWidget(plGridButtons1);

    struct Nav {
        // A reference to the member pointer, so the loop over the table can fill the members
        // themselves.
        QPushButton*& button;
        const char* name;
        const char* caption;
        void (TFrmPara::*handler)();
    };
    const Nav navs[] = {
        {btnDeclareTime, "btnDeclareTime", "运动员注册申报年度及时间设置", &TFrmPara::btnDeclareTimeClick},
        {btnParaUnits, "btnParaUnits", "注册申报单位设置", &TFrmPara::btnParaUnitsClick},
        {btnParaSports, "btnParaSports", "注册申报项目设置", &TFrmPara::btnParaSportsClick},
        {btnParaOrgs, "btnParaOrgs", "管理机构参数设置", &TFrmPara::btnParaOrgsClick},
        {btnParaUnitGun, "btnParaUnitGun", "持枪单位信息设置", &TFrmPara::btnParaUnitGunClick},
        {btnJudgeDuty, "btnJudgeDuty", "裁判岗位及计分规则设置", &TFrmPara::btnJudgeDutyClick},
        {btnJudgeGames, "btnJudgeGames", "执裁赛事设置", &TFrmPara::btnJudgeGamesClick},
        {btnDeclareTime_Coach, "btnDeclareTime_Coach", "教练员注册申报年度及时间设置",
         &TFrmPara::btnDeclareTime_CoachClick},
        {btnDeclareTime_Judge, "btnDeclareTime_Judge", "裁判员注册申报年度及时间设置",
         &TFrmPara::btnDeclareTime_JudgeClick},
    };
    for (const Nav& nav : navs) {
        // The captions are long: they wrap on two lines of the 130-wide column.
        nav.button = named(new QPushButton(plGridButtons1), nav.name);
        nav.button->setFixedSize(130, 48);
        // A push button does not wrap its text, so the caption is a label laid over it.
        auto* caption = new QLabel(QString::fromUtf8(nav.caption), nav.button);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        // Without this the label would take the clicks and the button under it would not react.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inner = new QVBoxLayout(nav.button);
        inner->setContentsMargins(4, 2, 4, 2);
        inner->addWidget(caption);
        // The button has no text of its own, so assistive tools get the caption from here.
        nav.button->setAccessibleName(QString::fromUtf8(nav.caption));
        parked->addWidget(nav.button);
        connect(nav.button, &QPushButton::clicked, this, nav.handler);
    }
    parked->addStretch();

    Control_OrgInfo = named(new detail::TParaTabs(Layout_Info), "Control_OrgInfo");
    // With the bar hidden, tabs change only through code, so the role gating of the buttons also
    // decides which tabs can be reached.
    Control_OrgInfo->tabBar()->hide();
    infoRow->addWidget(Control_OrgInfo, 1);
    formLayout->addWidget(Layout_Info, 1);

    // All ten tabs have to exist before the table below, which copies their pointers. They are
    // created after Control_OrgInfo because createOtherTabs makes it their parent.
    tabEnrollYear = createEnrollYearTab();
    createOtherTabs();
    createUnitControls();
    tabGames = createGamesTab();
    createSportOperations();
    createGroupPanel();
    createEventPanel();
    tabEnrollYear_Coach = createYearTab("Coach", edtEnrollYear_Coach, CoachDates, edtNewEnrollYearCoach,
                                        btnNewEnrollYearCoach, btnDeleteEnrollYearCoach, btnInitEnrollYearCoach);
    tabEnrollYear_Judge = createYearTab("Judge", edtEnrollYear_Judge, JudgeDates, edtNewEnrollYearJudge,
                                        btnNewEnrollYearJudge, btnDeleteEnrollYearJudge, btnInitEnrollYearJudge);
    struct Tab {
        QWidget* tab;
        const char* name;
        const char* title;
    };
    const Tab tabs[] = {
        {tabEnrollYear, "tabEnrollYear", "运动员注册年度"},   {tabUnits, "tabUnits", "注册单位设置"},
        {tabSports, "tabSports", "注册项目设置"},               {tabOrgs, "tabOrgs", "机构参数设置"},
        {tabUnitGun, "tabUnitGun", "持枪单位"},                 {tabJudgeDuty, "tabJudgeDuty", "执裁岗位"},
        {tabGames, "tabGames", "竞赛规程"},                     {tabJudgeGames, "tabJudgeGames", "执裁赛事"},
        {tabEnrollYear_Coach, "tabEnrollYear_Coach", "教练员注册年度"},
        {tabEnrollYear_Judge, "tabEnrollYear_Judge", "裁判员注册年度"},
    };
    for (const Tab& t : tabs) {
        t.tab->setObjectName(QString::fromLatin1(t.name));
        Control_OrgInfo->addTab(t.tab, QString::fromUtf8(t.title));
    }
    // Only the shown tab sets the page's least size: a tall hidden tab would
    // push the rule tab's foot below the window.
    auto fitShownTab = [this] {
        for (int i = 0; i < Control_OrgInfo->count(); ++i) {
            QWidget* tab = Control_OrgInfo->widget(i);
            const auto policy = tab == Control_OrgInfo->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            tab->setSizePolicy(policy, policy);
        }
    };
    // Run once by hand, because adding the first tab already made it current before the signal was
    // connected. Connecting this late also keeps the lookup queries from running while the page is
    // being built.
    fitShownTab();
    connect(Control_OrgInfo, &QTabWidget::currentChanged, this, [this, fitShownTab] {
        fitShownTab();
        Control_OrgInfoChange();
    });

    OpenDialog1 = named(new QFileDialog(this), "OpenDialog1");
    OpenDialog1->setNameFilters(
        {QStringLiteral("All (*.gif *.png *.jpg *.jpeg *.bmp)"), QStringLiteral("GIF Image (*.gif)"),
         QStringLiteral("Portable Network Graphics (*.png)"), QStringLiteral("JPEG Image File (*.jpg)"),
         QStringLiteral("JPEG Image File (*.jpeg)"), QStringLiteral("Bitmaps (*.bmp)"),
         QStringLiteral("TIFF Images (*.tif)")});
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    FileDialogService::QuietWhileHidden(OpenDialog1);
}

// The tabs whose panels later work fills: each holds the controls the shell
// gates and the lists the tab hub fills.
QWidget* TFrmPara::createOtherTabs()
{
    // Each tab gets a vertical layout at once, since the helpers below add their controls through
    // parent->layout() and would fail on a parent without one.
    auto newTab = [this] {
        auto* tab = new QWidget(Control_OrgInfo);
        new QVBoxLayout(tab);
        return tab;
    };
    auto panel = [](QWidget* parent, const char* name) {
        auto* p = named(new QWidget(parent), name);
        new QVBoxLayout(p);
        parent->layout()->addWidget(p);
        return p;
    };
    // The member is passed by reference, so the helper both creates the control and stores it in
    // the form. labelled, combo and list work the same way.
    auto edit = [](QWidget* parent, QLineEdit*& member, const char* name) {
        member = named(new QLineEdit(parent), name);
        parent->layout()->addWidget(member);
    };
    // Captures panel by value and builds on it, adding a bold heading that wraps.
    auto headed = [panel](QWidget* parent, const char* name, const char* heading) {
        QWidget* p = panel(parent, name);
        auto* label = new QLabel(QString::fromUtf8(heading), p);
        label->setWordWrap(true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        p->layout()->addWidget(label);
        return p;
    };
    auto labelled = [](QWidget* parent, QLineEdit*& member, const char* name, const char* caption) {
        auto* label = new QLabel(QString::fromUtf8(caption), parent);
        parent->layout()->addWidget(label);
        member = named(new QLineEdit(parent), name);
        // The buddy ties the caption to its input, which also gives the input a name for assistive
        // tools.
        label->setBuddy(member);
        parent->layout()->addWidget(member);
    };
    auto combo = [](QWidget* parent, QComboBox*& member, const char* name) {
        member = named(new QComboBox(parent), name);
        parent->layout()->addWidget(member);
    };
    auto list = [](QWidget* parent, TItemListView*& member, const char* name) {
        member = named(new TItemListView(parent), name);
        parent->layout()->addWidget(member);
    };

    tabUnits = newTab();
    combo(tabUnits, cmbUnitType, "cmbUnitType");
    plAddUnit = panel(tabUnits, "plAddUnit");
    labelled(plAddUnit, edtOrgUnitName, "edtOrgUnitName", "单位名称");
    labelled(plAddUnit, edtShortName, "edtShortName", "单位简称");
    plUnitRename = headed(tabUnits, "plUnitRename", "变更单位名称或简称（名称简称可同时变更，也可只变更其中一项）");
    labelled(plUnitRename, edtOldUnitName, "edtOldUnitName", "原单位名称");
    labelled(plUnitRename, edtNewUnitName, "edtNewUnitName", "新单位名称");
    labelled(plUnitRename, edtNewShortName, "edtNewShortName", "新单位简称");
    plUnitMobile = headed(tabUnits, "plUnitMobile", "设置单位管理员手机号（用于发送用户审核通知短信）");
    plSetUnitID = headed(tabUnits, "plSetUnitID", "单位显示顺序设置");
    plUnitOther = headed(tabUnits, "plUnitOther", "其他设置");
    plAddUnitDeclare = panel(tabUnits, "plAddUnitDeclare");
    edtUnitDeclareList = named(new QPlainTextEdit(plAddUnitDeclare), "edtUnitDeclareList");
    plAddUnitDeclare->layout()->addWidget(edtUnitDeclareList);
    // A text box takes its clicks on its viewport.
    new DoubleClickWatch(edtUnitDeclareList->viewport(), [this] { edtUnitDeclareListDblClick(); });
    edit(tabUnits, edtSearchName, "edtSearchName");
    list(tabUnits, ListOrgUnits, "ListOrgUnits");
    connect(ListOrgUnits, &QListWidget::itemClicked, this, &TFrmPara::ListOrgUnitsItemClick);

    tabSports = newTab();
    tabSports->layout()->addWidget(new QLabel(QStringLiteral("选择项目添加"), tabSports));
    combo(tabSports, cmbSportBase, "cmbSportBase");
    list(tabSports, ListOrgSports, "ListOrgSports");

    tabOrgs = newTab();
    createOrgControls();
    tabUnitGun = newTab();
    createGunControls();

    // The judge controls lay these out in their panels.
    tabJudgeDuty = newTab();
    cmbSports_Duty = named(new QComboBox(tabJudgeDuty), "cmbSports_Duty");
    cmbSports_Duty2 = named(new QComboBox(tabJudgeDuty), "cmbSports_Duty2");
    cmbDutyGameClass = named(new QComboBox(tabJudgeDuty), "cmbDutyGameClass");
    ListDutys = named(new TItemListView(tabJudgeDuty), "ListDutys");
    lbDutySelected = named(new QLabel(tabJudgeDuty), "lbDutySelected");
    ListDutyScores = named(new TItemListView(tabJudgeDuty), "ListDutyScores");

    tabJudgeGames = newTab();
    combo(tabJudgeGames, cmbSports_Judge, "cmbSports_Judge");
    combo(tabJudgeGames, cmbJudgeGameClass, "cmbJudgeGameClass");
    list(tabJudgeGames, ListJudgeGames, "ListJudgeGames");
    edit(tabJudgeGames, edtJudgeGameID, "edtJudgeGameID");
    // Disabled for typing, so the id shown here can only be set by code.
    edtJudgeGameID->setEnabled(false);
    return tabUnits;
}

void TFrmPara::FormCreate()
{
    plGridButtons1->hide();
    for (QPushButton* b : {btnDeclareTime, btnParaUnits, btnParaSports, btnParaOrgs, btnParaUnitGun})
        placeButton(b, false);
    // -1 stands for no mode yet. ApplyParaMode tests for it, so the first application is not
    // mistaken for a repeat of the current mode.
    PreviousParaMode = -1;
    ParaMode = -1;
    Control_OrgInfo->setCurrentWidget(tabEnrollYear);
    // Read-only item lists with a dark-blue detail line and a sienna "删除" button.
    for (TItemListView* l : {ListOrgSports, ListOrgUnits, ListDutys, ListDutyScores, ListJudgeGames, listDelegations,
                             ListOrgs, ListSports}) {
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setDetailColor(QColor(0xFF00008Bu));
        l->setButtonTextColor(QColor(0xFFA0522Du));
        l->setButtonText(QStringLiteral("删除"));
        // Width 0 leaves the organisations list without room for a delete button; the other lists
        // reserve 40.
        l->setButtonWidth(l == ListOrgs ? 0 : 40);
    }
}

// A button goes to the end of the visible column or back to the hidden one;
// one already in the column keeps its place.
void TFrmPara::placeButton(QPushButton* button, bool shown)
{
    QWidget* target = shown ? plGridButtons : plGridButtons1;
    // Returning early keeps a button's position. The visible order is therefore the order in which
    // ApplyParaMode places the buttons after it has parked them all.
    if (button->parentWidget() == target)
        return;
    auto* layout = static_cast<QVBoxLayout*>(target->layout());
    button->setParent(target);
    // The visible column ends in a stretch; buttons go above it.
    layout->insertWidget(shown ? layout->count() - 1 : layout->count(), button);
    // Qt hides a widget when its parent changes, so it has to be shown again. In the parked column
    // it stays unseen, because that column is hidden.
    button->show();
}

void TFrmPara::LimitInput(QLineEdit* edit, const char* pattern, int length)
{
    edit->setMaxLength(length);
    // The validator has the edit as its parent and is deleted with it. It matches the whole text
    // and not a part of it, so the pattern needs no anchors.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), edit));
}

void TFrmPara::SetParaMode(int Mode)
{
    // Going from -1 to 1 leaves 1 as the mode and -1 as the previous one, so ApplyParaMode builds
    // the page. Setting 1 again makes both equal, and ApplyParaMode then leaves the page as it
    // stands.
    PreviousParaMode = ParaMode;
    ParaMode = Mode;
}

void TFrmPara::ApplyParaMode(QObject* /*Sender*/)
{
    ++OpenCount;
    EditingFlag = false;
    ModifiedFlag = false;
    // Done ahead of the early return, so the pass is renewed on every opening, also when the mode
    // has not changed.
    DM->RefreshFunctionPass();
    // A game handed over is taken even when the rules already show.
    const bool handedOver = ParaMode == 3 && DM->GameToOpen > 0;
    if (PreviousParaMode == ParaMode && ParaMode != -1 && !handedOver)
        return;

    const LoginRecord& login = DM->Login;
    const int flag = login.userflag;
    const int power = login.userpower;
    const bool gunOrg = login.orgfunctype == 10;
    {
        // The tab hub runs once, for the mode's own tab at the end.
        const QSignalBlocker quiet(Control_OrgInfo);
        Control_OrgInfo->setCurrentWidget(tabEnrollYear);
    }
    CurrentGameID = 0;

    QPushButton* const all[] = {btnDeclareTime, btnParaUnits,  btnParaSports,        btnParaOrgs,         btnParaUnitGun,
                                btnJudgeDuty,   btnJudgeGames, btnDeclareTime_Coach, btnDeclareTime_Judge};
    // Everything is parked before the rules below hand buttons out, so no button is left over from
    // an earlier mode or login.
    for (QPushButton* b : all)
        placeButton(b, false);
    if (gunOrg) {
        // The year button needs flag 22 and a power of 9 or more, while the gun unit button is
        // placed for every organisation of function type 10.
        placeButton(btnDeclareTime, flag == 22 && power >= 9);
        placeButton(btnParaUnitGun, true);
        btnParaUnitGunClick();
    }
    plNewGame->hide();
    OwnOrgType = 0;
    OwnOrgFuncType = 0;

    if (ParaMode == 1) {
        plGame_Select->hide();
        lbFormTitle->setText(gunOrg ? QStringLiteral("枪支管理参数设置") : QStringLiteral("运动员注册管理参数设置"));
        bool coachOffered = false;
        bool judgeOffered = false;
        // Flag 20 also reads its organisation's row, because OwnOrgType and OwnOrgFuncType are
        // kept for it too. The coach and judge buttons themselves are placed for flag 22 alone,
        // further down.
        if ((flag == 22 || flag == 20) && power >= 9 && !gunOrg) {
            const JsonValue* rows = DM->QuerySql(
                QStringLiteral("OrgID;EnableCoachEnroll;EnableJudgeEnroll;OrgType;OrgFuncType"),
                QStringLiteral("select OrgID,EnableCoachEnroll,EnableJudgeEnroll,OrgType,OrgFuncType from  Info_Org "
                               "where OrgID=") +
                    TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" "));
            if (rows && rows->size() > 0) {
                // A stored 0 is "关闭": only a switch that is on offers the button.
                auto switchedOn = [rows](const char* column) {
                    // The column must hold a value and that value must be nonzero, so an empty
                    // column counts as off.
                    return TDM::ArrayHasText(rows, 0, QString::fromLatin1(column)) &&
                           TDM::ArrayInt(rows, 0, QString::fromLatin1(column)) != 0;
                };
                coachOffered = switchedOn("EnableCoachEnroll");
                judgeOffered = switchedOn("EnableJudgeEnroll");
                OwnOrgType = TDM::ArrayInt(rows, 0, QStringLiteral("OrgType"));
                OwnOrgFuncType = TDM::ArrayInt(rows, 0, QStringLiteral("OrgFuncType"));
            }
        }
        // Only flag 22 with power 9 or more, outside a gun organisation, passes to the settings
        // branch. Everybody else in this mode gets the year panel disabled.
        if (flag != 22 || power < 9 || gunOrg) {
            plEnrollYear->setEnabled(false);
        } else {
            placeButton(btnDeclareTime, true);
            if (coachOffered)
                placeButton(btnDeclareTime_Coach, true);
            if (judgeOffered)
                placeButton(btnDeclareTime_Judge, true);
            placeButton(btnParaOrgs, true);
            // Powers 188 and from 199 up may create organisations. 99 sees the list without the
            // creation panel, and a value between such as 150 sees neither.
            const bool maker = power >= 199 || power == 188;
            plOrgNew->setVisible(maker);
            plOrgs->setVisible(maker || power == 99);
            // Both panels start locked even for those allowed to edit. A double click on the
            // navigation column while this tab is open unlocks them through plGridButtonsDblClick.
            plOrgPara_Admin->setEnabled(false);
            plOrgPara->setEnabled(false);
            QWidget* const single[] = {edtServerAddress,     edtOrgPrefix,      edtAPP_Server_Address,
                                       edtParent_APP_Server_Address, edtParentOrgID, cmbOrgFuncType,
                                       cmbInfoStatus,        cmbEnableFitness,  cmbEnableCoachEnroll,
                                       cmbEnableJudgeEnroll, edtInfo_Web_Address, edtApp_Web_Address,
                                       edtInfo_Web_Page};
            if (maker) {
                // These fields are enabled from power 199 up and disabled for 188. The setting
                // takes effect once the surrounding panel is unlocked, as a child of a disabled
                // panel can't be edited.
                for (QWidget* w : single)
                    w->setEnabled(power >= 199);
            } else {
                edtServerAddress->setEnabled(false);
            }
            plEnrollYear->setEnabled(true);
            placeButton(btnParaUnits, true);
            placeButton(btnParaSports, true);
            plAddUnit->show();
        }
        plGridButtons->show();
        plUnitOther->show();
        plSetUnitID->show();
        plUnitRename->show();
        plUnitMobile->show();
        plAddUnitDeclare->hide();
        // Opens the athletes' year tab and loads it. It also replaces the title set at the start
        // of this branch.
        btnDeclareTimeClick();
    } else if (ParaMode == 2) {
        plGame_Select->hide();
        lbFormTitle->setText(QStringLiteral("裁判员注册管理参数设置"));
        // Without this right the mode shows no navigation buttons and loads nothing.
        if (flag == 22 && power >= 6 && !gunOrg) {
            placeButton(btnJudgeGames, true);
            placeButton(btnJudgeDuty, true);
            btnJudgeGamesClick();
        }
        plGridButtons->show();
    } else if (ParaMode == 3) {
        plGame_Select->show();
        lbFormTitle->setText(QStringLiteral("赛事竞赛规程设置"));
        plGridButtons->hide();
        // These panels may still show details of the game that was open before, so they are hidden
        // until something in the new game is chosen.
        for (QWidget* p : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo, plGroupAgeInfo, plDelegationInfo,
                           plRankScore})
            p->hide();
        // clear deletes the tree's items, so the two remembered item pointers have to be reset
        // with it or they would point to freed memory.
        treeGameInfo->clear();
        LastExpandedItem = nullptr;
        CurrentTreeItem = nullptr;
        // The handed-over game is taken once and then reset, so the next opening of the page does
        // not jump to it again. With none, the id is 0 and the row for adding a game is offered.
        CurrentGameID = DM->GameToOpen > 0 ? DM->GameToOpen : 0;
        DM->GameToOpen = 0;
        plNewGame->setVisible(CurrentGameID <= 0);
        for (QAction* a : {mSportDelete, mSportToInfo, mSportEntryTime, mSportJudgeTime, mGroupDelete,
                           mGroupDeleteEvent, mEventDelete, mEventScoreType, mEventLimited, mEventResultType,
                           mEventLimitedSport})
            a->setVisible(false);
        // Must come after CurrentGameID is set: the tab change runs Control_OrgInfoChange at once,
        // and its query is built from that id.
        Control_OrgInfo->setCurrentWidget(tabGames);
    }
    // A line break after each character sets the caption vertically.
    btnGroupAgeInfo->setText(QStringLiteral("年\n龄\n组\n分\n段\n设\n置"));
    // Runs after the mode 1 branch and overrides the panels it showed. Flag 20 gets the bulk input
    // of unit names, flag 24 the renaming panel, and both get the mobile number panel. The final
    // call leaves the units tab open in place of the year tab.
    if (ParaMode == 1 && power >= 9 && (flag == 20 || flag == 24)) {
        plSetUnitID->hide();
        plAddUnit->hide();
        plUnitOther->hide();
        plUnitRename->setVisible(flag == 24);
        plUnitMobile->show();
        plAddUnitDeclare->setVisible(flag == 20);
        placeButton(btnParaUnits, true);
        btnParaUnitsClick();
    }
}

void TFrmPara::btnDeclareTimeClick()
{
    lbFormTitle->setText(QStringLiteral("运动员注册申报年度设置"));
    // The hub has no branch for the year tabs, so everything they show comes from the load that
    // follows.
    Control_OrgInfo->setCurrentWidget(tabEnrollYear);
    LoadAthleteEnrollYear();
}

void TFrmPara::btnParaUnitsClick()
{
    lbFormTitle->setText(QStringLiteral("注册申报单位设置"));
    // Type, names and search text are emptied, so nothing typed on an earlier visit is applied to
    // the freshly loaded list.
    cmbUnitType->setCurrentIndex(-1);
    for (QLineEdit* e : {edtOrgUnitName, edtShortName, edtOldUnitName, edtNewUnitName, edtNewShortName, edtSearchName})
        e->clear();
    Control_OrgInfo->setCurrentWidget(tabUnits);
    LoadRegistrationUnits(ListOrgUnits);
    // Puts the bulk input back to its heading line, the same as a double click in it does, and
    // drops any names typed there.
    edtUnitDeclareListDblClick();
}

void TFrmPara::btnParaSportsClick()
{
    lbFormTitle->setText(QStringLiteral("注册申报项目设置"));
    Control_OrgInfo->setCurrentWidget(tabSports);
    LoadRegistrationSports(ListOrgSports);
}

void TFrmPara::btnParaOrgsClick()
{
    lbFormTitle->setText(QStringLiteral("管理机构参数设置"));
    // The tab signal is handled before this call returns, so the hub has already put the server
    // address into its edit when LoadOrgFields runs.
    Control_OrgInfo->setCurrentWidget(tabOrgs);
    LoadOrgFields(DM->Login.orgid);
    LoadOrgImages(DM->Login.orgid);
    // The list of organisations is loaded from power 99 up; below that only the login's own
    // organisation is read.
    if (DM->Login.userpower >= 99)
        LoadOrganisations(ListOrgs);
}

void TFrmPara::btnParaUnitGunClick()
{
    lbFormTitle->setText(QStringLiteral("持枪单位信息设置"));
    Control_OrgInfo->setCurrentWidget(tabUnitGun);
    LoadGunUnits();
}

void TFrmPara::btnJudgeGamesClick()
{
    lbFormTitle->setText(QStringLiteral("执裁赛事信息设置"));
    Control_OrgInfo->setCurrentWidget(tabJudgeGames);
    LoadJudgeGames(ListJudgeGames, QString());
}

void TFrmPara::btnJudgeDutyClick()
{
    lbFormTitle->setText(QStringLiteral("执裁岗位及计分规则设置"));
    Control_OrgInfo->setCurrentWidget(tabJudgeDuty);
    // The duty list is loaded anew with no duty chosen, so the selected duty's label and its
    // scores are emptied along with it.
    lbDutySelected->clear();
    LoadJudgeDuties(ListDutys, QString());
    ListDutyScores->clear();
}

void TFrmPara::btnDeclareTime_CoachClick()
{
    lbFormTitle->setText(QStringLiteral("教练员注册年度设置"));
    Control_OrgInfo->setCurrentWidget(tabEnrollYear_Coach);
    LoadCoachEnrollYear();
}

void TFrmPara::btnDeclareTime_JudgeClick()
{
    lbFormTitle->setText(QStringLiteral("裁判员注册年度设置"));
    Control_OrgInfo->setCurrentWidget(tabEnrollYear_Judge);
    LoadJudgeEnrollYear();
}

void TFrmPara::edtUnitDeclareListDblClick()
{
    edtUnitDeclareList->setPlainText(QStringLiteral("【批量添加二级单位名称】"));
}

void TFrmPara::btnGoRankScoreClick()
{
    plDelegationInfo->hide();
    // If the panel is already open the tree is not filled again, which keeps the user's place in
    // it.
    if (plRankScore->isVisible())
        return;
    plRankScore->show();
    // raise puts the panel above its siblings. The delegation panel was hidden first, so the two
    // do not cover each other.
    plRankScore->raise();
    DM->FillScoreTypeTree(treeScoreTypes, DM->Login.orgid, CurrentGameID);
}

void TFrmPara::btnGoDelegationClick()
{
    // Delegations belong to a game, so an id below 1 does nothing. The check comes first and
    // leaves an open score panel alone.
    if (CurrentGameID < 1 || plDelegationInfo->isVisible())
        return;
    plRankScore->hide();
    plDelegationInfo->show();
    plDelegationInfo->raise();
    LoadAllDelegations(listDelegations, CurrentGameID);
}

void TFrmPara::treeGameInfoMouseEnter()
{
    // Both side panels close as soon as the mouse enters the game tree; eventFilter calls this on
    // the Enter event.
    plDelegationInfo->hide();
    plRankScore->hide();
}

// Fills the lookup lists of the tab that was opened; records are loaded by
// the navigation handlers.
void TFrmPara::Control_OrgInfoChange()
{
    QWidget* tab = Control_OrgInfo->currentWidget();
    const LoginRecord& login = DM->Login;
    // A list of one selects it; any other count selects nothing.
    auto fillNames = [](QComboBox* combo, const JsonValue* reply, const char* column) {
        combo->clear();
        QString message;
        // A missing reply counts as zero rows, so the combo ends up empty and without a selection.
        const int rows = reply ? DM->RowCountMsg(reply, message) : 0;
        for (int i = 0; i < rows; ++i)
            combo->addItem(DM->ValueTextMsg(reply, i, QString::fromLatin1(column), message));
        combo->setCurrentIndex(combo->count() == 1 ? 0 : -1);
    };
    if (tab == tabSports) {
        fillNames(cmbSportBase, DM->PlatformPortalList(QStringLiteral("basesports")), "sportname");
        // Overrides the rule for a single entry: picking a sport here is the start of adding one,
        // so it is left to the user.
        cmbSportBase->setCurrentIndex(-1);
    } else if (tab == tabOrgs) {
        // Power 188 sees the server it is logged in to, everyone else the central host.
        edtServerAddress->setText(login.userpower == 188 ? login.serverip : DM->InterfaceClient->GetCentralHost());
    } else if (tab == tabJudgeDuty) {
        fillNames(cmbSports_Duty, DM->AthleteSportList(-1, 0), "sportname");
        fillNames(cmbSports_Duty2, DM->AthleteSportList(-1, 0), "sportname");
        fillNames(cmbDutyGameClass, DM->PortalList(QStringLiteral("judgegameclasses")), "gameclass");
    } else if (tab == tabJudgeGames) {
        fillNames(cmbSports_Judge, DM->AthleteSportList(-1, 0), "sportname");
        fillNames(cmbJudgeGameClass, DM->PortalList(QStringLiteral("judgegameclasses")), "gameclass");
    } else if (tab == tabGames) {
        const JsonValue* sports = DM->PortalList(QStringLiteral("basesports"));
        fillNames(cmbSportEnroll, sports, "sportname");
        cmbSportEnroll->setCurrentIndex(-1);
        edtNewGame_Sport->clear();
        // The new-game box takes its sports from the combo just filled, which saves a second
        // request and keeps both lists alike.
        for (int i = 0; i < cmbSportEnroll->count(); ++i)
            edtNewGame_Sport->addItem(cmbSportEnroll->itemText(i));
        edtNewGame_Sport->setCurrentIndex(-1);

        // The name first: a server may name the result columns by position in the field list.
        QString sql = QStringLiteral("select GameName,gameID from Info_Games where OrgID=") +
                      TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" ");
        // With no game given the list goes back four years: server year 2024 gives
        // EnrollYear>='2020'. If the year can't be read the limit is 0. A given game is selected
        // by its id and not limited by year.
        if (CurrentGameID < 1) {
            bool yearOk = false;
            const int year = DM->ServerDateTimeText(QStringLiteral("yyyy")).toInt(&yearOk);
            QString yearText;
            TDM::SqlIntegerText(QString::number(yearOk ? year - 4 : 0), yearText);
            sql += QStringLiteral(" and EnrollYear>='") + yearText + QStringLiteral("' ");
        } else {
            sql += QStringLiteral(" and GameID=") + QString::number(CurrentGameID);
        }
        // Flag 22 sees class 0 games, all of them from power 9 up and those with Status above 0 at
        // power 6. Flag 20 from power 9 up sees the class 1 games of its own unit. Any other
        // login, such as flag 22 with power 7, falls to the condition 1=2, which returns no rows.
        if (login.userflag == 22 && login.userpower >= 9)
            sql += QStringLiteral(" and GameClass=0 ");
        else if (login.userflag == 22 && login.userpower == 6)
            sql += QStringLiteral(" and GameClass=0 and Status>0 ");
        else if (login.userflag == 20 && login.userpower >= 9)
            sql += QStringLiteral(" and GameClass=1 and GameUnit=") + TInterfaceFunc::QuotedSql(login.unit) +
                   QStringLiteral(" ");
        else
            sql += QStringLiteral(" and 1=2 ");
        sql += QStringLiteral(" order by Status DESC,EnrollYear DESC,GameType,Gameid DESC");
        // The ids go into GameIDList alongside the names in the combo, so a chosen name can be
        // traced back to its game.
        DM->FillComboFromSqlWithIds(cmbGames, QStringLiteral("GameName"), sql, false, QStringLiteral("GameID"),
                                    &GameIDList);
        // A single game is opened straight away, which is also how a handed-over game comes up.
        // Setting the index closes no popup, so the change handler has to be called directly.
        if (cmbGames->count() == 1) {
            cmbGames->setCurrentIndex(0);
            cmbGamesChange();
        } else {
            cmbGames->setCurrentIndex(-1);
        }
    }
}

void TFrmPara::plGridButtonsDblClick()
{
    if (Control_OrgInfo->currentWidget() != tabOrgs)
        return;
    const LoginRecord& login = DM->Login;
    const int power = login.userpower;
    bool admin = false;
    bool para = false;
    // Power 199 and up unlocks both panels. 188 unlocks only the parameters for its own
    // organisation, both panels for another one whose application server is the login's server,
    // and nothing if the servers differ. The remaining powers from 9 up unlock the parameters, and
    // lower ones lock both.
    if (power >= 199) {
        admin = para = true;
    } else if (power == 188) {
        if (edtOrgID->text() == login.orgid) {
            para = true;
        } else if (edtAPP_Server_Address->text() != login.serverip) {
        } else {
            admin = para = true;
        }
    } else if (power >= 9) {
        para = true;
    }
    // Both panels are set on each call, so a double click after another organisation was loaded
    // can also lock them again.
    plOrgPara_Admin->setEnabled(admin);
    plOrgPara->setEnabled(para);
}

bool TFrmPara::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == plGridButtons && event->type() == QEvent::MouseButtonDblClick) {
        plGridButtonsDblClick();
        // Returning true consumes the double click. The other two events are only observed and go
        // on to their widgets, which still need them for their own hover and focus handling.
        return true;
    }
    if (watched == treeGameInfo && event->type() == QEvent::Enter)
        treeGameInfoMouseEnter();
    if (watched == chkFeeFlag && event->type() == QEvent::FocusOut)
        chkFeeFlagExit();
    return QWidget::eventFilter(watched, event);
}
