// The gun register tab against the demo database, as the unit user of a gun
// organisation: the gun list and its count, the gun panel's states, saved
// and deleted guns with the path fields the server reads, the holders of a
// gun with their menu, and the athlete view's choice that gives a gun.

#include "AthleteDemoSupport.h"
#include "HostedPageTestSupport.h"
#include "MainWindowTestSupport.h"

#include "ComboEdit.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>

#include <functional>

namespace {

using devserver::Reply;
using devserver::Role;

// The login's unit in these tests. It is also searched in the unit choices and compared with the
// records, so it has to match the demo data letter by letter.
const QString kSchoolUnit = utf8Text("示范市体育运动学校");

// Works the gun register page against a development server that answers from a freshly seeded
// SQLite database. openRegister is the usual way in; the helpers then act through focus, keys and
// the mouse, because the page takes up a change when a field is left. Results are read from two
// sides: the arguments of the recorded requests, and the panel and lists afterwards. Where the
// database cannot give the wanted reply, answerOnce puts one in its place for a single request.
class AthleteGunTest : public AthleteDemoFixture {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        // A failure here returns before the configuration is given the database, and the message
        // from seeding is printed.
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                   {"demo.sql", "demo_games.sql", "demo_rules.sql", "demo_lists.sql",
                                    "demo_judge.sql", "demo_athlete.sql", "demo_staff.sql", "demo_athlete_guns.sql"}))
            << error;
        config.sqliteDatabase = database;
    }

    // As the main window opens the gun register ("枪支登记管理") for the
    // organisation's unit user; role 22 is the organisation manager.
    void openRegister(int role = 20, bool changeable = true)
    {
        // The login is filled in before the page opens, as the page's choices and lists depend on
        // role and unit.
        DM->Login.userflag = role;
        DM->Login.unit = kSchoolUnit;
        DM->Login.orgfunctype = 10;
        // The last but one argument selects the gun register here; the athlete view test further
        // down passes 42 in its place.
        page->SetAthleteContext(role, DM->Login.staffid, 29, 0, QString(), false, changeable, changeable, 41, -1);
        page->SetViewKind(5);
        page->OpenAthletePage(nullptr);
        // Changeable records mean edit mode 3, otherwise 4. A failed check leaves this helper but
        // does not stop the calling test.
        ASSERT_EQ(page->PageEditMode, changeable ? 3 : 4);
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabGuns);
    }

    void fill(QLineEdit* edit, const QString& text)
    {
        PageDrive::enterField(edit);
        PageDrive::type(edit, text);
        // A real Tab key moves the focus away, and leaving the field is what lets the page compare
        // it and offer saving.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    void choose(QComboBox* box, int row)
    {
        PageDrive::enterField(box);
        PageDrive::chooseItem(box, row);
        // Focus events need an active window, and the popup of the choice may have taken the
        // activation, so it is given back before the field is left.
        QApplication::setActiveWindow(page->window());
        PageDrive::leaveField(box);
    }

    void clickItem(TItemListView* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_TRUE(item);
        // An item outside the visible part cannot be hit by a mouse event, so it is scrolled into
        // view before its position is asked for.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).topLeft() + QPoint(20, 6));
    }

    void pressItemButton(TItemListView* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_TRUE(item);
        list->scrollToItem(item);
        const QRect button = list->buttonRect(item);
        // An empty rectangle means that the item shows no button to press.
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }

    int holderRow(const char* athleteId) const
    {
        // Finds a holding by athlete id, so the tests do not rely on the order of the list. With
        // several holdings of one athlete the first one counts; -1 means none.
        for (int i = 0; i < page->ListGun_Athletes->count(); ++i)
            if (TDM::ListItemData(page->ListGun_Athletes->item(i), "athleteid") == QLatin1String(athleteId))
                return i;
        return -1;
    }

    int gunRow(const QString& gunId) const
    {
        // The same for guns. Here -1 also serves as proof that a deleted gun has left the list.
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "gunid") == gunId)
                return i;
        return -1;
    }

    // A new gun with the four texts that offer saving, and a unit.
    void enterNewGun(const QString& gunId, const QString& brand, bool unit = true)
    {
        click("btnAddGun");
        // The unit is not among the texts that open saving, so it can be left out to test the
        // refusal when saving.
        if (unit)
            choose(page->cmbUnit_Gun, page->cmbUnit_Gun->findText(kSchoolUnit));
        fill(page->edtGunID_Gun, gunId);
        choose(page->cmbGameType_Gun, 1);
        choose(page->cmbMadein_Gun, 1);
        fill(page->edtBrand_Gun, brand);
    }

    std::vector<devserver::RecordedRequest> calls(const char* method)
    {
        // Everything recorded since the last clearRequests, in a copy.
        return server().requests(method);
    }

    // The server's fields after the write prefix (organisation, staff|pass).
    static std::vector<std::string> fieldsOf(const devserver::RecordedRequest& r)
    {
        // Skips the first two arguments. The request has to hold at least those two, or the range
        // would start behind the end.
        return std::vector<std::string>(r.args.begin() + 2, r.args.end());
    }
};

