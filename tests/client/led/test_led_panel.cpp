// The LED panel of the result page's on-site tab: its controls, the content
// buttons against the stand-in's on-site lists (request, rows and the show
// file written), the screen size, the show-file choice and the connection
// circles against the screen peer.
#include "Frame_LED.h"

#include "result/ResultTestSupport.h"
#include "result_vrs/LedTestSupport.h"

#include "CodePage.h"
#include "FileDialogService.h"
#include "LedScreenPeer.h"
#include "VRS_Function.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QTabWidget>

#include <map>
#include <optional>
#include <vector>

namespace {

// This name itself contains 田径 and 游泳. In the btnLED_RankList cases the title expected with it has
// no 【田径】 prefix, while the shorter game name used there expects one, so changing this text can
// change which titles are right.
const char* const PanelGameName = "示范市青少年田径游泳锦标赛";

// Every template the panel names, each with its own column title so the show
// file tells which one was used.
const char* const PanelTemplates[] = {
    "ShowMatchInfo.lbl",     "ShowProgram.lbl",          "ShowStartList.lbl",
    "ShowResultLap.lbl",     "ShowResultHeat.lbl",       "ShowResultHeightTrail.lbl",
    "ShowResultDistanceTrail1.lbl", "ShowResultDistanceTrail2.lbl", "ShowResultList.lbl",
    "ShowResultHeight.lbl",  "ShowResultRank.lbl",       "ShowRankList.lbl",
};

// Turns "ShowRankList.lbl" into "ColShowRankList". writeTemplates puts this word into the
// template's column title and the content button test looks for it in the show file, so both sides
// must build it here.
QString panelMarker(const QString& templateName)
{
    return QStringLiteral("Col") + QString(templateName).remove(QStringLiteral(".lbl"));
}

// Reads the colour from the widget's "fill" property as 0xAARRGGBB. A null circle gives 0, which
// is fully transparent and so equals none of the opaque colours the tests compare with.
QRgb panelFill(QWidget* circle)
{
    return circle ? circle->property("fill").value<QColor>().rgba() : 0;
}

}  // namespace

// Fixture for a logged-in user on the result page with the on-site tab in front. It adds template
// files, a bound on-site client and scripted file dialogs to the base fixture, and offers helpers
// that read back the two outputs of a click: the recorded requests and the show file.
class LedPanelTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        // The base must run first because everything below uses DM and page. A failed ASSERT in it
        // only leaves the base method, hence the check that stops this one as well.
        ResultDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // This is a reference, so the assignments change the record held by DM. The same four
        // values then go to both DM's interface client and the page's on-site client, which keeps
        // the two sessions on one user.
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.staffid = "S0001";
        login.userid = "13800000001";
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.userflag = 22;
        login.userpower = 9;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        // The ASSERT inside this helper returns only from the helper. SetUp goes on after it, but
        // the recorded fatal failure still keeps the test body from running.
        writeTemplates();
        // The page's game-sport choice binds its on-site client; the page has
        // no such choice yet, so the test binds it as the choice would.
        page->ResultsClient1->RestClient()->SetRequestTimeout(5000);
        page->ResultsClient1->SetArrangeMode(1);
        page->ResultsClient1->SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
        page->ResultsClient1->BindOrgGameSportById("DEMO03", "29", "XTJ");
        // The content buttons send their list requests through this client, so without a binding
        // the later failures would point at the buttons instead of at the setup.
        ASSERT_TRUE(page->ResultsClient1->IsGameBound());
        // Pages of a tab widget that are not current are hidden, so the isVisible checks on the
        // buttons hold only with this tab in front.
        page->TabControl1->setCurrentWidget(page->tabResultVRS);
        // File dialogs now take their answers from the test. The switch is static and outlives the
        // fixture, so TearDown turns it off again; clearing the requests lets a test count its own
        // dialogs from zero.
        FileDialogService::UseScript(true);
        FileDialogService::ClearRequests();
    }

    void TearDown() override
    {
        FileDialogService::UseScript(false);
        ResultDemoTest::TearDown();
    }

    // The frame's own folder wins. Only when it is empty does the "templet" folder below the
    // working folder serve, so the files are written where the frame is expected to look.
    QString templateFolder() const
    {
        return page->myLED->TemplateFolder.isEmpty() ? work.path("templet") : page->myLED->TemplateFolder;
    }

    void writeTemplates()
    {
        QDir().mkpath(templateFolder());
        for (const char* name : PanelTemplates) {
            QFile file(QDir(templateFolder()).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // One text line and two empty lines come before the tagged titles. The column title is
            // the only part that differs between the files, which is how the show file reveals the
            // template used.
            QByteArray text = "test template\n\n\n<MainTitle>x\n<Title>x\n<SubTitle>x\n<ColumnTitle>";
            text += panelMarker(QString::fromLatin1(name)).toLatin1() + "\n<Content><L>";
            // Each pass adds one field of two blanks and six marks, eight characters, so the
            // content line offers ten fields. The widest row expected in the tests, the height
            // trial row, has ten cells.
            for (int column = 0; column < 10; ++column)
                text += "  ######";
            text += "\n";
            file.write(text);
        }
    }

    QString showFilePath() const
    {
        return page->myLED->ShowFilePath.isEmpty() ? work.path("ledshow.txt") : page->myLED->ShowFilePath;
    }

    // Reads the show file as decoded lines without carriage returns. Only a file that cannot be
    // opened gives an empty list: an empty file still splits into one empty line, and a final
    // newline adds an empty last entry.
    QStringList showFileLines() const
    {
        QFile file(showFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray& line : file.readAll().split('\n'))
            lines << FromAnsi(QByteArray(line).replace('\r', "").constData());
        return lines;
    }

    // Keeps only the two on-site methods, in the order recorded, so other traffic of the page does
    // not disturb the counts. The result is a copy and stays valid after clearRequests.
    std::vector<devserver::RecordedRequest> onsiteRequests()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests())
            if (r.method == "Interface_VRS_Arrange_Func" || r.method == "Interface_VRS_Info_Func")
                out.push_back(r);
        return out;
    }

    // Stands in for picking a schedule item on the page. Lap and trial default to 0, as only some
    // result lists need them, and the match number is handed over as text.
    void selectSchedule(int id, int match, const char* matchName, const char* title, const char* round, int roundNo,
                        int docType, int heat, int lap = 0, int trial = 0)
    {
        page->SetLedSchedule(id, QString::number(match), utf8Text(matchName), utf8Text(title), utf8Text(round),
                             roundNo, docType, heat, lap, trial);
    }

    // The working folder must be set before the page creates its frame.
    LedWorkFolder work;
};

