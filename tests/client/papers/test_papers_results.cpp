// The publishing and result pages' papers, from the window through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "PageTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QTextTable>
#include <QTreeWidget>

namespace {

// The catalogue's nodes a row works on: the game, 田径, its second day, that day's 100 m final.
enum class ResultPapersNode { Game, Sport, Day, Event };

// What a row must bring: a paper (title and texts), or a message and no paper.
struct ResultPapersRow {
    ResultPapersNode node;
    const char* item;
    const char* title;  // nullptr: the item says what to choose first
    std::vector<const char*> texts;
    const char* message = nullptr;
    const char* windowButton = nullptr;  // used on the report window after the row
    const char* question = nullptr;      // asked first, answered Yes
};

const char* const ResultPapersChooseSport = "请先在赛事目录中选择比赛项目！";
const char* const ResultPapersChooseDay = "请先在赛事目录中选择比赛日期！";
const char* const ResultPapersChooseEvent = "请先在赛事目录中选择比赛小项日程！";

// The pages' papers and what a row must bring: the paper under its title with
// the texts the demo gives it, or the message that says what to choose first
// and no paper.
class ResultPapersBase : public PaperWalkTest {
protected:
    void expectOutcome(const TShownPaper& before, const char* title, const std::vector<const char*>& texts,
                       const char* message, const char* question = nullptr)
    {
        if (title) {
            const TShownPaper paper = nextPaper(before);
            ExpectPaper(paper, title, {});
            for (const char* seen : texts)
                EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(seen)))
                    << seen << " not in " << paper.Text.left(600).toStdString();
            EXPECT_EQ(takeMessages(), question ? QStringList{QString::fromUtf8(question)} : QStringList());
        } else {
            // The call has returned: a paper would stand in the window now.
            EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(message)});
            EXPECT_EQ(ShownPaper(), before);
        }
    }
};

class ResultPapersTest : public ResultPapersBase {
protected:
    // The publishing page of the demo's on-site game with 田径 chosen, as the manager opens it.
    void openAthletics()
    {
        press("btnGame_Result_IRS");
        ASSERT_NE(resultIrs, nullptr);
        ASSERT_EQ(resultIrs->cmbEntryGame->currentText(), QStringLiteral("示范市青少年田径游泳锦标赛"));
        const int sport = resultIrs->cmbGameSport->findText(QStringLiteral("田径"));
        ASSERT_GE(sport, 0);
        PageDrive::chooseItem(resultIrs->cmbGameSport, sport);
        ASSERT_GT(resultIrs->treeDocCatalog->topLevelItemCount(), 0);
    }

    static QTreeWidgetItem* childHolding(QTreeWidgetItem* parent, const QString& text)
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0).contains(text))
                return parent->child(i);
        return nullptr;
    }

    QTreeWidgetItem* node(ResultPapersNode which) const
    {
        QTreeWidgetItem* game = resultIrs->treeDocCatalog->topLevelItem(0);
        QTreeWidgetItem* sport = childHolding(game, QStringLiteral("田径"));
        QTreeWidgetItem* day = childHolding(sport, QStringLiteral("2024-06-02"));
        QTreeWidgetItem* event = childHolding(day, QStringLiteral("100米决赛"));
        switch (which) {
        case ResultPapersNode::Game: return game;
        case ResultPapersNode::Sport: return sport;
        case ResultPapersNode::Day: return day;
        case ResultPapersNode::Event: return event;
        }
        return nullptr;
    }

    void chooseOnNode(ResultPapersNode which, const char* item)
    {
        QTreeWidgetItem* at = node(which);
        ASSERT_NE(at, nullptr) << item;
        chooseOn(resultIrs->treeDocCatalog, resultIrs->treeDocCatalog->indexFromItem(at), item);
    }

    // A click on the window's own button, as between papers a user does; what
    // the window's own exports say is theirs, not the next paper's.
    void useReportWindow(const char* button)
    {
        QWidget* window = VisibleReportWindow();
        ASSERT_NE(window, nullptr) << button;
        auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        saveAs(QStringLiteral("成绩报表另存.pdf"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        takeMessages();
    }

    // A document of the list, clicked, then its button pressed: the document menu stands open.
    void openDocumentMenu(int docType)
    {
        TItemListView* list = resultIrs->ListSchdules;
        QListWidgetItem* doc = nullptr;
        for (int i = 0; i < list->count() && !doc; ++i)
            if (TDM::ListItemData(list->item(i), "doctype").toInt() == docType)
                doc = list->item(i);
        ASSERT_NE(doc, nullptr) << docType;
        list->scrollToItem(doc);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(doc).center());
        const QPoint button = list->buttonRect(doc).center();
        QTest::mouseMove(list->viewport(), button);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button);
    }

    // The files of one folder below Documents, by name.
    static QStringList filesIn(const QString& folder)
    {
        return QDir(documentsFolder() + QLatin1Char('/') + folder).entryList(QDir::Files, QDir::Name);
    }

    static bool opened(const QString& path)
    {
        return ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(path));
    }
};

