// Field binding: the Hint split, one request per family and control kind with
// its keys and value encoding, the gates, loaders that send nothing and the
// failure text.
#include "ParaTestSupport.h"

#include "OptionalDateEdit.h"

#include <algorithm>

namespace {

using devserver::Reply;
using devserver::Role;

// The tests lean on these values: Status 1 leaves chkStatus unticked, EntryFromGameID 0 is shown
// as empty, and FeeFlag 0 is replaced by the test that types the fee amounts. Change them together
// with those tests.
const char* kGameRow = R"([{"GameID":"7","EnrollYear":"2024","GameName":"市运会","GameAddress":"体育中心",
 "GameType":"9","EntrySourceType":"28","EntryType":"3","Status":"1","FeeFlag":"0","InfoStatus":"1",
 "EntryFromGameID":"0","StartDate":"2024-06-01","NeedCultureStart":"2010-01","GameToken":"TK",
 "Info_Web_Address":"http://x/info","Entry_Web_Address":"http://x/entry","RuleFlag":"1"}])";

}  // namespace

// Fixture with game 7 already loaded into the page and an empty request log. Tests edit controls
// as a user would and then look at the "setgame" or "setenrollyear" requests that result.
class ParaBindingTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(kGameRow), "gameinfo");
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "setgame");
        server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), "setenrollyear");
        // The game is loaded directly and not chosen from the list, so the current game id is set
        // by hand; saves are expected to carry it as gameid.
        page->CurrentGameID = 7;
        page->LoadGameFields("ORG1", "7");
        server().clearRequests();
    }

    // The game saves in the order they were sent since the log was last cleared, so tests may
    // index them.
    std::vector<devserver::RecordedRequest> gameSaves() const { return titled("Interface_Game_Para_Function", "setgame"); }
};

