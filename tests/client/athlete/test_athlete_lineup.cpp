// The line-up tab against the demo database, as a training-base school's
// user meets it: opening it for a sport, the list and its rows, the row
// shown, the entry with its planned games and edit tracking, the save (keys
// in order, read back from the stand-in) and the row menu.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QLineEdit>

#include <functional>

using devserver::Reply;
using devserver::Role;

namespace {

// The planned games of the year as the school's plan list answers them.
const char* const kPlannedGames = R"json([
  {"gamename":"全国青年运动会","gameclass":"全国青年赛(含青运会)","address":"南宁"},
  {"gamename":"亚洲青年田径锦标赛","gameclass":"亚洲青年锦标赛","address":"曼谷"}])json";

const std::string kFieldList = "gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;gameResult;"
                               "gameRank;RecordType;ResultID;SchoolID;athleteID;Name;Type;SportName;Coaches;Remark";

class AthleteLineUpTest : public AthleteSchoolDemoFixture {
protected:
    void SetUp() override
    {
        AthleteSchoolDemoFixture::SetUp();
        logInAsSchoolUser(6);
        DM->Login.enrollyear = year;
        server().answer(Role::Org, "Interface_School_Function", replyRows(kPlannedGames), "trainingplan");
        open(30, 12, 35, true);
        ASSERT_EQ(page->PageEditMode, 3);
        ASSERT_EQ(page->cmbGameT_GameName->count(), 2);
        QApplication::setActiveWindow(page.get());
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // The side button "备战阵容申报".
    void pressLineUpButton() { click("btnGameTraining"); }

    void chooseSport(const char* sport)
    {
        const int row = page->cmbSport->findText(u8(sport));
        ASSERT_GE(row, 0) << sport;
        PageDrive::chooseItem(page->cmbSport, row);
        QApplication::setActiveWindow(page.get());
    }

    // Lists the sport's athletes and shows one on the record tab, as the user does.
    void showAthlete(const char* sport, const char* athleteId)
    {
        if (page->TabControl1->currentWidget() == page->tabGameTraining)
            click("CornerButton5");
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
        chooseSport(sport);
        click("btnQuery");
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") != QLatin1String(athleteId))
                continue;
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            ASSERT_EQ(page->CurrentAthlete.athleteid, QLatin1String(athleteId));
            return;
        }
        FAIL() << "no athlete " << athleteId << " in the list";
    }

