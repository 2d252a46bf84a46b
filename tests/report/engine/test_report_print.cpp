// Print preview, printing and the page painter.
#include "ReportTestSupport.h"

#include "DialogService.h"
#include "PreviewFrm.h"
#include "RVPagePainter.h"
#include "richview/RVStyle.h"
#include "richview/RVTable.h"

#include <QComboBox>
#include <QPainter>
#include <QTextCursor>
#include <QLabel>
#include <QPdfDocument>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void writeRows(TRVE_Frame& frame, int n)
{
    writeNameRows(frame, n, "名单");
}

QStringList labels(const std::vector<TPageItem>& items)
{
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
    ASSERT_EQ(items[0].Kind, TPageItem::TKind::Box);
    EXPECT_EQ(items[0].Rect.height(), 222);
    EXPECT_EQ(labels(items), (QStringList{"注释：", "DNS：未出发", "报表时间:t", "第1页/共1页"}));
    EXPECT_EQ(items[1].FontSize, 9);
    EXPECT_TRUE(items[1].Bold);
    EXPECT_EQ(items[2].FontSize, 8);
    EXPECT_EQ(items[3].Kind, TPageItem::TKind::Line);
    EXPECT_EQ(items[3].Rect.top(), 6732 + 242);
    frame.PageNoteText = QString(400, QChar(0x6CE8));
    items = frame.PrintPageItems(1, 1, area, "t");
    EXPECT_EQ(items[2].FontSize, 7);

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
        form.rvpp->setZoomFactor(0.33);
        DialogService::ClearShownTexts();
        form.cmb->setEditText(c.text);
        form.ApplyPreviewZoom();
        if (c.zoom) {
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
    QTimer::singleShot(0, [&] {
        auto* form = static_cast<TPreview_Form*>(frame.PreviewForm);
        ASSERT_NE(form, nullptr);
        pages = form->rvpp->pageCount();
        form->Button4Click();
        counter = form->Label1->text();
        printShown = !form->btnPrn->isHidden();
        form->OnClickQuit();
    });
    frame.btnPreviewClick();
    EXPECT_EQ(frame.PageOrientation, 1);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(counter, QString("%1 of %1").arg(pages));
    EXPECT_EQ(pages, frame.CountPrintPages(false));
    EXPECT_TRUE(printShown);

    // Printing stops at the cancelled dialog.
    QTemporaryDir dir;
    frame.Printer()->setOutputFileName(dir.filePath("out.pdf"));
    frame.btnPrnClick();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));

    // An empty document shows no preview.
    TRVE_Frame empty;
    empty.RunPageSetup = [](QPrinter&) { return true; };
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
    const Row rows[] = {{"RzBitBtn1", "首页", 152, 80},   {"RzBitBtn2", "前一页", 232, 80},
                        {"RzBitBtn3", "后一页", 312, 80}, {"RzBitBtn4", "尾页", 392, 80},
                        {"btnPrn", "打 印", 478, 80},     {"RzBitBtn5", "关 闭", 664, 90}};
    int checked = 0;
    QTimer::singleShot(0, [&] {
        auto* form = static_cast<TPreview_Form*>(frame.PreviewForm);
        ASSERT_NE(form, nullptr);
        for (const Row& row : rows) {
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
    frame.Printer()->setOutputFileName(dir.filePath("out.pdf"));
    frame.RunPageSetup = [](QPrinter&) { return true; };
    frame.btnPrnClick();
    EXPECT_EQ(frame.PageOrientation, 0);
    EXPECT_EQ(frame.PrintTitle, "名单");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(dir.filePath("out.pdf")), QPdfDocument::Error::None);
    const int total = pdf.pageCount();
    ASSERT_GE(total, 3);
    for (int p = 0; p < total; ++p) {
        const QString text = pdf.getAllText(p).text().remove('\r').remove('\n');
        EXPECT_TRUE(text.contains(QString("第%1页/共%2页").arg(p + 1).arg(total))) << p;
        EXPECT_TRUE(text.contains("名单")) << p;
        EXPECT_TRUE(text.contains("名次")) << p;
    }
    EXPECT_EQ(frame.Printer()->docName(), "名单");
}

TEST_F(ReportPrint, DetailsPrintKeepsItsOwnMargins)
{
    TRVE_Frame frame;
    frame.HeaderBandMode = 1;
    frame.BottomMarginMM = 20;
    frame.rveHeader->SetReadOnly(false);
    frame.rveHeader->InsertText("页眉带\r");
    frame.rveDetails->SetReadOnly(false);
    frame.rveDetails->InsertText("明细内容\r");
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
    table.BorderStyle = style == rvtbColor ? rvtbColor : rvtbRaisedColor;
    table.CellBorderStyle = style;
    table.HeadingRowCount = 2;
    const int widths[] = {40, 120, 90, 80};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            TRVTableCellData& cell = table.Cell(r, c);
            cell.BestWidth = widths[c];
            cell.AddTextNLA(r == 7 && c == 1 ? QString("第%1行\r次行").arg(r) : QString("格%1-%2").arg(r).arg(c), 0, 0, 0);
            cell.VAlign = c == 0 || r < 2 ? rvcMiddle : rvcTop;
            if (r >= 2 && r % 5 == 3)
                cell.VisibleBorders = {c != 2, r % 2 == 0, c != 1, true};
            if (r % 7 == 4 && c >= 2)
                cell.BorderColor = QColor(200, 0, 0);
            if (r % 9 == 5 && c == 3)
                cell.Color = QColor(220, 235, 255);
        }
    table.Cell(0, 1).Clear();
    table.Cell(0, 1).AddTextNLA("合并标题", 0, 0, 0);
    table.MergeCells(0, 0, 1, 2);  // 序号 over both heading rows
    table.MergeCells(0, 1, 2, 1);
    table.MergeCells(9, 2, 2, 3);  // across three rows and two columns
    table.InsertInto(cursor, styles, nullptr);
}

