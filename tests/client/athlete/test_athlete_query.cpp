// The list query: its keys in order, the condition per filter and mode with
// quote-bearing values, the refusals, the items and the count.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"

#include <QRadioButton>

using devserver::Reply;
using devserver::Role;

// Default replies are registered per functitle here; a test swaps one out for a single call with
// answerOnce, drives the page's filters, then reads the recorded request back through lastList or
// titled. The replies are canned, so the server side of a filter is not exercised: what is checked
// is the request text and what the page makes of the rows.
class AthleteQueryTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson("[]"), 8), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson(kRows), 8), "athletelist");
        // Filling the list selects its first row, and that selection reads the athlete's record,
        // so the list tests need an answer for this title too.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        Reply::rows(parsedJson(R"([{"athleteid":"A1","name":"记录"}])"), 8), "athleteinfo");
    }

    // With no list request recorded, back() on the empty vector would be undefined, so an empty
    // request is returned and the value checks on it fail normally.
    devserver::RecordedRequest lastList() const
    {
        const auto all = titled("athletelist");
        return all.empty() ? devserver::RecordedRequest() : all.back();
    }

    // The two rows differ where the layouts branch: A1 has a card number and A2 has none, and A2
    // alone has training and enrollstate filled. The column is called statusint1 here, while the
    // list items keep it under statusint.
    static constexpr const char* kRows =
        R"([{"athleteid":"A1","name":"张三","status":"待审核","idcard":"110","nationality":"汉","unit":"一中",
             "classname":"初一","sport":"田径","gender":"男","birthyear":"2010","coach":"李","schooltime":"2020-09-01",
             "training":"","enrollstate":"","athletetype":"11","statusint1":"2","requestid":"R1","enrolltype":"1"},
            {"athleteid":"A2","name":"李四","status":"已通过","idcard":"","nationality":"回","unit":"二中",
             "classname":"","sport":"游泳","gender":"女","birthyear":"2011","coach":"王","schooltime":"",
             "training":"周训","enrollstate":"在训","athletetype":"12","statusint1":"4","requestid":"","enrolltype":"0"}])";
};

TEST_F(AthleteQueryTest, StandardKeysInOrderAndTheItems)
{
    open(22, 11, 3, true);
    // The blanks around the unit are there on purpose: the request must carry the trimmed text.
    page->cmbUnit->setEditText(u8(" 一中 "));
    page->cmbSport->setEditText(u8("田径"));
    server().clearRequests();
    click("btnQuery");
    const auto r = lastList();
    // Comparing the whole vector pins the order and also the absences: filters left blank, such as
    // the name, must not add a key, and neither may queryaddon.
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"functype", "functitle", "orgid", "userid", "mstaffid",
                                                  "functionpass", "gameid", "declareflag", "athletetype", "status",
                                                  "unit", "sport"}));
    EXPECT_EQ(r.value("functype"), "0");
    EXPECT_EQ(r.value("declareflag"), "0");
    EXPECT_EQ(r.value("athletetype"), "11");
    // With none of the status boxes ticked the status goes out as -1; the next tests show 0, 2 and
    // 4 for the ticked ones.
    EXPECT_EQ(r.value("status"), "-1");
    EXPECT_EQ(r.value("unit"), u8("一中").toStdString());
    ASSERT_EQ(page->ListAthletes->count(), 2);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：2 人"));
    // Name and status are joined by two tabs, and in the detail two blanks stand between gender
    // and birth year, so the separators are part of what is compared.
    EXPECT_EQ(page->ListAthletes->item(0)->text(), u8("张三\t\t待审核"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("一中\t田径\t男  2010"));
    EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(1), "statusint"), "4");
    EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(1), "enrolltype"), "0");
    // Nobody clicked a row: the query itself makes row 0 current, and that is what sends the
    // athleteinfo request for A1 checked below.
    EXPECT_EQ(page->ListAthletes->currentRow(), 0);
    ASSERT_FALSE(titled("athleteinfo").empty());
    EXPECT_EQ(titled("athleteinfo").back().value("athleteid"), "A1");
}

