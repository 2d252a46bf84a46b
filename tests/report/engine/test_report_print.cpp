// Print preview, printing and the page painter.
#include "ReportTestSupport.h"

#include "DialogService.h"
#include "PreviewFrm.h"
#include "RVPagePainter.h"
#include "richview/RVStyle.h"
#include "richview/RVTable.h"

#include <QBuffer>
#include <QComboBox>
#include <QPainter>
#include <QTextCursor>
#include <QTextTable>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <functional>

namespace {

void writeRows(TRVE_Frame& frame, int n)
{
    writeNameRows(frame, n, "名单");
}

QStringList labels(const std::vector<TPageItem>& items)
{
    // Boxes and lines are dropped, so a position in this list can differ from the position in the
    // items it came from.
    QStringList out;
    for (const TPageItem& item : items)
        if (item.Kind == TPageItem::TKind::Label)
            out << item.Text;
    return out;
}

}  // namespace

class ReportPrint : public ReportDialogScript {};

TEST_F(ReportPrint, PagePainterItems)
{
    TRVE_Frame frame;
    frame.PrintTitle = "名单";
    const QRectF area(QPointF(189, 283), QPointF(4771, 6732));
    auto items = frame.PrintPageItems(3, 12, area, "2026-12-17 07:30");
    EXPECT_EQ(labels(items), (QStringList{"名单", "生成时间:2026-12-17 07:30", "第3页/共12页"}));
    // Both lines stand above the body, whose top is at 283: the title at 233 and the time higher
    // up at 143.
    EXPECT_EQ(items[0].Rect.top(), 283 - 50);  // the title line
    EXPECT_EQ(items[1].Rect.top(), 283 - 140);
    EXPECT_TRUE(items[1].AlignRight);
    EXPECT_EQ(items[1].FontName, "新宋体");
    frame.LanguageType = 1;
    items = frame.PrintPageItems(3, 12, area, "t");
    EXPECT_EQ(labels(items), (QStringList{"名单", "Saved:t", "Page:3/12"}));
    EXPECT_EQ(items.back().FontName, "Arial");

    // The band's footer box for a 20 mm margin and a note.
    frame.LanguageType = 0;
    frame.HeaderBandMode = 1;
    frame.BottomMarginMM = 20;
    frame.PageNoteText = "DNS：未出发";
    items = frame.PrintPageItems(1, 1, area, "t");
    // With the band on, the items start with the box, and the title label is gone from the texts.
    ASSERT_EQ(items[0].Kind, TPageItem::TKind::Box);
    EXPECT_EQ(items[0].Rect.height(), 222);
    EXPECT_EQ(labels(items), (QStringList{"注释：", "DNS：未出发", "报表时间:t", "第1页/共1页"}));
    EXPECT_EQ(items[1].FontSize, 9);
    EXPECT_TRUE(items[1].Bold);
    EXPECT_EQ(items[2].FontSize, 8);
    // The line stands between the note and the time, so the third label is not items[3]. A new
    // item before it would shift these indexes.
    EXPECT_EQ(items[3].Kind, TPageItem::TKind::Line);
    EXPECT_EQ(items[3].Rect.top(), 6732 + 242);
    frame.PageNoteText = QString(400, QChar(0x6CE8));
    items = frame.PrintPageItems(1, 1, area, "t");
    // A note of 400 characters is set one size smaller, 7 instead of 8.
    EXPECT_EQ(items[2].FontSize, 7);

    // This switch wins over the band settings: mode, margin and note are still set, yet no item is
    // left.
    frame.NoPageDecoration = 1;
    EXPECT_TRUE(frame.PrintPageItems(1, 1, area, "t").empty());
}

TEST_F(ReportPrint, PreviewZoomAndWidths)
{
    QPrinter printer;
    TPreview_Form form(&printer);
    struct Case {
        const char* text;
        int zoom;  // 0: the message and the zoom unchanged
    } cases[] = {{"75%", 75}, {"75", 75}, {" 75% ", 75}, {"5%", 0}, {"501", 0}, {"abc", 0}, {"page width", 0},
                 {"500", 500}, {"10%", 10}};
    for (const Case& c : cases) {
        // Each case starts from a zoom that no case asks for, so a refused entry is told apart
        // from a zoom left by the case before.
        form.rvpp->setZoomFactor(0.33);
        DialogService::ClearShownTexts();
        form.cmb->setEditText(c.text);
        form.ApplyPreviewZoom();
        if (c.zoom) {
            // The entry is a percentage and the widget takes a factor, so 75 becomes 0.75. The
            // limits 10 and 500 are accepted themselves, 5 and 501 are refused with the message.
            EXPECT_NEAR(form.rvpp->zoomFactor(), c.zoom / 100.0, 1e-9) << c.text;
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << c.text;
        } else {
            EXPECT_NEAR(form.rvpp->zoomFactor(), 0.33, 1e-9) << c.text;
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{"请输入10到500之间的数字"}) << c.text;
        }
    }
    EXPECT_EQ(form.windowTitle(), "打印预览");
    EXPECT_EQ(form.cmb->count(), 9);
    EXPECT_EQ(TPreview_Form::PreviewWidth(1, 1280), 1200);
    EXPECT_EQ(TPreview_Form::PreviewWidth(1, 1024), 1000);
    EXPECT_EQ(TPreview_Form::PreviewWidth(0, 1280), 830);
}

