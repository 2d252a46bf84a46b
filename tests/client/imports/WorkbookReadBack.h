#pragma once
// Files and workbooks read back as the import tests and the demo's page
// tests check them: a file's bytes, every cell's text by the layer.

#include "Workbook.h"
#include "WorkbookSettings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace importtest {

inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

using CellMap = std::map<std::pair<int, int>, QString>;

// Every stored cell's text, by (row, column).
inline CellMap CellTexts(const TWorkbook& book)
{
    CellMap cells;
    book.ForEachCell([&](const TWorkbook::TCell& c) {
        if (!c.Text.isEmpty())
            cells[{c.Row, c.Column}] = c.Text;
    });
    return cells;
}

// The workbook read back by the layer; empty map and a failure when it does
// not open.
inline CellMap ReadBackCells(const QString& path)
{
    TWorkbook book;
    book.SetLimits(WorkbookLimitsFromSettings());
    EXPECT_TRUE(book.Open(path)) << path.toStdString() << ": " << book.ErrorText().toStdString();
    return CellTexts(book);
}

}  // namespace importtest
