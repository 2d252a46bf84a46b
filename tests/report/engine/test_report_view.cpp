// The report view of a long table: shown page by page as print cuts it, with
// find, the caret, clicks, jump items and the tool bar working on the
// document itself; a document of text alone keeps Qt's own layout.
#include "ReportTestSupport.h"
#include "WaitUntil.h"

#include "RVPagePainter.h"
#include "richview/RVPagedLayout.h"
#include "richview/RVStyle.h"
#include "richview/RVTable.h"
#include "richview/RichViewEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// 1,500 rows of 15 columns, as the rows writer's benchmark table: merged
// region and unit columns, subtotals by group and a total row.
JsonValue longRows(int count)
{
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("grp", JsonValue::string("第" + std::to_string(i / 150 + 1) + "组"));
        row.add("region", JsonValue::string("片区" + std::to_string(i % 150 / 20)));
        row.add("unit", JsonValue::string("代表队" + std::to_string(i % 150 / 5)));
        row.add("name", JsonValue::string("运动员姓名" + std::to_string(i)));
        for (int c = 0; c < 9; ++c)
            row.add("n" + std::to_string(c), JsonValue::string(std::to_string((i * 7 + c * 13) % 97)));
        row.add("base", JsonValue::string(std::to_string(100 + i % 50)));
        row.add("remark", JsonValue::string(i % 3 ? "达标" : "破纪录"));
        rows.append(std::move(row));
    }
    return rows;
}

void writeLongTable(TRVE_Frame& frame, int count)
{
    const JsonValue rows = longRows(count);
    frame.WriteRowsTable(&rows, "region;unit;name;n0;n1;n2;n3;n4;n5;n6;n7;n8;base;n0;remark",
                         "片区;代表队;姓名;一;二;三;四;五;六;七;八;九;基数;占比;备注",
                         "50KOC;60KC;80C;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;30TC;36TAC;36TPC;40C", "grp",
                         "成绩统计", "全部组别", "", 0, 0, 30);
}

// The caret placed on the first character of the text's first occurrence.
QTextCursor cursorAt(QTextDocument* doc, const QString& text)
{
    QTextCursor hit = doc->find(text);
    EXPECT_FALSE(hit.isNull()) << text.toStdString();
    hit.setPosition(hit.selectionStart());
    return hit;
}

// Dark pixels of the view inside the rectangle: text drawn there.
int inkIn(QWidget* viewport, const QRect& rect)
{
    const QImage image = viewport->grab().toImage();
    int ink = 0;
    for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); ++y)
        for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// A table of 1,800 rows and 12 columns of 70 pixels under one heading row;
// fill writes each cell.
std::unique_ptr<TRVTableItemInfo> longGrid(const std::function<void(int, int, TRVTableCellData&)>& fill,
                                           int rows = 1800)
{
    constexpr int cols = 12;
    EXPECT_GE(rows, 1800);
    auto table = std::make_unique<TRVTableItemInfo>(rows, cols);
    table->HeadingRowCount = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TRVTableCellData& cell = table->Cell(r, c);
            cell.BestWidth = 70;
            fill(r, c, cell);
        }
    return table;
}

bool shownInView(TRichViewEdit& view, const QRect& rect)
{
    return view.viewport()->rect().contains(rect.center());
}

}  // namespace

class ReportLongView : public ReportDialogScript {
protected:
    void SetUp() override
    {
        ReportDialogScript::SetUp();
        frame = std::make_unique<TRVE_Frame>();
        frame->resize(1100, 700);
        writeLongTable(*frame, 1500);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        ReportDialogScript::TearDown();
    }
    TRichViewEdit& view() { return *frame->rve; }
    std::unique_ptr<TRVE_Frame> frame;
};

