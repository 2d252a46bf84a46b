// Schedule upkeep: the entry fields and their three buttons, the drop target
// for schedule and entry workbooks and XML result documents, and the small
// popup menu of the schedule panel.
#include "UForm_Result_VRS.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FrmMainNew.h"
#include "ResultOdfDocument.h"
#include "ShellOpen.h"
#include "VRS_Function.h"

#include <QComboBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Both drag handlers take their file list from here. Null data, data without URLs or only
// non-local URLs such as web links give an empty list, which the callers take as nothing to do.
// The order of the drop is kept, so the first entry is the same file in both handlers.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// Only the part after the last dot counts, so "plan.v2.xlsx" gives ".XLSX". A name without a
// suffix gives an empty string, which importableSuffix refuses.
QString dottedUpperSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
}

// Expects the dotted upper-case form that dottedUpperSuffix returns; "xlsx" or ".xlsx" would not
// match.
bool importableSuffix(const QString& suffix)
{
    return suffix == QLatin1String(".XLS") || suffix == QLatin1String(".XLSX") || suffix == QLatin1String(".XML");
}

QString comboText(const QComboBox* box)
{
    return box->currentText().trimmed();
}

}  // namespace

// A blank or whitespace-only setting counts as unset and falls back to a folder under the user's
// documents. The path is only composed here; ImportOdfPdf creates the folder before writing.
QString TFrmResult_VRS::PdfOutputFolder()
{
    QString folder = DeploySettings::Value(QStringLiteral("Results"), QStringLiteral("PdfOutputFolder")).trimmed();
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QStringLiteral("QuorvanePdf"));
    return folder;
}

// ---- entry fields ----------------------------------------------------------------------------

void TFrmResult_VRS::btnAddSchedule_VRSClick()
{
    if (ChosenSportId.isEmpty() || ChosenSportId == QLatin1String("XX"))
        return;
    // With -1 no schedule is selected, so the delete handler returns at once while a new entry is
    // being typed.
    CurScheduleId = -1;
    for (QComboBox* box : {edtScheduleGender_VRS, edtScheduleGroup_VRS, edtScheduleEvent_VRS, edtScheduleRound_VRS})
        box->setEditText(QString());
    for (QLineEdit* edit : {edtScheduleTime_VRS, edtScheduleMatch_VRS, edtScheduleVenue_VRS})
        edit->clear();
    // The date starts from the current game date instead of blank, and the operator can overwrite
    // it.
    edtScheduleDate_VRS->setText(CurGameDate);
    plResultVRS_ArrangeInfo->setEnabled(true);
    btnAddSchedule_VRS->setEnabled(false);
    btnSaveSchedule_VRS->setEnabled(true);
}

