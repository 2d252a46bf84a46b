// The registration workflow: each command on the athlete on display and on
// the ticked athletes of the list, the texts the list then shows, the batch's
// question, progress and failures, and the reasons of a failed review.
#include "AthleteRecordSupport.h"

#include <QAction>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

// The tests call list() for a known state, run one command, then read two things: the recorded
// review requests and the row texts. Nothing here checks a database, so the effect of a command is
// judged by what was sent and what the list shows.
class AthleteReviewTest : public AthleteRecordTest {
protected:
    void SetUp() override
    {
        AthleteRecordTest::SetUp();
        // Displaying an athlete asks for this record, both in list() and after a successful
        // command, so the reply is registered for the whole test and not just once.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", recordReply(), "athleteinfo");
    }

    // The reviewing list of three athletes, the first on display.
    void list(int code, const char* type = "11", const char* enrollType = "0")
    {
        // The reasons of the menu come from the server's list, by position.
        server().answer(Role::Org, "Interface_Common_Function_Portal",
                        replyRows(R"([{"id":"1","approvemsg":"缺照片或不清晰，退回重新采集"},
                                      {"id":"19","approvemsg":"其他原因，审核不通过"}])"),
                        "approvemsgs");
        // The page opens under the role logged in at this moment, so a test for another role must
        // set userflag before it calls list().
        open(DM->Login.userflag, 11, code);
        page->ListAthletes->clear();
        page->ListAthletes->setCheckMode(true);
        for (const char* id : {"A1", "A2", "A3"}) {
            // The id goes into the key and the name alike: A2 becomes the row 名A2, which ties a
            // shown text to its athlete.
            const std::string data = std::string(R"({"athleteid":")") + id + R"(","name":"名)" + id
                                     + R"(","athletetype":")" + type + R"(","enrolltype":")" + enrollType
                                     + R"(","statusint":"2"})";
            // The row starts with the bare name and no state, so a state in its text later can
            // only come from the command under test.
            page->ListAthletes->AddItem(u8("名") + id, QString(), parsedJson(data));
        }
        page->ListAthletes->setCurrentRow(0);
        page->ShowAthlete("A1");
    }

    // Takes every request to the method whatever its functitle, so a size of 1 also rules out a
    // second, different review command.
    std::vector<devserver::RecordedRequest> reviews() { return server().requests("Interface_Athlete_Enroll_Function"); }
    QString itemText(int row) const { return page->ListAthletes->item(row)->text(); }
};

TEST_F(AthleteReviewTest, EachCommandOnTheAthleteOnDisplay)
{
    // The type and enrollType go into the row, answer is the server's reply and text is the state
    // expected behind the name. With remark set, the request must end in a remark key.
    struct Case {
        void (TFrmAthlete::*click)(QObject*);
        const char* functitle;
        bool remark;
        const char *answer, *type, *enrollType, *text;
    };
    // The state depends on more than the command. For declareok, a reply with enrolltype 1 gives
    // 确认待审核 on a row of type 11, while an empty reply on type 21 gives 待审核. For approveundo the
    // reply is empty and the row's own enrolltype 1 goes with 确认待审核.
    const Case cases[] = {
        {&TFrmAthlete::btnDeclareClick, "declareok", false, R"([{"enrolltype":"1"}])", "11", "0", "确认待审核"},
        {&TFrmAthlete::btnDeclareCancelClick, "declareundo", false, "[]", "11", "0", "注册未申报"},
        {&TFrmAthlete::btnDeclareClick, "declareok", false, "[]", "21", "0", "待审核"},
        {&TFrmAthlete::btnApproveOKClick, "approveok", true, "[]", "23", "0", "可参赛"},
        {&TFrmAthlete::btnApproveUndoClick, "approveundo", true, "[]", "11", "1", "确认待审核"},
        {&TFrmAthlete::btnDeclareCancelClick, "declareundo", false, "[]", "11", "x", "注册未申报"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functitle);
        list(3, c.type, c.enrollType);
        // list() switches the ticks on; without them the command goes to the athlete on display.
        page->ListAthletes->setCheckMode(false);
        // list() has already displayed A1, so the log is emptied to let the later count of
        // athleteinfo hold only the display that follows the command.
        server().clearRequests();
        server().answerOnce(Role::Org, "Interface_Athlete_Enroll_Function", replyRows(c.answer), c.functitle);
        (page.get()->*c.click)(nullptr);
        const auto sent = reviews();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("functitle"), c.functitle);
        EXPECT_EQ(sent[0].value("athleteid"), "A1");
        EXPECT_EQ(sent[0].keys().back() == "remark", c.remark);
        // Two tabs part the name from the state.
        EXPECT_EQ(itemText(0), u8("名A1\t\t") + u8(c.text));
        EXPECT_EQ(titled("athleteinfo").size(), 1u);  // shown again
    }
    // A refusal shows the server's text alone and leaves list and panel.
    list(3);
    page->ListAthletes->setCheckMode(false);
    server().clearRequests();
    server().answerOnce(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-1, "不能申报"), "declareok");
    page->btnDeclareClick(nullptr);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("不能申报"));
    // No tabs and no state: the row is rewritten only after the server accepts.
    EXPECT_EQ(itemText(0), u8("名A1"));
    EXPECT_TRUE(titled("athleteinfo").empty());
}

