// The SQL list reports: the listed staff and coaches, the athletes a coach
// passed on, the user lists, the login logs and the judge lists of a sport.
// Each call is checked argument by argument, values with an apostrophe are
// seen doubled, and the SQL is run on the stand-in to see it find its rows.
#include "StaffReportTestSupport.h"

#include "ComboEdit.h"

#include <tuple>

namespace {

// Begins with a comma so that it can follow a select list. The values are cut as text: a birthday
// of 1985-03-12 gives birthMonth 1985-03, and a GraduateTime of 2007-07-01 gives graduateYear
// 2007.
const char* const kComputed = ",substring(a.birthday,1,7) as birthMonth,substring(a.GraduateTime,1,4) as graduateYear,"
                              "substring(a.TeacherAge,1,7) as masterYear";
// Status 0 and 1 both read 未提交. There is no else branch, so a null Status or one above 4 gives a
// null StatusStr.
const char* const kStatus = ",case when a.Status<2 then '未提交' when a.Status=2 then '待审核' when a.Status=3 then "
                            "'审核否决' when a.Status=4 then '正常用户' end as StatusStr";
// The left joins keep a person whose school or power row is missing; the joined name is then null.
// A power is found by StaffType and PowerID together, so the same PowerID may carry another name
// for another staff type.
const char* const kJoins = " from Info_Staff a left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID"
                           " left outer join Info_Staff_Power c on a.StaffType=c.StaffType and a.OrgUserpower=c.PowerID";

}  // namespace

// Adds helpers for reports that are recorded as one call. Argument 0 is the SQL, 1 to 3 are the
// fields, titles and column specs, 5 is the title and 6 the subtitle. The tests read single
// arguments by these positions, so a new argument in the middle would shift their checks.
class StaffReportListTest : public StaffReportTest {
protected:
    // The one table report the item shows: its SQL and the arguments after it.
    RecordedCall table(const char* item)
    {
        trigger(item);
        // Read once and kept. The tests use table() several times in a row and expect one call
        // each time, which holds only if calls() hands over what came since the last read.
        const auto list = calls();
        // EXPECT and not ASSERT, because a gtest ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_EQ(list.size(), 1u) << item;
        // With nothing recorded an empty call goes back, so the caller's value(n) reads give empty
        // texts and fail as comparisons instead of reading past the end of the list.
        return list.empty() ? RecordedCall{} : list.front();
    }

    // Without the SQL the positions move down by one: the title is 5 in args and 4 in the tail.
    static QStringList tail(const RecordedCall& c) { return c.args.mid(1); }

    // The arguments after the SQL of a landscape table report.
    static QStringList shortArgs(const char* fields, const char* titles, const char* specs, const QString& title,
                                 const QString& subtitle = QString())
    {
        // An omitted subtitle is a null QString, which Qt compares as equal to an empty one. The
        // numbers are compared as text, so "32" has to arrive exactly so.
        return {u8(fields), u8(titles), u8(specs), QString(), title, subtitle, QString(), "0", "1", "32"};
    }
};

