#include "Aes_encryptor.h"

#include "Base64.h"
#include "CodePage.h"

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

void decryptAll(const AES& cipher, char* data, std::size_t size)
{
    auto* p = reinterpret_cast<std::uint8_t*>(data);
    const auto n = static_cast<qsizetype>(size);
    for (qsizetype done = 0; done < n; done += kChunk)
        cipher.DecryptBuffer(p + done, static_cast<int>(std::min(kChunk, n - done)));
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
    return Utf8Text(DecryptBase64ToUtf8(cipherText.toLatin1(), ok));
}

QByteArray AesEncryptor::DecryptBase64ToUtf8(const QByteArray& base64, bool* ok) const
{
    QByteArray plain;
    const bool decoded = DecryptBase64(std::string_view(base64.constData(), static_cast<std::size_t>(base64.size())), plain);
    if (ok)
        *ok = decoded;
    return plain;
}

bool AesEncryptor::DecryptBase64(std::string_view base64, QByteArray& plain) const
{
    // Each decoded piece is deciphered and searched for the end while it is
    // still in the cache.
    const char* zero = nullptr;
    const auto decipher = [this, &zero](char* bytes, std::size_t size) {
        decryptAll(*Cipher, bytes, size);
        if (!zero)
            zero = static_cast<const char*>(std::memchr(bytes, 0, size));
    };
    if (!Base64::Decode(base64, plain, decipher) || plain.size() % 16 != 0) {
        plain.clear();
        return false;
    }
    if (zero)
        plain.truncate(zero - plain.constData());
    return true;
}
