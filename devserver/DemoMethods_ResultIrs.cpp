// The result publishing page's demo answers: publishing and withdrawing a
// schedule item's documents, their download, the clearings and the lists
// taken over from on-site results. The documents live in IRS_Processing_Docs.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DevServer_Private.h"
#include "LocalClock.h"

#include <string>
#include <vector>

namespace devserver {

namespace {

// The order of these values is the order of ?1 to ?5 in kDocumentWhere, so the two must change
// together.
std::vector<std::string> documentKey(const RecordedRequest& req)
{
    return {req.value("orgid"), req.value("gameid"), req.value("sportid"), req.value("scheduleid"),
            req.value("doctype")};
}

// The leading blank lets the condition follow any statement head. A statement that uses it must
// keep ?1 to ?5 for the document's key.
const char* kDocumentWhere = " where OrgID = ?1 and GameID = ?2 and SportID = ?3 and Arrange_No = ?4 and DocType = ?5";

// A statement on the request's document: the head, then the document's key
// condition.
std::string documentSql(const char* head)
{
    std::string sql = head;
    sql += kDocumentWhere;
    return sql;
}

// Looks the document up before the update, because an update that matches no row would change
// nothing and still end in the plain reply. The status is an integer chosen in the code, so it can
// go into the text and leave the numbering of the key's parameters alone.
Reply setStatus(const std::string& db, const RecordedRequest& req, int status)
{
    const auto found = demoQuery(db, documentSql("select DocStatus from IRS_Processing_Docs"), documentKey(req));
    if (found.empty())
        return Reply::error(-1, "该成绩文档不存在！");
    demoQuery(db, "update IRS_Processing_Docs set DocStatus = " + std::to_string(status) + kDocumentWhere,
              documentKey(req), true);
    return Reply();
}

// UTF-8 text as the hexadecimal UCS-2 string of a PDF text operator.
std::string pdfUcs2Hex(const std::string& utf8)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < utf8.size();) {
        // Where char is signed, a byte above 0x7F would be negative and fail the comparisons
        // below.
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        int more = 0;
        // The tests run from the highest lead byte down, since 0xF0 would also pass the test for
        // 0xC0. A byte below 0xC0 stands for itself and takes no following bytes.
        if (c >= 0xF0) {
            code = c & 0x07u;
            more = 3;
        } else if (c >= 0xE0) {
            code = c & 0x0Fu;
            more = 2;
        } else if (c >= 0xC0) {
            code = c & 0x1Fu;
            more = 1;
        }
        ++i;
        // Each following byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
        // 0x4E2D. Text cut inside a character stops the loop at its last byte.
        for (int k = 0; k < more && i < utf8.size(); ++k, ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
        // Four hexadecimal digits cannot hold a larger code, so such a character is written as
        // 003F, a question mark.
        if (code > 0xFFFF)
            code = '?';
        for (int shift = 12; shift >= 0; shift -= 4)
            hex += digits[(code >> shift) & 0xFu];
    }
    return hex;
}

// A one-page PDF that names the document, in the reader's own Chinese font
// (no font is embedded), so that the demo opens a real file.
std::string demoDocumentPdf(const std::string& fileName)
{
    // Cuts at the last dot only, so "a.b.doc" gives "a.b". A name without a dot stays whole,
    // because substr accepts npos as a length.
    const std::string title = fileName.substr(0, fileName.rfind('.'));
    // The second Td is relative to the first, so the notice stands 32 points below the title. The
    // text goes in angle brackets as two-byte codes, which is what the font's UniGB-UCS2-H
    // encoding reads.
    const std::string stream = "BT /F1 16 Tf 50 780 Td <" + pdfUcs2Hex(title) + "> Tj 0 -32 Td /F1 12 Tf <"
                               + pdfUcs2Hex("示范数据：本文档由演示服务器生成。") + "> Tj ET\n";
    // An object's number is its position plus one, and the references such as "5 0 R" are written
    // by hand. A new object therefore belongs at the end, or the references must be renumbered.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type0 /BaseFont /STSong-Light /Encoding /UniGB-UCS2-H /DescendantFonts [6 0 R] >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream",
        "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /STSong-Light /CIDSystemInfo << /Registry (Adobe) "
        "/Ordering (GB1) /Supplement 2 >> /FontDescriptor 7 0 R /DW 1000 /W [1 95 500] >>",
        "<< /Type /FontDescriptor /FontName /STSong-Light /Flags 6 /FontBBox [-25 -254 1000 880] /ItalicAngle 0 "
        "/Ascent 880 /Descent -120 /CapHeight 880 /StemV 93 >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, since the cross-reference table must
        // point at the object's first byte.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The count includes entry 0, the head of the free list, so the seven objects give "0 8".
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        // An entry is exactly 20 bytes, with the offset padded to ten digits and a blank before
        // the line break. The first object follows the nine bytes of the header line and gets
        // 0000000009.
        std::string number = std::to_string(offset);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// The stored document: an address when it has one, else its bytes; false
// for a document the page's tables do not hold.
bool resultDocument(const std::string& db, const RecordedRequest& req, Reply& out)
{
    // The key here has four parts, so kDocumentWhere does not fit. The ifnull calls turn a missing
    // address or content into empty text, which the tests below rely on.
    const auto rows = demoQuery(db,
                                std::string("select FileName, ifnull(DocUrl, '') as DocUrl, ifnull(DocContent, '') "
                                            "as DocContent from IRS_Processing_Docs where GameID = ?1 and SportID = ?2 "
                                            "and Arrange_No = ?3 and DocType = ?4"),
                                // The request names the user's organisation, not the game's.
                                {req.value("gameid"), req.value("sportid"), req.value("scheduleid"),
                                 req.value("doctype")});
    if (rows.empty())
        return false;
    const DemoRow& row = rows.front();
    // An address wins over stored bytes; returndoc is "0" for an address and "1" for content sent
    // in the reply.
    if (!row.at("DocUrl").empty()) {
        out = rowsOf({{"returndoc", "0"}, {"docurl", row.at("DocUrl")}});
        return true;
    }
    // Rows written by storeList carry no content, so their download is a PDF made on the spot.
    // Their file name is empty too, which leaves just the notice line on the page.
    const std::string bytes = row.at("DocContent").empty() ? demoDocumentPdf(row.at("FileName")) : row.at("DocContent");
    out = rowsOf({{"returndoc", "1"}, {"filename", row.at("FileName")}, {"content", detail::base64Encode(bytes)}});
    return true;
}

// A derived or imported list stands in the document list as a document of
// its kind awaiting review.
Reply storeList(const std::string& db, const RecordedRequest& req, int docType)
{
    if (req.value("orgid").empty() || req.value("gameid").empty() || req.value("functionpass").empty())
        return Reply::error(-1, "参数不完整！");
    // Summary lists name no schedule item: nothing to list.
    if (req.value("scheduleid").empty())
        return Reply();
    // The last part is the caller's docType rather than the request's doctype, so documentKey
    // cannot build this key.
    const std::vector<std::string> key = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                          req.value("scheduleid"), std::to_string(docType)};
    // A list that is already there keeps its row untouched, status included: a confirmed one stays
    // at 11 when the list is sent again.
    if (demoQuery(db, documentSql("select DocType from IRS_Processing_Docs"), key).empty())
        demoQuery(db,
                  "insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, "
                  "DocSize, DocStatus) values (?1, ?2, ?3, ?4, ?5, '', datetime('now', 'localtime'), '1', 1)",
                  key, true);
    return Reply();
}

}  // namespace

