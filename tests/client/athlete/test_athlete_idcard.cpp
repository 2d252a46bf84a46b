// The identity-card frame with the simulated reader: its reading cycle
// (ticks fired by the test), its server step by work mode against the
// stand-in, and what the athlete page asks of it and does with its results.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"

#include <QAction>
#include <QBuffer>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

namespace {

// A real encoded JPEG and not just filler bytes, because the mode three test expects the frame to
// turn the card's photo into a pixmap that is not null.
QByteArray jpegPhoto()
{
    QImage picture(20, 25, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QByteArray bytes;
    // The buffer writes straight into bytes, and it must be open before save is called, since
    // QImage can only encode to a writable device.
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "JPG");
    return bytes;
}

// The name and the start date carry spaces that the frame has to trim: "  李明 " must come out as
// "李明", and " 20200101 " with "20300101" as the validity "20200101-20300101". The values are
// positional, so their order must follow the fields of SimulatedCard.
SimulatedCard demoCard(const char* id = "110101200501010011")
{
    return {QString::fromUtf8("  李明 "), QString::fromUtf8("男"), QString::fromUtf8("汉"),
            QStringLiteral("20050101"), QString::fromUtf8("示范市示范区示范路1号"), QString::fromLatin1(id),
            QString::fromUtf8("示范市公安局"), QStringLiteral(" 20200101 "), QStringLiteral("20300101"), jpegPhoto()};
}

}  // namespace

// Drives a frame of its own, not the one inside the page. With a card laid, a reading started in
// state 8 goes to 9 on the first tick (card read), 10 on the second (card shown) and 13 on the
// third (server step or callback done). A fourth tick ends the reading or, in continuous mode,
// goes to 1 and so on to the next card. Tests rely on these counts, so an added step in the frame
// shifts them all.
class IdCardFrameTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        frame = new TIDCard_Frame(page.get());
        auto owned = std::make_unique<SimulatedIdCardReader>();
        // The plain pointer has to be taken before the move, which leaves owned empty. From then
        // on the frame holds the reader and the test only steers it through this pointer.
        reader = owned.get();
        frame->SetReader(std::move(owned));
        host = new QWidget(page.get());
        // Hidden explicitly so that a later visible state can only come from the frame starting to
        // read.
        host->hide();
    }

    // One tick of the read timer, as the timer gives it.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            frame->ReadIDCardTimerTimer();
    }

    // The last argument ties the rows to the status request. Saving and registering go to the same
    // server function, so without it they could not be given answers of their own.
    void statusReply(const char* rows)
    {
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(rows), "idcardstatus");
    }

    // A card read in the mode up to the server's status step, which answers with the rows.
    void readCardWithStatus(int mode, const char* rows)
    {
        // The mode goes first because setting it stops a running reader; after StartReading it
        // would end the reading just begun.
        frame->SetReaderWorkMode(mode);
        frame->StartReading(false);
        reader->LayCard(demoCard());
        // Two ticks read and show the card and leave the frame in state 10. The status request
        // goes out only on the caller's next tick, which leaves room to add further answers or
        // clear the request log in between.
        tick(2);
        statusReply(rows);
    }

    // Child of the page, which deletes it; never delete it here.
    TIDCard_Frame* frame = nullptr;
    // Not owned: valid as long as the frame keeps the reader given to it in SetUp.
    SimulatedIdCardReader* reader = nullptr;
    QWidget* host = nullptr;
};

TEST_F(IdCardFrameTest, WithoutAReaderNothingStarts)
{
    reader->SetReaderPresent(false);
    frame->StartReading(true);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(frame->lbStatus->text(), u8("未安装身份证阅读器！"));
    EXPECT_FALSE(frame->ReadIDCardTimer->isActive());
    EXPECT_TRUE(frame->AutoCloseTimer->isActive());  // armed before the search
}

