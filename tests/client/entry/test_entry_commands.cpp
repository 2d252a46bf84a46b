// The entry commands under each quota kind and the undo, against the demo:
// the entry lands in the data set's tables and the lists follow.
#include "EntryTestSupport.h"
#include "DuringHeldCall.h"

#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QTreeWidget>

class EntryCommandsTest : public EntryTest {
protected:
    // The first argument selects the data set, 0 for the entries proper and 1 for the test tables;
    // the second is the event's row in the entry list, where row 1 is TJ0102.
    void openEvent(int dataSet, int row) { openAthleteEvent(dataSet, row); }
    std::string storedQuota(const char* table, const std::string& eventId)
    {
        const auto rows = devserver::demoQuery(database,
                                               std::string("select IsNonQuota from ") + table +
                                                   " where AthleteID = 'A0002' and EventID = ?1",
                                               {eventId});
        return rows.empty() ? "<none>" : rows[0].at("IsNonQuota");
    }
};

TEST_F(EntryCommandsTest, EachCommandSendsItsQuotaKind)
{
    // The self-paid command has two outcomes: it sends kind 2 normally and 7 when the sport's
    // enableprepare parameter is 1. Entering with the team keeps kind 0 and differs only in
    // isteammember.
    struct Case {
        const char* what;
        std::function<void(TFrmEntry&)> run;
        bool prepare;
        const char* quota;
        const char* teamMember;
    };
    const Case cases[] = {
        {"new", [](TFrmEntry& p) { p.mEntryNewClick(); }, false, "0", "0"},
        {"self-paid", [](TFrmEntry& p) { p.mEntryNonquotaClick(); }, false, "2", "0"},
        {"prepared", [](TFrmEntry& p) { p.mEntryNonquotaClick(); }, true, "7", "0"},
        {"special", [](TFrmEntry& p) { p.mEntrySpecialClick(); }, false, "4", "0"},
        {"substitute", [](TFrmEntry& p) { p.mEntrySubstituteClick(); }, false, "5", "0"},
        {"national rank", [](TFrmEntry& p) { p.mEntryNationalRankClick(); }, false, "6", "0"},
        {"with the team", [](TFrmEntry& p) { p.mEntryTeamClick(); }, false, "0", "1"},
    };
    for (const Case& c : cases) {
        // Every case enters the same athlete for the same event. A new page drops the state of the
        // last case, and deleting the row before the event is opened lets the page load it as not
        // entered.
        page = std::make_unique<TFrmEntry>();
        devserver::demoQuery(database, "delete from Entry_Game_Event_Athletes where AthleteID = 'A0002' and EventID = 'TJ0102'",
                             {}, true);
        openEvent(0, 1);
        ASSERT_EQ(page->CurEventId, "TJ0102") << c.what;
        const int before = page->EnteredEventCount;
        if (c.prepare) {
            // The parameter is changed after the sport was opened, so the sport is clicked again
            // to be read anew. The athlete, team and event are then put back by hand, without
            // relying on what the click leaves selected; index 1 is the row of TJ0102.
            QListWidgetItem* sport = page->ListSports->item(0);
            setSportParameters(sport, {{"enableprepare", "1"}});
            const QString athlete = page->CurAthleteId;
            page->ListSportsItemClick(sport);
            page->CurAthleteId = athlete;
            page->AthleteDelegationId = "D02";
            page->CurEventSportId = "TJ";
            page->CurEventId = "TJ0102";
            page->CurEventIndex = 1;
        }
        c.run(*page);
        EXPECT_TRUE(shown().empty()) << c.what << ": " << shown();
        const auto request = lastRequest("Interface_Entry_Function", "entryathlete");
        // The keys are compared as an ordered list, so a parameter added, dropped or moved fails
        // here even if its value would be right.
        EXPECT_EQ(request.keys(),
                  (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype", "functitle",
                                            "gameid", "sportid", "eventid", "athleteid", "delegationid", "partnerno",
                                            "partnername", "result", "result2", "result3", "result4", "result5",
                                            "rankno", "isreserved", "isteammember", "isnonquota", "entryid",
                                            "testmode"}))
            << c.what;
        EXPECT_EQ(request.value("functype"), "5");
        EXPECT_EQ(request.value("isnonquota"), c.quota) << c.what;
        EXPECT_EQ(request.value("isteammember"), c.teamMember) << c.what;
        // -1 asks for an entry of its own. Joining an existing one sends that entry's number
        // instead, as the pairing test does with 2001.
        EXPECT_EQ(request.value("entryid"), "-1");
        EXPECT_EQ(request.value("delegationid"), "D02");
        // Checks the stored row too, so a kind that was sent correctly but not saved would be
        // noticed.
        EXPECT_EQ(storedQuota("Entry_Game_Event_Athletes", "TJ0102"), c.quota) << c.what;
        // The list checks are left out for the prepared case, whose event was set by hand and not
        // opened from the entry list.
        if (!c.prepare) {
            EXPECT_EQ(page->EnteredEventCount, before + 1) << c.what;
            EXPECT_EQ(TDM::ListItemData(page->ListEntry->item(1), "entryflag"), "1") << c.what;
            EXPECT_GT(page->CurEntryId, 1000) << c.what;
        }
    }
}

