// The one row delete of every related-record list: each kind's question,
// request or statement and reload; the admission rules; the medical rights;
// competition results in and outside link mode; failed statements; the row
// menu opened on another list than the one that set the kind last; and the
// stand-in's database losing the row.
#include "AthleteDemoSupport.h"

#include "DataModule_TreeBuild.h"
#include "Interface_Function.h"

#include <QContextMenuEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using devserver::Reply;
using devserver::Role;

namespace {

// The sub-commands for deleting a training, plan or grade row go to this method, and so do some of
// the reloads; the functitle tells them apart.
const char kRowMethod[] = "Interface_School_Athlete_Function";

// The questions as the system asks them.
const char kTrainingQuestion[] = "继续操作将删除该项集训记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
// The questions are compared whole, so the \r\r between their three parts is part of what is
// expected.
const char kOutTrainingQuestion[] = "继续操作将删除该项外训记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kOutGameQuestion[] = "继续操作将删除该项外赛记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kIncomingQuestion[] = "继续操作将删除该项外来训练记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kLevelQuestion[] = "继续操作将删除该项运动等级记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kFamilyQuestion[] = "继续操作将删除该项家长资料！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kResumeQuestion[]
    = "继续操作将删除该项从从训简历记录 ！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kLineUpQuestion[] = "继续操作将删除该项大赛备战记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
// Shared by three kinds: competition results (3), culture results (4) and enrolment culture
// results (5).
const char kResultQuestion[] = "继续操作将删除该项成绩记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
// Shared by kinds 1 and 2, the test results and the outline results.
const char kTestQuestion[] = "继续操作将删除该项测试成绩记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";
const char kMedicalQuestion[] = "继续操作将删除该项医疗档案记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";

}  // namespace

