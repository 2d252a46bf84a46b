// Demo answers of the photo, picture, logo, document, face and identity-card
// services. Pictures and card records the demo receives are kept in memory
// for the run, so that what the client stores it can read back.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"
#include "DevServer_Private.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace devserver {
namespace {

// The pictures, cards and fingerprints the demo received in the run.
struct MediaStore {
    // Guards the maps and the counter below. The mutex is not recursive, so code that already
    // holds it must work on the maps directly: calling put or get there would lock it a second
    // time from the same thread and hang.
    std::mutex lock;
    std::map<std::string, std::string> pictures;  // kind/ids -> Base64
    std::map<std::string, JsonValue> cards;       // athlete id -> card row
    // athlete id -> its fingerprint template rows, one per finger, in upload order
    std::map<std::string, std::vector<JsonValue>> fingers;
    // Number of the next athlete the demo makes up, shared by card registrations and plain ones so
    // that their ids cannot collide: the first is A9001, the next A9002. Read and raise it only
    // under the lock.
    int nextAthlete = 9001;

    // Replaces what the key held. Callers delete a picture by storing an empty string, which get
    // reports just like a key that was never stored.
    void put(const std::string& key, std::string value)
    {
        std::lock_guard guard(lock);
        pictures[key] = std::move(value);
    }
    std::string get(const std::string& key)
    {
        std::lock_guard guard(lock);
        const auto it = pictures.find(key);
        // Returns a copy, so the caller can use the text after the lock is released, even if
        // another request replaces the picture meanwhile. A missing key gives an empty string
        // rather than an error.
        return it == pictures.end() ? std::string() : it->second;
    }
    // A new run keeps nothing an earlier one received.
    void clearForNewRun()
    {
        std::lock_guard guard(lock);
        pictures.clear();
        cards.clear();
        fingers.clear();
        nextAthlete = 9001;
    }
};

MediaStore& mediaStore()
{
    // Built on the first call and shared by the request handlers and by the lookup functions at
    // the end. C++ makes the initialisation of a local static thread-safe; the contents still need
    // the struct's own lock.
    static MediaStore s;
    return s;
}

std::string data(const RecordedRequest& req)
{
    // The picture or template travels in the extra part of the request body, not among the named
    // values. A request without that part counts as empty content.
    return req.bodyExtra.value_or("");
}

std::string fingerPictureKey(const std::string& athleteId, const std::string& finger)
{
    // Finger pictures have their own prefix, so the count in "photostatus", which looks for keys
    // starting with "athlete/", leaves them out.
    return "finger/" + athleteId + "/" + finger;
}

// A deleted finger goes whole: a template left behind would still verify.
void forgetFinger(const std::string& athleteId, const std::string& finger)
{
    // One lock spans both removals, so no other request sees the finger with its picture gone and
    // its template still there. The picture is erased directly because put would take the lock
    // again.
    std::lock_guard guard(mediaStore().lock);
    mediaStore().pictures.erase(fingerPictureKey(athleteId, finger));
    // Looked up with find so that an unknown athlete gets no empty entry. The removal reads
    // "fingername" without a null check, which holds because the template upload adds that key to
    // each row it stores.
    const auto it = mediaStore().fingers.find(athleteId);
    if (it != mediaStore().fingers.end())
        std::erase_if(it->second, [&](const JsonValue& kept) { return kept.find("fingername")->valueText() == finger; });
}

// A demo athlete of the organisation, as a registration adds it.
void addDemoAthlete(const std::string& db, const RecordedRequest& req, const std::string& id, const std::string& idCard)
{
    // The birth year is cut from the card number: SQLite counts from 1, so substr(?7, 7, 4) takes
    // characters 7 to 10, and a number starting 1101011990 gives 1990. An empty number gives an
    // empty year. ?7 is bound once and used twice, so the values must stay in this order.
    demoQuery(db, "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, "
                  "Status) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, substr(?7, 7, 4), ?8, 0)",
              {req.value("orgid"), id, req.value("name"), req.value("gender"), req.value("unit"), req.value("sport"),
               idCard, req.value("type")}, true);
}

Reply athleteMediaInfo(const std::string& db, const RecordedRequest& req)
{
    // The title picks the branch, and the order of the tests matters: the two fingerprint uploads
    // must come before the general "photoupload", which would otherwise file them as ordinary
    // athlete pictures.
    const std::string title = req.value("functitle");
    const std::string athlete = req.value("athleteid");
    if (title == "photo")
        return rowsOf({{"photo", mediaStore().get("athlete/" + athlete + "/" + req.value("phototype"))}});
    // Game photos are kept in two slots: type 11 has its own, and any other type reads slot 0. A
    // request for type 5 therefore gets the picture stored as type 0.
    if (title == "gamephoto")
        return rowsOf({{"photo", mediaStore().get("athlete/" + athlete + "/" + (req.value("phototype") == "11" ? "11" : "0"))}});
    if (title == "photoupload" && req.value("phototype") == "98") {
        // A fingerprint template: one row per athlete and finger, a new one replacing the old.
        JsonValue row = JsonValue::object();
        row.add("athleteid", JsonValue::string(athlete));
        row.add("fingername", JsonValue::string(req.value("finger")));
        row.add("fingertype", JsonValue::string(req.value("fingertype")));
        row.add("enginetype", JsonValue::string(req.value("enginetype")));
        row.add("fingermark", JsonValue::string(data(req)));
        // The row is complete before the lock is taken, so the lock covers only the swap of old
        // for new. Operator [] creates the athlete's list on the first upload.
        std::lock_guard guard(mediaStore().lock);
        auto& rows = mediaStore().fingers[athlete];
        // Removing before appending keeps one row per finger. A finger sent again moves to the end
        // of the list, so after uploads 1, 2, 1 the order is 2, 1.
        std::erase_if(rows, [&](const JsonValue& kept) {
            return kept.find("fingername")->valueText() == req.value("finger");
        });
        rows.push_back(std::move(row));
        return Reply();
    }
    // Type 99 is the picture of a finger, stored apart from its type 98 template. Either can
    // arrive without the other, which is why addStoredFingerKeys counts the fingers that have no
    // picture.
    if (title == "photoupload" && req.value("phototype") == "99") {
        mediaStore().put(fingerPictureKey(athlete, req.value("finger")), data(req));
        return Reply();
    }
    if (title == "photoupload") {
        mediaStore().put("athlete/" + athlete + "/" + req.value("phototype"), data(req));
        return Reply();
    }
    if (title == "fingermark") {
        // The rows are copied into the answer under the lock, since an upload could change the
        // list during the loop. An athlete without templates gets an empty row set, not an error.
        std::lock_guard guard(mediaStore().lock);
        JsonValue rows = JsonValue::array();
        for (const JsonValue& row : mediaStore().fingers[athlete])
            rows.append(row);
        return Reply::rows(std::move(rows), 8);
    }
    // Two requests share this branch. The title "idcardsave" stores a card for the athlete named
    // in the request and answers without rows. An empty title with functype 10 registers a new
    // athlete from the card: it draws a fresh id, also adds the database row and returns the id.
    if (title == "idcardsave" || (title.empty() && req.value("functype") == "10")) {
        std::lock_guard guard(mediaStore().lock);
        const std::string id = title.empty() ? "A" + std::to_string(mediaStore().nextAthlete++) : athlete;
        JsonValue row = JsonValue::object();
        row.add("athleteid", JsonValue::string(id));
        for (const char* key : {"name", "gender", "nation", "birthday", "idcard", "term", "org"})
            row.add(key, JsonValue::string(req.value(key)));
        // Request and store use different names here: the request's "adress" is kept as "address"
        // and its "photo" as "photostr". demoStoredCard reads the stored names, so a rename has to
        // be made in both places.
        row.add("address", JsonValue::string(req.value("adress")));
        row.add("photostr", JsonValue::string(req.value("photo")));
        // Replaces the card stored earlier under this id. The lock is still held while a new
        // athlete is added to the database below, so addDemoAthlete must not touch the store.
        mediaStore().cards[id] = row;
        if (!title.empty())
            return Reply();
        addDemoAthlete(db, req, id, req.value("idcard"));
        return rowsOf({{"athleteid", id}});
    }
    // Registration without a card record: the athlete goes into the database but not into the
    // cards map, so "idcardstatus" does not find the number afterwards.
    if (title == "athletereg") {
        std::string id;
        {
            // The inner block ends the lock as soon as the id is drawn, so other requests need not
            // wait for the database insert.
            std::lock_guard guard(mediaStore().lock);
            id = "A" + std::to_string(mediaStore().nextAthlete++);
        }
        addDemoAthlete(db, req, id, req.value("idcard"));
        return rowsOf({{"athleteid", id}});
    }
    if (title == "photostatus") {
        std::lock_guard guard(mediaStore().lock);
        int count = 0;
        // The closing slash belongs to the test: without it, athlete A900 would also count the
        // pictures of A9001. Calling rfind with position 0 asks whether the key starts with the
        // prefix.
        const std::string prefix = "athlete/" + athlete + "/";
        for (const auto& [key, value] : mediaStore().pictures)
            if (key.rfind(prefix, 0) == 0 && !value.empty())
                ++count;
        // Deleted pictures stay in the map as empty strings and are not counted. Two stored
        // pictures give "已录入2张图片"; none gives an empty text instead of a zero.
        return rowsOf({{"photostatus", count ? "已录入" + std::to_string(count) + "张图片" : ""}});
    }
    // Type 98 removes the finger's template and picture together through forgetFinger. Other types
    // are overwritten with an empty string, which later reads treat as no picture.
    if (title == "photodelete") {
        if (req.value("phototype") == "98")
            forgetFinger(athlete, req.value("finger"));
        else
            mediaStore().put("athlete/" + athlete + "/" + req.value("phototype"), "");
        return Reply();
    }
    if (title == "fingerpic") {
        // The finger may come as "fingername" or as "finger"; the first wins when both are filled.
        // The upload files the picture under "finger", so both must carry the same finger text.
        const std::string finger = req.value("fingername").empty() ? req.value("finger") : req.value("fingername");
        return rowsOf({{"photo", mediaStore().get(fingerPictureKey(athlete, finger))}});
    }
    // Registered when a card with this number was stored: the demo's own
    // registrations from cards; any other number is not registered.
    if (title == "idcardstatus") {
        // The cards are keyed by athlete id, so finding a card number means walking through them.
        // If two athletes hold the same number, the one whose id sorts first is reported.
        std::lock_guard guard(mediaStore().lock);
        for (const auto& [id, row] : mediaStore().cards)
            if (row.find("idcard") && row.find("idcard")->text() == req.value("idcardno"))
                return rowsOf({{"idcardstatus", "1"}, {"athleteid", id}, {"status", "0"}, {"approveback", "0"},
                               {"validity", ""}, {"idcardorg", ""}, {"unit", req.value("unit")},
                               {"sport", req.value("sport")}, {"schoolid", ""}, {"schoolname", ""}});
        return rowsOf({{"idcardstatus", "0"}, {"athleteid", ""}, {"status", "0"}, {"approveback", "0"}});
    }
    if (title == "idcarddelete") {
        std::lock_guard guard(mediaStore().lock);
        // Only the card goes. The athlete's pictures, fingerprints and database row stay, and
        // deleting a card that does not exist succeeds as well.
        mediaStore().cards.erase(athlete);
        return Reply();
    }
    if (title == "idcardinfo") {
        std::lock_guard guard(mediaStore().lock);
        const auto it = mediaStore().cards.find(athlete);
        // Unlike the picture reads, which answer with an empty photo, a missing card is an error,
        // so the client can tell it from a card with blank fields.
        if (it == mediaStore().cards.end())
            return Reply::error(-99, "没有该运动员的身份证信息！");
        JsonValue rows = JsonValue::array();
        rows.append(it->second);
        return Reply::rows(std::move(rows), 8);
    }
    return unknownTitle(req);
}

// A staff picture by staff id, photo type and, for entry pictures, photo id.
std::string staffPictureKey(const std::string& staffId, const std::string& type, const std::string& photoId)
{
    // An empty photo id and "0" both mean the picture of the record itself. Staff 7, type 21 gives
    // staff/7/21 for either, and photo id 5 gives staff/7/21/5. Uploads and reads both build the
    // key here, so they agree on this rule.
    const bool entry = !photoId.empty() && photoId != "0";
    return "staff/" + staffId + "/" + type + (entry ? "/" + photoId : "");
}

// Photo kinds of Interface_Photo_Function: staff photos, game and register photos.
std::string uploadKey(const RecordedRequest& req)
{
    // An athlete's own photo of a kind, taken on the athlete page.
    if (req.value("stafftype") == "21" && !req.value("athleteid").empty() && req.value("importflag") != "1")
        return "athlete/" + req.value("athleteid") + "/" + req.value("phototype");
    // The cases run from special to general, and the first match decides. Type 20 is the staff
    // portrait; its staff id arrives in the "athleteid" field here, while the reads of the coach
    // and game staff services send it as "staffid".
    if (req.value("phototype") == "20")
        return "staff/" + req.value("athleteid") + "/20";
    // A staff record's other kinds, and the pictures of its training and research entries.
    const std::string type = req.value("phototype");
    // Without an id these types fall through to the game or register key, because a staff key
    // without a staff id would mix the pictures of different people.
    if (!req.value("athleteid").empty() && (type == "21" || type == "22" || type == "23" || type == "24"))
        return staffPictureKey(req.value("athleteid"), type, req.value("photoid"));
    if (req.value("functitle") == "athletephoto")
        return "game/" + req.value("gameid") + "/" + req.value("filename");
    // The last resort for uploads that matched nothing above. School and file name form the key,
    // so the same file name sent again for a school replaces the earlier picture.
    return "register/" + req.value("schoolid") + "/" + req.value("filename");
}

// Game logos have no sport; sport icons are picture type 9 of their sport.
std::string gameLogoKey(const std::string& game, const std::string& sport, const std::string& type)
{
    // An empty sport leaves its place empty instead of dropping it: game 12, type 1 gives
    // gamelogo/12//1. The number of parts stays fixed, so a game logo and a sport icon cannot
    // share a key.
    return "gamelogo/" + game + "/" + sport + "/" + type;
}

Reply putGameLogo(const RecordedRequest& req, std::string picture)
{
    // Setting and clearing both end here; clearing passes an empty picture. The type comes as
    // "phototype", while the "gamelogo" read calls it "logotype", and both must carry the same
    // value to meet at one key.
    mediaStore().put(gameLogoKey(req.value("gameid"), req.value("sportid"), req.value("phototype")), std::move(picture));
    return Reply();
}

// Game and sport documents open as the demo platform's web page.
Reply documentRow(const std::string& title)
{
    // With "returndoc" at 0 the content stays empty and "docurl" names the page to open.
    // entryListWorkbook is the opposite case: 1, filled content and an empty address.
    return rowsOf({{"returndoc", "0"}, {"doctype", "0"}, {"title", title}, {"content", ""},
                   {"docurl", "http://127.0.0.1:6818/"}});
}

// Reports 12 and 14 of the entry page: a small workbook (Excel's XML
// spreadsheet) of the sport's entered athletes, sent as the document itself.
Reply entryListWorkbook(const std::string& database, const RecordedRequest& req)
{
    // Report 14 differs from report 12 only in its heading and title; the query and the columns
    // are the same for both.
    const bool events = req.value("reporttype") == "14";
    // A table name cannot be bound as a parameter, so it is joined into the SQL text. It comes
    // from these two constants only, while the values from the request are bound as ?1 to ?3.
    const std::string table = req.value("testmode") == "1" ? "Entry_Game_AthleteInfo_Test" : "Entry_Game_AthleteInfo";
    // Without a database the row list is empty and the client still gets a workbook with its
    // heading and column names.
    const auto rows = database.empty()
                          ? std::vector<DemoRow>()
                          : demoQuery(database,
                                      "select AthleteID, Name, case Gender when 'M' then '男' when 'F' then '女' "
                                      "else Gender end as Gender from " + table +
                                          " where OrgID = ?1 and GameID = ?2 and SportID = ?3 order by AthleteID",
                                      {req.value("orgid"), req.value("gameid"), req.value("sportid")});
    // Names may contain characters that XML reserves, and one of them unescaped would make the
    // workbook unreadable. Each character is replaced once in a single pass, so the ampersand of a
    // new entity is not escaped again. Bytes of Chinese text in UTF-8 never equal these characters
    // and pass unchanged.
    auto escaped = [](std::string text) {
        std::string out;
        for (char c : text)
            out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
        return out;
    };
    auto cell = [&](const std::string& text) {
        return "<Cell><Data ss:Type=\"String\">" + escaped(text) + "</Data></Cell>";
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"Sheet1\"><Table>\n";
    xml += "<Row>" + cell(events ? "运动员报项汇总清单" : "已报名运动员汇总清单") + "</Row>\n";
    xml += "<Row>" + cell("编号") + cell("姓名") + cell("性别") + "</Row>\n";
    for (const DemoRow& row : rows)
        xml += "<Row>" + cell(row.at("AthleteID")) + cell(row.at("Name")) + cell(row.at("Gender")) + "</Row>\n";
    xml += "</Table></Worksheet>\n</Workbook>\n";
    const std::string title = std::string(events ? "运动员报项汇总清单-" : "已报名运动员汇总清单-") + req.value("sportid");
    // The workbook is sent as Base64 text inside a normal answer row, because the document is part
    // of the reply and not a separate download.
    return rowsOf({{"returndoc", "1"}, {"doctype", "2"}, {"title", title}, {"content", detail::base64Encode(xml)},
                   {"docurl", ""}});
}

}  // namespace

// What the identity check reads of the run's store.
std::string demoStoredPicture(const std::string& key)
{
    // The caller must pass the full store key in the form the upload built it, such as
    // athlete/A9001/0. An unknown key and a deleted picture both give an empty string.
    return mediaStore().get(key);
}

// Copies the card out under the lock, so the caller holds nothing that a later save or delete
// could change. An unknown athlete gives an empty row. Fields the card lacks are left out of the
// row, so test for a key before reading it.
DemoRow demoStoredCard(const std::string& athleteId)
{
    std::lock_guard guard(mediaStore().lock);
    DemoRow card;
    const auto it = mediaStore().cards.find(athleteId);
    if (it == mediaStore().cards.end())
        return card;
    for (const char* key : {"name", "gender", "nation", "birthday", "idcard", "term", "org", "address", "photostr"})
        if (const JsonValue* value = it->second.find(key))
            card[key] = value->valueText();
    return card;
}

// Names come in upload order, each finger once, because the upload replaces an earlier row of the
// same finger. The lock ends with this function, which lets the caller use the store again.
std::vector<std::string> demoStoredFingerNames(const std::string& athleteId)
{
    std::lock_guard guard(mediaStore().lock);
    std::vector<std::string> names;
    const auto it = mediaStore().fingers.find(athleteId);
    if (it != mediaStore().fingers.end())
        for (const JsonValue& row : it->second)
            names.push_back(row.find("fingername")->valueText());
    return names;
}

void addStoredFingerKeys(const std::string& athleteId, JsonValue& record)
{
    // The names are fetched first and their lock released, because get below takes the lock again
    // for each name. An upload between the two steps can therefore change the picture count, but
    // not the list of names used here.
    const std::vector<std::string> names = demoStoredFingerNames(athleteId);
    const auto withoutPicture = std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        return mediaStore().get(fingerPictureKey(athleteId, name)).empty();
    });
    // Three templates, one of them without a picture, give "已采集3枚指纹，1枚无图片". With no templates the
    // second count is zero too, so the status stays empty.
    std::string status;
    if (!names.empty())
        status = "已采集" + std::to_string(names.size()) + "枚指纹";
    if (withoutPicture)
        status += "，" + std::to_string(withoutPicture) + "枚无图片";
    record.set("fingerstatus", JsonValue::string(status));
    record.set("fingercounts", JsonValue::string(std::to_string(names.size())));
    record.set("fingerlist", demoFingerListRows(names));
}

