// The working window: rights by role, period buttons, title, the dispatcher
// with its Tag table, idle ticks and the wait panel, over the real pages and
// a data module pointed at the stand-in.

#include "DataModuleTestSupport.h"
#include "DemoMethods.h"

#include "DialogService.h"
#include "FrmMain.h"
#include "FrmMainNew.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"
#include "ShellOpen.h"
#include "UForm_Athlete.h"
#include "UForm_Building.h"
#include "UForm_Entry.h"
#include "UForm_Home.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Para.h"
#include "UForm_Personal.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_SchoolPara.h"
#include "UForm_Staff.h"
#include "UForm_Total.h"
#include "ULogin.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

using devserver::Reply;
using devserver::Role;

class MainWindowTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        DM->Login.AppTitle = QStringLiteral("岚拓衡屿云终端");
        DM->Login.orgname = QStringLiteral("示范体育局");
        DM->Login.staffid = QStringLiteral("S1");
        window = std::make_unique<TNewMainForm>();
        NewMainForm = window.get();
        home = std::make_unique<TFrmHome>();
        FrmHome = home.get();
        athlete = std::make_unique<TFrmAthlete>();
        FrmAthlete = athlete.get();
        entry = std::make_unique<TFrmEntry>();
        FrmEntry = entry.get();
        para = std::make_unique<TFrmPara>();
        FrmPara = para.get();
        total = std::make_unique<TFrmTotal>();
        FrmTotal = total.get();
        staff = std::make_unique<TFrmStaff>();
        FrmStaff = staff.get();
        personal = std::make_unique<TFrmPersonal>();
        FrmPersonal = personal.get();
        schoolPara = std::make_unique<TFrmSchoolPara>();
        FrmSchoolPara = schoolPara.get();
        interfaceTest = std::make_unique<TFrmInterfaceTest>();
        FrmInterfaceTest = interfaceTest.get();
        result = std::make_unique<TFrmResult>();
        FrmResult = result.get();
        resultIrs = std::make_unique<TFrmResult_IRS>();
        FrmResult_IRS = resultIrs.get();
        resultVrs = std::make_unique<TFrmResult_VRS>();
        FrmResult_VRS = resultVrs.get();
        building = std::make_unique<TFrmBuilding>();
        FrmBuilding = building.get();
    }

    void TearDown() override
    {
        // The window holds the hosted layouts; give them back before the pages go.
        FrmBuilding = nullptr;
        FrmResult_VRS = nullptr;
        FrmResult_IRS = nullptr;
        FrmResult = nullptr;
        FrmInterfaceTest = nullptr;
        FrmSchoolPara = nullptr;
        FrmPersonal = nullptr;
        FrmStaff = nullptr;
        FrmTotal = nullptr;
        FrmPara = nullptr;
        FrmEntry = nullptr;
        FrmAthlete = nullptr;
        FrmHome = nullptr;
        NewMainForm = nullptr;
        window.reset();
        building.reset();
        resultVrs.reset();
        resultIrs.reset();
        result.reset();
        interfaceTest.reset();
        schoolPara.reset();
        personal.reset();
        staff.reset();
        total.reset();
        para.reset();
        entry.reset();
        athlete.reset();
        home.reset();
        DataModuleTest::TearDown();
    }

    QPushButton* button(const char* name) const
    {
        QPushButton* b = window->FunctionButton(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    // The groups in the visible panel, in order.
    QStringList shownGroups() const
    {
        QStringList names;
        auto* layout = window->plFuncButtons->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget(); w && w->objectName().startsWith("gb"))
                names << w->objectName();
        return names;
    }

    void click(const char* name) { window->btnTestInterfaceClick(button(name)); }

public:
    std::unique_ptr<TNewMainForm> window;
    std::unique_ptr<TFrmHome> home;
    std::unique_ptr<TFrmAthlete> athlete;
    std::unique_ptr<TFrmEntry> entry;
    std::unique_ptr<TFrmPara> para;
    std::unique_ptr<TFrmTotal> total;
    std::unique_ptr<TFrmStaff> staff;
    std::unique_ptr<TFrmPersonal> personal;
    std::unique_ptr<TFrmSchoolPara> schoolPara;
    std::unique_ptr<TFrmInterfaceTest> interfaceTest;
    std::unique_ptr<TFrmResult> result;
    std::unique_ptr<TFrmResult_IRS> resultIrs;
    std::unique_ptr<TFrmResult_VRS> resultVrs;
    std::unique_ptr<TFrmBuilding> building;
};

TEST_F(MainWindowTest, CreationState)
{
    EXPECT_EQ(window->FunctionButtons().size(), 89);
    EXPECT_FALSE(window->btnPersonal->isEnabled());
    EXPECT_TRUE(window->plDisabledButtons->isHidden());
    EXPECT_TRUE(window->plWaitingMsg->isHidden());
    EXPECT_TRUE(window->plMsg->isHidden());
    EXPECT_TRUE(shownGroups().isEmpty());
    EXPECT_EQ(window->lbGameQRCode1->text(), "");
    EXPECT_TRUE(window->CallbacksRegistered);
    EXPECT_EQ(button("btnAthlete_Fitness")->property("Tag").toInt(), 21);
    EXPECT_EQ(button("btnAthlete_Fitness")->text(), "体能测试\n成绩管理");
    EXPECT_EQ(button("btnGame_VRS")->property("Tag").toInt(), 119);
}

