/*
 * Converts C strings and JSON text to Qt and JsonValue types; a null cell array gives an empty
 * row, and JSON that is null, unparsable or not an array gives nullopt.
 */
#include "ReportExportBoundary.h"

#include "CodePage.h"

#include <string_view>

namespace ReportExportBoundary {

QString Text(const char* value)
{
    return FromAnsi(value);
}

std::optional<JsonValue> RowsOf(const char* json)
{
    if (!json)
        return std::nullopt;
    auto rows = JsonValue::parse(std::string_view(json));
    if (!rows || !rows->isArray())
        return std::nullopt;
    return rows;
}

QStringList CellsOf(const char* const* cells, int count)
{
    QStringList row;
    for (int i = 0; cells && i < count; ++i)
        row << Text(cells[i]);
    return row;
}

}  // namespace ReportExportBoundary
