// The coach history list in its gun view (the holding menu and ending a
// holding) and the record lists that mark the record changed when they close.
#include "AthleteRecordSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

using devserver::Reply;
using devserver::Role;

// The record shown from a scripted answer; the gun holdings and their writes
// from the demo database (A00003 holds G2023001 and held G2023002).
class AthleteCoachHistoryTest : public AthleteRecordTest {
protected:
    void configure(devserver::Config& config) override
    {
        // Each test gets its own freshly seeded database, so a holding ended in one test is still
        // in force in the next. The path is handed over only after seeding succeeded.
        ASSERT_TRUE(databaseFolder.isValid());
        const std::string database = QDir(databaseFolder.path()).filePath("demo.db").toStdString();
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(database, error, {"demo.sql", "demo_games.sql", "demo_lists.sql", "demo_judge.sql", "demo_athlete.sql", "demo_staff.sql"})) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        // The base set-up comes first, since the lines after it use server() and DM.
        AthleteRecordTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        // Passes the ids on after they were set above. They come back in the holding writes as
        // DEMO01 and S0001|FP.
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
    }

    // Function 42 (the athletes of the gun register) with the demo gun holder shown.
    void showGunHolder(int role, bool changeable)
    {
        // The role goes into both the login and the page's context, so the two agree.
        DM->Login.userflag = role;
        page->SetAthleteContext(role, DM->Login.staffid, 29, 0, QString(), false, false, changeable, 42, -1);
        page->SetViewKind(5);
        page->OpenAthletePage(nullptr);
        // The answer must be in place before ShowAthlete(), which asks for the record. Only the
        // record is scripted; the holdings come from the database.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        recordReply({{"athleteid", "A00003"}, {"athletetype", "29"}, {"unit", "示范市体育运动学校"}}),
                        "athleteinfo");
        page->ShowAthlete("A00003");
    }

    QListWidgetItem* holding(const char* gunId) const
    {
        // Matches the gun id stored with the item and not a row number, so the list order does not
        // matter. A missing gun is reported as a failure and gives null, which pressButton()
        // refuses.
        for (int i = 0; i < page->ListCoachHistory->count(); ++i)
            if (TDM::ListItemData(page->ListCoachHistory->item(i), "gunid") == QLatin1String(gunId))
                return page->ListCoachHistory->item(i);
        ADD_FAILURE() << "no holding of " << gunId;
        return nullptr;
    }

    // Presses the item's button with the mouse, as the user does.
    void pressButton(QListWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QRect button = page->ListCoachHistory->buttonRect(item);
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseClick(page->ListCoachHistory->viewport(), Qt::LeftButton, {}, button.center());
    }

    std::vector<devserver::RecordedRequest> holdingWrites() const
    {
        // The cast lets a const helper call server(); the recorded requests are only read.
        return const_cast<AthleteCoachHistoryTest*>(this)->server().requests("APP_Gun_SetAthlete");
    }

    int holdingQueries() const
    {
        // Different queries share the method APP_Open_Sql, so the holding queries are told apart
        // by their SQL text. The comparison adds 1 for a match and 0 otherwise.
        int n = 0;
        for (const auto& r : const_cast<AthleteCoachHistoryTest*>(this)->server().requests("APP_Open_Sql"))
            n += r.sqlText.find("from Info_Athlete_Gun") != std::string::npos;
        return n;
    }

    // Lives as long as the fixture object; its destructor removes the folder and the database in
    // it.
    QTemporaryDir databaseFolder;
};

