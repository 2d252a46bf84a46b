// The sport choice, the athlete list, an athlete's events and the refresh of
// one event, against the demo.
#include "EntryTestSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// Follows the entry page from a chosen sport to its athletes, then to one athlete's events and the
// reload of a single event. Most tests open the page on the demo's only game, click a sport and
// compare the list items, labels and current ids with the request that was sent. Some call the
// page's load methods directly, and then have to set the fields that a click would have filled,
// such as the athlete's id and name. Others use real mouse clicks on a hosted page. Sports,
// athletes and events keep their server fields on the list items, and the page's Cur fields carry
// the choice from one list to the next.
class EntryListsTest : public EntryTest {
protected:
    // Game id 0 relies on the demo having one game, which the page then takes by itself. The
    // ASSERT lines end this helper and not the calling test, though the failure is still recorded.
    void open(int mode = 1, int dataSet = 0)
    {
        page->SetEntryContext(DM->Login.userflag, DM->Login.staffid, 0, QString(), mode, dataSet);
        page->OpenEntryPage(0);
        ASSERT_EQ(page->CurGameId, 1);
        ASSERT_EQ(page->ListSports->count(), 2);
    }
    // Finds the item by the id stored on it, not by row or caption. An id that is not listed gives
    // nullptr, so callers name one of the demo's two sports, TJ or YY.
    QListWidgetItem* sport(const char* id)
    {
        for (int i = 0; i < page->ListSports->count(); ++i)
            if (TDM::ListItemData(page->ListSports->item(i), "sportid") == id)
                return page->ListSports->item(i);
        return nullptr;
    }
    void clickSport(const char* id)
    {
        // Cleared first, so that the requests a test reads afterwards are those of this click. The
        // click handler is then called directly, without a mouse event.
        server().clearRequests();
        page->ListSportsItemClick(sport(id));
    }
};

TEST_F(EntryListsTest, SportClickCaptionsTheQuotaKinds)
{
    open();
    // The caption before any sport is clicked differs by one character from the one for an empty
    // title in the table below, so both are pinned down.
    EXPECT_EQ(page->mEntryNonquota->text(), utf8Text("自费或预备名额报名"));
    struct Case {
        const char* nonQuota;
        const char* special;
        const char* menu;
        const char* box;
        const char* specialMenu;
        const char* specialBox;
    };
    // An empty title gives the general caption. A title gets 名额 added unless it already ends in
    // it: 自费 becomes 自费名额, while 预备名额 stays as it is. The menu entry then adds 报名 to the same
    // words.
    const Case cases[] = {
        {"", "", "自费或预留名额报名", "自费或预留名额", "特增名额报名", "特增名额"},
        {"自费", "特批", "自费名额报名", "自费名额", "特批名额报名", "特批名额"},
        {"预备名额", "特增名额", "预备名额报名", "预备名额", "特增名额报名", "特增名额"},
    };
    QListWidgetItem* item = sport("YY");
    for (const Case& c : cases) {
        // The titles are written onto the list item because the click reads them from there, so no
        // server data has to change between the cases.
        setSportParameters(item, {{"nonquotatitle", c.nonQuota}, {"specialtitle", c.special}});
        page->ListSportsItemClick(item);
        EXPECT_EQ(page->mEntryNonquota->text(), utf8Text(c.menu)) << c.nonQuota;
        EXPECT_EQ(page->chkNonQuota->text(), utf8Text(c.box)) << c.nonQuota;
        EXPECT_EQ(page->mEntrySpecial->text(), utf8Text(c.specialMenu)) << c.special;
        EXPECT_EQ(page->chkSpecial->text(), utf8Text(c.specialBox)) << c.special;
    }
}

TEST_F(EntryListsTest, SportClickTakesTheSportAndLoadsItsAthletes)
{
    open();
    // Both ids are set to an event of the other sport beforehand, so that finding them empty after
    // the click shows they were reset.
    page->TreeEventId = "TJ0101";
    page->CurEventId = "TJ0101";
    clickSport("YY");
    EXPECT_EQ(page->CurSportId, "YY");
    EXPECT_EQ(page->CurSportName, utf8Text("游泳"));
    EXPECT_EQ(page->CurSportEnroll, utf8Text("游泳"));
    EXPECT_EQ(page->SportParameter("enablenonquota"), 1);
    EXPECT_EQ(page->SportParameter("needresult"), 1);
    EXPECT_EQ(page->TreeEventId, "");
    EXPECT_EQ(page->CurEventId, "");
    EXPECT_EQ(page->JudgeGameId, -1);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("示范市第一届运动会--运动员参赛报名【游泳】"));
    EXPECT_EQ(page->Tab_Entry->currentWidget(), page->tabAthleteEntry);
    // The group filter is hidden for the manager: no group list is asked.
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "grouplist").method, "");
    ASSERT_EQ(page->ListAthletes->count(), 2);
    EXPECT_EQ(page->lbAthleteCounts->text(), utf8Text("游泳 共有：2 人"));

    // Every parameter starts from 0 at each click.
    clickSport("TJ");
    // The click on YY set this to 1 and the item of TJ does not switch it on, so a 1 here would be
    // left over from the last sport.
    EXPECT_EQ(page->SportParameter("enablenonquota"), 0);
}

