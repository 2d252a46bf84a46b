/*
 * Builds the entry page's widgets in code, remembers whose entries for which game it serves, and
 * opens the tab that fits the mode. The constructor creates the controls first and then sets their
 * starting state. Before each opening, SetEntryContext or SetJudgeEntryContext stores the context
 * through storeContext, which decides by comparison whether ReloadMark is raised. OpenEntryPage
 * then acts on that mark: it loads the game list, and the game's details when one is known, only
 * if something changed. Boxes with codes or ids behind them are paired with string lists by row
 * number, so a box and its list must change together.
 */
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "CaptionedControls.h"
#include "ComboEdit.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "PageFrame.h"
#include "RecordPanel.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Starts null, and the constructor does not set it, so creating a page does not by itself make it
// reachable through this pointer.
TFrmEntry* FrmEntry = nullptr;

namespace {

// The black and white list types as the list-type box offers them: a code of
// 100 or less is a black list, above 100 the white list of code - 100.
struct ListType {
    // UTF-8 text, which is why it is decoded with fromUtf8 before it reaches the box.
    const char* label;
    // For example 9 is black list 9, while 110 is white list 10 (110 - 100), a different list from
    // black list 10.
    int code;
};
// The order here is the row order of the list-type box. FormCreate adds label and code side by
// side, so row 0 stands for "9" and row 5 for "110"; entries can be moved freely as long as each
// label keeps its code.
constexpr ListType kListTypes[] = {
    {"不符合参赛资格黑名单", 9},       {"体能测试不合格黑名单", 2},       {"文化考试不合格黑名单", 3},
    {"体能测试抽查不合格黑名单", 1},   {"不可报名参赛单位黑名单", 10},    {"可报名参赛单位白名单", 110},
    {"可报名公开组运动员白名单", 104}, {"不占单位报名名额白名单", 103},   {"省内户籍参赛次数限制白名单", 102},
    {"外省户籍参赛次数限制白名单", 101}, {"不需全国注册可报名的白名单", 105}, {"不需指定赛事已报名的白名单", 106},
    {"不需文化考试成绩的白名单", 107}, {"不需体能测试成绩的白名单", 108},
};

// The parent owns the new widget, so callers keep the plain pointer and never delete it.
QWidget* panel(QWidget* parent, const char* name)
{
    return named(new QWidget(parent), name);
}

// The picture of what a button does: the icon theme's, else the style's.
struct EntryButtonPicture {
    // A pointer to member rather than a pointer to a button, so the table can be constant and
    // exist before any page does; FormCreate resolves it against its own page with this->*.
    QPushButton* TFrmEntry::*button;
    const char* themeName;
    QStyle::StandardPixmap fallback;
};
// Each button named here must have been created before FormCreate walks the table, because it uses
// the pointer without a null test.
const EntryButtonPicture kEntryButtonPictures[] = {
    {&TFrmEntry::RectBtClose, "window-close-symbolic", QStyle::SP_TitleBarCloseButton},
    {&TFrmEntry::btnSaveEntry, "document-save-symbolic", QStyle::SP_DialogSaveButton},
    {&TFrmEntry::btnDeleteEntry, "edit-delete-symbolic", QStyle::SP_TrashIcon},
    {&TFrmEntry::btnTurnLeft, "object-rotate-left-symbolic", QStyle::SP_ArrowBack},
    {&TFrmEntry::btnZoomDown, "zoom-out-symbolic", QStyle::SP_ArrowDown},
    {&TFrmEntry::btnZoomUp, "zoom-in-symbolic", QStyle::SP_ArrowUp},
    {&TFrmEntry::btnTurnRight, "object-rotate-right-symbolic", QStyle::SP_ArrowForward},
    {&TFrmEntry::btnCloseBigImage, "window-close-symbolic", QStyle::SP_DialogCloseButton},
    {&TFrmEntry::btnBlackList, "view-list-symbolic", QStyle::SP_FileDialogListView},
};

}  // namespace

