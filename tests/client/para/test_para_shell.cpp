// The page's modes: role gating of the navigation column, titles, first tabs,
// the relayout rule, the game query and the organisation-panel unlock.
#include "ParaTestSupport.h"

#include <QLayout>

#include <algorithm>

namespace {

using devserver::Role;

// Gives the object names in layout order, so a comparison with it pins the order of the buttons as
// well as their presence. It doesn't ask each button whether it is hidden: a widget counts as
// shown as long as the layout holds it, and a hidden column gives an empty list.
QStringList visibleColumn(const TFrmPara& page)
{
    QStringList names;
    // isHidden() tells the panel's own state, whereas isVisible() would also be false while the
    // page around it is not on screen.
    if (page.plGridButtons->isHidden())
        return names;
    QLayout* layout = page.plGridButtons->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* w = layout->itemAt(i)->widget())
            names << w->objectName();
    return names;
}

}  // namespace

class ParaShellTest : public ParaTest {};

TEST_F(ParaShellTest, ModeAndRoleGiveTitleButtonsAndFirstTab)
{
    // One login and mode with the whole look expected from it. The buttons are compared as an
    // ordered list, and an empty list stands for a hidden or empty column.
    struct Case {
        int mode, flag, power, funcType;
        const char* orgRow;  // the Info_Org row, or nullptr for none
        const char* title;
        QStringList buttons;
        const char* tab;
        bool yearsEnabled;
    };
    const char* both = R"([{"OrgID":"ORG1","EnableCoachEnroll":"1","EnableJudgeEnroll":"1","OrgType":"2","OrgFuncType":"3"}])";
    const char* judgeOnly = R"([{"OrgID":"ORG1","EnableCoachEnroll":"0","EnableJudgeEnroll":"1","OrgType":"2","OrgFuncType":"3"}])";
    // An empty string and a single space both have to count as "not enabled". The expected buttons
    // for this row are the same as for no row at all.
    const char* blank = R"([{"OrgID":"ORG1","EnableCoachEnroll":"","EnableJudgeEnroll":" ","OrgType":"0","OrgFuncType":"0"}])";
    const QStringList admin{"btnDeclareTime", "btnDeclareTime_Coach", "btnDeclareTime_Judge",
                            "btnParaOrgs",    "btnParaUnits",         "btnParaSports"};
    // The rows change one input at a time. With mode 1, class 22 and level 9, both flags give six
    // buttons, judgeOnly drops btnDeclareTime_Coach, and level 8 empties the column and disables
    // the years. Function type 10 puts btnParaUnitGun there instead, and btnDeclareTime stays only
    // at level 9. In mode 2 the years stay enabled even at level 5.
    const Case cases[] = {
        {1, 22, 9, 0, both, "运动员注册申报年度设置", admin, "tabEnrollYear", true},
        {1, 22, 199, 0, both, "运动员注册申报年度设置", admin, "tabEnrollYear", true},
        {1, 22, 9, 0, judgeOnly, "运动员注册申报年度设置",
         {"btnDeclareTime", "btnDeclareTime_Judge", "btnParaOrgs", "btnParaUnits", "btnParaSports"}, "tabEnrollYear",
         true},
        {1, 22, 9, 0, blank, "运动员注册申报年度设置",
         {"btnDeclareTime", "btnParaOrgs", "btnParaUnits", "btnParaSports"}, "tabEnrollYear", true},
        {1, 22, 9, 0, nullptr, "运动员注册申报年度设置",
         {"btnDeclareTime", "btnParaOrgs", "btnParaUnits", "btnParaSports"}, "tabEnrollYear", true},
        {1, 22, 8, 0, both, "运动员注册申报年度设置", {}, "tabEnrollYear", false},
        {1, 22, 9, 10, both, "运动员注册申报年度设置", {"btnDeclareTime", "btnParaUnitGun"}, "tabEnrollYear", false},
        {1, 22, 8, 10, both, "运动员注册申报年度设置", {"btnParaUnitGun"}, "tabEnrollYear", false},
        {1, 20, 9, 0, both, "注册申报单位设置", {"btnParaUnits"}, "tabUnits", false},
        {1, 24, 9, 0, both, "注册申报单位设置", {"btnParaUnits"}, "tabUnits", false},
        {1, 24, 5, 0, both, "运动员注册申报年度设置", {}, "tabEnrollYear", false},
        {2, 22, 6, 0, both, "执裁赛事信息设置", {"btnJudgeGames", "btnJudgeDuty"}, "tabJudgeGames", true},
        {2, 22, 5, 0, both, "裁判员注册管理参数设置", {}, "tabEnrollYear", true},
        {2, 20, 9, 0, both, "裁判员注册管理参数设置", {}, "tabEnrollYear", true},
        {2, 22, 9, 10, both, "裁判员注册管理参数设置", {"btnDeclareTime", "btnParaUnitGun"}, "tabUnitGun", true},
        {3, 22, 9, 0, both, "赛事竞赛规程设置", {}, "tabGames", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " class " << c.flag << " level " << c.power
                                        << " type " << c.funcType << " row " << (c.orgRow ? c.orgRow : "none"));
        // Drops the answer scripted for the case before; otherwise the row with orgRow null would
        // still be served an Info_Org row.
        server().clearScript();
        if (c.orgRow)
            server().answerSql(Role::Org, "from  Info_Org", rowsJson(c.orgRow));
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        DM->Login.orgfunctype = c.funcType;
        // A new page for each case, because opening a page again in the mode it already has
        // doesn't lay it out again, and most cases here use mode 1. The login is set first, so
        // that the page is built and opened under it.
        page = std::make_unique<TFrmPara>();
        open(c.mode);
        EXPECT_EQ(page->lbFormTitle->text(), u8(c.title));
        EXPECT_EQ(visibleColumn(*page), c.buttons);
        EXPECT_EQ(page->Control_OrgInfo->currentWidget()->objectName(), QString::fromLatin1(c.tab));
        EXPECT_EQ(page->plEnrollYear->isEnabled(), c.yearsEnabled);
        // Filling the controls while opening must not look like an edit by the user.
        EXPECT_FALSE(page->EditingFlag);
        EXPECT_FALSE(page->ModifiedFlag);
    }
}

