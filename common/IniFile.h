#pragma once
// Windows-style INI file: [sections], key=value lines, CR LF, names compared
// without regard to case. Comments and unknown lines are kept on write-back
// so that other programs' edits survive.

#include <QString>
#include <QStringList>

#include <vector>

class TIniFile {
public:
    explicit TIniFile(QString path);

    const QString& FileName() const { return Path; }
    bool Exists() const;
    // Re-reads the file; an absent or unreadable file reads as empty.
    bool Load();
    // Writes the whole file at once (TTargetFile); false when it cannot.
    bool Save() const;
    // The same in code page 936 (GBK), no byte-order mark, for programs that
    // read the machine's ANSI code page.
    bool SaveAnsi() const;
    // The bytes SaveAnsi writes.
    QByteArray AnsiBytes() const;

    QString ReadString(const QString& section, const QString& key, const QString& def = {}) const;
    int ReadInteger(const QString& section, const QString& key, int def = 0) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    QStringList ReadSection(const QString& section) const;  // key names in file order

    // Parses INI text (UTF-8, with or without a byte-order mark).
    void SetText(const QString& text);
    QString Text() const;  // CR LF line ends

private:
    struct Line {
        QString raw;      // the line as read (comments, blanks, section heads)
        QString section;  // lower-case section it belongs to
        QString key;      // empty for non key lines
        QString value;
    };
    int FindLine(const QString& section, const QString& key) const;

    QString Path;
    std::vector<Line> Lines;
};
