// The update copier as the client runs it: the real program in its own
// process, on real files in a temporary folder, with small shell scripts as
// the programs it replaces and starts. Its message boxes go to the dialog
// service's script, which the copier reports on its standard error.
#include "Copyfile.h"

#include "TestPaths.h"
#include "WaitUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An upper limit for each wait, not a delay: the waits return as soon as what they wait for has
// happened.
constexpr int RunBoundMs = 60000;

// The copier reports its result as its exit code, so results are compared as plain numbers.
int code(TCopyResult result)
{
    return static_cast<int>(result);
}

// A missing or unreadable file reads as empty, so a match with non-empty content also shows that
// the file is there.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // Set by chmod because the mode of a newly created file depends on the umask, while the tests
    // compare exact modes.
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// lstat describes a link itself, not its target. The mask drops the file type and keeps the
// permission bits with setuid, setgid and sticky: 0100755 becomes 0755. A path that cannot be read
// gives 0.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Unlike QFileInfo::exists, this also finds a link whose target is missing, so a leftover of that
// kind does not go unnoticed.
bool exists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A stand-in program: records that it ran, with its argument count and
// working directory, in "started" of its working directory.
QByteArray program(const char* tag)
{
    // program("new"), started without arguments in the app folder, writes "new 0 <folder>". The
    // tag goes into the script unquoted, so it must be a single plain shell word.
    return QByteArray("#!/bin/sh\nprintf '%s %s %s\\n' ") + tag
        + " \"$#\" \"$(pwd -P)\" > started\n";
}

// Every path under root with its mode and content, the copier's log left out.
std::map<QString, QByteArray> tree(const QString& root)
{
    std::map<QString, QByteArray> entries;
    // Hidden and System bring in dot files and broken links, so that stray files of those kinds
    // also show in a comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        // Matches the folder and what lies under it; the slash keeps a neighbour such as
        // "app/Logs" in the comparison.
        if (rel == QLatin1String("app/Log") || rel.startsWith(QLatin1String("app/Log/")))
            continue;
        // A file of mode 0644 holding "old" becomes "644:old", and a folder has nothing after the
        // colon. Times are not recorded, so a file moved away and back compares equal.
        entries[rel] = QByteArray::number(modeOf(path), 8) + ':'
            + (QFileInfo(path).isFile() ? readAll(path) : QByteArray());
    }
    return entries;
}

