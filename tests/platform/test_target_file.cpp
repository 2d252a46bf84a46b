// The one writer: a file the program makes in a folder of its own replaces
// its own untouched earlier file, keeps any other file of that name holding
// other content and goes under a free name.
#include "TargetFile.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too: no temporary file stays behind.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The file's modification time set back to what it was, as a file system
// with a coarse clock would show an edit.
void setTime(const QString& path, const struct timespec& time)
{
    const struct timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct timespec timeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mtim;
}

}  // namespace

TEST(TargetFile, WriteFreeKeepsOtherContentAndReusesTheSameBytes)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> before;  // files already there
        QString expected;                                    // the name the bytes are found under
        bool reused;
    };
    const QByteArray mine("新的报名表");
    const std::vector<Case> cases = {
        {"no file", {}, "报名表.xlsx", false},
        {"same content", {{"报名表.xlsx", mine}}, "报名表.xlsx", true},
        {"other content", {{"报名表.xlsx", "用户改过的"}}, "报名表(2).xlsx", false},
        {"(2) taken too", {{"报名表.xlsx", "甲"}, {"报名表(2).xlsx", "乙"}}, "报名表(3).xlsx", false},
        {"(2) holds the same", {{"报名表.xlsx", "甲"}, {"报名表(2).xlsx", mine}}, "报名表(2).xlsx", true},
        {"a folder of that name", {{"报名表.xlsx/", {}}}, "报名表(2).xlsx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::map<QString, QByteArray> kept;
        for (const auto& [name, bytes] : c.before) {
            if (name.endsWith('/')) {
                ASSERT_TRUE(QDir(dir.path()).mkdir(name.chopped(1)));
                continue;
            }
            put(dir.filePath(name), bytes);
            kept[name] = bytes;
        }
        QString error;
        const QString written = TTargetFile::WriteFree(dir.filePath("报名表.xlsx"), mine, error);
        EXPECT_EQ(written, dir.filePath(c.expected)) << error.toStdString();
        EXPECT_EQ(readAll(dir.filePath(c.expected)), mine);
        // The files there before hold what they held.
        for (const auto& [name, bytes] : kept) {
            if (name != c.expected) {
                EXPECT_EQ(readAll(dir.filePath(name)), bytes) << name.toStdString();
            }
        }
        const qsizetype files = qsizetype(c.before.size()) + (c.reused ? 0 : 1);
        EXPECT_EQ(namesIn(dir.path()).size(), files) << namesIn(dir.path()).join(", ").toStdString();
    }
}

