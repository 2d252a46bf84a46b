// The registration reports' opening against the stand-in: the organisation
// title and the year a report uses, read from a year text and a year table.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

class RegContext : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
        runSql("delete from Info_EnrollPara_Coach where OrgID = 'DEMO01';"
               "insert into Info_EnrollPara_Coach (EnrollYear, Enabled, OrgID) values "
               "('2022', 0, 'DEMO01'), ('2023', 1, 'DEMO01'), ('2024', 1, 'DEMO01'), ('2025', 0, 'DEMO01'),"
               "('2026', 1, 'OTHER');");
        server().clearRequests();
    }
    // The paper's lines, without the empty one it ends with.
    QStringList paragraphs() const
    {
        QStringList lines = documentParagraphs(window->myRVE->rve->document());
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

TEST_F(RegContext, YearFromTheTextAndTheTable)
{
    struct Case {
        const char* text;
        const char* year;  // nullptr: stopped with the message
        const char* message;
        const char* query;  // the one query sent
    };
    const char* newest = "select top 1 OrgID,EnrollYear from Info_EnrollPara_Coach where OrgID='DEMO01' and "
                         "Enabled>0 order by EnrollYear desc";
    const std::string given = "select top 1 OrgID,EnrollYear from Info_EnrollPara_Coach where OrgID='DEMO01' and "
                              "EnrollYear=";
    const Case cases[] = {
        {"", "2024", nullptr, newest},
        {"abc", "2024", nullptr, newest},
        {"0", "2024", nullptr, newest},
        {"1999", "2024", nullptr, newest},
        {"-21", "2024", nullptr, newest},
        {"-20", "2004", nullptr, newest},
        {"-1", "2023", nullptr, newest},
        {"2023", "2023", nullptr, nullptr},
        {"2022", "2022", nullptr, nullptr},  // disabled, still configured
        {" 2025 ", "2025", nullptr, nullptr},
        {"2021", nullptr, "系统中无此注册年度设置！", nullptr},
        {"2026", nullptr, "系统中无此注册年度设置！", nullptr},  // another organisation's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        server().clearRequests();
        window->NewTextPaperPage("earlier", "document");
        const std::optional<QString> year =
            window->ResolveEnrollYear("DEMO01", QString::fromUtf8(c.text), "Info_EnrollPara_Coach");
        const auto sent = sqlSent();
        ASSERT_EQ(sent.size(), 1u);
        if (c.query)
            EXPECT_EQ(sent[0], c.query);
        else
            EXPECT_EQ(sent[0], given + QString::fromUtf8(c.text).trimmed().toStdString());
        if (c.year) {
            ASSERT_TRUE(year.has_value());
            EXPECT_EQ(year->toStdString(), c.year);
            EXPECT_EQ(paragraphs(), QStringList({"earlier", "document"}));
        } else {
            EXPECT_FALSE(year.has_value());
            EXPECT_EQ(paragraphs(), QStringList({"无法生成报表", QString::fromUtf8(c.message)}));
        }
    }
}

TEST_F(RegContext, NoEnabledYearStopsOnlyWhenAYearIsNeeded)
{
    runSql("update Info_EnrollPara_Coach set Enabled = 0 where OrgID = 'DEMO01';");
    for (const char* text : {"", "-3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(window->ResolveEnrollYear("DEMO01", text, "Info_EnrollPara_Coach").has_value());
        EXPECT_EQ(paragraphs(), QStringList({"无法生成报表", "系统中尚未设置注册年度！"}));
    }
    server().clearRequests();
    window->NewTextPaperPage("earlier", "document");
    const std::optional<QString> none = window->ResolveEnrollYear("DEMO01", "", "Info_EnrollPara_Coach", false);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(sqlSent().empty());
    EXPECT_EQ(paragraphs(), QStringList({"earlier", "document"}));
}

TEST_F(RegContext, OrganisationTitleAndItsNonLocalTitle)
{
    struct Case {
        const char* org;
        const char* setup;
        const char* name;
        const char* nonLocal;
    };
    const Case cases[] = {
        {"DEMO01", "update Info_Org set NonLocal_Title = '' where OrgID = 'DEMO01';", "示范市体育局", "外地户籍"},
        {"DEMO01", "update Info_Org set NonLocal_Title = '（外地）' where OrgID = 'DEMO01';", "示范市体育局",
         "（外地）"},
        {"NOSUCH", "", "", "外地户籍"},
        {"O'X", "", "", "外地户籍"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.org);
        runSql(c.setup);
        server().clearRequests();
        const ReportOrg org = window->ReportOrgTitle(QString::fromUtf8(c.org));
        EXPECT_EQ(org.Name.toStdString(), c.name);
        EXPECT_EQ(org.NonLocalTitle.toStdString(), c.nonLocal);
        const auto sent = sqlSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], "select OrgName,NonLocal_Title from Info_Org a where a.OrgID="
                               + TInterfaceFunc::QuotedSql(QString::fromUtf8(c.org)).toStdString());
    }
}
