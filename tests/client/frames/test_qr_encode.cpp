// QR Code encoder against the standard's tables and worked example, and the
// data module's QR pictures.
#include "DataModule.h"
#include "DialogService.h"
#include "QR_Encode.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Levels run 0 to 3 for L, M, Q and H, version 0 asks for the smallest that fits, and extend lets
// the encoder go above the requested version. A failed encoding comes back as null, so callers
// assert the pointer before they read the symbol. An empty text has length 0, which the encoder
// takes as "measure up to the terminating zero", and an empty result is refused.
std::unique_ptr<CQR_Encode> encode(const std::string& text, int level, int version, bool extend, int mask = 0)
{
    auto qr = std::make_unique<CQR_Encode>();
    if (!qr->EncodeText(level, version, extend, mask, text.data(), static_cast<int>(text.size())))
        return nullptr;
    return qr;
}

// Reads 15 format bits from the first copy (bit 0 at column 8, row 0).
uint16_t readFormatCopy1(const CQR_Encode& qr)
{
    uint16_t bits = 0;
    // IsDark takes the column first, then the row; a dark module sets bit i, a light one leaves it
    // 0.
    auto put = [&](int i, int x, int y) { bits |= static_cast<uint16_t>(qr.IsDark(x, y) ? 1u << i : 0); };
    // Bits 0 to 5 run down column 8 from row 0. Row 6 belongs to the timing pattern, so bit 6
    // continues at row 7, bit 7 sits on the corner (8, 8) and bit 8 at column 7. Column 6 is
    // skipped for the same reason: bit 9 is at column 5 and bit 14 at column 0.
    for (int i = 0; i <= 5; ++i)
        put(i, 8, i);
    put(6, 8, 7);
    put(7, 8, 8);
    put(8, 7, 8);
    for (int i = 9; i < 15; ++i)
        put(i, 14 - i, 8);
    return bits;
}

// The second copy is split between two finders and placed from the symbol's far edges. At size 25,
// bits 0 to 7 go left along row 8 from column 24 to 17, and bits 8 to 14 go down column 8 from row
// 18 to 24. The module at (8, 17) is the fixed dark one and is not read as a format bit.
uint16_t readFormatCopy2(const CQR_Encode& qr)
{
    const int size = qr.m_nSymbolSize;
    uint16_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint16_t>(qr.IsDark(size - 1 - i, 8) ? 1u << i : 0);
    for (int i = 8; i < 15; ++i)
        bits |= static_cast<uint16_t>(qr.IsDark(8, size - 15 + i) ? 1u << i : 0);
    return bits;
}

// Checks the 7 by 7 finder whose upper left module is (left, top).
void expectFinderAt(const CQR_Encode& qr, int left, int top)
{
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx) {
            // The larger of the two distances from the centre numbers the square rings: 0 and 1
            // form the dark 3 by 3 core, 2 is the light ring and 3 the dark border. Module (1, 1)
            // has distance 2 and is light.
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            const bool dark = ring != 2;
            EXPECT_EQ(qr.IsDark(left + dx, top + dy), dark) << left + dx << "," << top + dy;
        }
}

}  // namespace

// The standard XORs the 15 bits with 101010000010010. Level M with mask 0 has five zero data bits
// and zero check bits, so its entry is that pattern itself. The level argument is not the code in
// the symbol: L is argument 0 but is written as 01.
TEST(QrTables, FormatInformationMatchesStandardTable)
{
    struct Case { int level; int mask; uint16_t bits; };
    const Case cases[] = {
        {0, 0, 0b111011111000100}, {0, 4, 0b110011000101111}, {0, 7, 0b110100101110110},
        {1, 0, 0b101010000010010}, {1, 3, 0b101101101001011}, {1, 6, 0b100111110010111},
        {2, 0, 0b011010101011111}, {2, 2, 0b011111100110001}, {2, 5, 0b010000110000011},
        {3, 0, 0b001011010001001}, {3, 1, 0b001001110111110}, {3, 7, 0b000100000111011},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQR_Encode::FormatBits(c.level, c.mask), c.bits) << c.level << "/" << c.mask;
}

