#include "PastedRowImport.h"

namespace {

QString cellValue(QString cell)
{
    cell = cell.trimmed();
    if (cell == QLatin1String("!") || cell == QStringLiteral("！") || cell == QLatin1String("~"))
        return {};
    cell.replace(QLatin1Char('!'), QLatin1Char('~'));
    cell.replace(QStringLiteral("！"), QStringLiteral("~"));
    return cell;
}

}  // namespace

QStringList SplitPastedRow(const QString& line)
{
    QStringList cells;
    const bool tabbed = line.contains(QLatin1Char('\t'));
    const QStringList pieces = tabbed ? line.split(QLatin1Char('\t'))
                                      : line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces)
        cells << cellValue(piece);
    // Trailing empty cells of a tabbed line are the rest of the sheet's row, not columns.
    while (tabbed && !cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

bool TPastedRowImport::ReadLine(const QString& line)
{
    Values.clear();
    if (line.contains(QStringLiteral("【")) || line.trimmed().isEmpty())
        return false;
    const QStringList cells = SplitPastedRow(line);
    if (cells.size() < 3)
        return false;
    for (int i = 0; i < cells.size() && i < Columns.size(); ++i) {
        QString value = cells.at(i);
        if (DateColumns.contains(Columns.at(i))) {
            value.replace(QLatin1Char('/'), QLatin1Char('-'));
            value.replace(QLatin1Char('\\'), QLatin1Char('-'));
        }
        if (!Values.contains(Columns.at(i)))
            Values.insert(Columns.at(i), value);
    }
    return true;
}
