// The print button's four report menus on the demo school's athlete page:
// their items in order, the menu the button opens by function, view,
// organisation and athlete, the papers each item prints for the athlete
// shown, the certificate item's rule at opening, the items that print
// nothing without an athlete, and the report-sheet tab's close button.
#include "AthleteReportTestSupport.h"

#include <QApplication>

namespace {

// "name:tag:text" of every item in order, "/off" after one that cannot be chosen.
QStringList reportItemsOf(const QMenu* menu)
{
    // An item without data leaves the middle field empty, so "MenuItem9::..." means no tag at all
    // and stays distinct from a tag of 0. Testing isValid() first is what keeps the two apart.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->objectName() + u':' + (a->data().isValid() ? a->data().toString() : QString()) + u':' + a->text()
                   + (a->isEnabled() ? QString() : QStringLiteral("/off"));
    return out;
}

// Decodes the expected literals as UTF-8, so that the Chinese captions compare equal to the
// QString texts of the actions.
QStringList reportRowsOf(std::initializer_list<const char*> rows)
{
    QStringList out;
    for (const char* r : rows)
        out << QString::fromUtf8(r);
    return out;
}

// The organisation and athlete that paper() expects in each printed call. SetUp asserts that the
// list's first row really is this athlete, so changed seed data stops a test there and not in a
// later comparison.
const char* const kPaperOrg = "DEMO01";
const char* const kPaperAthlete = "A00003";

}  // namespace

// Each test starts with kPaperAthlete shown, the print button visible, and both the call log and
// the dialog log empty. Tests then overwrite page and login fields through state(), which is how
// one page stands in for many set-ups.
class AthleteReportMenuTest : public AthleteReportTest {
protected:
    // The school's manager reviews its table-tennis athletes and picks the first.
    void SetUp() override
    {
        AthleteReportTest::SetUp();
        logInAsSchoolUser(2);
        open(30, 12, 9, false, -1, 2);
        chooseItem("cmbSport", page->cmbSport->findText(u8("乒乓球")));
        click("btnQuery");
        // More than one row is needed, not just one: later tests pick or click row 1 to have an
        // athlete other than the one shown here.
        ASSERT_GT(page->ListAthletes->count(), 1);
        pickAthlete(0);
        ASSERT_EQ(page->CurrentAthlete.athleteid, kPaperAthlete);
        ASSERT_TRUE(page->btnReport->isVisible());
        // calls() hands over what was recorded and empties the log. Dropping the result here keeps
        // calls made during set-up out of the first check of a test.
        calls();
        DialogService::ClearShownTexts();
    }

    // Picks the athlete by a real click on the row, which must exist. The scroll comes first
    // because visualItemRect() is in viewport coordinates, and for a row out of view the click
    // would land outside the viewport.
    void pickAthlete(int row)
    {
        QListWidgetItem* item = page->ListAthletes->item(row);
        page->ListAthletes->scrollToItem(item);
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                          page->ListAthletes->visualItemRect(item).topLeft() + QPoint(20, 6));
    }

    // The page as a set-up for another function, view and login leaves it.
    void state(int code, bool schoolCoach, int view, int orgFunction, int athleteType)
    {
        // Sets just the five values the menu choice is tested against and does not reopen the
        // page, so the list and the shown athlete's id stay as they were.
        page->PageFunctionCode = code;
        DM->Login.isschoolcoach = schoolCoach;
        page->PageViewKind = view;
        DM->Login.orgfunctype = orgFunction;
        page->CurrentAthlete.athletetype = athleteType;
    }

    // The menu a click on the print button opened; null when none.
    QMenu* openByButton()
    {
        // The tab is brought forward and the button shown, since an earlier state may have hidden
        // either and a click needs a visible widget. The popup is looked up application-wide, so a
        // menu left open by an earlier step could be returned instead: callers close it or choose
        // an item before they call again.
        page->TabControl1->setCurrentWidget(page->tbEntry);
        page->btnReport->show();
        QTest::mouseClick(page->btnReport, Qt::LeftButton);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static void close(QMenu* menu)
    {
        // Accepts the null that openByButton() gives when no menu opened, so a loop can report the
        // failed row and go on to the next.
        if (menu)
            menu->close();
    }

    // The item chosen from the menu the print button opens, which must be the one expected.
    void chooseFromButton(QMenu* expected, const char* item)
    {
        // A failed ASSERT returns from this helper only, not from the calling test. The caller
        // still runs its next check, which then finds no paper recorded.
        QMenu* menu = openByButton();
        ASSERT_EQ(menu, expected) << item;
        clickMenuItem(menu, item);
    }

    std::vector<std::string> recorded()
    {
        // Gives each call as "name(arg|arg)" and empties the log through calls(), so one result
        // covers exactly the steps since the last reading. Keep it in a variable when it is needed
        // twice.
        std::vector<std::string> out;
        for (const RecordedCall& c : calls())
            out.push_back((c.name + u'(' + c.args.join(u'|') + u')').toStdString());
        return out;
    }

    static std::string paper(int number)
    {
        // Builds the text recorded() gives for a paper: paper(161) is
        // "Standard_Report_Athlete_Coach(161|DEMO01|A00003)".
        return "Standard_Report_Athlete_Coach(" + std::to_string(number) + '|' + kPaperOrg + '|' + kPaperAthlete + ')';
    }
};

