#pragma once
// Base64 decoding of reply data straight into a byte buffer. Encoding stays
// QByteArray::toBase64; decoding megabytes of reply data is too slow there.

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <string_view>

namespace Base64 {

// Standard alphabet. Accepts and rejects exactly what
// QByteArray::fromBase64Encoding with AbortOnBase64DecodingErrors does: no
// character outside the alphabet, "=" only as one or two closing characters of
// a text whose length is a multiple of 4, unpadded texts allowed. On a
// rejected text out is empty and the result false.
//
// piece, where given, is handed the decoded bytes in order while decoding
// goes on: pieces of whole 16-byte blocks, the last one whatever is left. A
// piece may change its bytes in place. On a rejected text the pieces handed
// so far are dropped with out.
using DecodedPiece = std::function<void(char* bytes, std::size_t size)>;
bool Decode(std::string_view text, QByteArray& out, const DecodedPiece& piece = {});

}  // namespace Base64
