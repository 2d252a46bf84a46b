#pragma once
// Pieces of the stand-in shared by its files: OpenSSL crypto, request
// decoding, reply encoding and the SQLite runner.

#include "DevServer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver::detail {

// Crypto (OpenSSL libcrypto only).
std::string base64Encode(std::string_view bytes);
// Standard alphabet with "=" padding; anything else fails.
std::optional<std::string> base64Decode(std::string_view text);
// AES-128-ECB under the first 16 UTF-8 bytes of the key text (zero-filled),
// 1 to 16 zero bytes of padding, Base64.
std::string aesEncryptBase64(std::string_view keyText, std::string_view plain);
// Plain bytes before the first zero; nullopt for bad Base64 or a length that
// is not a positive multiple of 16.
std::optional<std::string> aesDecryptBase64(std::string_view keyText, std::string_view cipher);
std::string hmacSha256Hex(std::string_view key, std::string_view data);
std::string md5HexUpper(std::string_view text);

// Request decoding.
std::string percentDecode(std::string_view text);
// Path part of a request target (no query, no scheme and authority).
std::string targetPath(std::string_view target);
// Segments after the leading "/", each percent-decoded on its own.
std::vector<std::string> splitPath(std::string_view rawPath);
// Fills serverClass, method and args from the segments; false when the path
// is not "/datasnap/rest/<class>/<method>...".
bool splitDataSnapPath(RecordedRequest& request);
// Finds mode, signature, time and the request object from the body.
void decodeBody(RecordedRequest& request, const Keys& keys, int allowedSkewSeconds,
                std::int64_t serverTime);

// The reply envelope text of a scripted reply to a request made in requestMode.
std::string envelopeText(const Reply& reply, int requestMode, const Keys& keys);

// APP_Open_Sql on the SQLite database of the configuration.
Reply runOpenSql(const RecordedRequest& request, const Config& config);

}  // namespace devserver::detail
