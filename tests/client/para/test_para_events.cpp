// The events: the event panel's load rules and field saves, the group
// panel's event creation and listing, deleting an event, and the batch
// settings of the rule tree's menu.
#include "ParaRuleTreeSupport.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWheelEvent>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// Builds the reply body for one event as a JSON array with a single row. The texts are pasted in
// unescaped, and extra lands right after the closing quote of Gender, so it has to begin with a
// comma to keep the JSON valid.
std::string eventRow(const std::string& type, const std::string& gender, const std::string& extra = "")
{
    return R"([{"EventID":"E1","EventName":"100米","ScoreTypeNo":"3","HaveToEntryFlag":"1","EventClassNo":"6",)"
           R"("EventTypeNo":")" +
           type + R"(","Gender":")" + gender + "\"" + extra + "}]";
}

}  // namespace

// Fixture for a page on which event E1 can be chosen. Both ways to a page, SetUp and freshPage,
// end in answerEvents, so a test starts with the type 0, gender M event as the default load and
// replaces that answer where it needs another row.
class ParaEventsTest : public ParaRuleTreeTest {
protected:
    void SetUp() override
    {
        ParaRuleTreeTest::SetUp();
        answerEvents();
    }

    // Same order as SetUp: the base class makes its page and answers first, then the event answers
    // go in on top.
    void freshPage()
    {
        ParaRuleTreeTest::freshPage();
        answerEvents();
    }

    void answerEvents()
    {
        // The rows give the score list its order: code 0 at position 0, code 3 at position 1. This
        // is why an event with ScoreTypeNo 3 is expected at index 1, and why choosing row 0 saves
        // code 0.
        server().answerSql(Role::Org, "from Info_Rank_ScoreType",
                           rowsJson(R"([{"ScoreTypeName":"不计分","ScoreTypeNo":"0"},{"ScoreTypeName":"田径计分","ScoreTypeNo":"3"}])"));
        // The last argument ties the answer to the eventinfo title, because loads, saves and new
        // events go through the same interface name and differ by title.
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(eventRow("0", "M").c_str()), "eventinfo");
    }

    // The row has to be registered before choose(4), since choosing the event level is what loads
    // it. The answer stays in force for later loads until another one replaces it.
    void showEvent(const std::string& row)
    {
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(row.c_str()), "eventinfo");
        choose(4);
    }
};

