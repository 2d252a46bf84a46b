// Demo answers of the on-site results page for a game with on-site schedule
// rows (VRS_Onsite_Schedule): the schedule, every list of a schedule item and
// heat, the draw and every write, stored per schedule item, heat and lane so
// that a re-read shows them. Places come from the order of the results.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"
#include "DevServer_Private.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace devserver {
namespace {

// A result text as a number, a time with minutes or hours in seconds; NaN
// for no number (an empty mark, a status code, a trial sign).
double resultValue(const std::string& text)
{
    // Each colon-separated part is worth sixty of the part after it, so the sum so far is
    // multiplied by 60 before the next part is added. "1:02:03.4" runs 1, then 1 * 60 + 2 = 62,
    // then 62 * 60 + 3.4 = 3723.4. Plain "10.85" or "7.85" passes the loop once, so one function
    // serves times, distances and bar heights.
    double value = 0;
    const char* at = text.c_str();
    for (;;) {
        char* end = nullptr;
        const double part = std::strtod(at, &end);
        // strtod leaves end at the start when it finds no number there. That catches "DNS", "X",
        // "-" and the empty text, and also a colon with nothing after it, such as "1:".
        if (end == at)
            return NAN;
        value = value * 60 + part;
        // Anything but a colon ends the number, and text behind it is ignored. The strict check of
        // a typed mark is therefore left to markOfKind.
        if (*end != ':')
            return value;
        at = end + 1;
    }
}

// ---- marks -----------------------------------------------------------------------------------
// The marks the stand-in takes, as a results server would: times (10.85,
// 1:02.35, 1:02:03.4) for heats and laps, distances in metres (7.85), the
// trial signs and the status codes (NM too, which the printed legends name).
// A mark is read as users type it: blanks around, small letters and
// full-width characters; it is stored in its plain form. A write holding
// any other mark is refused whole.
enum class MarkKind { Time, Distance, HeightTrial };

// Goes through the bytes of UTF-8 text once: the known multi-byte forms are replaced by their
// ASCII character, everything else is copied. Blanks are cut last, so full-width blanks, by then
// ordinary spaces, are trimmed too. A result of only blanks comes back empty, which the writes
// take as clearing the mark.
std::string plainMark(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // These characters are three bytes long in UTF-8 and start with 0xEF; the length test
        // keeps the two reads after it inside the text when it is cut short.
        if (c == 0xEF && i + 2 < text.size()) {
            // U+FF01..U+FF5E, the full-width forms of "!" to "~".
            const unsigned code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6)
                                  | (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            // The full-width block runs parallel to ASCII at a distance of 0xFEE0. The full-width
            // digit one is EF BC 91, which decodes to 0xFF11, and 0xFF11 - 0xFEE0 = 0x31, the
            // character "1". Other characters starting with 0xEF fall through and are copied byte
            // by byte.
            if (code >= 0xFF01 && code <= 0xFF5E) {
                out += static_cast<char>(code - 0xFEE0);
                i += 3;
                continue;
            }
        }
        // compare stops at the end of the text, so one or two bytes left over simply differ from
        // the pattern and nothing is read past the end.
        if (text.compare(i, 3, "\xE3\x80\x80") == 0) {  // ideographic space
            out += ' ';
            i += 3;
            continue;
        }
        if (text.compare(i, 2, "\xC3\x97") == 0) {  // the multiplication sign for a failed trial
            out += 'X';
            i += 2;
            continue;
        }
        // Only ASCII letters are raised, by arithmetic that does not depend on the locale. Bytes
        // of other characters pass unchanged, so a mark with foreign text keeps it and is then
        // refused by markOfKind.
        out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        ++i;
    }
    const auto first = out.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

// Expects the plain form from plainMark, with capitals and no blanks around it. An empty mark fits
// no kind, so a caller that lets marks be cleared has to test for empty first, as refusedMark
// does.
bool markOfKind(const std::string& mark, MarkKind kind)
{
    // The patterns are compiled once and must match the whole mark. Up to three digits may stand
    // alone as seconds, so "62.35" passes, but after a colon the value stops at 59: "1:02.35"
    // passes and "1:62" does not. Fractions have at most three digits.
    static const std::regex time(R"(\d{1,3}(\.\d{1,3})?|\d{1,2}:[0-5]\d(\.\d{1,3})?|\d{1,2}:[0-5]\d:[0-5]\d(\.\d{1,3})?)");
    static const std::regex metres(R"(\d{1,3}(\.\d{1,2})?)");
    switch (kind) {
    case MarkKind::Time:
        return std::regex_match(mark, time) || mark == "DNS" || mark == "DNF" || mark == "DQ" || mark == "DSQ"
               || mark == "NM";
    // The pattern alone would let "0" and "0.00" through, hence the extra test for a value above
    // zero. "7.85" passes, while "7.855" has one decimal too many.
    case MarkKind::Distance:
        return (std::regex_match(mark, metres) && resultValue(mark) > 0) || mark == "X" || mark == "-"
               || mark == "DNS" || mark == "DQ" || mark == "NM";
    // A trial over the bar carries no measure, so numbers are refused here. The sign for a cleared
    // bar is the letter O; the digit zero does not match.
    case MarkKind::HeightTrial:
        return mark == "O" || mark == "X" || mark == "-" || mark == "DNS" || mark == "DQ";
    }
    return false;
}

// The message quotes the text as it was typed, not its plain form, so that the user finds it again
// on the page. Its list of forms repeats by hand what markOfKind accepts, so a change to one needs
// the same change in the other.
std::string markRefusalText(const std::string& typed, MarkKind kind)
{
    const std::string head = "成绩“" + typed + "”无效，";
    switch (kind) {
    case MarkKind::Time:
        return head + "请输入时间（如 10.85、1:02.35、1:02:03.4）或 DNS、DNF、DQ、DSQ、NM！";
    case MarkKind::Distance:
        return head + "请输入远度（米，如 7.85）、X（犯规）、-（免跳）或 DNS、DQ、NM！";
    case MarkKind::HeightTrial:
        return head + "请输入 O（成功）、X（失败）、-（免跳）或 DNS、DQ！";
    }
    return head;
}

// The refusal of a write whose rows hold a mark of none of the kind's forms;
// an empty result clears the mark and passes.
std::optional<Reply> refusedMark(const JsonValue& rows, MarkKind kind)
{
    // Stops at the first bad mark and names that one alone. A row without a "result" key reads as
    // empty and passes. Nothing is stored here, which lets laneWrite check every row before it
    // writes the first.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonValue* value = rows.at(i).find("result");
        const std::string typed = value ? value->valueText() : std::string();
        const std::string mark = plainMark(typed);
        if (!mark.empty() && !markOfKind(mark, kind))
            return Reply::error(-1, markRefusalText(typed, kind));
    }
    return std::nullopt;
}

// The order is fixed by the SQL: ?1 is the organisation, ?2 the game and ?3 the schedule item.
// Callers append their own values behind these, so the first added value is ?4.
Params key(const RecordedRequest& req)
{
    return {req.value("orgid"), req.value("gameid"), req.value("scheduleid")};
}

// Every value goes out as JSON text, numbers and flags included, in the order of the pairs.
JsonValue object(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    return row;
}

// The count is that of the rows sent. A row whose lane or entry matched nothing in the table is
// counted as well.
Reply written(std::size_t rows)
{
    return rowsOf({{"rowcounts", std::to_string(rows)}});
}

// The rows of a write's Base64 row data; false for anything but an array of objects.
bool writtenRows(const RecordedRequest& req, JsonValue& rows)
{
    // The array is emptied first and filled only in the last step, so a failed call leaves no
    // half-read rows behind. Missing row data is not a failure: it gives true with no rows, and a
    // caller that needs at least one row has to test for that itself.
    rows = JsonValue::array();
    const std::string base64 = req.value("resultdata");
    if (base64.empty())
        return true;
    const auto text = detail::base64Decode(base64);
    if (!text)
        return false;
    auto parsed = JsonValue::parse(std::string_view(*text));
    if (!parsed || !parsed->isArray())
        return false;
    // Each element is checked up front because the writes look up keys in every row through field,
    // which expects an object.
    for (std::size_t i = 0; i < parsed->size(); ++i)
        if (!parsed->at(i).isObject())
            return false;
    rows = std::move(*parsed);
    return true;
}

