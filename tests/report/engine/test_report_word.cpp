// Word documents of the report body and of the details panel, read back
// from the written package.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"

#include "DialogService.h"
#include "FileDialogService.h"
#include "LocalClock.h"
#include "ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Exports the report body and the details panel to Word packages in a temporary folder, then reads
// single parts back out of the zip and checks their XML, texts and file names. A test fills the
// frame, runs an export and finds the result through ResultFilePath or a path it knows. The
// fixture switches message boxes, file pickers and the shell to scripts, so a picker's answer has
// to be queued before the call that asks for it. It also fixes the clock for the time in the
// footer and hands the real one back after each test.
class ReportWord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no export runs without a
        // folder to write to.
        ASSERT_TRUE(folder.isValid());
        frame.WorkFolder = folder.path();
        // Some tests of the engine leave the dialog script off.
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        // Tests compare the whole list of opened files, so entries left by an earlier test would
        // upset their counts.
        ShellOpen::ClearOpened();
        FileDialogService::UseScript(true);
        LocalClock::SetFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 8, 7)));
    }
    void TearDown() override { LocalClock::UseRealClock(); }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    // Declared before the frame and so destroyed after it: the directory still exists while the
    // frame is torn down.
    QTemporaryDir folder;
    TRVE_Frame frame;
};

TEST_F(ReportWord, HeaderFooterPageAndTitleByLanguage)
{
    struct Case {
        int language;
        QString font, label;
    } cases[] = {{0, "宋体", "保存时间:"}, {1, "Arial", "Saved:"}};
    const QLocale before;
    // An English default locale would write the date differently, which shows up if the footer
    // ever follows the locale instead of its fixed pattern.
    QLocale::setDefault(QLocale::English);
    // The guard also runs when an ASSERT leaves the test early, so later tests never inherit the
    // English locale.
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(before); });
    for (const Case& c : cases) {
        writeNameRows(frame, 3, "成绩表");
        frame.LanguageType = c.language;
        frame.PageOrientation = 1;
        frame.ExportDocFile();
        ASSERT_EQ(frame.ExportStatus, 9) << c.language;
        const QString file = path("成绩表.docx");
        EXPECT_EQ(frame.ResultFilePath, file);
        EXPECT_EQ(frame.OfficeKind, 0);

        const QByteArray header = zipPart(file, "word/header1.xml");
        EXPECT_EQ(xmlRunTexts(header), "成绩表");
        const auto h = xmlElements(header);
        EXPECT_EQ(firstElement(h, "jc")->attr("val"), "right");
        // Word counts font sizes in half points: 20 is 10 pt here, and 18 in the footer is 9 pt.
        EXPECT_EQ(firstElement(h, "sz")->attr("val"), "20");
        EXPECT_EQ(firstElement(h, "b")->attr("val"), "0");
        EXPECT_EQ(firstElement(h, "rFonts")->attr("eastAsia"), c.font);
        EXPECT_EQ(firstElement(h, "rFonts")->attr("ascii"), c.font);

        // The save time as the document's other pages stamp it, not as the
        // process locale writes a date.
        const QByteArray footer = zipPart(file, "word/footer1.xml");
        // The fixed time 09:08:07 loses its seconds. Four tabs separate the stamp from the page
        // numbers.
        EXPECT_EQ(xmlRunTexts(footer), c.label + "2026-05-04 09:08\t\t\t\t1/1");
        const auto f = xmlElements(footer);
        EXPECT_EQ(firstElement(f, "jc")->attr("val"), "center");
        EXPECT_EQ(firstElement(f, "sz")->attr("val"), "18");
        EXPECT_EQ(firstElement(f, "rFonts")->attr("eastAsia"), c.font);
        // The text 1/1 would look the same if the digits were typed in, so the field instructions
        // are checked too, page number before page count.
        std::vector<QString> fields;
        for (const auto& e : f)
            if (e.Name == "fldSimple")
                fields.push_back(e.attr("instr").trimmed());
        EXPECT_EQ(fields, (std::vector<QString>{"PAGE", "NUMPAGES"}));

        const auto d = xmlElements(zipPart(file, "word/document.xml"));
        // In landscape the longer side has to stand in the width as well as the orient flag being
        // set. Lengths are in twentieths of a point, so 16838 is 841.9 pt.
        const TXmlElement* size = firstElement(d, "pgSz");
        EXPECT_EQ(size->attr("orient"), "landscape");
        EXPECT_EQ(size->attr("w"), "16838");
        const TXmlElement* margins = firstElement(d, "pgMar");
        EXPECT_EQ(margins->attr("left"), "800");
        EXPECT_EQ(margins->attr("right"), "800");
        EXPECT_EQ(margins->attr("top"), "1200");
        EXPECT_EQ(margins->attr("bottom"), "1200");
        EXPECT_EQ(margins->attr("header"), "600");
        EXPECT_EQ(margins->attr("footer"), "600");
        EXPECT_TRUE(zipPart(file, "docProps/core.xml").contains("<dc:title>成绩表</dc:title>"));
        EXPECT_TRUE(xmlWellFormed(zipPart(file, "[Content_Types].xml")));
        // The next language's export would keep this file and go beside it.
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(ReportWord, TableCellsBordersAndRepeatedHeadingRow)
{
    writeNameRows(frame, 40, "名单");
    frame.ExportDocFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const QByteArray xml = zipPart(frame.ResultFilePath, "word/document.xml");
    ASSERT_TRUE(xmlWellFormed(xml));
    const auto d = xmlElements(xml);
    EXPECT_EQ(countElements(d, "tbl"), 1);
    // 40 name rows and the heading row make 41.
    EXPECT_EQ(countElements(d, "tr"), 41);
    // Only the heading row repeats on every page.
    EXPECT_EQ(countElements(d, "tblHeader"), 1);
    const QString texts = xmlRunTexts(xml);
    EXPECT_TRUE(texts.contains("名次")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("运动员39"));
    const TXmlElement* top = firstElement(d, "top");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->attr("val"), "single");
    // The written grid has one column more than ColumnCount says.
    EXPECT_EQ(countElements(d, "gridCol"), frame.TableDefinition.ColumnCount + 1);
    // The runs keep the system's font names, not this platform's substitutes.
    const QStringList systemFonts{"宋体", "新宋体", "黑体"};
    for (const auto& e : d)
        if (e.Name == "rFonts") {
            EXPECT_TRUE(systemFonts.contains(e.attr("eastAsia"))) << e.attr("eastAsia").toStdString();
        }
}

