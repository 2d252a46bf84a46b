// The save dialog itself: the suffix follows the chosen type, so that the
// overwrite question names the file the caller then writes.
#include "FileDialogService.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(FileDialog, SaveSuffixFollowsTheChosenTypeAndTheOverwriteQuestionNamesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("成绩.htm"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    FileDialogService::UseScript(false);
    QString question;
    QString suffixShown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !suffixShown.isEmpty())
            return;
        // The user picks the second type from the type box by the keyboard.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!types || !name)
            return;
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        suffixShown = dialog->defaultSuffix();
        name->setText("成绩");
        // Queued: the overwrite question runs its own loop, in which this
        // timer must fire again to answer it.
        QAbstractButton* save = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
        QMetaObject::invokeMethod(save, &QAbstractButton::click, Qt::QueuedConnection);
    });
    poll.start();
    TFileDialogSpec spec;
    spec.Title = "选择保存类别及文件";
    spec.Filter = "Word文档 (*.docx)|*.docx|网页文档 (*.htm)|*.htm|";
    spec.DefaultExt = "docx";
    spec.InitialDir = folder.path();
    const FileDialogService::TAnswer answer = FileDialogService::SaveFile(nullptr, spec);
    poll.stop();
    EXPECT_EQ(suffixShown, "htm");
    ASSERT_TRUE(answer.Accepted);
    EXPECT_EQ(answer.FilterIndex, 2);
    EXPECT_EQ(answer.Path, folder.filePath("成绩.htm"));
    EXPECT_TRUE(question.contains("成绩.htm")) << question.toStdString();
}

// The script returns a name as the dialog would: without a dot it gets the
// chosen type's suffix, else it stays as chosen.
TEST(FileDialog, ScriptedSaveAddsTheChosenTypesSuffix)
{
    FileDialogService::UseScript(true);
    TFileDialogSpec spec;
    spec.Filter = "Word文档 (*.docx)|*.docx|网页文档 (*.htm;*.html)|*.htm;*.html|全部 (*.*)|*.*|";
    spec.DefaultExt = "docx";
    const struct {
        QString chosen;
        int type;
        QString path;
    } cases[] = {
        {"/tmp/v1.2/表", 2, "/tmp/v1.2/表.htm"},
        {"/tmp/表", 1, "/tmp/表.docx"},
        {"/tmp/表", 3, "/tmp/表.docx"},
        {"/tmp/表.rtf", 2, "/tmp/表.rtf"},
    };
    for (const auto& c : cases) {
        FileDialogService::PushAnswer(c.chosen, c.type);
        EXPECT_EQ(FileDialogService::SaveFile(nullptr, spec).Path, c.path) << c.chosen.toStdString();
    }
    // An open dialog's answer is the file as chosen.
    FileDialogService::PushAnswer("/tmp/表", 2);
    EXPECT_EQ(FileDialogService::OpenFile(nullptr, spec).Path, "/tmp/表");
    FileDialogService::UseScript(false);
}

// A dialog a page keeps, quiet while hidden: a picture saved into its folder
// meanwhile is listed when the user opens it.
TEST(FileDialog, KeptDialogListsWhatItsFolderGainedWhileHidden)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile before(folder.filePath("before.png"));
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.close();
    QWidget page;
    auto* dialog = new QFileDialog(&page, QString(), folder.path());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    FileDialogService::QuietWhileHidden(dialog);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const auto listed = [&](const QString& name) {
        const QModelIndex at = model->index(folder.path());
        for (int row = 0; row < model->rowCount(at); ++row)
            if (model->fileName(model->index(row, 0, at)) == name)
                return true;
        return false;
    };
    // The folder as the dialog read it when the page made it.
    ASSERT_TRUE(waitUntil([&] { return listed("before.png"); }, 5000));

    QFile picture(folder.filePath("emblem.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    dialog->show();
    EXPECT_TRUE(waitUntil([&] { return listed("emblem.png"); }, 5000));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    dialog->hide();
}
