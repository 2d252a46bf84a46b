// The entry panel of an event: the commands and boxes it offers, the result
// fields typed and saved one at a time, the panel's save, the withdrawal from
// the entries tree, the menu at the pointer and the size rules.
#include "EntryTestSupport.h"
#include "DuringHeldCall.h"
#include "../RightClickTestSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"
#include "datamodule/DataModule_TreeBuild.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace {

using Values = std::map<std::string, std::string>;

// Every value goes in as a JSON string, numbers too. The map keeps its keys sorted, so the object
// is built in alphabetical order whatever order a test writes. A key left out is absent from the
// object, which is a different case from a key with an empty value.
JsonValue objectOf(const Values& values)
{
    JsonValue out = JsonValue::object();
    for (const auto& [key, value] : values)
        out.add(key, JsonValue::string(value));
    return out;
}

// A resultinfo reply of count slots of the entry, result ids 1, 2, 3 ...
devserver::Reply resultSlots(int count, const char* eventId, const char* entryId, std::vector<std::string> ids = {})
{
    // Slot i takes its result id from ids while that list lasts and its own number after that.
    // With count 3 and ids {"1", "9", "7"} the second slot is titled 成绩2 but carries result id 9;
    // with no ids it carries 2.
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        rows.append(objectOf({{"resulttitle", "成绩" + n},
                              {"resultformat", "格式" + n},
                              {"result", ""},
                              {"resulttype", "5"},
                              {"eventid", eventId},
                              {"entryid", entryId},
                              {"resultid", i < static_cast<int>(ids.size()) ? ids[i] : n}}));
    }
    return devserver::Reply::rows(std::move(rows), 8);
}

}  // namespace

// Shared ground of the tests below, which reach the panel in two ways. openSport with clickEvent
// puts one hand-made event item in the list, so a test can choose its keys; openAthleteEvent loads
// an athlete's events from the demo database, so a save can be followed into its rows. Results are
// then read in three places: the widgets, the requests the server recorded (sent) and the database
// (stored).
class EntryPanelTest : public EntryTest {
protected:
    // The track sport of the demo game with these entry parameters.
    void openSport(const Values& parameters = {})
    {
        // The context has to be set before the page opens, and the open has to leave game 1
        // current. A failed ASSERT here returns from this helper alone, and the calling test goes
        // on with a page that has no sport clicked.
        page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
        page->OpenEntryPage(0);
        ASSERT_EQ(page->CurGameId, 1);
        QListWidgetItem* sport = page->ListSports->item(0);
        // The parameters go onto the item before the click, because the click is what takes the
        // sport over with them.
        setSportParameters(sport, parameters);
        page->ListSportsItemClick(sport);
    }
    // An event item of these keys, clicked.
    void clickEvent(const Values& keys)
    {
        { TItemListView::Fill fill(page->ListEntry); }
        // The Fill scope above has already ended and left the list empty, so the new item is row 0
        // even when a test calls this many times.
        page->ListEntry->AddItem(QStringLiteral("项目"), QString(), objectOf(keys));
        // The row is made current first and the handler is then called directly with the item. No
        // mouse event is involved, so the page need not be shown.
        page->ListEntry->setCurrentRow(0);
        page->ListEntryItemClick(page->ListEntry->item(0));
    }
    std::string stored(const char* column, const char* eventId)
    {
        // The column name is joined into the text because SQL binds values, not names. The event
        // id is bound as ?1.
        const auto rows = devserver::demoQuery(database,
                                               std::string("select ") + column +
                                                   " as v from Entry_Game_Event_Athletes a join "
                                                   "Entry_Game_Event_Entries n on n.OrgID = a.OrgID and n.GameID = "
                                                   "a.GameID and n.SportID = a.SportID and n.EventID = a.EventID and "
                                                   "n.EntryID = a.EntryID where a.AthleteID = 'A0002' and a.EventID = ?1",
                                               {eventId});
        return rows.empty() ? "<none>" : rows[0].at("v");
    }
    // Picks the requests of one functitle out of those recorded since the last clearRequests, so
    // counts add up over a test unless it clears in between. The result is a copy and does not
    // grow with later requests.
    std::vector<devserver::RecordedRequest> sent(const std::string& title)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_Entry_Function"))
            if (r.value("functitle") == title)
                out.push_back(r);
        return out;
    }
};

// Every row of the commands table: which of the nine commands the item offers.
TEST_F(EntryPanelTest, CommandsOfferedByTypeStateAndFlags)
{
    const Values allOn = {{"teamflag", "1"},   {"reserveflag", "1"},    {"enablenonquota", "1"}, {"enableprepare", "1"},
                          {"specialflag", "1"}, {"substituteflag", "1"}, {"unitedflag", "1"},     {"resulttype", "0"}};
    const Values allOff = {{"teamflag", "0"},   {"reserveflag", "0"},    {"enablenonquota", "0"}, {"enableprepare", "0"},
                           {"specialflag", "0"}, {"substituteflag", "0"}, {"unitedflag", "0"},     {"resulttype", "0"}};
    struct Case {
        const char* what;
        const char* type;  // nullptr: no eventtype key
        const char* entryFlag;
        bool flagsOn;
        // Keys laid over the chosen flag set, so that a case can change one flag alone.
        Values extra;
        int listMode;
        int power;
        const char* nationalRank;
        // Delete, New, Pair, Team, Reserved, Nonquota, Special, Substitute, NationalRank
        const char* shown;
    };
    // In "pair, all offered", ".xx.xxx.." reads New, Pair, Reserved, Nonquota and Special: a pair
    // gets no Team, Substitute or NationalRank although each flag is on. Three rows cover less
    // obvious readings. An empty entryflag counts as entered, an empty teamflag still offers Team,
    // and enableprepare alone brings up Nonquota. In a query list, power 99 takes the place of the
    // right to change and 98 does not.
    const Case cases[] = {
        {"entered, changes allowed", "1", "1", true, {}, 1, 9, "1", "x........"},
        {"entered, query list, power 99", "1", "1", true, {}, 0, 99, "1", "x........"},
        {"entered, query list, power 98", "1", "1", true, {}, 0, 98, "1", "........."},
        {"entered by an empty flag", "1", "", true, {}, 1, 9, "1", "x........"},
        {"single, all offered", "1", "0", true, {}, 1, 9, "1", ".x.xxxxxx"},
        {"single, nothing offered", "0", "0", false, {}, 1, 9, "0", ".x......."},
        {"single, team flag missing", "1", "0", false, {{"teamflag", ""}}, 1, 9, "0", ".x.x....."},
        {"single, prepare places only", "1", "0", false, {{"enableprepare", "1"}}, 1, 9, "0", ".x...x..."},
        {"pair, all offered", "2", "0", true, {}, 1, 9, "1", ".xx.xxx.."},
        {"group, nothing offered", "5", "0", false, {}, 1, 9, "1", ".xx......"},
        {"team, all offered", "8", "0", true, {}, 1, 9, "1", ".x..xx..x"},
        {"type 6", "6", "0", true, {}, 1, 9, "1", "........."},
        {"type 9", "9", "0", true, {}, 1, 9, "1", "........."},
        {"type 10", "10", "0", true, {}, 1, 9, "1", "........."},
        {"no type: 9", nullptr, "0", true, {}, 1, 9, "1", "........."},
    };
    for (const Case& c : cases) {
        // A new page for each case, so that no action keeps its visibility from the case before.
        // The login lives in DM and outlasts the page, which is why the power is set in every case
        // as well.
        page = std::make_unique<TFrmEntry>();
        openSport({{"enablenationalrank", c.nationalRank}});
        // List mode and power are set once the page is open and before the event click, since the
        // click decides from them what to show.
        page->EventListMode = c.listMode;
        DM->Login.userpower = c.power;
        Values keys = c.flagsOn ? allOn : allOff;
        for (const auto& [k, v] : c.extra)
            keys[k] = v;
        keys["entryflag"] = c.entryFlag;
        keys["eventid"] = "E1";
        // Without a type the key is left out altogether, not sent empty. The last case expects the
        // same outcome as for type 9, which is no command at all.
        if (c.type)
            keys["eventtype"] = c.type;
        clickEvent(keys);
        std::string shown;
        // A QAction keeps its visible flag whether or not its menu is open, so the nine can be
        // read without popping anything up. The order of this list has to match the order of
        // letters in shown.
        for (QAction* a : {page->mEntryDelete, page->mEntryNew, page->mEntryPair, page->mEntryTeam,
                           page->mEntryReserved, page->mEntryNonquota, page->mEntrySpecial, page->mEntrySubstitute,
                           page->mEntryNationalRank})
            shown += a->isVisible() ? 'x' : '.';
        EXPECT_EQ(shown, c.shown) << c.what;
        // The delete area of the panel follows the Delete command, the first letter. isHidden is
        // asked because isVisible would be false for any child of a page that is not shown.
        EXPECT_EQ(page->Layout_EntryDelete->isHidden(), c.shown[0] != 'x') << c.what;
    }
}

