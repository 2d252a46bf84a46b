// The filter bar: game to sports and units, unit to second-level units, the
// school coach's own school, the coach list of a sport, the clears and the
// exclusive review-state boxes.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"
#include "LocalClock.h"

#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <functional>

using devserver::Reply;
using devserver::Role;

// Registers standing replies for the Org role, so a page that opens finds rows for its lists
// without each test setting them up. Tests add replies of their own before they call open() or a
// load method.
class AthleteFiltersTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // The last argument picks the reply by request title. These three titles answer with no
        // rows, so an opened page has lists to fill but no athletes in them.
        for (const char* title : {"phototitles", "athletelist", "athleteinfo"})
            server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), title);
        // A single row matters here and for the sports: the page chooses a lone entry by itself.
        // The apostrophe shows that the name travels unchanged into later requests.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"delegationname":"U'1"}])"),
                        "delegationlist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"sportname":"田径"}])"), "sportlist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"unitname":"一队"},{"unitname":"二队"}])"), "unit2list");
    }
    // Requests of one title in the order they came, so back() is the latest.
    std::vector<devserver::RecordedRequest> all(const char* title) const { return titled(title); }
};

// Follows the chain a lone game sets off: the game is chosen, its id and type reach the page,
// sports and units load, the lone unit is chosen, and that choice asks for the second-level units.
TEST_F(AthleteFiltersTest, OneGameLoadsItsSportsUnitsAndSecondLevelUnits)
{
    server().answer(Role::Org, "Interface_Get_GameList",
                    replyRows(R"([{"gamename":"市运会","gameid":"7","enrollathletetype":"12"}])"));
    open(22, 28, 22, true);
    ASSERT_FALSE(page->plQueryGame->isHidden());
    const auto games = server().requests("Interface_Get_GameList");
    ASSERT_EQ(games.size(), 1u);
    // The whole vector is compared, so a new key, a missing one or a changed order fails here.
    EXPECT_EQ(games[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle",
                                                         "listmode", "functionpass"}));
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), 0);
    EXPECT_EQ(page->PageGameId, 7);
    EXPECT_EQ(page->EffectiveAthleteType, 12);
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(all("sportlist").empty());
    EXPECT_EQ(all("sportlist").back().value("gameid"), "7");
    // Two types are in play: the game row sets EffectiveAthleteType to 12, while the sports
    // request carries 28, the second argument of open().
    EXPECT_EQ(all("sportlist").back().value("athletetype"), "28");
    EXPECT_EQ(page->cmbSport->currentText(), u8("田径"));
    EXPECT_EQ(page->GroupSport, u8("田径"));
    EXPECT_EQ(page->cmbSport_Athlete->count(), 1);
    EXPECT_EQ(page->cmbUnit->currentText(), "U'1");
    EXPECT_EQ(page->cmbUnit_Athlete->count(), 1);
    EXPECT_EQ(page->cmbUnit_Gun->count(), 0);
    ASSERT_EQ(all("unit2list").size(), 1u);
    EXPECT_EQ(all("unit2list")[0].value("unit"), "U'1");
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    // Two rows came back, so nothing is chosen for the user, unlike the lists with one row.
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);

    // A double-click clears its own box only, without a query.
    server().clearRequests();
    // The earlier requests are gone by now, so the athletelist check at the end sees just what the
    // clears set off. Emptying the unit must also leave the second-level units loaded.
    page->cmbUnit->doubleClicked();
    EXPECT_TRUE(page->cmbUnit->currentText().isEmpty());
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    page->cmbUnitDeclare_Title->setCurrentIndex(1);
    // Added by hand to give this box a choice that the next double-click, made on its neighbour,
    // could wrongly clear.
    page->cmbClass->addItem("c");
    page->cmbClass->setCurrentIndex(0);
    page->cmbUnitDeclare_Title->doubleClicked();
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);
    EXPECT_EQ(page->cmbClass->currentIndex(), 0);
    page->cmbClass->doubleClicked();
    EXPECT_EQ(page->cmbClass->currentIndex(), -1);
    page->cmbSport->doubleClicked();
    EXPECT_TRUE(page->cmbSport->currentText().isEmpty());
    EXPECT_TRUE(all("athletelist").empty());
}

