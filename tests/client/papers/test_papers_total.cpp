// The statistics page's papers, from its report menu (the tree under
// "统计报表导出") and its list menu through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "Frame_StringGrid.h"
#include "ItemListView.h"
#include "PageTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

// What an item must bring: a paper in the report window, a list in the
// page's grid, a message in place of either, or a workbook.
enum class TotalPaperOut {
    Paper,       // the report window shows the paper, with data
    NoRows,      // the paper says that the selection holds no athletes
    List,        // the grid shows the list, with rows
    EmptyList,   // the grid shows the list's title and no rows
    Refusal,     // the library's refusal paper for the user
    Message,     // a message, no new paper
    Workbook,    // an .xlsx written and handed to the desktop
};

// What the user does before the item: the report window's buttons, the
// page's filters and ticks.
enum class TotalPaperStep { None, Preview, SaveAs, ToExcel, Hide, SportAthletics, ClearSport, TickWorkbook };

// One line of a walk. The rows of a table run in order on the same page, so a filter, a hidden
// window or a grid title left by one row is still there for the next, and moving a row can change
// what it has to expect.
struct TotalPaperCase {
    // Done before the item is chosen. It acts on what the previous row left, so a step that needs
    // the report window has to follow a row that shows a paper.
    TotalPaperStep step;
    bool listMenu;      // the list menu under "分类名单查询", else the report menu
    // Looked up by objectName and not by the entry's caption, so the spelling must match the
    // action's letter for letter, as in "mAthelteList_NoGame".
    const char* item;   // the action's objectName
    TotalPaperOut out;
    // Compared in full with the paper's or the grid's title, but only searched for inside a
    // workbook. Message rows leave it empty because that branch does not read it.
    const char* title;  // %1 stands for the current year, %2 for today
    // Searched for anywhere in a paper or a workbook, while in a list it must be the whole content
    // of one cell. NoRows and EmptyList rows leave it empty, as their branches do not read it.
    const char* text;   // a text the paper or the list holds; for Message the message
};

// Names for the listMenu flag, so that the tables below read as a menu and not as a bare true or
// false.
constexpr bool TotalList = true, TotalReport = false;
using S = TotalPaperStep;

// The exact message, compared as a whole and not by a part, so a changed punctuation mark in the
// page's text fails the test.
const char* const TotalNotOffered = "该统计表暂未提供，请选用本菜单中的其他统计表！";
// Expected from the three lists that need a filter while neither a unit nor a sport is chosen.
const char* const TotalFilterFirst = "请至少选择一个查询条件，注册单位或注册项目！";

// The nine statistics the menu lists without a report behind them.
const char* const TotalNotOfferedItems[] = {
    "mEnroll_Total_Age", "mEnroll_Total_Declare_Age", "mEnroll_Total_School_Grade",
    "mEnroll_Total_School_Sport", "mEnroll_Total_School_Sport2", "mmEnroll_Total1",
    "mmEnroll_Total2", "mmEnroll_Total3", "mEnroll_Total_PrintCard",
};