TEST_F(ParaShellTest, OwnOrganisationTypesComeFromItsRow)
{
    server().answerSql(Role::Org, "from  Info_Org",
                       rowsJson(R"([{"OrgID":"ORG1","EnableCoachEnroll":"1","EnableJudgeEnroll":"0","OrgType":"2","OrgFuncType":"3"}])"));
    // The quote in the ID shows the escaping: O'RG has to reach the query as 'O''RG'. The scripted
    // row is picked by the query's text, so its own OrgID need not match the login.
    DM->Login.orgid = "O'RG";
    open(1);
    EXPECT_EQ(page->OwnOrgType, 2);
    EXPECT_EQ(page->OwnOrgFuncType, 3);
    // Without this flag the test would pass when no Info_Org query was sent, since the check in
    // the loop would then never run.
    bool sawQuery = false;
    for (const std::string& sql : SqlTexts(server()))
        if (Contains(sql, "from  Info_Org")) {
            sawQuery = true;
            EXPECT_TRUE(Contains(sql, "where OrgID='O''RG' ")) << sql;
        }
    EXPECT_TRUE(sawQuery);
}

TEST_F(ParaShellTest, SameModeKeepsThePageAndAnotherModeLaysItOutAgain)
{
    // Counts over all requests since the test began. Nothing is cleared in between, so the
    // expected numbers are running totals: 1 after the first open, still 1 after the repeat, 2
    // after the way through mode 3.
    auto yearQueries = [this] {
        int n = 0;
        for (const std::string& sql : SqlTexts(server()))
            n += Contains(sql, "Info_EnrollPara  ") ? 1 : 0;
        return n;
    };
    open(1);
    EXPECT_EQ(yearQueries(), 1);
    open(1);
    EXPECT_EQ(yearQueries(), 1);
    open(3);
    open(1);
    EXPECT_EQ(yearQueries(), 2);
}

TEST_F(ParaShellTest, GameQueryByClassAndHandOver)
{
    // "handed" goes into DM->GameToOpen, where 0 means that no game is handed over; "part" is a
    // piece of SQL that the game query must contain.
    struct Case {
        int flag, power, handed;
        const char* part;
    };
    // Class 22 reads GameClass=0, and level 6 adds Status>0. Class 20 is held to its own unit,
    // with the quote in U'1 doubled, and class 24 gets 1=2, a condition that matches no row. A
    // game handed over is asked for by its ID.
    const Case cases[] = {
        {22, 9, 0, " and GameClass=0  order by Status DESC,EnrollYear DESC,GameType,Gameid DESC"},
        {22, 6, 0, " and GameClass=0 and Status>0 "},
        {20, 9, 0, " and GameClass=1 and GameUnit='U''1' "},
        {24, 9, 0, " and 1=2 "},
        {22, 9, 25, "where OrgID='ORG1'  and GameID=25 and GameClass=0 "},
    };
    // The server's year sets the lower bound of the list: 2026 here gives EnrollYear>='2022', four
    // years back. The bound is checked only for the cases without a game handed over.
    server().answer(Role::Central, "Interface_Common_Function_Portal",
                    rowsJson(R"([{"datetimestr":"2026"}])"), "datetime");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Clears only the recorded requests. The scripted year has to stay, as it is set once for
        // all cases.
        server().clearRequests();
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        DM->Login.unit = "U'1";
        DM->GameToOpen = c.handed;
        page = std::make_unique<TFrmPara>();
        open(3);
        // Stays empty if no game query was sent, and then the check for the part fails, as no part
        // is empty.
        std::string gameSql;
        for (const std::string& sql : SqlTexts(server()))
            if (Contains(sql, "from Info_Games"))
                gameSql = sql;
        EXPECT_TRUE(Contains(gameSql, c.part)) << gameSql;
        if (c.handed == 0) {
            EXPECT_TRUE(Contains(gameSql, " and EnrollYear>='2022' ")) << gameSql;
        }
        EXPECT_EQ(page->plNewGame->isHidden(), c.handed > 0);
    }
}

