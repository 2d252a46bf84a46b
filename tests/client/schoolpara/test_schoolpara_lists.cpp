// The catalogue lists of tabs 2 to 6: one loader for every parameter type,
// the request it sends, how each row becomes an item, the team choosers, and
// the panels and look of the lists.
#include "SchoolParaTestSupport.h"

#include "DevServer.h"
#include "ItemListView.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <string>
#include <vector>

namespace catalogue_list_tests {

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

// Turns a JSON array of row objects into a server reply. A key left out of a row stays missing,
// which the layout cases below use to test incomplete rows.
Reply paraRows(const char* json)
{
    return Reply::rows(parsedJson(json), 8);
}

// An item's data entries as "key=value" joined by ";", in their order.
std::string itemData(const QListWidgetItem* item)
{
    // Reads back what the loader stored on the item, in insertion order, so a test also pins the
    // order of the entries. An entry with an empty value still appears, as in
    // "typeno=;teamid=T02", and so differs from an entry that is not there.
    const JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!out.empty())
            out += ";";
        out += data.keyAt(i) + "=" + data.at(i).valueText();
    }
    return out;
}

QStringList comboItems(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}


// A sports-school user: the page opens on tab 2 with the own school chosen.
class CatalogueListsTest : public SchoolParaTest {
protected:
    // The login must be complete before OpenSchoolPara, which takes the school from it for
    // userflag 30. The ASSERT guards the tests that follow, since the loader sends nothing without
    // a chosen school. Opening the page loads lists of its own, so the record is cleared last.
    void SetUp() override
    {
        SchoolParaTest::SetUp();
        signInAsReviewer();
        LoginRecord& login = DM->Login;
        login.userflag = 30;
        login.schoolid = "SCH09";
        login.schoolname = u8("示范体校");
        page->OpenSchoolPara();
        ASSERT_EQ(page->SelectedSchoolID, "SCH09");
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // Queues the answer for a single coming paralist call, so it has to stand before the
    // LoadParaList it is meant for. Once used up, later calls get the server's usual answer.
    void nextRows(const char* json)
    {
        server().answerOnce(Role::Org, "Interface_School_Function", paraRows(json), "paralist");
    }

    // Other functions go through the same interface name, so the calls are sorted out by
    // functitle. The const_cast only reaches server() from a const method; the record is read and
    // not changed.
    std::vector<RecordedRequest> paraLists() const
    {
        std::vector<RecordedRequest> out;
        for (const auto& r : const_cast<CatalogueListsTest*>(this)->server().requests("Interface_School_Function"))
            if (r.value("functitle") == "paralist")
                out.push_back(r);
        return out;
    }

    // The four team choosers are filled from one load of the teams, so the tests check them as a
    // group.
    std::array<QComboBox*, 4> teamChoosers() const
    {
        return {page->cmbTeam_CoachGroup, page->cmbTeam_TrainingGroup, page->cmbTeam_Outline, page->cmbTeam_Test};
    }
};

TEST_F(CatalogueListsTest, EveryTypeLaysItsRowOutAsTheItemTextDetailAndData)
{
    struct Case {
        // Sent as paratype, and it also picks the layout of the row. Some codes have several
        // cases, one for each branch of their layout.
        int code;
        // A pointer to member, so that the table can name a list without a page object; the loop
        // joins it to the current page.
        TItemListView* TFrmSchoolPara::*list;
        // Matters for teams (code 9). With 6, processed adds a second mark: "1" gives 【全运项目】 and
        // "0" gives 【非全运项目】. With 0 that mark is left out, as for T03, whose processed is "1".
        int orgfunctype;
        const char* row;
        // Codes 1 to 3 show the bare name. The others add the number, as in "初一(3)", and 35 and 36
        // add oldvalue too: "100米跑(4)【秒】". A missing paraid leaves empty brackets, "无号中心()".
        const char* text;
        // Tabs part the pieces. Code 35 drops an empty team name together with its tab, giving
        // "身体素质\t[全体]", while 36 keeps every place, so an empty row gives "\t\t[;]". For teams,
        // paraflag "1" or "2" means 【奥运项目】 while "0", empty or "yes" means 【非奥项目】. A class shows
        // 【已毕业】 for processed "1", but not for "0" or "yes".
        const char* detail;
        // The entries start with schoolid, paraid and paraname, even where the row lacks one. Code
        // 32 adds teamid; 35 and 36 add typeno, taken from paraflag, and then teamid. So paraflag
        // "5" and team T01 end in "typeno=5;teamid=T01".
        const char* data;
    };
    const Case cases[] = {
        {1, &TFrmSchoolPara::ListCounty, 0, R"({"schoolid":"SCH09","paraid":"U1","paraname":"城关镇"})", "城关镇",
         "(U1)", "schoolid=SCH09;paraid=U1;paraname=城关镇"},
        {2, &TFrmSchoolPara::ListUnit2, 0, R"({"schoolid":"SCH09","paraid":"2","paraname":"初中部"})", "初中部", "(2)",
         "schoolid=SCH09;paraid=2;paraname=初中部"},
        // A row without a key shows an empty piece and stores an empty entry.
        {3, &TFrmSchoolPara::ListQuality, 0, R"({"paraid":"7","paraname":"在训"})", "在训", "(7)",
         "schoolid=;paraid=7;paraname=在训"},
        {4, &TFrmSchoolPara::ListCoachGroup, 0,
         R"({"schoolid":"SCH09","paraid":"G1","paraname":"田径中心","details":"田径、游泳"})", "田径中心(G1)", "田径、游泳",
         "schoolid=SCH09;paraid=G1;paraname=田径中心"},
        {4, &TFrmSchoolPara::ListCoachGroup, 0, R"({"schoolid":"SCH09","paraname":"无号中心"})", "无号中心()", "",
         "schoolid=SCH09;paraid=;paraname=无号中心"},
        {5, &TFrmSchoolPara::ListGrades, 0,
         R"({"schoolid":"SCH09","paraid":"3","paraname":"初一","pararemark":"初中","paraflag":"2"})", "初一(3)",
         "初中[2]", "schoolid=SCH09;paraid=3;paraname=初一"},
        {6, &TFrmSchoolPara::ListCourse, 0, R"({"schoolid":"SCH09","paraid":"1","paraname":"语文","pararemark":"必修"})",
         "语文(1)", "[必修]", "schoolid=SCH09;paraid=1;paraname=语文"},
        {7, &TFrmSchoolPara::ListClasses, 0,
         R"({"schoolid":"SCH09","paraid":"9","paraname":"高三(1)班","pararemark":"高三","paraflag":"2021","processed":"1"})",
         "高三(1)班(9)", "高三(2021)【已毕业】", "schoolid=SCH09;paraid=9;paraname=高三(1)班"},
        {7, &TFrmSchoolPara::ListClasses, 0,
         R"({"schoolid":"SCH09","paraid":"2","paraname":"高一(2)班","pararemark":"高一","paraflag":"x","processed":"0"})",
         "高一(2)班(2)", "高一(x)", "schoolid=SCH09;paraid=2;paraname=高一(2)班"},
        {7, &TFrmSchoolPara::ListClasses, 0,
         R"({"schoolid":"SCH09","paraid":"3","paraname":"高一(3)班","pararemark":"高一","processed":"yes"})",
         "高一(3)班(3)", "高一()", "schoolid=SCH09;paraid=3;paraname=高一(3)班"},
        {9, &TFrmSchoolPara::ListTeams, 6,
         R"({"schoolid":"SCH09","paraid":"T01","paraname":"田径队","paraflag":"1","processed":"1"})", "田径队(T01)",
         "【奥运项目】【全运项目】", "schoolid=SCH09;paraid=T01;paraname=田径队"},
        {9, &TFrmSchoolPara::ListTeams, 6,
         R"({"schoolid":"SCH09","paraid":"T02","paraname":"武术队","paraflag":"","processed":"0"})", "武术队(T02)",
         "【非奥项目】【非全运项目】", "schoolid=SCH09;paraid=T02;paraname=武术队"},
        {9, &TFrmSchoolPara::ListTeams, 0,
         R"({"schoolid":"SCH09","paraid":"T03","paraname":"象棋队","paraflag":"0","processed":"1"})", "象棋队(T03)",
         "【非奥项目】", "schoolid=SCH09;paraid=T03;paraname=象棋队"},
        {9, &TFrmSchoolPara::ListTeams, 0,
         R"({"schoolid":"SCH09","paraid":"T04","paraname":"桥牌队","paraflag":"yes","processed":"1"})", "桥牌队(T04)",
         "【非奥项目】", "schoolid=SCH09;paraid=T04;paraname=桥牌队"},
        {9, &TFrmSchoolPara::ListTeams, 0,
         R"({"schoolid":"SCH09","paraid":"T05","paraname":"游泳队","paraflag":"2","processed":"0"})", "游泳队(T05)",
         "【奥运项目】", "schoolid=SCH09;paraid=T05;paraname=游泳队"},
        {32, &TFrmSchoolPara::ListTrainingGroup, 0,
         R"({"schoolid":"SCH09","paraid":"5","paraname":"短跑组","details":"田径队","teamid":"T01"})", "短跑组(5)",
         "田径队", "schoolid=SCH09;paraid=5;paraname=短跑组;teamid=T01"},
        {35, &TFrmSchoolPara::ListTest, 0,
         R"({"schoolid":"SCH09","paraid":"4","paraname":"100米跑","oldvalue":"秒","newvalue":"专项素质",)"
         R"("pararemark":"田径专项","teamname":"田径队","paraflag":"5","teamid":"T01"})",
         "100米跑(4)【秒】", "田径队\t专项素质\t[田径专项]",
         "schoolid=SCH09;paraid=4;paraname=100米跑;typeno=5;teamid=T01"},
        {35, &TFrmSchoolPara::ListTest, 0,
         R"({"schoolid":"SCH09","paraid":"2","paraname":"30米跑","oldvalue":"秒","newvalue":"身体素质",)"
         R"("pararemark":"全体","teamname":"","paraflag":"3","teamid":""})",
         "30米跑(2)【秒】", "身体素质\t[全体]", "schoolid=SCH09;paraid=2;paraname=30米跑;typeno=3;teamid="},
        {36, &TFrmSchoolPara::ListOutLine, 0,
         R"({"schoolid":"SCH09","paraid":"1","paraname":"100米","oldvalue":"秒","newvalue":"12.5秒达标",)"
         R"("pararemark":"男子","teamname":"田径队","groupname":"短跑组","paraflag":"1","teamid":"T01"})",
         "100米(1)【秒】", "田径队\t短跑组\t[男子;12.5秒达标]",
         "schoolid=SCH09;paraid=1;paraname=100米;typeno=1;teamid=T01"},
        {36, &TFrmSchoolPara::ListOutLine, 0,
         R"({"schoolid":"SCH09","paraid":"2","paraname":"跳绳","oldvalue":"次","teamname":"","groupname":"",)"
         R"("paraflag":"","teamid":"T02"})",
         "跳绳(2)【次】", "\t\t[;]", "schoolid=SCH09;paraid=2;paraname=跳绳;typeno=;teamid=T02"},
        {37, &TFrmSchoolPara::ListDeptment, 0,
         R"({"schoolid":"SCH09","paraid":"1","paraname":"教务处","pararemark":"王主任","oldvalue":"010-62345601"})",
         "教务处(1)", "王主任\t010-62345601", "schoolid=SCH09;paraid=1;paraname=教务处"},
        {38, &TFrmSchoolPara::ListAward, 0,
         R"({"schoolid":"SCH09","paraid":"2","paraname":"市文明单位","pararemark":"示范市政府","oldvalue":"2024-03-08"})",
         "市文明单位(2)", "示范市政府\t2024-03-08", "schoolid=SCH09;paraid=2;paraname=市文明单位"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.text);
        // Set before the load, because the team layout reads it while the items are made.
        DM->Login.orgfunctype = c.orgfunctype;
        TItemListView* list = page.get()->*c.list;
        // The brackets make the single row an array. The joined string lives only until the end of
        // this statement, which is enough because nextRows parses it before it returns.
        nextRows((std::string("[") + c.row + "]").c_str());
        page->LoadParaList(list, c.code, QString());
        // One item exactly, though several cases load the same list in turn, so each load must
        // replace the rows before it. The ASSERT also keeps item(0) from being null below.
        ASSERT_EQ(list->count(), 1);
        QListWidgetItem* item = list->item(0);
        EXPECT_EQ(item->text(), u8(c.text));
        EXPECT_EQ(TDM::ListItemDetail(item), u8(c.detail));
        EXPECT_EQ(itemData(item), c.data);
        EXPECT_EQ(list->itemButtonText(item), u8("删除"));
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(CatalogueListsTest, RequestCarriesTheLoginTheSchoolTheTypeAndTheConditionUnchanged)
{
    DM->Login.functionpass = "PASS-NOW";
    nextRows(R"([{"paraid":"1","paraname":"a"},{"paraid":"2","paraname":"b"},{"paraid":"3","paraname":"c"}])");
    // The blanks at both ends and the doubled apostrophes are there on purpose: the loader must
    // neither trim nor quote again. Whoever builds a condition has to double the apostrophes
    // before passing it in.
    const QString condition = u8(" b.TypeName='专项''素质'  and c.TeamName='田径队' ");
    page->LoadParaList(page->ListTest, 35, condition);
    const auto sent = paraLists();
    ASSERT_EQ(sent.size(), 1u);
    // The comparison covers the order of the keys as well as their names, so a key added or moved
    // in the request fails here.
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                         "schoolid", "paratype", "addon"}));
    EXPECT_EQ(sent[0].value("orgid"), "ORG1");
    EXPECT_EQ(sent[0].value("userid"), "13800000001");
    EXPECT_EQ(sent[0].value("mstaffid"), "5001");
    // The loader takes the pass the login holds; it reads nothing of its own.
    EXPECT_EQ(sent[0].value("functionpass"), "PASS-NOW");
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    EXPECT_EQ(sent[0].value("schoolid"), "SCH09");
    EXPECT_EQ(sent[0].value("paratype"), "35");
    EXPECT_EQ(QString::fromStdString(sent[0].value("addon")), condition);
    // Rows in reply order.
    ASSERT_EQ(page->ListTest->count(), 3);
    // The rows have no oldvalue, and the brackets for it stay, empty.
    EXPECT_EQ(page->ListTest->item(0)->text(), u8("a(1)【】"));
    EXPECT_EQ(page->ListTest->item(2)->text(), u8("c(3)【】"));
}

