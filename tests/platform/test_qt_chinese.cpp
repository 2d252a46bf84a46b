// Qt's own windows in Chinese wherever they open: the file dialog and the
// message boxes of the dialog services, with the folder type Qt's catalogue lacks.
#include "DialogService.h"
#include "FileDialogService.h"
#include "QtChinese.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

TEST(QtChinese, InstallsOnceAndTheFileDialogSpeaksChinese)
{
    // Install hands back the same translator on a second call, so a repeated call does not stack
    // another one on the application.
    QTranslator* catalogue = QtChinese::Install();
    ASSERT_NE(catalogue, nullptr) << "Qt's Chinese catalogue is missing (qt6-translations-l10n)";
    EXPECT_EQ(QtChinese::Install(), catalogue);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "文件夹");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "查找范围：");

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("照片"));
    FileDialogService::UseScript(false);
    QStringList texts;
    QString folderType;
    QTimer poll;
    poll.setInterval(20);
    // OpenFile blocks in the dialog's own event loop. The timer fires inside that loop, which is
    // the test's way to look at the dialog and close it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>();
        // The file system model fills in the background, so an empty view means it is not ready
        // yet and the next tick tries again.
        if (!view || view->model()->rowCount(view->rootIndex()) == 0)
            return;
        poll.stop();
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        // Column 2 of the file system model is the type. Row 0 is the folder 照片, the one entry in
        // the temporary folder.
        folderType = model->index(0, 2, view->rootIndex()).data().toString();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        // Rejecting ends the modal loop, so OpenFile returns and Accepted is false.
        dialog->reject();
    });
    poll.start();
    TFileDialogSpec spec;
    spec.Title = "选择照片";
    spec.Filter = "图片文件 (*.jpg)|*.jpg|";
    spec.InitialDir = folder.path();
    const FileDialogService::TAnswer answer = FileDialogService::OpenFile(nullptr, spec);
    EXPECT_FALSE(answer.Accepted);
    EXPECT_EQ(folderType, "文件夹");
    ASSERT_FALSE(texts.isEmpty());
    // Two Latin letters in a row count as untranslated text. A single one passes, as in a button
    // text with a shortcut such as (&O).
    const QRegularExpression latinWord("[A-Za-z]{2,}");
    for (const QString& text : texts)
        EXPECT_FALSE(latinWord.match(text).hasMatch()) << text.toStdString();

    // A destroyed QTranslator removes itself from the application, so the lookup falls back to the
    // source text and later tests start without the catalogue.
    delete catalogue;
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Folder");
}

// A box the report library shows in a program that installed nothing.
TEST(QtChinese, MessageBoxesInstallTheTranslationsThemselves)
{
    // A catalogue left installed by other code would hide whether the message box installs its
    // own, so it is removed first.
    if (auto* installed = QCoreApplication::instance()->findChild<QTranslator*>("QtChineseCatalogue"))
        delete installed;
    DialogService::UseScript(false);
    QStringList buttons;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        for (const QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->accept();
    });
    poll.start();
    DialogService::ShowMessage("导出完成");
    EXPECT_EQ(buttons, QStringList{"确定"});
    // The box installed the catalogue under this object name. It is deleted so that other tests do
    // not inherit it.
    delete QCoreApplication::instance()->findChild<QTranslator*>("QtChineseCatalogue");
}