// A missing key and an empty value look the same to the caller, both as empty text.
std::string field(const JsonValue& row, const char* key)
{
    const JsonValue* value = row.find(key);
    return value ? value->valueText() : std::string();
}

// The lane of a written row: the lane, or a bib number's lane.
std::string laneOf(const std::string& db, const RecordedRequest& req, const JsonValue& row)
{
    // A lane given in the row wins over the bib number. Otherwise the bib is looked up inside the
    // heat of the request, so the same number in another heat is not taken. An unknown bib gives
    // an empty lane.
    if (!field(row, "laneno").empty())
        return field(row, "laneno");
    const auto found = demoQuery(db,
                                 "select LaneNo from VRS_Onsite_Entry where OrgID = ?1 and GameID = ?2 and "
                                 "ScheduleID = ?3 and HeatNo = ?4 and AthleteNumbers = ?5",
                                 {req.value("orgid"), req.value("gameid"), req.value("scheduleid"),
                                  req.value("heatno"), field(row, "bibnumber")});
    return found.empty() ? std::string() : at(found.front(), "LaneNo");
}

// An empty row stands for "no such item". The callers test empty() and answer with an error before
// they read a column or write anything.
DemoRow schedule(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db, "select * from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3",
                                key(req));
    return rows.empty() ? DemoRow() : rows.front();
}

// Adding 0 makes SQLite compare the bound text as a number. A heat of 0 or below opens the
// condition to the whole item, so "0" and "-1" list all heats, while "2" lists heat 2 alone. The
// order by heat and lane is what the unranked lists show, and ArrangeID settles equal lanes.
const char* const kEntrySql =
    "select * from VRS_Onsite_Entry where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3 and (?4 + 0 <= 0 or HeatNo = ?4 + 0) "
    "order by HeatNo, LaneNo, ArrangeID";

std::vector<DemoRow> entries(const std::string& db, const RecordedRequest& req, const std::string& heat)
{
    Params params = key(req);
    // A request without a heat counts as heat 0, which means the whole item.
    params.push_back(heat.empty() ? "0" : heat);
    return demoQuery(db, kEntrySql, params);
}

// Places by result: the faster time, or for field events the farther mark, first.
std::vector<int> placesOf(const std::vector<DemoRow>& rows, bool higherWins, bool perHeat)
{
    // A place is one more than the number of better results, so equal results share a place and
    // the next one is skipped: 10.85, 10.85 and 10.90 give 1, 1 and 3. The answer runs parallel to
    // rows, and 0 marks a row with no countable result, such as "DNS".
    std::vector<int> places(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double mine = resultValue(at(rows[i], "Result"));
        if (std::isnan(mine))
            continue;
        int place = 1;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // With perHeat, only rows of the same heat are compared, so each heat has its own
            // first place although the rows come in one list.
            if (perHeat && at(rows[j], "HeatNo") != at(rows[i], "HeatNo"))
                continue;
            const double other = resultValue(at(rows[j], "Result"));
            if (!std::isnan(other) && (higherWins ? other > mine : other < mine))
                ++place;
        }
        places[i] = place;
    }
    return places;
}

// Decides two things at once: that a larger result is the better one in placesOf, and that the
// schedule list reports event type "2".
bool fieldEvent(const DemoRow& item)
{
    return number(at(item, "IsHeight")) > 0 || number(at(item, "IsDistance")) > 0;
}

// ---- schedule and status -------------------------------------------------------------

// "match" names a match, or by its number one schedule item (the LED event introduction).
Reply onsiteSchedulesList(const std::string& db, const RecordedRequest& req)
{
    // An empty match lists every item of the sport. A text such as "12" also finds schedule item
    // 12, because ?4 + 0 turns it into a number for the comparison with ScheduleID.
    const std::string match = req.value("match");
    const auto items = demoQuery(db,
                                 "select * from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 and SportID = ?3 "
                                 "and (?4 = '' or MatchName = ?4 or ScheduleID = ?4 + 0) order by MatchID, StartTime, ScheduleID",
                                 {req.value("orgid"), req.value("gameid"), req.value("sportid"), match});
    // Pairs of reply key and table column. The loop below copies each pair as text, so a further
    // column needs one more pair here and no other change.
    const std::pair<const char*, const char*> keys[] = {
        {"matchid", "MatchID"}, {"matchname", "MatchName"}, {"gamedate", "GameDate"}, {"session", "Session"},
        {"scheduleid", "ScheduleID"}, {"eventid", "EventID"}, {"groupid", "GroupID"}, {"gender", "Gender"},
        {"eventname", "EventName"}, {"groupname", "GroupName"}, {"sportid", "SportID"}, {"sportenroll", "SportEnroll"},
        {"round", "Round"}, {"roundno", "RoundNo"}, {"starttime", "StartTime"}, {"venue", "Venue"},
        {"eventtitle", "EventTitle"}, {"eventclass", "EventClass"}, {"eventdistance", "EventDistance"},
        {"ismerged", "IsMerged"}, {"mergedeventid", "MergedEventID"}, {"mergedeventclass", "MergedEventClass"},
        {"mergedeventtitle", "MergedEventTitle"}, {"needplan", "NeedPlan"}, {"needcheck", "NeedCheck"},
        {"needlap", "NeedLap"}, {"isheight", "IsHeight"}, {"isdistance", "IsDistance"}, {"isallround", "IsAllround"},
        {"arrangestatus", "ArrangeStatus"}, {"resultstatus", "ResultStatus"}, {"confirmstatus", "ConfirmStatus"},
        {"heatcounts", "HeatCounts"}, {"arrangepublished", "ArrangePublished"},
        {"startlistpublished", "StartlistPublished"}, {"resultpublished", "ResultPublished"},
        {"resultlistpublished", "ResultlistPublished"}, {"rankpublished", "RankPublished"},
        {"ranklistpublished", "RanklistPublished"}};
    JsonValue rows = JsonValue::array();
    rows.reserve(items.size());
    for (const DemoRow& item : items) {
        JsonValue row = JsonValue::object();
        for (const auto& [out, in] : keys)
            row.add(out, JsonValue::string(at(item, in)));
        // This value has no column of its own; it is worked out from the height and distance
        // flags, "2" for a field event and "1" for the rest.
        row.add("eventtype", JsonValue::string(fieldEvent(item) ? "2" : "1"));
        // The LED schedule reads the round number under this spelling.
        row.add("Roundno", JsonValue::string(at(item, "RoundNo")));
        rows.append(std::move(row));
    }
    return listReply(std::move(rows));
}

