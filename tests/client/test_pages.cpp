// The module pages as the main window hosts them: the common title bar, and
// what each set-up and open operation keeps for the page's later work.
#include "DataModuleTestSupport.h"

#include "UForm_Athlete.h"
#include "DialogService.h"
#include "UForm_Entry.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Para.h"
#include "UForm_Personal.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_SchoolPara.h"
#include "UForm_Staff.h"
#include "UForm_Total.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

struct HostedParts {
    QWidget* LayoutForm;
    QWidget* TopToolBar;
    QPushButton* RectBtClose;
    QLabel* lbFormTitle;
};

template <typename Page>
HostedParts partsOf(Page& page)
{
    return {page.LayoutForm, page.TopToolBar, page.RectBtClose, page.lbFormTitle};
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

class PagesTest : public DataModuleTest {};

TEST_F(PagesTest, EveryPageHasTheHostedTitleBar)
{
    struct Case {
        const char* objectName;
        std::function<std::unique_ptr<QWidget>(HostedParts&)> make;
        const char* designTitle;
    };
    auto make = []<typename Page>(Page*) {
        return [](HostedParts& parts) {
            auto page = std::make_unique<Page>();
            parts = partsOf(*page);
            return std::unique_ptr<QWidget>(std::move(page));
        };
    };
    const Case cases[] = {
        {"FrmAthlete", make((TFrmAthlete*)nullptr), ""},
        {"FrmEntry", make((TFrmEntry*)nullptr), ""},
        {"FrmPara", make((TFrmPara*)nullptr), "系统设置及参数管理"},
        {"FrmTotal", make((TFrmTotal*)nullptr), "注册统计查询"},
        {"FrmStaff", make((TFrmStaff*)nullptr), "人员资料管理"},
        {"FrmSchoolPara", make((TFrmSchoolPara*)nullptr), "体校参数设置"},
        {"FrmResult", make((TFrmResult*)nullptr), "通知文档或训练计划管理"},
        {"FrmResult_IRS", make((TFrmResult_IRS*)nullptr), ""},
        {"FrmResult_VRS", make((TFrmResult_VRS*)nullptr), ""},
        {"FrmPersonal", make((TFrmPersonal*)nullptr), "用户个人中心"},
        {"FrmInterfaceTest", make((TFrmInterfaceTest*)nullptr), "接口测试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        HostedParts parts{};
        auto page = c.make(parts);
        EXPECT_EQ(page->objectName(), c.objectName);
        ASSERT_NE(parts.LayoutForm, nullptr);
        EXPECT_EQ(page->findChild<QWidget*>("LayoutForm", Qt::FindDirectChildrenOnly), parts.LayoutForm);
        ASSERT_NE(parts.TopToolBar, nullptr);
        EXPECT_EQ(parts.TopToolBar->parentWidget(), parts.LayoutForm);
        EXPECT_EQ(parts.TopToolBar->objectName(), "TopToolBar");
        ASSERT_NE(parts.RectBtClose, nullptr);
        EXPECT_EQ(parts.RectBtClose->parentWidget(), parts.TopToolBar);
        EXPECT_EQ(parts.RectBtClose->objectName(), "RectBtClose");
        EXPECT_EQ(parts.RectBtClose->text(), utf8("关闭"));
        ASSERT_NE(parts.lbFormTitle, nullptr);
        EXPECT_EQ(parts.lbFormTitle->parentWidget(), parts.TopToolBar);
        EXPECT_EQ(parts.lbFormTitle->objectName(), "lbFormTitle");
        EXPECT_EQ(parts.lbFormTitle->text(), utf8(c.designTitle));

        // The main window takes the layout into its own area; the bar goes with it.
        QWidget host;
        parts.LayoutForm->setParent(&host);
        EXPECT_EQ(host.findChild<QPushButton*>("RectBtClose"), parts.RectBtClose);
        parts.LayoutForm->setParent(page.get());
    }
}

// ---- athlete page --------------------------------------------------------------

TEST_F(PagesTest, AthleteSetUpStoresItsContextModeAndStartTab)
{
    struct Case {
        bool access;
        int userClass, type, code, owner;  // owner: the access flag for the access form
        bool unfiltered, add, edit;
        int ownerAfter, editMode, effectiveType;
        const char* startTab;
    };
    const Case cases[] = {
        {false, 22, 11, 3, -1, false, true, false, -1, 3, 11, "tbEntry"},
        {false, 22, -3, 1, -1, false, false, true, -1, 3, 11, "tbEntry"},
        {false, 30, -3, 10, -1, true, false, false, -1, 4, 11, "tbEntry"},  // the login flag 22 decides
        {false, 23, -2, 4, -2, false, false, false, -2, 3, 11, "tbEntry"},
        {false, 20, 16, 2, -1, false, false, false, -1, 4, 16, "tbEntry"},
        {false, 22, 12, 26, -1, false, false, false, -1, 3, 12, "tabCultureResult_Enroll"},
        {false, 22, 12, 28, -1, false, true, true, -1, 4, 12, "tabCultureResult_Enroll"},
        {false, 22, 12, 31, -1, false, false, false, -1, 3, 12, "tabGameResult"},
        {false, 22, 12, 32, -1, false, false, false, -1, 3, 12, "tabCultrueResult"},
        {false, 22, 12, 33, -1, false, false, false, -1, 3, 12, "tabTestResult"},
        {false, 22, 12, 36, -1, false, false, false, -1, 3, 12, "tabOutlineResult"},
        {false, 22, 12, 37, -1, false, false, false, -1, 3, 12, "tabLevel"},
        {false, 22, 12, 38, -1, false, false, false, -1, 3, 12, "tabGameResult"},
        {false, 22, 12, 99, -1, false, false, false, -1, 4, 12, "tabAthleteImport"},
        {true, 30, 12, 34, 1, false, false, false, -1, 3, 12, "tabMedical"},
        {true, 23, 12, 34, 0, false, false, false, -1, 4, 12, "tabMedical"},  // access refused stays query only
        {true, 22, 29, 41, 0, false, true, false, -1, 4, 29, "tabGuns"},
        {true, 22, 29, 43, 0, false, false, false, -1, 4, 29, "tabGunBuyPlan"},
        {true, 22, 29, 18, 0, false, false, false, -1, 3, 29, "tbEntry"},
    };
    DM->Login.userflag = 22;
    DM->Login.schoolid = "SC1";
    DM->Login.schoolname = utf8("一体校");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " access " << c.access);
        TFrmAthlete page;
        if (c.access)
            page.SetAthleteAccessContext(c.userClass, "S1", c.type, 0, "x", c.unfiltered, c.add, c.edit, c.code,
                                         c.owner != 0);
        else
            page.SetAthleteContext(c.userClass, "S1", c.type, 0, "x", c.unfiltered, c.add, c.edit, c.code, c.owner);
        EXPECT_EQ(page.PageUserClass, c.userClass);
        EXPECT_EQ(page.PageStaffId, "S1");
        EXPECT_EQ(page.OwnerOption, c.ownerAfter);
        EXPECT_EQ(page.PageFunctionCode, c.code);
        EXPECT_EQ(page.AddAllowed, c.add);
        EXPECT_EQ(page.UnfilteredListAllowed, c.unfiltered);
        EXPECT_EQ(page.PageListAddon, "x");
        EXPECT_EQ(page.PageAthleteType, c.type);
        EXPECT_EQ(page.EffectiveAthleteType, c.effectiveType);
        EXPECT_EQ(page.PageEditMode, c.editMode);
        EXPECT_EQ(page.PhotoTitlesType, -1);
        EXPECT_EQ(page.RequestKind, -1);
        EXPECT_EQ(page.PageSchoolId, "SC1");
        EXPECT_EQ(page.PageSchoolName, utf8("一体校"));
        EXPECT_TRUE(page.ReloadNeeded);
        EXPECT_FALSE(page.FirstListLoaded);
        EXPECT_EQ(page.TabControl1->currentWidget()->objectName(), c.startTab);
    }
}

