// The result publishing page's reports that read the server first: the
// placings summaries built row by row, the upload statistics over their
// temporary table, the county recount, the top-eight lists, the server's
// game summaries and the documents of several tables.
#include "IrsReportTestSupport.h"

#include "LocalClock.h"

#include <regex>

namespace {

// The organisation's name and the game's name run into the report name without a separator. The
// same text heads the paper and goes to ReportSetPrnTitle, so both expectations use this constant.
const char* const kRankTitle = "示范县体育局示范市青少年田径游泳锦标赛名次汇总表";
// The whole string is compared, so the order of the fields counts. queries() lowers it first,
// because the recorded request holds its titles in lower case.
const char* const kRankFields = "EventID;EventTitle;DelegationName;place;Result;Names;RecordType;RankNo";

// Gives the recorded form of one AddRowToTable call, as lines() would print it: the cells joined
// by semicolons, their number, then 1. The cells a, b and c give AddRowToTable(a;b;c|3|1). A cell
// must not hold text like %2, because the second arg() call would fill that in too.
QString row(std::initializer_list<const char*> cells)
{
    QStringList out;
    for (const char* c : cells)
        out << utf8Text(c);
    return QStringLiteral("AddRowToTable(%1|%2|1)").arg(out.join(QLatin1Char(';'))).arg(out.size());
}

}  // namespace

// The readers below differ in one way that matters to a test: library calls are handed over once
// and are then gone, while the server's requests stay in its log until clearRequests().
class IrsPaperTest : public IrsReportTest {
protected:
    // Turns each library call into name(arg|arg), so a whole document compares as one list, order
    // included. It empties the record through calls(), so a second lines() with no trigger in
    // between gives an empty list.
    QStringList lines()
    {
        QStringList out;
        for (const RecordedCall& c : calls())
            out << c.name + QLatin1Char('(') + c.args.join(QLatin1Char('|')) + QLatin1Char(')');
        return out;
    }

    // Picks the statements sent with sqltype 1, which in these tests make and drop a table.
    // Reading leaves the log as it is: after two report runs with two commands each it returns
    // four entries.
    std::vector<devserver::RecordedRequest> commands()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") == "1")
                out.push_back(r);
        return out;
    }

    // Picks requests of another sqltype by their titles. Two queries with the same titles both
    // come back, in the order they were sent, as happens with the two for place.
    std::vector<devserver::RecordedRequest> queries(const std::string& fields)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") != "1" && r.value("titles") == QString::fromStdString(fields).toLower().toStdString())
                out.push_back(r);
        return out;
    }
};

