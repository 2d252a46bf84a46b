#pragma once
// Loads the client's run-time libraries by their bare names ("Tabulon" finds
// libTabulon.so): the program folder first, then the platform's default
// search. Tests point the first step at a folder of their own.

#include <QLibrary>
#include <QString>

#include <memory>

namespace LibraryLoader {

// The loaded library, or nothing when no file of that name could be loaded.
std::unique_ptr<QLibrary> Load(const QString& name);

// The folder searched first; empty restores the program folder.
void UseFolder(const QString& folder);
QString Folder();

}  // namespace LibraryLoader