// With two rows the page must not guess a game: the unit box stays empty and no unit request
// leaves until one is picked.
TEST_F(AthleteFiltersTest, TwoGamesWaitForAChoice)
{
    server().answer(Role::Org, "Interface_Get_GameList",
                    replyRows(R"([{"gamename":"甲","gameid":"7","enrollathletetype":"12"},
                             {"gamename":"乙","gameid":"8","enrollathletetype":"11"}])"));
    open(22, -5, 21, true);
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->cmbUnit->count(), 0);
    EXPECT_TRUE(all("delegationlist").empty());
    page->cmbEntryGame->setCurrentIndex(1);
    // The handler is called explicitly after the index is set. Exactly one delegationlist request
    // is expected from both lines together, so a load on each of them would fail.
    page->cmbEntryGameChange();
    EXPECT_EQ(page->PageGameId, 8);
    EXPECT_EQ(page->EffectiveAthleteType, 11);
    ASSERT_EQ(all("delegationlist").size(), 1u);
    EXPECT_EQ(all("delegationlist")[0].value("gameid"), "8");
    const auto keys = all("delegationlist")[0].keys();
    // The page was opened with type -5, and the key must then be absent altogether. Searching the
    // key names tells that apart from a key sent with an empty value.
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "athletetype"), keys.end());
}

// Without a game the unit request still goes out with gameid "0", and the type given as 11 goes
// out as "1".
TEST_F(AthleteFiltersTest, UnitModeRequestsByCodeAndClass)
{
    open(22, 11, 8, true);
    ASSERT_EQ(all("delegationlist").size(), 1u);
    EXPECT_EQ(all("delegationlist")[0].value("athletetype"), "1");
    EXPECT_EQ(all("delegationlist")[0].value("gameid"), "0");
    EXPECT_EQ(page->cmbUnit_Gun->count(), 1);
    EXPECT_EQ(page->PageGameId, 0);

    // Drops what the first open() sent; otherwise its delegationlist request would break the
    // emptiness checks for the second.
    server().clearRequests();
    DM->Login.staffid = "A9";
    open(21, 11, 3);
    EXPECT_TRUE(all("delegationlist").empty());
    EXPECT_TRUE(all("sportlist").empty());
    EXPECT_EQ(page->cmbUnit->count(), 0);
    DM->Login.staffid = "A8";
    open(21, 11, 27);
    EXPECT_EQ(all("sportlist").size(), 1u);
}

// The login fields are set before open(), because the page fills the school box and its school id
// from them while opening.
TEST_F(AthleteFiltersTest, TheSchoolCoachGetsTheOwnSchoolAndTheCoachesOfASport)
{
    DM->Login.userflag = 30;
    DM->Login.isschoolcoach = true;
    DM->Login.schoolid = "SC'1";
    DM->Login.schoolname = u8("一体校");
    server().answer(Role::Org, "Interface_School_Function", replyRows(R"([{"name":"李卫东"},{"name":"王永刚"}])"),
                    "coachlist");
    open(30, 12, 25, true);
    ASSERT_EQ(page->cmbQuerySchool->count(), 1);
    EXPECT_EQ(page->cmbQuerySchool->currentIndex(), 0);
    EXPECT_EQ(page->QuerySchoolId, "SC'1");
    EXPECT_EQ(page->PageSchoolName, u8("一体校"));

    // The school's one sport came chosen; the user takes another.
    EXPECT_EQ(page->cmbSport->currentText(), u8("田径"));
    // The server's list holds just one sport, so a second is added by hand to make a change of
    // sport possible.
    page->cmbSport->addItem(u8("游泳"));
    page->cmbSport->setCurrentIndex(1);
    page->cmbSportChange();
    std::vector<devserver::RecordedRequest> coaches;
    // Several lists share this function name, so the title has to be checked too. Requests were
    // not cleared after open(), so a count of one also proves that the sport chosen on opening
    // asked for no coaches.
    for (auto& r : server().requests("Interface_School_Function"))
        if (r.value("functitle") == "coachlist")
            coaches.push_back(r);
    ASSERT_EQ(coaches.size(), 1u);
    EXPECT_EQ(coaches[0].value("schoolid"), "SC'1");
    EXPECT_EQ(coaches[0].value("sport"), u8("游泳").toStdString());
    EXPECT_EQ(page->cmbCoach->count(), 2);
    EXPECT_EQ(page->cmbCoach->currentIndex(), -1);

    // The chosen coach is what the query sends.
    page->cmbCoach->setCurrentIndex(1);
    bool refused = false;
    QString why;
    // Builds the request without sending it, so the chosen coach can be read straight from the
    // JSON.
    const JsonValue request = page->AthleteListRequest(refused, why);
    // find() is dereferenced next, so a missing key has to stop the test here.
    ASSERT_NE(request.find("coach"), nullptr);
    EXPECT_EQ(request.find("coach")->valueQText(), u8("王永刚"));
    page->cmbCoach->doubleClicked();
    EXPECT_EQ(page->cmbCoach->currentIndex(), -1);
}

