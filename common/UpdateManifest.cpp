/*
 * Parses the manifest in one pass: the text is decoded, split into lines, and each value is stored
 * as its line is read, with the digest checked last. A false result can therefore leave some
 * fields already overwritten; use them only after true.
 */
#include "UpdateManifest.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

bool isManifestDigest(const QByteArray& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

bool ParseUpdateManifest(const QByteArray& text, UpdateManifest& manifest)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString whole = utf8(text);
    if (utf8.hasError() || whole.isEmpty())
        return false;
    QStringList lines = whole.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    bool haveName = false, haveVersion = false, haveDigest = false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Refuses a line without "=", one with an empty key, and a blank line. Later "=" signs
        // belong to the value.
        if (equals <= 0)
            return false;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        // The chosen flag serves three ends: null marks an unknown key, true a repeated one, and
        // its address picks the field to fill.
        bool* seen = key == QLatin1String("name")      ? &haveName
                     : key == QLatin1String("version") ? &haveVersion
                     : key == QLatin1String("sha256")  ? &haveDigest
                                                       : nullptr;
        if (!seen || *seen || value.isEmpty())
            return false;
        *seen = true;
        if (seen == &haveName)
            manifest.name = value;
        else if (seen == &haveVersion)
            manifest.version = value;
        else
            manifest.sha256 = value.toLatin1().toLower();
    }
    return haveName && haveVersion && haveDigest && isManifestDigest(manifest.sha256);
}
