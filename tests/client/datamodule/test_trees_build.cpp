// The shared walk from sorted rows to tree levels, its count suffixes and the
// node data helpers, without a server.
#include "TreesTestSupport.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <vector>

using TreeBuild::AddItem;
using TreeBuild::CountSuffix;
using TreeBuild::Level;

namespace {

// One input row, already in tree order: rows of the same sport, and of the same unit within it,
// stand together.
struct Row {
    QString sport, unit, person;
};

// Runs BuildLevels over the rows and returns the tree as indented text lines. Sport and unit open
// a new item when their key changes; the last level has no key and no suffix, so each row adds one
// person leaf there. The sport suffix takes both counts, units then persons, while the unit and
// root suffixes ignore the first.
QStringList Build(const std::vector<Row>& rows)
{
    // The root stands on the stack and deletes its children with itself, so the outline must be
    // copied out as text before the return.
    QTreeWidgetItem root;
    root.setText(0, "root");
    const std::vector<Level> levels{
        {[&](int r) { return rows[r].sport; },
         [&](QTreeWidgetItem* parent, int r) { return AddItem(parent, rows[r].sport); },
         [](int units, int persons) { return CountSuffix(units, "单位", persons, "人"); }},
        {[&](int r) { return rows[r].unit; },
         [&](QTreeWidgetItem* parent, int r) { return AddItem(parent, rows[r].unit); },
         [](int, int persons) { return CountSuffix(persons, "人"); }},
        {{}, [&](QTreeWidgetItem* parent, int r) { return AddItem(parent, rows[r].person); }, {}},
    };
    TreeBuild::BuildLevels(&root, static_cast<int>(rows.size()), levels,
                           [](int, int persons) { return CountSuffix(persons, "人"); });
    QStringList out;
    OutlineOf(&root, 0, out);
    return out;
}

}  // namespace

TEST(TreeBuildLevels, RowsBecomeLevelsWithCountsOnEveryClosedItem)
{
    // An empty key still opens items; the unit "A" under the second sport is a
    // new item although the previous row's unit was "A" too.
    const QStringList tree = Build({
        {"", "", "p0"},
        {"田径", "A", "p1"},
        {"田径", "A", "p2"},
        {"田径", "B", "p3"},
        {"游泳", "B", "p4"},
        {"游泳", "A", "p5"},
    });
    // Rows p3 and p4 both carry unit B, yet the sport changes between them, so p4 gets a B of its
    // own. 田径 counts A and B as 2 units and p1 to p3 as 3 persons. Under 游泳, B stays before A: row
    // order is kept, not sorted.
    EXPECT_EQ(tree, (QStringList{
                        "root【共6人】",
                        "  【共1单位，1人】",
                        "    【共1人】",
                        "      p0",
                        "  田径【共2单位，3人】",
                        "    A【共2人】",
                        "      p1",
                        "      p2",
                        "    B【共1人】",
                        "      p3",
                        "  游泳【共2单位，2人】",
                        "    B【共1人】",
                        "      p4",
                        "    A【共1人】",
                        "      p5",
                    }));
}

TEST(TreeBuildLevels, NoRowsLeavesTheRootWithoutSuffix)
{
    EXPECT_EQ(Build({}), QStringList{"root"});
}

TEST(TreeBuildLevels, CountSuffixTexts)
{
    EXPECT_EQ(CountSuffix(3, "项"), "【共3项】");
    // A zero count gives no text at all, not "共0项"; with two counts, the same holds when both are
    // zero.
    EXPECT_EQ(CountSuffix(0, "项"), "");
    EXPECT_EQ(CountSuffix(2, "队", 5, "人"), "【共2队，5人】");
    EXPECT_EQ(CountSuffix(0, "队", 0, "人"), "");
}

TEST(TreeBuildNodeData, EachItemOwnsItsObjectAndKeysMatchExactly)
{
    QTreeWidget tree;
    JsonValue node = TreeBuild::NodeObject({{"GameID", "7"}, {"gameid", "8"}});
    // A null parent gives a free item, which the tree owns once it is added as a top-level item.
    // Both items start from the same node, so the later change to the second shows whether the
    // first keeps its own "7".
    QTreeWidgetItem* first = AddItem(nullptr, "a", node);
    QTreeWidgetItem* second = AddItem(nullptr, "b", node);
    tree.addTopLevelItem(first);
    tree.addTopLevelItem(second);
    TreeBuild::SetNodeData(second, TreeBuild::NodeObject({{"GameID", "9"}}));

    EXPECT_EQ(TreeBuild::NodeText(first, "GameID"), "7");
    EXPECT_EQ(TreeBuild::NodeText(first, "gameid"), "8");
    // Only the exact spelling finds a key: "GameID" and "gameid" hold different values side by
    // side, and a third spelling gives empty text.
    EXPECT_EQ(TreeBuild::NodeText(first, "GAMEID"), "");
    EXPECT_EQ(TreeBuild::NodeText(second, "GameID"), "9");
    // An item without data yields a null value and a null item yields empty text, so callers may
    // ask either without a check first.
    EXPECT_TRUE(TreeBuild::NodeData(AddItem(first, "no data")).isNull());
    EXPECT_EQ(TreeBuild::NodeText(nullptr, "GameID"), "");
}