TEST_F(ParaEventsTest, LoadFillsTheRecordAndAppliesTheTypeRules)
{
    showEvent(eventRow("0", "M"));
    EXPECT_FALSE(page->plEventInfo->isHidden());
    EXPECT_EQ(page->edtEventName->text(), u8("100米"));
    EXPECT_EQ(page->cmbScoreTypeNo->currentIndex(), 1);
    EXPECT_EQ(page->cmbHaveToEntryFlag->currentIndex(), 1);
    // Class code 6 sits at index 2, so a list position must not be taken for the code.
    EXPECT_EQ(page->cmbEventClassNo->currentIndex(), 2);

    // Type, gender: label, the four per-entry limits (most, men, women, least), reserves.
    struct Case {
        const char* type;
        const char* gender;
        const char* label;
        bool most, men, least, reserves, genderBoxes;
        int typeIndex;
    };
    // The type opens the fields in steps: reserves from type 2 on, most and least from type 4 on.
    // The men's and women's limits also need a mixed gender, so type 1 with X shows the gender
    // boxes but keeps both limits closed. The gender ignores case but not blanks: "x" counts as
    // mixed, "X " does not. Types 7 and 12 have no list entry (index -1) and still get the general
    // label and open limits.
    const Case cases[] = {
        {"0", "M", "每单位限报人数", false, false, false, false, false, 0},
        {"1", "X", "每单位限报人数", false, false, false, false, true, 1},
        {"2", "M", "每单位限报对数", false, false, false, true, false, 2},
        {"3", "x", "每单位限报对数", false, true, false, true, true, 3},
        {"4", "X ", "每单位限报队数", true, false, true, true, false, 4},
        {"5", "X", "每单位限报队数", true, true, true, true, true, 5},
        {"8", "F", "每单位限报队数", true, false, true, true, false, 6},
        {"7", "M", "每单位限报数", true, false, true, true, false, -1},
        {"12", "X", "每单位限报数", true, true, true, true, true, -1},
    };
    // All cases run on one page, so a load must also close what the one before it opened: type 5
    // with X opens everything, and type 8 with F right after it has to shut the men's and women's
    // limits again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        showEvent(eventRow(c.type, c.gender));
        EXPECT_EQ(page->lbEntriesLimited->text(), u8(c.label));
        EXPECT_EQ(page->edtEntryAthletesLimited_Event->isEnabled(), c.most);
        EXPECT_EQ(page->edtEntryAthletesMale->isEnabled(), c.men);
        // The women's limit is checked against the men's column because the two open and close
        // together.
        EXPECT_EQ(page->edtEntryAthletesFemale->isEnabled(), c.men);
        EXPECT_EQ(page->edtEntryAthletesNoLess->isEnabled(), c.least);
        EXPECT_EQ(page->edtEntryReservesLimited->isEnabled(), c.reserves);
        // isHidden reads the widget's own hidden state, whereas isVisible would also depend on its
        // parents being shown.
        EXPECT_EQ(!page->chkOnlyMaleFlag->isHidden(), c.genderBoxes);
        EXPECT_EQ(page->cmbEventTypeNo->currentIndex(), c.typeIndex);
    }
    // The mixed switch of the event counts as a mixed group; unknown codes choose nothing.
    showEvent(R"([{"EventID":"E1","EventTypeNo":"2","Gender":"M","EnableGenderX":"1","ScoreTypeNo":"9",)"
              R"("HaveToEntryFlag":"5","IsOnlyOne":"1"}])");
    // Type 2 with gender M kept this limit closed in the table above; here only EnableGenderX
    // differs in what matters, and it opens the limit.
    EXPECT_TRUE(page->edtEntryAthletesMale->isEnabled());
    EXPECT_EQ(page->cmbScoreTypeNo->currentIndex(), -1);
    EXPECT_EQ(page->cmbHaveToEntryFlag->currentIndex(), -1);
    // IsOnlyOne is 1 in the row, so its code field opens. The row has no NeedTeamEvent, so the
    // team name stays closed.
    EXPECT_TRUE(page->edtOnlyOneCode->isEnabled());
    EXPECT_FALSE(page->edtTeamEventName->isEnabled());
}

