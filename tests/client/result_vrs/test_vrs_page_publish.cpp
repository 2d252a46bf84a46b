// Publishing and withdrawing results, ranks and reports of the selected node,
// opening published reports, and printing through the recording report library.
#include "VrsPageTestSupport.h"
#include "ReportRecorderTest.h"
#include "../RightClickTestSupport.h"

#include "DataModule.h"
#include "DemoReplies.h"

#include <QFile>
#include <QTreeWidgetItemIterator>

namespace {

using devserver::Reply;
using devserver::Role;

}  // namespace

// Fixture for publishing. A test selects a tree node, calls a menu handler directly or through the
// menu, and checks the request sent, the mark at the end of the node's caption and the addresses
// opened. The selection decides what a handler sends, so a node has to be clicked before each
// call.
class VrsPublishTest : public VrsPageTest {
protected:
    void openNode(const char* sport, std::initializer_list<QString> path)
    {
        openSport(utf8Text(sport));
        clickNode(node(path));
    }

    // The keys of a recorded request as "key=value", in order, without the session keys.
    static QStringList keysOf(const devserver::RecordedRequest& request, std::initializer_list<const char*> keys)
    {
        // Keeping the key in each entry makes a failed comparison name the key that differs.
        QStringList out;
        for (const char* key : keys)
            out << QString::fromLatin1(key) + "=" + QString::fromStdString(request.value(key));
        return out;
    }
};

