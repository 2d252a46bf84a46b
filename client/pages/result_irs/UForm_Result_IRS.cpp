/*
 * Builds the results page in code and opens it in one of two modes: 3 for managing and publishing
 * results, 4 for querying them. The constructor creates the service client, then the controls,
 * then their starting state; the opening methods later reset the view, set up the client's session
 * and load the game list. PageMode, PageOpened and CurGameID tie these steps together: they decide
 * which controls show, whether an opening is a full reset or a plain return, and what the heading
 * says. Mouse and drop events of several child controls pass through one event filter, which hands
 * them to the matching handler.
 */
#include "UForm_Result_IRS.h"

#include "CaptionedControls.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "PageFrame.h"
#include "RecordPanel.h"
#include "VRS_Function.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// Starts as null, and the constructor does not set it, so creating a page does not by itself make
// it reachable through this pointer.
TFrmResult_IRS* FrmResult_IRS = nullptr;

// Shown above dtResultDoc, where files are matched by their names. FormCreate sets it, because the
// label is created with an empty caption.
const char* const TFrmResult_IRS::NamingRuleText =
    "成绩文档命名规则：\r赛事项目(大项性别年龄组小项)及文档类别(秩序单成绩公告名次公告)-赛程或场次标识(预赛决赛)-比赛日期-"
    "比赛时间.PDF";
// Stands above dtResultDoc2 while no schedule item is chosen. The resets below put it back
// together with disabling that drop box, and the two should stay in step.
const char* const TFrmResult_IRS::NoScheduleText = "未选定日程项";

namespace {

// A null caption makes a separator. It still gets a name and a field of its own, so that it can be
// hidden along with the items it divides, as openResultDocuments does with mBreakCounty.
QAction* addItem(QMenu* menu, QAction*& member, const char* name, const char* caption)
{
    member = caption ? menu->addAction(QString::fromUtf8(caption)) : menu->addSeparator();
    member->setObjectName(QString::fromLatin1(name));
    return member;
}

}  // namespace

// The order matters: FormCreate works on the controls without testing for null, so createControls
// has to run before it.
TFrmResult_IRS::TFrmResult_IRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_IRS"));
    setWindowTitle(QStringLiteral("成绩信息发布"));
    PublishClient = std::make_unique<TSQLServerFunc>();
    // The keys are handed over once, at construction, and just when the data module already
    // exists. The user session is different: prepareClient sets it on a full opening.
    if (DM) {
        PublishClient->SetSignatureKey(DM->GetSignKey());
        PublishClient->SetEncryptionKey(DM->GetAesKey());
    }
    createControls();
    FormCreate();
}

// The body runs before QWidget's own destructor deletes the child objects, so FormDestroy can
// still stop the timer.
TFrmResult_IRS::~TFrmResult_IRS()
{
    FormDestroy();
}

// Connects the handler in one of two ways. With a command bar the click goes through
// ConnectRecordCommand, without one it is a plain clicked connection, and a null handler leaves
// the button unconnected. Giving a button both connections would run its handler twice.
QPushButton* TFrmResult_IRS::newButton(QWidget* parent, const char* name, const char* text,
                                       void (TFrmResult_IRS::*handler)(), QWidget* commandBar)
{
    auto* button = named(new QPushButton(QString::fromUtf8(text), parent), name);
    if (handler && commandBar) {
        ConnectRecordCommand(button, commandBar, [this, handler] { (this->*handler)(); });
    } else if (handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    }
    return button;
}

// Builds the page from the outside in: frame and toolbar, then the scrolled content with its left
// column and right side, then the timer and the menus. Some callbacks connected early use objects
// made later, such as pmReport. That works because they capture this and read the field when they
// fire, not when they are connected.
void TFrmResult_IRS::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    // The cast is unchecked and relies on buildPageFrame giving the toolbar a QHBoxLayout. Another
    // layout type there would make the insertWidget call below undefined.
    auto* barLayout = static_cast<QHBoxLayout*>(TopToolBar->layout());
    QFont titleFont = lbFormTitle->font();
    titleFont.setPointSize(16);
    lbFormTitle->setFont(titleFont);
    lbFormTitle->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
    ImageSport = named(new QLabel(TopToolBar), "ImageSport");
    ImageSport->setFixedSize(40, 48);
    ImageSport->setScaledContents(true);
    ImageSport->installEventFilter(this);
    barLayout->insertWidget(0, ImageSport);

    cmbEntryGame = addGameChooser(TopToolBar, 320, plQueryGame);
    // The filter delivers double clicks on the chooser to eventFilter; the relay on the next line
    // separately reports its list closing.
    cmbEntryGame->installEventFilter(this);
    // The page reacts to the list closing, not to a change of index. Code that sets the index
    // itself therefore has to call cmbEntryGameClosePopup too, as loadGameList does.
    new ComboRelay(cmbEntryGame, ComboEvents{{}, {}, {}, [this] { cmbEntryGameClosePopup(); }, {}});

    TabControl1 = named(new QStackedWidget(LayoutForm), "TabControl1");
    tabResultDoc = named(new QWidget(TabControl1), "tabResultDoc");
    TabControl1->addWidget(tabResultDoc);
    formLayout->addWidget(TabControl1, 1);
    auto* tabLayout = new QVBoxLayout(tabResultDoc);
    tabLayout->setContentsMargins(0, 0, 0, 0);

    sbResultInfo = named(new QScrollArea(tabResultDoc), "sbResultInfo");
    // The scroll area must not size its content by itself, because sbResultInfoResize does so and
    // keeps a minimum size. With true here the two would compete.
    sbResultInfo->setWidgetResizable(false);
    sbResultInfo->setFrameShape(QFrame::NoFrame);
    new ResizeRelay(sbResultInfo, [this] { sbResultInfoResize(); });
    tabLayout->addWidget(sbResultInfo);
    plResultInfo = named(new QWidget(), "plResultInfo");
    // The same 1000 by 680 that sbResultInfoResize keeps as the smallest content size.
    plResultInfo->resize(1000, 680);
    sbResultInfo->setWidget(plResultInfo);

    auto* infoLayout = new QHBoxLayout(plResultInfo);
    infoLayout->setContentsMargins(2, 2, 2, 2);
    infoLayout->addWidget(createLeftColumn(plResultInfo));

    auto* right = new QWidget(plResultInfo);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    lbGameName = named(new QLabel(QStringLiteral("当前赛事名称"), right), "lbGameName");
    QFont nameFont = lbGameName->font();
    nameFont.setPointSize(14);
    lbGameName->setFont(nameFont);
    lbGameName->setStyleSheet(QStringLiteral("color: #228B22;"));
    titleRow->addWidget(lbGameName, 1);
    chkAutoSchoolScore = named(new QCheckBox(QStringLiteral("自动同步学校组总分"), right), "chkAutoSchoolScore");
    connect(chkAutoSchoolScore, &QCheckBox::toggled, this, [this] { chkAutoSchoolScoreChange(); });
    titleRow->addWidget(chkAutoSchoolScore);
    rightLayout->addLayout(titleRow);
    rightLayout->addWidget(createScheduleArea(right));
    rightLayout->addWidget(createDocumentsArea(right), 1);
    rightLayout->addWidget(createUploadArea(right));
    infoLayout->addWidget(right, 1);

    TimerSchoolScore = named(new QTimer(this), "TimerSchoolScore");
    // 300000 milliseconds, so a running timer fires every five minutes. It is not started here.
    TimerSchoolScore->setInterval(300000);
    connect(TimerSchoolScore, &QTimer::timeout, this, [this] { TimerSchoolScoreTimer(); });
    createMenus();
}