TEST_F(ReportPrint, PreviewCountsPagesAndCancelledSetupStillPreviews)
{
    TRVE_Frame frame;
    writeRows(frame, 120);
    // The user cancels but turns the page: the preview opens in landscape.
    frame.RunPageSetup = [](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return false;
    };
    QString counter;
    int pages = 0;
    bool printShown = false;
    bool counterFits = false;
    // btnPreviewClick below comes back once the preview is closed, so the checks are queued first
    // and run from the preview's event loop. They hand their results out through the captured
    // locals.
    QTimer::singleShot(0, [&] {
        auto* form = static_cast<TPreview_Form*>(frame.PreviewForm);
        // A failed ASSERT leaves the lambda only. The test goes on after the click and fails there
        // on the initial values, such as 0 pages.
        ASSERT_NE(form, nullptr);
        pages = form->rvpp->pageCount();
        // This is the 尾页 button, so the counter is read on the last page.
        QTest::mouseClick(form->RzBitBtn4, Qt::LeftButton);
        counter = form->Label1->text();
        // The counter must show its whole text and stay between the print button on its left and
        // the close button on its right.
        counterFits = form->Label1->sizeHint().width() <= form->Label1->width()
                      && form->Label1->geometry().right() < form->RzBitBtn5->geometry().left()
                      && form->Label1->geometry().left() > form->btnPrn->geometry().right();
        printShown = !form->btnPrn->isHidden();
        // Ends the preview and lets btnPreviewClick return; without it the test would wait in the
        // preview.
        form->OnClickQuit();
    });
    frame.btnPreviewClick();
    // The orientation set in the cancelled dialog is carried into the frame.
    EXPECT_EQ(frame.PageOrientation, 1);
    EXPECT_GE(pages, 3);
    // arg replaces both %1 marks at once, which fits the last page, where the page number equals
    // the total: 第4页/共4页 for four pages.
    EXPECT_EQ(counter, QString("第%1页/共%1页").arg(pages));
    EXPECT_TRUE(counterFits) << counter.toStdString();
    EXPECT_EQ(pages, frame.CountPrintPages(false));
    EXPECT_TRUE(printShown);

    // Printing stops at the cancelled dialog.
    QTemporaryDir dir;
    // RunPageSetup still returns false. With a file name set, a print job would leave out.pdf
    // behind, so its absence shows that nothing was printed.
    frame.Printer()->setOutputFileName(dir.filePath("out.pdf"));
    frame.btnPrnClick();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));

    // An empty document shows no preview.
    TRVE_Frame empty;
    empty.RunPageSetup = [](QPrinter&) { return true; };
    // No timer is queued here: with an empty document the click must return at once and leave no
    // form.
    empty.btnPreviewClick();
    EXPECT_EQ(empty.PreviewForm, nullptr);
}

TEST_F(ReportPrint, PreviewButtonsFontColoursGlyphsAndTexts)
{
    TRVE_Frame frame;
    writeRows(frame, 3);
    frame.RunPageSetup = [](QPrinter&) { return true; };
    struct Row {
        const char* name;
        const char* text;
        int x;
        int width;
    };
    // The four page buttons touch each other: 152 + 80 = 232, and so on up to 472. The print
    // button follows after a gap of 6.
    const Row rows[] = {{"RzBitBtn1", "首页", 152, 80},   {"RzBitBtn2", "前一页", 232, 80},
                        {"RzBitBtn3", "后一页", 312, 80}, {"RzBitBtn4", "尾页", 392, 80},
                        {"btnPrn", "打 印", 478, 80},     {"RzBitBtn5", "关 闭", 664, 90}};
    // Counts the buttons checked to the end. An ASSERT in the lambda does not stop the test, so
    // the comparison with 6 after the click catches a round that ended early or did not run.
    int checked = 0;
    QTimer::singleShot(0, [&] {
        auto* form = static_cast<TPreview_Form*>(frame.PreviewForm);
        ASSERT_NE(form, nullptr);
        for (const Row& row : rows) {
            // The buttons are looked up by object name, so those names have to stay as they are in
            // the table.
            auto* b = form->findChild<QPushButton*>(row.name);
            ASSERT_NE(b, nullptr) << row.name;
            EXPECT_EQ(b->text(), QString(row.text)) << row.name;
            EXPECT_EQ(b->font().family(), "黑体") << row.name;
            EXPECT_EQ(b->font().pixelSize(), 16) << row.name;
            EXPECT_EQ(b->palette().color(QPalette::Button), QColor(0xf4, 0xf4, 0xf0)) << row.name;
            EXPECT_EQ(b->palette().color(QPalette::Highlight), QColor(0x6a, 0x8d, 0xf4)) << row.name;
            EXPECT_TRUE(b->styleSheet().contains("#ffc73c")) << row.name;
            EXPECT_FALSE(b->icon().isNull()) << row.name;
            EXPECT_EQ(b->geometry(), QRect(row.x, 8, row.width, 24)) << row.name;
            ++checked;
        }
        EXPECT_EQ(form->cmb->itemText(7), "Page width");
        EXPECT_EQ(form->cmb->itemText(8), "Full page");
        // Closes the preview through its own button, so the click that opened it returns.
        form->RzBitBtn5->click();
    });
    frame.btnPreview->click();
    EXPECT_EQ(checked, 6);
}