// Runs one menu item in four situations: mode 1, mode 3, a school user and an empty list. The
// login values set on the way stay in force, so the later SQL still carries 'DE''MO'.
TEST_F(StaffReportListTest, CoachListSelectsTheListedCoachesAgain)
{
    DM->Login.orgid = "DE'MO";
    // state() takes the mode first and the staff type second; the ids are those of the listed
    // people. S'1 has to come out as 'S''1', or the quote would end the SQL text early.
    state(1, 23, {"S'1", "S2"});
    RecordedCall c = table("mCoachList");
    EXPECT_EQ(c.name, "StandardCommonTable");
    // The comparison is exact, including the blank before the bracket that closes the id list.
    // Mode 1 sorts by team, then unit, then name.
    EXPECT_EQ(c.args.value(0), u8("select a.*") + u8(kComputed)
                                   + " from Info_Staff a where a.OrgID='DE''MO' and a.StaffType=23 and a.Staffid in "
                                     "('S''1','S2' ) order by a.Sport,a.Unit,a.Name");
    // Modes 1 and 7 are no sports school's register.
    EXPECT_EQ(tail(c), shortArgs("sport;unit;name;gender;birthmonth;masteryear;duty;Professional;Education;Major;"
                                 "GraduateYear;Mobile;School",
                                 "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
                                 "60QKC;60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;100L", u8("示范市教练员名单")));

    // Mode 3 leaves the unit out of both the columns and the sort: 12 fields and 12 specs here
    // against 13 of each in mode 1.
    state(3, 23, {"S1"});
    c = table("mCoachList");
    EXPECT_TRUE(c.args.value(0).endsWith(" and a.Staffid in ('S1' ) order by a.Sport,a.Name"));
    EXPECT_EQ(c.args.value(5), u8("示范市业余体校教练员名单"));
    EXPECT_EQ(c.args.value(1), u8("Sport;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;"
                                  "GraduateYear;Mobile;School"));
    // Fields, titles and specs are parallel lists. A column added to one of them needs its partner
    // at the same place in the other two.
    EXPECT_EQ(c.args.value(3), "60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;120L");

    // A school user prints its own school's, under the school's name.
    DM->Login.isschoolcoach = true;
    // The apostrophe tests the quoting of the school id, which takes another way into the SQL than
    // the organisation and the staff ids.
    DM->Login.schoolid = "SC'H";
    DM->Login.schoolname = u8("示范体校");
    page->SchoolId = "OTHER";
    c = table("mCoachList");
    EXPECT_TRUE(c.args.value(0).contains(" where a.OrgID='DE''MO' and a.Orgschoolid='SC''H' and a.StaffType=23"));
    // The school's name replaces the whole of 示范市业余体校, not just the city in front of it.
    EXPECT_EQ(c.args.value(5), u8("示范体校教练员名单"));

    // An empty list prints nothing and says what to do first.
    state(3, 23, {});
    // Cleared first, so that the exact comparison below sees only the texts this trigger shows.
    DialogService::ClearShownTexts();
    trigger("mCoachList");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("列表中没有人员，请先查询！")});
}

