// Drill-down: the tags of linked cells, the details paper, the composed
// drill-down SQL and the details panel's table.
#include "RVEFrame.h"

#include "DialogService.h"
#include "Interface_Function.h"
#include "Json.h"
#include "RVCellText.h"
#include "Tabulon_Text.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>

#include <cmath>

namespace {

using rvcell::decimalsText;
using rvcell::kCheck;
using rvcell::number;
using rvcell::percentText;

// A numeric text goes into the SQL bare and other text goes in quoted, so 12 stays 12 while abc
// becomes a string literal.
QString bareOrQuoted(const QString& value)
{
    return TInterfaceFunc::IsSqlNumber(value) ? value : TInterfaceFunc::QuotedSql(value);
}

// Tells whether a cell text may serve as a condition value. A text that starts with a space or a
// tilde, or contains the total label, fails, and the callers then write no condition for it. Empty
// text passes, so callers that need a null test must check for it themselves.
bool passesValueTest(const QString& v)
{
    if (v.isEmpty())
        return true;
    return v[0] != QLatin1Char(' ') && v[0] != QLatin1Char('~') && !v.contains(QStringLiteral("总计"));
}

// The leading "and" lets pieces be joined in any number, but it also means that the SQL they are
// appended to must already end in a condition.
QString andPiece(const QString& text)
{
    return QStringLiteral(" and ") + text + QLatin1Char(' ');
}

// RowText reads a JSON null as empty text, so an empty cell may stand for either database value
// and both are matched. The parentheses keep the "or" from splitting the conditions joined around
// it.
QString emptyTextPiece(const QString& col)
{
    return QStringLiteral(" and ( ") + col + QStringLiteral(" is null  or ") + col + QStringLiteral("='' ) ");
}

// Blank and 0 select rows where the column is 0; another text, such as a check mark, selects the
// nonzero rows.
QString flagPiece(const QString& col, const QString& v)
{
    const QString t = v.trimmed();
    return andPiece(col + (t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("=0") : QStringLiteral("<>0")));
}

// The condition of one kind-1 to kind-5 column in the ordinary or the
// merged-cell form; empty for no piece.
QString conditionPiece(const ColumnDef& col, const QString& v, bool merged)
{
    const QString& name = col.JumpCondName;
    switch (col.JumpCondKind) {
    // Here JumpCondSource is the right side of the comparison itself, not a field to read: name a
    // with source b gives "a=b". The cell value plays no part.
    case 2:
        return andPiece(name + QLatin1Char('=') + col.JumpCondSource);
    // The name holds the complete condition, so it is joined as it stands.
    case 3:
        return andPiece(name);
    // Kinds 4 and 5 add nothing in the merged form; there only kinds 1 to 3 can narrow the query.
    case 4:
        if (merged || !passesValueTest(v))
            return {};
        return v.isEmpty() ? andPiece(name + QStringLiteral(" is null")) : andPiece(name + QLatin1Char('=') + bareOrQuoted(v));
    case 5:
        if (merged || !passesValueTest(v))
            return {};
        return flagPiece(name, v);
    case 1:
        if (!merged) {
            if (!passesValueTest(v))
                return {};
            return v.isEmpty() ? emptyTextPiece(name) : andPiece(name + QLatin1Char('=') + TInterfaceFunc::QuotedSql(v));
        }
        if (col.CellFormat == 5)
            return andPiece(name + (v.trimmed().isEmpty() ? QStringLiteral("=0") : QStringLiteral("<>0")));
        // In the merged form the cell format decides how an empty value is matched: format 1
        // accepts null or an empty string, the others null only. Empty text must leave here,
        // because the comparisons below are meant for a real value.
        if (v.isEmpty())
            return col.CellFormat == 1 ? emptyTextPiece(name) : andPiece(name + QStringLiteral(" is null"));
        if (col.CellFormat == 1)
            return passesValueTest(v) ? andPiece(name + QLatin1Char('=') + TInterfaceFunc::QuotedSql(v)) : QString();
        return andPiece(name + QLatin1Char('=') + bareOrQuoted(v));
    // A column of another kind contributes no condition.
    default:
        return {};
    }
}

}  // namespace