// Starts a request with the login fields and adds the two optional ones only when their pointer is
// not null. An empty string is not null, so it would still be added as a field.
JsonValue EntryPageRequest(const char* functype, const char* title)
{
    // Read anew for each request, so a request built after the login record changes carries the
    // new values.
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    if (functype)
        request.add("functype", functype);
    if (title)
        request.add("functitle", title);
    return request;
}

// The function name is the same for all requests sent through here, so they differ only in their
// fields.
const JsonValue* CallEntryFunction(const JsonValue& request)
{
    return DM->CallOrgBusy(QStringLiteral("Interface_Entry_Function"), QString(), &request, false);
}

TFrmEntry::TFrmEntry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEntry"));
    setWindowTitle(QStringLiteral("参赛报名"));
    // Must come before FormCreate, which hides, fills and decorates these controls through their
    // member pointers.
    createControls();
    FormCreate();
}

// Builds the tree from the outside in: frame and tool bar, left column, the three tabs, then menus
// and photo controls. The order matters, since the later steps and the helper methods use panels
// and layouts made earlier.
void TFrmEntry::createControls()
{
    // Sets up the page's frame members; the tool bar, its layout and LayoutForm are used straight
    // away below, so nothing can be built before this call.
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The tool bar carries the game choice and the current sport's picture.
    auto* bar = static_cast<QHBoxLayout*>(TopToolBar->layout());
    // The sport picture is as high as the bar: no margin above or below it.
    const QMargins sides = bar->contentsMargins();
    bar->setContentsMargins(sides.left(), 0, sides.right(), 0);
    plEntryGame = panel(TopToolBar, "plEntryGame");
    auto* gameRow = new QHBoxLayout(plEntryGame);
    gameRow->setContentsMargins(0, 0, 0, 0);
    plQueryGame = panel(plEntryGame, "plQueryGame");
    auto* queryRow = new QHBoxLayout(plQueryGame);
    queryRow->setContentsMargins(0, 0, 0, 0);
    lbSelectGame = named(new QLabel(QStringLiteral("选择报名赛事"), plQueryGame), "lbSelectGame");
    queryRow->addWidget(lbSelectGame);
    cmbEntryGame = named(new TComboEdit(plQueryGame), "cmbEntryGame");
    cmbEntryGame->setMinimumWidth(260);
    queryRow->addWidget(cmbEntryGame, 1);
    gameRow->addWidget(plQueryGame, 1);
    btnBlackList = captionedButton(plEntryGame, "btnBlackList", "黑白名单");
    gameRow->addWidget(btnBlackList);
    bar->insertWidget(1, plEntryGame, 1);
    ImageSport = named(new QLabel(TopToolBar), "ImageSport");
    ImageSport->setFixedSize(40, 40);
    ImageSport->setScaledContents(true);
    // Index count() - 1 puts the picture just before the bar's last item: with four items in the
    // bar it goes in at index 3 and the last one moves to 4.
    bar->insertWidget(bar->count() - 1, ImageSport);
    // A QLabel has no click signal, so the page watches the mouse events of both labels through
    // its event filter.
    lbSelectGame->installEventFilter(this);
    ImageSport->installEventFilter(this);
    connect(cmbEntryGame, &TComboEdit::doubleClicked, this, &TFrmEntry::cmbEntryGameDblClick);
    connect(cmbEntryGame, &TComboEdit::popupClosed, this, &TFrmEntry::cmbEntryGameClosePopup);
    new ResizeRelay(LayoutForm, [this] { LayoutFormResize(); });

    auto* body = new QWidget(LayoutForm);
    auto* bodyRow = new QHBoxLayout(body);
    // Narrow margins: the four columns share a laptop's content area.
    bodyRow->setContentsMargins(4, 4, 4, 4);
    formLayout->addWidget(body, 1);

    plEntryLeft = panel(body, "plEntryLeft");
    auto* left = new QVBoxLayout(plEntryLeft);
    lbSportCounts = named(new QLabel(plEntryLeft), "lbSportCounts");
    ListSports = named(new TItemListView(plEntryLeft), "ListSports");
    edtEntryDelegations = named(new QLineEdit(plEntryLeft), "edtEntryDelegations");
    edtEntryDelegations->setPlaceholderText(QStringLiteral("输入队伍名称"));
    new KeyUpRelay(edtEntryDelegations, [this](int key) { edtEntryDelegationsKeyUp(key); });
    cmbEntryGroups = named(new TComboEdit(plEntryLeft), "cmbEntryGroups");
    lbAthleteCounts = named(new QLabel(plEntryLeft), "lbAthleteCounts");
    ListAthletes = named(new TItemListView(plEntryLeft), "ListAthletes");
    for (QWidget* w : std::initializer_list<QWidget*>{lbSportCounts, ListSports, edtEntryDelegations, cmbEntryGroups,
                                                      lbAthleteCounts, ListAthletes})
        left->addWidget(w);
    // The smart message lies below the athlete list.
    plEntry_Msg = panel(plEntryLeft, "plEntry_Msg");
    auto* message = new QVBoxLayout(plEntry_Msg);
    message->setContentsMargins(0, 0, 0, 0);
    message->addWidget(new QLabel(QStringLiteral("智能消息报名"), plEntry_Msg));
    edtMsg = named(new QLineEdit(plEntry_Msg), "edtMsg");
    edtMsg->setPlaceholderText(QStringLiteral("鼠标双击上面的运动员（可以选多人）和小项条目（只有一项有效）构造消息"));
    // The text is long for a narrow column and the placeholder disappears once something is typed,
    // so the tooltip keeps it readable.
    edtMsg->setToolTip(edtMsg->placeholderText());
    message->addWidget(edtMsg);
    btnSendMsg = captionedButton(plEntry_Msg, "btnSendMsg", "发送消息报名");
    message->addWidget(btnSendMsg);
    left->addWidget(plEntry_Msg);
    oneClickCommand(btnSendMsg, &TFrmEntry::btnSendMsgClick);
    connect(ListAthletes, &QListWidget::itemDoubleClicked, this, [this] { ListAthletesDblClick(); });
    bodyRow->addWidget(plEntryLeft);

    Tab_Entry = named(new QTabWidget(body), "Tab_Entry");
    // The page chooses the tab by its mode; the list tab opens only through its gate.
    Tab_Entry->tabBar()->hide();
    bodyRow->addWidget(Tab_Entry, 1);
    tabAthleteEntry = panel(Tab_Entry, "tabAthleteEntry");
    tabJudgeEntry = panel(Tab_Entry, "tabJudgeEntry");
    tabStaffEntry = panel(Tab_Entry, "tabStaffEntry");
    Tab_Entry->addTab(tabAthleteEntry, QStringLiteral("运动员报名"));
    Tab_Entry->addTab(tabJudgeEntry, QStringLiteral("裁判员报名"));
    Tab_Entry->addTab(tabStaffEntry, QStringLiteral("工作人员报名"));
    // Only the shown tab asks for room: the wide judge column beside the
    // athlete tab's three columns would not fit the window.
    connect(Tab_Entry, &QTabWidget::currentChanged, this, [this] {
        // With the Ignored policy a page's size hint no longer counts towards the size of the tab
        // widget. After a switch to index 1, page 1 is Preferred while pages 0 and 2 are Ignored.
        for (int i = 0; i < Tab_Entry->count(); ++i) {
            const bool shown = i == Tab_Entry->currentIndex();
            Tab_Entry->widget(i)->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                                shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        }
        // Tells the surrounding layout that the size hint has changed, so that it lays out the row
        // again.
        Tab_Entry->updateGeometry();
    });

    // Three columns: the athlete's events, the athlete's details with the
    // entry panel, and the entered athletes.
    auto* athlete = new QHBoxLayout(tabAthleteEntry);
    athlete->setContentsMargins(4, 4, 4, 4);
    sbEntryEvents = panel(tabAthleteEntry, "sbEntryEvents");
    // The columns need 270 fixed, 260 and 200 pixels at least, 730 together before margins and
    // spacing. The other two have stretch 1 each and share the room left over, while this one
    // never grows.
    sbEntryEvents->setFixedWidth(270);
    auto* events = new QVBoxLayout(sbEntryEvents);
    events->setContentsMargins(0, 0, 0, 0);
    lbEntryCounts = named(new QLabel(sbEntryEvents), "lbEntryCounts");
    lbEntryCounts->setWordWrap(true);
    ListEntry = named(new TItemListView(sbEntryEvents), "ListEntry");
    events->addWidget(lbEntryCounts);
    events->addWidget(ListEntry, 1);
    athlete->addWidget(sbEntryEvents);

    sbEntryInfo = named(new QScrollArea(tabAthleteEntry), "sbEntryInfo");
    // The content follows the width of the scroll area. As the horizontal bar is switched off,
    // anything wider than the column could not be reached by scrolling.
    sbEntryInfo->setWidgetResizable(true);
    sbEntryInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbEntryInfo->setMinimumWidth(260);
    new ResizeRelay(sbEntryInfo, [this] { sbEntryInfoResize(); });
    // Created without a parent because setWidget below hands it over to the scroll area, which
    // then owns it.
    auto* infoHolder = new QWidget;
    auto* holderColumn = new QVBoxLayout(infoHolder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    Layout_AthleteInfo_Result = panel(infoHolder, "Layout_AthleteInfo_Result");
    holderColumn->addWidget(Layout_AthleteInfo_Result);
    // The stretch takes up spare height, so the details stay at the top instead of being spread
    // over the column.
    holderColumn->addStretch();
    sbEntryInfo->setWidget(infoHolder);
    athlete->addWidget(sbEntryInfo, 1);
    auto* info = new QVBoxLayout(Layout_AthleteInfo_Result);
    info->setContentsMargins(4, 4, 4, 4);
    plAthleteInfo = panel(Layout_AthleteInfo_Result, "plAthleteInfo");
    Layout_AthleteInfo = panel(plAthleteInfo, "Layout_AthleteInfo");
    auto* details = new QVBoxLayout(plAthleteInfo);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(Layout_AthleteInfo);
    info->addWidget(plAthleteInfo);
    Layout_Delegation = panel(Layout_AthleteInfo_Result, "Layout_Delegation");
    Layout_PairingList = panel(Layout_AthleteInfo_Result, "Layout_PairingList");
    // Needs the detail and delegation panels made above, and must leave a QFormLayout on
    // Layout_AthleteInfo: the hint row below casts that layout without a test.
    createDetailControls();
    info->addWidget(Layout_Delegation);
    // The hint closes the details, above the room the panel keeps below them.
    lbFuncRemark = named(new QLabel(QStringLiteral("输入数字后，按回车键保存"), Layout_AthleteInfo), "lbFuncRemark");
    lbFuncRemark->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    static_cast<QFormLayout*>(Layout_AthleteInfo->layout())->addRow(lbFuncRemark);
    // Called between the two addWidget calls, so whatever it appends to this column stands below
    // the delegation panel and above the pairing list.
    createEntryPanelControls(info);
    info->addWidget(Layout_PairingList);

    treeEntryAthletes = named(new QTreeWidget(tabAthleteEntry), "treeEntryAthletes");
    treeEntryAthletes->setHeaderHidden(true);
    new WholeCaptions(treeEntryAthletes);
    treeEntryAthletes->setMinimumWidth(200);
    athlete->addWidget(treeEntryAthletes, 1);
    connect(treeEntryAthletes, &QTreeWidget::itemDoubleClicked, this, [this] { treeEntryAthletesDblClick(); });
    // The activated signal comes only from a choice by the user, so filling or resetting the box
    // in code does not run the handler. It also comes when the user picks the same row again.
    connect(cmbEntryGroups, &QComboBox::activated, this, [this] { cmbEntryGroupsChange(); });
    // Tracking delivers mouse moves without a pressed button. Both settings go on the viewport
    // because that is the widget in a list view that receives the mouse events.
    ListEntry->viewport()->setMouseTracking(true);
    ListEntry->viewport()->installEventFilter(this);

    createJudgeControls();
    createStaffControls();
    createBlackListControls();
    pmEntry = named(new QMenu(this), "pmEntry");
    // Menu entries appear in the order of these calls. The object name is set apart from the
    // caption, so the caption can change without affecting a lookup by name.
    auto action = [this](const char* name, const char* text) {
        QAction* a = pmEntry->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mEntryNew = action("mEntryNew", "新增报名（单人项目或多人项目的第一人）");
    mEntryPair = action("mEntryPair", "配对报名（多人项目的后续报名）");
    mEntryTeam = action("mEntryTeam", "个人+团体报名");
    mEntryReserved = action("mEntryReserved", "作为替补队员报名");
    mEntryNonquota = action("mEntryNonquota", "自费或预备名额报名");
    mEntrySpecial = action("mEntrySpecial", "特增名额报名");
    mEntrySubstitute = action("mEntrySubstitute", "候补名额报名");
    mEntryDelete = action("mEntryDelete", "删除该项报名");
    mEntryNationalRank = action("mEntryNationalRank", "获全国名次不占名额报名");
    // The event list's context menu is the same menu.
    ListEntry->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(ListEntry, [this] { return ListEntryMenuOffered(); });
    connect(ListEntry, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { ListEntryContextPopup(point); });
    connect(ListEntry, &QListWidget::itemDoubleClicked, this, [this] { ListEntryDblClick(); });
    connect(ListAthletes, &QListWidget::itemClicked, this, &TFrmEntry::ListAthletesItemClick);
    connect(ListEntry, &QListWidget::itemClicked, this, &TFrmEntry::ListEntryItemClick);
    auto* pairing = new QVBoxLayout(Layout_PairingList);
    pairing->setContentsMargins(0, 0, 0, 0);
    pairing->addWidget(new QLabel(QStringLiteral("请选择要配对的条目报名"), Layout_PairingList));
    ListPairing = named(new TItemListView(Layout_PairingList), "ListPairing");
    ListPairing->setMinimumHeight(160);
    pairing->addWidget(ListPairing);
    ListPairing->viewport()->setMouseTracking(true);
    ListPairing->viewport()->installEventFilter(this);
    pmPairingDo = named(new QMenu(this), "pmPairingDo");
    mPairingEntry = pmPairingDo->addAction(QStringLiteral("作为该项的主力队员报名"));
    mPairingEntry->setObjectName(QStringLiteral("mPairingEntry"));
    mPairingReserve = pmPairingDo->addAction(QStringLiteral("作为该项的替补队员报名"));
    mPairingReserve->setObjectName(QStringLiteral("mPairingReserve"));
    mEntryCancel = pmPairingDo->addAction(QStringLiteral("取消操作"));
    mEntryCancel->setObjectName(QStringLiteral("mEntryCancel"));
    connect(ListPairing, &QListWidget::itemClicked, this, &TFrmEntry::ListPairingItemClick);
    connect(mPairingEntry, &QAction::triggered, this, &TFrmEntry::mPairingEntryClick);
    connect(mPairingReserve, &QAction::triggered, this, &TFrmEntry::mPairingReserveClick);
    connect(mEntryCancel, &QAction::triggered, this, &TFrmEntry::mEntryCancelClick);
    connect(mEntryPair, &QAction::triggered, this, &TFrmEntry::mEntryPairClick);
    connect(mEntryReserved, &QAction::triggered, this, &TFrmEntry::mEntryReservedClick);
    connect(mEntryNew, &QAction::triggered, this, &TFrmEntry::mEntryNewClick);
    connect(mEntryNonquota, &QAction::triggered, this, &TFrmEntry::mEntryNonquotaClick);
    connect(mEntrySpecial, &QAction::triggered, this, &TFrmEntry::mEntrySpecialClick);
    connect(mEntrySubstitute, &QAction::triggered, this, &TFrmEntry::mEntrySubstituteClick);
    connect(mEntryTeam, &QAction::triggered, this, &TFrmEntry::mEntryTeamClick);
    connect(mEntryNationalRank, &QAction::triggered, this, &TFrmEntry::mEntryNationalRankClick);
    connect(mEntryDelete, &QAction::triggered, this, &TFrmEntry::mEntryDeleteClick);
    connect(ListSports, &QListWidget::itemClicked, this, &TFrmEntry::ListSportsItemClick);
    plDownloadPhotos = panel(LayoutForm, "plDownloadPhotos");
    createCardPhotoControls();
    createPhotoControls();
}

// One click, one request: a click that arrives while the button's own call
// runs sends nothing.
void TFrmEntry::oneClickCommand(QPushButton* button, void (TFrmEntry::*handler)())
{
    // Read once, when the button is connected, so the button must already sit in its final panel.
    // Run receives this panel rather than the button.
    QWidget* bar = button->parentWidget();
    // Passing the page as context object ends the connection when the page is destroyed, so the
    // captured handler is not called on a dead page.
    connect(button, &QPushButton::clicked, this,
            [this, bar, handler] { TRecordCommand::Run(bar, [this, handler] { (this->*handler)(); }); });
}

TFrmEntry::~TFrmEntry()
{
    FormDestroy();
}

// Empties the lists but not the boxes that go with them, so afterwards a box row no longer has an
// entry behind it. The widgets themselves are deleted by Qt as children of the page.
void TFrmEntry::FormDestroy()
{
    for (QStringList* list : {&DelegationIdList, &StaffTypeIdList, &StaffDelegationIdList, &JudgeDutyIdList,
                              &ListTypeCodes, &EntryMessageNames, &GameIdList, &GameEnrollTypeList, &GameLevelList})
        list->clear();
}

// Puts the new controls into their starting state: icons, fixed choices, and hidden panels and
// buttons.
void TFrmEntry::FormCreate()
{
    for (const EntryButtonPicture& picture : kEntryButtonPictures) {
        QPushButton* button = this->*picture.button;
        // The style's picture is used only when the current icon theme has no icon of that name.
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(picture.themeName),
                                         button->style()->standardIcon(picture.fallback)));
    }
    Layout_AthleteInfo_Result->hide();
    plEntry_Msg->hide();
    plDownloadPhotos->hide();
    cmbListType->clear();
    // Cleared together with the box, so that a second run would not shift the codes against the
    // rows.
    ListTypeCodes.clear();
    for (const ListType& t : kListTypes) {
        cmbListType->addItem(QString::fromUtf8(t.label));
        ListTypeCodes << QString::number(t.code);
    }
    cmbHandleType->clear();
    cmbHandleType->addItems({QStringLiteral("横拍"), QStringLiteral("直拍"), QStringLiteral("颗粒"), QStringLiteral("其他")});
    // The casts give all elements the single type QWidget*, which the compiler needs to deduce the
    // type of the braced list.
    for (QWidget* w : {plEntryPhoto, static_cast<QWidget*>(btnQuerySchoolCard), static_cast<QWidget*>(btnUploadSchoolCard),
                       static_cast<QWidget*>(btnZoomSchoolCard), static_cast<QWidget*>(btnUploadPhoto),
                       static_cast<QWidget*>(btnQueryPhoto)})
        w->hide();
    plEntryPhoto->move(100, 200);
    imgShowSchoolCard->hide();
    clearBigImage();
}

