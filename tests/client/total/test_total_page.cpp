// The statistics page: opening, filters, menus, lists and reports.
#include "MainWindowTestSupport.h"
#include "PageTestSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_StringGrid.h"
#include "OptionalDateEdit.h"
#include "ReportRecorderTest.h"
#include "UForm_Total.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

// The literals hold Chinese text in UTF-8, so they are converted explicitly before being compared
// with what the widgets show.
QString totalPageText(const char* text)
{
    return QString::fromUtf8(text);
}

// Joins the parameter names into one string, such as "orgid userid", so a single comparison covers
// their number, spelling and order. Values are checked separately.
std::string totalPageKeys(const devserver::RecordedRequest& r)
{
    std::string out;
    for (const std::string& k : r.keys())
        out += (out.empty() ? "" : " ") + k;
    return out;
}

// Returns the entries in list order, so a comparison fails on a changed order as well as on a
// missing entry.
QStringList totalPageItems(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

}  // namespace

// The page over the whole demo register, signed in as one of its accounts.
class TotalPageTest : public PageTest {
protected:
    // Reads the pointer on each call, so after a test assigns a new page the base class works on
    // that one.
    QWidget* pageRoot() const override { return page.get(); }

    // SeedDemoFolder writes the path of the new database into the member, which is then handed to
    // the server's configuration. A failed ASSERT leaves this method before the path is set.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    // The order matters: the base provides the server and the login record, scripted dialogs are
    // switched on before a page exists that could open one, and signIn fills the login before the
    // page is built.
    void SetUp() override
    {
        PageTest::SetUp();
        devserver::registerDemoMethods(server());
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        signIn(22, 9);
        page = std::make_unique<TFrmTotal>();
        page->resize(1600, 900);
        page->show();
    }

