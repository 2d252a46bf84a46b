// The page shell as the main window uses it: what a new page holds, the open
// operations with their tab, mode, title and list, the title line's table,
// the upload panels of the page mode, the resize rule of the identity check,
// and the card reader and camera stopped by the page's and the main window's
// window events.
#include "ResultTestSupport.h"

#include "MainWindowTestSupport.h"

#include "CameraSource.h"
#include "ComboEdit.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

using devserver::Role;

namespace {

// How a title line is drawn: colour and point size.
struct TitleLook {
    // brown tells the two known title colours apart: true for #A52A2A, false for #5F9EA0.
    QString text;
    bool brown;
    int pointSize;
};

TitleLook lookOf(QLabel* title)
{
    const QString sheet = title->styleSheet();
    // The two tests are compared with !=, so exactly one of the colours must occur in the style
    // sheet. This is what allows a false brown to stand for the plain colour and not for an
    // unknown one.
    EXPECT_TRUE(sheet.contains("#A52A2A", Qt::CaseInsensitive) != sheet.contains("#5F9EA0", Qt::CaseInsensitive))
        << sheet.toStdString();
    return {title->text(), sheet.contains("#A52A2A", Qt::CaseInsensitive), title->font().pointSize()};
}

// Counts the logged requests of one method that carry the given functitle. The log keeps growing
// during a test, so a caller interested in one step has to compare the count before and after it.
int titledRequests(devserver::Server& server, const char* method, const char* functitle)
{
    int count = 0;
    for (const auto& r : server.requests(method))
        if (r.value("functitle") == functitle)
            ++count;
    return count;
}

}  // namespace

class ResultShellTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        ResultDemoTest::SetUp();
        // Signs in after the base's SetUp, so the page already exists by then. Role 22 at level 9
        // is the starting point; tests about other roles sign in again.
        signIn(22, 9);
    }

    // Changes the login record and the session but does not touch the page. Tests therefore sign
    // in first and open a tab afterwards, so that the opening runs under the new role and level.
    void signIn(int role, int power)
    {
        LoginRecord& login = DM->Login;
        login.userid = "13800000001";
        login.staffid = "S0001";
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.orgname = u8("示范市体育局");
        login.name = u8("李卫东");
        login.sport = u8("田径");
        login.unit = u8("示范县体育局");
        login.userflag = role;
        login.userpower = power;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    void expectPlainTitle(const QString& text)
    {
        const TitleLook look = lookOf(page->lbFormTitle);
        EXPECT_EQ(look.text, text);
        EXPECT_FALSE(look.brown);
        EXPECT_EQ(look.pointSize, 16);
    }
};

