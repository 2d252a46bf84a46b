// Demo answers of the enrolment business requests: each athlete's latest
// request with its type, old and new value and state, the commands that file,
// decide and withdraw it, and the record keys the athlete page reads back.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <map>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Waiting, rejected and approved, as the record's changedeclare reports them.
constexpr const char* kWaiting = "2";
constexpr const char* kRejected = "3";
// Also compared with the athlete record's statusint in addEnrollRequestKeys, which is a different
// field from the request's state.
constexpr const char* kApproved = "4";

// When found is false the four texts are empty. oldValue is what the record held when the request
// was filed, and cancelling an approval writes it back.
struct StoredRequest {
    bool found = false;
    std::string type, oldValue, newValue, state;
};

StoredRequest latestRequest(const std::string& db, const std::string& orgId, const std::string& athleteId)
{
    StoredRequest out;
    // No order is needed: fileRequest deletes an athlete's earlier row before it inserts, which
    // leaves one request per athlete.
    const auto rows = demoQuery(db, "select fChangeType, fOldValue, fNewValue, fChangeDeclare from tbAthlete_Change "
                                    "where OrgID = ?1 and fGlid = ?2",
                                {orgId, athleteId});
    if (rows.empty())
        return out;
    const DemoRow& r = rows.front();
    out = {true, r.at("fChangeType"), r.at("fOldValue"), r.at("fNewValue"), r.at("fChangeDeclare")};
    return out;
}

std::string extraValue(const std::string& db, const std::string& orgId, const std::string& athleteId,
                       const std::string& key)
{
    // Where several rows hold the key, the one inserted last wins. A missing key and an empty
    // value both read as "".
    const auto rows = demoQuery(db, "select InfoValue from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and "
                                    "InfoKey = ?3 order by rowid desc limit 1",
                                {orgId, athleteId, key});
    return rows.empty() ? std::string() : rows.front().at("InfoValue");
}

void setExtraValue(const std::string& db, const std::string& orgId, const std::string& athleteId,
                   const std::string& key, const std::string& value)
{
    // Delete and insert together leave a single row for the key. An empty value stops after the
    // delete, so setting "" removes the key.
    demoQuery(db, "delete from tbAthlete_Info_Extra where OrgID = ?1 and fGlid = ?2 and InfoKey = ?3",
              {orgId, athleteId, key}, true);
    if (!value.empty())
        demoQuery(db, "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) values (?1, ?2, ?3, ?4)",
                  {orgId, athleteId, key, value}, true);
}

// Where a request type's value stands in the record: a column of the
// athlete's row, or a key of its extra values.
struct ValuePlace {
    // At most one of the two is set. Both null means the type is unknown, which fileRequest
    // refuses.
    const char* column;
    const char* extraKey;
};

ValuePlace placeOf(const std::string& type)
{
    // Several types may share one place: "1", "2", "10" and "15" all stand in fDBDW. The column
    // names go into SQL text, so they must remain literals of this table.
    static const std::map<std::string, ValuePlace> places = {
        {"0", {"fCSXM", nullptr}},          {"1", {"fDBDW", nullptr}},         {"2", {"fDBDW", nullptr}},
        {"3", {nullptr, "trainingplace"}},  {"4", {"IDCardNo", nullptr}},      {"5", {nullptr, "cardno"}},
        {"6", {nullptr, "enrollid_state"}}, {"7", {nullptr, "scoreunit"}},     {"8", {nullptr, "isnonlocal"}},
        {"10", {"fDBDW", nullptr}},         {"11", {nullptr, "scoreunit"}},    {"12", {"IDCardNo", nullptr}},
        {"13", {nullptr, "coachenroll"}},   {"14", {"IDCardNo", nullptr}},     {"15", {"fDBDW", nullptr}},
        {"17", {"fDBDW2", nullptr}},        {"18", {nullptr, "schoolgrade"}},
    };
    const auto it = places.find(type);
    return it == places.end() ? ValuePlace{nullptr, nullptr} : it->second;
}

std::string recordValue(const std::string& db, const DemoRow& athlete, const RecordedRequest& req,
                        const std::string& type)
{
    // Reads a column from the row the caller has already fetched; only an extra key costs another
    // query.
    const ValuePlace place = placeOf(type);
    if (place.column)
        return athlete.at(place.column);
    if (place.extraKey)
        return extraValue(db, req.value("orgid"), req.value("athleteid"), place.extraKey);
    return std::string();
}

