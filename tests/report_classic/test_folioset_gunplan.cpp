// The gun and ammunition order plan on a report window against the stand-in:
// the whole form (cells, spans, paragraph styles, heading, applicant and
// closing lines), the counts, the difference and the plan sums of the units
// of the tests' own, a unit name with an apostrophe, and the failure line.
#include "ReportTestSupport.h"
#include "ReportWindowFixture.h"

#include <QTextDocument>
#include <QTextTable>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Makes an SQL string literal by doubling each apostrophe, so 射'击队 becomes '射''击队'. The add
// helpers pass their text arguments through it; without the doubling, the unit name with an
// apostrophe would end its literal early and the insert would break.
std::string GunPlanTestQ(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Carries the year 2024, so it fits only forms built with the default year of build().
const char* const kGunPlanTitle = "2024年度示范市体育局射击运动枪弹订购计划明细表";

}  // namespace

// Tests first fill the tables through the add helpers and then call build(), because the form
// takes its figures by queries while it is being built. Rows added afterwards would not show in a
// table already returned.
class GunOrderPlan : public ReportWindowTest {
protected:
    QTextDocument* document() const { return window->myRVE->rve->document(); }

    // The three counts are passed as text so that a case can store an empty string or a word
    // instead of a number. UnitID is 'T1' for every unit, so units are told apart by organisation
    // and name only. The remark column holds what the form prints as E-mail.
    void addUnit(const std::string& unit, const std::string& gunCounts, const std::string& counts,
                 const std::string& counts2, const std::string& org = "DEMO01")
    {
        runSql("insert into Info_Gun_Unit (OrgID, UnitID, UnitName, UnitFullName, Address, LegalPerson, Telephone, "
               "Manager, ManagerTele, Contact, ContactTele, GunCounts, AthleteCounts, AthleteCounts2, remark) values ("
               + GunPlanTestQ(org) + ", 'T1', " + GunPlanTestQ(unit)
               + ", '全称', '测试路 8 号', '法人', '电话', '王主管', '13900000001', '李经办', '13900000002', "
               + GunPlanTestQ(gunCounts) + ", " + GunPlanTestQ(counts) + ", " + GunPlanTestQ(counts2)
               + ", 'gun@test.example');");
    }
    // The valid flag decides the cell: rows with 1 are counted as professional athletes in (0,5),
    // rows with 0 as amateurs in (1,5). A count of 0 inserts nothing.
    void addAthletes(const std::string& unit, int type, int valid, int count, const std::string& org = "DEMO01")
    {
        for (int i = 0; i < count; ++i)
            runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, AthleteType, fSFYXD) values ("
                   + GunPlanTestQ(org) + ", 'GP" + std::to_string(serial++) + "', '射手', " + GunPlanTestQ(unit)
                   + ", " + std::to_string(type) + ", " + std::to_string(valid) + ");");
    }
    // Status 0 is counted as usable in (0,8), status 1 as scrapped in (1,8).
    void addGuns(const std::string& unit, int status, int count, const std::string& org = "DEMO01")
    {
        for (int i = 0; i < count; ++i)
            runSql("insert into Info_Guns (OrgID, GunID, UnitName, status) values (" + GunPlanTestQ(org) + ", 'GG"
                   + std::to_string(serial++) + "', " + GunPlanTestQ(unit) + ", " + std::to_string(status) + ");");
    }
    // Type 0 rows are summed as guns and type 1 rows as ammunition, each split by the origin 进口 or
    // 国产. Counts is passed as text, so fractions such as 12.5 can be given.
    void addPlan(const std::string& unit, const std::string& year, int type, const std::string& madein,
                 const std::string& counts, const std::string& org = "DEMO01")
    {
        runSql("insert into Info_Gun_BuyPlan (OrgID, PlanID, EnrollYear, UnitName, PlanType, Madein, Counts) values ("
               + GunPlanTestQ(org) + ", " + std::to_string(serial++) + ", " + GunPlanTestQ(year) + ", "
               + GunPlanTestQ(unit) + ", " + std::to_string(type) + ", " + GunPlanTestQ(madein) + ", "
               + GunPlanTestQ(counts) + ");");
    }
    // Returns null both when the document has no table and when it has more than one, so callers
    // must assert the result before reading cells. The table belongs to the document, and a later
    // build may replace it; don't keep the pointer across builds.
    QTextTable* build(const std::string& unit, const QString& year = QStringLiteral("2024"))
    {
        window->BuildGunOrderPlan(QStringLiteral("DEMO01"), QString::fromStdString(unit), year);
        const auto tables = documentTables(document());
        return tables.size() == 1 ? tables[0] : nullptr;
    }
    // The paragraphs of a cell with their paragraph styles.
    static std::vector<std::pair<QString, int>> cellParagraphs(QTextTable* t, int row, int col)
    {
        std::vector<std::pair<QString, int>> out;
        const QTextTableCell cell = t->cellAt(row, col);
        // A frame iterator also stops at child frames, where currentBlock() is invalid; those
        // stops are skipped so that only paragraphs are collected.
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
            if (it.currentBlock().isValid())
                out.emplace_back(it.currentBlock().text(), blockParaStyle(it.currentBlock()));
        return out;
    }
    // Shared by athletes, guns and plan rows, so no two rows of a test get the same number in
    // their ID. GoogleTest makes a new fixture for each test, which starts it at 1 again.
    int serial = 1;
};

