#include "Frame_StringGrid_Columns.h"

#include <algorithm>

namespace GridColumnSpec {

QStringList SplitList(const QString& text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

QString FieldKey(const QString& item)
{
    if (!item.contains(QLatin1Char('|')))
        return item;
    const QStringList fragments = SplitList(item, QLatin1Char('|'));
    return fragments.isEmpty() ? QString() : fragments.first();
}

bool ReadInteger(const QString& text, int& value)
{
    qsizetype start = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')))
        start = 1;
    if (start == text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

namespace {

qsizetype lastOfEither(const QString& text, QChar letter)
{
    return std::max(text.lastIndexOf(letter.toUpper()), text.lastIndexOf(letter.toLower()));
}

void applyLetter(char letter, bool readOnly, GridColumnDef& def)
{
    switch (letter) {
    case 'B': def.kind = GridColumnKind::Boolean; break;
    case 'F': def.kind = GridColumnKind::Float; break;
    case 'I': def.kind = GridColumnKind::Integer; break;
    case 'T': def.tMarker = 1.0; break;
    case 'N': def.notSentBack = true; break;
    case 'K': def.keyColumn = true; break;
    case 'Q': def.qualifier = true; break;
    case 'E':
        if (!readOnly) {
            def.editLetter = true;
            def.editable = true;
        }
        break;
    case 'J':
        def.picture = true;
        def.kind = GridColumnKind::Picture;
        break;
    case 'P':
        def.dropDown = true;
        if (!readOnly)
            def.editable = true;
        break;
    default: break;  // H, X, O, "/", S, A: taken out, no effect here
    }
}

}  // namespace

bool ParseItem(const QString& item, bool readOnly, GridColumnDef& def)
{
    QString rest = item;
    // Each letter counts once, at its last place; a letter in first place
    // stays and makes the width unreadable.
    for (const char letter : {'B', 'F', 'I', 'T', 'N', 'K', 'H', 'X', 'Q', 'O', '/', 'S', 'A', 'E', 'J', 'P'}) {
        const qsizetype at = lastOfEither(rest, QLatin1Char(letter));
        if (at >= 1) {
            applyLetter(letter, readOnly, def);
            rest.remove(at, 1);
        }
    }

    qsizetype align = -1;
    for (const char letter : {'L', 'C', 'R'})
        align = std::max(align, lastOfEither(rest, QLatin1Char(letter)));
    const QString widthText = align >= 1 ? rest.left(align) : rest;
    if (!ReadInteger(widthText, def.width))
        return false;
    if (align < 1)
        return true;

    const QChar letter = rest[align].toUpper();
    def.alignment = letter == QLatin1Char('C') ? 1 : letter == QLatin1Char('R') ? 2 : 3;
    const QString tail = rest.mid(align + 1, 20);
    if (!tail.isEmpty()) {
        int decimals = 0;
        def.decimals = ReadInteger(tail, decimals) ? (decimals == 0 ? -1 : decimals) : 0;
        if (def.decimals > 0)
            def.kind = GridColumnKind::Float;
        else if (def.notSentBack)
            def.kind = GridColumnKind::Integer;
    }
    return true;
}

QString ExportEntry(const GridColumnDef& def, int width, bool pdf)
{
    QString entry = QString::number(width);
    if (def.keyColumn)
        entry += def.qualifier ? QStringLiteral("QK") : QStringLiteral("K");
    if (def.kind == GridColumnKind::Boolean)
        entry += QLatin1Char('B');
    if (pdf && def.tMarker != 0.0) {
        if (def.kind == GridColumnKind::Float)
            entry += QStringLiteral("TF");
        else if (def.kind == GridColumnKind::Integer)
            entry += QStringLiteral("TI");
    }
    if (def.alignment == 1)
        entry += QLatin1Char('C');
    else if (def.alignment == 2)
        entry += QLatin1Char('R');
    else if (pdf)
        entry += QLatin1Char('L');
    if (pdf && def.decimals > 0)
        entry += QString::number(def.decimals);
    return entry;
}

}  // namespace GridColumnSpec