TEST_F(AthleteGunTest, TheTabShowsTheFirstGunWithItsHoldersAndTheCount)
{
    openRegister();
    EXPECT_EQ(page->TabControl1->tabText(page->TabControl1->indexOf(page->tabGuns)), u8("枪支管理"));
    ASSERT_TRUE(page->sbGuns->isAncestorOf(page->plGunInfo));
    ASSERT_TRUE(page->sbGuns->isAncestorOf(page->ListGun_Athletes));
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：3 支枪"));
    ASSERT_EQ(page->ListAthletes->count(), 3);
    // Opening the tab selects the first gun by itself; nothing was clicked yet.
    EXPECT_EQ(page->ListAthletes->currentRow(), 0);

    // The panel, field by field as the demo registered the gun.
    EXPECT_EQ(page->ShownGunId, "G2023001");
    EXPECT_EQ(page->cmbUnit_Gun->currentText(), kSchoolUnit);
    EXPECT_EQ(page->edtGunID_Gun->text(), "G2023001");
    EXPECT_EQ(page->cmbGameType_Gun->currentText(), u8("气步枪"));
    EXPECT_EQ(page->cmbMadein_Gun->currentText(), u8("进口"));
    EXPECT_EQ(page->edtBrand_Gun->text(), u8("华尔特"));
    EXPECT_EQ(page->edtModel_Gun->text(), "LG400");
    EXPECT_EQ(page->edtPrice_Gun->text(), "32000");
    EXPECT_EQ(page->edtBuyDate_Gun->text(), "2023-03-01");
    EXPECT_EQ(page->edtEquipDate->text(), "2023-04-10");
    EXPECT_EQ(page->edtScrapDate->text(), "");
    // A gun in use has no scrap date, and the field cannot be edited.
    EXPECT_FALSE(page->edtScrapDate->isEnabled());
    EXPECT_EQ(page->edtLicenceNo->text(), "QZ2023001");
    EXPECT_EQ(page->edtLicenceDate->text(), "2023-05");

    // Its holders: one in force, one ended.
    ASSERT_EQ(page->ListGun_Athletes->count(), 2);
    // Looked up by athlete id, so either order of the two holders is accepted.
    const int held = holderRow("A00003"), ended = holderRow("SH0001");
    ASSERT_GE(held, 0);
    ASSERT_GE(ended, 0);
    QListWidgetItem* heldItem = page->ListGun_Athletes->item(held);
    EXPECT_EQ(heldItem->text(), u8("蒋诗涵\t气步枪(G2023001)"));
    // A holding in force has an empty end time and no closing mark; the ended one below has both
    // the date and a fourth part.
    EXPECT_EQ(TDM::ListItemDetail(heldItem), u8("示范市体育运动学校\t起始时间：2023-05-10\t截止时间："));
    EXPECT_EQ(page->ListGun_Athletes->itemButtonText(heldItem), u8("操作"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListGun_Athletes->item(ended)),
              u8("示范市体育运动学校\t起始时间：2023-04-12\t截止时间：2023-05-09\t已解除"));
    EXPECT_EQ(TDM::ListItemData(page->ListGun_Athletes->item(ended), "isinduty"), "0");

    // Another gun of the list.
    clickItem(page->ListAthletes, 1);
    // Choosing another item changes the panel and brings that gun's own holders.
    EXPECT_EQ(page->ShownGunId, "G2023002");
    EXPECT_EQ(page->cmbGameType_Gun->currentText(), u8("气手枪"));
    ASSERT_EQ(page->ListGun_Athletes->count(), 2);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();
}

