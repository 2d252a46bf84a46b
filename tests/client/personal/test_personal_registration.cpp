// The user centre's registration panel: bodies of a new and a modified
// record, the save checks, the record display, and the move of a coach to
// school administration with its restore when the new link fails.
#include "test_personal_fixture.h"

using devserver::Reply;
using devserver::Role;

namespace {

// Each test starts with the page already open against fixed role, power, unit and sport lists and
// with an empty request log.
class RegistrationTest : public PersonalTest {
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        answerRows(Role::Central, "APP_Get_User_Photo", R"([{"photo":""}])");
        answerRows(Role::Org, "APP_Get_UserFlag_List",
                   R"([{"userflag":"教练员用户","id":"23"},{"userflag":"参赛单位用户","id":"24"},)"
                   R"({"userflag":"裁判员用户","id":"27"}])");
        answerRows(Role::Org, "APP_Get_UserPower_List", R"([{"userpower":"普通用户"},{"userpower":"操作用户"}])");
        answerRows(Role::Org, "APP_Get_Staff_Delegation_Enroll", R"([{"delegationname":"滨江区"}])");
        answerRows(Role::Org, "APP_Get_Staff_SportsList_Enroll", R"([{"sportname":"游泳"},{"sportname":"田径"}])");
        // The reload flag and the list answers are in place before the page opens, so that opening
        // it meets them.
        DM->Login.UserCentreReload = true;
        page->OpenPersonalCenter();
        // Drops the requests made by opening the page.
        // MoveIsRefusedSilentlyForANonCoachOrAFailedRead compares the whole log without clearing
        // it first and relies on this.
        server().clearRequests();
    }

    // Both arguments are pasted into the JSON text as they are, so they must not hold quotes or
    // backslashes. The password in the row is deliberately not empty: tests that expect an empty
    // password field would prove nothing without it.
    void answerCoachRecord(const char* staffType, const char* enableModify = "1")
    {
        answerRows(Role::Org, "APP_Get_Staff_Info",
                   std::string(R"([{"stafftype":")") + staffType +
                       R"(","unit":"滨江区","sport":"田径","name":"林小帆","idcard":"440101198801010015",)"
                       R"("department":"市游泳队","mobile":"13800000009","password":"secret-link",)"
                       R"("userpowertext":"操作用户","status":"已审核","enablemodify":")" +
                       enableModify + R"("}])");
    }

    // The blanks around the name and the password are there to be trimmed: " pw123 " must arrive
    // as "pw123". Unit, sport, address, duty and postal code are left to the test.
    void fillPerson()
    {
        type("edtName_Staff", utf8Text(" 王敏 "));
        type("edtIDCard_Staff", "440101199001010033");
        type("edtDept_Staff", utf8Text("滨江中学"));
        type("edtTele_Staff", "13900000003");
        type("edtPassword_Staff", " pw123 ");
    }
};

TEST_F(RegistrationTest, NewJudgeRecordWithoutSportOrCategoryIsSentAndLinked)
{
    // Id 6001 differs from the 5001 the other tests see for the signed-in user, so the checks
    // below can tell a new id from an old one.
    answerRows(Role::Org, "APP_Staff_Registration", R"([{"userflag":"27","staffid":"6001"}])");
    answerRows(Role::Central, "APP_User_Athlete_Staff", R"([{"userflag":"27","id":"6001"}])");
    // Starts without a role, so that the 27 found in the login after the save must come from the
    // save itself.
    DM->Login.userflag = 0;
    page->StartRoleRegistration(27);
    // For role 27 the sport box is offered but not required, while the power box is not offered.
    // No sport is chosen here, and the body below then has neither key.
    EXPECT_FALSE(page->cmbSport_Staff->isHidden());
    EXPECT_TRUE(page->cmbUserPower_Staff->isHidden());
    page->cmbUnit_Staff->setEditText(utf8Text(" 滨江区 "));
    fillPerson();
    // Removes whatever starting the registration asked for, because the method list below is
    // compared exactly.
    server().clearRequests();
    click("btnSave_Coach");

    // The order matters: the link sent to the central server needs the staff id that the
    // registration answer returns.
    EXPECT_EQ(methods(), (std::vector<std::string>{"APP_Staff_Registration", "APP_User_Athlete_Staff"}));
    const auto saved = server().requests("APP_Staff_Registration");
    ASSERT_EQ(saved.size(), 1u);
    // Keys are compared in order and in the spelling the server expects, "adress" included. An
    // unfilled address is still sent as an empty value, whereas a missing sport drops its key.
    EXPECT_EQ(saved[0].keys(), (std::vector<std::string>{"orgid", "stafftype", "unit", "name", "idcard", "adress",
                                                         "department", "duty", "mobile", "postalcode", "password"}));
    EXPECT_EQ(saved[0].value("stafftype"), "27");
    EXPECT_EQ(saved[0].value("unit"), "滨江区");
    EXPECT_EQ(saved[0].value("name"), "王敏");
    EXPECT_EQ(saved[0].value("password"), "pw123");
    EXPECT_EQ(saved[0].value("adress"), "");
    EXPECT_EQ(tail(server().requests("APP_User_Athlete_Staff")[0]),
              (std::vector<std::string>{"ORG1", "27", "6001"}));
    // After the link, all four login fields carry the new record, so the rest of the client sees
    // role 27 and id 6001 without a new sign-in.
    EXPECT_EQ(DM->Login.userflag, 27);
    EXPECT_EQ(DM->Login.ownuserflag, 27);
    EXPECT_EQ(DM->Login.staffid, "6001");
    EXPECT_EQ(DM->Login.accountstaffid, "6001");
    EXPECT_TRUE(page->Coach_Layout->isHidden());
}

