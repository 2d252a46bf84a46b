// The table definition built from column specs and jump specs.
#include "RVEFrame.h"

#include "Tabulon_Text.h"

#include <QPushButton>

void TRVE_Frame::ResetDefinition()
{
    TTableDefinition& d = TableDefinition;
    d.GroupFieldCount = d.JumpSpecCount = d.ColumnCount = 0;
    d.PercentBaseColumn = -1;
    d.HasTotals = false;
    d.MergeColumnCount = 0;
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
    for (qsizetype c = 0; c < count && c < pieces.size(); ++c)
        if (!ParseColumnSpecEntry(pieces[c], parser).Valid) {
            RefuseDefinition(QStringLiteral("报表列定义错误：") + pieces[c]);
            return false;
        }
    return true;
}

void TRVE_Frame::ParseSpecList(const QString& colSpec, int count, TSpecParser parser)
{
    QStringList pieces;
    SplitToStrings(colSpec, QStringLiteral(";"), pieces);
    for (int c = 0; c < count && c < pieces.size(); ++c)
        ApplyEntry(c, ParseColumnSpecEntry(pieces[c], parser), parser);
}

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
    if (!title.isEmpty())
        SetReportTitle(subtitle.isEmpty() ? title : title + QLatin1Char('_') + subtitle);

    ResetDefinition();
    d.ColumnCount = static_cast<int>(fieldList.size());
    for (int c = 0; c < d.ColumnCount; ++c)
        d.Columns[c].FieldName = fieldList[c];
    for (int c = 0; c < d.ColumnCount && c < headerList.size(); ++c)
        d.Columns[c].HeaderText = headerList[c];
    ParseSpecList(colSpec, d.ColumnCount, TSpecParser::DataTable);
    d.GroupFieldCount = static_cast<int>(groupList.size());
    for (int k = 0; k < d.GroupFieldCount; ++k)
        d.GroupFields[k] = groupList[k];
    d.JumpSpecCount = static_cast<int>(jumpList.size());
    for (int j = 0; j < d.JumpSpecCount; ++j) {
        const TJumpSpec spec = ParseJumpSpec(jumpList[j]);
        ColumnDef& col = d.Columns[j];
        col.JumpCondKind = spec.Kind;
        col.JumpCondName = spec.Name;
        col.JumpCondSource = spec.Source;
        col.JumpPartFrom = spec.PartFrom;
        col.JumpPartTo = spec.PartTo;
    }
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
    btnToExcel->setVisible(HeaderBandMode != 1);
}
