// A new athlete, the record save with its checks and keys, the rights of a
// change ("__" for every field the user may not edit), the self-registration
// link, deleting and discarding.
#include "AthleteRecordSupport.h"

#include <QCheckBox>
#include <QLabel>

using devserver::Reply;
using devserver::Role;

namespace {

// Flattens a recorded request into key and value pairs, in the order keys() gives them. Comparing
// the result with a literal list checks the set of keys, their order and their values in one step,
// so an added, dropped or moved key fails the comparison.
std::vector<std::pair<std::string, std::string>> pairsOf(const devserver::RecordedRequest& r)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& k : r.keys())
        out.emplace_back(k, r.value(k));
    return out;
}

}  // namespace

// Fixture for the save tests. A test that builds a record calls startNew, which puts known choices
// in the combo boxes and presses the add button, and then fillNew, which picks from those choices
// by index. The page, the fake server and DM->Login are the state both helpers and tests work on.
class AthleteSaveTest : public AthleteRecordTest {
protected:
    // A new record on the page with a unit, sport and grade to choose.
    void startNew(int userClass, int type)
    {
        open(userClass, type, 3);
        // Clearing first keeps the indexes fixed: 0 is the county bureau or athletics, 1 is the
        // sports school or swimming. Without it, entries already in the boxes would shift them and
        // fillNew would pick something else.
        page->cmbUnit_Athlete->clear();
        page->cmbUnit_Athlete->addItems({u8("示范县体育局"), u8("示范市体育运动学校")});
        page->cmbSport_Athlete->clear();
        page->cmbSport_Athlete->addItems({u8("田径"), u8("游泳")});
        click("btnAddAthlete");
    }

    // Fills what a type 11 record must have: unit, sport, grade, name and number, plus an address.
    // It relies on both boxes holding at least two entries, so it comes after startNew or after
    // the same addItems calls made by hand.
    void fillNew()
    {
        page->cmbUnit_Athlete->setCurrentIndex(0);
        page->cmbSport_Athlete->setCurrentIndex(1);
        // The grade is typed as text and not picked by index, so it does not depend on what the
        // grade list holds.
        page->cmbGrade_Athlete->setEditText(u8("初二"));
        enterField("edtName_Athlete");
        // The blanks around the name are deliberate. The registration test expects them cut from
        // the sent value, while the refusal and discard tests expect the field itself to keep
        // them.
        type("edtName_Athlete", u8("  王五 "));
        type("edtIDCard_Athlete", "110101200601019027");
        type("edtAddress_Athlete", u8("示范市"));
        // The name is left last, when the number is already in its field. Leaving is the moment at
        // which the save button is offered, and that needs both values.
        leaveField("edtName_Athlete");
    }

    // Picks the recorded requests by function title: "athletereg" registers a new record,
    // "infomodify" changes one and "infodelete" removes one. An empty result therefore means that
    // no such request was sent.
    std::vector<devserver::RecordedRequest> saves(const char* title) { return titled(title); }
};

TEST_F(AthleteSaveTest, ANewRecordStartsEditableAndItsSaveWaitsForANameAndNumber)
{
    // Type 0 names no kind of athlete, so the add button must answer with a message and leave
    // NewRecordFlag down. The same click with type 11 a few lines below does start a record.
    open(22, 0, 3);
    click("btnAddAthlete");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("运动员类别不明，无法添加！"));
    EXPECT_FALSE(page->NewRecordFlag);

    startNew(22, 11);
    EXPECT_TRUE(page->NewRecordFlag);
    // Shown but disabled: the button tells the user that a save is to come, yet a record without a
    // name and number cannot be sent.
    EXPECT_TRUE(offered("btnSave_Athlete"));
    EXPECT_FALSE(button("btnSave_Athlete")->isEnabled());
    // A record that was never stored has nothing to delete, so that command stays hidden while the
    // new one is typed.
    EXPECT_FALSE(offered("btnDeleteAthlete"));
    EXPECT_FALSE(edit("edtName_Athlete")->isReadOnly());
    EXPECT_TRUE(page->cmbUnit_Athlete->isEnabled());
    // A name of blanks is no name.
    enterField("edtName_Athlete");
    type("edtName_Athlete", "   ");
    type("edtIDCard_Athlete", "110101200601019027");
    leaveField("edtName_Athlete");
    EXPECT_FALSE(button("btnSave_Athlete")->isEnabled());
    enterField("edtName_Athlete");
    type("edtName_Athlete", u8("王五"));
    leaveField("edtName_Athlete");
    EXPECT_TRUE(button("btnSave_Athlete")->isEnabled());
    // Another athlete is not chosen over the new record.
    page->ListAthletesItemClick(nullptr, nullptr);
    // The list's click handler is called directly with null arguments while the new record is
    // unsaved. It must stop at the message and not replace what was typed.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("未保存新添加的资料，请先保存！"));
}

