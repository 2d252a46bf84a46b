// The entry page's printed papers (its sport, game, title and athlete menus),
// from the window through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "PageTestSupport.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace {

QString entryPrintText(const char* text) { return QString::fromUtf8(text); }

// One row of the walk: the item, the title its paper carries and texts the
// demo data puts in it.
struct EntryPrintRow {
    const char* item;
    const char* title;
    std::vector<const char*> texts;
};

// A table of a shown document, cell texts row by row (line breaks and blanks
// inside a cell dropped, so "参赛\r年龄" reads "参赛年龄").
using EntryPrintTable = std::vector<QStringList>;

std::vector<EntryPrintTable> entryPrintTables(const QWidget* window)
{
    std::vector<EntryPrintTable> tables;
    for (const QTextBrowser* browser : window->findChildren<QTextBrowser*>()) {
        QTextFrame* root = browser->document()->rootFrame();
        for (QTextFrame* frame : root->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table)
                continue;
            EntryPrintTable rows;
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor from = cell.firstCursorPosition();
                    from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    QString text = from.selectedText();
                    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2029}\\x{2028}]")));
                    cells << text;
                }
                rows.push_back(cells);
            }
            tables.push_back(rows);
        }
    }
    return tables;
}

// The cell under a heading in the row that begins with the athlete's name
// (after the delegation cell, which may be empty).
QString entryPrintCell(const EntryPrintTable& table, const QString& name, const QString& heading)
{
    if (table.empty())
        return QStringLiteral("<no table>");
    const qsizetype column = table.front().indexOf(heading);
    if (column < 0)
        return QStringLiteral("<no column>");
    for (const QStringList& row : table)
        if (row.size() > 1 && row[1].startsWith(name) && column < row.size())
            return row[column];
    return QStringLiteral("<no row>");
}

// A workbook's first sheet by rows and columns, blanks inside cells dropped.
EntryPrintTable entryPrintSheet(const QString& path)
{
    EntryPrintTable rows = SheetRows(path);
    for (QStringList& row : rows)
        for (QString& cell : row)
            cell.remove(QRegularExpression(QStringLiteral("\\s")));
    return rows;
}

class EntryPrintPapersTest : public PaperWalkTest {
protected:
    void openEntryPage(const char* mobile, const char* button)
    {
        logIn(mobile);
        press(button);
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
    }

    void chooseGame(const char* name)
    {
        const int game = entry->cmbEntryGame->findText(entryPrintText(name));
        ASSERT_GE(game, 0) << name;
        PageDrive::chooseItem(entry->cmbEntryGame, game);
        ASSERT_EQ(entry->CurGameName, entryPrintText(name));
    }

    QModelIndex sportIndex(const char* name) const
    {
        for (int i = 0; i < entry->ListSports->count(); ++i)
            if (entry->ListSports->item(i)->text() == entryPrintText(name))
                return entry->ListSports->indexFromItem(entry->ListSports->item(i));
        return {};
    }

    void leftClickSport(const char* name)
    {
        const QModelIndex index = sportIndex(name);
        ASSERT_TRUE(index.isValid()) << name;
        leftClickItem(entry->ListSports, index);
        ASSERT_EQ(entry->CurSportName, entryPrintText(name));
    }

