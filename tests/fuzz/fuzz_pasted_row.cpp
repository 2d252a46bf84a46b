// Any pasted row: splitting it must not crash; a row with a tab keeps one
// cell per tab-separated field, a row without one holds no blank in a cell,
// no cell is left an empty mark, and no date cell keeps a slash. The first
// byte chooses the options: bit 0 removes returns, the rest mark date columns.
#include "PastedRowImport.h"

#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool removeReturns = data[0] & 1;
    QSet<int> dateColumns;
    for (int bit = 1; bit < 8; ++bit)
        if (data[0] & (1 << bit))
            dateColumns.insert(bit - 1);
    const QString row =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QStringList cells = SplitPastedRow(row, removeReturns, dateColumns);

    QString text = row;
    if (removeReturns)
        text.remove(QLatin1Char('\r'));
    const bool tabbed = text.contains(QLatin1Char('\t'));
    if (tabbed && cells.size() != text.count(QLatin1Char('\t')) + 1)
        std::abort();
    for (int i = 0; i < cells.size(); ++i) {
        const QString& cell = cells[i];
        if (cell.contains(QLatin1Char('\t')))
            std::abort();
        if (!tabbed && cell.contains(QLatin1Char(' ')))
            std::abort();
        if (dateColumns.contains(i) && (cell.contains(QLatin1Char('/')) || cell.contains(QLatin1Char('\\'))))
            std::abort();
        const QString t = cell.trimmed();
        if (t == QLatin1String("!") || t == QStringLiteral("！") || t == QLatin1String("~"))
            std::abort();
    }
    return 0;
}
