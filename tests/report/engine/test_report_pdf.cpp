// PDF export through the engine route, read back with Qt PDF.
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

// Exports report documents to PDF in a temporary folder and reads them back with Qt PDF to check
// text, title, page size, text positions and drawn pixels. A test fills the shared frame, calls
// one of its export methods, then takes the outcome from the frame itself: ExportStatus 9 goes
// with a path in ResultFilePath, 10 with a message in its place. Both fields hold the latest
// export, so they are read before the next one starts. Whole-page text goes through pageTexts,
// while pdfTextBox finds where a single text stands. One test skips the file and asks the frame
// for its page items directly.
class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no export runs without
        // a folder.
        ASSERT_TRUE(folder.isValid());
        frame.WorkFolder = folder.path();
    }
    // The title shows up in three places: the default gives the file 成绩表.pdf, the page heading
    // __成绩表__ and the PDF's own title entry.
    void writeRows(int n, const QString& title = "成绩表") { writeNameRows(frame, n, title); }
    // The text of each page; Qt PDF puts a line break after every glyph of
    // this writer's text, so line breaks are dropped.
    QStringList pageTexts(const QString& path, QPdfDocument& pdf)
    {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed
        // load the document has no pages, the list comes back empty and the caller's check of its
        // size stops the test.
        EXPECT_EQ(pdf.load(path), QPdfDocument::Error::None) << path.toStdString();
        QStringList out;
        for (int p = 0; p < pdf.pageCount(); ++p)
            out << pdf.getAllText(p).text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return out;
    }
    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first and the folder is removed once the frame
    // is gone.
    TRVE_Frame frame;
};

TEST_F(ReportPdf, PagesNumberedWithTitleAndFooter)
{
    writeRows(120);
    frame.ExportPdfFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    EXPECT_EQ(frame.ResultFilePath, folder.path() + "/成绩表.pdf");
    QPdfDocument pdf;
    const QStringList pages = pageTexts(frame.ResultFilePath, pdf);
    ASSERT_GE(pages.size(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        // The total comes from the file read back, so on a three-page result the first page must
        // say 第1页/共3页.
        EXPECT_TRUE(pages[p].contains(QString("第%1页/共%2页").arg(p + 1).arg(pages.size()))) << p;
        EXPECT_TRUE(pages[p].contains("__成绩表__")) << p;
        EXPECT_TRUE(pages[p].contains("生成时间:")) << p;
        // The heading row repeats on every page.
        EXPECT_TRUE(pages[p].contains("名次")) << p;
    }
    EXPECT_TRUE(pages[0].contains("运动员0"));
    EXPECT_TRUE(pages.back().contains("运动员119"));
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), "成绩表");
    const QSizeF size = pdf.pagePointSize(0);
    // A4 in points: 210 / 25.4 * 72 is about 595 and 297 / 25.4 * 72 about 842.
    EXPECT_NEAR(size.width(), 595, 2);
    EXPECT_NEAR(size.height(), 842, 2);
    // No row is lost or doubled at the page breaks.
    int rows = 0;
    for (const QString& text : pages)
        rows += static_cast<int>(text.count(QRegularExpression("运动员\\d+")));
    // A row lost at a break would give 119, one drawn on both pages 121.
    EXPECT_EQ(rows, 120);
}

TEST_F(ReportPdf, EnglishLandscapeAndUniqueName)
{
    writeRows(3);
    // Without a title the export makes one itself, a lower-case UUID without braces. It is written
    // back to ReportTitle and also serves as print title and file name.
    frame.ReportTitle.clear();
    frame.LanguageType = 1;
    frame.PageOrientation = 1;
    QDir(folder.path()).mkpath("MyReports");
    frame.WorkFolder = folder.path() + "/MyReports";
    frame.ExportPdfFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(frame.ReportTitle).hasMatch()) << frame.ReportTitle.toStdString();
    EXPECT_EQ(frame.PrintTitle, frame.ReportTitle);
    // The folder keeps its case.
    EXPECT_EQ(frame.ResultFilePath, folder.path() + "/MyReports/" + frame.ReportTitle + ".pdf");
    QPdfDocument pdf;
    const QStringList pages = pageTexts(frame.ResultFilePath, pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Page:1 of 1"));
    EXPECT_TRUE(pages[0].contains("Printed:"));
    EXPECT_GT(pdf.pagePointSize(0).width(), pdf.pagePointSize(0).height());
}

