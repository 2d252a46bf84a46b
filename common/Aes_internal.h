#pragma once
// Hooks for the tests and the benchmark, which must run both cipher paths on
// a processor that has the AES instructions. Program code does not use them.

namespace AesInternal {

// True when the processor offers the AES instructions the fast path needs.
bool HardwareAvailable();

// While set, AES objects constructed from then on use the portable table code.
void ForcePortable(bool force);

} // namespace AesInternal