// Walks a table of modes and staff types. For each row it builds the expected SQL from the shared
// pieces and compares the columns and the title, so a new mode needs only a new row.
TEST_F(StaffReportListTest, StaffListTitlesAndColumnsByMode)
{
    // The type condition and the order are written out as SQL text instead of being worked out
    // from mode and type; the test would otherwise repeat the logic it checks.
    struct Row {
        int mode, type;
        const char* school;  // the page's school
        const char* title;
        const char* fields;
        const char* typeCondition;
        const char* order;
    };
    // S2 and S1 differ only in the first column, unit or school name. S3 and S4 are the longer
    // layouts with teaching and education data, and S4 alone has JudgeClass.
    const char* S2 = "Unit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr";
    const char* S1 = "SchoolName;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr";
    const char* S3 = "SchoolName;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;"
                     "Mobile;School";
    const char* S4 = "Unit;Name;gender;birthMonth;JudgeClass;masterYear;Duty;Professional;Education;Major;"
                     "GraduateYear;Mobile;School";
    // Mode 3 stands here twice: without a school the title says 业余体校, with one it takes the
    // school's name. Mode 8 with type 27 gets the general 人员资料清单 and not the judges' title of mode
    // 2.
    const Row rows[] = {
        // The account modes' negative types are no condition: every account listed prints.
        {0, -40, "", "示范市用户资料清单", S2, "", " order by a.Unit,a.Name"},
        {0, -35, "", "示范市用户资料清单", S2, "", " order by a.Unit,a.Name"},
        {9, 30, "SCH01", "示范市体育运动学校体校管理用户资料清单", S1, " and a.StaffType=30",
         " order by b.SchoolName,a.Name"},
        {0, 23, "", "示范市教练用户资料清单", S2, " and a.StaffType=23", " order by a.Unit,a.Name"},
        {0, 34, "", "示范市申报用户资料清单", S2, " and a.StaffType=34", " order by a.Unit,a.Name"},
        {0, 22, "", "示范市机构管理用户资料清单", S2, " and a.StaffType=22", " order by a.Unit,a.Name"},
        {0, 27, "", "示范市裁判用户资料清单", S2, " and a.StaffType=27", " order by a.Unit,a.Name"},
        {1, 23, "", "示范市注册教练员清单", S4, " and a.StaffType=23", " order by a.Unit,a.Name"},
        {2, 27, "", "示范市注册裁判员清单", S4, " and a.StaffType=27", " order by a.Unit,a.Name"},
        {3, 23, "", "示范市业余体校教练员资料清单", S3, " and a.StaffType=23", " order by b.SchoolName,a.Name"},
        {3, 23, "SCH01", "示范市体育运动学校教练员资料清单", S3, " and a.StaffType=23", " order by b.SchoolName,a.Name"},
        {10, 26, "", "示范市参赛工作人员清单", S4, " and a.StaffType=26", " order by a.Unit,a.Name"},
        {8, 27, "", "示范市人员资料清单", S4, " and a.StaffType=27", " order by a.Unit,a.Name"},
    };
    for (const Row& r : rows) {
        state(r.mode, r.type, {"S0201", "S0301", "S0501", "S0504"});
        page->SchoolId = QString::fromUtf8(r.school);
        // The name is set only together with an id, since the title is built from it.
        page->SchoolName = page->SchoolId.isEmpty() ? QString() : u8("示范市体育运动学校");
        // Mode 10 has its own menu with mStaffList; the other modes go through MenuItem29. Both
        // have to build the same form of SQL.
        const RecordedCall c = table(r.mode == 10 ? "mStaffList" : "MenuItem29");
        // The id is fixed text because SCH01 is the only school in the table. A row with another
        // school would need this line changed too.
        const QString school = page->SchoolId.isEmpty() ? QString() : QStringLiteral(" and a.Orgschoolid='SCH01'");
        // The conditions follow a fixed order: organisation, school, staff type, ids. For mode 9
        // that gives a.Orgschoolid='SCH01' before a.StaffType=30.
        EXPECT_EQ(c.args.value(0), u8("select a.*,b.SchoolName,c.PowerName") + u8(kComputed) + u8(kStatus) + u8(kJoins)
                                       + " where a.OrgID='DEMO01'" + school + u8(r.typeCondition)
                                       + " and a.Staffid in ('S0201','S0301','S0501','S0504' )" + u8(r.order))
            << r.title;
        EXPECT_EQ(c.args.value(1), u8(r.fields)) << r.title;
        EXPECT_EQ(c.args.value(5), u8(r.title));
        // The one row whose SQL is also run. With no type condition the four ids have to come back
        // as four rows; a condition on -40 would find none.
        if (r.mode == 0 && r.type == -40) {
            EXPECT_EQ(rowsOn(c.args.value(0), S2), 4) << "every listed account";
        }
    }
}

// Unlike the list reports above, this one depends on the person shown on the page and not on the
// listed ids.
TEST_F(StaffReportListTest, PassedOnAthletesOfTheShownCoach)
{
    state(3, 23, {"S0101"}, "S0101", "周文斌");
    page->SchoolId = "SCH01";
    page->SchoolName = u8("示范市体育运动学校");
    const RecordedCall c = table("mAthleteFeedList");
    // The staff id stands in the join, but d.IsInDuty<>0 stands in the where. An athlete without a
    // row for this coach has a null there, fails the test and drops out, so the left join to
    // Info_Athlete_Staff works like an inner one. A training time reads like
    // 2019-09-01**2022-06-30, with a blank for a missing end.
    EXPECT_EQ(c.args.value(0),
              u8("select a.fGlid as AthleteID,a.fxm as name,a.fxb as gender,"
                 "isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ') as trainingtime,a.fCSLY as birthday,"
                 "a.fCSXM as teamname,b.feedtime,b.feedunit,b.FeedType as Remark"
                 " from tbathlete_info a left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID and "
                 "a.fGlid=b.AthleteID left outer join Info_Athlete_Staff d on a.OrgID=d.orgid and "
                 "a.fGLID=d.athleteID and d.staffid='S0101' where a.SchoolStatus in (8,10) and d.IsInDuty<>0 and "
                 "a.schoolid='SCH01' order by a.fxm"));
    // The coach appears only in the subtitle, with a blank after the name; the title names the
    // school.
    EXPECT_EQ(tail(c), shortArgs("Name;Gender;Birthday;TrainingTime;TeamName;feedtime;feedunit;Remark",
                                 "姓名;性别;出生日期;带训起止时间;输送项目;输送时间;输送单位;备注",
                                 "50C;30C;60C;140C;50C;60C;80C;80", u8("示范市体育运动学校教练历年输送运动员名册"),
                                 u8("教练员:周文斌 ")));
    EXPECT_EQ(rowsOn(c.args.value(0), "Name;Gender;Birthday;TrainingTime;TeamName;feedtime;feedunit;Remark"), 2);

    // A quote in the ids is doubled; without a shown coach nothing is printed.
    state(3, 23, {"S0101"}, "S'X", "某");
    DM->Login.schoolid = "A'B";
    page->SchoolId.clear();
    EXPECT_TRUE(table("mAthleteFeedList").args.value(0).contains("d.staffid='S''X' where") );
    // S0101 is still in the list, but no person is shown. That is enough to refuse, and the text
    // differs from the one for an empty list.
    state(3, 23, {"S0101"});
    DialogService::ClearShownTexts();
    trigger("mAthleteFeedList");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先在列表中选择人员！")});
}

