#pragma once
// A file written under a temporary name in its target's folder and renamed
// over the target once complete: an existing target is replaced only then,
// and stays as it was when the writing fails. The temporary file goes away
// with this object unless committed.
//
// The names of every export follow one rule: the file name is one the
// shell opener accepts (its refused characters replaced) and at most
// kFileNameBytes bytes of UTF-8, cut at a character boundary in the base
// name so the extension stays; the temporary name is shorter still.
//
// A file the program makes for the user in a folder of its own replaces its
// own earlier file of that name, but never one the user made or changed
// since (TWrittenFiles tells them apart): CommitFree and WriteFree walk
// "name.ext", "name(2).ext", "name(3).ext" …, as a browser does, and take
// the first name that is free or holds the program's untouched file, or
// keep a file of that list that holds the very same bytes in place of a new
// copy. A link in the list is never written through nor read: the write is
// refused.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

class TTargetFile {
public:
    // The longest file name the file system takes, in bytes.
    static constexpr int kFileNameBytes = 255;

    explicit TTargetFile(const QString& target);
    ~TTargetFile();
    TTargetFile(const TTargetFile&) = delete;
    TTargetFile& operator=(const TTargetFile&) = delete;

    const QString& TempPath() const { return Temp; }
    const QString& Target() const { return TargetPath; }
    // False when the target cannot be replaced (a folder, or a file or folder
    // that does not let us write); nothing is written then.
    static bool Replaceable(const QString& target);
    // Why the target cannot be replaced, for the user; empty when it can.
    static QString RefusalReason(const QString& target);
    bool Commit();
    // The temporary file renamed to the first free name of the target's
    // list, or removed when a file of the list holds the same bytes; Target()
    // is then the path the user finds it under. False with nothing of the
    // list changed when the list reaches a link or runs out. A batch names
    // in kept the files it wrote itself, so none of them is replaced by a
    // later file of the same batch.
    bool CommitFree(const QStringList& kept = {});
    // Commit() when freeName is null, else CommitFree() with the path the
    // file is found under in *freeName: one writer serves both kinds of
    // caller.
    bool Commit(QString* freeName);
    // RefusalReason, or FreeRefusalReason when a file of other content at
    // the target is to be kept.
    static QString RefusalReason(const QString& target, bool keepOther);
    // Why a commit failed, for the user.
    const QString& ErrorText() const { return Error; }
    // The bytes written whole over the target, which keeps its permission
    // bits (a link there is refused, never written through); false with the
    // reason otherwise.
    static bool WriteWhole(const QString& target, const QByteArray& bytes, QString& error);
    // The same with the file's permissions, set before any byte is written.
    static bool WriteWhole(const QString& target, const QByteArray& bytes, QString& error,
                           QFileDevice::Permissions permissions);
    // The bytes written whole under the first free name of the target's list
    // (CommitFree); the path they are found under, or "" with the reason.
    static QString WriteFree(const QString& target, const QByteArray& bytes, QString& error,
                             const QStringList& kept = {});
    static QString WriteFree(const QString& target, const QByteArray& bytes, QString& error,
                             QFileDevice::Permissions permissions, const QStringList& kept = {});
    // Why no file of the target's list can be written, for the user; empty
    // when one can (a file of other content at the target is no reason).
    static QString FreeRefusalReason(const QString& target);
    // The n-th name of the target's list: n = 1 the target itself, then
    // "name(n).ext", made to the name rule.
    static QString NumberedPath(const QString& target, int n);
    // What the user is told when a new file took a free name beside one the
    // user made or changed.
    static QString KeptNotice(const QString& writtenPath);

    // A file name made to the rule; a separator in it is no folder.
    static QString FittedName(const QString& fileName);
    // A name without extension made to the rule for any extension of up to
    // extensionBytes bytes (the dot included) that is put after it.
    static QString FittedBaseName(const QString& baseName, int extensionBytes);
    // The same for the file name of a path; the folder stays.
    static QString FittedPath(const QString& path);
    static QString FittedBase(const QString& base, int extensionBytes);

private:
    QString TargetPath;
    QString Requested;
    QString Temp;
    bool Committed = false;
    QString Error;
};
