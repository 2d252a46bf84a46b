// The frame's file entries with the scripted file dialog: save-as in every
// choice, open, the Excel entries and the details panel's exports.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"

#include "DialogService.h"
#include "FileDialogService.h"
#include "ShellOpen.h"
#include "Workbook.h"
#include "writers/RtfWriter.h"
#include "writers/RvfFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Drives the frame's save, open and export entries as a user would, with scripted dialogs in place
// of real ones. A test fills the document with paper() or writeNameRows, queues an answer or a
// cancel in FileDialogService, and then clicks a button or calls its handler. The answer must be
// queued before the click, which uses it up. Results are read from the files on disk, the dialog
// requests, the shown texts, the opened URLs and ExportStatus. The recorded lists grow over a
// test, so they are cleared wherever a step is to be judged alone.
class ReportFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Exports that ask for no name write here, while save-as writes where the dialog's answer
        // says. Some tests tell the two apart by looking into both folders.
        frame.WorkFolder = folder.path();
        // Some tests of the engine leave the dialog script off.
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        FileDialogService::UseScript(true);
    }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    // Makes a document of plain lines without a table, titled "通知". Starting a new paper also
    // drops the table of an earlier report: in ExcelEntries the same frame goes from a table to a
    // Word export by this call alone.
    void paper()
    {
        frame.StartNewPaper("通知");
        frame.AddPaperLine("比赛通知", 2, 1);
        frame.AddPaperLine("各参赛单位：请按时报到。", 0, 0);
        frame.FinishPaper();
    }
    // Hidden files are listed too, so a working file left behind by an export would make a
    // comparison fail. Folders are left out, and the names come sorted.
    QStringList files(const QString& dir) const
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QTemporaryDir folder;
    TRVE_Frame frame;
};

// The window's own export buttons open what they wrote; where nothing can
// open it (here an RTF file, which the opener does not take), the user
// reads where it was saved.
TEST_F(ReportFiles, AFinishedExportOpensItsFileOrSaysWhereItIs)
{
    DialogService::ClearShownTexts();
    paper();
    frame.ReportTitle = "通知";
    QTest::mouseClick(frame.btnToPDF, Qt::LeftButton);
    ASSERT_EQ(frame.ExportStatus, 9);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("通知.pdf"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    QFile rtf(path("通知.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    // A stub is enough, as only the file's name and place matter here.
    rtf.write("{\\rtf1}");
    rtf.close();
    OpenSavedFile(path("通知.rtf"));
    // The count stays at the one PDF opened before: the RTF was not passed on, and the text with
    // its path took the place of opening it.
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件已保存：\r" + QDir::toNativeSeparators(path("通知.rtf"))});
}

// The PDF button replaces the window's own earlier file of the report, as
// a later minute's export of it is; one the user changed stays and the new
// one goes beside it, named.
TEST_F(ReportFiles, ThePdfButtonReplacesItsOwnEarlierFileButKeepsAnEditedOne)
{
    // Each run writes a document with the given number of rows, so another number gives other
    // bytes under the same name. Both lists are emptied before the click and then hold the effects
    // of that one export. The ASSERT leaves only the lambda, not the test.
    const auto exportRows = [&](int rows) {
        writeNameRows(frame, rows, "成绩");
        DialogService::ClearShownTexts();
        ShellOpen::ClearOpened();
        QTest::mouseClick(frame.btnToPDF, Qt::LeftButton);
        ASSERT_EQ(frame.ExportStatus, 9);
    };
    exportRows(3);
    const QByteArray first = fileBytes(path("成绩.pdf"));
    // Nobody touched the first file, so the second export may take its place: same name, new
    // bytes, no "(2)" beside it and no message.
    exportRows(4);
    EXPECT_EQ(frame.ResultFilePath, path("成绩.pdf"));
    EXPECT_NE(fileBytes(path("成绩.pdf")), first);
    EXPECT_EQ(files(folder.path()), QStringList{"成绩.pdf"});
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("成绩.pdf"));

    {
        QFile edited(path("成绩.pdf"));
        ASSERT_TRUE(edited.open(QIODevice::Append));
        // A percent sign starts a comment in a PDF, so these bytes alter the file but not its
        // pages. Any change to the bytes is enough to make it the user's own.
        edited.write("%%\n");
    }
    // Read only after the block above has closed the file; otherwise the appended bytes might
    // still be in its buffer.
    const QByteArray edited = fileBytes(path("成绩.pdf"));
    exportRows(5);
    EXPECT_EQ(frame.ResultFilePath, path("成绩(2).pdf"));
    EXPECT_EQ(fileBytes(path("成绩.pdf")), edited);
    // The copy comes first because "(" sorts before ".".
    EXPECT_EQ(files(folder.path()), (QStringList{"成绩(2).pdf", "成绩.pdf"}));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"已有同名文件且内容不同，原文件保留，新文件保存为：\r"
                                                       + QDir::toNativeSeparators(path("成绩(2).pdf"))});
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("成绩(2).pdf"));
}

