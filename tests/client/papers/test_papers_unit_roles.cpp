// The unit accounts' other roles and organisations, each walked through every
// print, report and export item its pages offer: the sports school's coach
// and the gun organisation's unit. None of their papers holds another unit's
// people.
#include "MenuWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "UForm_Athlete.h"
#include "UForm_Staff.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

// Signs in through the login form as one unit account per test, then hands walkSections a table of
// pages to open and menu items to run on them. Each table entry names the button that opens a
// page, an optional step that brings the page into the state its papers need, and the items with
// the file name or message they should give and the texts to look for. The helpers here don't act
// at once: they return closures for that preparing step, which reach the pages through the fixture
// when the walk calls them. The role taken at login decides which pages and rows there are, so
// login comes before the walk.
class UnitRolePapersTest : public MenuWalkTest {
protected:
    // A list's row as a user clicks it.
    void clickRow(QAbstractItemView* view, const char* text)
    {
        // The text may be null, as in athletePicked(nullptr) for the enrolment page; the choice of
        // row is then left to rowOf.
        const QModelIndex index = rowOf(view, text);
        // A missing row gives an invalid index, and stopping here keeps the click from going to no
        // item. The assertion leaves only this function, so callers wrap the call to stop as well.
        // A null text is swapped for words to keep the failure message readable.
        ASSERT_TRUE(index.isValid()) << (text ? text : "no row");
        // A row scrolled out of the viewport can't be hit by a mouse click, so it is brought into
        // view first.
        view->scrollTo(index);
        leftClickItem(view, index);
    }

    // The athlete pages: the list queried, an athlete picked.
    std::function<void()> athletePicked(const char* name)
    {
        // The closure keeps the bare pointer, not a copy of the name. String literals live long
        // enough; the buffer of a temporary string would be gone by the time the walk runs this.
        // The athlete page is read through this at that later moment too, not when the table is
        // built.
        return [this, name] {
            // Nothing waits between this click and the count below, so the query has to have
            // filled the list by the time the click returns.
            QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
            // Tells an empty query result apart from a list that has rows but lacks the wanted
            // name, which fails in clickRow instead.
            ASSERT_GT(athlete->ListAthletes->count(), 0);
            // A fatal failure inside clickRow returns only from clickRow; the wrapper ends this
            // step too.
            ASSERT_NO_FATAL_FAILURE(clickRow(athlete->ListAthletes, name));
        };
    }

    // The staff pages: the list queried, the first person shown.
    std::function<void()> staffQueried()
    {
        // No row is clicked here, so the papers are about whoever the page shows after the query.
        // Both the gun unit's user page and the coach's declaration page expect 李卫东 in their file
        // names, so seed data or sorting that puts another person first breaks those expectations.
        return [this] {
            QTest::mouseClick(staff->btnQuery, Qt::LeftButton);
            // The staff page's list is also called ListAthletes, though it holds staff here.
            ASSERT_GT(staff->ListAthletes->count(), 0);
        };
    }

    // The entry pages: the demo game chosen and a sport clicked.
    std::function<void()> entrySport(const char* sport)
    {
        // The sport pointer is kept uncopied, as in athletePicked, so pass a literal.
        return [this, sport] {
            // The whole name has to match the combo's entry, and findText gives -1 when it isn't
            // there.
            const int game = entry->cmbEntryGame->findText(QStringLiteral("示范市第一届运动会"));
            // Index 0 is a valid first entry, so only a negative result means the demo game is
            // missing.
            ASSERT_GE(game, 0);
            // The game is chosen before the sport because the row clicked next is looked for under
            // that game, and the expected names join the two, as in 示范市第一届运动会_田径_各项目报名统计表.
            PageDrive::chooseItem(entry->cmbEntryGame, game);
            ASSERT_NO_FATAL_FAILURE(clickRow(entry->ListSports, sport));
        };
    }
};

