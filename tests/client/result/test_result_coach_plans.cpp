// The coach plan browser: the coach tree built from the server's rows in
// both orders, its options, the plan list of a leaf with its counts and
// caption, the current document, and the demo's tree for a school and a unit.
#include "ResultTestSupport.h"

#include "DataModule_TreeBuild.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// The order is the contract for coachTreeRows: the value at position i of a row goes under key i,
// so a new key has to be matched in every row below.
const char* const kCoachTreeKeys[] = {"groupname", "doctype", "doctypeint", "name",     "staffid",
                                      "planyear",  "planmonth", "counts",   "docclass", "schoolid"};

// Tree rows, each given by the values of kCoachTreeKeys in order.
JsonValue coachTreeRows(std::initializer_list<std::vector<const char*>> rows)
{
    JsonValue out = JsonValue::array();
    for (const auto& values : rows) {
        JsonValue row = JsonValue::object();
        // The loop runs over the values, so a row may hold ten at most; a shorter one simply lacks
        // its last keys.
        for (std::size_t i = 0; i < values.size(); ++i)
            row.add(kCoachTreeKeys[i], QString::fromUtf8(values[i]));
        out.append(std::move(row));
    }
    return out;
}

// The tree as the user reads it: one line per item, two blanks per level.
void collectCoachTreeLines(const QTreeWidgetItem* item, int depth, QStringList& out)
{
    // The indent makes the nesting part of the comparison: a month at depth 4 starts after eight
    // blanks, so an item under the wrong parent changes the line.
    out << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
    for (int i = 0; i < item->childCount(); ++i)
        collectCoachTreeLines(item->child(i), depth + 1, out);
}

// Parents come before their children, in display order. A tree without items gives an empty list.
QStringList coachTreeLines(const QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectCoachTreeLines(tree->topLevelItem(i), 0, out);
    return out;
}

QStringList u8Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

// Alternating coaches in one type, a type of no documents, a second group.
JsonValue coachOrderRows()
{
    // The week plan rows count 2, 1, 3 and 1, which gives 7 for 田径组. With the 1 of 游泳组 the school
    // has 8. The rows of the year types have an empty month, so their leaf shows the year alone.
    return coachTreeRows({
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "03", "2", "1", "SCH01"},
        {"田径组", "周计划", "104", "李卫东", "S2", "2024", "03", "1", "1", "SCH01"},
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "04", "3", "1", "SCH01"},
        {"田径组", "周计划", "104", "李卫东", "S2", "2024", "04", "1", "1", "SCH01"},
        {"田径组", "年度总结", "106", "张海波", "S1", "2023", "", "0", "1", "SCH01"},
        {"游泳组", "年度计划", "101", "王永刚", "S3", "2024", "", "1", "2", "SCH02"},
    });
}

// The same coaches sorted by month, as the server would answer for that order. The total is 6, so
// the tree cannot be mistaken for the first one.
JsonValue yearMonthOrderRows()
{
    return coachTreeRows({
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "03", "2", "1", "SCH01"},
        {"田径组", "周计划", "104", "李卫东", "S2", "2024", "03", "1", "1", "SCH01"},
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "04", "3", "1", "SCH01"},
    });
}

// Compared in this exact order, so adding or moving a request parameter has to be followed here.
const std::vector<std::string> kPlanTreeRequestKeys{"orgid",  "userid",    "mstaffid", "functionpass",
                                                    "sport",  "name",      "schoolid", "groupflag",
                                                    "onlyhave", "listtype", "funcmode", "functitle"};

}  // namespace

