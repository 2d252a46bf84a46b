// The operation log reports on a report window against the stand-in with the
// demo's log: the statistics with their periods and drill-down, the list of
// one category, and the archive of one person.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "LocalClock.h"
#include "WaitUntil.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <map>
#include <string>

// Runs each report builder and checks both ends of it: the SQL that reached the development
// server, and the document, title and page settings left in the window. The helpers statistics,
// logList and archive clear the recorded requests before they build, so sent and logSql speak of
// the latest report alone, and a query's index counts from that report's first one. The row,
// bodyRows and paragraphs helpers read the window's live document, so they must be called before
// the next build replaces it. Expected rows and counts depend on the demo's log and on the clock
// held at 2024-03-15, which stands for "today" when no date is given.
class LogReports : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line already uses the window.
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
        // Reports without dates are expected to read '2024-03-15', a day on which the demo's log
        // has operations. With the running clock their condition and rows would change daily.
        LocalClock::SetFixed(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
    }
    void TearDown() override
    {
        // The fixed time is set through a static call and so outlives this object. Without the
        // reset, later tests in the same process would still get the fixed date.
        LocalClock::UseRealClock();
        ReportWindowTest::TearDown();
    }
    // The organisation comes last here so that it can default, while the builder takes it first.
    // Both are strings, so a swapped argument compiles and only shows in the SQL.
    void statistics(const QString& unit, const QString& start, const QString& end, const QString& org = "DEMO01")
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildOperationStatistics(org, unit, start, end); });
    }
    void logList(const QString& category, const QString& unit, const QString& start, const QString& end,
                 const QString& org = "DEMO01")
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildOperationLogList(org, category, unit, start, end); });
    }
    // The kind picks the person's table and the log column compared: 0 an athlete, 1 a coach and 2
    // a judge, each by fGLID; 3 the operations a user made, by StaffID; other values (the tests
    // use 4, 7, 9 and -1) the changes made to a user's own record, again by fGLID.
    void archive(int kind, const QString& person, bool fullLog, const QString& org = "DEMO01")
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildPersonArchive(org, kind, person, fullLog); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // Body row r of the first table, the row-number column left out, joined by "|".
    QString row(int r) const
    {
        // Row 0 is the header, so body rows count from 1. An empty cell still leaves its bar, as
        // in "||教练员注册|教练等级|1", where unit and class are blank. Without a table the result is an
        // empty string.
        const auto t = tables();
        if (t.empty())
            return {};
        QStringList cells;
        for (int c = 1; c < t[0]->columns(); ++c)
            cells << cellText(t[0], r, c);
        return cells.join('|');
    }
    int bodyRows() const
    {
        // The header row is taken off, so 0 means a table without body rows, while -1 means that
        // there is no table at all.
        const auto t = tables();
        return t.empty() ? -1 : t[0]->rows() - 1;
    }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    // The queries (sqltype 0) and the commands (sqltype 1) sent.
    std::vector<std::string> sent(const char* sqltype)
    {
        // The order of the requests is kept, and the tests rely on it: index 0 is the
        // organisation's query, and the lookups come before the query of the log.
        std::vector<std::string> out;
        for (const devserver::RecordedRequest& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") == sqltype)
                out.push_back(r.sqlText);
        return out;
    }
    // The one query that reads the log (the statistics query or a list).
    std::string logSql()
    {
        // Gives the first match, or an empty string when the log was not read, which is how a
        // refused category is recognised. A details query contains the same text, so the click
        // test compares the whole list of queries instead.
        for (const std::string& s : sent("0"))
            if (s.find("from tbAthlete_ProcessLog a") != std::string::npos)
                return s;
        return {};
    }
    // A refused report must leave no table behind and must also replace the report's title, so
    // nothing of an earlier report can be taken for the answer.
    void expectMessage(const QString& message)
    {
        EXPECT_TRUE(tables().empty());
        EXPECT_EQ(paragraphs().mid(0, 2), (QStringList{"无法生成报表", message}));
        EXPECT_EQ(window->myRVE->ReportTitle, "无法生成报表");
    }
    // A link cell of the statistics: body row r, the count column.
    QPoint countLink(int r)
    {
        // Reports the failure and returns the point (0, 0), because at(0) on an empty list would
        // throw.
        if (tables().empty()) {
            ADD_FAILURE() << "no table";
            return {};
        }
        QTextTable* t = tables().at(0);
        // Column 5 is the count, after the row number, unit, class, function and field. The cursor
        // is moved behind the first digit, where its rectangle is a thin upright bar; three pixels
        // to the left of the bar's centre lies on the digit itself, so the click hits the link and
        // not the cell's margin.
        QTextCursor cursor(cellBlock(t, r, 5));
        cursor.movePosition(QTextCursor::NextCharacter);
        return window->myRVE->rve->cursorRect(cursor).center() - QPoint(3, 0);
    }
    // Numbers the rows 1 to count in one statement and puts the number into FieldName, so 字段2001
    // names the 2001st row wherever it is listed. The minutes wrap after a day: row 2000 gets hour
    // 2000/60%24 = 9 and minute 20. The times therefore do not tell which row is newest; the
    // reports order by ID. The recursion starts with a row of its own, so a count of 0 still
    // inserts one.
    void addLogRows(const std::string& org, int count, const std::string& staffId, int isSchool)
    {
        runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(count)
               + ") insert into tbAthlete_ProcessLog (OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, "
                 "FieldName, OldValue, NewValue, EnrollYear, IsSchool, LocalIP) select '"
               + org + "', 'U1', '用户一', '" + staffId
               + "', 'P' || i, printf('2024-03-15 %02d:%02d:00', i / 60 % 24, i % 60), 12, '字段' || i, '旧', '新', "
                 "'2024', "
               + std::to_string(isSchool) + ", '10.0.0.1' from n;");
    }
};

// The part common to every drill-down query; the tests append the where clause they expect. Unlike
// the lists, it reads ModifyTime whole instead of cutting it to the minute, and it names unit and
// sport fDBDW and fCSXM, the names the details' field list asks for.
const char* const kLogDetailsSelect =
    "select case when a.UserID<>a.UserName then a.UserID+'('+a.UserName+')' else a.UserID end as FuncUser,"
    "a.ModifyTime,c.Name,c.Unit as fDBDW,c.Sport as fCSXM,b.FuncName,a.FieldName,a.OldValue,a.NewValue,a.Remark "
    "from tbAthlete_ProcessLog a left outer join Info_Function b on a.funcid=b.funcid left outer join "
    "tbAthlete_ProcessLog_info c on a.ID=c.ID";

