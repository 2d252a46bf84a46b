#pragma once
// Reading the report document back: its tables, cell texts with their
// paragraphs, style numbers, alignment, borders and pictures.

#include "DialogService.h"
#include "Json.h"
#include "RVEFrame.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

// Each test starts and ends with the dialog script on: a message box shown
// for real would wait for a click that never comes.
class ReportDialogScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
    }
    void TearDown() override { DialogService::UseScript(true); }
};

inline JsonValue reportRows(std::string_view text)
{
    auto value = JsonValue::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : JsonValue();
}

inline std::vector<QTextTable*> documentTables(QTextDocument* doc)
{
    std::vector<QTextTable*> out;
    for (QTextFrame* frame : doc->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            out.push_back(table);
    return out;
}

// The cell's paragraphs joined by "\r".
inline QString cellText(QTextTable* table, int row, int col)
{
    const QTextTableCell cell = table->cellAt(row, col);
    QStringList lines;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            lines.append(it.currentBlock().text());
    return lines.join(QLatin1Char('\r'));
}

inline QTextBlock cellBlock(QTextTable* table, int row, int col)
{
    return table->cellAt(row, col).firstCursorPosition().block();
}

inline int cellParaStyle(QTextTable* table, int row, int col)
{
    return cellBlock(table, row, col).blockFormat().intProperty(RVProperty::ParaStyleNo);
}

inline int cellTextStyle(QTextTable* table, int row, int col)
{
    const QTextBlock block = cellBlock(table, row, col);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        return it.fragment().charFormat().intProperty(RVProperty::TextStyleNo);
    return -1;
}

// The paragraphs of the document outside tables, in order.
inline QStringList documentParagraphs(QTextDocument* doc)
{
    QStringList out;
    for (QTextFrame::iterator it = doc->rootFrame()->begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            out.append(it.currentBlock().text());
    return out;
}

inline std::vector<QTextBlock> documentBlocks(QTextDocument* doc)
{
    std::vector<QTextBlock> out;
    for (QTextFrame::iterator it = doc->rootFrame()->begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            out.push_back(it.currentBlock());
    return out;
}

inline int blockTextStyle(const QTextBlock& block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        return it.fragment().charFormat().intProperty(RVProperty::TextStyleNo);
    return block.charFormat().intProperty(RVProperty::TextStyleNo);
}

inline int blockParaStyle(const QTextBlock& block)
{
    return block.blockFormat().intProperty(RVProperty::ParaStyleNo);
}

// Pictures of a cell: their sizes.
inline std::vector<QSize> cellPictures(QTextTable* table, int row, int col)
{
    std::vector<QSize> out;
    const QTextTableCell cell = table->cellAt(row, col);
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        for (QTextBlock::iterator f = it.currentBlock().begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = f.fragment().charFormat().toImageFormat();
                out.emplace_back(static_cast<int>(image.width()), static_cast<int>(image.height()));
            }
    return out;
}

// A table of n numbered rows of Chinese names, written as a query table.
inline void writeNameRows(TRVE_Frame& frame, int n, const QString& title)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < n; ++i) {
        JsonValue row = JsonValue::object();
        row.add("a", QString::number(i + 1));
        row.add("b", QStringLiteral("运动员%1").arg(i));
        rows.append(std::move(row));
    }
    frame.WriteRowsTable(&rows, "a;b", "名次;姓名", "60C;200C", "", title, "", "", 0, 0, 30);
}