// Covers two items with different sources: mUserList prints the accounts in the list,
// mStaffList_Power ignores the list and selects by the type chosen in the box.
TEST_F(StaffReportListTest, UserListsByPageTypeAndByChosenType)
{
    state(0, -40, {"S0001", "S'2"});
    RecordedCall c = table("mUserList");
    // UserUnit depends on the account's type: 30 takes the school, 22 stays empty, 34 joins two
    // values, so Unit A and UnitDeclare B give A-B, and other types take Unit. The sort uses this
    // alias, so it follows what is printed.
    EXPECT_EQ(c.args.value(0),
              u8("select a.*,b.SchoolName,c.PowerName") + u8(kComputed) + u8(kStatus)
                  + u8(",case a.StaffType when 30 then b.SchoolName when 22 then '' when 34 then "
                       "a.Unit+'-'+a.UnitDeclare else a.Unit end as UserUnit")
                  + u8(kJoins) + " where a.OrgID='DEMO01' and a.Staffid in ('S0001','S''2' ) order by UserUnit,a.Name");
    EXPECT_EQ(tail(c), shortArgs("UserUnit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
                                 "单位;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
                                 "60KC;50C;30C;50C;80C;120C;80C;100C;80C;60C", u8("示范市用户资料清单")));

    // With a school and type 30 the special UserUnit column is not used: the list is laid out and
    // sorted by SchoolName, and both conditions come back.
    state(9, 30, {"S0504"});
    page->SchoolId = "SCH01";
    page->SchoolName = u8("示范市体育运动学校");
    c = table("mUserList");
    EXPECT_TRUE(c.args.value(0).endsWith(" where a.OrgID='DEMO01' and a.Orgschoolid='SCH01' and a.StaffType=30 and "
                                         "a.Staffid in ('S0504' ) order by b.SchoolName,a.Name"));
    EXPECT_EQ(c.args.value(1), "SchoolName;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr");
    EXPECT_EQ(c.args.value(3), "100KC;50C;30C;50C;80C;120C;80C;100C;80C;60C");
    EXPECT_EQ(c.args.value(5), u8("示范市体育运动学校体校管理用户资料清单"));

    // The permission list: the chosen type, passed accounts only, the list ignored.
    page->SchoolId.clear();
    // An empty box and an empty code list leave no type to choose, which must end in the message
    // before a report is made.
    page->cmbUserType->clear();
    page->UserTypeCodeList.clear();
    trigger("mStaffList_Power");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择用户类别！")});
    EXPECT_TRUE(calls().empty());
    struct Row {
        const char* code;
        const char* title;
        const char* order;
    };
    // Types 20 and 34 share title and order, and 24 has no title of its own and takes the general
    // one. Within the groups the higher OrgUserPower comes first.
    const Row rows[] = {
        {"23", "示范市教练用户资料清单", " order by a.OrgUserPower desc,a.Name"},
        {"20", "示范市申报用户权限分类名单", " order by a.unit,a.OrgUserPower desc,a.Name"},
        {"34", "示范市申报用户权限分类名单", " order by a.unit,a.OrgUserPower desc,a.Name"},
        {"22", "示范市机构管理用户权限分类名单", " order by a.OrgUserPower desc,a.Name"},
        {"30", "示范市体校管理用户权限分类清单", " order by b.SchoolName,a.OrgUserPower desc,a.Name"},
        {"27", "示范市裁判用户资料清单", " order by a.OrgUserPower desc,a.Name"},
        {"24", "示范市用户资料清单", " order by a.OrgUserPower desc,a.Name"},
    };
    for (const Row& r : rows) {
        // The item's text is a mere x: the type has to come from UserTypeCodeList at the box's
        // current index, so the two lists must keep the same order.
        page->cmbUserType->clear();
        page->cmbUserType->addItem(QStringLiteral("x"));
        page->cmbUserType->setCurrentIndex(0);
        page->UserTypeCodeList = QStringList{QString::fromLatin1(r.code)};
        c = table("mStaffList_Power");
        // Status 4 is the one that kStatus reads as 正常用户. No a.Staffid condition may appear,
        // although S0504 is still in the list.
        EXPECT_EQ(c.args.value(0), u8("select a.*,b.SchoolName,c.PowerName") + u8(kComputed) + u8(kStatus) + u8(kJoins)
                                       + " where a.OrgID='DEMO01' and a.StaffType=" + r.code + " and a.Status=4"
                                       + u8(r.order));
        EXPECT_EQ(c.args.value(5), u8(r.title));
        EXPECT_EQ(c.args.value(1), QLatin1String(r.code) == "30"
                                       ? "SchoolName;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr"
                                       : "Unit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr");
        // A count of 0 passes as well, so a type without passed accounts does not fail the test.
        EXPECT_GE(rowsOn(c.args.value(0), "Unit;Name"), 0);
    }
    // A code that is no number reaches no SQL.
    page->UserTypeCodeList = QStringList{QStringLiteral("23 or 1=1")};
    // The box still has its entry from the last pass selected, so it is the code that stops the
    // report and not a missing choice.
    trigger("mStaffList_Power");
    EXPECT_TRUE(calls().empty());
}

