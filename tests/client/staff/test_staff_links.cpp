// The lists linked to a shown record: which show, their loaders, the change
// requests and what they reload, the delete menu and the armed declaring unit.
#include "StaffTestSupport.h"

#include "ComboEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

// Shows a record on the page and checks the lists that hang on it: sports, games, athletes and
// declaring units. Most tests open the account list, show a record, clear the recorded requests,
// act as the user would and then compare the request sent with the reloaded list. Questions are
// answered in advance through DialogService.
class StaffLinksTest : public StaffTest {
protected:
    // Opening with -35 ticks the box for approved accounts, so it is unticked and the query run
    // again. A failed assertion here returns from this helper alone; the calling test carries on.
    void openAccounts()
    {
        // Every account, whatever its state.
        open(-35, 0, false);
        page->chkOnlyOK->setChecked(false);
        page->RunStaffQuery();
        ASSERT_GT(page->ListAthletes->count(), 0);
    }

    // The row's delete button pressed, then the menu's item taken.
    void deleteRow(TItemListView* list, int row)
    {
        // The pressed row has to reach the delete action through the page itself: nothing here
        // selects the row or passes it on.
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        const QRect button = list->buttonRect(item);
        ASSERT_FALSE(button.isEmpty());
        // Item views take mouse events on their viewport, so the click goes there and not to the
        // list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
        ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        // An open popup menu takes the mouse input, so it is closed before the test goes on. The
        // action is then triggered directly, without a click on the menu.
        page->pmDeleteList->hide();
        page->mDeleteListItem->trigger();
    }
};

TEST_F(StaffLinksTest, PanelsShownByRecordTypeAndPower)
{
    // Managers and units each appear with two powers, because the power alone switches their
    // sports panel: S0507 shows it and S0001 does not, S0502 does and S0501 does not.
    const struct {
        const char* staffId;
        bool sports, games, athletes, unitDeclare;
    } cases[] = {
        {"S0201", true, false, true, false},    // a coach: sports and linked athletes
        {"S0507", true, true, false, false},    // a manager below power 9: games and sports
        {"S0001", false, true, false, false},   // a manager of power 9: games only
        {"S0502", true, false, false, true},    // a unit of power 2
        {"S0501", false, false, false, true},   // a unit of power 9
        {"S0506", false, false, true, false},   // a parent
    };
    openAccounts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staffId);
        show(c.staffId);
        EXPECT_EQ(!page->plStaffSports->isHidden(), c.sports);
        EXPECT_EQ(!page->plStaffGames->isHidden(), c.games);
        EXPECT_EQ(!page->plStaffAthlete->isHidden(), c.athletes);
        EXPECT_EQ(!page->Layout_UnitDeclare->isHidden(), c.unitDeclare);
        // Showing a record must leave no sport chosen, since a choice in this box sends a request.
        EXPECT_EQ(page->cmbStaffSports->currentIndex(), -1);
        // When both panels are shown, games stands to the right of sports with a gap of 4 pixels.
        if (c.sports && c.games) {
            EXPECT_EQ(page->plStaffGames->x(), page->plStaffSports->x() + page->plStaffSports->width() + 4);
        }
    }
    show("S0201");
    ASSERT_EQ(page->ListAthlete->count(), 1);
    // The identity number is masked down to its first four and last four digits:
    // 110101200703170019 appears as 1101****0019.
    EXPECT_EQ(page->ListAthlete->item(0)->text(), u8("郝浩宇【1101****0019】"));
    show("S0507");
    ASSERT_EQ(page->ListStaffGames->count(), 1);
    EXPECT_EQ(TDM::ListItemDetail(page->ListStaffGames->item(0)), u8("序号：1\t2024年"));
    // Registration modes keep the sports panel hidden; competition staff show it.
    open(23, 1, false);
    page->ShowStaff("S0201");
    // The same coach had the panel in the account list, so it is the mode that hides it.
    EXPECT_TRUE(page->plStaffSports->isHidden());
    open(26, 10, false);
    page->ShowStaff("S0401");
    EXPECT_FALSE(page->plStaffSports->isHidden());
    EXPECT_FALSE(page->Layout_UnitDeclare->isHidden());
}

