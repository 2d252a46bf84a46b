#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DownScrollBox.h"
#include "FormHelpers.h"
#include "IDCardFmx.h"
#include "PastedRowImport.h"
#include "ItemListView.h"
#include "PageFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

TFrmAthlete* FrmAthlete = nullptr;

namespace {

template <typename T>
T* named(QWidget* parent, const char* name, QLayout* layout = nullptr)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (layout)
        layout->addWidget(w);
    return w;
}

// The view of the window's scroll box that holds the page, else its host.
QWidget* windowView(QWidget* host)
{
    for (QWidget* w = host; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area->viewport();
    return host;
}

// The page's room is its host's: where the window narrows, the list and the
// photo column give way again, since the columns' least widths keep the page
// itself from narrowing with it.
class HostResizeWatch : public QObject {
public:
    HostResizeWatch(QWidget* page, ResizeGuard* guard) : QObject(page), guard(guard)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange) {
            delete relay;
            if (QWidget* host = static_cast<QWidget*>(watched)->parentWidget())
                relay = new ResizeRelay(windowView(host), guard);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ResizeGuard* guard;
    QPointer<ResizeRelay> relay;
};

// A column of the record tab that scrolls down where the window is lower
// than its content, never sideways.
QScrollArea* athleteColumnScroll(QWidget* parent, const char* name, QLayout* layout)
{
    auto* box = named<TDownScrollBox>(parent, name, layout);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

QLabel* addLabel(QWidget* parent, const char* name, const char* text, QLayout* layout)
{
    auto* l = named<QLabel>(parent, name, layout);
    l->setText(QString::fromUtf8(text));
    return l;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* text, QLayout* layout)
{
    auto* b = named<QPushButton>(parent, name, layout);
    b->setText(QString::fromUtf8(text));
    return b;
}

QCheckBox* addCheck(QWidget* parent, const char* name, const char* text, QLayout* layout)
{
    auto* c = named<QCheckBox>(parent, name, layout);
    c->setText(QString::fromUtf8(text));
    return c;
}

// A query panel: a caption and its box side by side.
QWidget* addQueryPanel(QWidget* bar, const char* name, QLayout* barLayout)
{
    auto* panel = named<QWidget>(bar, name, barLayout);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    return panel;
}

// A filter's popup as wide as its longest entry, so no unit or game name is cut short.
void widenPopup(QComboBox* box)
{
    QAbstractItemView* view = box->view();
    QWidget* popup = view->window();
    const int wanted = view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width() + 8;
    if (wanted > popup->width())
        popup->resize(wanted, popup->height());
}

// A filter control with its caption above it, so the bar stays narrow.
template <typename T>
T* captioned(QWidget* panel, const char* name, const char* caption, QLabel** label = nullptr)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    static_cast<QBoxLayout*>(panel->layout())->addLayout(column);
    QLabel* l = addLabel(panel, "", caption, column);
    if (label)
        *label = l;
    return named<T>(panel, name, column);
}

TComboEdit* queryBox(QWidget* panel, const char* name, const char* caption, QLabel** label = nullptr)
{
    return captioned<TComboEdit>(panel, name, caption, label);
}

// The page's tabs as tall as the tab on show, never as the tallest of all: the
// main window's scroll box follows the page, and a hidden tab's panels must not
// make it scroll. Their height depends on no width, so the box's scroll bar
// cannot flip the page's height back and forth.
class TPageTabs : public QTabWidget {
public:
    explicit TPageTabs(QWidget* parent) : QTabWidget(parent)
    {
        connect(this, &QTabWidget::currentChanged, this, [this] { followCurrent(); });
    }
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }
    // The record tab keeps its ignored height: its panels take their sizes from the room it gets.
    void followCurrent()
    {
        for (int i = 0; i < count(); ++i) {
            QWidget* page = widget(i);
            const bool shown = i == currentIndex();
            const auto vertical = page->property("roomOnly").toBool() || !shown ? QSizePolicy::Ignored
                                                                                 : QSizePolicy::Preferred;
            page->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored, vertical);
        }
    }
};

}  // namespace

TFrmAthlete::TFrmAthlete(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAthlete"));
    setWindowTitle(QStringLiteral("资料登记"));
    createControls();
    FormCreate(this);
}

TFrmAthlete::~TFrmAthlete()
{
    FormClose(this);
    FormDestroy(this);
}