TEST_F(IdCardFrameTest, ACardIsReadShownAndRegisteredInModeThree)
{
    QStringList registered;
    // The unit and the sport given here come back unchanged in the registered callback below, and
    // the host is the panel that shows and hides with the reading.
    frame->SetupReaderFrame(11, u8("示范县体育局"), u8("田径"), 12, 0, host);
    frame->SetAfterRegistered([&](const QString& id, const QString& name, const QString& unit, const QString& sport) {
        registered << id << name << unit << sport;
    });
    frame->SetReaderWorkMode(3);
    frame->StartReading(true);
    EXPECT_TRUE(frame->IsReading());
    EXPECT_FALSE(host->isHidden());
    EXPECT_EQ(frame->lbStatus->text(), u8("自动添加资料模式"));
    EXPECT_TRUE(frame->btnClose->isEnabled());
    EXPECT_EQ(frame->State(), 8);

    // No card yet: a failed attempt with its prompt.
    tick();
    EXPECT_EQ(frame->lbError->text(), u8("请放身份证！"));
    EXPECT_EQ(frame->Card().ReadFailCount, 1);
    EXPECT_EQ(reader->Calls.mid(0, 4), (QStringList{"Syn_FindReader", "Syn_SetPhotoType 0", "Syn_SetPhotoName 0",
                                                    "Syn_SetPhotoPath 1"}));
    // The whole rest of the call list is compared, so the attempt must end with the search: with
    // no card found there is no Syn_ReadMsg. The settings are compared in order too, all of them
    // ahead of opening the port.
    EXPECT_EQ(reader->Calls.mid(4), (QStringList{"Syn_SetPhotoType 2", "Syn_SetSexType 1", "Syn_SetNationType 1",
                                                 "Syn_SetBornType 1", "Syn_SetUserLifeBType 0",
                                                 "Syn_SetUserLifeEType 0 1", "Syn_OpenPort 1001",
                                                 "Syn_SetMaxRFByte 1001 80 0", "Syn_StartFindIDCard 1001 0"}));

    reader->LayCard(demoCard());
    tick();
    EXPECT_EQ(frame->State(), 9);
    EXPECT_EQ(reader->Calls.last(), "Syn_ReadMsg 1001 0");
    EXPECT_EQ(frame->Card().Name, u8("李明"));
    // Start and end date joined by a hyphen, each trimmed first.
    EXPECT_EQ(frame->Card().Validity, "20200101-20300101");
    tick();
    EXPECT_EQ(frame->State(), 10);
    EXPECT_EQ(frame->lbName->text(), u8("李明"));
    EXPECT_FALSE(frame->ImageID->pixmap().isNull());
    EXPECT_FALSE(frame->GetCardPhotoBase64().isEmpty());

    // The third tick sends several requests one after another, so all answers have to be in place
    // before it. The answer without a title serves the registration, which is why the callback
    // reports A77 and not the A5 of the status row.
    statusReply(R"([{"idcardstatus":"1","athleteid":"A5","status":"0"}])");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"athleteid":"A77"}])"));
    server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
    tick();
    EXPECT_EQ(frame->State(), 13);
    const auto status = titled("idcardstatus");
    ASSERT_EQ(status.size(), 1u);
    // The vectors are compared in order, so this fixes the sequence of the parameters as well as
    // their names.
    EXPECT_EQ(status[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "idcardno", "unit", "sport",
                                                         "athletetype", "schoolid", "workmode", "functionpass",
                                                         "functitle"}));
    EXPECT_EQ(status[0].value("workmode"), "3");
    EXPECT_EQ(status[0].value("idcardno"), "110101200501010011");
    // Registered although the number is known: the server decides.
    EXPECT_EQ(registered, (QStringList{"A77", u8("李明"), u8("示范县体育局"), u8("田径")}));
    // Reading was started with true, so the frame does not stop after the card: one tick takes it
    // from 13 to 1, the next to 8, where it looks for a card again.
    tick();
    EXPECT_EQ(frame->State(), 1);  // continuous: ready for the next card
    tick();
    EXPECT_EQ(frame->State(), 8);
    EXPECT_EQ(frame->lbName->text(), u8("李明"));  // shown until the next card is read

    // Closing does what the next round did not: it stops the reading, hides the host and empties
    // the card shown.
    PageDrive::click(frame->btnClose);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_TRUE(host->isHidden());
    EXPECT_TRUE(frame->lbName->text().isEmpty());
}