TEST_F(AthleteGunTest, TheCountTellsAnEmptyListFromAReplyWithoutRows)
{
    openRegister();
    Reply noRows;
    // A reply that succeeds but carries no row array at all, which the page tells apart from an
    // array with no rows.
    noRows.data.reset();
    struct Case {
        const char* what;
        Reply reply;
        const char* count;
    };
    // The three outcomes differ in the count text: nothing registered, zero guns, and no text
    // after an error. The error is also the one that shows a message.
    const Case cases[] = {
        {"no row array", noRows, "没有登记枪支"},
        {"an empty row array", Reply::rows(JsonValue::array(), 8), "共有：0 支枪"},
        {"no reply", Reply::error(-1, "枪支服务暂停！"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        // Used up by the query right below, so each row gets its own reply.
        server().answerOnce(Role::Org, "APP_Gun_Get_List", c.reply);
        click("btnQuery");
        EXPECT_EQ(page->lbAthleteCounts->text(), u8(c.count));
        // Whatever the reason for the missing guns, the list, the holders and the panel all end up
        // empty.
        EXPECT_EQ(page->ListAthletes->count(), 0);
        EXPECT_EQ(page->ListGun_Athletes->count(), 0);
        EXPECT_TRUE(page->ShownGunId.isEmpty());
        EXPECT_TRUE(page->edtGunID_Gun->text().isEmpty());
        EXPECT_TRUE(page->btnAddGun->isEnabled());
        EXPECT_FALSE(page->btnSaveGun->isEnabled());
        // The row without a count text is the one with the error reply.
        const bool failed = std::string(c.count).empty();
        EXPECT_EQ(DialogService::ShownTexts().size(), failed ? 1 : 0);
        // Checked again because EXPECT does not stop the test, and index 0 of an empty list would
        // be out of range.
        if (failed && !DialogService::ShownTexts().isEmpty())
            EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("枪支服务暂停！")));
        // The waiting cursor has to be gone after the error as well.
        EXPECT_EQ(page->ListAthletes->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(page->btnQuery->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(AthleteGunTest, TheListTextCarriesTheUnitOfAManagerOnly)
{
    struct Case {
        int role;
        bool unitChosen;
        const char* unit;  // the field between organisation and the empty one
    };
    // Role 22 sends the chosen unit, or an empty field without a choice. Role 20 sends the field
    // empty even if a unit is chosen.
    for (const Case c : {Case{22, true, "示范县体育局"}, Case{22, false, ""}, Case{20, true, ""}}) {
        SCOPED_TRACE(std::to_string(c.role) + (c.unitChosen ? " unit chosen" : " no unit"));
        openRegister(c.role);
        page->cmbUnit->setCurrentIndex(c.unitChosen ? page->cmbUnit->findText(u8("示范县体育局")) : -1);
        // Opening the register queried the list already; that request must not be counted.
        server().clearRequests();
        click("btnQuery");
        const auto lists = calls("APP_Gun_Get_List");
        ASSERT_EQ(lists.size(), 1u);
        // The first argument is copied from the request itself and so is not checked; the others
        // are fixed.
        EXPECT_EQ(lists[0].args, (std::vector<std::string>{lists[0].args[0], "13800000001|S0001", "DEMO01", c.unit, "", ""}));
    }
}

TEST_F(AthleteGunTest, ThePanelFollowsTheGunStates)
{
    openRegister();
    // A step and the state expected after it; pending is the page's NewRecordFlag.
    struct Case {
        const char* state;
        std::function<void()> enter;
        bool gunIdEnabled, addEnabled, saveEnabled, pending;
    };
    // The rows run in order on one page, and each starts from the state the row before it left, so
    // they cannot be reordered or run alone. The model changed in the third row does not hold the
    // list: the next row clicks another gun and no message appears.
    const Case cases[] = {
        {"showing a gun", [] {}, false, true, false, false},
        // Visiting a field of a shown gun changes nothing.
        {"showing a gun, a field left unchanged", [&] {
             PageDrive::enterField(page->edtBrand_Gun);
             QTest::keyClick(page->edtBrand_Gun, Qt::Key_Tab);
         }, false, true, false, false},
        {"changed", [&] { fill(page->edtModel_Gun, "LG500"); }, false, false, true, false},
        {"empty: the gun no longer exists", [&] {
             // Deleted in the database behind the page's back, so the list still shows an item
             // whose record can no longer be read.
             devserver::demoQuery(database, "delete from Info_Guns where GunID = 'G2023002'", {}, true);
             clickItem(page->ListAthletes, 1);
         }, false, true, false, false},
        {"empty: a list without guns", [&] {
             // An empty list also clears the panel, and a gun can still be added.
             server().answerOnce(Role::Org, "APP_Gun_Get_List", Reply::rows(JsonValue::array(), 8));
             click("btnQuery");
         }, false, true, false, false},
        {"new gun", [&] { click("btnAddGun"); }, true, false, false, true},
        {"new gun, three of the four texts", [&] {
             // Number, type and brand are filled in and made-in is still missing, so saving stays
             // closed; the last row adds made-in and it opens.
             fill(page->edtGunID_Gun, "G2025009");
             choose(page->cmbGameType_Gun, 0);
             fill(page->edtBrand_Gun, u8("神鹰"));
         }, true, false, false, true},
        {"new gun changed, the four texts", [&] { choose(page->cmbMadein_Gun, 0); }, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Taken before the step, to compare with the list after it.
        const int holders = page->ListGun_Athletes->count();
        c.enter();
        EXPECT_EQ(page->edtGunID_Gun->isEnabled(), c.gunIdEnabled);
        EXPECT_EQ(page->btnAddGun->isEnabled(), c.addEnabled);
        EXPECT_EQ(page->btnSaveGun->isEnabled(), c.saveEnabled);
        EXPECT_EQ(page->NewRecordFlag, c.pending);
        // These extra checks are tied to the row's text. If the text in the table changes, it has
        // to change here too, or they no longer run.
        if (std::string(c.state) == "empty: the gun no longer exists") {
            // The panel is empty; the holder list stays as it was.
            EXPECT_TRUE(page->ShownGunId.isEmpty());
            EXPECT_TRUE(page->edtBrand_Gun->text().isEmpty());
            EXPECT_EQ(page->ListGun_Athletes->count(), holders);
        }
        if (std::string(c.state) == "new gun") {
            EXPECT_TRUE(page->ShownGunId.isEmpty());
            // The entry of a new gun starts at the unit.
            EXPECT_TRUE(page->cmbUnit_Gun->hasFocus());
            // The new gun keeps the holders of the gun shown before.
            EXPECT_EQ(page->ListGun_Athletes->count(), holders);
        }
    }
    // None of the steps brings up a message, not even the gun that was gone.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();
}

TEST_F(AthleteGunTest, AnUnsavedNewGunHoldsTheListAndTheQuery)
{
    openRegister();
    click("btnAddGun");
    // One typed field is enough here; the gun does not have to be ready for saving.
    fill(page->edtGunID_Gun, "G2025001");
    clickItem(page->ListAthletes, 1);
    server().clearRequests();
    click("btnQuery");
    // Two identical texts, one for the click on the list and one for the query.
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("未保存新添加的资料，请先保存！"), u8("未保存新添加的资料，请先保存！")}));
    EXPECT_TRUE(calls("APP_Gun_Get_List").empty());
    // The refusals leave the typed number and the new record in place.
    EXPECT_EQ(page->edtGunID_Gun->text(), "G2025001");
    EXPECT_TRUE(page->NewRecordFlag);
    // Enter in the gun number goes on to the gun type.
    PageDrive::enterField(page->edtGunID_Gun);
    QTest::keyClick(page->edtGunID_Gun, Qt::Key_Return);
    EXPECT_TRUE(page->cmbGameType_Gun->hasFocus());
}

TEST_F(AthleteGunTest, ANewGunTravelsFieldByFieldAndReadsBack)
{
    openRegister();
    // The values hold #, ? and %, which have a meaning of their own in a web address and have to
    // arrive unchanged.
    enterNewGun(u8("枪#2025?1"), u8("华尔特 100%"));
    fill(page->edtModel_Gun, u8("LG?400#"));
    fill(page->edtPrice_Gun, "12800.5");
    page->edtBuyDate_Gun->setDateText("2025-03-02");
    page->edtEquipDate->setDateText("2025-04-01");
    // The literal %20 must come back as these three characters and not as a blank.
    fill(page->edtLicenceNo, u8("证%20号"));
    page->edtLicenceDate->setDateText("2025-05");
    fill(page->edtRemark_Gun, u8("备用：100% 新#"));
    ASSERT_TRUE(page->btnSaveGun->isEnabled());
    // Clears the query made on opening, so the one list request counted after saving is the
    // reload.
    server().clearRequests();
    click("btnSaveGun");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();

    const auto saves = calls("APP_Gun_Save_GunInfo");
    ASSERT_EQ(saves.size(), 1u);
    // Two arguments of prefix, then the organisation, staff with pass, the gun number and one
    // joined field.
    ASSERT_EQ(saves[0].args.size(), 6u);
    EXPECT_EQ(saves[0].args[1], "13800000001");
    // The last field joins twelve parts with a bar, in a fixed order from unit to remark. The
    // empty seventh part, between price and purchase date, keeps its place so that the parts
    // behind it do not move up.
    EXPECT_EQ(fieldsOf(saves[0]),
              (std::vector<std::string>{"DEMO01", "S0001|FP", "枪#2025?1",
                                        "示范市体育运动学校|气步枪|进口|华尔特 100%|LG?400#|12800.5||2025-03-02|"
                                        "2025-04-01|证%20号|2025-05|备用：100% 新#"}));
    // The list reloaded and shows its first gun; the new gun reads back as it was typed.
    EXPECT_EQ(calls("APP_Gun_Get_List").size(), 1u);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：4 支枪"));
    EXPECT_FALSE(page->NewRecordFlag);
    // Guards against an empty list, for which item(0) is null.
    EXPECT_EQ(page->ShownGunId, page->ListAthletes->item(0) ? TDM::ListItemData(page->ListAthletes->item(0), "gunid")
                                                            : QString());
    // The new gun is found by its number, as its place in the reloaded list is not fixed.
    const int row = gunRow(u8("枪#2025?1"));
    ASSERT_GE(row, 0);
    // Clicking the item makes the page read the gun back, so the fields below no longer show what
    // was left from typing.
    clickItem(page->ListAthletes, row);
    EXPECT_EQ(page->edtGunID_Gun->text(), u8("枪#2025?1"));
    EXPECT_EQ(page->cmbUnit_Gun->currentText(), kSchoolUnit);
    EXPECT_EQ(page->edtBrand_Gun->text(), u8("华尔特 100%"));
    EXPECT_EQ(page->edtModel_Gun->text(), u8("LG?400#"));
    EXPECT_EQ(page->edtPrice_Gun->text(), "12800.5");
    EXPECT_EQ(page->edtBuyDate_Gun->text(), "2025-03-02");
    EXPECT_EQ(page->edtEquipDate->text(), "2025-04-01");
    EXPECT_EQ(page->edtLicenceNo->text(), u8("证%20号"));
    EXPECT_EQ(page->edtLicenceDate->text(), "2025-05");
    EXPECT_EQ(page->edtRemark_Gun->text(), u8("备用：100% 新#"));
}

TEST_F(AthleteGunTest, AValueHoldingASeparatorIsRefusedBeforeAnythingIsSent)
{
    openRegister();
    enterNewGun("G2025002", u8("神鹰"));
    ASSERT_TRUE(page->btnSaveGun->isEnabled());
    // Puts in free text that is no entry of the list, which choose cannot do.
    auto typeInBox = [&](QComboBox* box, const QString& v) {
        PageDrive::enterField(box);
        box->setEditText(v);
        PageDrive::leaveField(box);
    };
    // One way of typing for each field, so text fields and choices go through the same loop.
    struct Case {
        const char* field;
        std::function<void(const QString&)> type;
        const char* valid;  // typed back before the next field is tried
    };
    const Case cases[] = {
        {"gun number", [&](const QString& v) { fill(page->edtGunID_Gun, v); }, "G2025002"},
        {"gun type", [&](const QString& v) { typeInBox(page->cmbGameType_Gun, v); }, "气步枪"},
        {"made-in", [&](const QString& v) { typeInBox(page->cmbMadein_Gun, v); }, "国产"},
        {"brand", [&](const QString& v) { fill(page->edtBrand_Gun, v); }, "神鹰"},
        {"model", [&](const QString& v) { fill(page->edtModel_Gun, v); }, "QSZ"},
        {"price", [&](const QString& v) { fill(page->edtPrice_Gun, v); }, "100"},
        {"licence number", [&](const QString& v) { fill(page->edtLicenceNo, v); }, "QZ1"},
        {"remark", [&](const QString& v) { fill(page->edtRemark_Gun, v); }, ""},
    };
    server().clearRequests();
    for (const Case& c : cases) {
        // The slash parts the request's fields and the bar the parts of the last one; either
        // inside a value would shift what follows. Eight fields with two values each make sixteen
        // attempts.
        for (const char* value : {"A/1", "A|1"}) {
            SCOPED_TRACE(std::string(c.field) + " " + value);
            DialogService::ClearShownTexts();
            c.type(QString::fromLatin1(value));
            click("btnSaveGun");
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("枪支信息中不能含有“/”或“|”字符！")});
            EXPECT_TRUE(page->NewRecordFlag);
            // Saving stays offered, so the user can correct the value and try again.
            EXPECT_TRUE(page->btnSaveGun->isEnabled());
        }
        // Without a valid value put back, the next field would be refused because of this one and
        // prove nothing.
        c.type(u8(c.valid));
    }
    // Counted over all sixteen attempts.
    EXPECT_TRUE(calls("APP_Gun_Save_GunInfo").empty());
}

