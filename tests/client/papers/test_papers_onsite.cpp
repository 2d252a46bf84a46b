// The on-site page's papers: the schedule tree's print and report items and
// the list grid's PDF and Excel buttons, through the real report library,
// each file read back.
#include "PaperWalkSupport.h"

#include "Frame_StringGrid.h"


#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

// Logs in as a manager, opens the on-site page and drives its menus and buttons, then judges each
// action by what it leaves behind: the addresses handed to ShellOpen, the files on disk, their
// text and the messages shown. Table rows feed each test, and onsiteNode turns a row's captions
// into the tree item to act on. The list of opened addresses is shared state, so it is cleared
// just before the action whose effect is counted. The sport must be chosen before a node is looked
// up, since the tree is searched for that sport's events.
class OnsitePapersTest : public PaperWalkTest {};

// Whether the exported file's name holds the expected one. A document
// printed again in a later second differs in its time stamp and goes beside
// the first, under a "(2)" of its own.
bool namedAfter(const QString& path, const char* expected)
{
    QString name = QFileInfo(path).fileName();
    // The lookahead limits the removal to a number in brackets right before the last extension:
    // "名单(2).pdf" becomes "名单.pdf", while brackets elsewhere in the name stay.
    name.remove(QRegularExpression(QStringLiteral("\\(\\d+\\)(?=\\.[^.]+$)")));
    // A substring is enough, so a row may give a full file name or just a part such as "检录名单"
    // where the rest is not checked.
    return name.contains(QString::fromUtf8(expected));
}

// The schedule tree's node under the root whose captions contain the path's texts, level by level.
QTreeWidgetItem* onsiteNode(QTreeWidget* tree, std::initializer_list<const char*> path)
{
    // The first top-level item is the starting point and is not itself matched against the path.
    // An empty tree gives nullptr.
    QTreeWidgetItem* item = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
    for (const char* step : path) {
        QTreeWidgetItem* found = nullptr;
        // The first child that matches wins, so a caption must be distinct enough among its
        // siblings. Once a step finds nothing, item is null and the remaining steps fall through
        // to a null result.
        for (int i = 0; item && i < item->childCount() && !found; ++i)
            if (item->child(i)->text(0).contains(QString::fromUtf8(step)))
                found = item->child(i);
        item = found;
    }
    return item;
}

// The initializer lists only refer to arrays that live as long as the row table built in the test,
// so a copy of a row must not outlive that table.
struct OnsitePrintCase {
    const char* sport;
    std::initializer_list<const char*> node;
    const char* item;
    const char* file;  // the exported file's name, made of the document's title
    std::initializer_list<const char*> texts;
};