TEST_F(StaffLinksTest, LoadersQuoteTheirValues)
{
    openAccounts();
    server().clearRequests();
    // The quote inside the value must arrive doubled, as 'a''b'; left single, it would end the SQL
    // string early.
    page->LoadStaffGames("a'b");
    page->LoadStaffSubUnits("a'b");
    const auto sql = server().requests("APP_Open_Sql");
    // Guards the index below, which would wrap around if fewer than two queries were recorded.
    ASSERT_GE(sql.size(), 2u);
    // Counted from the end: the last query but one belongs to the games loader, the last to the
    // sub-units loader.
    EXPECT_NE(sql[sql.size() - 2].sqlText.find("a.StaffID = 'a''b' order by a.GameID desc"), std::string::npos)
        << sql[sql.size() - 2].sqlText;
    EXPECT_NE(sql.back().sqlText.find("fUnitName = 'a''b' order by fUnitName_Declare"), std::string::npos)
        << sql.back().sqlText;
}

TEST_F(StaffLinksTest, SportAndGameChangesReloadTheirLists)
{
    openAccounts();
    show("S0201");
    ASSERT_EQ(page->ListSports->count(), 1);
    server().clearRequests();
    // Choosing the entry is enough to send the request; there is no button to press.
    PageDrive::chooseItem(page->cmbStaffSports, page->cmbStaffSports->findText(u8("游泳")));
    const auto added = titled("Interface_Staff_Function", "sportnew");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(keysOf(added[0]), "orgid userid mstaffid staffid functionpass sport functitle");
    EXPECT_EQ(added[0].value("sport"), "游泳");
    // The list has grown from one to two, so it was loaded again after the change.
    EXPECT_EQ(page->ListSports->count(), 2);
    // The pass was read again first.
    EXPECT_FALSE(server().requests("APP_Open_Sql").empty());

    // The pressed row is the one deleted, not the one selected before.
    page->ListSports->setCurrentRow(1);
    // The question comes up when the menu's action is triggered inside deleteRow, so the answer is
    // queued first.
    DialogService::PushAnswer(DialogService::Yes);
    deleteRow(page->ListSports, 0);
    const auto removed = titled("Interface_Staff_Function", "sportdelete");
    ASSERT_EQ(removed.size(), 1u);
    // Row 0 holds 篮球 while row 1, the added 游泳, was selected; taking the selection would have
    // deleted the wrong sport.
    EXPECT_EQ(removed[0].value("sport"), "篮球");
    EXPECT_EQ(page->ListSports->count(), 1);

    show("S0507");
    PageDrive::chooseItem(page->cmbStaffGame, 0);
    const auto game = titled("Interface_Staff_Function", "gamenew");
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(keysOf(game[0]), "orgid userid mstaffid functionpass staffid gamename functitle");
    // The game goes as its name and a second part joined by "|", not as the bare name.
    EXPECT_EQ(game[0].value("gamename"), "示范市第一届运动会|1");
    // No must end the deletion before any request is made.
    DialogService::PushAnswer(DialogService::No);
    deleteRow(page->ListStaffGames, 0);
    EXPECT_TRUE(titled("Interface_Staff_Function", "gamedelete").empty());
}

TEST_F(StaffLinksTest, DeclaringUnitsAndTheArmedCombo)
{
    openAccounts();
    show("S0505");
    EXPECT_EQ(page->cmbUnitDeclare->currentText(), u8("示范市第一中学初中部"));
    EXPECT_TRUE(page->cmbUnitDeclare->isEnabled());
    server().clearRequests();
    // A change made by the page sends nothing.
    page->cmbUnitDeclare->setCurrentIndex(1);
    EXPECT_TRUE(titled("Interface_Staff_Function", "unitdeclare").empty());
    // Shows the record again to bring back its stored unit. The box stands at index 1 after the
    // step above, and setting the same index once more would raise no change signal.
    page->ShowStaff("S0505");
    // The user's choice asks, and sends on Yes.
    PageDrive::enterField(page->cmbUnitDeclare);
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbUnitDeclare->setCurrentIndex(1);
    auto sent = titled("Interface_Staff_Function", "unitdeclare");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), "orgid userid mstaffid staffid functionpass unitdeclare functitle");
    EXPECT_EQ(sent[0].value("unitdeclare"), "示范市第一中学高中部");
    // The page's own note of the unit must follow the accepted change.
    EXPECT_EQ(page->ShownUnitDeclare, u8("示范市第一中学高中部"));
    // A double-click clears, after the question.
    page->ShowStaff("S0505");
    // The record was shown again, so the field is entered anew before the double click.
    PageDrive::enterField(page->cmbUnitDeclare);
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseDClick(page->cmbUnitDeclare, Qt::LeftButton);
    sent = titled("Interface_Staff_Function", "unitdeclare");
    // The total since the record was cleared: the choice made above and this clearing.
    ASSERT_EQ(sent.size(), 2u);
    // Clearing is sent through the same request with an empty unit.
    EXPECT_EQ(sent[1].value("unitdeclare"), "");

    // Enter in the new-unit field adds a second-level unit of the record's unit.
    show("S0501");
    const int before = page->ListResult->count();
    // The field is still empty, so Enter must send nothing.
    PageDrive::pressEnter(page->edtUnitDeclare);
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "newsubunit").empty());
    PageDrive::type(page->edtUnitDeclare, u8("新二级单位"));
    PageDrive::pressEnter(page->edtUnitDeclare);
    const auto unit = titled("Interface_Org_Para_Function", "newsubunit");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(keysOf(unit[0]), "orgid userid mstaffid staffid functionpass unitname unitdeclare functitle");
    // This is the unit of the shown record, under which the new one is placed, not the text just
    // typed.
    EXPECT_EQ(unit[0].value("unitname"), "示范市第一中学");
    // The new unit adds exactly one row to the result list.
    EXPECT_EQ(page->ListResult->count(), before + 1);
    EXPECT_TRUE(page->edtUnitDeclare->text().isEmpty());
}

