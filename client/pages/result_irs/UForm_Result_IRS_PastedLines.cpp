/*
 * Cuts a pasted line into cleaned cells and files each under the caption at its position, so that
 * the import can ask for values by caption. SetColumns must come before ReadLine, which forgets
 * the previous line first.
 */
#include "UForm_Result_IRS_PastedLines.h"

#include "PastedRowImport.h"

QStringList SplitPastedResultLine(const QString& line)
{
    QStringList cells = SplitPastedRow(line, true);
    for (QString& cell : cells) {
        cell = cell.trimmed();
        cell.replace(QLatin1Char('!'), QLatin1Char('~'));
        cell.replace(QStringLiteral("！"), QStringLiteral("~"));
        cell.replace(QLatin1Char('/'), QLatin1Char('-'));
        cell.replace(QLatin1Char('\\'), QLatin1Char('-'));
    }
    while (line.contains(QLatin1Char('\t')) && !cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

bool TPastedResultLine::ReadLine(const QString& line)
{
    Values.clear();
    if (line.contains(QStringLiteral("【")) || line.trimmed().isEmpty())
        return false;
    const QStringList cells = SplitPastedResultLine(line);
    if (cells.size() < 3)
        return false;
    for (int i = 0; i < cells.size() && i < Columns.size(); ++i) {
        // Under a repeated caption the first cell wins; cells beyond the last caption are ignored.
        if (!Values.contains(Columns.at(i)))
            Values.insert(Columns.at(i), cells.at(i));
    }
    return true;
}