// Follows one registration sport from its name through the highest place, the places in use and
// the rows to the library calls. With 9 as the highest place everything stays in one table; the
// next test has 11 and gets two.
TEST_F(IrsPaperTest, RankListSummaryWithNinePlacesTiesRecordsAndAPlaceZero)
{
    // The second argument is a pattern looked for in the SQL text. A query that no pattern fits,
    // such as the one for SportEnroll, is answered from the demo data.
    server().answerSql(devserver::Role::Org, "max\\( place \\)", sqlRows(R"([{"place":"9"}])"));
    // These places become the columns after 组别项目, place 0 included. Place 5 is not among them, so
    // the row below that has it finds no column.
    server().answerSql(devserver::Role::Org, "select distinct place",
                       sqlRows(R"([{"place":"0"},{"place":"1"},{"place":"2"},{"place":"9"}])"));
    // Rows with the same EventID make one table row. In E1 two units share place 1 and a third has
    // place 0 and no result; E2 has the places 2, 5 and 9.
    server().answerSql(devserver::Role::Org, "b\\.Place<=9", sqlRows(R"([
        {"EventID":"E1","EventTitle":"公路自行车甲组男子公路赛","DelegationName":"示范一中","place":"1","Result":"1:02:03▲","Names":"张三","RecordType":"破市纪录","RankNo":"1"},
        {"EventID":"E1","EventTitle":"公路自行车甲组男子公路赛","DelegationName":"示范二中","place":"1","Result":"1:02:03","Names":"李四","RecordType":"","RankNo":"2"},
        {"EventID":"E1","EventTitle":"公路自行车甲组男子公路赛","DelegationName":"东城体校","place":"0","Result":"","Names":"王五","RecordType":"","RankNo":"3"},
        {"EventID":"E2","EventTitle":"甲组女子场地赛","DelegationName":"西城体校","place":"2","Result":"55.1","Names":"赵六","RecordType":"","RankNo":"1"},
        {"EventID":"E2","EventTitle":"甲组女子场地赛","DelegationName":"示范一中","place":"5","Result":"58.0","Names":"钱七","RecordType":"","RankNo":"2"},
        {"EventID":"E2","EventTitle":"甲组女子场地赛","DelegationName":"示范二中","place":"9","Result":"59.9","Names":"孙八","RecordType":"","RankNo":"3"}])"));
    setState("DEMO03", "XTJ");
    calls();
    // The queries are counted further down, so requests sent while the page was set up must not be
    // in the log.
    server().clearRequests();
    trigger("mRankList");
    // A cell holds unit, result and names on lines of their own, and tied units follow one another
    // in the same cell. An empty result leaves no blank line, as place 0 shows. A place without a
    // row gets a single space. The 58.0 in place 5 appears nowhere, and the record type is not
    // printed; the mark behind the result stands for it.
    EXPECT_EQ(lines(), (QStringList{
                           "ReportShowForm()",
                           utf8Text("InitNewPaper(%1)").arg(utf8Text(kRankTitle)),
                           utf8Text("AddTextLineToPaper(田径|8|1)"),
                           utf8Text("InitNewTableWithTitle(组别项目;第0名;第1名;第2名;第9名|60C;60C;60C;60C;60C|4|1|3)"),
                           row({"公路自行车甲组男子公路赛", "东城体校\r王五",
                                "示范一中\r1:02:03▲\r张三\r示范二中\r1:02:03\r李四", " ", " "}),
                           row({"甲组女子场地赛", " ", " ", "西城体校\r55.1\r赵六", "示范二中\r59.9\r孙八"}),
                           "WriteTableToPaper(1)",
                           utf8Text("ReportSetPrnTitle(%1)").arg(utf8Text(kRankTitle)),
                       }));
    // The queries: the registration sport, the names, the listed places and the rows.
    const auto enroll = queries("SportEnroll");
    ASSERT_EQ(enroll.size(), 1u);
    // The page holds the sport's id, but the rank list is gathered by registration sport. That
    // name has to be read first, and its answer 田径 then stands in the later conditions.
    EXPECT_EQ(enroll[0].sqlText, "select SportEnroll from Info_Game_Sports where OrgID='DEMO03' and GameID=29 and "
                                 "SportID='XTJ'");
    const auto places = queries("place");
    // The highest place and the distinct places are both asked for under the title place, the
    // highest first. Places up to 8 count as they are, places 9 to 12 need a score above 0, so a
    // place 10 with score 0 does not raise the maximum.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NE(places[0].sqlText.find("select max( place ) as place from IRS_Result_RankList a left outer join "
                                     "Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                                     "a.SportID=b.SportID where a.OrgID='DEMO03' and a.GameID=29 and "
                                     "b.SportEnroll='田径' and (Place<=8 or (score>0 and Place<=12 ))"),
              std::string::npos);
    const auto rows = queries(kRankFields);
    ASSERT_EQ(rows.size(), 1u);
    // The title joins sport name, group, gender and event: 公路自行车, 甲组, M and 公路赛 give 公路自行车甲组男子公路赛.
    // The sport name is left out unless the registration sport is 自行车 and the sport is called
    // something else. A RecordState above 0 adds the mark to the result, and state 4 puts 破 before
    // the record type. The limit 9 is the highest place found.
    for (const char* part : {"(case when h.SportEnroll='自行车' and h.SportName<>'自行车' then h.SportName else '' end)"
                             "+g.GroupName+(case upper(g.Gender) when 'M' then '男子' when 'F' then '女子' when 'X' "
                             "then '混合' else '' end)+a.EventName as EventTitle",
                             "(case when b.RecordState>0 then b.Result+'▲' else b.Result end) as Result",
                             "(case b.RecordState when 4 then '破' when 1 then '平' when 2 then '超' else '' end)"
                             "+f.RecordType",
                             " and b.Place<=9 order by g.GroupShowOrder,a.EventID,b.place,b.RankNo"})
        EXPECT_NE(rows[0].sqlText.find(part), std::string::npos) << part << "\n" << rows[0].sqlText;
}