TEST_F(CatalogueListsTest, ACodeWithoutAListAsksAndEmptiesTheList)
{
    // Neither code has a layout in the loader. They still travel as paratype like the others.
    for (const int code : {8, 31}) {
        SCOPED_TRACE(code);
        // Fills the list first, since an empty result would prove nothing on a list that was empty
        // from the start.
        nextRows(R"([{"paraid":"1","paraname":"旧"}])");
        page->LoadParaList(page->ListCourse, 6, QString());
        ASSERT_EQ(page->ListCourse->count(), 1);
        server().clearRequests();
        // The reply does hold a row, so the count of 0 below shows that a row of such a code is
        // dropped, and not that the server had none.
        nextRows(R"([{"paraid":"2","paraname":"新"}])");
        page->LoadParaList(page->ListCourse, code, QString());
        const auto sent = paraLists();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("paratype"), std::to_string(code));
        EXPECT_EQ(page->ListCourse->count(), 0);
    }
}

TEST_F(CatalogueListsTest, AFailedCallLeavesTheListAndTheTeamChoosersEmptyWithoutAMessage)
{
    // A good load comes first so that the list and the choosers have entries to lose.
    nextRows(R"([{"paraid":"T01","paraname":"田径队"},{"paraid":"T02","paraname":"游泳队"}])");
    page->LoadParaList(page->ListTeams, 9, QString());
    ASSERT_EQ(page->ListTeams->count(), 2);
    // The error is bound to the paralist call, like the rows from nextRows. The list is emptied
    // although no new rows came, so a user never sees the old teams as if they were current.
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-3, "服务器忙"),
                        "paralist");
    page->LoadParaList(page->ListTeams, 9, QString());
    EXPECT_EQ(page->ListTeams->count(), 0);
    for (QComboBox* chooser : teamChoosers())
        EXPECT_EQ(chooser->count(), 0) << chooser->objectName().toStdString();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The loader shows no dialog, but the reason stays readable here for a caller that wants to
    // tell it.
    EXPECT_EQ(DM->CallErrorText(), u8("服务器忙"));
}

