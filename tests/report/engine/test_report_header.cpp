// The competition report's header band over the demo game's schedule.
#include "ReportTestSupport.h"
#include "VrsTestSupport.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QStandardPaths>

// Drives LoadReportHeader() against a test server that answers with the demo game's data. A test
// binds the frame to a game, loads the header for a schedule number and heat, then reads back the
// return code, the composed title and the table written into rveHeader. Failures are checked
// through the message paper in rve. Each test gets its own frame, and some replace a server reply
// or change the database before loading.
class ReportHeader : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        // Moves Qt's data, configuration and cache locations to test directories. It has to come
        // before the frame is built, so that paths taken from them during construction already
        // point there.
        QStandardPaths::setTestModeEnabled(true);
        devserver::registerDemoMethods(server());
        frame = std::make_unique<TRVE_Frame>();
        frame->DataClient1->RestClient()->SetRequestTimeout(5000);
    }
    // Clears the request log after binding, so that later counts hold only the requests made by
    // the test's own loads.
    void bind(const QString& sport = "XTJ")
    {
        frame->BindGameOnDataClient("DEMO03", "29", sport);
        server().clearRequests();
    }
    // The name is organisation, game, sport and side. The sport is fixed here, so the path fits
    // only a frame bound with the default argument of bind().
    QString logo(const char* side) const
    {
        return TRVE_Frame::LogoFolder() + "/DEMO03-29-XTJ-" + side + "Pic.Jpg";
    }
    // The table belongs to the header's document, so it is looked up anew after each load instead
    // of being kept across loads.
    QTextTable* band() { return documentTables(frame->rveHeader->document()).at(0); }
    std::unique_ptr<TRVE_Frame> frame;
};

// Walks through the codes in the order a frame gets ready: no organisation (-998), no game (-997),
// unknown schedule (-1), a reply without rows (-998 again) and no client at all (-999). Zero means
// success.
TEST_F(ReportHeader, ResultCodesAndTheirPapers)
{
    EXPECT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), -998);
    EXPECT_EQ(frame->HeaderBandMode, 0);

    // The session's organisation is looked up; no game is bound yet.
    frame->DataClient1->SetUserSession("DEMO03", "U1", "S1", "F1");
    ASSERT_TRUE(frame->DataClient1->IsOrgBound()) << frame->DataClient1->ErrorText().toStdString();
    EXPECT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), -997);
    const QString orgName = frame->DataClient1->GetOrgName();
    // The refusal is also written into the report body, with the organisation's name above the
    // message.
    EXPECT_EQ(documentParagraphs(frame->rve->document()).mid(0, 2), (QStringList{orgName, "请先指定报表赛事！"}));

    bind();
    EXPECT_EQ(frame->LoadReportHeader(99, 0, "秩序单"), -1);
    EXPECT_EQ(documentParagraphs(frame->rve->document()).value(1), "日程不存在！");
    // The message is a plain paper: no band, no band look.
    EXPECT_EQ(frame->HeaderBandMode, 0);
    EXPECT_TRUE(frame->rveHeader->isHidden());

    // A read that succeeds without a row is no event.
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(JsonValue::array(), 8),
                    "get_event_schedule");
    // The code is the same as for a missing organisation; only the message on the paper tells the
    // two apart.
    EXPECT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), -998);
    EXPECT_EQ(documentParagraphs(frame->rve->document()).value(1), "无效的接口返回值！");

    // Comes last, because the frame has no client left to make requests with.
    frame->DataClient1.reset();
    EXPECT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), -999);
}