TEST_F(VrsPublishTest, EveryPublishingHandlerSendsItsCallOnlyUnderItsCondition)
{
    // The heat number "0" stands for the whole round. The round commands must send it even while
    // heat 1 is selected, whereas the heat commands send the 1 and do nothing without a heat.
    struct Case {
        const char* name;
        void (TFrmResult_VRS::*handler)();
        const char* functitle;
        const char* heat;  // nullptr: the request carries no heat
        bool needsHeat;
    } cases[] = {
        {"publish round", &TFrmResult_VRS::mPublishResultClick, "publish_event_resultlist", "0", false},
        {"withdraw round", &TFrmResult_VRS::mUnPublishResultClick, "publish_undo_resultlist", "0", false},
        {"publish heat", &TFrmResult_VRS::mPublishResultHeatClick, "publish_event_resultlist", "1", true},
        {"withdraw heat", &TFrmResult_VRS::mUnPublishResultHeatClick, "publish_undo_resultlist", "1", true},
        {"publish ranks", &TFrmResult_VRS::mPublishEventRankClick, "publish_event_ranklist", nullptr, false},
        {"withdraw ranks", &TFrmResult_VRS::mUnPublishEventRankClick, "publish_undo_ranklist", nullptr, false},
    };
    openSport(utf8Text("田径"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No schedule item: nothing.
        page->CurScheduleId = -1;
        // The log is cleared before each handler call, so every count belongs to that call and not
        // to the selection that came before.
        server().clearRequests();
        (page.get()->*c.handler)();
        EXPECT_TRUE(titled(c.functitle).empty());
        // A schedule item without a heat: only the event-level commands.
        clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩")}));
        server().clearRequests();
        (page.get()->*c.handler)();
        EXPECT_EQ(titled(c.functitle).size(), c.needsHeat ? 0u : 1u);
        clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第1组")}));
        server().clearRequests();
        (page.get()->*c.handler)();
        const auto sent = titled(c.functitle);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("scheduleid"), "1");
        if (c.heat) {
            EXPECT_EQ(sent[0].value("heatno"), c.heat);
        }
        // Both keys are expected blank, which leaves the schedule id to identify the item.
        EXPECT_EQ(keysOf(sent[0], {"eventid", "eventclass"}), QStringList({"eventid=", "eventclass="}));
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}

// The menu of a right-click publishes the round under the pointer, not the
// one clicked before.
TEST_F(VrsPublishTest, TheRightClickMenuPublishesTheRoundUnderThePointer)
{
    openSport(utf8Text("田径"));
    QTreeWidget* tree = page->treeSchedlues;
    // Gives the id as text, or an empty string for nodes without one, so the search below can pass
    // over them.
    auto scheduleOf = [](QTreeWidgetItem* item) {
        const JsonValue* id = TDM::TreeItemJson(item).find("scheduleid");
        return id ? id->valueText() : std::string();
    };
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* other = nullptr;
    // Looks for two round summaries of different schedule items and stops at the second. The
    // caption is compared by its beginning because a published mark may follow it.
    for (QTreeWidgetItemIterator it(tree); *it && !other; ++it) {
        if (!(*it)->text(0).startsWith(utf8Text("轮次汇总成绩")) || scheduleOf(*it).empty())
            continue;
        if (!first)
            first = *it;
        else if (scheduleOf(*it) != scheduleOf(first))
            other = *it;
    }
    ASSERT_TRUE(first && other);
    leftClickAt(tree, shownItemPoint(tree, first));
    ASSERT_EQ(std::to_string(page->CurScheduleId), scheduleOf(first));
    // Cleared after the left click, so that only what the right-click and the menu send is
    // examined.
    server().clearRequests();

    rightClickAt(tree, shownItemPoint(tree, other));
    ASSERT_EQ(openedMenu(), page->pmVRS);
    ASSERT_TRUE(chooseMenuItem(page->pmVRS, page->mPublishResult));
    const auto sent = titled("publish_event_resultlist");
    ASSERT_EQ(sent.size(), 1u);
    // The left click had made the first item current. Sending its id would mean that the menu
    // acted on the old selection.
    EXPECT_EQ(sent[0].value("scheduleid"), scheduleOf(other));
}

TEST_F(VrsPublishTest, PublishingMarksTheCaptionAndAFailureShowsTheTextAndLeavesIt)
{
    openNode("田径", {utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩")});
    QTreeWidgetItem* item = page->treeSchedlues->currentItem();
    const QString before = item->text(0);
    // The prepared refusal answers one request only, so the second publish below gets the server's
    // normal reply.
    server().answerOnce(Role::Org, "Interface_VRS_Arrange_Func", Reply::error(-5, "成绩尚未确认！"),
                        "publish_event_resultlist");
    page->mPublishResultClick();
    EXPECT_EQ(DialogService::ShownTexts().value(0), utf8Text("成绩尚未确认！"));
    // The mark may appear only after the server has agreed.
    EXPECT_EQ(item->text(0), before);
    page->mPublishResultClick();
    EXPECT_EQ(item->text(0), utf8Text("轮次汇总成绩【已发布：成绩信息】"));
    page->mUnPublishResultClick();
    // Withdrawing must give back the bare caption, with nothing of the mark left over.
    EXPECT_EQ(item->text(0), utf8Text("轮次汇总成绩"));

    openNode("田径", {utf8Text("第一单元"), utf8Text("跳高"), utf8Text("小项名次")});
    // The sport has been opened again, so the item is fetched anew instead of relying on the
    // earlier pointer.
    item = page->treeSchedlues->currentItem();
    page->mPublishEventRankClick();
    EXPECT_EQ(item->text(0), utf8Text("小项名次【已发布：名次信息】"));
}

TEST_F(VrsPublishTest, ReportsTakeTheirKindFromTheShownListAndOpenOnlyWebAddresses)
{
    // The shown list decides the report kind: list types 8 and 6 both give "2", type 5 gives "1"
    // and type 9 gives "9". All cases go through the same handlers, whose names speak of result
    // list and rank list, to prove that the names play no part.
    struct Case {
        std::vector<const char*> path;
        int docType;
        const char* kind;
        const char* mark;
    } cases[] = {
        {{"第一单元", "100米", "秩序编排"}, 5, "1", "【已发布：秩序单报表】"},
        {{"第一单元", "100米", "轮次汇总成绩"}, 8, "2", "【已发布：成绩公告】"},
        {{"第一单元", "100米", "轮次汇总成绩", "第1组"}, 6, "2", "【已发布：成绩公告】"},
        {{"第一单元", "跳高", "小项名次"}, 9, "9", "【已发布：名次公告】"},
    };
    openSport(utf8Text("田径"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docType);
        QTreeWidgetItem* item = nodeByPath(c.path);
        clickNode(item);
        ASSERT_EQ(page->CurDocType, c.docType);
        ShellOpen::ClearOpened();
        server().clearRequests();
        page->mPublishReportResultlistClick();
        const auto sent = titled("publish_game_report");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("functype"), c.kind);
        ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
        EXPECT_EQ(ShellOpen::OpenedUrls()[0].scheme(), "http");
        EXPECT_TRUE(item->text(0).endsWith(utf8Text(c.mark))) << item->text(0).toStdString();
        // The publish call has already opened an address, so the record is emptied before the view
        // command is counted.
        ShellOpen::ClearOpened();
        page->mViewPublishedReportClick();
        EXPECT_EQ(titled("get_published_report").size(), 1u);
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
        page->mUnPublishReportRanklistClick();
        EXPECT_EQ(titled("publish_undo_game_report").size(), 1u);
        EXPECT_FALSE(item->text(0).endsWith(utf8Text(c.mark)));
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();

    // A list without a report kind is refused before any request.
    clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("检录结果")}));
    server().clearRequests();
    // Three handlers, three refusals: the expected list holds the same text three times, once for
    // each.
    for (auto handler : {&TFrmResult_VRS::mPublishReportStartlistClick, &TFrmResult_VRS::mUnPublishReportStartlistClick,
                         &TFrmResult_VRS::mViewPublishedReportClick})
        (page.get()->*handler)();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList(3, utf8Text("不支持的发布类别！")));
    EXPECT_EQ(onsiteRequestCount(), 0u);
}