TEST_F(CatalogueListsTest, TeamsFillTheFourChoosersAndGradesClearTheirChoice)
{
    nextRows(R"([{"paraid":"T01","paraname":"田径队"},{"paraid":"T02","paraname":"游泳队"}])");
    page->LoadParaList(page->ListTeams, 9, QString());
    for (QComboBox* chooser : teamChoosers()) {
        SCOPED_TRACE(chooser->objectName().toStdString());
        EXPECT_EQ(comboItems(chooser), (QStringList{u8("田径队"), u8("游泳队")}));
        // A QComboBox selects its first entry when it is filled from empty, so the choice has to
        // be set back to -1 after filling.
        EXPECT_EQ(chooser->currentIndex(), -1);
    }
    // Filling them is no user's choice: no filter list was asked for.
    EXPECT_EQ(paraLists().size(), 1u);

    // The choosers sit on tabs 4 and 5, so each tab is opened before the user's choices are made
    // there. All four end on 0 or 1, which makes the return to -1 visible for each.
    click("btnSchoolPara4");
    chooseItem("cmbTeam_CoachGroup", 1);
    chooseItem("cmbTeam_TrainingGroup", 0);
    click("btnSchoolPara5");
    chooseItem("cmbTeam_Test", 1);
    chooseItem("cmbTeam_Outline", 0);
    // Grades loaded while tab 5 shows clear all four choices and keep their items.
    page->LoadParaList(page->ListGrades, 5, QString());
    for (QComboBox* chooser : teamChoosers()) {
        SCOPED_TRACE(chooser->objectName().toStdString());
        EXPECT_EQ(chooser->currentIndex(), -1);
        EXPECT_EQ(chooser->count(), 2);
    }

    // Teams of an empty reply leave the choosers without entries.
    nextRows("[]");
    page->LoadParaList(page->ListTeams, 9, QString());
    for (QComboBox* chooser : teamChoosers())
        EXPECT_EQ(chooser->count(), 0) << chooser->objectName().toStdString();
}