TEST_F(EntryListsTest, SportTitleByDataSetAndGroupsForDeclaringUnits)
{
    struct Case {
        int role, dataSet;
        const char* title;
        bool groups;
    };
    // The data set adds a suffix to the title: one for set 1, another for set 9 and none for set
    // 0. Only role 20 here has the group filter and so asks for the groups.
    const Case cases[] = {
        {22, 1, "示范市第一届运动会--运动员参赛报名【田径】--测试", false},
        {22, 9, "示范市第一届运动会--运动员参赛报名【田径】--成绩处理", false},
        {20, 0, "示范市第一届运动会--运动员参赛报名【田径】", true},
    };
    for (const Case& c : cases) {
        DM->Login.userflag = c.role;
        page = std::make_unique<TFrmEntry>();
        open(1, c.dataSet);
        clickSport("TJ");
        EXPECT_EQ(page->lbFormTitle->text(), utf8Text(c.title));
        const auto groups = lastRequest("Interface_Entry_Function", "grouplist");
        EXPECT_EQ(groups.method.empty(), !c.groups) << c.title;
        if (c.groups) {
            EXPECT_EQ(groups.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                               "functitle", "stafftype", "gameid", "sportid",
                                                               "groupbyname"}));
            EXPECT_EQ(groups.value("functype"), "1");
            ASSERT_EQ(page->cmbEntryGroups->count(), 2);
            EXPECT_EQ(page->cmbEntryGroups->itemText(0), utf8Text("男子甲组"));
            // The groups are offered with none picked, so the athletes start out unfiltered by
            // group.
            EXPECT_EQ(page->cmbEntryGroups->currentIndex(), -1);
        }
        // The athlete list sends the data set's number as it is. The sport list differs: there set
        // 1 goes out as test mode 6.
        EXPECT_EQ(lastRequest("Interface_Entry_Function", "athletelist").value("testmode"), std::to_string(c.dataSet));
    }
}

TEST_F(EntryListsTest, AthleteItemsAndTheDelegationFilter)
{
    open();
    clickSport("TJ");
    ASSERT_EQ(page->ListAthletes->count(), 6);
    const QListWidgetItem* first = page->ListAthletes->item(0);
    // The caption joins the name and the group, which is why other tests compare the stored name
    // or id and not this text.
    EXPECT_EQ(first->text(), utf8Text("陈一鸣【甲组】"));
    // The detail is one tab-separated string whose last field is the gender; the gender test
    // further down relies on that position.
    EXPECT_EQ(TDM::ListItemDetail(first), utf8Text("示范市第一中学\t田径\t2008\t男"));
    EXPECT_EQ(TDM::ListItemData(first, "athleteid"), "A0001");
    EXPECT_EQ(TDM::ListItemData(first, "delegationid"), "D01");
    const auto request = lastRequest("Interface_Entry_Function", "athletelist");
    EXPECT_EQ(request.value("functype"), "2");
    EXPECT_EQ(request.value("queryflag"), "0");
    EXPECT_EQ(request.value("delegationname"), "");

    // Shown (manager of power 9) and typed: the trimmed name is sent on Enter.
    ASSERT_FALSE(page->edtEntryDelegations->isHidden());
    // The blanks around the name show the trimming. What remains is part of the full school name,
    // and the server matches it that way: two of the six athletes stay.
    type("edtEntryDelegations", utf8Text(" 第一中学 "));
    server().clearRequests();
    pressEnter("edtEntryDelegations");
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "athletelist").value("delegationname"), "第一中学");
    EXPECT_EQ(page->ListAthletes->count(), 2);

    // Blank or hidden, it is never sent.
    type("edtEntryDelegations", "   ");
    // The log is emptied after the typing, so that the request examined is the one from the
    // explicit load that follows.
    server().clearRequests();
    page->LoadAthleteList(page->CurGameId, page->CurSportId);
    // The key itself is looked up, since value() also read as empty for the unfiltered request
    // above and could not tell a missing field from a blank one.
    EXPECT_FALSE(lastRequest("Interface_Entry_Function", "athletelist").json->find("delegationname"));
    page->edtEntryDelegations->setText(utf8Text("第一中学"));
    // The text stays in the box while the box is hidden. A filter the user cannot see must not
    // narrow the list.
    page->edtEntryDelegations->hide();
    server().clearRequests();
    page->LoadAthleteList(page->CurGameId, page->CurSportId);
    EXPECT_FALSE(lastRequest("Interface_Entry_Function", "athletelist").json->find("delegationname"));
}

