// Print preview, printing and the page painter of printed pages.
#include "RVEFrame.h"

#include "PreviewFrm.h"
#include "RVPagePainter.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace {

// The page painter's unit: 1/600 inch.
constexpr double kUnits = 600.0;

// One inch is 25.4 mm and kDocumentDpi pixels, so 12.7 mm is half of kDocumentDpi.
double mmToPx(double mm)
{
    return mm / 25.4 * kDocumentDpi;
}

// Measures in document pixels, then converts: a text kDocumentDpi pixels wide is 600 units wide.
double textWidthUnits(const QString& text, const QString& family, double size, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text) * kUnits / kDocumentDpi;
}

// A text at x (its left, or its right end when right-aligned), its top at top.
TPageItem printLabelItem(const QString& text, const QString& font, double x, double top, double size, bool right,
                         bool bold)
{
    TPageItem item;
    item.Kind = TPageItem::TKind::Label;
    item.Text = text;
    item.FontName = font;
    item.FontSize = size;
    item.Bold = bold;
    item.AlignRight = right;
    // The rectangle has no height, as DrawPageItems needs only the top and one side. A
    // right-aligned text ends at the right edge x, while a left-aligned one starts at x in a
    // rectangle without width.
    item.Rect = QRectF(QPointF(right ? 0 : x, top), QPointF(x, top));
    return item;
}

}  // namespace

// Works wholly in 1/600 inch. The area is the body's, so the title and the footer lie outside it,
// above T and below B. PaintDocument turns the result into pixels before drawing.
std::vector<TPageItem> TRVE_Frame::PrintPageItems(int page, int total, QRectF area, const QString& time) const
{
    std::vector<TPageItem> items;
    if (NoPageDecoration != 0)
        return items;
    const bool english = LanguageType != 0;
    const QString font = english ? QStringLiteral("Arial") : QStringLiteral("新宋体");
    const double L = area.left(), T = area.top(), R = area.right(), B = area.bottom();
    // The margin beyond 12 mm, at about 24 units to the millimetre. A larger margin moves B up,
    // and adding k brings the footer back to nearly the same place on the paper: at 20 mm, B rises
    // about 189 units and k is 192.
    const double k = (BottomMarginMM - 12) * 24.0;
    const bool band = HeaderBandMode == 1;
    auto line = [&](double y) {
        TPageItem item;
        item.Kind = TPageItem::TKind::Line;
        item.Rect = QRectF(QPointF(L, y), QPointF(R, y));
        items.push_back(item);
    };
    auto text = [&](const QString& t, double x, double top, double size, bool right) {
        items.push_back(printLabelItem(t, font, x, top, size, right, false));
    };
    // The band already names the report, so the title and its rule are printed only without it.
    if (!band) {
        line(T - 50);
        text(PrintTitle, R, T - 140, 10, true);
    }
    // The note fills the room that the larger margin freed, from the body's end to 20 units above
    // the footer rule. With a margin of 20 mm the box is 222 units high and the rule lies at B +
    // 242.
    if (HasPageNote())
        AddPageNoteItems(items, PageNoteText, font, QRectF(QPointF(L, B), QPointF(R, B + k + 30)));
    QString label;
    if (band) {
        line(B + k + 50);
        label = english ? QStringLiteral("Created:") : QStringLiteral("报表时间:");
    } else {
        line(B + 50);
        label = english ? QStringLiteral("Saved:") : QStringLiteral("生成时间:");
    }
    const bool hasLogo = Image1 && !Image1->pixmap().isNull();
    if (hasLogo) {
        TPageItem logo;
        logo.Kind = TPageItem::TKind::Image;
        logo.Picture = Image1->pixmap().toImage();
        // Under the band the logo is fitted into 480 x 64 units, whatever its shape. Otherwise it
        // keeps its own size, converted from pixels to units.
        logo.Rect = band ? QRectF(QPointF(L, B + k + 106), QPointF(L + 480, B + k + 170))
                         : QRectF(QPointF(L, B + 100), QSizeF(logo.Picture.width() * kUnits / kDocumentDpi,
                                                              logo.Picture.height() * kUnits / kDocumentDpi));
        items.push_back(logo);
    }
    if (band)
        text(label + time, L + 500, B + k + 100, 9, false);
    else
        text(label + time, L + 700, B + 100, 9, false);
    const QString number = english ? QStringLiteral("Page:%1/%2").arg(page).arg(total)
                                   : QStringLiteral("第%1页/共%2页").arg(page).arg(total);
    text(number, R, band ? B + k + 100 : B + 100, 9, true);
    return items;
}