TEST_F(ReportLongView, ShowsPagesAndFindsAndMovesTheCaretToTheEnd)
{
    ASSERT_TRUE(view().IsPagedView());
    // The view's pages are the paint loop's on the view's width.
    const int pages = view().document()->documentLayout()->pageCount();
    EXPECT_GT(pages, 20);
    const QRect heading = view().cursorRect(cursorAt(view().document(), "运动员姓名0"));
    EXPECT_TRUE(shownInView(view(), heading));
    EXPECT_GT(inkIn(view().viewport(), heading.adjusted(0, 0, 60, 10)), 10);

    // The scroll bar's end is the document's end: its last row drawn at the
    // bottom of the view, once the pages after the first are cut.
    QScrollBar* bar = view().verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    QTextCursor end(view().document());
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(view().viewport()->rect().intersects(view().cursorRect(end)));
    const QRect last = view().cursorRect(cursorAt(view().document(), "运动员姓名1499"));
    EXPECT_TRUE(shownInView(view(), last));
    EXPECT_GT(inkIn(view().viewport(), last.adjusted(0, 0, 60, 10)), 10);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);

    // Find reaches the last row and scrolls it into the view, drawn.
    ASSERT_TRUE(view().find("运动员姓名1499"));
    EXPECT_EQ(view().textCursor().selectedText(), "运动员姓名1499");
    EXPECT_GT(bar->value(), bar->maximum() / 2);
    QApplication::processEvents();
    const QRect hit = view().cursorRect();
    EXPECT_TRUE(shownInView(view(), hit));
    EXPECT_GT(inkIn(view().viewport(), hit.adjusted(0, 0, 60, 10)), 10);

    // The keyboard moves the caret of an editable document (as the modify
    // button makes it): to the start and to the end, each shown.
    view().SetReadOnly(false);
    QTest::keyClick(&view(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view().textCursor().position(), 0);
    EXPECT_TRUE(shownInView(view(), view().cursorRect()));
    EXPECT_LT(bar->value(), 20);
    QTest::keyClick(&view(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(view().textCursor().atEnd());
    EXPECT_TRUE(shownInView(view(), view().cursorRect()));
    EXPECT_GT(bar->value(), bar->maximum() - 20);
}

// Each group starts a page, so the view cuts the pages of a group where they
// are asked for: cut group by group, they are the pages print cuts.
TEST_F(ReportLongView, PagesCutGroupByGroupAreThoseOfTheWholeDocument)
{
    const QTextDocument* doc = view().document();
    const double margin = doc->documentMargin();
    const double width = doc->pageSize().width() > 0 ? doc->pageSize().width() : doc->textWidth();
    const TRVPagePainter whole({doc}, QSizeF(width - 2 * margin, TRVPagedLayout::PageBodyHeight()), true, true, true,
                               0, true);
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    ASSERT_EQ(layout->pageCount(), whole.PageCount());
    std::vector<double> pageTops{margin};
    for (int p = 0; p < whole.PageCount(); ++p)
        pageTops.push_back(pageTops.back() + whole.PageHeight(p));
    int cells = 0;
    for (const TRVPagePainter::TPlace& place : whole.Places()) {
        if (place.Piece)
            continue;
        ++cells;
        const QRectF expected = place.Rect.translated(margin, pageTops[static_cast<std::size_t>(place.Page)]);
        const QRectF shown = layout->blockBoundingRect(doc->findBlock(place.Position));
        ASSERT_NEAR(shown.top(), expected.top(), 0.01) << place.Position;
        ASSERT_NEAR(shown.left(), expected.left(), 0.01) << place.Position;
    }
    EXPECT_GT(cells, 1500 * 15 / 2);
}

// A jump to the end cuts the last group's pages; the groups above are cut as
// the view comes to them, and what the view showed stays where it was.
TEST_F(ReportLongView, ScrollingBackFromTheEndKeepsWhatIsShown)
{
    QScrollBar* bar = view().verticalScrollBar();
    const QTextCursor lastRow = cursorAt(view().document(), "运动员姓名1499");
    for (int tries = 0; tries < 5 && !shownInView(view(), view().cursorRect(lastRow)); ++tries) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
    }
    ASSERT_TRUE(shownInView(view(), view().cursorRect(lastRow)));
    const QRect atEnd = view().cursorRect(lastRow);
    const int value = bar->value();
    // Up through more than two groups (a group is some four pages of the
    // view), each step drawn, then down again.
    constexpr int steps = 12;
    for (int step = 0; step < steps; ++step) {
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QApplication::processEvents();
        view().viewport()->repaint();
    }
    EXPECT_LT(bar->value(), value - 2 * view().viewport()->height());
    for (int step = 0; step < steps; ++step) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        view().viewport()->repaint();
    }
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(view().cursorRect(lastRow), atEnd);
    EXPECT_GT(inkIn(view().viewport(), atEnd.adjusted(0, 0, 60, 10)), 10);
}

