#include "WrittenFiles.h"

#include "Registry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A key of its own below the program's, so the record never weighs on the
// settings read at every start.
QString writtenFilesKey()
{
    return TRegistry::ProgramKeyPath() + QStringLiteral("\\WrittenFiles");
}

const QString kWrittenSection = QStringLiteral("Files");
const QString kWrittenValue = QStringLiteral("Written");

// Downloads commit on a worker thread: one change of the record at a time.
std::mutex& writtenFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

struct TWrittenMark {
    qint64 Size = -1;
    qint64 TimeNs = 0;
    QByteArray Digest;  // SHA-256, hex

    bool operator==(const TWrittenMark&) const = default;
};

// One record entry: "size time digest path", the path last since it may
// hold blanks.
QString writtenEntryText(const QString& path, const TWrittenMark& mark)
{
    return QStringLiteral("%1 %2 %3 %4").arg(mark.Size).arg(mark.TimeNs).arg(QString::fromLatin1(mark.Digest), path);
}

std::optional<std::pair<QString, TWrittenMark>> parsedWrittenEntry(const QString& entry)
{
    const QStringList parts = entry.split(QLatin1Char(' '));
    if (parts.size() < 4)
        return std::nullopt;
    bool sizeOk = false, timeOk = false;
    TWrittenMark mark{parts[0].toLongLong(&sizeOk), parts[1].toLongLong(&timeOk), parts[2].toLatin1()};
    if (!sizeOk || !timeOk)
        return std::nullopt;
    return std::make_pair(parts.mid(3).join(QLatin1Char(' ')), mark);
}

QString recordedWrittenPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The mark of the regular file at path, read without following a link;
// with expected given, the content is read only when size and time agree.
std::optional<TWrittenMark> writtenMarkOf(const QString& path, const TWrittenMark* expected = nullptr)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    TWrittenMark mark{st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, {}};
    if (expected && (mark.Size != expected->Size || mark.TimeNs != expected->TimeNs))
        return mark;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    mark.Digest = hash.result().toHex();
    return mark;
}

}  // namespace

void TWrittenFiles::Remember(const QString& path)
{
    const std::optional<TWrittenMark> mark = writtenMarkOf(path);
    if (!mark)
        return;
    const QString recorded = recordedWrittenPath(path);
    const std::lock_guard lock(writtenFilesMutex());
    TRegistry registry(writtenFilesKey());
    QStringList entries = registry.ReadStrings(kWrittenSection, kWrittenValue);
    entries.removeIf([&](const QString& entry) {
        const auto parsed = parsedWrittenEntry(entry);
        return !parsed || parsed->first == recorded;
    });
    entries.append(writtenEntryText(recorded, *mark));
    if (entries.size() > kRemembered)
        entries.remove(0, entries.size() - kRemembered);
    registry.WriteStrings(kWrittenSection, kWrittenValue, entries);
    registry.Sync();
}

bool TWrittenFiles::Untouched(const QString& path)
{
    const QString recorded = recordedWrittenPath(path);
    std::optional<TWrittenMark> remembered;
    {
        const std::lock_guard lock(writtenFilesMutex());
        const TRegistry registry(writtenFilesKey());
        for (const QString& entry : registry.ReadStrings(kWrittenSection, kWrittenValue))
            if (const auto parsed = parsedWrittenEntry(entry); parsed && parsed->first == recorded)
                remembered = parsed->second;
    }
    if (!remembered)
        return false;
    const std::optional<TWrittenMark> now = writtenMarkOf(path, &*remembered);
    return now && *now == *remembered;
}