TEST_F(MainWindowTest, WindowSizeByScreen)
{
    struct Case {
        QSize screen, window;
    } cases[] = {{{1366, 768}, {1200, 688}}, {{1440, 900}, {1300, 820}}, {{1920, 1080}, {1480, 960}},
                 {{1280, 1024}, {1200, 944}}, {{1024, 768}, {1024, 688}}, {{1600, 900}, {1380, 820}},
                 {{1400, 1050}, {1200, 970}}};
    for (const Case& c : cases)
        EXPECT_EQ(TNewMainForm::WindowSizeForScreen(c.screen), c.window) << c.screen.width();
}

struct ButtonState {
    const char* name;
    bool enabled;
    bool hidden;
};

struct RightsCase {
    const char* label;
    std::function<void(LoginRecord&)> login;
    QStringList groups;  // gbNotice comes last for everybody
    const char* expanded;
    std::vector<ButtonState> buttons;
};

TEST_F(MainWindowTest, RightsByRole)
{
    const std::vector<RightsCase> cases = {
        {"unit 20 level 9, schools, second level",
         [](LoginRecord& r) {
             r.userflag = 20, r.userpower = 9, r.orgfunctype = 0, r.enablecoachenroll = 1, r.enablejudgeenroll = 1,
             r.secondaryplatform = true, r.SchoolFunctionsOn = true;
         },
         {"gbAthlete", "gbGameEntry", "gbCoach_Manage", "gbJudge_Manage", "gbUserPara", "gbSchoolQuery", "gbGameUnit"},
         "gbAthlete",
         {{"btnJudge_Recommend", true, false}, {"btnJudge_Duty", false, false}, {"btnPara", true, true},
          {"btnSchool_Para_Manage", true, true}, {"btnJudge_Para", true, true}, {"btnAthlete_Entry", true, false},
          {"btnApprove_School", true, true}, {"btnApprove_Unit", true, false}, {"btnUnit_Para", true, false},
          {"btnGame_Report_Unit", true, false}, {"btnGame_Rules_Unit", true, false},
          {"btnGame_Verify_Unit", true, false}, {"btnGame_IRS_Unit", false, false},
          {"btnEnrollSchool", false, false}}},
        {"unit 20 level 7",
         [](LoginRecord& r) { r.userflag = 20, r.userpower = 7, r.orgfunctype = 1, r.enablejudgeenroll = 1; },
         {"gbAthlete", "gbGameEntry", "gbJudge_Manage"},
         "gbAthlete",
         {{"btnAthlete_Game", false, false}, {"btnStaff_Entry", false, false}, {"btnApprove_Unit", true, true},
          {"btnUnit_Para", true, true}}},
        {"manager 22 level 7",
         [](LoginRecord& r) { r.userflag = 22, r.userpower = 7, r.orgfunctype = 0, r.enablejudgeenroll = 1; },
         {"gbJudge_Manage", "gbGameManage"},
         "gbJudge_Manage",
         {{"btnGame_Athlete", false, false}, {"btnGame_Staff", false, false}, {"btnGame_Entry_Report", false, false},
          {"btnGame_Rules", false, false}, {"btnJudge_Recommend", false, false}, {"btnJudge_Duty", true, false}}},
        {"manager 22 level 6",
         [](LoginRecord& r) {
             r.userflag = 22, r.userpower = 6, r.orgfunctype = 3, r.isimpower = true, r.SchoolFunctionsOn = true;
         },
         {"gbAthlete_Manage", "gbGameManage", "gbSchoolQuery"},
         "gbAthlete_Manage",
         {{"btnGame_Athlete", true, false}, {"btnGame_Entry_Report", true, false}, {"btnGame_Rules", false, false},
          {"btnSchool_Para_Manage", true, true}, {"btnGame_Verify", true, false},
          {"btnGame_Result_IRS", true, false}, {"btnGame_VRS", true, false}}},
        {"manager 22 level 99",
         [](LoginRecord& r) { r.userflag = 22, r.userpower = 99, r.orgfunctype = 1, r.enablecoachenroll = 1; },
         {"gbAthlete_Manage", "gbCoach_Manage", "gbGameManage", "gbUserPara"},
         "gbAthlete_Manage",
         {{"btnGame_Rules", true, false}, {"btnPara", true, false}, {"btnGame_VRS", true, false}}},
        {"manager 22 level 3",
         [](LoginRecord& r) { r.userflag = 22, r.userpower = 3, r.orgfunctype = 1; },
         {"gbAthlete_Manage", "gbGameManage"},
         "gbAthlete_Manage",
         {{"btnGame_Athlete", true, false}, {"btnGame_Entry_Report", false, false}, {"btnGame_Verify", false, false},
          {"btnGame_VRS", true, true}}},
        {"coach 23 of a school",
         [](LoginRecord& r) { r.userflag = 23, r.isschoolcoach = true; },
         {"gbSchool", "gbCoach_Judge", "gbGameEntry"},
         "gbGameEntry",
         {{"btnSchool_Coach", false, false}, {"btnSchool_Para", false, false}, {"btnSchool_Athlete", true, false},
          {"btnStaff_Game", false, false}}},
        {"competing unit 24 level 9",
         [](LoginRecord& r) { r.userflag = 24, r.userpower = 9; },
         {"gbGameEntry", "gbUserPara"},
         "gbGameEntry",
         {{"btnPara", true, true}, {"btnEnrollSchool", true, false}, {"btnStaff_Game", true, false}}},
        {"judge 27", [](LoginRecord& r) { r.userflag = 27; }, {"gbCoach_Judge"}, "gbCoach_Judge", {}},
        {"role 29", [](LoginRecord& r) { r.userflag = 29; }, {"gbGameEntry"}, nullptr, {}},
        {"school 30 of type 6 level 9",
         [](LoginRecord& r) { r.userflag = 30, r.userpower = 9, r.orgfunctype = 6; },
         {"gbSchool", "gbGameEntry"},
         "gbSchool",
         {{"btnSchool_Para", true, false}, {"btnSchool_Evaluate", false, false}, {"btnSchoolTeam", true, false},
          {"btnAthlete_Enroll", true, true}, {"btnSchool_Athlete_Enroll", true, true}}},
        {"school 30 level 1",
         [](LoginRecord& r) { r.userflag = 30, r.userpower = 1, r.orgfunctype = 0; },
         {"gbSchool", "gbGameEntry"},
         "gbSchool",
         {{"btnSchool_User", false, false}, {"btnSchool_Evaluate", true, false}, {"btnSchoolTeam", false, false},
          {"btnAthlete_Enroll", true, false}}},
        {"unit 34",
         [](LoginRecord& r) { r.userflag = 34, r.userpower = 1; },
         {"gbAthlete_Unit", "gbGameEntry"},
         "gbAthlete_Unit",
         {{"btnApprove_School", true, true}, {"btnApprove_Unit", true, true}}},
        {"no row", [](LoginRecord& r) { r.userflag = 0; }, {}, nullptr, {}},
        {"shooting organisation",
         [](LoginRecord& r) { r.userflag = 22, r.userpower = 9, r.orgfunctype = 10; },
         {"gbGuns", "gbUserPara"},
         "gbGuns",
         {{"btnEnrollSchool", true, false}}},
    };
    for (const RightsCase& c : cases) {
        DM->Login = LoginRecord();
        c.login(DM->Login);
        window->ApplyMenuRights();
        EXPECT_EQ(shownGroups(), QStringList(c.groups) << "gbNotice") << c.label;
        EXPECT_EQ(window->OpenGroup, c.expanded ? window->FunctionGroup(c.expanded) : nullptr) << c.label;
        if (c.expanded) {
            EXPECT_TRUE(window->GroupExpanded(window->OpenGroup)) << c.label;
        }
        EXPECT_EQ(window->FunctionGroup("gbTest")->parentWidget(), window->plDisabledButtons) << c.label;
        for (const ButtonState& b : c.buttons) {
            EXPECT_EQ(button(b.name)->isEnabled(), b.enabled) << c.label << " " << b.name;
            EXPECT_EQ(button(b.name)->isHidden(), b.hidden) << c.label << " " << b.name;
        }
    }
}