TEST_F(ReportHeader, TitleAndBandOfAHeat)
{
    bind();
    QString changed;
    frame->SetOnTitleChanged([&](const QString& t) { changed = t; });
    ASSERT_EQ(frame->LoadReportHeader(1, 3, "秩序单"), 0);
    // The game name holds the sport: it is not repeated.
    EXPECT_EQ(frame->ReportTitle, "示范市青少年田径游泳锦标赛男子甲组100米秩序单-预赛第3组-20240601-0900");
    EXPECT_EQ(changed, frame->ReportTitle);
    EXPECT_EQ(frame->EventDistance, 100);
    EXPECT_EQ(frame->EventIsAllRound, 0);
    EXPECT_GE(frame->rveHeader->height(), 160);
    EXPECT_FALSE(frame->rveHeader->isHidden());
    EXPECT_TRUE(frame->rveHeader->IsReadOnly());
    EXPECT_TRUE(frame->rve->document()->toPlainText().isEmpty());
    EXPECT_EQ(frame->PageOrientation, 0);

    QTextTable* t = band();
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 3);
    // Paragraphs in a cell are joined with a carriage return, so this is four lines: a blank, the
    // game name, a blank and the report kind.
    EXPECT_EQ(cellText(t, 0, 1), " \r示范市青少年田径游泳锦标赛\r \r秩序单");
    EXPECT_EQ(cellText(t, 1, 0), "田径");
    EXPECT_EQ(cellText(t, 1, 1), "");
    EXPECT_EQ(cellText(t, 1, 2), "2024-06-01 09:00");
    EXPECT_EQ(cellText(t, 2, 0), "男子甲组100米");
    EXPECT_EQ(cellText(t, 2, 1), "预赛-第3组");
    EXPECT_EQ(cellText(t, 2, 2), "示范市体育中心田径场");
    EXPECT_EQ(cellTextStyle(t, 1, 0), 29);
    EXPECT_EQ(cellParaStyle(t, 1, 2), 2);
    // The last row carries the black rule that closes the band; its cells have no top or left
    // border.
    for (int c = 0; c < 3; ++c) {
        const QTextTableCellFormat cell = t->cellAt(2, c).format().toTableCellFormat();
        EXPECT_GT(cell.bottomBorder(), 0) << c;
        EXPECT_EQ(cell.topBorder(), 0) << c;
        EXPECT_EQ(cell.leftBorder(), 0) << c;
        EXPECT_EQ(cell.bottomBorderBrush().color(), QColor(Qt::black)) << c;
    }
    EXPECT_EQ(t->format().headerRowCount(), 0);
    for (int c : {0, 2}) {
        const auto pictures = cellPictures(t, 0, c);
        ASSERT_EQ(pictures.size(), 1u) << c;
        EXPECT_EQ(pictures[0], QSize(80, 80));
    }
    // A text document always has a paragraph after a table; here it holds two blanks.
    EXPECT_EQ(documentParagraphs(frame->rveHeader->document()).back(), "  ");
    // Shown, the whole band is in view: no line waits behind a scroll bar.
    frame->resize(900, 600);
    // The scroll range depends on the real widget size and layout, so the frame must be on screen
    // before it is read. A maximum of 0 means there is nothing to scroll to.
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(frame->rveHeader->verticalScrollBar()->maximum(), 0);
}

TEST_F(ReportHeader, TitleCases)
{
    bind();
    struct Case {
        int schedule, heat;
        const char* kind;
        const char* title;
        const char* stage;
    } cases[] = {
        {5, 0, "全能成绩公告", "示范市青少年田径游泳锦标赛男子甲组十项全能全能成绩公告-决赛-20240601-1530", "决赛"},
        {5, -1, "成绩公告", "示范市青少年田径游泳锦标赛男子甲组十项全能100米成绩公告-十项全能决赛-20240601-1530",
         "十项全能-决赛"},
        {2, 0, "成绩公告", "示范市青少年田径游泳锦标赛女子甲组跳高成绩公告-决赛-20240601-0940", "决赛"},
    };
    // Schedule 5 is loaded twice: heat 0 titles the whole "十项全能", while heat -1 names the single
    // "100米" and moves "十项全能" into the stage.
    for (const Case& c : cases) {
        ASSERT_EQ(frame->LoadReportHeader(c.schedule, c.heat, c.kind), 0) << c.kind;
        EXPECT_EQ(frame->ReportTitle, c.title);
        EXPECT_EQ(cellText(band(), 2, 1), c.stage);
    }
    // The flags describe the last case loaded, the high jump.
    EXPECT_EQ(frame->EventIsAllRound, 0);
    EXPECT_EQ(frame->EventIsHeight, 1);

    // A class of blanks: the title keeps them, the band shows the round alone.
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"eventtitle", "男子100米"}, {"eventclass", "  "}, {"round", "决赛"}, {"gamedate", "2024-06-02"},
             {"starttime", "08:05"}, {"isrelay", "x"}})
        row.add(k, v);
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(rows, 8),
                        "get_event_schedule");
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "成绩公告"), 0);
    // The two blanks of the class turn into two underscores before the round.
    EXPECT_EQ(frame->ReportTitle, "示范市青少年田径游泳锦标赛男子100米成绩公告-__决赛-20240602-0805");
    EXPECT_EQ(cellText(band(), 2, 1), "决赛");
    // The "x" in the row's relay field does not count as a relay.
    EXPECT_EQ(frame->EventIsRelay, 0);
}

