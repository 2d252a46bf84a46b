// The user centre's opening: photo and role list once per login, the left
// column by role, the registration panel's lists by role, and the logout.
#include "test_personal_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

using devserver::Reply;
using devserver::Role;

namespace {

class PersonalOpenTest : public PersonalTest {
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        answerRows(Role::Central, "APP_Get_User_Photo", R"([{"photo":""}])");
        answerRows(Role::Org, "APP_Get_UserFlag_List",
                   R"([{"userflag":"申报单位用户","id":"20"},{"userflag":"参赛单位用户","id":"24"}])");
    }
};

TEST_F(PersonalOpenTest, SecondOpeningWithoutChangeLoadsNothing)
{
    DM->Login.UserCentreReload = true;
    page->OpenPersonalCenter();
    EXPECT_EQ(server().requests("APP_Get_User_Photo").size(), 1u);
    const auto roleRequests = server().requests("APP_Get_UserFlag_List");
    ASSERT_EQ(roleRequests.size(), 1u);
    EXPECT_EQ(tail(roleRequests[0]), std::vector<std::string>{"ORG1"});
    EXPECT_EQ(page->cmbUserFlag->count(), 2);
    EXPECT_EQ(page->cmbUserFlag->currentIndex(), -1);
    EXPECT_EQ(page->RoleIdList, (QStringList{"20", "24"}));
    EXPECT_EQ(page->edtOrgName->text(), utf8Text("滨江体育局"));
    EXPECT_FALSE(DM->Login.UserCentreReload);
    EXPECT_TRUE(page->FillingRoleList);
    EXPECT_FALSE(page->btnChangeOrg->isEnabled());
    EXPECT_FALSE(page->edtOrgKey1->isEnabled());

    // A changed name without the reload mark is not shown.
    DM->Login.orgname = utf8Text("海港体育局");
    page->Coach_Layout->show();
    server().clearRequests();
    page->OpenPersonalCenter();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(page->Coach_Layout->isHidden());
    EXPECT_EQ(page->edtOrgName->text(), utf8Text("滨江体育局"));
}

TEST_F(PersonalOpenTest, LogoutKeepsSessionAndNextLoginReloadsPhotoAndRoles)
{
    TNewMainForm mainForm;
    NewMainForm = &mainForm;
    TLoginForm loginForm;
    LoginForm = &loginForm;
    DM->Login.UserCentreReload = true;
    page->OpenPersonalCenter();

    click("btnLogOut");
    EXPECT_FALSE(page->RolesLoaded);
    EXPECT_TRUE(DM->Login.UserCentreReload);
    EXPECT_TRUE(mainForm.isHidden());
    EXPECT_TRUE(loginForm.isVisible());
    EXPECT_EQ(DM->Login.staffid, "5001");
    EXPECT_TRUE(server().requests("Interface_User_Logout").empty());

    loginForm.hide();
    LoginForm = nullptr;
    NewMainForm = nullptr;
    page->OpenPersonalCenter();
    EXPECT_EQ(server().requests("APP_Get_User_Photo").size(), 2u);
    EXPECT_EQ(server().requests("APP_Get_UserFlag_List").size(), 2u);
}