TEST_F(EntryCommandsTest, TestDataSetWritesTheTestTables)
{
    openEvent(1, 1);
    page->mEntryNewClick();
    EXPECT_TRUE(shown().empty()) << shown();
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "entryathlete").value("testmode"), "1");
    EXPECT_EQ(storedQuota("Entry_Game_Event_Athletes_Test", "TJ0102"), "0");
    // Both tables are read, since writing to the test table would not rule out a second row among
    // the real entries.
    EXPECT_EQ(storedQuota("Entry_Game_Event_Athletes", "TJ0102"), "<none>");
}

TEST_F(EntryCommandsTest, RefusalsAndMissingTeamOrGame)
{
    // An unknown team and an empty one are refused alike by the page, before any request is sent.
    // With a valid team the repeated event reaches the server, whose refusal has to leave the
    // entered count as it was.
    openEvent(0, 1);
    page->AthleteDelegationId = "XX";
    page->mEntryNewClick();
    page->AthleteDelegationId.clear();
    page->mEntrySpecialClick();
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    page->AthleteDelegationId = "D02";
    const int count = page->EnteredEventCount;
    page->CurEventId = "TJ0101";  // entered already: the server refuses
    page->mEntryNewClick();
    EXPECT_EQ(page->EnteredEventCount, count);
    // Without a game all three commands stop at the page, but the wording differs: a new entry
    // gets the shorter message, the team entry and the undo the longer one.
    page->CurGameId = 0;
    page->mEntryNewClick();
    page->mEntryTeamClick();
    page->mEntryDeleteClick();
    // Nothing clears the dialogs in between, so this list is the order of the six refusals above;
    // a step added or moved changes it.
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{utf8Text("请先选择报名队伍！"), utf8Text("请先选择报名队伍！"), utf8Text("该运动员已报名该项目！"),
                           utf8Text("赛事信息不明确！"), utf8Text("赛事信息不明确，报名！"),
                           utf8Text("赛事信息不明确，报名！")}));
}

TEST_F(EntryCommandsTest, UndoWithdrawsAndTheListsFollow)
{
    // Row 0: 男子甲组100米, where the athlete is entered.
    openEvent(0, 0);
    ASSERT_EQ(page->CurEventId, "TJ0101");
    ASSERT_EQ(page->EnteredEventCount, 1);
    page->mEntryDeleteClick();
    EXPECT_TRUE(shown().empty()) << shown();
    const auto request = lastRequest("Interface_Entry_Function", "entryundo");
    EXPECT_EQ(request.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                        "functitle", "gameid", "sportid", "eventid", "athleteid",
                                                        "testmode"}));
    EXPECT_EQ(request.value("functype"), "7");
    EXPECT_EQ(storedQuota("Entry_Game_Event_Athletes", "TJ0101"), "<none>");
    // The page's own count and the row's flag must follow the server, or the event would still
    // look entered after its row is gone.
    EXPECT_EQ(page->EnteredEventCount, 0);
    EXPECT_EQ(TDM::ListItemData(page->ListEntry->item(0), "entryflag"), "0");
    EXPECT_FALSE(page->plAthleteInfo->isEnabled());
    // The manager's tree shows the event without the athlete.
    EXPECT_EQ(page->TreeEventId, "TJ0101");
    // The event's node stays when its athlete leaves, so one top-level item is still expected.
    ASSERT_EQ(page->treeEntryAthletes->topLevelItemCount(), 1);

    // A second undo is refused by the server and changes nothing.
    page->mEntryDeleteClick();
    EXPECT_EQ(shown(), "该运动员没有报名该项目！");
}

