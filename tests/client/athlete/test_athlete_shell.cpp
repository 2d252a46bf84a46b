// The page's opening by function code: what it shows, its title, its list
// look and photo kinds, and a failed first load retried on the next opening.
#include "AthleteTestSupport.h"

#include "IDCardFmx.h"
#include "IdCardReader.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

namespace {

// Two kinds as the server sends them: "0" with a size of 358 by 441, "11" with empty strings for
// both sizes. The empty width matters, because a later test checks that the page keeps it as it
// came.
Reply photoKinds()
{
    return Reply::rows(parsedJson(R"([{"phototitle":"证件照","photoid":"0","width":"358","height":"441"},
                                      {"phototitle":"户口本","photoid":"11","width":"","height":""}])"),
                       8);
}

}  // namespace

// Gives each test a server that knows the photo kinds and an athlete list with no rows. The tests
// then open one page several times under different contexts and judge it by its widgets and by the
// requests the server recorded.
class AthleteShellTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // Both answers belong to the same interface and differ only in the last argument, the
        // functitle, so a test can replace one of them and leave the other standing.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", photoKinds(), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson("[]"), 8), "athletelist");
    }
};

// One page goes through all the rows without being rebuilt, so a row also proves that the set-up
// undoes what the row before it had ticked, disabled or hidden.
TEST_F(AthleteShellTest, EachCodeTakesItsTitleListLookAndFilters)
{
    struct Case {
        // loginFlag goes into the login record, the other four into the page's context. In the
        // rows below loginFlag and userClass are equal, and owner differs from -1 only for code
        // 13.
        int loginFlag, userClass, type, code, owner;
        const char* title;
        // Ticked and enabled are separate columns because a filter can be ticked and locked at
        // once: code 7 expects the to-do filter ticked but disabled.
        bool checkMode, selection, allShown, toDoTicked, toDoEnabled, allInfoTicked, allInfoEnabled, failEnabled,
            approvePanel;
        const char* counts;
    };
    // The same code can give different results by type. Code 2 with type 11 ticks the all-info
    // filter, with type 16 it leaves it unticked and takes the school group's title, and with type
    // 22 it keeps the title of type 11 but disables the filters. Code 3 differs by user: 22 may
    // use the filters, 20 may not.
    const Case cases[] = {
        {22, 22, 11, 1, -1, "运动员注册申报", true, true, true, false, true, false, true, true, true, ""},
        {30, 30, 11, 11, -1, "运动员首次注册申报", true, true, true, false, true, false, true, false, true, ""},
        {22, 22, 11, 12, -1, "运动员年度确认申报", true, true, true, false, true, false, true, true, true, ""},
        {22, 22, 11, 2, -1, "运动员注册审核", true, false, true, true, true, true, true, true, true, "勾选可批量审核"},
        {22, 22, 16, 2, -1, "学校组注册审核", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 13, -2, "运动员首次注册审核", true, false, true, true, true, false, false, true, true, "勾选可批量审核"},
        {22, 22, 16, 14, -1, "学校组年度确认审核", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 16, -1, "首次注册资料不全名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 16, 17, -1, "学校组年度确认身份证过期名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 11, 17, -1, "年度确认身份证过期名单", true, false, true, true, true, false, true, true, true, "勾选可批量审核"},
        {22, 22, 22, 2, -1, "运动员注册审核", true, false, true, false, false, false, false, false, false, "勾选可批量审核"},
        {22, 22, 11, 6, -1, "业务申请审核", true, false, true, false, true, false, false, false, true, "勾选可批量审核"},
        {22, 22, 11, 7, -1, "体校业务申请审核", false, true, true, true, false, false, false, false, false, ""},
        {22, 22, 11, 3, -1, "运动员资料管理", false, true, false, false, true, false, true, true, true, ""},
        {20, 20, 11, 3, -1, "运动员资料管理", false, true, false, false, false, false, false, false, false, ""},
        {22, 22, 11, 18, -1, "备案运动员名单", false, true, false, false, false, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " type " << c.type << " flag " << c.loginFlag);
        // The login flag, the context and the view kind are in place before ConfigureAthletePage
        // runs. It is called directly here, so the table tests the set-up step and not a whole
        // opening.
        DM->Login.userflag = c.loginFlag;
        page->SetAthleteContext(c.userClass, "5001", c.type, 0, QString(), true, false, false, c.code, c.owner);
        page->SetViewKind(1);
        page->ConfigureAthletePage(c.userClass, c.type);
        EXPECT_EQ(page->lbFormTitle->text(), u8(c.title));
        EXPECT_EQ(page->ListAthletes->checkMode(), c.checkMode);
        EXPECT_EQ(page->ListAthletes->selectionShown(), c.selection);
        // isHidden reads the widget's own state, so the check holds even if a parent is not on
        // screen, where isVisible would be false for every child.
        EXPECT_EQ(!page->chkAllAthletes->isHidden(), c.allShown);
        EXPECT_EQ(page->chkOnlyToDo->isChecked(), c.toDoTicked);
        EXPECT_EQ(page->chkOnlyToDo->isEnabled(), c.toDoEnabled);
        EXPECT_EQ(page->chkOnlyAllInfo->isChecked(), c.allInfoTicked);
        EXPECT_EQ(page->chkOnlyAllInfo->isEnabled(), c.allInfoEnabled);
        EXPECT_EQ(page->chkOnlyFail->isEnabled(), c.failEnabled);
        // The passed filter has no column of its own: it must be enabled exactly when the failed
        // filter is.
        EXPECT_EQ(page->chkOnlyOK->isEnabled(), c.failEnabled);
        EXPECT_EQ(!page->plQuery_ApproveType->isHidden(), c.approvePanel);
        EXPECT_EQ(page->lbAthleteCounts->text(), u8(c.counts));
    }
}

