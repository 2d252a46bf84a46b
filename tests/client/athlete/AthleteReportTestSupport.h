#pragma once
// The athlete page's report menus against the recording report library, over
// the whole demo scenario: the items are triggered as a user chooses them and
// the library's record is read back.

#include "AthleteDemoSupport.h"
#include "ReportRecorderTest.h"

#include "LocalClock.h"

#include <QAction>
#include <QMenu>

class AthleteReportTest : public ReportRecorderTest<AthleteSchoolDemoFixture> {
protected:
    void TearDown() override
    {
        LocalClock::UseRealClock();
        ReportRecorderTest::TearDown();
    }

    // The page's menu item of that name, in whichever of its menus it stands.
    QAction* action(const char* name) const
    {
        for (QMenu* m : page->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->objectName() == QLatin1String(name))
                    return a;
        return nullptr;
    }

    void trigger(const char* name)
    {
        QAction* a = action(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // The rows the SQL finds on the stand-in; fails when it does not run.
    int rowsOn(const QString& sql, const char* fields)
    {
        const JsonValue* rows = DM->QuerySql(QString::fromUtf8(fields), sql);
        EXPECT_NE(rows, nullptr) << sql.toStdString();
        return rows ? static_cast<int>(rows->size()) : -1;
    }
};
