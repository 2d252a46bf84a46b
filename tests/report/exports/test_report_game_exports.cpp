// The competition report exports by type code, the game lists' common
// opening (user scope, header, entry tables, unit scope) and the rule for a
// build that stops half-way, against the stand-in.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "GameListContext.h"
#include "LocalClock.h"
#include "richview/RichViewEdit.h"

#include <QFileInfo>
#include <QPdfDocument>

#include <optional>

TEST(GameListScope, UnitScopeByRoleGameClassSourceAndDataSet)
{
    // One scope serves the whole table. Unit and UnitDeclare stay filled throughout, so an empty
    // expected value means ResolveUnitScope dropped a value it was given, not that there was none.
    ReportUserScope user;
    user.Unit = "甲市";
    user.UnitDeclare = "甲区";
    user.SchoolName = "体校";
    // For role 30 the source is compared strictly with schoolAbove: with schoolAbove 20, source 20
    // only sets the School flag, while source 21 yields the school's name as Unit. An empty school
    // name falls back to the flag even when the source is above the limit, and so do data modes 8
    // and 9: source 25 over 20 in mode 9 still gives the flag.
    const struct Case {
        int staffType, gameClass, source, dataMode, schoolAbove;
        const char* schoolName;
        const char *unit, *declare;
        bool school;
    } cases[] = {
        // A game held by a unit: the declaring unit never filters.
        {20, 1, 0, 0, 0, "体校", "", "", false},
        {24, 1, 0, 0, 0, "体校", "甲市", "", false},
        {34, 1, 0, 0, 0, "体校", "甲区", "", false},
        {22, 1, 0, 0, 0, "体校", "", "", false},
        {30, 1, 0, 0, 0, "体校", "", "", true},
        {30, 1, 1, 0, 0, "体校", "体校", "", false},
        {30, 1, 1, 0, 0, "", "", "", true},
        // A game of the organisation.
        {20, 2, 0, 0, 0, "体校", "甲市", "甲区", false},
        {24, 2, 0, 0, 0, "体校", "甲市", "甲区", false},
        {34, 2, 0, 0, 0, "体校", "甲市", "甲区", false},
        {22, 2, 0, 0, 0, "体校", "", "", false},
        {27, 2, 0, 0, 0, "体校", "", "", false},
        {29, 2, 0, 0, 0, "体校", "", "", false},
        {30, 2, 1, 0, 0, "体校", "体校", "", false},
        {30, 2, 20, 0, 20, "体校", "", "", true},
        {30, 2, 21, 0, 20, "体校", "体校", "", false},
        {30, 2, 1, 0, 0, "", "", "", true},
        // On-site and published data: no unit, only role 30's school.
        {20, 2, 0, 8, 0, "体校", "", "甲区", false},
        {24, 1, 0, 9, 0, "体校", "", "", false},
        {30, 1, 5, 8, 0, "体校", "", "", true},
        {30, 2, 25, 9, 20, "体校", "", "", true},
        // Test data counts as normal data for the scope.
        {24, 2, 0, 1, 0, "体校", "甲市", "甲区", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.staffType << "/" << c.gameClass << "/" << c.source << "/" << c.dataMode);
        user.StaffType = c.staffType;
        user.SchoolName = QString::fromUtf8(c.schoolName);
        const UnitScope scope = ResolveUnitScope(user, c.gameClass, c.source, c.dataMode, c.schoolAbove);
        EXPECT_EQ(scope.Unit, QString::fromUtf8(c.unit));
        EXPECT_EQ(scope.Declare, QString::fromUtf8(c.declare));
        EXPECT_EQ(scope.School, c.school);
    }
}

