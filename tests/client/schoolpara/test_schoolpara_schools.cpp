// The page's opening by role, the school chooser and tabs, and the school
// records of tab 1: list, add, rename, unit change, delete.
#include "SchoolParaTestSupport.h"

#include "DevServer.h"
#include "ItemListView.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

using devserver::Reply;
using devserver::Role;

// What the page asked, in order: SQL texts as sent, server calls as method/functitle.
std::vector<std::string> trail(const devserver::Server& server)
{
    // Both kinds of request go into one list, so a test can check how SQL and server calls follow
    // each other. A request without a method is left out.
    std::vector<std::string> out;
    for (const auto& r : server.requests()) {
        if (r.method == "APP_Open_Sql")
            out.push_back(r.sqlText);
        else if (!r.method.empty())
            out.push_back(r.method + "/" + r.value("functitle"));
    }
    return out;
}

std::vector<std::string> sqlTexts(const devserver::Server& server)
{
    // Holds queries as well as writes. Server calls are missing here, so a match says nothing
    // about where they fell between the statements.
    std::vector<std::string> out;
    for (const auto& r : server.requests("APP_Open_Sql"))
        out.push_back(r.sqlText);
    return out;
}

}  // namespace

// Fixture for tab 1 of the page, signed in as a manager. Most tests call open(), act through the
// helpers, then compare four places that can differ: the requests sent, the texts shown, the list
// entry and the demo database row.
class SchoolRecordsTest : public SchoolParaDemoTest {
protected:
    using DemoRow = devserver::DemoRow;

    void SetUp() override
    {
        // The base comes first, so the login values set below are the ones the tests run with.
        SchoolParaDemoTest::SetUp();
        LoginRecord& login = DM->Login;
        login.userid = "13800000001";
        login.staffid = "S0001";
        // Differs from the pass stored for the staff member, so the opening test can tell that the
        // page read it again.
        login.functionpass = "stale";
        // Flag 22 with power 9 is the pair that makes a manager; TheRoleDecidesChooserTabsAndTitle
        // shows that 22 with 8 does not.
        login.userflag = 22;
        login.userpower = 9;
    }

    void open()
    {
        // The opening's own requests and texts are dropped, so counts in a test start from zero.
        // Tests about the opening itself call OpenSchoolPara directly.
        page->OpenSchoolPara();
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    QListWidgetItem* entry(const char* schoolId) const
    {
        // Looks up by the stored id, because a rename changes the entry's text and a delete moves
        // the rows.
        for (int i = 0; i < page->ListSchools->count(); ++i)
            if (TDM::ListItemData(page->ListSchools->item(i), "schoolid") == QLatin1String(schoolId))
                return page->ListSchools->item(i);
        // Null means not listed; the delete test relies on it.
        return nullptr;
    }

    // A click on the entry's text, as the user chooses a school.
    void chooseEntry(const char* schoolId)
    {
        QListWidgetItem* item = entry(schoolId);
        // A failed ASSERT leaves only this helper, and the calling test runs on without a chosen
        // entry.
        ASSERT_NE(item, nullptr) << schoolId;
        const QRect rect = page->ListSchools->visualItemRect(item);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport, 20 pixels
        // in from the entry's left edge. The entry's button has its own rectangle and is clicked
        // through buttonRect.
        QTest::mouseClick(page->ListSchools->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 20, rect.center().y()));
    }

    // The row of a unit in a unit box.
    int unitRow(const char* box, const char* unit) const
    {
        // Units stand in the server's order, so tests name a unit instead of fixing its row. An
        // unknown unit fails the check and still returns -1, as EXPECT does not stop the test.
        const int row = control<QComboBox>(box)->findText(u8(unit));
        EXPECT_GE(row, 0) << unit;
        return row;
    }

    std::vector<std::string> commands()
    {
        std::vector<std::string> out;
        // Requests with sqltype 1 are the updates and deletes. The count query sent before a
        // delete is not among them, so an empty result means nothing was written.
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") == "1")
                out.push_back(r.sqlText);
        return out;
    }

    std::vector<DemoRow> schoolRow(const char* schoolId) const
    {
        // Reads the demo table directly, past the page and its list, to prove what was really
        // stored. The id is bound as a parameter, so it needs no quoting; a deleted school gives
        // no rows.
        return devserver::demoQuery(database, "select SchoolName, Unit from School_Info_School where SchoolID = ?1",
                                    {schoolId});
    }
};