TEST_F(RegistrationTest, OwnRecordIsShownWithoutItsPasswordAndSavedAsModification)
{
    answerCoachRecord("23");
    answerRows(Role::Org, "APP_Staff_Modify", "[]");
    click("bttnCoachQuery");
    const auto read = server().requests("APP_Get_Staff_Info");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(tail(read[0]), (std::vector<std::string>{"ORG1", "5001", "5001"}));
    EXPECT_FALSE(page->Coach_Layout->isHidden());
    EXPECT_EQ(page->cmbUnit_Staff->currentText(), utf8Text("滨江区"));
    EXPECT_EQ(page->cmbSport_Staff->currentText(), utf8Text("田径"));
    EXPECT_EQ(page->cmbUserPower_Staff->currentText(), utf8Text("操作用户"));
    EXPECT_EQ(page->edtName_Staff->text(), utf8Text("林小帆"));
    EXPECT_EQ(page->lbStatus_Staff->text(), utf8Text("已审核"));
    // The answered row does hold a password. The page must neither show it nor leave it in the
    // hidden field, from where the next save would send it back.
    EXPECT_TRUE(page->edtPassword_Staff->text().isEmpty());
    EXPECT_TRUE(page->edtPassword_Staff->isHidden());
    // This flag decides the kind of save: when false, the button sends APP_Staff_Modify and not
    // APP_Staff_Registration.
    EXPECT_FALSE(page->NewStaffFlag);

    server().clearRequests();
    click("btnSave_Coach");
    const auto modified = server().requests("APP_Staff_Modify");
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(tail(modified[0]), std::vector<std::string>{"5001"});
    // Compared with a new record, staffid takes the place of stafftype, and sport and power are
    // added because both boxes hold a value.
    EXPECT_EQ(modified[0].keys(),
              (std::vector<std::string>{"orgid", "staffid", "unit", "sport", "name", "idcard", "adress", "department",
                                        "duty", "mobile", "postalcode", "password", "power"}));
    EXPECT_EQ(modified[0].value("sport"), "田径");
    EXPECT_EQ(modified[0].value("power"), "操作用户");
    // The password key stays in the body with an empty value, since the field was never filled
    // from the record.
    EXPECT_EQ(modified[0].value("password"), "");
    EXPECT_TRUE(page->Coach_Layout->isHidden());
}

