#pragma once
// The column language of the grid frame (`GridColumnSpec`): one item per
// column, a width followed by option letters, an alignment letter and
// decimals ("160N", "80E", "48QKC", "40TC3"). The report library reads the
// same widths, letters and alignment, so the grid and the report code share
// this parser and the writer of export entries.

#include <QChar>
#include <QString>
#include <QStringList>

enum class GridColumnKind { Text, Integer, Float, Boolean, Picture };

struct GridColumnDef {
    QString key;    // field name: the field item up to its first "|"
    QString title;  // column title as given
    int width = 0;
    int alignment = 0;  // 0 none given, 1 centre, 2 right, 3 other letter (left)
    GridColumnKind kind = GridColumnKind::Text;
    int decimals = 0;      // 0 none or unreadable, -1 given as 0, else as given
    double tMarker = 0.0;  // 1.0 when T is given
    bool keyColumn = false;    // K
    bool qualifier = false;    // Q
    bool notSentBack = false;  // N
    bool dropDown = false;     // P
    bool picture = false;      // J
    bool editLetter = false;   // E given (the grid's has-editable flag)
    bool editable = false;     // E or P, only in a grid that is not read-only
};

namespace GridColumnSpec {

// Cuts at every separator and drops empty items, so ";;" and leading or
// trailing separators make no item.
QStringList SplitList(const QString& text, QChar separator = QLatin1Char(';'));

// The key of a field-name item: the first non-empty text before a "|".
QString FieldKey(const QString& item);

// Reads one column item into the definition's width, letters, alignment,
// kind and decimals. False when the width text is not a decimal integer (a
// letter given twice, two alignment letters, a character outside the
// language); the definition is then left half read and must not be used.
bool ParseItem(const QString& item, bool readOnly, GridColumnDef& def);

// The report library's entry for a column of the given current width: the
// width, "QK"/"K", "B", and for PDF "TF"/"TI", the alignment letter ("L"
// only in PDF) and the decimals.
QString ExportEntry(const GridColumnDef& def, int width, bool pdf);

// A whole decimal integer with an optional sign, no blanks.
bool ReadInteger(const QString& text, int& value);

}  // namespace GridColumnSpec