Reply scheduleStatus(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    // Wind is kept per heat in a table of its own, while the other values belong to the whole
    // item. A heat with no wind written yet answers with an empty text, not with an error.
    const auto wind = demoQuery(db,
                                "select Wind from VRS_Onsite_Wind where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3 "
                                "and HeatNo = ?4 + 0",
                                {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno")});
    JsonValue rows = JsonValue::array();
    rows.append(object({{"arrangepublished", at(item, "ArrangePublished")},
                        {"startlistpublished", at(item, "StartlistPublished")},
                        {"resultpublished", at(item, "ResultPublished")},
                        {"resultlistpublished", at(item, "ResultlistPublished")},
                        {"rankpublished", at(item, "RankPublished")},
                        {"ranklistpublished", at(item, "RanklistPublished")},
                        {"eventdistance", at(item, "EventDistance")},
                        {"wind", wind.empty() ? std::string() : at(wind.front(), "Wind")},
                        {"isdistance", at(item, "IsDistance")},
                        {"isheight", at(item, "IsHeight")}}));
    return listReply(std::move(rows));
}

// Judges with a row in the on-site table are answered from it. For anyone else the request goes
// unchanged to the handler that held this title before, which addOnsiteTitles passes in as
// fallback.
Reply onsiteJudgePower(const std::string& db, const RecordedRequest& req, const Handler& fallback)
{
    const auto rows = demoQuery(db, "select Power from VRS_Onsite_Judges where OrgID = ?1 and GameID = ?2 and StaffID = ?3",
                                {req.value("orgid"), req.value("gameid"), req.value("mstaffid")});
    if (rows.empty())
        return fallback(req);
    return rowsOf({{"jusgepower", at(rows.front(), "Power")}});
}

// ---- lists -----------------------------------------------------------------------------------

// One row of the athlete lists, the keys the page's lists read.
JsonValue athleteRow(const DemoRow& item, const DemoRow& entry, int rowNo, int place, int heatPlace)
{
    // A place of 0 becomes an empty text, so the page shows no place instead of a zero. The lap,
    // height and distance lists pass 0 for both places, and the lap list then sets a result and
    // place of its own over these.
    return object({{"rowno", std::to_string(rowNo)},
                   {"eventid", at(item, "EventID")},
                   {"eventtitle", at(item, "EventTitle")},
                   {"eventclass", at(item, "EventClass")},
                   {"arrangeid", at(entry, "ArrangeID")},
                   {"heatno", at(entry, "HeatNo")},
                   {"laneno", at(entry, "LaneNo")},
                   {"delegation", at(entry, "Delegation")},
                   {"athletenames", at(entry, "AthleteNames")},
                   {"athletenumbers", at(entry, "AthleteNumbers")},
                   {"checkstatus", at(entry, "CheckStatus")},
                   {"checktime", at(entry, "CheckTime")},
                   {"result", at(entry, "Result")},
                   {"reactiontime", at(entry, "ReactionTime")},
                   {"point", at(entry, "Point")},
                   {"heatplace", heatPlace > 0 ? std::to_string(heatPlace) : std::string()},
                   {"place", place > 0 ? std::to_string(place) : std::string()},
                   {"resultdiff", ""},
                   {"recordstate", ""},
                   {"remark", at(entry, "Remark")}});
}

// Adds an entry's further keys to its list row.
using RowExtra = std::function<void(const DemoRow& entry, JsonValue& row)>;

// Builds the start, check, entry, result and rank lists from one set of rows. The caller chooses
// the heat, whether rows are sorted by place, and what extra adds to each row. An unknown schedule
// item is an error, while an item without entries gives an empty list.
Reply onsiteAthleteList(const std::string& db, const RecordedRequest& req, const std::string& heat, bool ranked,
                        const RowExtra& extra = RowExtra())
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    auto rows = entries(db, req, heat);
    const bool higher = fieldEvent(item);
    // Both calls see only the rows loaded for this heat. If one heat was asked for, "place"
    // therefore counts inside that heat and equals "heatplace"; the two differ when the whole item
    // is loaded.
    const std::vector<int> places = placesOf(rows, higher, false);
    const std::vector<int> heatPlaces = placesOf(rows, higher, true);
    // Positions are sorted instead of the rows, because places and heatPlaces are looked up by the
    // original position and would no longer fit once the rows moved.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Rows without a place count as 9999 and go to the end. The sort is stable, so tied rows keep
    // their order by heat and lane. Places 2, 0 and 1 give the order third, first, second row.
    if (ranked)
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return (places[a] ? places[a] : 9999) < (places[b] ? places[b] : 9999);
        });
    JsonValue out = JsonValue::array();
    out.reserve(rows.size());
    int rowNo = 0;
    for (std::size_t i : order) {
        // Row numbers count in output order, after sorting, so they run from 1 without gaps even
        // where places are shared or missing.
        JsonValue row = athleteRow(item, rows[i], ++rowNo, places[i], heatPlaces[i]);
        if (extra)
            extra(rows[i], row);
        out.append(std::move(row));
    }
    return listReply(std::move(out));
}

// Answers with exactly one row, since the request names a single schedule item; the counts are
// those that qualifyPlan and drawLanes store.
Reply planList(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    JsonValue rows = JsonValue::array();
    rows.append(object({{"rowno", "1"},
                        {"eventid", at(item, "EventID")},
                        {"eventtitle", at(item, "EventTitle")},
                        {"eventclass", at(item, "EventClass")},
                        {"round", at(item, "Round")},
                        {"heatcounts", at(item, "HeatCounts")},
                        {"placecounts", at(item, "PlaceCounts")},
                        {"resultcounts", at(item, "ResultCounts")}}));
    return listReply(std::move(rows));
}

Reply lapList(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    const int lap = number(req.value("lapno"));
    // Laps are named by the distance run, in steps of 50 and below the full distance. For 400
    // metres that allows 0, 50 and so on to 350, while 60 and 400 are refused. The lower limit of
    // 50 keeps lap 0 valid for an item with a shorter distance or none.
    if (lap < 0 || lap % 50 != 0 || lap >= std::max(50, number(at(item, "EventDistance"))))
        return Reply::error(-199, "没有该分段成绩！");
    JsonValue out = JsonValue::array();
    int rowNo = 0;
    // Every entry gets a row, whether or not its lap is stored, so the page can show empty fields
    // to type into.
    for (const DemoRow& entry : entries(db, req, req.value("heatno"))) {
        const auto laps = demoQuery(db,
                                    "select Result, Place from VRS_Onsite_Lap where OrgID = ?1 and GameID = ?2 and "
                                    "ScheduleID = ?3 and HeatNo = ?4 + 0 and LaneNo = ?5 + 0 and LapNo = ?6 + 0",
                                    {req.value("orgid"), req.value("gameid"), req.value("scheduleid"),
                                     at(entry, "HeatNo"), at(entry, "LaneNo"), std::to_string(lap)});
        JsonValue row = athleteRow(item, entry, ++rowNo, 0, 0);
        // The result and place keys already hold the values of the whole race from athleteRow.
        // They are set anew here, so that the lap list does not show a final time as a lap time.
        row.set("lapno", JsonValue::string(std::to_string(lap)));
        row.set("result", JsonValue::string(laps.empty() ? std::string() : at(laps.front(), "Result")));
        row.set("place", JsonValue::string(laps.empty() ? std::string() : at(laps.front(), "Place")));
        out.append(std::move(row));
    }
    return listReply(std::move(out));
}

// Height and distance trials share one table. Kind 1 is a height trial, with the height's number
// as trialKey; kind 2 is a distance trial, with trialKey 0. The values must agree with those given
// to storeTrial, or written trials will not be found again.
std::vector<DemoRow> trials(const std::string& db, const RecordedRequest& req, const DemoRow& entry, int kind,
                            int trialKey)
{
    return demoQuery(db,
                     "select TrialNo, Result, Wind from VRS_Onsite_Trial where OrgID = ?1 and GameID = ?2 and "
                     "ScheduleID = ?3 and HeatNo = ?4 + 0 and LaneNo = ?5 + 0 and Kind = ?6 + 0 and TrialKey = ?7 + 0 "
                     "order by TrialNo",
                     {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), at(entry, "HeatNo"),
                      at(entry, "LaneNo"), std::to_string(kind), std::to_string(trialKey)});
}