TEST_F(ReportHeader, EnglishStyles)
{
    // The language comes from the game's record, so it is changed before the frame binds to that
    // game.
    runSql("update Info_Games set LanguageType = 1 where OrgID = 'DEMO03' and GameID = 29;");
    bind();
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "Start List"), 0);
    EXPECT_EQ(frame->LanguageType, 1);
    QTextTable* t = band();
    EXPECT_EQ(cellTextStyle(t, 1, 0), 24);
    // The cell opens with a blank paragraph, so the game name is in the second one.
    QTextCursor cursor(cellBlock(t, 0, 1).next());
    EXPECT_EQ(cursor.block().text(), "示范市青少年田径游泳锦标赛");
    EXPECT_EQ(blockTextStyle(cursor.block()), 25);
}

TEST_F(ReportHeader, LogosFetchedOncePerRunAndWhenMissing)
{
    bind();
    // Files left by an earlier test would hide whether this load fetched them.
    QFile::remove(logo("Left"));
    QFile::remove(logo("Right"));
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), 0);
    // One request brings both pictures, so a single missing side later also costs exactly one
    // request.
    EXPECT_EQ(titled("get_report_logo").size(), 1u);
    EXPECT_TRUE(QFile::exists(logo("Left")));
    EXPECT_TRUE(QFile::exists(logo("Right")));

    server().clearRequests();
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), 0);
    EXPECT_TRUE(titled("get_report_logo").empty());

    QFile::remove(logo("Right"));
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), 0);
    EXPECT_EQ(titled("get_report_logo").size(), 1u);
    EXPECT_TRUE(QFile::exists(logo("Right")));
}

TEST_F(ReportHeader, PlainReportLeavesTheBandMode)
{
    bind();
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), 0);
    // The on-site builder's own table keeps the band.
    ASSERT_TRUE(frame->DefineTablePlain("a", "甲", "40C", 3));
    // The Excel button stays hidden for as long as the band is in use.
    EXPECT_EQ(frame->HeaderBandMode, 1);
    EXPECT_TRUE(frame->btnToExcel->isHidden());

    const JsonValue rows = reportRows(R"([{"a":"1"}])");
    frame->WriteRowsTable(&rows, "a", "甲", "40C", "", "t", "", "", 0, 0, 30);
    EXPECT_EQ(frame->HeaderBandMode, 0);
    EXPECT_TRUE(frame->rveHeader->isHidden());
    EXPECT_TRUE(documentTables(frame->rveHeader->document()).empty());
    // One field is defined, yet the table has two columns: the writer adds one of its own.
    EXPECT_EQ(documentTables(frame->rve->document()).at(0)->columns(), 2);
    EXPECT_FALSE(frame->btnToExcel->isHidden());

    // Loads the band again, so that NewReport() has something to leave; the plain table above had
    // already switched it off.
    ASSERT_EQ(frame->LoadReportHeader(1, 0, "秩序单"), 0);
    frame->NewReport();
    EXPECT_EQ(frame->HeaderBandMode, 0);
    EXPECT_TRUE(frame->rveHeader->isHidden());
}