TEST(TargetFile, WriteFreeRefusesALinkAndLeavesItsTargetAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString outside = dir.filePath("outside.txt");
    put(outside, "别处的文件");
    ASSERT_TRUE(QDir(dir.path()).mkdir("own"));
    const QString own = dir.filePath("own");

    struct Case {
        const char* what;
        QString link;  // the name of the list that is a link
    };
    for (const Case& c : {Case{"link at the target", "通知.pdf"}, Case{"link at (2)", "通知(2).pdf"}}) {
        SCOPED_TRACE(c.what);
        for (const QString& name : namesIn(own))
            ASSERT_TRUE(QFile::remove(QDir(own).filePath(name)));
        if (QString(c.link) != "通知.pdf")
            put(QDir(own).filePath("通知.pdf"), "用户的");
        ASSERT_TRUE(QFile::link(outside, QDir(own).filePath(c.link)));
        const QStringList before = namesIn(own);
        QString error;
        EXPECT_TRUE(TTargetFile::WriteFree(QDir(own).filePath("通知.pdf"), "新的", error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(outside), QByteArray("别处的文件"));
        EXPECT_EQ(namesIn(own), before);
    }

    // The program's own file swapped for a link to one of the same bytes.
    for (const QString& name : namesIn(own))
        ASSERT_TRUE(QFile::remove(QDir(own).filePath(name)));
    const QString mine = QDir(own).filePath("通知.pdf");
    QString error;
    ASSERT_EQ(TTargetFile::WriteFree(mine, "别处的文件", error), mine);
    ASSERT_TRUE(QFile::remove(mine));
    ASSERT_TRUE(QFile::link(outside, mine));
    EXPECT_TRUE(TTargetFile::WriteFree(mine, "新的", error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(outside), QByteArray("别处的文件"));
    EXPECT_EQ(namesIn(own), QStringList{"通知.pdf"});
}

TEST(TargetFile, NumberedNamesKeepTheExtensionAndTheLengthLimit)
{
    struct Case {
        QString target;
        int n;
        QString expected;
    };
    const QString longBase(120, QChar(0x6210));  // 360 bytes of "成"
    const std::vector<Case> cases = {
        {"/d/成绩.PDF", 1, "/d/成绩.PDF"},
        {"/d/成绩.PDF", 2, "/d/成绩(2).PDF"},
        {"/d/v1.2 名单.xlsx", 12, "/d/v1.2 名单(12).xlsx"},
        {"/d/无扩展名", 3, "/d/无扩展名(3)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTargetFile::NumberedPath(c.target, c.n), c.expected) << c.target.toStdString();
    const QString fitted = QFileInfo(TTargetFile::NumberedPath("/d/" + longBase + ".docx", 27)).fileName();
    EXPECT_LE(fitted.toUtf8().size(), TTargetFile::kFileNameBytes);
    EXPECT_TRUE(fitted.endsWith("(27).docx")) << fitted.toStdString();
}

TEST(TargetFile, WriteWholeReplacesButNeverWritesThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("设置.ini");
    QString error;
    put(target, "旧");
    // A settings file only its owner may read stays so.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(target, ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser));
    ASSERT_TRUE(TTargetFile::WriteWhole(target, "新", error));
    EXPECT_EQ(readAll(target), QByteArray("新"));
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);

    const QString outside = dir.filePath("outside.ini");
    put(outside, "别处");
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QFile::link(outside, target));
    EXPECT_FALSE(TTargetFile::WriteWhole(target, "新", error));
    EXPECT_EQ(readAll(outside), QByteArray("别处"));
    EXPECT_TRUE(QFileInfo(target).isSymLink());
}

// The program's own file, as it wrote it, is replaced by its next one. A file
// changed since (its bytes or only its time), one the program never wrote,
// or one the same batch wrote stays, and the new bytes take the next name,
// which is the program's own from then on.
TEST(TargetFile, WriteFreeReplacesOnlyTheProgramsOwnUntouchedFile)
{
    using Change = std::function<void(const QString&)>;
    struct Case {
        const char* what;
        Change change;  // done to the first file before the second write
        bool keptByBatch;
        int secondAt, thirdAt;  // the list's number each later write lands at
    };
    const auto appended = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("改");
    };
    const auto sameSizeSameTime = [](const QString& path) {
        const struct timespec before = timeOf(path);
        put(path, "第壹版");
        setTime(path, before);
    };
    const auto touched = [](const QString& path) {
        struct timespec later = timeOf(path);
        later.tv_sec += 1;
        setTime(path, later);
    };
    const auto madeByTheUser = [](const QString& path) {
        ASSERT_TRUE(QFile::remove(path));
        put(path, "第一版");
    };
    const std::vector<Case> cases = {
        {"untouched", nullptr, false, 1, 1},
        {"bytes added", appended, false, 2, 2},
        {"other bytes of the same size and time", sameSizeSameTime, false, 2, 2},
        {"only its time changed", touched, false, 2, 2},
        {"removed and made again by the user", madeByTheUser, false, 2, 2},
        {"written by the same batch", nullptr, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // A blank in the name, as the record keeps the path last.
        const QString target = dir.filePath("v1.2 名单.xlsx");
        QString error;
        ASSERT_EQ(TTargetFile::WriteFree(target, "第一版", error), target) << error.toStdString();
        if (c.change)
            c.change(target);
        const QByteArray first = readAll(target);
        const QStringList batch = c.keptByBatch ? QStringList{target} : QStringList();
        const QString second = TTargetFile::WriteFree(target, "第二版", error, batch);
        EXPECT_EQ(second, TTargetFile::NumberedPath(target, c.secondAt)) << error.toStdString();
        EXPECT_EQ(readAll(second), QByteArray("第二版"));
        if (c.secondAt != 1) {
            EXPECT_EQ(readAll(target), first);
        }
        const QString third = TTargetFile::WriteFree(target, "第三版", error);
        EXPECT_EQ(third, TTargetFile::NumberedPath(target, c.thirdAt)) << error.toStdString();
        EXPECT_EQ(readAll(third), QByteArray("第三版"));
        EXPECT_EQ(namesIn(dir.path()).size(), std::max(c.secondAt, c.thirdAt))
            << namesIn(dir.path()).join(", ").toStdString();
    }
}

// The record keeps the latest files only: the oldest falls out of it and
// counts as the user's, kept and never replaced.
TEST(TargetFile, TheRecordOfOwnFilesIsBounded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    const QString oldest = dir.filePath("最早.pdf");
    ASSERT_EQ(TTargetFile::WriteFree(oldest, "旧", error), oldest);
    const QString newest = dir.filePath("最新.pdf");
    for (int i = 0; i < TWrittenFiles::kRemembered - 1; ++i)
        ASSERT_FALSE(TTargetFile::WriteFree(dir.filePath(QString("%1.pdf").arg(i)), "中", error).isEmpty());
    EXPECT_TRUE(TWrittenFiles::Untouched(oldest));
    ASSERT_EQ(TTargetFile::WriteFree(newest, "新", error), newest);
    EXPECT_FALSE(TWrittenFiles::Untouched(oldest));
    EXPECT_TRUE(TWrittenFiles::Untouched(newest));
    EXPECT_EQ(TTargetFile::WriteFree(oldest, "另一版", error), TTargetFile::NumberedPath(oldest, 2));
    EXPECT_EQ(readAll(oldest), QByteArray("旧"));
}