TEST_F(ReportLongView, AClickPutsTheCaretInTheCellUnderIt)
{
    // A cell far down, brought into the view; the click lands in it.
    QTextDocument* doc = view().document();
    const QTextCursor target = cursorAt(doc, "运动员姓名1234");
    view().setTextCursor(target);
    view().MoveCaretToStart();
    ASSERT_EQ(view().verticalScrollBar()->value(), 0);
    ASSERT_TRUE(view().find("运动员姓名1234"));
    QApplication::processEvents();
    const QRect rect = view().cursorRect(target);
    ASSERT_TRUE(shownInView(view(), rect));
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center() + QPoint(20, 0));
    const QTextCursor caret = view().textCursor();
    ASSERT_NE(caret.currentTable(), nullptr);
    const QTextTableCell cell = caret.currentTable()->cellAt(caret);
    EXPECT_EQ(cell.firstCursorPosition().block().text(), "运动员姓名1234");

    // Select all and copy take the whole table.
    QTest::mouseClick(frame->btnCopy, Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("运动员姓名1499"));
}

// Where the view draws the caret at a position, in the document's pixels:
// the columns a paint with the caret there differs in from one without it.
static int drawnCaretX(QAbstractTextDocumentLayout* layout, int position, const QRectF& band)
{
    auto paint = [&](int caret) {
        QImage image(band.size().toSize() + QSize(4, 0), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-band.topLeft() + QPointF(2, 0));
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = caret;
        context.clip = band.adjusted(-2, 0, 2, 0);
        layout->draw(&painter, context);
        return image;
    };
    const QImage with = paint(position), without = paint(-1);
    for (int x = 0; x < with.width(); ++x)
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y))
                return x - 2 + static_cast<int>(band.left());
    return -1000;
}