// Sets or clears the immutable flag; false where the file system or the
// user's rights do not allow it.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags are read first and written back with one bit changed, so the file's other flags
    // survive.
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Each test gets a temporary folder with the copier's "app" folder inside it. The level above
// belongs to the test as well, so a comparison from there also shows changes made outside the app
// folder.
class SwaplingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("app")));
        Folder = QDir(Dir.filePath(QStringLiteral("app"))).canonicalPath();
    }

    QString path(const QString& name) const { return Folder + QLatin1Char('/') + name; }

    QStringList arguments(const QStringList& args) const
    {
        // Points the copier at the test's folder and has its boxes reported as text, so no run
        // waits for a user. The test's own arguments follow these fixed ones.
        return QStringList{QStringLiteral("--folder"), Folder, QStringLiteral("--retry-ms"),
                           QStringLiteral("0"), QStringLiteral("--script-dialogs")}
            + args;
    }

    // The exit code; the boxes the run showed land in Messages.
    int run(const QStringList& args)
    {
        QProcess copier;
        copier.start(BuildPath(QStringLiteral("Swapling")), arguments(args));
        // Also false when the copier could not be started, so a missing program ends as a test
        // failure below.
        const bool finished = copier.waitForFinished(RunBoundMs);
        // Read before the checks, so the boxes of a run that failed are kept too.
        Messages = messagesOf(copier);
        if (!finished || copier.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "copier did not finish";
            return -1;
        }
        return copier.exitCode();
    }

    static QStringList messagesOf(QProcess& copier)
    {
        QStringList texts;
        const QString err = QString::fromUtf8(copier.readAllStandardError());
        for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The prefix "message: " is 9 characters long, and the rest of the line is the box's
            // text.
            if (line.startsWith(QLatin1String("message: ")))
                texts << line.mid(9);
        }
        return texts;
    }

    // The texts of all log lines, in order.
    QStringList logTexts() const
    {
        QStringList texts;
        const QDir logDir(path(QStringLiteral("Log")));
        // Sorted by name so that the lines of several logs come in a fixed order. With no Log
        // folder the list is empty, which lets a test poll before the copier has written anything.
        for (const QString& name : logDir.entryList(QDir::Files, QDir::Name)) {
            // The log is GBK text with CRLF line ends, so it cannot be read as UTF-8 or split at
            // bare newlines.
            QStringDecoder gbk("GBK");
            const QString text = gbk(readAll(logDir.filePath(name)));
            // Skips the first two tab-separated fields: "a", "b" and "text" give "text". Later
            // tabs stay part of the text.
            for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                texts << line.section(QLatin1Char('\t'), 2);
        }
        return texts;
    }

    bool startedWith(const char* tag) const
    {
        // The 0 is the argument count: the program must be started without arguments and in the
        // app folder.
        const QByteArray expected = QByteArray(tag) + " 0 " + QFile::encodeName(Folder) + '\n';
        // The started program runs on its own and may write after the copier has ended. Comparing
        // the whole content also rides out a file that is only partly written.
        return waitUntil([&] { return readAll(path(QStringLiteral("started"))) == expected; },
                         RunBoundMs);
    }

    // Owns the files on disk and deletes them with the test object.
    QTemporaryDir Dir;
    QString Folder;
    // Replaced by each run, so a test looks at it before running the copier again.
    QStringList Messages;
};

// The box text expected when the attempts to swap a file have failed.
const QString CopyFailed = QStringLiteral("拷贝文件失败！");

