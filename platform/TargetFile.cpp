#include "TargetFile.h"

#include "ShellOpen.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writers that stage their own file beside the one we give them (libzip
// adds ".XXXXXX") still find room under the limit.
constexpr int kWriterStagingBytes = 7;

int utf8Bytes(const QString& text)
{
    return static_cast<int>(text.toUtf8().size());
}

// The longest head of text, whole characters only, of at most bytes bytes.
QString headOfBytes(const QString& text, int bytes)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const int size = pair ? 4 : text[end].unicode() < 0x80 ? 1 : text[end].unicode() < 0x800 ? 2 : 3;
        if (used + size > bytes)
            break;
        used += size;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

// A base name the opener accepts once an extension follows: its refused
// characters replaced, cut to the bytes left, and no dot at its end (which
// would make ".." with the extension's dot).
QString fittedBaseName(const QString& base, int extensionBytes)
{
    QString name = headOfBytes(ShellOpen::ReplacedFileName(base), TTargetFile::kFileNameBytes - extensionBytes).trimmed();
    if (name.endsWith(QLatin1Char('.')))
        name[name.size() - 1] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("_") : name;
}

// The extension of a file name with its dot: the last dot's short Latin
// tail; a title's own dots belong to the base.
QString nameExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString extension;
    if (dot > 0 && fileName.size() - dot - 1 >= 1 && fileName.size() - dot - 1 <= 5) {
        extension = fileName.mid(dot);
        for (qsizetype i = 1; i < extension.size(); ++i)
            if (extension[i].unicode() > 0x7f || !extension[i].isLetterOrNumber())
                return {};
    }
    return extension;
}

// The folder part with its separator, and the file name.
std::pair<QString, QString> splitPath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

}  // namespace

TTargetFile::TTargetFile(const QString& target) : TargetPath(target), Requested(target)
{
    const QFileInfo info(target);
    const QString unique = QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
    const int room = kFileNameBytes - kWriterStagingBytes - 1 - utf8Bytes(unique);
    Temp = info.absolutePath() + QStringLiteral("/.") + headOfBytes(info.fileName(), room) + unique;
}

TTargetFile::~TTargetFile()
{
    if (!Committed)
        QFile::remove(Temp);
}

namespace {

// Why nothing can be written into the target's folder under its name.
QString folderRefusal(const QFileInfo& info)
{
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("目标文件夹不存在");
    // Root passes every permission check; a folder its owner may not write
    // counts as read-only for root too.
    if (!folder.isWritable() || (::geteuid() == 0 && !folder.permission(QFileDevice::WriteOwner)))
        return QStringLiteral("目标文件夹只读，不能写入");
    if (utf8Bytes(info.fileName()) > TTargetFile::kFileNameBytes)
        return QStringLiteral("文件名过长");
    return {};
}

const QString& linkRefusal()
{
    static const QString text = QStringLiteral("目标文件是一个链接，不能写入");
    return text;
}

}  // namespace

QString TTargetFile::RefusalReason(const QString& target)
{
    const QFileInfo info(target);
    if (QString reason = folderRefusal(info); !reason.isEmpty())
        return reason;
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile() || info.isSymLink() || !info.isWritable())
        return QStringLiteral("目标文件被占用或只读");
    return {};
}

QString TTargetFile::FreeRefusalReason(const QString& target)
{
    const QFileInfo info(target);
    if (QString reason = folderRefusal(info); !reason.isEmpty())
        return reason;
    return info.isSymLink() ? linkRefusal() : QString();
}

QString TTargetFile::KeptNotice(const QString& writtenPath)
{
    return QStringLiteral("已有同名文件且内容不同，原文件保留，新文件保存为：\r")
           + QDir::toNativeSeparators(writtenPath);
}

bool TTargetFile::Replaceable(const QString& target)
{
    return RefusalReason(target).isEmpty();
}

bool TTargetFile::Commit()
{
    if (!QFileInfo::exists(Temp))
        return false;
    // rename() replaces the target in one step.
    Committed = std::rename(QFile::encodeName(Temp).constData(), QFile::encodeName(TargetPath).constData()) == 0;
    if (!Committed)
        Error = QString::fromLocal8Bit(std::strerror(errno));
    return Committed;
}

bool TTargetFile::Commit(QString* freeName)
{
    if (!freeName)
        return Commit();
    if (!CommitFree())
        return false;
    *freeName = TargetPath;
    return true;
}

QString TTargetFile::RefusalReason(const QString& target, bool keepOther)
{
    return keepOther ? FreeRefusalReason(target) : RefusalReason(target);
}

namespace {

// The highest number the list of a target's free names reaches.
constexpr int kHighestNumber = 9999;

enum class TNameState { Free, SameBytes, OtherFile, Link };

// Whether the regular file at path holds exactly the bytes of the file at
// staged; a link swapped in meanwhile is not followed.
bool holdsSameBytes(const QString& path, const QString& staged)
{
    if (QFileInfo(path).size() != QFileInfo(staged).size())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile existing;
    if (!existing.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QFile mine(staged);
    if (!mine.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray a = existing.read(kChunk);
        const QByteArray b = mine.read(kChunk);
        if (a != b)
            return false;
        if (a.isEmpty())
            return existing.atEnd() && mine.atEnd();
    }
}

TNameState nameState(const QString& path, const QString& staged)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? TNameState::Free : TNameState::OtherFile;
    if (S_ISLNK(st.st_mode))
        return TNameState::Link;
    if (!S_ISREG(st.st_mode))
        return TNameState::OtherFile;
    return holdsSameBytes(path, staged) ? TNameState::SameBytes : TNameState::OtherFile;
}

// Moves from to to only where no file of that name is: 0, or the errno
// (EEXIST when one came meanwhile).
int moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that move: a second name is made only where
    // none is.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    // Nor hard links: the name was free a moment ago.
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0)
        return EEXIST;
    return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

}  // namespace

