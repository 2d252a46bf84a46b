// The order book of one game sport and its contact list, built on a report
// window against the demo seed: the entry check and its failure paper, the
// title, the sections in their order, the progress notes, the contact list's
// roles, counts and table, and the builds that read nothing.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

// Runs the order book and contact list builders of a report window against a test server and
// judges them by what they leave behind: the recorded requests, the document in the editor and the
// progress texts. A test picks an identity with as(), starts one build with build() or contacts(),
// then reads the results through the helpers. Both build helpers clear the request log first, so
// checks(), sqlWith() and sqlSent() describe the latest build only and must be read before the
// next one. Rows changed with runSql stay changed for later builds of the same test.
class OrderBook : public ReportWindowTest {
protected:
    // The base SetUp has to run first, because server() and window are used right after it. The
    // starting identity is OB22, a manager who gets the whole book, so tests that need a narrower
    // view call as() again.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        as("OB22");
        // The callback appends to a member of the fixture, so the texts are kept in the order the
        // builder sent them and can be compared as one list.
        window->ProgressTextCall = [this](const QString& text) { notes << text; };
    }
    // Only the staff id varies, so a difference between two builds comes from the staff row. The
    // second and fourth values come back in the entry check as userid and functionpass.
    void as(const QString& staffId) { window->SetUserIdentity("DEMO54", "U54", staffId, "F54"); }
    // The defaults build athletics of game 541 on the normal data. The game comes last here but
    // second in BuildOrderBook, so a call such as build(sport, 0, game) must not be copied across
    // unchanged.
    void build(const QString& sport = "TJ541", int dataMode = 0, int game = 541)
    {
        // Without this the notes of an earlier build in the same test would stand in front of the
        // new ones and break the whole-list comparisons.
        notes.clear();
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildOrderBook("DEMO54", game, sport, dataMode); });
    }
    // Builds the contact list alone. It does not clear notes, so after this call they still belong
    // to the last build(). The list is appended to the present document, while build() starts from
    // an emptied one.
    void contacts(const QString& sport = "TJ541", int dataMode = 0, bool moveToTop = true, int game = 541)
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildContactList("DEMO54", game, sport, dataMode, moveToTop); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    // Several functions go through the same server method, so the requests are narrowed by their
    // functitle field. An empty result means that the check was skipped or that the build stopped
    // before it.
    std::vector<devserver::RecordedRequest> checks()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_Entry_Function"))
            if (r.value("functitle") == "entrycheck")
                out.push_back(r);
        return out;
    }
    // Plain substring search over the last build's statements in the order they were sent. An
    // empty result is how the tests show that a query was never issued.
    std::vector<std::string> sqlWith(const std::string& piece)
    {
        std::vector<std::string> out;
        for (const std::string& s : sqlSent())
            if (s.find(piece) != std::string::npos)
                out.push_back(s);
        return out;
    }
    // The contact list's table: the one whose heading names the unit.
    QTextTable* contactTable() const
    {
        // Only row 0 is searched and the whole cell must match. The first table that fits is
        // returned; nullptr stands for "no contact list" throughout these tests.
        for (QTextTable* t : documentTables(document()))
            for (int c = 0; c < t->columns(); ++c)
                if (cellText(t, 0, c) == "参赛单位名称")
                    return t;
        return nullptr;
    }
    // Paragraphs and tables in document order; a table as "[table]".
    QStringList outline() const
    {
        QStringList out;
        // The root frame's iterator yields either a child frame or a text block. A table is a
        // frame, so its cells never show up as lines of their own, and blank paragraphs are
        // dropped. A line, an empty paragraph and a table therefore give two entries, with the
        // table at index 1.
        for (QTextFrame::iterator it = document()->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (qobject_cast<QTextTable*>(it.currentFrame()))
                out << "[table]";
            else if (it.currentBlock().isValid() && !it.currentBlock().text().trimmed().isEmpty())
                out << it.currentBlock().text();
        }
        return out;
    }
    // Position of the first line that contains the piece, or -1. Since -1 is below each real
    // position, a chain of "greater than" checks fails for a missing heading as well as for a
    // misplaced one.
    static int indexOf(const QStringList& lines, const QString& piece)
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(piece))
                return i;
        return -1;
    }
    QString title() const { return window->myRVE->ReportTitle; }
    // Progress texts in order of arrival, emptied by build() and by nothing else in the fixture.
    QStringList notes;
};

