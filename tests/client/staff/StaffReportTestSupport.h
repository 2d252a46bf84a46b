#pragma once
// The staff page's report menus against the recording report library: the
// page state is set as a query and a record click leave it, the items are
// triggered as a user chooses them, and the library's record is read back.

#include "StaffTestSupport.h"
#include "ReportRecorderTest.h"

#include "LocalClock.h"
#include "PastedRowImport.h"

#include <QAction>
#include <QMenu>

class StaffReportTest : public ReportRecorderTest<StaffTest> {
protected:
    void configure(devserver::Config& config) override
    {
        StaffTest::configure(config);
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(database, error, {"demo_staff_reports.sql"})) << error;
    }

    void SetUp() override
    {
        ReportRecorderTest::SetUp();
        DM->Login.orgname = u8("示范市");
    }

    void TearDown() override
    {
        LocalClock::UseRealClock();
        ReportRecorderTest::TearDown();
    }

    QAction* action(const char* name) const
    {
        for (QMenu* m : {page->pmReport, page->pmReport_Coach, page->pmReport_Judge, page->pmReport_User,
                         page->pmReport_Coach_Total, page->pmReport_Judge_Total, page->pmReport_UserManage})
            if (auto* a = m->findChild<QAction*>(QString::fromLatin1(name)))
                return a;
        return nullptr;
    }

    void trigger(const char* name)
    {
        QAction* a = action(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // The page as a set-up and a query leave it, without the server.
    void state(int mode, int staffType, std::initializer_list<const char*> listed, const char* shown = "",
               const char* name = "", const char* sport = "")
    {
        page->FunctionMode = mode;
        page->StaffType = staffType;
        page->ListAthletes->clear();
        for (const char* id : listed) {
            JsonValue data = JsonValue::object();
            data.add("staffid", QString::fromUtf8(id));
            page->ListAthletes->AddItem(QString::fromUtf8(id), QString(), std::move(data));
        }
        page->ShownStaffId = QString::fromUtf8(shown);
        page->ShownName = QString::fromUtf8(name);
        page->ShownSport = QString::fromUtf8(sport);
    }

    // The rows the SQL finds on the stand-in; fails when it does not run.
    int rowsOn(const QString& sql, const char* fields = "Name")
    {
        const JsonValue* rows = DM->QuerySql(QString::fromUtf8(fields), sql);
        EXPECT_NE(rows, nullptr) << sql.toStdString();
        return rows ? static_cast<int>(rows->size()) : -1;
    }
};