// Resets the picture, its source image and its rotation together, so the next big image does not
// begin with the previous one's turn.
void TFrmEntry::clearBigImage()
{
    plBigImage->hide();
    ImageBig->clear();
    BigImageSource = QImage();
    ImageBigRotation = 0;
}

// Compares the new context with the stored one and raises ReloadMark on a difference. The staff
// check comes first because it alone sets the mark both ways; the checks after it can only raise
// it, so moving it down would wipe out their result.
void TFrmEntry::storeContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName, int Mode,
                             int DataSet, int Scope)
{
    // Setting the id to 0 makes the last check below take the caller's game, even when that is 0
    // as well, so a game from the old mode, data set or scope is not carried over.
    auto forgetGame = [this] {
        ReloadMark = true;
        CurGameId = 0;
        CurGameName.clear();
    };
    // While the stored id is empty this holds on each call, so a page without a staff id is marked
    // for reload each time.
    if (this->StaffId.isEmpty() || StaffId != this->StaffId) {
        ReloadMark = true;
        this->StaffId = StaffId;
    } else {
        ReloadMark = false;
    }
    // The class is taken every time: a role switch under the same staff id
    // must show on the page.
    if (UserFlag != UserClass)
        ReloadMark = true;
    UserClass = UserFlag;
    if (EntryMode != Mode) {
        EntryMode = Mode;
        forgetGame();
    }
    if (EntryDataSet != DataSet) {
        EntryDataSet = DataSet;
        forgetGame();
    }
    // SetEntryContext passes -1 here, so going from a judge context with scope 2 to a plain one
    // also counts as a change and drops the game.
    if (JudgeMode != Scope) {
        JudgeMode = Scope;
        forgetGame();
    }
    // A given game of 0 keeps a game chosen earlier in the chooser.
    if (CurGameId == 0 || (GameId > 0 && GameId != CurGameId)) {
        CurGameId = GameId;
        CurGameName = GameName;
        ReloadMark = true;
    }
}