// A control's Hint carries the column name and, after a bar, the title sent with the save, so a
// wrong split would write to the wrong column.
TEST_F(ParaBindingTest, HintSplitsIntoFieldNameAndTitle)
{
    struct Case {
        const char* hint;
        const char* name;
        const char* title;
    };
    // The split is at the first bar, so " A |b|c" gives " A " and "b|c" with the spaces kept.
    // Without a bar the whole hint is the name and its spaces are taken out: " Org Name " becomes
    // "OrgName". An empty hint gives two empty parts.
    const Case cases[] = {
        {"SPStartDate|审批开始日期", "SPStartDate", "审批开始日期"},
        {"EndBirthYear|截止申报年龄", "EndBirthYear", "截止申报年龄"},
        {" Org Name ", "OrgName", ""},
        {"GameName", "GameName", ""},
        {" A |b|c", " A ", "b|c"},
        {"|Title", "", "Title"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        QString name, title;
        TFrmPara::SplitHint(u8(c.hint), name, title);
        EXPECT_EQ(name, u8(c.name)) << c.hint;
        EXPECT_EQ(title, u8(c.title)) << c.hint;
    }
}

// Pins the routing table that saves are built from. A changed number here would send a save to
// another kind of record without an error on the client side.
TEST_F(ParaBindingTest, FamiliesHaveTheirMethodServerAndNumbers)
{
    struct Case {
        ParaFamily family;
        const char* method;
        bool platform;
        const char* functitle;
        const char* functype;
        const char* paratype;
    };
    // Numbers are unique only within a method: 22 means the registration year under
    // Interface_Org_Para_Function and the sport under Interface_Game_Para_Function. Organisation
    // is the one family sent to the platform server.
    const Case cases[] = {
        {ParaFamily::Organisation, "Interface_Org_Para_Function", true, "setorg", "1", ""},
        {ParaFamily::RegistrationYear, "Interface_Org_Para_Function", false, "setenrollyear", "22", ""},
        {ParaFamily::JudgeGame, "Interface_Org_Para_Function", false, "setjudgegame", "7", "0"},
        {ParaFamily::Game, "Interface_Game_Para_Function", false, "setgame", "21", "0"},
        {ParaFamily::Sport, "Interface_Game_Para_Function", false, "setsport", "22", "0"},
        {ParaFamily::Venue, "Interface_Game_Para_Function", false, "setvenue", "27", "0"},
        {ParaFamily::Group, "Interface_Game_Para_Function", false, "setgroup", "23", "0"},
        {ParaFamily::Event, "Interface_Game_Para_Function", false, "setevent", "25", "0"},
        {ParaFamily::Team, "Interface_Game_Para_Function", false, "setdelegation", "26", "0"},
    };
    for (const Case& c : cases) {
        const ParaSaveFamily& f = SaveFamilyOf(c.family);
        // These are C strings, so STREQ is needed to compare the characters and not the pointers.
        EXPECT_STREQ(f.method, c.method);
        EXPECT_EQ(f.platform, c.platform);
        EXPECT_STREQ(f.functitle, c.functitle);
        EXPECT_STREQ(f.functype, c.functype);
        EXPECT_STREQ(f.paratype, c.paratype);
    }
}

// Enter saves and closes the edit, so leaving the field afterwards finds nothing open. Without
// that the same value would go out twice.
TEST_F(ParaBindingTest, GameEditSavesTrimmedTextOnceWithTheGameKeys)
{
    typeInto("edtGameAddress", u8(" 新体育馆 "));
    pressEnter("edtGameAddress");
    leaveField("edtGameAddress");
    const auto saves = gameSaves();
    ASSERT_EQ(saves.size(), 1u);
    const auto& r = saves[0];
    EXPECT_EQ(r.value("orgid"), "ORG1");
    EXPECT_EQ(r.value("userid"), "13800000001");
    EXPECT_EQ(r.value("mstaffid"), "5001");
    EXPECT_EQ(r.value("gameid"), "7");
    EXPECT_EQ(r.value("functype"), "21");
    EXPECT_EQ(r.value("paratype"), "0");
    EXPECT_EQ(r.value("fieldname"), "GameAddress");
    EXPECT_EQ(r.value("fieldvalue"), "新体育馆");
    EXPECT_EQ(r.value("fieldtitle"), "");
    // Just the presence of the pass is checked here, not its value.
    EXPECT_TRUE(hasKey(r, "functionpass"));
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(page->ModifiedFlag);
}

TEST_F(ParaBindingTest, EveryGameTextEditSavesItsColumnWithinItsLimits)
{
    // Entry charged: the three amounts are open.
    server().answer(Role::Org, "Interface_Game_Para_Function",
                    rowsJson(R"([{"GameID":"7","EnrollYear":"2024","GameName":"市运会","FeeFlag":"1"}])"), "gameinfo");
    // Loading again puts FeeFlag 1 in place of the fixture's 0; without it the enabled check in
    // the loop would stop the test at the fee boxes.
    page->LoadGameFields("ORG1", "7");
    server().clearRequests();
    // Refused characters drop out one by one and the length limit counts what is left. "3x05"
    // loses the x, takes 3 and 0 and has no room for the 5, giving "30". "12a0:" becomes "120".
    // "50.5" stays because amounts take a point, while "18.5" in the age box ends as "18". "08"
    // keeps its zero, since the text is sent as typed and not as a number.
    const struct {
        const char* control;
        const char* column;
        const char* typed;  // a character or two the edit refuses
        const char* sent;
    } cases[] = {
        {"edtEnrollYear_Game", "EnrollYear", "2025x7", "2025"},
        {"edtGameName", "GameName", " 市运会二 ", "市运会二"},
        {"edtGameAddress", "GameAddress", " 体育中心 ", "体育中心"},
        {"edtEntryStartTime", "EntryStartTime", "08:30:15", "08:30"},
        {"edtEntryEndTime", "EntryEndTime", "17a:00", "17:00"},
        {"edtEntryDelayDays", "EntryDelayDays", "3x05", "30"},
        {"edtMaxEntryAge", "MaxEntryAge", "18.5", "18"},
        {"edtStartYear", "StartYear", "20221", "2022"},
        {"edtEntryTimes", "EntryTimes", "2:", "2"},
        {"edtEntryTimes2", "EntryTimes2", "-12", "12"},
        {"edtEntryFromGameID", "EntryFromGameID", "123456", "12345"},
        {"edtScoreCounts", "ScoreCounts", "08", "08"},
        {"edtShowRankCounts", "ShowRankCounts", "6 ", "6"},
        {"edtFeeSolo", "FeeSolo", "50.5", "50.5"},
        {"edtFeeDuet", "FeeDuet", "1234567", "123456"},
        {"edtFeeMulti", "FeeMulti", "12a0:", "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Emptied for every control, so that exactly one save can be demanded of each.
        server().clearRequests();
        ASSERT_TRUE(control<QLineEdit>(c.control)->isEnabled());
        typeInto(c.control, u8(c.typed));
        leaveField(c.control);
        const auto saves = gameSaves();
        ASSERT_EQ(saves.size(), 1u);
        const auto& r = saves[0];
        std::vector<std::string> keys = r.keys();
        // Sorted because here the set of keys matters and not their order; a missing or additional
        // key still fails.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"fieldname", "fieldtitle", "fieldvalue", "functionpass", "functitle",
                                                  "functype", "gameid", "mstaffid", "orgid", "paratype", "userid"}));
        EXPECT_EQ(r.value("orgid"), "ORG1");
        EXPECT_EQ(r.value("userid"), "13800000001");
        EXPECT_EQ(r.value("mstaffid"), "5001");
        EXPECT_EQ(r.value("gameid"), "7");
        EXPECT_EQ(r.value("functype"), "21");
        EXPECT_EQ(r.value("paratype"), "0");
        EXPECT_EQ(r.value("fieldname"), c.column);
        EXPECT_EQ(r.value("fieldvalue"), c.sent);
        EXPECT_EQ(r.value("fieldtitle"), "");
    }
}

