// The stand-in's AES, HMAC, MD5 and Base64, all from OpenSSL, so that a fault
// in the client's own cipher cannot hide behind the same fault here.
#include "DevServer_Private.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace devserver::detail {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Writes two digits per byte, high half first, so 0x0a gives "0a", or "0A" with upper set; the
// digits come from the lower-case table and are raised afterwards.
std::string hex(const unsigned char* bytes, std::size_t n, bool upper)
{
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out += kHexDigits[bytes[i] >> 4];
        out += kHexDigits[bytes[i] & 0x0f];
    }
    if (upper)
        for (char& c : out)
            if (c >= 'a' && c <= 'f')
                c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// AES-128 takes exactly 16 bytes: a shorter key text is filled up with zero bytes and a longer one
// cut, so two keys that differ only after their 16th byte encrypt alike.
std::array<unsigned char, 16> keyBlock(std::string_view keyText)
{
    std::array<unsigned char, 16> key{};
    std::memcpy(key.data(), keyText.data(), std::min<std::size_t>(keyText.size(), key.size()));
    return key;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// ECB over whole blocks, in place, OpenSSL's padding off: the protocol pads
// with zeros.
bool aesEcb(bool encrypt, std::string_view keyText, std::string& buffer)
{
    const auto key = keyBlock(keyText);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                  encrypt ? 1 : 0) != 1)
        return false;
    // With padding left on, encryption would add a block past the end of buffer, and decryption
    // would reject text that ends in zeros.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int n = 0;
    int tail = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    // Input and output are the same memory. The final call fails when the size is no multiple of
    // 16, so callers pad or check first.
    if (EVP_CipherUpdate(ctx.get(), bytes, &n, bytes, static_cast<int>(buffer.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), bytes + n, &tail) != 1)
        return false;
    buffer.resize(static_cast<std::size_t>(n + tail));
    return true;
}

// Gives 0 to 63, or -1 for a foreign character. NUL is tested apart because strchr would find the
// table's terminator and return 64.
int base64Value(char c)
{
    const char* p = c ? std::strchr(kBase64Alphabet, c) : nullptr;
    return p ? static_cast<int>(p - kBase64Alphabet) : -1;
}

}  // namespace

std::string base64Encode(std::string_view bytes)
{
    // OpenSSL's block form: the standard alphabet, "=" padding, no line breaks.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // Drops the NUL that EVP_EncodeBlock writes after the text: 16 bytes need 24 characters, in a
    // buffer of 25.
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    return out;
}

// Strict: line breaks, missing padding and foreign characters give nullopt, while empty text
// decodes to an empty string.
std::optional<std::string> base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Once a "=" was seen only "=" may follow, so "QQ=A" is refused.
            if (pad > 0)
                return std::nullopt;
            v[k] = base64Value(c);
            if (v[k] < 0)
                return std::nullopt;
        }
        // "QUI=" has the values 16, 20, 8 and 0, which make 0x414200; with one pad the last byte
        // is left out and "AB" remains.
        const unsigned bits = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((bits >> 16) & 0xff);
        if (pad < 2)
            out += static_cast<char>((bits >> 8) & 0xff);
        if (pad < 1)
            out += static_cast<char>(bits & 0xff);
    }
    return out;
}

std::string aesEncryptBase64(std::string_view keyText, std::string_view plain)
{
    std::string buffer(plain);
    // Adds 1 to 16 zeros, never none: 5 bytes become 16, and 16 become 32.
    buffer.append(16 - plain.size() % 16, '\0');
    if (!aesEcb(true, keyText, buffer))
        return {};
    return base64Encode(buffer);
}

std::optional<std::string> aesDecryptBase64(std::string_view keyText, std::string_view cipher)
{
    auto bytes = base64Decode(cipher);
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0)
        return std::nullopt;
    if (!aesEcb(false, keyText, *bytes))
        return std::nullopt;
    // Cuts at the first zero, so plain text holding a NUL loses its rest. A wrong key usually
    // yields garbage instead of nullopt; decodePayload finds that out when the JSON fails to
    // parse.
    const auto zero = bytes->find('\0');
    if (zero != std::string::npos)
        bytes->resize(zero);
    return bytes;
}

// Lower-case, 64 digits; verifySignature compares the text exactly, so the case matters.
std::string hmacSha256Hex(std::string_view key, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &n))
        return {};
    return hex(digest, n, false);
}

std::string md5HexUpper(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr) != 1)
        return {};
    return hex(digest, n, true);
}

}  // namespace devserver::detail
