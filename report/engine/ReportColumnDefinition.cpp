/*
 * Turns the short text codes of report columns and jumps into settings. ParseColumnSpecEntry works
 * by removal: it takes flag letters out of the entry one by one, in an order the parser kind sets,
 * and applies each as it goes, so that only a width, an alignment letter and decimals are left to
 * read. ParseJumpSpec likewise removes its part markers first and then splits the rest into name
 * and source. Neither keeps anything between calls.
 */
#include "ReportColumnDefinition.h"

namespace {

// The order of the string is the order of applying, so a later letter overrides the CellFormat of
// an earlier one: "80BF" ends with 6, not 5. N and S set nothing but must be listed, or they would
// stay in the text and spoil the width. B stands twice in the last list, so a second B is removed
// too.
const char* lettersOf(TSpecParser parser)
{
    switch (parser) {
    case TSpecParser::DataTable:
        return "NBFITKHXGQJPSAO/";
    case TSpecParser::TitledTable:
        return "NBFIJTKPA";
    case TSpecParser::EmptyTable:
        return "NBFIJTKPQHXGOA";
    case TSpecParser::DetailsPaper:
        break;
    }
    return "NBFIJTKHXGQBPSA";
}

// A decimal integer as the platform's conversion reads it: an optional sign
// and digits, nothing else.
bool readInt(const QString& text, int& value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+') ? 1 : 0;
    if (i == text.size())
        return false;
    // Checked by hand because toInt alone would also accept blanks around the number.
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return false;
    // Digits alone can still overflow an int; toInt then reports failure and value becomes 0,
    // whereas the returns above leave it untouched.
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

void applyLetter(TSpecEntry& e, char letter, TSpecParser parser)
{
    switch (letter) {
    case 'B':
        e.CheckMark = true;
        e.CellFormat = 5;
        break;
    case 'F':
        e.CellFormat = 6;
        break;
    case 'I':
        e.CellFormat = 3;
        break;
    case 'T':
        e.Total = true;
        if (parser == TSpecParser::DataTable && e.CellFormat == 1)
            e.CellFormat = 6;
        break;
    case 'J':
        if (parser == TSpecParser::DetailsPaper)
            e.CellFormat = 15;
        else
            e.Photo = true;
        break;
    case 'P':
        e.Percent = true;
        break;
    case 'A':
        e.PercentBase = true;
        break;
    default:
        if (parser == TSpecParser::DetailsPaper)
            break;  // its K, H, X, G, Q and S are removed without effect
        switch (letter) {
        case 'K':
            e.Merge = true;
            break;
        case 'H':
            e.Link = true;
            break;
        case 'X':
            e.NoOwnCond = true;
            break;
        case 'G':
            e.CondMember = true;
            break;
        case 'Q':
            e.Break = true;
            break;
        case 'O':
            e.Subtotal = true;
            break;
        case '/':
            e.SplitLines = true;
            break;
        default:
            break;
        }
    }
}

}  // namespace

// For DataTable, "80R2T" loses its T, which sets Total, and leaves "80R2": Width 80, Align 1,
// Decimals 2, CellFormat 6. Flags already applied stay set when the width turns out invalid.
TSpecEntry ParseColumnSpecEntry(const QString& entry, TSpecParser parser)
{
    TSpecEntry e;
    QString text = entry;
    for (const char* p = lettersOf(parser); *p; ++p) {
        const QChar letter = QLatin1Char(*p);
        qsizetype last = -1;
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (text.at(i).toUpper() == letter) {
                last = i;
                break;
            }
        // A letter in first place is never taken as a flag; it stays and makes the width
        // unreadable.
        if (last >= 1) {
            text.remove(last, 1);
            applyLetter(e, *p, parser);
        }
    }
    qsizetype align = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar u = text.at(i).toUpper();
        if (u == QLatin1Char('L') || u == QLatin1Char('C') || u == QLatin1Char('R')) {
            align = i;
            break;
        }
    }
    QString widthText = text;
    QString decimalsText;
    if (align >= 1) {
        e.HasAlignLetter = true;
        widthText = text.left(align);
        decimalsText = text.mid(align + 1, 20);
        const QChar u = text[align].toUpper();
        e.Align = u == QLatin1Char('C') ? 2 : u == QLatin1Char('R') ? 1 : 0;
    }
    e.Valid = readInt(widthText, e.Width);
    if (!e.Valid)
        return e;
    const bool hasDecimals = parser == TSpecParser::DataTable || parser == TSpecParser::DetailsPaper;
    if (hasDecimals && e.HasAlignLetter && !decimalsText.isEmpty()) {
        int decimals = 0;
        // Decimals keeps its default when nothing follows the alignment letter, becomes 0 for
        // unreadable text and -1 for a written 0, so the three cases stay distinct.
        if (!readInt(decimalsText, decimals))
            e.Decimals = 0;
        else
            e.Decimals = decimals == 0 ? -1 : decimals;
        if (e.Decimals >= 1)
            e.CellFormat = 6;
        else if (e.Total)
            e.CellFormat = 3;
    }
    return e;
}

