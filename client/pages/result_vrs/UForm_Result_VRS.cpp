/*
 * Builds and drives the page where a user picks a game, then one of its sports, and works on the
 * schedule tree, result grid, LED panel and publish or print menu. Controls are made once at
 * construction; OpenOnsiteResults resets them and fills the game list. Control then runs through
 * cmbEntryGameClosePopup, SetOnsiteGame and LoadOnsiteGame to cmbGameSport_VRSChange, which binds
 * the sport and loads its schedules. These steps share OnsiteClient, the Cur and Chosen members,
 * and id lists whose positions match the combo rows. The order matters: each step reads what the
 * one before it stored.
 */
#include "UForm_Result_VRS.h"

#include "CaptionedControls.h"
#include "DataModule.h"
#include "DeploySettings.h"
#include "FileDropArea.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "LED_Image_Frame.h"
#include "LogFunction.h"
#include "PageFrame.h"
#include "RecordPanel.h"
#include "ShellOpen.h"
#include "UForm_Result_IRS.h"
#include "VRS_Function.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TFrmResult_VRS* FrmResult_VRS = nullptr;

// The second half of the text sends the user to the blank area on the right: a double click on
// plResultFuntion, which eventFilter passes to plResultFuntionDblClick. Moving that handler to
// another widget makes this text wrong.
const char* const TFrmResult_VRS::UnsavedEditsText = "请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。";

namespace {

// A line edit that takes only the given characters.
void acceptOnly(QLineEdit* edit, const QString& characters, int maxLength = 0)
{
    const QString pattern = QStringLiteral("[%1]*").arg(QRegularExpression::escape(characters));
    // The edit is the validator's parent and deletes it with itself, so nothing needs to keep the
    // pointer.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // A maxLength of 0, the default, leaves the line edit's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
}

// Menu items in order: the member, its name and its text.
template <std::size_t N>
void addMenuItems(QMenu* menu, const std::pair<QAction**, std::pair<const char*, const char*>> (&items)[N])
{
    // The table order becomes the menu order. Each entry holds the address of a member, so the new
    // action is written straight into the form; the member has no usable value before this loop
    // has run.
    for (const auto& [member, names] : items) {
        *member = menu->addAction(QString::fromUtf8(names.second));
        (*member)->setObjectName(QString::fromLatin1(names.first));
    }
}

// QColor::name() yields #rrggbb and drops the alpha byte, so 0xFFF8F8FF is written as #f8f8ff. The
// 8px radius makes a circle because the lamps are fixed at 16 by 16; another size needs another
// radius.
void fillLamp(QLabel* lamp, QRgb colour)
{
    lamp->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px; border: 1px solid gray;")
                            .arg(QColor::fromRgba(colour).name()));
}

}  // namespace

// The order counts. The clients exist before any control can call a handler that uses them, and
// createControls comes before FormCreate, which dereferences the widgets without testing them.
TFrmResult_VRS::TFrmResult_VRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_VRS"));
    setWindowTitle(QStringLiteral("竞赛成绩"));
    OnsiteClient = std::make_unique<TSQLServerFunc>();
    OnsiteClient2 = std::make_unique<TSQLServerFunc>();
    if (DM) {
        // Both clients get the same signing and encryption keys here. The user session is a
        // separate step, done in connectClient for OnsiteClient.
        for (TSQLServerFunc* client : {OnsiteClient.get(), OnsiteClient2.get()}) {
            client->SetSignatureKey(DM->GetSignKey());
            client->SetEncryptionKey(DM->GetAesKey());
        }
    }
    LedLog = std::make_unique<TLogFunc>(QStringLiteral("VRSDetails"));
    StartFolder = QDir::currentPath();
    PageMode = 4;
    ChosenGameId = -1;
    createControls();
    FormCreate();
}

// FormDestroy runs while the child widgets still exist; they are deleted afterwards by the QWidget
// base destructor. The clients are therefore already gone when the widgets go.
TFrmResult_VRS::~TFrmResult_VRS()
{
    FormDestroy();
}

