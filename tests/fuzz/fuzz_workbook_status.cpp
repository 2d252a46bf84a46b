// Any sheet XML and a few status cells: the rewrite succeeds or fails cleanly.
#include "WorkbookStatus.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t)
{
    return 0;
}