TEST_F(OnsitePapersTest, EveryPrintItemOfTheScheduleTreeExportsItsDocument)
{
    logIn("13800000001");
    press("btnGame_VRS");
    ASSERT_EQ(window->CurrentLayout, resultVrs->LayoutForm);
    // Stands as one string so that the order and spacing of the entries are checked too. The row
    // for a single heat asks for the first four entries only.
    const char* fullLegend = "DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩 Q-按名次录取 q-按成绩录取 WR-世界纪录 AR-亚洲纪录 "
                             "NR-全国纪录 JNR-全国青年纪录 PR-省纪录 JPR-省少甲纪录";
    // Rows of one sport stand together, so the sport changes at most once between them. The first
    // two rows expect the same file name from different nodes, and their texts tell the two apart.
    const OnsitePrintCase rows[] = {
        {"田径", {"第一单元", "男子甲组100米", "秩序编排"}, "mPrintStartList",
         "示范市青少年田径游泳锦标赛男子甲组100米秩序单-预赛-20240601-0900.pdf", {"秩序单", "孙雨轩", "高梓涵"}},
        {"田径", {"第一单元", "男子甲组100米", "检录结果"}, "mPrintStartList",
         "示范市青少年田径游泳锦标赛男子甲组100米秩序单-预赛-20240601-0900.pdf", {"秩序单", "罗若曦"}},
        {"田径", {"第一单元", "男子甲组100米", "检录结果", "第1组"}, "mPrintCheckList",
         "示范市青少年田径游泳锦标赛男子甲组100米检录名单-预赛第1组-20240601-0900.pdf", {"检录名单", "预赛-第1组", "郭雨轩"}},
        {"田径", {"第一单元", "男子甲组100米", "检录结果", "第2组"}, "mPrintStartListHeat",
         "示范市青少年田径游泳锦标赛男子甲组100米秩序单-预赛第2组-20240601-0900.pdf", {"预赛-第2组", "高梓涵"}},
        {"田径", {"第一单元", "男子甲组100米", "轮次汇总成绩"}, "mPrintResultList",
         "示范市青少年田径游泳锦标赛男子甲组100米成绩公告-预赛-20240601-0900.pdf", {"成绩公告", "10.89", fullLegend}},
        {"田径", {"第一单元", "男子甲组100米", "轮次汇总成绩", "第1组"}, "mPrintResultListHeat",
         "示范市青少年田径游泳锦标赛男子甲组100米成绩公告-预赛第1组-20240601-0900.pdf",
         {"本组风速：+0.6m/s", "DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩", "罗若曦"}},
        {"田径", {"第一单元", "男子甲组100米", "轮次汇总成绩", "第1组"}, "mPrintStartListHeat",
         "示范市青少年田径游泳锦标赛男子甲组100米秩序单-预赛第1组-20240601-0900.pdf", {"预赛-第1组", "刘博文"}},
        {"田径", {"第一单元", "女子甲组跳高", "检录结果"}, "mPrintCheckList", "检录名单", {"检录名单", "女子甲组跳高"}},
        {"田径", {"第一单元", "女子甲组跳高", "检录结果"}, "mPrintResultListHeat", "成绩公告", {"成绩公告", "女子甲组跳高"}},
        {"田径", {"第一单元", "女子甲组跳高", "检录结果"}, "mPrintStartListHeat", "秩序单", {"秩序单", "女子甲组跳高"}},
        {"田径", {"第一单元", "女子甲组跳高", "小项名次"}, "mPrintRankList", "名次公告", {"名次公告", "女子甲组跳高"}},
        {"田径", {"第四单元", "男子甲组跳远", "轮次汇总成绩"}, "mPrintResultList", "男子甲组跳远成绩公告",
         {"成绩公告", "风速1", fullLegend}},
        {"田径", {"第四单元", "三项全能", "轮次汇总成绩"}, "mPrintResultAllround",
         "示范市青少年田径游泳锦标赛女子甲组三项全能全能成绩公告-决赛-20240602-1600.pdf", {"全能成绩公告", "铅球", "2649"}},
        {"田径", {"第四单元", "三项全能", "轮次汇总成绩"}, "mPrintResultList", "女子甲组三项全能100米成绩公告",
         {"成绩公告", "全能分"}},
        {"田径", {"第四单元", "三项全能", "全能名次"}, "mPrintRankList", "名次公告", {"名次公告"}},
        {"游泳", {"第一单元", "200米自由泳", "轮次汇总成绩"}, "mPrintResultList", "成绩公告",
         {"成绩公告", "Q-晋级"}},
        {"游泳", {"第二单元", "50米蛙泳", "小项名次"}, "mPrintRankList", "名次公告", {"名次公告", "男子乙组50米蛙泳"}},
    };
    QComboBox* sports = resultVrs->cmbGameSport_VRS;
    QTreeWidget* tree = resultVrs->treeSchedlues;
    for (const OnsitePrintCase& row : rows) {
        SCOPED_TRACE(row.item);
        // The item's name alone does not identify a row, as mPrintStartList occurs on two nodes.
        // Taking the last step requires a path that is not empty.
        SCOPED_TRACE(*(row.node.end() - 1));
        if (sports->currentText() != QString::fromUtf8(row.sport)) {
            sports->setCurrentIndex(sports->findText(QString::fromUtf8(row.sport)));
            // findText gives -1 for a missing sport, which would clear the choice; stopping here
            // names that cause instead of a missing node later.
            ASSERT_EQ(sports->currentText(), QString::fromUtf8(row.sport));
        }
        QTreeWidgetItem* node = onsiteNode(tree, row.node);
        ASSERT_NE(node, nullptr);
        // The mark lies one second back so that a file time cut to whole seconds still counts: for
        // a start at 10:00:00.7 and a file stamped 10:00:00, the mark is 09:59:59.7.
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        ShellOpen::ClearOpened();
        chooseOn(tree, tree->indexFromItem(node), row.item);
        // The export ends before the item returns; the file is opened for the user.
        const QList<QUrl> opened = ShellOpen::OpenedUrls();
        // Must stop the test on failure, because first() below needs a list that is not empty.
        ASSERT_EQ(opened.size(), 1);
        const QString path = opened.first().toLocalFile();
        EXPECT_TRUE(namedAfter(path, row.file)) << path.toStdString();
        // The opened path must also be among the fresh files, or a document left by an earlier run
        // could pass for this one.
        EXPECT_TRUE(writtenSince(mark).contains(path)) << path.toStdString();
        const QString text = PdfText(path);
        EXPECT_FALSE(IsRefusal(text)) << text.left(400).toStdString();
        for (const char* seen : row.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << text.left(900).toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// The button is given by its object name within the grid. Tabs in the texts stand between cells,
// so "示范二中\t罗若曦\t102" wants three neighbouring values in that order.
struct OnsiteGridCase {
    const char* sport;
    std::initializer_list<const char*> node;
    const char* button;
    const char* file;
    std::initializer_list<const char*> texts;
};

TEST_F(OnsitePapersTest, TheGridsExportButtonsWriteTheShownListOnceAClick)
{
    logIn("13800000001");
    press("btnGame_VRS");
    const OnsiteGridCase rows[] = {
        {"田径", {"第一单元", "男子甲组100米", "轮次汇总成绩"}, "btnToPDF", "男子甲组100米-预赛-小项成绩清单，共12行.pdf",
         {"小项成绩清单", "罗若曦", "10.89"}},
        {"田径", {"第一单元", "男子甲组100米", "轮次汇总成绩"}, "btnToExcel", "男子甲组100米-预赛-小项成绩清单，共12行.xlsx",
         {"序号\t比赛小项\t组次\t道次", "示范二中\t罗若曦\t102"}},
        {"田径", {"第一单元", "男子甲组100米", "参赛或录取名单"}, "btnToPDF", "录取名单", {"录取名单", "郭雨轩"}},
        {"游泳", {"第二单元", "50米蛙泳", "小项名次"}, "btnToExcel", "小项名次公告", {"名次\t单位\t姓名"}},
        {"游泳", {"第二单元", "50米蛙泳", "小项名次"}, "btnToPDF", "小项名次公告", {"小项名次公告", "破纪录"}},
    };
    QComboBox* sports = resultVrs->cmbGameSport_VRS;
    QTreeWidget* tree = resultVrs->treeSchedlues;
    TfrmStringGrid* grid = resultVrs->ResultGrid_VRS;
    for (const OnsiteGridCase& row : rows) {
        SCOPED_TRACE(row.button);
        SCOPED_TRACE(*(row.node.end() - 1));
        if (sports->currentText() != QString::fromUtf8(row.sport))
            sports->setCurrentIndex(sports->findText(QString::fromUtf8(row.sport)));
        QTreeWidgetItem* node = onsiteNode(tree, row.node);
        ASSERT_NE(node, nullptr);
        tree->scrollToItem(node);
        // The export buttons belong to the grid, not to the node, so the click that shows the
        // node's list has to come before them.
        leftClickItem(tree, tree->indexFromItem(node));
        auto* button = grid->findChild<QPushButton*>(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        // findChild returns hidden widgets as well, so finding the button does not yet show that a
        // user could press it.
        ASSERT_TRUE(button->isVisible());
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        ShellOpen::ClearOpened();
        QTest::mouseClick(button, Qt::LeftButton);
        const QList<QUrl> opened = ShellOpen::OpenedUrls();
        ASSERT_EQ(opened.size(), 1);
        const QString path = opened.first().toLocalFile();
        EXPECT_TRUE(namedAfter(path, row.file)) << path.toStdString();
        // The mark's margin can let in the previous row's file, so the count is narrowed to this
        // file's name: the .xlsx row does not count the .pdf written just before it.
        EXPECT_EQ(writtenSince(mark).filter(QFileInfo(path).fileName()).size(), 1);
        const QString text = ExportedText(path);
        EXPECT_FALSE(IsRefusal(text)) << text.left(400).toStdString();
        for (const char* seen : row.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << text.left(900).toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// The report items of the tree: a published report opens at the address
// the server gives; viewing it opens it again; once withdrawn, viewing says
// why nothing opens. One row per document kind, start list to ranks.
TEST_F(OnsitePapersTest, TheReportItemsPublishOpenAndWithdrawTheShownListsDocument)
{
    logIn("13800000001");
    press("btnGame_VRS");
    struct Case {
        std::initializer_list<const char*> node;
        const char* publish;
        const char* withdraw;
    };
    const Case rows[] = {
        {{"第一单元", "男子甲组100米", "秩序编排"}, "mPublishReportStartlist", "mUnPublishReportStartlist"},
        {{"第一单元", "男子甲组100米", "轮次汇总成绩"}, "mPublishReportResultlist", "mUnPublishReportResultlist"},
        {{"第一单元", "女子甲组跳高", "小项名次"}, "mPublishReportRanklist", "mUnPublishReportRanklist"},
    };
    QComboBox* sports = resultVrs->cmbGameSport_VRS;
    sports->setCurrentIndex(sports->findText(QString::fromUtf8("田径")));
    QTreeWidget* tree = resultVrs->treeSchedlues;
    for (const Case& row : rows) {
        SCOPED_TRACE(row.publish);
        QTreeWidgetItem* node = onsiteNode(tree, row.node);
        ASSERT_NE(node, nullptr);
        // This index serves four menu choices in a row. It holds only while the tree keeps its
        // items; if one of these actions came to rebuild the tree, the index would have to be
        // fetched again.
        const QModelIndex at = tree->indexFromItem(node);
        // Cleared once per row, so the count runs on through the steps: 1 after publishing, 2
        // after viewing, and still 2 after withdrawing and viewing again.
        ShellOpen::ClearOpened();
        chooseOn(tree, at, row.publish);
        ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
        const QUrl published = ShellOpen::OpenedUrls().first();
        // Accepts http and https alike, and rules out a local file being opened in place of the
        // server's address.
        EXPECT_TRUE(published.scheme().startsWith("http")) << published.toString().toStdString();
        EXPECT_EQ(takeMessages(), QStringList());

        chooseOn(tree, at, "mViewPublishedReport");
        ASSERT_EQ(ShellOpen::OpenedUrls().size(), 2);
        EXPECT_EQ(ShellOpen::OpenedUrls().at(1), published);
        EXPECT_EQ(takeMessages(), QStringList());

        chooseOn(tree, at, row.withdraw);
        // Taken before the next viewing, so that the message expected below can only come from
        // viewing the withdrawn report.
        EXPECT_EQ(takeMessages(), QStringList());
        chooseOn(tree, at, "mViewPublishedReport");
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), 2);
        EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8("该报表尚未发布！")});
    }
}

}  // namespace