    // The line-up of 田径 this year, as the button opens it.
    void openAthletics()
    {
        chooseSport("田径");
        pressLineUpButton();
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGameTraining);
        ASSERT_EQ(page->listGameTraining->count(), 3);
        server().clearRequests();
    }

    std::vector<devserver::RecordedRequest> lineUpQueries()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("Type=9") != std::string::npos)
                out.push_back(r);
        return out;
    }

    std::vector<devserver::RecordedRequest> saves()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == "gamenew")
                out.push_back(r);
        return out;
    }

    QStringList rowResultIds() const
    {
        QStringList out;
        for (int i = 0; i < page->listGameTraining->count(); ++i)
            out << TDM::ListItemData(page->listGameTraining->item(i), "resultid");
        return out;
    }

    QPoint rowPoint(int row) const
    {
        return page->listGameTraining->visualItemRect(page->listGameTraining->item(row)).center();
    }

    // A double click as the platform delivers it: a click, then the second
    // press as a double click, and its release.
    void doubleClick(QWidget* w, const QPoint& at = QPoint())
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    }

    void clickRow(int row)
    {
        QTest::mouseClick(page->listGameTraining->viewport(), Qt::LeftButton, {}, rowPoint(row));
    }

    // Enters the field, types and leaves it for the next, as the user does.
    void fill(QLineEdit* edit, const QString& text)
    {
        PageDrive::enterField(edit);
        PageDrive::type(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Types a game name into the name box, the focus in it.
    void typeGame(const char* name)
    {
        PageDrive::enterField(page->cmbGameT_GameName);
        PageDrive::type(page->cmbGameT_GameName->lineEdit(), u8(name));
    }

    // The entry's fields as the user reads them, in the panel's order.
    QStringList entryTexts() const
    {
        return {page->edtGameT_Athlete->text(),      page->cmbGameT_GameName->currentText(),
                page->cmbGameT_GameClass->currentText(), page->edtGameT_Address->text(),
                page->edtGameT_Event->text(),        page->edtGameT_Result->text(),
                page->cmbGameT_Rank->currentText(),  page->edtGameT_Coach->text(),
                page->edtGameT_Remark->text()};
    }

    // After a load: the entry locked, only a new row can be started.
    void expectLockedEntry()
    {
        EXPECT_FALSE(page->plGameTraining_Entry->isEnabled());
        EXPECT_FALSE(page->btnSave_GameTraining->isEnabled());
        EXPECT_TRUE(page->btnAdd_GameTraining->isEnabled());
        EXPECT_FALSE(page->EditEntered);
        EXPECT_FALSE(page->EditChanged);
    }

    const QString year = QString::number(QDate::currentDate().year());
};

TEST_F(AthleteLineUpTest, TheButtonNeedsASportAndTakesTheShownAthletesFirst)
{
    // No athlete shown, no sport chosen: refused, the tab stays.
    pressLineUpButton();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选定项目或运动员！")});
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    EXPECT_TRUE(lineUpQueries().empty());

    struct Case {
        const char* shown;  // the athlete shown first, nullptr for none
        const char* chosen;  // the query bar's sport
        const char* sport;   // the sport listed
        int rows;
    };
    const Case cases[] = {
        {nullptr, "游泳", "游泳", 2},
        // 汪昊 trains athletics: the athlete's sport wins over the bar's.
        {"A00012", "游泳", "田径", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sport);
        if (c.shown)
            showAthlete("田径", c.shown);
        EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
        chooseSport(c.chosen);
        server().clearRequests();
        DialogService::ClearShownTexts();
        pressLineUpButton();
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        EXPECT_EQ(page->TabControl1->currentWidget(), page->tabGameTraining);
        const auto queries = lineUpQueries();
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_NE(queries[0].sqlText.find("and a.SportName='" + u8(c.sport).toStdString() + "'"), std::string::npos);
        EXPECT_NE(queries[0].sqlText.find("and a.EnrollYear='" + year.toStdString() + "'"), std::string::npos);
        EXPECT_EQ(page->listGameTraining->count(), c.rows);
        EXPECT_EQ(page->lbGameTraining->text(),
                  u8("示范市体育运动学校") + u8(c.sport) + u8("项目") + year + u8("年度 大赛备战名单"));
    }
}

TEST_F(AthleteLineUpTest, TheListHoldsTheSchoolsRowsOfTheSportAndYearNewestFirst)
{
    chooseSport("田径");
    pressLineUpButton();
    const auto queries = lineUpQueries();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].value("titles"), QString::fromStdString(kFieldList).toLower().toStdString());
    const std::string& sql = queries[0].sqlText;
    for (const std::string part :
         {"from IRS_GameResult_Athlete a left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid",
          "c.fxm as Name", "GameGroup+EventName as EventName1", "a.OrgID='DEMO01'", "a.SchoolID='SCH01'", "Type=9"})
        EXPECT_NE(sql.find(part), std::string::npos) << part;
    EXPECT_TRUE(sql.ends_with(" order by a.SportName,a.EnrollYear DESC,ResultID DESC")) << sql;

    // Text: game, sport, class, place and the remark in 【】; detail: name,
    // sport, group and event, the previous result and the target.
    struct Row {
        const char* id;
        const char* text;
        const char* detail;
    };
    const Row rows[] = {
        {"6103", "亚洲青年田径锦标赛\t田径\t亚洲青年锦标赛\t曼谷\t【伤病恢复中】",
         "崔鑫\t田径\t男子400米\t上届:48.90\t目标:前八名"},
        {"6102", "全国青年运动会\t田径\t全国青年赛(含青运会)\t南宁", "姚泽宇\t田径\t男子甲组跳远\t上届:7.12\t目标:前三名"},
        {"6101", "全国青年运动会\t田径\t全国青年赛(含青运会)\t南宁",
         "汪昊\t田径\t男子甲组100米\t上届:10.86\t目标:争金A类"},
    };
    ASSERT_EQ(page->listGameTraining->count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].id);
        QListWidgetItem* item = page->listGameTraining->item(i);
        EXPECT_EQ(TDM::ListItemData(item, "resultid"), QLatin1String(rows[i].id));
        EXPECT_EQ(item->text(), u8(rows[i].text));
        EXPECT_EQ(TDM::ListItemDetail(item), u8(rows[i].detail));
        EXPECT_EQ(TDM::ListItemButtonText(item), u8("删除"));
    }

    // The seventeen data values of the first row.
    const std::pair<const char*, QString> data[] = {
        {"athleteid", "A00036"},       {"athletename", u8("崔鑫")},    {"resultid", "6103"},
        {"schoolid", "SCH01"},         {"gamename", u8("亚洲青年田径锦标赛")}, {"gameclass", u8("亚洲青年锦标赛")},
        {"gamedate", ""},              {"gameaddr", u8("曼谷")},         {"resulttype", "9"},
        {"gamegroup", u8("男子")},     {"eventname", u8("400米")},       {"recordtype", u8("前八名")},
        {"gameresult", "48.90"},       {"gamerank", ""},                 {"sportname", u8("田径")},
        {"coaches", u8("李卫东")},     {"remark", u8("伤病恢复中")}};
    for (const auto& [key, value] : data)
        EXPECT_EQ(TDM::ListItemData(page->listGameTraining->item(0), key), value) << key;

    // The first row is chosen and shown, read-only.
    EXPECT_EQ(page->listGameTraining->currentRow(), 0);
    EXPECT_EQ(entryTexts(), (QStringList{u8("崔鑫|A00036"), u8("亚洲青年田径锦标赛"), u8("亚洲青年锦标赛"), u8("曼谷"),
                                         u8("400米"), "48.90", u8("前八名"), u8("李卫东"), u8("伤病恢复中")}));
    expectLockedEntry();

    // Without a registration year every year of the sport is listed, the newest first.
    DM->Login.enrollyear.clear();
    server().clearRequests();
    pressLineUpButton();
    ASSERT_EQ(lineUpQueries().size(), 1u);
    EXPECT_EQ(lineUpQueries()[0].sqlText.find("EnrollYear="), std::string::npos);
    EXPECT_EQ(rowResultIds(), (QStringList{"6103", "6102", "6101", "6100"}));
    EXPECT_EQ(page->lbGameTraining->text(), u8("示范市体育运动学校田径项目 大赛备战名单"));
}

