// Demo answers of the parameter page: the game record with its field saves
// and new sports, and the registration years of athletes, coaches and judges.
// Client texts are only ever bound as parameters; a column name is used only
// when the table has exactly that column.
#include "DemoMethods.h"

#include "DemoConnections.h"
#include "DemoReplies.h"
#include "DevServer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <regex>

namespace devserver {

// The write flag picks between the two open modes, and neither includes SQLITE_OPEN_CREATE, so the
// constructor does not ask SQLite to create a missing file. query() checks the handle before it
// uses it.
DemoDatabase::DemoDatabase(const std::string& database, bool write)
    : Db(database, write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr)
{
}

// Prepares one statement, binds the texts by position, steps it to the end and gives each result
// row as a map from column name to text. The empty list has several meanings: no row matched, the
// statement was a write, the database is not open, the SQL could not be prepared, or stepping
// failed at once. Callers see no difference between these, so a handler that must tell "not there"
// from "done" runs its own select first.
std::vector<DemoRow> DemoDatabase::query(const std::string& sql, const std::vector<std::string>& params) const
{
    std::vector<DemoRow> rows;
    sqlite3_stmt* statement = nullptr;
    if (!Db.get() || sqlite3_prepare_v2(Db.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    // The owner finalizes the statement on every way out, including an exception thrown while a
    // row is being built. An unfinalized statement would keep the connection from closing
    // properly.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, &sqlite3_finalize);
    // SQLite counts parameters from 1, so params[0] is ?1, and the numbering in every SQL text of
    // this file depends on that. SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    // Everything is bound as text, numbers too, and the affinity of the column decides how it is
    // stored or compared.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    // For an insert, update or delete the first step does the whole work and returns SQLITE_DONE,
    // so the loop body never runs. An error such as a broken constraint ends the loop in the same
    // way.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        DemoRow row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            // SQL NULL comes back as a null pointer and becomes "", so callers cannot tell NULL
            // from an empty text and need only one test for both. When two result columns share a
            // name, the later one overwrites the earlier, because the row is keyed by name.
            const auto* text = sqlite3_column_text(statement, c);
            row[sqlite3_column_name(statement, c)] = text ? reinterpret_cast<const char*>(text) : "";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The current day in the local time zone of the server as year-month-day. The result is ten
// characters and a terminator, which fits the buffer of 16. localtime_r fills the caller's own
// struct, so concurrent calls do not share a buffer.
std::string demoToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Opens a DemoDatabase for this one statement and drops it again, so no transaction spans two
// calls: a delete followed by an insert is committed in two steps. A statement that changes data
// must pass write = true. On a read-only connection it fails while stepping and the caller merely
// gets an empty list.
std::vector<DemoRow> demoQuery(const std::string& database, const std::string& sql,
                               const std::vector<std::string>& params, bool write)
{
    return DemoDatabase(database, write).query(sql, params);
}

namespace {

// The table's own spelling of a column, "" when it has none of that name.
std::string columnOf(const std::string& database, const std::string& table, const std::string& name)
{
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table}))
        if (column.at("name") == name)
            return column.at("name");
    return {};
}

// One row of the table's columns in the table's order.
Reply recordRow(const std::string& database, const std::string& table, const DemoRow& row)
{
    JsonValue object = JsonValue::object();
    // The row is a map and does not remember the order of the table, so the column names are read
    // again and the object is built by walking them. Values in the row that are not columns of
    // this table are dropped.
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table})) {
        const auto it = row.find(column.at("name"));
        // A column the query did not select is still sent, as an empty text, so the client gets
        // the full set of fields.
        object.add(column.at("name"), JsonValue::string(it == row.end() ? std::string() : it->second));
    }
    JsonValue rows = JsonValue::array();
    rows.append(std::move(object));
    return Reply::rows(std::move(rows), 8);
}

// Writes the field into its column of the keyed row; the column must exist.
Reply setField(const std::string& database, const std::string& table, const std::string& where,
               const RecordedRequest& req, std::vector<std::string> keys)
{
    // The name from the request is swapped for the table's own spelling before it goes near the
    // SQL. An unknown or empty name yields "" and ends in the refusal below.
    const std::string column = columnOf(database, table, req.value("fieldname"));
    if (column.empty())
        return Reply::error(-1, "字段不存在：" + req.value("fieldname"));
    // The new value goes in front and becomes ?1, which moves the keys up by one. That is why each
    // caller numbers its condition from ?2: for setgame the list ends up as value, orgid, gameid,
    // for "OrgID = ?2 and GameID = ?3".
    keys.insert(keys.begin(), req.value("fieldvalue"));
    // Table and condition are spliced in, so they must be texts fixed in this file; the column was
    // checked above. A condition that matches no row changes nothing and is still answered as a
    // success.
    demoQuery(database, "update " + table + " set \"" + column + "\" = ?1 where " + where, keys, true);
    return Reply();
}

// Picks the table of registration years by enrolltype: "1" is the coach table, "2" the judge
// table, and everything else, an empty value included, the plain table. The result is one of three
// literals, never a request text, so callers may join it into their SQL.
const char* yearTable(const RecordedRequest& req)
{
    const std::string kind = req.value("enrolltype");
    return kind == "1" ? "Info_EnrollPara_Coach" : kind == "2" ? "Info_EnrollPara_Judge" : "Info_EnrollPara";
}

// Accepts exactly four ASCII digits and does not look at the range, so "0000" passes as well as
// "2024", while "24" and "2024 " do not.
bool isYear(const std::string& text)
{
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Rows as the query gave them, every value a text.
Reply rowsAsQueried(const std::vector<DemoRow>& rows)
{
    JsonValue out = JsonValue::array();
    for (const DemoRow& row : rows) {
        JsonValue object = JsonValue::object();
        // Fields go out under the names the select gave them and in the order of the row map, not
        // that of the table. Handlers that need lower-case names for the client therefore set them
        // as aliases in the SQL.
        for (const auto& [key, value] : row)
            object.add(key, JsonValue::string(value));
        out.append(std::move(object));
    }
    return Reply::rows(std::move(out), 8);
}

// The first row of the query, or the refusal when there is none.
Reply firstRow(const std::vector<DemoRow>& rows, const char* missing)
{
    // An empty list turns into the given message with code -1. With several rows the first one is
    // sent and the rest are ignored, so the queries passed in bind the full key of the record.
    if (rows.empty())
        return Reply::error(-1, missing);
    return rowsAsQueried({rows[0]});
}

// The window of the game goes to every game copied from the same source.
Reply syncWindow(const std::string& db, const RecordedRequest& req, const std::string& start, const std::string& end)
{
    // The names in start and end are spliced into the update below, so they must stay literals.
    // The two callers pass the entry pair and the approval pair of columns.
    const auto game = demoQuery(db, "select * from Info_Games_Judge where OrgID = ?1 and JudgeGameID = ?2",
                                {req.value("orgid"), req.value("gameid")});
    if (game.empty())
        return Reply::error(-1, "没有找到该执裁赛事！");
    // A game without a source has no relatives, so nothing is written and the answer is a success.
    // Without this return the update would compare FromGameName with "" and overwrite the window
    // of every game of the organisation whose source is stored as an empty text.
    if (game[0].at("FromGameName").empty())
        return Reply();
    // Matching by organisation and source includes the game itself, which simply gets its own
    // values again. If three games share one source and the first has the window A to B, all three
    // hold A to B afterwards. A NULL time was read as "" and is written as "".
    demoQuery(db,
              "update Info_Games_Judge set " + start + " = ?3, " + end + " = ?4 where OrgID = ?1 and FromGameName = ?2",
              {req.value("orgid"), game[0].at("FromGameName"), game[0].at(start), game[0].at(end)}, true);
    return Reply();
}

// Copies the rows of the table that match the source keys, with the given
// columns replaced; the column list is the table's own.
void copyRows(const std::string& database, const std::string& table, const std::string& where,
              const std::vector<std::string>& keys, const std::map<std::string, std::string>& replaced)
{
    std::string columns, values;
    // The source keys come first so that ?1, ?2 and so on in the caller's condition keep their
    // numbers; the replacement values are numbered after them.
    std::vector<std::string> params = keys;
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table})) {
        const std::string& name = column.at("name");
        columns += (columns.empty() ? "\"" : ", \"") + name + "\"";
        // A column named in the map gets a bound value and any other column selects itself. With
        // three keys, the columns OrgID, GameID, SportID, SportName and replacements for GameID
        // and SportID, the select list becomes "OrgID", ?4, ?5, "SportName". The lookup needs the
        // table's exact spelling, and a replacement for a column the table lacks is ignored.
        const auto it = replaced.find(name);
        if (it == replaced.end()) {
            values += (values.empty() ? "\"" : ", \"") + name + "\"";
        } else {
            // The value is pushed before its number is written, so params.size() is already its
            // 1-based position.
            params.push_back(it->second);
            values += (values.empty() ? "?" : ", ?") + std::to_string(params.size());
        }
    }
    // Reading and inserting happen in one statement, so all matching rows of this table are copied
    // together. The replaced values have to lead to a different key than the source rows, which
    // newsportfrom makes sure of before it calls.
    demoQuery(database, "insert into " + table + " (" + columns + ") select " + values + " from " + table + " where " + where,
              params, true);
}