TEST_F(SchoolRecordsTest, OpeningRereadsThePassFillsTheListsAndShowsEverySchool)
{
    server().clearRequests();
    page->OpenSchoolPara();
    EXPECT_EQ(page->OpenCount, 1);
    // The order matters: the pass has to be read before the two server calls that send it. The
    // grade query is expected twice, and two grade boxes are checked below with 12 items each.
    const std::vector<std::string> expected = {
        "select FunctionPass from Info_Staff where OrgID='DEMO01' and StaffID='S0001'",
        "select * from School..Info_Team_Base order by teamName",
        "select * from School..Info_Grade_Base order by LevelID,GradeName",
        "select * from School..Info_Grade_Base order by LevelID,GradeName",
        "select * from School..Info_TestType order by TypeNo",
        "Interface_Athlete_Info_Function/delegationlist",
        "Interface_School_Function/schoollist",
    };
    EXPECT_EQ(trail(server()), expected);
    // The pass read first is the one the later requests carry.
    EXPECT_EQ(DM->Login.functionpass, "F0001-5d41402abc4b2a76");
    const auto lists = server().requests("Interface_School_Function");
    ASSERT_EQ(lists.size(), 1u);
    // Compared as a list, so a parameter that is added, dropped or moved fails the test.
    EXPECT_EQ(lists[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle"}));
    EXPECT_EQ(lists[0].value("functionpass"), "F0001-5d41402abc4b2a76");
    EXPECT_EQ(lists[0].value("mstaffid"), "S0001");

    EXPECT_EQ(page->cmbTeam_Base->count(), 7);
    EXPECT_EQ(page->cmbGrade_Base->count(), 12);
    EXPECT_EQ(page->cmbGrade->count(), 12);
    EXPECT_EQ(page->cmbGrade_Base->itemText(0), u8("小学1年级"));
    ASSERT_EQ(page->cmbTestType->count(), 5);
    EXPECT_EQ(page->cmbTestType->itemText(4), u8("专项素质"));
    // The units in the order the server lists them.
    QStringList units;
    // The expected units come from the demo data, so a change of that data does not break the
    // test.
    for (const auto& row : devserver::demoQuery(
             database, "select distinct fDBDW as v from tbAthlete_Info where OrgID = 'DEMO01' order by v", {}))
        units << QString::fromStdString(row.at("v"));
    // Keeps the comparison below from passing on an empty or trivial list.
    ASSERT_GE(units.size(), 3);
    for (QComboBox* box : {page->cmbUnit, page->cmbUnit_Add}) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, units) << box->objectName().toStdString();
        // No unit is preselected, so a user adding a school has to choose one.
        EXPECT_EQ(box->currentIndex(), -1);
    }

    // SchoolIDs runs parallel to the chooser's items: row 1 of cmbSchools stands for SCH02. Both
    // have to be filled in the same order.
    EXPECT_EQ(page->SchoolIDs, (QStringList{"SCH01", "SCH02"}));
    ASSERT_EQ(page->cmbSchools->count(), 2);
    EXPECT_EQ(page->cmbSchools->itemText(1), u8("示范市第一中学"));
    EXPECT_EQ(page->cmbSchools->currentIndex(), -1);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara1);
    EXPECT_EQ(page->lbFormTitle->text(), u8("添加新体校及体校信息修改"));
    ASSERT_EQ(page->ListSchools->count(), 2);
    // An entry reads name, id in brackets and, for some schools, a star. Its detail is the type
    // text, a tab and the unit.
    EXPECT_EQ(page->ListSchools->item(0)->text(), u8("示范市体育运动学校(SCH01)☆"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListSchools->item(0)), u8("市级体校\t示范市体育运动学校"));
    EXPECT_EQ(page->ListSchools->item(1)->text(), u8("示范市第一中学(SCH02)"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListSchools->item(1)), u8("县区体校\t示范市第一中学"));
    // An empty EditSchoolID and a disabled edit panel belong together: no school is being edited.
    EXPECT_TRUE(page->EditSchoolID.isEmpty());
    EXPECT_FALSE(page->plEditSchool->isEnabled());
    // The pass is a secret: no box ever shows it.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // A second opening rebuilds everything and chooses nothing.
    page->OpenSchoolPara();
    EXPECT_EQ(page->OpenCount, 2);
    // Still 2 and not 4, so the lists are emptied before they are filled again.
    EXPECT_EQ(page->ListSchools->count(), 2);
    EXPECT_EQ(page->SchoolIDs.size(), 2);
    EXPECT_EQ(page->cmbUnit->count(), units.size());
}

