#include "FileDialogService.h"

#include "QtChinese.h"

#include <QFileDialog>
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

TAnswer run(QWidget* parent, const TFileDialogSpec& spec, bool save)
{
    TAnswer answer;
    if (scripted(spec, answer))
        return answer;
    // The report library opens these dialogs in programs of its own too.
    QtChinese::Install();
    QFileDialog dialog(parent, spec.Title, spec.InitialDir);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(spec.Filter);
    dialog.setNameFilters(filters);
    if (spec.FilterIndex >= 1 && spec.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[spec.FilterIndex - 1]);
    dialog.setDefaultSuffix(spec.DefaultExt);
    if (!spec.FileName.isEmpty())
        dialog.selectFile(spec.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.Accepted = true;
    answer.Path = dialog.selectedFiles().constFirst();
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
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            out << parts[i];
    return out;
}

void UseScript(bool on)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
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

}  // namespace FileDialogService
