// The result publishing page: the two drop targets and the routes a dropped
// file takes (result document, spreadsheet import, athlete photo).
#include "UForm_Result_IRS.h"

#include "FileDropArea.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "VRS_Function.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

enum class FileKind { None, Document, Sheet, Xml, Picture };

// Decides by the last suffix alone, ignoring case and never opening the file: "list.xls.PDF" is a
// document. A suffix outside these lists, such as "jpeg", gives None.
FileKind kindOf(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext == QLatin1String("PDF") || ext == QLatin1String("DOC") || ext == QLatin1String("DOCX"))
        return FileKind::Document;
    if (ext == QLatin1String("XLS") || ext == QLatin1String("XLSX"))
        return FileKind::Sheet;
    if (ext == QLatin1String("XML"))
        return FileKind::Xml;
    if (ext == QLatin1String("JPG") || ext == QLatin1String("PNG"))
        return FileKind::Picture;
    return FileKind::None;
}

// Returns -1 for text that is no number, which the upload code treats as "no schedule given". " 12
// " gives 12, while "12a" and an empty text give -1.
int scheduleNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// The server's reason as part of a file name: no separators or control
// characters and short, so the renamed picture stays in its folder.
QString nameSafeReason(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isPrint() && c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char(':')
            && c != QLatin1Char('*') && c != QLatin1Char('?') && c != QLatin1Char('"') && c != QLatin1Char('<')
            && c != QLatin1Char('>') && c != QLatin1Char('|'))
            out += c;
    }
    // Runs after the filter, so "a:1/b..c" ends as "a1b_c". Trimming comes after the cut to 40
    // characters, so the cut cannot leave a blank at the end. The result may be empty, and
    // uploadPicture has a fallback for that.
    out.replace(QLatin1String(".."), QLatin1String("_"));
    return out.left(40).trimmed();
}

}  // namespace

QStringList TFrmResult_IRS::DroppedFiles(const QMimeData* data)
{
    return TDragFiles::LocalFiles(data);
}

// The first file alone decides the kind for the whole drag, and DropKind carries that decision to
// dtResultDocDragDrop. A drag without local files leaves DropKind as it was.
Qt::DropAction TFrmResult_IRS::dtResultDocDragOver(const QMimeData* data)
{
    const QStringList files = DroppedFiles(data);
    if (files.isEmpty())
        return Qt::IgnoreAction;
    UpdatePublishTitle(QString());
    switch (kindOf(files.first())) {
    case FileKind::Document:
    case FileKind::Sheet:
    case FileKind::Xml:
        DropKind = 1;
        return Qt::CopyAction;
    case FileKind::Picture:
        DropKind = 2;
        // Pictures are offered as a move because uploadPicture removes or renames the source file;
        // documents and sheets stay where they are.
        return Qt::MoveAction;
    case FileKind::None:
        break;
    }
    DropKind = 0;
    return Qt::IgnoreAction;
}

// This target refuses pictures and does not set DropKind, which only the first target uses.
Qt::DropAction TFrmResult_IRS::dtResultDoc2DragOver(const QMimeData* data)
{
    const QStringList files = DroppedFiles(data);
    if (files.isEmpty())
        return Qt::IgnoreAction;
    UpdatePublishTitle(QString());
    const FileKind kind = kindOf(files.first());
    return kind == FileKind::Document || kind == FileKind::Sheet || kind == FileKind::Xml ? Qt::CopyAction
                                                                                          : Qt::IgnoreAction;
}

