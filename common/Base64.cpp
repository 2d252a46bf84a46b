#include "Base64.h"
#include "Base64_internal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define BASE64_HAVE_X86 1
#include <immintrin.h>
#endif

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

std::atomic<int> base64PathLimit{static_cast<int>(Base64Internal::Path::Avx2)};

Base64Internal::Path base64BestPath()
{
#ifdef BASE64_HAVE_X86
    static const Base64Internal::Path best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2"))
            return Base64Internal::Path::Avx2;
        return __builtin_cpu_supports("ssse3") ? Base64Internal::Path::Ssse3 : Base64Internal::Path::Portable;
    }();
    return best;
#else
    return Base64Internal::Path::Portable;
#endif
}

#ifdef BASE64_HAVE_X86
// A character's class by its two halves: the tables give each low and each
// high half a set of bits, and a character is of the alphabet when its two
// sets share none (bytes from 0x80 up share bit 0x10 with every low half).
// The value is the code moved by an offset chosen by the high half, "/"
// apart from "+" by one step down.
#define BASE64_LOW_CLASSES 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A
#define BASE64_HIGH_CLASSES 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10
#define BASE64_OFFSETS 0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0

// Sixteen characters to twelve bytes per step while every character is of the
// alphabet; returns how many characters it decoded, a multiple of 16. Each
// step stores 16 bytes, so out must have room for 4 bytes past its last 12.
__attribute__((target("ssse3"))) std::size_t decodeBase64Ssse3(const unsigned char* in, std::size_t size,
                                                               char* out)
{
    const __m128i lowClasses = _mm_setr_epi8(BASE64_LOW_CLASSES);
    const __m128i highClasses = _mm_setr_epi8(BASE64_HIGH_CLASSES);
    const __m128i offsets = _mm_setr_epi8(BASE64_OFFSETS);
    // Bit 7 clear, so that each half picks a table entry; the bits a shift
    // brings in from the next byte sit where the tables do not look.
    const __m128i halfMask = _mm_set1_epi8(0x2F);
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16, out += 12) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(c, 4), halfMask);
        const __m128i low = _mm_and_si128(c, halfMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_and_si128(_mm_shuffle_epi8(lowClasses, low), _mm_shuffle_epi8(highClasses, high)),
                _mm_setzero_si128()))
            != 0xFFFF)
            break;
        const __m128i slash = _mm_cmpeq_epi8(c, _mm_set1_epi8('/'));
        const __m128i sextets = _mm_add_epi8(c, _mm_shuffle_epi8(offsets, _mm_add_epi8(slash, high)));
        // Pairs of 6 bits into 12, pairs of 12 into 24, then the three bytes
        // of each group in their order.
        const __m128i twelve = _mm_maddubs_epi16(sextets, _mm_set1_epi32(0x01400140));
        const __m128i groups = _mm_madd_epi16(twelve, _mm_set1_epi32(0x00011000));
        const __m128i bytes = _mm_shuffle_epi8(groups, _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    }
    return i;
}

// The same steps on 32 characters, 24 bytes; each step stores 32 bytes, so
// out must have room for 8 bytes past its last 24.
__attribute__((target("avx2"))) std::size_t decodeBase64Avx2(const unsigned char* in, std::size_t size, char* out)
{
    const __m256i lowClasses = _mm256_setr_epi8(BASE64_LOW_CLASSES, BASE64_LOW_CLASSES);
    const __m256i highClasses = _mm256_setr_epi8(BASE64_HIGH_CLASSES, BASE64_HIGH_CLASSES);
    const __m256i offsets = _mm256_setr_epi8(BASE64_OFFSETS, BASE64_OFFSETS);
    const __m256i halfMask = _mm256_set1_epi8(0x2F);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32, out += 24) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(c, 4), halfMask);
        const __m256i low = _mm256_and_si256(c, halfMask);
        if (!_mm256_testz_si256(_mm256_shuffle_epi8(lowClasses, low), _mm256_shuffle_epi8(highClasses, high)))
            break;
        const __m256i slash = _mm256_cmpeq_epi8(c, _mm256_set1_epi8('/'));
        const __m256i sextets = _mm256_add_epi8(c, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(slash, high)));
        const __m256i twelve = _mm256_maddubs_epi16(sextets, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(twelve, _mm256_set1_epi32(0x00011000));
        // Each half's twelve bytes in its first three words, then both halves side by side.
        const __m256i bytes = _mm256_shuffle_epi8(
            groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4, 10, 9, 8,
                                     14, 13, 12, -1, -1, -1, -1));
        const __m256i packed = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
    }
    return i;
}

#undef BASE64_LOW_CLASSES
#undef BASE64_HIGH_CLASSES
#undef BASE64_OFFSETS
#endif

}  // namespace

Base64Internal::Path Base64Internal::Best()
{
    return base64BestPath();
}

void Base64Internal::Limit(Path path)
{
    base64PathLimit.store(static_cast<int>(path), std::memory_order_relaxed);
}

namespace Base64 {

bool Decode(std::string_view text, QByteArray& out, const DecodedPiece& piece)
{
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    out.resize(static_cast<qsizetype>(size / 4 * 3 + 3));
    char* const begin = out.data();
#ifdef BASE64_HAVE_X86
    const int path = std::min(static_cast<int>(base64BestPath()), base64PathLimit.load(std::memory_order_relaxed));
    const bool ssse3 = path >= static_cast<int>(Base64Internal::Path::Ssse3);
    const bool avx2 = path >= static_cast<int>(Base64Internal::Path::Avx2);
#endif

    // Whole groups of four alphabet characters, a window at a time, so that
    // the caller works on each window's bytes while they are in the cache;
    // the first group holding anything else goes to the careful loops below.
    constexpr std::size_t kWindowChars = 65536;  // 49152 bytes, whole cipher blocks
    std::size_t i = 0;
    std::size_t handed = 0;
    for (;;) {
        const std::size_t end = std::min(size, i + kWindowChars);
#ifdef BASE64_HAVE_X86
        // The last vector step's spare bytes (8 or 4) must fall inside out.
        const std::size_t wide = std::min(end, size >= 12 ? size - 12 : 0);
        if (avx2 && wide > i)
            i += decodeBase64Avx2(in + i, wide - i, begin + i / 4 * 3);
        const std::size_t narrow = std::min(end, size >= 4 ? size - 4 : 0);
        if (ssse3 && narrow > i)
            i += decodeBase64Ssse3(in + i, narrow - i, begin + i / 4 * 3);
#endif
        for (; i + 16 <= end; i += 16) {
            const std::uint32_t a = quad(in + i), b = quad(in + i + 4), c = quad(in + i + 8), d = quad(in + i + 12);
            if ((a | b | c | d) & kInvalid)
                break;
            char* const o = begin + i / 4 * 3;
            put3(o, a);
            put3(o + 3, b);
            put3(o + 6, c);
            put3(o + 9, d);
        }
        if (i != end || end == size)
            break;
        if (piece)
            piece(begin + handed, i / 4 * 3 - handed);
        handed = i / 4 * 3;
    }
    char* o = begin + i / 4 * 3;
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
    if (piece && static_cast<std::size_t>(o - begin) > handed)
        piece(begin + handed, static_cast<std::size_t>(o - begin) - handed);
    out.resize(o - begin);
    return true;
}

}  // namespace Base64
