// The user centre's person links, school attach, key link, password change
// and organisation switch against the stand-in.
#include "test_personal_fixture.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"

#include "DeploySettings.h"
#include "Interface_Function.h"

#include <QFile>

using devserver::Reply;
using devserver::Role;

namespace {

class LinksTest : public PersonalTest {};

TEST_F(LinksTest, LinkDecisionsByFoundRoleAndSessionRole)
{
    struct Case {
        int session;
        const char* found;
        bool unlink;
        const char* call;  // the call after the check, "" for none
        int sessionAfter;
        const char* message;
    } cases[] = {
        {0, "21", false, "APP_User_Athlete_Staff", 21, ""},
        {23, "21", false, "APP_Coach_Athlete", 23, "成功关联！"},
        {20, "21", false, "", 20, ""},
        {0, "22", false, "APP_User_Athlete_Staff", 22, ""},
        {23, "22", false, "", 23, ""},
        {21, "23", true, "APP_User_Athlete_Staff_Undo", 0, ""},
        {23, "21", true, "APP_Coach_Athlete_Undo", 23, "已解除关联！"},
        {22, "22", true, "APP_User_Athlete_Staff_Undo", 0, ""},
        {23, "23", true, "APP_User_Athlete_Staff_Undo", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.session << " found " << c.found << (c.unlink ? " unlink" : " link"));
        server().clearScript();
        server().clearRequests();
        DialogService::ClearShownTexts();
        DM->Login.userflag = c.session;
        DM->Login.staffid = "5001";
        const std::string found = c.found;
        answerRows(Role::Org, "APP_Athlete_Staff_Check", R"([{"userflag":")" + found + R"(","id":"9001"}])");
        answerRows(Role::Central, "APP_User_Athlete_Staff", R"([{"userflag":")" + found + R"(","id":"9001"}])");
        for (const char* method : {"APP_User_Athlete_Staff_Undo", "APP_Coach_Athlete", "APP_Coach_Athlete_Undo"})
            answerRows(method == std::string("APP_User_Athlete_Staff_Undo") ? Role::Central : Role::Org, method, "[]");
        page->ShowLinkPanel(23, c.unlink);
        click(c.unlink ? "btnStaff_Unlink" : "btnStaff_Link");

        std::vector<std::string> expected{"APP_Athlete_Staff_Check"};
        if (*c.call)
            expected.push_back(c.call);
        const auto calls = methods();
        ASSERT_GE(calls.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expected.size()), expected);
        if (*c.call) {
            const auto req = server().requests(c.call)[0];
            const bool coach = std::string(c.call).find("Coach") != std::string::npos;
            EXPECT_EQ(tail(req), coach ? (std::vector<std::string>{"ORG1", "5001", "9001"})
                                       : (std::vector<std::string>{"ORG1", found, "9001"}));
        }
        EXPECT_EQ(DM->Login.userflag, c.sessionAfter);
        const std::string call = c.call;
        const int ownAfter = call == "APP_User_Athlete_Staff" ? std::stoi(found)
                             : call == "APP_User_Athlete_Staff_Undo" ? 0
                                                                     : 23;
        EXPECT_EQ(DM->Login.ownuserflag, ownAfter);
        EXPECT_EQ(shown(), *c.message ? QStringList{utf8Text(c.message)} : QStringList{});
        EXPECT_EQ(page->Link_Layout->isHidden(), *c.call != 0);
        DM->Login.ownuserflag = 23;
    }
}

