// Every test executable runs with a Qt application object, so that the REST
// client's local event loops, Qt Network and widgets work as in the program.
#include "DialogService.h"
#include "FileDialogService.h"
#include "PromptSound.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts with no file in Documents, as it does in a process of its
// own: the program keeps a file of another's content there and writes beside
// it, so a file an earlier test left would change the names the next one
// gets. The folders stay, since the report window made its own once.
class EmptyDocumentsAtStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !documents.startsWith(QDir::tempPath()))
            return;
        QDirIterator files(documents, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::remove(files.next());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home for each test process: settings, Documents and caches
    // never touch the user's, and parallel tests never share them.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvane-test-XXXXXX"));
    if (home.isValid()) {
        const QByteArray path = home.path().toLocal8Bit();
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            QDir(home.path()).mkdir(QStringLiteral("runtime"));
            QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", path + "/runtime");
        }
    }
    QApplication app(argc, argv);
    DialogService::UseScript(true);
    FileDialogService::UseScript(true);
    PromptSound::UseScript(true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyDocumentsAtStart);
    return RUN_ALL_TESTS();
}