// The one condition the copy search accepts: " and sportname like '%text%'";
// the text is taken out and bound, never spliced.
bool sportNameOfAddon(const std::string& addon, std::string& name)
{
    // The accepted text has to match this head byte for byte, spaces and lower case included. What
    // follows becomes a LIKE pattern, so the percent signs the client puts in it keep their
    // effect.
    const std::string head = " and sportname like '";
    if (addon.empty()) {
        // No condition means no filter: "%" matches every sport name that is not NULL, so the
        // caller can use one query for both cases.
        name = "%";
        return true;
    }
    // The length test makes sure that the closing quote is not the opening quote of the head
    // itself. An addon equal to the head alone also ends in a quote and would pass the last test
    // without it.
    if (addon.rfind(head, 0) != 0 || addon.size() < head.size() + 1 || addon.back() != '\'')
        return false;
    const std::string literal = addon.substr(head.size(), addon.size() - head.size() - 1);
    name.clear();
    for (std::size_t i = 0; i < literal.size(); ++i) {
        // Inside an SQL literal a quote is written twice, and the pair is read here as one
        // character: a''b gives a'b. A single quote would have ended the literal early, with more
        // SQL behind it, so such a text is refused. On a refusal name may be partly filled and
        // must not be used.
        if (literal[i] == '\'') {
            if (i + 1 >= literal.size() || literal[i + 1] != '\'')
                return false;
            ++i;
        }
        name += literal[i];
    }
    return true;
}

// Expects a query with a single column that holds the current maximum and returns the next number
// as text. max() over no rows still gives one row with NULL, read as "", so the first number is
// "1"; a maximum of 41 gives "42". The stored ids must begin with a number, because std::stoi
// throws otherwise.
std::string nextNumber(const std::string& database, const std::string& sql, const std::vector<std::string>& keys)
{
    const auto rows = demoQuery(database, sql, keys);
    const std::string text = rows.empty() ? "" : rows[0].begin()->second;
    return std::to_string((text.empty() ? 0 : std::stoi(text)) + 1);
}

// ---- age groups and events -------------------------------------------------------

// The gender code of a word of the new-group bar or of a group line.
std::string genderCode(const std::string& word)
{
    // The Chinese word and the letter in either case lead to the same code. Every other text
    // becomes "X", including the word for mixed and an empty value, so a group is never stored
    // without a code.
    if (word == "男子" || word == "M" || word == "m")
        return "M";
    if (word == "女子" || word == "F" || word == "f")
        return "F";
    return "X";
}