TEST_F(ReportPrint, PrintingToAPdfFile)
{
    TRVE_Frame frame;
    writeRows(frame, 120);
    QTemporaryDir dir;
    // A name ending in .pdf makes QPrinter write a PDF file instead of using a printer. It must be
    // set before the click starts the job.
    frame.Printer()->setOutputFileName(dir.filePath("out.pdf"));
    frame.RunPageSetup = [](QPrinter&) { return true; };
    frame.btnPrnClick();
    // The accepted setup changed nothing, so the orientation stays at 0.
    EXPECT_EQ(frame.PageOrientation, 0);
    EXPECT_EQ(frame.PrintTitle, "名单");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(dir.filePath("out.pdf")), QPdfDocument::Error::None);
    const int total = pdf.pageCount();
    ASSERT_GE(total, 3);
    for (int p = 0; p < total; ++p) {
        const QString text = pdf.getAllText(p).text().remove('\r').remove('\n');
        // The footer's total must equal the number of pages in the printed file, which is known
        // only after reading it back.
        EXPECT_TRUE(text.contains(QString("第%1页/共%2页").arg(p + 1).arg(total))) << p;
        EXPECT_TRUE(text.contains("名单")) << p;
        EXPECT_TRUE(text.contains("名次")) << p;
    }
    EXPECT_EQ(frame.Printer()->docName(), "名单");
}

TEST_F(ReportPrint, DetailsPrintKeepsItsOwnMargins)
{
    TRVE_Frame frame;
    // Band and margin belong to the body's pages. The details printed below must fit one page and
    // show no band text, although both are set.
    frame.HeaderBandMode = 1;
    frame.BottomMarginMM = 20;
    frame.rveHeader->SetReadOnly(false);
    frame.rveHeader->InsertText("页眉带\r");
    frame.rveDetails->SetReadOnly(false);
    frame.rveDetails->InsertText("明细内容\r");
    // The print title of the details comes from here, not from the body's title.
    frame.DetailsDefinition.Title = "明细";
    frame.RunPageSetup = [](QPrinter&) { return true; };
    QTemporaryDir dir;
    frame.Printer()->setOutputFileName(dir.filePath("details.pdf"));
    frame.btnPrn_DetailsClick();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(dir.filePath("details.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString text = pdf.getAllText(0).text().remove('\r').remove('\n');
    EXPECT_TRUE(text.contains("明细内容"));
    EXPECT_FALSE(text.contains("页眉带"));
    EXPECT_EQ(frame.PrintTitle, "明细");
}

// A table with what report tables have: heading rows with spans, a span in
// the body, hidden edges, cells of a second border colour, backgrounds and
// middle-aligned cells.
static void insertGridTable(QTextDocument& doc, TRVTableBorderStyle style, int rows)
{
    TRVStyle styles;
    QTextCursor cursor(&doc);
    cursor.insertText("表前段落");
    cursor.insertBlock();
    TRVTableItemInfo table(rows, 4);
    table.BestWidth = -100;
    // The outer border is not always the cells' style: lowered cells stand in a raised frame,
    // coloured ones in a coloured frame.
    table.BorderStyle = style == rvtbColor ? rvtbColor : rvtbRaisedColor;
    table.CellBorderStyle = style;
    table.HeadingRowCount = 2;
    const int widths[] = {40, 120, 90, 80};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            TRVTableCellData& cell = table.Cell(r, c);
            cell.BestWidth = widths[c];
            // Row 7 holds two lines in column 1, so one row is higher than its neighbours.
            cell.AddTextNLA(r == 7 && c == 1 ? QString("第%1行\r次行").arg(r) : QString("格%1-%2").arg(r).arg(c), 0, 0, 0);
            cell.VAlign = c == 0 || r < 2 ? rvcMiddle : rvcTop;
            // Applies to rows 3, 8, 13 and so on. The second flag follows the row: false in 3 and
            // 13, true in 8. The first and third are false in columns 2 and 1.
            if (r >= 2 && r % 5 == 3)
                cell.VisibleBorders = {c != 2, r % 2 == 0, c != 1, true};
            // Rows 4, 11, 18 and so on have red edges in the last two columns, beside cells with
            // the default colour.
            if (r % 7 == 4 && c >= 2)
                cell.BorderColor = QColor(200, 0, 0);
            if (r % 9 == 5 && c == 3)
                cell.Color = QColor(220, 235, 255);
        }
    // AddTextNLA adds to what the cell holds, so the text from the loop has to go first.
    table.Cell(0, 1).Clear();
    table.Cell(0, 1).AddTextNLA("合并标题", 0, 0, 0);
    table.MergeCells(0, 0, 1, 2);  // 序号 over both heading rows
    // The arguments are row, column, columns spanned and rows spanned: this joins columns 1 and 2
    // of the first row and leaves column 3 alone.
    table.MergeCells(0, 1, 2, 1);
    table.MergeCells(9, 2, 2, 3);  // across three rows and two columns
    table.InsertInto(cursor, styles, nullptr);
}

static QImage renderGridPage(const TRVPagePainter& pages, int page, QSizeF body, int scale)
{
    // A body of 420 x 380 at scale 3 gives an image of 1260 x 1140. The larger scale brings out
    // shifts smaller than one unit.
    QImage image((body * scale).toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, untouched pixels would count as
    // differences.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    pages.DrawPage(painter, page);
    return image;
}

// Walks over the size of a, so b must be at least as large. The point is set at the first
// difference, in reading order, and is left alone when there is none.
static int differingPixels(const QImage& a, const QImage& b, QPoint& first)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0)
                first = QPoint(x, y);
    return differ;
}

