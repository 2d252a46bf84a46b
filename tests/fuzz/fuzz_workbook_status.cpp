// Any sheet XML and a few status cells: when the rewrite succeeds, the layer
// reads the rewritten sheet as the original with the texts in their cells
// (a merged cell left out); otherwise it fails cleanly. The first byte gives
// the number of texts, three bytes each give a text's row, column and
// length, the characters follow; the rest is the sheet part.
#include "FuzzZipPack.h"
#include "Workbook.h"
#include "WorkbookStatus.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

const char kWorkbook[] =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char kWorkbookRels[] =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(</Relationships>)";

// A workbook in memory whose one sheet is the given part; stored, not
// deflated, to spend the time on the XML.
QByteArray packSheet(const QByteArray& sheet)
{
    return PackZipParts({
        {"_rels/.rels", {kFuzzPackageRels, sizeof kFuzzPackageRels - 1}},
        {"xl/workbook.xml", {kWorkbook, sizeof kWorkbook - 1}},
        {"xl/_rels/workbook.xml.rels", {kWorkbookRels, sizeof kWorkbookRels - 1}},
        {"xl/worksheets/sheet1.xml", {sheet.constData(), size_t(sheet.size())}},
    });
}

using TCells = std::map<std::pair<int, int>, std::pair<QString, TCellKind>>;

TCells cellsOf(const TWorkbook& book)
{
    TCells cells;
    book.ForEachCell([&](const TWorkbook::TCell& c) { cells[{c.Row, c.Column}] = {c.Text, c.Kind}; });
    return cells;
}

// Characters a status text may hold, the awkward ones among them.
const char16_t kAlphabet[] = {u'a',  u'中', u'_',  u'x', u'0',    u'4',    u'F', u' ',
                              u'\r', u'\n', u'\t', 0x1,  0xFFFF, 0xD800, u'<', u'&'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t at = 0;
    const int count = data[at++] % 4;
    TWorkbookStatus::TTexts texts;
    for (int i = 0; i < count && at + 3 <= size; ++i) {
        const int row = data[at] % 12 + 1;
        const int column = data[at + 1] % 6 + 1;
        const int length = data[at + 2] % 8;
        at += 3;
        QString text;
        for (int k = 0; k < length && at < size; ++k)
            text += QChar(kAlphabet[data[at++] % (sizeof kAlphabet / sizeof kAlphabet[0])]);
        texts[{row, column}] = text;
    }
    const QByteArray sheet(reinterpret_cast<const char*>(data + at), qsizetype(size - at));

    QByteArray out;
    int skipped = 0;
    const TWorkbookStatus::TRewrite result = TWorkbookStatus::RewriteSheet(sheet, texts, out, skipped);
    if (result != TWorkbookStatus::TRewrite::Ok) {
        if (!out.isEmpty())
            std::abort();
        return 0;
    }

    TWorkbook before;
    if (!before.OpenXlsxBytes(packSheet(sheet)))
        return 0;
    TWorkbook after;
    if (!after.OpenXlsxBytes(packSheet(out)))
        std::abort();
    TCells expected = cellsOf(before);
    int merged = 0;
    for (const auto& [cell, text] : texts) {
        if (before.IsMerged(cell.first, cell.second)) {
            ++merged;
            continue;
        }
        if (text.isEmpty())
            expected.erase(cell);
        else
            expected[cell] = {text, TCellKind::Text};
    }
    if (merged != skipped || cellsOf(after) != expected || after.MergedRanges().size() != before.MergedRanges().size())
        std::abort();
    return 0;
}
