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
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                   {"demo.sql", "demo_games.sql", "demo_rules.sql", "demo_lists.sql", "demo_judge.sql", "demo_athlete.sql", "demo_staff.sql",
                                    "demo_school_catalogues.sql"}))
            << error;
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

    // The demo declaring unit 13800000003 of 示范市第一中学, as its login sets the session.
    void logInAsDeclaringUnit()
    {
        LoginRecord& l = DM->Login;
        l.userid = "13800000003";
        l.staffid = "S0003";
        l.userflag = 20;
        l.userpower = 9;
        l.unit = utf8Text("示范市第一中学");
        l.schoolid.clear();
        l.schoolname.clear();
        l.isschoolcoach = false;
        l.orgfunctype = 2;
        DM->InterfaceClient->SetSessionUser(l.orgid, l.userid, l.staffid, l.functionpass);
    }

    QTemporaryDir databaseFolder;
    std::string database;
};

// The whole demo scenario, signed in as the sports school's account.
class AthleteSchoolDemoFixture : public AthleteDemoFixture {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    // As the login answers the account in role 30.
    void logInAsSchoolUser(int orgFunction = 2)
    {
        LoginRecord& l = DM->Login;
        l.userid = "13800000002";
        l.staffid = "S0002";
        l.userflag = 30;
        l.userpower = 9;
        l.unit = utf8Text("示范市体育运动学校");
        l.schoolid = "SCH01";
        l.schoolname = utf8Text("示范市体育运动学校");
        l.orgfunctype = orgFunction;
        DM->InterfaceClient->SetSessionUser(l.orgid, l.userid, l.staffid, l.functionpass);
    }
};
