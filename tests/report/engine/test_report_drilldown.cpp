// Drill-down: tags of linked cells, the composed SQL, the details paper and
// the details panel, against the stand-in and the demo database.
#include "ReportTestSupport.h"
#include "VrsTestSupport.h"

#include "DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSplitter>
#include <QTest>

namespace {

struct TagCase {
    const char* spec;   // the linked column's spec, after the G column "40GC"
    const char* jump;   // its jump spec
    const char* member; // the G column's jump spec
    const char* value;  // the row's value of both source fields
    bool merged;        // the linked column has K: the merged-cell form
    const char* tag;
};

}  // namespace

class ReportDrillDown : public ReportDialogScript {};

TEST_F(ReportDrillDown, TagsOfLinkedCells)
{
    const TagCase cases[] = {
        {"40HC", "#a.MedalType=1&U1-U9", "", "12", false, " and a.MedalType=1 &U1-U9"},
        {"40HC", "#a.MedalType=1&U1-U9", "a.DelegationID=%v%", "O'Neil", false,
         " and a.DelegationID='O''Neil'  and a.MedalType=1 &U1-U9"},
        {"40HC", "", "a.D=%v%", "", false, " and ( a.D is null  or a.D='' )  and v='' "},
        {"40HC", "", "a.D=%v%", "总计", false, ""},
        {"40HC", "", "a.D=%v%", "~x", false, ""},
        {"40HC", "", "a.D=%v%", " x", false, ""},
        {"40HC", "a.F=!v!", "", "0", false, " and a.F=0 "},
        {"40HC", "a.F=!v!", "", "", false, " and a.F=0 "},
        {"40HC", "a.F=!v!", "", "1", false, " and a.F<>0 "},
        {"40HC", "a.N=@v@", "", "abc", false, " and a.N='abc' "},
        {"40HC", "a.N=@v@", "", "12", false, " and a.N=12 "},
        {"40HC", "a.N=@v@", "", "1; drop", false, " and a.N='1; drop' "},
        {"40HC", "a.L=5&U2", "", "x", false, " and a.L=5 &U2"},
        {"40HXC", "a.D=%v%", "", "x", false, ""},
        {"40HKC", "a.D=%v%", "", "0", true, " and a.D='0' "},
        {"40HKBC", "a.D=%v%", "", "0", true, " and a.D<>0 "},
        {"40HKBC", "a.D=%v%", "", "", true, " and a.D=0 "},
        {"40HKIC", "a.D=%v%", "", "", true, " and a.D is null "},
        {"40HKIC", "a.D=%v%", "", "x'y", true, " and a.D='x''y' "},
        {"40HKC", "a.N=@v@", "", "3", true, ""},
        {"40HKC", "", "", "", true, " and v is null "},
    };
    for (const TagCase& tc : cases) {
        TRVE_Frame frame;
        JsonValue rows = JsonValue::array();
        JsonValue row = JsonValue::object();
        row.add("v", tc.value);
        row.add("g", tc.value);
        rows.append(std::move(row));
        const QString member = tc.member;
        ASSERT_TRUE(frame.DefineDataTable("g;v", "甲;乙", QString(member.isEmpty() ? "40C;" : "40GC;") + tc.spec, "",
                                          "t", "", "", 13, 8, 11, 1, 33, member + ";" + tc.jump));
        EXPECT_EQ(frame.JumpTag(&rows, 0, 1, tc.merged), tc.tag) << tc.spec << " " << tc.jump << " [" << tc.value << "]";
    }
    // A G column with X: its piece once, no markers of its own.
    TRVE_Frame frame;
    const JsonValue rows = reportRows(R"([{"g":"7","v":"9"}])");
    ASSERT_TRUE(frame.DefineDataTable("g;v", "甲;乙", "40GXHC;40C", "", "t", "", "", 13, 8, 11, 1, 33,
                                      "a.G=%g%&U3-U4;"));
    EXPECT_EQ(frame.JumpTag(&rows, 0, 0, false), " and a.G='7' ");
}