// A page opened again for a user without a school: nothing is chosen.
TEST_F(CatalogueListsTest, WithoutAChosenSchoolNothingIsSentAndTheListsStay)
{
    // Both lists are filled while a school is still chosen, so that there is something to stay
    // unchanged later.
    nextRows(R"([{"paraid":"T01","paraname":"田径队"}])");
    page->LoadParaList(page->ListTeams, 9, QString());
    nextRows(R"([{"paraid":"1","paraname":"语文"}])");
    page->LoadParaList(page->ListCourse, 6, QString());
    // With this userflag the page opens without choosing the school held in the login, although
    // schoolid is still set there.
    DM->Login.userflag = 20;
    page->OpenSchoolPara();
    ASSERT_EQ(page->cmbSchools->currentIndex(), -1);
    server().clearRequests();

    page->LoadParaList(page->ListTeams, 9, QString());
    page->LoadParaList(page->ListCourse, 6, QString());
    page->LoadParaList(page->ListGrades, 5, QString());
    EXPECT_TRUE(paraLists().empty());
    // Differs from a failed call, which empties the list: without a school the loader stops before
    // it touches the list or the choosers, so the earlier team and course remain.
    EXPECT_EQ(page->ListTeams->count(), 1);
    EXPECT_EQ(page->ListCourse->count(), 1);
    EXPECT_EQ(page->cmbTeam_Test->count(), 1);
}

