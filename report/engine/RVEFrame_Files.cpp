// The frame's file entries: open, save-as, the Excel exports and the
// details panel's Excel, copy and Word buttons.
#include "RVEFrame.h"

#include "DialogService.h"
#include "writers/DocLoader.h"
#include "writers/HtmlWriter.h"
#include "writers/RtfWriter.h"
#include "writers/RvfFormat.h"
#include "TargetFile.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextDocumentFragment>

namespace {

// A base name here gets ".htm", ".docx" or ".xlsx".
constexpr int kLongestExtensionBytes = 5;

auto busyCursor()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

}  // namespace

void TRVE_Frame::btnOpenClick()
{
    OpenDialog1.Title = QStringLiteral("选择导入类别及文件");
    OpenDialog1.Filter = QStringLiteral("Word文档 (*.docx)|*.docx|内部格式文档 (*.rvf)|*.rvf|");
    const FileDialogService::TAnswer answer = FileDialogService::OpenFile(this, OpenDialog1);
    if (!answer.Accepted)
        return;
    bool imported = false;
    {
        const auto cursor = busyCursor();
        const int textStyle = rve->CurTextStyleNo();
        const int paraStyle = rve->CurParaStyleNo();
        // Read into a scratch model: the document is replaced only when the
        // file reads whole. A Word file needs a text converter, which this
        // platform has not.
        if (answer.FilterIndex == 2) {
            TDocModel model;
            QString error;
            if (ReadRvf(answer.Path, rvs, model, error)) {
                LoadDocModel(*rve, model);
                ExportStatus = 0;
                rve->ApplyTextStyle(textStyle);
                rve->ApplyParaStyle(paraStyle);
                imported = true;
            }
        }
    }
    if (!imported) {
        DialogService::ShowMessage(QStringLiteral("导入文件出错"));
        return;
    }
    rve->Format();
    rve->Change();
}

void TRVE_Frame::btnSaveAsClick()
{
    SaveDialog1.Title = QStringLiteral("选择保存类别及文件");
    SaveDialog1.Filter = QStringLiteral(
        "Word文档 (*.docx)|*.docx|网页文档 (*.htm)|*.htm|EXCEL文档 (*.xlsx)|*.xlsx|内部格式文档 (*.rvf)|*.rvf|"
        "RTF格式文档 (*.rtf)|*.rtf|");
    SaveDialog1.DefaultExt = QStringLiteral("docx");
    SaveDialog1.FileName = ReportTitle;
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(this, SaveDialog1);
    if (!answer.Accepted)
        return;
    bool ok = false;
    bool told = false;
    {
        const auto cursor = busyCursor();
        const QString name = TTargetFile::FittedPath(answer.Path);
        const QString base = TTargetFile::FittedBase(FileBaseName(answer.Path), kLongestExtensionBytes);
        const QString htm = base + QStringLiteral(".htm");
        QString error;
        switch (answer.FilterIndex) {
        case 1:
            // The Word document is written from the body, also for a
            // spreadsheet table; no HTML file is needed on the way.
            ok = ConvertToDocByAutomation(htm, base);
            break;
        case 2:
            ok = WriteHtml(name, *rve->document(), SheetTitle, error);
            break;
        case 3:
            // The workbook is opened or announced, as the Word document is.
            ExportByButton = 1;
            if (HasTable) {
                told = RefusedUnlistedTable();
                ok = !told && WriteTableAsExcelHtml(base, ReportTitle, 1);
            } else {
                SheetSource = TSheetSource::Body;
                ConvertToXlsByAutomation(htm, base);
                ok = true;
            }
            break;
        case 4:
            ok = WriteRvf(name, WalkDocument(*rve->document()), rvs, error);
            break;
        case 5:
            ok = WriteRtf(name, WalkDocument(*rve->document()), OfficePage(PageOrientation), error);
            break;
        default:
            break;
        }
        ExportByButton = 0;
        if (answer.FilterIndex == 1)
            ok = true;  // the conversion reported its own failure
    }
    if (!ok) {
        if (!told)
            DialogService::ShowMessage(QStringLiteral("保存出错!"));
        return;
    }
    // The Word and Excel choices open their file themselves.
    if (answer.FilterIndex == 2 || answer.FilterIndex == 4 || answer.FilterIndex == 5)
        OpenForUser(TTargetFile::FittedPath(answer.Path));
}

QString TRVE_Frame::ExcelExportBase()
{
    return WorkFolder + QLatin1Char('/') + TTargetFile::FittedBaseName(ExportBaseName(), kLongestExtensionBytes);
}