TEST_F(SwaplingTest, SwapsTheUpdateInKeepingTheOldFileAndStartsOnlyPrograms)
{
    struct Case {
        const char* given;
        const char* name;
        bool program;
        bool old;         // an installed file to replace
        bool olderBackup; // a ".old" of an earlier update
    };
    // Covers a program and a library, each with and without an installed file. The first name is
    // given with spaces around it, and the paths and log lines expected are those of the trimmed
    // name.
    const Case cases[] = {
        {" Quorvane_Meetharbor_V9 ", "Quorvane_Meetharbor_V9", true, true, true},
        {"Quorvane_Refdesk", "Quorvane_Refdesk", true, false, false},
        {"libTabulon.so", "libTabulon.so", false, true, false},
        {"libWhorlex.so", "libWhorlex.so", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const QString N = QString::fromLatin1(c.name);
        const QString T = path(N);
        // T is the installed file, U the update waiting beside it and Told the backup the copier
        // makes.
        const QString U = path(QStringLiteral("Update_") + N);
        const QString Told = T + QStringLiteral(".old");
        // The cases share one folder: a "started" file left by an earlier program would satisfy
        // the check for the next, and old log lines would spoil the exact comparison.
        QFile::remove(path(QStringLiteral("started")));
        QDir(path(QStringLiteral("Log"))).removeRecursively();

        const mode_t oldMode = c.program ? 0755 : 0644;
        // A private update of a replaced file takes the old file's rights.
        ASSERT_TRUE(writeFile(U, program("new"), c.old ? 0600 : 0644));
        if (c.old) {
            ASSERT_TRUE(writeFile(T, program("old"), oldMode));
        }
        if (c.olderBackup) {
            // The backup must end up with the content of the file just replaced, so "older" has to
            // be gone afterwards.
            ASSERT_TRUE(writeFile(Told, "older", 0644));
        }

        EXPECT_EQ(run({QString::fromLatin1(c.given)}), code(TCopyResult::Replaced));
        EXPECT_EQ(readAll(T), program("new"));
        // A replaced program goes from the update's 0600 to the old file's 0755; a new program
        // arrives as 0644 and still has to become 0755. Libraries end as 0644 in both cases.
        EXPECT_EQ(modeOf(T), c.program ? mode_t(0755) : mode_t(0644));
        EXPECT_FALSE(exists(U));
        if (c.old)
            EXPECT_EQ(readAll(Told), program("old"));
        else
            EXPECT_FALSE(exists(Told));

        // The whole log is compared in order, so an extra line fails as well. For a library this
        // is the check that nothing was started, since no "已运行" line is expected.
        QStringList expected{QStringLiteral("原文件存在-") + U,
                             U + QStringLiteral("-开始拷贝到目标文件-") + T};
        if (c.old)
            expected << QStringLiteral("备份已存在目标文件-") + T + QStringLiteral(" -> ") + Told;
        expected << QStringLiteral("已完成文件拷贝-") + T;
        if (c.program)
            expected << QStringLiteral("已运行-") + T;
        expected << QStringLiteral("升级结束-0");
        EXPECT_EQ(logTexts(), expected);
        EXPECT_TRUE(Messages.isEmpty());
        if (c.program) {
            EXPECT_TRUE(startedWith("new"));
        }
    }
}

TEST_F(SwaplingTest, RefusesAnyNameButADeliverableAndTouchesNothing)
{
    // Files that a copier without the check would take or replace.
    ASSERT_TRUE(QDir(Folder).mkpath(QStringLiteral("Update_../")));
    // The folder is literally named "Update_..", so the name "../x" finds a real update here, and
    // its target is the file "x" outside the app folder.
    ASSERT_TRUE(writeFile(path(QStringLiteral("Update_../x")), "update", 0755));
    ASSERT_TRUE(writeFile(Dir.filePath(QStringLiteral("x")), "outside", 0755));
    ASSERT_TRUE(QDir(Folder).mkpath(QStringLiteral("Update_a")));
    ASSERT_TRUE(QDir(Folder).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(writeFile(path(QStringLiteral("Update_a/b")), "update", 0755));
    ASSERT_TRUE(writeFile(path(QStringLiteral("a/b")), "old", 0755));
    // Each of these has both an update and an installed file, so only a check of the name can stop
    // the swap. The last is the copier's own program.
    for (const char* name : {"evil.exe", "Quorvane_Meetharbor_V9.exe", "libTabulon.so.1", "Swapling"}) {
        ASSERT_TRUE(writeFile(path(QStringLiteral("Update_") + QLatin1String(name)), "update", 0755));
        ASSERT_TRUE(writeFile(path(QLatin1String(name)), "old", 0755));
    }
    // The file an empty name would lead to, as the prefix is then the whole file name.
    ASSERT_TRUE(writeFile(path(QStringLiteral("Update_")), "update", 0755));
    // Taken once everything is planted and from the outer folder, so a change to the outside "x"
    // would show too.
    const auto before = tree(Dir.path());

    // The last three come close to a valid name: a leading "./", a trailing slash and lower case.
    // No update is planted for them, so the result code and the log line are what tell a refusal
    // from a missing update.
    const char* names[] = {"../x", "a/b", "evil.exe", "", "Quorvane_Meetharbor_V9.exe",
                           "libTabulon.so.1", "Swapling", "./Quorvane_Meetharbor_V9",
                           "Quorvane_Meetharbor_V9/", "quorvane_meetharbor_v9"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the log holds the lines of this run alone.
        QDir(path(QStringLiteral("Log"))).removeRecursively();
        EXPECT_EQ(run({QString::fromLatin1(name)}), code(TCopyResult::RefusedName));
        EXPECT_EQ(tree(Dir.path()), before);
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_EQ(logTexts(), (QStringList{QStringLiteral("文件名不在升级清单中-") + QLatin1String(name),
                                           QStringLiteral("升级结束-2")}));
    }
    QDir(path(QStringLiteral("Log"))).removeRecursively();
    // Leaving the name out altogether is refused like an empty one.
    EXPECT_EQ(run({}), code(TCopyResult::RefusedName));
    EXPECT_EQ(tree(Dir.path()), before);
}

TEST_F(SwaplingTest, RefusesABadCommandLineAndTouchesNothing)
{
    // The name is valid and its update is ready, so a copier that ignored the bad argument would
    // replace the file and fail the comparison.
    ASSERT_TRUE(writeFile(path(QStringLiteral("Update_libDactyra.so")), "update", 0644));
    ASSERT_TRUE(writeFile(path(QStringLiteral("libDactyra.so")), "old", 0644));
    const auto before = tree(Dir.path());
    // In turn: an unknown option, a process number that is no number, a process number of zero,
    // one argument too many, and a waiting time that is no number.
    const QStringList lines[] = {
        {QStringLiteral("--bogus"), QStringLiteral("libDactyra.so")},
        {QStringLiteral("libDactyra.so"), QStringLiteral("abc")},
        {QStringLiteral("libDactyra.so"), QStringLiteral("0")},
        {QStringLiteral("libDactyra.so"), QStringLiteral("1"), QStringLiteral("extra")},
        {QStringLiteral("--wait-ms"), QStringLiteral("soon"), QStringLiteral("libDactyra.so")},
    };
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run(line), code(TCopyResult::BadCommandLine));
        EXPECT_EQ(tree(Dir.path()), before);
    }

    // Started directly, because run() would put the test's existing folder on the command line.
    QProcess copier;
    copier.start(BuildPath(QStringLiteral("Swapling")),
                 {QStringLiteral("--folder"), Dir.filePath(QStringLiteral("missing")),
                  QStringLiteral("libDactyra.so")});
    ASSERT_TRUE(copier.waitForFinished(RunBoundMs));
    EXPECT_EQ(copier.exitCode(), code(TCopyResult::BadCommandLine));
}