// Every row of the boxes table, and the partner name.
TEST_F(EntryPanelTest, BoxesOfferedByType)
{
    struct Case {
        const char* type;
        bool flagsOn;
        // Reserved, NonQuota, Special, Substitute, Team, NationalRank, United
        const char* enabled;
        bool pairShown;
        bool pairEnabled;
    };
    // The cases share one page, so their order matters. Type 9 disables the partner name, and the
    // second type 3 row right after it checks that a pair event enables it again. Type 12 differs
    // from both: the name is shown but cannot be edited. For type 1 the letters ".xxxxx." leave
    // out Reserved and United, although their flags are on.
    const Case cases[] = {
        {"1", true, ".xxxxx.", false, true},   {"0", false, ".......", false, true},
        {"3", true, "xxxx.xx", true, true},    {"7", false, ".......", true, true},
        {"8", true, "xxxx.xx", false, true},   {"9", true, ".......", false, false},
        {"3", true, "xxxx.xx", true, true},    {"12", true, ".......", true, false},
    };
    openSport({{"enablenationalrank", "1"}});
    page->EventListMode = 1;
    for (const Case& c : cases) {
        const char* on = c.flagsOn ? "1" : "0";
        clickEvent({{"eventid", "E1"}, {"eventtype", c.type}, {"entryflag", "0"}, {"resulttype", "0"},
                    {"teamflag", on}, {"reserveflag", on}, {"enablenonquota", on}, {"enableprepare", on},
                    {"specialflag", on}, {"substituteflag", on}, {"unitedflag", on}});
        // The sport is opened with enablenationalrank on, so this box would stay enabled and spoil
        // the all-off string. The case that follows expects it enabled again, so the next click
        // has to set the box anew.
        if (!c.flagsOn)
            page->chkNationalRank->setEnabled(false);  // the sport's own switch is tested with the commands
        std::string enabled;
        for (QCheckBox* b : {page->chkReserved, page->chkNonQuota, page->chkSpecial, page->chkSubstitute, page->chkTeam,
                             page->chkNationalRank, page->chkUnited})
            enabled += b->isEnabled() ? 'x' : '.';
        EXPECT_EQ(enabled, c.enabled) << c.type;
        EXPECT_EQ(!page->edtPairName->isHidden(), c.pairShown) << c.type;
        EXPECT_EQ(!page->lbPairName->isHidden(), c.pairShown) << c.type;
        EXPECT_EQ(page->edtPairName->isEnabled(), c.pairEnabled) << c.type;
    }
}

// Checks who may use the commands, apart from which ones are offered. An event of type 1 without
// any flag keys shows the six listed below, since missing flags count as offered. Pair is left out
// because a single event does not show it, NationalRank because the sport is opened without its
// parameter.
TEST_F(EntryPanelTest, RightsEnableTheEightCommands)
{
    struct Case {
        int role;
        int listMode;
        int gameClass;
        int mode;
        const char* impower;
        bool enabled;
    };
    // Each role goes by something different. Role 22 needs list mode 1. Role 20 needs list mode 1
    // and game class 1 together, and either one alone is not enough. Role 24 goes by the entry
    // mode, where 1 and 5 allow and 2 and 3 do not, unless the event's impowerflag is "1", which
    // allows it even in mode 0.
    const Case cases[] = {
        {22, 1, 0, 0, "0", true},  {22, 0, 0, 0, "0", false}, {20, 1, 1, 0, "0", true}, {20, 1, 0, 0, "0", false},
        {20, 0, 1, 0, "0", false}, {24, 0, 0, 1, "0", true},  {24, 0, 0, 2, "0", false}, {24, 0, 0, 3, "0", false},
        {24, 0, 0, 5, "0", true},  {24, 0, 0, 0, "1", true},  {24, 0, 0, 0, "", false},
    };
    openSport();
    for (const Case& c : cases) {
        // The page is kept for all cases, so each one writes all four settings before the click
        // that reads them.
        DM->Login.userflag = c.role;
        page->EventListMode = c.listMode;
        page->CurGameClass = c.gameClass;
        page->EntryMode = c.mode;
        clickEvent({{"eventid", "E1"}, {"eventtype", "1"}, {"entryflag", "0"}, {"resulttype", "0"},
                    {"impowerflag", c.impower}});
        // Qt reads a hidden action as disabled: the shown ones tell.
        for (QAction* a : {page->mEntryNew, page->mEntryTeam, page->mEntryReserved, page->mEntryNonquota,
                           page->mEntrySpecial, page->mEntrySubstitute}) {
            ASSERT_TRUE(a->isVisible()) << a->objectName().toStdString();
            EXPECT_EQ(a->isEnabled(), c.enabled) << c.role << " " << c.mode << " " << a->objectName().toStdString();
        }
    }
}