    // Undoes SetUp in reverse. The page goes before the base is torn down, so it never outlives
    // what the base gave it.
    void TearDown() override
    {
        // Some tests end with a menu still open. It is closed while the page that holds it still
        // exists.
        if (auto* popup = QApplication::activePopupWidget())
            popup->close();
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    // The demo manager 13800000001, or the demo unit 13800000003 for the unit roles.
    void signIn(int role, int power)
    {
        LoginRecord& login = DM->Login;
        // Role 22 is the manager and any other role gets the unit account, so role 23 or 21 also
        // runs as 13800000003. Role and power are written straight into the record, which lets the
        // tests combine them freely without a login request.
        const bool unitUser = role != 22;
        login.orgid = "DEMO01";
        login.userid = unitUser ? "13800000003" : "13800000001";
        login.staffid = unitUser ? "S0003" : "S0001";
        login.functionpass = "FP";
        login.userflag = role;
        login.userpower = power;
        login.unit = unitUser ? totalPageText("示范市第一中学") : totalPageText("示范市体育局");
        login.enrollyear = "2024";
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        // The client gets the same identity as the login record, so the requests and the page's
        // own texts speak for one account. A change of account has to set both.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    // The unit, sport and second-level unit lists all go through one server method and differ in
    // "functitle", so counting by method name alone would mix them. The result holds copies and
    // stays valid after the server's record is cleared.
    std::vector<devserver::RecordedRequest> titled(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_Athlete_Info_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // Requests recorded earlier are dropped first, so the counts after it belong to this opening
    // alone.
    void open()
    {
        server().clearRequests();
        page->ShowAthleteStatistics();
    }

    // The menu a click on the button opens, left open; null when none.
    QMenu* popUp(QPushButton* button)
    {
        // The click has to return with the menu still open, otherwise there is no active popup to
        // find. The cast also gives null for a popup that isn't a menu.
        QTest::mouseClick(button, Qt::LeftButton);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // findChild searches sub-menus too, so entries at any depth are found by their object name.
    // The list menu is searched first. Most callers use the result without a check, so a misspelt
    // name would crash the test.
    QAction* action(const char* name) const
    {
        for (QMenu* m : {page->pmList_Athlete_Enroll, page->pmReport_Athlete_Enroll})
            if (auto* a = m->findChild<QAction*>(QString::fromLatin1(name)))
                return a;
        return nullptr;
    }

    void doubleClick(QWidget* box)
    {
        // The line edit of an editable box covers its text area and receives the mouse there, so
        // the event goes to it and not to the box.
        QWidget* target = box;
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
            target = combo->lineEdit();
        QTest::mouseDClick(target, Qt::LeftButton);
        // A press can also open the drop-down list of a box. Left open, it would catch the clicks
        // that follow.
        if (auto* popup = QApplication::activePopupWidget())
            popup->close();
        QCoreApplication::processEvents();
    }

    // Gives -1 when the text is not in the list, which setCurrentIndex would take as no choice.
    int indexOf(const QComboBox* box, const char* text) const { return box->findText(totalPageText(text)); }

    // Tests that need another account assign a new page here. The new one is built before the old
    // one is destroyed, so two exist for a moment.
    std::unique_ptr<TFrmTotal> page;
    // Removed with its contents when the fixture is destroyed, which is after TearDown has ended
    // the page and the base.
    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(TotalPageTest, FirstOpeningLoadsTheFiltersOnceAndLaysOutTheBar)
{
    // Building and showing the page is not opening it: until ShowAthleteStatistics runs, the mode
    // is 0 and the general title stands.
    EXPECT_EQ(page->QueryMode, 0);
    EXPECT_EQ(page->lbFormTitle->text(), totalPageText("注册统计查询"));
    open();
    EXPECT_EQ(page->QueryMode, 1);
    EXPECT_EQ(page->lbFormTitle->text(), totalPageText("运动员注册统计查询"));

    // The years, then the units and the sports: three requests.
    const auto sql = server().requests("APP_Open_Sql");
    // Fatal, because the single request is read by index below.
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(sql[0].sqlText, "select top 20 EnrollYear from Info_EnrollPara where orgid='DEMO01' "
                              "order by EnrollYear desc");
    EXPECT_EQ(sql[0].value("titles"), "enrollyear");
    const auto units = titled("delegationlist");
    const auto sports = titled("sportlist");
    ASSERT_EQ(units.size(), 1u);
    ASSERT_EQ(sports.size(), 1u);
    EXPECT_TRUE(titled("citylist").empty());
    // The total shows that no further call went out under some other title, which the two filtered
    // counts could not tell.
    EXPECT_EQ(server().requests("Interface_Athlete_Info_Function").size(), 2u);
    for (const auto* r : {&units[0], &sports[0]}) {
        EXPECT_EQ(totalPageKeys(*r), "orgid userid mstaffid functionpass functitle gameid athletetype");
        EXPECT_EQ(r->value("orgid"), "DEMO01");
        EXPECT_EQ(r->value("userid"), "13800000001");
        EXPECT_EQ(r->value("mstaffid"), "S0001");
        EXPECT_EQ(r->value("functionpass"), "FP");
        EXPECT_EQ(r->value("gameid"), "0");
        EXPECT_EQ(r->value("athletetype"), "-3");
    }

    // Years newest first (the demo's is the year of the day), no box with a choice.
    const QStringList years = totalPageItems(page->cmbEnrollYear);
    // The first four entries are compared next, and the demo data may hold more, so a minimum is
    // checked instead of an exact count.
    ASSERT_GE(years.size(), 4);
    EXPECT_EQ(years.mid(0, 4), (QStringList{QDate::currentDate().toString("yyyy"), "2024", "2023", "2022"}));
    EXPECT_EQ(page->cmbEnrollYear->currentIndex(), -1);
    EXPECT_GT(page->cmbUnit->count(), 1);
    EXPECT_NE(indexOf(page->cmbUnit, "示范市第一中学"), -1);
    EXPECT_GT(page->cmbSport->count(), 1);
    // The boxes are not all of the same class, so they are cast to their common base to share one
    // list.
    for (QComboBox* box : {static_cast<QComboBox*>(page->cmbUnit), static_cast<QComboBox*>(page->cmbSport),
                           static_cast<QComboBox*>(page->cmbUnitDeclare_Title)}) {
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
        EXPECT_TRUE(box->currentText().isEmpty()) << box->objectName().toStdString();
    }
    // This account has several units and none is chosen, so there is no unit whose second-level
    // units could be listed.
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 0);

    // The bar: title, year, unit, sport, the two buttons, the ticks and the close button.
    EXPECT_EQ(page->TopToolBar->height(), 61);
    EXPECT_EQ(page->lbFormTitle->width(), 145);
    EXPECT_EQ(page->plFunction->width(), 177);
    // Listed from left to right, because the loop compares each widget's x with that of the one
    // before. A widget added to the bar belongs at its place in this list.
    QWidget* shown[] = {page->lbFormTitle, page->plEnrollYear, page->plQuery_Unit, page->plQuery_Sport,
                        page->plBtnQuery, page->plBtnRepoort, page->plReportType, page->RectBtClose};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_TRUE(shown[i]->isVisible()) << shown[i]->objectName().toStdString();
        if (i > 0) {
            EXPECT_GT(shown[i]->x(), shown[i - 1]->x()) << shown[i]->objectName().toStdString();
        }
    }
    // These exist from the start but stay hidden for the manager. The second-level unit panel
    // appears for role 20, and the grid waits for a list.
    for (QWidget* hidden : {page->plQuery_Unit_Declare, page->plQuery_School, page->plQueryGame,
                            static_cast<QWidget*>(page->frmTotalSheet), page->plFunction})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(page->btnListQuery->text(), totalPageText("分类名单查询"));
    EXPECT_EQ(page->btnReport->text(), totalPageText("统计报表导出"));
    EXPECT_EQ(page->chkReportXls->text(), totalPageText("报表导出EXcel/Word表"));
    EXPECT_EQ(page->chkReportServer->text(), totalPageText("导出平台端标准报表"));
    EXPECT_FALSE(page->chkReportXls->isChecked());
    EXPECT_FALSE(page->chkReportServer->isChecked());
    const std::pair<QWidget*, const char*> captions[] = {
        {page->plEnrollYear, "选择注册年份"},       {page->plQuery_Unit, "注册单位(双击清除)"},
        {page->plQuery_Unit_Declare, "二级申报单位"}, {page->plQuery_Sport, "注册项目(双击清除)"},
        {page->plQuery_School, "选择查询学校"},     {page->plQueryGame, "选择报名赛事"},
    };
    for (const auto& [panel, caption] : captions) {
        const auto* label = panel->findChild<QLabel*>();
        ASSERT_NE(label, nullptr) << panel->objectName().toStdString();
        EXPECT_EQ(label->text(), totalPageText(caption));
        // A hidden panel has not necessarily been laid out, so the caption's place above the box
        // is checked for visible panels only.
        if (panel->isVisible()) {
            EXPECT_LT(label->y(), panel->findChild<QComboBox*>()->y()) << panel->objectName().toStdString();
        }
    }

    // A later opening loads nothing, keeps the choices and the ticks, and empties the grid.
    chooseItem("cmbEnrollYear", 1);
    // Both texts are typed instead of picked, and "自填单位" is made up, so the test shows that free
    // text survives a second opening and not just a list index.
    PageDrive::type(page->cmbSport->lineEdit(), totalPageText("田径"));
    PageDrive::type(page->cmbUnit->lineEdit(), totalPageText("自填单位"));
    clickTick("chkReportXls");
    clickTick("chkReportServer");
    const QStringList unitItems = totalPageItems(page->cmbUnit);
    JsonValue rows = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("fxm", totalPageText("张三"));
    rows.append(std::move(row));
    // Puts one row into the grid without a query, so the second opening has something to empty.
    // Fields, titles and widths are parallel lists, and the result is the number of rows taken.
    ASSERT_EQ(page->frmTotalSheet->ShowJsonRows(&rows, "rowno;fxm", "序号;姓名", "40;56", "T", 30), 1);
    ASSERT_EQ(page->frmTotalSheet->DataRowCount(), 1);
    open();
    // Covers requests of any kind, so neither the years nor the two lists may be fetched again by
    // a page that has loaded them once.
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(page->cmbEnrollYear->currentText(), "2024");
    EXPECT_EQ(page->cmbSport->currentText(), totalPageText("田径"));
    EXPECT_EQ(page->cmbUnit->currentText(), totalPageText("自填单位"));
    EXPECT_EQ(totalPageItems(page->cmbUnit), unitItems);
    EXPECT_TRUE(page->chkReportXls->isChecked());
    EXPECT_TRUE(page->chkReportServer->isChecked());
    EXPECT_EQ(page->frmTotalSheet->DataRowCount(), 0);
    EXPECT_EQ(page->OpenCount, 2);
}

// Two kinds of failure are covered: an error reply and a body that is no JSON at all. Either
// leaves its own box empty and the opening still completes.
TEST_F(TotalPageTest, FailedFilterCallsLeaveTheBoxesEmptyWithoutAMessage)
{
    // The years come through a plain statement, so this answer is chosen by table name, while the
    // two below are chosen by method and function title.
    server().answerSql(devserver::Role::Org, "Info_EnrollPara", devserver::Reply::error(-1, "x"));
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Info_Function", devserver::Reply::error(-1, "x"),
                        "delegationlist");
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Info_Function",
                        devserver::Reply::raw("<html></html>"),
                        "sportlist");
    open();
    EXPECT_EQ(page->cmbEnrollYear->count(), 0);
    EXPECT_EQ(page->cmbUnit->count(), 0);
    EXPECT_EQ(page->cmbSport->count(), 0);
    // Without a unit list no unit can be chosen, so the dependent request must not go out.
    EXPECT_TRUE(titled("citylist").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(page->QueryMode, 1);
}

TEST_F(TotalPageTest, SecondLevelPanelIsShownOnlyForTheDeclaringUnitRole)
{
    // The demo unit account has one unit: it is chosen and its second-level units listed at once.
    for (const int role : {20, 24, 30, 34, 22}) {
        SCOPED_TRACE(role);
        // The filters load once per page, so each role needs a page of its own, built after the
        // login has changed. On the old page the opening would send nothing.
        signIn(role, 9);
        page = std::make_unique<TFrmTotal>();
        page->resize(1600, 900);
        page->show();
        open();
        // The panel's visibility and the loading behind it are separate: roles 24, 30 and 34 also
        // get the second-level units listed, in a box they can't see.
        EXPECT_EQ(page->plQuery_Unit_Declare->isVisible(), role == 20);
        // The manager has many units, so none is chosen for it and the checks below do not apply.
        if (role == 22)
            continue;
        EXPECT_EQ(totalPageItems(page->cmbUnit), QStringList{totalPageText("示范市第一中学")});
        EXPECT_EQ(page->cmbUnit->currentIndex(), 0);
        const auto cities = titled("citylist");
        ASSERT_EQ(cities.size(), 1u);
        EXPECT_EQ(totalPageKeys(cities[0]), "orgid userid mstaffid functionpass functitle unit");
        EXPECT_EQ(cities[0].value("orgid"), "DEMO01");
        EXPECT_EQ(cities[0].value("userid"), "13800000003");
        EXPECT_EQ(cities[0].value("mstaffid"), "S0003");
        EXPECT_EQ(cities[0].value("functionpass"), "FP");
        EXPECT_EQ(cities[0].value("unit"), "示范市第一中学");
        // The unit list, the sport list and the second-level list, with nothing besides.
        EXPECT_EQ(server().requests("Interface_Athlete_Info_Function").size(), 3u);
        EXPECT_EQ(totalPageItems(page->cmbUnitDeclare_Title),
                  (QStringList{totalPageText("示范市第一中学初中部"), totalPageText("示范市第一中学高中部")}));
        // The only unit is chosen for the user, but the second-level unit is left open even on a
        // fresh page.
        EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);
    }
}

// The trigger is the closing of the unit list, not a change of the choice. The second-level box is
// refilled after a good answer, kept after a failed one, and emptied when the unit has none or no
// unit is chosen.
TEST_F(TotalPageTest, ClosingTheUnitListLoadsOrEmptiesTheSecondLevelBox)
{
    open();
    const int school = indexOf(page->cmbUnit, "示范市第一中学");
    ASSERT_GE(school, 0);
    server().clearRequests();
    chooseItem("cmbUnit", school);
    // The request follows the closing of the list, so the test waits for its effect and doesn't
    // read the box at once.
    ASSERT_TRUE(waitUntil([&] { return page->cmbUnitDeclare_Title->count() == 2; }, 3000));
    EXPECT_EQ(titled("citylist").size(), 1u);
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);