// The painter draws report table grids itself instead of through Qt's
// collapsed borders; Qt's pages are the reference: the same texts in the same
// places and the same lines, on the first, the later and the last pages.
TEST(ReportPageGrid, OwnGridLinesDrawQtsPages)
{
    struct Case {
        const char* name;
        TRVTableBorderStyle style;
    };
    const Case cases[] = {{"plain lines", rvtbColor}, {"lowered lines of query tables", rvtbLoweredColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        insertGridTable(doc, c.style, 70);
        const QSizeF body(420, 380);
        const TRVPagePainter own({&doc}, body);
        // The third argument turns the painter's own grid lines off, which gives Qt's borders as
        // the reference.
        const TRVPagePainter qt({&doc}, body, false);
        ASSERT_EQ(own.PageCount(), qt.PageCount());
        ASSERT_GE(own.PageCount(), 3);
        for (int page = 0; page < own.PageCount(); ++page)
            for (int scale : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "page " << page << " scale " << scale);
                EXPECT_EQ(own.PageHeight(page), qt.PageHeight(page));
                QPoint first;
                const int differ = differingPixels(renderGridPage(own, page, body, scale),
                                                   renderGridPage(qt, page, body, scale), first);
                EXPECT_EQ(differ, 0) << "first at " << first.x() << "," << first.y();
            }

        // Merged cells stay merged on the pages: the first page's heading, in
        // Qt's borders too, is the document's own drawn whole.
        doc.setDocumentMargin(0);
        // The whole document gets the width of the page body, so its table is laid out as wide as
        // the one on the pages.
        doc.setTextWidth(body.width());
        QImage whole(body.toSize(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        doc.drawContents(&painter);
        // The painter must finish before the pixels of its image are read.
        painter.end();
        const QImage first = renderGridPage(qt, 0, body, 1);
        auto tableTop = [](const QImage& image) {
            int y = 0;
            // Goes down at x = 200, right of the short paragraph above the table, so the first
            // dark pixel is the table's upper edge. An image without one gives its height.
            while (y < image.height() && qGray(image.pixel(200, y)) > 128)
                ++y;
            return y;
        };
        const int top = tableTop(first), wholeTop = tableTop(whole);
        // Keeps the 60 pixel rows read below inside the page image.
        ASSERT_LT(top + 60, first.height());
        int differ = 0;
        for (int y = 0; y < 60; ++y)  // the two heading rows
            for (int x = 0; x < first.width(); ++x)
                differ += first.pixel(x, top + y) != whole.pixel(x, wholeTop + y);
        EXPECT_EQ(differ, 0);
    }
}

// Tables of plain one-line cells are placed from their rows' kinds and their
// texts drawn by the page painter; the same pages through pieces Qt lays out
// are the reference: the same page breaks, the same pixels and the same PDF
// texts in the same places.
namespace {

// Styles: 0 plain, 1 bold heading, 2 a larger Latin face; paragraphs 0 left,
// 1 centred, 2 right, 3 centred with lines at 150 %.
TRVStyle plainTableStyles()
{
    TRVStyle styles;
    TFontInfo bold = styles.TextStyles.at(0);
    bold.Bold = true;
    styles.TextStyles.push_back(bold);
    TFontInfo latin = styles.TextStyles.at(0);
    latin.FontName = QStringLiteral("Arial");
    latin.Size = 14;
    styles.TextStyles.push_back(latin);
    // The red and the blue style stay at the end of the list, because a test finds them by
    // counting back from its size. A style added after them would shift both.
    TFontInfo red = styles.TextStyles.at(0);
    red.Color = QColor(200, 0, 0);
    red.Underline = true;
    styles.TextStyles.push_back(red);
    TFontInfo blue = styles.TextStyles.at(0);
    blue.Color = QColor(0, 0, 220);
    blue.StrikeOut = true;
    styles.TextStyles.push_back(blue);
    // The order fixes the numbers the cells use: centred becomes paragraph 1, right-aligned 2.
    for (Qt::Alignment alignment : {Qt::AlignHCenter, Qt::AlignRight}) {
        TParaInfo para = styles.ParaStyles.at(0);
        para.Alignment = alignment;
        styles.ParaStyles.push_back(para);
    }
    // Copied from paragraph 1, so it is centred as well as spaced.
    TParaInfo spaced = styles.ParaStyles.at(1);
    spaced.LineSpacing = 150;
    styles.ParaStyles.push_back(spaced);
    return styles;
}

// Shape changes the table before it goes into the document, After changes the finished QTextTable.
// Either may be empty. Plain is the expected outcome: the page painter counts the table as plain
// or leaves it to Qt's pieces.
struct TPlainCase {
    const char* Name;
    bool Plain;  // placed from its rows' kinds
    std::function<void(TRVTableItemInfo&)> Shape;
    std::function<void(QTextTable&)> After;
};

// A results table as the reports write it: a heading row, cells centred in
// their rows, columns centred, left and right.
void insertPlainTable(QTextDocument& doc, int rows, const TPlainCase& c)
{
    const TRVStyle styles = plainTableStyles();
    // A new cursor stands at the start of the document, so a second call puts its table in front
    // of the first one, while the closing text goes to the end.
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("表前段落"));
    cursor.insertBlock();
    TRVTableItemInfo table(rows, 5);
    table.BestWidth = -100;
    table.HeadingRowCount = 1;
    const int widths[] = {40, 110, 120, 60, 70};
    const int paras[] = {1, 0, 1, 2, 1};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c) {
            // Inside the loops c is the column and hides the case, which is c again after them.
            TRVTableCellData& cell = table.Cell(r, c);
            cell.BestWidth = widths[c];
            cell.VAlign = rvcMiddle;
            // Row 7, for example, reads 7, 运动员姓名7, 示范市第0中学, 11.07 and 达标. Rows divisible by 5 read
            // 破纪录 in the last column.
            const QString texts[] = {QString::number(r), QStringLiteral("运动员姓名%1").arg(r),
                                     QStringLiteral("示范市第%1中学").arg(r % 7),
                                     QString::asprintf("%d.%02d", 10 + r % 3, r % 100),
                                     r % 5 ? QStringLiteral("达标") : QStringLiteral("破纪录")};
            cell.AddTextNLA(texts[c], r == 0 ? 1 : 0, paras[c], paras[c]);
        }
    // Runs after the cells are filled, so a case can replace their contents. Calling an empty
    // std::function would throw, hence the test.
    if (c.Shape)
        c.Shape(table);
    QTextTable* placed = table.InsertInto(cursor, styles, nullptr);
    if (c.After)
        c.After(*placed);
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("表后段落"));
}