TEST_F(MainWindowTest, SecondLoginStartsClean)
{
    DM->Login.userflag = 30, DM->Login.userpower = 1, DM->Login.orgfunctype = 6;
    window->ApplyMenuRights();
    window->gbAthleteClick(window->FunctionGroup("gbGameEntry"));
    ASSERT_TRUE(button("btnAthlete_Enroll")->isHidden());
    ASSERT_FALSE(button("btnSchool_User")->isEnabled());

    DM->Login = LoginRecord();
    DM->Login.userflag = 23, DM->Login.isschoolcoach = true, DM->Login.orgfunctype = 0;
    window->ApplyMenuRights();
    EXPECT_EQ(shownGroups(), (QStringList{"gbSchool", "gbCoach_Judge", "gbGameEntry", "gbNotice"}));
    EXPECT_FALSE(button("btnAthlete_Enroll")->isHidden());  // the first user's row hid it
    EXPECT_TRUE(button("btnSchoolTeam")->isEnabled());      // the first user's row disabled it
    EXPECT_FALSE(button("btnSchool_User")->isEnabled());    // this row disables it itself
    EXPECT_FALSE(window->GroupExpanded(window->FunctionGroup("gbSchool")));
    EXPECT_EQ(window->OpenGroup, window->FunctionGroup("gbGameEntry"));

    DM->Login = LoginRecord();
    DM->Login.userflag = 29;
    window->ApplyMenuRights();
    EXPECT_TRUE(button("btnStaff_Game")->isEnabled());
    EXPECT_TRUE(button("btnSchool_User")->isEnabled());
    EXPECT_FALSE(window->GroupExpanded(window->FunctionGroup("gbGameEntry")));
    EXPECT_EQ(window->OpenGroup, nullptr);
}

