#pragma once
// Connections to the stand-in's database file, kept open per thread: opening
// one reads the whole schema, which costs more than most answers do.

#include <string>

struct sqlite3;

namespace devserver {

// The calling thread's open connection to the file, opened with these flags
// and then set up by setUp (when given); a connection is opened anew when the
// file at path is no longer the one it opened. nullptr, with the reason in
// error, when the file cannot be opened.
sqlite3* threadConnection(const std::string& path, int flags, void (*setUp)(sqlite3*), std::string* error = nullptr);

// Closes the connection when its last use left a transaction open, or
// temporary tables when asked, so that the next use starts as a fresh
// connection would.
void settleConnection(sqlite3* db, bool checkTemporaries = false);

}  // namespace devserver
