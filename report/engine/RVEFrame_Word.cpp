// Word documents: the library's Word export, the copy-to-Word button, the
// conversion of the body and of the details panel. The word processor the
// system drove is our DOCX writer; what the user saw of it left open is the
// written file opened with the desktop's program.
#include "RVEFrame.h"

#include "DialogService.h"
#include "LocalClock.h"
#include "RVPagePainter.h"
#include "ShellOpen.h"
#include "writers/DocxWriter.h"
#include "TargetFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

// A name ending in ".docx" in any case stays; a final ".doc" becomes
// ".docx"; any other name gets ".docx".
QString docxName(const QString& name)
{
    if (name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        return name;
    if (name.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        return name.left(name.size() - 4) + QStringLiteral(".docx");
    return name + QStringLiteral(".docx");
}

}  // namespace

TPageSetup TRVE_Frame::OfficePage(int orientation)
{
    TPageSetup page;
    page.Orientation = orientation;
    return page;
}

TDocModel TRVE_Frame::BodyModel() const
{
    TDocModel model;
    if (HeaderBandMode == 1 && !rveHeader->document()->isEmpty())
        model = WalkDocument(*rveHeader->document());
    model.Append(WalkDocument(*rve->document()));
    return model;
}

void OpenSavedFile(const QString& path)
{
    if (!ShellOpen::OpenFile(path))
        DialogService::ShowMessage(QStringLiteral("文件已保存：\r") + QDir::toNativeSeparators(path));
}

void TRVE_Frame::OpenForUser(const QString& path) const
{
    if (!ExportRenamed || path != ResultFilePath) {
        OpenSavedFile(path);
        return;
    }
    // The user looks for the name they know: they hear the one it took.
    DialogService::ShowMessage(TTargetFile::KeptNotice(path));
    ShellOpen::OpenFile(path);
}

// The page header holds the title, the footer the save time and the page
// numbers, in the report's language.
QString TRVE_Frame::WriteWordFile(const TDocModel& content, const QString& target, int orientation)
{
    const bool english = LanguageType != 0;
    TDocxOptions options;
    options.Page = OfficePage(orientation);
    options.Title = ReportTitle;
    options.HeaderText = ReportTitle;
    options.HeaderFont = english ? QStringLiteral("Arial") : QStringLiteral("宋体");
    options.HeaderSize = 10;
    options.FooterText = (english ? QStringLiteral("Saved:") : QStringLiteral("保存时间:"))
                         + ReportStampTime(LocalClock::Now()) + QStringLiteral("\t\t\t\t");
    options.FooterFont = options.HeaderFont;
    options.FooterSize = 9;
    options.FooterPageFields = true;
    QString error;
    QString written = target;
    return WriteDocx(target, content, options, error, KeepOtherFile ? &written : nullptr) ? written : QString();
}

void TRVE_Frame::ExportDocFile()
{
    KeepOtherFile = true;
    const auto cleared = qScopeGuard([this] { KeepOtherFile = false; });
    ConvertToDocFile(WorkFolder + QLatin1Char('/') + TTargetFile::FittedName(ExportBaseName() + QStringLiteral(".docx")));
}

bool TRVE_Frame::ConvertToDocFile(const QString& fileName)
{
    return ConvertRvfToDoc(fileName, 0);
}

void TRVE_Frame::btnCopyToWordClick()
{
    SaveDialog1.Title = QStringLiteral("选择保存类别及文件");
    SaveDialog1.Filter = QStringLiteral("Word文档 (*.docx)|*.docx|");
    SaveDialog1.DefaultExt = QStringLiteral("docx");
    SaveDialog1.FileName = ReportTitle;
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(this, SaveDialog1);
    if (!answer.Accepted)
        return;
    // Started by the button for this export only.
    ExportByButton = 1;
    const auto cleared = qScopeGuard([this] { ExportByButton = 0; });
    ConvertRvfToDoc(answer.Path, 0);
}

bool TRVE_Frame::ConvertRvfToDoc(const QString& fileName, int closeSwitch)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ExportStatus = 2;
    const QString target = TTargetFile::FittedPath(docxName(fileName));
    if (TargetRefused(target, QStringLiteral("Word"))) {
        ExportStatus = 10;
        return false;
    }
    // Our writer stands for the first program the system tried; so neither
    // "无法启动Word或WPs,可能尚未安装或文件已经损坏！" nor the second program
    // can come up here.
    OfficeKind = 0;
    ExportRenamed = false;
    const QString written = WriteWordFile(BodyModel(), target, PageOrientation);
    if (written.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("转换为Word文档时出错！"));
        ExportStatus = 10;
        return false;
    }
    if (!QFileInfo::exists(written)) {
        ResultFilePath = QStringLiteral("生成Word文档出错！\r") + target;
        ExportStatus = 10;
        return false;
    }
    ExportStatus = 9;
    ResultFilePath = written;
    ExportRenamed = written != target;
    if (ExportByButton == 1 && closeSwitch == 0)
        OpenForUser(written);
    return true;
}

void TRVE_Frame::ConvertDetailsToDoc(const QString& fileName)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString target = TTargetFile::FittedPath(FileBaseName(fileName) + QStringLiteral(".docx"));
    if (TargetRefused(target, QStringLiteral("Word")))
        return;
    OfficeKind = 0;
    const QString written = WriteWordFile(WalkDocument(*rveDetails->document()), target, DetailsOrientation);
    if (written.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("转换为Word文档时出错！"));
        return;
    }
    OpenForUser(written);
}
