#include "Aes_encryptor.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The cipher counts in int; larger buffers go through in whole-block pieces.
constexpr qsizetype kChunk = (INT_MAX / 16) * 16;

void encryptAll(const AES& cipher, QByteArray& data)
{
    auto* p = reinterpret_cast<std::uint8_t*>(data.data());
    for (qsizetype done = 0; done < data.size(); done += kChunk)
        cipher.EncryptBuffer(p + done, static_cast<int>(std::min(kChunk, data.size() - done)));
}

void decryptAll(const AES& cipher, QByteArray& data)
{
    auto* p = reinterpret_cast<std::uint8_t*>(data.data());
    for (qsizetype done = 0; done < data.size(); done += kChunk)
        cipher.DecryptBuffer(p + done, static_cast<int>(std::min(kChunk, data.size() - done)));
}

} // namespace

AesEncryptor::AesEncryptor(const QString& keyText)
{
    const QByteArray utf8 = keyText.toUtf8();
    std::uint8_t key[16] = {};
    std::memcpy(key, utf8.constData(), static_cast<std::size_t>(std::min<qsizetype>(utf8.size(), 16)));
    Cipher = std::make_unique<AES>(key);
}

AesEncryptor::~AesEncryptor() = default;

QString AesEncryptor::EncryptToBase64(const QString& plainText) const
{
    return QString::fromLatin1(EncryptUtf8ToBase64(plainText.toUtf8()));
}

QByteArray AesEncryptor::EncryptUtf8ToBase64(const QByteArray& utf8) const
{
    // Always 1 to 16 zero bytes, so the reader finds the end at the first zero.
    const qsizetype n = utf8.size();
    QByteArray buffer(n + (16 - n % 16), '\0');
    if (n > 0)
        std::memcpy(buffer.data(), utf8.constData(), static_cast<std::size_t>(n));
    encryptAll(*Cipher, buffer);
    return buffer.toBase64();
}

QString AesEncryptor::DecryptFromBase64(const QString& cipherText, bool* ok) const
{
    // Characters outside Latin-1 become '?', which the Base64 decoder rejects.
    return QString::fromUtf8(DecryptBase64ToUtf8(cipherText.toLatin1(), ok));
}

QByteArray AesEncryptor::DecryptBase64ToUtf8(const QByteArray& base64, bool* ok) const
{
    if (ok)
        *ok = false;
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() % 16 != 0)
        return {};
    QByteArray plain = std::move(decoded.decoded);
    decryptAll(*Cipher, plain);
    const qsizetype end = plain.indexOf('\0');
    if (end >= 0)
        plain.truncate(end);
    if (ok)
        *ok = true;
    return plain;
}