TEST_F(LinksTest, FailedLinkShowsTheReasonAndKeepsThePanel)
{
    DM->Login.userflag = 0;
    answerRows(Role::Org, "APP_Athlete_Staff_Check", R"([{"userflag":"23","id":"9001"}])");
    server().answer(Role::Central, "APP_User_Athlete_Staff", Reply::error(-4, utf8Text("已被关联").toStdString()));
    page->ShowLinkPanel(23, false);
    type("edtName_Link", utf8Text("林小帆"));
    click("btnStaff_Link");
    EXPECT_EQ(shown(), QStringList{utf8Text("运动员或工作人员关联失败，请联系系统管理员！\r原因已被关联")});
    EXPECT_FALSE(page->Link_Layout->isHidden());
    EXPECT_EQ(page->edtName_Link->text(), utf8Text("林小帆"));
    EXPECT_EQ(DM->Login.userflag, 0);
}

TEST_F(LinksTest, TypedSegmentsStayOneSegmentEach)
{
    server().answer(Role::Org, "APP_Athlete_Staff_Check", Reply::error(-1, "no"));
    page->ShowLinkPanel(21, false);
    EXPECT_EQ(page->lbPassword->text(), utf8Text("教练姓名"));
    EXPECT_EQ(page->edtPassword_Link->echoMode(), QLineEdit::Normal);
    type("edtName_Link", utf8Text("a/b%c 张"));
    type("edtIDCard_Link", " 4401/x ");
    type("edtPassword_Link", "?#&");
    click("btnStaff_Link");
    const auto check = server().requests("APP_Athlete_Staff_Check");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(tail(check[0]), (std::vector<std::string>{"ORG1", "21", "a/b%c 张", "4401/x", "?#&"}));

    page->ShowLinkPanel(22, true);
    EXPECT_EQ(page->lbPassword->text(), utf8Text("关联密码"));
    EXPECT_EQ(page->edtPassword_Link->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(page->btnStaff_Link->isHidden());
    EXPECT_FALSE(page->btnStaff_Unlink->isHidden());
}

TEST_F(LinksTest, SchoolSearchChoosesASingleSchoolAndAttachSendsTheChosenId)
{
    page->btnLinkSchoolClick();
    EXPECT_FALSE(page->School_Layout->isHidden());
    EXPECT_FALSE(page->btnSchoolLinkGo->isEnabled());

    type("edtKey", "   ");
    click("btnGetSchoolList");
    EXPECT_EQ(shown(), QStringList{utf8Text("请输入体校名称包含的关键字,如‘广州’、‘中山’等,以缩小选取范围！")});
    EXPECT_TRUE(server().requests().empty());

    DM->Login.userflag = 30;
    answerRows(Role::Org, "APP_School_Get_SchoolList",
               R"([{"schoolname":"滨江业余体校","schoolid":"S01"},{"schoolname":"滨江游泳学校","schoolid":"S02"}])");
    answerRows(Role::Org, "APP_School_Get_UserPower_List", R"([{"userpower":"体校/操作用户"}])");
    type("edtKey", utf8Text(" 滨/江 "));
    QTest::keyClick(page->edtKey, Qt::Key_Return);
    const auto search = server().requests("APP_School_Get_SchoolList");
    ASSERT_EQ(search.size(), 1u);
    EXPECT_EQ(tail(search[0]), (std::vector<std::string>{"ORG1", "5001", "滨/江"}));
    EXPECT_EQ(page->cmbSchoolList->currentIndex(), -1);
    EXPECT_TRUE(server().requests("APP_School_Get_UserPower_List").empty());

    server().clearScript();
    answerRows(Role::Org, "APP_School_Get_SchoolList", R"([{"schoolname":"滨江游泳学校","schoolid":"S02"}])");
    answerRows(Role::Org, "APP_School_Get_UserPower_List", R"([{"userpower":"体校/操作用户"}])");
    answerRows(Role::Org, "APP_School_User_Attach", R"([{"userpower":"3"}])");
    click("btnGetSchoolList");
    EXPECT_EQ(page->cmbSchoolList->currentIndex(), 0);
    EXPECT_EQ(tail(server().requests("APP_School_Get_UserPower_List")[0]), (std::vector<std::string>{"ORG1", "S02"}));
    EXPECT_TRUE(page->btnSchoolLinkGo->isEnabled());

    DialogService::ClearShownTexts();
    click("btnSchoolLinkGo");
    EXPECT_EQ(shown(), QStringList{utf8Text("请选择用户类别！")});
    page->cmbUserPower->setCurrentIndex(0);
    DM->Login.statusint = 4;
    click("btnSchoolLinkGo");
    const auto attach = server().requests("APP_School_User_Attach");
    ASSERT_EQ(attach.size(), 1u);
    EXPECT_EQ(tail(attach[0]), (std::vector<std::string>{"ORG1", "5001", "S02", "", "体校/操作用户"}));
    EXPECT_EQ(DM->Login.userpower, 3);
    EXPECT_EQ(DM->Login.statusint, 0);
    EXPECT_TRUE(page->School_Layout->isHidden());
}

TEST_F(LinksTest, CoachSeesTheCoachCategoriesForEverySchool)
{
    DM->Login.userflag = 23;
    answerRows(Role::Org, "APP_School_Get_SchoolList", R"([{"schoolname":"滨江业余体校","schoolid":"S01"}])");
    answerRows(Role::Org, "APP_Get_UserPower_List", R"([{"userpower":"教练"}])");
    page->btnLinkSchoolClick();
    type("edtKey", utf8Text("滨江"));
    click("btnGetSchoolList");
    const auto powers = server().requests("APP_Get_UserPower_List");
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(tail(powers[0]), (std::vector<std::string>{"23", "ORG1"}));
    EXPECT_TRUE(server().requests("APP_School_Get_UserPower_List").empty());
}

TEST_F(LinksTest, KeyLinkEndsWithEmptyKeyTextAndZero)
{
    click("btnUserKeyLinkGo");
    EXPECT_EQ(shown(), QStringList{utf8Text("请输入要关联的用户名称！")});
    type("edtKeyUser", "old/user");
    click("btnUserKeyLinkGo");
    EXPECT_EQ(shown().last(), utf8Text("请输入要关联的用户密码！"));
    EXPECT_TRUE(server().requests().empty());

    answerRows(Role::Org, "APP_Staff_User_Ikey", "[]");
    type("edtKeyPassword", "k%ey");
    DM->Login.userflag = 0;
    click("btnUserKeyLinkGo");
    const auto key = server().requests("APP_Staff_User_Ikey");
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(tail(key[0]), (std::vector<std::string>{"ORG1", "5001", "old/user", "k%ey", "", "0"}));
    EXPECT_EQ(DM->Login.userflag, 23);
}

TEST_F(LinksTest, PasswordChangeChecksThenSendsDigestsAndLogsOut)
{
    click("btnChangePass");
    EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    EXPECT_FALSE(page->btnChangePassGo->isEnabled());
    type("edtPassword_New2", "a");
    EXPECT_TRUE(page->btnChangePassGo->isEnabled());
    page->edtPassword_New2->clear();
    EXPECT_TRUE(page->btnChangePassGo->isEnabled());

    struct Case {
        const char* newPassword;
        const char* again;
        const char* message;
    } refused[] = {
        {"abc12345", "abc12345 ", "两次输入的密码不一致，请重新输入！"},
        {"abcdefgh", "abcdefgh", nullptr},
        {" ab1 ", " ab1 ", nullptr},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.newPassword);
        DialogService::ClearShownTexts();
        type("edtPassword_New", c.newPassword);
        type("edtPassword_New2", c.again);
        click("btnChangePassGo");
        // A weak password is refused with the strength rule's own message.
        QString rule;
        if (!c.message) {
            EXPECT_NE(TDM::CheckPasswordStrength(QString(c.newPassword).trimmed(), rule), 0);
        }
        EXPECT_EQ(shown(), QStringList{c.message ? utf8Text(c.message) : rule});
    }
    EXPECT_TRUE(server().requests().empty());

    server().answer(Role::Central, "APP_User_Change_Password", Reply::error(-2, utf8Text("原密码错误").toStdString()));
    DialogService::ClearShownTexts();
    type("edtPassword_New", " Qv7x2Lp9 ");
    type("edtPassword_New2", " Qv7x2Lp9 ");
    click("btnChangePassGo");
    EXPECT_EQ(shown(), QStringList{utf8Text("原密码错误")});
    EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    EXPECT_EQ(page->edtPassword_New->text(), " Qv7x2Lp9 ");

    server().clearScript();
    answerRows(Role::Central, "APP_User_Change_Password", "[]");
    DialogService::ClearShownTexts();
    page->RolesLoaded = true;
    click("btnChangePassGo");
    const auto change = server().requests("APP_User_Change_Password");
    ASSERT_EQ(change.size(), 2u);
    EXPECT_EQ(change[1].keys(), (std::vector<std::string>{"userid", "oldpassword", "newpassword", "adminuserid",
                                                          "adminpassword", "passmode"}));
    EXPECT_EQ(change[1].value("userid"), QByteArray("13800000001").toBase64().toStdString());
    EXPECT_EQ(change[1].value("oldpassword"), TInterfaceFunc::Md5Hex(QString(), true).toStdString());
    EXPECT_EQ(change[1].value("newpassword"), TInterfaceFunc::Md5Hex("Qv7x2Lp9", true).toStdString());
    EXPECT_EQ(change[1].value("adminuserid"), DeploySettings::Value("Admin", "UserId").toStdString());
    EXPECT_EQ(change[1].value("adminpassword"), DeploySettings::Value("Admin", "Password").toStdString());
    EXPECT_EQ(change[1].value("passmode"), "7");
    EXPECT_EQ(shown(), QStringList{utf8Text("密码修改成功，请重新登录！")});
    EXPECT_TRUE(page->ChangePass_Layout->isHidden());
    EXPECT_FALSE(page->RolesLoaded);
    EXPECT_TRUE(DM->Login.UserCentreReload);
}