TEST_F(AthleteSaveTest, TheChecksRefuseBeforeAnythingIsSent)
{
    // Each case leaves out exactly one required choice and fills the other two, so the message
    // that appears can be traced to that one gap.
    struct Case {
        int type;
        bool unit, sport, grade;
        const char* refusal;
    };
    const Case cases[] = {
        {11, false, true, true, "请选择注册单位"},
        {11, true, false, true, "请选择注册项目"},
        {11, true, true, false, "请选择学籍年级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        startNew(22, c.type);
        fillNew();
        // The index goes to -1 before the text is set, because Qt rewrites the edit text of an
        // editable box when its index changes. The unit gets a single blank here, so the check
        // must treat blanks as no unit, not just an empty text.
        if (!c.unit)
            page->cmbUnit_Athlete->setCurrentIndex(-1), page->cmbUnit_Athlete->setEditText(" ");
        if (!c.sport)
            page->cmbSport_Athlete->setCurrentIndex(-1), page->cmbSport_Athlete->setEditText("");
        if (!c.grade)
            page->cmbGrade_Athlete->setEditText("");
        click("btnSave_Athlete");
        // The exact message shows which check stopped the save. The request list must stay empty,
        // and NewRecordFlag must stay up so that the user can fill the gap and try again.
        EXPECT_EQ(DialogService::ShownTexts().last(), u8(c.refusal));
        EXPECT_TRUE(saves("athletereg").empty());
        EXPECT_TRUE(page->NewRecordFlag);
    }
}

TEST_F(AthleteSaveTest, ANewRecordIsRegisteredWithItsKeysAndListed)
{
    // The normal path of a registration: the save sends athletereg, the reply names the new id,
    // the page adds the athlete to its list and then reads the record back under that id.
    startNew(22, 11);
    fillNew();
    // The last argument ties an answer to one function title. Both calls go to the same interface,
    // so without it the registration and the read that follows could not get different replies.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"athleteid":"N7","userflag":"21"}])"),
                    "athletereg");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply({{"athleteid", "N7"}}), "athleteinfo");
    click("btnSave_Athlete");
    const auto regs = saves("athletereg");
    ASSERT_EQ(regs.size(), 1u);
    // The full list of keys in order. Fields left empty are sent as empty strings and not dropped,
    // gameid is "0" when no game is chosen, and the name has lost its blanks: "  王五 " goes out as
    // "王五". functionpass is taken from the login because its value is not fixed here.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"orgid", "ORG1"}, {"type", "11"}, {"unit", "示范县体育局"}, {"sport", "游泳"}, {"unit2", ""}, {"name", "王五"},
        {"idcard", "110101200601019027"}, {"birth", ""}, {"gender", ""}, {"adress", "示范市"}, {"school", ""},
        {"schoolreg", ""}, {"schooltime", ""}, {"trainingtime", ""}, {"coach", ""}, {"schoolenrollid", ""},
        {"schoolgrade", "初二"}, {"policestation", ""}, {"native", ""}, {"householdno", ""}, {"familyaddress", ""},
        {"parentname", ""}, {"parentunit", ""}, {"parenttele", ""}, {"gameid", "0"}, {"addon", ""},
        {"nenrollid", ""}, {"nenrollstart", ""}, {"nenrollend", ""}, {"userid", "13800000001"}, {"mstaffid", "5001"},
        {"functitle", "athletereg"}, {"functionpass", DM->Login.functionpass.toStdString()}};
    EXPECT_EQ(pairsOf(regs[0]), expected);
    // Once the server has accepted the record it is no longer new, so a further save has to be a
    // change and not a second registration.
    EXPECT_FALSE(page->NewRecordFlag);
    ASSERT_GE(page->ListAthletes->count(), 1);
    // The new athlete is expected at the end of the list, hence count - 1. The assertion above
    // keeps the index from becoming -1 on an empty list.
    QListWidgetItem* item = page->ListAthletes->item(page->ListAthletes->count() - 1);
    EXPECT_EQ(item->text(), u8("王五\t\t新添加"));
    EXPECT_EQ(TDM::ListItemData(item, "statusint"), "1");
    EXPECT_EQ(page->CurrentAthlete.athleteid, "N7");  // shown from the server
}

// Type 12 differs from type 11 in what it requires and sends. The empty unit that stops a type 11
// save is accepted here and goes out as one blank, and the keys fromcounty and quality are added.
TEST_F(AthleteSaveTest, ASportsSchoolRecordSendsItsSchoolKeysAndABlankUnit)
{
    startNew(30, 12);
    fillNew();
    page->cmbUnit_Athlete->setCurrentIndex(-1);
    page->cmbUnit_Athlete->setEditText("");
    // This text is not picked from the list, so the save has to carry a freely typed state and
    // also remember it as a choice.
    page->cmbQuality->setEditText(u8("新状态"));
    page->cmbCounty->setEditText(u8(" 城关镇 "));
    // The server refuses this registration, which lets one save check both the keys that were sent
    // and what the page keeps after a failure.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "保存失败"), "athletereg");
    click("btnSave_Athlete");
    const auto regs = saves("athletereg");
    ASSERT_EQ(regs.size(), 1u);
    EXPECT_EQ(regs[0].value("unit"), " ");
    EXPECT_EQ(regs[0].value("type"), "12");
    // The county is sent with its blanks, unlike the name, which is trimmed. A change that trimmed
    // every field would alter this value.
    EXPECT_EQ(regs[0].value("fromcounty"), " 城关镇 ");
    EXPECT_EQ(regs[0].value("quality"), "新状态");
    EXPECT_EQ(regs[0].value("functitle"), "athletereg");
    // The refusal keeps everything typed, and the typed state joins its list once.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("保存失败"));
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_EQ(edit("edtName_Athlete")->text(), u8("  王五 "));
    // The typed state must sit at the last index. If the save appended it twice, a search from the
    // front would find the first copy at count - 2 and the comparison would fail.
    EXPECT_EQ(TDM::IndexOfComboEditText(page->cmbQuality, u8("新状态")), page->cmbQuality->count() - 1);
}