// The full run for a manager: one entry check, the two opening statements, then the sections, with
// the contact list closing the document.
TEST_F(OrderBook, PassingCheckThenTheSectionsAndTheContactList)
{
    build();
    const auto sent = checks();
    // Stops the test here on any other count, because sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    // The keys are compared as an ordered list, so an added, lost or moved field fails, not just a
    // wrong value.
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                         "sportid", "groupid", "testmode", "functitle"}));
    const std::vector<std::pair<std::string, std::string>> values{
        {"orgid", "DEMO54"},  {"userid", "U54"}, {"mstaffid", "OB22"}, {"functionpass", "F54"},
        {"gameid", "541"},    {"sportid", "TJ541"}, {"groupid", ""},   {"testmode", "0"},
        {"functitle", "entrycheck"}};
    // groupid is sent empty and testmode as 0 for a book of the whole sport on normal data.
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[0].value(key), value) << key;

    // The scope and the header, word for word, before anything else.
    const auto sql = sqlSent();
    ASSERT_GE(sql.size(), 2u);
    // Compared to the character, doubled blanks and the repeated StaffType column included. A
    // tidied-up statement in the builder has to be changed here too.
    EXPECT_EQ(sql[0], " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,Unit from Info_Staff a  where "
                      "a.OrgID='DEMO54'  and a.StaffID='OB22' ");
    EXPECT_EQ(sql[1], "select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID  "
                      "from Info_Game_Sports a  left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID "
                      " where a.OrgID='DEMO54'  and a.GameID=541 and a.SportID='TJ541' ");

    // No failure paper: the delegation lists open the document, the athlete
    // lists follow, the contact list is the last table.
    const QStringList o = outline();
    ASSERT_FALSE(o.isEmpty());
    EXPECT_EQ(o[0], "示范市第五届全民运动会田径") << o.join("|").toStdString();
    // The failure paper opens with the book title, which ends in these words. Their absence from
    // the outline shows that no such paper was written.
    EXPECT_EQ(indexOf(o, "报名秩序单"), -1);
    const int delegations = indexOf(o, "各 代 表 队 名 单");
    const int events = indexOf(o, "各项目参赛运动员名单");
    const int unitStats = indexOf(o, "各代表队报名人数统计表");
    const int eventStats = indexOf(o, "各项目报名统计表");
    const int contactTitle = indexOf(o, "示范市第五届全民运动会参赛单位联系人名单");
    // Only the first position needs a lower bound; each later one is compared with its predecessor
    // and cannot pass as -1.
    EXPECT_GE(delegations, 0);
    EXPECT_GT(events, delegations) << o.join("|").toStdString();
    EXPECT_GT(unitStats, events) << o.join("|").toStdString();
    EXPECT_GT(eventStats, unitStats) << o.join("|").toStdString();
    EXPECT_GT(contactTitle, eventStats) << o.join("|").toStdString();
    EXPECT_EQ(o.last(), "[table]");
    ASSERT_NE(contactTable(), nullptr);
    // contactTable() returns the first table with the heading, so being equal to the last table
    // also means that nothing tabular follows it.
    EXPECT_EQ(documentTables(document()).back(), contactTable());

    // The book's title and portrait come back after the sections set theirs.
    EXPECT_EQ(title(), "示范市第五届全民运动会_田径_报名秩序单");
    // The contact list built alone leaves this at 1, so 0 here shows that the book sets the
    // orientation again after its last section.
    EXPECT_EQ(window->myRVE->PageOrientation, 0);
}

