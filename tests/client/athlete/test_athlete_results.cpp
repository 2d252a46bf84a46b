// The related-record tabs' lists for the chosen athlete: the request each
// sends (keys in order), the items it makes and the caption above it.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using devserver::Reply;
using devserver::Role;

// Drives the athlete page against a scripted development server and compares what it sends, key by
// key or as SQL text, with the rows, captions and entry fields that result. The base fixture
// leaves one athlete listed and an empty request log, and most tests script an answer, act on the
// page, then read the log and the widgets. Answers must be scripted before the action that asks
// for them, and the log emptied before an action whose requests are counted. A derived fixture
// adds the opened competition tab with canned rows; the last one replaces canned answers with
// registered methods over a seeded SQLite database. Many ids carry a single quote so that every
// query built from them shows its quoting.
class AthleteResultsTest : public AthleteTest {
protected:
    // The three answers must stand before open(), which loads the athlete list that the count
    // below checks. They share one method and are told apart by the last argument, the functitle.
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张三","idcard":"110"}])"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","idcard":"110"}])"), "athleteinfo");
        open(22, 11, 3, true);
        ASSERT_EQ(page->ListAthletes->count(), 1);
        // The quote is deliberate: a query that places this id has to double it, giving 'S''1',
        // while a keyed request carries it unchanged as S'1.
        page->PageSchoolId = "S'1";
        // Whatever opening the page sent is dropped, so the tests count only their own requests.
        server().clearRequests();
    }

    // findChild matches both the class and the object name and gives null when either differs, so
    // the names passed here must follow the page's spelling exactly, odd ones included.
    TItemListView* list(const char* name) const { return page->findChild<TItemListView*>(name); }
    // Gives the SQL text of the APP_Open_Sql requests logged since the last clearRequests(), so
    // sizes and back() depend on where a test last emptied the log. The const_cast lets const
    // helpers reach the server.
    std::vector<std::string> sql() const
    {
        std::vector<std::string> out;
        for (auto& r : const_cast<AthleteResultsTest*>(this)->server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }
    // The result lists asked for, without the coach reads of their first rows.
    std::vector<std::string> resultListSql() const
    {
        std::vector<std::string> out;
        // The blank and the alias in each pattern do the filtering: "Result_Game_Master a" and
        // "IRS_GameResult_Athlete_Coach a" contain neither text, so the coach queries drop out.
        for (const std::string& text : sql())
            if (text.find("Result_Game a") != std::string::npos || text.find("IRS_GameResult_Athlete a") != std::string::npos)
                out.push_back(text);
        return out;
    }
};

// Runs one table of cases through the same steps: script the reply, bring the tab up, click the
// athlete, then check the request, the single row made from it and the caption. The click decides
// what to load by the current tab, which is why the tab is set first.
TEST_F(AthleteResultsTest, EachRequestedListByItsTab)
{
    struct Case {
        // A pointer to the page's member rather than a widget, so the table can be written without
        // a page instance; it is resolved with (*page).*c.tab inside the loop.
        QWidget* TFrmAthlete::*tab;
        const char* method;
        const char* functitle;
        // Compared as a whole vector, so a key that is added, dropped or moved fails the case.
        std::vector<std::string> keys;
        const char* list;
        const char* reply;
        const char* text;
        const char* detail;
        // A sample of the row's stored fields, not the full set; reply fields left out here are
        // not checked.
        std::vector<std::pair<const char*, const char*>> data;
        const char* caption;
    };
    const std::vector<std::string> schoolKeys{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid",
                                              "athleteid"};
    // The two test-result lists send the common keys with testtype appended last; the position
    // matters because the key order is compared.
    std::vector<std::string> testKeys = schoolKeys;
    testKeys.push_back("testtype");
    // The medical list goes to a method of its own with its own key order and an addon key. The
    // other five share one method and differ by functitle, so that value alone selects their
    // scripted reply.
    const Case cases[] = {
        {&TFrmAthlete::tabMedical, "Interface_School_Athlete_Function", "medicallist",
         {"orgid", "athleteid", "schoolid", "addon", "functionpass", "userid", "mstaffid", "functitle"}, "ListMedical",
         R"([{"trainingdate":"2024-03-01","details":"膝伤","orgid":"O","schoolid":"S","athleteid":"A1"}])",
         "医疗日期：2024-03-01", "膝伤", {{"trainingdate", "2024-03-01"}, {"schoolid", "S"}}, "张三 医疗记录列表"},
        {&TFrmAthlete::tabTestResult, "Interface_School_Function", "testresultlist", testKeys, "ListTestResult",
         R"([{"typename":"体能","sport":"田径","testdate":"2024-04-01","details":"30米 4.1","typeno":"2"}])",
         "体能\t田径\t2024-04-01", "30米 4.1", {{"typeno", "2"}, {"testdate", "2024-04-01"}},
         "张三 已登记的测试成绩列表"},
        {&TFrmAthlete::tabOutlineResult, "Interface_School_Function", "outlineresultlist", testKeys,
         "ListOutlineReuslt",
         R"([{"typename":"大纲","sport":"田径","testdate":"2024-05-01","generalscore":"88","evaluation":"良",
              "details":"d"}])",
         "大纲\t田径\t2024-05-01\t88\t良", "d", {{"testdate", "2024-05-01"}}, "张三 已登记的大纲考核成绩列表"},
        {&TFrmAthlete::tabLevel, "Interface_School_Function", "levellist", schoolKeys, "ListLevel",
         R"([{"title":"一级运动员","details":"100米","levelname":"一级","levelevent":"100米","approvestatus":"9"}])",
         "一级运动员", "100米", {{"levelevent", "100米"}, {"approvestatus", "9"}}, "张三 已登记的运动等级评定记录"},
        {&TFrmAthlete::tabResume, "Interface_School_Function", "resumelist", schoolKeys, "ListResume",
         R"([{"title":"2020-2022","details":"市体校","resumeid":"7","orgid":"O"}])", "2020-2022", "市体校",
         {{"resumeid", "7"}}, "张三 已登记的从训简历列表"},
        {&TFrmAthlete::tabFamily, "Interface_School_Function", "familylist", schoolKeys, "ListFamily",
         R"([{"title":"父亲 张大","details":"教师","appellation":"父亲"}])", "父亲 张大", "教师",
         {{"appellation", "父亲"}}, "张三 已登记的家长资料列表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functitle);
        // Emptied before the tab switch, so the count of one below covers the switch and the click
        // together: a load on both would fail it.
        server().clearRequests();
        server().answer(Role::Org, c.method, replyRows(c.reply), c.functitle);
        page->TabControl1->setCurrentWidget((*page).*c.tab);
        page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(0));
        const auto sent = server().requests(c.method);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), c.keys);
        EXPECT_EQ(sent[0].value("functitle"), c.functitle);
        EXPECT_EQ(sent[0].value("athleteid"), "A1");
        EXPECT_EQ(sent[0].value("schoolid"), "S'1");
        // Only the two test-result requests have this key. It is -1 here because no test type has
        // been picked yet; the end of the test picks one.
        if (sent[0].json->find("testtype")) {
            EXPECT_EQ(sent[0].value("testtype"), "-1");
        }
        TItemListView* l = list(c.list);
        ASSERT_EQ(l->count(), 1);
        EXPECT_EQ(l->item(0)->text(), u8(c.text));
        EXPECT_EQ(TDM::ListItemDetail(l->item(0)), u8(c.detail));
        EXPECT_EQ(TDM::ListItemButtonText(l->item(0)), u8("删除"));
        for (const auto& [key, value] : c.data)
            EXPECT_EQ(TDM::ListItemData(l->item(0), key), u8(value)) << key;
        // The caption is searched by its text among all labels inside the tab, so the check does
        // not depend on which label carries it.
        bool captioned = false;
        for (QLabel* label : ((*page).*c.tab)->findChildren<QLabel*>())
            captioned = captioned || label->text() == u8(c.caption);
        EXPECT_TRUE(captioned) << c.caption;
    }

    // A chosen test type is sent by its code.
    page->cmbTestTypes->addItems({u8("体能"), u8("专项")});
    // Runs parallel to the combo's items: index 1 is the second name and maps to the second code,
    // so "5" must be sent, not the index or the name.
    page->TestTypeNos = QStringList{"1", "5"};
    page->cmbTestTypes->setCurrentIndex(1);
    // Emptied after the index change, so element 0 is the request of the direct call below. at(0)
    // throws when nothing was sent, which fails the test instead of reading past the end.
    server().clearRequests();
    page->LoadTestResults("A1");
    EXPECT_EQ(server().requests("Interface_School_Function").at(0).value("testtype"), "5");
}

