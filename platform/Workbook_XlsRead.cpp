// XlsRead: reads the first sheet of an .xls workbook with FreeXL and writes
// its cells to standard output, for TWorkbook. It runs as a process of its
// own under an address-space limit, because FreeXL sizes its tables from the
// file's own counts: a hostile file then fails here, never in the client.
//
// Usage: XlsRead <file> <address-space bytes> <most output bytes>; the
// address space is cut to what the file's size can need (XlsReaderHeapBytes).
// Output: "XLS2", then the sheet name and every non-empty cell as records;
// integers little-endian u32: name length, name (UTF-8); per cell row,
// column (1-based), kind (the value of TCellKind: Text, Number or Date), text
// length, text (UTF-8, by the rule of Workbook.h); a row of 0 ends it. Exit 0 on success, 2 for a file FreeXL cannot read, 3
// when the output would pass its limit, 4 for bad arguments.
#include "XlsSheetRead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// g++ says so with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define XLSREAD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XLSREAD_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(XLSREAD_ADDRESS_SANITIZER)
// The sanitizer's shadow memory does not fit under an address-space limit:
// its allocator is bounded instead.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=512:hard_rss_limit_mb=1024:detect_leaks=0";
}
#else
namespace {

// The address space this process holds now (its program and libraries).
unsigned long long xlsReaderSpaceNow()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

}  // namespace
#endif

int main(int argc, char** argv)
{
    if (argc != 4)
        return 4;
    const unsigned long long memory = std::strtoull(argv[2], nullptr, 10);
    const unsigned long long mostOutput = std::strtoull(argv[3], nullptr, 10);
    if (memory == 0 || mostOutput == 0)
        return 4;
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if !defined(XLSREAD_ADDRESS_SANITIZER)
    // A small file gets the memory its cells can need, never more than given.
    const unsigned long long fits = xlsReaderSpaceNow() + XlsReaderHeapBytes(XlsFileBytes(argv[1]));
    const rlim_t most = std::min(memory, fits);
    const rlimit space{most, most};
    if (setrlimit(RLIMIT_AS, &space) != 0)
        return 4;
#endif

    return XlsSheetRead(argv[1], mostOutput, stdout);
}
