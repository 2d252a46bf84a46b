// The coach training-plan forms on a report window against the stand-in: the
// date parts and title stamps, the coach values, the no-coach document and
// its export, every table's cells, spans and styles, the athlete pages of the
// annual plan, and its Word file read back.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowFixture.h"

#include "HeldPort.h"
#include "LocalClock.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the lesson plan, week plan, year summary and year plan of seeded coaches and compares the
// documents cell by cell. The fixture fills one organisation with staff and athletes chosen so
// that each row exercises one rule, then each test calls a builder and reads the title, the
// paragraphs, the tables and the SQL sent. CoachPlanTestExpectTable checks the listed cells and
// demands that the remaining ones are empty, while CoachPlanTestPages cuts the document at its
// page breaks. Exports go to a temporary folder and are read back from there.
const QString kCoachPlanTestOrg = QStringLiteral("CPT01");

// One expected cell: its text (paragraphs joined by CR), the text style of
// its first written line (-1: none), its span and vertical alignment.
struct CoachPlanTestCell {
    int Row, Col;
    QString Text;
    // At -1 the style is not compared. Empty cells need this, because they hold no text whose
    // style could be read.
    int TextStyle = -1;
    // With the defaults an entry of row, column, text and style describes a single cell without a
    // span, aligned to the top.
    int Rows = 1, Cols = 1;
    QTextCharFormat::VerticalAlignment VAlign = QTextCharFormat::AlignTop;
};

QTextCharFormat::VerticalAlignment CoachPlanTestAlign(QTextTable* table, int r, int c)
{
    return table->cellAt(r, c).format().toTableCellFormat().verticalAlignment();
}

// The text style of the first fragment anywhere in the cell.
int CoachPlanTestTextStyle(QTextTable* table, int r, int c)
{
    const QTextTableCell cell = table->cellAt(r, c);
    // The return sits in the inner loop, so the first piece of text decides. An empty line has
    // none and is passed over: for "\r课后小结" the style comes from the second line. A cell without
    // text gives -1.
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        for (QTextBlock::iterator f = it.currentBlock().begin(); !f.atEnd(); ++f)
            return f.fragment().charFormat().intProperty(RVProperty::TextStyleNo);
    return -1;
}

// Every cell that is not covered by a span: the listed ones as listed, all
// the others empty, top-aligned unless given, one by one.
void CoachPlanTestExpectTable(QTextTable* table, int rows, int cols, const std::vector<CoachPlanTestCell>& cells,
                              QTextCharFormat::VerticalAlignment otherAlign = QTextCharFormat::AlignTop,
                              const std::vector<std::pair<int, int>>& otherAlignExcept = {})
{
    // A failed ASSERT leaves this helper only, not the test that called it. The size checks come
    // first because the loops below rely on rows and columns being right.
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), rows);
    ASSERT_EQ(table->columns(), cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // For a covered position cellAt() returns the spanning cell, which reports its own top
            // left corner. With a span of three rows at (0,0), position (1,0) answers row 0 and is
            // skipped, so each cell is checked once.
            if (cell.row() != r || cell.column() != c)
                continue;
            SCOPED_TRACE(testing::Message() << "cell (" << r << "," << c << ")");
            const CoachPlanTestCell* want = nullptr;
            // Entries are matched by the top left position of a cell. One given for a covered
            // position is never reached, so a span must be listed at its corner.
            for (const CoachPlanTestCell& w : cells)
                if (w.Row == r && w.Col == c)
                    want = &w;
            if (want) {
                EXPECT_EQ(cellText(table, r, c), want->Text);
                if (want->TextStyle >= 0) {
                    EXPECT_EQ(CoachPlanTestTextStyle(table, r, c), want->TextStyle);
                }
                EXPECT_EQ(cell.rowSpan(), want->Rows);
                EXPECT_EQ(cell.columnSpan(), want->Cols);
                EXPECT_EQ(CoachPlanTestAlign(table, r, c), want->VAlign);
            } else {
                // Cells that are not listed must be empty and unspanned, so a stray text or an
                // unplanned merge fails the test without being named in the expectation.
                EXPECT_EQ(cellText(table, r, c), QString());
                EXPECT_EQ(cell.rowSpan(), 1);
                EXPECT_EQ(cell.columnSpan(), 1);
                bool except = false;
                // The excepted positions are expected at the top, whatever alignment the other
                // unlisted cells have.
                for (auto [er, ec] : otherAlignExcept)
                    except = except || (er == r && ec == c);
                EXPECT_EQ(CoachPlanTestAlign(table, r, c), except ? QTextCharFormat::AlignTop : otherAlign);
            }
            // Every text of a plan table is centred.
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
                if (!it.currentBlock().text().isEmpty()) {
                    EXPECT_EQ(blockParaStyle(it.currentBlock()), 1);
                }
        }
}

// The column widths the document got, as "F30" (fixed), "P12" (per cent) or
// "V" (left to the layout).
QStringList CoachPlanTestWidths(QTextTable* table)
{
    QStringList out;
    // The constraints come in column order, so the joined result reads like the table from left to
    // right: "F30,V" is a fixed column of 30 beside one the layout sizes.
    for (const QTextLength& w : table->format().columnWidthConstraints())
        out.append(w.type() == QTextLength::FixedLength        ? "F" + QString::number(w.rawValue())
                   : w.type() == QTextLength::PercentageLength ? "P" + QString::number(w.rawValue())
                                                               : QString("V"));
    return out;
}

