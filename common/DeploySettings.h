#pragma once
// The deployment's settings file "Quorvane.ini" beside the program: keys,
// pass words and host names that the client, its libraries and the stand-in
// server share. Values are never logged or shown.

#include <QString>

namespace DeploySettings {

// Value of [section] key; "" when the file or the key is missing. A file named
// by the environment variable QUORVANE_SETTINGS_OVERLAY wins over the file for
// the keys it holds: the demo's simulated devices, which are never shipped.
QString Value(const QString& section, const QString& key);
int IntValue(const QString& section, const QString& key, int def);

// Reads another file instead of the one beside the program (other programs,
// tests). Clears the overrides.
void UseFile(const QString& path);
QString FilePath();
// An in-memory value that wins over the file (tests, command-line options).
void Override(const QString& section, const QString& key, const QString& value);
void ClearOverrides();

}  // namespace DeploySettings