TEST_F(AthleteCoachHistoryTest, TheGunViewListsTheAthletesHoldings)
{
    showGunHolder(20, true);
    // Kind 1 is the list of gun holdings; the coach view's test below expects 0.
    EXPECT_EQ(page->HistoryListKind, 1);
    ASSERT_EQ(page->ListCoachHistory->count(), 2);
    QListWidgetItem* held = holding("G2023001");
    QListWidgetItem* ended = holding("G2023002");
    ASSERT_TRUE(held && ended);
    EXPECT_EQ(held->text(), u8("蒋诗涵\t气步枪(G2023001)"));
    EXPECT_EQ(TDM::ListItemDetail(held), u8("示范市体育运动学校\t起始时间：2023-05-10\t截止时间："));
    // An ended holding carries an end date and the closing mark 已解除; one in force leaves the end
    // date empty after its label.
    EXPECT_EQ(TDM::ListItemDetail(ended),
              u8("示范市体育运动学校\t起始时间：2023-05-10\t截止时间：2024-01-15\t已解除"));
    EXPECT_EQ(TDM::ListItemData(held, "isinduty"), "1");
    EXPECT_EQ(TDM::ListItemData(ended, "isinduty"), "0");
    EXPECT_EQ(page->ListCoachHistory->itemButtonText(held), u8("操作"));
    // A holding is no coach period: clicking it opens no date panel.
    page->ListCoachHistoryItemClick(nullptr, held);
    EXPECT_TRUE(page->plCoachTime->isHidden());
}

TEST_F(AthleteCoachHistoryTest, TheHoldingMenuOpensForAHoldingInForceToAChangingUnitUser)
{
    struct Case {
        const char* gunId;  // G2023001 in force, G2023002 ended
        bool changeable;    // edit mode 3, else 4
        int role;
        bool menu;
    };
    // All eight combinations of the three conditions. Only a holding in force, on a changeable
    // page, for role 20 opens the menu.
    const Case cases[] = {
        {"G2023001", true, 20, true},   {"G2023001", true, 22, false},  {"G2023001", false, 20, false},
        {"G2023001", false, 22, false}, {"G2023002", true, 20, false},  {"G2023002", true, 22, false},
        {"G2023002", false, 20, false}, {"G2023002", false, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gunId) + (c.changeable ? " mode 3 role " : " mode 4 role ") + std::to_string(c.role));
        showGunHolder(c.role, c.changeable);
        ASSERT_EQ(page->PageEditMode, c.changeable ? 3 : 4);
        QListWidgetItem* item = holding(c.gunId);
        pressButton(item);
        // The press selects the item even when no menu follows.
        EXPECT_EQ(page->ListCoachHistory->currentItem(), item);
        EXPECT_EQ(page->pmGunCancel->isVisible(), c.menu);
        if (c.menu) {
            // At the pointer over the list.
            const QPoint at = page->ListCoachHistory->viewport()->mapToGlobal(
                page->ListCoachHistory->buttonRect(item).center());
            // Qt may shift a menu to keep it on the screen, so it is enough that the menu covers
            // the pointer or starts exactly at it.
            EXPECT_TRUE(page->pmGunCancel->geometry().contains(at) || page->pmGunCancel->pos() == at);
        }
        // Closes the menu so the next case does not find it still visible.
        page->pmGunCancel->hide();
    }
    EXPECT_TRUE(holdingWrites().empty());
}

TEST_F(AthleteCoachHistoryTest, TheCoachViewsButtonsOpenNoMenu)
{
    DM->Login.orgfunctype = 6;
    DM->Login.userflag = 20;
    page->SetAthleteContext(20, DM->Login.staffid, 11, 0, QString(), false, false, true, 3, -1);
    page->OpenAthletePage(nullptr);
    JsonValue row = recordRow();
    // The entry is in force, and role and page would allow changes, so the missing menu can only
    // come from the kind of list.
    row.add("schoolcoachlist", parsedJson(R"([{"name":"周文斌","ismain":"1","isduty":"1","staffid":"S1","id":"7",
                                               "startdate":"2020-09-01","enddate":"","isinduty":"1"}])"));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8), "athleteinfo");
    page->ShowAthlete("A1");
    ASSERT_EQ(page->HistoryListKind, 0);
    ASSERT_EQ(page->ListCoachHistory->count(), 1);
    page->plCoachHistory->show();
    pressButton(page->ListCoachHistory->item(0));
    EXPECT_FALSE(page->pmGunCancel->isVisible());
}