TEST_F(SchoolRecordsTest, TheRoleDecidesChooserTabsAndTitle)
{
    struct Case {
        int userflag, userpower;
        bool manager;
        int schools;        // items of the chooser
        int chosen;         // its chosen index
        // A pointer to member names the tab without needing the page. It is applied as
        // page.get()->*c.tab, since the smart pointer itself is no left side for that operator.
        QWidget* TFrmSchoolPara::*tab;
        const char* title;  // "" keeps the title the page showed
        bool listsLoaded;
    };
    // The rows 22/8 and 20/9 each change one half of the manager's pair, which shows that both
    // halves are needed. Flag 30 is bound to the login's own school: a chooser with that one item,
    // already chosen, and its parameter lists loaded at once.
    const Case cases[] = {
        {22, 9, true, 2, -1, &TFrmSchoolPara::tabSchoolPara1, "添加新体校及体校信息修改", false},
        {22, 8, false, 0, -1, &TFrmSchoolPara::tabSchoolPara2, "", false},
        {30, 0, false, 1, 0, &TFrmSchoolPara::tabSchoolPara2, "示范市体育运动学校参数设置", true},
        {20, 9, false, 0, -1, &TFrmSchoolPara::tabSchoolPara2, "", false},
    };
    // Set for all four cases, yet only flag 30 may use it; the others must not show this school.
    DM->Login.schoolid = "SCH01";
    DM->Login.schoolname = u8("示范市体育运动学校");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.userflag) + "/" + std::to_string(c.userpower));
        DM->Login.userflag = c.userflag;
        DM->Login.userpower = c.userpower;
        // One page serves all cases, so the title is reset each time. Otherwise a title left by an
        // earlier case could pass for one set by this opening.
        page->lbFormTitle->setText("kept");
        // From another tab, so that the opening's own tab choice shows.
        page->TabControl1->setCurrentWidget(page->tabSchoolPara4);
        server().clearRequests();
        page->OpenSchoolPara();

        EXPECT_EQ(page->cmbSchools->count(), c.schools);
        EXPECT_EQ(page->cmbSchools->currentIndex(), c.chosen);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        EXPECT_EQ(page->lbFormTitle->text(), *c.title ? u8(c.title) : QStringLiteral("kept"));
        // isHidden tells whether the widget itself was hidden. isVisible would also be false
        // because the widget's tab is not the current one.
        EXPECT_EQ(page->btnSchoolPara->isHidden(), !c.manager);
        EXPECT_EQ(page->plAddSchool->isHidden(), !c.manager);
        EXPECT_EQ(page->btnDeleteSchool->isHidden(), !c.manager);
        // A manager's request here is the school list, that of flag 30 the parameter lists. The
        // other two roles must send none.
        EXPECT_EQ(server().requests("Interface_School_Function").size() > 0, c.manager || c.listsLoaded);
        const auto loads = server().requests("Interface_School_Function");
        bool paralist = false;
        for (const auto& r : loads)
            paralist = paralist || r.value("functitle") == "paralist";
        EXPECT_EQ(paralist, c.listsLoaded);
        if (c.listsLoaded) {
            EXPECT_EQ(page->SelectedSchoolID, "SCH01");
            EXPECT_EQ(page->cmbSchools->currentText(), u8("示范市体育运动学校"));
            for (const auto& r : loads)
                if (r.value("functitle") == "paralist")
                    EXPECT_EQ(r.value("schoolid"), "SCH01");
        }
    }
}

