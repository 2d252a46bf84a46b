#pragma once
// What the related-record lists of the athlete page read from a reply: the
// row count, a score as the list shows it and an item's named data.

#include "Json.h"

#include <QString>

#include <functional>
#include <initializer_list>

inline int recordRowCount(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

// A score as the list shows it: 90 as 90, 85.5 as 85.5.
inline QString recordScoreText(const QString& value)
{
    return QString::number(value.toDouble(), 'g', 15);
}

// One item's named data: the row's values under the same keys.
inline JsonValue recordRowData(const std::function<QString(const char*)>& value, std::initializer_list<const char*> keys)
{
    JsonValue data = JsonValue::object();
    for (const char* key : keys)
        data.add(key, value(key));
    return data;
}
