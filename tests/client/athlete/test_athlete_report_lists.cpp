// The athlete page's list reports and the result certificate on the demo
// school's page: the athlete-list export with its registration period, the
// training team's list, the two declare summaries and the certificate built
// call by call, each checked on the recorded library calls and the requests
// the stand-in got; the SQL is run on the stand-in to see it find its rows,
// and values with an apostrophe are seen doubled.
#include "AthleteReportTestSupport.h"

#include "ComboEdit.h"

#include <QDate>

using devserver::Reply;
using devserver::Role;

namespace {

// The name the tests expect for the shown athletes' school: the unit in the declare summaries, the
// title prefix of the team list and that of a school coach's athlete list.
const char* const kListedSchool = "示范市体育运动学校";
// Fourteen field names in column order. They pair by position with the fourteen headings and
// fourteen widths checked in the team list test, so a field added, dropped or moved here needs the
// same change in both of those strings.
const char* const kTeamListFields =
    "fxm;fxb;fcsny;fcsxm;Type;fXJLXM;fXRXSJ;fCXSJ;idcardno;FromCounty;fQG;TrainStart;TrainEnd;SchoolStatus";

}  // namespace

// Puts the page into one known state, then offers helpers that trigger a menu item and read back
// what it did. Tests change DM->Login and the page's fields directly after SetUp, so a value set
// for one check stays in force for the next until it is set again.
class AthleteReportListTest : public AthleteReportTest {
protected:
    // The school's manager lists its table-tennis athletes; the first is shown.
    void SetUp() override
    {
        // The base set-up and the login come first, then the login fields the tests expect in the
        // output: orgname becomes the title prefix and enrollyear the year of the declare
        // summaries. The query runs last, once the sport is chosen.
        AthleteReportTest::SetUp();
        logInAsSchoolUser(2);
        DM->Login.orgname = u8("示范市");
        DM->Login.enrollyear = "2025";
        open(30, 12, 9, false, -1, 2);
        chooseItem("cmbSport", page->cmbSport->findText(u8("乒乓球")));
        click("btnQuery");
        // These two assertions guard what the tests build on: a list with several athletes and
        // A00003 as the current one. If the demo data changes, the failure shows here and not as a
        // puzzling mismatch later.
        ASSERT_GT(page->ListAthletes->count(), 2);
        ASSERT_EQ(page->CurrentAthlete.athleteid, "A00003");
        // Opening the page and querying leave calls, requests and perhaps messages behind. They
        // are dropped so that the exact counts in the tests cover the tested action alone.
        calls();
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // Columns the demo seeds may not carry yet, added to this test's copy of the database.
    void ensureColumns(const char* table, std::initializer_list<const char*> columns)
    {
        // Looking the column up first lets this run whether or not the seeds already have it,
        // since SQLite rejects adding a column that exists. Table and column names are joined into
        // the statement because SQL parameters cannot stand for identifiers, so pass literals from
        // the test.
        for (const char* column : columns) {
            const auto found = devserver::demoQuery(database, "select name from pragma_table_info(?1) where name = ?2",
                                                    {table, column});
            if (found.empty())
                devserver::demoQuery(database,
                                     std::string("alter table ") + table + " add column " + column + " text default ''",
                                     {}, true);
        }
    }

    void listAthletes(std::initializer_list<const char*> ids)
    {
        // Replaces the list's rows without touching CurrentAthlete, which tests set or clear on
        // their own.
        page->ListAthletes->clear();
        for (const char* id : ids) {
            JsonValue data = JsonValue::object();
            // A null id leaves the athleteid key out of the row's data altogether, which is a
            // different case from a key holding an empty string.
            if (id)
                data.add("athleteid", QString::fromUtf8(id));
            page->ListAthletes->AddItem(QStringLiteral("某"), QString(), std::move(data));
        }
    }

    // The SQL texts sent since the requests were last cleared, in order. Call clearRequests()
    // before the action when the exact number of statements matters.
    std::vector<std::string> sqlSent()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }

    // The one call the item made.
    RecordedCall only(const char* item)
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. With no
        // call recorded an empty RecordedCall is returned, so front() is not reached on an empty
        // vector and the caller's own checks fail in the normal way.
        trigger(item);
        const auto list = calls();
        EXPECT_EQ(list.size(), 1u) << item;
        return list.empty() ? RecordedCall{} : list.front();
    }

    // Puts the name and all arguments in one list, so a single comparison also catches a missing
    // or extra argument.
    static QStringList line(const RecordedCall& c) { return QStringList{c.name} + c.args; }
};

TEST_F(AthleteReportListTest, TheAthleteListExportsExactlyTheListedAthletes)
{
    // Counted before the export, as the number of rows its filter has to find.
    const int listed = page->ListAthletes->count();
    RecordedCall c = only("mAthleteList");
    ASSERT_EQ(c.name, "Standard_AthleteList");
    const QString addon = c.args.value(3);
    // Just the start and end of the id list are compared as text. The ids between them are covered
    // by running the filter below.
    EXPECT_TRUE(addon.startsWith(" and a.fGlid in ('A00003','A00015',")) << addon.toStdString();
    EXPECT_TRUE(addon.endsWith("' )"));
    // The filter starts with " and", so it can be appended to an existing where clause. The counts
    // agree when each listed id matches one athlete of DEMO01; an unknown or repeated id would
    // make the result smaller than the list.
    EXPECT_EQ(rowsOn("select a.fGlid from tbAthlete_Info a where a.OrgID='DEMO01'" + addon, "fGlid"), listed);
    // A sports school's athletes: no period asked.
    EXPECT_EQ(line(c), (QStringList{"Standard_AthleteList", "DEMO01", "", "", addon, "", u8("示范市青少年运动员名单"),
                                    "-1", "24"}));
    EXPECT_TRUE(titled("periodflag").empty());

    // Every item in list order, quotes doubled; a row without an athlete matches nobody.
    listAthletes({"A1", "O'B", nullptr});
    // The row without an id keeps its place as '' in the list, which leaves the SQL valid.
    // MenuItem42 gives the same kind of filter as mAthleteList.
    EXPECT_EQ(only("MenuItem42").args.value(3), " and a.fGlid in ('A1','O''B','' )");
}

