// Judge parameters: the duty, score and officiating-game lists, their adds
// and deletes, the game's field saves, the window menus and the copy.
#include "ParaTestSupport.h"

#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QDate>
#include <QMenu>
#include <QProgressBar>

namespace {

using devserver::Reply;
using devserver::Role;

// Rows 1 and 2 share sport and name but have different ids, which the delete test needs for its
// question about namesakes. Row 0 has a name of its own and is deleted after a single question.
const char* kDuties = R"([{"OrgID":"ORG1","DutyID":"3","DutyName":"裁判长","SportEnroll":"田径"},
 {"OrgID":"ORG1","DutyID":"4","DutyName":"检录","SportEnroll":"田径"},
 {"OrgID":"ORG1","DutyID":"5","DutyName":"检录","SportEnroll":"田径"}])";

// The second game has an empty class id, a null class and no dates, so that the list has to build
// its title from missing values.
const char* kGames = R"([{"OrgID":"ORG1","JudgeGameID":"21","GameName":"市锦标赛","SportEnroll":"游泳","GameClassID":"2",
 "GameClass":"市级","StartTime":"2024-05-01","EndTime":"2024-05-03","EntryStartTime":"2024-04-01","EntryEndTime":"2024-04-10"},
 {"OrgID":"ORG1","JudgeGameID":"22","GameName":"邀请赛","SportEnroll":"田径","GameClassID":"","GameClass":null}])";

// The detail record of game 21. Its EntryEndTime is empty although the list row of the same game
// has 2024-04-10, so a test can tell that the date fields are filled from this reply and not from
// the list.
const char* kGameInfo = R"([{"JudgeGameID":"21","GameName":"市锦标赛","StartTime":"2024-05-01","EndTime":"2024-05-03",
 "EntryStartTime":"2024-04-01","EntryEndTime":"","ApproveStartTime":"2024-04-11","ApproveEndTime":"2024-04-20",
 "Address":"体育中心","CheckInAddress":"北门","CheckInTime":"8点","ContacterName":"王","ContacterTele":"123",
 "Remark":"无","FromGameName":"市运会","EntryMode":"4","NeedApprove":"1"}])";

}  // namespace

class ParaJudgesTest : public ParaTest {
protected:
    // Scripts one answer for each request the judge tabs make. Portal functions are matched by
    // name and title, queries by a piece of their SQL text. A test that needs a refusal or other
    // rows scripts its own answer over these.
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        rowsJson(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
        server().answer(Role::Org, "Interface_Common_Function_Portal", rowsJson(R"([{"gameclass":"市级"}])"),
                        "judgegameclasses");
        // These titles change data. The empty reply stands for an accepted change, so a test sees
        // a refusal only where it scripts one.
        for (const char* title : {"judgeduty", "judgedutyscore", "newjudgegame", "setjudgegame", "syncjudgeentry",
                                  "syncjudgeapprove"})
            server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), title);
        server().answer(Role::Org, "Interface_Org_Para_Function",
                        rowsJson(R"([{"orgid":"ORG1","sportname":"田径","dutyid":"3","dutyname":"裁判长",
                                     "gameclassid":"2","gameclass":"市级","score":"5"}])"),
                        "dutyscore");
        server().answer(Role::Org, "Interface_Org_Para_Function", rowsJson(kGameInfo), "judgegameinfo");
        // A count of 0 means the user has no sports of his own, which leaves the duty and game
        // lists unrestricted. The test of the staff sports answers 2 instead.
        server().answerSql(Role::Org, "from Info_Staff_Sports", rowsJson(R"([{"Counts":"0"}])"));
        server().answerSql(Role::Org, "from Info_Judge_Duty", rowsJson(kDuties));
        server().answerSql(Role::Org, "from Info_Games_Judge", rowsJson(kGames));
    }

    // The recorded requests with this title, oldest first: index 0 is the first one sent and
    // back() the latest.
    std::vector<devserver::RecordedRequest> org(const char* functitle) const
    {
        return titled("Interface_Org_Para_Function", functitle);
    }

    // Clicks the middle of a row with a real mouse event. The row is scrolled into view first,
    // because a row outside the visible part has a rectangle the click would miss. The rectangle
    // is in viewport coordinates, so the event goes to the viewport and not to the list itself.
    static void clickItem(TItemListView* list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Hits the button inside the row and not the row's centre. In these lists that button starts
    // the delete, while clickItem selects the row.
    static void clickItemButton(TItemListView* list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(list->item(row)).center());
    }

    // Gives the latest query that mentions the table, or an empty string if there was none. Later
    // matches overwrite earlier ones, so the loop must run to its end. The name is matched as
    // plain text, so a mention in a subquery counts as well.
    std::string lastSql(const char* table)
    {
        std::string out;
        for (const std::string& sql : SqlTexts(server()))
            if (Contains(sql, table))
                out = sql;
        return out;
    }
};