TEST(GameListScope, EntryTablesAndMarksByDataSet)
{
    // Neither the marks nor the staff table can be derived from the other names. Mode 5 uses the
    // same test tables as mode 1 but carries no marks, and mode 8 pairs the VRS_ entry tables with
    // Entry_Game_Staff_Test.
    const struct {
        int mode;
        const char *athletes, *entries, *details, *staff, *title, *heading;
    } cases[] = {
        {0, "Entry_Game_Event_Athletes", "Entry_Game_Event_Entries", "Entry_Game_AthleteInfo", "Entry_Game_Staff", "",
         ""},
        {1, "Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test", "Entry_Game_AthleteInfo_Test",
         "Entry_Game_Staff_Test", "_测试", "【测试】"},
        {5, "Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test", "Entry_Game_AthleteInfo_Test",
         "Entry_Game_Staff_Test", "", ""},
        {8, "VRS_Entry_Game_Event_Athletes", "VRS_Entry_Game_Event_Entries", "VRS_Entry_Game_AthleteInfo",
         "Entry_Game_Staff_Test", "_VRS成绩", "【VRS成绩】"},
        {9, "Entry_Game_Event_Athletes_IRS", "Entry_Game_Event_Entries_IRS", "Entry_Game_AthleteInfo_IRS",
         "Entry_Game_Staff_IRS", "_IRS成绩", "【IRS成绩】"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const EntryTableSet set = SelectEntryTableSet(c.mode);
        EXPECT_EQ(set.EventAthletes, c.athletes);
        EXPECT_EQ(set.EventEntries, c.entries);
        EXPECT_EQ(set.AthleteInfo, c.details);
        EXPECT_EQ(set.Staff, c.staff);
        EXPECT_EQ(DataModeTitleMark(c.mode), QString::fromUtf8(c.title));
        EXPECT_EQ(DataModeHeadingMark(c.mode), QString::fromUtf8(c.heading));
    }
}

// A report window of its own against the stand-in, the queries answered
// from canned rows.
class GameListOpening : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // The quote inside the staff id has to come out doubled in the SQL, as S0''1 in the texts
        // compared below.
        window->SetUserIdentity("DEMO01", "u1", "S0'1", "pass");
    }
    // Scripts the reply to the user scope query; it has to run before LoadReportUserScope. A test
    // that wants a different reply later clears the script first, because the old entry matches
    // the same query.
    void staffRow(const char* json)
    {
        server().answerSql(devserver::Role::Org, "from Info_Staff", devserver::Reply::rows(jsonRows(json)));
    }
};

TEST_F(GameListOpening, UserScopeQueriesAndTheirReadings)
{
    staffRow(R"([{"Name":"甲","OrgSchoolID":"SC1","StaffType":"22","OrgUserPower":"","Unit":"甲市",
                  "SchoolName":"体校","UnitDeclare":"甲区"}])");
    // The exact count of three queries further down holds only if nothing sent during setup is
    // still in the log.
    server().clearRequests();
    auto full = window->LoadReportUserScope("O'1", TScopeForm::Full);
    ASSERT_TRUE(full);
    // Role 22 sees every unit, whatever its row holds.
    EXPECT_EQ(full->StaffType, 22);
    EXPECT_EQ(full->Unit, "");
    EXPECT_EQ(full->SchoolName, "体校");
    EXPECT_EQ(full->OrgSchoolID, "SC1");
    EXPECT_EQ(full->UnitDeclare, "甲区");
    // The canned row still holds a school name and a declaring unit, yet both come back empty: the
    // Short form neither selects those columns nor joins the school table, as the second recorded
    // query shows.
    auto brief = window->LoadReportUserScope("O'1", TScopeForm::Short);
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->SchoolName, "");
    EXPECT_EQ(brief->UnitDeclare, "");
    // The last argument replaces the default column list. The result is ignored here; only the
    // text of the third query matters.
    window->LoadReportUserScope("O1", TScopeForm::Full, true, "Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,"
                                                              "a.Unit,b.SchoolName,a.UnitDeclare");
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 3u);
    // The whole text is compared, double spaces included, so a change in how the pieces are joined
    // fails here even if the SQL means the same. O'1 must appear as 'O''1'.
    EXPECT_EQ(sent[0], " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,UnitDeclare "
                       "from Info_Staff a  left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID "
                       " where a.OrgID='O''1'  and a.StaffID='S0''1' ");
    EXPECT_EQ(sent[1], " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,Unit from Info_Staff a "
                       " where a.OrgID='O''1'  and a.StaffID='S0''1' ");
    EXPECT_NE(sent[2].find("a.Unit,b.SchoolName,a.UnitDeclare from Info_Staff a "), std::string::npos);
}