void TFrmAthlete::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The query bar stands in the tool bar after the title.
    QueryBar = named<QWidget>(TopToolBar, "QueryBar", TopToolBar->layout());
    auto* bar = new QHBoxLayout(QueryBar);
    bar->setContentsMargins(0, 0, 0, 0);
    // Narrow margins, gaps and buttons: the registration bar must fit the page beside the main
    // window's function list in its smallest window (1200 wide).
    bar->setSpacing(2);
    TopToolBar->layout()->setContentsMargins(4, 2, 4, 2);
    TopToolBar->layout()->setSpacing(4);
    RectBtClose->setMaximumWidth(56);
    plQueryGame = addQueryPanel(QueryBar, "plQueryGame", bar);
    cmbEntryGame = queryBox(plQueryGame, "cmbEntryGame", "选择报名赛事");
    plQuery_School = addQueryPanel(QueryBar, "plQuery_School", bar);
    cmbQuerySchool = queryBox(plQuery_School, "cmbQuerySchool", "选择查询学校");
    plQuery_School_Athlete = addQueryPanel(QueryBar, "plQuery_School_Athlete", bar);
    cmbClass = queryBox(plQuery_School_Athlete, "cmbClass", "所属班级", &lbClass);
    lbClass->setObjectName(QStringLiteral("lbClass"));
    cmbFromCounty = queryBox(plQuery_School_Athlete, "cmbFromCounty", "选送镇区");
    cmbCoach = queryBox(plQuery_School_Athlete, "cmbCoach", "带训教练");
    cmbAthlete_Flag = queryBox(plQuery_School_Athlete, "cmbAthlete_Flag", "运动员类别");
    plQuery_Left = addQueryPanel(QueryBar, "plQuery_Left", bar);
    chkLeaveSchool = addCheck(plQuery_Left, "chkLeaveSchool", "包含已离校", plQuery_Left->layout());
    // The three kinds one above the other: side by side they leave the unit and name no room.
    plQuery_EnrollType = named<QWidget>(QueryBar, "plQuery_EnrollType", bar);
    auto* kinds = new QVBoxLayout(plQuery_EnrollType);
    kinds->setContentsMargins(2, 0, 2, 0);
    kinds->setSpacing(0);
    rbAll = named<QRadioButton>(plQuery_EnrollType, "rbAll", kinds);
    rbAll->setText(QStringLiteral("全部运动员"));
    rbOnlyConfirm = named<QRadioButton>(plQuery_EnrollType, "rbOnlyConfirm", kinds);
    rbOnlyConfirm->setText(QStringLiteral("仅年度确认运动员"));
    rbOnlyNew = named<QRadioButton>(plQuery_EnrollType, "rbOnlyNew", kinds);
    rbOnlyNew->setText(QStringLiteral("仅首次注册运动员"));
    // The four review-state boxes in two rows: in one they leave the unit and name no room.
    plQuery_ApproveType = named<QWidget>(QueryBar, "plQuery_ApproveType", bar);
    auto* states = new QGridLayout(plQuery_ApproveType);
    states->setContentsMargins(2, 0, 2, 0);
    states->setVerticalSpacing(0);
    states->setHorizontalSpacing(2);
    chkOnlyToDo = addCheck(plQuery_ApproveType, "chkOnlyToDo", "仅包含待审核", nullptr);
    chkOnlyFail = addCheck(plQuery_ApproveType, "chkOnlyFail", "仅包含未通过", nullptr);
    chkOnlyOK = addCheck(plQuery_ApproveType, "chkOnlyOK", "仅包含已通过", nullptr);
    chkOnlyAllInfo = addCheck(plQuery_ApproveType, "chkOnlyAllInfo", "仅包含申报资料齐全者", nullptr);
    states->addWidget(chkOnlyToDo, 0, 0);
    states->addWidget(chkOnlyAllInfo, 0, 1);
    states->addWidget(chkOnlyFail, 1, 0);
    states->addWidget(chkOnlyOK, 1, 1);
    plQuery_RequestType = addQueryPanel(QueryBar, "plQuery_RequestType", bar);
    cmbQueryRequestType = queryBox(plQuery_RequestType, "cmbQueryRequestType", "选择申请类别");
    plQuery_Unit = addQueryPanel(QueryBar, "plQuery_Unit", bar);
    cmbUnit = queryBox(plQuery_Unit, "cmbUnit", "注册单位(双击清除)");
    plQuery_Unit_Declare = addQueryPanel(QueryBar, "plQuery_Unit_Declare", bar);
    cmbUnitDeclare_Title = queryBox(plQuery_Unit_Declare, "cmbUnitDeclare_Title", "二级申报单位");
    plQuery_Sport = addQueryPanel(QueryBar, "plQuery_Sport", bar);
    cmbSport = queryBox(plQuery_Sport, "cmbSport", "注册项目(双击清除)");
    edtName_Search = captioned<QLineEdit>(plQuery_Sport, "edtName_Search", "姓名或身份证号");
    edtName_Search->setPlaceholderText(QStringLiteral("请输入姓名或身份证号"));
    edtName_Search->setMinimumWidth(110);
    for (TComboEdit* typed : {cmbUnit, cmbUnitDeclare_Title, cmbSport})
        typed->setEditable(true);
    for (const char* kind : {"转项申请", "交流申请", "变更单位申请", "训练地址申报", "无身份证注册", "注册证挂失",
                             "全国注册登记", "双计分申请", "省外户籍变更", "修改学籍年级", "交流终止", "双记分终止",
                             "退役申请", "变更带训教练", "放弃注册资格", "转换代表单位与协议单位", "第二项目注册申请",
                             "变更所属县区"})
        cmbQueryRequestType->addItem(QString::fromUtf8(kind));
    cmbQueryRequestType->setCurrentIndex(-1);
    for (auto [box, width] : {std::pair{cmbUnit, 100}, {cmbUnitDeclare_Title, 100}, {cmbSport, 90}, {cmbClass, 60},
                              {cmbFromCounty, 60}, {cmbCoach, 60}, {cmbAthlete_Flag, 60},
                              {cmbQueryRequestType, 120}, {cmbEntryGame, 0}, {cmbQuerySchool, 0}}) {
        box->setMinimumWidth(width);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    plbtnQuery = addQueryPanel(QueryBar, "plbtnQuery", bar);
    btnQuery = addButton(plbtnQuery, "btnQuery", "查  询", plbtnQuery->layout());
    btnQuery->setMaximumWidth(64);
    connect(btnQuery, &QPushButton::clicked, this, [this] { btnQueryClick(); });
    connect(edtName_Search, &QLineEdit::returnPressed, this, [this] { btnQueryClick(); });

    Layout_Info = named<QWidget>(LayoutForm, "Layout_Info");
    formLayout->addWidget(Layout_Info, 1);
    auto* info = new QHBoxLayout(Layout_Info);
    info->setContentsMargins(0, 0, 0, 0);

    plLeft_Coach = named<QWidget>(Layout_Info, "plLeft_Coach", info);
    auto* coach = new QVBoxLayout(plLeft_Coach);
    lbLeft_Coach = addLabel(plLeft_Coach, "lbLeft_Coach", "", coach);
    treeCoachs = named<QTreeWidget>(plLeft_Coach, "treeCoachs", coach);
    treeCoachs->setHeaderHidden(true);
    pmReport_School_GameResult = new QMenu(this);
    pmReport_School_GameResult->setObjectName(QStringLiteral("pmReport_School_GameResult"));

    plLeft = named<QWidget>(Layout_Info, "plLeft", info);
    auto* left = new QVBoxLayout(plLeft);
    left->setContentsMargins(0, 0, 0, 0);
    auto* counts = new QGridLayout;
    left->addLayout(counts);
    lbAthleteCounts = addLabel(plLeft, "lbAthleteCounts", "", nullptr);
    counts->addWidget(lbAthleteCounts, 0, 0);
    counts->setColumnStretch(0, 1);
    chkAllAthletes = addCheck(plLeft, "chkAllAthletes", "全选", nullptr);
    counts->addWidget(chkAllAthletes, 0, 1);
    lbInfoStatus = addLabel(plLeft, "lbInfoStatus", "", nullptr);
    counts->addWidget(lbInfoStatus, 0, 2);
    // A narrow list puts the status legend on a line of its own under the
    // count, where it is not cut off.
    new ResizeRelay(plLeft, [this, counts] {
        const QFontMetrics metrics(lbAthleteCounts->font());
        const int count = std::max({metrics.horizontalAdvance(lbAthleteCounts->text()),
                                    metrics.horizontalAdvance(QStringLiteral("勾选可批量审核")),
                                    metrics.horizontalAdvance(QStringLiteral("共有：9999 人"))});
        const int row = count + chkAllAthletes->sizeHint().width() + lbInfoStatus->width() + 4 * counts->spacing()
                        + plLeft->layout()->contentsMargins().left() + plLeft->layout()->contentsMargins().right();
        const bool wrap = row > plLeft->width();
        int at = 0, column = 0, span = 0, columns = 0;
        counts->getItemPosition(counts->indexOf(lbInfoStatus), &at, &column, &span, &columns);
        // Placed again only where it moves: a new place asks the page's layout again.
        if (wrap == (at == 1))
            return;
        counts->removeWidget(lbInfoStatus);
        if (wrap)
            counts->addWidget(lbInfoStatus, 1, 0, 1, 2, Qt::AlignRight);
        else
            counts->addWidget(lbInfoStatus, 0, 2);
    });
    ListAthletes = named<TItemListView>(plLeft, "ListAthletes", left);
    // Under the list: the coach mode's choice, offered by the training-team layouts only.
    plLeft_Bottom = named<QWidget>(plLeft, "plLeft_Bottom", left);
    auto* bottom = new QVBoxLayout(plLeft_Bottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    chkNotInDuty = addCheck(plLeft_Bottom, "chkNotInDuty", "包含所有曾经带训运动员", bottom);
    plLeft_Bottom->hide();
    plTeamButtons = named<QWidget>(plLeft, "plTeamButtons", left);
    plFunc_Gun_Athletes = named<QWidget>(plLeft, "plFunc_Gun_Athletes", left);
    ProgressBar1 = named<QProgressBar>(plLeft, "ProgressBar1", left);

    auto* tabs = new TPageTabs(Layout_Info);
    tabs->setObjectName(QStringLiteral("TabControl1"));
    info->addWidget(tabs);
    TabControl1 = tabs;
    // The page moves between its tabs itself, by function and menu: no tab row.
    TabControl1->tabBar()->hide();
    info->setStretchFactor(TabControl1, 1);
    auto tab = [this](const char* name, const char* caption) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        TabControl1->addTab(w, QString::fromUtf8(caption));
        return w;
    };
    tbEntry = tab("tbEntry", "资料登记");
    tabAthleteImport = tab("tabAthleteImport", "批量导入");
    tabGuns = tab("tabGuns", "枪支登记");
    tabGunBuyPlan = tab("tabGunBuyPlan", "订购计划");
    tabCultureResult_Enroll = tab("tabCultureResult_Enroll", "文化测试");
    tabGameResult = tab("tabGameResult", "参赛成绩");
    tabCultrueResult = tab("tabCultrueResult", "文化课成绩");
    tabTestResult = tab("tabTestResult", "体能测试");
    tabMedical = tab("tabMedical", "医疗档案");
    tabOutlineResult = tab("tabOutlineResult", "大纲考核");
    tabLevel = tab("tabLevel", "运动等级");
    tabFamily = tab("tabFamily", "家长信息");
    tabResume = tab("tabResume", "从训简历");
    tabTraining = tab("tabTraining", "集训");
    tabTrainingGame = tab("tabTrainingGame", "外训外赛");
    tabGameTraining = tab("tabGameTraining", "备战阵容");

    // The record tab: function bar, record panel and photo column.
    auto* entry = new QVBoxLayout(tbEntry);
    plFunc_Athlete = named<QWidget>(tbEntry, "plFunc_Athlete", entry);
    auto* funcRows = new QVBoxLayout(plFunc_Athlete);
    funcRows->setContentsMargins(0, 0, 0, 0);
    auto* func = new QHBoxLayout;
    funcRows->addLayout(func);
    btnTeamManage = addButton(plFunc_Athlete, "btnTeamManage", "队伍管理", func);
    btnTeamManage->hide();
    btnAddAthlete = addButton(plFunc_Athlete, "btnAddAthlete", "新增", func);
    btnStartIDCard = addButton(plFunc_Athlete, "btnStartIDCard", "读身份证", func);
    btnImportNationEnroll = addButton(plFunc_Athlete, "btnImportNationEnroll", "导入全国注册", func);
    chkAutoShowPhoto = addCheck(plFunc_Athlete, "chkAutoShowPhoto", "自动显示照片", func);
    chkNonLocal = addCheck(plFunc_Athlete, "chkNonLocal", "", func);
    ProgressBar2 = named<QProgressBar>(plFunc_Athlete, "ProgressBar2", func);
    // The record panel keeps its height of at least 620 on a low window: the
    // tab scrolls it instead of cutting its lower part off.
    QScrollArea* recordRoom = athleteColumnScroll(tbEntry, "sbAthlete_Info", entry);
    plAthlete_Info = named<QWidget>(recordRoom, "plAthlete_Info");
    recordRoom->setWidget(plAthlete_Info);
    auto* record = new QHBoxLayout(plAthlete_Info);
    // The tab's own margins already part the columns from the window's edge.
    record->setContentsMargins(0, 0, 0, 0);
    // The record is taller than most screens: its column scrolls.
    QScrollArea* infoScroll = athleteColumnScroll(plAthlete_Info, "plInfo1", record);
    plInfo1 = infoScroll;
    plInfo = named<QWidget>(nullptr, "plInfo");
    infoScroll->setWidget(plInfo);
    auto* fields = new QVBoxLayout(plInfo);
    lbPhotoStatus = addLabel(plInfo, "lbPhotoStatus", "", fields);
    for (auto [ptr, name, text] :
         {std::tuple{&lbQuality, "lbQuality", "自定义状态"}, {&lbSchoolTime, "lbSchoolTime", "入校时间"},
          {&lbSchool, "lbSchool", "训练/就读学校"}, {&lbSchoolCoach, "lbSchoolCoach", "带训教练"},
          {&lbNationEnrollNo, "lbNationEnrollNo", "全国注册号"}, {&lbTrainingTime, "lbTrainingTime", "从训时间"},
          {&lbNationality, "lbNationality", "民族"}, {&lbAddress_Athlete, "lbAddress_Athlete", "家庭住址"},
          {&lbUnit_Athlete, "lbUnit_Athlete", "注册单位"}, {&lbAthleteRemark, "lbAthleteRemark", "备注"}})
        *ptr = addLabel(plInfo, name, text, fields);
    edtNationEnrollNo = named<QLineEdit>(plInfo, "edtNationEnrollNo", fields);
    cmbNationality = named<QComboBox>(plInfo, "cmbNationality", fields);
    edtAddress_Athlete = named<QLineEdit>(plInfo, "edtAddress_Athlete", fields);
    cmbUnit_Athlete = named<QComboBox>(plInfo, "cmbUnit_Athlete", fields);
    cmbSport_Athlete = named<QComboBox>(plInfo, "cmbSport_Athlete", fields);
    cmbAthleteFlag_Athlete = named<QComboBox>(plInfo, "cmbAthleteFlag_Athlete", fields);
    cmbEnrollRequestType = named<QComboBox>(plInfo, "cmbEnrollRequestType", fields);
    cmbGrade_Athlete = named<QComboBox>(plInfo, "cmbGrade_Athlete", fields);
    cmbLevels = named<QComboBox>(tabLevel, "cmbLevels");
    cmbGameType_Gun = named<QComboBox>(tabGuns, "cmbGameType_Gun");
    cmbGun_Athletes = named<QComboBox>(tabGuns, "cmbGun_Athletes");
    cmbBuyPlan_GunType = named<QComboBox>(tabGunBuyPlan, "cmbBuyPlan_GunType");
    cmbAthlete_Guns = named<QComboBox>(plInfo, "cmbAthlete_Guns");
    for (auto [ptr, host, name] :
         {std::tuple{&cmbCounty, plInfo, "cmbCounty"}, {&cmbQuality, plInfo, "cmbQuality"},
          {&cmbBoardFeelType, plInfo, "cmbBoardFeelType"}, {&cmbBoardStandard, plInfo, "cmbBoardStandard"},
          {&cmbDormBuildingNo, plInfo, "cmbDormBuildingNo"}, {&cmbClassID, plInfo, "cmbClassID"},
          {&cmbTestTypes, tabTestResult, "cmbTestTypes"}, {&edtResult_GameName, tabGameResult, "edtResult_GameName"},
          {&cmbGameT_GameName, tabGameTraining, "cmbGameT_GameName"}})
        *ptr = named<QComboBox>(host, name);
    cmbAthleteFlag = named<QComboBox>(tabAthleteImport, "cmbAthleteFlag");
    cmbTrainingType = named<QComboBox>(tabTraining, "cmbTrainingType");
    cmbResult_GameClass = named<QComboBox>(tabGameResult, "cmbResult_GameClass");
    cmbTraining_GameClass = named<QComboBox>(tabTrainingGame, "cmbTraining_GameClass");
    cmbGameT_GameClass = named<QComboBox>(tabGameTraining, "cmbGameT_GameClass");
    pmApproveFail = new QMenu(this);
    pmApproveFail->setObjectName(QStringLiteral("pmApproveFail"));
    // The designed reasons come first; the server's reason list may rewrite any of the 30.
    const std::pair<const char*, const char*> reasons[] = {
        {"mTakePhoto", "缺照片或不清晰，退回重新采集"}, {"mTakeResidence", "缺户籍图片或不清晰，退回重新采集"},
        {"mTakeSchool", "缺学籍图片或不清晰，退回重新采集"}, {"mSchoolYears", "注册地学籍年限不符合要求，退回重新采集"},
        {"mTakeFinger", "缺指纹或指纹不清晰，退回重新采集"}, {"MenuItem3", "资料与图片均不合格，退回采集修改"},
        {"MenuItem6", "学籍卡印章不符合要求，退回重新采集"}, {"MenuItem7", "注册协议印章不符合要求，退回重新采集"},
        {"mInfoLack", "多项图片不全或不清晰，退回重新采集"}, {"MenuItem1", "注册协议书不清晰，退回采集修改"},
        {"MenuItem2", "学籍资料与学籍图片不一致，退回采集修改"}, {"mIDCard", "缺二代身份证，退回采集"},
        {"mIDCardPeroid", "二代身份证过期，退回采集更新"}, {"mInfoModify", "资料录入不全或错误，退回修改"},
        {"mNonLocal", "省外户籍资料项错误，退回修改"}, {"mSchoolCardNo", "学籍卡号资料项错误，退回修改"},
        {"mAgeError", "参赛年龄不符合要求，审核不通过"}, {"mInfoFetchin", "不符合省外户籍要求，审核不通过"},
        {"mOther", "其他原因，审核不通过"}};
    for (int i = 0; i < 30; ++i) {
        QAction* reason = pmApproveFail->addAction(QString());
        if (i < static_cast<int>(std::size(reasons))) {
            reason->setObjectName(QString::fromLatin1(reasons[i].first));
            reason->setText(QString::fromUtf8(reasons[i].second));
        } else {
            reason->setVisible(false);
        }
        connect(reason, &QAction::triggered, this, [this, reason] { mAgeErrorClick(reason); });
    }
    cmbSport_GameResult = named<QComboBox>(tabGameResult, "cmbSport_GameResult");
    cmbUnit_Gun = named<QComboBox>(tabGuns, "cmbUnit_Gun");
    cmbUnit_ByuPlan = named<QComboBox>(tabGunBuyPlan, "cmbUnit_ByuPlan");
    edtAthleteRemark = named<QLineEdit>(plInfo, "edtAthleteRemark", fields);
    myIDCardFrame = named<QWidget>(plInfo, "myIDCardFrame", fields);
    cmbFingers = named<QComboBox>(plInfo, "cmbFingers", fields);
    btnFinger1 = addButton(plInfo, "btnFinger1", "采集指纹1", fields);
    btnFinger2 = addButton(plInfo, "btnFinger2", "采集指纹2", fields);
    btnMatchFinger = addButton(plInfo, "btnMatchFinger", "指纹验证", fields);
    btnSetNoFinger = addButton(plInfo, "btnSetNoFinger", "无指纹", fields);
    plApprove = named<QWidget>(plInfo, "plApprove", fields);
    auto* approve = new QHBoxLayout(plApprove);
    addLabel(plApprove, "Label110", "请输入审核退回的原因", approve);
    edtApproveMsg = named<QLineEdit>(plApprove, "edtApproveMsg", approve);
    edtApproveMsg->setPlaceholderText(QStringLiteral("退回原因请包含退回、采集、修改等字样"));
    btnApproveBack = addButton(plApprove, "btnApproveBack", "输入原因退回", approve);
    plApprove->hide();
    plCoachHistory = named<QWidget>(plInfo, "plCoachHistory", fields);
    plRemark_Athlete = named<QWidget>(plInfo, "plRemark_Athlete", fields);
    plAthlete_Guns = named<QWidget>(plInfo, "plAthlete_Guns", fields);
    // The photo column is a scroll box: its content keeps its height of at
    // least 680 and scrolls where the window is lower.
    QScrollArea* photoBox = athleteColumnScroll(plAthlete_Info, "plImage1", record);
    plImage1 = photoBox;
    plImage = named<QWidget>(photoBox, "plImage");
    photoBox->setWidget(plImage);
    // Beside a scroll bar the 340 column leaves the photo content 326.
    plImage->setMinimumWidth(320);
    auto* image = new QVBoxLayout(plImage);
    cmbPhotoTitles = named<QComboBox>(plImage, "cmbPhotoTitles", image);
    btnPhotoTake = addButton(plImage, "btnPhotoTake", "拍照", image);
    btnPhotoDelete = addButton(plImage, "btnPhotoDelete", "删除", image);
    btnPhotoMatch = addButton(plImage, "btnPhotoMatch", "比对", image);
    plLevel_Photo = named<QWidget>(plImage, "plLevel_Photo", image);
    plPhoto = named<QWidget>(LayoutForm, "plPhoto");
    plBigImage = named<QWidget>(Layout_Info, "plBigImage");
    plBigImage->hide();

    // The result tabs' own panels.
    auto resultTab = [this](QWidget* tab, const char* panel, const char* back, QPushButton** backButton) {
        auto* l = new QVBoxLayout(tab);
        auto* buttons = named<QWidget>(tab, panel, l);
        ResultButtonPanels << buttons;
        new QHBoxLayout(buttons);
        if (backButton)
            *backButton = addButton(tab, back, "返回资料界面", l);
        return buttons;
    };
    auto* gameButtons = resultTab(tabGameResult, "plGameResultButtons", "btnToEntry", &btnToEntry);
    btnAddResult = addButton(gameButtons, "btnAddResult", "添加", gameButtons->layout());
    btnReadResultByID = addButton(gameButtons, "btnReadResultByID", "按身份证号查询注册系统成绩", gameButtons->layout());
    auto* cultureButtons = resultTab(tabCultrueResult, "plCultureButtons", "btnToEntry3", &btnToEntry3);
    btnAddCultureResult = addButton(cultureButtons, "btnAddCultureResult", "添加", cultureButtons->layout());
    auto* testButtons = resultTab(tabTestResult, "plTestResult_Buttons", "btnToEntry4", &btnToEntry4);
    btnAddTestResult = addButton(testButtons, "btnAddTestResult", "添加", testButtons->layout());
    auto* outlineButtons = resultTab(tabOutlineResult, "plOutlineButtons", "btnToEntry5", &btnToEntry5);
    btnAddOutline = addButton(outlineButtons, "btnAddOutline", "添加", outlineButtons->layout());
    resultTab(tabLevel, "plLevelButtons", "btnToEntry6", &btnToEntry6);
    auto* medical = new QVBoxLayout(tabMedical);
    btnToEntry9 = addButton(tabMedical, "btnToEntry9", "返回资料界面", medical);
    edtMedicalDate = named<QLineEdit>(tabMedical, "edtMedicalDate", medical);
    btnAddMedical = addButton(tabMedical, "btnAddMedical", "添加", medical);
    for (const char* name : {"edtDescribed", "edtChecked", "edtSpecial", "edtPhysiological", "edtDiagnose", "edtAdviced"})
        MedicalTexts << named<QTextEdit>(tabMedical, name, medical);
    // The six sections leave the record list below them its room.
    for (QTextEdit* text : MedicalTexts)
        text->setMaximumHeight(60);
    auto* enroll = new QVBoxLayout(tabCultureResult_Enroll);
    btnAddCulture_Enroll = addButton(tabCultureResult_Enroll, "btnAddCulture_Enroll", "添加", enroll);
    btnToEntry2 = addButton(tabCultureResult_Enroll, "btnToEntry2", "返回资料界面", enroll);
    cmbGames = named<QComboBox>(tabCultureResult_Enroll, "cmbGames", enroll);
    btnSaveCoach = addButton(gameButtons, "btnSaveCoach", "修改相关的教练", gameButtons->layout());
    auto* resume = named<QWidget>(tabResume, "plResumeButtons", new QVBoxLayout(tabResume));
    auto* family = named<QWidget>(tabFamily, "plFamilyButtons", new QVBoxLayout(tabFamily));
    ResultButtonPanels << resume << family;
    plGameResultEntry = named<QWidget>(tabGameResult, "plGameResultEntry", tabGameResult->layout());
    btnToEntry_Result = addButton(plGameResultEntry, "btnToEntry_Result", "", nullptr);
    lbGameResult = addLabel(tabGameResult, "lbGameResult", "", tabGameResult->layout());
    lbCutureResult = addLabel(tabCultrueResult, "lbCutureResult", "", tabCultrueResult->layout());

    for (int i = 1; i <= 20; ++i)
        CourseChecks << named<QCheckBox>(tabCultrueResult, qPrintable(QStringLiteral("chkCourse%1").arg(i, 2, 10, QChar('0'))));
    for (int i = 1; i <= 24; ++i) {
        TestChecks << named<QCheckBox>(tabTestResult, qPrintable(QStringLiteral("chkTest_%1").arg(i, 2, 10, QChar('0'))));
        OutlineChecks << named<QCheckBox>(tabOutlineResult,
                                          qPrintable(QStringLiteral("chkOutline_%1").arg(i, 2, 10, QChar('0'))));
    }

    // The lists the configuration empties; the result tabs fill their own.
    PageLists << ListAthletes;
    for (auto [host, name] : {std::pair{tabCultrueResult, "ListCulture"}, {tabCultureResult_Enroll, "ListCulture_Enroll"},
                              {tabFamily, "ListFamily"}, {tabGameResult, "ListResult"}, {tabGunBuyPlan, "ListBuyPlan"},
                              {tabGuns, "ListGun_Athletes"}, {tabLevel, "ListLevel"}, {tabMedical, "ListMedical"},
                              {tabOutlineResult, "ListOutlineReuslt"}, {tabResume, "ListResume"},
                              {tabTestResult, "ListTestResult"}, {tabTraining, "ListTraining"},
                              {tabTrainingGame, "ListTrainingGame"}}) {
        auto* list = named<TItemListView>(host, name);
        if (!host->layout())
            new QVBoxLayout(host);
        host->layout()->addWidget(list);
        PageLists << list;
        if (list->objectName() == QLatin1String("ListGun_Athletes"))
            ListGun_Athletes = list;
        else if (list->objectName() == QLatin1String("ListBuyPlan"))
            ListBuyPlan = list;
    }

    // The related-record tabs' captions above their lists.
    for (auto [ptr, host, name] :
         {std::tuple{&lbMedical, tabMedical, "lbMedical"}, {&lbTestResult, tabTestResult, "lbTestResult"},
          {&lbOutlineResult, tabOutlineResult, "lbOutlineResult"}, {&lbTitle_Level, tabLevel, "lbTitle_Level"},
          {&lbTitle_Resume, tabResume, "lbTitle_Resume"}, {&lbTitle_Family, tabFamily, "lbTitle_Family"}}) {
        *ptr = named<QLabel>(host, name);
        static_cast<QVBoxLayout*>(host->layout())->insertWidget(0, *ptr);
    }
    createMenus();
    createRecordTabControls();
    ListAthletes->viewport()->setMouseTracking(true);
    ListAthletes->viewport()->installEventFilter(this);
    connect(ListAthletes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListAthletesItemClick(ListAthletes, item); });
    connect(ListAthletes, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListAthletesButtonClick(ListAthletes, item); });
    connect(treeCoachs, &QTreeWidget::itemClicked, this, [this] { treeCoachsClick(treeCoachs); });
    connect(treeCoachs, &QTreeWidget::itemDoubleClicked, this, [this] { treeCoachsDblClick(treeCoachs); });
    treeCoachs->viewport()->setMouseTracking(true);
    treeCoachs->viewport()->installEventFilter(this);
    connect(btnTeamManage, &QPushButton::clicked, this, [this] { btnTeamManageClick(btnTeamManage); });
    connect(btnApproveBack, &QPushButton::clicked, this, [this] { btnApproveBackClick(btnApproveBack); });
    connect(chkAllAthletes, &QCheckBox::toggled, this, [this] { chkAllAthletesChange(chkAllAthletes); });
    connect(cmbEntryGame, &QComboBox::activated, this, [this] { cmbEntryGameChange(cmbEntryGame); });
    connect(cmbQuerySchool, &QComboBox::activated, this, [this] { cmbQuerySchoolChange(cmbQuerySchool); });
    connect(cmbUnit, &TComboEdit::popupClosed, this, [this] { cmbUnitClosePopup(cmbUnit); });
    connect(cmbSport, &QComboBox::activated, this, [this] { cmbSportChange(cmbSport); });
    connect(chkOnlyToDo, &QCheckBox::toggled, this, [this] { chkOnlyToDoChange(chkOnlyToDo); });
    connect(chkOnlyFail, &QCheckBox::toggled, this, [this] { chkOnlyFailChange(chkOnlyFail); });
    connect(chkOnlyOK, &QCheckBox::toggled, this, [this] { chkOnlyOKChange(chkOnlyOK); });
    // A double-click clears the box it was made on, text included where one is typed.
    for (TComboEdit* box : {cmbUnit, cmbSport, cmbUnitDeclare_Title})
        connect(box, &TComboEdit::doubleClicked, this, [box] {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        });
    for (TComboEdit* box : {cmbClass, cmbFromCounty, cmbCoach, cmbAthlete_Flag, cmbQueryRequestType})
        connect(box, &TComboEdit::doubleClicked, this, [box] { box->setCurrentIndex(-1); });
    edtName_Search->installEventFilter(this);
    for (TComboEdit* box : {cmbEntryGame, cmbQuerySchool, cmbClass, cmbQueryRequestType, cmbUnit, cmbUnitDeclare_Title,
                            cmbSport, cmbFromCounty, cmbAthlete_Flag, cmbCoach}) {
        connect(box, &TComboEdit::popupOpened, box, [box] { widenPopup(box); });
        // A chosen name longer than the box shows from its start.
        connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
    }
    for (QPushButton* b : {btnToEntry, btnToEntry2, btnToEntry3, btnToEntry4, btnToEntry5, btnToEntry6, btnToEntry9})
        connect(b, &QPushButton::clicked, this, [this, b] { btnToEntryClick(b); });

    createRecordFields();
    createMediaColumn();
    createRecordPanel();
    createImportTab();
    setupCardFrame();

    createInfoEntryMenus();
    createBuyPlanControls();
    createTeamPlanControls();
    createTrainingControls();
    createLineUpControls();
    createGunControls();
    createReportMenus();
    createSchoolReportControls();
    createSummaryReportItems();
    createSquadReportItems();
    createTestReportControls();
    createTrainingReportItems();
    // A double-click on the command row's free space opens the import tab; on a button it is the button's.
    new DoubleClickWatch(plFunc_Athlete, [this] { plFunc_AthleteDblClick(plFunc_Athlete); }, DoubleClickWatch::PassOn);
    // The panel sizes follow the page as it is resized. The record tab's height is the room it is
    // given, never what its panels ask: their sizes come from that room and would otherwise grow it.
    tbEntry->setProperty("roomOnly", true);
    tabs->followCurrent();
    InfoResize = new ResizeGuard(this, [this] { arrangeInfo(); });
    new ResizeRelay(Layout_Info, InfoResize);
    new ResizeRelay(plInfo1, [this] { plInfo1Resize(plInfo1); });
    // A page grown past its host by the columns' least widths gives the list less again.
    new ResizeRelay(LayoutForm, [this] {
        LayoutFormResize(LayoutForm);
        InfoResize->Resized();
    });
    new HostResizeWatch(LayoutForm, InfoResize);
    // A panel shown or hidden changes what the columns ask for without a resize.
    new ResizeRelay(LayoutForm, InfoResize, QEvent::LayoutRequest);
    treeCoachs->setContextMenuPolicy(Qt::CustomContextMenu);
    // Its menus read the current node; a click would drop a double-clicked group's mark.
    // Only the layouts that give the tree a menu let a right-click pick a node.
    const auto offered = [this] { return TreeCoachsPopupMenu != nullptr; };
    new RightClickPicksItem(treeCoachs, RightClickPicksItem::CurrentOnly, offered);
    connect(treeCoachs, &QWidget::customContextMenuRequested, this, [this, offered](const QPoint& at) {
        if (offered())
            TreeCoachsPopupMenu->popup(treeCoachs->viewport()->mapToGlobal(at));
    });
}

