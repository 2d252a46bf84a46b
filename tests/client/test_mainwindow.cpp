// The working window: rights by role, period buttons, title, the dispatcher
// with its Tag table, idle ticks and the wait panel, over the real pages and
// a data module pointed at the stand-in.

#include "MainWindowTestSupport.h"
#include "DemoMethods.h"

#include "DialogService.h"
#include "DuringHeldCall.h"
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
#include <QImage>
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
#include <initializer_list>
#include <variant>
#include <vector>

using devserver::Reply;
using devserver::Role;


// The window is examined before any role has been applied: no group is shown, and the message,
// wait and parking panels are hidden. btnPersonal is looked at by itself because FunctionButtons()
// does not hold it, which is also why control() in the table test treats it as a special case.
TEST_F(MainWindowTest, CreationState)
{
    // A button added to or removed from the function list changes this number, and its row in
    // tagRows() has to change with it.
    EXPECT_EQ(window->FunctionButtons().size(), 89);
    EXPECT_FALSE(window->btnPersonal->isEnabled());
    EXPECT_TRUE(window->plDisabledButtons->isHidden());
    EXPECT_TRUE(window->plWaitingMsg->isHidden());
    EXPECT_TRUE(window->plMsg->isHidden());
    EXPECT_TRUE(shownGroups().isEmpty());
    EXPECT_EQ(window->lbGameQRCode1->text(), "");
    EXPECT_TRUE(window->CallbacksRegistered);
    EXPECT_EQ(button("btnAthlete_Fitness")->property("Tag").toInt(), 21);
    // The row of Tag 21 in tagRows() writes this caption with a run of blanks where the button
    // shows a line break. The table test therefore compares captions through simplified(), which
    // turns either form into a single blank.
    EXPECT_EQ(button("btnAthlete_Fitness")->text(), "体能测试\n成绩管理");
    EXPECT_EQ(button("btnGame_VRS")->property("Tag").toInt(), 119);
}

TEST_F(MainWindowTest, WindowSizeByScreen)
{
    // Width moves in steps: a 1400 pixel screen still gives 1200, 1440 gives 1300, 1600 gives 1380
    // and 1920 gives 1480, while a screen narrower than 1200 is filled across, as 1024 shows.
    // Height is the screen's less 80, so 768 gives 688, except that 1080 gives 960. That is no
    // upper limit, since 1050 gives 970.
    struct Case {
        QSize screen, window;
    } cases[] = {{{1366, 768}, {1200, 688}}, {{1440, 900}, {1300, 820}}, {{1920, 1080}, {1480, 960}},
                 {{1280, 1024}, {1200, 944}}, {{1024, 768}, {1024, 688}}, {{1600, 900}, {1380, 820}},
                 {{1400, 1050}, {1200, 970}}};
    // The size is asked of the class with the screen as an argument, so the result does not depend
    // on the display the tests run on.
    for (const Case& c : cases)
        EXPECT_EQ(TNewMainForm::WindowSizeForScreen(c.screen), c.window) << c.screen.width();
}

// The two flags are independent: btnPara of a level 9 unit is enabled and yet hidden. hidden is
// compared with isHidden(), which looks at the button's own hide state and not at its parents, so
// a button inside a collapsed group still counts as shown.
struct ButtonState {
    const char* name;
    bool enabled;
    bool hidden;
};

// One login and the menu it must give. Buttons that are left out of the list are not looked at, so
// a case names just those that set its role or level apart from its neighbours.
struct RightsCase {
    const char* label;
    // Writes onto a default LoginRecord, so a field that the lambda does not name keeps the
    // record's own default.
    std::function<void(LoginRecord&)> login;
    QStringList groups;  // gbNotice comes last for everybody
    // The group that is open after login, or nullptr where the role starts with none open. It need
    // not be the first one shown: the school coach has gbSchool on top but starts with gbGameEntry
    // open.
    const char* expanded;
    std::vector<ButtonState> buttons;
};

// The cases run one after another on the same window, so ApplyMenuRights has to undo what the case
// before it did. Neighbouring cases often differ in level alone, as the manager does at 7, 6, 99
// and 3, to pin down where a right begins or ends.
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
             // At level 6 isimpower decides about venue check, result publishing and onsite
             // results. PeriodButtons has the same 22/6 login with and without it: with the flag
             // btnGame_Verify and btnGame_Result_IRS are enabled and btnGame_VRS is shown, without
             // it none of this holds.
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
        // A full reset comes first because the lambdas set few fields. Without it the
        // enablejudgeenroll of the second case would still be on for a later manager, and
        // gbJudge_Manage would be expected by nobody but could appear.
        DM->Login = LoginRecord();
        c.login(DM->Login);
        window->ApplyMenuRights();
        // The groups are compared as an ordered list, so the order on the screen is part of the
        // expectation. gbNotice is appended to a copy, leaving the case itself unchanged. For the
        // login with userflag 0 the list is gbNotice alone.
        EXPECT_EQ(shownGroups(), QStringList(c.groups) << "gbNotice") << c.label;
        // OpenGroup is compared as a pointer with the group looked up by name, and must be null
        // where the case names none; a group still remembered from the case before would show up
        // here.
        EXPECT_EQ(window->OpenGroup, c.expanded ? window->FunctionGroup(c.expanded) : nullptr) << c.label;
        if (c.expanded) {
            EXPECT_TRUE(window->GroupExpanded(window->OpenGroup)) << c.label;
        }
        // plDisabledButtons is itself hidden, as CreationState shows, so a group whose parent it
        // is cannot be seen whatever its own state. gbTest has to stay parked there for each of
        // these logins.
        EXPECT_EQ(window->FunctionGroup("gbTest")->parentWidget(), window->plDisabledButtons) << c.label;
        for (const ButtonState& b : c.buttons) {
            EXPECT_EQ(button(b.name)->isEnabled(), b.enabled) << c.label << " " << b.name;
            EXPECT_EQ(button(b.name)->isHidden(), b.hidden) << c.label << " " << b.name;
        }
    }
}

// Three users log in to one window in turn. The point is what the first two leave behind: hidden
// and disabled buttons, an expanded group and the OpenGroup pointer must be worked out anew and
// not added to.
TEST_F(MainWindowTest, SecondLoginStartsClean)
{
    // Two rules of role 30 are joined here. Organisation type 6 hides btnAthlete_Enroll, and level
    // 1 disables btnSchool_User and btnSchoolTeam, as the two school cases of RightsByRole show
    // separately. The first user so leaves a hidden button as well as disabled ones.
    DM->Login.userflag = 30, DM->Login.userpower = 1, DM->Login.orgfunctype = 6;
    window->ApplyMenuRights();
    // A school starts with gbSchool open. Opening another group by hand makes the window's state
    // differ from any fresh login before the next user arrives.
    window->gbAthleteClick(window->FunctionGroup("gbGameEntry"));
    // These two must hold before going on: if the first user left no marks, the expectations after
    // the second login would be met without proving that anything was put back.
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

    // Role 29 shows gbGameEntry but opens no group. The same group was open for the user before,
    // so it must now be collapsed and OpenGroup set back to null, not merely left alone.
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
    // A unit with flag 20 starts with gbAthlete expanded in RightsByRole, so the click on the
    // other header has an open group to close.
    DM->Login.userflag = 20, DM->Login.userpower = 9;
    window->ApplyMenuRights();
    QWidget* athleteGroup = window->FunctionGroup("gbAthlete");
    QWidget* entryGroup = window->FunctionGroup("gbGameEntry");
    // The handler takes the clicked group as its argument and so works for headers other than
    // gbAthlete's, in spite of its name.
    window->gbAthleteClick(entryGroup);
    EXPECT_FALSE(window->GroupExpanded(athleteGroup));
    EXPECT_TRUE(window->GroupExpanded(entryGroup));
    EXPECT_EQ(window->OpenGroup, entryGroup);
    // The open group's header: collapsed first as the open group, then opened again.
    window->gbAthleteClick(entryGroup);
    EXPECT_TRUE(window->GroupExpanded(entryGroup));
}

// The login record is changed between rows and UpdateFunctionButtons is called alone, without
// ApplyMenuRights. It must therefore switch the buttons in both directions, on and off again, from
// the period flags and the user's level.
TEST_F(MainWindowTest, PeriodButtons)
{
    struct Case {
        // The first three values besides approve map straight to buttons: declare, pub and bone
        // each give the expected state unchanged. approve does not, since level 99 may approve
        // while the period is closed: the second row has approve false and approveOn true.
        bool declare, approve, pub, bone;
        int flag, power;
        bool impower;
        // verifyOn, irsOn and vrsShown follow role, level and isimpower. Manager level 3 with
        // isimpower gets venue check but neither of the others, level 1 with it gets publishing
        // and onsite results but no venue check, and unit 20 at level 9 gets none of the three
        // even with isimpower.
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
        // The record is edited through a reference and not reset. Nothing leaks from row to row in
        // the tested fields, because the seven inputs of a row are written anew each time.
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
        // Onsite results is the one button here that is withheld by hiding it; the others stay in
        // view and are disabled. Hence the inverted isHidden() in place of isEnabled().
        EXPECT_EQ(!button("btnGame_VRS")->isHidden(), c.vrsShown) << label;
    }
}