TEST_F(AthleteReportListTest, TheRegistrationPeriodChoosesTheListKind)
{
    // One page type with a login and a period reply, and what the export must then carry. An empty
    // year and a null year differ: "" expects an empty argument, null expects the current year.
    struct Case {
        int kind;
        bool schoolCoach;
        const char* period;  // the reply rows; null: the stand-in's own answer
        bool asked;
        const char* year;  // null: the demo's year
        const char* listKind;
    };
    // List kind 22 goes with an open period, where declare or approve is a number above zero: "0"
    // and "2" give 22, "0" and "0" give 24. A missing field does not open the period, and "x" for
    // declare does not stop approve "3" from giving 22. Kinds -3, -2, 11 and 13 send the request,
    // 12 and 16 do not. A school coach of kind -2 still sends it, for the year, but gets 38.
    const Case cases[] = {
        {-3, false, R"([{"declare":"0","approve":"2","enrollyear":"2025"}])", true, "2025", "22"},
        {-3, false, R"([{"declare":"0","approve":"0","enrollyear":"2025"}])", true, "2025", "24"},
        {11, false, R"([{"declare":"1"}])", true, "", "22"},
        {13, false, "[]", true, "", "24"},
        {-2, false, R"([{"declare":"x","approve":"3","enrollyear":"2024"}])", true, "2024", "22"},
        // A school coach's list whatever the period, under the school's name.
        {-2, true, R"([{"declare":"1","approve":"0","enrollyear":"2025"}])", true, "2025", "38"},
        {12, true, nullptr, false, "", "38"},
        // Other kinds ask nothing.
        {12, false, nullptr, false, "", "24"},
        {16, false, nullptr, false, "", "24"},
        // The demo's year (the year of the day), its windows closed.
        {11, false, nullptr, true, nullptr, "24"},
    };
    const QString demoYear = QDate::currentDate().toString("yyyy");
    // Both windows are moved to the year 2000, so today lies outside them on whatever day the test
    // runs, and the server's own answer must lead to list kind 24.
    devserver::demoQuery(database,
                         "update Info_EnrollPara set SBStartDate = '2000-03-01', SBEndDate = '2000-06-30', "
                         "SPStartDate = '2000-03-15', SPEndDate = '2000-08-15' where EnrollYear = ?1",
                         {demoYear.toStdString()}, true);
    for (const Case& c : cases) {
        // The page and login are shared by all cases, so both values are set each time round; a
        // coach flag left from an earlier case would turn the list kind into 38.
        page->PageAthleteType = c.kind;
        DM->Login.isschoolcoach = c.schoolCoach;
        // Removes the previous case's scripted reply. Without this, a case with a null period
        // would get that old reply and not the server's own answer.
        server().clearScript();
        if (c.period)
            server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(c.period), "periodflag");
        server().clearRequests();
        const RecordedCall call = only("mAthleteList");
        const auto asked = titled("periodflag");
        EXPECT_EQ(asked.size(), c.asked ? 1u : 0u) << c.kind;
        if (!asked.empty()) {
            // Compares the names and order of the request's keys; the values sent are not checked
            // here.
            EXPECT_EQ(asked.front().keys(),
                      (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle"}));
        }
        EXPECT_EQ(call.args.value(4), c.year ? QString::fromUtf8(c.year) : demoYear)
            << c.kind << (c.period ? c.period : "");
        // The title starts with the school's name for a school coach and with the organisation's
        // name from SetUp otherwise.
        EXPECT_EQ(call.args.value(5), u8(c.schoolCoach ? kListedSchool : "示范市") + u8("青少年运动员名单"));
        EXPECT_EQ(call.args.value(7), c.listKind) << c.kind << (c.period ? c.period : "");
    }
    // None of the cases raised a message, not even the one whose reply was an empty array. An
    // empty answer counts as a closed period, while a failed request, tried next, stops the
    // export.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // No answer: the message, no list.
    page->PageAthleteType = 11;
    DM->Login.isschoolcoach = false;
    server().clearScript();
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "busy"), "periodflag");
    trigger("mAthleteList");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册年度未正确设置！")});

    // An empty list still asks the period and its message, and exports nothing.
    DialogService::ClearShownTexts();
    // The error reply is still scripted here, which is why the message appears although the list
    // is empty: the period is requested before the list is looked at. Once the script is cleared
    // the period request can succeed, and the empty list alone prevents the export.
    server().clearRequests();
    page->ListAthletes->clear();
    trigger("mAthleteList");
    EXPECT_EQ(titled("periodflag").size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册年度未正确设置！")});
    server().clearScript();
    trigger("mAthleteList");
    EXPECT_TRUE(calls().empty());
}