QByteArray plainTablePdf(const TRVPagePainter& pages, QSizeF body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 96 dots to the inch one painter unit on the PDF equals one unit of the page body.
    writer.setResolution(96);
    // The body is turned into millimetres and gets 20 mm more each way: 420 / 96 * 25.4 + 20 =
    // 131.125 mm wide. The shift by 20 units below is about 5.3 mm, so the body still fits.
    writer.setPageSize(QPageSize(body / 96 * 25.4 + QSizeF(20, 20), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int n = 0; n < pages.PageCount(); ++n) {
        // The writer starts on its first page, so a new page before page 0 would leave a blank
        // one.
        if (n > 0)
            writer.newPage();
        // Without save and restore the shift would add up, 20 units on the first page and 40 on
        // the second.
        painter.save();
        painter.translate(20, 20);
        pages.DrawPage(painter, n);
        painter.restore();
    }
    // Ending the painter completes the PDF, so it comes before the buffer is closed and the bytes
    // are returned.
    painter.end();
    buffer.close();
    return bytes;
}

// The two painters' pages are the same, pixel for pixel and text for text.
void expectSamePlainPages(const TRVPagePainter& plain, const TRVPagePainter& pieces, QSizeF body, bool images)
{
    // A failed ASSERT returns from this helper only; the calling test goes on. Equal page counts
    // are needed before pages are compared by number.
    ASSERT_EQ(plain.PageCount(), pieces.PageCount());
    for (int page = 0; page < plain.PageCount(); ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        EXPECT_EQ(plain.PageHeight(page), pieces.PageHeight(page));
        // Without images the comparison stops at page count and page heights.
        if (!images)
            continue;
        for (int scale : {1, 3}) {
            QPoint first;
            const int differ = differingPixels(renderGridPage(plain, page, body, scale),
                                               renderGridPage(pieces, page, body, scale), first);
            EXPECT_EQ(differ, 0) << "scale " << scale << ", first at " << first.x() << "," << first.y();
        }
    }
}

void expectSamePdfTexts(const TRVPagePainter& plain, const TRVPagePainter& pieces, QSizeF body)
{
    // The buffers read these arrays in place and the documents read the buffers, so the arrays are
    // declared first and live longest. Texts and boxes are compared rather than bytes, as a PDF
    // also records when it was made.
    QByteArray a = plainTablePdf(plain, body), b = plainTablePdf(pieces, body);
    QBuffer bufferA(&a), bufferB(&b);
    bufferA.open(QIODevice::ReadOnly);
    bufferB.open(QIODevice::ReadOnly);
    QPdfDocument pdfA, pdfB;
    pdfA.load(&bufferA);
    pdfB.load(&bufferB);
    // Loading from a device returns no error, so the status is asked afterwards.
    ASSERT_EQ(pdfA.status(), QPdfDocument::Status::Ready);
    ASSERT_EQ(pdfB.status(), QPdfDocument::Status::Ready);
    ASSERT_EQ(pdfA.pageCount(), pdfB.pageCount());
    for (int page = 0; page < pdfA.pageCount(); ++page) {
        SCOPED_TRACE(testing::Message() << "PDF page " << page);
        const QPdfSelection textA = pdfA.getAllText(page), textB = pdfB.getAllText(page);
        EXPECT_EQ(textA.text(), textB.text());
        const QList<QPolygonF> boxesA = textA.bounds(), boxesB = textB.bounds();
        // The sizes must match before the boxes are compared by index.
        ASSERT_EQ(boxesA.size(), boxesB.size());
        for (qsizetype i = 0; i < boxesA.size(); ++i)
            EXPECT_EQ(boxesA[i].boundingRect(), boxesB[i].boundingRect()) << "box " << i;
    }
}

}  // namespace