// The band is edited in its own rveHeader and reaches the body ahead of the table only while
// HeaderBandMode is on.
TEST_F(ReportWord, BandBeforeBody)
{
    writeNameRows(frame, 2, "带表头");
    frame.HeaderBandMode = 1;
    frame.rveHeader->ApplyTextStyle(2);
    frame.rveHeader->InsertText("全国青少年田径锦标赛");
    frame.ExportDocFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const QByteArray xml = zipPart(frame.ResultFilePath, "word/document.xml");
    const qsizetype band = xml.indexOf("全国青少年田径锦标赛");
    // A missing band gives -1, which would pass the comparison below as being before the table, so
    // it has to be ruled out first.
    ASSERT_GE(band, 0);
    EXPECT_LT(band, xml.indexOf("<w:tbl>"));

    // Without the band mode the band is not written.
    frame.HeaderBandMode = 0;
    // The band text is still in rveHeader; only the mode has changed. The first file still exists,
    // so the result is read through ResultFilePath rather than by a fixed name.
    frame.ExportDocFile();
    EXPECT_FALSE(zipPart(frame.ResultFilePath, "word/document.xml").contains("全国青少年田径锦标赛"));
}

// A final .doc in any case is replaced by .docx, and an existing .docx keeps its spelling. Any
// other ending stays and gets .docx added: a.doc.bak does not end in .doc, so it becomes
// a.doc.bak.docx.
TEST_F(ReportWord, TargetNames)
{
    struct Case {
        QString given, written;
    } cases[] = {
        {"report.DOC", "report.docx"},   {"a.doc", "a.docx"}, {"a.doc.bak", "a.doc.bak.docx"},
        {"report.txt", "report.txt.docx"}, {"Mixed.DocX", "Mixed.DocX"},
    };
    writeNameRows(frame, 1, "名单");
    for (const Case& c : cases) {
        EXPECT_TRUE(frame.ConvertToDocFile(path(c.given))) << c.given.toStdString();
        EXPECT_EQ(frame.ResultFilePath, path(c.written));
        EXPECT_TRUE(QFileInfo::exists(path(c.written))) << c.written.toStdString();
    }
    // The details panel's file is named after the picked name's base.
    frame.rveDetails->InsertText("明细");
    frame.ConvertDetailsToDoc(path("a.b.c"));
    EXPECT_TRUE(QFileInfo::exists(path("a.docx")));
    frame.ConvertDetailsToDoc(path("plain"));
    EXPECT_TRUE(QFileInfo::exists(path("plain.docx")));
}