TEST_F(MainWindowTest, OneOpenGroupAtATime)
{
    DM->Login.userflag = 20, DM->Login.userpower = 9;
    window->ApplyMenuRights();
    QWidget* athleteGroup = window->FunctionGroup("gbAthlete");
    QWidget* entryGroup = window->FunctionGroup("gbGameEntry");
    window->gbAthleteClick(entryGroup);
    EXPECT_FALSE(window->GroupExpanded(athleteGroup));
    EXPECT_TRUE(window->GroupExpanded(entryGroup));
    EXPECT_EQ(window->OpenGroup, entryGroup);
    // The open group's header: collapsed first as the open group, then opened again.
    window->gbAthleteClick(entryGroup);
    EXPECT_TRUE(window->GroupExpanded(entryGroup));
}

TEST_F(MainWindowTest, PeriodButtons)
{
    struct Case {
        bool declare, approve, pub, bone;
        int flag, power;
        bool impower;
        bool declareOn, approveOn, publicOn, boneOn, verifyOn, irsOn, vrsShown;
    } cases[] = {
        {false, true, false, false, 22, 9, false, false, true, false, false, true, true, false},
        {true, false, true, true, 22, 99, false, true, true, true, true, true, true, true},
        {false, false, false, false, 22, 6, true, false, false, false, false, true, true, true},
        {false, false, false, false, 22, 6, false, false, false, false, false, false, false, false},
        {false, false, false, false, 22, 3, true, false, false, false, false, true, false, false},
        {false, false, false, false, 22, 2, false, false, false, false, false, false, true, false},
        {false, false, false, false, 22, 1, true, false, false, false, false, false, true, true},
        {false, false, false, false, 27, 6, false, false, false, false, false, false, true, false},
        {false, false, false, false, 20, 9, true, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        LoginRecord& r = DM->Login;
        r.isdeclaretime = c.declare, r.isapprovetime = c.approve, r.ispublictime = c.pub,
        r.isboneagetime = c.bone, r.userflag = c.flag, r.userpower = c.power, r.isimpower = c.impower;
        window->UpdateFunctionButtons();
        const std::string label = std::to_string(c.flag) + "/" + std::to_string(c.power);
        EXPECT_EQ(button("btnAthleteDeclare")->isEnabled(), c.declareOn) << label;
        EXPECT_EQ(button("btnSchool_Athlete_Enroll")->isEnabled(), c.declareOn) << label;
        EXPECT_EQ(button("btnAthleteApprove")->isEnabled(), c.approveOn) << label;
        EXPECT_EQ(button("btnAthlete_ApproveBack")->isEnabled(), c.approveOn) << label;
        EXPECT_EQ(button("btnQueryPublic")->isEnabled(), c.publicOn) << label;
        EXPECT_EQ(button("btnVerifyBoneage")->isEnabled(), c.boneOn) << label;
        EXPECT_EQ(button("btnGame_Verify")->isEnabled(), c.verifyOn) << label;
        EXPECT_EQ(button("btnGame_Result_IRS")->isEnabled(), c.irsOn) << label;
        EXPECT_EQ(!button("btnGame_VRS")->isHidden(), c.vrsShown) << label;
    }
}

TEST_F(MainWindowTest, TitleAndVersionLine)
{
    struct Case {
        std::function<void(LoginRecord&)> login;
        const char* title;
    } cases[] = {
        {[](LoginRecord& r) { r.isschoolcoach = true, r.schoolname = "一体校", r.userflag = 20, r.unit = "U"; },
         "一体校-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.isschoolcoach = true; }, "示范体育局-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.userflag = 34, r.secondaryplatform = true, r.unitfullname = "二级全称", r.unitdeclare = "申报"; },
         "二级全称【申报】-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.userflag = 20, r.secondaryplatform = true, r.unitfullname = "二级全称"; },
         "二级全称-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.userflag = 20, r.unit = "一中"; }, "示范体育局【一中】-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.userflag = 24, r.unit = "一中", r.unitdeclare = "高中部"; },
         "示范体育局【一中-高中部】-岚拓衡屿云终端"},
        {[](LoginRecord& r) { r.userflag = 22, r.unit = "一中"; }, "示范体育局-岚拓衡屿云终端"},
    };
    for (const Case& c : cases) {
        LoginRecord r;
        r.AppTitle = "岚拓衡屿云终端", r.orgname = "示范体育局";
        c.login(r);
        DM->Login = r;
        window->UpdateMainTitle();
        EXPECT_EQ(window->lbTitle->text(), QString::fromUtf8(c.title));
    }

    DM->Login.remark.clear();
    window->show();
    EXPECT_EQ(window->lbVersion->text(), "登录用户：  【版本号:" + DM->ProgramVersion + "】");
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);  // showing returns to the home page
    EXPECT_EQ(window->InterfaceTimer->interval(), 60000);
    EXPECT_TRUE(window->InterfaceTimer->isActive());
    window->hide();
}