TEST_F(ParaJudgesTest, DutyListShowsPositionsAndTheirScores)
{
    page->btnJudgeDutyClick();
    EXPECT_EQ(page->lbFormTitle->text(), u8("执裁岗位及计分规则设置"));
    ASSERT_EQ(page->ListDutys->count(), 3);
    EXPECT_EQ(page->ListDutys->item(0)->text(), u8("田径-裁判长"));
    // The detail text of a duty is its id in brackets, which tells the two duties of the same name
    // apart on screen.
    EXPECT_EQ(TDM::ListItemDetail(page->ListDutys->item(0)), "(3)");
    // The click and delete handlers work from the selected item, so each of these keys has to be
    // filled when the list is built.
    for (const char* key : {"orgid", "dutyid", "dutyname", "sportname"})
        EXPECT_FALSE(TDM::ListItemData(page->ListDutys->item(0), key).isEmpty()) << key;
    EXPECT_EQ(page->cmbSports_Duty->count(), 2);
    EXPECT_EQ(page->cmbDutyGameClass->currentIndex(), 0);  // the only class
    // With no chosen sport and no staff sports, the status condition is followed directly by the
    // sort order.
    EXPECT_TRUE(Contains(lastSql("Info_Judge_Duty"), "where a.orgid='ORG1' and Status=0 order by SportEnroll,a.DutyID"));

    // Selecting a duty sets the label and requests the scores of that duty.
    clickItem(page->ListDutys, 0);
    EXPECT_EQ(page->lbDutySelected->text(), u8("当前岗位名称:裁判长"));
    ASSERT_EQ(page->ListDutyScores->count(), 1);
    EXPECT_EQ(page->ListDutyScores->item(0)->text(), u8("田径--裁判长"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListDutyScores->item(0)), u8("市级 赛事计 5 分"));
    const auto r = org("dutyscore").back();
    // Keys are compared as a vector, so their order is checked as well as their names. The same
    // holds for the other key lists below.
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "sportname", "dutyid",
                                                  "functitle"}));
    EXPECT_EQ(r.value("dutyid"), "3");

    // Opening the tab again resets the label and the scores.
    page->btnJudgeDutyClick();
    EXPECT_EQ(page->lbDutySelected->text(), "");
    EXPECT_EQ(page->ListDutyScores->count(), 0);
}

TEST_F(ParaJudgesTest, TheDutyTabNamesItsPanelsAndInputs)
{
    page->btnJudgeDutyClick();
    for (const auto& [panel, heading] : std::vector<std::pair<const char*, const char*>>{
             {"plJudgeDuty", "裁判岗位设置"}, {"plJudgeDutyScore", "岗位计分设置"}}) {
        // Panels and inputs are found by object name, so renaming one in the form makes this test
        // fail.
        auto* p = page->findChild<QWidget*>(QString::fromLatin1(panel));
        ASSERT_NE(p, nullptr) << panel;
        EXPECT_TRUE(p->isVisible()) << panel;
        EXPECT_EQ(headingOf(p), u8(heading)) << panel;
    }
    // A null prompt marks a combo box, whose placeholder is not looked at. An empty prompt is a
    // real expectation: the line edit must have no placeholder.
    const struct {
        const char* control;
        const char* caption;
        const char* prompt;
    } cases[] = {
        {"cmbSports_Duty2", "选择执裁项目", nullptr}, {"cmbSports_Duty", "选择项目", nullptr},
        {"edtDutyName", "岗位名称", ""},              {"cmbDutyGameClass", "赛事级别", nullptr},
        {"edtDutyScore", "岗位计分值", "数字类型"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captionOf(c.control), u8(c.caption)) << c.control;
        EXPECT_TRUE(page->findChild<QWidget*>(QString::fromLatin1(c.control))->isVisible()) << c.control;
        // This tests the pointer and not the text, so the empty prompt of edtDutyName is still
        // compared.
        if (c.prompt) {
            EXPECT_EQ(page->findChild<QLineEdit*>(QString::fromLatin1(c.control))->placeholderText(), u8(c.prompt))
                << c.control;
        }
    }
    EXPECT_EQ(page->btnAddDuty->text(), u8("添加新的裁判岗位"));
    EXPECT_EQ(page->btnDutyScore->text(), u8("添加新的岗位计分值"));
}