TEST_F(ResultPapersTest, TheManagersPublishingTreePrintsForEveryKindOfNode)
{
    logIn("13800000001");
    openAthletics();
    using N = ResultPapersNode;
    const std::vector<ResultPapersRow> rows = {
        // The game node: the game's tables, and the sport's, day's and event's items say what to choose first.
        {N::Game, "mScoreTableGeneral", "示范市青少年田径游泳锦标赛团体总分表", {"示范一中", "总积分"}},
        {N::Game, "mMedalsTableGeneral", "示范市青少年田径游泳锦标赛综合金牌榜", {"示范二中"}, nullptr, "btnHide"},
        {N::Game, "mScoreTableSport", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mScoreDetailsSport", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mScoreDetailsDateSport", nullptr, {}, ResultPapersChooseDay},
        {N::Game, "mScoreDetailsDate", nullptr, {}, ResultPapersChooseDay},
        {N::Game, "mScoreDetailsEvent", nullptr, {}, ResultPapersChooseEvent},
        {N::Game, "mRankList", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mResultAthleteList_Sport", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mDocTotalDate", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mDocDetailsDate", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mResultTotal_Sport", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mResultDocPDF", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mPrnScoreCounty", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mSumScoreCounty", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mTeamScoreSport", nullptr, {}, ResultPapersChooseSport},
        {N::Game, "mPrnGeneralScoreCounty", "示范市青少年田径游泳锦标赛县区团体总分表", {"东城区", "西城区"}},
        {N::Game, "mSchoolScore", "示范市青少年田径游泳锦标赛各代表团获得名次汇总", {"学校组总分", "示范一中"}},
        {N::Game, "mRecordListTotal", "示范市青少年田径游泳锦标赛各单项破纪录汇总表", {"罗若曦", "10.72"}},
        {N::Game, "mDoubleScoreList", "示范市青少年田径游泳锦标赛各单项双计分汇总表", {"名次双计", "破纪录双计"}},
        {N::Game, "mTeamScoreTotal", "示范市青少年田径游泳锦标赛各单项团体总分汇总表", {"示范一中"}},
        {N::Game, "mTeamScoreGame", "示范市青少年田径游泳锦标赛综合团体总分表", {"示范一中", "大赛分"}, nullptr,
         "btnPreview"},
        // A new paper comes under its own title, one after the other.
        {N::Game, "mRankListAll", "示范县体育局示范市青少年田径游泳锦标赛名次汇总表", {"周子轩", "罗若曦"}},
        {N::Game, "mScoreTablePublic", "示范市青少年田径游泳锦标赛总分奖报告", {"综合团体总分表"}},
        {N::Game, "mMedalsTablePublic", "示范市青少年田径游泳锦标赛金牌奖报告", {"综合金牌榜"}},
        {N::Game, "mResultAthleteList", "示范县体育局示范市青少年田径游泳锦标赛获得前8名的运动员名单", {"周子轩"}},
        {N::Game, "mListAwardScore", "示范市青少年田径游泳锦标赛加牌加分明细表", {"示范市第一中学"}, nullptr,
         "btnToExcel"},
        {N::Game, "mListContribution", "示范市青少年田径游泳锦标赛贡献奖明细表", {"示范市第二中学"}, nullptr,
         "btnSaveAs"},
        {N::Game, "mResultTotal", "示范县体育局示范市青少年田径游泳锦标赛成绩上传完成情况统计表-全部项目汇总",
         {"游泳", "田径"}},
        // The sport node: the sport's papers; the day's and event's items say what to choose first.
        {N::Sport, "mSumScoreCounty", "示范市青少年田径游泳锦标赛田径项目县区团体总分表", {"东城区"}, nullptr, nullptr,
         "继续操作将重新统计项目县区总分。\r请谨慎操作！\r是否要继续操作？"},
        {N::Sport, "mScoreTableSport", "示范市青少年田径游泳锦标赛田径项目团体总分表", {"示范一中"}},
        {N::Sport, "mPrnScoreCounty", "示范市青少年田径游泳锦标赛田径项目县区团体总分表", {"西城区"}},
        {N::Sport, "mTeamScoreSport", "示范市青少年田径游泳锦标赛田径项目团体总分表", {"示范二中"}},
        {N::Sport, "mScoreDetailsSport", "示范市青少年田径游泳锦标赛田径项目计牌计分明细表", {"罗若曦"}},
        {N::Sport, "mScoreDetailsDateSport", nullptr, {}, ResultPapersChooseDay},
        {N::Sport, "mScoreDetailsDate", nullptr, {}, ResultPapersChooseDay},
        {N::Sport, "mScoreDetailsEvent", nullptr, {}, ResultPapersChooseEvent},
        {N::Sport, "mRecordDetailsSport", "示范市青少年田径游泳锦标赛田径项目破纪录汇总表", {"罗若曦", "10.72"}},
        {N::Sport, "mDoubleScoreSport", "示范市青少年田径游泳锦标赛田径双计分明细表", {"名次双计"}},
        {N::Sport, "mRankList", "示范县体育局示范市青少年田径游泳锦标赛名次汇总表", {"田径", "罗若曦"}},
        {N::Game, "mRankListAll", "示范县体育局示范市青少年田径游泳锦标赛名次汇总表", {"游泳", "周子轩"}},
        {N::Sport, "mResultAthleteList_Sport", "示范县体育局示范市青少年田径游泳锦标赛获得前8名的运动员名单",
         {"罗若曦"}},
        {N::Sport, "mDocTotalDate", "示范市青少年田径游泳锦标赛成绩上传统计表", {"2024-06-01"}},
        {N::Sport, "mDocDetailsDate", "示范市青少年田径游泳锦标赛成绩上传明细表", {"跳高"}, nullptr, "btnHide"},
        {N::Sport, "mResultTotal_Sport", "示范县体育局示范市青少年田径游泳锦标赛成绩上传完成情况统计表_田径",
         {"田径"}},
        // The day node: that day's papers.
        {N::Day, "mScoreDetailsDate", "示范市青少年田径游泳锦标赛计牌计分明细表【2024-06-02】", {"罗若曦"}},
        {N::Day, "mScoreDetailsDateSport", "示范市青少年田径游泳锦标赛田径项目计牌计分明细表", {"2024-06-02"}},
        {N::Day, "mScoreDetailsEvent", nullptr, {}, ResultPapersChooseEvent},
        {N::Day, "mDocTotalDate", "示范市青少年田径游泳锦标赛成绩上传统计表", {"2024-06-02"}},
        // The event node: its schedule item's event.
        {N::Event, "mScoreDetailsEvent", "示范市青少年田径游泳锦标赛田径项目计牌计分明细表", {"罗若曦", "100米"}},
    };
    for (const ResultPapersRow& row : rows) {
        SCOPED_TRACE(row.item);
        const TShownPaper before = ShownPaper();
        if (row.question)
            DialogService::PushAnswer(DialogService::Yes);
        chooseOnNode(row.node, row.item);
        expectOutcome(before, row.title, row.texts, row.message, row.question);
        if (row.windowButton)
            useReportWindow(row.windowButton);
    }

    // The day's and the week's summaries: a PDF written and handed to the opener.
    const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    const struct {
        const char* item;
        QString title;
        const char* text;
    } summaries[] = {
        {"mGameSum", QStringLiteral("示范市青少年田径游泳锦标赛日赛况（%1）").arg(today), "当日共进行比赛日程0项"},
        // The demo's game was held in 2024: this week holds none of its items.
        {"mGameSum_Week", QStringLiteral("示范市青少年田径游泳锦标赛周赛况"), "本周共进行比赛日程0项"},
    };
    for (const auto& summary : summaries) {
        SCOPED_TRACE(summary.item);
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        ShellOpen::ClearOpened();
        chooseOnNode(N::Sport, summary.item);
        const QString path = QDir(reportFolder()).filePath(summary.title + QStringLiteral(".pdf"));
        ASSERT_TRUE(waitUntil([&] { return opened(path); }, 20000)) << path.toStdString();
        EXPECT_TRUE(writtenSince(mark).contains(path));
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(summary.title)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(summary.text))) << text.toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// A standing's row as the reader checks it: place, team, golds, silvers, bronzes and the last column's rank.
QString StandingRow(const QStringList& cells)
{
    return QStringList{cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4), cells.constLast()}
        .join(QLatin1Char('|'));
}