TEST_F(AthleteReviewTest, ABatchAsksGoesOnPastAFailureAndUnticksEveryAthlete)
{
    DM->Login.userflag = 24;  // not a reviewer of role 22: the list shows the new states all the same
    list(2);
    for (int i = 0; i < 3; ++i)
        page->ListAthletes->item(i)->setCheckState(Qt::Checked);
    // The handlers below write to these locals by reference, so they must be taken off DM again
    // before the test ends.
    int started = 0, ended = 0;
    std::vector<int> progress;
    DM->SetOnWorkStart([&] { ++started; });
    DM->SetOnWorkEnd([&] { ++ended; });
    DM->SetOnWorkProgress([&](int n) { progress.push_back(n); });
    // Declined: nothing is sent and the ticks stay.
    page->btnApproveOKClick(nullptr);
    // No answer was queued, and the question then counts as declined.
    EXPECT_TRUE(reviews().empty());
    EXPECT_EQ(page->ListAthletes->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("是否审核通过所有勾选运动员？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？"));

    // The reply depends on the athlete, so the failure falls on the middle one of three and the
    // batch has work left after it.
    server().handle(Role::Org, "Interface_Athlete_Enroll_Function", [](const devserver::RecordedRequest& req) {
        if (req.value("athleteid") == "A2")
            return Reply::error(-1, "资料不全");
        return Reply::rows(JsonValue::array(), 8);
    });
    // One Yes is enough for three athletes, as the question is asked for the batch and not per
    // athlete.
    DialogService::PushAnswer(DialogService::Yes);
    page->btnApproveOKClick(nullptr);
    const auto sent = reviews();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].value("remark"), "");
    // The last text is still A2's failure although A3 came after it: a success shows no message.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("名A2审核通过未成功！因为：\r\r资料不全"));
    EXPECT_EQ(itemText(0), u8("名A1\t\t注册已审核"));
    EXPECT_EQ(itemText(1), u8("名A2"));
    EXPECT_EQ(itemText(2), u8("名A3\t\t注册已审核"));
    // The ticks go from A2 as well, so a failed athlete must be ticked again for another try.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->ListAthletes->item(i)->checkState(), Qt::Unchecked);
    // The failed athlete counts as done too, which is why the bar reaches its maximum of 3.
    EXPECT_EQ(page->ProgressBar1->value(), 3);
    EXPECT_EQ(page->ProgressBar1->maximum(), 3);
    EXPECT_TRUE(page->ProgressBar1->isHidden());
    EXPECT_TRUE(page->ListAthletes->isEnabled());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    DM->SetOnWorkStart(nullptr);
    DM->SetOnWorkEnd(nullptr);
    DM->SetOnWorkProgress(nullptr);
}

