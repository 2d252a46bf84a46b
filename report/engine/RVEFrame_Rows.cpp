// The query-result row writer: one table per group, header row, merged
// columns, subtotal rows, the total row, cell texts, percentages, check
// marks and photos.
#include "RVEFrame.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVCellText.h"
#include "Tabulon_Text.h"
#include "VRS_Function.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>
#include <optional>

namespace {

// Counts decoded bytes, not the base64 text, which is about a third longer: a photo at this limit
// arrives as some 14 million characters.
constexpr qsizetype kPhotoBytesLimit = 10 * 1024 * 1024;
constexpr int kPhotoSideLimit = 20000;

using rvcell::decimalsText;
using rvcell::kCheck;
using rvcell::number;
using rvcell::percentText;

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The wait cursor for the whole write, taken away on every path.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The state the row passes share. R is the table row being filled, and report column c sits in
// table column c + N, because the row number takes column 0 when N is 1. Between rows R equals the
// table's row count, so InsertBodyRow at R adds at the end. Each data row goes through
// InsertBodyRow, MergePass, the row number, BreakPass, the cells and then ++R. MergePass can move
// R on, so a copy of R taken before it is stale.
struct TRVE_Frame::TWriteState {
    int N = 0;
    std::unique_ptr<TRVTableItemInfo> Table;
    int R = 1;
    int Packed = 1;              // rows below the heading packed so far
    std::vector<int> MergeList;  // table columns of the K columns
};

// Align numbers and paragraph style numbers are crossed: Align 1 gives style 2, Align 2 gives
// style 1, anything else style 0. Passing Align straight on as a style would exchange the two.
int TRVE_Frame::AlignParaStyle(int c) const
{
    const int align = TableDefinition.Columns[c].Align;
    return align == 1 ? 2 : align == 2 ? 1 : 0;
}

void TRVE_Frame::AddCellText(TRVTableItemInfo& table, int row, int col, const QString& text, int styleNo,
                             int firstPara, int otherPara, int jumpTag)
{
    table.Cell(row, col).AddTextNLA(text, styleNo, firstPara, otherPara, jumpTag);
}

void TRVE_Frame::WriteFooter()
{
    const TTableDefinition& d = TableDefinition;
    if (blank(d.FooterText))
        return;
    rve->ApplyTextStyle(d.FooterTextStyle);
    rve->ApplyParaStyle(d.FooterParaStyle);
    // The leading part makes a line of one space between table and footer; the trailing one ends
    // the footer's own line.
    rve->InsertText(QStringLiteral(" \r") + d.FooterText.trimmed() + QStringLiteral(" \r"));
}

std::unique_ptr<TRVTableItemInfo> TRVE_Frame::NewQueryTable(int columns) const
{
    auto table = std::make_unique<TRVTableItemInfo>(1, columns);
    // In band mode the grid is white on white, so no lines show until the end of
    // WriteRowsIntoTable gives the heading and the first body row black borders.
    const bool band = HeaderBandMode == 1;
    table->Color = Qt::white;
    table->BestWidth = -100;
    table->BorderStyle = band ? rvtbColor : rvtbRaisedColor;
    table->CellBorderStyle = band ? rvtbColor : rvtbLoweredColor;
    table->BorderColor = table->CellBorderColor = band ? Qt::white : Qt::black;
    table->BorderLightColor = table->CellBorderLightColor = Qt::white;
    table->BorderWidth = table->CellBorderWidth = 1;
    table->BorderVSpacing = table->BorderHSpacing = 0;
    table->CellPadding = 2;
    // Borders are one unit wide, so a spacing of minus one lays the borders of neighbouring cells
    // on each other and the grid shows single lines.
    table->CellVSpacing = table->CellHSpacing = -1;
    return table;
}

void TRVE_Frame::WriteHeaderRow(TWriteState& state)
{
    TTableDefinition& d = TableDefinition;
    TRVTableItemInfo& table = *state.Table;
    if (state.N == 1) {
        TRVTableCellData& cell = table.Cell(0, 0);
        cell.BestWidth = FirstColumnWidth;
        cell.Clear();
        cell.VAlign = rvcMiddle;
        cell.AddTextNLA(QStringLiteral("序号"), d.CellTextStyle, 1, 1);
    }
    state.MergeList.clear();
    for (int c = 0; c < d.ColumnCount; ++c) {
        TRVTableCellData& cell = table.Cell(0, c + state.N);
        cell.BestWidth = d.Columns[c].Width;
        // A new table starts its merged values afresh: its first row writes them again even when
        // they equal the last row of the table before.
        d.Columns[c].PrevValue.clear();
        cell.Clear();
        cell.VAlign = rvcMiddle;
        cell.AddTextNLA(d.Columns[c].HeaderText, d.CellTextStyle, AlignParaStyle(c), AlignParaStyle(c));
        if (d.Columns[c].Merge)
            state.MergeList.push_back(c + state.N);
    }
    state.R = 1;
    state.Packed = 1;
}

// Adds one cleared row at R but leaves R alone; the caller moves it on once the row is finished.
void TRVE_Frame::InsertBodyRow(TWriteState& state, TRVCellVAlign align)
{
    TRVTableItemInfo& table = *state.Table;
    table.InsertRows(state.R, 1, 0);
    for (int c = 0; c < table.ColCount(); ++c) {
        TRVTableCellData& cell = table.Cell(state.R, c);
        cell.Clear();
        cell.VAlign = align;
    }
}

// Serves both subtotal and total cells. A percent column is worked out from the two sums, not by
// adding row percentages: 30 of 40 and 10 of 60 give 40 of 100. The base column needs Total set as
// well, because Accumulate sums no other columns and the base would stay 0.
QString TRVE_Frame::SubtotalText(int d, double value, double base) const
{
    const TTableDefinition& def = TableDefinition;
    const ColumnDef& col = def.Columns[d];
    if (col.Percent && def.PercentBaseColumn >= 0)
        return percentText(value, base);
    if (value == 0)
        return QStringLiteral(" ");
    if (col.CellFormat == 6)
        return col.Decimals >= 1 ? decimalsText(value, col.Decimals) : QString::number(value, 'g', 15);
    // The fraction is cut off, not rounded: 12.9 gives 12 and -12.9 gives -12. A sum of 0.4 passes
    // the zero test above and shows as 0.
    return QString::number(static_cast<qint64>(std::trunc(value)));
}

// Closes the groups whose value changes at data row i. The empty row already inserted at R becomes
// the subtotal row and a fresh one is added below it for the data, so R can grow by one for each
// changed column. This has to run before Accumulate takes row i, or the new group's first figure
// would land in the old group's subtotal.
void TRVE_Frame::MergePass(TWriteState& state, const JsonValue* rows, int i)
{
    TTableDefinition& d = TableDefinition;
    const int cc = d.ColumnCount;
    // New values go into the data row, also when several columns change in
    // this row and subtotal rows are inserted before it.
    std::vector<std::pair<int, QString>> newValues;
    // Runs from right to left, so the subtotals of the rightmost merge columns stand above those
    // of the columns to their left.
    for (auto it = state.MergeList.rbegin(); it != state.MergeList.rend(); ++it) {
        const int tc = *it;
        const int c = tc - state.N;
        ColumnDef& col = d.Columns[c];
        if (!col.Merge || !col.Subtotal)
            continue;
        const QString v = RowText(rows, i, col.FieldName);
        if (v == col.PrevValue)
            continue;
        // With three or more merge columns, a change in the last one also clears what the others
        // remember. The last is visited first, so the others then count as changed later in this
        // same pass, even where their non-empty value stayed the same.
        if (state.MergeList.size() >= 3 && tc == state.MergeList.back() && !col.PrevValue.isEmpty())
            for (const int m : state.MergeList)
                if (m != tc)
                    d.Columns[m - state.N].PrevValue.clear();
        // R > 2 means two body rows are already complete, so a change on the first or second body
        // row writes no subtotal row. Nothing is added to TableCellTexts for subtotal rows.
        if (d.HasTotals && state.R > 2) {
            TRVTableItemInfo& table = *state.Table;
            AddCellText(table, state.R, tc, col.PrevValue + QStringLiteral("[小计]"), d.CellTextStyle, 1, 1);
            if (state.N == 1)
                AddCellText(table, state.R, 0, QString::number(state.R), d.CellTextStyle, 1, 1);
            const int b = d.PercentBaseColumn;
            for (int x = 0; x < cc; ++x)
                if (d.Columns[x].Total) {
                    // Subtotals is a flat square of cc by cc: the merge column picks the row, the
                    // summed column the place in it. With five columns, the sum of column 3 for
                    // merge column 1 is at 1 * 5 + 3 = 8.
                    const double base = b >= 0 ? d.Subtotals[static_cast<std::size_t>(c * cc + b)] : 0;
                    AddCellText(table, state.R, x + state.N,
                                SubtotalText(x, d.Subtotals[static_cast<std::size_t>(c * cc + x)], base),
                                d.CellTextStyle, AlignParaStyle(x), AlignParaStyle(x));
                }
            ++state.R;
            InsertBodyRow(state, rvcMiddle);
        }
        // Storing v here lets WriteBodyCell find the value unchanged and add no second text, as
        // long as BreakPass leaves it in place.
        col.PrevValue = v;
        newValues.emplace_back(c, v);
        for (int x = 0; x < cc; ++x)
            d.Subtotals[static_cast<std::size_t>(c * cc + x)] = 0;
    }
    for (const auto& [c, v] : newValues)
        AddCellText(*state.Table, state.R, c + state.N, v, d.CellTextStyle, AlignParaStyle(c), AlignParaStyle(c));
}

// A changed value in a Break column makes every column forget its last value, so the merged values
// are written again in this row. By now MergePass has stored the new value of each Subtotal
// column, which therefore compares equal here; only Merge columns without Subtotal can set off a
// break.
void TRVE_Frame::BreakPass(TWriteState& state, const JsonValue* rows, int i)
{
    TTableDefinition& d = TableDefinition;
    for (int c = 0; c < d.ColumnCount; ++c) {
        ColumnDef& col = d.Columns[c];
        if (!col.Merge || !col.Break)
            continue;
        if (!col.PrevValue.isEmpty() && RowText(rows, i, col.FieldName) != col.PrevValue) {
            for (int x = 0; x < d.ColumnCount; ++x)
                d.Columns[x].PrevValue.clear();
            return;
        }
    }
}

QImage TRVE_Frame::DecodePhoto(const QString& text) const
{
    return DecodeStoredPhoto(text, true);
}

// Returns a null image for empty or oversized data, an unreadable header or a failed decode, so
// callers test isNull.
QImage TRVE_Frame::DecodeStoredPhoto(const QString& text, bool tableScale)
{
    const QByteArray bytes = TSQLServerFunc::Base64ToStream(text);
    if (bytes.isEmpty() || bytes.size() > kPhotoBytesLimit)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader takes the size from the image header where the format allows it, so an oversized
    // picture is turned away before its pixels are decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kPhotoSideLimit || size.height() > kPhotoSideLimit)
        return {};
    if (tableScale) {
        const int w = size.width();
        // The width alone picks the divisor, and both sides are rounded up: 640 by 480 is divided
        // by 8 and read as 80 by 60, 250 by 101 is divided by 2 and becomes 125 by 51.
        const int scale = w < 100 ? 1 : w < 300 ? 2 : w < 600 ? 4 : 8;
        // Decoded at the chosen size, never at full size first.
        reader.setScaledSize(QSize(std::max(1, (size.width() + scale - 1) / scale),
                                   std::max(1, (size.height() + scale - 1) / scale)));
    }
    return reader.read();
}

// The first case that fits ends the call: percent, zero total, merge, photo, then plain text. Each
// path but the photo one appends exactly one entry to TableCellTexts. WriteRowsIntoTable divides
// the size of that list by the column count to find the listed row, so a new path has to append
// one too.
void TRVE_Frame::WriteBodyCell(TWriteState& state, const JsonValue* rows, int i, int c)
{
    TTableDefinition& d = TableDefinition;
    ColumnDef& col = d.Columns[c];
    TRVTableItemInfo& table = *state.Table;
    const int tc = c + state.N;
    const int R = state.R;
    const QString v = RowText(rows, i, col.FieldName);
    const int para = AlignParaStyle(c);
    const int b = d.PercentBaseColumn;

    if (col.Percent && b >= 0) {
        const QString t = percentText(number(v), number(RowText(rows, i, d.Columns[b].FieldName)));
        AddCellText(table, R, tc, t, d.CellTextStyle, para, para);
        TableCellTexts.append(t);
        return;
    }
    if (col.Total && number(v) == 0) {
        AddCellText(table, R, tc, QStringLiteral(" "), d.CellTextStyle, 1, 1);
        TableCellTexts.append(QStringLiteral(" "));
        return;
    }
    const int furtherPara = col.Align == 1 ? 2 : 0;
    if (col.Merge) {
        QString t;
        if (col.Decimals >= 1)
            t = decimalsText(number(v), col.Decimals);
        else if (col.CheckMark && !blank(v) && v.trimmed() != kCheck)
            t = number(v) != 0 ? kCheck : QStringLiteral(" ");
        else
            t = v;
        // A hidden key still takes its place in the list, as an empty text, so later columns do
        // not shift.
        if (KeyCellsHidden) {
            TableCellTexts.append(QString());
            return;
        }
        // The table shows a merged value only where it changes, while the list gets the text on
        // every row. Two rows of A give A and an empty cell in the table, but A and A in the list.
        if (v != col.PrevValue) {
            col.PrevValue = v;
            if (col.Link)
                AddCellText(table, R, tc, t, d.LinkTextStyle, para, furtherPara, rve->AddTag(JumpTag(rows, i, c, true)));
            else
                AddCellText(table, R, tc, t, d.CellTextStyle, para, furtherPara);
        }
        TableCellTexts.append(t);
        return;
    }
    if (col.Photo) {
        if (v != QLatin1String("0")) {
            const QImage photo = DecodePhoto(v);
            // A text that decodes to no picture leaves the cell empty.
            if (!photo.isNull())
                table.Cell(R, tc).AddPicture(QStringLiteral("photo"), photo, para);
        }
        // No list entry is made here; WriteRowsIntoTable sets HasTable to 0 when a column holds
        // photos.
        return;
    }
    QString t;
    if (!col.FieldName.contains(QLatin1Char('\r'))) {
        if (col.CellFormat == 6) {
            const double x = number(v);
            t = x == 0 ? QString() : col.Decimals < 1 ? v : decimalsText(x, col.Decimals);
        } else if (col.CheckMark && !blank(v) && v.trimmed() != kCheck) {
            t = number(v) != 0 ? kCheck : QStringLiteral(" ");
        } else {
            t = v;
            if (col.SplitLines) {
                t.replace(QLatin1Char('/'), QLatin1Char('\r'));
                t.replace(QLatin1Char(';'), QLatin1Char('\r'));
                t.replace(QChar(0xFF1B), QLatin1Char('\r'));
            }
        }
    } else {
        QStringList names;
        SplitToStrings(col.FieldName, QStringLiteral("\r"), names);
        for (const QString& name : names) {
            // A break is added only once there is some text: the values empty, B, empty give B and
            // one break, with no blank line at the top.
            if (!t.isEmpty())
                t += QLatin1Char('\r');
            t += RowText(rows, i, name);
        }
    }
    if (col.Link) {
        AddCellText(table, R, tc, t, d.LinkTextStyle, para, furtherPara, rve->AddTag(JumpTag(rows, i, c, false)));
    } else {
        // Only plain cells turn this marker into a line break. As t itself is changed, the list
        // receives the break too.
        t.replace(QStringLiteral("~^~"), QStringLiteral("\r\n"));
        AddCellText(table, R, tc, t, d.CellTextStyle, para, para);
    }
    TableCellTexts.append(t);
}

// Each figure goes into the grand total and into the subtotal of every merge column at once, so
// each merge level can be closed by itself. With five columns and merge columns 0 and 1, a value
// in column 3 raises Subtotals 3 and 8.
void TRVE_Frame::Accumulate(const JsonValue* rows, int i, int c)
{
    TTableDefinition& d = TableDefinition;
    if (!d.Columns[c].Total)
        return;
    const double x = number(RowText(rows, i, d.Columns[c].FieldName));
    d.ColumnTotals[c] += x;
    const int cc = d.ColumnCount;
    for (int m = 0; m < cc; ++m)
        if (d.Columns[m].Merge)
            d.Subtotals[static_cast<std::size_t>(m * cc + c)] += x;
}

// Stands in the last table but covers all sections, since ColumnTotals is reset only once per
// write. The label goes into the first merge column, or into column 0 when none merges.
void TRVE_Frame::WriteTotalRow(TWriteState& state)
{
    TTableDefinition& d = TableDefinition;
    InsertBodyRow(state, rvcMiddle);
    int label = 0;
    for (int c = 0; c < d.ColumnCount; ++c)
        if (d.Columns[c].Merge) {
            label = c;
            break;
        }
    TRVTableItemInfo& table = *state.Table;
    AddCellText(table, state.R, label + state.N, QStringLiteral("总计"), d.CellTextStyle, 1, 1);
    TableCellTexts.append(QStringLiteral("总计"));
    const int b = d.PercentBaseColumn;
    // In the list the label fills the place of column 0, wherever it stands in the table. Starting
    // at 1 therefore gives the row exactly as many entries as there are columns.
    for (int x = 1; x < d.ColumnCount; ++x) {
        const ColumnDef& col = d.Columns[x];
        QString t;
        if (col.Total)
            t = SubtotalText(x, d.ColumnTotals[x], b >= 0 ? d.ColumnTotals[b] : 0);
        // A total of the label's own column goes into that cell after the label.
        if (col.Total)
            AddCellText(table, state.R, x + state.N, t, d.CellTextStyle, AlignParaStyle(x), AlignParaStyle(x));
        TableCellTexts.append(t);
    }
}

// The heading count is set while the table is still owned here. InsertItem takes the table over,
// so state.Table must not be used again until beginSection makes a new one. The footer follows
// every table, not just the last.
void TRVE_Frame::PlaceQueryTable(TWriteState& state)
{
    state.Table->HeadingRowCount = 1;
    rve->InsertItem(std::move(state.Table));
    WriteFooter();
}

void TRVE_Frame::ProcessRowEvents(bool now)
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // LastEventPump is a reading of this clock in milliseconds; the gap of 50 spares most quick
    // rows an event round. User input is held back, so no click or key reaches the half-written
    // document, while paints and timers can run.
    if (now || clock.elapsed() - LastEventPump >= 50) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        LastEventPump = clock.elapsed();
    }
}