// Walks tables of menu items over the statistics page. For each row totalStep prepares the page,
// walkTotalPapers notes what is on show, chooses the item and judges the outcome against that
// note. Window, grid and filters are shared by all rows of a walk and are not reset between them.
class TotalPapersTest : public PaperWalkTest {
protected:
    // Fills in the date at run time, so that the tables need no yearly change. On 5 March 2026
    // "%1年度…【%2】" becomes "2026年度…【2026-03-05】"; a text without either mark comes back unchanged.
    static QString totalYearText(const char* text)
    {
        // %1 the current year, %2 today
        QString t = QString::fromUtf8(text);
        // Plain replacement instead of QString::arg, which would warn about the many texts that
        // hold no mark at all.
        t.replace(QLatin1String("%1"), QString::number(QDate::currentDate().year()));
        t.replace(QLatin1String("%2"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        return t;
    }

    // Looks the button up afresh at each call, since the window may have been hidden or replaced
    // in between. Gives null both when no report window is visible and when the window has no
    // button of that name, so callers assert before they click.
    QPushButton* windowButton(const char* name) const
    {
        QWidget* shown = VisibleReportWindow();
        return shown ? shown->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    }

    // The newest file of the kind written since the mark, waited for; empty when none came.
    static QString totalFileSince(const QDateTime& mark, const char* suffix = ".xlsx")
    {
        // Stays empty until a file with the suffix turns up. The emptiness test in the loop keeps
        // the first match in the order writtenSince gives, and later matches do not replace it.
        QString file;
        // The result of the wait is not used: a timeout shows as the empty name returned below,
        // and the callers check for that.
        waitUntil(
            [&] {
                for (const QString& path : writtenSince(mark))
                    if (file.isEmpty() && path.endsWith(QLatin1String(suffix)))
                        file = path;
                return !file.isEmpty();
            },
            20000);
        return file;
    }

    // The grid's cells, row by row, cells joined by tabs.
    QString gridText() const
    {
        // Reads the widget itself and not the reply behind it, so the checks see what the user
        // sees.
        const QTableWidget* grid = total->frmTotalSheet->myStringGrid;
        QStringList lines;
        // Covers all rows of the widget, so a heading kept in an ordinary row is part of the text
        // too. Whether there is data is asked of DataRowCount instead.
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // A cell without an item counts as empty text. Skipping it would move the later cells
            // of the row one column to the left.
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            lines << cells.join(QLatin1Char('\t'));
        }
        // Tabs and line breaks are the separators by which walkTotalPapers splits this text back
        // into single cells, so a change here needs the same change in its regular expressions.
        return lines.join(QLatin1Char('\n'));
    }

    // Brings the page into the state a row needs. An ASSERT in here ends this function and marks
    // the test as failed, but it does not end the caller's loop, so the row's item is still chosen
    // afterwards.
    void totalStep(TotalPaperStep step)
    {
        // One second back, because a file's time stamp can be coarser than the clock. With a click
        // at 10:00:05.400 the mark is 10:00:04.400, so a file stamped 10:00:05.000 still counts as
        // written since.
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        switch (step) {
        // Returns at once and so skips the takeMessages at the end: a message that is still
        // waiting is left for the row's own check to find.
        case S::None: return;
        // Checks that the button is there and takes the click. What follows is judged by the row's
        // item, which must still bring its paper afterwards.
        case S::Preview:
            ASSERT_NE(windowButton("btnPreview"), nullptr);
            QTest::mouseClick(windowButton("btnPreview"), Qt::LeftButton);
            break;
        case S::SaveAs: {
            // Saved as a Word document (the dialog's first kind): the file
            // holds the paper the window shows.
            const TShownPaper shown = ShownPaper();
            // The name has to be set before the click, because the click is what brings up the
            // dialog that uses it.
            saveAs(QStringLiteral("统计表另存.docx"));
            ASSERT_NE(windowButton("btnSaveAs"), nullptr);
            QTest::mouseClick(windowButton("btnSaveAs"), Qt::LeftButton);
            // The suffix is given because the default looks for workbooks. The mark was taken
            // before the click, so a file written during the click is found as well.
            const QString document = totalFileSince(mark, ".docx");
            // Fatal, so that the reading below never gets an empty file name.
            ASSERT_FALSE(document.isEmpty());
            EXPECT_TRUE(DocxText(document).contains(shown.Title)) << document.toStdString();
            break;
        }
        case S::ToExcel: {
            // Noted before the export, so that the workbook is compared with the paper that was on
            // show when the button was pressed. That is the previous row's paper, not the one this
            // row is about to choose.
            const TShownPaper shown = ShownPaper();
            ASSERT_NE(windowButton("btnToExcel"), nullptr);
            QTest::mouseClick(windowButton("btnToExcel"), Qt::LeftButton);
            const QString book = totalFileSince(mark);
            ASSERT_FALSE(book.isEmpty());
            // Twelve characters reach just to the end of the office's name: "2026年度示范市体育局" is four
            // digits and eight characters. The rest of the title is not compared here.
            EXPECT_TRUE(SheetText(book).contains(shown.Title.left(12))) << book.toStdString();
            break;
        }
        // After this no paper is on show, so the row's item has to open the window again. That
        // also lets a paper be recognised as new when it reads exactly like the one before it.
        case S::Hide:
            ASSERT_NE(windowButton("btnHide"), nullptr);
            QTest::mouseClick(windowButton("btnHide"), Qt::LeftButton);
            EXPECT_FALSE(ShownPaper().Shown);
            break;
        case S::SportAthletics: {
            // Picked from the box's list as a user picks it.
            TComboEdit* box = total->cmbSport;
            // findText gives -1 when the sport is not in the list. The assertion stops the step
            // there, before an index is built from it.
            const int at = box->findText(QStringLiteral("田径"));
            ASSERT_GE(at, 0);
            box->showPopup();
            QAbstractItemView* list = box->view();
            // The list must be on the screen before the item's rectangle is asked for and clicked.
            ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }, 2000));
            // The index is built in the column the box displays, which need not be the first
            // column of its model.
            const QModelIndex index = list->model()->index(at, box->modelColumn());
            // Must come before visualRect. An entry further down has a rectangle outside the
            // viewport, and a click at its centre would hit nothing.
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            // The popup closes once the entry is taken. Reading the box earlier could still give
            // the old text, and an open popup would catch the clicks that follow.
            ASSERT_TRUE(waitUntil([&] { return !list->isVisible(); }, 2000));
            ASSERT_EQ(box->currentText(), QStringLiteral("田径"));
            break;
        }
        // The sport chosen by SportAthletics stays in force for all rows in between, so this step
        // marks the place in the table from which rows are unfiltered again.
        case S::ClearSport:
            // "注册项目(双击清除)"
            QTest::mouseDClick(total->cmbSport->lineEdit(), Qt::LeftButton);
            ASSERT_TRUE(total->cmbSport->currentText().isEmpty());
            break;
        case S::TickWorkbook:
            QTest::mouseClick(total->chkReportXls, Qt::LeftButton);
            // The click toggles the box, so this holds only if it was clear before. The Workbook
            // branch checks that the export clears the tick, which is what lets two such rows
            // follow one another.
            ASSERT_TRUE(total->chkReportXls->isChecked());
            break;
        }
        // The window's own messages (a saved file's place) belong to the step.
        takeMessages();
    }

    // Takes a pointer and a count because the two tables differ in length. Apart from the steps
    // nothing is put back between rows.
    void walkTotalPapers(const TotalPaperCase* rows, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const TotalPaperCase& r = rows[i];
            SCOPED_TRACE(r.item);
            // Comes before the three notes below, so that what the step changes, such as a hidden
            // window or a file it wrote a while ago, belongs to the starting state and is not
            // taken for the item's doing.
            totalStep(r.step);
            // The paper on show before the choice. It serves both ways: a report must bring
            // another one, a message must leave this one as it is.
            const TShownPaper before = ShownPaper();
            const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
            // Only the Message branch needs this, to show that a refused list did not retitle the
            // grid.
            const QString gridBefore = total->frmTotalSheet->lbGridTitle->text();
            // The same objectName can only be found in the menu it belongs to, so the flag picks
            // the button whose menu is opened.
            chooseFrom(r.listMenu ? total->btnListQuery : total->btnReport, r.item);
            const QString title = totalYearText(r.title);
            const QString text = totalYearText(r.text);
            switch (r.out) {
            // Both outcomes open the report window with the same title rule; they differ in what
            // the paper must hold.
            case TotalPaperOut::Paper:
            case TotalPaperOut::NoRows: {
                // The earlier paper is handed over so that the new one can be told from it.
                // Otherwise a report that never came could be judged by the paper still standing
                // in the window.
                const TShownPaper paper = nextPaper(before);
                EXPECT_EQ(paper.Title, title);
                if (r.out == TotalPaperOut::Paper) {
                    // A refusal also arrives as a paper in this window, so the title alone does
                    // not prove that the report was made.
                    EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(300).toStdString();
                    EXPECT_TRUE(paper.Text.contains(text)) << r.text << " not in " << paper.Text.left(600).toStdString();
                } else {
                    // An empty selection still has to give a titled paper with this notice. The
                    // row's text is not looked at.
                    EXPECT_TRUE(paper.Text.contains(QStringLiteral("无查询数据"))) << paper.Text.left(300).toStdString();
                }
                // Page and window must not show results of both menus at once: a report chosen
                // after a list has to put the grid away.
                EXPECT_FALSE(total->frmTotalSheet->isVisible());
                // Reading the messages also removes them, so a stray one is reported at the row
                // that caused it and not at a later one.
                EXPECT_EQ(takeMessages(), QStringList());
                break;
            }
            case TotalPaperOut::Refusal: {
                const TShownPaper paper = nextPaper(before);
                EXPECT_EQ(paper.Title, title);
                EXPECT_TRUE(paper.Text.contains(text)) << paper.Text.left(300).toStdString();
                EXPECT_EQ(takeMessages(), QStringList());
                break;
            }
            // Both need the grid visible under the right title; only the number of rows separates
            // them. An empty list is therefore a proper answer and not a message.
            case TotalPaperOut::List:
            case TotalPaperOut::EmptyList:
                EXPECT_TRUE(total->frmTotalSheet->isVisible());
                EXPECT_EQ(total->frmTotalSheet->lbGridTitle->text(), title);
                // A value the register lacks reads empty, never as the reply's "null".
                EXPECT_FALSE(gridText().split(QRegularExpression(QStringLiteral("[\t\n]"))).contains(QStringLiteral("null")))
                    << gridText().left(300).toStdString();
                // The row count proves that there is data, and the text that it is the right data.
                // The text is compared with whole cells: "第1组" is not satisfied by a cell that
                // reads "第1组 3".
                if (r.out == TotalPaperOut::List) {
                    EXPECT_GT(total->frmTotalSheet->DataRowCount(), 0);
                    EXPECT_TRUE(gridText().split(QRegularExpression(QStringLiteral("[\t\n]"))).contains(text))
                        << r.text << " not in " << gridText().left(300).toStdString();
                } else {
                    EXPECT_EQ(total->frmTotalSheet->DataRowCount(), 0);
                }
                // Holds for the empty list as well: finding nobody must not raise a message.
                EXPECT_EQ(takeMessages(), QStringList());
                break;
            // A request turned down must leave the page alone: exactly one message, the same
            // paper, the same grid title.
            case TotalPaperOut::Message:
                // The call is synchronous: nothing more comes after it returns.
                EXPECT_EQ(takeMessages(), QStringList{text});
                // Compares the whole record of the paper, so opening, closing or refilling the
                // window would all be noticed.
                EXPECT_EQ(ShownPaper(), before);
                EXPECT_EQ(total->frmTotalSheet->lbGridTitle->text(), gridBefore);
                break;
            // The tick sends the report to a file, so the file is read instead of the window. The
            // same items also stand earlier in the table as Paper rows, which gives the same
            // report by both ways.
            case TotalPaperOut::Workbook: {
                // The mark was taken after the tick and before the choice, so it covers a file
                // written while the item is still being handled.
                const QString book = totalFileSince(mark);
                EXPECT_FALSE(book.isEmpty());
                const QString sheet = SheetText(book);
                EXPECT_TRUE(sheet.contains(title)) << sheet.left(300).toStdString();
                EXPECT_TRUE(sheet.contains(text)) << sheet.left(600).toStdString();
                // A refusal could be written to a workbook just as well as it can be shown, hence
                // the same check as for a paper.
                EXPECT_FALSE(IsRefusal(sheet));
                // Handed to the desktop as the export's end, the ticks cleared.
                EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(book)));
                // If a tick stayed, the next report would go to a file again and a Paper row after
                // it would wait for a window that does not come.
                EXPECT_FALSE(total->chkReportXls->isChecked());
                EXPECT_FALSE(total->chkReportServer->isChecked());
                EXPECT_EQ(takeMessages(), QStringList());
                break;
            }
            }
        }
    }

    // The nine entries without a report: each says so, no paper, no list.
    void expectTotalNotOffered()
    {
        // These entries are chosen like real ones and not merely looked up, so they must be
        // enabled and reachable in the menu of both accounts that are tested.
        for (const char* item : TotalNotOfferedItems) {
            SCOPED_TRACE(item);
            // Taken anew for each entry, so that a paper brought up by one of them is not blamed
            // on the next.
            const TShownPaper before = ShownPaper();
            chooseFrom(total->btnReport, item);
            EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(TotalNotOffered)});
            EXPECT_EQ(ShownPaper(), before);
        }
    }
};

