// The schedule tree: levels, captions, node data and the editing rights of
// the judge power, from one fixture of every node kind.
#include "VrsPageTestSupport.h"

#include "DataModule_TreeBuild.h"
#include "TestPaths.h"

#include <QFile>

namespace {

// Reads the schedule rows that the tests feed to the server. A missing or malformed file is
// reported by the EXPECT lines, and the empty array returned then lets the caller run on without
// touching an empty optional.
JsonValue fixtureRows()
{
    QFile file(SourcePath("tests/fixtures/onsite-schedule-every-node-kind.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto rows = JsonValue::parse(file.readAll().toStdString());
    EXPECT_TRUE(rows.has_value());
    return rows ? *rows : JsonValue::array();
}

// Every caption of the tree, indented by level.
QStringList captions(const QTreeWidgetItem* item, int level = 0)
{
    // Two spaces per level, parent before children, so a flat list of strings describes both the
    // order and the nesting of the tree.
    QStringList out{QString(level * 2, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        out << captions(item->child(i), level + 1);
    return out;
}

// Appends the item and then everything below it, parents first. The pointers still belong to the
// tree, so they must not be used after a rebuild.
void collect(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& out)
{
    out.push_back(item);
    for (int i = 0; i < item->childCount(); ++i)
        collect(item->child(i), out);
}

}  // namespace

// Lets a test rebuild the tree from known rows under a chosen judge power, independent of what the
// test server's own data holds.
class VrsTreeTest : public VrsPageTest {
protected:
    // Builds the tree from the fixture with the judge power the server answers
    // (a negative power: the request fails).
    void buildWithPower(int power)
    {
        // Both answers have to be waiting before ReloadScheduleTree runs, since that call sends
        // the two requests. Each is tied to its title, and the power travels as a string under the
        // key jusgepower.
        if (power < 0)
            server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-1, "拒绝"),
                                "get_judge_power");
        else
            server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func",
                                devserver::Reply::rows(parsedJson("[{\"jusgepower\":\"" + std::to_string(power) + "\"}]"), 8),
                                "get_judge_power");
        server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(fixtureRows(), 8),
                            "get_schedules_list");
        page->ReloadScheduleTree();
    }
};