// The caret stands between the characters it is between, in a cell and in a
// paragraph, where the view draws it and where Qt's caret rectangle says;
// a click there puts it there, and Up and Down keep its column.
TEST_F(ReportLongView, TheCaretStandsWhereItIsInACellAndInAParagraph)
{
    view().SetReadOnly(false);
    QTextDocument* doc = view().document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    QScrollBar* across = view().horizontalScrollBar();
    for (const QString& text : {QStringLiteral("运动员姓名25"), QStringLiteral("成绩统计")}) {
        SCOPED_TRACE(text.toStdString());
        const QTextBlock block = cursorAt(doc, text).block();
        ASSERT_EQ(block.text(), text);
        const QRectF band = layout->blockBoundingRect(block);
        ASSERT_TRUE(band.isValid());
        std::vector<int> drawn;
        for (int k = 0; k <= text.size(); ++k) {
            QTextCursor at(block);
            at.setPosition(block.position() + k);
            drawn.push_back(drawnCaretX(layout, at.position(), band));
            // Qt's rectangle for the caret, in the view, is where it is drawn.
            const QRect rect = view().cursorRect(at);
            EXPECT_NEAR(rect.left() + across->value(), drawn.back(), 1.5) << k;
            if (k > 0)
                EXPECT_GE(drawn[k] - drawn[k - 1], 6) << k;
        }
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(text.size() + 1));
        EXPECT_GE(drawn.front(), band.left());
        EXPECT_LE(drawn.back(), band.right() + 1);

        // A click just left of where the caret after the third character
        // stands puts it there.
        view().setTextCursor(QTextCursor(block));
        QApplication::processEvents();
        ASSERT_TRUE(shownInView(view(), view().cursorRect(QTextCursor(block))));
        const QPoint click(drawn[3] - across->value() - 2, view().cursorRect(QTextCursor(block)).center().y());
        QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, click);
        EXPECT_EQ(view().textCursor().position() - block.position(), 3);
    }

    // Down from the third character of a cell lands on the third of the cell below.
    const QTextBlock from = cursorAt(doc, "运动员姓名25").block();
    const QTextBlock below = cursorAt(doc, "运动员姓名26").block();
    QTextCursor third(from);
    third.setPosition(from.position() + 3);
    view().setTextCursor(third);
    QApplication::processEvents();
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(view().textCursor().position(), below.position() + 3);
    QTest::keyClick(&view(), Qt::Key_Up);
    EXPECT_EQ(view().textCursor().position(), from.position() + 3);
}

TEST_F(ReportLongView, TheToolBarEditsTheCellAtTheCaret)
{
    frame->plEditButtons->show();
    view().SetReadOnly(false);
    ASSERT_TRUE(view().find("运动员姓名777"));
    QApplication::processEvents();
    const int at = view().textCursor().selectionStart() + 1;
    ASSERT_FALSE(frame->btnBold->isChecked());
    QTest::mouseClick(frame->btnBold, Qt::LeftButton);
    QTextCursor check(view().document());
    check.setPosition(at);
    EXPECT_GE(check.charFormat().fontWeight(), QFont::Bold);
    // The edited document is cut again and still shows the cell.
    QApplication::processEvents();
    EXPECT_TRUE(view().IsPagedView());
    const QRect rect = view().cursorRect(check);
    EXPECT_TRUE(shownInView(view(), rect));
    EXPECT_GT(inkIn(view().viewport(), rect.adjusted(0, 0, 60, 10)), 10);
}

// One view at every size: a short table is cut as a long one is, and only
// a document of text alone keeps Qt's layout.
TEST_F(ReportLongView, AShortTableAfterALongOneIsCutAsWellAndTextAloneKeepsQtsLayout)
{
    ASSERT_TRUE(view().IsPagedView());
    frame->rve->Clear();
    writeLongTable(*frame, 40);
    QApplication::processEvents();
    EXPECT_TRUE(view().IsPagedView());
    EXPECT_TRUE(view().find("运动员姓名39"));
    frame->rve->Clear();
    frame->rve->InsertText(QStringLiteral("无查询数据! \r"));
    QApplication::processEvents();
    EXPECT_FALSE(view().IsPagedView());
    EXPECT_TRUE(view().document()->documentLayout()->inherits("QTextDocumentLayout"));
}

// A place far down one long table, asked for before anything else once the
// view shows, is where the pages of the whole document put it, not where its
// first pages end.
TEST(ReportLongViewPlaces, AFarPlaceAskedForFirstIsWhereThePagesPutIt)
{
    TRVStyle style;
    TRichViewEdit view(&style);
    view.resize(900, 600);
    view.InsertItem(longGrid([](int r, int c, TRVTableCellData& cell) {
        cell.AddTextNLA(QStringLiteral("格%1-%2").arg(r).arg(c), 0, 0, 0, -1);
    }));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTextDocument* doc = view.document();
    QTextCursor far = cursorAt(doc, "格1500-3");
    const QRectF shown = doc->documentLayout()->blockBoundingRect(far.block());

    const double margin = doc->documentMargin();
    const double width = doc->pageSize().width() > 0 ? doc->pageSize().width() : doc->textWidth();
    const TRVPagePainter whole({doc}, QSizeF(width - 2 * margin, TRVPagedLayout::PageBodyHeight()), true, true, true,
                               0, true);
    double top = margin;
    for (const TRVPagePainter::TPlace& place : whole.Places()) {
        if (place.Position != far.block().position())
            continue;
        for (int p = 0; p < place.Page; ++p)
            top += whole.PageHeight(p);
        EXPECT_NEAR(shown.top(), top + place.Rect.top(), 0.01);
        EXPECT_NEAR(shown.left(), margin + place.Rect.left(), 0.01);
        return;
    }
    FAIL() << "the painter placed no cell there";
}

