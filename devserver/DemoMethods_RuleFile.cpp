// Demo rule files of Interface_Report_Function: report 851 writes one game
// sport with its age groups and events as an XML file, report 801 reads such
// a file back into the game the request names. Values are bound, and only
// columns the table has are written.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace devserver {
namespace {

// Ties an XML element name to the table whose rows it carries. Export and import both walk this
// list, so a table added here takes part in both.
struct RuleTable {
    const char* element;
    const char* table;
};

// The sport must stay first: export writes in this order, and import refuses a file whose first
// row does not belong to entry 0.
const RuleTable ruleTables[] = {
    {"Sport", "Info_Game_Sports"},
    {"Group", "Info_Game_Sport_Groups"},
    {"Event", "Info_Game_Sport_Events"},
};

// Owner keys that the file does not carry: the importing game gives them.
bool ownerKey(const std::string& column)
{
    // The comparison is case-sensitive, so the tables must spell these columns exactly so.
    return column == "OrgID" || column == "GameID";
}

Reply exportRuleFile(const std::string& db, const RecordedRequest& req)
{
    const std::vector<std::string> keys = {req.value("orgid"), req.value("gameid"), req.value("sportid")};
    // Fetched ahead of the loop to refuse an unknown sport and to name the download; the loop
    // reads the same row again for the file.
    const auto sport = demoQuery(db, "select * from Info_Game_Sports where OrgID = ?1 and GameID = ?2 and SportID = ?3", keys);
    if (sport.empty())
        return Reply::error(-1, "没有找到该比赛大项！");
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("SportRule"));
    // The rows become siblings under SportRule, not nested ones. A group or event is tied to its
    // sport by its SportID attribute alone.
    for (const RuleTable& t : ruleTables) {
        for (const DemoRow& row : demoQuery(db, std::string("select * from ") + t.table +
                                                    " where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                                            keys)) {
            out.writeStartElement(QString::fromLatin1(t.element));
            // The columns come from "select *", so a column added to a table reaches the file
            // without a change here.
            for (const auto& [column, value] : row)
                if (!ownerKey(column))
                    out.writeAttribute(QString::fromStdString(column), QString::fromStdString(value));
            out.writeEndElement();
        }
    }
    out.writeEndElement();
    out.writeEndDocument();
    const std::string title = sport[0].at("SportName") + "-单项规程配置";
    return rowsOf({{"returndoc", "1"},
                   {"doctype", "3"},
                   {"title", title},
                   {"content", xml.toBase64().toStdString()},
                   {"docurl", ""}});
}

// Reads and checks the whole file before the first delete, so a refused file leaves the game's
// rules as they were.
Reply importRuleFile(const std::string& db, const RecordedRequest& req)
{
    const std::string org = req.value("orgid");
    const std::string game = req.value("gameid");
    if (demoQuery(db, "select GameID from Info_Games where OrgID = ?1 and GameID = ?2", {org, game}).empty())
        return Reply::error(-1, "没有找到该比赛！");
    // By default Qt skips characters that are not Base64, so damaged content shows up later, as
    // broken XML or missing rows.
    const QByteArray xml = QByteArray::fromBase64(QByteArray::fromStdString(req.value("content")));
    QXmlStreamReader in(xml);
    // The pointers refer to the static ruleTables, and the rows keep the order of the file.
    std::vector<std::pair<const RuleTable*, DemoRow>> rows;
    std::string sportId;
    while (!in.atEnd()) {
        // Skips text, end tags and the root. After a parse error atEnd turns true, so the loop
        // ends and hasError reports it below.
        if (in.readNext() != QXmlStreamReader::StartElement || in.name() == QLatin1String("SportRule"))
            continue;
        const RuleTable* table = nullptr;
        for (const RuleTable& t : ruleTables)
            if (in.name() == QLatin1String(t.element))
                table = &t;
        if (!table)
            return Reply::error(-1, "规程配置文件格式不正确！");
        DemoRow row;
        for (const QXmlStreamAttribute& a : in.attributes())
            row[a.name().toString().toStdString()] = a.value().toString().toStdString();
        // One file holds one sport: a Sport with S1 followed by an Event with S2 is refused, as is
        // a row without the attribute.
        const std::string id = row.count("SportID") ? row.at("SportID") : std::string();
        if (id.empty() || (!sportId.empty() && id != sportId))
            return Reply::error(-1, "规程配置文件格式不正确！");
        sportId = id;
        rows.emplace_back(table, std::move(row));
    }
    // An empty sportId means that no row was read, so it must be tested before rows.front(), which
    // needs a row.
    if (in.hasError() || sportId.empty() || rows.front().first != &ruleTables[0])
        return Reply::error(-1, "规程配置文件格式不正确！");
    // The file replaces the sport of the same id.
    for (const RuleTable& t : ruleTables)
        demoQuery(db, std::string("delete from ") + t.table + " where OrgID = ?1 and GameID = ?2 and SportID = ?3",
                  {org, game, sportId}, true);
    for (const auto& [table, row] : rows) {
        std::string columns = "\"OrgID\", \"GameID\"";
        std::string values = "?1, ?2";
        std::vector<std::string> params = {org, game};
        // The column names come from the table, never from the file, so attribute names do not
        // enter the SQL text. Unknown attributes are dropped, and a column that the file lacks
        // takes the table's default.
        for (const DemoRow& column : demoQuery(db, "select name from pragma_table_info(?1)", {table->table})) {
            const std::string& name = column.at("name");
            const auto it = row.find(name);
            if (ownerKey(name) || it == row.end())
                continue;
            // The value is added first, so the new size is its parameter number: after org and
            // game the first column gets ?3.
            params.push_back(it->second);
            columns += ", \"" + name + "\"";
            values += ", ?" + std::to_string(params.size());
        }
        demoQuery(db, std::string("insert into ") + table->table + " (" + columns + ") values (" + values + ")", params,
                  true);
    }
    return Reply();
}

}  // namespace

// False leaves out untouched, for an empty database path or another report type. True covers
// refusals as well, which then stand in out.
bool ruleFileAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    const std::string type = req.value("reporttype");
    if (database.empty())
        return false;
    if (type == "851")
        out = exportRuleFile(database, req);
    else if (type == "801")
        out = importRuleFile(database, req);
    else
        return false;
    return true;
}

}  // namespace devserver