// Compares whole lists, so an item that is added, moved, renamed, retagged or enabled differently
// fails here, even if no other test chooses it.
TEST_F(AthleteReportMenuTest, EveryMenuHoldsItsItemsInOrder)
{
    // The dividing lines are ordinary disabled items with dashes as their text, not QMenu
    // separators, and they come in two lengths. Both have to match exactly.
    const char* d31 = "-------------------------------";
    const char* d33 = "---------------------------------";
    auto rows = [&](std::initializer_list<const char*> r) {
        QStringList out = reportRowsOf(r);
        // Expands the shorthand in the tables: "MenuItem9::-31" becomes "MenuItem9::", the shorter
        // run of dashes, then "/off". The first colon stays, which keeps the empty tag field in
        // place.
        for (QString& s : out) {
            s.replace(QStringLiteral(":-33"), u':' + QString::fromLatin1(d33) + QStringLiteral("/off"));
            s.replace(QStringLiteral(":-31"), u':' + QString::fromLatin1(d31) + QStringLiteral("/off"));
        }
        return out;
    };
    EXPECT_EQ(reportItemsOf(page->pmReport),
              rows({"MenuItem8:160:当前运动员注册登记表", "MenuItem9::-31", "MenuItem10:161:当前运动员注册档案",
                    "MenuItem11:162:当前运动员参赛报名记录", "MenuItem12:163:当前运动员参赛成绩记录", "MenuItem18::-31",
                    "MenuItem20::首次注册申报汇总表", "MenuItem21::年度确认申报汇总表", "MenuItem19::-31",
                    "mProtocol::下载注册协议模版"}));
    EXPECT_EQ(reportItemsOf(page->pmReport_School),
              rows({"mAthleteInfo_School:165:体校运动员资料表", "mAthleteInfo_School_Approve:166:体校运动员进队离队审批表",
                    "mAthleteInfo:160:当前运动员注册登记表", "MenuItem4::-31", "mAthleteLog:161:当前运动员资料档案",
                    "mAthleteEntry:162:当前运动员参赛报名记录", "mAthleteResult:163:当前运动员参赛成绩记录",
                    "mAthlete_Test::个人身体机能测试查询", "mAthlete_Culture::个人文化课成绩查询",
                    "mAthlete_GameList::个人参赛成绩数据查询", "mAthlete_Outline::个人大纲考核记录查询",
                    "mAthlete_Level::运动员等级评定记录表", "MenuItem5::-31", "mAthleteList::列表中运动员资料清单",
                    "MenuItem29::-33", "mGameResult_Certify::运动员成绩证明"}));
    // The results item MenuItem47 has no tag here, while its counterparts in the first two menus
    // carry 163. It is therefore not among the numbered papers checked further down.
    EXPECT_EQ(reportItemsOf(page->pmReport_Training),
              rows({"MenuItem39:165:该运动员基本信息表", "MenuItem40:166:该运动员进队离队审批表", "MenuItem44::-31",
                    "MenuItem45:161:该运动员资料档案", "MenuItem47::该运动员参赛成绩记录",
                    "MenuItem52::该运动员等级申报记录表", "MenuItem57::-33", "mAthleteResult_Cert::该运动员成绩证明",
                    "MenuItem53::-31", "MenuItem54::列表中运动员资料清单"}));
    EXPECT_EQ(reportItemsOf(page->pmReport_Gun),
              rows({"MenuItem36:160:当前运动员注册登记表", "MenuItem37::-31", "MenuItem38:161:当前运动员资料档案",
                    "MenuItem41::-31", "MenuItem42::列表中运动员资料清单"}));
    // The record display's six papers are the school menu's.
    for (QAction* a : {page->mAthleteInfo, page->mAthleteEntry, page->mAthleteResult, page->mAthleteInfo_School,
                       page->mAthleteInfo_School_Approve, page->mAthleteLog})
        EXPECT_EQ(a->parent(), page->pmReport_School) << a->objectName().toStdString();
}