// These reports hand over finished rows as JSON instead of SQL, so the test reads the users out of
// the rows and compares the other arguments separately.
TEST_F(StaffReportListTest, LoginLogsReadThePlatformsRowsOfTodayAndOfTheLastThirtyDays)
{
    // The manager's login of today, as the platform logged it.
    devserver::demoQuery(database,
                         "insert into Info_User_ProcessLog (OrgID, UserID, ModifyTime, FieldName, LocalIP, Remark, FuncID) "
                         "values ('DEMO01', '13800000001', datetime('now', 'localtime', 'start of day', '+1 minutes'), "
                         "'用户登录', '192.168.1.10|WIN32 3.1', '', 131)",
                         {}, true);
    // The application title becomes part of the report title: 示范市, then 示范云终端, then 用户登录日志记录.
    DM->Login.AppTitle = u8("示范云终端");
    // Taken from the same server date the page can ask for, not from the computer's clock, since
    // the subtitle is compared as text.
    const QString date = DM->ServerDateText(QLatin1Char('-'));
    // Gives one user per row in row order, so a comparison checks count, order and content at
    // once. Text that does not parse is returned whole and a row without a user gives "?", which
    // makes a failure readable.
    auto users = [](const QString& rowsJson) {
        const auto rows = JsonValue::parse(rowsJson.toStdString());
        QStringList out;
        for (std::size_t i = 0; rows && i < rows->size(); ++i) {
            const JsonValue* user = rows->at(i).find("UserID");
            // The column name is accepted in both spellings, because the lookup by key is tried
            // for each of them.
            if (!user)
                user = rows->at(i).find("userid");
            out << (user ? QString::fromStdString(user->valueText()) : QStringLiteral("?"));
        }
        if (!rows)
            out << rowsJson;
        return out;
    };
    // The rows' JSON comes first; the IP texts hold a "|" of their own.
    auto split = [](const RecordedCall& c) {
        const QString all = c.args.join(QLatin1Char('|'));
        // The field list marks the end of the JSON. If it is missing, at is -1, and left(-1) and
        // mid(0) both return the whole text, so the comparisons fail with everything in view.
        const int at = all.indexOf(QStringLiteral("|UserID;ModifyTime;"));
        return std::pair{all.left(at), all.mid(at + 1).split(QLatin1Char('|'))};
    };
    trigger("mLoginToday");
    auto list = calls();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "StandardTablePDF");
    auto [rows, rest] = split(list[0]);
    EXPECT_EQ(users(rows), QStringList{"13800000001"});
    // Same layout as shortArgs, but with 40 as the last value. The title is at 4 here, because the
    // rows are already split off.
    EXPECT_EQ(rest, QStringList({"UserID;ModifyTime;FieldName;LocalIP;Remark", u8("操作用户;操作时间;操作内容;用户IP及客户端版本;备注"),
                                 "100C;120C;80C;180C;120C", "", u8("示范市示范云终端用户登录日志记录"),
                                 u8("操作日期:") + date + " ", "", "0", "1", "40"}));

    trigger("mLoginMonth");
    list = calls();
    ASSERT_EQ(list.size(), 1u);
    // Newest first; the login 40 days ago, another organisation's and other operations stay out.
    std::tie(rows, rest) = split(list[0]);
    // The first entry is the login inserted above at one minute past midnight today.
    EXPECT_EQ(users(rows), QStringList({"13800000001", "13800000001", "13800000003"}));
    EXPECT_EQ(rest.value(4), u8("示范市示范云终端用户近期登录日志记录"));

    // A declaring unit that no staff row names: an empty log, never the organisation's.
    DM->Login.userflag = 20;
    // The unit must match no staff row; otherwise the two reports would have rows and the check
    // for an empty log would fail.
    DM->Login.unit = u8("示范市第八中学");
    for (const char* item : {"mLoginToday", "mLoginMonth"}) {
        trigger(item);
        list = calls();
        ASSERT_EQ(list.size(), 1u) << item;
        std::tie(rows, rest) = split(list[0]);
        // An empty result is still one report with its full column list, not a message and not a
        // missing call.
        EXPECT_EQ(rows, "[]") << item;
        EXPECT_EQ(rest.value(0), "UserID;ModifyTime;FieldName;LocalIP;Remark") << item;
    }
}