// Jump items of a long table: the hand over a link and its click report the
// link's tag, as a drill-down cell needs.
TEST(ReportLongViewJumps, LinksOfALongTableAnswerTheMouse)
{
    TRVStyle style;
    TRichViewEdit view(&style);
    view.SetReadOnly(true);
    view.resize(900, 600);
    auto table = longGrid([&](int r, int c, TRVTableCellData& cell) {
        const QString text = r == 0 ? QStringLiteral("列%1").arg(c) : QStringLiteral("格%1-%2").arg(r).arg(c);
        cell.AddTextNLA(text, 0, 0, 0, c == 1 && r > 0 ? view.AddTag(QStringLiteral("tag %1").arg(r)) : -1);
    });
    view.InsertItem(std::move(table));
    view.MoveCaretToStart();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.IsPagedView());

    QSignalSpy jumps(&view, &TRichViewEdit::jump);
    ASSERT_TRUE(view.find("格1700-1"));
    QApplication::processEvents();
    const QTextCursor link = cursorAt(view.document(), "格1700-1");
    const QPoint at = view.cursorRect(link).center() + QPoint(15, 0);
    ASSERT_TRUE(shownInView(view, view.cursorRect(link)));
    QTest::mouseMove(view.viewport(), at);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(view.TagText(jumps[0][0].toInt()), "tag 1700");

    // A cell without a link reports nothing.
    const QTextCursor plain = cursorAt(view.document(), "格1700-2");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.cursorRect(plain).center() + QPoint(15, 0));
    EXPECT_EQ(jumps.size(), 1);
}

// A long table is shown with its first rows at once and the rest right
// after: the document then is the one placed whole, a span across the first
// rows' end included, and input before the rest acts on the whole document.
namespace {

std::unique_ptr<TRVTableItemInfo> spannedTable(int rows)
{
    auto table = longGrid(
        [](int r, int c, TRVTableCellData& cell) {
            cell.Color = r % 2 ? QColor(Qt::yellow) : QColor();
            cell.AddTextNLA(QStringLiteral("格%1-%2").arg(r).arg(c), c % 3, 0, 0);
        },
        rows);
    // Seven rows a span: every placing of a few hundred rows cuts through one.
    for (int r = 1; r + 7 <= table->RowCount(); r += 7)
        table->MergeCells(r, 0, 1, 7);
    return table;
}

}  // namespace

// A table of more cells is made whole at once and its rows written in two
// steps; its first pages are read from the rows written first.
TEST(ReportLongViewFirstRows, TheRestFollowsAndInputWaitsForIt)
{
    TRVStyle style;
    for (const int rows : {1800, 3000}) {
        TRichViewEdit whole(&style);
        whole.InsertText("成绩统计");
        whole.InsertItem(spannedTable(rows));
        whole.InsertText("合计");
        const QString expected = whole.toHtml();
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 rows, %2")
                             .arg(rows)
                             .arg(typed ? "a key before the rest" : "the rest after the first paint")
                             .toStdString());
            TRichViewEdit view(&style);
            view.resize(900, 600);
            view.SetReadOnly(!typed);
            view.InsertText("成绩统计");
            view.InsertItem(spannedTable(rows));
            view.InsertText("合计");
            view.MoveCaretToStart();
            view.show();
            ASSERT_TRUE(view.IsPagedView());
            ASSERT_TRUE(view.HasWaitingTables());
            // The first page as it is shown before the rest comes.
            const QImage first = view.viewport()->grab().toImage();
            if (typed) {
                QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
                EXPECT_FALSE(view.HasWaitingTables());
                EXPECT_TRUE(view.textCursor().atEnd());
            }
            ASSERT_TRUE(waitUntil([&] { return !view.HasWaitingTables(); }, 10000));
            EXPECT_EQ(view.toHtml(), expected);
            if (!typed) {
                EXPECT_EQ(view.viewport()->grab().toImage(), first);
            }
        }
    }
}

