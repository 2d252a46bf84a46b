// Any manifest text: reading it must not crash; what it accepts holds the
// three values, a lower-case digest of 64 digits, and the manifest written
// again from them reads back the same.
#include "UpdateManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    UpdateManifest manifest;
    if (!ParseUpdateManifest(text, manifest))
        return 0;
    if (manifest.name.isEmpty() || manifest.version.isEmpty() || manifest.sha256.size() != 64
        || manifest.sha256 != manifest.sha256.toLower())
        std::abort();
    for (const QString& value : {manifest.name, manifest.version})
        if (value.contains(QLatin1Char('\n')))
            std::abort();
    const QByteArray again = "sha256=" + manifest.sha256 + "\r\nversion=" + manifest.version.toUtf8()
                             + "\r\nname=" + manifest.name.toUtf8() + "\r\n";
    UpdateManifest reread;
    if (!ParseUpdateManifest(again, reread) || reread.name != manifest.name || reread.version != manifest.version
        || reread.sha256 != manifest.sha256)
        std::abort();
    return 0;
}
