#pragma once
// A file written under a temporary name in its target's folder and renamed
// over the target once complete: an existing target is replaced only then,
// and stays as it was when the writing fails. The temporary file goes away
// with this object unless committed.

#include <QByteArray>
#include <QString>

class TTargetFile {
public:
    explicit TTargetFile(const QString& target);
    ~TTargetFile();
    TTargetFile(const TTargetFile&) = delete;
    TTargetFile& operator=(const TTargetFile&) = delete;

    const QString& TempPath() const { return Temp; }
    const QString& Target() const { return TargetPath; }
    // False when the target cannot be replaced (a folder, or a file or folder
    // that does not let us write); nothing is written then.
    static bool Replaceable(const QString& target);
    bool Commit();
    // The bytes written whole over the target; false with the reason otherwise.
    static bool WriteWhole(const QString& target, const QByteArray& bytes, QString& error);

private:
    QString TargetPath;
    QString Temp;
    bool Committed = false;
};