QString TTargetFile::NumberedPath(const QString& target, int n)
{
    if (n <= 1)
        return target;
    const auto [folder, name] = splitPath(target);
    const QString extension = nameExtension(name);
    const QString number = QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
    return folder + fittedBaseName(name.left(name.size() - extension.size()), utf8Bytes(number + extension)) + number
           + extension;
}

bool TTargetFile::CommitFree(const QStringList& kept)
{
    if (Committed || !QFileInfo::exists(Temp)) {
        Error = QStringLiteral("没有写成的文件");
        return false;
    }
    for (int n = 1; n <= kHighestNumber;) {
        const QString path = NumberedPath(Requested, n);
        switch (nameState(path, Temp)) {
        case TNameState::Link:
            Error = linkRefusal();
            return false;
        case TNameState::SameBytes:
            QFile::remove(Temp);
            TargetPath = path;
            Committed = true;
            return true;
        case TNameState::OtherFile:
            if (!kept.contains(path) && TWrittenFiles::Untouched(path)) {
                // The program's own earlier file: replaced in one step.
                if (std::rename(QFile::encodeName(Temp).constData(), QFile::encodeName(path).constData()) != 0) {
                    Error = QString::fromLocal8Bit(std::strerror(errno));
                    return false;
                }
                TWrittenFiles::Remember(path);
                TargetPath = path;
                Committed = true;
                return true;
            }
            ++n;
            break;
        case TNameState::Free:
            if (const int error = moveWithoutReplacing(Temp, path); error == 0) {
                TWrittenFiles::Remember(path);
                TargetPath = path;
                Committed = true;
                return true;
            } else if (error != EEXIST) {
                Error = QString::fromLocal8Bit(std::strerror(error));
                return false;
            }
            // Taken meanwhile: the same name is looked at again.
            break;
        }
    }
    Error = QStringLiteral("同名文件过多");
    return false;
}

namespace {

// Permissions given: the file is made with them (the umask still applies), so
// one that holds a secret is never readable by others, not even for a moment.
bool writeStaged(const TTargetFile& file, const QByteArray& bytes, QString& error,
                 std::optional<QFileDevice::Permissions> permissions)
{
    QFile out(file.TempPath());
    const bool opened = permissions ? out.open(QIODevice::WriteOnly, *permissions) : out.open(QIODevice::WriteOnly);
    if (!opened || out.write(bytes) != bytes.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        error = out.errorString();
        return false;
    }
    out.close();
    return true;
}

bool writeWholeFile(const QString& target, const QByteArray& bytes, QString& error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    if (!TTargetFile::Replaceable(target)) {
        error = QStringLiteral("target cannot be replaced");
        return false;
    }
    // A file replaced keeps its permission bits, so one only its owner could
    // read stays so.
    const QFileInfo existing(target);
    if (!permissions && existing.isFile())
        permissions = existing.permissions();
    TTargetFile file(target);
    if (!writeStaged(file, bytes, error, permissions))
        return false;
    if (!file.Commit()) {
        error = QStringLiteral("rename failed");
        return false;
    }
    return true;
}

QString writeFreeFile(const QString& target, const QByteArray& bytes, QString& error,
                      std::optional<QFileDevice::Permissions> permissions, const QStringList& kept)
{
    if (const QString reason = TTargetFile::FreeRefusalReason(target); !reason.isEmpty()) {
        error = reason;
        return {};
    }
    TTargetFile file(target);
    if (!writeStaged(file, bytes, error, permissions))
        return {};
    if (!file.CommitFree(kept)) {
        error = file.ErrorText();
        return {};
    }
    return file.Target();
}

}  // namespace

QString TTargetFile::WriteFree(const QString& target, const QByteArray& bytes, QString& error,
                               const QStringList& kept)
{
    return writeFreeFile(target, bytes, error, std::nullopt, kept);
}

QString TTargetFile::WriteFree(const QString& target, const QByteArray& bytes, QString& error,
                               QFileDevice::Permissions permissions, const QStringList& kept)
{
    return writeFreeFile(target, bytes, error, permissions, kept);
}

bool TTargetFile::WriteWhole(const QString& target, const QByteArray& bytes, QString& error)
{
    return writeWholeFile(target, bytes, error, std::nullopt);
}

bool TTargetFile::WriteWhole(const QString& target, const QByteArray& bytes, QString& error,
                             QFileDevice::Permissions permissions)
{
    return writeWholeFile(target, bytes, error, permissions);
}

QString TTargetFile::FittedName(const QString& fileName)
{
    const QString extension = nameExtension(fileName);
    return fittedBaseName(fileName.left(fileName.size() - extension.size()), utf8Bytes(extension)) + extension;
}

QString TTargetFile::FittedBaseName(const QString& baseName, int extensionBytes)
{
    return fittedBaseName(baseName, extensionBytes);
}

QString TTargetFile::FittedPath(const QString& path)
{
    const auto [folder, name] = splitPath(path);
    return folder + FittedName(name);
}

QString TTargetFile::FittedBase(const QString& base, int extensionBytes)
{
    const auto [folder, name] = splitPath(base);
    return folder + fittedBaseName(name, extensionBytes);
}