// ---- controls ------------------------------------------------------------------------------

TEST_F(LedPanelTest, ControlsCarryTheirTextsPromptsAndLimits)
{
    // One edit with its prompt, its length limit, the text typed and the text that must remain
    // after the filter and the limit have both worked.
    struct EditCase {
        const char* name;
        const char* prompt;
        int length;
        const char* typed;
        const char* kept;
    };
    const EditCase edits[] = {
        {"edtLEDWidth", "大屏宽度像素点", 4, "19a2.05", "1920"},
        {"edtLEDHeight", "大屏高度像素点", 4, "1-080", "1080"},
        {"edtLEDIP1", "大屏1IP地址（含滚动时间）", 15, "192.168.1.1x:80000", "192.168.1.18000"},
        {"edtLEDIP2", "大屏2的IP地址", 15, "10.0.0.2 ", "10.0.0.2"},
    };
    for (const EditCase& c : edits) {
        auto* edit = control<QLineEdit>(c.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->placeholderText(), utf8Text(c.prompt)) << c.name;
        EXPECT_EQ(edit->maxLength(), c.length) << c.name;
        type(c.name, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.kept)) << c.name;
    }

    const std::pair<const char*, const char*> texts[] = {
        {"btnSetLEDSize", "设置大屏尺寸"}, {"chkLED1", "大屏1："},           {"chkLED2", "大屏2："},
        {"btnLEDStart", "连通大屏"},       {"btnLEDStop", "终止连接"},         {"btnLED_MatchInfo", "开场信息"},
        {"btnLED_Schedule", "本场日程"},   {"btnLED_EventInfo", "项目介绍"},   {"btnLED_StartList", "上场信息"},
        {"btnLED_Result", "即时成绩"},     {"btnLED_ResultList", "确认成绩"},  {"btnLED_ResultRank", "成绩排序"},
        {"btnLED_RankList", "颁奖信息"},   {"btnLED_EndInfo", "结束信息"},     {"btnLED_OtherInfo", "其他信息"},
    };
    for (const auto& [name, text] : texts) {
        // The list mixes push buttons and check boxes, so the lookup uses their common base class.
        auto* button = control<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), utf8Text(text)) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        // The underscore matters: it selects the content buttons, which share one size and one
        // parent, and leaves out btnLEDStart and btnLEDStop.
        if (QString::fromLatin1(name).startsWith(QStringLiteral("btnLED_"))) {
            EXPECT_EQ(button->size(), QSize(90, 40)) << name;
            EXPECT_EQ(button->parentWidget(), page->GridLayout1) << name;
        }
    }
    EXPECT_EQ(control<QLabel>("lbLEDFileName")->text(), utf8Text("大屏接口文件"));
    EXPECT_EQ(page->plmyLED->size(), QSize(400, 200));
    EXPECT_EQ(page->myLED->parentWidget(), page->plmyLED);
    EXPECT_EQ(panelFill(page->IsOKLED1), QColor(205, 133, 63).rgba());   // Peru
    EXPECT_EQ(panelFill(page->IsOKLED2), QColor(248, 248, 255).rgba());  // GhostWhite
    EXPECT_EQ(page->LedFontName, utf8Text("微软雅黑"));
    // -1 means that no schedule item is selected, the same value
    // MissingSelectionLeavesTheScreenUnchanged passes to get that state back.
    EXPECT_EQ(page->LedScheduleId, -1);
    // The panel lies inside the window, not clipped by the tab.
    const QRect inTab(page->plLED->mapTo(page->tabResultVRS, QPoint()), page->plLED->size());
    EXPECT_TRUE(page->tabResultVRS->rect().contains(inTab));
}