TEST_F(AthleteShellTest, OperationListForTheTrainingTeamAndTheSchoolTitle)
{
    // The login fields are filled before the opening, whose title must then be the school's name
    // and not a function title as in the table above.
    DM->Login.isschoolcoach = true;
    DM->Login.schoolname = u8("示范市体育运动学校");
    open(23, 12, 9, true, -1, 6);
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市体育运动学校"));
    EXPECT_EQ(page->ListAthletes->buttonText(), u8("操作"));
    EXPECT_EQ(page->ListAthletes->buttonWidth(), 40);
    EXPECT_TRUE(page->chkAllAthletes->isHidden());
    EXPECT_TRUE(page->lbInfoStatus->isHidden());
    EXPECT_TRUE(page->plImage1->isHidden());
    EXPECT_EQ(page->lbQuality->text(), u8("集训状态"));
    EXPECT_EQ(page->edtNationEnrollNo->placeholderText(), u8("已注册无单位填√标记"));
}

// The number of recorded "phototitles" requests shows whether the kinds were loaded again or kept.
// The count is never cleared here, so it runs on from 1 to 2 over the openings.
TEST_F(AthleteShellTest, PhotoKindsComeWithEverySetUpAndTheBoneAgeKindForTheReviewer)
{
    open(22, 11, 3);
    ASSERT_EQ(titled("phototitles").size(), 1u);
    EXPECT_EQ(titled("phototitles")[0].keys(),
              (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle", "athleteid",
                                        "athletetype"}));
    EXPECT_EQ(titled("phototitles")[0].value("athletetype"), "11");
    // The server sent only "0" and "11"; the page itself adds "92" at the end for user 22. The
    // three lists run in parallel, so the added kind also has a caption at index 2 and a width of
    // "0".
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11", "92"}));
    EXPECT_EQ(page->cmbPhotoTitles->itemText(2), u8("骨龄采集照片"));
    EXPECT_EQ(page->PhotoTitleWidths, (QStringList{"358", "", "0"}));
    // Filling the box must not choose a kind for the user.
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    // The page remembers the athlete type its kinds were loaded for; a failed load leaves -1 here,
    // as the next test shows.
    EXPECT_EQ(page->PhotoTitlesType, 11);

    // The same context again: no reload, no request.
    open(22, 11, 3);
    EXPECT_EQ(titled("phototitles").size(), 1u);

    // Another user: the server's kinds only.
    DM->Login.userflag = 20;
    open(20, 11, 1);
    // The athlete type is still 11, but the user and the code have changed, and the kinds are
    // requested a second time.
    EXPECT_EQ(titled("phototitles").size(), 2u);
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "11"}));

    // After a reset the type is 0: the kinds are emptied.
    page->ResetAthleteContext(20, "5001");
    // No new context is passed after the reset, so the flag is raised by hand to make this opening
    // run the set-up again.
    page->ReloadNeeded = true;
    page->OpenAthletePage();
    EXPECT_EQ(page->cmbPhotoTitles->count(), 0);
    // Still two: for type 0 the box is emptied without asking the server.
    EXPECT_EQ(titled("phototitles").size(), 2u);
}

