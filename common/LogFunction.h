#pragma once
// The log writer: numbered, time-stamped lines in code page 936, appended to
// "<name>-yyyyMMdd-HHmm.log" in the folder "Log" under the working directory
// at construction. A new file is opened at construction and on the first line
// of each new day. Callable from any thread; a line that cannot get the
// writer's lock within 2000 ms is dropped rather than block the caller.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QFile;
class QSemaphore;

// Test support: the time source every writer reads.
using TLogClock = std::function<QDateTime()>;

enum class TWaitResult { Signaled, Timeout };

class TLogFunc {
public:
    // Nameless: no lock, no folder, no file; every line is ignored.
    TLogFunc();
    explicit TLogFunc(const QString& name);
    ~TLogFunc();
    TLogFunc(const TLogFunc&) = delete;
    TLogFunc& operator=(const TLogFunc&) = delete;

    void WriteLogLine(const QString& text);
    void OpenDailyLog(const QString& name);
    // Signaled when the permit was obtained; always Signaled without a lock.
    TWaitResult AcquireLog(int timeoutMs);
    void ReleaseLog();

    // Test support: replaces the system clock for all writers; an empty
    // clock restores it.
    static void SetClock(TLogClock clock);

private:
    static constexpr int LockTimeoutMs = 2000;

    // Opens the file for `now` without touching the lock; false leaves no file.
    bool OpenFile(const QString& name, const QDateTime& now);

    QString Name;
    QString LogFolder;
    QString FilePath;
    QString CurrentDay;  // yyyyMMdd of the open file
    std::uint32_t LineCounter = 0;
    std::unique_ptr<QSemaphore> Lock;
    std::unique_ptr<QFile> Stream;
};