// ---- content buttons -----------------------------------------------------------------------

TEST_F(LedPanelTest, ContentButtonsAskTheListAndWriteTheShowFile)
{
    // One click with the selection before it and what must come out: the request, the rows, the
    // titles and the template. A null firstRow, alsoRow, secondTitle or subTitle skips that check,
    // while thirdTitle and templateName are compared in each case and must be set.
    struct Case {
        const char* button;
        const char* gameName;
        const char* sportName;
        int schedule, match;
        const char* matchName;
        const char* title;
        const char* round;
        int roundNo, docType, heat, lap, trial;
        const char* functitle;
        std::map<std::string, std::string> keys;
        int rows;  // -1: not checked
        const char* firstRow;
        const char* alsoRow;
        const char* secondTitle;
        const char* thirdTitle;
        const char* subTitle;
        const char* templateName;
    };
    const std::map<std::string, std::string> noEvent = {{"eventid", ""}, {"round", ""}, {"eventclass", ""}};
    // Adds the three event keys that must be sent empty. The map is taken by value, so the
    // caller's keys stay as they are, and insert does not replace a key that is already there.
    auto with = [&](std::map<std::string, std::string> keys, bool event = true) {
        if (event)
            keys.insert(noEvent.begin(), noEvent.end());
        return keys;
    };
    // The selection decides the template and titles. With document type 13, trial 1 gives "前3轮"
    // and ShowResultDistanceTrail1, trial 2 gives "第4-5轮" and trial 3 gives "第6轮", both with
    // ShowResultDistanceTrail2. The heat sent can differ from the heat selected: the confirmed
    // results of schedule 12 ask for heatno -1 although heat 1 is chosen, and the subtitle still
    // says "第1组".
    const Case cases[] = {
        {"btnLED_MatchInfo", PanelGameName, "田径", 1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1, 0, 0,
         "get_matches_list", {{"match", "1"}}, 0, nullptr, nullptr, "田径", "第一单元", nullptr, "ShowMatchInfo.lbl"},
        {"btnLED_Schedule", "示范市锦标赛", "田径", 1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1, 0, 0,
         "get_schedules_list", {{"match", "第一单元"}}, 2, "1|男子甲组100米预赛|2|09:00", "2|女子甲组跳高决赛|1|09:40",
         nullptr, "【田径】第一单元竞赛日程", nullptr, "ShowProgram.lbl"},
        {"btnLED_StartList", PanelGameName, "田径", 1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1, 0, 0,
         "get_event_startlist", with({{"scheduleid", "1"}, {"heatno", "1"}}), 6, "1|101|郭雨轩|示范一中",
         "6|106|罗诗雨|北区少体校", nullptr, "男子甲组100米预赛", "第1组", "ShowStartList.lbl"},
        // Heat 2 has no results yet: numbered fields keep their width, the remark goes as one blank.
        {"btnLED_Result", PanelGameName, "田径", 1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 2, 0, 0,
         "get_event_startlist", with({{"scheduleid", "1"}, {"heatno", "2"}}), 6,
         "1|高梓涵|示范三中|        |        |    | ", nullptr, nullptr, "男子甲组100米预赛", "第2组",
         "ShowResultHeat.lbl"},
        {"btnLED_Result", PanelGameName, "游泳", 7, 1, "第一单元", "男子乙组200米自由泳", "预赛", 1, 7, 1, 50, 0,
         "get_event_resultlist_lap", with({{"scheduleid", "7"}, {"heatno", "1"}, {"lapno", "50"}}), 7,
         "1|马俊杰|示范一中|50|28.41| ", "3|何天宇|东城体校|50|        | ", nullptr, "男子乙组200米自由泳预赛", "第1组",
         "ShowResultLap.lbl"},
        {"btnLED_Result", PanelGameName, "田径", 12, 4, "第四单元", "男子甲组跳高", "决赛", 8, 12, 1, 0, 3,
         "get_event_startlist_height", with({{"scheduleid", "12"}, {"heatno", "1"}, {"heightno", "3"}}), 4,
         "1|500|胡思远|示范一中|X|O|    |3|2|1", nullptr, nullptr, "男子甲组跳高决赛",
         "第1组-试跳成绩（第3轮试跳，当前高度:1.70）", "ShowResultHeightTrail.lbl"},
        {"btnLED_Result", PanelGameName, "田径", 10, 4, "第四单元", "男子甲组跳远", "决赛", 8, 13, 1, 0, 1,
         "get_event_startlist_distance", with({{"scheduleid", "10"}, {"heatno", "1"}, {"trialround", "1"}}), 5,
         "1|400|朱一鸣|示范一中|6.61|6.70|6.29|6.84| ", nullptr, nullptr, "男子甲组跳远决赛", "第1组-试跳成绩（前3轮）",
         "ShowResultDistanceTrail1.lbl"},
        // A throw: neither "远" nor "jump" in the title.
        {"btnLED_Result", PanelGameName, "田径", 10, 4, "第四单元", "男子甲组铅球", "决赛", 8, 13, 1, 0, 2,
         "get_event_startlist_distance", with({{"scheduleid", "10"}, {"heatno", "1"}, {"trialround", "2"}}), 5,
         "1|400|朱一鸣|示范一中|X|6.66|6.84|6.84| ", nullptr, nullptr, "男子甲组铅球决赛", "第1组-试掷成绩（第4-5轮）",
         "ShowResultDistanceTrail2.lbl"},
        {"btnLED_Result", PanelGameName, "田径", 10, 4, "第四单元", "Men Long JUMP", "决赛", 8, 13, 1, 0, 3,
         "get_event_startlist_distance", with({{"scheduleid", "10"}, {"heatno", "1"}, {"trialround", "3"}}), 5,
         nullptr, nullptr, nullptr, "Men Long JUMP决赛", "第1组-试跳成绩（第6轮）", "ShowResultDistanceTrail2.lbl"},
        {"btnLED_ResultList", PanelGameName, "田径", 1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1, 0, 0,
         "get_event_resultlist", with({{"scheduleid", "1"}, {"heatno", "1"}}), 6,
         "2|1|郭雨轩|示范一中|0.184|11.15|    | ", "1|2|罗若曦|示范二中|0.189|10.89|    | ", nullptr, "男子甲组100米预赛",
         "第1组-成绩公告", "ShowResultList.lbl"},
        {"btnLED_ResultList", PanelGameName, "田径", 12, 4, "第四单元", "男子甲组跳高", "决赛", 8, 12, 1, 0, 0,
         "get_event_resultlist", with({{"scheduleid", "12"}, {"heatno", "-1"}}), 4, "1|500|胡思远|示范一中|2.10|    | ",
         nullptr, nullptr, "男子甲组跳高决赛", "第1组-成绩公告", "ShowResultHeight.lbl"},
        // No results yet and one swimmer without a delegation: every cell keeps its column.
        {"btnLED_ResultRank", PanelGameName, "游泳", 7, 1, "第一单元", "男子乙组200米自由泳", "预赛", 1, 7, 0, 0, 0,
         "get_event_resultlist", with({{"scheduleid", "7"}, {"heatno", "-1"}}), 15, nullptr,
         "    |2|8|林子涵| |        |        |    | ", nullptr, "男子乙组200米自由泳预赛", "成绩排序", "ShowResultRank.lbl"},
        {"btnLED_ResultRank", PanelGameName, "田径", 10, 4, "第四单元", "男子甲组跳远", "决赛", 8, 13, 0, 0, 0,
         "get_event_resultlist", with({{"scheduleid", "10"}, {"heatno", "-1"}}), 5, "1|403|何俊杰|西城体校|6.94|    | ",
         nullptr, nullptr, "男子甲组跳远决赛", "成绩排序", "ShowResultHeight.lbl"},
        {"btnLED_RankList", "示范市锦标赛", "田径", 10, 4, "第四单元", "男子甲组跳远", "决赛", 8, 13, 1, 0, 0,
         "get_event_ranklist", {{"scheduleid", "10"}, {"eventid", ""}}, 5, "1|西城体校|何俊杰|6.94| ", nullptr, nullptr,
         "【田径】男子甲组跳远", "名次公告", "ShowRankList.lbl"},
        {"btnLED_RankList", PanelGameName, "田径", 2, 1, "第一单元", "女子甲组跳高", "决赛", 9, 12, 1, 0, 0,
         "get_event_ranklist", {{"scheduleid", "2"}, {"eventid", ""}}, 6, nullptr, nullptr, nullptr, "女子甲组跳高",
         "名次公告", "ShowRankList.lbl"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.button) + " " + c.functitle + " " + c.title;
        page->SetLedGameSport(utf8Text(c.gameName), utf8Text(c.sportName));
        // Wrapping the literal in std::string compares the characters; two plain char pointers
        // would compare addresses. The client is then bound again, since the cases switch between
        // the two sports.
        const std::string sport = c.sportName == std::string("游泳") ? "XYY" : "XTJ";
        page->ResultsClient1->BindOrgGameSportById("DEMO03", "29", QString::fromStdString(sport));
        selectSchedule(c.schedule, c.match, c.matchName, c.title, c.round, c.roundNo, c.docType, c.heat, c.lap,
                       c.trial);
        // The old show file and the request log go just before the click, after the new binding
        // and selection. Otherwise the previous case's file, or traffic from the preparation,
        // could satisfy or spoil the checks.
        QFile::remove(showFilePath());
        server().clearRequests();
        click(c.button);

        const auto requests = onsiteRequests();
        // Exactly one request is allowed per click. The fatal form is needed because the next
        // lines index the first entry.
        ASSERT_EQ(requests.size(), 1u) << label;
        EXPECT_EQ(requests[0].method, "Interface_VRS_Arrange_Func") << label;
        EXPECT_EQ(requests[0].value("functitle"), c.functitle) << label;
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(requests[0].value(key), value) << label << " " << key;

        const QStringList& rows = page->LedRows;
        if (c.rows >= 0)
            EXPECT_EQ(rows.size(), c.rows) << label;
        // value(0) gives an empty string for an empty list, so a missing row shows up as a failed
        // comparison and not as an access out of range.
        if (c.firstRow)
            EXPECT_EQ(rows.value(0), utf8Text(c.firstRow)) << label;
        if (c.alsoRow)
            EXPECT_TRUE(rows.contains(utf8Text(c.alsoRow))) << label << "\n" << rows.join("\n").toStdString();

        const QStringList lines = showFileLines();
        ASSERT_FALSE(lines.isEmpty()) << label;
        // The game name must fill a whole line of its own, unlike the texts below, which follow a
        // tag on the same line.
        EXPECT_TRUE(lines.contains(utf8Text(c.gameName))) << label;
        // Matches a line whose text right after a closing tag bracket is exactly the tail. For
        // "女子甲组跳高" a line ending in ">【田径】女子甲组跳高" does not match, so an unwanted sport prefix is
        // caught too.
        const auto hasLine = [&](const QString& tail) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(">" + tail); });
        };
        if (c.secondTitle)
            EXPECT_TRUE(hasLine(utf8Text(c.secondTitle))) << label;
        EXPECT_TRUE(hasLine(utf8Text(c.thirdTitle))) << label << "\n" << lines.join("\n").toStdString();
        if (c.subTitle)
            EXPECT_TRUE(hasLine(utf8Text(c.subTitle))) << label;
        EXPECT_TRUE(hasLine(panelMarker(QString::fromLatin1(c.templateName)))) << label;
        // Each row must give one line with the "<-P>" mark. For the match information button both
        // counts are 0.
        const auto contentLines = std::count_if(lines.begin(), lines.end(),
                                                [](const QString& l) { return l.contains(QStringLiteral("<-P>")); });
        EXPECT_EQ(contentLines, rows.size()) << label;
    }
    // A look at the tab with demo rows on the screen, when asked for.
    if (qEnvironmentVariableIsSet("LED_PANEL_GRAB"))
        page->tabResultVRS->grab().save(qEnvironmentVariable("LED_PANEL_GRAB"));
}

