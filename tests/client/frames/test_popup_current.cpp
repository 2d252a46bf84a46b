// Every page list and tree with a pop-up menu: a right-click on an item makes
// it current (and counts as its click where the page follows the click) before
// the menu opens, so the menu acts on the item under the pointer; a right-click
// below the items, or where the page offers no menu now, keeps the current one.
#include "DialogService.h"
#include "DataModuleTestSupport.h"
#include "../RightClickTestSupport.h"

#include "UForm_Athlete.h"
#include "UForm_Entry.h"
#include "UForm_Para.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_Staff.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// The page as the user sees the list: the tabs and panels around it shown.
void bringListIntoSight(QAbstractItemView* view)
{
    for (QWidget* w = view; w && w->parentWidget(); w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
        w->show();
    }
    QCoreApplication::processEvents();
}

// Two items, whatever the page loaded: the test is about where the pointer is.
void fillTwoItems(QAbstractItemView* view)
{
    if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
        tree->clear();
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("第一项")}));
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("第二项")}));
    } else if (auto* list = qobject_cast<QListWidget*>(view)) {
        list->clear();
        list->addItem(QStringLiteral("第一项"));
        list->addItem(QStringLiteral("第二项"));
    }
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

}  // namespace

// The pages' own messages (a list filled with fixture items has no data
// behind it) are answered by the dialog script, not left open.
class PopupCurrentTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
    }
};

TEST_F(PopupCurrentTest, RightClickMakesTheItemUnderThePointerCurrent)
{
    using Open = std::function<std::unique_ptr<QWidget>()>;
    auto plain = []<typename Page>(Page*) -> Open { return [] { return std::unique_ptr<QWidget>(new Page); }; };
    // The judges' list offers its menu in the judges' mode only.
    auto staffIn = [](int mode) -> Open {
        return [mode] {
            auto page = std::make_unique<TFrmStaff>();
            page->SetStaffContextAt(22, QString(), 27, mode, QString(), true, false, -1);
            page->OpenStaffPage();
            return std::unique_ptr<QWidget>(std::move(page));
        };
    };
    // The event list's menu needs a game and entries taken.
    auto entryTaking = [](int mode) -> Open {
        return [mode] {
            auto page = std::make_unique<TFrmEntry>();
            page->CurGameId = 1;
            page->EntryMode = mode;
            return std::unique_ptr<QWidget>(std::move(page));
        };
    };
    // The sport list's menu follows the role the page was opened for.
    auto entryAs = [](int role) -> Open {
        return [role] {
            DM->Login.userflag = role;
            auto page = std::make_unique<TFrmEntry>();
            page->SetEntryContext(role, "S0001", 0, QString(), 1, 0);
            page->OpenEntryPage(0);
            return std::unique_ptr<QWidget>(std::move(page));
        };
    };
    // The coach tree has a menu only in the layouts that give it one: the school's results (31).
    auto athleteIn = [](int code) -> Open {
        return [code] {
            auto page = std::make_unique<TFrmAthlete>();
            page->SetAthleteContext(22, "S0001", 0, 0, QString(), false, false, false, code, -1);
            page->OpenAthletePage(page.get());
            return std::unique_ptr<QWidget>(std::move(page));
        };
    };
    struct Row {
        const char* page;
        Open open;
        const char* list;
        bool clicks = true;   // the right-click counts as the item's click too
        bool offered = true;  // false: no menu now, so the right-click changes nothing
    };
    const Row rows[] = {
        {"entry, manager", entryAs(22), "ListSports"},
        {"entry, no report role", entryAs(21), "ListSports", true, false},
        {"entry", plain((TFrmEntry*)nullptr), "ListAthletes"},
        {"entry", entryTaking(1), "ListEntry"},
        {"entry, no game", plain((TFrmEntry*)nullptr), "ListEntry", true, false},
        {"entry, query mode", entryTaking(0), "ListEntry", true, false},
        {"entry", plain((TFrmEntry*)nullptr), "ListStaffs"},
        {"para", plain((TFrmPara*)nullptr), "treeGameInfo"},
        {"result_vrs", plain((TFrmResult_VRS*)nullptr), "treeSchedlues"},
        {"result_irs", plain((TFrmResult_IRS*)nullptr), "treeDocCatalog"},
        {"staff", staffIn(23), "ListAthletes"},
        {"staff, judges' register", staffIn(2), "ListAthletes", true, false},
        {"staff, users", staffIn(0), "ListAthletes", true, false},
        {"result", plain((TFrmResult*)nullptr), "ListNotices"},
        {"result", plain((TFrmResult*)nullptr), "ListCoachPlans"},
        {"athlete, the school's results", athleteIn(31), "treeCoachs", false},
        {"athlete, the athlete list", athleteIn(9), "treeCoachs", false, false},
        {"athlete", plain((TFrmAthlete*)nullptr), "listGameTraining"},
        {"athlete", plain((TFrmAthlete*)nullptr), "ListLevel"},
        {"athlete", plain((TFrmAthlete*)nullptr), "ListTrainingGame"},
        {"athlete", plain((TFrmAthlete*)nullptr), "ListTraining"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.page) + " " + row.list);
        std::unique_ptr<QWidget> page = row.open();
        page->resize(1280, 800);
        page->show();
        auto* view = page->findChild<QAbstractItemView*>(QString::fromLatin1(row.list));
        ASSERT_NE(view, nullptr);
        if (row.offered) {
            ASSERT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
        }
        fillTwoItems(view);
        bringListIntoSight(view);
        const QModelIndex first = view->model()->index(0, 0);
        const QModelIndex second = view->model()->index(1, 0);
        ASSERT_TRUE(view->viewport()->rect().contains(belowTheRows(view, second)));

        leftClickItem(view, first);
        closePopups();
        ASSERT_EQ(view->currentIndex(), first);
        QSignalSpy clicks(view, &QAbstractItemView::clicked);
        rightClickItem(view, second);
        // The pick and the menu follow the same condition.
        EXPECT_EQ(openedMenu() != nullptr, row.offered);
        closePopups();
        const QModelIndex picked = row.offered ? second : first;
        const int counted = row.offered && row.clicks ? 1 : 0;
        EXPECT_EQ(view->currentIndex(), picked);
        ASSERT_EQ(clicks.count(), counted);
        if (counted) {
            EXPECT_EQ(clicks.at(0).at(0).toModelIndex(), second);
        }

        rightClickAt(view, belowTheRows(view, second));
        closePopups();
        EXPECT_EQ(view->currentIndex(), picked);
        EXPECT_EQ(clicks.count(), counted);
    }
}