TEST_F(ParaJudgesTest, ADoubleClickAddsOnePositionAndOneScore)
{
    page->btnJudgeDutyClick();
    typeInto("edtDutyName", u8("检录长"));
    page->cmbSports_Duty->setEditText(u8("田径"));
    // The second click of a double click must not send the same position again, hence exactly one
    // request.
    doubleClickAsUser(page->btnAddDuty);
    EXPECT_EQ(org("judgeduty").size(), 1u);

    // A score belongs to a selected duty, and without one the add would stop at a message and send
    // nothing.
    clickItem(page->ListDutys, 0);
    typeInto("edtDutyScore", "3");
    doubleClickAsUser(page->btnDutyScore);
    EXPECT_EQ(org("judgedutyscore").size(), 1u);
}

TEST_F(ParaJudgesTest, StaffSportsRestrictTheListsByPower)
{
    // The answers from SetUp are dropped, so that the count of 2 below replaces the 0 scripted
    // there.
    server().clearScript();
    server().answerSql(Role::Org, "from Info_Staff_Sports", rowsJson(R"([{"Counts":"2"}])"));
    // The two lists stop restricting at different powers: at 8 both are limited to the user's
    // sports, at 9 the duties still are but the games are not, and at 10 neither is.
    struct Case {
        int power;
        bool dutiesRestricted, gamesRestricted;
    } cases[] = {{8, true, true}, {9, true, false}, {10, false, false}};
    // The quote in the id has to be doubled in the SQL, so S'1 becomes 'S''1' in the expected
    // text.
    DM->Login.staffid = "S'1";
    for (const Case& c : cases) {
        DM->Login.userpower = c.power;
        page->LoadJudgeDuties(page->ListDutys, QString());
        // Compares presence with the expectation of the case, so the clause must be there when
        // restricted and absent when not.
        EXPECT_EQ(Contains(lastSql("Info_Judge_Duty"),
                           "SportEnroll in (select SportName from Info_Staff_Sports where OrgID='ORG1' and "
                           "StaffID='S''1' and SportName<>'全部项目')"),
                  c.dutiesRestricted)
            << c.power;
        page->LoadJudgeGames(page->ListJudgeGames, QString());
        EXPECT_EQ(Contains(lastSql("Info_Games_Judge"), "a.SportEnroll in (select SportName"), c.gamesRestricted)
            << c.power;
    }
    // A chosen sport filters by itself, quoted.
    DM->Login.userpower = 8;
    // The name is trimmed and its quote doubled. The condition is followed directly by the sort
    // order, so the chosen sport takes the place of the staff sports clause even at power 8 with a
    // count of 2.
    page->LoadJudgeDuties(page->ListDutys, u8(" 田'径 "));
    EXPECT_TRUE(Contains(lastSql("Info_Judge_Duty"), "and a.SportEnroll='田''径' order by"));
}