// Follows the competition list through its two entrances: by athlete, where an identity number
// adds a union with the results held under other athlete ids, and by a game chosen in the result
// tree, where the game's name, class and year form the condition.
TEST_F(AthleteResultsTest, GameResultsWithTheSameCardAndByTheResultTree)
{
    DM->Login.orgfunctype = 6;
    DM->Login.MainOrgFunction = true;
    server().answerSql(Role::Org, "IRS_GameResult_Athlete a",
                       replyRows(R"([{"gameName":"省运会","gameClass":"省运会","gameDate":"2024-06-01","gameAddr":"省城",
                                      "Name":"张三","SportName":"田径","EventName1":"甲组100米","gameResult":"10.9",
                                      "gameRank":"2","RecordType":"","Remark":"破省纪录","Type":"2","ResultID":"9",
                                      "athleteID":"A9"}])"));
    page->CurrentAthlete.idcard = "110";
    page->CurrentAthlete.name = u8("张三");
    page->LoadGameResults("A1");
    ASSERT_EQ(resultListSql().size(), 1u);
    const std::string text = resultListSql()[0];
    // First half of the union: the athlete's own rows of types 0 and 1 in this school. The second
    // half takes type 2 rows with the same card number but another athlete id, so a row cannot
    // come from both halves.
    EXPECT_NE(text.find("a.SchoolID='S''1' and Type in (0,1)  and a.AthleteID='A1' "), std::string::npos) << text;
    EXPECT_NE(text.find(" union "), std::string::npos);
    EXPECT_NE(text.find("a.IDCardNo='110' and Type=2  and a.AthleteID<>'A1' "), std::string::npos) << text;
    TItemListView* results = list("ListResult");
    ASSERT_EQ(results->count(), 1);
    // The remark is appended in brackets as a fifth column. In the detail below, rank "2" becomes
    // 第2名 and the empty record type still leaves its tab at the end.
    EXPECT_EQ(results->item(0)->text(), u8("省运会\t省运会\t2024-06-01\t省城\t【破省纪录】"));
    EXPECT_EQ(TDM::ListItemDetail(results->item(0)), u8("张三\t田径\t甲组100米\t10.9\t第2名\t"));
    EXPECT_EQ(TDM::ListItemButtonText(results->item(0)), u8("解除"));
    EXPECT_EQ(TDM::ListItemData(results->item(0), "resultid"), "9");
    EXPECT_EQ(page->lbGameResult->text(), u8("张三 已登记的参赛成绩列表"));

    // No card number: no union. Nothing to list by: the list stays.
    page->CurrentAthlete.idcard.clear();
    page->LoadGameResults("A1");
    ASSERT_EQ(resultListSql().size(), 2u);
    EXPECT_EQ(resultListSql().back().find(" union "), std::string::npos);
    // Counts all SQL requests, coach reads included, so the equal size afterwards means the call
    // with neither athlete nor condition sent nothing at all.
    const std::size_t asked = sql().size();
    page->ListGameResults(QString(), QString());
    EXPECT_EQ(sql().size(), asked);
    EXPECT_EQ(results->count(), 1);

    // Code 31: a click on a game of the result tree lists all of that game's results.
    page->PageFunctionCode = 31;
    page->CoachTreeKind = 2;
    page->treeCoachs->clear();
    auto* root = new QTreeWidgetItem(page->treeCoachs, QStringList{u8("学校")});
    auto* game = new QTreeWidgetItem(root, QStringList{u8("省运会")});
    // The game's values travel as a JSON object in the item's user data. The quotes in year, class
    // and name make each of the three conditions show its doubling.
    JsonValue node = JsonValue::object();
    node.add("enrollyear", "20'24");
    node.add("gameclass", u8("省'运会"));
    node.add("gamename", u8("省'运会"));
    game->setData(0, Qt::UserRole, QVariant::fromValue(node));
    // The root carries no such object, so clicking it must not send a query.
    page->treeCoachs->setCurrentItem(root);
    page->treeCoachsClick(page->treeCoachs);
    EXPECT_EQ(sql().size(), asked);
    page->treeCoachs->setCurrentItem(game);
    page->treeCoachsClick(page->treeCoachs);
    ASSERT_EQ(resultListSql().size(), 3u);
    EXPECT_NE(resultListSql().back().find(" and GameName='省''运会'  and GameClass='省''运会'  and EnrollYear='20''24' "),
              std::string::npos)
        << resultListSql().back();
    // The page keeps the year as it came, with one quote; the doubling belongs to the SQL text
    // only.
    EXPECT_EQ(page->ResultTreeYear, "20'24");
    // A school's results give their year by the game's date.
    DM->Login.MainOrgFunction = false;
    page->treeCoachsClick(page->treeCoachs);
    ASSERT_EQ(resultListSql().size(), 4u);
    EXPECT_NE(resultListSql().back().find(" and GameName='省''运会'  and GameClass='省''运会'  and left(GameDate,4)='20''24' "),
              std::string::npos)
        << resultListSql().back();
    EXPECT_NE(resultListSql().back().find("school..Result_Game a"), std::string::npos);
}