// The types whose approval changes the record in the demo: sport, unit, non-local flag, coach, county.
void applyValue(const std::string& db, const RecordedRequest& req, const StoredRequest& stored,
                const std::string& from, const std::string& to)
{
    // For other types an approval changes the request's state alone. Example for type "2":
    // approving a move from unit A to 省体校 writes the new unit and keeps A as "oldunit"; cancelling
    // calls this with the values swapped, which restores A and removes "oldunit".
    const std::string& type = stored.type;
    if (type != "0" && type != "2" && type != "8" && type != "13" && type != "17")
        return;
    const std::string orgId = req.value("orgid"), athleteId = req.value("athleteid");
    // Each type let through above has a place: "0", "2" and "17" a column, "8" and "13" an extra
    // key. A type added to that test needs an entry in placeOf, or the else branch would build a
    // string from a null pointer.
    const ValuePlace place = placeOf(type);
    if (place.column)
        demoQuery(db, std::string("update tbAthlete_Info set ") + place.column + " = ?3 where OrgID = ?1 and fGlid = ?2",
                  {orgId, athleteId, to}, true);
    else
        setExtraValue(db, orgId, athleteId, place.extraKey, to);
    // The provincial sports school keeps the unit an athlete came from.
    if (type == "2" && to == "省体校")
        setExtraValue(db, orgId, athleteId, "oldunit", from);
    else if (type == "2" && from == "省体校")
        setExtraValue(db, orgId, athleteId, "oldunit", "");
}

Reply fileRequest(const std::string& db, const RecordedRequest& req, const StoredRequest& stored)
{
    const auto athletes = demoQuery(db, "select * from tbAthlete_Info where OrgID = ?1 and fGlid = ?2",
                                    {req.value("orgid"), req.value("athleteid")});
    if (athletes.empty())
        return Reply::error(-1, "没有该运动员的资料！");
    // Only a waiting request blocks a new one. A decided request is replaced further down, and
    // with it goes the chance to cancel that decision.
    if (stored.found && stored.state == kWaiting)
        return Reply::error(-2, "该运动员已有待审核的业务申请，不能再次申请！");
    const std::string type = req.value("requesttype");
    if (type != "8" && !placeOf(type).column && !placeOf(type).extraKey)
        return Reply::error(-3, "不能受理该类别的业务申请！");
    const std::string value = req.value("requestvalue");
    // The separators alone count as empty: "||" is refused, "a|" is accepted.
    if (value.empty() || value.find_first_not_of('|') == std::string::npos)
        return Reply::error(-4, "申请内容不能为空！");
    demoQuery(db, "delete from tbAthlete_Change where OrgID = ?1 and fGlid = ?2",
              {req.value("orgid"), req.value("athleteid")}, true);
    // The literal 2 is the state kWaiting and must change with it. The old value is taken from the
    // record now, at filing time, so that a later cancel can return to it.
    demoQuery(db, "insert into tbAthlete_Change (OrgID, fGlid, fChangeType, fOldValue, fNewValue, fChangeDeclare, "
                  "fUserID, fTime) values (?1, ?2, ?3, ?4, ?5, 2, ?6, datetime('now', 'localtime'))",
              {req.value("orgid"), req.value("athleteid"), type, recordValue(db, athletes.front(), req, type), value,
               req.value("userid")},
              true);
    return Reply();
}

Reply decide(const std::string& db, const RecordedRequest& req, const StoredRequest& stored)
{
    const std::string title = req.value("functitle");
    if (!stored.found)
        return Reply::error(-1, "该运动员没有业务申请！");
    std::string next;
    if (title == "requestok" || title == "requestfail") {
        // Approving and rejecting both start from the waiting state, so a second approval cannot
        // apply the value twice.
        if (stored.state != kWaiting)
            return Reply::error(-2, "该业务申请不是待审核状态，不能审核！");
        next = title == "requestok" ? kApproved : kRejected;
        if (next == kApproved)
            applyValue(db, req, stored, stored.oldValue, stored.newValue);
    } else if (title == "requestcancel") {
        // Cancelling a rejection has no value to restore, since rejecting did not touch the
        // record. Either way the request waits again and can be decided anew.
        if (stored.state != kApproved && stored.state != kRejected)
            return Reply::error(-2, "该业务申请尚未审核，不能取消审核！");
        if (stored.state == kApproved)
            applyValue(db, req, stored, stored.newValue, stored.oldValue);
        next = kWaiting;
    } else {
        // Reached for "requestundo", the remaining title the handler passes on. It removes the
        // request instead of giving it a new state.
        if (stored.state != kWaiting)
            return Reply::error(-2, "该业务申请已审核，不能撤销！");
        demoQuery(db, "delete from tbAthlete_Change where OrgID = ?1 and fGlid = ?2",
                  {req.value("orgid"), req.value("athleteid")}, true);
        return Reply();
    }
    demoQuery(db, "update tbAthlete_Change set fChangeDeclare = ?3 where OrgID = ?1 and fGlid = ?2",
              {req.value("orgid"), req.value("athleteid"), next}, true);
    return Reply();
}

}  // namespace