// Each test starts with the page in edit mode 3, athlete A1 picked by a real click, and empty logs
// of requests and dialogs. The tests then fill a list by hand, go through the row's button and
// menu, and judge the delete by the recorded requests.
class AthleteRowDeleteTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张三","idcard":"110"},
                                      {"athleteid":"A2","name":"李四","idcard":"120"}])"),
                        "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","idcard":"110","sport":"田径"}])"), "athleteinfo");
        server().answer(Role::Org, "Interface_School_Function", replyRows("[]"));
        // An empty success for whatever functitle arrives, so deletes and reloads sent to this
        // method both go through unless a test registers a failure.
        server().answer(Role::Org, kRowMethod, replyRows("[]"));
        // The FP given here comes back as the functionpass key of the delete requests.
        server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP"}])"));
        server().answerSql(Role::Org, "^(delete|update) ", Reply());
        // The select on Info_Staff can match this pattern as well; its own reply, registered
        // before, has to win, or the requests would lack the expected FP.
        server().answerSql(Role::Org, "^select ", replyRows("[]"));
        open(30, 12, 3, true);
        // Mode 4 refuses most deletes, so a page opened in the wrong mode stops here and does not
        // show up as a puzzling failure further on.
        ASSERT_EQ(page->PageEditMode, 3);
        ASSERT_EQ(page->ListAthletes->count(), 2);
        QListWidgetItem* first = page->ListAthletes->item(0);
        // The click lets the page load A1 through its own handler; the check after it makes sure
        // that the click landed on the row.
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                          page->ListAthletes->visualItemRect(first).center());
        ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
        // These are set after the athlete has loaded, so they stand whatever the load put there.
        // S1 matches the schoolid in the rows, and 田径 is the sport that the plan reloads must
        // send.
        page->PageSchoolId = "S1";
        page->GroupSport = u8("田径");
        // The school's manager: the medical rows' menu is offered too.
        DM->Login.userflag = 30;
        DialogService::ClearShownTexts();
        // Opening the page and picking the athlete sent requests of their own; from here on a test
        // may expect the log to be empty.
        server().clearRequests();
    }

    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and fits only
    // void functions. An unknown name is therefore recorded as a failure and null is still
    // returned.
    TItemListView* list(const char* name) const
    {
        TItemListView* l = page->RecordList(name);
        EXPECT_TRUE(l) << name;
        return l;
    }

    // The list on its tab, holding this one row.
    QListWidgetItem* showRow(QWidget* tab, const char* listName, const char* data, const char* button = "删除")
    {
        // The helpers click at pixel positions, so the list has to be on the visible tab.
        page->TabControl1->setCurrentWidget(tab);
        TItemListView* l = list(listName);
        // With the old rows gone, a later count of 1 means that this very row is still there.
        l->clear();
        QListWidgetItem* row = l->AddItem(u8("记录"), u8("明细"), parsedJson(data), u8(button));
        // The callers ask for the row's rectangles next, and those are right only once the list
        // has been laid out.
        PageDrive::settle(l);
        // The list owns the row. A clear() or a reload deletes it, so the pointer must not be used
        // after a delete that rebuilds the list.
        return row;
    }

    // The row's button pressed, then the menu's one item chosen.
    void deleteByRowButton(const char* listName, QListWidgetItem* row)
    {
        TItemListView* l = list(listName);
        const QRect button = l->buttonRect(row);
        // A row without a button gives an empty rectangle, and a click at its centre would hit
        // something else. The assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(button.isEmpty()) << listName;
        // The pointer is moved onto the button before the press, as a user's mouse would be.
        QTest::mouseMove(l->viewport(), button.center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, button.center());
        // The question comes up while this menu item is being handled, so the caller must have
        // queued its answer before calling the helper.
        clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    }

    // Holds the selects as well as the changes, in the order of the server's log. The cast is
    // there because server() cannot be called on a const fixture.
    std::vector<std::string> statements() const
    {
        std::vector<std::string> out;
        for (const auto& r : const_cast<AthleteRowDeleteTest*>(this)->server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }

    // The deletes and updates alone, in order, so that comparing the result with a list checks
    // number, order and text together.
    std::vector<std::string> changes() const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the text, so a select that merely
        // mentions one of these words is left out. The match is case-sensitive.
        for (const std::string& sql : statements())
            if (sql.rfind("delete ", 0) == 0 || sql.rfind("update ", 0) == 0)
                out.push_back(sql);
        return out;
    }

    // Several commands share one method, so the functitle has to be compared as well before a size
    // says anything about one command.
    std::vector<devserver::RecordedRequest> titledIn(const char* method, const std::string& functitle) const
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : const_cast<AthleteRowDeleteTest*>(this)->server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // Finds a reload by a part of its text, so the tests need not repeat the whole select. The
    // part must be exact, including case and spaces.
    bool anySelect(const std::string& part) const
    {
        for (const std::string& sql : statements())
            if (sql.rfind("select", 0) == 0 && sql.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// Every kind: its list, the row's keys, the question, the request or the
// statements sent, and the reload that follows.
TEST_F(AthleteRowDeleteTest, EveryKindAsksItsQuestionSendsItsDeleteAndReloadsItsList)
{
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // A case takes one of two paths. With a functitle, the delete must be one request with exactly
    // the given keys; with nullptr, it must be exactly the given statements. The reload has two
    // forms as well, chosen by reloadMethod.
    struct Case {
        int kind;
        // A pointer to member, resolved through the current page when the case runs.
        QWidget* TFrmAthlete::*tab;
        const char* list;
        // Three kinds share ListTrainingGame, and this value decides between them: 1 gives kind
        // 11, 2 gives kind 12 and 3 gives kind 14. The other cases leave it at 0.
        int planType;
        const char* data;
        const char* question;
        const char* functitle;         // a sub-command, or none
        // The order counts, since the keys are compared as a vector of pairs and not as a map.
        Keys keys;                     // its keys in order, the session's at the end
        std::vector<std::string> sql;  // else the statements in order
        const char* reloadMethod;
        const char* reloadTitle;  // the reload's functitle, or the part of its select
    };
    // The session's part, the same for each sub-command and placed after the record's own keys.
    const Keys tail {{"functionpass", "FP"}, {"userid", "13800000001"}, {"mstaffid", "5001"}};
    // Puts orgid in front and the session keys behind. For kind 21 the two keys resultid 31 and
    // schoolid S1 become orgid, resultid, schoolid, functionpass, userid, mstaffid.
    auto with = [&tail](Keys head) {
        head.insert(head.begin(), {"orgid", "ORG1"});
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Some values change on their way out. The row's trainingid 31 and planid 12 are both sent as
    // resultid. A grade row has no athleteid, so A1 comes from the athlete on display. In kind 8
    // the quote in 干'爹 is doubled to '干''爹'. Number keys such as ResultID, TypeNo and gameid stand
    // without quotes, the text keys with them.
    const Case cases[] = {
        {21,
         &TFrmAthlete::tabTraining,
         "ListTraining",
         0,
         R"({"trainingid":"31","schoolid":"S1","athleteid":"A7"})",
         kTrainingQuestion,
         "deletetraining",
         with({{"resultid", "31"}, {"schoolid", "S1"}}),
         {},
         kRowMethod,
         "traininglist"},
        {11,
         &TFrmAthlete::tabTrainingGame,
         "ListTrainingGame",
         1,
         R"({"planid":"12","schoolid":"S1"})",
         kOutTrainingQuestion,
         "deletetrainingplan",
         with({{"resultid", "12"}, {"schoolid", "S1"}}),
         {},
         kRowMethod,
         "trainingplan"},
        {12,
         &TFrmAthlete::tabTrainingGame,
         "ListTrainingGame",
         2,
         R"({"planid":"13","schoolid":"S1"})",
         kOutGameQuestion,
         "deletetrainingplan",
         with({{"resultid", "13"}, {"schoolid", "S1"}}),
         {},
         kRowMethod,
         "trainingplan"},
        {14,
         &TFrmAthlete::tabTrainingGame,
         "ListTrainingGame",
         3,
         R"({"planid":"14","schoolid":"S1"})",
         kIncomingQuestion,
         "deletetrainingplan",
         with({{"resultid", "14"}, {"schoolid", "S1"}}),
         {},
         kRowMethod,
         "trainingplan"},
        {7,
         &TFrmAthlete::tabLevel,
         "ListLevel",
         0,
         R"({"levelname":"一级运动员","levelevent":"100米"})",
         kLevelQuestion,
         "deletelevel",
         with({{"athleteid", "A1"}, {"levelname", "一级运动员"}, {"levelevent", "100米"}}),
         {},
         "Interface_School_Function",
         "levellist"},
        {8,
         &TFrmAthlete::tabFamily,
         "ListFamily",
         0,
         R"({"schoolid":"S1","athleteid":"A1","appellation":"干'爹"})",
         kFamilyQuestion,
         nullptr,
         {},
         {"delete from School..Info_Family where SchoolID='S1' and AthleteID='A1' and Appellation='干''爹'"},
         "Interface_School_Function",
         "familylist"},
        {9,
         &TFrmAthlete::tabResume,
         "ListResume",
         0,
         R"({"orgid":"ORG1","athleteid":"A1","resumeid":"4"})",
         kResumeQuestion,
         nullptr,
         {},
         {"delete from tbAthlete_Resume where OrgID='ORG1' and AthleteID='A1' and resumeid='4'"},
         "Interface_School_Function",
         "resumelist"},
        {13,
         &TFrmAthlete::tabGameTraining,
         "listGameTraining",
         0,
         R"({"resultid":"77","sportname":"游泳"})",
         kLineUpQuestion,
         nullptr,
         {},
         {"delete from IRS_GameResult_Athlete where OrgID='ORG1' and ResultID=77"},
         "APP_Open_Sql",
         "a.SportName='游泳'"},
        {3,
         &TFrmAthlete::tabGameResult,
         "ListResult",
         0,
         R"({"resultid":"55","schoolid":"S1","resulttype":"0"})",
         kResultQuestion,
         nullptr,
         {},
         {"delete from school..Result_Game where SchoolID='S1' and ID=55",
          "delete from school..Result_Game_Master where schoolid='S1' and id=55"},
         "APP_Open_Sql",
         "school..Result_Game a"},
        {1,
         &TFrmAthlete::tabTestResult,
         "ListTestResult",
         0,
         R"({"schoolid":"S1","athleteid":"A1","typeno":"2","testdate":"2025-03-10"})",
         kTestQuestion,
         nullptr,
         {},
         {"delete from School..Result_Test where SchoolID='S1' and AthleteID='A1' and TypeNo=2 and "
          "TestDate='2025-03-10'"},
         "Interface_School_Function",
         "testresultlist"},
        {4,
         &TFrmAthlete::tabCultrueResult,
         "ListCulture",
         0,
         R"({"schoolid":"S1","courseyear":"2024","term":"下半年","athleteid":"A1"})",
         kResultQuestion,
         nullptr,
         {},
         {"delete from school..Result_Achievement where SchoolID='S1' and CourseYear='2024' and Term='下半年' and "
          "athleteid='A1'"},
         "APP_Open_Sql",
         "from school..Result_Achievement"},
        {2,
         &TFrmAthlete::tabOutlineResult,
         "ListOutlineReuslt",
         0,
         R"({"schoolid":"S1","athleteid":"A1","typeno":"3","testdate":"2025-04-15"})",
         kTestQuestion,
         nullptr,
         {},
         {"delete from School..Result_outline where SchoolID='S1' and AthleteID='A1' and TypeNo=3 and "
          "TestDate='2025-04-15'"},
         "Interface_School_Function",
         "outlineresultlist"},
        {5,
         &TFrmAthlete::tabCultureResult_Enroll,
         "ListCulture_Enroll",
         0,
         R"({"athleteid":"A1","enrollyear":"2024","gameid":"4821"})",
         kResultQuestion,
         nullptr,
         {},
         {"delete from tbAthlete_Culture_Results where OrgID='ORG1' and EnrollYear='2024' and gameid=4821 and "
          "athleteid='A1'"},
         "APP_Open_Sql",
         "from tbAthlete_Culture_Results a"},
        {6,
         &TFrmAthlete::tabMedical,
         "ListMedical",
         0,
         R"({"orgid":"ORG1","schoolid":"S1","athleteid":"A1","trainingdate":"2024-03-12"})",
         kMedicalQuestion,
         nullptr,
         {},
         {"delete from tbAthlete_Medical where SchoolID='S1' and AthleteID='A1' and OrgID='ORG1' and "
          "TrainingDate='2024-03-12'"},
         kRowMethod,
         "medicallist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        // Set before the row is shown and clicked, because the kind of the shared plan list
        // depends on it.
        page->TeamPlanType = c.planType;
        QListWidgetItem* row = showRow(page.get()->*c.tab, c.list, c.data);
        // A training row is a person's: clicking it names the person.
        QTest::mouseClick(list(c.list)->viewport(), Qt::LeftButton, {}, list(c.list)->visualItemRect(row).center());
        // Cleared after the click on the row, so that the counts below cover the delete and its
        // reload alone.
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        deleteByRowButton(c.list, row);
        // The test does not set the kind itself; working in the list has to set it.
        EXPECT_EQ(page->DeleteKind(), c.kind);
        // first() needs a non-empty list, so a missing question has to end the test here.
        ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
        EXPECT_EQ(DialogService::ShownTexts().first(), u8(c.question));
        if (c.functitle) {
            const auto sent = titledIn(kRowMethod, c.functitle);
            ASSERT_EQ(sent.size(), 1u);
            Keys keys;
            // The functitle is left out of the comparison, and its place as the last key is
            // checked separately below.
            for (const std::string& k : sent.front().keys())
                if (k != "functitle")
                    keys.push_back({k, sent.front().value(k)});
            EXPECT_EQ(keys, c.keys);
            EXPECT_EQ(sent.front().keys().back(), "functitle");
            // A kind with a sub-command must not send a statement of its own besides.
            EXPECT_TRUE(changes().empty());
        } else {
            // For results this also fixes the order: Result_Game first, then Result_Game_Master.
            EXPECT_EQ(changes(), c.sql);
        }
        // A reload by select is checked only for being there, while a reload by functitle must
        // have been sent exactly once.
        if (std::string(c.reloadMethod) == "APP_Open_Sql") {
            EXPECT_TRUE(anySelect(c.reloadTitle)) << c.reloadTitle;
        } else {
            const auto reloads = titledIn(c.reloadMethod, c.reloadTitle);
            ASSERT_EQ(reloads.size(), 1u) << c.reloadTitle;
            // Kind 13 lies in this range too, but it reloads by a select and so does not reach
            // this branch; it leaves 11, 12 and 14, whose shared list must be asked for again with
            // the same plan type and sport.
            if (c.kind >= 11 && c.kind <= 14) {
                EXPECT_EQ(reloads.front().value("mode"), std::to_string(c.planType));
                EXPECT_EQ(reloads.front().value("sport"), "田径");
            }
        }
    }
}

TEST_F(AthleteRowDeleteTest, AnAnswerOtherThanYesDeletesNothing)
{
    QListWidgetItem* row
        = showRow(page->tabFamily, "ListFamily", R"({"schoolid":"S1","athleteid":"A1","appellation":"父亲"})");
    DialogService::PushAnswer(DialogService::No);
    deleteByRowButton("ListFamily", row);
    // The question alone: a refusal brings no message after it.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    // The log was last cleared in SetUp, so this also shows that turning to the tab and opening
    // the row's menu send nothing.
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(list("ListFamily")->count(), 1);
}

// The admission rules in their order: a refusal asks and sends nothing.
TEST_F(AthleteRowDeleteTest, TheAdmissionRulesRefuseSilently)
{
    // The fields from editMode to kind are put straight into the page, and acts says whether the
    // delete then goes ahead.
    struct Case {
        const char* why;
        int editMode;
        int code;
        bool athlete;
        const char* person;  // the training row last clicked
        int kind;
        bool acts;
    };
    // Mode 4 refuses even with an athlete shown. In mode 3, family and grade rows (8 and 7) need
    // an athlete, while plan rows (11 and 14) and training rows (21) do not; function code 31
    // lifts that need for kind 8. A training row needs a person from an earlier click instead, so
    // an empty person refuses kind 21. Kind 0 means that no list has named itself yet.
    const Case cases[] = {
        {"query mode", 4, 12, true, "A7", 8, false},
        {"query mode, the grades' own menu too", 4, 12, true, "A7", 7, false},
        {"no athlete", 3, 12, false, "A7", 8, false},
        {"no athlete, a plan row", 3, 12, false, "A7", 11, true},
        {"no athlete, a training row", 3, 12, false, "A7", 21, true},
        {"no athlete, an incoming-training plan", 3, 12, false, "A7", 14, true},
        {"no athlete, a grade", 3, 12, false, "A7", 7, false},
        {"no athlete, the result tree's results", 3, 31, false, "A7", 8, true},
        {"no training row clicked since the load", 3, 12, true, "", 21, false},
        {"no list set a kind", 3, 12, true, "A7", 0, false},
    };
    // The lists behind the kinds used in the cases. ListTrainingGame stands here twice, for 11 and
    // 14, and is simply filled again.
    const std::pair<int, const char*> lists[] = {
        {7, "ListLevel"}, {8, "ListFamily"}, {11, "ListTrainingGame"}, {14, "ListTrainingGame"}, {21, "ListTraining"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each list gets a row in each case, so a refusal cannot come from an empty list.
        for (auto [kind, name] : lists) {
            TItemListView* l = list(name);
            l->clear();
            // One record carries the keys of all these kinds, so a refusal cannot come from a
            // missing field either.
            l->AddItem(u8("记录"), QString(), parsedJson(R"({"schoolid":"S1","athleteid":"A1","planid":"3",
                "trainingid":"4","appellation":"父亲","levelname":"一级","levelevent":"跳远"})"),
                       u8("删除"));
            // No row button is pressed in this test, so the row to delete has to be the current
            // one.
            l->setCurrentRow(0);
        }
        // The state is set after the rows are in place, so that nothing triggered by filling or
        // selecting them can change it.
        page->PageEditMode = c.editMode;
        page->PageFunctionCode = c.code;
        page->CurrentAthlete.athleteid = c.athlete ? "A1" : "";
        page->TrainingPersonId = c.person;
        // Kind 14 goes with plan type 3; the other plan case, kind 11, goes with 1.
        page->TeamPlanType = c.kind == 14 ? 3 : 1;
        // Stands in for the list that had the focus last. The menu opens over the athlete list
        // below, which is no record list, so this kind is the one that counts.
        page->SetDeleteKind(c.kind);
        DialogService::ClearShownTexts();
        // A Yes is ready in the refused cases too, so their silence comes from the rules and not
        // from a declined question.
        DialogService::PushAnswer(DialogService::Yes);
        server().clearRequests();
        // The menu as the focused list left it.
        page->pmDeleteList->popup(page->ListAthletes->mapToGlobal(QPoint(10, 10)));
        clickMenuItem(page->pmDeleteList, "mDeleteListItem");
        // A refusal shows no text at all, neither the question nor a reason.
        EXPECT_EQ(!DialogService::ShownTexts().isEmpty(), c.acts);
        EXPECT_EQ(!server().requests().empty(), c.acts);
    }
}

TEST_F(AthleteRowDeleteTest, AMedicalRecordGoesByTheUsersRightsInEitherEditMode)
{
    // The role and the power go into the login, the edit mode into the page; deleted tells whether
    // one statement is expected.
    struct Case {
        int role;
        int power;
        int editMode;
        bool deleted;
    };
    // For role 30 the power decides: 1, 9 and 12 delete, 2 and 0 do not, and mode 4 is no
    // obstacle. Role 22 needs power 99 and mode 3 together, so 98 fails, and so does 99 in mode 4.
    // Role 23 is refused with a power of 9, which is enough for role 30.
    const Case cases[] = {
        {30, 1, 4, true},  {30, 9, 4, true},  {30, 12, 3, true},  {30, 2, 3, false},  {30, 0, 3, false},
        {23, 9, 3, false}, {22, 99, 3, true}, {22, 99, 4, false}, {22, 98, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << ", power " << c.power << ", edit mode " << c.editMode);
        DM->Login.userflag = c.role;
        DM->Login.userpower = c.power;
        page->PageEditMode = c.editMode;
        page->TabControl1->setCurrentWidget(page->tabMedical);
        TItemListView* l = list("ListMedical");
        l->clear();
        // The row has no button here, so the menu is opened over the list and the row is made
        // current by hand.
        l->AddItem(u8("2024-03-12"), QString(),
                   parsedJson(R"({"orgid":"ORG1","schoolid":"S1","athleteid":"A1","trainingdate":"2024-03-12"})"));
        l->setCurrentRow(0);
        // Nothing in this test clicks the list, so the kind has to be named directly.
        page->SetDeleteKind(6);
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        server().clearRequests();
        page->pmDeleteList->popup(l->viewport()->mapToGlobal(QPoint(10, 10)));
        clickMenuItem(page->pmDeleteList, "mDeleteListItem");
        EXPECT_EQ(changes().size(), c.deleted ? 1u : 0u);
        // A refusal for lack of rights does show a text, unlike the admission rules, and it comes
        // in place of the question.
        if (!c.deleted)
            EXPECT_EQ(DialogService::ShownTexts(), QStringList {u8("没有删除权限！")});
    }
}

// A failed statement says why and leaves the list: no reload, no second statement.
TEST_F(AthleteRowDeleteTest, AFailedDeleteShowsTheServersTextAndKeepsTheList)
{
    // The three cases cover a kind deleted by one statement, one by a sub-command and one by two
    // statements.
    struct Case {
        QWidget* TFrmAthlete::*tab;
        const char* list;
        const char* data;
        const char* method;  // the method that fails
        // A nullptr marks the list that reloads by a select, which has no functitle to look for.
        const char* reloadTitle;
    };
    const Case cases[] = {
        {&TFrmAthlete::tabFamily, "ListFamily", R"({"schoolid":"S1","athleteid":"A1","appellation":"父亲"})",
         "APP_Open_Sql", "familylist"},
        {&TFrmAthlete::tabLevel, "ListLevel", R"({"levelname":"一级运动员","levelevent":"100米"})", kRowMethod,
         "levellist"},
        {&TFrmAthlete::tabGameResult, "ListResult", R"({"resultid":"55","schoolid":"S1","resulttype":"0"})",
         "APP_Open_Sql", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QListWidgetItem* row = showRow(page.get()->*c.tab, c.list, c.data);
        server().clearRequests();
        // Registered after the row is shown and just before the delete, so the single failure
        // falls on the delete and not on an earlier call to the same method.
        server().answerOnce(Role::Org, c.method, Reply::error(-1, "SQL执行失败：记录已被锁定"));
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        deleteByRowButton(c.list, row);
        // The question, then the server's text; a third message would fail here.
        ASSERT_EQ(DialogService::ShownTexts().size(), 2);
        EXPECT_EQ(DialogService::ShownTexts().last(), u8("SQL执行失败：记录已被锁定"));
        // The row must still be in the list, since the record still exists on the server.
        EXPECT_EQ(list(c.list)->count(), 1);
        // At most one: the grade's delete is no statement and gives 0, the family's gives 1, and
        // the result's stops after the first of its two.
        EXPECT_LE(changes().size(), 1u);
        if (c.reloadTitle)
            EXPECT_TRUE(titledIn("Interface_School_Function", c.reloadTitle).empty());
        else
            EXPECT_FALSE(anySelect("school..Result_Game a"));
    }
}

TEST_F(AthleteRowDeleteTest, ARowWhoseNumberKeyIsNoNumberIsNotSent)
{
    // A typeno goes into the statement without quotes, as in TypeNo=2. The text "2 or 1=1" put
    // there would widen the condition to other rows, so a value that is no number has to stop the
    // delete.
    QListWidgetItem* row = showRow(page->tabTestResult, "ListTestResult",
                                   R"({"schoolid":"S1","athleteid":"A1","typeno":"2 or 1=1","testdate":"2025-03-10"})");
    DialogService::PushAnswer(DialogService::Yes);
    deleteByRowButton("ListTestResult", row);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该记录的编号不正确，不能删除！"));
    // The Yes was queued, so it is the check of the number that keeps the statement back.
    EXPECT_TRUE(changes().empty());
}

// Outside link mode: an unlinked outside result stays, a linked one is
// unlinked at once, an own record goes from both tables of its store.
TEST_F(AthleteRowDeleteTest, ResultsOutsideLinkModeAreUnlinkedOrDeletedFromTheirStore)
{
    // The type becomes the row's resulttype, and platformStore chooses which tables hold the
    // result. The texts are the complete list of dialogs expected.
    struct Case {
        const char* why;
        const char* type;
        bool platformStore;
        std::vector<std::string> sql;
        QStringList texts;
    };
    const QString question = u8(kResultQuestion);
    // Type 1 is refused with a message and no question. Type 2 is set back to 1 without a
    // question, as the record itself stays. Type 0 asks and then deletes two statements' worth of
    // rows, from the IRS tables by OrgID or from the school tables by SchoolID.
    const Case cases[] = {
        {"an outside result", "1", false, {}, {u8("外部成绩记录不能删除！")}},
        {"a linked outside result",
         "2",
         false,
         {"update IRS_GameResult_Athlete set Type=1 where OrgID='ORG1' and ResultID=55"},
         {}},
        {"an own record of the organisation's store",
         "0",
         true,
         {"delete from IRS_GameResult_Athlete where OrgID='ORG1' and ResultID=55",
          "delete from IRS_GameResult_Athlete_Coach where OrgID='ORG1' and ResultID=55"},
         {question}},
        {"an own record of the school's store",
         "0",
         false,
         {"delete from school..Result_Game where SchoolID='S1' and ID=55",
          "delete from school..Result_Game_Master where schoolid='S1' and id=55"},
         {question}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // This switch decides between the two stores for the delete and for the reload.
        DM->Login.MainOrgFunction = c.platformStore;
        QListWidgetItem* row
            = showRow(page->tabGameResult, "ListResult",
                      (std::string(R"({"resultid":"55","schoolid":"S1","resulttype":")") + c.type + R"("})").c_str());
        // Enabled beforehand, so that the reload's disabling of it can be seen.
        page->btnSaveCoach->setEnabled(true);
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        deleteByRowButton("ListResult", row);
        EXPECT_EQ(changes(), c.sql);
        EXPECT_EQ(DialogService::ShownTexts(), c.texts);
        // A reload is expected exactly where a statement was sent; the refused row leaves the list
        // alone.
        const bool reloaded = !c.sql.empty();
        EXPECT_EQ(anySelect(c.platformStore ? "IRS_GameResult_Athlete a" : "school..Result_Game a"), reloaded);
        // The button goes off with the reload and stays on without one.
        EXPECT_EQ(page->btnSaveCoach->isEnabled(), !reloaded);
    }
}

TEST_F(AthleteRowDeleteTest, LinkModeTogglesARowOnceTheServerTookIt)
{
    // In this mode the same button and menu link or unlink a result and do not delete it.
    page->ResultListKind = TFrmAthlete::LinkableResults;
    // The pointer is used through three rounds. That works only because this mode changes the row
    // in place and does not rebuild the list.
    QListWidgetItem* row
        = showRow(page->tabGameResult, "ListResult", R"({"resultid":"55","schoolid":"S1","resulttype":"1"})", "关联");
    deleteByRowButton("ListResult", row);
    EXPECT_EQ(changes(),
              std::vector<std::string> {"update IRS_GameResult_Athlete set Type=2 where OrgID='ORG1' and "
                                        "ResultID=55"});
    // A link can be undone by pressing again, so no question is asked.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // The row's own data changes along with the button's text. The next press reads this type, so
    // a stale 1 would link the row a second time.
    EXPECT_EQ(TDM::ListItemData(row, "resulttype"), "2");
    EXPECT_EQ(list("ListResult")->itemButtonText(row), u8("解除"));
    // No reload follows, so what the row shows rests on the update made in place.
    EXPECT_FALSE(anySelect("school..Result_Game a"));

    server().clearRequests();
    deleteByRowButton("ListResult", row);
    // The row now holds type 2, and the same press therefore sends Type=1.
    EXPECT_EQ(changes(),
              std::vector<std::string> {"update IRS_GameResult_Athlete set Type=1 where OrgID='ORG1' and "
                                        "ResultID=55"});
    EXPECT_EQ(TDM::ListItemData(row, "resulttype"), "1");
    EXPECT_EQ(list("ListResult")->itemButtonText(row), u8("关联"));

    // A failed update leaves the row as it was.
    server().answerOnce(Role::Org, "APP_Open_Sql", Reply::error(-1, "SQL执行失败：无此记录"));
    deleteByRowButton("ListResult", row);
    // The server's text is the only dialog of the whole test, as the two successful rounds showed
    // none.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList {u8("SQL执行失败：无此记录")});
    // The type and the button change only after the server has accepted, so a failure leaves both
    // as they were.
    EXPECT_EQ(TDM::ListItemData(row, "resulttype"), "1");
    EXPECT_EQ(list("ListResult")->itemButtonText(row), u8("关联"));
}

// The second statement of a result delete runs only after the first went through.
TEST_F(AthleteRowDeleteTest, AResultsCoachesGoOnlyWithTheResult)
{
    QListWidgetItem* row
        = showRow(page->tabGameResult, "ListResult", R"({"resultid":"55","schoolid":"S1","resulttype":"0"})");
    // The failure is used up by the first statement. A second one would succeed, so its absence
    // below shows that the delete really stopped.
    server().answerOnce(Role::Org, "APP_Open_Sql", Reply::error(-1, "SQL执行失败：记录已被锁定"));
    DialogService::PushAnswer(DialogService::Yes);
    deleteByRowButton("ListResult", row);
    // Of the two statements for a school result, the one for Result_Game_Master is missing: it
    // waits for the success of the first.
    EXPECT_EQ(changes(), std::vector<std::string> {"delete from school..Result_Game where SchoolID='S1' and ID=55"});
    // The list is not reloaded after the failure and keeps its row.
    EXPECT_EQ(list("ListResult")->count(), 1);
}

// A right click on the grades acts on a grade whichever list set the kind last.
TEST_F(AthleteRowDeleteTest, TheGradesContextMenuActsOnAGradeAfterAnotherListWasFocused)
{
    page->TabControl1->setCurrentWidget(page->tabFamily);
    TItemListView* family = list("ListFamily");
    // The family list has a current row of its own, so a menu acting on the wrong list would find
    // something to delete.
    family->AddItem(u8("父亲"), QString(), parsedJson(R"({"schoolid":"S1","athleteid":"A1","appellation":"父亲"})"));
    family->setCurrentRow(0);

    QListWidgetItem* grade = showRow(page->tabLevel, "ListLevel", R"({"levelname":"一级运动员","levelevent":"100米"})");
    TItemListView* levels = list("ListLevel");
    levels->setCurrentItem(grade);
    // The focus elsewhere, and the family list the last to name its kind.
    PageDrive::enterField(page->ListAthletes);
    // Leaves kind 8 as the last one named. If the menu relied on it, the delete would hit the
    // family record and not the grade.
    page->SetDeleteKind(8);
    const QPoint at = levels->visualItemRect(grade).center();
    // The event needs the position twice: within the viewport to find the row, and on the screen
    // to place the menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, levels->viewport()->mapToGlobal(at));
    QApplication::sendEvent(levels->viewport(), &menu);
    DialogService::PushAnswer(DialogService::Yes);
    clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    // The right click has to replace kind 8 with the grade's own kind before the menu item runs.
    EXPECT_EQ(titledIn(kRowMethod, "deletelevel").size(), 1u);
    // A family delete would be a statement, so an empty list shows that the family record was left
    // alone.
    EXPECT_TRUE(changes().empty());
}

// With function code 31 a result goes with no athlete shown, and the list is
// rebuilt from the game chosen in the result tree.
class AthleteRowDeleteDemoTest : public AthleteSchoolDemoFixture {
protected:
    void openSchool(int code, int orgFunction = 2)
    {
        // The login comes first, then the context, and the page is opened last, when all its
        // settings are in place.
        logInAsSchoolUser(orgFunction);
        // The tests differ in the function code alone: 3 for the athlete's record lists and 31 for
        // the result tree.
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, true, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
    }

    // Copies the texts, so a list taken before a delete stays usable after the reload has replaced
    // the rows.
    QStringList texts(const char* listName) const
    {
        QStringList out;
        TItemListView* l = page->RecordList(listName);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    void pickAthlete(const char* athleteId)
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") != athleteId)
                continue;
            // The click goes to a position in the viewport, so a row further down has to be
            // scrolled into view first.
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            // Leaves at the first match; the failure below is reached only when no row has the id.
            return;
        }
        FAIL() << athleteId;
    }

    void deleteRow(const char* listName, int index)
    {
        TItemListView* l = page->RecordList(listName);
        QListWidgetItem* row = l->item(index);
        // item() returns null for an index outside the list, and the calls below would use that
        // pointer.
        ASSERT_TRUE(row);
        l->scrollToItem(row);
        const QPoint at = l->buttonRect(row).center();
        QTest::mouseMove(l->viewport(), at);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        // Queued after the button and before the menu item, since it is the menu item that asks.
        DialogService::PushAnswer(DialogService::Yes);
        clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    }
};

TEST_F(AthleteRowDeleteDemoTest, TheDemoDatabaseLosesTheRowAndTheReloadShowsIt)
{
    struct Case {
        const char* item;  // of the school menu
        const char* list;
    };
    // Each menu item leads to the list beside it; the four lists belong to the same athlete.
    const Case cases[] = {{"mInfo_AthleteFamily", "ListFamily"},
                          {"mInfo_AthleteResume", "ListResume"},
                          {"mInfo_AthleteLevel", "ListLevel"},
                          {"mInfo_ResultCulture", "ListCulture"}};
    openSchool(3);
    // The sport narrows the query before the athlete is looked up in the list.
    page->cmbSport->setEditText(u8("乒乓球"));
    click("btnQuery");
    pickAthlete("A00003");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The previous round ended on a record list, so each round returns to the entry tab to
        // reach its menu button.
        page->TabControl1->setCurrentWidget(page->tbEntry);
        click("btnInfoEntry");
        clickMenuItem(page->pmInfoEntry_School, c.item);
        const QStringList before = texts(c.list);
        // Two rows at least, so that one remains after the delete. With a single row, an empty
        // list could also mean a reload that brought nothing.
        ASSERT_GE(before.size(), 2);
        DialogService::ClearShownTexts();
        deleteRow(c.list, 0);
        // One dialog means the question alone; on failure the texts are printed joined by a bar,
        // which shows any server error.
        ASSERT_EQ(DialogService::ShownTexts().size(), 1) << DialogService::ShownTexts().join(u'|').toStdString();
        // The list without its first row, in the same order: the right record went and the others
        // stayed.
        EXPECT_EQ(texts(c.list), before.mid(1));
    }
}

TEST_F(AthleteRowDeleteDemoTest, WithTheResultTreeAResultGoesWithoutAnAthleteAndTheGameIsListedAgain)
{
    openSchool(31);
    QTreeWidget* tree = page->treeCoachs;
    // A node inside a closed branch has no rectangle to click, so the whole tree is opened first.
    tree->expandAll();
    QTreeWidgetItem* game = nullptr;
    // Stops at the first node whose level equals CoachTreeKind, which is the level of the games
    // here.
    for (QTreeWidgetItemIterator it(tree); *it && !game; ++it)
        if (TreeBuild::ItemLevel(*it) == page->CoachTreeKind)
            game = *it;
    ASSERT_TRUE(game);
    tree->scrollToItem(game);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(game).center());
    // This is the premise of the test: the delete below has to work with no athlete shown.
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    const int listed = page->ListResult->count();
    ASSERT_GE(listed, 1);
    // The row's own record, deleted with its coaches.
    int own = -1;
    // Looks for the first row of type 0, because a row of type 1 would be refused and one of type
    // 2 only unlinked.
    for (int i = 0; i < listed && own < 0; ++i)
        if (TDM::ListItemData(page->ListResult->item(i), "resulttype") == "0")
            own = i;
    ASSERT_GE(own, 0);
    // The click on the game has already queried its results, so the log is emptied to keep that
    // select out of the check below.
    server().clearRequests();
    deleteRow("ListResult", own);
    EXPECT_EQ(page->ListResult->count(), listed - 1);
    // One select with the chosen game's name is enough. The name is quoted by the same function
    // the program offers for its SQL, so a quote inside it cannot spoil the comparison.
    bool rebuilt = false;
    for (const auto& r : server().requests("APP_Open_Sql"))
        rebuilt = rebuilt
            || r.sqlText.find("GameName=" + TInterfaceFunc::QuotedSql(page->ResultTreeGameName).toStdString())
                != std::string::npos;
    EXPECT_TRUE(rebuilt);
    // As with an athlete shown, the reload switches the coach button off.
    EXPECT_FALSE(page->btnSaveCoach->isEnabled());
}