void TFrmResult_IRS::dtResultDocDragDrop(const QMimeData* data)
{
    const QStringList files = DroppedFiles(data);
    if (files.isEmpty() || !DM)
        return;
    // Only the document kinds are limited to one file; several pictures may be dropped together.
    // The loop then looks at each file's own kind again, since the drag was judged by its first
    // file.
    if (files.size() > 1 && DropKind == 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    for (const QString& file : files) {
        switch (kindOf(file)) {
        case FileKind::None:
        case FileKind::Xml:
            DialogService::ShowMessage(QStringLiteral("暂不支持该类文档上传！"));
            // An unsupported file ends the whole drop, so files after it are not handled, while
            // those before it have already been processed.
            return;
        case FileKind::Document:
            UploadDroppedDocument(file, QString());
            break;
        case FileKind::Sheet:
            ImportDroppedSheet(file, QString());
            break;
        case FileKind::Picture:
            uploadPicture(file);
            break;
        }
    }
}

// The fate of the local file shows the outcome: deleted after success, untouched when unreadable,
// renamed with the reason after any other error.
void TFrmResult_IRS::uploadPicture(const QString& file)
{
    // The game's own organisation: a game of another one is not found under the login's.
    const int code = DM->ImportGameAthletePhotoFile(file, DM->GameOrgId, QString::number(CurGameID));
    if (code == 0) {
        QFile::remove(file);
        return;
    }
    if (code == TDM::PictureFileUnreadable)
        return;
    const QString reason = nameSafeReason(DM->CallErrorText());
    // The reason follows the full name, so "a.jpg" with code 5 and no usable reason becomes
    // "a.jpg.5", which kindOf no longer takes for a picture. If that name exists already, the
    // rename fails and the file keeps its old name.
    QFile::rename(file, file + QLatin1Char('.') + (reason.isEmpty() ? QString::number(code) : reason));
}

void TFrmResult_IRS::dtResultDoc2DragDrop(const QMimeData* data)
{
    const QStringList files = DroppedFiles(data);
    // A document dropped here belongs to the item chosen in the tree, so without a real schedule
    // and sport nothing happens. Only the first file is used.
    if (files.isEmpty() || ItemScheduleID.isEmpty() || ItemScheduleID == QLatin1String("-1") || ItemSportID.isEmpty()
        || !DM)
        return;
    const QString& file = files.first();
    switch (kindOf(file)) {
    case FileKind::Document:
        UploadDroppedDocument(file, ItemScheduleID);
        break;
    case FileKind::Sheet:
        ImportDroppedSheet(file, ItemScheduleID);
        break;
    default:
        DialogService::ShowMessage(QStringLiteral("暂不支持该类文档上传！"));
        break;
    }
}

bool TFrmResult_IRS::UploadDroppedDocument(const QString& file, const QString& scheduleText)
{
    if (!QFileInfo(file).isFile()) {
        UpdatePublishTitle(QStringLiteral("上传文件不存在！"));
        return false;
    }
    // The caller's number is kept apart because the other variable goes into the upload call and
    // is read again afterwards. The branch below must test what came in.
    const int given = scheduleNumber(scheduleText);
    int schedule = given;
    dtResultDoc->setCursor(Qt::BusyCursor);
    const int code = DM->UploadResultDocument(file, QString::number(CurGameID), CurSportID, schedule);
    // The cursor is restored before the result is checked, so a failed upload does not leave it
    // busy.
    dtResultDoc->unsetCursor();
    if (code != 0) {
        UpdatePublishTitle(DM->CallErrorText());
        return false;
    }
    // Without a given schedule the tree is refilled and the editor closed, using the page's
    // current game and sport. With one, only the document list of the chosen item is refreshed.
    if (given == -1) {
        DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, ListsSportID, ScheduleLevel);
        DM->FillProcessingDocs(ListSchdules, DM->GameOrgId, QString::number(CurGameID), ListsSportID,
                               QString::number(schedule), 2);
        plResultDoc_ArrangeInfo->setEnabled(false);
        btnAddSchedule->setEnabled(true);
        btnSaveSchedule->setEnabled(false);
    } else {
        DM->FillProcessingDocs(ListSchdules, ItemOrgID, ItemGameID, ItemSportID, QString::number(given), 2);
    }
    UpdatePublishTitle(QString());
    return true;
}

int TFrmResult_IRS::ImportDroppedSheet(const QString& file, const QString& scheduleText)
{
    if (!QFileInfo(file).isFile()) {
        UpdatePublishTitle(QStringLiteral("上传文件不存在！"));
        return 0;
    }
    const int schedule = scheduleNumber(scheduleText);
    UpdatePublishTitle(QString());
    DM->RefreshFunctionPass();
    const int code = PublishClient->PrepareResultFile(file, schedule);
    if (code != 0) {
        UpdatePublishTitle(PublishClient->ErrorText());
        return code;
    }
    // The tree is refilled only after the client accepts the sheet, and for the sport selected in
    // the box, not for ListsSportID as with documents.
    DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, SportIDs.value(cmbGameSport->currentIndex()),
                         ScheduleLevel);
    return 0;
}

// Returns true for the enter, move and drop events it handles itself and false for the rest, so
// other widgets and the leave event keep their normal handling.
bool TFrmResult_IRS::dropEventFilter(QObject* watched, QEvent* event)
{
    const bool first = watched == dtResultDoc;
    if (!first && watched != dtResultDoc2)
        return false;
    // The window system delivers one drag at a time to the whole program.
    static TDragFiles dragged;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast also holds for the enter event, whose class derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        dragged.Over(drag->mimeData());
        const Qt::DropAction action = first ? dtResultDocDragOver(drag->mimeData()) : dtResultDoc2DragOver(drag->mimeData());
        if (action == Qt::IgnoreAction) {
            // A widget that refuses the enter event gets no later leave event, so the drag is
            // ended here.
            dragged.Left();
            drag->ignore();
        } else {
            // The handler's action is set before a plain accept, because acceptProposedAction
            // would replace it with the proposed one.
            drag->setDropAction(action);
            drag->accept();
        }
        return true;
    }
    case QEvent::DragLeave:
        dragged.Left();
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = dragged.Dropped(drop->mimeData());
        // The drop is accepted before the handlers run, as they can open dialogs or wait for an
        // upload.
        drop->acceptProposedAction();
        if (first)
            dtResultDocDragDrop(data);
        else
            dtResultDoc2DragDrop(data);
        return true;
    }
    default:
        return false;
    }
}
