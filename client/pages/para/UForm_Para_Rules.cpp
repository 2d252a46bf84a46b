// The rule tab: the code tables, the game chooser, the rule tree with its
// selection and panels, and the game record with its saves, pictures, QR
// codes and the adding of a sport.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "ShellOpen.h"

#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace RuleCodes {
// Codes and labels are parallel arrays: a combo holds the labels in this order, and its position
// is turned into the code by the same index. Position 9 stands for code 19, since 17 and 18 do not
// occur. Both arrays must grow together and in the same place.
const std::array<int, 20> GameTypeCodes = {8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 21, 22, 23, 24, 25, 30, 35, 36, 48, 49};
const std::array<const char*, 20> GameTypeLabels = {
    "8-全运会",     "9-全国锦标赛", "10-其他全国赛事", "11-省运会",       "12-省级锦标赛",   "13-省级冠军赛",
    "14-省级分区赛", "15-省级排名赛", "16-省级联赛",     "19-省级其他赛事", "21-市运会",       "22-市级锦标赛",
    "23-市级冠军赛", "24-市级排名赛 ", "25-市级其他赛事", "30-传统校锦标赛", "35-俱乐部赛",     "36-其他赛事",
    "48-文化测试",   "49-体能测试"};
// The order is that of the list on screen, not numeric: position 1 is code 28 and position 2 is
// code 1. Storing the position instead of the code would select another mode.
const std::array<int, 9> EntrySourceTypeCodes = {0, 28, 1, 2, 21, 22, 23, 24, 16};
const std::array<const char*, 9> EntrySourceTypeLabels = {
    "注册系统运动员资料模式",
    "参赛单位非注册运动员资料模式",
    "混合模式（注册单位用注册运动员，参赛单位用非注册运动员）",
    "混合模式2（体育局注册运动员+学校组注册运动员）",
    "非注册标准资料模式(不需审核)",
    "非注册简单资料模式(不需审核)",
    "非注册标准资料审核模式(需审核才可报名)",
    "非注册精简资料模式(不需图片资料)",
    "学校组注册运动员"};
// Gives the text for a list position, not for a code; position 6 belongs to code 23. A position
// outside the table yields an empty string.
QString EntrySourceTypeLabel(int position, bool groupList)
{
    // The age group's list words its position 6 apart from the game's.
    if (groupList && position == 6)
        return QString::fromUtf8("非注册标准资料模式(需审核才可报名)");
    return position >= 0 && position < static_cast<int>(EntrySourceTypeLabels.size())
               ? QString::fromUtf8(EntrySourceTypeLabels[static_cast<std::size_t>(position)])
               : QString();
}
// Positions and codes agree up to 5 and then part: position 6 is code 8, because 6 and 7 are not
// in use here.
const std::array<int, 9> EventTypeCodes = {0, 1, 2, 3, 4, 5, 8, 9, 10};
const std::array<const char*, 9> EventTypeLabels = {"单人项目", "个人全能项目", "双人项目",
                                                    "三人项目", "接力项目",     "集体项目",
                                                    "团体项目", "不需报名的计分全能项", "不需报名的团体项"};
// Code 6 stands third and code 5 eighth, so that the timed formats and the measured ones stay
// together in the list. The position must be translated before it is saved or shown.
const std::array<int, 11> EventClassCodes = {0, 1, 6, 2, 3, 4, 7, 5, 8, 16, 19};
const std::array<const char*, 11> EventClassLabels = {"不输入报名成绩",
                                                      "短距计时(ss.xx)小于1分钟",
                                                      "中长距计时(m:ss.xx)小于10分钟",
                                                      "长距计时(mm:ss.xx)可大于10分钟",
                                                      "特长距计时(hh:mm:ss)精确到秒",
                                                      "田赛测距成绩(yy.xx)",
                                                      "田赛短测距成绩(y.xx)",
                                                      "记重量成绩(3位整数）",
                                                      "记重量成绩(3位整数+1位小数）",
                                                      "联合组队名称",
                                                      "无格式控制"};
}  // namespace RuleCodes

