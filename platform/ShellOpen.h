#pragma once
// The one road to the desktop shell for opening addresses and documents. It
// opens only http and https addresses and documents the client itself wrote,
// so a server answer cannot start a program. Tests switch it to a script:
// nothing is opened and every accepted address is recorded.

#include <QList>
#include <QString>
#include <QUrl>

namespace ShellOpen {

// Opens an http or https address with the desktop's default handler; false
// (and nothing opened) for any other scheme or an address without a host.
bool OpenUrl(const QUrl& url);
bool OpenUrl(const QString& address);
// Opens a document file the client wrote; false for a missing file, a folder,
// an executable file or a name that BareDocumentName would refuse.
bool OpenFile(const QString& path);

// Makes the folder (and its parents) and remembers it as the client's own;
// false when it cannot be made. OpenFolder opens only such a folder.
bool MakeOwnFolder(const QString& path);
bool OpenFolder(const QString& path);
// The client's own folder in a Documents folder: what it fetches or makes for
// the user goes there, so that no file of the user's is ever replaced; "" for
// no Documents folder.
QString OwnDocumentsFolder(const QString& documents);

// A server-supplied title reduced to its file-name part (any folder or drive
// part removed); empty when that part is no bare document name: empty, "."
// or "..", holding "..", a control character or a wildcard, or without an
// allowed document extension.
QString BareDocumentName(const QString& title);
bool IsDocumentExtension(const QString& suffix);
// A name made of texts the client does not control, made safe as a bare file
// name: separators, "..", a leading dot, control characters and wildcards
// each become "_". BareDocumentName accepts the result when its extension is
// a document's.
QString ReplacedFileName(const QString& name);

// Test support.
void UseScript(bool on);
// Under the script: false leaves every file and folder unopened, as on a
// desktop with no program for them; addresses still open. UseScript sets it
// back to true.
void ScriptOpensFiles(bool on);
QList<QUrl> OpenedUrls();  // accepted addresses and files, in order
void ClearOpened();

}  // namespace ShellOpen
