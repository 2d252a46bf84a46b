#pragma once
// The demo's seed and the stand-in over it, for benchmarks that add their
// own rows to the demo's tables.

#include "BenchDemoSeedText.h"

// The stand-in's central and organisation servers over the demo's seed and
// the benchmark's rows, with the demo's methods; the report library pointed
// at it.
#include "CodePage.h"
#include "DemoMethods.h"
#include "DeploySettings.h"
#include "DevServer.h"
#include "Tabulon_Exports.h"

#include <QDir>

#include <cstdio>
#include <memory>

class BenchDemoStandIn {
public:
    // False, with the reason printed, when the database cannot be seeded or
    // the servers do not start.
    bool Start(const QString& folder, const std::string& rows)
    {
        Database = QDir(folder).filePath(QStringLiteral("bench.db")).toStdString();
        std::string error;
        if (!devserver::Server::seedDatabase(Database, BenchDemoSeed() + rows, &error)) {
            std::printf("the stand-in's database could not be seeded: %s\n", error.c_str());
            return false;
        }
        devserver::Config config;
        config.keys = devserver::Keys::FromSettings();
        config.roles = {devserver::Role::Central, devserver::Role::Org};
        config.sqliteDatabase = Database;
        Server = std::make_unique<devserver::Server>(config);
        devserver::registerDemoMethods(*Server);
        if (!Server->start()) {
            std::printf("the stand-in servers did not start\n");
            return false;
        }
        const std::string orgPort = Server->portText(devserver::Role::Org);
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort",
                                 QString::fromStdString(Server->portText(devserver::Role::Central)));
        Run("update Info_Org set APP_Server_Port = '" + orgPort + "';");
        ReportSetOrgServer(AnsiText(QStringLiteral("127.0.0.1")), std::stoi(orgPort));
        return true;
    }
    void Run(const std::string& sql)
    {
        std::string error;
        devserver::Server::seedDatabase(Database, sql, &error);
    }
    devserver::Server& server() { return *Server; }
    void Stop() { Server->stop(); }

private:
    std::string Database;
    std::unique_ptr<devserver::Server> Server;
};