TEST_F(GameListOpening, RefusedScopesAndStrictRole)
{
    // No staff id: refused without a query, never the manager's view.
    window->SetUserIdentity("DEMO01", "u1", "", "pass");
    server().clearRequests();
    EXPECT_FALSE(window->LoadReportUserScope("DEMO01", TScopeForm::Short));
    EXPECT_TRUE(sqlSent().empty());

    window->SetUserIdentity("DEMO01", "u1", "S1", "pass");
    // A query that is answered with no rows is refused like a missing staff id, though this time
    // the query does go out.
    staffRow("[]");
    EXPECT_FALSE(window->LoadReportUserScope("DEMO01", TScopeForm::Full));
    server().clearScript();
    staffRow(R"([{"StaffType":"x2","Unit":"甲市"}])");
    // The exception is caught by hand rather than with a throw macro so that its Reason can be
    // read. Reason is the name of the field that failed, and RunReportBuilder puts it into the
    // text the user sees.
    try {
        window->LoadReportUserScope("DEMO01", TScopeForm::Full);
        ADD_FAILURE() << "a role that is no number went through";
    } catch (const ReportBuildStop& stop) {
        EXPECT_EQ(stop.Reason, "StaffType");
    }
    // The contact list reads it leniently.
    auto lenient = window->LoadReportUserScope("DEMO01", TScopeForm::Full, false);
    ASSERT_TRUE(lenient);
    // Leniently read, "x2" becomes role 0, not 2, and the row's unit is kept, unlike role 22, for
    // which the unit is blanked.
    EXPECT_EQ(lenient->StaffType, 0);
    EXPECT_EQ(lenient->Unit, "甲市");
    server().clearScript();
    // A failed query also ends in an empty result and not in an exception, so callers have one
    // refusal to test for.
    server().answerSql(devserver::Role::Org, "from Info_Staff", devserver::Reply::error(-1, "断开"));
    EXPECT_FALSE(window->LoadReportUserScope("DEMO01", TScopeForm::Full));
}

TEST_F(GameListOpening, HeaderQueries)
{
    // The pattern is part of both Info_Game_Sports and Info_Games, so this one row answers both
    // header queries below.
    server().answerSql(devserver::Role::Org, "Info_Game", devserver::Reply::rows(jsonRows(R"([{"GameName":"运动会"}])")));
    server().clearRequests();
    // The caller's select clause is sent as it stands and the method adds the from, join and where
    // parts. Its trailing space therefore shows up as the double space before "from" in the
    // expected text.
    const JsonValue* rows = window->LoadGameSportHeader("O'1", 7, "S'1", "GameName;SportName",
                                                        "select c.GameName,c.EntrySourceType,SportName ");
    ASSERT_TRUE(rows);
    EXPECT_EQ(window->myRVE->RowText(rows, 0, "GameName"), "运动会");
    ASSERT_TRUE(window->LoadGameHeader("O'1", 7));
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "select c.GameName,c.EntrySourceType,SportName  from Info_Game_Sports a "
                       " left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID "
                       " where a.OrgID='O''1'  and a.GameID=7 and a.SportID='S''1' ");
    // The game header needs no sport, so it reads Info_Games alone, without the join and the sport
    // condition.
    EXPECT_EQ(sent[1], "select GameName,EntrySourceType,GameClass,GameUnit from Info_Games a "
                       " where a.OrgID='O''1'  and a.GameID=7");
}