// The first number after the mark in the text, "" when there is none.
std::string numberAfter(const std::string& text, const std::string& mark, const std::string& unit)
{
    // Mark and unit become part of the pattern and so must not contain regex characters. Spaces
    // around the number are allowed: with mark 限报 and unit 人 both "限报20人" and "限报 20 人" give "20",
    // while "限报2项" gives "" because the unit differs. The digits stay text, so a very long number
    // cannot overflow here.
    const std::regex pattern(mark + "\\s*(\\d+)\\s*" + unit);
    std::smatch m;
    return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// Cuts spaces, tabs and line ends from both ends; other blanks, such as the full-width space,
// stay. A text made of blanks alone is caught first, because the last search relies on there being
// at least one other character. "  ab " has its first at 2 and its last at 3, which gives length
// 2.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text before the first of the stops (digits stop it when asked).
std::string leadingName(const std::string& text, std::initializer_list<const char*> stops, bool digits)
{
    std::size_t end = text.size();
    // find returns npos for a stop that does not occur, and npos is the largest value, so std::min
    // leaves the end alone in that case. A stop at the very beginning gives an empty name, which
    // the callers refuse.
    for (const char* stop : stops)
        end = std::min(end, text.find(stop));
    if (digits)
        end = std::min(end, text.find_first_of("0123456789"));
    return trimmed(text.substr(0, end));
}

// The first free id of the prefix followed by a two-digit number.
std::string nextChildId(const std::string& db, const char* table, const char* column, const std::string& org,
                        const std::string& game, const std::string& sport, const std::string& prefix)
{
    // Counts up from 1 and takes the first id with no row, so the id of a deleted entry is given
    // out again. With prefix S1 the first group is S101, and with that as prefix its first event
    // is S10101. From 100 on the number simply gets three digits. Table and column are spliced in
    // and must be literals.
    for (int n = 1;; ++n) {
        const std::string id = prefix + (n < 10 ? "0" : "") + std::to_string(n);
        if (demoQuery(db,
                      std::string("select 1 from ") + table + " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and " +
                          column + " = ?4",
                      {org, game, sport, id})
                .empty())
            return id;
    }
}

// Shared by the form and the free-text line of newgroup. It takes the keys from the request and
// the group's own values as arguments, because one line may create several groups from one
// request.
void insertGroup(const std::string& db, const RecordedRequest& req, const std::string& gender, const std::string& name,
                 const std::string& start, const std::string& end, const std::string& limited,
                 const std::string& eventLimited, const std::string& perEvent)
{
    const std::string org = req.value("orgid"), game = req.value("gameid"), sport = req.value("sportid");
    // The sport id serves as the prefix of the group id, so the ids of a sport's groups begin with
    // the sport's own.
    const std::string id = nextChildId(db, "Info_Game_Sport_Groups", "GroupID", org, game, sport, sport);
    // The new group goes to the end of the list: one more than the highest GroupShowOrder of this
    // sport, or 1 when it has no groups yet.
    const auto order = demoQuery(db, "select ifnull(max(GroupShowOrder), 0) + 1 as n from Info_Game_Sport_Groups where "
                                     "OrgID = ?1 and GameID = ?2 and SportID = ?3",
                                 {org, game, sport});
    // Only the first four characters of start and end are stored, so a full date beginning with
    // the year and a bare year give the same result, and an empty end stays empty. The list below
    // follows the numbering: ?9 is the athlete limit, ?10 the order, ?11 the limit of events and
    // ?12 the limit per event.
    demoQuery(db,
              "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, StartBirthYear, "
              "EndBirthYear, StartDate, EndDate, AthletesLimited, SubstituteLimited, GroupShowOrder, EventsLimited, "
              "AthletesPerEvent) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '', '', ?9, '0', ?10, ?11, ?12)",
              {org, game, sport, id, name, gender, start.substr(0, 4), end.substr(0, 4), limited,
               order.empty() ? "1" : order[0].at("n"), eventLimited, perEvent},
              true);
}

// A free-text group line: gender words, a name, birth years and limits.
Reply importGroupLine(const std::string& db, const RecordedRequest& req)
{
    // Works on a copy from which the gender words are cut, while the error message quotes the
    // original. Example: "男子女子甲组 2008 2009 限报20人 每人限报2项 每项限报3人" creates two groups called 甲组, one
    // with M and one with F, for the birth years 2008 to 2009, with 20 athletes, 2 events per
    // athlete and 3 athletes per event.
    std::string line = req.value("grouptitle");
    std::vector<std::string> genders;
    // Every occurrence of a word is removed, wherever it stands, and each gender is noted once.
    // The removal also ends the inner loop, which searches again from the start until the word is
    // gone. It must come before the name is read, or the gender word would become part of the
    // name.
    for (const char* word : {"男子", "女子", "混合"})
        for (std::size_t at; (at = line.find(word)) != std::string::npos;) {
            if (std::find(genders.begin(), genders.end(), genderCode(word)) == genders.end())
                genders.push_back(genderCode(word));
            line.erase(at, std::string(word).size());
        }
    // A line without a gender word creates one mixed group.
    if (genders.empty())
        genders.push_back("X");
    const std::string perEvent = numberAfter(line, "每项限报", "人");
    const std::string events = numberAfter(line, "每人限报", "项");
    // The per-event limit contains the same words as the group limit: in "每项限报3人" the part "限报3人"
    // would match. It is therefore cut out first, so that a line with only a per-event limit
    // leaves the group limit empty. The per-athlete limit may stay, as it ends in 项 and not 人.
    const std::string limited = numberAfter(std::regex_replace(line, std::regex("每项限报\\s*\\d+"), ""), "限报", "人");
    std::vector<std::string> years;
    const std::regex year("(\\d{4})");
    // The first two runs of four digits are taken as start and end year, in the order they are
    // written, so the years have to stand before any other number of that length.
    for (auto it = std::sregex_iterator(line.begin(), line.end(), year); it != std::sregex_iterator() && years.size() < 2;
         ++it)
        years.push_back((*it)[1].str());
    // The name ends at the first space, comma or digit, so "甲组2008" and "甲组 2008" both give 甲组. It
    // has to lead the line once the gender words are gone; a line that starts with a year has no
    // name and is refused.
    const std::string name = leadingName(trimmed(line), {" ", ",", "，"}, true);
    if (name.empty() || years.empty())
        return Reply::error(-1, "无法识别的年龄组设置：" + req.value("grouptitle"));
    // Each insert is committed before the next begins, so the id and show order are found anew and
    // the groups of one line get consecutive places. A missing second year is stored as an empty
    // end year.
    for (const std::string& gender : genders)
        insertGroup(db, req, gender, name, years[0], years.size() > 1 ? years[1] : "", limited, events,
                    perEvent);
    return Reply();
}

// The group an event request names: by id, or by gender code and name.
std::string groupOfEvent(const std::string& db, const RecordedRequest& req)
{
    // A group id decides alone, and the name and gender sent along are then ignored. Without an id
    // the group is found by its exact name and its gender code in either case. The gender is
    // compared as a code, so a word such as 男子 does not match a group stored with M.
    const auto rows = demoQuery(db,
                                "select GroupID from Info_Game_Sport_Groups where OrgID = ?1 and GameID = ?2 and "
                                "SportID = ?3 and ((?4 <> '' and GroupID = ?4) or (?4 = '' and GroupName = ?5 and "
                                "upper(Gender) = upper(?6)))",
                                {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("groupid"),
                                 req.value("groupname"), req.value("gender")});
    return rows.empty() ? std::string() : rows[0].at("GroupID");
}

Reply insertEvent(const std::string& db, const RecordedRequest& req, bool allRound)
{
    // The group has to be known first, because its id becomes the prefix of the event id and is
    // stored with the event.
    const std::string group = groupOfEvent(db, req);
    if (group.empty())
        return Reply::error(-1, "没有找到该年龄组！");
    const std::string title = trimmed(req.value("eventtitle"));
    std::string name = req.value("eventname");
    std::string subEvents;
    // A name sent on its own wins over the title. Otherwise the name is the beginning of the
    // title: up to the first space or comma for a plain event, up to the first space for an
    // all-round one.
    if (name.empty()) {
        name = allRound ? leadingName(title, {" "}, false) : leadingName(title, {" ", ",", "，"}, false);
        // What follows the name in an all-round title is the list of its parts: "全能 跳马 单杠" gives
        // the name 全能 and the parts "跳马 单杠". The title is already trimmed, so the name starts at
        // offset 0 and its length is where the rest begins. With a separate event name the parts
        // stay empty.
        if (allRound)
            subEvents = trimmed(title.substr(std::min(title.size(), name.size())));
    }
    if (name.empty())
        return Reply::error(-1, "小项名称不能为空！");
    const std::string org = req.value("orgid"), game = req.value("gameid"), sport = req.value("sportid");
    std::string limited = req.value("limited");
    std::string type = req.value("eventtype");
    // Limit and type are read from the title only for a plain event; an all-round event stores the
    // request's limit and the fixed type "1".
    if (!allRound) {
        std::smatch m;
        // A limit in the title replaces the one sent in the request. The unit is optional, so
        // "限报3" also gives 3, with an empty unit.
        if (std::regex_search(title, m, std::regex("限报\\s*(\\d+)\\s*(人|艇|对|队)?"))) {
            limited = m[1].str();
            const std::string unit = m[2].str();
            // An explicitly chosen type is kept; empty and "-1" both count as not chosen. Only 对
            // and 队 settle the type here, and any other unit leaves it empty for the next test.
            if (type.empty() || type == "-1")
                type = unit == "对" ? "2" : unit == "队" ? "5" : "";
        }
        // Last resort for the type: a name containing 接力 gives "4", anything else "0". For
        // "4x100接力 限报2队" the unit has already set "5" and this is skipped; with "限报2人" the type
        // becomes "4".
        if (type.empty() || type == "-1")
            type = name.find("接力") != std::string::npos ? "4" : "0";
    }
    // A limit of "0" is stored as an empty text. The numbers after 替补, 最多 and 最少 are read from the
    // title even when the name came separately, and each is stored empty when its word is missing.
    // The id is the group id with a two-digit number.
    demoQuery(db,
              "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, "
              "ScoreTypeNo, EventClassNo, EntriesLimited, EntryReservesLimited, EntryAthletesLimited, "
              "EntryAthletesNoLess, SubEventNames, IsAllAround) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, '0', ?8, ?9, ?10, "
              "?11, ?12, 0)",
              {org, game, sport, nextChildId(db, "Info_Game_Sport_Events", "EventID", org, game, sport, group), group,
               name, allRound ? "1" : type, limited == "0" ? "" : limited, numberAfter(title, "替补", "人"),
               numberAfter(title, "最多", "人"), numberAfter(title, "最少", "人"), subEvents},
              true);
    return Reply();
}

using ParaHandler = std::function<Reply(const std::string&, const RecordedRequest&)>;

// A unit command names its unit by "unitname"; no name, no command.
ParaHandler unitTitle(std::function<Reply(const std::string&, const RecordedRequest&, const std::string&)> body)
{
    // The wrapper holds the check in one place, so a body may rely on a unit name that is not
    // empty. The body is moved into the returned handler because that handler lives on in the
    // static table, long after this call.
    return [body = std::move(body)](const std::string& db, const RecordedRequest& req) {
        const std::string unit = req.value("unitname");
        if (unit.empty())
            return Reply::error(-1, "请选择单位！");
        return body(db, req, unit);
    };
}

// A unit command that writes one request key into one column of the unit.
ParaHandler unitColumn(const char* column, const char* key)
{
    // Column and key are captured as bare pointers and used whenever a request arrives, so both
    // must be string literals. The column is joined into the SQL, while the value is bound as ?3.
    // An unknown unit matches no row and is still answered as a success.
    return unitTitle([column, key](const std::string& db, const RecordedRequest& req, const std::string& unit) {
        demoQuery(db, std::string("update Info_Unit set ") + column + " = ?3 where OrgID = ?1 and fUnitName = ?2",
                  {req.value("orgid"), unit, req.value(key)}, true);
        return Reply();
    });
}

// A game's black or white list entry. The condition text the client sends
// is only recognised as one of its fixed texts, never run.
bool isSpecialListAddon(const std::string& addon)
{
    // Neighbouring literals without a comma between them form one text, so the list holds three
    // entries: the first of three pieces, the second of one, the third of five. A comma added or
    // lost between the pieces would change what is recognised.
    static const char* const known[] = {
        " and ( (a.AthleteType in (11,13) and fType in (0,1) ) "
        " or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) "
        " or ( a.AthleteType=12 and a.fType=1 ) ) ",
        " and  a.AthleteType>20 and a.Status>=2  ",
        " and ( a.AthleteType in (11,13) "
        " or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) "
        " or ( a.AthleteType=12 and a.fType in (1,3 ))  "
        " or ( a.AthleteType=12 and a.fType=4 )  "
        " or ( a.AthleteType>20 and a.Status>=2 ) ) ",
    };
    // Each entry is compared with the std::string by content, and the match is exact, double
    // spaces and trailing blanks included. A text that differs in a single blank is refused.
    return std::find(std::begin(known), std::end(known), addon) != std::end(known);
}

// Checks the request step by step, refuses an entry that is already listed and then inserts it.
// All checks come before the insert, so a refused request leaves the lists as they were.
Reply newSpecialListEntry(const std::string& db, const RecordedRequest& req)
{
    const std::string listType = req.value("listtype");
    // The value selects one of two tables further down, where everything but "0" would mean the
    // white list, so other values have to be stopped here.
    if (listType != "0" && listType != "1")
        return Reply::error(-1, "名单类型不正确！");
    const std::string kind = req.value("type");
    // One to three digits are allowed, which keeps the number small enough for std::atoi to
    // convert without overflow.
    if (kind.empty() || kind.size() > 3 || !std::all_of(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Reply::error(-1, "名单类别不正确！");
    // The kind decides what the entry is about: from 10 on it lists a unit, below that a person.
    // "9" is a person's entry and "10" a unit's.
    const bool unitList = std::atoi(kind.c_str()) >= 10;
    const std::string addon = req.value("addon");
    // A condition may come only with a person's entry and has to be one of the known texts. It is
    // checked and then left alone: neither the duplicate test nor the insert uses it.
    if (!addon.empty() && (unitList || !isSpecialListAddon(addon)))
        return Reply::error(-1, "名单条件不正确！");
    const std::string name = req.value("name");
    const std::string unit = req.value("unit");
    const std::string idcard = req.value("idcardno");
    // The comparison reads as unit list or not first: a unit entry needs its unit, while a
    // person's entry needs a name or an identity number, and one of the two is enough.
    if (unitList ? unit.empty() : name.empty() && idcard.empty())
        return Reply::error(-1, unitList ? "单位不能为空！" : "姓名和身份证号不能都为空！");
    const std::string table = listType == "0" ? "Entry_Game_BlackList_IDCard" : "Entry_Game_WhiteList_IDCard";
    const std::vector<std::string> keys = {req.value("orgid"), req.value("gameid"), req.value("sportid"), kind};
    // The condition ends in "and " on purpose, as each duplicate test adds its own column compared
    // with ?5, the value pushed after the four keys.
    const std::string where = " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and Type = ?4 and ";
    // A person is recognised by identity number. An entry with a name alone is not tested, since
    // different people can share a name.
    if (!unitList && !idcard.empty()) {
        std::vector<std::string> values = keys;
        values.push_back(idcard);
        if (!demoQuery(db, "select IDCardNo from " + table + where + "IDCardNo = ?5", values).empty())
            return Reply::error(-1, "身份证号已在名单中：" + idcard);
    } else if (unitList) {
        std::vector<std::string> values = keys;
        values.push_back(unit);
        if (!demoQuery(db, "select Unit from " + table + where + "Unit = ?5", values).empty())
            return Reply::error(-1, "单位已在名单中：" + unit);
    }
    std::vector<std::string> values = keys;
    values.insert(values.end(), {name, unit, idcard, req.value("remark")});
    demoQuery(db,
              "insert into " + table +
                  " (OrgID, GameID, SportID, Type, Name, Unit, IDCardNo, Remark) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
              values, true);
    return Reply();
}

const std::map<std::string, ParaHandler>& gameTitles()
{
    // The table is built on the first call and shared by all later ones, which is why a reference
    // can be returned. Its keys are the functitle values, and paraAnswer finds a handler by them.
    // The title newsport also exists in the organisation table, where it does something else, so
    // the method of the request decides which one runs.
    static const std::map<std::string, ParaHandler> titles = {
        {"gameinfo",
         [](const std::string& db, const RecordedRequest& req) {
             const auto rows = demoQuery(db, "select * from Info_Games where OrgID = ?1 and GameID = ?2",
                                         {req.value("orgid"), req.value("gameid")});
             if (rows.empty())
                 return Reply::error(-1, "没有找到该比赛！");
             return recordRow(db, "Info_Games", rows[0]);
         }},
        {"setgame",
         [](const std::string& db, const RecordedRequest& req) {
             return setField(db, "Info_Games", "OrgID = ?2 and GameID = ?3", req,
                             {req.value("orgid"), req.value("gameid")});
         }},
        {"newgame",
         [](const std::string& db, const RecordedRequest& req) {
             if (req.value("gamename").empty())
                 return Reply::error(-1, "赛事名称不能为空！");
             const std::string org = req.value("orgid");
             // Game numbers are counted per organisation, so two organisations can both have a
             // game 1 and every later query needs orgid as well as gameid.
             const std::string id = nextNumber(db, "select max(GameID) as n from Info_Games where OrgID = ?1", {org});
             demoQuery(db,
                       "insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear) "
                       "values (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                       {org, id, req.value("gamename"), req.value("gametype"), req.value("address"), req.value("gamecode"),
                        req.value("enrollyear")},
                       true);
             // The client learns the new id from this answer; it has no other way to know the
             // number chosen above.
             return rowsOf({{"gameid", id}, {"gamename", req.value("gamename")}});
         }},
        {"sportinfo",
         [](const std::string& db, const RecordedRequest& req) {
             // The inner join takes one field from the game along with the sport, so a sport whose
             // game row is missing counts as not found.
             const auto rows = demoQuery(db,
                                         "select s.*, g.EntrySourceType as EntrySourceType from Info_Game_Sports s join "
                                         "Info_Games g on g.OrgID = s.OrgID and g.GameID = s.GameID "
                                         "where s.OrgID = ?1 and s.GameID = ?2 and s.SportID = ?3",
                                         {req.value("orgid"), req.value("gameid"), req.value("sportid")});
             if (rows.empty())
                 return Reply::error(-1, "没有找到该比赛大项！");
             // Built by hand from the row rather than with recordRow, which walks the columns of
             // one table and would leave out a joined field that the sport table does not have.
             JsonValue object = JsonValue::object();
             for (const auto& [column, value] : rows[0])
                 object.add(column, JsonValue::string(value));
             JsonValue list = JsonValue::array();
             list.append(std::move(object));
             return Reply::rows(std::move(list), 8);
         }},
        {"setsport",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys = {req.value("orgid"), req.value("gameid"), req.value("sportid")};
             if (req.value("paratype") == "9") {
                 // Each delete is committed on its own, so the dependent rows go first and the
                 // sport last. If the sequence stops midway, the sport is still there and can be
                 // deleted again.
                 for (const char* table : {"Info_Game_Sport_Events", "Info_Game_Sport_Groups", "Info_Game_Sports"})
                     demoQuery(db, std::string("delete from ") + table + " where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                               keys, true);
                 return Reply();
             }
             // The same key list serves both ways: the deletes above use it as ?1 to ?3, while
             // setField puts the value in front and uses it as ?2 to ?4.
             return setField(db, "Info_Game_Sports", "OrgID = ?2 and GameID = ?3 and SportID = ?4", req, keys);
         }},
        {"setvenue",
         [](const std::string& db, const RecordedRequest& req) {
             return setField(db, "Info_Game_Sports", "OrgID = ?2 and GameID = ?3 and SportID = ?4", req,
                             {req.value("orgid"), req.value("gameid"), req.value("sportid")});
         }},
        {"schedulesimulate",
         [](const std::string& db, const RecordedRequest& req) {
             // Nothing is calculated or stored here. The answer says no more than that the sport
             // exists.
             if (demoQuery(db, "select SportID from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                           {req.value("orgid"), req.value("gameid"), req.value("sportid")})
                     .empty())
                 return Reply::error(-1, "没有找到该比赛大项！");
             return Reply();
         }},
        {"gamesportlist",
         [](const std::string& db, const RecordedRequest& req) {
             std::string name;
             if (!sportNameOfAddon(req.value("addon"), name))
                 return Reply::error(-1, "查询条件不正确！");
             // The gametype of the request is looked for inside the game's name, not in the column
             // GameType; an empty value matches every name. ?4 is the pattern taken from the
             // addon, or "%" without one.
             const auto rows = demoQuery(db,
                                         "select s.SportID as sportid, s.GameID as gameid from Info_Game_Sports s join "
                                         "Info_Games g on g.OrgID = s.OrgID and g.GameID = s.GameID where s.OrgID = ?1 "
                                         "and g.EnrollYear = ?2 and g.GameName like '%' || ?3 || '%' "
                                         "and s.SportName like ?4 order by s.GameID, s.SportID",
                                         {req.value("orgid"), req.value("enrollyear"), req.value("gametype"), name});
             JsonValue list = JsonValue::array();
             for (const DemoRow& row : rows) {
                 JsonValue object = JsonValue::object();
                 object.add("sportid", JsonValue::string(row.at("sportid")));
                 object.add("gameid", JsonValue::string(row.at("gameid")));
                 list.append(std::move(object));
             }
             return Reply::rows(std::move(list), 8);
         }},
        {"newsportfrom",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string game = req.value("gameid");
             const std::vector<std::string> from = {org, req.value("fromgameid"), req.value("fromsportid")};
             const auto source = demoQuery(db, "select SportID from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and SportID = ?3", from);
             // The source must exist and belong to another game. from[1] is the source game, and
             // equal ids would mean copying a sport into its own game.
             if (source.empty() || from[1] == game)
                 return Reply::error(-1, "没有找到要复制的比赛大项！");
             // The sport keeps its id if the target game has none like it. Otherwise numbers are
             // appended from 2 on until one is free: with S1 taken, S12 is tried, then S13.
             std::string id = from[2];
             for (int n = 2; !demoQuery(db, "select SportID from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                                        {org, game, id}).empty(); ++n)
                 id = from[2] + std::to_string(n);
             const std::string where = "OrgID = ?1 and GameID = ?2 and SportID = ?3";
             // The three tables are copied with only the game and sport replaced. Group and event
             // ids stay as they were, even when the sport got another id, so the events still
             // point to their groups within the copied sport.
             for (const char* table : {"Info_Game_Sports", "Info_Game_Sport_Groups", "Info_Game_Sport_Events"})
                 copyRows(db, table, where, from, {{"GameID", game}, {"SportID", id}});
             return rowsOf({{"sportid", id}});
         }},
        {"newsport",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string game = req.value("gameid");
             const std::string enroll = req.value("sportenroll");
             if (enroll.empty())
                 return Reply::error(-1, "请选择竞赛项目！");
             // The game is checked first, because the insert alone would not show the client that
             // a sport was being added to a game that is not there.
             if (demoQuery(db, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2", {org, game}).empty())
                 return Reply::error(-1, "没有找到该比赛！");
             const auto count = demoQuery(db, "select count(*) as n from Info_Game_Sports where OrgID = ?1 and GameID = ?2",
                                          {org, game});
             const std::string id = "S" + std::to_string(std::stoi(count.empty() ? "0" : count[0].at("n")) + 1);
             // Without a name of its own the sport is called after the registered sport it belongs
             // to.
             const std::string name = req.value("sportname").empty() ? enroll : req.value("sportname");
             demoQuery(db,
                       "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) "
                       "values (?1, ?2, ?3, ?4, ?5)",
                       {org, game, id, name, enroll}, true);
             return rowsOf({{"sportid", id}});
         }},
        // Age groups and events.
        {"groupinfo",
         [](const std::string& db, const RecordedRequest& req) {
             // The left join keeps the group in the result even when its game row is missing, and
             // the bone age setting is then 0. The joined value has an alias so that it arrives
             // under its plain name.
             return firstRow(demoQuery(db,
                                       "select g.*, ifnull(m.BoneAgeNeedMonth, 0) as BoneAgeNeedMonth from "
                                       "Info_Game_Sport_Groups g left join Info_Games m on m.OrgID = g.OrgID and "
                                       "m.GameID = g.GameID where g.OrgID = ?1 and g.GameID = ?2 and g.SportID = ?3 "
                                       "and g.GroupID = ?4",
                                       {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                        req.value("groupid")}),
                             "没有找到该年龄组！");
         }},
        {"setgroup",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                                    req.value("groupid")};
             if (req.value("paratype") == "9") {
                 // The events of the group go before the group itself, in separate commits, so a
                 // group that is still listed can be deleted again if the second step does not
                 // happen.
                 for (const char* table : {"Info_Game_Sport_Events", "Info_Game_Sport_Groups"})
                     demoQuery(db, std::string("delete from ") + table +
                                       " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and GroupID = ?4",
                               keys, true);
                 return Reply();
             }
             return setField(db, "Info_Game_Sport_Groups", "OrgID = ?2 and GameID = ?3 and SportID = ?4 and GroupID = ?5",
                             req, keys);
         }},
        {"newgroup",
         [](const std::string& db, const RecordedRequest& req) {
             // With intelligentmode "1" everything comes from one free-text line in grouptitle.
             // Otherwise the separate fields of the form are used and a single group is created.
             if (req.value("intelligentmode") == "1")
                 return importGroupLine(db, req);
             // The start year is the one birth year that must be given; an empty end is passed on
             // and stored empty.
             if (req.value("startdate").empty())
                 return Reply::error(-1, "请先输入起始出生年份！");
             // The gender may arrive as a word or a code, and genderCode turns both into the code.
             // The last argument is empty because this way of entry has no limit per event.
             insertGroup(db, req, genderCode(req.value("gender")), req.value("groupname"), req.value("startdate"),
                         req.value("enddate"), req.value("limited"), req.value("eventlimited"), "");
             return Reply();
         }},
        {"eventinfo",
         [](const std::string& db, const RecordedRequest& req) {
             // The gender belongs to the group and not to the event, so it is joined in. An event
             // whose group is missing is still shown, with an empty gender.
             return firstRow(demoQuery(db,
                                       "select e.*, ifnull(g.Gender, '') as Gender from Info_Game_Sport_Events e left "
                                       "join Info_Game_Sport_Groups g on g.OrgID = e.OrgID and g.GameID = e.GameID and "
                                       "g.SportID = e.SportID and g.GroupID = e.GroupID where e.OrgID = ?1 and "
                                       "e.GameID = ?2 and e.SportID = ?3 and e.EventID = ?4",
                                       {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                        req.value("eventid")}),
                             "没有找到该比赛小项！");
         }},
        {"setevent",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid"), game = req.value("gameid"), sport = req.value("sportid");
             if (req.value("paratype") == "9") {
                 // Without an event id the request covers the whole group.
                 if (!req.value("eventid").empty())
                     demoQuery(db, "delete from Info_Game_Sport_Events where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                                   "and EventID = ?4",
                               {org, game, sport, req.value("eventid")}, true);
                 else if (!req.value("groupid").empty())
                     demoQuery(db, "delete from Info_Game_Sport_Events where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                                   "and GroupID = ?4",
                               {org, game, sport, req.value("groupid")}, true);
                 else
                     return Reply::error(-1, "请明确要删除的小项！");
                 return Reply();
             }
             // The value takes ?1, so the four keys given here are ?2 to ?5, in the same order as
             // in the condition.
             return setField(db, "Info_Game_Sport_Events", "OrgID = ?2 and GameID = ?3 and SportID = ?4 and EventID = ?5",
                             req, {org, game, sport, req.value("eventid")});
         }},
        {"newevent", [](const std::string& db, const RecordedRequest& req) { return insertEvent(db, req, false); }},
        {"newallaroundevent",
         [](const std::string& db, const RecordedRequest& req) { return insertEvent(db, req, true); }},
        // Teams, ranking scores and age bands of a game.
        {"delegationinfo",
         [](const std::string& db, const RecordedRequest& req) {
             return firstRow(demoQuery(db, "select * from Info_Game_Delegations where OrgID = ?1 and GameID = ?2 and DelegationID = ?3",
                                       {req.value("orgid"), req.value("gameid"), req.value("delegationid")}),
                             "没有找到该参赛队伍！");
         }},
        {"setdelegation",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys = {req.value("orgid"), req.value("gameid"), req.value("delegationid")};
             // As in the other set titles of this table that delete, paratype "9" is tested before
             // the field save, since such a request need not name a field.
             if (req.value("paratype") == "9") {
                 demoQuery(db, "delete from Info_Game_Delegations where OrgID = ?1 and GameID = ?2 and DelegationID = ?3",
                           keys, true);
                 return Reply();
             }
             return setField(db, "Info_Game_Delegations", "OrgID = ?2 and GameID = ?3 and DelegationID = ?4", req, keys);
         }},
        {"newdelegation",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string game = req.value("gameid");
             const std::string unit = req.value("delegationenroll");
             if (unit.empty())
                 return Reply::error(-1, "请输入注册单位名称！");
             // The ids are cast so that the maximum is found by number and not as text. With the
             // ids 9 and 10 stored as text, a plain max would pick 9 and hand out 10 a second
             // time; the cast gives 11.
             const auto next = demoQuery(db,
                                         "select coalesce(max(cast(DelegationID as integer)), 0) + 1 as n "
                                         "from Info_Game_Delegations where OrgID = ?1 and GameID = ?2",
                                         {org, game});
             // The team name falls back to the registered unit, which is stored in its own column
             // in either case.
             const std::string team = req.value("delegationname").empty() ? unit : req.value("delegationname");
             demoQuery(db,
                       "insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, "
                       "ShortName) values (?1, ?2, ?3, ?4, ?5, ?6)",
                       {org, game, next.empty() ? "1" : next[0].at("n"), team, unit, req.value("shortname")}, true);
             return Reply();
         }},
        {"scoretypeinfo",
         [](const std::string& db, const RecordedRequest& req) {
             return firstRow(demoQuery(db, "select * from Info_Rank_ScoreType where OrgID = ?1 and GameID = ?2 and ScoreTypeNo = ?3",
                                       {req.value("orgid"), req.value("gameid"), req.value("scoretype")}),
                             "没有找到该计分类别！");
         }},
        {"scoreplaceinfo",
         [](const std::string& db, const RecordedRequest& req) {
             return firstRow(demoQuery(db,
                                       "select * from Info_Rank_Score where OrgID = ?1 and GameID = ?2 and ScoreTypeNo = ?3 "
                                       "and Place = ?4",
                                       {req.value("orgid"), req.value("gameid"), req.value("scoretype"), req.value("place")}),
                             "没有找到该名次计分！");
         }},
        {"newscoretype",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string game = req.value("gameid");
             const std::string type = req.value("scoretypeno");
             // One title covers four actions, and the order of the tests matters: functype "9"
             // deletes the type with its places, funcmode "1" changes a single place, the type
             // number "-1" creates a type, and everything else saves an existing type and rebuilds
             // its places.
             if (req.value("functype") == "9") {
                 // The places are removed before the type they belong to, so no places are left
                 // without a type if only the first delete takes effect.
                 for (const char* table : {"Info_Rank_Score", "Info_Rank_ScoreType"})
                     demoQuery(db, std::string("delete from ") + table + " where OrgID = ?1 and GameID = ?2 and ScoreTypeNo = ?3",
                               {org, game, type}, true);
                 return Reply();
             }
             if (req.value("funcmode") == "1") {
                 // Changes one existing place and nothing else. Such a correction lasts until the
                 // type itself is saved, since that rebuilds all places.
                 demoQuery(db,
                           "update Info_Rank_Score set Score = ?5, MedalType = ?6, MedalAmount = ?7 where OrgID = ?1 "
                           "and GameID = ?2 and ScoreTypeNo = ?3 and Place = ?4",
                           {org, game, type, req.value("place"), req.value("score"), req.value("medaltype"),
                            req.value("medalamount")},
                           true);
                 return Reply();
             }
             if (type == "-1") {
                 const auto next = demoQuery(db,
                                             "select coalesce(max(ScoreTypeNo), 0) + 1 as n from Info_Rank_ScoreType "
                                             "where OrgID = ?1 and GameID = ?2",
                                             {org, game});
                 // A new type starts with MaxRank 0 and no places; they appear when the type is
                 // saved later with its number and scores.
                 demoQuery(db, "insert into Info_Rank_ScoreType (OrgID, GameID, ScoreTypeNo, ScoreTypeName, MaxRank) "
                               "values (?1, ?2, ?3, ?4, 0)",
                           {org, game, next[0].at("n"), req.value("scoretypename")}, true);
                 return Reply();
             }
             demoQuery(db,
                       "update Info_Rank_ScoreType set ScoreTypeName = ?4, MaxRank = ?5, ScoreRank1 = ?6, ScoreDiff1 = ?7, "
                       "ScoreDiff2 = ?8 where OrgID = ?1 and GameID = ?2 and ScoreTypeNo = ?3",
                       {org, game, type, req.value("scoretypename"), req.value("maxrank"), req.value("scorerank1"),
                        req.value("scorediff1"), req.value("scorediff2")},
                       true);
             // The places follow the type: first place's score, stepping down to the last place that scores.
             demoQuery(db, "delete from Info_Rank_Score where OrgID = ?1 and GameID = ?2 and ScoreTypeNo = ?3",
                       {org, game, type}, true);
             // Text that is not a number gives 0, so a missing last place leaves the type without
             // any places after the delete above.
             const int maxRank = std::atoi(req.value("maxrank").c_str());
             double score = std::atof(req.value("scorerank1").c_str());
             // The limit of 99 places bounds the loop whatever number the client sends. With
             // maxrank 4, first score 9, first step 2 and second step 1, the places get 9, 7, 6
             // and 5. The medal columns start at 0 again, because the rows are new.
             for (int place = 1; place <= maxRank && place <= 99; ++place) {
                 // A score below zero is stored as 0, while the running value keeps falling, so
                 // with a positive step all further places are 0 as well. std::to_string writes
                 // six decimals, so 9 is sent as "9.000000".
                 demoQuery(db,
                           "insert into Info_Rank_Score (OrgID, GameID, ScoreTypeNo, Place, Score, MedalType, MedalAmount) "
                           "values (?1, ?2, ?3, ?4, ?5, 0, 0)",
                           {org, game, type, std::to_string(place), std::to_string(score < 0 ? 0 : score)}, true);
                 // The first step applies between places one and two, the second between all later
                 // ones. A missing step counts as 0 and repeats the score.
                 score -= std::atof(req.value(place == 1 ? "scorediff1" : "scorediff2").c_str());
             }
             return Reply();
         }},
        {"groupageinfo",
         [](const std::string& db, const RecordedRequest& req) {
             // The stored gender code is turned into the word the page shows. The comparison needs
             // a capital M or F, and every other value, NULL included, is shown as mixed.
             return firstRow(demoQuery(db,
                                       "select g.GroupName, case g.Gender when 'M' then '男子' when 'F' then '女子' "
                                       "else '混合' end as GenderTitle, g.StartBirthYear, g.EndBirthYear, "
                                       "g.AthletesLimited from Info_Game_Sport_Groups g where g.OrgID = ?1 and "
                                       "g.GameID = ?2 and g.SportID = ?3 and g.GroupID = ?4",
                                       {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("groupid")}),
                             "没有找到该年龄段！");
         }},
        {"groupagedelegation",
         [](const std::string& db, const RecordedRequest& req) {
             return firstRow(demoQuery(db,
                                       "select * from Info_Game_Group_Age_Delegations where OrgID = ?1 and GameID = ?2 "
                                       "and SportID = ?3 and DelegationID = ?4 and StartBirthYear = ?5",
                                       {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                        req.value("delegationid"), req.value("startyear")}),
                             "没有找到该代表队年龄段！");
         }},
        {"newgroupage",
         [](const std::string& db, const RecordedRequest& req) {
             // A save is a delete followed by an insert, so an age band that exists is replaced
             // and never doubled. The six keys identify the band by group name, gender and start
             // year; changing one of them makes it a different band.
             const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                                   req.value("groupname"), req.value("gender"), req.value("startyear")};
             demoQuery(db,
                       "delete from Info_Game_Group_Ages where OrgID = ?1 and GameID = ?2 and SportID = ?3 and "
                       "GroupName = ?4 and GenderTitle = ?5 and StartBirthYear = ?6",
                       key, true);
             // A request without an end year is a plain deletion and ends here, after the old row
             // has gone.
             if (req.value("endyear").empty())
                 return Reply();
             std::vector<std::string> values = key;
             // The order of this list is the order of the columns from ?7 to ?13 and must change
             // together with the insert. Two genders take part: gender from the key goes to
             // GenderTitle as ?5, athletegender goes to Gender as ?12.
             for (const char* k : {"endyear", "athleteslimited", "eventslimited", "athleteslimitedevent", "athletespercent",
                                   "athletegender", "athletesteam"})
                 values.push_back(req.value(k));
             demoQuery(db,
                       "insert into Info_Game_Group_Ages (OrgID, GameID, SportID, GroupName, GenderTitle, StartBirthYear, "
                       "EndBirthYear, AthletesLimited, EventsLimited, EventAthletesLimited, AthletesPercent, Gender, "
                       "AthletesTeam) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
                       values, true);
             return Reply();
         }},
        {"newgroupagedelegation",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                                   req.value("delegationname"), req.value("startyear")};
             demoQuery(db,
                       "delete from Info_Game_Group_Age_Delegations where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                       "and DelegationName = ?4 and StartBirthYear = ?5",
                       key, true);
             if (req.value("endyear").empty())
                 return Reply();
             // The request names the team, but groupagedelegation looks the row up by team id, so
             // the id is fetched here and stored beside the name. key[3] is the team name.
             const auto team = demoQuery(db,
                                         "select DelegationID from Info_Game_Delegations where OrgID = ?1 and GameID = ?2 "
                                         "and DelegationName = ?3",
                                         {key[0], key[1], key[3]});
             if (team.empty())
                 return Reply::error(-1, "没有找到该代表队！");
             std::vector<std::string> values = key;
             values.push_back(team[0].at("DelegationID"));
             values.push_back(req.value("endyear"));
             values.push_back(req.value("athleteslimited"));
             demoQuery(db,
                       "insert into Info_Game_Group_Age_Delegations (OrgID, GameID, SportID, DelegationName, "
                       "StartBirthYear, DelegationID, EndBirthYear, AthletesLimited) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                       values, true);
             return Reply();
         }},
        {"newspeciallist", newSpecialListEntry},
    };
    return titles;
}