TEST_F(IdCardFrameTest, ABadReadAndTooManyFailures)
{
    int cleared = 0;
    frame->SetAfterCardCleared([&] { ++cleared; });
    frame->StartReading(false);
    reader->LayCard(demoCard());
    // The card is there but its read fails, which gives a different message from the missing card
    // in the mode three test.
    reader->FailNextRead();
    tick();
    EXPECT_EQ(frame->lbError->text(), u8("身份证读取错误！"));
    EXPECT_TRUE(frame->lbError->styleSheet().contains("#dc143c"));
    tick();
    // The second failure in a row changes the colour of the message.
    EXPECT_TRUE(frame->lbError->styleSheet().contains("#9400d3"));
    // No card has been read well so far, so a name is put on display by hand. Otherwise the empty
    // label checked below would prove nothing.
    frame->ShowCardInfo(u8("王五"), "", "", "", "", "", "", "", "");
    // With the two ticks above this makes 1 + 1 + 29 = 31 failures. The clearing also sets the
    // count back to 0 and leaves the reader running, so a long wait without a card does not end
    // the reading.
    tick(29);
    EXPECT_EQ(cleared, 1);  // the 31st failure clears the shown card
    EXPECT_TRUE(frame->lbName->text().isEmpty());
    EXPECT_EQ(frame->Card().ReadFailCount, 0);
    EXPECT_TRUE(frame->IsReading());

    // Without continuous reading the frame stops after one card.
    frame->SetOnIdNumberRead([](const QString&) {});
    reader->LayCard(demoCard());
    tick(3);
    EXPECT_EQ(frame->State(), 13);
    // Reading was started with false, so the tick after state 13 ends it. The card stays on
    // display, unlike after a click on the close button.
    tick();
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(frame->lbName->text(), u8("李明"));
}