// Signs in a manager with fixed values, which the request checks later find again as orgid,
// userid, mstaffid and functionpass.
class CoachPlanTreeTest : public ResultPageTest {
protected:
    void SetUp() override
    {
        ResultPageTest::SetUp();
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.userid = "13800000002";
        login.staffid = "S0002";
        login.functionpass = "FP";
        login.name = u8("李卫东");
        login.userflag = 30;
        login.userpower = 9;
        // The client is given the session values separately, after the login fields are filled,
        // because it is handed what they hold at this moment.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    void answerTree(JsonValue rows)
    {
        // Tree and list go through the same server method and differ by their title, so each
        // answer is bound to its own title and one does not replace the other.
        server().answer(Role::Org, "Interface_School_Function", Reply::rows(std::move(rows)), "plancoachlist");
    }
    void answerList(JsonValue rows)
    {
        server().answer(Role::Org, "Interface_School_Function", Reply::rows(std::move(rows)), "planlist");
    }

    // Picks the requests of one title out of the shared method, in the order they were sent.
    std::vector<devserver::RecordedRequest> titled(const std::string& title)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& request : server().requests("Interface_School_Function"))
            if (request.value("functitle") == title)
                out.push_back(request);
        return out;
    }

    // The school's plans as the main window opens them for a school coach.
    void openSchoolPlans()
    {
        // Names the owner by id and gives its name for the root. The owner must be set first,
        // since opening the page loads the tree for it.
        page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
        page->OpenCoachPlans();
    }

    // A widget takes the keyboard focus only in an active window, and the option boxes reload
    // depending on the focus, so tests of real clicks on them need this first.
    void activate()
    {
        page->window()->show();
        QApplication::setActiveWindow(page->window());
    }

    void clickTreeItem(QTreeWidgetItem* item)
    {
        // In a helper this assertion ends the helper alone. The test is marked as failed but goes
        // on after the call.
        ASSERT_NE(item, nullptr);
        // An item scrolled out of sight has a rectangle outside the viewport, and the click would
        // miss it. The rectangle is in viewport coordinates, hence the click on the viewport.
        page->treeCoachs->scrollToItem(item);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                          page->treeCoachs->visualItemRect(item).center());
    }

    // An item of the tree by its row at every level below the root.
    QTreeWidgetItem* treeItem(std::initializer_list<int> rows) const
    {
        // An empty list gives the root. With the coach-order rows, {0, 0, 2, 0} means 田径组, 周计划,
        // the third coach node, its month 202404. A row that does not exist gives null, also for
        // the steps after it.
        QTreeWidgetItem* item = page->treeCoachs->topLevelItem(0);
        for (const int row : rows)
            item = item ? item->child(row) : nullptr;
        return item;
    }

    void clickListItem(int row)
    {
        QListWidgetItem* item = page->ListCoachPlans->item(row);
        ASSERT_NE(item, nullptr);
        const QRect rect = page->ListCoachPlans->visualItemRect(item);
        // A fixed distance from the left edge keeps the click on the same spot of the row whatever
        // its width.
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 20, rect.center().y()));
    }

    // A plan row of the list answer; the writers and the type number vary.
    static JsonValue planRow(const char* docId, const char* typeInt, const char* typeName, const char* manage = "",
                             const char* technical = "", const char* medical = "")
    {
        // The document's school is SCH09 while the tree's leaves say SCH01 or SCH02, so a test can
        // see whether a value came from the document or from its leaf.
        JsonValue row = JsonValue::object();
        const std::pair<const char*, QString> values[] = {
            {"docid", QString::fromUtf8(docId)},
            {"docname", u8("文档") + QString::fromUtf8(docId)},
            {"filename", QString::fromUtf8(docId) + ".pdf"},
            {"docstatus", "1"},
            {"doctype", QString::fromUtf8(typeName)},
            {"doctypeint", QString::fromUtf8(typeInt)},
            {"plandate", "2024-03-04"},
            {"doctime", "2024-03-03 17:45:00"},
            {"docsize", "22.5KB"},
            {"staffid", "S1"},
            {"schoolid", "SCH09"},
            {"technical_remark", ""},
            {"medical_remark", ""},
            {"manage_remark", ""},
            {"technical_staff", QString::fromUtf8(technical)},
            {"medical_staff", QString::fromUtf8(medical)},
            {"manage_staff", QString::fromUtf8(manage)},
            {"technical_time", ""},
            {"medical_time", ""},
            {"manage_time", ""},
        };
        // Keys are added in the order of the table, and empty remarks and times are sent as empty
        // strings, not left out.
        for (const auto& [key, value] : values)
            row.add(key, value);
        return row;
    }
};

