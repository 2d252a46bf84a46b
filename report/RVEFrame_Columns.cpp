// Column specs, jump specs and the table definition.
#include "RVEFrame.h"

#include "Tabulon_Text.h"

#include <QPushButton>

namespace {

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
    // toInt alone would skip surrounding spaces, so this scan is what refuses " 80".
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return false;
    bool ok = false;
    // Only digits after an optional sign get here, so toInt can fail only on a number outside the
    // int range, such as 99999999999.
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

// Strips the option letters first, then splits what is left at the alignment letter into width and
// decimals. For a data table "80RF2" loses F and becomes "80R2": width 80, Align 1, two decimals,
// CellFormat 6. Callers must look at Valid, since an entry with a bad width still comes back with
// its letters applied.
TSpecEntry ParseColumnSpecEntry(const QString& entry, TSpecParser parser)
{
    TSpecEntry e;
    QString text = entry;
    // Each letter in the list takes out one occurrence, the last one in either case. A repeated
    // letter stays behind and spoils the number: "80FF" becomes "80F", whose width can't be read.
    for (const char* p = lettersOf(parser); *p; ++p) {
        const QChar letter = QLatin1Char(*p);
        qsizetype last = -1;
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            if (text[i].toUpper() == letter) {
                last = i;
                break;
            }
        // Position 0 never counts as a letter, so something must stand before it for the width.
        // The same holds for the alignment letter below.
        if (last >= 1) {
            text.remove(last, 1);
            applyLetter(e, *p, parser);
        }
    }
    qsizetype align = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar u = text[i].toUpper();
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
    // Without an alignment letter the whole remaining text has to be the width, so "80" is valid
    // and "80 2" is not.
    e.Valid = readInt(widthText, e.Width);
    if (!e.Valid)
        return e;
    // The other two parsers ignore whatever follows the alignment letter, even if it is no number.
    const bool hasDecimals = parser == TSpecParser::DataTable || parser == TSpecParser::DetailsPaper;
    if (hasDecimals && e.HasAlignLetter && !decimalsText.isEmpty()) {
        int decimals = 0;
        if (!readInt(decimalsText, decimals))
            e.Decimals = 0;
        else
            e.Decimals = decimals == 0 ? -1 : decimals;
        // Decimals have the last word on CellFormat. "60RT2" ends with 6, but "60RT0" ends with 3
        // because a total without decimals overrides what T set.
        if (e.Decimals >= 1)
            e.CellFormat = 6;
        else if (e.Total)
            e.CellFormat = 3;
    }
    return e;
}

// Takes the part markers out first, since they may stand anywhere in the piece, and then reads the
// form of the rest. "ID=%CODE%&U2-U12" gives PartFrom 2 and PartTo 12, then Name "ID", Source
// "CODE" and Kind 1. A blank piece returns a default spec.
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
    const qsizetype e = text.indexOf(QLatin1Char('='));
    // Tested before the equals sign, so "#A=B" is Kind 3 with the name "A=B".
    if (text.startsWith(QLatin1Char('#'))) {
        spec.Name = spec.Source = text.mid(1);
        spec.Kind = 3;
    } else if (e >= 0 && e + 1 < text.size()
               && (text[e + 1] == QLatin1Char('%') || text[e + 1] == QLatin1Char('@') || text[e + 1] == QLatin1Char('!'))) {
        const QChar mark = text[e + 1];
        // The closing mark may be left out; the value then runs to the end. A blank value falls
        // back to the name, so "ID=%%" means the same as plain "ID".
        const qsizetype end = text.indexOf(mark, e + 2);
        const QString value = end < 0 ? text.mid(e + 2) : text.mid(e + 2, end - e - 2);
        spec.Name = text.left(e);
        spec.Source = value.trimmed().isEmpty() ? spec.Name : value;
        spec.Kind = mark == QLatin1Char('%') ? 1 : mark == QLatin1Char('@') ? 4 : 5;
    } else if (e >= 0) {
        // A piece that ends in the equals sign, such as "ID=", also lands here and gets an empty
        // Source.
        spec.Name = text.left(e);
        spec.Source = text.mid(e + 1);
        spec.Kind = 2;
    } else {
        spec.Name = spec.Source = text;
        spec.Kind = 1;
    }
    return spec;
}

// Resets the columns, groups, totals and counts but leaves the titles, text styles and footer
// alone. DefineDataTable relies on this, because it sets those before it calls here.
void TRVE_Frame::ResetDefinition()
{
    TTableDefinition& d = TableDefinition;
    d.GroupFieldCount = d.JumpSpecCount = d.ColumnCount = 0;
    d.PercentBaseColumn = -1;
    d.HasTotals = false;
    d.MergeColumnCount = 0;
    // Clears every slot, not just the first ColumnCount, because jump specs can be stored in
    // columns beyond that count.
    for (int c = 0; c < kMaxReportColumns; ++c) {
        d.Columns[c] = ColumnDef();
        d.GroupFields[c].clear();
        d.GroupPrevValues[c] = QStringLiteral("^^");
        d.ColumnTotals[c] = 0;
    }
    d.Subtotals.clear();
}

