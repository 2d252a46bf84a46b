#pragma once
// Column-spec entries and jump specs of report tables, read without a frame.

#include <QString>

// The column-spec parsers of the definition, the two table primitives and
// the details paper differ in the letters they know.
enum class TSpecParser { DataTable, TitledTable, EmptyTable, DetailsPaper };

struct TSpecEntry {
    bool Valid = false;
    int Width = 0;
    int Align = 0;
    bool HasAlignLetter = false;
    int Decimals = 0;
    int CellFormat = 1;
    bool Merge = false, Subtotal = false, Break = false, Total = false, Percent = false, CheckMark = false,
         Link = false, CondMember = false, NoOwnCond = false, Photo = false, SplitLines = false, PercentBase = false;
};

// One entry of a column spec read by a parser; Valid false when its width
// text is not a decimal number.
TSpecEntry ParseColumnSpecEntry(const QString& entry, TSpecParser parser);

struct TJumpSpec {
    int Kind = 0;
    QString Name, Source;
    int PartFrom = 0, PartTo = 0;
};
TJumpSpec ParseJumpSpec(const QString& piece);