// The steps build on each other: checking to-do brings the all-info box with it, checking failed
// clears both, checking passed clears failed, and unchecking passed brings none of them back.
TEST_F(AthleteFiltersTest, TheReviewStateBoxesExcludeEachOther)
{
    open(22, 11, 2, true);
    ASSERT_FALSE(page->chkOnlyAllInfo->isHidden());
    // Starts from unchecked so that the next setChecked(true) is a real change; Qt emits no
    // toggled signal when the state stays the same.
    page->chkOnlyToDo->setChecked(false);
    EXPECT_FALSE(page->chkOnlyAllInfo->isChecked());
    page->chkOnlyToDo->setChecked(true);
    EXPECT_TRUE(page->chkOnlyAllInfo->isChecked());
    page->chkOnlyFail->setChecked(true);
    EXPECT_FALSE(page->chkOnlyToDo->isChecked());
    EXPECT_FALSE(page->chkOnlyAllInfo->isChecked());
    page->chkOnlyOK->setChecked(true);
    EXPECT_FALSE(page->chkOnlyFail->isChecked());
    page->chkOnlyOK->setChecked(false);
    EXPECT_FALSE(page->chkOnlyToDo->isChecked() || page->chkOnlyFail->isChecked());
}

// Loads the same school twice with different course replies, then once with no school, to show
// that each load replaces what the one before left behind.
TEST_F(AthleteFiltersTest, TheSchoolsListsReplaceAnEarlierSchoolsCourses)
{
    std::string many = "[";
    // Builds 25 rows, from 课1 with F1 to 课25 with F25, which is more than the page keeps: 20
    // remain and the last box, index 19, shows 课20.
    for (int i = 1; i <= 25; ++i)
        many += std::string(i > 1 ? "," : "") + "{\"coursename\":\"课" + std::to_string(i) + "\",\"fieldname\":\"F" +
                std::to_string(i) + "\"}";
    many += "]";
    // Serves the first load; the standing two-course reply below then answers the second.
    server().answerOnce(Role::Org, "Interface_School_Function", replyRows(many.c_str()), "courselist");
    server().answer(Role::Org, "Interface_School_Function", replyRows(R"([{"coursename":"语文","fieldname":"YW"},
                                                                         {"coursename":"数学","fieldname":"SX"}])"),
                    "courselist");
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"classname":"初一1班","classid":"C'1","classgrade":"7"}])"), "classlist");
    server().answer(Role::Org, "Interface_School_Function", replyRows(R"([{"paraname":"东区"}])"), "paralist");
    server().answer(Role::Org, "Interface_School_Function", replyRows("[]"), "testtypelist");
    server().answer(Role::Org, "Interface_School_Function", replyRows(R"([{"gamename":"省运会","gameclass":"省运会"}])"),
                    "trainingplan");
    // The plan request takes its year from this clock, hence the "2031" expected below. The
    // setting is global to the process, so the test ends by going back to the real clock.
    LocalClock::SetFixed(QDateTime(QDate(2031, 3, 4), QTime(9, 0)));
    DM->Login.orgfunctype = 6;
    page->PageSchoolId = "SC1";
    page->PageAthleteType = -1;
    page->LoadSchoolLists("SC1");
    EXPECT_EQ(page->CourseFieldNames.size(), 20);
    EXPECT_FALSE(page->CourseChecks[19]->isHidden());
    EXPECT_EQ(page->CourseChecks[19]->text(), u8("课20"));
    EXPECT_EQ(page->ClassIds, QStringList{"C'1"});
    EXPECT_EQ(page->cmbClass->count(), 1);
    EXPECT_EQ(page->cmbFromCounty->itemText(0), u8("东区"));
    EXPECT_EQ(page->cmbCounty->count(), 1);
    // Held in a local so that begin(), end() and the iterator found all belong to one living
    // vector.
    const auto plans = server().requests("Interface_School_Function");
    const auto plan = std::find_if(plans.begin(), plans.end(), [](auto& r) { return r.value("functitle") == "trainingplan"; });
    ASSERT_NE(plan, plans.end());
    EXPECT_EQ(plan->value("planyear"), "2031");
    EXPECT_EQ(page->edtResult_GameName->count(), 1);
    EXPECT_EQ(all("sportlist").back().value("athletetype"), "-1");
    EXPECT_EQ(page->GroupSport, u8("田径"));

    page->LoadSchoolLists("SC1");
    EXPECT_EQ(page->CourseNames, (QStringList{u8("语文"), u8("数学")}));
    EXPECT_EQ(page->CourseChecks[1]->text(), u8("数学"));
    // Box 2 showed a course after the first load, so finding it hidden proves that surplus boxes
    // are put away when the list shrinks from 20 to 2.
    EXPECT_TRUE(page->CourseChecks[2]->isHidden());

    // No school: only the sports are asked for.
    server().clearRequests();
    // A null id must also empty the class box and its ids, not merely skip the request.
    page->LoadSchoolLists(QString());
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(all("sportlist").size(), 1u);
    EXPECT_TRUE(page->ClassIds.isEmpty());
    EXPECT_EQ(page->cmbClass->count(), 0);
    LocalClock::UseRealClock();
}