struct DispatchCase {
    const char* button;
    std::function<void(LoginRecord&)> login;
    std::function<QWidget*(MainWindowTest&)> layout;
    std::function<void(MainWindowTest&)> check;
};

TEST_F(MainWindowTest, DispatchTable)
{
    const std::vector<DispatchCase> cases = {
        {"btnAthleteInfo", nullptr, [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->OwnerOption, -1);
             EXPECT_EQ(t.athlete->PageFunctionCode, 3);
             EXPECT_TRUE(t.athlete->AddAllowed);
             EXPECT_EQ(t.athlete->PageAthleteType, 11);
             EXPECT_TRUE(t.athlete->BatchEntryAllowed);
             EXPECT_EQ(t.athlete->PageViewKind, 1);
         }},
        {"btnSchool_Athlete", [](LoginRecord& r) { r.userflag = 23, r.isschoolcoach = true; },
         [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->PageFunctionCode, 3);
             EXPECT_EQ(t.athlete->PageViewKind, 2);
         }},
        {"btnSchool_Athlete", [](LoginRecord& r) { r.userflag = 23; },
         [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_EQ(t.athlete->PageFunctionCode, 25); }},
        {"btnAthleteManage", [](LoginRecord& r) { r.userflag = 22, r.userpower = 6; },
         [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_EQ(t.athlete->PageFunctionCode, 9); }},
        {"btnAthlete_Game", [](LoginRecord& r) { r.userflag = 24; },
         [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->PageFunctionCode, 21);
             EXPECT_EQ(t.athlete->PageAthleteType, 28);
             EXPECT_EQ(t.athlete->PageViewKind, 4);
         }},
        {"btnAthlete_Culture", nullptr, [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->PageFunctionCode, 26);
             EXPECT_EQ(t.athlete->PageListAddon, DM->InterfaceClient->EncryptPayload(" a.Status=4 "));
         }},
        {"btnSchoolTeam", [](LoginRecord& r) { r.userflag = 30, r.userpower = 6; },
         [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->PageFunctionCode, 35);
             EXPECT_EQ(t.athlete->PageEditMode, 3);  // the access flag
         }},
        {"btnGunPlan", nullptr, [](MainWindowTest& t) { return t.athlete->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.athlete->PageFunctionCode, 43);
             EXPECT_EQ(t.athlete->PageViewKind, 5);
         }},
        {"btnSchool_Coach", [](LoginRecord& r) { r.userflag = 30, r.userpower = 9, r.schoolid = "SC1", r.schoolname = "体校"; },
         [](MainWindowTest& t) { return t.staff->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.staff->SchoolId, "SC1");
             EXPECT_TRUE(t.staff->CanAdd);
             EXPECT_EQ(t.staff->FunctionMode, 3);
             EXPECT_EQ(t.staff->StaffType, 23);
         }},
        {"btnSchool_Coach", [](LoginRecord& r) { r.userflag = 30, r.userpower = 1; },
         [](MainWindowTest& t) { return t.staff->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_FALSE(t.staff->CanAdd); }},
        {"btnCoach_Approve", nullptr, [](MainWindowTest& t) { return t.staff->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.staff->StartOption, -2);
             EXPECT_EQ(t.staff->FunctionMode, 7);
             EXPECT_EQ(t.staff->StaffType, 23);
         }},
        {"btnJudge_Resume", [](LoginRecord& r) { r.userflag = 27; },
         [](MainWindowTest& t) { return t.staff->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_TRUE(t.staff->CanAdd);
             EXPECT_EQ(t.staff->FunctionMode, 23);
             EXPECT_EQ(t.staff->StaffType, 27);
         }},
        {"btnUser_Approve", nullptr, [](MainWindowTest& t) { return t.staff->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_EQ(t.staff->StaffType, -40); }},
        {"btnStaff_Entry", nullptr, [](MainWindowTest& t) { return t.entry->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.entry->EntryDataSet, 0);
             EXPECT_EQ(t.entry->EntryMode, 5);
             EXPECT_EQ(t.entry->StaffId, "S1");
         }},
        {"btnGame_Entry_Test", nullptr, [](MainWindowTest& t) { return t.entry->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_EQ(t.entry->EntryDataSet, 1); }},
        {"btnGame_Report_Unit", nullptr, [](MainWindowTest& t) { return t.entry->LayoutForm; },
         [](MainWindowTest& t) {
             EXPECT_EQ(t.entry->GameListScope, 1);
             EXPECT_EQ(t.entry->EntryMode, 0);
         }},
        {"btnGame_Rules", nullptr, [](MainWindowTest& t) { return t.para->LayoutForm; },
         [](MainWindowTest&) { EXPECT_EQ(DM->GameToOpen, 0); }},
        {"btnAthleteQuery", nullptr, [](MainWindowTest& t) { return t.total->LayoutForm; }, nullptr},
        {"btnSchool_Para_Manage", nullptr, [](MainWindowTest& t) { return t.schoolPara->LayoutForm; }, nullptr},
        {"btnNoticeManage", nullptr, [](MainWindowTest& t) { return t.result->LayoutForm; }, nullptr},
        {"btnGame_Result_Query", nullptr, [](MainWindowTest& t) { return t.resultIrs->LayoutForm; }, nullptr},
        {"btnGame_VRS", nullptr, [](MainWindowTest& t) { return t.resultVrs->LayoutForm; }, nullptr},
        {"btnTestInterface", nullptr, [](MainWindowTest& t) { return t.interfaceTest->LayoutForm; }, nullptr},
        {"btnOldInterface", nullptr, [](MainWindowTest& t) { return t.home->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_TRUE(t.window->HomeRefreshActive); }},
        {"btnAthlete_Fitness", nullptr, [](MainWindowTest& t) { return t.home->LayoutForm; },
         [](MainWindowTest& t) { EXPECT_TRUE(t.window->HomeRefreshActive); }},
    };
    for (const DispatchCase& c : cases) {
        DM->Login = LoginRecord();
        DM->Login.staffid = "S1";
        if (c.login)
            c.login(DM->Login);
        click(c.button);
        QWidget* layout = c.layout(*this);
        ASSERT_NE(layout, nullptr) << c.button;
        EXPECT_EQ(window->CurrentLayout, layout) << c.button;
        EXPECT_EQ(layout->parentWidget(), window->RectForm) << c.button;
        EXPECT_FALSE(layout->isHidden()) << c.button;
        EXPECT_EQ(window->CurrentButton, button(c.button)) << c.button;
        EXPECT_FALSE(button(c.button)->isEnabled()) << c.button;
        if (c.check)
            c.check(*this);
        // Only one page at a time in the content rectangle.
        int shown = 0;
        for (QWidget* w : window->RectForm->findChildren<QWidget*>("LayoutForm", Qt::FindDirectChildrenOnly))
            shown += w->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, 1) << c.button;
    }
}