TEST_F(CatalogueListsTest, EachListSitsOnItsTabUnderItsPanelTextsWithTheCommonLook)
{
    struct Case {
        int code;
        const char* list;
        // The tab's number as used in its name, which is also the index into the array of tabs
        // below.
        int tab;
        const char* addTitle;
        const char* listTitle;
    };
    const Case cases[] = {
        {1, "ListCounty", 3, "添加选送单位或招收地区", "现有选送单位或招收地区设置"},
        {2, "ListUnit2", 3, "添加二级单位", "现有二级单位设置"},
        {3, "ListQuality", 3, "添自定义的学生类别", "现有自定义学生类别设置"},
        {4, "ListCoachGroup", 4, "添加项目中心", "现有项目中心设置"},
        {5, "ListGrades", 2, "添加年级班级", "现有年级设置"},
        {6, "ListCourse", 5, "添加文化课程", "现有文化课程设置"},
        {7, "ListClasses", 2, "添加年级班级", "现有班级设置"},
        {9, "ListTeams", 2, "添加队伍", "现有队伍设置"},
        {32, "ListTrainingGroup", 4, "添加训练组别", "现有训练组别设置"},
        {35, "ListTest", 5, "添加身体机能素质测试项目", "现有身体机能素质测试项目设置"},
        {36, "ListOutLine", 5, "添加大纲测试项目", "现有大纲测试项目设置"},
        {37, "ListDeptment", 6, "添加学校部门设置", "现有学校部门设置"},
        {38, "ListAward", 6, "添加学校获奖记录", "现有学校获奖记录"},
    };
    // Two empty places at the front let tab 2 sit at index 2, so no case needs an offset.
    QWidget* const tabs[] = {nullptr, nullptr, page->tabSchoolPara2, page->tabSchoolPara3,
                             page->tabSchoolPara4, page->tabSchoolPara5, page->tabSchoolPara6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* list = control<TItemListView>(c.list);
        ASSERT_NE(list, nullptr);
        QWidget* tab = tabs[c.tab];
        EXPECT_TRUE(tab->isAncestorOf(list));
        // Gathers the labels of the whole tab. That is why 添加年级班级 can serve both the grades and
        // the classes of tab 2; the check says which tab a text is on, not which panel.
        QStringList labels;
        for (const QLabel* label : tab->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(u8(c.addTitle)));
        EXPECT_TRUE(labels.contains(u8(c.listTitle)));
        EXPECT_EQ(list->imageWidth(), 8);
        EXPECT_EQ(list->buttonWidth(), 40);
        EXPECT_EQ(list->buttonText(), u8("删除"));
        EXPECT_TRUE(list->alternatingRowColors());
        EXPECT_TRUE(list->searchVisible());
    }
    // The two panels that take a double-click are the sending-unit and category add panels.
    EXPECT_TRUE(page->Panel11->findChildren<QLabel*>().first()->text() == u8("添加选送单位或招收地区"));
    EXPECT_TRUE(page->Panel14->findChildren<QLabel*>().first()->text() == u8("添自定义的学生类别"));
}