TEST_F(AthleteQueryTest, SchoolLayoutItems)
{
    // The open arguments and rows are the same as in the test above, so the changed item layout
    // comes from this value alone. It is set before the page is opened.
    DM->Login.orgfunctype = 6;
    open(22, 11, 3, true);
    click("btnQuery");
    ASSERT_EQ(page->ListAthletes->count(), 2);
    // The card number and nationality are appended as 110(汉). A2 has a nationality but no card
    // number, so the whole part is dropped, its tab included.
    EXPECT_EQ(page->ListAthletes->item(0)->text(), u8("张三\t\t待审核\t110(汉)"));
    EXPECT_EQ(page->ListAthletes->item(1)->text(), u8("李四\t\t已通过"));
    // The detail leaves the unit out here, and an empty schooltime still keeps its 入队: label and
    // its tab, so the later columns stay in place.
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(1)), u8("游泳\t女\t2011\t王\t入队:\t周训\t在训"));
}

// Rows need not share one key order or spelling: each item reads its own
// row's columns, capitals, numbers, nulls, absent columns and escapes alike.
TEST_F(AthleteQueryTest, ItemsReadEachRowByItsOwnKeys)
{
    open(22, 11, 3, true);
    // Registered after open, so that a query made while opening cannot use up the one-time reply.
    // Rows two and three share a reversed key order and the capital SPORT, after a first row laid
    // out differently, so positions remembered from row one would put values in the wrong fields.
    server().answerOnce(
        Role::Org, "Interface_Athlete_Info_Function",
        Reply::rows(parsedJson(
                        R"([{"athleteid":"A1","name":"张~#~三","status":"待审核","unit":"一中","sport":"田径","gender":"男",
                             "birthyear":2010,"coach":"李","athletetype":"11","statusint1":2,"requestid":null,"enrolltype":"1"},
                            {"enrolltype":"0","requestid":"R2","statusint1":"4","athletetype":"11","coach":"王",
                             "birthyear":"2011","gender":"女","SPORT":"游泳","unit":"二中","status":"已通过","name":"李四",
                             "athleteid":"A2"},
                            {"enrolltype":"1","requestid":"R3","statusint1":"3","athletetype":"11","coach":"孙",
                             "birthyear":"2012","gender":"男","SPORT":"篮球","unit":"三中","status":"待审核","name":"赵六",
                             "athleteid":"A3"},
                            {"athleteid":"A4","name":"王五"}])"),
                    8),
        "athletelist");
    click("btnQuery");
    // A hard assertion, because item(i) returns null past the end of the list and the loop below
    // dereferences it.
    ASSERT_EQ(page->ListAthletes->count(), 4);
    // The expected values trace the conversions: ~#~ becomes a single quote, the numbers 2010 and
    // 2 become text, a null requestid becomes an empty string, and SPORT is found under sport. The
    // last row has just an id and a name, so its other columns read as empty while the separators
    // remain.
    const struct {
        const char* text;
        const char* detail;
        std::vector<std::pair<const char*, const char*>> data;
    } expected[] = {
        {"张'三\t\t待审核", "一中\t田径\t男  2010",
         {{"athleteid", "A1"}, {"name", "张'三"}, {"birthyear", "2010"}, {"statusint", "2"}, {"requestid", ""},
          {"enrolltype", "1"}}},
        {"李四\t\t已通过", "二中\t游泳\t女  2011",
         {{"athleteid", "A2"}, {"sport", "游泳"}, {"coach", "王"}, {"statusint", "4"}, {"requestid", "R2"}}},
        {"赵六\t\t待审核", "三中\t篮球\t男  2012",
         {{"athleteid", "A3"}, {"name", "赵六"}, {"sport", "篮球"}, {"unit", "三中"}, {"requestid", "R3"}}},
        {"王五\t\t", "\t\t  ", {{"athleteid", "A4"}, {"unit", ""}, {"sport", ""}, {"statusint", ""}}},
    };
    for (int i = 0; i < 4; ++i) {
        const QListWidgetItem* item = page->ListAthletes->item(i);
        EXPECT_EQ(item->text(), u8(expected[i].text)) << i;
        EXPECT_EQ(TDM::ListItemDetail(item), u8(expected[i].detail)) << i;
        for (const auto& [key, value] : expected[i].data)
            EXPECT_EQ(TDM::ListItemData(item, key), u8(value)) << i << " " << key;
    }
}