// The width of 330 is the one for managing; resetQueryView widens the column to 400 and
// resetManageControls sets it back.
QWidget* TFrmResult_IRS::createLeftColumn(QWidget* parent)
{
    plResult_Left = named(new QWidget(parent), "plResult_Left");
    plResult_Left->setFixedWidth(330);
    auto* layout = new QVBoxLayout(plResult_Left);
    layout->setContentsMargins(0, 0, 0, 0);
    Layout8 = named(new QWidget(plResult_Left), "Layout8");
    auto* sportLayout = new QVBoxLayout(Layout8);
    sportLayout->setContentsMargins(0, 0, 0, 0);
    sportLayout->addWidget(captionedLabel(QStringLiteral("选择赛事项目"), Layout8));
    cmbGameSport = named(new QComboBox(Layout8), "cmbGameSport");
    cmbGameSport->installEventFilter(this);
    new ComboRelay(cmbGameSport, ComboEvents{{}, {}, {}, [this] { cmbGameSportClosePopup(); }, {}});
    sportLayout->addWidget(cmbGameSport);
    Layout8->installEventFilter(this);
    layout->addWidget(Layout8);

    treeDocCatalog = named(new QTreeWidget(plResult_Left), "treeDocCatalog");
    treeDocCatalog->setHeaderHidden(true);
    new WholeCaptions(treeDocCatalog);
    treeDocCatalog->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(treeDocCatalog);
    connect(treeDocCatalog, &QTreeWidget::itemClicked, this, [this] { treeDocCatalogClick(); });
    // For a scrolling view such as a tree, Qt gives this point relative to the viewport, so it is
    // mapped through the viewport and not through the tree. Mapping through the tree would shift
    // the menu by its frame.
    connect(treeDocCatalog, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmReport->popup(treeDocCatalog->viewport()->mapToGlobal(at));
    });
    layout->addWidget(treeDocCatalog, 1);
    return plResult_Left;
}

