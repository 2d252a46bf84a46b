#pragma once
// The entry page against the stand-in with the demo database: the demo
// manager of DEMO01 logged in, the dialog service scripted.

#include "PageTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "UForm_Entry.h"
#include "datamodule/DataModule.h"

#include <QDir>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

class EntryTest : public PageTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error, {"demo.sql", "demo_games.sql", "demo_lists.sql", "demo_vrs.sql", "demo_judge.sql", "demo_entry.sql", "demo_staff.sql", "demo_entry_reports.sql", "demo_entry_judges.sql", "demo_entry_cards.sql"})) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        PageTest::SetUp();
        devserver::registerDemoMethods(server());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->Login.userid = "13800000001";
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        DM->Login.unit = QStringLiteral("示范市体育局");
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid, DM->Login.functionpass);
        page = std::make_unique<TFrmEntry>();
    }

    void TearDown() override
    {
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    QWidget* pageRoot() const override { return page.get(); }

    // The last request of the method with this functitle.
    devserver::RecordedRequest lastRequest(const std::string& method, const std::string& title)
    {
        devserver::RecordedRequest found;
        for (const auto& r : server().requests(method))
            if (r.value("functitle") == title)
                found = r;
        return found;
    }

    // The track sport, the demo athlete A0002 (刘子豪 of 示范市第二中学; his
    // events: 0 男子甲组100米, where he is entered, 1 跳远, 2 the relay) and
    // his event at row, clicked; requests and messages cleared.
    void openAthleteEvent(int dataSet, int row)
    {
        page->SetEntryContext(22, "S0001", 0, QString(), 1, dataSet);
        page->OpenEntryPage(0);
        page->ListSportsItemClick(page->ListSports->item(0));
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == "A0002") {
                page->ListAthletes->setCurrentRow(i);
                page->ListAthletesItemClick(page->ListAthletes->item(i));
            }
        ASSERT_EQ(page->CurAthleteId, "A0002");
        ASSERT_GT(page->ListEntry->count(), row);
        page->ListEntry->setCurrentRow(row);
        page->ListEntryItemClick(page->ListEntry->item(row));
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    std::string shown() const { return DialogService::ShownTexts().join('|').toStdString(); }

    // The page on screen as the main window hosts it.
    void hostPage(int width = 1380, int height = 800)
    {
        (new QVBoxLayout(&host))->addWidget(page->LayoutForm);
        host.resize(width, height);
        host.show();
    }

    // The sport item with these entry parameters in place of the ones the
    // game's sport list gave (UTF-8 texts); the others stay.
    static void setSportParameters(QListWidgetItem* sport, const std::map<std::string, std::string>& values)
    {
        const JsonValue data = sport->data(TDM::ListDataRole).value<JsonValue>();
        JsonValue changed = JsonValue::object();
        for (std::size_t i = 0; i < data.size(); ++i) {
            const auto found = values.find(data.keyAt(i));
            changed.add(data.keyAt(i), found == values.end() ? data.at(i) : JsonValue::string(found->second));
        }
        sport->setData(TDM::ListDataRole, QVariant::fromValue(changed));
    }

    // A click on the list's item as the user makes it.
    static void clickListItem(QListWidget* list, QListWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        const QRect r = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
    }

    QTemporaryDir databaseFolder;
    std::string database;
    // Outlives the page, whose controls it holds while hosted.
    QWidget host;
    std::unique_ptr<TFrmEntry> page;
};
