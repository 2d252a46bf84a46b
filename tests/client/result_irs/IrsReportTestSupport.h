#pragma once
// The result publishing page's report menu against the recording report
// library: the page state is set as a pick and a catalogue click leave it,
// the menu items are triggered as a user does, and the library's record is
// read back call by call.

#include "IrsPageTestSupport.h"
#include "ReportRecorderTest.h"

#include <QRegularExpression>

// Rows the stand-in answers a query with, as the server sends them.
inline devserver::Reply sqlRows(const char* json)
{
    return devserver::Reply::rows(*JsonValue::parse(std::string_view(json)), 8);
}

class IrsReportTest : public ReportRecorderTest<IrsPageTest> {
protected:
    static QStringList names(const std::vector<RecordedCall>& list)
    {
        QStringList out;
        for (const RecordedCall& c : list)
            out << c.name;
        return out;
    }

    // The game of the demo organisation's on-site game, a sport and a clicked
    // schedule item; org and sport may be given with quotes to see them doubled.
    void setState(const QString& org, const QString& sport, const QString& sportName = utf8Text("田径"))
    {
        page->CurGameID = 29;
        page->CurGameName = utf8Text("示范赛");
        DM->GameOrgId = org;
        page->ItemOrgID = org;
        page->ItemGameID = "29";
        page->ItemSportID = sport;
        page->ItemSportName = sportName;
        page->ItemGameDate = "2024-06-01";
        page->ItemEventID = "XTJ01";
    }

    void trigger(const char* item)
    {
        QAction* action = page->pmReport->findChild<QAction*>(QString::fromLatin1(item));
        if (!action)
            action = page->pmFunc_Schedule->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // The parts of a union, as the drill-down cuts it.
    static QStringList unionParts(const QString& sql) { return sql.split(QStringLiteral(" union ")); }
};
