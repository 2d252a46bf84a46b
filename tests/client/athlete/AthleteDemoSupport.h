#pragma once
// The athlete page against the demo database, signed in as the demo manager.

#include "AthleteTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QDir>
#include <QTemporaryDir>

class AthleteDemoFixture : public AthleteTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error, {"demo.sql", "demo_games.sql", "demo_rules.sql", "demo_lists.sql", "demo_athlete.sql"})) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        AthleteTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid, DM->Login.functionpass);
    }

    QTemporaryDir databaseFolder;
    std::string database;
};