// Row, column, text, paragraph style of its paragraphs, columns and rows spanned.
struct GunPlanExpectedCell {
    int row, col;
    const char* text;
    int para;
    int colSpan, rowSpan;
};

TEST_F(GunOrderPlan, WholeFormCellsSpansStylesAndLines)
{
    // The unit's 5 and 7 athletes give the 12 in (2,2), and its 10 guns are the total from which
    // the difference in (3,7) is taken.
    addUnit("TEST-射击队", "10", "5", "7");
    addAthletes("TEST-射击队", 29, 1, 2);
    addAthletes("TEST-射击队", 29, 0, 3);
    // Usable and scrapped guns add up to 9 in (2,8), but the difference takes off the usable ones
    // only: 10 - 6 = 4.
    addGuns("TEST-射击队", 0, 6);
    addGuns("TEST-射击队", 1, 3);
    // Gun sums are printed whole, ammunition sums with two decimals: 12.5 becomes 12.50, and the
    // two domestic rows give 1.25 + 0.5 = 1.75.
    addPlan("TEST-射击队", "2024", 0, "进口", "3");
    addPlan("TEST-射击队", "2024", 0, "国产", "2");
    addPlan("TEST-射击队", "2024", 1, "进口", "12.5");
    addPlan("TEST-射击队", "2024", 1, "国产", "1.25");
    addPlan("TEST-射击队", "2024", 1, "国产", "0.5");
    // Set to 1 beforehand so that the check for 0 after the build shows that building resets it.
    window->myRVE->NoPageDecoration = 1;
    // Empties the request log just before the build, so that the list read at the end holds the
    // build's own queries and its indexes can be relied on.
    server().clearRequests();

    QTextTable* t = build("TEST-射击队");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 12);
    ASSERT_EQ(t->columns(), 9);
    const QTextTableFormat look = t->format();
    EXPECT_EQ(look.width(), QTextLength(QTextLength::PercentageLength, 100));
    EXPECT_EQ(look.border(), 1);
    EXPECT_EQ(look.cellPadding(), 4);
    EXPECT_EQ(look.headerRowCount(), 0);
    const auto widths = look.columnWidthConstraints();
    ASSERT_EQ(widths.size(), 9);
    // Columns 0, 3 and 6, which hold the tall labels of the first three rows, are fixed at 60; the
    // other six share what is left.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(widths[c], c % 3 == 0 ? QTextLength(QTextLength::FixedLength, 60)
                                        : QTextLength(QTextLength::VariableLength, 0))
            << c;

    // Each merged cell is listed once, at its top left corner. The spans of a row must fill nine
    // columns: 2 + 3 + 2 + 2 in rows 3 to 7, 2 + 7 in rows 8 and 9, and 9 in row 10. In rows 0 to
    // 2 the three labels span all three rows. Row 11 is checked separately because its paragraphs
    // differ in style.
    static const GunPlanExpectedCell cells[] = {
        {0, 0, "运\r动\r员\r编\r制", 1, 1, 3},
        {0, 1, "专业队编制(人)", 1, 1, 1},
        {1, 1, "业余队编制(人)", 1, 1, 1},
        {2, 1, "合计(人)", 1, 1, 1},
        {0, 2, "5", 1, 1, 1},
        {1, 2, "7", 1, 1, 1},
        {2, 2, "12", 1, 1, 1},
        {0, 3, "现有\r运\r动\r员\r人数", 1, 1, 3},
        {0, 4, "专业运动员(人)", 1, 1, 1},
        {1, 4, "业余运动员(人)", 1, 1, 1},
        {2, 4, "合计(人)", 1, 1, 1},
        {0, 5, "2", 1, 1, 1},
        {1, 5, "3", 1, 1, 1},
        {2, 5, "5", 1, 1, 1},
        {0, 6, "现\r有\r枪\r支\r数量", 1, 1, 3},
        {0, 7, "堪用(支)", 1, 1, 1},
        {1, 7, "报废(支)", 1, 1, 1},
        {2, 7, "合计(支)", 1, 1, 1},
        {0, 8, "6", 1, 1, 1},
        {1, 8, "3", 1, 1, 1},
        {2, 8, "9", 1, 1, 1},
        {3, 0, "运动枪支配置总额\r(支)", 1, 2, 1},
        {3, 2, "10", 1, 3, 1},
        {3, 5, "差额(支)", 1, 2, 1},
        {3, 7, "4", 1, 2, 1},
        {4, 0, "订购进口枪支合计\r(支)", 1, 2, 1},
        {4, 2, "3", 1, 3, 1},
        {4, 5, "订购进口子弹合计\r(万发)", 1, 2, 1},
        {4, 7, "12.50", 1, 2, 1},
        {5, 0, "订购国产枪支合计\r(支)", 1, 2, 1},
        {5, 2, "2", 1, 3, 1},
        {5, 5, "订购国产子弹合计\r(万发)", 1, 2, 1},
        {5, 7, "1.75", 1, 2, 1},
        {6, 0, "主管人姓名", 1, 2, 1},
        {6, 2, "王主管", 1, 3, 1},
        {6, 5, "联系电话", 1, 2, 1},
        {6, 7, "13900000001", 1, 2, 1},
        {7, 0, "经办人姓名", 1, 2, 1},
        {7, 2, "李经办", 1, 3, 1},
        {7, 5, "联系电话", 1, 2, 1},
        {7, 7, "13900000002", 1, 2, 1},
        {8, 0, "单位地址", 1, 2, 1},
        {8, 2, "测试路 8 号", 1, 7, 1},
        {9, 0, "E-mail", 1, 2, 1},
        {9, 2, "gun@test.example", 1, 7, 1},
        {10, 0, "订购计划明细（附表）", 1, 9, 1},
    };
    for (const GunPlanExpectedCell& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const QTextTableCell cell = t->cellAt(c.row, c.col);
        EXPECT_EQ(cellText(t, c.row, c.col), QString::fromUtf8(c.text));
        // Every paragraph is compared, since a label broken over several paragraphs could have the
        // right style on its first one alone.
        for (const auto& [text, para] : cellParagraphs(t, c.row, c.col))
            EXPECT_EQ(para, c.para) << text.toStdString();
        EXPECT_EQ(cellTextStyle(t, c.row, c.col), 0);
        EXPECT_EQ(cell.columnSpan(), c.colSpan);
        EXPECT_EQ(cell.rowSpan(), c.rowSpan);
        EXPECT_EQ(cell.format().toTableCellFormat().verticalAlignment(), QTextCharFormat::AlignMiddle);
    }

    // The opinion boxes: heading left, six empty lines, stamp and date right.
    const std::pair<int, const char*> boxes[] = {{0, "地（市）体育行政主管部门意见："}, {5, "地（市）公安机关审查意见："}};
    // The two boxes share the last row: five columns from column 0 and four from column 5.
    for (const auto& [col, heading] : boxes) {
        SCOPED_TRACE(col);
        EXPECT_EQ(t->cellAt(11, col).columnSpan(), col == 0 ? 5 : 4);
        EXPECT_EQ(t->cellAt(11, col).rowSpan(), 1);
        // Nine paragraphs in all: the heading and six empty ones with style 0, then two with style
        // 2. Comparing the whole vector also catches a paragraph too many or in the wrong place.
        std::vector<std::pair<QString, int>> expected = {{QString::fromUtf8(heading), 0}};
        for (int i = 0; i < 6; ++i)
            expected.emplace_back(QString(), 0);
        expected.emplace_back(QStringLiteral("(公章)    "), 2);
        expected.emplace_back(QStringLiteral("________年____月____日"), 2);
        EXPECT_EQ(cellParagraphs(t, 11, col), expected);
        EXPECT_EQ(cellTextStyle(t, 11, col), 0);
    }

    EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(kGunPlanTitle));
    const auto blocks = documentBlocks(document());
    // Stops the test before blocks 0 and 1 are read from a list that is too short.
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].text(), QString::fromUtf8(kGunPlanTitle));
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    EXPECT_EQ(blocks[1].text(), QStringLiteral("申请单位：TEST-射击队\t\t\t\t\t\t\t________年____月____日"));
    EXPECT_EQ(blockTextStyle(blocks[1]), 0);
    EXPECT_EQ(blockParaStyle(blocks[1]), 1);
    // The closing line stands after the table.
    int closing = -1;
    // The position test leaves out everything before and inside the table. If several later blocks
    // hold a single space, the last one wins; if none does, closing stays -1 and the assertion
    // below stops the test before it is used as an index.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].position() > t->lastPosition() && blocks[i].text() == QStringLiteral(" "))
            closing = static_cast<int>(i);
    ASSERT_GE(closing, 0);
    EXPECT_EQ(blockTextStyle(blocks[static_cast<std::size_t>(closing)]), 8);
    EXPECT_EQ(blockParaStyle(blocks[static_cast<std::size_t>(closing)]), 2);

    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_EQ(window->myRVE->NoPageDecoration, 0);
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);

    // One unit query, four counts and four sums, in that order.
    const auto sent = sqlSent();
    // The exact count makes index 8 the last sum, the one for domestic ammunition.
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0], "select a.*,b.OrgName from Info_Gun_Unit a left outer join Info_Org b on a.OrgID=b.OrgID "
                       "where a.orgid='DEMO01' and a.UnitName='TEST-射击队'");
    EXPECT_EQ(sent[8], "select sum(Counts) as Counts from Info_Gun_BuyPlan where orgid='DEMO01' and "
                       "UnitName='TEST-射击队' and EnrollYear='2024' and PlanType=1 and Madein='国产'");
}

