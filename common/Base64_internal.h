#pragma once
// Hooks for the tests, which must run both decoding paths on a processor that
// has the vector instructions. Program code does not use them.

namespace Base64Internal {

enum class Path { Portable, Ssse3 };

// The fastest path this processor offers.
Path Best();

// From then on decoding uses no faster path than this one.
void Limit(Path path);

}  // namespace Base64Internal
