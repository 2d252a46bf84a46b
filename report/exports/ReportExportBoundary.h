#pragma once
// What crosses the C boundary of both report libraries: GBK texts, rows as
// the JSON text of an array, table rows as arrays of GBK cell texts.

#include "Json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ReportExportBoundary {

// A zero-terminated GBK text; null reads as empty.
QString Text(const char* value);
// Rows as the JSON text of an array; a text that does not parse, or one
// that is no array, is no rows, and reason names the step that failed.
std::optional<JsonValue> RowsOf(const char* json, QString* reason = nullptr);
// count GBK cell texts; a null array is an empty row.
QStringList CellsOf(const char* const* cells, int count);

}  // namespace ReportExportBoundary