constexpr auto CoachPlanMid = QTextCharFormat::AlignMiddle;
constexpr auto CoachPlanTop = QTextCharFormat::AlignTop;
constexpr auto CoachPlanBottom = QTextCharFormat::AlignBottom;

// What the document holds in order: pages of tables and paragraphs.
struct CoachPlanTestPage {
    QStringList Paragraphs;
    std::vector<QTextTable*> Tables;
};

std::vector<CoachPlanTestPage> CoachPlanTestPages(QTextDocument* doc)
{
    // Page 0 exists from the start, since the first page is not opened by a break. The number of
    // pages is therefore one more than the number of breaks found.
    std::vector<CoachPlanTestPage> pages(1);
    for (QTextFrame::iterator it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        // The iterator yields either a frame or a block. For a block currentFrame() is null, and
        // the cast then gives null as well, so the code goes on to the block below.
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            // A table right after a page break carries the break itself.
            if (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                pages.emplace_back();
            pages.back().Tables.push_back(table);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        // The new page is opened before the text is stored, because the break belongs to the
        // paragraph that starts the page.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            pages.emplace_back();
        pages.back().Paragraphs.append(block.text());
    }
    return pages;
}

QString CoachPlanTestSpaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

// The seed gives one organisation five staff members and twelve athletes, and each test starts
// from a fresh window on it. Since the athletes hang on CP9 alone, the same builders can be run
// with and without athletes by changing the staff id.
class CoachPlans : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        ASSERT_TRUE(reportFolder.isValid());
        // Exports land in a temporary folder that is deleted with the fixture, so the file counts
        // in the tests see only the test's own exports.
        frame().WorkFolder = reportFolder.path();
        // CP9 has athletes and CP0 has none. CPX has StaffType 5 where the others have 23, which
        // makes the forms print XX for the name. CPN has no school, so the organisation's name
        // heads the form, and CPS has a name with path characters.
        runSql("insert into Info_Org (OrgID, OrgName) values ('CPT01', '计划测试体育局');"
               "insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('CPS1', '计划测试体校', 'CPT01');"
               "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Sport, OrgSchoolID) values "
               "('CPT01', 'CP9', '李卫东', 23, '田径', 'CPS1'),"
               "('CPT01', 'CP0', '王永刚', 23, '游泳', 'CPS1'),"
               "('CPT01', 'CPX', '赵干事', 5, '射击', 'CPS1'),"
               "('CPT01', 'CPN', '钱丽萍', 23, '举重', ''),"
               "('CPT01', 'CPS', 'a/../b', 23, '田径', 'CPS1');");
        // Nine athletes of CP9 on duty, and three that must not show: an
        // adult type, one off duty, one of another relation.
        std::string athletes, links, schools;
        for (int i = 1; i <= 12; ++i) {
            const std::string id = "CPA" + std::to_string(i);
            // One rule is broken at a time: number 10 has the type 25, number 11 is off duty and
            // number 12 has relation 24. The other conditions hold for each of them, so an athlete
            // that shows up wrongly points to the rule that was missed.
            const std::string type = i == 10 ? "25" : "1";
            // Values are derived from i, so the tests can compute them again. Athlete 8 is 队员8,
            // born 2010-09-15, 168 tall and 48 in weight; for 9 the month wraps to 01. Numbers 10
            // to 12 get names ending in x, as 队员0x, to stand out if they appear.
            athletes += std::string(athletes.empty() ? "" : ",") + "('CPT01', '" + id + "', '队员"
                        + std::to_string(i % 10)
                        + std::string(i >= 10 ? "x" : "") + "', '男', '100米', '2010-0" + std::to_string(i % 9 + 1)
                        + "-15', " + type + ", '1" + std::to_string(60 + i) + "', '" + std::to_string(40 + i) + "')";
            const std::string duty = i == 11 ? "0" : "1";
            const std::string relation = i == 12 ? "24" : "23";
            links += std::string(links.empty() ? "" : ",") + "('CPT01', '" + id + "', 'CP9', " + duty + ", "
                     + relation + ")";
            schools += std::string(schools.empty() ? "" : ",") + "('CPT01', '" + id + "', '来源" + std::to_string(i)
                       + "')";
        }
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fCSXM, fCSLY, AthleteType, fSG, fTZ) values "
               + athletes + ";");
        runSql("insert into Info_Athlete_Staff (OrgID, AthleteID, StaffID, IsInDuty, RelationType) values " + links
               + ";");
        runSql("insert into tbAthlete_Info_School (OrgID, AthleteID, fromUnit) values " + schools + ";");
    }
    void TearDown() override
    {
        // The test that fixes the clock does not release it itself. Doing it here also covers a
        // test that an ASSERT ended early, so later tests see the real time again.
        LocalClock::UseRealClock();
        ReportWindowTest::TearDown();
    }

    TRVE_Frame& frame() const { return *window->myRVE; }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }

    QTemporaryDir reportFolder;
};

