#pragma once
// The one road to the user for choosing a file to open or save. A dialog is
// described as the system described its dialogs: a title, a bar-separated
// filter ("Word文档 (*.docx)|*.docx|"), a default extension, a proposed name
// and an initial folder; the answer is the chosen path and the 1-based number
// of the chosen filter. Tests switch it to a script: nothing is shown, every
// request is recorded and the answers come from a queue (cancel when empty).

#include <QList>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

struct TFileDialogSpec {
    QString Title;
    QString Filter;
    QString DefaultExt;
    QString FileName;
    QString InitialDir;
    int FilterIndex = 1;
};

namespace FileDialogService {

struct TAnswer {
    bool Accepted = false;
    QString Path;
    int FilterIndex = 1;
};

TAnswer OpenFile(QWidget* parent, const TFileDialogSpec& spec);
TAnswer SaveFile(QWidget* parent, const TFileDialogSpec& spec);

// "A (*.a)|*.a|B (*.b)|*.b|" → {"A (*.a)", "B (*.b)"}: the descriptions,
// which carry their patterns.
QStringList NameFilters(const QString& barFilter);

// The suffix a save under the given 1-based filter gets: its first pattern's
// ("*.htm;*.html" → "htm"), else the dialog's default extension.
QString FilterSuffix(const TFileDialogSpec& spec, int filterIndex);

// For a dialog a page keeps for its whole life: while hidden it stops
// watching its folder, whose every change it would otherwise read again in
// any event loop, a server call's included; shown, it reads the folder anew.
void QuietWhileHidden(QFileDialog* dialog);

// Test support.
void UseScript(bool on);
void PushAnswer(const QString& path, int filterIndex);
void PushCancel();
QList<TFileDialogSpec> Requests();
void ClearRequests();

}  // namespace FileDialogService
