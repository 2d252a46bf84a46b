// Deleting catalogue entries with their "删除" buttons: the statement each
// list sends, the number check of number keys, the reload and its condition,
// the project centre's two statements and failures, against the demo
// database (the numbered rows deleted are SCH02's).
#include "SchoolParaTestSupport.h"

#include "DevServer.h"
#include "ItemListView.h"

#include <QListWidgetItem>

#include <string>
#include <utility>
#include <vector>

namespace catalogue_delete_tests {

using devserver::Reply;
using devserver::Role;
using Reloads = std::vector<std::pair<std::string, std::string>>;

// A table's rows that a condition picks, as the stand-in's database holds them.
struct RowsOf {
    const char* table;
    const char* where;
};

}  // namespace catalogue_delete_tests

using namespace catalogue_delete_tests;

// The organisation's manager with a school chosen in the chooser.
class CatalogueDeletesTest : public SchoolParaDemoTest {
protected:
    void SetUp() override
    {
        SchoolParaDemoTest::SetUp();
        signInAsDemoManager();
    }

    void showTab(int tab)
    {
        const char* const buttons[] = {"", "btnSchoolPara", "btnSchoolPara2", "btnSchoolPara3",
                                       "btnSchoolPara4", "btnSchoolPara5", "btnSchoolPara6"};
        click(buttons[tab]);
        forget();
    }

    static QListWidgetItem* itemNamed(const TItemListView* list, const char* name)
    {
        for (int i = 0; i < list->count(); ++i)
            if (TDM::ListItemData(list->item(i), "paraname") == u8(name))
                return list->item(i);
        return nullptr;
    }

    static QStringList names(const TItemListView* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << TDM::ListItemData(list->item(i), "paraname");
        return out;
    }

    // The item's "删除" pressed as the user presses it, the question answered.
    void pressDelete(TItemListView* list, const char* name, int answer)
    {
        QListWidgetItem* item = itemNamed(list, name);
        ASSERT_NE(item, nullptr) << name;
        list->scrollToItem(item);
        const QRect button = list->buttonRect(item);
        ASSERT_FALSE(button.isEmpty()) << name;
        DialogService::PushAnswer(answer);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }

    std::vector<std::string> commands()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") == "1")
                out.push_back(r.sqlText);
        return out;
    }

    Reloads reloads()
    {
        Reloads out;
        for (const auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == "paralist")
                out.emplace_back(r.value("paratype"), r.value("addon"));
        return out;
    }

    int count(const RowsOf& rows) const
    {
        const auto found =
            devserver::demoQuery(database, std::string("select count(*) as n from ") + rows.table + " where " + rows.where, {});
        return found.empty() ? -1 : std::stoi(found.front().at("n"));
    }

    // A scripted list of one row, for the next list request.
    void listOnce(const char* rowsJson)
    {
        server().answerOnce(Role::Org, "Interface_School_Function", Reply::rows(parsedJson(rowsJson), 8), "paralist");
    }
};