TEST_F(EntryCommandsTest, PairingJoinsAnEntryOfTheTeam)
{
    // Prepares entry 2001 of team D02 for TJ0103 with A0009 as its only member, at place 1. The
    // page's athlete is of the same team and should therefore be offered this partner and take
    // place 2.
    devserver::demoQuery(database,
                         "insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, "
                         "EntryName, EntryNoDelegation) values ('DEMO01', 1, 'TJ', 'TJ0103', '2001', 'D02', '二中接力', 1)",
                         {}, true);
    devserver::demoQuery(database,
                         "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender) values "
                         "('DEMO01', 1, 'TJ', 'A0009', '李浩', 'M')",
                         {}, true);
    devserver::demoQuery(database,
                         "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
                         "GroupID, DelegationID, EntryNo) values ('DEMO01', 1, 'TJ', 'TJ0103', '2001', 'A0009', 'TJ01', "
                         "'D02', '1')",
                         {}, true);
    // Opened only after the rows above exist, so that the page loads the event with them in place.
    openEvent(0, 2);
    ASSERT_EQ(page->CurEventId, "TJ0103");
    page->mEntryPairClick();
    const auto request = lastRequest("Interface_Entry_Function", "paringlist");
    EXPECT_EQ(request.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                        "sportid", "eventid", "athleteid", "delegationid", "testmode",
                                                        "functitle"}));
    ASSERT_EQ(page->ListPairing->count(), 1);
    EXPECT_EQ(page->ListPairing->item(0)->text(), utf8Text("李浩"));
    EXPECT_FALSE(page->Layout_PairingList->isHidden());
    // The entry list is locked while the pairing list is open, so the event can't change under the
    // pairing; it is released once the join is done.
    EXPECT_FALSE(page->ListEntry->isEnabled());
    EXPECT_TRUE(page->mPairingEntry->isEnabled());
    EXPECT_FALSE(page->mPairingReserve->isEnabled());

    // Choosing the partner takes over the partner's entry number, which the join below sends as
    // entryid. Without the choice there would be no entry to join.
    page->ListPairingItemClick(page->ListPairing->item(0));
    EXPECT_EQ(page->CurEntryId, 2001);
    server().clearRequests();
    page->mPairingEntryClick();
    EXPECT_TRUE(shown().empty()) << shown();
    const auto join = lastRequest("Interface_Entry_Function", "entryathlete");
    EXPECT_EQ(join.value("entryid"), "2001");
    EXPECT_EQ(join.value("isreserved"), "0");
    EXPECT_EQ(page->CurEntryNo, 2);
    EXPECT_EQ(page->EnteredEventCount, 1);
    EXPECT_TRUE(page->Layout_PairingList->isHidden());
    EXPECT_TRUE(page->ListEntry->isEnabled());
    EXPECT_EQ(TDM::ListItemData(page->ListEntry->item(2), "entryflag"), "1");
}

// A pairing list that cannot load keeps the athlete's entered count.
TEST_F(EntryCommandsTest, FailedPairingListKeepsTheCount)
{
    openEvent(0, 2);
    ASSERT_EQ(page->EnteredEventCount, 1);
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "暂不能配对"),
                    "paringlist");
    page->mEntryReservedClick();
    EXPECT_EQ(shown(), "暂不能配对");
    EXPECT_EQ(page->EnteredEventCount, 1);
    EXPECT_TRUE(page->Layout_PairingList->isHidden());
    // After a failure the entry list must be usable again, as no pairing list is open from which
    // the user could go back.
    EXPECT_TRUE(page->ListEntry->isEnabled());
    page->AthleteDelegationId = "XX";
    page->mEntryPairClick();
    // Takes the last text, because the server's refusal from the first command is still in the
    // list.
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("请先选择报名队伍！"));
}

// The panel's cancel asks first; No withdraws nothing.
TEST_F(EntryCommandsTest, PanelCancelAsksFirst)
{
    openEvent(0, 0);
    // The answer has to be queued before the click, since the question is asked and answered while
    // the click is being handled.
    DialogService::PushAnswer(DialogService::No);
    click("btnDeleteEntry");
    EXPECT_EQ(shown(), "继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？");
    // The question comes before the request, so No leaves the server without any call.
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteEntry");
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "entryundo").value("eventid"), "TJ0101");
    EXPECT_EQ(storedQuota("Entry_Game_Event_Athletes", "TJ0101"), "<none>");
}

// A second click on the panel's cancel while the first waits for its reply
// sends nothing and asks nothing.
TEST_F(EntryCommandsTest, PanelCancelTakesNoSecondClickWhileItRuns)
{
    openEvent(0, 0);
    page->show();
    ASSERT_TRUE(page->btnDeleteEntry->isVisible());
    DialogService::PushAnswer(DialogService::Yes);
    // A second Yes lies ready in case a second question does appear. It would then be confirmed
    // and show up below as another dialog and another undo.
    DialogService::PushAnswer(DialogService::Yes);
    devserver::Reply slow = devserver::Reply::rows(JsonValue::array(), 8);
    // The reply is held back so that the first undo is still waiting when the second click
    // arrives.
    slow.held = true;
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", slow, "entryundo");
    // Has to exist before the first click, as that click doesn't return until its call has been
    // answered.
    const TDuringHeldCall second(server(), [this] { QTest::mouseClick(page->btnDeleteEntry, Qt::LeftButton); });
    QTest::mouseClick(page->btnDeleteEntry, Qt::LeftButton);
    // Lets anything the second click left in the event queue run before the dialogs and requests
    // are counted.
    QCoreApplication::processEvents();
    // Makes sure the second click really took place; otherwise the two counts of one would prove
    // nothing.
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    int undos = 0;
    // The comparison adds 1 for each undo request and 0 for any other call of the same interface.
    for (const auto& r : server().requests("Interface_Entry_Function"))
        undos += r.value("functitle") == "entryundo";
    EXPECT_EQ(undos, 1);
}
