// The demo's game of the current year, held this week: the entry fee a
// declaring unit's athletes owe, on the entry page, and the day's and the
// week's summaries of its schedule, through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "PageTestSupport.h"
#include "UForm_Entry.h"
#include "UForm_Result_IRS.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

namespace {

QString CurrentGameName()
{
    return QStringLiteral("示范市%1年青少年冬季田径游泳锦标赛").arg(QDate::currentDate().year());
}

class CurrentGamePapersTest : public PaperWalkTest {
protected:
    static QModelIndex rowOf(QListWidget* list, const QString& text)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                return list->model()->index(i, 0);
        return {};
    }

    static QModelIndex athleteRow(TItemListView* list, const char* athleteId)
    {
        for (int i = 0; i < list->count(); ++i)
            if (TDM::ListItemData(list->item(i), "athleteid") == QLatin1String(athleteId))
                return list->model()->index(i, 0);
        return {};
    }
};

// The game charges each event's fee, added up; the swimming waives it. The
// line shows what is owed and what is paid, or nothing where nothing is owed.
TEST_F(CurrentGamePapersTest, TheEntryPageShowsTheFeeTheUnitsAthletesOwe)
{
    logIn("13800000003");
    press("btnAthlete_Entry");
    ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
    const int game = entry->cmbEntryGame->findText(CurrentGameName());
    ASSERT_GE(game, 0) << CurrentGameName().toStdString();
    PageDrive::chooseItem(entry->cmbEntryGame, game);
    takeMessages();
    const struct {
        const char* sport;
        const char* athleteId;
        const char* line;
    } cases[] = {
        {"田径", "A00008", "应缴报名费：100元，已缴报名费：0元"},  // two events
        {"田径", "A00032", "应缴报名费：50元，已缴报名费：50元"},
        {"田径", "A00044", "应缴报名费：50元，已缴报名费：0元"},
        {"游泳", "A00017", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.athleteId);
        const QModelIndex sport = rowOf(entry->ListSports, QString::fromUtf8(c.sport));
        ASSERT_TRUE(sport.isValid()) << c.sport;
        leftClickItem(entry->ListSports, sport);
        const QModelIndex athlete = athleteRow(entry->ListAthletes, c.athleteId);
        ASSERT_TRUE(athlete.isValid()) << "not listed";
        entry->ListAthletes->scrollTo(athlete);
        leftClickItem(entry->ListAthletes, athlete);
        ASSERT_EQ(entry->CurAthleteId, QLatin1String(c.athleteId));
        EXPECT_EQ(entry->lbFeeStatus->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// The schedule ran its heats on Monday and holds its finals today: the day's
// summary counts today's items, the week's all of them. The game is not run
// on site: the results query lists it among the entry games.
TEST_F(CurrentGamePapersTest, TheDaysAndWeeksSummariesCountTheGamesSchedule)
{
    logIn("13800000001");
    press("btnGame_Result_Query");
    ASSERT_NE(resultIrs, nullptr);
    const int game = resultIrs->cmbEntryGame->findText(CurrentGameName());
    ASSERT_GE(game, 0);
    PageDrive::chooseItem(resultIrs->cmbEntryGame, game);
    ASSERT_GT(resultIrs->treeDocCatalog->topLevelItemCount(), 0);
    QTreeWidgetItem* root = resultIrs->treeDocCatalog->topLevelItem(0);
    QTreeWidgetItem* athletics = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0).startsWith(QStringLiteral("田径")))
            athletics = root->child(i);
    ASSERT_NE(athletics, nullptr);
    takeMessages();

    const QDate today = LocalClock::Today();
    const int todays = today.dayOfWeek() == 1 ? 4 : 3;
    const struct {
        const char* item;
        QString title;
        QString text;
    } summaries[] = {
        {"mGameSum", CurrentGameName() + QStringLiteral("日赛况（%1）").arg(today.toString(QStringLiteral("yyyy-MM-dd"))),
         QStringLiteral("当日共进行比赛日程%1项").arg(todays)},
        {"mGameSum_Week", CurrentGameName() + QStringLiteral("周赛况"), QStringLiteral("本周共进行比赛日程4项")},
    };
    for (const auto& summary : summaries) {
        SCOPED_TRACE(summary.item);
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        ShellOpen::ClearOpened();
        chooseOn(resultIrs->treeDocCatalog, resultIrs->treeDocCatalog->indexFromItem(athletics), summary.item);
        const QString path = QDir(reportFolder()).filePath(summary.title + QStringLiteral(".pdf"));
        ASSERT_TRUE(waitUntil([&] { return ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(path)); }, 20000))
            << path.toStdString();
        EXPECT_TRUE(writtenSince(mark).contains(path));
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(summary.text)) << text.toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

}  // namespace