namespace {

// The caption a user reads above a filter: the label standing first in the filter's own column.
QString captionAbove(QWidget* control)
{
    // A std::function because the search calls itself for nested layouts. An item that holds no
    // layout passes null down, which the loop condition turns into a plain nullptr result.
    std::function<QLayout*(QLayout*)> columnOf = [&](QLayout* layout) -> QLayout* {
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            // Returns the innermost layout holding the control directly, so its first item is the
            // caption of that column and not of the whole panel.
            if (item->widget() == control)
                return layout;
            if (QLayout* inner = columnOf(item->layout()))
                return inner;
        }
        return nullptr;
    };
    QLayout* column = columnOf(control->parentWidget()->layout());
    // A column that was found holds at least the control, so item 0 exists. A first item that is
    // not a label gives null and thus an empty caption.
    auto* label = column ? qobject_cast<QLabel*>(column->itemAt(0)->widget()) : nullptr;
    return label && label != control ? label->text() : QString();
}

}  // namespace

TEST_F(AthleteFiltersTest, TheBarShowsItsTextsAndHoldsTheSchoolFilters)
{
    open(22, 12, 3, true, -1, 2);
    // One row per filter: the control's object name, the caption above it and the object name of
    // its direct parent.
    struct Case {
        const char* control;
        const char* caption;
        const char* panel;
    };
    const Case cases[] = {
        {"cmbEntryGame", "选择报名赛事", "plQueryGame"},
        {"cmbQuerySchool", "选择查询学校", "plQuery_School"},
        {"cmbUnit", "注册单位(双击清除)", "plQuery_Unit"},
        {"cmbUnitDeclare_Title", "二级申报单位", "plQuery_Unit_Declare"},
        {"cmbSport", "注册项目(双击清除)", "plQuery_Sport"},
        {"edtName_Search", "姓名或身份证号", "plQuery_Sport"},
        {"cmbClass", "所属班级", "plQuery_School_Athlete"},
        {"cmbFromCounty", "选送镇区", "plQuery_School_Athlete"},
        {"cmbCoach", "带训教练", "plQuery_School_Athlete"},
        {"cmbAthlete_Flag", "运动员类别", "plQuery_School_Athlete"},
        {"cmbQueryRequestType", "选择申请类别", "plQuery_RequestType"},
    };
    for (const Case& c : cases) {
        auto* w = control<QWidget>(c.control);
        // Stops at a name that finds no widget, before the lines below dereference it.
        ASSERT_TRUE(w);
        EXPECT_EQ(captionAbove(w), u8(c.caption)) << c.control;
        EXPECT_EQ(w->parentWidget()->objectName(), c.panel) << c.control;
    }
    EXPECT_EQ(page->edtName_Search->placeholderText(), u8("请输入姓名或身份证号"));
    EXPECT_EQ(page->btnQuery->text(), u8("查  询"));
    EXPECT_EQ(page->btnQuery->parentWidget()->objectName(), "plbtnQuery");
    EXPECT_EQ(page->rbAll->text(), u8("全部运动员"));
    EXPECT_EQ(page->rbOnlyConfirm->text(), u8("仅年度确认运动员"));
    EXPECT_EQ(page->rbOnlyNew->text(), u8("仅首次注册运动员"));
    // Spelling out std::pair on the first element fixes the list's type; the bare braces after it
    // convert to that type.
    for (const auto& [box, text] : {std::pair{page->chkOnlyFail, "仅包含未通过"},
                                    {page->chkOnlyOK, "仅包含已通过"}, {page->chkOnlyAllInfo, "仅包含申报资料齐全者"},
                                    {page->chkLeaveSchool, "包含已离校"}})
        EXPECT_EQ(box->text(), u8(text));
    EXPECT_EQ(page->chkLeaveSchool->parentWidget()->objectName(), "plQuery_Left");
    EXPECT_EQ(page->cmbQueryRequestType->count(), 18);
    EXPECT_EQ(page->cmbQueryRequestType->itemText(17), u8("变更所属县区"));
    // Under the list only the coach mode's choice is left.
    EXPECT_EQ(page->chkNotInDuty->parentWidget()->objectName(), "plLeft_Bottom");
    // findChildren searches all levels by default, so a combo box nested deeper in the panel would
    // be counted too.
    EXPECT_EQ(page->plLeft_Bottom->findChildren<QComboBox*>().size(), 0);
}