TEST_F(ReportFiles, SaveAsEveryChoiceIntoAFolderWithADot)
{
    writeNameRows(frame, 4, "成绩");
    // The dot in the folder's name is the point: replacing the extension has to look at the file
    // name alone. Cutting the whole path at a dot could end in "v1" and miss the folder.
    ASSERT_TRUE(QDir(folder.path()).mkdir("v1.2"));
    const QString dir = path("v1.2");
    struct Case {
        int choice;
        // The chosen name may carry an old extension, and the written one then gets the current
        // one: "成绩.doc" becomes "成绩.docx" and "成绩.xls" becomes "成绩.xlsx".
        QString chosen, written;
    } cases[] = {
        // The Excel choice deletes its own HTML file after converting it.
        {1, "成绩.doc", "成绩.docx"}, {3, "成绩.xls", "成绩.xlsx"}, {2, "成绩.htm", "成绩.htm"},
        {4, "成绩.rvf", "成绩.rvf"},  {5, "成绩.rtf", "成绩.rtf"},
    };
    for (const Case& c : cases) {
        FileDialogService::ClearRequests();
        // The choice is the 1-based place in the filter list checked below: 1 Word, 2 web page, 3
        // Excel, 4 the internal format, 5 RTF.
        FileDialogService::PushAnswer(dir + "/" + c.chosen, c.choice);
        QTest::mouseClick(frame.btnSaveAs, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(dir + "/" + c.written)) << c.choice << " " << files(dir).join(",").toStdString();
        const auto requests = FileDialogService::Requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].Title, "选择保存类别及文件");
        EXPECT_EQ(requests[0].Filter, "Word文档 (*.docx)|*.docx|网页文档 (*.htm)|*.htm|EXCEL文档 (*.xlsx)|*.xlsx|"
                                      "内部格式文档 (*.rvf)|*.rvf|RTF格式文档 (*.rtf)|*.rtf|");
        EXPECT_EQ(requests[0].DefaultExt, "docx");
        EXPECT_EQ(requests[0].FileName, "成绩");
    }
    // What nothing here opens is named where it was saved.
    QStringList saved;
    for (const char* name : {"成绩.htm", "成绩.rvf", "成绩.rtf"})
        saved << "文件已保存：\r" + QDir::toNativeSeparators(dir + "/" + name);
    // Three texts for five saves, in the order of the cases. The Word document and the workbook
    // are opened instead and so have no text.
    EXPECT_EQ(DialogService::ShownTexts(), saved);
    EXPECT_EQ(files(dir), (QStringList{"成绩.docx", "成绩.htm", "成绩.rtf", "成绩.rvf", "成绩.xlsx"}));
    // Save-as must leave nothing in the work folder, not even a file made on the way to the
    // workbook.
    EXPECT_TRUE(files(folder.path()).isEmpty());
    EXPECT_TRUE(xmlRunTexts(zipPart(dir + "/成绩.docx", "word/document.xml")).contains("运动员3"));
    const QString html = QString::fromUtf8(fileBytes(dir + "/成绩.htm"));
    EXPECT_TRUE(html.contains("<title>成绩</title>"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\""));
    EXPECT_TRUE(html.contains("运动员3"));
    TWorkbook book;
    ASSERT_TRUE(book.Open(dir + "/成绩.xlsx"));
    // The document's "序号" column first, as it shows.
    EXPECT_EQ(book.CellText(2, 1), "序号");
    // Four rows below title and headings end at row 2 + 4 = 6. The row number counts from 1 and
    // the names from 0, so number 4 stands beside "运动员3".
    EXPECT_EQ(book.CellText(6, 1), "4");
    EXPECT_EQ(book.CellText(6, 3), "运动员3");
    // The Word document and the workbook of the save-as are opened for the
    // user, as the office programs stayed open.
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 2);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), dir + "/成绩.docx");
    EXPECT_EQ(ShellOpen::OpenedUrls()[1].toLocalFile(), dir + "/成绩.xlsx");

    // Cancel: nothing.
    DialogService::ClearShownTexts();
    FileDialogService::PushCancel();
    frame.btnSaveAsClick();
    EXPECT_EQ(files(dir).size(), 5);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(ReportFiles, SaveAsFailures)
{
    paper();
    // A directory under the target's name makes the write fail, and the only message is the
    // general one of the save-as.
    ASSERT_TRUE(QDir(folder.path()).mkdir("占用.htm"));
    FileDialogService::PushAnswer(path("占用.htm"), 2);
    frame.btnSaveAsClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"保存出错!"});

    // A table document whose template writer fails reports it.
    DialogService::ClearShownTexts();
    writeNameRows(frame, 2, "表");
    // The Excel choice needs the templates even though its result is a workbook. Without them two
    // messages come in turn, first the writer's own reason and then that the save failed.
    frame.TemplateFolder = path("none");
    FileDialogService::PushAnswer(path("表.xlsx"), 3);
    frame.btnSaveAsClick();
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{"模板文件不存在！", "保存出错!"}));

    // The Word choice reports through its conversion only.
    DialogService::ClearShownTexts();
    // The directory bears the name with the new extension, because "忙.doc" is written as "忙.docx".
    // Blocking the chosen name itself would not stop the export.
    ASSERT_TRUE(QDir(folder.path()).mkdir("忙.docx"));
    FileDialogService::PushAnswer(path("忙.doc"), 1);
    frame.btnSaveAsClick();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"生成Word文档出错：目标文件被占用或只读！\r" + path("忙.docx")});
}

