// The one rule that turns a cell into text (see Workbook.h); the .xls reader
// process uses it too.
#include "Workbook.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <cstdio>

// Turns a cell's raw value into the text shown for it: plain numbers, date serials and error
// codes. FormatKind works out from a number format whether a value stands for a date, a time or
// both, and SerialText takes those two flags to build the text. When neither flag is set the value
// is no date, and NumberText is the fitting rule. The functions keep no state, so equal input
// gives equal text in whichever process they run.
QString TWorkbook::NumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // Whole numbers below 1e15 are exact in a double and are printed in full; to_chars would
    // shorten 100000 to "1e+05". Other values get the shortest digits that read back as the same
    // double, so 0.1 stays "0.1".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        const int n = std::snprintf(buf, sizeof buf, "%.0f", value);
        return QString::fromLatin1(buf, n);
    }
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc())
        return QStringLiteral("#NUM!");
    return QString::fromLatin1(buf, static_cast<int>(end - buf));
}

bool TWorkbook::SerialText(double serial, bool date1904, bool hasDate, bool hasTime, QString& text)
{
    constexpr double kLastSerial = 2958465.0;  // 9999-12-31 in the 1900 system
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastSerial + 1)
        return false;
    if (!hasDate && !hasTime)
        hasDate = true;
    // Rounding to whole seconds comes before the split into day and time, so that a carry reaches
    // the date: 1.999999 becomes 172800 seconds, which is day 2 at 00:00:00, not day 1 at
    // 24:00:00. 43831.5 gives day 43831 and 43200 seconds, "2020-01-01 12:00:00".
    const long long seconds = std::llround(serial * 86400.0);
    long long days = seconds / 86400;
    const int inDay = static_cast<int>(seconds % 86400);
    QString dateText;
    if (hasDate) {
        if (date1904) {
            const QDate d = QDate(1904, 1, 1).addDays(days);
            // The range check above can't replace this one: rounding may carry the last second
            // into year 10000, and the 1904 system reaches that year at a smaller serial.
            if (d.year() > 9999)
                return false;
            dateText = d.toString(QStringLiteral("yyyy-MM-dd"));
        } else if (days == 0) {
            dateText = QStringLiteral("1900-01-00");  // as Excel shows day 0
        } else if (days == 60) {
            dateText = QStringLiteral("1900-02-29");  // Excel's day that never was
        } else {
            // The base moves back one day after the invented 29 February: serial 59 is 1900-02-28
            // and serial 61 is 1900-03-01.
            const QDate d = (days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30)).addDays(days);
            if (d.year() > 9999)
                return false;
            dateText = d.toString(QStringLiteral("yyyy-MM-dd"));
        }
    }
    QString timeText;
    if (hasTime) {
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", inDay / 3600, inDay / 60 % 60, inDay % 60);
        timeText = QString::fromLatin1(buf, n);
    }
    if (hasDate && hasTime)
        text = dateText + QLatin1Char(' ') + timeText;
    else
        text = hasDate ? dateText : timeText;
    return true;
}

// A non-empty code decides alone; the id counts only when there is no code. Every section of the
// code is scanned, and the flags add up: "yyyy-mm-dd hh:mm" sets both, "0.00" neither.
void TWorkbook::FormatKind(int numFmtId, const QString& code, bool& hasDate, bool& hasTime)
{
    hasDate = false;
    hasTime = false;
    if (code.isEmpty()) {
        const int id = numFmtId;
        hasDate = (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54)
                  || id == 57 || id == 58;
        hasTime = (id >= 18 && id <= 22) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56;
        return;
    }
    // An "m" can't be judged when met, since the hours or seconds may come later, so it is only
    // noted: "mm:ss" ends as a time, "mm" alone as a date.
    bool month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {  // literal text
            const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0)
                break;
            i = close;
            continue;
        }
        if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {  // one literal or fill character
            ++i;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                break;
            // Only a run of one repeated letter counts: "[hh]" sets the time, while "[Red]" does
            // not and its "d" is skipped with the bracket.
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            // Elapsed hours, minutes or seconds; colours, locales and conditions say nothing.
            if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size())
                && (inside[0] == QLatin1Char('h') || inside[0] == QLatin1Char('m') || inside[0] == QLatin1Char('s')))
                hasTime = true;
            i = close;
            continue;
        }
        // Taken before the single letters, or the "M" in it would be noted as a month. The index
        // moves by 4 because the loop adds the fifth step.
        if (code.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            hasTime = true;
            i += 4;
            continue;
        }
        if (code.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            hasTime = true;
            i += 2;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'y':
        case 'd': hasDate = true; break;
        case 'h':
        case 's': hasTime = true; break;
        case 'm': month = true; break;
        default: break;
        }
    }
    // "m" is the minute beside hours or seconds, else the month.
    if (month && !hasTime)
        hasDate = true;
}

QString TWorkbook::ErrorValueText(const QString& code)
{
    static const char* const kKnown[] = {"#DIV/0!", "#N/A", "#NAME?", "#NULL!", "#NUM!", "#REF!", "#VALUE!"};
    // Case and outer blanks don't matter: " #n/a " gives "#N/A". A code outside the list becomes
    // "#ERROR!" instead of passing through.
    const QString c = code.trimmed().toUpper();
    for (const char* k : kKnown)
        if (c == QLatin1String(k))
            return c;
    return QStringLiteral("#ERROR!");
}