TEST_F(ParaEventsTest, FieldSavesAndTheTypeChange)
{
    showEvent(eventRow("0", "M"));
    typeInto("edtEntriesLimited", "3");
    pressEnter("edtEntriesLimited");
    // Enter has already saved the value, so leaving the field afterwards must not save it again;
    // the count of one below covers both steps.
    leaveField("edtEntriesLimited");
    auto saves = titled("Interface_Game_Para_Function", "setevent");
    ASSERT_EQ(saves.size(), 1u);
    for (const auto& [key, value] :
         std::vector<std::pair<const char*, const char*>>{{"functype", "25"}, {"paratype", "0"}, {"gameid", "7"},
                                                          {"sportid", "S1"}, {"groupid", "G1"}, {"eventid", "E1"},
                                                          {"fieldname", "EntriesLimited"}, {"fieldvalue", "3"},
                                                          {"fieldtitle", ""}})
        EXPECT_EQ(saves[0].value(key), value) << key;

    // The code lists send codes, the score list its id, the compulsory list its position.
    struct Case {
        const char* combo;
        int row;
        const char* column;
        const char* value;
    };
    // Rows and codes drift apart further down the lists: type row 6 sends 8, the reverse of the
    // load above where type 8 selects index 6, and class row 9 sends 16.
    for (const Case& c : {Case{"cmbEventTypeNo", 6, "EventTypeNo", "8"}, Case{"cmbEventClassNo", 9, "EventClassNo", "16"},
                          Case{"cmbScoreTypeNo", 0, "ScoreTypeNo", "0"}, Case{"cmbHaveToEntryFlag", 2, "HaveToEntryFlag", "2"}}) {
        SCOPED_TRACE(c.combo);
        // Cleared for each list so that the count of one belongs to this choice alone.
        server().clearRequests();
        chooseItem(c.combo, c.row);
        saves = titled("Interface_Game_Para_Function", "setevent");
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_EQ(saves[0].value("fieldname"), c.column);
        EXPECT_EQ(saves[0].value("fieldvalue"), c.value);
    }

    // After a type change: the label and the limits by the new type; a relay opens as its load does.
    struct Change {
        int row;
        const char* label;
        bool most, men;
    };
    // The event's gender is M throughout, yet rows 5 and 7 are expected to open the men's limit
    // after the change. Rows 0 and 2 keep all the checked limits closed, and row 4 opens only most
    // and least.
    for (const Change& c : {Change{0, "每单位限报人数", false, false}, Change{2, "每单位限报对数", false, false},
                            Change{4, "每单位限报队数", true, false}, Change{5, "每单位限报队数", true, true},
                            Change{7, "每单位限报数", true, true}}) {
        SCOPED_TRACE(c.row);
        // Reloading gives each choice the same starting rules, instead of those left by the round
        // before.
        showEvent(eventRow("10", "M"));
        chooseItem("cmbEventTypeNo", c.row);
        EXPECT_EQ(page->lbEntriesLimited->text(), u8(c.label));
        EXPECT_EQ(page->edtEntryAthletesLimited_Event->isEnabled(), c.most);
        EXPECT_EQ(page->edtEntryAthletesNoLess->isEnabled(), c.most);
        EXPECT_EQ(page->edtEntryAthletesMale->isEnabled(), c.men);
    }

    // A refused type change leaves the rules as they were.
    showEvent(eventRow("0", "M"));
    // This answer fails every save until it is replaced, so the row 5 choice is refused and the
    // label must still be the one for type 0.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "保存失败"), "setevent");
    chooseItem("cmbEventTypeNo", 5);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("保存失败"));
    EXPECT_EQ(page->lbEntriesLimited->text(), u8("每单位限报人数"));
    // Puts the successful reply back; without it the check box saves below would be refused too.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setevent");

    // The check boxes: the team switch opens its inputs; the mixed switch shows the gender boxes.
    server().clearRequests();
    // The loaded row has neither switch set, so the first click on each box turns it on.
    clickTick("chkNeedTeamEvent");
    EXPECT_TRUE(page->edtTeamEventName->isEnabled());
    clickTick("chkEnableGenderX");
    EXPECT_FALSE(page->chkOnlyMaleFlag->isHidden());
    EXPECT_TRUE(page->edtEntryAthletesFemale->isEnabled());
    clickTick("chkEnableGenderX");
    // Switching the mixed flag off again saves 0 but does not hide the gender boxes.
    EXPECT_FALSE(page->chkOnlyMaleFlag->isHidden());
    saves = titled("Interface_Game_Para_Function", "setevent");
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].value("fieldname"), "NeedTeamEvent");
    EXPECT_EQ(saves[2].value("fieldvalue"), "0");

    // The sub-events and the code are never saved; on the group level nothing is.
    enterField("edtSubEventNames");
    leaveField("edtSubEventNames");
    choose(3);
    // The flag is set by hand and the exit handler called directly, so an edit counts as pending
    // and it is the group level that has to stop the save.
    page->EditingFlag = true;
    page->edtEventNameExit(page->edtEventName);
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setevent").empty());
}

// By default a QComboBox moves its selection on a wheel turn even while closed. Type 0 is at index
// 0, so one notch down would go to index 1 and could save a type nobody chose.
TEST_F(ParaEventsTest, TheWheelOverAClosedListScrollsAndSavesNothing)
{
    showEvent(eventRow("0", "M"));
    // Moves the focus away from the list, as when a user scrolls the page with the pointer merely
    // passing over it.
    page->plVBGamePara->setFocus();
    const int before = page->cmbEventTypeNo->currentIndex();
    const QPointF at(10, 10);
    // An angle delta of -120 is one notch of a standard wheel, turned downwards.
    QWheelEvent wheel(at, page->cmbEventTypeNo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->cmbEventTypeNo, &wheel);
    // Runs whatever the wheel event posted, so that a delayed change would show up in the checks
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->cmbEventTypeNo->currentIndex(), before);
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setevent").empty());
}

