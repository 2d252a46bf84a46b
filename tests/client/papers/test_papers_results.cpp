// The publishing and result pages' papers, from the window through the real report library.
#include "PaperWalkSupport.h"

#include "ItemListView.h"
#include "LocalClock.h"
#include "PageTestSupport.h"

#include <QComboBox>
#include <QDir>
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
};

const char* const ResultPapersChooseSport = "请先在赛事目录中选择比赛项目！";
const char* const ResultPapersChooseDay = "请先在赛事目录中选择比赛日期！";
const char* const ResultPapersChooseEvent = "请先在赛事目录中选择比赛小项日程！";

class ResultPapersTest : public PaperWalkTest {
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

    static QTreeWidgetItem* childStartingWith(QTreeWidgetItem* parent, const QString& text)
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0).contains(text))
                return parent->child(i);
        return nullptr;
    }

    QTreeWidgetItem* node(ResultPapersNode which) const
    {
        QTreeWidgetItem* game = resultIrs->treeDocCatalog->topLevelItem(0);
        QTreeWidgetItem* sport = childStartingWith(game, QStringLiteral("田径"));
        QTreeWidgetItem* day = childStartingWith(sport, QStringLiteral("2024-06-02"));
        QTreeWidgetItem* event = childStartingWith(day, QStringLiteral("100米决赛"));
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

    // A click on the window's own button, as between papers a user does.
    static void useReportWindow(const char* button)
    {
        QWidget* window = VisibleReportWindow();
        ASSERT_NE(window, nullptr) << button;
        auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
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

const char* const ResultPapersGame = "示范市青少年田径游泳锦标赛";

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
        {N::Game, "mListAwardScore", "示范市青少年田径游泳锦标赛加牌加分明细表", {"示范市第一中学"}},
        {N::Game, "mListContribution", "示范市青少年田径游泳锦标赛贡献奖明细表", {"示范市第二中学"}},
        {N::Game, "mResultTotal", "示范县体育局示范市青少年田径游泳锦标赛成绩上传完成情况统计表-全部项目汇总",
         {"游泳", "田径"}},
        // The sport node: the sport's papers; the day's and event's items say what to choose first.
        {N::Sport, "mScoreTableSport", "示范市青少年田径游泳锦标赛田径项目团体总分表", {"示范一中"}},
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
        chooseOnNode(row.node, row.item);
        if (row.title) {
            const TShownPaper paper = nextPaper(before);
            ExpectPaper(paper, row.title, {});
            for (const char* seen : row.texts)
                EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(seen)))
                    << seen << " not in " << paper.Text.left(600).toStdString();
            EXPECT_EQ(takeMessages(), QStringList());
        } else {
            // The call has returned: a paper would stand in the window now.
            EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(row.message)});
            EXPECT_EQ(ShownPaper(), before);
        }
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
    for (QAction* county : {resultIrs->mPrnScoreCounty, resultIrs->mPrnGeneralScoreCounty})
        qWarning() << county->objectName() << county->isVisible();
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

    // A schedule item's document: a file the server sends is saved among the client's documents and opened.
    QTreeWidgetItem* heat = childStartingWith(childStartingWith(node(ResultPapersNode::Sport), QStringLiteral("2024-06-01")),
                                              QStringLiteral("100米预赛"));
    ASSERT_NE(heat, nullptr);
    QTreeWidget* tree = resultIrs->treeDocCatalog;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(heat).center());
    ShellOpen::ClearOpened();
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

}  // namespace
