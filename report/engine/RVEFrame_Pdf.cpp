// PDF export: the dispatch and the engine route, drawn by the paginated
// paint loop with the page header, footer, page note and page numbers.
#include "RVEFrame.h"

#include "DialogService.h"
#include "RVPagePainter.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QFile>
#include <QScopeGuard>
#include <QTextDocument>

namespace {

// The route's page in inches: header and footer bands, margins.
constexpr double kBand = 0.6;
constexpr double kSide = 0.2;

// The page note's box (as the printer route lays it, in 1/600 inch) ends
// 20 units over the footer rule; the body ends at its top.
constexpr double kPdfNoteUnits = 600.0;

double pdfNoteBoxTopUnits(double pageHeightInches, int bottomMarginMM)
{
    const double k = (bottomMarginMM - 12) * 24.0;
    return (pageHeightInches - kBand + 0.1) * kPdfNoteUnits - (k + 50);
}

QString xmpOf(const QString& title)
{
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
               "<dc:creator><rdf:Seq><rdf:li>Quorvane</rdf:li></rdf:Seq></dc:creator>"
               "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(title.toHtmlEscaped());
}

}  // namespace

std::vector<TPageItem> TRVE_Frame::PdfPageItems(int page, int total, QSizeF pageInches, const QString& time) const
{
    const double W = pageInches.width(), H = pageInches.height();
    const bool chinese = LanguageType == 0;
    const QString font = chinese ? QStringLiteral("宋体") : QStringLiteral("Arial");
    auto px = [](double inches) { return inches * kDocumentDpi; };
    std::vector<TPageItem> items;
    auto text = [&](const QString& t, double right, double top, bool alignRight, double left = 0) {
        TPageItem item;
        item.Kind = TPageItem::TKind::Label;
        item.Text = t;
        item.FontName = font;
        item.FontSize = 10;
        item.AlignRight = alignRight;
        item.Rect = alignRight ? QRectF(QPointF(0, top), QPointF(right, top)) : QRectF(QPointF(left, top), QPointF(left, top));
        items.push_back(item);
    };
    auto line = [&](double y) {
        TPageItem item;
        item.Kind = TPageItem::TKind::Line;
        item.Rect = QRectF(QPointF(px(kSide), y), QPointF(px(W - kSide - kSide), y));
        items.push_back(item);
    };
    // The header band: the title between "__", ending at the right margin, over a rule.
    text(QStringLiteral("__") + PrintTitle + QStringLiteral("__"), px(W - kSide - kSide), px(kBand / 2), true);
    line(px(0.5));
    // The footer band: the logo, the time it was made, the rule; the logo
    // stays inside its band.
    const double footer = H - kBand;
    if (Image1 && !Image1->pixmap().isNull()) {
        TPageItem item;
        item.Kind = TPageItem::TKind::Image;
        item.Rect = QRectF(QPointF(px(kSide), px(footer + 0.225)), QPointF(px(1.5), px(H)));
        item.Picture = Image1->pixmap().toImage();
        items.push_back(item);
    }
    text((chinese ? QStringLiteral("生成时间:") : QStringLiteral("Printed:")) + time, 0, px(footer + 0.25), false,
         px(2 * kSide + 1.5));
    line(px(footer + 0.1));
    if (HasPageNote()) {
        const double top = pdfNoteBoxTopUnits(H, BottomMarginMM);
        const double k = (BottomMarginMM - 12) * 24.0;
        std::vector<TPageItem> note;
        AddPageNoteItems(note, PageNoteText, font,
                         QRectF(QPointF(kSide * kPdfNoteUnits, top),
                                QPointF((W - kSide - kSide) * kPdfNoteUnits, top + k + 30)));
        const double scale = kDocumentDpi / kPdfNoteUnits;
        for (TPageItem& item : note) {
            item.Rect = QRectF(item.Rect.topLeft() * scale, item.Rect.bottomRight() * scale);
            items.push_back(item);
        }
    }
    // The page number under the body, ending at its right edge.
    const QString number = chinese ? QString::asprintf("第%d页/共%d页  ", page, total)
                                   : QString::asprintf("Page:%d of %d  ", page, total);
    text(number, px(W - kSide - kSide), px(kBand) + px(H - kBand - kBand) + 24, true);
    return items;
}

void TRVE_Frame::DrawPageItems(QPainter& painter, const std::vector<TPageItem>& items)
{
    for (const TPageItem& item : items) {
        switch (item.Kind) {
        case TPageItem::TKind::Line:
            painter.setPen(QPen(Qt::black, item.PenWidth));
            painter.drawLine(item.Rect.topLeft(), item.Rect.bottomRight());
            break;
        case TPageItem::TKind::Box:
            painter.setPen(QPen(Qt::black, item.PenWidth));
            painter.drawRect(item.Rect);
            break;
        case TPageItem::TKind::Image:
            painter.drawImage(item.Rect, item.Picture);
            break;
        case TPageItem::TKind::Label: {
            QFont font(item.FontName);
            font.setFamilies(TRVStyle::DocumentFamilies(item.FontName));
            font.setPointSizeF(item.FontSize);
            font.setBold(item.Bold);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QFontMetricsF metrics(font, painter.device());
            const double width = metrics.horizontalAdvance(item.Text);
            const double x = item.AlignRight ? item.Rect.right() - width : item.Rect.left();
            painter.drawText(QPointF(x, item.Rect.top() + metrics.ascent()), item.Text);
            break;
        }
        }
    }
}