// The rules are tried in order and the first that holds decides. Many rows are built so that a
// later rule would hold as well, which makes the order itself part of the test.
TEST_F(AthleteReportMenuTest, TheButtonOpensTheMenuOfTheFirstRuleThatHolds)
{
    struct Case {
        const char* rule;
        int code;
        bool schoolCoach;
        int view, orgFunction, athleteType;
        // A pointer to member lets the table name a menu without a page object; it is applied to
        // the fixture's page when the row runs.
        QMenu* TFrmAthlete::*menu;
    };
    using T = TFrmAthlete;
    // Neighbouring rows often differ in one value. Code 3, view 1, organisation 6 and type 12 give
    // pmReport without the coach flag and pmReport_Training with it. Code 42 with organisation 10
    // and type 29 gives pmReport in view 1 and pmReport_Gun in view 5. With organisation 2 in view
    // 2, type 12 gives the school menu and type 11 falls through to rule 7.
    const Case cases[] = {
        // Declaring and reviewing functions go before everything else.
        {"1", 1, true, 5, 6, 12, &T::pmReport},
        {"1", 11, true, 5, 6, 12, &T::pmReport},
        {"1, a school athlete", 12, false, 2, 2, 12, &T::pmReport},
        {"1", 10, true, 5, 6, 12, &T::pmReport},
        {"1", 20, true, 5, 6, 12, &T::pmReport},
        {"2", 2, true, 5, 6, 12, &T::pmReport},
        {"2", 13, true, 5, 6, 12, &T::pmReport},
        {"2", 14, true, 5, 6, 12, &T::pmReport},
        {"2", 9, true, 5, 6, 12, &T::pmReport},
        {"2", 16, true, 5, 6, 12, &T::pmReport},
        {"2", 17, true, 5, 6, 12, &T::pmReport},
        // No school coach in view 1.
        {"3", 3, false, 1, 6, 12, &T::pmReport},
        {"3", 42, false, 1, 10, 29, &T::pmReport},
        // A training base.
        {"4, a school coach in view 1", 3, true, 1, 6, 12, &T::pmReport_Training},
        {"4", 37, false, 2, 6, 11, &T::pmReport_Training},
        // A sports-school athlete.
        {"5", 3, false, 2, 2, 12, &T::pmReport_School},
        {"5 before the gun view", 3, true, 5, 2, 12, &T::pmReport_School},
        // The gun register.
        {"6", 42, false, 5, 10, 29, &T::pmReport_Gun},
        {"6", 41, true, 5, 2, 11, &T::pmReport_Gun},
        // Anything else.
        {"7", 3, false, 2, 2, 11, &T::pmReport},
        {"7", 8, true, 1, 10, 29, &T::pmReport},
    };
    for (const Case& c : cases) {
        state(c.code, c.schoolCoach, c.view, c.orgFunction, c.athleteType);
        QMenu* menu = openByButton();
        EXPECT_EQ(menu, (*page).*c.menu) << "rule " << c.rule << ", code " << c.code << ", coach " << c.schoolCoach
                                         << ", view " << c.view << ", organisation " << c.orgFunction
                                         << ", athlete type " << c.athleteType << ": "
                                         << (menu ? menu->objectName().toStdString() : "none");
        // Closed before the next row, or the next lookup of the active popup could find this menu
        // again.
        close(menu);
    }
    // Beside the button: 40 to the right of its origin and 20 below it (the window moved so
    // that the menu fits the screen there).
    state(3, false, 2, 2, 12);
    // Moves the window by the button's distance from screen point (10, 10), which puts the
    // button's origin there and the menu at (50, 30). The expected position is mapped from the
    // button again afterwards, so it follows wherever the window really ends up.
    page->move(page->pos() - page->btnReport->mapToGlobal(QPoint(0, 0)) + QPoint(10, 10));
    QMenu* menu = openByButton();
    ASSERT_EQ(menu, page->pmReport_School);
    EXPECT_EQ(menu->pos(), page->btnReport->mapToGlobal(QPoint(40, 20)));
    close(menu);
    // Opening menus, by whichever rule, must not print: a report starts only when an item is
    // chosen.
    EXPECT_TRUE(calls().empty());
}