TEST_F(CatalogueListsTest, TabTwoKeepsItsPanelAtLeast980WideAndScrollsBelowThat)
{
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);
    QScrollArea* box = page->HorzScrollBox1;
    page->resize(900, 700);
    // Resizing takes effect through the event loop, so the widths are waited for, up to two
    // seconds. At a page width of 900 the box is narrower than 980 while the panel stops shrinking
    // at 980, and the rest is reached by scrolling.
    ASSERT_TRUE(waitUntil([&] { return box->width() < 980 && page->plInfo2->width() == 980; }, 2000))
        << box->width() << " " << page->plInfo2->width();
    EXPECT_TRUE(waitUntil([&] { return box->horizontalScrollBar()->isVisible(); }, 2000));
    // The panel follows the height of the visible area, so it may be lower than the box by the
    // height of the scroll bar, but must not exceed it and need vertical scrolling.
    EXPECT_LE(page->plInfo2->height(), box->height());

    page->resize(1600, 900);
    // Above 980 the panel grows with the box, so their widths become equal; with the scroll bar
    // gone the heights match too.
    ASSERT_TRUE(waitUntil([&] { return box->width() > 980 && page->plInfo2->width() == box->width(); }, 2000))
        << box->width() << " " << page->plInfo2->width();
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_EQ(page->plInfo2->height(), box->height());
}

