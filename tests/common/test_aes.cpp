// AES-128 against published and independently computed vectors (reference
// cipher texts below come from `openssl enc -aes-128-ecb -nopad`), on both
// code paths, and the text encryptor's padding, key block and hostile input.
#include "Aes.h"
#include "Aes_encryptor.h"
#include "Aes_internal.h"
#include "Base64.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// data() on a non-const QByteArray detaches it from any copy sharing its bytes, so ciphering
// through this pointer changes that one array only. Tests that write `QByteArray a = data, b =
// data;` and then cipher both rely on it: `data` stays as it was.
std::uint8_t* bytes(QByteArray& b)
{
    return reinterpret_cast<std::uint8_t*>(b.data());
}

// This overload reads without detaching and also binds to temporaries, as in
// `bytes(QByteArray::fromHex(...))`. Such a pointer is good only until the end of the full
// expression, so it may be passed to a call but not kept in a variable.
const std::uint8_t* bytes(const QByteArray& b)
{
    return reinterpret_cast<const std::uint8_t*>(b.constData());
}

enum class Path { Hardware, Portable };

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name in
// its messages.
void PrintTo(Path path, std::ostream* os)
{
    *os << (path == Path::Hardware ? "Hardware" : "Portable");
}

// The path is fixed when the object is built.
std::unique_ptr<AES> makeCipher(const QByteArray& key, Path path)
{
    // The switch has to be set before the constructor runs and is put back right after, so a
    // cipher built later by other code is not forced onto the portable path. Two ciphers of
    // different paths can then live side by side, as PathsAgreeForEveryBlockCount needs.
    AesInternal::ForcePortable(path == Path::Portable);
    auto cipher = std::make_unique<AES>(bytes(key));
    AesInternal::ForcePortable(false);
    return cipher;
}

// The generator is taken by reference, so successive calls continue one sequence. With a fixed
// seed each run sees the same bytes, and a failure can be repeated. A count of 0 gives an empty
// array.
QByteArray randomBytes(QRandomGenerator& rng, qsizetype n)
{
    QByteArray b(n, '\0');
    for (auto& c : b)
        c = static_cast<char>(rng.bounded(256));
    return b;
}

// 4144 bytes: 259 blocks, so the eight-block loop and the single-block tail both run.
QByteArray longPattern()
{
    // The multiplier 167 is odd, so each full run of 256 bytes holds every byte value once, and
    // the second term shifts each run by 13: index 0 gives 0, index 1 gives 167, index 256 gives
    // 13. The digest in MatchesReferenceOnLongBuffer belongs to exactly this pattern and length;
    // change either and it must be computed again.
    QByteArray b(4144, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = static_cast<char>((i * 167 + (i >> 8) * 13) & 0xff);
    return b;
}

class AesPath : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so the bodies need no
        // check of their own. The portable instance is not affected.
        if (GetParam() == Path::Hardware && !AesInternal::HardwareAvailable())
            GTEST_SKIP() << "processor has no AES instructions";
    }
};

// Runs known key, plain and cipher triples through both directions in place: the block enciphered
// by the first call is what the second one deciphers.
TEST_P(AesPath, ReproducesFipsExamples)
{
    struct Case {
        const char* name;
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"Appendix B", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
            "3925841d02dc09fbdc118597196a0b32"},
        {"Appendix C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
            "69c4e0d86a7b0430d8cdb78070b4c55a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cipher = makeCipher(QByteArray::fromHex(c.key), GetParam());
        QByteArray block = QByteArray::fromHex(c.plain);
        // The comparison is of pointers: the call must return the very buffer it was given.
        // Evaluating bytes(block) twice is harmless, because the array shares its bytes with no
        // other once the first call has detached it.
        EXPECT_EQ(cipher->EncryptBuffer(bytes(block), 16), bytes(block));
        EXPECT_EQ(block.toHex(), QByteArray(c.cipher));
        EXPECT_EQ(cipher->DecryptBuffer(bytes(block), 16), bytes(block));
        EXPECT_EQ(block.toHex(), QByteArray(c.plain));
    }
}

