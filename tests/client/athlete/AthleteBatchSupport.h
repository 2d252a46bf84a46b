#pragma once
// The competition-result tab's batch panel on the athlete page: opened by the
// function code of the result entry, the game filled in as a user fills it,
// the memo pasted, the batch button pressed and the question answered.

#include "AthleteTestSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>

class AthleteBatchTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        using devserver::Role;
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张三","idcard":"110"},
                                      {"athleteid":"A2","name":"李四","idcard":""}])"),
                        "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"name":"张三"}])"),
                        "athleteinfo");
        server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
        DM->Login.MainOrgFunction = true;
        openResultTab(38);
    }

    // As the main window opens the result entry: the page on its result tab.
    void openResultTab(int code)
    {
        open(22, 11, code, true);
        page->PageSchoolId = "S1";
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    void fillGame(int gameClass = 6, const char* name = "省运会", const char* address = "省城",
                  const char* date = "2024-06-01")
    {
        if (gameClass >= 0)
            chooseItem("cmbGameClass", gameClass);
        type("edtGameName", u8(name));
        type("edtGameAddr", u8(address));
        type("edtGameDate", u8(date));
    }

    // The rows as a paste from a spreadsheet leaves them in the memo.
    void paste(const QString& text) { page->edtResults->setPlainText(text); }

    // Characters typed into the memo at its cursor.
    void typeIntoMemo(const QString& text)
    {
        QPlainTextEdit* memo = page->edtResults;
        memo->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c == u'\t' ? Qt::Key_Tab : 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, c == u'\t' ? Qt::Key_Tab : 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &press);
            QApplication::sendEvent(memo, &release);
        }
    }

    // The batch button, its question answered; later answers go to the stop questions.
    void runBatch(std::initializer_list<int> answers = {DialogService::Yes})
    {
        for (int a : answers)
            DialogService::PushAnswer(a);
        click("btnAddResult");
    }

    void tick(const char* box) { clickTick(box); }

    std::vector<devserver::RecordedRequest> gameWrites()
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == "gamenew")
                out.push_back(r);
        return out;
    }

    int sqlCount(const std::string& part)
    {
        int n = 0;
        for (auto& r : server().requests("APP_Open_Sql"))
            n += r.sqlText.find(part) != std::string::npos;
        return n;
    }

    int resultListLoads() { return sqlCount("GameGroup+EventName as EventName1"); }
    int resultTreeLoads() { return sqlCount("count(*) as Counts"); }

    QStringList shown() const { return DialogService::ShownTexts(); }
};

// The same panel over the demo database, its result tables as wide as the
// result list reads them, signed in as the demo manager of DEMO01 for SCH01.
class AthleteBatchDemoTest : public AthleteBatchTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                   {"demo.sql", "demo_games.sql", "demo_lists.sql", "demo_judge.sql", "demo_athlete.sql", "demo_staff.sql"}))
            << error;
        // The columns the result list and its coaches read.
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            alter table IRS_GameResult_Athlete add column ResultID integer;
            alter table IRS_GameResult_Athlete add column GameGroup text default '';
            alter table IRS_GameResult_Athlete add column EventName text default '';
            alter table IRS_GameResult_Athlete add column gameDate text default '';
            alter table IRS_GameResult_Athlete add column gameResult text default '';
            alter table IRS_GameResult_Athlete add column gameRank text default '';
            alter table IRS_GameResult_Athlete add column gameAddr text default '';
            alter table IRS_GameResult_Athlete add column RecordType text default '';
            alter table IRS_GameResult_Athlete add column Remark text default '';
            alter table IRS_GameResult_Athlete add column IDCardNo text default '';
            create table IRS_GameResult_Athlete_Coach (OrgID text not null, ResultID integer, StaffID text);
            alter table School_Result_Game add column id integer;
            alter table School_Result_Game add column GameGroup text default '';
            alter table School_Result_Game add column eventname text default '';
            alter table School_Result_Game add column gameresult text default '';
            alter table School_Result_Game add column gamerank text default '';
            alter table School_Result_Game add column GameAddr text default '';
            alter table School_Result_Game add column RecordType text default '';
            alter table School_Result_Game add column Remark text default '';
            create table School_Result_Game_Master (SchoolID text, id integer, masterID text);
        )",
                                                     &error))
            << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        AthleteBatchTest::SetUp();
        devserver::registerDemoMethods(server());
        server().clearScript();
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
        page->PageSchoolId = "SCH01";
    }

    std::vector<devserver::DemoRow> rows(const std::string& sql) { return devserver::demoQuery(database, sql, {}); }

    QTemporaryDir databaseFolder;
    std::string database;
};