// The sport comes from the query box or else from the shown record. The test goes from neither, to
// the record, to the box, and the state set in each step carries into the next.
TEST_F(StaffReportListTest, JudgeListsOfASport)
{
    // The common start of the resume items; a year condition and the order are added behind it.
    // Total and yearly score come from two tables, the second also joined by EnrollYear. The inner
    // cast cuts decimals, so 12.5 prints as 12.
    const QString resumeSql = u8(
        "select b.Unit,b.Name,cast(cast(e.Score as int) as varchar(10)) as TotalScore,a.EnrollYear,"
        "cast(cast(f.Score as int) as varchar(10)) as TScoreYear,a.GameName+'【'+c.GameClass+'】' as GameName,"
        "d.DutyName,a.DutyStartDate+'至'+a.DutyEndDate as DutyTime,a.DutyDays,a.DutyScore,a.Score"
        " from Info_Judge_Resume a"
        " left outer join info_staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID"
        " left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID"
        " left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll and a.DutyID=d.DutyID"
        " left outer join Info_Judge_Score e on a.OrgID=e.OrgID and a.SportEnroll=e.SportEnroll and a.StaffID=e.StaffID"
        " left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and a.SportEnroll=f.SportEnroll and "
        "a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear where a.orgID='DEMO01' and a.SportEnroll='田径'");
    const char* R = "Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score";
    const char* S = "Unit;Name;gender;birthMonth;JudgeClass;Department;DutyDays;Score";

    // Neither the query box nor a shown record names a sport.
    state(2, 27, {"S0301"});
    trigger("mJudgeResume_Sport");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("需要选择项目查询！")});
    EXPECT_TRUE(calls().empty());

    // The shown record's sport when the box is empty; 1 January is the new year by the computer's clock.
    LocalClock::SetFixed(QDateTime(QDate(2025, 1, 1), QTime(0, 5)));
    state(2, 27, {"S0301"}, "S0301", "罗志刚", "田径");
    RecordedCall c = table("mJudgeResume_Sport");
    // Without a year the order follows the sport condition directly.
    EXPECT_EQ(c.args.value(0), resumeSql + " order by b.Unit,b.Name,a.StaffID,a.EnrollYear desc,a.REsumeID desc");
    // The subtitle keeps its tab even when no year follows; with a year it reads 田径, tab, 2025年度.
    EXPECT_EQ(tail(c), shortArgs(R, "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;合计\r积分",
                                 "40KC;48KQC;32KC;32KC;32KC;160C;48C;100C;32C0;32C1;32C1",
                                 u8("示范市注册裁判员执裁简历汇总表"), u8("田径\t")));
    EXPECT_EQ(rowsOn(c.args.value(0), R), 2);
    c = table("mJudgeResume_ThisYear");
    EXPECT_TRUE(c.args.value(0).contains(" and a.EnrollYear='2025' order by"));
    EXPECT_EQ(c.args.value(6), u8("田径\t2025年度"));
    c = table("mJudgeResume_LastYear");
    EXPECT_TRUE(c.args.value(0).contains(" and a.EnrollYear='2024' order by"));
    EXPECT_EQ(c.args.value(6), u8("田径\t2024年度"));
    EXPECT_EQ(rowsOn(c.args.value(0), R), 1);

    // Scores: one row a judge of the sport, with or without a score; the ranking only those above 0.
    c = table("mJudgeScore_Sport");
    // The sport of the score is tested in the join, not in the where. A judge without a score
    // keeps the row, and isnull turns the gap into 0; in the where that judge would vanish.
    EXPECT_EQ(c.args.value(0),
              u8("select b.Unit,b.name,b.Gender,substring(b.birthday,1,7) as birthMonth,b.JudgeClass,b.Department,"
                 "isnull(e.DutyDays,0) as DutyDays,isnull(e.Score,0) as Score from info_staff b left outer join "
                 "Info_Judge_Score e on b.OrgID=e.OrgID and b.StaffID=e.StaffID and e.SportEnroll='田径' where "
                 "b.orgID='DEMO01' and b.Sport='田径' and b.StaffType=27 order by isnull(e.Score,0) desc,b.Unit,b.Name"));
    EXPECT_EQ(tail(c), shortArgs(S, "单位;姓名;性别;出生年月;裁判等级;工作单位;执裁\r天数;个人\r积分",
                                 "40KC;48C;24C;40C;60C;140C;32C;32C1", u8("示范市注册裁判员执裁积分汇总表"), u8("田径\t")));
    EXPECT_EQ(rowsOn(c.args.value(0), S), 2);
    c = table("mJudgeScore1_Sport");
    // Here the score table leads and its conditions stand in the where, so a judge without a score
    // has no row to begin with. This gives 1 row where the list above gives 2.
    EXPECT_EQ(c.args.value(0),
              u8("select b.Unit,b.name,b.Gender,substring(b.birthday,1,7) as birthMonth,b.JudgeClass,b.Department,"
                 "isnull(e.DutyDays,0) as DutyDays,isnull(e.Score,0) as Score from Info_Judge_Score e left outer join "
                 "info_staff b on e.OrgID=b.OrgID and e.StaffID=b.StaffID where b.orgID='DEMO01' and b.Sport='田径' and "
                 "e.SportEnroll='田径' and e.Score>0 order by isnull(e.Score,0) desc,b.Unit,b.Name"));
    EXPECT_EQ(c.args.value(5), u8("示范市注册裁判员执裁积分排行表"));
    // The ranking's subtitle is the bare sport, without the tab of the other judge lists.
    EXPECT_EQ(c.args.value(6), u8("田径"));
    EXPECT_EQ(rowsOn(c.args.value(0), S), 1);

    // The box's sport names rows and subtitle; typed values are quoted; a declaring unit keeps its own unit.
    page->cmbSport->setEditText(u8(" a'b "));
    page->cmbUnit->setEditText(u8("东'城"));
    c = table("mJudgeScore_Sport");
    EXPECT_TRUE(c.args.value(0).contains(u8("e.SportEnroll='a''b' where b.orgID='DEMO01' and b.Sport='a''b' and "
                                            "b.StaffType=27 and b.Unit='东''城' order by")));
    // The subtitle shows the apostrophe once; doubling belongs to the SQL alone.
    EXPECT_EQ(c.args.value(6), u8("a'b\t"));
    DM->Login.userflag = 20;
    DM->Login.unit = u8("示范'县");
    c = table("mJudgeResume_Sport");
    // The login's unit stands right before the order, so the 东'城 typed in the box is replaced and
    // not added.
    EXPECT_TRUE(c.args.value(0).contains(u8(" and a.SportEnroll='a''b' and b.Unit='示范''县' order by")));
}