TEST_F(AthleteGunTest, ANewGunNeedsAUnitAndANumberNotYetRegistered)
{
    openRegister();
    // The four texts are there but no unit: the save button is open and the refusal comes when it
    // is pressed.
    enterNewGun("G2025003", u8("金鹰"), false);
    ASSERT_TRUE(page->btnSaveGun->isEnabled());
    server().clearRequests();
    click("btnSaveGun");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择持枪单位！")});

    DialogService::ClearShownTexts();
    choose(page->cmbUnit_Gun, page->cmbUnit_Gun->findText(kSchoolUnit));
    // The number of a gun in the demo data; with a unit chosen this is the remaining reason to
    // refuse.
    fill(page->edtGunID_Gun, "G2023002");
    click("btnSaveGun");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该枪号已经登记，不能重复添加！")});
    // Neither refusal got as far as a save request.
    EXPECT_TRUE(calls("APP_Gun_Save_GunInfo").empty());
    EXPECT_TRUE(page->NewRecordFlag);
    // The registered gun kept its record.
    const auto kept = devserver::demoQuery(database, "select Brand from Info_Guns where GunID = 'G2023002'", {});
    ASSERT_EQ(kept.size(), 1u);
    // The panel holds another brand, so an overwritten record would show here.
    EXPECT_EQ(kept[0].at("Brand"), "神鹰");
}

