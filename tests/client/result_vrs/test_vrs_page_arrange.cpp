// Schedule upkeep: the entry panel's states, adding and deleting schedule
// items, the drop target's workbook and XML imports, the panel's popup menu.
#include "VrsPageTestSupport.h"

#include "DeploySettings.h"
#include "FileDrag.h"
#include "WorkbookTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

using devserver::Reply;
using devserver::Role;

}  // namespace

// Fixture for schedule upkeep on the on-site page. Its helpers build the files to drop in one
// temporary folder, while PDF output is pointed at another, so a document written to the wrong
// place shows up. The tests act through the widgets and then compare three records: the requests
// the server got, the dialog texts shown and the rows in the database.
class VrsArrangeTest : public VrsPageTest {
protected:
    void SetUp() override
    {
        VrsPageTest::SetUp();
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs
        // without a usable output folder.
        ASSERT_TRUE(pdfFolder.isValid());
        // The "pdf" subfolder is only named here, not created. A test that finds a file in it has
        // therefore also shown that saving creates the folder.
        pdfTarget = QDir(pdfFolder.path()).filePath("pdf");
        DeploySettings::Override("Results", "PdfOutputFolder", pdfTarget);
    }
    void TearDown() override
    {
        // The overrides are set through static calls and do not end with the fixture object, so
        // they are cleared here before the next test can inherit them.
        DeploySettings::ClearOverrides();
        VrsPageTest::TearDown();
    }

    // Packs three enabled flags into one string, in the order panel, add button, save button, with
    // 1 for enabled. "010" means that only adding is possible, "101" that the panel and saving are
    // open while adding is locked.
    QString state() const
    {
        return QStringLiteral("%1%2%3")
            .arg(page->plResultVRS_ArrangeInfo->isEnabled())
            .arg(page->btnAddSchedule_VRS->isEnabled())
            .arg(page->btnSaveSchedule_VRS->isEnabled());
    }

    // Counts in the database itself rather than in the tree, so a change is proven stored and not
    // merely displayed. The count query gives a single row, hence the loop runs once.
    int scheduleItems(const char* sport = "XTJ")
    {
        int n = 0;
        for (const auto& row : devserver::demoQuery(database,
                                                    "select count(*) as N from VRS_Onsite_Schedule where SportID = ?1",
                                                    {sport}))
            n = std::stoi(row.at("N"));
        return n;
    }

    // Opening with WriteOnly truncates, so a name can be used again for new content within a test.
    // Without content the file is empty. The QFile closes when the function returns, which puts
    // the bytes on disk before the caller uses the path.
    QString file(const QString& name, const QByteArray& content = QByteArray())
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    // One header row and one item, the shot put of the fourth match. The tests look for exactly
    // these names in the tree after an import, so a change here must be followed there.
    QString scheduleBook(const QString& name)
    {
        const QString path = QDir(files.path()).filePath(name);
        XlsxMaker book(path);
        book.Sheet("日程")
            .Row(1, {"比赛单元", "日期", "时间", "场馆", "性别", "组别", "项目", "赛程"})
            .Row(2, {"第四单元", "2024-06-03", "09:00", "示范市体育中心田径场", "男子", "乙组", "铅球", "决赛"});
        // The workbook has to be finished before its path is handed out, because the drop reads it
        // from disk.
        EXPECT_TRUE(book.Close());
        return path;
    }

    QString entryBook(const QString& name)
    {
        const QString path = QDir(files.path()).filePath(name);
        XlsxMaker book(path);
        book.Sheet("报名")
            .Row(1, {"姓名", "性别", "单位", "组别", "项目"})
            .Row(2, {"赵一", "男", "示范一中", "甲组", "100米"});
        EXPECT_TRUE(book.Close());
        return path;
    }

    // Files dragged from the desktop and let go over the drop target.
    void drop(const QStringList& paths) { filedrag::DragFiles(page->dtScheduleList, paths, Qt::CopyAction); }

    // The first argument serves as both the opening and the closing tag, so the root always
    // matches itself: root "R", attributes A="1" and body "x" give <R A="1">x</R> after the XML
    // declaration. The body is inserted as it stands, without escaping.
    static QByteArray odf(const QString& root, const QString& attributes, const QString& body)
    {
        return QStringLiteral("<?xml version=\"1.0\"?><%1 %2>%3</%1>").arg(root, attributes, body).toUtf8();
    }