// Columns 1 and 2 without edges, beside ruled ones.
const TPlainCase kBorderlessColumns{"borderless columns beside ruled ones", true,
                                    [](TRVTableItemInfo& t) {
                                        // The heading row is included, so the two columns are
                                        // borderless over their full height. A column that loses
                                        // its edges further down is a separate case below and is
                                        // not expected to count as plain.
                                        for (int r = 0; r < t.RowCount(); ++r)
                                            for (int c : {1, 2})
                                                t.Cell(r, c).VisibleBorders = {false, false, false, false};
                                    },
                                    {}};

TEST(ReportPlainTables, PlacedFromRowKindsAsQtLaysThemOut)
{
    auto cellText = [](TRVTableItemInfo& table, int r, int c, const QString& text, int style = 0, int para = 0) {
        TRVTableCellData& cell = table.Cell(r, c);
        cell.Clear();
        cell.AddTextNLA(text, style, para, para);
    };
    const TPlainCase cases[] = {
        {"plain cells", true, {}, {}},
        {"three heading rows repeated", true, [](TRVTableItemInfo& t) { t.HeadingRowCount = 3; }, {}},
        {"rows of another kind: a larger Latin face",
         true,
         [&](TRVTableItemInfo& t) {
             // Rows 4, 11, 18 and so on take the 14 point Arial style, right-aligned, and so form
             // a second kind of row among the plain ones.
             for (int r = 4; r < t.RowCount(); r += 7)
                 cellText(t, r, 3, "12.75", 2, 2);
         },
         {}},
        {"rows of another kind: empty cells",
         true,
         [](TRVTableItemInfo& t) {
             for (int r = 3; r < t.RowCount(); r += 5)
                 t.Cell(r, 4).Clear();
         },
         {}},
        {"cells aligned to the top and the bottom",
         true,
         [](TRVTableItemInfo& t) {
             for (int r = 0; r < t.RowCount(); ++r) {
                 t.Cell(r, 1).VAlign = rvcTop;
                 t.Cell(r, 3).VAlign = rvcBottom;
             }
         },
         {}},
        {"a least row height in the first column", false,
         [](TRVTableItemInfo& t) {
             // A least height is enough to keep the table off the plain path, although its texts
             // are ordinary.
             for (int r = 0; r < t.RowCount(); ++r)
                 t.Cell(r, 0).BestHeight = 26;
         },
         {}},
        {"a cell with two lines", true, [&](TRVTableItemInfo& t) { cellText(t, 9, 1, "第一行\r第二行"); }, {}},
        {"headings of two lines, repeated",
         true,
         [&](TRVTableItemInfo& t) {
             t.HeadingRowCount = 1;
             for (int c = 0; c < 5; ++c)
                 cellText(t, 0, c, c % 2 ? QStringLiteral("参赛\r年龄") : QStringLiteral("所属\r县区%1").arg(c), 1, 1);
         },
         {}},
        {"a cell whose second line is empty", false, [&](TRVTableItemInfo& t) { cellText(t, 9, 1, "第一行\r"); }, {}},
        {"texts that begin or end with blanks",
         true,
         [&](TRVTableItemInfo& t) {
             for (int r = 1; r < t.RowCount(); ++r) {
                 // The number is padded to three places, so row 1 has two blanks in front. In
                 // column 4 every third row holds nothing but two blanks.
                 cellText(t, r, 0, QString::asprintf("%3d", r), 0, 1);
                 cellText(t, r, 1, QStringLiteral("运动员%1 ").arg(r), 0, 0);
                 cellText(t, r, 4, r % 3 ? QStringLiteral(" 项目%1").arg(r) : QStringLiteral("  "), 0, 1);
             }
             cellText(t, 13, 2, "示范市第一中学 示范市第二中学 示范市第三中学 ", 0, 1);
         },
         {}},
        {"texts in colours, underlined and struck out, beside black ones",
         true,
         [&](TRVTableItemInfo& t) {
             // The red and the blue style, added last.
             const int red = static_cast<int>(plainTableStyles().TextStyles.size()) - 2;
             for (int r = 2; r < t.RowCount(); r += 3) {
                 cellText(t, r, 1, QStringLiteral("运动员%1").arg(r), red, 0);
                 cellText(t, r, 4, "破纪录", red + 1, 1);
             }
         },
         {}},
        {"a long text wrapped",
         true,
         [&](TRVTableItemInfo& t) { cellText(t, 11, 2, "这是一段很长的单位名称，一行放不下，要折到下一行"); },
         {}},
        {"subtotal labels wrapped in lines at 150 %, right-aligned texts wrapped, cells of one space",
         true,
         [&](TRVTableItemInfo& t) {
             // Rows 5, 11, 17 up to 41 mix three things in one row: a wrapped label at 150 %, a
             // cell of one blank and a wrapped right-aligned text.
             for (int r = 5; r < t.RowCount(); r += 6) {
                 cellText(t, r, 1, QStringLiteral("示范市第%1中学代表队[小计]").arg(r), 0, 3);
                 cellText(t, r, 3, " ", 0, 2);
                 cellText(t, r, 4, "破纪录破纪录破纪录", 0, 2);
             }
         },
         {}},
        {"a span", false, [](TRVTableItemInfo& t) { t.MergeCells(10, 1, 2, 1); }, {}},
        {"a cell background", false, [](TRVTableItemInfo& t) { t.Cell(6, 2).Color = QColor(220, 235, 255); }, {}},
        {"hidden edges", false, [](TRVTableItemInfo& t) { t.Cell(8, 2).VisibleBorders = {true, false, true, true}; },
         {}},
        kBorderlessColumns,
        {"borderless cells beside cells of white edges, as a borderless list leaves the cells it writes nothing in",
         true,
         [](TRVTableItemInfo& t) {
             // Columns 0 to 2 have no edges in any row; columns 3 and 4 keep theirs, in white.
             t.CellBorderColor = Qt::white;
             for (int r = 0; r < t.RowCount(); ++r)
                 for (int c = 0; c < 3; ++c)
                     t.Cell(r, c).VisibleBorders = {false, false, false, false};
         },
         {}},
        {"a column borderless from a row on", false,
         [](TRVTableItemInfo& t) {
             // Rows 20 to 44 lose the edges that the rows above keep, so the column is not alike
             // from top to bottom.
             for (int r = 20; r < t.RowCount(); ++r)
                 t.Cell(r, 2).VisibleBorders = {false, false, false, false};
         },
         {}},
        {"an image cell",
         false,
         {},
         [](QTextTable& table) {
             QImage picture(18, 12, QImage::Format_RGB32);
             picture.fill(QColor(30, 120, 200));
             // The picture is registered before the cell refers to it, under the same name, so the
             // layout can find it and its size. This needs the finished QTextTable, hence After
             // and not Shape.
             table.document()->addResource(QTextDocument::ImageResource, QUrl("plain-table-picture"), picture);
             QTextImageFormat image;
             image.setName("plain-table-picture");
             table.cellAt(7, 4).lastCursorPosition().insertImage(image);
         }},
    };
    const QSizeF body(420, 380);
    for (const TPlainCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument doc;
        insertPlainTable(doc, 45, c);
        const TRVPagePainter plain({&doc}, body);
        // The fourth argument turns off placing from row kinds. Grid lines are still the painter's
        // own, so the two painters differ in how they place the table.
        const TRVPagePainter pieces({&doc}, body, true, false);
        EXPECT_EQ(plain.PlainTableCount(), c.Plain ? 1 : 0);
        EXPECT_EQ(pieces.PlainTableCount(), 0);
        ASSERT_GE(plain.PageCount(), 3);
        expectSamePlainPages(plain, pieces, body, true);
        expectSamePdfTexts(plain, pieces, body);
    }
}