// Checks how score columns become text in two lists: enrolment tests with fixed subject columns,
// and course results whose columns are named by the page's own course table.
TEST_F(AthleteResultsTest, CultureTestsAndCourseResultsByTheirColumns)
{
    server().answerSql(Role::Org, "tbAthlete_Culture_Results",
                       replyRows(R"([{"AthleteID":"A1","EnrollYear":"2024","GameID":"3","GameName":"文化测试",
                                      "Score_Total":"175.50","Score_Chinese":"90","Score_Maths":"0",
                                      "Score_English":"85.5","Evaluation":"合格"}])"));
    page->CurrentAthlete.athleteid = "A1";
    page->LoadCultureTestResults("A1");
    TItemListView* tests = list("ListCulture_Enroll");
    ASSERT_EQ(tests->count(), 1);
    // Trailing zeros go, so 175.50 shows as 175.5, and the total stands in the first line. The
    // subject scores follow in the detail, where the mathematics score of 0 is left out and 90 and
    // 85.5 stay.
    EXPECT_EQ(tests->item(0)->text(), u8("文化测试\t2024年\t总分:175.5\t合格"));
    EXPECT_EQ(TDM::ListItemDetail(tests->item(0)), u8("语文:90\t英语:85.5\t"));
    EXPECT_EQ(TDM::ListItemData(tests->item(0), "gameid"), "3");
    ASSERT_FALSE(sql().empty());
    EXPECT_NE(sql().back().find("a.AthleteID='A1'"), std::string::npos);
    // A blank athlete keeps the list.
    page->LoadCultureTestResults(" ");
    EXPECT_EQ(tests->count(), 1);

    // The two lists run parallel: a score found in column C1 is labelled with the first name, C2
    // with the second, C3 with the third. They must be set before the load and keep the same
    // length and order.
    page->CourseFieldNames = QStringList{"C1", "C2", "C3"};
    page->CourseNames = QStringList{u8("语文"), u8("数学"), u8("英语")};
    server().answerSql(Role::Org, "Result_Achievement",
                       replyRows(R"([{"AthleteID":"A1","CourseYear":"2024","Term":"上学期","SchoolID":"S",
                                      "C1":"90","C2":"88","C3":"","Type":"0"},
                                     {"AthleteID":"A1","CourseYear":"2023","Term":"下学期","C1":"","C2":"","C3":"70",
                                      "Type":"1"}])"));
    page->LoadCultureResults("A1");
    EXPECT_NE(sql().back().find("AthleteID='A1' and SchoolID='S''1'"), std::string::npos) << sql().back();
    TItemListView* courses = list("ListCulture");
    ASSERT_EQ(courses->count(), 2);
    // Empty scores are skipped and the first filled one joins the year in the item's text. With
    // C1=90 and C2=88 the 90 goes there and the 88 follows the term in the detail; the second row
    // has only C3, so its 70 takes that place.
    EXPECT_EQ(courses->item(0)->text(), u8("2024年\t 语文:90"));
    EXPECT_EQ(TDM::ListItemDetail(courses->item(0)), u8("上学期\t 数学:88"));
    EXPECT_EQ(courses->item(1)->text(), u8("2023年\t 英语:70"));
    // The row of type 0 can be deleted; the row of type 1 gets no button text.
    EXPECT_EQ(TDM::ListItemButtonText(courses->item(0)), u8("删除"));
    EXPECT_TRUE(TDM::ListItemButtonText(courses->item(1)).isEmpty());
    EXPECT_EQ(courses->currentRow(), 0);
}

// Shows the same athlete twice with different replies to separate what is kept while the athlete
// type stays the same (the photo kinds) from what is reset on every showing (the chosen kind and
// the media flags).
TEST_F(AthleteResultsTest, TheShownRecordBringsItsPhotoKindsAndMediaFlags)
{
    // A one-time answer that is used ahead of the fixture's standing athleteinfo reply, which has
    // no athlete type or flags.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","athletetype":"12","enabletake":"1","haveidcard":"2",
                                       "enbalematch":"0","phototitles":[{"phototitle":"证件照","photoid":"0",
                                       "width":"358","height":"441"}]}])"),
                        "athleteinfo");
    // Any type other than the reply's 12 would do: the difference is what makes the page refill
    // its photo kinds.
    page->PhotoTitlesType = 11;
    page->ShowAthlete("A1");
    EXPECT_EQ(page->PhotoTitlesType, 12);
    // The reviewer's registration data add the bone-age kind.
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "92"}));
    // The lists of ids and widths are filled in step, so the added kind 92 also needs an entry
    // here, "0".
    EXPECT_EQ(page->PhotoTitleWidths, (QStringList{"358", "0"}));
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    EXPECT_TRUE(page->CurrentAthlete.enabletake);
    // A flag need not be 1 to count as set: "2" reads as true, while "0" reads as false.
    EXPECT_TRUE(page->CurrentAthlete.haveidcard);
    EXPECT_FALSE(page->CurrentAthlete.enbalematch);

    // The same type keeps the listed kinds; a cleared panel forgets the flags.
    page->cmbPhotoTitles->setCurrentIndex(0);
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","athletetype":"12","phototitles":[]}])"), "athleteinfo");
    page->ShowAthlete("A1");
    // The reply's phototitles array is empty, yet both kinds remain, because the type is again 12
    // and the lists are not rebuilt.
    EXPECT_EQ(page->PhotoTitleIds.size(), 2);
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);  // every showing starts with no kind chosen
    // The second reply leaves the flag out altogether, so the true value of the first showing must
    // not survive.
    EXPECT_FALSE(page->CurrentAthlete.enabletake);
}

