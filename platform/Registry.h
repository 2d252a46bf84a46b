#pragma once
// Per-user registry keys on QSettings: the key path "Software\Org\App" maps
// to the native user settings of organisation "Org" and application "App";
// a section is a settings group, a value keeps its name.

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

class TRegistry {
public:
    explicit TRegistry(const QString& keyPath);
    ~TRegistry();

    // The program's own key; its files and libraries keep their values under it.
    static QString ProgramKeyPath();

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& name) const;
    QString ReadString(const QString& section, const QString& name, const QString& def = {}) const;
    int ReadInteger(const QString& section, const QString& name, int def = 0) const;
    void WriteString(const QString& section, const QString& name, const QString& value);
    void WriteInteger(const QString& section, const QString& name, int value);
    QStringList ReadStrings(const QString& section, const QString& name) const;
    void WriteStrings(const QString& section, const QString& name, const QStringList& values);
    bool Sync();  // false when the store cannot be written

private:
    std::unique_ptr<QSettings> Settings;
};
