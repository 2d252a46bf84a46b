// The log writer against real files in a temporary working directory, with
// the writers' clock set by the test.

#include "LogFunction.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Each test gets a fresh fixture and so an empty folder of its own. The current directory and the
// static clock belong to the whole process, so SetUp and TearDown must stay paired and two of
// these tests can't run at once in one process.
class LogFunctionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        OldDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Dir.path()));
        SetTime(1, QTime(9, 5, 7, 123));
        TLogFunc::SetClock([this] {
            QMutexLocker locker(&ClockMutex);
            return ClockTime;
        });
    }

    void TearDown() override
    {
        // The clock goes first, since its lambda points into this fixture. The directory must be
        // left before Dir's destructor deletes it, as Windows won't remove a process's current
        // directory.
        TLogFunc::SetClock({});
        QDir::setCurrent(OldDir);
    }

    // Local time on the given day of April 2024.
    void SetTime(int day, QTime time)
    {
        QMutexLocker locker(&ClockMutex);
        ClockTime = QDateTime(QDate(2024, 4, day), time);
    }

    QString LogPath(const QString& name = {}) const
    {
        return Dir.filePath(name.isEmpty() ? QStringLiteral("Log") : QStringLiteral("Log/") + name);
    }

    QStringList LogFiles() const
    {
        // A missing folder gives an empty list. The sort is by character code and '-' comes before
        // '.', so a name ending in 0905-2.log stands ahead of 0905.log in the expected lists.
        QStringList files = QDir(LogPath()).entryList(QDir::Files);
        files.sort();
        return files;
    }

    QByteArray Raw(const QString& name) const
    {
        QFile file(LogPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file's lines decoded from code page 936, without their CR LF.
    QStringList Lines(const QString& name) const
    {
        QStringDecoder decoder("GBK");
        const QString text = decoder(Raw(name));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Text that ends in CR LF splits into one extra empty piece, which takeLast removes. The
        // check is EXPECT because gtest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_TRUE(lines.takeLast().isEmpty()) << "last line of " << name.toStdString() << " lacks CR LF";
        return lines;
    }

    QTemporaryDir Dir;
    QString OldDir;
    QMutex ClockMutex;
    QDateTime ClockTime;
};

TEST_F(LogFunctionTest, FirstLineIsNumberedOneInCodePage936)
{
    // The file is named by its opening time, the line by its own.
    SetTime(1, QTime(9, 5, 59, 999));
    // The name's time is cut to the minute, not rounded: opening at 09:05:59.999 gives 0905,
    // though the first line comes two milliseconds later in 09:06.
    TLogFunc log(QStringLiteral("VRSDetails"));
    SetTime(1, QTime(9, 6, 0, 1));
    const QString text = QStringLiteral("男子100米决赛：中国队第一");
    log.WriteLogLine(text);
    log.WriteLogLine(QStringLiteral("第一行\n第二行"));

    ASSERT_EQ(LogFiles(), QStringList{QStringLiteral("VRSDetails-20240401-0905.log")});
    // The writer is still open here, so a line has to be in the file, not in a buffer, once
    // WriteLogLine returns.
    const QByteArray raw = Raw(QStringLiteral("VRSDetails-20240401-0905.log"));
    EXPECT_TRUE(raw.contains("\xD6\xD0")) << "中 is D6 D0 in code page 936";
    QStringDecoder decoder("GBK");
    EXPECT_EQ(QString(decoder(raw)),
        QStringLiteral("1\t20240401 09:06:00.001\t") + text + QStringLiteral("\r\n")
            + QStringLiteral("2\t20240401 09:06:00.001\t第一行\n第二行\r\n"));
}

TEST_F(LogFunctionTest, FileNameIsTrimmedNameOrQuorvaneVrs)
{
    struct Case {
        QString name;
        QString file;
    };
    // Blanks are trimmed at both ends, and a name left empty falls back to Quorvane_VRS. A null
    // string passed in counts as such a name; the constructor without arguments does not.
    const Case cases[] = {
        {QStringLiteral("VRSDetails"), QStringLiteral("VRSDetails-20240401-0905.log")},
        {QStringLiteral("  TCPClient1 "), QStringLiteral("TCPClient1-20240401-0905.log")},
        {QStringLiteral("   "), QStringLiteral("Quorvane_VRS-20240401-0905.log")},
        {QString(), QStringLiteral("Quorvane_VRS-20240401-0905.log")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("name \"" + c.name + "\"").toStdString());
        {
            TLogFunc log(c.name);
            log.WriteLogLine(QStringLiteral("x"));
        }
        EXPECT_EQ(LogFiles(), QStringList{c.file});
        EXPECT_EQ(Lines(c.file), QStringList{QStringLiteral("1\t20240401 09:05:07.123\tx")});
        // The clock stands still, so cases three and four share one file name. Without this
        // removal the fourth would append to the third's file and find two lines.
        ASSERT_TRUE(QDir(LogPath()).removeRecursively());
    }
}

TEST_F(LogFunctionTest, NamelessWriterWritesNothing)
{
    TLogFunc log;
    // The permit can be taken without a file, and OpenDailyLog doesn't give a nameless writer one.
    // The last check counts folders too, so not even Log may be made.
    EXPECT_EQ(log.AcquireLog(0), TWaitResult::Signaled);
    log.ReleaseLog();
    log.OpenDailyLog(QStringLiteral("VRSDetails"));
    log.WriteLogLine(QStringLiteral("x"));
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(LogFunctionTest, FirstLineAfterMidnightStartsNewFile)
{
    SetTime(1, QTime(23, 59, 58, 500));
    TLogFunc log(QStringLiteral("VRSDetails"));
    log.WriteLogLine(QStringLiteral("before"));
    SetTime(2, QTime(0, 3, 2, 250));
    log.WriteLogLine(QStringLiteral("after"));
    SetTime(2, QTime(0, 4, 0, 0));
    log.WriteLogLine(QStringLiteral("later"));

    EXPECT_EQ(LogFiles(), (QStringList{QStringLiteral("VRSDetails-20240401-2359.log"),
                              QStringLiteral("VRSDetails-20240402-0003.log")}));
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-2359.log")),
        QStringList{QStringLiteral("1\t20240401 23:59:58.500\tbefore")});
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240402-0003.log")),
        (QStringList{QStringLiteral("1\t20240402 00:03:02.250\tafter"),
            QStringLiteral("2\t20240402 00:04:00.000\tlater")}));
}

