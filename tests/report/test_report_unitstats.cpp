// The head counts per delegation of a game, built on a report window against
// the demo seed: the sport form with its server counts and age-group cells
// (men and women apart, or the group's total), the all-sports form counted
// from the rows, the unit scope, the data sets and the builds that end early.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>
#include <QTextTable>

class UnitStats : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        as("US5022");
    }
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U1", staffId, "F1"); }
    void build(const QString& sport, bool combined = false, int dataMode = 0, int game = 501, bool append = false,
               bool finish = true)
    {
        server().clearRequests();
        window->RunReportBuilder([&] {
            if (combined)
                window->BuildUnitEntryStatsByGroup("DEMO04", game, sport, dataMode, append, finish);
            else
                window->BuildUnitEntryStats("DEMO04", game, sport, dataMode, append, finish);
        });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    static QStringList row(QTextTable* t, int r)
    {
        QStringList out;
        for (int c = 0; c < t->columns(); ++c)
            out << cellText(t, r, c);
        return out;
    }
    QStringList paragraphs() const
    {
        QStringList out;
        for (const QString& p : documentParagraphs(document()))
            if (!p.isEmpty())
                out << p;
        return out;
    }
    std::vector<devserver::RecordedRequest> totalsRequests()
    {
        return server().requests("Interface_Entry_Function");
    }
};

TEST_F(UnitStats, Smoke)
{
    build("TJ501");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    for (int r = 0; r < t[0]->rows(); ++r)
        std::cout << row(t[0], r).join(" | ").replace("\u2029", "/").toStdString() << "\n";
    std::cout << paragraphs().join("\n").toStdString() << "\n";
    build("");
    const auto u = tables();
    ASSERT_EQ(u.size(), 1u);
    for (int r = 0; r < u[0]->rows(); ++r)
        std::cout << row(u[0], r).join(" | ").toStdString() << "\n";
    for (const auto& s : sqlSent())
        std::cout << s << "\n";
}