TEST_F(AthleteGunTest, AChangedGunIsSavedInTheSameFormAndShowsInItsItem)
{
    openRegister();
    // Type, made-in and remark are changed; all the other fields stay as loaded.
    choose(page->cmbGameType_Gun, 2);
    choose(page->cmbMadein_Gun, 0);
    fill(page->edtRemark_Gun, u8("返厂检修"));
    ASSERT_TRUE(page->btnSaveGun->isEnabled());
    // A changed gun has to be saved before a new one can be started.
    EXPECT_FALSE(page->btnAddGun->isEnabled());
    server().clearRequests();
    click("btnSaveGun");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();
    const auto saves = calls("APP_Gun_Save_GunInfo");
    ASSERT_EQ(saves.size(), 1u);
    // A change sends the whole record and not just the changed parts: the same twelve, with the
    // old brand, model, price and dates among them.
    EXPECT_EQ(fieldsOf(saves[0]),
              (std::vector<std::string>{"DEMO01", "S0001|FP", "G2023001",
                                        "示范市体育运动学校|气手枪|国产|华尔特|LG400|32000||2023-03-01|2023-04-10|"
                                        "QZ2023001|2023-05|返厂检修"}));
    // No list reload; the item and the holders show the saved texts.
    EXPECT_TRUE(calls("APP_Gun_Get_List").empty());
    EXPECT_EQ(page->ListAthletes->item(0)->text(), u8("G2023001\t气手枪\t在用"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("示范市体育运动学校\t2023\t国产"));
    // The holders' items carry the gun type too and follow the change without being fetched again.
    EXPECT_EQ(page->ListGun_Athletes->item(holderRow("A00003"))->text(), u8("蒋诗涵\t气手枪(G2023001)"));
    EXPECT_EQ(page->ShownGunId, "G2023001");
    EXPECT_FALSE(page->btnSaveGun->isEnabled());
    EXPECT_TRUE(page->btnAddGun->isEnabled());
    // Leaving a field afterwards offers nothing new to save.
    PageDrive::enterField(page->edtBrand_Gun);
    // The saved values are now what a field is compared with; if the old ones were kept, this
    // visit would offer saving again.
    QTest::keyClick(page->edtBrand_Gun, Qt::Key_Tab);
    EXPECT_FALSE(page->btnSaveGun->isEnabled());
}

TEST_F(AthleteGunTest, AFailedSaveKeepsThePanel)
{
    openRegister();
    enterNewGun("G2025004", u8("神鹰"));
    // Replaces the server's reply once, so nothing is stored and the page sees an error.
    server().answerOnce(Role::Org, "APP_Gun_Save_GunInfo", Reply::error(-1, "持枪证号不存在！"));
    click("btnSaveGun");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("持枪证号不存在！")));
    // The gun still counts as new and can be saved again, and no second one can be started on top
    // of it.
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_TRUE(page->btnSaveGun->isEnabled());
    EXPECT_FALSE(page->btnAddGun->isEnabled());
    EXPECT_EQ(page->edtGunID_Gun->text(), "G2025004");
    EXPECT_EQ(page->ListAthletes->count(), 3);
}