// Self-registration takes two steps on two servers: the organisation server stores the record,
// then the central server ties the user to it. The first half of the test lets the second step
// fail, the other half lets both succeed.
TEST_F(AthleteSaveTest, SelfRegistrationLinksTheUserAndOpensHisOwnRecord)
{
    // The context is reset and type 28 set before the page opens. Opening alone then starts a new
    // record, as the assertion on NewRecordFlag shows; no add button is pressed.
    page->ResetAthleteContext(0, "");
    page->SetViewKind(1);
    page->PageAthleteType = 28;
    page->EffectiveAthleteType = 28;
    page->OpenAthletePage(nullptr);
    ASSERT_TRUE(page->NewRecordFlag);
    page->cmbUnit_Athlete->addItems({u8("示范县体育局"), u8("示范市体育运动学校")});
    page->cmbSport_Athlete->addItems({u8("田径"), u8("游泳")});
    fillNew();
    // The id contains a slash on purpose. It later travels as an argument of the link call and
    // must arrive whole as "N/8", not split into two parts.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"athleteid":"N/8","userflag":"21"}])"),
                    "athletereg");
    // The failure is queued for one call. The record is already stored by then, so the page has to
    // report the broken link without treating the registration as failed.
    server().answerOnce(Role::Central, "APP_User_Athlete_Staff", Reply::error(-1, "失败"));
    click("btnSave_Athlete");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("登记的运动员资料与用户关联失败，请联系系统管理员！"));
    // The record exists on the server although the link does not, so it stops being new. The login
    // keeps class 22, because the user has not become an athlete yet.
    EXPECT_FALSE(page->NewRecordFlag);
    EXPECT_EQ(DM->Login.userflag, 22);

    // Registered but not linked: the next save changes the new record.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply(), "infomodify");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply({{"athleteid", "N/8"}}), "athleteinfo");
    click("btnSave_Athlete");
    // The second save must use infomodify with the id from the first reply. Another athletereg
    // here would store the same person twice.
    ASSERT_EQ(saves("infomodify").size(), 1u);
    EXPECT_EQ(saves("infomodify")[0].value("athleteid"), "N/8");

    // A linked user is set up again as the athlete he registered.
    server().clearRequests();
    page->ResetAthleteContext(0, "");
    page->OpenAthletePage(nullptr);
    page->PageAthleteType = 28;
    // Here the page is opened before the type is set, so the new record is started by a direct
    // call. The athletereg answer given earlier still applies, which is why this round gets the id
    // N/8 too.
    page->NewAthlete();
    page->cmbUnit_Athlete->addItems({u8("示范县体育局"), u8("示范市体育运动学校")});
    page->cmbSport_Athlete->addItems({u8("田径"), u8("游泳")});
    fillNew();
    server().answer(Role::Central, "APP_User_Athlete_Staff", replyRows(R"([{"userflag":"21","id":"N/8"}])"));
    click("btnSave_Athlete");
    const auto links = server().requests("APP_User_Athlete_Staff");
    ASSERT_EQ(links.size(), 1u);
    // The last three arguments are the organisation, the user class and the athlete id. Looking at
    // them from the end keeps the test independent of whatever arguments come before.
    const std::vector<std::string> tail(links[0].args.end() - 3, links[0].args.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ORG1", "21", "N/8"}));  // one segment each
    // A successful link turns the signed-in user into the athlete: class 21, with the new id as
    // both staff id and account staff id. The page's own user class has to follow, or it would go
    // on applying the rights of class 22.
    EXPECT_EQ(DM->Login.userflag, 21);
    EXPECT_EQ(DM->Login.staffid, "N/8");
    EXPECT_EQ(DM->Login.accountstaffid, "N/8");
    EXPECT_TRUE(DM->Login.UserCentreReload);
    EXPECT_EQ(page->PageUserClass, 21);
    const auto reads = titled("athleteinfo");
    ASSERT_FALSE(reads.empty());
    // The last read must ask for the id just registered, which shows that the page opens the
    // user's own record after the link.
    EXPECT_EQ(reads.back().value("athleteid"), "N/8");
}