TEST_F(ReportPdf, AnOlderFileStaysAndALinkIsRefused)
{
    writeRows(3, "旧报表");
    // An older result of that name stays; the new one takes a free name.
    ASSERT_TRUE(QDir(folder.path()).mkpath("旧报表.pdf"));
    // The name is taken by a folder here, so a taken name is not just one held by a plain file.
    frame.ExportPdfFile();
    EXPECT_EQ(frame.ExportStatus, 9);
    EXPECT_EQ(frame.ResultFilePath, folder.path() + "/旧报表(2).pdf");
    EXPECT_TRUE(QFileInfo(folder.path() + "/旧报表.pdf").isDir());

    // The user changes "(2)", so the next file goes on to "(3)".
    {
        // The block ends the QFile, which flushes and closes it before the next export looks at
        // the folder.
        QFile edited(folder.path() + "/旧报表(2).pdf");
        ASSERT_TRUE(edited.open(QIODevice::Append));
        edited.write("%");
    }
    QTemporaryDir elsewhere;
    // The link points to a file that does not exist. QFileInfo::exists follows links and would
    // call the name free, and writing through it would create 别处.pdf in the other folder.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("别处.pdf"), folder.path() + "/旧报表(3).pdf"));
    frame.ExportPdfFile();
    EXPECT_EQ(frame.ExportStatus, 10);
    // After a refusal this field holds the message, so callers must look at ExportStatus before
    // using it as a path.
    EXPECT_EQ(frame.ResultFilePath, "转换未正常完成！");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("别处.pdf")));
}

TEST_F(ReportPdf, DetailsPanelAloneAndTheBandBeforeTheBody)
{
    writeRows(2, "正文");
    frame.rveDetails->SetReadOnly(false);
    frame.rveDetails->InsertText("明细内容\r");
    frame.rveHeader->SetReadOnly(false);
    frame.rveHeader->InsertText("页眉带\r");
    // The details panel has its own orientation: PageOrientation is left alone, yet the details
    // page comes out wider than high.
    frame.DetailsOrientation = 1;

    frame.ExportPdfFileOf(1);
    ASSERT_EQ(frame.ExportStatus, 9);
    QPdfDocument details;
    QStringList pages = pageTexts(frame.ResultFilePath, details);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("明细内容"));
    EXPECT_FALSE(pages[0].contains("运动员0"));
    EXPECT_GT(details.pagePointSize(0).width(), details.pagePointSize(0).height());
    details.close();

    frame.HeaderBandMode = 1;
    frame.ExportPdfFileOf(1);
    pages = pageTexts(frame.ResultFilePath, details);
    // value(0) gives an empty string for an empty list, where [0] would index out of range. A
    // failed load has been reported by pageTexts already.
    EXPECT_FALSE(pages.value(0).contains("页眉带"));
    details.close();

    frame.ExportPdfFile();
    QPdfDocument body;
    pages = pageTexts(frame.ResultFilePath, body);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_LT(pages[0].indexOf("页眉带"), pages[0].indexOf("运动员0"));
    // indexOf gives -1 for a missing text, which would pass the comparison above, so the band's
    // presence is checked separately.
    EXPECT_GE(pages[0].indexOf("页眉带"), 0);
    EXPECT_EQ(frame.rveDetails->document()->toPlainText().trimmed(), "明细内容");
}

TEST_F(ReportPdf, CommonCharactersReadBack)
{
    // These characters look the same as Kangxi radicals with code points of their own, such as
    // U+2F47 beside 日 U+65E5. A glyph mapped back to the radical would look right on the page and
    // still fail the search.
    frame.NewTitledTextPaper("目录", "日一人口月木水");
    frame.ExportPdfFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    QPdfDocument pdf;
    const QStringList pages = pageTexts(frame.ResultFilePath, pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("日一人口月木水")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("目录"));
}