TEST_F(AthleteReportListTest, TheTrainingTeamListReadsTheListedAthletesOfTheSchool)
{
    // The update below and the page's query both name these columns, so they must exist before
    // either runs.
    ensureColumns("tbAthlete_Info_School", {"AthleteFlag", "Quality", "TeamDate", "TeamDateEnd"});
    // Flag 8 must show as 已输送. The two dates are set so that their absence can be seen: the query
    // fills TrainStart and TrainEnd for flags 1 and 2 and leaves them empty for others.
    devserver::demoQuery(database,
                         "update tbAthlete_Info_School set AthleteFlag = '8', TeamDate = '2021-09-01', "
                         "TeamDateEnd = '2023-08-31' where OrgID = 'DEMO01' and AthleteID = 'A00003'",
                         {}, true);
    // One value is made blank and the other null, so both ways of being missing are tried: the
    // gender should fall through to X and the coach to 【无】.
    devserver::demoQuery(database,
                         "update tbAthlete_Info set fXB = '', fXJLXM = null where OrgID = 'DEMO01' and fGlid = 'A00015'",
                         {}, true);
    page->PageSchoolName = u8(kListedSchool);
    const RecordedCall c = only("MenuItem54");
    ASSERT_EQ(c.name, "StandardTablePDF");
    // The first argument, the rows as JSON, is skipped here and parsed below. The rest is fixed
    // text: fields, headings, widths, title and options. The \r inside a heading is part of the
    // expected value.
    EXPECT_EQ(c.args.mid(1), (QStringList{kTeamListFields,
                                          u8("姓名;性别;出生\r年月;队伍;类别;教练;入队\r时间;集训\r时间;身份证号;招收地区;"
                                             "籍贯;集训起\r始时间;集训截\r止时间;备注"),
                                          "48C;32C;48C;48KC;48C;48C;48C;48C;130C;80C;64C;48C;48C;56C", "",
                                          u8(kListedSchool) + u8("运动员名单"), "", "", "0", "1", "32"}));
    const auto rows = JsonValue::parse(c.args.value(0));
    ASSERT_TRUE(rows && rows->isArray());
    // The card, school and class tables are attached with left outer joins, so an athlete lacking
    // one of those records still gets a row. Equal counts also show that the joins did not
    // multiply rows.
    EXPECT_EQ(static_cast<int>(rows->size()), page->ListAthletes->count());
    auto cell = [&](int row, const char* key) { return TDM::ArrayText(&*rows, row, QString::fromLatin1(key)); };
    // Ordered by team and name: find the two rows the fixture changed.
    int transferred = -1, formal = -1;
    // The rows are located by name since their position depends on the sort. An index left at -1
    // stops the test at the assertions below, before cell() is called with it.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        if (cell(i, "fxm") == u8("蒋诗涵"))
            transferred = i;
        if (cell(i, "fxm") == u8("杨倩"))
            formal = i;
    }
    ASSERT_GE(transferred, 0);
    ASSERT_GE(formal, 0);
    EXPECT_EQ(cell(transferred, "fxb"), u8("女"));
    // Cut from the card number: in 110101200804220003 the four characters from position 7 are 2008
    // and the two from position 11 are 04. Without a card number the query takes the first seven
    // characters of fcsly.
    EXPECT_EQ(cell(transferred, "fcsny"), "2008-04");
    EXPECT_EQ(cell(transferred, "Type"), u8("已输送"));
    EXPECT_EQ(cell(transferred, "fXJLXM"), u8("李卫东"));
    EXPECT_EQ(cell(transferred, "fXRXSJ"), "2021-09");
    EXPECT_EQ(cell(transferred, "FromCounty"), u8("示范县体育局"));
    EXPECT_EQ(cell(transferred, "TrainStart"), "");
    // This column follows SchoolStatus of tbAthlete_Info, where 8 gives the FeedUnit followed by
    // (转正). It is separate from AthleteFlag, which decides Type, so the same athlete can read 已输送
    // in one column and 转正 in the other.
    EXPECT_EQ(cell(transferred, "SchoolStatus"), u8("示范省田径队(转正)"));
    // No gender of its own nor on a card; no coach.
    EXPECT_EQ(cell(formal, "fxb"), "X");
    EXPECT_EQ(cell(formal, "fXJLXM"), u8("【无】"));

    // The whole text, the values quoted and doubled.
    DM->Login.orgid = "DE'MO";
    page->PageSchoolId = "SCH'01";
    listAthletes({"A'1"});
    server().clearRequests();
    trigger("MenuItem54");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有查询数据！")});
    ASSERT_EQ(sqlSent().size(), 1u);
    // An exact comparison, so a changed space or reordered join fails too. A'1 must arrive as
    // 'A''1', and likewise for the other two values.
    EXPECT_EQ(QString::fromStdString(sqlSent().front()),
              u8("select a.fxm,"
                 "case when (a.fxb is null or ltrim(a.fxb)='') and c.fxb is null then 'X' "
                 "when a.fxb is null or ltrim(a.fxb)='' then c.fxb else a.fxb end as fxb,"
                 "case when ltrim(isnull(a.IDCardNo,''))<>'' then substring(a.IDCardNo,7,4)+'-'+"
                 "substring(a.IDCardNo,11,2) else left(a.fcsly,7) end as fcsny,"
                 "a.fcsxm,"
                 "case d.AthleteFlag when 0 then '正式' when 8 then '已输送' when 9 then '已退役' "
                 "else case when isnull(d.Quality,'')<>'' then d.Quality else '集训' end end as Type,"
                 "case when isnull(a.fXJLXM,'')='' then '【无】' else a.fXJLXM end as fXJLXM,"
                 "left(a.fXRXSJ,7) as fXRXSJ,left(a.fCXSJ,7) as fCXSJ,"
                 "case when ltrim(isnull(a.IDCardNo,''))<>'' then a.IDCardNo else a.fsfz end as idcardno,"
                 "d.FromCounty,a.fQG,"
                 "case when d.AthleteFlag in (1,2) then left(d.teamDate,7) else '' end as TrainStart,"
                 "case when d.AthleteFlag in (1,2) then left(d.TeamDateEnd,7) else '' end as TrainEnd,"
                 "case a.SchoolStatus when 8 then ltrim(rtrim(d.FeedUnit))+'(转正)' "
                 "when 10 then ltrim(rtrim(d.FeedUnit))+'(输送)' else a.fBZ end as SchoolStatus"
                 " from tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid"
                 " left outer join tbAthlete_Info_School d on a.OrgID=d.OrgID and a.fGlid=d.AthleteID"
                 " left outer join School..Info_Class e on d.schoolID=e.SchoolID and d.ClassID=e.ClassID"
                 " where a.OrgID='DE''MO' and a.SchoolID='SCH''01' and a.fGlid in ('A''1' ) order by a.fCSXM,a.fXM"));
    EXPECT_TRUE(calls().empty());

    // An empty list asks nothing and says so.
    page->ListAthletes->clear();
    // With no athletes the item stops before sending SQL and shows a different message from the
    // one for a query without rows.
    server().clearRequests();
    DialogService::ClearShownTexts();
    trigger("MenuItem54");
    EXPECT_TRUE(sqlSent().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("列表中没有运动员！")});
}