// Calls the menu handlers first with an emptied panel and then with an athlete shown. Refusal is
// seen by the current tab staying on the entry tab; the game and culture tabs open either way.
TEST_F(AthleteResultsTest, TheTabOpenersNeedAnAthleteButTheGameAndCultureTabs)
{
    page->ClearAthletePanel();
    server().clearRequests();
    page->mInfo_ResultTestClick(nullptr);
    page->mInfo_ResultCultureClick(nullptr);
    page->mInfo_AthleteMedicalClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    page->mInfo_ResultGameClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabGameResult);
    EXPECT_TRUE(page->GameResultTabPrepared);
    // The game tab was opened and prepared without an athlete to list by, so no query went out.
    EXPECT_TRUE(sql().empty());

    // The culture tests list this year's and last year's culture games, the newest first.
    DM->Login.userpower = 9;
    server().answerSql(Role::Org, "from Info_Games",
                       replyRows(R"([{"GameID":"8","GameName":"文化测试二"},{"GameID":"5","GameName":"文化测试一"}])"));
    page->mInfo_CultureClick(nullptr);
    ASSERT_EQ(sql().size(), 1u);
    EXPECT_NE(sql()[0].find(" and Status<>0 and EntryStatus<>0 and GameType=48 order by Gameid DESC"),
              std::string::npos)
        << sql()[0];
    EXPECT_NE(sql()[0].find(" and  EnrollYear>="), std::string::npos);
    // The ids keep the order of the reply, and the first game is selected; sorting is left to the
    // query's ORDER BY.
    EXPECT_EQ(page->CultureGameIds, (QStringList{"8", "5"}));
    EXPECT_EQ(page->cmbGames->currentIndex(), 0);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
    // A game id set on the page narrows the query to that single game.
    page->PageGameId = 5;
    page->mInfo_CultureClick(nullptr);
    EXPECT_NE(sql().back().find(" and GameID=5 order by"), std::string::npos) << sql().back();

    // With an athlete shown, an opener brings its tab up and loads it.
    page->ListAthletesItemClick(page->ListAthletes, nullptr);
    // The entry tab is made current before the athlete is clicked, so the click itself does not
    // load the medical list.
    page->TabControl1->setCurrentWidget(page->tbEntry);
    page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(0));
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
    server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "medicallist");
    page->mInfo_AthleteMedicalClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabMedical);
    // The log has run since the start of the test, so the count of one also shows that the refused
    // medical opener above and the athlete click sent nothing to this method.
    EXPECT_EQ(server().requests("Interface_School_Athlete_Function").size(), 1u);
    // Shown beforehand so that the opener has something to hide; otherwise the last check could
    // pass without it.
    page->TestChecks[0]->show();
    page->mInfo_ResultTestClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabTestResult);
    EXPECT_TRUE(page->TestChecks[0]->isHidden());
}

namespace {

// Types into a memo key by key; a line feed is the Enter key.
void typeIntoMemo(QPlainTextEdit* memo, const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(memo, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(memo, &press);
        QApplication::sendEvent(memo, &release);
    }
}

// A point on the text side of a row, in viewport coordinates: 20 pixels from the left edge at half
// height, away from the row's button.
QPoint rowTextPoint(TItemListView* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    return QPoint(r.left() + 20, r.center().y());
}

}  // namespace

// The competition-result tab over scripted rows of the school's store (the reviewer's session keeps its
// results in the school database unless a case says otherwise).
class AthleteGameResultListTest : public AthleteResultsTest {
protected:
    // The athlete is set by hand before the tab is opened, because the opener lists for the
    // current athlete. The window is made active so that widgets can take focus in the tests, and
    // the log is emptied last so that opening the tab is not counted.
    void SetUp() override
    {
        AthleteResultsTest::SetUp();
        page->CurrentAthlete.athleteid = "A1";
        page->CurrentAthlete.name = u8("张三");
        page->CurrentAthlete.idcard = "110";
        page->mInfo_ResultGameClick(nullptr);
        QApplication::setActiveWindow(page.get());
        server().clearRequests();
    }

    // One row for each of the types 0, 1 and 2. The later rows carry the edge cases: an empty
    // name, null group and event columns, an empty result, and a ResultID of "x" that is not a
    // number.
    static constexpr const char* kRows =
        R"([{"Type":"0","athleteID":"A1","Name":"张三","ResultID":"7","SchoolID":"S1","gameName":"省运会",
             "gameClass":"省运会","gameDate":"2024-06-01","gameAddr":"省城","GameGroup":"甲组","EventName":"100米",
             "EventName1":"甲组100米","gameResult":"10.9","gameRank":"2","RecordType":"破省纪录","Ismain":"1",
             "Remark":"带伤","SportName":"田径队"},
            {"Type":"1","athleteID":"B1","Name":"","ResultID":"12","SchoolID":"S9","gameName":"全国赛",
             "gameClass":"全国青年赛","gameDate":"2023-08-01","gameAddr":"北京","GameGroup":"U16","EventName":"跳远",
             "EventName1":"U16跳远","gameResult":"6.1","gameRank":"1","RecordType":"","Remark":"","SportName":"田径"},
            {"Type":"2","athleteID":"B1","Name":"","ResultID":"x","SchoolID":"S9","gameName":"冠军赛",
             "gameClass":"全国冠军赛","gameDate":"2022-08-01","gameAddr":"上海","GameGroup":null,"EventName":"跳高",
             "EventName1":null,"gameResult":"","gameRank":"3","RecordType":"","Remark":"","SportName":"田径"}])";

    // The patterns are regular expressions, hence the escaped parenthesis and dots, and their
    // double blank after "from" follows the page's SQL. A school query with a union matches both
    // of the first two, which is harmless as they return the same rows. The last answer includes a
    // null staff row.
    void answerRows(const char* rows = kRows)
    {
        server().answerSql(Role::Org, R"(from \( school\.\.Result_Game a)", replyRows(rows));
        server().answerSql(Role::Org, R"(from  IRS_GameResult_Athlete a)", replyRows(rows));
        server().answerSql(Role::Org, "Result_Game_Master", replyRows(R"([{"StaffID":"C1","Name":"李卫东"}])"));
        server().answerSql(Role::Org, "IRS_GameResult_Athlete_Coach",
                           replyRows(R"([{"StaffID":"C2","Name":"王五"},{"StaffID":null,"Name":null}])"));
    }

    // Sends a real mouse click to the viewport, so the list's own click handling runs, unlike the
    // tests that call the page's handler directly.
    void clickRow(int row)
    {
        QTest::mouseClick(page->ListResult->viewport(), Qt::LeftButton, {}, rowTextPoint(page->ListResult, row));
    }
    // A user's double-click: the first click, then the second one that the list takes as double.
    void doubleClickRow(int row)
    {
        clickRow(row);
        QTest::mouseDClick(page->ListResult->viewport(), Qt::LeftButton, {}, rowTextPoint(page->ListResult, row));
    }

    // Folds each request of the method into "coach|mode", for example "|1" for no coach in the
    // platform's store. It takes every request of that method, whatever its functitle.
    std::vector<std::string> setcoachRequests()
    {
        std::vector<std::string> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            out.push_back(r.value("coach") + "|" + r.value("mode"));
        return out;
    }
};