static QImage renderGridPage(const TRVPagePainter& pages, int page, QSizeF body, int scale)
{
    QImage image((body * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    pages.DrawPage(painter, page);
    return image;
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
        const TRVPagePainter qt({&doc}, body, false);
        ASSERT_EQ(own.PageCount(), qt.PageCount());
        ASSERT_GE(own.PageCount(), 3);
        for (int page = 0; page < own.PageCount(); ++page)
            for (int scale : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "page " << page << " scale " << scale);
                EXPECT_EQ(own.PageHeight(page), qt.PageHeight(page));
                const QImage a = renderGridPage(own, page, body, scale), b = renderGridPage(qt, page, body, scale);
                int differ = 0;
                QPoint first;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x)
                        if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0)
                            first = QPoint(x, y);
                EXPECT_EQ(differ, 0) << "first at " << first.x() << "," << first.y();
            }

        // Merged cells stay merged on the pages: the first page's heading, in
        // Qt's borders too, is the document's own drawn whole.
        doc.setDocumentMargin(0);
        doc.setTextWidth(body.width());
        QImage whole(body.toSize(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        doc.drawContents(&painter);
        painter.end();
        const QImage first = renderGridPage(qt, 0, body, 1);
        auto tableTop = [](const QImage& image) {
            int y = 0;
            while (y < image.height() && qGray(image.pixel(200, y)) > 128)
                ++y;
            return y;
        };
        const int top = tableTop(first), wholeTop = tableTop(whole);
        ASSERT_LT(top + 60, first.height());
        int differ = 0;
        for (int y = 0; y < 60; ++y)  // the two heading rows
            for (int x = 0; x < first.width(); ++x)
                differ += first.pixel(x, top + y) != whole.pixel(x, wholeTop + y);
        EXPECT_EQ(differ, 0);
    }
}