// The date part of the lesson and week plans and the title's stamp, read
// from each spelling, the week with its own year.
TEST_F(CoachPlans, DateTextGivesWeekWeekdayAndStamp)
{
    // A date text that cannot be read falls back to today, so today must be fixed: 2026-06-10 is a
    // Wednesday in week 24, which the 下周三 case expects.
    LocalClock::SetFixed(QDateTime(QDate(2026, 6, 10), QTime(9, 30)));
    struct Case {
        QString DateText, Lesson, Week, Stamp;
    };
    // Weeks start on Monday and carry their own year. 2021-01-01, a Friday, is in week 53 of 2020,
    // and 2024-12-30, a Monday, is in week 1 of 2025, while the stamp keeps the calendar date.
    // Sunday 2024-03-03 still belongs to week 9. The text in brackets stays as typed, and an empty
    // text gives the X placeholders and no stamp.
    const std::vector<Case> cases = {
        {"2024-03-01", "2024年第9周星期五【2024-03-01】", "2024年第9周", "-20240301"},
        {"2024/3/1", "2024年第9周星期五【2024/3/1】", "2024年第9周", "-20240301"},
        {"2024.3.1", "2024年第9周星期五【2024.3.1】", "2024年第9周", "-20240301"},
        {"2024-03-03", "2024年第9周星期天【2024-03-03】", "2024年第9周", "-20240303"},
        {"", "XXXX年第XX周星期X", "XXXX年第XX周", ""},
        {"下周三", "2026年第24周星期三【下周三】", "2026年第24周", "-20260610"},
        {"2021-01-01", "2020年第53周星期五【2021-01-01】", "2020年第53周", "-20210101"},
        {"2024-12-30", "2025年第1周星期一【2024-12-30】", "2025年第1周", "-20241230"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DateText.toStdString());
        window->BuildCoachLessonPlan(kCoachPlanTestOrg, "CP9", c.DateText);
        // The two lines are read by index below, so the count must be assured first.
        ASSERT_GE(paragraphs().size(), 2);
        EXPECT_EQ(paragraphs()[0], "计划测试体校教练员课时训练计划");
        EXPECT_EQ(paragraphs()[1], c.Lesson + "\t教练员:李卫东 ");
        EXPECT_EQ(frame().ReportTitle, "课时训练计划-田径-李卫东" + c.Stamp);

        // The week plan is built on the same window straight after the lesson plan, so its heading
        // as paragraph 0 also shows that a build replaces the document before it.
        window->BuildCoachWeekPlan(kCoachPlanTestOrg, "CP9", c.DateText);
        ASSERT_GE(paragraphs().size(), 2);
        EXPECT_EQ(paragraphs()[0], "计划测试体校教练员周训练计划");
        EXPECT_EQ(paragraphs()[1], c.Week + "\t教练员:李卫东 ");
        EXPECT_EQ(frame().ReportTitle, "周训练计划-田径-李卫东" + c.Stamp);
    }
}

