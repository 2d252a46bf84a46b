#pragma once
// The result rows the report libraries' table benchmarks write: six columns
// of a competition's results, with their field list, headings and column
// spec.

#include "Json.h"

#include <QString>

inline JsonValue BenchResultRows(int count)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("no", QString::number(i + 1));
        row.add("name", QStringLiteral("运动员姓名%1").arg(i));
        row.add("unit", QStringLiteral("示范市第%1中学").arg(i % 40));
        row.add("event", QStringLiteral("男子甲组100米"));
        row.add("result", QString::asprintf("%d.%02d", 10 + i % 3, i % 100));
        row.add("place", QString::number(i % 8 + 1));
        rows.append(std::move(row));
    }
    return rows;
}

inline const char* const kBenchResultFields = "no;name;unit;event;result;place";
inline const QString kBenchResultHeaders = QStringLiteral("编号;姓名;单位;项目;成绩;名次");
inline const char* const kBenchResultSpec = "40C;90C;110C;100C;50R;40C";