TEST_F(VrsPublishTest, APublishedAddressOtherThanAWebAddressOrNoneOpensNothingButMarksTheCaption)
{
    openNode("田径", {utf8Text("第一单元"), utf8Text("100米"), utf8Text("秩序编排")});
    QTreeWidgetItem* item = page->treeSchedlues->currentItem();
    // A file URL, a bare path and no address at all: none may be opened, yet each publish counts
    // as done.
    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", ""}) {
        SCOPED_TRACE(address);
        runSql("update VRS_Onsite_Schedule set StartlistPublished = 0 where ScheduleID = 1;");
        // Reloads the node after the flag was reset, so every round starts with a caption that has
        // no mark. Without this the mark of the round before would satisfy the last check.
        page->treeSchedluesDblClick();
        ASSERT_FALSE(item->text(0).contains(utf8Text("秩序单报表")));
        server().answerOnce(Role::Org, "Interface_VRS_Arrange_Func", devserver::rowsOf({{"docurl", address}}),
                            "publish_game_report");
        // The prepared reply carries only an address, so the test sets the flag in the database
        // itself, where a refreshed caption finds it.
        runSql("update VRS_Onsite_Schedule set StartlistPublished = 1 where ScheduleID = 1;");
        page->mPublishReportStartlistClick();
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
        EXPECT_TRUE(item->text(0).endsWith(utf8Text("【已发布：秩序单报表】")));
    }
    // Never published: the client's text.
    openNode("田径", {utf8Text("第一单元"), utf8Text("跳高"), utf8Text("小项名次")});
    page->mViewPublishedReportClick();
    EXPECT_EQ(DialogService::ShownTexts().value(0), utf8Text("该报表尚未发布！"));
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

// Puts the recording report library beneath the publishing fixture, so print commands leave text
// lines to compare instead of producing documents.
class VrsPrintTest : public ReportRecorderTest<VrsPublishTest> {
protected:
    // The recorded export lines only.
    QStringList exports()
    {
        // Taking the lines is relied on to empty the record, so each call returns only what came
        // since the last one. Other recorded calls are dropped.
        QStringList lines;
        for (const QString& line : recorder->take())
            if (line.startsWith("Standard_PDF_VRS"))
                lines << line;
        return lines;
    }
};