// A failed check does not end the build. The server's text becomes a short paper of title and
// message, and the lists are written after it.
TEST_F(OrderBook, FailedCheckPutsTheServersTextInFrontOfTheLists)
{
    build("YY541");
    ASSERT_EQ(checks().size(), 1u);
    const auto blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 3u);
    const QString bookTitle = "示范市第五届全民运动会_游泳_报名秩序单";
    EXPECT_EQ(blocks[0].text(), bookTitle);
    // The title carries text style 6 with paragraph style 1, the message 11 with 0. The latter
    // pair is also what these tests hand to AddPaperLine for ordinary lines.
    EXPECT_EQ(blockTextStyle(blocks[0]), 6);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    EXPECT_EQ(blocks[1].text(), "报名规则检查未通过：游泳每个代表队每个小项限报2人，请核对报名数据！");
    EXPECT_EQ(blockTextStyle(blocks[1]), 11);
    EXPECT_EQ(blockParaStyle(blocks[1]), 0);

    // The lists follow the paper, untitled by a document of their own.
    const QStringList o = outline();
    const int lists = indexOf(o, "各 代 表 队 名 单");
    // Entries 0 and 1 of the outline are the paper's title and message, so the first list heading
    // can stand at 2 at the earliest.
    EXPECT_GT(lists, 1) << o.join("|").toStdString();
    EXPECT_GT(indexOf(o, "50米自由泳"), lists);
    EXPECT_EQ(title(), bookTitle);
    EXPECT_EQ(window->myRVE->PageOrientation, 0);
    // One competing unit entered swimming: no contact list.
    EXPECT_EQ(contactTable(), nullptr);
}

// For data modes 1, 8 and 9 no entry check is sent, the title gains a suffix and the athletes come
// from the mode's own table.
TEST_F(OrderBook, OtherDataSetsSkipTheCheckAndMarkTheTitle)
{
    struct Case {
        int dataMode;
        QString mark;
        std::string athletes;
    };
    const std::vector<Case> cases{{1, "_测试", "Entry_Game_AthleteInfo_Test"},
                                  {8, "_VRS成绩", "VRS_Entry_Game_AthleteInfo"},
                                  {9, "_IRS成绩", "Entry_Game_AthleteInfo_IRS"}};
    for (const Case& c : cases) {
        build("TJ541", c.dataMode);
        EXPECT_TRUE(checks().empty()) << c.dataMode;
        EXPECT_EQ(title(), "示范市第五届全民运动会_田径_报名秩序单" + c.mark) << c.dataMode;
        // The prefixed and suffixed table names contain the normal one, so the search uses the
        // full name of the data set; the normal name alone would match in each mode.
        EXPECT_FALSE(sqlWith(c.athletes).empty()) << c.dataMode;
        EXPECT_EQ(indexOf(notes, "秩序单-开始报名规则检查-"), -1) << c.dataMode;
        // The contact list counts the units of the normal table whatever
        // the data set: on site only one unit is known, yet all are listed.
        const auto counted = sqlWith("select Count(*) as Counts from Info_Unit a");
        ASSERT_EQ(counted.size(), 1u) << c.dataMode;
        // The blank before the table name and the alias right after it rule out the VRS_ prefix
        // and the _Test and _IRS suffixes, so this piece matches the normal table only.
        EXPECT_NE(counted[0].find(" select distinct d.DelegationEnroll from Entry_Game_AthleteInfo c "),
                  std::string::npos);
        QTextTable* t = contactTable();
        ASSERT_NE(t, nullptr) << c.dataMode;
        // One heading row and four body rows: 东湖 twice because it has two accounts, then 南湖 and
        // 西山.
        EXPECT_EQ(t->rows(), 5) << c.dataMode;
    }
}