// Compares the whole tree with a written-out list, then samples the data stored on the nodes of
// each level.
TEST_F(VrsTreeTest, OneRequestBuildsEveryLevelWithItsCaption)
{
    openSport(utf8Text("田径"));
    server().clearRequests();
    buildWithPower(8);
    EXPECT_EQ(titled("get_schedules_list").size(), 1u);
    // An empty match asks for all units; the draw test below shows the same request limited to
    // one.
    EXPECT_EQ(titled("get_schedules_list")[0].value("match"), "");
    // The counts add up by items, not by documents: the units hold 2, 1 and 1, which gives the 4
    // in the root caption. Heat nodes appear below a document only where the list shows them, as
    // with the two heats of T11.
    const QStringList expected = {
        page->CurGameName + utf8Text("-田径【共4项】"),
        utf8Text("  第一单元（2024-06-01 上午）【共2项】"),
        utf8Text("    09:00 T11 预赛"),
        utf8Text("      编排及录取计划"),
        utf8Text("      参赛名单"),
        utf8Text("      秩序编排（已编排）【已发布：编排信息+报表】"),
        utf8Text("      检录结果"),
        utf8Text("        第1组检录，可录入"),
        utf8Text("        第2组检录，可录入"),
        utf8Text("      轮次汇总成绩（已确认）【已发布：成绩信息】"),
        utf8Text("        第1组小组成绩，可录入"),
        utf8Text("        第2组小组成绩，可录入"),
        utf8Text("    09:30 T12 预赛"),
        utf8Text("      参赛或录取名单"),
        utf8Text("      秩序编排【已发布：秩序单报表】"),
        utf8Text("      检录结果"),
        utf8Text("      轮次汇总成绩"),
        utf8Text("  第二单元（2024-06-01 下午）【共1项】"),
        utf8Text("    14:00 T13（十项全能） 决赛【女子乙组合并】"),
        utf8Text("      参赛名单"),
        utf8Text("      秩序编排（已编排）"),
        utf8Text("      检录结果"),
        utf8Text("      轮次汇总成绩"),
        utf8Text("        第1组分段成绩，可录入"),
        utf8Text("      全能名次"),
        // The unit's rows that come apart make a second item of the same name.
        utf8Text("  第一单元（2024-06-01 上午）【共1项】"),
        utf8Text("    10:00 T14 决赛"),
        utf8Text("      参赛或录取名单"),
        utf8Text("      小项名次【已发布：名次公告】"),
    };
    ASSERT_EQ(page->treeSchedlues->topLevelItemCount(), 1);
    QTreeWidgetItem* root = page->treeSchedlues->topLevelItem(0);
    EXPECT_EQ(captions(root), expected);
    EXPECT_TRUE(root->isExpanded());
    for (int i = 0; i < root->childCount(); ++i) {
        EXPECT_TRUE(root->child(i)->isExpanded());
        // Units are opened for the user, but the first item of each stays closed, so the documents
        // are hidden until asked for.
        EXPECT_FALSE(root->child(i)->child(0)->isExpanded());
    }

    // Node data: all texts, the keys of each level.
    QTreeWidgetItem* unit = root->child(0);
    // The data is compared as JSON text, so the order of the keys matters too.
    EXPECT_EQ(TreeBuild::NodeData(unit).toJson(),
              utf8Text(R"({"matchid":"1","matchname":"第一单元","gamedate":"2024-06-01"})").toStdString());
    QTreeWidgetItem* item = unit->child(0);
    EXPECT_EQ(TreeBuild::NodeText(item, "scheduleid"), "11");
    EXPECT_EQ(TreeBuild::NodeText(item, "roundno"), "0");
    EXPECT_EQ(TreeBuild::NodeData(item).size(), 22u);
    // The check-in node of T13, which has a single heat. It gets no child; instead the node itself
    // carries heat number 1.
    QTreeWidgetItem* singleCheck = root->child(1)->child(0)->child(2);
    EXPECT_EQ(TreeBuild::NodeText(singleCheck, "doctype"), "11");
    EXPECT_EQ(TreeBuild::NodeText(singleCheck, "heatno"), "1");
    EXPECT_EQ(singleCheck->childCount(), 0);
    QTreeWidgetItem* arrangement = unit->child(0)->child(2);
    // The stored title includes the arranged mark but not the published mark that the visible
    // caption adds after it.
    EXPECT_EQ(TreeBuild::NodeText(arrangement, "title"), utf8Text("秩序编排（已编排）"));
    EXPECT_EQ(TreeBuild::NodeText(arrangement, "heatcounts"), "2");
    // The second heat below the round summary of T11. Besides its own number it carries values of
    // its item, such as the distance.
    QTreeWidgetItem* heat = unit->child(0)->child(4)->child(1);
    EXPECT_EQ(TreeBuild::NodeText(heat, "heatno"), "2");
    EXPECT_EQ(TreeBuild::NodeText(heat, "eventdistance"), "100");
    EXPECT_EQ(TreeBuild::NodeText(heat, "sportenroll"), utf8Text("田径"));
}