// The note belongs to the band layout, and one of only blanks counts as none. The PDF route asks
// this both when it shortens the body and when it draws the box, so the two agree.
bool TRVE_Frame::HasPageNote() const
{
    return HeaderBandMode == 1 && !PageNoteText.trimmed().isEmpty();
}

// The box is in 1/600 inch for both routes, because the offsets and the measured text width are in
// that unit; the PDF route scales the finished items afterwards.
void TRVE_Frame::AddPageNoteItems(std::vector<TPageItem>& items, const QString& note, const QString& font, QRectF box)
{
    const double L = box.left(), B = box.top(), R = box.right();
    TPageItem frame;
    frame.Kind = TPageItem::TKind::Box;
    frame.Rect = box;
    items.push_back(frame);
    items.push_back(printLabelItem(QStringLiteral("注释："), font, L + 50, B + 20, 9, false, true));
    // The note is set at 8 points and drops to 7 when its measured width is more than R - 200;
    // with R at 4700 the limit is 4500 units.
    items.push_back(
        printLabelItem(note, font, L + 150, B + 110, textWidthUnits(note, font, 8) > R - 200 ? 7 : 8, false, false));
}

// The device is made at the first use and then kept, so preview, page count and printing share one
// page setup.
QPrinter* TRVE_Frame::Printer()
{
    if (!PrinterDevice) {
        PrinterDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The documents' own pixels: fixed widths and pictures keep their size.
        PrinterDevice->setResolution(static_cast<int>(kDocumentDpi));
        // In full page mode the origin is the corner of the paper, so the margins come from
        // PaintDocument alone and are not added to the printer's own.
        PrinterDevice->setFullPage(true);
    }
    return PrinterDevice.get();
}