TEST_F(ParaJudgesTest, DutyAddChecksItsInputsAndReloadsTheSport)
{
    page->btnJudgeDutyClick();
    // The first click finds no name and the second, after a name is typed, no sport. Each click
    // stops at the first missing input, which gives one message per click in this order.
    click("btnAddDuty");
    type("edtDutyName", u8(" 计时 "));
    page->cmbSports_Duty->setCurrentText("");
    click("btnAddDuty");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("请输入岗位名称"), u8("请选择项目")}));
    EXPECT_TRUE(org("judgeduty").empty());

    // The combo box accepts free text, and the typed sport is used both in the request and as the
    // filter of the reloaded list.
    page->cmbSports_Duty->setCurrentText(u8("射箭"));  // typed, not in the list
    click("btnAddDuty");
    ASSERT_EQ(org("judgeduty").size(), 1u);
    const auto r = org("judgeduty")[0];
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "dutyname", "sportname", "paratype",
                                                  "functionpass", "functitle"}));
    EXPECT_EQ(r.value("functype"), "4");
    EXPECT_EQ(r.value("dutyname"), "计时");
    EXPECT_EQ(r.value("sportname"), "射箭");
    // An add is sent with paratype 0. The delete uses the same function title with paratype 9, so
    // this value is what tells them apart.
    EXPECT_EQ(r.value("paratype"), "0");
    EXPECT_TRUE(Contains(lastSql("Info_Judge_Duty"), "a.SportEnroll='射箭'"));
    // The request carried the trimmed name, while the input keeps its blanks and is not cleared by
    // the add.
    EXPECT_EQ(page->edtDutyName->text(), u8(" 计时 "));
}

TEST_F(ParaJudgesTest, DutyDeleteAsksAndSaysHowManyNamesakesGo)
{
    page->btnJudgeDutyClick();
    const QString question = u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该裁判岗位？");
    // No answer was queued, so the question counts as refused and nothing may be sent.
    clickItemButton(page->ListDutys, 0);  // No
    EXPECT_TRUE(org("judgeduty").empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});

    DialogService::ClearShownTexts();
    // One Yes for two questions: it answers the first, and the one about the 2 namesakes falls
    // back to No. Stopping at the second question must leave the server untouched.
    DialogService::PushAnswer(DialogService::Yes);
    clickItemButton(page->ListDutys, 1);  // one of two "检录", then No
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{question, u8("该项目共有2个同名裁判岗位，将全部删除。\r\r是否继续删除？")}));
    EXPECT_TRUE(org("judgeduty").empty());

    // Row 0 has no namesake, so a single Yes is enough to send the delete.
    DialogService::PushAnswer(DialogService::Yes);
    clickItemButton(page->ListDutys, 0);
    ASSERT_EQ(org("judgeduty").size(), 1u);
    const auto r = org("judgeduty")[0];
    // The request names the duty by sport and name and carries no id. That is why the second
    // question warns that the namesakes go together.
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "sportname", "dutyname", "paratype",
                                                  "functionpass", "functitle"}));
    EXPECT_EQ(r.value("dutyname"), "裁判长");
    EXPECT_EQ(r.value("paratype"), "9");

    // From here the server refuses the delete, and the text of its reply has to reach the user
    // unchanged.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-3, "岗位已使用"), "judgeduty");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    clickItemButton(page->ListDutys, 0);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("岗位已使用"));
}

TEST_F(ParaJudgesTest, DutyScoreSetAndDelete)
{
    page->btnJudgeDutyClick();
    // Three clicks, each stopped by a different check: no duty selected, then an empty score, then
    // no class chosen. The duty is checked before the score, and the score before the class.
    type("edtDutyScore", "..");
    click("btnDutyScore");
    clickItem(page->ListDutys, 0);
    page->edtDutyScore->clear();
    click("btnDutyScore");
    type("edtDutyScore", "1.5.");
    // Index -1 clears the class, which the tab had preselected because it is the single entry.
    page->cmbDutyGameClass->setCurrentIndex(-1);
    click("btnDutyScore");
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("请先选择裁判岗位！"), u8("请输入岗位计分值"), u8("请选择项目")}));
    EXPECT_TRUE(org("judgedutyscore").empty());

    page->cmbDutyGameClass->setCurrentIndex(0);
    click("btnDutyScore");
    ASSERT_EQ(org("judgedutyscore").size(), 1u);
    auto r = org("judgedutyscore")[0];
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "sportname", "dutyid", "gameclass",
                                                  "score", "paratype", "functionpass", "functitle"}));
    EXPECT_EQ(r.value("gameclass"), "市级");
    EXPECT_EQ(r.value("score"), "1.5.");  // only an empty score is refused
    // The first request came from selecting the duty, the second is the reload after the score was
    // stored.
    EXPECT_EQ(org("dutyscore").size(), 2u);

    DialogService::PushAnswer(DialogService::Yes);
    // A score is deleted through the same title as the add, with score 0 and paratype 9. The class
    // id 2 comes from the row the list was loaded with.
    clickItemButton(page->ListDutyScores, 0);
    ASSERT_EQ(org("judgedutyscore").size(), 2u);
    r = org("judgedutyscore")[1];
    EXPECT_EQ(r.value("gameclassid"), "2");
    EXPECT_EQ(r.value("score"), "0");
    EXPECT_EQ(r.value("paratype"), "9");
}

