// Fingerprints on the record tab through the recording fingerprint library:
// enrolment and verification, the library's callbacks, the finger pictures,
// deleting and the no-finger mark; no check starts that the user did not ask for.
#include "HostedPageTestSupport.h"
#include "MainWindowTestSupport.h"
#include "AthleteTestSupport.h"

#include "CodePage.h"
#include "DeploySettings.h"
#include "IDCardFmx.h"
#include "LibraryLoader.h"
#include "PhotoColumn.h"
#include "RecorderLibrary.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QTimer>

using devserver::Reply;
using devserver::Role;

namespace {
using FireMatch = int (*)(int, const char*, const char*);
}

// Drives the finger controls of the record page from both sides: a click is checked by the line
// the recording library logged, and a library callback is fired by the test and checked by the
// requests sent and the texts shown. SetUp scripts the server, opens the page with athlete A1 and
// empties the recorder, so the first take() in a test returns what that test caused. Each take()
// hands over the calls logged since the one before.
class AthleteFingerTest : public AthleteTest {
protected:
    void SetUp() override
    {
        // The folder is chosen before the base SetUp, so whatever the page loads from then on is
        // looked for in the recorder's folder.
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        AthleteTest::SetUp();
        // The same server method is answered three times; the last argument tells the replies
        // apart, so none of them replaces another.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","enabletakefinger":"1",
                                       "fingerlist":[{"fingername":"左手大拇指"},{"fingername":"左手食指"}]}])"),
                        "athleteinfo");
        server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", replyRows("[]"));
        open(22, 11, 3, true);
        page->ShowAthlete("A1");
        // Drops the calls logged while the page opened and showed A1, which would otherwise count
        // as the test's own.
        recorder.take();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the base is torn down while the recorder's folder still applies.
        // The folder is a static setting, so it is put back or the next test would inherit it.
        AthleteTest::TearDown();
        LibraryLoader::UseFolder(QString());
    }

    // As a member it exists before SetUp asks for its folder and outlives TearDown, since
    // GoogleTest runs both within the fixture's lifetime.
    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
};

TEST_F(AthleteFingerTest, TheRecordListsTheTakenFingers)
{
    ASSERT_EQ(page->cmbFingers->count(), 2);
    EXPECT_EQ(page->cmbFingers->itemText(1), u8("左手食指"));
    // No finger is preselected after loading, so picking index 0 later is a real change.
    EXPECT_EQ(page->cmbFingers->currentIndex(), -1);
}

TEST_F(AthleteFingerTest, EnrolmentStartsTheSlotAndAFailedMatchDeletesTheTemplate)
{
    struct Case {
        // A pointer to member lets both buttons run through the same steps; it is resolved against
        // the page inside the loop.
        QPushButton* TFrmAthlete::*button;
        const char* line;
    };
    for (const Case c : {Case{&TFrmAthlete::btnFinger1, "StartTake(A1|张三|0)"},
                         Case{&TFrmAthlete::btnFinger2, "StartTake(A1|张三|1)"}}) {
        PageDrive::click(page.get()->*c.button);
        // Other library calls may surround it, but the exact line with id, name and slot number, 0
        // or 1, has to be among them.
        EXPECT_TRUE(recorder.take().contains(u8(c.line))) << c.line;
    }
    // Work end: the athlete is shown again.
    server().clearRequests();
    // The test plays the library here. The template argument has to match the signature of the
    // named entry.
    EXPECT_EQ(recorder.entry<int (*)(int)>("Recorder_FireWorkEnd")(1), 1);
    EXPECT_EQ(titled("athleteinfo").size(), 1u);

    // The confirming match failed: the template goes, the user is told.
    server().clearRequests();
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "photodelete");
    DialogService::ClearShownTexts();
    // The finger name goes in through AnsiText and is compared below with the plain literal, so
    // its conversion on the way is covered as well.
    EXPECT_EQ(recorder.entry<FireMatch>("Recorder_FireMatchFail")(1, "A1", AnsiText(u8("左手食指"))), 1);
    ASSERT_EQ(titled("photodelete").size(), 1u);
    const auto sent = titled("photodelete")[0];
    // Vectors are compared, so the order of the fields is fixed as well as their names.
    EXPECT_EQ(sent.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "athleteid", "functionpass",
                                                     "phototype", "finger", "functitle"}));
    EXPECT_EQ(sent.value("phototype"), "98");
    EXPECT_EQ(sent.value("finger"), "左手食指");
    // After the deletion the athlete is read again, once.
    EXPECT_EQ(titled("athleteinfo").size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("指纹比对失败！\r\r已自动删除录入的指纹！\r\r请重新录入！")});

    // A failed deletion says so.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-4, "删除失败"), "photodelete");
    DialogService::ClearShownTexts();
    recorder.entry<FireMatch>("Recorder_FireMatchFail")(1, "A1", AnsiText(u8("左手食指")));
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("删除失败")));
    // A passed confirming match does nothing.
    server().clearRequests();
    recorder.entry<FireMatch>("Recorder_FireMatchOK")(1, "A1", "");
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(AthleteFingerTest, VerificationNeedsAnAthlete)
{
    PageDrive::click(page->btnMatchFinger);
    EXPECT_TRUE(recorder.take().contains(u8("StartMatch(A1|张三)")));
    page->ClearAthletePanel();
    // Called directly, so the handler's own guard is tested whatever state the button is in.
    page->btnMatchFingerClick();
    // The bare name is searched in the joined log, so a start with any arguments would be found.
    EXPECT_FALSE(recorder.take().join("").contains("StartMatch"));
    DialogService::ClearShownTexts();
    page->btnFinger1Click();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择运动员")});
}