TEST_F(AthleteReviewTest, TheBatchTextsOfEachCommand)
{
    struct Case {
        void (TFrmAthlete::*click)(QObject*);
        const char *question, *failure;
    };
    const Case cases[] = {
        {&TFrmAthlete::btnDeclareClick, "是否申报勾选的所有运动员？", "申报失败！因为：\r\r"},
        {&TFrmAthlete::btnDeclareCancelClick, "是否取消所有勾选运动员的注册申报？", "取消申报失败！因为：\r\r"},
        {&TFrmAthlete::btnApproveUndoClick, "是否取消对所有勾选运动员的审核？", "取消审核失败！因为：\r\r"},
    };
    // Registered without a functitle, so the same refusal serves the three commands.
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-1, "拒绝"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        list(2);
        // A1 is on display but A2 is ticked; the failure text naming 名A2 shows that the tick
        // decides.
        page->ListAthletes->item(1)->setCheckState(Qt::Checked);
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        (page.get()->*c.click)(nullptr);
        // The whole list is compared: the question first, then one failure, and nothing else.
        EXPECT_EQ(DialogService::ShownTexts(),
                  QStringList({u8(c.question) + u8("\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？"),
                               u8("名A2") + u8(c.failure) + u8("拒绝")}));
    }
}

TEST_F(AthleteReviewTest, TicksThatPickATemplateAreNoBatch)
{
    list(2);
    page->ListAthletes->item(2)->setCheckState(Qt::Checked);
    page->TemplateChoiceMode = true;
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", replyRows("[]"), "declareok");
    page->btnDeclareClick(nullptr);
    // A3 carries the tick, yet the one request names A1, because in this mode the ticks belong to
    // the template choice.
    ASSERT_EQ(reviews().size(), 1u);
    EXPECT_EQ(reviews()[0].value("athleteid"), "A1");
    EXPECT_EQ(page->ListAthletes->item(2)->checkState(), Qt::Checked);
    // Nobody on display and no selected item: nothing at all.
    page->TemplateChoiceMode = false;
    // The tick must go first: with the mode off again it would start a batch.
    page->ListAthletes->item(2)->setCheckState(Qt::Unchecked);
    page->ListAthletes->setCurrentItem(nullptr);
    page->btnDeclareClick(nullptr);
    // The log was not cleared, so the 1 is the earlier request and this click added none.
    EXPECT_EQ(reviews().size(), 1u);
}

TEST_F(AthleteReviewTest, AFailureReasonFromTheMenuOrTyped)
{
    list(2);
    page->ListAthletes->setCheckMode(false);
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", replyRows("[]"), "approvefail");
    auto* other = page->pmApproveFail->findChild<QAction*>("mOther");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), u8("其他原因，审核不通过"));
    // This item opens the input panel and sends nothing until a reason is typed and confirmed.
    page->mAgeErrorClick(other);
    EXPECT_TRUE(reviews().empty());
    EXPECT_TRUE(page->plApprove->isVisibleTo(page.get()));
    // Blanks alone count as no reason: the panel stays open and nothing is sent.
    PageDrive::type(page->edtApproveMsg, "   ");
    click("btnApproveBack");
    EXPECT_TRUE(reviews().empty());
    EXPECT_TRUE(page->plApprove->isVisibleTo(page.get()));
    PageDrive::type(page->edtApproveMsg, u8("  照片模糊 "));
    click("btnApproveBack");
    ASSERT_EQ(reviews().size(), 1u);
    // The typed text is trimmed and put behind a fixed prefix: "  照片模糊 " is sent as 其他原因-照片模糊.
    EXPECT_EQ(reviews()[0].value("remark"), "其他原因-照片模糊");
    EXPECT_FALSE(page->plApprove->isVisibleTo(page.get()));
    // A ready-made reason skips the panel and sends its menu text as the remark at once.
    page->mAgeErrorClick(page->pmApproveFail->findChild<QAction*>("mTakePhoto"));
    ASSERT_EQ(reviews().size(), 2u);
    EXPECT_EQ(reviews()[1].value("remark"), "缺照片或不清晰，退回重新采集");
    EXPECT_EQ(itemText(0), u8("名A1\t\t注册未通过"));
    // No athlete on display: the failure button shows no menu.
    page->ClearAthletePanel();
    page->btnApproveFailClick(nullptr);
    EXPECT_FALSE(page->pmApproveFail->isVisible());
}