    // A failing call keeps the earlier entries, without a choice.
    page->cmbUnitDeclare_Title->setCurrentIndex(1);
    // Applies to the next second-level request alone, so the later ones get the demo data again.
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Info_Function", devserver::Reply::error(-1, "x"),
                        "citylist");
    // Picks the unit that is already chosen. The list is fetched again all the same, which makes
    // this the second request.
    chooseItem("cmbUnit", school);
    // The number of entries does not change after a failure, so the wait is on the request count.
    // The events processed next let the page deal with the reply.
    ASSERT_TRUE(waitUntil([&] { return titled("citylist").size() == 2; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // A unit without second-level units empties the box.
    ASSERT_GE(indexOf(page->cmbUnit, "示范县体育局"), 0);
    chooseItem("cmbUnit", indexOf(page->cmbUnit, "示范县体育局"));
    // An empty box could be read too early, so the wait is again on the count, here the third
    // request.
    ASSERT_TRUE(waitUntil([&] { return titled("citylist").size() == 3; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 0);

    // With no unit chosen the list closes without a request and empties the box.
    chooseItem("cmbUnit", school);
    ASSERT_TRUE(waitUntil([&] { return page->cmbUnitDeclare_Title->count() == 2; }, 3000));
    // Clearing the choice in code does not close a list, so the list is opened and left with
    // Escape to reach the path without a unit.
    page->cmbUnit->setCurrentIndex(-1);
    page->cmbUnit->showPopup();
    // The key is sent to the list's view, so the view has to be on the screen first.
    ASSERT_TRUE(waitUntil([&] { return page->cmbUnit->view()->isVisible(); }, 2000));
    QTest::keyClick(page->cmbUnit->view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return page->cmbUnitDeclare_Title->count() == 0; }, 3000));
    // The four requests are those made with a unit chosen: two good ones, one failed and one
    // empty. The last closing added none.
    EXPECT_EQ(titled("citylist").size(), 4u);
}

// Each box gets a choice first, so a double-click that cleared a neighbour as well would be seen.
TEST_F(TotalPageTest, DoubleClickClearsOnlyItsOwnBox)
{
    open();
    const int school = indexOf(page->cmbUnit, "示范市第一中学");
    chooseItem("cmbUnit", school);
    // Waits for the second-level units, because the next line chooses one of them and a later
    // refill would take the choice away again.
    ASSERT_TRUE(waitUntil([&] { return page->cmbUnitDeclare_Title->count() == 2; }, 3000));
    page->cmbUnitDeclare_Title->setCurrentIndex(0);
    page->cmbEnrollYear->setCurrentIndex(1);
    page->cmbSport->setCurrentIndex(0);

    // Clearing by double-click differs from closing the unit list with nothing chosen, which would
    // also empty the second-level box.
    doubleClick(page->cmbUnit);
    EXPECT_EQ(page->cmbUnit->currentIndex(), -1);
    EXPECT_TRUE(page->cmbUnit->currentText().isEmpty());
    // The second-level box is left as it was.
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), 0);
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    EXPECT_EQ(page->cmbEnrollYear->currentIndex(), 1);
    EXPECT_EQ(page->cmbSport->currentIndex(), 0);

    doubleClick(page->cmbUnitDeclare_Title);
    EXPECT_EQ(page->cmbUnitDeclare_Title->currentIndex(), -1);
    EXPECT_TRUE(page->cmbUnitDeclare_Title->currentText().isEmpty());
    // The choice and the text go but the entries stay, so the user can pick again without a new
    // request.
    EXPECT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    EXPECT_EQ(page->cmbEnrollYear->currentIndex(), 1);

    doubleClick(page->cmbSport);
    EXPECT_EQ(page->cmbSport->currentIndex(), -1);
    EXPECT_TRUE(page->cmbSport->currentText().isEmpty());
    EXPECT_EQ(page->cmbEnrollYear->currentIndex(), 1);

    doubleClick(page->cmbEnrollYear);
    EXPECT_EQ(page->cmbEnrollYear->currentIndex(), -1);
    // The drop-down list that the double-click may have opened is closed by the helper, and the
    // years are still in the box.
    EXPECT_GT(page->cmbEnrollYear->count(), 0);
}

