#include "DemoConnections.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace devserver {

namespace {

struct KeptConnection {
    std::string path;
    int flags = 0;
    void (*setUp)(sqlite3*) = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    sqlite3* db = nullptr;
};

// A thread keeps the few connections it used last; a test moves on to a new
// database file and the older ones are closed.
class ThreadConnections {
public:
    ~ThreadConnections()
    {
        for (KeptConnection& kept : Kept)
            sqlite3_close(kept.db);
    }

    sqlite3* get(const std::string& path, int flags, void (*setUp)(sqlite3*), std::string* error)
    {
        struct stat file {};
        const bool exists = ::stat(path.c_str(), &file) == 0;
        for (auto it = Kept.begin(); it != Kept.end(); ++it) {
            if (it->path != path || it->flags != flags || it->setUp != setUp)
                continue;
            if (exists && it->device == file.st_dev && it->inode == file.st_ino) {
                std::rotate(Kept.begin(), it, it + 1);
                return Kept.front().db;
            }
            sqlite3_close(it->db);
            Kept.erase(it);
            break;
        }
        sqlite3* raw = nullptr;
        const int rc = path.empty() ? SQLITE_CANTOPEN : sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        if (rc != SQLITE_OK) {
            if (error)
                *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            sqlite3_close(raw);
            return nullptr;
        }
        sqlite3_busy_timeout(raw, 2000);
        if (setUp)
            setUp(raw);
        if (::stat(path.c_str(), &file) != 0)
            file = {};
        if (Kept.size() >= kMostKept) {
            sqlite3_close(Kept.back().db);
            Kept.pop_back();
        }
        Kept.insert(Kept.begin(), KeptConnection{path, flags, setUp, file.st_dev, file.st_ino, raw});
        return raw;
    }

    void drop(sqlite3* db)
    {
        const auto it = std::find_if(Kept.begin(), Kept.end(), [db](const KeptConnection& k) { return k.db == db; });
        if (it == Kept.end())
            return;
        sqlite3_close(it->db);
        Kept.erase(it);
    }

private:
    static constexpr std::size_t kMostKept = 4;
    std::vector<KeptConnection> Kept;
};

ThreadConnections& keptConnections()
{
    thread_local ThreadConnections kept;
    return kept;
}

bool holdsTemporaryTables(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "select 1 from temp.sqlite_master limit 1", -1, &statement, nullptr) != SQLITE_OK)
        return true;
    const bool any = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return any;
}

}  // namespace

sqlite3* threadConnection(const std::string& path, int flags, void (*setUp)(sqlite3*), std::string* error)
{
    return keptConnections().get(path, flags, setUp, error);
}

void settleConnection(sqlite3* db, bool checkTemporaries)
{
    if (!db)
        return;
    if (!sqlite3_get_autocommit(db) || (checkTemporaries && holdsTemporaryTables(db)))
        keptConnections().drop(db);
}

}  // namespace devserver