TEST_F(EntryListsTest, MissingGameOrAthleteAndAFailedList)
{
    // The page has not been opened here, so these calls meet the guards alone. A game id of 0 is
    // refused by both loads, and an empty athlete id by the event load.
    page->LoadAthleteList(0, "TJ");
    page->LoadEventList(0, "TJ", "A0001");
    page->CurGameId = 1;
    // Starts from a value other than 0, so that the check below proves the count is reset even
    // when the load is refused.
    page->EnteredEventCount = 3;
    page->LoadEventList(1, "TJ", "");
    EXPECT_EQ(page->EnteredEventCount, 0);
    // The texts are compared as one list, which fixes their number and order: two for the missing
    // game, then one for the missing athlete.
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{utf8Text("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"),
                           utf8Text("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"),
                           utf8Text("运动员信息不明确，不能查询！\r\r请从有效的功能入口进入！")}));
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());

    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "名单暂不可用"),
                    "athletelist");
    page->LoadAthleteList(1, "TJ");
    // A failed athlete list reports in the labels, unlike the refusals above, which open a dialog.
    // Both count labels get the same text, and the details panel is disabled.
    EXPECT_NE(page->lbAthleteCounts->text().indexOf(utf8Text("名单暂不可用")), -1);
    EXPECT_EQ(page->lbEntryCounts->text(), page->lbAthleteCounts->text());
    EXPECT_FALSE(page->plAthleteInfo->isEnabled());
}

TEST_F(EntryListsTest, EventListCountsTheEnteredEvents)
{
    open();
    clickSport("TJ");
    // LoadEventList is given the id but not the name, and the label below names the athlete, so
    // the current athlete is filled in by hand as a click would do.
    page->CurAthleteId = "A0001";
    page->CurAthleteName = utf8Text("陈一鸣");
    server().clearRequests();
    page->LoadEventList(1, "TJ", "A0001");
    ASSERT_EQ(page->ListEntry->count(), 3);
    // The total and the entered events are counted apart: three are offered and two of them are
    // entered, as the label says.
    EXPECT_EQ(page->EnteredEventCount, 2);
    EXPECT_EQ(page->lbEntryCounts->text(), utf8Text("陈一鸣 共有：3 项/已报：2 项"));
    EXPECT_TRUE(page->plAthleteInfo->isEnabled());
    const QListWidgetItem* first = page->ListEntry->item(0);
    EXPECT_EQ(first->text(), utf8Text("男子甲组100米"));
    EXPECT_EQ(TDM::ListItemDetail(first), utf8Text("已报名"));
    EXPECT_EQ(TDM::ListItemData(first, "entryid"), "501");
    const auto request = lastRequest("Interface_Entry_Function", "eventlist");
    EXPECT_EQ(request.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                        "functitle", "gameid", "sportid", "athleteid", "testmode",
                                                        "queryflag"}));
    EXPECT_EQ(request.value("functype"), "4");

    // An athlete without entries: the details panel stays disabled.
    page->CurAthleteName = utf8Text("周雨桐");
    page->LoadEventList(1, "TJ", "A0006");
    EXPECT_EQ(page->EnteredEventCount, 1);
    // This id belongs to none of the sport's athletes, so nothing is counted as entered and the
    // panel is switched off.
    page->LoadEventList(1, "TJ", "A9999");
    EXPECT_EQ(page->EnteredEventCount, 0);
    EXPECT_FALSE(page->plAthleteInfo->isEnabled());
}

