// The sport panel: loading with its dependent fields, the field saves, the
// Delete-key clears of the dates and the schedule simulation.
#include "ParaTestSupport.h"

#include "OptionalDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QTreeWidget>

#include <algorithm>

namespace {

using devserver::Reply;
using devserver::Role;

// One game with one sport and no groups, so the tree gets a top item whose first child is S1, the
// item that showSport selects. Game type 48 decides the caption of chkNeedPosition checked further
// down.
const char* const kSportRecordRules = R"([{
 "orgid":"ORG1","gameid":7,"gametype":"48","gamename":"市运会","sportcounts":"1",
 "sports":[{"sportid":"S1","sportname":"田径","sportenroll":"田径","groupcounts":"0","groups":[]}]
}])";

// The row breaks off inside the value of EntrySourceType, so "extra" must begin with that value
// and its closing quote, and may then add more fields. It ends after the last field's value, as
// the closing brackets are added here. For example, extra 0" gives "EntrySourceType":"0"}].
std::string sportRow(const std::string& extra)
{
    return R"([{"SportID":"S1","SportEnroll":"田径","SportName":"田径","VenueName":"体育场","EntrySourceType":")" +
           extra + "}]";
}

}  // namespace

class ParaSportRecordTest : public ParaTest {
protected:
    // Many requests share one interface name, and the last argument of each answer tells them
    // apart. The saves and the simulation succeed by default; a test that needs a refusal scripts
    // its own answer over these.
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kSportRecordRules), 8), "rulelist");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"GameID":"7"}])"), "gameinfo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"photo":""}])"), "gamelogo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"sportlogo":""}])"), "sportlogo");
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setsport");
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setvenue");
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "schedulesimulate");
        server().answerSql(Role::Org, "from Info_Games", rowsJson(R"([{"GameName":"市运会","GameID":"7"}])"));
        // This is the "today" that the start date is compared with before a simulation, so the
        // outcome doesn't depend on the clock of the machine running the tests.
        server().answer(Role::Central, "Interface_Common_Function_Portal", rowsJson(R"([{"datetimestr":"2030-06-15"}])"),
                        "datetime");
    }

    // Loads S1 from the given row and can be called repeatedly in one test: the page is opened
    // only the first time, and later calls select the same item again and go through the click
    // handler with the new row. The row has to be scripted before the click, which asks for it.
    void showSport(const std::string& row)
    {
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(row.c_str()), "sportinfo");
        if (page->treeGameInfo->topLevelItem(0) == nullptr)
            open(3);
        page->treeGameInfo->setCurrentItem(page->treeGameInfo->topLevelItem(0)->child(0));
        page->treeGameInfoClick();
        // ASSERT_EQ returns without a value, so this helper has to stay void. A failure ends only
        // the helper, not the test that called it.
        ASSERT_EQ(page->CurrentSportID, "S1");
        // From here on a test sees only its own requests and messages, not those of the loading.
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // Sends both halves of a key stroke straight to the box, which therefore needs no focus.
    // sendEvent returns after the handler has run, including any question it asks, so the answer
    // must be queued beforehand.
    void releaseKey(QWidget* box, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
};