namespace {

// Decides what createGamePanel does with a field: three kinds limit the characters that can be
// typed, ReadOnly disables the field and leaves it without a save, and Text does neither.
enum class EditKind { Text, Digits, Time, Money, ReadOnly };

// A pointer to member lets one row serve twice: createGamePanel creates the field through it and
// LoadGameFields fills it. A length of 0 sets no limit.
struct GameEdit {
    QLineEdit* TFrmPara::*member;
    const char* name;
    const char* column;
    const char* title;
    EditKind kind;
    int length;
};

// The game's text edits, saved by their exit (path E) unless read-only.
const GameEdit gameEdits[] = {
    {&TFrmPara::edtGameID, "edtGameID", "GameID", "赛事代码", EditKind::ReadOnly, 0},
    {&TFrmPara::edtEnrollYear_Game, "edtEnrollYear_Game", "EnrollYear", "赛事年份", EditKind::Digits, 4},
    {&TFrmPara::edtGameName, "edtGameName", "GameName", "赛事名称", EditKind::Text, 0},
    {&TFrmPara::edtGameAddress, "edtGameAddress", "GameAddress", "赛事地点", EditKind::Text, 0},
    {&TFrmPara::edtGameToken, "edtGameToken", "GameToken", "赛事令牌", EditKind::ReadOnly, 0},
    {&TFrmPara::edtEntryStartTime, "edtEntryStartTime", "EntryStartTime", "报名开始时间", EditKind::Time, 5},
    {&TFrmPara::edtEntryEndTime, "edtEntryEndTime", "EntryEndTime", "报名截止时间", EditKind::Time, 5},
    {&TFrmPara::edtEntryDelayDays, "edtEntryDelayDays", "EntryDelayDays", "报名项目延期显示（天）", EditKind::Digits, 2},
    {&TFrmPara::edtMaxEntryAge, "edtMaxEntryAge", "MaxEntryAge", "最大报名年龄", EditKind::Digits, 2},
    {&TFrmPara::edtStartYear, "edtStartYear", "StartYear", "周期起始年份", EditKind::Digits, 4},
    {&TFrmPara::edtEntryTimes, "edtEntryTimes", "EntryTimes", "周期内需参加前续赛事（次）", EditKind::Digits, 2},
    {&TFrmPara::edtEntryTimes2, "edtEntryTimes2", "EntryTimes2", "外籍运动员需参加（次）", EditKind::Digits, 2},
    {&TFrmPara::edtEntryFromGameID, "edtEntryFromGameID", "EntryFromGameID", "需已在指定赛事中已报名才能报名",
     EditKind::Digits, 5},
    {&TFrmPara::edtScoreCounts, "edtScoreCounts", "ScoreCounts", "团体总分仅计算前几个成绩最好项目(0不限制)",
     EditKind::Digits, 2},
    {&TFrmPara::edtShowRankCounts, "edtShowRankCounts", "ShowRankCounts", "总分榜奖牌榜仅显示前几名", EditKind::Digits,
     2},
    {&TFrmPara::edtFeeSolo, "edtFeeSolo", "FeeSolo", "个人项收费额", EditKind::Money, 6},
    {&TFrmPara::edtFeeDuet, "edtFeeDuet", "FeeDuet", "双人项收费额", EditKind::Money, 6},
    {&TFrmPara::edtFeeMulti, "edtFeeMulti", "FeeMulti", "多人项收费额（元）", EditKind::Money, 6},
};

// Like GameEdit, but the dates need neither a kind nor a length; all of them are bound to the same
// save.
struct GameDate {
    TOptionalDateEdit* TFrmPara::*member;
    const char* name;
    const char* column;
    const char* title;
};

// Path D; the last two hold a month.
const GameDate gameDates[] = {
    {&TFrmPara::edtStartDate, "edtStartDate", "StartDate", "赛事开始日期"},
    {&TFrmPara::edtEndDate, "edtEndDate", "EndDate", "赛事截止日期"},
    {&TFrmPara::edtInfoStartDate, "edtInfoStartDate", "InfoStartDate", "信息发布开始日期"},
    {&TFrmPara::edtInfoEndDate, "edtInfoEndDate", "InfoEndDate", "信息发布截止日期"},
    {&TFrmPara::edtCardInfoStartDate, "edtCardInfoStartDate", "CardInfoStartDate", "参赛人员信息采集开始日期"},
    {&TFrmPara::edtCardInfoEndDate, "edtCardInfoEndDate", "CardInfoEndDate", "参赛人员信息采集截止日期"},
    {&TFrmPara::edtNeedCultureStart, "edtNeedCultureStart", "NeedCultureStart", "需文化成绩的出生年月：起始"},
    {&TFrmPara::edtNeedCultureEnd, "edtNeedCultureEnd", "NeedCultureEnd", "截止"},
};

// The path selects the binding: 'R' gets none and is disabled, 'S' saves the reversed value, and
// '1' and '2' are both saved as they stand.
struct GameCheck {
    const char* name;
    const char* column;
    const char* title;
    char path;  // '1' C1, '2' C2, 'S' status, 'R' display only
};

// The boxes are found again by name when a record is loaded, so a name must be unique within the
// form. It cannot be derived from the column: NeedSchoolGrade belongs to chkNeedSchoolGrade_Game.
const GameCheck gameChecks[] = {
    {"chkStatus", "Status", "关闭该赛事所有功能", 'S'},
    {"chkInfoStatus", "InfoStatus", "开启WEB赛事信息发布", '1'},
    {"chkEntryStatus", "EntryStatus", "开启赛事参赛报名", '1'},
    {"chkResultStatus", "ResultStatus", "开启赛事成绩处理", '1'},
    {"chkNeedGeneralScore", "NeedGeneralScore", "需要计算综合团体总分", '1'},
    {"chkDisableModallist", "DisableModallist", "不显示奖牌榜", '1'},
    {"chkDisableScorelist", "DisableScorelist", "不显示团体总分榜", '1'},
    {"chkDisableRecordBreak", "DisableRecordBreak", "不显示破纪录汇总", '1'},
    {"chkEnableAgreementScore", "EnableAgreementScore", "允许协议计分", '1'},
    {"chkEnableDoubleScore", "EnableDoubleScore", "允许双计分", '1'},
    {"chkNeedAwardScore", "NeedAwardScore", "团体总分需要加入大赛加分", '1'},
    {"chkNeedAthleteScore", "NeedAthleteScore", "团体总分需要加入参赛分", '1'},
    {"chkNeedCountyScore", "NeedCountyScore", "需要统计县区总分", '1'},
    {"chkNeedGroupScore", "NeedGroupScore", "需要统计年龄组团体总分", '1'},
    {"chkTeamScoreAdminUnit", "TeamScoreAdminUnit", "团体总分按管辖单位统计", '1'},
    {"chkNeedSMSNotice", "NeedSMSNotice", "报名成功发送短信通知", '1'},
    {"chkOnlyOneSport", "OnlyOneSport", "只能在一个大项报名", '1'},
    {"chkEnableAutoAddDelegation", "EnableAutoAddDelegation", "报名时可自动添加参赛队伍", '1'},
    {"chkFeeFlag", "FeeFlag", "开启报名收费", '1'},
    {"chkFeeMode", "FeeMode", "按报名小项累加收费（不勾选时按最高项收费）", '1'},
    {"chkNeedXMLApprove", "NeedXMLApprove", "名次信息需要审核才能发布", '2'},
    {"chkNeedSheetApprove", "NeedSheetApprove", "成绩公告需要审核才能发布", '2'},
    {"chkEnableApproveSelf", "EnableApproveSelf", "允许审核本人上传的成绩文档", '2'},
    {"chkNeedSchoolScore", "NeedSchoolScore", "需要合并学校组总分", '2'},
    {"chkNeedNationEnroll", "NeedNationEnroll", "外地户籍需要全国注册才能报名", '2'},
    {"chkBoneAgeNeedMonth", "BoneAgeNeedMonth", "参赛年龄精确到月份", '2'},
    {"chkNeedCultureResult", "NeedCultureResult", "需要录入文化成绩才能报名", '2'},
    {"chkNeedCultureResultOK", "NeedCultureResultOK", "需要文化成绩合格才能报名", '2'},
    {"chkNeedFitnessResult", "NeedFitnessResult", "需要录入体能测试成绩才能报名", '2'},
    {"chkNeedFitnessResultOK", "NeedFitnessResultOK", "需要文化体能测试合格才能报名", '2'},
    {"chkNeedRefreshSchoolCard", "NeedRefreshSchoolCard", "需要本年度的学籍证明才能报名", '2'},
    {"chkStaffNeedPhoto", "StaffNeedPhoto", "工作人员报名需要照片", '2'},
    {"chkNeedPhotoComplete", "NeedPhotoComplete", "需要上传全部图片资料才能报名", '2'},
    {"chkNeedRefreshPhoto", "NeedRefreshPhoto", "运动员报名需要更新照片", '2'},
    {"chkNeedSchoolGrade_Game", "NeedSchoolGrade", "需要填报就读学校及年级", '2'},
    {"chkRuleFlag", "RuleFlag", "竞赛规程已上传", 'R'},
    {"chkNoticeFlag", "NoticeFlag", "竞赛通知已上传", 'R'},
    {"chkGuideFlag", "GuideFlag", "操作指南已上传", 'R'},
};

// The kind is the number the logo calls use and is also kept on the label as its "Tag", from which
// the double-click handler finds this row again.
struct GamePicture {
    QLabel* TFrmPara::*member;
    const char* name;
    int kind;
    const char* caption;
    const char* hint;
    const char* setQuestion;
    const char* clearQuestion;
};

const GamePicture gamePictures[] = {
    {&TFrmPara::imgEmblem, "imgEmblem", 5, "会徽图标", "会徽图片，鼠标双击可操作", "是否设置该赛事会徽图片？",
     "是否删除该赛事会徽图片？"},
    {&TFrmPara::imgGameTitle, "imgGameTitle", 4, "信息发布网站标题图", "网站标题图，鼠标双击可操作",
     "是否设置该赛事网站标题图片？", "是否删除该赛事网站标题图片？"},
    {&TFrmPara::imgMascot, "imgMascot", 6, "吉祥物图标", "吉祥物图片，鼠标双击可操作", "是否设置该赛事吉祥物图片？",
     "是否删除该赛事吉祥物图片？"},
};

// A closed list under the pointer would take the wheel and save a choice the
// user never made while scrolling the panel; a date would change unseen. The
// wheel scrolls the panel unless the input has the focus.
class WheelToPanel : public QObject {
public:
    // The filter is a child of the input it watches and is deleted with it, so callers need not
    // keep the pointer.
    WheelToPanel(QWidget* input, QScrollArea* panel) : QObject(input), panel(panel)
    {
        // Combo boxes accept focus from the wheel by default. StrongFocus leaves the Tab key and
        // the click, so scrolling over the input cannot give it the focus that the filter tests.
        input->setFocusPolicy(Qt::StrongFocus);
        input->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An input that has the focus keeps the wheel, so a value can still be changed on purpose.
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            // The scroll bar gets the event directly, and returning true keeps the input from
            // seeing it as well.
            QCoreApplication::sendEvent(panel->verticalScrollBar(), event);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* panel;
};

// Searches all levels below the given widget, so it works from the game panel as well as from the
// whole form. It returns null when no box has that name.
QCheckBox* checkOf(const QWidget* page, const char* name)
{
    return page->findChild<QCheckBox*>(QString::fromLatin1(name));
}

}  // namespace

// Builds the rule tab: the tree on the left, its context menu, and a scroll area whose inner
// widget holds the record panels side by side. The panels start hidden, and showOnly later brings
// up one of them. The returned widget has still to be put into the tab control by the caller.
QWidget* TFrmPara::createGamesTab()
{
    auto* tab = new QWidget(Control_OrgInfo);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    treeGameInfo = named(new QTreeWidget(tab), "treeGameInfo");
    treeGameInfo->setHeaderHidden(true);
    treeGameInfo->setFixedWidth(300);
    treeGameInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu acts on the current node, so a right click has to choose the node under the pointer
    // before the menu opens.
    new RightClickPicksItem(treeGameInfo);
    treeGameInfo->installEventFilter(this);
    row->addWidget(treeGameInfo);
    connect(treeGameInfo, &QTreeWidget::itemClicked, this, [this] { treeGameInfoClick(); });

    pmSportFunc = named(new QMenu(this), "pmSportFunc");
    // As in the other tables, the reference lets the loop fill the form's action pointers, which
    // treeGameInfoClick later shows or hides one by one.
    struct MenuItem {
        QAction*& action;
        const char* name;
        const char* caption;
    };
    const MenuItem items[] = {
        {mSportDelete, "mSportDelete", "删除当前大项"},
        {mSportToInfo, "mSportToInfo", "本项报名信息导入信息发布系统"},
        {mSportEntryTime, "mSportEntryTime", "设置所有项目报名时间为本项时间"},
        {mSportJudgeTime, "mSportJudgeTime", "设置所有项目报名测试时间为本项时间"},
        {mGroupDelete, "mGroupDelete", "删除当前年龄组"},
        {mGroupDeleteEvent, "mGroupDeleteEvent", "删除该年龄组所有小项设置"},
        {mEventDelete, "mEventDelete", "删除当前小项"},
        {mEventScoreType, "mEventScoreType", "本组小项全部设置为当前项计分模式"},
        {mEventLimited, "mEventLimited", "本组小项全部设置为当前项限报人数"},
        {mEventResultType, "mEventResultType", "本组小项全部设置为当前项报名成绩格式"},
        {mEventLimitedSport, "mEventLimitedSport", "该大项所有小项全部设置为当前项限报人数"},
        {mExportSportRuleXml, "mExportSportRuleXml", "导出单项规程配置文件"},
        {mImportmSportRuleXml, "mImportmSportRuleXml", "导入单项规程配置文件"},
        {mClearEntryTime, "mClearEntryTime", "清除本项报名时间设置"},
    };
    for (const MenuItem& item : items) {
        item.action = pmSportFunc->addAction(QString::fromUtf8(item.caption));
        item.action->setObjectName(QString::fromLatin1(item.name));
    }
    mExportSportRuleXml->setData(851);
    mImportmSportRuleXml->setData(852);
    connect(treeGameInfo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Only the items the clicked level offers are shown; none shown, no menu.
        for (QAction* a : pmSportFunc->actions())
            if (a->isVisible()) {
                // For a scrolling widget the position arrives in viewport coordinates, so it is
                // the viewport that maps it to the screen.
                pmSportFunc->popup(treeGameInfo->viewport()->mapToGlobal(at));
                return;
            }
    });

