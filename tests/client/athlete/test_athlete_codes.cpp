// The fixed code lists: their requests, the reject reasons placed by id,
// fetched once a run, and fetched again after a list got no answer.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

// Scripts the test server's answers for the lists the athlete page loads, then compares the page's
// boxes, menus and id lists with what was scripted. SetUp gives each list a default answer by
// title, so a test overrides just the one it wants to differ. The recorded requests are the second
// thing examined: portalTitles reduces them to titles in order, and clearing the record between
// two openings tells their requests apart. The gun and popup tests open no page; they set the
// login on DM and call the page's methods directly.
class AthleteCodesTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // Zero rows for these four lists, so an opening brings no athletes and the assertions rest
        // on the code lists.
        for (const char* title : {"phototitles", "athletelist", "delegationlist", "sportlist"})
            server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), title);
        const char* portal = "Interface_Common_Function_Portal";
        // The id is the place in the menu, counted from 1: id 2 lands on index 1. It comes twice,
        // and the later text, 照片不清, must win. Id 31 is one past the 30 actions and must be
        // dropped.
        server().answer(Role::Org, portal, replyRows(R"([{"id":"2","approvemsg":"缺照片"},{"id":"31","approvemsg":"多余"},
                                                    {"id":"2","approvemsg":"照片不清"}])"), "approvemsgs");
        server().answer(Role::Org, portal, replyRows(R"([{"level":"一级"}])"), "Athletelevels");
        server().answer(Role::Org, portal, replyRows(R"([{"id":"5","athleteflag":"学生"},{"id":"7","athleteflag":"社会"}])"),
                        "Athleteflags");
        // The row with id 0 must stay out of ScoreTypeRatios, which is expected to hold 0.5 alone.
        server().answer(Role::Org, portal, replyRows(R"([{"id":"0","scoretype":"无","ratio":"0"},
                                                    {"id":"1","scoretype":"双计分","ratio":"0.5"}])"), "athletescoretypes");
        server().answer(Role::Org, portal, replyRows(R"([{"enrollgrade":"初一"}])"), "gradelist");
        server().answer(Role::Org, portal, replyRows(R"([{"id":"1","traintype":"集训"}])"), "traintypes");
        server().answer(Role::Org, portal, replyRows(R"([{"id":"3","feedtype":"走读"}])"), "feedtypes");
        server().answer(Role::Org, portal, replyRows(R"([{"nationality":"汉族"}])"), "nationalitylist");
    }

    // Repeated titles are kept, so a list requested twice shows up twice. The cast lifts const for
    // the call to server().
    std::vector<std::string> portalTitles() const
    {
        std::vector<std::string> out;
        for (auto& r : const_cast<AthleteCodesTest*>(this)->server().requests("Interface_Common_Function_Portal"))
            out.push_back(r.value("functitle"));
        return out;
    }
};

TEST_F(AthleteCodesTest, TheListsAreFilledOnceARun)
{
    open(22, 11, 3, true);
    // Comparing whole vectors pins the order too, and a title requested twice in one opening would
    // fail.
    EXPECT_EQ(portalTitles(), (std::vector<std::string>{"approvemsgs", "Athletelevels", "Athleteflags",
                                                        "athletescoretypes", "gradelist", "traintypes", "feedtypes",
                                                        "nationalitylist"}));
    const auto reasons = page->pmApproveFail->actions();
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(reasons.size(), 30);
    EXPECT_EQ(reasons[1]->text(), u8("照片不清"));
    EXPECT_TRUE(reasons[1]->isVisible());
    EXPECT_FALSE(reasons[0]->isVisible());
    EXPECT_EQ(std::count_if(reasons.begin(), reasons.end(), [](QAction* a) { return a->isVisible(); }), 1);
    // The ids run parallel to the box's items: index 1 is id 7 and text 社会.
    EXPECT_EQ(page->AthleteFlagIds, (QStringList{"5", "7"}));
    EXPECT_EQ(page->cmbAthlete_Flag->count(), 2);
    EXPECT_EQ(page->cmbAthleteFlag_Athlete->itemText(1), u8("社会"));
    EXPECT_EQ(page->cmbEnrollRequestType->count(), 1);
    EXPECT_EQ(page->ScoreTypeRatios, QStringList{"0.5"});
    EXPECT_EQ(page->FeedTypeNames, QStringList{u8("走读")});
    EXPECT_EQ(page->cmbNationality->itemText(0), u8("汉族"));
    EXPECT_EQ(page->cmbResult_GameClass->count(), 16);
    EXPECT_EQ(page->cmbTraining_GameClass->count(), 18);
    EXPECT_EQ(page->cmbGameT_GameClass->count(), 0);
    EXPECT_TRUE(page->CodeListsLoaded);

    // The flag chosen as a filter of the school bar goes by its id; the next opening only resets it.
    open(22, 12, 3, true, -1, 2);
    ASSERT_TRUE(page->cmbAthlete_Flag->isVisibleTo(page.get()));
    // Index 1 is id 7 in AthleteFlagIds, which the request must carry instead of the text.
    page->cmbAthlete_Flag->setCurrentIndex(1);
    bool refused = false;
    QString why;
    const JsonValue request = page->AthleteListRequest(refused, why);
    ASSERT_TRUE(request.find("athleteflag"));
    EXPECT_EQ(request.find("athleteflag")->valueQText(), "7");
    // With the record emptied here, an empty title list after the next opening proves the lists
    // were not requested again.
    server().clearRequests();
    open(22, 11, 9, true);
    EXPECT_TRUE(portalTitles().empty());
    EXPECT_EQ(page->cmbAthlete_Flag->currentIndex(), -1);
}

