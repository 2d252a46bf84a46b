#pragma once
// Pasted table rows: a line is cut into cells and each cell is the value of
// the column whose caption stands at its position. Cells copied from a
// spreadsheet arrive separated by tabs and may hold blanks, so a line that
// holds a tab is cut at tabs only; any other line is cut at runs of blanks.

#include <QHash>
#include <QString>
#include <QStringList>

// The cells of one line. A whole cell of "!", "！" or "~" is empty; "!" and
// "！" inside a longer cell become "~". Empty pieces between blanks are
// dropped; empty cells between tabs are kept, so later columns keep their place.
QStringList SplitPastedRow(const QString& line);

class TPastedRowImport {
public:
    // Captions in field order; a caption may repeat (columns to skip).
    void SetColumns(const QStringList& captions) { Columns = captions; }
    // Columns whose "/" and "\" become "-" (dates typed with slashes).
    void SetDateColumns(const QStringList& captions) { DateColumns = captions; }
    const QStringList& ColumnList() const { return Columns; }

    // A title line (holding "【"), a blank line or one of fewer than three
    // cells is skipped: false, and the values are empty.
    bool ReadLine(const QString& line);
    // The column's value of the last line read; empty for a column not given.
    QString Value(const QString& caption) const { return Values.value(caption); }
    bool Has(const QString& caption) const { return Columns.contains(caption); }

private:
    QStringList Columns;
    QStringList DateColumns;
    QHash<QString, QString> Values;
};