TEST_F(EntryPanelTest, ResultFieldsOfTheReply)
{
    openSport();
    page->EventListMode = 1;
    struct Case {
        int rows;
        int shown;
        int height;
    };
    // Seven rows still show five fields, because the panel has no more; the extra rows must do no
    // harm. Going from three fields to five raises the layout from 115 to 215, which is 50 for
    // each field.
    for (const Case c : {Case{3, 3, 115}, Case{7, 5, 215}}) {
        server().answer(devserver::Role::Org, "Interface_Entry_Function", resultSlots(c.rows, "E1", "77"), "resultinfo");
        // Cleared after the reply is set up and just before the click, so that the count of one
        // covers this click alone, in the second round too.
        server().clearRequests();
        clickEvent({{"eventid", "E1"}, {"groupid", "G1"}, {"eventtype", "1"}, {"entryflag", "1"}, {"entryid", "77"},
                    {"resulttype", "5"}});
        const auto request = sent("resultinfo");
        ASSERT_EQ(request.size(), 1u);
        // The keys are compared as a vector, so their order counts as well as their names. A key
        // added or moved in the request fails here.
        EXPECT_EQ(request[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                               "functitle", "gameid", "sportid", "eventid", "entryid",
                                                               "athleteid", "testmode"}));
        EXPECT_EQ(request[0].value("functype"), "11");
        EXPECT_EQ(request[0].value("entryid"), "77");
        for (int n = 1; n <= 5; ++n) {
            auto* edit = control<QLineEdit>(("edtResult" + std::to_string(n)).c_str());
            auto* label = control<QLabel>(("lbResult" + std::to_string(n)).c_str());
            // The loop runs over all five fields so that those beyond the reply are checked to be
            // hidden. Titles and formats are compared only for the shown ones.
            EXPECT_EQ(!edit->isHidden(), n <= c.shown) << n;
            if (n <= c.shown) {
                EXPECT_EQ(label->text(), utf8Text("成绩") + QString::number(n));
                EXPECT_EQ(edit->placeholderText(), utf8Text("格式") + QString::number(n));
            }
        }
        EXPECT_EQ(page->Layout_Result->height(), c.height);
        EXPECT_FALSE(page->Layout_Result->isHidden());
        // The event is already entered, so the area for a new entry is hidden while the results
        // stay in view.
        EXPECT_TRUE(page->Layout_Entry->isHidden());
        EXPECT_EQ(page->lbResultRemark->text(), utf8Text("报名成绩信息"));
    }
    // Entry query shows the results without letting them change.
    page->EntryMode = 0;
    // The mode takes effect when an event is clicked, so the same event is clicked again after the
    // change. Disabling the layout widget disables the fields in it too.
    clickEvent({{"eventid", "E1"}, {"eventtype", "1"}, {"entryflag", "1"}, {"entryid", "77"}, {"resulttype", "5"}});
    EXPECT_FALSE(page->Layout_Result->isEnabled());
}

// A result-info reply without rows shows no fields but the event can be entered.
TEST_F(EntryPanelTest, ResultInfoWithoutRowsStillOffersTheEntry)
{
    openSport();
    page->EventListMode = 1;
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::rows(JsonValue(), 8),
                    "resultinfo");
    // A value that matches no event, so the check further down shows that this click has put the
    // new event id in its place even though the reply brought no rows.
    page->TreeEventId = "old";
    clickEvent({{"eventid", "TJ0101"}, {"eventtype", "1"}, {"entryflag", "0"}, {"resulttype", "5"}});
    EXPECT_FALSE(page->Layout_Entry->isHidden());
    EXPECT_TRUE(page->btnSaveEntry->isEnabled());
    EXPECT_TRUE(page->edtResult1->isHidden());
    EXPECT_EQ(page->TreeEventId, "TJ0101");
    // The loading mark of the first field must be down again after a reply without rows.
    EXPECT_FALSE(page->ResultLoading[0]);
}

// The filter of a committed result: one message names every refused character.
TEST_F(EntryPanelTest, ResultTextFilterByResultType)
{
    struct Case {
        const char* resultType;
        const char* typed;
        const char* committed;
        QStringList messages;
    };
    // For result type 5 the signs *, / and ; turn into colons without a message, so "12*3/4;5"
    // becomes "12:3:4:5", and digits and the point stay. Letters are taken out and named together:
    // "1a2b" leaves "12" and reports ab. Types 19 and 0 let the text through as typed, and an
    // empty type does the same.
    const Case cases[] = {
        {"5", "12*3/4;5", "12:3:4:5", {}},
        {"5", "1a2b", "12", {utf8Text("无效字符ab")}},
        {"5", "1abc", "1", {utf8Text("无效字符abc")}},
        {"5", "9.85", "9.85", {}},
        {"19", "12秒a", "12秒a", {}},
        {"0", "abc 1", "abc 1", {}},
        {"", "x/y", "x/y", {}},  // no result type: 19
    };
    openSport();
    // Shown because the test works through focus and key presses, and Qt gives no focus to a
    // widget that is not visible.
    page->show();
    page->EventListMode = 1;
    for (const Case& c : cases) {
        server().answer(devserver::Role::Org, "Interface_Entry_Function", resultSlots(1, "E1", "-1"), "resultinfo");
        clickEvent({{"eventid", "E1"}, {"eventtype", "1"}, {"entryflag", "0"}, {"resulttype", c.resultType}});
        // Shown texts pile up until cleared, so the list is emptied after the click and before
        // typing. What is left to compare then comes from this one commit.
        DialogService::ClearShownTexts();
        enterField("edtResult1");
        type("edtResult1", utf8Text(c.typed));
        pressEnter("edtResult1");
        EXPECT_EQ(page->edtResult1->text(), utf8Text(c.committed)) << c.typed;
        EXPECT_EQ(DialogService::ShownTexts(), c.messages) << c.typed;
        // Index 0 belongs to edtResult1. The mark stays set because nothing has been saved yet;
        // compare the one-field save of an entered event, where a successful save takes it down.
        EXPECT_TRUE(page->ResultEdited[0]) << c.typed;
    }
    // A new entry's results go with the entry save: Enter sends nothing.
    EXPECT_TRUE(sent("entryresult").empty());
}