TEST_F(RegistrationTest, RecordThatMayNotBeEditedIsLockedAndUnknownUnitHasNoChoice)
{
    // An empty enablemodify must lock the record just as "0" does.
    for (const char* enable : {"0", ""}) {
        SCOPED_TRACE(enable);
        answerRows(Role::Org, "APP_Get_Staff_Info",
                   std::string(R"([{"stafftype":"20","unit":"外区","enablemodify":")") + enable + R"("}])");
        // The lists are filled before the record is loaded, so its unit is looked up among the
        // choices of role 20.
        page->LoadRoleLists(20);
        page->LoadStaffInfo(20, "5001");
        EXPECT_FALSE(page->plCoach_Info->isEnabled());
        EXPECT_TRUE(page->btnSave_Coach->isHidden());
        // The list offers 滨江区 and the record says 外区, so no entry may be selected, not even the
        // first one.
        EXPECT_EQ(page->cmbUnit_Staff->currentIndex(), -1);
        EXPECT_TRUE(page->cmbSport_Staff->isHidden());
    }
}

TEST_F(RegistrationTest, FailedRecordReadShowsTheErrorAndKeepsThePanelClosed)
{
    server().answer(Role::Org, "APP_Get_Staff_Info", Reply::error(-3, utf8Text("无此记录").toStdString()));
    // The server's own text is shown unchanged, and the panel does not open on a half-loaded
    // record.
    page->ShowOwnRecord(22);
    EXPECT_EQ(shown(), QStringList{utf8Text("无此记录")});
    EXPECT_TRUE(page->Coach_Layout->isHidden());
}

TEST_F(RegistrationTest, SaveChecksRefuseBeforeAnyRequest)
{
    // The sport is an index into the list, -1 meaning no choice. A unit of blanks counts as empty,
    // and for role 20 a chosen sport does not replace the unit. Role 23 passes the unit check and
    // then fails on the sport, while 24 and 27 need neither.
    struct Case {
        int role;
        const char* unit;
        int sport;
        const char* message;  // nullptr: the save is sent
    } cases[] = {
        {20, "   ", -1, "请选择注册单位"},
        {20, "", 0, "请选择注册单位"},
        {23, "滨江区", -1, "请选择注册项目"},
        {24, "", -1, nullptr},
        {27, "", -1, nullptr},
    };
    // A refused registration gives the cases that pass the checks a visible end: "refused" can be
    // shown only if the request was sent.
    server().answer(Role::Org, "APP_Staff_Registration", Reply::error(-7, "refused"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // Shown texts and requests pile up from case to case, so both are cleared before each
        // round.
        DialogService::ClearShownTexts();
        server().clearRequests();
        page->StartRoleRegistration(c.role);
        // Unit and sport are set after the registration starts, so they replace whatever that call
        // put into the boxes.
        page->cmbUnit_Staff->setEditText(utf8Text(c.unit));
        page->cmbSport_Staff->setCurrentIndex(c.sport);
        click("btnSave_Coach");
        if (c.message) {
            EXPECT_EQ(shown(), QStringList{utf8Text(c.message)});
            EXPECT_TRUE(server().requests("APP_Staff_Registration").empty());
        } else {
            EXPECT_EQ(shown(), QStringList{"refused"});
            EXPECT_EQ(server().requests("APP_Staff_Registration").size(), 1u);
        }
    }
}

TEST_F(RegistrationTest, MoveToSchoolPreparesRole24WithTheCoachDataButNoPassword)
{
    // Of the three organisation types tried, only type 2 leaves the unit open to editing during
    // the move.
    struct Case {
        int orgFunctionType;
        bool unitEnabled;
    } cases[] = {{2, true}, {6, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orgFunctionType);
        DM->Login.orgfunctype = c.orgFunctionType;
        answerCoachRecord("23");
        page->btnChangeSchoolClick();
        EXPECT_TRUE(page->ConvertFlag);
        EXPECT_FALSE(page->Coach_Layout->isHidden());
        // The role box shows the label that the role list pairs with id 24 and is locked, so the
        // target role of a move cannot be changed.
        EXPECT_EQ(page->cmbUserFlag->currentText(), utf8Text("参赛单位用户"));
        EXPECT_FALSE(page->cmbUserFlag->isEnabled());
        EXPECT_EQ(page->PanelRole, 24);
        // Although the fields come from an existing record, the save has to register a new one,
        // hence the new-record flag.
        EXPECT_TRUE(page->NewStaffFlag);
        EXPECT_TRUE(page->cmbSport_Staff->isHidden());
        EXPECT_TRUE(page->cmbUserPower_Staff->isHidden());
        EXPECT_EQ(page->cmbUnit_Staff->isEnabled(), c.unitEnabled);
        EXPECT_EQ(page->edtName_Staff->text(), utf8Text("林小帆"));
        EXPECT_EQ(page->edtIDCard_Staff->text(), "440101198801010015");
        EXPECT_EQ(page->edtDept_Staff->text(), utf8Text("市游泳队"));
        EXPECT_EQ(page->edtTele_Staff->text(), "13800000009");
        // Unlike the display of one's own record, the password field is visible here: it starts
        // empty and the user types a new one.
        EXPECT_TRUE(page->edtPassword_Staff->text().isEmpty());
        EXPECT_FALSE(page->edtPassword_Staff->isHidden());
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RegistrationTest, MoveIsRefusedSilentlyForANonCoachOrAFailedRead)
{
    answerCoachRecord("27");
    page->btnChangeSchoolClick();
    // The first click read a record of type 27, which is no coach. From here the read itself
    // fails, and the outcome must be the same.
    server().answer(Role::Org, "APP_Get_Staff_Info", Reply::error(-3, "x"));
    page->btnChangeSchoolClick();
    EXPECT_FALSE(page->ConvertFlag);
    EXPECT_TRUE(page->Coach_Layout->isHidden());
    EXPECT_TRUE(shown().isEmpty());
    // One read per click and nothing after it: neither case gets as far as asking for lists.
    EXPECT_EQ(methods(), (std::vector<std::string>{"APP_Get_Staff_Info", "APP_Get_Staff_Info"}));
}

TEST_F(RegistrationTest, MoveSaveRegistersThenUnlinksThenLinks)
{
    answerCoachRecord("23");
    page->btnChangeSchoolClick();
    answerRows(Role::Org, "APP_Staff_Registration", R"([{"userflag":"24","staffid":"7001"}])");
    answerRows(Role::Central, "APP_User_Athlete_Staff_Undo", "[]");
    answerRows(Role::Central, "APP_User_Athlete_Staff", R"([{"userflag":"24","id":"7001"}])");
    page->cmbUnit_Staff->setEditText(utf8Text("滨江中学"));
    type("edtPassword_Staff", "newpw1");
    server().clearRequests();
    click("btnSave_Coach");

    // The old link is undone after the registration has returned the new id, and the new link
    // comes last.
    EXPECT_EQ(methods(), (std::vector<std::string>{"APP_Staff_Registration", "APP_User_Athlete_Staff_Undo",
                                                   "APP_User_Athlete_Staff"}));
    const auto reg = server().requests("APP_Staff_Registration")[0];
    EXPECT_EQ(reg.value("stafftype"), "24");
    EXPECT_EQ(reg.value("password"), "newpw1");
    // The undo names the old pair, 23 and 5001, although the panel already stands on role 24.
    EXPECT_EQ(tail(server().requests("APP_User_Athlete_Staff_Undo")[0]),
              (std::vector<std::string>{"ORG1", "23", "5001"}));
    EXPECT_EQ(tail(server().requests("APP_User_Athlete_Staff")[0]), (std::vector<std::string>{"ORG1", "24", "7001"}));
    EXPECT_EQ(DM->Login.userflag, 24);
    EXPECT_EQ(DM->Login.ownuserflag, 24);
    EXPECT_EQ(DM->Login.staffid, "7001");
    EXPECT_TRUE(page->Coach_Layout->isHidden());
}

TEST_F(RegistrationTest, FailedNewLinkAfterUnlinkRestoresTheOldRecord)
{
    answerCoachRecord("23");
    page->btnChangeSchoolClick();
    answerRows(Role::Org, "APP_Staff_Registration", R"([{"userflag":"24","staffid":"7001"}])");
    answerRows(Role::Central, "APP_User_Athlete_Staff_Undo", "[]");
    // The one-time error meets the first link, for 24 and 7001. The standing answer below then
    // serves the second call, which puts 23 and 5001 back.
    server().answerOnce(Role::Central, "APP_User_Athlete_Staff", Reply::error(-9, utf8Text("链接中断").toStdString()));
    answerRows(Role::Central, "APP_User_Athlete_Staff", R"([{"userflag":"23","id":"5001"}])");
    page->cmbUnit_Staff->setEditText(utf8Text("滨江中学"));
    server().clearRequests();
    click("btnSave_Coach");

    const auto links = server().requests("APP_User_Athlete_Staff");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(tail(links[0]), (std::vector<std::string>{"ORG1", "24", "7001"}));
    EXPECT_EQ(tail(links[1]), (std::vector<std::string>{"ORG1", "23", "5001"}));
    // The login must match the restored link, not the record 7001 that was registered but never
    // linked.
    EXPECT_EQ(DM->Login.userflag, 23);
    EXPECT_EQ(DM->Login.ownuserflag, 23);
    EXPECT_EQ(DM->Login.staffid, "5001");
    EXPECT_EQ(DM->Login.accountstaffid, "5001");
    // The user still hears of the failure although the restore worked: a fixed text, then the
    // server's reason after the carriage return.
    EXPECT_EQ(shown(), QStringList{utf8Text("登记的工作人员资料与用户关联失败，请联系系统管理员！\r原因链接中断")});
    EXPECT_FALSE(page->Coach_Layout->isHidden());
}

TEST_F(RegistrationTest, FunctionUserRegistrationUnlocksFieldsOnlyAfterARoleIsChosen)
{
    // Left over from an abandoned move; starting an ordinary registration has to clear it, or the
    // next save would count as a move.
    page->ConvertFlag = true;
    click("btnFuncUserReg");
    EXPECT_FALSE(page->ConvertFlag);
    EXPECT_FALSE(page->Coach_Layout->isHidden());
    EXPECT_FALSE(page->plCoach_Info->isEnabled());
    // The whole panel is disabled, so isEnabled would be false for the box in any case.
    // isEnabledTo asks whether the box itself is locked, as a move can leave it.
    EXPECT_TRUE(page->cmbUnit_Staff->isEnabledTo(page->plCoach_Info));
    // Index 0 is the first row of the role list, id 23, which becomes the panel's role.
    page->cmbUserFlag->setCurrentIndex(0);
    EXPECT_TRUE(page->plCoach_Info->isEnabled());
    EXPECT_EQ(page->PanelRole, 23);
}

}  // namespace
