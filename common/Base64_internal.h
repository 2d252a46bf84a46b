#pragma once
// Hooks for the tests, which must run every decoding path on a processor that
// has the vector instructions. Program code does not use them.

namespace Base64Internal {

enum class Path { Portable, Ssse3, Avx2 };

// The fastest path this processor offers.
Path Best();

// From then on decoding uses no faster path than this one.
void Limit(Path path);

}  // namespace Base64Internal