TEST_F(SwaplingTest, DoesNothingWithoutAnUpdateFileButStillLogs)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("Quorvane_Meetharbor_V9")), program("old"), 0755));
    const auto before = tree(Dir.path());

    EXPECT_EQ(run({QStringLiteral("Quorvane_Meetharbor_V9")}), code(TCopyResult::NothingToDo));
    EXPECT_EQ(tree(Dir.path()), before);
    const QStringList logs = QDir(path(QStringLiteral("Log"))).entryList(QDir::Files);
    // Has to stop the test on failure, since first() below needs a list that is not empty.
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UpdateDetails-\\d{8}-\\d{4}\\.log$"))
                    .match(logs.first())
                    .hasMatch())
        << logs.first().toStdString();
    EXPECT_EQ(logTexts(), (QStringList{QStringLiteral("升级文件不存在-") + path(QStringLiteral("Update_Quorvane_Meetharbor_V9")),
                                       QStringLiteral("升级结束-1")}));
}

TEST_F(SwaplingTest, WaitsForTheClientProcessAndRefusesWhileItRuns)
{
    const QString T = path(QStringLiteral("Quorvane_Meetharbor_V9"));
    ASSERT_TRUE(writeFile(T, program("old"), 0755));
    ASSERT_TRUE(writeFile(path(QStringLiteral("Update_Quorvane_Meetharbor_V9")), program("new"), 0755));
    const auto before = tree(Dir.path());

    QProcess client;
    // Stands for the client: a process that outlives the first run's wait of 200 ms by far.
    client.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    // The process number is valid only once the process has started.
    ASSERT_TRUE(client.waitForStarted());
    const QString pid = QString::number(client.processId());

    EXPECT_EQ(run({QStringLiteral("--wait-ms"), QStringLiteral("200"),
                   QStringLiteral("Quorvane_Meetharbor_V9"), pid}),
              code(TCopyResult::ClientRunning));
    EXPECT_EQ(tree(Dir.path()), before);
    EXPECT_TRUE(logTexts().contains(QStringLiteral("客户端进程未结束，放弃升级-") + pid));

    // Without this the "waiting" line of the first run could satisfy the poll below before the
    // second copier has begun to wait.
    QDir(path(QStringLiteral("Log"))).removeRecursively();
    QProcess copier;
    // Not by run(), which returns only after the copier has ended, while the client must be killed
    // during its wait.
    copier.start(BuildPath(QStringLiteral("Swapling")),
                 arguments({QStringLiteral("--wait-ms"), QString::number(RunBoundMs),
                            QStringLiteral("Quorvane_Meetharbor_V9"), pid}));
    const QString waiting = QStringLiteral("等待客户端进程结束-") + pid;
    ASSERT_TRUE(waitUntil([&] { return logTexts().contains(waiting); }, RunBoundMs));
    // The log shows the copier waiting, and up to then it must not have moved a file.
    EXPECT_EQ(tree(Dir.path()), before);

    client.kill();
    ASSERT_TRUE(copier.waitForFinished(RunBoundMs));
    EXPECT_EQ(copier.exitCode(), code(TCopyResult::Replaced));
    // Collected only now, so the copier has likely seen the client as a zombie.
    EXPECT_TRUE(client.waitForFinished(RunBoundMs));
    EXPECT_EQ(readAll(T), program("new"));
    const QStringList texts = logTexts();
    // indexOf gives -1 for a missing line. The waiting line was seen above, so its index is 0 or
    // more, and a missing line on the right-hand side fails the comparison.
    EXPECT_LT(texts.indexOf(waiting), texts.indexOf(QStringLiteral("客户端进程已结束-") + pid));
    EXPECT_LT(texts.indexOf(QStringLiteral("客户端进程已结束-") + pid),
              texts.indexOf(QStringLiteral("已完成文件拷贝-") + T));
    EXPECT_TRUE(startedWith("new"));
}