// The events an athlete is offered are those of his own sex's groups: the
// athlete opened as a user does, on the page as the main window hosts it.
TEST_F(EntryListsTest, AnAthleteIsOfferedTheEventsOfTheAthletesSex)
{
    struct Case {
        const char* name;
        QStringList offered;
    };
    const Case cases[] = {
        {"陈一鸣", {utf8Text("男子甲组100米"), utf8Text("男子甲组跳远"), utf8Text("男子甲组4×100米接力")}},
        {"周雨桐", {utf8Text("女子甲组100米")}},
    };
    // The page is hosted before it is opened because the clicks below are made on the lists
    // themselves and not by calling the handlers.
    hostPage();
    open();
    clickListItem(page->ListSports, sport("TJ"));
    ASSERT_EQ(page->CurSportId, "TJ");
    for (const Case& c : cases) {
        QListWidgetItem* athlete = nullptr;
        // The stored name is compared, since the visible text also carries the group.
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "name") == utf8Text(c.name))
                athlete = page->ListAthletes->item(i);
        clickListItem(page->ListAthletes, athlete);
        ASSERT_EQ(page->CurAthleteName, utf8Text(c.name));
        QStringList offered;
        for (int i = 0; i < page->ListEntry->count(); ++i)
            offered << page->ListEntry->item(i)->text();
        // Comparing whole lists checks the order as well, and that no event of the other sex slips
        // in.
        EXPECT_EQ(offered, c.offered) << c.name;
    }
}

// Each athlete's line names the athlete's own gender, whichever code the game's
// athlete record keeps it in.
TEST_F(EntryListsTest, TheAthleteListNamesEachAthletesGender)
{
    const struct {
        const char* sport;
        std::vector<std::pair<const char*, const char*>> athletes;  // name, gender
    } sports[] = {
        {"TJ", {{"陈一鸣", "男"}, {"刘子豪", "男"}, {"赵天宇", "男"}, {"孙浩然", "男"}, {"周雨桐", "女"}, {"吴思琪", "女"}}},
        {"YY", {{"郑可欣", "女"}, {"王博文", "男"}}},
    };
    hostPage();
    open();
    for (const auto& s : sports) {
        clickListItem(page->ListSports, sport(s.sport));
        ASSERT_EQ(page->CurSportId, s.sport);
        std::vector<std::pair<QString, QString>> listed;
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            const QListWidgetItem* item = page->ListAthletes->item(i);
            // Section -1 takes the last tab-separated field of the detail, which is the gender the
            // user reads. The next check holds it against the gender stored on the item.
            listed.emplace_back(TDM::ListItemData(item, "name"), TDM::ListItemDetail(item).section('\t', -1));
            EXPECT_EQ(TDM::ListItemData(item, "gender"), listed.back().second);
        }
        std::vector<std::pair<QString, QString>> expected;
        for (const auto& [name, gender] : s.athletes)
            expected.emplace_back(utf8Text(name), utf8Text(gender));
        // Pairs of name and gender are compared as a list, so a missing athlete or a changed order
        // fails too.
        EXPECT_EQ(listed, expected) << s.sport;
    }
}

TEST_F(EntryListsTest, EventListRightsByRoleYearAndClass)
{
    struct Case {
        const char* what;
        int role, power, mode, gameClass;
        const char* enrollYear;
        const char* typedTeam;
        const char* queryflag;
        int listMode;
    };
    // Query flag 0 goes with list mode 1, and flag 1 with mode 0. The manager, role 22, gets the
    // first pair when the login's year is the game's, 2024, and the second for 2023 in mode 0.
    // Role 20 gets the first pair in a class 1 game, by its year or with a typed team. In class 0
    // it gets the second, although both year and team are given.
    const Case cases[] = {
        {"manager of the year, query", 22, 9, 0, 0, "2024", "", "0", 1},
        {"manager of another year, query", 22, 9, 0, 0, "2023", "", "1", 0},
        {"manager below power 9", 22, 8, 1, 0, "2024", "", "0", 1},
        {"declaring unit, class 1, typed team", 20, 0, 1, 1, "2023", "一中", "0", 1},
        {"declaring unit, class 1, its year", 20, 0, 0, 1, "2024", "", "0", 1},
        {"declaring unit, class 0", 20, 0, 0, 0, "2024", "一中", "1", 0},
    };
    open();
    for (const Case& c : cases) {
        // All cases run on the one page opened above, so each sets every input anew; a value left
        // out would carry over from the case before. The mode is changed on the page directly,
        // without reopening it.
        DM->Login.userflag = c.role;
        DM->Login.userpower = c.power;
        DM->Login.enrollyear = c.enrollYear;
        page->EntryMode = c.mode;
        page->CurGameClass = c.gameClass;
        page->edtEntryDelegations->setText(utf8Text(c.typedTeam));
        server().clearRequests();
        page->LoadEventList(1, "TJ", "A0001");
        EXPECT_EQ(lastRequest("Interface_Entry_Function", "eventlist").value("queryflag"), c.queryflag) << c.what;
        EXPECT_EQ(page->EventListMode, c.listMode) << c.what;
    }
}

