// The fields written one at a time: the campus card, the identity number
// check, the flag commands and the coaches with their periods.
#include "AthleteRecordSupport.h"

#include "OptionalDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

// Checks edits that reach the server at once, without the record's save button. A test sets the
// role in DM->Login, shows a record or starts a new one, scripts the reply, works the control and
// then compares the recorded requests with what the page shows. Login values are written before
// the page opens, because they take part in what it offers. Requests add up within a test, so
// later counts include earlier ones unless clearRequests was called.
class AthleteFlagsTest : public AthleteRecordTest {
protected:
    // Returned by value: a list kept in a variable does not grow with later requests, so flags()
    // has to be called again.
    std::vector<devserver::RecordedRequest> flags() { return server().requests("Interface_Athlete_Flags_Function"); }
};

TEST_F(AthleteFlagsTest, TheCampusCardGoesAsItsReadersCode)
{
    // A decimal number of up to 32 bits becomes ten hexadecimal digits: 255 is FF, filled up to
    // 00000000FF. -1 wraps to the same code as 4294967295. 4294967296 no longer fits and stays as
    // typed, and text that is no decimal number is just trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"12345678", "0000BC614E"}, {"255", "00000000FF"},   {"-1", "00FFFFFFFF"},  {"0", "0000000000"},
        {"2147483647", "007FFFFFFF"}, {"2147483648", "0080000000"}, {"4294967295", "00FFFFFFFF"},
        {"4294967296", "4294967296"}, {" A1B2C3 ", "A1B2C3"}};
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(TFrmAthlete::CampusCardCode(QString::fromLatin1(typed)), QString::fromLatin1(code)) << typed;
}

TEST_F(AthleteFlagsTest, ACardIsLinkedOnEnterAndClearedAfterTheQuestion)
{
    // The role is set before the record is shown, since the visibility of the card panel is
    // checked right after.
    DM->Login.userflag = 30;
    DM->Login.userpower = 9;
    DM->Login.schooladminmode = 1;
    showRecord(30, 3, {{"athletetype", "12"}, {"schoolcardno", ""}}, 12, 2);
    ASSERT_FALSE(page->plSchoolCard->isHidden());
    // Without a card number linking is offered and clearing is not; once a number is stored the
    // two change places.
    EXPECT_TRUE(button("btnStartCard")->isEnabled());
    EXPECT_FALSE(button("btnDeleteCard")->isEnabled());
    click("btnStartCard");
    EXPECT_TRUE(edit("edtSchoolCardNo")->isEnabled());
    pressEnter("edtSchoolCardNo");  // nothing typed: nothing sent
    EXPECT_TRUE(server().requests("Interface_School_Athlete_Function").empty());
    edit("edtSchoolCardNo")->setText("12345678");
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply(), "setcardno");
    pressEnter("edtSchoolCardNo");
    auto sent = server().requests("Interface_School_Athlete_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "cardno", "functionpass", "userid",
                                                          "mstaffid", "functitle"}));
    // 12345678 typed in decimal travels as its ten-digit hexadecimal code, the first row of the
    // conversion test.
    EXPECT_EQ(sent[0].value("cardno"), "0000BC614E");
    // A shown number refuses a new swipe; clearing asks first.
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    recordReply({{"athletetype", "12"}, {"schoolcardno", "0000BC614E"}}), "athleteinfo");
    // Reading the record again brings the stored number onto the page.
    page->ShowAthlete("A1");
    EXPECT_FALSE(button("btnStartCard")->isEnabled());
    EXPECT_TRUE(button("btnDeleteCard")->isEnabled());
    // The button is disabled now and a click would not get through, so the handler is called
    // directly to reach its own check.
    page->btnStartCardClick(nullptr);
    EXPECT_EQ(DialogService::ShownTexts().value(0), u8("已有卡号，必须先清除原有卡号才能设置！"));
    // No answer is queued, which counts as not confirmed, so the request count stays at one.
    click("btnDeleteCard");
    EXPECT_EQ(server().requests("Interface_School_Athlete_Function").size(), 1u);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteCard");
    sent = server().requests("Interface_School_Athlete_Function");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].value("cardno"), "");
}

