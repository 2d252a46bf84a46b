// Any input: reading it as an .xlsx must not crash, and what opens must hold
// cells inside the sheet's limits. An input whose first byte is odd is not a
// zip but the texts of the parts, split at "\n--\n" (sheet, shared strings,
// styles, workbook, workbook relations), which are packed into a zip here so
// that the XML readers are reached at all; an even first byte gives the rest
// as the zip itself.
#include "Workbook.h"

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

const char* const kPartNames[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
                                  "xl/workbook.xml", "xl/_rels/workbook.xml.rels"};

const char kPackageRels[] =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// Packs the parts into a zip in memory; empty when libzip refuses.
QByteArray pack(std::string_view text)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return {};
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_source_free(buffer);
        return {};
    }
    const zip_int64_t rels =
        zip_file_add(archive, "_rels/.rels", zip_source_buffer(archive, kPackageRels, sizeof kPackageRels - 1, 0), 0);
    if (rels >= 0)
        zip_set_file_compression(archive, zip_uint64_t(rels), ZIP_CM_STORE, 0);
    for (const char* name : kPartNames) {
        const std::size_t cut = text.find("\n--\n");
        const std::string_view part = text.substr(0, cut);
        // Stored, not deflated: a deflater's state would cost more than the read.
        if (zip_source_t* s = zip_source_buffer(archive, part.data(), part.size(), 0)) {
            const zip_int64_t index = zip_file_add(archive, name, s, 0);
            if (index < 0)
                zip_source_free(s);
            else
                zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 4);
    }
    QByteArray bytes;
    if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
        char chunk[4096];
        zip_int64_t n = 0;
        while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, qsizetype(n));
        zip_source_close(buffer);
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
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