// Pins the SQL text of the list for both stores, with and without a card number and with a free
// condition in place of the athlete. Only sent text is compared; no rows are scripted.
TEST_F(AthleteGameResultListTest, EachStoreWithAndWithoutAnIdentityNumberQuotesEveryValue)
{
    DM->Login.orgid = "O'1";
    struct Case {
        bool platform;
        const char* card;
        const char* athlete;
        const char* filter;
        std::vector<std::string> parts;  // in this order
        bool unionPart;
    };
    // The double blanks in these pieces belong to the expected text; tidying them would break the
    // match.
    const std::string platformFrom =
        "select Type,a.athleteID,c.fxm as Name,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup,EventName,"
        "GameGroup+EventName as EventName1,gameResult,gameRank,RecordType,Ismain,Remark,a.SchoolID,SportName from  "
        "IRS_GameResult_Athlete a";
    const std::string join = " left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid ";
    const std::string schoolFrom =
        "select 0 as Type,a.athleteID,c.fxm as Name,id as ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup,"
        "EventName,GameGroup+EventName as EventName1,gameResult,gameRank,RecordType,Ismain,Remark,a.SchoolID,"
        "b.TeamName as SportName from ( school..Result_Game a  left outer join tbAthlete_info c on "
        "a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid ) left outer join school..Info_Team b on a.schoolid=b.schoolID "
        "and a.TeamID=b.TeamID where a.SchoolID='S''1'";
    // The second half of the union is read from the platform's table in both modes, even when the
    // first half comes from the school's store.
    const std::string others = " union " + platformFrom + " " + join + " where a.OrgID='O''1'  and a.IDCardNo='11''0'";
    // The modes differ in two places. The platform's union takes type 2 only, the school's takes
    // types 1 and 2; and the platform sorts by ResultID while the school sorts by gameDate, with
    // ResultID added only when there is a union.
    const Case cases[] = {
        {true, "11'0", "A'1", "",
         {platformFrom + join + " where a.OrgID='O''1'  and a.SchoolID='S''1' and Type in (0,1)  and a.AthleteID='A''1' ",
          others + " and Type=2  and a.AthleteID<>'A''1'  order by ResultID DESC"},
         true},
        {true, "", "A'1", "", {" and a.AthleteID='A''1'  order by ResultID DESC"}, false},
        {false, "11'0", "A'1", "",
         {schoolFrom + " and a.AthleteID='A''1' ",
          others + " and a.Type in (1,2)  and a.AthleteID<>'A''1'  order by gameDate DESC, ResultID DESC"},
         true},
        {false, "", "A'1", "", {schoolFrom + " and a.AthleteID='A''1'  order by gameDate DESC"}, false},
        // No athlete: the caller's condition alone, never the union.
        {false, "11'0", "", " and GameName='省''运会' ", {schoolFrom + " and GameName='省''运会'  order by"}, false},
        {true, "11'0", "", " and GameName='x' ", {"Type in (0,1)  and GameName='x'  order by ResultID DESC"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform ? "platform " : "school ") + c.card + " " + c.athlete);
        DM->Login.MainOrgFunction = c.platform;
        page->CurrentAthlete.idcard = c.card;
        server().clearRequests();
        page->ListGameResults(c.athlete, c.filter);
        const auto sent = server().requests("APP_Open_Sql");
        ASSERT_EQ(sent.size(), 1u);
        std::size_t at = 0;
        for (const std::string& part : c.parts) {
            // Each search starts where the previous part was found, which enforces the order.
            // After a miss the position is npos, so every later part of that case is reported as
            // missing too.
            at = sent[0].sqlText.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << "\n" << sent[0].sqlText;
        }
        EXPECT_EQ(sent[0].sqlText.find(" union ") != std::string::npos, c.unionPart);
    }
}

