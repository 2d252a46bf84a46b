// APP_Open_Sql on SQLite: the client writes SQL for the application
// server's dialect, so a few of its forms are rewritten before SQLite runs it.
#include "DevServer_Private.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <mutex>
#include <regex>

namespace devserver {
namespace {

// Same length as the text, with the inside of every '...' literal blanked, so
// that the rewrites never touch a value the client quoted.
std::string maskLiterals(const std::string& sql)
{
    std::string mask = sql;
    bool inside = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '\'') {
            if (inside)
                mask[i] = '~';
            continue;
        }
        if (inside && i + 1 < sql.size() && sql[i + 1] == '\'') {
            mask[i] = mask[i + 1] = '~';
            ++i;
            continue;
        }
        inside = !inside;
    }
    return mask;
}

struct Rule {
    std::regex pattern;
    std::string replacement;  // std::regex format string
};

const std::vector<Rule>& rules()
{
    static const auto flags = std::regex::ECMAScript | std::regex::icase;
    static const std::vector<Rule> list{
        {std::regex(R"(\bisnull\s*\()", flags), "ifnull("},
        // Style 23 is the date alone, yyyy-mm-dd; "getdate()-n" is n days before.
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*10\s*\)\s*,\s*getdate\s*\(\s*\)\s*-\s*(\d+)\s*,\s*23\s*\))", flags),
         "date('now','localtime','-$1 day')"},
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*10\s*\)\s*,\s*([A-Za-z_][\w.]*)\s*,\s*23\s*\))", flags),
         "substr($1,1,10)"},
        // Style 23 is the date alone, yyyy-mm-dd.
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*\d+\s*\)\s*,\s*getdate\s*\(\s*\)\s*,\s*23\s*\))", flags),
         "date('now','localtime')"},
        {std::regex(R"(\bgetdate\s*\(\s*\))", flags), "datetime('now','localtime')"},
        {std::regex(R"(\blen\s*\()", flags), "length("},
        // Another database's table ("School..Info_School") lives in the same
        // SQLite file under a prefixed name.
        {std::regex(R"(\b([A-Za-z_]\w*)\.\.([A-Za-z_]\w*))", flags), "$1_$2"},
    };
    return list;
}

// "select [distinct] top n ..." becomes "select [distinct] ... limit n", the
// limit placed at the end of that select: before the ")" that closes it, a
// ";" or the end of the text.
bool rewriteOneTop(std::string& sql)
{
    static const std::regex top(R"(\bselect(\s+distinct)?(\s+top\s*(?:\(\s*(\d+)\s*\)|(\d+)\b)))",
                                std::regex::ECMAScript | std::regex::icase);
    const std::string mask = maskLiterals(sql);
    std::smatch last;
    bool found = false;
    for (auto it = std::sregex_iterator(mask.begin(), mask.end(), top); it != std::sregex_iterator(); ++it) {
        last = *it;
        found = true;
    }
    if (!found)
        return false;
    const std::string count = last[3].matched ? last[3].str() : last[4].str();
    const auto cutStart = static_cast<std::size_t>(last.position(2));
    const auto cutEnd = cutStart + static_cast<std::size_t>(last.length(2));

    std::size_t end = mask.size();
    int depth = 0;
    for (std::size_t i = cutEnd; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                end = i;
                break;
            }
            --depth;
        } else if (c == ';' && depth == 0) {
            end = i;
            break;
        }
    }
    while (end > cutEnd && std::isspace(static_cast<unsigned char>(sql[end - 1])))
        --end;
    sql.insert(end, " limit " + count);
    sql.erase(cutStart, cutEnd - cutStart);
    return true;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> splitTitles(const std::string& titles)
{
    std::vector<std::string> out;
    if (titles.empty())
        return out;
    std::size_t start = 0;
    for (auto semi = titles.find(';'); semi != std::string::npos; semi = titles.find(';', start)) {
        out.push_back(titles.substr(start, semi - start));
        start = semi + 1;
    }
    out.push_back(titles.substr(start));
    return out;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database openDatabase(const std::string& path, int flags, std::string* error)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) {
        if (error)
            *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return Database(nullptr, &sqlite3_close);
    }
    sqlite3_busy_timeout(raw, 2000);
    return db;
}