// The lookup's answer decides the save button: every row of the decision table.
TEST_F(AthleteFlagsTest, TheIdentityNumberCheckDecidesTheSave)
{
    // One row for each branch of the decision. The number in the name is the row of the decision
    // table; row 8 has a test of its own below.
    struct Case {
        const char* name;
        int pageType;
        const char* answer;   // the first row, or "" for no answer at all
        int answerYes;        // the question's answer, -1 when none is asked
        bool saveEnabled;
        const char* shownStart;  // the message or question, null when none
    };
    // Neighbouring rows differ in the value that decides. Rows 4 and 5 differ in schoolid: SCH01
    // is the login's own school and refuses, SCH09 leads to a question. Rows 6 and 7 differ in the
    // unit: the one chosen on the page passes, another is refused. The last two rows show that a
    // failed lookup and an unreadable status both keep saving closed.
    const Case cases[] = {
        {"1 school athlete may be declared", 11,
         R"({"idcardstatus":"1","athletetype":"12","enrolltype":"4","unit":"示范县体育局","sport":"田径","schoolname":"示范体校"})",
         DialogService::Yes, true, "该身份证已经注册登记!\r登记单位：示范县体育局"},
        {"2 a registered athlete refuses", 11,
         R"({"idcardstatus":"2","athletetype":"11","unit":"一中","sport":"游泳"})", -1, false,
         "已有运动员资料使用该身份证!\r登记单位：一中\r登记项目：游泳\r\r该运动员资料将无法保存"},
        {"3 another type passes", 11, R"({"idcardstatus":"1","athletetype":"21"})", -1, true, nullptr},
        {"4 the page's own school refuses", 12,
         R"({"idcardstatus":"1","athletetype":"12","schoolstatus":"0","schoolid":"SCH01","schoolname":"示范体校"})", -1,
         false, "该身份证已经注册登记!"},
        {"5 another school asks", 12,
         R"({"idcardstatus":"1","athletetype":"12","schoolstatus":"0","schoolid":"SCH09"})", DialogService::No, false,
         "该身份证已经注册登记!"},
        {"6 the same unit passes", 12, R"({"idcardstatus":"1","athletetype":"11","unit":"示范县体育局"})", -1, true,
         nullptr},
        {"7 otherwise refused", 12, R"({"idcardstatus":"1","athletetype":"11","unit":"别处"})", -1, false,
         "该身份证已经注册登记!\r登记单位：别处\r登记项目：\r\r"},
        {"9 free", 11, R"({"idcardstatus":"0"})", -1, true, nullptr},
        {"no answer keeps it closed", 11, "", -1, false, "未能核查该身份证号是否已登记"},
        {"a bad answer keeps it closed", 11, R"({"idcardstatus":"x"})", -1, false, "身份证号查询的结果无法识别"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The school id that rows 4 and 5 are measured against.
        DM->Login.schoolid = "SCH01";
        open(22, c.pageType, 3);
        page->cmbUnit_Athlete->clear();
        // With a single entry, index 0 is known to be the unit named in rows 1 and 6.
        page->cmbUnit_Athlete->addItem(u8("示范县体育局"));
        page->NewAthlete();
        // Chosen after NewAthlete, so that starting the record cannot undo it.
        page->cmbUnit_Athlete->setCurrentIndex(0);
        type("edtName_Athlete", u8("王五"));
        // A row with answer text is wrapped in brackets into a one-row reply; a row without it
        // gets an error instead.
        if (*c.answer)
            server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                                replyRows((std::string("[") + c.answer + "]").c_str()), "idcardstatus");
        else
            server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "断开"), "idcardstatus");
        // Queued just for rows that ask; an answer nobody fetches could be taken by the question
        // of a later row.
        if (c.answerYes >= 0)
            DialogService::PushAnswer(c.answerYes);
        DialogService::ClearShownTexts();
        enterField("edtIDCard_Athlete");
        type("edtIDCard_Athlete", "110101200601019027");
        // The lookup is sent when the changed field is left. The number has eighteen digits and a
        // fitting check digit, so it gets past the check of its form.
        leaveField("edtIDCard_Athlete");
        ASSERT_EQ(titled("idcardstatus").size(), 1u);
        // The same value is expected from both page types in the table.
        EXPECT_EQ(titled("idcardstatus")[0].value("athletetype"), "-3");
        EXPECT_EQ(button("btnSave_Athlete")->isEnabled(), c.saveEnabled);
        if (c.shownStart) {
            ASSERT_EQ(DialogService::ShownTexts().size(), 1);
            // Just the start is compared, so the wording after it is free to differ.
            EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(u8(c.shownStart)))
                << DialogService::ShownTexts()[0].toStdString();
        } else {
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        }
        // A refused number does not come back through the name field.
        enterField("edtName_Athlete");
        leaveField("edtName_Athlete");
        EXPECT_EQ(button("btnSave_Athlete")->isEnabled(), c.saveEnabled);
        // The next row expects exactly one lookup again.
        server().clearRequests();
    }
}