    // The title label's menu as a user opens it: a right-click on the label.
    void chooseOnTitle(const char* item)
    {
        QLabel* title = entry->lbFormTitle;
        const QPoint at = title->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, title->mapToGlobal(at));
        QApplication::sendEvent(title, &request);
        choose(item);
    }

    // Whether the sport's menu shows the item, and whether a user can choose
    // it: the menu opened by a right-click and closed again.
    std::pair<bool, bool> sportMenuOffers(const char* sport, const char* item)
    {
        rightClickItem(entry->ListSports, sportIndex(sport));
        QMenu* menu = openMenu();
        bool shown = false, enabled = false;
        if (menu) {
            const QList<QAction*> path = pathTo(menu, entryPrintText(item));
            shown = !path.isEmpty() && std::all_of(path.begin(), path.end(), [](QAction* a) { return a->isVisible(); });
            enabled = shown && path.last()->isEnabled();
        }
        closePopups();
        return {shown, enabled};
    }

    // Each row from the sport's menu, on the sport right-clicked first; none
    // of the unseen texts (other units' people) may stand in its paper.
    void walkSportRows(const char* sport, const std::vector<EntryPrintRow>& rows,
                       const std::vector<const char*>& unseen = {})
    {
        for (const EntryPrintRow& row : rows) {
            SCOPED_TRACE(row.item);
            const TShownPaper before = ShownPaper();
            chooseOn(entry->ListSports, sportIndex(sport), row.item);
            expectRow(nextPaper(before), row, unseen);
        }
    }

    // Each row from the title's menu.
    void walkTitleRows(const std::vector<EntryPrintRow>& rows, const std::vector<const char*>& unseen = {})
    {
        for (const EntryPrintRow& row : rows) {
            SCOPED_TRACE(row.item);
            const TShownPaper before = ShownPaper();
            chooseOnTitle(row.item);
            expectRow(nextPaper(before), row, unseen);
        }
    }

    void expectRow(const TShownPaper& paper, const EntryPrintRow& row, const std::vector<const char*>& unseen = {})
    {
        for (const char* other : unseen)
            EXPECT_FALSE(paper.Text.contains(entryPrintText(other))) << other;
        EXPECT_TRUE(paper.Shown) << "no report window";
        EXPECT_EQ(paper.Title, entryPrintText(row.title));
        EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(400).toStdString();
        for (const char* seen : row.texts)
            EXPECT_TRUE(paper.Text.contains(entryPrintText(seen)))
                << seen << " not in " << paper.Text.left(600).toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }

    QPushButton* reportButton(const char* name) const
    {
        QWidget* shown = VisibleReportWindow();
        return shown ? shown->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    }
};