TEST_F(LogFunctionTest, LineDroppedWhilePermitHeldIsNotCounted)
{
    TLogFunc log(QStringLiteral("VRSDetails"));
    log.WriteLogLine(QStringLiteral("one"));

    // held reports that the holder has made its attempt, even a failed one, so the test needn't
    // wait the full 5 seconds. release tells the holder to let go.
    QSemaphore held;
    QSemaphore release;
    std::atomic<bool> got{false};
    std::thread holder([&] {
        got = log.AcquireLog(1000) == TWaitResult::Signaled;
        held.release();
        if (got) {
            release.acquire();
            log.ReleaseLog();
        }
    });
    // got has its final value only once held is signalled, hence the order of the operands. The
    // next check is EXPECT, since returning early would destroy a thread that is still joinable,
    // which ends the process.
    const bool holding = held.tryAcquire(1, 5000) && got;
    EXPECT_TRUE(holding);
    if (holding) {
        EXPECT_EQ(log.AcquireLog(0), TWaitResult::Timeout);
        log.WriteLogLine(QStringLiteral("dropped"));  // waits its 2000 ms, then gives up
    }
    // Done on each path and before join: a holder with the permit waits for it, and one without
    // never looks at it.
    release.release();
    holder.join();
    log.WriteLogLine(QStringLiteral("two"));

    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-0905.log")),
        (QStringList{QStringLiteral("1\t20240401 09:05:07.123\tone"),
            QStringLiteral("2\t20240401 09:05:07.123\ttwo")}));
}

TEST_F(LogFunctionTest, FailedReopenAtDayChangeRecoversOnLaterLine)
{
    SetTime(1, QTime(10, 0));
    TLogFunc log(QStringLiteral("VRSDetails"));
    log.WriteLogLine(QStringLiteral("a"));

    // A plain file where the folder was makes the day's open fail.
    QDir root(Dir.path());
    ASSERT_TRUE(root.rename(QStringLiteral("Log"), QStringLiteral("Log.away")));
    QFile blocker(LogPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetTime(2, QTime(8, 0));
    // The new date calls for a file that can't be opened, so this text is lost: the call doesn't
    // throw, and the text doesn't land in the previous day's file.
    log.WriteLogLine(QStringLiteral("lost"));

    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(root.rename(QStringLiteral("Log.away"), QStringLiteral("Log")));
    SetTime(2, QTime(8, 1, 30));
    // The writer tries again on this line. The name takes the time of the open that worked, 0801
    // rather than 0800, and the lost line used up no number.
    log.WriteLogLine(QStringLiteral("back"));
    log.WriteLogLine(QStringLiteral("more"));

    EXPECT_EQ(LogFiles(), (QStringList{QStringLiteral("VRSDetails-20240401-1000.log"),
                              QStringLiteral("VRSDetails-20240402-0801.log")}));
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-1000.log")),
        QStringList{QStringLiteral("1\t20240401 10:00:00.000\ta")});
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240402-0801.log")),
        (QStringList{QStringLiteral("1\t20240402 08:01:30.000\tback"),
            QStringLiteral("2\t20240402 08:01:30.000\tmore")}));
}