const std::map<std::string, ParaHandler>& orgTitles()
{
    // The same pattern as the table of the games, for requests that concern the organisation
    // itself: registration years, judges, units and registered sports. The unit titles go through
    // unitTitle or unitColumn, so they all refuse a request without a unit name.
    static const std::map<std::string, ParaHandler> titles = {
        {"newenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string year = req.value("enrollyear");
             if (!isYear(year))
                 return Reply::error(-1, "注册年度格式不正确！");
             const std::string table = yearTable(req);
             // The year is looked up in the table of its own kind, so the same year can exist once
             // each for athletes, coaches and judges.
             if (!demoQuery(db, "select EnrollYear from " + table + " where OrgID = ?1 and EnrollYear = ?2",
                            {req.value("orgid"), year})
                      .empty())
                 return Reply::error(-1, "该注册年度已存在！");
             demoQuery(db, "insert into " + table + " (EnrollYear, InitFlag, Enabled, OrgID) values (?1, 0, 1, ?2)",
                       {year, req.value("orgid")}, true);
             return Reply();
         }},
        {"setenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string table = yearTable(req);
             // "Delete" in place of a field name is a command and has to be caught before
             // setField, which would look for a column of that name. Only a year with InitFlag 0
             // is removed; for an initialised one nothing happens, although the answer is the
             // same.
             if (req.value("fieldname") == "Delete") {
                 demoQuery(db, "delete from " + table + " where OrgID = ?1 and EnrollYear = ?2 and InitFlag = 0",
                           {req.value("orgid"), req.value("enrollyear")}, true);
                 return Reply();
             }
             return setField(db, table, "OrgID = ?2 and EnrollYear = ?3", req,
                             {req.value("orgid"), req.value("enrollyear")});
         }},
        {"initenrollyear",
         [](const std::string& db, const RecordedRequest& req) {
             // From here on the year is protected from the Delete command of setenrollyear, whose
             // condition asks for InitFlag 0.
             demoQuery(db, std::string("update ") + yearTable(req) + " set InitFlag = 1 where OrgID = ?1 and EnrollYear = ?2",
                       {req.value("orgid"), req.value("enrollyear")}, true);
             return Reply();
         }},
        // Judge duties and officiating games.
        {"judgeduty",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys = {req.value("orgid"), req.value("sportname"), req.value("dutyname")};
             if (req.value("paratype") == "9") {
                 // The duty is marked with status 9 and its row stays. The scores refer to it by
                 // DutyID, and dutyscore can still join them to its name.
                 demoQuery(db, "update Info_Judge_Duty set Status = 9 where OrgID = ?1 and SportEnroll = ?2 and DutyName = ?3",
                           keys, true);
                 return Reply();
             }
             demoQuery(db, "insert into Info_Judge_Duty (OrgID, SportEnroll, DutyName, Status) values (?1, ?2, ?3, 0)", keys,
                       true);
             return Reply();
         }},
        {"dutyscore",
         [](const std::string& db, const RecordedRequest& req) {
             // The duty must exist for a score to be listed, while a missing game class only
             // leaves the class name empty. The aliases give the lower-case field names of the
             // answer.
             return rowsAsQueried(demoQuery(db,
                                            "select d.OrgID as orgid, d.SportEnroll as sportname, d.DutyID as dutyid, "
                                            "d.DutyName as dutyname, s.GameClassID as gameclassid, c.GameClass as gameclass, "
                                            "s.Score as score from Info_Judge_Score s join Info_Judge_Duty d on "
                                            "d.OrgID = s.OrgID and d.DutyID = s.DutyID left join Info_GamesClass_Judge c on "
                                            "c.ID = s.GameClassID where s.OrgID = ?1 and s.DutyID = ?2 order by s.GameClassID",
                                            {req.value("orgid"), req.value("dutyid")}));
         }},
        {"judgedutyscore",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string duty = req.value("dutyid");
             if (req.value("paratype") == "9") {
                 // Deleting goes by the id of the class, whereas saving below goes by its name, so
                 // the two requests carry different fields.
                 demoQuery(db, "delete from Info_Judge_Score where OrgID = ?1 and DutyID = ?2 and GameClassID = ?3",
                           {org, duty, req.value("gameclassid")}, true);
                 return Reply();
             }
             const auto cls = demoQuery(db, "select ID from Info_GamesClass_Judge where GameClass = ?1", {req.value("gameclass")});
             if (cls.empty())
                 return Reply::error(-1, "赛事级别不存在！");
             // The old score is removed first, which leaves one score per duty and class however
             // often it is saved.
             demoQuery(db, "delete from Info_Judge_Score where OrgID = ?1 and DutyID = ?2 and GameClassID = ?3",
                       {org, duty, cls[0].at("ID")}, true);
             demoQuery(db, "insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score) values (?1, ?2, ?3, ?4)",
                       {org, duty, cls[0].at("ID"), req.value("score")}, true);
             return Reply();
         }},
        {"judgegameinfo",
         [](const std::string& db, const RecordedRequest& req) {
             return firstRow(demoQuery(db, "select * from Info_Games_Judge where OrgID = ?1 and JudgeGameID = ?2",
                                       {req.value("orgid"), req.value("gameid")}),
                             "没有找到该执裁赛事！");
         }},
        {"setjudgegame",
         [](const std::string& db, const RecordedRequest& req) {
             // The gameid of the request is the JudgeGameID here, a different number from the
             // GameID of a competition.
             return setField(db, "Info_Games_Judge", "OrgID = ?2 and JudgeGameID = ?3", req,
                             {req.value("orgid"), req.value("gameid")});
         }},
        {"newjudgegame",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             if (req.value("paratype") == "9") {
                 // The game is set to status 9 rather than deleted, so its row can still be found
                 // by its id.
                 demoQuery(db, "update Info_Games_Judge set Status = 9 where OrgID = ?1 and JudgeGameID = ?2",
                           {org, req.value("gameid")}, true);
                 return Reply();
             }
             // An unknown class does not stop the insert: the game is then stored with an empty
             // class id. judgedutyscore refuses in that case, because a score has no meaning
             // without its class.
             const auto cls = demoQuery(db, "select ID from Info_GamesClass_Judge where GameClass = ?1", {req.value("gameclass")});
             // The enrolment year is not sent by the client; SQLite takes the current year in
             // local time. JudgeGameID is not in the column list either, so the table has to
             // supply it.
             demoQuery(db,
                       "insert into Info_Games_Judge (OrgID, GameName, SportEnroll, GameClassID, FromGameName, EntryMode, "
                       "NeedApprove, Status, EnrollYear) values (?1, ?2, ?3, ?4, ?5, 0, 0, 0, "
                       "cast(strftime('%Y', 'now', 'localtime') as integer))",
                       {org, req.value("gamename"), req.value("sportname"), cls.empty() ? "" : cls[0].at("ID"),
                        req.value("fromgamename")},
                       true);
             return Reply();
         }},
        {"syncjudgeentry",
         [](const std::string& db, const RecordedRequest& req) { return syncWindow(db, req, "EntryStartTime", "EntryEndTime"); }},
        {"syncjudgeapprove",
         [](const std::string& db, const RecordedRequest& req) {
             return syncWindow(db, req, "ApproveStartTime", "ApproveEndTime");
         }},
        {"sportsaddon",
         [](const std::string& db, const RecordedRequest& req) {
             JsonValue rows = JsonValue::array();
             for (const DemoRow& row :
                  demoQuery(db, "select SportName, EndDate, EnrollYear from Info_Sport_Addon where OrgID = ?1 and "
                                "EnrollYear = ?2 order by SportName",
                            {req.value("orgid"), req.value("enrollyear")})) {
                 // The fields are named one by one because the client's names are lower case and
                 // the select returns the table's spelling.
                 JsonValue object = JsonValue::object();
                 object.add("sportname", JsonValue::string(row.at("SportName")));
                 object.add("enddate", JsonValue::string(row.at("EndDate")));
                 object.add("enrollyear", JsonValue::string(row.at("EnrollYear")));
                 rows.append(std::move(object));
             }
             return Reply::rows(std::move(rows), 8);
         }},
        {"newsportaddon",
         [](const std::string& db, const RecordedRequest& req) {
             const std::vector<std::string> keys{req.value("orgid"), req.value("enrollyear"), req.value("sportname")};
             // All parts are checked before the delete below, so an incomplete request does not
             // cost the organisation an existing entry.
             if (!isYear(keys[1]) || keys[2].empty() || req.value("enddate").empty())
                 return Reply::error(-1, "补充申报项目资料不完整！");
             // Removing the entry first makes the save work for a new sport and for a changed end
             // date alike.
             demoQuery(db, "delete from Info_Sport_Addon where OrgID = ?1 and EnrollYear = ?2 and SportName = ?3", keys,
                       true);
             demoQuery(db, "insert into Info_Sport_Addon (OrgID, EnrollYear, SportName, EndDate) values (?1, ?2, ?3, ?4)",
                       {keys[0], keys[1], keys[2], req.value("enddate")}, true);
             return Reply();
         }},
        {"deletesportaddon",
         [](const std::string& db, const RecordedRequest& req) {
             demoQuery(db, "delete from Info_Sport_Addon where OrgID = ?1 and EnrollYear = ?2 and SportName = ?3",
                       {req.value("orgid"), req.value("enrollyear"), req.value("sportname")}, true);
             return Reply();
         }},
        {"newunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::string org = req.value("orgid");
             if (req.value("paratype") == "9") {
                 demoQuery(db, "delete from Info_Unit where OrgID = ?1 and fUnitName = ?2", {org, unit}, true);
                 return Reply();
             }
             // The name is the key by which the other unit titles find a unit, so a second unit
             // with the same name in one organisation has to be refused.
             if (!demoQuery(db, "select fUnitName from Info_Unit where OrgID = ?1 and fUnitName = ?2", {org, unit}).empty())
                 return Reply::error(-1, "该单位名称已存在！");
             // The next unit number is worked out inside the insert, so no other write can come
             // between reading the maximum and using it. ?1 occurs three times but is bound once.
             // paratype "4" is kept as the type and any other value becomes "0".
             demoQuery(db,
                       "insert into Info_Unit (OrgID, fUnitID, fUnitName, fUnitShortName, CreditNo, Type) values "
                       "(?1, (select ifnull(max(fUnitID), 0) + 1 from Info_Unit where OrgID = ?1), ?2, ?3, ?4, ?5)",
                       {org, unit, req.value("shortname"), req.value("creditno"),
                        req.value("paratype") == "4" ? "4" : "0"},
                       true);
             return Reply();
         })},
        {"unitname", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // An empty new name means that only the short name changes, and an empty short name
             // keeps the one stored, so either can be edited without sending the other.
             const std::string name = req.value("newunitname").empty() ? unit : req.value("newunitname");
             demoQuery(db,
                       "update Info_Unit set fUnitName = ?3, fUnitShortName = case when ?4 = '' then fUnitShortName "
                       "else ?4 end where OrgID = ?1 and fUnitName = ?2",
                       {req.value("orgid"), unit, name, req.value("shortname")}, true);
             return Reply();
         })},
        {"unitorder", unitColumn("fUnitID", "unitid")},
        {"subunit", unitColumn("EnableSubunit", "fieldvalue")},
        {"subdeclare", unitColumn("EnableSubunitDeclare", "fieldvalue")},
        {"newsubunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // The staff page names the new second-level unit unitdeclare.
             const std::string unit2 = req.value("unit2").empty() ? req.value("unitdeclare") : req.value("unit2");
             // The list is used for both the test and the insert, so its order has to fit ?1 to ?3
             // in each of them.
             const std::vector<std::string> keys{req.value("orgid"), unit, unit2};
             if (keys[2].empty())
                 return Reply::error(-1, "请输入二级单位名称！");
             if (!demoQuery(db, "select fUnitName from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 and "
                                "fUnitName_Declare = ?3",
                            keys)
                      .empty())
                 return Reply::error(-1, "该二级单位已存在！");
             demoQuery(db, "insert into Info_Unit_Declare (OrgID, fUnitName, fUnitName_Declare) values (?1, ?2, ?3)",
                       keys, true);
             return Reply();
         })},
        {"subunitname", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // unitname2 holds the present name of the second-level unit and value the new one.
             // The parent unit is part of the condition, so a sub-unit of the same name elsewhere
             // is not renamed.
             demoQuery(db,
                       "update Info_Unit_Declare set fUnitName_Declare = ?4 where OrgID = ?1 and fUnitName = ?2 and "
                       "fUnitName_Declare = ?3",
                       {req.value("orgid"), unit, req.value("unitname2"), req.value("value")}, true);
             return Reply();
         })},
        {"deletesubunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // Accepts the name under the same two keys as newsubunit, with unit2 taking
             // precedence.
             const std::string unit2 = req.value("unit2").empty() ? req.value("unitdeclare") : req.value("unit2");
             demoQuery(db, "delete from Info_Unit_Declare where OrgID = ?1 and fUnitName = ?2 and fUnitName_Declare = ?3",
                       {req.value("orgid"), unit, unit2}, true);
             return Reply();
         })},
        {"newsport",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string org = req.value("orgid");
             const std::string sport = req.value("sportname");
             if (sport.empty())
                 return Reply::error(-1, "请选择项目！");
             if (req.value("paratype") == "9") {
                 // Only an entry of type 0 can be deleted, the type this title creates. The
                 // duplicate test further down looks at every type, so a name used by another type
                 // cannot be added again.
                 demoQuery(db, "delete from Info_Sports where OrgID = ?1 and fEventName = ?2 and Type = 0", {org, sport},
                           true);
                 return Reply();
             }
             if (!demoQuery(db, "select fEventName from Info_Sports where OrgID = ?1 and fEventName = ?2", {org, sport})
                      .empty())
                 return Reply::error(-1, "该注册项目已存在！");
             // Number and position are both one above the organisation's highest, each found
             // within the insert, so a new sport goes to the end of the list.
             demoQuery(db,
                       "insert into Info_Sports (OrgID, fEventID, fEventName, fEventOrder, Type) values (?1, "
                       "(select ifnull(max(fEventID), 0) + 1 from Info_Sports where OrgID = ?1), ?2, "
                       "(select ifnull(max(fEventOrder), 0) + 1 from Info_Sports where OrgID = ?1), 0)",
                       {org, sport}, true);
             return Reply();
         }},
        {"adminunit", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // This unit name is answered as a success without touching the database.
             if (unit == "XX")
                 return Reply();
             demoQuery(db, "update Info_Unit set AdminUnit = ?3 where OrgID = ?1 and fUnitName = ?2",
                       {req.value("orgid"), unit, req.value("adminunit")}, true);
             return Reply();
         })},
        {"adminmobile", unitColumn("AdminMobile", "fieldvalue")},
        {"unitfullname", unitColumn("fUnitFullName", "fullname")},
        {"unitcreditno", unitColumn("CreditNo", "creditno")},
        {"unitapprove", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             // The old type is part of the condition, so only a unit of type 9 becomes type 4.
             // Repeating the request, or sending it for a unit of another type, changes nothing.
             demoQuery(db, "update Info_Unit set Type = 4 where OrgID = ?1 and fUnitName = ?2 and Type = 9",
                       {req.value("orgid"), unit}, true);
             return Reply();
         })},
        {"unitmerge", unitTitle([](const std::string& db, const RecordedRequest& req, const std::string& unit) {
             const std::string into = req.value("newunitname");
             // The target has to exist before anything is removed, or the unit would vanish
             // without a successor. An empty target name is refused in this way too, unless a unit
             // is stored under it.
             if (demoQuery(db, "select fUnitName from Info_Unit where OrgID = ?1 and fUnitName = ?2",
                           {req.value("orgid"), into})
                     .empty())
                 return Reply::error(-1, "合并的目标单位不存在！");
             // The unit's row in Info_Unit is all that is changed; the handler moves no rows of
             // other tables to the target.
             demoQuery(db, "delete from Info_Unit where OrgID = ?1 and fUnitName = ?2", {req.value("orgid"), unit}, true);
             return Reply();
         })},
    };
    return titles;
}