Reply heightList(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    const Params heatKey = {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno")};
    int heightNo = number(req.value("heightno"));
    // A negative number asks for the newest height of the heat, so the page can open the list
    // without knowing how many heights exist.
    if (heightNo < 0) {
        const auto last = demoQuery(db,
                                    "select max(HeightNo) as HeightNo from VRS_Onsite_Height where OrgID = ?1 and "
                                    "GameID = ?2 and ScheduleID = ?3 and HeatNo = ?4 + 0",
                                    heatKey);
        heightNo = last.empty() ? 0 : number(at(last.front(), "HeightNo"));
    }
    Params params = heatKey;
    params.push_back(std::to_string(heightNo));
    const auto height = demoQuery(db,
                                  "select Height from VRS_Onsite_Height where OrgID = ?1 and GameID = ?2 and "
                                  "ScheduleID = ?3 and HeatNo = ?4 + 0 and HeightNo = ?5 + 0",
                                  params);
    JsonValue out = JsonValue::array();
    // A height that was not created gives an empty list rather than an error, so a heat without
    // any heights yet is an ordinary answer.
    if (height.empty())
        return listReply(std::move(out));
    int rowNo = 0;
    for (const DemoRow& entry : entries(db, req, req.value("heatno"))) {
        JsonValue row = athleteRow(item, entry, ++rowNo, 0, 0);
        row.set("heightno", JsonValue::string(std::to_string(heightNo)));
        row.set("height", JsonValue::string(at(height.front(), "Height")));
        std::string marks[3];
        int fails = 0, made = 0;
        for (const DemoRow& t : trials(db, req, entry, 1, heightNo)) {
            const int n = number(at(t, "TrialNo"));
            // Trial numbers count from 1 and the array from 0. The range test keeps a stored
            // number outside 1 to 3 from writing beyond the array.
            if (n >= 1 && n <= 3)
                marks[n - 1] = at(t, "Result");
        }
        // Any mark counts as a trial taken, a pass "-" included, but only X counts as a failure.
        // The marks X and O with an empty third trial give trialcount 2 and failcount 1.
        for (const std::string& m : marks) {
            made += m.empty() ? 0 : 1;
            fails += m == "X" || m == "x" ? 1 : 0;
        }
        for (int n = 0; n < 3; ++n)
            row.add("trial" + std::to_string(n + 1), JsonValue::string(marks[n]));
        row.add("allowcount", JsonValue::string("3"));
        row.add("trialcount", JsonValue::string(std::to_string(made)));
        row.add("failcount", JsonValue::string(std::to_string(fails)));
        out.append(std::move(row));
    }
    return listReply(std::move(out));
}

Reply distanceList(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    JsonValue out = JsonValue::array();
    int rowNo = 0;
    for (const DemoRow& entry : entries(db, req, req.value("heatno"))) {
        JsonValue row = athleteRow(item, entry, ++rowNo, 0, 0);
        // Marks and winds share the index, so wind1 always belongs to trial1. Trials not yet
        // written stay as empty texts, and the row still carries all six pairs of keys.
        std::string marks[6], winds[6];
        for (const DemoRow& t : trials(db, req, entry, 2, 0)) {
            const int n = number(at(t, "TrialNo"));
            // The same guard as in heightList, here for six slots: a trial number outside 1 to 6
            // is passed over.
            if (n >= 1 && n <= 6) {
                marks[n - 1] = at(t, "Result");
                winds[n - 1] = at(t, "Wind");
            }
        }
        for (int n = 0; n < 6; ++n) {
            row.add("trial" + std::to_string(n + 1), JsonValue::string(marks[n]));
            row.add("wind" + std::to_string(n + 1), JsonValue::string(winds[n]));
        }
        out.append(std::move(row));
    }
    return listReply(std::move(out));
}

// The result list with its attempts: the bar heights of a height item (the
// marks of each height in one text), the trials of a distance item with
// their wind; the message names them, joined by "|". A track item has none.
Reply resultList(const std::string& db, const RecordedRequest& req)
{
    const std::string heat = req.value("heatno");
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    std::vector<std::string> names;
    // names becomes the column headings in the message, and heightNos the numbers used to fetch
    // the marks. Both are filled in the same loop, so position i means the same height in each.
    std::vector<int> heightNos;
    RowExtra extra;
    if (number(at(item, "IsHeight")) > 0) {
        // Heights are numbered separately in each heat. Over the whole item, grouping by HeightNo
        // folds height 1 of all heats into one column, and max(Height) supplies its heading. With
        // one heat chosen, each height simply stands for itself.
        for (const DemoRow& h : demoQuery(db,
                                          "select HeightNo, max(Height) as Height from VRS_Onsite_Height where "
                                          "OrgID = ?1 and GameID = ?2 and ScheduleID = ?3 and (?4 + 0 <= 0 or "
                                          "HeatNo = ?4 + 0) group by HeightNo order by HeightNo",
                                          {req.value("orgid"), req.value("gameid"), req.value("scheduleid"),
                                           heat.empty() ? "0" : heat})) {
            names.push_back(at(h, "Height"));
            heightNos.push_back(number(at(h, "HeightNo")));
        }
        // The captures by reference hold because onsiteAthleteList calls extra only while it runs,
        // before the local variables here are gone. Keeping the function longer would need copies.
        extra = [&](const DemoRow& entry, JsonValue& row) {
            for (std::size_t i = 0; i < heightNos.size(); ++i) {
                // The signs are joined in trial order: a miss followed by a clearance gives "XO".
                // A height the athlete did not attempt gives an empty text, and its key is still
                // added so that the columns stay aligned.
                std::string marks;
                for (const DemoRow& t : trials(db, req, entry, 1, heightNos[i]))
                    marks += at(t, "Result");
                row.add("result_" + std::to_string(i + 1), JsonValue::string(marks));
            }
        };
    } else if (number(at(item, "IsDistance")) > 0) {
        // An item without a positive TrialCount gets six trial columns.
        const int count = number(at(item, "TrialCount")) > 0 ? number(at(item, "TrialCount")) : 6;
        for (int n = 1; n <= count; ++n)
            names.push_back("第" + std::to_string(n) + "次");
        // count is captured by value because it lives only in this branch, and the function runs
        // after the branch has ended.
        extra = [&, count](const DemoRow& entry, JsonValue& row) {
            std::vector<std::string> marks(count), winds(count);
            for (const DemoRow& t : trials(db, req, entry, 2, 0)) {
                const int n = number(at(t, "TrialNo"));
                // Trials stored beyond the item's trial count are left out; this test also keeps
                // the index inside the vectors.
                if (n >= 1 && n <= count) {
                    marks[n - 1] = at(t, "Result");
                    winds[n - 1] = at(t, "Wind");
                }
            }
            for (int n = 0; n < count; ++n) {
                row.add("result_" + std::to_string(n + 1), JsonValue::string(marks[n]));
                row.add("wind_" + std::to_string(n + 1), JsonValue::string(winds[n]));
            }
        };
    }
    // The whole item (heat 0 or -1) comes in the order of its places.
    Reply reply = onsiteAthleteList(db, req, heat, number(heat) <= 0, extra);
    // The headings travel in the message, apart from the rows, so heights 1.80 and 1.85 give
    // "1.80|1.85" and belong to result_1 and result_2. The bar is put before every name but the
    // first.
    std::string message;
    for (std::size_t i = 0; i < names.size(); ++i)
        message += (i ? "|" : "") + names[i];
    reply.msg = message;
    return reply;
}

// Each field of a "|"-joined text under its key and number, from 1.
void addNumbered(JsonValue& row, const std::string& key, const std::string& text)
{
    int n = 0;
    // Empty fields keep their number: "a||c" gives key 1 "a", key 2 empty and key 3 "c". The loop
    // also runs when start equals the size, so an empty text still gives one empty field, and "a|"
    // gives two.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t bar = text.find('|', start);
        row.add(key + std::to_string(++n),
                JsonValue::string(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
}

Reply allroundList(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    auto rows = entries(db, req, "0");
    JsonValue out = JsonValue::array();
    int rowNo = 0;
    for (const DemoRow& entry : rows) {
        JsonValue row = object({{"rowno", std::to_string(++rowNo)},
                                {"eventtitle", at(item, "EventClass")},
                                {"delegation", at(entry, "Delegation")},
                                {"athletenames", at(entry, "AthleteNames")},
                                {"athletenumbers", at(entry, "AthleteNumbers")},
                                {"place", std::to_string(rowNo)},
                                {"score", at(entry, "Point")}});
        // The numbered keys score1, score2 and so on stand beside the plain "score" for the total.
        // Scores and Results are split the same way, so equal numbers belong to the same event as
        // long as both texts list the events in one order.
        addNumbered(row, "score", at(entry, "Scores"));
        addNumbered(row, "result", at(entry, "Results"));
        out.append(std::move(row));
    }
    Reply reply = listReply(std::move(out));
    // The message carries the names of the events, which head the numbered columns.
    reply.msg = at(item, "AllroundEvents");
    return reply;
}

// ---- writes ----------------------------------------------------------------------------------

void updateItem(const std::string& db, const RecordedRequest& req, const std::string& assignments,
                const Params& values = {})
{
    // The item's key takes ?1 to ?3, so the first of values is ?4 in the assignments. The
    // assignments text becomes part of the statement as it is: the callers pass fixed column texts
    // there and hand over variable data through values.
    Params params = key(req);
    params.insert(params.end(), values.begin(), values.end());
    demoQuery(db, "update VRS_Onsite_Schedule set " + assignments + " where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3",
              params, true);
}

Reply drawLanes(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    const auto rows = entries(db, req, "0");
    // This test also protects the arithmetic below: without rows, heats would be 0 and the next
    // division would divide by it.
    if (rows.empty())
        return Reply::error(-1, "没有参赛运动员，无法编排！");
    const int lanes = 8;
    // Both divisions round up. With 17 athletes there are (17 + 7) / 8 = 3 heats of up to (17 + 2)
    // / 3 = 6, so the heats hold 6, 6 and 5 athletes instead of 8, 8 and 1.
    const int heats = static_cast<int>((rows.size() + lanes - 1) / lanes);
    const int perHeat = static_cast<int>((rows.size() + heats - 1) / heats);
    // Athletes go heat by heat in entry order; the lanes start in the middle.
    static const int laneOrder[] = {4, 5, 3, 6, 2, 7, 1, 8};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // In the example of 17, position 6 starts heat 2 in lane 4, and position 16 is in heat 16
        // / 6 + 1 = 3 with index 16 % 6 = 4, which is lane 2.
        const int heat = static_cast<int>(i) / perHeat + 1;
        const int lane = laneOrder[static_cast<int>(i) % perHeat % lanes];
        // The entry is found by its ArrangeID, since heat and lane are the very values being
        // changed. The rows were read before the loop, so the updates do not disturb the order
        // being worked through.
        Params params = key(req);
        params.insert(params.end(), {at(rows[i], "ArrangeID"), std::to_string(heat), std::to_string(lane)});
        demoQuery(db,
                  "update VRS_Onsite_Entry set HeatNo = ?5 + 0, LaneNo = ?6 + 0 where OrgID = ?1 and GameID = ?2 and "
                  "ScheduleID = ?3 and ArrangeID = ?4 + 0",
                  params, true);
    }
    // Marks the item as drawn, after which qualifyPlan no longer changes its number of heats.
    // max(ResultStatus, 0) lifts a negative status to 0 and keeps a higher one, so a new draw does
    // not set back an item that already has results.
    updateItem(db, req, "ArrangeStatus = 1, HeatCounts = ?4 + 0, ResultStatus = max(ResultStatus, 0)",
               {std::to_string(heats)});
    return Reply();
}

Reply laneChanges(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows;
    if (!writtenRows(req, rows))
        return Reply::error(-1, "数据格式错误！");
    // Each row names its entry by arrangeid and gives the new heat and lane. Since the old lane
    // plays no part in the search, two rows that swap lanes 4 and 5 cannot pick up each other's
    // entry after the first update.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonValue& row = rows.at(i);
        Params params = key(req);
        params.insert(params.end(), {field(row, "arrangeid"), field(row, "heatno"), field(row, "laneno")});
        demoQuery(db,
                  "update VRS_Onsite_Entry set HeatNo = ?5 + 0, LaneNo = ?6 + 0 where OrgID = ?1 and GameID = ?2 and "
                  "ScheduleID = ?3 and ArrangeID = ?4 + 0",
                  params, true);
    }
    return written(rows.size());
}

Reply qualifyPlan(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows;
    if (!writtenRows(req, rows))
        return Reply::error(-1, "数据格式错误！");
    // Plan rows name an event, not a schedule item, so a row applies to every item of the game
    // with that EventID.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonValue& row = rows.at(i);
        // The number of heats changes only while an item is not drawn; afterwards it has to agree
        // with the heats the entries are really in.
        demoQuery(db,
                  "update VRS_Onsite_Schedule set HeatCounts = ?4 + 0, PlaceCounts = ?5 + 0, ResultCounts = ?6 + 0 "
                  "where OrgID = ?1 and GameID = ?2 and EventID = ?3 and ArrangeStatus <= 0",
                  {req.value("orgid"), req.value("gameid"), field(row, "eventid"), field(row, "heatcounts"),
                   field(row, "placecounts"), field(row, "resultcounts")},
                  true);
        // The counts of those who qualify by place and by result may still change after the draw,
        // so this update leaves out the status condition.
        demoQuery(db,
                  "update VRS_Onsite_Schedule set PlaceCounts = ?4 + 0, ResultCounts = ?5 + 0 where OrgID = ?1 and "
                  "GameID = ?2 and EventID = ?3",
                  {req.value("orgid"), req.value("gameid"), field(row, "eventid"), field(row, "placecounts"),
                   field(row, "resultcounts")},
                  true);
    }
    return written(rows.size());
}