void TFrmEntry::SetEntryContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName, int Mode,
                                int DataSet)
{
    storeContext(UserFlag, StaffId, GameId, GameName, Mode, DataSet, -1);
}

void TFrmEntry::SetJudgeEntryContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName,
                                     int Mode, int DataSet, int Scope)
{
    storeContext(UserFlag, StaffId, GameId, GameName, Mode, DataSet, Scope);
}

// Ignores its argument: the mode that counts is the EntryMode stored by the context call, which
// therefore has to come first.
void TFrmEntry::OpenEntryPage(int /*Mode*/)
{
    // Counts each opening, whereas LoadCount below counts only those that reloaded.
    ++OpenCount;
    plMsg_StaffDelegation->hide();
    plMsg_StaffType->hide();
    const bool judge = EntryMode == 2 || EntryMode == 3;
    // Modes 2 and 3 show the judge tab, 5 and 6 the staff tab, and any other value, such as 1, the
    // athlete tab. A real change of tab also runs the size policy handler set up in
    // createControls.
    Tab_Entry->setCurrentWidget(judge                                  ? tabJudgeEntry
                                : (EntryMode == 5 || EntryMode == 6) ? tabStaffEntry
                                                                       : tabAthleteEntry);
    if (ReloadMark) {
        // Without a game the list alone: a single game is loaded by its pick.
        const bool withGame = CurGameId > 0 || judge;
        // Lowered before loading starts, so a mark raised during the load is kept for the next
        // opening.
        ReloadMark = false;
        ++LoadCount;
        // The decision in withGame was taken before this call, so a game picked while the list
        // loads does not lead to a second load here.
        LoadGameList();
        if (withGame)
            LoadGameInfo();
    }
    // Outside the reload block, so the staff types are fetched again at each opening in these two
    // modes, even when the context is unchanged.
    if (EntryMode == 5) {
        fillStaffTypes(QStringLiteral("entrystafftypes"));
    } else if (EntryMode == 6) {
        fillStaffTypes(QStringLiteral("delegationstafftypes"));
        // Mode 6 has no sport to choose, so a fixed id and name fill the sport fields. This comes
        // after the loading above, so these values and the title are the ones that remain.
        CurSportId = QStringLiteral("XXXX");
        CurSportName = QStringLiteral("团部人员");
        CurSportEnroll = CurSportName;
        lbFormTitle->setText(CurGameName + QStringLiteral("--团部人员参赛报名"));
    }
}

// Fills the staff type box and the ids behind it from one portal list, row by row, so that row i
// of the box belongs to StaffTypeIdList[i].
void TFrmEntry::fillStaffTypes(const QString& listTitle)
{
    // Box and ids are emptied before the request, so a null reply leaves both empty rather than
    // showing the types of the previous mode.
    cmbStaffEntryType->clear();
    StaffTypeIdList.clear();
    const JsonValue* reply = DM->PortalList(listTitle);
    // The null test stands in the loop condition, so without a reply the row count is not asked
    // for and the loop ends at once.
    for (int i = 0; reply && i < DM->RowCount(reply); ++i) {
        StaffTypeIdList << DM->ValueText(reply, i, QStringLiteral("id"));
        cmbStaffEntryType->addItem(DM->ValueText(reply, i, QStringLiteral("stafftype")));
    }
    // Qt selects row 0 by itself when the first item enters an empty box. Going back to -1 leaves
    // nothing chosen, so code that uses the current index on StaffTypeIdList must allow for -1.
    cmbStaffEntryType->setCurrentIndex(-1);
}