JsonValue demoFingerListRows(const std::vector<std::string>& names)
{
    JsonValue list = JsonValue::array();
    for (const std::string& name : names) {
        JsonValue item = JsonValue::object();
        item.add("fingername", JsonValue::string(name));
        list.append(std::move(item));
    }
    return list;
}

const TitleAnswers& mediaTitles(const std::string& method)
{
    // Built once and kept for the whole process, so the returned reference stays valid. The
    // lambdas capture nothing and reach the store through mediaStore, so they do not depend on a
    // particular server.
    static const std::map<std::string, TitleAnswers> titles = {
        {"Interface_Game_Info_Func",
         {{"sportlogo",
           [](const RecordedRequest& req) {
               return rowsOf({{"sportlogo", mediaStore().get(gameLogoKey(req.value("gameid"), req.value("sportid"), "9"))}});
           }},
          {"gamelogo",
           [](const RecordedRequest& req) {
               return rowsOf({{"photo", mediaStore().get(gameLogoKey(req.value("gameid"), "", req.value("logotype")))}});
           }},
          {"resultdoc",
           [](const RecordedRequest& req) { return documentRow("demo-result-" + req.value("scheduleid")); }}}},
        {"Interface_Game_Para_Function",
         {{"setgamelogo", [](const RecordedRequest& req) { return putGameLogo(req, data(req)); }},
          {"cleargamelogo", [](const RecordedRequest& req) { return putGameLogo(req, ""); }}}},
        // A declared athlete is accepted as it is.
        {"Interface_Athlete_Enroll_Function", {{"declarenew", [](const RecordedRequest&) { return Reply(); }}}},
    };
    // A method without media titles gets this empty set, so the caller needs no null check. It is
    // static because a reference to it is returned.
    static const TitleAnswers none;
    const auto it = titles.find(method);
    return it == titles.end() ? none : it->second;
}

