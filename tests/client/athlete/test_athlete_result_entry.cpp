// The single-result entry of the competition-result tab against the stand-in:
// its panels, the row shown in its fields, the edit tracking that opens the
// save, the class guessed from a game's name, the save (keys in order) and
// the level entry's Enter chain.
#include "AthleteTestSupport.h"

#include "ComboEdit.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using devserver::Reply;
using devserver::Role;

TEST(AthleteGameClassGuess, EveryRuleInItsOrder)
{
    struct Case {
        const char* name;
        const char* gameClass;  // "" for none
    };
    const Case cases[] = {
        {"第33届奥运会", "奥运会"},
        {"青年奥运会", "奥运会"},  // rule 1 comes before the youth games of rule 11
        {"世界青年锦标赛", "世界青年锦标赛"},  // rule 2 before rule 3
        {"世界游泳锦标赛", "世界锦标赛"},
        {"世界杯", "世界杯决赛"},
        {"杭州亚运会", "亚运会"},
        {"第五届亚洲运动会", "亚运会"},
        {"亚洲青年锦标赛", "亚洲锦标赛"},
        {"亚洲杯锦标赛", "亚洲锦标赛"},  // rule 6 before rule 7
        {"亚洲杯", "亚洲杯"},
        {"第十五届全运会", "全运会"},
        {"全国运动会", "全运会"},
        {"全国青年锦标赛", "全国锦标赛"},
        {"全国游泳冠军赛", "全国冠军赛"},
        {"南京青奥会", "青奥会"},
        {"首届青年奥林匹克", "青奥会"},
        {"全国跳水分站赛", "全国分站赛"},  // rule 12 before rule 13 sees its "国"
        {"国际泳联分站赛", "国际分站赛"},
        {"省运动会", "省运会"},
        {"省青少年田径锦标赛", "省级锦标赛"},
        {"省游泳冠军赛", "省级冠军赛"},
        {"市运会", "市运会"},
        {"市青少年锦标赛", "市级比赛"},
        {"区级邀请赛", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFrmAthlete::GuessGameClass(u8(c.name)), u8(c.gameClass)) << c.name;
}

class AthleteResultEntryTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张三","idcard":""}])"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"name":"张三"}])"),
                        "athleteinfo");
        open(22, 11, 3, true);
        page->PageSchoolId = "S1";
        page->CurrentAthlete.athleteid = "A1";
        page->CurrentAthlete.name = u8("张三");
        page->CurrentAthlete.idcard.clear();
        page->CurrentAthlete.sport.clear();
        server().answerSql(Role::Org, R"(from \( school\.\.Result_Game a)", replyRows(kRows));
        server().answerSql(Role::Org, "Result_Game_Master", replyRows(R"([{"StaffID":"C1","Name":"李卫东"}])"));
        page->mInfo_ResultGameClick(nullptr);
        ASSERT_EQ(page->ListResult->count(), 2);
        // Focus moves as a user's clicks move it only in the active window.
        QApplication::setActiveWindow(page.get());
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    static constexpr const char* kRows =
        R"([{"Type":"0","athleteID":"A1","Name":"张三","ResultID":"7","SchoolID":"S1","gameName":"省运会",
             "gameClass":"省运会","gameDate":"2024-06-01","gameAddr":"省城","GameGroup":"甲组","EventName":"100米",
             "EventName1":"甲组100米","gameResult":"10.9","gameRank":"2","RecordType":"破省纪录","Remark":"r",
             "SportName":"田径队"},
            {"Type":"0","athleteID":"A1","Name":"张三","ResultID":"6","SchoolID":"S1","gameName":"市运会",
             "gameClass":"市运会","gameDate":"2023-05-01","gameAddr":"市里","GameGroup":"乙组","EventName":"跳远",
             "EventName1":"乙组跳远","gameResult":"6.1","gameRank":"1","RecordType":"","Remark":"",
             "SportName":"田径队"}])";

    void toEntryMode() { PageDrive::click(page->btnToEntry_Result); }

    void clickRow(int row)
    {
        QListWidgetItem* item = page->ListResult->item(row);
        const QRect r = page->ListResult->visualItemRect(item);
        QTest::mouseClick(page->ListResult->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
    }

    void typeInto(QWidget* field, const QString& text)
    {
        PageDrive::enterField(field);
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (auto* box = qobject_cast<QComboBox*>(field))
            edit = box->lineEdit();
        PageDrive::type(edit, text);
    }

    std::vector<devserver::RecordedRequest> writes()
    {
        return server().requests("Interface_School_Athlete_Function");
    }
};