// The upper 6 of the 18 bits are the version itself, the lower 12 its check bits: 0x15683 shifted
// right by 12 gives 0x15, which is 21. Symbols below version 7 carry no such field.
TEST(QrTables, VersionInformationMatchesStandardTable)
{
    EXPECT_EQ(CQR_Encode::VersionBits(7), 0x07C94u);
    EXPECT_EQ(CQR_Encode::VersionBits(8), 0x085BCu);
    EXPECT_EQ(CQR_Encode::VersionBits(21), 0x15683u);
    EXPECT_EQ(CQR_Encode::VersionBits(40), 0x28C69u);
}

// Total less data must divide evenly by the block count, because the blocks of a symbol share one
// check length. For 5-Q, 134 - 62 = 72 over 4 blocks gives 18 each, while the 62 data codewords
// split unevenly into blocks of 15 and 16.
TEST(QrTables, CapacityRows)
{
    struct Case { int version; int level; int total; int data; int blocks; };
    const Case cases[] = {
        {1, 1, 26, 16, 1},    {1, 3, 26, 9, 1},     {5, 2, 134, 62, 4},   {7, 0, 196, 156, 2},
        {10, 1, 346, 216, 5}, {11, 2, 404, 180, 8}, {12, 2, 466, 206, 10}, {40, 0, 3706, 2956, 25},
        {40, 3, 3706, 1276, 81},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQR_Encode::TotalCodewords(c.version), c.total) << c.version;
        EXPECT_EQ(CQR_Encode::DataCodewords(c.version, c.level), c.data) << c.version << "-" << c.level;
        EXPECT_EQ(CQR_Encode::BlockCount(c.version, c.level), c.blocks) << c.version << "-" << c.level;
    }
    // Every version and level: the longest block's check codewords fit the work buffer.
    for (int v = 1; v <= 40; ++v)
        for (int l = 0; l < 4; ++l)
            EXPECT_LE(CQR_Encode::EccPerBlock(v, l), CQR_Encode::MaxBlockEcc);
}

// Seven entries are enough for the out array, the count reached at version 40; version 1 has no
// alignment pattern and returns 0. The spacing is not always even: version 32 goes from 6 to 34 in
// a step of 28 and then on in steps of 26.
TEST(QrTables, AlignmentCoordinates)
{
    struct Case { int version; std::vector<int> coords; };
    const Case cases[] = {
        {1, {}}, {2, {6, 18}}, {7, {6, 22, 38}}, {14, {6, 26, 46, 66}}, {32, {6, 34, 60, 86, 112, 138}},
        {36, {6, 24, 50, 76, 102, 128, 154}}, {40, {6, 30, 58, 86, 114, 142, 170}},
    };
    for (const Case& c : cases) {
        int out[7];
        const int n = CQR_Encode::AlignmentCoordinates(c.version, out);
        // Entries from n on are never written by this test, so the comparison stops at n.
        EXPECT_EQ(std::vector<int>(out, out + n), c.coords) << c.version;
    }
}

// The character count field widens at versions 10 and 27. The four checks sit on these borders: 9
// closes the first range, 10 and 26 bound the second, 27 opens the third.
TEST(QrTables, CountWidths)
{
    EXPECT_EQ(CQR_Encode::CountWidth(QrNumeric, 9), 10);
    EXPECT_EQ(CQR_Encode::CountWidth(QrAlphanumeric, 10), 11);
    EXPECT_EQ(CQR_Encode::CountWidth(QrByte, 26), 16);
    EXPECT_EQ(CQR_Encode::CountWidth(QrKanji, 27), 12);
}