// The exact SQL is compared first, then the rows it produces, then the settings kept for a later
// click.
TEST_F(LogReports, StatisticsOfOneYearOverAllUnits)
{
    statistics("", "2023", "");
    EXPECT_EQ(sent("0").at(0), "select OrgName+isnull(OrgSystemName,'') as OrgName,NonLocal_Title from Info_Org a "
                               "where a.OrgID='DEMO01'");
    // Exactly one command is sent, carrying the organisation's id. Reports refused for a wrong
    // category or person are checked elsewhere to send none.
    EXPECT_EQ(sent("1"), std::vector<std::string>{"exec dbo.ProcessLog_Format 'DEMO01'"});
    // Two selects joined by a union: pos 1 groups by unit, pos 0 counts over all units under the
    // label 期间总计, and ordering by pos puts the totals on top. Only the first half joins the info
    // table, because only it reads the unit. Organisation, function and period conditions must be
    // the same in both halves, or the totals would not agree with the units.
    const std::string stats =
        "select 1 as pos,isnull(c.UserUnit,'(无匹配单位)') as UserUnit,a.FuncID,min(b.FuncName) as FuncName,"
        "FieldName,count(*) as Counts,b.functypeid as type,min(d.TypeName) as TypeName from tbAthlete_ProcessLog a "
        "left outer join (Info_Function b left outer join Info_Function_Type d on b.functypeid=d.TypeID) on "
        "a.funcid=b.funcid left outer join tbAthlete_ProcessLog_info c on a.ID=c.ID where a.OrgID='DEMO01' and "
        "a.funcid<>27 and a.EnrollYear='2023' group by c.UserUnit,b.functypeid,a.FuncID,FieldName union select 0 as "
        "pos,'期间总计' as UserUnit,a.FuncID,min(b.FuncName) as FuncName,FieldName,count(*) as Counts,b.functypeid "
        "as type,min(d.TypeName) as TypeName from tbAthlete_ProcessLog a left outer join (Info_Function b left outer "
        "join Info_Function_Type d on b.functypeid=d.TypeID) on a.funcid=b.funcid where a.OrgID='DEMO01' and "
        "a.funcid<>27 and a.EnrollYear='2023' group by b.functypeid,a.FuncID,FieldName order by pos,UserUnit,"
        "b.functypeid,a.FuncID,FieldName";
    EXPECT_EQ(logSql(), stats);
    // The table has no column for funcid, but it is fetched with the other fields, and a click's
    // condition names the function by this id.
    ASSERT_EQ(server().requests("APP_Open_Sql").back().value("titles"), "userunit;typename;funcname;fieldname;counts;funcid");

    EXPECT_EQ(paragraphs().mid(0, 2), (QStringList{"示范市体育局竞赛管理平台用户操作统计表", "操作日期:2023 "}));
    // The title is the heading, an underscore and the second line, with colons and blanks turned
    // into underscores: "操作日期:2023 " ends as "操作日期_2023_".
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市体育局竞赛管理平台用户操作统计表_操作日期_2023_");
    EXPECT_EQ(row(0), "用户单位|操作大类|操作小类|操作内容|操作数量");
    // Function 27 (the password of 示范市体育局's user) is counted nowhere.
    const QStringList expected = {
        "期间总计|注册管理|运动员注册|注册状态|1",
        "||运动员资料修改|联系电话|2",
        "||教练员注册|教练等级|1",
        "|体校管理|体校学籍|学籍状态|1",
        "(无匹配单位)|注册管理|教练员注册|教练等级|1",
        // Key columns without Q: the class shows again only where it changes.
        "示范县体育局||运动员注册|注册状态|1",
        "||运动员资料修改|联系电话|1",
        "示范市体育运动学校|体校管理|体校学籍|学籍状态|1",
        "示范市第一中学|注册管理|运动员资料修改|联系电话|1",
    };
    // Stops here on a wrong number of rows, since the loop below reads a table row for each
    // expected entry.
    ASSERT_EQ(bodyRows(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(row(r + 1), expected[r]) << r;
    EXPECT_FALSE(document()->toPlainText().contains("登录口令"));
    EXPECT_EQ(window->myRVE->PageOrientation, 1);

    // The details paper waits for a click, landscape.
    EXPECT_EQ(window->myRVE->DrillDownSql.toStdString(),
              std::string(kLogDetailsSelect) + " where a.OrgID='DEMO01' and a.funcid<>27 and a.EnrollYear='2023'");
    // The order clause is kept apart from the query because a click puts the conditions of its row
    // between the two.
    EXPECT_EQ(window->myRVE->DrillDownSqlSuffix, " order by a.ID DESC");
    EXPECT_EQ(window->myRVE->DetailsDefinition.Title, "该类操作明细清单");
    EXPECT_EQ(window->myRVE->DetailsDefinition.Subtitle, "");
    EXPECT_EQ(window->myRVE->DetailsDefinition.FieldList,
              "FuncUser;ModifyTime;Name;fDBDW;fCSXM;FuncName;FieldName;OldValue;NewValue;Remark");
    // Headers, widths and the field list above go by position: the third entry of each, 姓名, 80 and
    // Name, describes one column.
    const QStringList headers = QString("操作用户;操作时间;姓名;单位;项目;操作类别;修改内容;原值;新值;备注").split(';');
    const int widths[] = {150, 110, 80, 100, 80, 120, 80, 80, 80, 200};
    ASSERT_EQ(window->myRVE->DetailsDefinition.ColumnCount, 10);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(window->myRVE->DetailsColumns[c].HeaderText, headers[c]);
        EXPECT_EQ(window->myRVE->DetailsColumns[c].Width, widths[c]);
        EXPECT_EQ(window->myRVE->DetailsColumns[c].Align, 2);
    }
    EXPECT_EQ(window->myRVE->DetailsOrientation, 1);
    // The count cells link in the 8-point jump style.
    EXPECT_EQ(cellTextStyle(tables()[0], 1, 5), 34);
}

TEST_F(LogReports, StatisticsPeriods)
{
    // A start that is a four-digit year compares EnrollYear, and then only the first four
    // characters of the end count: 2023 with 2023-12-31 gives the same year twice and shrinks to a
    // single "=". Any other start compares the day of ModifyTime. One date alone serves as both
    // ends, none means today, and blanks around a date are dropped. The printed line still shows
    // the end as it was entered.
    struct Case {
        const char* start;
        const char* end;
        const char* condition;
        const char* line;
    } cases[] = {
        {"2023", "", " and a.EnrollYear='2023'", "操作日期:2023 "},
        {"2020", "2023", " and a.EnrollYear>='2020' and a.EnrollYear<='2023'", "起始日期:2020 截止日期:2023 "},
        {"2023", "2023-12-31", " and a.EnrollYear='2023'", "起始日期:2023 截止日期:2023-12-31 "},
        {"2024-03-16", "", " and convert(varchar(10),a.ModifyTime,23)='2024-03-16'", "操作日期:2024-03-16 "},
        {"", "2023-03-02", " and convert(varchar(10),a.ModifyTime,23)='2023-03-02'", "操作日期:2023-03-02 "},
        {"", "", " and convert(varchar(10),a.ModifyTime,23)='2024-03-15'", "操作日期:2024-03-15 "},
        {"  ", " ", " and convert(varchar(10),a.ModifyTime,23)='2024-03-15'", "操作日期:2024-03-15 "},
        {" 2023-03-01 ", "2023-03-02", " and convert(varchar(10),a.ModifyTime,23)>='2023-03-01' and "
                                       "convert(varchar(10),a.ModifyTime,23)<='2023-03-02'",
         "起始日期:2023-03-01 截止日期:2023-03-02 "},
        // Three characters, or a start that is no year: date mode.
        {"202", "", " and convert(varchar(10),a.ModifyTime,23)='202'", "操作日期:202 "},
        {"2023-03-01", "2024", " and convert(varchar(10),a.ModifyTime,23)>='2023-03-01' and "
                               "convert(varchar(10),a.ModifyTime,23)<='2024'",
         "起始日期:2023-03-01 截止日期:2024 "},
        {"20x3", "", " and convert(varchar(10),a.ModifyTime,23)='20x3'", "操作日期:20x3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.end);
        statistics("", c.start, c.end);
        const std::string where = std::string(" where a.OrgID='DEMO01' and a.funcid<>27") + c.condition;
        const std::string stats = logSql();
        // The condition is looked for once before each grouping, so both halves of the union are
        // covered. A period missing from one half would leave totals that do not match their
        // units.
        EXPECT_NE(stats.find(where + " group by c.UserUnit"), std::string::npos) << stats;
        EXPECT_NE(stats.find(where + " group by b.functypeid"), std::string::npos) << stats;
        // The drill-down must carry the same period, or a click would list other operations than
        // the ones counted.
        EXPECT_EQ(window->myRVE->DrillDownSql.toStdString(), kLogDetailsSelect + where);
        // A period without operations leaves the table writer's line alone.
        EXPECT_EQ(window->myRVE->ReportTitle,
                  "示范市体育局竞赛管理平台用户操作统计表_" + QString(c.line).replace(':', '_').replace(' ', '_'));
        // Some of the periods, such as '202', match no operation, and then there is no table and
        // the second paragraph is not compared. The title is checked in either case, as it is made
        // from the same line.
        if (!tables().empty()) {
            EXPECT_EQ(paragraphs().value(1), c.line);
        }
    }
    // The counts of each period from the demo's log.
    struct Counted {
        const char* start;
        const char* end;
        const char* total;
    } counted[] = {
        {"2024-03-16", "", "期间总计|注册管理|裁判员注册|裁判等级|2"},
        {"2020", "2023", "期间总计|注册管理|运动员注册|注册状态|1"},
        {"2024", "2024", "期间总计|注册管理|运动员资料修改|联系电话|1"},
        {"", "", "期间总计|注册管理|运动员资料修改|联系电话|1"},
    };
    for (const Counted& c : counted) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.end);
        statistics("", c.start, c.end);
        EXPECT_EQ(row(1), c.total);
    }
}