// Every list's delete: the statements as the server got them, the reload,
// and in the database the pressed row gone and its school's other rows kept.
TEST_F(CatalogueDeletesTest, EachListDeletesItsRowByItsKeysAndReloads)
{
    struct Case {
        int tab;
        TItemListView* TFrmSchoolPara::*list;
        const char* name;
        std::vector<std::string> statements;
        Reloads reload;
        std::vector<RowsOf> deleted;  // the pressed row (and a centre's team links)
        std::vector<RowsOf> kept;     // the same school's other rows of those tables
    };
    const Case cases[] = {
        {3, &TFrmSchoolPara::ListQuality, "走读生",
         {"delete from school..Info_Quality where SchoolID='SCH02' and QualityID=1"}, {{"3", ""}},
         {{"School_Info_Quality", "SchoolID='SCH02' and QualityID=1"}},
         {{"School_Info_Quality", "SchoolID='SCH02' and QualityID<>1"}}},
        {3, &TFrmSchoolPara::ListCounty, "南湖街道",
         {"delete from school..info_fromCounty where SchoolID='SCH02' and UnitID='1'"}, {{"1", ""}},
         {{"School_info_fromCounty", "SchoolID='SCH02' and UnitID='1'"}},
         {{"School_info_fromCounty", "SchoolID='SCH02' and UnitID<>'1'"}}},
        {3, &TFrmSchoolPara::ListUnit2, "初中部",
         {"delete from school..Info_Unit where SchoolID='SCH02' and UnitID='1'"}, {{"2", ""}},
         {{"School_Info_Unit", "SchoolID='SCH02' and UnitID='1'"}},
         {{"School_Info_Unit", "SchoolID='SCH02' and UnitID<>'1'"}}},
        // A team goes alone: its training groups, test and outline items stay.
        {2, &TFrmSchoolPara::ListTeams, "篮球队",
         {"delete from school..Info_Team where SchoolID='SCH02' and TeamID='T01'"}, {{"9", ""}},
         {{"School_Info_Team", "schoolID='SCH02' and TeamID='T01'"}},
         {{"School_Info_Team", "schoolID='SCH02' and TeamID<>'T01'"},
          {"School_Info_TeamGroup", "SchoolID='SCH02' and TeamID='T01'"},
          {"School_Info_TestItems", "SchoolID='SCH02' and TeamID='T01'"},
          {"School_Info_OutlineItems", "SchoolID='SCH02' and TeamID='T01'"}}},
        // A grade goes alone: its classes stay.
        {2, &TFrmSchoolPara::ListGrades, "高中3年级",
         {"delete from school..Info_Grade where SchoolID='SCH02' and GradeID=3"}, {{"5", ""}},
         {{"School_Info_Grade", "SchoolID='SCH02' and GradeID=3"}},
         {{"School_Info_Grade", "SchoolID='SCH02' and GradeID<>3"},
          {"School_Info_Class", "schoolid='SCH02' and GradeID=3"}}},
        {2, &TFrmSchoolPara::ListClasses, "高一(1)班",
         {"delete from school..Info_Class where SchoolID='SCH02' and ClassID=1"}, {{"7", " Graduated=0 "}},
         {{"School_Info_Class", "schoolid='SCH02' and ClassID='1'"}},
         {{"School_Info_Class", "schoolid='SCH02' and ClassID<>'1'"}}},
        {4, &TFrmSchoolPara::ListCoachGroup, "球类项目中心",
         {"delete from school..Info_Master_Group_Team where SchoolID='SCH02' and GroupID=1",
          "delete from school..Info_Master_Group where SchoolID='SCH02' and GroupID=1"},
         {{"4", ""}},
         {{"School_Info_Master_Group_Team", "schoolid='SCH02' and GroupID='1'"},
          {"School_Info_Master_Group", "schoolid='SCH02' and GroupID='1'"}},
         {{"School_Info_Master_Group", "schoolid='SCH02' and GroupID<>'1'"}}},
        // The group of its team by its name; the team's other group stays.
        {4, &TFrmSchoolPara::ListTrainingGroup, "篮球女子组",
         {"delete from school..Info_TeamGroup where SchoolID='SCH02' and TeamID='T01' and GroupName='篮球女子组'"},
         {{"32", ""}},
         {{"School_Info_TeamGroup", "SchoolID='SCH02' and GroupName='篮球女子组'"}},
         {{"School_Info_TeamGroup", "SchoolID='SCH02' and GroupName<>'篮球女子组'"}}},
        {5, &TFrmSchoolPara::ListTest, "定点投篮",
         {"delete from school..Info_TestItems where SchoolID='SCH02' and TypeNo=5 and TeamID='T01' and TestItemID='2'"},
         {{"35", ""}},
         {{"School_Info_TestItems", "SchoolID='SCH02' and TestItemID='2'"}},
         {{"School_Info_TestItems", "SchoolID='SCH02' and TestItemID<>'2'"}}},
        {5, &TFrmSchoolPara::ListOutLine, "运球上篮",
         {"delete from school..Info_OutlineItems where SchoolID='SCH02' and TypeNo=1 and TeamID='T01' and TestItemID='1'"},
         {{"36", ""}},
         {{"School_Info_OutlineItems", "SchoolID='SCH02' and TestItemID='1'"}},
         {}},
        {5, &TFrmSchoolPara::ListCourse, "体育理论",
         {"delete from school..Info_Course where SchoolID='SCH02' and CourseID=2"}, {{"6", ""}},
         {{"School_Info_Course", "SchoolID='SCH02' and CourseID=2"}},
         {{"School_Info_Course", "SchoolID='SCH02' and CourseID<>2"}}},
        {6, &TFrmSchoolPara::ListDeptment, "体育组",
         {"delete from school..Info_School_Office where SchoolID='SCH02' and OfficeID=2"}, {{"37", ""}},
         {{"School_Info_School_Office", "SchoolID='SCH02' and OfficeID=2"}},
         {{"School_Info_School_Office", "SchoolID='SCH02' and OfficeID<>2"}}},
        {6, &TFrmSchoolPara::ListAward, "市中学生篮球联赛冠军",
         {"delete from school..Info_School_Award where SchoolID='SCH02' and AwardID=1"}, {{"38", ""}},
         {{"School_Info_School_Award", "SchoolID='SCH02' and AwardID=1"}},
         {}},
    };
    // Other schools' rows of every table stay too.
    const RowsOf firstSchool[] = {
        {"School_Info_Quality", "SchoolID='SCH01'"},        {"School_info_fromCounty", "SchoolID='SCH01'"},
        {"School_Info_Unit", "SchoolID='SCH01'"},           {"School_Info_Team", "schoolID='SCH01'"},
        {"School_Info_Grade", "SchoolID='SCH01'"},          {"School_Info_Class", "schoolid='SCH01'"},
        {"School_Info_Master_Group", "schoolid='SCH01'"},   {"School_Info_TeamGroup", "SchoolID='SCH01'"},
        {"School_Info_TestItems", "SchoolID='SCH01'"},      {"School_Info_OutlineItems", "SchoolID='SCH01'"},
        {"School_Info_Course", "SchoolID='SCH01'"},         {"School_Info_School_Office", "SchoolID='SCH01'"},
        {"School_Info_School_Award", "SchoolID='SCH01'"},
    };
    std::vector<int> firstSchoolBefore;
    for (const RowsOf& rows : firstSchool)
        firstSchoolBefore.push_back(count(rows));

    openSchool("SCH02");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTab(c.tab);
        TItemListView* list = page.get()->*c.list;
        for (const RowsOf& rows : c.deleted)
            ASSERT_GT(count(rows), 0) << rows.table;
        std::vector<int> keptBefore;
        for (const RowsOf& rows : c.kept)
            keptBefore.push_back(count(rows));
        const int listed = list->count();

        pressDelete(list, c.name, DialogService::Yes);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定要删除【") + u8(c.name) + u8("】?")});
        EXPECT_EQ(commands(), c.statements);
        EXPECT_EQ(reloads(), c.reload);
        for (const RowsOf& rows : c.deleted)
            EXPECT_EQ(count(rows), 0) << rows.table;
        for (size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(count(c.kept[i]), keptBefore[i]) << c.kept[i].table << " " << c.kept[i].where;
        EXPECT_EQ(itemNamed(list, c.name), nullptr);
        EXPECT_EQ(list->count(), listed - 1);
    }
    for (size_t i = 0; i < std::size(firstSchool); ++i)
        EXPECT_EQ(count(firstSchool[i]), firstSchoolBefore[i]) << firstSchool[i].table;
}