    plVBGamePara = named(new QScrollArea(tab), "plVBGamePara");
    // The inner widget is sized by plVBGameParaResize and not by Qt, because its height depends on
    // a minimum and on wrapped titles. The relay below calls that method whenever the area changes
    // size.
    plVBGamePara->setWidgetResizable(false);
    new ResizeRelay(plVBGamePara, [this] { plVBGameParaResize(); });
    // Created without a parent; setWidget further down hands it to the scroll area, which then
    // owns it. It must exist before createGamePanel, which uses it as the parent.
    plGamePara = named(new QWidget, "plGamePara");
    auto* paraRow = new QHBoxLayout(plGamePara);
    paraRow->setContentsMargins(4, 4, 4, 4);
    plGameInfo = createGamePanel();
    paraRow->addWidget(plGameInfo, 1);
    // Makes a captioned, hidden panel. The stretch is already in the layout when the caller adds
    // more widgets, so those come after it.
    auto panel = [this, paraRow](const char* name, const char* caption) {
        auto* p = named(new QWidget(plGamePara), name);
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(QString::fromUtf8(caption), p));
        l->addStretch();
        paraRow->addWidget(p, 1);
        p->hide();
        return p;
    };
    plSportInfo = panel("plSportInfo", "比赛大项设置");
    imgSportLogo = named(new QLabel(plSportInfo), "imgSportLogo");
    plSportInfo->layout()->addWidget(imgSportLogo);
    // Their records and operations fill them later.
    plGroupInfo = panel("plGroupInfo", "年龄组设置");
    plEventInfo = panel("plEventInfo", "比赛小项设置");
    plGroupAgeInfo = panel("plGroupAgeInfo", "年龄组分段控制设置");
    plDelegationInfo = panel("plDelegationInfo", "参赛队伍设置");
    plAddDelegationEnroll = named(new QWidget(plDelegationInfo), "plAddDelegationEnroll");
    // A layout built with a widget as its parent installs itself there, which makes the layout()
    // call two lines below valid.
    new QVBoxLayout(plAddDelegationEnroll);
    cmbDelegationEnroll = named(new QComboBox(plAddDelegationEnroll), "cmbDelegationEnroll");
    plAddDelegationEnroll->layout()->addWidget(cmbDelegationEnroll);
    plAddDelegation = named(new QWidget(plDelegationInfo), "plAddDelegation");
    listDelegations = named(new TItemListView(plDelegationInfo), "listDelegations");
    // The casts give the braced list a single element type; without them the loop would not
    // compile, since the pointers are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(plAddDelegationEnroll), plAddDelegation,
                       static_cast<QWidget*>(listDelegations)})
        plDelegationInfo->layout()->addWidget(w);
    plRankScore = panel("plRankScore", "名次计分参数设置");
    treeScoreTypes = named(new QTreeWidget(plRankScore), "treeScoreTypes");
    plRankScore->layout()->addWidget(treeScoreTypes);
    // These three side panels keep a fixed width, while the others share the free room by their
    // stretch of 1.
    for (QWidget* side : {plGroupAgeInfo, plDelegationInfo, plRankScore})
        side->setFixedWidth(400);
    plVBGamePara->setWidget(plGamePara);
    row->addWidget(plVBGamePara, 1);

    btnGroupAgeInfo = named(new QPushButton(tab), "btnGroupAgeInfo");
    btnGroupAgeInfo->setFixedWidth(28);
    row->addWidget(btnGroupAgeInfo);
    return tab;
}