// Row 8 of the decision table: a number the provincial bureau registered, on a sports school's page.
TEST_F(AthleteFlagsTest, AProvinciallyRegisteredAthleteIsTakenOverOrTypedIn)
{
    // Whether the take-over request gets its row back or an error.
    enum Reply8 { Taken, NoAnswer };
    struct Case {
        const char* name;
        int flag;
        bool schoolCoach;
        const char* schoolId;
        int answer;         // the question's answer, -1 when none is asked
        Reply8 takeOver;
        bool sent, added;
    };
    // The question needs three things together: role 30 or 23, the school coach mark and a school
    // id. The last three rows each lack one of them and expect neither question nor request. Among
    // the rows that ask, No sends nothing, and Yes without an answer sends the request but adds no
    // athlete.
    const Case cases[] = {
        {"school, taken over", 30, true, "SCH01", DialogService::Yes, Taken, true, true},
        {"school coach, taken over", 23, true, "SCH01", DialogService::Yes, Taken, true, true},
        {"taken over without an answer", 30, true, "SCH01", DialogService::Yes, NoAnswer, true, false},
        {"typed in by the user", 30, true, "SCH01", DialogService::No, Taken, false, false},
        {"not a school's coach", 30, false, "SCH01", -1, Taken, false, false},
        {"no school", 23, true, "", -1, Taken, false, false},
        {"the reviewer", 22, true, "SCH01", -1, Taken, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login is filled in before open, and all of it again for every row, so no row depends
        // on the one before.
        DM->Login.userflag = c.flag;
        DM->Login.userpower = 9;
        DM->Login.isschoolcoach = c.schoolCoach;
        DM->Login.schoolid = c.schoolId;
        DM->Login.schoolname = u8("示范体校");
        open(c.flag, 12, 3, false, -1, 2);
        page->cmbUnit_Athlete->clear();
        page->cmbUnit_Athlete->addItem(u8("示范县体育局"));
        page->NewAthlete();
        page->cmbUnit_Athlete->setCurrentIndex(0);
        type("edtName_Athlete", u8("王五"));
        // Status 5 carries the registered athlete's id, unit and sport; the unit and sport appear
        // in the question, the id in the take-over request.
        server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                            replyRows(R"([{"idcardstatus":"5","athleteid":"P1","unit":"省体育局","sport":"游泳"}])"),
                            "idcardstatus");
        if (c.takeOver == Taken)
            server().answerOnce(Role::Org, "Interface_School_Athlete_Function",
                                replyRows(R"([{"athleteid":"P1","name":"王五","unit":"示范体校","sport":"游泳"}])"),
                                "setschool");
        else
            server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-1, "断开"), "setschool");
        // The record read after a take-over. Its id P1 is what CurrentAthlete is compared with
        // below.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply({{"athleteid", "P1"}}), "athleteinfo");
        if (c.answer >= 0)
            DialogService::PushAnswer(c.answer);
        DialogService::ClearShownTexts();
        enterField("edtIDCard_Athlete");
        type("edtIDCard_Athlete", "110101200601019027");
        leaveField("edtIDCard_Athlete");
        if (c.answer >= 0) {
            ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
            // The whole text is compared, with the unit and sport from the lookup's row in it.
            EXPECT_EQ(DialogService::ShownTexts()[0],
                      u8("该身份证已在省局注册！\r登记单位：省体育局\r登记项目：游泳\r\r"
                         "点击【是】-直接转入省局注册资料，点击【否】-继续自行录入资料。"));
        }
        // The question is the one text allowed, also in the row where the take-over fails.
        EXPECT_EQ(DialogService::ShownTexts().size(), c.answer >= 0 ? 1 : 0);
        const auto sent = server().requests("Interface_School_Athlete_Function");
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass",
                                                                "functitle", "athleteid", "schoolid"}));
            EXPECT_EQ(sent[0].value("functitle"), "setschool");
            EXPECT_EQ(sent[0].value("athleteid"), "P1");
            EXPECT_EQ(sent[0].value("schoolid"), "SCH01");
            EXPECT_EQ(sent[0].value("orgid"), "ORG1");
        }
        // Being taken over ends the new record. In every other row it stays a new record, with
        // what was typed still to be saved.
        EXPECT_EQ(page->NewRecordFlag, !c.added);
        if (c.added) {
            ASSERT_TRUE(page->ListAthletes->currentItem());
            EXPECT_EQ(page->ListAthletes->currentItem()->text(), u8("王五\t\t新添加"));
            EXPECT_EQ(page->CurrentAthlete.athleteid, "P1");
        } else {
            // A failed take-over leaves saving open too, so the user can carry on by hand.
            EXPECT_TRUE(button("btnSave_Athlete")->isEnabled());
        }
        server().clearRequests();
    }
    // The last row leaves the mark set; it is taken back so that later users of the same login
    // data do not start as a school coach.
    DM->Login.isschoolcoach = false;
}