// The manager prints every paper of the sport menu, the statistics, the
// lists of a series, a payment and a culture-test game, and the game menu
// from the title and the athlete list, using the window between papers.
TEST_F(EntryPrintPapersTest, TheManagerPrintsEveryPaperOfTheEntryMenus)
{
    openEntryPage("13800000001", "btnGame_Entry_Report");
    chooseGame("示范市第一届运动会");
    // A left-click on one sport, then a right-click on another: the menu
    // prints for the sport under the pointer.
    leftClickSport("游泳");
    walkSportRows("田径", {
        {"mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"刘子豪", "11.35", "周雨桐", "赵天宇*⊙"}},
        {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_", {"马志远", "周立新"}},
        {"mGameDelegationStaff", "示范市第一届运动会团部人员报名表", {"孔祥瑞", "谢文涛"}},
        {"mEntryList", "示范市第一届运动会_田径_报名秩序单", {"各 代 表 队 名 单", "陈一鸣", "刘子豪☆ (2008)"}},
    });
    ASSERT_EQ(entry->CurSportName, entryPrintText("田径"));
    // The book opens at its top; in its lists per event each athlete carries
    // the delegation's short name.
    {
        QWidget* book = VisibleReportWindow();
        ASSERT_NE(book, nullptr);
        auto* view = book->findChild<QAbstractScrollArea*>(QStringLiteral("rve"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
        const QString text = ShownPaper().Text;
        EXPECT_TRUE(text.contains(entryPrintText("刘子豪★[二中"))) << text.toStdString();
        // The long jump is an event of one athlete per entry, not of pairs.
        EXPECT_TRUE(text.contains(entryPrintText("跳远(1人)")));
        EXPECT_FALSE(text.contains(entryPrintText("对)")));
        // Only the legend of the head counts holds an empty pair.
        EXPECT_EQ(text.count(entryPrintText("[]")), text.count(entryPrintText("方括号[]")));
    }
    // The order book saved as a user saves it: 另存为, a Word document that reads as the window.
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    saveAs(QStringLiteral("田径报名秩序单.docx"));
    QPushButton* saveAsButton = reportButton("btnSaveAs");
    ASSERT_NE(saveAsButton, nullptr);
    QTest::mouseClick(saveAsButton, Qt::LeftButton);
    const QString saved = QDir(reportFolder()).filePath(QStringLiteral("田径报名秩序单.docx"));
    ASSERT_TRUE(waitUntil([&] { return writtenSince(mark).contains(saved); }, 15000))
        << writtenSince(mark).join('|').toStdString() << " / " << takeMessages().join('|').toStdString();
    const QString savedText = ExportedText(saved);
    for (const char* seen : {"各 代 表 队 名 单", "陈一鸣", "孙浩然"})
        EXPECT_TRUE(savedText.contains(entryPrintText(seen))) << seen << " not in " << savedText.left(400).toStdString();
    takeMessages();

    // The window as a user uses it: hidden, then the statistics print anew.
    if (QPushButton* hide = reportButton("btnHide"))
        QTest::mouseClick(hide, Qt::LeftButton);
    walkSportRows("田径", {
        {"mGameTotal", "示范市第一届运动会参赛报名统计汇总表", {"运动员总计", "示范市第二中学"}},
        {"mEntryTotalSimple", "示范市第一届运动会参赛报名统计汇总简表", {"运动员总计"}},
        {"mGameTotalEnd", "示范市第一届运动会参赛报名统计汇总表【已截止报名项目】", {"团部人数"}},
        {"mGameTotalSimple", "示范市第一届运动会参赛报名统计汇总简表【已截止报名项目】", {"团部人数"}},
        {"mGameTotalStaff", "示范市第一届运动会工作人员参赛报名统计汇总简表", {"领队人数"}},
    });
    // Never offered: the sport's statistics has no paper, the grades belong to
    // a culture test; the judge statistics stand greyed, printed from the judge work.
    for (const char* hidden : {"mSportTotal", "mTotalGrade"})
        EXPECT_EQ(sportMenuOffers("田径", hidden), std::make_pair(false, false)) << hidden;
    EXPECT_EQ(sportMenuOffers("田径", "mGameTotalJudge"), std::make_pair(true, false));

    // The game menu of the title and of the athlete list.
    const std::vector<EntryPrintRow> gameRows = {
        {"mReport_GameList", "示范市第一届运动会_田径__甲组报名表", {"刘子豪"}},
        {"mReport_StartList", "示范市第一届运动会_田径_报名秩序单", {"各项目参赛运动员名单"}},
        {"mReport_StaffList", "示范市第一届运动会工作人员报名表_项目：田径_", {"马志远"}},
        {"mReport_Delegation", "示范市第一届运动会团部人员报名表", {"孔祥瑞"}},
        {"mReport_GameTotal", "示范市第一届运动会参赛报名统计汇总简表", {"运动员总计"}},
    };
    for (const EntryPrintRow& row : gameRows) {
        SCOPED_TRACE(row.item);
        TShownPaper before = ShownPaper();
        chooseOnTitle(row.item);
        expectRow(nextPaper(before), row);
        // The same item from the athlete list, after the paper was previewed
        // and the window hidden: the item brings the window back with its paper.
        if (QPushButton* preview = reportButton("btnPreview"))
            QTest::mouseClick(preview, Qt::LeftButton);
        ASSERT_GT(entry->ListAthletes->count(), 0);
        if (QPushButton* hide = reportButton("btnHide"))
            QTest::mouseClick(hide, Qt::LeftButton);
        before = ShownPaper();
        ASSERT_FALSE(before.Shown);
        chooseOn(entry->ListAthletes, entry->ListAthletes->model()->index(0, 0), row.item);
        expectRow(nextPaper(before), row);
    }

    // A series game, with its athletes of two stations and its payments.
    chooseGame("示范市传统项目学校田径系列赛");
    ASSERT_GT(entry->ListSports->count(), 0);
    const QString seriesSport = entry->ListSports->item(0)->text();
    const QByteArray seriesName = seriesSport.toUtf8();
    walkSportRows(seriesName.constData(), {
        {"mListSports2", "示范市传统项目学校田径系列赛系列赛参赛2站以上运动员汇总清单", {"站数"}},
        {"mListPayment", "示范市传统项目学校田径系列赛各单位运动员报名清单_项目：第一站", {"支付成功", "支付失败"}},
    });

    // A culture test counts its athletes by school grade.
    chooseGame("示范市中小学生文化测试赛");
    ASSERT_GT(entry->ListSports->count(), 0);
    const QByteArray cultureSport = entry->ListSports->item(0)->text().toUtf8();
    walkSportRows(cultureSport.constData(), {
        {"mTotalGrade", "示范市中小学生文化测试赛报名运动员统计表", {"初中一年级"}},
    });
}

// The entry form cell by cell: every athlete's mark stands under the event
// he entered, in the window and in the workbook saved from it.
TEST_F(EntryPrintPapersTest, TheEntryFormPutsEachEntryUnderItsEvent)
{
    openEntryPage("13800000001", "btnGame_Entry_Report");
    chooseGame("示范市第一届运动会");
    walkSportRows("田径", {{"mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"刘子豪"}}});
    QWidget* shown = VisibleReportWindow();
    ASSERT_NE(shown, nullptr);
    const std::vector<EntryPrintTable> tables = entryPrintTables(shown);
    ASSERT_FALSE(tables.empty());
    const EntryPrintTable& form = tables.front();
    // The heading row, and as many cells in every row as it has.
    EXPECT_EQ(form.front(), (QStringList{"队伍", "姓名", "注册号", "性别", "参赛年龄", "100米", "跳远", "4×100米接力"}));
    for (const QStringList& row : form)
        EXPECT_EQ(row.size(), form.front().size()) << row.join('|').toStdString();
    struct Cell {
        const char* name;
        const char* heading;
        const char* text;
    } cells[] = {
        {"刘子豪", "100米", "11.35"}, {"刘子豪", "跳远", ""},     {"刘子豪", "参赛年龄", "2008"},
        {"陈一鸣", "100米", "11.02"}, {"陈一鸣", "跳远", ""},     {"孙浩然", "跳远", "√"},
        {"孙浩然", "100米", ""},      {"赵天宇", "100米", "√"},  {"刘子豪", "性别", "男子"},
        {"刘子豪", "注册号", "ZCA0002"}, {"孙浩然", "注册号", "ZCA0004"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(entryPrintCell(form, entryPrintText(c.name), entryPrintText(c.heading)), entryPrintText(c.text))
            << c.name << " / " << c.heading;

    // The workbook holds the same cells under the same headings.
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    QPushButton* toExcel = reportButton("btnToExcel");
    ASSERT_NE(toExcel, nullptr);
    QTest::mouseClick(toExcel, Qt::LeftButton);
    QString book;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& path : writtenSince(mark))
                if (path.endsWith(QLatin1String(".xlsx")))
                    book = path;
            return !book.isEmpty();
        },
        10000));
    const EntryPrintTable sheet = entryPrintSheet(book);
    // The sheet opens with the heading lines: the table starts at its heading row.
    EntryPrintTable rows = sheet;
    while (!rows.empty() && !rows.front().contains(QStringLiteral("100米")))
        rows.erase(rows.begin());
    ASSERT_FALSE(rows.empty()) << ExportedText(book).toStdString();
    for (const Cell& c : cells)
        EXPECT_EQ(entryPrintCell(rows, entryPrintText(c.name), entryPrintText(c.heading)), entryPrintText(c.text))
            << "workbook: " << c.name << " / " << c.heading;
    takeMessages();

    // A game that asks for the school and the county score: the school
    // columns stand in place of the county's, and every mark stays under its event.
    devserver::demoQuery(database,
                         "update Info_Games set NeedSchoolGrade = 1, NeedCountyScore = 1 where OrgID = 'DEMO01' "
                         "and GameID = 1",
                         {}, true);
    walkSportRows("田径", {{"mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"刘子豪"}}});
    const std::vector<EntryPrintTable> schoolTables = entryPrintTables(VisibleReportWindow());
    ASSERT_FALSE(schoolTables.empty());
    const EntryPrintTable& schoolForm = schoolTables.front();
    EXPECT_EQ(schoolForm.front(), (QStringList{"队伍", "姓名", "就读学校", "性别", "参赛年龄", "100米", "跳远", "4×100米接力"}));
    for (const Cell& c : cells)
        if (schoolForm.front().contains(entryPrintText(c.heading)))  // no registration number beside the school
            EXPECT_EQ(entryPrintCell(schoolForm, entryPrintText(c.name), entryPrintText(c.heading)),
                      entryPrintText(c.text))
                << "school game: " << c.name << " / " << c.heading;
}

// The declaring unit's entry menus: the papers its role is offered, each
// keeping to the unit's own people and staff, whatever the unit manager's
// staff row holds (the demo's is also a judge's, whose papers see every
// unit); a team's athlete of another delegation stands under the team.
TEST_F(EntryPrintPapersTest, TheDeclaringUnitPrintsOnlyItsOwnPeople)
{
    openEntryPage("13800000003", "btnEntryQuery");
    chooseGame("示范市第一届运动会");
    leftClickSport("田径");
    const std::vector<const char*> otherUnits = {"示范市第二中学", "示范市体育运动学校", "刘子豪", "周雨桐",
                                                 "吴思琪",         "马志远",             "宋佳",   "孔祥瑞",
                                                 "周文斌",         "田甜",               "13900001206"};
    walkSportRows("田径", {
        {"mEntrySheet", "示范市第一届运动会_田径_示范市第一中学报名表", {"单位盖章:示范市第一中学", "陈一鸣", "孙浩然"}},
        {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_单位：示范市第一中学_", {"周立新", "许文静"}},
        {"mGameDelegationStaff", "示范市第一届运动会团部人员报名表_单位：示范市第一中学_", {"谢文涛", "梁晨"}},
        {"mEntryList", "示范市第一届运动会_田径_示范市第一中学_报名秩序单", {"示范市第一中学报名清单", "陈一鸣"}},
    }, otherUnits);
    // A unit gets no statistics of the whole game and no payment list.
    for (const char* hidden : {"mGameTotal", "mEntryTotalSimple", "mGameTotalEnd", "mGameTotalSimple",
                               "mGameTotalStaff", "mGameTotalJudge", "mSportTotal", "mListPayment", "mTotalGrade"})
        EXPECT_EQ(sportMenuOffers("田径", hidden), std::make_pair(false, false)) << hidden;

    // The title's game menu, the game statistics left out for a unit.
    walkTitleRows({
        {"mReport_GameList", "示范市第一届运动会_田径_示范市第一中学报名表", {"陈一鸣"}},
        {"mReport_StartList", "示范市第一届运动会_田径_示范市第一中学_报名秩序单", {"孙浩然"}},
        {"mReport_StaffList", "示范市第一届运动会工作人员报名表_项目：田径_单位：示范市第一中学_", {"周立新"}},
        {"mReport_Delegation", "示范市第一届运动会团部人员报名表_单位：示范市第一中学_", {"谢文涛"}},
    }, otherUnits);
    rightClickItem(entry->ListAthletes, entry->ListAthletes->model()->index(0, 0));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> total = pathTo(menu, QStringLiteral("mReport_GameTotal"));
    ASSERT_FALSE(total.isEmpty());
    EXPECT_FALSE(total.last()->isVisible());
    closePopups();

    chooseGame("示范市传统项目学校田径系列赛");
    ASSERT_GT(entry->ListSports->count(), 0);
    const QByteArray seriesSport = entry->ListSports->item(0)->text().toUtf8();
    const TShownPaper before = ShownPaper();
    chooseOn(entry->ListSports, sportIndex(seriesSport.constData()), "mListSports2");
    const TShownPaper series = nextPaper(before);
    EXPECT_EQ(series.Title, entryPrintText("示范市传统项目学校田径系列赛系列赛参赛2站以上运动员汇总清单_单位：示范市第一中学"));
    EXPECT_EQ(takeMessages(), QStringList());
}

// A sports school keeps to its own pupils and staff in the same papers.
TEST_F(EntryPrintPapersTest, TheSportsSchoolPrintsOnlyItsOwnPeople)
{
    openEntryPage("13800000002", "btnEntryQuery");
    ASSERT_EQ(DM->Login.userflag, 30);
    chooseGame("示范市第一届运动会");
    leftClickSport("田径");
    walkSportRows("田径", {
        {"mEntrySheet", "示范市第一届运动会_田径_报名表", {"赵天宇", "吴思琪"}},
        {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_单位：_", {"周文斌", "吴建峰"}},
        {"mGameDelegationStaff", "示范市第一届运动会团部人员报名表_单位：_", {"郑光明"}},
        {"mEntryList", "示范市第一届运动会_田径_示范市体育运动学校_报名秩序单", {"赵天宇", "吴思琪"}},
    }, {"示范市第二中学", "刘子豪", "马志远", "陈一鸣", "孙浩然", "周立新", "谢文涛"});
}

// The school's coach: the sport's form holds the coach's own athletes, the
// two the page lists for the sport, and nobody else's.
TEST_F(EntryPrintPapersTest, TheSchoolsCoachPrintsTheFormOfItsOwnAthletes)
{
    QTest::mouseClick(login->chkAsCoach, Qt::LeftButton);
    ASSERT_TRUE(login->chkAsCoach->isChecked());
    openEntryPage("13800000002", "btnEntryQuery");
    ASSERT_EQ(DM->Login.userflag, 23);
    chooseGame("示范市第一届运动会");
    leftClickSport("田径");
    QStringList listed;
    for (int i = 0; i < entry->ListAthletes->count(); ++i)
        listed << entry->ListAthletes->item(i)->text().section(QStringLiteral("【"), 0, 0).trimmed();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("赵天宇"), QStringLiteral("吴思琪")}));
    walkSportRows("田径", {{"mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"赵天宇", "吴思琪"}}},
                  {"示范市第二中学", "刘子豪", "周雨桐", "陈一鸣", "孙浩然"});
}

// The second school's declaring unit, whose register row still names the
// first school: its papers keep to the unit of its login.
TEST_F(EntryPrintPapersTest, AUnitPrintsForTheUnitItLoggedInAs)
{
    openEntryPage("13800000007", "btnEntryQuery");
    ASSERT_EQ(DM->Login.unit, entryPrintText("示范市第二中学"));
    chooseGame("示范市第一届运动会");
    leftClickSport("田径");
    walkSportRows("田径", {
        {"mEntrySheet", "示范市第一届运动会_田径_示范市第二中学报名表", {"单位盖章:示范市第二中学", "刘子豪", "周雨桐"}},
        {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_单位：示范市第二中学_", {"马志远", "宋佳"}},
        {"mEntryList", "示范市第一届运动会_田径_示范市第二中学_报名秩序单", {"刘子豪"}},
    });
}

// The judge work's statistics: recommendations and assignments of the
// officiating game of the sport right-clicked.
TEST_F(EntryPrintPapersTest, TheJudgeWorkPrintsItsStatistics)
{
    openEntryPage("13800000001", "btnJudge_Duty");
    ASSERT_GT(entry->ListSports->count(), 1);
    // Before a judge sport is chosen: a right-click below the sports says
    // what to choose first, and no paper comes.
    rightClickAt(entry->ListSports,
                 belowTheRows(entry->ListSports, entry->ListSports->model()->index(entry->ListSports->count() - 1, 0)));
    choose("mJudgeEntryTotal");
    EXPECT_EQ(takeMessages(), QStringList{entryPrintText("请先选择执裁项目！")});
    EXPECT_FALSE(ShownPaper().Shown);

    const TShownPaper before = ShownPaper();
    chooseOn(entry->ListSports, entry->ListSports->model()->index(1, 0), "mJudgeEntryTotal");
    expectRow(nextPaper(before), {"mJudgeEntryTotal", "示范市第一届运动会裁判员推荐及指派统计汇总表",
                                  {"示范市第一届运动会田径比赛", "示范市第一届运动会游泳比赛", "推荐指派总计"}});
}

}  // namespace
