// The related-record tabs' lists for the chosen athlete: the request each
// sends (keys in order), the items it makes and the caption above it.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

using devserver::Reply;
using devserver::Role;

class AthleteResultsTest : public AthleteTest {
protected:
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
        page->PageSchoolId = "S'1";
        server().clearRequests();
    }

    TItemListView* list(const char* name) const { return page->findChild<TItemListView*>(name); }
    std::vector<std::string> sql() const
    {
        std::vector<std::string> out;
        for (auto& r : const_cast<AthleteResultsTest*>(this)->server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }
};

TEST_F(AthleteResultsTest, EachRequestedListByItsTab)
{
    struct Case {
        QWidget* TFrmAthlete::*tab;
        const char* method;
        const char* functitle;
        std::vector<std::string> keys;
        const char* list;
        const char* reply;
        const char* text;
        const char* detail;
        std::vector<std::pair<const char*, const char*>> data;
        const char* caption;
    };
    const std::vector<std::string> schoolKeys{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid",
                                              "athleteid"};
    std::vector<std::string> testKeys = schoolKeys;
    testKeys.push_back("testtype");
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
        bool captioned = false;
        for (QLabel* label : ((*page).*c.tab)->findChildren<QLabel*>())
            captioned = captioned || label->text() == u8(c.caption);
        EXPECT_TRUE(captioned) << c.caption;
    }

    // A chosen test type is sent by its code.
    page->cmbTestTypes->addItems({u8("体能"), u8("专项")});
    page->TestTypeNos = QStringList{"1", "5"};
    page->cmbTestTypes->setCurrentIndex(1);
    server().clearRequests();
    page->LoadTestResults("A1");
    EXPECT_EQ(server().requests("Interface_School_Function").at(0).value("testtype"), "5");
}

TEST_F(AthleteResultsTest, GameResultsWithTheSameCardAndByTheResultTree)
{
    DM->Login.orgfunctype = 6;
    server().answerSql(Role::Org, "IRS_GameResult_Athlete",
                       replyRows(R"([{"gameName":"省运会","gameClass":"省运会","gameDate":"2024-06-01","gameAddr":"省城",
                                      "Name":"张三","SportName":"田径","EventName1":"甲组100米","gameResult":"10.9",
                                      "gameRank":"2","RecordType":"","Remark":"破省纪录","Type":"2","ResultID":"9",
                                      "athleteID":"A9"}])"));
    page->CurrentAthlete.idcard = "110";
    page->CurrentAthlete.name = u8("张三");
    page->LoadGameResults("A1");
    ASSERT_EQ(sql().size(), 1u);
    const std::string text = sql()[0];
    EXPECT_NE(text.find("a.SchoolID='S''1' and Type in (0,1)  and a.AthleteID='A1' "), std::string::npos) << text;
    EXPECT_NE(text.find(" union "), std::string::npos);
    EXPECT_NE(text.find("a.IDCardNo='110' and Type=2  and a.AthleteID<>'A1' "), std::string::npos) << text;
    TItemListView* results = list("ListResult");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), u8("省运会\t省运会\t2024-06-01\t省城\t【破省纪录】"));
    EXPECT_EQ(TDM::ListItemDetail(results->item(0)), u8("张三\t田径\t甲组100米\t10.9\t第2名\t"));
    EXPECT_EQ(TDM::ListItemButtonText(results->item(0)), u8("解除"));
    EXPECT_EQ(TDM::ListItemData(results->item(0), "resultid"), "9");
    EXPECT_EQ(page->lbGameResult->text(), u8("张三 已登记的参赛成绩列表"));

    // No card number: no union. Nothing to list by: the list stays.
    page->CurrentAthlete.idcard.clear();
    page->LoadGameResults("A1");
    EXPECT_EQ(sql().back().find(" union "), std::string::npos);
    page->ListGameResults(QString(), QString());
    EXPECT_EQ(sql().size(), 2u);
    EXPECT_EQ(results->count(), 1);

    // Code 31: a click on a game of the result tree lists all of that game's results.
    page->PageFunctionCode = 31;
    page->CoachTreeKind = 2;
    page->treeCoachs->clear();
    auto* root = new QTreeWidgetItem(page->treeCoachs, QStringList{u8("学校")});
    auto* game = new QTreeWidgetItem(root, QStringList{u8("省运会")});
    JsonValue node = JsonValue::object();
    node.add("enrollyear", "2024");
    node.add("gameclass", u8("省运会"));
    node.add("gamename", u8("省'运会"));
    game->setData(0, Qt::UserRole, QVariant::fromValue(node));
    page->treeCoachs->setCurrentItem(root);
    page->treeCoachsClick(page->treeCoachs);
    EXPECT_EQ(sql().size(), 2u);
    page->treeCoachs->setCurrentItem(game);
    page->treeCoachsClick(page->treeCoachs);
    ASSERT_EQ(sql().size(), 3u);
    EXPECT_NE(sql().back().find(" and GameName='省''运会'  and GameClass='省运会'  and EnrollYear='2024' "),
              std::string::npos)
        << sql().back();
    EXPECT_EQ(page->ResultTreeYear, "2024");
}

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
    EXPECT_EQ(tests->item(0)->text(), u8("文化测试\t2024年\t总分:175.5\t合格"));
    EXPECT_EQ(TDM::ListItemDetail(tests->item(0)), u8("语文:90\t英语:85.5\t"));
    EXPECT_EQ(TDM::ListItemData(tests->item(0), "gameid"), "3");
    EXPECT_NE(sql().back().find("a.AthleteID='A1'"), std::string::npos);
    // A blank athlete keeps the list.
    page->LoadCultureTestResults(" ");
    EXPECT_EQ(tests->count(), 1);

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
    EXPECT_EQ(courses->item(0)->text(), u8("2024年\t 语文:90"));
    EXPECT_EQ(TDM::ListItemDetail(courses->item(0)), u8("上学期\t 数学:88"));
    EXPECT_EQ(courses->item(1)->text(), u8("2023年\t 英语:70"));
    EXPECT_EQ(TDM::ListItemButtonText(courses->item(0)), u8("删除"));
    EXPECT_TRUE(TDM::ListItemButtonText(courses->item(1)).isEmpty());
    EXPECT_EQ(courses->currentRow(), 0);
}