// The standard's worked example: "01234567" at 1-M.
TEST(QrEncode, WorkedExampleCodewords)
{
    // The bits are mode 0001, count 0000001000, then 012, 345 and 67 in 10, 10 and 7 bits. With
    // the 4-bit terminator that is 45 bits, filled with zeros to 48, hence the six codewords 10 20
    // 0C 56 61 80. The pad codewords EC and 11 alternate up to the 16 that 1-M holds.
    const auto qr = encode("01234567", 1, 0, true);
    ASSERT_TRUE(qr);
    EXPECT_EQ(qr->m_nVersion, 1);
    EXPECT_EQ(qr->m_nSymbolSize, 21);
    const uint8_t data[16] = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                              0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    const uint8_t ecc[10] = {0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55};
    // One block means no interleaving, so the 10 check codewords simply follow the 16 data
    // codewords.
    ASSERT_EQ(qr->m_ncAllCodeWord, 26);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(qr->m_byAllCodeWord[i], data[i]) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(qr->m_byAllCodeWord[16 + i], ecc[i]) << i;

    // Calling the arithmetic directly tells a wrong remainder apart from a wrong placement in the
    // codeword array.
    uint8_t check[10];
    CQR_Encode::ReedSolomon(data, 16, 10, check);
    EXPECT_EQ(std::memcmp(check, ecc, 10), 0);
}

// Runs through the eight masks, since masking must leave the function patterns untouched. The 20
// characters need 4 + 9 + 110 = 123 of the 128 data bits in 2-H; one more would need 129 and fail
// with the extension off.
TEST(QrEncode, FunctionPatternsAndFormat)
{
    for (int mask = 0; mask < 8; ++mask) {
        const auto qr = encode("HTTPS://EXAMPLE.ORG/", 3, 2, false, mask);
        ASSERT_TRUE(qr);
        const int size = qr->m_nSymbolSize;
        ASSERT_EQ(size, 25);
        expectFinderAt(*qr, 0, 0);
        expectFinderAt(*qr, size - 7, 0);
        expectFinderAt(*qr, 0, size - 7);
        for (int i = 0; i < 8; ++i) {  // separators
            EXPECT_FALSE(qr->IsDark(7, i));
            EXPECT_FALSE(qr->IsDark(size - 8, i));
            EXPECT_FALSE(qr->IsDark(i, size - 8));
        }
        // The timing lines lie between the separators, columns and rows 8 to 16 here, and are dark
        // on even coordinates.
        for (int i = 8; i < size - 8; ++i) {
            EXPECT_EQ(qr->IsDark(i, 6), i % 2 == 0);
            EXPECT_EQ(qr->IsDark(6, i), i % 2 == 0);
        }
        // Alignment pattern centred at (18, 18).
        EXPECT_TRUE(qr->IsDark(18, 18));
        // Rings around the centre again: distance 1 is light, as at (17, 18) and (19, 19), and
        // distance 2 is dark, as at the corners (16, 16) and (20, 20).
        EXPECT_FALSE(qr->IsDark(17, 18));
        EXPECT_FALSE(qr->IsDark(19, 19));
        EXPECT_TRUE(qr->IsDark(16, 16));
        EXPECT_TRUE(qr->IsDark(20, 20));
        EXPECT_TRUE(qr->IsDark(8, size - 8));  // the dark module
        // Both copies must name level H and the mask in use, or a reader would unmask the data
        // wrongly.
        EXPECT_EQ(readFormatCopy1(*qr), CQR_Encode::FormatBits(3, mask));
        EXPECT_EQ(readFormatCopy2(*qr), CQR_Encode::FormatBits(3, mask));
    }
}

// Version 7 is the smallest with version information. Extension is off, so the symbol has to keep
// the requested version.
TEST(QrEncode, VersionInformationInBothPlaces)
{
    const auto qr = encode("version seven", 0, 7, false);
    ASSERT_TRUE(qr);
    ASSERT_EQ(qr->m_nSymbolSize, 45);
    uint32_t upperRight = 0;
    uint32_t lowerLeft = 0;
    for (int i = 0; i < 18; ++i) {
        // Bit i sits at column 34 + i % 3, row i / 3, in a block 3 wide and 6 high beside the
        // upper right finder: bit 0 at (34, 0), bit 17 at (36, 5). The lower left block is the
        // same with column and row exchanged.
        if (qr->IsDark(45 - 11 + i % 3, i / 3))
            upperRight |= 1u << i;
        if (qr->IsDark(i / 3, 45 - 11 + i % 3))
            lowerLeft |= 1u << i;
    }
    EXPECT_EQ(upperRight, 0x07C94u);
    EXPECT_EQ(lowerLeft, 0x07C94u);
}