// The one-result save of an entered event, with the mends: an emptied field
// is sent empty, blanks count as empty, a saved field is not sent again.
TEST_F(EntryPanelTest, ResultSavesOneFieldAtATime)
{
    openAthleteEvent(0, 0);  // 男子甲组100米, entered
    // A positive id is that of a stored entry, and the one-result save is addressed with it. A new
    // entry has -1 and takes the other way, through the panel's save.
    ASSERT_GT(page->CurEntryId, 0);
    const std::string entry = std::to_string(page->CurEntryId);
    page->show();
    // Five slots under the entry's real id, so that all five fields are open below. The event has
    // to be clicked again to fetch them, and the requests are cleared after that click so that its
    // own loading is not counted.
    server().answer(devserver::Role::Org, "Interface_Entry_Function", resultSlots(5, "TJ0101", entry.c_str()),
                    "resultinfo");
    page->ListEntryItemClick(page->ListEntry->item(0));
    server().clearRequests();

    enterField("edtResult1");
    type("edtResult1", "12.50");
    pressEnter("edtResult1");
    auto saves = sent("entryresult");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "eventid", "entryid",
                                                         "resultid", "result", "athleteid", "testmode"}));
    EXPECT_EQ(saves[0].value("functype"), "6");
    EXPECT_EQ(saves[0].value("result"), "12.50");
    EXPECT_EQ(saves[0].value("resultid"), "1");
    EXPECT_EQ(saves[0].value("entryid"), entry);
    EXPECT_EQ(saves[0].value("eventid"), "TJ0101");
    EXPECT_EQ(stored("n.Result", "TJ0101"), "12.50");
    // A saved field passes the focus on to the next one, here from 1 to 2.
    EXPECT_TRUE(page->edtResult2->hasFocus());
    // With the mark down the field counts as saved. The second Enter below relies on this state
    // and must send nothing.
    EXPECT_FALSE(page->ResultEdited[0]);
    // One save is followed by exactly one eventinfo request.
    EXPECT_EQ(sent("eventinfo").size(), 1u);

    // Enter again without a change sends nothing.
    enterField("edtResult1");
    pressEnter("edtResult1");
    EXPECT_EQ(sent("entryresult").size(), 1u);

    // Emptied: sent empty.
    enterField("edtResult1");
    type("edtResult1", "");
    pressEnter("edtResult1");
    // An emptied field has to reach the server as a value of its own. If it were skipped as
    // nothing to save, the database would keep 12.50.
    ASSERT_EQ(sent("entryresult").size(), 2u);
    EXPECT_EQ(sent("entryresult")[1].value("result"), "");
    EXPECT_EQ(stored("n.Result", "TJ0101"), "");
    // In a free-format event blanks are taken as typed and count as empty:
    // nothing over an empty value, an empty result over a stored one.
    page->CurEventResultType = 19;
    enterField("edtResult1");
    type("edtResult1", "   ");
    pressEnter("edtResult1");
    // The stored value is already empty and three blanks count as empty, so there is no change and
    // the count stays at 2.
    EXPECT_EQ(sent("entryresult").size(), 2u);
    type("edtResult1", " 7 ");
    pressEnter("edtResult1");
    // The blanks around the 7 are trimmed before the save. With a 7 stored, the blanks typed next
    // are a real change and clear it.
    EXPECT_EQ(stored("n.Result", "TJ0101"), "7");
    enterField("edtResult1");
    type("edtResult1", "  ");
    pressEnter("edtResult1");
    EXPECT_EQ(stored("n.Result", "TJ0101"), "");
    EXPECT_TRUE(shown().empty()) << shown();
    // Back to a type other than 19 for the rest of the test.
    page->CurEventResultType = 1;

    // The focus moves on after fields 1 to 3 and stays after 4 and 5.
    struct Move {
        const char* field;
        const char* focus;
    };
    for (const Move m : {Move{"edtResult3", "edtResult4"}, Move{"edtResult4", "edtResult4"}, Move{"edtResult5", "edtResult5"}}) {
        enterField(m.field);
        type(m.field, "1");
        pressEnter(m.field);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), m.focus) << m.field;
    }
    // The first field is stored in Result without a number, while the fourth goes to Result4.
    EXPECT_EQ(stored("n.Result4", "TJ0101"), "1");
    // Two saves from the start of the test, two in the free format (" 7 " and the blanks over it)
    // and three from the moves just made give 7. A focus change that saved an untouched field
    // would make it more.
    EXPECT_EQ(sent("entryresult").size(), 7u);

    // Leaving a typed field saves it as well.
    enterField("edtResult2");
    type("edtResult2", "3");
    // No Enter this time: losing the focus is enough to commit the field.
    leaveField("edtResult2");
    EXPECT_EQ(stored("n.Result2", "TJ0101"), "3");

    // A refusal shows in the remark; the field stays edited and goes again.
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "成绩已锁定"),
                        "entryresult");
    enterField("edtResult3");
    type("edtResult3", "8");
    pressEnter("edtResult3");
    EXPECT_EQ(page->lbResultRemark->text(), utf8Text("成绩已锁定"));
    // After an accepted save the focus would have gone on to field 4. Staying in field 3 lets the
    // user correct or repeat the value at once.
    EXPECT_TRUE(page->edtResult3->hasFocus());
    EXPECT_TRUE(shown().empty()) << shown();
    // Enter is pressed again without retyping. The refusal was prepared for one request only, so
    // this one is handled normally and stores 8, which it could not do if the refusal had taken
    // the edited mark away.
    pressEnter("edtResult3");
    EXPECT_EQ(stored("n.Result3", "TJ0101"), "8");
}

TEST_F(EntryPanelTest, SaveSendsThePanelWithTheFirstTickedQuota)
{
    struct Case {
        // Pointers to members, not to boxes: the page is made anew in every case, so a plain
        // QCheckBox pointer in the table would point into a page that is gone.
        std::vector<QCheckBox* TFrmEntry::*> ticked;
        const char* quota;
    };
    // Two ticks at once show which box wins. NonQuota gives 2 and Substitute gives 5 even with
    // NationalRank ticked, and Special gives 4 ahead of Substitute. NationalRank counts as 6 when
    // ticked alone, and no tick gives 0.
    const Case cases[] = {
        {{&TFrmEntry::chkNonQuota, &TFrmEntry::chkNationalRank}, "2"},
        {{&TFrmEntry::chkSubstitute, &TFrmEntry::chkNationalRank}, "5"},
        {{&TFrmEntry::chkSpecial, &TFrmEntry::chkSubstitute}, "4"},
        {{&TFrmEntry::chkNationalRank}, "6"},
        {{}, "0"},
    };
    for (const Case& c : cases) {
        // The save of the previous case entered this athlete in the event. Without the delete the
        // next page would load it as entered and hide the entry area that the test needs, so it
        // has to come before the page is made.
        devserver::demoQuery(database, "delete from Entry_Game_Event_Athletes where AthleteID = 'A0002' and EventID = 'TJ0102'",
                             {}, true);
        page = std::make_unique<TFrmEntry>();
        openAthleteEvent(0, 1);
        ASSERT_FALSE(page->Layout_Entry->isHidden());
        const int count = page->EnteredEventCount;
        for (auto box : c.ticked)
            (page.get()->*box)->setChecked(true);
        // Result and partner name are typed with blanks around them to show that both are trimmed:
        // " 13.05 " is sent as 13.05.
        page->edtResult1->setText(QStringLiteral(" 13.05 "));
        page->edtPairName->setText(QStringLiteral("  张三 "));
        click("btnSaveEntry");
        EXPECT_TRUE(shown().empty()) << shown();
        const auto saves = sent("entryathlete");
        ASSERT_EQ(saves.size(), 1u) << c.quota;
        EXPECT_EQ(saves[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                             "functitle", "gameid", "sportid", "eventid", "athleteid",
                                                             "delegationid", "partnername", "result", "isreserved",
                                                             "isteammember", "isnonquota", "isunited", "entryid",
                                                             "testmode"}));
        EXPECT_EQ(saves[0].value("isnonquota"), c.quota);
        EXPECT_EQ(saves[0].value("partnername"), utf8Text("张三").toStdString());
        EXPECT_EQ(saves[0].value("result"), "13.05");
        // The id of an entry that does not exist yet.
        EXPECT_EQ(saves[0].value("entryid"), "-1");
        EXPECT_EQ(stored("n.Result", "TJ0102"), "13.05");
        EXPECT_EQ(stored("a.IsNonQuota", "TJ0102"), c.quota);
        // The athlete is loaded again: the event shows entered.
        EXPECT_EQ(page->EnteredEventCount, count + 1);
        EXPECT_EQ(TDM::ListItemData(page->ListEntry->item(1), "entryflag"), "1");
        // "XX" equals no real event id, so the next click on an event refills the entries tree
        // even if it is the same event. TreeRefillsByRole checks that effect.
        EXPECT_EQ(page->TreeEventId, "XX");
    }
}

