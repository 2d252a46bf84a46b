#include "TargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

TTargetFile::TTargetFile(const QString& target) : TargetPath(target)
{
    const QFileInfo info(target);
    Temp = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
           + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
}

TTargetFile::~TTargetFile()
{
    if (!Committed)
        QFile::remove(Temp);
}

bool TTargetFile::Replaceable(const QString& target)
{
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    if (!info.exists() && !info.isSymLink())
        return true;
    return info.isFile() && !info.isSymLink() && info.isWritable();
}

bool TTargetFile::Commit()
{
    if (!QFileInfo::exists(Temp))
        return false;
    // rename() replaces the target in one step.
    Committed = std::rename(QFile::encodeName(Temp).constData(), QFile::encodeName(TargetPath).constData()) == 0;
    return Committed;
}