// One unit per case, each with what the case needs; the cells named are
// checked, the others are the form's.
struct GunPlanCase {
    const char* name;
    // Stored as given, so they may be empty or not numeric.
    std::string gunCounts, counts, counts2;
    // Numbers of rows to insert, not values to store: athletes of type 29 with the valid flag 1
    // and 0, then guns with status 0 and 1.
    int valid29, invalid29, usable, scrapped;
    // Each entry is a row and column with the text expected there.
    std::vector<std::pair<std::pair<int, int>, const char*>> expect;
};

TEST_F(GunOrderPlan, CountsDifferenceAndSumsByCase)
{
    // Some results are worth tracing. With 12 usable guns the difference is 10 - 12 = -2; it is
    // not held at zero. An empty AthleteCounts2 stays empty in its own cell but adds 0 to the
    // total, so 5 stays 5. The word 十 is printed as it stands, while the difference becomes 0 - 2
    // = -2.
    const std::vector<GunPlanCase> cases = {
        {"no athletes of type 29", "10", "5", "7", 0, 0, 2, 0,
         {{{0, 5}, "0"}, {{1, 5}, "0"}, {{2, 5}, "0"}}},
        {"no guns", "10", "5", "7", 1, 1, 0, 0,
         {{{0, 8}, "0"}, {{1, 8}, "0"}, {{2, 8}, "0"}, {{3, 7}, "10"}}},
        {"10 - 6 usable, 3 scrapped", "10", "5", "7", 0, 0, 6, 3,
         {{{0, 8}, "6"}, {{1, 8}, "3"}, {{2, 8}, "9"}, {{3, 7}, "4"}}},
        {"12 usable", "10", "5", "7", 0, 0, 12, 0, {{{0, 8}, "12"}, {{2, 8}, "12"}, {{3, 7}, "-2"}}},
        {"no plan rows", "10", "5", "7", 0, 0, 0, 0,
         {{{4, 2}, "0"}, {{5, 2}, "0"}, {{4, 7}, "0.00"}, {{5, 7}, "0.00"}}},
        {"empty AthleteCounts2", "10", "5", "", 0, 0, 0, 0, {{{0, 2}, "5"}, {{1, 2}, ""}, {{2, 2}, "5"}}},
        // Kept as it is: a total that is no whole number counts as 0.
        {"GunCounts not a number", "十", "5", "7", 0, 0, 2, 0, {{{3, 2}, "十"}, {{3, 7}, "-2"}}},
    };
    int n = 0;
    for (const GunPlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run against the same tables, so each gets a unit name of its own; otherwise
        // the rows of earlier cases would be counted again.
        const std::string unit = "TEST-射击队" + std::to_string(++n);
        addUnit(unit, c.gunCounts, c.counts, c.counts2);
        addAthletes(unit, 29, 1, c.valid29);
        addAthletes(unit, 29, 0, c.invalid29);
        addGuns(unit, 0, c.usable);
        addGuns(unit, 1, c.scrapped);
        // Neither another type, another unit nor another organisation counts.
        addAthletes(unit, 1, 1, 1);
        // The other unit's name begins with this unit's whole name, so a match on the beginning of
        // the name would count it too.
        addAthletes(unit + "x", 29, 1, 1);
        addAthletes(unit, 29, 1, 1, "DEMO03");
        addGuns(unit + "x", 0, 1);
        addGuns(unit, 0, 1, "DEMO03");
        // As build() returns null for two tables, this also shows that the table of the case
        // before has left the document.
        QTextTable* t = build(unit);
        ASSERT_NE(t, nullptr);
        for (const auto& [cell, text] : c.expect)
            EXPECT_EQ(cellText(t, cell.first, cell.second), QString::fromUtf8(text))
                << cell.first << "," << cell.second;
    }
}