TEST_F(ReportWord, ALinkAtTheTargetStaysAndFails)
{
    writeNameRows(frame, 1, "占用");
    QTemporaryDir elsewhere;
    // The link points to a file that does not exist, so an export that wrote through it would
    // create that file in the other folder.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("别处.docx"), path("占用.docx")));
    frame.ExportDocFile();
    EXPECT_EQ(frame.ExportStatus, 10);
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"生成Word文档出错：目标文件是一个链接，不能写入！\r" + path("占用.docx")});
    EXPECT_TRUE(QFileInfo(path("占用.docx")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("别处.docx")));
    // System is needed for the listing to include a broken link on Unix, and Hidden would reveal a
    // leftover temporary file. The link must be the sole entry.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"占用.docx"});
}

TEST_F(ReportWord, CopyButtonOpensItsFileOnlyAndLaterExportsReportTheirs)
{
    writeNameRows(frame, 2, "复制");
    FileDialogService::PushAnswer(path("选中.docx"), 1);
    // A real click also proves that the button is connected to its handler; the cancelled case
    // below calls the handler directly.
    QTest::mouseClick(frame.btnCopyToWord, Qt::LeftButton);
    const auto requests = FileDialogService::Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Title, "选择保存类别及文件");
    EXPECT_EQ(requests[0].Filter, "Word文档 (*.docx)|*.docx|");
    EXPECT_EQ(requests[0].DefaultExt, "docx");
    // The picker is offered the report title without an extension.
    EXPECT_EQ(requests[0].FileName, "复制");
    EXPECT_EQ(frame.ExportStatus, 9);
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), path("选中.docx"));

    // The library's export afterwards reports its file and opens nothing.
    frame.ExportDocFile();
    EXPECT_EQ(frame.ExportStatus, 9);
    EXPECT_EQ(frame.ResultFilePath, path("复制.docx"));
    // Still the one file opened by the button; a second entry would mean that the plain export had
    // opened its own.
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
    // The button's mark must not outlast its click, or a later plain export would pass for one
    // started by the button.
    EXPECT_EQ(frame.ExportByButton, 0);

    // Cancelled: nothing.
    FileDialogService::PushCancel();
    frame.btnCopyToWordClick();
    // The count stays at one from the first click, so the cancelled picker added nothing.
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
}

TEST_F(ReportWord, DetailsTakeTheirOwnOrientationAndLeaveStatus)
{
    writeNameRows(frame, 1, "主表");
    // The two orientations differ on purpose, so a details export that used the body's setting
    // would come out as portrait.
    frame.PageOrientation = 0;
    frame.DetailsOrientation = 1;
    frame.rveDetails->InsertText("明细行");
    // A value other than the 9 and 10 that body exports leave behind, so any write to the status
    // by the details export would show.
    frame.ExportStatus = 1;
    FileDialogService::PushAnswer(path("明细.docx"), 1);
    frame.btnCopyToWord_DetailsClick();
    const QString file = path("明细.docx");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(frame.ExportStatus, 1);
    const QByteArray xml = zipPart(file, "word/document.xml");
    EXPECT_TRUE(xmlRunTexts(xml).contains("明细行"));
    EXPECT_EQ(firstElement(xmlElements(xml), "pgSz")->attr("orient"), "landscape");
    // The page header carries the report title even though the file holds the details and is named
    // after the picked path.
    EXPECT_EQ(xmlRunTexts(zipPart(file, "word/header1.xml")), "主表");
    ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
    EXPECT_EQ(ShellOpen::OpenedUrls()[0].toLocalFile(), file);
}