class SwitchTest : public PersonalTest {
protected:
    std::string answerRow(const std::string& extra)
    {
        return R"([{"orgid":"ORG2","orgname":"海港体育局","systemname":"海港赛事","serverip":"127.0.0.1",)"
               R"("parentorgid":"P1","parentserverip":"","athleteid":"8001","staffid":"8002",)" +
               extra + "}]";
    }
};

TEST_F(SwitchTest, KeywordSwitchChecksKeywordsAndMark)
{
    page->edtOrgKey1->setEditText("   ");
    click("btnChangeOrg");
    EXPECT_EQ(shown(), QStringList{utf8Text("请先输入要关注机构的匹配关键字！")});
    page->FillingRoleList = true;
    page->edtOrgKey1->setEditText(utf8Text("海港"));
    page->btnChangeOrgClick();
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(SwitchTest, FailedKeywordSwitchLeavesTheSessionAsItWas)
{
    DM->Login.schoolid = "S01";
    DM->Login.unit = utf8Text("滨江区");
    server().answer(Role::Central, "APP_User_Change_Org", Reply::error(-6, utf8Text("未找到匹配的机构").toStdString()));
    page->edtOrgKey1->setEditText(utf8Text(" 海港 "));
    click("btnChangeOrg");
    const auto req = server().requests("APP_User_Change_Org");
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].keys(), (std::vector<std::string>{"userid", "orgid", "adminuserid", "adminpassword", "orgkey1",
                                                       "orgkey2"}));
    EXPECT_EQ(req[0].value("orgkey1"), "海港");
    EXPECT_EQ(req[0].value("orgkey2"), "");
    EXPECT_EQ(shown(), QStringList{utf8Text("未找到匹配的机构")});
    EXPECT_EQ(DM->Login.statusint, 4);
    EXPECT_EQ(DM->Login.schoolid, "S01");
    EXPECT_EQ(DM->Login.unit, utf8Text("滨江区"));
    EXPECT_EQ(DM->InterfaceClient->GetSessionOrgId(), "ORG1");
}