TEST(ReportPdfItems, PageThreeOfTwelve)
{
    TRVE_Frame frame;
    frame.PrintTitle = "奖牌榜";
    // The page size is in inches, and the time is passed in as text, so the labels can be compared
    // exactly.
    const auto items = frame.PdfPageItems(3, 12, QSizeF(8.27, 11.69), "2026-12-17 07:30");
    QStringList texts;
    for (const TPageItem& item : items)
        if (item.Kind == TPageItem::TKind::Label)
            texts << item.Text;
    // The order is title, time, page number, which is why back() below is the page number. Its two
    // trailing blanks belong to the text.
    EXPECT_EQ(texts, (QStringList{"__奖牌榜__", "生成时间:2026-12-17 07:30", "第3页/共12页  "}));
    frame.LanguageType = 1;
    const auto english = frame.PdfPageItems(3, 12, QSizeF(8.27, 11.69), "t");
    EXPECT_EQ(english.back().Text, "Page:3 of 12  ");
    EXPECT_EQ(english.back().FontName, "Arial");
    EXPECT_TRUE(english.back().AlignRight);
    // The label ends 0.4 in short of the paper's edge, at 96 units to the inch: 7.87 * 96 =
    // 755.52.
    EXPECT_DOUBLE_EQ(english.back().Rect.right(), (8.27 - 0.4) * 96);
}

// Where a text lands on a PDF page, in points; an empty rectangle when it is
// not on the page.
static QRectF pdfTextBox(QPdfDocument& pdf, int page, const QString& text)
{
    // The page text has a line break after every glyph: find the glyphs.
    const QString all = pdf.getAllText(page).text();
    QString glyphs;
    // Holds the index in the full text for each kept glyph. "居\r\n中" gives the glyphs 居中 and the
    // indexes 0 and 3, so the selection starts at 0 and takes 4 characters, line breaks included.
    std::vector<int> at;
    for (int i = 0; i < all.size(); ++i)
        if (all[i] != QLatin1Char('\r') && all[i] != QLatin1Char('\n')) {
            glyphs += all[i];
            at.push_back(i);
        }
    // The first match wins: a search for 上2 would also stop at 上29, so callers must pass a text
    // that tells the places apart.
    const qsizetype found = glyphs.indexOf(text);
    if (found < 0)
        return {};
    const int first = at[static_cast<std::size_t>(found)];
    const int last = at[static_cast<std::size_t>(found + text.size() - 1)];
    return pdf.getSelectionAtIndex(page, first, last - first + 1).boundingRectangle();
}

TEST_F(ReportPdf, LaterParagraphsKeepAlignmentAndLineSpacing)
{
    // Paragraph styles 0 left 150 %, 1 centred, 2 right-aligned, 3 left 100 %.
    frame.StartNewPaper("段落");
    frame.AddPaperLine("首段标题", 2, 1);
    for (int i = 0; i < 3; ++i)
        frame.AddPaperLine(QString("宽行%1").arg(i), 1, 0);
    frame.AddPaperLine("居中副题", 1, 1);
    frame.AddPaperLine("靠右签名", 1, 2);
    for (int i = 0; i < 3; ++i)
        frame.AddPaperLine(QString("窄行%1").arg(i), 1, 3);
    frame.FinishPaper();
    frame.ExportPdfFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(frame.ResultFilePath), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);

    // The body runs from 0.2 in to 0.4 in short of the page's right edge.
    const double left = 0.2 * 72, right = pdf.pagePointSize(0).width() - 0.4 * 72;
    const QRectF centred = pdfTextBox(pdf, 0, "居中副题");
    const QRectF signature = pdfTextBox(pdf, 0, "靠右签名");
    const QRectF plain = pdfTextBox(pdf, 0, "宽行0");
    ASSERT_FALSE(centred.isEmpty());
    ASSERT_FALSE(signature.isEmpty());
    ASSERT_FALSE(plain.isEmpty());
    // On a page 595 points wide the body runs from 14.4 to 566.2, with its middle at 290.3.
    // Centring on the sheet would give 297.5, outside the tolerance.
    EXPECT_NEAR(centred.center().x(), (left + right) / 2, 3);
    EXPECT_NEAR(signature.right(), right, 3);
    EXPECT_NEAR(plain.left(), left, 3);

    // 150 % lines stand half as far apart again as 100 % lines.
    const double wide = pdfTextBox(pdf, 0, "宽行2").top() - pdfTextBox(pdf, 0, "宽行1").top();
    const double narrow = pdfTextBox(pdf, 0, "窄行2").top() - pdfTextBox(pdf, 0, "窄行1").top();
    // Guards the division. Texts that are not found have empty boxes with the same top, which
    // would make the distance 0.
    ASSERT_GT(narrow, 0);
    EXPECT_NEAR(wide / narrow, 1.5, 0.1);
}

