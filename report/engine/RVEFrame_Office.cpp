// The conversions the system left to the office programs: the workbook and
// the Word document written by our writers from the content the HTML file
// was made from. The HTML file itself is only the caller's to delete.
#include "RVEFrame.h"

#include "DialogService.h"
#include "writers/DocxWriter.h"
#include "writers/SheetModel.h"
#include "TargetFile.h"
#include "writers/XlsxWriter.h"

#include <QFileInfo>

// Returns true when the caller must stop; the user has then already been told why. An empty reason
// means the target may be written.
bool TRVE_Frame::TargetRefused(const QString& target, const QString& kind)
{
    const QString reason = TTargetFile::RefusalReason(target, KeepOtherFile);
    if (reason.isEmpty())
        return false;
    DialogService::ShowMessage(QStringLiteral("生成") + kind + QStringLiteral("文档出错：") + reason
                               + QStringLiteral("！\r") + target);
    return true;
}

// ExportStatus follows the work: 3 while it runs, 9 when the workbook is there, 10 on every
// failure. ResultFilePath holds the written path only after success.
bool TRVE_Frame::ConvertToXlsByAutomation(const QString& htmlFile, const QString& base)
{
    Q_UNUSED(htmlFile);
    const QString target = base + QStringLiteral(".xlsx");
    ExportStatus = 3;
    if (TargetRefused(target, QStringLiteral("Excel"))) {
        ExportStatus = 10;
        return false;
    }
    OfficeKind = 0;
    TSheetModel sheet;
    // Declared outside the switch so that the model of the Body case is still alive when WriteXlsx
    // runs.
    TDocModel body;
    switch (SheetSource) {
    case TSheetSource::Main: {
        const TTableDefinition& d = TableDefinition;
        // Without columns the case ends before the divisions by cols below. The sheet then stays
        // empty but still goes to the writer.
        const int cols = d.ColumnCount;
        if (cols < 1)
            break;
        // The document's "序号" column comes first when it has one. The
        // document numbers its subtotal rows too, which the workbook leaves
        // out: the workbook counts its own rows, from 1 in each group, so no
        // number is missing.
        const int lead = TableRowNumbers.isEmpty() ? 0 : 1;
        const TCellTextList& cells = TableCellTexts;
        QStringList numbers;
        int counted = 0;
        for (const QString& number : TableRowNumbers) {
            if (number.isEmpty()) {
                numbers << QString();
                continue;
            }
            // A "1" in the document starts a new group, and an empty number stays empty without
            // being counted. So "1", "2", "", "4", "1" becomes "1", "2", "", "3", "1".
            counted = number == QLatin1String("1") ? 1 : counted + 1;
            numbers << QString::number(counted);
        }
        sheet.ColumnCount = cols + lead;
        // Rounds up, so a last row that is not full still counts: 10 cells in 4 columns give (10 +
        // 3) / 4 = 3 rows, and the two missing cells read as empty.
        sheet.RowCount = static_cast<int>((cells.size() + cols - 1) / cols);
        // The texts are taken by reference and must not change until WriteXlsx is done, while the
        // numbers are copied because they end with this case. With 4 columns and a number column,
        // row 2, column 1 reads cell 2 * 4 + 1 - 1 = 8.
        sheet.Cell = [&cells, numbers, cols, lead](int row, int col) {
            if (col < lead)
                return row < numbers.size() ? numbers[row] : QString();
            const qsizetype i = static_cast<qsizetype>(row) * cols + col - lead;
            return i < cells.size() ? cells[i] : QString();
        };
        if (lead) {
            sheet.HeaderTitles << QStringLiteral("序号");
            sheet.ColumnWidths.push_back(FirstColumnWidth * 3 / 2);
        }
        for (int c = 0; c < cols; ++c) {
            sheet.HeaderTitles << d.Columns[c].HeaderText;
            sheet.ColumnWidths.push_back(d.Columns[c].Width * 3 / 2);
        }
        // Captions are keyed by the index of a cell, not of a row: with 4 columns, cell 12 puts
        // its caption at row 3.
        for (const auto& [cell, caption] : TableGroupCaptions)
            sheet.RowCaptions.emplace_back(static_cast<int>(cell / cols),
                                           QString(caption).replace(QLatin1Char('\t'), QStringLiteral("  ")));
        sheet.Caption = SheetCaption;
        break;
    }
    case TSheetSource::Details: {
        const int n = DetailsDefinition.ColumnCount;
        sheet = SheetOfCellTexts(DetailsCellTexts, n);
        for (int c = 0; c < n; ++c) {
            // The title is a copy, so removing the line breaks for the sheet leaves the panel's
            // own column title as it is.
            QString title = DetailsColumns[c].HeaderText;
            sheet.HeaderTitles << title.remove(QLatin1Char('\r'));
            sheet.ColumnWidths.push_back(DetailsColumns[c].Width * 3 / 2);
        }
        sheet.Caption = SheetCaption;
        break;
    }
    case TSheetSource::Body:
        body = BodyModel();
        sheet = SheetOfDocument(body);
        break;
    }
    sheet.Page = OfficePage(SheetSource == TSheetSource::Details ? DetailsOrientation : PageOrientation);
    sheet.Title = SheetTitle;
    QString error;
    QString written = target;
    ExportRenamed = false;
    // With KeepOtherFile the writer may choose another name and hands it back in written.
    // Otherwise written stays equal to target, and ExportRenamed remains false.
    if (!WriteXlsx(target, sheet, error, KeepOtherFile ? &written : nullptr)) {
        DialogService::ShowMessage(QStringLiteral("Office工作异常！"));
        ExportStatus = 10;
        return false;
    }
    if (!QFileInfo::exists(written)) {
        ResultFilePath = QStringLiteral("生成Excel文档出错！");
        ExportStatus = 10;
        return false;
    }
    ExportStatus = 9;
    ResultFilePath = written;
    ExportRenamed = written != target;
    if (ExportByButton == 1)
        OpenForUser(written);
    return true;
}

// The outcome is told only by the return value; ExportStatus and ResultFilePath are not touched
// here. The document is made from the body view alone.
bool TRVE_Frame::ConvertToDocByAutomation(const QString& htmlFile, const QString& base)
{
    Q_UNUSED(htmlFile);
    const QString target = base + QStringLiteral(".docx");
    if (TargetRefused(target, QStringLiteral("Word")))
        return false;
    OfficeKind = 0;
    TDocxOptions options;
    options.Page = OfficePage(PageOrientation);
    options.Title = SheetTitle;
    QString error;
    if (!WriteDocx(target, WalkDocument(*rve->document()), options, error)) {
        DialogService::ShowMessage(QStringLiteral("Office运行异常！"));
        return false;
    }
    // The system's word processor stayed open with the document.
    OpenForUser(target);
    return true;
}