// Loads the three canned rows and follows each type to its button, its entry panel and the table
// its coaches are read from, then repeats the load as a platform organisation and with a failing
// query.
TEST_F(AthleteGameResultListTest, EachRowTypeItsButtonTheEntryAndTheStoreOfItsCoaches)
{
    answerRows();
    // A chosen sport and both edit flags are set first, so that the reset after the load can be
    // seen.
    page->cmbSport_GameResult->addItem(u8("田径"));
    page->cmbSport_GameResult->setCurrentIndex(0);
    page->EditEntered = page->EditChanged = true;
    page->LoadGameResults("A1");
    TItemListView* results = page->ListResult;
    ASSERT_EQ(results->count(), 3);
    struct Row {
        const char* text;
        const char* detail;
        const char* button;
    };
    // Type 0 gives 删除, type 1 gives 外部成绩 and type 2 gives 解除. An empty remark leaves no trailing
    // tab in the text, but the detail keeps all six columns: the third row has neither event nor
    // result and still shows its rank in the fifth.
    const Row rows[] = {
        {"省运会\t省运会\t2024-06-01\t省城\t【带伤】", "张三\t田径队\t甲组100米\t10.9\t第2名\t破省纪录", "删除"},
        {"全国赛\t全国青年赛\t2023-08-01\t北京", "\t田径\tU16跳远\t6.1\t第1名\t", "外部成绩"},
        {"冠军赛\t全国冠军赛\t2022-08-01\t上海", "\t田径\t\t\t第3名\t", "解除"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results->item(i)->text(), u8(rows[i].text));
        EXPECT_EQ(TDM::ListItemDetail(results->item(i)), u8(rows[i].detail));
        EXPECT_EQ(TDM::ListItemButtonText(results->item(i)), u8(rows[i].button));
    }
    // The stored eventname is the plain 100米, while the visible detail uses the joined 甲组100米;
    // group and event are kept apart in the row's data.
    const std::pair<const char*, const char*> data[] = {
        {"athleteid", "A1"},     {"athletename", "张三"}, {"resultid", "7"},       {"schoolid", "S1"},
        {"gamename", "省运会"},  {"gameclass", "省运会"}, {"gamedate", "2024-06-01"}, {"gameaddr", "省城"},
        {"resulttype", "0"},     {"gamegroup", "甲组"},   {"eventname", "100米"},  {"recordtype", "破省纪录"},
        {"gameresult", "10.9"},  {"gamerank", "2"},       {"sportname", "田径队"}, {"remark", "带伤"}};
    for (const auto& [key, value] : data)
        EXPECT_EQ(TDM::ListItemData(results->item(0), key), u8(value)) << key;

    // After the load: the first row shown with its coaches from the school's store, the tab reset.
    EXPECT_EQ(page->ResultListKind, TFrmAthlete::RegisteredResults);
    EXPECT_FALSE(page->EditEntered || page->EditChanged);
    EXPECT_EQ(page->cmbSport_GameResult->currentIndex(), -1);
    EXPECT_EQ(results->currentRow(), 0);
    EXPECT_EQ(page->edtResult_GameName->currentText(), u8("省运会"));
    EXPECT_TRUE(page->plGameResultInfo->isEnabled());
    EXPECT_TRUE(page->edtResultCoach->isEnabled());
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n李卫东"));
    EXPECT_EQ(page->lbGameResult->text(), u8("张三 已登记的参赛成绩列表"));
    ASSERT_EQ(sql().size(), 2u);
    // The school comes from the row (S1), not from the page (S'1), and the result id stands
    // unquoted as a number.
    EXPECT_EQ(sql()[1], "select b.StaffID,b.Name from school..Result_Game_Master a left outer join Info_Staff b on "
                        "a.masterID=b.StaffID and b.OrgID='ORG1' and b.StaffType=23 where a.SchoolID='S1' and a.ID=7");

    // A linked outside row: the entry emptied and locked, its coaches read from the platform's store
    // (a staff row that is no coach still gives its line, an empty one).
    clickRow(1);
    EXPECT_TRUE(page->edtResult_GameName->currentText().isEmpty());
    EXPECT_TRUE(page->edtResult_AthleteName->text().isEmpty());
    EXPECT_FALSE(page->plGameResultInfo->isEnabled());
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n王五\n"));
    EXPECT_EQ(sql().back(), "select b.StaffID,b.Name from IRS_GameResult_Athlete_Coach a left outer join Info_Staff b "
                            "on a.StaffID=b.StaffID and a.OrgID=b.OrgID and b.StaffType=23 where a.OrgID='ORG1' and "
                            "a.ResultID=12");
    // A result id that is no number is not placed into the query.
    clickRow(2);
    // Still three queries: the list, the coaches of row 0 and those of row 1. The click on the
    // third row added none and left only the caption in the box.
    EXPECT_EQ(sql().size(), 3u);
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】"));

    // A platform organisation reads its own rows' coaches there too.
    DM->Login.MainOrgFunction = true;
    page->LoadGameResults("A1");
    ASSERT_FALSE(sql().empty());
    EXPECT_NE(sql().back().find("from IRS_GameResult_Athlete_Coach a"), std::string::npos);

    // A failed list still resets the tab.
    server().clearScript();
    server().answerSql(Role::Org, "IRS_GameResult_Athlete a", Reply::error(-1, "SQL执行失败"));
    // Adding is started first so that the panel is in use when the load fails; the checks below
    // then show it locked again, the add button back and no message raised.
    page->btnAdd_GameResultClick(nullptr);
    page->LoadGameResults("A1");
    EXPECT_EQ(results->count(), 0);
    EXPECT_FALSE(page->plGameResultInfo->isEnabled());
    EXPECT_TRUE(page->btnAdd_GameResult->isEnabled());
    EXPECT_TRUE(page->edtResultCoach->toPlainText().isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// Switches the list between its two kinds. The second kind looks up the platform's results by card
// number and offers to link them, with fewer columns and without showing a record or its coaches.
TEST_F(AthleteGameResultListTest, TheResultsOfTheIdentityNumberToLinkAndBack)
{
    answerRows();
    // This query reads the table without an alias, so "where" right after the name keeps the
    // pattern apart from the one for the registered results.
    server().answerSql(Role::Org, "from  IRS_GameResult_Athlete where",
                       replyRows(R"([{"Type":"1","athleteID":"B1","ResultID":"12","SchoolID":"S9","gameName":"全国赛",
                                      "gameClass":"全国锦标赛","gameDate":"2023-08-01","gameAddr":"北京",
                                      "EventName":"U16跳远","gameResult":"6.1","gameRank":"1","RecordType":"",
                                      "SportName":"田径"},
                                     {"Type":"2","athleteID":"A1","ResultID":"9","SchoolID":"S1","gameName":"冠军赛",
                                      "gameClass":"全国冠军赛","gameDate":"2022-08-01","gameAddr":"上海",
                                      "EventName":"甲组跳高","gameResult":"1.8","gameRank":"3","RecordType":"破市纪录",
                                      "SportName":"田径"}])"));
    // A school of the registration system sees the button for an athlete with an identity number.
    DM->Login.orgfunctype = 2;
    page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(0));
    ASSERT_TRUE(page->btnReadResultByID->isVisible());
    EXPECT_EQ(page->ListResult->count(), 3);
    server().clearRequests();
    PageDrive::click(page->btnReadResultByID);
    ASSERT_EQ(sql().size(), 1u);
    // No athlete condition here: results stored under any athlete id of the organisation count as
    // long as the card number matches. Group and event arrive already joined under the name
    // EventName.
    EXPECT_EQ(sql()[0], "select Type,athleteID,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup+EventName as "
                        "EventName,gameResult,gameRank,RecordType,Ismain,SchoolID,SportName from  "
                        "IRS_GameResult_Athlete where OrgID='ORG1'  and IDCardNo='110' and Type in (1,2)  order by "
                        "ResultID DESC");
    TItemListView* results = page->ListResult;
    ASSERT_EQ(results->count(), 2);
    EXPECT_EQ(results->item(0)->text(), u8("全国赛\t全国锦标赛\t2023-08-01"));
    EXPECT_EQ(TDM::ListItemDetail(results->item(0)), u8("田径\tU16跳远\t6.1\t第1名\t"));
    // Type 1 is offered for linking, type 2 is linked already and can be released. In the
    // registered list the same type 1 reads 外部成绩 instead.
    EXPECT_EQ(TDM::ListItemButtonText(results->item(0)), u8("关联"));
    EXPECT_EQ(TDM::ListItemButtonText(results->item(1)), u8("解除"));
    const std::pair<const char*, const char*> data[] = {
        {"athleteid", "A1"}, {"resultid", "9"}, {"schoolid", "S1"}, {"gamename", "冠军赛"},
        {"gameclass", "全国冠军赛"}, {"gamedate", "2022-08-01"}, {"gameaddr", "上海"}, {"resulttype", "2"}};
    for (const auto& [key, value] : data)
        EXPECT_EQ(TDM::ListItemData(results->item(1), key), u8(value)) << key;
    // The query returns no separate group column, so this field stays empty although the event
    // text contains the group.
    EXPECT_TRUE(TDM::ListItemData(results->item(1), "gamegroup").isEmpty());
    EXPECT_EQ(page->ResultListKind, TFrmAthlete::LinkableResults);
    // The first row is current, yet the checks below find the coach box empty and disabled: in
    // this kind, selecting after the load does not show a record.
    EXPECT_EQ(results->currentRow(), 0);
    EXPECT_TRUE(page->edtResultCoach->toPlainText().isEmpty());  // no row was shown
    EXPECT_FALSE(page->edtResultCoach->isEnabled());
    EXPECT_EQ(page->lbGameResult->text(), u8("张三 系统内可关联的成绩信息列表"));

    // The platform's own organisations leave the athlete's own record out; the list goes back to kind 0.
    DM->Login.MainOrgFunction = true;
    page->btnReadResultByIDClick(nullptr);
    EXPECT_NE(sql().back().find("and Type in (1,2)  and AthleteID<>'A1'  order by ResultID DESC"), std::string::npos)
        << sql().back();
    page->LoadGameResults("A1");
    EXPECT_EQ(page->ResultListKind, TFrmAthlete::RegisteredResults);
    EXPECT_TRUE(page->edtResultCoach->isEnabled());
}