// The demo's catalogues as the stand-in answers them.
class CatalogueListsDemoTest : public SchoolParaDemoTest {
protected:
    // A school's list as the athlete page asks for it: no condition at all.
    QStringList namesOfType(const char* type)
    {
        JsonValue request = JsonValue::object();
        request.add("orgid", DM->Login.orgid);
        request.add("functitle", "paralist");
        request.add("schoolid", "SCH01");
        request.add("paratype", type);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
        QStringList names;
        // The test on reply keeps a failed call from being read: a null reply gives an empty list,
        // which then fails the comparison in the test.
        for (int i = 0; reply && i < DM->RowCount(reply); ++i)
            names << DM->ValueText(reply, i, QStringLiteral("paraname"));
        return names;
    }
};

TEST_F(CatalogueListsDemoTest, TheAthletePagesListsOfASchoolStayAsTheyWere)
{
    EXPECT_EQ(namesOfType("1"), (QStringList{u8("城关镇"), u8("东湖镇"), u8("西山乡")}));
    EXPECT_EQ(namesOfType("3"), (QStringList{u8("在训"), u8("试训"), u8("停训")}));
    EXPECT_EQ(namesOfType("41"), (QStringList{u8("每日30元"), u8("每日20元")}));
    EXPECT_EQ(namesOfType("42"), (QStringList{u8("全额伙食"), u8("半额伙食")}));
    EXPECT_EQ(namesOfType("43"), (QStringList{u8("1号楼"), u8("2号楼")}));
}

TEST_F(CatalogueListsDemoTest, OnlyTheKnownConditionsNarrowAList)
{
    // The school comes from the login, as in the other fixture, but here the demo database
    // answers, so the lists loaded on opening hold its rows.
    DM->Login.userflag = 30;
    DM->Login.schoolid = "SCH02";
    DM->Login.schoolname = u8("示范市第一中学");
    page->OpenSchoolPara();
    // The graduated class is left out of tab 2's list.
    QStringList classes;
    for (int i = 0; i < page->ListClasses->count(); ++i)
        classes << page->ListClasses->item(i)->text();
    EXPECT_EQ(classes, (QStringList{u8("高一(1)班(1)"), u8("高二(1)班(2)"), u8("高三(1)班(3)")}));
    // With an empty condition the server returns all four classes, so the shorter list above was
    // due to the condition the page sent on opening.
    page->LoadParaList(page->ListClasses, 7, QString());
    EXPECT_EQ(page->ListClasses->count(), 4);
    EXPECT_EQ(TDM::ListItemDetail(page->ListClasses->item(3)), u8("高中3年级(2021)【已毕业】"));
    // Any other text is refused, and the list stays empty.
    page->LoadParaList(page->ListClasses, 7, QStringLiteral(" 1=1 or Graduated=1 "));
    EXPECT_EQ(page->ListClasses->count(), 0);
    // Shows that the list is empty because the server refused the text, and not because the
    // condition was run and matched no class.
    EXPECT_EQ(DM->CallErrorText(), u8("不支持的查询条件！"));
}

}  // namespace catalogue_list_tests