TEST_F(SwaplingTest, LeavesTheOldFileInPlaceWhenTheSwapCannotStart)
{
    const QString T = path(QStringLiteral("libDactyra.so"));
    const QString U = path(QStringLiteral("Update_libDactyra.so"));
    struct Case {
        const char* what;
        const char* blocker;  // made a non-empty folder
        bool updateFile;
    };
    // Either the update itself cannot serve as a file, or the old file cannot be moved to its
    // backup name. In both cases the installed file must stay where it is.
    const Case cases[] = {
        {"the update is a folder", "Update_libDactyra.so", false},
        {"the backup name is taken by a folder", "libDactyra.so.old", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case needs "Update_libDactyra.so" to be a file where the first made it a
        // folder, so the app folder is built anew.
        QDir(Folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder));
        ASSERT_TRUE(writeFile(T, "old", 0644));
        if (c.updateFile) {
            ASSERT_TRUE(writeFile(U, "update", 0644));
        }
        ASSERT_TRUE(QDir(Folder).mkdir(QLatin1String(c.blocker)));
        // Keeps the blocking folder from being empty, and lets the comparison show whether its
        // content was touched.
        ASSERT_TRUE(writeFile(path(QLatin1String(c.blocker) + QStringLiteral("/inside")), "x", 0644));
        const auto before = tree(Dir.path());

        EXPECT_EQ(run({QStringLiteral("libDactyra.so")}), code(TCopyResult::SwapFailed));
        EXPECT_EQ(tree(Dir.path()), before);
        const QStringList texts = logTexts();
        // The copier tries ten times, and each attempt logs its start and its failure.
        EXPECT_EQ(texts.count(U + QStringLiteral("-开始拷贝到目标文件-") + T), 10);
        EXPECT_EQ(texts.count(QStringLiteral("文件拷贝失败-") + T), 10);
        EXPECT_FALSE(texts.contains(QStringLiteral("已完成文件拷贝-") + T));
        // One box once the attempts are spent, not one per unattended retry.
        EXPECT_EQ(Messages, QStringList{CopyFailed});
    }
}