TEST_F(SwitchTest, KeywordSwitchRebuildsSessionAndPointsTheRestClient)
{
    struct Case {
        const char* flag;
        const char* status;
        int effective;
    } cases[] = {{"23", "2", 23}, {"24", "2", 0}, {"24", "4", 24}, {"21", "0", 21}};
    const std::string port = portText(Role::Org).toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        server().clearScript();
        DM->Login.idcardflag = 5;
        answerRows(Role::Central, "APP_User_Change_Org",
                   answerRow(std::string(R"("serverport":")") + port + R"(","userflag":")" + c.flag +
                             R"(","statusint":")" + c.status + R"(","orgfunctype":"","orgtype":"","idcardflag":"",)" +
                             R"("schoolid":"S09","functionpass":"FP2")"));
        page->edtOrgKey1->setEditText(utf8Text("海港"));
        click("btnChangeOrg");
        const LoginRecord& login = DM->Login;
        EXPECT_EQ(login.orgid, "ORG2");
        EXPECT_EQ(login.AppTitle, utf8Text("海港赛事云终端"));
        EXPECT_EQ(login.staffid, "8001");
        EXPECT_EQ(login.accountstaffid, "8002");
        EXPECT_EQ(login.userflag, c.effective);
        EXPECT_EQ(login.ownuserflag, std::stoi(c.flag));
        EXPECT_EQ(login.orgfunctype, 0);
        EXPECT_TRUE(login.MainOrgFunction);
        EXPECT_EQ(login.idcardflag, 5);
        EXPECT_EQ(login.schoolid, std::string(c.flag) == "21" ? "" : "S09");
        EXPECT_TRUE(login.UserCentreReload);
        EXPECT_EQ(DM->CurOrgID, "ORG2");
        EXPECT_EQ(DM->InterfaceClient->GetSessionOrgId(), "ORG2");
    }
}