// The rows show an order of choice. A school coach with a school name gets that name, even where
// flag and unit are also set. On the secondary platform the unit's full name takes the
// organisation's place. Otherwise the organisation's name stands, followed by the unit in brackets
// for roles 20 and 24 but not for manager 22.
TEST_F(MainWindowTest, TitleAndVersionLine)
{
    struct Case {
        // Sets just the fields that matter for the row; the loop has already filled in the
        // application title and the organisation name. unitdeclare is added in its own way: in
        // brackets after the full name on the secondary platform, and behind a dash inside the
        // unit's brackets for role 24.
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
        // A new record for each row, since a school name or unit left from the row before would
        // win over what the row means to test.
        LoginRecord r;
        r.AppTitle = "岚拓衡屿云终端", r.orgname = "示范体育局";
        c.login(r);
        DM->Login = r;
        window->UpdateMainTitle();
        EXPECT_EQ(window->lbTitle->text(), QString::fromUtf8(c.title));
    }

    // The version line is compared as a whole and allows only blanks between the user label and
    // the version bracket, so remark has to be empty before the window is shown.
    DM->Login.remark.clear();
    window->show();
    EXPECT_EQ(window->lbVersion->text(), "登录用户：  【版本号:" + DM->ProgramVersion + "】");
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);  // showing returns to the home page
    // The interval is in milliseconds, so the timer fires once a minute. IdleTicksReturnHome calls
    // the tick handler directly, as 31 ticks would otherwise take about half an hour.
    EXPECT_EQ(window->InterfaceTimer->interval(), 60000);
    EXPECT_TRUE(window->InterfaceTimer->isActive());
    window->hide();
}

// ---- the dispatcher's Tag table -------------------------------------------------