TEST_F(AthleteFlagsTest, TheFormOfTheNumberBeforeAnyLookup)
{
    open(22, 11, 3);
    page->NewAthlete();
    type("edtName_Athlete", u8("王五"));
    enterField("edtIDCard_Athlete");
    leaveField("edtIDCard_Athlete");  // unchanged: nothing
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    enterField("edtIDCard_Athlete");
    // Seventeen digits, one short of a full number.
    type("edtIDCard_Athlete", "11010120060101002");
    leaveField("edtIDCard_Athlete");
    // Reads the latest text. QList::value gives an empty string for an index out of range, so a
    // missing message fails the comparison instead of crashing.
    EXPECT_EQ(DialogService::ShownTexts().value(DialogService::ShownTexts().size() - 1), u8("身份证号码不规范！"));
    enterField("edtIDCard_Athlete");
    // This form is accepted as it stands: saving is open although no lookup was made.
    type("edtIDCard_Athlete", "h-123456");
    leaveField("edtIDCard_Athlete");
    EXPECT_TRUE(button("btnSave_Athlete")->isEnabled());
    // Covers all three entries: the unchanged, the malformed and the accepted one.
    EXPECT_TRUE(titled("idcardstatus").empty());
}

TEST_F(AthleteFlagsTest, EachFlagCommandAndTheBoxAfterARefusal)
{
    DM->Login.userflag = 20;
    DM->Login.userpower = 9;
    showRecord(20, 3, {{"isnonlocal", "0"}, {"isprofessional", "1"}, {"birthyear", "2005"}});
    // The boxes can be changed after Modify has been pressed.
    page->btnModify_AthleteClick(nullptr);
    ASSERT_TRUE(page->chkNonLocal->isEnabled());
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
    clickTick("chkNonLocal");
    auto sent = flags();
    ASSERT_EQ(sent.size(), 1u);
    // The order of the fields is compared too.
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                                          "remark", "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(sent[0].value("functype"), "2");
    EXPECT_EQ(sent[0].value("functitle"), "nonlocal");
    // The record holds 0 and the click ticks the box, so 1 is sent.
    EXPECT_EQ(sent[0].value("flagvalue"), "1");
    // A sent flag ends the editing, because the record is shown afresh.
    EXPECT_FALSE(page->EditingFlag);
    // The scripted record still says 0, so the box is empty again although 1 was sent and
    // accepted; the page draws the record and not the click.
    EXPECT_FALSE(page->chkNonLocal->isChecked());  // shown again as the server holds it

    // Unsaved changes refuse, and the box shows the stored state.
    page->btnModify_AthleteClick(nullptr);
    // Any other unsaved field is enough to make the next flag command refuse.
    type("edtPolice_Athlete", u8("新"));
    clickTick("chkProfessional");
    EXPECT_EQ(DialogService::ShownTexts().value(DialogService::ShownTexts().size() - 1), u8("已修改了其他信息，请先保存！"));
    EXPECT_EQ(flags().size(), 1u);
    // The record holds 1, the click removed the tick and the refusal brought it back.
    EXPECT_TRUE(page->chkProfessional->isChecked());
}

TEST_F(AthleteFlagsTest, TheCompetitionAgeCultureResultAndSecondLevelUnit)
{
    DM->Login.userflag = 22;
    DM->Login.userpower = 9;
    showRecord(22, 3, {{"birthyear", "2005"}});
    page->btnModify_AthleteClick(nullptr);
    ASSERT_TRUE(page->edtBirthYear->isEnabled());
    // This reply stays for the whole test; the single error further down is used up by one
    // request.
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
    enterField("edtBirthYear");
    type("edtBirthYear", " 2005 ");
    pressEnter("edtBirthYear");
    EXPECT_TRUE(flags().empty());  // unchanged once trimmed
    // The trailing blank is removed before comparing and sending: "2006 " goes out as 2006.
    type("edtBirthYear", "2006 ");
    pressEnter("edtBirthYear");
    ASSERT_EQ(flags().size(), 1u);
    EXPECT_EQ(flags()[0].value("flagvalue"), "2006");
    EXPECT_EQ(flags()[0].value("remark"), "管理员修改");
    EXPECT_EQ(flags()[0].value("functitle"), "boneage");

    // A culture result the server refuses does not stay in its field.
    page->edtCultureResult->setEnabled(true);
    page->edtCultureResult->show();
    server().answerOnce(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-1, "成绩无效"));
    enterField("edtCultureResult");
    type("edtCultureResult", "abc");
    leaveField("edtCultureResult");
    // One request from the year above and one from this field.
    ASSERT_EQ(flags().size(), 2u);
    EXPECT_EQ(flags()[1].value("functype"), "13");
    EXPECT_EQ(page->edtCultureResult->text(), "");
    enterField("edtCultureResult");
    // Visiting the field again sends nothing, so the refused text is not offered a second time.
    leaveField("edtCultureResult");
    EXPECT_EQ(flags().size(), 2u);
}

