// The frame unit's text and file-name helpers.
#include "RVEFrame.h"

#include <QDateTime>
#include <QUuid>

// Positions count from 1, and 0 means not found; a start outside the text or an empty search
// string also gives 0. For "abcabc" with start 2 and find "a", indexOf starts at index 1, finds
// index 3, and 4 is returned.
int AnsiPosFrom(const QString& text, int start, const QString& find)
{
    if (start < 1 || start > text.size() || find.isEmpty())
        return 0;
    const qsizetype found = text.indexOf(find, start - 1);
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

void ReplaceAllText(const QString& text, const QString& find, QString& result, const QString& replacement)
{
    result = text;
    if (!find.isEmpty())
        result.replace(find, replacement, Qt::CaseSensitive);
}

void ReplaceAllAnsi(const QString& text, const QString& find, QString& result, const QString& replacement)
{
    ReplaceAllText(text, find, result, replacement);
}

// At most 21 matches are replaced. The result is false only for an empty search string; text
// without a match still gives true.
bool AnsiReplaceLimited(QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return false;
    int position = 0;
    for (int count = 0; count < 21; ++count) {
        // With an empty replacement a match at position 1 would give start 0, which AnsiPosFrom
        // answers with 0, ending the loop early; the max keeps the start at 1.
        const int found = position == 0 ? AnsiPosFrom(text, 1, find)
                                        : AnsiPosFrom(text, std::max(1, position + static_cast<int>(replacement.size()) - 1), find);
        if (found == 0)
            break;
        text = text.left(found - 1) + replacement + text.mid(found - 1 + find.size());
        position = found;
    }
    return true;
}

QString FileBaseName(const QString& fileName)
{
    // Only the file name is cut, so a folder with a dot in its name stays.
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // The first dot of the name counts, so "a.b/report.v2.doc" becomes "a.b/report". Without a
    // slash the search starts at index 0.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'), slash + 1);
    return dot < 0 ? fileName : fileName.left(dot);
}

QString NewUniqueName()
{
    const QUuid id = QUuid::createUuid();
    // Without a UUID the name is the low 32 bits of the clock's milliseconds, which can be a
    // negative number.
    if (id.isNull())
        return QString::number(static_cast<qint32>(QDateTime::currentMSecsSinceEpoch()));
    QString text = QString::asprintf("%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                                     id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4],
                                     id.data4[5], id.data4[6], id.data4[7]);
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}
