#pragma once
// What the program wrote into its own folders: the size, modification time
// and SHA-256 of each file, kept under the program's key so the client and
// its libraries share one record. A file still as recorded is the program's
// and may be replaced; one changed since, or never written by the program,
// is the user's. The record keeps the latest kRemembered files: one that
// falls out of it counts as the user's, which keeps it and is never a loss.

#include <QString>

class TWrittenFiles {
public:
    static constexpr int kRemembered = 500;

    // Records the regular file at path as the program wrote it just now.
    static void Remember(const QString& path);
    // True when the regular file at path is one the program wrote and
    // nobody changed since: size, time and content as recorded.
    static bool Untouched(const QString& path);
};