TEST_F(AthleteGunTest, DeletingAGunAsksFirst)
{
    openRegister();
    const int row = gunRow("G2024001");
    ASSERT_GE(row, 0);
    clickItem(page->ListAthletes, row);
    // Makes sure that the click reached the gun to be deleted before anything is removed.
    ASSERT_EQ(page->ShownGunId, "G2024001");
    ASSERT_TRUE(page->btnDeleteGun->isEnabled());

    // First the refusal: the question is shown, nothing is sent and the list stays at three.
    DialogService::PushAnswer(DialogService::No);
    click("btnDeleteGun");
    ASSERT_EQ(DialogService::ShownTexts(),
              QStringList{u8("继续操作将删除该支枪支的登记记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")});
    EXPECT_TRUE(calls("APP_Gun_Delete_GunInfo").empty());
    EXPECT_EQ(page->ListAthletes->count(), 3);

    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteGun");
    const auto deletes = calls("APP_Gun_Delete_GunInfo");
    ASSERT_EQ(deletes.size(), 1u);
    // Behind the prefix the request names just the gun.
    EXPECT_EQ(fieldsOf(deletes[0]), (std::vector<std::string>{"DEMO01", "S0001|FP", "G2024001"}));
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：2 支枪"));
    EXPECT_EQ(gunRow("G2024001"), -1);
    // The panel moves on to the first gun. That one has a holding in force, so pressing delete
    // again leads straight to the server's refusal.
    EXPECT_EQ(page->ShownGunId, "G2023001");

    // A gun still held: the server's refusal is shown and the list stays.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    click("btnDeleteGun");
    // The question comes first and the refusal second.
    ASSERT_EQ(DialogService::ShownTexts().size(), 2);
    EXPECT_TRUE(DialogService::ShownTexts()[1].contains(u8("该枪支尚有持枪运动员"))) << DialogService::ShownTexts()[1].toStdString();
    EXPECT_EQ(page->ListAthletes->count(), 2);
}