TEST_F(ReportFiles, ExcelEntries)
{
    // An untitled table names its file after a fresh unique name.
    writeNameRows(frame, 2, "");
    frame.ReportTitle.clear();
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    // The name has the length and characters of a UUID without braces: 32 hexadecimal digits in
    // lower case and 4 hyphens. It is stored in ReportTitle, which is where the next line gets the
    // file name.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f-]{36}$").match(frame.ReportTitle).hasMatch());
    EXPECT_EQ(frame.ResultFilePath, path(frame.ReportTitle + ".xlsx"));

    // A paper without a table becomes a Word document.
    paper();
    frame.ExportExcelFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    EXPECT_EQ(frame.ResultFilePath, path("通知.docx"));

    // A table whose rows are not listed ends the export as failed, and the
    // user hears why.
    writeNameRows(frame, 2, "未列");
    // The table is still there and only the mark for its rows is taken away. That is enough to
    // refuse the export with status 10 and write no file.
    frame.HasTableRows = 0;
    DialogService::ClearShownTexts();
    frame.ExportExcelFile();
    EXPECT_EQ(frame.ExportStatus, 10);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"没有查询数据！"});
    EXPECT_FALSE(QFileInfo::exists(path("未列.xlsx")));

    // Nor into a chosen folder: no file to name, and the user told why.
    FileDialogService::ClearRequests();
    DialogService::ClearShownTexts();
    frame.ExportExcelToFolder(folder.path());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"没有查询数据！"});
    // The check for data comes before the dialog. No answer was queued for this call, and none is
    // asked for.
    EXPECT_TRUE(FileDialogService::Requests().isEmpty());
    EXPECT_EQ(frame.ExportStatus, 10);

    // Into a chosen folder; the folder stays for later dialogs.
    writeNameRows(frame, 3, "选目录");
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    FileDialogService::ClearRequests();
    // This dialog offers one type only, so its choice is 1, while the workbook is choice 3 in
    // save-as.
    FileDialogService::PushAnswer(path("out/选目录.xlsx"), 1);
    frame.ExportExcelToFolder(path("out"));
    EXPECT_EQ(frame.ExportStatus, 9);
    EXPECT_TRUE(QFileInfo::exists(path("out/选目录.xlsx")));
    // The cancelled save-as is there only to leave a second request behind, which shows the folder
    // its dialog started in.
    FileDialogService::PushCancel();
    frame.btnSaveAsClick();
    const auto requests = FileDialogService::Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Filter, "EXCEL文档 (*.xlsx)|*.xlsx|");
    EXPECT_EQ(requests[0].DefaultExt, "xlsx");
    EXPECT_EQ(requests[0].InitialDir, path("out"));
    EXPECT_EQ(requests[1].InitialDir, path("out"));
    // The exports above were direct calls and not button presses, and the save-as was cancelled,
    // so nothing was opened.
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