// "开场信息" sets the fonts and colours of its own; the other buttons only the
// sizes, keeping the colours set before. Both use the page's LED font.
TEST_F(LedPanelTest, ContentButtonsSetTheFrameFonts)
{
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("田径"));
    page->LedFontName = utf8Text("黑体");
    selectSchedule(1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1);
    // Font 宋体 and the colours 999 and 123 differ from what either button should leave behind, so a
    // value that was kept can be told from one that was set.
    page->myLED->SetLedFonts(utf8Text("宋体"), 10, 999, 10, 123);
    click("btnLED_MatchInfo");
    EXPECT_EQ(page->myLED->TitleColor, 255);
    EXPECT_EQ(page->myLED->ContentColor, 65535);
    QStringList lines = showFileLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "255");
    EXPECT_EQ(lines[1], utf8Text("黑体"));

    // The first click has replaced fonts and colours, so the marker values are set again before
    // the second button is tried.
    page->myLED->SetLedFonts(utf8Text("宋体"), 10, 999, 10, 123);
    click("btnLED_StartList");
    // This button must leave both marker colours alone, yet the second line of the show file has
    // to name the page's font, not 宋体.
    EXPECT_EQ(page->myLED->TitleColor, 999);
    EXPECT_EQ(page->myLED->ContentColor, 123);
    lines = showFileLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], utf8Text("黑体"));
}