TEST_F(AthleteFingerTest, AFingerPictureReplacesThePhotoAndCanBeDeleted)
{
    // Shown and enabled by hand first; otherwise the disabled state expected below could have been
    // there all along.
    page->btnPhotoTake->show();
    page->btnPhotoTake->setEnabled(true);
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"photo":""}])"), "fingerpic");
    page->cmbFingers->setCurrentIndex(0);
    // The handler is called by hand after the index is set, and both steps together may send one
    // picture request.
    page->cmbFingersChange();
    EXPECT_EQ(page->PhotoViewState, 2);
    EXPECT_FALSE(page->btnPhotoTake->isEnabled());
    ASSERT_EQ(titled("fingerpic").size(), 1u);
    EXPECT_EQ(titled("fingerpic")[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass",
                                                                      "functitle", "athleteid", "finger"}));
    EXPECT_EQ(titled("fingerpic")[0].value("finger"), "左手大拇指");

    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "photodelete");
    // The answer is queued first, because the question is put and answered inside the click
    // handler.
    DialogService::PushAnswer(DialogService::Yes);
    page->mImageDeleteClick();
    ASSERT_EQ(titled("photodelete").size(), 1u);
    // The same phototype as in the deletion after a failed match.
    EXPECT_EQ(titled("photodelete")[0].value("phototype"), "98");
    EXPECT_EQ(titled("photodelete")[0].value("functionpass"), "FP");  // sent as stored
    EXPECT_EQ(DialogService::ShownTexts().first(),
              u8("继续操作将删除该指纹资料！\r\r指纹删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"));
}