// 保存为EXCEL always gives a workbook: a query that found nothing, and a
// paper without a table, become one of their text, never a Word document.
TEST_F(ReportFiles, TheExcelButtonWritesAWorkbookOfAPaperWithoutATable)
{
    struct Case {
        const char* title;
        // A std::function lets each case build its own document: one works on the frame it is
        // given, the other captures the fixture to reach paper().
        std::function<void(TRVE_Frame&)> write;
        const char* text;
    } cases[] = {
        {"空表",
         [](TRVE_Frame& f) {
             // An empty array stands for a query without results. The document then holds the text
             // "无查询数据" in place of a table, and that text must reach the workbook.
             const JsonValue none = JsonValue::array();
             f.WriteRowsTable(&none, "a;b", "名次;姓名", "60C;200C", "", "空表", "", "", 0, 0, 30);
         },
         "无查询数据"},
        {"通知", [this](TRVE_Frame&) { paper(); }, "各参赛单位：请按时报到。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.write(frame);
        // The title names the file, so it is set after the document is written and before the
        // click. The same frame serves both cases, and each must get its own workbook.
        frame.ReportTitle = QString::fromUtf8(c.title);
        ShellOpen::ClearOpened();
        QTest::mouseClick(frame.btnToExcel, Qt::LeftButton);
        EXPECT_EQ(frame.ExportStatus, 9);
        const QString workbook = path(QString::fromUtf8(c.title) + ".xlsx");
        EXPECT_EQ(frame.ResultFilePath, workbook);
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(workbook)});
        // ExportExcelFile called directly turns such a paper into a Word document, as ExcelEntries
        // shows. The button must not take that path.
        EXPECT_FALSE(QFileInfo::exists(path(QString::fromUtf8(c.title) + ".docx")));
        QStringList texts;
        for (const auto& [ref, text] : sheetTexts(workbook))
            texts << text;
        // The cells are joined because only the presence of the text counts, not the cell it
        // landed in.
        EXPECT_TRUE(texts.join('|').contains(QString::fromUtf8(c.text))) << texts.join('|').toStdString();
    }
}