TEST_F(MainWindowTest, PlaceholderTagsAndButtonEnabling)
{
    for (const char* name : {"btnSchool_Total", "btnSchool_Evaluate", "btnCoach_Plan", "btnCoach_Plan_Declare"}) {
        click("btnAthleteInfo");
        EXPECT_FALSE(window->HomeRefreshActive);
        click(name);
        EXPECT_EQ(window->CurrentLayout, building->LayoutForm) << name;
        EXPECT_TRUE(window->HomeRefreshActive) << name;
        EXPECT_TRUE(button("btnAthleteInfo")->isEnabled()) << name;
        EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_TRUE(athlete->LayoutForm->isHidden()) << name;
    }
    EXPECT_EQ(building->lbBuildingMsg->text(), "该功能正在努力开发中...\n\n将在升级版本中提供，\n\n敬请期待！");
    EXPECT_EQ(building->RectBtClose->text(), "关闭");

    // A page's close button only refreshes the title.
    DM->Login.orgname = "新名称";
    building->RectBtClose->click();
    EXPECT_EQ(window->lbTitle->text(), "新名称-岚拓衡屿云终端");
    EXPECT_FALSE(building->LayoutForm->isHidden());

    window->HideAllPages();
    EXPECT_FALSE(building->LayoutForm->isHidden());  // not among the pages it hides
    click("btnAthleteInfo");
    window->HideAllPages();
    EXPECT_TRUE(athlete->LayoutForm->isHidden());
    EXPECT_EQ(window->CurrentLayout, athlete->LayoutForm);
}

TEST_F(MainWindowTest, DirectOpeners)
{
    click("btnAthleteInfo");
    window->OpenGameRules(42);
    EXPECT_EQ(window->CurrentLayout, para->LayoutForm);
    EXPECT_TRUE(button("btnAthleteInfo")->isEnabled());
    EXPECT_FALSE(button("btnGame_Rules")->isEnabled());

    window->OpenGameEntryPage(7, "春季赛");
    EXPECT_EQ(window->CurrentLayout, entry->LayoutForm);
    EXPECT_EQ(window->CurrentButton, nullptr);
    EXPECT_TRUE(button("btnGame_Rules")->isEnabled());
    EXPECT_EQ(entry->EntryDataSet, 9);
    EXPECT_EQ(entry->GameId, 7);

    DM->Login.userflag = 24;
    window->OpenUnitPapersPage(24, "单位资料", 1);
    EXPECT_EQ(window->CurrentLayout, staff->LayoutForm);
    EXPECT_FALSE(window->btnHome->isEnabled());
    EXPECT_TRUE(staff->WideLayout);
    EXPECT_TRUE(staff->QueryPanelsHidden);
    EXPECT_TRUE(staff->OwnRecordOnly);
    EXPECT_EQ(staff->StaffType, 24);
    EXPECT_EQ(staff->QueryAddon, "单位资料");
    EXPECT_EQ(staff->lbSchool->text(), window->UnitPapersHint);
}