// The organisation record on the central platform, and the gun-holding
// unit sheet, whose values come in the request path.
const std::map<std::string, ParaHandler>& centralTitles()
{
    static const std::map<std::string, ParaHandler> titles = {
        {"orginfo",
         [](const std::string& db, const RecordedRequest& req) {
             const auto rows = demoQuery(db, "select * from Info_Org where OrgID = ?1", {req.value("orgid")});
             if (rows.empty())
                 return Reply::error(-1, "没有找到该机构！");
             return recordRow(db, "Info_Org", rows[0]);
         }},
        {"setorg",
         [](const std::string& db, const RecordedRequest& req) {
             // The organisation to change comes in paraorgid, while orgid is not used. OrgID is
             // the key of the record and is refused by name; another spelling such as "orgid" does
             // not get through either, because columnOf compares case exactly.
             if (req.value("fieldname") == "OrgID" || req.value("paraorgid").empty())
                 return Reply::error(-1, "机构代码不能修改！");
             // An update of an unknown organisation would match no row and look like a success, so
             // its existence is tested first.
             if (demoQuery(db, "select OrgID from Info_Org where OrgID = ?1", {req.value("paraorgid")}).empty())
                 return Reply::error(-1, "没有找到该机构！");
             return setField(db, "Info_Org", "OrgID = ?2", req, {req.value("paraorgid")});
         }},
        {"neworg",
         [](const std::string& db, const RecordedRequest& req) {
             const std::string id = req.value("neworgid");
             if (id.empty() || req.value("orgname").empty())
                 return Reply::error(-1, "机构代码和名称不能为空！");
             if (!demoQuery(db, "select OrgID from Info_Org where OrgID = ?1", {id}).empty())
                 return Reply::error(-1, "该机构代码已存在！");
             // ?2 is used twice, so the system name starts out equal to the name. The organisation
             // that sends the request becomes the parent of the new one.
             demoQuery(db,
                       "insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, ParentOrgID) "
                       "values (?1, ?2, ?2, ?3, ?4)",
                       {id, req.value("orgname"), req.value("serverip"), req.value("orgid")}, true);
             // The short name is optional in the table. It is written separately once the column
             // is known to exist, because naming a missing column in the insert would make the
             // whole statement fail and the organisation would not be stored.
             if (!columnOf(db, "Info_Org", "ShortName").empty())
                 demoQuery(db, "update Info_Org set ShortName = ?2 where OrgID = ?1", {id, req.value("shortname")}, true);
             return rowsOf({{"orgid", id}});
         }},
    };
    return titles;
}

