#include "ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <algorithm>

namespace ShellOpen {
namespace {

struct Script {
    QMutex lock;
    bool on = false;
    bool opensFiles = true;
    QList<QUrl> opened;
    QStringList ownFolders;  // folders the client made, by canonical path
};

Script& script()
{
    static Script s;
    return s;
}

bool open(const QUrl& url)
{
    Script& s = script();
    {
        QMutexLocker guard(&s.lock);
        if (s.on) {
            if (url.isLocalFile() && !s.opensFiles)
                return false;
            s.opened << url;
            return true;
        }
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace

bool OpenUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return open(url);
}

bool OpenUrl(const QString& address)
{
    return OpenUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

bool OpenFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.isSymLink() || info.isExecutable())
        return false;
    if (BareDocumentName(info.fileName()) != info.fileName())
        return false;
    return open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool MakeOwnFolder(const QString& path)
{
    QDir dir;
    if (!dir.mkpath(path))
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
    Script& s = script();
    QMutexLocker guard(&s.lock);
    const QString canonical = info.canonicalFilePath();
    if (!s.ownFolders.contains(canonical))
        s.ownFolders << canonical;
    return true;
}

QString OwnDocumentsFolder(const QString& documents)
{
    return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("myDocument"));
}

bool OpenFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
    {
        Script& s = script();
        QMutexLocker guard(&s.lock);
        if (!s.ownFolders.contains(info.canonicalFilePath()))
            return false;
    }
    return open(QUrl::fromLocalFile(info.canonicalFilePath()));
}

bool IsDocumentExtension(const QString& suffix)
{
    static const QStringList allowed = {
        QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("txt"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("png"), QStringLiteral("xml"), QStringLiteral("ini"),
    };
    return allowed.contains(suffix.toLower());
}

QString BareDocumentName(const QString& title)
{
    QString name = title.trimmed();
    const qsizetype cut = std::max({name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')),
                                    name.lastIndexOf(QLatin1Char(':'))});
    name = name.mid(cut + 1).trimmed();
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.')))
        return {};
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringLiteral("*?\"<>|").contains(c))
            return {};
    }
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || !IsDocumentExtension(name.mid(dot + 1)))
        return {};
    return name;
}

QString ReplacedFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name.trimmed()) {
        const bool refused = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                             QStringLiteral("/\\:*?\"<>|").contains(c);
        out += refused ? QLatin1Char('_') : c;
    }
    out.replace(QLatin1String(".."), QLatin1String("__"));
    if (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    return out;
}

void UseScript(bool on)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.on = on;
    s.opensFiles = true;
    s.opened.clear();
}

void ScriptOpensFiles(bool on)
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.opensFiles = on;
}

QList<QUrl> OpenedUrls()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    return s.opened;
}

void ClearOpened()
{
    Script& s = script();
    QMutexLocker guard(&s.lock);
    s.opened.clear();
}

}  // namespace ShellOpen