// Rebuilds the tree once per power and compares enablemodify on every document node with a table
// of rights.
TEST_F(VrsTreeTest, TheJudgePowerDecidesWhichListsAreEditable)
{
    openSport(utf8Text("田径"));
    // doctype -> editable for the powers -1, 2, 6, 7, 8 (and 9 like 8).
    const std::map<QString, const char*> rights = {
        {"3", "000011"}, {"1", "000000"},  {"2", "000000"},  {"5", "000011"},  {"10", "000000"},
        {"11", "010011"}, {"8", "001011"}, {"6", "001011"}, {"7", "001011"}, {"9", "000011"}};
    // The order must match the characters in the strings above, because one index serves both. For
    // doctype 11, "010011" means editable with powers 2, 8 and 9 but not after a failed request or
    // with 6 and 7. The rights therefore do not simply grow with the number.
    const int powers[] = {-1, 2, 6, 7, 8, 9};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(powers[p]);
        buildWithPower(powers[p]);
        // A failed power request leaves -1, which differs from the 0 of a page without a bound
        // game.
        EXPECT_EQ(page->JudgePower, powers[p] < 0 ? -1 : powers[p]);
        // Created anew in each pass, because the rebuild replaces the items and older pointers
        // would be stale.
        std::vector<QTreeWidgetItem*> items;
        collect(page->treeSchedlues->topLevelItem(0), items);
        int documents = 0;
        for (QTreeWidgetItem* item : items) {
            const QString type = TreeBuild::NodeText(item, "doctype");
            // The root, the units and the schedule items have no doctype and so no right to check.
            if (type.isEmpty())
                continue;
            ++documents;
            // Stops at an unknown doctype with a readable message; the at() call below would throw
            // for a missing key.
            ASSERT_TRUE(rights.count(type)) << type.toStdString();
            EXPECT_EQ(TreeBuild::NodeText(item, "enablemodify"), QString(QChar(rights.at(type)[p])))
                << item->text(0).toStdString();
        }
        // Guards against a loop that skips everything and passes. The fixture gives 9 documents
        // for T11, 4 for T12, 6 for T13 and 2 for T14.
        EXPECT_EQ(documents, 21);
    }
}

// After an automatic draw the page reads only the unit of the selected node again, and the tree
// then shows that unit alone.
TEST_F(VrsTreeTest, TheDrawRebuildsOnlyTheUnitOfTheSelection)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第二单元"), utf8Text("100米"), utf8Text("秩序编排")}));
    // The unit name must come from the clicked node, since it is what the rebuild sends as its
    // filter.
    ASSERT_EQ(page->CurMatchName, utf8Text("第二单元"));
    // Choosing the sport has already read the schedule once, and that read must not be counted.
    server().clearRequests();
    page->mArrangeAutoClick();
    ASSERT_EQ(titled("get_schedules_list").size(), 1u);
    EXPECT_EQ(titled("get_schedules_list")[0].value("match"), "第二单元");
    QTreeWidgetItem* root = page->treeSchedlues->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_TRUE(root->child(0)->text(0).startsWith(utf8Text("第二单元")));
    // The root caption counts what is now in the tree, so it shows the 3 items of this unit and
    // not those of the whole game.
    EXPECT_TRUE(root->text(0).endsWith(utf8Text("【共3项】")));
    EXPECT_EQ(page->CurScheduleId, -1);  // the rebuild resets the selection
}

// The page is open but no sport has been chosen, so there is nothing to ask the server about.
TEST_F(VrsTreeTest, WithoutABoundGameTheTreeIsEmptiedAndNothingIsAsked)
{
    page->OpenOnsiteResults();
    // A leftover node and a power of 8 are planted by hand, so that the empty tree and the 0 below
    // can only come from the reload. The tree owns the added item.
    page->treeSchedlues->addTopLevelItem(new QTreeWidgetItem(QStringList{"stale"}));
    page->JudgePower = 8;
    server().clearRequests();
    page->ReloadScheduleTree();
    EXPECT_EQ(onsiteRequestCount(), 0u);
    EXPECT_EQ(page->treeSchedlues->topLevelItemCount(), 0);
    EXPECT_EQ(page->JudgePower, 0);
}

// Only the schedule read fails here, while the game stays bound. The root is therefore still
// built, with a count of 0, unlike the unbound case where even the root is gone. The failure
// raises no dialog.
TEST_F(VrsTreeTest, AFailedScheduleReadLeavesTheRootWithNoItems)
{
    openSport(utf8Text("田径"));
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::error(-5, "维护中"),
                        "get_schedules_list");
    page->ReloadScheduleTree();
    ASSERT_EQ(page->treeSchedlues->topLevelItemCount(), 1);
    EXPECT_EQ(page->treeSchedlues->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(page->treeSchedlues->topLevelItem(0)->text(0).endsWith(utf8Text("【共0项】")));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}