namespace {

// The user a row is dispatched for.
struct Who {
    int flag = 22, power = 5;
    bool schoolCoach = false;
};

// name is the object name that control() looks up. Where a row has several buttons, the first is
// the one pressed; the others are compared for Tag and caption only.
struct NamedButton {
    const char* name;
    const char* caption;  // as stored: inner blanks wrap it
};

// What a row hands to the page: the pressed control's hint, nothing, or the
// encrypted filter of the culture results.
enum Addon { Hint, Empty, Encrypted };
// Access and School give a name to the last argument of a row, where a bare true would say
// nothing. A row without them gets false.
constexpr bool Access = true;
constexpr bool School = true;

// SetAthleteContext (owner, code, edit, add, query, addon, game id 0, type), or
// SetAthleteAccessContext with owner as the access flag; then
// SetBatchEntryAllowed (batch), SetViewKind (view), OpenAthletePage.
struct AthleteCall {
    // owner has two readings. Without access it is the expected OwnerOption, -1 or -2. With access
    // it is a flag seen through PageEditMode, 1 giving 3 and 0 giving 4. Tag 11, written {-1, 3,
    // 0, 1, 0, Hint, 11, 1, 1}, means owner -1, code 3, no edit, add allowed, no unfiltered list,
    // the hint as filter, type 11, batch entry allowed and view 1.
    int owner, code, edit, add, query;
    Addon addon;
    int type, batch, view;
    bool access = false;
};

// SetStaffContext (type, mode, addon), SetStaffContextEx (type, mode, addon,
// add) or SetStaffContextAt (type, mode, addon, add, own, start), after
// userflag and staffid; SetStaffSchool (schoolid, schoolname) before where
// school is set; then OpenStaffPage. The page reads a call without a start
// option as -1, without own or add as off. The set-up binds the session's
// school itself for the school modes, so a school set before it shows there.
struct StaffCall {
    // record is the expected StartOption. Besides being compared it decides about the first query:
    // with -2 the page must ask the server for its list once on opening, with 0 or -1 it must not
    // ask.
    int record, own, add;
    Addon addon;
    int mode, type;
    bool school;
};
// Fills in what this form of the call cannot say: start option -1, own 0 and add 0. Mode stands
// before type here as in the rows, the reverse of the order in the page's call.
StaffCall StaffContext(Addon addon, int mode, int type, bool school = false)
{
    return {-1, 0, 0, addon, mode, type, school};
}
// add comes first, then the filter. StaffContextEx(1, Empty, 3, 23) becomes start option -1, own
// 0, add 1, no filter, mode 3 and staff type 23.
StaffCall StaffContextEx(int add, Addon addon, int mode, int type, bool school = false)
{
    return {-1, 0, add, addon, mode, type, school};
}
// The full form, with start option and own-record flag given. StaffContextAt(-2, 0, 0, Hint, 7,
// 23) is a page that queries at once, with the pressed button's hint as filter, in mode 7 for
// staff type 23.
StaffCall StaffContextAt(int record, int own, int add, Addon addon, int mode, int type)
{
    return {record, own, add, addon, mode, type, false};
}

// SetEntryContext (userflag, staffid, game id 0, empty title, mode, data set),
// or SetJudgeEntryContext with the game-list scope last; then OpenEntryPage (0).
struct EntryCall {
    int scope, dataSet, mode;  // scope -1: SetEntryContext
};
// Data set stands before mode, the reverse of the page's own call. EntryContext(0, 5) is entry
// mode 5 on data set 0, and swapping the two numbers in a row would still compile.
EntryCall EntryContext(int dataSet, int mode)
{
    return {-1, dataSet, mode};
}
// Gives the scope that the page keeps as JudgeMode. The other form expects -1 there, so a row also
// tells which of the two calls the dispatcher made.
EntryCall JudgeEntryContext(int scope, int dataSet, int mode)
{
    return {scope, dataSet, mode};
}

// Covers the pages that are described by text. The athlete, staff and entry pages are missing
// because each has a struct of its own, and the alternative held in Calls picks the page.
enum class Page { Personal, Home, InterfaceTest, Total, Para, SchoolPara, Result, ResultIrs, ResultVrs, Building };

// The calls on any other page, written as the dispatcher makes them;
// "HomeRefreshActive" when the row leaves it set.
struct OtherCall {
    Page page;
    // Compared as one string with single blanks between the parts. The test puts its parts
    // together in a fixed order: GameToOpen, then what otherCalls() finds on the page, then
    // RefreshHome, UpdateFunctionButtons and HomeRefreshActive. A new row has to be written in
    // that order to match.
    const char* calls;
};

using Calls = std::variant<AthleteCall, StaffCall, EntryCall, OtherCall>;

// who is the login under which the row is dispatched, and the alternative in calls selects both
// the page that must be hosted and the set of values compared.
struct TagRow {
    int tag;
    std::vector<NamedButton> buttons;  // none: a home quick button only
    Who who;
    Calls calls;
};

// Used where the outcome does not hang on the user: manager 22 at level 5, no school coach. The
// page must still receive this flag, as the test compares it for such rows too.
const Who any{};

// Every row of the Tag tables, in the order given there, a row with a
// condition once for each side of it.
const std::vector<TagRow>& tagRows()
{
    // Built once, on the first call. Conditions are bracketed by rows on both sides: Tag 126 opens
    // notice management for 22/9 and 22/99 but the plain query for 22/8, where the level fails,
    // and for 20/9, where the role fails. Rows without a button are dispatched from a control that
    // the test makes itself.
    static const std::vector<TagRow> rows = {
        {7, {{"btnPersonal", "个人中心"}}, any, OtherCall{Page::Personal, "OpenPersonalCenter"}},
        {8, {{"btnOldInterface", "旧版界面"}}, any,
         OtherCall{Page::Home, "RefreshHome UpdateFunctionButtons HomeRefreshActive"}},
        {9, {{"btnTestInterface", "接口测试"}}, any,
         OtherCall{Page::InterfaceTest, "SetTestWorkStart(ShowWaitPanel) SetTestWorkEnd(HideWaitPanel) OpenInterfaceTest"}},
        {14, {{"btnAthleteQuery", "注册统计及报表"}, {"btnTotal_Unit", "注册统计及报表"}}, any,
         OtherCall{Page::Total, "ShowAthleteStatistics"}},
        {54, {{"btnAthleteQuery_Manage", "注册统计及报表"}}, any, OtherCall{Page::Total, "ShowAthleteStatistics"}},
        {21, {{"btnAthlete_Fitness", "体能测试              成绩管理"}}, any,
         OtherCall{Page::Home, "RefreshHome HomeRefreshActive"}},
        {23, {{"btnUnit_Para", " 二级单位          参数设置"}}, any, OtherCall{Page::Para, "SetParaMode(1) ApplyParaMode"}},
        {122, {{"btnPara", "注册参数设置"}}, any, OtherCall{Page::Para, "SetParaMode(1) ApplyParaMode"}},
        {98, {{"btnJudge_Para", "裁判管理参数设置"}}, any, OtherCall{Page::Para, "SetParaMode(2) ApplyParaMode"}},
        {113, {{"btnGame_Rules", "竞赛规程设置"}, {"btnGame_Rules_Unit", "二级赛事             规程设置"}}, any,
         OtherCall{Page::Para, "GameToOpen:=0 SetParaMode(3) ApplyParaMode"}},
        {39, {{"btnSchool_Para", "体校参数设置"}, {"btnSchool_Para_Manage", "体校参数设置"}}, any,
         OtherCall{Page::SchoolPara, "OpenSchoolPara"}},
        {49, {{"btnCoachPlan", "训练计划管理"}}, {23, 5, true},
         OtherCall{Page::Result, "SetPlanSchool(SC7,七体校) OpenCoachPlans"}},
        {49, {{"btnCoachPlan", "训练计划管理"}}, {23, 5, false}, OtherCall{Page::Result, "SetPlanSchoolId(U7) OpenCoachPlans"}},
        {57, {{"btnVerifyBoneage", "骨龄采集            身份验证"}}, any, OtherCall{Page::Result, "OpenBoneAgeCheck"}},
        {115, {{"btnGame_Verify", "赛场身份验证"}, {"btnGame_Verify_Unit", "赛场身份验证"}}, any,
         OtherCall{Page::Result, "OpenVenueCheck"}},
        {126, {{"btnNoticeManage", "注册及竞赛通知"}}, {22, 9}, OtherCall{Page::Result, "SetNoticeKind(0) OpenNoticesManage"}},
        {126, {{"btnNoticeManage", "注册及竞赛通知"}}, {22, 99}, OtherCall{Page::Result, "SetNoticeKind(0) OpenNoticesManage"}},
        {126, {{"btnNoticeManage", "注册及竞赛通知"}}, {22, 8}, OtherCall{Page::Result, "SetNoticeKind(0) OpenNoticesQuery"}},
        {126, {{"btnNoticeManage", "注册及竞赛通知"}}, {20, 9}, OtherCall{Page::Result, "SetNoticeKind(0) OpenNoticesQuery"}},
        {127, {}, {22, 9}, OtherCall{Page::Result, "SetNoticeKind(0) OpenNoticesQuery"}},
        {116, {{"btnGame_Result_IRS", "成绩信息           发布处理"}, {"btnGame_IRS_Unit", "成绩信息           发布处理"}}, any,
         OtherCall{Page::ResultIrs, "OpenResultPublishing"}},
        {117, {{"btnGame_Result_Query", "赛事成绩            信息查询"}, {"btnGame_Result_Unit", "赛事成绩           信息查询"}},
         any, OtherCall{Page::ResultIrs, "OpenResultQuery"}},
        {119, {{"btnGame_VRS", "竞赛编排及             现场成绩处理"}}, any, OtherCall{Page::ResultVrs, "OpenOnsiteResults"}},

        // The athlete page: owner, code, edit, add, query, addon, type, batch, view.
        {11, {{"btnAthleteInfo", "注册资料管理"}, {"bnAthlete_Unit", "注册资料管理"}}, any,
         AthleteCall{-1, 3, 0, 1, 0, Hint, 11, 1, 1}},
        {12, {{"btnAthleteDeclare", "注册申报"}}, any, AthleteCall{-1, 1, 1, 0, 0, Hint, -3, 0, 1}},
        {13, {{"btnAthleteRequest", "注册业务申请"}, {"btnRequest_Unit", "注册业务申请"}}, any,
         AthleteCall{-1, 10, 0, 0, 0, Hint, -3, 1, 1}},
        {16, {{"btnAthlete_ApproveBack", "退回资料补录"}}, any, AthleteCall{-2, 4, 0, 0, 1, Hint, -3, 1, 1}},
        {17, {{"btnApprove_Unit", " 二级申报           内部审核"}}, any, AthleteCall{-1, 15, 0, 0, 0, Hint, -3, 1, 1}},
        {18, {{"btnApprove_School", "学校俱乐部          注册审核"}}, any, AthleteCall{-1, 2, 0, 0, 0, Hint, 16, 0, 1}},
        {19, {}, any, AthleteCall{-1, 11, 1, 0, 0, Hint, -3, 0, 1}},
        {20, {}, any, AthleteCall{-1, 12, 1, 0, 0, Hint, -3, 0, 1}},
        {22, {{"btnAthlete_Culture", "文化测试              成绩管理"}}, any, AthleteCall{-1, 26, 0, 0, 0, Encrypted, -3, 0, 1}},
        {24, {{"btnAthlete_Record", "运动员备案管理"}}, any, AthleteCall{-1, 18, 0, 1, 0, Hint, 11, 1, 1}},
        {25, {}, any, AthleteCall{-2, 5, 0, 0, 0, Hint, 11, 1, 1}},
        {26, {}, any, AthleteCall{-2, 20, 0, 0, 1, Hint, -3, 1, 1}},
        {27, {{"btnQueryPublic", "运动员公示查询"}}, any, AthleteCall{-1, 8, 0, 0, 0, Hint, -3, 0, 1}},
        {31, {{"btnSchool_Athlete", "运动员资料管理"}}, {30, 1}, AthleteCall{-1, 3, 0, 1, 0, Hint, 12, 0, 2}},
        {31, {{"btnSchool_Athlete", "运动员资料管理"}}, {23, 1, true}, AthleteCall{-1, 3, 0, 1, 0, Hint, 12, 0, 2}},
        {31, {{"btnSchool_Athlete", "运动员资料管理"}}, {23, 1, false}, AthleteCall{-1, 25, 0, 0, 0, Hint, 12, 0, 2}},
        {31, {{"btnSchool_Athlete", "运动员资料管理"}}, {22, 9, true}, AthleteCall{-1, 25, 0, 0, 0, Hint, 12, 0, 2}},
        {32, {{"btnSchool_Athlete_Enroll", "运动员注册申报"}}, any, AthleteCall{-1, 1, 1, 0, 0, Hint, -3, 0, 1}},
        {33, {{"btnSchool_Request", "业务申请审核"}}, any, AthleteCall{-2, 7, 0, 0, 0, Hint, 12, 0, 2}},
        {35, {{"btnAthlete_Enroll", "注册运动员管理"}}, any, AthleteCall{-1, 9, 1, 0, 0, Hint, -3, 0, 1}},
        {41, {{"btnResult_Test", "身体机能素质            测试成绩管理"}}, any, AthleteCall{-1, 33, 0, 0, 0, Hint, 12, 0, 2}},
        {42, {{"btnResult_Culture", "文化课成绩管理"}}, any, AthleteCall{-1, 32, 0, 0, 0, Hint, 12, 0, 2}},
        {43, {{"btnResult_Outline", "大纲考核成绩管理"}}, any, AthleteCall{-1, 36, 0, 0, 0, Hint, 12, 0, 2}},
        {44, {{"btnResult_Game", "参赛成绩管理"}}, any, AthleteCall{-1, 38, 0, 0, 0, Hint, 12, 0, 2}},
        {45, {{"btnSchoolMedical", "医疗档案管理"}}, {30, 1}, AthleteCall{1, 34, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {45, {{"btnSchoolMedical", "医疗档案管理"}}, {30, 9}, AthleteCall{1, 34, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {45, {{"btnSchoolMedical", "医疗档案管理"}}, {30, 8}, AthleteCall{0, 34, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {45, {{"btnSchoolMedical", "医疗档案管理"}}, {30, 2}, AthleteCall{0, 34, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {45, {{"btnSchoolMedical", "医疗档案管理"}}, {23, 9}, AthleteCall{0, 34, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {23, 3}, AthleteCall{1, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {23, 2}, AthleteCall{0, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {30, 2}, AthleteCall{1, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {30, 6}, AthleteCall{1, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {30, 9}, AthleteCall{1, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {30, 7}, AthleteCall{0, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {30, 3}, AthleteCall{0, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {46, {{"btnSchoolTeam", "队伍管理"}}, {22, 9}, AthleteCall{0, 35, 0, 0, 0, Hint, 12, 0, 2, Access}},
        {47, {{"btnSchool_Athlete_Query", "体校运动员查询"}}, any, AthleteCall{-1, 25, 0, 0, 0, Hint, 12, 0, 2}},
        {51, {{"btnAthleteManage", "注册资料管理"}}, {22, 9}, AthleteCall{-1, 3, 0, 0, 0, Hint, -3, 1, 1}},
        {51, {{"btnAthleteManage", "注册资料管理"}}, {22, 8}, AthleteCall{-1, 9, 0, 0, 0, Hint, -3, 1, 1}},
        {52, {{"btnAthleteApprove", "注册资料审核"}}, any, AthleteCall{-1, 2, 0, 0, 0, Hint, -3, 0, 1}},
        {53, {{"btnRequestApprove", "业务申请审核"}}, any, AthleteCall{-2, 6, 0, 0, 1, Hint, -3, 1, 1}},
        {58, {{"btnRecord_Query", "运动员备案查询"}}, any, AthleteCall{-1, 18, 0, 0, 0, Hint, -3, 1, 1}},
        {59, {}, any, AthleteCall{-1, 13, 0, 0, 0, Hint, -3, 0, 1}},
        {60, {}, any, AthleteCall{-1, 14, 0, 0, 0, Hint, -3, 0, 1}},
        {61, {}, any, AthleteCall{-2, 16, 0, 0, 1, Hint, -3, 0, 1}},
        {62, {}, any, AthleteCall{-2, 17, 0, 0, 0, Hint, -3, 0, 1}},
        {63, {{"btnApprove_School_Org", "学校俱乐部        注册审核"}}, any, AthleteCall{-1, 9, 0, 0, 0, Hint, 16, 0, 1}},
        {70, {{"btnEnroll_School", "学校俱乐部         注册管理"}, {"btnEnrollSchool", "学校俱乐部          注册登记"}}, any,
         AthleteCall{-1, 3, 0, 1, 0, Hint, 16, 1, 4}},
        {71, {{"btnAthlete_Game", "参赛运动员登记"}}, {22, 5}, AthleteCall{-1, 9, 0, 1, 0, Hint, 28, 1, 4}},
        {71, {{"btnAthlete_Game", "参赛运动员登记"}}, {20, 5}, AthleteCall{-1, 9, 0, 1, 0, Hint, 28, 1, 4}},
        {71, {{"btnAthlete_Game", "参赛运动员登记"}}, {24, 5}, AthleteCall{-1, 21, 0, 1, 0, Hint, 28, 1, 4}},
        {71, {{"btnAthlete_Game", "参赛运动员登记"}}, {34, 5}, AthleteCall{-1, 21, 0, 1, 0, Hint, 28, 1, 4}},
        {111, {{"btnGame_Athlete", "参赛运动员查询"}, {"btnGame_Athlete_Unit", "参赛运动员查询"}}, {22, 9},
         AthleteCall{-1, 21, 0, 0, 1, Hint, -5, 1, 4}},
        {111, {{"btnGame_Athlete", "参赛运动员查询"}}, {22, 8}, AthleteCall{-1, 22, 0, 0, 1, Hint, -5, 1, 4}},
        {111, {{"btnGame_Athlete", "参赛运动员查询"}}, {20, 9}, AthleteCall{-1, 22, 0, 0, 1, Hint, -5, 1, 4}},
        {131, {{"btnAthlete_Gun", "运动员资料管理"}}, any, AthleteCall{1, 42, 0, 1, 0, Hint, 29, 1, 5, Access}},
        {132, {{"btnGunManage", "枪支登记管理"}}, any, AthleteCall{1, 41, 0, 0, 0, Hint, 29, 1, 5, Access}},
        {133, {{"btnGunPlan", "枪支订购计划管理"}}, any, AthleteCall{1, 43, 0, 0, 0, Hint, 29, 1, 5, Access}},

        // The staff page.
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {30, 2}, StaffContextEx(1, Empty, 3, 23, School)},
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {30, 6}, StaffContextEx(1, Empty, 3, 23, School)},
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {30, 9}, StaffContextEx(1, Empty, 3, 23, School)},
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {30, 7}, StaffContextEx(0, Empty, 3, 23)},
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {30, 5}, StaffContextEx(0, Empty, 3, 23)},
        {36, {{"btnSchool_Coach", "教练员资料管理"}}, {22, 9}, StaffContextEx(0, Empty, 3, 23)},
        {48, {{"btnSchool_Coach_Query", "体校教练员查询"}}, {30, 2}, StaffContextEx(1, Empty, 3, 23, School)},
        {48, {{"btnSchool_Coach_Query", "体校教练员查询"}}, {30, 99}, StaffContextEx(1, Empty, 3, 23, School)},
        {48, {{"btnSchool_Coach_Query", "体校教练员查询"}}, {30, 3}, StaffContextEx(0, Empty, 3, 23)},
        {48, {{"btnSchool_Coach_Query", "体校教练员查询"}}, {23, 9}, StaffContextEx(0, Empty, 3, 23)},
        {37, {{"btnSchool_User", "本校用户审核"}}, any, StaffContext(Hint, 9, 30, School)},
        {73, {{"btnStaff_Game", "工作人员登记"}}, any, StaffContextEx(1, Empty, 10, 26)},
        {112, {{"btnGame_Staff", "参赛工作            人员查询"}, {"btnGame_Staff_Unit", "参赛工作           人员查询"}}, any,
         StaffContextEx(0, Empty, 10, 26)},
        {81, {{"btnCoach_Info", "教练资料管理"}}, {30, 1}, StaffContextAt(0, 0, 1, Empty, 3, 23)},
        {81, {{"btnCoach_Info", "教练资料管理"}}, {22, 9}, StaffContextAt(0, 0, 0, Hint, 1, 23)},
        {82, {{"btnCoach_Approve", "教练资料审核"}}, any, StaffContextAt(-2, 0, 0, Hint, 7, 23)},
        {101, {{"btnCoach_Declare", "教练员资料申报"}}, any, StaffContextAt(0, 1, 0, Hint, 1, 23)},
        {91, {{"btnJudge_Info", "裁判资料管理"}}, any, StaffContextAt(0, 0, 0, Hint, 2, 27)},
        {92, {{"btnJudge_Approve", "裁判资料审核"}}, any, StaffContextAt(-2, 0, 0, Hint, 8, 27)},
        {93, {{"btnJudge_Resume", "裁判执裁简历管理"}}, {27, 0}, StaffContextEx(1, Hint, 23, 27)},
        {93, {{"btnJudge_Resume", "裁判执裁简历管理"}}, {22, 99}, StaffContextEx(1, Hint, 23, 27)},
        {93, {{"btnJudge_Resume", "裁判执裁简历管理"}}, {22, 98}, StaffContextEx(0, Hint, 23, 27)},
        {103, {{"btnJudge_Declare", "裁判员资料申报"}}, any, StaffContextAt(0, 1, 0, Hint, 2, 27)},
        {104, {{"btnJudge_Resume_Declare", "裁判执裁               简历录入"}}, any, StaffContextEx(1, Hint, 23, 27)},
        {121, {{"btnUser_Approve", "新用户审核"}}, any, StaffContextAt(-2, 0, 0, Empty, 0, -40)},
        {123, {{"btnUser_Query", "用户资料查询"}}, any, StaffContextAt(0, 0, 0, Empty, 0, -35)},

        // The entry page: data set and entry mode.
        {72, {{"btnAthlete_Entry", "运动员参赛报名"}}, any, EntryContext(0, 1)},
        {74, {{"btnStaff_Entry", "工作人员报名"}}, any, EntryContext(0, 5)},
        {75, {{"btnEntryQuery", "报名查询及报表"}}, any, EntryContext(0, 0)},
        {114, {{"btnGame_Entry_Report", "报名查询及报表"}}, any, EntryContext(0, 0)},
        {76, {{"btnAthlete_Entry_Test", "参赛报名测试"}, {"btnGame_Entry_Test", "参赛报名测试"}}, any, EntryContext(1, 1)},
        {77, {{"btnDelegation_Entry", "团部人员报名"}}, any, EntryContext(0, 6)},
        {95, {{"btnJudge_Request", "裁判执裁申请"}}, any, EntryContext(0, 2)},
        {96, {{"btnJudge_Recommend", "裁判执裁推荐"}}, any, EntryContext(0, 2)},
        {97, {{"btnJudge_Duty", "执裁推荐或指派"}}, any, EntryContext(0, 3)},
        {118, {{"btnGame_Report_Unit", "报名查询及报表"}}, any, JudgeEntryContext(1, 0, 0)},

        // Tags without a row: the placeholder page.
        {34, {{"btnSchool_Total", "统计查询及报表"}}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {38, {{"btnSchool_Evaluate", "基地评估辅助"}}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {83, {{"btnCoach_Plan", "教练训练计划管理"}}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {102, {{"btnCoach_Plan_Declare", "教练训练           计划上传"}}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {-1, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {6, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {10, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {15, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {40, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {120, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
        {134, {}, any, OtherCall{Page::Building, "HomeRefreshActive"}},
    };
    return rows;
}

// Marks a text that the dispatch has not written. It differs from an empty string on purpose,
// since empty is a valid expected value for filters, school names and game titles.
const QString kUntouched = QStringLiteral("⟨untouched⟩");
// Lies outside the codes, types, modes and options of the table, including the negative ones. A
// new row must not use this number, or a value that was never written would pass as correct.
constexpr int kUntouchedNumber = 777;

}  // namespace

// One row: the window made ready with every value a call could write set to
// a value no row gives, then the row's control dispatched.
class TagTableTest : public MainWindowTest {
protected:
    // Without this step a value left by the row before could satisfy the next one: many rows share
    // code 9 or type 12, so a setter that was dropped would go unnoticed.
    void poisonPages(const TagRow& row)
    {
        // A flag has no third value to serve as a mark, so it is set to the contrary of what the
        // row expects. An expected 0 gives true and an expected 1 gives false; the comparison then
        // holds only if the dispatch wrote the flag.
        auto opposite = [](int expected) { return expected == 0; };
        if (const auto* a = std::get_if<AthleteCall>(&row.calls)) {
            athlete->PageUserClass = kUntouchedNumber, athlete->PageStaffId = kUntouched;
            athlete->OwnerOption = kUntouchedNumber, athlete->PageFunctionCode = kUntouchedNumber;
            athlete->EditAllowed = opposite(a->edit), athlete->AddAllowed = opposite(a->add);
            athlete->UnfilteredListAllowed = opposite(a->query), athlete->PageListAddon = kUntouched;
            // The page keeps a stored game against game 0 and a type above 20 against
            // another: these two are poisoned with values every row overwrites.
            athlete->PageGameId = 0, athlete->PageAthleteType = -kUntouchedNumber;
            // Rows that go through the access flag expect 3 or 4 in PageEditMode, so the mark
            // there proves that the flag was passed on. The other rows do not compare it.
            athlete->PageEditMode = kUntouchedNumber, athlete->BatchEntryAllowed = opposite(a->batch);
            athlete->PageViewKind = kUntouchedNumber;
        }
        // Done for staff rows alone because the flags need the row's own expectation to be
        // inverted.
        if (const auto* s = std::get_if<StaffCall>(&row.calls)) {
            staff->UserClass = kUntouchedNumber, staff->OwnStaffId = kUntouched;
            staff->StartOption = kUntouchedNumber, staff->OwnRecordOnly = opposite(s->own);
            staff->CanAdd = opposite(s->add), staff->QueryAddon = kUntouched;
            staff->FunctionMode = kUntouchedNumber, staff->StaffType = kUntouchedNumber;
        }
        // A staff row that binds no school expects both texts to be empty, which is not the same
        // as unwritten: the page has to clear a school that an earlier call left.
        staff->SchoolId = kUntouched, staff->SchoolName = kUntouched;
        entry->UserClass = kUntouchedNumber, entry->StaffId = kUntouched, entry->EntryDataSet = kUntouchedNumber;
        entry->EntryMode = kUntouchedNumber, entry->CurGameName = kUntouched, entry->CurGameId = kUntouchedNumber;
        entry->JudgeMode = kUntouchedNumber;
        para->ParaMode = kUntouchedNumber;
        total->QueryMode = kUntouchedNumber;
        result->NoticeKind = kUntouchedNumber, result->PageFunction = kUntouchedNumber;
        result->PageMode = kUntouchedNumber, result->PlanSchoolId = kUntouched;
        // Tags 116 and 117 share this page and differ in mode. Setting PageOpened back lets the
        // second row meet the page in the same state as the first.
        resultIrs->PageOpened = false, resultIrs->PageMode = kUntouchedNumber;
        resultVrs->OpenState = 0, resultVrs->PageMode = kUntouchedNumber;
        // With both callbacks empty, otherCalls() can tell from their presence whether the
        // dispatch supplied them.
        interfaceTest->TestWorkStart = nullptr, interfaceTest->TestWorkEnd = nullptr;
        home->lbStatistics->setText(kUntouched);
        DM->GameToOpen = kUntouchedNumber;
        // Showing the period buttons again is what UpdateFunctionButtons does.
        DM->Login.isboneagetime = true;
        // The period flag says the button may be used while the button itself is off. That
        // contradiction is resolved only by running UpdateFunctionButtons, and after() reads the
        // button to see whether it ran.
        button("btnVerifyBoneage")->setEnabled(false);
    }

    // What the dispatch did besides the page's own calls: before them and after them.
    QString before() const
    {
        // A copy is used because the rules page takes GameToOpen over as it opens, and the field
        // alone no longer tells what was handed in. For Tag 113 the page is in mode 3 and has
        // opened once; a visible plNewGame then means 0 and yields "GameToOpen:=0", while a hidden
        // one sets the copy to the untouched number and yields nothing.
        int gameToOpen = DM->GameToOpen;
        // The rules page takes the game handed to it; it offers a new game when it got none.
        if (para->ParaMode == 3 && para->OpenCount == opened.para + 1)
            gameToOpen = para->plNewGame->isHidden() ? kUntouchedNumber : 0;
        return gameToOpen != kUntouchedNumber ? QStringLiteral("GameToOpen:=%1").arg(gameToOpen) : QString();
    }
    // Reads the side effects from the marks that poisonPages left. They are listed in a fixed
    // order, not in the order they happened, so the text of Tag 8 reads "RefreshHome
    // UpdateFunctionButtons HomeRefreshActive".
    QString after(const QPushButton* sender) const
    {
        QStringList done;
        if (home->lbStatistics->text() != kUntouched)
            done << QStringLiteral("RefreshHome");
        // The pressed button is left out because the dispatcher disables it. For Tag 57
        // btnVerifyBoneage is itself the sender, so its state says nothing about
        // UpdateFunctionButtons.
        if (sender != window->FunctionButton("btnVerifyBoneage") && window->FunctionButton("btnVerifyBoneage")->isEnabled())
            done << QStringLiteral("UpdateFunctionButtons");
        if (window->HomeRefreshActive)
            done << QStringLiteral("HomeRefreshActive");
        return done.join(' ');
    }

    // Rebuilds the names of the calls from what they left on the page. A page counts as opened
    // when its counter rose by exactly one since the press; opening it twice drops the name from
    // the text and fails the row, just as not opening it does.
    QString otherCalls(Page page)
    {
        QStringList done;
        switch (page) {
        case Page::Personal:
            if (personal->OpenCount == opened.personal + 1)
                done << "OpenPersonalCenter";
            break;
        case Page::InterfaceTest:
            // The callback's target cannot be compared, so it is run and judged by its effect: the
            // wait panel must be showing afterwards. A callback that does something else is
            // reported with a question mark and cannot match the row.
            if (interfaceTest->TestWorkStart) {
                interfaceTest->TestWorkStart();
                done << (window->plWaitingMsg->isHidden() ? "SetTestWorkStart(?)" : "SetTestWorkStart(ShowWaitPanel)");
            }
            // The panel is shown by hand first, so that the end callback is tested for hiding it
            // even if the start callback did not work.
            if (interfaceTest->TestWorkEnd) {
                window->plWaitingMsg->show();
                interfaceTest->TestWorkEnd();
                done << (window->plWaitingMsg->isHidden() ? "SetTestWorkEnd(HideWaitPanel)" : "SetTestWorkEnd(?)");
            }
            // Leaves the panel hidden for the rows that follow, whatever the two callbacks did.
            window->plWaitingMsg->hide();
            if (interfaceTest->OpenCount == opened.interfaceTest + 1)
                done << "OpenInterfaceTest";
            break;
        case Page::Total:
            // The counter alone would not tell which view was opened, so QueryMode must have been
            // set to 1 as well.
            if (total->QueryMode == 1 && total->OpenCount == opened.total + 1)
                done << "ShowAthleteStatistics";
            break;
        case Page::Para:
            if (para->ParaMode != kUntouchedNumber)
                done << QStringLiteral("SetParaMode(%1)").arg(para->ParaMode);
            if (para->OpenCount == opened.para + 1)
                done << "ApplyParaMode";
            break;
        case Page::SchoolPara:
            if (schoolPara->OpenCount == opened.schoolPara + 1)
                done << "OpenSchoolPara";
            break;
        case Page::Result:
            // Both setters write PlanSchoolId, and PlanBySchool tells them apart. With the login
            // of the test a school coach gives "SetPlanSchool(SC7,七体校)" from the school fields,
            // and a coach without that flag gives "SetPlanSchoolId(U7)" from the unit.
            if (result->PlanSchoolId != kUntouched)
                done << (result->PlanBySchool
                             ? QStringLiteral("SetPlanSchool(%1,%2)").arg(result->PlanSchoolId, result->PlanSchoolName)
                             : QStringLiteral("SetPlanSchoolId(%1)").arg(result->PlanSchoolId));
            if (result->NoticeKind != kUntouchedNumber)
                done << QStringLiteral("SetNoticeKind(%1)").arg(result->NoticeKind);
            // This page serves several openers and shows which one ran by PageFunction: 9 for
            // plans, 4 for bone age, 3 for the venue, 7 for notices, where PageMode 3 separates
            // managing from querying. Any other number adds no name, and the row then fails by its
            // missing text.
            if (result->OpenCount == opened.result + 1) {
                if (result->PageFunction == 9)
                    done << "OpenCoachPlans";
                else if (result->PageFunction == 4)
                    done << "OpenBoneAgeCheck";
                else if (result->PageFunction == 3)
                    done << "OpenVenueCheck";
                else if (result->PageFunction == 7)
                    done << (result->PageMode == 3 ? "OpenNoticesManage" : "OpenNoticesQuery");
            }
            break;
        case Page::ResultIrs:
            // Mode 3 is read as publishing and any other mode as the query, so the two rows of
            // Tags 116 and 117 must lead to different texts.
            if (resultIrs->OpenCount == opened.resultIrs + 1)
                done << (resultIrs->PageMode == 3 ? "OpenResultPublishing" : "OpenResultQuery");
            break;
        case Page::ResultVrs:
            if (resultVrs->OpenCount == opened.resultVrs + 1)
                done << "OpenOnsiteResults";
            break;
        // These two leave nothing to read here. Home is recognised by after(), and the placeholder
        // page by its hosted layout together with HomeRefreshActive.
        case Page::Home:
        case Page::Building:
            break;
        }
        return done.join(' ');
    }

    struct Hosted {
        QWidget* layout;
        QPushButton* close;
    };
    // A template because the pages are used through members of the same name, LayoutForm and
    // RectBtClose, and not through a shared base type.
    template <typename P>
    static Hosted hosted(P* page)
    {
        return {page->LayoutForm, page->RectBtClose};
    }

    // Decides from the row alone which page should be in front, so the window's CurrentLayout is
    // compared with an independent answer. The first three alternatives are ruled out before
    // std::get, which would throw on any of them.
    Hosted hostedPage(const Calls& calls) const
    {
        if (std::holds_alternative<AthleteCall>(calls))
            return hosted(athlete);
        if (std::holds_alternative<StaffCall>(calls))
            return hosted(staff);
        if (std::holds_alternative<EntryCall>(calls))
            return hosted(entry);
        switch (std::get<OtherCall>(calls).page) {
        case Page::Personal: return hosted(personal);
        case Page::Home: return hosted(home);
        case Page::InterfaceTest: return hosted(interfaceTest);
        case Page::Total: return hosted(total);
        case Page::Para: return hosted(para);
        case Page::SchoolPara: return hosted(schoolPara);
        case Page::Result: return hosted(result);
        case Page::ResultIrs: return hosted(resultIrs);
        case Page::ResultVrs: return hosted(resultVrs);
        case Page::Building: return hosted(building);
        }
        return {};
    }

    // Turns the row's symbolic filter into the text expected on the page. The encrypted case calls
    // the same client on the same filter text, blanks included, and so relies on equal input
    // giving equal output.
    QString addonText(Addon addon, const QString& hint) const
    {
        switch (addon) {
        case Hint: return hint;
        case Empty: return QString();
        case Encrypted: return DM->InterfaceClient->EncryptPayload(QStringLiteral(" a.Status=4 "));
        }
        return {};
    }

    // The window's own controls: the function buttons and the user centre's.
    QPushButton* control(const char* name) const
    {
        // btnPersonal is a member of the window and not one of its function buttons, so looking it
        // up by name in FunctionButton() would not find it.
        return QLatin1String(name) == QLatin1String("btnPersonal") ? window->btnPersonal
                                                                   : window->FunctionButton(QString::fromLatin1(name));
    }

    // The staff page's list queries the stand-in received.
    int staffQueries()
    {
        int n = 0;
        // The same server method carries different staff functions, told apart by functitle;
        // counting requests without that filter would take in calls other than list queries. The
        // result is a running total, so it means something only as a difference between two
        // readings.
        for (const auto& r : server().requests("Interface_Staff_Function"))
            n += r.value("functitle") == "stafflist" ? 1 : 0;
        return n;
    }

    struct OpenCounts {
        // Filled by position just before the press, so the order of these fields must match the
        // order of the initialiser in the test. staff is the odd one: it holds the number of list
        // queries the server has received, not a page counter.
        int athlete, staff, entry, personal, interfaceTest, total, para, schoolPara, result, resultIrs, resultVrs;
    } opened{};
};

// For each row the last button is released, a new login is set, the pages are marked, the counters
// are read and the control is pressed; then hosting, values and side effects are compared. This
// order matters, because each step would disturb the readings if it came later.
TEST_F(TagTableTest, EveryTagHostsItsPageWithTheValuesOfItsRow)
{
    QPushButton parking;  // a control without a row: it leaves no button of the table disabled
    parking.setProperty("Tag", 0);
    // Lives outside the loop because the window keeps a pointer to the control pressed last in
    // CurrentButton and enables it again on the next press. The closing click on btnAthleteInfo
    // moves that pointer off both local controls before they are destroyed.
    QPushButton quick;  // a home quick button, where no window button has the Tag
    for (const TagRow& row : tagRows()) {
        const std::string label = "Tag " + std::to_string(row.tag) + " as " + std::to_string(row.who.flag) + "/" +
                                  std::to_string(row.who.power) + (row.who.schoolCoach ? " school coach" : "");
        // The window's buttons of the row carry its Tag and caption.
        for (const NamedButton& b : row.buttons) {
            // An unknown name ends the test here, before the pointer is used below.
            QPushButton* c = control(b.name);
            ASSERT_NE(c, nullptr) << label << " " << b.name;
            EXPECT_EQ(c->property("Tag").toInt(), row.tag) << label << " " << b.name;
            EXPECT_EQ(c->text().simplified(), QString::fromUtf8(b.caption).simplified()) << label << " " << b.name;
        }

        // Comes before poisonPages for a reason: a press enables the button pressed before it.
        // Without this step, the row after Tag 57 would enable btnVerifyBoneage in that way, and
        // after() would report an UpdateFunctionButtons that did not happen.
        window->btnTestInterfaceClick(&parking);
        DM->Login = LoginRecord();
        // The values are distinct so that a mix-up can be seen on the page: S7 must arrive as the
        // staff id, U7 as the unit of the training plans.
        DM->Login.orgid = "ORG7", DM->Login.staffid = "S7", DM->Login.unit = "U7";
        // The organisation server stays the stand-in, so a page's first query reaches it.
        DM->Login.serverip = "127.0.0.1", DM->Login.serverporttext = portText(devserver::Role::Org);
        DM->Login.serverport = DM->Login.serverporttext.toInt();
        // Set for each row, including those that bind no school, so an empty school on the staff
        // page shows that it was left out and not that there was none to take.
        DM->Login.schoolid = "SC7", DM->Login.schoolname = "七体校";
        DM->Login.userflag = row.who.flag, DM->Login.userpower = row.who.power;
        DM->Login.isschoolcoach = row.who.schoolCoach;
        // Follows the new login because it sets isboneagetime in that record; the other way round
        // the flag would be lost with the old record.
        poisonPages(row);
        // Read after the parking press, which opens a page too, and right before the real one, so
        // that the differences belong to this row alone.
        opened = {athlete->OpenCount, staffQueries(),  entry->OpenCount,      personal->OpenCount,
                  interfaceTest->OpenCount, total->OpenCount, para->OpenCount, schoolPara->OpenCount,
                  result->OpenCount, resultIrs->OpenCount, resultVrs->OpenCount};

        // A row without a window button is pressed through the spare control, which stands for a
        // quick button of the home page and carries nothing but Tag and hint.
        QPushButton* sender = row.buttons.empty() ? &quick : control(row.buttons.front().name);
        quick.setProperty("Tag", row.tag);
        // The window's buttons carry no hint; one is set to show where it goes.
        const QString hint = QStringLiteral(" a.fHint=%1 ").arg(row.tag);
        // For a button that had no hint this is an invalid QVariant, and writing that back removes
        // the dynamic property again. The window's buttons are thus left as they were for later
        // rows.
        const QVariant previousHint = sender->property("Hint");
        sender->setProperty("Hint", hint);
        window->btnTestInterfaceClick(sender);
        sender->setProperty("Hint", previousHint);

        // The hosting steps.
        const Hosted page = hostedPage(row.calls);
        QWidget* layout = page.layout;
        EXPECT_EQ(window->CurrentLayout, layout) << label;
        // The page's layout has to have been moved into the window's form area; being shown or
        // being named in CurrentLayout would not prove that.
        EXPECT_EQ(layout->parentWidget(), window->RectForm) << label;
        EXPECT_FALSE(layout->isHidden()) << label;
        EXPECT_EQ(window->CurrentButton, sender) << label;
        EXPECT_FALSE(sender->isEnabled()) << label;
        int shown = 0;
        // Pages hosted earlier remain children of RectForm and are just hidden, and their layouts
        // share one object name. Counting the shown ones among the direct children proves that the
        // former page was put away and that two pages do not lie on top of each other.
        for (QWidget* w : window->RectForm->findChildren<QWidget*>("LayoutForm", Qt::FindDirectChildrenOnly))
            shown += w->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, 1) << label;

        // For athlete, staff and entry rows this list must stay empty: opening such a page may not
        // refresh the home page, run UpdateFunctionButtons or leave HomeRefreshActive set.
        QStringList besides;
        for (const QString& part : {before(), after(sender)})
            if (!part.isEmpty())
                besides << part;
        if (const auto* a = std::get_if<AthleteCall>(&row.calls)) {
            EXPECT_EQ(athlete->PageUserClass, row.who.flag) << label;
            EXPECT_EQ(athlete->PageStaffId, "S7") << label;
            // Tag 45 shows both sides: school level 1 has the flag and expects edit mode 3, level
            // 8 lacks it and expects 4. OwnerOption is not compared for these rows, as their owner
            // value holds the flag.
            if (a->access) {
                // The access flag decides alone: none of these codes may change by itself.
                EXPECT_EQ(athlete->PageEditMode, a->owner ? 3 : 4) << label;
            } else {
                EXPECT_EQ(athlete->OwnerOption, a->owner) << label;
            }
            EXPECT_EQ(athlete->PageFunctionCode, a->code) << label;
            EXPECT_EQ(athlete->EditAllowed, a->edit != 0) << label;
            EXPECT_EQ(athlete->AddAllowed, a->add != 0) << label;
            EXPECT_EQ(athlete->UnfilteredListAllowed, a->query != 0) << label;
            EXPECT_EQ(athlete->PageListAddon, addonText(a->addon, hint)) << label;
            EXPECT_EQ(athlete->PageGameId, 0) << label;
            EXPECT_EQ(athlete->PageAthleteType, a->type) << label;
            EXPECT_EQ(athlete->BatchEntryAllowed, a->batch != 0) << label;
            EXPECT_EQ(athlete->PageViewKind, a->view) << label;
            EXPECT_EQ(athlete->OpenCount, opened.athlete + 1) << label;
            EXPECT_EQ(besides.join(' '), "") << label;
        } else if (const auto* s = std::get_if<StaffCall>(&row.calls)) {
            EXPECT_EQ(staff->UserClass, row.who.flag) << label;
            EXPECT_EQ(staff->OwnStaffId, "S7") << label;
            EXPECT_EQ(staff->StartOption, s->record) << label;
            EXPECT_EQ(staff->OwnRecordOnly, s->own != 0) << label;
            EXPECT_EQ(staff->CanAdd, s->add != 0) << label;
            EXPECT_EQ(staff->QueryAddon, addonText(s->addon, hint)) << label;
            EXPECT_EQ(staff->FunctionMode, s->mode) << label;
            EXPECT_EQ(staff->StaffType, s->type) << label;
            // Derived from mode and type, since the page binds the school on its own in these
            // modes. Tag 37 in mode 9 expects SC7, and so does Tag 81 for school 30 in mode 3 with
            // type 23; for manager 22 the same Tag 81 runs in mode 1 and expects empty texts.
            const bool bindsSchool = s->mode == 9 || (s->mode == 0 && s->type == 30) || (s->mode == 3 && s->type == 23);
            EXPECT_EQ(staff->SchoolId, bindsSchool ? QStringLiteral("SC7") : QString()) << label;
            EXPECT_EQ(staff->SchoolName, bindsSchool ? QStringLiteral("七体校") : QString()) << label;
            // The page opened: laid out for its function, and queried at once where the row says so.
            EXPECT_FALSE(staff->Reconfigure) << label;
            EXPECT_NE(staff->lbFormTitle->text(), QStringLiteral("人员资料管理")) << label;
            // Tag 82 starts with -2 and must raise the count by one. Tag 81 starts with 0, and a
            // query there would be a list loaded before the user asked for it.
            EXPECT_EQ(staffQueries(), opened.staff + (s->record == -2 ? 1 : 0)) << label;
            EXPECT_EQ(besides.join(' '), "") << label;
        } else if (const auto* e = std::get_if<EntryCall>(&row.calls)) {
            EXPECT_EQ(entry->UserClass, row.who.flag) << label;
            EXPECT_EQ(entry->StaffId, "S7") << label;
            // -1 is the value left by the plain context call; Tag 118 is the row that expects 1.
            EXPECT_EQ(entry->JudgeMode, e->scope) << label;
            EXPECT_EQ(entry->EntryDataSet, e->dataSet) << label;
            EXPECT_EQ(entry->EntryMode, e->mode) << label;
            EXPECT_EQ(entry->CurGameName, "") << label;
            EXPECT_EQ(entry->CurGameId, 0) << label;
            EXPECT_EQ(entry->OpenCount, opened.entry + 1) << label;
            EXPECT_EQ(besides.join(' '), "") << label;
        } else {
            const OtherCall& o = std::get<OtherCall>(row.calls);
            QStringList got;
            // The order of this list fixes the order of words in OtherCall::calls.
            for (const QString& part : {before(), otherCalls(o.page), after(sender)})
                if (!part.isEmpty())
                    got << part;
            EXPECT_EQ(got.join(' '), QString::fromUtf8(o.calls)) << label;
        }

        // The page's close button only refreshes the title.
        window->lbTitle->setText(kUntouched);
        ASSERT_NE(page.close, nullptr) << label;
        page.close->click();
        EXPECT_NE(window->lbTitle->text(), kUntouched) << label;
        // Closing neither leaves the page nor hides it, so the layout that was hosted before the
        // click must still be in front.
        EXPECT_EQ(window->CurrentLayout, layout) << label;
        EXPECT_FALSE(layout->isHidden()) << label;
    }
    window->btnTestInterfaceClick(button("btnAthleteInfo"));  // the stand-ins above go first
}

TEST_F(MainWindowTest, PlaceholderTagsAndButtonEnabling)
{
    for (const char* name : {"btnSchool_Total", "btnSchool_Evaluate", "btnCoach_Plan", "btnCoach_Plan_Declare"}) {
        // Going to an ordinary page first turns HomeRefreshActive off, so the true seen after the
        // second click comes from the placeholder and not from the round before. It also gives the
        // second click a former button to enable and a former page to hide.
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
    // The organisation's name was changed just before without telling the window, so the new title
    // can only come from this click.
    building->RectBtClose->click();
    EXPECT_EQ(window->lbTitle->text(), "新名称-岚拓衡屿云终端");
    EXPECT_FALSE(building->LayoutForm->isHidden());

    window->HideAllPages();
    EXPECT_FALSE(building->LayoutForm->isHidden());  // not among the pages it hides
    click("btnAthleteInfo");
    // Hiding the pages does not forget the current one: CurrentLayout still points to the athlete
    // page although it can no longer be seen.
    window->HideAllPages();
    EXPECT_TRUE(athlete->LayoutForm->isHidden());
    EXPECT_EQ(window->CurrentLayout, athlete->LayoutForm);
}

TEST_F(MainWindowTest, DirectOpeners)
{
    click("btnAthleteInfo");
    // Opened from code, the rules page must look as if its button had been pressed: btnGame_Rules
    // is disabled, and the button used before is enabled again.
    window->OpenGameRules(42);
    EXPECT_EQ(window->CurrentLayout, para->LayoutForm);
    EXPECT_TRUE(button("btnAthleteInfo")->isEnabled());
    EXPECT_FALSE(button("btnGame_Rules")->isEnabled());

    // Here no menu button belongs to the page, so CurrentButton becomes null while btnGame_Rules
    // is still released. Data set 9 marks this way of opening; the Tag rows use 0 and 1.
    window->OpenGameEntryPage(7, "春季赛");
    EXPECT_EQ(window->CurrentLayout, entry->LayoutForm);
    EXPECT_EQ(window->CurrentButton, nullptr);
    EXPECT_TRUE(button("btnGame_Rules")->isEnabled());
    EXPECT_EQ(entry->EntryDataSet, 9);
    EXPECT_EQ(entry->CurGameId, 7);

    DM->Login.userflag = 24;
    // The window is narrowed to the unit's own papers: the home button and the function panel are
    // disabled, the query buttons are hidden and the page is bound to the user's own record. The
    // first argument becomes the staff type and the text becomes the page's filter.
    window->OpenUnitPapersPage(24, "单位资料", 1);
    EXPECT_EQ(window->CurrentLayout, staff->LayoutForm);
    EXPECT_FALSE(window->btnHome->isEnabled());
    EXPECT_TRUE(staff->WideLayout);
    EXPECT_TRUE(staff->plbtnQuery->isHidden());
    EXPECT_FALSE(staff->plFunc_Athlete->isEnabled());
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
    // Thirty ticks are still tolerated and the page stays; the next one goes over the limit and
    // brings the home page back. The pair of expectations around that tick pins the limit exactly.
    for (int i = 0; i < 30; ++i)
        window->InterfaceTimerTimer();
    EXPECT_EQ(window->CurrentLayout, athlete->LayoutForm);
    window->InterfaceTimerTimer();
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
    // Going home starts the refresh count afresh. Up to 1 is accepted, so it does not matter
    // whether the tick that went home is itself counted.
    EXPECT_LE(DM->HomeRefreshCount, 1);

    // On the home page the statistics reload after more than 15 ticks.
    DM->HomeRefreshCount = 15;
    // Set to 0 so that the idle limit cannot interfere with the refresh count. The tick takes the
    // count from 15 to 16, which is over the limit, and on the home page that reloads the
    // statistics and sets it to 0; on the athlete page below it simply stays at 16.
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
    // The held answer keeps the call open, which gives the test a moment in which the window is
    // truly waiting.
    slow.held = true;
    server().answer(Role::Org, "APP_Slow", slow);
    // The readings are taken inside the call and judged after it. They start as false, so a step
    // that did not run cannot pass for success.
    bool shown = false, pageDisabled = false, seconds = false, dispatchHeld = false;
    // Has to be created before the call and to outlive it, since the lambda runs while CallOrgBusy
    // has not yet returned.
    const TDuringHeldCall during(server(), [&] {
        shown = !window->plWaitingMsg->isHidden();
        pageDisabled = !athlete->LayoutForm->isEnabled();
        seconds = window->lbWaitingSeconds->text().isEmpty() && window->WaitSeconds == 0;
        // A click during the call starts nothing.
        click("btnGame_VRS");
        // The athlete page must still be the current one: had the click been dispatched, the
        // onsite results page would have taken its place behind the wait panel.
        dispatchHeld = window->CurrentLayout == athlete->LayoutForm;
    });
    DM->CallOrgBusy("APP_Slow", QString(), nullptr, true);
    // If the call had ended without being held, the values below would say nothing, so the test
    // stops here.
    ASSERT_TRUE(during.ran());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pageDisabled);
    EXPECT_TRUE(seconds);
    EXPECT_TRUE(dispatchHeld);
    EXPECT_TRUE(window->plWaitingMsg->isHidden());
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());

    // Called through the class, without a window object, in the form in which the interface test
    // page receives them as callbacks. Hiding must also set the seconds back, or the next wait
    // would begin with the old number.
    TNewMainForm::ShowWaitPanel();
    TNewMainForm::ShowWaitSeconds(12);
    EXPECT_EQ(window->lbWaitingSeconds->text(), "12");
    TNewMainForm::HideWaitPanel();
    EXPECT_EQ(window->WaitSeconds, 0);
}

TEST_F(MainWindowTest, FingerWindowLock)
{
    // No page has been opened by the test yet, and the main layout as a whole is locked. Once a
    // page is hosted, as below, the lock falls on that page's layout.
    window->OnFingerWindowShown();
    EXPECT_FALSE(window->LayoutMain->isEnabled());
    window->OnFingerWindowHidden();
    EXPECT_TRUE(window->LayoutMain->isEnabled());

    click("btnAthleteInfo");
    // The count must return to 0 when the fingerprint window appears, so that time spent before it
    // does not send the user home in the middle of a match.
    DM->IdleCount = 5;
    window->OnFingerWindowShown();
    EXPECT_EQ(DM->IdleCount, 0);
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    // The locked layout is remembered, so that hiding the fingerprint window enables the layout
    // that was actually disabled.
    EXPECT_EQ(window->FingerLockedLayout, athlete->LayoutForm);
    window->OnFingerWindowHidden();
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());
}

TEST_F(MainWindowTest, CloseQuestion)
{
    window->show();
    DialogService::ClearShownTexts();
    // The answer is queued before close() because the question is asked and answered inside that
    // call. With No the close is refused and the window stays visible.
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
        // The base fixture runs first, as the window and data module must exist before the host
        // form that works with them. FrmMainForm is a global pointer that does not own the form.
        MainWindowTest::SetUp();
        host = std::make_unique<TFrmMainForm>();
        FrmMainForm = host.get();
    }

    void TearDown() override
    {
        // The report module is closed while its library folder is still in use. Then the pointer
        // is cleared before the form is destroyed, so nothing can reach a dead form during the
        // base fixture's clean-up.
        DM->CloseReportModule();
        LibraryLoader::UseFolder(QString());
        FrmMainForm = nullptr;
        host.reset();
        MainWindowTest::TearDown();
    }

    // Owns the form to which the global FrmMainForm points for the length of one test.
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
    // Read as 16-bit text, the width in which this plug-in receives its strings, unlike the other
    // recorders here, which use the default of take().
    const QStringList lines = admittor.take<char16_t>();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetUserID(O1|u1|U1|||S9|82)"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SetTitle(示范体育局--身体机能素质测试成绩管理)")));
    // last() on an empty list is not allowed, so the test ends here if nothing was recorded. The
    // page call is expected last because user and title have to be handed over before the plug-in
    // shows its results.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("GoFitnessResult(3)"));
}

TEST_F(MainWindowLibrariesTest, FitnessButtonWithoutThePluginShowsOnlyTheHomePage)
{
    QTemporaryDir empty;
    // An empty folder stands for an installation without the plug-in. The button then behaves as a
    // plain way to the home page, and no message may appear.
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
    // Binding is a condition for the rest: unless the module is bound, the events fired below
    // would reach nobody.
    ASSERT_TRUE(DM->FingerModuleBound());

    DM->IdleCount = 4;
    // Calls an entry of the recorder library that plays the part of its match window appearing.
    // The signal so takes the real way from the library through the data module to the window,
    // where FingerWindowLock calls the window's handlers directly.
    dactyra.entry<int (*)()>("Recorder_FireFormShow")();
    EXPECT_FALSE(athlete->LayoutForm->isEnabled());
    EXPECT_EQ(DM->IdleCount, 0);
    dactyra.entry<int (*)()>("Recorder_FireFormHide")();
    EXPECT_TRUE(athlete->LayoutForm->isEnabled());
    window->hide();
}

// The library tells nothing else when its match window is closed by hand:
// the identity check must not keep its card reader waiting for an outcome.
TEST_F(MainWindowLibrariesTest, AClosedMatchWindowEndsTheIdentityChecksWait)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary dactyra(QStringLiteral("bindings"), QStringLiteral("Dactyra"));
    window->show();
    DM->StartFingerMatch(QStringLiteral("A1"), QStringLiteral("张三"));
    ASSERT_TRUE(DM->FingerModuleBound());
    // The state of a running identity check is set by hand, with the same athlete id as the match,
    // so that no card reader is needed.
    result->CheckAthleteId = QStringLiteral("A1");
    result->CheckFingerRunning = true;
    result->CheckBusy = true;
    dactyra.entry<int (*)()>("Recorder_FireFormHide")();
    EXPECT_FALSE(result->CheckFingerRunning);
    EXPECT_FALSE(result->CheckBusy);
    window->hide();
}

TEST_F(MainWindowLibrariesTest, RectangleAndCloseReachTheReportLibrary)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary tabulon(QStringLiteral("bindings"), QStringLiteral("Tabulon"));
    window->show();
    window->setGeometry(100, 50, 1300, 900);
    // The host form follows the window's rectangle.
    EXPECT_EQ(host->geometry(), window->geometry());
    DM->ShowReportForm();
    const QRect g = window->geometry();
    // Looked for among other lines, because showing the report form may record more than its
    // position.
    EXPECT_TRUE(tabulon.take().contains(
        QStringLiteral("ReportSetPosition(%1|%2|%3|%4)").arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height())));

    window->resize(1200, 800);
    // The rectangle is read back after resizing, as the window may not take exactly the size asked
    // for. This time the recorded lines must be just this one: take() has handed out the earlier
    // ones, and one resize may report only one position.
    const QRect moved = window->geometry();
    EXPECT_EQ(tabulon.take(), QStringList{QStringLiteral("ReportSetPosition(%1|%2|%3|%4)")
                                              .arg(moved.left()).arg(moved.top()).arg(moved.width()).arg(moved.height())});

    // Yes lets the close go through, and with it the report form must be closed and its module
    // released.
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
    // The code belongs to the page on which it was shown, so moving to another page must clear
    // caption and hint.
    click("btnAthleteInfo");
    EXPECT_EQ(window->lbGameQRCode1->text(), "");
    EXPECT_EQ(window->imgGameQRCode1->toolTip(), "");
}

TEST_F(MainWindowTest, QrPictureSavedUnderABareNameBesideTheUsersOwn)
{
    // Opened files are recorded instead of being handed to the desktop. The last line of the test
    // switches this off again for the tests that follow.
    ShellOpen::UseScript(true);
    ShellOpen::ClearOpened();
    DialogService::ClearShownTexts();
    DM->DocumentsFolder = filePath("Documents");
    QDir().mkpath(DM->DocumentsFolder);
    // The user's own picture of that name in Documents stays as it is.
    const QByteArray own("the user's own picture");
    {
        // The inner block closes the file at its end, so its content is on disk before the picture
        // is saved and the content is compared.
        QFile user(QDir(DM->DocumentsFolder).filePath("春季赛-微信报名-二维码.PNG"));
        ASSERT_TRUE(user.open(QIODevice::WriteOnly) && user.write(own) == own.size());
    }
    // The hint doubles as the file name, and its folder part must be dropped. Taken literally from
    // Documents/myDocument, the two steps up would end in the folder above Documents, which is
    // where the later check makes sure no file has appeared.
    window->ShowGameQrCode("http://example.test/entry", "微信扫码报名", "../../春季赛-微信报名-二维码");
    QTest::mouseDClick(window->imgGameQRCode1, Qt::LeftButton);
    const QString saved = QDir(DM->DocumentsFolder).filePath("myDocument/春季赛-微信报名-二维码.PNG");
    // The saved picture has the full size of the one shown: 61 modules and twice 4 of quiet zone
    // make 69, at 3 pixels each 207.
    EXPECT_EQ(QImage(saved, "PNG").size(), QSize(207, 207));
    EXPECT_FALSE(QFileInfo::exists(filePath("春季赛-微信报名-二维码.PNG")));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(saved)});
    QFile user(QDir(DM->DocumentsFolder).filePath("春季赛-微信报名-二维码.PNG"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), own);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // A game name that leaves no file name, and a folder that cannot be made,
    // are said; neither writes nor opens anything.
    ShellOpen::ClearOpened();
    // Two dots are purely a folder reference and leave no file name once the path is dropped.
    window->ShowGameQrCode("http://example.test/entry", "微信扫码报名", "..");
    QTest::mouseDClick(window->imgGameQRCode1, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"赛事名称不能用作文件名，二维码图片未保存！"});
    DialogService::ClearShownTexts();
    const QString blocked = filePath("blocked");
    {
        QFile plain(blocked);
        // An ordinary file now has the name used as the documents folder, so no folder can be made
        // beneath it and the save fails on any platform.
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    DM->DocumentsFolder = blocked;
    window->ShowGameQrCode("http://example.test/entry", "微信扫码报名", "春季赛-微信报名-二维码");
    QTest::mouseDClick(window->imgGameQRCode1, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"建立文档存储目录失败！"});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    DialogService::ClearShownTexts();
    // Put back so that the last check looks for the file where it would really have been written.
    DM->DocumentsFolder = filePath("Documents");

    // Without a picture nothing is written and nothing said.
    window->ClearGameQrCode();
    // A usable name is set by hand, since clearing the code empties the hint. With a valid name
    // and folder, the missing picture is the one thing left that can stop the save.
    window->imgGameQRCode1->setToolTip("空白");
    QTest::mouseDClick(window->imgGameQRCode1, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(QDir(DM->DocumentsFolder).filePath("myDocument/空白.PNG")));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    ShellOpen::UseScript(false);
}

TEST_F(MainWindowTest, NarrowScreenFunctionList)
{
    // The function list folds away only on a narrow screen, and the window reads the real display,
    // so on a wider one the test is skipped.
    if (QGuiApplication::primaryScreen()->geometry().width() >= 1200)
        GTEST_SKIP() << "needs a screen narrower than 1200 pixels";
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    click("btnAthleteInfo");
    EXPECT_TRUE(window->VBFuncList->isHidden());
    // The enter event is sent straight to the bar, so the test does not depend on where the mouse
    // pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->TopToolBar, &enter);
    EXPECT_FALSE(window->VBFuncList->isHidden());
    // The athlete page folded the list away, while going to the home page leaves it open.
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
TEST_F(DemoLoginTest, ReviewManagerSeesTheMainWindowAndTheHomeStatistics)
{
    // The user box is a combo box, so the keys go to the line edit inside it.
    QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
    QTest::keyClicks(login->edtpwd, "demo1234");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    // If the login window is still open the rest cannot hold; the messages that were shown are
    // printed with the failure, to tell why the login was refused.
    ASSERT_FALSE(login->isVisible()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(DM->Login.orgid, "DEMO01");
    EXPECT_EQ(DM->Login.userflag, 22);
    EXPECT_FALSE(shownGroups().isEmpty());
    EXPECT_TRUE(window->windowTitle().contains("示范市体育局") || window->lbTitle->text().contains("示范市体育局"));
    // The statistics come in after the window is shown, so the test waits up to five seconds for
    // any text and then makes sure that it is not a notice of a function that is not implemented.
    EXPECT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    EXPECT_FALSE(home->lbStatistics->text().contains("未实现"));
}

TEST_F(DemoLoginTest, WrongPasswordIsRefused)
{
    QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
    QTest::keyClicks(login->edtpwd, "wrong");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    EXPECT_TRUE(login->isVisible());
    // value(0) gives an empty text if no message was shown, so the comparison fails cleanly
    // instead of reading past the end of the list.
    EXPECT_EQ(DialogService::ShownTexts().value(0), "用户密码错误！");
}

TEST_F(DemoLoginTest, ReviewManagerReachesTheOnsiteResultsButtonAlsoAfterTheHomeButton)
{
    QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
    QTest::keyClicks(login->edtpwd, "demo1234");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    ASSERT_FALSE(login->isVisible());
    // isimpower is what makes this button appear for a manager below level 99, as the rows of
    // PeriodButtons show, so it is confirmed before the button is looked at.
    EXPECT_TRUE(DM->Login.isimpower);
    EXPECT_FALSE(button("btnGame_VRS")->isHidden());
    QTest::mouseClick(window->btnHome, Qt::LeftButton);
    // isVisible() holds only if the parents are visible too, so the group has to be opened by its
    // header first. The earlier isHidden() looks at the button alone and would not notice a
    // collapsed group.
    QTest::mouseClick(window->findChild<QPushButton*>("gbGameManageHeader"), Qt::LeftButton);
    EXPECT_TRUE(button("btnGame_VRS")->isVisible());
}