// Builds the game record from the tables above: fields, dates, lists and check boxes, then the QR
// codes, the pictures and the row for a new sport. Most bindings send the one field they belong to
// through SaveField, so there is no common save button.
QWidget* TFrmPara::createGamePanel()
{
    auto* panel = named(new QWidget(plGamePara), "plGameInfo");
    panel->hide();
    auto* outer = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    int col = 0;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Fills the grid from left to right, two pairs a row, with the counters running on through
    // fields, dates and lists. The 18 fields take rows 0 to 8, so the first date starts row 9;
    // entry 5, the start time, lands in row 2 with its title in column 2.
    auto place = [&](const QString& title, QWidget* control) {
        // Long titles wrap, so the two pairs of a row fit the panel.
        auto* label = new QLabel(title, panel);
        label->setWordWrap(true);
        label->setMinimumWidth(100);
        grid->addWidget(label, row, col * 2);
        grid->addWidget(control, row, col * 2 + 1);
        if (++col == 2) {
            col = 0;
            ++row;
        }
    };
    // The hint set here is the column that LoadGameFields reads for the field and that its save is
    // sent under.
    for (const GameEdit& e : gameEdits) {
        QLineEdit* edit = named(new QLineEdit(panel), e.name);
        this->*e.member = edit;
        edit->setProperty("Hint", QString::fromLatin1(e.column));
        switch (e.kind) {
        case EditKind::Digits:
            // The validators filter characters while the user types. The length comes from the
            // table: five places for a time hold "08:30", four hold a year.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            break;
        case EditKind::Time:
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), edit));
            break;
        case EditKind::Money:
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
            break;
        default:
            break;
        }
        if (e.length > 0)
            edit->setMaxLength(e.length);
        // The game code and the token are shown but never sent: they are disabled and get no exit
        // handler.
        if (e.kind == EditKind::ReadOnly)
            edit->setEnabled(false);
        else
            bindEdit(edit, [this, edit] { SaveField(ParaFamily::Game, ParaCommit::EditExit, edit); }, nullptr);
        place(QString::fromUtf8(e.title), edit);
    }
    edtEntryFromGameID->setPlaceholderText(QStringLiteral("输入对应得赛事代码"));
    for (const GameDate& d : gameDates) {
        auto* date = named(new TOptionalDateEdit(panel), d.name);
        this->*d.member = date;
        date->setProperty("Hint", QString::fromLatin1(d.column));
        bindDate(date, true, [this](TOptionalDateEdit* sender) {
            SaveField(ParaFamily::Game, ParaCommit::DateClosePicker, sender);
        });
        place(QString::fromUtf8(d.title), date);
    }
    // The display is cut to year and month after the loop, because the table treats these two like
    // the other dates.
    edtNeedCultureStart->setDisplayFormat(QStringLiteral("yyyy-MM"));
    edtNeedCultureEnd->setDisplayFormat(QStringLiteral("yyyy-MM"));

    struct GameList {
        QComboBox*& combo;
        const char* name;
        const char* column;
        const char* title;
    };
    const GameList lists[] = {
        {cmbGameType, "cmbGameType", "GameType", "赛事类别"},
        {cmbEntrySourceType, "cmbEntrySourceType", "EntrySourceType", "运动员资料模式"},
        {cmbEntryType, "cmbEntryType", "EntryType", "报名权限控制"},
    };
    for (const GameList& l : lists) {
        l.combo = named(new QComboBox(panel), l.name);
        l.combo->setProperty("Hint", QString::fromLatin1(l.column));
        place(QString::fromUtf8(l.title), l.combo);
    }
    // Items are added in table order, so the combo's index can be used to look up the code array.
    for (const char* label : RuleCodes::GameTypeLabels)
        cmbGameType->addItem(QString::fromUtf8(label));
    for (const char* label : RuleCodes::EntrySourceTypeLabels)
        cmbEntrySourceType->addItem(QString::fromUtf8(label));
    for (const char* label : {"仅申报单位或参赛单位可报名", "运动员、家长及带训教练可报名",
                              "申报单位、参赛单位及带训教练可报名", "混合模式"})
        cmbEntryType->addItem(QString::fromUtf8(label));
    // The two code lists send the code of the chosen position, the index list its position.
    auto saveCode = [this](QComboBox* combo, auto table) {
        const auto code = RuleCodes::CodeOfPosition(table, combo->currentIndex());
        if (code)
            SaveField(ParaFamily::Game, ParaCommit::ComboClosePopup, combo, QString::number(*code), true, SaveKeys());
        else
            SaveField(ParaFamily::Game, ParaCommit::ComboClosePopup, combo);
    };
    // The inner lambda is copied into the handler. It holds just the form's pointer, so it stays
    // valid after this method has returned.
    bindCombo(cmbGameType, [this, saveCode] { saveCode(cmbGameType, RuleCodes::GameTypeCodes); });
    bindCombo(cmbEntrySourceType, [this, saveCode] { saveCode(cmbEntrySourceType, RuleCodes::EntrySourceTypeCodes); });
    bindCombo(cmbEntryType, [this] { SaveField(ParaFamily::Game, ParaCommit::ComboClosePopup, cmbEntryType); });

    auto* checks = new QGridLayout;
    outer->addLayout(checks);
    int n = 0;
    for (const GameCheck& c : gameChecks) {
        auto* box = named(new QCheckBox(QString::fromUtf8(c.title), panel), c.name);
        box->setProperty("Hint", QString::fromLatin1(c.column));
        checks->addWidget(box, n / 2, n % 2);
        ++n;
        // Boxes that report an uploaded document are for display; their value comes from the
        // record alone.
        if (c.path == 'R') {
            box->setEnabled(false);
        } else if (c.path == 'S') {
            // The box closes the game: ticked stores 0, unticked 1.
            bindCheck(box, [this, box] {
                SaveField(ParaFamily::Game, ParaCommit::CheckChange, box,
                          box->isChecked() ? QStringLiteral("0") : QStringLiteral("1"), true, SaveKeys());
            });
        } else {
            bindCheck(box, [this, box] { SaveField(ParaFamily::Game, ParaCommit::CheckChange, box); });
        }
    }
    // These members are looked up after the loop has created the boxes. The other boxes have no
    // member here and are reached by name.
    chkStatus = checkOf(panel, "chkStatus");
    chkFeeFlag = checkOf(panel, "chkFeeFlag");
    chkRuleFlag = checkOf(panel, "chkRuleFlag");
    chkNoticeFlag = checkOf(panel, "chkNoticeFlag");
    chkGuideFlag = checkOf(panel, "chkGuideFlag");
    // Leaving the fee switch enables the amounts.
    chkFeeFlag->installEventFilter(this);
    auto* docMenu = new QMenu(panel);
    // LoadGameFields enables the three actions according to the document flags of the record, so a
    // document that is not there cannot be chosen for deletion.
    mRuleDelete = docMenu->addAction(QStringLiteral("删除竞赛规程"));
    mNoticeDelete = docMenu->addAction(QStringLiteral("删除竞赛通知"));
    mGuideDelete = docMenu->addAction(QStringLiteral("删除操作指南"));

    auto* qrRow = new QHBoxLayout;
    outer->addLayout(qrRow);
    struct Qr {
        QPlainTextEdit*& memo;
        const char* memoName;
        QLabel*& image;
        const char* imageName;
        const char* column;
        const char* caption;
    };
    // The second and third row share the column Entry_Web_Address. LoadGameFields makes them
    // differ by adding a staff flag to the third text before it draws the code.
    const Qr qrs[] = {
        {edtGame_Web_Address, "edtGame_Web_Address", imgQRCode, "imgQRCode", "Info_Web_Address",
         "赛事信息发布二维码，双击保存"},
        {edtEntry_Web_Address, "edtEntry_Web_Address", imgQRCode2, "imgQRCode2", "Entry_Web_Address",
         "微信报名二维码，双击保存"},
        {edtGame_Web_Staff, "edtGame_Web_Staff", imgQRCode3, "imgQRCode3", "Entry_Web_Address",
         "参会人员信息收集二维码"},
    };
    for (const Qr& q : qrs) {
        auto* box = new QVBoxLayout;
        q.memo = named(new QPlainTextEdit(panel), q.memoName);
        q.memo->setReadOnly(true);
        q.memo->setProperty("Hint", QString::fromLatin1(q.column));
        q.memo->setFixedHeight(48);
        q.image = named(new QLabel(panel), q.imageName);
        q.image->setFixedSize(120, 120);
        q.image->setScaledContents(true);
        box->addWidget(q.memo);
        box->addWidget(q.image);
        box->addWidget(new QLabel(QString::fromUtf8(q.caption), panel));
        qrRow->addLayout(box);
    }
    // The first and third code share a handler, which picks the file name from the label it is
    // given; the second has its own.
    new DoubleClickWatch(imgQRCode, [this] { imgQRCodeDblClick(imgQRCode); });
    new DoubleClickWatch(imgQRCode3, [this] { imgQRCodeDblClick(imgQRCode3); });
    new DoubleClickWatch(imgQRCode2, [this] { imgQRCode2DblClick(); });

    auto* pictureRow = new QHBoxLayout;
    outer->addLayout(pictureRow);
    for (const GamePicture& p : gamePictures) {
        auto* box = new QVBoxLayout;
        QLabel* image = named(new QLabel(panel), p.name);
        this->*p.member = image;
        // The handler is the same for all three pictures and learns from this number which one was
        // clicked.
        image->setProperty("Tag", p.kind);
        image->setToolTip(QString::fromUtf8(p.hint));
        image->setFixedSize(160, 90);
        image->setScaledContents(true);
        image->setFrameShape(QFrame::Box);
        box->addWidget(image);
        box->addWidget(new QLabel(QString::fromUtf8(p.caption), panel));
        pictureRow->addLayout(box);
        new DoubleClickWatch(image, [this, image] { imgGameTitleDblClick(image); });
    }

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    plNewSport = named(new QWidget(panel), "plNewSport");
    auto* sportRow = new QHBoxLayout(plNewSport);
    sportRow->setContentsMargins(0, 0, 0, 0);
    sportRow->addWidget(new QLabel(QStringLiteral("选择添加比赛大项"), plNewSport));
    cmbSportEnroll = named(new QComboBox(plNewSport), "cmbSportEnroll");
    // A differing name has to be typed before the sport is chosen, because closing the list leads
    // straight to the question and the request that reads this field.
    edtSportNameNew = named(new QLineEdit(plNewSport), "edtSportNameNew");
    edtSportNameNew->setPlaceholderText(QStringLiteral("必要时输入大项名称"));
    edtSportNameNew->setToolTip(QStringLiteral("大项名称与注册项目不一致的，输入大项名称"));
    sportRow->addWidget(cmbSportEnroll, 1);
    sportRow->addWidget(edtSportNameNew, 1);
    ComboEvents sportEvents;
    sportEvents.closedPopup = [this] { cmbSportEnrollClosePopup(); };
    new ComboRelay(cmbSportEnroll, std::move(sportEvents));
    bottom->addWidget(plNewSport, 1);
    btnGoRankScore = named(new QPushButton(QStringLiteral("名次计分设置"), panel), "btnGoRankScore");
    btnGoDelegation = named(new QPushButton(QStringLiteral("参赛队伍设置"), panel), "btnGoDelegation");
    connect(btnGoRankScore, &QPushButton::clicked, this, [this] { btnGoRankScoreClick(); });
    connect(btnGoDelegation, &QPushButton::clicked, this, [this] { btnGoDelegationClick(); });
    bottom->addWidget(btnGoRankScore);
    bottom->addWidget(btnGoDelegation);
    outer->addStretch();
    return panel;
}