static QString redPhotoBase64()
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

TEST_F(ReportPdf, CellsOfLaterPagesKeepParagraphsAlignmentAndPhotos)
{
    const QString photo = redPhotoBase64();
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < 30; ++i) {
        JsonValue row = JsonValue::object();
        row.add("n", QString("上%1\r下%1").arg(i));
        row.add("ph", photo);
        // Row 0 reads 0.5 and row 29 reads 9.5, texts of equal length, so their right edges can be
        // compared across pages.
        row.add("r", QString("%1.5").arg(i % 10));
        rows.append(std::move(row));
    }
    // The three semicolon lists run in step: field, heading, column format. The checks below
    // expect the names centred and the results right-aligned.
    frame.WriteRowsTable(&rows, "n;ph;r", "姓名;照片;成绩", "120C;100JC;80R", "", "照片表", "", "", 0, 0, 30);
    frame.ExportPdfFile();
    ASSERT_EQ(frame.ExportStatus, 9);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(frame.ResultFilePath), QPdfDocument::Error::None);
    const int last = pdf.pageCount() - 1;
    ASSERT_GE(last, 1);

    // The two paragraphs of a name stand one under the other, centred alike;
    // results end at the same right edge on every page.
    const QRectF top = pdfTextBox(pdf, last, "上29"), bottom = pdfTextBox(pdf, last, "下29");
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    // y grows downwards, so the second paragraph must start under the first, give or take a point.
    EXPECT_GT(bottom.top(), top.bottom() - 1);
    EXPECT_NEAR(bottom.center().x(), top.center().x(), 1);
    EXPECT_NEAR(top.center().x(), pdfTextBox(pdf, 0, "上0").center().x(), 1);
    EXPECT_NEAR(pdfTextBox(pdf, last, "9.5").right(), pdfTextBox(pdf, 0, "0.5").right(), 1);

    // The photos are drawn on the last page too.
    const QImage page = pdf.render(last, QSize(300, 424));
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // JPEG is lossy and scaling blends the edges, so near-red counts too. White paper
            // fails on green and blue, black text on red.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 100);
}

TEST_F(ReportPdf, PageNoteOnEveryPageOverTheFooter)
{
    const QString legend = "DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩";
    struct Case {
        const char* name;
        int band;
        QString note;
        bool shown;
    } cases[] = {
        {"band with a note", 1, legend, true},
        {"no band: the title line instead", 0, legend, false},
        {"band with a blank note", 1, "   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame serves the three cases, so each writes its rows and sets band, note and margin
        // anew before exporting.
        writeRows(120);
        frame.HeaderBandMode = c.band;
        frame.PageNoteText = c.note;
        frame.BottomMarginMM = 20;
        frame.ExportPdfFile();
        ASSERT_EQ(frame.ExportStatus, 9);
        QPdfDocument pdf;
        const QStringList pages = pageTexts(frame.ResultFilePath, pdf);
        ASSERT_GE(pages.size(), 2);
        int rows = 0;
        for (int p = 0; p < pages.size(); ++p) {
            // Comparing with the flag works both ways: a shown note must be on every page, a
            // suppressed one on none.
            EXPECT_EQ(pages[p].contains("注释：" + legend), c.shown) << p;
            rows += static_cast<int>(pages[p].count(QRegularExpression("运动员\\d+")));
        }
        // The body makes room for the box: no row is drawn under it.
        EXPECT_EQ(rows, 120);
    }
}
