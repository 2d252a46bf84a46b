/*
 * Runs the open and save dialogs from one description, or answers from a script when that is
 * switched on. Both entry points go through one routine, which asks the script first and builds a
 * Qt dialog only when it is off. Filter numbers are 1-based throughout and are turned into list
 * positions where they are used. A separate event filter keeps a long-lived dialog from watching
 * its folder while it is hidden.
 */
#include "FileDialogService.h"

#include "QtChinese.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMutex>

#include <deque>

namespace FileDialogService {
namespace {

struct Script {
    QMutex lock;
    bool on = false;
    std::deque<TAnswer> answers;
    QList<TFileDialogSpec> requests;
};

Script& script()
{
    static Script s;
    return s;
}

// True means the script took the request, even with no answer queued. The answer then keeps its
// default state, not accepted, which callers read as a cancel.
bool scripted(const TFileDialogSpec& spec, TAnswer& answer)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    if (!s.on)
        return false;
    s.requests.append(spec);
    if (!s.answers.empty()) {
        answer = s.answers.front();
        s.answers.pop_front();
    }
    return true;
}

// As the real dialog does with its default suffix: a name without a dot
// gets the chosen type's suffix.
void addTypeSuffix(const TFileDialogSpec& spec, TAnswer& answer)
{
    // Only the file name is searched for a dot, not the folder: "/a.b/report" under "*.docx"
    // becomes "/a.b/report.docx", while "report.txt" stays as it is.
    const QString suffix = FilterSuffix(spec, answer.FilterIndex);
    if (!answer.Accepted || suffix.isEmpty() || QFileInfo(answer.Path).fileName().contains(QLatin1Char('.')))
        return;
    answer.Path += QLatin1Char('.') + suffix;
}

TAnswer run(QWidget* parent, const TFileDialogSpec& spec, bool save)
{
    TAnswer answer;
    if (scripted(spec, answer)) {
        if (save)
            addTypeSuffix(spec, answer);
        return answer;
    }
    // The report library opens these dialogs in programs of its own too.
    QtChinese::Install();
    QFileDialog dialog(parent, spec.Title, spec.InitialDir);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(spec.Filter);
    dialog.setNameFilters(filters);
    // A number outside the list selects nothing here, and the suffix below is then taken from the
    // first filter.
    if (spec.FilterIndex >= 1 && spec.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[spec.FilterIndex - 1]);
    // The suffix follows the chosen type, so that the name the overwrite
    // question shows is the file that is then written.
    const int initialIndex = spec.FilterIndex >= 1 && spec.FilterIndex <= filters.size() ? spec.FilterIndex : 1;
    dialog.setDefaultSuffix(FilterSuffix(spec, initialIndex));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &spec, &filters](const QString& f) {
        // A filter text that is not in the list gives -1 + 1 = 0, for which FilterSuffix returns
        // the default extension.
        dialog.setDefaultSuffix(FilterSuffix(spec, static_cast<int>(filters.indexOf(f)) + 1));
    });
    if (!spec.FileName.isEmpty())
        dialog.selectFile(spec.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.Accepted = true;
    answer.Path = dialog.selectedFiles().constFirst();
    // The position is looked up by text, so of two filters with the same text the first is
    // reported. One not found gives 0, raised to 1 below to keep the answer 1-based.
    answer.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.FilterIndex < 1)
        answer.FilterIndex = 1;
    return answer;
}

}  // namespace

TAnswer OpenFile(QWidget* parent, const TFileDialogSpec& spec)
{
    return run(parent, spec, false);
}

TAnswer SaveFile(QWidget* parent, const TFileDialogSpec& spec)
{
    return run(parent, spec, true);
}

QStringList NameFilters(const QString& barFilter)
{
    const QStringList parts = barFilter.split(QLatin1Char('|'));
    QStringList out;
    // Steps through description and pattern pairs. The bar at the end of "A (*.a)|*.a|" leaves an
    // empty third part, which has no partner and so is not taken for a filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            out << parts[i];
    return out;
}

QString FilterSuffix(const TFileDialogSpec& spec, int filterIndex)
{
    const QStringList parts = spec.Filter.split(QLatin1Char('|'));
    // Patterns stand at the odd positions: filter 1 is at part 1, filter 2 at part 3.
    const qsizetype at = 2 * static_cast<qsizetype>(filterIndex - 1) + 1;
    if (filterIndex >= 1 && at < parts.size()) {
        const QString first = parts[at].section(QLatin1Char(';'), 0, 0).trimmed();
        const QString suffix = first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString();
        // A wildcard cannot end a file name, so "*.*" gives "*" here and falls through to the
        // default extension.
        if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) && !suffix.contains(QLatin1Char('?')))
            return suffix;
    }
    return spec.DefaultExt;
}

void UseScript(bool on)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    // Switching either way drops old answers and requests, so answers have to be pushed after this
    // call.
    s.on = on;
    s.answers.clear();
    s.requests.clear();
}

void PushAnswer(const QString& path, int filterIndex)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.answers.push_back({true, path, filterIndex});
}

void PushCancel()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.answers.push_back({});
}

QList<TFileDialogSpec> Requests()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    return s.requests;
}

void ClearRequests()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.requests.clear();
}

namespace {

// Belongs to the dialog as its child object and is deleted with it, so the plain pointer it keeps
// needs no owner.
class QuietDialog : public QObject {
public:
    explicit QuietDialog(QFileDialog* dialog) : QObject(dialog), Dialog(dialog)
    {
        dialog->installEventFilter(this);
        if (dialog->isHidden())
            setWatching(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The Watching test limits the reload to the first show after a hide; a dialog already
        // visible when the filter was installed is left alone.
        if (watched == Dialog && event->type() == QEvent::Show && !Watching) {
            setWatching(true);
            // What changed while unwatched is read only when the folder is
            // entered again.
            const QString folder = Dialog->directory().absolutePath();
            Dialog->setDirectory(QDir::rootPath());
            Dialog->setDirectory(folder);
        } else if (watched == Dialog && event->type() == QEvent::Hide) {
            setWatching(false);
        }
        // The event is only observed; the base class lets it go on to the dialog.
        return QObject::eventFilter(watched, event);
    }

private:
    void setWatching(bool on)
    {
        // The option is a negative one, hence the inversion. Without a file system model below the
        // dialog only the flag changes.
        for (QFileSystemModel* model : Dialog->findChildren<QFileSystemModel*>())
            model->setOption(QFileSystemModel::DontWatchForChanges, !on);
        Watching = on;
    }

    QFileDialog* Dialog;
    bool Watching = true;
};

}  // namespace

void QuietWhileHidden(QFileDialog* dialog)
{
    if (dialog)
        new QuietDialog(dialog);
}

}  // namespace FileDialogService