// Covers the inputs that exist below plGamePara at the time of the call, in all record panels. It
// therefore has to run after the panels are filled; an input created later would still react to
// the wheel.
void TFrmPara::guardRuleInputsFromWheel()
{
    for (QComboBox* list : plGamePara->findChildren<QComboBox*>()) {
        new WheelToPanel(list, plVBGamePara);
        // Long choice texts must not widen the record past a laptop's panel.
        LetChoiceBoxShrink(list);
    }
    // Date fields derive from QAbstractSpinBox, so this search finds them together with any number
    // boxes.
    for (QAbstractSpinBox* date : plGamePara->findChildren<QAbstractSpinBox*>())
        new WheelToPanel(date, plVBGamePara);
}

void TFrmPara::setPanelVisible(QWidget* panel, bool shown)
{
    panel->setVisible(shown);
}

// Shows one record panel of the rule tab and hides the rest.
void TFrmPara::showOnly(QWidget* shown)
{
    // The others are hidden before the new panel is shown, so two records never stand side by side
    // even for a moment.
    for (QWidget* p : {plSportInfo, plGroupInfo, plGroupAgeInfo, plEventInfo, plDelegationInfo, plRankScore, plGameInfo})
        if (p != shown)
            p->hide();
    shown->show();
    // Hidden widgets do not count in a layout's size, so the height has to be worked out again
    // once the new panel is visible.
    plVBGameParaResize();
    // Another record's panel starts at its top.
    plVBGamePara->verticalScrollBar()->setValue(0);
}

