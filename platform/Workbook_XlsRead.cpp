// XlsRead: reads the first sheet of an .xls workbook with FreeXL and writes
// its cells to standard output, for TWorkbook. It runs as a process of its
// own under an address-space limit, because FreeXL sizes its tables from the
// file's own counts: a hostile file then fails here, never in the client.
//
// Usage: XlsRead <file> <address-space bytes> <most output bytes>
// Output: "XLS1", then the sheet name and every non-empty cell as records;
// integers little-endian u32: name length, name (UTF-8); per cell row,
// column (1-based), text length, text (UTF-8, by the rule of Workbook.h); a
// row of 0 ends it. Exit 0 on success, 2 for a file FreeXL cannot read, 3
// when the output would pass its limit, 4 for bad arguments.
#include "Workbook.h"

#include <freexl.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's shadow memory does not fit under an address-space limit:
// its allocator is bounded instead.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=512:hard_rss_limit_mb=1024:detect_leaks=0";
}
#endif

namespace {

std::string out;
unsigned long long flushed = 0;  // bytes written before out
unsigned long long mostOutput = 0;

bool fits(std::size_t more)
{
    return flushed + out.size() + more <= mostOutput;
}

void put32(std::uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.append(b, 4);
}

bool putText(const char* text, std::size_t size)
{
    if (!fits(size + 4))
        return false;
    put32(static_cast<std::uint32_t>(size));
    out.append(text, size);
    return true;
}

void flush()
{
    std::fwrite(out.data(), 1, out.size(), stdout);
    flushed += out.size();
    out.clear();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 4;
    const unsigned long long memory = std::strtoull(argv[2], nullptr, 10);
    mostOutput = std::strtoull(argv[3], nullptr, 10);
    if (memory == 0 || mostOutput == 0)
        return 4;
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit space{memory, memory};
    if (setrlimit(RLIMIT_AS, &space) != 0)
        return 4;
#endif

    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK) {
        freexl_close(handle);
        return 2;
    }
    unsigned int sheets = 0;
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        return 2;
    }
    if (freexl_get_worksheet_name(handle, 0, &name) != FREEXL_OK || !name)
        name = "";
    out.append("XLS1", 4);
    if (!putText(name, std::strlen(name))) {
        freexl_close(handle);
        return 3;
    }

    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned int c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &value) != FREEXL_OK)
                continue;
            QByteArray text;
            switch (value.type) {
            case FREEXL_CELL_INT: text = TWorkbook::NumberText(value.value.int_value).toUtf8(); break;
            case FREEXL_CELL_DOUBLE: text = TWorkbook::NumberText(value.value.double_value).toUtf8(); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (value.value.text_value)
                    text = QByteArray(value.value.text_value);
                break;
            default: break;
            }
            if (text.isEmpty())
                continue;
            if (!fits(8)) {
                freexl_close(handle);
                return 3;
            }
            put32(r + 1);
            put32(c + 1);
            if (!putText(text.constData(), static_cast<std::size_t>(text.size()))) {
                freexl_close(handle);
                return 3;
            }
            if (out.size() > (1u << 20))
                flush();
        }
    }
    freexl_close(handle);
    put32(0);
    flush();
    return std::fflush(stdout) == 0 ? 0 : 2;
}