// Two things shape the title besides the fixed ending. Game 541 is followed by the sport name,
// while game 542, whose own name already holds 田径, is not. OB24 adds its unit, OB22 does not.
TEST_F(OrderBook, TitleByGameNameAndUserUnit)
{
    struct Case {
        QString staff;
        int game;
        QString sport;
        QString title;
    };
    // OB22's staff row names a unit; a manager still sees the whole book.
    const std::vector<Case> cases{
        {"OB22", 541, "TJ541", "示范市第五届全民运动会_田径_报名秩序单"},
        {"OB22", 542, "TJ542", "示范市田径锦标赛_报名秩序单"},
        {"OB24", 541, "TJ541", "示范市第五届全民运动会_田径_东湖体育俱乐部_报名秩序单"},
        {"OB24", 542, "TJ542", "示范市田径锦标赛_东湖体育俱乐部_报名秩序单"},
    };
    for (const Case& c : cases) {
        // The identity must be in place before the build, which sends the staff id with its first
        // query.
        as(c.staff);
        build(c.sport, 0, c.game);
        EXPECT_EQ(title(), c.title) << c.staff.toStdString() << c.game;
    }
    // The unit is stored with blanks on both sides and the title comes out the same as before, so
    // the builder trims it before joining the parts.
    runSql("update Info_Staff set Unit = '  东湖体育俱乐部 ' where OrgID = 'DEMO54' and StaffID = 'OB24';");
    as("OB24");
    build();
    EXPECT_EQ(title(), "示范市第五届全民运动会_田径_东湖体育俱乐部_报名秩序单");
}

TEST_F(OrderBook, ProgressNotesInTheirOrder)
{
    // Each note ends in the sport and game name, so the expected lists spell out only the step.
    const QString tail = "田径-示范市第五届全民运动会";
    // Manager of a game with outside athletes: the contact list closes it.
    build();
    // The whole list is compared: a note that is added, lost or moved fails here.
    EXPECT_EQ(notes, QStringList({"秩序单-开始报名规则检查-" + tail, "秩序单-完成报名规则检查-" + tail,
                                  "秩序单-开始运动员名单-" + tail, "秩序单-开始报项名单-" + tail,
                                  "秩序单-开始代表队统计-" + tail, "秩序单-开始项目统计-" + tail,
                                  "秩序单-完成项目统计-" + tail, "秩序单-完成参赛单位联系表-" + tail,
                                  "秩序单-完成-" + tail}));
    // A competing unit's user: the statistics per event are the last section.
    as("OB24");
    // Data mode 8 takes the two check notes away, and the participant's identity takes the contact
    // list away. The note after the event statistics then reads 已完成 instead of 完成.
    build("TJ541", 8);
    EXPECT_EQ(notes, QStringList({"秩序单-开始运动员名单-" + tail, "秩序单-开始报项名单-" + tail,
                                  "秩序单-开始代表队统计-" + tail, "秩序单-开始项目统计-" + tail,
                                  "秩序单-已完成项目统计-" + tail, "秩序单-完成-" + tail}));
}

TEST_F(OrderBook, ContactListOnlyForManagersOfGamesWithOutsideAthletes)
{
    struct Case {
        QString staff;
        int game;
        QString sport;
        bool listed;
    };
    // The list appears for the two managers in game 541 only. The same manager gets none in game
    // 542, and the other three staff members get none in game 541.
    const std::vector<Case> cases{{"OB22", 541, "TJ541", true},  {"OB22B", 541, "TJ541", true},
                                  {"OB22", 542, "TJ542", false}, {"OB24", 541, "TJ541", false},
                                  {"OB20", 541, "TJ541", false}, {"OB30", 541, "TJ541", false}};
    for (const Case& c : cases) {
        as(c.staff);
        build(c.sport, 0, c.game);
        EXPECT_EQ(contactTable() != nullptr, c.listed) << c.staff.toStdString() << c.game;
        // The builder decides before it asks for units: where no list is due, neither the count
        // nor the list statement on Info_Unit is sent.
        EXPECT_EQ(sqlWith("from Info_Unit a").empty(), !c.listed) << c.staff.toStdString() << c.game;
        EXPECT_EQ(title().endsWith("报名秩序单"), true);
    }
}

TEST_F(OrderBook, NoStaffIdReadsNothingAndShowsNoUnitOrContacts)
{
    // A line is placed first so that the empty outline further down proves that the build cleared
    // the document, although it sent no query.
    window->myRVE->AddPaperLine("旧内容", 11, 0);
    as("");
    build();
    EXPECT_TRUE(sqlSent().empty());
    EXPECT_TRUE(checks().empty());
    EXPECT_TRUE(outline().isEmpty()) << outline().join("|").toStdString();
    EXPECT_TRUE(notes.isEmpty());

    // The contact list on its own stops just as early when there is no staff id.
    contacts();
    EXPECT_TRUE(sqlSent().empty());
    EXPECT_EQ(contactTable(), nullptr);
}

