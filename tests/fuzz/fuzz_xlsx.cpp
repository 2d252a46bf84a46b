// Any input: reading it as an .xlsx must not crash, and what opens must hold
// cells inside the sheet's limits. An input whose first byte is odd is not a
// zip but the texts of the parts, split at "\n--\n" (sheet, shared strings,
// styles, workbook, workbook relations), which are packed into a zip here so
// that the XML readers are reached at all; an even first byte gives the rest
// as the zip itself.
#include "FuzzZipPack.h"
#include "Workbook.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

const char* const kPartNames[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
                                  "xl/workbook.xml", "xl/_rels/workbook.xml.rels"};

// Packs the parts into a zip in memory; empty when libzip refuses.
QByteArray pack(std::string_view text)
{
    std::vector<std::pair<const char*, std::string_view>> parts{{"_rels/.rels", {kFuzzPackageRels, sizeof kFuzzPackageRels - 1}}};
    for (const char* name : kPartNames) {
        const std::size_t cut = text.find("\n--\n");
        parts.emplace_back(name, text.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 4);
    }
    return PackZipParts(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const QByteArray bytes = (data[0] & 1) ? pack(rest) : QByteArray(rest.data(), qsizetype(rest.size()));

    TWorkbook book;
    WorkbookLimits limits;
    limits.PartBytes = 1 << 20;
    limits.TotalBytes = 2 << 20;
    limits.MostCells = 100000;
    book.SetLimits(limits);
    if (!book.OpenXlsxBytes(bytes)) {
        if (book.IsOpen() || book.ErrorText().isEmpty() || book.LastRow() != 0)
            std::abort();
        return 0;
    }
    if (book.LastRow() < 0 || book.LastRow() > 1048576 || book.LastColumn() < 0 || book.LastColumn() > 16384)
        std::abort();
    if ((book.LastRow() == 0) != (book.LastColumn() == 0))
        std::abort();
    if (book.LastRow() > 0 && book.CellText(book.LastRow() + 1, 1) != QString())
        std::abort();
    for (int r = 1; r <= std::min(book.LastRow(), 20); ++r)
        for (int c = 1; c <= std::min(book.LastColumn(), 20); ++c)
            book.CellText(r, c);
    book.HasValuesBelow(0);
    return 0;
}