// The teams' places follow from their medals: golds first, then silvers, then
// bronzes; a team with medals but no gold is ranked too, and every class's
// table ranks from 1.
TEST_F(ResultPapersTest, TheMedalTablesRankTheTeamsByTheirMedals)
{
    logIn("13800000001");
    openAthletics();
    const struct {
        const char* item;
        std::vector<const char*> rows;  // the tables' team rows, in the order printed
    } papers[] = {
        {"mMedalsTableGeneral",
         {"1|示范一中|2.000|1.000|1.000|1", "2|示范二中|2.000| |1.000|2", "3|东城体校|1.000|1.000|1.000|3",
          "4|西城体校| |1.000|1.000|4"}},
        {"mMedalsTablePublic",
         {// the whole game, then 甲组 and 乙组 (丙组's table holds no team)
          "1|示范一中|2.00|1.00|1.00|1", "2|示范二中|2.00| |1.00|2", "3|东城体校|1.00|1.00|1.00|3",
          "4|西城体校| |1.00|1.00|4",
          // 甲组 is the athletics, 乙组 the swimming
          "1|示范一中|2.00|1.00| |1", "2|示范二中|2.00| |1.00|2", "3|东城体校| |1.00|1.00|3", "4|西城体校| | |1.00|4",
          "1|东城体校|1.00| | |1", "2|西城体校| |1.00| |2", "3|示范一中| | |1.00|3"}},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.item);
        const TShownPaper before = ShownPaper();
        chooseOnNode(ResultPapersNode::Game, paper.item);
        nextPaper(before);
        QStringList printed;
        for (const QStringList& row : ShownTableRows())
            if (row.size() > 5 && row[0].toInt() > 0)
                printed << StandingRow(row);
        QStringList expected;
        for (const char* row : paper.rows)
            expected << QString::fromUtf8(row);
        EXPECT_EQ(printed, expected);
    }

    // Equal total scores share a place, and the next team's place counts them both.
    const TShownPaper before = ShownPaper();
    chooseOnNode(ResultPapersNode::Game, "mTeamScoreGame");
    nextPaper(before);
    QMap<QString, QString> scores;
    for (const QStringList& row : ShownTableRows())
        if (row.size() == 20 && row[0] != QStringLiteral("代表团") && row[0] != QStringLiteral("总计"))
            scores[row[0]] = row[18] + QLatin1Char('|') + row[19];
    EXPECT_EQ(scores, (QMap<QString, QString>{{QStringLiteral("示范一中"), QStringLiteral("49.50|1")},
                                              {QStringLiteral("示范二中"), QStringLiteral("32.50|3")},
                                              {QStringLiteral("东城体校"), QStringLiteral("33.50|2")},
                                              {QStringLiteral("西城体校"), QStringLiteral("26.50|4")}}));
}