// A RunPageSetup function, when set, takes the place of the dialog, and its result counts as the
// user's answer.
bool TRVE_Frame::ShowPageSetup(QPrinter* printer)
{
    if (RunPageSetup)
        return RunPageSetup(*printer);
    QPageSetupDialog dialog(printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void TRVE_Frame::PaintDocument(QPrinter* printer, bool details)
{
    // The details panel prints with its own margins and never under the band.
    const double topMM = 12, bottomMM = details ? 12 : BottomMarginMM;
    const bool band = !details && HeaderBandMode == 1;
    // The full sheet in document pixels, in the orientation the printer has now; PreparePrint must
    // have set it before.
    const QSizeF page = printer->pageLayout().fullRect(QPageLayout::Inch).size() * kDocumentDpi;
    const QRectF area(QPointF(mmToPx(RVPrint1.LeftMarginMM), mmToPx(topMM)),
                      QPointF(page.width() - mmToPx(RVPrint1.RightMarginMM), page.height() - mmToPx(bottomMM)));
    std::unique_ptr<TRVPagePainter> header;
    double headerHeight = 0;
    if (band) {
        header = std::make_unique<TRVPagePainter>(std::vector<const QTextDocument*>{rveHeader->document()},
                                                  QSizeF(area.width(), area.height() / 2));
        // Only the first page of the band is used, and its height is taken from the body's room on
        // every page. The band is laid out in at most half of the area, so the body keeps the
        // other half.
        headerHeight = header->PageHeight(0);
    }
    const TRVPagePainter pages({details ? rveDetails->document() : rve->document()},
                               QSizeF(area.width(), area.height() - headerHeight));
    const int total = pages.PageCount();
    const QString time = ReportStampTime(QDateTime::currentDateTime());
    const double scale = kUnits / kDocumentDpi;
    const QRectF units(area.topLeft() * scale, area.bottomRight() * scale);
    QPainter painter;
    if (!painter.begin(printer))
        return;
    for (int n = 0; n < total; ++n) {
        // A new page is asked for only between pages, since the printer starts on the first one
        // and a call after the last would leave a blank sheet.
        if (n > 0)
            printer->newPage();
        std::vector<TPageItem> items = PrintPageItems(n + 1, total, units, time);
        // Back from 1/600 inch to the pixels the painter works in.
        for (TPageItem& item : items)
            item.Rect = QRectF(item.Rect.topLeft() / scale, item.Rect.bottomRight() / scale);
        DrawPageItems(painter, items);
        // The items are placed from the corner of the paper but the contents from the corner of
        // the area. Without the restore, each page would start from the offset of the one before.
        painter.save();
        painter.translate(area.topLeft());
        if (header) {
            header->DrawPage(painter, 0);
            painter.translate(0, headerHeight);
        }
        pages.DrawPage(painter, n);
        painter.restore();
    }
    painter.end();
}

// Lays the document out without painting it. The callers here ask only whether there is anything
// to print; the total shown on the pages is counted by PaintDocument itself.
int TRVE_Frame::CountPrintPages(bool details)
{
    const QSizeF page = Printer()->pageLayout().fullRect(QPageLayout::Inch).size() * kDocumentDpi;
    const double bottomMM = details ? 12 : BottomMarginMM;
    const QSizeF body(page.width() - mmToPx(RVPrint1.LeftMarginMM + RVPrint1.RightMarginMM),
                      page.height() - mmToPx(12 + bottomMM));
    const TRVPagePainter pages({details ? rveDetails->document() : rve->document()}, body);
    // An empty document lays out to one empty paragraph: no pages.
    const QTextDocument* doc = details ? rveDetails->document() : rve->document();
    return doc->isEmpty() ? 0 : pages.PageCount();
}

bool TRVE_Frame::PreparePrint(bool details)
{
    // A reference, so the orientation chosen in the setup goes back into the frame's own setting,
    // as 1 for landscape or 0 for portrait. It is read back even when the setup is cancelled.
    int& orientation = details ? DetailsOrientation : PageOrientation;
    QPrinter* printer = Printer();
    printer->setPageOrientation(orientation != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const bool accepted = ShowPageSetup(printer);
    orientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    // PrintPageItems prints this title, so it has to be set before any page is painted.
    PrintTitle = details ? DetailsDefinition.Title : ReportTitle;
    return accepted;
}

void TRVE_Frame::PrintPages(bool details, const QString& jobTitle)
{
    QPrinter* printer = Printer();
    printer->setDocName(jobTitle);
    // The printer object is shared and keeps its settings, so each job is set back to one copy.
    printer->setCopyCount(1);
    printer->setCollateCopies(false);
    PaintDocument(printer, details);
}

void TRVE_Frame::ShowPreview(bool details)
{
    // Unlike the print buttons, the preview goes on when the page setup is cancelled, with the
    // orientation the printer then has.
    PreparePrint(details);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int pages = CountPrintPages(details);
    if (pages < 1) {
        // Override cursors are stacked, so each way out has to take back the one set above.
        QApplication::restoreOverrideCursor();
        return;
    }
    // The form is made once and reused, so everything that differs between report and details is
    // set anew at each call.
    auto* form = static_cast<TPreview_Form*>(PreviewForm);
    if (!form) {
        form = new TPreview_Form(Printer());
        PreviewForm = form;
    }
    const QString title = details ? DetailsDefinition.Title : ReportTitle;
    form->IsLandscape = details ? DetailsOrientation : PageOrientation;
    // Both functions must be in place before updatePreview, which has the pages painted. They hold
    // this frame's pointer and their own copy of details.
    form->PaintPages = [this, details](QPrinter* printer) { PaintDocument(printer, details); };
    form->PrintPages = [this, details](const QString& job) { PrintPages(details, job); };
    form->rvpp->updatePreview();
    // The preview offers printing only when the matching print button of the frame is not hidden.
    form->ShowPrintButton(details ? !btnPrn_Details->isHidden() : !btnPrn->isHidden());
    form->Button1Click();
    form->PreviewTitle = title;
    // exec returns only when the form is closed, so the wait cursor has to go before it.
    QApplication::restoreOverrideCursor();
    form->exec();
}

void TRVE_Frame::btnPreviewClick()
{
    ShowPreview(false);
}

void TRVE_Frame::btnPreview_DetailsClick()
{
    ShowPreview(true);
}

void TRVE_Frame::btnPrnClick()
{
    // The setup comes before the count because the orientation changes the room on a page.
    // Cancelling it ends the job, and an empty document sends nothing to the printer.
    if (!PreparePrint(false))
        return;
    if (CountPrintPages(false) > 0)
        PrintPages(false, ReportTitle);
}

void TRVE_Frame::btnPrn_DetailsClick()
{
    if (!PreparePrint(true))
        return;
    if (CountPrintPages(true) > 0)
        PrintPages(true, DetailsDefinition.Title);
}