TEST_F(ResultShellTest, NewPageHoldsItsStartingState)
{
    TFrmResult& p = *page;
    EXPECT_EQ(p.objectName(), "FrmResult");
    EXPECT_EQ(p.windowTitle(), u8("竞赛成绩"));
    expectPlainTitle(u8("通知文档或训练计划管理"));
    EXPECT_EQ(p.PageMode, 4);
    EXPECT_EQ(p.NoticeKind, 0);
    EXPECT_EQ(p.PageFunction, 0);
    EXPECT_EQ(p.SelectedDocId, "");
    EXPECT_EQ(p.PlanSchoolId, "");
    EXPECT_EQ(p.PlanSchoolName, "");
    EXPECT_FALSE(p.PlanBySchool);
    EXPECT_EQ(p.PlanGroupFlag, 1);
    EXPECT_EQ(p.PlanOnlyHave, 1);
    // -1 stands for no game chosen yet; the venue check replaces it.
    EXPECT_EQ(p.CheckGameId, -1);
    EXPECT_EQ(p.DisplayFontName, u8("微软雅黑"));
    for (const QStringList& list : p.PageLists)
        EXPECT_TRUE(list.isEmpty());
    EXPECT_NE(p.ResultsClient1, nullptr);
    EXPECT_NE(p.ResultsClient2, nullptr);
    // The two clients must be separate objects, not one shared by both pointers.
    EXPECT_NE(p.ResultsClient1.get(), p.ResultsClient2.get());

    // The tabs, their headers hidden: only the open operations choose one; the
    // fourth, the on-site LED tab, has no opener.
    ASSERT_EQ(p.TabControl1->count(), 4);
    EXPECT_EQ(p.TabControl1->widget(0), p.tabNotice);
    EXPECT_EQ(p.TabControl1->widget(1), p.tabCoachPlan);
    EXPECT_EQ(p.TabControl1->widget(2), p.tabVerify);
    EXPECT_EQ(p.TabControl1->widget(3), p.tabResultVRS);
    EXPECT_EQ(p.TabControl1->tabText(0), u8("通知及文档模版"));
    EXPECT_FALSE(p.TabControl1->tabBar()->isVisible());

    // isHidden() reports whether the widget itself was hidden. isVisible() would also be false for
    // a shown panel whose parent or tab is not on screen, and so would prove less.
    EXPECT_TRUE(p.plQueryGame->isHidden());
    EXPECT_TRUE(p.plFaceMatch->isHidden());
    EXPECT_TRUE(p.lbStaffGroupNo->isHidden());
    EXPECT_TRUE(p.rdOrderCoach->isChecked());
    EXPECT_FALSE(p.raOrderYearMonth->isChecked());
    // A page made at start-up asks the organisation's server nothing.
    int orgRequests = 0;
    // Other roles, such as the central server, may have been asked during start-up; requests to
    // the organisation's server alone are counted.
    for (const auto& r : server().requests())
        orgRequests += r.role == Role::Org ? 1 : 0;
    EXPECT_EQ(orgRequests, 0);
}