// Lays out three parts side by side: the schedule buttons, the fields of one schedule item, and
// the match score strip, which starts hidden.
QWidget* TFrmResult_IRS::createScheduleArea(QWidget* parent)
{
    plResultDoc_Arrange = named(new QFrame(parent), "plResultDoc_Arrange");
    auto* layout = new QHBoxLayout(plResultDoc_Arrange);
    layout->setContentsMargins(0, 0, 0, 0);

    plResultArrange_Func = named(new QWidget(plResultDoc_Arrange), "plResultArrange_Func");
    auto* funcLayout = new QVBoxLayout(plResultArrange_Func);
    funcLayout->setContentsMargins(0, 0, 0, 0);
    Panel1 = named(new QFrame(plResultArrange_Func), "Panel1");
    // Without tracking, Qt reports mouse moves only while a button is held down. eventFilter
    // passes the moves on this panel to Panel1MouseMove.
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    auto* buttons = new QVBoxLayout(Panel1);
    buttons->setContentsMargins(4, 4, 4, 4);
    btnAddSchedule = newButton(Panel1, "btnAddSchedule", "添加新的日程项", &TFrmResult_IRS::btnAddScheduleClick);
    // Saving and deleting are given Panel1 as their command bar, while adding a new item uses a
    // plain click connection.
    btnSaveSchedule =
        newButton(Panel1, "btnSaveSchedule", "保存日程信息", &TFrmResult_IRS::btnSaveScheduleClick, Panel1);
    btnDeleteSchdule =
        newButton(Panel1, "btnDeleteSchdule", "删除该日程项", &TFrmResult_IRS::btnDeleteSchduleClick, Panel1);
    for (QPushButton* b : {btnAddSchedule, btnSaveSchedule, btnDeleteSchdule})
        buttons->addWidget(b);
    funcLayout->addWidget(Panel1);
    layout->addWidget(plResultArrange_Func);

    plResultDoc_ArrangeInfo = named(new QFrame(plResultDoc_Arrange), "plResultDoc_ArrangeInfo");
    auto* grid = new QGridLayout(plResultDoc_ArrangeInfo);
    grid->setContentsMargins(4, 2, 4, 2);
    // Index -1 leaves the box with nothing chosen; otherwise Qt would select the first item as
    // soon as items are added. The age group and event boxes start without items.
    auto combo = [this](const char* name, const QStringList& items) {
        auto* box = named(new TComboEdit(plResultDoc_ArrangeInfo), name);
        box->addItems(items);
        box->setCurrentIndex(-1);
        return box;
    };
    edtScheduleGender = combo("edtScheduleGender", {QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("混合")});
    edtScheduleGroup = combo("edtScheduleGroup", {});
    edtScheduleEvent = combo("edtScheduleEvent", {});
    edtScheduleRound = combo(
        "edtScheduleRound",
        {QStringLiteral("预赛"), QStringLiteral("次赛"), QStringLiteral("复赛"), QStringLiteral("初赛"),
         QStringLiteral("半决赛"), QStringLiteral("决赛"), QStringLiteral("一次性决赛"), QStringLiteral("资格赛"),
         QStringLiteral("第一阶段"), QStringLiteral("第二阶段"), QStringLiteral("团体赛"), QStringLiteral("循环赛"),
         QStringLiteral("淘汰赛"), QStringLiteral("1/64赛"), QStringLiteral("1/32赛"), QStringLiteral("1/16赛"),
         QStringLiteral("1/8赛"), QStringLiteral("1/4赛"), QStringLiteral("3、4名赛"), QStringLiteral("5、6名赛"),
         QStringLiteral("7、8名赛")});
    edtScheduleMatch = named(new QLineEdit(plResultDoc_ArrangeInfo), "edtScheduleMatch");
    edtScheduleVenue = named(new QLineEdit(plResultDoc_ArrangeInfo), "edtScheduleVenue");
    edtScheduleDate = named(new QDateEdit(plResultDoc_ArrangeInfo), "edtScheduleDate");
    edtScheduleDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edtScheduleDate->setCalendarPopup(true);
    edtScheduleTime = named(new QLineEdit(plResultDoc_ArrangeInfo), "edtScheduleTime");
    edtScheduleTime->setPlaceholderText(QStringLiteral("格式hh:mm"));
    chkScheduleIsFinal = named(new QCheckBox(QStringLiteral("是否决赛项"), plResultDoc_ArrangeInfo), "chkScheduleIsFinal");
    const std::pair<const char*, QWidget*> cells[] = {
        {"性别", edtScheduleGender},       {"年龄组别", edtScheduleGroup}, {"比赛小项", edtScheduleEvent},
        {"赛程", edtScheduleRound},        {"场次或全能", edtScheduleMatch}, {"比赛场馆", edtScheduleVenue},
        {"比赛日期", edtScheduleDate},     {"开始时间", edtScheduleTime}};
    int n = 0;
    // Four fields go side by side, each with its caption in the row above. Field 5, the venue,
    // gets its caption in row 5/4*2 = 2, column 5%4 = 1, and its edit box in row 3 below.
    for (const auto& [label, field] : cells) {
        grid->addWidget(captionedLabel(QString::fromUtf8(label), plResultDoc_ArrangeInfo), n / 4 * 2, n % 4);
        grid->addWidget(field, n / 4 * 2 + 1, n % 4);
        ++n;
    }
    // The eight fields fill rows 0 to 3, so the check box takes row 4. A ninth field would have
    // its caption in this same cell, and the check box would have to move down.
    grid->addWidget(chkScheduleIsFinal, 4, 0);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    layout->addWidget(plResultDoc_ArrangeInfo, 1);

    plMatchResult = named(new QFrame(plResultDoc_Arrange), "plMatchResult");
    plMatchResult->setMouseTracking(true);
    plMatchResult->installEventFilter(this);
    auto* strip = new QGridLayout(plMatchResult);
    lbMatchResult = named(new QLabel(QStringLiteral("0:0"), plMatchResult), "lbMatchResult");
    lbMatchResult->setAlignment(Qt::AlignCenter);
    QFont scoreFont = lbMatchResult->font();
    scoreFont.setPointSize(16);
    lbMatchResult->setFont(scoreFont);
    edtScore1 = named(new QLineEdit(plMatchResult), "edtScore1");
    edtScore2 = named(new QLineEdit(plMatchResult), "edtScore2");
    // Scores are up to three digits and may be left empty. The 0 is a placeholder, not a value: an
    // untouched box returns an empty text.
    for (QLineEdit* score : {edtScore1, edtScore2}) {
        score->setPlaceholderText(QStringLiteral("0"));
        score->setMaxLength(3);
        score->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), score));
        score->setFixedWidth(60);
    }
    btnSetScore =
        newButton(plMatchResult, "btnSetScore", "设置场次比分", &TFrmResult_IRS::btnSetScoreClick, plMatchResult);
    strip->addWidget(lbMatchResult, 0, 0, 1, 3);
    strip->addWidget(edtScore1, 1, 0);
    strip->addWidget(captionedLabel(QStringLiteral("VS"), plMatchResult), 1, 1, Qt::AlignCenter);
    strip->addWidget(edtScore2, 1, 2);
    strip->addWidget(btnSetScore, 2, 0, 1, 3);
    layout->addWidget(plMatchResult);
    // Hidden from the start, so the fields beside it have the whole remaining width until the
    // strip is shown.
    plMatchResult->hide();
    return plResultDoc_Arrange;
}

// Puts the schedule list on the left and a holder on the right. The holder contains both the
// result list and the import panel, which take turns; showResultLists switches to the list.
QWidget* TFrmResult_IRS::createDocumentsArea(QWidget* parent)
{
    plDocs = named(new QWidget(parent), "plDocs");
    auto* layout = new QHBoxLayout(plDocs);
    layout->setContentsMargins(0, 0, 0, 0);
    ListSchdules = named(new TItemListView(plDocs), "ListSchdules");
    ListSchdules->setButtonWidth(56);
    ListSchdules->setMouseTracking(true);
    // A list receives its mouse moves through its viewport, so tracking and the event filter are
    // set there, and eventFilter compares against the viewport too.
    ListSchdules->viewport()->setMouseTracking(true);
    ListSchdules->viewport()->installEventFilter(this);
    connect(ListSchdules, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListSchdulesItemClick(item); });
    connect(ListSchdules, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListSchdulesItemDblClick(item); });
    connect(ListSchdules, &TItemListView::buttonClicked, this, [this] { ListSchdulesButtonClick(); });
    layout->addWidget(ListSchdules, 1);

    auto* holder = new QWidget(plDocs);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    plListResults = named(new QWidget(holder), "plListResults");
    auto* resultsLayout = new QVBoxLayout(plListResults);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    ListResults = named(new TItemListView(plListResults), "ListResults");
    ListResults->setButtonWidth(56);
    resultsLayout->addWidget(ListResults);
    holderLayout->addWidget(plListResults, 1);
    holderLayout->addWidget(createImportPanel(holder), 1);
    layout->addWidget(holder, 1);
    return plDocs;
}

