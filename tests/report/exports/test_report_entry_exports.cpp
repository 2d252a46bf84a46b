// The entry-form exports called in process: the three that check first read
// their own data set, the one without groups goes straight to the form; all
// build with the window's own identity and end their work once.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>

namespace {

// The callbacks are plain function pointers and can carry no captured state, so their results are
// kept here, where the callbacks and the tests can both reach them.
int entryExportWorkEnds = 0, entryExportEnds = 0;
QString entryExportPath;
void onEntryExportWorkEnd() { ++entryExportWorkEnds; }
void onEntryExportEnd(const char* path)
{
    ++entryExportEnds;
    entryExportPath = FromAnsi(path);
}

}  // namespace

class EntryExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        devserver::registerEntryMethods(server());
        // Only the counters start afresh for each test; the path keeps its last value, so a test
        // that reads it clears it first or also checks the end count.
        entryExportWorkEnds = entryExportEnds = 0;
        ReportSetAfterWorkEnd(&onEntryExportWorkEnd);
        ReportSetAfterExportEnd(&onEntryExportEnd);
        ReportSetUserID(AnsiText("DEMO04"), AnsiText("U46"), AnsiText("EC23"), AnsiText("F46"));
        ReportCreateForm();
        // This reaches into the window, so it stays after ReportCreateForm.
        TabulonLibrary::Window()->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
        // Copies the entries of game 461 unchanged into the two tables that the GameSheet_VRS and
        // GameSheet_Result counts read, so all three counting exports have the same entries to
        // work on.
        for (const char* table : {"VRS_Entry_Game_Event_Athletes", "Entry_Game_Event_Athletes_IRS"})
            runSql(std::string("insert into ") + table
                   + " (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID) select OrgID, "
                     "GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID from "
                     "Entry_Game_Event_Athletes where GameID = 461;");
    }
    // Matches by plain substring, so blanks and letter case in the piece must be exactly those of
    // the sent SQL. The tests clear the server's requests before an export, so that the result
    // covers that export alone.
    std::vector<std::string> sqlWith(const std::string& piece)
    {
        std::vector<std::string> out;
        for (const std::string& s : sqlSent())
            if (s.find(piece) != std::string::npos)
                out.push_back(s);
        return out;
    }
};

