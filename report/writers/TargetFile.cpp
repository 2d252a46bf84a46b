/*
 * Lets a caller build a file beside its target and swap it in by a rename. The constructor only
 * picks the temporary name; the caller writes to that path, closes it and then calls Commit, and
 * the destructor removes what was not committed. WriteWhole runs this whole path for one byte
 * array.
 */
#include "TargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

TTargetFile::TTargetFile(const QString& target) : TargetPath(target)
{
    const QFileInfo info(target);
    // The same folder keeps both names on one file system, as rename() needs; the random part
    // keeps two writers of one target apart.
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
    // exists() follows links, so a dangling link counts as missing and needs the second test.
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

bool TTargetFile::WriteWhole(const QString& target, const QByteArray& bytes, QString& error)
{
    if (!Replaceable(target)) {
        error = QStringLiteral("target cannot be replaced");
        return false;
    }
    TTargetFile file(target);
    QFile out(file.TempPath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0 || !out.flush()) {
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