TEST_F(TotalPageTest, MenusPopUpBelowTheirButtons)
{
    open();
    // The buttons where a menu fits on the screen beside them.
    page->move(-500, 0);
    // The page was moved to the left first: Qt shifts a popup that would cross the screen's edge,
    // and the position compared below would then no longer hold.
    for (QPushButton* button : {page->btnListQuery, page->btnReport}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QMenu* menu = popUp(button);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu, button == page->btnListQuery ? page->pmList_Athlete_Enroll : page->pmReport_Athlete_Enroll);
        // The point is 40 right and 20 down from the button's own corner, turned into screen
        // coordinates, so it moves with the button.
        EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(40, 20)));
        // Closed before the next round, as an open popup would take the click meant for the other
        // button.
        menu->close();
    }
}

namespace {

// "name:tag:group:text" of every entry in order, a sub-menu's entries
// indented under it; dashes for the separator rows.
void totalPageMenuRows(const QMenu* menu, QStringList& out, const QString& indent = QString())
{
    // An entry with a sub-menu is written first and its contents after it, so the flat list keeps
    // the tree's order.
    for (QAction* a : menu->actions()) {
        // An entry without data gives an empty tag, as in "mListEnroll::0:首次注册申报名单". A missing
        // GroupIndex also gives an empty text, not "0", so such an entry would fail the
        // comparison.
        out << indent + a->objectName() + QLatin1Char(':') + (a->data().isValid() ? a->data().toString() : QString())
                + QLatin1Char(':') + a->property("GroupIndex").toString() + QLatin1Char(':') + a->text();
        // Each level adds two spaces, so "mListNationAll", two levels down, is expected with four.
        if (a->menu())
            totalPageMenuRows(a->menu(), out, indent + QStringLiteral("  "));
    }
}

QStringList totalPageExpected(std::initializer_list<const char*> rows)
{
    QStringList out;
    for (const char* r : rows) {
        // The separators are entries whose text is a run of dashes. The short marks "-39-" and
        // "-30-" stand for runs of that length, so the expected rows stay readable.
        QString row = QString::fromUtf8(r);
        row.replace(QStringLiteral("-39-"), QString(39, QLatin1Char('-')));
        row.replace(QStringLiteral("-30-"), QString(30, QLatin1Char('-')));
        out << row;
    }
    return out;
}

}  // namespace

// The whole tree is compared, so adding, renaming or moving an entry means a change here. A
// changed tag also has to be made in the table of the report test, which expects the same number
// to reach the report library.
TEST_F(TotalPageTest, ReportMenuHoldsEveryEntryInOrder)
{
    QStringList rows;
    totalPageMenuRows(page->pmReport_Athlete_Enroll, rows);
    // "MenuItem125" carries the same tag 102 as its child "MenuItem182". It heads a sub-menu and
    // must report nothing itself, which a later test checks, so a tag alone does not make an entry
    // a command.
    EXPECT_EQ(rows, totalPageExpected({
                        "MenuItem131::0:运动员注册分类名单",
                        "  mListApproveOK:120:0:年度注册合格名单",
                        "  MenuItem130:121:0:外地户籍运动员名单",
                        "  mListNonLocalNew:115:0:外地户籍运动员名单（仅首次注册）",
                        "  MenuItem71:122:0:优秀队运动员名单",
                        "  MenuItem72:123:0:交流运动员名单",
                        "  MenuItem121:124:0:双计分运动员名单",
                        "  MenuItem122:125:0:身份证即将过期运动员名单",
                        "  MenuItem62:126:0:参赛年龄与出生年份不符汇总名单",
                        "  MenuItem135:127:0:全国注册有效运动员名单",
                        "  MenuItem136:128:0:外地户籍未全国注册名单",
                        "  MenuItem137:129:0:外地户籍已全国注册名单",
                        "  MenuItem138:116:0:首次注册外地户籍有参赛年龄名单",
                        "  MenuItem139:117:0:首次注册外地户籍无参赛年龄名单",
                        "MenuItem125:102:0:申报汇总表",
                        "  MenuItem182:102:0:首次注册申报汇总表",
                        "  MenuItem126:103:0:年度确认申报汇总表",
                        "mStandardTotal_Declare::0:年度注册统计表",
                        "  MenuItem183:142:0:年度注册申报统计表（按单位）",
                        "  MenuItem61:152:0:年度注册申报统计表（按项目）",
                        "  MenuItem26:145:0:年度注册合格统计表（按单位）",
                        "  MenuItem29:155:0:年度注册合格统计表（按项目）",
                        "  mLine_Declare1::0:-39-",
                        "  mEnroll_Total_Age::0:当年可参赛运动员统计表(参赛年龄)",
                        "  mEnroll_Total_Declare_Age::0:当年已申报运动员统计表(参赛年龄)",
                        "  mEnroll_Total_School_Grade::0:当年可参赛运动员统计表(就读学校+年级)",
                        "  mEnroll_Total_School_Sport::0:当年注册运动员统计表(体校+队伍)",
                        "  mEnroll_Total_School_Sport2::0:当年注册运动员统计表(非体校+队伍)",
                        "  mmEnroll_Total1::0:当年可参赛运动员统计表(单位)",
                        "  mmEnroll_Total2::0:当年可参赛运动员统计表(项目)",
                        "  mmEnroll_Total3::0:当年可参赛运动员统计表(学籍年级)",
                        "  mLine_Declare2::0:-39-",
                        "  MenuItem123:135:0:年度注册合格运动员统计表",
                        "  MenuItem155:149:0:年度报名参赛运动员统计表",
                        "  mEnroll_Total_PrintCard::0:年度需制证运动员统计表",
                        "mListChangeSport::0:注册变更办理名单",
                        "  MenuItem180:156:0:年度转项办理名单",
                        "  mListChangeUnit:157:0:年度交流办理名单",
                        "  mListDoubleScore:158:0:年度协议计分办理名单",
                        "  mListTrainingBase:159:0:年度“示范基地”联合培养名单",
                        "mListEnrollTotal::0:系统数据统计表",
                        "  MenuItem184:136:0:既有注册登记人数统计表",
                        "  MenuItem132:137:0:注册已过期人数统计表",
                        "  MenuItem133:138:0:注册备案人数统计表",
                        "  MenuItem134:139:0:注册退役人数统计表",
                        "MenuItem5::0:学校组注册汇总表",
                        "  MenuItem6:182:0:学校组注册申报汇总表",
                        "  MenuItem8:183:0:学校组注册资料不全名单",
                        "  MenuItem15:184:0:学校组注册待审核名单",
                        "  MenuItem16:185:0:学校组注册审核退回名单",
                        "  MenuItem17:186:0:学校组注册审核通过名单",
                        "  MenuItem18:187:0:学校组注册审核结果清单",
                        "  mNonLocalSchool:188:0:学校组省外户籍名单",
                        "  mLine_School::0:-30-",
                        "  mTotal_SchoolEnroll_Unit:170:0:学校组注册统计表（单位）",
                        "  mTotal_SchoolEnroll_Sport:171:0:学校组注册统计表（项目）",
                        "mAthleteList_UnitDeclare::0:二级单位资料清单",
                        "  MenuItem19:190:0:二级单位申报名单",
                        "  MenuItem20:191:0:二级单位资料不全名单",
                        "  MenuItem21:192:0:二级单位可参赛名单",
                        "  MenuItem23:193:0:二级单位省外户籍名单",
                    }));
}

