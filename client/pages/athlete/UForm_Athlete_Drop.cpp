// Files dropped on the athlete page: a workbook goes to the import its file
// name names, photos are uploaded under their file names.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FileDropArea.h"
#include "FormHelpers.h"
#include "WorkbookImportChoice.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QHBoxLayout>
#include <QLayout>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// A box that takes files dragged from the desktop.
class TDropBox : public QLabel {
public:
    using Handler = std::function<void(const QStringList&)>;
    TDropBox(QWidget* parent, Handler over, Handler dropped, std::function<int()> kind)
        : QLabel(parent), over(std::move(over)), dropped(std::move(dropped)), kind(std::move(kind))
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { judge(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { judge(event); }
    void dragLeaveEvent(QDragLeaveEvent*) override { files.Left(); }
    void dropEvent(QDropEvent* event) override
    {
        const QStringList paths = files.DroppedFiles(event->mimeData());
        // Disabled while a workbook import runs: a drop then would start a
        // second import inside the first one's row loop.
        if (!isEnabled()) {
            event->ignore();
            return;
        }
        if (paths.isEmpty())
            return;
        event->acceptProposedAction();
        dropped(paths);
    }

private:
    void judge(QDropEvent* event)
    {
        const QStringList paths = files.Over(event->mimeData());
        if (!isEnabled() || paths.isEmpty()) {
            files.Left();
            event->ignore();
            return;
        }
        over(paths);
        const int k = kind();
        if (k == 0) {
            files.Left();
            event->ignore();
            return;
        }
        event->setDropAction(k == 1 ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
    }

    Handler over, dropped;
    std::function<int()> kind;
    TDragFiles files;
};

bool isPicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String("JPG") || suffix == QLatin1String("PNG");
}

}  // namespace

void TFrmAthlete::createDropBoxes(QWidget* importTab, QLayout* importColumn)
{
    dtResultDoc2 = new TDropBox(
        importTab, [this](const QStringList& paths) { dtResultDoc2DragOver(dtResultDoc2, paths); },
        [this](const QStringList& paths) { dtResultDoc2DragDrop(dtResultDoc2, paths); },
        [this] { return DroppedFileKind; });
    dtResultDoc2->setObjectName(QStringLiteral("dtResultDoc2"));
    dtResultDoc2->setText(QStringLiteral(
        "按下鼠标左键将要导入的EXCEL名单（注册名单、制证卡号清单、骨龄结果、文化考试、体能测试等清单）文件拖入此框中放开"));
    dtResultDoc2->setWordWrap(true);
    dtResultDoc2->setAlignment(Qt::AlignCenter);
    dtResultDoc2->setMinimumHeight(48);
    dtResultDoc2->setStyleSheet(QStringLiteral("#dtResultDoc2 { border: 2px dashed #7a9cbf; color: #3b5a7a; padding: 6px; }"));
    auto* row = new QHBoxLayout;
    importColumn->addItem(row);
    row->addWidget(dtResultDoc2, 1);
    lbTarget1_Title = new QLabel(QStringLiteral("导入进度"), importTab);
    lbTarget1_Title->setObjectName(QStringLiteral("lbTarget1_Title"));
    // A summary that names a result workbook wraps beside the box instead
    // of pushing it aside; the width stays fixed, so that the wrapped height
    // never changes the width the scroll box gives the page.
    lbTarget1_Title->setFixedWidth(260);
    lbTarget1_Title->setWordWrap(true);
    lbTarget1_Title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(lbTarget1_Title);

    auto* team = plTeamButtons->layout() ? plTeamButtons->layout() : new QVBoxLayout(plTeamButtons);
    DropTarget2 = new TDropBox(
        plTeamButtons, [this](const QStringList& paths) { DropTarget2DragOver(DropTarget2, paths); },
        [this](const QStringList& paths) { DropTarget2DragDrop(DropTarget2, paths); },
        [this] { return DroppedFileKind; });
    DropTarget2->setObjectName(QStringLiteral("DropTarget2"));
    DropTarget2->setText(QStringLiteral("导入名单"));
    DropTarget2->setAlignment(Qt::AlignCenter);
    DropTarget2->setMinimumHeight(36);
    DropTarget2->setStyleSheet(QStringLiteral("#DropTarget2 { border: 2px dashed #7a9cbf; color: #3b5a7a; }"));
    team->addWidget(DropTarget2);
    lbTarget2_Title = new QLabel(QStringLiteral("导入进度"), plTeamButtons);
    lbTarget2_Title->setObjectName(QStringLiteral("lbTarget2_Title"));
    lbTarget2_Title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    team->addWidget(lbTarget2_Title);

    // One workbook import at a time: both boxes take nothing while one runs.
    if (DM) {
        const auto follow = [this](bool running) {
            dtResultDoc2->setEnabled(!running);
            DropTarget2->setEnabled(!running);
        };
        follow(DM->WorkbookImportRunning());
        connect(DM, &TDM::WorkbookImportRunningChanged, this, follow);
    }
}

WorkbookImport TFrmAthlete::ChooseWorkbookImport(const QString& path)
{
    return WorkbookImportChoice::Choose(path, WorkbookImportChoice::AthletePageRules());
}

int TFrmAthlete::DroppedKind(const QStringList& paths, bool picturesTaken)
{
    // Every file counts: a workbook anywhere makes it a workbook drop.
    bool pictures = false;
    for (const QString& p : paths) {
        if (IsWorkbookPath(p))
            return 1;
        pictures = pictures || (picturesTaken && isPicture(p));
    }
    return pictures ? 2 : 0;
}

void TFrmAthlete::dtResultDoc2DragOver(QObject* /*Sender*/, const QStringList& paths)
{
    if (!paths.isEmpty())
        DroppedFileKind = DroppedKind(paths, true);
}

void TFrmAthlete::DropTarget2DragOver(QObject* /*Sender*/, const QStringList& paths)
{
    if (!paths.isEmpty())
        DroppedFileKind = DroppedKind(paths, false);
}

void TFrmAthlete::dtResultDoc2DragDrop(QObject* /*Sender*/, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() > 1 && DroppedKind(paths, true) == 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    const QString orgId = DM->Login.orgid;
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        if (IsWorkbookPath(path)) {
            switch (ChooseWorkbookImport(path)) {
            case WorkbookImport::CardNumbers: DM->ImportCardNumbers(path, orgId, lbTarget1_Title, QString()); break;
            case WorkbookImport::NationalRegistration: DM->ImportNationalRegistration(path, orgId, lbTarget1_Title); break;
            case WorkbookImport::BoneAge: DM->ImportBoneAge(path, orgId, lbTarget1_Title); break;
            case WorkbookImport::AthleteRegistration:
                DM->ImportAthleteRegistration(path, orgId, lbTarget1_Title, QString(), PageAthleteType);
                break;
            case WorkbookImport::CultureResults: DM->ImportCultureResults(path, orgId, lbTarget1_Title); break;
            case WorkbookImport::FitnessResults: DM->ImportFitnessResults(path, orgId, lbTarget1_Title); break;
            case WorkbookImport::None: DialogService::ShowMessage(QStringLiteral("暂不支持该文件导入！")); break;
            }
        } else if (isPicture(path)) {
            // Only an accepted photo leaves its folder, and to the trash, so
            // the user keeps a way back; a refused one stays as it was (the
            // upload has named the file and the reason).
            if (DM->ImportAthletePhotoFile(path, orgId, QString(), PageAthleteType) == 0)
                QFile::moveToTrash(path);
            lbTarget1_Title->setText(QStringLiteral("%1-%2").arg(i).arg(QFileInfo(path).fileName()));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TFrmAthlete::DropTarget2DragDrop(QObject* /*Sender*/, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (paths.size() > 1 && DroppedKind(paths, false) == 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (IsWorkbookPath(path) && (name.contains(QStringLiteral("集训")) || name.contains(QStringLiteral("退训"))))
            DM->ImportAthleteRegistration(path, DM->Login.orgid, lbTarget2_Title, DM->Login.schoolid, PageAthleteType);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
