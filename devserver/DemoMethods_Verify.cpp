// The identity check's lookups: the athlete by card, number or name, the
// venue games, and the staff member's bone-age group.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include <optional>

namespace devserver {
namespace {

// The lookup's key in the priority the client sends one: the column of the
// check's own athletes and that of the register.
struct VerifyKey {
    // The request parameter that carries this key; a non-empty value there selects the key.
    const char* request;
    const char* checkColumn;
    const char* registerColumn;  // nullptr: the register has no such column
};

// The order decides the result, because findVerifyAthlete settles on the first key with a value. A
// request with both cardno and name is looked up by CardNo alone, and the name is not tried when
// the card is unknown.
constexpr VerifyKey kVerifyKeys[] = {
    {"idcardno", "IDCardNo", "IDCardNo"},
    {"cardno", "CardNo", nullptr},
    {"enrollid", "EnrollID", nullptr},
    {"name", "Name", "fXM"},
};

// The athlete's registered sport must be the chosen one, and one of the
// chosen game's sports.
std::string verifySportCondition(const RecordedRequest& req, const char* column, Params& params)
{
    std::string sql;
    // The number of a placeholder is the size of params after the push. Both callers start with
    // two values, so a sport becomes ?3 and the game ?4, or the game ?3 when no sport is sent. The
    // column is joined into the SQL as text and must therefore be a fixed name from the code, not
    // a request value.
    if (!req.value("sport").empty()) {
        params.push_back(req.value("sport"));
        sql += std::string(" and ") + column + " = ?" + std::to_string(params.size());
    }
    // A gameid that does not read as a positive number adds no condition, so the check is then not
    // tied to a game's sports.
    if (number(req.value("gameid")) > 0) {
        params.push_back(req.value("gameid"));
        const std::string game = "?" + std::to_string(params.size());
        // ?1 must already be the organisation in the caller's params. The sport may match either
        // the game's SportName or its SportEnroll, hence the union, which uses the one game
        // placeholder twice.
        sql += std::string(" and ") + column + " in (select SportName from Info_Game_Sports where OrgID = ?1 and GameID = " +
               game + " union select SportEnroll from Info_Game_Sports where OrgID = ?1 and GameID = " + game + ")";
    }
    return sql;
}

// The first athlete of the check's own table, else of the register, with
// the columns the reply needs.
DemoRow findVerifyAthlete(const DemoDatabase& db, const RecordedRequest& req)
{
    // The loop goes on only past empty values; the first key with a value returns from inside it,
    // found or not.
    for (const VerifyKey& key : kVerifyKeys) {
        const std::string value = req.value(key.request);
        if (value.empty())
            continue;
        // These two must stay first: the SQL below names them ?1 and ?2, and the sport condition
        // numbers its own values after them.
        Params params{req.value("orgid"), value};
        std::string sql = std::string("select AthleteID, Name, Gender, BirthYear, NativePlace, Sport, Unit, EnrollID, "
                                      "Coach, Remark, IDCardNo, IsNonLocal, IsProfessional, NeedFinger from "
                                      "Demo_Verify_Athletes where OrgID = ?1 and ") +
                          key.checkColumn + " = ?2";
        sql += verifySportCondition(req, "Sport", params);
        // Several athletes can share a name; the lowest AthleteID is then taken, so repeated
        // checks give the same one.
        auto rows = db.query(sql + " order by AthleteID limit 1", params);
        if (!rows.empty())
            return rows.front();
        // A card or enrolment number can only be matched in the check's own table, so the search
        // ends with an empty row, which the caller reports as not found.
        if (!key.registerColumn)
            return {};
        // The list is built anew because the first condition may have appended a sport and a game;
        // without this the second condition would number its placeholders behind those leftovers.
        params = {req.value("orgid"), value};
        // The aliases and constants give a register row the same column names as the check's own
        // table, so the reply is built one way for both. NeedFinger is fixed at 1 here.
        sql = std::string("select fGlid as AthleteID, fXM as Name, fXB as Gender, fGL as BirthYear, '' as NativePlace, "
                          "fCSXM as Sport, fDBDW as Unit, '' as EnrollID, Coach, '' as Remark, IDCardNo, "
                          "0 as IsNonLocal, 0 as IsProfessional, 1 as NeedFinger from tbAthlete_Info where "
                          "OrgID = ?1 and ") +
              key.registerColumn + " = ?2";
        sql += verifySportCondition(req, "fCSXM", params);
        rows = db.query(sql + " order by fGlid limit 1", params);
        return rows.empty() ? DemoRow() : rows.front();
    }
    return {};
}

// The card a read on the athlete page stored in the run, else the one the
// seed keeps; nothing without either.
std::optional<JsonValue> verifyCardInfo(const DemoDatabase& db, const std::string& org, const std::string& athlete)
{
    DemoRow card = demoStoredCard(athlete);
    if (!card.empty()) {
        // The stored card has its picture under photostr, while the loop below reads photo.
        card["photo"] = card["photostr"];
    } else {
        const auto rows = db.query("select Name as name, Gender as gender, Nation as nation, Birthday as birthday, "
                                   "Address as address, IDCard as idcard, Org as org, Term as term, Photo as photo "
                                   "from Demo_Verify_Cards where OrgID = ?1 and AthleteID = ?2",
                                   {org, athlete});
        // No value, rather than an object of empty texts, lets the caller leave idcardinfo out of
        // the reply.
        if (rows.empty())
            return std::nullopt;
        card = rows.front();
    }
    JsonValue info = JsonValue::object();
    for (const char* key : {"photo", "nation", "birthday", "address", "idcard", "org", "term", "gender", "name"})
        info.add(key, JsonValue::string(at(card, key)));
    return info;
}

}  // namespace

// Returns false, with out untouched, for any other functitle, so the caller can try something
// else. True means that out holds the answer, which may be an error.
bool verifyInfoAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    if (req.value("functitle") != "verifyinfo")
        return false;
    const DemoDatabase db(database);
    const DemoRow athlete = findVerifyAthlete(db, req);
    if (athlete.empty()) {
        out = Reply::error(-1, "未找到该运动员！");
        return true;
    }
    const std::string id = at(athlete, "AthleteID");
    const std::vector<std::string> fingers = demoStoredFingerNames(id);
    JsonValue row = JsonValue::object();
    auto text = [&row](const char* key, const std::string& value) { row.add(key, JsonValue::string(value)); };
    text("athleteid", id);
    text("name", at(athlete, "Name"));
    text("gender", at(athlete, "Gender"));
    text("birthyear", at(athlete, "BirthYear"));
    text("nativeplace", at(athlete, "NativePlace"));
    text("sport", at(athlete, "Sport"));
    text("unit", at(athlete, "Unit"));
    text("enrollid", at(athlete, "EnrollID"));
    text("coach", at(athlete, "Coach"));
    text("remark", at(athlete, "Remark"));
    text("idcard", at(athlete, "IDCardNo"));
    text("isnonlocal", at(athlete, "IsNonLocal"));
    text("isprofessional", at(athlete, "IsProfessional"));
    text("photo", demoStoredPicture("athlete/" + id + "/0"));
    if (auto card = verifyCardInfo(db, req.value("orgid"), id))
        row.add("idcardinfo", std::move(*card));
    // Two stored fingers read "已采集2枚"; the count and the fingerlist below come from the same names
    // and so agree.
    text("finger", fingers.empty() ? "未采集" : "已采集" + std::to_string(fingers.size()) + "枚");
    text("needfinger", at(athlete, "NeedFinger"));
    row.add("fingerlist", demoFingerListRows(fingers));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    out = Reply::rows(std::move(rows), 8);
    return true;
}

// The inner join keeps those games of the organisation that are also entered in Demo_Verify_Games;
// the pairs map the column names to the reply's keys.
Reply verifyGameList(const std::string& database, const RecordedRequest& req)
{
    return columnRowsOf(demoQuery(database,
                                  "select g.GameName, g.GameID, g.OrgID from Info_Games g join Demo_Verify_Games v "
                                  "on v.OrgID = g.OrgID and v.GameID = g.GameID where g.OrgID = ?1 order by g.GameID",
                                  {req.value("orgid")}),
                        {{"gamename", "GameName"}, {"gameid", "GameID"}, {"orgid", "OrgID"}});
}

Reply staffGroupNo(const std::string& database, const RecordedRequest& req)
{
    // A staff member without a group gets 0, which stays distinct from an unknown staff id: that
    // gives no row and the error below.
    const auto rows = demoQuery(database, "select ifnull(GroupNo, 0) as GroupNo from Info_Staff where OrgID = ?1 and "
                                          "StaffID = ?2",
                                {req.value("orgid"), req.value("staffid")});
    if (rows.empty())
        return Reply::error(-1, "未找到该工作人员！");
    return rowsOf({{"groupno", at(rows.front(), "GroupNo")}});
}

}  // namespace devserver
