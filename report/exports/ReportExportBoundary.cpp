/*
 * Turns the host's C arguments into the library's strings and JSON rows, refusing bad rows with a
 * reason for the user.
 */
#include "ReportExportBoundary.h"

#include "CodePage.h"

#include <string_view>

namespace ReportExportBoundary {

QString Text(const char* value)
{
    return FromAnsi(value);
}

std::optional<JsonValue> RowsOf(const char* json, QString* reason)
{
    const auto refuse = [reason](const QString& why) -> std::optional<JsonValue> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // A string_view cannot be built from null, so this comes before the parse.
    if (!json)
        return refuse(QStringLiteral("未传入报表数据"));
    JsonParseError error;
    auto rows = JsonValue::parse(std::string_view(json), &error);
    if (!rows)
        return refuse(QStringLiteral("传入的报表数据在第%1字节处无法解析").arg(error.offset));
    if (!rows->isArray())
        return refuse(QStringLiteral("传入的报表数据不是数据行的数组"));
    return rows;
}

QStringList CellsOf(const char* const* cells, int count)
{
    QStringList row;
    // A null array or a count below one gives an empty row; a null cell keeps its column as an
    // empty text.
    for (int i = 0; cells && i < count; ++i)
        row << Text(cells[i]);
    return row;
}

}  // namespace ReportExportBoundary