TEST_F(ParaJudgesTest, GameListTakesTheClockYearAndShowsGamesWithoutClass)
{
    // The expected years follow the clock. Opening the tab lists from the current year, while a
    // call with a blank or chosen sport goes one year further back: in 2024 these are 2024 and
    // 2023.
    const int year = QDate::currentDate().year();
    page->btnJudgeGamesClick();
    EXPECT_EQ(page->lbFormTitle->text(), u8("执裁赛事信息设置"));
    EXPECT_TRUE(Contains(lastSql("Info_Games_Judge"),
                         "and a.EnrollYear>=" + std::to_string(year) +
                             " order by a.EnrollYear DESC,a.SportEnroll,a.JudgeGameID DESC"));
    ASSERT_EQ(page->ListJudgeGames->count(), 2);
    EXPECT_EQ(page->ListJudgeGames->item(0)->text(), u8("市锦标赛【市级】-游泳"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListJudgeGames->item(0)),
              u8("比赛时间:2024-05-01~2024-05-03  报名时间:2024-04-01~2024-04-10"));
    // A null class leaves the brackets empty and does not drop the game or break its title.
    EXPECT_EQ(page->ListJudgeGames->item(1)->text(), u8("邀请赛【】-田径"));
    EXPECT_EQ(TDM::ListItemData(page->ListJudgeGames->item(0), "gameid"), "21");
    EXPECT_EQ(TDM::ListItemData(page->ListJudgeGames->item(0), "gamename"), u8("市锦标赛"));

    // A blank sport lowers the year but filters nothing.
    page->LoadJudgeGames(page->ListJudgeGames, "  ");
    EXPECT_TRUE(Contains(lastSql("Info_Games_Judge"), "a.Status=0 and a.EnrollYear>=" + std::to_string(year - 1)));
    // Setting the index by code does not stand for a user's choice; the list is reloaded when the
    // popup closes.
    page->cmbSports_Judge->setCurrentIndex(1);
    page->cmbSports_JudgeClosePopup();
    EXPECT_TRUE(Contains(lastSql("Info_Games_Judge"), "a.SportEnroll='游泳' and a.EnrollYear>=" + std::to_string(year - 1)));
}