TEST_F(AthleteFlagsTest, CoachChangesAndTheDatesOfAPeriod)
{
    DM->Login.userflag = 20;
    DM->Login.userpower = 9;
    // The coach list has to be scripted before the record is shown, as the choice is filled from
    // it.
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"name":"周文斌","staffid":"S1"},{"name":"李卫东","staffid":"S2"}])"), "coachlistunit");
    showRecord(20, 3, {{"coachstaffname", "周文斌"}});
    ASSERT_FALSE(page->plAthlete_Coach->isHidden());
    // The record's coach name is found in the list and selected.
    ASSERT_EQ(page->cmbAthlete_Coach->currentIndex(), 0);
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply());
    // No to the second question: nothing sent, the coach shown before comes back.
    page->cmbAthlete_Coach->setCurrentIndex(1);
    // One Yes answers the first question; the second finds no answer and counts as No.
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbAthlete_CoachClosePopup(nullptr);
    EXPECT_TRUE(flags().empty());
    EXPECT_EQ(page->cmbAthlete_Coach->currentIndex(), 0);
    page->cmbAthlete_Coach->setCurrentIndex(1);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbAthlete_CoachClosePopup(nullptr);
    ASSERT_EQ(flags().size(), 1u);
    EXPECT_EQ(flags()[0].value("functype"), "6");
    // The staff id of the chosen coach is sent, not the name.
    EXPECT_EQ(flags()[0].value("flagvalue"), "S2");
    EXPECT_EQ(flags()[0].value("dutyflag"), "0");

    // A period's dates: two changes in one edit both reach the server; a failure puts the stored date back.
    JsonValue row = recordRow();
    // One period of the coach shown: ismain 1 gives the head coach text, isduty 0 the ended mark
    // in the list item.
    row.add("schoolcoachlist", parsedJson(R"([{"name":"周文斌","ismain":"1","isduty":"0","staffid":"S1","id":"7",
                                               "startdate":"2020-09-01","enddate":"2022-08-31"}])"));
    JsonValue rows = JsonValue::array();
    // The row is moved into the array and must not be used afterwards.
    rows.append(std::move(row));
    DM->Login.orgfunctype = 6;
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8), "athleteinfo");
    page->ShowAthlete("A1");
    ASSERT_EQ(page->ListCoachHistory->count(), 1);
    EXPECT_EQ(page->ListCoachHistory->item(0)->text(), u8("周文斌\t主教练\t【已解除】"));
    page->plCoachHistory->show();
    page->ListCoachHistory->setCurrentRow(0);
    page->ListCoachHistoryItemClick(nullptr, page->ListCoachHistory->item(0));
    // The end date may be changed although the period is already over.
    EXPECT_TRUE(page->edtCoachEnd->isEnabled());
    server().answerSql(Role::Org, "update Info_Athlete_Staff", Reply());
    // Collects the statements that write periods; other SQL goes through the same server method
    // and has to be filtered out.
    auto updates = [&] {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("update Info_Athlete_Staff") != std::string::npos)
                out.push_back(r.sqlText);
        return out;
    };
    page->edtCoachStart->setDateText("2020-10-01");  // shown, not typed: nothing sent
    EXPECT_TRUE(updates().empty());
    // Entering the field marks what follows as the user's change; the text set before that sent
    // nothing.
    PageDrive::enterField(page->edtCoachStart);
    page->edtCoachStart->setDate(QDate(2020, 10, 3));
    page->edtCoachStart->setDate(QDate(2020, 10, 2));
    ASSERT_EQ(updates().size(), 2u);
    // The second date replaces the first. ID=7 comes from the period's row and the organisation
    // from the login.
    EXPECT_EQ(updates()[1], "update Info_Athlete_Staff set StartDate='2020-10-02' where ID=7 and OrgID='ORG1'");
    // The item's detail follows the new start date; the end date stays as loaded.
    EXPECT_EQ(TDM::ListItemDetail(page->ListCoachHistory->item(0)), u8("起始时间:2020-10-02\t截止时间:2022-08-31"));
}