void TFrmResult_VRS::btnSaveSchedule_VRSClick()
{
    const QString match = edtScheduleMatch_VRS->text().trimmed();
    // The same match text goes out as both the first and the fifth argument.
    const int ret = OnsiteClient->AddArrangeEvent(
        match, comboText(edtScheduleEvent_VRS), comboText(edtScheduleGroup_VRS), comboText(edtScheduleGender_VRS),
        match, comboText(edtScheduleRound_VRS), edtScheduleDate_VRS->text().trimmed(),
        edtScheduleTime_VRS->text().trimmed(), edtScheduleVenue_VRS->text().trimmed());
    // On failure the fields are left as typed, so the operator can correct them and press save
    // again. The tree is read anew only after a success.
    if (ret != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    ReloadScheduleTree();
}

void TFrmResult_VRS::btnDeleteSchdule_VRSClick()
{
    if (CurScheduleId == -1)
        return;
    // Any answer other than Yes leaves the schedule untouched.
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？"))
        != DialogService::Yes)
        return;
    if (OnsiteClient->RemoveSchedule(CurScheduleId) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    ReloadScheduleTree();
}

// ---- drop target --------------------------------------------------------------------------

void TFrmResult_VRS::dtScheduleListDragOver(QDragMoveEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    UpdateOnsiteTitle();
    // Only the suffix of the first file decides here. The file name is not looked at until the
    // drop, so a workbook accepted while dragging can still match no import.
    if (importableSuffix(dottedUpperSuffix(files.first()))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void TFrmResult_VRS::dtScheduleListDragDrop(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    // The drop is accepted before the import starts, so its acceptance does not depend on how the
    // import ends.
    event->acceptProposedAction();
    ImportDroppedFile(files.first());
}

void TFrmResult_VRS::ImportDroppedFile(const QString& path)
{
    const QString suffix = dottedUpperSuffix(path);
    // Upper-casing lets "Schedule_day1.xlsx" match the SCHEDULE test below.
    const QString name = QFileInfo(path).fileName().toUpper();
    if (!importableSuffix(suffix)) {
        DialogService::ShowMessage(QStringLiteral("暂不支持该类文档上传！"));
        return;
    }
    // XML ends here without reaching the tree reload, since it only writes a PDF to disk.
    if (suffix == QLatin1String(".XML")) {
        ImportOdfPdf(path);
        return;
    }
    int ret = 0;
    bool shownByClient = false;
    // The schedule test comes first, so a name holding both "日程" and "报名" is imported as a
    // schedule.
    if (name.contains(QStringLiteral("日程")) || name.contains(QLatin1String("SCHEDULE"))) {
        ret = OnsiteClient->ImportScheduleSheet(path);
    } else if (name.contains(QStringLiteral("报名"))) {
        ret = OnsiteClient->ImportAthleteInfoSheet(path);
        // The entry upload shows a failing batch's error itself; only the
        // refusals before any batch went out are left to show here.
        shownByClient = ret != 0 && ret != VrsCode::NotSet && ret != VrsCode::NoUserSession
                        && !(ret == VrsCode::NoRows && OnsiteClient->ImportRowsRead() == 0);
    } else {
        return;
    }
    // With NoRows and a read count of 0, shownByClient is false and the message appears here; with
    // NoRows after 50 rows read it is true and a second message is suppressed.
    if (ret != 0) {
        if (!shownByClient)
            DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    ReloadScheduleTree();
}

void TFrmResult_VRS::ImportOdfPdf(const QString& path)
{
    QFile file(path);
    TOdfDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc = ReadOdfDocument(file);
    // A file that cannot be read or parsed is as unrecognisable as a wrong root.
    if (!doc.wellFormed || doc.root.toLower() != QLatin1String("odfbody")) {
        DialogService::ShowMessage(QStringLiteral("文档不可识别"));
        return;
    }
    // A well-formed document lacking its competition or its PDF ends quietly, with no message and
    // nothing written.
    if (!doc.hasCompetition || !doc.hasPdf)
        return;
    // The name comes from the dropped file: it must stay a bare name inside the folder.
    const QString name =
        doc.subtype + QLatin1Char('-') + doc.code + QLatin1Char('-') + doc.version + QStringLiteral(".pdf");
    // Subtype "A", code "B" and version "1" give "A-B-1.pdf". The name is used only if
    // BareDocumentName returns it unchanged; an altered name is refused, not replaced by the
    // altered form.
    if (ShellOpen::BareDocumentName(name) != name) {
        DialogService::ShowMessage(QStringLiteral("文档名称无效，不能保存！"));
        return;
    }
    const QString folder = PdfOutputFolder();
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(name);
    // Base64 in XML is commonly broken into lines.
    QString base64 = doc.pdf;
    base64.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!TSQLServerFunc::SaveBase64ToFile(base64, target))
        DialogService::ShowMessage(QStringLiteral("文档保存失败：") + QDir::toNativeSeparators(target));
}

// ---- the schedule panel's popup menu ------------------------------------------------------

void TFrmResult_VRS::Panel1MouseMove(const QPoint& at)
{
    // Kept because the double-click handler receives no position of its own and places the menu
    // from these values.
    PointerX = at.x();
    PointerY = at.y();
}

void TFrmResult_VRS::Panel1DblClick()
{
    // The stored position is relative to Panel9, hence the mapping to screen coordinates. A
    // pointer at (100, 50) opens the menu at (120, 50) within the panel, 20 pixels to the right.
    pmFunc_Schedule->popup(Panel9->mapToGlobal(QPoint(PointerX + 20, PointerY)));
}

void TFrmResult_VRS::mScheduleDeleteClick()
{
    // Acts on the result-document tab's selection, which this page never shows.
}

void TFrmResult_VRS::mSchduleModifyClick()
{
    // Enables only the result-document tab's fields, which stay invisible here.
}

void TFrmResult_VRS::mResultEntryListClick()
{
    // ChosenGameId starts at -1, so nothing opens until a game has been chosen, nor while there is
    // no main form.
    if (ChosenGameId > 0 && NewMainForm)
        NewMainForm->OpenGameEntryPage(ChosenGameId, ChosenGameName);
}
