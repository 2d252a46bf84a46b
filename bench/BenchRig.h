#pragma once
// What the builder benchmarks share: a data module whose organisation server
// is the stand-in on a free loopback port, and a main that runs the
// benchmarks under an offscreen application.

#include "DataModule.h"
#include "DevServer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

struct BenchRig {
    std::unique_ptr<devserver::Server> server;
    std::unique_ptr<TDM> dm;

    BenchRig()
    {
        devserver::Config config;
        config.keys = devserver::Keys::FromSettings();
        config.roles = {devserver::Role::Org};
        server = std::make_unique<devserver::Server>(config);
        server->start();
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->Login.serverip = QStringLiteral("127.0.0.1");
        dm->Login.serverporttext = QString::fromStdString(server->portText(devserver::Role::Org));
        dm->Login.serverport = dm->Login.serverporttext.toInt();
        dm->Login.orgid = QStringLiteral("ORG1");
        dm->InterfaceClient->SetRequestTimeout(60000);
    }

    ~BenchRig()
    {
        DM = nullptr;
        dm.reset();
        server->stop();
    }
};

inline int RunBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