TEST_F(CatalogueDeletesTest, NoSendsNothingAndKeepsTheList)
{
    openSchool("SCH02");
    showTab(4);
    const QStringList before = names(page->ListCoachGroup);
    pressDelete(page->ListCoachGroup, "球类项目中心", DialogService::No);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定要删除【球类项目中心】?")});
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(names(page->ListCoachGroup), before);
    EXPECT_EQ(count({"School_Info_Master_Group_Team", "schoolid='SCH02' and GroupID='1'"}), 2);
}

// A number key that is no whole number sends no statement; the list is
// reloaded as it was.
TEST_F(CatalogueDeletesTest, ANumberKeyThatIsNoWholeNumberSendsNothing)
{
    openSchool("SCH02");
    for (const char* paraid : {"1 or 1=1", "", "1;delete from School_Info_Quality"}) {
        SCOPED_TRACE(paraid);
        const std::string row =
            std::string(R"([{"schoolid":"SCH02","paraid":")") + paraid + R"(","paraname":"走读生"}])";
        click("btnSchoolPara2");
        listOnce(row.c_str());  // the first list of tab 3 is the categories'
        showTab(3);
        ASSERT_EQ(TDM::ListItemData(page->ListQuality->item(0), "paraid"), QString::fromUtf8(paraid));
        listOnce(row.c_str());
        pressDelete(page->ListQuality, "走读生", DialogService::Yes);
        EXPECT_EQ(DialogService::ShownTexts().size(), 1);
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(reloads(), (Reloads{{"3", ""}}));
        EXPECT_EQ(names(page->ListQuality), QStringList{u8("走读生")});
        EXPECT_EQ(count({"School_Info_Quality", "SchoolID='SCH02'"}), 2);
    }
}

// The school the demo's school users work in deletes its classes and
// centres: their keys are numbers.
TEST_F(CatalogueDeletesTest, TheDemoSchoolsClassesAndCentresAreDeleted)
{
    openSchool("SCH01");
    showTab(2);
    pressDelete(page->ListClasses, "初一(1)班", DialogService::Yes);
    EXPECT_EQ(commands(), std::vector<std::string>{"delete from school..Info_Class where SchoolID='SCH01' and ClassID=1"});
    EXPECT_EQ(itemNamed(page->ListClasses, "初一(1)班"), nullptr);
    EXPECT_EQ(count({"School_Info_Class", "schoolid='SCH01'"}), 2);
    forget();

    showTab(4);
    pressDelete(page->ListCoachGroup, "田径训练中心", DialogService::Yes);
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_EQ(itemNamed(page->ListCoachGroup, "田径训练中心"), nullptr);
    EXPECT_EQ(count({"School_Info_Master_Group", "schoolid='SCH01'"}), 1);
    EXPECT_EQ(count({"School_Info_Master_Group_Team", "schoolid='SCH01' and GroupID='1'"}), 0);
}

// The test and outline lists reload with the chosen type or team: a test
// item's reload names the type only, whatever team is chosen.
TEST_F(CatalogueDeletesTest, TestAndOutlineReloadsNameTheChoiceOfTheirChooser)
{
    openSchool("SCH02");  // tab 2's teams fill the team choosers
    showTab(5);
    chooseItem("cmbTestType", 4);
    chooseItem("cmbTeam_Test", page->cmbTeam_Test->findText(u8("篮球队")));
    chooseItem("cmbTeam_Outline", page->cmbTeam_Outline->findText(u8("篮球队")));
    forget();

    pressDelete(page->ListTest, "定点投篮", DialogService::Yes);
    EXPECT_EQ(reloads(), (Reloads{{"35", " b.TypeName='专项素质' "}}));
    EXPECT_EQ(itemNamed(page->ListTest, "定点投篮"), nullptr);
    forget();

    pressDelete(page->ListOutLine, "运球上篮", DialogService::Yes);
    EXPECT_EQ(reloads(), (Reloads{{"36", " c.TeamName='篮球队' "}}));
    EXPECT_EQ(commands().size(), 1u);
    EXPECT_EQ(count({"School_Info_OutlineItems", "SchoolID='SCH02'"}), 0);
}

// Quotes in the item's school id and in a text key stay inside their literals,
// and the row goes like any other; the question shows the name as it is.
TEST_F(CatalogueDeletesTest, QuotesInTheSchoolIdAndATextKeyAreDoubled)
{
    devserver::demoQuery(database,
                         "insert into School_Info_School (SchoolID, SchoolName, OrgID, SchoolType, Unit, AdminMode) "
                         "values ('S''9', '示范''体校', 'DEMO01', 22, '', 0)",
                         {}, true);
    devserver::demoQuery(database,
                         "insert into School_info_fromCounty (SchoolID, UnitID, UnitName) values "
                         "('S''9', 'U''1', '王''家村'), ('S''9', 'U2', '李家村')",
                         {}, true);
    openSchool("S'9");
    showTab(3);
    pressDelete(page->ListCounty, "王'家村", DialogService::Yes);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定要删除【王'家村】?")});
    EXPECT_EQ(commands(), std::vector<std::string>{
                              "delete from school..info_fromCounty where SchoolID='S''9' and UnitID='U''1'"});
    EXPECT_EQ(names(page->ListCounty), QStringList{u8("李家村")});
    EXPECT_EQ(count({"School_info_fromCounty", "SchoolID='S''9'"}), 1);
}

// The centre's own row goes only after its team links went: a refused first
// statement is shown and sends no second; the list is reloaded as it is.
TEST_F(CatalogueDeletesTest, ACentreStaysWhenItsTeamLinksAreNotDeleted)
{
    server().answerSql(Role::Org, R"(delete from school\.\.Info_Master_Group_Team)",
                       Reply::error(-1, "删除项目中心队伍失败"));
    openSchool("SCH02");
    showTab(4);
    pressDelete(page->ListCoachGroup, "球类项目中心", DialogService::Yes);
    EXPECT_EQ(commands(), std::vector<std::string>{
                              "delete from school..Info_Master_Group_Team where SchoolID='SCH02' and GroupID=1"});
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("是否确定要删除【球类项目中心】?"), u8("删除项目中心队伍失败")}));
    EXPECT_EQ(reloads(), (Reloads{{"4", ""}}));
    EXPECT_NE(itemNamed(page->ListCoachGroup, "球类项目中心"), nullptr);
    EXPECT_EQ(count({"School_Info_Master_Group", "schoolid='SCH02' and GroupID='1'"}), 1);
}

// A refused delete is shown, and the list keeps the item the server still holds.
TEST_F(CatalogueDeletesTest, ARefusedDeleteIsShownAndTheItemStays)
{
    server().answerSql(Role::Org, R"(delete from school\.\.Info_Master_Group where)",
                       Reply::error(-1, "项目中心删除失败"));
    server().answerSql(Role::Org, R"(delete from school\.\.Info_Course)", Reply::error(-1, "课程删除失败"));
    openSchool("SCH02");
    showTab(5);
    pressDelete(page->ListCourse, "体育理论", DialogService::Yes);
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("课程删除失败"));
    EXPECT_EQ(reloads(), (Reloads{{"6", ""}}));
    EXPECT_NE(itemNamed(page->ListCourse, "体育理论"), nullptr);

    // The links went, the centre's own row was refused: the list shows it without its teams.
    showTab(4);
    pressDelete(page->ListCoachGroup, "球类项目中心", DialogService::Yes);
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("项目中心删除失败"));
    QListWidgetItem* centre = itemNamed(page->ListCoachGroup, "球类项目中心");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(TDM::ListItemDetail(centre), QString());
}