void registerMediaMethods(Server& server)
{
    // Must run before the seeding below, or the demo pictures would be wiped again. Cards,
    // fingerprints and the id counter start afresh as well.
    mediaStore().clearForNewRun();
    // Pictures the demo data holds (store key, Base64), as if received before the run.
    for (const DemoRow& row : demoQuery(server.config().sqliteDatabase,
                                        "select PictureKey, Picture from Demo_Media_Pictures", {}))
        mediaStore().put(row.at("PictureKey"), row.at("Picture"));
    // The handlers below that need the database capture the server by reference and read its
    // configuration at each request, so the server must outlive them.
    server.handle(Role::Org, "Interface_Photo_Function", [](const RecordedRequest& req) {
        mediaStore().put(uploadKey(req), data(req));
        return Reply();
    });
    // The athlete area answers the list and record titles from the demo database.
    server.handle(Role::Org, "Interface_Athlete_Info_Function", [&server](const RecordedRequest& req) {
        // Each helper returns true once it has filled the reply, so the first one that knows the
        // title answers. athleteMediaInfo stands last because it rejects titles it does not know.
        Reply out;
        if (athleteAnswer(server.config().sqliteDatabase, req, out))
            return out;
        if (verifyInfoAnswer(server.config().sqliteDatabase, req, out))
            return out;
        // The statistics page asks a unit's second-level units as cities.
        if (req.value("functitle") == "citylist")
            return columnRowsOf(demoQuery(server.config().sqliteDatabase,
                                          "select fUnitName_Declare from Info_Unit_Declare where OrgID = ?1 and "
                                          "fUnitName = ?2 order by fUnitName_Declare",
                                          {req.value("orgid"), req.value("unit")}),
                                {{"unitname", "fUnitName_Declare"}});
        return athleteMediaInfo(server.config().sqliteDatabase, req);
    });
    // Athlete flags set from the athlete page: accepted as sent.
    server.handle(Role::Org, "Interface_Athlete_Flags_Function", [&server](const RecordedRequest& req) {
        Reply stored;
        if (athleteFlagAnswer(server.config().sqliteDatabase, req, stored))
            return stored;
        if (verifyFlagAnswer(server.config().sqliteDatabase, req, stored))
            return stored;
        static const char* const titles[] = {"photomatched", "nationenroll"};
        const std::string title = req.value("functitle");
        const std::string type = req.value("functype");
        // These two kinds come without a title and are told apart by functype alone. Like the
        // known titles below, they are acknowledged and nothing is stored.
        if (title.empty() && (type == "41" || type == "42"))
            return Reply();
        for (const char* known : titles)
            if (title == known)
                return Reply();
        return unknownTitle(req);
    });
    server.handle(Role::Org, "Interface_Coach_Function", [&server](const RecordedRequest& req) {
        Reply staff;
        if (staffCoachAnswer(server.config().sqliteDatabase, req, staff))
            return staff;
        const std::string title = req.value("functitle");
        const std::string key = staffPictureKey(req.value("staffid"), req.value("phototype"), req.value("photoid"));
        if (title == "photodelete") {
            mediaStore().put(key, "");
            return Reply();
        }
        // Looks at the portrait, type 20, whatever type the request names.
        if (title == "photostatus")
            return rowsOf({{"photostatus", mediaStore().get("staff/" + req.value("staffid") + "/20").empty() ? "" : "已录入照片"}});
        if (title != "photo")
            return unknownTitle(req);
        // The staff page's read of a kind (it names a photo id) is refused while
        // nothing is stored, which is what lets the page offer "照片登记".
        const std::string photo = mediaStore().get(key);
        // The test is for the presence of the photoid field, not its value: a request naming photo
        // id 0 is refused too, while one without the field gets a row with an empty photo.
        if (photo.empty() && req.json && req.json->find("photoid"))
            return Reply::error(-1, "尚未录入图片资料！");
        return rowsOf({{"photo", photo}});
    });
    server.handle(Role::Org, "Interface_Game_Staff_Function", [](const RecordedRequest& req) {
        if (req.value("functitle") != "getphoto")
            return unknownTitle(req);
        return rowsOf({{"photo", mediaStore().get("staff/" + req.value("staffid") + "/20")}});
    });
    server.handle(Role::Org, "Interface_School_Athlete_Function", [&server](const RecordedRequest& req) {
        Reply listed;
        if (schoolAthleteAnswer(server.config().sqliteDatabase, req, listed))
            return listed;
        // School business requests
        if (schoolStatusAnswer(server.config().sqliteDatabase, req, listed))
            return listed;
        if (req.value("functitle") != "savemedical")
            return unknownTitle(req);
        // The key must match the one Interface_Image_Func builds: athlete, date as text, then the
        // page number 1 to 6. A date written differently in the two requests would miss the saved
        // section.
        mediaStore().put("medical/" + req.value("athleteid") + "/" + req.value("testdate") + "/" + req.value("page"), data(req));
        return Reply();
    });
    // The stand-in never runs the client's condition text: it only reads the
    // athlete and date literals out of it.
    // A section saved in the run comes first, else the seeded record's column.
    server.handle(Role::Org, "Interface_Image_Func", [&server](const RecordedRequest& req) {
        // Maps the column a client asks for to the page number used when saving, so "Checked"
        // reads what was saved as page 2. It is also the list of permitted columns: any other name
        // is refused before the SQL is built.
        static const std::map<std::string, std::string> pages = {
            {"Described", "1"}, {"Checked", "2"}, {"Special", "3"}, {"Physiological", "4"}, {"Diagnose", "5"}, {"Adviced", "6"}};
        const auto page = pages.find(req.value("imagefield"));
        if (req.value("tablename") != "tbAthlete_Medical" || page == pages.end())
            return Reply::error(-1, "不支持的图片字段！");
        const std::string athlete = literalAfter(req.value("addon"), "AthleteID=");
        const std::string date = literalAfter(req.value("addon"), "TrainingDate=");
        std::string section = mediaStore().get("medical/" + athlete + "/" + date + "/" + page->second);
        const std::string& db = server.config().sqliteDatabase;
        // An empty saved section counts as not saved, so the seeded column is read. If there is no
        // such record either, the answer is a row with an empty photo.
        if (section.empty() && !db.empty()) {
            // The column name comes from the fixed table above, never from the request.
            const auto rows = demoQuery(db, "select ifnull(" + page->first + ", '') as Section from tbAthlete_Medical "
                                            "where AthleteID = ?1 and TrainingDate = ?2", {athlete, date});
            if (!rows.empty())
                section = rows.front().at("Section");
        }
        return rowsOf({{"photo", section}});
    });
    // The same service runs for both roles. The role is captured by value because the loop
    // variable changes, and it starts the store key, so one organisation id can have a different
    // logo under each role.
    for (const Role role : {Role::Org, Role::Central}) {
        server.handle(role, "Interface_Org_Para_Function", [role, &server](const RecordedRequest& req) {
            Reply para;
            if (paraAnswer(server.config().sqliteDatabase, req, para))
                return para;
            const std::string key = std::string(roleName(role)) + "/org/" + req.value("orgid") + "/" + req.value("phototype");
            if (req.value("functitle") == "setorglogo")
                mediaStore().put(key, data(req));
            else if (req.value("functitle") == "clearorglogo")
                mediaStore().put(key, "");
            else
                return unknownTitle(req);
            return Reply();
        });
    }
    server.handle(Role::Org, "Interface_Report_Function", [&server](const RecordedRequest& req) {
        Reply ruleFile;
        if (ruleFileAnswer(server.config().sqliteDatabase, req, ruleFile))
            return ruleFile;
        // Rule files were tried first. Reports 12 and 14 carry a generated workbook; other types
        // get the web page row, titled with their number.
        if (req.value("reporttype") == "12" || req.value("reporttype") == "14")
            return entryListWorkbook(server.config().sqliteDatabase, req);
        return documentRow("demo-" + req.value("reporttype"));
    });
}

}  // namespace devserver