TEST_F(AthleteShellTest, AFailedPhotoKindRequestIsAskedAgain)
{
    // The error is used up by one request; after it the fixture's standing answer applies again,
    // which lets the second set-up succeed.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "busy"), "phototitles");
    open(22, 11, 3);
    // With -1 stored, the next set-up for type 11 does not take the kinds as already loaded. Had
    // 11 been stored, the box would stay empty.
    EXPECT_EQ(page->PhotoTitlesType, -1);
    EXPECT_EQ(page->cmbPhotoTitles->count(), 0);
    page->ConfigureAthletePage(22, 11);
    EXPECT_EQ(page->PhotoTitlesType, 11);
    // The server's two kinds and the one the page adds for user 22.
    EXPECT_EQ(page->PhotoTitleIds.size(), 3);
}

// The same context is opened three times. The first load fails, the second opening tries again,
// and the third finds the list loaded and sends nothing, so the request count goes 1, 2, 2.
TEST_F(AthleteShellTest, AFailedFirstListIsLoadedOnTheNextOpening)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-3, "busy"), "athletelist");
    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 1u);
    // The two flags go together: a failed load leaves the reload flag up and the first list
    // unmarked, and that is what makes an otherwise unchanged opening ask again.
    EXPECT_TRUE(page->ReloadNeeded);
    EXPECT_FALSE(page->FirstListLoaded);
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 2u);
    EXPECT_FALSE(page->ReloadNeeded);
    EXPECT_TRUE(page->FirstListLoaded);
    // The count of 0 comes from the fixture's empty list and shows that the second answer was
    // taken as a success.
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：0 人"));

    // Unchanged: shown as it was left.
    open(22, 11, 3, true);
    EXPECT_EQ(titled("athletelist").size(), 2u);
}

// Two user classes that never ask for the list: class 21 loads the single record of its own id and
// hides the list, class 0 starts a new record.
TEST_F(AthleteShellTest, TheOpeningLoadsByUserClass)
{
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    Reply::rows(parsedJson(R"([{"name":"张三","unit":"U1","sport":"田径","gender":"男","statusint":"2"}])"), 8),
                    "athleteinfo");
    open(21, 11, 3);
    ASSERT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(titled("athleteinfo")[0].value("athleteid"), "5001");
    EXPECT_EQ(page->CurrentAthlete.athleteid, "5001");
    EXPECT_EQ(page->CurrentAthlete.name, u8("张三"));
    EXPECT_TRUE(page->ListAthletes->isHidden());
    EXPECT_TRUE(titled("athletelist").empty());

    DM->Login.staffid = "5002";
    open(0, 11, 3);
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_TRUE(titled("athletelist").empty());
}