// Tables of one format, as a report of one table per group writes them: the
// later tables' rows of kinds the first was read with, and a kind of their
// own, stand where Qt's pieces put them.
TEST(ReportPlainTables, TablesOfOneFormatPlacedAsTheFirstWasRead)
{
    auto cellText = [](TRVTableItemInfo& table, int r, int c, const QString& text, int style = 0, int para = 0) {
        TRVTableCellData& cell = table.Cell(r, c);
        cell.Clear();
        cell.AddTextNLA(text, style, para, para);
    };
    const TPlainCase subtotals{"subtotals", true, [&](TRVTableItemInfo& t) {
                                   for (int r = 5; r < t.RowCount(); r += 6)
                                       cellText(t, r, 1, QStringLiteral("示范市第%1中学代表队[小计]").arg(r), 0, 3);
                               },
                               {}};
    const TPlainCase latin{"a larger Latin face", true, [&](TRVTableItemInfo& t) {
                               // Builds on the subtotals: labels in rows 5, 11, 17 and so on, the
                               // larger face in rows 4, 11, 18. Row 11 has both and so makes one
                               // more kind of row.
                               subtotals.Shape(t);
                               for (int r = 4; r < t.RowCount(); r += 7)
                                   cellText(t, r, 3, "12.75", 2, 2);
                           },
                           {}};
    QTextDocument doc;
    // Each call inserts at the start of the document, so the tables stand in reverse: 45 rows,
    // then 25, and last these 40 with the larger face, which the tables before them lack.
    insertPlainTable(doc, 40, latin);
    insertPlainTable(doc, 25, subtotals);
    insertPlainTable(doc, 45, subtotals);
    const QSizeF body(420, 380);
    const TRVPagePainter plain({&doc}, body);
    const TRVPagePainter pieces({&doc}, body, true, false);
    EXPECT_EQ(plain.PlainTableCount(), 3);
    ASSERT_GE(plain.PageCount(), 6);
    expectSamePlainPages(plain, pieces, body, true);
    expectSamePdfTexts(plain, pieces, body);
}