// The callers' values: level Q, minimum version 11, extension on, mask 0.
TEST(QrEncode, MinimumVersionElevenAndExtension)
{
    // Most texts come in pairs around the limit of 11-Q, which holds 180 codewords or 1440 bits.
    // 177 bytes need 4 + 16 + 1416 = 1436 and fit, 178 need 1444 and move to version 12. 427
    // digits and 259 capitals both fill the 1440 bits exactly. 1663 bytes are the most that 40-Q
    // takes.
    struct Case { std::string text; int version; int mode; };
    const Case cases[] = {
        {"https://meet.example.org/arrangement/index.html?game=finals", 11, QrByte},
        {std::string(177, 'a'), 11, QrByte},
        {std::string(178, 'a'), 12, QrByte},
        {std::string(427, '7'), 11, QrNumeric},
        {std::string(428, '7'), 12, QrNumeric},
        {std::string(259, 'Q'), 11, QrAlphanumeric},
        {std::string(260, 'Q'), 12, QrAlphanumeric},
        {std::string(1663, 'a'), 40, QrByte},
    };
    for (const Case& c : cases) {
        const auto qr = encode(c.text, 2, 11, true);
        ASSERT_TRUE(qr) << c.text.size();
        EXPECT_EQ(qr->m_nVersion, c.version) << c.text.size();
        EXPECT_EQ(qr->m_nSymbolSize, 4 * c.version + 17);
        EXPECT_EQ(qr->m_nMaskingNo, 0);
        ASSERT_EQ(qr->m_nSegmentCount, 1) << c.text.size();
        EXPECT_EQ(qr->m_bySegmentMode[0], c.mode);
    }
}

// One encoder object serves the whole test, because what a failure leaves in it is part of the
// contract.
TEST(QrEncode, Failures)
{
    CQR_Encode qr;
    const std::string long178(178, 'a');
    // Same text that reaches version 12 with the extension; without it the request fails, and the
    // size stays 0 since nothing has been encoded yet.
    EXPECT_FALSE(qr.EncodeText(2, 11, false, 0, long178.data(), 178));
    EXPECT_EQ(qr.m_nSymbolSize, 0);
    EXPECT_FALSE(qr.EncodeText(2, 0, true, 0, "", 0));
    // One byte over the limit of version 40 at level Q.
    const std::string overQ(1664, 'a');
    EXPECT_FALSE(qr.EncodeText(2, 11, true, 0, overQ.data(), static_cast<int>(overQ.size())));
    // Version 40 at level L takes 7089 digits, so 7090 fit no symbol at all.
    const std::string tooLong(7090, '1');
    EXPECT_FALSE(qr.EncodeText(0, 1, true, 0, tooLong.data(), static_cast<int>(tooLong.size())));
    EXPECT_EQ(qr.m_nSymbolSize, 0);

    ASSERT_TRUE(qr.EncodeText(2, 11, false, 0, "abc", 0));  // length from the terminating zero
    EXPECT_EQ(qr.m_nSymbolSize, 61);
    EXPECT_FALSE(qr.EncodeText(2, 11, false, 0, long178.data(), 178));
    EXPECT_EQ(qr.m_nSymbolSize, 61);  // a failure keeps the last symbol
    EXPECT_EQ(qr.m_nVersion, 11);
}

// Version 0 picks freely even with the extension off. In 1-L, 17 bytes take 148 of 152 bits and 18
// take 156. The step from 230 to 231 bytes also tests the count field: version 9 must be measured
// with its 8-bit count (1852 of 1856 bits), as the 16-bit one of version 10 would wrongly rule it
// out.
TEST(QrEncode, SmallestVersionOnRequestZero)
{
    struct Case { std::string text; int level; int version; };
    const Case cases[] = {
        {"01234567", 1, 1}, {std::string(17, 'a'), 0, 1}, {std::string(18, 'a'), 0, 2},
        {std::string(41, '1'), 0, 1}, {std::string(42, '1'), 0, 2}, {std::string(230, 'a'), 0, 9}, {std::string(231, 'a'), 0, 10},
    };
    for (const Case& c : cases) {
        const auto qr = encode(c.text, c.level, 0, false);
        ASSERT_TRUE(qr) << c.text.size();
        EXPECT_EQ(qr->m_nVersion, c.version) << c.text.size();
    }
}