// A highest place of 11 splits the report into one query and table for places up to 8 and another
// pair for 9 to 12. The list of places is split the same way: 1 and 2 go to the first table, 9 and
// 11 to the second.
TEST_F(IrsPaperTest, RankListSummaryPutsPlacesAboveEightIntoASecondTable)
{
    server().answerSql(devserver::Role::Org, "max\\( place \\)", sqlRows(R"([{"place":"11"}])"));
    server().answerSql(devserver::Role::Org, "select distinct place",
                       sqlRows(R"([{"place":"1"},{"place":"2"},{"place":"9"},{"place":"11"}])"));
    // Place 10 is in these rows but not among the distinct places, so its unit has no column and
    // is missing from the expected row.
    server().answerSql(devserver::Role::Org, "b\\.Place>8 and b\\.Place<=12", sqlRows(R"([
        {"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"示范一中","place":"9","Result":"11.9","Names":"甲","RecordType":"","RankNo":"9"},
        {"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"示范二中","place":"10","Result":"12.0","Names":"乙","RecordType":"","RankNo":"10"},
        {"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"东城体校","place":"11","Result":"12.1","Names":"丙","RecordType":"","RankNo":"11"}])"));
    server().answerSql(devserver::Role::Org, "b\\.Place<=8", sqlRows(R"([
        {"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"示范一中","place":"1","Result":"","Names":"丁","RecordType":"","RankNo":"1"},
        {"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"西城体校","place":"2","Result":"10.9","Names":"戊","RecordType":"","RankNo":"2"}])"));
    setState("DEMO03", "XTJ");
    calls();
    trigger("mRankList");
    // The print title is set once, after the first table, and the second table follows behind a
    // page break. Its heading names the fixed range 9 to 12 although 11 is the highest place. With
    // two place columns the first column is 80C wide; with four, in the test above, it was 60C.
    EXPECT_EQ(lines(), (QStringList{
                           "ReportShowForm()",
                           utf8Text("InitNewPaper(%1)").arg(utf8Text(kRankTitle)),
                           utf8Text("AddTextLineToPaper(田径|8|1)"),
                           utf8Text("InitNewTableWithTitle(组别项目;第1名;第2名|80C;60C;60C|4|1|3)"),
                           row({"甲组男子100米", "示范一中\r丁", "西城体校\r10.9\r戊"}),
                           "WriteTableToPaper(1)",
                           utf8Text("ReportSetPrnTitle(%1)").arg(utf8Text(kRankTitle)),
                           "AddPageBreak()",
                           utf8Text("AddTextLineToPaper(田径【9-12名】|8|1)"),
                           utf8Text("InitNewTableWithTitle(组别项目;第9名;第11名|80C;60C;60C|4|1|3)"),
                           row({"甲组男子100米", "示范一中\r11.9\r甲", "东城体校\r12.1\r丙"}),
                           "WriteTableToPaper(1)",
                       }));
}

// Without a sport the report goes through the registration sports of the game and puts them into
// one document: a new paper for the first, a page break before the next, and the finish once at
// the end.
TEST_F(IrsPaperTest, AllSportsSummaryRunsInRegistrationOrderWithOneFinish)
{
    // The demo's rank lists name 田径 and 游泳; the row texts are the fixture's.
    server().answerSql(devserver::Role::Org, "SportEnroll='游泳'.*b\\.Place<=8", sqlRows(R"([
        {"EventID":"XYY02","EventTitle":"乙组男子50米蛙泳","DelegationName":"东城体校","place":"1","Result":"33.12","Names":"周子轩","RecordType":"","RankNo":"1"}])"));
    // The pattern names the sport as well as the limit, because both sports send a query of the
    // same form. The highest and the distinct places are not scripted and come from the demo's
    // rank lists.
    server().answerSql(devserver::Role::Org, "SportEnroll='田径'.*b\\.Place<=8", sqlRows(R"([
        {"EventID":"XTJ02","EventTitle":"甲组女子跳高","DelegationName":"示范一中","place":"1","Result":"1.65","Names":"朱明轩","RecordType":"","RankNo":"1"}])"));
    server().answerSql(devserver::Role::Org, "b\\.Place>8", sqlRows("[]"));
    setState("DEMO03", QString());
    calls();
    trigger("mRankListAll");
    QStringList got = lines();
    QStringList starts;
    // Keeps the lines that open or close a part of the document. The table heads and rows would
    // tie this check to the places in the demo data.
    for (const QString& line : got)
        if (line.startsWith("InitNewPaper") || line.startsWith("AddPageBreak") || line.startsWith("AddTextLine")
            || line.startsWith("FinishReport"))
            starts << line;
    // Binary order of the names: 游泳 before 田径; 田径's places 9 and 10 bring a second table without rows.
    EXPECT_EQ(starts, (QStringList{utf8Text("InitNewPaper(%1)").arg(utf8Text(kRankTitle)),
                                   utf8Text("AddTextLineToPaper(游泳|8|1)"), "AddPageBreak()",
                                   utf8Text("AddTextLineToPaper(田径|8|1)"), "FinishReport()"}))
        << got.join("\n").toStdString();

    // A sport without rows gets no page: the next one starts the document.
    server().clearScript();
    // 游泳 is first in the order but has no rows. The choice between a new paper and a page break
    // must therefore depend on whether a page exists already, not on the sport's position.
    server().answerSql(devserver::Role::Org, "SportEnroll='游泳'.*b\\.Place<=8", sqlRows("[]"));
    server().answerSql(devserver::Role::Org, "SportEnroll='田径'.*b\\.Place<=8", sqlRows(R"([
        {"EventID":"XTJ02","EventTitle":"甲组女子跳高","DelegationName":"示范一中","place":"1","Result":"1.65","Names":"朱明轩","RecordType":"","RankNo":"1"}])"));
    server().answerSql(devserver::Role::Org, "b\\.Place>8", sqlRows("[]"));
    trigger("mRankListAll");
    got = lines();
    // value() gives an empty string for a missing line, so a list that is too short fails the
    // comparison and not the index.
    EXPECT_EQ(got.value(0), "ReportShowForm()");
    EXPECT_EQ(got.value(1), utf8Text("InitNewPaper(%1)").arg(utf8Text(kRankTitle)));
    EXPECT_EQ(got.value(2), utf8Text("AddTextLineToPaper(田径|8|1)"));
    EXPECT_EQ(got.last(), "FinishReport()");

    // No registration sport found: nothing but the finish.
    page->CurGameID = 77;
    trigger("mRankListAll");
    EXPECT_EQ(lines(), QStringList{"FinishReport()"});
    // The item for one sport stays silent in the same state: it does not even show the report
    // form, and it has no finish to send.
    trigger("mRankList");
    EXPECT_TRUE(lines().isEmpty());
}

// The report works in three steps: a command counts the uploads per event into a table with a
// fresh name, the library gets a query that joins this table, and a second command drops it.
TEST_F(IrsPaperTest, UploadStatisticsAggregateReportAndDropOneGuidTable)
{
    setState("DEMO03", "XTJ");
    calls();
    server().clearRequests();
    trigger("mResultTotal_Sport");
    const auto names = queries("OrgName;GameName;SportName");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].sqlText, "select b.OrgName,a.GameName,c.SportName from Info_Game_Sports c left outer join "
                                "Info_Games a on c.OrgID=a.OrgID and c.GameID=a.GameID left outer join Info_Org b on "
                                "a.OrgID=b.OrgID where a.OrgID='DEMO03' and a.GameID=29 and c.SportID='XTJ'");
    const auto sent = commands();
    ASSERT_EQ(sent.size(), 2u);
    // The name is a GUID with underscores for hyphens. Letters in the third group are expected
    // small, those in the other groups as capitals. The brackets are needed in the SQL because
    // such a name can begin with a digit.
    static const std::regex into(R"(into \[([0-9A-F]{8}_[0-9A-F]{4}_[0-9a-f]{4}_[0-9A-F]{4}_[0-9A-F]{12})\] from )");
    std::smatch found;
    // The match holds iterators into sent[0].sqlText, so that string must outlive it. Without a
    // match the later checks have no table name to look for, so the test ends here.
    ASSERT_TRUE(std::regex_search(sent[0].sqlText, found, into)) << sent[0].sqlText;
    const std::string table = found[1].str();
    // A document counts when its DocStatus is 11, and its DocType picks the column. One type can
    // count in two columns: 36 stands in two of the lists below. Schedules are counted as distinct
    // numbers, so several documents of one schedule count it once.
    for (const char* part :
         {"select a.Sportid,a.EventID,count(distinct a.Arrange_No) as Counts_Arrange,count(distinct "
          "b.Round+b.MatchNo) as Counts_Round,sum(case when a.DocStatus=11 then 1 else 0 end) as Counts_Docs,",
          "sum(case when a.DocStatus=11 and a.DocType in (7,16) then 1 else 0 end) as Counts_RankListData",
          "a.DocType in (23,27,28,33,37,38)", "a.DocType in (26,36)", "a.DocType in (8,17,18,24,34,36,39,40,41,42,43)",
          " where a.orgid='DEMO03' and a.GameID=29 and a.SportID='XTJ' group by a.Sportid,a.EventID"})
        EXPECT_NE(sent[0].sqlText.find(part), std::string::npos) << part;
    // The drop must name the table taken from the first command. The report's query reads that
    // table, so the drop must not come before the library has run.
    EXPECT_EQ(sent[1].sqlText, "drop table [" + table + "]");

    const std::vector<RecordedCall> got = calls();
    // In this test names is a local variable that hides the fixture's function, hence the
    // qualified call.
    ASSERT_EQ(IrsReportTest::names(got), QStringList{"StandardCommonTable"});
    const QStringList& args = got[0].args;
    // Fields, headings and widths must stay in step, entry by entry. The 0 after the sport name
    // starts a new document; the all-sports report sends 1 there for its second table.
    EXPECT_EQ(args.mid(1).join('|'),
              utf8Text("EventTitle;Counts_Arrange;Counts_Round;Counts_Docs;Counts_RankListData;Counts_RanKList;"
                       "Counts_ResultList;Counts_ResultListData;Counts_StartList;Counts_StartListData;"
                       "Counts_ResultList_Sum;Counts_StartList_Sum;Counts_Other|项目;日程项数;日程轮次数\r(项);总上传项数\r(项);"
                       "名次信息数\r(项);名次公告数\r(项);成绩公告数\r(项);成绩信息数\r(项);秩序单数\r(项);编排信息数\r(项);"
                       "汇总成绩公\r告(项);汇总秩序单\r(项);其他报表\r(项)|180C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;"
                       "60C||示范县体育局示范市青少年田径游泳锦标赛成绩上传完成情况统计表|田径||0|1|32"));
    const QString sql = args.first();
    // The left join keeps events without uploads. Their counts are null and turn into words: 缺 for
    // no schedule, 无 for no round, 未上传 for no document. Missing placings data shows 缺 too, but 0
    // for an event with IsAllAround set. A mixed event gets 混合 only if its own name lacks it, so
    // the word is not doubled.
    for (const QString& part :
         {QStringLiteral(" left outer join [") + QString::fromStdString(table) + QStringLiteral("] b on a.SportID=b.Sportid "
                                                                                               "and a.EventID=b.EventID"),
          utf8Text("(case when isnull(b.Counts_Arrange,0)=0 then '缺' else cast(b.Counts_Arrange as varchar(10)) end) as "
                   "Counts_Arrange"),
          utf8Text("then '无' else cast(b.Counts_Round"), utf8Text("then '未上传' else cast(b.Counts_Docs"),
          utf8Text("then (case when a.IsAllAround=0 then '缺' else '0' end) else cast(b.Counts_RankListData"),
          utf8Text("then '0' else cast(b.Counts_Other"),
          utf8Text("when 'X' then (case when a.EventName like '%混合%' then '' else '混合' end)"),
          utf8Text(" and  a.OnlyEntryFlag=0    and rtrim(g.GroupName)<>''  order by a.SportID,g.GroupShowOrder,"
                   "g.GroupID, a.EventID")})
        EXPECT_TRUE(sql.contains(part)) << part.toStdString();

    // A second run names a table of its own.
    trigger("mResultTotal_Sport");
    // The log was not cleared between the runs: entries 0 and 1 belong to the first, 2 and 3 to
    // the second. Names of their own keep two reports from meeting in one table.
    const auto again = commands();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[2].sqlText.find(table), std::string::npos);
    // A sport the server does not know: no table, no command.
    server().clearRequests();
    calls();
    // The query for the names finds no row for this sport, and the report ends there, before it
    // has made a table that would need dropping.
    page->ShowUploadStatistics("DEMO03", "29", 0, "NOPE");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(commands().empty());
}

TEST_F(IrsPaperTest, AllSportsUploadStatisticsAppendAfterTheFirstAndFinishOnce)
{
    setState("DEMO03", QString());
    calls();
    trigger("mResultTotal");
    std::vector<RecordedCall> got = calls();
    ASSERT_EQ(names(got), (QStringList{"StandardCommonTable", "StandardCommonTable", "ReportSetPrnTitle", "FinishReport"}));
    // Registration sports in binary order: 游泳 first.
    EXPECT_EQ(got[0].args.value(6), utf8Text("游泳"));
    // Argument 8 tells the library how to go on: 0 starts the document, 1 puts the table behind
    // the one before. So the second sport must not send 0.
    EXPECT_EQ(got[0].args.value(8), "0");
    EXPECT_EQ(got[1].args.value(6), utf8Text("田径"));
    EXPECT_EQ(got[1].args.value(8), "1");
    EXPECT_EQ(got[2].args, QStringList{utf8Text("示范县体育局示范市青少年田径游泳锦标赛成绩上传完成情况统计表-全部项目汇总")});
    // No game row and no sports: the plain title and the finish only.
    DM->GameOrgId = "NONE";
    trigger("mResultTotal");
    got = calls();
    // An unknown organisation yields neither names nor sports. The names in front of the title
    // fall away, and the document is still closed.
    ASSERT_EQ(names(got), (QStringList{"ReportSetPrnTitle", "FinishReport"}));
    EXPECT_EQ(got[0].args, QStringList{utf8Text("成绩上传完成情况统计表-全部项目汇总")});
}

TEST_F(IrsPaperTest, CountyRecountAsksPostsItsBodyAndShowsTheTableOnlyAfterSuccess)
{
    openSport(utf8Text("田径"));
    calls();
    server().clearRequests();
    // No sends nothing.
    DialogService::PushAnswer(DialogService::No);
    // The answer is queued before the trigger, because the item asks while it is running and the
    // test cannot step in then.
    trigger("mSumScoreCounty");
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("继续操作将重新统计项目县区总分。\r请谨慎操作！\r是否要继续操作？")});
    EXPECT_TRUE(server().requests("APP_VRS_SumScore_County").empty());
    EXPECT_TRUE(calls().empty());

    // Right after the sport pick the request carries the picked sport's item values.
    DialogService::PushAnswer(DialogService::Yes);
    trigger("mSumScoreCounty");
    auto posted = server().requests("APP_VRS_SumScore_County");
    ASSERT_EQ(posted.size(), 1u);
    // The whole list of keys is compared, so a field that is added, missing or moved shows up
    // here.
    EXPECT_EQ(posted[0].keys(), (std::vector<std::string>{"orgid", "gameid", "sportid", "eventid", "functionpass"}));
    EXPECT_EQ(posted[0].value("orgid"), "DEMO03");
    EXPECT_EQ(posted[0].value("gameid"), "29");
    EXPECT_EQ(posted[0].value("sportid"), "XTJ");
    EXPECT_EQ(posted[0].value("eventid"), "");
    EXPECT_EQ(posted[0].value("functionpass"), DM->Login.functionpass.toStdString());
    EXPECT_FALSE(server().requests("APP_Open_Sql").empty());  // the pass is read again first
    // The next lines count path segments from the end, so at least two must be there.
    ASSERT_GE(posted[0].args.size(), 2u);
    EXPECT_EQ(posted[0].args[posted[0].args.size() - 2], "DEMO03");
    EXPECT_EQ(posted[0].args.back(), "S0001");
    std::vector<RecordedCall> got = calls();
    ASSERT_EQ(names(got), QStringList{"StandardCommonTable"});
    EXPECT_TRUE(got[0].args.first().startsWith("select a.* from IRS_Result_Score_Event_Unit2 a where a.GameID=29 and "
                                               "a.SportID='XTJ' and a.OrgID='DEMO03'"));
    EXPECT_EQ(got[0].args.value(5), utf8Text("示范市青少年田径游泳锦标赛田径项目县区团体总分表"));

    // An organisation id is one path segment, whatever it holds.
    page->ItemOrgID = "A/B";
    DialogService::PushAnswer(DialogService::Yes);
    trigger("mSumScoreCounty");
    posted = server().requests("APP_VRS_SumScore_County");
    // A slash sent as it stands would split A/B into two segments. The server still finds the id
    // whole in the second place from the end.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].args[posted[1].args.size() - 2], "A/B");
    calls();

    // A failed recount shows the server's text and no table, not even the stored one.
    DialogService::ClearShownTexts();
    server().answerOnce(devserver::Role::Org, "APP_VRS_SumScore_County", devserver::Reply::error(-5, "统计失败"));
    DialogService::PushAnswer(DialogService::Yes);
    trigger("mSumScoreCounty");
    // Two texts since the list was cleared: the question and then the error.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    EXPECT_TRUE(DialogService::ShownTexts().last().contains(utf8Text("统计失败")));
    EXPECT_TRUE(calls().empty());

    // The game's county table needs no sport.
    page->ItemSportID.clear();
    trigger("mPrnGeneralScoreCounty");
    got = calls();
    ASSERT_EQ(names(got), QStringList{"StandardCommonTable"});
    EXPECT_TRUE(got[0].args.first().startsWith("select a.* from IRS_Result_Score_Unit2 a where a.GameID=29"));
}

