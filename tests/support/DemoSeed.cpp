/*
 * Seeds test databases from the demo's files and later rewrites the ports stored in them. A path
 * with no file yet gets a copy of a template that the process seeds once per list and day; an
 * existing file is seeded directly. Each path seeded successfully enters a process-wide set, and
 * the port rewrite looks the database up there, so seeding comes first and both calls must spell
 * the path alike. The template map and the path set are function statics without a lock.
 */
#include "DemoSeed.h"

#include "DemoMethods.h"
#include "DevServer.h"
#include "Json.h"
#include "TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <set>

namespace {

// Leaves text as it was when the file cannot be opened.
bool readDemoFile(const std::string& name, std::string& text)
{
    QFile file(SourcePath(QStringLiteral("devserver/demo/") + QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    return true;
}

// The seed files run one by one, into a fresh database at path.
bool seedDemoDatabaseFresh(const std::string& path, std::string& error, const std::vector<std::string>& names)
{
    std::vector<std::string> seeds = names;
    if (seeds.empty()) {
        std::string text;
        // An unreadable scenario, one that does not parse and one without "seed" all end as a null
        // list below and share one error.
        const auto scenario = readDemoFile("scenario.json", text) ? JsonValue::parse(text) : std::nullopt;
        const JsonValue* listed = scenario ? scenario->find("seed") : nullptr;
        if (!listed) {
            error = "the demo scenario lists no seed files";
            return false;
        }
        for (std::size_t i = 0; i < listed->size(); ++i)
            seeds.push_back(listed->at(i).valueText());
    }
    // Every file is read before the database is touched, so a missing seed leaves the database as
    // it was.
    std::string sql;
    for (const std::string& name : seeds) {
        std::string text;
        if (!readDemoFile(name, text)) {
            error = "cannot read the demo seed " + name;
            return false;
        }
        // The newline keeps a file that ends without one, perhaps in a "--" comment, from
        // swallowing the first statement of the next.
        sql += text + "\n";
    }
    if (!devserver::Server::seedDatabase(path, sql, &error))
        return false;
    // The whole scenario, as the demo runs it.
    return !names.empty() || devserver::seedDemoEnrollYear(path, &error);
}

// Seeding runs thousands of statements and most fixtures ask for the same
// seed, so a process seeds each list once a day into a file of its own and
// copies that file. The day is part of the key: seeds date rows from today.
QString seededTemplate(const std::vector<std::string>& names, std::string& error)
{
    // Lives until the process ends, and its files are then deleted; callers get copies, so no test
    // writes into a template.
    static QTemporaryDir folder;
    static std::map<std::string, QString> templates;
    if (!folder.isValid()) {
        error = "no temporary folder for the seeded databases: " + folder.errorString().toStdString();
        return {};
    }
    // Names {"a.sql", "b.sql"} give "<day>|a.sql|b.sql". The order counts, since the seeds run in
    // that order, and an empty list leaves the day alone as the key of the whole scenario.
    std::string key = QDate::currentDate().toString(Qt::ISODate).toStdString();
    for (const std::string& name : names)
        key += "|" + name;
    if (const auto it = templates.find(key); it != templates.end())
        return it->second;
    // Numbered by the templates kept so far: the first is seed-0.db, the next seed-1.db.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("seed-%1.db").arg(templates.size()));
    if (!seedDemoDatabaseFresh(path.toStdString(), error, names)) {
        // A failed seeding adds no template, so the next attempt gets the same number; a
        // half-seeded file left here would then lie under its statements.
        QFile::remove(path);
        return {};
    }
    templates.emplace(key, path);
    return path;
}

// The databases seeded here, whose organisations name the demo's ports.
std::set<std::string>& demoSeeded()
{
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

bool SeedDemoDatabase(const std::string& path, std::string& error, const std::vector<std::string>& names)
{
    const QString target = QString::fromStdString(path);
    // A database already there takes the seeds on top of what it holds.
    if (QFileInfo::exists(target)) {
        // The cache is no help here, because a copied template could not keep what the file
        // already holds.
        if (!seedDemoDatabaseFresh(path, error, names))
            return false;
        // Stored as the text given: the same file under another spelling is not found by
        // AimDemoPortsAt.
        demoSeeded().insert(path);
        return true;
    }
    const QString seeded = seededTemplate(names, error);
    if (seeded.isEmpty())
        return false;
    // QFile::copy does not overwrite, which the existence check above has already provided for.
    if (!QFile::copy(seeded, target)) {
        error = "cannot copy the seeded database to " + path;
        return false;
    }
    demoSeeded().insert(path);
    return true;
}

bool SeedDemoFolder(const QTemporaryDir& folder, std::string& database, std::string& error,
                    const std::vector<std::string>& names)
{
    if (!folder.isValid()) {
        error = "no temporary folder: " + folder.errorString().toStdString();
        return false;
    }
    // Set before the seeding, so the caller has the path even when that fails.
    database = QDir(folder.path()).filePath("demo.db").toStdString();
    return SeedDemoDatabase(database, error, names);
}

bool AimDemoPortsAt(const std::string& database, const devserver::Server& server, std::string& error)
{
    if (!demoSeeded().count(database))
        return true;
    std::string text;
    const auto scenario = readDemoFile("scenario.json", text) ? JsonValue::parse(text) : std::nullopt;
    const JsonValue* ports = scenario ? scenario->find("ports") : nullptr;
    if (!ports || !ports->isObject()) {
        error = "the demo scenario names no ports";
        return false;
    }
    // With three roles this grows to " when ?1 then ?2 when ?3 then ?4 when ?5 then ?6", and
    // params holds the demo port at each even index with the server's port for the same role right
    // after it. A role the scenario does not list adds no pair.
    std::string cases;
    std::vector<std::string> params;
    for (const devserver::Role role : {devserver::Role::Central, devserver::Role::Org, devserver::Role::Parent})
        if (const JsonValue* demoPort = ports->find(devserver::roleName(role))) {
            params.push_back(demoPort->valueText());
            params.push_back(server.portText(role));
            cases += " when ?" + std::to_string(params.size() - 1) + " then ?" + std::to_string(params.size());
        }
    for (const devserver::DemoRow& column : devserver::demoQuery(database, "select name from pragma_table_info('Info_Org')", {})) {
        const std::string name = column.at("name");
        // The column name is joined into the SQL text, as a name cannot be a bound parameter; this
        // test limits it to two fixed names. Going through the table's own columns also avoids
        // updating one it lacks.
        if (name != "APP_Server_Port" && name != "Parent_APP_Server_Port")
            continue;
        // One CASE decides from the value the row had before the update, so a port just written is
        // not mapped a second time, as it could be with one update per role. Values outside the
        // list stay as they are.
        devserver::demoQuery(database, "update Info_Org set " + name + " = case " + name + cases + " else " + name + " end",
                             params, true);
        // Steps over the demo ports only. A row still holding one would send a test to the demo's
        // port, so it is reported as an error.
        for (std::size_t i = 0; i < params.size(); i += 2)
            if (!devserver::demoQuery(database, "select 1 from Info_Org where " + name + " = ?1", {params[i]}).empty()) {
                error = "Info_Org." + name + " still names the demo's port " + params[i];
                return false;
            }
    }
    return true;
}