TEST_F(SchoolRecordsTest, EntriesShowTheTypeTextTheUnitAndTheAdminMark)
{
    // Replaces the school list with five made-up schools, queued before the opening that asks for
    // it. They cover the three known types, an unknown one and an empty one, each with a different
    // adminmode.
    server().answerOnce(Role::Org, "Interface_School_Function",
                        Reply::rows(parsedJson(R"([
        {"schoolid":"P1","schoolname":"省队","schooltype":"11","adminmode":"0","unit":"甲"},
        {"schoolid":"C1","schoolname":"市队","schooltype":"22","adminmode":"1","unit":"乙"},
        {"schoolid":"X1","schoolname":"县队","schooltype":"33","adminmode":"2","unit":"丙"},
        {"schoolid":"U1","schoolname":"他队","schooltype":"44","adminmode":"-1","unit":"丁"},
        {"schoolid":"E1","schoolname":"空队","schooltype":"","adminmode":"","unit":""}])"),
                                    8),
                        "schoollist");
    page->OpenSchoolPara();
    struct Row {
        const char* text;
        const char* detail;
        const char* id;
        const char* name;
        const char* unit;
    };
    // The star follows adminmode: 1 and 2 show it, while 0, -1 and an empty value do not. Types 44
    // and empty both fall back to the unknown text, and an empty unit still leaves the tab at the
    // end of the detail.
    const Row rows[] = {
        {"省队(P1)", "省级体校\t甲", "P1", "省队", "甲"},
        {"市队(C1)☆", "市级体校\t乙", "C1", "市队", "乙"},
        {"县队(X1)☆", "县区体校\t丙", "X1", "县队", "丙"},
        {"他队(U1)", "未知类别体校\t丁", "U1", "他队", "丁"},
        {"空队(E1)", "未知类别体校\t", "E1", "空队", ""},
    };
    ASSERT_EQ(page->ListSchools->count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].id);
        const QListWidgetItem* item = page->ListSchools->item(i);
        EXPECT_EQ(item->text(), u8(rows[i].text));
        EXPECT_EQ(TDM::ListItemDetail(item), u8(rows[i].detail));
        // Id, name and unit are stored apart from the shown text, so code can read them without
        // taking the brackets and the star apart.
        EXPECT_EQ(TDM::ListItemData(item, "schoolid"), rows[i].id);
        EXPECT_EQ(TDM::ListItemData(item, "schoolname"), u8(rows[i].name));
        EXPECT_EQ(TDM::ListItemData(item, "unit"), u8(rows[i].unit));
        EXPECT_EQ(page->ListSchools->itemButtonText(item), u8("修改"));
    }
    EXPECT_EQ(page->SchoolIDs, (QStringList{"P1", "C1", "X1", "U1", "E1"}));
}

TEST_F(SchoolRecordsTest, ChoosingASchoolShowsItsTabsAndEachTabLoadsItsLists)
{
    open();
    // Without a chosen school no tab loads anything.
    click("btnSchoolPara3");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara3);
    EXPECT_TRUE(server().requests().empty());

    chooseItem("cmbSchools", 1);
    EXPECT_EQ(page->SelectedSchoolID, "SCH02");
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市第一中学参数设置"));
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);

    // Turns each request into a short mark: a parameter list becomes its type and addon, as in
    // "9|", and an SQL query becomes "details". Requests of other kinds are passed over.
    auto loads = [&] {
        std::vector<std::string> out;
        for (const auto& r : server().requests()) {
            if (r.value("functitle") == "paralist") {
                EXPECT_EQ(r.value("schoolid"), "SCH02");
                out.push_back(r.value("paratype") + "|" + r.value("addon"));
            } else if (r.method == "APP_Open_Sql") {
                out.push_back("details");
            }
        }
        // Reading empties the log, so each call returns only what was loaded since the one before.
        server().clearRequests();
        return out;
    };
    using Loads = std::vector<std::string>;
    // Tab 3 was showing, so the choice itself moved the page to tab 2 and loaded that tab's three
    // lists. Only type 7 carries a condition.
    EXPECT_EQ(loads(), (Loads{"9|", "5|", "7| Graduated=0 "}));

    struct Case {
        const char* button;
        QWidget* TFrmSchoolPara::*tab;
        Loads expected;
    };
    // Each button leads to a tab other than the one showing, tab 2 being reached again from tab 6.
    // Tab 1 shows the schools themselves and loads no parameter list.
    const Case cases[] = {
        {"btnSchoolPara3", &TFrmSchoolPara::tabSchoolPara3, {"3|", "1|", "2|"}},
        {"btnSchoolPara4", &TFrmSchoolPara::tabSchoolPara4, {"4|", "32|"}},
        {"btnSchoolPara5", &TFrmSchoolPara::tabSchoolPara5, {"35|", "36|", "6|"}},
        {"btnSchoolPara6", &TFrmSchoolPara::tabSchoolPara6, {"37|", "38|", "details", "details", "details"}},
        {"btnSchoolPara2", &TFrmSchoolPara::tabSchoolPara2, {"9|", "5|", "7| Graduated=0 "}},
        {"btnSchoolPara", &TFrmSchoolPara::tabSchoolPara1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(c.button);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        EXPECT_EQ(loads(), c.expected);
    }

    // Choosing a school while tab 2 shows loads tab 2 again.
    click("btnSchoolPara2");
    // Called only to empty the log; the result is not needed.
    loads();
    // Tab 2 is already current, so these loads must come from the choice of a school and not from
    // a change of tab.
    chooseItem("cmbSchools", 0);
    EXPECT_EQ(page->SelectedSchoolID, "SCH01");
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市体育运动学校参数设置"));
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);
    std::vector<std::string> types;
    for (const auto& r : server().requests("Interface_School_Function"))
        types.push_back(r.value("paratype"));
    EXPECT_EQ(types, (std::vector<std::string>{"9", "5", "7"}));
}