// The tree is read before the page is opened, so it shows the menu as built, hidden entries
// included. Unlike the report menu, no entry here has a tag, so the second part of each row is
// empty.
TEST_F(TotalPageTest, ListMenuHoldsEveryEntryWithItsGroupIndex)
{
    QStringList rows;
    totalPageMenuRows(page->pmList_Athlete_Enroll, rows);
    EXPECT_EQ(rows, totalPageExpected({
                        "mListEnroll::0:首次注册申报名单",
                        "  mEnroll_List_New::0:首次注册申报汇总名单",
                        "  mEnroll_List_New_1::0:首次注册申报资料不全清单",
                        "  mEnroll_List_New_2::0:首次注册审核退回清单",
                        "  mEnroll_List_New_3::0:首次注册审核结果清单",
                        "  MenuItem37::0:首次注册审核通过清单",
                        "  MenuItem128::0:首次注册外地户籍运动员名单",
                        "  MenuItem28::0:首次注册待审核清单",
                        "mListConfirm::0:年度确认申报名单",
                        "  mEnroll_List_Confirm::0:年度确认申报汇总名单",
                        "  mEnroll_List_Confirm_1::0:年度确认申报身份证过期名单",
                        "  mEnroll_List_Confirm_2::0:年度确认审核结果清单",
                        "  MenuItem58::0:年度确认审核通过清单",
                        "  MenuItem30::0:年度确认待审核清单",
                        "mListAthlete::0:合格运动员分类名单",
                        "  MenuItem9::1:无参赛年龄运动员汇总清单",
                        "  MenuItem10::1:外地户籍运动员汇总清单",
                        "  MenuItem11::0:港澳籍运动员汇总清单",
                        "  MenuItem12::1:优秀队运动员汇总清单",
                        "  MenuItem13::1:已交流运动员汇总清单",
                        "  MenuItem14::1:双计分运动员汇总清单",
                        "  MenuItem1::1:身份证即将到期运动员清单",
                        "  mListNationEnroll::1:全国注册运动员汇总清单",
                        "    mListNationEnroll_Summary::1:全国注册运动员汇总清单",
                        "    mListNationAll::0:历年注册过的全部名单",
                        "    mListNationValid::0:本年度有效注册名单（含备案有效）",
                        "    mListNationValid2::0:本年度有效注册名单（不含备案）",
                        "    mListNationRecord::0:本年度有效备案名单",
                        "  mListFitnessOK::1:年度体能测试成绩汇总名单",
                        "  mListCultureOK::1:年度文化测试成绩汇总名单",
                        "  mListFitnessCulture1::1:年度体能测试及文化考试汇总名单",
                        "  mAthleteList_Game::0:当年可参赛运动员汇总名单",
                        "  mAthelteList_NoGame::0:当年不可参赛运动员汇总名单",
                        "  mAthleteListCanDeclare::0:当年可申报运动员名单",
                        "mRequestList::0:年度注册变更名单",
                        "  MenuItem176::1:年度转项名单",
                        "  MenuItem177::1:年度交流名单",
                        "  MenuItem178::1:年度协议计分（双计分）名单",
                        "  MenuItem179::1:年度“示范基地”联合培养名单",
                        "mListBoneageTake::0:年度骨龄采集名单",
                        "  mListBoneageToTake::1:待采集骨龄运动员名单",
                        "  mBonageList::1:参赛年龄采集序号姓名对照表",
                        "  mBoneageList_Today::1:当天参赛年龄采集序号姓名对照表",
                        "MenuItem27::0:已登记运动员汇总名单",
                        "  mList_Total_Record::0:备案运动员汇总名单",
                        "  mLackList_Total_Record::0:备案运动员资料不全名单",
                        "  mList_Total_New::0:新登记运动员汇总名单",
                        "  mLackList_Total_New::0:新登记运动员资料不全名单",
                        "  mList_Total_Record_School::0:体校未申报运动员汇总名单",
                        "  mLackList_Total_School::0:体校未申报运动员资料不全名单",
                        "MenuItem31::0:学校俱乐部注册汇总名单",
                        "  MenuItem32::0:首次注册申报汇总名单",
                        "  MenuItem33::0:首次注册资料不全名单",
                        "  MenuItem34::0:首次注册审核退回名单",
                        "  MenuItem35::0:首次注册审核结果名单",
                        "  MenuItem36::0:首次注册审核通过名单",
                        "  MenuItem38::0:首次注册待审核名单",
                        "mListAthleteCard::0:运动员注册证制作名单",
                    }));
    // Card production is never shown.
    open();
    // The menu is opened by its button because visibility is settled on that path. The expected
    // rows above do not show whether an entry is visible.
    QMenu* menu = popUp(page->btnListQuery);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(action("mListAthleteCard")->isVisible());
}

TEST_F(TotalPageTest, ReportMenuShowsItsRoleSubmenus)
{
    // One login role with the visibility expected for the two sub-menus that depend on it.
    struct Row {
        int role;
        bool systemTotals, secondLevel;
    };
    // Role 22 sees the system totals, roles 20 and 34 the second-level lists, and the remaining
    // three neither. No role here sees both.
    const Row rows[] = {{22, true, false}, {20, false, true}, {34, false, true},
                        {24, false, false}, {30, false, false}, {23, false, false}};
    open();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.role);
        // Only the login record changes and the page stays the same, so the button has to work out
        // the visibility each time the menu opens. A value kept from the opening would fail from
        // the second row on.
        DM->Login.userflag = r.role;
        QMenu* menu = popUp(page->btnReport);
        ASSERT_EQ(menu, page->pmReport_Athlete_Enroll);
        EXPECT_EQ(action("mListEnrollTotal")->isVisible(), r.systemTotals);
        EXPECT_EQ(action("mAthleteList_UnitDeclare")->isVisible(), r.secondLevel);
        // The other top-level entries are checked in each round, so a role that hid too much would
        // be noticed.
        for (const char* other : {"MenuItem131", "MenuItem125", "mStandardTotal_Declare", "mListChangeSport", "MenuItem5"})
            EXPECT_TRUE(action(other)->isVisible()) << other;
        menu->close();
    }
}

