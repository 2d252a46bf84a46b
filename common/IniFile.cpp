/*
 * Holds an INI file in memory as one Line record per row, each with its raw text beside the parsed
 * section, key and value. SetText builds the records, lookups scan them through FindLine, and Text
 * joins the raw parts again. Writes change memory only, until Save or SaveAnsi puts the whole text
 * on disk.
 */
#include "IniFile.h"

#include "CodePage.h"
#include "TargetFile.h"

#include <QFile>

TIniFile::TIniFile(QString path) : Path(std::move(path))
{
    Load();
}

bool TIniFile::Exists() const
{
    return QFile::exists(Path);
}

bool TIniFile::Load()
{
    // Cleared before the open, so a failed load leaves no old values behind; writes not yet saved
    // are lost too.
    Lines.clear();
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SetText(QString::fromUtf8(file.readAll()));
    return true;
}

void TIniFile::SetText(const QString& text)
{
    Lines.clear();
    QString body = text;
    // Left in place, the mark would stop a first row such as "[Face]" from being seen as a section
    // head.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    QString section;
    const QStringList rows = body.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        QString raw = rows[i];
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // "a=1\r\n" splits into "a=1" and an empty row; keeping that row would add a blank line
        // with every load and save.
        if (i == rows.size() - 1 && raw.isEmpty())
            break;  // the text's final line end
        Line line{raw, section, {}, {}};
        const QString t = raw.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            section = t.mid(1, t.size() - 2).trimmed().toLower();
            line.section = section;
        } else if (!t.isEmpty() && !t.startsWith(QLatin1Char(';')) && !t.startsWith(QLatin1Char('#'))) {
            const int eq = raw.indexOf(QLatin1Char('='));
            // Only the first "=" divides: "a=b=c" gives key "a" and value "b=c". A row that starts
            // with "=" gets no key and survives as raw text.
            if (eq > 0) {
                line.key = raw.left(eq).trimmed();
                line.value = raw.mid(eq + 1).trimmed();
            }
        }
        Lines.push_back(std::move(line));
    }
}

QString TIniFile::Text() const
{
    QString out;
    for (const Line& line : Lines) {
        out += line.raw;
        out += QLatin1String("\r\n");
    }
    return out;
}

bool TIniFile::Save() const
{
    QString error;
    return TTargetFile::WriteWhole(Path, Text().toUtf8(), error);
}

bool TIniFile::SaveAnsi() const
{
    QString error;
    return TTargetFile::WriteWhole(Path, AnsiBytes(), error);
}

QByteArray TIniFile::AnsiBytes() const
{
    return QByteArray(AnsiText(Text()).c_str());
}

int TIniFile::FindLine(const QString& section, const QString& key) const
{
    const QString s = section.toLower();
    for (int i = 0; i < static_cast<int>(Lines.size()); ++i) {
        const Line& line = Lines[i];
        // The first match wins, so a duplicate key further down is neither read nor changed.
        if (line.section == s && !line.key.isEmpty() && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const int i = FindLine(section, key);
    return i < 0 ? def : Lines[i].value;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    const int v = ReadString(section, key).toInt(&ok);
    return ok ? v : def;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindLine(section, key) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    const QString s = section.toLower();
    for (const Line& line : Lines)
        if (line.section == s && !line.key.isEmpty())
            keys << line.key;
    return keys;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString raw = key + QLatin1Char('=') + value;
    const int i = FindLine(section, key);
    if (i >= 0) {
        // Keeps the key's spelling in the file but not the spacing: "Host = a" becomes "Host=b".
        Lines[i].raw = Lines[i].key + QLatin1Char('=') + value;
        Lines[i].value = value;
        return;
    }
    const QString s = section.toLower();
    // Append after the section's last non-blank line, or a new section at the end.
    int last = -1;
    // The section head counts as non-blank, so an empty section takes its first key right below
    // the head. With rows "[Face]", "Host=a" and a blank one, last is 1 and the new line goes in
    // at 2, ahead of the blank.
    for (int j = 0; j < static_cast<int>(Lines.size()); ++j)
        if (Lines[j].section == s && (!Lines[j].raw.trimmed().isEmpty()))
            last = j;
    Line line{raw, s, key, value};
    if (last >= 0) {
        Lines.insert(Lines.begin() + last + 1, std::move(line));
        return;
    }
    if (!Lines.empty() && !Lines.back().raw.trimmed().isEmpty())
        Lines.push_back(Line{QString(), Lines.back().section, {}, {}});
    Lines.push_back(Line{QLatin1Char('[') + section + QLatin1Char(']'), s, {}, {}});
    Lines.push_back(std::move(line));
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}