// ---- adding a school ---------------------------------------------------------------

TEST_F(SchoolRecordsTest, AnAddLacksNoInput)
{
    open();
    struct Case {
        const char* name;
        int type, unit;
        const char* message;
    };
    // Each case lacks exactly one input, and a name of spaces counts as empty. Index -1 means
    // nothing is chosen; index 1 is just some valid row.
    const Case cases[] = {
        {"", 1, 1, "请输入体校名称！"},
        {"   ", 1, 1, "请输入体校名称！"},
        {"新校", -1, 1, "请选择体校类别！"},
        {"新校", 1, -1, "请选择所属注册单位！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Shown texts pile up, so they are cleared for each case to compare a single message.
        DialogService::ClearShownTexts();
        type("edtSchoolName_Add", u8(c.name));
        page->cmbSchoolType->setCurrentIndex(c.type);
        page->cmbUnit_Add->setCurrentIndex(c.unit);
        click("btnSave_School");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
    }
    // None of the four clicks may reach the server.
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(page->ListSchools->count(), 2);
}

TEST_F(SchoolRecordsTest, AnAddSendsTheTrimmedNameTheTypeTextAndTheUnitAndListsTheReply)
{
    open();
    // Spaces at both ends test the trimming, and the quote tests that the name arrives unchanged.
    type("edtSchoolName_Add", u8("  示范'新区体校 "));
    chooseItem("cmbSchoolType", 2);
    chooseItem("cmbUnit_Add", unitRow("cmbUnit_Add", "示范县体育局"));
    click("btnSave_School");

    const auto sent = server().requests("Interface_School_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                         "schoolname", "schooltype", "unit"}));
    EXPECT_EQ(sent[0].value("functitle"), "schoolnew");
    // The quote is not doubled here: the name travels as a parameter of a server call, not inside
    // an SQL text as in a rename.
    EXPECT_EQ(sent[0].value("schoolname"), "示范'新区体校");
    // The type goes out as the box's text, which is worded differently from the type text shown in
    // the list entry below.
    EXPECT_EQ(sent[0].value("schooltype"), "县区级体校");
    EXPECT_EQ(sent[0].value("unit"), "示范县体育局");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    ASSERT_EQ(page->ListSchools->count(), 3);
    const QListWidgetItem* added = page->ListSchools->item(2);
    // The request carried no id, so SCH03 comes from the server's reply. The entry is added at the
    // end without asking for the list again.
    EXPECT_EQ(added->text(), u8("示范'新区体校(SCH03)"));
    EXPECT_EQ(TDM::ListItemDetail(added), u8("县区体校\t示范县体育局"));
    EXPECT_EQ(TDM::ListItemData(added, "schoolid"), "SCH03");
    EXPECT_EQ(TDM::ListItemData(added, "unit"), u8("示范县体育局"));
    EXPECT_EQ(page->ListSchools->itemButtonText(added), u8("修改"));
    // The inputs keep what was typed; the chooser learns of the school at the next opening.
    EXPECT_EQ(page->edtSchoolName_Add->text(), u8("  示范'新区体校 "));
    EXPECT_EQ(page->cmbSchoolType->currentIndex(), 2);
    EXPECT_EQ(page->cmbSchools->count(), 2);

    // The server refuses the same name again: its text is shown and nothing is listed.
    click("btnSave_School");
    // The boxes were not cleared, so the second click sends the same name once more.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该学校名称已存在！")});
    EXPECT_EQ(page->ListSchools->count(), 3);

    page->OpenSchoolPara();
    EXPECT_EQ(page->cmbSchools->count(), 3);
    EXPECT_EQ(page->SchoolIDs.value(2), "SCH03");
}

// ---- renaming and the registration unit --------------------------------------------

TEST_F(SchoolRecordsTest, ChoosingAnEntryLoadsItAndAsksNothing)
{
    open();
    chooseEntry("SCH02");
    EXPECT_EQ(page->EditSchoolID, "SCH02");
    EXPECT_EQ(page->edtSchoolName->text(), u8("示范市第一中学"));
    // In the demo data this school's unit has the same name as the school, so the two checks cover
    // different fields with equal text.
    EXPECT_EQ(page->cmbUnit->currentText(), u8("示范市第一中学"));
    EXPECT_TRUE(page->plEditSchool->isEnabled());
    // The entry's button "修改" chooses its entry too.
    QListWidgetItem* first = entry("SCH01");
    QTest::mouseClick(page->ListSchools->viewport(), Qt::LeftButton, {},
                      page->ListSchools->buttonRect(first).center());
    EXPECT_EQ(page->EditSchoolID, "SCH01");
    EXPECT_EQ(page->cmbUnit->currentText(), u8("示范市体育运动学校"));
    // Choosing an entry fills the name and unit boxes from code. That must not count as a change
    // by the user, or each choice would bring up the question about the unit.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(SchoolRecordsTest, LeavingTheNameAsksOnlyAfterAChangeAndWritesOnYes)
{
    open();
    chooseEntry("SCH01");
    const QString question = u8("继续操作将修改学校名称！\r\r请谨慎操作！\r\r是否继续操作？");

    // Untouched, or emptied: nothing is asked.
    enterField("edtSchoolName");
    leaveField("edtSchoolName");
    enterField("edtSchoolName");
    // A name of spaces is treated as empty, so it is neither asked about nor written.
    type("edtSchoolName", "  ");
    leaveField("edtSchoolName");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // No: the typed name stays on screen, the entry and the row keep the old one.
    enterField("edtSchoolName");
    type("edtSchoolName", u8("示范'体校"));
    // The answer has to be queued first, because the question comes up while the field is being
    // left.
    DialogService::PushAnswer(DialogService::No);
    leaveField("edtSchoolName");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(page->edtSchoolName->text(), u8("示范'体校"));
    EXPECT_EQ(entry("SCH01")->text(), u8("示范市体育运动学校(SCH01)☆"));
    // Entered again without a change: not asked again.
    enterField("edtSchoolName");
    // The comparison is with the text at entering, not with the stored name. The field still holds
    // the refused name, which differs from the entry's, and yet no question comes.
    leaveField("edtSchoolName");
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    // Yes after Enter, which leaves the field: the quoted name is written and the entry rebuilt.
    enterField("edtSchoolName");
    type("edtSchoolName", u8(" 示范'体校 "));
    DialogService::PushAnswer(DialogService::Yes);
    pressEnter("edtSchoolName");
    EXPECT_FALSE(page->edtSchoolName->hasFocus());
    // Just one more than before: Enter and the loss of focus it causes must not ask twice.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    // The spaces are trimmed and the quote is doubled for SQL, so 示范'体校 is written as '示范''体校'.
    EXPECT_EQ(commands(), std::vector<std::string>{
                              "update school..Info_School set SchoolName='示范''体校' where SchoolID='SCH01' and OrgID='DEMO01'"});
    // Only the name part changes; the id and the star survive the rebuild.
    EXPECT_EQ(entry("SCH01")->text(), u8("示范'体校(SCH01)☆"));
    EXPECT_EQ(TDM::ListItemData(entry("SCH01"), "schoolname"), u8("示范'体校"));
    EXPECT_EQ(TDM::ListItemDetail(entry("SCH01")), u8("市级体校\t示范市体育运动学校"));
    EXPECT_EQ(schoolRow("SCH01").at(0).at("SchoolName"), "示范'体校");
    // The chooser keeps the old name until the page opens again.
    EXPECT_EQ(page->cmbSchools->itemText(0), u8("示范市体育运动学校"));
}

TEST_F(SchoolRecordsTest, AFailedRenameIsShownAndTheEntryKeepsItsName)
{
    open();
    // The pattern is a regular expression, hence the escaped dots. The update gets an error in
    // place of its normal answer.
    server().answerSql(Role::Org, R"(update school\.\.Info_School)", Reply::error(-1, "数据库忙，请稍后再试"));
    chooseEntry("SCH02");
    enterField("edtSchoolName");
    type("edtSchoolName", u8("新名称"));
    DialogService::PushAnswer(DialogService::Yes);
    leaveField("edtSchoolName");
    // The first text is the question, the second the server's error.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("数据库忙，请稍后再试"));
    // The entry is changed only after the update succeeded, so the list goes on showing what the
    // database holds.
    EXPECT_EQ(entry("SCH02")->text(), u8("示范市第一中学(SCH02)"));
    EXPECT_EQ(TDM::ListItemData(entry("SCH02"), "schoolname"), u8("示范市第一中学"));
}

TEST_F(SchoolRecordsTest, EveryUnitChoiceIsAskedAndWrittenOnYes)
{
    open();
    chooseEntry("SCH02");
    const QString question = u8("继续操作将修改学校所属注册单位！\r\r请谨慎操作！\r\r是否继续操作？");
    enterField("cmbUnit");
    // One answer is queued for each choice. The box is not left in between, so the question hangs
    // on the choice and not on leaving the field as with the name.
    DialogService::PushAnswer(DialogService::Yes);
    chooseItem("cmbUnit", unitRow("cmbUnit", "示范县体育局"));
    DialogService::PushAnswer(DialogService::Yes);
    chooseItem("cmbUnit", unitRow("cmbUnit", "示范市体育运动学校"));
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{question, question}));
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "update school..Info_School set unit='示范县体育局' where SchoolID='SCH02' and OrgID='DEMO01'",
                              "update school..Info_School set unit='示范市体育运动学校' where SchoolID='SCH02' and OrgID='DEMO01'"}));
    // After two changes only the last unit stands there: the old one is replaced, not added to.
    EXPECT_EQ(TDM::ListItemDetail(entry("SCH02")), u8("县区体校\t示范市体育运动学校"));
    EXPECT_EQ(TDM::ListItemData(entry("SCH02"), "unit"), u8("示范市体育运动学校"));
    EXPECT_EQ(schoolRow("SCH02").at(0).at("Unit"), "示范市体育运动学校");

    // No: the combo keeps the choice, nothing is written, the entry keeps its unit.
    DialogService::PushAnswer(DialogService::No);
    const int other = unitRow("cmbUnit", "示范市第一中学");
    chooseItem("cmbUnit", other);
    EXPECT_EQ(DialogService::ShownTexts().size(), 3);
    EXPECT_EQ(commands().size(), 2u);
    // After a No the box and the entry differ on purpose: the box shows the refused unit, the
    // entry the stored one.
    EXPECT_EQ(page->cmbUnit->currentIndex(), other);
    EXPECT_EQ(TDM::ListItemData(entry("SCH02"), "unit"), u8("示范市体育运动学校"));
}