TEST_F(PersonalOpenTest, LeftColumnFollowsRoleSchoolAndStatus)
{
    struct Case {
        int own;
        int status;
        const char* orgUserId;
        const char* schoolId;
        bool schoolShown;  // label and school box
        bool linkSchool;
        bool linkKey;
    } cases[] = {
        {23, 4, "", "S01", true, false, false},
        {23, 4, "", "", false, true, false},
        {30, 2, "", "", false, true, true},
        {30, 2, "U9", "S01", true, false, false},
        {20, 2, "", "S01", false, false, true},
        {20, 3, "", "", false, false, false},
        {22, 2, "", "", false, false, true},
        {21, 2, "", "S01", false, false, false},
        {0, 2, "", "S01", false, false, false},
        {27, 2, "", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " status " << c.status << " school " << c.schoolId);
        LoginRecord& login = DM->Login;
        login.ownuserflag = c.own;
        login.statusint = c.status;
        login.orguserid = c.orgUserId;
        login.schoolid = c.schoolId;
        login.schoolname = utf8Text("滨江业余体校");
        login.UserCentreReload = true;
        page->OpenPersonalCenter();
        EXPECT_EQ(!page->lbLinkSchool->isHidden(), c.schoolShown);
        EXPECT_EQ(!page->cmbSportsSchool->isHidden(), c.schoolShown);
        EXPECT_EQ(!page->btnLinkSchool->isHidden(), c.linkSchool);
        EXPECT_EQ(!page->btnLinkKey->isHidden(), c.linkKey);
        EXPECT_EQ(page->cmbSportsSchool->currentText(), utf8Text("滨江业余体校"));
        for (QWidget* w : {page->Coach_Layout, page->Link_Layout, page->ChangePass_Layout, page->School_Layout,
                           page->UserKey_Layout, page->plCommon, page->plCoach, page->plManage, page->plAthlete,
                           page->plDeclare, page->plSportsSchool, page->plPublic})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
}

TEST_F(PersonalOpenTest, RoleListsAskWhatTheRoleNeeds)
{
    answerRows(Role::Org, "APP_Get_UserPower_List", R"([{"userpower":"普通用户"}])");
    answerRows(Role::Org, "APP_Get_Staff_Delegation_Enroll", R"([{"delegationname":"滨江区"}])");
    answerRows(Role::Org, "APP_Get_Staff_SportsList_Enroll", R"([{"sportname":"游泳"}])");
    struct Case {
        int role;
        QStringList units;
        int sports;
    } cases[] = {
        {29, {}, 0},
        {27, {utf8Text("体育局直属"), utf8Text("滨江区")}, 1},
        {23, {utf8Text("体育局直属"), utf8Text("滨江区")}, 1},
        {26, {utf8Text("滨江区")}, 1},
        {20, {utf8Text("滨江区")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        server().clearRequests();
        page->LoadRoleLists(c.role);
        const std::string role = std::to_string(c.role);
        const auto power = server().requests("APP_Get_UserPower_List");
        ASSERT_EQ(power.size(), 1u);
        EXPECT_EQ(tail(power[0]), (std::vector<std::string>{role, "ORG1"}));
        const auto units = server().requests("APP_Get_Staff_Delegation_Enroll");
        ASSERT_EQ(units.size(), c.role == 29 ? 0u : 1u);
        if (!units.empty()) {
            EXPECT_EQ(tail(units[0]), (std::vector<std::string>{"ORG1", role, "0"}));
        }
        const auto sports = server().requests("APP_Get_Staff_SportsList_Enroll");
        ASSERT_EQ(sports.size(), static_cast<std::size_t>(c.sports));
        if (!sports.empty()) {
            EXPECT_EQ(tail(sports[0]), (std::vector<std::string>{"ORG1", role}));
        }

        QStringList unitItems;
        for (int i = 0; i < page->cmbUnit_Staff->count(); ++i)
            unitItems << page->cmbUnit_Staff->itemText(i);
        EXPECT_EQ(unitItems, c.units);
        EXPECT_EQ(page->cmbSport_Staff->count(), c.sports);
        EXPECT_EQ(page->cmbUserPower_Staff->count(), 1);
        for (QComboBox* box : {page->cmbUnit_Staff, page->cmbSport_Staff, page->cmbUserPower_Staff})
            EXPECT_EQ(box->currentIndex(), -1);
    }
}

TEST_F(PersonalOpenTest, FailedListCallsLeaveListsEmptyWithoutMessage)
{
    server().answer(Role::Org, "APP_Get_Staff_Delegation_Enroll", Reply::error(-5, "down"));
    server().answer(Role::Org, "APP_Get_UserPower_List", Reply::error(-5, "down"));
    page->LoadRoleLists(23);
    EXPECT_EQ(page->cmbUnit_Staff->count(), 1);
    EXPECT_EQ(page->cmbUnit_Staff->itemText(0), utf8Text("体育局直属"));
    EXPECT_EQ(page->cmbUserPower_Staff->count(), 0);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PersonalOpenTest, PhotoFrameIsPreparedForTheUserPhoto)
{
    click("btnChangePhoto");
    EXPECT_FALSE(page->plPhoto->isHidden());
}

TEST_F(PersonalOpenTest, PhotoIsShownAndAnUnreadableOneLeavesItEmpty)
{
    QImage picture(12, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    struct Case {
        std::string photo;
        bool shown;
    } cases[] = {{png.toBase64().toStdString(), true}, {"bm90IGEgcGljdHVyZQ==", false}, {"%%%", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        server().clearScript();
        answerRows(Role::Central, "APP_Get_User_Photo", R"([{"photo":")" + c.photo + R"("}])");
        page->RolesLoaded = false;
        DM->Login.UserCentreReload = true;
        page->OpenPersonalCenter();
        EXPECT_EQ(!page->imgPhoto->pixmap().isNull(), c.shown);
        EXPECT_FALSE(DM->Login.UserCentreReload);
        EXPECT_TRUE(page->RolesLoaded);
    }
}

}  // namespace