// A build that stops after it wrote: the started table goes in, a line says
// the report is incomplete and why. A stop before anything was written
// leaves the document as it was.
TEST_F(GameListOpening, StopHalfWayFinishesWhatWasWritten)
{
    TRVE_Frame* frame = window->myRVE;
    // A finished paper that the first builder below must leave untouched, since that one stops
    // before it writes.
    window->NewTextPaperPage("上一份", "旧内容");
    // Null rows make StrictRowInt stop at once. NewReport was not reached, so the earlier document
    // survives with its three paragraphs.
    window->RunReportBuilder([&] {
        StrictRowInt(*frame, nullptr, 0, "GameType");
    });
    EXPECT_EQ(documentParagraphs(frame->rve->document()), (QStringList{"上一份", "旧内容", ""}));

    window->RunReportBuilder([&] {
        frame->NewReport();
        frame->AddPaperLine("标题", 2, 1);
        // The table is started and filled but the builder does not place it itself. Finding it in
        // the document afterwards shows that RunReportBuilder placed it when it caught the stop.
        frame->StartEmptyTable("60C;60C", 1, 2, 11, 1, 0, 0);
        const QStringList row{"甲", "乙"};
        frame->WriteTableRow(&row, 0, 1);
        // A single blank is no number for the strict reader: it stops the build instead of giving
        // 0.
        const JsonValue rows = jsonRows(R"([{"GameType":" "}])");
        StrictRowInt(*frame, &rows, 0, "GameType");
        ADD_FAILURE() << "a blank strict integer went through";
    });
    QTextDocument* doc = frame->rve->document();
    const auto tables = documentTables(doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(cellText(tables[0], 0, 1), "乙");
    const std::vector<QTextBlock> blocks = documentBlocks(doc);
    // The note is a fixed prefix followed by the stop's Reason, here the field name GameType. It
    // is looked up by its exact text, so its position in the document is not checked.
    const auto note = std::find_if(blocks.begin(), blocks.end(),
                                   [](const QTextBlock& b) { return b.text() == "报表未完整生成：GameType"; });
    // Must be an assertion that ends the test, because the iterator is dereferenced on the next
    // lines.
    ASSERT_NE(note, blocks.end());
    EXPECT_EQ(blockTextStyle(*note), 11);
    EXPECT_EQ(blockParaStyle(*note), 0);
    EXPECT_TRUE(frame->rve->IsReadOnly());
}

// The exports in process, every builder's header query recognised.
class GameReportExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        ReportSetAfterExportEnd(&GameReportExports::onExportEnd);
        // Stored before the exports create a window. ExportAppliesTheStoredIdentity relies on the
        // staff id S0001 given here.
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("u1"), AnsiText("S0001"), AnsiText("pass"));
        exportedPath.clear();
        server().answerSql(devserver::Role::Org, "from Info_Staff",
                           devserver::Reply::rows(jsonRows(R"([{"StaffType":"22","OrgUserPower":"6","Unit":""}])")));
        server().answerSql(devserver::Role::Org, "from Info_Game_Sports a|from Info_Games a",
                           devserver::Reply::rows(jsonRows(
                               R"([{"GameName":"运动会","SportName":"田径","GameClass":"2","GameType":"1",
                                    "EntrySourceType":"0","SportEnroll":"田径"}])")));
        // This broad pattern would match the staff and header queries too; those are scripted
        // ahead of it with rows of their own. It gives the remaining queries a row so that
        // builders find something to write.
        server().answerSql(devserver::Role::Org, "from|FROM",
                           devserver::Reply::rows(jsonRows(R"([{"DelegationName":"甲队","Name":"张三","DelegationID":"D1","DelegationType":"1",
                                                         "SportName":"田径","SportEnroll":"田径"}])")));
    }
    static void onExportEnd(const char* path) { exportedPath = FromAnsi(path); }
    // Static because the library takes a plain function pointer, which cannot carry the fixture
    // object. The value outlives a test, so SetUp and runGameReport clear it.
    static inline QString exportedPath;

    // The builder a call reached, by the first of its queries that only it
    // sends; "paper" for the message paper, "" for nothing.
    QString builderReached()
    {
        // These are prefixes compared from the first character, so leading and trailing spaces
        // count. The space after NeedBibID keeps the order book apart from the staff list, whose
        // query goes on with ",GameClass". Likewise "by delegation" and "by event" differ only in
        // the order of NeedResult and SportEnroll. A builder whose select list changes needs its
        // entry changed here as well.
        const struct {
            const char* start;
            const char* name;
        } headers[] = {
            {" select b.GameName,a.SportName,a.SportEnroll from Info_Game_Sports  a ", "entry form"},
            {"select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID ",
             "order book"},
            {"select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,GameClass,"
             "GameUnit ",
             "staff"},
            {"select GameName,EntrySourceType,GameClass,GameUnit from Info_Games a ", "delegation staff"},
            {"select distinct e.ShowOrder,a.DelegationID,e.DelegationName,isnull(f.Type,9) as DelegationType ",
             "entry summary"},
            {"select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge ", "entry summary"},
            {"select c.GameName,c.GameType,GameClass,GameUnit,EnrollYear,", "athletes"},
            {"select c.GameName,c.GameType,c.EntrySourceType,SportName,NeedResult,SportEnroll,", "by delegation"},
            {"select c.GameName,c.GameType,c.EntrySourceType,SportName,SportEnroll,NeedResult,", "by event"},
            {"select c.GameName,c.EntrySourceType,SportName,SportEnroll,GameClass,GameUnit ", "event stats"},
            {"select c.GameName,c.EntrySourceType,SportName,GameClass,GameUnit ", "unit stats"},
            {"select c.Name as StaffName,left(a.VerifyTime,19) ", "verify log"},
            {"select c.Name as StaffName,min(b.fXM) ", "verify summary"},
            {"select min(b.fXM) as fxm,", "athlete verify summary"},
        };
        const auto sent = server().requests();
        // Requests are the outer loop, so the earliest recognised query decides, not the order of
        // the table above.
        for (auto r = sent.begin(); r != sent.end(); ++r)
            for (const auto& h : headers) {
                // rfind with position 0 can only match at the start, which makes this a "starts
                // with" test.
                if (r->sqlText.rfind(h.start, 0) != 0)
                    continue;
                const QString name = QString::fromUtf8(h.name);
                // The entry form that the entry check comes before.
                const bool checked = std::any_of(r, sent.end(), [](const devserver::RecordedRequest& q) {
                    return q.method == "Interface_Entry_Function" && q.value("functitle") == "entrycheck";
                });
                // Types 1 and 15 send the same header query. Only an entrycheck request recorded
                // from that query onwards tells them apart: type 1 becomes "checked entry form",
                // type 15 stays "entry form".
                return name == "entry form" && checked ? "checked entry form" : name;
            }
        TReportForm* w = TabulonLibrary::Window();
        // The message paper sends none of the queries above, so it is known by its second
        // paragraph. value(1) gives an empty string for a shorter document, where an index would
        // be out of range.
        if (w && documentParagraphs(w->myRVE->rve->document()).value(1) == "传入的报表类别未定义！")
            return "paper";
        return "";
    }
    // A text the build printed or sent to the server.
    bool printedOrSent(const QString& mark)
    {
        // A window must exist when this is called; the caller asserts that first. Joining with
        // line breaks keeps a mark from matching across two paragraphs.
        if (documentParagraphs(TabulonLibrary::Window()->myRVE->rve->document()).join('\n').contains(mark))
            return true;
        const auto sent = server().requests("APP_Open_Sql");
        return std::any_of(sent.begin(), sent.end(), [&](const devserver::RecordedRequest& r) {
            return QString::fromStdString(r.sqlText).contains(mark);
        });
    }
    void runGameReport(bool exported, int type)
    {
        // Closing the window first gives the run a new one, so no title or document is left from
        // the previous type code.
        ReportCloseForm();
        // No event loop runs between two reports, so the deferred deletion of the closed window
        // has to be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared after the old window is gone and before the call, so builderReached sees this
        // run's requests only.
        server().clearRequests();
        exportedPath.clear();
        if (exported)
            Standard_PDF_Game(type, AnsiText("DEMO01"), 1, AnsiText("TJ"), 0);
        else
            Standard_Report_Game(type, AnsiText("DEMO01"), 1, AnsiText("TJ"), 0);
    }
};