// Path: local address, user, organisation, "staff|pass", unit name, and the
// twelve values joined by "|" in the save's order.
Reply gunUnitInfo(const std::string& db, const RecordedRequest& req)
{
    // The number of parts is checked before any of them is read by index, here for the path and
    // below for the twelve values.
    if (req.args.size() != 6)
        return Reply::error(-1, "单位信息格式不正确！");
    const std::string& org = req.args[2];
    const std::string& unit = req.args[4];
    const std::vector<std::string> v = splitAt(req.args[5], '|');
    if (v.size() != 12 || splitAt(req.args[3], '|').size() != 2)
        return Reply::error(-1, "单位信息格式不正确！");
    const auto units = demoQuery(db, "select fUnitID from Info_Unit where OrgID = ?1 and fUnitName = ?2", {org, unit});
    if (units.empty())
        return Reply::error(-1, "没有找到该单位！");
    // The sheet is tied to the unit's id and not to its name, so it is still found and replaced
    // after the unit has been renamed.
    const std::string id = units[0].at("fUnitID");
    // One sheet per unit id; the stored name follows the unit's current one.
    demoQuery(db, "delete from Info_Gun_Unit where OrgID = ?1 and UnitID = ?2", {org, id}, true);
    // The twelve values fill ?4 to ?15 in the order they were sent, v[0] as the full name up to
    // v[11] as the remark, after organisation, id and name. Column list and value list must be
    // changed together.
    demoQuery(db,
              "insert into Info_Gun_Unit (OrgID, UnitID, UnitName, UnitFullName, LegalPerson, Address, Telephone, "
              "AthleteCounts, AthleteCounts2, Manager, ManagerTele, Contact, ContactTele, GunCounts, remark) values "
              "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
              {org, id, unit, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]}, true);
    return Reply();
}

}  // namespace