// The number printed is not simply the item's tag. The archive items tagged 161 print 164 at power
// 10, in all four menus, while the other papers keep their number at both powers.
TEST_F(AthleteReportMenuTest, EachPaperItemPrintsItsNumberForTheShownAthlete)
{
    using T = TFrmAthlete;
    struct Case {
        QMenu* T::*menu;
        const char* item;
        int number;      // power 9
        int highNumber;  // power 10
    };
    const Case cases[] = {
        {&T::pmReport, "MenuItem8", 160, 160},
        {&T::pmReport, "MenuItem10", 161, 164},
        {&T::pmReport, "MenuItem11", 162, 162},
        {&T::pmReport, "MenuItem12", 163, 163},
        {&T::pmReport_School, "mAthleteInfo_School", 165, 165},
        {&T::pmReport_School, "mAthleteInfo_School_Approve", 166, 166},
        {&T::pmReport_School, "mAthleteInfo", 160, 160},
        {&T::pmReport_School, "mAthleteLog", 161, 164},
        {&T::pmReport_School, "mAthleteEntry", 162, 162},
        {&T::pmReport_School, "mAthleteResult", 163, 163},
        {&T::pmReport_Training, "MenuItem39", 165, 165},
        {&T::pmReport_Training, "MenuItem40", 166, 166},
        {&T::pmReport_Training, "MenuItem45", 161, 164},
        {&T::pmReport_Gun, "MenuItem36", 160, 160},
        {&T::pmReport_Gun, "MenuItem38", 161, 164},
    };
    for (int power : {9, 10}) {
        DM->Login.userpower = power;
        for (const Case& c : cases) {
            // Each menu needs a state whose first matching rule leads to it: function 9 for
            // pmReport, organisation 2 with type 12 for the school menu, organisation 6 for
            // training, view 5 for the gun register. If the rules change, these states must change
            // too, or chooseFromButton() stops at its menu check.
            QMenu* menu = (*page).*c.menu;
            if (menu == page->pmReport)
                state(9, false, 2, 2, 12);
            else if (menu == page->pmReport_School)
                state(3, false, 2, 2, 12);
            else if (menu == page->pmReport_Training)
                state(3, false, 2, 6, 12);
            else
                state(42, false, 5, 10, 29);
            chooseFromButton(menu, c.item);
            // Comparing with a one-element vector also proves that the item printed once and that
            // nothing else was called.
            EXPECT_EQ(recorded(), std::vector<std::string>{paper(power == 9 ? c.number : c.highNumber)})
                << c.item << " at power " << power;
        }
    }
}

// Only role 23 at power 0 loses the item. The rows with 23 at powers 1 and 3, and with roles 30
// and 22 at power 0, show that neither the role nor the missing power hides it alone.
TEST_F(AthleteReportMenuTest, TheCertificateItemIsHiddenForACoachWithoutPower)
{
    struct Case {
        int flag, power;
        bool shown;
    };
    const Case cases[] = {{23, 0, false}, {23, 1, true}, {23, 3, true}, {30, 0, true}, {22, 0, true}};
    for (const Case& c : cases) {
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        for (auto [orgFunction, menu, item] : {std::tuple{2, page->pmReport_School, "mGameResult_Certify"},
                                               {6, page->pmReport_Training, "mAthleteResult_Cert"}}) {
            state(3, false, 2, orgFunction, 12);
            // The menu has to be opened again for each row, because the item's visibility is
            // settled at opening and would otherwise still reflect the previous login.
            QMenu* opened = openByButton();
            ASSERT_EQ(opened, menu);
            EXPECT_EQ(menu->findChild<QAction*>(QString::fromLatin1(item))->isVisible(), c.shown)
                << item << " for role " << c.flag << " at power " << c.power;
            close(opened);
        }
    }
    // Opening changes nothing else: what the record display hid stays hidden.
    DM->Login.userflag = 23;
    // With power 1 the certificate is shown again. The item hidden by hand next must stay hidden
    // and its neighbour visible, so opening may not reset the visibility of the whole menu.
    DM->Login.userpower = 1;
    page->mAthleteInfo->setVisible(false);
    state(3, false, 2, 2, 12);
    close(openByButton());
    EXPECT_FALSE(page->mAthleteInfo->isVisible());
    EXPECT_TRUE(page->mAthleteLog->isVisible());
}