// Wraps or sets the handlers in the given map. A base upload handler must be in it before this
// runs, as the wrapper copies what it finds there; one set later would replace the wrapper.
void addResultIrsTitles(TitleAnswers& titles, const std::string& db)
{
    // An uploaded document of a schedule item is listed for review, with its bytes for the download.
    const Handler upload = titles["upload_result_file"];
    // The former handler is captured by value. A look-up in the map at call time would find this
    // wrapper and call it again without end.
    titles["upload_result_file"] = [upload, db](const RecordedRequest& req) {
        Reply reply = upload ? upload(req) : Reply();
        const std::string fileName = req.value("filename");
        const std::vector<std::string> item = {req.value("orgid"), req.value("gameid"), req.value("sportid"),
                                               req.value("scheduleid")};
        // A failed upload, a missing file name or an unknown schedule item leaves the document
        // table alone, and the first handler's reply goes out unchanged.
        if (reply.ret != 0 || fileName.empty()
            || demoQuery(db, "select Arrange_No from IRS_Arrange_Event where OrgID = ?1 and GameID = ?2 and "
                             "SportID = ?3 and Arrange_No = ?4", item).empty())
            return reply;
        const auto bytes = detail::base64Decode(req.bodyExtra.value_or(""));
        // A repeated upload replaces the earlier row, so a confirmed document falls back to status
        // 1 and needs confirming again.
        demoQuery(db, documentSql("delete from IRS_Processing_Docs"),
                  {item[0], item[1], item[2], item[3], req.value("doctype")}, true);
        // The size is in kilobytes, rounded up: 1 byte gives 1 and 1025 bytes give 2. A body that
        // does not decode is stored as size 0 with empty content.
        demoQuery(db,
                  "insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, "
                  "DocSize, DocStatus, DocContent) values (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime'), ?7, 1, "
                  "?8)",
                  {item[0], item[1], item[2], item[3], req.value("doctype"), fileName,
                   std::to_string(bytes ? (bytes->size() + 1023) / 1024 : 0), bytes ? *bytes : std::string()},
                  true);
        return reply;
    };
    // Status 11 is what gameSummaryAnswer counts as published; undoing returns to 1, the status of
    // a fresh upload.
    titles["confirm_result_doc"] = [db](const RecordedRequest& req) { return setStatus(db, req, 11); };
    titles["undo_result_doc"] = [db](const RecordedRequest& req) { return setStatus(db, req, 1); };
    titles["delete_ranklist_temp"] = [](const RecordedRequest&) { return Reply(); };
}