TEST_F(AthleteResultEntryTest, ThePanelsSwitchBetweenImportAndSingleEntry)
{
    // The tab opens in import mode; the switch's caption runs down its side.
    EXPECT_TRUE(page->plGameResultEntry->isHidden());
    EXPECT_TRUE(page->plResultEntry->isVisible());
    EXPECT_TRUE(page->btnToEntry_Result->isVisible());
    EXPECT_EQ(page->btnToEntry_Result->text(), u8("切\r换\r到\r传\r统\r录\r入\r模\r式"));
    EXPECT_EQ(page->btnToImport_GameResult->text(), u8("切换到导入模式"));
    EXPECT_EQ(page->btnAdd_GameResult->text(), u8("添加资料"));
    EXPECT_EQ(page->btnSave_GameResult->text(), u8("保存资料"));

    clickRow(0);
    ASSERT_EQ(page->edtResult_AthleteName->text(), u8("张三|A1"));
    toEntryMode();
    EXPECT_TRUE(page->plGameResultEntry->isVisible());
    EXPECT_TRUE(page->plResultEntry->isHidden());
    EXPECT_FALSE(page->plGameResultInfo->isEnabled());
    // Neither switch touches the fields or the buttons.
    EXPECT_EQ(page->edtResult_AthleteName->text(), u8("张三|A1"));
    EXPECT_TRUE(page->btnAdd_GameResult->isEnabled());
    clickRow(1);
    EXPECT_TRUE(page->plGameResultInfo->isEnabled());
    PageDrive::click(page->btnToImport_GameResult);
    EXPECT_TRUE(page->plGameResultEntry->isHidden());
    EXPECT_TRUE(page->plResultEntry->isVisible());
    EXPECT_TRUE(page->btnToEntry_Result->isVisible());
    EXPECT_FALSE(page->plGameResultInfo->isEnabled());
    EXPECT_EQ(page->edtResult_GameName->currentText(), u8("市运会"));
}

TEST_F(AthleteResultEntryTest, ARowFillsTheFieldsByItsKeys)
{
    toEntryMode();
    clickRow(0);
    const std::pair<QWidget*, const char*> fields[] = {
        {page->edtResult_AthleteName, "张三|A1"}, {page->edtResult_GameName, "省运会"},
        {page->cmbResult_GameClass, "省运会"},    {page->edtResult_GameAddr, "省城"},
        {page->edtResult_GameGroup, "甲组"},      {page->edtResult_GameEvent, "100米"},
        {page->edtResult_GameDate, "2024-06-01"}, {page->edtResult_GameResult, "10.9"},
        {page->cmbResult_GameRank, "2"},          {page->cmbResult_GameRecord, "破省纪录"},
        {page->edtResult_Remark, "r"}};
    for (const auto& [field, value] : fields) {
        const auto* box = qobject_cast<QComboBox*>(field);
        EXPECT_EQ(box ? box->currentText() : static_cast<QLineEdit*>(field)->text(), u8(value))
            << field->objectName().toStdString();
    }
    // A class of the list is chosen as its item.
    EXPECT_EQ(page->cmbResult_GameClass->itemText(page->cmbResult_GameClass->currentIndex()), u8("省运会"));
    EXPECT_EQ(page->edtResult_GameDate->date(), QDate(2024, 6, 1));
    EXPECT_TRUE(page->plGameResultInfo->isEnabled());
    EXPECT_FALSE(page->btnSave_GameResult->isEnabled());
    EXPECT_EQ(page->edtResultCoach->toPlainText(), u8("【相关的教练】\n李卫东"));

    // Add empties every field, the date too, and opens the fields for a new result.
    PageDrive::click(page->btnAdd_GameResult);
    for (const auto& [field, value] : fields) {
        const auto* box = qobject_cast<QComboBox*>(field);
        EXPECT_TRUE((box ? box->currentText() : static_cast<QLineEdit*>(field)->text()).isEmpty())
            << field->objectName().toStdString();
    }
    EXPECT_TRUE(page->edtResult_GameDate->isEmpty());
    EXPECT_TRUE(page->AddingRecord);
    EXPECT_TRUE(page->plGameResultInfo->isEnabled());
    EXPECT_TRUE(page->edtResult_GameName->hasFocus());
}