// One page serves the whole table: each case sets the context again, reopens the page, applies its
// filters and compares the status and the extra condition sent.
TEST_F(AthleteQueryTest, ConditionPerFilterWithQuotesDoubled)
{
    // Ticking the to-do box ticks the complete-documents box with it.
#define ALL_INFO "a.Have_IDCard>0 and a.Have_FingerPrint>0 and a.Have_Photo>0 and ((a.Have_Residence_1>0 and " \
                 "a.Have_Residence_2>0 and a.Have_SchollCard>0) or a.fType=1) "

    // loginFlag goes both to the login and to the page context, and set runs after the page has
    // opened, so it overrides what opening has put into the filters.
    struct Case {
        const char* what;
        int loginFlag, type, code;
        std::function<void(TFrmAthlete&)> set;
        const char* status;
        const char* condition;  // "" = no queryaddon
    };
    // Several conditions are joined with " and " inside one leading and one trailing blank. Code 1
    // with the to-do box sends status 0 and demands a non-empty fsfz; unticking the documents box
    // drops the ALL_INFO part and keeps fsfz. Code 2 sends status 2 with ALL_INFO although its
    // case sets nothing. A sport of "x" does not show up in the condition, since the sport travels
    // under its own key.
    const Case cases[] = {
        {"to-do declare", 22, 11, 1, [](TFrmAthlete& p) { p.chkOnlyToDo->setChecked(true); }, "0",
         " isnull(a.fsfz,'')<>'' and " ALL_INFO},
        {"to-do declare, documents unticked", 22, 11, 1,
         [](TFrmAthlete& p) { p.chkOnlyToDo->setChecked(true), p.chkOnlyAllInfo->setChecked(false); }, "0",
         " isnull(a.fsfz,'')<>'' "},
        {"to-do review", 22, 11, 2, [](TFrmAthlete&) {}, "2", " " ALL_INFO},
        {"fail and ok: ok wins", 22, 11, 1,
         [](TFrmAthlete& p) { p.chkOnlyFail->setChecked(true), p.chkOnlyOK->setChecked(true); }, "4", ""},
        {"to-do code 9 reviewer", 22, 11, 9, [](TFrmAthlete& p) { p.chkOnlyToDo->setChecked(true); }, "2",
         " " ALL_INFO},
        {"query school", 22, 11, 3,
         [](TFrmAthlete& p) { p.QuerySchoolId = "S'1", p.cmbSport->setEditText("x"); }, "-1",
         " a.SchoolStatus<8 and a.Schoolid='S''1' "},
        {"query school, leavers", 22, 11, 3,
         [](TFrmAthlete& p) {
             // Leavers move the bound from SchoolStatus<8 to SchoolStatus<=10, so the states 8, 9
             // and 10 come in as well.
             p.QuerySchoolId = "S1", p.chkLeaveSchool->setChecked(true), p.cmbSport->setEditText("x");
         },
         "-1", " a.SchoolStatus<=10 and a.Schoolid='S1' "},
        {"second-level unit", 20, 11, 3,
         [](TFrmAthlete& p) {
             p.cmbUnitDeclare_Title->addItem("O'Brien"), p.cmbUnitDeclare_Title->setCurrentIndex(0);
         },
         "-1", " a.fDBDW2='O''Brien' "},
        {"only new, declaring unit", 20, 11, 9,
         [](TFrmAthlete& p) { p.rbOnlyNew->setChecked(true), p.cmbSport->setEditText("x"); }, "-1", " a.fType=0 "},
        {"only confirmations", 20, 11, 9,
         [](TFrmAthlete& p) { p.rbOnlyConfirm->setChecked(true), p.cmbSport->setEditText("x"); }, "-1",
         " a.fType in (1,3) "},
        {"request kind", 22, 11, 6,
         [](TFrmAthlete& p) {
             // The condition carries the index of the chosen entry, not its text: entry "c" at
             // index 2 gives fChangeType=2.
             p.cmbQueryRequestType->addItems({"a", "b", "c"}), p.cmbQueryRequestType->setCurrentIndex(2);
         },
         "-1", " b.fChangeType=2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DM->Login.userflag = c.loginFlag;
        page->SetAthleteContext(c.loginFlag, "5001", c.type, 0, QString(), true, false, false, c.code, -1);
        page->ReloadNeeded = true;
        page->OpenAthletePage();
        // Emptied before set runs, so that the O'Brien entry of one case cannot add its condition
        // to the cases after it.
        page->cmbUnitDeclare_Title->clear();
        c.set(*page);
        server().clearRequests();
        // Marks the first list as done, because a first query follows rules of its own, as
        // RefusalsForAMissingFilter shows.
        page->FirstListLoaded = true;
        page->QueryAthletes();
        const auto r = lastList();
        EXPECT_EQ(r.value("status"), c.status);
        EXPECT_EQ(r.value("queryaddon"), c.condition);
        const auto keys = r.keys();
        // An absent key also reads as an empty string, so the value check above cannot tell a
        // missing queryaddon from an empty one; this looks for the key itself.
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "queryaddon") != keys.end(), *c.condition != 0);
    }