TEST_F(SwitchTest, ListSwitchAsksTheStaffStatusOfTheNewOrganisation)
{
    page->OrgIdList = {"ORG1", "ORG2"};
    {
        const QSignalBlocker block(page->cmbOrgList);
        page->cmbOrgList->addItems({utf8Text("滨江体育局"), utf8Text("海港体育局")});
        page->cmbOrgList->setCurrentIndex(-1);
    }
    page->cmbOrgList->setCurrentIndex(0);
    EXPECT_EQ(shown(), QStringList{utf8Text("赛事机构未发生改变！")});
    EXPECT_TRUE(server().requests().empty());

    const std::string port = portText(Role::Org).toStdString();
    answerRows(Role::Central, "APP_User_Change_Org",
               answerRow(std::string(R"("serverport":")") + port + R"(","userflag":"27","orgfunctype":"3")"));
    answerRows(Role::Org, "APP_Get_Staff_Status", R"([{"staffstatus":"2","schoolid":"S05","enrollyear":"2025"}])");
    page->cmbOrgList->setCurrentIndex(1);
    const auto req = server().requests("APP_User_Change_Org");
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].keys(), (std::vector<std::string>{"userid", "orgid", "adminuserid", "adminpassword"}));
    EXPECT_EQ(req[0].value("orgid"), "ORG2");
    const auto status = server().requests("APP_Get_Staff_Status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(tail(status[0]), (std::vector<std::string>{"ORG2", "8001", "27"}));
    EXPECT_EQ(DM->Login.userflag, 0);
    EXPECT_EQ(DM->Login.ownuserflag, 27);
    EXPECT_EQ(DM->Login.statusint, 2);
    EXPECT_EQ(DM->Login.schoolid, "S05");
    EXPECT_EQ(DM->Login.staffenrollyear, "2025");
    EXPECT_FALSE(DM->Login.MainOrgFunction);
    EXPECT_NE(DM->CurOrgID, "ORG2");
}

