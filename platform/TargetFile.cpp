#include "TargetFile.h"

#include "ShellOpen.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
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

// The folder part with its separator, and the file name.
std::pair<QString, QString> splitPath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

}  // namespace

TTargetFile::TTargetFile(const QString& target) : TargetPath(target)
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

QString TTargetFile::RefusalReason(const QString& target)
{
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("目标文件夹不存在");
    // Root passes every permission check; a folder its owner may not write
    // counts as read-only for root too.
    if (!folder.isWritable() || (::geteuid() == 0 && !folder.permission(QFileDevice::WriteOwner)))
        return QStringLiteral("目标文件夹只读，不能写入");
    if (utf8Bytes(info.fileName()) > kFileNameBytes)
        return QStringLiteral("文件名过长");
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile() || info.isSymLink() || !info.isWritable())
        return QStringLiteral("目标文件被占用或只读");
    return {};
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
    return Committed;
}

namespace {

// Permissions given: the file is made with them (the umask still applies), so
// one that holds a secret is never readable by others, not even for a moment.
bool writeWholeFile(const QString& target, const QByteArray& bytes, QString& error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    if (!TTargetFile::Replaceable(target)) {
        error = QStringLiteral("target cannot be replaced");
        return false;
    }
    TTargetFile file(target);
    QFile out(file.TempPath());
    const bool opened = permissions ? out.open(QIODevice::WriteOnly, *permissions) : out.open(QIODevice::WriteOnly);
    if (!opened || out.write(bytes) < 0 || !out.flush()) {
        error = out.errorString();
        return false;
    }
    out.close();
    if (!file.Commit()) {
        error = QStringLiteral("rename failed");
        return false;
    }
    return true;
}

}  // namespace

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
    // The extension is the last dot's short Latin tail; a title's own dots
    // belong to the base.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString extension;
    if (dot > 0 && fileName.size() - dot - 1 >= 1 && fileName.size() - dot - 1 <= 5) {
        extension = fileName.mid(dot);
        for (qsizetype i = 1; i < extension.size(); ++i)
            if (extension[i].unicode() > 0x7f || !extension[i].isLetterOrNumber())
                extension.clear();
    }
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