// Builds the import type chooser, the column check boxes, the import button and the text box for
// the rows to import.
QWidget* TFrmResult_IRS::createImportPanel(QWidget* parent)
{
    plRankImport = named(new QWidget(parent), "plRankImport");
    auto* layout = new QVBoxLayout(plRankImport);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel7 = named(new QWidget(plRankImport), "Panel7");
    auto* grid = new QGridLayout(Panel7);
    cmbImportType = named(new QComboBox(Panel7), "cmbImportType");
    cmbImportType->addItems({QStringLiteral("单项名次信息"), QStringLiteral("单项成绩信息"), QStringLiteral("单项秩序信息"),
                             QStringLiteral("汇总名次信息"), QStringLiteral("汇总成绩信息"), QStringLiteral("汇总秩序信息"),
                             QStringLiteral("竞赛日程信息"), QStringLiteral("运动员报名信息"),
                             QStringLiteral("汇总破纪录信息"), QStringLiteral("单条成绩信息（按出场序）")});
    grid->addWidget(cmbImportType, 0, 0, 1, 5);
    // Each row holds the address of the field to fill, then the object name and the caption. The
    // order of the rows sets the place in the grid, so inserting one moves those after it.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> boxes[] = {
        {&chkRankDelegation, {"chkRankDelegation", "队伍或单位"}}, {&chkRankPlace, {"chkRankPlace", "名次"}},
        {&chkRankResult, {"chkRankResult", "比赛成绩"}},          {&chkRecorderType, {"chkRecorderType", "破纪录类别"}},
        {&chkRankAthlete, {"chkRankAthlete", "参赛运动员"}},      {&chkRankGender, {"chkRankGender", "性别"}},
        {&chkRankGroup, {"chkRankGroup", "年龄组"}},              {&chkRankEvent, {"chkRankEvent", "参赛小项"}},
        {&chkRankDate, {"chkRankDate", "比赛日期"}},              {&chkRankTime, {"chkRankTime", "比赛时间"}},
        {&chkRankRound, {"chkRankRound", "赛程赛次"}},            {&chkRankMatch, {"chkRankMatch", "比赛场次"}},
        {&chkRankHeatNo, {"chkRankHeatNo", "组次"}},              {&chkRankLaneNo, {"chkRankLaneNo", "道次或出场序"}},
        {&chkIDCard, {"chkIDCard", "身份证号"}},                  {&chkEnrollID, {"chkEnrollID", "注册号"}},
        {&chkBirthday, {"chkBirthday", "出生日期"}},              {&chkResultOld, {"chkResultOld", "原纪录"}},
        {&chkTitles, {"chkTitles", "明细标题"}},                  {&chkDetails, {"chkDetails", "成绩明细"}},
        {&chkPlaces, {"chkPlaces", "名次更新"}},                  {&chkNoImport1, {"chkNoImport1", "不导入列1"}},
        {&chkNoImport2, {"chkNoImport2", "不导入列2"}},            {&chkNoImport3, {"chkNoImport3", "不导入列3"}},
        {&chkNoImport4, {"chkNoImport4", "不导入列4"}},            {&chkNoImport5, {"chkNoImport5", "不导入列5"}},
        {&chkNoImport6, {"chkNoImport6", "不导入列6"}}};
    int n = 0;
    // Five boxes to a row, starting below the type chooser in row 0. Box 12, chkRankHeatNo, lands
    // in row 1+12/5 = 3, column 12%5 = 2.
    for (const auto& [member, names] : boxes) {
        QCheckBox* box = named(new QCheckBox(QString::fromUtf8(names.second), Panel7), names.first);
        *member = box;
        // Only the user's click changes the columns; the program's ticks do not.
        connect(box, &QCheckBox::clicked, this, [this, box] { chkRankDelegationClick(box); });
        grid->addWidget(box, 1 + n / 5, n % 5);
        ++n;
    }
    // Gives double clicks on the empty part of the panel to Panel7DblClick.
    Panel7->installEventFilter(this);
    // Connected after the items were added, since adding the first one changes the index from -1
    // to 0 and would already call the handler during construction.
    connect(cmbImportType, &QComboBox::currentIndexChanged, this, [this] { cmbImportTypeChange(); });
    btnAddRank = newButton(Panel7, "btnAddRank", "批量添加成绩或名次记录", &TFrmResult_IRS::btnAddRankClick, Panel7);
    // With 27 boxes the last one is in row 6, and 2+27/5 = 7 puts the button right below it.
    grid->addWidget(btnAddRank, 2 + n / 5, 0, 1, 5);
    layout->addWidget(Panel7);
    edtResults = named(new QPlainTextEdit(plRankImport), "edtResults");
    layout->addWidget(edtResults, 1);
    return plRankImport;
}

// The first fourteen boxes of the import panel, which resetImportPanel unticks. The thirteen from
// chkIDCard to chkNoImport6 are not part of this list. The pointers are valid once
// createImportPanel has run.
std::vector<QCheckBox*> TFrmResult_IRS::ShellColumnBoxes() const
{
    return {chkRankDelegation, chkRankPlace, chkRankResult, chkRecorderType, chkRankAthlete,
            chkRankGender,     chkRankGroup, chkRankEvent,  chkRankDate,     chkRankTime,
            chkRankRound,      chkRankMatch, chkRankHeatNo, chkRankLaneNo};
}

// Builds two drop boxes and the mode button. The left box takes documents for the chosen schedule
// item, the right one takes documents that are matched by their names.
QWidget* TFrmResult_IRS::createUploadArea(QWidget* parent)
{
    plDocFunc = named(new QFrame(parent), "plDocFunc");
    plDocFunc->setFixedHeight(110);
    auto* layout = new QHBoxLayout(plDocFunc);
    layout->setContentsMargins(2, 2, 2, 2);
    // Makes one column with a heading above a drop box and returns both, the box first. The order
    // of the pair has to match the std::tie calls below.
    auto target = [this, layout](const char* name, const char* title, const char* caption, const char* prompt) {
        auto* column = new QWidget(plDocFunc);
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        QLabel* heading = captionedLabel(QString::fromUtf8(caption), column, title);
        heading->setWordWrap(true);
        columnLayout->addWidget(heading);
        auto* drop = named(new QLabel(QString::fromUtf8(prompt), column), name);
        drop->setAlignment(Qt::AlignCenter);
        drop->setWordWrap(true);
        drop->setFrameShape(QFrame::StyledPanel);
        // A QLabel refuses drops by default. Accepting them and installing the filter brings the
        // drag events to eventFilter, which offers them to dropEventFilter.
        drop->setAcceptDrops(true);
        drop->installEventFilter(this);
        columnLayout->addWidget(drop, 1);
        layout->addWidget(column, 1);
        return std::pair{drop, heading};
    };
    std::tie(dtResultDoc2, lbTarget1_Title) =
        target("dtResultDoc2", "lbTarget1_Title", NoScheduleText,
               "针对选定的日程项，将要上传的成绩文档(简单命名，区分类别)，拖曳到此框内，松开鼠标后自动上传");
    std::tie(dtResultDoc, lbTarget2_Title) =
        target("dtResultDoc", "lbTarget2_Title", "",
               "按下鼠标左键，将按规则命名的成绩文档拖曳到此框内，松开鼠标后自动匹配上传");
    btnChangeFunc = newButton(plDocFunc, "btnChangeFunc", "切换到导入模式", &TFrmResult_IRS::btnChangeFuncClick);
    layout->addWidget(btnChangeFunc);
    return plDocFunc;
}