// A new game-sport choice or schedule selection puts the size preview back in
// place of the last show file's picture.
TEST_F(LedPanelTest, SelectionShowsTheSizePreviewAgain)
{
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("田径"));
    selectSchedule(1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1);
    // QImage is a value and compares by content, so this copy stays the reference however often
    // the frame replaces its picture.
    const QImage preview = page->myLED->Picture;
    click("btnLED_StartList");
    const QImage built = page->myLED->Picture;
    // Without a visible difference between preview and built picture, the comparisons that follow
    // would pass without proving anything.
    ASSERT_NE(built, preview);
    selectSchedule(1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 2);
    EXPECT_EQ(page->myLED->Picture, preview);
    // The picture is built a second time so that the game-sport choice has something to replace;
    // the schedule selection has already restored the preview.
    click("btnLED_StartList");
    ASSERT_NE(page->myLED->Picture, preview);
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("游泳"));
    EXPECT_EQ(page->myLED->Picture, preview);
}

TEST_F(LedPanelTest, UnsupportedDocumentTypesBuildNothing)
{
    struct Case {
        const char* button;
        int docType;
    };
    const Case cases[] = {
        {"btnLED_Result", 5}, {"btnLED_Result", 9}, {"btnLED_ResultList", 8}, {"btnLED_ResultRank", 0},
    };
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("田径"));
    for (const Case& c : cases) {
        // Schedule, heat and trial are all valid here, which leaves the document type as the sole
        // reason for the refusal.
        selectSchedule(1, 1, "第一单元", "男子甲组100米", "预赛", 1, c.docType, 1, 0, 1);
        QFile::remove(showFilePath());
        server().clearRequests();
        DialogService::ClearShownTexts();
        click(c.button);
        // Comparing the whole list demands this one message and no second one. The refusal must
        // also come before any request is sent and before a show file is created.
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("暂不支持")}) << c.button << " " << c.docType;
        EXPECT_TRUE(onsiteRequests().empty()) << c.button;
        EXPECT_FALSE(QFile::exists(showFilePath())) << c.button;
    }
}