// Only the SHA-256 of the expected cipher text is kept, as the text itself is over 4 KB. The 259
// blocks make 32 groups of eight and three single blocks. Deciphering is then checked against the
// untouched copy in `plain`.
TEST_P(AesPath, MatchesReferenceOnLongBuffer)
{
    const auto cipher = makeCipher(QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c"), GetParam());
    const QByteArray plain = longPattern();
    QByteArray data = plain;
    cipher->EncryptBuffer(bytes(data), static_cast<int>(data.size()));
    EXPECT_EQ(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(),
        QByteArray("79e63a42cae0b8de93afe5f976cdc05f5c2a3301732a95394110dc1f0bbefffb"));
    cipher->DecryptBuffer(bytes(data), static_cast<int>(data.size()));
    EXPECT_EQ(data, plain);
}

// The buffer holds nine blocks and seven loose bytes, 151 in all. The nine blocks must come out as
// they do without the loose bytes behind them, and the seven must stay as they were.
TEST_P(AesPath, TouchesOnlyWholeBlocksWithinLength)
{
    const auto cipher = makeCipher(QByteArray("0123456789abcdef"), GetParam());
    QRandomGenerator rng(7);
    const QByteArray original = randomBytes(rng, 16 * 9 + 7);
    QByteArray wholeBlocks = original.left(16 * 9);
    cipher->DecryptBuffer(bytes(wholeBlocks), static_cast<int>(wholeBlocks.size()));

    // Exactly sized heap buffer, so a sanitizer sees any access past its end.
    std::vector<std::uint8_t> data(original.size());
    std::memcpy(data.data(), original.constData(), data.size());
    cipher->DecryptBuffer(data.data(), static_cast<int>(data.size()));
    const QByteArray result(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    EXPECT_EQ(result.left(16 * 9), wholeBlocks);
    EXPECT_EQ(result.mid(16 * 9), original.mid(16 * 9));

    // Lengths under one block must leave the buffer alone. -16 is there because it is a multiple
    // of 16: a test of the remainder alone would let it through.
    for (int length : {0, 15, -16}) {
        std::vector<std::uint8_t> small(15, 0xa5);
        cipher->DecryptBuffer(small.data(), length);
        cipher->EncryptBuffer(small.data(), length);
        EXPECT_EQ(small, std::vector<std::uint8_t>(15, 0xa5)) << length;
    }
}

// The lambda gives each instance a readable suffix instead of an index; GoogleTest requires these
// names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(BothPaths, AesPath, ::testing::Values(Path::Hardware, Path::Portable),
    [](const auto& info) { return info.param == Path::Hardware ? "Hardware" : "Portable"; });

TEST(Aes, PathsAgreeForEveryBlockCount)
{
    if (!AesInternal::HardwareAvailable())
        GTEST_SKIP() << "processor has no AES instructions";
    QRandomGenerator rng(11);
    // One to twenty blocks cover every remainder after groups of eight, with none, one or two full
    // groups before it: 8 and 16 leave no tail, 7 and 15 the longest one, 20 a tail of four. Each
    // round draws a new key and new data.
    for (int blocks = 1; blocks <= 20; ++blocks) {
        SCOPED_TRACE(blocks);
        const QByteArray key = randomBytes(rng, 16);
        const auto hardware = makeCipher(key, Path::Hardware);
        const auto portable = makeCipher(key, Path::Portable);
        const QByteArray data = randomBytes(rng, 16 * blocks);

        QByteArray a = data, b = data;
        hardware->EncryptBuffer(bytes(a), static_cast<int>(a.size()));
        portable->EncryptBuffer(bytes(b), static_cast<int>(b.size()));
        EXPECT_EQ(a, b);

        // Both arrays go back to the random input, so deciphering is compared on its own and does
        // not depend on what enciphering produced.
        a = data;
        b = data;
        hardware->DecryptBuffer(bytes(a), static_cast<int>(a.size()));
        portable->DecryptBuffer(bytes(b), static_cast<int>(b.size()));
        EXPECT_EQ(a, b);
    }
}

// Fixed cipher texts pin the format in both directions; a round trip alone would still pass if
// both directions changed in the same way. The 16-character text takes two blocks, hence its
// longer Base64.
TEST(AesEncryptor, MatchesReferenceCipherTexts)
{
    struct Case {
        QString plain;
        QString cipher;
    };
    const Case cases[] = {
        {"", "C5sV2ktEoPUVHc/EwB811Q=="},
        {R"({"Ret":0})", "/rOe52NDEeYf36jlQ4D2GQ=="},
        {"运动员报名", "wPos+X0JOsZXEViSxzOflg=="},
        {"0123456789ABCDEF", "8tEfBieo2DtRkfT5WQkj0AubFdpLRKD1FR3PxMAfNdU="},
    };
    const AesEncryptor encryptor("0123456789abcdef");
    for (const Case& c : cases) {
        EXPECT_EQ(encryptor.EncryptToBase64(c.plain), c.cipher) << c.plain.toStdString();
        bool ok = false;
        EXPECT_EQ(encryptor.DecryptFromBase64(c.cipher, &ok), c.plain);
        EXPECT_TRUE(ok);
    }
}

TEST(AesEncryptor, PadsWithOneToSixteenZeroBytes)
{
    struct Case {
        QString plain;
        int utf8Bytes;
        int base64Chars;
    };
    const Case cases[] = {
        {"", 0, 24},
        {"abcdefghijklmno", 15, 24},
        {"运动员报名", 15, 24},
        {"abcdefghijklmnop", 16, 44},
        {"abcdefghijklmnopq", 17, 44},
        {QString(32, 'x'), 32, 64},
    };
    const AesEncryptor encryptor("key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        // Guards the table itself: the block count follows from UTF-8 bytes, not characters. The
        // five Chinese characters take three bytes each and so fill 15 bytes, like the 15 letters
        // above them.
        ASSERT_EQ(c.plain.toUtf8().size(), c.utf8Bytes);
        const QString cipher = encryptor.EncryptToBase64(c.plain);
        EXPECT_EQ(cipher.size(), c.base64Chars);
        EXPECT_FALSE(cipher.contains('\n'));
        // A text that ends on a block boundary still gets a whole block of padding: 15 bytes make
        // 1 block, 16 make 2 and 32 make 3. In Base64 that is 24, 44 and 64 characters.
        const int blocks = c.utf8Bytes / 16 + 1;
        EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), 16 * blocks);
    }
    // Sixteen bytes are five groups of three and one byte over, which Base64 closes with two "=".
    EXPECT_TRUE(encryptor.EncryptToBase64("").endsWith("=="));
}

