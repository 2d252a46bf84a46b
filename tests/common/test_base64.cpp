// The reply decoder's Base64 against Qt's strict decoder, on every code path:
// every length around the vector steps, a foreign character or a "=" at every
// position, and every byte value in the text.
#include "Base64.h"
#include "Base64_internal.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Base64Path = Base64Internal::Path;

const char* base64PathName(Base64Path path)
{
    switch (path) {
    case Base64Path::Avx2: return "Avx2";
    case Base64Path::Ssse3: return "Ssse3";
    default: return "Portable";
    }
}

class Base64DecodeTest : public ::testing::TestWithParam<Base64Path> {
protected:
    void SetUp() override
    {
        if (GetParam() > Base64Internal::Best())
            GTEST_SKIP() << "this processor lacks the instructions of the path";
        Base64Internal::Limit(GetParam());
    }
    void TearDown() override { Base64Internal::Limit(Base64Path::Avx2); }

    // Accepted or refused as Qt's strict decoder does, with the same bytes.
    static void expectAsQt(const QByteArray& text)
    {
        const auto qt = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        QByteArray ours("left over");
        const bool ok = Base64::Decode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), ours);
        ASSERT_EQ(ok, bool(qt)) << text.toStdString();
        EXPECT_EQ(ours, qt ? qt.decoded : QByteArray()) << text.toStdString();
    }
};

// Bytes whose encoding holds every character of the alphabet.
QByteArray sampleBytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 73 + 41) & 0xff);
    return b;
}

TEST_P(Base64DecodeTest, EveryLengthDecodesAsQtDoes)
{
    for (int n = 0; n <= 160; ++n) {
        const QByteArray padded = sampleBytes(n).toBase64();
        expectAsQt(padded);
        expectAsQt(sampleBytes(n).toBase64(QByteArray::OmitTrailingEquals));
    }
}

TEST_P(Base64DecodeTest, AForeignCharacterAnywhereIsRefusedAsQtDoes)
{
    // 96 characters: six vector steps; every position of each is hit.
    const QByteArray text = sampleBytes(72).toBase64();
    ASSERT_EQ(text.size(), 96);
    for (const char foreign : {'=', '-', '_', ' ', '\n', '\0', '@', '[', '`', '{', ':', '*', ',', '.', '\x80', '\xff'}) {
        for (int at = 0; at < text.size(); ++at) {
            QByteArray spoilt = text;
            spoilt[at] = foreign;
            expectAsQt(spoilt);
        }
    }
}

TEST_P(Base64DecodeTest, EveryByteValueAsTheOnlyOddCharacter)
{
    const QByteArray text = sampleBytes(60).toBase64();
    for (int c = 0; c < 256; ++c)
        for (const int at : {0, 17, 31, 40, 63, 79}) {
            QByteArray spoilt = text;
            spoilt[at] = static_cast<char>(c);
            expectAsQt(spoilt);
        }
}

TEST_P(Base64DecodeTest, LongTextWithAFaultNearItsEnd)
{
    const QByteArray text = sampleBytes(30000).toBase64();
    expectAsQt(text);
    for (const int back : {1, 2, 3, 4, 5, 12, 13, 17, 20, 21, 33, 44, 45}) {
        QByteArray spoilt = text;
        spoilt[spoilt.size() - back] = '!';
        expectAsQt(spoilt);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Base64DecodeTest,
                         ::testing::Values(Base64Path::Avx2, Base64Path::Ssse3, Base64Path::Portable),
                         [](const auto& info) { return std::string(base64PathName(info.param)); });

}  // namespace