#undef ALL_INFO
}

// CoachFilter has two readings: "XX" together with a GroupSport selects a group, while without a
// GroupSport its text, "XX" included, is taken as a staff id. The test walks one page through
// both, so each step relies on the fields left by the step before.
TEST_F(AthleteQueryTest, GroupAndCoachModes)
{
    open(22, 16, 9, true);
    DM->Login.userpower = 5;
    // The wait panel comes for a group, not for a coach.
    int starts = 0;
    DM->SetOnWorkStart([&] { ++starts; });

    // A group without a school: nothing can match.
    page->CoachFilter = "XX";
    // GroupSport is set while no school is, which must give the condition 1=2 rather than a list
    // across all schools.
    page->GroupSport = u8("田径");
    server().clearRequests();
    page->QueryAthletes();
    EXPECT_EQ(starts, 1);
    auto r = lastList();
    // In these modes declareflag is not sent, nor are unit and sport as keys of their own; the
    // selection sits entirely in queryaddon.
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"functype", "functitle", "orgid", "userid", "mstaffid",
                                                  "functionpass", "gameid", "athletetype", "status", "queryaddon"}));
    EXPECT_EQ(r.value("queryaddon"), " 1=2 ");
    EXPECT_EQ(r.value("status"), "-2");

    // A group of the query school, a quote in its sport.
    page->QuerySchoolId = "S1";
    // The two school fields differ by the quote, so the expected text shows which one is used:
    // S''1 in both places comes from PageSchoolId, not from QuerySchoolId.
    page->PageSchoolId = "S'1";
    page->GroupSport = "A'B";
    page->QueryAthletes();
    r = lastList();
    EXPECT_EQ(r.value("queryaddon"),
              " (a.fCSXM='A''B' or a.fCSXM in (select distinct d.TeamName from school..Info_Master_Group_Team d "
              "left join School..Info_Master_Group e on d.schoolid=e.schoolid and d.GroupID=e.GroupID where "
              "d.schoolid='S''1' and e.GroupName='A''B')) and a.Schoolid='S''1' ");

    // "XX" without a group sport is a staff id.
    page->GroupSport.clear();
    // Unticked, the box limits the list to rows with IsInDuty<>0; ticked, as further down, that
    // part disappears.
    page->chkNotInDuty->setChecked(false);
    // The group queries above have raised the counter, so it is reset before the coach queries are
    // shown to leave it at 0.
    starts = 0;
    page->QueryAthletes();
    EXPECT_EQ(starts, 0);
    r = lastList();
    EXPECT_EQ(r.value("queryaddon"),
              " a.fGlid in (select athleteID from Info_Athlete_Staff where Orgid='ORG1' and StaffID='XX' and "
              "IsInDuty<>0) ");
    page->CoachFilter = "C'7";
    page->chkNotInDuty->setChecked(true);
    // With a game set, gameid carries the 3 and athletetype goes out as -4 instead of the 16 the
    // page was opened with.
    page->PageGameId = 3;
    page->QueryAthletes();
    r = lastList();
    EXPECT_EQ(r.value("queryaddon"),
              " a.fGlid in (select athleteID from Info_Athlete_Staff where Orgid='ORG1' and StaffID='C''7') ");
    EXPECT_EQ(r.value("athletetype"), "-4");
    EXPECT_EQ(r.value("gameid"), "3");
    EXPECT_EQ(starts, 0);
    // The callback holds a reference to the local starts, so it must be removed before the test
    // returns, or a later query would write to a dead variable.
    DM->SetOnWorkStart(nullptr);
}