// No schedule item, a missing heat, a lap below 0 and a round number other
// than 8 or 9 leave the screen and the row list as they were; so do the three
// buttons without an action.
TEST_F(LedPanelTest, MissingSelectionLeavesTheScreenUnchanged)
{
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("田径"));
    // A successful list comes first, so there are six rows and a filled show file that a wrong
    // click could damage.
    selectSchedule(1, 1, "第一单元", "男子甲组100米", "预赛", 1, 6, 1);
    click("btnLED_StartList");
    ASSERT_EQ(page->LedRows.size(), 6);
    QFile shown(showFilePath());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    const QByteArray before = shown.readAll();
    // The same QFile object is opened again in each case. It has to be closed after each read,
    // because opening an open file fails, and each new open reads from the start.
    shown.close();
    const QStringList rowsBefore = page->LedRows;

    struct Case {
        const char* button;
        int schedule, roundNo, docType, heat, lap;
    };
    // Each case breaks one condition and keeps the others usable. The first seven have no schedule
    // item but round number 8, heat 0 stands for a missing heat, lap -1 is tried with document
    // type 7, and the ranking is tried with round numbers 7 and 1.
    const Case cases[] = {
        {"btnLED_MatchInfo", -1, 8, 6, 1, 0},  {"btnLED_Schedule", -1, 8, 6, 1, 0},
        {"btnLED_StartList", -1, 8, 6, 1, 0},  {"btnLED_Result", -1, 8, 6, 1, 0},
        {"btnLED_ResultList", -1, 8, 6, 1, 0}, {"btnLED_ResultRank", -1, 8, 6, 1, 0},
        {"btnLED_RankList", -1, 8, 6, 1, 0},   {"btnLED_StartList", 1, 8, 6, 0, 0},
        {"btnLED_Result", 1, 8, 6, 0, 0},      {"btnLED_ResultList", 1, 8, 6, 0, 0},
        {"btnLED_Result", 7, 8, 7, 1, -1},     {"btnLED_RankList", 4, 7, 6, 1, 0},
        {"btnLED_RankList", 1, 1, 6, 1, 0},    {"btnLED_EventInfo", 1, 8, 6, 1, 0},
        {"btnLED_EndInfo", 1, 8, 6, 1, 0},     {"btnLED_OtherInfo", 1, 8, 6, 1, 0},
    };
    for (const Case& c : cases) {
        selectSchedule(c.schedule, 1, "第一单元", "男子甲组100米", "预赛", c.roundNo, c.docType, c.heat, c.lap);
        server().clearRequests();
        DialogService::ClearShownTexts();
        click(c.button);
        const std::string label = std::string(c.button) + " schedule " + std::to_string(c.schedule);
        EXPECT_TRUE(onsiteRequests().empty()) << label;
        // In contrast to an unsupported document type, a missing selection is passed over without
        // a message.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << label;
        EXPECT_EQ(page->LedRows, rowsBefore) << label;
        ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << label;
        EXPECT_EQ(shown.readAll(), before) << label;
        shown.close();
    }
}