TEST(AesEncryptor, IsDeterministicAndEnciphersBlocksAlone)
{
    const AesEncryptor encryptor("0123456789abcdef");
    const QString text = "ABCDEFGHIJKLMNOPABCDEFGHIJKLMNOP";
    EXPECT_EQ(encryptor.EncryptToBase64(text), encryptor.EncryptToBase64(text));

    const QByteArray cipher = QByteArray::fromBase64(encryptor.EncryptToBase64(text).toLatin1());
    // The 32 letters fill two blocks and the padding adds a third, 48 bytes in all. The first two
    // blocks hold the same 16 letters, so with no chaining between blocks they must encipher
    // alike.
    ASSERT_EQ(cipher.size(), 48);
    EXPECT_EQ(cipher.mid(0, 16), cipher.mid(16, 16));
    // The last block is all padding: the same as the empty text's only block.
    EXPECT_EQ(cipher.mid(32, 16), QByteArray::fromBase64(encryptor.EncryptToBase64("").toLatin1()));
}

TEST(AesEncryptor, RoundTripsTexts)
{
    QString mixed;
    for (int i = 0; i < 700; ++i)
        mixed += QString("第%1名 runner-%1 🏃 ").arg(i);
    // The texts that start with U+FEFF must come back with it. A decoder that drops a leading byte
    // order mark would shorten the one and empty the other.
    const QString texts[] = {
        "",
        "a",
        "0123456789abcdef",
        "中华人民共和国第十四届运动会",
        R"({"Ret":0,"Msg":"成功","Rows":[{"姓名":"张三"}]})",
        "🏃‍♀️🥇",
        mixed,
        QString(QChar(0xFEFF)) + "张三",
        QString(QChar(0xFEFF)),
    };
    for (const QString& keyText : {QString("0123456789abcdef"), QString("短"), QString()}) {
        const AesEncryptor encryptor(keyText);
        for (const QString& text : texts) {
            bool ok = false;
            EXPECT_EQ(encryptor.DecryptFromBase64(encryptor.EncryptToBase64(text), &ok), text);
            EXPECT_TRUE(ok);
            // The flag is reset before each call, so a success left over from the call before
            // cannot stand in for this one.
            ok = false;
            const QByteArray utf8 = text.toUtf8();
            EXPECT_EQ(encryptor.DecryptBase64ToUtf8(encryptor.EncryptUtf8ToBase64(utf8), &ok), utf8);
            EXPECT_TRUE(ok);
        }
    }
}

