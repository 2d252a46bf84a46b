// The one writer: a file the program makes in a folder of its own keeps a
// file of that name holding other content and goes under a free name.
#include "TargetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