// The gun organisation's unit: its athlete register, its users' lists and
// logs, the notices.
TEST_F(UnitRolePapersTest, TheGunUnitsItemsKeepToItsOwnUnit)
{
    // The account number alone settles the role here, with no box to tick on the login form.
    logIn("13800000005");
    // Checks that the login gave the organisation type this walk is written for. Without the fatal
    // stop, a changed seed account would show up as a long run of wrong file names.
    ASSERT_EQ(DM->Login.orgfunctype, 10);
    // The expected name field also takes messages: mStaffList_Power ends in a request to choose a
    // user category, since staffQueried chooses none. Names carry date marks such as {D} and {Y}
    // in place of fixed dates, so the table doesn't tie the test to one day. For example,
    // mProcessTotal_Lastday expects {D-1}, and mProcessTotal_fouryears runs from {YY-3} to {YY},
    // which is four years with both ends counted. The last list of the user section holds a text
    // its papers must not contain.
    walkSections({
        {"btnAthlete_Gun",
         athletePicked("周靖宇"),
         {
             {"btnReport", nullptr, "MenuItem36", "示范市体育局青少年运动员注册登记表-周靖宇", {"射击", "110101200603155014"}},
             {"btnReport", nullptr, "MenuItem38", "示范市体育局青少年运动员个人注册档案_注册单位_示范市体育运动学校_注册项目_射击_运动员_周靖宇_", {}, true},
         }},
        {"btnUser_Query",
         staffQueried(),
         {
             {"btnReport", nullptr, "mLog_Staff", "示范市体育局用户资料档案_类别_教练用户_单位_示范市体育运动学校_姓名_李卫东_", {}, true},
             {"btnReport", nullptr, "mListStaffLog", "示范市体育局用户操作流水_类别_教练用户_单位_示范市体育运动学校_姓名_李卫东_", {"13800000504", "武子默"}},
             {"btnReport", nullptr, "mUserList", "示范市体育局用户资料清单", {"何晓峰", "13800000601"}},
             {"btnReport", nullptr, "mStaffList_Power", "请先选择用户类别！", {}},
             {"btnReportTotal", nullptr, "mProcessLog_Enroll", "示范市体育局竞赛管理平台用户操作流水清单【注册类】_注册单位_示范市体育运动学校_操作日期_{D}_", {}, true},
             {"btnReportTotal", nullptr, "mProcessLog_Games", "示范市体育局竞赛管理平台用户操作流水清单【赛事类】_注册单位_示范市体育运动学校_操作日期_{D}_", {"13800000002(李卫东)"}},
             {"btnReportTotal", nullptr, "mProcessLog_School", "示范市体育局竞赛管理平台用户操作流水清单【体校类】_注册单位_示范市体育运动学校_操作日期_{D}_", {"学籍状态"}},
             {"btnReportTotal", nullptr, "mProcessTotal_Today", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_操作日期_{D}_", {"赛事报名"}},
             {"btnReportTotal", nullptr, "mProcessTotal_Lastday", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_操作日期_{D-1}_", {"体校学籍"}},
             {"btnReportTotal", nullptr, "mProcessTotal_Month", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_起始日期_{YM}-01_截止日期_{D-1}_", {"体校学籍"}},
             {"btnReportTotal", nullptr, "mProcessTotal_LastMonth", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_起始日期_", {}, true},
             {"btnReportTotal", nullptr, "mProcessTotal_Year", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_操作日期_{Y}_", {"体校学籍"}},
             {"btnReportTotal", nullptr, "mProcessTotal_Lastyear", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_操作日期_{YY-1}_", {}, true},
             {"btnReportTotal", nullptr, "mProcessTotal_fouryears", "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_起始日期_{YY-3}_截止日期_{YY}_", {"赛事报名"}},
             {"btnReportTotal", nullptr, "mLoginToday", "示范市体育局竞赛管理平台云终端用户登录日志记录_操作日期_{D}_", {"用户登录"}},
             {"btnReportTotal", nullptr, "mLoginMonth", "示范市体育局竞赛管理平台云终端用户近期登录日志记录_操作日期_{D}_", {"用户登录"}},
         },
         // The manager's account is no user of the unit.
         {"13800000001"}},
        {"btnNoticeManage",
         nullptr,
         {
             {"ListNotices", "关于举办示范市青少年田径锦标赛的通知", "mNotice_Download", "关于举办示范市青少年田径锦标赛的通知", {"参赛单位"}},
         }},
    });
}

// The second school's declaring unit: its login logs hold its own login, as
// its staff record names its school.
TEST_F(UnitRolePapersTest, TheSecondSchoolsLoginLogsHoldItsOwnLogin)
{
    // This account differs from the gun unit's, so the same two login log items are tried from
    // another school's side.
    logIn("13800000007");
    // Both directions are needed. The unit's own number 13800000007 must appear, which an empty
    // log would fail, and the two numbers in the closing list must not, which a log of all units
    // would fail.
    walkSections({
        {"btnUser_Query",
         staffQueried(),
         {
             {"btnReportTotal", nullptr, "mLoginToday", "示范市体育局竞赛管理平台云终端用户登录日志记录_操作日期_{D}_", {"13800000007", "用户登录"}},
             {"btnReportTotal", nullptr, "mLoginMonth", "示范市体育局竞赛管理平台云终端用户近期登录日志记录_操作日期_{D}_", {"13800000007", "用户登录"}},
         },
         {"13800000001", "13800000003"}},
    });
}

// The sports school's coach: the school's athlete pages, the entry papers of
// the demo game, the coach's own record and the registration statistics,
// the judge lists and the notices.
TEST_F(UnitRolePapersTest, TheSchoolsCoachsItemsKeepToItsOwnSchool)
{
    // The box has to be ticked before logIn submits the form, as the coach role is asked for at
    // login. A click toggles, so this counts on the box starting out unticked.
    login->chkAsCoach->click();
    logIn("13800000002");
    // Confirms that the tick took effect and the session is a coach's; the school pages and
    // refusals below are expected for that role.
    ASSERT_EQ(DM->Login.userflag, 23);
    // On the judge request page a row of ListSports is a whole competition, not a sport, so
    // entrySport with its game combo doesn't fit and the full title is clicked directly.
    const auto officiatingGame = [this] { ASSERT_NO_FATAL_FAILURE(clickRow(entry->ListSports, "示范市第一届运动会田径比赛")); };
    // One login serves all the sections. Several items expect a refusal because the preparing step
    // leaves a choice open: the two test reports want a category, a team or a sport, and
    // mMedical_Cur wants a record selected. The medical items also pin the age of the seed record:
    // the one-year and two-year papers say there is none, while mMedical_All shows 右膝拉伤已恢复, so
    // that record must stay more than two years old. The enrolment section names no athlete, yet
    // its papers expect 蒋诗涵, so it depends on the list's order. For items on ListSports or
    // ListNotices, the second value is the row the menu belongs to.
    walkSections({
        {"btnSchool_Athlete",
         athletePicked("汪昊"),
         {
             {"btnReport", nullptr, "mAthleteInfo_School", "示范市体育运动学校青少年运动员资料表-汪昊", {"A00012"}},
             {"btnReport", nullptr, "mAthleteInfo_School_Approve", "示范市体育运动学校运动员进队_离队申请表-汪昊", {"示范市人民医院"}},
             {"btnReport", nullptr, "mAthleteEntry", "示范市体育局青少年运动员年度赛事参赛报名记录_注册单位_示范市体育运动学校_注册项目_田径_运动员_汪昊_", {"示范市青少年田径锦标赛"}},
             {"btnReport", nullptr, "mAthleteResult", "示范市体育局青少年运动员年度赛事参赛成绩汇总_注册单位_示范市体育运动学校_注册项目_田径_运动员_汪昊_", {"11.28"}},
             // The coach works on the coach's school: its courses, results, outline items and levels.
             {"btnReport", nullptr, "mAthlete_Culture", "没有查询数据！", {}},
             {"btnReport", nullptr, "mAthlete_GameList", "示范市体育运动学校运动员取得的比赛成绩记录_姓名：汪昊__项目：田径", {"11.32"}},
             {"btnReport", nullptr, "mAthlete_Outline", "示范市体育运动学校运动员大纲考核成绩表_姓名：汪昊__项目：田径", {"良好"}},
             {"btnReport", nullptr, "mAthlete_Level", "示范市体育运动学校运动员运动等级评定记录_姓名：汪昊__项目：田径", {"二级运动员"}},
             {"btnReport", nullptr, "mAthleteList", "示范市体育运动学校青少年运动员名单", {"汪昊"}},
             {"btnReport", nullptr, "mGameResult_Certify", "汪昊参赛成绩证明", {"特此证明"}},
         }},
        {"btnSchool_Athlete_Enroll",
         athletePicked(nullptr),
         {
             {"btnReport", nullptr, "MenuItem8", "示范市体育局青少年运动员注册登记表-蒋诗涵", {"A00003"}},
             {"btnReport", nullptr, "MenuItem10", "示范市体育局青少年运动员个人注册档案_注册单位_示范市体育运动学校_注册项目_乒乓球_运动员_蒋诗涵_", {"13800000002(李卫东)"}},
             {"btnReport", nullptr, "MenuItem11", "示范市体育局青少年运动员年度赛事参赛报名记录_注册单位_示范市体育运动学校_注册项目_乒乓球_运动员_蒋诗涵_", {}, true},
             {"btnReport", nullptr, "MenuItem12", "示范市体育局青少年运动员年度赛事参赛成绩汇总_注册单位_示范市体育运动学校_注册项目_乒乓球_运动员_蒋诗涵_", {}, true},
             {"btnReport", nullptr, "MenuItem20", "请先选择注册项目！", {}},
             {"btnReport", nullptr, "MenuItem21", "请先选择注册项目！", {}},
             {"btnReport", nullptr, "mProtocol", "暂未提供", {}},
         }},
        {"btnResult_Test",
         athletePicked("汪昊"),
         {
             {"btnReport_Test", nullptr, "mReport_Test_Template", "请先选择测试类别！", {}},
             {"btnReport_Test", nullptr, "mReport_Test", "请先选择查询的队伍或项目！", {}},
         }},
        {"btnResult_Outline",
         athletePicked("汪昊"),
         {
             {"btnReport_Outline", nullptr, "mResport_Outline_Template", "请先选择查询的队伍或项目！", {}},
             {"btnReport_Outline", nullptr, "mResport_Outline", "请先选择查询的队伍或项目！", {}},
         }},
        {"btnSchoolMedical",
         athletePicked("汪昊"),
         {
             {"btnReportMedical", nullptr, "mMedical_Cur", "请先在医疗记录列表中选择要打印的记录！", {}},
             {"btnReportMedical", nullptr, "mMedical_Year", "运动员医疗档案", {"汪昊：本年度没有医疗记录。"}},
             {"btnReportMedical", nullptr, "mMedical_Year2", "运动员医疗档案", {"汪昊：2年内没有医疗记录。"}},
             {"btnReportMedical", nullptr, "mMedical_All", "运动员医疗档案", {"右膝拉伤已恢复"}},
         }},
        {"btnEntryQuery",
         entrySport("田径"),
         {
             {"ListSports", "田径", "mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"赵天宇", "吴思琪"}},
             {"ListSports", "田径", "MenuItem14", "示范市第一届运动会_田径_各项目报名统计表", {"100米"}},
             {"ListSports", "田径", "MenuItem15", "示范市第一届运动会_田径_示范市体育运动学校_报名人数统计表", {"示范市体育运动学校"}},
             {"ListSports", "田径", "mSheet_SumEvent_Sport", "示范市第一届运动会_田径_各项目各组别报名统计表", {"100米"}},
             {"ListSports", "田径", "mSheet_SumDelegation_Sport", "示范市第一届运动会_田径_示范市体育运动学校_各组别报名人数统计表", {"示范市体育运动学校"}},
             {"ListSports", "田径", "mSheet_EntryList_Double", "示范市第一届运动会各项目报名运动员汇总清单（双计分及协议计分）", {"示范市体育运动学校"}},
             {"ListSports", "田径", "mSheet_EntryList_Exchange", "示范市第一届运动会各项目报名运动员汇总清单（仅已交流运动员）", {"示范市体育运动学校"}},
             {"ListSports", "田径", "mSheet_SumEvent", "示范市第一届运动会各小项报名统计表", {"50米自由泳"}},
             {"ListSports", "田径", "mSheet_SumDelegation", "示范市第一届运动会各小项报名统计表（队伍统计）", {"示范市体育运动学校"}},
             {"ListSports", "田径", "mSheet_SumGeneral", "示范市第一届运动会各小项报名统计表（队伍综合汇总）", {"100米"}},
             {"ListSports", "田径", "mSheet_SumGroup", "示范市第一届运动会各小项报名统计表（队伍组别综合）", {"甲组"}},
             {"ListSports", "田径", "mCardInfo_Wechat", "公众号登记人员的制证信息仅限赛事管理员导出！", {}},
             {"ListSports", "田径", "mPhoto_Wechat", "公众号登记人员的制证信息仅限赛事管理员导出！", {}},
             {"ListSports", "田径", "mListSports2", "示范市第一届运动会系列赛参赛2站以上运动员汇总清单", {}, true},
             {"ListSports", "田径", "mGame_AthleteList_Sport", "示范市第一届运动会已报名运动员汇总清单(文化成绩及体测结果)_项目：田径", {"文化成绩"}},
             {"ListSports", "田径", "mGame_AthleteList", "示范市第一届运动会已报名运动员汇总清单(文化成绩及体测结果)", {"体测结果"}},
         }},
        {"btnCoach_Declare",
         staffQueried(),
         {
             {"btnReport", nullptr, "mCoachPaper", "示范市体育局体育教练员注册登记表-李卫东", {"1982-07-21"}},
             {"btnReport", nullptr, "mCoachTrainingList", "示范市体育局体育教练员注册登记表-李卫东", {"李卫东"}},
             {"btnReport", nullptr, "mCoachPublishList", "示范市体育局体育教练员注册登记表-李卫东", {"李卫东"}},
             {"btnReport", nullptr, "mDeclareList_Confirm", "示范市体育局教练员带训运动员参赛成绩清单_注册单位_示范市体育运动学校_注册项目_田径_教练员_李卫东_", {}},
             {"btnReport", nullptr, "mCoachAthleteList", "示范市体育局教练员带训运动员名单_注册单位_示范市体育运动学校_注册项目_田径_教练员_李卫东_", {"赵天宇", "吴思琪"}},
             {"btnReport", nullptr, "mAthleteFeedList", "示范市体育运动学校教练历年输送运动员名册_教练员_李卫东_", {"范宏伟"}},
             {"btnReport", nullptr, "mCoachList", "示范市体育运动学校教练员名单", {"李卫东"}},
             {"btnReport", nullptr, "mCoachLog", "示范市体育局教练员个人注册档案_注册单位_示范市体育运动学校_注册项目_田径_教练员_李卫东_", {}, true},
             {"btnReportTotal", nullptr, "mCoachTotalList1", "{Y}年度截止示范市体育局教练员申报注册人数统计表", {"乒乓球"}},
             {"btnReportTotal", nullptr, "mCoachTotalList2", "{Y}年度截止示范市体育局教练员成功注册人数统计表", {"乒乓球"}},
             {"btnReportTotal", nullptr, "MenuItem31", "{Y}年度新增示范市体育局教练员注册申报人数统计表", {"田径"}},
             {"btnReportTotal", nullptr, "MenuItem32", "{Y}年度新增示范市体育局教练员注册人数（审核通过）统计表", {"田径"}},
         }},
        {"btnJudge_Declare",
         nullptr,
         {
             {"btnReportTotal", nullptr, "MenuItem37", "{Y}年度截止示范市体育局裁判员注册申报人数统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem40", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem41", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem42", "{Y}年度新增示范市体育局裁判员注册申报人数统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem44", "{Y}年度新增示范市体育局裁判员注册人数（审核通过）统计表", {"游泳"}},
         }},
        {"btnJudge_Request",
         officiatingGame,
         {
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges", "示范市第一届运动会田径比赛推荐裁判名单_赛事：示范市第一届运动会田径比赛_", {}, true},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_None", "示范市第一届运动会田径比赛未推荐裁判员名单_赛事：示范市第一届运动会田径比赛_", {"林国栋"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_Approved", "示范市第一届运动会田径比赛裁判指派名单_赛事：示范市第一届运动会田径比赛_", {}, true},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_Reg", "示范市第一届运动会田径比赛注册裁判员名单_赛事：示范市第一届运动会田径比赛_", {"林国栋"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudgesPublic", "示范市第一届运动会田径比赛推荐裁判公示名单_赛事：示范市第一届运动会田径比赛_", {}, true},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudgesPublic_Game", "示范市第一届运动会推荐裁判公示名单", {}, true},
             // The empty card table is saved as any other, under the name the dialog is given.
             {"ListSports", "示范市第一届运动会田径比赛", "mCardJudgeInfo", "mCardJudgeInfo", {}, true},
             {"ListSports", "示范市第一届运动会田径比赛", "mCardJudgePhoto", "照片导出完成：已保存0张照片。", {}},
         }},
        {"btnNoticeManage",
         nullptr,
         {
             {"ListNotices", "关于举办示范市青少年田径锦标赛的通知", "mNotice_Download", "关于举办示范市青少年田径锦标赛的通知", {"参赛单位"}},
         }},
    });
}

}  // namespace
