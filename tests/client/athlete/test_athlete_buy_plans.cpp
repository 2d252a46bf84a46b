// The purchase-plan tab against the demo database: a plan entered, changed
// and deleted, the totals that follow, and the path fields the server reads.

#include "AthleteDemoSupport.h"

#include "ComboEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Drives the purchase-plan tab through mouse and key events, then checks the widgets, the dialog
// texts and the requests the server recorded. A test opens the page with openAsUnitUser() before
// using the other helpers. An ASSERT that fails inside a helper ends that helper, not the test
// that called it.
class AthleteBuyPlanTest : public AthleteDemoFixture {
protected:
    // A unit user of a gun organisation: the totals of the own unit.
    void openAsUnitUser()
    {
        // Role and unit are set before open(), so the page opens with them in place. The counts
        // asserted at the end are the baseline: later tests address plan rows 0 and 1 and expect
        // three plans after an addition.
        DM->Login.userflag = 20;
        DM->Login.unit = u8("示范市体育运动学校");
        open(20, 29, 43, false, 1, 5);
        ASSERT_EQ(page->PageEditMode, 3);
        page->TabControl1->setCurrentWidget(page->tabGunBuyPlan);
        ASSERT_EQ(page->ListAthletes->count(), 1);
        ASSERT_EQ(page->ListBuyPlan->count(), 2);
    }

    void fill(QLineEdit* edit, const QString& text)
    {
        PageDrive::enterField(edit);
        PageDrive::type(edit, text);
        // Tab ends the entry the way a user leaves a field.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    void choose(QComboBox* box, int row)
    {
        PageDrive::enterField(box);
        PageDrive::chooseItem(box, row);
        // Makes the page's window active again after the choice; without an active window the next
        // field could not take the keyboard focus.
        QApplication::setActiveWindow(page->window());
    }

    void clickPlan(int row)
    {
        QListWidgetItem* item = page->ListBuyPlan->item(row);
        ASSERT_TRUE(item);
        // visualItemRect() is in viewport coordinates, so the event goes to the viewport and not
        // to the list itself. The small offset keeps the click near the item's upper left corner,
        // while pressPlanButton() aims at the button.
        QTest::mouseClick(page->ListBuyPlan->viewport(), Qt::LeftButton, {},
                          page->ListBuyPlan->visualItemRect(item).topLeft() + QPoint(20, 6));
    }

    void pressPlanButton(int row)
    {
        QListWidgetItem* item = page->ListBuyPlan->item(row);
        ASSERT_TRUE(item);
        const QRect button = page->ListBuyPlan->buttonRect(item);
        ASSERT_FALSE(button.isEmpty());
        // A centre outside the viewport is a point no user could press, so the check stops here
        // and prints the position and the viewport size.
        ASSERT_TRUE(page->ListBuyPlan->viewport()->rect().contains(button.center()))
            << button.x() << "," << button.y() << " in " << page->ListBuyPlan->viewport()->width() << "x"
            << page->ListBuyPlan->viewport()->height();
        QTest::mouseClick(page->ListBuyPlan->viewport(), Qt::LeftButton, {}, button.center());
    }

    // A new plan of bullets with the given brand.
    void enterNewPlan(const QString& brand)
    {
        // The panel takes input only after the add button is clicked. The plan is left unsaved, so
        // the caller decides whether to save or discard it.
        click("btnAddBuyPlan");
        ASSERT_TRUE(page->plBuyPlanInfo->isEnabled());
        choose(page->cmbUnit_ByuPlan, page->cmbUnit_ByuPlan->findText(u8("示范市体育运动学校")));
        // Row 0 is the bullet type (子弹), and choosing it sets the quantity label to 万发.
        choose(page->cmbBuyPlan_GunType, 0);
        EXPECT_EQ(page->lbPlanUnit->text(), u8("万发"));
        choose(page->edtButPlan_Madein, 1);
        fill(page->edtBuyPlan_Brand, brand);
        fill(page->edtBuyPlan_Model, "4.5mm #2");
        fill(page->edtBuyPlan_Counts, "3");
        fill(page->edtBuyPlan_Price, "99.5");
        fill(page->edtBuyPlan_Remark, u8("备用?"));
    }

    QStringList planTexts() const
    {
        // Joins each item's text and detail with a bar, so one comparison covers both.
        QStringList out;
        for (int i = 0; i < page->ListBuyPlan->count(); ++i)
            out << page->ListBuyPlan->item(i)->text() + u'|' + TDM::ListItemDetail(page->ListBuyPlan->item(i));
        return out;
    }
};

TEST_F(AthleteBuyPlanTest, ANewPlanIsSavedFieldByFieldAndTheTotalsFollow)
{
    openAsUnitUser();
    EXPECT_FALSE(page->plBuyPlanInfo->isEnabled());
    enterNewPlan(u8("神鹰 100%"));
    ASSERT_TRUE(page->btnSaveBuyPlan->isEnabled());
    EXPECT_FALSE(page->btnAddBuyPlan->isEnabled());
    EXPECT_TRUE(page->NewRecordFlag);
    // Drops the requests made while opening and filling in, so the count below belongs to the save
    // alone.
    server().clearRequests();
    click("btnSaveBuyPlan");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();

    const auto saves = server().requests("APP_Gun_Save_BuyPlan");
    ASSERT_EQ(saves.size(), 1u);
    const auto& args = saves[0].args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[2], "DEMO01");
    EXPECT_EQ(args[3], "S0001|FP");
    // A plan not yet stored goes out under id -1; a stored one is sent under its own id.
    EXPECT_EQ(args[4], "-1");
    // Nine fields separated by bars. The sixth is empty because enterNewPlan() leaves it out, but
    // it keeps its place so the later fields do not shift. The space, %, # and ? have meanings of
    // their own in a URL and must arrive unchanged.
    EXPECT_EQ(args[5], "示范市体育运动学校|子弹|进口|神鹰 100%|4.5mm #2||3|99.5|备用?");