// The rights of a change: for each case the fields enabled, and the keys a
// save then sends as "__".
TEST_F(AthleteSaveTest, TheRightsDecideWhatAChangeSends)
{
    // One user and one record state per case. A key belongs in kept when the save must leave the
    // stored value alone, and in typed when the field's own content is to be sent.
    struct Case {
        const char* name;
        int flag, power, type, code;
        bool schoolCoach;
        KeyValues keys;
        std::vector<const char*> kept;    // keys sent as "__"
        std::vector<const char*> typed;   // keys sent with their value
        bool deletable;
    };
    // The cases vary the user as well as the record. O1 and O4 may edit the person's fields, O2
    // and O3 may edit none of those listed, and S5 shows a coach shut out once the record has
    // reached state 4.
    const Case cases[] = {
        {"O1 declaring unit, first registration", 20, 9, 11, 3, false, {{"statusint", "0"}},
         {"schoolreg"},  // not in this layout
         {"name", "idcard", "school", "coach", "policestation", "parentname"}, true},
        {"O2 reviewer level 6", 22, 6, 11, 3, false, {{"statusint", "2"}},
         {"name", "idcard", "adress", "school", "schooltime", "trainingtime", "coach", "schoolgrade",
          "policestation", "householdno", "parentname", "parenttele", "parentunit", "familyaddress"},
         {}, false},
        {"O3 reviewer level 9 in query mode", 22, 9, 11, 9, false, {{"statusint", "4"}},
         {"name", "idcard", "adress", "coach", "policestation"}, {}, false},
        {"O4 anyone else", 23, 1, 11, 3, false, {{"statusint", "0"}},
         {"adress"},  // the address box is not in this layout
         {"name", "idcard", "school", "coach", "policestation", "parentname"}, false},
        {"S5 school coach on an approved record", 23, 3, 12, 3, true, {{"statusint", "4"}, {"athletetype", "12"}},
         {"name", "idcard", "adress", "school", "coach", "policestation", "parentname"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login is set before the context, the page and the record, because the rights worked
        // out when editing starts depend on it as well as on the record's keys.
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        DM->Login.isschoolcoach = c.schoolCoach;
        DM->Login.schoolname = c.schoolCoach ? u8("示范体校") : QString();
        page->SetAthleteContext(c.flag, "5001", c.type, 0, QString(), false, false, false, c.code, -1);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply(c.keys), "athleteinfo");
        page->ShowAthlete("A1");
        // The handler is called directly, so the rights are tested even in a case where the page
        // does not offer the change button.
        page->btnModify_AthleteClick(nullptr);
        EXPECT_TRUE(page->EditingFlag);
        EXPECT_FALSE(button("btnSave_Athlete")->isEnabled());
        EXPECT_EQ(offered("btnDeleteAthlete"), c.deletable);
        // Nothing has been changed, so the save button is closed. The request is built directly
        // instead, which shows what a save would carry without sending one.
        const JsonValue request = page->AthleteSaveRequest();
        EXPECT_EQ(QString::fromStdString(request.find("functitle")->valueText()), "infomodify");
        // A missing key is reported as "absent", so it cannot pass for "__". A field the user may
        // not edit must still be in the request with that mark.
        for (const char* key : c.kept)
            EXPECT_EQ(request.find(key) ? request.find(key)->valueText() : "absent", "__") << key;
        for (const char* key : c.typed) {
            // The key must be present and must not be "__", but its value may be empty: a stored
            // blank in an editable field is still sent as the field's value.
            const JsonValue* v = request.find(key);
            EXPECT_TRUE(v && v->valueText() != "__") << key;
        }
        EXPECT_EQ(request.find("unit2")->valueText(), "__");
    }
}

// Follows one change through a refusal and a second try. It also shows that the value of a field
// depends on its being visible at the time of the save, and not just on being enabled.
TEST_F(AthleteSaveTest, AChangeIsSavedAndShownAgainOrKeptWhenRefused)
{
    DM->Login.userflag = 24;
    DM->Login.userpower = 6;
    page->SetAthleteContext(24, "5001", 11, 0, QString(), false, false, false, 3, -1);
    page->SetViewKind(1);
    page->OpenAthletePage(nullptr);
    server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply({{"statusint", "0"}}), "athleteinfo");
    page->ShowAthlete("A1");
    page->btnModify_AthleteClick(nullptr);
    EXPECT_TRUE(edit("edtPolice_Athlete")->isEnabled());
    type("edtPolice_Athlete", u8("新派出所"));
    // Typing is what marks the record as changed and opens the save button; entering edit mode
    // leaves it closed.
    EXPECT_TRUE(page->ChangedFlag);
    EXPECT_TRUE(button("btnSave_Athlete")->isEnabled());
    // Hidden though enabled: kept as stored.
    edit("edtPolice_Athlete")->hide();
    // The refusal is queued for one call, so the second save below can succeed with the ordinary
    // answer set after it.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "拒绝修改"), "infomodify");
    click("btnSave_Athlete");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("拒绝修改"));
    // A refused change stays open for editing and still counts as changed, so the user can correct
    // it and save again without typing it anew.
    EXPECT_TRUE(page->EditingFlag && page->ChangedFlag);
    EXPECT_EQ(edit("edtPolice_Athlete")->text(), u8("新派出所"));
    ASSERT_EQ(saves("infomodify").size(), 1u);
    EXPECT_EQ(saves("infomodify")[0].value("policestation"), "__");
    EXPECT_EQ(saves("infomodify")[0].value("athleteid"), "A1");
    // Visible again, the same untouched text must now be sent. The two saves differ in nothing but
    // this field's visibility.
    edit("edtPolice_Athlete")->show();
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply(), "infomodify");
    // Reads made so far are counted first, so the check after the save can demand exactly one
    // more: the record is read again once the change is accepted, to show what the server holds.
    const size_t readsBefore = titled("athleteinfo").size();
    click("btnSave_Athlete");
    // Index 1 is the second request, since the refused one is recorded too and stays at index 0.
    EXPECT_EQ(saves("infomodify")[1].value("policestation"), "新派出所");
    EXPECT_FALSE(page->EditingFlag || page->ChangedFlag);
    EXPECT_FALSE(offered("btnSave_Athlete"));
    EXPECT_EQ(titled("athleteinfo").size(), readsBefore + 1);
    EXPECT_EQ(titled("athleteinfo").back().value("athleteid"), "A1");
}

