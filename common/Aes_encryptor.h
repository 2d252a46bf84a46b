#pragma once
// Text form around AES: UTF-8 bytes, 1 to 16 zero bytes of padding, ECB,
// Base64 in one line. Decryption stops at the first zero byte.

#include "Aes.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>

class AesEncryptor {
public:
    // Key block: the first 16 bytes of the key text's UTF-8 form, zero-filled.
    explicit AesEncryptor(const QString& keyText);
    ~AesEncryptor();

    QString EncryptToBase64(const QString& plainText) const;
    QByteArray EncryptUtf8ToBase64(const QByteArray& utf8) const;

    // Cipher text the Base64 decoder rejects, or whose decoded length is not a
    // multiple of 16, gives an empty text and ok == false; nothing partial is
    // returned. Bytes that are not UTF-8 become replacement characters.
    QString DecryptFromBase64(const QString& cipherText, bool* ok = nullptr) const;
    // The same on bytes: returns the plain UTF-8 bytes before the first zero.
    QByteArray DecryptBase64ToUtf8(const QByteArray& base64, bool* ok = nullptr) const;
    // Decodes and deciphers in one buffer, which then holds the plain bytes
    // before the first zero; false (and plain empty) when rejected as above.
    bool DecryptBase64(std::string_view base64, QByteArray& plain) const;

private:
    std::unique_ptr<AES> Cipher;
};