// Passes a change of the chooser on as a choice, except for the -1 that appears when the list is
// emptied or reset.
void TFrmPara::cmbGamesChange()
{
    if (cmbGames->currentIndex() != -1)
        cmbGamesClosePopup();
}

// Opens the chosen game: it rebuilds the tree, loads the record and its pictures, and forgets the
// sport, group and event chosen before. The chooser and GameIDList are parallel, so an index that
// the id list does not cover is ignored.
void TFrmPara::cmbGamesClosePopup()
{
    const int index = cmbGames->currentIndex();
    if (index < 0 || index >= GameIDList.size())
        return;
    if (!plGameInfo->isVisible())
        showOnly(plGameInfo);
    CurrentGameName = cmbGames->itemText(index);
    // Set before the loads below, since LoadGameFields builds its query for the scoring types from
    // this member and not from its parameter.
    CurrentGameID = GameIDList.at(index).toInt();
    // Both pointers lead to items of the old tree, so they are dropped before it is refilled.
    // LastExpandedItem then takes the item that the refill returns.
    CurrentTreeItem = nullptr;
    LastExpandedItem = nullptr;
    const QString orgId = DM->Login.orgid;
    LastExpandedItem = DM->FillGameRuleTree(treeGameInfo, orgId, CurrentGameID, GameTreeLevel);
    const QString gameId = QString::number(CurrentGameID);
    // The game's fields are read here and not on a click on the game node, so this is the place
    // that brings the panel up to date.
    LoadGameFields(orgId, gameId);
    DM->LoadGameLogo(orgId, gameId, 4, imgGameTitle);
    DM->LoadGameLogo(orgId, gameId, 5, imgEmblem);
    DM->LoadGameLogo(orgId, gameId, 6, imgMascot);
    // The ids belong to the previous game; left in place, a later operation would combine them
    // with the new game's number.
    for (QString* s : {&CurrentSportID, &CurrentGroupID, &CurrentEventID, &CurrentSportEnroll, &CurrentGender,
                       &CurrentGroupName})
        s->clear();
    // The two boxes start with sample lines that show the user which form the input for groups and
    // events takes.
    edtGroups->setPlainText(QStringLiteral("【例如：甲组 男子女子2001-2003，限报3人，每人限报2项】\n"
                                           "【例如：乙组 男子2004-2005，女子2004以后，限报3人，每人限报2项】\n "));
    edtEvents->setPlainText(QStringLiteral("【单项名称 限报人数 替补人数】添加单项格式\n"
                                           "【全能名称 小项1 小项2 小项3 小项4 小项5】全能设置格式\n "));
}

// Makes the clicked node the current selection. It folds the branch opened before, shows the panel
// for the level, takes over the ids, sets the offered menu items and loads the record. Levels 1 to
// 4 are game, sport, age group and event. cmbSportEnrollClosePopup also calls it directly after
// selecting a node, so it reads the current item and needs no mouse event.
void TFrmPara::treeGameInfoClick()
{
    CurrentTreeItem = treeGameInfo->currentItem();
    if (!CurrentTreeItem)
        return;
    QTreeWidgetItem* item = CurrentTreeItem;
    const int level = TreeBuild::ItemLevel(item);
    QTreeWidgetItem* r = LastExpandedItem;
    const int rLevel = TreeBuild::ItemLevel(r);
    if (level == 1) {
        // A click on the game folds everything below it, then opens just the list of its sports.
        TreeBuild::CollapseBranch(item);
        item->setExpanded(true);
        LastExpandedItem = item;
    } else if (level == 2) {
        // With a group of sport A open, a click on sport B folds A, the group's parent. A click on
        // A itself leaves the group's branch as it is.
        if (r && rLevel == 3 && r->parent() != item)
            r->parent()->setExpanded(false);
        else if (r && rLevel == 2)
            r->setExpanded(false);
        item->setExpanded(true);
        LastExpandedItem = item;
    } else if (level == 3) {
        // Three cases for a group: another sport was open and is folded, a group of the same sport
        // was open and is folded alone, or a group elsewhere was open and its whole sport is
        // folded. If the same group is clicked again, it is folded and reopened by the line after
        // the branches.
        if (r && rLevel == 2 && r != item->parent())
            r->setExpanded(false);
        else if (r && rLevel == 3 && r->parent() == item->parent())
            r->setExpanded(false);
        else if (r && rLevel == 3)
            r->parent()->setExpanded(false);
        item->setExpanded(true);
        LastExpandedItem = item;
    }

    QWidget* const panels[] = {plGameInfo, plSportInfo, plGroupInfo, plEventInfo};
    // The panel array is indexed by level minus one. A panel already in view is left alone,
    // because showOnly would scroll it back to the top while the user goes through several events.
    if (level >= 1 && level <= 4 && !panels[level - 1]->isVisible())
        showOnly(panels[level - 1]);

    auto node = [item](const char* key) { return TreeBuild::NodeText(item, key); };
    QAction* const menu[] = {mSportDelete,    mSportToInfo,    mSportEntryTime,     mSportJudgeTime,
                             mGroupDelete,    mGroupDeleteEvent, mEventDelete,       mEventScoreType,
                             mEventLimited,   mEventResultType, mEventLimitedSport, mExportSportRuleXml,
                             mImportmSportRuleXml, mClearEntryTime};
    QList<QAction*> offered;
    if (level >= 1 && level <= 4) {
        // Ids below the clicked level are emptied, not kept: after an event has been selected, a
        // click on its group sets CurrentEventID to an empty string, so nothing can still refer to
        // that event.
        CurrentGameID = node("GameID").toInt();
        CurrentGameType = node("GameType").toInt();
        CurrentSportID = level >= 2 ? node("SportID") : QString();
        CurrentSportEnroll = level >= 2 ? node("SportEnroll") : QString();
        CurrentGroupID = level >= 3 ? node("GroupID") : QString();
        CurrentGender = level >= 3 ? node("Gender") : QString();
        CurrentGroupName = level >= 3 ? node("GroupName") : QString();
        CurrentEventID = level == 4 ? node("EventID") : QString();
    }
    // Lists what each level may do. An action that is not named for a level stays hidden there,
    // and a new action has to be added both here and to the array above, or its visibility will
    // not follow the clicks.
    switch (level) {
    case 1:
        offered = {mImportmSportRuleXml};
        break;
    case 2:
        offered = {mSportDelete, mSportToInfo, mSportEntryTime, mSportJudgeTime, mExportSportRuleXml, mClearEntryTime};
        break;
    case 3:
        offered = {mGroupDelete, mGroupDeleteEvent};
        break;
    case 4:
        offered = {mEventDelete, mEventScoreType, mEventLimited, mEventResultType, mEventLimitedSport};
        break;
    default:
        return;
    }
    // The whole array is walked, so actions offered for the previous node disappear. The context
    // menu opens only if it finds a visible action.
    for (QAction* a : menu)
        a->setVisible(offered.contains(a));

    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    // Level 1 reads nothing, because the game's fields came with the choice of the game. The other
    // levels fetch their own record, and the sport its logo too, using the ids set above.
    if (level == 2) {
        DM->LoadSportLogo(orgId, gameId, CurrentSportID, imgSportLogo);
        LoadSportFields(orgId, gameId, CurrentSportID);
    } else if (level == 3) {
        LoadGroupFields(orgId, gameId, CurrentSportID, CurrentGroupID);
    } else if (level == 4) {
        LoadEventFields(orgId, gameId, CurrentSportID, CurrentEventID);
    }
}