// Builds the text that ComposeDrillDownSql later appends to the drill-down SQL. The pieces of all
// columns flagged CondMember come first, in column order, followed by the clicked column's own
// piece and, where set, the union markers.
QString TRVE_Frame::JumpTag(const JsonValue* rows, int i, int c, bool merged) const
{
    const TTableDefinition& d = TableDefinition;
    QString tag;
    for (int p = 0; p < d.ColumnCount; ++p) {
        const ColumnDef& member = d.Columns[p];
        if (member.CondMember)
            tag += conditionPiece(member, RowText(rows, i, member.JumpCondSource), merged);
    }
    const ColumnDef& col = d.Columns[c];
    // Such a column drills down with the shared conditions alone.
    if (col.NoOwnCond)
        return tag;
    if (!col.JumpCondName.isEmpty()) {
        tag += conditionPiece(col, RowText(rows, i, col.JumpCondSource), merged);
        // The markers have to be the very end of the tag, since ComposeDrillDownSql looks for them
        // only there. From 2 and to 4 give "&U2-U4"; a bound of 0 writes no marker.
        if (col.JumpPartFrom > 0)
            tag += QStringLiteral("&U") + QString::number(col.JumpPartFrom);
        if (col.JumpPartTo > 0)
            tag += QStringLiteral("-U") + QString::number(col.JumpPartTo);
        return tag;
    }
    // Without a condition name the column's own field serves as both name and value. In the
    // ordinary form the value is always quoted; the merged form below chooses by cell format and
    // may leave a number bare.
    const QString& fn = col.FieldName;
    const QString w = RowText(rows, i, fn);
    const QString quoted = passesValueTest(w) ? andPiece(fn + QLatin1Char('=') + TInterfaceFunc::QuotedSql(w)) : QString();
    if (!merged)
        return tag + quoted;
    if (col.CellFormat == 5)
        return tag + andPiece(fn + (w.trimmed().isEmpty() ? QStringLiteral("=0") : QStringLiteral("<>0")));
    if (w.isEmpty())
        return tag + andPiece(fn + QStringLiteral(" is null"));
    if (col.CellFormat == 1)
        return tag + quoted;
    return tag + andPiece(fn + QLatin1Char('=') + bareOrQuoted(w));
}

// Takes three semicolon-separated lists matched by position and fills the details columns from
// them. The field list sets the column count. Title, SQL and suffix are already replaced when a
// later check refuses the lists.
bool TRVE_Frame::DefineDetailsPaper(const QString& fields, const QString& headers, const QString& colSpec,
                                    const QString& drillDownSql, const QString& sqlSuffix, const QString& title,
                                    const QString& subtitle)
{
    TDetailsDefinition& d = DetailsDefinition;
    d.Title = title;
    d.Subtitle = subtitle;
    DrillDownSql = drillDownSql;
    DrillDownSqlSuffix = sqlSuffix;
    DetailsOrientation = 0;
    // The count stays 0 until every entry has been checked, so a refused definition leaves no
    // columns and WriteDrillDownRows stops before building a table.
    d.ColumnCount = 0;
    d.PercentBaseColumn = -1;
    d.HasTotals = false;
    for (ColumnDef& col : DetailsColumns)
        col = ColumnDef();
    d.FieldList = fields;

    QStringList fieldList, headerList, specList;
    SplitToStrings(fields, QStringLiteral(";"), fieldList);
    SplitToStrings(headers, QStringLiteral(";"), headerList);
    SplitToStrings(colSpec, QStringLiteral(";"), specList);
    // A longer list or an unreadable entry refuses the definition: no
    // column is defined and the user is told which entry.
    if (fieldList.size() > kMaxReportColumns) {
        DialogService::ShowMessage(QStringLiteral("报表列数超过256列！"));
        return false;
    }
    const qsizetype count = fieldList.size();
    // A first pass only validates, so that no column is half defined when a later entry turns out
    // to be unreadable. Entries beyond the field list are not looked at.
    for (qsizetype c = 0; c < count && c < specList.size(); ++c)
        if (!ParseColumnSpecEntry(specList[c], TSpecParser::DetailsPaper).Valid) {
            DialogService::ShowMessage(QStringLiteral("报表列定义错误：") + specList[c]);
            return false;
        }
    d.ColumnCount = static_cast<int>(count);
    for (int c = 0; c < d.ColumnCount; ++c) {
        ColumnDef& col = DetailsColumns[c];
        col.FieldName = fieldList[c];
        // Shorter header or spec lists are allowed: the remaining columns keep the defaults given
        // by the reset above.
        if (c < headerList.size())
            col.HeaderText = headerList[c];
        if (c >= specList.size())
            continue;
        const TSpecEntry e = ParseColumnSpecEntry(specList[c], TSpecParser::DetailsPaper);
        col.Width = e.Width;
        col.Align = e.Align;
        col.Decimals = e.Decimals;
        col.CellFormat = e.CellFormat;
        col.CheckMark = e.CheckMark;
        col.Percent = e.Percent;
        col.Total = e.Total;
        if (e.Total)
            d.HasTotals = true;
        // The first column marked as percent base wins; later ones are ignored.
        if (e.PercentBase && d.PercentBaseColumn == -1)
            d.PercentBaseColumn = c;
    }
    return true;
}