// Tables written while the editor is hidden go in where they were written, in
// their order, each cell with its own look and paragraph format, the
// paragraphs around with theirs: tables of a few rows, one that follows
// another in the same paragraph, one of more cells than the copied row looks
// are used for, and tables that lines written at the start move on.
namespace {

bool taggedCellEmpty(int r, int c)
{
    return (r + c) % 11 == 0;
}

int taggedCellPara(int c)
{
    return c == 2 ? 2 : 1;
}

QString taggedCellText(int tag, int r, int c)
{
    return taggedCellEmpty(r, c) ? QString() : QStringLiteral("表%1格%2-%3").arg(tag).arg(r).arg(c);
}

std::unique_ptr<TRVTableItemInfo> taggedTable(int tag, int rows, int cols)
{
    auto table = std::make_unique<TRVTableItemInfo>(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TRVTableCellData& cell = table->Cell(r, c);
            cell.BestWidth = 60;
            // Most cells of one look, every fifth row yellow, the last column
            // without its left edge.
            cell.Color = r % 5 == 4 ? QColor(Qt::yellow) : QColor();
            cell.VisibleBorders.Left = c != cols - 1;
            cell.VAlign = rvcMiddle;
            // Most cells centred, one column right, some empty, and some
            // rows of a least height.
            if (c == 0 && r % 4 == 1)
                cell.BestHeight = 30;
            if (!taggedCellEmpty(r, c))
                cell.AddTextNLA(taggedCellText(tag, r, c), 0, taggedCellPara(c), 0);
        }
    return table;
}

// The paragraph format a tagged table's cell starts with.
QTextBlockFormat taggedCellFormat(const TRVStyle& style, int r, int c)
{
    QTextBlockFormat format = taggedCellEmpty(r, c) ? QTextBlockFormat() : style.BlockFormat(taggedCellPara(c));
    if (c == 0 && r % 4 == 1)
        format.setLineHeight(30, QTextBlockFormat::MinimumHeight);
    return format;
}

}  // namespace