// Follows the coach box from typing to the setcoach request: when the button wakes up, which lines
// become names, which store is addressed, and what happens on refusal, on an empty box and without
// a row.
TEST_F(AthleteGameResultListTest, TheCoachTextNamesTheBoxsCoaches)
{
    answerRows();
    server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "setcoach");
    // The page reads this value from the staff table before it sends; it comes back as
    // functionpass in the request.
    server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP3"}])"));
    page->LoadGameResults("A1");
    QPlainTextEdit* memo = page->edtResultCoach;
    // A change counts once the box was entered.
    EXPECT_FALSE(page->btnSaveCoach->isEnabled());
    memo->setPlainText(u8("【相关的教练】\n李卫东"));
    EXPECT_FALSE(page->btnSaveCoach->isEnabled());
    // Entering the box is what arms change detection; the same kind of change made just above,
    // before entering, left the button disabled.
    PageDrive::enterField(memo);
    memo->moveCursor(QTextCursor::End);
    // The memo now holds the caption, the first coach, a blank line, a name with blanks around it
    // and a line starting with 【助理】. Blank lines and bracketed lines are left out and the name is
    // trimmed, so two names joined by a semicolon are sent.
    typeIntoMemo(memo, u8("\n\n  王五 \n【助理】赵六\n"));
    ASSERT_TRUE(page->btnSaveCoach->isEnabled());

    // No sends nothing; Yes sends the named coaches without the caption and empty lines.
    DialogService::ClearShownTexts();
    // The answer is queued before the click because the dialog takes it during the handler; pushed
    // later, it would wait for the next dialog.
    DialogService::PushAnswer(DialogService::No);
    PageDrive::click(page->btnSaveCoach);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确实要修改该成绩相关的教练员？\r\r该操作具有风险，请谨慎操作！")});
    EXPECT_TRUE(server().requests("Interface_School_Athlete_Function").empty());
    DialogService::PushAnswer(DialogService::Yes);
    server().clearRequests();
    PageDrive::click(page->btnSaveCoach);
    const auto sent = server().requests("Interface_School_Athlete_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "resultid", "mode", "schoolid", "coach",
                                                         "functionpass", "userid", "mstaffid", "functitle"}));
    const std::pair<const char*, const char*> values[] = {
        {"orgid", "ORG1"}, {"resultid", "7"}, {"mode", "0"}, {"schoolid", "S1"}, {"coach", "李卫东;王五"},
        {"functionpass", "FP3"}, {"userid", "13800000001"}, {"mstaffid", "5001"}, {"functitle", "setcoach"}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(sent[0].value(key), value) << key;
    EXPECT_NE(server().requests("APP_Open_Sql").at(0).sqlText.find("select FunctionPass from Info_Staff"),
              std::string::npos);
    // The box keeps its text and its button.
    EXPECT_TRUE(memo->toPlainText().contains(u8("赵六")));
    EXPECT_TRUE(page->btnSaveCoach->isEnabled());

    // The caption alone sends no coach; the store is the row's: an outside row's coaches are the platform's.
    struct Case {
        bool platform;
        int row;
        const char* sent;
    };
    // Expected values read "coach|mode" with an empty coach part. A type 0 row of a school gives
    // mode 0; an outside row gives mode 1; and a platform organisation gives mode 1 even for its
    // type 0 row.
    const Case cases[] = {{false, 0, "|0"}, {false, 1, "|1"}, {true, 0, "|1"}};
    for (const Case& c : cases) {
        DM->Login.MainOrgFunction = c.platform;
        page->ListResult->setCurrentRow(c.row);
        // Set after the row is chosen, so that nothing the row change writes into the box can
        // replace it.
        memo->setPlainText(u8("【相关的教练】"));
        server().clearRequests();
        DialogService::PushAnswer(DialogService::Yes);
        page->btnSaveCoachClick(nullptr);
        EXPECT_EQ(setcoachRequests(), std::vector<std::string>{c.sent}) << c.row;
    }

    // A refused link says why; an empty box or no row sends nothing.
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply::error(-2, u8("没有找到教练员：赵六").toStdString()),
                    "setcoach");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->btnSaveCoachClick(nullptr);
    // Two texts: the question answered with Yes and then the failure message, which carries the
    // server's own reason.
    ASSERT_EQ(DialogService::ShownTexts().size(), 2);
    EXPECT_TRUE(DialogService::ShownTexts()[1].startsWith(u8("修改相关教练不成功！\r")));
    EXPECT_TRUE(DialogService::ShownTexts()[1].contains(u8("没有找到教练员：赵六")));
    server().clearRequests();
    memo->clear();
    page->btnSaveCoachClick(nullptr);
    memo->setPlainText(u8("李卫东"));
    page->ListResult->setCurrentItem(nullptr);
    page->btnSaveCoachClick(nullptr);
    // Neither attempt had an answer queued. The whole log is checked, so the read of functionpass
    // must not happen either.
    EXPECT_TRUE(server().requests().empty());
}

// Each way of touching the list must set delete kind 3, but the menu appears only for a row's
// button in edit mode 3; the button in mode 4 and the double-clicks in either mode leave it
// closed.
TEST_F(AthleteGameResultListTest, EachListEventSetsTheDeleteKindAndTheMenuPopsInEditMode3)
{
    answerRows();
    page->LoadGameResults("A1");
    TItemListView* results = page->ListResult;
    enum class Event { Focus, RowButton, DoubleClick };
    struct Case {
        Event event;
        int editMode;
        bool menu;
    };
    const Case cases[] = {
        {Event::Focus, 3, false},       {Event::RowButton, 3, true},    {Event::RowButton, 4, false},
        {Event::DoubleClick, 3, false}, {Event::DoubleClick, 4, false},
    };
    for (const Case& c : cases) {
        // Packs the event and the mode into one number for the failure trace: the row button in
        // mode 4 prints 14.
        SCOPED_TRACE(static_cast<int>(c.event) * 10 + c.editMode);
        page->PageEditMode = c.editMode;
        page->SetDeleteKind(0);
        // Focus is moved away and the kind set to 0 first, so that the event under test has to
        // take the focus and set the kind itself.
        page->ListAthletes->setFocus(Qt::MouseFocusReason);
        QPoint at;
        switch (c.event) {
        case Event::Focus:
            PageDrive::enterField(results);
            break;
        case Event::RowButton:
            at = results->buttonRect(results->item(1)).center();
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
            break;
        case Event::DoubleClick:
            at = rowTextPoint(results, 1);
            doubleClickRow(1);
            break;
        }
        EXPECT_EQ(page->DeleteKind(), 3);
        EXPECT_EQ(page->pmDeleteList->isVisible(), c.menu);
        if (c.menu) {
            // At the pointer over the row's button.
            EXPECT_EQ(page->ListResultMouse, at);
            EXPECT_EQ(results->currentRow(), 1);
            // Closed by hand so that the next case starts without a visible menu.
            page->pmDeleteList->hide();
        }
    }
}

