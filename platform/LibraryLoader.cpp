#include "LibraryLoader.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

namespace LibraryLoader {

QString Folder()
{
    return overrideFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder();
}

void UseFolder(const QString& folder)
{
    overrideFolder() = folder;
}

std::unique_ptr<QLibrary> Load(const QString& name)
{
    auto library = std::make_unique<QLibrary>(QDir(Folder()).filePath(name));
    if (library->load())
        return library;
    library = std::make_unique<QLibrary>(name);
    if (library->load())
        return library;
    return nullptr;
}

}  // namespace LibraryLoader