// The key block is the first 16 bytes of the key text in UTF-8, filled up with zeros when shorter.
// The expected cipher text is made with AES directly from the block in hex, so the test does not
// lean on the encryptor's own key handling.
TEST(AesEncryptor, BuildsKeyBlockFromLeadingUtf8Bytes)
{
    struct Case {
        QString keyText;
        const char* keyBlock;
    };
    const Case cases[] = {
        {"0123456789abcdef", "30313233343536373839616263646566"},
        {"abc", "61626300000000000000000000000000"},
        {"0123456789abcdefXYZ", "30313233343536373839616263646566"},
        {"", "00000000000000000000000000000000"},
        // Six three-byte characters: the cut falls inside the sixth.
        {"密钥密钥密钥", "e5af86e992a5e5af86e992a5e5af86e9"},
    };
    const QByteArray payload = R"({"a":"比赛"})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyText.toStdString());
        const AES cipher(bytes(QByteArray::fromHex(c.keyBlock)));
        // Repeats the encryptor's padding by hand. The payload is 14 bytes long, so two zeros are
        // added; a length divisible by 16 would get 16 of them.
        QByteArray expected = payload + QByteArray(16 - payload.size() % 16, '\0');
        cipher.EncryptBuffer(bytes(expected), static_cast<int>(expected.size()));
        EXPECT_EQ(AesEncryptor(c.keyText).EncryptUtf8ToBase64(payload), expected.toBase64());
    }
}

TEST(AesEncryptor, RejectsMalformedCipherText)
{
    const AesEncryptor encryptor("0123456789abcdef");
    const QString valid = encryptor.EncryptToBase64("0123456789ABCDEF");
    // Two kinds of bad input: text that is not strict Base64, line breaks and blanks included, and
    // valid Base64 whose bytes are no whole number of blocks. "QUJD" is 3 bytes, and the shortened
    // valid text has 40 characters, or 30 bytes.
    const QString cases[] = {
        "not base64!",
        "C5sV2ktE\nPUVHc/EwB811Q==",
        "C5sV2ktE PUVHc/EwB811Q==",
        "C5sV2ktEoPUVHc/EwB8*1Q==",
        "密文密文",
        "QUJD",
        QString::fromLatin1(QByteArray(15, 'a').toBase64()),
        QString::fromLatin1(QByteArray(17, 'a').toBase64()),
        valid.left(valid.size() - 4),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        bool ok = true;
        EXPECT_EQ(encryptor.DecryptFromBase64(text, &ok), QString());
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(encryptor.DecryptBase64ToUtf8(text.toUtf8(), &ok), QByteArray());
        EXPECT_FALSE(ok);
    }
    // The success flag is optional; without it a refusal shows only as an empty result.
    EXPECT_EQ(encryptor.DecryptFromBase64("QUJD"), QString());
}

// Zero blocks count as a success, unlike the refused texts above, though enciphering an empty text
// yields one block and not nothing.
TEST(AesEncryptor, EmptyCipherTextGivesEmptyText)
{
    const AesEncryptor encryptor("0123456789abcdef");
    bool ok = false;
    EXPECT_EQ(encryptor.DecryptFromBase64("", &ok), QString());
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_EQ(encryptor.DecryptBase64ToUtf8(QByteArray(), &ok), QByteArray());
    EXPECT_TRUE(ok);
}