bool TRVE_Frame::RefusedUnlistedTable()
{
    if (HasTableRows && !TableCellTexts.isEmpty() && TableDefinition.ColumnCount >= 1)
        return false;
    // Failed at once, so a wait for this export ends at once too.
    ExportStatus = 10;
    DialogService::ShowMessage(QStringLiteral("没有查询数据！"));
    return true;
}

void TRVE_Frame::ExportExcelFile()
{
    KeepOtherFile = true;
    const auto cleared = qScopeGuard([this] { KeepOtherFile = false; });
    const QString base = ExcelExportBase();
    if (!HasTable) {
        ExportDocFile();
        return;
    }
    if (RefusedUnlistedTable())
        return;
    if (!WriteTableAsExcelHtml(base, ReportTitle, 1) && ExportStatus != 9)
        ExportStatus = 10;
}

void TRVE_Frame::btnToExcelClick()
{
    // Started by the button for this export only.
    ExportByButton = 1;
    const auto cleared = qScopeGuard([this] { ExportByButton = 0; });
    // The button promises a workbook: a paper without a table, an empty
    // report's message among them, becomes a workbook of its text, as the
    // save-as dialog's Excel choice makes it, not a Word document.
    if (!HasTable) {
        KeepOtherFile = true;
        const auto kept = qScopeGuard([this] { KeepOtherFile = false; });
        SheetSource = TSheetSource::Body;
        ConvertToXlsByAutomation(QString(), ExcelExportBase());
        return;
    }
    ExportExcelFile();
}

void TRVE_Frame::ExportExcelToFolder(const QString& folder)
{
    // The user hears so before naming a file that would never come.
    if (HasTable && RefusedUnlistedTable())
        return;
    SaveDialog1.Title = QStringLiteral("选择保存类别及文件");
    SaveDialog1.Filter = QStringLiteral("EXCEL文档 (*.xlsx)|*.xlsx|");
    SaveDialog1.DefaultExt = QStringLiteral("xlsx");
    SaveDialog1.FileName = ReportTitle;
    SaveDialog1.InitialDir = folder;
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(this, SaveDialog1);
    if (!answer.Accepted)
        return;
    bool ok = false;
    {
        const auto cursor = busyCursor();
        const QString base = TTargetFile::FittedBase(FileBaseName(answer.Path), kLongestExtensionBytes);
        if (HasTable) {
            ok = WriteTableAsExcelHtml(base, ReportTitle, 1);
        } else {
            SheetSource = TSheetSource::Body;
            ConvertToXlsByAutomation(base + QStringLiteral(".htm"), base);
            ok = true;
        }
    }
    if (!ok) {
        if (ExportStatus != 9)
            ExportStatus = 10;
        DialogService::ShowMessage(QStringLiteral("保存出错!"));
    }
}

void TRVE_Frame::btnToExcel_DetailsClick()
{
    if (!HasTable) {
        DialogService::ShowMessage(QStringLiteral("该表不支持保存为EXCEL格式!"));
        return;
    }
    // A drill-down that found nothing has no rows to write.
    if (DetailsCellTexts.isEmpty() || DetailsDefinition.ColumnCount < 1) {
        DialogService::ShowMessage(QStringLiteral("没有查询数据！"));
        return;
    }
    SaveDialog1.Title = QStringLiteral("选择保存类别及文件");
    SaveDialog1.Filter = QStringLiteral("EXCEL文档 (*.xlsx)|*.xlsx|");
    SaveDialog1.DefaultExt = QStringLiteral("xlsx");
    SaveDialog1.FileName = DetailsDefinition.Title;
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(this, SaveDialog1);
    if (!answer.Accepted)
        return;
    const QString base = TTargetFile::FittedBase(FileBaseName(answer.Path), kLongestExtensionBytes);
    const auto cursor = busyCursor();
    ExportByButton = 1;
    const auto cleared = qScopeGuard([this] { ExportByButton = 0; });
    WriteDetailsAsExcelHtml(base, DetailsDefinition.Title, 1);
}

void TRVE_Frame::btnCopy_DetailsClick()
{
    rveDetails->SelectAllItems();
    const QTextDocumentFragment fragment = rveDetails->textCursor().selection();
    auto* data = new QMimeData;
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    QApplication::clipboard()->setMimeData(data);
    DialogService::ShowMessage(QStringLiteral("所有内容已复制到剪辑版！"));
}

void TRVE_Frame::btnCopyToWord_DetailsClick()
{
    SaveDialog1.Title = QStringLiteral("选择保存类别及文件");
    SaveDialog1.Filter = QStringLiteral("Word文档 (*.docx)|*.docx|");
    SaveDialog1.DefaultExt = QStringLiteral("docx");
    SaveDialog1.FileName = DetailsDefinition.Title;
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(this, SaveDialog1);
    if (answer.Accepted)
        ConvertDetailsToDoc(answer.Path);
}