// The first click has no name and must end at the message; the single request counted after the
// second click confirms that nothing was sent for it.
TEST_F(ParaEventsTest, SingleNewEventSendsItsKeys)
{
    choose(3);
    click("btnEventNew");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请先输入小项名称！"));
    page->edtNewEventName->setText(u8(" 跳高 "));
    click("btnEventNew");
    auto sent = titled("Interface_Game_Para_Function", "newevent");
    ASSERT_EQ(sent.size(), 1u);
    // The vectors are compared in order, so the sequence of the keys counts as well as their
    // names. A single event sends eventname and no groupid, while an imported line sends groupid
    // and eventtitle.
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "gender", "groupname", "eventname",
                                                          "eventtype", "resulttype", "limited", "reservelimited",
                                                          "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(sent[0].value("gender"), "M");
    EXPECT_EQ(sent[0].value("groupname"), "甲组");
    EXPECT_EQ(sent[0].value("eventname"), "跳高");
    // The limit field was left empty and goes out as 0, not as an empty text.
    EXPECT_EQ(sent[0].value("limited"), "0");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "groupinfo").size(), 1u);
    // The name is trimmed for the request only; the field keeps what was typed, blanks included.
    EXPECT_EQ(page->edtNewEventName->text(), u8(" 跳高 "));

    // From here on the server refuses new events. The page must show the server's message and
    // leave the tree alone, so no rulelist request may follow.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "重复小项"), "newevent");
    server().clearRequests();
    page->edtNewEventLimited->setText("2");
    click("btnEventNew");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "newevent")[0].value("limited"), "2");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("重复小项"));
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());
}

TEST_F(ParaEventsTest, ADoubleClickAddsOneEvent)
{
    choose(3);
    page->edtNewEventName->setText(u8("跳高"));
    ASSERT_TRUE(page->btnEventNew->isVisible());
    // The second press of a double click must not add the event again, while separate clicks each
    // count.
    doubleClickAsUser(page->btnEventNew);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "newevent").size(), 1u);
    // Two clicks of their own are two requests.
    click("btnEventNew");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "newevent").size(), 2u);
}

TEST_F(ParaEventsTest, BatchLinesClearOnlyWhenThereIsSomethingToSend)
{
    choose(3);
    // Compared as a whole further down, because a missing condition would let the delete reach
    // events of other groups, sports or games.
    const std::string deleteSql =
        "delete from Info_Game_Sport_Events where OrgID='ORG1' and GameID=7 and SportID='S1' and GroupID='G1'";
    // Merges deletes and new events into one list in the order the server received them, which
    // shows that the delete came before the first line. rfind with position 0 tests only the start
    // of the statement.
    auto order = [this] {
        std::vector<std::string> out;
        for (const auto& r : server().requests())
            if (r.method == "APP_Open_Sql" && r.sqlText.rfind("delete", 0) == 0)
                out.push_back("delete");
            else if (r.value("functitle") == "newevent" || r.value("functitle") == "newallaroundevent")
                out.push_back(r.value("eventtitle"));
        return out;
    };
    // Title lines only: nothing deleted, nothing sent, the option cleared.
    server().answerSql(Role::Org, "^delete from Info_Game_Sport_Events", Reply());
    page->chkAutoClearEvents->setChecked(true);
    // The second line has no brackets and still counts as a title line.
    page->edtEvents->setPlainText(u8("【单项名称】\n200米单项"));
    // Answers are queued before the click, because the import asks its question while the click is
    // being handled.
    DialogService::PushAnswer(DialogService::Yes);
    click("btnEventImport");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有输入要导入的信息！"));
    EXPECT_TRUE(order().empty());
    EXPECT_FALSE(page->chkAutoClearEvents->isChecked());
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());

    // Blank lines only: nothing deleted or sent, the tree rebuilt, no message.
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->chkAutoClearEvents->setChecked(true);
    page->edtEvents->setPlainText("  \n\n ");
    DialogService::PushAnswer(DialogService::Yes);
    click("btnEventImport");
    EXPECT_TRUE(order().empty());
    // The one text shown is the question answered with Yes.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);

    // Lines to send: the delete first, then each line untrimmed; a title in the middle is skipped.
    server().clearRequests();
    page->chkAutoClearEvents->setChecked(true);
    // Both bracketed lines drop out, wherever they stand. The 100米 line keeps its outer blanks,
    // unlike the name of a single new event, which is trimmed.
    page->edtEvents->setPlainText(u8("【单项名称 限报人数】\n 100米，限报2人 \n【全能】\n跳远"));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnEventImport");
    EXPECT_EQ(order(), (std::vector<std::string>{"delete", " 100米，限报2人 ", "跳远"}));
    bool deleted = false;
    for (const auto& r : server().requests("APP_Open_Sql"))
        deleted = deleted || r.sqlText == deleteSql;
    EXPECT_TRUE(deleted);
    const auto sent = titled("Interface_Game_Para_Function", "newevent");
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "gender", "groupname", "groupid",
                                                          "eventtitle", "eventtype", "resulttype", "limited",
                                                          "reservelimited", "functionpass", "userid", "mstaffid",
                                                          "functitle"}));
    // The option switches itself off after use, so the next import does not delete again unless it
    // is ticked anew.
    EXPECT_FALSE(page->chkAutoClearEvents->isChecked());
    EXPECT_EQ(titled("Interface_Game_Para_Function", "groupinfo").size(), 1u);

    // A failed delete says so and sends nothing.
    freshPage();
    choose(3);
    server().answerSql(Role::Org, "^delete from Info_Game_Sport_Events", Reply::error(-5, "删除失败"));
    page->chkAutoClearEvents->setChecked(true);
    page->edtEvents->setPlainText(u8("跳远"));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnEventImport");
    EXPECT_EQ(order(), std::vector<std::string>{"delete"});
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除失败"));
    // After the failed delete the option stays ticked, since the old events are still there.
    EXPECT_TRUE(page->chkAutoClearEvents->isChecked());
}