TEST_F(AthleteResultsTest, TheShownRecordBringsItsPhotoKindsAndMediaFlags)
{
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","athletetype":"12","enabletake":"1","haveidcard":"2",
                                       "enbalematch":"0","phototitles":[{"phototitle":"证件照","photoid":"0",
                                       "width":"358","height":"441"}]}])"),
                        "athleteinfo");
    page->PhotoTitlesType = 11;
    page->ShowAthlete("A1");
    EXPECT_EQ(page->PhotoTitlesType, 12);
    // The reviewer's registration data add the bone-age kind.
    EXPECT_EQ(page->PhotoTitleIds, (QStringList{"0", "92"}));
    EXPECT_EQ(page->PhotoTitleWidths, (QStringList{"358", "0"}));
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    EXPECT_TRUE(page->CurrentAthlete.enabletake);
    EXPECT_TRUE(page->CurrentAthlete.haveidcard);
    EXPECT_FALSE(page->CurrentAthlete.enbalematch);

    // The same type keeps the listed kinds; a cleared panel forgets the flags.
    page->cmbPhotoTitles->setCurrentIndex(0);
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","athletetype":"12","phototitles":[]}])"), "athleteinfo");
    page->ShowAthlete("A1");
    EXPECT_EQ(page->PhotoTitleIds.size(), 2);
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);  // every showing starts with no kind chosen
    EXPECT_FALSE(page->CurrentAthlete.enabletake);
}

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
    EXPECT_EQ(page->CultureGameIds, (QStringList{"8", "5"}));
    EXPECT_EQ(page->cmbGames->currentIndex(), 0);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
    page->PageGameId = 5;
    page->mInfo_CultureClick(nullptr);
    EXPECT_NE(sql().back().find(" and GameID=5 order by"), std::string::npos) << sql().back();

    // With an athlete shown, an opener brings its tab up and loads it.
    page->ListAthletesItemClick(page->ListAthletes, nullptr);
    page->TabControl1->setCurrentWidget(page->tbEntry);
    page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(0));
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
    server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "medicallist");
    page->mInfo_AthleteMedicalClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabMedical);
    EXPECT_EQ(server().requests("Interface_School_Athlete_Function").size(), 1u);
    page->TestChecks[0]->show();
    page->mInfo_ResultTestClick(nullptr);
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabTestResult);
    EXPECT_TRUE(page->TestChecks[0]->isHidden());
}
