#pragma once
// The report benchmarks' organisation server: the stand-in over a SQLite
// database of the benchmark's own seed, in a folder of its own, and the
// page count of an exported PDF.

#include "DevServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

class SeededStandIn {
public:
    // False, with the reason printed after what, when the database cannot
    // be seeded or the server does not start.
    bool Start(const std::string& seed, const char* what)
    {
        Database = QDir(Folder.path()).filePath(QStringLiteral("bench.db")).toStdString();
        std::string error;
        if (!devserver::Server::seedDatabase(Database, seed, &error)) {
            std::printf("%s: the stand-in's database could not be seeded: %s\n", what, error.c_str());
            return false;
        }
        devserver::Config config;
        config.keys = devserver::Keys::FromSettings();
        config.roles = {devserver::Role::Org};
        config.sqliteDatabase = Database;
        Server = std::make_unique<devserver::Server>(config);
        if (!Server->start()) {
            std::printf("%s: the stand-in did not start\n", what);
            return false;
        }
        return true;
    }
    int Port() const { return std::stoi(Server->portText(devserver::Role::Org)); }
    void Stop() { Server->stop(); }

private:
    QTemporaryDir Folder;
    std::string Database;
    std::unique_ptr<devserver::Server> Server;
};

// -1 when the file cannot be read.
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}