TEST_F(ReportDrillDown, ComposedSql)
{
    TRVE_Frame frame;
    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QString("select %1 from T where 1=1").arg(i);
    struct Case {
        QString sql, tag, expected;
    } cases[] = {
        {eleven.join(" union "), " and a=1  and b=2 &U1-U9", [&] {
             QStringList parts;
             for (int i = 0; i < 9; ++i)
                 parts << eleven[i] + " and a=1  and b=2 ";
             return parts.join(" union ") + " order by 1";
         }()},
        // A last part beyond the parts stands for the last part.
        {"select 1 where 1=1 union select 2 where 1=1 union select 3 where 1=1", " and x=1 &U2-U9",
         "select 2 where 1=1 and x=1  union select 3 where 1=1 and x=1  order by 1"},
        {"select 1 where 1=1 union select 2 where 1=1 union select 3 where 1=1 union select 4", "&U3-U2",
         "select 1 where 1=1 union select 2 where 1=1 union select 3 where 1=1 order by 1"},
        {"s1 union s2 union s3", " and c=1 -U12", "s1 and c=1  union s2 and c=1  union s3 and c=1  order by 1"},
        {"s1 union  s2", "", "s1 union  s2 order by 1"},
        // Only " union " cuts: a "|" inside a value stays.
        {"select 1 where a='x|y' union select 2 where 1=1", " and b=1 ",
         "select 1 where a='x|y' and b=1  union select 2 where 1=1 and b=1  order by 1"},
        {"", " and b=1 ", " order by 1"},
        {"s1 union s2 union s3", "&U2", "s1 union s2 order by 1"},
    };
    for (const Case& c : cases) {
        frame.DrillDownSql = c.sql;
        frame.DrillDownSqlSuffix = " order by 1";
        EXPECT_EQ(frame.ComposeDrillDownSql(c.tag), c.expected) << c.sql.toStdString() << " / " << c.tag.toStdString();
    }
}

TEST_F(ReportDrillDown, DetailsPaperDefinition)
{
    TRVE_Frame frame;
    frame.StoreDetailsOrientation(1);
    ASSERT_TRUE(frame.DefineDetailsPaper("a;b;c;d;", "甲;乙", "150C;60TC3;60KBBC;40r", "select 1", " order by 1",
                                         "明细", "副"));
    EXPECT_EQ(frame.DetailsOrientation, 0);
    EXPECT_EQ(frame.DetailsDefinition.ColumnCount, 4);
    EXPECT_EQ(frame.DetailsColumns[1].HeaderText, "乙");
    EXPECT_EQ(frame.DetailsColumns[2].HeaderText, "");
    EXPECT_EQ(frame.DetailsColumns[1].CellFormat, 6);
    EXPECT_EQ(frame.DetailsColumns[1].Decimals, 3);
    EXPECT_TRUE(frame.DetailsColumns[1].Total);
    EXPECT_TRUE(frame.DetailsColumns[2].CheckMark);
    EXPECT_EQ(frame.DetailsColumns[2].Width, 60);
    EXPECT_EQ(frame.DetailsColumns[3].Align, 1);
    EXPECT_TRUE(frame.DetailsDefinition.HasTotals);

    // O is no letter of this parser: the definition is refused and says why.
    EXPECT_FALSE(frame.DefineDetailsPaper("a;b", "甲;乙", "40C;40OC", "select 1", "", "明细", ""));
    EXPECT_EQ(frame.DetailsDefinition.ColumnCount, 0);
    EXPECT_FALSE(frame.DetailsDefinition.HasTotals);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"报表列定义错误：40OC"});

    // A table definition empties the drill-down query and its orientation.
    ASSERT_TRUE(frame.DefineDetailsPaper("a", "甲", "40C", "select 1", " order by 1", "明细", ""));
    frame.StoreDetailsOrientation(1);
    ASSERT_TRUE(frame.DefineTablePlain("a", "甲", "40C", 13));
    EXPECT_TRUE(frame.DrillDownSql.isEmpty());
    EXPECT_TRUE(frame.DrillDownSqlSuffix.isEmpty());
    EXPECT_EQ(frame.DetailsOrientation, 0);
}