// A view's painter works a plain table's grid lines out as each page is
// first drawn: the pages are print's, drawn in any order and again.
TEST(ReportPlainTables, LinesWorkedOutWhenDrawnAreThoseOfPrint)
{
    const TPlainCase cases[] = {
        {"plain cells, two heading rows", true, [](TRVTableItemInfo& t) { t.HeadingRowCount = 2; }, {}},
        kBorderlessColumns,
    };
    const QSizeF body(420, 380);
    for (const TPlainCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument doc;
        insertPlainTable(doc, 60, c);
        const TRVPagePainter print({&doc}, body);
        // The last argument has the grid lines worked out when a page is drawn. The print painter
        // above leaves it at its default.
        const TRVPagePainter view({&doc}, body, true, true, true, 0, true);
        EXPECT_EQ(view.PlainTableCount(), 1);
        ASSERT_GE(print.PageCount(), 4);
        ASSERT_EQ(view.PageCount(), print.PageCount());
        // Drawn first from the last page up; the comparison draws each again.
        for (int page = view.PageCount(); page-- > 0;)
            renderGridPage(view, page, body, 1);
        // The images drawn above are thrown away. Here the pages are drawn again in rising order
        // at scales 1 and 3, so a page that came out differently the second time would show.
        expectSamePlainPages(print, view, body, true);
    }
}

// Page bodies from one row's height under the first page's last row to one
// over it: a row that just fits and one that just does not, on every page.
TEST(ReportPlainTables, PagesBreakWhereQtsPiecesBreak)
{
    QTextDocument doc;
    insertPlainTable(doc, 40, {"plain cells", true, {}, {}});
    const TRVPagePainter probe({&doc}, QSizeF(420, 300), true, false);
    ASSERT_GE(probe.PageCount(), 3);
    // The height the rows fill on the first page of a 300 high body, which serves as the middle of
    // the range tried below.
    const double filled = probe.PageHeight(0);
    // Tries 121 heights in steps of a half. If the rows fill 290, the bodies go from 260 to 320.
    for (double height = filled - 30; height <= filled + 30; height += 0.5) {
        SCOPED_TRACE(testing::Message() << "body height " << height);
        const QSizeF body(420, height);
        const TRVPagePainter plain({&doc}, body);
        const TRVPagePainter pieces({&doc}, body, true, false);
        ASSERT_EQ(plain.PlainTableCount(), 1);
        // Pixels are compared at whole heights only, at 290 but not at 290.5, since the image size
        // is rounded to whole pixels. The half steps still check page count and page heights.
        expectSamePlainPages(plain, pieces, body, height == std::floor(height));
    }
}