TEST_F(SchoolRecordsTest, AFailedUnitChangeIsShownAndTheEntryKeepsItsUnit)
{
    open();
    server().answerSql(Role::Org, R"(update school\.\.Info_School set unit)", Reply::error(-1, "单位修改失败"));
    chooseEntry("SCH02");
    enterField("cmbUnit");
    DialogService::PushAnswer(DialogService::Yes);
    chooseItem("cmbUnit", unitRow("cmbUnit", "示范县体育局"));
    // value(1) gives an empty string if no second text was shown, so a missing message fails the
    // check without an index error.
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("单位修改失败"));
    EXPECT_EQ(TDM::ListItemDetail(entry("SCH02")), u8("县区体校\t示范市第一中学"));
    EXPECT_EQ(TDM::ListItemData(entry("SCH02"), "unit"), u8("示范市第一中学"));
    EXPECT_EQ(schoolRow("SCH02").at(0).at("Unit"), "示范市第一中学");
}

// A school listed without a unit gets the chosen one after its type.
TEST_F(SchoolRecordsTest, AUnitGivenToASchoolWithoutOneFollowsTheType)
{
    // Changed before open(), because the page reads the school list while opening.
    devserver::demoQuery(database, "update School_Info_School set Unit = '' where SchoolID = 'SCH02'", {}, true);
    open();
    chooseEntry("SCH02");
    // The empty unit matches no item, so the box shows no choice.
    EXPECT_EQ(page->cmbUnit->currentIndex(), -1);
    enterField("cmbUnit");
    DialogService::PushAnswer(DialogService::Yes);
    chooseItem("cmbUnit", unitRow("cmbUnit", "示范县体育局"));
    EXPECT_EQ(TDM::ListItemDetail(entry("SCH02")), u8("县区体校\t示范县体育局"));
}