TEST_F(ReportWord, SpansAndPictures)
{
    frame.StartNewPaper("合并");
    TRVTableItemInfo table(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            table.Cell(0, c).BestWidth = 60;
            table.Cell(r, c).AddTextNLA(QString("格%1%2").arg(r).arg(c), 3, 0, 0);
        }
    // The last two arguments are columns, then rows: this joins the first two cells of row 0, and
    // the next call joins column 2 of rows 1 and 2.
    table.MergeCells(0, 0, 2, 1);
    table.MergeCells(1, 2, 1, 2);
    frame.rve->InsertItem(table);
    QImage picture(24, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QTextCursor cursor = frame.rve->textCursor();
    frame.rve->InsertPicture(cursor, "logo", picture);
    frame.ExportDocFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const QByteArray xml = zipPart(frame.ResultFilePath, "word/document.xml");
    ASSERT_TRUE(xmlWellFormed(xml));
    const auto d = xmlElements(xml);
    EXPECT_EQ(firstElement(d, "gridSpan")->attr("val"), "2");
    std::vector<QString> merges;
    for (const auto& e : d)
        if (e.Name == "vMerge")
            merges.push_back(e.attr("val"));
    // The upper cell starts the vertical merge. The lower one reads as empty, since a vMerge
    // without a value means continue.
    EXPECT_EQ(merges, (std::vector<QString>{"restart", ""}));
    // Each row has as many grid columns as the table.
    EXPECT_EQ(countElements(d, "tc"), 2 + 3 + 3);
    // Text of a cell swallowed by a horizontal merge does not reach the document.
    EXPECT_FALSE(xmlRunTexts(xml).contains("格01"));
    // The picture is found in three steps: the blip names a relationship, the relationship names
    // the media part, and that part holds the image data.
    EXPECT_EQ(firstElement(d, "blip")->attr("embed"), "rIdImage1");
    // Drawing sizes are in EMU, 914400 to the inch, which is 9525 per pixel at 96 dpi. 24 pixels
    // give 228600, a quarter of an inch.
    EXPECT_EQ(firstElement(d, "extent")->attr("cx"), QString::number(24 * 9525));
    EXPECT_FALSE(zipPart(frame.ResultFilePath, "word/media/image1.png").isEmpty());
    EXPECT_TRUE(zipPart(frame.ResultFilePath, "word/_rels/document.xml.rels").contains("media/image1.png"));
}

TEST_F(ReportWord, CellColoursAsHexDigits)
{
    frame.StartNewPaper("颜色");
    TRVTableItemInfo table(1, 2);
    table.Cell(0, 0).AddTextNLA("有色", 3, 0, 0);
    table.Cell(0, 0).Color = QColor(0x1A, 0x2B, 0x3C);
    // The 0F component shows that leading zeros are kept, and three different components would
    // expose a swapped red and blue.
    table.Cell(0, 0).BorderColor = QColor(0x0F, 0x80, 0xE7);
    table.Cell(0, 1).AddTextNLA("无色", 3, 0, 0);
    frame.rve->InsertItem(table);
    frame.ExportDocFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    const auto d = xmlElements(zipPart(frame.ResultFilePath, "word/document.xml"));
    std::vector<QString> fills, borders;
    for (const auto& e : d) {
        if (e.Name == "shd")
            fills.push_back(e.attr("fill"));
        if (e.Name == "top")
            borders.push_back(e.attr("color"));
    }
    // One entry for two cells: a cell without a colour of its own gets no shading element at all.
    EXPECT_EQ(fills, (std::vector<QString>{"1A2B3C"}));
    // The second cell falls back to black. Two entries also mean that no top border is written for
    // the table as a whole.
    EXPECT_EQ(borders, (std::vector<QString>{"0F80E7", "000000"}));
}