TEST_F(AthleteResultEntryTest, TheFirstChangeAfterEnteringOpensTheSaveOnLeaving)
{
    toEntryMode();
    clickRow(0);
    ASSERT_FALSE(page->EditEntered);
    // Entered and left without a change: the save stays closed.
    PageDrive::enterField(page->edtResult_GameAddr);
    EXPECT_TRUE(page->EditEntered);
    PageDrive::leaveField(page->edtResult_GameAddr);
    EXPECT_FALSE(page->btnSave_GameResult->isEnabled());
    EXPECT_TRUE(page->btnAdd_GameResult->isEnabled());
    // A typed change, then leaving, opens it and closes the add.
    typeInto(page->edtResult_GameAddr, u8("新址"));
    EXPECT_TRUE(page->EditChanged);
    PageDrive::leaveField(page->edtResult_GameAddr);
    EXPECT_TRUE(page->btnSave_GameResult->isEnabled());
    EXPECT_FALSE(page->btnAdd_GameResult->isEnabled());

    // Another row closes the save again, but the marks stay: leaving any field opens it once more.
    clickRow(1);
    EXPECT_FALSE(page->btnSave_GameResult->isEnabled());
    EXPECT_TRUE(page->btnAdd_GameResult->isEnabled());
    EXPECT_EQ(page->edtResult_GameAddr->text(), u8("市里"));
    for (QWidget* field : std::initializer_list<QWidget*>{page->cmbResult_GameRank, page->edtResult_GameDate}) {
        PageDrive::enterField(field);
        PageDrive::leaveField(field);
        EXPECT_TRUE(page->btnSave_GameResult->isEnabled()) << field->objectName().toStdString();
        clickRow(0);
    }

    // A list load clears both marks; a change made before entering does not count.
    page->LoadGameResults("A1");
    EXPECT_FALSE(page->EditEntered);
    EXPECT_FALSE(page->EditChanged);
    page->edtResult_Remark->setText(u8("改"));
    PageDrive::enterField(page->edtResult_Remark);
    PageDrive::leaveField(page->edtResult_Remark);
    EXPECT_FALSE(page->btnSave_GameResult->isEnabled());
    typeInto(page->cmbResult_GameRecord, u8("破市纪录"));
    PageDrive::leaveField(page->cmbResult_GameRecord);
    EXPECT_TRUE(page->btnSave_GameResult->isEnabled());
}

TEST_F(AthleteResultEntryTest, APlannedGameBringsItsClassAndPlace)
{
    toEntryMode();
    page->edtResult_GameName->clear();
    page->edtResult_GameName->addItems({u8("省青少年田径锦标赛"), u8("全国游泳冠军赛")});
    page->PlanGameClasses = QStringList{u8("省级比赛"), u8("全国青年赛")};
    page->PlanGameAddresses = QStringList{u8("省体育中心"), u8("国家游泳中心")};
    PageDrive::click(page->btnAdd_GameResult);
    ASSERT_TRUE(page->EditEntered);  // the add put the focus into the game name
    PageDrive::chooseItem(page->edtResult_GameName, 1);
    EXPECT_EQ(page->cmbResult_GameClass->currentText(), u8("全国青年赛"));
    EXPECT_EQ(page->edtResult_GameAddr->text(), u8("国家游泳中心"));
    EXPECT_TRUE(page->EditChanged);
    // A name typed over the pick is no planned game: the class and place stay as the user leaves them.
    page->edtResult_GameAddr->setText(u8("另一处"));
    typeInto(page->edtResult_GameName, u8("国际邀请赛"));
    EXPECT_EQ(page->edtResult_GameAddr->text(), u8("另一处"));
    EXPECT_EQ(page->cmbResult_GameClass->currentText(), u8("全国青年赛"));
}