TEST_F(TotalPageTest, ListMenuEnablesItsGroupsByRoleAndPower)
{
    // Expected state of three groups and two single entries for one role and power.
    struct Row {
        int role, power;
        bool enroll, confirm, athlete, bonage, bonageToday;
    };
    // Power is not a simple threshold. For role 22, powers 3 and 4 enable the athlete group and
    // the two bone-age entries, 5 nothing, 6 everything, 7 nothing again, and 8 and 9 everything.
    // Role 30 needs 6 or 8 and never gets the bone-age entries; roles 20, 24 and 34 get the three
    // groups at powers as different as 0, 1 and 9.
    const Row rows[] = {
        {22, 2, false, false, false, false, false}, {22, 3, false, false, true, true, true},
        {22, 4, false, false, true, true, true},    {22, 5, false, false, false, false, false},
        {22, 6, true, true, true, true, true},      {22, 7, false, false, false, false, false},
        {22, 8, true, true, true, true, true},      {22, 9, true, true, true, true, true},
        {30, 5, false, false, false, false, false}, {30, 6, true, true, true, false, false},
        {30, 7, false, false, false, false, false}, {30, 8, true, true, true, false, false},
        {20, 0, true, true, true, false, false},    {24, 1, true, true, true, false, false},
        {34, 9, true, true, true, false, false},    {23, 9, false, false, false, false, false},
        {21, 9, false, false, false, false, false},
    };
    open();
    // These stay enabled in each round. "mEnroll_List_New", "MenuItem9" and "mListNationEnroll"
    // lie inside groups that may be disabled, so it is the group's own entry that is switched and
    // not its children.
    const char* others[] = {"mRequestList", "mListBoneageTake", "mListBoneageToTake", "MenuItem27", "MenuItem31",
                            "mEnroll_List_New", "MenuItem9", "mListNationEnroll"};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.role << "/" << r.power);
        DM->Login.userflag = r.role;
        DM->Login.userpower = r.power;
        QMenu* menu = popUp(page->btnListQuery);
        // Fatal, because a menu that failed to open would leave the states of the round before.
        ASSERT_EQ(menu, page->pmList_Athlete_Enroll);
        EXPECT_EQ(action("mListEnroll")->isEnabled(), r.enroll);
        EXPECT_EQ(action("mListConfirm")->isEnabled(), r.confirm);
        EXPECT_EQ(action("mListAthlete")->isEnabled(), r.athlete);
        EXPECT_EQ(action("mBonageList")->isEnabled(), r.bonage);
        EXPECT_EQ(action("mBoneageList_Today")->isEnabled(), r.bonageToday);
        for (const char* other : others)
            EXPECT_TRUE(action(other)->isEnabled()) << other;
        // The next round has to open the menu again, since opening it is what applies the new role
        // and power.
        menu->close();
    }
}

TEST_F(TotalPageTest, ToolbarDoubleClickOpensTheQueryPanelForManagersOnly)
{
    // One login and whether a double-click on the bar opens the panel for it.
    struct Row {
        int role, power;
        bool opens;
    };
    // Power 9 is the lower bound for role 22: 8 is refused, 9 and 10 are accepted. For the other
    // roles 9 is not enough.
    const Row rows[] = {{22, 9, true}, {22, 10, true}, {22, 8, false}, {20, 9, false}, {30, 9, false}, {34, 9, false}};
    open();
    // An empty place of the bar, between the buttons and the ticks.
    auto emptySpot = [&] {
        // Halfway between the right edge of the report button's panel and the left edge of the
        // tick panel, worked out at each call from the current layout.
        const int x = (page->plBtnRepoort->geometry().right() + page->plReportType->geometry().left()) / 2;
        return QPoint(x, page->TopToolBar->height() / 2);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.role << "/" << r.power);
        DM->Login.userflag = r.role;
        DM->Login.userpower = r.power;
        // The three values are set to the opposite of what an opening leaves, so both a reset and
        // a refused double-click can be seen.
        page->plFunction->hide();
        page->SettingListReady = true;
        page->DropIsWorkbook = 1;
        // Confirms that no child widget lies at this point. The double-click would otherwise go to
        // that child and prove nothing about the bar.
        ASSERT_EQ(page->TopToolBar->childAt(emptySpot()), nullptr);
        QTest::mouseDClick(page->TopToolBar, Qt::LeftButton, {}, emptySpot());
        EXPECT_EQ(page->plFunction->isVisible(), r.opens);
        // Opening clears both values, while a refused double-click must leave them as they were.
        EXPECT_EQ(page->SettingListReady, !r.opens);
        EXPECT_EQ(page->DropIsWorkbook, r.opens ? 0 : 1);
    }
    // Opening resets the panel's controls, left as an earlier run left them.
    auto panelControl = [&]<typename T>(T*, const char* name) {
        // A control the panel already has is used as it is. Otherwise one is made under the same
        // name with the panel as its parent, which then also owns it.
        T* found = page->plFunction->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            found = named(new T(page->plFunction), name);
        return found;
    };
    // The null pointer only tells the template which type to look for and is never followed.
    auto* progress = panelControl((QProgressBar*)nullptr, "ProgressBar1");
    auto* counts = panelControl((QLabel*)nullptr, "lbCounts");
    auto* start = panelControl((TOptionalDateEdit*)nullptr, "edtStartDate");
    auto* gender = panelControl((QComboBox*)nullptr, "cmbGender");
    auto* close = panelControl((QPushButton*)nullptr, "btnFuncClose");
    auto* bonage = panelControl((QPushButton*)nullptr, "btnSetBonage");
    page->plFunction->hide();
    // Each control is put in a state that differs from the expected one, such as a bar at 7 of 10,
    // so a control that the opening skips would fail its check.
    progress->setRange(0, 10);
    progress->setValue(7);
    progress->show();
    counts->setText("3/10");
    counts->show();
    start->setDate(QDate(2020, 5, 1));
    // An index can be chosen only if the box has entries, so an empty one is filled first.
    if (gender->count() == 0)
        gender->addItems({totalPageText("男"), totalPageText("女")});
    gender->setCurrentIndex(1);
    close->hide();
    bonage->show();
    DM->Login.userflag = 22;
    DM->Login.userpower = 9;
    QTest::mouseDClick(page->TopToolBar, Qt::LeftButton, {}, emptySpot());
    // Fatal, because the children of a hidden panel all count as not visible, and the three checks
    // for hidden controls would then pass for the wrong reason.
    ASSERT_TRUE(page->plFunction->isVisible());
    EXPECT_EQ(progress->minimum(), 0);
    // The bar goes back to a fixed range of 0 to 1000, whatever the earlier run had used.
    EXPECT_EQ(progress->maximum(), 1000);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(counts->isVisible());
    EXPECT_TRUE(counts->text().isEmpty());
    EXPECT_TRUE(start->isEmpty());
    EXPECT_EQ(gender->currentIndex(), -1);
    // The two buttons change in opposite directions: the close button was hidden and is shown, the
    // other was shown and is hidden.
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(bonage->isVisible());

    // While the panel is shown a double-click does nothing.
    page->SettingListReady = true;
    // Both values are again set to what an opening would clear, so their staying put proves that
    // the second double-click did not run the reset.
    page->DropIsWorkbook = 1;
    QTest::mouseDClick(page->TopToolBar, Qt::LeftButton, {}, emptySpot());
    EXPECT_TRUE(page->plFunction->isVisible());
    EXPECT_TRUE(page->SettingListReady);
    EXPECT_EQ(page->DropIsWorkbook, 1);
}