TEST_F(ResultShellTest, OpenersChooseTheirTabModeAndTitleAndLoadTheirList)
{
    // The tab is a pointer to member, so the table can name it without a page at hand.
    // noticeUpload is compared just on the notices tab and planFunctions on the plan tab; for the
    // identity checks neither is looked at.
    struct Case {
        const char* what;
        int role, power;
        std::function<void(TFrmResult&)> open;  // as the main window calls them for the role
        QWidget* TFrmResult::*tab;
        int pageFunction, pageMode;
        const char* title;
        bool noticeUpload, planFunctions;  // on the tab opened
        const char* method;
        const char* functitle;
    };
    // The order matters, because one page goes through all the cases. The plans opened after a
    // query show that OpenCoachPlans sets mode 3 itself. The identity checks expect mode 4 only
    // because the notices query before them left it; placed after a plan case they would find 3.
    const Case cases[] = {
        {"notices of a manager", 22, 9, [](TFrmResult& p) { p.SetNoticeKind(0); p.OpenNoticesManage(); },
         &TFrmResult::tabNotice, 7, 3, "注册及竞赛通知发布管理", true, false, "Interface_Notice_Function", "noticelist"},
        {"plans of a school coach after notices managed", 23, 5,
         [](TFrmResult& p) { p.SetPlanSchool("SCH01", u8("示范市体育运动学校")); p.OpenCoachPlans(); },
         &TFrmResult::tabCoachPlan, 9, 3, "教练训练计划管理", false, true, "Interface_School_Function",
         "plancoachlist"},
        {"notices of level 8", 22, 8, [](TFrmResult& p) { p.SetNoticeKind(0); p.OpenNoticesQuery(); },
         &TFrmResult::tabNotice, 7, 4, "注册及竞赛通知下载查询", false, false, "Interface_Notice_Function",
         "noticelist"},
        {"plans of a unit after notices queried", 20, 6,
         [](TFrmResult& p) { p.SetPlanSchoolId(u8("示范县体育局")); p.OpenCoachPlans(); },
         &TFrmResult::tabCoachPlan, 9, 3, "教练训练计划管理", false, true, "Interface_School_Function",
         "plancoachlist"},
        {"unread notices from the home page", 20, 6, [](TFrmResult& p) { p.SetNoticeKind(0); p.OpenNoticesQuery(); },
         &TFrmResult::tabNotice, 7, 4, "注册及竞赛通知下载查询", false, false, "Interface_Notice_Function",
         "noticelist"},
        // The identity checks keep the page mode and write their own titles.
        {"bone-age check", 22, 9, [](TFrmResult& p) { p.OpenBoneAgeCheck(); }, &TFrmResult::tabVerify, 4, 4,
         "示范市体育局-骨龄采集身份验证", false, false, "Interface_Staff_Function", "groupno"},
        {"venue check", 22, 9, [](TFrmResult& p) { p.OpenVenueCheck(); }, &TFrmResult::tabVerify, 3, 4,
         "示范市第一届运动会-运动员参赛身份验证", false, false, "Interface_Get_GameList", "verifygamelist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(c.role, c.power);
        // As the venue check leaves the bar.
        page->plQueryGame->show();
        // Both counts are taken just before opening. The checks below ask for exactly one more
        // opening and one more list request, which catches a list that is not loaded as well as
        // one loaded twice.
        const int opened = page->OpenCount;
        const int loads = titledRequests(server(), c.method, c.functitle);
        c.open(*page);
        EXPECT_EQ(page->OpenCount, opened + 1);
        EXPECT_EQ(page->TabControl1->currentWidget(), page.get()->*c.tab);
        EXPECT_EQ(page->PageFunction, c.pageFunction);
        EXPECT_EQ(page->PageMode, c.pageMode);
        expectPlainTitle(u8(c.title));
        // Page function 4 goes with verify type 38, function 3 with type 30. The game bar was
        // shown by force above, so the bone-age check passes only if its opening hides the bar.
        if (c.tab == &TFrmResult::tabVerify) {
            EXPECT_EQ(page->CheckVerifyType, c.pageFunction == 4 ? 38 : 30);
            EXPECT_EQ(page->plQueryGame->isVisible(), c.pageFunction == 3);
        } else {
            EXPECT_TRUE(page->plQueryGame->isHidden());
            if (c.tab == &TFrmResult::tabNotice)
                EXPECT_EQ(page->plFunc_Notice->isVisible(), c.noticeUpload);
            else
                EXPECT_EQ(page->plFunc_Plan->isVisible(), c.planFunctions);
        }
        EXPECT_EQ(titledRequests(server(), c.method, c.functitle), loads + 1);
    }
}

TEST_F(ResultShellTest, OnlyACoachGetsTheNamingAidOfPlanFiles)
{
    signIn(23, 5);
    page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
    page->OpenCoachPlans();
    ASSERT_TRUE(page->plPlanFileAttach->isVisible());
    // What an earlier upload left.
    PageDrive::clickTick(page->chkFormatFileName);
    ASSERT_TRUE(page->chkFormatFileName->isChecked());
    // Gives the picker a real choice, and the next line makes sure that its text is not empty.
    // Otherwise the reset after the second opening could not be told from a picker that was never
    // set.
    page->cmbPlanType->setCurrentIndex(0);
    ASSERT_NE(page->cmbPlanType->currentText(), "");

    // The same coach opens the tab a second time: the tick and the plan type must be gone, while
    // the panel stays visible. Sport and name in the labels come from the login record.
    page->OpenCoachPlans();
    EXPECT_TRUE(page->plPlanFileAttach->isVisible());
    EXPECT_FALSE(page->chkFormatFileName->isChecked());
    EXPECT_EQ(page->cmbPlanType->currentIndex(), -1);
    EXPECT_EQ(page->cmbPlanType->currentText(), "");
    EXPECT_EQ(page->lbCoachSport->text(), u8("田径-"));
    EXPECT_EQ(page->lbCoachName->text(), u8("-李卫东-"));
    EXPECT_TRUE(page->plPlanSport->isHidden());

    // These roles keep the plan functions but lose the naming panel. The coach's opening left that
    // panel visible, so each opening here has to cope with the state of the one before.
    for (const int role : {22, 30, 20}) {
        SCOPED_TRACE(role);
        signIn(role, 9);
        page->SetPlanSchoolId(u8("示范县体育局"));
        page->OpenCoachPlans();
        EXPECT_TRUE(page->plFunc_Plan->isVisible());
        EXPECT_TRUE(page->plPlanFileAttach->isHidden());
        EXPECT_TRUE(page->plPlanSport->isHidden());
    }
}

TEST_F(ResultShellTest, PlansWithoutAnOwnerShowTheTabAndAskNothing)
{
    // An empty owner must leave PlanSchoolName empty as well. The tab, the page function and the
    // title still change; just the list request is left out.
    page->SetPlanSchoolId(QString());
    EXPECT_EQ(page->PlanSchoolName, "");
    page->OpenCoachPlans();
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabCoachPlan);
    EXPECT_EQ(page->PageFunction, 9);
    expectPlainTitle(u8("教练训练计划管理"));
    // A plain zero is enough here, without a count taken beforehand, because nothing earlier in
    // this test opens the plans.
    EXPECT_EQ(titledRequests(server(), "Interface_School_Function", "plancoachlist"), 0);
}