    // Both folders are removed with the fixture object, which happens after TearDown has run.
    QTemporaryDir files, pdfFolder;
    QString pdfTarget;
};

TEST_F(VrsArrangeTest, TheEntryPanelMovesThroughItsThreeStates)
{
    page->OpenOnsiteResults();
    EXPECT_EQ(state(), "000");  // a game made current: locked
    const int index = page->cmbGameSport_VRS->findText(utf8Text("田径"));
    page->cmbGameSport_VRS->setCurrentIndex(index);
    EXPECT_EQ(state(), "010");  // a sport chosen: at rest
    clickNode(node({utf8Text("第一单元"), utf8Text("100米")}));
    ASSERT_EQ(page->CurScheduleId, 1);
    QTest::mouseClick(page->btnAddSchedule_VRS, Qt::LeftButton);
    EXPECT_EQ(state(), "101");  // entry
    // Entry state drops the selection that the tree click had just made. The delete click below
    // relies on this: with -1 it must neither send a request nor ask a question.
    EXPECT_EQ(page->CurScheduleId, -1);
    EXPECT_EQ(page->edtScheduleDate_VRS->text(), "2024-06-01");
    EXPECT_TRUE(page->edtScheduleGender_VRS->currentText().isEmpty());
    EXPECT_TRUE(page->edtScheduleMatch_VRS->text().isEmpty());
    // Nothing to delete until the tree is clicked again.
    QTest::mouseClick(page->btnDeleteSchdule_VRS, Qt::LeftButton);
    EXPECT_TRUE(titled("delete_arrange_event").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The round choice holds the 21 rounds in order.
    QStringList rounds;
    for (int i = 0; i < page->edtScheduleRound_VRS->count(); ++i)
        rounds << page->edtScheduleRound_VRS->itemText(i);
    // Joining the names checks number, order and spelling in one comparison. The names with two
    // places contain the ideographic comma, so they do not clash with the separator.
    EXPECT_EQ(rounds.join(','), utf8Text("预赛,次赛,复赛,半决赛,决赛,一次性决赛,资格赛,及格赛,第一阶段,第二阶段,团体赛,循环赛,"
                                         "淘汰赛,1/64赛,1/32赛,1/16赛,1/8赛,1/4赛,3、4名赛,5、6名赛,7、8名赛"));
}

TEST_F(VrsArrangeTest, TwoSavesAddTwoItemsWithTrimmedFieldsAndTheTreeShowsThem)
{
    openSport(utf8Text("田径"));
    const int before = scheduleItems();
    QTest::mouseClick(page->btnAddSchedule_VRS, Qt::LeftButton);
    // The spaces are deliberate: across the fields they stand before, after or on both sides of
    // the text, and one field has none.
    page->edtScheduleGender_VRS->setEditText(utf8Text(" 女子 "));
    page->edtScheduleGroup_VRS->setEditText(utf8Text("乙组 "));
    page->edtScheduleEvent_VRS->setEditText(utf8Text(" 铅球"));
    page->edtScheduleRound_VRS->setEditText(utf8Text("决赛"));
    page->edtScheduleMatch_VRS->setText(utf8Text(" 第四单元 "));
    page->edtScheduleDate_VRS->setText(" 2024-06-03");
    // Sent as key events, so the field's own input handling takes part, which setText would
    // bypass.
    QTest::keyClicks(page->edtScheduleTime_VRS, " 10:30 ");
    page->edtScheduleVenue_VRS->setText(utf8Text("投掷场 "));
    QTest::mouseClick(page->btnSaveSchedule_VRS, Qt::LeftButton);
    // The second save follows without touching a field. It shows that the values survive a save
    // and that the page itself does not hold back an identical item.
    QTest::mouseClick(page->btnSaveSchedule_VRS, Qt::LeftButton);
    const auto sent = titled("add_arrange_event");
    ASSERT_EQ(sent.size(), 2u);
    // The match text is expected twice, as matchname and as eventclass. All values are the trimmed
    // ones.
    const std::pair<const char*, const char*> expected[] = {
        {"matchname", "第四单元"}, {"eventname", "铅球"},     {"groupname", "乙组"},     {"gender", "女子"},
        {"eventclass", "第四单元"}, {"round", "决赛"},       {"gamedate", "2024-06-03"}, {"starttime", "10:30"},
        {"venue", "投掷场"},       {"datamode", "6"}};
    // Only the second request is compared, since it could be complete only if the first save left
    // the fields filled.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent[1].value(key), value) << key;
    EXPECT_EQ(scheduleItems(), before + 2);
    EXPECT_EQ(state(), "101");  // still in entry state
    EXPECT_NE(node({utf8Text("第四单元")}), nullptr);

    // A refusal shows the client's text and leaves the fields.
    server().answerOnce(Role::Org, "Interface_VRS_Arrange_Func", Reply::error(-4, "日程重复！"), "add_arrange_event");
    QTest::mouseClick(page->btnSaveSchedule_VRS, Qt::LeftButton);
    // value(0) gives an empty string for an empty list, so a missing dialog fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(DialogService::ShownTexts().value(0), utf8Text("日程重复！"));
    // The trailing space is still there: trimming applies to what is sent, not to what the user
    // sees in the field.
    EXPECT_EQ(page->edtScheduleVenue_VRS->text(), utf8Text("投掷场 "));
}

TEST_F(VrsArrangeTest, DeletingAsksFirstAndRemovesOnlyOnYes)
{
    openSport(utf8Text("田径"));
    clickNode(node({utf8Text("第二单元"), utf8Text("跳远")}));
    ASSERT_EQ(page->CurScheduleId, 3);
    const int before = scheduleItems();
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    DialogService::PushAnswer(DialogService::No);
    QTest::mouseClick(page->btnDeleteSchdule_VRS, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？")});
    EXPECT_TRUE(titled("delete_arrange_event").empty());
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseClick(page->btnDeleteSchdule_VRS, Qt::LeftButton);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(titled("delete_arrange_event").size(), 1u);
    EXPECT_EQ(titled("delete_arrange_event")[0].value("scheduleid"), "3");
    EXPECT_EQ(scheduleItems(), before - 1);
    // The tree was rebuilt without it; a second delete of the same id fails with the server's text.
    page->CurScheduleId = 3;
    // The id was put back by hand, as a stale selection would have it, so the request really goes
    // out and the server has to refuse it.
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseClick(page->btnDeleteSchdule_VRS, Qt::LeftButton);
    // Questions are recorded along with messages, so the server's text is looked for at the end of
    // the list.
    EXPECT_EQ(DialogService::ShownTexts().last(), utf8Text("日程不存在！"));
}

TEST_F(VrsArrangeTest, TheDragOverAllowsCopyByTheFirstFilesExtension)
{
    // The pairs fix three rules: letter case does not matter, .xlsm is not taken for .xlsx, and
    // only the first file decides. "f.pdf, g.xlsx" is refused while "h.xlsx, i.pdf" is accepted.
    // The files are never created, as the paths alone are enough for a hover.
    struct Case {
        QStringList names;
        Qt::DropAction action;
    } cases[] = {
        {{"a.xls"}, Qt::CopyAction},           {{"B.XLSX"}, Qt::CopyAction}, {{"c.Xml"}, Qt::CopyAction},
        {{"d.xlsm"}, Qt::IgnoreAction},        {{"e.pdf"}, Qt::IgnoreAction},
        {{"f.pdf", "g.xlsx"}, Qt::IgnoreAction}, {{"h.xlsx", "i.pdf"}, Qt::CopyAction},
    };
    openSport(utf8Text("田径"));
    for (const Case& c : cases) {
        QStringList paths;
        for (const QString& n : c.names)
            paths << QDir(files.path()).filePath(n);
        // A dummy title is set before each hover, so the expected title can only come from that
        // hover and not from an earlier one.
        page->lbFormTitle->setText("x");
        const filedrag::Outcome over = filedrag::HoverFiles(page->dtScheduleList, paths);
        EXPECT_EQ(over.action, c.action) << c.names.join(',').toStdString();
        EXPECT_EQ(page->lbFormTitle->text(), utf8Text("竞赛现场成绩处理"));
    }
}

TEST_F(VrsArrangeTest, DroppedWorkbooksGoToTheirImportByName)
{
    openSport(utf8Text("田径"));
    // The file name picks the import, not the content. A name with both words goes to the schedule
    // import, and "名单.xlsx" sends nothing although it holds the same entry rows as "报名表.xlsx".
    struct Case {
        QString path;
        const char* functitle;  // nullptr: nothing is sent
    } cases[] = {
        {scheduleBook("第四单元日程.xlsx"), "add_schedule_data"},
        {scheduleBook("meet schedule.XLSX"), "add_schedule_data"},
        {scheduleBook("日程与报名.xlsx"), "add_schedule_data"},
        {entryBook("报名表.xlsx"), "add_athleteinfo_data"},
        {entryBook("名单.xlsx"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        server().clearRequests();
        DialogService::ClearShownTexts();
        // The PDF behind the workbook must change nothing, since the first file alone counts.
        drop({c.path, file("other.pdf")});
        // Compares "any request at all" with "one expected", so the case without an import also
        // fails if some other on-site request slips out.
        EXPECT_EQ(onsiteRequestCount() > 0, c.functitle != nullptr);
        if (c.functitle) {
            EXPECT_EQ(titled(c.functitle).size(), 1u);
        }
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    }
    // The imported schedule rows are in the rebuilt tree.
    EXPECT_NE(node({utf8Text("第四单元"), utf8Text("铅球")}), nullptr);

    // A source that ends with the release: the drag's workbook is imported.
    server().clearRequests();
    filedrag::DragFiles(page->dtScheduleList, {scheduleBook("第五单元日程.xlsx")}, Qt::CopyAction,
                        filedrag::Source::EndsAtRelease);
    EXPECT_EQ(titled("add_schedule_data").size(), 1u);

    // Another type first: the drag is refused; a drop that comes anyway
    // gets the message only, whatever follows.
    server().clearRequests();
    const QStringList other{file("table.pdf"), scheduleBook("日程.xlsx")};
    EXPECT_FALSE(filedrag::DragFiles(page->dtScheduleList, other).taken);
    // The refused drag never gets as far as a drop, so the event is built by hand and passed
    // straight to the handler. QDropEvent keeps only a pointer to the mime data, which must
    // therefore outlive it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other[0]), QUrl::fromLocalFile(other[1])});
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    page->dtScheduleListDragDrop(&event);
    // One message and no request, although the second file is a workbook that could be imported.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("暂不支持该类文档上传！")});
    EXPECT_EQ(onsiteRequestCount(), 0u);
}

TEST_F(VrsArrangeTest, AFailedImportShowsItsTextOnce)
{
    openSport(utf8Text("田径"));
    server().answerOnce(Role::Org, "Interface_VRS_Arrange_Func", Reply::error(-7, "第1批报名数据有误！"),
                        "add_athleteinfo_data");
    drop({entryBook("报名.xlsx")});
    // Comparing the whole list, not just its first entry, is what proves that the text appears
    // once.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("第1批报名数据有误！")});
    DialogService::ClearShownTexts();
    server().answerOnce(Role::Org, "Interface_VRS_Arrange_Func", Reply::error(-7, "日程数据有误！"), "add_schedule_data");
    drop({scheduleBook("日程.xlsx")});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("日程数据有误！")});
    // A workbook that reads no rows.
    DialogService::ClearShownTexts();
    // The name leads to the entry import, but the content is plain text. Only the number of
    // messages is pinned, not the wording.
    drop({file("报名空.xlsx", "not a workbook")});
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
}

TEST_F(VrsArrangeTest, AnXmlResultDocumentWritesItsPdfUnderABareNameOnly)
{
    openSport(utf8Text("田径"));
    server().clearRequests();
    // 9 + 3000 + 7 = 3016 bytes, which become 4024 Base64 characters, long enough for a line break
    // inside the data to be realistic.
    const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(3000, 'x') + "\n%%EOF\n";
    QByteArray base64 = pdf.toBase64();
    // The break must be tolerated, while the "@@@@" further down must be refused, so the decoder
    // has to tell white space from foreign characters.
    base64.insert(76, "\n");  // lines as XML writers break them
    const QString good = QStringLiteral("DocumentCode=\"A1\" Version=\"3\" DocumentSubtype=\"RESULT\"");
    const QString body = "<Competition><PDFData>" + QString::fromLatin1(base64) + "</PDFData></Competition>";
    drop({file("result.xml", odf("OdfBody", good, body))});
    // The name is made of subtype, code and version joined by hyphens: RESULT, A1 and 3 give
    // RESULT-A1-3.pdf.
    QFile written(QDir(pdfTarget).filePath("RESULT-A1-3.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(written.readAll(), pdf);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The XML import works on the local disk only and asks nothing of the server.
    EXPECT_EQ(onsiteRequestCount(), 0u);

    // "odfbody" in lower case passes as a root, whereas "Document" does not. A recognised document
    // without a competition or data ends silently. Name parts with dots or a slash are refused,
    // because they could lead out of the output folder.
    struct Case {
        const char* name;
        QByteArray content;
        QString shown;  // "" : no message
    } cases[] = {
        {"wrong root", odf("Document", good, body), utf8Text("文档不可识别")},
        {"not parsable", "<OdfBody><Competition>", utf8Text("文档不可识别")},
        {"no competition", odf("odfbody", good, "<PDFData>AAAA</PDFData>"), ""},
        {"no data", odf("odfbody", good, "<Competition/>"), ""},
        {"dots in a part", odf("OdfBody", "DocumentCode=\"../..\" Version=\"1\" DocumentSubtype=\"X\"", body),
         utf8Text("文档名称无效，不能保存！")},
        {"slash in a part", odf("OdfBody", "DocumentCode=\"a/b\" Version=\"1\" DocumentSubtype=\"X\"", body),
         utf8Text("文档名称无效，不能保存！")},
        {"bad base64", odf("OdfBody", "DocumentCode=\"B\" Version=\"1\" DocumentSubtype=\"X\"",
                           "<Competition><PDFData>@@@@</PDFData></Competition>"),
         utf8Text("文档保存失败：") + QDir::toNativeSeparators(QDir(pdfTarget).filePath("X-B-1.pdf"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogService::ClearShownTexts();
        // The same file is rewritten for each case, and its upper-case extension must be
        // recognised as well.
        drop({file("case.XML", c.content)});
        EXPECT_EQ(DialogService::ShownTexts(), c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
    }
    // The refused cases left nothing behind, not even an empty or partial file; only the first
    // document's PDF is there.
    EXPECT_EQ(QDir(pdfTarget).entryList(QDir::Files), QStringList{"RESULT-A1-3.pdf"});
    EXPECT_TRUE(QDir(files.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());

    // A folder that cannot be written.
    const QString blocked = QDir(files.path()).filePath("blocked");
    // A plain file now occupies the folder's path, so no folder can be created there. This fails
    // whatever rights the test runs with.
    file("blocked");
    DeploySettings::Override("Results", "PdfOutputFolder", blocked);
    DialogService::ClearShownTexts();
    // This is the document that was saved before, so the folder is the only possible cause of the
    // failure.
    drop({file("result.xml", odf("OdfBody", good, body))});
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{utf8Text("文档保存失败：") + QDir::toNativeSeparators(QDir(blocked).filePath("RESULT-A1-3.pdf"))});
}

TEST_F(VrsArrangeTest, ThePanelMenuOpensBesideThePointerAndOpensTheEntryPageOnlyForAGame)
{
    EXPECT_EQ(page->pmFunc_Schedule->actions().size(), 4);
    QStringList texts;
    for (QAction* a : page->pmFunc_Schedule->actions())
        texts << a->objectName() + "=" + a->text();
    // The string for each item is name, "=", text. The separator's own caption consists of equals
    // signs, so the first sign after MenuItem4 belongs to the format and the rest to the caption.
    EXPECT_EQ(texts.join('|'), utf8Text("mScheduleDelete=删除该项日程记录|mSchduleModify=修改该项日程信息|MenuItem4=")
                                   + "=================" + utf8Text("|mResultEntryList=成绩处理运动员报项调整"));
    // The double click carries no position, so the move has to come first to tell the page where
    // the pointer is.
    page->Panel1MouseMove(QPoint(30, 12));
    page->Panel1DblClick();
    EXPECT_TRUE(waitUntil([&] { return page->pmFunc_Schedule->isVisible(); }, 2000));
    // The menu opens 20 pixels to the right of the pointer at the same height: (30, 12) becomes
    // (50, 12) in the panel.
    const QPoint expected = page->Panel9->mapToGlobal(QPoint(50, 12));
    EXPECT_EQ(page->pmFunc_Schedule->pos(), expected);
    page->pmFunc_Schedule->hide();
    // No game chosen: nothing; the other two items act on a tab this page never shows.
    page->ChosenGameId = -1;
    page->mResultEntryListClick();
    page->mScheduleDeleteClick();
    page->mSchduleModifyClick();
    // The log needs no clearing beforehand, because this test has opened no sport and clicked no
    // node.
    EXPECT_EQ(onsiteRequestCount(), 0u);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}