TEST_F(MainWindowTest, IdleTicksReturnHome)
{
    click("btnAthleteInfo");
    DM->IdleCount = 0;
    DM->HomeRefreshCount = 0;
    for (int i = 0; i < 30; ++i)
        window->InterfaceTimerTimer();
    EXPECT_EQ(window->CurrentLayout, athlete->LayoutForm);
    window->InterfaceTimerTimer();
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
    EXPECT_LE(DM->HomeRefreshCount, 1);

    // On the home page the statistics reload after more than 15 ticks.
    DM->HomeRefreshCount = 15;
    DM->IdleCount = 0;
    window->InterfaceTimerTimer();
    EXPECT_EQ(DM->HomeRefreshCount, 0);
    click("btnAthleteInfo");
    DM->HomeRefreshCount = 15;
    DM->IdleCount = 0;
    window->InterfaceTimerTimer();
    EXPECT_EQ(DM->HomeRefreshCount, 16);
}

TEST_F(MainWindowTest, WaitPanelDuringACall)
{
    click("btnAthleteInfo");
    Reply slow;
    slow.delayMs = 600;
    server().answer(Role::Org, "APP_Slow", slow);
    bool shown = false, pageDisabled = false, seconds = false, dispatchHeld = false;
    QTimer::singleShot(150, [&] {
        shown = !window->plWaitingMsg->isHidden();
        pageDisabled = !athlete->LayoutForm->isEnabled();
        seconds = window->lbWaitingSeconds->text().isEmpty() && window->WaitSeconds == 0;
        // A click during the call starts nothing.
        click("btnGame_VRS");
        dispatchHeld = window->CurrentLayout == athlete->LayoutForm;
    });
    DM->CallOrgBusy("APP_Slow", QString(), nullptr, true);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pageDisabled);
    EXPECT_TRUE(seconds);
    EXPECT_TRUE(dispatchHeld);
    EXPECT_TRUE(window->plWaitingMsg->isHidden());
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());

    TNewMainForm::ShowWaitPanel();
    TNewMainForm::ShowWaitSeconds(12);
    EXPECT_EQ(window->lbWaitingSeconds->text(), "12");
    TNewMainForm::HideWaitPanel();
    EXPECT_EQ(window->WaitSeconds, 0);
}

TEST_F(MainWindowTest, FingerWindowLock)
{
    window->OnFingerWindowShown();
    EXPECT_FALSE(window->LayoutMain->isEnabled());
    window->OnFingerWindowHidden();
    EXPECT_TRUE(window->LayoutMain->isEnabled());

    click("btnAthleteInfo");
    DM->IdleCount = 5;
    window->OnFingerWindowShown();
    EXPECT_EQ(DM->IdleCount, 0);
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    EXPECT_EQ(window->FingerLockedLayout, athlete->LayoutForm);
    window->OnFingerWindowHidden();
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());
}

TEST_F(MainWindowTest, CloseQuestion)
{
    window->show();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::No);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"是否真的退出系统？"});
    window->hide();
}

// The window's steps that reach the report, fingerprint and plug-in libraries,
// through the recording stand-ins of those libraries.
class MainWindowLibrariesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        host = std::make_unique<TFrmMainForm>();
        FrmMainForm = host.get();
    }

    void TearDown() override
    {
        DM->CloseReportModule();
        LibraryLoader::UseFolder(QString());
        FrmMainForm = nullptr;
        host.reset();
        MainWindowTest::TearDown();
    }

    std::unique_ptr<TFrmMainForm> host;
};

TEST_F(MainWindowLibrariesTest, FitnessButtonRunsThePluginOverTheHomePage)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("full")));
    // Unpinned: the plug-in recorders keep no reset of their own.
    RecorderLibrary admittor(QStringLiteral("full"), QStringLiteral("Admittor"), RecorderLibrary::Hold::Unpinned);
    DM->Login.orgid = QStringLiteral("O1");
    DM->Login.userid = QStringLiteral("u1");
    DM->Login.userflag = 20;
    DM->Login.unit = QStringLiteral("U1");
    DM->Login.staffid = QStringLiteral("S9");
    DM->Login.userpower = 2;
    DM->Login.orgname = QStringLiteral("示范体育局");

    click("btnAthlete_Fitness");
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
    const QStringList lines = admittor.take<char16_t>();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetUserID(O1|u1|U1|||S9|82)"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetTitle(示范体育局--身体机能素质测试成绩管理)")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("GoFitnessResult(3)"));
}

TEST_F(MainWindowLibrariesTest, FitnessButtonWithoutThePluginShowsOnlyTheHomePage)
{
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());
    click("btnAthlete_Fitness");
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(MainWindowLibrariesTest, FingerprintWindowLocksTheHostedPage)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary dactyra(QStringLiteral("bindings"), QStringLiteral("Dactyra"));
    window->show();  // registers the window's callbacks with the data module
    click("btnAthleteInfo");
    DM->StartFingerMatch(QStringLiteral("A1"), QStringLiteral("张三"));
    ASSERT_TRUE(DM->FingerModuleBound());

    DM->IdleCount = 4;
    dactyra.entry<int (*)()>("Recorder_FireFormShow")();
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    EXPECT_EQ(DM->IdleCount, 0);
    dactyra.entry<int (*)()>("Recorder_FireFormHide")();
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());
    window->hide();
}