// The panels of every layout row, each opened after the school's results (function 31), whose
// layout hides what the others must show again.
TEST_F(AthleteShellTest, EachLayoutRowArrangesItsPanelsAfterTheResultsLayout)
{
    struct Case {
        const char* name;
        int orgFuncType, flag, power, code, view;
        int coachWidth;  // 0: the coach panel hidden
        int listWidth;   // 0: the list hidden
        // -1, as in the results row, means that the photo column is not checked at all.
        int photoWidth;  // 0: the photo column hidden
        bool bottom;     // the coach mode's choice under the list
        // With nullptr the caption is not compared.
        const char* coachCaption;
    };
    const Case cases[] = {
        {"gun register, function 41", 0, 22, 9, 41, 5, 0, 330, 270, false, nullptr},
        {"the school's results, function 31", 0, 22, 9, 31, 2, 360, 0, -1, false, "点击赛事名称查询该赛事成绩明细"},
        {"gun organisation", 10, 20, 9, 3, 1, 0, 270, 340, false, nullptr},
        {"gun view kind", 0, 22, 9, 42, 5, 0, 270, 340, false, nullptr},
        {"training team, teams", 6, 30, 9, 35, 4, 160, 300, 0, true, nullptr},
        {"training team, coach without power", 0, 23, 0, 9, 6, 0, 540, 0, true, nullptr},
        {"training team, editing below power 6", 6, 30, 2, 3, 2, 0, 540, 0, true, nullptr},
        {"training team, any other", 6, 30, 9, 9, 2, 200, 360, 0, true, " 双击教练员姓名查询该教练员带训的运动员名单"},
        {"registration, declaring", 0, 20, 9, 1, 1, 0, 270, 340, false, nullptr},
        {"registration, sports school", 0, 30, 9, 25, 2, 0, 270, 340, false, nullptr},
    };
    DM->Login.schoolid = "SC1";
    server().answerSql(Role::Org, "GroupName1",
                       replyRows(R"([{"GroupName":"田径组","StaffID":"C1","Name":"李卫东","GroupName1":"田径组",)"
                                 R"("Sport":"田径","CoachClass":"","Professional":""}])"));
    // Sends the context-menu event straight to the tree's viewport, the widget through which a
    // scroll area takes its mouse input. The event needs the point twice, in viewport and in
    // screen coordinates.
    auto rightClickTree = [this] {
        const QPoint at(10, 10);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, page->treeCoachs->viewport()->mapToGlobal(at));
        QApplication::sendEvent(page->treeCoachs->viewport(), &menu);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before left its own login values behind. Putting back 0, 22 and 9 makes each row
        // start from the same results layout.
        DM->Login.orgfunctype = 0, DM->Login.userflag = 22, DM->Login.userpower = 9;
        open(22, 12, 31, true, -1, 2);
        // If this panel were not hidden first, a row that expects it shown would prove nothing
        // about showing it again.
        ASSERT_TRUE(page->plLeft_Bottom->isHidden());
        DM->Login.orgfunctype = c.orgFuncType, DM->Login.userflag = c.flag, DM->Login.userpower = c.power;
        open(c.flag, 11, c.code, true, -1, c.view);
        EXPECT_FALSE(page->plInfo1->isHidden());
        // isVisibleTo also counts a hidden parent between the panel and the page, but does not
        // need the page itself to be on screen.
        EXPECT_EQ(page->plLeft_Coach->isVisibleTo(page.get()), c.coachWidth > 0);
        if (c.coachWidth > 0) {
            EXPECT_EQ(page->plLeft_Coach->maximumWidth(), c.coachWidth);
        }
        EXPECT_EQ(page->plLeft->isVisibleTo(page.get()), c.listWidth > 0);
        if (c.listWidth > 0) {
            EXPECT_EQ(page->plLeft->maximumWidth(), c.listWidth);
        }
        if (c.photoWidth >= 0) {
            EXPECT_EQ(!page->plImage1->isHidden(), c.photoWidth > 0);
        }
        if (c.photoWidth > 0) {
            EXPECT_EQ(page->plImage1->maximumWidth(), c.photoWidth);
        }
        EXPECT_EQ(page->plLeft_Bottom->isVisibleTo(page.get()), c.bottom);
        if (c.coachCaption) {
            EXPECT_EQ(page->lbLeft_Coach->text(), u8(c.coachCaption));
        }
        // Only the results tree offers the results reports.
        rightClickTree();
        const bool results = c.code == 31;
        // waitUntil gives false when its time runs out. The results row may take up to 2000 ms to
        // show the menu; for the others the menu must stay away, so each waits only 50 ms.
        EXPECT_EQ(waitUntil([&] { return page->pmReport_School_GameResult->isVisible(); }, results ? 2000 : 50),
                  results);
        // A menu left open here would count as offered in the next row.
        page->pmReport_School_GameResult->close();
    }
    DM->Login.orgfunctype = 0;
}