TEST_F(AthleteReportListTest, TheDeclareSummariesOfTheShownAthletesUnitAndTheChosenSport)
{
    // The login's userflag and the page's athlete type together decide the report number passed as
    // the first argument.
    struct Case {
        int flag, kind;
        const char* item;
        const char* number;
    };
    // MenuItem20 gives a number ending in 2 and MenuItem21 one ending in 3. The number starts with
    // 17 when the flag is 24 or the type is 16, and with 10 in the other cases: flag 30 with type
    // 12 gives 102, flag 24 with type 12 gives 172.
    const Case cases[] = {
        {30, 12, "MenuItem20", "102"}, {30, 12, "MenuItem21", "103"}, {24, 12, "MenuItem20", "172"},
        {24, -3, "MenuItem21", "173"}, {30, 16, "MenuItem20", "172"}, {30, 16, "MenuItem21", "173"},
        {22, 11, "MenuItem21", "103"},
    };
    for (const Case& c : cases) {
        DM->Login.userflag = c.flag;
        page->PageAthleteType = c.kind;
        EXPECT_EQ(line(only(c.item)), (QStringList{"Standard_Report_Athlete_Total", c.number, "DEMO01", "2025",
                                                   u8(kListedSchool), u8("乒乓球"), " and status>=2 "}))
            << c.flag << "/" << c.kind << " " << c.item;
    }

    // A school coach's: the school's athletes and those its card numbers name.
    DM->Login.userflag = 30;
    page->PageAthleteType = 12;
    DM->Login.isschoolcoach = true;
    // Apostrophes go into the organisation, the school id and the unit to show the difference in
    // treatment: the unit is a plain argument and keeps its single quote, while the two ids become
    // part of SQL text and are doubled.
    DM->Login.orgid = "DE'MO";
    page->PageSchoolId = "SC'H";
    page->CurrentAthlete.unit = u8("示范'单位");
    const RecordedCall c = only("MenuItem20");
    EXPECT_EQ(c.args.value(3), u8("示范'单位"));
    // The outer brackets matter: AND binds tighter than OR, so without them the card number branch
    // would bypass the status and organisation conditions placed before it.
    EXPECT_EQ(c.args.value(5), " and status>=2  and ( a.SchoolID='SC''H'  or IDCardNo in (select distinct IDcardNo "
                               "from tbAthlete_Info where OrgID='DE''MO'  and Schoolid='SC''H'  )) ");
    DM->Login.orgid = "DEMO01";
    page->PageSchoolId = "SCH01";
    // The quoted ids inside the recorded filter are swapped for real ones to make it find demo
    // rows. Its count must equal that of the school's own athletes with status 2 or above.
    EXPECT_EQ(rowsOn("select a.fGlid from tbAthlete_Info a where a.OrgID='DEMO01'" + c.args.value(5)
                         .replace("SC''H", "SCH01").replace("DE''MO", "DEMO01"),
                     "fGlid"),
              rowsOn("select fGlid from tbAthlete_Info where OrgID='DEMO01' and Schoolid='SCH01' and status>=2",
                     "fGlid"));

    // Nothing without a sport, an athlete or a listed athlete: it says what to choose first.
    DialogService::ClearShownTexts();
    // The three refusals are tried one at a time: no sport, then a sport with an empty list, then
    // a listed athlete but none shown. The messages are not cleared in between, so the final check
    // sees all three in order, the athlete message twice.
    page->cmbSport->setCurrentIndex(-1);
    trigger("MenuItem20");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择注册项目！")});
    chooseItem("cmbSport", page->cmbSport->findText(u8("乒乓球")));
    page->ListAthletes->clear();
    trigger("MenuItem21");
    EXPECT_TRUE(calls().empty());
    page->ClearAthletePanel();
    listAthletes({"A00003"});
    trigger("MenuItem20");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList({u8("请先选择注册项目！"), u8("请先选择运动员！"), u8("请先选择运动员！")}));
}