    // The totals reloaded with the saved plan's line; the plan is listed, the panel empty.
    const QString year = QString::number(QDate::currentDate().year());
    ASSERT_EQ(page->ListAthletes->count(), 1);
    // Count times price, summed: the two demo plans give 66400 and the new one 3 × 99.5 = 298.5,
    // together 66698.5.
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("总采购金额：66698.5 元"));
    EXPECT_EQ(page->ListBuyPlan->count(), 3);
    // The price was sent as typed, 99.5, but is listed with two decimals. The search does not
    // depend on the row where the new plan lands.
    EXPECT_TRUE(planTexts().contains(year + u8("\t示范市体育运动学校\t子弹(进口)|神鹰 100%\t4.5mm #2\t\t数量：3万发\t单价：99.50元")))
        << planTexts().join(u'\n').toStdString();
    EXPECT_FALSE(page->plBuyPlanInfo->isEnabled());
    EXPECT_FALSE(page->NewRecordFlag);
    EXPECT_EQ(page->CurrentPlanId, -1);
}

TEST_F(AthleteBuyPlanTest, AValueHoldingASeparatorIsRefusedBeforeAnythingIsSent)
{
    openAsUnitUser();
    for (const char* brand : {"神鹰/一", "神鹰|一"}) {
        SCOPED_TRACE(brand);
        // Clears the texts left by the previous round, so the exact comparison below sees this
        // round's refusal alone.
        DialogService::ClearShownTexts();
        enterNewPlan(u8(brand));
        server().clearRequests();
        click("btnSaveBuyPlan");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("枪支信息中不能含有“/”或“|”字符！")});
        EXPECT_TRUE(server().requests("APP_Gun_Save_BuyPlan").empty());
        EXPECT_TRUE(page->NewRecordFlag);
        // The refused plan is still open. Answering Yes and clicking another plan discards it, so
        // the next round can start a new one.
        DialogService::PushAnswer(DialogService::Yes);
        clickPlan(0);
    }
}

TEST_F(AthleteBuyPlanTest, AShownPlanIsChangedUnderItsIdAndItsItemFollows)
{
    openAsUnitUser();
    clickPlan(1);
    ASSERT_TRUE(page->plBuyPlanInfo->isEnabled());
    // Row 1 holds plan id 2, and row 0 holds id 1.
    EXPECT_EQ(page->CurrentPlanId, 2);
    EXPECT_EQ(page->cmbUnit_ByuPlan->currentText(), u8("示范市体育运动学校"));
    EXPECT_EQ(page->cmbBuyPlan_GunType->currentText(), u8("子弹"));
    EXPECT_EQ(page->edtBuyPlan_Price->text(), "120.00");
    EXPECT_EQ(page->edtBuyPlan_Brand->text(), u8("神鹰"));
    // Showing a plan is no change of the user's.
    EXPECT_FALSE(page->btnSaveBuyPlan->isEnabled());

    fill(page->edtBuyPlan_Brand, u8("金鹰"));
    ASSERT_TRUE(page->btnSaveBuyPlan->isEnabled());
    server().clearRequests();
    click("btnSaveBuyPlan");
    const auto saves = server().requests("APP_Gun_Save_BuyPlan");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].args[4], "2");
    // Only the brand differs from what was shown. The price goes back as the field's text, 120.00,
    // and the empty remark leaves a closing bar.
    EXPECT_EQ(saves[0].args[5], "示范市体育运动学校|子弹|国产|金鹰|4.5mm||20|120.00|");
    EXPECT_TRUE(planTexts()[1].contains(u8("金鹰\t4.5mm"))) << planTexts()[1].toStdString();
    // Unlike after adding, the changed plan stays selected and its panel stays filled.
    EXPECT_EQ(page->CurrentPlanId, 2);
    EXPECT_EQ(page->edtBuyPlan_Brand->text(), u8("金鹰"));
    EXPECT_FALSE(page->btnSaveBuyPlan->isEnabled());
    EXPECT_TRUE(page->btnAddBuyPlan->isEnabled());
}