// Heading, second, blank and closing lines of the four documents with their
// styles, read-only, and the ids placed quoted.
TEST_F(CoachPlans, LinesOfEachDocument)
{
    struct Case {
        // Each builder is wrapped in a function so that it runs inside the loop, after the
        // requests were cleared, and not while the table of cases is set up.
        std::function<void()> Build;
        QString Title;
        QStringList Lines;  // outside tables, in order
        // The paragraph style of the blank line is 1 in the week plan and 0 in the other two
        // cases.
        int BlankPara;
    };
    const QString sign = "教练签名：" + CoachPlanTestSpaces(14) + " ";
    const std::vector<Case> cases = {
        {[&] { window->BuildCoachLessonPlan(kCoachPlanTestOrg, "CP9", "2024-03-01"); },
         "课时训练计划-田径-李卫东-20240301",
         {"计划测试体校教练员课时训练计划", "2024年第9周星期五【2024-03-01】\t教练员:李卫东 ", " ",
          "课总训练时数：" + CoachPlanTestSpaces(24) + "教练签名：" + CoachPlanTestSpaces(18) + " "},
         0},
        {[&] { window->BuildCoachWeekPlan(kCoachPlanTestOrg, "CP9", "2024-03-01"); },
         "周训练计划-田径-李卫东-20240301",
         {"计划测试体校教练员周训练计划", "2024年第9周\t教练员:李卫东 ", " ",
          "训练课总数：" + CoachPlanTestSpaces(14) + "训练总时数：" + CoachPlanTestSpaces(14) + "教练签名："
              + CoachPlanTestSpaces(14) + " "},
         1},
        {[&] { window->BuildCoachYearSummary(kCoachPlanTestOrg, "CP9", "2024"); },
         "年度训练总结-田径-李卫东-2024",
         {"计划测试体校2024年度教练员年度训练总结", "教练员:李卫东 ", " ", sign},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title.toStdString());
        // Clearing here lets the count below mean one query for this build.
        server().clearRequests();
        c.Build();
        EXPECT_EQ(frame().ReportTitle, c.Title);
        std::vector<QTextBlock> blocks;
        // Empty paragraphs are dropped, but a line with one space is not empty. That is why " "
        // stands as the third expected line and the count comes to four.
        for (const QTextBlock& b : documentBlocks(document()))
            if (!b.text().isEmpty())
                blocks.push_back(b);
        ASSERT_EQ(blocks.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(blocks[i].text(), c.Lines[i]) << i;
        EXPECT_EQ(blockTextStyle(blocks[0]), 2);
        EXPECT_EQ(blockParaStyle(blocks[0]), 1);
        EXPECT_EQ(blockTextStyle(blocks[1]), 0);
        EXPECT_EQ(blockParaStyle(blocks[1]), 1);
        EXPECT_EQ(blockParaStyle(blocks[2]), c.BlankPara);
        EXPECT_EQ(blockTextStyle(blocks[3]), 0);
        EXPECT_EQ(blockParaStyle(blocks[3]), 1);
        EXPECT_EQ(tables().size(), 1u);
        EXPECT_TRUE(frame().rve->IsReadOnly());
        // No override cursor may be left once the build has returned.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        const std::vector<std::string> sql = sqlSent();
        ASSERT_EQ(sql.size(), 1u);
        // The ids must stand in the query between single quotes, with organisation and staff
        // member both part of the condition.
        EXPECT_NE(sql[0].find("a.OrgID='CPT01' and a.StaffID='CP9'"), std::string::npos) << sql[0];
    }
}

// "XX" for a staff member who is no coach, in the title and every line; an
// empty school name lets the organisation lead.
TEST_F(CoachPlans, CoachValues)
{
    // Puts a known marker into a column the forms do not print, so that it can be searched for in
    // the query and in the reply.
    runSql("update Info_Staff set FunctionPass = 'F-CPX-secret' where OrgID = 'CPT01';");
    server().clearRequests();
    window->BuildCoachYearPlan(kCoachPlanTestOrg, "CPX", "2024");
    // The staff query asks for the printed columns only, never the pass.
    const std::vector<std::string> sent = sqlSent();
    ASSERT_FALSE(sent.empty());
    // A query for a.* would fetch the column without naming it, so the search for the name below
    // is not enough by itself.
    EXPECT_EQ(sent[0].find("a.*"), std::string::npos) << sent[0];
    EXPECT_EQ(QString::fromStdString(sent[0]).indexOf("FunctionPass", 0, Qt::CaseInsensitive), -1) << sent[0];

    EXPECT_EQ(frame().ReportTitle, "年度训练计划-射击-XX-2024");
    const QStringList lines = paragraphs();
    // The annual plan has seven sections and each repeats the coach line, so all seven must show
    // XX.
    EXPECT_EQ(lines.filter("\t教练员:XX ").size(), 7);
    EXPECT_TRUE(lines.filter("赵干事").isEmpty());
    EXPECT_TRUE(lines.contains("教练签名：" + CoachPlanTestSpaces(14) + " "));

    window->BuildCoachLessonPlan(kCoachPlanTestOrg, "CPX", "");
    // The lesson plan asks the staff query alone: its rows are the reply.
    const JsonValue* rows = frame().DataClient1->GetResultRows();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->toJson().find("F-CPX-secret"), std::string::npos) << rows->toJson();
    EXPECT_EQ(frame().ReportTitle, "课时训练计划-射击-XX");
    EXPECT_EQ(paragraphs()[1], "XXXX年第XX周星期X\t教练员:XX ");

    // CPN has an empty OrgSchoolID, so no school name is found and the heading starts with the
    // organisation's name.
    window->BuildCoachWeekPlan(kCoachPlanTestOrg, "CPN", "");
    EXPECT_EQ(paragraphs()[0], "计划测试体育局教练员周训练计划");
    EXPECT_EQ(frame().ReportTitle, "周训练计划-举重-钱丽萍");
}