// Padding is made of zero bytes, so the first zero ends the text and whatever follows it is
// dropped, here "cd". The explicit length of 5 is needed because QByteArray would otherwise stop
// at that zero itself.
TEST(AesEncryptor, EndsAtFirstZeroAndReplacesInvalidUtf8)
{
    const AesEncryptor encryptor("0123456789abcdef");
    bool ok = false;
    EXPECT_EQ(encryptor.DecryptBase64ToUtf8(encryptor.EncryptUtf8ToBase64(QByteArray("ab\0cd", 5)), &ok),
        QByteArray("ab"));
    EXPECT_TRUE(ok);

    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. Each turns into one replacement
    // character, and the call still reports success.
    ok = false;
    const QString text = encryptor.DecryptFromBase64(encryptor.EncryptUtf8ToBase64("\xff\xfe" "ok"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QString(QChar::ReplacementCharacter) + QChar::ReplacementCharacter + "ok");
}

// The format carries no check of the key, so a wrong key is reported as success and gives garbled
// text. Callers must not read the flag as proof that the key was right. The expected text is
// worked out with AES directly.
TEST(AesEncryptor, WrongKeyGivesTheDecipheredBytesUpToTheFirstZero)
{
    const QString plain = R"({"Ret":0,"Rows":[{"name":"张三"}]})";
    const QString cipherText = AesEncryptor("0123456789abcdef").EncryptToBase64(plain);

    QByteArray expected = QByteArray::fromBase64(cipherText.toLatin1());
    const QByteArray wrongKey = "fedcba9876543210";
    AES(bytes(wrongKey)).DecryptBuffer(bytes(expected), static_cast<int>(expected.size()));
    // The deciphered bytes need not contain a zero at all; then the whole of them is the result.
    if (const qsizetype zero = expected.indexOf('\0'); zero >= 0)
        expected.truncate(zero);

    bool ok = false;
    const QString text = AesEncryptor(QString::fromLatin1(wrongKey)).DecryptFromBase64(cipherText, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(text, plain);
    EXPECT_EQ(text, QString::fromUtf8(expected));
}

TEST(AesEncryptor, SurvivesRandomCipherTexts)
{
    const AesEncryptor encryptor("0123456789abcdef");
    QRandomGenerator rng(2024);
    for (int i = 0; i < 500; ++i) {
        // Lengths run from 0 to 96 bytes, up to six blocks. The call succeeds exactly when the
        // length is a multiple of 16, zero included: 32 is accepted, 33 refused.
        const QByteArray raw = randomBytes(rng, rng.bounded(97));
        bool ok = false;
        const QByteArray plain = encryptor.DecryptBase64ToUtf8(raw.toBase64(), &ok);
        EXPECT_EQ(ok, raw.size() % 16 == 0) << raw.size();
        EXPECT_LE(plain.size(), raw.size());
        EXPECT_FALSE(plain.contains('\0'));

        // Arbitrary bytes as cipher text: any result, but nothing past the buffers.
        encryptor.DecryptBase64ToUtf8(raw, &ok);
        encryptor.DecryptFromBase64(QString::fromUtf8(raw), &ok);
    }
}

// Reply data is decoded by our own Base64 decoder; it accepts and rejects
// exactly what Qt's strict decoder does.
void expectSameAsQt(const QByteArray& text)
{
    SCOPED_TRACE(::testing::PrintToString(text.toStdString()));
    const auto qt = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // The output starts with old content to show that the decoder replaces it on success and
    // empties it on refusal.
    QByteArray ours("stale");
    const bool ok = Base64::Decode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), ours);
    EXPECT_EQ(ok, bool(qt));
    EXPECT_EQ(ours, qt ? qt.decoded : QByteArray());
}

TEST(Base64, DecodesAsQtsStrictDecoder)
{
    const QByteArray full = QByteArray("0123456789abcdefghijklmnopqrstuvwxyz中文").toBase64();
    // The long text is 42 bytes, or 56 characters without padding, so an added "=" is one too
    // many, 17 characters leave a single one over, and the last two entries put a stray character
    // and a padding in mid-text.
    const QByteArray cases[] = {
        "", "Q", "QQ", "QQ=", "QQ==", "QQQ", "QQQ=", "QUJD", "QUJDRA", "QUJDRA==", "QUJDRA=", "QUJDRA===",
        "Q===", "====", "=QUJ", "QU=D", "QUJ=RA==", "QUJDRA=A", "QUJD\n", "QU JD", "QUJD\r\nRA==",
        "QUJD-_", "QUJD\xC3\xA9", QByteArray("QU\0D", 4), "+/+/", "////////////////////",
        full, full + "=", full.left(17), full.left(18) + "*" + full.mid(18), full.left(40) + "==" + full.mid(40),
    };
    for (const QByteArray& text : cases)
        expectSameAsQt(text);

    // Alphabet characters with the odd "=", blank or stray byte anywhere.
    QRandomGenerator rng(8);
    const QByteArray alphabet = "ABCXYZabcxyz0189+/====  \n*\x80";
    for (int i = 0; i < 3000; ++i) {
        // Starts from valid Base64 of up to 69 bytes, then replaces one character in about half of
        // the rounds and cuts up to two from the end in about a quarter, so accepted and refused
        // texts both occur. The check for an empty text keeps the index valid.
        QByteArray text = randomBytes(rng, rng.bounded(70)).toBase64();
        if (rng.bounded(2) != 0 && !text.isEmpty())
            text[rng.bounded(text.size())] = alphabet[rng.bounded(alphabet.size())];
        if (rng.bounded(4) == 0)
            text.chop(rng.bounded(3));
        expectSameAsQt(text);
    }
}

} // namespace