// Adds a fixed date and the expected calls of a whole certificate. A test puts its own rows
// between opening() and closing() and compares the result with what certificate() recorded.
class AthleteCertificateTest : public AthleteReportListTest {
protected:
    void SetUp() override
    {
        AthleteReportListTest::SetUp();
        // The certificate prints the day it is made, so the clock is fixed to make closing()
        // predictable.
        LocalClock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(16, 30)));
        // The page's school, which the results are filtered on, is the one named.
        DM->Login.schoolname = u8("另一所学校");
    }

    // The five calls up to the table's heading, in the name(arg|arg) form that certificate()
    // produces. The table has nine headings and nine widths, so each expected row needs nine
    // values separated by semicolons, with an empty one keeping its place.
    static QStringList opening()
    {
        return {"ReportShowForm()", u8("InitNewPaper(蒋诗涵参赛成绩证明)"), u8("AddTextLineToPaper(成  绩  证  明|5|1)"),
                u8("AddTextLineToPaper(\r    兹有示范市体育运动学校的乒乓球项目运动员 蒋诗涵 在训练期间，获得如下成绩：\r|1|0)"),
                u8("InitNewTableWithTitle(姓名;年份;比赛时间;比赛名称;比赛地点;比赛类别;小项;成绩;名次|"
                   "56C;32C;48C;100C;48C;48C;48C;40C;32C|3|1|3)")};
    }

    // The seven calls after the last row. Month and day carry no leading zero: 5 March 2024 gives
    // 2024年3月5日.
    static QStringList closing()
    {
        return {"WriteTableToPaper(1)", "AddTextLineToPaper(\r|1|0)", u8("AddTextLineToPaper(    特此证明。\r|1|0)"),
                "AddTextLineToPaper(\r|1|0)", u8("AddTextLineToPaper(2024年3月5日    |1|2)"),
                "ReportSetPageOrientation(0)", "FinishReport()"};
    }

    // Writes each recorded call as one string, so order, names and arguments are compared
    // together. The tests pass different menu items and expect the same certificate from them.
    QStringList certificate(const char* item = "mGameResult_Certify")
    {
        trigger(item);
        QStringList out;
        for (const RecordedCall& c : calls())
            out << c.name + u'(' + c.args.join(u'|') + u')';
        return out;
    }
};

