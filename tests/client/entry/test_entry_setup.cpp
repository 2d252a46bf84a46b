// The entry page's set-up: which calls keep the page and which reload it,
// and what each entry mode shows.
#include "EntryTestSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Each row is one call on the same page object, so what a row leaves behind is where the next one
// starts. Moving, adding or dropping a row changes what the rows below it should expect.
struct SetUpStep {
    const char* what;
    // The same -1 is also what scopeAfter holds once a call without a scope has gone through, so
    // "back to no scope" expects JudgeMode to fall from 0 to -1.
    int scope;  // -1: SetEntryContext
    int userClass;
    const char* staff;
    int gameId;
    const char* gameName;
    int mode, dataSet;
    int chosenGame;  // a game the chooser took before the call (0 none)
    // Whether this one call must raise ReloadMark; a reload and a forgotten game are separate
    // results, as "same staff, other class" reloads but keeps game 1.
    bool reload;
    int userClassAfter, gameAfter, scopeAfter;
};

}  // namespace

TEST_F(EntryTest, SetUpDetectsEachChangeOfContext)
{
    // The rows show two strengths of change. Class or staff only force a reload: 22 to 30 keeps
    // game 1, S1 to S2 keeps game 8. Mode, data set or scope also drop the game: mode 1 to 5 turns
    // 1 into 0. A game passed in wins over that, so "a given game" ends on 7 although mode and
    // data set change in the same call.
    const SetUpStep steps[] = {
        {"first opening", -1, 22, "S1", 0, "", 1, 0, 0, true, 22, 0, -1},
        {"no game yet: the list again", -1, 22, "S1", 0, "", 1, 0, 0, true, 22, 0, -1},
        {"a chosen game is kept", -1, 22, "S1", 0, "", 1, 0, 1, false, 22, 1, -1},
        {"same staff, other class", -1, 30, "S1", 0, "", 1, 0, 0, true, 30, 1, -1},
        {"same again", -1, 30, "S1", 0, "", 1, 0, 0, false, 30, 1, -1},
        {"other mode forgets the game", -1, 30, "S1", 0, "", 5, 0, 0, true, 30, 0, -1},
        {"chosen in mode 5", -1, 30, "S1", 0, "", 5, 0, 3, false, 30, 3, -1},
        {"other data set forgets it", -1, 30, "S1", 0, "", 5, 1, 0, true, 30, 0, -1},
        {"judge scope", 1, 30, "S1", 0, "", 0, 0, 0, true, 30, 0, 1},
        {"scope kept, game chosen", 1, 30, "S1", 0, "", 0, 0, 2, false, 30, 2, 1},
        {"other scope", 0, 30, "S1", 0, "", 0, 0, 0, true, 30, 0, 0},
        {"back to no scope", -1, 30, "S1", 0, "", 0, 0, 4, true, 30, 0, -1},
        {"a given game", -1, 30, "S1", 7, "春季赛", 1, 9, 0, true, 30, 7, -1},
        {"game 0 keeps it", -1, 30, "S1", 0, "别名", 1, 9, 0, false, 30, 7, -1},
        {"same game again", -1, 30, "S1", 7, "别名", 1, 9, 0, false, 30, 7, -1},
        {"another game", -1, 30, "S1", 8, "秋季赛", 1, 9, 0, true, 30, 8, -1},
        {"other staff keeps the game", -1, 30, "S2", 0, "", 1, 9, 0, true, 30, 8, -1},
    };
    TFrmEntry entry;
    for (const SetUpStep& s : steps) {
        // The chooser's effect is imitated by writing its two fields directly. A row with 0 must
        // leave them alone, or the game carried over from the row above would be lost.
        if (s.chosenGame) {
            entry.CurGameId = s.chosenGame;
            entry.CurGameName = "G";
        }
        const QString name = utf8Text(s.gameName);
        if (s.scope == -1)
            entry.SetEntryContext(s.userClass, s.staff, s.gameId, name, s.mode, s.dataSet);
        else
            entry.SetJudgeEntryContext(s.userClass, s.staff, s.gameId, name, s.mode, s.dataSet, s.scope);
        // Every check carries the row's text, since a bare line number would not tell which step
        // of the sequence failed.
        EXPECT_EQ(entry.ReloadMark, s.reload) << s.what;
        EXPECT_EQ(entry.UserClass, s.userClassAfter) << s.what;
        EXPECT_EQ(entry.CurGameId, s.gameAfter) << s.what;
        EXPECT_EQ(entry.JudgeMode, s.scopeAfter) << s.what;
        EXPECT_EQ(entry.EntryMode, s.mode) << s.what;
        EXPECT_EQ(entry.EntryDataSet, s.dataSet) << s.what;
        EXPECT_EQ(entry.StaffId, s.staff) << s.what;
        // The loop never opens the page, so the mark is taken back by hand. Otherwise the mark of
        // "no game yet" could still stand when the next row expects none.
        entry.ReloadMark = false;
    }
    // The last row passes game 0 with an empty name, so this shows that a call without a game
    // leaves the name alone as well as the id. The other name sent along with game 7 has not
    // survived either.
    EXPECT_EQ(entry.CurGameName, utf8Text("秋季赛"));
}