// Returns false with out untouched when the content is not a summary request. True means out is
// filled, possibly with an error.
bool gameSummaryAnswer(const std::string& db, const RecordedRequest& req, Reply& out)
{
    const std::string content = req.value("content");
    const std::string daily = "日赛况#G-", weekly = "周赛况#G-";
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    const bool isDaily = content.rfind(daily, 0) == 0;
    if (!isDaily && content.rfind(weekly, 0) != 0)
        return false;
    // With "日赛况#G-G01#2024-05-01" the rest is "G01#2024-05-01", the game G01 and the date
    // 2024-05-01. Without a second # the whole rest is the game.
    const std::string rest = content.substr(isDaily ? daily.size() : weekly.size());
    const std::string gameId = rest.substr(0, rest.find('#'));
    const std::string date = isDaily && rest.find('#') != std::string::npos ? rest.substr(rest.find('#') + 1) : "";
    const auto games = demoQuery(db, "select GameName from Info_Games where GameID = ?1", {gameId});
    if (games.empty()) {
        out = Reply::error(-1, "没有找到该赛事！");
        return true;
    }
    // A day is the date asked for; a week is this one, Monday to Sunday, holding
    // today by the clock the tests set.
    const QDate today = LocalClock::Today();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday goes back two days, a Sunday
    // six.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const auto dateText = [](const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")).toStdString(); };
    // Both counts bind the same three values. The day is given twice, so that "between" covers
    // that one date.
    const std::vector<std::string> params = isDaily ? std::vector<std::string>{gameId, date, date}
                                                    : std::vector<std::string>{gameId, dateText(monday),
                                                                               dateText(monday.addDays(6))};
    // A count gives one row even when nothing matches, which is why front() is read below without
    // a test.
    const auto items = demoQuery(db, "select count(*) as Counts from IRS_Arrange_Event where GameID = ?1 and GameDate "
                                     "between ?2 and ?3", params);
    // DocTime also holds the time of day. Compared whole, "2024-05-01 10:00:00" would sort after
    // the bound "2024-05-01" and drop out of the last day.
    const auto docs = demoQuery(db, "select count(*) as Counts from IRS_Processing_Docs where GameID = ?1 and "
                                    "DocStatus = 11 and substr(DocTime, 1, 10) between ?2 and ?3", params);
    const std::string period = isDaily ? "当日" : "本周";
    out = Reply();
    out.extraKeys = {{"Title", JsonValue::string(games.front().at("GameName") + (isDaily ? "日赛况（" + date + "）" : "周赛况"))}};
    out.msg = period + "共进行比赛日程" + items.front().at("Counts") + "项，确认发布成绩文档" + docs.front().at("Counts")
              + "份。\r各单项成绩以发布的成绩公告为准。";
    return true;
}

// Other titles stop at the first test and cost no query. A document that is not found also gives
// false, with out left as it was.
bool resultIrsAnswer(const std::string& db, const RecordedRequest& req, Reply& out)
{
    return req.value("functitle") == "resultdoc" && resultDocument(db, req, out);
}

void registerResultIrsMethods(Server& server)
{
    // The handlers outlive this function, so each takes its own copy of the path.
    const std::string db = server.config().sqliteDatabase;
    server.handle(Role::Org, "APP_Delete_VRS_Temp", [](const RecordedRequest& req) {
        if (req.value("functionpass").empty())
            return Reply::error(-1, "参数不完整！");
        return Reply();
    });
    // The number is the DocType under which the list is stored, and with it part of the row's key.
    server.handle(Role::Org, "APP_Add_VRS_RankList", [db](const RecordedRequest& req) { return storeList(db, req, 7); });
    server.handle(Role::Org, "APP_Add_VRS_RecordList",
                  [db](const RecordedRequest& req) { return storeList(db, req, 8); });
    server.handle(Role::Org, "APP_Add_VRS_StartList",
                  [db](const RecordedRequest& req) { return storeList(db, req, 10); });
    // The three procedures share type 15, so for one schedule item they lead to a single row,
    // written by whichever comes first.
    for (const char* procedure : {"APP_Add_VRS_ResultList", "APP_Add_VRS_ResultList_Heat", "APP_Add_VRS_ResultList_Order"})
        server.handle(Role::Org, procedure, [db](const RecordedRequest& req) { return storeList(db, req, 15); });
    // Checks the parameters and reports completion; no score is read or written.
    server.handle(Role::Org, "APP_VRS_SumScore_County", [](const RecordedRequest& req) {
        if (req.value("sportid").empty() || req.value("functionpass").empty())
            return Reply::error(-1, "参数不完整！");
        Reply reply;
        reply.msg = "县区团体分统计完成";
        return reply;
    });
    for (const char* procedure : {"APP_Add_VRS_Schedule", "APP_Add_VRS_AthleteInfo"})
        server.handle(Role::Org, procedure, [](const RecordedRequest& req) {
            return req.value("functionpass").empty() ? Reply::error(-1, "参数不完整！") : Reply();
        });
}

}  // namespace devserver