TEST_F(EntryPanelTest, SaveSendsOnePairPerShownResultField)
{
    openAthleteEvent(0, 1);
    // The result id, not the place of the field, decides the request key. Field 1 with id 1 goes
    // out as result and field 2 with id 9 as rankno, while field 3 with id 7 adds no key to the
    // list expected below.
    server().answer(devserver::Role::Org, "Interface_Entry_Function",
                    resultSlots(3, "TJ0102", "-1", {"1", "9", "7"}), "resultinfo");
    page->ListEntryItemClick(page->ListEntry->item(1));
    page->edtResult1->setText(QStringLiteral("12.9"));
    page->edtResult2->setText(QStringLiteral(" 3 "));
    page->edtResult3->setText(QStringLiteral("x"));
    // Only three slots came in the reply, so this field is hidden. Its text must not get into the
    // save.
    page->edtResult4->setText(QStringLiteral("hidden"));
    server().clearRequests();
    click("btnSaveEntry");
    const auto saves = sent("entryathlete");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "eventid", "athleteid",
                                                         "delegationid", "partnername", "result", "rankno",
                                                         "isreserved", "isteammember", "isnonquota", "isunited",
                                                         "entryid", "testmode"}));
    // The value typed into field 2, trimmed from " 3 ", and stored in the entry's RankNo column.
    EXPECT_EQ(saves[0].value("rankno"), "3");
    EXPECT_EQ(stored("n.RankNo", "TJ0102"), "3");
}

TEST_F(EntryPanelTest, SaveShowsTheFeeAndKeepsThePanelOnARefusal)
{
    struct Case {
        const char* feeFlag;
        const char* required;
        const char* label;
    };
    // The label needs both a fee flag of 1 and a required sum other than 0. The first case prints
    // both sums as they came, 120 and 60.5; the other two leave the label empty.
    const Case cases[] = {
        {"1", "120", "应缴报名费：120元，已缴报名费：60.5元"},
        {"1", "0", ""},
        {"0", "120", ""},
    };
    openAthleteEvent(0, 1);
    page->ListAthletes->setCurrentRow(-1);  // the fee label as the save leaves it
    for (const Case& c : cases) {
        JsonValue rows = JsonValue::array();
        rows.append(objectOf({{"entryid", ""}, {"entryno", "3"}, {"feeflag", c.feeFlag}, {"feerequired", c.required},
                              {"feepaid", "60.5"}}));
        // Prepared again in each round because the reply serves a single save.
        server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::rows(std::move(rows), 8),
                            "entryathlete");
        page->btnSaveEntryClick();
        EXPECT_EQ(page->lbFeeStatus->text(), utf8Text(c.label)) << c.feeFlag << c.required;
        // The empty entryid in the reply is read as -1, the id of no entry, while entryno "3"
        // still comes through as the number 3.
        EXPECT_EQ(page->CurEntryId, -1);
        EXPECT_EQ(page->CurEntryNo, 3);
    }

    // Refused: the message, and the panel as the user left it.
    page->CurEntryId = -1;
    const int count = page->EnteredEventCount;
    page->chkSpecial->setChecked(true);
    page->edtPairName->setText(QStringLiteral("李四"));
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "名额已满"),
                        "entryathlete");
    DialogService::ClearShownTexts();
    page->btnSaveEntryClick();
    EXPECT_EQ(shown(), "名额已满");
    // A refused save must neither count the event as entered nor reset what the user has ticked
    // and typed, so that the entry can be tried again.
    EXPECT_EQ(page->EnteredEventCount, count);
    EXPECT_TRUE(page->chkSpecial->isChecked());
    EXPECT_EQ(page->edtPairName->text(), utf8Text("李四"));

    // No team or no game: nothing is sent.
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->AthleteDelegationId = "XX";
    page->btnSaveEntryClick();
    // The missing team is still in place here, yet the second message is about the game: the game
    // is checked before the team.
    page->CurGameId = 0;
    page->btnSaveEntryClick();
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{utf8Text("请先选择报名队伍！"), utf8Text("赛事信息不明确，报名！")}));
    EXPECT_TRUE(sent("entryathlete").empty());
}

// Where the game charges a fee, an entry adds its event's fee to what the
// athlete owes, added up or the highest one by the game's fee mode; a sport
// that waives the fee shows none.
TEST_F(EntryPanelTest, AnEntryInAGameThatChargesShowsTheFeeOwed)
{
    struct Case {
        const char* feeMode;
        int sportWaives;
        const char* label;  // 刘子豪 in 100米 and now 跳远, 50 each
    };
    // The athlete is in two single events at 50 each. Mode 1 adds them up to 100, mode 0 takes the
    // highest and stays at 50, and a sport that waives the fee leaves the label empty even in mode
    // 1.
    const Case cases[] = {
        {"1", 0, "应缴报名费：100元，已缴报名费：0元"},
        {"0", 0, "应缴报名费：50元，已缴报名费：0元"},
        {"1", 1, ""},
    };
    for (const Case& c : cases) {
        devserver::demoQuery(database, "delete from Entry_Game_Event_Athletes where AthleteID = 'A0002' and EventID = 'TJ0102'",
                             {}, true);
        // Written before the page is made, so that everything it loads already carries the fee.
        // The three fees differ on purpose: taking the pair fee for the new event would give 50 +
        // 80 = 130 in mode 1 and 80 in mode 0.
        devserver::demoQuery(database,
                             "update Info_Games set FeeFlag = 1, FeeMode = ?1, FeeSolo = '50', FeeDuet = '80', "
                             "FeeMulti = '120' where OrgID = 'DEMO01' and GameID = 1",
                             {c.feeMode}, true);
        devserver::demoQuery(database, "update Info_Game_Sports set DisableFeeFlag = ?1 where OrgID = 'DEMO01' and GameID = 1",
                             {std::to_string(c.sportWaives)}, true);
        page = std::make_unique<TFrmEntry>();
        openAthleteEvent(0, 1);
        ASSERT_FALSE(page->Layout_Entry->isHidden());
        page->edtResult1->setText(QStringLiteral("6.05"));
        click("btnSaveEntry");
        EXPECT_TRUE(shown().empty()) << shown();
        EXPECT_EQ(page->lbFeeStatus->text(), utf8Text(c.label)) << c.feeMode << " / " << c.sportWaives;
    }
}

