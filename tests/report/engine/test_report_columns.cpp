// Column-spec entries, jump specs and the table definition.
#include "ReportTestSupport.h"

#include <QPushButton>

namespace {

using P = TSpecParser;

// One row of the parser table: an entry, the parser that reads it and the expected result. Where
// valid is false, the width and later columns are fillers that no check reads.
struct SpecCase {
    const char* entry;
    P parser;
    bool valid;
    int width, align, format, decimals;
    const char* flags;  // letters of the flags set: K O Q T P B H G X J / A
};

// Turns the flags of an entry into letters in the fixed order of the table below, not in the order
// they were written. "30HXQC" therefore yields "QHX", and the flags column of a case has to follow
// the table's order to match as a string.
QString flagsOf(const TSpecEntry& e)
{
    QString out;
    const std::pair<bool, char> flags[] = {{e.Merge, 'K'},     {e.Subtotal, 'O'}, {e.Break, 'Q'},
                                           {e.Total, 'T'},     {e.Percent, 'P'},  {e.CheckMark, 'B'},
                                           {e.Link, 'H'},      {e.CondMember, 'G'}, {e.NoOwnCond, 'X'},
                                           {e.Photo, 'J'},     {e.SplitLines, '/'}, {e.PercentBase, 'A'}};
    for (const auto& [on, letter] : flags)
        if (on)
            out += QLatin1Char(letter);
    return out;
}

}  // namespace