TEST_F(EntryTest, FormCreateFillsTheListTypesAndGrips)
{
    auto* types = control<QComboBox>("cmbListType");
    // Fatal on purpose: with another count the comparison by index below would only produce a
    // string of follow-up failures.
    ASSERT_EQ(types->count(), 14);
    const char* labels[] = {"不符合参赛资格黑名单", "体能测试不合格黑名单", "文化考试不合格黑名单",
                            "体能测试抽查不合格黑名单", "不可报名参赛单位黑名单", "可报名参赛单位白名单",
                            "可报名公开组运动员白名单", "不占单位报名名额白名单", "省内户籍参赛次数限制白名单",
                            "外省户籍参赛次数限制白名单", "不需全国注册可报名的白名单", "不需指定赛事已报名的白名单",
                            "不需文化考试成绩的白名单", "不需体能测试成绩的白名单"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(types->itemText(i), utf8Text(labels[i])) << i;
    // The codes stand in the order of the labels, not sorted: item 0 goes with 9, item 4 with 10
    // and item 5 with 110. A label moved without its code would give a list type the wrong code.
    EXPECT_EQ(page->ListTypeCodes.join(','), "9,2,3,1,10,110,104,103,102,101,105,106,107,108");
    auto* grips = control<QComboBox>("cmbHandleType");
    QStringList items;
    for (int i = 0; i < grips->count(); ++i)
        items << grips->itemText(i);
    // Comparing the joined text checks number, order and wording of the items at once.
    EXPECT_EQ(items.join(','), utf8Text("横拍,直拍,颗粒,其他"));
    EXPECT_EQ(page->windowTitle(), utf8Text("参赛报名"));
}

// Each mode against the demo, whose manager sees exactly one game: the
// chooser takes it at once wherever the chooser is shown.
TEST_F(EntryTest, EachModeShowsItsTabTitleAndChooser)
{
    struct Mode {
        int mode, dataSet;
        const char* tab;
        const char* title;
        bool chooser;
        const char* listMode;  // "" no game list asked
    };
    // Only mode 0 asks with querymode 1, and data set 1 turns listmode 1 into 10 for mode 1. The
    // judge modes 2 and 3 take no game, so their titles begin with the dashes where the others
    // have the game's name.
    const Mode modes[] = {
        {0, 0, "tabAthleteEntry", "示范市第一届运动会--参赛报名", true, "9"},
        {1, 0, "tabAthleteEntry", "示范市第一届运动会--参赛报名", true, "1"},
        {1, 1, "tabAthleteEntry", "示范市第一届运动会--【参赛报名测试】", true, "10"},
        {2, 0, "tabJudgeEntry", "--裁判员推荐", false, ""},
        {3, 0, "tabJudgeEntry", "--裁判员指派", false, ""},
        {5, 0, "tabStaffEntry", "示范市第一届运动会--参赛报名", true, "1"},
        {6, 0, "tabStaffEntry", "示范市第一届运动会--团部人员参赛报名", true, "1"},
    };
    for (const Mode& m : modes) {
        const std::string label = std::to_string(m.mode) + "/" + std::to_string(m.dataSet);
        // A fresh page for each row, because a game taken in the row before would be kept and the
        // list not asked for again.
        page = std::make_unique<TFrmEntry>();
        // Requests from earlier rows must go, or modes 2 and 3 would find the game list of the row
        // above them.
        server().clearRequests();
        page->SetEntryContext(22, "S0001", 0, QString(), m.mode, m.dataSet);
        page->OpenEntryPage(0);
        EXPECT_EQ(page->Tab_Entry->currentWidget()->objectName(), m.tab) << label;
        EXPECT_EQ(page->lbFormTitle->text(), utf8Text(m.title)) << label;
        // isHidden tells whether the panel itself was hidden. isVisible would be false for every
        // child here, as the page window is never shown.
        EXPECT_EQ(!page->plQueryGame->isHidden(), m.chooser) << label;
        const auto list = lastRequest("Interface_Get_GameList", "entrygamelist");
        // When no such request was sent, the lookup gives one without values, so the empty
        // listmode of modes 2 and 3 matches.
        EXPECT_EQ(list.value("listmode"), m.listMode) << label;
        if (*m.listMode) {
            EXPECT_EQ(list.value("querymode"), m.mode == 0 ? "1" : "0") << label;
        }
        EXPECT_EQ(page->CurGameId, m.chooser ? 1 : 0) << label;
        // Staff of the whole delegation belong to no single sport, so the page fills the sport
        // fields with a fixed id and name that later requests can send like a real sport.
        if (m.mode == 6) {
            EXPECT_EQ(page->CurSportId, "XXXX");
            EXPECT_EQ(page->CurSportName, utf8Text("团部人员"));
            EXPECT_EQ(page->CurSportEnroll, utf8Text("团部人员"));
        }
        EXPECT_TRUE(page->plMsg_StaffType->isHidden()) << label;
    }
}

// Opening twice without a choice asks for the games both times; after a game
// was taken the second opening asks for nothing.
TEST_F(EntryTest, ReopeningReloadsOnlyWithoutAGame)
{
    server().clearRequests();
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    ASSERT_EQ(page->CurGameId, 1);
    EXPECT_EQ(server().requests("Interface_Get_GameList").size(), 1u);
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    EXPECT_EQ(server().requests("Interface_Get_GameList").size(), 1u);
    // Two openings but one load: the second context equals the first and game 1 is already taken,
    // so nothing is marked for reload.
    EXPECT_EQ(page->LoadCount, 1);
    EXPECT_EQ(page->OpenCount, 2);

    // From the result pages: the game at once, the chooser hidden.
    server().clearRequests();
    // The game is the one already taken, but the data set goes from 0 to 9, which is enough for a
    // reload. As the game comes with the call, the sports are asked for directly.
    page->SetEntryContext(22, "S0001", 1, utf8Text("示范市第一届运动会"), 1, 9);
    page->OpenEntryPage(0);
    EXPECT_TRUE(page->plQueryGame->isHidden());
    EXPECT_TRUE(server().requests("Interface_Get_GameList").empty());
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "sportlist").value("testmode"), "9");
    EXPECT_EQ(page->ListSports->count(), 2);
}

