#pragma once
// What the two LED screen frames share: the [LED] settings of the settings
// file and the font map that makes measured widths the same on every machine.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// An integer of the [LED] section, def when the key is missing or not a number.
int LedSetting(const QString& key, int def);

// Maps the screens' font families once per process.
void SubstituteLedFonts();

// The longest start of a code-page-936 text, at most limit bytes, that ends
// on a character boundary.
QByteArray LedGbkLeft(const QByteArray& text, qsizetype limit);

// A show file's or template's lines as one read of a 200-byte buffer returns
// them (at most 199 bytes, never inside a two-byte character), line feeds
// kept; CR LF reads as LF, as a text-mode read does.
QList<QByteArray> ReadLedLines(const QByteArray& content);

// The text LED frame's font: pixel size, no hinting, greyscale antialiasing,
// so that a show file gives the same picture and widths on every machine.
QFont LedTextFont(const QString& family, int pixelSize);