TEST_F(ParaJudgesTest, GameFieldsLoadCleanAndSaveToTheShownGame)
{
    page->btnJudgeGamesClick();
    // Before any game is shown nothing is saved, a mode box neither.
    typeInto("edtJudgeGameName", "x");
    leaveField("edtJudgeGameName");
    // The flag is set by hand, so that the mode box has a pending change and the missing game is
    // what prevents the save.
    page->ModifiedFlag = true;
    page->cmbEntryMode->setCurrentIndex(1);
    page->cmbEntryModeClosePopup(page->cmbEntryMode);
    EXPECT_TRUE(org("setjudgegame").empty());

    // A game loaded over a pending change drops it.
    page->EditingFlag = page->ModifiedFlag = true;
    // Both flags are set at this point. Loading has to clear them, or the first field left
    // afterwards would save an old edit to the new game.
    clickItem(page->ListJudgeGames, 0);
    EXPECT_EQ(page->lbJudgeNameSelected->text(), u8("当前赛事名称:市锦标赛"));
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(page->ModifiedFlag);
    EXPECT_EQ(page->edtJudgeGameID->text(), "21");
    EXPECT_EQ(page->edtJudgeGameName->text(), u8("市锦标赛"));
    EXPECT_EQ(page->edtFromGameName->text(), u8("市运会"));
    EXPECT_EQ(page->edtApproveEndTime->dateText(), "2024-04-20");
    // An empty date in the reply shows as no date.
    EXPECT_EQ(page->edtJudgeEntryEndTime->dateText(), "");
    EXPECT_EQ(page->cmbEntryMode->currentIndex(), 4);
    EXPECT_EQ(page->cmbNeedApprove->currentIndex(), 1);
    const auto info = org("judgegameinfo").back();
    EXPECT_EQ(info.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid", "functitle"}));
    EXPECT_TRUE(org("setjudgegame").empty());  // the loader sent no save

    // Enter and then leaving sends once.
    typeInto("edtJudgeGameAddress", u8("新馆"));
    // Enter saves and closes the edit, so leaving the field finds nothing changed. Without that
    // the address would be sent twice.
    pressEnter("edtJudgeGameAddress");
    leaveField("edtJudgeGameAddress");
    ASSERT_EQ(org("setjudgegame").size(), 1u);
    auto r = org("setjudgegame")[0];
    // The saves of text fields carry no userid, while that of the combo box further down does.
    EXPECT_FALSE(hasKey(r, "userid"));
    EXPECT_EQ(r.value("gameid"), "21");
    EXPECT_EQ(r.value("functype"), "7");
    EXPECT_EQ(r.value("fieldname"), "Address");
    EXPECT_EQ(r.value("fieldvalue"), "新馆");
    EXPECT_EQ(r.value("fieldtitle"), "");

    pickDate("edtJudgeEndTime", QDate(2024, 5, 4));
    ASSERT_EQ(org("setjudgegame").size(), 2u);
    EXPECT_EQ(org("setjudgegame")[1].value("fieldname"), "EndTime");
    EXPECT_EQ(org("setjudgegame")[1].value("fieldvalue"), "2024-05-04");

    // The loaded value was 1, so choosing item 0 is a real change and is sent.
    chooseItem("cmbNeedApprove", 0);
    ASSERT_EQ(org("setjudgegame").size(), 3u);
    r = org("setjudgegame")[2];
    EXPECT_TRUE(hasKey(r, "userid"));
    EXPECT_EQ(r.value("fieldname"), "NeedApprove");
    EXPECT_EQ(r.value("fieldvalue"), "0");

    // A failed load keeps the fields.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-2, "无此赛事"), "judgegameinfo");
    // The refused load is for game 99. The id field must stay at 21, because later saves go to the
    // game shown there.
    page->LoadJudgeGameFields("ORG1", "99");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("无此赛事"));
    EXPECT_EQ(page->edtJudgeGameID->text(), "21");
}

TEST_F(ParaJudgesTest, GameAddAndDelete)
{
    page->btnJudgeGamesClick();
    // Both boxes are emptied first. The three clicks then stop in turn at the missing name, the
    // missing sport and the missing class.
    page->cmbSports_Judge->setCurrentIndex(-1);
    page->cmbJudgeGameClass->setCurrentIndex(-1);
    click("btnAddJudgeGame");
    type("edtGameName_Judge", u8("春季赛"));
    click("btnAddJudgeGame");
    page->cmbSports_Judge->setCurrentIndex(0);
    click("btnAddJudgeGame");
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("请输入赛事名称"), u8("请选择项目"), u8("请选择赛事级别")}));
    page->cmbJudgeGameClass->setCurrentIndex(0);
    click("btnAddJudgeGame");
    ASSERT_EQ(org("newjudgegame").size(), 1u);
    auto r = org("newjudgegame")[0];
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "gamename", "sportname", "gameclass",
                                                  "paratype", "functionpass", "functitle"}));
    EXPECT_EQ(r.value("sportname"), "田径");
    // After an add the list is reloaded for the sport of the new game.
    EXPECT_TRUE(Contains(lastSql("Info_Games_Judge"), "a.SportEnroll='田径'"));

    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    clickItemButton(page->ListJudgeGames, 0);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("删除操作有风险，请谨慎操作。\r\r是否真的删除该执裁赛事？")});
    ASSERT_EQ(org("newjudgegame").size(), 2u);
    // The delete shares its title with the add. It sends the game's id in place of its name and
    // class, and paratype 9 marks it.
    r = org("newjudgegame")[1];
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "sportname", "gameid", "paratype",
                                                  "functionpass", "functitle"}));
    EXPECT_EQ(r.value("gameid"), "21");
    EXPECT_EQ(r.value("paratype"), "9");
}