class ReportDrillDownServer : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        DialogService::UseScript(true);
        frame = std::make_unique<TRVE_Frame>();
        frame->DataClient1->RestClient()->SetRequestTimeout(5000);
        frame->SetServerAddress(host(), portText(devserver::Role::Org).toInt());
    }
    // The demo medal table; gold, silver and bronze jump to the medal
    // details, each to its own union part.
    void writeMedals()
    {
        frame->WriteJumpTable(
            "select Delegation, Gold, Silver, Bronze, Total from Report_Medal where OrgID = 'DEMO03' order by ShowOrder",
            "Delegation;Gold;Silver;Bronze;Total", "代表队;金牌;银牌;铜牌;合计", "80GC;40HC;40HC;40HC;40TC", "",
            "奖牌榜", "", "", 0, 0, 30, 33, "Delegation=%Delegation%;#1=1&U1-U1;#1=1&U2-U2;#1=1&U3-U3;");
        frame->DefineDetailsPaper("Medal;EventTitle;AthleteName;Place", "奖牌;项目;姓名;名次", "40C;120C;60C;40TC",
                                  "select Medal, EventTitle, AthleteName, Place, MedalOrder from Report_Medal_Detail "
                                  "where Medal = '金牌' union select Medal, EventTitle, AthleteName, Place, MedalOrder "
                                  "from Report_Medal_Detail where Medal = '银牌' union select Medal, EventTitle, "
                                  "AthleteName, Place, MedalOrder from Report_Medal_Detail where Medal = '铜牌'",
                                  " order by MedalOrder, EventTitle", "奖牌明细", "");
    }
    // The link of body row r, column c (row numbers in column 0).
    QPoint linkPoint(int r, int c)
    {
        QTextTable* t = documentTables(frame->rve->document()).at(0);
        QTextCursor cursor(cellBlock(t, r, c));
        cursor.movePosition(QTextCursor::NextCharacter);
        return frame->rve->cursorRect(cursor).center() - QPoint(3, 0);
    }
    void TearDown() override
    {
        frame.reset();
        DialogService::UseScript(true);
        VrsTest::TearDown();
    }
    std::unique_ptr<TRVE_Frame> frame;
};

TEST_F(ReportDrillDownServer, ClickOnALinkListsTheDetails)
{
    writeMedals();
    frame->StoreDetailsOrientation(1);
    frame->resize(800, 600);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    server().clearRequests();
    // 示范三中's silver: 3 medals.
    QTest::mouseClick(frame->rve->viewport(), Qt::LeftButton, Qt::NoModifier, linkPoint(3, 3));
    const auto sql = server().requests("APP_Open_Sql");
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(sql[0].sqlText,
              "select Medal, EventTitle, AthleteName, Place, MedalOrder from Report_Medal_Detail where Medal = '银牌' "
              "and Delegation='示范三中'  and 1=1  order by MedalOrder, EventTitle");

    EXPECT_FALSE(frame->plDetails->isHidden());
    EXPECT_EQ(frame->spDetails->orientation(), Qt::Vertical);
    EXPECT_EQ(frame->spDetails->sizes().value(1), frame->Panel1->height() * 2 / 5);
    const auto tables = documentTables(frame->rveDetails->document());
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->rows(), 5);  // header, 3 rows, total
    EXPECT_EQ(cellText(t, 0, 0), "序号");
    EXPECT_EQ(cellText(t, 3, 0), "3");
    EXPECT_EQ(cellText(t, 1, 1), "银牌");
    EXPECT_EQ(cellText(t, 4, 1), "总计");
    EXPECT_EQ(cellText(t, 4, 4), "6");
    EXPECT_EQ(frame->DetailsCellTexts.size(), 16);
    EXPECT_EQ(frame->DetailsCellTexts.mid(12), (QStringList{"总计", "", "", "6"}));
    EXPECT_TRUE(frame->rveDetails->IsReadOnly());
    EXPECT_EQ(documentParagraphs(frame->rveDetails->document()).value(0), "奖牌明细");
    // The tags stay beside the document: a copy carries none of their SQL.
    frame->btnCopyClick();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().contains("示范三中"));
    EXPECT_FALSE(copied->html().contains("Delegation="));
    EXPECT_FALSE(copied->html().contains("&amp;U"));

    // An open panel keeps its size; 示范四中 has no gold: no details.
    frame->spDetails->setSizes({400, 100});
    const QList<int> sizes = frame->spDetails->sizes();
    QTest::mouseClick(frame->rve->viewport(), Qt::LeftButton, Qt::NoModifier, linkPoint(4, 2));
    EXPECT_EQ(frame->spDetails->sizes(), sizes);
    EXPECT_TRUE(documentTables(frame->rveDetails->document()).empty());
    EXPECT_EQ(documentParagraphs(frame->rveDetails->document()).value(0), "没有数据 ");
    EXPECT_TRUE(frame->rveDetails->IsReadOnly());
}