TEST_F(SwaplingTest, PutsTheOldFileBackWhenTheUpdateCannotBeMoved)
{
    const QString T = path(QStringLiteral("libFolioset.so"));
    const QString U = path(QStringLiteral("Update_libFolioset.so"));
    const QString Told = T + QStringLiteral(".old");
    ASSERT_TRUE(writeFile(T, "old", 0644));
    ASSERT_TRUE(writeFile(U, "update", 0644));
    // Taken before the flag is set, which makes no difference to the comparison: tree() records
    // modes and contents, not file flags.
    const auto before = tree(Dir.path());
    // An immutable update cannot be renamed, while the old file can.
    if (!setImmutable(U, true))
        GTEST_SKIP() << "setting the immutable flag needs CAP_LINUX_IMMUTABLE";
    // Clears the flag on each way out of the test, a failed assertion included. While it is set
    // the file cannot be deleted, and the temporary folder would stay behind.
    struct Unlock {
        QString path;
        ~Unlock() { setImmutable(path, false); }
    } unlock{U};

    EXPECT_EQ(run({QStringLiteral("libFolioset.so")}), code(TCopyResult::SwapFailed));
    EXPECT_EQ(tree(Dir.path()), before);
    const QStringList texts = logTexts();
    // Ten backups and ten restores: each attempt puts the old file back before the next one
    // starts, so the installed name is not left empty between them.
    EXPECT_EQ(texts.count(QStringLiteral("备份已存在目标文件-") + T + QStringLiteral(" -> ") + Told), 10);
    EXPECT_EQ(texts.count(QStringLiteral("恢复原文件-") + Told + QStringLiteral(" -> ") + T), 10);
    EXPECT_FALSE(texts.contains(QStringLiteral("已完成文件拷贝-") + T));
    EXPECT_EQ(Messages, QStringList{CopyFailed});
}

TEST_F(SwaplingTest, PutsTheOldProgramBackWhenTheNewOneDoesNotStart)
{
    const QString T = path(QStringLiteral("Quorvane_Refdesk"));
    const QString U = path(QStringLiteral("Update_Quorvane_Refdesk"));
    const QString Told = T + QStringLiteral(".old");
    ASSERT_TRUE(writeFile(T, program("old"), 0755));
    // Executable by its mode, but with no interpreter line, so the kernel refuses to execute it.
    // The swap itself can succeed and the failure comes only at the start.
    ASSERT_TRUE(writeFile(U, "no program at all\n", 0755));
    const auto before = tree(Dir.path());

    EXPECT_EQ(run({QStringLiteral("Quorvane_Refdesk")}), code(TCopyResult::StartFailed));
    // Both moves must be undone: the update is back under its "Update_" name, the old program is
    // in place, and no backup remains.
    EXPECT_EQ(tree(Dir.path()), before);
    const QStringList texts = logTexts();
    // Shows that the swap had been completed, so the unchanged tree comes from a rollback and not
    // from a copier that stopped early.
    EXPECT_TRUE(texts.contains(QStringLiteral("已完成文件拷贝-") + T));
    EXPECT_TRUE(texts.contains(QStringLiteral("启动失败-") + T));
    EXPECT_TRUE(texts.contains(QStringLiteral("退回升级文件-") + T + QStringLiteral(" -> ") + U));
    EXPECT_TRUE(texts.contains(QStringLiteral("恢复原文件-") + Told + QStringLiteral(" -> ") + T));
    EXPECT_FALSE(texts.contains(QStringLiteral("已运行-") + T));
    // Unlike a failed swap, a failed start is reported by the exit code and the log, without a
    // box.
    EXPECT_TRUE(Messages.isEmpty());
}

}  // namespace