TEST_F(TotalPapersTest, TheManagerGetsEveryReportAndListOfTheMenus)
{
    // The order counts around the sport filter. The three lists come first without a filter and
    // give a message, then SportAthletics sets the sport and the same three give lists; two of
    // those titles end in "_田径", the one of mAthelteList_NoGame does not. ClearSport comes with
    // the next row, so the rest is unfiltered again. The texts are taken from the demo data and
    // have to change with it.
    static const TotalPaperCase rows[] = {
        // 运动员注册分类名单
        {S::None, TotalReport, "mListApproveOK", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格名单", "施梦琪"},
        {S::None, TotalReport, "MenuItem130", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍汇总名单", "施梦琪"},
        {S::None, TotalReport, "mListNonLocalNew", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍汇总名单", "梁思远"},
        {S::Preview, TotalReport, "MenuItem71", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员优秀队员汇总名单", "谢梓萱"},
        {S::None, TotalReport, "MenuItem72", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员已交流汇总名单", "何嘉欣"},
        {S::None, TotalReport, "MenuItem121", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员双计分汇总名单", "秦志远"},
        {S::None, TotalReport, "MenuItem122", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员身份证即将到期汇总名单", "钱晓彤"},
        {S::None, TotalReport, "MenuItem62", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员参赛年龄与出生年份不符汇总名单", "莫诗涵"},
        {S::None, TotalReport, "MenuItem135", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员全国注册(有效)汇总名单", "方俊熙"},
        {S::None, TotalReport, "MenuItem136", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍未全国注册名单", "施梦琪"},
        {S::None, TotalReport, "MenuItem137", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍已全国注册名单", "云浩然"},
        {S::None, TotalReport, "MenuItem138", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍有参赛年龄名单", "梁思远"},
        {S::None, TotalReport, "MenuItem139", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍无参赛年龄名单", "林一鸣"},
        // 申报汇总表
        {S::SaveAs, TotalReport, "MenuItem182", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员首次注册申报汇总表", "黄舒窈"},
        {S::None, TotalReport, "MenuItem126", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度确认申报汇总表", "高欣怡"},
        // 年度注册统计表
        {S::None, TotalReport, "MenuItem183", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册申报统计表（单位统计）", "示范区体育局"},
        {S::None, TotalReport, "MenuItem61", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册申报统计表（项目统计）", "乒乓球"},
        {S::ToExcel, TotalReport, "MenuItem26", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格统计表（单位统计）", "示范市第一中学"},
        {S::None, TotalReport, "MenuItem29", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格统计表（项目统计）", "篮球"},
        {S::None, TotalReport, "MenuItem123", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格人数统计表", "示范市第七中学"},
        // The athletes entered in the current year's game, by their registered sport.
        {S::None, TotalReport, "MenuItem155", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度报名参赛人数统计表", "田径"},
        // 注册变更办理名单
        {S::None, TotalReport, "MenuItem180", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请转项名单", "曹可馨"},
        {S::None, TotalReport, "mListChangeUnit", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请交流名单", "田欣怡"},
        {S::None, TotalReport, "mListDoubleScore", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请双计分名单", "黄舒窈"},
        {S::None, TotalReport, "mListTrainingBase", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请双计分名单", "田径项目示范基地"},
        // 系统数据统计表
        {S::None, TotalReport, "MenuItem184", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员既有注册登记人数统计表", "自由人"},
        {S::None, TotalReport, "MenuItem132", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员注册过期人数统计表", "游泳"},
        {S::None, TotalReport, "MenuItem133", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员备案人数统计表", "跳水"},
        {S::None, TotalReport, "MenuItem134", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员退役人数统计表", "田径"},
        // 学校组注册汇总表
        {S::Hide, TotalReport, "MenuItem6", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册申报汇总表", "吴校五"},
        {S::None, TotalReport, "MenuItem8", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册资料不全名单", "吴校五"},
        {S::None, TotalReport, "MenuItem15", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册待审核名单", "邓浩宇"},
        {S::None, TotalReport, "MenuItem16", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册审核退回名单", "宋佳怡"},
        {S::None, TotalReport, "MenuItem17", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册审核通过名单", "吴校五"},
        {S::None, TotalReport, "MenuItem18", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册审核结果清单", "吴校五"},
        {S::None, TotalReport, "mNonLocalSchool", TotalPaperOut::Paper, "%1年度示范市体育局中小学及俱乐部运动员注册省外户籍名单", "许安然"},
        {S::None, TotalReport, "mTotal_SchoolEnroll_Unit", TotalPaperOut::Paper, "%1年度示范市体育局学校组运动员年度注册合格统计表（参赛单位统计）", "复核示范小学"},
        {S::None, TotalReport, "mTotal_SchoolEnroll_Sport", TotalPaperOut::Paper, "%1年度示范市体育局学校组运动员年度注册合格统计表（项目统计）", "篮球"},
        // The tick writes the chosen report to a workbook.
        {S::TickWorkbook, TotalReport, "MenuItem183", TotalPaperOut::Workbook, "%1年度示范市体育局青少年运动员年度注册申报统计表（单位统计）", "示范区体育局"},
        {S::TickWorkbook, TotalReport, "MenuItem6", TotalPaperOut::Workbook, "%1年度示范市体育局中小学及俱乐部运动员注册申报汇总表", "吴校五"},
        // 首次注册申报名单
        {S::None, TotalList, "mEnroll_List_New", TotalPaperOut::List, "%1年度示范市体育局首次注册申报名单", "吕子墨"},
        {S::None, TotalList, "mEnroll_List_New_1", TotalPaperOut::List, "%1年度示范市体育局首次注册资料不全名单", "吕子墨"},
        {S::None, TotalList, "mEnroll_List_New_2", TotalPaperOut::List, "%1年度示范市体育局首次注册审核退回名单", "薛烨霖"},
        {S::None, TotalList, "mEnroll_List_New_3", TotalPaperOut::List, "%1年度示范市体育局首次注册审核结果清单", "吕子墨"},
        {S::None, TotalList, "MenuItem37", TotalPaperOut::List, "%1年度示范市体育局首次注册审核通过清单", "梁思远"},
        {S::None, TotalList, "MenuItem128", TotalPaperOut::List, "%1年度示范市体育局首次注册省外户籍名单", "黄舒窈"},
        {S::None, TotalList, "MenuItem28", TotalPaperOut::List, "%1年度示范市体育局首次注册待审核名单", "吕伟诚"},
        // 年度确认申报名单
        {S::None, TotalList, "mEnroll_List_Confirm", TotalPaperOut::List, "%1年度示范市体育局年度确认申报名单", "施梦琪"},
        {S::None, TotalList, "mEnroll_List_Confirm_1", TotalPaperOut::List, "%1年度示范市体育局年度确认身份证即将到期名单", "潘俊宇"},
        {S::None, TotalList, "mEnroll_List_Confirm_2", TotalPaperOut::List, "%1年度示范市体育局年度确认审核结果清单", "施梦琪"},
        {S::None, TotalList, "MenuItem58", TotalPaperOut::List, "%1年度示范市体育局年度确认审核通过清单", "戚皓轩"},
        {S::None, TotalList, "MenuItem30", TotalPaperOut::List, "%1年度示范市体育局年度确认待审核名单", "黎岚"},
        // 合格运动员分类名单
        {S::None, TotalList, "MenuItem9", TotalPaperOut::List, "%1年度示范市体育局无参赛年龄运动员汇总名单", "罗四"},
        {S::None, TotalList, "MenuItem10", TotalPaperOut::List, "%1年度示范市体育局外地户籍运动员汇总名单", "戚皓轩"},
        {S::None, TotalList, "MenuItem11", TotalPaperOut::List, "%1年度示范市体育局港澳籍运动员汇总名单", "何嘉欣"},
        {S::None, TotalList, "MenuItem12", TotalPaperOut::List, "%1年度示范市体育局优秀队运动员汇总名单", "秦志远"},
        {S::None, TotalList, "MenuItem13", TotalPaperOut::List, "%1年度示范市体育局已交流运动员汇总名单", "罗四"},
        {S::None, TotalList, "MenuItem14", TotalPaperOut::List, "%1年度示范市体育局双计分运动员汇总名单", "秦志远"},
        {S::None, TotalList, "MenuItem1", TotalPaperOut::List, "%1年度示范市体育局身份证即将到期运动员汇总名单", "潘俊宇"},
        {S::None, TotalList, "mListNationEnroll_Summary", TotalPaperOut::List, "%1年度示范市体育局全国注册运动员汇总名单", "方俊熙"},
        {S::None, TotalList, "mListNationAll", TotalPaperOut::List, "%1年度示范市体育局全国注册（历年注册）运动员汇总名单", "方俊熙"},
        {S::None, TotalList, "mListNationValid", TotalPaperOut::List, "%1年度示范市体育局全国注册（有效期内）运动员汇总名单", "方俊熙"},
        {S::None, TotalList, "mListNationValid2", TotalPaperOut::List, "%1年度示范市体育局全国注册（有效期内）运动员汇总名单", "何嘉欣"},
        {S::None, TotalList, "mListNationRecord", TotalPaperOut::List, "%1年度示范市体育局全国注册备案运动员汇总名单", "梁思远"},
        {S::None, TotalList, "mListFitnessOK", TotalPaperOut::List, "%1年度示范市体育局年度体能测试成绩汇总名单", "何嘉欣"},
        {S::None, TotalList, "mListCultureOK", TotalPaperOut::List, "%1年度示范市体育局年度文化测试成绩汇总名单", "何嘉欣"},
        {S::None, TotalList, "mListFitnessCulture1", TotalPaperOut::List, "%1年度示范市体育局年度体能测试及文化考试汇总名单", "何嘉欣"},
        // Without a unit or a sport these three ask for one first.
        {S::None, TotalList, "mAthleteList_Game", TotalPaperOut::Message, "", TotalFilterFirst},
        {S::None, TotalList, "mAthelteList_NoGame", TotalPaperOut::Message, "", TotalFilterFirst},
        {S::None, TotalList, "mAthleteListCanDeclare", TotalPaperOut::Message, "", TotalFilterFirst},
        {S::SportAthletics, TotalList, "mAthleteList_Game", TotalPaperOut::List, "%1年度示范市体育局当年可参赛运动员汇总名单_田径", "谢梓萱"},
        {S::None, TotalList, "mAthelteList_NoGame", TotalPaperOut::List, "%1年度示范市体育局当年不可参赛运动员汇总名单", "张俊豪"},
        {S::None, TotalList, "mAthleteListCanDeclare", TotalPaperOut::List, "%1年度示范市体育局当年可申报运动员汇总名单_田径", "谢梓萱"},
        // 年度注册变更名单
        {S::ClearSport, TotalList, "MenuItem176", TotalPaperOut::List, "%1年度示范市体育局年度转项申请名单", "曹可馨"},
        {S::None, TotalList, "MenuItem177", TotalPaperOut::List, "%1年度示范市体育局年度交流申请名单", "田欣怡"},
        {S::None, TotalList, "MenuItem178", TotalPaperOut::List, "%1年度示范市体育局年度协议计分申请名单", "高欣怡"},
        {S::None, TotalList, "MenuItem179", TotalPaperOut::List, "%1年度示范市体育局年度项目示范基地申请名单", "彭依诺"},
        // 年度骨龄采集名单
        {S::None, TotalList, "mListBoneageToTake", TotalPaperOut::List, "%1年度示范市体育局待采集骨龄运动员名单", "黄舒窈"},
        {S::None, TotalList, "mBonageList", TotalPaperOut::List, "%1年度示范市体育局骨龄采集序号对照表", "第1组"},
        {S::None, TotalList, "mBoneageList_Today", TotalPaperOut::List, "%1年度示范市体育局骨龄采集序号对照表【%2】", "第1组"},
        // 已登记运动员汇总名单
        {S::None, TotalList, "mList_Total_Record", TotalPaperOut::List, "%1年度示范市体育局备案运动员汇总名单", "彭诗雨"},
        {S::None, TotalList, "mLackList_Total_Record", TotalPaperOut::List, "%1年度示范市体育局备案运动员资料不全名单", "彭诗雨"},
        {S::None, TotalList, "mList_Total_New", TotalPaperOut::List, "%1年度示范市体育局年度新登记运动员汇总名单", "吕子墨"},
        {S::None, TotalList, "mLackList_Total_New", TotalPaperOut::List, "%1年度示范市体育局年度新登记运动员资料不全名单", "吕子墨"},
        {S::None, TotalList, "mList_Total_Record_School", TotalPaperOut::List, "%1年度示范市体育局体校未申报运动员汇总名单", "韩雨桐"},
        {S::None, TotalList, "mLackList_Total_School", TotalPaperOut::List, "%1年度示范市体育局体校未申报运动员资料不全名单", "韩雨桐"},
        // 学校俱乐部注册汇总名单
        {S::None, TotalList, "MenuItem32", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册申报名单", "邓浩宇"},
        {S::None, TotalList, "MenuItem33", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册资料不全名单", "窦宇辰"},
        {S::None, TotalList, "MenuItem34", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册审核退回名单", "邓浩宇"},
        {S::None, TotalList, "MenuItem35", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册审核结果清单", "邓浩宇"},
        {S::None, TotalList, "MenuItem36", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册审核通过清单", "林小雨"},
        {S::None, TotalList, "MenuItem38", TotalPaperOut::List, "%1年度示范市体育局学校及俱乐部首次注册待审核名单", "窦宇辰"},
    };
    logIn("13800000001");
    press("btnAthleteQuery_Manage");
    // The walk works on the statistics page's widgets directly, so the page must really be the one
    // in front before the first row.
    ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    // The table is static const inside the test, so its length is known here and a new row needs
    // no further change.
    walkTotalPapers(rows, std::size(rows));
    // Run after the walk, when a paper is already in the window; an entry that wrongly opened or
    // changed it would show in the comparison.
    expectTotalNotOffered();
    // The second-level unit lists are a declaring unit's.
    QTest::mouseClick(total->btnReport, Qt::LeftButton);
    QMenu* menu = openMenu();
    // Fatal, because the path is searched in this menu on the next line.
    ASSERT_NE(menu, nullptr);
    // The first action of the path is checked and not the entry itself: hiding the branch is
    // enough to keep the user from everything under it.
    EXPECT_FALSE(pathTo(menu, QStringLiteral("mAthleteList_UnitDeclare")).first()->isVisible());
    // An open popup holds the mouse, so it has to go before anything else is clicked.
    closePopups();
}

TEST_F(TotalPapersTest, TheDeclaringUnitGetsItsOwnReportsAndLists)
{
    // Here the unit shows in the titles, in several forms. Reports add "_单位：" and the name, or the
    // name between underscores, or nothing; lists end with the unit and its sub-unit in 【】, some
    // with the unit before that too. MenuItem123 gives this account the same title and text as
    // MenuItem29 just before it, so its row hides the window first; otherwise the two papers could
    // not be told apart.
    static const TotalPaperCase rows[] = {
        {S::None, TotalReport, "mListApproveOK", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格名单_单位：示范市第一中学", "陆梓萱"},
        {S::None, TotalReport, "MenuItem130", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍汇总名单", "梁思远"},
        {S::None, TotalReport, "mListNonLocalNew", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍汇总名单", "梁思远"},
        {S::None, TotalReport, "MenuItem71", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员优秀队员汇总名单", "梁思远"},
        {S::None, TotalReport, "MenuItem72", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员已交流汇总名单", "何嘉欣"},
        {S::None, TotalReport, "MenuItem121", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员双计分汇总名单", "杨明轩"},
        {S::None, TotalReport, "MenuItem122", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员身份证即将到期汇总名单", "梁思远"},
        {S::None, TotalReport, "MenuItem62", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员参赛年龄与出生年份不符汇总名单", "何嘉欣"},
        {S::None, TotalReport, "MenuItem135", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员全国注册(有效)汇总名单", "何嘉欣"},
        {S::None, TotalReport, "MenuItem136", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍未全国注册名单", "孙小雨"},
        {S::None, TotalReport, "MenuItem137", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员省外户籍已全国注册名单", "梁思远"},
        {S::None, TotalReport, "MenuItem138", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍有参赛年龄名单", "梁思远"},
        {S::None, TotalReport, "MenuItem139", TotalPaperOut::Paper, "%1年度示范市体育局首次注册青少年运动员省外户籍无参赛年龄名单", "林一鸣"},
        {S::None, TotalReport, "MenuItem182", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员首次注册申报汇总表_单位：示范市第一中学", "孙薇"},
        {S::None, TotalReport, "MenuItem126", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度确认申报汇总表_单位：示范市第一中学", "示范市第一中学"},
        {S::None, TotalReport, "MenuItem183", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册申报统计表（单位统计）_示范市第一中学_", "示范市第一中学"},
        {S::None, TotalReport, "MenuItem61", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册申报统计表（项目统计）_示范市第一中学_", "乒乓球"},
        {S::None, TotalReport, "MenuItem26", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格统计表（单位统计）_示范市第一中学_", "示范市第一中学"},
        {S::None, TotalReport, "MenuItem29", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格统计表（项目统计）_示范市第一中学_", "篮球"},
        {S::Hide, TotalReport, "MenuItem123", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度注册合格统计表（项目统计）_示范市第一中学_", "篮球"},
        // The unit's athletes entered in the current year's game.
        {S::None, TotalReport, "MenuItem155", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员年度报名参赛人数统计表_单位：示范市第一中学", "田径"},
        {S::None, TotalReport, "MenuItem180", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请转项名单_单位：示范市第一中学", "贺梦瑶"},
        {S::None, TotalReport, "mListChangeUnit", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请交流名单_单位：示范市第一中学", "谭薇"},
        {S::None, TotalReport, "mListDoubleScore", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请双计分名单_单位：示范市第一中学", "谢思琪"},
        {S::None, TotalReport, "mListTrainingBase", TotalPaperOut::Paper, "%1年度示范市体育局青少年运动员申请双计分名单_单位：示范市第一中学", "史瑶"},
        // The school group goes by the unit as an administrative unit: a school is none.
        {S::None, TotalReport, "MenuItem6", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册申报汇总表_单位：示范市第一中学", ""},
        {S::None, TotalReport, "MenuItem8", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册资料不全名单", ""},
        {S::None, TotalReport, "MenuItem15", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册待审核名单", ""},
        {S::None, TotalReport, "MenuItem16", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册审核退回名单", ""},
        {S::None, TotalReport, "MenuItem17", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册审核通过名单", ""},
        {S::None, TotalReport, "MenuItem18", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册审核结果清单", ""},
        {S::None, TotalReport, "mNonLocalSchool", TotalPaperOut::NoRows, "%1年度示范市体育局中小学及俱乐部运动员注册省外户籍名单", ""},
        {S::None, TotalReport, "mTotal_SchoolEnroll_Unit", TotalPaperOut::NoRows, "%1年度示范市体育局学校组运动员年度注册合格统计表（参赛单位统计）", ""},
        {S::None, TotalReport, "mTotal_SchoolEnroll_Sport", TotalPaperOut::NoRows, "%1年度示范市体育局学校组运动员年度注册合格统计表（项目统计）", ""},
        // The account's staff record is its judge role's (27): the lists go by the role signed in with.
        {S::None, TotalReport, "MenuItem19", TotalPaperOut::Paper, "%1年度示范市体育局二级单位运动员注册汇总表_单位：示范市第一中学", "魏子健"},
        {S::Hide, TotalReport, "MenuItem20", TotalPaperOut::Paper, "%1年度示范市体育局二级单位运动员资料不全名单_单位：示范市第一中学", "邱承泽"},
        {S::Hide, TotalReport, "MenuItem21", TotalPaperOut::Paper, "%1年度示范市体育局二级单位可参赛运动员名单_单位：示范市第一中学", "吴伟泽"},
        {S::Hide, TotalReport, "MenuItem23", TotalPaperOut::NoRows, "%1年度示范市体育局二级单位省外户籍运动员名单_单位：示范市第一中学", ""},
        {S::None, TotalList, "mEnroll_List_New", TotalPaperOut::List, "%1年度示范市体育局首次注册申报名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mEnroll_List_New_1", TotalPaperOut::List, "%1年度示范市体育局首次注册资料不全名单【示范市第一中学-示范市第一中学初中部】", "叶子默"},
        {S::None, TotalList, "mEnroll_List_New_2", TotalPaperOut::List, "%1年度示范市体育局首次注册审核退回名单【示范市第一中学-示范市第一中学初中部】", "林一鸣"},
        {S::None, TotalList, "mEnroll_List_New_3", TotalPaperOut::List, "%1年度示范市体育局首次注册审核结果清单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "MenuItem37", TotalPaperOut::List, "%1年度示范市体育局首次注册审核通过清单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "MenuItem128", TotalPaperOut::List, "%1年度示范市体育局首次注册省外户籍名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "MenuItem28", TotalPaperOut::List, "%1年度示范市体育局首次注册待审核名单【示范市第一中学-示范市第一中学初中部】", "宋翔"},
        {S::None, TotalList, "mEnroll_List_Confirm", TotalPaperOut::List, "%1年度示范市体育局年度确认申报名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mEnroll_List_Confirm_1", TotalPaperOut::List, "%1年度示范市体育局年度确认身份证即将到期名单【示范市第一中学-示范市第一中学初中部】", "魏子健"},
        {S::None, TotalList, "mEnroll_List_Confirm_2", TotalPaperOut::List, "%1年度示范市体育局年度确认审核结果清单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "MenuItem58", TotalPaperOut::List, "%1年度示范市体育局年度确认审核通过清单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "MenuItem30", TotalPaperOut::EmptyList, "%1年度示范市体育局年度确认待审核名单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem9", TotalPaperOut::List, "%1年度示范市体育局无参赛年龄运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "林一鸣"},
        {S::None, TotalList, "MenuItem10", TotalPaperOut::List, "%1年度示范市体育局外地户籍运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "MenuItem11", TotalPaperOut::List, "%1年度示范市体育局港澳籍运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "MenuItem12", TotalPaperOut::List, "%1年度示范市体育局优秀队运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "MenuItem13", TotalPaperOut::List, "%1年度示范市体育局已交流运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "MenuItem14", TotalPaperOut::EmptyList, "%1年度示范市体育局双计分运动员汇总名单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem1", TotalPaperOut::List, "%1年度示范市体育局身份证即将到期运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "邱承泽"},
        {S::None, TotalList, "mListNationEnroll_Summary", TotalPaperOut::List, "%1年度示范市体育局全国注册运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mListNationAll", TotalPaperOut::List, "%1年度示范市体育局全国注册（历年注册）运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mListNationValid", TotalPaperOut::List, "%1年度示范市体育局全国注册（有效期内）运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mListNationValid2", TotalPaperOut::List, "%1年度示范市体育局全国注册（有效期内）运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mListNationRecord", TotalPaperOut::List, "%1年度示范市体育局全国注册备案运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mListFitnessOK", TotalPaperOut::List, "%1年度示范市体育局年度体能测试成绩汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mListCultureOK", TotalPaperOut::List, "%1年度示范市体育局年度文化测试成绩汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mListFitnessCulture1", TotalPaperOut::List, "%1年度示范市体育局年度体能测试及文化考试汇总名单【示范市第一中学-示范市第一中学初中部】", "何嘉欣"},
        {S::None, TotalList, "mAthleteList_Game", TotalPaperOut::List, "%1年度示范市体育局当年可参赛运动员汇总名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mAthelteList_NoGame", TotalPaperOut::List, "%1年度示范市体育局当年不可参赛运动员汇总名单【示范市第一中学-示范市第一中学初中部】", "邱承泽"},
        {S::None, TotalList, "mAthleteListCanDeclare", TotalPaperOut::List, "%1年度示范市体育局当年可申报运动员汇总名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", "严星辰"},
        {S::None, TotalList, "MenuItem176", TotalPaperOut::List, "%1年度示范市体育局年度转项申请名单【示范市第一中学-示范市第一中学初中部】", "郝浩宇"},
        {S::None, TotalList, "MenuItem177", TotalPaperOut::List, "%1年度示范市体育局年度交流申请名单【示范市第一中学-示范市第一中学初中部】", "汤承泽"},
        {S::None, TotalList, "MenuItem178", TotalPaperOut::List, "%1年度示范市体育局年度协议计分申请名单【示范市第一中学-示范市第一中学初中部】", "谢伟诚"},
        {S::None, TotalList, "MenuItem179", TotalPaperOut::List, "%1年度示范市体育局年度项目示范基地申请名单【示范市第一中学-示范市第一中学初中部】", "任立辉"},
        {S::None, TotalList, "mListBoneageToTake", TotalPaperOut::List, "%1年度示范市体育局待采集骨龄运动员名单【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        // The middle school has no filed athletes and no sports-school athletes.
        {S::None, TotalList, "mList_Total_Record", TotalPaperOut::EmptyList, "%1年度示范市体育局备案运动员汇总名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "mLackList_Total_Record", TotalPaperOut::EmptyList, "%1年度示范市体育局备案运动员资料不全名单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "mList_Total_New", TotalPaperOut::List, "%1年度示范市体育局年度新登记运动员汇总名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", "梁思远"},
        {S::None, TotalList, "mLackList_Total_New", TotalPaperOut::List, "%1年度示范市体育局年度新登记运动员资料不全名单【示范市第一中学-示范市第一中学初中部】", "叶子默"},
        {S::None, TotalList, "mList_Total_Record_School", TotalPaperOut::EmptyList, "%1年度示范市体育局体校未申报运动员汇总名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "mLackList_Total_School", TotalPaperOut::EmptyList, "%1年度示范市体育局体校未申报运动员资料不全名单【示范市第一中学-示范市第一中学初中部】", ""},
        // The school and club lists go by the unit as an administrative unit: a school is none.
        {S::None, TotalList, "MenuItem32", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册申报名单_示范市第一中学【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem33", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册资料不全名单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem34", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册审核退回名单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem35", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册审核结果清单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem36", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册审核通过清单【示范市第一中学-示范市第一中学初中部】", ""},
        {S::None, TotalList, "MenuItem38", TotalPaperOut::EmptyList, "%1年度示范市体育局学校及俱乐部首次注册待审核名单【示范市第一中学-示范市第一中学初中部】", ""},
    };
    logIn("13800000003");
    press("btnAthleteQuery");
    // Must hold before the unit box is read below, as that box belongs to this page.
    ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    // The unit's one unit is chosen for it.
    ASSERT_EQ(total->cmbUnit->currentText(), QStringLiteral("示范市第一中学"));
    // NoRows and EmptyList stand beside filled rows here on purpose of the check: the same items
    // give the manager data, so an unfiltered answer for the unit would fail at them.
    walkTotalPapers(rows, std::size(rows));
    expectTotalNotOffered();
    // Neither the system counts nor the bone-age tables are a unit's.
    QTest::mouseClick(total->btnReport, Qt::LeftButton);
    // The menu is open for reading only; nothing is chosen from it.
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(pathTo(menu, QStringLiteral("mListEnrollTotal")).first()->isVisible());
    // The second button can take its click only after the first menu is closed.
    closePopups();
    QTest::mouseClick(total->btnListQuery, Qt::LeftButton);
    // The variable is used again for the other button's menu; the earlier menu must not be
    // searched for the list entries.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // These two stay in the menu but cannot be chosen, so the last action of the path, the entry
    // itself, is tested for being enabled, where the branch above was tested for being visible.
    for (const char* item : {"mBonageList", "mBoneageList_Today"})
        EXPECT_FALSE(pathTo(menu, QString::fromLatin1(item)).last()->isEnabled()) << item;
    closePopups();
}

// The athlete register's status of every demo athlete, unit by unit, as
// the list shows it ("name\t\tstatus"): athlete id → name, unit, sport,
// athlete type and the status text.
struct TRegisterEntry {
    // Status is the part of the list's text behind the double tab; the other fields come from the
    // data kept with the item.
    QString Name, Unit, Sport, Status;
    // A type that is missing or not a number reads 0, which lies outside the range 11 to 13 that
    // the test compares with the papers.
    int AthleteType = 0;
};

// A declaration paper's rows by the columns its heading names.
struct TDeclarationRow {
    // Id is empty for a paper without such a column. Unit and Sport are filled in for all rows of
    // a group, although the paper prints them once.
    QString Id, Name, Unit, Sport, Status;
};

// Reads the paper now in the report window, so it must be called before the next report replaces
// it. Columns are found by their headings and not by position, since the two summaries are laid
// out differently. Pass null when the paper has no id column.
std::vector<TDeclarationRow> DeclarationRows(const char* idColumn)
{
    std::vector<TDeclarationRow> rows;
    // While name is -1 no heading has been met, and the rows above it, such as the title, are
    // passed over.
    int name = -1, unit = -1, sport = -1, status = -1, id = -1, columns = 0;
    for (const QStringList& cells : ShownTableRows()) {
        // A row holding both captions is a heading. It may come again further down; each one sets
        // the columns anew and is itself not taken as data.
        if (cells.contains(QStringLiteral("姓名")) && cells.contains(QStringLiteral("状态"))) {
            name = cells.indexOf(QStringLiteral("姓名"));
            unit = cells.indexOf(QStringLiteral("单位"));
            sport = cells.indexOf(QStringLiteral("项目"));
            status = cells.indexOf(QStringLiteral("状态"));
            // -1 also results when the paper lacks the named column. Both cases leave Id empty
            // below.
            id = idColumn ? cells.indexOf(QString::fromUtf8(idColumn)) : -1;
            // The heading's width is the measure for data rows.
            columns = static_cast<int>(cells.size());
            continue;
        }
        // Rows of another width, such as merged lines, and rows without a name are no athletes and
        // are left out.
        if (name < 0 || cells.size() != columns || cells.value(name).trimmed().isEmpty())
            continue;
        // A group's unit and sport stand in its first row only.
        const QString rowUnit = cells.value(unit).trimmed(), rowSport = cells.value(sport).trimmed();
        // Copies from the last row stored, whose gaps are already filled, so a value runs down the
        // whole group: units "A", "", "", "B" are stored as A, A, A, B. A blank in the very first
        // row stays blank.
        rows.push_back({id >= 0 ? cells.value(id).trimmed() : QString(), cells.value(name).trimmed(),
                        rowUnit.isEmpty() && !rows.empty() ? rows.back().Unit : rowUnit,
                        rowSport.isEmpty() && !rows.empty() ? rows.back().Sport : rowSport,
                        cells.value(status).trimmed()});
    }
    // Without a heading the result is empty, which the size checks in the test catch.
    return rows;
}

// 首次注册申报汇总表 and 年度确认申报汇总表 of all units against the register:
// an athlete not declared or frozen stands on neither; one waiting for the
// review stands as 待审核, a returned one with the reason, a passed one as
// 审核通过, each on one of them; no athlete is without a status.
TEST_F(TotalPapersTest, TheDeclarationSummariesShowEachAthletesOwnState)
{
    logIn("13800000001");
    press("btnAthleteManage");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    // Keyed by the athlete's id, so an athlete who turns up under two entries of the unit box is
    // counted once.
    std::map<QString, TRegisterEntry> listed;
    // Goes through the units one at a time and gathers the lists, because the query shows one
    // selection after the other.
    for (int u = 0; u < athlete->cmbUnit->count(); ++u) {
        PageDrive::chooseItem(athlete->cmbUnit, u);
        QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
        // Read right after the click, without waiting: the list has to be filled by the time the
        // click returns.
        for (int i = 0; i < athlete->ListAthletes->count(); ++i) {
            QListWidgetItem* item = athlete->ListAthletes->item(i);
            // section(…, 1) takes all that follows the first double tab: "name\t\t待审核" gives
            // "待审核". Without a separator the status is empty, which the loop further down reports
            // for that athlete.
            listed[TDM::ListItemData(item, "athleteid")] = {
                TDM::ListItemData(item, "name"), TDM::ListItemData(item, "unit"), TDM::ListItemData(item, "sport"),
                item->text().section(QStringLiteral("\t\t"), 1), TDM::ListItemData(item, "athletetype").toInt()};
        }
    }
    // The comparisons below run over this map, so with an empty register they would pass without
    // testing anything.
    ASSERT_GT(listed.size(), 300u);
    // Clears what the many queries may have said, so that it is not mixed with the messages of the
    // papers.
    takeMessages();

    press("btnAthleteQuery_Manage");
    ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    chooseFrom(total->btnReport, "MenuItem182");
    // No report has been shown yet in this test, so the paper before it is an empty record.
    ASSERT_TRUE(nextPaper({}).Shown);
    // Has to be read before MenuItem126 is chosen, since the next report takes this one's place in
    // the window.
    const std::vector<TDeclarationRow> first = DeclarationRows("管理号");
    // Kept so that the second summary can be told from the first one.
    const TShownPaper firstPaper = ShownPaper();
    chooseFrom(total->btnReport, "MenuItem126");
    ASSERT_TRUE(nextPaper(firstPaper).Shown);
    // This summary is read without an id column, so its rows have to be matched by name, unit and
    // sport.
    const std::vector<TDeclarationRow> annual = DeclarationRows(nullptr);
    // Guards against papers that were read wrongly: with no rows, the athletes who should stand on
    // neither would pass at once.
    ASSERT_GT(first.size(), 50u);
    ASSERT_GT(annual.size(), 50u);

    std::map<QString, int> shown;  // athlete id → the rows that stand for it
    // Starts from the register, so that an athlete missing from both papers is found. Starting
    // from the papers would never meet him.
    for (const auto& [id, a] : listed) {
        SCOPED_TRACE((id + QLatin1Char(' ') + a.Name + QLatin1Char(' ') + a.Status).toStdString());
        // Asked of all athletes, before the filter below leaves some of them out.
        EXPECT_FALSE(a.Status.isEmpty());
        // The statistics page's papers leave the free athletes out.
        if (a.AthleteType < 11 || a.AthleteType > 13 || a.Unit == QStringLiteral("自由人"))
            continue;
        // Collects the states from both papers together. One entry means that the athlete stands
        // on exactly one of them, two that he stands on both or twice on one.
        QStringList states;
        for (const TDeclarationRow& r : first)
            if (r.Id == id)
                states << r.Status;
        // Name, unit and sport together replace the id, so the register must not hold two athletes
        // who agree in all three; each would be credited with both rows.
        for (const TDeclarationRow& r : annual)
            if (r.Name == a.Name && r.Unit == a.Unit && r.Sport == a.Sport)
                states << r.Status;
        // Noted before the checks that skip to the next athlete, because the sum at the end needs
        // the rows of failed athletes as well.
        shown[id] = static_cast<int>(states.size());
        // Not yet declared or frozen: a row on either paper is an error, whatever its state says.
        if (a.Status == QStringLiteral("待申报") || a.Status == QStringLiteral("被冻结")) {
            EXPECT_EQ(states, QStringList());
            continue;
        }
        // Reported with the states found, then skipped, because states[0] below needs at least one
        // entry.
        if (states.size() != 1) {
            ADD_FAILURE() << "on the papers: " << states.join(QLatin1Char('|')).toStdString();
            continue;
        }
        // Register and papers word the same state differently: 已通过 must appear as 审核通过, while 待审核
        // is the same in both. For 未通过 the paper prints the reason, which is free text, so the
        // check is that it is neither blank nor one of the fixed state words. A status outside
        // these is a failure, so a new one cannot slip by.
        if (a.Status == QStringLiteral("待审核"))
            EXPECT_EQ(states[0], QStringLiteral("待审核"));
        else if (a.Status == QStringLiteral("已通过"))
            EXPECT_EQ(states[0], QStringLiteral("审核通过"));
        else if (a.Status == QStringLiteral("未通过"))
            EXPECT_FALSE(QStringList({"", "待审核", "审核通过", "未知状态"}).contains(states[0])) << states[0].toStdString();
        else
            ADD_FAILURE() << "a status the page does not name";
    }
    // Every row of the papers is an athlete of the register.
    for (const TDeclarationRow& r : first)
        EXPECT_TRUE(listed.count(r.Id)) << r.Id.toStdString() << " " << r.Name.toStdString();
    // Adds up the rows that were claimed by an athlete of the register.
    int rows = 0;
    for (const auto& [id, n] : shown)
        rows += n;
    // Catches rows nobody claimed. If the papers hold 60 and 70 rows, the claims must come to 130;
    // a row of the annual paper for someone outside the compared athletes leaves the sum short.
    // That paper was read without ids, so this count is what covers its rows.
    EXPECT_EQ(rows, static_cast<int>(first.size() + annual.size()));
}

}  // namespace