// A new segment is worth its header only if it saves more bits than it costs, so the two digits in
// "ab12cd" stay in byte mode while a run of 20 becomes numeric.
TEST(QrEncode, Segmenting)
{
    struct Case { std::string text; std::vector<std::pair<int, int>> segments; };
    // Each pair is mode and length, and a Kanji length counts bytes: one double-byte character
    // gives 2. The second literal is cut before "cd" because c and d are hex digits and would
    // otherwise be read into the \x40 escape.
    const Case cases[] = {
        {"\xE0\x40", {{QrKanji, 2}}},
        {"ab\xE0\x40" "cd", {{QrByte, 6}}},
        {"ab12cd", {{QrByte, 6}}},
        {"abc12345678901234567890def", {{QrByte, 3}, {QrNumeric, 20}, {QrByte, 3}}},
        {"AB1", {{QrAlphanumeric, 3}}},
        {"A123456789012345", {{QrAlphanumeric, 1}, {QrNumeric, 15}}},
    };
    for (const Case& c : cases) {
        const auto qr = encode(c.text, 2, 11, true);
        ASSERT_TRUE(qr) << c.text;
        std::vector<std::pair<int, int>> got;
        for (int i = 0; i < qr->m_nSegmentCount; ++i)
            got.emplace_back(qr->m_bySegmentMode[i], qr->m_nSegmentLength[i]);
        EXPECT_EQ(got, c.segments) << c.text;
    }
}

// Runs a data module of its own inside a temporary current folder, with dialogs answered by the
// script so that messages are recorded instead of shown.
class QrPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(folder.isValid());
        // Set before the data module is created, so relative paths used from its constructor on
        // resolve inside the temporary folder.
        QDir::setCurrent(folder.path());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        dm = std::make_unique<TDM>();
    }
    void TearDown() override
    {
        // Destroyed while the temporary folder is still current; the old folder is restored before
        // the fixture's members go, since QTemporaryDir then deletes its folder.
        dm.reset();
        DialogService::UseScript(false);
        QDir::setCurrent(previousFolder);
    }
    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<TDM> dm;
    QLabel image;
};

TEST_F(QrPictureTest, PictureHasQuietZoneOnOpaqueWhite)
{
    dm->ShowQrCode(QStringLiteral("https://meet.example.org/arrangement/index.html?gameid=12345"), &image);
    const QImage picture = image.pixmap().toImage();
    // Version 11 has 61 modules a side, plus 4 quiet ones at each edge, at 3 pixels each: 207
    // pixels.
    ASSERT_EQ(picture.size(), QSize(3 * (61 + 8), 3 * (61 + 8)));
    const int quiet = 3 * 4;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Skips the symbol itself and leaves the 12-pixel border to be checked pixel by pixel.
            if (x >= quiet && x < picture.width() - quiet && y >= quiet && y < picture.height() - quiet)
                continue;
            ASSERT_EQ(picture.pixel(x, y), qRgba(255, 255, 255, 255)) << x << "," << y;
        }
    // Module (0,0) is the finder's dark corner, module (1,1) its light ring.
    EXPECT_EQ(picture.pixel(quiet, quiet), qRgba(0, 0, 0, 255));
    // Offset 2 is the last pixel of module (0, 0) and offset 3 the first of module (1, 1), so the
    // pair also pins down the module width.
    EXPECT_EQ(picture.pixel(quiet + 2, quiet + 2), qRgba(0, 0, 0, 255));
    EXPECT_EQ(picture.pixel(quiet + 3, quiet + 3), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The encoder refuses an empty text, so this case must end before it reports an error: the pixmap
// keeps its size, turns white and no message appears.
TEST_F(QrPictureTest, EmptyTextOnlyWhitens)
{
    QPixmap red(40, 30);
    red.fill(Qt::red);
    image.setPixmap(red);
    dm->ShowQrCode(QString(), &image);
    const QImage picture = image.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(QrPictureTest, EncodingFailureShowsMessage)
{
    // Even level L at version 40 holds no more than 2953 bytes.
    dm->ShowQrCode(QString(3000, QChar('a')), &image);
    EXPECT_EQ(image.pixmap().size(), QSize(8, 8));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("二维码编码错误！")});
}