// Unlike the county recount, these two treat a failed recount as a notice: its text is shown and
// the stored table follows all the same.
TEST_F(IrsPaperTest, TeamAndSchoolRecountsShowTheirTableWhateverTheyReturned)
{
    setState("DEMO03", "XTJ");
    calls();
    server().clearRequests();
    // The last argument limits the scripted error to requests with this title, so another function
    // of the same interface would not use it up.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply::error(-3, "统计未完成"),
                        "sum_sport_score");
    trigger("mTeamScoreSport");
    const auto recount = titled("Interface_VRS_Info_Func", "sum_sport_score");
    ASSERT_EQ(recount.size(), 1u);
    EXPECT_EQ(recount[0].value("orgid"), "DEMO03");
    EXPECT_EQ(recount[0].value("gameid"), "29");
    EXPECT_EQ(recount[0].value("sportid"), "XTJ");
    EXPECT_TRUE(DialogService::ShownTexts().value(0).contains(utf8Text("统计未完成")));
    EXPECT_EQ(names(calls()), (QStringList{"Standard_JumpTable", "StandardDetailsPaper"}));

    server().answerOnce(devserver::Role::Org, "Interface_Game_Info_Func", devserver::Reply::error(-3, "同步失败"),
                        "schoolscore");
    trigger("mSchoolScore");
    const auto school = titled("Interface_Game_Info_Func", "schoolscore");
    ASSERT_EQ(school.size(), 1u);
    EXPECT_EQ(school[0].value("gameid"), "29");
    const std::vector<RecordedCall> got = calls();
    ASSERT_EQ(names(got), (QStringList{"Standard_JumpTable", "StandardDetailsPaper"}));
    EXPECT_EQ(got[0].args.value(5), utf8Text("示范赛各代表团获得名次汇总"));
}

