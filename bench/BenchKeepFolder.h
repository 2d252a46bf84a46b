#pragma once
// --keep=<folder>: where a benchmark keeps the documents it writes, so that a
// change can be checked page by page against the documents before it.

#include <QDir>
#include <QString>

#include <cstdio>

// The folder named by --keep=, made if missing; empty without the option.
// False when the folder cannot be made.
inline bool BenchKeepFolder(int argc, char** argv, QString& keep)
{
    keep.clear();
    for (int i = 1; i < argc; ++i)
        if (const QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith(QStringLiteral("--keep=")))
            keep = arg.mid(7);
    if (!keep.isEmpty() && !QDir().mkpath(keep)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(keep));
        return false;
    }
    return true;
}
