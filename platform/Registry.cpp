#include "Registry.h"

#include <QSettings>
#include <QStringList>

TRegistry::TRegistry(const QString& keyPath)
{
    QStringList parts = QString(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    const QString organisation = parts.value(0);
    const QString application = parts.mid(1).join(QLatin1Char('/'));
    Settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
}

TRegistry::~TRegistry() = default;

QString TRegistry::ProgramKeyPath()
{
    return QStringLiteral("Software\\Quorvane\\Quorvane_Meet_Harbor");
}

bool TRegistry::SectionExists(const QString& section) const
{
    return Settings->childGroups().contains(section, Qt::CaseInsensitive);
}

bool TRegistry::ValueExists(const QString& section, const QString& name) const
{
    return Settings->contains(section + QLatin1Char('/') + name);
}

QString TRegistry::ReadString(const QString& section, const QString& name, const QString& def) const
{
    return Settings->value(section + QLatin1Char('/') + name, def).toString();
}

int TRegistry::ReadInteger(const QString& section, const QString& name, int def) const
{
    bool ok = false;
    const int v = Settings->value(section + QLatin1Char('/') + name, def).toInt(&ok);
    return ok ? v : def;
}

void TRegistry::WriteString(const QString& section, const QString& name, const QString& value)
{
    Settings->setValue(section + QLatin1Char('/') + name, value);
}

void TRegistry::WriteInteger(const QString& section, const QString& name, int value)
{
    Settings->setValue(section + QLatin1Char('/') + name, value);
}

QStringList TRegistry::ReadStrings(const QString& section, const QString& name) const
{
    return Settings->value(section + QLatin1Char('/') + name).toStringList();
}

void TRegistry::WriteStrings(const QString& section, const QString& name, const QStringList& values)
{
    Settings->setValue(section + QLatin1Char('/') + name, values);
}

bool TRegistry::Sync()
{
    Settings->sync();
    return Settings->status() == QSettings::NoError;
}
