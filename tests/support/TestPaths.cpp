/*
 * Both paths start from the running program's folder, so the application object must exist first;
 * SOURCE_FROM_PROGRAM_FOLDER leads from there to the checkout.
 */
#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>

QString BuildPath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

QString SourcePath(const QString& relative)
{
    return BuildPath(QStringLiteral(SOURCE_FROM_PROGRAM_FOLDER "/") + relative);
}