TEST_F(StaffLinksTest, AthleteLinkAndUnlink)
{
    openAccounts();
    show("S0506");
    ASSERT_EQ(page->ListAthlete->count(), 1);
    server().clearRequests();
    PageDrive::type(page->edtAthleteIDCard, "110101200703170019");
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::pressEnter(page->edtAthleteIDCard);
    const auto link = titled("Interface_Staff_Function", "link");
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(keysOf(link[0]), "orgid mstaffid functionpass staffid idcard functitle");
    // Unlike a sport change, linking runs no query of its own first, and the longer list checked
    // next is not loaded by one either.
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    EXPECT_EQ(page->ListAthlete->count(), 2) << DialogService::ShownTexts().join('|').toStdString();
    DialogService::PushAnswer(DialogService::Yes);
    // Deletes the first of the two rows; the remaining count shows that the list was refreshed
    // after the unlink request.
    deleteRow(page->ListAthlete, 0);
    EXPECT_EQ(titled("Interface_Staff_Function", "unlink").size(), 1u);
    EXPECT_EQ(page->ListAthlete->count(), 1);
}

TEST_F(StaffLinksTest, LinkedDataMenuAndForeignTick)
{
    open(23, 1, false);
    page->ShowStaff("S0002");
    // The entries are set up in the handler of this signal, so emitting it is enough and no menu
    // has to be opened.
    emit page->pmFunc_Coach->aboutToShow();
    EXPECT_TRUE(page->mResume->isVisible());
    EXPECT_FALSE(page->mResume_Judge->isVisible());
    page->ShowStaff("S0003");
    emit page->pmFunc_Coach->aboutToShow();
    EXPECT_FALSE(page->mResume->isVisible());
    EXPECT_TRUE(page->mResume_Judge->isVisible());
    EXPECT_TRUE(page->mTraining->isVisible());
    // The tick opens gender and birthday only while the record is edited.
    page->ShowStaff("S0002");
    // The tick has an effect on the fields once editing has begun, so the record is put into
    // editing first.
    PageDrive::click(page->btnModify_Staff);
    PageDrive::clickTick(page->chkIsForeign);
    EXPECT_TRUE(page->edtGender->isEnabled());
    PageDrive::clickTick(page->chkIsForeign);
    // Taking the tick away must lock the field again while the record is still being edited.
    EXPECT_FALSE(page->edtGender->isEnabled());
}