// Imported guns add up to 1 + 2 = 3. The unit's domestic gun row of 2023 is left out, which gives
// 0 in (5,2), and domestic ammunition stays at 3.00.
TEST_F(GunOrderPlan, PlanSumsOfTheYearByTypeAndOrigin)
{
    addUnit("TEST-射击队", "10", "5", "7");
    addPlan("TEST-射击队", "2024", 0, "进口", "1");
    addPlan("TEST-射击队", "2024", 0, "进口", "2");
    addPlan("TEST-射击队", "2024", 1, "进口", "12.5");
    addPlan("TEST-射击队", "2024", 1, "国产", "3");
    // Another year, the older type 2 and another unit are not this plan's.
    addPlan("TEST-射击队", "2023", 0, "国产", "9");
    // Counted as ammunition, this row would turn 3.00 into 12.00; counted as guns, it would turn
    // the 0 into 9.
    addPlan("TEST-射击队", "2024", 2, "国产", "9");
    addPlan("TEST-射击队x", "2024", 0, "国产", "9");
    QTextTable* t = build("TEST-射击队");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cellText(t, 4, 2), "3");
    EXPECT_EQ(cellText(t, 5, 2), "0");
    EXPECT_EQ(cellText(t, 4, 7), "12.50");
    EXPECT_EQ(cellText(t, 5, 7), "3.00");
}