TEST_F(AthleteSaveTest, ADeletedAthleteLeavesThePanelAndNoCommandActsOnIt)
{
    DM->Login.userflag = 20;
    DM->Login.userpower = 9;
    open(20, 11, 3);
    // The list entry carries the same id as the record that is opened, A1, which lets the deletion
    // find the row to remove.
    page->ListAthletes->AddItem(u8("张三"), QString(), parsedJson(R"({"athleteid":"A1","name":"张三"})"));
    page->ListAthletes->setCurrentRow(0);
    // The record allows declaring, so the button that is gone after the deletion is missing
    // because no athlete is left and not because this record never had the right.
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    recordReply({{"statusint", "0"}, {"enabledeclare", "1"}}), "athleteinfo");
    page->ShowAthlete("A1");
    page->btnModify_AthleteClick(nullptr);
    ASSERT_TRUE(offered("btnDeleteAthlete"));
    // No keeps the athlete.
    click("btnDeleteAthlete");
    // No answer was queued for the question, which counts as No, so the first click must send
    // nothing.
    EXPECT_TRUE(saves("infodelete").empty());
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply(), "infodelete");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the button's handler.
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteAthlete");
    ASSERT_EQ(saves("infodelete").size(), 1u);
    EXPECT_EQ(saves("infodelete")[0].value("athleteid"), "A1");
    EXPECT_TRUE(DialogService::ShownTexts().last().startsWith(u8("继续操作将删除该运动员已登记的所有资料！\r\r")));
    // After the deletion the row, the current id, the fields and the edit mode must all be gone
    // together. An id left behind would let a later command act on an athlete who no longer
    // exists.
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    EXPECT_TRUE(edit("edtName_Athlete")->text().isEmpty());
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(offered("btnDeclare"));
    // The hidden button is bypassed by calling its handler. With no current athlete it must do
    // nothing by itself, so hiding the button is not the sole guard.
    page->btnDeclareClick(nullptr);
    EXPECT_TRUE(server().requests("Interface_Athlete_Enroll_Function").empty());
}

// Closing with unsaved input asks first. The first click gets No and must leave the flag and the
// text as they were; the second gets Yes and drops the record.
TEST_F(AthleteSaveTest, DiscardingAsksAndShowsTheChosenAthleteAgain)
{
    startNew(22, 11);
    fillNew();
    click("btnClose");  // No
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_EQ(edit("edtName_Athlete")->text(), u8("  王五 "));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnClose");
    EXPECT_FALSE(page->NewRecordFlag);
    EXPECT_TRUE(edit("edtName_Athlete")->text().isEmpty());  // nothing chosen: the panel clears
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？"));
}

