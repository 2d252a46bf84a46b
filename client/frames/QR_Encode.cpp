// QR Code model 2 (ISO/IEC 18004): segmenting, bit stream, Reed-Solomon,
// interleaving, function patterns, placement, masking and format information.
#include "QR_Encode.h"

#include <cstring>

namespace {

// Error-correction codewords per block and block count, by level then version.
constexpr uint8_t kEccPerBlock[4][40] = {
    {7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
constexpr uint8_t kBlocks[4][40] = {
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Character-count widths by mode, for versions 1-9, 10-26, 27-40.
constexpr int kCountWidth[4][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}};
constexpr int kGroupFirst[3] = {1, 10, 27};
constexpr int kGroupLast[3] = {9, 26, 40};

// GF(256) with x^8 + x^4 + x^3 + x^2 + 1.
struct Galois
{
    uint8_t exp[256] = {};
    uint8_t log[256] = {};
    constexpr Galois()
    {
        int v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = static_cast<uint8_t>(v);
            log[v] = static_cast<uint8_t>(i);
            v <<= 1;
            if (v & 0x100)
                v ^= 0x11D;
        }
        exp[255] = exp[0];
    }
};
constexpr Galois kGf;

uint8_t gfMul(uint8_t a, uint8_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return kGf.exp[(kGf.log[a] + kGf.log[b]) % 255];
}

int alphanumericValue(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    static constexpr char kSymbols[] = " $%*+-./:";
    for (int i = 0; i < 9; ++i)
        if (c == static_cast<uint8_t>(kSymbols[i]))
            return 36 + i;
    return -1;
}

bool isKanjiPair(uint8_t first, uint8_t second)
{
    if (!((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xEB)))
        return false;
    if (second < 0x40)
        return false;
    if (first == 0x9F && second > 0xFC)
        return false;
    if (first == 0xEB && second > 0xBF)
        return false;
    return true;
}

int groupOf(int version)
{
    return version <= 9 ? 0 : (version <= 26 ? 1 : 2);
}

// Highest set bit position + 1.
int bitLength(uint32_t v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

uint32_t bchRemainder(uint32_t data, uint32_t generator)
{
    const int genBits = bitLength(generator);
    uint32_t value = data << (genBits - 1);
    while (bitLength(value) >= genBits)
        value ^= generator << (bitLength(value) - genBits);
    return value;
}

constexpr uint8_t Function = 0x20;
constexpr uint8_t FunctionDark = 0x10;
constexpr uint8_t DataDark = 0x02;
constexpr uint8_t MaskedDark = 0x01;

}  // namespace

int CQR_Encode::TotalCodewords(int version)
{
    // Modules of the symbol less the function patterns and the format/version areas.
    const int size = 4 * version + 17;
    int modules = size * size - 3 * 64 - 2 * (size - 16) - 31;
    if (version >= 2) {
        const int n = version / 7 + 2;
        const int aligns = n * n - 3;
        modules -= aligns * 25 - 2 * 5 * (n - 2);  // alignments crossing the timing lines share 5 modules each
    }
    if (version >= 7)
        modules -= 36;
    return modules / 8;
}

int CQR_Encode::EccPerBlock(int version, int level)
{
    return kEccPerBlock[level][version - 1];
}

int CQR_Encode::BlockCount(int version, int level)
{
    return kBlocks[level][version - 1];
}

int CQR_Encode::DataCodewords(int version, int level)
{
    return TotalCodewords(version) - EccPerBlock(version, level) * BlockCount(version, level);
}

int CQR_Encode::AlignmentCoordinates(int version, int* out)
{
    if (version < 2)
        return 0;
    const int size = 4 * version + 17;
    const int n = version / 7 + 2;
    // Spacing even and equal from the last towards the first; version 32 is the standard's exception.
    const int step = version == 32 ? 26 : ((size - 13 + n * 2 - 3) / (n * 2 - 2)) * 2;
    out[0] = 6;
    for (int i = n - 1, pos = size - 7; i >= 1; --i, pos -= step)
        out[i] = pos;
    return n;
}

int CQR_Encode::CountWidth(int mode, int version)
{
    return kCountWidth[mode][groupOf(version)];
}

uint16_t CQR_Encode::FormatBits(int level, int mask)
{
    static constexpr uint32_t kLevelBits[4] = {1, 0, 3, 2};
    const uint32_t data = (kLevelBits[level] << 3) | static_cast<uint32_t>(mask);
    return static_cast<uint16_t>(((data << 10) | bchRemainder(data, 0x537)) ^ 0x5412);
}

uint32_t CQR_Encode::VersionBits(int version)
{
    const uint32_t data = static_cast<uint32_t>(version);
    return (data << 12) | bchRemainder(data, 0x1F25);
}

void CQR_Encode::ReedSolomon(const uint8_t* data, int dataLen, int eccLen, uint8_t* ecc)
{
    // Generator (x - a^0)(x - a^1)...(x - a^(n-1)), highest coefficient implied 1.
    uint8_t gen[MaxBlockEcc] = {};
    gen[eccLen - 1] = 1;
    uint8_t root = 1;
    for (int i = 0; i < eccLen; ++i) {
        for (int j = 0; j < eccLen; ++j) {
            gen[j] = gfMul(gen[j], root);
            if (j + 1 < eccLen)
                gen[j] ^= gen[j + 1];
        }
        root = gfMul(root, 2);
    }
    std::memset(ecc, 0, static_cast<size_t>(eccLen));
    for (int i = 0; i < dataLen; ++i) {
        const uint8_t factor = data[i] ^ ecc[0];
        std::memmove(ecc, ecc + 1, static_cast<size_t>(eccLen - 1));
        ecc[eccLen - 1] = 0;
        for (int j = 0; j < eccLen; ++j)
            ecc[j] ^= gfMul(gen[j], factor);
    }
}

int CQR_Encode::Cost(int mode, int n, int group) const
{
    const int head = 4 + kCountWidth[mode][group];
    switch (mode) {
    case QrNumeric: {
        static constexpr int kRest[3] = {0, 4, 7};
        return head + 10 * (n / 3) + kRest[n % 3];
    }
    case QrAlphanumeric:
        return head + 11 * (n / 2) + 6 * (n % 2);
    case QrByte:
        return head + 8 * n;
    default:
        return head + 13 * (n / 2);
    }
}

void CQR_Encode::JoinInto(int from, int into)
{
    m_nSegmentLength[into] += m_nSegmentLength[from];
    for (int i = from; i + 1 < m_nSegmentCount; ++i) {
        m_bySegmentMode[i] = m_bySegmentMode[i + 1];
        m_nSegmentLength[i] = m_nSegmentLength[i + 1];
    }
    --m_nSegmentCount;
}

bool CQR_Encode::Segment(const uint8_t* text, int length, int group)
{
    m_nSegmentCount = 0;
    for (int pos = 0; pos < length;) {
        int mode;
        int unit = 1;
        if (m_bKanjiMode && pos + 1 < length && isKanjiPair(text[pos], text[pos + 1])) {
            mode = QrKanji;
            unit = 2;
        } else if (text[pos] >= '0' && text[pos] <= '9') {
            mode = QrNumeric;
        } else if (alphanumericValue(text[pos]) >= 0) {
            mode = QrAlphanumeric;
        } else {
            mode = QrByte;
        }
        if (m_nSegmentCount > 0 && m_bySegmentMode[m_nSegmentCount - 1] == mode) {
            m_nSegmentLength[m_nSegmentCount - 1] += unit;
        } else {
            // Every run costs at least 4 mode bits: more runs than this never fit.
            if (m_nSegmentCount == MaxSegments)
                return false;
            m_bySegmentMode[m_nSegmentCount] = static_cast<uint8_t>(mode);
            m_nSegmentLength[m_nSegmentCount] = unit;
            ++m_nSegmentCount;
        }
        pos += unit;
    }

    auto mode = [this](int i) { return static_cast<int>(m_bySegmentMode[i]); };
    auto len = [this](int i) { return m_nSegmentLength[i]; };

    // Numeric beside alphanumeric.
    for (int i = 0; i < m_nSegmentCount - 1;) {
        const int m0 = mode(i);
        const int m1 = mode(i + 1);
        const bool pair = (m0 == QrNumeric && m1 == QrAlphanumeric) || (m0 == QrAlphanumeric && m1 == QrNumeric);
        const int merged = Cost(QrAlphanumeric, len(i) + len(i + 1), group);
        if (!pair || merged >= Cost(m0, len(i), group) + Cost(m1, len(i + 1), group)) {
            ++i;
            continue;
        }
        int a = 0;
        if (i > 0 && mode(i - 1) == QrByte) {
            a = Cost(QrByte, len(i - 1) + len(i), group) + Cost(m1, len(i + 1), group);
            if (Cost(QrByte, len(i - 1), group) + merged < a)
                a = 0;
        }
        int b = 0;
        if (i + 2 < m_nSegmentCount && mode(i + 2) == QrByte) {
            b = Cost(m0, len(i), group) + Cost(QrByte, len(i + 1) + len(i + 2), group);
            if (Cost(QrByte, len(i + 2), group) + merged < b)
                b = 0;
        }
        if (a != 0 && (b == 0 || a < b)) {
            JoinInto(i, i - 1);
        } else if (b != 0) {
            m_bySegmentMode[i + 1] = QrByte;
            JoinInto(i + 2, i + 1);
        } else {
            if (i + 2 < m_nSegmentCount && mode(i + 2) == QrAlphanumeric)
                JoinInto(i + 2, i + 1);
            m_bySegmentMode[i] = QrAlphanumeric;
            JoinInto(i + 1, i);
            if (i > 0 && mode(i - 1) == QrAlphanumeric)
                JoinInto(i, i - 1);
        }
    }

    // 8-bit absorption.
    const int byteHead = kCountWidth[QrByte][group] + 4;
    for (int p = 0; p < m_nSegmentCount - 1;) {
        int c = Cost(QrByte, len(p) + len(p + 1), group);
        if (p > 0 && mode(p - 1) == QrByte)
            c -= byteHead;
        if (p + 2 < m_nSegmentCount && mode(p + 2) == QrByte)
            c -= byteHead;
        if (c >= Cost(mode(p), len(p), group) + Cost(mode(p + 1), len(p + 1), group)) {
            ++p;
            continue;
        }
        if (p > 0 && mode(p - 1) == QrByte) {
            JoinInto(p, p - 1);
            --p;
        }
        if (p + 2 < m_nSegmentCount && mode(p + 2) == QrByte)
            JoinInto(p + 2, p + 1);
        m_bySegmentMode[p] = QrByte;
        JoinInto(p + 1, p);
        if (p > 0)
            --p;
    }
    return true;
}

bool CQR_Encode::PutBits(uint32_t value, int bits)
{
    if (m_ncDataCodeWordBit + bits > MaxDataBytes * 8)
        return false;
    for (int i = bits - 1; i >= 0; --i) {
        const int at = m_ncDataCodeWordBit++;
        if ((value >> i) & 1)
            m_byDataCodeWord[at / 8] |= static_cast<uint8_t>(0x80 >> (at % 8));
    }
    return true;
}

bool CQR_Encode::EncodeSegments(const uint8_t* text, int group)
{
    std::memset(m_byDataCodeWord, 0, sizeof m_byDataCodeWord);
    m_ncDataCodeWordBit = 0;
    static constexpr uint32_t kIndicator[4] = {0x1, 0x2, 0x4, 0x8};
    int pos = 0;
    for (int s = 0; s < m_nSegmentCount; ++s) {
        const int mode = m_bySegmentMode[s];
        const int n = m_nSegmentLength[s];
        const uint8_t* p = text + pos;
        pos += n;
        const int count = mode == QrKanji ? n / 2 : n;
        if (!PutBits(kIndicator[mode], 4) || !PutBits(static_cast<uint32_t>(count), kCountWidth[mode][group]))
            return false;
        bool ok = true;
        switch (mode) {
        case QrNumeric:
            for (int i = 0; i < n && ok; i += 3) {
                const int take = n - i < 3 ? n - i : 3;
                uint32_t v = 0;
                for (int k = 0; k < take; ++k)
                    v = v * 10 + static_cast<uint32_t>(p[i + k] - '0');
                ok = PutBits(v, take == 3 ? 10 : (take == 2 ? 7 : 4));
            }
            break;
        case QrAlphanumeric:
            for (int i = 0; i < n && ok; i += 2) {
                if (i + 1 < n)
                    ok = PutBits(static_cast<uint32_t>(45 * alphanumericValue(p[i]) + alphanumericValue(p[i + 1])), 11);
                else
                    ok = PutBits(static_cast<uint32_t>(alphanumericValue(p[i])), 6);
            }
            break;
        case QrByte:
            for (int i = 0; i < n && ok; ++i)
                ok = PutBits(p[i], 8);
            break;
        default:
            for (int i = 0; i + 1 < n && ok; i += 2) {
                uint32_t v = (static_cast<uint32_t>(p[i]) << 8) | p[i + 1];
                v -= (v >= 0x8140 && v <= 0x9FFC) ? 0x8140 : 0xC140;
                ok = PutBits(((v >> 8) * 0xC0) + (v & 0xFF), 13);
            }
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool CQR_Encode::EncodeText(int level, int version, bool autoExtend, int mask, const char* text, int length)
{
    if (level < 0 || level > 3 || version < 0 || version > 40 || mask < 0 || mask > 7 || !text)
        return false;
    if (length <= 0)
        length = static_cast<int>(std::strlen(text));
    if (length == 0)
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);

    int found = 0;
    for (int g = groupOf(version == 0 ? 1 : version); g < 3 && found == 0; ++g) {
        if (!Segment(bytes, length, g) || !EncodeSegments(bytes, g))
            continue;
        const int needed = (m_ncDataCodeWordBit + 7) / 8;
        for (int v = kGroupFirst[g]; v <= kGroupLast[g]; ++v) {
            if (DataCodewords(v, level) >= needed) {
                found = v;
                break;
            }
        }
    }
    if (found == 0)
        return false;
    int final = found;
    if (version != 0 && version >= found)
        final = version;
    else if (version != 0 && !autoExtend)
        return false;
    // The stream was built with the found version's widths; a larger final
    // version of another group needs its own widths.
    if (groupOf(final) != groupOf(found) && (!Segment(bytes, length, groupOf(final)) || !EncodeSegments(bytes, groupOf(final))))
        return false;

    m_nLevel = level;
    m_nVersion = final;
    m_nMaskingNo = mask;
    m_nSymbolSize = 4 * final + 17;
    CompleteCodewords();
    BuildMatrix();
    return true;
}

void CQR_Encode::CompleteCodewords()
{
    const int dataCount = DataCodewords(m_nVersion, m_nLevel);
    const int room = dataCount * 8 - m_ncDataCodeWordBit;
    m_ncDataCodeWordBit += room < 4 ? room : 4;
    for (int i = (m_ncDataCodeWordBit + 7) / 8, k = 0; i < dataCount; ++i, ++k)
        m_byDataCodeWord[i] = (k % 2 == 0) ? 0xEC : 0x11;

    const int blocks = BlockCount(m_nVersion, m_nLevel);
    const int ecc = EccPerBlock(m_nVersion, m_nLevel);
    const int shortLen = dataCount / blocks;
    const int longBlocks = dataCount % blocks;  // group 2 blocks carry one more data codeword
    m_ncAllCodeWord = TotalCodewords(m_nVersion);

    auto blockStart = [&](int b) { return b * shortLen + (b > blocks - longBlocks ? b - (blocks - longBlocks) : 0); };
    auto blockLen = [&](int b) { return shortLen + (b >= blocks - longBlocks ? 1 : 0); };

    int out = 0;
    for (int col = 0; col <= shortLen; ++col)
        for (int b = 0; b < blocks; ++b)
            if (col < blockLen(b))
                m_byAllCodeWord[out++] = m_byDataCodeWord[blockStart(b) + col];
    for (int b = 0; b < blocks; ++b) {
        ReedSolomon(m_byDataCodeWord + blockStart(b), blockLen(b), ecc, m_byRSWork);
        for (int k = 0; k < ecc; ++k)
            m_byAllCodeWord[dataCount + k * blocks + b] = m_byRSWork[k];
    }
}

void CQR_Encode::SetFunction(int x, int y, bool dark)
{
    m_byModuleData[x][y] = Function | (dark ? FunctionDark : 0);
}

void CQR_Encode::PlaceFinder(int cx, int cy)
{
    // 7x7 finder plus its one-module light separator, clipped at the edges.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            if (x < 0 || y < 0 || x >= m_nSymbolSize || y >= m_nSymbolSize)
                continue;
            const int ring = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
            SetFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void CQR_Encode::PlaceAlignment(int cx, int cy)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int ring = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
            SetFunction(cx + dx, cy + dy, ring != 1);
        }
}

void CQR_Encode::BuildMatrix()
{
    const int size = m_nSymbolSize;
    std::memset(m_byModuleData, 0, sizeof m_byModuleData);

    PlaceFinder(3, 3);
    PlaceFinder(size - 4, 3);
    PlaceFinder(3, size - 4);

    // Format areas reserved now, written after masking.
    for (int i = 0; i <= 8; ++i) {
        if (i == 6)
            continue;  // the timing lines cross here
        SetFunction(8, i, false);
        SetFunction(i, 8, false);
    }
    for (int i = 0; i < 8; ++i) {
        SetFunction(size - 1 - i, 8, false);
        SetFunction(8, size - 1 - i, false);
    }

    int coords[7];
    const int n = AlignmentCoordinates(m_nVersion, coords);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (!(m_byModuleData[coords[i]][coords[j]] & Function))
                PlaceAlignment(coords[i], coords[j]);

    for (int i = 8; i < size - 8; ++i) {
        if (!(m_byModuleData[i][6] & Function))
            SetFunction(i, 6, i % 2 == 0);
        if (!(m_byModuleData[6][i] & Function))
            SetFunction(6, i, i % 2 == 0);
    }

    if (m_nVersion >= 7) {
        const uint32_t bits = VersionBits(m_nVersion);
        for (int i = 0; i < 18; ++i) {
            const bool dark = (bits >> i) & 1;
            const int a = size - 11 + i % 3;
            const int b = i / 3;
            SetFunction(a, b, dark);
            SetFunction(b, a, dark);
        }
    }

    PlaceCodewords();
    ApplyMask();
    PlaceFormat();

    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const uint8_t m = m_byModuleData[x][y];
            m_byModuleData[x][y] = (m & Function) ? ((m & FunctionDark) ? 1 : 0) : ((m & MaskedDark) ? 1 : 0);
        }
}

void CQR_Encode::PlaceCodewords()
{
    const int size = m_nSymbolSize;
    const int totalBits = m_ncAllCodeWord * 8;
    int bit = 0;
    bool upward = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;  // the vertical timing column is skipped
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (int k = 0; k < 2; ++k) {
                const int x = right - k;
                if (m_byModuleData[x][y] & Function)
                    continue;
                // Remainder bits past the last codeword stay light.
                if (bit < totalBits && ((m_byAllCodeWord[bit / 8] >> (7 - bit % 8)) & 1))
                    m_byModuleData[x][y] = DataDark;
                ++bit;
            }
        }
        upward = !upward;
    }
}