TEST_F(GunOrderPlan, ApostropheInUnitNameStaysInsideItsLiteral)
{
    // The figures show that the quoted name still finds its rows: 2 athletes, 4 guns, a difference
    // of 10 - 4 = 6 and 2.50 of ammunition. The year carries an apostrophe as well, to cover the
    // second text value in the sum queries.
    const std::string unit = "TEST-射'击队";
    addUnit(unit, "10", "5", "7");
    addAthletes(unit, 29, 1, 2);
    addGuns(unit, 0, 4);
    addPlan(unit, "2024'", 1, "进口", "2.5");
    server().clearRequests();
    QTextTable* t = build(unit, QStringLiteral("2024'"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cellText(t, 0, 5), "2");
    EXPECT_EQ(cellText(t, 0, 8), "4");
    EXPECT_EQ(cellText(t, 3, 7), "6");
    EXPECT_EQ(cellText(t, 4, 7), "2.50");
    EXPECT_EQ(documentBlocks(document())[1].text(),
              QStringLiteral("申请单位：TEST-射'击队\t\t\t\t\t\t\t________年____月____日"));

    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 9u);
    // Each of the nine queries must hold the unit name with its apostrophe doubled, and the
    // organisation.
    for (const std::string& sql : sent) {
        EXPECT_NE(sql.find("='TEST-射''击队'"), std::string::npos) << sql;
        EXPECT_NE(sql.find("orgid='DEMO01'"), std::string::npos) << sql;
    }
    // The first five queries read the unit and the counts; the year belongs to the four sums from
    // index 5 on. In the expected text, the first two of the three closing quotes are the doubled
    // apostrophe and the third ends the literal.
    for (std::size_t i = 5; i < sent.size(); ++i)
        EXPECT_NE(sent[i].find("EnrollYear='2024'''"), std::string::npos) << sent[i];
}