// For game fields, entering and leaving is enough to send the loaded value again. Registration
// dates behave differently, as the last test of this fixture shows.
TEST_F(ParaBindingTest, GameEditEnteredAndLeftUnchangedIsStillSent)
{
    enterField("edtGameName");
    leaveField("edtGameName");
    const auto saves = gameSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].value("fieldvalue"), "市运会");
    // Leaving again without entering sends nothing more.
    leaveField("edtGameName");
    // The count stays at 1 because the first leave closed the edit, and only entering opens it
    // again.
    EXPECT_EQ(gameSaves().size(), 1u);
}

TEST_F(ParaBindingTest, EntryFromGameZeroShowsEmptyAndTypedValueSaves)
{
    // The loaded row says 0, which stands for no source game, so the box shows nothing and not a
    // zero.
    EXPECT_EQ(page->edtEntryFromGameID->text(), QString());
    typeInto("edtEntryFromGameID", "12");
    leaveField("edtEntryFromGameID");
    ASSERT_EQ(gameSaves().size(), 1u);
    EXPECT_EQ(gameSaves()[0].value("fieldvalue"), "12");
}

TEST_F(ParaBindingTest, CheckBoxesSaveOnTheUsersClickOnly)
{
    // setChecked() emits toggled() but not clicked(), so a loader that sets the ticks cannot cause
    // saves.
    page->findChild<QCheckBox*>("chkEntryStatus")->setChecked(true);  // a program's change
    EXPECT_TRUE(gameSaves().empty());
    // The box was ticked by the program above, so the first click unticks it and stores 0 and the
    // second stores 1.
    clickTick("chkEntryStatus");
    clickTick("chkEntryStatus");
    clickTick("chkNeedXMLApprove");
    // Status closes the game: ticking stores 0.
    EXPECT_FALSE(page->chkStatus->isChecked());
    // The meaning is turned round for this box: the loaded Status 1 shows as unticked, and the
    // click that ticks it sends 0. A save that treated it like the other boxes would reopen the
    // game.
    clickTick("chkStatus");
    const auto saves = gameSaves();
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_EQ(saves[0].value("fieldname"), "EntryStatus");
    EXPECT_EQ(saves[0].value("fieldvalue"), "0");
    EXPECT_EQ(saves[1].value("fieldvalue"), "1");
    EXPECT_EQ(saves[2].value("fieldname"), "NeedXMLApprove");
    EXPECT_EQ(saves[2].value("fieldvalue"), "1");
    EXPECT_EQ(saves[3].value("fieldname"), "Status");
    EXPECT_EQ(saves[3].value("fieldvalue"), "0");
}

// A list sends the code that belongs to the position, never the position itself, and stays silent
// if the choice does not change.
TEST_F(ParaBindingTest, ListsSendTheirCodesAndNothingWithoutAChange)
{
    struct Case {
        const char* combo;
        int position;
        const char* column;
        const char* value;
    };
    // Position and code differ: position 2 of cmbEntrySourceType sends 1, positions 0 and 19 of
    // cmbGameType send 8 and 49. The loaded row holds 28, 9 and 3 for the three lists, so the
    // first choice in each is a real change.
    const Case cases[] = {
        {"cmbEntrySourceType", 0, "EntrySourceType", "0"},
        {"cmbEntrySourceType", 2, "EntrySourceType", "1"},
        {"cmbGameType", 0, "GameType", "8"},
        {"cmbGameType", 19, "GameType", "49"},
        {"cmbEntryType", 0, "EntryType", "0"},
        {"cmbEntryType", 1, "EntryType", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        server().clearRequests();
        chooseItem(c.combo, c.position);
        const auto saves = gameSaves();
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_EQ(saves[0].value("fieldname"), c.column);
        EXPECT_EQ(saves[0].value("fieldvalue"), c.value);
        // The same choice again changes nothing and sends nothing.
        chooseItem(c.combo, c.position);
        // The log was not cleared in between, so a count of still 1 means that the second choice
        // sent nothing.
        EXPECT_EQ(gameSaves().size(), 1u);
    }
}

// Loading writes into the same controls that save on editing. An edit still open at that moment
// must be dropped, or the freshly loaded values would be sent back as the user's.
TEST_F(ParaBindingTest, LoaderFillsWithoutSendingEvenWithAnEditLeftOpen)
{
    enterField("edtGameName");
    // Set by hand as well, so that the test does not depend on whether entering the field alone
    // sets the flag.
    page->EditingFlag = true;
    page->LoadGameFields("ORG1", "7");
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(page->ModifiedFlag);
    // LoadingFlag has to be down again after loading; left up, it would go on marking the user's
    // own edits as part of a load.
    EXPECT_FALSE(page->LoadingFlag);
    EXPECT_TRUE(gameSaves().empty());
}

// A refused save shows the server's text once, leaves what was typed so the user need not type it
// again, and clears both flags just as a successful save does.
TEST_F(ParaBindingTest, FailedSaveShowsTheTextAndKeepsTheValue)
{
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-5, "保存失败：无权限"), "setgame");
    typeInto("edtGameName", u8("新名称"));
    leaveField("edtGameName");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("保存失败：无权限")});
    EXPECT_EQ(page->edtGameName->text(), u8("新名称"));
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(page->ModifiedFlag);
}