TEST_F(EntryListsTest, EventInfoRewritesOneItemAndKeepsTheCount)
{
    open();
    clickSport("TJ");
    page->CurAthleteId = "A0002";
    page->CurAthleteName = utf8Text("刘子豪");
    page->LoadEventList(1, "TJ", "A0002");
    ASSERT_EQ(page->EnteredEventCount, 1);
    // Kept to show later that reloading one event leaves the label alone.
    const QString counts = page->lbEntryCounts->text();
    QListWidgetItem* item = page->ListEntry->item(1);
    // The event must not be entered yet, or the change to 1 after the insert would show nothing.
    ASSERT_EQ(TDM::ListItemData(item, "entryflag"), "0");

    // The athlete entered meanwhile (another client): the event shows it.
    devserver::demoQuery(database,
                         "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
                         "GroupID, DelegationID, EntryNo) values ('DEMO01', 1, 'TJ', 'TJ0102', 'N0100', 'A0002', "
                         "'TJ01', 'D02', '1')",
                         {}, true);
    // The request names the event by the page's current sport and event, so both are set here to
    // match the item that is passed in.
    page->CurEventSportId = "TJ";
    page->CurEventId = "TJ0102";
    server().clearRequests();
    page->LoadEventInfo(item);
    const auto request = lastRequest("Interface_Entry_Function", "eventinfo");
    // Unlike the event list's request, this one carries no functype, and it adds the eventid.
    EXPECT_EQ(request.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                        "gameid", "sportid", "eventid", "athleteid", "testmode"}));
    EXPECT_EQ(TDM::ListItemData(item, "entryflag"), "1");
    EXPECT_EQ(TDM::ListItemData(item, "entryid"), "N0100");
    EXPECT_EQ(TDM::ListItemData(item, "eventtitle"), utf8Text("男子甲组跳远"));
    EXPECT_EQ(TDM::ListItemDetail(item), utf8Text("已报名"));
    EXPECT_EQ(page->ListEntry->currentItem(), item);
    // The athlete now has two entries in the database, but the label still shows the count from
    // the last full load. LoadEventInfo rewrites the one item and does not recount.
    EXPECT_EQ(page->lbEntryCounts->text(), counts);

    // When the reload fails, the label is emptied and the panel disabled, so the earlier count
    // does not stay on show.
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "x"), "eventinfo");
    page->LoadEventInfo(item);
    EXPECT_EQ(page->lbEntryCounts->text(), "");
    EXPECT_FALSE(page->plAthleteInfo->isEnabled());
}

// Each entry user picks among the athletes the server gives that user: a
// unit's own, the manager every athlete of the sport.
TEST_F(EntryListsTest, EachRoleListsItsOwnAthletes)
{
    struct Case {
        int role;
        const char* userid;
        const char* staff;
        const char* unit;
        QStringList athletes;
    } cases[] = {
        {22, "13800000001", "S0001", "示范市体育局", {"A0001", "A0002", "A0003", "A0004", "A0005", "A0006"}},
        {20, "13800000003", "S0003", "示范市第一中学", {"A0001", "A0004"}},
        {30, "13800000002", "S0002", "示范市体育运动学校", {"A0003", "A0006"}},
        {23, "13800000002", "S0002", "示范市体育运动学校", {"A0003", "A0006"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userid);
        DM->Login.userflag = c.role;
        DM->Login.userid = c.userid;
        DM->Login.staffid = c.staff;
        DM->Login.unit = utf8Text(c.unit);
        // The session user is built from the login fields, so this has to follow their change and
        // come before the new page sends its first request. Otherwise the server would answer for
        // the user of the previous case.
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
        page = std::make_unique<TFrmEntry>();
        open();
        clickSport("TJ");
        QStringList listed;
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            listed << TDM::ListItemData(page->ListAthletes->item(i), "athleteid");
        EXPECT_EQ(listed, c.athletes);
        // The manager's list spans several units, so the comparison with the login's unit is left
        // out for role 22 by the loop's own condition.
        for (int i = 0; c.role != 22 && i < page->ListAthletes->count(); ++i)
            EXPECT_EQ(TDM::ListItemData(page->ListAthletes->item(i), "unit"), utf8Text(c.unit));
    }
}