TEST_F(AthleteCoachHistoryTest, EndingAHoldingSendsItsAthleteAndGunAndReloadsTheList)
{
    showGunHolder(20, true);
    pressButton(holding("G2023001"));
    ASSERT_TRUE(page->pmGunCancel->isVisible());
    ASSERT_EQ(page->mGunCancel->text(), u8("终止持枪"));
    // The holding ends once the user confirms.
    DialogService::PushAnswer(DialogService::Yes);
    // Triggering the action runs its command without a click on the menu. The menu therefore does
    // not close by itself and is hidden on the next line.
    page->mGunCancel->trigger();
    page->pmGunCancel->hide();
    const auto writes = holdingWrites();
    ASSERT_EQ(writes.size(), 1u);
    // The first two arguments are left out of the comparison. The rest are the organisation, the
    // staff id, the athlete, the gun and a closing -1.
    EXPECT_EQ(std::vector<std::string>(writes[0].args.begin() + 2, writes[0].args.end()),
              (std::vector<std::string>{"DEMO01", "S0001|FP", "A00003", "G2023001", "-1"}));
    // The one text is the question; success adds no message of its own.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);
    // The reloaded list shows the holding ended, and its menu no more.
    ASSERT_EQ(page->ListCoachHistory->count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(TDM::ListItemDetail(page->ListCoachHistory->item(i)).endsWith(u8("\t已解除"))) << i;
    // The item is looked up again, because the list was reloaded after the write.
    pressButton(holding("G2023001"));
    EXPECT_FALSE(page->pmGunCancel->isVisible());
    // An ended holding sends nothing even when its command is reached.
    page->mGunCancelClick(nullptr);
    EXPECT_EQ(holdingWrites().size(), 1u);
}

TEST_F(AthleteCoachHistoryTest, ARefusedEndShowsTheServersTextAndKeepsTheList)
{
    showGunHolder(20, true);
    // Only the next call is refused; the answer must be set before the command is triggered.
    server().answerOnce(Role::Org, "APP_Gun_SetAthlete", Reply::error(-1, "该枪支正在比赛中使用！"));
    pressButton(holding("G2023001"));
    // Counted after the list was loaded and before the command, so an equal count afterwards
    // proves that the refusal caused no reload.
    const int queries = holdingQueries();
    DialogService::PushAnswer(DialogService::Yes);
    page->mGunCancel->trigger();
    page->pmGunCancel->hide();
    EXPECT_EQ(holdingWrites().size(), 1u);
    // Two texts: the question first, then the server's message at index 1.
    ASSERT_EQ(DialogService::ShownTexts().size(), 2);
    EXPECT_EQ(DialogService::ShownTexts()[1], u8("该枪支正在比赛中使用！"));
    EXPECT_EQ(holdingQueries(), queries);
    EXPECT_EQ(TDM::ListItemData(holding("G2023001"), "isinduty"), "1");
}

// ---- the record lists' closing ----------------------------------------------------------

class AthleteRecordListCloseTest : public AthleteRecordTest {
protected:
    // The record in change mode, nothing changed yet.
    void editRecord()
    {
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        showRecord(22, 3);
        page->btnModify_AthleteClick(nullptr);
        ASSERT_TRUE(page->EditingFlag);
        ASSERT_FALSE(page->ChangedFlag);
        // Disabled by hand, so that an enabled button later can only come from closing a list.
        page->btnSave_Athlete->setEnabled(false);
    }

    // The box offers two items with the first chosen; its list opens and
    // closes with Escape, so the choice stays as it was.
    static void closeUnchanged(QComboBox* box, int chosen = 0)
    {
        // Replaces whatever the record put into the box, so every box is tested with the same two
        // items.
        box->clear();
        box->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        box->setCurrentIndex(chosen);
        box->showPopup();
        QWidget* popup = box->view()->window();
        ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }, 2000)) << box->objectName().toStdString();
        // Escape closes the list without accepting an item, so whatever the page does next is due
        // to the closing and not to a new choice.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !popup->isVisible(); }, 2000));
        // Lets events still waiting after the close run before the caller checks the page.
        QCoreApplication::processEvents();
        EXPECT_EQ(box->currentIndex(), chosen);
    }

    // Counts the requests of every method, so callers compare a value taken before with one taken
    // after.
    std::size_t sentCount() const { return const_cast<AthleteRecordListCloseTest*>(this)->server().requests().size(); }
};