TEST_F(LogReports, StatisticsOfOneUnit)
{
    statistics("示范县体育局", "2023", "");
    const std::string stats = logSql();
    // With a unit named there is one select and no total part, so the first body row is already
    // the unit's own.
    EXPECT_EQ(stats.find(" union "), std::string::npos) << stats;
    EXPECT_NE(stats.find("a.EnrollYear='2023' and c.userunit='示范县体育局' group by c.UserUnit"), std::string::npos)
        << stats;
    // The unit goes into the drill-down's base query as well, after the period.
    EXPECT_EQ(window->myRVE->DrillDownSql.toStdString(),
              std::string(kLogDetailsSelect)
                  + " where a.OrgID='DEMO01' and a.funcid<>27 and a.EnrollYear='2023' and c.userunit='示范县体育局'");
    EXPECT_EQ(paragraphs().value(1), "注册单位:示范县体育局 操作日期:2023 ");
    ASSERT_EQ(bodyRows(), 2);
    EXPECT_EQ(row(1), "示范县体育局|注册管理|运动员注册|注册状态|1");
    EXPECT_EQ(row(2), "||运动员资料修改|联系电话|1");

    // The unit is trimmed for the condition only; blanks alone are no unit.
    statistics(" 示范县体育局 ", "2023", "");
    EXPECT_NE(logSql().find("c.userunit='示范县体育局' group by"), std::string::npos);
    EXPECT_EQ(paragraphs().value(1), "注册单位: 示范县体育局  操作日期:2023 ");
    // Three blanks add no unit condition, so the totals are back in row 1, yet the line still
    // prints its 注册单位 part, because it is made from the text as entered.
    statistics("   ", "2023", "");
    EXPECT_NE(logSql().find(" union select 0 as pos,'期间总计'"), std::string::npos);
    EXPECT_EQ(logSql().find("c.userunit"), std::string::npos);
    EXPECT_EQ(paragraphs().value(1), "注册单位:    操作日期:2023 ");
    EXPECT_EQ(row(1), "期间总计|注册管理|运动员注册|注册状态|1");

    // No organisation row: the title alone.
    runSql("insert into tbAthlete_ProcessLog (OrgID, ModifyTime, FuncID, EnrollYear) values ('NOSUCH', '', 11, '2023');");
    statistics("", "2023", "", "NOSUCH");
    EXPECT_EQ(paragraphs().value(0), "用户操作统计表");
    EXPECT_EQ(row(1), "期间总计|注册管理|运动员注册||1");
}