// Every type code through both exports. The exporting one has no route for
// the statistics that show their figures on screen (16 to 19).
TEST_F(GameReportExports, TypeCodesShownAndExported)
{
    // The first of a month makes "the day before" cross the month's end: types 22, 25 and 28
    // expect 2026-03-01, while 23, 26 and 29 expect 2026-02-28.
    LocalClock::SetFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    const struct Case {
        int type;
        const char* builder;
        const char* title;  // exact, when given
        const char* mark;   // printed or sent, when given
        bool shownOnly;
    } cases[] = {
        {-1, "paper", "报表参数错误", "", false},
        {0, "paper", "报表参数错误", "", false},
        {1, "checked entry form", "", "", false},
        {2, "order book", "运动会_田径_报名秩序单", "", false},
        {3, "staff", "", "", false},
        {4, "delegation staff", "运动会团部人员报名表", "", false},
        {5, "entry summary", "参赛报名统计汇总简表", "Entry_Game_Event_Athletes ", false},
        {6, "entry summary", "参赛报名统计汇总表", "Entry_Game_Event_Athletes ", false},
        {7, "entry summary", "参赛报名统计汇总简表【已截止报名项目】", "Entry_Game_Event_Athletes ", false},
        {8, "entry summary", "参赛报名统计汇总表【已截止报名项目】", "Entry_Game_Event_Athletes ", false},
        {9, "entry summary", "工作人员参赛报名统计汇总简表", "", false},
        {10, "entry summary", "裁判员推荐及指派统计汇总表", "", false},
        {11, "paper", "报表参数错误", "", false},
        {12, "athletes", "", "", false},
        {13, "by delegation", "", "", false},
        {14, "by event", "", "", false},
        {15, "entry form", "", "", false},
        {16, "event stats", "运动会_田径_各项目报名统计表", "", true},
        {17, "unit stats", "", "方括号[]内为男子运动员人数", true},
        {18, "event stats", "运动会_田径_各项目各组别报名统计表", "", true},
        {19, "unit stats", "", "运动员年龄组人数为男女合计", true},
        {20, "paper", "报表参数错误", "", false},
        {21, "verify log", "", "b.fCSXM='田径'", false},
        {22, "verify log", "运动员参赛资格验证记录【2026-03-01】", "", false},
        {23, "verify log", "运动员参赛资格验证记录【2026-02-28】", "", false},
        {24, "verify summary", "", "b.fCSXM='田径'", false},
        {25, "verify summary", "", "'2026-03-01'", false},
        {26, "verify summary", "", "'2026-02-28'", false},
        {27, "athlete verify summary", "", "b.fCSXM='田径'", false},
        {28, "athlete verify summary", "", "'2026-03-01'", false},
        {29, "athlete verify summary", "", "'2026-02-28'", false},
        {30, "paper", "报表参数错误", "", false},
    };
    for (const bool exported : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (exported ? "PDF " : "shown ") << c.type);
            runGameReport(exported, c.type);
            // Types 16 to 19 reach their builders when shown but end in the message paper when
            // exported. Their title and mark are then skipped, as they describe the shown report.
            const bool paper = exported && c.shownOnly;
            EXPECT_EQ(builderReached(), paper ? "paper" : QString::fromUtf8(c.builder));
            TReportForm* window = TabulonLibrary::Window();
            ASSERT_TRUE(window);
            EXPECT_EQ(window->isVisible(), !exported);
            if (*c.title && !paper) {
                EXPECT_EQ(window->myRVE->ReportTitle, QString::fromUtf8(c.title));
            }
            if (*c.mark && !paper) {
                EXPECT_TRUE(printedOrSent(QString::fromUtf8(c.mark))) << c.mark;
            }
            // A build that wrote nothing exports nothing.
            if (exported)
                EXPECT_EQ(QFileInfo::exists(exportedPath), !window->myRVE->rve->IsEmptyDocument());
            else
                EXPECT_EQ(window->lbTitle->text(), window->myRVE->ReportTitle);
        }
    // The fixed date is set for the process, not for this fixture, so later tests would go on
    // working with it.
    LocalClock::UseRealClock();
}