TEST_F(AthleteGunTest, DeletingNeedsAGunOnThePanelAndChangeableRecords)
{
    struct Case {
        const char* what;
        int role;
        bool changeable;
        bool newGun;
    };
    // Two separate reasons: records that may not be changed, and a new gun that is not registered
    // yet.
    for (const Case c : {Case{"view only", 22, false, false}, Case{"a new gun on the panel", 20, true, true}}) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        openRegister(c.role, c.changeable);
        if (c.newGun)
            click("btnAddGun");
        EXPECT_FALSE(page->btnDeleteGun->isEnabled());
        // Qt ignores click() on a disabled button, so neither a question nor a request may follow.
        page->btnDeleteGun->click();
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        EXPECT_TRUE(calls("APP_Gun_Delete_GunInfo").empty());
    }
}

TEST_F(AthleteGunTest, TheHoldingMenuIsTheChangingUnitUsersForAHoldingInForce)
{
    struct Case {
        int role;
        bool changeable;
        const char* athleteId;  // A00003 in force, SH0001 ended
        bool menu;
    };
    // All eight combinations of two roles, two modes and two holdings. One gives the menu: role
    // 20, changeable records and a holding in force.
    const Case cases[] = {
        {20, true, "A00003", true},   {20, true, "SH0001", false}, {20, false, "A00003", false},
        {20, false, "SH0001", false}, {22, true, "A00003", false}, {22, true, "SH0001", false},
        {22, false, "A00003", false}, {22, false, "SH0001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + (c.changeable ? " mode 3 " : " mode 4 ") + c.athleteId);
        openRegister(c.role, c.changeable);
        // Only the unit user is offered athletes to give the gun.
        EXPECT_EQ(page->cmbGun_Athletes->count() > 0, c.role == 20);
        const int row = holderRow(c.athleteId);
        ASSERT_GE(row, 0);
        pressItemButton(page->ListGun_Athletes, row);
        // The press selects the item even where no menu opens.
        EXPECT_EQ(page->ListGun_Athletes->currentRow(), row);
        // An expected menu gets up to two seconds to appear; where none may come, a tenth of a
        // second without one is enough.
        EXPECT_EQ(waitUntil([&] { return page->pmGunCancel->isVisible(); }, c.menu ? 2000 : 100), c.menu);
        // An open popup would catch the mouse press of the next row.
        page->pmGunCancel->hide();
    }
    // Opening the menu must not write anything by itself.
    EXPECT_TRUE(calls("APP_Gun_SetAthlete").empty());
}

TEST_F(AthleteGunTest, EndingAHoldingAsksFirstAndReloadsTheHolders)
{
    openRegister();
    const int row = holderRow("A00003");
    ASSERT_GE(row, 0);
    pressItemButton(page->ListGun_Athletes, row);
    // Queued before the menu item is clicked, as the question is answered inside that click.
    DialogService::PushAnswer(DialogService::No);
    clickMenuItem(page->pmGunCancel, "mGunCancel");
    ASSERT_EQ(DialogService::ShownTexts(),
              QStringList{u8("继续操作将终止该项持枪记录！\r\r终止以后不可恢复，请谨慎操作！\r\r是否继续操作？")});
    EXPECT_TRUE(calls("APP_Gun_SetAthlete").empty());

    // The menu closed with the first choice and has to be opened again from the same item.
    pressItemButton(page->ListGun_Athletes, row);
    DialogService::PushAnswer(DialogService::Yes);
    clickMenuItem(page->pmGunCancel, "mGunCancel");
    const auto writes = calls("APP_Gun_SetAthlete");
    ASSERT_EQ(writes.size(), 1u);
    // The closing -1 ends a holding; adding one sends 1 in that place.
    EXPECT_EQ(fieldsOf(writes[0]), (std::vector<std::string>{"DEMO01", "S0001|FP", "A00003", "G2023001", "-1"}));
    ASSERT_EQ(page->ListGun_Athletes->count(), 2);
    // The holding stays in the list as ended, so the count is still two. The row is looked up
    // again because the list was reloaded.
    EXPECT_TRUE(TDM::ListItemDetail(page->ListGun_Athletes->item(holderRow("A00003"))).endsWith(u8("\t已解除")));
    // The ended holding offers no menu any more.
    pressItemButton(page->ListGun_Athletes, holderRow("A00003"));
    // The reloaded item itself has to carry the ended state, since that decides about the menu.
    EXPECT_FALSE(waitUntil([&] { return page->pmGunCancel->isVisible(); }, 100));
}

TEST_F(AthleteGunTest, AHolderIsAddedFromTheChoiceWhole)
{
    openRegister();
    // Nothing chosen: nothing sent.
    click("btnAddGun_Athlete");
    EXPECT_TRUE(calls("APP_Gun_SetAthlete").empty());

    const int athlete = page->cmbGun_Athletes->findText(u8("周靖宇|SH0001"));
    // On failure the number of entries is printed, which tells an empty choice from a missing
    // athlete.
    ASSERT_GE(athlete, 0) << page->cmbGun_Athletes->count();
    choose(page->cmbGun_Athletes, athlete);
    click("btnAddGun_Athlete");
    const auto writes = calls("APP_Gun_SetAthlete");
    ASSERT_EQ(writes.size(), 1u);
    // The entry is sent as it stands in the choice, name and id joined by a bar, while ending a
    // holding sends the bare id.
    EXPECT_EQ(fieldsOf(writes[0]), (std::vector<std::string>{"DEMO01", "S0001|FP", "周靖宇|SH0001", "G2023001", "1"}));
    // An accepted holder empties the choice for the next one.
    EXPECT_EQ(page->cmbGun_Athletes->currentIndex(), -1);
    // The athlete's ended holding stays beside the new one, so two become three.
    EXPECT_EQ(page->ListGun_Athletes->count(), 3);

    // A refusal keeps the choice.
    choose(page->cmbGun_Athletes, athlete);
    click("btnAddGun_Athlete");
    // No texts were cleared in this test, so a single one also shows that pressing the button
    // without a choice was silent.
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("该运动员已持有该枪支！")));
    EXPECT_EQ(page->cmbGun_Athletes->currentIndex(), athlete);
    EXPECT_EQ(page->ListGun_Athletes->count(), 3);
}