TEST(ReportSpec, EntriesByParser)
{
    // Align is 0 for L or no letter, 1 for R and 2 for C, in either case. Decimals tell a written
    // zero from a missing number: "40TC" gives 0 with format 6, while "60TC0" gives -1 with format
    // 3. In full, "50TC2" reads as width 50, a total, centred, two decimals and format 6.
    const SpecCase cases[] = {
        {"60GC", P::DataTable, true, 60, 2, 1, 0, "G"},
        {"50TC2", P::DataTable, true, 50, 2, 6, 2, "T"},
        {"80N", P::DataTable, true, 80, 0, 1, 0, ""},
        {"60TC0", P::DataTable, true, 60, 2, 3, -1, "T"},
        {"50C0", P::DataTable, true, 50, 2, 1, -1, ""},
        {"50BC2", P::DataTable, true, 50, 2, 6, 2, "B"},
        {"40TC", P::DataTable, true, 40, 2, 6, 0, "T"},
        {"40IC2", P::DataTable, true, 40, 2, 6, 2, ""},
        {"40c", P::DataTable, true, 40, 2, 1, 0, ""},
        {"40C", P::DataTable, true, 40, 2, 1, 0, ""},
        {"40r", P::DataTable, true, 40, 1, 1, 0, ""},
        {"40R", P::DataTable, true, 40, 1, 1, 0, ""},
        {"40l", P::DataTable, true, 40, 0, 1, 0, ""},
        {"40", P::DataTable, true, 40, 0, 1, 0, ""},
        {"40kotc", P::DataTable, true, 40, 2, 6, 0, "KOT"},
        {"30JC", P::DataTable, true, 30, 2, 1, 0, "J"},
        {"30/L", P::DataTable, true, 30, 0, 1, 0, "/"},
        {"30HXQC", P::DataTable, true, 30, 2, 1, 0, "QHX"},
        {"30PAR1", P::DataTable, true, 30, 1, 6, 1, "PA"},
        {"30FC", P::DataTable, true, 30, 2, 6, 0, ""},
        {"30C1z", P::DataTable, true, 30, 2, 1, 0, ""},  // a decimals text that is no number is ignored
        {"30C1x", P::DataTable, true, 30, 2, 6, 1, "X"},  // x is the letter X
        {"", P::DataTable, false, 0, 0, 1, 0, ""},
        {"C40", P::DataTable, false, 0, 0, 1, 0, ""},
        {"40TT", P::DataTable, false, 0, 0, 1, 0, ""},
        {"40ZC", P::DataTable, false, 0, 0, 1, 0, ""},
        // The titled table knows fewer letters and reads no decimals.
        {"50TC2", P::TitledTable, true, 50, 2, 1, 0, "T"},
        {"40HC", P::TitledTable, false, 0, 0, 1, 0, ""},
        {"40OC", P::TitledTable, false, 0, 0, 1, 0, ""},
        {"40KR", P::TitledTable, true, 40, 1, 1, 0, "K"},
        // The empty table knows H, X, G, Q and O but not S and "/".
        {"40HXGQOC", P::EmptyTable, true, 40, 2, 1, 0, "OQHGX"},
        {"40SC", P::EmptyTable, false, 0, 0, 1, 0, ""},
        {"40JC", P::EmptyTable, true, 40, 2, 1, 0, "J"},
        // The details paper removes K, H, X, G, Q and S without effect; J is format 15.
        {"40KHXGQSC", P::DetailsPaper, true, 40, 2, 1, 0, ""},
        {"40JC", P::DetailsPaper, true, 40, 2, 15, 0, ""},
        {"40TC2", P::DetailsPaper, true, 40, 2, 6, 2, "T"},
        {"40OC", P::DetailsPaper, false, 0, 0, 1, 0, ""},
    };
    for (const SpecCase& c : cases) {
        const TSpecEntry e = ParseColumnSpecEntry(QString::fromUtf8(c.entry), c.parser);
        // The trace names the parser as well as the entry, because "50TC2" and "40JC" each appear
        // under two parsers with different results.
        SCOPED_TRACE(std::string(c.entry) + " parser " + std::to_string(static_cast<int>(c.parser)));
        EXPECT_EQ(e.Valid, c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(e.Width, c.width);
        EXPECT_EQ(e.Align, c.align);
        EXPECT_EQ(e.CellFormat, c.format);
        EXPECT_EQ(e.Decimals, c.decimals);
        EXPECT_EQ(flagsOf(e), QString::fromUtf8(c.flags));
    }
}

TEST(ReportSpec, JumpSpecs)
{
    // The marks around the value choose the kind: % gives 1, @ gives 4, ! gives 5, a plain value 2
    // and a leading # gives 3. A bare name counts as kind 1 with itself as source, and so does an
    // empty %%. "#a.MedalType=1&U1-U9" drops the # and the range, keeps "a.MedalType=1" as both
    // name and source, and takes parts 1 to 9.
    const struct {
        const char* piece;
        int kind;
        const char* name;
        const char* source;
        // A bound the piece does not give stays 0: "&U2" sets only from, "-U12" only to. The U
        // must be a capital, so "-u1" remains part of the source.
        int from, to;
    } cases[] = {
        {"a.DelegationID=%DelegationID%", 1, "a.DelegationID", "DelegationID", 0, 0},
        {"#a.MedalType=1&U1-U9", 3, "a.MedalType=1", "a.MedalType=1", 1, 9},
        {"a.FuncID=@FuncID@", 4, "a.FuncID", "FuncID", 0, 0},
        {"a.X=!Code!", 5, "a.X", "Code", 0, 0},
        {"FieldName", 1, "FieldName", "FieldName", 0, 0},
        {"a.Sex=%%", 1, "a.Sex", "a.Sex", 0, 0},
        {"#", 3, "", "", 0, 0},
        {"a.Kind=5&U2", 2, "a.Kind", "5", 2, 0},
        {"x=1-U12", 2, "x", "1", 0, 12},
        {"x=1-U1", 2, "x", "1", 0, 1},
        {"x=1-u1", 2, "x", "1-u1", 0, 0},
        {"  \t ", 0, "", "", 0, 0},
        {"", 0, "", "", 0, 0},
        {" \r c.UserUnit=%UserUnit% ", 1, "c.UserUnit", "UserUnit", 0, 0},
    };
    for (const auto& c : cases) {
        const TJumpSpec spec = ParseJumpSpec(QString::fromUtf8(c.piece));
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(spec.Kind, c.kind);
        EXPECT_EQ(spec.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(spec.Source, QString::fromUtf8(c.source));
        EXPECT_EQ(spec.PartFrom, c.from);
        EXPECT_EQ(spec.PartTo, c.to);
    }
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own frame
// and only calls within one test can affect each other.
class ReportDefinition : public ::testing::Test {
protected:
    TRVE_Frame frame;
    // Fills in the arguments most tests do not care about and passes on the result, which is false
    // when the definition is refused.
    bool define(const QString& fields, const QString& headers, const QString& spec, const QString& groups = {},
                const QString& title = QStringLiteral("奖牌榜"), const QString& subtitle = {},
                const QString& jumps = {})
    {
        return frame.DefineDataTable(fields, headers, spec, groups, title, subtitle, "脚注", 13, 8, 11, 1, 33, jumps);
    }
};

TEST_F(ReportDefinition, ListsAndDefaults)
{
    // Leftovers of an earlier report are planted before the call, so the checks below show that
    // defining a table clears them rather than finding them at their defaults.
    frame.PageOrientation = 1;
    frame.DetailsOrientation = 1;
    frame.TableCellTexts = {"old"};
    frame.DrillDownSql = "select 1";
    // The field list alone sets the column count: "a;;b" makes three, the middle one with an empty
    // name. The headers are one piece short and the specs one piece long, and neither is an error.
    ASSERT_TRUE(define("a;;b", "甲;乙", "40C;30TR2;20KA;99", "g1;g2", "奖牌榜", "男子组",
                       "x=%a%;;#raw"));
    const TTableDefinition& d = frame.TableDefinition;
    EXPECT_EQ(d.ColumnCount, 3);
    EXPECT_EQ(d.Columns[1].FieldName, "");
    EXPECT_EQ(d.Columns[2].FieldName, "b");
    EXPECT_EQ(d.Columns[1].HeaderText, "乙");
    EXPECT_EQ(d.Columns[2].HeaderText, "");
    EXPECT_EQ(d.Columns[0].Align, 2);
    EXPECT_EQ(d.Columns[1].CellFormat, 6);
    EXPECT_EQ(d.Columns[1].Decimals, 2);
    EXPECT_TRUE(d.HasTotals);
    EXPECT_EQ(d.MergeColumnCount, 1);
    EXPECT_EQ(d.PercentBaseColumn, 2);
    EXPECT_EQ(d.Columns[3].Width, 0);  // pieces beyond the columns are ignored
    EXPECT_EQ(d.GroupFieldCount, 2);
    EXPECT_EQ(d.GroupPrevValues[0], "^^");
    // Empty pieces count, so a jump spec keeps the position of its column: the blank second piece
    // leaves column 1 at kind 0 and "#raw" still reaches column 2.
    EXPECT_EQ(d.JumpSpecCount, 3);
    EXPECT_EQ(d.Columns[0].JumpCondKind, 1);
    EXPECT_EQ(d.Columns[1].JumpCondKind, 0);
    EXPECT_EQ(d.Columns[2].JumpCondKind, 3);
    EXPECT_EQ(d.Subtotals.size(), 9u);
    EXPECT_EQ(frame.ReportTitle, "奖牌榜_男子组");
    EXPECT_EQ(frame.SheetTitle, "奖牌榜_男子组");
    EXPECT_EQ(frame.PageOrientation, 0);
    EXPECT_EQ(frame.DetailsOrientation, 0);
    EXPECT_TRUE(frame.DrillDownSql.isEmpty());
    EXPECT_TRUE(frame.TableCellTexts.isEmpty());
    EXPECT_EQ(d.FooterTextStyle, 4);
    EXPECT_EQ(d.FooterParaStyle, 1);
    // isHidden reports an explicit hide, whereas isVisible would also be false just because the
    // parent window is not on screen.
    EXPECT_FALSE(frame.btnToExcel->isHidden());
}

TEST_F(ReportDefinition, TwoPercentBasesAndShortSpecs)
{
    ASSERT_TRUE(define("a;b;c", "x", "10A;20A"));
    // Of two A flags the first column wins. The third column has no spec piece and falls back to
    // width 0, left alignment and format 1.
    EXPECT_EQ(frame.TableDefinition.PercentBaseColumn, 0);
    EXPECT_EQ(frame.TableDefinition.Columns[2].Width, 0);
    EXPECT_EQ(frame.TableDefinition.Columns[2].Align, 0);
    EXPECT_EQ(frame.TableDefinition.Columns[2].CellFormat, 1);
}

TEST_F(ReportDefinition, EmptyTitleKeepsTheDocumentTitle)
{
    frame.SetReportTitle("旧标题");
    // The last argument replaces the default title with an empty one. The report title survives
    // that, but the sheet title is emptied.
    ASSERT_TRUE(define("a", "x", "10", {}, {}));
    EXPECT_EQ(frame.ReportTitle, "旧标题");
    EXPECT_EQ(frame.SheetTitle, "");
}

TEST_F(ReportDefinition, HeaderBandFooterStyleAndExcelButton)
{
    // The mode has to be set before the call, since the definition picks the footer styles and
    // hides the button from it.
    frame.HeaderBandMode = 1;
    ASSERT_TRUE(define("a", "x", "10"));
    EXPECT_EQ(frame.TableDefinition.FooterTextStyle, 3);
    EXPECT_EQ(frame.TableDefinition.FooterParaStyle, 2);
    EXPECT_TRUE(frame.btnToExcel->isHidden());
}

TEST_F(ReportDefinition, FooterNoteAndPlain)
{
    ASSERT_TRUE(frame.DefineTableWithFooterNote("a", "x", "10", 3, "f", "注"));
    EXPECT_EQ(frame.PageNoteText, "注");
    EXPECT_EQ(frame.BottomMarginMM, 20);
    EXPECT_EQ(frame.TableDefinition.FooterText, "f");
    // The same frame is used again so that the plain definition must undo the note, the footer and
    // the wider margin, 20 back to 12.
    ASSERT_TRUE(frame.DefineTablePlain("a", "x", "10", 3));
    EXPECT_EQ(frame.PageNoteText, "");
    EXPECT_EQ(frame.BottomMarginMM, 12);
    EXPECT_EQ(frame.TableDefinition.FooterText, "");
}

TEST_F(ReportDefinition, MalformedEntryOrTooManyPiecesBecomesAMessagePaper)
{
    // One bad piece refuses the whole table, even though "40C" is valid, and the message quotes
    // the piece that failed.
    EXPECT_FALSE(define("a;b", "x;y", "40C;4Z0C"));
    EXPECT_EQ(frame.TableDefinition.ColumnCount, 0);
    EXPECT_EQ(documentParagraphs(frame.rve->document()),
              QStringList({"无法生成报表", "报表列定义错误：4Z0C", ""}));
    EXPECT_TRUE(frame.rve->IsReadOnly());

    QStringList many;
    for (int i = 0; i < 257; ++i)
        many.append(QString("f%1").arg(i));
    EXPECT_FALSE(define(many.join(';'), "x", "10"));
    // value(1) returns an empty string when the paragraph is absent, so a missing message fails
    // the check instead of stopping the run.
    EXPECT_EQ(documentParagraphs(frame.rve->document()).value(1), "报表列数超过256列！");

    // Dropping one name leaves exactly 256, the largest count accepted, and shows that the frame
    // can define a table again after a refusal.
    many.removeLast();
    EXPECT_TRUE(define(many.join(';'), "x", "10"));
    EXPECT_EQ(frame.TableDefinition.ColumnCount, 256);
}