// The quick national-rank entry sends fixed keys whatever the panel holds.
TEST_F(EntryPanelTest, NationalRankEntryIgnoresThePanel)
{
    openAthleteEvent(0, 1);
    // The panel is filled in first so that the checks below mean something: each of these inputs
    // could leak into the request if the command read it.
    page->edtPairName->setText(QStringLiteral("张三"));
    page->edtResult1->setText(QStringLiteral("12.0"));
    page->chkUnited->setChecked(true);
    page->mEntryNationalRank->trigger();
    const auto saves = sent("entryathlete");
    ASSERT_EQ(saves.size(), 1u);
    // Not the same keys as in the panel's save. Partner number, all five results and the rank are
    // always there, and isunited is missing although the box is ticked.
    EXPECT_EQ(saves[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "eventid", "athleteid",
                                                         "delegationid", "partnerno", "partnername", "result",
                                                         "result2", "result3", "result4", "result5", "rankno",
                                                         "isreserved", "isteammember", "isnonquota", "entryid",
                                                         "testmode"}));
    // These keys are sent with empty values instead of being left out.
    for (const char* key : {"partnerno", "partnername", "result", "result2", "result3", "result4", "result5", "rankno"})
        EXPECT_EQ(saves[0].value(key), "") << key;
    EXPECT_EQ(saves[0].value("isnonquota"), "6");
    EXPECT_EQ(stored("a.IsNonQuota", "TJ0102"), "6");
    // The panel is laid out again for the entered event.
    EXPECT_TRUE(page->Layout_Entry->isHidden());
    EXPECT_FALSE(page->Layout_EntryDelete->isHidden());
}