TEST_F(AthleteGunTest, TheAthleteViewGivesTheShownAthleteTheChosenGun)
{
    DM->Login.userflag = 20;
    DM->Login.unit = kSchoolUnit;
    DM->Login.orgfunctype = 10;
    // The context of the athlete view, 42 instead of the register's 41, so openRegister cannot be
    // used here.
    page->SetAthleteContext(20, DM->Login.staffid, 29, 0, QString(), false, true, true, 42, -1);
    page->SetViewKind(5);
    page->OpenAthletePage(nullptr);
    ASSERT_TRUE(page->plAthlete_Guns->isVisible());
    // Looked up by its object name below the panel and checked for null before it is read.
    const auto caption = page->plAthlete_Guns->findChild<QLabel*>("lbAthlete_Guns");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), u8("运动员持枪登记"));
    int row = -1;
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == "SH0003")
            row = i;
    ASSERT_GE(row, 0) << page->ListAthletes->count();
    clickItem(page->ListAthletes, row);
    ASSERT_EQ(page->CurrentAthlete.athleteid, "SH0003");
    // In this view the list of the coach history shows the athlete's guns; this one has none yet.
    EXPECT_EQ(page->ListCoachHistory->count(), 0);
    // The entries hold type and number joined by a bar, and are sent in that form.
    const int gun = page->cmbAthlete_Guns->findText(u8("气步枪|G2023001"));
    ASSERT_GE(gun, 0) << page->cmbAthlete_Guns->count();
    EXPECT_EQ(page->cmbAthlete_Guns->currentIndex(), -1);

    // Leaving the choice writes at once; there is no button to press.
    choose(page->cmbAthlete_Guns, gun);
    const auto writes = calls("APP_Gun_SetAthlete");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(fieldsOf(writes[0]), (std::vector<std::string>{"DEMO01", "S0001|FP", "SH0003", "气步枪|G2023001", "1"}));
    // The choice is emptied after success, so a gun does not look as if it were still to be given.
    EXPECT_EQ(page->cmbAthlete_Guns->currentIndex(), -1);
    ASSERT_EQ(page->ListCoachHistory->count(), 1);
    EXPECT_EQ(page->ListCoachHistory->item(0)->text(), u8("郑浩然\t气步枪(G2023001)"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();
}

// The gun organisation's unit user signed in with the whole demo, whose
// other gun unit keeps guns, shooters and plans of its own.
class GunUnitLoginTest : public DemoAccountTest {};

TEST_F(GunUnitLoginTest, TheUnitListsItsOwnGunsAthletesAndPlansOnly)
{
    logIn("13800000005");
    ASSERT_EQ(DM->Login.unit, kSchoolUnit);
    // Where the row names no key, the unit is taken from the first tab-separated part of the
    // item's detail text.
    struct Case {
        const char* button;
        const char* unitKey;  // the item data, or the detail's first field
        int atLeast;
    };
    // The three pages are opened one after another in the same window, so each must have replaced
    // the list of the page before.
    for (const Case c : {Case{"btnGunManage", nullptr, 2}, Case{"btnAthlete_Gun", nullptr, 3},
                         Case{"btnGunPlan", "unitname", 1}}) {
        SCOPED_TRACE(c.button);
        press(c.button);
        ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
        TItemListView* list = athlete->ListAthletes;
        // An empty list would pass the loop below without a single comparison, hence the minimum
        // for each page.
        ASSERT_GE(list->count(), c.atLeast) << athlete->lbAthleteCounts->text().toStdString();
        for (int i = 0; i < list->count(); ++i) {
            // section with 0 and 0 returns the text in front of the first tab.
            const QString unit = c.unitKey ? TDM::ListItemData(list->item(i), c.unitKey)
                                           : TDM::ListItemDetail(list->item(i)).section(u'\t', 0, 0);
            EXPECT_EQ(unit, kSchoolUnit) << list->item(i)->text().toStdString();
        }
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'|').toStdString();
}

}  // namespace