TEST_F(LogFunctionTest, FailedOpenAtConstructionRecoversOnLaterLine)
{
    QFile blocker(LogPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The constructor's own open fails here without throwing. The file later carries 0907, when it
    // was opened, not 0905, when the writer was made.
    TLogFunc log(QStringLiteral("VRSDetails"));
    log.WriteLogLine(QStringLiteral("lost"));

    // The writer makes the folder again once it can.
    ASSERT_TRUE(blocker.remove());
    SetTime(1, QTime(9, 7));
    log.WriteLogLine(QStringLiteral("back"));

    EXPECT_EQ(LogFiles(), QStringList{QStringLiteral("VRSDetails-20240401-0907.log")});
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-0907.log")),
        QStringList{QStringLiteral("1\t20240401 09:07:00.000\tback")});
}

TEST_F(LogFunctionTest, WritersOfOneNameInOneMinuteAllWrite)
{
    TLogFunc a(QStringLiteral("VRSDetails"));
    auto b = std::make_unique<TLogFunc>(QStringLiteral("VRSDetails"));
    TLogFunc c(QStringLiteral("VRSDetails"));
    a.WriteLogLine(QStringLiteral("from a"));
    b->WriteLogLine(QStringLiteral("from b"));
    c.WriteLogLine(QStringLiteral("from c"));
    // A closed file is free again: the next writer takes the first free number
    // and appends to it.
    b.reset();
    TLogFunc d(QStringLiteral("VRSDetails"));
    d.WriteLogLine(QStringLiteral("from d"));

    EXPECT_EQ(LogFiles(), (QStringList{QStringLiteral("VRSDetails-20240401-0905-2.log"),
                              QStringLiteral("VRSDetails-20240401-0905-3.log"),
                              QStringLiteral("VRSDetails-20240401-0905.log")}));
    const QString at = QStringLiteral("1\t20240401 09:05:07.123\t");
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-0905.log")), QStringList{at + QStringLiteral("from a")});
    // d counts from 1 although the file already has a line, so the number belongs to the writer
    // and not to the file.
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-0905-2.log")),
        (QStringList{at + QStringLiteral("from b"), at + QStringLiteral("from d")}));
    EXPECT_EQ(Lines(QStringLiteral("VRSDetails-20240401-0905-3.log")), QStringList{at + QStringLiteral("from c")});
}

TEST_F(LogFunctionTest, ConcurrentLinesAreEachWrittenOnceWithDistinctNumbers)
{
    constexpr int Threads = 8;
    constexpr int PerThread = 250;
    TLogFunc log(QStringLiteral("VRSDetails"));
    std::latch start(Threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < PerThread; ++i)
                log.WriteLogLine(QStringLiteral("t%1-%2").arg(t).arg(i));
        });
    for (std::thread& w : workers)
        w.join();

    const QStringList lines = Lines(QStringLiteral("VRSDetails-20240401-0905.log"));
    ASSERT_EQ(lines.size(), Threads * PerThread);
    QSet<QString> texts;
    for (int n = 0; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << lines[n].toStdString();
        // Line n carries number n + 1, so taking a number and writing its line must happen under
        // one hold of the permit; otherwise 6 could reach the file ahead of 5.
        EXPECT_EQ(fields[0], QString::number(n + 1));
        texts.insert(fields[2]);
    }
    QSet<QString> expected;
    for (int t = 0; t < Threads; ++t)
        for (int i = 0; i < PerThread; ++i)
            expected.insert(QStringLiteral("t%1-%2").arg(t).arg(i));
    // With exactly 2000 lines in the file, 2000 distinct texts leave no room for a repeat or a
    // loss.
    EXPECT_EQ(texts, expected);
}

}  // namespace