// Withdrawing from the entries tree: only an athlete item, only with the
// right, only after Yes; the athlete on display follows.
TEST_F(EntryPanelTest, TreeUndoWithdrawsAndTheAthleteFollows)
{
    openAthleteEvent(0, 0);  // entered in TJ0101; the manager's tree shows the event
    // The starting count of one, which the withdrawal has to bring down to zero at the end.
    ASSERT_EQ(page->EnteredEventCount, 1);
    QTreeWidgetItem* athlete = nullptr;
    for (QTreeWidgetItemIterator it(page->treeEntryAthletes); *it; ++it)
        if (TreeBuild::NodeText(*it, "athleteid") == QLatin1String("A0002"))
            athlete = *it;
    ASSERT_NE(athlete, nullptr);
    // Two levels above the athlete. This node stands for the items that are no athlete.
    QTreeWidgetItem* team = athlete->parent()->parent();

    // The handler works on the tree's current item, so the item is made current before the call.
    auto doubleClick = [&](QTreeWidgetItem* item) {
        page->treeEntryAthletes->setCurrentItem(item);
        page->treeEntryAthletesDblClick();
    };
    // Two ways to get nothing, one condition at a time: first the right is there but the item is
    // no athlete, then the item is an athlete but list mode 0 and power 9 give no right. Neither
    // may even ask.
    page->EventListMode = 1;
    doubleClick(team);
    page->EventListMode = 0;
    DM->Login.userpower = 9;
    doubleClick(athlete);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // Power 10 is enough to withdraw from the tree in list mode 0, a lower bar than the 99 that
    // the Delete command needs in the same mode.
    DM->Login.userpower = 10;
    // The answer has to wait in the queue before the double click, because the question is asked
    // and answered inside that call.
    DialogService::PushAnswer(DialogService::No);
    doubleClick(athlete);
    EXPECT_EQ(shown(), "是否确定删除 刘子豪 的该项报名?");
    EXPECT_TRUE(sent("entryundo").empty());

    DialogService::PushAnswer(DialogService::Yes);
    doubleClick(athlete);
    const auto undo = sent("entryundo");
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(undo[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                        "functitle", "gameid", "sportid", "eventid", "athleteid",
                                                        "testmode"}));
    EXPECT_EQ(undo[0].value("eventid"), "TJ0101");
    EXPECT_EQ(undo[0].value("gameid"), "1");
    // The row is gone, not just emptied; an empty entry would read "" here.
    EXPECT_EQ(stored("n.EntryID", "TJ0101"), "<none>");
    // The tree is walked afresh. The athlete pointer from above must not be used any more, since
    // the withdrawal may have deleted its item.
    bool left = false;
    for (QTreeWidgetItemIterator it(page->treeEntryAthletes); *it; ++it)
        left = left || TreeBuild::NodeText(*it, "athleteid") == QLatin1String("A0002");
    EXPECT_FALSE(left);
    // Mended: the event list, its count and the panel follow the withdrawal.
    EXPECT_EQ(page->EnteredEventCount, 0);
    EXPECT_EQ(TDM::ListItemData(page->ListEntry->item(0), "entryflag"), "0");
    EXPECT_TRUE(page->Layout_EntryDelete->isHidden());
    EXPECT_FALSE(page->Layout_Entry->isHidden());

    // No game: nothing at all.
    page->CurGameId = 0;
    server().clearRequests();
    DialogService::ClearShownTexts();
    // The tree stays silent without a game, unlike a double click on the event list, which shows a
    // message.
    doubleClick(page->treeEntryAthletes->topLevelItem(0));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(EntryPanelTest, DoubleClickOpensTheMenuAtThePointer)
{
    // No game: the message, selected item or not.
    page->ListEntryDblClick();
    EXPECT_EQ(shown(), "赛事信息不明确！");

    // Closed for entries, which must not matter in entry mode. It is the entry query further down
    // that this value stops.
    openSport({{"inentrytime", "0"}});
    page->EventListMode = 1;
    // Hosted as the main window hosts it: its LayoutForm shown, the page not.
    hostPage(1200, 800);
    ASSERT_FALSE(page->isVisible());
    clickEvent({{"eventid", "E1"}, {"eventtype", "1"}, {"entryflag", "0"}, {"resulttype", "0"},
                {"eventtitle", "女子甲组100米"}});
    QWidget* viewport = page->ListEntry->viewport();
    // The double-click handler gets no position, so the page has to remember the last mouse move
    // over the list. sendEvent delivers the move at once, which is why the remembered point can be
    // checked on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 12), viewport->mapToGlobal(QPointF(30, 12)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(page->ListEntryMousePoint, QPoint(30, 12));
    page->ListEntryDblClick();
    // The menu may come up only after events have run, so the test waits for it, for at most two
    // seconds.
    ASSERT_TRUE(waitUntil([&] { return page->pmEntry->isVisible(); }, 2000));
    EXPECT_EQ(page->pmEntry->pos(), viewport->mapToGlobal(QPoint(30, 12)));
    page->pmEntry->hide();

    // Entry query: only while the sport takes entries.
    page->EntryMode = 0;
    page->ListEntryDblClick();
    EXPECT_TRUE(page->pmEntry->isHidden());
    page->ListEntry->setCurrentRow(-1);
    // Back in entry mode, where the closed entry time does not count. What stops the menu now is
    // that no event is selected.
    page->EntryMode = 1;
    page->ListEntryDblClick();
    EXPECT_TRUE(page->pmEntry->isHidden());

    // With the smart message open the event goes into the message.
    page->ListEntry->setCurrentRow(0);
    // Both the surrounding layout and the message panel are shown, as the panel alone would not be
    // visible inside a hidden parent.
    page->Layout_AthleteInfo_Result->show();
    page->plEntry_Msg->show();
    page->EntryMessageNames = QStringList{QStringLiteral("张三"), QStringLiteral("李四")};
    page->ListEntryDblClick();
    EXPECT_TRUE(page->pmEntry->isHidden());
    // The names are joined with a semicolon inside the brackets, then come the sport and the event
    // title, and the text ends with an equals sign.
    EXPECT_EQ(page->edtMsg->text(), utf8Text("【张三;李四】报名田径女子甲组100米="));

    // The pairing menu opens at the last point over the pairing list.
    page->plEntry_Msg->hide();
    page->Layout_PairingList->show();
    page->ListPairing->AddItem(QStringLiteral("张三"), QString(), objectOf({{"entryid", "2001"}}));
    QWidget* pairs = page->ListPairing->viewport();
    QMouseEvent over(QEvent::MouseMove, QPointF(20, 8), pairs->mapToGlobal(QPointF(20, 8)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pairs, &over);
    page->ListPairing->setCurrentRow(0);
    // For a pairing a single click is enough to open the menu. The same click takes the entry over
    // from the item, "2001" becoming the number 2001.
    page->ListPairingItemClick(page->ListPairing->item(0));
    EXPECT_EQ(page->CurEntryId, 2001);
    ASSERT_TRUE(waitUntil([&] { return page->pmPairingDo->isVisible(); }, 2000));
    // The screen's edge may push the menu left, never off the point's row.
    const QPoint at = pairs->mapToGlobal(QPoint(20, 8));
    EXPECT_EQ(page->pmPairingDo->pos().y(), at.y());
    EXPECT_LE(std::abs(page->pmPairingDo->pos().x() - at.x()), page->pmPairingDo->width());
    page->pmPairingDo->hide();
    // A Qt parent deletes its children, so the form goes back to the page before the test ends and
    // does not stay with the host.
    page->LayoutForm->setParent(page.get());
}

// The event menu opens by a double click and by a right click under the same
// check: no game says so, a query with the sport's entry time closed opens
// nothing; a right-click that opens no menu leaves the chosen event as it was,
// one that opens it chooses the event under the pointer.
TEST_F(EntryPanelTest, DoubleAndRightClickOpenTheEventMenuUnderOneCheck)
{
    enum Gesture { DoubleClick, RightClick };
    struct Case {
        const char* what;
        bool game;
        int entryMode;
        const char* inEntryTime;
        bool menu;
        const char* message;
    } cases[] = {
        {"entry mode", true, 1, "0", true, ""},
        {"query, entry time open", true, 0, "1", true, ""},
        {"query, entry time closed", true, 0, "0", false, ""},
        {"no game", false, 1, "1", false, "赛事信息不明确！"},
    };
    hostPage(1200, 800);
    for (const Gesture gesture : {DoubleClick, RightClick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gesture == DoubleClick ? "double click, " : "right click, ") + c.what);
            // Opening the sport again also undoes the "no game" case of the round before, since it
            // brings game 1 back for the next gesture.
            openSport({{"inentrytime", c.inEntryTime}});
            page->EventListMode = 1;
            page->EntryMode = c.entryMode;
            {
                TItemListView::Fill fill(page->ListEntry);
            }
            for (const char* id : {"E1", "E2"})
                page->ListEntry->AddItem(QString::fromLatin1(id), QString(),
                                         objectOf({{"eventid", id}, {"eventtype", "1"}, {"entryflag", "0"},
                                                   {"resulttype", "0"}, {"eventtitle", id}}));
            ASSERT_TRUE(page->ListEntry->isVisible());
            auto row = [this](int r) { return page->ListEntry->model()->index(r, 0); };
            // E1 is chosen with a real click first, so that a right click on E2 can be seen either
            // to move the choice or to leave it.
            leftClickItem(page->ListEntry, row(0));
            ASSERT_EQ(page->CurEventId, "E1");
            // The game is taken away only after E1 has been chosen, so the choice itself goes the
            // normal way.
            if (!c.game)
                page->CurGameId = 0;
            DialogService::ClearShownTexts();

            if (gesture == DoubleClick) {
                doubleClickItem(page->ListEntry, row(1));
            } else {
                rightClickItem(page->ListEntry, row(1));
                const bool picked = c.menu;
                // Row and current event have to agree. With the menu both move to E2; without it
                // both stay at E1, so no later command can act on an event the user did not
                // choose.
                EXPECT_EQ(page->ListEntry->currentRow(), picked ? 1 : 0);
                EXPECT_EQ(page->CurEventId, picked ? "E2" : "E1");
            }
            EXPECT_EQ(openedMenu() == page->pmEntry, c.menu);
            // Joined into one string, so a message shown twice fails as well as a wrong one, and
            // no message compares equal to the empty text.
            EXPECT_EQ(DialogService::ShownTexts().join('|'), utf8Text(c.message));
            // An open popup takes the mouse in Qt and would swallow the clicks of the next case.
            if (QMenu* open = openedMenu())
                open->close();
        }
    }
    page->LayoutForm->setParent(page.get());
}

TEST_F(EntryPanelTest, GroupFilterReloadsTheAthletes)
{
    DM->Login.userflag = 20;
    openSport();
    ASSERT_FALSE(page->cmbEntryGroups->isHidden());
    ASSERT_GT(page->cmbEntryGroups->count(), 0);
    server().clearRequests();
    // Each guard is tried alone: first a chosen group without a game, then a game without a chosen
    // group. Neither may ask for athletes.
    page->CurGameId = 0;
    page->cmbEntryGroups->setCurrentIndex(0);
    page->cmbEntryGroupsChange();
    EXPECT_TRUE(sent("athletelist").empty());
    page->CurGameId = 1;
    page->cmbEntryGroups->setCurrentIndex(-1);
    page->cmbEntryGroupsChange();
    EXPECT_TRUE(sent("athletelist").empty());
    page->cmbEntryGroups->setCurrentIndex(1);
    page->cmbEntryGroupsChange();
    // Exactly one request, though the index was changed and the handler then called: changing the
    // index in code does not load the list by itself.
    ASSERT_EQ(sent("athletelist").size(), 1u);
    EXPECT_EQ(sent("athletelist")[0].value("groupname"), page->cmbEntryGroups->itemText(1).toStdString());
}

