// The code lists of each function: the requests sent and the choices filled.
#include "StaffTestSupport.h"

#include "ComboEdit.h"

#include <QComboBox>

namespace {

// Every list request of the opening, as method/functitle, in order.
std::string listRequests(const std::vector<devserver::RecordedRequest>& requests)
{
    std::string out;
    for (const auto& r : requests) {
        // SQL queries are left out, so the expected strings name the list functions alone.
        if (r.method == "APP_Open_Sql")
            continue;
        std::string title = r.value("functitle");
        // The athlete type is added in parentheses when the request carries one, which keeps typed
        // and untyped lists apart: mode 10 expects sportlist(1), mode 0 plain sportlist.
        if (r.method == "Interface_Athlete_Info_Function" && !r.value("athletetype").empty())
            title += "(" + r.value("athletetype") + ")";
        // The method name loses everything up to its first underscore, so Interface_Coach_Function
        // with sportlist becomes Coach_Function/sportlist. A name without an underscore stays
        // whole, because npos + 1 wraps to 0.
        out += (out.empty() ? "" : " ") + r.method.substr(r.method.find('_') + 1) + "/" + title;
    }
    return out;
}

}  // namespace

class StaffCodesTest : public StaffTest {};

TEST_F(StaffCodesTest, RequestsByFunction)
{
    // The block starts with a space so that it can follow another request directly; whatever is
    // joined after it must bring its own space. The case of mode 9 is the one that leaves it out.
    const std::string personal =
        " Common_Function_Portal/nationalitylist Common_Function_Portal/politicslist Common_Function_Portal/educationlist"
        " Common_Function_Portal/degreelist Common_Function_Portal/professionallist Common_Function_Portal/dutytypes"
        " Common_Function_Portal/dutylevels Common_Function_Portal/coachtypes";
    const struct {
        int mode, type;
        std::string requests;
    } cases[] = {
        {1, 23, "Coach_Function/phototitles Coach_Function/delegationlist Coach_Function/sportlist" + personal +
                    " Common_Function_Portal/coachclasses"},
        {2, 27, "Coach_Function/phototitles Coach_Function/delegationlist Common_Function_Portal/judgegameclasses"
                " Coach_Function/sportlist" + personal + " Common_Function_Portal/judgeclasses"},
        {10, 26, "Coach_Function/phototitles Athlete_Info_Function/delegationlist Athlete_Info_Function/sportlist(1)" +
                     personal + " Athlete_Info_Function/sportlist(1)"},
        {0, -40, "Coach_Function/phototitles Get_GameList/empower_gamelist Athlete_Info_Function/delegationlist(9)"
                 " Athlete_Info_Function/sportlist" + personal + " Org_Para_Function/sportslist"},
        {9, 30, "Coach_Function/phototitles Common_Function_Portal/userpowers Get_GameList/empower_gamelist"
                " Org_Para_Function/sportslist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // One page goes through all the cases, so the record is emptied before each opening. Lists
        // fetched by an earlier case are expected again: phototitles leads every string.
        server().clearRequests();
        open(c.type, c.mode, true);
        EXPECT_EQ(listRequests(server().requests()), c.requests);
    }
}

TEST_F(StaffCodesTest, ChoicesFilledAndChosen)
{
    // A manager never gets a unit chosen; the only sport is chosen.
    open(23, 1, false);
    EXPECT_EQ(page->cmbUnit->count(), 2);
    EXPECT_EQ(page->cmbUnit->currentIndex(), -1);
    EXPECT_EQ(page->cmbUnit_Staff->count(), 2);
    EXPECT_EQ(page->cmbSport->count(), 4);
    EXPECT_EQ(page->cmbSport_Staff->currentIndex(), -1);
    EXPECT_EQ(page->cmbNation->count(), 4);
    EXPECT_EQ(page->cmbCoachClass->itemText(0), u8("一级"));
    // The named coach categories, in code order: 1 to 9, then 19 as the tenth.
    ASSERT_EQ(page->cmbCoachType->count(), 10);
    // Position and code agree up to item 8, which is code 9. Item 9 is code 19, so the code of the
    // last entry can't be worked out from its index.
    EXPECT_EQ(page->cmbCoachType->itemText(0), u8("省级运动队教练"));
    EXPECT_EQ(page->cmbCoachType->itemText(8), u8("传统校教练"));
    EXPECT_EQ(page->cmbCoachType->itemText(9), u8("其他教练"));
    // A judge page takes the judge classes and game classes.
    open(27, 2, false);
    // Coach and judge pages share this combo. The first opening left 一级 at the top, so the judge
    // classes must replace the coach classes and not follow them.
    EXPECT_EQ(page->cmbCoachClass->itemText(0), u8("国际级"));
    EXPECT_EQ(page->cmbJudgeGameClass->count(), 3);

    // The game list of the account modes: name and id in one item.
    open(-35, 0, false);
    ASSERT_GT(page->cmbStaffGame->count(), 0);
    EXPECT_EQ(page->cmbStaffGame->itemText(0), u8("示范市第一届运动会|1"));
    EXPECT_EQ(page->cmbStaffSports->count(), 4);
}

TEST_F(StaffCodesTest, CompetitionStaffAlwaysOfferTheTeamStaffSport)
{
    // The refusal is set before the opening, which is when the lists are requested. It has to hold
    // for both sport list requests that mode 10 sends.
    server().answer(devserver::Role::Org, "Interface_Athlete_Info_Function", devserver::Reply::error(-1, "x"),
                    "sportlist");
    open(26, 10, true);
    // With the server's list refused, the one remaining entry is the one the page adds itself.
    ASSERT_EQ(page->cmbSport->count(), 1);
    EXPECT_EQ(page->cmbSport->itemText(0), u8("团部人员"));
    EXPECT_EQ(page->cmbSport_Staff->itemText(0), u8("团部人员"));
    // A failed list request stays silent here; the user gets no message for it.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(StaffCodesTest, OwnSchoolUsersGetTheSchoolsPowersAndNoUnitsOrSports)
{
    // The school is written after the sign-in, which sets no school fields, and before the
    // opening, which sends it as schoolid.
    signIn(30, 9);
    DM->Login.schoolid = "SCH01";
    DM->Login.schoolname = u8("示范市体育运动学校");
    open(30, 9, false);
    EXPECT_EQ(page->cmbUnit->count(), 0);
    EXPECT_EQ(page->cmbSport->count(), 0);
    ASSERT_EQ(titled("Interface_School_Function", "powerlist").size(), 1u);
    EXPECT_EQ(titled("Interface_School_Function", "powerlist")[0].value("schoolid"), "SCH01");
    EXPECT_EQ(page->cmbUserPower_Staff->count(), 4);
    // The nationality list stands for the personal lists, which mode 9 does not request.
    EXPECT_TRUE(titled("Interface_Common_Function_Portal", "nationalitylist").empty());
}

TEST_F(StaffCodesTest, SchoolCoachFindsTheOwnSchoolChosen)
{
    signIn(22, 9);
    DM->Login.isschoolcoach = true;
    DM->Login.schoolid = "SCH02";
    DM->Login.schoolname = u8("示范市第一中学");
    open(23, 3, false);
    // A school coach is offered the own school alone, already chosen, and SchoolId follows the
    // choice.
    ASSERT_EQ(page->cmbQuerySchool->count(), 1);
    EXPECT_EQ(page->cmbQuerySchool->currentIndex(), 0);
    EXPECT_EQ(page->SchoolId, "SCH02");
    // Another manager gets every school and chooses none.
    signIn(20, 9, "S0501");
    // signIn leaves this flag as it was, so it is cleared by hand. The login still holds SCH02,
    // which must not lead to a chosen school.
    DM->Login.isschoolcoach = false;
    open(23, 3, false);
    EXPECT_EQ(page->cmbQuerySchool->count(), 2);
    EXPECT_EQ(page->cmbQuerySchool->currentIndex(), -1);
    // A double click on the combo must not pick a school either.
    QTest::mouseDClick(page->cmbQuerySchool, Qt::LeftButton);
    EXPECT_EQ(page->cmbQuerySchool->currentIndex(), -1);
}
