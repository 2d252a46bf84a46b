#pragma once
// A sheet as the workbook writer sees it: a caption across the columns, the
// heading row, the body rows with their even and odd looks (the classes
// xl24, xl25 and xl26 of the HTML workbook), column widths in pixels, the
// page set-up and the title property. Body cells are read through a
// function, so a long table model is not copied.

#include "DocModel.h"
#include "PageSetup.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

struct TSheetModel {
    QString Caption;
    QStringList HeaderTitles;
    std::vector<int> ColumnWidths;
    int ColumnCount = 0;
    int RowCount = 0;
    std::function<QString(int row, int col)> Cell;
    // Caption rows across the columns (a group's caption) before the body
    // row they name, in row order.
    std::vector<std::pair<int, QString>> RowCaptions;
    TPageSetup Page;
    QString Title;
};

// A sheet of a list of cell texts, row after row; the last row may be short
// and its missing cells are empty.
TSheetModel SheetOfCellTexts(const QStringList& cells, int columnCount);

// A sheet of a document: each table row becomes a row, each paragraph
// outside tables a row with its text in the first column; the widths are
// those of the widest table.
TSheetModel SheetOfDocument(const TDocModel& document);