// The row counts of the tables the report window shows, in order.
std::vector<int> ShownTableSizes()
{
    std::vector<int> sizes;
    QWidget* window = VisibleReportWindow();
    for (const QTextBrowser* browser : window ? window->findChildren<QTextBrowser*>() : QList<QTextBrowser*>())
        for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame))
                sizes.push_back(table->rows());
    return sizes;
}

// The publication reports hold the whole game's table and one per class,
// 丙组 too, which holds no team: its table stands with its heading row alone.
TEST_F(ResultPapersTest, ThePublicationReportsHoldATableForEveryClass)
{
    logIn("13800000001");
    openAthletics();
    const QString game = QStringLiteral("示范市青少年田径游泳锦标赛");
    const struct {
        const char* item;
        const char* title;
        std::vector<const char*> tables;
    } reports[] = {
        {"mScoreTablePublic", "总分奖报告", {"综合团体总分表", "甲组团体总分表", "乙组团体总分表", "丙组团体总分表"}},
        {"mMedalsTablePublic", "金牌奖报告", {"综合金牌榜", "甲组金牌榜", "乙组金牌榜", "丙组金牌榜"}},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.item);
        const TShownPaper before = ShownPaper();
        chooseOnNode(ResultPapersNode::Game, report.item);
        const TShownPaper paper = nextPaper(before);
        EXPECT_EQ(paper.Title, game + QString::fromUtf8(report.title));
        qsizetype at = 0;
        for (const char* table : report.tables) {
            const qsizetype found = paper.Text.indexOf(game + QString::fromUtf8(table), at);
            EXPECT_GE(found, at) << table << " not after the table before";
            at = std::max(found, at);
        }
        // Teams in the game's table and in 甲组 and 乙组, none in 丙组.
        const std::vector<int> sizes = ShownTableSizes();
        ASSERT_EQ(sizes.size(), 4u);
        EXPECT_EQ(sizes[3], 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(sizes[i], 1) << i;
        EXPECT_EQ(takeMessages(), QStringList());
    }

    // A class whose query the server refuses keeps its table too, empty, and
    // says under it why it holds no team.
    server().answerSql(devserver::Role::Org, "IRS_Result_Medals_Score_Group.*乙组",
                       devserver::Reply::error(-3, "数据库忙"));
    const TShownPaper before = ShownPaper();
    chooseOnNode(ResultPapersNode::Game, "mScoreTablePublic");
    const TShownPaper paper = nextPaper(before);
    EXPECT_EQ(paper.Title, game + QStringLiteral("总分奖报告"));
    const std::vector<int> sizes = ShownTableSizes();
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_GT(sizes[1], 1);
    EXPECT_EQ(sizes[2], 1);
    const qsizetype refused = paper.Text.indexOf(game + QStringLiteral("乙组团体总分表"));
    const qsizetype why = paper.Text.indexOf(QStringLiteral("获取数据失败!"), refused);
    ASSERT_GE(refused, 0);
    EXPECT_GT(why, refused);
    EXPECT_TRUE(paper.Text.mid(why).contains(QStringLiteral("数据库忙"))) << paper.Text.mid(why, 200).toStdString();
    EXPECT_GT(paper.Text.indexOf(game + QStringLiteral("丙组团体总分表")), why);
    EXPECT_EQ(paper.Text.count(QStringLiteral("获取数据失败!")), 1);
    EXPECT_EQ(takeMessages(), QStringList());
}

