#include "LogFunction.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QStringEncoder>

#include <cerrno>
#include <sys/file.h>

namespace {

QMutex ClockMutex;

TLogClock& ClockSlot()
{
    static TLogClock clock;
    return clock;
}

QDateTime Now()
{
    TLogClock clock;
    {
        QMutexLocker locker(&ClockMutex);
        clock = ClockSlot();
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

QString DayText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyyMMdd"));
}

enum class TOpenResult { Opened, Locked, Failed };

// Opens path for reading and writing and takes an exclusive advisory lock, so
// that another writer (in this process or another) holding it is detected.
TOpenResult OpenExclusive(QFile& file, const QString& path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return TOpenResult::Failed;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0)
        return TOpenResult::Opened;
    const bool locked = errno == EWOULDBLOCK;
    file.close();
    return locked ? TOpenResult::Locked : TOpenResult::Failed;
}

}  // namespace

TLogFunc::TLogFunc() = default;

TLogFunc::TLogFunc(const QString& name)
    : Name(name),
      LogFolder(QDir::currentPath() + QStringLiteral("/Log")),
      Lock(std::make_unique<QSemaphore>(1))
{
    QDir().mkdir(LogFolder);
    OpenDailyLog(name);
}

// Closing the file also gives up its advisory lock.
TLogFunc::~TLogFunc() = default;

void TLogFunc::SetClock(TLogClock clock)
{
    QMutexLocker locker(&ClockMutex);
    ClockSlot() = std::move(clock);
}

TWaitResult TLogFunc::AcquireLog(int timeoutMs)
{
    if (!Lock)
        return TWaitResult::Signaled;
    return Lock->tryAcquire(1, timeoutMs) ? TWaitResult::Signaled : TWaitResult::Timeout;
}

void TLogFunc::ReleaseLog()
{
    if (Lock)
        Lock->release();
}

void TLogFunc::OpenDailyLog(const QString& name)
{
    // The nameless writer has no folder and must never create files.
    if (!Lock)
        return;
    if (AcquireLog(LockTimeoutMs) != TWaitResult::Signaled)
        return;
    OpenFile(name, Now());
    ReleaseLog();
}

void TLogFunc::WriteLogLine(const QString& text)
{
    if (!Lock)
        return;
    if (AcquireLog(LockTimeoutMs) != TWaitResult::Signaled)
        return;

    const QDateTime now = Now();
    // A writer without a file tries again on every line, so that one failed
    // open (at day change or construction) does not silence it for good.
    if ((!Stream || DayText(now) != CurrentDay) && !OpenFile(Name, now)) {
        ReleaseLog();
        return;
    }

    ++LineCounter;
    const QString line = QString::number(LineCounter) + QLatin1Char('\t')
        + now.toString(QStringLiteral("yyyyMMdd HH:mm:ss.zzz")) + QLatin1Char('\t') + text
        + QStringLiteral("\r\n");
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder(line);
    // Written straight through, so a crash loses no finished line.
    Stream->seek(Stream->size());
    Stream->write(bytes);
    ReleaseLog();
}

bool TLogFunc::OpenFile(const QString& name, const QDateTime& now)
{
    const QString trimmed = name.trimmed();
    const QString base = LogFolder + QLatin1Char('/')
        + (trimmed.isEmpty() ? QStringLiteral("Quorvane_VRS") : trimmed) + QLatin1Char('-')
        + now.toString(QStringLiteral("yyyyMMdd-HHmm"));

    Stream.reset();
    // The folder may have been removed since construction.
    QDir().mkdir(LogFolder);

    // A path held by another writer (same name, same minute) moves this one
    // to the first free "-2", "-3"... so both keep writing.
    auto file = std::make_unique<QFile>();
    for (int n = 1;; ++n) {
        const QString path = n == 1 ? base + QStringLiteral(".log")
                                    : base + QLatin1Char('-') + QString::number(n)
                + QStringLiteral(".log");
        const TOpenResult result = OpenExclusive(*file, path);
        if (result == TOpenResult::Failed)
            return false;
        if (result == TOpenResult::Opened) {
            FilePath = path;
            break;
        }
    }
    Stream = std::move(file);
    CurrentDay = DayText(now);
    LineCounter = 0;
    return true;
}