TEST_F(ResultShellTest, TitleByTabModeAndKindWithAndWithoutASuffix)
{
    struct Kind {
        int kind, orgFunctionType;
        const char* text;
    };
    // The organisation type matters for the school kinds: 2 and 5 read 学校 with type 0 and 基地 with
    // type 6, while kind 6 keeps its text under type 6. Kind 9 gets the same text as kind 6.
    const Kind kinds[] = {
        {0, 0, "注册及竞赛通知"},     {1, 0, "单位内部通知"},     {2, 0, "学校内部通知"},
        {2, 6, "基地内部通知"},       {3, 0, "注册及竞赛公用文档"}, {4, 0, "单位内部公用文档"},
        {5, 0, "学校内部公用文档"},   {5, 6, "基地内部公用文档"},   {6, 0, "公用文档模版"},
        {9, 0, "公用文档模版"},       {6, 6, "公用文档模版"},
    };
    for (const Kind& k : kinds) {
        for (const bool manage : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " type " << k.orgFunctionType << " manage "
                                            << manage);
            // Set before the kind and the opening, because the title is built from the login's
            // type during those calls.
            DM->Login.orgfunctype = k.orgFunctionType;
            page->SetNoticeKind(k.kind);
            if (manage)
                page->OpenNoticesManage();
            else
                page->OpenNoticesQuery();
            expectPlainTitle(u8(k.text) + (manage ? u8("发布管理") : u8("下载查询")));
        }
    }
    DM->Login.orgfunctype = 0;

    // Progress and errors ride on the title in brown and smaller; an empty
    // suffix brings the plain title back.
    page->SetNoticeKind(0);
    page->OpenNoticesQuery();
    // A suffix is joined to the base title with two hyphens. The base is worked out anew by tab,
    // mode and kind, so a later suffix replaces the earlier one and does not pile up behind it.
    page->UpdateResultTitle(u8("文件不存在！"));
    TitleLook look = lookOf(page->lbFormTitle);
    EXPECT_EQ(look.text, u8("注册及竞赛通知下载查询--文件不存在！"));
    EXPECT_TRUE(look.brown);
    EXPECT_EQ(look.pointSize, 14);
    page->UpdateResultTitle(QString());
    expectPlainTitle(u8("注册及竞赛通知下载查询"));

    // The kind alone refreshes the title of the notices tab.
    page->SetNoticeKind(4);
    expectPlainTitle(u8("单位内部公用文档下载查询"));

    page->SetPlanSchoolId(u8("示范县体育局"));
    page->OpenCoachPlans();
    expectPlainTitle(u8("教练训练计划管理"));
    page->UpdateResultTitle(u8("正在上传，请稍候......"));
    look = lookOf(page->lbFormTitle);
    EXPECT_EQ(look.text, u8("教练训练计划管理--正在上传，请稍候......"));
    EXPECT_TRUE(look.brown);
    EXPECT_EQ(look.pointSize, 14);
    // The mode alone rewrites the title of the plan tab, from 管理 to 查询, and takes the brown
    // progress text away with it.
    page->SetPageMode(4);
    expectPlainTitle(u8("教练训练计划查询"));

    // The identity check's tab has no base text of its own.
    page->OpenVenueCheck();
    // Opening the venue check wrote its own title, but the suffix is not appended to that. With an
    // empty base the result is just the hyphens and the message, and clearing the suffix leaves an
    // empty title instead of restoring the check's.
    page->UpdateResultTitle(u8("读卡失败"));
    look = lookOf(page->lbFormTitle);
    EXPECT_EQ(look.text, u8("--读卡失败"));
    EXPECT_TRUE(look.brown);
    page->UpdateResultTitle(QString());
    expectPlainTitle("");
}