// A team row of a standing: the cells from the team's name on, the 序号
// column and the sport's name before it dropped; empty when the row is no
// team's (headings, totals).
QStringList TeamCells(const QStringList& row, const QStringList& teams)
{
    for (qsizetype i = 0; i < row.size(); ++i)
        if (teams.contains(row[i]))
            return row.mid(i);
    return {};
}

double Figure(const QStringList& cells, int column)
{
    return cells.value(column).trimmed().toDouble();
}

// Every team-score table adds up: a row's 名次分, 双计分, 协议分 and 破纪录分
// (and, in the game's table, its 大赛分) make its 总积分; the sports' totals
// make the game's less the game's own 大赛分; the age-group classes' tables
// and the sport's county table hold their own figures, not the game's.
TEST_F(ResultPapersTest, TheTeamScoreTablesAddUpFromTheirParts)
{
    logIn("13800000001");
    openAthletics();
    const QStringList teams{QStringLiteral("示范一中"), QStringLiteral("示范二中"), QStringLiteral("东城体校"),
                            QStringLiteral("西城体校")};
    // Cells from the team on: parts at 9 to 12, then the table's own columns.
    const auto partsOf = [](const QStringList& cells) {
        return Figure(cells, 9) + Figure(cells, 10) + Figure(cells, 11) + Figure(cells, 12);
    };
    const auto print = [&](ResultPapersNode node, const char* item) {
        const TShownPaper before = ShownPaper();
        chooseOnNode(node, item);
        nextPaper(before);
        return ShownTableRows();
    };

    // The game's table: the parts and 大赛分 (17) make 总积分 (18).
    QMap<QString, double> gameTotals, gameAwards;
    for (const QStringList& row : print(ResultPapersNode::Game, "mTeamScoreGame")) {
        const QStringList cells = TeamCells(row, teams);
        if (cells.isEmpty())
            continue;
        ASSERT_EQ(cells.size(), 20) << row.join('|').toStdString();
        EXPECT_DOUBLE_EQ(partsOf(cells) + Figure(cells, 17), Figure(cells, 18)) << row.join('|').toStdString();
        gameTotals[cells[0]] = Figure(cells, 18);
        gameAwards[cells[0]] = Figure(cells, 17);
    }
    ASSERT_EQ(gameTotals.size(), 4);
    EXPECT_EQ(gameTotals.value(QStringLiteral("示范一中")), 49.5);
    EXPECT_EQ(gameAwards.value(QStringLiteral("示范一中")), 2);
    // A team's 大赛分 is the 总加分 the game's award list gives it (by the team's full name).
    const QMap<QString, QString> shortNames{{QStringLiteral("示范市第一中学"), QStringLiteral("示范一中")},
                                            {QStringLiteral("示范市第二中学"), QStringLiteral("示范二中")},
                                            {QStringLiteral("东城区业余体校"), QStringLiteral("东城体校")},
                                            {QStringLiteral("西城区业余体校"), QStringLiteral("西城体校")}};
    QMap<QString, double> listedAwards;
    for (const QStringList& row : print(ResultPapersNode::Game, "mListAwardScore")) {
        const QStringList cells = TeamCells(row, shortNames.keys());
        if (!cells.isEmpty())
            listedAwards[shortNames.value(cells[0])] = Figure(cells, 1);
    }
    EXPECT_EQ(listedAwards.value(QStringLiteral("东城体校")), 1);
    for (const QString& team : teams)
        EXPECT_DOUBLE_EQ(gameAwards.value(team), listedAwards.value(team)) << team.toStdString();

    // Each sport's rows add up (总积分 at 17), and the sports make the game's table.
    QMap<QString, double> sportSums;
    QMap<QString, QString> athletics;
    QString sport;
    for (const QStringList& row : print(ResultPapersNode::Game, "mTeamScoreTotal")) {
        const QStringList cells = TeamCells(row, teams);
        if (cells.isEmpty())
            continue;
        ASSERT_EQ(cells.size(), 19) << row.join('|').toStdString();
        // The sport's name stands in its first row only.
        const QString named = row.value(row.size() - cells.size() - 1).trimmed();
        if (!named.isEmpty())
            sport = named;
        EXPECT_DOUBLE_EQ(partsOf(cells), Figure(cells, 17)) << row.join('|').toStdString();
        sportSums[cells[0]] += Figure(cells, 17);
        if (sport == QStringLiteral("田径"))
            athletics[cells[0]] = cells[9] + QLatin1Char('|') + cells[17];
    }
    for (const QString& team : teams)
        EXPECT_DOUBLE_EQ(sportSums.value(team) + gameAwards.value(team), gameTotals.value(team)) << team.toStdString();
    EXPECT_EQ(athletics.value(QStringLiteral("示范一中")), QStringLiteral("25.50|37.50"));

    // The classes' tables: each row adds up (总积分 at 17), 甲组 is athletics'.
    QMap<QString, double> classTotals;
    for (const QStringList& row : print(ResultPapersNode::Game, "mScoreTablePublic")) {
        const QStringList cells = TeamCells(row, teams);
        if (cells.size() != 19)
            continue;
        EXPECT_DOUBLE_EQ(partsOf(cells), Figure(cells, 17)) << row.join('|').toStdString();
        classTotals[cells[0]] += Figure(cells, 17);
    }
    for (const QString& team : teams)
        EXPECT_DOUBLE_EQ(classTotals.value(team), sportSums.value(team)) << team.toStdString();

    // The sport's county table is athletics' own: 东城区 (一中 and 东城体校)
    // scores 37.5 + 20.5 there against the game's 49.5 + 33.5.
    for (const auto& [node, item, total] : {std::tuple{ResultPapersNode::Sport, "mPrnScoreCounty", 58.0},
                                            std::tuple{ResultPapersNode::Game, "mPrnGeneralScoreCounty", 83.0}}) {
        SCOPED_TRACE(item);
        double east = -1;
        for (const QStringList& row : print(node, item)) {
            const QStringList cells = TeamCells(row, {QStringLiteral("东城区")});
            if (!cells.isEmpty())
                east = Figure(cells, 12);
        }
        EXPECT_EQ(east, total);
    }
}

