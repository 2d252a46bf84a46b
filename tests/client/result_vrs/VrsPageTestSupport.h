/*
 * Runs the on-site results page against a test server over a seeded SQLite file, driving it
 * through its own widgets and reading back what it shows and what it sent. SetUp goes in a fixed
 * order: base fixture, demo methods, organisation address, login, scripted dialogs, and the page
 * last, so that it meets all of them. Helpers with an `on` parameter work on the fixture's own
 * page when it is null, or on a second page from newPage.
 */
#pragma once
// The on-site results page over the demo database, as the demo manager of
// the demo organisation: the demo's methods registered, the organisations'
// servers pointed at the stand-in, dialogs and the shell scripted.

#include "PageTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "ShellOpen.h"
#include "UForm_Result_VRS.h"
#include "VRS_Function.h"

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

// The cell's editor as F2 opens it, or null when none opens.
inline QLineEdit* openCellEditor(QTableWidget* grid, int row, int column)
{
    // F2 edits the grid's current cell, so the cell has to be made current before the key is sent.
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // The wait's result is dropped on purpose of the return value: after 2 seconds, or if the
    // cell's widget is no line edit, editor is still null.
    waitUntil([&] {
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
        return editor != nullptr;
    }, 2000);
    return editor;
}

class VrsPageTest : public PageTest {
protected:
    // An ASSERT leaves only the function it stands in, so after a failed seeding sqliteDatabase is
    // not set here.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        PageTest::SetUp();
        devserver::registerDemoMethods(server());
        // There is no where clause: each organisation row gets this address and the port of the
        // Org role.
        runSql("update Info_Org set APP_Server_Address = '127.0.0.1', APP_Server_Port = '"
               + portText(devserver::Role::Org).toStdString() + "';");
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.staffid = "S0001";
        login.userid = "13800000001";
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.userflag = 22;
        login.userpower = 9;
        // The client holds its own session user; keep it in step with the login record filled
        // above.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        page = newPage();
    }

    void TearDown() override
    {
        // The page goes first, while the scripts and the base fixture's server are still there for
        // anything its destruction triggers.
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    std::unique_ptr<TFrmResult_VRS> newPage()
    {
        auto made = std::make_unique<TFrmResult_VRS>();
        made->OnsiteClient->RestClient()->SetRequestTimeout(5000);
        made->resize(1400, 900);
        made->show();
        return made;
    }

    QWidget* pageRoot() const override { return page.get(); }

    void runSql(const std::string& sql)
    {
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, sql, &error)) << error;
    }

    // Opens the page: the demo's one on-site game chooses itself; then the sport.
    void openSport(const QString& sport, TFrmResult_VRS* on = nullptr)
    {
        TFrmResult_VRS* p = on ? on : page.get();
        p->OpenOnsiteResults();
        // An unknown sport gives -1 and stops the test here, before the combo box would be cleared
        // by that index.
        const int index = p->cmbGameSport_VRS->findText(sport);
        ASSERT_GE(index, 0) << sport.toStdString();
        p->cmbGameSport_VRS->setCurrentIndex(index);
        ASSERT_TRUE(p->OnsiteClient->IsGameBound());
    }

    // The first tree item whose caption starts with the path's texts, level by level.
    QTreeWidgetItem* node(std::initializer_list<QString> path, TFrmResult_VRS* on = nullptr) const
    {
        QTreeWidget* tree = (on ? on : page.get())->treeSchedlues;
        QTreeWidgetItem* at = tree->topLevelItem(0);
        // A caption matches if it contains the step anywhere, and the first such child wins. After
        // a miss `at` is null, so each later step fails too and the caller gets null.
        for (const QString& step : path) {
            QTreeWidgetItem* found = nullptr;
            for (int i = 0; at && i < at->childCount() && !found; ++i)
                if (at->child(i)->text(0).contains(step))
                    found = at->child(i);
            EXPECT_NE(found, nullptr) << step.toStdString();
            at = found;
        }
        return at;
    }

    // The item under the root whose captions contain the path's texts, level by
    // level; where a step finds nothing the walk stays where it is.
    QTreeWidgetItem* nodeByPath(const std::vector<const char*>& path) const
    {
        // A miss is not reported: with {"A", "missing", "C"} the result is the C under A, so a
        // returned item does not prove that the whole path exists.
        QTreeWidgetItem* item = page->treeSchedlues->topLevelItem(0);
        for (const char* step : path)
            for (int i = 0; item && i < item->childCount(); ++i)
                if (item->child(i)->text(0).contains(QString::fromUtf8(step))) {
                    item = item->child(i);
                    // Without the break the loop would go on at i + 1 among the children of the
                    // item just entered.
                    break;
                }
        return item;
    }

    void clickNode(QTreeWidgetItem* item, TFrmResult_VRS* on = nullptr)
    {
        TFrmResult_VRS* p = on ? on : page.get();
        ASSERT_NE(item, nullptr);
        p->treeSchedlues->setCurrentItem(item);
        // Setting the current item is not a click in Qt, so the page's click handler is called
        // directly.
        p->treeSchedluesClick();
    }

    // The grid's editor opened as a user does (select, F2), the text typed and confirmed.
    bool typeIntoCell(int row, int column, const QString& text, TFrmResult_VRS* on = nullptr)
    {
        QLineEdit* editor = openCellEditor((on ? on : page.get())->ResultGrid_VRS->myStringGrid, row, column);
        if (!editor)
            return false;
        // With the old text selected, the typed keys replace it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell must end up with exactly the typed text; a value the grid rejects or reformats
        // gives false.
        return waitUntil([&] { return cellText(row, column, on) == text; }, 2000);
    }

    // A cell without an item and a cell with empty text both read as an empty string.
    QString cellText(int row, int column, TFrmResult_VRS* on = nullptr) const
    {
        const QTableWidgetItem* item = (on ? on : page.get())->ResultGrid_VRS->myStringGrid->item(row, column);
        return item ? item->text() : QString();
    }

    // A header may carry a trailing "*" after the title. A missing column is a non-fatal failure
    // and gives -1, which cellText then reads as empty.
    int columnOf(const QString& title) const
    {
        QTableWidget* grid = page->ResultGrid_VRS->myStringGrid;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c) && (grid->horizontalHeaderItem(c)->text() == title || grid->horizontalHeaderItem(c)->text() == title + "*"))
                return c;
        ADD_FAILURE() << title.toStdString();
        return -1;
    }

    QString gridTitle() const { return page->ResultGrid_VRS->lbGridTitle->text(); }

    // The on-site requests of a sub-command, in order.
    std::vector<devserver::RecordedRequest> titled(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests())
            if ((r.method == "Interface_VRS_Arrange_Func" || r.method == "Interface_VRS_Info_Func")
                && r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    std::size_t onsiteRequestCount()
    {
        std::size_t n = 0;
        for (const auto& r : server().requests())
            n += r.method == "Interface_VRS_Arrange_Func" || r.method == "Interface_VRS_Info_Func" ? 1 : 0;
        return n;
    }

    // The rows travel as base64 of JSON text; text that does not parse gives a default JsonValue.
    static JsonValue sentRows(const devserver::RecordedRequest& request)
    {
        const QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(request.value("resultdata")));
        auto rows = JsonValue::parse(text.toStdString());
        return rows ? *rows : JsonValue();
    }

    // The names of the visible menu items, in menu order.
    QStringList visibleItems(TFrmResult_VRS* on = nullptr) const
    {
        QStringList names;
        for (QAction* item : (on ? on : page.get())->MenuItems())
            if (item->isVisible())
                names << item->objectName();
        return names;
    }

    QStringList shownPanels() const
    {
        QStringList names;
        // isHidden looks at the panel's own state, so a panel counts as shown even while a parent
        // is not on screen.
        for (QWidget* panel : page->ButtonPanels())
            if (!panel->isHidden())
                names << panel->objectName();
        return names;
    }

    QTemporaryDir databaseFolder;
    std::string database;
    // Declared after the folder, so it is destroyed before the folder and its database file are
    // removed.
    std::unique_ptr<TFrmResult_VRS> page;
};