TEST_F(ResultShellTest, PageModeSwitchesTheUploadPanelOfTheActiveTabOnly)
{
    page->SetNoticeKind(0);
    page->OpenNoticesManage();
    ASSERT_TRUE(page->plFunc_Notice->isVisible());
    // Hidden by hand so that the plan panel starts in a known state. If switching the mode on the
    // notices tab touched it, the return to mode 3 would show it again.
    page->plFunc_Plan->hide();
    page->SetPageMode(4);
    EXPECT_TRUE(page->plFunc_Notice->isHidden());
    EXPECT_TRUE(page->plFunc_Plan->isHidden());
    page->SetPageMode(3);
    EXPECT_TRUE(page->plFunc_Notice->isVisible());
    EXPECT_TRUE(page->plFunc_Plan->isHidden());

    page->SetPlanSchoolId(u8("示范县体育局"));
    page->OpenCoachPlans();
    EXPECT_TRUE(page->plFunc_Plan->isVisible());
    page->SetPageMode(4);
    EXPECT_TRUE(page->plFunc_Plan->isHidden());
    // The notices tab is no longer in front, so isVisible() would be false in either case.
    // isHidden() tells whether the mode switch hid the panel itself.
    EXPECT_FALSE(page->plFunc_Notice->isHidden());
    page->SetPageMode(3);
    EXPECT_FALSE(page->plFunc_Plan->isHidden());

    page->OpenVenueCheck();
    // On the identity check the new mode is stored, yet neither upload panel follows it. Both were
    // left shown, so a hidden one would mean that the switch reached beyond its tab.
    page->SetPageMode(4);
    EXPECT_EQ(page->PageMode, 4);
    EXPECT_FALSE(page->plFunc_Plan->isHidden());
    EXPECT_FALSE(page->plFunc_Notice->isHidden());
}

TEST_F(ResultShellTest, CheckPanelsNarrowOnlyWhileTheInformationIsNarrow)
{
    // Measured before any resizing, as the reference for the rest of the test. The narrow page
    // adds 260 to the two side panels, so the information would get about 250 and lack about 50.
    const int designWidth = page->plVerify_Func->width();
    // A page where the information would get about 250 of its 300.
    const int narrowPage = page->plVerify_Left->width() + designWidth + 260;
    // The resize may arrive late, hence the wait for the width. Events are processed once more
    // afterwards so that layout work still queued is done before panel widths are compared.
    auto resizePage = [&](int width) {
        page->resize(width, 900);
        EXPECT_TRUE(waitUntil([&] { return page->width() == width; }, 2000)) << page->width() << " " << width;
        QCoreApplication::processEvents();
    };

    // Another tab: nothing changes, whatever the width.
    page->SetNoticeKind(0);
    page->OpenNoticesQuery();
    resizePage(narrowPage);
    EXPECT_EQ(page->plVerify_Func->width(), designWidth);
    resizePage(1400);

    // Wide enough: the information keeps its 300 and more, nothing changes.
    page->OpenVenueCheck();
    QCoreApplication::processEvents();
    EXPECT_GE(page->plVerify_info->width(), 300);
    EXPECT_EQ(page->plVerify_Func->width(), designWidth);

    // Narrower: the function panel gives up what the information lacks.
    resizePage(narrowPage);
    // The function panel must give up just what is missing, which puts the information at exactly
    // 300 and not merely above it.
    EXPECT_TRUE(waitUntil([&] { return page->plVerify_info->width() == 300; }, 2000))
        << page->plVerify_info->width();
    const int narrowed = page->plVerify_Func->width();
    EXPECT_LT(narrowed, designWidth);

    // Wider again, or on another tab: left as it is.
    resizePage(1400);
    // Narrowing works in one direction: the width given up is not handed back when the page grows.
    // Code that reads this panel's width cannot take it for the design width.
    EXPECT_EQ(page->plVerify_Func->width(), narrowed);
    page->OpenNoticesQuery();
    resizePage(narrowPage - 20);
    EXPECT_EQ(page->plVerify_Func->width(), narrowed);
}