TEST_F(AthleteLineUpTest, ValuesAreQuotedAndAnEmptyOrFailedListLeavesTheEntryEmpty)
{
    openAthletics();
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case c : {Case{"nothing found", false}, Case{"the query fails", true}}) {
        SCOPED_TRACE(c.name);
        page->PageSchoolId = "SCH'01";
        DM->Login.enrollyear = "20'26";
        if (c.fails)
            server().answerSql(Role::Org, "Type=9", Reply::error(-1, "查询失败"));
        click("btnAdd_GameTraining");
        fill(page->edtGameT_Event, u8("跳高"));
        ASSERT_TRUE(page->EditChanged);
        server().clearRequests();
        pressLineUpButton();
        const auto queries = lineUpQueries();
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_NE(queries[0].sqlText.find("a.SchoolID='SCH''01'"), std::string::npos) << queries[0].sqlText;
        EXPECT_NE(queries[0].sqlText.find("a.EnrollYear='20''26'"), std::string::npos) << queries[0].sqlText;
        EXPECT_EQ(page->listGameTraining->count(), 0);
        EXPECT_EQ(entryTexts(), QStringList(9, QString()));
        expectLockedEntry();
        EXPECT_EQ(page->lbGameTraining->text(), u8("示范市体育运动学校田径项目20'26年度 大赛备战名单"));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
}