void TFrmAthlete::FormCreate(QObject* /*Sender*/)
{
    ProgressBar1->hide();
    plLevel_Photo->hide();
    ProgressBar2->hide();
    TabControl1->setCurrentWidget(tbEntry);
    for (QCheckBox* c : CourseChecks)
        c->hide();
    for (QCheckBox* c : TestChecks + OutlineChecks) {
        c->setChecked(false);
        c->hide();
    }
    plPhoto->hide();
    plBigImage->hide();
    PageSchoolId = DM->Login.schoolid;
    PageSchoolName = DM->Login.schoolname;
    plRemark_Athlete->hide();
    plGameResultEntry->hide();
    btnToEntry_Result->setText(QStringLiteral("切\r换\r到\r传\r统\r录\r入\r模\r式"));
}

void TFrmAthlete::FormClose(QObject* /*Sender*/)
{
    if (cardFrame())
        cardFrame()->CloseReader();
}

void TFrmAthlete::FormDestroy(QObject* /*Sender*/)
{
    PhotoTitleIds.clear();
    PhotoTitleWidths.clear();
    PhotoTitleHeights.clear();
    AthleteFlagIds.clear();
    ClassIds.clear();
}

namespace {

int effectiveType(int athleteType, int loginFlag)
{
    if (athleteType >= 0)
        return athleteType;
    if (loginFlag == 22 || loginFlag == 20 || loginFlag == 34)
        return 11;
    return loginFlag == 30 ? 12 : 28;
}

bool changesByDefault(int functionCode)
{
    switch (functionCode) {
    case 3: case 4: case 5: case 18: case 21:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TFrmAthlete::applyStaffId(int userClass, const QString& staffId)
{
    // A role switch in the user centre keeps the staff id: the class is taken
    // and the page reloads, so it does not stay on the old role.
    if (PageStaffId.isEmpty() || PageStaffId != staffId || PageUserClass != userClass) {
        ReloadNeeded = true;
        PageStaffId = staffId;
        PageUserClass = userClass;
    } else {
        ReloadNeeded = false;
    }
}

void TFrmAthlete::storeContext(int userClass, const QString& staffId, int athleteType, int gameId,
                               const QString& listAddon, bool unfilteredListAllowed, bool addAllowed,
                               int functionCode)
{
    applyStaffId(userClass, staffId);
    if (gameId > 0 && gameId != PageGameId) {
        PageGameId = gameId;
        ReloadNeeded = true;
    }
    // Between two types above 20 the stored one stays.
    if ((athleteType <= 20 || PageAthleteType <= 20) && athleteType != PageAthleteType) {
        PageAthleteType = athleteType;
        ReloadNeeded = true;
    }
    if (functionCode != PageFunctionCode || FirstLoadFailed)
        ReloadNeeded = true;
    EffectiveAthleteType = effectiveType(PageAthleteType, DM->Login.userflag);
    if (ReloadNeeded)
        FirstListLoaded = false;
    PhotoTitlesType = -1;
    PageListAddon = listAddon;
    QuerySchoolId.clear();
    PageSchoolId = DM->Login.schoolid;
    PageSchoolName = DM->Login.schoolname;
    UnfilteredListAllowed = unfilteredListAllowed;
    AddAllowed = addAllowed;
    BatchEntryAllowed = ImportTabPrepared = GameResultTabPrepared = false;
    RequestKind = -1;
    SchoolRequestKind = -1;
    PageFunctionCode = functionCode;
}

void TFrmAthlete::SetAthleteContext(int userClass, const QString& staffId, int athleteType, int gameId,
                                    const QString& listAddon, bool unfilteredListAllowed, bool addAllowed,
                                    bool editAllowed, int functionCode, int ownerOption)
{
    storeContext(userClass, staffId, athleteType, gameId, listAddon, unfilteredListAllowed, addAllowed, functionCode);
    OwnerOption = ownerOption;
    EditAllowed = editAllowed;
    PageEditMode = (addAllowed || editAllowed || changesByDefault(functionCode)) ? 3 : 4;
    showStartTab(true);
}

void TFrmAthlete::SetAthleteAccessContext(int userClass, const QString& staffId, int athleteType, int gameId,
                                          const QString& listAddon, bool unfilteredListAllowed, bool addAllowed,
                                          bool editAllowed, int functionCode, bool accessGranted)
{
    storeContext(userClass, staffId, athleteType, gameId, listAddon, unfilteredListAllowed, addAllowed, functionCode);
    EditAllowed = editAllowed;
    OwnerOption = -1;
    PageEditMode = (accessGranted || changesByDefault(functionCode)) ? 3 : 4;
    showStartTab(false);
}

void TFrmAthlete::showStartTab(bool forceResultMode)
{
    struct StartTab {
        int code;
        QWidget* tab;
        QPushButton* hiddenBack;
    };
    const StartTab tabs[] = {
        {41, tabGuns, nullptr},           {43, tabGunBuyPlan, nullptr},       {26, tabCultureResult_Enroll, nullptr},
        {28, tabCultureResult_Enroll, nullptr}, {31, tabGameResult, btnToEntry}, {38, tabGameResult, btnToEntry},
        {32, tabCultrueResult, btnToEntry3}, {33, tabTestResult, btnToEntry4}, {34, tabMedical, btnToEntry9},
        {36, tabOutlineResult, btnToEntry5}, {37, tabLevel, btnToEntry6},
    };
    if (PageFunctionCode == 99) {
        plFunc_AthleteDblClick(this);
        return;
    }
    if (PageFunctionCode == 26)
        PageEditMode = 3;
    if (PageFunctionCode == 28)
        PageEditMode = 4;
    for (const StartTab& t : tabs) {
        if (t.code != PageFunctionCode)
            continue;
        TabControl1->setCurrentWidget(t.tab);
        // As a change to these tabs does: the next athlete sets their choices up.
        if (t.tab == tabTestResult || t.tab == tabOutlineResult)
            TestTypesSport.clear();
        if (t.tab == tabGameResult)
            ShowReadResultByID();
        if (t.hiddenBack) {
            t.hiddenBack->hide();
            if (forceResultMode)
                PageEditMode = 3;
        }
        return;
    }
    TabControl1->setCurrentWidget(tbEntry);
    for (QPushButton* b : {btnToEntry, btnToEntry3, btnToEntry4, btnToEntry9, btnToEntry5, btnToEntry6})
        b->show();
}

void TFrmAthlete::SetBatchEntryAllowed(bool allowed)
{
    BatchEntryAllowed = allowed;
}

void TFrmAthlete::SetViewKind(int viewKind)
{
    if (viewKind != PageViewKind)
        ReloadNeeded = true;
    PageViewKind = viewKind;
}

void TFrmAthlete::ResetAthleteContext(int userClass, const QString& staffId)
{
    applyStaffId(userClass, staffId);
    PageGameId = 0;
    if (ReloadNeeded)
        FirstListLoaded = false;
    PhotoTitlesType = 0;
    PageAthleteType = 0;
    PageListAddon.clear();
    UnfilteredListAllowed = AddAllowed = BatchEntryAllowed = ImportTabPrepared = GameResultTabPrepared = false;
    OwnerOption = RequestKind = -1;
    SchoolRequestKind = -1;
    PageFunctionCode = (userClass == 0 || userClass == 21) ? 0 : 9;
    EffectiveAthleteType = 0;
}

void TFrmAthlete::OpenAthletePage(QObject* /*Sender*/)
{
    ++OpenCount;
    scrollHostToTop();
    if (!ReloadNeeded)
        return;
    ConfigureAthletePage(PageUserClass, PageAthleteType);
    LoadAthleteCodeLists();
    // The layout placed the record's panels; a page with no record shown offers none of them.
    ClearAthletePanel();
    ReloadNeeded = false;
    FirstLoadFailed = false;
    Layout_InfoResize(this);
    switch (PageFunctionCode) {
    case 31:
        RefillGameResultTree(true);
        mInfo_ResultGameClick(this);
        return;
    case 41:
        LoadGunList();
        return;
    case 42:
        QueryAthletes();
        return;
    case 43:
        LoadBuyPlanTotals();
        return;
    default:
        break;
    }
    const LoginRecord& login = DM->Login;
    if ((login.orgfunctype == 6 || PageViewKind == 6) && !(login.userflag == 23 && login.userpower == 0)) {
        LoadCoachTree();
        return;
    }
    if (FirstListLoaded)
        return;
    switch (PageUserClass) {
    case 0:
        NewAthlete();
        FirstListLoaded = true;
        break;
    case 21:
        ShowAthlete(PageStaffId);
        FirstListLoaded = true;
        break;
    case 20: case 22: case 23: case 30:
        // A failed list leaves the context marked, so the next opening retries.
        FirstLoadFailed = !QueryAthletes();
        FirstListLoaded = !FirstLoadFailed;
        ReloadNeeded = FirstLoadFailed;
        break;
    default:
        break;
    }
}

void TFrmAthlete::Layout_InfoResize(QObject* /*Sender*/)
{
    if (InfoResize)
        InfoResize->Run();
}

void TFrmAthlete::arrangeInfo()
{
    const int h = Layout_Info->height();
    const int record = h - plFunc_Athlete->height() - 8;
    plAthlete_Info->setMinimumHeight(record > 620 ? record : 620);
    plImage->setFixedHeight(h < 690 ? 680 : h - 20);
    if (plResultQuery)
        plResultQuery->setFixedHeight(h > 720 ? 400 : 320);
    ArrangeInfoWidths();
}

void TFrmAthlete::ArrangeInfoWidths()
{
    const LoginRecord& login = DM->Login;
    // A panel counts as shown as the page set it, whichever tab is on show: on a
    // result tab the record panel is out of sight, and the list would otherwise
    // take the whole room from the tab and grow the page past the window.
    const bool coachShown = !plLeft_Coach->isHidden();
    const bool recordShown = !plInfo1->isHidden();
    int w = 460;
    if (login.orgfunctype == 6 || PageViewKind == 6)
        w = coachShown ? 420 : 360;
    // The record's fields stand whole only where the column holds them and
    // its scroll bar: that is the least width, whatever the layout asks.
    w = std::max(w, plInfo1->minimumSizeHint().width());
    // The photo column likewise, where the record tab shows it: a width set
    // for it never cuts its content.
    if (TabControl1->currentWidget() == tbEntry && plImage1->maximumWidth() < plImage1->minimumSizeHint().width())
        plImage1->setFixedWidth(plImage1->minimumSizeHint().width());
    // The widths just fixed take effect first: a stale record width would
    // shrink the list and the photo column again at every call.
    const QWidget* host = LayoutForm->parentWidget();
    // How much more the page asks for than the room it really has (less than
    // nothing where room is spare): the host's width, or the window's view of
    // it where the host itself has already grown past the window.
    auto excess = [&] {
        if (Layout_Info->layout())
            Layout_Info->layout()->activate();
        if (!host || !LayoutForm->layout())
            return 0;
        LayoutForm->layout()->activate();
        int need = LayoutForm->minimumSizeHint().width();
        // The tabs ask for the one on show: the record tab counts as well.
        if (QWidget* current = TabControl1->currentWidget(); recordShown && current && current != tbEntry)
            need += std::max(0, tbEntry->minimumSizeHint().width() - current->minimumSizeHint().width());
        int over = need - host->width();
        QWidget* view = windowView(LayoutForm->parentWidget());
        if (auto* area = qobject_cast<QScrollArea*>(view->parentWidget()); area && area->widget()) {
            if (area->widget()->layout())
                area->widget()->layout()->activate();
            over = std::max(over, area->widget()->minimumSizeHint().width() - view->width());
        }
        return over;
    };
    // A column never narrower than its least width pushes the page past the
    // window instead: the room it would have is its width less that overflow.
    const int over = std::max(0, excess());
    const int room = over > 0 ? plInfo1->minimumSizeHint().width() - over : plInfo1->width();
    if (recordShown && room < w) {
        const int d = (w - room) / 2;
        plLeft->setFixedWidth(qMax(200, plLeft->width() - d + 10));
        plImage1->setFixedWidth(qMax(plImage1->minimumSizeHint().width(), plImage1->width() - d - 10));
    } else if (coachShown && !recordShown) {
        // The area as wide as the page will stand, not as wide as it has overflowed.
        setLaidOutWidth(plLeft, Layout_Info->width() - over - plLeft_Coach->width() - 330);
    }
    // Beside the coach tree a result or medical tab needs more than a laptop's
    // window leaves, as may the record beside the photo column: the list
    // gives way, down to 200, so nothing is cut; without the list the coach
    // tree does. Its width follows from the room and the other columns, never
    // from a width it had before: where the window widens again, or the coach
    // tree narrows, it takes back up to the width the arrangement gave it.
    QWidget* givesWay = !plLeft->isHidden() ? plLeft : !plLeft_Coach->isHidden() ? plLeft_Coach : nullptr;
    if (givesWay) {
        const int current = givesWay->maximumWidth();
        const int laidOut = givesWay->property("laidOutWidth").isValid() ? givesWay->property("laidOutWidth").toInt()
                                                                           : current;
        const int fits = std::max(std::min(200, current), std::min(laidOut, current - excess()));
        if (fits != current)
            givesWay->setFixedWidth(fits);
    }
}

void TFrmAthlete::setLaidOutWidth(QWidget* column, int width)
{
    column->setProperty("laidOutWidth", width);
    column->setFixedWidth(width);
}

void TFrmAthlete::scrollHostToTop()
{
    // Each function opens at the page's top, not where the last one was left.
    for (QWidget* w = LayoutForm->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->verticalScrollBar()->setValue(0);
            area->horizontalScrollBar()->setValue(0);
        }
}

void TFrmAthlete::plInfo1Resize(QObject* /*Sender*/)
{
    // The width follows the column beside its scroll bar, never under 460.
    plInfo->setFixedHeight(plInfo1->height() < 980 ? 980 : plInfo1->height() - 1);
}

void TFrmAthlete::LayoutFormResize(QObject* /*Sender*/)
{
    if (LayoutForm->height() > 700)
        plPhoto->setFixedHeight(qMin(LayoutForm->height() - 160, 800));
    if (LayoutForm->width() > 1000)
        plPhoto->setFixedWidth(qMin(LayoutForm->width() - 200, 1000));
}
