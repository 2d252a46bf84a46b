// Cipher text as a server could send it: our Base64 decoder accepts and
// rejects exactly what Qt's strict decoder does and gives the same bytes, and
// deciphering whatever it gives never reads or writes past a buffer.
#include "Aes_encryptor.h"
#include "Base64.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(size));
    const auto qt = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    QByteArray ours;
    const bool ok = Base64::Decode(text, ours);
    if (ok != bool(qt) || ours != (qt ? qt.decoded : QByteArray()))
        std::abort();

    static const AesEncryptor encryptor(QStringLiteral("0123456789abcdef"));
    QByteArray plain;
    const bool deciphered = encryptor.DecryptBase64(text, plain);
    if (deciphered != (ok && ours.size() % 16 == 0) || plain.size() > ours.size() || plain.contains('\0'))
        std::abort();
    return 0;
}