// Enter moves the focus along the record's fields, the request fields included; nothing is saved.
// Leaving the name, the address or a request field offers the save of a new record with a name and number.
TEST_F(AthleteSaveTest, EnterMovesAlongTheFieldsAndLeavingAFieldOffersTheNewRecordsSave)
{
    startNew(22, 11);
    fillNew();
    // The later part checks that leaving a field opens the save, which requires a new record with
    // a name and a number. This confirms that state before the focus cases begin.
    ASSERT_TRUE(button("btnSave_Athlete")->isEnabled());
    // A field of a panel this layout leaves out is shown, so that it can take the focus.
    auto reachable = [this](QWidget* w) {
        // Walks from the widget up to the page, leaving the page itself alone. In Qt a child of a
        // hidden or disabled parent is neither visible nor enabled, so each panel on the way has
        // to be opened before the field can take the focus.
        for (; w && w != page.get(); w = w->parentWidget()) {
            w->show();
            w->setEnabled(true);
        }
    };
    struct Case {
        const char* from;
        const char* to;
        // Picks between the two targets of edtSchoolNum_Athlete: edtNationEnrollNo when that field
        // is shown, and edtPolice_Athlete when it is hidden.
        bool nationNoShown;
    };
    // The fields form one chain from the name to the save button. The address and the request
    // fields all lead into it at edtSchoolReg, and edtAthleteRemark joins at
    // edtParantAddress_Athlete.
    const Case cases[] = {
        {"edtName_Athlete", "edtIDCard_Athlete", false},
        {"edtIDCard_Athlete", "edtAddress_Athlete", false},
        {"edtAddress_Athlete", "edtSchoolReg", false},
        {"edtRequestRemark", "edtSchoolReg", false},
        {"edtRequestTeam", "edtSchoolReg", false},
        {"edtOld", "edtSchoolReg", false},
        {"edtNew", "edtSchoolReg", false},
        {"edtYear", "edtSchoolReg", false},
        {"edtApproveMsg", "edtSchoolReg", false},
        {"edtSchoolReg", "edtSchool_Athlete", false},
        {"edtSchool_Athlete", "edtSchool_Time", false},
        {"edtSchool_Time", "edtTrainingTime", false},
        {"edtTrainingTime", "edtCoach_Athlete", false},
        {"edtCoach_Athlete", "edtSchoolNum_Athlete", false},
        {"edtSchoolNum_Athlete", "edtNationEnrollNo", true},
        {"edtSchoolNum_Athlete", "edtPolice_Athlete", false},
        {"edtPolice_Athlete", "edtHousehold_Athlete", false},
        {"edtHousehold_Athlete", "edtNativePlace_Athlete", false},
        {"edtNativePlace_Athlete", "edtParantName_Athlete", false},
        {"edtParantName_Athlete", "edtParantTele_Athlete", false},
        {"edtParantTele_Athlete", "edtParantUnit_Athlete", false},
        {"edtParantUnit_Athlete", "edtParantAddress_Athlete", false},
        {"edtAthleteRemark", "edtParantAddress_Athlete", false},
        {"edtParantAddress_Athlete", "edtAddon", false},
        {"edtAddon", "btnSave_Athlete", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto* from = control<QWidget>(c.from);
        auto* to = control<QWidget>(c.to);
        ASSERT_TRUE(from && to);
        reachable(from);
        reachable(to);
        // The field's visibility is set anew in each case, after both ends are made reachable. The
        // first case on edtSchoolNum_Athlete leaves it shown, and the next one needs it hidden
        // again to reach the police field.
        if (c.nationNoShown)
            reachable(page->edtNationEnrollNo);
        else
            page->edtNationEnrollNo->hide();
        enterField(c.from);
        // A key other than Enter comes first: it proves that the focus really was on the starting
        // field and that the move is due to Enter alone.
        QTest::keyClick(from, Qt::Key_Shift);
        EXPECT_TRUE(from->hasFocus());  // any other key stays
        pressEnter(c.from);
        EXPECT_TRUE(to->hasFocus());
    }
    // The chain ends on the save button, so this shows that Enter only brought the focus there and
    // did not press it.
    EXPECT_TRUE(titled("athletereg").empty());

    for (const char* name : {"edtName_Athlete", "edtAddress_Athlete", "edtRequestRemark", "edtRequestTeam", "edtOld",
                             "edtNew", "edtYear", "edtApproveMsg"}) {
        SCOPED_TRACE(name);
        reachable(control<QWidget>(name));
        // The button is closed by hand in each round, so finding it open afterwards can only be
        // the work of entering and leaving this field.
        button("btnSave_Athlete")->setEnabled(false);
        enterField(name);
        leaveField(name);
        EXPECT_TRUE(button("btnSave_Athlete")->isEnabled());
    }
    // Without a number of 18 characters leaving offers nothing.
    type("edtIDCard_Athlete", "11010120060101002");
    button("btnSave_Athlete")->setEnabled(false);
    enterField("edtYear");
    leaveField("edtYear");
    EXPECT_FALSE(button("btnSave_Athlete")->isEnabled());
}

// Every case of the rights table: the state each field group takes, the marks, the delete command,
// and the save closed until the first change. E enabled, D disabled, - left as it was.
TEST_F(AthleteSaveTest, EveryRightsCaseSetsItsGroupsMarksAndDelete)
{
    // In the order of the group string.
    const std::vector<std::vector<const char*>> groups = {
        {"cmbUnit_Athlete"}, {"cmbSport_Athlete"}, {"edtName_Athlete"}, {"edtIDCard_Athlete", "edtAddress_Athlete"},
        {"edtSchool_Athlete", "edtSchoolReg", "edtSchool_Time"}, {"edtTrainingTime"}, {"edtCoach_Athlete"},
        {"cmbGrade_Athlete"}, {"cmbClassID"}, {"edtSchoolNum_Athlete"}, {"edtPolice_Athlete"},
        {"edtHousehold_Athlete"},
        {"edtParantName_Athlete", "edtParantTele_Athlete", "edtParantUnit_Athlete", "edtParantAddress_Athlete"},
        {"cmbCounty", "cmbQuality"}, {"cmbBoardFeelType", "cmbBoardStandard", "cmbDormBuildingNo", "edtDormRoomNo"},
        {"edtCultureResult"}, {"edtBedNo", "edtTrainingStart", "edtTrainingEnd", "cmbAthleteFlag_Athlete"},
        {"edtGender_Athlete"}, {"edtBirthYear"}};
    // One row of the rights table: who is signed in, how the page was opened, what the record
    // says, and what each group of fields, the marks and the delete command must then look like.
    struct Case {
        const char* name;
        int flag, power, code, view, orgFuncType;
        bool schoolCoach;
        int schoolAdminMode;
        KeyValues keys;      // over a declared type-11 record
        // Nineteen letters, one per entry of groups and read by the same index. In S1,
        // "DDEE-E---EEEE-----E" closes unit and sport, opens name and identity, leaves the school
        // group alone, opens the training time, and so on to the birth year at index 18. Moving a
        // group means moving its letter in every row.
        const char* groups;  // Unit Sport Name Identity School TrainingTime Coach Grade Class FileNumber Police
                             // Household Parents County Boarding Culture Training Gender Birth
        const char* marks;   // chkNonLocal chkProfessional chkAtSchool
        // The third value exists because a case may have no say over the button; a plain flag
        // could not tell that apart from hiding it.
        int deletable;       // 1 shown, 0 hidden, -1 left as it was
    };
    // Shared by the cases where a school record is read without naming its state; the user's class
    // and level are what set those rows apart.
    const KeyValues school = {{"athletetype", "12"}, {"enableflag", "1"}};
    // Neighbouring rows often differ in one input, which shows what that input decides. At S3,
    // going from state 2 to 3 closes one group, the file number at index 9. For the school coach
    // under school administration the school's own state decides: with statusint 2 in both rows,
    // 18 gives the same letters as state 3, and 19 the same as state 2. At O3, level 99 opens in
    // query mode what level 9 may not touch.
    const Case cases[] = {
        {"view kind 5", 22, 9, 3, 5, 0, false, 0, {}, "-------------------", "-E-", -1},
        {"S1 reviewer above level 9", 22, 10, 3, 2, 0, false, 0, {{"athletetype", "12"}}, "DDEE-E---EEEE-----E",
         "EED", 0},
        {"S2 confirmed, above level 9", 30, 10, 3, 2, 0, false, 0,
         {{"athletetype", "12"}, {"enrolltype", "1"}, {"enableflag", "0"}}, "DDEEEEEEEEEEEEEEEDE", "EED", 0},
        {"S2 confirmed, level 9", 30, 9, 3, 2, 0, false, 0, {{"athletetype", "12"}, {"enrolltype", "3"}},
         "DDDDEDEEEDDDDEEEEDD", "DDD", 0},
        {"S2 state below 2", 30, 6, 3, 2, 0, false, 0,
         {{"athletetype", "12"}, {"statusint", "1"}, {"enableflag", "0"}}, "EEEEEEEEEEEEEEEDEDD", "DDD", 1},
        {"S2 state 2 with a modify right", 30, 2, 3, 2, 0, false, 0,
         {{"athletetype", "12"}, {"statusint", "2"}, {"enablemodify", "1"}}, "EEEEEEEEEEEEEEEDEDD", "EED", 0},
        {"S2 state 3 with a modify right", 30, 9, 3, 2, 0, false, 0,
         {{"athletetype", "12"}, {"statusint", "3"}, {"enablemodify", "1"}}, "EEEEEEEEEEEEEEEEEDD", "EED", 0},
        {"S2 state 2 without a modify right", 30, 9, 9, 2, 0, false, 0, {{"athletetype", "12"}, {"statusint", "2"}},
         "DDDDEDEEEDDDDEEEEDD", "DDD", 0},
        {"S2 state 4", 30, 9, 3, 2, 0, false, 0, {{"athletetype", "12"}, {"statusint", "4"}, {"enablemodify", "1"}},
         "DDDDEDEEEDDDDEEEEDD", "DDD", 0},
        {"S3 level 4, state 2", 30, 4, 3, 2, 0, false, 0, {{"athletetype", "12"}, {"statusint", "2"}},
         "DDDDDDDEEEDDDDDEDDD", "DDD", 0},
        {"S3 level 4, state 3", 30, 4, 3, 2, 0, false, 0, {{"athletetype", "12"}, {"statusint", "3"}},
         "DDDDDDDEEDDDDDDEDDD", "DDD", 0},
        {"S4 level 5", 30, 5, 3, 2, 0, false, 0, school, "DDDDDDDDDDDDDDEDDDD", "DDD", 0},
        {"S5 school coach, state 2", 23, 3, 3, 2, 0, true, 0, {{"athletetype", "12"}, {"statusint", "2"}},
         "EEEEEEEEEEEEEEEDEDD", "DDD", 0},
        {"S5 school coach, state 3", 23, 3, 3, 2, 0, true, 0, {{"athletetype", "12"}, {"statusint", "3"}},
         "DDDDDDDEEDDDDEEDEDD", "DDD", 0},
        {"S5 school state 18 under school administration", 23, 3, 3, 2, 0, true, 1,
         {{"athletetype", "12"}, {"statusint", "2"}, {"schoolstatusint", "18"}}, "DDDDDDDEEDDDDEEDEDD", "DDD", 0},
        {"S5 school state 19 under school administration", 23, 3, 3, 2, 0, true, 1,
         {{"athletetype", "12"}, {"statusint", "2"}, {"schoolstatusint", "19"}}, "EEEEEEEEEEEEEEEDEDD", "DDD", 0},
        {"S6 level 7 of a school", 30, 7, 3, 2, 0, false, 0, school, "DDDDDDDDDDDEDDD-DDD", "DDD", 0},
        {"S6 declaring unit above level 9", 20, 10, 3, 1, 0, false, 0, school, "DDDDDDDDDDDEDDD-DDD", "DDD", 0},
        {"O1 first registration", 20, 9, 3, 1, 0, false, 0, {{"statusint", "0"}}, "DEEEEEEEDEEEEDD--DD", "EED", 1},
        {"O1 level 6, kind 1", 24, 6, 3, 1, 0, false, 0, {{"enrolltype", "1"}, {"enableflag", "0"}},
         "DDDDEEEEDEEEEDD--DD", "DDD", 0},
        {"O1 level 2, school group of kind 1", 20, 2, 3, 1, 0, false, 0, {{"enrolltype", "1"}, {"athletetype", "16"}},
         "EEEEEEEEDEEEEDD--DD", "EED", 1},
        {"O1 level 2 of class 34", 34, 2, 3, 1, 0, false, 0, {{"statusint", "0"}}, "DEEEEEEEDEEEEDD--DD", "EED", 0},
        {"O1 gun organisation", 20, 9, 3, 1, 10, false, 0, {{"enrolltype", "1"}}, "DEEEEEEEDEEEEDD--DD", "EED", 0},
        {"O1 kind 8", 24, 9, 3, 1, 0, false, 0, {{"enrolltype", "8"}, {"statusint", "4"}}, "DEEEEEEEDEEEEDD--DD",
         "EED", 1},
        {"O1 kind 16, type above 20", 20, 6, 3, 1, 0, false, 0,
         {{"enrolltype", "16"}, {"athletetype", "21"}, {"statusint", "4"}}, "DEEEEEEEDEEEEDD--DD", "EED", 1},
        {"O2 reviewer level 6", 22, 6, 3, 1, 0, false, 0, {}, "DDDDDDDDDDDDDDD-DDD", "EED", 0},
        {"O3 query mode", 22, 9, 9, 1, 0, false, 0, {{"statusint", "4"}}, "DDDDDDDDDDDDDDD-DDE", "EED", 0},
        {"O3 edit mode", 22, 9, 3, 1, 0, false, 0, {{"statusint", "0"}}, "EEEEEEDEDEEEEDD-DDE", "EED", 1},
        {"O3 query mode, level 99", 22, 99, 9, 1, 0, false, 0, {{"statusint", "4"}}, "EEEEEEDEDEEEEDD-DDE", "EED", 0},
        {"O3 query mode, type 16", 22, 9, 9, 1, 0, false, 0, {{"athletetype", "16"}, {"statusint", "4"}},
         "EEEEEEDEDEEEEDD-DDE", "EED", 1},
        {"O3 level 9 on a school record", 22, 9, 3, 2, 0, false, 0, {{"athletetype", "12"}, {"statusint", "0"}},
         "EEEEEEDEDEEEEDD-DDE", "EED", 0},
        {"O4 coach without a school", 23, 1, 3, 1, 0, false, 0, {}, "DDEEEEEEDEEEEDD-DDD", "DDD", 0},
        {"O4 level 5", 24, 5, 3, 1, 0, false, 0, {}, "DDEEEEEEDEEEEDD-DDD", "DDD", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All login fields that a row can vary are set in every round, so no right carries over
        // from the row before.
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        DM->Login.orgfunctype = c.orgFuncType;
        DM->Login.isschoolcoach = c.schoolCoach;
        DM->Login.schoolname = c.schoolCoach ? u8("示范体校") : QString();
        DM->Login.schooladminmode = c.schoolAdminMode;
        // The type comes from the row's own keys, so the page context and the record agree. A row
        // without athletetype, such as O4, falls back to 11, the type of the base record.
        const QString type = [&] {
            for (const auto& [k, v] : c.keys)
                if (std::string(k) == "athletetype")
                    return QString::fromLatin1(v);
            return QStringLiteral("11");
        }();
        page->SetAthleteContext(c.flag, "5001", type.toInt(), 0, QString(), false, false, false, c.code, -1);
        page->SetViewKind(c.view);
        page->OpenAthletePage(nullptr);
        server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply(c.keys), "athleteinfo");
        page->ShowAthlete("A1");
        // A known state before: the groups a case leaves alone keep it.
        for (const auto& group : groups)
            for (const char* name : group)
                control<QWidget>(name)->setEnabled(true);
        // Shown beforehand for the same reason: when it is hidden later, the rights did it and not
        // an earlier row.
        page->btnDeleteAthlete->show();
        PageDrive::click(page->btnModify_Athlete);
        if (page->btnModify_Athlete->isHidden())
            page->btnModify_AthleteClick(nullptr);  // not offered here: the rights alone are under test
        ASSERT_TRUE(page->EditingFlag);
        for (size_t g = 0; g < groups.size(); ++g)
            for (const char* name : groups[g]) {
                const char want = c.groups[g];
                // Reads whether the widget itself was disabled. isEnabled() would also be false
                // for a field whose panel is disabled, and that would hide the state the rights
                // gave the field.
                const bool enabled = !control<QWidget>(name)->testAttribute(Qt::WA_ForceDisabled);
                if (want != '-') {
                    EXPECT_EQ(enabled, want == 'E') << name;
                } else {
                    // Every field was enabled before editing began, so "left as it was" can be
                    // checked as still enabled. A case that closed the group without saying so
                    // would fail here.
                    EXPECT_TRUE(enabled) << name << " was to be left as it was";
                }
            }
        // In the order of the marks string, so "-E-" speaks for the middle box alone and leaves
        // the other two unchecked.
        const QWidget* marks[] = {page->chkNonLocal, page->chkProfessional, page->chkAtSchool};
        for (int m = 0; m < 3; ++m)
            if (c.marks[m] != '-') {
                EXPECT_EQ(!marks[m]->testAttribute(Qt::WA_ForceDisabled), c.marks[m] == 'E') << marks[m]->objectName().toStdString();
            }
        if (c.deletable >= 0) {
            // Asks for the button's own hidden state, which does not depend on whether the panel
            // around it is on screen.
            EXPECT_EQ(!page->btnDeleteAthlete->isHidden(), c.deletable == 1);
        }
        // Whatever the rights, editing starts with the save button shown but closed, since nothing
        // has been changed yet.
        EXPECT_FALSE(page->btnSave_Athlete->isEnabled());
        EXPECT_FALSE(page->btnSave_Athlete->isHidden());
    }
    // These fields belong to the login and not to the page, so they are put back to neutral values
    // once the table is done; a row's school or organisation setting should not outlast the loop.
    DM->Login.orgfunctype = 0;
    DM->Login.isschoolcoach = false;
    DM->Login.schooladminmode = 0;
}