TEST_F(ParaEventsTest, AllRoundLinesAndFailedLines)
{
    choose(3);
    page->chkAutoClearEvents->setChecked(true);
    page->edtEvents->setPlainText(u8("五项全能 100米 跳远\n七项全能 100米 跳高\n十项全能"));
    // answerOnce covers only the first request, so the first line is refused and the two after it
    // succeed.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "格式不对"), "newallaroundevent");
    DialogService::PushAnswer(DialogService::Yes);
    // The Yes starts the import; this No answers the question whether to stop after the failed
    // line, so all three lines are sent.
    DialogService::PushAnswer(DialogService::No);
    click("btnAllRoundImport");
    const auto sent = titled("Interface_Game_Para_Function", "newallaroundevent");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"paratype", "orgid", "gameid", "sportid", "gender", "groupname",
                                                          "groupid", "eventtitle", "functionpass", "userid", "mstaffid",
                                                          "functitle"}));
    // The clearing option is ticked here too, but the all-round import must not end with a delete.
    // It still unticks the option.
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty() ||
                server().requests("APP_Open_Sql").back().sqlText.rfind("delete", 0) != 0);
    EXPECT_FALSE(page->chkAutoClearEvents->isChecked());
    EXPECT_TRUE(DialogService::ShownTexts().contains(
        u8("五项全能 100米 跳远\r添加全能小项数据失败！\r格式不对\r\r 是否终止添加后续记录？")));

    // Yes after a failed ordinary line stops the rest.
    server().clearRequests();
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "格式不对"), "newevent");
    page->edtEvents->setPlainText(u8("跳远\n跳高"));
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnEventImport");
    EXPECT_EQ(titled("Interface_Game_Para_Function", "newevent").size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("跳远\r添加小项数据失败！\r格式不对\r\r 是否终止添加后续记录？"));
    // Stopping early still rebuilds the tree once, even though 跳高 was never sent.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "rulelist").size(), 1u);
}