TEST_F(IrsPaperTest, TopEightListsCountPlacesOneToEightAndKeepRoleTwentyToItsUnit)
{
    setState("DEMO03", "XTJ");
    calls();
    trigger("mResultAthleteList_Sport");
    trigger("mResultAthleteList");
    std::vector<RecordedCall> got = calls();
    ASSERT_EQ(names(got), (QStringList{"StandardCommonTable", "StandardCommonTable"}));
    // The part both lists share. It ends with a bar, so the sport list goes on with an empty
    // argument and the game list with DelegationName.
    const QString lists = utf8Text("DelegationName;Sport;Name;BoneAge;Goldens;Silvers;Brozens;Forths;Others;StatusRemark;"
                                   "NationalFlag|单位;项目;姓名;参赛年龄;金牌项次;银牌项次;铜牌项次;第4名项次;5-8名项次;"
                                   "省局注册状态;全国注册状态|48QKC;48QKC;48C;48C;48C;48C;48C;48C;48C;80C;80C|");
    const QString title = utf8Text("示范县体育局示范市青少年田径游泳锦标赛获得前8名的运动员名单");
    EXPECT_EQ(got[0].args.mid(1).join('|'), lists + "|" + title + "|||0|0|32");
    EXPECT_EQ(got[1].args.mid(1).join('|'), lists + "DelegationName|" + title + "|||0|0|32");
    // The range leaves out place 0 as well as places from 9 on, and grouping by RegistrationID
    // gives one line per registration.
    EXPECT_TRUE(got[0].args.first().contains(" and a.SportID='XTJ' and h.AthleteType in (11,12,13) and h.fTYPE in (0,1)"
                                             " and b.Place>=1 and b.Place<=8 group by a.RegistrationID"));
    EXPECT_FALSE(got[1].args.first().contains("a.SportID='"));
    EXPECT_FALSE(got[1].args.first().contains("h.fDBDW='"));

    // The stand-in runs the game list: places above 8 leave an athlete out, 2021 registrations have lapsed.
    const JsonValue* rows = DM->QuerySql(got[1].args.value(1), got[1].args.first());
    // QuerySql gives a null pointer when the query fails. The test must stop then, since rows is
    // read right after; the message carries the server's text.
    ASSERT_NE(rows, nullptr) << DM->CallErrorText().toStdString();
    QStringList listed;
    // Name and status are joined, so a right name with a wrong status fails as well.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        listed << TDM::ArrayText(rows, i, "Name") + "/" + TDM::ArrayText(rows, i, "NationalFlag");
    EXPECT_FALSE(listed.join(',').contains(utf8Text("陈子涵")));  // place 9 only
    EXPECT_TRUE(listed.contains(utf8Text("孙佳琪/未注册或过期"))) << listed.join(',').toStdString();
    EXPECT_TRUE(listed.contains(utf8Text("刘博文/未注册或过期")));
    EXPECT_TRUE(listed.contains(utf8Text("罗若曦/注册有效")));

    // Role 20 sees its own unit only; a failed name query shows nothing.
    DM->Login.userflag = 20;
    // The unit's name has a quote in it, so this also checks the doubling: 示范'一中 must reach the
    // SQL as 示范''一中.
    DM->Login.unit = utf8Text("示范'一中");
    trigger("mResultAthleteList");
    got = calls();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].args.first().contains(utf8Text(" and h.fDBDW='示范''一中' and b.Place>=1")));
    DM->GameOrgId = "NONE";
    trigger("mResultAthleteList");
    trigger("mResultAthleteList_Sport");
    EXPECT_TRUE(calls().empty());
}