TEST_F(AthleteResultEntryTest, LeavingAChangedGameNameGuessesAnEmptyClass)
{
    toEntryMode();
    struct Case {
        const char* name;
        const char* classBefore;
        const char* classAfter;
    };
    const Case cases[] = {
        {"省运动会", "", "省运会"},
        {"全国青年锦标赛", "", "全国锦标赛"},
        {"全国青年锦标赛", "其他比赛", "其他比赛"},  // a class that is there is never replaced
        {"区级邀请赛", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->LoadGameResults("A1");
        PageDrive::click(page->btnAdd_GameResult);
        page->cmbResult_GameClass->setEditText(u8(c.classBefore));
        typeInto(page->edtResult_GameName, u8(c.name));
        PageDrive::leaveField(page->edtResult_GameName);
        EXPECT_EQ(page->cmbResult_GameClass->currentText(), u8(c.classAfter));
        EXPECT_TRUE(page->btnSave_GameResult->isEnabled());
        EXPECT_FALSE(page->btnAdd_GameResult->isEnabled());
    }
}

TEST_F(AthleteResultEntryTest, TheSaveSendsEveryFieldInItsOrder)
{
    server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
    server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP2"}])"));
    struct Case {
        bool platform;
        const char* athleteSport;
        int filterSport;  // the query filter's chosen sport, -1 none
        const char* datatype;
        const char* sportname;  // null: the key is left out
    };
    const Case cases[] = {
        {false, "田径", 1, "0", "田径"},
        {true, "", 1, "1", "游泳"},
        {false, "", -1, "0", nullptr},
    };
    page->cmbSport->clear();
    page->cmbSport->addItems({u8("田径"), u8("游泳")});
    toEntryMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datatype);
        DM->Login.MainOrgFunction = c.platform;
        page->CurrentAthlete.sport = u8(c.athleteSport);
        page->cmbSport->setCurrentIndex(c.filterSport);
        PageDrive::click(page->btnAdd_GameResult);
        QTest::mouseDClick(page->edtResult_AthleteName, Qt::LeftButton);
        EXPECT_EQ(page->edtResult_AthleteName->text(), u8("张三|A1"));
        typeInto(page->edtResult_GameName, u8(" 省运会 "));
        typeInto(page->cmbResult_GameClass, u8("省运会"));
        typeInto(page->edtResult_GameAddr, u8("省城"));
        typeInto(page->edtResult_GameGroup, u8("甲组"));
        typeInto(page->edtResult_GameEvent, u8("100米"));
        PageDrive::pickDate(page->edtResult_GameDate, QDate(2024, 6, 2));
        typeInto(page->edtResult_GameResult, "10.9");
        PageDrive::chooseItem(page->cmbResult_GameRank, 1);
        PageDrive::chooseItem(page->cmbResult_GameRecord, 4);
        typeInto(page->edtResult_Remark, u8("备注 "));
        PageDrive::leaveField(page->edtResult_Remark);
        ASSERT_TRUE(page->btnSave_GameResult->isEnabled());
        server().clearRequests();
        PageDrive::click(page->btnSave_GameResult);

        const auto sent = writes();
        ASSERT_EQ(sent.size(), 1u);
        std::vector<std::string> keys{"datatype", "orgid", "athleteid"};
        if (c.sportname)
            keys.push_back("sportname");
        for (const char* k : {"gamename", "gameclass", "gameaddress", "gamedate", "groupname", "eventname", "result",
                              "place", "recordtype", "remark", "coach", "gender", "functionpass", "schoolid",
                              "userid", "mstaffid", "functitle"})
            keys.push_back(k);
        EXPECT_EQ(sent[0].keys(), keys);
        const std::pair<const char*, const char*> values[] = {
            {"datatype", c.datatype}, {"orgid", "ORG1"}, {"athleteid", "张三|A1"}, {"gamename", "省运会"},
            {"gameclass", "省运会"}, {"gameaddress", "省城"}, {"gamedate", "2024-06-02"}, {"groupname", "甲组"},
            {"eventname", "100米"}, {"result", "10.9"}, {"place", "2"}, {"recordtype", "破省纪录"},
            {"remark", "备注"}, {"coach", ""}, {"gender", ""}, {"functionpass", "FP2"}, {"schoolid", "S1"},
            {"userid", "13800000001"}, {"mstaffid", "5001"}, {"functitle", "gamenew"}};
        for (const auto& [key, value] : values)
            EXPECT_EQ(sent[0].value(key), value) << key;
        if (c.sportname) {
            EXPECT_EQ(sent[0].value("sportname"), c.sportname);
        }
        // The function pass is read again first; the athlete's results are listed again after.
        const auto sql = server().requests("APP_Open_Sql");
        ASSERT_GE(sql.size(), 2u);
        EXPECT_NE(sql[0].sqlText.find("select FunctionPass from Info_Staff"), std::string::npos);
        EXPECT_NE(sql[1].sqlText.find(c.platform ? "IRS_GameResult_Athlete a" : "school..Result_Game a"),
                  std::string::npos);
        EXPECT_NE(sql[1].sqlText.find("a.AthleteID='A1'"), std::string::npos);
        EXPECT_FALSE(page->AddingRecord);
        EXPECT_FALSE(page->btnSave_GameResult->isEnabled());
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
}

