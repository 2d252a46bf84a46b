#pragma once
// Pasted result lines: each cell is the value of the column whose caption
// stands at its position. The line is split as every pasted-row import splits
// it; a "!" or "！" inside a longer cell then stands as "~", as the result
// sheets write it, and every "/" or "\" stands as "-" (dates typed with
// slashes), in every cell.

#include <QHash>
#include <QString>
#include <QStringList>

// The cells of one line, trimmed; trailing empty cells of a tabbed line (the
// rest of the sheet's row) are dropped.
QStringList SplitPastedResultLine(const QString& line);

class TPastedResultLine {
public:
    // Captions in field order; a caption may repeat (columns to skip).
    void SetColumns(const QStringList& captions) { Columns = captions; }
    const QStringList& ColumnList() const { return Columns; }

    // A title line (holding "【"), a blank line or one of fewer than three
    // cells is skipped: false, and the values are empty.
    bool ReadLine(const QString& line);
    // The column's value of the last line read; empty for a column not given.
    QString Value(const QString& caption) const { return Values.value(caption); }
    bool Has(const QString& caption) const { return Columns.contains(caption); }

private:
    QStringList Columns;
    QHash<QString, QString> Values;
};