// Builds the schedule, document and report menus. The items must exist before anything sets their
// visibility, as SetPageMode and openResultDocuments do without testing for null.
void TFrmResult_IRS::createMenus()
{
    pmFunc_Schedule = named(new QMenu(this), "pmFunc_Schedule");
    addItem(pmFunc_Schedule, mScheduleDelete, "mScheduleDelete", "删除该项日程记录");
    addItem(pmFunc_Schedule, mSchduleModify, "mSchduleModify", "修改该项日程信息");
    // The dividing lines of this menu are disabled entries, so they show but cannot be chosen. No
    // field keeps them, so they cannot be hidden one by one later.
    pmFunc_Schedule->addAction(QStringLiteral("================="))->setEnabled(false);
    addItem(pmFunc_Schedule, mResultEntryList, "mResultEntryList", "成绩处理运动员报项调整");
    pmFunc_Schedule->addAction(QStringLiteral("================="))->setEnabled(false);
    addItem(pmFunc_Schedule, mExportSchedule, "mExportSchedule", "导出竞赛日程清单");
    connect(mResultEntryList, &QAction::triggered, this, [this] { mResultEntryListClick(); });
    connect(mScheduleDelete, &QAction::triggered, this, [this] { mScheduleDeleteClick(); });
    connect(mSchduleModify, &QAction::triggered, this, [this] { mSchduleModifyClick(); });

    pmFunc_ResultDoc = named(new QMenu(this), "pmFunc_ResultDoc");
    addItem(pmFunc_ResultDoc, mResultDoc_Download, "mResultDoc_Download", "下载查看该成绩文档");
    addItem(pmFunc_ResultDoc, mResultDoc_Confirm, "mResultDoc_Confirm", "确认发布该项成绩文档");
    addItem(pmFunc_ResultDoc, mResultDoc_Cancel, "mResultDoc_Cancel", "取消发布该项成绩文档");
    addItem(pmFunc_ResultDoc, mRankList_Confirm, "mRankList_Confirm", "确认发布该项成绩信息");
    addItem(pmFunc_ResultDoc, mRankList_Cancel, "mRankList_Cancel", "取消发布该项成绩信息");
    addItem(pmFunc_ResultDoc, mRankList_Temp, "mRankList_Temp", "清除该项临时名次数据");
    addItem(pmFunc_ResultDoc, mRecordList_Temp, "mRecordList_Temp", "清除该项临时破纪录数据");
    addItem(pmFunc_ResultDoc, mBreaker1, "mBreaker1", nullptr);
    addItem(pmFunc_ResultDoc, mShowAwardSport, "mShowAwardSport", "查看本单项参赛分");
    addItem(pmFunc_ResultDoc, mDeleteAwardSport, "mDeleteAwardSport", "清除本单项参赛分");
    addItem(pmFunc_ResultDoc, mBreaker2, "mBreaker2", nullptr);
    addItem(pmFunc_ResultDoc, mRankListFromResult, "mRankListFromResult", "从该项即时成绩提取名次信息");
    addItem(pmFunc_ResultDoc, mRecordListFromResult, "mRecordListFromResult", "从该项即时成绩提取破纪录信息");
    // Holds the actions themselves, so the table has to come after the addItem calls that create
    // them. The two separators have no handler and are left out.
    const std::pair<QAction*, void (TFrmResult_IRS::*)()> handlers[] = {
        {mResultDoc_Download, &TFrmResult_IRS::mResultDoc_DownloadClick},
        {mResultDoc_Confirm, &TFrmResult_IRS::mResultDoc_ConfirmClick},
        {mResultDoc_Cancel, &TFrmResult_IRS::mResultDoc_CancelClick},
        {mRankList_Confirm, &TFrmResult_IRS::mRankList_ConfirmClick},
        {mRankList_Cancel, &TFrmResult_IRS::mRankList_CancelClick},
        {mRankList_Temp, &TFrmResult_IRS::mRankList_TempClick},
        {mRecordList_Temp, &TFrmResult_IRS::mRecordList_TempClick},
        {mShowAwardSport, &TFrmResult_IRS::mShowAwardSportClick},
        {mDeleteAwardSport, &TFrmResult_IRS::mDeleteAwardSportClick},
        {mRankListFromResult, &TFrmResult_IRS::mRankListFromResultClick},
        {mRecordListFromResult, &TFrmResult_IRS::mRecordListFromResultClick}};
    // The handler is copied into h because a name from a structured binding cannot be captured
    // directly by a lambda before C++20.
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });

    pmReport = named(new QMenu(this), "pmReport");
    // Holds the addresses of the fields, because the actions do not exist yet; the loop below
    // fills them. Entries with a null caption become separators, and the order here is the order
    // in the menu.
    const std::pair<QAction**, std::pair<const char*, const char*>> reports[] = {
        {&mScoreTableGeneral, {"mScoreTableGeneral", "打印综合团体总分计算表"}},
        {&mMedalsTableGeneral, {"mMedalsTableGeneral", "打印综合金牌奖计算表"}},
        {&mScoreTableSport, {"mScoreTableSport", "打印本单项团体总分计算表"}},
        {&mScoreDetailsSport, {"mScoreDetailsSport", "打印本单项计牌计分明细"}},
        {&mScoreDetailsDateSport, {"mScoreDetailsDateSport", "打印本单项当日计牌计分明细"}},
        {&mScoreDetailsDate, {"mScoreDetailsDate", "打印当日所有计牌计分明细"}},
        {&mScoreDetailsEvent, {"mScoreDetailsEvent", "打印小项计牌计分明细"}},
        {&mBreakCounty, {"mBreakCounty", nullptr}},
        {&mSumScoreCounty, {"mSumScoreCounty", "统计本单项县区团体分"}},
        {&mPrnScoreCounty, {"mPrnScoreCounty", "打印本单项县区团体分"}},
        {&mPrnGeneralScoreCounty, {"mPrnGeneralScoreCounty", "打印县区综合团体分表"}},
        {&mBreakSum, {"mBreakSum", nullptr}},
        {&mRecordDetailsSport, {"mRecordDetailsSport", "打印本单项破纪录汇总"}},
        {&mDoubleScoreSport, {"mDoubleScoreSport", "打印本单项双计分汇总表"}},
        {&mRankList, {"mRankList", "打印本单项名次汇总表"}},
        {&mResultAthleteList_Sport, {"mResultAthleteList_Sport", "打印本单项前8名运动员清单"}},
        {&mDocTotalDate, {"mDocTotalDate", "打印单项或当日成绩文档统计表"}},
        {&mDocDetailsDate, {"mDocDetailsDate", "打印单项或当日成绩文档明细表"}},
        {&mResultTotal_Sport, {"mResultTotal_Sport", "打印本单项成绩处理统计表"}},
        {&MenuItem3, {"MenuItem3", nullptr}},
        {&mRecordListTotal, {"mRecordListTotal", "打印全赛事破纪录汇总表"}},
        {&mDoubleScoreList, {"mDoubleScoreList", "打印全赛事双计分汇总表"}},
        {&mTeamScoreTotal, {"mTeamScoreTotal", "打印全赛事单项团体总分汇总表"}},
        {&mTeamScoreGame, {"mTeamScoreGame", "打印本赛事团体总分统计表"}},
        {&mRankListAll, {"mRankListAll", "打印全赛事单项名次汇总表"}},
        {&mResultAthleteList, {"mResultAthleteList", "打印全赛事单项前8名运动员清单"}},
        {&mListAwardScore, {"mListAwardScore", "打印赛事加牌加分明细表"}},
        {&mListContribution, {"mListContribution", "打印赛事贡献奖明细表"}},
        {&mResultTotal, {"mResultTotal", "打印全赛事单项成绩处理汇总统计表"}},
        {&mBreakPDF, {"mBreakPDF", nullptr}},
        {&mScoreTablePublic, {"mScoreTablePublic", "打印综合团体总分发布表(含年龄组总分)"}},
        {&mMedalsTablePublic, {"mMedalsTablePublic", "打印综合金牌奖发布表"}},
        {&mGameSum, {"mGameSum", "打印本赛事日赛况汇总表"}},
        {&mGameSum_Week, {"mGameSum_Week", "打印本赛事周赛况汇总表"}},
        {&mBreakTotal, {"mBreakTotal", nullptr}},
        {&mResultDocPDF, {"mResultDocPDF", "导出本单项所有PDF成绩报表"}},
        {&MenuItem1, {"MenuItem1", nullptr}},
        {&mTeamScoreSport, {"mTeamScoreSport", "重新统计本单项团体总分"}},
        {&mSchoolScore, {"mSchoolScore", "同步学校组团体总分"}}};
    for (const auto& [member, names] : reports)
        addItem(pmReport, *member, names.first, names.second);
    // This report is connected here by itself, ahead of the call that binds the report menu.
    connect(mResultDocPDF, &QAction::triggered, this, [this] { mResultDocPDFClick(); });
    bindReportMenu();
}

