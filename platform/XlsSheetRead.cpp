/*
 * Reads the first sheet of an .xls file through FreeXL and writes its non-empty cells as binary
 * records to a stream, within a byte limit. The stream starts with a tag and the sheet name,
 * followed by row, column, kind and text for each cell, and a row of 0 ends it. Before the walk
 * the declared size is cut to the format's bounds and compared with the file's size, so a damaged
 * header cannot cause a very long loop. Two small helpers give the file's size and, from it, an
 * estimate of the memory that FreeXL may need.
 */
#include "XlsSheetRead.h"

#include "Workbook.h"

#include <freexl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Collects output in memory and counts what has been flushed as well, so the limit covers the
// whole stream. Put32 and PutRaw do not test it; their caller calls Fits first where the size is
// open.
class TXlsRecords {
public:
    TXlsRecords(unsigned long long most, std::FILE* output) : Most(most), Output(output) {}

    bool Fits(std::size_t more) const { return Flushed + Out.size() + more <= Most; }
    void Put32(std::uint32_t v)
    {
        // The bytes are written lowest first by shifting, so the layout does not depend on the
        // machine.
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
        Out.append(b, 4);
    }
    void PutRaw(const char* text, std::size_t size) { Out.append(text, size); }
    bool PutText(const char* text, std::size_t size)
    {
        // The 4 is the length prefix, tested together with the text so that a prefix is never left
        // without its text.
        if (!Fits(size + 4))
            return false;
        Put32(static_cast<std::uint32_t>(size));
        Out.append(text, size);
        return true;
    }
    void Flush(bool whenLarge)
    {
        // With whenLarge the buffer is kept until it passes 1 MiB, which saves a write for each
        // cell.
        if (whenLarge && Out.size() <= (1u << 20))
            return;
        std::fwrite(Out.data(), 1, Out.size(), Output);
        Flushed += Out.size();
        Out.clear();
    }

private:
    std::string Out;
    unsigned long long Flushed = 0;  // bytes written before Out
    unsigned long long Most = 0;
    std::FILE* Output = nullptr;
};

// FreeXL's table entry of one cell.
constexpr unsigned long long kXlsBytesPerCell = 16;
// Converters, formats and the string table of a small workbook.
constexpr unsigned long long kXlsReaderBaseHeap = 16ULL << 20;
// The most a sheet of the format holds.
constexpr unsigned int kXlsMostRows = 65536;
constexpr unsigned short kXlsMostColumns = 256;

}  // namespace

unsigned long long XlsFileBytes(const char* path)
{
    struct stat info {};
    // A result of 0 also makes XlsSheetRead refuse the file, since its cell limit is then 0 and at
    // least one cell is counted as declared.
    if (stat(path, &info) != 0 || info.st_size < 0)
        return 0;
    return static_cast<unsigned long long>(info.st_size);
}

unsigned long long XlsReaderHeapBytes(unsigned long long fileBytes)
{
    // For a file of 1 MiB this gives 16 MiB + 1 MiB * 64 * 16 = 1040 MiB.
    return kXlsReaderBaseHeap + fileBytes * kXlsCellsPerFileByte * kXlsBytesPerCell;
}

int XlsSheetRead(const char* path, unsigned long long mostOutput, std::FILE* output)
{
    TXlsRecords records(mostOutput, output);
    const void* handle = nullptr;
    if (freexl_open(path, &handle) != FREEXL_OK) {
        freexl_close(handle);
        return 2;
    }
    unsigned int sheets = 0;
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    // The order matters: the dimensions and the cell values below are those of the worksheet
    // selected here.
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        return 2;
    }
    // A damaged file may declare more than the format holds: cells past it
    // are not the sheet's.
    rows = std::min(rows, kXlsMostRows);
    columns = std::min(columns, kXlsMostColumns);
    // The walk visits every declared cell: a sheet declaring more than its
    // file can hold would take seconds to find nothing. Rows without columns
    // still cost a step each.
    const unsigned long long declared =
        static_cast<unsigned long long>(std::max(rows, 1u)) * std::max<unsigned>(columns, 1u);
    // With 64 cells per byte, a full sheet of 65536 * 256 = 16,777,216 cells needs a file of at
    // least 262,144 bytes.
    if (declared > kXlsCellsPerFileByte * XlsFileBytes(path)) {
        freexl_close(handle);
        return 2;
    }
    if (freexl_get_worksheet_name(handle, 0, &name) != FREEXL_OK || !name)
        name = "";
    records.PutRaw("XLS2", 4);
    if (!records.PutText(name, std::strlen(name))) {
        freexl_close(handle);
        return 3;
    }

    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned int c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            // A cell that cannot be read is left out, and the rest of the sheet is still written.
            if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &value) != FREEXL_OK)
                continue;
            QByteArray text;
            TCellKind kind = TCellKind::Empty;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = TWorkbook::NumberText(value.value.int_value).toUtf8();
                kind = TCellKind::Number;
                break;
            case FREEXL_CELL_DOUBLE:
                text = TWorkbook::NumberText(value.value.double_value).toUtf8();
                kind = TCellKind::Number;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                // The text belongs to FreeXL's handle, so it is copied. Dates arrive as ready text
                // too and need no conversion from a serial number.
                if (value.value.text_value)
                    text = QByteArray(value.value.text_value);
                kind = TCellKind::Text;
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (value.value.text_value)
                    text = QByteArray(value.value.text_value);
                kind = TCellKind::Date;
                break;
            default: break;
            }
            if (text.isEmpty())
                continue;
            if (!records.Fits(12)) {
                // Records flushed earlier stay in the output, so the caller has to go by the
                // return value and not by what was written.
                freexl_close(handle);
                return 3;
            }
            // FreeXL counts rows and columns from 0, the records from 1. That leaves 0 free as the
            // end mark written after the loop.
            records.Put32(r + 1);
            records.Put32(c + 1);
            records.Put32(static_cast<std::uint32_t>(kind));
            if (!records.PutText(text.constData(), static_cast<std::size_t>(text.size()))) {
                freexl_close(handle);
                return 3;
            }
            records.Flush(true);
        }
    }
    freexl_close(handle);
    records.Put32(0);
    records.Flush(false);
    return std::fflush(output) == 0 ? 0 : 2;
}