// Above 2000 the workbook route; 1001 to 2000 have none.
TEST_F(GameReportExports, ExportRoutesByTypeCode)
{
    // The summary's rows answered, so it has a table for the workbook.
    server().answer(devserver::Role::Org, "Interface_Entry_Function",
                    devserver::Reply::rows(jsonRows(R"([{"项目":"田径","甲队":"2|1|1","参赛队数":"1"}])")),
                    "entrytotal_delegation");
    // 2004, 2005 and 2012 reach the builders of 4, 5 and 12 and give a workbook. 1005 and 1012
    // give the message paper as PDF although 5 and 12 have builders. 2030 has no builder either,
    // and its paper holds no table, so the workbook route writes a Word file.
    const struct {
        int type;
        const char* builder;
        const char* suffix;
    } cases[] = {
        {3, "staff", ".pdf"},           {2004, "delegation staff", ".xlsx"}, {2005, "entry summary", ".xlsx"},
        {2012, "athletes", ".xlsx"},    {1005, "paper", ".pdf"},            {1012, "paper", ".pdf"},
        {2030, "paper", ".docx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        runGameReport(true, c.type);
        EXPECT_EQ(builderReached(), QString::fromUtf8(c.builder));
        EXPECT_TRUE(exportedPath.endsWith(c.suffix)) << exportedPath.toStdString();
        EXPECT_TRUE(QFileInfo::exists(exportedPath));
    }
}

// The exporting export gives the window the stored identity again: a staff
// id changed on the window since does not reach the queries.
TEST_F(GameReportExports, ExportAppliesTheStoredIdentity)
{
    ReportCreateForm();
    // Changes the window alone; the identity stored by ReportSetUserID remains S0001, which the
    // export must put back before it queries.
    TabulonLibrary::Window()->myRVE->SessionStaffId = "OTHER";
    server().clearRequests();
    Standard_PDF_Game(12, AnsiText("DEMO01"), 1, AnsiText("TJ"), 0);
    const auto sent = server().requests("APP_Open_Sql");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent[0].sqlText.find("a.StaffID='S0001'"), std::string::npos) << sent[0].sqlText;
    // The shown report works with what the window holds.
    TabulonLibrary::Window()->myRVE->SessionStaffId = "OTHER";
    server().clearRequests();
    Standard_Report_Game(12, AnsiText("DEMO01"), 1, AnsiText("TJ"), 0);
    const auto shown = server().requests("APP_Open_Sql");
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown[0].sqlText.find("a.StaffID='OTHER'"), std::string::npos) << shown[0].sqlText;
}