// Lists the report menu's entries, separators included, in the order createMenus adds them. A new
// entry there needs adding here too, or code that walks this list will miss it.
std::vector<QAction*> TFrmResult_IRS::ReportItems() const
{
    return {mScoreTableGeneral, mMedalsTableGeneral, mScoreTableSport, mScoreDetailsSport, mScoreDetailsDateSport,
            mScoreDetailsDate,  mScoreDetailsEvent,  mBreakCounty,     mSumScoreCounty,    mPrnScoreCounty,
            mPrnGeneralScoreCounty, mBreakSum,       mRecordDetailsSport, mDoubleScoreSport, mRankList,
            mResultAthleteList_Sport, mDocTotalDate, mDocDetailsDate,  mResultTotal_Sport, MenuItem3,
            mRecordListTotal,   mDoubleScoreList,    mTeamScoreTotal,  mTeamScoreGame,     mRankListAll,
            mResultAthleteList, mListAwardScore,     mListContribution, mResultTotal,      mBreakPDF,
            mScoreTablePublic,  mMedalsTablePublic,  mGameSum,         mGameSum_Week,      mBreakTotal,
            mResultDocPDF,      MenuItem1,           mTeamScoreSport,  mSchoolScore};
}

// The document menu's eleven commands and two separators, in menu order. Like ReportItems, it has
// to be kept in step with createMenus.
std::vector<QAction*> TFrmResult_IRS::DocumentItems() const
{
    return {mResultDoc_Download, mResultDoc_Confirm, mResultDoc_Cancel,   mRankList_Confirm, mRankList_Cancel,
            mRankList_Temp,      mRecordList_Temp,   mBreaker1,           mShowAwardSport,   mDeleteAwardSport,
            mBreaker2,           mRankListFromResult, mRecordListFromResult};
}