// ---- deleting a school -------------------------------------------------------------

TEST_F(SchoolRecordsTest, ASchoolWithAthletesIsNotDeleted)
{
    open();
    // Without a chosen school not even the count query is sent.
    click("btnDeleteSchool");  // nothing chosen yet
    EXPECT_TRUE(server().requests().empty());
    chooseEntry("SCH01");
    click("btnDeleteSchool");
    // The athletes are counted before anything is asked. A count above zero ends the matter, so
    // the refusal is the only text shown and no answer needs to be queued.
    EXPECT_EQ(sqlTexts(server()),
              std::vector<std::string>{
                  "select count(*) as Counts from tbAthlete_Info a where a.OrgID='DEMO01' and a.SchoolID='SCH01'"});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该体校已有运动员资料，不能删除")});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(page->ListSchools->count(), 2);
}

TEST_F(SchoolRecordsTest, AGuardWithoutAnswerIsShownAndNothingIsDeleted)
{
    open();
    // A failed count must stop the delete. Taken as zero athletes, it would let the delete go on.
    server().answerSql(Role::Org, "from tbAthlete_Info a", Reply::error(-1, "统计查询失败"));
    chooseEntry("SCH02");
    click("btnDeleteSchool");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("统计查询失败")});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(schoolRow("SCH02").size(), 1u);
}