TEST_F(GunOrderPlan, MissingUnitGivesFailureLineWithEmptyTitle)
{
    addUnit("TEST-射击队", "10", "5", "7");
    // A form that succeeds comes first, so the title is known to be filled. The empty title and
    // the missing table afterwards then show that the failed build cleared them.
    ASSERT_NE(build("TEST-射击队"), nullptr);
    ASSERT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(kGunPlanTitle));

    // Same name in another organisation is not this unit.
    addUnit("TEST-其他队", "10", "5", "7", "DEMO03");
    EXPECT_EQ(build("TEST-其他队"), nullptr);
    EXPECT_TRUE(window->myRVE->ReportTitle.isEmpty());
    const auto blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].text(), QStringLiteral("读取单位信息失败！ "));
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    // Blocks after the failure line may exist but must be empty, so no text of the earlier form is
    // left behind.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_TRUE(blocks[i].text().isEmpty()) << blocks[i].text().toStdString();
    EXPECT_TRUE(documentTables(document()).empty());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    // Nothing is counted for a unit that is not there.
    EXPECT_NE(sqlSent().back().find("from Info_Gun_Unit"), std::string::npos);
}

TEST_F(GunOrderPlan, FailedQueriesLeaveCellsEmptyTotalsStillWritten)
{
    addUnit("TEST-射击队", "10", "5", "7");
    addAthletes("TEST-射击队", 29, 1, 2);
    // Dropping the tables makes the gun counts and plan sums fail, while the unit and athlete
    // queries still work.
    runSql("drop table Info_Guns; drop table Info_Gun_BuyPlan;");
    QTextTable* t = build("TEST-射击队");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cellText(t, 0, 5), "2");
    EXPECT_EQ(cellText(t, 2, 5), "2");
    // A failed count leaves its cell empty, unlike a count that finds no rows and prints 0. The
    // totals take it as 0, which gives 0 in (2,8) and 10 - 0 = 10 in (3,7).
    EXPECT_EQ(cellText(t, 0, 8), "");
    EXPECT_EQ(cellText(t, 1, 8), "");
    EXPECT_EQ(cellText(t, 2, 8), "0");
    EXPECT_EQ(cellText(t, 3, 7), "10");
    // The sums stay empty too, where a unit without plan rows shows 0 and 0.00. Only the first
    // pair names its type; the others are converted to it.
    for (const auto& [r, c] : {std::pair{4, 2}, {5, 2}, {4, 7}, {5, 7}})
        EXPECT_EQ(cellText(t, r, c), "") << r << "," << c;
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
}