// Both routes of the switch tell the bound report library the new
// organisation's session: its server, the user, the staff id, role and unit.
TEST_F(SwitchTest, EachSwitchTellsTheReportLibraryTheNewSession)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary tabulon(QStringLiteral("bindings"), QStringLiteral("Tabulon"));
    DM->LoadReportModule();
    tabulon.take();
    const QString port = portText(Role::Org);
    const QString told = "ReportSetOrgServer(127.0.0.1|" + port + ")";
    const QString user = DM->Login.userid;

    answerRows(Role::Central, "APP_User_Change_Org",
               answerRow(R"("serverport":")" + port.toStdString() +
                         R"(","userflag":"20","statusint":"4","unit":"海港一中","functionpass":"FP2")"));
    page->edtOrgKey1->setEditText(utf8Text("海港"));
    click("btnChangeOrg");
    EXPECT_EQ(tabulon.take(), (QStringList{told, "ReportSetUserID(ORG2|" + user + "|8001|FP2)",
                                           "ReportSetUserRole(20|海港一中)"}));

    server().clearScript();
    page->OrgIdList = {"ORG2", "ORG3"};
    {
        const QSignalBlocker block(page->cmbOrgList);
        page->cmbOrgList->addItems({utf8Text("海港体育局"), utf8Text("滨江体育局")});
        page->cmbOrgList->setCurrentIndex(0);
    }
    answerRows(Role::Central, "APP_User_Change_Org",
               R"([{"orgid":"ORG3","serverip":"127.0.0.1","serverport":")" + port.toStdString() +
                   R"(","athleteid":"9001","staffid":"9002","userflag":"27"}])");
    answerRows(Role::Org, "APP_Get_Staff_Status",
               R"([{"staffstatus":"4","unit":"滨江区","functionpass":"FP3"}])");
    page->cmbOrgList->setCurrentIndex(1);
    EXPECT_EQ(tabulon.take(), (QStringList{told, "ReportSetUserID(ORG3|" + user + "|9001|FP3)",
                                           "ReportSetUserRole(27|滨江区)"}));

    DM->CloseReportModule();
    LibraryLoader::UseFolder(QString());
}

TEST_F(SwitchTest, NewOrganisationDropsLogoFilesAndDeclaringUnitFindsItsServer)
{
    DM->ProgramFolder = folder.path();
    const QStringList logos{"Quorvane.png", "quorvane_LEFT.PNG"};
    auto writeLogos = [&] {
        for (const QString& name : logos) {
            QFile file(filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("png");
        }
    };
    const std::string port = portText(Role::Org).toStdString();
    answerRows(Role::Central, "APP_User_Change_Org",
               answerRow(std::string(R"("serverport":")") + port +
                         R"(","userflag":"20","statusint":"4","orgtype":"1","unit":"滨/江区")"));
    answerRows(Role::Central, "APP_Get_Unit_Org_Para", R"([{"serverip":"10.0.0.7","serverport":"7001"}])");

    writeLogos();
    page->edtOrgKey1->setEditText(utf8Text("海港"));
    click("btnChangeOrg");
    for (const QString& name : logos)
        EXPECT_FALSE(QFile::exists(filePath(name))) << name.toStdString();
    const auto unit = server().requests("APP_Get_Unit_Org_Para");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(tail(unit[0]), (std::vector<std::string>{"ORG2", "滨/江区"}));
    EXPECT_TRUE(DM->RESTClient_Unit.contains("10.0.0.7")) << DM->RESTClient_Unit.toStdString();
    EXPECT_TRUE(DM->RESTClient_Unit.contains("7001"));

    // A switch to the organisation already saved keeps the files.
    writeLogos();
    click("btnChangeOrg");
    for (const QString& name : logos)
        EXPECT_TRUE(QFile::exists(filePath(name))) << name.toStdString();
}

}  // namespace