// No such coach: the message alone, no title, and an export under a new
// name that leaves the plan exported before as it was.
TEST_F(CoachPlans, NoCoachGetsMessageAndNewFileName)
{
    window->BuildCoachLessonPlan(kCoachPlanTestOrg, "CP9", "2024-03-01");
    window->ExportDoc();
    const QString earlier = reportFolder.filePath("课时训练计划-田径-李卫东-20240301.docx");
    ASSERT_TRUE(QFileInfo::exists(earlier));
    // The bytes are taken before the second build and export, so that the comparison at the end
    // shows whether that export touched the earlier file.
    const QByteArray earlierBytes = fileBytes(earlier);

    server().clearRequests();
    // The id contains quotes and must still be compared as one value. Each quote is doubled, so x'
    // or '1'='1 is sent as 'x'' or ''1''=''1', matches no staff member and leads to the message.
    window->BuildCoachLessonPlan(kCoachPlanTestOrg, "x' or '1'='1", "2024-03-01");
    // The join shows two paragraphs, the message with its trailing space and an empty one after
    // it.
    EXPECT_EQ(paragraphs().join("|"), "无此教练员数据 |");
    const std::vector<QTextBlock> blocks = documentBlocks(document());
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    EXPECT_TRUE(tables().empty());
    // The title of the lesson plan built just before must be gone, or the export below would use
    // its file name.
    EXPECT_TRUE(frame().ReportTitle.isEmpty());
    EXPECT_TRUE(frame().rve->IsReadOnly());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(sqlSent().size(), 1u);
    EXPECT_NE(sqlSent()[0].find("a.StaffID='x'' or ''1''=''1'"), std::string::npos) << sqlSent()[0];

    window->ExportDoc();
    // The export gives the untitled document a title of its own, and that title is the file name
    // looked up further down.
    EXPECT_FALSE(frame().ReportTitle.isEmpty());
    const QStringList files = QDir(reportFolder.path()).entryList({"*.docx"}, QDir::Files);
    // Two files mean that the message went into a file of its own beside the earlier plan.
    ASSERT_EQ(files.size(), 2) << files.join(",").toStdString();
    EXPECT_EQ(fileBytes(earlier), earlierBytes);
    EXPECT_TRUE(xmlRunTexts(zipPart(reportFolder.filePath(frame().ReportTitle + ".docx"), "word/document.xml"))
                    .contains("无此教练员数据"));

    // A failed server counts as no coach as well; the pointer shown before
    // comes back.
    const devserver::HeldPort refused;
    window->ApplyOrgServer("127.0.0.1", refused.port());
    // With a cursor already set, the build has to undo exactly its own change: the cross shows
    // again only if the calls are paired. A build that failed to reach its server must do so too.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    window->BuildCoachYearSummary(kCoachPlanTestOrg, "CP9", "2024");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Takes away the cursor this test set, which would otherwise stay with the application for
    // later tests.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(paragraphs().join("|"), "无此教练员数据 |");
    EXPECT_TRUE(frame().ReportTitle.isEmpty());
}

TEST_F(CoachPlans, LessonTableCells)
{
    window->BuildCoachLessonPlan(kCoachPlanTestOrg, "CP9", "2024-03-01");
    ASSERT_EQ(tables().size(), 1u);
    // The entries of a row add up to the seven columns: in row 0 the heading takes one, the task
    // area three and the load heading three. Spans of three rows reach down to row 2, so nothing
    // is listed for columns 0 to 3 in rows 1 and 2.
    CoachPlanTestExpectTable(tables()[0], 6, 7,
                             {{0, 0, "课的任务", 1, 3, 1, CoachPlanMid},
                              {0, 1, "", -1, 3, 3, CoachPlanMid},
                              {0, 4, "运 动 量  √", 0, 1, 3, CoachPlanMid},
                              {1, 4, "大", 0},
                              {1, 5, "中", 0},
                              {1, 6, "小", 0},
                              {3, 1, "准  备  部  分", 0},
                              {3, 2, "基  本  部  分", 0},
                              {3, 3, "结  束  部  分", 0, 1, 4},
                              {4, 0, "\r训练内容方法时间", 1},
                              {4, 3, "", -1, 1, 4},
                              {5, 0, "\r课后小结", 1},
                              {5, 1, "", -1, 1, 6}});
    // The task area is wide, the three load grades narrow.
    EXPECT_EQ(CoachPlanTestWidths(tables()[0]).join(","), "F30,V,V,V,F30,F30,F30");
}

TEST_F(CoachPlans, WeekTableCells)
{
    window->BuildCoachWeekPlan(kCoachPlanTestOrg, "CP9", "2024-03-01");
    ASSERT_EQ(tables().size(), 1u);
    // Eight rows are one heading row and seven days. The first heading covers two columns, while
    // in the day rows only column 0 has text; the other four columns must be empty and unspanned
    // because they are not listed.
    CoachPlanTestExpectTable(tables()[0], 8, 5,
                             {{0, 0, "训练课", 0, 1, 2},
                              {0, 2, "主 要 任 务 及 内 容", 0},
                              {0, 3, "时间（分钟）", 0},
                              {0, 4, "运动量", 0},
                              {1, 0, "星\r期\r一", 0},
                              {2, 0, "星\r期\r二", 0},
                              {3, 0, "星\r期\r三", 0},
                              {4, 0, "星\r期\r四", 0},
                              {5, 0, "星\r期\r五", 0},
                              {6, 0, "星\r期\r六", 0},
                              {7, 0, "星\r期\r日", 0}});
}

TEST_F(CoachPlans, SummaryTableCells)
{
    window->BuildCoachYearSummary(kCoachPlanTestOrg, "CP9", "2024");
    ASSERT_EQ(tables().size(), 1u);
    // Column 1 is not listed at all, so it is expected empty and aligned to the top, ready for
    // writing, while the headings beside it are centred vertically.
    CoachPlanTestExpectTable(tables()[0], 5, 2,
                             {{0, 0, "\r训练工作任务目标及完成情况", 0, 1, 1, CoachPlanMid},
                              {1, 0, "\r训练计划实施情况", 0, 1, 1, CoachPlanMid},
                              {2, 0, "\r经验体会", 0, 1, 1, CoachPlanMid},
                              {3, 0, "\r缺点与不足", 0, 1, 1, CoachPlanMid},
                              {4, 0, "\r今后努力方向", 0, 1, 1, CoachPlanMid}});
}