TEST_F(SchoolRecordsTest, DeletingAsksAndRemovesTheEntryOnYes)
{
    open();
    const QString question = u8("继续操作将删除该体校记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？");
    chooseEntry("SCH02");
    DialogService::PushAnswer(DialogService::No);
    click("btnDeleteSchool");
    // SCH02 passes the athlete count, so this time the question appears.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(page->ListSchools->count(), 2);

    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteSchool");
    EXPECT_EQ(commands(),
              std::vector<std::string>{"delete from school..Info_School where SchoolID='SCH02' and OrgID='DEMO01'"});
    ASSERT_EQ(page->ListSchools->count(), 1);
    EXPECT_EQ(entry("SCH02"), nullptr);
    // The edit state is cleared with the entry, so no later rename or delete can be aimed at the
    // school that is gone.
    EXPECT_TRUE(page->EditSchoolID.isEmpty());
    EXPECT_FALSE(page->plEditSchool->isEnabled());
    EXPECT_TRUE(schoolRow("SCH02").empty());
    // As after an add, the chooser is not touched by the delete and still lists both schools.
    EXPECT_EQ(page->cmbSchools->count(), 2);
}

TEST_F(SchoolRecordsTest, AFailedDeleteIsShownAndTheEntryStays)
{
    open();
    server().answerSql(Role::Org, R"(delete from school\.\.Info_School)", Reply::error(-1, "删除失败"));
    chooseEntry("SCH02");
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteSchool");
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("删除失败"));
    EXPECT_NE(entry("SCH02"), nullptr);
    // The school stays chosen for editing after the error, as it still exists.
    EXPECT_EQ(page->EditSchoolID, "SCH02");
    EXPECT_TRUE(page->plEditSchool->isEnabled());
}

// An id holding a quote stays one literal in every school statement.
TEST_F(SchoolRecordsTest, QuotesInIdsAreDoubledInEveryStatement)
{
    server().answerOnce(Role::Org, "Interface_School_Function",
                        Reply::rows(parsedJson(R"([{"schoolid":"S'1","schoolname":"甲","schooltype":"22",
                                                   "adminmode":"0","unit":"示范市第一中学"}])"),
                                    8),
                        "schoollist");
    // This reply makes 示范'县 the only unit, so row 0 of the unit box is a value with a quote. Both
    // replies have to be queued before the opening asks for them.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                        Reply::rows(parsedJson(R"([{"delegationname":"示范'县"}])"), 8), "delegationlist");
    // The organisation id gets a quote as well, so both ids in the conditions need doubling.
    DM->Login.orgid = "DEMO'01";
    page->OpenSchoolPara();
    server().clearRequests();
    chooseEntry("S'1");
    enterField("edtSchoolName");
    type("edtSchoolName", u8("乙"));
    DialogService::PushAnswer(DialogService::Yes);
    leaveField("edtSchoolName");
    enterField("cmbUnit");
    DialogService::PushAnswer(DialogService::Yes);
    chooseItem("cmbUnit", 0);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteSchool");
    // Traced: S'1 becomes S''1 and DEMO'01 becomes DEMO''01. An undoubled quote would end the
    // literal early.
    const std::string row = " where SchoolID='S''1' and OrgID='DEMO''01'";
    // sqlTexts is used instead of commands(), so the count query before the delete is checked for
    // its quoting too.
    EXPECT_EQ(sqlTexts(server()),
              (std::vector<std::string>{"update school..Info_School set SchoolName='乙'" + row,
                                        "update school..Info_School set unit='示范''县'" + row,
                                        "select count(*) as Counts from tbAthlete_Info a where a.OrgID='DEMO''01' and a.SchoolID='S''1'",
                                        "delete from school..Info_School" + row}));
}
