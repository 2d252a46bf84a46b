#pragma once
// The parameter page over a demo database seeded from the given files, as
// the demo manager of the demo organisation.

#include "ParaTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QDir>
#include <QTemporaryDir>

class ParaDemoBase : public ParaTest {
protected:
    explicit ParaDemoBase(std::vector<std::string> seeds) : Seeds(std::move(seeds)) {}

    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error, Seeds)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        ParaTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->Login.userid = "13800000001";
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid, DM->Login.functionpass);
    }

    std::vector<std::string> Seeds;
    QTemporaryDir databaseFolder;
    std::string database;
};