TEST_F(AthleteCertificateTest, PublishedResultsWithThoseOfTheSameCardUnderAnotherRecord)
{
    // With this flag set the results come from IRS_GameResult_Athlete alone; the next test clears
    // it and the school's own result table is read as well.
    DM->Login.MainOrgFunction = true;
    // The 2023 result comes first because this query sorts by ResultID descending, not by date.
    // The asterisk after the class marks a row whose Type is not 0. The empty value before the
    // rank is a result that was not recorded.
    const QStringList rows{u8("AddRowToTable(蒋诗涵;2023;2023-07-22;全国青少年乒乓球锦标赛;石家庄;全国锦标赛*;"
                              "女子乙组单打;;2|9|1)"),
                           u8("AddRowToTable(蒋诗涵;2024;2024-05-18;示范省青少年乒乓球锦标赛;示范省体育馆;"
                              "省级锦标赛;女子甲组单打;4:1;3|9|1)")};
    EXPECT_EQ(certificate("mAthleteResult_Cert"), opening() + rows + closing());
    ASSERT_EQ(sqlSent().size(), 1u);
    // The text shared by both halves of the union, with %1 for the year: the athlete's own results
    // use EnrollYear, those found by card number the first four characters of the game date.
    const QString published = QStringLiteral(
        "select a.Type,a.athleteID,a.ResultID,%1 as GameYear,isnull(a.gameClass,'')+case when a.Type<>0 then '*' "
        "else '' end as gameClass,a.gameName,a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
        "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName,a.Coaches as masterName from IRS_GameResult_Athlete "
        "a where a.OrgID='DEMO01'");
    // The first half takes types 0 and 1 under the athlete's id, the second type 2 with the same
    // card number under a different id. The conditions exclude each other, so a record cannot come
    // back from both halves.
    EXPECT_EQ(QString::fromStdString(sqlSent().front()),
              published.arg("a.EnrollYear")
                  + " and a.SchoolID='SCH01' and a.AthleteID='A00003' and a.Type in (0,1) union "
                  + published.arg("left(a.gameDate,4)")
                  + " and a.IDCardNo='110101200804220003' and a.Type=2 and a.AthleteID<>'A00003' order by ResultID desc");

    // Without a card number only the athlete's own; quotes doubled.
    page->CurrentAthlete.idcard.clear();
    page->CurrentAthlete.athleteid = "A'3";
    server().clearRequests();
    certificate();
    ASSERT_EQ(sqlSent().size(), 1u);
    EXPECT_EQ(sqlSent().front().find(" union "), std::string::npos);
    EXPECT_NE(sqlSent().front().find("and a.AthleteID='A''3' and a.Type in (0,1) order by"), std::string::npos);
}

