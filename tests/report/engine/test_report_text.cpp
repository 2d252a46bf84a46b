// The main module's text utilities and the frame unit's text and file-name helpers.
#include "DialogService.h"
#include "RVEFrame.h"
#include "Tabulon_Text.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// A separator ends a piece and does not open another, so "a;;b;" gives three pieces and ";;" two
// empty ones. The old entry in the list must go, even for an empty text.
TEST(ReportText, SplitToStringsKeepsInnerEmptyPiecesAndDropsTheLast)
{
    const struct {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"a;;b;", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"", {}},
        {"a", {"a"}},
        {"a; ;b", {"a", " ", "b"}},
        {";;", {"", ""}},
    };
    for (const auto& c : cases) {
        QStringList list{"stale"};
        SplitToStrings(c.text, ";", list);
        EXPECT_EQ(list, c.pieces) << c.text.toStdString();
    }
}

// Empty fields are skipped before counting: in "a||b" the b is field 1, so an index is no fixed
// column number where fields can be empty. An index out of range gives an empty text.
TEST(ReportText, GetSeparatedFieldDropsEmptyFields)
{
    EXPECT_EQ(GetSeparatedField("a|b", "|", 1), "b");
    EXPECT_EQ(GetSeparatedField("a|b", "|", 2), "");
    EXPECT_EQ(GetSeparatedField("a|b", "|", -1), "");
    EXPECT_EQ(GetSeparatedField("|a", "|", 0), "a");
    EXPECT_EQ(GetSeparatedField("a||b", "|", 1), "b");
    EXPECT_EQ(GetSeparatedField("abc", "|", 0), "abc");
    EXPECT_EQ(GetSeparatedField("x_y", "_", 1), "y");
}

TEST(ReportText, AnsiReplaceAllIsCaseSensitive)
{
    EXPECT_EQ(AnsiReplaceAll("x union y union z", " union ", "|"), "x|y|z");
    EXPECT_EQ(AnsiReplaceAll("a&U1b&u1", "&U1", ""), "ab&u1");
}

TEST(ReportText, AskYesNoAsksTheDialogService)
{
    DialogService::ClearShownTexts();
    // One answer is queued for two questions, so the second call shows what comes back when none
    // is left.
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(AskYesNo("关闭？"), 6);
    EXPECT_EQ(AskYesNo("关闭？"), 7);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"关闭？", "关闭？"}));
}

// True does not mean that something was replaced: a text without a match gives true as well, and
// only the empty pattern gives false here.
TEST(ReportText, AnsiReplaceLimitedStopsAfterTwentyOne)
{
    QString text = QString("$V ").repeated(25);
    EXPECT_TRUE(AnsiReplaceLimited(text, "$V", "x"));
    EXPECT_EQ(text, QString("x ").repeated(21) + QString("$V ").repeated(4));

    QString unchanged = "abc";
    EXPECT_FALSE(AnsiReplaceLimited(unchanged, "", "x"));
    EXPECT_EQ(unchanged, "abc");
    EXPECT_TRUE(AnsiReplaceLimited(unchanged, "$V", "x"));
    EXPECT_EQ(unchanged, "abc");

    // The search resumes at the replacement's last character.
    QString chain = "$Title";
    EXPECT_TRUE(AnsiReplaceLimited(chain, "$Title", "[$Title"));
    EXPECT_EQ(chain, "[$Title");
    QString grown = "a";
    // The replacement ends in the pattern, so each step finds that "a" again and puts one more "b"
    // before it, until the limit of 21 stops it.
    EXPECT_TRUE(AnsiReplaceLimited(grown, "a", "ba"));
    EXPECT_EQ(grown, QString("b").repeated(21) + "a");
}

TEST(ReportText, PositionsAndNames)
{
    // Positions count from 1, and 0 means not found, also for a start past the end.
    EXPECT_EQ(AnsiPosFrom("abcabc", 1, "bc"), 2);
    EXPECT_EQ(AnsiPosFrom("abcabc", 3, "bc"), 5);
    EXPECT_EQ(AnsiPosFrom("abc", 9, "a"), 0);
    EXPECT_EQ(FileBaseName("a.b.docx"), "a");
    EXPECT_EQ(FileBaseName("report"), "report");
    EXPECT_EQ(FileBaseName(".hidden"), "");
    QString result;
    ReplaceAllText("aXbXc", "X", result, "--");
    EXPECT_EQ(result, "a--b--c");

    // The third group is matched with lower-case letters, the others with upper-case ones.
    const QRegularExpression pattern("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    const QString a = NewUniqueName();
    EXPECT_TRUE(pattern.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, NewUniqueName());
}