// Clicks three counts of the 2023 statistics in turn and compares the query each one sends and the
// details it fills.
TEST_F(LogReports, AClickOnACountListsItsOperations)
{
    statistics("", "2023", "");
    // The window has to be shown and laid out before countLink can give a point in the viewport
    // that a mouse click will really hit.
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TRVE_Frame& frame = *window->myRVE;
    const std::string where = std::string(kLogDetailsSelect) + " where a.OrgID='DEMO01' and a.funcid<>27 and "
                                                               "a.EnrollYear='2023'";
    // Row numbers follow the 2023 statistics checked above. Row 5 has no unit in the data, so its
    // condition compares isnull(...) with the label; a plain comparison with null would find
    // nothing. Row 7 shows a blank unit cell, and its condition still names 示范县体育局, the unit
    // printed in row 6. The doubled blanks belong to the text and are compared as they are.
    struct Case {
        int row;
        const char* conditions;
        QStringList names;  // the details' 姓名 column, newest first
    } cases[] = {
        // 期间总计 carries no unit condition: every unit's changes of the field.
        {2, " and a.FuncID=12  and FieldName='联系电话' ", {"郝浩宇", "石燕"}},
        {5, " and isnull(c.UserUnit,'(无匹配单位)')='(无匹配单位)'  and a.FuncID=13  and FieldName='教练等级' ",
         {"孙国强"}},
        {7, " and isnull(c.UserUnit,'(无匹配单位)')='示范县体育局'  and a.FuncID=12  and FieldName='联系电话' ",
         {"石燕"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Drops the requests of the statistics and of the click before, so the wait below ends
        // only on a query of this click.
        server().clearRequests();
        QTest::mouseClick(frame.rve->viewport(), Qt::LeftButton, Qt::NoModifier, countLink(c.row));
        ASSERT_TRUE(waitUntil([&] { return !sent("0").empty(); }, 5000));
        // The stored query, the row's conditions and the stored order clause in one piece, and no
        // second query beside it.
        EXPECT_EQ(sent("0"), std::vector<std::string>{where + c.conditions + " order by a.ID DESC"});
        EXPECT_FALSE(frame.plDetails->isHidden());
        EXPECT_EQ(frame.spDetails->orientation(), Qt::Vertical);
        const auto details = documentTables(frame.rveDetails->document());
        // One table after every click: the details replace those of the click before and are not
        // added below them.
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(documentParagraphs(frame.rveDetails->document()).value(0), "该类操作明细清单");
        // One row more than the names, for the header. The names are as many as the count that was
        // clicked: 2, 1 and 1.
        ASSERT_EQ(details[0]->rows(), c.names.size() + 1);
        for (int r = 0; r < c.names.size(); ++r)
            EXPECT_EQ(cellText(details[0], r + 1, 3), c.names[r]);
    }
    // The whole row of one operation.
    const auto details = documentTables(frame.rveDetails->document());
    QStringList cells;
    for (int col = 1; col < details[0]->columns(); ++col)
        cells << cellText(details[0], 1, col);
    EXPECT_EQ(cells.join('|'),
              "13800000001(王建国)|2023-03-01 09:12:00|石燕|示范县体育局|游泳|运动员资料修改|联系电话|13900000001|"
              "13800000011|");
}

// Compares how a category's name becomes a condition, and what is sent when it cannot.
TEST_F(LogReports, LogListCategories)
{
    // Three categories are fixed conditions on IsSchool and are matched after trimming, so " 注册类 "
    // works. Other names are looked up as a function class exactly as given, so " 注册管理" with its
    // leading blank is refused. A class becomes the list of its function ids. For 系统管理 that list
    // holds 27, which the general condition a.funcid<>27 takes out again.
    struct Case {
        const char* category;
        const char* condition;  // empty: the message
        const char* message;
        int rows;
    } cases[] = {
        {"注册类", " and a.Isschool in (0,1)", "", 4},
        {" 注册类 ", " and a.Isschool in (0,1)", "", 4},
        {"赛事类", " and a.IsSchool=3", "", 2},
        {"体校类", " and a.IsSchool in (2,1)", "", 2},
        {"注册管理", " and a.FuncID in (11,12,13,14)", "", 3},
        {"系统管理", " and a.FuncID in (27,41)", "", 1},
        {" 注册管理", "", "无效的操作类别！", 0},
        {"", "", "无效的操作类别！", 0},
        {"数据交换", "", "没有此类操作记录！", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.category + "]");
        logList(c.category, "", "2024", "");
        const QString category = c.category;
        const std::string quoted = TInterfaceFunc::QuotedSql(category).toStdString();
        // The fixed categories and an empty one are left out of this check. For the rest the
        // lookup is query 1, straight after the organisation's, and quotes the name untrimmed.
        if (!category.trimmed().isEmpty() && category.trimmed() != "注册类" && category.trimmed() != "赛事类"
            && category.trimmed() != "体校类") {
            EXPECT_EQ(sent("0").at(1), "select TypeID,TypeName from Info_Function_Type a where a.TypeName=" + quoted);
        }
        // A refused category ends before the command and before the log is read, so both must be
        // missing from the requests.
        if (*c.message) {
            expectMessage(c.message);
            EXPECT_TRUE(sent("1").empty());
            EXPECT_EQ(logSql(), "");
            continue;
        }
        EXPECT_EQ(sent("1"), std::vector<std::string>{"exec dbo.ProcessLog_Format 'DEMO01'"});
        // The category's condition stands between the fixed function condition and the period.
        // Ordering by id downwards makes "top 2000" keep the newest rows.
        EXPECT_EQ(logSql(),
                  std::string("select top 2000 case when a.UserID<>a.UserName then a.UserID+'('+a.UserName+')' else "
                              "a.UserID end as FuncUser,convert(varchar(16),a.ModifyTime,120) as FuncTime,c.Name,"
                              "c.Unit,c.Sport,b.FuncName,a.FieldName,a.OldValue,a.NewValue,a.LocalIP,a.Remark from "
                              "tbAthlete_ProcessLog a left outer join Info_Function b on a.funcid=b.funcid left "
                              "outer join tbAthlete_ProcessLog_info c on a.ID=c.ID where a.OrgID='DEMO01' and "
                              "a.funcid<>27")
                      + c.condition + " and a.EnrollYear='2024' order by a.id desc");
        // The heading repeats the category as it was entered, blanks included, although the
        // condition used the trimmed name.
        EXPECT_EQ(paragraphs().mid(0, 2),
                  (QStringList{"示范市体育局竞赛管理平台用户操作流水清单【" + category + "】",
                               "操作日期:2024 "}));
        EXPECT_EQ(bodyRows(), c.rows);
    }
    // A class's functions from the list: the query that reads them.
    logList("注册管理", "", "2024", "");
    // Query 2 follows the organisation and the class. Its FuncTypeID comes from the class found,
    // and its order by FuncID gives the list (11,12,13,14) expected above.
    EXPECT_EQ(sent("0").at(2),
              "select FuncID,FuncTypeID,FuncName from Info_Function a where a.FuncTypeID=1 order by FuncID");
}

TEST_F(LogReports, LogListRowsAndColumns)
{
    logList("注册类", "示范市第一中学", "2024-03-16", "");
    // Period first, unit last, the same order of conditions as in the statistics.
    EXPECT_NE(logSql().find(" and convert(varchar(10),a.ModifyTime,23)='2024-03-16' and c.userunit='示范市第一中学' "
                            "order by a.id desc"),
              std::string::npos);
    EXPECT_EQ(paragraphs().value(1), "注册单位:示范市第一中学 操作日期:2024-03-16 ");
    EXPECT_EQ(row(0), "操作用户|操作时间|姓名|单位|项目|操作类别|操作内容|原值|新值|操作来源|备注");
    ASSERT_EQ(bodyRows(), 2);
    // A user whose name is the account shows the account alone.
    EXPECT_EQ(row(1), "13800000003|2024-03-16 14:10|张丽华|示范市第一中学|游泳|裁判员注册|裁判等级|一级|国家级|192.168.1.31|");
    EXPECT_EQ(row(2), "13800000003|2024-03-16 14:00|罗志刚|示范市第一中学|田径|裁判员注册|裁判等级|二级|一级|192.168.1.31|");
    const int widths[] = {140, 120, 60, 60, 60, 100, 120, 70, 90, 100, 160};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(window->myRVE->TableDefinition.Columns[c].Width, widths[c]) << c;
    EXPECT_EQ(window->myRVE->PageOrientation, 1);

    // Neither date: today's registration operations in every unit.
    logList("注册类", "", "", "");
    EXPECT_NE(logSql().find("and convert(varchar(10),a.ModifyTime,23)='2024-03-15' order by"), std::string::npos);
    EXPECT_EQ(paragraphs().value(1), "操作日期:2024-03-15 ");
    EXPECT_EQ(bodyRows(), 2);
    EXPECT_TRUE(row(1).startsWith("13800000001(王建国)|2024-03-15 09:10|王建国|"));
    EXPECT_TRUE(row(2).startsWith("13800000001(王建国)|2024-03-15 09:00|石燕|"));
}

// Tests the limit on both sides: with 2000 rows the list reaches down to 字段1, and with 2001 the
// oldest row drops out and it ends at 字段2.
TEST_F(LogReports, LogListTakesTheNewest2000)
{
    for (const int count : {2000, 2001}) {
        SCOPED_TRACE(count);
        // Each count gets an organisation of its own, so the rows of the first pass cannot enter
        // the second list.
        const std::string org = "LG" + std::to_string(count);
        runSql("insert into Info_Org (OrgID, OrgName) values ('" + org + "', '流水局');");
        addLogRows(org, count, "S1", 0);
        // Other categories and function 27 are not listed.
        runSql("insert into tbAthlete_ProcessLog (OrgID, StaffID, ModifyTime, FuncID, EnrollYear, IsSchool) values ('"
               + org + "', 'S1', '2024-03-15 23:59:00', 27, '2024', 0), ('" + org
               + "', 'S1', '2024-03-15 23:59:00', 21, '2024', 3);");
        logList("注册类", "", "2024", "", QString::fromStdString(org));
        EXPECT_EQ(bodyRows(), 2000);
        // Part 6 of a row is the field name, after user, time, name, unit, sport and function.
        EXPECT_EQ(row(1).split('|').value(6), "字段" + QString::number(count));
        EXPECT_EQ(row(2000).split('|').value(6), "字段" + QString::number(count - 1999));
    }
}

TEST_F(LogReports, UserLogTakesTheNewest20000)
{
    // The archive looks the person up before it reads the log, so the staff entry is needed for
    // any row to appear.
    runSql("insert into Info_Org (OrgID, OrgName) values ('LG20K', '流水局');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType) values ('LG20K', 'S1', '操作员', 22);");
    addLogRows("LG20K", 20001, "S1", 0);
    archive(3, "S1", false, "LG20K");
    ASSERT_EQ(bodyRows(), 20000);
    // The field name is part 5 here and part 6 further down, because a user's own operations have
    // no column for the user.
    EXPECT_EQ(row(1).split('|').value(5), "字段20001");
    EXPECT_EQ(row(20000).split('|').value(5), "字段2");
    // Only the user's own operations are capped: the archive of a record is not.
    runSql("update tbAthlete_ProcessLog set fGLID = 'S1' where OrgID = 'LG20K';");
    archive(4, "S1", false, "LG20K");
    ASSERT_EQ(bodyRows(), 20001);
    EXPECT_EQ(row(20001).split('|').value(6), "字段1");
}

TEST_F(LogReports, ArchiveOfEachKind)
{
    // Gives the athlete a school, whose name then stands as the unit in the heading line. Without
    // this update the same athlete is shown under 示范县体育局.
    runSql("update tbAthlete_Info set Schoolid = 'SCH02' where OrgID = 'DEMO01' and fGlid = 'A00001';");
    // The three possible field lists. The full log adds LocalIP, while a user's own operations
    // leave out FuncUser and have LocalIP in both forms.
    const QString plain = "FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;Remark";
    const QString full = "FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark";
    const QString user = "FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark";
    // A null lookup means that the person's query is not compared again. Without the full log,
    // function 27 is excluded: for S0001 that gives 9 of 12 operations made and 1 of 4 changes to
    // the record. A judge's id ends at the underscore, so S0003_2024 is searched as S0003. Kinds 7
    // and -1 behave like 4.
    struct Case {
        int kind;
        const char* person;
        bool fullLog;
        const char* lookup;
        const char* title;
        const char* line;
        QString fields;
        const char* condition;
        int rows;
    } cases[] = {
        {0, "A00001", false,
         "select a.OrgID,a.fXM as Name,a.fDBDW as Unit,a.fCSXM as Sport,a.AthleteType as StaffType,b.SchoolName from "
         "tbAthlete_Info a left outer join School..Info_School b on a.SchoolID=b.SchoolID where a.OrgID='DEMO01' and "
         "a.fGlid='A00001'",
         "示范市体育局青少年运动员个人注册档案", "注册单位:示范市第一中学 注册项目:游泳 运动员:石燕 ", plain,
         " and a.fGLID='A00001' and a.funcid<>27", 5},
        {0, "A00002", true, nullptr, "示范市体育局青少年运动员个人注册档案",
         "注册单位:示范市第一中学 注册项目:篮球 运动员:郝浩宇 ", full, " and a.fGLID='A00002'", 3},
        {1, "S0201", false,
         "select OrgID,Name,Unit,Sport,StaffType,'' as SchoolName from Info_Staff where OrgID='DEMO01' and "
         "StaffType=23 and Staffid='S0201'",
         "示范市体育局教练员个人注册档案", "注册单位:示范市第一中学 注册项目:篮球 教练员:孙国强 ", plain,
         " and a.fGLID='S0201' and a.funcid<>27", 2},
        {2, "S0003_2024", false,
         "select OrgID,Name,Unit,Sport,StaffType,'' as SchoolName from Info_Staff where OrgID='DEMO01' and "
         "StaffType=27 and Staffid='S0003'",
         "示范市体育局裁判员个人注册档案", "注册单位:示范市第一中学 注册项目:游泳 裁判员:张丽华 ", plain,
         " and a.fGLID='S0003' and a.funcid<>27", 1},
        {3, "S0001", false,
         "select a.OrgID,a.Name,a.Unit,a.Sport,a.StaffType,b.SchoolName from Info_Staff a left outer join "
         "School..Info_School b on a.OrgSchoolID=b.SchoolID where a.OrgID='DEMO01' and a.Staffid='S0001'",
         "示范市体育局用户操作流水", "类别:审核管理用户 单位:示范市体育局 姓名:王建国 ", user,
         " and a.StaffID='S0001' and a.funcid<>27", 9},
        {3, "S0001", true, nullptr, "示范市体育局用户操作流水", "类别:审核管理用户 单位:示范市体育局 姓名:王建国 ", user,
         " and a.StaffID='S0001'", 12},
        {4, "S0001", false, nullptr, "示范市体育局用户资料档案", "类别:审核管理用户 单位:示范市体育局 姓名:王建国 ", plain,
         " and a.fGLID='S0001' and a.funcid<>27", 1},
        {4, "S0001", true, nullptr, "示范市体育局用户资料档案", "类别:审核管理用户 单位:示范市体育局 姓名:王建国 ", full,
         " and a.fGLID='S0001'", 4},
        {7, "S0001", false, nullptr, "示范市体育局用户资料档案", "类别:审核管理用户 单位:示范市体育局 姓名:王建国 ", plain,
         " and a.fGLID='S0001' and a.funcid<>27", 1},
        {-1, "S0002", false, nullptr, "示范市体育局用户资料档案", "类别:教练用户 单位:示范市体育运动学校 姓名:李卫东 ", plain,
         " and a.fGLID='S0002' and a.funcid<>27", 0},
    };
    // Turns a field list into the select list expected for it. A name missing here makes at()
    // throw, so a new field needs an entry in this map too.
    const std::map<QString, const char*> expressions = {
        {"FuncUser", "case when a.UserID<>a.UserName then a.UserID+'('+a.UserName+')' else a.UserID end as FuncUser"},
        {"FuncTime", "convert(varchar(16),a.ModifyTime,120) as FuncTime"},
        {"Name", "c.Name"}, {"Unit", "c.Unit"}, {"Sport", "c.Sport"}, {"FuncName", "b.FuncName"},
        {"FieldName", "a.FieldName"}, {"OldValue", "a.OldValue"}, {"NewValue", "a.NewValue"},
        {"LocalIP", "a.LocalIP"}, {"Remark", "a.Remark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.person + (c.fullLog ? " full" : ""));
        archive(c.kind, c.person, c.fullLog);
        const auto queries = sent("0");
        // Organisation, person and log are read in this order, and the checks below index all
        // three.
        ASSERT_GE(queries.size(), 3u);
        EXPECT_EQ(queries[0], "select OrgName,NonLocal_Title from Info_Org a where a.OrgID='DEMO01'");
        if (c.lookup) {
            EXPECT_EQ(queries[1], c.lookup);
        }
        EXPECT_EQ(sent("1"), std::vector<std::string>{"exec dbo.ProcessLog_Format 'DEMO01'"});
        QStringList select;
        for (const QString& f : c.fields.split(';'))
            select << expressions.at(f);
        // Only kind 3 carries a limit; the other archives are read whole.
        EXPECT_EQ(queries[2], "select " + std::string(c.kind == 3 ? "top 20000 " : "") + select.join(',').toStdString()
                                  + " from tbAthlete_ProcessLog a left outer join Info_Function b on a.funcid=b.funcid "
                                    "left outer join tbAthlete_ProcessLog_info c on a.ID=c.ID where a.OrgID='DEMO01'"
                                  + c.condition + " order by a.id desc");
        EXPECT_EQ(window->myRVE->ReportTitle,
                  QString(c.title) + "_" + QString(c.line).replace(':', '_').replace(' ', '_'));
        EXPECT_EQ(window->myRVE->PageOrientation, 1);
        // For a person without operations the title is already set, but the first paragraph is the
        // no-data line, so there are no heading and columns to compare.
        if (c.rows == 0) {
            EXPECT_EQ(paragraphs().value(0), "无查询数据! ");
            continue;
        }
        EXPECT_EQ(paragraphs().mid(0, 2), (QStringList{c.title, c.line}));
        ASSERT_EQ(bodyRows(), c.rows);
        int col = 0;
        for (const QString& f : c.fields.split(';'))
            EXPECT_EQ(window->myRVE->TableDefinition.Columns[col++].FieldName, f);
    }
}

// Compares the column layouts, then single rows whose cells were read from several tables.
TEST_F(LogReports, ArchiveColumnsAndRows)
{
    struct Layout {
        int kind;
        bool fullLog;
        const char* headers;
        const char* spec;
    } layouts[] = {
        {3, true, "操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
         "160;80;100;70;120;120;70;70;160;160"},
        {0, true, "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
         "100;110;80;100;70;110;100;70;70;160;140"},
        {0, false, "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;备注",
         "100;110;80;100;70;110;100;70;70;140"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.headers);
        archive(l.kind, l.kind == 3 ? "S0001" : "A00001", l.fullLog);
        EXPECT_EQ(row(0), QString(l.headers).replace(';', '|'));
        QStringList widths;
        for (int c = 0; c < window->myRVE->TableDefinition.ColumnCount; ++c) {
            widths << QString::number(window->myRVE->TableDefinition.Columns[c].Width);
            EXPECT_EQ(window->myRVE->TableDefinition.Columns[c].Align, 2);
        }
        // Joining the widths compares their number as well: a missing or an extra column changes
        // the text.
        EXPECT_EQ(widths.join(';'), l.spec);
    }
    // The athlete's newest operation first; without a school, the unit.
    archive(0, "A00001", false);
    EXPECT_EQ(paragraphs().value(1), "注册单位:示范县体育局 注册项目:游泳 运动员:石燕 ");
    EXPECT_EQ(row(2), "13800000001(王建国)|2024-03-15 09:00|石燕|示范县体育局|游泳|运动员资料修改|联系电话|"
                      "13800000011|13800000021|");
    EXPECT_EQ(row(3), "13800000002(李卫东)|2024-03-15 08:30|石燕|示范县体育局|游泳|赛事报名|报名项目||100米|");
    // The full log keeps function 27 and shows the source.
    archive(4, "S0001", true);
    EXPECT_EQ(row(2), "13800000001(王建国)|2024-03-15 09:10|王建国|||用户资料修改|手机号码|13800000009|13800000001|"
                      "192.168.1.10|");
    EXPECT_EQ(row(3).split('|').value(5), "用户口令维护");
}

// A user's log touches records of several units: read by a unit's role it
// lists only that unit's records, read by the manager all of them.
TEST_F(LogReports, UserLogKeepsToTheReadingUnit)
{
    const QString unit = "示范市第一中学";
    // Flags 20, 24, 30 and 34 read only their own unit's part, flag 22 reads everything. The
    // person is the same throughout, so the difference comes from the reader's role alone.
    const struct {
        int userFlag;
        bool ownUnitOnly;
    } roles[] = {{20, true}, {24, true}, {30, true}, {34, true}, {22, false}};
    for (const auto& r : roles) {
        SCOPED_TRACE(r.userFlag);
        window->SetUserRole(r.userFlag, unit);
        archive(3, "S0001", false);
        QStringList units;
        for (int i = 1; i <= bodyRows(); ++i)
            units << row(i).split('|').value(2);
        if (r.ownUnitOnly) {
            // Three rows, all of the reader's unit. The 22 role sees all nine, the number the
            // archive test counts for S0001, among them rows with an empty unit, which the
            // narrower roles do not get.
            EXPECT_EQ(units, QStringList(3, unit));
        } else {
            EXPECT_EQ(units.size(), 9);
            for (const char* other : {"示范县体育局", "示范市体育运动学校", ""})
                EXPECT_TRUE(units.contains(QString::fromUtf8(other))) << other;
        }
    }
    window->SetUserRole(0, QString());
}

TEST_F(LogReports, ArchiveOfNobody)
{
    // S0001 is a valid user but no athlete, so each kind must search its own table. The judge's
    // message repeats the id with its year, although only the part before the underscore is
    // searched.
    struct Case {
        int kind;
        const char* person;
        const char* message;
    } cases[] = {
        {0, "A99999", "无效的运动员代码！"},
        {0, "S0001", "无效的运动员代码！"},
        {1, "S0301", "无效的教练员代码！"},
        {1, "", "无效的教练员代码！"},
        {2, "S0201_2024", "S0201_2024-无效的裁判员代码！"},
        {2, "J7_2023", "J7_2023-无效的裁判员代码！"},
        {3, "NOPE", "无效的操作人员代码！"},
        {4, "NOPE", "无效的操作人员代码！"},
        {9, "NOPE", "无效的操作人员代码！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.person);
        // Builds a report with a table first, so that the check for an empty document proves that
        // the refusal removed the old content.
        statistics("", "2023", "");
        archive(c.kind, c.person, false);
        expectMessage(c.message);
        EXPECT_TRUE(sent("1").empty());
        // The organisation and the person, nothing more: the log is not read for somebody who was
        // not found.
        EXPECT_EQ(sent("0").size(), 2u);
    }
    // A person of another organisation is nobody.
    archive(0, "A00001", false, "DEMO02");
    expectMessage("无效的运动员代码！");
    // The judge's staff id alone is looked up.
    archive(2, "J7_2023", false);
    EXPECT_NE(sent("0").at(1).find("and StaffType=27 and Staffid='J7'"), std::string::npos);
}

// Compares the label printed for each staff type. Values outside the known ones, even an empty one
// or a letter, end as 其他用户 and do not stop the report.
TEST_F(LogReports, EveryUserCategory)
{
    struct Case {
        const char* staffType;
        const char* category;
    } cases[] = {
        {"20", "申报单位用户"}, {"34", "二级申报用户"}, {"24", "参赛单位用户"}, {"22", "审核管理用户"},
        {"23", "教练用户"},     {"27", "裁判用户"},     {"30", "体校管理用户"}, {"29", "家长用户"},
        {"21", "其他用户"},     {"0", "其他用户"},      {"", "其他用户"},       {"x", "其他用户"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staffType);
        // Removes the scripted answer of the pass before, which matches the same SQL text and
        // would otherwise remain beside the new one.
        server().clearScript();
        server().answerSql(devserver::Role::Org, "from Info_Staff a left outer join School",
                           devserver::Reply::rows(jsonRows(std::string(R"([{"OrgID":"DEMO01","Name":"某人","Unit":"某单位",)")
                                                           + R"("Sport":"","StaffType":")" + c.staffType
                                                           + R"(","SchoolName":""}])"),
                                                  8));
        // Both kinds find the person with the same query, so the one scripted answer serves them
        // both.
        for (const int kind : {3, 4}) {
            archive(kind, "S0001", false);
            EXPECT_EQ(paragraphs().value(1), QString("类别:") + c.category + " 单位:某单位 姓名:某人 ");
        }
    }
    // A user of a school is shown with the school's name.
    server().clearScript();
    server().answerSql(devserver::Role::Org, "from Info_Staff a left outer join School",
                       devserver::Reply::rows(jsonRows(R"([{"OrgID":"DEMO01","Name":"某人","Unit":"某单位",)"
                                                       R"("Sport":"","StaffType":"30","SchoolName":"某体校"}])"),
                                              8));
    // A school name that is not empty takes the place of the unit: 某体校 is printed and 某单位 is not.
    archive(3, "S0001", false);
    EXPECT_EQ(paragraphs().value(1), "类别:体校管理用户 单位:某体校 姓名:某人 ");
}

// Passes quotes through every argument and expects each one doubled inside its literal, so that
// the text stays one value and cannot add to the statement.
TEST_F(LogReports, ValuesStayValues)
{
    const QString org = "O'1";
    // The organisation, unit, start and end all contain quotes. The start is not a bare year, so
    // both ends land in the day comparison, where the end's "or" must stay within its quotes.
    statistics("U'1", "2023-01-01'", "x' or '1'='1", org);
    const std::string stats = logSql();
    EXPECT_NE(stats.find("where a.OrgID='O''1' and a.funcid<>27 and convert(varchar(10),a.ModifyTime,23)>="
                         "'2023-01-01''' and convert(varchar(10),a.ModifyTime,23)<='x'' or ''1''=''1' and "
                         "c.userunit='U''1' group by"),
              std::string::npos)
        << stats;
    EXPECT_EQ(sent("1"), std::vector<std::string>{"exec dbo.ProcessLog_Format 'O''1'"});
    EXPECT_EQ(sent("0").at(0).find("a.OrgID='O''1'") != std::string::npos, true);
    // Four characters long but not four digits, so it is compared as a day and not as a year.
    statistics("", "20'3", "", org);
    EXPECT_NE(logSql().find("convert(varchar(10),a.ModifyTime,23)='20''3'"), std::string::npos);

    logList("类'别", "U'1", "", "", org);
    EXPECT_EQ(sent("0").at(1), "select TypeID,TypeName from Info_Function_Type a where a.TypeName='类''别'");
    expectMessage("无效的操作类别！");
    logList("注册类", "U'1", "2024", "2025", org);
    EXPECT_NE(logSql().find("where a.OrgID='O''1' and a.funcid<>27 and a.Isschool in (0,1) and a.EnrollYear>='2024' "
                            "and a.EnrollYear<='2025' and c.userunit='U''1' order by"),
              std::string::npos);

    for (const int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        archive(kind, "P'1_2", false, org);
        EXPECT_NE(sent("0").at(1).find("OrgID='O''1' and "), std::string::npos);
        // Only the judge's id is cut at the underscore: P'1_2 is searched as P'1 for kind 2 and
        // whole for the others. The quote is doubled in both.
        EXPECT_NE(sent("0").at(1).find(kind == 2 ? "='P''1'" : "='P''1_2'"), std::string::npos) << sent("0").at(1);
    }
    // A person found by a scripted answer: the log query quotes the id too.
    server().answerSql(devserver::Role::Org, "from Info_Staff a left outer join School",
                       devserver::Reply::rows(jsonRows(R"([{"Name":"某人","StaffType":"22"}])"), 8));
    archive(3, "P'1", false, org);
    EXPECT_NE(sent("0").at(2).find("where a.OrgID='O''1' and a.StaffID='P''1' and a.funcid<>27 order by"),
              std::string::npos);
}

TEST_F(LogReports, NoWholeRowsAndNoAccountColumns)
{
    statistics("", "2023", "");
    logList("注册类", "", "2024", "");
    logList("注册管理", "示范县体育局", "2023", "");
    std::vector<std::string> all;
    // Copies the recorded statements, since the next archive clears them on the server.
    auto keep = [&] {
        for (const std::string& s : sqlSent())
            all.push_back(s);
    };
    keep();
    for (const int kind : {0, 1, 2, 3, 4}) {
        archive(kind, kind == 0 ? "A00001" : kind == 1 ? "S0201" : kind == 2 ? "S0003" : "S0001", kind == 0);
        keep();
    }
    // The checks below would pass on an empty list, so enough statements must have been gathered
    // first.
    ASSERT_GE(all.size(), 15u);
    for (const std::string& s : all) {
        EXPECT_EQ(s.find("a.*"), std::string::npos) << s;
        EXPECT_EQ(s.find("FunctionPass"), std::string::npos) << s;
        EXPECT_EQ(s.find("select *"), std::string::npos) << s;
    }
}

TEST_F(LogReports, ArchiveExportedToPdf)
{
    // A name from the server names the file; it stays inside the folder.
    server().answerSql(devserver::Role::Org, "from Info_Staff a left outer join School",
                       devserver::Reply::rows(jsonRows(R"([{"OrgID":"DEMO01","Name":"a/../b","Unit":"示范市体育局",)"
                                                       R"("Sport":"","StaffType":"22","SchoolName":""}])"),
                                              8));
    archive(3, "S0001", false);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The export writes into this folder, so it has to be set before the call. The temporary
    // folder is deleted with its object, hence the PDF is read within this test.
    window->myRVE->WorkFolder = folder.path();
    window->myRVE->ExportPdfFile();
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    const QString path = window->myRVE->ResultFilePath;
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    // Line breaks are taken out because a cell's text may be wrapped in the PDF, and a value such
    // as 2024-03-15 09:10 would then not be found in one piece.
    const QString text = pdf.getAllText(0).text().remove('\r').remove('\n');
    for (const char* part : {"示范市体育局用户操作流水", "类别:审核管理用户", "操作来源", "2024-03-15 09:10", "手机号码",
                             "13800000009", "192.168.1.10"})
        EXPECT_TRUE(text.contains(part)) << part << " in " << text.toStdString();
    // The archive was built without the full log, so function 27's field must not reach the
    // exported file either.
    EXPECT_FALSE(text.contains("登录口令"));
}