// Writes one column of the entry of each row's lane in the request's heat.
// With a mark kind, a row's mark of none of its forms refuses the whole write.
Reply laneWrite(const std::string& db, const RecordedRequest& req,
                const std::function<void(const JsonValue& row, const std::string& lane)>& store,
                std::optional<MarkKind> marks = std::nullopt)
{
    // The order matters: the data, the schedule item and all marks are checked before the first
    // row is stored, so a refused write leaves the tables as they were. The heat comes from the
    // request and applies to all rows; the lane is worked out row by row and handed to store.
    JsonValue rows;
    if (!writtenRows(req, rows))
        return Reply::error(-1, "数据格式错误！");
    if (schedule(db, req).empty())
        return Reply::error(-1, "日程不存在！");
    // The check-in write passes no kind, since its rows carry a check flag instead of a mark; the
    // writes of results, laps and trials each name theirs.
    if (marks)
        if (std::optional<Reply> refusal = refusedMark(rows, *marks))
            return *refusal;
    for (std::size_t i = 0; i < rows.size(); ++i)
        store(rows.at(i), laneOf(db, req, rows.at(i)));
    return written(rows.size());
}

// Fills ?1 to ?5 in the order that kLaneWhere uses them. Values to be written are appended behind
// and start at ?6.
Params laneKey(const RecordedRequest& req, const std::string& lane)
{
    return {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno"), lane};
}

// Starts with a blank because it is joined directly to the end of an update's set list.
const char* const kLaneWhere =
    " where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3 and HeatNo = ?4 + 0 and LaneNo = ?5 + 0";

std::string nowText()
{
    const std::time_t now = std::time(nullptr);
    char text[16];
    // The local time of day takes eight characters and the closing zero, which fits the buffer of
    // 16.
    std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
    return text;
}

void storeTrial(const std::string& db, const RecordedRequest& req, const std::string& lane, int kind, int trialKey,
                const JsonValue& row)
{
    // Writing the same trial again is meant to correct it. The replacement depends on a unique key
    // of the table over heat, lane, kind, trial key and trial number; without one, a second row
    // would appear. The mark goes in as plainMark gives it, so an empty result overwrites the old
    // mark with an empty one.
    demoQuery(db,
              "insert or replace into VRS_Onsite_Trial (OrgID, GameID, ScheduleID, HeatNo, LaneNo, Kind, TrialKey, "
              "TrialNo, Result, Wind) values (?1, ?2 + 0, ?3 + 0, ?4 + 0, ?5 + 0, ?6 + 0, ?7 + 0, ?8 + 0, ?9, ?10)",
              {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno"), lane,
               std::to_string(kind), std::to_string(trialKey), field(row, "trialno"), plainMark(field(row, "result")),
               field(row, "wind")},
              true);
}

// The best distance mark of a lane becomes its result.
void storeBestMark(const std::string& db, const RecordedRequest& req, const std::string& lane)
{
    // Reads all distance trials of the lane again rather than comparing the new one with the old
    // result, so a correction downwards works too. If 7.60 and 7.85 are stored and 7.85 is changed
    // to X, the result falls back to 7.60.
    Params params = laneKey(req, lane);
    const auto marks = demoQuery(db,
                                 "select Result from VRS_Onsite_Trial where OrgID = ?1 and GameID = ?2 and "
                                 "ScheduleID = ?3 and HeatNo = ?4 + 0 and LaneNo = ?5 + 0 and Kind = 2",
                                 params);
    double best = NAN;
    std::string text;
    for (const DemoRow& m : marks) {
        const double value = resultValue(at(m, "Result"));
        // Signs and codes are NaN and are skipped, and the first real distance replaces the NaN
        // that best starts with. The original text is kept beside the number, so "7.80" is stored
        // as written and not as 7.8.
        if (!std::isnan(value) && (std::isnan(best) || value > best)) {
            best = value;
            text = at(m, "Result");
        }
    }
    // Becomes ?6 behind the five values of the lane key, which the query above has already used.
    // With no countable trial the text is still empty and clears the lane's result.
    params.push_back(text);
    demoQuery(db, std::string("update VRS_Onsite_Entry set Result = ?6") + kLaneWhere, params, true);
}

Reply createHeight(const std::string& db, const RecordedRequest& req)
{
    if (schedule(db, req).empty())
        return Reply::error(-1, "日程不存在！");
    // The height must begin with a number, because heightTrials later finds it by its value.
    if (std::isnan(resultValue(req.value("height"))))
        return Reply::error(-1, "高度数值无效！");
    const Params heatKey = {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno")};
    // Numbers run separately in each heat. ifnull turns the missing maximum of a heat without
    // heights into 0, so its first height gets number 1.
    const auto last = demoQuery(db,
                                "select ifnull(max(HeightNo), 0) as HeightNo from VRS_Onsite_Height where OrgID = ?1 "
                                "and GameID = ?2 and ScheduleID = ?3 and HeatNo = ?4 + 0",
                                heatKey);
    Params params = heatKey;
    params.push_back(std::to_string((last.empty() ? 0 : number(at(last.front(), "HeightNo"))) + 1));
    params.push_back(req.value("height"));
    demoQuery(db,
              "insert into VRS_Onsite_Height (OrgID, GameID, ScheduleID, HeatNo, HeightNo, Height) values "
              "(?1, ?2 + 0, ?3 + 0, ?4 + 0, ?5 + 0, ?6)",
              params, true);
    return Reply();
}

Reply heightTrials(const std::string& db, const RecordedRequest& req)
{
    // The page names the height by its value, while the trials are stored under its number, so the
    // number is looked up first. Comparing values lets "1.8" find a height stored as "1.80", and
    // the small tolerance absorbs rounding. A text without a number gives NaN, which matches
    // nothing.
    const double height = resultValue(req.value("height"));
    const auto heights = demoQuery(db,
                                   "select HeightNo, Height from VRS_Onsite_Height where OrgID = ?1 and GameID = ?2 and "
                                   "ScheduleID = ?3 and HeatNo = ?4 + 0",
                                   {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno")});
    int heightNo = 0;
    for (const DemoRow& h : heights)
        if (std::fabs(resultValue(at(h, "Height")) - height) < 1e-9)
            heightNo = number(at(h, "HeightNo"));
    // 0 can stand for "not found" because createHeight starts numbering at 1.
    if (heightNo == 0)
        return Reply::error(-1, "该高度未开设！");
    return laneWrite(
        db, req, [&](const JsonValue& row, const std::string& lane) { storeTrial(db, req, lane, 1, heightNo, row); },
        MarkKind::HeightTrial);
}

void setFlag(TitleAnswers& titles, const std::string& db, const char* title, const char* assignment)
{
    // The database name is copied into the handler, since the handler outlives this call. For
    // assignment only the pointer is kept, so callers must pass a string literal or other text
    // that lives as long as the handlers.
    titles[title] = [db, assignment](const RecordedRequest& req) {
        if (schedule(db, req).empty())
            return Reply::error(-1, "日程不存在！");
        updateItem(db, req, assignment);
        return Reply();
    };
}

// ---- schedule upkeep and publishing -------------------------------------------------------

// The demo's published report documents: one small PDF on the stand-in's
// central port, the query naming the schedule item and the report kind.
const char* const kReportBase = "http://127.0.0.1:6818/reports/onsite.pdf";

// Translates the report kind of the request into the column that records its publication; null
// means an unknown kind, and callers must test for it. These columns are separate from
// ArrangePublished, ResultPublished and RankPublished, which the titles set up through setFlag
// change.
const char* reportFlag(const std::string& kind)
{
    if (kind == "1")
        return "StartlistPublished";
    if (kind == "2")
        return "ResultlistPublished";
    if (kind == "9")
        return "RanklistPublished";
    return nullptr;
}

// All items and kinds lead to the same file, and only the query differs. The path in kReportBase
// must stay the one that registerOnsiteFiles serves.
std::string reportUrl(const RecordedRequest& req)
{
    return std::string(kReportBase) + "?schedule=" + req.value("scheduleid") + "&kind=" + req.value("functype");
}

Reply publishReport(const std::string& db, const RecordedRequest& req, bool undo)
{
    if (schedule(db, req).empty())
        return Reply::error(-1, "日程不存在！");
    // The test comes before the flag is used, because building a std::string from a null pointer
    // is undefined.
    const char* flag = reportFlag(req.value("functype"));
    if (!flag)
        return Reply::error(-1, "不支持的报表类别！");
    updateItem(db, req, std::string(flag) + (undo ? " = 0" : " = 1"));
    // Withdrawing a report answers with bare success, as there is no document left to open;
    // publishing returns the address.
    if (undo)
        return Reply();
    return rowsOf({{"docurl", reportUrl(req)}});
}

Reply publishedReport(const std::string& db, const RecordedRequest& req)
{
    const DemoRow item = schedule(db, req);
    if (item.empty())
        return Reply::error(-1, "日程不存在！");
    const char* flag = reportFlag(req.value("functype"));
    // The null test has to stand first, since flag is then used as the column name. An unknown
    // kind is therefore answered like a report that is not published.
    if (!flag || number(at(item, flag)) <= 0)
        return Reply::error(-1, "该报表尚未发布！");
    return rowsOf({{"docurl", reportUrl(req)}});
}

// One more than the highest number in the game: items 1, 2 and 5 lead to 6, and gaps are not
// filled. A game without items starts at 1.
int nextScheduleId(const std::string& db, const RecordedRequest& req)
{
    const auto rows = demoQuery(db, "select ifnull(max(ScheduleID), 0) + 1 as Next from VRS_Onsite_Schedule where "
                                    "OrgID = ?1 and GameID = ?2 + 0",
                                {req.value("orgid"), req.value("gameid")});
    return rows.empty() ? 1 : number(at(rows.front(), "Next"));
}

// A new schedule item in the match of that name, a new match when none has it.
void addScheduleItem(const std::string& db, const RecordedRequest& req, const std::string& match,
                     const std::string& gender, const std::string& group, const std::string& event,
                     const std::string& round, const std::string& date, const std::string& time,
                     const std::string& venue, const std::string& eventClass)
{
    // The game and sport come from the request, the rest from the arguments, because one request
    // can add many items. The text arguments all have the same type, so a swapped pair would still
    // compile; keep their order when adding a caller.
    const std::string org = req.value("orgid"), game = req.value("gameid"), sport = req.value("sportid");
    auto matchRow = demoQuery(db, "select MatchID from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 + 0 and "
                                  "MatchName = ?3 limit 1",
                              {org, game, match});
    // Only a match name not yet in the game gets a new number, one above the highest. Rows of one
    // sheet that share a name end up in one match, because the first row is already stored when
    // the second looks for it.
    if (matchRow.empty())
        matchRow = demoQuery(db, "select ifnull(max(MatchID), 0) + 1 as MatchID from VRS_Onsite_Schedule where "
                                 "OrgID = ?1 and GameID = ?2 + 0",
                             {org, game});
    const std::string matchId = matchRow.empty() ? "1" : at(matchRow.front(), "MatchID");
    // The column holds a letter, F, M or X. Any other text is stored unchanged, which covers a
    // caller that already sends the letter. The title below is built from the gender as given, so
    // that it stays readable.
    const std::string genderCode = gender == "女子" ? "F" : gender == "男子" ? "M" : gender == "混合" ? "X" : gender;
    // The request carries only the sport's number, so its name is borrowed from an item already in
    // the schedule. The first item of a sport has none to borrow from and gets an empty name.
    const auto sportRow = demoQuery(db, "select SportEnroll from VRS_Onsite_Schedule where OrgID = ?1 and "
                                        "GameID = ?2 + 0 and SportID = ?3 limit 1",
                                    {org, game, sport});
    const std::string sportName = sportRow.empty() ? std::string() : at(sportRow.front(), "SportEnroll");
    const std::string id = std::to_string(nextScheduleId(db, req));
    // The event number is the sport number followed by the schedule number as text: sport 101 and
    // item 7 give "1017". As the schedule number is new in the game, each added item forms an
    // event of its own.
    demoQuery(db,
              "insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, GameDate, "
              "StartTime, Venue, EventID, Gender, EventName, GroupName, SportEnroll, Round, RoundNo, EventTitle, "
              "EventClass) values (?1, ?2 + 0, ?3, ?4 + 0, ?5 + 0, ?6, ?7, ?8, ?9, ?3 || ?4, ?10, ?11, ?12, ?13, ?14, "
              "8, ?15, ?16)",
              {org, game, sport, id, matchId, match, date, time, venue, genderCode, event, group, sportName, round,
               gender + group + event, eventClass},
              true);
}

Reply addArrangeEvent(const std::string& db, const RecordedRequest& req)
{
    // The event name is the one value required here; other missing values are stored as empty
    // text.
    if (req.value("eventname").empty())
        return Reply::error(-1, "比赛小项不能为空！");
    addScheduleItem(db, req, req.value("matchname"), req.value("gender"), req.value("groupname"),
                    req.value("eventname"), req.value("round"), req.value("gamedate"), req.value("starttime"),
                    req.value("venue"), req.value("eventclass"));
    return Reply();
}

Reply deleteArrangeEvent(const std::string& db, const RecordedRequest& req)
{
    if (schedule(db, req).empty())
        return Reply::error(-1, "日程不存在！");
    // Both tables share the same three key columns, so one statement text serves both, and the
    // entries go together with their item.
    for (const char* table : {"VRS_Onsite_Schedule", "VRS_Onsite_Entry"})
        demoQuery(db, std::string("delete from ") + table + " where OrgID = ?1 and GameID = ?2 and ScheduleID = ?3",
                  key(req), true);
    return Reply();
}

Reply scheduleSheet(const std::string& db, const RecordedRequest& req)
{
    JsonValue rows;
    // writtenRows accepts a request without data as an empty array, so the extra test is what
    // turns an empty sheet into an error.
    if (!writtenRows(req, rows) || rows.empty())
        return Reply::error(-1, "日程数据无效！");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonValue& row = rows.at(i);
        // The match name falls back to the "match" column when "matchname" is missing or empty.
        const std::string match = field(row, "matchname").empty() ? field(row, "match") : field(row, "matchname");
        // Two columns go in under another name: "resulttime" becomes the start time and "match"
        // the event class. Each item is inserted before the next row is handled, so schedule
        // numbers follow on from one another.
        addScheduleItem(db, req, match, field(row, "gender"), field(row, "groupname"), field(row, "eventname"),
                        field(row, "round"), field(row, "gamedate"), field(row, "resulttime"), field(row, "venue"),
                        field(row, "match"));
    }
    return written(rows.size());
}

// Entry rows are accepted and counted; the tree shows schedule items only.
Reply athleteSheet(const RecordedRequest& req)
{
    JsonValue rows;
    // As for the schedule sheet, data without a single row is refused, although writtenRows itself
    // lets it pass.
    if (!writtenRows(req, rows) || rows.empty())
        return Reply::error(-1, "报名数据无效！");
    return written(rows.size());
}

// One row per match of the schedule, in match order.
Reply onsiteMatchesList(const std::string& db, const RecordedRequest& req)
{
    // Grouping leaves one row per match, and SQLite fills the ungrouped columns from a row of that
    // group. A match spread over several dates or venues therefore shows just one of them.
    const auto items = demoQuery(db,
                                 "select MatchID, MatchName, Venue, GameDate, Session from VRS_Onsite_Schedule where "
                                 "OrgID = ?1 and GameID = ?2 and SportID = ?3 and (?4 = '' or MatchName = ?4 or "
                                 "MatchID = ?4 + 0) group by MatchID order by MatchID",
                                 {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("match")});
    JsonValue rows = JsonValue::array();
    for (const DemoRow& item : items) {
        const std::string session = at(item, "Session");
        // Morning, afternoon and evening are sent as 1, 2 and 3; any other session text is passed
        // on unchanged.
        rows.append(object({{"matchid", at(item, "MatchID")},
                            {"matchname", at(item, "MatchName")},
                            {"venue", at(item, "Venue")},
                            {"gamedate", at(item, "GameDate")},
                            {"matchsession", session == "上午" ? "1" : session == "下午" ? "2" : session == "晚上" ? "3" : session}}));
    }
    return listReply(std::move(rows));
}

// A single schedule row is enough to make a game an on-site game. The check runs for each request,
// so a game can start or stop being one as items are added or deleted.
bool isOnsiteGame(const std::string& db, const RecordedRequest& req)
{
    return !demoQuery(db, "select ScheduleID from VRS_Onsite_Schedule where OrgID = ?1 and GameID = ?2 + 0 limit 1",
                      {req.value("orgid"), req.value("gameid")})
                .empty();
}

}  // namespace

Reply onsiteGameList(const std::string& db, const RecordedRequest&)
{
    // exists asks only whether a schedule row is there, so each game comes once; a plain join
    // would repeat it for every schedule item.
    const auto games = demoQuery(db,
                                 "select g.OrgID, g.GameID, g.GameName, ifnull(g.Info_Web_Address, '') as Web from "
                                 "Info_Games g where exists (select 1 from VRS_Onsite_Schedule s "
                                 "where s.OrgID = g.OrgID and s.GameID = g.GameID) order by g.OrgID, g.GameID",
                                 {});
    JsonValue rows = JsonValue::array();
    for (const DemoRow& game : games)
        rows.append(object({{"gameid", at(game, "GameID")},
                            {"gamename", at(game, "GameName")},
                            {"orgid", at(game, "OrgID")},
                            {"webaddress", at(game, "Web")}}));
    return listReply(std::move(rows));
}

void addOnsiteTitles(TitleAnswers& titles, const std::string& db)
{
    // The handlers are collected in a map of their own first. Putting them straight into titles
    // would overwrite the earlier handlers before the loop at the end could save them. Each one
    // keeps its own copy of the database name, because it runs long after this function has
    // returned.
    TitleAnswers onsite;
    onsite["get_schedules_list"] = [db](const RecordedRequest& req) { return onsiteSchedulesList(db, req); };
    onsite["get_schedule_status"] = [db](const RecordedRequest& req) { return scheduleStatus(db, req); };
    onsite["get_event_entrylist"] = [db](const RecordedRequest& req) { return onsiteAthleteList(db, req, "0", false); };
    onsite["get_plan_list_track"] = [db](const RecordedRequest& req) { return planList(db, req); };
    // Three titles share one answer: the entries of the requested heat in lane order, without
    // sorting by place.
    for (const char* title : {"get_event_startlist", "get_event_startlist_arrange", "get_event_checklist"})
        onsite[title] = [db](const RecordedRequest& req) { return onsiteAthleteList(db, req, req.value("heatno"), false); };
    onsite["get_event_resultlist"] = [db](const RecordedRequest& req) { return resultList(db, req); };
    onsite["get_event_ranklist"] = [db](const RecordedRequest& req) { return onsiteAthleteList(db, req, "0", true); };
    onsite["get_event_resultlist_lap"] = [db](const RecordedRequest& req) { return lapList(db, req); };
    onsite["get_event_startlist_height"] = [db](const RecordedRequest& req) { return heightList(db, req); };
    onsite["get_event_startlist_distance"] = [db](const RecordedRequest& req) { return distanceList(db, req); };
    onsite["get_allround_resultlist"] = [db](const RecordedRequest& req) { return allroundList(db, req); };
    onsite["create_startlist_lane"] = [db](const RecordedRequest& req) { return drawLanes(db, req); };
    onsite["modify_startlist_lane"] = [db](const RecordedRequest& req) { return laneChanges(db, req); };
    onsite["add_qualify_Plan_data"] = [db](const RecordedRequest& req) { return qualifyPlan(db, req); };
    // The inner functions capture by reference, which holds because laneWrite calls them before it
    // returns.
    onsite["add_check_heat"] = [db](const RecordedRequest& req) {
        return laneWrite(db, req, [&](const JsonValue& row, const std::string& lane) {
            Params params = laneKey(req, lane);
            // Appended behind the five values of laneKey, so the flag is ?6 and the time ?7. The
            // time is taken here on arrival, not from the request.
            params.insert(params.end(), {field(row, "checkflag"), nowText()});
            demoQuery(db, std::string("update VRS_Onsite_Entry set CheckStatus = ?6, CheckTime = ?7") + kLaneWhere,
                      params, true);
        });
    };
    onsite["add_result_heat"] = [db](const RecordedRequest& req) {
        return laneWrite(db, req, [&](const JsonValue& row, const std::string& lane) {
            Params params = laneKey(req, lane);
            // The mark is stored in its plain form, the same form refusedMark has just checked.
            // placesOf reads this column later, so new places show on the next read without being
            // stored.
            params.insert(params.end(), {plainMark(field(row, "result")), field(row, "reaction")});
            demoQuery(db, std::string("update VRS_Onsite_Entry set Result = ?6, ReactionTime = ?7") + kLaneWhere,
                      params, true);
        }, MarkKind::Time);
    };
    // The lap comes from the request and holds for all rows, while the lane is found per row. Laps
    // go into their own table, so the entry's final result is not touched.
    onsite["add_result_heat_laps"] = [db](const RecordedRequest& req) {
        return laneWrite(db, req, [&](const JsonValue& row, const std::string& lane) {
            demoQuery(db,
                      "insert or replace into VRS_Onsite_Lap (OrgID, GameID, ScheduleID, HeatNo, LaneNo, LapNo, Result, "
                      "Place) values (?1, ?2 + 0, ?3 + 0, ?4 + 0, ?5 + 0, ?6 + 0, ?7, ?8)",
                      {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno"), lane,
                       req.value("lapno"), plainMark(field(row, "result")), field(row, "place")},
                      true);
        }, MarkKind::Time);
    };
    onsite["create_result_height"] = [db](const RecordedRequest& req) { return createHeight(db, req); };
    onsite["add_result_height"] = [db](const RecordedRequest& req) { return heightTrials(db, req); };
    onsite["add_result_distance"] = [db](const RecordedRequest& req) {
        return laneWrite(db, req, [&](const JsonValue& row, const std::string& lane) {
            // The trial must be stored first, because storeBestMark reads the lane's trials back
            // from the table.
            storeTrial(db, req, lane, 2, 0, row);
            storeBestMark(db, req, lane);
        }, MarkKind::Distance);
    };
    onsite["set_wind_heat"] = [db](const RecordedRequest& req) {
        if (schedule(db, req).empty())
            return Reply::error(-1, "日程不存在！");
        // One wind value per heat, which scheduleStatus reads back. As with the trials, replacing
        // an earlier value relies on a unique key of the table, here over the item and heat.
        demoQuery(db,
                  "insert or replace into VRS_Onsite_Wind (OrgID, GameID, ScheduleID, HeatNo, Wind) values "
                  "(?1, ?2 + 0, ?3 + 0, ?4 + 0, ?5)",
                  {req.value("orgid"), req.value("gameid"), req.value("scheduleid"), req.value("heatno"),
                   req.value("wind")},
                  true);
        return Reply();
    };
    // These titles differ only in the column they set. Publishing and its undo write the same
    // column with 1 and 0, so repeating either one changes nothing further.
    setFlag(onsite, db, "sum_result_round", "ConfirmStatus = 1");
    setFlag(onsite, db, "publish_event_startlist", "ArrangePublished = 1");
    setFlag(onsite, db, "publish_undo_startlist", "ArrangePublished = 0");
    setFlag(onsite, db, "publish_event_resultlist", "ResultPublished = 1");
    setFlag(onsite, db, "publish_undo_resultlist", "ResultPublished = 0");
    setFlag(onsite, db, "publish_event_ranklist", "RankPublished = 1");
    setFlag(onsite, db, "publish_undo_ranklist", "RankPublished = 0");
    onsite["publish_game_report"] = [db](const RecordedRequest& req) { return publishReport(db, req, false); };
    onsite["publish_undo_game_report"] = [db](const RecordedRequest& req) { return publishReport(db, req, true); };
    onsite["get_published_report"] = [db](const RecordedRequest& req) { return publishedReport(db, req); };
    onsite["add_arrange_event"] = [db](const RecordedRequest& req) { return addArrangeEvent(db, req); };
    onsite["delete_arrange_event"] = [db](const RecordedRequest& req) { return deleteArrangeEvent(db, req); };
    onsite["add_schedule_data"] = [db](const RecordedRequest& req) { return scheduleSheet(db, req); };
    // Takes no database name, since the entry sheet is only checked and counted.
    onsite["add_athleteinfo_data"] = [](const RecordedRequest& req) { return athleteSheet(req); };
    onsite["get_matches_list"] = [db](const RecordedRequest& req) { return onsiteMatchesList(db, req); };

    // The demo game answers from its own tables; every other game as before.
    for (auto& [title, handler] : onsite) {
        // The earlier handler is copied out before its place is overwritten. count is asked first
        // because looking up a missing title with [] would insert an empty handler. This makes the
        // order of registration matter: titles meant to serve other games have to be in the map
        // before this function runs.
        const Handler previous = titles.count(title) ? titles[title] : Handler();
        titles[title] = [db, handler = std::move(handler), previous](const RecordedRequest& req) {
            // The choice is made for each request by its game. A title that had no handler before
            // is answered here for every game, since there is nothing to pass it on to.
            if (isOnsiteGame(db, req) || !previous)
                return handler(req);
            return previous(req);
        };
    }
    // Kept out of the loop because the choice here depends on whether the judge has a row, not on
    // the game. onsiteJudgePower calls the saved handler without testing it, so this title must
    // already be registered at this point.
    const Handler power = titles["get_judge_power"];
    titles["get_judge_power"] = [db, power](const RecordedRequest& req) { return onsiteJudgePower(db, req, power); };
}

// The path must match the one in kReportBase, which reportUrl hands out. In the PDF text, Length
// 44 is the number of bytes between "stream" and "endstream" without the line ends, so it has to
// change along with the page's text.
void registerOnsiteFiles(Server& server)
{
    // A one-page PDF: the published reports of the demo open it.
    static const std::string pdf =
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 4 0 R/Resources<</Font<</F1 5 0 R>>>>>>endobj\n"
        "4 0 obj<</Length 44>>stream\nBT /F1 24 Tf 72 760 Td (Onsite report) Tj ET\nendstream endobj\n"
        "5 0 obj<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
    FileReply reply;
    reply.body = pdf;
    reply.contentType = "application/pdf";
    server.serveFile(Role::Central, "/reports/onsite.pdf", reply);
}

}  // namespace devserver