TEST_F(AthleteLineUpTest, ARowClickShowsTheRowReadOnlyWhateverWasTyped)
{
    openAthletics();
    click("btnAdd_GameTraining");
    ASSERT_TRUE(page->plGameTraining_Entry->isEnabled());
    fill(page->edtGameT_Event, u8("跳高"));
    ASSERT_TRUE(page->btnSave_GameTraining->isEnabled());

    clickRow(2);
    EXPECT_EQ(entryTexts(), (QStringList{u8("汪昊|A00012"), u8("全国青年运动会"), u8("全国青年赛(含青运会)"), u8("南宁"),
                                         u8("100米"), "10.86", u8("争金A类"), u8("李卫东"), QString()}));
    EXPECT_FALSE(page->plGameTraining_Entry->isEnabled());
    EXPECT_FALSE(page->btnSave_GameTraining->isEnabled());
    EXPECT_TRUE(page->btnAdd_GameTraining->isEnabled());
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(AthleteLineUpTest, APlannedGameBringsItsClassAndPlaceAGameTypedByHandEmptiesThem)
{
    openAthletics();
    click("btnAdd_GameTraining");
    EXPECT_EQ(entryTexts(), QStringList(9, QString()));
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* gameClass;
        const char* place;
    };
    const Step steps[] = {
        {"the second planned game chosen",
         [&] {
             PageDrive::enterField(page->cmbGameT_GameName);
             PageDrive::chooseItem(page->cmbGameT_GameName, 1);
         },
         "亚洲青年锦标赛", "曼谷"},
        {"a game typed by hand", [&] { typeGame("示范市运动会"); }, "", ""},
        {"a planned game's name typed in full", [&] { typeGame("全国青年运动会"); }, "全国青年赛(含青运会)", "南宁"},
        {"the name typed on", [&] { QTest::keyClicks(page->cmbGameT_GameName->lineEdit(), "2"); }, "", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        QApplication::setActiveWindow(page.get());
        EXPECT_EQ(page->cmbGameT_GameClass->currentText(), u8(s.gameClass));
        EXPECT_EQ(page->edtGameT_Address->text(), u8(s.place));
        EXPECT_TRUE(page->EditChanged);
    }
    // Neither is for the user to type.
    EXPECT_FALSE(page->cmbGameT_GameClass->isEnabled());
    EXPECT_FALSE(page->edtGameT_Address->isEnabled());
}

TEST_F(AthleteLineUpTest, TheEditTrackingOpensTheSaveOnlyAfterAChangeOfTheUsers)
{
    openAthletics();
    // The add puts the focus into the athlete field, which arms the tracking;
    // the page's own filling of the fields is no change.
    click("btnAdd_GameTraining");
    EXPECT_TRUE(page->EditEntered);
    clickRow(1);
    EXPECT_EQ(page->edtGameT_Athlete->text(), u8("姚泽宇|A00024"));
    EXPECT_FALSE(page->EditChanged);
    click("btnAdd_GameTraining");
    EXPECT_TRUE(page->AddingRecord);
    EXPECT_TRUE(page->plGameTraining_Entry->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), page->edtGameT_Athlete);
    EXPECT_FALSE(page->EditChanged);

    // Leaving an untouched field opens nothing.
    PageDrive::enterField(page->edtGameT_Coach);
    QTest::keyClick(page->edtGameT_Coach, Qt::Key_Tab);
    EXPECT_FALSE(page->btnSave_GameTraining->isEnabled());
    EXPECT_TRUE(page->btnAdd_GameTraining->isEnabled());

    // A double-click on the athlete field with no athlete shown leaves it as it is.
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    doubleClick(page->edtGameT_Athlete);
    EXPECT_EQ(page->edtGameT_Athlete->text(), QString());

    // Typing changes; leaving the changed field opens the save and closes the add.
    PageDrive::enterField(page->edtGameT_Result);
    PageDrive::type(page->edtGameT_Result, "11.2");
    EXPECT_TRUE(page->EditChanged);
    EXPECT_FALSE(page->btnSave_GameTraining->isEnabled());
    QTest::keyClick(page->edtGameT_Result, Qt::Key_Tab);
    EXPECT_TRUE(page->btnSave_GameTraining->isEnabled());
    EXPECT_FALSE(page->btnAdd_GameTraining->isEnabled());

    // The next load clears both marks.
    pressLineUpButton();
    expectLockedEntry();
}