TEST_F(ResultPapersTest, TheManagersDocumentsAreSavedAndOpenedFromTheClientsDocumentsFolder)
{
    logIn("13800000001");
    openAthletics();

    // Every confirmed report document of the sport: four stored files saved, one kept at an address opened.
    ShellOpen::ClearOpened();
    chooseOnNode(ResultPapersNode::Sport, "mResultDocPDF");
    const QString folder = QStringLiteral("成绩报表汇总/示范市青少年田径游泳锦标赛/田径项目");
    const QStringList saved = filesIn(folder);
    EXPECT_EQ(saved, (QStringList{QStringLiteral("名次单_男子甲组100米决赛_20240602_1500.PDF"),
                                  QStringLiteral("成绩单_女子甲组跳远决赛_20240601_1430.PDF"),
                                  QStringLiteral("成绩单_女子甲组跳高决赛_20240601_0940.PDF"),
                                  QStringLiteral("秩序单_女子甲组跳高决赛_20240601_0940.PDF")}));
    for (const QString& name : saved)
        EXPECT_FALSE(PdfText(documentsFolder() + QLatin1Char('/') + folder + QLatin1Char('/') + name).isEmpty()) << name.toStdString();
    const QString where = documentsFolder() + QLatin1Char('/') + folder;
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("成绩文档导出完成：已保存4个，打开链接1个，未取得0个。\r保存位置：")
                                          + where});
    EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl(QStringLiteral("https://results.sfsports.example/docs/xtj-1-31.pdf"))));
    EXPECT_TRUE(opened(where));

    // The sport's schedule list, from the menu a double-click on the schedule buttons' panel opens.
    const TShownPaper before = ShownPaper();
    QTest::mouseDClick(resultIrs->Panel1, Qt::LeftButton, {}, QPoint(2, 2));
    choose("mExportSchedule");
    ExpectPaper(nextPaper(before), "示范市青少年田径游泳锦标赛竞赛日程明细表", {"跳高", "示范市体育中心田径场"});
    EXPECT_EQ(takeMessages(), QStringList());

    // A schedule item's document: a file the server sends is saved among the client's documents and opened.
    QTreeWidgetItem* heat = childHolding(childHolding(node(ResultPapersNode::Sport), QStringLiteral("2024-06-01")),
                                              QStringLiteral("100米预赛"));
    ASSERT_NE(heat, nullptr);
    QTreeWidget* tree = resultIrs->treeDocCatalog;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(heat).center());
    ShellOpen::ClearOpened();
    // The highlighted first document's button alone picks no document: the menu says what to pick.
    TItemListView* docs = resultIrs->ListSchdules;
    ASSERT_GT(docs->count(), 0);
    const QPoint firstButton = docs->buttonRect(docs->item(0)).center();
    QTest::mouseMove(docs->viewport(), firstButton);
    QTest::mouseClick(docs->viewport(), Qt::LeftButton, {}, firstButton);
    choose("mResultDoc_Download");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("请先在列表中点选成绩文档！")});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    openDocumentMenu(22);
    choose("mResultDoc_Download");
    const QString notice = documentsFolder() + QStringLiteral("/myDocument/田径男子甲组100米成绩公告-预赛-20240601-0900.PDF");
    EXPECT_TRUE(opened(notice)) << ShellOpen::OpenedUrls().size();
    EXPECT_FALSE(PdfText(notice).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/Export")));
    // One the server keeps at an address is opened there.
    ShellOpen::ClearOpened();
    openDocumentMenu(31);
    choose("mResultDoc_Download");
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://results.sfsports.example/docs/xtj-1-31.pdf"))});
    EXPECT_EQ(takeMessages(), QStringList());
}