TEST_F(OrderBook, EmptySportIdEmptiesTheDocumentAndReadsNothing)
{
    window->myRVE->AddPaperLine("旧内容", 11, 0);
    build("");
    // Called without a method name, requests() covers more than SQL: no request of any sort may
    // have been recorded.
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(document()->toPlainText().isEmpty());
    EXPECT_TRUE(notes.isEmpty());

    // The build has just emptied the document, so a new line is needed to see what the contact
    // list does with it. It leaves the text untouched, unlike the book.
    window->myRVE->AddPaperLine("旧内容", 11, 0);
    const QString before = document()->toPlainText();
    contacts("");
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(document()->toPlainText(), before);
}

// A text such as 'x1' ends the build once the header is read, before the check. An empty text is
// taken as 0 and the build goes on, without a contact list.
TEST_F(OrderBook, EntrySourceTypeThatIsNoNumberStopsBeforeTheCheck)
{
    runSql("update Info_Games set EntrySourceType = 'x1' where OrgID = 'DEMO54' and GameID = 541;");
    build();
    EXPECT_TRUE(checks().empty());
    EXPECT_TRUE(outline().isEmpty()) << outline().join("|").toStdString();
    // An empty one counts as 0: no contact list.
    runSql("update Info_Games set EntrySourceType = '' where OrgID = 'DEMO54' and GameID = 541;");
    build();
    EXPECT_EQ(checks().size(), 1u);
    EXPECT_EQ(contactTable(), nullptr);
    ASSERT_FALSE(notes.isEmpty());
    // The closing note shows that the build ran to its end and only left the contact list out.
    EXPECT_EQ(notes.last(), "秩序单-完成-田径-示范市第五届全民运动会");
}

TEST_F(OrderBook, SportIdWithAQuoteStaysOneLiteral)
{
    build("J'541");
    ASSERT_EQ(checks().size(), 1u);
    // The check's field carries the id as it is. Doubling the quote belongs to SQL literals only,
    // and doing it here as well would name another sport.
    EXPECT_EQ(checks()[0].value("sportid"), "J'541");
    const auto header = sqlWith("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,"
                                "NeedBibID  from");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_NE(header[0].find(" and a.SportID='J''541' "), std::string::npos) << header[0];
    // The piece matches both the counting and the listing statement, and each must hold the
    // doubled quote.
    for (const std::string& s : sqlWith("from Info_Unit a"))
        EXPECT_NE(s.find(" and c.SportID='J''541'  "), std::string::npos) << s;
    // Both statements ran: two units entered fencing and both are listed,
    // 东湖 once per account.
    QTextTable* t = contactTable();
    ASSERT_NE(t, nullptr);
    // Heading, two rows for 东湖 and one for the second unit.
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(title(), "示范市第五届全民运动会_击剑_报名秩序单");
}

// Uses the same fixture and starting identity under a suite name of its own. Its tests call
// contacts() directly, so the statements and the page are those of the list without the book
// around it.
class ContactList : public OrderBook {};