TEST(ReportWaitingTables, GoInWhereTheyWereWrittenWithEachCellsLook)
{
    struct TCase {
        const char* what;
        std::vector<int> rows;  // one table each
        bool textBetween;
        bool shown;
        // Written at the start once the tables wait, which moves them on.
        const char* before = "";
    };
    const TCase cases[] = {
        {"tables of a few rows with text between, shown", {40, 60, 30, 50}, true, true},
        {"tables one after another in one paragraph, read hidden", {20, 30, 25}, false, false},
        {"tables one after another in one paragraph, shown", {2000, 20}, false, true},
        {"a table of many cells, shown", {3000}, true, true},
        {"lines written at the start after the tables, shown", {2000, 30, 20}, true, true, "封面\n目录\n"},
        {"lines written at the start after the tables, read hidden", {20, 30}, true, false, "封面\n"},
    };
    TRVStyle style;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.what);
        const int cols = 12;
        TRichViewEdit view(&style);
        view.resize(900, 600);
        view.InsertText("标题");
        for (std::size_t t = 0; t < test.rows.size(); ++t) {
            if (test.textBetween)
                view.InsertText(QStringLiteral("第%1表前").arg(t));
            view.InsertItem(taggedTable(int(t), test.rows[t], cols));
        }
        view.InsertText("结尾");
        if (*test.before) {
            view.MoveCaretToStart();
            view.InsertText(QString::fromUtf8(test.before));
        }
        if (test.shown) {
            view.show();
            ASSERT_TRUE(waitUntil([&] { return !view.HasWaitingTables(); }, 10000));
        }
        QTextDocument* doc = view.document();
        const QString text = doc->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(test.before) + "标题")) << text.left(20).toStdString();
        EXPECT_TRUE(text.trimmed().endsWith("结尾"));

        const std::vector<QTextTable*> tables = documentTables(doc);
        ASSERT_EQ(tables.size(), test.rows.size());
        for (std::size_t t = 0; t < tables.size(); ++t) {
            QTextTable* table = tables[t];
            ASSERT_EQ(table->rows(), test.rows[t]);
            ASSERT_EQ(table->columns(), cols);
            // The paragraphs around keep their own format.
            const QTextBlock after = doc->findBlock(table->lastPosition() + 1);
            EXPECT_EQ(after.blockFormat().alignment(), style.BlockFormat(0).alignment()) << "table " << t;
            if (test.textBetween) {
                const QTextBlock before = doc->findBlock(table->firstPosition() - 1);
                EXPECT_TRUE(before.text().endsWith(QStringLiteral("第%1表前").arg(t))) << before.text().toStdString();
                EXPECT_EQ(before.blockFormat().alignment(), style.BlockFormat(0).alignment()) << "table " << t;
            }
            int wrong = 0;
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < cols; ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    const QTextTableCellFormat format = cell.format().toTableCellFormat();
                    QTextCursor inside = cell.firstCursorPosition();
                    inside.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                    const bool yellow = format.background().style() != Qt::NoBrush
                                        && format.background().color() == QColor(Qt::yellow);
                    if (inside.selectedText() != taggedCellText(int(t), r, c) || yellow != (r % 5 == 4)
                        || (format.leftBorder() > 0) != (c != cols - 1)
                        || format.verticalAlignment() != QTextCharFormat::AlignMiddle
                        || cellBlock(table, r, c).blockFormat() != taggedCellFormat(style, r, c))
                        ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "table " << t;
        }
    }
}

// A table written between two paragraphs leaves their formats, whether it
// goes in at once or waits.
TEST(ReportWaitingTables, PlacedBetweenParagraphsLeavesTheirFormats)
{
    TRVStyle style;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        TRichViewEdit view(&style);
        view.resize(900, 600);
        if (shown)
            view.show();
        view.ApplyParaStyle(2);
        view.InsertText("前文\n后文");
        QTextCursor caret = view.textCursor();
        caret.setPosition(2);
        view.setTextCursor(caret);
        const int rows = 30, cols = 4;
        view.InsertItem(taggedTable(0, rows, cols));
        QTextDocument* doc = view.document();
        const std::vector<QTextTable*> tables = documentTables(doc);
        ASSERT_EQ(tables.size(), 1u);
        const QTextBlock before = doc->findBlock(tables[0]->firstPosition() - 1);
        const QTextBlock after = doc->findBlock(tables[0]->lastPosition() + 1);
        // Qt gives the table an empty paragraph after it, of no format.
        EXPECT_EQ(before.text(), "前文");
        EXPECT_EQ(before.blockFormat().alignment(), Qt::AlignRight);
        EXPECT_EQ(after.text(), "");
        EXPECT_EQ(after.blockFormat(), QTextBlockFormat());
        EXPECT_EQ(after.next().text(), "后文");
        EXPECT_EQ(after.next().blockFormat().alignment(), Qt::AlignRight);
        int wrong = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (cellBlock(tables[0], r, c).blockFormat() != taggedCellFormat(style, r, c))
                    ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}