TEST_F(EntryExports, EachExportReadsItsDataSetWithTheWindowsIdentity)
{
    // The host's identity given to the window after the stored one (a coach,
    // who would get no check): the exports keep it.
    TabulonLibrary::Window()->SetUserIdentity("DEMO04", "U47", "EC20", "F47");
    const struct Case {
        void (*run)(const char*, int, const char*);
        const char* name;
        bool checked;
        // The trailing " a " and the leading "from ( " keep the names apart: "from (
        // Entry_Game_Event_Athletes a " matches neither the _IRS nor the VRS_ table, though both
        // contain the shorter name.
        const char* countTable;  // nullptr: no count
    } cases[] = {
        {&GameSheet, "GameSheet", true, "from ( Entry_Game_Event_Athletes a "},
        {&GameSheet_Result, "GameSheet_Result", false, "from ( Entry_Game_Event_Athletes_IRS a "},
        {&GameSheet_VRS, "GameSheet_VRS", false, "from ( VRS_Entry_Game_Event_Athletes a "},
        {&GameSheet_NoGroup, "GameSheet_NoGroup", false, nullptr},
    };
    int ends = 0;
    for (const Case& c : cases) {
        server().clearRequests();
        c.run(AnsiText("DEMO04"), 461, AnsiText("WS"));
        // The counter runs on across the cases, so the expected value climbs 1, 2, 3, 4; an export
        // that ended its work twice or not at all fails at its own case.
        EXPECT_EQ(entryExportWorkEnds, ++ends) << c.name;
        const auto checks = server().requests("Interface_Entry_Function");
        // Must be an ASSERT, because checks[0] is read below and would be out of range on an empty
        // list.
        ASSERT_EQ(checks.size(), c.checked ? 1u : 0u) << c.name;
        if (c.checked) {
            // The third identity text arrives as mstaffid and the second as userid. EC20 and U47
            // differ from the stored EC23 and U46, so falling back to the stored identity would
            // show here.
            EXPECT_EQ(checks[0].value("mstaffid"), "EC20");
            EXPECT_EQ(checks[0].value("userid"), "U47");
            EXPECT_EQ(checks[0].value("gameid"), "461");
            EXPECT_EQ(checks[0].value("sportid"), "WS");
        }
        // The two column aliases pick out the counting query among all the SQL an export sends.
        const auto counts = sqlWith("Count(distinct AthleteID) as Counts,Count(distinct c.GroupName) as GroupCounts");
        if (!c.countTable) {
            // Straight to the form: none of the check's reads.
            EXPECT_TRUE(sqlWith("select b.GameName,a.SportName,a.SportEnroll from").empty()) << c.name;
            EXPECT_TRUE(counts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(counts.size(), 1u) << c.name;
        EXPECT_NE(counts[0].find(c.countTable), std::string::npos) << c.name;
        EXPECT_NE(counts[0].find(" and b.DelegationEnroll='示范市第一中学' "), std::string::npos) << c.name;
    }
}

TEST_F(EntryExports, AStoppedCheckEndsTheWorkOnce)
{
    TabulonLibrary::Window()->SetUserIdentity("DEMO04", "U46", "EC20", "F46");
    // EC20 is the staff member who passes as far as the interface call in the test above; only the
    // changed StaffType stops the check here, before that call and before any count.
    runSql("update Info_Staff set StaffType = 'x' where OrgID = 'DEMO04' and StaffID = 'EC20';");
    server().clearRequests();
    DialogService::ClearShownTexts();
    GameSheet(AnsiText("DEMO04"), 461, AnsiText("WS"));
    EXPECT_EQ(entryExportWorkEnds, 1);
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    EXPECT_TRUE(sqlWith("Count(").empty());
    // The host hears of the end without a file, the user why.
    EXPECT_EQ(entryExportEnds, 1);
    // The end count of one shows that the callback ran, so this empty text is what it was handed
    // and not a leftover.
    EXPECT_EQ(entryExportPath, "");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"未生成报表：StaffType"});
}

// A form longer than a page repeats its header row on every page of the PDF.
TEST_F(EntryExports, FormHeaderRowOnEveryPdfPage)
{
    ReportSetUserID(AnsiText("DEMO04"), AnsiText("U46"), AnsiText("S4622"), AnsiText("F46"));
    // Adds athletes P001 to P090, each with one entry in event 460201. The numbers are padded to
    // three digits, so text order equals number order and 队员090 sorts last among them. The
    // recursive list is written twice because a "with" clause lasts for one statement only.
    runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 90) "
           "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, EnrollID, BibID, "
           "DelegationID, GroupID, IsNonQuota, ScoreType, IsFetchin, IsGoalKeeper, AgreementDelegationID, "
           "DoubleDelegationID) select 'DEMO04', 46, 'YY', printf('P%03d', i), printf('队员%03d', i), 'F', '12', "
           "printf('R9%03d', i), 100 + i, 'D462', '4602', 0, 0, '', '', '', '' from n;"
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 90) "
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID, EntryNo, IsReserved, IsTeamMember, IsNonQuota) select 'DEMO04', 46, 'YY', '460201', "
           "printf('Q%03d', i), printf('P%03d', i), '4602', 'D462', 1, '', '', 0 from n;");
    entryExportPath.clear();
    GameSheet_NoGroup(AnsiText("DEMO04"), 46, AnsiText("YY"));
    ASSERT_FALSE(entryExportPath.isEmpty());
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(entryExportPath), QPdfDocument::Error::None);
    // With a single page the loop below would prove nothing about a repeated header.
    ASSERT_GE(pdf.pageCount(), 2);
    for (int page = 0; page < pdf.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QString text = pdf.getAllText(page).text();
        for (const char* header : {"队伍", "姓名", "注册号", "年龄组别", "比赛号"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(header))) << header;
    }
    // Finding the last seeded athlete on the last page shows that the rows run through to the end
    // of the PDF.
    EXPECT_TRUE(pdf.getAllText(pdf.pageCount() - 1).text().contains("队员090"));
}