TEST_F(CoachPlanTreeTest, TheTreeInCoachOrderCountsDocumentsAndOpensANodeForEveryChange)
{
    answerTree(coachOrderRows());
    openSchoolPlans();

    const auto sent = titled("plancoachlist");
    // Setting the owner and opening the page must load the tree once, not once for each step.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), kPlanTreeRequestKeys);
    // These are the options of a fresh page: coach order as listtype 1, and only coaches with
    // documents as onlyhave 1. An owner given by id goes out with funcmode 0.
    const std::pair<const char*, std::string> values[] = {
        {"orgid", "ORG1"},   {"userid", "13800000002"}, {"mstaffid", "S0002"}, {"functionpass", "FP"},
        {"sport", ""},       {"name", ""},              {"schoolid", "SCH01"}, {"groupflag", "1"},
        {"onlyhave", "1"},   {"listtype", "1"},         {"funcmode", "0"},
    };
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[0].value(key), value) << key;

    // Two coaches taking turns give four coach nodes; nodes of no documents
    // keep their bare text.
    EXPECT_EQ(coachTreeLines(page->treeCoachs), u8Lines({
                                                    "示范市体育运动学校【共8篇】",
                                                    "  田径组【共7篇】",
                                                    "    周计划【共7篇】",
                                                    "      张海波【共2篇】",
                                                    "        202403【2篇】",
                                                    "      李卫东【共1篇】",
                                                    "        202403【1篇】",
                                                    "      张海波【共3篇】",
                                                    "        202404【3篇】",
                                                    "      李卫东【共1篇】",
                                                    "        202404【1篇】",
                                                    "    年度总结",
                                                    "      张海波",
                                                    "        2023【0篇】",
                                                    "  游泳组【共1篇】",
                                                    "    年度计划【共1篇】",
                                                    "      王永刚【共1篇】",
                                                    "        2024【1篇】",
                                                }));
    // Counted with the root as level 1: school, group, type, coach, month.
    EXPECT_EQ(page->PlanLeafLevel, 5);
    EXPECT_TRUE(page->SelectedCoachName.isEmpty());
    EXPECT_TRUE(page->treeCoachs->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(treeItem({1, 0, 0})->isExpanded());

    // Only leaves carry their row's values, the type by its number.
    QTreeWidgetItem* leaf = treeItem({1, 0, 0, 0});
    // The leaf keeps the number 101 as its doctype although the row also has the type's name,
    // since the list request sends the number. The year plan's empty month is kept as well.
    const std::pair<const char*, const char*> node[] = {
        {"schoolid", "SCH02"}, {"groupname", "游泳组"}, {"staffid", "S3"}, {"planyear", "2024"},
        {"planmonth", ""},     {"docclass", "2"},       {"doctype", "101"}, {"name", "王永刚"},
    };
    for (const auto& [key, value] : node)
        EXPECT_EQ(TreeBuild::NodeText(leaf, key), u8(value)) << key;
    // Inner nodes hold no data at all, so a click on one has nothing to build a list request from.
    for (const QTreeWidgetItem* inner : {treeItem({}), treeItem({1}), treeItem({1, 0}), treeItem({1, 0, 0})})
        EXPECT_TRUE(TreeBuild::NodeData(inner).isNull()) << inner->text(0).toStdString();
}

