// Notices and common documents of Interface_Notice_Function: the list by
// scope and kind, the rule check of a new document, its content, the
// download (counted per user) and the delete. Documents live in
// Info_Notice_Docs of the demo database, uploads of the run included.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace devserver {

namespace {

// The extension in lower case, "" when the name has none.
std::string noticeExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // A name that starts with its only dot, such as ".pdf", counts as having no extension. The
    // last dot decides, so "plan.v2.PDF" gives "pdf".
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string ext = name.substr(dot + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, and
    // the bytes of Chinese names are negative where char is signed.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The type text the list shows; "" for a type the server does not store.
std::string noticeTypeText(const std::string& name)
{
    const std::string ext = noticeExtension(name);
    if (ext == "pdf")
        return "PDF文档";
    if (ext == "doc" || ext == "docx")
        return "Word文档";
    if (ext == "xls" || ext == "xlsx")
        return "Excel文档";
    // newNotice refuses a file when this is empty, so a type added above also becomes uploadable.
    return {};
}

std::string noticeSizeText(const std::string& bytesText)
{
    const double bytes = std::atof(bytesText.c_str());
    char text[32];
    // 1536 bytes give "1.5KB" and 1572864 give "1.50MB". The limit is tested before rounding, so
    // one byte below a megabyte shows as "1024.0KB". Text that is no number counts as 0.
    if (bytes >= 1024.0 * 1024.0)
        std::snprintf(text, sizeof text, "%.2fMB", bytes / (1024.0 * 1024.0));
    else
        std::snprintf(text, sizeof text, "%.1fKB", bytes / 1024.0);
    return text;
}

std::string noticeUploadTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Fixed width with the largest unit first, so sorting the text sorts by time; noticeList
    // relies on this for its newest-first order.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The byte count of Base64 text.
std::size_t noticeDecodedSize(const std::string& base64)
{
    // Four characters carry three bytes, and each "=" at the end takes one away: "TQ==" gives 3 -
    // 2 = 1. This holds for padded text without line breaks.
    std::size_t size = base64.size() / 4 * 3;
    if (!base64.empty() && base64.back() == '=')
        --size;
    if (base64.size() > 1 && base64[base64.size() - 2] == '=')
        --size;
    return size;
}

bool noticeExists(const DemoDatabase& db, const RecordedRequest& req)
{
    // Organisation and document id must both match, so another organisation's document is reported
    // as not existing.
    return !db.query("select DocID from Info_Notice_Docs where OrgID = ?1 and DocID = ?2",
                     {req.value("orgid"), req.value("docid")})
                .empty();
}

// The documents of one scope and list mode (?1 organisation, ?2 scope, ?3
// mode), with the reads of one user (?4).
std::string noticeListFrom(bool onlyUnread)
{
    // Shared by the list and by demoNoticeCount, so both select by the same rule. The user is
    // matched in the join and not in the where clause; otherwise documents this user never opened
    // would drop out. For those ifnull turns the missing count into 0.
    return std::string(" from Info_Notice_Docs d left join Info_Notice_Reads r on r.DocID = d.DocID and r.UserID = ?4 "
                       "where d.OrgID = ?1 and d.Scope = ?2 and d.FuncMode = ?3") +
           (onlyUnread ? " and ifnull(r.ReadTimes, 0) = 0" : "");
}

Reply noticeList(const std::string& database, const RecordedRequest& req)
{
    const std::string mode = req.value("funcmode");
    if (mode != "0" && mode != "1")
        return Reply::error(-1, "无效的通知类别！");
    // ReadTimes counts the downloads of all users, UserReadTimes those of the asking user.
    // Documents uploaded within the same second are ordered by the higher id.
    const std::string sql =
        "select d.DocID, d.DocName, d.DocType, d.UploadTime, d.ReadTimes, ifnull(r.ReadTimes, 0) as UserReadTimes, "
        "d.DocSize, d.DocUnit, d.DocStatus" + noticeListFrom(req.value("onlyunread") == "1") +
        " order by d.UploadTime desc, d.DocID desc";
    const auto rows = demoQuery(database, sql, {req.value("orgid"), req.value("unit"), mode, req.value("userid")});
    std::vector<TextRow> out;
    for (const DemoRow& row : rows)
        out.push_back({{"docid", at(row, "DocID")},
                       {"docname", at(row, "DocName")},
                       {"doctype", at(row, "DocType")},
                       {"uploadtime", at(row, "UploadTime")},
                       {"readtimes", at(row, "ReadTimes")},
                       {"userreadtimes", at(row, "UserReadTimes")},
                       {"docsize", noticeSizeText(at(row, "DocSize"))},
                       {"docunit", at(row, "DocUnit")},
                       {"docstatus", at(row, "DocStatus")}});
    return textRowsOf(out);
}

// The rule check: a bare name of a type the server stores; the new document
// waits for its content.
Reply newNotice(const std::string& database, const RecordedRequest& req)
{
    const std::string name = req.value("filename");
    if (name.empty())
        return Reply::error(-1, "文件名称不能为空！");
    if (name.find_first_of("/\\:") != std::string::npos)
        return Reply::error(-1, "文件名称不能包含文件夹！");
    const std::string type = noticeTypeText(name);
    if (type.empty())
        return Reply::error(-1, "不支持该类文档上传！");
    const std::string flag = req.value("commonflag");
    if (flag != "0" && flag != "1")
        return Reply::error(-1, "无效的通知类别！");
    // Opened only after the checks on the request have passed, so a refused name leaves no row
    // behind.
    DemoDatabase db(database, true);
    const auto org = db.query("select OrgName from Info_Org where OrgID = ?1", {req.value("orgid")});
    // The flag is stored as FuncMode, which the list later filters on. Content starts empty and
    // the size at 0 until uploadNotice fills them, for which the client needs the returned id. An
    // unknown organisation leaves the unit text empty.
    const auto made = db.query(
        "insert into Info_Notice_Docs (OrgID, Scope, FuncMode, DocName, DocType, DocUnit, UploadTime, DocSize, "
        "DocStatus, ReadTimes, Content, UploaderID) values (?1, '本机构', ?2, ?3, ?4, ?5, ?6, 0, 1, 0, '', ?7) "
        "returning DocID",
        {req.value("orgid"), flag, name, type, org.empty() ? std::string() : at(org.front(), "OrgName"),
         noticeUploadTime(), req.value("userid")});
    if (made.empty())
        return Reply::error(-1, "通知文档登记失败！");
    return rowsOf({{"docid", at(made.front(), "DocID")}});
}

Reply uploadNotice(const std::string& database, const RecordedRequest& req)
{
    const std::string content = req.bodyExtra.value_or("");
    if (content.empty())
        return Reply::error(-1, "上传的文件内容为空！");
    DemoDatabase db(database, true);
    // Checked first because an update that matches no row is not an error in SQL, and the upload
    // would seem to succeed.
    if (!noticeExists(db, req))
        return Reply::error(-1, "该通知文档不存在！");
    // The content stays Base64 text, as the download returns it, while DocSize records the decoded
    // byte count that the list shows.
    db.query("update Info_Notice_Docs set Content = ?3, DocSize = ?4 where OrgID = ?1 and DocID = ?2",
             {req.value("orgid"), req.value("docid"), content, std::to_string(noticeDecodedSize(content))});
    return Reply();
}

Reply downloadNotice(const std::string& database, const RecordedRequest& req)
{
    DemoDatabase db(database, true);
    const auto rows = db.query("select DocID, DocName, Content from Info_Notice_Docs where OrgID = ?1 and DocID = ?2",
                               {req.value("orgid"), req.value("docid")});
    if (rows.empty())
        return Reply::error(-1, "该通知文档不存在！");
    // Counting starts only after the document was found for this organisation, so the document id
    // alone is enough here and a failed request counts nothing.
    db.query("update Info_Notice_Docs set ReadTimes = ReadTimes + 1 where DocID = ?1", {req.value("docid")});
    // The first download by a user inserts a row with 1, later ones raise it, so a third download
    // leaves 3. The conflict clause needs a unique key over DocID and UserID.
    db.query("insert into Info_Notice_Reads (DocID, UserID, ReadTimes) values (?1, ?2, 1) on conflict (DocID, UserID) "
             "do update set ReadTimes = ReadTimes + 1",
             {req.value("docid"), req.value("userid")});
    const DemoRow& row = rows.front();
    return rowsOf({{"docid", at(row, "DocID")}, {"filename", at(row, "DocName")}, {"photo", at(row, "Content")}});
}

Reply deleteNotice(const std::string& database, const RecordedRequest& req)
{
    DemoDatabase db(database, true);
    if (!noticeExists(db, req))
        return Reply::error(-1, "该通知文档不存在！");
    // The read counts are removed by document id alone, which is right only because noticeExists
    // has confirmed the organisation. Left in place, they would refer to a document that is gone.
    db.query("delete from Info_Notice_Reads where DocID = ?1", {req.value("docid")});
    db.query("delete from Info_Notice_Docs where OrgID = ?1 and DocID = ?2", {req.value("orgid"), req.value("docid")});
    return Reply();
}

}  // namespace

void registerNoticeMethods(Server& server)
{
    // The path is copied into the handlers, so they need no reference to the server and keep the
    // path set at registration. The title table is shared through a pointer, so copies of the
    // handler use the same one.
    const std::string database = server.config().sqliteDatabase;
    auto titles = std::make_shared<TitleAnswers>(TitleAnswers{
        {"noticelist", [database](const RecordedRequest& req) { return noticeList(database, req); }},
        {"newnotice", [database](const RecordedRequest& req) { return newNotice(database, req); }},
        {"uploadnotice", [database](const RecordedRequest& req) { return uploadNotice(database, req); }},
        {"downloadnotice", [database](const RecordedRequest& req) { return downloadNotice(database, req); }},
        {"deletenotice", [database](const RecordedRequest& req) { return deleteNotice(database, req); }},
    });
    server.handle(Role::Org, "Interface_Notice_Function",
                  [titles](const RecordedRequest& req) { return answerByTitle(*titles, req); });
}

std::string demoNoticeCount(const std::string& database, const std::string& orgId, const std::string& userId,
                            bool onlyUnread)
{
    // Counts mode 0 of the scope newNotice writes. The values must follow the order noticeListFrom
    // expects: organisation, scope, mode, user.
    const auto rows = demoQuery(database, "select count(*) as n" + noticeListFrom(onlyUnread),
                                {orgId, "本机构", "0", userId});
    // A count yields one row even when nothing matches; the fallback covers a query that returned
    // no rows at all.
    return rows.empty() ? std::string("0") : rows.front().at("n");
}

}  // namespace devserver