TEST_F(AthleteLineUpTest, TheSaveSendsTheRowAndTheListShowsItBack)
{
    showAthlete("田径", "A00012");
    pressLineUpButton();
    ASSERT_EQ(page->listGameTraining->count(), 3);
    click("btnAdd_GameTraining");
    doubleClick(page->edtGameT_Athlete);
    EXPECT_EQ(page->edtGameT_Athlete->text(), u8("汪昊|A00012"));
    PageDrive::enterField(page->cmbGameT_GameName);
    PageDrive::chooseItem(page->cmbGameT_GameName, 0);
    QApplication::setActiveWindow(page.get());
    fill(page->edtGameT_Event, u8("200米"));
    fill(page->edtGameT_Result, "21.90");
    // Any target text goes, listed or not.
    PageDrive::enterField(page->cmbGameT_Rank);
    PageDrive::type(page->cmbGameT_Rank->lineEdit(), u8("进入决赛"));
    QTest::keyClick(page->cmbGameT_Rank, Qt::Key_Tab);
    fill(page->edtGameT_Coach, u8(" 周文斌 "));
    fill(page->edtGameT_Remark, u8("主项'短跑'"));
    ASSERT_TRUE(page->btnSave_GameTraining->isEnabled());
    server().clearRequests();
    click("btnSave_GameTraining");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();

    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"datatype", "9"},         {"orgid", "DEMO01"},        {"athleteid", "汪昊|A00012"},
        {"sportname", "田径"},     {"gamename", "全国青年运动会"}, {"gameclass", "全国青年赛(含青运会)"},
        {"gameaddress", "南宁"},   {"eventname", "200米"},     {"result", "21.90"},
        {"place", "进入决赛"},     {"remark", "主项'短跑'"},   {"coach", "周文斌"},
        {"gender", ""},            {"functionpass", DM->Login.functionpass.toStdString()},
        {"schoolid", "SCH01"},     {"userid", "13800000002"},  {"mstaffid", "S0002"},
        {"functitle", "gamenew"}};
    std::vector<std::string> names;
    for (const auto& [key, value] : keys) {
        names.push_back(key);
        EXPECT_EQ(sent[0].value(key), value) << key;
    }
    EXPECT_EQ(sent[0].keys(), names);
    // The function pass was read again before the save.
    const auto sql = server().requests("APP_Open_Sql");
    ASSERT_FALSE(sql.empty());
    EXPECT_NE(sql[0].sqlText.find("select FunctionPass from Info_Staff"), std::string::npos);

    // The list is read again: the saved row comes first, shown and locked.
    ASSERT_EQ(page->listGameTraining->count(), 4);
    QListWidgetItem* saved = page->listGameTraining->item(0);
    EXPECT_EQ(saved->text(), u8("全国青年运动会\t田径\t全国青年赛(含青运会)\t南宁\t【主项'短跑'】"));
    EXPECT_EQ(TDM::ListItemDetail(saved), u8("汪昊\t田径\t200米\t上届:21.90\t目标:进入决赛"));
    EXPECT_EQ(TDM::ListItemData(saved, "coaches"), u8("周文斌"));
    EXPECT_EQ(page->edtGameT_Athlete->text(), u8("汪昊|A00012"));
    expectLockedEntry();
    EXPECT_FALSE(page->AddingRecord);
}

TEST_F(AthleteLineUpTest, WithoutASportTheSaveSendsNoneAndListsTheYear)
{
    openAthletics();
    // The bar's sport cleared as the user clears it, no athlete shown.
    doubleClick(page->cmbSport);
    ASSERT_EQ(page->cmbSport->currentIndex(), -1);
    click("btnAdd_GameTraining");
    fill(page->edtGameT_Athlete, u8("武雅婷|A00009"));
    typeGame("全国游泳锦标赛");
    QTest::keyClick(page->cmbGameT_GameName, Qt::Key_Tab);
    click("btnSave_GameTraining");
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].value("sportname"), "");
    EXPECT_EQ(saves()[0].value("gameclass"), "");
    EXPECT_EQ(saves()[0].value("gameaddress"), "");
    const auto queries = lineUpQueries();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].sqlText.find("SportName="), std::string::npos);
    // Every sport of the year, by sport: the five seeded rows and the new one.
    EXPECT_EQ(page->listGameTraining->count(), 6);
    EXPECT_EQ(page->lbGameTraining->text(), u8("示范市体育运动学校") + year + u8("年度 大赛备战名单"));
}