// A null handler gives a button without a click connection, which commandButton relies on. The
// form is the first parent; adding the button to a layout later moves it to that layout's widget.
QPushButton* TFrmResult_VRS::newButton(const char* name, const char* text, void (TFrmResult_VRS::*handler)())
{
    auto* button = named(new QPushButton(QString::fromUtf8(text), this), name);
    if (handler)
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

QPushButton* TFrmResult_VRS::commandButton(const char* name, const char* text, void (TFrmResult_VRS::*handler)())
{
    // nullptr keeps newButton from connecting the click itself. With the handler passed here, one
    // click would run it twice, once of them outside the record command.
    QPushButton* button = newButton(name, text, nullptr);
    ConnectRecordCommand(button, tabResultVRS, [this, handler] { (this->*handler)(); });
    return button;
}

void TFrmResult_VRS::runCommand(const std::function<void()>& command)
{
    // While a write waits for its reply the tab takes no input, and what was
    // held back is dropped: one click, one request.
    TRecordCommand::Run(tabResultVRS, command);
}

// Adding a control to the layout makes the panel its parent, so showing or hiding the panel does
// the same for its buttons and edits. That is how a group of functions is switched as a whole, as
// with plBtnCheckList in OpenOnsiteResults.
QWidget* TFrmResult_VRS::buttonPanel(const char* name, std::initializer_list<QWidget*> controls)
{
    auto* panel = named(new QWidget(this), name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return panel;
}

void TFrmResult_VRS::createControls()
{
    // buildPageFrame takes the four members as arguments and the lines below use them at once, so
    // it has to come first.
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    // The cast is unchecked: it relies on the toolbar's layout being a QHBoxLayout. Another layout
    // type there would make the insertWidget call below undefined.
    auto* barLayout = static_cast<QHBoxLayout*>(TopToolBar->layout());
    ImageSport = named(new QLabel(TopToolBar), "ImageSport");
    ImageSport->setFixedWidth(40);
    ImageSport->installEventFilter(this);
    barLayout->insertWidget(0, ImageSport);

    cmbEntryGame = addGameChooser(TopToolBar, 290, plQueryGame);
    cmbEntryGame->installEventFilter(this);
    // A choice is taken up by cmbEntryGameClosePopup, not by an index-changed connection made
    // here. Code that selects a game itself therefore has to call that method too, as
    // OpenOnsiteResults does when the list holds a single game.
    new ComboRelay(cmbEntryGame, ComboEvents{{}, {}, {}, [this] { cmbEntryGameClosePopup(); }, {}});

    QFont titleFont = lbFormTitle->font();
    titleFont.setPointSize(16);
    lbFormTitle->setFont(titleFont);
    lbFormTitle->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
    // A long game name is cut at the window's edge rather than pushing the close button out.
    lbFormTitle->setMinimumWidth(1);

    TabControl1 = named(new QStackedWidget(LayoutForm), "TabControl1");
    tabResultVRS = named(new QWidget(TabControl1), "tabResultVRS");
    TabControl1->addWidget(tabResultVRS);
    formLayout->addWidget(TabControl1, 1);

    auto* tabLayout = new QHBoxLayout(tabResultVRS);
    tabLayout->setContentsMargins(2, 2, 2, 2);
    tabLayout->addWidget(createLeftColumn());
    // Stretch 1 gives spare width to the result column, while the schedule column and the function
    // column beside it take none.
    tabLayout->addWidget(createResultColumn(), 1);
    tabLayout->addWidget(createFunctionColumn());
    createMenu();
}

QWidget* TFrmResult_VRS::createLeftColumn()
{
    plResultVRS_Left = named(new QWidget(tabResultVRS), "plResultVRS_Left");
    auto* layout = new QVBoxLayout(plResultVRS_Left);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel13 = named(new QWidget(plResultVRS_Left), "Panel13");
    auto* sportLayout = new QVBoxLayout(Panel13);
    sportLayout->setContentsMargins(0, 0, 0, 0);
    sportLayout->addWidget(captionedLabel(QStringLiteral("选择赛事项目"), Panel13));
    cmbGameSport_VRS = named(new QComboBox(Panel13), "cmbGameSport_VRS");
    sportLayout->addWidget(cmbGameSport_VRS);
    // This signal also fires when code changes the index. LoadOnsiteGame and the refusal path of
    // cmbGameSport_VRSChange block the combo's signals for that reason; new code that sets the
    // index must choose between the two behaviours.
    connect(cmbGameSport_VRS, &QComboBox::currentIndexChanged, this, [this] { cmbGameSport_VRSChange(); });
    // The filter serves the double click on this panel, which runs cmbGameSport_VRSChange again
    // and so reloads the current sport without a change of index.
    Panel13->installEventFilter(this);
    layout->addWidget(Panel13);

    treeSchedlues = named(new QTreeWidget(plResultVRS_Left), "treeSchedlues");
    treeSchedlues->setHeaderHidden(true);
    new WholeCaptions(treeSchedlues);
    treeSchedlues->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(treeSchedlues);
    connect(treeSchedlues, &QTreeWidget::itemClicked, this, [this] { treeSchedluesClick(); });
    connect(treeSchedlues, &QTreeWidget::itemDoubleClicked, this, [this] { treeSchedluesDblClick(); });
    // The position arrives in the coordinates of the tree's viewport, so the viewport does the
    // mapping to the screen. The menu is looked up when the request comes, because createMenu runs
    // after this column has been built.
    connect(treeSchedlues, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (pmVRS)
            pmVRS->popup(treeSchedlues->viewport()->mapToGlobal(at));
    });
    layout->addWidget(treeSchedlues, 1);
    layout->addWidget(createArrangeInfo());
    return plResultVRS_Left;
}

// The entry fields sit in their own frame inside the holder, while the buttons and the drop label
// are placed directly in the holder. Disabling plResultVRS_ArrangeInfo thus locks the fields and
// leaves the buttons to be enabled one by one.
QWidget* TFrmResult_VRS::createArrangeInfo()
{
    auto* holder = named(new QWidget(plResultVRS_Left), "Panel9");
    Panel9 = holder;
    // Without tracking, move events arrive just while a mouse button is held. eventFilter forwards
    // the plain moves over this holder to Panel1MouseMove.
    holder->setMouseTracking(true);
    holder->installEventFilter(this);
    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    plResultVRS_ArrangeInfo = named(new QFrame(holder), "plResultVRS_ArrangeInfo");
    auto* grid = new QGridLayout(plResultVRS_ArrangeInfo);
    grid->setContentsMargins(2, 2, 2, 2);
    auto combo = [this](const char* name, QStringList items) {
        auto* box = named(new QComboBox(plResultVRS_ArrangeInfo), name);
        box->setEditable(true);
        box->addItems(items);
        // Filling an empty combo box selects its first item. Index -1 takes that back, so the
        // gender field starts blank and not with 男子.
        box->setCurrentIndex(-1);
        return box;
    };
    auto edit = [this](const char* name, const QString& prompt = QString()) {
        auto* box = named(new QLineEdit(plResultVRS_ArrangeInfo), name);
        box->setPlaceholderText(prompt);
        return box;
    };
    edtScheduleGender_VRS = combo("edtScheduleGender_VRS", {"男子", "女子", "混合"});
    // The group and event lists start empty because they depend on the sport;
    // cmbGameSport_VRSChange fills them from the client's answers.
    edtScheduleGroup_VRS = combo("edtScheduleGroup_VRS", {});
    edtScheduleEvent_VRS = combo("edtScheduleEvent_VRS", {});
    edtScheduleRound_VRS = combo("edtScheduleRound_VRS",
                                 {"预赛", "次赛", "复赛", "半决赛", "决赛", "一次性决赛", "资格赛", "及格赛", "第一阶段",
                                  "第二阶段", "团体赛", "循环赛", "淘汰赛", "1/64赛", "1/32赛", "1/16赛", "1/8赛",
                                  "1/4赛", "3、4名赛", "5、6名赛", "7、8名赛"});
    edtScheduleMatch_VRS = edit("edtScheduleMatch_VRS");
    edtScheduleDate_VRS = edit("edtScheduleDate_VRS", QStringLiteral("yyyy-mm-dd"));
    edtScheduleTime_VRS = edit("edtScheduleTime_VRS", QStringLiteral("格式hh:mm"));
    edtScheduleVenue_VRS = edit("edtScheduleVenue_VRS");
    // The position in this table is the grid row: 性别 lands in row 0 and 比赛场馆, the eighth entry, in
    // row 7. Inserting an entry moves the later ones down without other edits.
    const std::pair<const char*, QWidget*> rows[] = {
        {"性别", edtScheduleGender_VRS},     {"年龄组别", edtScheduleGroup_VRS},
        {"比赛小项", edtScheduleEvent_VRS},  {"赛程", edtScheduleRound_VRS},
        {"赛程级别、场次或全能名称", edtScheduleMatch_VRS}, {"比赛日期", edtScheduleDate_VRS},
        {"开始时间", edtScheduleTime_VRS},   {"比赛场馆", edtScheduleVenue_VRS}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(captionedLabel(QString::fromUtf8(label), plResultVRS_ArrangeInfo), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    outer->addWidget(plResultVRS_ArrangeInfo);
    auto* buttons = new QHBoxLayout();
    // Adding is a plain button, while saving and deleting go through commandButton and so run as
    // record commands on the tab.
    btnAddSchedule_VRS = newButton("btnAddSchedule_VRS", "添加新的日程项", &TFrmResult_VRS::btnAddSchedule_VRSClick);
    btnSaveSchedule_VRS = commandButton("btnSaveSchedule_VRS", "保存日程信息", &TFrmResult_VRS::btnSaveSchedule_VRSClick);
    btnDeleteSchdule_VRS =
        commandButton("btnDeleteSchdule_VRS", "删除该日程项", &TFrmResult_VRS::btnDeleteSchdule_VRSClick);
    for (QPushButton* b : {btnAddSchedule_VRS, btnSaveSchedule_VRS, btnDeleteSchdule_VRS})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    dtScheduleList = named(new QLabel(QStringLiteral("拖入日程Excel文件，自动导入"), holder), "dtScheduleList");
    dtScheduleList->setAlignment(Qt::AlignCenter);
    dtScheduleList->setFrameShape(QFrame::StyledPanel);
    // A widget receives drag and drop events after it has agreed to accept drops. The label has no
    // drop handling of its own, so the event filter installed on it does the work.
    dtScheduleList->setAcceptDrops(true);
    dtScheduleList->installEventFilter(this);
    outer->addWidget(dtScheduleList);
    return holder;
}

QWidget* TFrmResult_VRS::createResultColumn()
{
    auto* column = new QWidget(tabResultVRS);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    lbGameName_VRS = named(new QLabel(QStringLiteral("当前赛事名称"), column), "lbGameName_VRS");
    QFont nameFont = lbGameName_VRS->font();
    nameFont.setPointSize(16);
    lbGameName_VRS->setFont(nameFont);
    lbGameName_VRS->setStyleSheet(QStringLiteral("color: #228B22;"));
    // QLabel has no clicked signal; eventFilter turns the mouse release on this label into
    // lbGameName_VRSClick and sets the hand cursor.
    lbGameName_VRS->installEventFilter(this);
    // A minimum of 1 lets a long game and sport name be cut instead of widening the column.
    lbGameName_VRS->setMinimumWidth(1);
    layout->addWidget(lbGameName_VRS);
    layout->addWidget(createLedPanel());
    ResultGrid_VRS = named(new TfrmStringGrid(column), "ResultGrid_VRS");
    // The grid reports a finished edit through this callback, with the column before the row.
    // Swapping the two would address another cell.
    ResultGrid_VRS->SetOnEditingDone(
        [this](QObject* sender, int c, int r) { ResultGrid_VRSmyStringGridEditingDone(sender, c, r); });
    layout->addWidget(ResultGrid_VRS, 1);
    return column;
}

// plLED is created as a child of the form and moves into the result column when createResultColumn
// adds it to its layout. The scroll area takes the settings and the preview; the buttons are added
// to the outer layout next to it.
QWidget* TFrmResult_VRS::createLedPanel()
{
    plLED = named(new QFrame(this), "plLED");
    auto* outer = new QHBoxLayout(plLED);
    outer->setContentsMargins(0, 0, 0, 0);
    // Settings and preview are wider than the grid column of a laptop's
    // window: they scroll inside the panel, so the page keeps to the window,
    // and the button column beside them stays in sight.
    auto* scroller = new QScrollArea(plLED);
    scroller->setFrameShape(QFrame::NoFrame);
    // The content follows the scroll area's size when there is room to spare, and the stretch
    // added at its right end takes up that room. When space is short the horizontal bar appears.
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroller);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    plLEDSettings = named(new QWidget(content), "plLEDSettings");
    auto* settings = new QGridLayout(plLEDSettings);
    lbLEDFileName = named(new QLabel(QStringLiteral("大屏接口文件"), plLEDSettings), "lbLEDFileName");
    chkLED1 = named(new QCheckBox(QStringLiteral("大屏1："), plLEDSettings), "chkLED1");
    chkLED2 = named(new QCheckBox(QStringLiteral("大屏2："), plLEDSettings), "chkLED2");
    edtLEDIP1 = named(new QLineEdit(plLEDSettings), "edtLEDIP1");
    edtLEDIP1->setPlaceholderText(QStringLiteral("大屏1IP地址（含滚动时间）"));
    edtLEDIP2 = named(new QLineEdit(plLEDSettings), "edtLEDIP2");
    edtLEDIP2->setPlaceholderText(QStringLiteral("大屏2的IP地址"));
    for (QLineEdit* ip : {edtLEDIP1, edtLEDIP2}) {
        // Fifteen characters are enough for the longest dotted IPv4 address, 255.255.255.255. The
        // filter accepts digits and dots in any arrangement, so a half-typed address passes as
        // well.
        acceptOnly(ip, QStringLiteral("1234567890."), 15);
        // Wide enough for the whole prompt.
        ip->setMinimumWidth(ip->fontMetrics().horizontalAdvance(edtLEDIP1->placeholderText()) + 16);
    }
    IsOKLED1 = named(new QLabel(plLEDSettings), "IsOKLED1");
    IsOKLED2 = named(new QLabel(plLEDSettings), "IsOKLED2");
    for (QLabel* lamp : {IsOKLED1, IsOKLED2}) {
        lamp->setFixedSize(16, 16);
        fillLamp(lamp, 0xFFF8F8FF);
    }
    btnLEDStart = newButton("btnLEDStart", "连通大屏", &TFrmResult_VRS::btnLEDStartClick);
    btnLEDStop = newButton("btnLEDStop", "终止连接", &TFrmResult_VRS::btnLEDStopClick);
    chkLEDMode = named(new QCheckBox(QStringLiteral("大屏分辨率为2K以上"), plLEDSettings), "chkLEDMode");
    connect(chkLEDMode, &QCheckBox::toggled, this, [this] { chkLEDModeChange(); });
    // Each box under its check box and lamp, so that the panel, the 16:9
    // preview and the button grid fit beside each other on the page.
    settings->setContentsMargins(2, 2, 2, 2);
    settings->setVerticalSpacing(2);
    settings->addWidget(lbLEDFileName, 0, 0, 1, 2);
    settings->addWidget(chkLED1, 1, 0);
    settings->addWidget(IsOKLED1, 1, 1, Qt::AlignRight);
    settings->addWidget(edtLEDIP1, 2, 0, 1, 2);
    settings->addWidget(chkLED2, 3, 0);
    settings->addWidget(IsOKLED2, 3, 1, Qt::AlignRight);
    settings->addWidget(edtLEDIP2, 4, 0, 1, 2);
    settings->addWidget(btnLEDStart, 5, 0);
    settings->addWidget(btnLEDStop, 5, 1);
    settings->addWidget(chkLEDMode, 6, 0, 1, 2);
    // Row 7 is empty and takes all the spare height, which keeps rows 0 to 6 close together at the
    // top.
    settings->setRowStretch(7, 1);
    layout->addWidget(plLEDSettings);

    plmyLED = named(new QWidget(content), "plmyLED");
    auto* preview = new QVBoxLayout(plmyLED);
    preview->setContentsMargins(0, 0, 0, 0);
    frmLED = named(new TfrmLED_Image(plmyLED), "frmLED");
    preview->addWidget(frmLED);
    layout->addWidget(plmyLED);

    GridLayout1 = named(new QWidget(plLED), "GridLayout1");
    auto* grid = new QGridLayout(GridLayout1);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    using Handler = void (TFrmResult_VRS::*)();
    // Each entry ties a member to its object name, caption and handler, so a new LED button needs
    // one line here and no separate connect. The order of the entries is the order in the grid.
    const struct {
        QPushButton** member;
        const char* name;
        const char* text;
        Handler handler;
    } buttons[] = {
        {&btnLED_MatchInfo, "btnLED_MatchInfo", "开场信息", &TFrmResult_VRS::btnLED_MatchInfoClick},
        {&btnLED_Schedule, "btnLED_Schedule", "本场日程", &TFrmResult_VRS::btnLED_ScheduleClick},
        {&btnLED_EventInfo, "btnLED_EventInfo", "项目介绍", &TFrmResult_VRS::btnLED_EventInfoClick},
        {&btnLED_StartList, "btnLED_StartList", "上场信息", &TFrmResult_VRS::btnLED_StartListClick},
        {&btnLED_Result, "btnLED_Result", "即时成绩", &TFrmResult_VRS::btnLED_ResultClick},
        {&btnLED_ResultList, "btnLED_ResultList", "确认成绩", &TFrmResult_VRS::btnLED_ResultListClick},
        {&btnLED_ResultRank, "btnLED_ResultRank", "成绩排序", &TFrmResult_VRS::btnLED_ResultRankClick},
        {&btnLED_RankList, "btnLED_RankList", "颁奖信息", &TFrmResult_VRS::btnLED_RankListClick},
        {&btnLED_EndInfo, "btnLED_EndInfo", "结束信息", &TFrmResult_VRS::btnLED_EndInfoClick},
        {&btnLED_OtherInfo, "btnLED_OtherInfo", "其他信息", &TFrmResult_VRS::btnLED_OtherInfoClick},
        {&btnLedPagePrior, "btnLedPagePrior", "前一页", &TFrmResult_VRS::btnLedPagePriorClick},
        {&btnLedPageNext, "btnLedPageNext", "后一页", &TFrmResult_VRS::btnLedPageNextClick}};
    int n = 0;
    for (const auto& b : buttons) {
        QPushButton** member = b.member;
        *member = newButton(b.name, b.text, b.handler);
        (*member)->setFixedWidth((*member)->fontMetrics().horizontalAdvance((*member)->text()) + 14);
        // The counter fills two columns row by row: n = 0 and 1 are row 0, and n = 6, the seventh
        // button, gives row 3, column 0.
        grid->addWidget(*member, n / 2, n % 2);
        ++n;
    }
    lbTemp = named(new QLabel(GridLayout1), "lbTemp");
    lbPageNo = named(new QLabel(QStringLiteral("第N页"), GridLayout1), "lbPageNo");
    // After twelve buttons n is 12, so both labels go into row 6, below the last pair in row 5.
    // This depends on an even count: with 13 buttons n / 2 would still be 6, the row that already
    // holds the last button.
    grid->addWidget(lbTemp, n / 2, 0);
    grid->addWidget(lbPageNo, n / 2, 1);
    layout->addStretch(1);
    // The content gets its layout and widgets before it is handed over, as QScrollArea expects.
    // From here on the scroll area owns it.
    scroller->setWidget(content);
    outer->addWidget(scroller, 1);
    outer->addWidget(GridLayout1);

    Timer_NextPage = named(new QTimer(this), "Timer_NextPage");
    // The interval is in milliseconds, so a page stays for 8 seconds while the timer runs. It is
    // set up here without being started; StopLedPaging is the way to stop it.
    Timer_NextPage->setInterval(8000);
    connect(Timer_NextPage, &QTimer::timeout, this, [this] { Timer_NextPageTimer(); });
    new ResizeRelay(plLED, [this] { plLEDResize(); });
    // A double click on any of these three labels ends in the same handler, lbLEDFileNameDblClick.
    for (QLabel* label : {lbLEDFileName, lbTemp, lbPageNo})
        label->installEventFilter(this);
    return plLED;
}

// Each group of functions gets its own panel so that it can be shown or hidden alone. The save
// buttons and btnHeightNew are made with commandButton; buttons that mark, step or sum up, such as
// btnCheckAll and btnNextLapNo, are plain ones.
QWidget* TFrmResult_VRS::createFunctionColumn()
{
    plResultFuntion = named(new QFrame(tabResultVRS), "plResultFuntion");
    plResultFuntion->setFixedWidth(130);
    plResultFuntion->installEventFilter(this);
    auto* layout = new QVBoxLayout(plResultFuntion);
    layout->setContentsMargins(2, 2, 2, 2);

    btnSaveCheckList = commandButton("btnSaveCheckList", "保存检录结果", &TFrmResult_VRS::btnSaveCheckListClick);
    plBtnCheckList = buttonPanel("plBtnCheckList", {btnSaveCheckList});
    btnCheckAll = newButton("btnCheckAll", "全部标记已检录", &TFrmResult_VRS::btnCheckAllClick);
    plCheckAll = buttonPanel("plCheckAll", {btnCheckAll});
    btnSaveLapResult = commandButton("btnSaveLapResult", "保存分段成绩", &TFrmResult_VRS::btnSaveLapResultClick);
    plBtnLapResult = buttonPanel("plBtnLapResult", {btnSaveLapResult});
    btnSaveResultHeat = commandButton("btnSaveResultHeat", "保存小组成绩", &TFrmResult_VRS::btnSaveResultHeatClick);
    plBtnHeatResult = buttonPanel("plBtnHeatResult", {btnSaveResultHeat});
    btnNextLapNo = newButton("btnNextLapNo", "读取下一分段", &TFrmResult_VRS::btnNextLapNoClick);
    plBtnLapResultNew = buttonPanel("plBtnLapResultNew", {btnNextLapNo});
    btnSavePlanList = commandButton("btnSavePlanList", "保存编排录取计划", &TFrmResult_VRS::btnSavePlanListClick);
    plSavePlanList = buttonPanel("plSavePlanList", {btnSavePlanList});

    btnHeightNew = commandButton("btnHeightNew", "添加新高度轮次", &TFrmResult_VRS::btnHeightNewClick);
    // The edit starts as a child of the form and becomes a child of plResultHeight when
    // buttonPanel adds it between the height buttons.
    edtNewHeight = named(new QLineEdit(this), "edtNewHeight");
    edtNewHeight->setPlaceholderText(QStringLiteral("新高度，单位M"));
    acceptOnly(edtNewHeight, QStringLiteral("1234567890."));
    btnLastHeightNo = newButton("btnLastHeightNo", "上一高度轮次", &TFrmResult_VRS::btnLastHeightNoClick);
    btnNextHeightNo = newButton("btnNextHeightNo", "下一高度轮次", &TFrmResult_VRS::btnNextHeightNoClick);
    plResultHeight = buttonPanel("plResultHeight", {btnHeightNew, edtNewHeight, btnLastHeightNo, btnNextHeightNo});
    btnSaveResultHeight = commandButton("btnSaveResultHeight", "保存高度成绩", &TFrmResult_VRS::btnSaveResultHeightClick);
    plSaveResultHeight = buttonPanel("plSaveResultHeight", {btnSaveResultHeight});

    btnSaveResultDistance =
        commandButton("btnSaveResultDistance", "保存远度成绩", &TFrmResult_VRS::btnSaveResultDistanceClick);
    plSaveResultDistance = buttonPanel("plSaveResultDistance", {btnSaveResultDistance});
    btnSumDistance = newButton("btnSumDistance", "当前轮次统计", &TFrmResult_VRS::btnSumDistanceClick);
    btnDistanceNext = newButton("btnDistanceNext", "进入下一轮次", &TFrmResult_VRS::btnDistanceNextClick);
    plResultDistance = buttonPanel("plResultDistance", {btnSumDistance, btnDistanceNext});

    edtResultWind = named(new QLineEdit(this), "edtResultWind");
    edtResultWind->setPlaceholderText(QStringLiteral("输入本组风速"));
    // Besides digits and the dot, wind readings may carry a sign, so "+1.8" and "-0.3" can be
    // typed.
    acceptOnly(edtResultWind, QStringLiteral("1234567890.+-"));
    EditEvents windEvents;
    windEvents.validating = [this] { edtResultWindValidating(); };
    // The check while leaving the field runs directly, but the commit goes through runCommand and
    // is held to the same one-at-a-time rule as the save buttons. The cause of the commit makes no
    // difference here.
    windEvents.validated = [this](CommitCause) { runCommand([this] { edtResultWindValidate(); }); };
    new EditRelay(edtResultWind, windEvents);
    btnSaveResultWind = commandButton("btnSaveResultWind", "保存本组风速", &TFrmResult_VRS::btnSaveResultWindClick);
    plResultWind = buttonPanel("plResultWind", {edtResultWind, btnSaveResultWind});

    btnSaveStartList = commandButton("btnSaveStartList", "保存编排调整", &TFrmResult_VRS::btnSaveStartListClick);
    plbtnStartList = buttonPanel("plbtnStartList", {btnSaveStartList});

    // ButtonPanels decides the order from top to bottom. A panel that is built above but left out
    // of that list would get no place in this layout and would stay a loose child of the form.
    for (QWidget* panel : ButtonPanels())
        layout->addWidget(panel);
    layout->addStretch(1);
    imgQRCode = named(new QLabel(plResultFuntion), "imgQRCode");
    imgQRCode->setFixedSize(102, 102);
    // The picture is scaled to the fixed 102 by 102 label, whatever size it is delivered in.
    imgQRCode->setScaledContents(true);
    imgQRCode->installEventFilter(this);
    layout->addWidget(imgQRCode, 0, Qt::AlignHCenter);
    return plResultFuntion;
}

// The pointers are copied at the time of the call, so this may be called after
// createFunctionColumn has built all twelve panels and not earlier.
std::vector<QWidget*> TFrmResult_VRS::ButtonPanels() const
{
    return {plBtnCheckList, plCheckAll,         plBtnLapResult,       plBtnHeatResult,
            plBtnLapResultNew, plSavePlanList,  plResultHeight,       plSaveResultHeight,
            plSaveResultDistance, plResultDistance, plResultWind,     plbtnStartList};
}

// Works in two passes: the first table creates the actions and fills the members, the second ties
// actions to handlers. The start list, round confirmation and all-round detail items are connected
// separately at the end.
void TFrmResult_VRS::createMenu()
{
    pmVRS = named(new QMenu(this), "pmVRS");
    const std::pair<QAction**, std::pair<const char*, const char*>> items[] = {
        {&mArrangeAuto, {"mArrangeAuto", "自动分组编排"}},
        {&mLaneExchange, {"mLaneExchange", "交换道次"}},
        {&mPublishStartList, {"mPublishStartList", "发布该项编排信息"}},
        {&mUnPublishStartList, {"mUnPublishStartList", "取消已发布的编排信息"}},
        {&mSaveCheckList, {"mSaveCheckList", "保存检录结果"}},
        {&mConfirmResultRound, {"mConfirmResultRound", "小项轮次成绩统计"}},
        {&mPublishResultHeat, {"mPublishResultHeat", "发布该项小组成绩"}},
        {&mUnPublishResultHeat, {"mUnPublishResultHeat", "取消已发布的小组成绩"}},
        {&mPublishResult, {"mPublishResult", "发布该项本轮成绩"}},
        {&mUnPublishResult, {"mUnPublishResult", "取消已发布的轮次成绩"}},
        {&mResultListAllround, {"mResultListAllround", "查看全能成绩明细"}},
        {&mPrintStartList, {"mPrintStartList", "打印本项秩序单"}},
        {&mPrintCheckList, {"mPrintCheckList", "打印本组检录结果"}},
        {&mPrintResultListHeat, {"mPrintResultListHeat", "打印本组成绩单"}},
        {&mPrintResultList, {"mPrintResultList", "打印本轮成绩公告"}},
        {&mPrintResultAllround, {"mPrintResultAllround", "打印全能成绩公告"}},
        {&mPrintStartListHeat, {"mPrintStartListHeat", "打印本组秩序单"}},
        {&mPrintRankList, {"mPrintRankList", "打印本项名次公告"}},
        {&mPublishReportStartlist, {"mPublishReportStartlist", "发布秩序单报表"}},
        {&mUnPublishReportStartlist, {"mUnPublishReportStartlist", "取消已发布的秩序单报表"}},
        {&mPublishReportResultlist, {"mPublishReportResultlist", "发布成绩公告报表"}},
        {&mUnPublishReportResultlist, {"mUnPublishReportResultlist", "取消已发布的成绩公告"}},
        {&mPublishReportResultlistA, {"mPublishReportResultlistA", "发布全能成绩公告报表"}},
        {&mUnPublishReportResultlistA, {"mUnPublishReportResultlistA", "取消已发布的全能成绩公告"}},
        {&mPublishReportRanklist, {"mPublishReportRanklist", "发布名次公告报表"}},
        {&mUnPublishReportRanklist, {"mUnPublishReportRanklist", "取消已发布的名次公告"}},
        {&mViewPublishedReport, {"mViewPublishedReport", "查看已发布报表"}},
        {&mPublishEventRank, {"mPublishEventRank", "发布本项名次信息"}},
        {&mUnPublishEventRank, {"mUnPublishEventRank", "取消已发布的名次信息"}},
    };
    addMenuItems(pmVRS, items);
    // This table copies the action pointers, so it has to stand after addMenuItems. Built earlier,
    // it would hold whatever the members contained before the actions were created.
    const std::pair<QAction*, void (TFrmResult_VRS::*)()> handlers[] = {
        {mArrangeAuto, &TFrmResult_VRS::mArrangeAutoClick},
        {mPublishResult, &TFrmResult_VRS::mPublishResultClick},
        {mUnPublishResult, &TFrmResult_VRS::mUnPublishResultClick},
        {mPublishResultHeat, &TFrmResult_VRS::mPublishResultHeatClick},
        {mUnPublishResultHeat, &TFrmResult_VRS::mUnPublishResultHeatClick},
        {mPublishEventRank, &TFrmResult_VRS::mPublishEventRankClick},
        {mUnPublishEventRank, &TFrmResult_VRS::mUnPublishEventRankClick},
        {mPublishReportStartlist, &TFrmResult_VRS::mPublishReportStartlistClick},
        {mPublishReportResultlist, &TFrmResult_VRS::mPublishReportResultlistClick},
        {mPublishReportRanklist, &TFrmResult_VRS::mPublishReportRanklistClick},
        {mUnPublishReportStartlist, &TFrmResult_VRS::mUnPublishReportStartlistClick},
        {mUnPublishReportResultlist, &TFrmResult_VRS::mUnPublishReportResultlistClick},
        {mUnPublishReportRanklist, &TFrmResult_VRS::mUnPublishReportRanklistClick},
        {mViewPublishedReport, &TFrmResult_VRS::mViewPublishedReportClick},
        {mPrintStartList, &TFrmResult_VRS::mPrintStartListClick},
        {mPrintStartListHeat, &TFrmResult_VRS::mPrintStartListHeatClick},
        {mPrintCheckList, &TFrmResult_VRS::mPrintCheckListClick},
        {mPrintResultListHeat, &TFrmResult_VRS::mPrintResultListHeatClick},
        {mPrintResultList, &TFrmResult_VRS::mPrintResultListClick},
        {mPrintResultAllround, &TFrmResult_VRS::mPrintResultAllroundClick},
        {mPrintRankList, &TFrmResult_VRS::mPrintRankListClick},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    createScheduleMenu();
    connect(mPublishStartList, &QAction::triggered, this, [this] { mPublishStartListClick(); });
    connect(mUnPublishStartList, &QAction::triggered, this, [this] { mUnPublishStartListClick(); });
    connect(mConfirmResultRound, &QAction::triggered, this, [this] { mConfirmResultRoundClick(); });
    connect(mResultListAllround, &QAction::triggered, this, [this] { mResultListAllroundClick(); });
}

// MenuItem4 is a row of equals signs that parts the schedule items from the entry list item, so it
// is given no handler.
void TFrmResult_VRS::createScheduleMenu()
{
    pmFunc_Schedule = named(new QMenu(this), "pmFunc_Schedule");
    const std::pair<QAction**, std::pair<const char*, const char*>> items[] = {
        {&mScheduleDelete, {"mScheduleDelete", "删除该项日程记录"}},
        {&mSchduleModify, {"mSchduleModify", "修改该项日程信息"}},
        {&MenuItem4, {"MenuItem4", "================="}},
        {&mResultEntryList, {"mResultEntryList", "成绩处理运动员报项调整"}},
    };
    addMenuItems(pmFunc_Schedule, items);
    connect(mScheduleDelete, &QAction::triggered, this, [this] { mScheduleDeleteClick(); });
    connect(mSchduleModify, &QAction::triggered, this, [this] { mSchduleModifyClick(); });
    connect(mResultEntryList, &QAction::triggered, this, [this] { mResultEntryListClick(); });
}

// Returns the 29 actions of pmVRS in menu order; those of pmFunc_Schedule are not among them. An
// item added in createMenu has to be added here as well, or code that walks this list will pass it
// by.
std::vector<QAction*> TFrmResult_VRS::MenuItems() const
{
    return {mArrangeAuto,           mLaneExchange,           mPublishStartList,         mUnPublishStartList,
            mSaveCheckList,         mConfirmResultRound,     mPublishResultHeat,        mUnPublishResultHeat,
            mPublishResult,         mUnPublishResult,        mResultListAllround,       mPrintStartList,
            mPrintCheckList,        mPrintResultListHeat,    mPrintResultList,          mPrintResultAllround,
            mPrintStartListHeat,    mPrintRankList,          mPublishReportStartlist,   mUnPublishReportStartlist,
            mPublishReportResultlist, mUnPublishReportResultlist, mPublishReportResultlistA,
            mUnPublishReportResultlistA, mPublishReportRanklist, mUnPublishReportRanklist, mViewPublishedReport,
            mPublishEventRank,      mUnPublishEventRank};
}

// ---- creation, opening and destruction -------------------------------------------

void TFrmResult_VRS::FormCreate()
{
    // Index 47 needs at least 48 images, hence the size test before at(47). With a shorter list,
    // or without DM, the close button keeps the icon it has.
    if (DM && DM->ImageList1.size() > 47)
        RectBtClose->setIcon(DM->ImageList1.at(47));
    plQueryGame->hide();
    TabControl1->setCurrentWidget(tabResultVRS);
    // State 0 means that the page has not been opened. OpenOnsiteResults raises it to 2, and until
    // then cmbEntryGameClosePopup records a choice without loading the game.
    OpenState = 0;
    LedTextColor = QColor::fromRgba(0xFFFFFFFF);
    LedTextSize = 72;
    // The value is in ARGB order: alpha FF, red 00, green 00, blue 80, an opaque dark blue. The
    // same colour is used again when a change of sport clears the screen.
    LedBackColor = QColor::fromRgba(0xFF000080);
    WelcomeImageName = QStringLiteral("quorvane");
    TitleLeft = 360;
    // The preview is marked as shown although plLED is hidden a few lines below. It then appears
    // together with the panel, with no call of its own.
    frmLED->show();
    frmLED->SetWelcomeImageName(WelcomeImageName);
    frmLED->SetPreviewBackColor(LedBackColor);
    frmLED->SetTitleLeft(TitleLeft);
    lbLEDFileName->hide();
    plLED->setFixedHeight(292);
    // 516 by 292 is about 1.77 to 1, close to the 16:9 shape of the preview. Change the two sizes
    // together.
    plmyLED->setFixedWidth(516);
    plLED->hide();
    ResetScheduleView();
}

// After this both client pointers are null, which openAddress tests for. The destructor calls it,
// and a second call would find empty lists and null pointers and do nothing more.
void TFrmResult_VRS::FormDestroy()
{
    GameIdList.clear();
    GameOrgList.clear();
    GameAddressList.clear();
    SportIdList.clear();
    OnsiteClient2.reset();
    OnsiteClient.reset();
}

// Setting the mode also rewrites the title, so a caller that wants another title has to set it
// afterwards, as OpenOnsiteResults does.
void TFrmResult_VRS::SetPageMode(int mode)
{
    PageMode = mode;
    UpdateOnsiteTitle();
}

void TFrmResult_VRS::UpdateOnsiteTitle()
{
    lbFormTitle->setText(QStringLiteral("竞赛现场成绩处理"));
    QFont font = lbFormTitle->font();
    font.setPointSize(16);
    lbFormTitle->setFont(font);
    lbFormTitle->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
}

// Stops the timer and takes away the paging controls, but leaves LedPageIndex, LedPageKind and
// LedPageCount alone. Both callers here, OpenOnsiteResults and LoadOnsiteGame, set those to 0
// themselves.
void TFrmResult_VRS::StopLedPaging()
{
    Timer_NextPage->stop();
    btnLedPagePrior->hide();
    btnLedPageNext->hide();
    lbPageNo->clear();
}

// Needs a valid DM; the caller tests for it. It hands the current login to OnsiteClient and is
// repeated at each real opening, so a change of user is picked up then.
void TFrmResult_VRS::connectClient()
{
    const LoginRecord& login = DM->Login;
    OnsiteClient->SetArrangeMode(1);
    OnsiteClient->SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
    // A callback is set when DM has a listener at this moment. A listener attached later is not
    // connected until the next run of this method. The lambdas capture nothing and reach DM when
    // they are called.
    if (DM->OnWorkProgress)
        OnsiteClient->SetProgressCallback([](int item) { DM->NotifyWorkProgress(item); });
    if (DM->OnWorkStart)
        OnsiteClient->SetStartCallback([] { DM->NotifyWorkStart(); });
    if (DM->OnWorkEnd)
        OnsiteClient->SetEndCallback([] { DM->NotifyWorkEnd(); });
}

void TFrmResult_VRS::OpenOnsiteResults()
{
    TabControl1->setCurrentWidget(tabResultVRS);
    // Coming back to a page that is already open in this mode changes nothing, so the chosen game,
    // the grid and any unsaved edits stay. Everything below this line wipes them.
    if (OpenState == 2 && PageMode == 3)
        return;
    ++OpenCount;
    ChosenGameId = 0;
    plQueryGame->hide();
    OpenState = 2;
    SetPageMode(3);
    StopLedPaging();
    LedPageIndex = LedPageKind = LedPageCount = 0;
    if (DM)
        connectClient();
    plBtnCheckList->hide();
    plBtnLapResult->hide();
    plBtnHeatResult->hide();
    ResetScheduleView();
    ResultGrid_VRS->ClearGrid();
    LastShown.valid = false;

    plLED->hide();
    chkLED1->setChecked(false);
    chkLED2->setChecked(false);
    edtLEDIP1->clear();
    edtLEDIP2->clear();
    fillLamp(IsOKLED1, 0xFFF8F8FF);
    fillLamp(IsOKLED2, 0xFFF8F8FF);
    btnLEDStart->setEnabled(true);
    btnLEDStop->setEnabled(false);

    if (DM)
        DM->RefreshFunctionPass();
    // Has to follow SetPageMode, which writes its own shorter title into the same label.
    lbFormTitle->setText(QStringLiteral("赛事编排及现场成绩处理"));
    treeSchedlues->clear();
    lbGameName_VRS->setText(CurGameName);
    plResultVRS_Left->setFixedWidth(330);
    plQueryGame->show();
    if (!DM)
        return;
    // The combo and the three lists are filled in one call and belong together: row 3 of the combo
    // is entry 3 of GameIdList, GameOrgList and GameAddressList. Sorting or filtering one of them
    // alone would pair a game with the wrong organisation.
    DM->FillResultGameList(cmbEntryGame, QStringLiteral("resultgamelist"), QStringLiteral("6"), GameIdList,
                           GameOrgList, GameAddressList);
    // A single game is opened at once, with the same method that a choice by hand runs. With none
    // or several, the combo is left without a selection.
    if (cmbEntryGame->count() == 1) {
        cmbEntryGame->setCurrentIndex(0);
        cmbEntryGameClosePopup();
    } else {
        cmbEntryGame->setCurrentIndex(-1);
    }
}

// ---- game and sport choice ---------------------------------------------------------------

void TFrmResult_VRS::cmbEntryGameClosePopup()
{
    const int index = cmbEntryGame->currentIndex();
    // The index is -1 when nothing is selected. The test against GameIdList also covers a combo
    // that has more rows than there are ids.
    if (index < 0 || index >= GameIdList.size())
        return;
    ChosenGameId = GameIdList.at(index).toInt();
    ChosenGameName = cmbEntryGame->itemText(index);
    // LoadOnsiteGame and the binding of a sport read the organisation from DM, so it is stored
    // before either can run.
    DM->GameOrgId = GameOrgList.at(index);
    if (OpenState != 2)
        return;
    // LoadOnsiteGame takes no arguments and works from CurGameId and CurGameName, so SetOnsiteGame
    // has to come first.
    SetOnsiteGame(ChosenGameId, ChosenGameName);
    LoadOnsiteGame();
    if (NewMainForm)
        NewMainForm->ShowGameQrCode(GameAddressList.at(index), QStringLiteral("微信扫码查询"),
                                    ChosenGameName + QStringLiteral("-手机信息查询-二维码"));
}

void TFrmResult_VRS::cmbEntryGameDblClick()
{
    // Clears the visible selection and nothing else: ChosenGameId, CurGameId and the loaded
    // schedules stay as they are.
    cmbEntryGame->setCurrentIndex(-1);
}

// A new game has no sport yet, so the schedule fields and the add and save buttons are locked.
// Choosing a sport unlocks the add button. CurScheduleId -1 marks that no schedule item is
// selected.
void TFrmResult_VRS::SetOnsiteGame(int gameId, const QString& gameName)
{
    CurGameId = gameId;
    CurGameName = gameName;
    CurScheduleId = -1;
    plResultVRS_ArrangeInfo->setEnabled(false);
    btnAddSchedule_VRS->setEnabled(false);
    btnSaveSchedule_VRS->setEnabled(false);
}

// First clears what the last game left on the page, then reads the game, the user's sport limits
// and the list of sports, one query after the other on the same client. SetOnsiteGame and
// DM->GameOrgId must be up to date before the call.
void TFrmResult_VRS::LoadOnsiteGame()
{
    TabControl1->setCurrentWidget(tabResultVRS);
    plBtnCheckList->hide();
    plBtnLapResult->hide();
    plBtnHeatResult->hide();
    ResetScheduleView();
    ResultGrid_VRS->ClearGrid();
    LastShown.valid = false;
    StopLedPaging();
    LedPageIndex = LedPageKind = LedPageCount = 0;
    plLED->hide();
    DM->RefreshFunctionPass();

    const QString org = TInterfaceFunc::QuotedSql(DM->GameOrgId);
    const LoginRecord& login = DM->Login;
    if (OnsiteClient->OpenOrgQuery(QStringLiteral("OrgID;GameID;NeedSchoolScore;NeedCountyScore;GameName"),
                                   QStringLiteral("select OrgID, GameID, NeedSchoolScore, NeedCountyScore, GameName "
                                                  "from Info_Games where OrgID = %1 and GameID = %2")
                                       .arg(org, QString::number(ChosenGameId)))
            == 0
        && OnsiteClient->ResultCount() > 0 && CurGameName.isEmpty())
        ChosenGameName = OnsiteClient->ResultField(QStringLiteral("GameName"))->AsString().trimmed();
    lbFormTitle->setText(CurGameName + QStringLiteral("-赛事编排及现场成绩处理"));

    bool restricted = false;
    // Applies to users with a userpower of 6 or less. Rows for 全部项目, all sports, are not counted:
    // someone with just that row gets 0 and sees every sport, while someone with two named sports
    // gets 2 and is limited to those.
    if (login.userpower <= 6
        && OnsiteClient->OpenOrgQuery(QStringLiteral("Counts"),
                                      QStringLiteral("select count(*) as Counts from Info_Staff_Sports where OrgID = %1 "
                                                     "and StaffID = %2 and SportName <> '全部项目'")
                                          .arg(org, TInterfaceFunc::QuotedSql(login.staffid)))
               == 0
        && OnsiteClient->ResultCount() > 0)
        restricted = OnsiteClient->ResultField(QStringLiteral("Counts"))->AsInteger() > 0;
    // The statement is put together in pieces: the base ends in its where clause, so that further
    // "and" conditions can follow, and the order by is added last.
    QString sportSql = QStringLiteral("select OrgID, GameID, SportID, SportName from Info_Game_Sports where OrgID = %1 "
                                      "and GameID = %2")
                           .arg(org, QString::number(CurGameId));
    // The limit from the staff table goes first. A user with userflag 27 is narrowed to the sport
    // of the login when no such limit applies, so the two conditions are never combined.
    if (restricted)
        sportSql += QStringLiteral(" and SportEnroll in (select distinct SportName from Info_Staff_Sports where "
                                   "OrgID = %1 and StaffID = %2 and SportName <> '全部项目')")
                        .arg(org, TInterfaceFunc::QuotedSql(login.staffid));
    else if (login.userflag == 27)
        sportSql += QStringLiteral(" and SportEnroll = %1").arg(TInterfaceFunc::QuotedSql(login.sport));
    sportSql += QStringLiteral(" order by SportEnroll, SportID");
    // Clearing and filling the combo would otherwise fire currentIndexChanged and load a sport
    // from a half-filled list. The block lasts until the method returns, so the selection of a
    // sole sport further down is silent too and needs its explicit call.
    const QSignalBlocker block(cmbGameSport_VRS);
    cmbGameSport_VRS->clear();
    // SportIdList runs parallel to the combo rows. Clearing both keeps them equal when the query
    // fails and nothing is filled in.
    SportIdList.clear();
    if (OnsiteClient->OpenOrgQuery(QStringLiteral("OrgID;GameID;SportID;SportName"), sportSql) == 0)
        TDM::FillComboFromArrayWithIds(cmbGameSport_VRS, QStringLiteral("SportName"), OnsiteClient->ResultArray(),
                                       false, QStringLiteral("SportID"), &SportIdList);
    cmbGameSport_VRS->setCurrentIndex(-1);
    CurSportCaption.clear();
    // cmbGameSport_VRSChange goes back to ChosenSportId when it refuses a change. An id left over
    // from the previous game would mean nothing in the new list.
    ChosenSportId.clear();

    treeSchedlues->clear();
    lbGameName_VRS->setText(CurGameName);
    plResultVRS_Left->setFixedWidth(330);
    if (cmbGameSport_VRS->count() == 1) {
        cmbGameSport_VRS->setCurrentIndex(0);
        // Called by hand because the combo's signals are still blocked; the sport is loaded
        // exactly once.
        cmbGameSport_VRSChange();
    }
}

void TFrmResult_VRS::cmbGameSport_VRSChange()
{
    // Another sport clears the grid: unsaved edits stop the choice, which
    // goes back to the sport they belong to.
    if (ResultGrid_VRS->IsModified()) {
        // Putting the old index back would fire the same signal and enter this method again while
        // the grid is still modified.
        const QSignalBlocker block(cmbGameSport_VRS);
        // The row is found by id. If ids 11, 12 and 15 are listed and 15 was chosen, the combo
        // returns to row 2. With no earlier choice, or an id that is not in the list, the index
        // becomes -1.
        cmbGameSport_VRS->setCurrentIndex(ChosenSportId.isEmpty() ? -1 : SportIdList.indexOf(ChosenSportId));
        refuseWhileModified();
        return;
    }
    const int index = cmbGameSport_VRS->currentIndex();
    // Reached with -1 when the choice is cleared. The remembered sport is dropped and the rest of
    // the page is left as it stands.
    if (index < 0 || index >= SportIdList.size()) {
        CurSportCaption.clear();
        ChosenSportId.clear();
        return;
    }
    plLED->hide();
    CurSportCaption = cmbGameSport_VRS->itemText(index);
    ChosenSportId = SportIdList.at(index);
    // The language, the enrolment name, the bound state and the page address below are all read
    // from the client, so the binding has to come before them.
    OnsiteClient->BindOrgGameSportById(DM->GameOrgId, QString::number(CurGameId), ChosenSportId);
    frmLED->SetScreenLanguage(OnsiteClient->GameLanguageType());
    CurSportName = OnsiteClient->SportEnrollName();
    if (OnsiteClient->IsGameBound()) {
        ReloadScheduleTree();
    } else {
        // Nothing of the previous sport may stay clickable after a failed binding.
        treeSchedlues->clear();
        JudgePower = 0;
        ResetScheduleView();
    }
    // An unbound client passes an empty address, so the code of the previous sport is not offered
    // again.
    DM->ShowQrCode(OnsiteClient->IsGameBound() ? OnsiteClient->ArrangePageUrl() : QString(), imgQRCode);
    ResultGrid_VRS->ClearGrid();
    // LastShown describes what the grid held. It has to be invalidated whenever the grid is
    // cleared, as in OpenOnsiteResults and LoadOnsiteGame.
    LastShown.valid = false;
    frmLED->ClearScreen(LedBackColor);
    plResultVRS_ArrangeInfo->setEnabled(false);
    btnAddSchedule_VRS->setEnabled(true);
    btnSaveSchedule_VRS->setEnabled(false);

    OnsiteClient->GetSportGroupNames(QString());
    // Both queries run on one client and hand over their rows through ResultArray, so each result
    // is used before the next query starts. Grouping the two calls would fill the group list with
    // event names.
    TDM::FillComboEditFromArray(edtScheduleGroup_VRS, QStringLiteral("groupname"), OnsiteClient->ResultArray(), false);
    OnsiteClient->GetSportEventNames(QString(), QString());
    TDM::FillComboEditFromArray(edtScheduleEvent_VRS, QStringLiteral("eventname"), OnsiteClient->ResultArray(), false);
    lbGameName_VRS->setText(CurGameName + QStringLiteral("【") + CurSportCaption + QStringLiteral("】"));
    dtScheduleList->setEnabled(true);
}

// ---- label, QR picture and the sport picture ---------------------------------------

void TFrmResult_VRS::openAddress()
{
    // The page of the bound sport goes first and the configured public address is the fallback.
    // Trimming makes a setting of blanks count as empty, and with no address at all the click does
    // nothing.
    QString address = OnsiteClient ? OnsiteClient->ArrangePageUrl() : QString();
    if (address.isEmpty())
        address = DeploySettings::Value(QStringLiteral("Results"), QStringLiteral("PublicResultsUrl")).trimmed();
    if (!address.isEmpty())
        ShellOpen::OpenUrl(address);
}

void TFrmResult_VRS::lbGameName_VRSClick()
{
    openAddress();
}

void TFrmResult_VRS::imgQRCodeClick()
{
    openAddress();
}

void TFrmResult_VRS::ImageSportDblClick()
{
    // Before a game is chosen the id passed on is -1, or 0 once OpenOnsiteResults has run.
    TFrmResult_IRS::SportPictureAction(ChosenGameId);
}

// One filter serves all the watched widgets and sorts by widget and event type. Drag and drop on
// dtScheduleList is consumed by returning true; the other events go on to the widget after the
// handler has run. A widget needs installEventFilter before a branch here has any effect.
bool TFrmResult_VRS::eventFilter(QObject* watched, QEvent* event)
{
    // The window system delivers one drag at a time to the whole program.
    static TDragFiles scheduleDrag;
    const QEvent::Type type = event->type();
    if (watched == lbGameName_VRS || watched == imgQRCode) {
        if (type == QEvent::MouseButtonRelease) {
            if (watched == lbGameName_VRS)
                lbGameName_VRSClick();
            else
                imgQRCodeClick();
        } else if (type == QEvent::Enter) {
            static_cast<QWidget*>(watched)->setCursor(Qt::PointingHandCursor);
        } else if (type == QEvent::Leave) {
            static_cast<QWidget*>(watched)->unsetCursor();
        }
    } else if (type == QEvent::MouseButtonDblClick) {
        if (watched == ImageSport)
            ImageSportDblClick();
        else if (watched == cmbEntryGame)
            cmbEntryGameDblClick();
        else if (watched == Panel13)
            cmbGameSport_VRSChange();
        else if (watched == plResultFuntion)
            plResultFuntionDblClick();
        else if (watched == Panel9)
            Panel1DblClick();
        else if (watched == lbLEDFileName || watched == lbTemp || watched == lbPageNo)
            lbLEDFileNameDblClick();
    } else if (watched == dtScheduleList && (type == QEvent::DragEnter || type == QEvent::DragMove)) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast fits both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // The data is noted on each enter and move, before the handler decides, because the drop
        // may have to fall back on it. If the handler refuses the drag, the note is dropped again
        // with Left().
        scheduleDrag.Over(drag->mimeData());
        dtScheduleListDragOver(drag);
        if (!drag->isAccepted())
            scheduleDrag.Left();
        return true;
    } else if (watched == dtScheduleList && type == QEvent::DragLeave) {
        scheduleDrag.Left();
    } else if (watched == dtScheduleList && type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = scheduleDrag.Dropped(drop->mimeData());
        // Comparing the pointers tells whether the drop brought its own data. If it did, the
        // original event goes to the handler unchanged.
        if (data == drop->mimeData()) {
            dtScheduleListDragDrop(drop);
        } else {
            // The source gave nothing at the release: the files of its drag.
            QDropEvent kept(drop->position(), drop->possibleActions(), data, drop->buttons(), drop->modifiers());
            dtScheduleListDragDrop(&kept);
            // The handler answered on the substitute event, but Qt looks at the original one, so
            // the answer has to be copied back.
            drop->setAccepted(kept.isAccepted());
        }
        return true;
    } else if (watched == Panel9 && type == QEvent::MouseMove) {
        // The position is relative to Panel9, the widget that received the move.
        Panel1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    // The base filter returns false, so clicks, double clicks, moves and cursor changes handled
    // above still reach the widget itself.
    return QWidget::eventFilter(watched, event);
}