// The query opening of the same page: the bureau's own game, whole in the catalogue, without the recounts.
TEST_F(ResultPapersTest, TheManagersQueryShowsTheWholeGameAndItsPapers)
{
    logIn("13800000001");
    press("btnGame_Result_Query");
    ASSERT_NE(resultIrs, nullptr);
    const int game = resultIrs->cmbEntryGame->findText(QStringLiteral("示范市第一届运动会"));
    ASSERT_GE(game, 0);
    PageDrive::chooseItem(resultIrs->cmbEntryGame, game);
    ASSERT_EQ(resultIrs->cmbGameSport->count(), 0);
    QTreeWidgetItem* root = resultIrs->treeDocCatalog->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    for (QAction* manageOnly : {resultIrs->mTeamScoreSport, resultIrs->mSchoolScore, resultIrs->mSumScoreCounty})
        EXPECT_FALSE(manageOnly->isVisible()) << manageOnly->objectName().toStdString();
    using N = ResultPapersNode;
    const std::vector<ResultPapersRow> rows = {
        // A game without placings yet says so instead of leaving the window as it was.
        {N::Game, "mRankListAll", nullptr, {}, "本赛事尚无名次数据，没有名次汇总表！"},
        {N::Sport, "mRankList", nullptr, {}, "该项目尚无名次数据，没有名次汇总表！"},
        {N::Game, "mResultTotal", "示范市体育局示范市第一届运动会成绩上传完成情况统计表-全部项目汇总", {"游泳", "田径"}},
        {N::Sport, "mDocTotalDate", "示范市第一届运动会成绩上传统计表", {"秩序册"}},
        {N::Sport, "mScoreDetailsSport", "示范市第一届运动会田径项目计牌计分明细表", {"单项加"}},
        {N::Day, "mScoreDetailsEvent", nullptr, {}, ResultPapersChooseEvent},
    };
    for (const ResultPapersRow& row : rows) {
        SCOPED_TRACE(row.item);
        const TShownPaper before = ShownPaper();
        chooseOnNode(row.node, row.item);
        expectOutcome(before, row.title, row.texts, row.message);
    }
}

// A row of the identity check's menu: a paper, or a message first.
struct VerifyPapersRow {
    const char* item;
    const char* title;  // nullptr: the message instead of a paper
    std::vector<const char*> texts;
    const char* message = nullptr;
};

// The identity check's reports, from the menu of its left panel.
class VerifyPapersTest : public ResultPapersBase {
protected:
    void chooseOnPanel(const char* item)
    {
        QWidget* panel = result->plVerify_Left;
        ASSERT_NE(panel, nullptr);
        const QPoint at(panel->width() / 2, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, panel->mapToGlobal(at));
        QCoreApplication::sendEvent(panel, &event);
        choose(item);
    }

    void walk(const std::vector<VerifyPapersRow>& rows)
    {
        for (const VerifyPapersRow& row : rows) {
            SCOPED_TRACE(row.item);
            const TShownPaper before = ShownPaper();
            chooseOnPanel(row.item);
            expectOutcome(before, row.title, row.texts, row.message);
        }
    }
};