TEST_F(AthleteLineUpTest, AFailedSaveSaysSoAndKeepsTheEntry)
{
    openAthletics();
    click("btnAdd_GameTraining");
    fill(page->edtGameT_Athlete, u8("汪昊|A00012"));
    typeGame("全国青年运动会");
    QTest::keyClick(page->cmbGameT_GameName, Qt::Key_Tab);
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-1, "备战名单已截止！"), "gamenew");
    click("btnSave_GameTraining");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("\r保存成绩数据失败！\r备战名单已截止！")});
    EXPECT_EQ(page->listGameTraining->count(), 3);
    EXPECT_TRUE(page->plGameTraining_Entry->isEnabled());
    EXPECT_TRUE(page->btnSave_GameTraining->isEnabled());
    EXPECT_EQ(page->edtGameT_Athlete->text(), u8("汪昊|A00012"));
    EXPECT_TRUE(page->AddingRecord);
    EXPECT_TRUE(lineUpQueries().empty());
}

TEST_F(AthleteLineUpTest, TheRowMenuMarksKind13AndOpensOnlyInChangeMode)
{
    openAthletics();
    enum Event { RowButton, DoubleClick, RightClick };
    struct Case {
        Event event;
        int mode;
        bool menu;
    };
    // The context menu is the list's own in every mode; the row delete decides.
    const Case cases[] = {{RowButton, 3, true},   {RowButton, 4, false}, {DoubleClick, 3, true},
                          {DoubleClick, 4, false}, {RightClick, 3, true}, {RightClick, 4, true}};
    TItemListView* l = page->listGameTraining;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.event << " in mode " << c.mode);
        page->PageEditMode = c.mode;
        page->pmDeleteList->hide();
        PageDrive::enterField(l);
        page->SetDeleteKind(7);
        const QPoint at = c.event == RowButton ? l->buttonRect(l->item(1)).center() : rowPoint(1);
        switch (c.event) {
        case RowButton: QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at); break;
        case DoubleClick:
            doubleClick(l->viewport(), at);
            break;
        case RightClick: {
            QTest::mouseClick(l->viewport(), Qt::RightButton, {}, at);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, l->viewport()->mapToGlobal(at));
            QApplication::sendEvent(l->viewport(), &menu);
            break;
        }
        }
        EXPECT_EQ(page->DeleteKind(), 13);
        EXPECT_EQ(page->ListResultMouse, at);
        if (c.menu) {
            EXPECT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        } else {
            QCoreApplication::processEvents();
            EXPECT_FALSE(page->pmDeleteList->isVisible());
        }
        page->pmDeleteList->hide();
    }
}

}  // namespace

namespace {

// The row menu's delete, as the school's user meets it with an athlete shown:
// the question, then the row gone from the demo database and the list read again.
TEST_F(AthleteLineUpTest, ARowDeletedThroughTheMenuLeavesTheList)
{
    showAthlete("田径", "A00012");
    pressLineUpButton();
    ASSERT_EQ(rowResultIds(), (QStringList{"6103", "6102", "6101"}));
    TItemListView* l = page->listGameTraining;
    for (const auto answer : {DialogService::No, DialogService::Yes}) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->buttonRect(l->item(1)).center());
        DialogService::PushAnswer(answer);
        clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    }
    const QString question = u8("继续操作将删除该项大赛备战记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{question, question}));
    EXPECT_EQ(rowResultIds(), (QStringList{"6103", "6101"}));
    EXPECT_EQ(page->lbGameTraining->text(), u8("示范市体育运动学校田径项目") + year + u8("年度 大赛备战名单"));
    expectLockedEntry();
}

}  // namespace