TEST_F(AthleteQueryTest, RefusalsForAMissingFilter)
{
    // The first automatic query is quiet; the button's query says why.
    open(22, 11, 3);
    EXPECT_TRUE(titled("athletelist").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    click("btnQuery");
    EXPECT_TRUE(titled("athletelist").empty());
    // value(0) gives an empty string on an empty list, so a missing message fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(DialogService::ShownTexts().value(0), u8("请先选择注册单位或项目！"));

    // A name lifts the refusal.
    page->edtName_Search->setText(u8("张"));
    click("btnQuery");
    // Exactly one request also shows that the two refused queries before it sent nothing. The name
    // box is emptied once its text has been sent, so the name does not linger into the next query.
    ASSERT_EQ(titled("athletelist").size(), 1u);
    EXPECT_EQ(lastList().value("name"), u8("张").toStdString());
    EXPECT_TRUE(page->edtName_Search->text().isEmpty());

    // A declaring unit's first query without a sport goes on unfiltered, except under code 3.
    DialogService::ClearShownTexts();
    // The earlier messages are cleared first, because the check at the end reads the first text
    // shown.
    DM->Login.userflag = 20;
    server().clearRequests();
    open(20, 11, 9);
    EXPECT_EQ(titled("athletelist").size(), 1u);
    open(20, 11, 3);
    // The count stays at 1 because the requests are not cleared between the two opens: code 9 sent
    // one, and code 3 added none and showed its message instead.
    EXPECT_EQ(titled("athletelist").size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts().value(0), u8("请先选择注册项目！"));
}

TEST_F(AthleteQueryTest, UnsavedRecordsRefuseTheQuery)
{
    open(22, 11, 3, true);
    server().clearRequests();
    // One flag is raised at a time, so each message can be tied to its own cause, and the order of
    // the two texts follows the order of the clicks.
    page->NewRecordFlag = true;
    click("btnQuery");
    page->NewRecordFlag = false;
    page->EditingFlag = true;
    click("btnQuery");
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("未保存新添加的资料，请先保存！"), u8("未保存修改的资料，请先保存或主动放弃！")}));
    EXPECT_TRUE(titled("athletelist").empty());
}

TEST_F(AthleteQueryTest, AReplyWithoutRowsAndAFailedCall)
{
    open(22, 11, 3, true);
    // The one-time replies are used in the order given: the first click gets the plain reply and
    // counts 0 athletes, the second gets retArray 0 and shows the no-match text. Both leave the
    // list without an athlete, but they are told apart in the caption.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply(), "athletelist");
    Reply none;
    none.retArray = 0;
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", none, "athletelist");
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：0 人"));
    click("btnQuery");
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("没有符合条件的运动员"));
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-5, "err"), "athletelist");
    click("btnQuery");
    EXPECT_TRUE(page->lbAthleteCounts->text().isEmpty());
    // One message in total: the failed call raised it, and the two replies without rows stayed
    // silent.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
}