void CQR_Encode::ApplyMask()
{
    for (int x = 0; x < m_nSymbolSize; ++x) {
        for (int y = 0; y < m_nSymbolSize; ++y) {
            uint8_t& m = m_byModuleData[x][y];
            if (m & Function)
                continue;
            const int i = y;  // row
            const int j = x;  // column
            bool flip = false;
            switch (m_nMaskingNo) {
            case 0: flip = (i + j) % 2 == 0; break;
            case 1: flip = i % 2 == 0; break;
            case 2: flip = j % 3 == 0; break;
            case 3: flip = (i + j) % 3 == 0; break;
            case 4: flip = (i / 2 + j / 3) % 2 == 0; break;
            case 5: flip = (i * j) % 2 + (i * j) % 3 == 0; break;
            case 6: flip = ((i * j) % 2 + (i * j) % 3) % 2 == 0; break;
            default: flip = ((i + j) % 2 + (i * j) % 3) % 2 == 0; break;
            }
            const bool dark = (m & DataDark) != 0;
            m = static_cast<uint8_t>((m & DataDark) | ((dark != flip) ? MaskedDark : 0));
        }
    }
}

void CQR_Encode::PlaceFormat()
{
    const int size = m_nSymbolSize;
    const uint16_t bits = FormatBits(m_nLevel, m_nMaskingNo);
    auto bitAt = [bits](int i) { return ((bits >> i) & 1) != 0; };
    for (int i = 0; i <= 5; ++i)
        SetFunction(8, i, bitAt(i));
    SetFunction(8, 7, bitAt(6));
    SetFunction(8, 8, bitAt(7));
    SetFunction(7, 8, bitAt(8));
    for (int i = 9; i < 15; ++i)
        SetFunction(14 - i, 8, bitAt(i));
    for (int i = 0; i < 8; ++i)
        SetFunction(size - 1 - i, 8, bitAt(i));
    for (int i = 8; i < 15; ++i)
        SetFunction(8, size - 15 + i, bitAt(i));
    SetFunction(8, size - 8, true);
}