// Nine athletes: four, four and one athlete tables a page, each filled in
// name order, and fifteen rows of indicators; the seven sections on their
// own pages with the writing and load tables whole.
TEST_F(CoachPlans, AnnualPlanWithNineAthletes)
{
    server().clearRequests();
    window->BuildCoachYearPlan(kCoachPlanTestOrg, "CP9", "2024");
    EXPECT_EQ(frame().ReportTitle, "年度训练计划-田径-李卫东-2024");
    EXPECT_TRUE(frame().rve->IsReadOnly());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const std::vector<std::string> sql = sqlSent();
    ASSERT_EQ(sql.size(), 3u);
    // After the staff query the athlete query goes out twice, and both must be the same text so
    // that the athlete tables and the name rows agree on who is listed and in which order.
    EXPECT_EQ(sql[1], sql[2]);
    // The birth date is cut to seven characters, so 2010-02-15 is shown as 2010-02.
    EXPECT_NE(sql[1].find("left(a.fcsly,7)"), std::string::npos) << sql[1];
    EXPECT_NE(sql[1].find("StaffID='CP9'"), std::string::npos) << sql[1];

    const std::vector<CoachPlanTestPage> pages = CoachPlanTestPages(document());
    // Seven sections would make seven pages; nine athletes at four tables a page need three pages
    // for section 2, which adds two.
    ASSERT_EQ(pages.size(), 9u);
    const QStringList titles = {"一、全年训练基本任务",
                                "二、重点运动员的个体分析",
                                "三、全年运动员身体素质指标及专项技能成绩目标",
                                "四、训练负荷、阶段划分",
                                "五、比赛及考核安排",
                                "六、检查和测定",
                                "七、实施计划的措施"};
    // Section 2 runs over pages 1 to 3.
    const std::vector<int> sectionPage = {0, 1, 4, 5, 6, 7, 8};
    for (int s = 0; s < 7; ++s) {
        const CoachPlanTestPage& page = pages[static_cast<std::size_t>(sectionPage[static_cast<std::size_t>(s)])];
        ASSERT_GE(page.Paragraphs.size(), 2) << s;
        EXPECT_EQ(page.Paragraphs[0], "计划测试体校2024年度教练员年度训练计划") << s;
        EXPECT_EQ(page.Paragraphs[1], titles[s] + "\t教练员:李卫东 ") << s;
    }
    EXPECT_EQ(pages[1].Tables.size(), 4u);
    EXPECT_EQ(pages[2].Tables.size(), 4u);
    EXPECT_EQ(pages[3].Tables.size(), 1u);
    // A page that continues the athlete tables does not repeat the coach line.
    EXPECT_EQ(pages[2].Paragraphs.filter("教练员").size(), 0);
    EXPECT_TRUE(pages[8].Paragraphs.contains("教练签名：" + CoachPlanTestSpaces(14) + " "));

    // Joins the tables of the three pages in document order, so that index 0 is the first athlete
    // and index 8 the ninth, alone on its page.
    std::vector<QTextTable*> athletes;
    for (int p = 1; p <= 3; ++p)
        for (QTextTable* t : pages[static_cast<std::size_t>(p)].Tables)
            athletes.push_back(t);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const int n = i + 1;
        // Uses the formulas of the seed: for n = 9 the name is 队员9, the month 9 % 9 + 1 = 1 gives
        // 2010-01, the height is 169 and the weight 49.
        const QString name = "队员" + QString::number(n % 10);
        CoachPlanTestExpectTable(athletes[static_cast<std::size_t>(i)], 3, 10,
                                 {{0, 0, "姓名", 1, 1, 1, CoachPlanMid},
                                  {0, 1, name, 1, 1, 1, CoachPlanMid},
                                  {0, 2, "出生年月", 1, 1, 1, CoachPlanMid},
                                  {0, 3, "2010-0" + QString::number(n % 9 + 1), 1, 1, 1, CoachPlanMid},
                                  {0, 4, "项目", 1, 1, 1, CoachPlanMid},
                                  {0, 5, "100米", 1, 1, 1, CoachPlanMid},
                                  {0, 6, "身高", 1, 1, 1, CoachPlanMid},
                                  {0, 7, "1" + QString::number(60 + n), 1, 1, 1, CoachPlanMid},
                                  {0, 8, "体重", 1, 1, 1, CoachPlanMid},
                                  {0, 9, QString::number(40 + n), 1, 1, 1, CoachPlanMid},
                                  {1, 0, "运动员的现实状态", 1, 1, 1, CoachPlanMid},
                                  {1, 1, "", -1, 1, 9, CoachPlanMid},
                                  {2, 0, "年度训练主要任务", 1, 1, 1, CoachPlanMid},
                                  {2, 1, "", -1, 1, 9, CoachPlanMid}},
                                 CoachPlanMid);
    }

    ASSERT_EQ(pages[4].Tables.size(), 1u);
    // The name column and the last column reach over both heading rows.
    std::vector<CoachPlanTestCell> indicator = {{0, 0, "姓名", 1, 2, 1, CoachPlanMid},
                                                {0, 11, "输送\r指标", 1, 2, 1, CoachPlanMid}};
    // c runs over 1, 3, 5, 7 and 9. Each step is a pair of columns under one blank heading left
    // for writing, with the present state on the left and the target on the right.
    for (int c = 1; c < 11; c += 2) {
        indicator.push_back({0, c, "", -1, 1, 2, CoachPlanMid});
        indicator.push_back({1, c, "现状", 1, 1, 1, CoachPlanMid});
        indicator.push_back({1, c + 1, "目标", 1, 1, 1, CoachPlanMid});
    }
    for (int i = 0; i < 9; ++i)
        indicator.push_back({i + 2, 0, "队员" + QString::number((i + 1) % 10), 1, 1, 1, CoachPlanMid});
    CoachPlanTestExpectTable(pages[4].Tables[0], 15, 12, indicator, CoachPlanMid);
    // The four rows after the names keep a name row's height for writing.
    for (int r = 11; r < 15; ++r)
        EXPECT_EQ(cellBlock(pages[4].Tables[0], r, 0).blockFormat().lineHeight(), 24) << r;
    // The shares fill the width: 12 for the name and eleven times 8 for the rest make 100.
    EXPECT_EQ(CoachPlanTestWidths(pages[4].Tables[0]).join(","), "P12,P8,P8,P8,P8,P8,P8,P8,P8,P8,P8,P8");

    ASSERT_EQ(pages[5].Tables.size(), 1u);
    // The first four rows hold the curve: the scale stands in column 1 at the bottom of its cells,
    // and one cell of four rows and twelve columns is left free for drawing. In the month row the
    // last two cells are aligned to the top, unlike the ten before them.
    std::vector<CoachPlanTestCell> load = {{0, 0, "运动负荷曲线", 1, 4, 1, CoachPlanMid},
                                       {0, 1, "100%", 1, 1, 1, CoachPlanBottom},
                                       {1, 1, "75%", 1, 1, 1, CoachPlanBottom},
                                       {2, 1, "50%", 1, 1, 1, CoachPlanBottom},
                                       {3, 1, "", -1, 1, 1, CoachPlanBottom},
                                       {0, 2, "", -1, 4, 12, CoachPlanMid},
                                       {4, 0, "月份", 1, 1, 2, CoachPlanMid},
                                       {4, 12, "", -1, 1, 1, CoachPlanTop},
                                       {4, 13, "", -1, 1, 1, CoachPlanTop},
                                       {8, 0, "内容\r比例", 1, 3, 1, CoachPlanMid},
                                       {8, 1, "基本\r素质", 1, 1, 1, CoachPlanMid},
                                       {9, 1, "专项\r素质", 1, 1, 1, CoachPlanMid},
                                       {10, 1, "专项\r技术", 1, 1, 1, CoachPlanMid}};
    // The three empty strings stand for rows 8 to 10 and keep the index r - 5 in step, so row 11
    // takes labels[6], 基本手段\r方法.
    const QStringList labels = {"阶段划分", "目的任务", "时数", "", "", "", "基本手段\r方法", "比赛考核\r安排",
                                "检查测定\r时间次数", "主要措施管理恢复保障"};
    for (int r = 5; r < 15; ++r) {
        // Rows 8 to 10 are left out because their labels are listed above: one cell over three
        // rows in column 0 and a label for each row in column 1.
        if (r < 8 || r > 10)
            load.push_back({r, 0, labels[r - 5], 1, 1, 2, CoachPlanMid});
        // Each row is divided in the same way: 6, 4 and 2 columns make the twelve after the label.
        // The period names stand in row 5 alone; in the other rows the merged cells are empty, so
        // their style is not compared.
        load.push_back({r, 2, r == 5 ? "准备期" : "", r == 5 ? 1 : -1, 1, 6, CoachPlanMid});
        load.push_back({r, 8, r == 5 ? "比赛期" : "", r == 5 ? 1 : -1, 1, 4, CoachPlanMid});
        load.push_back({r, 12, r == 5 ? "休整期" : "", r == 5 ? 1 : -1, 1, 2, CoachPlanMid});
    }
    CoachPlanTestExpectTable(pages[5].Tables[0], 15, 14, load, CoachPlanMid);

    // Writing tables: the side heading one character a line between three
    // empty lines above and below, the writing space beside it.
    const std::vector<std::pair<int, QString>> writing = {{0, "全年训练基本任务"},
                                                          {6, "训练负荷、比赛及定期综合考核安排"},
                                                          {7, "检查和测定各项训练指标的时间和次数"},
                                                          {8, "实施计划的措施"}};
    for (const auto& [page, heading] : writing) {
        SCOPED_TRACE(heading.toStdString());
        ASSERT_EQ(pages[static_cast<std::size_t>(page)].Tables.size(), 1u);
        // Splits the heading into characters so that the carriage return can be put between them,
        // as 全\r年\r训 and so on. The three returns at either end stand for the empty lines.
        QStringList chars;
        for (const QChar ch : heading)
            chars.append(QString(ch));
        CoachPlanTestExpectTable(pages[static_cast<std::size_t>(page)].Tables[0], 1, 2,
                                 {{0, 0, "\r\r\r" + chars.join("\r") + "\r\r\r", 0}});
    }
}