TEST_F(VerifyPapersTest, TheManagersVenueAndBoneAgeChecksPrintTheirLogsAndStatistics)
{
    logIn("13800000001");
    const QString year = QString::number(LocalClock::Today().year());
    const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    const QByteArray boneAgeNumbers = (year + QStringLiteral("年度示范市体育局青少年运动员参赛年龄采集序号对照表")).toUtf8();
    const QByteArray boneAgeLog = (year + QStringLiteral("年度示范市体育局运动员骨龄采集验证记录")).toUtf8();
    const QByteArray todayVenueLog = (QStringLiteral("示范市第一届运动会运动员参赛资格验证记录【田径】_") + today).toUtf8();
    const QByteArray todayBoneAgeLog = boneAgeLog + "_" + today.toUtf8();

    // The venue check: the game chooses itself; the logs of a sport want the sport first.
    press("btnGame_Verify");
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->cmbEntryGame->currentText(), QStringLiteral("示范市第一届运动会"));
    walk({
        {"mVerifyLog_Today", nullptr, {}, "请先选择验证项目！"},
        {"mVerifyLog_All", nullptr, {}, "请先选择验证项目！"},
        {"mVerifyTotalSport", nullptr, {}, "请先选择验证项目！"},
        {"mVerifyTotal", "示范市第一届运动会运动员参赛资格验证统计表", {"薛俊宇", "石燕", "总计"}},
    });
    PageDrive::chooseItem(result->cmbSport_Athlete, result->cmbSport_Athlete->findText(QStringLiteral("田径")));
    ASSERT_EQ(result->CheckSport, QStringLiteral("田径"));
    walk({
        {"mVerifyLog_Today", todayVenueLog.constData(), {"陆懿轩", "指纹-左手食指"}},
        {"mVerifyLog_All", "示范市第一届运动会运动员参赛资格验证记录【田径】", {"薛俊宇", "复核"}},
        {"mBoneageNoToday", boneAgeNumbers.constData(), {"范宏伟", "第1组"}},
        {"mVerifyTotalSport", "示范市第一届运动会运动员参赛资格验证统计表_【田径】", {"薛俊宇", "陆懿轩"}},
    });

    // The bone-age check: the group logs and the collection numbers.
    press("btnVerifyBoneage");
    ASSERT_EQ(result->CheckVerifyType, 38);
    walk({
        {"mVerifyLog_Today", todayBoneAgeLog.constData(), {"冯一组", "汤承泽"}},
        {"mVerifyLog_All", boneAgeLog.constData(), {"褚三组", "照片不清"}},
        {"mBoneageNoToday", boneAgeNumbers.constData(), {"邹涛"}},
        {"mBoneageNo", boneAgeNumbers.constData(), {"卢子健"}},
    });
    // The sport statistics over the bone-age checks of no game and no sport
    // (the check chooses neither): the library's paper of no rows.
    const TShownPaper before = ShownPaper();
    chooseOnPanel("mVerifyTotalSport");
    const TShownPaper paper = nextPaper(before);
    ASSERT_TRUE(paper.Shown);
    EXPECT_EQ(paper.Title, QStringLiteral("示范市第一届运动会运动员参赛资格验证统计表_【】"));
    EXPECT_TRUE(paper.Text.contains(QStringLiteral("无查询数据"))) << paper.Text.left(300).toStdString();
    EXPECT_EQ(takeMessages(), QStringList());
}

class ResultDocsPapersTest : public ResultPapersBase {
protected:
    // A right-click beside the items of a list, where no item is.
    static void chooseBesideItems(QAbstractItemView* view, const char* item)
    {
        const QPoint at(view->viewport()->width() / 2, view->viewport()->height() - 4);
        ASSERT_FALSE(view->indexAt(at).isValid()) << item;
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &event);
        choose(item);
    }
};

TEST_F(ResultDocsPapersTest, TheManagersNoticeIsSavedAndOpened)
{
    logIn("13800000001");
    press("btnNoticeManage");
    ASSERT_NE(result, nullptr);
    TItemListView* list = result->ListNotices;
    ASSERT_EQ(list->count(), 3);
    // Before a notice is picked the item says what to pick.
    chooseBesideItems(list, "mNotice_Download");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("请先在列表中点选通知文档！")});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    chooseOn(list, list->model()->index(1, 0), "mNotice_Download");
    const QString notice = documentsFolder() + QStringLiteral("/myNotice/关于举办示范市青少年田径锦标赛的通知.pdf");
    EXPECT_TRUE(writtenSince(mark).contains(notice)) << writtenSince(mark).join(", ").toStdString();
    EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(notice)));
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST_F(ResultDocsPapersTest, TheSchoolsCoachPlanIsSavedAndOpened)
{
    logIn("13800000002");
    press("btnCoachPlan");
    ASSERT_NE(result, nullptr);
    QTreeWidget* tree = result->treeCoachs;
    // The first month of the first coach that holds documents.
    QTreeWidgetItem* leaf = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !leaf; ++it)
        if ((*it)->childCount() == 0 && (*it)->parent())
            leaf = *it;
    ASSERT_NE(leaf, nullptr);
    tree->scrollToItem(leaf);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(leaf).center());
    TItemListView* list = result->ListCoachPlans;
    ASSERT_GT(list->count(), 0) << leaf->text(0).toStdString();
    // Beside the plans no plan is picked: the item says what to pick.
    chooseBesideItems(list, "mCoachPlan_View");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("请先选择要查看的计划文档！")});

    // The load highlights the first plan: the first press of its button downloads it.
    ASSERT_EQ(list->currentRow(), 0);
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    ShellOpen::ClearOpened();
    const QPoint button = list->buttonRect(list->item(0)).center();
    QTest::mouseMove(list->viewport(), button);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button);
    choose("mCoachPlan_View");
    const QStringList written = writtenSince(mark);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].startsWith(documentsFolder())) << written[0].toStdString();
    EXPECT_FALSE(PdfText(written[0]).isNull());
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(written[0])});
    EXPECT_EQ(takeMessages(), QStringList());
}

}  // namespace