// The accounts' linked lists follow the record's type and power alone: every
// row of the rule, the powers on both sides of each set and bound, for
// sessions whose role or power the account layout offers the lists to and
// for sessions it does not.
TEST_F(StaffLinksTest, AccountListsByTheRecordForEverySession)
{
    // Types 20, 24 and 34 show sports at powers 2, 6 and 7 under function type 2, but not in the
    // rows with function type 10. Type 30 shows them at 0, 1, 2 and 6, and at 2 under function
    // type 10 as well. Type 22 loses them at power 9, while 23 and 27 have them at both powers
    // tested. Games belong to 22 and 27, athletes to 23 and 29.
    const struct {
        int type, power, orgFunc;
        bool sports, games, athletes;
    } rows[] = {
        {23, 0, 2, true, false, true},   {23, 9, 10, true, false, true},
        {20, 1, 2, false, false, false}, {20, 2, 2, true, false, false},  {20, 3, 2, false, false, false},
        {20, 5, 2, false, false, false}, {20, 6, 2, true, false, false},  {20, 7, 2, true, false, false},
        {20, 8, 2, false, false, false}, {20, 2, 10, false, false, false},
        {24, 1, 2, false, false, false}, {24, 2, 2, true, false, false},  {24, 6, 2, true, false, false},
        {24, 7, 2, true, false, false},  {24, 8, 2, false, false, false}, {24, 6, 10, false, false, false},
        {34, 1, 2, false, false, false}, {34, 2, 2, true, false, false},  {34, 3, 2, false, false, false},
        {34, 6, 2, true, false, false},  {34, 7, 2, true, false, false},  {34, 8, 2, false, false, false},
        {34, 7, 10, false, false, false},
        {30, 0, 2, true, false, false},  {30, 1, 2, true, false, false},  {30, 2, 2, true, false, false},
        {30, 3, 2, false, false, false}, {30, 5, 2, false, false, false}, {30, 6, 2, true, false, false},
        {30, 7, 2, false, false, false}, {30, 2, 10, true, false, false},
        {22, 8, 2, true, true, false},   {22, 9, 2, false, true, false},
        {27, 0, 2, true, true, false},   {27, 9, 2, true, true, false},
        {29, 0, 2, false, false, true},  {26, 2, 2, false, false, false}, {28, 9, 2, false, false, false},
    };
    // Five sessions on two pages give ten layouts, and the whole rule table runs on each with the
    // same expected values: neither the session nor the page may change the result.
    const struct {
        int role, power;
    } sessions[] = {{22, 9}, {20, 8}, {30, 9}, {27, 9}, {24, 2}};
    const struct {
        int mode, type;
    } pages[] = {{0, -35}, {9, 24}};
    for (const auto& s : sessions)
        for (const auto& p : pages) {
            signIn(s.role, s.power);
            open(p.type, p.mode, false);
            // The approved tick and the user type are both cleared to widen the query. Any row
            // will do for the click below, because the record behind it is replaced.
            page->chkOnlyOK->setChecked(false);
            page->cmbUserType->setCurrentIndex(-1);
            PageDrive::click(page->btnQuery);
            ASSERT_GT(page->ListAthletes->count(), 0);
            for (const auto& r : rows) {
                SCOPED_TRACE(QStringLiteral("session %1/%2, mode %3, record %4 of power %5, function type %6")
                                 .arg(s.role)
                                 .arg(s.power)
                                 .arg(p.mode)
                                 .arg(r.type)
                                 .arg(r.power)
                                 .arg(r.orgFunc)
                                 .toStdString());
                // Changed without opening the page again, so the page has to read it at the moment
                // a record is shown.
                DM->Login.orgfunctype = r.orgFunc;
                // The row's type and power go into a made-up record X1 with one linked athlete,
                // present even for types that must not show the athlete list.
                const QString row = QStringLiteral(
                                        R"([{"staffid":"X1","stafftype":"%1","userpower":"%2","athletelist":[)"
                                        R"({"name":"郝浩宇","idcard":"110101200703170019","sports":"田径","unit":"U",)"
                                        R"("athleteid":"A1","athletetype":"1"}]}])")
                                        .arg(r.type)
                                        .arg(r.power);
                // Queued before the click and good for one request, so the record is replaced
                // while the sports request that may follow gets its usual answer.
                server().answerOnce(devserver::Role::Org, "Interface_Staff_Function",
                                    devserver::Reply::rows(parsedJson(row.toUtf8().constData()), 8));
                server().clearRequests();
                clickItem(page->ListAthletes, page->ListAthletes->item(0));
                // Makes sure the made-up record is the one on the page; otherwise the checks below
                // would judge an account from the database.
                ASSERT_EQ(page->ShownStaffId, "X1");
                EXPECT_EQ(!page->plStaffSports->isHidden(), r.sports);
                EXPECT_EQ(!page->plStaffGames->isHidden(), r.games);
                EXPECT_EQ(!page->plStaffAthlete->isHidden(), r.athletes);
                // A hidden sports panel must not ask for its list at all, and a shown one asks
                // once.
                EXPECT_EQ(titled("Interface_Staff_Function", "staffsports").size(), r.sports ? 1u : 0u);
                if (r.athletes) {
                    ASSERT_EQ(page->ListAthlete->count(), 1);
                    EXPECT_EQ(page->ListAthlete->item(0)->text(), u8("郝浩宇【1101****0019】"));
                }
            }
        }
}