// "Name&U2-U12=Field" gives PartFrom 2, PartTo 12, Name "Name", Source "Field" and Kind 2.
TJumpSpec ParseJumpSpec(const QString& piece)
{
    TJumpSpec spec;
    QString text = piece;
    while (!text.isEmpty() && text.front() <= QLatin1Char(' '))
        text.remove(0, 1);
    while (!text.isEmpty() && text.back() <= QLatin1Char(' '))
        text.chop(1);
    if (text.isEmpty())
        return spec;
    // Without a "U" there is no marker to look for.
    if (text.contains(QLatin1Char('U'))) {
        for (int n = 1; n <= 9; ++n) {
            const QString marker = QStringLiteral("&U%1").arg(n);
            if (text.contains(marker, Qt::CaseSensitive)) {
                text.remove(marker, Qt::CaseSensitive);
                spec.PartFrom = n;
                break;
            }
        }
        // Two-digit markers first, so "-U1" never matches inside "-U12".
        static const int order[] = {10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (const int n : order) {
            const QString marker = QStringLiteral("-U%1").arg(n);
            if (text.contains(marker, Qt::CaseSensitive)) {
                text.remove(marker, Qt::CaseSensitive);
                spec.PartTo = n;
                break;
            }
        }
    }
    // Searched only after the markers are gone, since their removal shifts positions.
    const qsizetype e = text.indexOf(QLatin1Char('='));
    // Tested before '=', so "#a=b" keeps "a=b" whole as name and source.
    if (text.startsWith(QLatin1Char('#'))) {
        spec.Name = spec.Source = text.mid(1);
        spec.Kind = 3;
    } else if (e >= 0 && e + 1 < text.size()
               && (text[e + 1] == QLatin1Char('%') || text[e + 1] == QLatin1Char('@') || text[e + 1] == QLatin1Char('!'))) {
        const QChar mark = text[e + 1];
        const qsizetype end = text.indexOf(mark, e + 2);
        // In "Id=%Code%" the value is "Code"; without a closing mark it runs to the end, and text
        // after the closing mark is dropped.
        const QString value = end < 0 ? text.mid(e + 2) : text.mid(e + 2, end - e - 2);
        spec.Name = text.left(e);
        spec.Source = value.trimmed().isEmpty() ? spec.Name : value;
        spec.Kind = mark == QLatin1Char('%') ? 1 : mark == QLatin1Char('@') ? 4 : 5;
    } else if (e >= 0) {
        spec.Name = text.left(e);
        spec.Source = text.mid(e + 1);
        spec.Kind = 2;
    } else {
        spec.Name = spec.Source = text;
        spec.Kind = 1;
    }
    return spec;
}
