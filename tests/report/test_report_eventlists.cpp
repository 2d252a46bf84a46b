// The athletes-per-event list of one game sport, built on a report window
// against the demo seed: sections, event headings with their counts, team
// and individual cells, the marks and the legend, and the builds that stop.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

class EventLists : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO04', 'EV22', '管理员', 22, '', '', ''),"
               "('DEMO04', 'EV24', '一中参赛', 24, '示范市第一中学', '', ''),"
               "('DEMO04', 'EV30', '体校', 30, '示范市体育运动学校', '', 'SCH01');");
        as("EV22");
    }
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U1", staffId, "F1"); }
    void build(const QString& sport, bool append = false, bool finish = true, int dataMode = 0)
    {
        server().clearRequests();
        window->RunReportBuilder(
            [&] { window->BuildEventAthleteLists("DEMO04", 44, sport, dataMode, append, finish); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    QString text() const { return document()->toPlainText(); }
    // Every cell of every table, table by table, without the narrow edges.
    std::vector<QStringList> cells() const
    {
        std::vector<QStringList> out;
        for (QTextTable* t : documentTables(document())) {
            QStringList one;
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 1; c < 5; ++c)
                    one << cellText(t, r, c);
            while (!one.isEmpty() && one.last().isEmpty())
                one.removeLast();
            out.push_back(one);
        }
        return out;
    }
};

TEST_F(EventLists, Dump)
{
    build("TJ");
    qDebug().noquote() << text();
    for (const auto& t : cells())
        qDebug().noquote() << t.join('|');
    for (const auto& s : sqlSent())
        qDebug().noquote() << QString::fromStdString(s).left(300);
}