void TRVE_Frame::ExportPdfFile()
{
    ExportPdfFileOf(0);
}

void TRVE_Frame::ExportPdfFileOf(int which)
{
    // Neither PDF printer exists on this platform: the engine route.
    ExportPdfByEngine(which == 1);
}

void TRVE_Frame::ExportPdfByEngine(bool details)
{
    // The title stays whole; only the file name is fitted.
    const QString target =
        WorkFolder + QLatin1Char('/') + TTargetFile::FittedName(ExportBaseName() + QStringLiteral(".pdf"));
    PrintTitle = ReportTitle;
    ExportStatus = 2;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    // The band comes first, then the body; the details panel prints alone.
    std::vector<const QTextDocument*> content;
    if (details) {
        content.push_back(rveDetails->document());
    } else {
        if (HeaderBandMode == 1)
            content.push_back(rveHeader->document());
        content.push_back(rve->document());
    }
    const int orientation = details ? DetailsOrientation : PageOrientation;

    // Written under a temporary name beside the target and renamed over it:
    // the target counts only when this export wrote it whole.
    // The file is named by the export, not by the user: one the user made or
    // changed there is kept.
    QString reason = TTargetFile::RefusalReason(target, true);
    QString writtenPath = target;
    bool written = reason.isEmpty();
    if (written) {
        TTargetFile staged(target);
        QFile file(staged.TempPath());
        written = file.open(QIODevice::WriteOnly);
        if (!written)
            reason = QStringLiteral("不能在目标文件夹中创建文件");
        if (written) {
            QPdfWriter writer(&file);
            writer.setResolution(static_cast<int>(kDocumentDpi));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                             orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape,
                                             QMarginsF(0, 0, 0, 0)));
            writer.setTitle(ReportTitle);
            writer.setCreator(QStringLiteral("Quorvane"));
            writer.setDocumentXmpMetadata(xmpOf(ReportTitle).toUtf8());
            const QSizeF inches = writer.pageLayout().fullRect(QPageLayout::Inch).size();
            // The page note takes the bottom of the body's room.
            const double bodyBottom = HasPageNote()
                                          ? pdfNoteBoxTopUnits(inches.height(), BottomMarginMM) / kPdfNoteUnits
                                          : inches.height() - kBand;
            const QSizeF body((inches.width() - kSide - 2 * kSide) * kDocumentDpi,
                              (bodyBottom - kBand) * kDocumentDpi);
            const TRVPagePainter pages(content, body);
            const int total = pages.PageCount();
            const QString time = ReportStampTime(QDateTime::currentDateTime());
            QPainter painter;
            written = painter.begin(&writer);
            for (int n = 0; written && n < total; ++n) {
                if (n > 0)
                    writer.newPage();
                DrawPageItems(painter, PdfPageItems(n + 1, total, inches, time));
                painter.save();
                painter.translate(kSide * kDocumentDpi, kBand * kDocumentDpi);
                pages.DrawPage(painter, n);
                painter.restore();
            }
            if (written)
                written = painter.end();
        }
        if (written) {
            file.close();
            written = file.error() == QFileDevice::NoError;
            if (!written)
                reason = QStringLiteral("写入文件出错，磁盘可能已满");
            else if (!(written = staged.Commit(&writtenPath)))
                reason = staged.ErrorText();
        } else if (reason.isEmpty()) {
            reason = QStringLiteral("写入文件出错，磁盘可能已满");
        }
    }
    ExportRenamed = written && writtenPath != target;
    if (written) {
        ExportStatus = 9;
        ResultFilePath = writtenPath;
    } else {
        ExportStatus = 10;
        ResultFilePath = QStringLiteral("转换未正常完成！");
        DialogService::ShowMessage(QStringLiteral("生成PDF文档出错：") + reason + QStringLiteral("！\r") + target);
    }
}

void TRVE_Frame::btnToPDFClick()
{
    ExportPdfFile();
    if (ExportStatus == 9)
        OpenForUser(ResultFilePath);
}

void TRVE_Frame::btnToPDF_DetailsClick()
{
    ExportPdfFileOf(1);
    if (ExportStatus == 9)
        OpenForUser(ResultFilePath);
}

void TRVE_Frame::RVPrint1SendingToPrinter(int page, TRVPrintStep step)
{
    if (page == 0 && step == TRVPrintStep::Finished)
        PrintJobSent = true;
}