TEST_F(AthleteCodesTest, AListWithoutAnAnswerIsFetchedAgain)
{
    // The error is used up by one request; after that the SetUp answer applies again, which gives
    // the second opening its one grade.
    server().answerOnce(Role::Org, "Interface_Common_Function_Portal", Reply::error(-3, "busy"), "gradelist");
    open(22, 11, 3, true);
    EXPECT_FALSE(page->CodeListsLoaded);
    EXPECT_EQ(page->cmbGrade_Athlete->count(), 0);
    server().clearRequests();
    open(22, 11, 9, true);
    // One failed list makes the page request the whole set of eight again, not just gradelist.
    EXPECT_EQ(portalTitles().size(), 8u);
    EXPECT_TRUE(page->CodeListsLoaded);
    EXPECT_EQ(page->cmbGrade_Athlete->count(), 1);
}

TEST_F(AthleteCodesTest, GunListsByCodeWithTheUnitQuoted)
{
    server().answerSql(Role::Org, "Info_Gun_Types", replyRows(R"([{"GunTypeID":"1","GunTypeName":"气步枪"}])"));
    server().answerSql(Role::Org, "tbAthlete_Info", replyRows(R"([{"fGlid":"A7","fXM":"王五"}])"));
    server().answerSql(Role::Org, "Info_Guns", replyRows(R"([{"GunID":"G1","GunType":"气手枪"}])"));
    DM->Login.userflag = 20;
    // The apostrophe would end an SQL literal early, so the statements must double it.
    DM->Login.unit = "O'Neil";
    DM->Login.orgid = "ORG1";
    page->PageFunctionCode = 41;
    page->LoadGunCodeLists();
    EXPECT_EQ(page->cmbGameType_Gun->itemText(0), u8("气步枪"));
    // One type was answered but two items are expected: 子弹 stands in front of the server's rows.
    ASSERT_EQ(page->cmbBuyPlan_GunType->count(), 2);
    EXPECT_EQ(page->cmbBuyPlan_GunType->itemText(0), u8("子弹"));
    EXPECT_EQ(page->cmbGun_Athletes->itemText(0), u8("王五|A7"));
    page->PageFunctionCode = 42;
    page->LoadGunCodeLists();
    EXPECT_EQ(page->cmbAthlete_Guns->itemText(0), u8("气手枪|G1"));
    std::vector<std::string> sql;
    for (auto& r : server().requests("APP_Open_Sql"))
        sql.push_back(r.sqlText);
    // Types, athletes and guns take one statement each over both calls, so code 42 does not fetch
    // the types again.
    ASSERT_EQ(sql.size(), 3u);
    EXPECT_NE(sql[1].find("fDBDW='O''Neil'"), std::string::npos) << sql[1];
    EXPECT_NE(sql[2].find("UnitName='O''Neil'"), std::string::npos) << sql[2];
}

TEST_F(AthleteCodesTest, TheResultProofIsHiddenForACoachWithoutPower)
{
    // Hiding needs both conditions: flag 23 with power 0. Either power 1 or flag 22 shows the
    // action.
    for (const auto& [flag, power, shown] : {std::tuple{23, 0, false}, {23, 1, true}, {22, 0, true}}) {
        DM->Login.userflag = flag;
        DM->Login.userpower = power;
        page->pmReport_TrainingPopup();
        page->pmReport_SchoolPopup();
        for (auto [menu, caption] : {std::pair{page->pmReport_Training, "该运动员成绩证明"},
                                     {page->pmReport_School, "运动员成绩证明"}})
            for (QAction* a : menu->actions()) {
                if (a->text() == u8(caption)) {
                    EXPECT_EQ(a->isVisible(), shown) << flag << "/" << power;
                }
            }
    }
}