void TRVE_Frame::RefuseDefinition(const QString& text)
{
    ResetDefinition();
    CurrentTable = TCurrentTable();
    ClearTableCells();
    NewTitledTextPaper(QStringLiteral("无法生成报表"), text);
}

// Copies one parsed entry into its column. It checks neither Valid nor the column index, so
// CheckSpecList has to pass first. HasTotals, MergeColumnCount and PercentBaseColumn build up over
// the calls and need ResetDefinition before the first column.
void TRVE_Frame::ApplyEntry(int column, const TSpecEntry& e, TSpecParser parser)
{
    ColumnDef& col = TableDefinition.Columns[column];
    col.Width = e.Width;
    col.Align = e.Align;
    col.CellFormat = e.CellFormat;
    col.Decimals = e.Decimals;
    col.CheckMark = e.CheckMark;
    col.Total = e.Total;
    col.Merge = e.Merge;
    col.Percent = e.Percent;
    col.Photo = e.Photo;
    // The titled table's letters include none of these options, so the column keeps the values it
    // had.
    if (parser != TSpecParser::TitledTable) {
        col.Link = e.Link;
        col.NoOwnCond = e.NoOwnCond;
        col.CondMember = e.CondMember;
        col.Break = e.Break;
        col.Subtotal = e.Subtotal;
    }
    col.SplitLines = e.SplitLines;
    if (e.Total)
        TableDefinition.HasTotals = true;
    if (e.Merge && parser == TSpecParser::DataTable)
        ++TableDefinition.MergeColumnCount;
    // The first column marked A wins; later marks are ignored.
    if (e.PercentBase && TableDefinition.PercentBaseColumn == -1)
        TableDefinition.PercentBaseColumn = column;
}

// Checks the entries for the first count columns before anything changes:
// a bad entry or too many pieces refuses the definition, and the document
// says why.
bool TRVE_Frame::CheckSpecList(const QString& colSpec, qsizetype count, TSpecParser parser)
{
    QStringList pieces;
    SplitToStrings(colSpec, QStringLiteral(";"), pieces);
    if (pieces.size() > kMaxReportColumns || count > kMaxReportColumns) {
        RefuseDefinition(QStringLiteral("报表列数超过256列！"));
        return false;
    }
    // Pieces beyond count are not checked, and ParseSpecList doesn't read them either. Fewer
    // pieces than columns is no error.
    for (qsizetype c = 0; c < count && c < pieces.size(); ++c)
        if (!ParseColumnSpecEntry(pieces[c], parser).Valid) {
            RefuseDefinition(QStringLiteral("报表列定义错误：") + pieces[c]);
            return false;
        }
    return true;
}

// Splits and parses with the same calls as CheckSpecList, so after a successful check with the
// same arguments every entry applied here is valid. Columns without a piece keep the defaults from
// ResetDefinition.
void TRVE_Frame::ParseSpecList(const QString& colSpec, int count, TSpecParser parser)
{
    QStringList pieces;
    SplitToStrings(colSpec, QStringLiteral(";"), pieces);
    for (int c = 0; c < count && c < pieces.size(); ++c)
        ApplyEntry(c, ParseColumnSpecEntry(pieces[c], parser), parser);
}