void addEnrollRequestKeys(const std::string& database, const RecordedRequest& req, JsonValue& record)
{
    const StoredRequest stored = latestRequest(database, req.value("orgid"), req.value("athleteid"));
    // A record without statusint gives an empty status, which keeps "enablerequestenroll" at "0".
    const JsonValue* state = record.find("statusint");
    const std::string status = state ? state->valueText() : std::string();
    const auto users = demoQuery(database, "select UserFlag from Info_User_Pass where UserID = ?1", {req.value("userid")});
    const bool reviewer = !users.empty() && users.front().at("UserFlag") == "22";
    // "0" stands for no request at all, apart from the three stored states.
    record.set("changedeclare", JsonValue::string(stored.found ? stored.state : "0"));
    record.set("changetype", JsonValue::string(stored.type));
    record.set("oldvalue", JsonValue::string(stored.oldValue));
    record.set("newvalue", JsonValue::string(stored.newValue));
    // Registered athletes may ask; the reviewing organisation's users decide.
    record.set("enablerequestenroll", JsonValue::string(status == kApproved ? "1" : "0"));
    // The state is not tested, because a decided request still offers the reviewer something to
    // do: cancelling the decision.
    record.set("enablerequestapprove", JsonValue::string(stored.found && reviewer ? "1" : "0"));
}

std::string enrollRequestCondition(const RecordedRequest& req, std::vector<std::string>& params)
{
    // The fragment starts with " and" and refers to the athlete table as a, so it belongs after an
    // existing condition of a query with that alias.
    std::string sql = " and exists (select 1 from tbAthlete_Change c where c.OrgID = a.OrgID and c.fGlid = a.fGlid";
    // The client names the type as a whole number after "b.fChangeType="; nothing of it reaches the SQL text.
    const std::string condition = req.value("queryaddon");
    const std::string marker = "b.fChangeType=";
    const auto at = condition.find(marker);
    if (at != std::string::npos) {
        const std::string digits = condition.substr(at + marker.size());
        // Takes the leading digits: "b.fChangeType=12 and x" gives "12", and text without a
        // leading digit gives "", which sets no type filter.
        const std::string type = digits.substr(0, digits.find_first_not_of("0123456789"));
        if (!type.empty()) {
            // Pushing first makes the new size the parameter's number. With two parameters already
            // present, the type becomes ?3 and a status after it ?4, so the caller must bind
            // params in this order.
            params.push_back(type);
            sql += " and c.fChangeType = ?" + std::to_string(params.size());
        }
    }
    const std::string status = req.value("status");
    // Another status, or none, leaves requests of every state in the list.
    if (status == kWaiting || status == kRejected || status == kApproved) {
        params.push_back(status);
        sql += " and c.fChangeDeclare = ?" + std::to_string(params.size());
    }
    return sql + ")";
}

void registerEnrollRequestMethods(Server& server)
{
    server.handle(Role::Org, "Interface_Athlete_Request_Function", [&server](const RecordedRequest& req) {
        const std::string db = server.config().sqliteDatabase;
        const std::string title = req.value("functitle");
        // Read once before the title is looked at, so filing and deciding judge the same stored
        // state.
        const StoredRequest stored = latestRequest(db, req.value("orgid"), req.value("athleteid"));
        if (title == "requestnew")
            return fileRequest(db, req, stored);
        if (title == "requestok" || title == "requestfail" || title == "requestcancel" || title == "requestundo")
            return decide(db, req, stored);
        return Reply::error(-1, "未知的业务申请命令：" + title);
    });
}

}  // namespace devserver