TEST_F(AthleteBuyPlanTest, AnUnsavedNewPlanGoesOnlyWhenTheUserSaysSo)
{
    openAsUnitUser();
    enterNewPlan(u8("神鹰"));
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    DialogService::PushAnswer(DialogService::No);
    clickPlan(0);
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_EQ(page->edtBuyPlan_Brand->text(), u8("神鹰"));
    EXPECT_EQ(page->CurrentPlanId, -1);

    DialogService::PushAnswer(DialogService::Yes);
    clickPlan(0);
    EXPECT_FALSE(page->NewRecordFlag);
    EXPECT_EQ(page->CurrentPlanId, 1);
    EXPECT_EQ(page->edtBuyPlan_Brand->text(), u8("华尔特"));
    EXPECT_TRUE(page->btnAddBuyPlan->isEnabled());
}

TEST_F(AthleteBuyPlanTest, TheMenuDeletesAfterTheQuestionAndTheTotalsFollow)
{
    openAsUnitUser();
    clickPlan(0);
    pressPlanButton(0);
    ASSERT_TRUE(waitUntil([&] { return page->pmDeleteBuyPlan->isVisible(); }, 2000));
    DialogService::PushAnswer(DialogService::No);
    clickMenuItem(page->pmDeleteBuyPlan, "mDeleteBuyPlan");
    EXPECT_TRUE(server().requests("APP_Gun_Delete_BuyPlan").empty());
    EXPECT_EQ(page->ListBuyPlan->count(), 2);

    pressPlanButton(0);
    DialogService::PushAnswer(DialogService::Yes);
    clickMenuItem(page->pmDeleteBuyPlan, "mDeleteBuyPlan");
    // The command ran twice, but only the confirmed run sent a request.
    const auto deletes = server().requests("APP_Gun_Delete_BuyPlan");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].args.size(), 5u);
    EXPECT_EQ(deletes[0].args[4], "1");
    EXPECT_EQ(page->ListBuyPlan->count(), 1);
    // Plan 2 remains: 20 × 120 = 2400.
    EXPECT_EQ(TDM::ListItemDetail(page->ListAthletes->item(0)), u8("总采购金额：2400 元"));
}

TEST_F(AthleteBuyPlanTest, TheMenuIsTheEditingUnitUsers)
{
    struct Case {
        int role, code;
        bool opens;
    };
    // Role 22 sees every unit; the plan menu stays the unit user's.
    for (const Case c : {Case{22, 43, false}, Case{20, 43, true}}) {
        SCOPED_TRACE(c.role);
        DM->Login.userflag = c.role;
        DM->Login.unit = u8("示范市体育运动学校");
        open(c.role, 29, c.code, false, 1, 5);
        page->TabControl1->setCurrentWidget(page->tabGunBuyPlan);
        ASSERT_GT(page->ListBuyPlan->count(), 0);
        pressPlanButton(0);
        // An opening menu gets up to two seconds. That a menu stays closed can only be shown by
        // watching for a while, here 200 ms.
        EXPECT_EQ(waitUntil([&] { return page->pmDeleteBuyPlan->isVisible(); }, c.opens ? 2000 : 200), c.opens);
        page->pmDeleteBuyPlan->close();
    }
}

TEST_F(AthleteBuyPlanTest, AFailedSaveKeepsThePanel)
{
    openAsUnitUser();
    enterNewPlan(u8("神鹰"));
    server().answer(devserver::Role::Org, "APP_Gun_Save_BuyPlan", devserver::Reply::error(-1, "计划金额超出年度预算！"));
    click("btnSaveBuyPlan");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("计划金额超出年度预算！")))
        << DialogService::ShownTexts()[0].toStdString();
    // The entry stays open with saving enabled, so the user can correct it and try again.
    EXPECT_TRUE(page->NewRecordFlag);
    EXPECT_TRUE(page->btnSaveBuyPlan->isEnabled());
    EXPECT_EQ(page->ListBuyPlan->count(), 2);
}

}  // namespace