// Width is counted with a Chinese character as 2 and a digit as 1. An address of width 30 stays
// whole; a longer one breaks where the first line would pass 29. Sixteen Chinese characters (32)
// break after the 14th at 28, since a 15th would make 30. With a digit in 15th place the first
// line reaches 29, and 32 digits break after the 29th.
TEST_F(IdCardFrameTest, TheAddressBreaksOnCharacterBoundaries)
{
    struct Case {
        const char *address, *shown;
    };
    const Case cases[] = {
        {"一二三四五六七八九十一二三四五", "一二三四五六七八九十一二三四五"},
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四\n五六"},
        {"一二三四五六七八九十一二三四5六七", "一二三四五六七八九十一二三四5\n六七"},
        {"12345678901234567890123456789012", "12345678901234567890123456789\n012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIDCard_Frame::SplitAddress(u8(c.address)), u8(c.shown)) << c.address;
}

// Changing the mode or the setup while reading must stop the reader and fire the stopped callback
// once. The callbacks outlive both calls, which the third start shows by raising the count to 3.
TEST_F(IdCardFrameTest, HostSettersStopTheReaderAndKeepTheirCallbacks)
{
    int started = 0, stopped = 0;
    frame->SetAfterReaderStarted([&] { ++started; });
    frame->SetAfterReaderStopped([&] { ++stopped; });
    frame->SetHostPanel(host);
    frame->StartReading(true);
    frame->SetReaderWorkMode(4);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_TRUE(host->isHidden());
    EXPECT_EQ(frame->WorkMode(), 4);
    frame->StartReading(true);
    // A null host is accepted and the running reader is stopped all the same.
    frame->SetupReaderFrame(12, "", "", 12, 0, nullptr);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(started, 2);
    EXPECT_EQ(stopped, 2);
    frame->StartReading(true);
    EXPECT_EQ(started, 3);
    // Closing resets the mode to 0, whereas a stop through SetReaderWorkMode keeps the mode just
    // set. A host that closes the reader has to set the mode again before the next start.
    frame->CloseReader();
    EXPECT_EQ(frame->WorkMode(), 0);
    frame->SetReaderWorkMode(5);
    frame->CloseReader();  // not reading: the mode still goes
    EXPECT_EQ(frame->WorkMode(), 0);
    // With the limit at 0 a single tick without a card is enough to take the frame to state 7.
    frame->SetMaxReadFailures(0);
    frame->ResumeReading();
    tick();
    EXPECT_EQ(frame->State(), 7);
}

// Each row feeds one status answer to one mode and checks everything the step may do: messages,
// callback, saves and declarations. Where a row has no message or callback, the test insists that
// none came, so a step that does too much fails as well.
TEST_F(IdCardFrameTest, EachWorkModeTakesItsServerStep)
{
    struct Case {
        int mode;
        const char* rows;
        const char* shown;        // the messages, "|" between them; null for none
        const char* callback;     // fired callback
        int saves, declares;
    };
    // The card is valid until 20300101. A registered row with validity "2025" counts as outdated
    // and causes a save, while "2030" causes none. An approveback of "32" causes a save in mode 0
    // even without a validity, and in mode 5 the value "8" lets the card be saved where "0" is
    // refused as not registered. In the two-row answer of mode 4 each athlete is handled alone: A3
    // is declared, A4 refused.
    const Case cases[] = {
        {2, R"([{"idcardstatus":"1","athleteid":"A1","unit":"U1","sport":"田径","schoolid":"","validity":"2025"}])",
         "该身份证已经登记!\r登记单位：U1\r登记项目：田径|身份证信息已自动更新！", nullptr, 1, 0},
        {2, R"([{"idcardstatus":"2","athleteid":"A2"}])", nullptr, "saved A2", 1, 0},
        {2, R"([{"idcardstatus":"0"}])", "资料中未找到匹配的身份证号，无法关联！", nullptr, 0, 0},
        {4, R"([{"idcardstatus":"1","athleteid":"A3","status":"0"},{"idcardstatus":"1","athleteid":"A4","status":"2"}])",
         "该运动员已经申报！不能重复操作！", "declared A3", 0, 1},
        {4, R"([{"idcardstatus":"1","athleteid":"A5","status":"1"}])", "该运动员处于冻结状态！不能申报！\r请与管理员联系！",
         nullptr, 0, 0},
        {4, R"([{"idcardstatus":"9"}])", "该身份证未登记！不能申报！\r\r请先用身份证登记资料！", nullptr, 0, 0},
        {0, R"([{"idcardstatus":"1","athleteid":"A6","validity":"2030","idcardorg":""}])", nullptr, "updated A6", 0, 0},
        {0, R"([{"idcardstatus":"1","athleteid":"A7","approveback":"32"}])", "身份证信息已自动更新！", "updated A7", 1, 0},
        {5, R"([{"idcardstatus":"2","athleteid":"A8","approveback":"8"}])", nullptr, "saved A8", 1, 0},
        {5, R"([{"idcardstatus":"2","athleteid":"A9","approveback":"0"}])", "该身份证未登记！", nullptr, 0, 0},
    };
    // An empty row list counts as success for both the save and the declaration, so these two
    // answers can stand for the whole table.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "idcardsave");
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", replyRows("[]"), "declarenew");
    server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
    QStringList fired;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.rows);
        fired.clear();
        frame->SetAfterCardSaved([&](const QString& id) { fired << "saved " + id; });
        frame->SetAfterDeclared([&](const QString& id) { fired << "declared " + id; });
        frame->SetAfterCardUpdated([&](const QString& id) { fired << "updated " + id; });
        readCardWithStatus(c.mode, c.rows);
        // Drops what earlier rows sent and showed, so that the counts below belong to this row's
        // server step alone. The answers already given stay in force.
        server().clearRequests();
        DialogService::ClearShownTexts();
        tick();
        EXPECT_EQ(frame->State(), 13);
        if (c.shown)
            EXPECT_EQ(DialogService::ShownTexts(), u8(c.shown).split(QLatin1Char('|')));
        else
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
        EXPECT_EQ(fired, c.callback ? QStringList{QString::fromUtf8(c.callback)} : QStringList{});
        EXPECT_EQ(titled("idcardsave").size(), static_cast<std::size_t>(c.saves));
        EXPECT_EQ(server().requests("Interface_Athlete_Enroll_Function").size(), static_cast<std::size_t>(c.declares));
        // Ends the reading, which was started without continuous mode, before the next row begins.
        tick();
    }
}