TEST_F(AthleteFingerTest, TheNoFingerMarkSendsEmptyValues)
{
    DialogService::PushAnswer(DialogService::No);
    page->btnSetNoFingerClick();
    EXPECT_TRUE(server().requests("Interface_Athlete_Flags_Function").empty());
    DialogService::PushAnswer(DialogService::Yes);
    // Removes the requests from SetUp, so the single athleteinfo counted at the end is the reload
    // after the mark.
    server().clearRequests();
    page->btnSetNoFingerClick();
    const auto sent = server().requests("Interface_Athlete_Flags_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                                       "remark", "functionpass", "userid", "mstaffid", "functitle"}));
    for (const char* key : {"idcardno", "flagvalue", "remark"})
        EXPECT_EQ(sent[0].value(key), "") << key;
    EXPECT_EQ(sent[0].value("functype"), "5");
    EXPECT_EQ(sent[0].value("functitle"), "nofinger");
    EXPECT_EQ(titled("athleteinfo").size(), 1u);
}

// The review manager in the main window, with the demo's card reader laying
// its cards one after another and the recording fingerprint library.
class FingerUnaskedTest : public DemoAccountTest {
protected:
    void SetUp() override
    {
        // As in the fixture above, the recorder's folder has to apply before the base SetUp runs.
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        DemoAccountTest::SetUp();
        // The card file is looked for beside the test program and has to be deployed there.
        DeploySettings::Override("IdCard", "Reader",
                                 "simulated:" + QCoreApplication::applicationDirPath() + "/demo/idcards.txt");
        recorder.take();
    }

    void TearDown() override
    {
        DemoAccountTest::TearDown();
        LibraryLoader::UseFolder(QString());
    }

    QStringList matchesStarted()
    {
        // Empties the whole log, not just the matching lines. A caller that polls has to collect
        // the results itself.
        return recorder.take().filter(QStringLiteral("StartMatch("));
    }

    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
};

TEST_F(FingerUnaskedTest, ALeftIdentityCheckStartsNoMatchBehindTheReviewPage)
{
    logIn("13800000001");
    TIDCard_Frame* reader = result->myIDCardFrame;
    ASSERT_TRUE(reader);
    // The reader's one-second cadence, shortened.
    reader->ReadIDCardTimer->setInterval(100);

    // The bone-age check reads a card and starts that athlete's match, as it is for.
    press("btnVerifyBoneage");
    QStringList started;
    // Each poll drains the recorder, so the results are added up in started; a line seen by one
    // poll would be missing from the next.
    ASSERT_TRUE(waitUntil([&] { return !(started += matchesStarted()).isEmpty(); }, 15000));
    ASSERT_TRUE(reader->IsReading());

    // The review page opens; the check's library window closes behind it.
    press("btnApprove_School_Org");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    // The end of work is reported after the page has changed. A handler that took it as the cue
    // for the next card would start the timer again.
    EXPECT_EQ(recorder.entry<int (*)(int)>("Recorder_FireWorkEnd")(1), 1);
    EXPECT_FALSE(reader->ReadIDCardTimer->isActive()) << "the left check reads the next card";
    // This also empties the log, so the match awaited at the end comes from the return to the
    // check.
    EXPECT_TRUE(matchesStarted().isEmpty());

    // Back at the check its reader goes on.
    press("btnVerifyBoneage");
    EXPECT_TRUE(reader->ReadIDCardTimer->isActive());
    EXPECT_TRUE(waitUntil([&] { return !matchesStarted().isEmpty(); }, 15000));
}

// The no-finger mark as the demo manager sets it: the athlete's record keeps
// it when it is opened again, and only that athlete's.
TEST_F(DemoAccountTest, TheNoFingerMarkStaysWithTheRecordItWasSetOn)
{
    logIn("13800000001");
    press("btnAthleteManage");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    PageDrive::chooseItem(athlete->cmbUnit, athlete->cmbUnit->findText(QStringLiteral("示范市第一中学")));
    PageDrive::chooseItem(athlete->cmbSport, athlete->cmbSport->findText(QStringLiteral("田径")));
    QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
    // A fatal failure inside the helper would leave the helper alone; this macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(clickAthlete("陆懿轩"));
    ASSERT_TRUE(athlete->btnSetNoFinger->isVisible());
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseClick(athlete->btnSetNoFinger, Qt::LeftButton);
    // The hidden button is how the page shows that the mark is set.
    EXPECT_TRUE(athlete->btnSetNoFinger->isHidden()) << DialogService::ShownTexts().join('|').toStdString();

    // Another athlete brings the button back, so the hidden state belongs to the record and is not
    // simply left on the page.
    ASSERT_NO_FATAL_FAILURE(clickAthlete("徐嘉懿"));
    EXPECT_TRUE(athlete->btnSetNoFinger->isVisible());
    ASSERT_NO_FATAL_FAILURE(clickAthlete("陆懿轩"));
    EXPECT_TRUE(athlete->btnSetNoFinger->isHidden());
}
