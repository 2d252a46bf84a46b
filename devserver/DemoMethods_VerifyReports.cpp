// The identity check's reports: passes and failures into the verification
// log, and the numbered passes of the bone-age collection.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace devserver {

namespace {

// Gives the local calendar time and, through the parameter, the milliseconds of the same instant.
// Both come from one clock reading, so the fraction cannot belong to a different second than the
// rest.
std::tm localNow(long& milliseconds)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    milliseconds = long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm t{};
    // localtime_r fills the caller's own structure, where localtime would use a static one shared
    // between threads.
    localtime_r(&seconds, &t);
    return t;
}

// "yyyy-MM-dd hh:mm:ss.zzz", as the server keeps the time of a check.
std::string verifyTimeNow()
{
    long ms = 0;
    const std::tm t = localNow(ms);
    char buffer[64];
    // tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 print as 2024-01.
    // The first 16 characters end with the minute, and groupVerify cuts the text there.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03ld", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, ms);
    return buffer;
}

std::string currentYear()
{
    long ms = 0;
    return std::to_string(localNow(ms).tm_year + 1900);
}

// Accepts an optional minus sign and digits, at most nine characters in all, so the value fits an
// int. "-5" passes; an empty text, "+5" and " 5" do not.
bool decimalText(const std::string& text)
{
    if (text.empty() || text.size() > 9)
        return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // The size test refuses a lone "-", in which the search for a non-digit would find nothing
    // wrong.
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The log of every reported check; a database seeded without it gets it.
void writeVerifyLog(const std::string& database, const std::string& org, const std::string& athlete,
                    const std::string& staff, const std::string& gameOrGroup, const std::string& verifyType,
                    const std::string& checkText, bool passed, const std::string& remark)
{
    // An existing table is left as it is, with whatever columns it has, which is why the year
    // column is looked for next. GameID takes the collection group for a bone-age check.
    demoQuery(database,
              "create table if not exists tbAthlete_VerifyLog (ID integer primary key autoincrement, "
              "OrgID text not null, AthleteID text, StaffID text, GameID integer, VerifyType integer, "
              "VerifyTime text, Finger text, Result integer, Remark text default '', EnrollYear text default '')",
              {}, true);
    bool hasYear = false;
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info('tbAthlete_VerifyLog')", {}))
        hasYear = hasYear || at(column, "name") == "EnrollYear";
    // The order must match the column list below, since the values are bound by position as ?1 to
    // ?9.
    Params values{org, athlete, staff, gameOrGroup, verifyType, verifyTimeNow(), checkText, passed ? "1" : "0",
                  remark};
    // The column list is left open here; each branch closes it and adds its own placeholders.
    std::string sql = "insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, "
                      "Finger, Result, Remark";
    if (hasYear) {
        sql += ", EnrollYear) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
        // The year has to be pushed last to become ?10.
        values.push_back(currentYear());
    } else {
        sql += ") values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
    }
    demoQuery(database, sql, values, true);
}

// The collection numbers handed out in this run, per organisation and
// group; an athlete keeps the number first given.
struct BoneAgeNumbers {
    // Guards both maps. groupVerify holds it from the look-up of a number until the new one is
    // recorded.
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, int> byAthlete;   // (org, athlete) -> number
    // Raised with each number answered, so counting goes on within the run even when no table can
    // store the numbers.
    std::map<std::pair<std::string, int>, int> highestInGroup;       // (org, group) -> number
};

std::string declaredTable(const std::string& database)
{
    const std::string table = "tbAthlete_Declared_" + currentYear();
    for (const DemoRow& column : demoQuery(database, "select name from pragma_table_info(?1)", {table}))
        if (at(column, "name") == "BoneAgeNo")
            return table;
    return {};
}

// Body: orgid, athleteid, groupno, verifytype, finger, idcardno, functype,
// remark, functionpass; the path ends with the staff id.
Reply groupVerify(const std::string& database, BoneAgeNumbers& numbers, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string athlete = req.value("athleteid");
    const std::string groupText = req.value("groupno");
    if (org.empty() || athlete.empty())
        return Reply::error(-1, "没有该运动员的资料！");
    // The text test comes first so that number() sees only what fits an int. It lets a minus sign
    // through, hence the second test; group 0 is accepted.
    if (!decimalText(groupText) || number(groupText) < 0)
        return Reply::error(-1, "骨龄采集分组不正确！");
    if (req.value("verifytype") != "38")
        return Reply::error(-1, "验证类别不正确！");
    const int group = number(groupText);
    // The staff id for the log is the last path argument, and the user written to the declared
    // table is the second. Either stays empty when the path is too short.
    const std::string staff = req.args.empty() ? std::string() : req.args.back();
    const std::string user = req.args.size() >= 2 ? req.args[1] : std::string();

    const std::string table = declaredTable(database);
    // 0 stands for "no number yet" through the steps below.
    int given = 0;
    {
        // One lock spans reading the highest number and recording the next; otherwise two requests
        // at once could both read 7 and both be given 8.
        std::lock_guard lock(numbers.mutex);
        // The athlete alone decides here, not the group: a second request naming another group
        // still gets the first number.
        if (const auto it = numbers.byAthlete.find({org, athlete}); it != numbers.byAthlete.end())
            given = it->second;
        // Set when the athlete has a row in the declared table; without one, a new number lives
        // only in memory and no update is made.
        bool declared = false;
        if (!given && !table.empty()) {
            const auto row = demoQuery(database, "select BoneAgeNo from " + table + " where OrgID = ?1 and fGLID = ?2",
                                       {org, athlete});
            declared = !row.empty();
            if (declared)
                given = number(at(row.front(), "BoneAgeNo"));
        }
        // A declared row whose BoneAgeNo is 0 has no number yet and is treated like a new athlete.
        if (given <= 0) {
            // The next number follows the higher of the run's count and the table's: with 4 in
            // memory and 7 in the table it is 8. A group not seen before starts from 0, so its
            // first number is 1.
            int highest = numbers.highestInGroup[{org, group}];
            if (!table.empty()) {
                const auto top = demoQuery(database,
                                           "select ifnull(max(BoneAgeNo), 0) as Top from " + table +
                                               " where OrgID = ?1 and BoneAgeGroup = ?2",
                                           {org, groupText});
                if (!top.empty())
                    highest = std::max(highest, number(at(top.front(), "Top")));
            }
            given = highest + 1;
            if (declared)
                demoQuery(database,
                          "update " + table + " set BoneAgeNo = ?3, BoneAgeGroup = ?4, BoneAgeTime = ?5, "
                                              "BoneAgeUser = ?6 where OrgID = ?1 and fGLID = ?2",
                          {org, athlete, std::to_string(given), groupText, verifyTimeNow().substr(0, 16), user}, true);
        }
        // Numbers read from the table are recorded as well, so the next request is answered from
        // memory. The maximum below keeps a low old number, such as 3, from pulling a count of 8
        // back down.
        numbers.byAthlete[{org, athlete}] = given;
        int& highest = numbers.highestInGroup[{org, group}];
        highest = std::max(highest, given);
    }
    // Logged as passed on each accepted request, also when the number was given before. The lock
    // is already released here.
    writeVerifyLog(database, org, athlete, staff, groupText, "38", req.value("finger"), true, req.value("remark"));
    return rowsOf({{"no", std::to_string(given)}});
}

}  // namespace