TEST_F(VrsPrintTest, EveryPrintItemExportsItsKindForTheChosenGamesOrganisation)
{
    // A line starts with the report kind and ends with the heat, -1 for none. The round's start
    // list and results keep -1 even with heat 2 selected, the check list follows the selection,
    // and the two heat commands print nothing at the round.
    struct Case {
        void (TFrmResult_VRS::*handler)();
        const char* atEvent;  // the line with the event node selected; "" records nothing
        const char* atHeat;   // with heat 2 selected
    } cases[] = {
        {&TFrmResult_VRS::mPrintStartListClick, "501|DEMO03|29|XTJ|1|1|-1", "501|DEMO03|29|XTJ|1|1|-1"},
        {&TFrmResult_VRS::mPrintStartListHeatClick, "", "501|DEMO03|29|XTJ|1|1|2"},
        {&TFrmResult_VRS::mPrintCheckListClick, "503|DEMO03|29|XTJ|1|1|-1", "503|DEMO03|29|XTJ|1|1|2"},
        {&TFrmResult_VRS::mPrintResultListHeatClick, "", "502|DEMO03|29|XTJ|1|1|2"},
        {&TFrmResult_VRS::mPrintResultListClick, "502|DEMO03|29|XTJ|1|1|-1", "502|DEMO03|29|XTJ|1|1|-1"},
        {&TFrmResult_VRS::mPrintResultAllroundClick, "504|DEMO03|29|XTJ|1|1|-1", "504|DEMO03|29|XTJ|1|1|-1"},
        {&TFrmResult_VRS::mPrintRankListClick, "509|DEMO03|29|XTJ|1|1|-1", "509|DEMO03|29|XTJ|1|1|-1"},
    };
    openSport(utf8Text("田径"));
    // The login must belong to another organisation, or DEMO03 in the lines would not prove that
    // the game's organisation is used.
    ASSERT_NE(DM->Login.orgid, "DEMO03");
    // Throws away whatever was recorded while the sport was being opened.
    exports();
    for (const Case& c : cases) {
        page->CurScheduleId = -1;
        (page.get()->*c.handler)();
        EXPECT_TRUE(exports().isEmpty());
        clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩")}));
        (page.get()->*c.handler)();
        EXPECT_EQ(exports(), *c.atEvent ? QStringList{QStringLiteral("Standard_PDF_VRS(%1)").arg(c.atEvent)}
                                        : QStringList());
        clickNode(node({utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩"), utf8Text("第2组")}));
        (page.get()->*c.handler)();
        EXPECT_EQ(exports(), QStringList{QStringLiteral("Standard_PDF_VRS(%1)").arg(c.atHeat)});
    }
}

TEST_F(VrsPrintTest, TheExportedFileOpensAndAMissingLibraryPrintsNothing)
{
    openNode("田径", {utf8Text("第一单元"), utf8Text("100米"), utf8Text("轮次汇总成绩")});
    page->mPrintResultListClick();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("notice.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    // The file is closed first, so it is complete on disk when the end of the export is reported.
    file.close();
    // The function is looked up by name in the loaded library, so the type given here has to match
    // its real signature.
    const auto fire = recorder->entry<int (*)(const char*)>("Recorder_FireExportEnd");
    ASSERT_NE(fire, nullptr);
    // Plays the library's report that an export has finished. The temporary byte array lives until
    // the call returns, which keeps the pointer valid that long.
    fire(pdf.toUtf8().constData());
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), pdf);

    // The loaded module has to go first. Only then must the next print load the library again, now
    // from a folder that does not contain it.
    DM->CloseReportModule();
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());
    ShellOpen::ClearOpened();
    page->mPrintResultListClick();
    // With no library nothing is opened, and the user is not shown a message either.
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}