TEST_F(ParaSportRecordTest, LoadingSetsTheDependentFields)
{
    // National registration: which of age and place are open, by code.
    struct Case {
        // The code is what the row holds, the index is what the list must show for it; -1 means
        // that nothing is chosen.
        const char* code;
        int index;
        bool age, place;
    };
    // Codes 0 to 10 map to the index of the same number. Only age is open for 2, only place for 3,
    // 4, 5 and 7, both for 6, 8, 9 and 10. Code 13 has no entry, so nothing is chosen and both
    // fields are closed.
    const Case cases[] = {{"0", 0, false, false}, {"1", 1, false, false}, {"2", 2, true, false}, {"3", 3, false, true},
                          {"4", 4, false, true},  {"5", 5, false, true},  {"6", 6, true, true},  {"7", 7, false, true},
                          {"8", 8, true, true},   {"9", 9, true, true},   {"10", 10, true, true}, {"13", -1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Ends the value of EntrySourceType and opens the next field. For code 6 the row ends in
        // "EntrySourceType":"0","NationalEnrollType":"6"}].
        showSport(sportRow(std::string("0\",\"NationalEnrollType\":\"") + c.code + "\""));
        EXPECT_EQ(page->cmbNationalEnrollType->currentIndex(), c.index);
        EXPECT_EQ(page->edtNationalEnrollAge->isEnabled(), c.age);
        EXPECT_EQ(page->edtGameEventRank->isEnabled(), c.place);
    }
    EXPECT_EQ(page->edtVenueName->text(), u8("体育场"));

    // Open teams only in source type 1; no restriction clears the six fields.
    showSport(sportRow(R"(0","EntryAthletesLimited_G":"5","DisableEntryType":"0","DisableGameYear":"2023",
                          "NeedResult2":"1","ResultTitle2":"成绩","RuleFlag":"1","GameDateStart":"2030-07-01")"));
    // The row does hold a 5, but with source type 0 the field must come up empty as well as
    // disabled. The same goes for the year 2023 while DisableEntryType is 0.
    EXPECT_TRUE(page->edtEntryAthletesLimited_G->text().isEmpty());
    EXPECT_FALSE(page->edtEntryAthletesLimited_G->isEnabled());
    EXPECT_FALSE(page->plDisableEntry->isEnabled());
    EXPECT_TRUE(page->edtDisableGameYear->text().isEmpty());
    // NeedResult is missing from the row and NeedResult2 is "1": a missing flag counts as off, and
    // each title follows its own flag.
    EXPECT_FALSE(page->edtResultTitle->isEnabled());
    EXPECT_TRUE(page->edtResultTitle2->isEnabled());
    EXPECT_EQ(page->edtResultTitle2->text(), u8("成绩"));
    EXPECT_TRUE(page->chkSportRuleFlag->isChecked());
    // RuleFlag is in the row and the flag for the notice is not, so only the first of the two
    // delete actions may be offered.
    EXPECT_TRUE(page->mSportRuleDelete->isEnabled());
    EXPECT_FALSE(page->mSportNoticeDelete->isEnabled());
    EXPECT_EQ(page->edtGameDateStart->dateText(), "2030-07-01");
    // Game type 48 asks for the examination place.
    EXPECT_EQ(page->chkNeedPosition->text(), u8("需要报考试地点"));
    EXPECT_TRUE(server().requests("Interface_Game_Para_Function").empty());

    // The same values again, now with the two types that allow them: the 5 and the 2023 must
    // survive the loading.
    showSport(sportRow(R"(1","EntryAthletesLimited_G":"5","DisableEntryType":"2","DisableGameYear":"2023")"));
    EXPECT_EQ(page->edtEntryAthletesLimited_G->text(), "5");
    EXPECT_TRUE(page->edtEntryAthletesLimited_G->isEnabled());
    EXPECT_TRUE(page->plDisableEntry->isEnabled());
    EXPECT_EQ(page->edtDisableGameYear->text(), "2023");

    // A refused load keeps the panel and says why.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "没有该项目"), "sportinfo");
    // Calls the click handler directly, because showSport would script a good row again and clear
    // the message that is checked next.
    page->treeGameInfoClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有该项目"));
    EXPECT_EQ(page->edtDisableGameYear->text(), "2023");
}

TEST_F(ParaSportRecordTest, EveryTextEditAndCheckBoxSavesItsColumnAsTheUserLeavesIt)
{
    // Open teams, both national fields, the four titles and the restriction panel open.
    showSport(sportRow(R"(1","NationalEnrollType":"8","DisableEntryType":"1","NeedResult":"1","NeedResult2":"1",
                          "NeedResult3":"1","NeedResult4":"1")"));
    // What an edit accepts of the typed text. Digits2 and Digits3 stop after two and three digits;
    // Digits takes all four typed here.
    enum Kind { Text, Digits2, Digits3, Digits };
    // Pairs each control with the column its save must name. In most rows the column is the
    // control's name without its prefix; edtedtGameEventRankTeam loses only the first "edt".
    const struct {
        const char* control;
        const char* column;
        Kind kind;
    } edits[] = {
        {"edtSportName", "SportName", Text},
        {"edtShowOrder", "ShowOrder", Digits3},
        {"edtDelegationTeams", "DelegationTeams", Digits2},
        {"edtNonLocalPercent", "NonLocalPercent", Digits2},
        {"edtEntryEventsLimited", "EntryEventsLimited", Digits2},
        {"edtSportAthletesLimited", "SportAthletesLimited", Digits3},
        {"edtSportAthletesLimited_M", "SportAthletesLimited_M", Digits3},
        {"edtSportAthletesLimited_F", "SportAthletesLimited_F", Digits3},
        {"edtEntryAthletesLimited", "EntryAthletesLimited", Digits2},
        {"edtEntryAthletesLimited_M", "EntryAthletesLimited_M", Digits2},
        {"edtEntryAthletesLimited_F", "EntryAthletesLimited_F", Digits2},
        {"edtEntryAthletesLimited_G", "EntryAthletesLimited_G", Digits2},
        {"edtEntryAthletesLimited_G_M", "EntryAthletesLimited_G_M", Digits2},
        {"edtEntryAthletesLimited_G_F", "EntryAthletesLimited_G_F", Digits2},
        {"edtLeadersLimited", "LeadersLimited", Digits2},
        {"edtCoachsLimited", "CoachsLimited", Digits2},
        {"edtStaffsLimited", "StaffsLimited", Digits2},
        {"edtStaffsAddonLimited", "StaffsAddonLimited", Digits2},
        {"edtScoreTitle", "ScoreTitle", Text},
        {"edtSameLimitedCode", "SameLimitedCode", Text},
        {"edtNonQuotaLimited", "NonQuotaLimited", Digits2},
        {"edtNonQuotaTitle", "NonQuotaTitle", Text},
        {"edtSpecialLimited", "SpecialLimited", Digits2},
        {"edtSpecialTitle", "SpecialTitle", Text},
        {"edtNationalEnrollAge", "NationalEnrollAge", Digits2},
        {"edtGameEventRank", "GameEventRank", Digits2},
        {"edtedtGameEventRankTeam", "edtGameEventRankTeam", Digits2},
        {"edtResultTitle", "ResultTitle", Text},
        {"edtResultTitle2", "ResultTitle2", Text},
        {"edtResultTitle3", "ResultTitle3", Text},
        {"edtResultTitle4", "ResultTitle4", Text},
        {"edtDisableGameYear", "DisableGameYear", Digits},
        {"edtDisableIndivEventGroup", "DisableIndivEventGroup", Text},
        {"edtDisableIndivEventRank", "DisableIndivEventRank", Digits3},
        {"edtDisableTeamEventGroup", "DisableTeamEventGroup", Text},
        {"edtDisableTeamEventRank", "DisableTeamEventRank", Digits3},
    };
    // Requires exactly one save since the last clearing, so a field that saves twice fails too.
    // The keys are sorted first: their order doesn't matter here, but an extra, missing or
    // repeated key does.
    auto checkSave = [this](const char* column, const QString& value) {
        const auto saves = titled("Interface_Game_Para_Function", "setsport");
        ASSERT_EQ(saves.size(), 1u);
        const auto& r = saves[0];
        std::vector<std::string> keys = r.keys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"fieldname", "fieldtitle", "fieldvalue", "functionpass", "functitle",
                                                  "functype", "gameid", "mstaffid", "orgid", "paratype", "sportid",
                                                  "userid"}));
        EXPECT_EQ(r.value("orgid"), "ORG1");
        EXPECT_EQ(r.value("userid"), "13800000001");
        EXPECT_EQ(r.value("mstaffid"), "5001");
        EXPECT_EQ(r.value("gameid"), "7");
        EXPECT_EQ(r.value("sportid"), "S1");
        EXPECT_EQ(r.value("functype"), "22");
        EXPECT_EQ(r.value("paratype"), "0");
        EXPECT_EQ(r.value("fieldname"), column);
        EXPECT_EQ(r.value("fieldtitle"), "");
        EXPECT_EQ(QString::fromStdString(r.value("fieldvalue")), value);
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.control);
        server().clearRequests();
        // Guards the loading above: an edit that the row left closed would fail here by name
        // instead of at the missing save.
        ASSERT_TRUE(control<QLineEdit>(e.control)->isEnabled());
        // A letter and a digit too many show each edit's limits.
        const QString typed = e.kind == Text ? u8(" 标题 ") : QStringLiteral("9x876");
        // The letter x is refused and the digits are cut at the limit, so "9x876" becomes 98, 987
        // or 9876. A text loses its outer blanks before it is sent.
        const QString sent = e.kind == Text      ? u8("标题")
                             : e.kind == Digits2 ? QStringLiteral("98")
                             : e.kind == Digits3 ? QStringLiteral("987")
                                                 : QStringLiteral("9876");
        // Typing alone must not send anything by itself: the save belongs to leaving the field,
        // and checkSave would count a second request.
        typeInto(e.control, typed);
        leaveField(e.control);
        checkSave(e.column, sent);
    }

    // The columns have to be listed, as they can't always be derived from the control:
    // chkNeedEnrollBone saves NeedIDCardBone, and checkBoneAgeNeedMonth has another prefix than
    // the rest.
    const std::pair<const char*, const char*> boxes[] = {
        {"chkNeedResult", "NeedResult"},
        {"chkNeedResult2", "NeedResult2"},
        {"chkNeedResult3", "NeedResult3"},
        {"chkNeedResult4", "NeedResult4"},
        {"chkFirstClassQuota", "FirstClassQuota"},
        {"chkTrainingNonQuotaFlag", "TrainingNonQuotaFlag"},
        {"chkEventsNonQuotaFlag", "EventsNonQuotaFlag"},
        {"chkNationalRankQuota", "NationalRankQuota"},
        {"chkDoubleNonQuotaFlag", "DoubleNonQuotaFlag"},
        {"chkForeignNonQuotaFlag", "ForeignNonQuotaFlag"},
        {"chkForeignOnlySoloFlag", "ForeignOnlySoloFlag"},
        {"chkNeedSubEventResult", "NeedSubEventResult"},
        {"chkNeedShirtNo", "NeedShirtNo"},
        {"chkNeedBallCapNo", "NeedBallCapNo"},
        {"chkNeedPosition", "NeedPosition"},
        {"chkNeedBoatNo", "NeedBoatNo"},
        {"chkNeedGrip", "NeedGrip"},
        {"chkNeedLeftRight", "NeedLeftRight"},
        {"chkNeedShirtColor", "NeedShirtColor"},
        {"chkNeedWeightAgain", "NeedWeightAgain"},
        {"chkNeedHitNo", "NeedHitNo"},
        {"chkNeedGoalKeeper", "NeedGoalKeeper"},
        {"chkNeedSchoolGrade", "NeedSchoolGrade"},
        {"chkNeedRank", "NeedRank"},
        {"chkNeedBIbID", "NeedBIbID"},
        {"chkNeedEnrollBone", "NeedIDCardBone"},
        {"checkBoneAgeNeedMonth", "BoneAgeNeedMonth"},
        {"chkDisableEntryTimes", "DisableEntryTimes"},
        {"chkDisableEntryTimes2", "DisableEntryTimes2"},
        {"chkDisableAppEnroll", "DisableAppEnroll"},
        {"chkDisableFeeFlag", "DisableFeeFlag"},
        {"chkDisableCultureResult", "DisableCultureResult"},
        {"chkDisableFitnessResult", "DisableFitnessResult"},
        {"chkDisableRelatedSport", "DisableRelatedSport"},
        {"chkEntryAfterDeclareFlag", "EntryAfterDeclareFlag"},
        {"chkEntrySchoolUnitFlag", "EntrySchoolUnitFlag"},
        {"chkStaffCountsEntryFlag", "StaffCountsEntryFlag"},
        {"chkNeedApprove", "NeedApprove"},
        {"chkDisableEntryFlag", "DisableEntryFlag"},
    };
    for (const auto& [box, column] : boxes) {
        SCOPED_TRACE(box);
        server().clearRequests();
        // Reads the loaded state instead of assuming it. A box loaded ticked sends "0" and then
        // "1", one loaded empty sends "1" and then "0". The second click also puts the box back,
        // so later rows find the panel as it was loaded.
        const bool was = control<QCheckBox>(box)->isChecked();
        clickTick(box);
        checkSave(column, was ? QStringLiteral("0") : QStringLiteral("1"));
        // Each click has to give one save of its own, so the first one is cleared before the
        // second click.
        server().clearRequests();
        clickTick(box);
        checkSave(column, was ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The result boxes were loaded ticked: their titles followed them out and back.
    EXPECT_TRUE(page->edtResultTitle4->isEnabled());
}

TEST_F(ParaSportRecordTest, FieldsSaveTheirOwnColumns)
{
    showSport(sportRow("0\""));
    typeInto("edtShowOrder", "12");
    leaveField("edtShowOrder");
    // The venue goes out under its own title, "setvenue", and with functype 27 instead of 22. That
    // is why only one "setsport" request is expected after two fields were left.
    typeInto("edtVenueName", u8("新场馆"));
    leaveField("edtVenueName");
    const auto sport = titled("Interface_Game_Para_Function", "setsport");
    ASSERT_EQ(sport.size(), 1u);
    EXPECT_EQ(sport[0].value("fieldname"), "ShowOrder");
    EXPECT_EQ(sport[0].value("fieldvalue"), "12");
    EXPECT_EQ(sport[0].value("functype"), "22");
    EXPECT_EQ(sport[0].value("sportid"), "S1");
    const auto venue = titled("Interface_Game_Para_Function", "setvenue");
    ASSERT_EQ(venue.size(), 1u);
    EXPECT_EQ(venue[0].value("fieldname"), "VenueName");
    EXPECT_EQ(venue[0].value("fieldvalue"), "新场馆");
    EXPECT_EQ(venue[0].value("functype"), "27");

    // A result box saves and its title follows.
    server().clearRequests();
    // The row holds no NeedResult3, so the box starts empty and the click sends "1" and opens its
    // title.
    clickTick("chkNeedResult3");
    ASSERT_EQ(titled("Interface_Game_Para_Function", "setsport").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setsport")[0].value("fieldvalue"), "1");
    EXPECT_TRUE(page->edtResultTitle3->isEnabled());

    // A list without a choice sends "-1".
    server().clearRequests();
    page->cmbNationalEnrollType->setCurrentIndex(-1);
    // Opens an edit by hand, since the index was set from code and no user has touched the list.
    // The handler is then called as if the popup had closed.
    page->BeginEdit();
    page->cmbNationalEnrollTypeClosePopup(page->cmbNationalEnrollType);
    ASSERT_EQ(titled("Interface_Game_Para_Function", "setsport").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setsport")[0].value("fieldvalue"), "-1");

    // Entered and left unchanged, the field sends its value again; the exit
    // save's failure is silent.
    server().clearRequests();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "保存失败"), "setsport");
    // Sets the text from code before the field is entered, so entering and leaving it is no change
    // by the user. The "3" must still be sent, and must stay in the field although the save is
    // refused.
    page->edtDelegationTeams->setText("3");
    enterField("edtDelegationTeams");
    leaveField("edtDelegationTeams");
    ASSERT_EQ(titled("Interface_Game_Para_Function", "setsport").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setsport")[0].value("fieldvalue"), "3");
    EXPECT_EQ(page->edtDelegationTeams->text(), "3");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

TEST_F(ParaSportRecordTest, DeleteClearsTheFieldOfItsOwnBox)
{
    struct Case {
        const char* box;
        const char* field;
        const char* question;
        bool simulates;
    };
    // Each box has its own column and its own wording of the question, so a handler tied to the
    // wrong box shows up in either. Only the two dates of the competition itself lead to a
    // simulation.
    const Case cases[] = {
        {"edtTestStartDate", "TestStartDate", "继续操作将清除报名测试开始时间设置！", false},
        {"edtTestEndDate", "TestEndDate", "继续操作将清除报名测试截止时间设置！", false},
        {"edtEntryStartDate", "EntryStartDate", "继续操作将清除报名开始时间设置！", false},
        {"edtEntryEndDate", "EntryEndDate", "继续操作将清除报名截止时间设置！", false},
        {"edtEntryModifyDate", "EntryModifyDate", "继续操作将清除延长调整截止时间设置！", false},
        {"edtNationalEndDate", "NationalEndDate", "继续操作将清除全国注册出生日期设置！", false},
        {"edtGameDateStart", "GameDateStart", "继续操作将清除本项比赛开始时间设置！", true},
        // The start date is after the server's today: the simulation follows.
        {"edtGameDateEnd", "GameDateEnd", "继续操作将清除本项比赛截止时间设置！", true},
    };
    // All eight dates are filled, so each box has something to clear. The text starts inside
    // EntrySourceType, as sportRow expects.
    const std::string dates = R"(0","TestStartDate":"2030-01-01","TestEndDate":"2030-01-02","EntryStartDate":"2030-01-03",
        "EntryEndDate":"2030-01-04","EntryModifyDate":"2030-01-05","NationalEndDate":"2010-01-01",
        "GameDateStart":"2030-07-01","GameDateEnd":"2030-07-09")";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Loading again for each case brings back the date that the case before cleared.
        showSport(sportRow(dates));
        auto* box = control<TOptionalDateEdit>(c.box);
        // Another key, or No, changes nothing.
        releaseKey(box, Qt::Key_Backspace);
        // Queued only after the Backspace, which must not ask anything; the No is meant for the
        // Delete that follows.
        DialogService::PushAnswer(DialogService::No);
        releaseKey(box, Qt::Key_Delete);
        EXPECT_FALSE(box->dateText().isEmpty());
        EXPECT_TRUE(server().requests("Interface_Game_Para_Function").empty());

        DialogService::PushAnswer(DialogService::Yes);
        releaseKey(box, Qt::Key_Delete);
        EXPECT_EQ(DialogService::ShownTexts().last(), u8(c.question) + u8("\r\r是否真的清除？"));
        EXPECT_TRUE(box->dateText().isEmpty());
        const auto saves = titled("Interface_Game_Para_Function", "setsport");
        ASSERT_EQ(saves.size(), 1u);
        // The order counts in this comparison, and mstaffid stands in the list twice. The saves of
        // the edits and check boxes carry it once.
        EXPECT_EQ(saves[0].keys(), (std::vector<std::string>{"orgid", "gameid", "sportid", "mstaffid", "functype",
                                                              "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                              "functionpass", "userid", "mstaffid", "functitle"}));
        EXPECT_EQ(saves[0].value("fieldname"), c.field);
        EXPECT_EQ(saves[0].value("fieldvalue"), "");
        const auto simulations = titled("Interface_Game_Para_Function", "schedulesimulate");
        // Only the confirmed Delete may lead to a simulation, and it comes on top of the save, not
        // in its place.
        ASSERT_EQ(simulations.size(), c.simulates ? 1u : 0u);
        if (c.simulates) {
            EXPECT_EQ(simulations[0].keys(),
                      (std::vector<std::string>{"orgid", "gameid", "sportid", "mstaffid", "startdate", "enddate",
                                                "paratype", "functionpass", "userid", "mstaffid", "functitle"}));
            // The cleared date goes out empty and the other one as loaded: clearing the start
            // sends "" and 2030-07-09, clearing the end sends 2030-07-01 and "". Clearing the
            // start simulates although no start is left to compare with today.
            EXPECT_EQ(simulations[0].value("startdate"), box == page->edtGameDateStart ? "" : "2030-07-01");
            EXPECT_EQ(simulations[0].value("enddate"), box == page->edtGameDateEnd ? "" : "2030-07-09");
        }
    }
}

TEST_F(ParaSportRecordTest, TheSimulationWaitsForAStartAfterTodayAndReportsAFailure)
{
    struct Case {
        const char* start;
        bool simulates;
    };
    // The server's today is 2030-06-15.
    for (const Case& c : {Case{"2030-06-15", false}, Case{"2030-06-14", false}, Case{"2030-06-16", true}}) {
        SCOPED_TRACE(c.start);
        showSport(sportRow(std::string("0\",\"GameDateStart\":\"") + c.start + "\",\"GameDateEnd\":\"2030-07-09\""));
        // Delete asks before it clears, so the Yes has to be waiting when the key arrives.
        DialogService::PushAnswer(DialogService::Yes);
        releaseKey(page->edtGameDateEnd, Qt::Key_Delete);
        EXPECT_EQ(titled("Interface_Game_Para_Function", "schedulesimulate").size(), c.simulates ? 1u : 0u);
    }

    // Closing the picker without an open edit sends nothing.
    showSport(sportRow("0\",\"GameDateStart\":\"2030-07-01\""));
    // The date is loaded and lies after today, so the missing edit is the only thing that keeps
    // the handler from saving and simulating.
    page->edtGameDateStartClosePicker(page->edtGameDateStart);
    EXPECT_TRUE(server().requests("Interface_Game_Para_Function").empty());

    // With an open edit: the save, then the simulation; its failure is said.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "编排模拟失败"), "schedulesimulate");
    page->BeginEdit();
    page->edtGameDateStartClosePicker(page->edtGameDateStart);
    // The date was not changed, yet with an edit open it is saved as it stands.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setsport").at(0).value("fieldvalue"), "2030-07-01");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("编排模拟失败"));
    // The failure came from the simulation, after the save had gone through, so the edit must be
    // closed all the same.
    EXPECT_FALSE(page->EditingFlag);

    // A refused save asks no simulation.
    server().clearRequests();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "保存失败"), "setsport");
    // The edit has to be opened again, as the one before was closed by its save. The simulation is
    // still scripted to fail, so the last message tells which of the two requests was refused.
    page->BeginEdit();
    page->edtGameDateEndClosePicker(page->edtGameDateEnd);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("保存失败"));
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "schedulesimulate").empty());
}