TEST_F(AthleteGameResultListTest, ADoubleClickCopiesTheRowsGameToTheBatchFields)
{
    // The batch panel's game fields; made here where the batch panel has not made them.
    auto* gameClass = page->findChild<QComboBox*>("cmbGameClass");
    // The page finds these fields by object name, so stand-alone widgets with the right names
    // serve as well. Their parent, the tab, owns and deletes them.
    if (!gameClass) {
        gameClass = new QComboBox(page->tabGameResult);
        gameClass->setObjectName("cmbGameClass");
        gameClass->addItems({u8("全运会"), u8("省运会")});
        for (const char* name : {"edtGameName", "edtGameAddr", "edtGameDate"})
            (new QLineEdit(page->tabGameResult))->setObjectName(name);
    }
    answerRows();
    page->LoadGameResults("A1");
    // Gives an empty string for a field that does not exist, so a missing field fails the
    // comparison instead of crashing the test.
    auto text = [this](const char* name) {
        auto* edit = page->findChild<QLineEdit*>(name);
        return edit ? edit->text() : QString();
    };
    doubleClickRow(0);
    EXPECT_EQ(gameClass->currentText(), u8("省运会"));
    EXPECT_EQ(text("edtGameName"), u8("省运会"));
    EXPECT_EQ(text("edtGameAddr"), u8("省城"));
    EXPECT_EQ(text("edtGameDate"), "2024-06-01");
    // A class that is none of the items leaves the class unchosen.
    doubleClickRow(1);
    // The second row's class 全国青年赛 is not among the items, so the earlier choice must be cleared,
    // while the name and date are still copied.
    EXPECT_EQ(gameClass->currentIndex(), -1);
    EXPECT_EQ(text("edtGameName"), u8("全国赛"));
    EXPECT_EQ(text("edtGameDate"), "2023-08-01");
}

// The competition-result tab against the demo database: the sports school's
// own results, an outside result of the athlete's second record, their
// coaches and a changed coach link.
class AthleteGameResultDemoTest : public AthleteTest {
protected:
    // The database has to be seeded before its path is handed over, because SeedDemoFolder is what
    // fills that path. A failed seed returns here and leaves the configuration without it.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    // Login, school and athlete are set before the tab is opened, since the opener already loads
    // the list that the test checks first. The client's session user is updated from the same
    // Login fields, so that both name one user.
    void SetUp() override
    {
        AthleteTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.userid = "13800000002";
        DM->Login.staffid = "S0002";
        DM->Login.orgfunctype = 2;
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
        page->PageSchoolId = "SCH01";
        page->CurrentAthlete.athleteid = "A00003";
        page->CurrentAthlete.name = u8("蒋诗涵");
        page->CurrentAthlete.idcard = "110101200804220003";
        page->mInfo_ResultGameClick(nullptr);
    }

    // Reduces each row to "game/button", taking the text up to the first tab, so that order,
    // identity and link state can be compared in one list.
    QStringList shownGames() const
    {
        QStringList out;
        for (int i = 0; i < page->ListResult->count(); ++i)
            out << page->ListResult->item(i)->text().section(u'\t', 0, 0) + u'/'
                       + TDM::ListItemButtonText(page->ListResult->item(i));
        return out;
    }

    // The folder is deleted together with this object, so as a member it keeps the database file
    // for the whole test.
    QTemporaryDir databaseFolder;
    std::string database;
};

// Runs the same flow over stored data, so a changed link is read back from the database rather
// than from a canned answer. The steps build on each other: the relinked coaches are the ones the
// refused change must leave in place.
TEST_F(AthleteGameResultDemoTest, TheSchoolsResultsWithTheOtherRecordsAndTheirCoaches)
{
    // Newest game first, as in the school's query: two own results, then a linked and an unlinked
    // one found by the card number.
    EXPECT_EQ(shownGames(), (QStringList{u8("示范省青少年乒乓球锦标赛/删除"), u8("示范市第五届运动会/删除"),
                                         u8("全国青少年乒乓球锦标赛/解除"), u8("全国少年乒乓球冠军赛/外部成绩")}));
    EXPECT_EQ(TDM::ListItemDetail(page->ListResult->item(0)), u8("蒋诗涵\t乒乓球队\t女子甲组单打\t4:1\t第3名\t"));
    EXPECT_EQ(page->ListResult->item(1)->text(), u8("示范市第五届运动会\t市运会\t2023-11-04\t示范市体育中心\t【与队友搭档】"));
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n冯德胜\n李卫东"));
    // A linked row, so its coaches come from the platform's store and not from the school's.
    page->ListResultItemClick(page->ListResult, page->ListResult->item(2));
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n冯德胜"));

    // The coaches are relinked in the school's store and read back so.
    page->ListResult->setCurrentRow(0);
    page->edtResultCoach->setPlainText(u8("【相关的教练】\n李卫东\n吴建峰"));
    DialogService::PushAnswer(DialogService::Yes);
    page->btnSaveCoachClick(nullptr);
    // Only the question was shown; a successful save adds no message.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    page->ListResultItemClick(page->ListResult, page->ListResult->item(0));
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n李卫东\n吴建峰"));
    // A name that is no coach of the organisation is refused, and the link stays.
    page->edtResultCoach->setPlainText(u8("【相关的教练】\n无名氏"));
    DialogService::PushAnswer(DialogService::Yes);
    page->btnSaveCoachClick(nullptr);
    // The first question, the second question and the refusal; the texts are not cleared between
    // the two saves.
    ASSERT_EQ(DialogService::ShownTexts().size(), 3);
    EXPECT_TRUE(DialogService::ShownTexts()[2].contains(u8("没有找到教练员：无名氏")));
    // Clicking the row again reloads the box from the database, which replaces the refused name
    // and shows the stored link.
    page->ListResultItemClick(page->ListResult, page->ListResult->item(0));
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n李卫东\n吴建峰"));

    // The platform's results of the identity number, to link.
    page->btnReadResultByIDClick(nullptr);
    // The platform's list shows three rows, two of them with the same game name; one is still free
    // to link.
    EXPECT_EQ(shownGames(), (QStringList{u8("全国少年乒乓球冠军赛/关联"), u8("全国青少年乒乓球锦标赛/解除"),
                                         u8("全国青少年乒乓球锦标赛/解除")}));

    // An organisation of the platform: its own result and the linked one of the other record.
    DM->Login.MainOrgFunction = true;
    page->LoadGameResults("A00003");
    EXPECT_EQ(shownGames(), (QStringList{u8("全国青少年乒乓球锦标赛/解除"), u8("示范省青少年乒乓球锦标赛/删除")}));
    // The same result as at the start of the test, but the sport reads 乒乓球 instead of 乒乓球队: the
    // platform's query returns the stored SportName, the school's query the team's name.
    EXPECT_EQ(TDM::ListItemDetail(page->ListResult->item(1)), u8("蒋诗涵\t乒乓球\t女子甲组单打\t4:1\t第3名\t"));
    // The first row is now the linked result, so the box shows the same coach as the click on that
    // result did earlier.
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n冯德胜"));
}