// Receives the events of the controls that installed this filter. Apart from the drop events that
// dropEventFilter takes, nothing is consumed: after a double click or move has been passed to its
// handler, the control still processes the event in its usual way.
bool TFrmResult_IRS::eventFilter(QObject* watched, QEvent* event)
{
    // Drop handling goes first and ends the filter when it returns true, so such an event reaches
    // neither the branches below nor the control.
    if (dropEventFilter(watched, event))
        return true;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == cmbEntryGame)
            cmbEntryGameDblClick();
        else if (watched == cmbGameSport)
            cmbGameSportDblClick();
        else if (watched == Layout8)
            Layout8DblClick();
        else if (watched == ImageSport)
            ImageSportDblClick();
        else if (watched == Panel1 || watched == plMatchResult)
            Panel1DblClick();
        else if (watched == Panel7)
            Panel7DblClick();
    } else if (type == QEvent::MouseMove) {
        // The position is relative to the watched object, so for the schedule list it is a
        // viewport point. plMatchResult also tracks the mouse, but its moves have no branch here.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == ListSchdules->viewport())
            ListSchdulesMouseMove(at);
        else if (watched == Panel1)
            Panel1MouseMove(at);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- creation, opening and destruction ---------------------------------------------

void TFrmResult_IRS::FormCreate()
{
    // Index 47 needs at least 48 images; with a shorter list no icon is set here.
    if (DM && DM->ImageList1.size() > 47)
        RectBtClose->setIcon(DM->ImageList1.at(47));
    plQueryGame->hide();
    lbTarget2_Title->setText(QString::fromUtf8(NamingRuleText));
    lbTarget1_Title->setText(QString::fromUtf8(NoScheduleText));
    // Stays off until a schedule item is chosen, because documents dropped on this box belong to
    // that item.
    dtResultDoc2->setEnabled(false);
    TimerSchoolScore->stop();
    chkAutoSchoolScore->hide();
    // Makes the first opening run the full setup, whichever mode it asks for.
    PageOpened = false;
    TabControl1->setCurrentWidget(tabResultDoc);
}

// Stops the automatic score synchronising when the page closes. FormHide does the same and also
// clears the check box.
void TFrmResult_IRS::FormClose()
{
    if (TimerSchoolScore->isActive())
        TimerSchoolScore->stop();
}

void TFrmResult_IRS::FormHide()
{
    // Unticking a ticked box emits toggled and so runs chkAutoSchoolScoreChange. The timer is
    // tested after that, so it is stopped whatever the handler did with it.
    chkAutoSchoolScore->setChecked(false);
    if (TimerSchoolScore->isActive())
        TimerSchoolScore->stop();
}

// Qt also sends this when a parent is hidden or a stack turns to another page, so leaving the page
// ends the automatic synchronising.
void TFrmResult_IRS::hideEvent(QHideEvent* event)
{
    FormHide();
    QWidget::hideEvent(event);
}

void TFrmResult_IRS::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// Empties the game and sport lists, stops the timer and releases the client. PublishClient is null
// afterwards, so prepareClient must not be called again.
void TFrmResult_IRS::FormDestroy()
{
    GameIDs.clear();
    GameOrgIDs.clear();
    GameWebAddresses.clear();
    SportIDs.clear();
    if (TimerSchoolScore)
        TimerSchoolScore->stop();
    PublishClient.reset();
}

// Mode 3 shows the upload area, the schedule buttons and the two score commands; any other mode
// hides them. openResultDocuments then adjusts some of these further, so it has to call this
// first.
void TFrmResult_IRS::SetPageMode(int mode)
{
    // Has to be set before the title is updated, since UpdatePublishTitle reads it.
    PageMode = mode;
    UpdatePublishTitle(QString());
    if (TabControl1->currentWidget() != tabResultDoc)
        return;
    const bool manage = mode == 3;
    plDocFunc->setVisible(manage);
    plResultArrange_Func->setVisible(manage);
    mTeamScoreSport->setVisible(manage);
    mSchoolScore->setVisible(manage);
}

// An empty suffix restores the plain title in 16 points. In mode 3 a suffix X gives 赛事成绩发布管理--X in
// 14 points and a second colour, the smaller size making room for the longer text.
void TFrmResult_IRS::UpdatePublishTitle(const QString& suffix)
{
    const QString base = PageMode == 3 ? QStringLiteral("赛事成绩发布管理") : QStringLiteral("赛事成绩发布查询");
    QFont font = lbFormTitle->font();
    if (suffix.isEmpty()) {
        lbFormTitle->setText(base);
        font.setPointSize(16);
        lbFormTitle->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
    } else {
        lbFormTitle->setText(base + QStringLiteral("--") + suffix);
        font.setPointSize(14);
        lbFormTitle->setStyleSheet(QStringLiteral("color: #A52A2A;"));
    }
    lbFormTitle->setFont(font);
}

// Fits the content to the scroll area but not below 1000 by 680, where scroll bars take over. An
// area of 1200 by 800 gives 1198 by 798. An area of 1200 by 600 gives 1184 by 680: the height
// needs a vertical scroll bar, and the margin of 16 leaves room for it. An area of 900 by 600
// gives 1000 by 680.
void TFrmResult_IRS::sbResultInfoResize()
{
    const int h = sbResultInfo->height();
    const int w = sbResultInfo->width();
    int margin = 2;
    int height = h - 2;
    if (h <= 680) {
        height = 680;
        margin = 16;
    }
    const int width = w <= 1000 ? 1000 : w - margin;
    plResultInfo->resize(width, height);
}

// Needs both DM and PublishClient; neither is tested here. The session values are taken from the
// login at this moment, so a later change of login reaches the client with the next full opening.
void TFrmResult_IRS::prepareClient()
{
    const LoginRecord& login = DM->Login;
    PublishClient->SetArrangeMode(0);
    PublishClient->SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
    // A callback is installed only if somebody listens to that notice at this moment. The lambdas
    // capture nothing and use the global DM when they run, so it must still exist then.
    if (DM->OnWorkProgress)
        PublishClient->SetProgressCallback([](int item) { DM->NotifyWorkProgress(item); });
    if (DM->OnWorkStart)
        PublishClient->SetStartCallback([] { DM->NotifyWorkStart(); });
    if (DM->OnWorkEnd)
        PublishClient->SetEndCallback([] { DM->NotifyWorkEnd(); });
}

// Swaps the two panels of the holder and clears ImportMode with them, so the flag agrees with what
// is on screen.
void TFrmResult_IRS::showResultLists()
{
    plRankImport->hide();
    plListResults->show();
    ImportMode = false;
}

// Brings the managing side back to its start: result list in front, adding allowed, and saving and
// deleting off because no schedule item is chosen.
void TFrmResult_IRS::resetImportPanel()
{
    showResultLists();
    btnAddSchedule->setEnabled(true);
    btnSaveSchedule->setEnabled(false);
    btnDeleteSchdule->setEnabled(false);
    // setChecked does not emit clicked, so chkRankDelegationClick does not run for these boxes.
    for (QCheckBox* box : ShellColumnBoxes())
        box->setChecked(false);
    {
        // setCurrentIndex signals only if the index really changes. Blocking the signal and
        // calling the handler after this block makes it run exactly once, whether or not another
        // type was chosen before.
        const QSignalBlocker quiet(cmbImportType);
        cmbImportType->setCurrentIndex(0);
    }
    cmbImportTypeChange();
}

// Clears the catalogue and turns off both drop boxes. It is called after CurGameID was set to 0,
// before the user has picked a game.
void TFrmResult_IRS::resetManageControls()
{
    treeDocCatalog->clear();
    dtResultDoc->setEnabled(false);
    dtResultDoc2->setEnabled(false);
    lbTarget1_Title->setText(QString::fromUtf8(NoScheduleText));
    lbGameName->setText(CurGameName);
    plResult_Left->setFixedWidth(330);
}

// Query mode changes nothing, so the schedule fields and their three buttons are off. The narrower
// set of controls leaves room for a left column of 400.
void TFrmResult_IRS::resetQueryView()
{
    plResultDoc_ArrangeInfo->setEnabled(false);
    for (QPushButton* b : {btnAddSchedule, btnSaveSchedule, btnDeleteSchdule})
        b->setEnabled(false);
    // Both ids are overwritten together, so neither keeps a value from the game shown before.
    ListsSportID = DetailScheduleID = QStringLiteral("XX");
    emptyItemValues();
    {
        TItemListView::Fill docs(ListSchdules);
        TItemListView::Fill results(ListResults);
    }
    lbGameName->setText(CurGameName);
    plResult_Left->setFixedWidth(400);
    showResultLists();
}

// The five item lists are emptied together so that they keep equal lengths; clearing one alone
// would leave an index pointing at values of different items.
void TFrmResult_IRS::emptyItemValues()
{
    ItemOrgID.clear();
    ItemGameID.clear();
    ItemSportID.clear();
    ItemScheduleID.clear();
    ItemSportName.clear();
}

// Opens the page in the given mode. If it is already open in that mode, everything on screen is
// kept; otherwise the game, sports and lists are reset, the client is prepared and the game list
// is loaded, in that order.
void TFrmResult_IRS::openResultDocuments(int mode)
{
    TabControl1->setCurrentWidget(tabResultDoc);
    if (PageOpened && PageMode == mode) {
        // A document's messages write into the heading; coming back from
        // another page shows the page's own title again.
        lbFormTitle->setText(OwnTitle());
        return;
    }
    ++OpenCount;
    plQueryGame->hide();
    // Zero means that no game is chosen, which makes OwnTitle leave out the game name when the
    // heading is set below.
    CurGameID = 0;
    PageOpened = true;
    // Runs before the heading and the menu visibility are set, because it writes both itself and
    // the lines below refine the result.
    SetPageMode(mode);
    cmbGameSport->clear();
    SportIDs.clear();
    HasAwardEvents = false;
    if (!DM)
        return;
    prepareClient();
    DM->RefreshFunctionPass();

    const bool manage = mode == 3;
    // Replaces the title that SetPageMode has just written through UpdatePublishTitle.
    lbFormTitle->setText(OwnTitle());
    if (manage) {
        TimerSchoolScore->stop();
        chkAutoSchoolScore->setChecked(false);
        chkAutoSchoolScore->hide();
        // SetPageMode has just shown this item for mode 3; it is hidden again here, and in query
        // mode as well.
        mSchoolScore->setVisible(false);
    } else {
        mTeamScoreSport->setVisible(false);
        mSchoolScore->setVisible(false);
        // In query mode these reports appear just for user flag 22. The separators mBreakPDF and
        // mBreakTotal go with them, so no empty section is left in the menu.
        const bool reviewer = DM->Login.userflag == 22;
        for (QAction* item : {mResultDocPDF, mBreakPDF, mResultTotal_Sport, mResultTotal, mBreakTotal})
            item->setVisible(reviewer);
    }
    // The county commands and their separator are hidden in both modes on a full opening.
    for (QAction* item : {mBreakCounty, mSumScoreCounty, mPrnScoreCounty, mPrnGeneralScoreCounty})
        item->setVisible(false);
    if (manage) {
        resetManageControls();
        resetImportPanel();
    } else {
        treeDocCatalog->clear();
        resetQueryView();
    }
    // The two modes ask for different game lists. This comes last because a list with a single
    // game selects it at once, and the resets above would wipe what that selection loads.
    loadGameList(manage ? QStringLiteral("resultgamelist") : QStringLiteral("entrygamelist"),
                 manage ? QStringLiteral("6") : QStringLiteral("2"));
}

// Fills the chooser together with three lists of ids, organisations and addresses.
void TFrmResult_IRS::loadGameList(const QString& functitle, const QString& listmode)
{
    plQueryGame->show();
    DM->FillResultGameList(cmbEntryGame, functitle, listmode, GameIDs, GameOrgIDs, GameWebAddresses);
    // A single game is chosen for the user. Setting the index opens and closes no list, so the
    // handler is called by hand. With no game or several, nothing is selected and the user has to
    // choose.
    if (cmbEntryGame->count() == 1) {
        cmbEntryGame->setCurrentIndex(0);
        cmbEntryGameClosePopup();
    } else {
        cmbEntryGame->setCurrentIndex(-1);
    }
}

// The id decides whether the game name leads the title, since CurGameName can still hold an
// earlier game's name after CurGameID went back to 0. Modes other than 3 get the query wording.
QString TFrmResult_IRS::OwnTitle() const
{
    const QString title = PageMode == 3 ? QStringLiteral("综合成绩处理及赛事信息发布控制")
                                        : QStringLiteral("综合成绩及赛事信息发布查询");
    return CurGameID > 0 ? CurGameName + QLatin1Char('-') + title : title;
}

// Mode 3 is the value the rest of the page tests for managing.
void TFrmResult_IRS::OpenResultPublishing()
{
    openResultDocuments(3);
}

// Mode 4 is not tested by name; the page treats whatever is not 3 as a query.
void TFrmResult_IRS::OpenResultQuery()
{
    openResultDocuments(4);
}

// Makes the given game current and empties what belonged to the previous one. The buttons and drop
// boxes are switched off until the new game's data decides what is allowed.
void TFrmResult_IRS::ResetGameView(int gameId, const QString& gameName)
{
    CurGameID = gameId;
    CurGameName = gameName;
    // The -1 in both fields stands for no schedule item, as 0 could be a real position.
    ScheduleLevel = -1;
    CurScheduleNo = -1;
    ListSchdules->clear();
    ListResults->clear();
    plResultDoc_ArrangeInfo->setEnabled(false);
    // The list type is written out because buttons and labels are different pointer types, and a
    // bare braced list would give the compiler no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddSchedule, btnSaveSchedule, dtResultDoc, dtResultDoc2})
        w->setEnabled(false);
    lbTarget1_Title->setText(QString::fromUtf8(NoScheduleText));
    // Nothing of the previous game stays shown: its sport logo and schedule item.
    ImageSport->clear();
    clearScheduleEditor();
    setMatchStrip(0, QString());
}