// A failed status request is shown in the frame's error label without a message box, while
// failures of the save and of the declaration do raise one. In both cases the frame still gets to
// state 13 and does not hang in the server step.
TEST_F(IdCardFrameTest, AFailedStepSaysSo)
{
    frame->SetReaderWorkMode(2);
    frame->StartReading(false);
    reader->LayCard(demoCard());
    tick(2);
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-8, "服务器忙"), "idcardstatus");
    tick();
    EXPECT_EQ(frame->State(), 13);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(frame->lbError->text(), u8("服务器忙"));

    // An outdated card whose save fails is not reported as updated.
    frame->StartReading(false);
    reader->LayCard(demoCard());
    tick(2);
    // The validity "2025" makes the card outdated, so the step tries to save it. The prepared
    // failure must then take the place of the message that the data was updated.
    statusReply(R"([{"idcardstatus":"1","athleteid":"A1","unit":"U1","sport":"S","validity":"2025"}])");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-9, "保存失败"), "idcardsave");
    server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
    DialogService::ClearShownTexts();
    tick();
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("该身份证已经登记!\r登记单位：U1\r登记项目：S"), u8("保存失败")}));

    // Nor in the declaring mode or the plain reading mode: only the save's own failure is shown.
    struct Case {
        int mode;
        const char* rows;
    };
    // The failing save answer from above still applies to both rows. Status "2" also brings the
    // refusal that the athlete is already declared, so the messages are searched with contains and
    // not compared as a whole list.
    const Case cases[] = {
        {4, R"([{"idcardstatus":"1","athleteid":"A3","status":"2","validity":"2025"}])"},
        {0, R"([{"idcardstatus":"1","athleteid":"A7","approveback":"32"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        readCardWithStatus(c.mode, c.rows);
        server().clearRequests();
        DialogService::ClearShownTexts();
        tick();
        EXPECT_EQ(titled("idcardsave").size(), 1u);
        EXPECT_FALSE(DialogService::ShownTexts().contains(u8("身份证信息已自动更新！")));
        EXPECT_TRUE(DialogService::ShownTexts().contains(u8("保存失败")));
        tick();
    }

    // A declaration that fails is said even when the outdated card's update went through.
    readCardWithStatus(4, R"([{"idcardstatus":"1","athleteid":"A3","status":"0","validity":"2025"}])");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "idcardsave");
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-7, "申报已截止"), "declarenew");
    DialogService::ClearShownTexts();
    tick();
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("身份证信息已自动更新！"), u8("注册申报操作失败：\r申报已截止")}));
}

// ---- the athlete page's use of the frame --------------------------------------------

class AthleteIdCardTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // Standing answers for the page's own requests, empty where the content does not matter.
        // The FP2 from the Info_Staff query is the value that the unlink request must later carry
        // as functionpass.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", replyRows("[]"));
        auto owned = std::make_unique<SimulatedIdCardReader>();
        reader = owned.get();
        page->cardFrame()->SetReader(std::move(owned));
    }

    void chooseTarget(bool unit, bool sport)
    {
        page->cmbUnit->clear();
        page->cmbSport->clear();
        page->cmbUnit->addItem(u8("示范县体育局"));
        page->cmbSport->addItem(u8("田径"));
        // An index of -1 leaves the box with an entry but nothing chosen, which is the case the
        // page has to refuse.
        page->cmbUnit->setCurrentIndex(unit ? 0 : -1);
        page->cmbSport->setCurrentIndex(sport ? 0 : -1);
    }

    // Loads athlete A1 with a linked card. The stored name and gender (张三, 男) differ from those on
    // the card (张叁, 女), which is what makes the page offer to copy them. The arguments are pasted
    // into the JSON as they are, so they must not contain quotes.
    void showCardAthlete(const char* statusInt, const char* enrollType)
    {
        const std::string row = std::string(R"([{"name":"张三","gender":"男","statusint":")") + statusInt
                                + R"(","enrolltype":")" + enrollType + R"(","haveidcard":"1"}])";
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(row.c_str()), "athleteinfo");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张叁","gender":"女","idcard":"1101"}])"), "idcardinfo");
        // Comes last because showing the athlete sends the requests answered above.
        page->ShowAthlete("A1");
    }

    SimulatedIdCardReader* reader = nullptr;
};

TEST_F(AthleteIdCardTest, StartingTheReaderNeedsATypeSportAndUnit)
{
    struct Case {
        int type;
        bool unit, sport;
        const char* refusal;
    };
    // Each row lacks exactly one thing. The first has both unit and sport chosen, so its refusal
    // can only come from the type.
    const Case cases[] = {
        {-4, true, true, "运动员类别不明，无法执行！"},
        {11, true, false, "请先选择申报项目！"},
        {11, false, true, "请先选择申报单位！"},
    };
    open(22, 11, 3, true);
    for (const Case& c : cases) {
        page->PageAthleteType = c.type;
        chooseTarget(c.unit, c.sport);
        DialogService::ClearShownTexts();
        page->btnStartIDCardClick();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.refusal)});
        EXPECT_FALSE(page->cardFrame()->IsReading());
    }
    // A sports school reads with its sport alone; the unit is empty.
    page->PageAthleteType = 12;
    DM->Login.schoolid = "S7";
    chooseTarget(false, true);
    page->btnStartIDCardClick();
    TIDCard_Frame* frame = page->cardFrame();
    EXPECT_TRUE(frame->IsReading());
    EXPECT_EQ(frame->WorkMode(), 3);
    EXPECT_EQ(frame->AuxMode(), 0);
    EXPECT_EQ(frame->Unit(), QString());
    EXPECT_EQ(frame->Sport(), u8("田径"));
    EXPECT_EQ(frame->SchoolId(), "S7");
    EXPECT_EQ(frame->lbStatus->text(), u8("自动添加资料模式"));
}

TEST_F(AthleteIdCardTest, ARegisteredCardAddsTheAthleteToTheList)
{
    open(22, 11, 3, true);
    chooseTarget(true, true);
    page->btnStartIDCardClick();
    reader->LayCard(demoCard());
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"idcardstatus":"0"}])"),
                    "idcardstatus");
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"athleteid":"A88"}])"));
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"name":"李明"}])"), "athleteinfo");
    // Three ticks: read, show, server step. The last one registers the card, and the page's
    // callback then fetches the new athlete with the athleteinfo request.
    for (int i = 0; i < 3; ++i)
        page->cardFrame()->ReadIDCardTimerTimer();
    // An assertion that ends the test, because item(0) would be null on an empty list and the next
    // line uses it.
    ASSERT_EQ(page->ListAthletes->count(), 1);
    EXPECT_EQ(page->ListAthletes->item(0)->text(), u8("李明\t\t新添加"));
    EXPECT_EQ(page->CurrentAthlete.athleteid, "A88");
}

