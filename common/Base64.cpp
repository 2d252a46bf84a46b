#include "Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kInvalid = 0xFF000000u;

// Value of a character at position k of a group of four, already shifted to
// its place in the group's 24 bits; kInvalid outside the alphabet.
constexpr std::array<std::uint32_t, 256> makeTable(int k)
{
    std::array<std::uint32_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        int d = -1;
        if (c >= 'A' && c <= 'Z')
            d = c - 'A';
        else if (c >= 'a' && c <= 'z')
            d = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            d = c - '0' + 52;
        else if (c == '+')
            d = 62;
        else if (c == '/')
            d = 63;
        table[c] = d < 0 ? kInvalid : static_cast<std::uint32_t>(d) << (18 - 6 * k);
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kQuad0 = makeTable(0);
constexpr std::array<std::uint32_t, 256> kQuad1 = makeTable(1);
constexpr std::array<std::uint32_t, 256> kQuad2 = makeTable(2);
constexpr std::array<std::uint32_t, 256> kQuad3 = makeTable(3);

inline std::uint32_t quad(const unsigned char* p)
{
    return kQuad0[p[0]] | kQuad1[p[1]] | kQuad2[p[2]] | kQuad3[p[3]];
}

inline void put3(char* out, std::uint32_t v)
{
    out[0] = static_cast<char>(v >> 16);
    out[1] = static_cast<char>(v >> 8);
    out[2] = static_cast<char>(v);
}

}  // namespace

namespace Base64 {

bool Decode(std::string_view text, QByteArray& out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    out.resize(static_cast<qsizetype>(size / 4 * 3 + 3));
    char* const begin = out.data();
    char* o = begin;

    // Whole groups of four alphabet characters; the first group holding
    // anything else goes to the careful loop below.
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16, o += 12) {
        const std::uint32_t a = quad(in + i), b = quad(in + i + 4), c = quad(in + i + 8), d = quad(in + i + 12);
        if ((a | b | c | d) & kInvalid)
            break;
        put3(o, a);
        put3(o + 3, b);
        put3(o + 6, c);
        put3(o + 9, d);
    }
    for (; i + 4 <= size; i += 4, o += 3) {
        const std::uint32_t a = quad(in + i);
        if (a & kInvalid)
            break;
        put3(o, a);
    }

    // From a group boundary on, character by character: "=" closes a text
    // whose length is a multiple of 4 as its last one or two characters,
    // anything else outside the alphabet is refused; leftover bits are dropped.
    std::uint32_t bits = 0;
    int count = 0;
    for (; i < size; ++i) {
        const std::uint32_t v = kQuad3[in[i]];
        if (v & kInvalid) {
            const bool closing = in[i] == '=' && size % 4 == 0
                && (i == size - 1 || (i == size - 2 && in[size - 1] == '='));
            if (!closing) {
                out.clear();
                return false;
            }
            break;
        }
        bits = bits << 6 | v;
        count += 6;
        if (count >= 8) {
            count -= 8;
            *o++ = static_cast<char>(bits >> count);
            bits &= (1u << count) - 1;
        }
    }
    out.resize(o - begin);
    return true;
}

}  // namespace Base64