TEST_F(ReportFiles, DetailsButtons)
{
    paper();
    frame.rveDetails->InsertText("明细：张三 10.5");
    frame.DetailsDefinition.Title = "明细表";
    QTest::mouseClick(frame.btnToExcel_Details, Qt::LeftButton);
    // The main document is a paper without a table, so the details are refused before any file
    // dialog appears.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"该表不支持保存为EXCEL格式!"});
    EXPECT_TRUE(FileDialogService::Requests().isEmpty());

    DialogService::ClearShownTexts();
    QTest::mouseClick(frame.btnCopy_Details, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"所有内容已复制到剪辑版！"});
    EXPECT_EQ(QApplication::clipboard()->text(), "明细：张三 10.5");

    // The details PDF is opened through the shell.
    frame.ReportTitle = "明细PDF";
    QTest::mouseClick(frame.btnToPDF_Details, Qt::LeftButton);
    ASSERT_EQ(frame.ExportStatus, 9);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("明细PDF.pdf"));

    // With an exportable table the details rows go to a workbook; a
    // drill-down that found none has nothing to name a file for.
    writeNameRows(frame, 1, "主");
    DialogService::ClearShownTexts();
    FileDialogService::ClearRequests();
    QTest::mouseClick(frame.btnToExcel_Details, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"没有查询数据！"});
    EXPECT_TRUE(FileDialogService::Requests().isEmpty());
    // The details model is filled by hand with two columns and two cells, which makes one row.
    // Cells and column count must agree, as the rows are cut from the flat list.
    frame.DetailsDefinition.ColumnCount = 2;
    frame.DetailsColumns[0].HeaderText = "姓名";
    frame.DetailsColumns[0].Width = 60;
    frame.DetailsColumns[1].HeaderText = "成绩";
    frame.DetailsColumns[1].Width = 40;
    frame.DetailsCellTexts = QStringList{"张三", "10.5"};
    frame.DetailsDefinition.Title = "明细表";
    FileDialogService::ClearRequests();
    FileDialogService::PushAnswer(path("明细.xlsx"), 1);
    frame.btnToExcel_DetailsClick();
    ASSERT_EQ(FileDialogService::Requests().size(), 1);
    EXPECT_EQ(FileDialogService::Requests()[0].FileName, "明细表");
    TWorkbook book;
    ASSERT_TRUE(book.Open(path("明细.xlsx")));
    // The layout is that of the main workbook: title in row 1, headings in row 2, data from row 3.
    EXPECT_EQ(book.CellText(1, 1), "明细表");
    EXPECT_EQ(book.CellText(2, 2), "成绩");
    EXPECT_EQ(book.CellText(3, 1), "张三");
    EXPECT_EQ(book.CellText(3, 2), "10.5");
    EXPECT_FALSE(QFileInfo::exists(path("明细.htm")));
}