// Sizes the inner widget by hand. With a viewport 900 wide, a least size of 1000 by 700, an area
// 600 high and a wrapped height of 950, the result is 1000 by 950, and both scroll bars come into
// use.
void TFrmPara::plVBGameParaResize()
{
    const int height = plVBGamePara->height();
    // The record panel never gets less than its rows need, so none is crushed.
    const QSize least = plGamePara->minimumSizeHint();
    // A narrow viewport does not squeeze the panel below its least width; the area then scrolls
    // sideways.
    const int width = std::max(plVBGamePara->viewport()->width(), least.width());
    // Wrapped titles need the height their lines take at this width.
    QLayout* rows = plGamePara->layout();
    const int wrapped = rows->hasHeightForWidth() ? rows->totalHeightForWidth(width) : 0;
    // The height is the largest of four: 840, the area's own height, the least height and the one
    // the wrapped titles need. A tall window is thus filled and a low one scrolls.
    plGamePara->resize(width, std::max({height > 840 ? height : 840, least.height(), wrapped}));
}

// Reads the game record, fills the panel and then refreshes the lists that depend on the game. The
// organisation parameter is not used; the code comes from the login. If the call fails, the
// message is shown and the previous game's values remain.
void TFrmPara::LoadGameFields(const QString& /*OrgID*/, const QString& GameID)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = ruleRecordRequest("gameinfo", GameID);
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    ModifiedFlag = false;
    EditingFlag = false;
    // Stays set through the whole fill, including the reset of the sport chooser further down,
    // since those setters emit signals just as user input does.
    LoadingFlag = true;
    auto column = [reply](const QWidget* control) {
        return DM->ValueText(reply, 0, control->property("Hint").toString());
    };
    for (const GameEdit& e : gameEdits)
        (this->*e.member)->setText(column(this->*e.member));
    for (const GameDate& d : gameDates)
        (this->*d.member)->setDateText(column(this->*d.member));
    // A stored 0 means that no earlier game is required. Emptying the field afterwards lets its
    // placeholder show instead of the digit.
    if (DM->ValueInt(reply, 0, QStringLiteral("EntryFromGameID")) == 0)
        edtEntryFromGameID->clear();

    // Cleared first, so that a code of the previous game cannot stay on where no new one is drawn.
    for (QLabel* qr : {imgQRCode, imgQRCode2, imgQRCode3})
        qr->clear();
    edtGame_Web_Address->setPlainText(column(edtGame_Web_Address));
    // The code is drawn from the text in the box, so the picture and the visible address always
    // agree.
    DM->ShowQrCode(edtGame_Web_Address->toPlainText(), imgQRCode);
    edtEntry_Web_Address->setPlainText(column(edtEntry_Web_Address));
    DM->ShowQrCode(edtEntry_Web_Address->toPlainText(), imgQRCode2);
    // Same address as the entry code, with an added parameter that marks the staff form.
    edtGame_Web_Staff->setPlainText(column(edtGame_Web_Staff) + QStringLiteral("&flag=staff"));
    DM->ShowQrCode(edtGame_Web_Staff->toPlainText(), imgQRCode3);
    edtGameToken->setText(DM->ValueText(reply, 0, QStringLiteral("GameToken")));

    const int entrySource = DM->ValueInt(reply, 0, QStringLiteral("EntrySourceType"));
    // The record holds codes and the combo needs positions: source code 21 is shown at position 4,
    // game type 30 at position 15. This reverses what saveCode does when saving.
    TDM::SetComboIndex(cmbEntrySourceType, RuleCodes::PositionOfCode(RuleCodes::EntrySourceTypeCodes, entrySource));
    TDM::SetComboIndex(cmbGameType, RuleCodes::PositionOfCode(RuleCodes::GameTypeCodes,
                                                              DM->ValueInt(reply, 0, QStringLiteral("GameType"))));
    // This list has no code table; its stored number is the position.
    TDM::SetComboIndex(cmbEntryType, DM->ValueInt(reply, 0, QStringLiteral("EntryType")));

    for (const GameCheck& c : gameChecks) {
        QCheckBox* box = checkOf(this, c.name);
        const int value = DM->ValueInt(reply, 0, QString::fromLatin1(c.column));
        // The status box reads "closed", so its value is reversed: a stored 1 leaves it unticked
        // and 0 ticks it. The save handler reverses it in the same way, and the two must be
        // changed together.
        TDM::SetCheckBox(box, c.path == 'S' ? 1 - value : value);
    }
    mRuleDelete->setEnabled(chkRuleFlag->isChecked());
    mNoticeDelete->setEnabled(chkNoticeFlag->isChecked());
    mGuideDelete->setEnabled(chkGuideFlag->isChecked());
    // Setting the fee box from code is not an exit from it, so the amounts are enabled or locked
    // here by a direct call.
    chkFeeFlagExit();
    edtSportNameNew->clear();
    cmbSportEnroll->setCurrentIndex(-1);
    LoadingFlag = false;

    // Exactly one of the two ways to add a team is shown: choosing from the registered units for
    // source mode 0, the other panel for all other modes.
    plAddDelegationEnroll->setVisible(entrySource == 0);
    plAddDelegation->setVisible(entrySource != 0);

    const QString org = TInterfaceFunc::QuotedSql(login.orgid);
    // The union adds a "no score" entry with number 0 in front of the game's own scoring types.
    // The numbers go into ScoreTypeIDList in the same order as the names, so a position in the
    // combo gives the number.
    DM->FillComboFromSqlWithIds(
        cmbScoreTypeNo, QStringLiteral("ScoreTypeName"),
        QStringLiteral("select '不计分' as ScoreTypeName, 0 as ScoreTypeNo union select ScoreTypeName,ScoreTypeNo from "
                       "Info_Rank_ScoreType where OrgID=") +
            org + QStringLiteral(" and GameID=") + QString::number(CurrentGameID) +
            QStringLiteral(" order by ScoreTypeNo"),
        false, QStringLiteral("ScoreTypeNo"), &ScoreTypeIDList);
    DM->FillComboFromSql(cmbDelegationEnroll, QStringLiteral("fUnitName"),
                         QStringLiteral("select fUnitName,OrgID,fUnitID,fUnitShortName from Info_Unit where orgid=") +
                             org + QStringLiteral(" and Type=0 order by fUnitName"),
                         false);
}

