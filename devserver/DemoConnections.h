#pragma once
// Connections to the stand-in's database file, kept open between answers:
// opening one reads the whole schema, which costs more than most answers do,
// and every answer runs on a thread of its own.

#include <string>

struct sqlite3;

namespace devserver {

// One use of a connection to the file, opened with these flags and set up by
// setUp (when given). The connection is taken from those given back before,
// or opened anew when none is free or the file at path is no longer the one
// it opened; no other lease holds it meanwhile. When the lease ends the
// connection is given back, unless its use left a transaction open, or
// temporary tables when asked: then it is closed, so that the next use starts
// as a fresh connection would. get() is nullptr, with the reason in error,
// when the file cannot be opened.
class ConnectionLease {
public:
    ConnectionLease(const std::string& path, int flags, void (*setUp)(sqlite3*), bool checkTemporaries = false,
                    std::string* error = nullptr);
    ~ConnectionLease();
    ConnectionLease(const ConnectionLease&) = delete;
    ConnectionLease& operator=(const ConnectionLease&) = delete;

    sqlite3* get() const { return Db; }

private:
    std::string Path;
    int Flags = 0;
    void (*SetUp)(sqlite3*) = nullptr;
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    bool CheckTemporaries = false;
    sqlite3* Db = nullptr;
};

}  // namespace devserver
