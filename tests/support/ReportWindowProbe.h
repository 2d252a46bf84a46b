#pragma once
// The report library's window as a user sees it: the visible window and the
// text of its documents.

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

// Whether the real report library is built beside the test program.
inline bool RealReportLibraryBuilt()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libTabulon.so"));
}

// The visible report window, or none.
inline QWidget* VisibleReportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("TReportForm"))
            return w;
    return nullptr;
}

// The plain text of every document the window shows.
inline QString ReportWindowText(const QWidget* window)
{
    QString text;
    for (const QTextBrowser* document : window->findChildren<QTextBrowser*>())
        text += document->toPlainText();
    return text;
}

// The report library's own dialogs (a copy of the platform layer lives in
// the library, so the tests' dialog script does not reach them), answered as
// a user answers them: a box by Yes or OK, its text kept; a file dialog with
// the path typed into its name box; the preview left by its 关闭 button. Each
// answer is queued, so that a dialog it opens in turn (the save dialog's
// overwrite question) runs outside the caller's timer slot and is answered
// too; a dialog is answered once.
class TReportDialogAnswerer {
public:
    void answer(const QString& saveAs)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered)
            return;
        answered = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Texts << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && CancelFiles) {
            QMetaObject::invokeMethod(files, "reject", Qt::QueuedConnection);
        } else if (files) {
            files->selectFile(saveAs);
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(saveAs);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (modal->objectName() == QLatin1String("Preview_Form")) {
            if (auto* quit = modal->findChild<QPushButton*>(QStringLiteral("RzBitBtn5")))
                QMetaObject::invokeMethod(quit, "click", Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
        }
    }

    QStringList Texts;      // the boxes' texts, in order
    bool CancelFiles = false;  // file dialogs cancelled, not answered

private:
    QPointer<QWidget> answered;
};