// The page's nine picture buttons show what they do.
TEST_F(EntryTest, PictureButtonsShowWhatTheyDo)
{
    struct Case {
        QPushButton* button;
        const char* themeName;
    } cases[] = {
        {page->RectBtClose, "window-close-symbolic"},        {page->btnSaveEntry, "document-save-symbolic"},
        {page->btnDeleteEntry, "edit-delete-symbolic"},      {page->btnTurnLeft, "object-rotate-left-symbolic"},
        {page->btnZoomDown, "zoom-out-symbolic"},            {page->btnZoomUp, "zoom-in-symbolic"},
        {page->btnTurnRight, "object-rotate-right-symbolic"}, {page->btnCloseBigImage, "window-close-symbolic"},
        {page->btnBlackList, "view-list-symbolic"},
    };
    for (const Case& c : cases) {
        const std::string name = c.button->objectName().toStdString();
        // This holds with or without an icon theme; the name below can only be compared when the
        // theme has that icon.
        EXPECT_FALSE(c.button->icon().isNull()) << name;
        // Without the theme the style's picture stands in.
        if (QIcon::hasThemeIcon(QString::fromLatin1(c.themeName))) {
            EXPECT_EQ(c.button->icon().name(), QString::fromLatin1(c.themeName)) << name;
        }
    }
}

// A new user on the same page sees nothing of the last user's athlete.
TEST_F(EntryTest, ANewSessionStartsOnAnEmptyPage)
{
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    page->ListSportsItemClick(page->ListSports->item(0));
    page->ListAthletesItemClick(page->ListAthletes->item(0));
    // The label begins with the athlete's name, three characters long. Both asserts prove that
    // there is something to clear, without which the empty checks below would mean nothing.
    ASSERT_EQ(page->lbEntryCounts->text().left(3), utf8Text("陈一鸣"));
    ASSERT_FALSE(page->Layout_AthleteInfo_Result->isHidden());

    // The login changes before the context is set, so that the requests of the new opening already
    // belong to the new user.
    DM->Login.staffid = "S0003";
    DM->Login.userflag = 20;
    page->SetEntryContext(20, "S0003", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    EXPECT_EQ(page->lbEntryCounts->text(), "");
    EXPECT_EQ(page->lbAthleteCounts->text(), "");
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_EQ(page->ListEntry->count(), 0);
    EXPECT_EQ(page->CurAthleteId, "");
    EXPECT_EQ(page->CurAthleteName, "");
    EXPECT_EQ(page->EnteredEventCount, 0);
    EXPECT_TRUE(page->Layout_AthleteInfo_Result->isHidden());
    // The person's data is gone, yet the title still names the game.
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("示范市第一届运动会--参赛报名"));
}