// Athletes, coaches and judges share one save method but not one set of keys. The table fixes
// which of them carry userid, which carry functype and which year box is read.
TEST_F(ParaBindingTest, RegistrationYearSavesCarryTheirKindsKeys)
{
    // Three different years show that every kind reads its own box. The spaces around 2024 must be
    // gone in the request.
    page->edtEnrollYear->setText(" 2024 ");
    page->edtEnrollYear_Coach->setText("2025");
    page->edtEnrollYear_Judge->setText("2023");
    struct Case {
        const char* control;
        const char* typed;
        const char* enrolltype;
        const char* year;
        bool userid, functype;
        const char* field;
        const char* title;
    };
    // The athletes' approval start goes with functype and without userid, the other three rows the
    // other way round. The last row empties a date, and the empty value must still be sent, as it
    // is how a date is taken away.
    const Case cases[] = {
        {"edtApprove_Start", "2024-03-15", "0", "2024", false, true, "SPStartDate", "审批开始日期"},
        {"edtMinBirthYear", "2016", "0", "2024", true, false, "EndBirthYear", "截止申报年龄"},
        {"edtDeclare_End_Coach", "2025-06-30", "1", "2025", true, false, "SBEndDate", "申报截止日期"},
        {"edtApprove_End_Judge", "", "2", "2023", true, false, "SPEndDate", "审批截止日期"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        server().clearRequests();
        // Date boxes start from 2020-01-01 so that the typed text, or the emptying, is a real
        // change. edtMinBirthYear is no TOptionalDateEdit, so the cast gives null and the step is
        // skipped for it.
        if (auto* date = qobject_cast<TOptionalDateEdit*>(control<QLineEdit>(c.control)))
            date->setDateText("2020-01-01");
        if (*c.typed) {
            typeInto(c.control, u8(c.typed));
        } else {
            // Emptied by the user: everything selected and deleted.
            enterField(c.control);
            // Real key presses are needed, because setText() and clear() from a program do not
            // emit textEdited().
            QTest::keyClick(control<QWidget>(c.control), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(control<QWidget>(c.control), Qt::Key_Backspace);
        }
        leaveField(c.control);
        const auto saves = titled("Interface_Org_Para_Function", "setenrollyear");
        ASSERT_EQ(saves.size(), 1u);
        const auto& r = saves[0];
        EXPECT_EQ(r.value("enrolltype"), c.enrolltype);
        EXPECT_EQ(r.value("enrollyear"), c.year);
        EXPECT_EQ(hasKey(r, "userid"), c.userid);
        EXPECT_EQ(hasKey(r, "functype"), c.functype);
        if (c.functype) {
            EXPECT_EQ(r.value("functype"), "22");
        }
        EXPECT_EQ(r.value("fieldname"), c.field);
        // The title is the part after the bar in the control's hint, the same pair the split test
        // uses: "SPStartDate|审批开始日期".
        EXPECT_EQ(r.value("fieldtitle"), c.title);
        EXPECT_EQ(r.value("fieldvalue"), c.typed);
    }
}

// Unlike a game field, a registration date sends nothing when it is left as it was, and the edit
// stays marked as open.
TEST_F(ParaBindingTest, RegistrationDateLeftUnchangedSendsNothingAndStaysOpen)
{
    enterField("edtDeclare_Start");
    leaveField("edtDeclare_Start");
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setenrollyear").empty());
    EXPECT_TRUE(page->EditingFlag);
}
