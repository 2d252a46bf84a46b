#pragma once
// The staff page over the demo register on the stand-in, signed in as the
// demo city's manager, dialogs answered by their script.

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "RecordPanel.h"
#include "ComboEdit.h"
#include "UForm_Staff.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The keys of a recorded request, in order, joined by spaces.
inline std::string keysOf(const devserver::RecordedRequest& r)
{
    std::string out;
    for (const std::string& k : r.keys())
        out += (out.empty() ? "" : " ") + k;
    return out;
}

class StaffTest : public PageTest {
protected:
    QWidget* pageRoot() const override { return page ? page->LayoutForm : nullptr; }

    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                     {"demo.sql", "demo_games.sql", "demo_lists.sql", "demo_judge.sql",
                                      "demo_athlete.sql", "demo_org.sql", "demo_staff.sql"}))
            << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        PageTest::SetUp();
        devserver::registerDemoMethods(server());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        signIn(22, 9);
        page = std::make_unique<TFrmStaff>();
        page->resize(1500, 950);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    // The demo city's manager S0001 (or another account of the demo) as the session.
    void signIn(int role, int power, const QString& staffId = QStringLiteral("S0001"),
                const QString& userId = QStringLiteral("13800000001"))
    {
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.userid = userId;
        login.staffid = staffId;
        login.functionpass = "FP";
        login.userflag = role;
        login.userpower = power;
        login.orgfunctype = 2;
        login.orgtype = 1;
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    // As the main window opens an entry: the full set-up form, then the opening.
    void open(int staffType, int mode, bool canAdd = true, int start = -1, bool own = false,
              const QString& addon = QString())
    {
        page->SetStaffContextAt(DM->Login.userflag, DM->Login.staffid, staffType, mode, addon, canAdd, own, start);
        page->OpenStaffPage();
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& method, const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // The list item whose staff id is given; null when not listed.
    QListWidgetItem* listed(const char* staffId) const
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "staffid") == QLatin1String(staffId))
                return page->ListAthletes->item(i);
        return nullptr;
    }

    // A click on the item as the user makes it.
    void clickItem(TItemListView* list, QListWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        const QRect r = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
    }

    void show(const char* staffId)
    {
        QListWidgetItem* item = listed(staffId);
        ASSERT_NE(item, nullptr) << staffId;
        clickItem(page->ListAthletes, item);
        ASSERT_EQ(page->ShownStaffId, QLatin1String(staffId));
    }

    std::unique_ptr<TFrmStaff> page;
    QTemporaryDir databaseFolder;
    std::string database;
};