// A coach without athletes: one blank athlete table, a six-row indicator
// table, the rest as ever.
TEST_F(CoachPlans, AnnualPlanWithoutAthletes)
{
    window->BuildCoachYearPlan(kCoachPlanTestOrg, "CP0", "2024");
    const std::vector<CoachPlanTestPage> pages = CoachPlanTestPages(document());
    // One blank athlete table fits on one page, so each section has exactly one page and the page
    // index equals the section index.
    ASSERT_EQ(pages.size(), 7u);
    ASSERT_EQ(pages[1].Tables.size(), 1u);
    // The blank form differs from a filled one: its cells are aligned to the top, and the two long
    // labels begin with an empty line and stay centred vertically. Cells for values must exist and
    // be empty.
    CoachPlanTestExpectTable(pages[1].Tables[0], 3, 10,
                             {{0, 0, "姓名", 1, 1, 1, CoachPlanTop},
                              {0, 1, "", -1, 1, 1, CoachPlanTop},
                              {0, 2, "出生年月", 1, 1, 1, CoachPlanTop},
                              {0, 3, "", -1, 1, 1, CoachPlanTop},
                              {0, 4, "项目", 1, 1, 1, CoachPlanTop},
                              {0, 5, "", -1, 1, 1, CoachPlanTop},
                              {0, 6, "身高", 1, 1, 1, CoachPlanTop},
                              {0, 7, "", -1, 1, 1, CoachPlanTop},
                              {0, 8, "体重", 1, 1, 1, CoachPlanTop},
                              {0, 9, "", -1, 1, 1, CoachPlanTop},
                              {1, 0, "\r运动员的现实状态", 1, 1, 1, CoachPlanMid},
                              {1, 1, "", -1, 1, 9, CoachPlanTop},
                              {2, 0, "\r年度训练主要任务", 1, 1, 1, CoachPlanMid},
                              {2, 1, "", -1, 1, 9, CoachPlanTop}});
    ASSERT_EQ(pages[2].Tables.size(), 1u);
    QTextTable* indicator = pages[2].Tables[0];
    // Two heading rows and the four spare rows remain when there is no name to list.
    EXPECT_EQ(indicator->rows(), 6);
    EXPECT_EQ(indicator->columns(), 12);
    for (int r = 2; r < 6; ++r)
        EXPECT_EQ(cellText(indicator, r, 0), QString()) << r;
    EXPECT_EQ(pages[3].Tables.size(), 1u);
    EXPECT_EQ(pages[3].Tables[0]->rows(), 15);
}

