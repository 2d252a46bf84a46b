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

#include <QByteArray>
#include <QFileDevice>
#include <QString>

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
    // The bytes written whole over the target; false with the reason otherwise.
    static bool WriteWhole(const QString& target, const QByteArray& bytes, QString& error);
    // The same with the file's permissions, set before any byte is written.
    static bool WriteWhole(const QString& target, const QByteArray& bytes, QString& error,
                           QFileDevice::Permissions permissions);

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
    QString Temp;
    bool Committed = false;
};