// Locks the three amounts while no fee is charged. Their texts are kept, so ticking the box again
// brings them back unchanged.
void TFrmPara::chkFeeFlagExit()
{
    const bool on = chkFeeFlag->isChecked();
    for (QLineEdit* e : {edtFeeSolo, edtFeeDuet, edtFeeMulti})
        e->setEnabled(on);
}

// An empty label leads to setting a picture, a filled one to deleting it. Replacing a game picture
// thus takes two double-clicks, unlike the organisation's pictures, which are replaced directly.
void TFrmPara::imgGameTitleDblClick(QLabel* image)
{
    const int kind = image->property("Tag").toInt();
    const GamePicture* picture = nullptr;
    // Found by kind, since the table's order is 5, 4, 6. If no row matches, the general question
    // is used and the kind is still sent.
    for (const GamePicture& p : gamePictures)
        if (p.kind == kind)
            picture = &p;
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    const bool empty = image->pixmap().isNull();
    if (empty) {
        const QString question =
            picture ? QString::fromUtf8(picture->setQuestion) : QStringLiteral("是否设置该赛事图片？");
        if (TDM::ConfirmDialog(question) != 6)
            return;
        OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().value(0));
        if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
            return;
        QString message;
        // Any result other than 0 is a failure, explained by the message it fills in. The label is
        // then left empty, so the next double-click offers to set the picture again.
        if (DM->SetGameLogo(orgId, gameId, OpenDialog1->selectedFiles().first(), kind, message) != 0) {
            image->clear();
            DialogService::ShowMessage(message);
            return;
        }
        // Shows the picture as the server returns it, not the local file.
        DM->LoadGameLogo(orgId, gameId, kind, image);
        return;
    }
    const QString question =
        picture ? QString::fromUtf8(picture->clearQuestion) : QStringLiteral("是否删除该赛事图片？");
    if (TDM::ConfirmDialog(question) != 6)
        return;
    QString message;
    // The label is emptied after the server has agreed; on an error the picture stays, and the
    // deletion can be tried again.
    if (DM->ClearGameLogo(orgId, gameId, kind, message) != 0) {
        DialogService::ShowMessage(message);
        return;
    }
    image->clear();
}

// Joins the game's name and the suffix before they are reduced to a plain file name, so the check
// covers the complete result. An empty result means that no usable name is left, which
// saveQrPicture reports.
QString TFrmPara::QrFileName(const QString& gameName, const QString& suffix)
{
    return ShellOpen::BareDocumentName(gameName + suffix);
}

namespace {

// Saved by the client's one writer; a game name that leaves no file name is refused.
void saveQrPicture(const QLabel* image, const QString& gameName, const QString& suffix)
{
    const QString name = TFrmPara::QrFileName(gameName, suffix);
    // A label without a code is ignored silently, before the name is looked at, so the user gets
    // no complaint about a name when there is nothing to save.
    if (image->pixmap().isNull())
        return;
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("赛事名称不能用作文件名，二维码图片未保存！"));
        return;
    }
    DM->SaveQrPicture(image, name);
}

}  // namespace

void TFrmPara::imgQRCodeDblClick(QLabel* image)
{
    // Each of the two pictures saves itself under its own name.
    saveQrPicture(image, edtGameName->text(),
                  image == imgQRCode3 ? QStringLiteral("-参会人员信息收集-二维码.PNG")
                                      : QStringLiteral("-信息发布-二维码.PNG"));
}

void TFrmPara::imgQRCode2DblClick()
{
    saveQrPicture(imgQRCode2, edtGameName->text(), QStringLiteral("-微信报名-二维码.PNG"));
}

// Adds the chosen sport to the current game, then rebuilds the tree and selects the new node. It
// runs whenever the list closes, so a close without a selection returns at once. Declining the
// question sends nothing and leaves the inputs as they are.
void TFrmPara::cmbSportEnrollClosePopup()
{
    const int index = cmbSportEnroll->currentIndex();
    if (index < 0)
        return;
    // Taken before the question opens, so the name the user confirms is the one that is sent.
    const QString sport = cmbSportEnroll->itemText(index);
    if (TDM::ConfirmDialog(QStringLiteral("选择的竞赛项目是：") + sport + QStringLiteral("\r\r是否确定要添加该竞赛项目？")) !=
        6)
        return;
    // The pass is renewed before it is copied into the request.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("functitle", "newsport");
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    request.add("sportenroll", sport);
    // May be empty; the field is meant for a name that differs from the registered sport, which is
    // sent next to it in any case.
    request.add("sportname", edtSportNameNew->text().trimmed());
    request.add("functionpass", login.functionpass);
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Copied out of the reply before the rebuild of the tree sends requests of its own.
    const QString sportId = DM->ValueText(reply, 0, QStringLiteral("sportid"));
    DM->FillGameRuleTree(treeGameInfo, login.orgid, CurrentGameID, GameTreeLevel);
    // The rebuilt tree has new items, so the remembered one is replaced with the node of the added
    // sport.
    LastExpandedItem = TDM::SelectGameTreeItem(treeGameInfo, QString::number(CurrentGameID), sportId);
    // Emptied before the click is replayed. Should the tree have no current item,
    // treeGameInfoClick returns at once and no ids of the old selection survive.
    CurrentSportID.clear();
    CurrentGroupID.clear();
    CurrentEventID.clear();
    // Replays a click on the selected node, which opens the sport's panel, loads its record and
    // sets the ids and the menu as a real click would.
    treeGameInfoClick();
    edtSportNameNew->clear();
    // With the selection back at -1, opening and closing the list without a choice does not ask to
    // add the same sport again.
    cmbSportEnroll->setCurrentIndex(-1);
}
