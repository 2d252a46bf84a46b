#pragma once
// The signed manifest beside each module on the update server: UTF-8 lines
// "name=", "version=" and "sha256=", in any order, each key once and no other.

#include <QByteArray>
#include <QString>

struct UpdateManifest {
    QString name;
    QString version;
    QByteArray sha256;  // lower-case hexadecimal
};

// Strict: every line "key=value" (CR LF or LF, a last line break optional),
// the three keys each exactly once with a value, a digest of 64 hexadecimal
// digits. Whether the version text reads as a version is the caller's check.
bool ParseUpdateManifest(const QByteArray& text, UpdateManifest& manifest);