TEST_F(PagesTest, AthleteSetUpMarksReloadOnlyForAChangedContext)
{
    TFrmAthlete page;
    page.SetAthleteContext(22, "S1", 28, 0, "", false, true, false, 3, -1);
    page.ReloadNeeded = false;
    struct Step {
        const char* what;
        std::function<void(TFrmAthlete&)> change;
        bool reload;
    };
    const Step steps[] = {
        {"same context", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S1", 28, 0, "", false, true, false, 3, -1); }, false},
        {"other addon only", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S1", 28, 0, "f", false, false, false, 3, -1); }, false},
        {"type 28 to 29", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S1", 29, 0, "", false, false, false, 3, -1); }, false},
        {"type 28 to 12", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S1", 12, 0, "", false, false, false, 3, -1); }, true},
        {"function code", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S1", 12, 0, "", false, false, false, 9, -1); }, true},
        {"staff id", [](TFrmAthlete& p) { p.SetAthleteContext(22, "S2", 12, 0, "", false, false, false, 9, -1); }, true},
        {"same staff, other class", [](TFrmAthlete& p) { p.SetAthleteContext(20, "S2", 12, 0, "", false, false, false, 9, -1); }, true},
        {"a game", [](TFrmAthlete& p) { p.SetAthleteContext(20, "S2", 12, 7, "", false, false, false, 9, -1); }, true},
        {"game 0 keeps the game", [](TFrmAthlete& p) { p.SetAthleteContext(20, "S2", 12, 0, "", false, false, false, 9, -1); }, false},
        {"view kind", [](TFrmAthlete& p) { p.SetViewKind(5); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(page);
        EXPECT_EQ(page.ReloadNeeded, s.reload);
        page.ReloadNeeded = false;
    }
    EXPECT_EQ(page.PageAthleteType, 12);
    EXPECT_EQ(page.PageGameId, 7);
    EXPECT_EQ(page.PageUserClass, 20);

    page.ResetAthleteContext(20, "S2");
    EXPECT_EQ(page.PageGameId, 0);
    EXPECT_EQ(page.PageFunctionCode, 9);
    EXPECT_EQ(page.PhotoTitlesType, 0);
    EXPECT_EQ(page.PageAthleteType, 0);
    page.ResetAthleteContext(21, "S2");
    EXPECT_EQ(page.PageFunctionCode, 0);
}

// ---- entry page ----------------------------------------------------------------

TEST_F(PagesTest, EntryContextGameAndReload)
{
    // The stand-in answers nothing here; the failed sport list is a message.
    DialogService::UseScript(true);
    TFrmEntry page;
    page.SetEntryContext(22, "S1", 15, utf8("春季联赛"), 1, 9);
    EXPECT_EQ(page.UserClass, 22);
    EXPECT_EQ(page.StaffId, "S1");
    EXPECT_EQ(page.EntryDataSet, 9);
    EXPECT_EQ(page.EntryMode, 1);
    EXPECT_EQ(page.CurGameId, 15);
    EXPECT_EQ(page.CurGameName, utf8("春季联赛"));
    EXPECT_EQ(page.JudgeMode, -1);
    page.OpenEntryPage(0);
    EXPECT_EQ(page.lbFormTitle->text(), utf8("春季联赛--参赛报名"));
    EXPECT_EQ(page.LoadCount, 1);

    // The same positive game keeps the loaded page and its title.
    page.SetEntryContext(22, "S1", 15, utf8("别名"), 1, 9);
    EXPECT_EQ(page.CurGameName, utf8("春季联赛"));
    page.OpenEntryPage(0);
    EXPECT_EQ(page.LoadCount, 1);
    EXPECT_EQ(page.OpenCount, 2);

    // Another data set forgets the game; game id 0 asks for the game list again.
    page.SetJudgeEntryContext(22, "S1", 0, "", 0, 0, 1);
    EXPECT_EQ(page.JudgeMode, 1);
    EXPECT_EQ(page.EntryDataSet, 0);
    EXPECT_EQ(page.EntryMode, 0);
    EXPECT_EQ(page.CurGameId, 0);
    EXPECT_EQ(page.CurGameName, "");
    page.OpenEntryPage(0);
    EXPECT_EQ(page.LoadCount, 2);
    EXPECT_EQ(page.lbFormTitle->text(), utf8("--参赛报名"));

    page.SetEntryContext(22, "S1", 0, "", 0, 0);
    EXPECT_EQ(page.JudgeMode, -1);
    EXPECT_TRUE(page.ReloadMark);

    // A changed mode with the same positive game forgets it and takes it again.
    page.SetEntryContext(22, "S1", 15, utf8("春季联赛"), 1, 9);
    page.OpenEntryPage(0);
    page.SetEntryContext(22, "S1", 15, utf8("春季联赛"), 5, 9);
    EXPECT_EQ(page.CurGameId, 15);
    EXPECT_TRUE(page.ReloadMark);
    DialogService::UseScript(false);
}

// ---- staff page ----------------------------------------------------------------

TEST_F(PagesTest, StaffSetUpFormsKeepTheirArguments)
{
    struct Case {
        const char* what;
        std::function<void(TFrmStaff&)> setUp;
        int start, own, add, mode, type;
        const char* addon;
        int access;
        int queries;  // list queries OpenStaffPage sends
    };
    const Case cases[] = {
        {"plain", [](TFrmStaff& p) { p.SetStaffContext(30, "S1", 30, 9, "h"); }, -1, 0, 0, 9, 30, "h", 4, 0},
        {"ex", [](TFrmStaff& p) { p.SetStaffContextEx(30, "S1", 26, 10, "", true); }, -1, 0, 1, 10, 26, "", 3, 0},
        {"ex no add", [](TFrmStaff& p) { p.SetStaffContextEx(30, "S1", 27, 23, "h", false); }, -1, 0, 0, 23, 27, "h",
         4, 0},
        {"at query", [](TFrmStaff& p) { p.SetStaffContextAt(30, "S1", 23, 7, "h", false, false, -2); }, -2, 0, 0, 7,
         23, "h", 4, 1},
        {"at own", [](TFrmStaff& p) { p.SetStaffContextAt(30, "S1", 23, 1, "h", false, true, 0); }, 0, 1, 0, 1, 23,
         "h", 4, 0},
        {"at own resumes", [](TFrmStaff& p) { p.SetStaffContextAt(30, "S1", 27, 23, "", false, true, 0); }, 0, 1, 0,
         23, 27, "", 4, 1},
        {"at -2 resumes", [](TFrmStaff& p) { p.SetStaffContextAt(30, "S1", 27, 23, "", false, false, -2); }, -2, 0, 0,
         23, 27, "", 4, 0},
    };
    DialogService::UseScript(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFrmStaff page;
        c.setUp(page);
        EXPECT_EQ(page.UserClass, 30);
        EXPECT_EQ(page.OwnStaffId, "S1");
        EXPECT_EQ(page.StartOption, c.start);
        EXPECT_EQ(page.OwnRecordOnly, c.own != 0);
        EXPECT_EQ(page.CanAdd, c.add != 0);
        EXPECT_EQ(page.QueryAddon, c.addon);
        EXPECT_EQ(page.FunctionMode, c.mode);
        EXPECT_EQ(page.StaffType, c.type);
        EXPECT_EQ(page.AccessLevel, c.access);
        EXPECT_TRUE(page.Reconfigure);
        server().clearRequests();
        page.OpenStaffPage();
        EXPECT_FALSE(page.Reconfigure);
        EXPECT_NE(page.lbFormTitle->text(), utf8("人员资料管理"));
        int queries = 0;
        for (const auto& r : server().requests("Interface_Staff_Function"))
            queries += r.value("functitle") == "stafflist" ? 1 : 0;
        EXPECT_EQ(queries, c.queries);
    }
    DialogService::UseScript(false);
}

TEST_F(PagesTest, StaffReconfiguresForAnotherModeOrTypeOnly)
{
    DialogService::UseScript(true);
    TFrmStaff page;
    // The code lists ask the server: their requests show each reconfiguration.
    auto codeListLoads = [&] {
        int n = 0;
        for (const auto& r : server().requests("Interface_Common_Function_Portal"))
            n += r.value("functitle") == "nationalitylist" ? 1 : 0;
        return n;
    };
    page.SetStaffContextEx(30, "S1", 23, 3, "", true);
    page.OpenStaffPage();
    EXPECT_EQ(codeListLoads(), 1);
    page.SetStaffContext(30, "S2", 23, 3, "other");
    page.OpenStaffPage();
    EXPECT_EQ(codeListLoads(), 1);
    page.SetStaffContext(30, "S2", 27, 3, "");
    page.OpenStaffPage();
    EXPECT_EQ(codeListLoads(), 2);
    page.SetStaffContext(30, "S2", 27, 2, "");
    page.OpenStaffPage();
    EXPECT_EQ(codeListLoads(), 3);
    DialogService::UseScript(false);
}

TEST_F(PagesTest, StaffUnitPapersOperations)
{
    TFrmStaff page;
    page.SetStaffSchool("SC1", "一中");
    EXPECT_EQ(page.SchoolId, "SC1");
    EXPECT_EQ(page.SchoolName, utf8("一中"));
    EXPECT_FALSE(page.WideLayout);
    page.SetWideStaffLayout();
    EXPECT_TRUE(page.WideLayout);
    page.HideStaffQueryPanels();
    EXPECT_FALSE(page.plFunc_Athlete->isEnabled());
    for (QWidget* w : {page.plUserType, page.plQuery_Unit, page.plQuery_Sport, page.plQuery_School, page.plQuery_Other,
                       page.plQuery_ApproveType, page.plBtnRepoort, page.plbtnQuery})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    const QString notice = utf8("请上传单位营业执照或法人登记证照片、办学许可证照片【选择右侧图片类型，点击《照片登记》】");
    page.ShowStaffNotice(notice);
    EXPECT_FALSE(page.lbSchool->isHidden());
    EXPECT_EQ(page.lbSchool->text(), notice);
    EXPECT_EQ(page.lbSchool->height(), 30);
}

// ---- parameter page ------------------------------------------------------------

TEST_F(PagesTest, ParaModeTitlesAndGameToOpen)
{
    // A user without parameter rights: every mode ends on its own first tab.
    struct Case {
        int mode;
        int orgFunctionType;
        int gameToOpen;
        const char* title;
        bool newGameShown;
    };
    const Case cases[] = {
        {1, 0, 5, "运动员注册申报年度设置", false},
        {1, 10, 5, "运动员注册申报年度设置", false},
        {2, 0, 5, "裁判员注册管理参数设置", false},
        {3, 0, 5, "赛事竞赛规程设置", false},
        {3, 0, 0, "赛事竞赛规程设置", true},
        {3, 0, -1, "赛事竞赛规程设置", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " game " << c.gameToOpen);
        TFrmPara page;
        DM->Login.orgfunctype = c.orgFunctionType;
        DM->GameToOpen = c.gameToOpen;
        page.SetParaMode(c.mode);
        page.ApplyParaMode();
        EXPECT_EQ(page.ParaMode, c.mode);
        EXPECT_EQ(page.lbFormTitle->text(), utf8(c.title));
        EXPECT_EQ(page.plNewGame->isVisibleTo(page.TopToolBar), c.newGameShown);
        EXPECT_EQ(DM->GameToOpen, c.mode == 3 ? 0 : c.gameToOpen);
        EXPECT_EQ(page.CurrentGameID, c.mode == 3 && c.gameToOpen > 0 ? c.gameToOpen : 0);
    }
}

TEST_F(PagesTest, ParaLaysOutOnlyWhenTheModeChanges)
{
    TFrmPara page;
    EXPECT_EQ(page.ParaMode, -1);
    EXPECT_EQ(page.PreviousParaMode, -1);
    page.SetParaMode(3);
    page.ApplyParaMode();
    EXPECT_EQ(page.PreviousParaMode, -1);
    // The same mode again keeps the page as it is.
    page.lbFormTitle->setText(QStringLiteral("kept"));
    page.EditingFlag = page.ModifiedFlag = true;
    page.SetParaMode(3);
    page.ApplyParaMode();
    EXPECT_EQ(page.PreviousParaMode, 3);
    EXPECT_EQ(page.lbFormTitle->text(), QStringLiteral("kept"));
    EXPECT_FALSE(page.EditingFlag);
    EXPECT_FALSE(page.ModifiedFlag);
    // A game handed over while the rules show is taken.
    DM->GameToOpen = 8;
    page.SetParaMode(3);
    page.ApplyParaMode();
    EXPECT_EQ(page.lbFormTitle->text(), utf8("赛事竞赛规程设置"));
    EXPECT_EQ(page.CurrentGameID, 8);
    EXPECT_EQ(DM->GameToOpen, 0);
    page.SetParaMode(2);
    page.ApplyParaMode();
    EXPECT_EQ(page.lbFormTitle->text(), utf8("裁判员注册管理参数设置"));
    EXPECT_EQ(page.CurrentGameID, 0);
}

// ---- result, statistics and school pages ----------------------------------------

// The open operations load their lists from the server; the result page's
// own tests open them against the demo's answers.
TEST_F(PagesTest, ResultPageKeepsTheContextOfItsSetUps)
{
    TFrmResult page;
    server().clearRequests();
    page.SetPlanSchool("SC1", "一中");
    EXPECT_EQ(page.PlanSchoolId, "SC1");
    EXPECT_EQ(page.PlanSchoolName, utf8("一中"));
    EXPECT_TRUE(page.PlanBySchool);
    page.SetPlanSchoolId("U7");
    EXPECT_EQ(page.PlanSchoolId, "U7");
    EXPECT_EQ(page.PlanSchoolName, "U7");
    EXPECT_FALSE(page.PlanBySchool);

    // The kind refreshes the title of the notices tab at once, in the page's
    // first mode (query); the set-ups load nothing.
    page.SetNoticeKind(1);
    EXPECT_EQ(page.NoticeKind, 1);
    EXPECT_EQ(page.lbFormTitle->text(), utf8("单位内部通知下载查询"));
    EXPECT_EQ(page.OpenCount, 0);
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(PagesTest, ResultDocumentAndOnsitePagesOpenOncePerMode)
{
    TFrmResult_IRS irs;
    irs.OpenResultPublishing();
    EXPECT_EQ(irs.PageMode, 3);
    EXPECT_EQ(irs.lbFormTitle->text(), utf8("综合成绩处理及赛事信息发布控制"));
    // A message in the heading gives way to the page's own title when the
    // page is opened again; nothing else of it is opened anew.
    irs.lbFormTitle->setText(utf8("赛事成绩发布管理--上传文件不存在！"));
    irs.OpenResultPublishing();
    EXPECT_EQ(irs.OpenCount, 1);
    EXPECT_EQ(irs.lbFormTitle->text(), utf8("综合成绩处理及赛事信息发布控制"));
    irs.OpenResultQuery();
    EXPECT_EQ(irs.PageMode, 4);
    EXPECT_EQ(irs.OpenCount, 2);
    EXPECT_EQ(irs.lbFormTitle->text(), utf8("综合成绩及赛事信息发布查询"));
    irs.OpenResultPublishing();
    EXPECT_EQ(irs.OpenCount, 3);

    TFrmResult_VRS vrs;
    vrs.OpenOnsiteResults();
    EXPECT_EQ(vrs.PageMode, 3);
    EXPECT_EQ(vrs.OpenState, 2);
    EXPECT_EQ(vrs.lbFormTitle->text(), utf8("赛事编排及现场成绩处理"));
    vrs.OpenOnsiteResults();
    EXPECT_EQ(vrs.OpenCount, 1);
}

TEST_F(PagesTest, SingleOpenerPages)
{
    TFrmTotal total;
    total.ShowAthleteStatistics();
    EXPECT_EQ(total.QueryMode, 1);
    EXPECT_EQ(total.OpenCount, 1);
    EXPECT_EQ(total.lbFormTitle->text(), utf8("运动员注册统计查询"));
    // A later opening keeps the mode and does not lay out the bar again.
    total.lbFormTitle->setText("kept");
    total.ShowAthleteStatistics();
    EXPECT_EQ(total.QueryMode, 1);
    EXPECT_EQ(total.OpenCount, 2);
    EXPECT_EQ(total.lbFormTitle->text(), "kept");

    // A user who is neither manager nor sports school: tab 2, no schools, no tab 1.
    TFrmSchoolPara school;
    school.OpenSchoolPara();
    EXPECT_EQ(school.OpenCount, 1);
    EXPECT_EQ(school.TabControl1->currentWidget(), school.tabSchoolPara2);
    EXPECT_EQ(school.cmbSchools->count(), 0);
    EXPECT_TRUE(school.btnSchoolPara->isHidden());
    EXPECT_EQ(school.lbFormTitle->text(), utf8("体校参数设置"));
    school.OpenSchoolPara();
    EXPECT_EQ(school.OpenCount, 2);

    TFrmPersonal personal;
    personal.OpenPersonalCenter();
    EXPECT_EQ(personal.OpenCount, 1);
    EXPECT_EQ(personal.windowTitle(), utf8("个人中心"));
    EXPECT_EQ(personal.lbFormTitle->text(), utf8("用户个人中心"));

    TFrmInterfaceTest console;
    int starts = 0, ends = 0;
    console.SetTestWorkStart([&] { ++starts; });
    console.SetTestWorkEnd([&] { ++ends; });
    console.OpenInterfaceTest();
    ASSERT_TRUE(console.TestWorkStart && console.TestWorkEnd);
    console.TestWorkStart();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(console.OpenCount, 1);
}