TEST_F(ContactList, QueriesAndTableWordForWord)
{
    // An earlier line that has to survive, because the list is written behind existing text.
    window->myRVE->AddPaperLine("前文", 11, 0);
    contacts();
    // The unit condition stands word for word in both the count and the list. If the two drifted
    // apart, the decision to print and the printed rows would rest on different units.
    const std::string units = " and fUnitName in (  select distinct d.DelegationEnroll from Entry_Game_AthleteInfo c  "
                              "left outer join Info_Game_Delegations d on c.OrgID=d.OrgID and c.GameID=d.GameID and "
                              "c.DelegationID=d.DelegationID   where c.OrgID='DEMO54'   and c.GameID=541 and "
                              "c.SportID='TJ541'   )  ";
    const auto sql = sqlSent();
    // Scope, count, header, list. The count comes before the header, so a sport with a single
    // entered unit ends after two statements.
    ASSERT_EQ(sql.size(), 4u);
    // Unlike the book's own scope query, this one joins the school table and reads UnitDeclare.
    EXPECT_EQ(sql[0], " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,UnitDeclare from "
                      "Info_Staff a  left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID  where "
                      "a.OrgID='DEMO54'  and a.StaffID='OB22' ");
    EXPECT_EQ(sql[1], "select Count(*) as Counts from Info_Unit a   where a.OrgID='DEMO54' and a.Type=4  " + units);
    EXPECT_EQ(sql[2], "select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,"
                      "GameClass,GameUnit  from Info_Game_Sports a  left outer join Info_Games c on a.OrgID=c.OrgID "
                      "and a.GameID=c.GameID  where a.OrgID='DEMO54'  and a.GameID=541 and a.SportID='TJ541' ");
    // The outer join to staff of type 24 sets the number of rows: a unit with two accounts appears
    // twice, one with no account appears once with an empty name.
    EXPECT_EQ(sql[3], "select a.fUnitName,a.fUnitShortName,a.AdminMobile,b.Name,b.IDCard from Info_Unit a   left "
                      "outer join Info_Staff b on a.OrgID=b.OrgID and a.AdminMobile=b.OrgUserID and b.StaffType=24  "
                      "where a.OrgID='DEMO54' and a.Type=4  " + units + " order by a.fUnitName  ");

    // Appended under what was there; the title and sub-title above the table.
    const QStringList o = outline();
    // At least the earlier line, the title, the sub-title and the table.
    ASSERT_GE(o.size(), 4);
    EXPECT_EQ(o[0], "前文");
    EXPECT_NE(indexOf(o, "示范市第五届全民运动会参赛单位联系人名单"), -1) << o.join("|").toStdString();
    EXPECT_NE(indexOf(o, "项目：田径 "), -1) << o.join("|").toStdString();
    QTextTable* t = contactTable();
    ASSERT_NE(t, nullptr);
    // Column 0 is left out of the comparisons below, which is why both loops start at 1.
    ASSERT_EQ(t->columns(), 5);
    QStringList heading;
    for (int c = 1; c < 5; ++c)
        heading << cellText(t, 0, c);
    EXPECT_EQ(heading, QStringList({"参赛单位名称", "参赛单位简称", "联系人姓名", "联系电话"}));
    // 东湖 has two accounts, 南湖 none; 中原 entered nobody, the bureau is no
    // competing unit. Rows by unit name only, so 东湖's two in either order.
    ASSERT_EQ(t->rows(), 5);
    std::vector<QStringList> rows;
    for (int r = 1; r < t->rows(); ++r) {
        QStringList row;
        for (int c = 1; c < 5; ++c)
            row << cellText(t, r, c);
        rows.push_back(row);
    }
    // Only the two 东湖 rows are sorted. Sorting all four would hide a wrong order of the units.
    std::sort(rows.begin(), rows.begin() + 2);
    const std::vector<QStringList> expected{{"东湖体育俱乐部", "东湖", "赵东湖", "13954100001"},
                                            {"东湖体育俱乐部", "东湖", "钱东湖", "13954100001"},
                                            {"南湖体育俱乐部", "南湖", "", "13954100003"},
                                            {"西山体育俱乐部", "西山", "孙西山", "13954100002"}};
    // The expected pair is sorted by the same rule, so the test need not know which of the two
    // names comes first.
    std::vector<QStringList> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.begin() + 2);
    EXPECT_EQ(rows, sortedExpected);
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    // contacts() passes moveToTop as true by default, so the cursor ends at the start of the
    // document even though the table was added at its end.
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);
}