TEST_F(ReportFiles, RvfRoundTripAndFailedImportsKeepTheDocument)
{
    writeNameRows(frame, 3, "往返");
    // A line after the table gives the round trip an ordinary paragraph to carry as well as cells.
    frame.AddPaperLine("备注：第二页", 14, 2);
    FileDialogService::PushAnswer(path("往返.rvf"), 4);
    frame.btnSaveAsClick();
    ASSERT_TRUE(QFileInfo::exists(path("往返.rvf")));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件已保存：\r" + QDir::toNativeSeparators(path("往返.rvf"))});
    DialogService::ClearShownTexts();
    const QByteArray text = fileBytes(path("往返.rvf"));
    // The comparison is by bytes, so the order of the keys and the absence of spaces count as part
    // of the file's beginning.
    EXPECT_TRUE(text.startsWith("{\"format\":\"Quorvane.RVF\",\"version\":1"));
    EXPECT_FALSE(text.contains("jump:"));

    // A second frame reads the file, so whatever it shows must come from there and not from the
    // document that was saved.
    TRVE_Frame other;
    // A leftover status of a finished export. An import has to set it back to 0, as the new
    // document has not been exported.
    other.ExportStatus = 9;
    FileDialogService::ClearRequests();
    // The open dialog has two types only, and the internal format is choice 2 here, not 4 as in
    // save-as.
    FileDialogService::PushAnswer(path("往返.rvf"), 2);
    other.btnOpenClick();
    EXPECT_EQ(FileDialogService::Requests()[0].Title, "选择导入类别及文件");
    EXPECT_EQ(FileDialogService::Requests()[0].Filter, "Word文档 (*.docx)|*.docx|内部格式文档 (*.rvf)|*.rvf|");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(other.ExportStatus, 0);
    const auto tables = documentTables(other.rve->document());
    ASSERT_EQ(tables.size(), 1u);
    const auto original = documentTables(frame.rve->document());
    // Equal sizes are asserted before the loops, which use one set of indexes for both tables.
    ASSERT_EQ(tables[0]->rows(), original[0]->rows());
    ASSERT_EQ(tables[0]->columns(), original[0]->columns());
    for (int r = 0; r < tables[0]->rows(); ++r)
        for (int c = 0; c < tables[0]->columns(); ++c) {
            EXPECT_EQ(cellText(tables[0], r, c), cellText(original[0], r, c));
            EXPECT_EQ(cellTextStyle(tables[0], r, c), cellTextStyle(original[0], r, c));
        }
    EXPECT_EQ(tables[0]->format().headerRowCount(), original[0]->format().headerRowCount());
    EXPECT_EQ(documentParagraphs(other.rve->document()), documentParagraphs(frame.rve->document()));

    // A file that is not ours, the Word choice, a damaged file: the message
    // and the document as it was.
    const QString before = other.rve->document()->toPlainText();
    QFile bad(path("bad.rvf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\":\"other\"}");
    bad.close();
    QFile cut(path("cut.rvf"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of a good file starts with the right header but ends in the middle of its JSON, so
    // checking the beginning alone would not be enough to refuse it.
    cut.write(text.left(text.size() / 2));
    cut.close();
    // The last two cases use the undamaged file. It fails under choice 1 because it is no Word
    // document, and under choice 3 because the dialog has no third type.
    struct Case {
        QString file;
        int choice;
    } cases[] = {{path("bad.rvf"), 2}, {path("cut.rvf"), 2}, {path("往返.rvf"), 1}, {path("往返.rvf"), 3}};
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        FileDialogService::PushAnswer(c.file, c.choice);
        other.btnOpenClick();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{"导入文件出错"}) << c.file.toStdString();
        // Checked after every case, on the same frame, so a failed import that clears the document
        // first is caught at the case that did it.
        EXPECT_EQ(other.rve->document()->toPlainText(), before);
    }
}

TEST(RvfFile, ATableIsNoLargerThanItsCellsDescribe)
{
    // The text stops inside the open list of blocks. Each case adds one table block, and the "}]}"
    // at the end closes the block, the list and the file.
    const QByteArray head = R"({"format":"Quorvane.RVF","version":1,"textStyles":[],"paraStyles":[],"blocks":[)";
    // Each place of the grid must belong to a cell. In the 2 by 2 case the first cell covers row 0
    // and the second only (1,0), so (1,1) is left over and the table is refused. The size alone
    // proves nothing: a million rows by 4 columns claim 4,000,000 places with no cell at all. In
    // the last case two cells of 4,000,000 places each lie over one another, 8,000,000 in all.
    struct Case {
        const char* name;
        const char* table;
        bool reads;
    } cases[] = {
        {"every place a cell", R"({"rows":1,"cols":2,"cells":[{"row":0,"col":0},{"row":0,"col":1}]})", true},
        {"one cell spanning all", R"({"rows":3,"cols":2,"cells":[{"row":0,"col":0,"rowSpan":3,"colSpan":2}]})", true},
        {"a place that no cell holds", R"({"rows":2,"cols":2,"cells":[{"row":0,"col":0,"colSpan":2},{"row":1,"col":0}]})",
         false},
        {"a million rows and no cell", R"({"rows":1000000,"cols":4,"cells":[]})", false},
        {"spans past the cell limit",
         R"({"rows":1000000,"cols":4,"cells":[{"row":0,"col":0,"rowSpan":1000000,"colSpan":4},)"
         R"({"row":0,"col":0,"rowSpan":1000000,"colSpan":4}]})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, so a table read by one cannot be counted in the next.
        TRVStyle styles;
        TDocModel document;
        QString error;
        const bool read = ParseRvf(head + R"({"table":)" + c.table + "}]}", styles, document, error);
        EXPECT_EQ(read, c.reads) << error.toStdString();
        // A refused table must not stay in the document half built.
        EXPECT_EQ(document.Tables.size(), c.reads ? 1u : 0u);
    }
}

TEST_F(ReportFiles, RtfOfADocument)
{
    writeNameRows(frame, 5, "RTF");
    FileDialogService::PushAnswer(path("表.rtf"), 5);
    frame.btnSaveAsClick();
    const QByteArray rtf = fileBytes(path("表.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // 运 is U+8FD0.
    EXPECT_TRUE(rtf.contains("\\u-28720?")) << rtf.left(600).toStdString();
    // Five rows and the heading row make six.
    EXPECT_EQ(rtf.count("\\row"), 6);
    // The raw UTF-8 bytes must not appear, since characters outside ASCII go out as escapes.
    EXPECT_FALSE(rtf.contains("运"));
    EXPECT_TRUE(rtf.endsWith("}"));
}
