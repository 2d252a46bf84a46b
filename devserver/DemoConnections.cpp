#include "DemoConnections.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <mutex>
#include <vector>

namespace devserver {

namespace {

struct IdleConnection {
    std::string path;
    int flags = 0;
    void (*setUp)(sqlite3*) = nullptr;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    sqlite3* db = nullptr;
};

// The connections given back, the last given back first; a test moves on to
// a new database file and the ones left over from older files are closed.
class ConnectionPool {
public:
    ~ConnectionPool()
    {
        for (IdleConnection& idle : Idle)
            sqlite3_close(idle.db);
    }

    // A free connection of this kind to the file that is at path now, taken
    // out of the pool; nullptr when there is none. Those of the kind that
    // belong to a file no longer there are closed.
    sqlite3* take(const std::string& path, int flags, void (*setUp)(sqlite3*), bool exists,
                  unsigned long long device, unsigned long long inode)
    {
        sqlite3* found = nullptr;
        std::vector<sqlite3*> stale;
        {
            std::lock_guard lock(Mutex);
            for (auto it = Idle.begin(); it != Idle.end();) {
                if (it->path != path || it->flags != flags || it->setUp != setUp) {
                    ++it;
                } else if (!exists || it->device != device || it->inode != inode) {
                    stale.push_back(it->db);
                    it = Idle.erase(it);
                } else if (!found) {
                    found = it->db;
                    it = Idle.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (sqlite3* db : stale)
            sqlite3_close(db);
        return found;
    }

    void giveBack(IdleConnection connection)
    {
        sqlite3* evicted = nullptr;
        {
            std::lock_guard lock(Mutex);
            Idle.insert(Idle.begin(), std::move(connection));
            if (Idle.size() > kMostIdle) {
                evicted = Idle.back().db;
                Idle.pop_back();
            }
        }
        sqlite3_close(evicted);
    }

private:
    static constexpr std::size_t kMostIdle = 8;
    std::mutex Mutex;
    std::vector<IdleConnection> Idle;
};

ConnectionPool& pool()
{
    static ConnectionPool connections;
    return connections;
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

ConnectionLease::ConnectionLease(const std::string& path, int flags, void (*setUp)(sqlite3*), bool checkTemporaries,
                                 std::string* error)
    : Path(path), Flags(flags), SetUp(setUp), CheckTemporaries(checkTemporaries)
{
    struct stat file {};
    const bool exists = ::stat(path.c_str(), &file) == 0;
    if (exists) {
        Device = file.st_dev;
        Inode = file.st_ino;
    }
    Db = pool().take(path, flags, setUp, exists, Device, Inode);
    if (Db)
        return;
    sqlite3* raw = nullptr;
    const int rc = path.empty() ? SQLITE_CANTOPEN : sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        sqlite3_close(raw);
        return;
    }
    sqlite3_busy_timeout(raw, 2000);
    if (setUp)
        setUp(raw);
    // The file this connection reads, should it have been replaced meanwhile.
    if (::stat(path.c_str(), &file) == 0) {
        Device = file.st_dev;
        Inode = file.st_ino;
    } else {
        Device = Inode = 0;
    }
    Db = raw;
}

ConnectionLease::~ConnectionLease()
{
    if (!Db)
        return;
    if (!sqlite3_get_autocommit(Db) || (CheckTemporaries && holdsTemporaryTables(Db))) {
        sqlite3_close(Db);
        return;
    }
    pool().giveBack(IdleConnection{Path, Flags, SetUp, Device, Inode, Db});
}

}  // namespace devserver