TEST_F(MainWindowLibrariesTest, RectangleAndCloseReachTheReportLibrary)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary tabulon(QStringLiteral("bindings"), QStringLiteral("Tabulon"));
    window->show();
    window->setGeometry(100, 50, 1300, 900);
    EXPECT_EQ(host->geometry(), window->geometry());
    DM->ShowReportForm();
    const QRect g = window->geometry();
    EXPECT_TRUE(tabulon.take().contains(
        QStringLiteral("ReportSetPosition(%1|%2|%3|%4)").arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height())));

    window->resize(1200, 800);
    const QRect moved = window->geometry();
    EXPECT_EQ(tabulon.take(), QStringList{QStringLiteral("ReportSetPosition(%1|%2|%3|%4)")
                                              .arg(moved.left()).arg(moved.top()).arg(moved.width()).arg(moved.height())});

    DialogService::PushAnswer(DialogService::Yes);
    window->close();
    EXPECT_TRUE(tabulon.take().contains(QStringLiteral("ReportCloseForm()")));
    EXPECT_FALSE(DM->ReportModuleBound());
}

TEST_F(MainWindowTest, QrPictureCaptionAndHint)
{
    window->ShowGameQrCode("http://example.test/entry", "微信扫码报名", "春季赛-微信报名-二维码");
    EXPECT_EQ(window->lbGameQRCode1->text(), "微信扫码报名");
    EXPECT_EQ(window->imgGameQRCode1->toolTip(), "春季赛-微信报名-二维码");
    // Version 11 (61 modules) at 3 pixels a module with a 4-module quiet zone.
    EXPECT_EQ(window->imgGameQRCode1->pixmap().width(), 207);
    click("btnAthleteInfo");
    EXPECT_EQ(window->lbGameQRCode1->text(), "");
    EXPECT_EQ(window->imgGameQRCode1->toolTip(), "");
}

TEST_F(MainWindowTest, QrPictureSavedUnderABareName)
{
    ShellOpen::UseScript(true);
    ShellOpen::ClearOpened();
    DM->DocumentsFolder = filePath("Documents");
    QDir().mkpath(DM->DocumentsFolder);
    QPixmap picture(20, 20);
    picture.fill(Qt::white);
    window->imgGameQRCode1->setPixmap(picture);
    window->imgGameQRCode1->setToolTip("../../春季赛-微信报名-二维码");
    window->imgGameQRCode1DblClick();
    const QString saved = QDir(DM->DocumentsFolder).filePath("春季赛-微信报名-二维码.PNG");
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(filePath("春季赛-微信报名-二维码.PNG")));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(saved)});

    // Without a picture nothing is written.
    window->ClearGameQrCode();
    window->imgGameQRCode1->setToolTip("空白");
    window->imgGameQRCode1DblClick();
    EXPECT_FALSE(QFileInfo::exists(QDir(DM->DocumentsFolder).filePath("空白.PNG")));
    ShellOpen::UseScript(false);
}

TEST_F(MainWindowTest, NarrowScreenFunctionList)
{
    if (QGuiApplication::primaryScreen()->geometry().width() >= 1200)
        GTEST_SKIP() << "needs a screen narrower than 1200 pixels";
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    click("btnAthleteInfo");
    EXPECT_TRUE(window->VBFuncList->isHidden());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->TopToolBar, &enter);
    EXPECT_FALSE(window->VBFuncList->isHidden());
    click("btnOldInterface");
    EXPECT_FALSE(window->VBFuncList->isHidden());

    // After a unit-papers login only the logo brings the list back.
    window->HideFunctionList();
    QCoreApplication::sendEvent(window->TopToolBar, &enter);
    EXPECT_TRUE(window->VBFuncList->isHidden());
    QCoreApplication::sendEvent(window->imgLogo_Quorvane, &enter);
    EXPECT_FALSE(window->VBFuncList->isHidden());
}

// The demo's own answers: a login through the login window reaches the main
// window with the role's groups and the home page's statistics.
class DemoLoginTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        devserver::registerDemoMethods(server());
        login = std::make_unique<TLoginForm>();
        LoginForm = login.get();
        login->show();
    }
    void TearDown() override
    {
        LoginForm = nullptr;
        login.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<TLoginForm> login;
};

TEST_F(DemoLoginTest, ReviewManagerSeesTheMainWindowAndTheHomeStatistics)
{
    QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
    QTest::keyClicks(login->edtpwd, "demo1234");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    ASSERT_FALSE(login->isVisible()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(DM->Login.orgid, "DEMO01");
    EXPECT_EQ(DM->Login.userflag, 22);
    EXPECT_FALSE(shownGroups().isEmpty());
    EXPECT_TRUE(window->windowTitle().contains("示范市体育局") || window->lbTitle->text().contains("示范市体育局"));
    EXPECT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    EXPECT_FALSE(home->lbStatistics->text().contains("未实现"));
}

TEST_F(DemoLoginTest, WrongPasswordIsRefused)
{
    QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
    QTest::keyClicks(login->edtpwd, "wrong");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(DialogService::ShownTexts().value(0), "用户密码错误！");
}