TEST_F(ParaShellTest, NavigationColumnDoubleClickUnlocksOrganisationPanels)
{
    struct Case {
        int power;
        const char* shownOrg;
        const char* serverAddress;
        bool admin, para;
    };
    // At level 188 the result hangs on both other values: the local address opens plOrgPara,
    // another organisation on top of it opens plOrgPara_Admin as well, and a remote address opens
    // neither. Level 199 opens both from anywhere. Levels 99 and 9 open only plOrgPara, and level
    // 8 is just below the limit.
    const Case cases[] = {
        {199, "OTHER", "elsewhere", true, true},
        {188, "ORG1", "127.0.0.1", false, true},
        {188, "OTHER", "127.0.0.1", true, true},
        {188, "OTHER", "elsewhere", false, false},
        {99, "OTHER", "127.0.0.1", false, true},
        {9, "OTHER", "127.0.0.1", false, true},
        {8, "OTHER", "127.0.0.1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        DM->Login.userpower = c.power;
        page = std::make_unique<TFrmPara>();
        open(1);
        page->edtOrgID->setText(QString::fromLatin1(c.shownOrg));
        page->edtAPP_Server_Address->setText(QString::fromLatin1(c.serverAddress));
        // Another tab: nothing changes.
        const bool before = page->plOrgPara_Admin->isEnabled();
        // Shows another organisation for the moment, which together with level 188 and the local
        // address would unlock the panel. That leaves the tab as the only thing holding it back,
        // even in the row for ORG1.
        page->edtOrgID->setText(QStringLiteral("OTHER"));
        QTest::mouseDClick(page->plGridButtons, Qt::LeftButton);
        EXPECT_EQ(page->plOrgPara_Admin->isEnabled(), before);
        page->edtOrgID->setText(QString::fromLatin1(c.shownOrg));
        // The same double click counts only with this tab in front, so the switch has to come
        // before it.
        page->Control_OrgInfo->setCurrentWidget(page->tabOrgs);
        QTest::mouseDClick(page->plGridButtons, Qt::LeftButton);
        EXPECT_EQ(page->plOrgPara_Admin->isEnabled(), c.admin);
        EXPECT_EQ(page->plOrgPara->isEnabled(), c.para);
    }
}

TEST_F(ParaShellTest, OrganisationPanelsByLevel)
{
    struct Case {
        int power;
        bool orgNew, orgs, singleEnabled, prefixEnabled;
    };
    // The levels are not one rising scale: 188 shows both panels, 189 and 198 show neither, and
    // 199 and 200 show both again. Level 99 shows the list without the panel for new ones. The
    // prefix is closed only at 188, the server address open only at 199 and 200.
    const Case cases[] = {
        {199, true, true, true, true},     {200, true, true, true, true},   {188, true, true, false, false},
        {189, false, false, false, true},  {198, false, false, false, true}, {99, false, true, false, true},
        {9, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        DM->Login.userpower = c.power;
        page = std::make_unique<TFrmPara>();
        open(1);
        EXPECT_EQ(!page->plOrgNew->isHidden(), c.orgNew);
        EXPECT_EQ(!page->plOrgs->isHidden(), c.orgs);
        EXPECT_FALSE(page->plOrgPara_Admin->isEnabled());
        // The controls' own enabled state; the panel holding them is disabled.
        EXPECT_EQ(!page->edtOrgPrefix->testAttribute(Qt::WA_ForceDisabled), c.prefixEnabled);
        EXPECT_EQ(!page->edtServerAddress->testAttribute(Qt::WA_ForceDisabled), c.singleEnabled);
    }
}

TEST_F(ParaShellTest, TabHubFillsLookupListsOneSelectsItself)
{
    // A single class is scripted on purpose: with one entry, the list must come up with index 0
    // chosen instead of waiting for the user.
    server().answer(Role::Org, "Interface_Common_Function_Portal", rowsJson(R"([{"gameclass":"市级比赛"}])"),
                    "judgegameclasses");
    server().answer(Role::Org, "Interface_Athlete_Info_Function",
                    rowsJson(R"([{"sportname":"田径"},{"sportname":"游泳"}])"), "sportlist");
    DM->Login.userpower = 6;
    open(2);
    EXPECT_EQ(page->cmbJudgeGameClass->count(), 1);
    EXPECT_EQ(page->cmbJudgeGameClass->currentIndex(), 0);
    page->btnJudgeDutyClick();
    EXPECT_EQ(page->lbFormTitle->text(), u8("执裁岗位及计分规则设置"));
    EXPECT_EQ(page->cmbDutyGameClass->currentIndex(), 0);

    DM->Login.userpower = 188;
    DM->Login.serverip = "10.0.0.5";
    page->Control_OrgInfo->setCurrentWidget(page->tabOrgs);
    EXPECT_EQ(page->edtServerAddress->text(), QStringLiteral("10.0.0.5"));
    // Leaves the tab and comes back, because selecting the tab that is already in front is no
    // change and would not fill it again. Level 188 sees the login's server address, level 199 the
    // central host.
    page->Control_OrgInfo->setCurrentWidget(page->tabEnrollYear);
    DM->Login.userpower = 199;
    page->Control_OrgInfo->setCurrentWidget(page->tabOrgs);
    EXPECT_EQ(page->edtServerAddress->text(), DM->InterfaceClient->GetCentralHost());
}

// The main window (1380 x 920) leaves the page about 1180 x 840: the hosting
// scroll area sizes the page by its height-for-width, else by its least size,
// so a tab taller than that pushes controls below the window.
TEST_F(ParaShellTest, EveryTabFitsTheMainWindowsContentArea)
{
    const int width = 1180, height = 840;
    const struct {
        int mode, funcType;
        const char* button;  // nullptr: the mode's first tab
        const char* tab;
    } cases[] = {
        {1, 0, "btnDeclareTime", "tabEnrollYear"},
        {1, 0, "btnParaUnits", "tabUnits"},
        {1, 0, "btnParaSports", "tabSports"},
        {1, 0, "btnParaOrgs", "tabOrgs"},
        {1, 0, "btnDeclareTime_Coach", "tabEnrollYear_Coach"},
        {1, 0, "btnDeclareTime_Judge", "tabEnrollYear_Judge"},
        {1, 10, "btnParaUnitGun", "tabUnitGun"},
        {2, 0, "btnJudgeGames", "tabJudgeGames"},
        {2, 0, "btnJudgeDuty", "tabJudgeDuty"},
        {3, 0, nullptr, "tabGames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        server().clearScript();
        // Both flags are on, since the rows for the coach and judge tabs click buttons that appear
        // only then.
        server().answerSql(Role::Org, "from  Info_Org",
                           rowsJson(R"([{"OrgID":"ORG1","EnableCoachEnroll":"1","EnableJudgeEnroll":"1"}])"));
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        DM->Login.orgfunctype = c.funcType;
        page = std::make_unique<TFrmPara>();
        page->resize(width, height);
        // Shown before it is opened, so that isVisible() below can be true and the layouts work
        // with the real size.
        page->show();
        open(c.mode);
        if (c.button) {
            auto* button = control<QPushButton>(c.button);
            ASSERT_TRUE(button->isVisible());
            click(c.button);
        }
        ASSERT_EQ(page->Control_OrgInfo->currentWidget()->objectName(), QString::fromLatin1(c.tab));
        const bool byWidth = page->LayoutForm->hasHeightForWidth();
        // Measures a widget the way the form itself is measured: by height for width if the form
        // supports it, falling back to the size hint for a widget that doesn't, else by the least
        // size.
        auto need = [byWidth](QWidget* w, int at) {
            if (!byWidth)
                return w->minimumSizeHint().height();
            return w->hasHeightForWidth() ? w->heightForWidth(at) : w->sizeHint().height();
        };
        QWidget* form = page->LayoutForm;
        const int needed = byWidth ? form->heightForWidth(width) : form->minimumSizeHint().height();
        EXPECT_LE(needed, height);
        EXPECT_LE(form->minimumSizeHint().height(), height);
        // Only the shown tab and the navigation column count, under the tool bar and the margins.
        const int shown = std::max(need(page->Control_OrgInfo->currentWidget(), width - 140),
                                   need(page->plGridButtons, page->plGridButtons->width()));
        // The 80 pixels are the allowance for the tool bar and margins. If the shown tab needs
        // 600, the form may ask for 680 at most; more would mean that a taller hidden tab still
        // stretches the page.
        EXPECT_LE(needed, shown + 80);
    }
}