TEST_F(ResultShellTest, HidingOrClosingThePageStopsTheReader)
{
    page->OpenVenueCheck();
    auto owned = std::make_unique<SimulatedIdCardReader>();
    // The frame takes over the reader through the move, so owned is empty from here on and the
    // test watches the reader through the frame.
    page->myIDCardFrame->SetReader(std::move(owned));
    PageDrive::click(page->btnIDCardQuery);
    ASSERT_TRUE(page->myIDCardFrame->IsReading());

    page->hide();
    EXPECT_FALSE(page->myIDCardFrame->IsReading());
    // Hidden while not reading: nothing to stop.
    page->show();
    page->hide();
    EXPECT_FALSE(page->myIDCardFrame->IsReading());

    page->show();
    // Gives the frame a work mode other than 0. Closing must then both stop the reading and set
    // the mode back to 0, whereas for hiding just the stop is checked.
    page->myIDCardFrame->SetReaderWorkMode(5);
    PageDrive::click(page->btnIDCardQuery);
    ASSERT_TRUE(page->myIDCardFrame->IsReading());
    page->close();
    EXPECT_FALSE(page->myIDCardFrame->IsReading());
    EXPECT_EQ(page->myIDCardFrame->WorkMode(), 0);
}

// ---- the main window's logout and close ---------------------------------------------------

class ResultMainWindowTest : public MainWindowTest {
protected:
    // The venue check open with its card reader reading and its camera on.
    void startCheckDevices()
    {
        // Registered before the click, since opening the venue check already asks the server for
        // its games.
        devserver::registerDemoMethods(server());
        click("btnGame_Verify");
        ASSERT_EQ(result->PageFunction, 3);
        frame = result->myIDCardFrame;
        frame->SetReader(std::make_unique<SimulatedIdCardReader>());
        PageDrive::click(result->btnIDCardQuery);
        ASSERT_TRUE(frame->IsReading());
        // Kept in a QPointer, as is the frame. Both belong to a page that a logout replaces, and a
        // QPointer turns null when its object is deleted, so the tests can see whether the old
        // objects still exist before asking them.
        camera = new SimulatedCamera;
        result->frmFaceMatch->SetCameraSource(camera);
        camera->SetActive(true);
        ASSERT_TRUE(result->frmFaceMatch->IsCameraActive());
    }

    QPointer<TIDCard_Frame> frame;
    QPointer<SimulatedCamera> camera;
};

TEST_F(ResultMainWindowTest, LogoutStopsTheReaderAndTheCamera)
{
    startCheckDevices();
    personal->btnLogOutClick();
    // The old pages go only once the logout's handler has returned.
    ASSERT_TRUE(frame && camera);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_FALSE(camera->IsActive());
    // After the logout, result already stands for a new page with its own frame. The assertions
    // above therefore ask the remembered old frame; asking result would test a reader that was
    // never started.
    EXPECT_NE(result->myIDCardFrame, frame.data());
}

TEST_F(ResultMainWindowTest, OnlyARealCloseStopsTheReaderAndTheCamera)
{
    startCheckDevices();
    window->show();
    // The answer is queued beforehand because close() asks its question while it runs. With No the
    // window stays, and reader and camera must go on working: stopping them before the answer is
    // known would fail here.
    DialogService::PushAnswer(DialogService::No);
    window->close();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(frame->IsReading());
    EXPECT_TRUE(camera->IsActive());

    // The same window is closed again, this time with Yes. Both devices were still running after
    // the refusal, so it is this close that stops them.
    DialogService::PushAnswer(DialogService::Yes);
    window->close();
    EXPECT_FALSE(frame->IsReading());
    EXPECT_FALSE(camera->IsActive());
}