TEST_F(AthleteResultEntryTest, TheSaveRefusesNoAthleteOrGameAndKeepsAFailedEntry)
{
    toEntryMode();
    // With no athlete shown a double-click leaves the athlete field as it was.
    page->CurrentAthlete.athleteid.clear();
    PageDrive::click(page->btnAdd_GameResult);
    QTest::mouseDClick(page->edtResult_AthleteName, Qt::LeftButton);
    EXPECT_TRUE(page->edtResult_AthleteName->text().isEmpty());
    typeInto(page->edtResult_GameName, u8("省运会"));
    PageDrive::leaveField(page->edtResult_GameName);
    PageDrive::click(page->btnSave_GameResult);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
    typeInto(page->edtResult_AthleteName, u8("李四|"));
    PageDrive::click(page->btnSave_GameResult);
    typeInto(page->edtResult_AthleteName, u8("李四|A7"));
    page->edtResult_GameName->setEditText(u8("  "));
    PageDrive::click(page->btnSave_GameResult);
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("请先选择运动员！"), u8("请先选择运动员！"), u8("请先输入赛事信息！")}));
    EXPECT_TRUE(server().requests().empty());

    // A failed save says why and leaves the entry as it was, to be saved again.
    DialogService::ClearShownTexts();
    server().answer(Role::Org, "Interface_School_Athlete_Function", Reply::error(-3, u8("运动员不存在").toStdString()),
                    "gamenew");
    typeInto(page->edtResult_GameName, u8("省运会"));
    PageDrive::leaveField(page->edtResult_GameName);
    ASSERT_TRUE(page->btnSave_GameResult->isEnabled());
    PageDrive::click(page->btnSave_GameResult);
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(u8("\r保存成绩数据失败！\r")));
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("运动员不存在")));
    EXPECT_EQ(page->edtResult_AthleteName->text(), u8("李四|A7"));
    EXPECT_TRUE(page->btnSave_GameResult->isEnabled());
    EXPECT_TRUE(page->AddingRecord);
    EXPECT_EQ(page->ListResult->count(), 2);
    EXPECT_EQ(writes().size(), 1u);
}

TEST_F(AthleteResultEntryTest, TheSchoolResultViewListsTheSavedGameAcrossAthletes)
{
    server().answer(Role::Org, "Interface_School_Athlete_Function", replyRows("[]"), "gamenew");
    page->PageFunctionCode = 31;
    toEntryMode();
    PageDrive::click(page->btnAdd_GameResult);
    page->edtResult_AthleteName->setText(u8("张三|A1"));
    typeInto(page->edtResult_GameName, u8("省'运会"));
    typeInto(page->cmbResult_GameClass, u8("省'级"));
    PageDrive::leaveField(page->cmbResult_GameClass);
    PageDrive::click(page->btnSave_GameResult);
    ASSERT_EQ(writes().size(), 1u);
    std::string list;
    for (const auto& r : server().requests("APP_Open_Sql"))
        if (r.sqlText.find("Result_Game a") != std::string::npos)
            list = r.sqlText;
    EXPECT_NE(list.find("where a.SchoolID='S1' and GameName='省''运会'  and GameClass='省''级'  order by"),
              std::string::npos)
        << list;
    EXPECT_EQ(list.find("a.AthleteID='"), std::string::npos);
}

TEST_F(AthleteResultEntryTest, EnterInALevelFieldMovesToTheNext)
{
    // The level fields are the level tab's; made here where that tab has not made them.
    const char* names[] = {"edtLevel_Event", "edtLevel_Game", "edtLevel_Date", "edtLevel_Result",
                           "edtLevel_Rank",  "edtLevel_Org",  "edtLevel_Remark"};
    std::vector<QWidget*> fields;
    for (const char* name : names) {
        QWidget* field = page->tabLevel->findChild<QWidget*>(name);
        if (!field) {
            field = QLatin1String(name) == QLatin1String("edtLevel_Rank") ? static_cast<QWidget*>(new QComboBox)
                                                                         : new QLineEdit;
            field->setObjectName(name);
            page->tabLevel->layout()->addWidget(field);
        }
        fields.push_back(field);
    }
    server().answer(Role::Org, "Interface_School_Function", replyRows("[]"), "levellist");
    open(22, 11, 37, true);
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabLevel);
    // The entry opens for typing with its add button.
    if (auto* add = page->tabLevel->findChild<QPushButton*>("btnAdd_Level"))
        QTest::mouseClick(add, Qt::LeftButton);
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        PageDrive::enterField(fields[i]);
        QTest::keyClick(fields[i], Qt::Key_A);
        EXPECT_TRUE(fields[i]->hasFocus()) << names[i];
        QTest::keyClick(fields[i], Qt::Key_Return);
        EXPECT_TRUE(fields[i + 1]->hasFocus()) << names[i];
    }
    PageDrive::enterField(fields.back());
    QTest::keyClick(fields.back(), Qt::Key_Return);
    EXPECT_TRUE(fields.back()->hasFocus());
}
