#include "DemoSeed.h"

#include "DemoMethods.h"
#include "DevServer.h"
#include "Json.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>

namespace {

bool readDemoFile(const std::string& name, std::string& text)
{
    QFile file(SourcePath(QStringLiteral("devserver/demo/") + QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    return true;
}

}  // namespace

bool SeedDemoDatabase(const std::string& path, std::string& error, const std::vector<std::string>& names)
{
    std::vector<std::string> seeds = names;
    if (seeds.empty()) {
        std::string text;
        const auto scenario = readDemoFile("scenario.json", text) ? JsonValue::parse(text) : std::nullopt;
        const JsonValue* listed = scenario ? scenario->find("seed") : nullptr;
        if (!listed) {
            error = "the demo scenario lists no seed files";
            return false;
        }
        for (std::size_t i = 0; i < listed->size(); ++i)
            seeds.push_back(listed->at(i).valueText());
    }
    std::string sql;
    for (const std::string& name : seeds) {
        std::string text;
        if (!readDemoFile(name, text)) {
            error = "cannot read the demo seed " + name;
            return false;
        }
        sql += text + "\n";
    }
    if (!devserver::Server::seedDatabase(path, sql, &error))
        return false;
    // The whole scenario, as the demo runs it.
    return !names.empty() || devserver::seedDemoEnrollYear(path, &error);
}

bool SeedDemoFolder(const QTemporaryDir& folder, std::string& database, std::string& error,
                    const std::vector<std::string>& names)
{
    if (!folder.isValid()) {
        error = "no temporary folder: " + folder.errorString().toStdString();
        return false;
    }
    database = QDir(folder.path()).filePath("demo.db").toStdString();
    return SeedDemoDatabase(database, error, names);
}