TEST_F(ParaEventsTest, ListingLinesByTypeAndSport)
{
    // The unit of the limit follows the type: 人 for -1 and 0, 对 for 2, 队 for 3 and 5. A boat sport
    // turns it into 艇 for types 1, 2 and 4, but type 5 keeps 队. Types 8 and 9 leave the limit out,
    // as does type -1 in a boat sport, and only types 5 and 8 list most and least.
    struct Case {
        int type;
        bool boat;
        const char* line;
    };
    // Name, limited 2, most 6, least 4, reserves 1 for every row.
    const Case cases[] = {
        {-1, false, "甲，限报2人，替补1人"}, {-1, true, "甲，替补1人"},          {0, false, "甲，限报2人，替补1人"},
        {1, true, "甲，限报2艇，替补1人"},   {2, false, "甲，限报2对，替补1人"}, {2, true, "甲，限报2艇，替补1人"},
        {3, false, "甲，限报2队，替补1人"},  {4, true, "甲，限报2艇，替补1人"},  {5, false, "甲，限报2队，最多6人，最少4人，替补1人"},
        {5, true, "甲，限报2队，最多6人，最少4人，替补1人"},
        {8, false, "甲，最多6人，最少4人，替补1人"},
        {9, true, "甲，替补1人"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each number is passed twice, as the text to print and as the value that decides whether
        // its part appears.
        EXPECT_EQ(TFrmPara::EventLine(u8("甲"), c.type, c.boat, "2", 2, "6", 6, "4", 4, "1", 1), u8(c.line));
    }
    // With all values 0 each part drops out, even where the text is "0", and just the name is
    // left.
    EXPECT_EQ(TFrmPara::EventLine(u8("甲"), 8, false, "0", 0, "", 0, "", 0, "", 0), u8("甲"));

    // Double-clicking the memo twice lists the group's events twice, a boat sport in boats.
    choose(3);
    // The sport name makes this a boat sport, so type 2 with limit 2 reads 限报2艇 and not 限报2对.
    // Reserves of 0 and the empty athlete limits add nothing to the line.
    server().answerSql(Role::Org, "from Info_Game_Sport_Events a left outer join", rowsJson(R"([
        {"SportEnroll":"皮划艇激流回旋","EventName":"单人划艇","EntriesLimited":"2","EntryReservesLimited":"0",
         "EntryAthletesLimited":"","EntryAthletesNoLess":"","EventTypeNo":"2"}])"));
    page->edtEvents->clear();
    // Each double click asks its own question, so two answers are needed.
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    // A QPlainTextEdit receives its mouse events on the viewport, not on the widget itself. The
    // second listing is added below the first instead of replacing it.
    QTest::mouseDClick(page->edtEvents->viewport(), Qt::LeftButton);
    QTest::mouseDClick(page->edtEvents->viewport(), Qt::LeftButton);
    EXPECT_EQ(page->edtEvents->toPlainText(), u8("单人划艇，限报2艇\n单人划艇，限报2艇"));
}

TEST_F(ParaEventsTest, DeletingAnEventNeedsItsId)
{
    showEvent(eventRow("0", "M"));
    DialogService::PushAnswer(DialogService::Yes);
    page->mEventDelete->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将删除该比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该比赛小项？"));
    // A delete travels under the same setevent title as a field save, but with its own order of
    // keys.
    const auto sent = titled("Interface_Game_Para_Function", "setevent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), (std::vector<std::string>{"orgid", "gameid", "sportid", "eventid", "mstaffid", "functype",
                                                          "paratype", "fieldname", "fieldvalue", "fieldtitle",
                                                          "functionpass", "userid", "functitle"}));
    EXPECT_EQ(sent[0].value("eventid"), "E1");
    EXPECT_FALSE(page->plGroupInfo->isHidden());
    // The id has to be emptied along with the return to the group panel, or a later action could
    // still aim at the deleted event.
    EXPECT_TRUE(page->CurrentEventID.isEmpty());

    // On the group level there is no event id: nothing is asked or sent.
    server().clearRequests();
    DialogService::ClearShownTexts();
    // Calls the handler directly, since the event panel is not on show at the group level.
    page->plEventInfoDblClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setevent").empty());
}

