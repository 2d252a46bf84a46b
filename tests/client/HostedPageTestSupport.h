#pragma once
// A module page over a data module pointed at the stand-in, shown as the
// program keeps it (its global pointer set), dialogs answered by their
// script; and the same over the whole demo scenario and its answers.

#include "DialogService.h"
#include "PageTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QTemporaryDir>

#include <memory>

template <class Page, Page*& Global>
class HostedPageTest : public PageTest {
protected:
    QWidget* pageRoot() const override { return page.get(); }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        page = std::make_unique<Page>();
        Global = page.get();
        page->resize(1400, 900);
        page->show();
    }

    void TearDown() override
    {
        Global = nullptr;
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    std::unique_ptr<Page> page;
};

template <class Base>
class DemoScenarioTest : public Base {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        Base::SetUp();
        devserver::registerDemoMethods(this->server());
        DM->Login.orgid = "DEMO01";
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
    }

    // As the login answers the demo's manager: role 22, power 9; the
    // function pass stays as it is.
    void signInAsDemoManager()
    {
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.userid = "13800000001";
        login.staffid = "S0001";
        login.userflag = 22;
        login.userpower = 9;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    QTemporaryDir databaseFolder;
    std::string database;
};
