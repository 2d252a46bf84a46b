/*
 * Enciphers and deciphers 16-byte blocks in place, with AES-NI instructions where the processor
 * has them and byte by byte otherwise. The substitution tables are computed at compile time; the
 * constructor copies them in, expands the key, derives the reversed decryption schedule from that
 * and fixes which path the object takes. Both buffer methods then pass whole blocks to that path.
 * Hardware decryption reads the derived schedule, while portable decryption walks the forward one
 * from its end.
 */
#include "Aes.h"
#include "Aes_internal.h"

#include <atomic>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define AES_HAVE_X86 1
#include <emmintrin.h>
#include <wmmintrin.h>
#endif

namespace {

// Doubles a in GF(2^8). The cast drops the ninth bit and 0x1b reduces for it: 0x80 gives 0x1b.
constexpr std::uint8_t xtimeConst(std::uint8_t a)
{
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

// The operand is widened to int, so the cast has to drop the bits pushed past bit 7: 0x81 by 1
// gives 0x103, then 0x03.
constexpr std::uint8_t rotlConst(std::uint8_t b, int n)
{
    return static_cast<std::uint8_t>((b << n) | (b >> (8 - n)));
}

struct SubstitutionTables {
    std::uint8_t Sbox[256];
    std::uint8_t InvSbox[256];
};

// The S-box by its definition (inverse in GF(2^8), then the affine map), so
// the 512 bytes cannot hold a copying slip.
constexpr SubstitutionTables makeSubstitutionTables()
{
    SubstitutionTables t{};
    for (int x = 0; x < 256; ++x) {
        // x^254 is the inverse of x and maps 0 to 0.
        std::uint8_t inverse = 1;
        std::uint8_t base = static_cast<std::uint8_t>(x);
        // Square and multiply: 254 is 11111110 in binary, so the first pass only squares and the
        // other seven multiply in x^2, x^4 up to x^128, whose exponents add up to 254.
        for (int e = 254; e != 0; e >>= 1) {
            if (e & 1) {
                // Shift-and-add product without carries: a doubles as the bits of b are used up,
                // and is added where the bit is set.
                std::uint8_t product = 0;
                for (std::uint8_t a = inverse, b = base; b != 0; b >>= 1, a = xtimeConst(a))
                    if (b & 1)
                        product ^= a;
                inverse = product;
            }
            std::uint8_t square = 0;
            for (std::uint8_t a = base, b = base; b != 0; b >>= 1, a = xtimeConst(a))
                if (b & 1)
                    square ^= a;
            base = square;
        }
        const std::uint8_t s = inverse ^ rotlConst(inverse, 1) ^ rotlConst(inverse, 2)
            ^ rotlConst(inverse, 3) ^ rotlConst(inverse, 4) ^ 0x63;
        t.Sbox[x] = s;
        // The S-box is a permutation, so every InvSbox entry is written exactly once.
        t.InvSbox[s] = static_cast<std::uint8_t>(x);
    }
    return t;
}

constexpr SubstitutionTables kTables = makeSubstitutionTables();
static_assert(kTables.Sbox[0x00] == 0x63 && kTables.Sbox[0x53] == 0xed
    && kTables.Sbox[0xff] == 0x16 && kTables.InvSbox[0x63] == 0x00);

// Successive doublings in GF(2^8), hence 0x1b after 0x80. expandKey uses one for each of its ten
// round keys after the first.
constexpr std::uint8_t kRcon[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

// Relaxed order is enough, as the flag publishes no other data.
std::atomic<bool> forcePortable{false};

bool hardwareAes()
{
#ifdef AES_HAVE_X86
    // Only the two fast-path functions are built for these instructions.
    static const bool available = [] {
        // Makes the feature checks valid even when an AES object is built during static
        // initialisation.
        __builtin_cpu_init();
        return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    }();
    return available;
#else
    return false;
#endif
}

bool chooseAesNi()
{
    return hardwareAes() && !forcePortable.load(std::memory_order_relaxed);
}

#ifdef AES_HAVE_X86
// The decrypting instruction applies InvMixColumns before it adds the key, so the inner keys must
// already have been through InvMixColumns, as makeDecryptionKeys leaves them.
template <bool Decrypt>
__attribute__((target("aes,sse2"))) inline __m128i aesRound(__m128i block, __m128i key)
{
    if constexpr (Decrypt)
        return _mm_aesdec_si128(block, key);
    else
        return _mm_aesenc_si128(block, key);
}

// The final round has no column mixing in either direction, so its key is used unmixed.
template <bool Decrypt>
__attribute__((target("aes,sse2"))) inline __m128i aesLastRound(__m128i block, __m128i key)
{
    if constexpr (Decrypt)
        return _mm_aesdeclast_si128(block, key);
    else
        return _mm_aesenclast_si128(block, key);
}

// Eight blocks in flight hide the latency of the round instructions.
template <bool Decrypt>
__attribute__((target("aes,sse2"))) void cryptBlocksAesNi(
    const std::uint8_t* roundKeys, std::uint8_t* data, std::size_t blocks)
{
    // Keys are taken in order of use, 0 to 10, for both directions; the unaligned loads ask no
    // alignment of the key arrays or the data.
    __m128i k[11];
    for (int i = 0; i < 11; ++i)
        k[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roundKeys + 16 * i));
    auto* p = reinterpret_cast<__m128i*>(data);
    // ECB blocks do not depend on each other, so they can be interleaved. With 19 blocks this loop
    // runs twice and the next one handles the last three.
    for (; blocks >= 8; blocks -= 8, p += 8) {
        __m128i b[8];
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j)
            b[j] = _mm_xor_si128(_mm_loadu_si128(p + j), k[0]);
#pragma GCC unroll 9
        for (int r = 1; r < 10; ++r)
#pragma GCC unroll 8
            for (int j = 0; j < 8; ++j)
                b[j] = aesRound<Decrypt>(b[j], k[r]);
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j)
            _mm_storeu_si128(p + j, aesLastRound<Decrypt>(b[j], k[10]));
    }
    for (; blocks > 0; --blocks, ++p) {
        __m128i b = _mm_xor_si128(_mm_loadu_si128(p), k[0]);
        for (int r = 1; r < 10; ++r)
            b = aesRound<Decrypt>(b, k[r]);
        _mm_storeu_si128(p, aesLastRound<Decrypt>(b, k[10]));
    }
}
#endif

} // namespace