// Returns false and leaves out untouched when the title is unknown, so the caller can look for an
// answer elsewhere. True means that a handler ran, even if its answer is a refusal.
bool paraAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const bool org = req.method == "Interface_Org_Para_Function";
    // The central table needs both the organisation method and the central role. The organisation
    // method in any other role uses the organisation table, and every other method the table of
    // the games, whatever the role. All three functions return references to tables of one type,
    // so nothing is copied.
    const auto& titles = org && req.role == Role::Central ? centralTitles() : org ? orgTitles() : gameTitles();
    // Titles are matched exactly, case included, and a request without one is simply not found.
    const auto it = titles.find(req.value("functitle"));
    if (it == titles.end())
        return false;
    out = it->second(database, req);
    return true;
}

// Both handlers hold a reference to the server, so they must not be called after it is gone. They
// ask its configuration for the database path on each request instead of keeping a copy from the
// time of registration.
void registerParaMethods(Server& server)
{
    // The page's lookups are standing answers of other areas; its records are
    // the titles above, which the method handlers consult.
    server.handle(Role::Org, "APP_Gun_Set_UnitInfo", [&server](const RecordedRequest& req) {
        return gunUnitInfo(server.config().sqliteDatabase, req);
    });
    // Publishing hands a sport's entries to the information system, which the
    // stand-in does not keep: it checks that the sport exists and says so.
    server.handle(Role::Org, "APP_VRS_Copy_EntryData", [&server](const RecordedRequest& req) {
        const auto sports = demoQuery(server.config().sqliteDatabase,
                                      "select SportID from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and "
                                      "SportID = ?3",
                                      {req.value("orgid"), req.value("gameid"), req.value("sportid")});
        // A sport that exists gets an empty success reply, and nothing is written to the database.
        return sports.empty() ? Reply::error(-1, "没有找到该比赛大项！") : Reply();
    });
}

}  // namespace devserver