TEST_F(EntryPanelTest, SizeRules)
{
    page->show();
    struct Case {
        int width;
        int height;
        int bar;
        int events;
    };
    // The heights sit on either side of the limit, 861 giving the tall bar and 860 the low one.
    // The widths 1200 and 999 lie further apart, so they show that the event list has two widths
    // but not exactly where it changes.
    for (const Case c : {Case{1200, 861, 50, 270}, Case{999, 860, 40, 240}}) {
        page->resize(c.width, c.height);
        // Lets pending resize and layout events run before the sizes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(page->TopToolBar->height(), c.bar) << c.height;
        EXPECT_EQ(page->ImageSport->width(), c.bar) << c.height;
        EXPECT_EQ(page->plEntryGame->height(), c.bar == 50 ? 32 : 28) << c.height;
        EXPECT_EQ(page->sbEntryEvents->width(), c.events) << c.width;
    }
}

// Which clicks refill the entries tree, and with which unit: a manager's
// tree follows the event, a unit's the group; an entry forces the next refill.
TEST_F(EntryPanelTest, TreeRefillsByRole)
{
    struct Click {
        const char* event;
        const char* group;
        bool afterEntry;
        bool refilled;
        // Needed to compare whole click lists further down. The members are C strings, for which
        // == would compare addresses, so the event goes through std::string. The group is not
        // compared; event and outcomes are enough to tell the lists apart.
        bool operator==(const Click& o) const
        {
            return std::string(event) == o.event && afterEntry == o.afterEntry && refilled == o.refilled;
        }
    };
    struct Case {
        int role;
        int gameClass;
        int sourceType;
        const char* filter;  // in the entries query; "" none
        std::vector<Click> clicks;
    };
    // By event: the second click refills because the event is new although the group is the same,
    // the third repeats it and does nothing, and the fourth repeats it after an entry and refills.
    const std::vector<Click> byEvent = {{"TJ0101", "TJ01", false, true}, {"TJ0102", "TJ01", false, true},
                                        {"TJ0102", "TJ01", false, false}, {"TJ0102", "TJ01", true, true}};
    // By group: TJ0102 is a new event in the same group and does nothing, TJ0201 opens group TJ02
    // and refills, and the same click after an entry refills again.
    const std::vector<Click> byGroup = {{"TJ0101", "TJ01", false, true}, {"TJ0102", "TJ01", false, false},
                                        {"TJ0201", "TJ02", false, true}, {"TJ0201", "TJ02", true, true}};
    // Role 20 falls on either side: with game class 1 its tree follows the event without a unit
    // filter, with class 0 it follows the group within its own unit. Role 30 with source type 21
    // filters by the school name of the login instead. Role 23 never refills, not even after an
    // entry.
    const Case cases[] = {
        {22, 0, 0, "", byEvent},
        {27, 0, 0, "", byEvent},
        {20, 1, 0, "", byEvent},
        {20, 0, 0, "c.DelegationEnroll='示范市体育局'", byGroup},
        {24, 0, 0, "c.DelegationEnroll='示范市体育局'", byGroup},
        {34, 0, 0, "c.DelegationEnroll='示范市体育局'", byGroup},
        {30, 0, 21, "c.DelegationEnroll='示范市体育运动学校'", byGroup},
        {23, 0, 0, "", {{"TJ0101", "TJ01", false, false}, {"TJ0201", "TJ02", true, false}}},
    };
    openSport();
    DM->Login.schoolname = QStringLiteral("示范市体育运动学校");
    for (const Case& c : cases) {
        DM->Login.userflag = c.role;
        page->CurGameClass = c.gameClass;
        page->CurEntrySourceType = c.sourceType;
        // Both remembered ids are emptied, so the first click of a case cannot be taken for a
        // repeat of the last click of the case before.
        page->TreeEventId.clear();
        page->TreeGroupId.clear();
        for (const Click& k : c.clicks) {
            // Stands in for an entry, which leaves "XX" behind as the save test shows, so no real
            // entry has to be made here.
            if (k.afterEntry)
                page->TreeEventId = page->TreeGroupId = QStringLiteral("XX");
            server().clearRequests();
            clickEvent({{"eventid", k.event}, {"groupid", k.group}, {"eventtype", "9"}, {"entryflag", "1"},
                        {"resulttype", "0"}});
            std::string entries;
            // The click may run several queries; the one that fills the tree is known by its order
            // clause. An empty string afterwards means that no refill took place.
            for (const auto& r : server().requests("APP_Open_Sql"))
                if (r.sqlText.find("order by f.GroupShowOrder") != std::string::npos)
                    entries = r.sqlText;
            EXPECT_EQ(!entries.empty(), k.refilled) << c.role << " " << k.event;
            if (entries.empty())
                continue;
            if (*c.filter)
                EXPECT_NE(entries.find(c.filter), std::string::npos) << c.role << entries;
            else
                EXPECT_EQ(entries.find("c.DelegationEnroll="), std::string::npos) << c.role << entries;
            // The list the case was given tells which condition the query must hold, the event's
            // or the group's. Role 23 uses neither list, but it expects no refill and so leaves
            // the loop before this point.
            const std::string key = c.clicks == byEvent ? std::string("a.EventID='") + k.event + "'"
                                                         : std::string("a.GroupID='") + k.group + "'";
            EXPECT_NE(entries.find(key), std::string::npos) << c.role << entries;
        }
    }
}

// A second click on the save while the first waits for its reply sends nothing.
TEST_F(EntryPanelTest, SaveTakesNoSecondClickWhileItRuns)
{
    devserver::demoQuery(database, "delete from Entry_Game_Event_Athletes where AthleteID = 'A0002' and EventID = 'TJ0102'",
                         {}, true);
    openAthleteEvent(0, 1);
    page->show();
    ASSERT_TRUE(page->btnSaveEntry->isVisible());
    JsonValue rows = JsonValue::array();
    rows.append(objectOf({{"entryid", ""}, {"entryno", "3"}, {"feeflag", "0"}, {"feerequired", "0"}, {"feepaid", "0"}}));
    devserver::Reply slow = devserver::Reply::rows(std::move(rows), 8);
    // Holding the reply keeps the first save waiting, which makes the time window in which the
    // second click has to fall.
    slow.held = true;
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", slow, "entryathlete");
    // Has to be set up before the first click, as it runs the second one while that save is still
    // waiting. The named variable keeps it alive until it is asked below whether it ran.
    const TDuringHeldCall second(server(), [this] { QTest::mouseClick(page->btnSaveEntry, Qt::LeftButton); });
    QTest::mouseClick(page->btnSaveEntry, Qt::LeftButton);
    // Delivers anything still queued, so that a second save merely put off until after the first
    // would be counted too.
    QCoreApplication::processEvents();
    // Without this check a single request would prove nothing, as the second click might never
    // have happened.
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(sent("entryathlete").size(), 1u);
    EXPECT_TRUE(shown().empty()) << shown();
}