// A stop after the build wrote is exported with its note; one before
// anything was written exports nothing.
TEST_F(GameReportExports, HalfDocumentExportedWithItsNote)
{
    // The first function builds, the second exports. RunReportBuilder catches the stop inside the
    // build, so the job sees a build that ended normally with a document that is not empty, and
    // goes on to export it.
    TabulonLibrary::RunExportJob(
        true,
        [](TReportForm& w) {
            w.RunReportBuilder([&] {
                w.myRVE->AddPaperLine("运动会名单", 2, 1);
                throw ReportBuildStop{"连接中断"};
            });
        },
        [](TReportForm& w) { w.ExportPdf(); });
    ASSERT_FALSE(exportedPath.isEmpty());
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(exportedPath), QPdfDocument::Error::None);
    // The text is read back from the PDF itself, so the note is proved to be in the delivered file
    // and not just in the window.
    const QString printed = pdf.getAllText(0).text();
    EXPECT_TRUE(printed.contains("运动会名单"));
    EXPECT_TRUE(printed.contains("报表未完整生成：连接中断"));

    // A stop before anything was written exports nothing: the host hears
    // of the end with no file, the user why.
    exportedPath = "unchanged";
    DialogService::ClearShownTexts();
    TabulonLibrary::RunExportJob(
        true, [](TReportForm& w) { w.RunReportBuilder([] { throw ReportBuildStop{"GameClass"}; }); },
        [](TReportForm& w) { w.ExportPdf(); });
    EXPECT_EQ(exportedPath, "");
    // With nothing written there is no document to hold a note, so the reason goes into a dialog,
    // under a different prefix from the one used for a half-finished report.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"未生成报表：GameClass"});
}

// A build that finds nothing to write says why, shown or exported; the
// export delivers no file. The refused scopes (no user, a user of another
// organisation, an unanswered query) and a sport list without a sport.
TEST_F(GameReportExports, ABuildThatWritesNothingSaysWhy)
{
    const struct Case {
        const char* staffId;
        const char* sportId;
        // An empty optional means that no staff reply is scripted for the case.
        std::optional<devserver::Reply> staffReply;
        const char* said;
    } cases[] = {
        {"", "XTJ", std::nullopt, "未生成报表：未设置当前用户，不能确定报表的数据范围"},
        {"S0001", "XTJ", devserver::Reply::rows(JsonValue::array()),
         "未生成报表：当前用户不是该赛事所属机构的人员，不能查看其报表"},
        {"S0001", "XTJ", devserver::Reply::error(-1, "连接中断"), "未生成报表：读取当前用户资料失败：连接中断"},
        {"S0001", "", std::nullopt, "未生成报表：未指定报表的项目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Drops the answers from SetUp; their staff row would otherwise let the user through and
        // hide the refusals.
        server().clearScript();
        if (c.staffReply)
            server().answerSql(devserver::Role::Org, "from Info_Staff", *c.staffReply);
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("u1"), AnsiText(c.staffId), AnsiText("pass"));
        ReportShowForm();
        TReportForm* window = TabulonLibrary::Window();
        ASSERT_TRUE(window);
        // The shown report works with what the window holds, so the case's staff id is set on the
        // window as well as in the stored identity.
        window->SetUserIdentity("DEMO01", "u1", c.staffId, "pass");
        DialogService::ClearShownTexts();
        Standard_Report_Game(2, AnsiText("DEMO03"), 29, AnsiText(c.sportId), 0);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{QString::fromUtf8(c.said)});

        // The same report again through the export: the user must read the same single message,
        // and the host must hear of the end with an empty path.
        exportedPath = "unchanged";
        DialogService::ClearShownTexts();
        Standard_PDF_Game(2, AnsiText("DEMO03"), 29, AnsiText(c.sportId), 0);
        EXPECT_EQ(exportedPath, "");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{QString::fromUtf8(c.said)});
    }
}