TEST_F(ParaEventsTest, BatchSettingsCopyTheReadValuesToTheSisterEvents)
{
    struct Case {
        // A pointer to member and not a QAction pointer, because each round makes a new page and
        // the action has to be looked up on that one.
        QAction* TFrmPara::*item;
        const char* set;
        const char* where;
        const char* question;
    };
    // The set texts follow from the row answered below: the empty ScoreTypeNo and the "x" in
    // EntryAthletesNoLess both become 0, the other values are copied. The score type skips
    // all-around events, the other three skip events with OnlyResultFlag set. The last item covers
    // the whole sport instead of the group and copies EntriesLimited alone.
    const Case cases[] = {
        {&TFrmPara::mEventScoreType, "set ScoreTypeNo=0 ", "and GroupID='G1' and IsAllAround=0",
         "继续操作将修改该组中所有小项的计分模式！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {&TFrmPara::mEventLimited, "set EntriesLimited=4,EntryReservesLimited=1,EntryAthletesLimited=6,"
                                   "EntryAthletesMale=3,EntryAthletesFemale=3,EntryAthletesNoLess=0 ",
         "and GroupID='G1' and OnlyResultFlag=0",
         "继续操作将修改该组中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {&TFrmPara::mEventResultType, "set EventClassNo=6 ", "and GroupID='G1' and OnlyResultFlag=0",
         "继续操作将修改该组中所有小项的报名成绩格式！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {&TFrmPara::mEventLimitedSport, "set EntriesLimited=4 ", "and SportID='S1' and OnlyResultFlag=0",
         "继续操作将修改该大项中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        freshPage();
        // The pattern leaves room for extra columns after ResultTypeNo, so one answer serves the
        // menu items whether or not they read the athlete limits.
        server().answerSql(Role::Org, "^select ScoreTypeNo,EntriesLimited,EventClassNo,ResultTypeNo[A-Za-z,]* from Info_Game_Sport_Events",
                           rowsJson(R"([{"ScoreTypeNo":"","EntriesLimited":"4","EventClassNo":"6","ResultTypeNo":"0",
                                         "EntryReservesLimited":"1","EntryAthletesLimited":"6","EntryAthletesMale":"3",
                                         "EntryAthletesFemale":"3","EntryAthletesNoLess":"x"}])"));
        server().answerSql(Role::Org, "^update Info_Game_Sport_Events", Reply());
        showEvent(eventRow("0", "M"));
        // No writes without a Yes.
        DialogService::PushAnswer(DialogService::No);
        (page.get()->*c.item)->trigger();
        EXPECT_EQ(DialogService::ShownTexts().last(), u8(c.question));
        // The one statement is the read of the event's values; the update may only follow a Yes.
        EXPECT_EQ(server().requests("APP_Open_Sql").size(), 1u);
        EXPECT_FALSE(page->plEventInfo->isHidden());

        // Drops the statements of the refused run, so that index 0 below is the read and index 1
        // the update.
        server().clearRequests();
        DialogService::PushAnswer(DialogService::Yes);
        (page.get()->*c.item)->trigger();
        const auto sql = server().requests("APP_Open_Sql");
        ASSERT_EQ(sql.size(), 2u);
        // The values must come from the chosen event alone, hence the event id in the read, while
        // the update is bounded by group or sport.
        EXPECT_NE(sql[0].sqlText.find("where OrgID='ORG1' and GameID=7 and SportID='S1' and EventID='E1'"),
                  std::string::npos);
        EXPECT_NE(sql[1].sqlText.find(c.set), std::string::npos) << sql[1].sqlText;
        EXPECT_NE(sql[1].sqlText.find(c.where), std::string::npos) << sql[1].sqlText;
        // After a successful update the page goes back to the group of the event.
        EXPECT_FALSE(page->plGroupInfo->isHidden());
        EXPECT_EQ(page->CurrentGroupID, "G1");
    }
    // A refused update says so and keeps the event shown.
    freshPage();
    server().answerSql(Role::Org, "^select ScoreTypeNo,EntriesLimited,EventClassNo,ResultTypeNo[A-Za-z,]* from Info_Game_Sport_Events", rowsJson(R"([{"ScoreTypeNo":"2"}])"));
    // The read succeeds and only the update fails, so the page gets as far as the write before it
    // has to stop.
    server().answerSql(Role::Org, "^update Info_Game_Sport_Events", Reply::error(-7, "更新失败"));
    showEvent(eventRow("0", "M"));
    DialogService::PushAnswer(DialogService::Yes);
    page->mEventScoreType->trigger();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("更新失败"));
    EXPECT_FALSE(page->plEventInfo->isHidden());
}
