#pragma once
// The sports-school parameter page over a data module pointed at the
// stand-in, dialogs answered by their script.

#include "DialogService.h"
#include "PageTestSupport.h"
#include "UForm_SchoolPara.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QTemporaryDir>

#include <memory>

inline QString u8(const char* text)
{
    return utf8Text(text);
}

class SchoolParaTest : public PageTest {
protected:
    QWidget* pageRoot() const override { return page.get(); }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        page = std::make_unique<TFrmSchoolPara>();
        FrmSchoolPara = page.get();
        page->resize(1400, 900);
        page->show();
    }

    void TearDown() override
    {
        FrmSchoolPara = nullptr;
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    std::unique_ptr<TFrmSchoolPara> page;
};

// The whole demo scenario and its answers.
class SchoolParaDemoTest : public SchoolParaTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        SchoolParaTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
    }

    QTemporaryDir databaseFolder;
    std::string database;
};