// The daily command is made of 日赛况, G- with the game id, and a date, with # between them; the
// weekly one has no date. The reply's Title heads the paper and its msg becomes the text.
TEST_F(IrsPaperTest, GameSummariesSendTheFixedCommandsAndMakeAPaperOfTheReply)
{
    server().answer(devserver::Role::Central, "Interface_Common_Function_Portal",
                    devserver::Reply::rows(*JsonValue::parse(std::string_view(R"([{"datetimestr":"2024-03-05"}])"))),
                    "datetime");
    setState("DEMO03", "XTJ");
    page->CurGameID = 12;
    calls();
    devserver::Reply reply;
    reply.msg = "今日完成比赛8项";
    reply.extraKeys = {{"Title", JsonValue::string(utf8Text("第12号赛事日赛况"))}};
    // The daily request uses up this reply. The weekly one after it gets the server's own answer,
    // an error for game 12.
    server().answerOnce(devserver::Role::Org, "Interface_Wechat_Function", reply);
    trigger("mGameSum");
    trigger("mGameSum_Week");
    const auto sent = server().requests("Interface_Wechat_Function");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("functitle"), "parsemsg");
    EXPECT_EQ(sent[0].value("openid"), "");
    EXPECT_EQ(sent[0].value("content"), "日赛况#G-12#2024-03-05");
    EXPECT_EQ(sent[1].value("content"), "周赛况#G-12");
    // The demo knows no game 12: its error is shown and no paper made.
    EXPECT_EQ(lines(), QStringList{utf8Text("NewTextPaper(第12号赛事日赛况|今日完成比赛8项)")});
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(utf8Text("没有找到该赛事")));

    // A server date of another form gives way to the computer's date.
    server().answer(devserver::Role::Central, "Interface_Common_Function_Portal",
                    devserver::Reply::rows(*JsonValue::parse(std::string_view(R"([{"datetimestr":"5#G-1"}])"))),
                    "datetime");
    // The scripted date holds a #, the sign that separates the parts. Taken over, it would give
    // 日赛况#G-29#5#G-1, one part too many, so the page falls back on this fixed clock.
    LocalClock::SetFixed(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    page->CurGameID = 29;
    trigger("mGameSum");
    // The clock is set back before the assertions, because a failed ASSERT leaves the test at once
    // and the fixed time would stay on for the tests after it.
    LocalClock::UseRealClock();
    const auto demo = server().requests("Interface_Wechat_Function");
    ASSERT_EQ(demo.size(), 3u);
    EXPECT_EQ(demo[2].value("content"), "日赛况#G-29#2024-06-01");
    const QStringList paper = lines();
    ASSERT_EQ(paper.size(), 1);
    EXPECT_TRUE(paper[0].startsWith(utf8Text("NewTextPaper(示范市青少年田径游泳锦标赛日赛况（2024-06-01）|当日共进行比赛日程")))
        << paper[0].toStdString();

    // The week is this one, Monday to Sunday, holding today by the computer's
    // clock: on its Monday and on its Sunday it holds both ends and not the
    // Monday before; a day's shift either way changes the counts.
    runSql("update IRS_Arrange_Event set GameDate = case Arrange_No when 1 then '2025-03-03' when 4 then "
           "'2025-02-24' else '2025-03-09' end where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XTJ';"
           "update IRS_Processing_Docs set DocTime = '2025-03-09 10:06' where OrgID = 'DEMO03' and GameID = 29 and "
           "SportID = 'XTJ' and Arrange_No = 1 and DocType = 15;");
    // Of the four schedules, one is on Monday 3 March, two are on Sunday 9 March and one is on 24
    // February. The week of 3 to 9 March counts 3; a week from 2 to 8 March would count 1, one
    // from 4 to 10 March 2.
    const struct {
        QDateTime now;
        const char* counts;
    } weeks[] = {
        {QDateTime(QDate(2025, 3, 3), QTime(0, 5)), "本周共进行比赛日程3项，确认发布成绩文档1份"},
        {QDateTime(QDate(2025, 3, 9), QTime(23, 50)), "本周共进行比赛日程3项，确认发布成绩文档1份"},
        {QDateTime(QDate(2025, 3, 10), QTime(9, 0)), "本周共进行比赛日程0项，确认发布成绩文档0份"},
    };
    for (const auto& w : weeks) {
        LocalClock::SetFixed(w.now);
        trigger("mGameSum_Week");
        LocalClock::UseRealClock();
        const QStringList week = lines();
        ASSERT_EQ(week.size(), 1);
        EXPECT_TRUE(week[0].contains(utf8Text(w.counts))) << week[0].toStdString();
    }
}

TEST_F(IrsPaperTest, AMultiTableDocumentAppendsThenASingleTableStartsAgain)
{
    setState("DEMO03", "XTJ");
    calls();
    trigger("mScoreTablePublic");
    trigger("mTeamScoreGame");
    trigger("mExportSchedule");
    QStringList flags;
    // A common table is noted by its flag in argument 8, another call by its name, so one list
    // shows where documents begin and end.
    for (const RecordedCall& c : calls())
        flags << (c.name == "StandardCommonTable" ? c.args.value(8) : c.name);
    // The public score document is one table with 0, three with 2 and the print title. The two
    // single reports after it send 0 again; a flag left over from the document would have appended
    // them to it.
    EXPECT_EQ(flags, (QStringList{"0", "2", "2", "2", "ReportSetPrnTitle", "0", "0"}));

    // The schedule list's query runs on the stand-in: no venue, no group.
    runSql("update IRS_Arrange_Event set VenueID = null, GroupID = 'NONE' where OrgID = 'DEMO03' and GameID = 29 and "
           "Arrange_No = 4;");
    trigger("mExportSchedule");
    const std::vector<RecordedCall> got = calls();
    ASSERT_EQ(got.size(), 1u);
    const JsonValue* rows = DM->QuerySql(got[0].args.value(1), got[0].args.first());
    ASSERT_NE(rows, nullptr) << DM->CallErrorText().toStdString();
    // The schedule without venue and group is still listed, because the query reaches both tables
    // through outer joins.
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ(TDM::ArrayText(rows, 0, "GameDate"), "2024-06-01");
    EXPECT_EQ(TDM::ArrayText(rows, 0, "Gender"), utf8Text("男子"));
    EXPECT_EQ(TDM::ArrayText(rows, 0, "Round"), utf8Text("预赛"));
    // Without a group row the gender is null, neither M nor F, and the case falls to its last
    // branch, 混合. Group and venue names read as empty text. The event name is still found, since
    // its join does not use the group.
    EXPECT_EQ(TDM::ArrayText(rows, 3, "Gender"), utf8Text("混合"));
    EXPECT_EQ(TDM::ArrayText(rows, 3, "GroupName"), "");
    EXPECT_EQ(TDM::ArrayText(rows, 3, "VenueName"), "");
    EXPECT_EQ(TDM::ArrayText(rows, 3, "EventName"), utf8Text("100米"));
}