// The annual plan's Word file: headings, the seven section titles and the
// cells, as a reader of the file sees them.
TEST_F(CoachPlans, AnnualPlanWordFileReadBack)
{
    window->BuildCoachYearPlan(kCoachPlanTestOrg, "CP9", "2024");
    window->ExportDoc();
    const QString path = reportFolder.filePath("年度训练计划-田径-李卫东-2024.docx");
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray xml = zipPart(path, "word/document.xml");
    ASSERT_TRUE(xmlWellFormed(xml));
    const QString text = xmlRunTexts(xml);
    // The heading is written once for each section. A higher count would mean that the continued
    // athlete pages had one as well.
    EXPECT_EQ(text.count("计划测试体校2024年度教练员年度训练计划"), 7);
    for (const char* title : {"一、全年训练基本任务", "二、重点运动员的个体分析",
                              "三、全年运动员身体素质指标及专项技能成绩目标", "四、训练负荷、阶段划分",
                              "五、比赛及考核安排", "六、检查和测定", "七、实施计划的措施"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title) + "\t教练员:李卫东")) << title;
    // Once in each athlete table, so the count equals the number of athletes.
    EXPECT_EQ(text.count("运动员的现实状态"), 9);
    for (const char* cell : {"队员1", "队员9", "运动负荷曲线", "准备期", "比赛期", "休整期", "主要措施管理恢复保障",
                             "输送", "100米"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(cell))) << cell;
    const std::vector<TXmlElement> elements = xmlElements(xml);
    // Nine athlete tables, and one table in each of the six other sections.
    EXPECT_EQ(countElements(elements, "tbl"), 9 + 6);
    // Six sections after the first and two athlete pages start on a page of their own.
    EXPECT_EQ(countElements(elements, "pageBreakBefore"), 8);
    // Merged cells are written as gridSpan across columns and vMerge across rows; at least one of
    // them shows that spans reach the file.
    EXPECT_GE(countElements(elements, "gridSpan") + countElements(elements, "vMerge"), 1);
}

// A coach name with a path in it still gives a file in the report folder.
TEST_F(CoachPlans, CoachNameWithPathStaysInReportFolder)
{
    // The coach CPS is named a/../b, and the coach name becomes part of the title and so of the
    // file name.
    window->BuildCoachYearSummary(kCoachPlanTestOrg, "CPS", "2024");
    EXPECT_FALSE(frame().ReportTitle.contains('/'));
    window->ExportDoc();
    const QStringList files = QDir(reportFolder.path()).entryList({"*.docx"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("年度训练总结-田径-a")) << files[0].toStdString();
    // Only the start and the end of the name are fixed, so what replaces the path characters
    // between a and b is left open.
    EXPECT_TRUE(files[0].endsWith("b-2024.docx")) << files[0].toStdString();
    // No subfolder may appear either, which would show that part of the name was taken as a path.
    EXPECT_EQ(QDir(reportFolder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
}
