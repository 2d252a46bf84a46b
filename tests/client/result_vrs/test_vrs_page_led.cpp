// The on-site page's LED output: connecting and the lamps, the opening
// screen, the match schedule and its paging, the swimming event introduction,
// the buttons without action and the "VRSDetails" log, against the
// stand-in's screen peer.
#include "VrsPageTestSupport.h"

#include "LedTestSupport.h"

#include "CodePage.h"
#include "DataModule.h"
#include "LED_Image_Frame.h"
#include "LedScreenLink.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

using devserver::LedScreenPeer;

namespace {

// Pads by width in the ANSI code page, where a Chinese character takes two bytes. "女子预赛" has 4
// characters but width 8, so 36 spaces fill it up to 44. Text that is already too wide is returned
// whole, never cut.
QString padded(const QString& text, int places)
{
    const int width = static_cast<int>(std::strlen(AnsiText(text).c_str()));
    return text + QString(std::max(0, places - width), QLatin1Char(' '));
}

// The box of the light (text) pixels inside a region of a picture.
QRect lightInk(const QImage& image, const QRect& region)
{
    // Starts as a null rectangle, and uniting it with a pixel gives that pixel's box. A region
    // without light pixels thus returns an invalid rectangle, which callers test with isValid().
    // The threshold keeps the background out: blue 0x80 alone has a qGray of 128 * 5 / 32 = 20.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(image.pixel(x, y)) > 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The mean difference per channel of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    // The second picture is read at the first one's coordinates, so both must have the same size.
    // The result is on the 0 to 255 scale: a difference of 3 in one channel of every pixel gives
    // 1.0.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace

// Fixture for the LED output. Each test replaces the page with one that works in a private folder,
// connects it to a screen peer inside the test process and presses the LED buttons. What happened
// is read back from the peer's received commands, the saved picture, the log lines and the page's
// paging state.
class VrsLedTest : public VrsPageTest {
protected:
    void SetUp() override
    {
        // The order matters: the current folder is changed before the new page is built, so paths
        // that the page resolves against it end up in the private folder.
        VrsPageTest::SetUp();
        // The page again, now with its logs and screens in the private folder.
        QDir::setCurrent(work.path());
        page = newPage();
        page->StartFolder = work.path();
    }

    // Rows of the first match until it holds n schedule items.
    void fillFirstMatch(int n)
    {
        // Adds n - 2 rows, counting on the two items the match already has: 8 gives ids 100 to
        // 105. A later call with 9 runs from 100 to 106, and "insert or ignore" skips the six that
        // exist, so the match grows by exactly one. Start times follow the id, from 10:10 for id
        // 100.
        for (int id = 100; id < 100 + n - 2; ++id)
            runSql("insert or ignore into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, GameDate, "
                   "Session, StartTime, Venue, Gender, EventName, GroupName, SportEnroll, Round, RoundNo, EventTitle, "
                   "HeatCounts) values ('DEMO03', 29, 'XTJ', "
                   + std::to_string(id) + ", 1, '第一单元', '2024-06-01', '上午', '10:" + std::to_string(id - 90)
                   + "', '示范市体育中心田径场', 'F', '跳远', '乙组', '田径', '决赛', 8, '女子乙组跳远', 1);");
    }

    void openFirstMatch()
    {
        openSport(utf8Text("田径"));
        clickNode(node({utf8Text("第一单元"), utf8Text("100米")}));
        // A fatal assertion leaves only this helper, not the calling test, and requires it to
        // return void.
        ASSERT_EQ(page->CurMatchId, 1);
    }

    void connectScreen1(LedScreenPeer& peer)
    {
        // The screen settings must be in place before Start is clicked. Connecting also needs both
        // the tick and an address.
        LedWorkFolder::useScreens(peer, nullptr);
        page->chkLED1->setChecked(true);
        page->edtLEDIP1->setText("127.0.0.1");
        QTest::mouseClick(page->btnLEDStart, Qt::LeftButton);
        ASSERT_TRUE(page->frmLED->LED_TCPClient_1->IsOpen());
    }

    QStringList ledLog() const { return work.logLines("VRSDetails"); }

    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened gives an empty array, which then fails the comparison with
        // the picture the screen received.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    LedWorkFolder work;
};

TEST_F(VrsLedTest, TheLampsFollowTheConnectionsAndThePreviewKeepsItsShape)
{
    LedScreenPeer one("127.0.0.1", 0, 0), two("127.0.0.1", 0, 0);
    LedWorkFolder::useScreens(one, &two);
    // Unticked or blank: nothing is connected.
    page->edtLEDIP1->setText("127.0.0.1");
    // Screen 1 now has an address but no tick, and screen 2 a tick but no address, so both halves
    // of the condition are tried with a single click.
    page->chkLED2->setChecked(true);
    QTest::mouseClick(page->btnLEDStart, Qt::LeftButton);
    EXPECT_EQ(one.contentConnections() + two.contentConnections(), 0);
    page->chkLED1->setChecked(true);
    // The spaces around the address are deliberate; the connection must still be made.
    page->edtLEDIP2->setText(" 127.0.0.1 ");
    QTest::mouseClick(page->btnLEDStart, Qt::LeftButton);
    EXPECT_TRUE(page->IsOKLED1->styleSheet().contains("#008000"));
    EXPECT_TRUE(page->IsOKLED2->styleSheet().contains("#008000"));
    EXPECT_FALSE(page->btnLEDStart->isEnabled());
    EXPECT_TRUE(page->btnLEDStop->isEnabled());
    QTest::mouseClick(page->btnLEDStop, Qt::LeftButton);
    EXPECT_TRUE(page->IsOKLED1->styleSheet().contains("#f8f8ff"));
    EXPECT_TRUE(page->IsOKLED2->styleSheet().contains("#f8f8ff"));
    EXPECT_TRUE(page->btnLEDStart->isEnabled());
    EXPECT_FALSE(page->btnLEDStop->isEnabled());

    page->chkLEDMode->setChecked(true);
    EXPECT_TRUE(page->frmLED->ForceFullHd);
    EXPECT_EQ(page->plmyLED->width(), 516);
    page->plLED->setFixedHeight(400);
    QCoreApplication::processEvents();
    page->plLEDResize();
    // The height less 4 is turned into a 16:9 width and the 4 are added again: 396 * 1920 / 1080 +
    // 4 = 708.
    EXPECT_EQ(page->plmyLED->width(), 396 * 1920 / 1080 + 4);
}

TEST_F(VrsLedTest, EightRowsMakeOnePageAndNineRowsPageByTheTimerAndTheButtons)
{
    LedScreenPeer peer("127.0.0.1", 0, 0);
    // The rows go in before the sport is opened, because the tree is filled from the database at
    // that moment.
    fillFirstMatch(8);
    openFirstMatch();
    connectScreen1(peer);
    QTest::mouseClick(page->btnLED_Schedule, Qt::LeftButton);
    // The picture reaches the peer asynchronously, so the test waits for it before looking at the
    // file and the log.
    ASSERT_TRUE(waitUntil([&] { return peer.received().size() == 1; }, 3000));
    const QString file = page->frmLED->CurrentFile;
    EXPECT_EQ(ledLog(), QStringList{"显示本场日程屏：" + file});
    // The screen got the saved file, byte for byte.
    EXPECT_TRUE(QByteArray::fromStdString(peer.received().at(0).picture) == fileBytes(file));
    EXPECT_EQ(page->LedPageCount, 1);
    EXPECT_FALSE(page->Timer_NextPage->isActive());
    EXPECT_TRUE(page->btnLedPageNext->isHidden());
    EXPECT_TRUE(page->lbPageNo->text().isEmpty());
    // A single page has no second page.
    EXPECT_TRUE(page->ComposeScheduleScreen(1).isEmpty());

    fillFirstMatch(9);
    // The page still holds the list of eight. The tree has to be reloaded and the node clicked
    // again before the ninth item counts.
    page->ReloadScheduleTree();
    clickNode(node({utf8Text("第一单元"), utf8Text("100米")}));
    QTest::mouseClick(page->btnLED_Schedule, Qt::LeftButton);
    EXPECT_EQ(page->lbPageNo->text(), "第1页，共2页");
    EXPECT_TRUE(page->Timer_NextPage->isActive());
    EXPECT_FALSE(page->btnLedPagePrior->isHidden());
    EXPECT_EQ(page->Timer_NextPage->interval(), 8000);
    // With two pages every step wraps around: the index goes 0, 1, 0 by the timer, then back to 1
    // and forward to 0 by the buttons. The log and the label show the index plus one. The timer's
    // handler is called directly, so the test need not wait eight seconds per page.
    struct Step {
        std::function<void()> act;
        int page;
        const char* log;
    } steps[] = {
        {[&] { page->Timer_NextPageTimer(); }, 1, "本场日程自动翻屏：2"},
        {[&] { page->Timer_NextPageTimer(); }, 0, "本场日程自动翻屏：1"},
        {[&] { QTest::mouseClick(page->btnLedPagePrior, Qt::LeftButton); }, 1, "本场日程受控前翻屏：2"},
        {[&] { QTest::mouseClick(page->btnLedPageNext, Qt::LeftButton); }, 0, "本场日程受控后翻屏：1"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(page->LedPageIndex, s.page);
        EXPECT_EQ(ledLog().last(), s.log);
        EXPECT_EQ(page->lbPageNo->text(), QStringLiteral("第%1页，共2页").arg(s.page + 1));
        // Paging by hand must not end the automatic paging.
        EXPECT_TRUE(page->Timer_NextPage->isActive());
    }
    // One picture for the eight-row screen, one for the first page of nine rows and four for the
    // steps make six.
    EXPECT_TRUE(waitUntil([&] { return peer.received().size() == 6; }, 3000));
    // Another screen stops the paging.
    QTest::mouseClick(page->btnLED_MatchInfo, Qt::LeftButton);
    EXPECT_FALSE(page->Timer_NextPage->isActive());
    EXPECT_TRUE(page->lbPageNo->text().isEmpty());
}

TEST_F(VrsLedTest, AScheduleScreenHoldsItsTitlesAndEightLinesAndThePreviewShowsTheSavedPicture)
{
    fillFirstMatch(8);
    openFirstMatch();
    // A heat shows the LED panel; the preview takes its size there, about a quarter of the screen's.
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    page->chkLEDMode->setChecked(true);
    // The preview gets its size from the layout, which settles only after events have run. A width
    // of 480 is a quarter of 1920.
    ASSERT_TRUE(waitUntil([&] { return page->frmLED->imgLED->width() >= 480; }, 3000));
    QTest::mouseClick(page->btnLED_Schedule, Qt::LeftButton);
    // Loaded from disk rather than taken from memory, because the saved file is what goes to the
    // screen.
    const QImage saved(page->frmLED->CurrentFile);
    ASSERT_EQ(saved.size(), QSize(1920, 1080));
    // A mean difference is used instead of equality, to leave room for small changes made by
    // saving.
    EXPECT_LT(meanDifference(saved, page->frmLED->WorkImage), 1.0);
    // A pixel near the lower right corner, where no text stands, must be dark blue. The three
    // channels together may be off by 6.
    const QColor back(saved.pixel(1910, 1070));
    EXPECT_LE(std::abs(back.blue() - 0x80) + back.red() + back.green(), 6);

    // Both title lines start at the title's left edge, each in its own band.
    for (const int top : {20, 90}) {
        // The two bands cover rows 20 to 89 and 90 to 159, so text that slips out of its line is
        // missed here or found in the other band.
        const QRect title = lightInk(saved, QRect(0, top, 1920, 70));
        ASSERT_TRUE(title.isValid()) << top;
        EXPECT_GE(title.left(), page->TitleLeft) << top;
        EXPECT_LE(title.left(), page->TitleLeft + 12) << top;
    }
    // Each line: its number inside the badge column, its text from the content column, inside its own row.
    for (int row = 0; row < 8; ++row) {
        // Rows are 84 pixels apart, 80 for the line and 4 of gap. The last one starts at 264 + 7 *
        // 84 = 852, and the area after the eighth begins at 936, which is where the empty check
        // below starts.
        const int top = 264 + row * 84;
        const QRect badge = lightInk(saved, QRect(0, top, 140, 80));
        const QRect content = lightInk(saved, QRect(140, top, 1780, 80));
        ASSERT_TRUE(badge.isValid() && content.isValid()) << row;
        EXPECT_GE(badge.left(), 20) << row;
        EXPECT_LT(badge.right(), 130) << row;
        EXPECT_LE(content.left(), 150) << row;
        EXPECT_GT(content.width(), 1000) << row;
        // No light pixel may lie in the gap, so a line that is too tall is caught even if it does
        // not touch the next one.
        EXPECT_TRUE(!lightInk(saved, QRect(0, top + 80, 1920, 4)).isValid()) << row;
    }
    EXPECT_FALSE(lightInk(saved, QRect(0, 936, 1920, 144)).isValid());

    // The preview is the saved picture at the preview's size.
    const QImage& preview = page->frmLED->Preview;
    ASSERT_EQ(preview.size(), page->frmLED->imgLED->size());
    // The limit is wider than for the saved picture, since the preview and this comparison may be
    // scaled by different methods.
    EXPECT_LT(meanDifference(preview, saved.scaled(preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              4.0);
}

TEST_F(VrsLedTest, ScheduleLinesCountChineseCharactersTwiceAndUseTheRoundNames)
{
    // Each row brings its own edge case: a blank start time with no heats, an event name that
    // already contains "Women", a group left empty, gender X, and a blank gender together with a
    // round number that has no English name.
    runSql("insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, StartTime, Gender, "
           "EventName, GroupName, RoundNo, EventTitle, HeatCounts) values "
           "('DEMO03', 29, 'XTJ', 201, 9, 'M9', '', 'F', '100m', 'U18', 7, '女子100米', 0), "
           "('DEMO03', 29, 'XTJ', 202, 9, 'M9', '08:30', 'F', '100m Women', 'U18', 0, '女子', 12), "
           "('DEMO03', 29, 'XTJ', 203, 9, 'M9', '09:00', 'M', 'Relay', '', 9, 'x', 3), "
           "('DEMO03', 29, 'XTJ', 204, 9, 'M9', '09:30', 'X', 'Relay', '', 1, 'x', 3), "
           "('DEMO03', 29, 'XTJ', 205, 9, 'M9', '10:00', '', 'Mixed Relay', '', 12, 'x', 3);");
    openSport(utf8Text("田径"));
    ASSERT_EQ(page->OnsiteClient->GetSchedulesList("M9"), 0);
    // Zero heats show as five blanks, not as 0, so the time stays in its column.
    const QString zeroHeats = padded(" ", 5);
    const QString chinese[] = {
        padded("女子100米半决赛", 44) + " " + zeroHeats + " " + padded("--:--", 5),
        padded("女子预赛", 44) + " " + "12" + "   " + " " + "08:30",
    };
    // The gender word comes first, but is left out when the event name already says "Women" or
    // when the gender is blank. The group stands directly before the event, giving "U18100m". A
    // one-digit heat count is set right in two places, so 3 lines up under the 2 of 12.
    const QString english[] = {
        padded(" Women U18100m Semifinal", 44) + " " + zeroHeats + " --:--",
        padded(" U18100m Women Prelims", 44) + " 12    08:30",
        padded(" Men Relay Final", 44) + "  3    09:00",
        padded(" Mixed Relay Second Round", 44) + "  3    09:30",
        padded(" Mixed Relay ", 44) + "  3    10:00",
    };
    // ScheduleLineText reads the client's current row, so the cursor must be set to the first row
    // and moved along with the loop.
    page->OnsiteClient->MoveFirst();
    for (int i = 0; i < 5; ++i, page->OnsiteClient->MoveNext()) {
        if (i < 2) {
            EXPECT_EQ(page->ScheduleLineText(false), chinese[i]) << i;
        }
        EXPECT_EQ(page->ScheduleLineText(true), english[i]) << i;
    }
    // Checks the expectation itself: the columns are 44, 5 and 5 wide with a blank between them,
    // 56 bytes in all.
    EXPECT_EQ(std::strlen(AnsiText(chinese[0]).c_str()), 44u + 1 + 5 + 1 + 5);
}

TEST_F(VrsLedTest, TheEventIntroductionIsForSwimmingWithTheQualificationOfItsRound)
{
    // Not swimming: nothing.
    openFirstMatch();
    QTest::mouseClick(page->btnLED_EventInfo, Qt::LeftButton);
    EXPECT_TRUE(ledLog().isEmpty());

    // Defaults without the rules file; the file is read at every composition.
    page->LoadQualifyRules();
    EXPECT_EQ(page->QHeatsCount, 16);
    EXPECT_EQ(page->QSemFinalCount, 8);
    EXPECT_EQ(page->HeatsFinal, 0);
    // Without HeatsFinal the heats lead 16 to the semifinals; with it, or in round 7, 8 go to the
    // final. Round 3 has no qualification line, so only the title remains. Event types 4 and 5 say
    // "teams" where type 1 says "athletes".
    struct Case {
        int round, eventType, heatsFinal;
        bool english;
        QStringList lines;
    } cases[] = {
        {0, 1, 0, false, {"T", "共3组,前16名晋级半决赛"}},
        {0, 1, 1, false, {"T", "共3组,前8名晋级决赛"}},
        {7, 1, 0, false, {"T", "共3组,前8名晋级决赛"}},
        {3, 1, 0, false, {"T"}},
        {0, 1, 0, true, {"T", "3 Heats,Best 16 athletes progress to the semifinals"}},
        {0, 4, 1, true, {"T", "3 Heats,Best 8 teams progress to the final"}},
        {7, 5, 0, true, {"T", "3 Heats,Best 8 teams progress to the final"}},
    };
    for (const Case& c : cases) {
        QFile rules(work.path("game_rules.ini"));
        ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
        // QHeatsCount is left out of the file, so the 16 in the expected lines also shows that a
        // missing key falls back to its default.
        rules.write(QByteArray("[EventQum]\r\nQSemFinalCount=8\r\nHeatsFinal=") + QByteArray::number(c.heatsFinal)
                    + "\r\n");
        // Closing flushes the text to disk; otherwise LoadQualifyRules could read an empty or old
        // file.
        rules.close();
        page->LoadQualifyRules();
        EXPECT_EQ(page->EventIntroLines("T", 3, c.round, c.eventType, c.english), c.lines) << c.round;
    }

    LedScreenPeer peer("127.0.0.1", 0, 0);
    openSport(utf8Text("游泳"));
    clickNode(node({utf8Text("第一单元"), utf8Text("200米自由泳")}));
    connectScreen1(peer);
    QTest::mouseClick(page->btnLED_EventInfo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return peer.received().size() == 1; }, 3000));
    EXPECT_EQ(peer.received().at(0).command, "jpgfile");
    EXPECT_EQ(ledLog(), QStringList{"显示项目介绍屏：" + page->frmLED->CurrentFile});
}

TEST_F(VrsLedTest, TheOpeningScreenRunsTheClockAndTheButtonsWithoutActionSendNothing)
{
    LedScreenPeer peer("127.0.0.1", 0, 0);
    openFirstMatch();
    connectScreen1(peer);
    // Only the button of each pair is used. The loops click all of them twice, first without and
    // then with a heat selected.
    const std::pair<QPushButton*, const char*> idle[] = {
        {page->btnLED_StartList, nullptr}, {page->btnLED_Result, nullptr},  {page->btnLED_ResultList, nullptr},
        {page->btnLED_ResultRank, nullptr}, {page->btnLED_RankList, nullptr}, {page->btnLED_EndInfo, nullptr},
        {page->btnLED_OtherInfo, nullptr}};
    server().clearRequests();
    for (const auto& [button, unused] : idle)
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(ledLog().isEmpty());  // the start list needs a heat
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
    // Selecting a node can itself send requests, so the log is cleared after the click and the
    // later zero counts the buttons alone.
    server().clearRequests();
    for (const auto& [button, unused] : idle)
        QTest::mouseClick(button, Qt::LeftButton);
    // With a heat selected the start list button writes its log line, but with no file name after
    // it, since no picture was made. The other buttons stay silent.
    EXPECT_EQ(ledLog(), QStringList{"显示出场秩序屏："});
    EXPECT_EQ(onsiteRequestCount(), 0u);
    EXPECT_TRUE(peer.received().empty());

    QTest::mouseClick(page->btnLED_MatchInfo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return peer.received().size() == 1; }, 3000));
    // The opening screen goes out under a command of its own, unlike the plain "jpgfile" of the
    // event introduction, and starts the clock's timer on the page's side.
    EXPECT_EQ(peer.received().at(0).command, "jpgfile_time");
    ASSERT_FALSE(ledLog().isEmpty());
    // The start list's line is already in the log, so only the last entry belongs to this screen.
    EXPECT_EQ(ledLog().last(), "显示开场信息屏：" + page->frmLED->CurrentFile);
    EXPECT_TRUE(page->frmLED->Timer_CurrentTime->isActive());
    EXPECT_EQ(page->frmLED->ClockY, 520);
    EXPECT_EQ(titled("get_matches_list").at(0).value("match"), "1");
}