TEST_F(ParaJudgesTest, WindowMenusNeedAGameAndSayWhenSynchronised)
{
    page->btnJudgeGamesClick();
    // No game is selected yet, so nothing is sent. The list of texts at the end holds just the two
    // success messages, which shows that this attempt was silent.
    page->mEntryDate->trigger();
    EXPECT_TRUE(org("syncjudgeentry").empty());
    clickItem(page->ListJudgeGames, 0);
    page->mEntryDate->trigger();
    page->mApproveDate->trigger();
    ASSERT_EQ(org("syncjudgeentry").size(), 1u);
    ASSERT_EQ(org("syncjudgeapprove").size(), 1u);
    EXPECT_EQ(org("syncjudgeentry")[0].keys(),
              (std::vector<std::string>{"orgid", "mstaffid", "gameid", "functype", "functionpass", "functitle"}));
    // Both requests have the same keys; their title and functype differ.
    EXPECT_EQ(org("syncjudgeentry")[0].value("functype"), "38");
    EXPECT_EQ(org("syncjudgeapprove")[0].value("functype"), "39");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("推荐时间已同步。"), u8("指派时间已同步。")}));
}

TEST_F(ParaJudgesTest, CopyGivesEachGameItsOwnClassAndSport)
{
    // In the first row sport and enrolment sport are equal, in the second they differ. A copy
    // sends a single name for the first and "田径|竞走" for the second, and each row keeps its own
    // class.
    server().answer(Role::Org, "Interface_Game_Para_Function",
                    rowsJson(R"([{"gamename":"市运会","sportname":"田径","sportenroll":"田径","gameclass":"市级"},
                                 {"gamename":"市运会","sportname":"竞走","sportenroll":"田径","gameclass":"省级"}])"),
                    "gamesportlist");
    page->btnJudgeGamesClick();
    // The year is asked for first, then the type. The search runs once both are given, because its
    // count of 2 is part of the question.
    click("btnCopyFromGame");
    type("edtGame_Year", "2024");
    click("btnCopyFromGame");
    type("edtGame_Type", u8("运动会"));
    type("edtGame_Sport", u8("田'"));
    click("btnCopyFromGame");  // No
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("请输入赛事年份"), u8("请输入赛事类别"),
                           u8("已发现2条匹配的赛事项目信息。\r\r是否确实要复制为执裁赛事？")}));
    EXPECT_TRUE(org("newjudgegame").empty());
    const auto find = titled("Interface_Game_Para_Function", "gamesportlist")[0];
    EXPECT_EQ(find.keys(), (std::vector<std::string>{"userid", "mstaffid", "orgid", "enrollyear", "gametype", "addon",
                                                     "functionpass", "functitle"}));
    // The quote typed in the sport is doubled inside the like pattern: 田' becomes 田''.
    EXPECT_EQ(find.value("addon"), " and sportname like '%田''%'");

    DialogService::PushAnswer(DialogService::Yes);
    // This refusal is used up by the first copy, so the second gets the normal empty reply from
    // SetUp.
    server().answerOnce(Role::Org, "Interface_Org_Para_Function", Reply::error(-1, "重复"), "newjudgegame");
    click("btnCopyFromGame");
    const auto copies = org("newjudgegame");
    ASSERT_EQ(copies.size(), 2u);  // the failed row does not stop the rest
    EXPECT_EQ(copies[0].value("gameclass"), "市级");
    EXPECT_EQ(copies[1].value("gameclass"), "省级");
    EXPECT_EQ(copies[0].value("sportname"), "田径");
    EXPECT_EQ(copies[1].value("sportname"), "田径|竞走");
    EXPECT_EQ(copies[1].value("fromgamename"), "市运会");
    EXPECT_TRUE(hasKey(copies[1], "userid"));
    // The text of the failed row is the last one shown, so no success message follows it.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("重复"));
    // The progress bar is back at its start, also after a run with a failed row.
    EXPECT_EQ(page->pbImportToJudge->value(), 0);
}