TEST_F(AthleteIdCardTest, TheCardMenuFollowsRoleStatusAndEnrolment)
{
    open(22, 11, 3, true);
    struct Case {
        int flag, power;
        const char *statusInt, *enrollType;
        int menu;  // 0 none, 1 without unlink, 2 with unlink
    };
    // Some rows differ in one value only: flag 24 with power 9 gets the full menu at status "2"
    // and none at "3". Flag 20 with power 9 still gets a menu at status "3", but without the
    // unlink entry.
    const Case cases[] = {
        {22, 9, "5", "3", 2}, {22, 8, "0", "0", 0}, {30, 9, "1", "4", 2}, {30, 9, "2", "0", 0},
        {24, 9, "2", "0", 2}, {24, 9, "3", "0", 0}, {24, 9, "1", "1", 0}, {20, 9, "3", "0", 1},
        {34, 6, "0", "0", 2}, {20, 5, "0", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << "/" << c.power << " " << c.statusInt << "/" << c.enrollType);
        // The login is changed before the athlete is shown, so both the loading and the double
        // click see the role of this row.
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        showCardAthlete(c.statusInt, c.enrollType);
        // A menu left open by the previous row would otherwise pass for one opened by this double
        // click.
        page->pmIDCardFunc->hide();
        page->myIDCardFrameImage2DblClick();
        EXPECT_EQ(page->pmIDCardFunc->isVisible(), c.menu > 0);
        if (c.menu > 0) {
            EXPECT_EQ(page->mDeleteIDCard->isVisible(), c.menu == 2);
        }
        page->pmIDCardFunc->hide();
    }
}

TEST_F(AthleteIdCardTest, UnlinkAndCopyRequests)
{
    open(22, 11, 3, true);
    showCardAthlete("1", "0");
    ASSERT_TRUE(page->cardFrame()->HasCardData());
    EXPECT_TRUE(page->mSyncIDCardName->isVisible());
    EXPECT_TRUE(page->mSyncIDCardGender->isVisible());

    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "idcarddelete");
    // Queued before the click, since the handler asks for confirmation while it runs and takes
    // this answer.
    DialogService::PushAnswer(DialogService::Yes);
    page->mDeleteIDCardClick();
    ASSERT_EQ(titled("idcarddelete").size(), 1u);
    EXPECT_EQ(titled("idcarddelete")[0].keys(),
              (std::vector<std::string>{"orgid", "athleteid", "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(titled("idcarddelete")[0].value("functionpass"), "FP2");
    // After the unlink the frame no longer holds card data, so the loop below has to load the
    // athlete again before it can copy anything from the card.
    EXPECT_FALSE(page->cardFrame()->HasCardData());

    struct Case {
        void (TFrmAthlete::*item)(QObject*);
        const char *functype, *value, *remark;
    };
    // The value sent is the one from the card, not the one stored: 张叁 replaces 张三 and 女 replaces
    // 男. The name goes out with functype 41, the gender with 42.
    const Case cases[] = {{&TFrmAthlete::mSyncIDCardNameClick, "41", "张叁", "根据身份证姓名修改"},
                          {&TFrmAthlete::mSyncIDCardGenderClick, "42", "女", "根据身份证性别修改"}};
    for (const Case& c : cases) {
        showCardAthlete("1", "0");
        // Cleared after the loading, so that the single athleteinfo request counted below is the
        // reload caused by the copy.
        server().clearRequests();
        DialogService::ClearShownTexts();
        (page.get()->*c.item)(nullptr);
        const auto sent = server().requests("Interface_Athlete_Flags_Function");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                                           "remark", "functionpass", "userid", "mstaffid"}));
        EXPECT_EQ(sent[0].value("functype"), c.functype);
        EXPECT_EQ(sent[0].value("flagvalue"), c.value);
        EXPECT_EQ(sent[0].value("remark"), c.remark);
        EXPECT_EQ(titled("athleteinfo").size(), 1u);  // shown again
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
    // Unsaved changes first.
    page->ChangedFlag = true;
    DialogService::ClearShownTexts();
    server().clearRequests();
    page->mSyncIDCardNameClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("已修改了其他信息，请先保存！")});
    EXPECT_TRUE(server().requests("Interface_Athlete_Flags_Function").empty());
}