// The report entries against the recording report library.
class TotalReportTest : public ReportRecorderTest<TotalPageTest> {
protected:
    // The calls an entry of the opened report menu makes, as "name(args)".
    QStringList reported(const char* name)
    {
        // The real button is clicked before the entry is triggered, so the menu's preparation runs
        // as it does for the user.
        QMenu* menu = popUp(page->btnReport);
        // The fatal checks of the test library can't be used in a function that returns a value,
        // so the pointers are checked again before use.
        EXPECT_EQ(menu, page->pmReport_Athlete_Enroll);
        QAction* a = action(name);
        EXPECT_NE(a, nullptr) << name;
        if (a)
            a->trigger();
        // Closed before returning, because the callers ask for one entry after another and each
        // time click the button again.
        if (menu)
            menu->close();
        QStringList out;
        // The callers compare the whole list, so an entry that reports twice fails just as one
        // that reports nothing. Arguments are joined by bars, and an empty one leaves two bars
        // side by side.
        for (const RecordedCall& c : calls())
            out << c.name + QLatin1Char('(') + c.args.join(QLatin1Char('|')) + QLatin1Char(')');
        return out;
    }
};

// Each entry runs without the tick and then with it, under the same year, unit and sport, so the
// name, tag and filter texts are the only things compared.
TEST_F(TotalReportTest, EveryEntryWithACommandHandsItsTagAndTheFilters)
{
    // school selects the shape of the filter. School entries get an empty unit argument and the
    // unit as a condition; the others get the unit itself and a condition that leaves out '自由人'.
    struct Row {
        const char* name;
        int tag;
        bool school;
    };
    // The tags are those of the menu test. Entries without a tag and the sub-menu heads are left
    // out and have a test of their own.
    const Row rows[] = {
        {"mListApproveOK", 120, false},  {"MenuItem130", 121, false},   {"mListNonLocalNew", 115, false},
        {"MenuItem71", 122, false},      {"MenuItem72", 123, false},    {"MenuItem121", 124, false},
        {"MenuItem122", 125, false},     {"MenuItem62", 126, false},    {"MenuItem135", 127, false},
        {"MenuItem136", 128, false},     {"MenuItem137", 129, false},   {"MenuItem138", 116, false},
        {"MenuItem139", 117, false},     {"MenuItem182", 102, false},   {"MenuItem126", 103, false},
        {"MenuItem183", 142, false},     {"MenuItem61", 152, false},    {"MenuItem26", 145, false},
        {"MenuItem29", 155, false},      {"MenuItem123", 135, false},   {"MenuItem155", 149, false},
        {"MenuItem180", 156, false},     {"mListChangeUnit", 157, false}, {"mListDoubleScore", 158, false},
        {"mListTrainingBase", 159, false}, {"MenuItem184", 136, false}, {"MenuItem132", 137, false},
        {"MenuItem133", 138, false},     {"MenuItem134", 139, false},   {"MenuItem6", 182, true},
        {"MenuItem8", 183, true},        {"MenuItem15", 184, true},     {"MenuItem16", 185, true},
        {"MenuItem17", 186, true},       {"mNonLocalSchool", 188, true}, {"MenuItem18", 187, true},
        {"mTotal_SchoolEnroll_Unit", 170, true}, {"mTotal_SchoolEnroll_Sport", 171, true},
        {"MenuItem19", 190, false},      {"MenuItem20", 191, false},    {"MenuItem21", 192, false},
        {"MenuItem23", 193, false},
    };
    open();
    // Changed after the opening, so the report must read the login at the moment it runs. The
    // quote goes through as it is, since this is an argument and not part of a condition.
    DM->Login.orgid = "DE'MO";
    page->cmbEnrollYear->setCurrentIndex(page->cmbEnrollYear->findText("2023"));
    // The spaces must be trimmed in both shapes. The quote stays single in the unit argument and
    // is doubled inside the school condition, where the unit is an SQL text: '示范''县'.
    PageDrive::type(page->cmbUnit->lineEdit(), totalPageText("  示范'县 "));
    PageDrive::type(page->cmbSport->lineEdit(), totalPageText(" 田径 "));
    for (const Row& r : rows) {
        // The plain report comes first. The export clears its own tick, so the next entry starts
        // without one and the click below always sets it.
        for (const bool ticked : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.name << (ticked ? " ticked" : ""));
            if (ticked)
                clickTick("chkReportXls");
            // %1 takes the function's name and %2 the tag. "MenuItem6" gives
            // Standard_Report_Athlete_Total with 182, and with the tick Standard_PDF_Athlete_Total
            // with 2182, the remaining arguments being equal.
            const QString expected =
                r.school ? totalPageText("%1(%2|DE'MO|2023||田径| and h.AdminUnit='示范''县' )")
                         : totalPageText("%1(%2|DE'MO|2023|示范'县|田径| and fDBDW<>'自由人')");
            // The tick writes the report to a workbook: the export gets the Tag plus 2000.
            EXPECT_EQ(reported(r.name),
                      QStringList{ticked ? expected.arg("Standard_PDF_Athlete_Total").arg(r.tag + 2000)
                                         : expected.arg("Standard_Report_Athlete_Total").arg(r.tag)});
            // Holds in both rounds: it was never set in the first, and the export has cleared it
            // in the second.
            EXPECT_FALSE(page->chkReportXls->isChecked());
        }
    }
}

TEST_F(TotalReportTest, TheExcelTickClearsBothTicksAndTheGridHides)
{
    open();
    JsonValue rows = JsonValue::array();
    JsonValue row = JsonValue::object();
    row.add("fxm", totalPageText("张三"));
    rows.append(std::move(row));
    // Gives the grid a row and, with the next line, makes it visible, so that its hiding by the
    // report can be seen.
    ASSERT_EQ(page->frmTotalSheet->ShowJsonRows(&rows, "rowno;fxm", "序号;姓名", "40;56", "T", 30), 1);
    page->frmTotalSheet->show();
    // Without a year, unit or sport the texts go empty.
    clickTick("chkReportServer");
    // The tag goes out as 135, without the 2000, so the platform tick does not turn a report into
    // an export. The four bars in a row hold the empty year, unit and sport.
    EXPECT_EQ(reported("MenuItem123"),
              QStringList{totalPageText("Standard_Report_Athlete_Total(135|DEMO01|||| and fDBDW<>'自由人')")});
    EXPECT_FALSE(page->frmTotalSheet->isVisible());
    // The platform tick alone stays.
    EXPECT_TRUE(page->chkReportServer->isChecked());
    clickTick("chkReportXls");
    // With both ticks set the export runs, 182 becoming 2182. With no unit the school condition is
    // left out altogether, not written with an empty name.
    EXPECT_EQ(reported("MenuItem6"), QStringList{"Standard_PDF_Athlete_Total(2182|DEMO01||||)"});
    EXPECT_FALSE(page->chkReportXls->isChecked());
    // The export clears the platform tick as well, although the report before it had left that
    // tick alone.
    EXPECT_FALSE(page->chkReportServer->isChecked());
    // The next report goes without the tick.
    EXPECT_EQ(reported("MenuItem6"), QStringList{"Standard_Report_Athlete_Total(182|DEMO01||||)"});
}