// Runs every statement of the text; rows of statements that return columns
// are collected under the given titles (column names where titles run out).
bool runStatements(sqlite3* db, const std::string& sql, const std::vector<std::string>& titles,
                   JsonValue* rows, std::string* error)
{
    const char* tail = sql.c_str();
    const char* const end = tail + sql.size();
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &raw, &tail) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            return false;
        }
        if (!raw)  // blanks or a comment after the last statement
            break;
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
        const int columns = sqlite3_column_count(raw);
        // Titles go to the columns in order; a "select a.*, ..." gives more
        // columns than titles, and when every title names one of them the
        // title goes to the column of its name, as a server's field list does.
        std::vector<std::string> keys(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            keys[c] = c < static_cast<int>(titles.size()) && !titles[c].empty() ? titles[c]
                                                                                : lowerAscii(sqlite3_column_name(raw, c));
        if (columns > static_cast<int>(titles.size()) && !titles.empty()) {
            std::vector<int> at;
            for (const std::string& title : titles) {
                int found = -1;
                for (int c = 0; c < columns && found < 0; ++c)
                    if (lowerAscii(sqlite3_column_name(raw, c)) == lowerAscii(title))
                        found = c;
                if (found < 0)
                    break;
                at.push_back(found);
            }
            if (at.size() == titles.size()) {
                for (int c = 0; c < columns; ++c)
                    keys[c] = lowerAscii(sqlite3_column_name(raw, c));
                for (std::size_t t = 0; t < titles.size(); ++t)
                    keys[at[t]] = titles[t];
            }
        }
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (!rows)
                continue;
            JsonValue row = JsonValue::object();
            for (int c = 0; c < columns; ++c) {
                const std::string& key = keys[c];
                if (sqlite3_column_type(raw, c) == SQLITE_NULL) {
                    row.add(key, JsonValue::null());
                } else {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                    const std::string value(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, c)));
                    row.add(key, JsonValue::string(std::string_view(value)));
                }
            }
            rows->append(std::move(row));
        }
        if (rc != SQLITE_DONE) {
            *error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

std::mutex& databaseMutex()
{
    static std::mutex m;
    return m;
}

}  // namespace

std::string Server::rewriteSql(const std::string& serverSql)
{
    std::string sql = serverSql;
    while (rewriteOneTop(sql)) {
    }
    for (const Rule& rule : rules()) {
        const std::string mask = maskLiterals(sql);
        std::vector<std::pair<std::size_t, std::pair<std::size_t, std::string>>> edits;
        for (auto it = std::sregex_iterator(mask.begin(), mask.end(), rule.pattern);
             it != std::sregex_iterator(); ++it)
            edits.push_back({static_cast<std::size_t>(it->position()),
                             {static_cast<std::size_t>(it->length()), it->format(rule.replacement)}});
        for (auto e = edits.rbegin(); e != edits.rend(); ++e)
            sql.replace(e->first, e->second.first, e->second.second);
    }
    return sql;
}

bool Server::seedDatabase(const std::string& path, const std::string& sqlText, std::string* error)
{
    std::lock_guard lock(databaseMutex());
    std::string message;
    Database db = openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
    bool ok = db != nullptr;
    if (ok) {
        const std::string script = "begin;\n" + sqlText + "\n;commit;";
        char* raw = nullptr;
        ok = sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, &raw) == SQLITE_OK;
        if (!ok) {
            message = raw ? raw : sqlite3_errmsg(db.get());
            sqlite3_exec(db.get(), "rollback;", nullptr, nullptr, nullptr);
        }
        sqlite3_free(raw);
    }
    if (!ok && error)
        *error = message;
    return ok;
}

namespace detail {

Reply runOpenSql(const RecordedRequest& request, const Config& config)
{
    const bool command = request.value("sqltype") == "1";
    if (config.checkQueryPass) {
        const bool passOk = request.value("functionpass") == md5HexUpper(config.keys.queryPassWord);
        const std::string encoding = request.value("encoding");
        const bool codeOk = command ? encoding == "1" : encoding == config.keys.queryAccessCode;
        if (!passOk || !codeOk)
            return Reply::error(-1, "查询口令错误！");
    }

    std::lock_guard lock(databaseMutex());
    std::string error;
    Database db = openDatabase(config.sqliteDatabase, SQLITE_OPEN_READWRITE, &error);
    if (!db)
        return Reply::error(-1, "SQL执行失败：" + error);
    const std::string sql = Server::rewriteSql(request.sqlText);
    if (command) {
        const int before = sqlite3_total_changes(db.get());
        if (!runStatements(db.get(), sql, {}, nullptr, &error))
            return Reply::error(-1, "SQL执行失败：" + error);
        Reply reply;
        reply.ret = sqlite3_total_changes(db.get()) - before;
        return reply;
    }
    JsonValue rows = JsonValue::array();
    if (!runStatements(db.get(), sql, splitTitles(request.value("titles")), &rows, &error))
        return Reply::error(-1, "SQL执行失败：" + error);
    return Reply::rows(std::move(rows), 8);
}

}  // namespace detail
}  // namespace devserver