// Cuts the SQL into its union parts, picks a range of them from the markers, adds the tag's
// conditions to each picked part and puts the suffix once at the end.
QString TRVE_Frame::ComposeDrillDownSql(const QString& tagText) const
{
    QString text = DrillDownSql;
    // Cut only between statements: a "|" inside a quoted value stays.
    QStringList parts = text.split(QStringLiteral(" union "));
    // SQL that ends in the separator would otherwise yield an empty last part.
    if (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();
    const int count = static_cast<int>(parts.size());

    // The row writer appends the union markers after the conditions; only
    // that tail is read, so a marker-like text inside a value stays a value.
    static const QRegularExpression markers(QStringLiteral("(?:&U([1-9]))?(?:-U(1[0-5]|[1-9]))?$"));
    // Both groups are optional, so the pattern always matches, if only as empty text at the end.
    // capturedStart(0) is then the tag's full length and nothing is cut off.
    const QRegularExpressionMatch found = markers.match(tagText);
    // A missing first marker becomes count + 1, which the minimum below turns into "all parts".
    const int from = found.hasCaptured(1) ? found.captured(1).toInt() : count + 1;
    int to = found.hasCaptured(2) ? found.captured(2).toInt() : 0;
    const QString tag = tagText.left(found.capturedStart(0));
    // A last part beyond the parts stands for the last part.
    if (to > count)
        to = count;
    // Both markers select from..to: with four parts "&U2-U3" takes parts 2 and 3. A first marker
    // alone takes parts 1 up to it, so "&U2" takes 1 and 2. A range that ends before it starts is
    // handled like a first marker alone. In each case the last part stays within count, which the
    // index p - 1 below relies on.
    int first = 1, last = std::min(from, count);
    if (to >= 1 && from >= 1 && to >= from) {
        first = from;
        last = to;
    }
    QStringList taken;
    // Each select of a union filters only its own rows, so the conditions must be repeated in
    // every part.
    for (int p = first; p <= last; ++p)
        taken.append(parts[p - 1] + tag);
    return taken.join(QStringLiteral(" union ")) + DrillDownSqlSuffix;
}

void TRVE_Frame::OpenDetailsPanel()
{
    // An open panel is left alone, which keeps the size the user has dragged it to.
    if (!plDetails->isHidden())
        return;
    const bool bottom = DetailsOrientation != 0;
    spDetails->setOrientation(bottom ? Qt::Vertical : Qt::Horizontal);
    spDetails->show();
    plDetails->show();
    if (QSplitterHandle* bar = spDetails->handle(spDetails->indexOf(plDetails)))
        bar->show();
    const int whole = (bottom ? spDetails->height() : spDetails->width()) - spDetails->handleWidth();
    // The panel gets two fifths of the height below the report, or half the width beside it. With
    // a whole of 996 and Panel1 1000 wide the sizes are 496 and 500.
    const int panel = bottom ? Panel1->height() * 2 / 5 : Panel1->width() / 2;
    spDetails->setSizes({std::max(0, whole - panel), panel});
}

void TRVE_Frame::rveJump(int tag)
{
    // A click that reaches the frame while a table is being written waits
    // for no one: it is dropped.
    if (Writing)
        return;
    const QString sql = ComposeDrillDownSql(rve->TagText(tag));
    OpenDetailsPanel();
    WriteDrillDownRows(sql);
}

void TRVE_Frame::WriteNoDetails()
{
    rveDetails->Clear();
    rveDetails->Format();
    rveDetails->SetReadOnly(false);
    rveDetails->ApplyTextStyle(2);
    rveDetails->ApplyParaStyle(1);
    rveDetails->InsertText(QStringLiteral("没有数据 \r"));
    rveDetails->SetReadOnly(true);
}

// The tests run in order of priority: percent, then total or format 6, then check mark, then plain
// text. A percent column falls through to the later forms when no base column is defined.
QString TRVE_Frame::DetailsCellText(const JsonValue* rows, int i, int c) const
{
    const TDetailsDefinition& d = DetailsDefinition;
    const ColumnDef& col = DetailsColumns[c];
    const QString text = RowText(rows, i, col.FieldName);
    if (col.Percent && d.PercentBaseColumn >= 0)
        return percentText(number(text), number(RowText(rows, i, DetailsColumns[d.PercentBaseColumn].FieldName)));
    if (col.Total || col.CellFormat == 6) {
        const double v = number(text);
        // Zero is not printed as a digit: a total column shows one space, a format 6 column
        // nothing.
        if (v == 0)
            return col.Total ? QStringLiteral(" ") : QString();
        return col.Decimals < 1 ? text : decimalsText(v, col.Decimals);
    }
    if (col.CheckMark) {
        // Empty text and a ready check mark are returned before the numeric test, which is meant
        // only for values such as 0 or 1.
        const QString t = text.trimmed();
        if (t.isEmpty() || t == kCheck)
            return text;
        return number(text) == 0 ? QStringLiteral(" ") : kCheck;
    }
    return text;
}

// The percentage is worked out from the two column sums, not by adding up row percentages: sums of
// 50 and 200 are compared as 50 to 200.
QString TRVE_Frame::DetailsTotalText(int c) const
{
    const TDetailsDefinition& d = DetailsDefinition;
    const ColumnDef& col = DetailsColumns[c];
    const double t = d.ColumnTotals[c];
    if (col.Percent && d.PercentBaseColumn >= 0)
        return percentText(t, d.ColumnTotals[d.PercentBaseColumn]);
    if (t == 0)
        return QStringLiteral(" ");
    if (col.CellFormat == 6)
        return col.Decimals < 1 ? QString::number(t, 'g', 15) : decimalsText(t, col.Decimals);
    // Outside format 6 the fraction is cut off, not rounded: 12.9 gives 12 and -12.9 gives -12.
    return QString::number(static_cast<qint64>(std::trunc(t)));
}

bool TRVE_Frame::WriteDrillDownRows(const QString& sql)
{
    TDetailsDefinition& d = DetailsDefinition;
    rveDetails->Clear();
    rveDetails->Format();
    // The exports read this list, and an empty one tells them there is nothing to write, so it is
    // cleared before the query can fail.
    DetailsCellTexts.clear();
    const JsonValue* rows = OpenSqlRows(d.FieldList, sql);
    if (!rows || !rows->isArray() || rows->empty()) {
        WriteNoDetails();
        return false;
    }
    if (d.ColumnCount == 0)
        return false;

    // ProcessRowEvents below can let a click through in the middle of the table. While this flag
    // is set rveJump drops such a click, and the rollback restores the flag on leaving.
    const QScopedValueRollback<bool> writing(Writing, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    rveDetails->SetReadOnly(false);
    d.ColumnTotals.fill(0);
    const TTableDefinition& main = TableDefinition;
    rveDetails->ApplyTextStyle(main.TitleTextStyle);
    rveDetails->ApplyParaStyle(1);
    rveDetails->InsertText(d.Title + QStringLiteral("\r"));
    if (!d.Subtitle.trimmed().isEmpty()) {
        rveDetails->ApplyTextStyle(main.SubtitleTextStyle);
        rveDetails->ApplyParaStyle(main.SubtitleParaStyle);
        rveDetails->InsertText(d.Subtitle + QStringLiteral("\r"));
    }

    const int cc = d.ColumnCount;
    // Column 0 holds the row number, so data column c stands in table cell c + 1 throughout.
    TRVTableItemInfo table(1, cc + 1);
    table.Color = Qt::white;
    table.BestWidth = -100;
    table.BorderStyle = rvtbRaisedColor;
    table.CellBorderStyle = rvtbLoweredColor;
    table.BorderLightColor = table.CellBorderLightColor = Qt::white;
    table.BorderColor = table.CellBorderColor = Qt::black;
    table.BorderWidth = table.CellBorderWidth = 1;
    table.BorderVSpacing = table.BorderHSpacing = 0;
    table.CellPadding = 4;
    table.CellVSpacing = table.CellHSpacing = 0;
    // Translates the spec's alignment into paragraph style numbers: 1 becomes 2, 2 becomes 1 and
    // the rest 0.
    auto paraOf = [this](int c) {
        const int align = DetailsColumns[c].Align;
        return align == 1 ? 2 : align == 2 ? 1 : 0;
    };
    auto prepareRow = [&table, cc](int r) {
        for (int c = 0; c <= cc; ++c) {
            table.Cell(r, c).Clear();
            table.Cell(r, c).VAlign = rvcMiddle;
        }
    };
    const int style = main.CellTextStyle;
    prepareRow(0);
    table.Cell(0, 0).BestWidth = 30;
    table.Cell(0, 0).AddTextNLA(QStringLiteral("序号"), style, 1, 1);
    for (int c = 0; c < cc; ++c) {
        table.Cell(0, c + 1).BestWidth = DetailsColumns[c].Width;
        table.Cell(0, c + 1).AddTextNLA(DetailsColumns[c].HeaderText, style, 1, 1);
    }
    const int n = static_cast<int>(rows->size());
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        table.InsertRows(r, 1, 0);
        prepareRow(r);
        table.Cell(r, 0).AddTextNLA(QString::number(r), style, 1, 1);
        for (int c = 0; c < cc; ++c) {
            const QString t = DetailsCellText(rows, i, c);
            table.Cell(r, c + 1).AddTextNLA(t, style, paraOf(c), paraOf(c));
            // Texts are stored row by row with exactly one per data column and no row number,
            // because WriteExcelHtml finds a cell at r * cols + c.
            DetailsCellTexts.append(t);
            // Sums the server's raw value, since the displayed text may already be a percentage or
            // rounded.
            if (DetailsColumns[c].Total)
                d.ColumnTotals[c] += number(RowText(rows, i, DetailsColumns[c].FieldName));
        }
        if (IsWindows10)
            ProcessRowEvents();
    }
    if (d.HasTotals) {
        const int r = n + 1;
        table.InsertRows(r, 1, 0);
        prepareRow(r);
        // The label takes the place of data column 0, so the loop below starts at 1 and a total of
        // column 0 is not shown.
        table.Cell(r, 1).AddTextNLA(QStringLiteral("总计"), style, 1, 1);
        DetailsCellTexts.append(QStringLiteral("总计"));
        for (int c = 1; c < cc; ++c) {
            if (!DetailsColumns[c].Total) {
                // The empty entry keeps the row at full length; without it the later totals would
                // slide into the wrong columns of the export.
                DetailsCellTexts.append(QString());
                continue;
            }
            const QString t = DetailsTotalText(c);
            table.Cell(r, c + 1).AddTextNLA(t, style, paraOf(c), paraOf(c));
            DetailsCellTexts.append(t);
        }
    }
    table.HeadingRowCount = 1;
    rveDetails->InsertItem(table);
    rveDetails->SetReadOnly(true);
    rveDetails->MoveCaretToStart();
    return true;
}