QString TRVE_Frame::RowsFailureText() const
{
    // A reply that did not parse names the parser's reason, not only that it failed.
    if (!RowsFailureReason.isEmpty())
        return RowsFailureReason;
    QString reason = DataClient1->ErrorText();
    const QString parseError = DataClient1->RestClient()->LastParseError();
    if (!parseError.isEmpty())
        reason += QLatin1Char(' ') + parseError;
    return reason;
}

// Null or a non-array counts as a failed query, an empty array as one without rows. Returns true
// only when a table was placed, which includes a kept table with nothing but its heading. The
// table definition must be ready before the call, since columns, groups, title and footer are read
// from it.
bool TRVE_Frame::WriteRowsIntoTable(const JsonValue* rows, bool showRowNumbers, bool keepEditable, bool append,
                                    bool selectStart)
{
    TTableDefinition& d = TableDefinition;
    const TRichViewEdit::TWriting written(*rve);
    rve->SetReadOnly(false);
    ExportByButton = 0;
    TWriteState state;
    state.N = showRowNumbers && HeaderBandMode != 1 && FirstColumnWidth >= 10 ? 1 : 0;

    const bool failed = !rows || !rows->isArray();
    const bool empty = failed || rows->empty();
    const bool keptEmpty = empty && append && KeepEmptyAppendedTable;
    if (empty && !keptEmpty) {
        if (append) {
            // Nothing is added; the document stays read-only, as before.
            rve->SetReadOnly(true);
            return false;
        }
        ClearDocument();
        rve->ApplyTextStyle(2);
        rve->ApplyParaStyle(1);
        if (!failed)
            rve->InsertText(QStringLiteral("无查询数据! \r"));
        else
            rve->InsertText(QStringLiteral("获取数据失败! \r原因：") + RowsFailureText() + QStringLiteral("\r"));
        rve->Change();
        rve->SetReadOnly(true);
        return false;
    }
    // A kept table of a failed query is empty too, and says why under it.
    static const JsonValue noRows = JsonValue::array();
    // The note stands in for the footer, so WriteFooter prints it under the kept table with the
    // real footer text after it. The rollback puts the old footer back on return, and the optional
    // limits it to this case.
    std::optional<QScopedValueRollback<QString>> failureNote;
    if (keptEmpty && failed) {
        rows = &noRows;
        QString note = QStringLiteral("获取数据失败! \r原因：") + RowsFailureText();
        if (!blank(d.FooterText))
            note += QLatin1Char('\r') + d.FooterText.trimmed();
        failureNote.emplace(d.FooterText, note);
    }
    if (append) {
        rve->MoveCaretToEnd();
        HasTable = 0;
        rve->InsertPageBreak();
    } else {
        rve->Clear();
        rve->Format();
        ExportStatus = 0;
        ClearTableCells();
        HasTable = 1;
    }
    HasTableRows = 1;
    // Zero columns must leave here, because the row loop divides by the column count.
    if (d.ColumnCount == 0) {
        rve->ApplyTextStyle(2);
        rve->ApplyParaStyle(1);
        rve->InsertText(QStringLiteral("没有数据 \r"));
        rve->Change();
        rve->SetReadOnly(true);
        return false;
    }

    TWaitCursor waitCursor;
    const QScopedValueRollback<bool> writing(Writing, true);
    HideEditPanels();
    const int cc = d.ColumnCount;
    d.ColumnTotals.fill(0);
    d.Subtotals.assign(static_cast<std::size_t>(cc) * static_cast<std::size_t>(cc), 0.0);
    for (ColumnDef& col : d.Columns)
        col.PrevValue = QStringLiteral("^^");
    for (int c = 0; c < cc; ++c)
        if (d.Columns[c].Photo)
            HasTable = 0;

    // A section: its title and subtitle (or group caption) lines, then a new
    // table with its heading row; row i gives the group values.
    const auto beginSection = [&](int i) {
        if (state.Table) {
            PlaceQueryTable(state);
            rve->InsertPageBreak();
        }
        if (!blank(d.Title)) {
            rve->ApplyTextStyle(d.TitleTextStyle);
            rve->ApplyParaStyle(1);
            rve->InsertText(d.Title + QLatin1Char('\r'));
        }
        rve->ApplyTextStyle(d.SubtitleTextStyle);
        rve->ApplyParaStyle(d.SubtitleParaStyle);
        if (d.GroupFieldCount == 0) {
            if (!blank(d.Subtitle))
                rve->InsertText(d.Subtitle + QLatin1Char('\r'));
        } else {
            QStringList values;
            for (int k = 0; k < d.GroupFieldCount; ++k)
                values.append(i >= 0 ? RowText(rows, i, d.GroupFields[k]) : QString());
            QString caption = values.join(QLatin1Char(' '));
            if (!blank(d.Subtitle))
                caption += QLatin1Char('\t') + d.Subtitle.trimmed();
            rve->InsertText(caption + QLatin1Char('\r'));
            // The caption is stored with the list's current size, which is the index of the
            // section's first cell text.
            TableGroupCaptions.emplace_back(TableCellTexts.size(), caption);
        }
        state.Table = NewQueryTable(cc + state.N);
        WriteHeaderRow(state);
    };
    const int rowCount = static_cast<int>(rows->size());
    if (rowCount == 0)
        beginSection(-1);
    for (int i = 0; i < rowCount; ++i) {
        // The first row opens a section in any case: without groups nothing else would create the
        // table.
        bool start = i == 0;
        if (d.GroupFieldCount > 0) {
            // All fields are compared even after one differs, so every remembered value is brought
            // up to date. Going from A, 1 to B, 2 and stopping at the first change would keep 1,
            // and the next row of B, 2 would open another table.
            for (int k = 0; k < d.GroupFieldCount; ++k) {
                const QString value = RowText(rows, i, d.GroupFields[k]);
                if (value != d.GroupPrevValues[k]) {
                    d.GroupPrevValues[k] = value;
                    start = true;
                }
            }
        }
        // Every group gets its table: the system stopped after 100 and
        // dropped the rest of the rows without a word.
        if (start)
            beginSection(i);
        InsertBodyRow(state, HeaderBandMode == 1 ? rvcTop : rvcMiddle);
        MergePass(state, rows, i);
        if (state.N == 1) {
            AddCellText(*state.Table, state.R, 0, QString::number(state.R), d.CellTextStyle, 1, 1);
            // The workbook shows the same numbers beside the listed row.
            const qsizetype listed = TableCellTexts.size() / cc;
            while (TableRowNumbers.size() < listed)
                TableRowNumbers.append(QString());
            TableRowNumbers.append(QString::number(state.R));
        }
        BreakPass(state, rows, i);
        for (int c = 0; c < cc; ++c) {
            WriteBodyCell(state, rows, i, c);
            Accumulate(rows, i, c);
        }
        ++state.R;
        // Finished rows wait in the table in a few bytes a cell.
        state.Table->PackRows(state.Packed, state.R);
        // The packed range ends before R and starts at the first row not yet packed, so it also
        // covers subtotal rows that MergePass put above this data row.
        state.Packed = state.R;
        // A long report shows its first pages while the rest is written.
        const bool firstLook = i + 1 == TRichViewEdit::kFirstPaintRows && rve->IsWriting();
        if (firstLook)
            rve->ShowWhileWriting(*state.Table);
        if (IsWindows10)
            ProcessRowEvents(firstLook);
    }

    // A kept table without rows has nothing to total.
    if (d.HasTotals && rowCount > 0)
        WriteTotalRow(state);
    // This has to come before PlaceQueryTable gives the table away. A kept empty table has only
    // its heading, hence the row count test.
    if (HeaderBandMode == 1) {
        TRVTableItemInfo& table = *state.Table;
        for (int c = 0; c < table.ColCount(); ++c) {
            TRVTableCellData& head = table.Cell(0, c);
            head.BorderColor = Qt::black;
            head.VisibleBorders = {true, true, true, true};
            if (table.RowCount() > 1) {
                TRVTableCellData& first = table.Cell(1, c);
                first.BorderColor = Qt::black;
                first.VisibleBorders = {false, true, false, false};
            }
        }
    }
    PlaceQueryTable(state);
    rve->Change();
    NoPageDecoration = 0;
    if (selectStart && HeaderBandMode == 0) {
        rve->MoveCaretToStart();
        ExportStatus = 1;
    }
    if (!keepEditable)
        rve->SetReadOnly(true);
    return true;
}