// Runs in two phases: everything that can refuse the definition comes first, and only then is the
// new one stored. A false return means the document now holds the refusal text instead of a table.
bool TRVE_Frame::DefineDataTable(const QString& fields, const QString& headers, const QString& colSpec,
                                 const QString& groupFields, const QString& title, const QString& subtitle,
                                 const QString& footerText, int cellTextStyle, int titleTextStyle,
                                 int subtitleTextStyle, int subtitleParaStyle, int linkTextStyle,
                                 const QString& jumpSpecs)
{
    TTableDefinition& d = TableDefinition;
    QStringList fieldList, headerList, groupList, jumpList;
    SplitToStrings(fields, QStringLiteral(";"), fieldList);
    SplitToStrings(headers, QStringLiteral(";"), headerList);
    SplitToStrings(groupFields, QStringLiteral(";"), groupList);
    SplitToStrings(jumpSpecs, QStringLiteral(";"), jumpList);
    // Group fields and jump specs are held to the column limit too, as they are stored in arrays
    // indexed by column.
    for (const QStringList* list : {&fieldList, &headerList, &groupList, &jumpList})
        if (list->size() > kMaxReportColumns) {
            RefuseDefinition(QStringLiteral("报表列数超过256列！"));
            return false;
        }
    if (!CheckSpecList(colSpec, fieldList.size(), TSpecParser::DataTable))
        return false;

    d.CellTextStyle = cellTextStyle;
    d.TitleTextStyle = titleTextStyle;
    d.SubtitleTextStyle = subtitleTextStyle;
    d.Title = title;
    SheetTitle = title;
    d.FooterText = footerText;
    d.Subtitle = subtitle;
    d.SubtitleParaStyle = subtitleParaStyle;
    d.LinkTextStyle = linkTextStyle;

    PageOrientation = 0;
    DetailsOrientation = 0;
    HasTableRows = 0;
    DrillDownSql.clear();
    DrillDownSqlSuffix.clear();

    if (HeaderBandMode == 1) {
        d.FooterTextStyle = 3;
        d.FooterParaStyle = 2;
    } else {
        d.FooterTextStyle = 4;
        d.FooterParaStyle = 1;
    }
    // An empty title leaves the report title as it was, which is the case for the two short forms
    // below. With a subtitle the two are joined as "title_subtitle".
    if (!title.isEmpty())
        SetReportTitle(subtitle.isEmpty() ? title : title + QLatin1Char('_') + subtitle);

    // Has to run before the field names and specs are stored, or it would wipe them.
    ResetDefinition();
    d.ColumnCount = static_cast<int>(fieldList.size());
    for (int c = 0; c < d.ColumnCount; ++c)
        d.Columns[c].FieldName = fieldList[c];
    // Surplus headers are dropped, and columns without one keep the default text.
    for (int c = 0; c < d.ColumnCount && c < headerList.size(); ++c)
        d.Columns[c].HeaderText = headerList[c];
    ParseSpecList(colSpec, d.ColumnCount, TSpecParser::DataTable);
    d.GroupFieldCount = static_cast<int>(groupList.size());
    for (int k = 0; k < d.GroupFieldCount; ++k)
        d.GroupFields[k] = groupList[k];
    d.JumpSpecCount = static_cast<int>(jumpList.size());
    // Jump specs go by position: the third piece belongs to column 2, whatever name it carries.
    for (int j = 0; j < d.JumpSpecCount; ++j) {
        const TJumpSpec spec = ParseJumpSpec(jumpList[j]);
        ColumnDef& col = d.Columns[j];
        col.JumpCondKind = spec.Kind;
        col.JumpCondName = spec.Name;
        col.JumpCondSource = spec.Source;
        col.JumpPartFrom = spec.PartFrom;
        col.JumpPartTo = spec.PartTo;
    }
    // A square of ColumnCount by ColumnCount zeros, so 10 columns give 100 values. It depends on
    // ColumnCount and must follow the reset, which empties it.
    d.Subtotals.assign(static_cast<std::size_t>(d.ColumnCount) * static_cast<std::size_t>(d.ColumnCount), 0.0);

    ClearTableCells();
    ShowExportButtons();
    return true;
}

bool TRVE_Frame::DefineTableHeader(const QString& fields, const QString& headers, const QString& colSpec,
                                   const QString& groupFields, const QString& title, const QString& subtitle,
                                   const QString& footerText, int cellTextStyle, int titleTextStyle,
                                   int subtitleTextStyle, int subtitleParaStyle)
{
    return DefineDataTable(fields, headers, colSpec, groupFields, title, subtitle, footerText, cellTextStyle,
                           titleTextStyle, subtitleTextStyle, subtitleParaStyle, 33, QString());
}

bool TRVE_Frame::DefineTableWithFooterNote(const QString& fields, const QString& headers, const QString& colSpec,
                                           int cellTextStyle, const QString& footerText, const QString& noteText)
{
    PageNoteText = noteText;
    BottomMarginMM = 20;
    return DefineDataTable(fields, headers, colSpec, QString(), QString(), QString(), footerText, cellTextStyle, 8,
                           0, 0, 0, QString());
}

// Sets the note and bottom margin back as well, so that nothing from an earlier
// DefineTableWithFooterNote carries over.
bool TRVE_Frame::DefineTablePlain(const QString& fields, const QString& headers, const QString& colSpec,
                                  int cellTextStyle)
{
    PageNoteText.clear();
    BottomMarginMM = 12;
    return DefineDataTable(fields, headers, colSpec, QString(), QString(), QString(), QString(), cellTextStyle, 8,
                           0, 0, 0, QString());
}

void TRVE_Frame::ShowExportButtons()
{
    for (QPushButton* button : {btnPrn, btnSaveAs, btnCopyToWord, btnCopy, btnToPDF, btnPrn_Details,
                                btnToExcel_Details, btnCopyToWord_Details, btnCopy_Details, btnToPDF_Details})
        button->show();
    // The one button that can also be hidden here. It follows HeaderBandMode, so the mode must be
    // set before the table is defined.
    btnToExcel->setVisible(HeaderBandMode != 1);
}