TEST_F(ContactList, OnlyRole22AndMoreThanOneEnteredUnit)
{
    for (const QString staff : {"OB20", "OB24", "OB30"}) {
        as(staff);
        contacts();
        // The scope query alone: the role is known after it and no unit is counted.
        EXPECT_EQ(sqlSent().size(), 1u) << staff.toStdString();
        EXPECT_EQ(contactTable(), nullptr) << staff.toStdString();
    }
    // A role that is no number is no role, and no stop.
    runSql("update Info_Staff set StaffType = 'x' where OrgID = 'DEMO54' and StaffID = 'OB22C';");
    as("OB22C");
    contacts();
    EXPECT_EQ(sqlSent().size(), 1u);
    EXPECT_TRUE(outline().isEmpty());

    // One unit entered swimming: counted, not listed.
    as("OB22");
    contacts("YY541");
    // Scope and count. With one entered unit neither the header nor the list is asked for.
    ASSERT_EQ(sqlSent().size(), 2u);
    EXPECT_NE(sqlSent()[1].find("select Count(*) as Counts"), std::string::npos);
    EXPECT_EQ(contactTable(), nullptr);
    // Two: listed.
    runSql("insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, DelegationID, GroupID) "
           "values ('DEMO54', 541, 'YY541', 'A5499', '新一', 'D3', 'G1');");
    contacts("YY541");
    ASSERT_NE(contactTable(), nullptr);
    // Heading, 东湖 with its two accounts, and 南湖, the unit that the new row brings in.
    EXPECT_EQ(contactTable()->rows(), 4);
}

TEST_F(ContactList, GameClassThatIsNoNumberWritesNoTable)
{
    // An empty class ends the list, whereas an empty EntrySourceType counts as 0 and lets the book
    // go on. The two fields must not be read by the same rule.
    runSql("update Info_Games set GameClass = '' where OrgID = 'DEMO54' and GameID = 541;");
    window->myRVE->AddPaperLine("前文", 11, 0);
    contacts();
    EXPECT_TRUE(sqlWith("select a.fUnitName").empty());
    EXPECT_EQ(contactTable(), nullptr);
    // Nothing was written by the list, so the document stays as it was.
    EXPECT_EQ(outline(), QStringList({"前文"}));
}

TEST_F(OrderBook, ExportedBookEndsWithTheContactList)
{
    // A second unit enters swimming, so the failed check's book also closes
    // with the contact list.
    runSql("insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, DelegationID, GroupID) "
           "values ('DEMO54', 541, 'YY541', 'A5499', '新一', 'D3', 'G1');");
    build("YY541");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The export writes into this folder, so it has to be set before ExportPdfFile().
    window->myRVE->WorkFolder = folder.path();
    window->myRVE->ExportPdfFile();
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    // Declared after the folder and so destroyed before it: the PDF is let go before the temporary
    // directory is removed.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None);
    // The first and the last page are inspected separately below, so there must be two of them.
    ASSERT_GE(pdf.pageCount(), 2);
    // Text taken from a PDF can be broken by the layout. Removing line breaks and blanks lets a
    // phrase be found even if it wraps; the pieces searched for hold no blanks either.
    const QString first = pdf.getAllText(0).text().remove('\r').remove('\n').remove(' ');
    EXPECT_TRUE(first.contains("报名规则检查未通过")) << first.toStdString();
    const QString last = pdf.getAllText(pdf.pageCount() - 1).text().remove('\r').remove('\n').remove(' ');
    for (const char* piece : {"示范市第五届全民运动会参赛单位联系人名单", "项目：游泳", "联系人姓名", "赵东湖", "13954100003"})
        EXPECT_TRUE(last.contains(QString::fromUtf8(piece))) << piece << " in " << last.toStdString();
}

TEST_F(OrderBook, RefusedScopeOrHeaderWithoutAnswerWritesNothing)
{
    // A staff id without a row: the scope query only.
    as("OB99");
    // The scope query finds no row for this id, so the build ends before the header.
    build();
    EXPECT_EQ(sqlSent().size(), 1u);
    EXPECT_TRUE(outline().isEmpty());

    as("OB22");
    // Any statement containing this piece now gets an error. The scope query does not contain it,
    // so the build gets exactly one step further than above.
    server().answerSql(devserver::Role::Org, "from Info_Game_Sports a", devserver::Reply::error(-1, "读取失败"));
    build();
    EXPECT_EQ(sqlSent().size(), 2u);
    EXPECT_TRUE(checks().empty());
    EXPECT_TRUE(outline().isEmpty());
    EXPECT_TRUE(notes.isEmpty());
}