// A failed call leaves no rows: the show file holds the titles only.
TEST_F(LedPanelTest, FailedListGivesTitlesOnly)
{
    page->SetLedGameSport(utf8Text(PanelGameName), utf8Text("田径"));
    // The selection itself is complete, so the click gets past the checks and it is the list call
    // for schedule 999 that brings nothing back.
    selectSchedule(999, 1, "第一单元", "男子甲组100米", "预赛", 8, 6, 1);
    DialogService::ClearShownTexts();
    click("btnLED_StartList");
    EXPECT_TRUE(page->LedRows.isEmpty());
    const QStringList lines = showFileLines();
    EXPECT_TRUE(lines.contains(utf8Text(PanelGameName)));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("<-P>"); }), 0);
    // The failure is not reported in a dialog; the empty list and the titles are all the user
    // gets.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// ---- screen size and show file ---------------------------------------------------------------

TEST_F(LedPanelTest, ScreenSizeNeedsBothEdits)
{
    const int width = page->myLED->ScreenWidth;
    const int height = page->myLED->ScreenHeight;
    // With the height still empty the click must change neither dimension and must leave the typed
    // width in its edit, so the user can add the missing value.
    type("edtLEDWidth", "320");
    click("btnSetLEDSize");
    EXPECT_EQ(page->edtLEDWidth->text(), "320");
    EXPECT_EQ(page->myLED->ScreenWidth, width);
    EXPECT_EQ(page->myLED->ScreenHeight, height);

    page->edtLEDWidth->clear();
    type("edtLEDHeight", "96");
    click("btnSetLEDSize");
    EXPECT_EQ(page->edtLEDHeight->text(), "96");
    EXPECT_EQ(page->myLED->ScreenWidth, width);

    // The height edit still holds "96" from the step before, so this completes the pair. Both
    // values are then applied together and both edits are emptied.
    type("edtLEDWidth", "320");
    click("btnSetLEDSize");
    EXPECT_EQ(page->myLED->ScreenWidth, 320);
    EXPECT_EQ(page->myLED->ScreenHeight, 96);
    EXPECT_TRUE(page->edtLEDWidth->text().isEmpty());
    EXPECT_TRUE(page->edtLEDHeight->text().isEmpty());
}