// A card reader left running by one function stops with the next function's set-up.
TEST_F(AthleteShellTest, ANewFunctionStopsTheRunningCardReader)
{
    // Set before the opening, so that the page has its card frame when the test asks for it.
    DM->Login.idcardflag = 1;
    open(22, 11, 3, true);
    auto* frame = page->cardFrame();
    ASSERT_TRUE(frame);
    // The frame takes over ownership of the simulated reader, so no device is needed. It must have
    // the reader before reading starts.
    frame->SetReader(std::make_unique<SimulatedIdCardReader>());
    frame->StartReading(true);
    ASSERT_TRUE(frame->IsReading());
    // Only the function code changes, from 3 to 9; user and type stay the same, and that is enough
    // to stop the reading.
    open(22, 11, 9, true);
    EXPECT_FALSE(frame->IsReading());
}

// The panel sizes follow the window as the user resizes it, not only its opening.
TEST_F(AthleteShellTest, ResizingTheWindowResizesThePanels)
{
    open(22, 11, 3, true);
    // A window may take its new size only after some events have run, so the helper waits until
    // the height has arrived before anything is measured.
    auto resizeWindowTo = [this](int width, int height) {
        page->resize(width, height);
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&] { return page->height() == height; }, 2000));
    };
    resizeWindowTo(1400, 900);
    // The part of the page's height outside the info area. Adding it to a wanted h gives the page
    // height that makes the info area exactly h, which the ASSERT in the loop confirms.
    const int above = page->height() - page->Layout_Info->height();
    const int bar = page->plFunc_Athlete->height();
    // Heights of the info area on both sides of the photo's bound (690) and the record's (620).
    for (const int h : {689, 690, 900, 628 + bar, 629 + bar, 1100}) {
        SCOPED_TRACE(h);
        resizeWindowTo(1400, h + above);
        ASSERT_EQ(page->Layout_Info->height(), h);
        // Below 690 the photo keeps its 680; at 900 it takes 880.
        EXPECT_EQ(page->plImage->height(), h < 690 ? 680 : h - 20);
        // 628 + bar gives a record of 620, still the minimum, and 629 + bar gives 621, the first
        // height that follows the window.
        const int record = h - bar - 8;
        EXPECT_EQ(page->plAthlete_Info->minimumHeight(), record > 620 ? record : 620);
        // The record inside its scroll box: at least 980 high.
        const int box = page->plInfo1->height();
        EXPECT_EQ(page->plInfo->height(), box < 980 ? 980 : box - 1);
        // The page never grows past the window it is given.
        EXPECT_EQ(page->height(), h + above);
    }
    // The large photo view: the page less 160 high (at most 800), less 200 wide (at most 1000).
    resizeWindowTo(1150, 800);
    EXPECT_EQ(page->plPhoto->maximumHeight(), qMin(page->LayoutForm->height() - 160, 800));
    EXPECT_EQ(page->plPhoto->maximumWidth(), qMin(page->LayoutForm->width() - 200, 1000));
    resizeWindowTo(1500, 1100);
    // Both upper bounds apply at this size, which means the form is at least 960 high (960 - 160 =
    // 800) and 1200 wide (1200 - 200 = 1000).
    EXPECT_EQ(page->plPhoto->maximumHeight(), 800);
    EXPECT_EQ(page->plPhoto->maximumWidth(), 1000);
}