TEST_F(ReportDrillDownServer, PanelOnTheRightAndDetailsCellTexts)
{
    writeMedals();
    frame->resize(800, 600);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->rveJump(0);
    EXPECT_EQ(frame->spDetails->orientation(), Qt::Horizontal);
    EXPECT_EQ(frame->spDetails->sizes().value(1), frame->Panel1->width() / 2);

    server().answerSql(devserver::Role::Org, "from Fixture",
                       devserver::Reply::rows(jsonRows(R"([{"n":"3","p":"1","b":"4","k":"1"},
                                                          {"n":"0","p":"0","b":"0","k":"0"},
                                                          {"n":"4.5","p":"2","b":"8","k":"√"},
                                                          {"n":"x","p":"3","b":"","k":"abc"}])")));
    ASSERT_TRUE(frame->DefineDetailsPaper("p;n;b;p;k", "甲;乙;丙;丁;戊", "40C;50TC2;40TAC;40TPC;40BC",
                                          "select * from Fixture", "", "明细", "小标题"));
    ASSERT_TRUE(frame->WriteDrillDownRows("select * from Fixture"));
    EXPECT_EQ(frame->DetailsCellTexts,
              (QStringList{"1", "3.00", "4", "25.0", "√", "0", " ", " ", " ", " ", "2", "4.50", "8", "25.0", "√",
                           "3", " ", " ", " ", " ", "总计", "7.50", "12", "50.0", ""}));
    EXPECT_EQ(documentParagraphs(frame->rveDetails->document()).mid(0, 2), (QStringList{"明细", "小标题"}));

    // No columns defined: the panel stays empty.
    ASSERT_TRUE(frame->DefineDetailsPaper("", "", "", "select * from Fixture", "", "明细", ""));
    EXPECT_FALSE(frame->WriteDrillDownRows("select * from Fixture"));
    EXPECT_TRUE(frame->rveDetails->document()->toPlainText().isEmpty());
}

TEST_F(ReportDrillDownServer, UnionMarkersComeFromTheLinkNotFromAValue)
{
    server().answerSql(devserver::Role::Org, "from MarkerRows",
                       devserver::Reply::rows(jsonRows(R"([{"n":"1","v":"x&U1"},{"n":"2","v":"y-U1"}])")));
    server().answerSql(devserver::Role::Org, "from Stage",
                       devserver::Reply::rows(jsonRows(R"([{"a":"1"}])")));
    frame->WriteJumpTable("select n, v from MarkerRows", "n;v", "甲;乙", "40C;40HC", "", "表", "", "", 0, 0, 30, 33,
                          ";a.V=%v%&U3-U4;");
    frame->DefineDetailsPaper("a", "甲", "40C",
                              "select a from Stage1 where 1=1 union select a from Stage2 where 1=1 union "
                              "select a from Stage3 where 1=1 union select a from Stage4 where 1=1",
                              " order by 1", "明细", "");
    frame->resize(800, 600);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    struct Case {
        int row;
        const char* sql;
    } cases[] = {
        {1, "select a from Stage3 where 1=1 and a.V='x&U1'  union select a from Stage4 where 1=1 and a.V='x&U1'  "
            "order by 1"},
        {2, "select a from Stage3 where 1=1 and a.V='y-U1'  union select a from Stage4 where 1=1 and a.V='y-U1'  "
            "order by 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        server().clearRequests();
        QTest::mouseClick(frame->rve->viewport(), Qt::LeftButton, Qt::NoModifier, linkPoint(c.row, 2));
        const auto sql = server().requests("APP_Open_Sql");
        ASSERT_EQ(sql.size(), 1u);
        EXPECT_EQ(sql[0].sqlText, c.sql);
    }
}