TEST_F(AthleteReportMenuTest, WithoutAShownAthleteThePapersPrintNothingAndSaySo)
{
    // A record the server does not answer leaves none shown; the list's row button still opens the school menu.
    server().answer(devserver::Role::Org, "Interface_Athlete_Info_Function", devserver::Reply::error(-1, "busy"),
                    "athleteinfo");
    // The failed answer empties the shown athlete's id and hides the print button, which leaves
    // the button in the list row as the way to reach the menus.
    pickAthlete(1);
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    ASSERT_FALSE(page->btnReport->isVisible());
    calls();
    DialogService::ClearShownTexts();
    // Scrolls before asking for the button's rectangle, for the same reason as pickAthlete(), and
    // waits up to two seconds for the menu. Its ASSERT leaves only the lambda, so the loops below
    // carry on with the next item.
    auto fromRowButton = [&](QMenu* expected, const char* item) {
        TItemListView* list = page->ListAthletes;
        QListWidgetItem* row = list->item(1);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->buttonRect(row).center());
        ASSERT_TRUE(waitUntil([&] { return expected->isVisible(); }, 2000)) << item;
        clickMenuItem(expected, item);
    };
    for (const char* item : {"mAthleteInfo_School", "mAthleteInfo_School_Approve", "mAthleteInfo", "mAthleteLog",
                             "mAthleteEntry", "mAthleteResult"}) {
        fromRowButton(page->pmReport_School, item);
        EXPECT_TRUE(recorded().empty()) << item;
    }
    // Changing the function code alone is enough to make the row button open the training menu
    // instead of the school one.
    page->PageFunctionCode = 37;
    for (const char* item : {"MenuItem39", "MenuItem40", "MenuItem45"}) {
        fromRowButton(page->pmReport_Training, item);
        EXPECT_TRUE(recorded().empty()) << item;
    }
    // Each says why, as the certificate does.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList(9, u8("请先选择运动员！")));
    // The nine messages checked above are the six school items plus the three training items,
    // gathered without clearing. They are dropped here so that the certificate's single message
    // can be checked alone.
    DialogService::ClearShownTexts();
    fromRowButton(page->pmReport_Training, "mAthleteResult_Cert");
    EXPECT_TRUE(recorded().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
}

TEST_F(AthleteReportMenuTest, TheTeamMenusCertificateIsTheSameReport)
{
    // A fixed clock keeps anything taken from the current time equal in both printings, so the two
    // call lists can be compared whole.
    LocalClock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    state(3, false, 2, 2, 12);
    chooseFromButton(page->pmReport_School, "mGameResult_Certify");
    const std::vector<std::string> fromSchoolMenu = recorded();
    // Must be an ASSERT: front() on an empty vector is undefined, and two empty lists would
    // compare equal below.
    ASSERT_FALSE(fromSchoolMenu.empty());
    EXPECT_EQ(fromSchoolMenu.front(), "ReportShowForm()");
    // Prints the same certificate through the other action, without the print button's menu. The
    // log was emptied by the first recorded(), so the second holds this printing only.
    trigger("mResultCert");
    EXPECT_EQ(recorded(), fromSchoolMenu);
}

TEST_F(AthleteReportMenuTest, TheSheetTabsCloseButtonReturnsToTheRecord)
{
    ASSERT_NE(page->frmReportSheet, nullptr);
    EXPECT_EQ(page->btnReturn->text(), u8("关闭"));
    EXPECT_EQ(page->btnReturn->parentWidget(), page->plFunction);
    EXPECT_EQ(page->plFunction->parentWidget(), page->tabReport);
    // Nothing on the page opens the tab: it is brought up as a report would.
    pickAthlete(1);
    // Row 1 is not the athlete SetUp picked, so the check after closing shows that the current
    // record is kept and not replaced by the first in the list.
    const QString shown = page->CurrentAthlete.athleteid;
    page->TabControl1->setCurrentWidget(page->tabReport);
    click("btnReturn");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
    EXPECT_EQ(page->CurrentAthlete.athleteid, shown);

    // An unsaved change keeps the sheet open with the hub's refusal.
    page->TabControl1->setCurrentWidget(page->tabReport);
    // Both flags are set to stand for an edit in progress. The button must then leave the tab as
    // it is, and the single expected message also shows that the first, permitted close said
    // nothing.
    page->RecordState.ChangedFlag = true;
    page->RecordState.EditingFlag = true;
    click("btnReturn");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabReport);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("未保存修改的资料，请先保存或主动放弃！")});
}
