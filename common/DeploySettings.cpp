/*
 * Looks a setting up in three layers, the in-memory overrides first, then the overlay file, then
 * the main file, all held in one shared State behind one mutex. Both files are opened on first
 * need and then kept, so an edit on disk shows only after UseFile has dropped them.
 */
#include "DeploySettings.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>

#include <memory>

namespace DeploySettings {
namespace {

struct State {
    QMutex lock;
    QString path;
    std::unique_ptr<TIniFile> file;
    std::unique_ptr<TIniFile> overlay;
    bool overlayRead = false;
    QHash<QString, QString> overrides;
};

State& state()
{
    static State s;
    return s;
}

QString overrideKey(const QString& section, const QString& key)
{
    // Lower-casing both parts makes overrides match without regard to case, as TIniFile does:
    // "Face" and "Host" give "face/host".
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

QString defaultPath()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("Quorvane.ini"));
}

}  // namespace

QString FilePath()
{
    State& s = state();
    QMutexLocker guard(&s.lock);
    return s.path.isEmpty() ? defaultPath() : s.path;
}

QString Value(const QString& section, const QString& key)
{
    State& s = state();
    QMutexLocker guard(&s.lock);
    const auto it = s.overrides.constFind(overrideKey(section, key));
    if (it != s.overrides.constEnd())
        return *it;
    if (!s.overlayRead) {
        // Set even when the variable is empty, so the environment is asked once until UseFile
        // resets the flag.
        s.overlayRead = true;
        const QString overlayPath = qEnvironmentVariable("QUORVANE_SETTINGS_OVERLAY");
        if (!overlayPath.isEmpty())
            s.overlay = std::make_unique<TIniFile>(overlayPath);
    }
    // Tests for the key, not for text: a key left empty in the overlay still hides the main file's
    // value.
    if (s.overlay && s.overlay->ValueExists(section, key))
        return s.overlay->ReadString(section, key);
    if (!s.file) {
        if (s.path.isEmpty())
            s.path = defaultPath();
        s.file = std::make_unique<TIniFile>(s.path);
    }
    return s.file->ReadString(section, key);
}

int IntValue(const QString& section, const QString& key, int def)
{
    bool ok = false;
    // No lock is taken here, because Value takes it and a QMutex is not recursive. Text such as
    // "5s" fails to convert and gives def.
    const int v = Value(section, key).toInt(&ok);
    return ok ? v : def;
}

void UseFile(const QString& path)
{
    State& s = state();
    QMutexLocker guard(&s.lock);
    s.path = path;
    s.file.reset();
    s.overlay.reset();
    s.overlayRead = false;
    s.overrides.clear();
}

void Override(const QString& section, const QString& key, const QString& value)
{
    State& s = state();
    QMutexLocker guard(&s.lock);
    s.overrides.insert(overrideKey(section, key), value);
}

void ClearOverrides()
{
    State& s = state();
    QMutexLocker guard(&s.lock);
    s.overrides.clear();
}

}  // namespace DeploySettings