// Round trips through an independent decoder (zbarimg from zbar-tools).
QString zbarPath()
{
    // Empty when the program is not on the search path; the decoding tests then skip themselves.
    return QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
}

// The raw bytes zbar reads from the picture file, without the line end.
QByteArray zbarDecode(const QString& file)
{
    QProcess process;
    // Raw output leaves out the symbology prefix and -q the statistics, so the output is the
    // decoded data and a line end.
    process.start(zbarPath(), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // A decoder that hangs or does not start yields an empty result, which then fails the
    // comparison with the text.
    if (!process.waitForFinished(30000))
        return {};
    QByteArray out = process.readAllStandardOutput();
    // Removes one line end, the one zbarimg adds; a line end belonging to the text would survive.
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

TEST(QrEncode, DecodesWithZbar)
{
    if (zbarPath().isEmpty())
        GTEST_SKIP() << "zbarimg not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Case { std::string text; int level; int version; int mask; };
    // Joins four-digit numbers with capitals or, at every third number, small letters, so the
    // encoder has to choose between modes many times.
    std::string mixed = "Meet 2026: ";
    for (int i = 0; i < 40; ++i)
        mixed += std::to_string(1000 + i * 37) + (i % 3 ? "-ABC/" : "xyz");
    // Between them the rows use all four levels and all eight masks.
    const Case cases[] = {
        {"01234567", 1, 0, 0},
        {std::string(427, '7'), 2, 11, 0},
        {"HTTPS://EXAMPLE.ORG/A B$%*+-.:", 3, 0, 5},
        {"https://meet.example.org/arrangement/index.html?game=finals", 2, 11, 0},
        {std::string(178, 'q'), 2, 11, 3},
        {mixed, 0, 0, 6},
        {mixed, 2, 11, 7},
        {std::string(1000, 'z'), 1, 11, 1},
        {std::string(1663, 'w'), 2, 11, 2},
        {"ab12cd345ef6789012345678901234567890gh", 2, 1, 4},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto qr = encode(c.text, c.level, c.version, true, c.mask);
        ASSERT_TRUE(qr) << c.text;
        const int scale = 4;
        // Four quiet modules on each side, as readers expect; the drawing below shifts each module
        // by the same 4.
        const int side = scale * (qr->m_nSymbolSize + 8);
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 0; x < qr->m_nSymbolSize; ++x)
            for (int y = 0; y < qr->m_nSymbolSize; ++y)
                TDM::DrawQrModule(picture, scale * (4 + x), scale * (4 + y), scale, qr->IsDark(x, y));
        const QString file = dir.filePath(QStringLiteral("qr%1.png").arg(n++));
        ASSERT_TRUE(picture.save(file));

        // Compares bytes, so segment borders, interleaving, masking and format bits must all be
        // right at once.
        EXPECT_EQ(zbarDecode(file).toStdString(), c.text) << "version " << qr->m_nVersion << " mask " << c.mask;
    }
}

// Chinese texts, whose bytes often fall into the Shift-JIS double-byte ranges,
// read back unchanged from the client's QR pictures.
TEST_F(QrPictureTest, ChineseTextsReadBackWithZbar)
{
    if (zbarPath().isEmpty())
        GTEST_SKIP() << "zbarimg not installed";
    const QString texts[] = {
        QStringLiteral("2026年市运会田径决赛"),
        QStringLiteral("示范市体育运动学校—游泳（男子甲组）"),
        QStringLiteral("https://meet.example.org/game?name=青少年锦标赛&id=12"),
    };
    int n = 0;
    for (const QString& text : texts) {
        dm->ShowQrCode(text, &image);
        const QString file = QDir(folder.path()).filePath(QStringLiteral("zh%1.png").arg(n++));
        ASSERT_TRUE(image.pixmap().save(file));
        // In UTF-8, 年 is E5 B9 B4, and E5 B9 also forms a valid Shift-JIS pair. Were it packed as
        // Kanji, the reader would turn it into another character; this comparison would show it.
        EXPECT_EQ(QString::fromUtf8(zbarDecode(file)), text);
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}