bool AesInternal::HardwareAvailable()
{
    return hardwareAes();
}

void AesInternal::ForcePortable(bool force)
{
    forcePortable.store(force, std::memory_order_relaxed);
}

namespace {

// A column of the state as a word: row r in bits 8r..8r+7.
inline std::uint32_t loadColumn(const std::uint8_t* p)
{
    // Widening before the shift matters: a byte of 0x80 or more shifted left by 24 as a signed int
    // would reach the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void storeColumn(std::uint8_t* p, std::uint32_t w)
{
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
    p[2] = static_cast<std::uint8_t>(w >> 16);
    p[3] = static_cast<std::uint8_t>(w >> 24);
}

// Moves row r + bits/8 into row r. bits must be 1 to 31, since a shift by 32 is undefined.
inline std::uint32_t rotateRows(std::uint32_t w, int bits)
{
    return (w >> bits) | (w << (32 - bits));
}

// Multiplication by 02 of the four bytes at once, reduction byte 1B.
inline std::uint32_t xtimeColumn(std::uint32_t w)
{
    // Bit 7 of each byte is masked off before the shift so that it cannot spill into the next row.
    // The multiplication puts 0x1b in just those bytes that had it set, without carries between
    // bytes.
    return ((w & 0x7f7f7f7fu) << 1) ^ (((w >> 7) & 0x01010101u) * 0x1bu);
}

// Row r gets 02·a[r] ^ 03·a[r+1] ^ a[r+2] ^ a[r+3].
inline std::uint32_t mixColumn(std::uint32_t w)
{
    const std::uint32_t next = rotateRows(w, 8);
    // Doubling w ^ next gives 02 of both rows, and adding next makes the second 03. For the column
    // db 13 53 45, row 0 is 02·c8 = 8b, then ^13 ^53 ^45 = 8e.
    return xtimeColumn(w ^ next) ^ next ^ rotateRows(w, 16) ^ rotateRows(w, 24);
}

// Coefficients 0E 0B 0D 09 as 04·(a[r] ^ a[r+2]) added before MixColumns.
inline std::uint32_t invMixColumn(std::uint32_t w)
{
    // The added term reaches a[r] through both its own row and row r+2: 02 ^ 08 ^ 04 = 0E. For
    // a[r+1] it is 03 ^ 0C ^ 04 = 0B.
    return mixColumn(w ^ xtimeColumn(xtimeColumn(w ^ rotateRows(w, 16))));
}

void encryptBlock(const std::uint8_t* sbox, const std::uint8_t* roundKeys, std::uint8_t* block)
{
    std::uint8_t s[16];
    for (int i = 0; i < 16; ++i)
        s[i] = block[i] ^ roundKeys[i];
    for (int round = 1; round <= 10; ++round) {
        // A second array is needed because ShiftRows reads from other columns, which an update in
        // place would already have overwritten: t[1] comes from s[5].
        std::uint8_t t[16];
        // SubBytes with ShiftRows: row r of column c comes from column c + r.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                t[4 * c + r] = sbox[s[4 * ((c + r) & 3) + r]];
        // Round 10 leaves out MixColumns; decryptBlock relies on this when it starts without
        // InvMixColumns.
        if (round < 10)
            for (int c = 0; c < 4; ++c)
                storeColumn(t + 4 * c, mixColumn(loadColumn(t + 4 * c)));
        const std::uint8_t* key = roundKeys + 16 * round;
        for (int i = 0; i < 16; ++i)
            s[i] = t[i] ^ key[i];
    }
    std::memcpy(block, s, 16);
}

// Undoes encryptBlock step by step with the same forward schedule. The key is added before
// InvMixColumns here, so the round keys need no transformation; DecRoundKeys would give wrong
// text.
void decryptBlock(const std::uint8_t* invSbox, const std::uint8_t* roundKeys, std::uint8_t* block)
{
    std::uint8_t s[16];
    for (int i = 0; i < 16; ++i)
        s[i] = block[i] ^ roundKeys[160 + i];
    for (int round = 9; round >= 0; --round) {
        std::uint8_t t[16];
        // InvShiftRows with InvSubBytes: row r of column c comes from column c - r.
        const std::uint8_t* key = roundKeys + 16 * round;
        // Adding 4 keeps the column index from going negative: row 3 of column 0 comes from (0 + 4
        // - 3) & 3 = column 1.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                t[4 * c + r] = invSbox[s[4 * ((c + 4 - r) & 3) + r]] ^ key[4 * c + r];
        // Round key 0 was added before any MixColumns, so the last pass has none to undo.
        if (round > 0)
            for (int c = 0; c < 4; ++c)
                storeColumn(t + 4 * c, invMixColumn(loadColumn(t + 4 * c)));
        std::memcpy(s, t, 16);
    }
    std::memcpy(block, s, 16);
}

void expandKey(const std::uint8_t* sbox, const std::uint8_t key[16], std::uint8_t roundKeys[176])
{
    std::memcpy(roundKeys, key, 16);
    // i counts 4-byte words: the key itself is words 0 to 3, and round key r is words 4r to 4r+3.
    for (int i = 4; i < 44; ++i) {
        std::uint8_t t[4] = {roundKeys[4 * i - 4], roundKeys[4 * i - 3], roundKeys[4 * i - 2],
            roundKeys[4 * i - 1]};
        if (i % 4 == 0) {
            // RotWord, SubWord, then the round constant.
            const std::uint8_t first = t[0];
            // The constant's index runs from 0 at word 4 to 9 at word 40.
            t[0] = sbox[t[1]] ^ kRcon[i / 4 - 1];
            t[1] = sbox[t[2]];
            t[2] = sbox[t[3]];
            t[3] = sbox[first];
        }
        for (int j = 0; j < 4; ++j)
            roundKeys[4 * i + j] = roundKeys[4 * i - 16 + j] ^ t[j];
    }
}

// The equivalent inverse cipher takes the round keys backwards, the inner
// nine passed through InvMixColumns.
void makeDecryptionKeys(const std::uint8_t roundKeys[176], std::uint8_t decRoundKeys[176])
{
    std::memcpy(decRoundKeys, roundKeys + 160, 16);
    // InvMixColumns is linear, so mixing state and key separately equals mixing their sum; this
    // lets the instructions mix first and add the key afterwards. Key 1 here comes from forward
    // key 9.
    for (int i = 1; i < 10; ++i)
        for (int c = 0; c < 4; ++c)
            storeColumn(decRoundKeys + 16 * i + 4 * c,
                invMixColumn(loadColumn(roundKeys + 16 * (10 - i) + 4 * c)));
    std::memcpy(decRoundKeys + 160, roundKeys, 16);
}

} // namespace

AES::AES(const std::uint8_t key[16])
{
    std::memcpy(Sbox, kTables.Sbox, sizeof Sbox);
    std::memcpy(InvSbox, kTables.InvSbox, sizeof InvSbox);
    // The order is fixed: the expansion reads the Sbox member copied above, and the decryption
    // keys are derived from the finished RoundKeys.
    expandKey(Sbox, key, RoundKeys);
    makeDecryptionKeys(RoundKeys, DecRoundKeys);
    // Chosen once, so a later ForcePortable does not move an existing object to the other path.
    UseAesNi = chooseAesNi();
}

AES::~AES() = default;

std::uint8_t* AES::EncryptBuffer(std::uint8_t* buffer, int length) const
{
    // Only whole blocks: a block running past length would run past the buffer.
    if (buffer == nullptr || length < 16)
        return buffer;
    // Rounds down: a length of 40 gives 2 blocks and leaves the last 8 bytes as they were.
    const std::size_t blocks = static_cast<std::size_t>(length) / 16;
#ifdef AES_HAVE_X86
    if (UseAesNi) {
        cryptBlocksAesNi<false>(RoundKeys, buffer, blocks);
        return buffer;
    }
#endif
    for (std::size_t i = 0; i < blocks; ++i)
        encryptBlock(Sbox, RoundKeys, buffer + 16 * i);
    return buffer;
}

std::uint8_t* AES::DecryptBuffer(std::uint8_t* buffer, int length) const
{
    // Null, negative and too short input comes back unchanged, with no error reported.
    if (buffer == nullptr || length < 16)
        return buffer;
    const std::size_t blocks = static_cast<std::size_t>(length) / 16;
#ifdef AES_HAVE_X86
    if (UseAesNi) {
        cryptBlocksAesNi<true>(DecRoundKeys, buffer, blocks);
        return buffer;
    }
#endif
    // The portable path takes the forward RoundKeys, not the DecRoundKeys used above.
    for (std::size_t i = 0; i < blocks; ++i)
        decryptBlock(InvSbox, RoundKeys, buffer + 16 * i);
    return buffer;
}

