#pragma once
// QR Code model 2 encoder: turns a byte string into a module matrix. Every
// buffer is a member, sized for version 40, so encoding allocates nothing.

#include <cstdint>

enum QrSegmentMode : uint8_t { QrNumeric = 0, QrAlphanumeric = 1, QrByte = 2, QrKanji = 3 };

class CQR_Encode
{
public:
    static constexpr int MaxModules = 177;
    static constexpr int MaxSegments = 2956;
    static constexpr int MaxDataBytes = 2956;
    static constexpr int MaxCodewords = 3706;
    static constexpr int MaxBlockEcc = 153;

    CQR_Encode() = default;
    virtual ~CQR_Encode() = default;

    // level 0 L, 1 M, 2 Q, 3 H; version 0 = smallest that holds the text, else
    // the minimum; length <= 0 takes the bytes up to the terminating zero.
    bool EncodeText(int level, int version, bool autoExtend, int mask, const char* text, int length);

    // Module at column x, row y of the last symbol: true = dark.
    bool IsDark(int x, int y) const { return m_byModuleData[x][y] != 0; }

    // Standard tables, exposed for checks.
    static int TotalCodewords(int version);
    static int DataCodewords(int version, int level);
    static int EccPerBlock(int version, int level);
    static int BlockCount(int version, int level);
    static int AlignmentCoordinates(int version, int* out);  // includes 6; returns count
    static int CountWidth(int mode, int version);
    static uint16_t FormatBits(int level, int mask);
    static uint32_t VersionBits(int version);
    // Reed-Solomon check bytes of data[0..dataLen) into ecc[0..eccLen).
    static void ReedSolomon(const uint8_t* data, int dataLen, int eccLen, uint8_t* ecc);

    // Double-byte pairs in the Shift-JIS ranges become Kanji segments; off,
    // every byte outside digits and the alphanumeric set is 8-bit data.
    bool m_bKanjiMode = true;

    int m_nLevel = 0;
    int m_nVersion = 0;
    int m_nMaskingNo = 0;
    int m_nSymbolSize = 0;
    uint8_t m_byModuleData[MaxModules][MaxModules] = {};  // [column][row]

    // Segments and stream of the last successful encoding.
    int m_ncDataCodeWordBit = 0;
    int m_nSegmentCount = 0;
    uint8_t m_bySegmentMode[MaxSegments] = {};
    int m_nSegmentLength[MaxSegments] = {};
    uint8_t m_byDataCodeWord[MaxDataBytes] = {};
    int m_ncAllCodeWord = 0;
    uint8_t m_byAllCodeWord[MaxCodewords] = {};

private:
    bool Segment(const uint8_t* text, int length, int group);
    bool EncodeSegments(const uint8_t* text, int group);
    bool PutBits(uint32_t value, int bits);
    int Cost(int mode, int length, int group) const;
    void JoinInto(int from, int into);
    void CompleteCodewords();
    void BuildMatrix();
    void SetFunction(int x, int y, bool dark);
    void PlaceFinder(int cx, int cy);
    void PlaceAlignment(int cx, int cy);
    void PlaceCodewords();
    void ApplyMask();
    void PlaceFormat();

    uint8_t m_byRSWork[MaxBlockEcc] = {};
    int m_nWorkVersion = 0;
    int m_nWorkSize = 0;
};