TEST_F(AthleteRecordListCloseTest, ClosingARecordListUnchangedMarksTheRecordChangedAndSendsNothing)
{
    struct Case {
        const char* box;
        int chosen;     // -1: no item chosen
        bool changed;
    };
    const Case cases[] = {
        {"cmbGrade_Athlete", 0, true},  {"cmbCounty", 0, true},        {"cmbQuality", 0, true},
        {"cmbBoardFeelType", 0, true},  {"cmbDormBuildingNo", 0, true}, {"cmbBoardStandard", 0, true},
        {"cmbAthleteFlag_Athlete", 0, true}, {"cmbNationality", 0, true}, {"cmbClassID", 0, true},
        {"cmbUnit_Athlete", 0, true},   {"cmbSport_Athlete", 0, true},
        // The unit and sport count only with an item chosen; the others without one too.
        {"cmbUnit_Athlete", -1, false}, {"cmbSport_Athlete", -1, false}, {"cmbDormBuildingNo", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " chosen " + std::to_string(c.chosen));
        // Showing the record anew for each case resets the changed flag and the save button;
        // otherwise one case's mark would carry over to the next.
        editRecord();
        // Taken after editRecord(), so requests made while showing the record do not count.
        const std::size_t sent = sentCount();
        closeUnchanged(control<QComboBox>(c.box), c.chosen);
        EXPECT_EQ(page->ChangedFlag, c.changed);
        EXPECT_EQ(page->btnSave_Athlete->isEnabled(), c.changed);
        EXPECT_EQ(sentCount(), sent);
    }
}

TEST_F(AthleteRecordListCloseTest, OutsideChangeModeClosingDoesNothing)
{
    DM->Login.userflag = 22;
    DM->Login.userpower = 9;
    showRecord(22, 3);
    ASSERT_FALSE(page->EditingFlag);
    page->cmbGrade_Athlete->clear();
    page->cmbGrade_Athlete->addItems({u8("初一"), u8("初二")});
    page->cmbGrade_Athlete->setCurrentIndex(-1);
    // Set up so that a grade would be found: class 0 has 初二, which is row 1 of the grade list. The
    // index staying at -1 thus shows that the step was skipped.
    page->ClassGrades = {u8("初二"), u8("初一")};
    for (const char* name : {"cmbDormBuildingNo", "cmbUnit_Athlete", "cmbClassID"})
        closeUnchanged(control<QComboBox>(name));
    EXPECT_FALSE(page->ChangedFlag);
    EXPECT_EQ(page->cmbGrade_Athlete->currentIndex(), -1);  // the class brings no grade either
}

TEST_F(AthleteRecordListCloseTest, ClosingTheClassListBringsTheClassesGrade)
{
    editRecord();
    page->cmbGrade_Athlete->clear();
    page->cmbGrade_Athlete->addItems({u8("初一"), u8("初二")});
    // The first class brings its grade too; a grade the grade list lacks leaves no grade chosen.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}};
    // Indexed by the row chosen in the class list. Class 0 gives 初二, row 1 of the grade list;
    // class 1 gives 初一, row 0.
    page->ClassGrades = {u8("初二"), u8("初一")};
    for (const auto& [chosenClass, grade] : cases) {
        // Starts each round with no grade chosen, so a result left from the previous round cannot
        // pass.
        page->cmbGrade_Athlete->setCurrentIndex(-1);
        closeUnchanged(page->cmbClassID, chosenClass);
        EXPECT_EQ(page->cmbGrade_Athlete->currentIndex(), grade) << chosenClass;
    }
    page->ClassGrades = {u8("高一"), u8("初一")};
    // A grade is chosen first, so that -1 afterwards proves the unknown grade 高一 cleared it.
    page->cmbGrade_Athlete->setCurrentIndex(0);
    closeUnchanged(page->cmbClassID, 0);
    EXPECT_EQ(page->cmbGrade_Athlete->currentIndex(), -1);
}