TEST_F(TotalReportTest, AChosenSecondLevelUnitNarrowsEveryReport)
{
    // Role 20 is the one that sees the second-level box. A new page is built for it, since the
    // page from SetUp belongs to the manager.
    signIn(20, 9);
    page = std::make_unique<TFrmTotal>();
    page->resize(1600, 900);
    page->show();
    open();
    // Opening has already chosen the account's only unit and loaded its two sections. That is why
    // the unit appears in the expected texts without being picked here.
    ASSERT_EQ(page->cmbUnitDeclare_Title->count(), 2);
    chooseItem("cmbUnitDeclare_Title", 0);
    // The unit goes in its own argument, and the second-level condition is appended to the fixed
    // one.
    EXPECT_EQ(reported("MenuItem19"),
              QStringList{totalPageText("Standard_Report_Athlete_Total(190|DEMO01||示范市第一中学|| and "
                                        "fDBDW<>'自由人' and fDBDW2='示范市第一中学初中部')")});
    // For a school entry the unit argument is empty and the unit moves into the condition. The
    // second-level condition still comes last, after the space that ends the first part, hence the
    // two blanks.
    EXPECT_EQ(reported("MenuItem8"),
              QStringList{totalPageText("Standard_Report_Athlete_Total(183|DEMO01|||| and h.AdminUnit='示范市第一中学' "
                                        " and fDBDW2='示范市第一中学初中部')")});
    // A typed name with a quote goes quoted.
    PageDrive::type(page->cmbUnitDeclare_Title->lineEdit(), totalPageText(" 一中'分部 "));
    // A typed name need not be in the list. It is trimmed, and its quote is doubled because it
    // ends up inside an SQL text.
    EXPECT_EQ(reported("MenuItem20"),
              QStringList{totalPageText("Standard_Report_Athlete_Total(191|DEMO01||示范市第一中学|| and "
                                        "fDBDW<>'自由人' and fDBDW2='一中''分部')")});
}

TEST_F(TotalReportTest, EntriesWithoutACommandReportNothing)
{
    open();
    // Three groups of entries: totals without a tag, the separator rows, and "MenuItem125", which
    // has a tag but only heads a sub-menu.
    const char* plain[] = {"mEnroll_Total_Age",       "mEnroll_Total_Declare_Age", "mEnroll_Total_School_Grade",
                           "mEnroll_Total_School_Sport", "mEnroll_Total_School_Sport2", "mmEnroll_Total1",
                           "mmEnroll_Total2",         "mmEnroll_Total3",           "mEnroll_Total_PrintCard",
                           "mLine_Declare1",          "mLine_Declare2",            "mLine_School",
                           "MenuItem125"};
    // Set once before the loop. An entry that wrongly ran an export would clear it, which the last
    // check would show.
    clickTick("chkReportXls");
    for (const char* name : plain)
        EXPECT_TRUE(reported(name).isEmpty()) << name;
    // Nothing ran: the tick is still set.
    EXPECT_TRUE(page->chkReportXls->isChecked());
}

// The page as the demo's accounts reach it: the real login, then the main
// window's function button.
class TotalDemoTest : public DemoAccountTest {
protected:
    // "注册统计及报表" of the role's group, the group opened by its header when closed.
    void openStatistics()
    {
        // Each role's group has its own button and header, and the first button that can be made
        // visible is used.
        const std::pair<const char*, const char*> buttons[] = {
            {"btnAthleteQuery", "gbAthleteHeader"},
            {"btnAthleteQuery_Manage", "gbAthlete_ManageHeader"},
            {"btnTotal_Unit", "gbAthlete_UnitHeader"},
        };
        for (const auto& [name, header] : buttons) {
            // Null when the window has no such button, and the search goes on with the next pair.
            QPushButton* b = window->FunctionButton(QString::fromLatin1(name));
            if (!b)
                continue;
            auto* head = window->findChild<QPushButton*>(QString::fromLatin1(header));
            // The header is clicked only while the button is hidden, since a click on an open
            // group could close it.
            if (!b->isVisible() && head && head->isVisible())
                QTest::mouseClick(head, Qt::LeftButton);
            // Still hidden after the header was tried, so this group is not offered to the
            // account.
            if (!b->isVisible())
                continue;
            QTest::mouseClick(b, Qt::LeftButton);
            // Shows that the main window really switched to the statistics page and didn't just
            // take the click.
            ASSERT_EQ(window->CurrentLayout, total->LayoutForm) << name;
            return;
        }
        // Ends this helper but not the calling test, whose own checks still run afterwards.
        FAIL() << "no statistics button shown";
    }
};

TEST_F(TotalDemoTest, TheManagerFindsTheFiltersLoaded)
{
    // Goes through the real login, so role, unit and power come from the demo register and not
    // from values set by the test.
    logIn("13800000001");
    openStatistics();
    EXPECT_EQ(total->QueryMode, 1);
    EXPECT_EQ(total->lbFormTitle->text(), totalPageText("运动员注册统计查询"));
    EXPECT_TRUE(total->lbFormTitle->isVisible());
    // The current year is first in the box and 2023 third, the same order as in the test with the
    // prepared login.
    EXPECT_EQ(total->cmbEnrollYear->findText(QDate::currentDate().toString("yyyy")), 0);
    EXPECT_EQ(total->cmbEnrollYear->findText("2023"), 2);
    EXPECT_GT(total->cmbUnit->count(), 1);
    EXPECT_GT(total->cmbSport->count(), 1);
    // The role read from the register is the manager's, so the second-level panel stays hidden
    // here too.
    EXPECT_FALSE(total->plQuery_Unit_Declare->isVisible());
}

TEST_F(TotalDemoTest, TheDemoUnitDeclaresThroughItsJuniorSection)
{
    logIn("13800000003");
    // Fatal, as the rest of the test only makes sense for the role that sees the second-level
    // panel.
    ASSERT_EQ(DM->Login.userflag, 20);
    // This value is filled by the login itself. The prepared login of the page tests does not set
    // it.
    EXPECT_EQ(DM->Login.unitdeclare, totalPageText("示范市第一中学初中部"));
    openStatistics();
    EXPECT_TRUE(total->plQuery_Unit_Declare->isVisible());
    EXPECT_EQ(total->cmbUnit->currentText(), totalPageText("示范市第一中学"));
    // Both sections are offered, although the account itself declares through the first of them.
    EXPECT_EQ(totalPageItems(total->cmbUnitDeclare_Title),
              (QStringList{totalPageText("示范市第一中学初中部"), totalPageText("示范市第一中学高中部")}));
}