TEST_F(AthleteCertificateTest, SchoolResultsOncePerResultWhateverItsCoaches)
{
    // The coach subquery reads Name from this table, so the column has to exist before the
    // certificate is requested.
    ensureColumns("IRS_GameResult_Athlete_Coach", {"Name"});
    DM->Login.MainOrgFunction = false;
    // The first result has two coaches: one row all the same; the school's classes unmarked.
    const QStringList rows{u8("AddRowToTable(蒋诗涵;2024;2024-05-18;示范省青少年乒乓球锦标赛;示范省体育馆;"
                              "省级锦标赛;女子甲组单打;4:1;3|9|1)"),
                           u8("AddRowToTable(蒋诗涵;2023;2023-11-04;示范市第五届运动会;示范市体育中心;市运会;"
                              "女子乙组双打;;1|9|1)"),
                           u8("AddRowToTable(蒋诗涵;2023;2023-07-22;全国青少年乒乓球锦标赛;石家庄;全国锦标赛*;"
                              "女子乙组单打;;2|9|1)")};
    EXPECT_EQ(certificate(), opening() + rows + closing());
    ASSERT_EQ(sqlSent().size(), 1u);
    // The coach is fetched by a "top 1" subquery and not by a join. A join would return a result
    // with two coaches twice, and the union would keep both rows because masterName differs.
    EXPECT_EQ(QString::fromStdString(sqlSent().front()),
              "select 0 as Type,a.athleteID,a.id as ResultID,left(a.gameDate,4) as GameYear,a.gameClass,a.gameName,"
              "a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,"
              "a.Ismain,a.SchoolID,e.TeamName as SportName,(select top 1 c.Name from School..Result_Game_Master b "
              "left outer join Info_Staff c on b.schoolid=c.Orgschoolid and b.masterid=c.Staffid and c.StaffType=23 "
              "where b.id=a.id and b.schoolid=a.SchoolID) as masterName from School..Result_Game a left outer join "
              "School..Info_Team e on a.SchoolID=e.SchoolID and a.TeamID=e.TeamID where a.SchoolID='SCH01' and "
              "a.AthleteID='A00003' union select a.Type,a.athleteID,a.ResultID,a.EnrollYear as GameYear,"
              "isnull(a.gameClass,'')+case when a.Type<>0 then '*' else '' end as gameClass,a.gameName,a.gameDate,"
              "a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,a.Ismain,"
              "a.SchoolID,a.SportName,(select top 1 b.Name from IRS_GameResult_Athlete_Coach b where b.OrgID=a.OrgID "
              "and b.ResultID=a.ResultID) as masterName from IRS_GameResult_Athlete a where a.OrgID='DEMO01' and "
              "a.IDCardNo='110101200804220003' and a.Type=2 and a.AthleteID<>'A00003' order by gameDate desc,"
              "ResultID desc");
}

TEST_F(AthleteCertificateTest, AFailedQueryStillGivesTheCertificateWithoutRows)
{
    // The failure is tied to Result_Game, a table name in the school query. The certificate must
    // still run through to FinishReport with an empty table, and no message is shown.
    server().answerSql(Role::Org, "Result_Game", Reply::error(-1, "busy"));
    EXPECT_EQ(certificate("mResultCert"), opening() + closing());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // On 31 December the date has two-digit numbers of its own.
    LocalClock::SetFixed(QDateTime(QDate(2025, 12, 31), QTime(8, 0)));
    // The query still fails, so there are no rows and the date is the fifth call of closing():
    // index 5 + 4 = 9. QStringList::value() gives an empty string for an index out of range, so a
    // shorter certificate fails the comparison and does not crash.
    EXPECT_EQ(certificate().value(opening().size() + 4), u8("AddTextLineToPaper(2025年12月31日    |1|2)"));

    // No athlete: the message and no window.
    page->ClearAthletePanel();
    // The athlete is checked before the report window is opened, so not even ReportShowForm() is
    // recorded.
    EXPECT_TRUE(certificate().isEmpty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
}