TEST_F(CoachPlanTreeTest, TheOptionsReloadOnceForAUsersClickAndNeverForTheirOwnSetting)
{
    answerTree(coachOrderRows());
    openSchoolPlans();
    activate();

    server().clearRequests();
    // The new answer must be in place before the click, because the click reloads at once.
    answerTree(yearMonthOrderRows());
    QTest::mouseClick(page->raOrderYearMonth, Qt::LeftButton);
    auto sent = titled("plancoachlist");
    // One click switches two radio buttons, one on and one off, yet there may be just one reload.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("listtype"), "0");
    EXPECT_TRUE(page->raOrderYearMonth->isChecked());
    EXPECT_FALSE(page->rdOrderCoach->isChecked());
    // The mark of the user's entry is used up by the reload. That is why a further click on a box
    // that still has the focus, tried below, sends nothing.
    EXPECT_FALSE(page->PlanOptionEntered);
    // Month and coach have changed places, so the coach is now the leaf. 202403 adds up 2 and 1 to
    // 3; leaves show their plain count without 共.
    EXPECT_EQ(coachTreeLines(page->treeCoachs), u8Lines({
                                                    "示范市体育运动学校【共6篇】",
                                                    "  田径组【共6篇】",
                                                    "    周计划【共6篇】",
                                                    "      202403【共3篇】",
                                                    "        张海波【2篇】",
                                                    "        李卫东【1篇】",
                                                    "      202404【共3篇】",
                                                    "        张海波【3篇】",
                                                }));

    server().clearRequests();
    answerTree(coachOrderRows());
    QTest::mouseClick(page->rdOrderCoach, Qt::LeftButton);
    sent = titled("plancoachlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("listtype"), "1");

    server().clearRequests();
    // The box starts ticked, so this click unticks it and the request asks for coaches without
    // documents too.
    PageDrive::clickTick(page->chkOnlyHave);
    sent = titled("plancoachlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("onlyhave"), "0");
    EXPECT_EQ(page->PlanOnlyHave, 0);

    // Changes the user did not make, and a second change while the box keeps
    // the focus, only set the option; the next load sends it.
    server().clearRequests();
    // The second click in a row on the same box: the option goes back to 1 but no request follows.
    PageDrive::clickTick(page->chkOnlyHave);
    EXPECT_EQ(page->PlanOnlyHave, 1);
    // Set by the program, not the user. The order ends where it began, on coach, while the tick
    // ends off, and the load below has to send exactly these last states.
    page->raOrderYearMonth->setChecked(true);
    page->rdOrderCoach->setChecked(true);
    page->chkOnlyHave->setChecked(false);
    EXPECT_TRUE(titled("plancoachlist").empty());
    // Creating the form again may set the options anew, and that must not count as a user's change
    // either.
    page->FormCreate();
    EXPECT_TRUE(titled("plancoachlist").empty());
    page->OpenCoachPlans();
    sent = titled("plancoachlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("onlyhave"), "0");
    EXPECT_EQ(sent[0].value("listtype"), "1");
}

TEST_F(CoachPlanTreeTest, AnEmptyAnswerAFailureAndAMissingOwner)
{
    // A unit as the owner: its name is the root, the request names the unit.
    answerTree(JsonValue::array());
    // The owner is given by name here: the name itself goes out as schoolid, and funcmode 1 tells
    // the server how to read it.
    page->SetPlanSchoolId(u8("示范市第一中学"));
    page->OpenCoachPlans();
    auto sent = titled("plancoachlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("funcmode"), "1");
    EXPECT_EQ(sent[0].value("schoolid"), "示范市第一中学");
    // An empty answer is a valid result and shows a count of 0. After a failure, below, the root
    // carries the bare name, so the two can be told apart.
    EXPECT_EQ(coachTreeLines(page->treeCoachs), u8Lines({"示范市第一中学【共0篇】"}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    server().answer(Role::Org, "Interface_School_Function", Reply::error(-1, "教练计划查询失败！"), "plancoachlist");
    page->LoadPlanCoachTree();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("教练计划查询失败！")});
    EXPECT_EQ(coachTreeLines(page->treeCoachs), u8Lines({"示范市第一中学"}));
    EXPECT_EQ(page->ListCoachPlans->count(), 0);
    // The pointer must be back to normal after a failed load as well, not only after a good one.
    EXPECT_EQ(page->treeCoachs->cursor().shape(), Qt::ArrowCursor);

    // Without an owner nothing is asked and nothing changes.
    server().clearRequests();
    // With an empty owner the open returns without a request and the old tree stays, so the root
    // still shows the former unit.
    page->SetPlanSchoolId(QString());
    page->OpenCoachPlans();
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(coachTreeLines(page->treeCoachs), u8Lines({"示范市第一中学"}));
}

TEST_F(CoachPlanTreeTest, ALeafListsItsDocumentsCountedByTheirOwnType)
{
    answerTree(coachOrderRows());
    JsonValue rows = JsonValue::array();
    // The leaf clicked below is of type 104, but its rows carry 105, 106, 110 and an empty number,
    // so a count taken from the leaf's type would come out wrong.
    rows.append(planRow("41", "105", "课时计划", "王队长", "陈科研", "刘医生"));
    rows.append(planRow("42", "106", "年度总结"));
    rows.append(planRow("43", "110", "训科医周例会记录", "", "陈科研"));
    rows.append(planRow("44", "", "周计划"));
    answerList(std::move(rows));
    openSchoolPlans();
    // Leaves an old message in the title, so the check below proves that listing a leaf puts the
    // normal title back.
    page->UpdateResultTitle(u8("上传失败--网络错误"));

    // Inner nodes list nothing.
    server().clearRequests();
    // The four nodes cover each level above the leaves: school, group, type and coach.
    for (QTreeWidgetItem* inner : {treeItem({}), treeItem({0}), treeItem({0, 0}), treeItem({0, 0, 2})})
        clickTreeItem(inner);
    EXPECT_TRUE(titled("planlist").empty());
    EXPECT_EQ(page->ListCoachPlans->count(), 0);

    // The third coach node is 张海波 for the second time. The request must carry month 04 of this
    // node, not the 03 of his first one.
    clickTreeItem(treeItem({0, 0, 2, 0}));
    const auto sent = titled("planlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "schoolid",
                                                        "planyear", "planmonth", "staffid", "docclass", "doctype",
                                                        "functitle"}));
    const std::pair<const char*, std::string> values[] = {
        {"schoolid", "SCH01"}, {"planyear", "2024"}, {"planmonth", "04"},
        {"staffid", "S1"},     {"docclass", "1"},    {"doctype", "104"},
    };
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[0].value(key), value) << key;
    EXPECT_EQ(page->SelectedCoachName, u8("张海波"));
    EXPECT_EQ(page->lbFormTitle->text(), u8("教练训练计划管理"));

    // The counts follow each row's type; an empty type counts as a plan.
    EXPECT_EQ(page->lbCoachPlanList->text(), u8("张海波 202404共有训练计划：2篇，训练总结：1篇，例会记录：1篇"));
    TItemListView* list = page->ListCoachPlans;
    ASSERT_EQ(list->count(), 4);
    // Each remark appears only when its writer is filled in. Row 43 therefore shows one remark,
    // with no blank column for the missing ones.
    EXPECT_EQ(list->item(0)->text(), u8("文档41\t队伍意见【王队长】\t科研意见【陈科研】\t医务意见【刘医生】"));
    EXPECT_EQ(list->item(2)->text(), u8("文档43\t科研意见【陈科研】"));
    EXPECT_EQ(list->item(1)->text(), u8("文档42"));
    EXPECT_EQ(TDM::ListItemDetail(list->item(0)),
              u8("课时计划\t文档日期:2024-03-04\t上传时间:2024-03-03 17:45:00\t文档大小:22.5KB"));
    EXPECT_EQ(list->itemButtonText(list->item(0)), u8("操作"));
    EXPECT_EQ(TDM::ListItemData(list->item(0), "doctype"), "105");
    EXPECT_EQ(TDM::ListItemData(list->item(0), "manage_staff"), u8("王队长"));
    EXPECT_EQ(TDM::ListItemData(list->item(0), "filename"), "41.pdf");
    // The first row is current as soon as the list is filled, but that does not choose a document:
    // the id stays empty and the type -1 until the user clicks.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(page->SelectedDocId.isEmpty());
    EXPECT_EQ(page->SelectedPlanDocType, -1);

    // A document click makes it the current one.
    page->UpdateResultTitle(u8("上传文件不存在！"));
    clickListItem(2);
    EXPECT_EQ(page->SelectedDocId, "43");
    EXPECT_EQ(page->SelectedPlanStaffId, "S1");
    // School and staff are taken from the document's own row, which is why this is SCH09 and not
    // the leaf's SCH01.
    EXPECT_EQ(page->SelectedPlanSchoolId, "SCH09");
    EXPECT_EQ(page->SelectedPlanDocType, 110);
    EXPECT_EQ(page->lbFormTitle->text(), u8("教练训练计划管理"));
    clickListItem(3);
    // An empty type number gives -1, so the 110 of the document clicked before does not linger.
    EXPECT_EQ(page->SelectedPlanDocType, -1);

    // A list that fails or holds no rows: its caption, no message; the
    // document's owner stays until the next click.
    server().answer(Role::Org, "Interface_School_Function", Reply::error(-1, "查询失败"), "planlist");
    clickTreeItem(treeItem({0, 0, 0, 0}));
    // A failed list and an empty one have different captions, and neither opens a dialog. This
    // differs from the tree, whose failure is shown as a message.
    EXPECT_EQ(page->lbCoachPlanList->text(), u8("没有符合条件的计划或总结"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The document id is cleared with the list but the staff id is kept, so the empty id is the
    // sign that no document is chosen.
    EXPECT_TRUE(page->SelectedDocId.isEmpty());
    EXPECT_EQ(page->SelectedPlanStaffId, "S1");
    answerList(JsonValue::array());
    clickTreeItem(treeItem({0, 0, 1, 0}));
    EXPECT_EQ(page->lbCoachPlanList->text(), u8("没有符合计划或总结"));
    EXPECT_EQ(list->cursor().shape(), Qt::ArrowCursor);

    // A tree load empties the list and forgets the coach.
    answerList(JsonValue::array());
    // Loading the tree again drops the chosen leaf, so the list and the coach's name that belonged
    // to it must go as well.
    page->LoadPlanCoachTree();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(page->SelectedCoachName.isEmpty());
}

TEST_F(CoachPlanTreeTest, AReloadAfterADeleteChoosesTheSameLeafWithItsNewCount)
{
    answerTree(coachOrderRows());
    JsonValue rows = JsonValue::array();
    rows.append(planRow("41", "104", "周计划"));
    answerList(std::move(rows));
    openSchoolPlans();
    // Chooses 张海波 202404, still with 3 documents; the reload below has to find this leaf again.
    clickTreeItem(treeItem({0, 0, 2, 0}));

    // Without the rows of 李卫东 in between, both months of 张海波 fall under one coach node. The leaf
    // moves from {0, 0, 2, 0} to {0, 0, 0, 1}, so it has to be found by its values and not by its
    // position, and its text changes as the count drops from 3 to 2.
    answerTree(coachTreeRows({
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "03", "2", "1", "SCH01"},
        {"田径组", "周计划", "104", "张海波", "S1", "2024", "04", "2", "1", "SCH01"},
    }));
    server().clearRequests();
    page->ReloadPlanTreeAtLeaf();
    EXPECT_EQ(titled("plancoachlist").size(), 1u);
    ASSERT_NE(page->treeCoachs->currentItem(), nullptr);
    EXPECT_EQ(page->treeCoachs->currentItem()->text(0), u8("202404【2篇】"));
    const auto listed = titled("planlist");
    // Choosing the leaf again lists its documents once, not a second time for the change of the
    // current item.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].value("planmonth"), "04");
    EXPECT_EQ(page->ListCoachPlans->count(), 1);
    EXPECT_EQ(page->SelectedCoachName, u8("张海波"));

    // A leaf that is gone leaves the list empty.
    answerTree(coachTreeRows({{"田径组", "周计划", "104", "张海波", "S1", "2024", "03", "2", "1", "SCH01"}}));
    server().clearRequests();
    // The remaining leaf has the same coach and type but month 03. It must not be taken as a
    // substitute, so no list is requested.
    page->ReloadPlanTreeAtLeaf();
    EXPECT_TRUE(titled("planlist").empty());
    EXPECT_EQ(page->ListCoachPlans->count(), 0);
}

class CoachPlanDemoTest : public ResultDemoTest {
protected:
    // Organisation and function pass stay as the scenario set them. The client is given the new
    // session each time, otherwise it would go on asking as the former user.
    void signIn(int userflag, int power)
    {
        LoginRecord& login = DM->Login;
        login.userid = "13800000002";
        login.staffid = "S0002";
        login.name = u8("李卫东");
        login.userflag = userflag;
        login.userpower = power;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }
};

TEST_F(CoachPlanDemoTest, TheSchoolAndTheUnitSeeTheirCoachesPlans)
{
    // The types hold 2, 4, 2 and 1 documents, 9 in all. Each coach appears once per type here, as
    // his rows are not interrupted by another's.
    const QStringList byCoach = u8Lines({
        "示范市体育运动学校【共9篇】",
        "  田径训练中心【共9篇】",
        "    年度计划【共2篇】",
        "      周文斌【共1篇】",
        "        2024【1篇】",
        "      李卫东【共1篇】",
        "        2024【1篇】",
        "    周计划【共4篇】",
        "      周文斌【共2篇】",
        "        202403【1篇】",
        "        202404【1篇】",
        "      李卫东【共2篇】",
        "        202403【2篇】",
        "    年度总结【共2篇】",
        "      周文斌【共1篇】",
        "        2023【1篇】",
        "      李卫东【共1篇】",
        "        2023【1篇】",
        "    训科医周例会记录【共1篇】",
        "      李卫东【共1篇】",
        "        202403【1篇】",
    });
    // The school coach: his school by its id.
    signIn(23, 2);
    page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
    page->OpenCoachPlans();
    EXPECT_EQ(coachTreeLines(page->treeCoachs), byCoach);

    // The school's manager: the unit by its name, the same coaches.
    signIn(30, 9);
    page->SetPlanSchoolId(u8("示范市体育运动学校"));
    page->OpenCoachPlans();
    // Owner by name and another role, yet the tree must be equal line by line to the one opened by
    // id.
    EXPECT_EQ(coachTreeLines(page->treeCoachs), byCoach);

    // Year-month order; then every coach, those without documents too.
    page->raOrderYearMonth->setChecked(true);
    // The option was set by the program, which does not reload, so the load is called here.
    page->LoadPlanCoachTree();
    const QStringList lines = coachTreeLines(page->treeCoachs);
    ASSERT_GT(lines.size(), 8);
    // Six lines come before: the school, the group, the year plan type, its year and two coaches.
    // Index 6 is therefore the week plan type, and the slice ends with its last coach.
    EXPECT_EQ(lines.mid(6, 6), u8Lines({"    周计划【共4篇】", "      202403【共3篇】", "        周文斌【1篇】",
                                        "        李卫东【2篇】", "      202404【共1篇】", "        周文斌【1篇】"}));
    page->chkOnlyHave->setChecked(false);
    page->LoadPlanCoachTree();
    // A coach without documents appears with a count of 0 once the tick is off, and the school's
    // total stays 9.
    EXPECT_TRUE(coachTreeLines(page->treeCoachs).contains(u8("        冯德胜【0篇】")));
    EXPECT_EQ(page->treeCoachs->topLevelItem(0)->text(0), u8("示范市体育运动学校【共9篇】"));
}