// Returns false for titles other than the two reports and leaves out untouched. Otherwise it
// returns true with out set, including for refused input, and nothing is logged before all the
// checks have passed.
bool verifyFlagAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string title = req.value("functitle");
    if (title != "verifyok" && title != "verifyfail")
        return false;
    const std::string athlete = req.value("athleteid");
    const std::string verifyType = req.value("verifytype");
    if (athlete.empty()) {
        out = Reply::error(-1, "没有该运动员的资料！");
        return true;
    }
    if (!decimalText(verifyType)) {
        out = Reply::error(-1, "验证类别不正确！");
        return true;
    }
    // A bone-age check names the collection group, a venue check the game.
    const std::string gameOrGroup = verifyType == "38" ? req.value("groupno") : req.value("gameid");
    // An empty text is refused too, so a report without its group or game does not reach the log.
    // The message depends on which of the two was expected.
    if (!decimalText(gameOrGroup)) {
        out = Reply::error(-1, verifyType == "38" ? "骨龄采集分组不正确！" : "赛事编号不正确！");
        return true;
    }
    // The title alone decides the result column: verifyok writes 1, verifyfail 0.
    writeVerifyLog(database, req.value("orgid"), athlete, req.value("mstaffid"), gameOrGroup, verifyType,
                   req.value("finger"), title == "verifyok", req.value("remark"));
    out = Reply();
    return true;
}

void registerVerifyMethods(Server& server)
{
    // Shared ownership keeps the numbers alive after this function returns, for as long as the
    // handler exists, and lets all its calls count in the same maps.
    auto numbers = std::make_shared<BoneAgeNumbers>();
    // The server is captured by reference and must outlive the handler; the database path is read
    // from its configuration at each call.
    server.handle(Role::Org, "APP_Athlete_Set_Flags", [&server, numbers](const RecordedRequest& req) {
        return groupVerify(server.config().sqliteDatabase, *numbers, req);
    });
}

}  // namespace devserver