TEST_F(LedPanelTest, ShowFileChosenByDoubleClick)
{
    QLabel* label = page->lbLEDFileName;
    // The queued cancel answers the first double click. The dialog must have been asked for once,
    // and the label keeps its text.
    FileDialogService::PushCancel();
    QTest::mouseDClick(label, Qt::LeftButton);
    ASSERT_EQ(FileDialogService::Requests().size(), 1);
    EXPECT_EQ(FileDialogService::Requests().front().Filter, utf8Text("TXT文件 (*.txt)|*.txt|"));
    EXPECT_EQ(label->text(), utf8Text("大屏接口文件"));

    // The name has Chinese characters, so the path must reach both the label and the frame without
    // damage. An empty file is created first so that the choice names an existing one.
    const QString chosen = work.path("屏幕接口.txt");
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FileDialogService::PushAnswer(chosen, 1);
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), chosen);
    EXPECT_EQ(page->myLED->ShowFilePath, chosen);
}

// ---- connections ---------------------------------------------------------------------------

TEST_F(LedPanelTest, ConnectionCirclesFollowTheScreens)
{
    // Held by pointer so that the test can destroy this peer while the panel is connected; the
    // second peer lives until the end of the test.
    auto one = std::make_unique<devserver::LedScreenPeer>("127.0.0.1", 0, 0);
    // Screen 2's running-time port refuses: its circle stays at "content open".
    devserver::LedScreenPeer two("127.0.0.1", 0, 0, devserver::LedScreenPeer::Fault::RollNotListening);
    ASSERT_TRUE(one->listening());
    ASSERT_TRUE(two.listening());
    LedWorkFolder::useScreens(*one, &two);

    // Both edits hold the same address, so the two screens cannot be told apart by address here.
    type("edtLEDIP1", "127.0.0.1");
    type("edtLEDIP2", "127.0.0.1");
    // Unticked screens are not connected.
    click("btnLEDStart");
    EXPECT_EQ(one->contentConnections(), 0);
    EXPECT_EQ(two.contentConnections(), 0);

    clickTick("chkLED1");
    clickTick("chkLED2");
    click("btnLEDStart");
    // Green, 0xFF008000, is the state with both of a screen's connections open. Screen 2 stops at
    // 0xFFCD853F, which is the Peru of the controls test: CD, 85 and 3F are 205, 133 and 63.
    ASSERT_TRUE(waitUntil([&] { return panelFill(page->IsOKLED1) == 0xFF008000u; }, 3000));
    // The two buttons exclude each other: start is locked while connections are up, and stop
    // becomes available.
    EXPECT_FALSE(page->btnLEDStart->isEnabled());
    EXPECT_TRUE(page->btnLEDStop->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return panelFill(page->IsOKLED2) == 0xFFCD853Fu; }, 3000));
    // The peer counts a connection once its thread has accepted it.
    EXPECT_TRUE(waitUntil([&] {
        return one->contentConnections() == 1 && one->runningTimeConnections() == 1 && two.contentConnections() == 1;
    }, 3000));
    // Connecting alone must not send anything to the screens.
    EXPECT_TRUE(one->received().empty());
    EXPECT_TRUE(two.received().empty());

    // "终止连接" closes every connection; the closed handlers reset the circles and buttons.
    click("btnLEDStop");
    EXPECT_TRUE(waitUntil([&] { return one->allClosed() && two.allClosed(); }, 3000));
    // 0xFFF8F8FF is the GhostWhite of the controls test, here the colour of a screen without a
    // connection.
    EXPECT_EQ(panelFill(page->IsOKLED1), 0xFFF8F8FFu);
    EXPECT_EQ(panelFill(page->IsOKLED2), 0xFFF8F8FFu);
    EXPECT_TRUE(page->btnLEDStart->isEnabled());
    EXPECT_FALSE(page->btnLEDStop->isEnabled());

    // Screen 1's controller goes away while connected: its content connection closes.
    click("btnLEDStart");
    // Both boxes are still ticked, so this click connects both screens again and the loss of one
    // can be seen next to the other.
    ASSERT_TRUE(waitUntil([&] { return panelFill(page->IsOKLED1) == 0xFF008000u; }, 3000));
    ASSERT_FALSE(page->btnLEDStart->isEnabled());
    // Destroying the peer ends its connections from the far side, so the panel has to notice the
    // loss without the stop button being pressed.
    one.reset();
    ASSERT_TRUE(waitUntil([&] { return panelFill(page->IsOKLED1) == 0xFFF8F8FFu; }, 3000));
    // Losing screen 1 alone is enough to release the start button and lock the stop button, while
    // the circle of screen 2 keeps its connected colour.
    EXPECT_TRUE(page->btnLEDStart->isEnabled());
    EXPECT_FALSE(page->btnLEDStop->isEnabled());
    EXPECT_EQ(panelFill(page->IsOKLED2), 0xFFCD853Fu);
    EXPECT_TRUE(two.received().empty());
}
