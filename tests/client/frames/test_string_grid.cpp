// The paged grid frame: its column language, filling and paging, editing
// through the real cells, the changed rows and what the exports hand over.
#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "LibraryLoader.h"
#include "WaitUntil.h"

#include "Frame_StringGrid.h"
#include "Frame_StringGrid_Columns.h"

#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The text of a checked Boolean cell; an unchecked one shows an empty text.
const QString kChecked = QStringLiteral("√");

// count rows: rowno empty, name "name-<i>", score the row index as a number.
JsonValue numberedRows(int count)
{
    // The rowno values are sent empty on purpose: any number seen in that column was written by
    // the frame, not taken from the data.
    JsonValue rows = JsonValue::array();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("rowno", "");
        row.add("name", QStringLiteral("name-%1").arg(i));
        row.add("score", JsonValue::number(static_cast<long long>(i)));
        rows.append(std::move(row));
    }
    return rows;
}

// Tells a cell without an item from one with an empty text, which a plain empty result would hide.
QString cell(const TfrmStringGrid& frame, int row, int column)
{
    const QTableWidgetItem* item = frame.myStringGrid->item(row, column);
    return item ? item->text() : QStringLiteral("<no item>");
}

// A column without a header item reads as empty here, so this helper can't tell it from an empty
// title.
QString headerText(const TfrmStringGrid& frame, int column)
{
    const QTableWidgetItem* item = frame.myStringGrid->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

}  // namespace

// ---- the column language ---------------------------------------------------------

TEST(GridColumnSpecTest, ItemsReadAsTheLanguageSays)
{
    using K = GridColumnKind;
    // One column item and what ParseItem must read from it. An item is a width followed by letters
    // in either case. Alignment is 0 without a letter, 1 for C, 2 for R and 3 for L; the flags
    // after decimals stand for single letters or, with editable, for the outcome.
    struct Case {
        const char* item;
        bool readOnly;
        bool ok;
        int width, alignment;
        K kind;
        int decimals;
        bool t, key, qualifier, notSent, dropDown, picture, editLetter, editable;
    };
    // A character after the alignment letter sets the number format: 3 gives a float with three
    // decimals, 0 an integer with decimals at -1, ? an integer with decimals at 0. Two characters,
    // as in "40C2?", leave the column a text. P opens a column without setting editLetter, and the
    // read-only argument closes both P and E columns, clearing editLetter too.
    const Case cases[] = {
        // item       ro     ok     w    al kind        dec  T      K      Q      N      P      J      E      edit
        {"40", false, true, 40, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"60NLx", false, true, 60, 3, K::Text, 0, false, false, false, true, false, false, false, false},
        {"160N", false, true, 160, 0, K::Text, 0, false, false, false, true, false, false, false, false},
        {"160NC0", false, true, 160, 1, K::Integer, -1, false, false, false, true, false, false, false, false},
        {"160NL?", false, true, 160, 3, K::Integer, 0, false, false, false, true, false, false, false, false},
        {"80E", false, true, 80, 0, K::Text, 0, false, false, false, false, false, false, true, true},
        {"80e", false, true, 80, 0, K::Text, 0, false, false, false, false, false, false, true, true},
        {"80E", true, true, 80, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"48QKC", false, true, 48, 1, K::Text, 0, false, true, true, false, false, false, false, false},
        {"80KC", false, true, 80, 1, K::Text, 0, false, true, false, false, false, false, false, false},
        {"32BC", false, true, 32, 1, K::Boolean, 0, false, false, false, false, false, false, false, false},
        {"40TC3", false, true, 40, 1, K::Float, 3, true, false, false, false, false, false, false, false},
        {"120C", false, true, 120, 1, K::Text, 0, false, false, false, false, false, false, false, false},
        {"120r", false, true, 120, 2, K::Text, 0, false, false, false, false, false, false, false, false},
        {"120R2", false, true, 120, 2, K::Float, 2, false, false, false, false, false, false, false, false},
        {"2L", false, true, 2, 3, K::Text, 0, false, false, false, false, false, false, false, false},
        {"60TI", false, true, 60, 0, K::Integer, 0, true, false, false, false, false, false, false, false},
        {"60P", false, true, 60, 0, K::Text, 0, false, false, false, false, true, false, false, true},
        {"60P", true, true, 60, 0, K::Text, 0, false, false, false, false, true, false, false, false},
        {"64J", false, true, 64, 0, K::Picture, 0, false, false, false, false, false, true, false, false},
        {"50HXOSA/c", false, true, 50, 1, K::Text, 0, false, false, false, false, false, false, false, false},
        {"40C2?", false, true, 40, 1, K::Text, 0, false, false, false, false, false, false, false, false},
        // malformed: a letter twice, two alignment letters, a foreign
        // character, a letter in first place, no width at all
        {"40EE", false, false, 0, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"40CR", false, false, 0, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"40Z", false, false, 0, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"E40", false, false, 0, 0, K::Text, 0, false, false, false, false, false, false, false, false},
        {"C", false, false, 0, 0, K::Text, 0, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.readOnly ? " read-only" : ""));
        GridColumnDef def;
        ASSERT_EQ(GridColumnSpec::ParseItem(QString::fromUtf8(c.item), c.readOnly, def), c.ok);
        // A refused item promises nothing about def, so its fields are not compared.
        if (!c.ok)
            continue;
        EXPECT_EQ(def.width, c.width);
        EXPECT_EQ(def.alignment, c.alignment);
        EXPECT_EQ(def.kind, c.kind);
        EXPECT_EQ(def.decimals, c.decimals);
        // The marker is a floating-point field; the test cares whether it is zero, not about its
        // value.
        EXPECT_EQ(def.tMarker != 0.0, c.t);
        EXPECT_EQ(def.keyColumn, c.key);
        EXPECT_EQ(def.qualifier, c.qualifier);
        EXPECT_EQ(def.notSentBack, c.notSent);
        EXPECT_EQ(def.dropDown, c.dropDown);
        EXPECT_EQ(def.picture, c.picture);
        EXPECT_EQ(def.editLetter, c.editLetter);
        EXPECT_EQ(def.editable, c.editable);
    }
}

// The entry is rebuilt from the parsed definition rather than copied: the current width replaces
// the written one, so "48QKC" shown at 75 becomes "75QKC", and N disappears.
TEST(GridColumnSpecTest, ExportEntriesForPdfAndExcel)
{
    struct Case {
        const char* item;
        int width;  // the column's current width
        const char* pdf;
        const char* excel;
    };
    // For PDF a T column gains its number kind, "40TC3" becoming "40TFC3" and "80TNR0" becoming
    // "80TIR", while T on a text column is dropped. A column without an alignment letter gets L.
    // For Excel T and the decimals go as well, leaving "40C" and "80R".
    const Case cases[] = {
        {"48QKC", 48, "48QKC", "48QKC"}, {"80KC", 80, "80KC", "80KC"}, {"40TC3", 40, "40TFC3", "40C"},
        {"80TNR0", 80, "80TIR", "80R"},  {"160N", 160, "160L", "160"}, {"32BC", 32, "32BC", "32BC"},
        {"120r", 120, "120R", "120R"},   {"120R2", 120, "120R2", "120R"}, {"40", 40, "40L", "40"},
        {"60T", 60, "60L", "60"},        {"48QKC", 75, "75QKC", "75QKC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        GridColumnDef def;
        ASSERT_TRUE(GridColumnSpec::ParseItem(QString::fromUtf8(c.item), false, def));
        EXPECT_EQ(GridColumnSpec::ExportEntry(def, c.width, true), QString::fromUtf8(c.pdf));
        EXPECT_EQ(GridColumnSpec::ExportEntry(def, c.width, false), QString::fromUtf8(c.excel));
    }
}

// SplitList skips empty items instead of keeping their places, so a gap in a list moves the later
// items forward. FieldKey takes the first non-empty part between bars, hence "unit" from
// "|unit|x".
TEST(GridColumnSpecTest, ListsDropEmptyItemsAndFieldsTakeTheirKey)
{
    EXPECT_EQ(GridColumnSpec::SplitList(";a;;b;"), (QStringList{"a", "b"}));
    EXPECT_EQ(GridColumnSpec::SplitList("甲||乙|", QLatin1Char('|')), (QStringList{utf8("甲"), utf8("乙")}));
    EXPECT_EQ(GridColumnSpec::FieldKey("athletename|姓名"), QStringLiteral("athletename"));
    EXPECT_EQ(GridColumnSpec::FieldKey("|unit|x"), QStringLiteral("unit"));
    EXPECT_EQ(GridColumnSpec::FieldKey("plain"), QStringLiteral("plain"));
}

// ---- the frame -----------------------------------------------------------------------

class StringGridTest : public DataModuleTest {
protected:
    // The base class prepares the data module before the frame is built. The export hook then
    // records requests in place of making files.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        frame = std::make_unique<TfrmStringGrid>();
        frame->SetExportFunction([this](const TfrmStringGrid::ExportRequest& request) {
            // The copied request still points at the frame's rows, which later fills may change,
            // so the row count is taken now; -1 means the request came without rows.
            exports.push_back(request);
            exportedRowCount = request.rows ? static_cast<int>(request.rows->size()) : -1;
        });
        // Visibility checks and simulated keys and clicks need the window to be really on screen.
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    void TearDown() override
    {
        // The frame goes before the data module it was created under.
        frame.reset();
        DataModuleTest::TearDown();
    }

    // Opens the cell's editor as a user does (select, F2).
    QWidget* openEditor(int row, int column)
    {
        QTableWidget* grid = frame->myStringGrid;
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        // Stays null if no editor opens within two seconds, which is how a closed cell shows up in
        // the helpers below.
        QWidget* editor = nullptr;
        waitUntil([&] { return (editor = editorAt(row, column)) != nullptr; }, 2000);
        return editor;
    }

    // indexWidget also returns the editor that a delegate has opened for the cell, so null means
    // that the cell is not being edited.
    QWidget* editorAt(int row, int column) const
    {
        QTableWidget* grid = frame->myStringGrid;
        return grid->indexWidget(grid->model()->index(row, column));
    }

    // Editors are removed through the event loop, so closing must be waited for before the next
    // one is opened.
    bool editorClosed(int row, int column) const
    {
        return waitUntil([&] { return editorAt(row, column) == nullptr; }, 2000);
    }

    // Types a new text into a cell and confirms it with Return.
    bool typeIntoCell(int row, int column, const QString& text)
    {
        // The cast fails for a closed cell and also for a drop-down one, whose editor is a combo
        // box.
        auto* editor = qobject_cast<QLineEdit*>(openEditor(row, column));
        if (!editor)
            return false;
        // Selected first, so the typed text replaces the old value instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Success means the cell shows exactly the typed text, not just that the editor closed.
        return waitUntil([&] { return cell(*frame, row, column) == text; }, 2000);
    }

    // Moves a drop-down cell's choice by one with the arrow key.
    bool chooseNextItem(int row, int column, Qt::Key key = Qt::Key_Down)
    {
        auto* combo = qobject_cast<QComboBox*>(openEditor(row, column));
        if (!combo)
            return false;
        // No Return follows: the change of choice alone has to store the value and close the
        // editor. At the end of the list the choice can't move, so callers pick a key that leads
        // somewhere.
        QTest::keyClick(combo, key);
        return editorClosed(row, column);
    }

    // Real mouse clicks, so a disabled button ignores them as it would for a user.
    void clickNext() { QTest::mouseClick(frame->btnNext, Qt::LeftButton); }
    void clickPrev() { QTest::mouseClick(frame->btnPrev, Qt::LeftButton); }

    std::unique_ptr<TfrmStringGrid> frame;
    std::vector<TfrmStringGrid::ExportRequest> exports;
    int exportedRowCount = -1;
};

// Uses isHidden for what the frame itself hides, which does not depend on the state of its
// parents. Before the first fill there is no data array at all, as opposed to an empty one.
TEST_F(StringGridTest, CreatedEmptyWithItsControls)
{
    EXPECT_EQ(frame->lbRowCounts->text(), utf8("无数据行"));
    EXPECT_EQ(frame->lbGridTitle->text(), utf8("当前信息标题"));
    EXPECT_TRUE(frame->btnPrev->isHidden());
    EXPECT_TRUE(frame->btnNext->isHidden());
    EXPECT_TRUE(frame->plButtons->isHidden());
    EXPECT_TRUE(frame->btnRefresh->isHidden());
    EXPECT_EQ(frame->plTitleLeft->width(), 90);
    EXPECT_EQ(frame->DataArray(), nullptr);
    EXPECT_EQ(frame->findChild<QTableWidget*>("myStringGrid"), frame->myStringGrid);
}

TEST_F(StringGridTest, CounterPagesAndButtonsByRowCount)
{
    struct Case {
        int rows;
        const char* counter;
        bool paged;
        int pages;
        int lastPageRows;
    };
    // A page holds 500 rows: 500 still fit on one page, 501 make a second page with a single row,
    // and 1200 leave 200 for the third. The paging text replaces the row count as soon as there is
    // more than one page.
    const Case cases[] = {
        {1, "共1行", false, 1, 1},
        {500, "共500行", false, 1, 500},
        {501, "第1页，共2页", true, 2, 1},
        {1200, "第1页，共3页", true, 3, 200},
        {10000, "第1页，共20页", true, 20, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const JsonValue rows = numberedRows(c.rows);
        ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name;score", utf8("序号;姓名;成绩"), "40C;160;60R", utf8("名单"), 24),
                  1);
        EXPECT_EQ(frame->lbRowCounts->text(), utf8(c.counter));
        EXPECT_EQ(frame->lbGridTitle->text(), utf8("名单"));
        EXPECT_EQ(frame->DataRowCount(), c.rows);
        EXPECT_EQ(frame->myStringGrid->rowCount(), std::min(c.rows, 500));
        EXPECT_EQ(frame->btnPrev->isVisible(), c.paged);
        EXPECT_EQ(frame->btnNext->isVisible(), c.paged);
        // The left title panel doubles its width to make room for the two paging buttons.
        EXPECT_EQ(frame->plTitleLeft->width(), c.paged ? 180 : 90);
        EXPECT_TRUE(frame->plButtons->isVisible());
        // On a single page the button is hidden and its enabled state is left open, so the check
        // bites for paged lists alone.
        EXPECT_FALSE(frame->btnPrev->isEnabled() && c.paged);
        EXPECT_EQ(cell(*frame, 0, 0), "1");
        EXPECT_EQ(cell(*frame, 0, 1), "name-0");
        if (!c.paged)
            continue;
        // One click fewer than there are pages ends on the last one, where CurrentPage, counted
        // from 0, is pages - 1.
        for (int page = 1; page < c.pages; ++page)
            clickNext();
        EXPECT_EQ(frame->CurrentPage(), c.pages - 1);
        EXPECT_EQ(frame->lbRowCounts->text(), QStringLiteral("第%1页，共%1页").arg(c.pages));
        EXPECT_TRUE(frame->btnPrev->isEnabled());
        EXPECT_FALSE(frame->btnNext->isEnabled());
        EXPECT_EQ(frame->myStringGrid->rowCount(), c.lastPageRows);
        // rowno numbers every page from 1; other values come from the page's rows
        EXPECT_EQ(cell(*frame, 0, 0), "1");
        EXPECT_EQ(cell(*frame, c.lastPageRows - 1, 0), QString::number(c.lastPageRows));
        // With 1200 rows the third page starts at data row 2 * 500, so its first name is
        // "name-1000" although its rowno is 1.
        EXPECT_EQ(cell(*frame, 0, 1), QStringLiteral("name-%1").arg((c.pages - 1) * 500));
        clickNext();  // disabled: nothing moves
        EXPECT_EQ(frame->CurrentPage(), c.pages - 1);
        // Going back from a short last page must bring the full 500 rows again.
        clickPrev();
        EXPECT_EQ(frame->lbRowCounts->text(), QStringLiteral("第%1页，共%2页").arg(c.pages - 1).arg(c.pages));
        EXPECT_TRUE(frame->btnNext->isEnabled());
        EXPECT_EQ(frame->myStringGrid->rowCount(), 500);
    }
}

TEST_F(StringGridTest, ColumnsTakeWidthsHeadersAlignmentAndKeys)
{
    const JsonValue rows = numberedRows(3);
    // The empty title item moves later titles one column to the left.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name|姓名;score", utf8(";序号;;成绩;"), "40C;160E;60r", "t", 30), 1);
    QTableWidget* grid = frame->myStringGrid;
    // The column count follows the key list, not the titles, of which two are left here after the
    // empty ones are dropped.
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(headerText(*frame, 0), utf8("序号"));
    // The star marks a column open for editing. It stands on the second column because of that
    // column's own E, whatever title has moved there.
    EXPECT_EQ(headerText(*frame, 1), utf8("成绩*"));
    EXPECT_EQ(headerText(*frame, 2), QString());
    // The key is the part before the bar and travels with the header item, so code can find a
    // column's field without relying on its title.
    EXPECT_EQ(grid->horizontalHeaderItem(1)->data(Qt::UserRole).toString(), "name");
    EXPECT_EQ(grid->columnWidth(0), 40);
    EXPECT_EQ(grid->columnWidth(1), 160);
    EXPECT_EQ(grid->columnWidth(2), 60);
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 30);
    EXPECT_EQ(grid->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid->item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(cell(*frame, 2, 1), "name-2");

    // A read-only grid opens no column.
    ASSERT_EQ(frame->ShowJsonRowsEx(&rows, "rowno;name", "a;b", "40;160E", "t", 24, true), 1);
    EXPECT_EQ(headerText(*frame, 1), "b");
    // Item flags follow the read-only argument although the spec still says E; the header loses
    // its star in the same way.
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(frame->plButtons->isVisible());
}

// A title or a value longer than its column widens the column on screen, so
// nothing is cut; a column of width 2 stays out of sight, a width the user
// dragged stays, and the paper keeps the list's own widths.
TEST_F(StringGridTest, ColumnsWidenToTheirTitlesAndValuesButPapersKeepTheListsWidths)
{
    // The first two columns are declared far too narrow for their title or value, the third is the
    // 2-pixel kind, and the fourth fits its content.
    const JsonValue rows = parsedJson(R"([{"a":"1","b":"110101201007060005","c":"x","d":"9"}])");
    ASSERT_EQ(frame->ShowJsonRows(&rows, "a;b;c;d", utf8("注册协议;身份证号;管理号;分"), "32C;40C;2L;60C", "t", 30), 1);
    QTableWidget* grid = frame->myStringGrid;
    const QFontMetrics headerFont = grid->horizontalHeader()->fontMetrics();
    // Strictly greater, as the cell needs some margin beside the bare text width.
    EXPECT_GT(grid->columnWidth(0), headerFont.horizontalAdvance(utf8("注册协议")));
    EXPECT_GT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance("110101201007060005"));
    EXPECT_EQ(grid->columnWidth(2), 2);
    EXPECT_EQ(grid->columnWidth(3), 60);

    // Stands for a user dragging the header. This width is taken over by the export, unlike the
    // automatic widening of the first two columns.
    grid->setColumnWidth(3, 90);
    QTest::mouseClick(frame->btnToExcel, Qt::LeftButton);
    ASSERT_EQ(exports.size(), 1u);
    // The widened columns go out at their listed 32 and 40, the dragged one at 90. Left alignment
    // is not written for Excel, so "2L" becomes "2".
    EXPECT_EQ(exports[0].columnSpecs, "32C;40C;2;90C");
}

TEST_F(StringGridTest, KeptRowsHoldTextsAndKeysAreLookedUpAsGivenThenUpperThenLower)
{
    // The first row holds three spellings of one key and a value of each JSON type; the last entry
    // is no object at all.
    const JsonValue rows = parsedJson(R"([
        {"Name":"given","NAME":"upper","name":"lower","n":7,"f":2.50,"b":true,"z":null,"o":{"a":1}},
        {"NAME":"upper","name":"lower"},
        {"name":"lower"},
        5
    ])");
    ASSERT_EQ(frame->ShowJsonRows(&rows, "Name;n;f;b;z;missing", "", "80;40;40;40;40;40", "", 24), 1);
    // The column asks for "Name". Row 0 has it as given, row 1 is found through "NAME" before
    // "name", and row 2 through "name".
    EXPECT_EQ(cell(*frame, 0, 0), "given");
    EXPECT_EQ(cell(*frame, 1, 0), "upper");
    EXPECT_EQ(cell(*frame, 2, 0), "lower");
    // An entry that is no object still takes up a row, with empty cells, so grid rows and data
    // rows keep the same index.
    EXPECT_EQ(cell(*frame, 3, 0), "");
    EXPECT_EQ(cell(*frame, 0, 1), "7");
    // The number keeps its written form; going through a double would have lost the trailing zero.
    EXPECT_EQ(cell(*frame, 0, 2), "2.50");
    EXPECT_EQ(cell(*frame, 0, 3), "true");
    EXPECT_EQ(cell(*frame, 0, 4), "null");
    // A JSON null shows the word, while a key that is missing shows an empty cell.
    EXPECT_EQ(cell(*frame, 0, 5), "");

    const JsonValue* kept = frame->DataArray();
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->size(), 4u);
    // The values have become texts under their original keys, and the nested object an empty text.
    // Fields without a column, such as the other spellings of the name, are kept too.
    EXPECT_EQ(kept->at(0).toJson(),
              R"({"Name":"given","NAME":"upper","name":"lower","n":"7","f":"2.50","b":"true","z":"null","o":""})");
    EXPECT_EQ(kept->at(3).toJson(), "{}");
    // The frame works on an array of its own, so edits do not reach the caller's rows.
    EXPECT_NE(kept, &rows);
}

TEST_F(StringGridTest, PictureColumnsShowTheDecodedPictureAndStayClosed)
{
    // Small and not square, so a scaled or turned picture would show in the size check below.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    JsonValue rows = JsonValue::array();
    // The second row holds a text that can't be decoded as a picture; it must fall back to plain
    // text.
    for (const QString& photo : {QString::fromLatin1(png.toBase64()), QStringLiteral("not a picture")}) {
        JsonValue row = JsonValue::object();
        row.add("photo", photo);
        rows.append(std::move(row));
    }
    // J wins over E: the column gets no star and its cells refuse editing even though the spec
    // asks for it.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "photo", utf8("照片"), "64JE", "t", 48), 1);
    EXPECT_EQ(headerText(*frame, 0), utf8("照片"));
    const QTableWidgetItem* picture = frame->myStringGrid->item(0, 0);
    EXPECT_EQ(picture->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(6, 4));
    // The cell must not show the long Base64 text beside the picture.
    EXPECT_EQ(picture->text(), "");
    EXPECT_FALSE(picture->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(cell(*frame, 1, 0), "not a picture");
}

TEST_F(StringGridTest, NoRowsOrAnUnreadableColumnShowsNothing)
{
    const JsonValue rows = numberedRows(3);
    // Filled first, so the checks below prove that old rows, titles and buttons are really taken
    // away.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", "40;80", "first", 24), 1);

    // Without rows the title and the columns are still set up, so the user sees an empty table;
    // the return value 0 reports that no data is shown.
    EXPECT_EQ(frame->ShowJsonRows(nullptr, "rowno;name", "a;b", "40;80", utf8("空表"), 24), 0);
    EXPECT_EQ(frame->lbGridTitle->text(), utf8("空表"));
    EXPECT_EQ(frame->myStringGrid->columnCount(), 2);
    EXPECT_EQ(frame->myStringGrid->rowCount(), 0);
    EXPECT_EQ(frame->DataArray(), nullptr);
    EXPECT_TRUE(frame->plButtons->isHidden());

    // An empty array is treated like a null one, with 0 rows and no export buttons.
    const JsonValue empty = JsonValue::array();
    EXPECT_EQ(frame->ShowJsonRows(&empty, "rowno;name", "a;b", "40;80", "t", 24), 0);
    EXPECT_EQ(frame->DataRowCount(), 0);
    EXPECT_TRUE(frame->plButtons->isHidden());
    EXPECT_EQ(frame->ShowJsonRows(&rows, "", "", "", "t", 24), 0);

    // E twice makes the second column unreadable. One bad column drops the whole table, even its
    // good first column and the title passed in, rather than showing half of it.
    EXPECT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", "40;80EE", "bad", 24), 0);
    EXPECT_EQ(frame->myStringGrid->columnCount(), 0);
    EXPECT_EQ(frame->myStringGrid->rowCount(), 0);
    EXPECT_EQ(frame->lbGridTitle->text(), "");
    EXPECT_TRUE(frame->plButtons->isHidden());
    // Sent to the hidden button directly; with nothing shown there must be nothing to export.
    QTest::mouseClick(frame->btnToPDF, Qt::LeftButton);
    EXPECT_TRUE(exports.empty());
}

TEST_F(StringGridTest, BooleanCellsShowCheckEmptyOrTheTextAndEveryRowIsShown)
{
    // An empty value is unchecked, and a value that is no integer neither
    // stops the fill nor pretends to be a check.
    const JsonValue rows = parsedJson(R"([{"f":"1"},{"f":"0"},{"f":""},{"f":true},{"f":"x"},{},{"f":-3},{"f":"00"}])");
    ASSERT_EQ(frame->ShowJsonRows(&rows, "f", "flag", "32BC", "", 24), 1);
    // An integer other than 0 is checked, so 1 and -3 give the mark, while "0" and "00" give an
    // empty cell. true and x are no integers and stay readable as texts; a missing key counts as
    // empty.
    const QStringList expected{kChecked, "", "", "true", "x", "", kChecked, ""};
    ASSERT_EQ(frame->myStringGrid->rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(cell(*frame, r, 0), expected[r]) << "row " << r;
}

TEST_F(StringGridTest, EditsMarkRowsAndComeBackAsChangedRows)
{
    // The rows have no flag key, so the Boolean column starts empty. Name carries N and will be
    // left out of the rows sent back.
    const JsonValue rows = numberedRows(5);
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name;score;flag", utf8("序号;姓名;成绩;达标"), "40;160N;80E;32BE", "t", 24),
              1);
    EXPECT_EQ(headerText(*frame, 2), utf8("成绩*"));
    EXPECT_TRUE(frame->plButtons->isHidden());  // an editable list is not exported

    // Nothing is marked yet, so an untouched grid yields an empty array and not its whole content.
    JsonValue changed = JsonValue::array();
    frame->GetChangedRows(&changed);
    EXPECT_EQ(changed.toJson(), "[]");

    ASSERT_TRUE(typeIntoCell(2, 2, "9.5"));
    EXPECT_TRUE(frame->IsModified());
    // Marks are asked for by row on the current page, counted from 0.
    EXPECT_EQ(frame->RowChangeMark(2), 1);
    EXPECT_EQ(frame->RowChangeMark(1), 0);
    // The Boolean column offers "√" and empty.
    ASSERT_TRUE(chooseNextItem(4, 3, Qt::Key_Up));
    // The check stands above the empty item, so Up sets it and Down clears it again. The row
    // counts as changed even though it ends with its first value.
    EXPECT_EQ(cell(*frame, 4, 3), kChecked);
    ASSERT_TRUE(chooseNextItem(4, 3, Qt::Key_Down));
    EXPECT_EQ(cell(*frame, 4, 3), "");

    // While modified a new show is refused and the grid stays as it is.
    const JsonValue other = numberedRows(2);
    // A refusal returns 0, the same value as an empty list; callers can tell the two apart with
    // IsModified. It protects edits that have not been collected yet.
    EXPECT_EQ(frame->ShowJsonRows(&other, "rowno", "a", "40", "other", 24), 0);
    EXPECT_EQ(frame->myStringGrid->rowCount(), 5);
    frame->FillColumnValue(utf8("成绩"), "77", true);
    EXPECT_EQ(cell(*frame, 0, 2), "0") << "filling a column is refused while modified";

    // The old entry must vanish: the target array is emptied before the changed rows are written.
    JsonValue target = parsedJson(R"([{"stale":1}])");
    frame->GetChangedRows(&target);
    // Rows 2 and 4 come back in grid order, with rowno as displayed, from 1, and the other columns
    // as texts. A changed row carries all its columns except those marked N, not just the edited
    // ones.
    EXPECT_EQ(target.toJson(), utf8(R"([{"rowno":"3","score":"9.5","flag":""},{"rowno":"5","score":"4","flag":""}])")
                                   .toStdString());
    // Collecting the rows ends the modified state, so a new list may be shown from here on.
    EXPECT_FALSE(frame->IsModified());
    // The marks stay until the next fill: a second call gives the same rows.
    JsonValue again = JsonValue::array();
    frame->GetChangedRows(&again);
    EXPECT_EQ(again, target);
    // A null target is accepted and has no effect that would show here.
    frame->GetChangedRows(nullptr);

    ASSERT_TRUE(typeIntoCell(0, 2, "7"));
    // Unlike collecting, this removes the marks as well, including those of rows 2 and 4 from
    // before, so the next collection is empty.
    frame->ClearModified();
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(frame->RowChangeMark(0), 0);
    EXPECT_EQ(cell(*frame, 0, 2), "7");  // the texts stay
    frame->GetChangedRows(&again);
    EXPECT_EQ(again.toJson(), "[]");
}

TEST_F(StringGridTest, EveryPageOfAnEditableListCanBeEditedAndCollected)
{
    const JsonValue rows = numberedRows(600);
    // 600 rows give a second page of 100. E hides the export buttons but must not take the paging
    // buttons away.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name;score", "a;b;c", "40;160N;80E", "t", 24), 1);
    EXPECT_EQ(frame->lbRowCounts->text(), utf8("第1页，共2页"));
    EXPECT_TRUE(frame->btnNext->isVisible());
    EXPECT_TRUE(frame->plButtons->isHidden());

    ASSERT_TRUE(typeIntoCell(10, 2, "a"));
    clickNext();
    ASSERT_EQ(frame->myStringGrid->rowCount(), 100);
    // Row 10 here is data row 510, so the mark set on the first page must not shine through.
    EXPECT_EQ(frame->RowChangeMark(10), 0);
    // Row 50 of the second page is data row 550.
    ASSERT_TRUE(typeIntoCell(50, 2, "b"));
    EXPECT_EQ(frame->RowChangeMark(50), 1);
    clickPrev();
    // Turning the page rebuilds the cells from the kept rows, so an edit has to be written there
    // and not just into the cell.
    EXPECT_EQ(cell(*frame, 10, 2), "a");  // edits survive paging
    EXPECT_EQ(frame->RowChangeMark(10), 1);
    clickNext();
    EXPECT_EQ(cell(*frame, 50, 2), "b");

    JsonValue changed = JsonValue::array();
    frame->GetChangedRows(&changed);
    // Collecting covers the pages out of sight too. rowno is the number within the page, so data
    // row 550 reports 51; a page that must identify rows across pages needs another column for it.
    EXPECT_EQ(changed.toJson(), R"([{"rowno":"11","score":"a"},{"rowno":"51","score":"b"}])");
    EXPECT_FALSE(frame->IsModified());
}

TEST_F(StringGridTest, DropDownColumnsEditThroughTheirItems)
{
    const JsonValue rows = parsedJson(R"([{"id":"1","state":"乙","grade":"A"},{"id":"2","state":"","grade":"B"}])");
    // The choices are separated by semicolons and handed to the P columns in turn: id has none and
    // takes none, state gets the first list and grade the second. Empty choices are dropped, so
    // "|A|B|" offers two.
    ASSERT_TRUE(frame->DefineColumns("id;state;grade", utf8("编号;状态;等级"), "40K;80P;60P", "t",
                                     utf8("甲|乙|丙;|A|B|"), 24, false));
    // Columns and rows are set in two steps here; the columns must be defined first, as filling
    // relies on them.
    ASSERT_EQ(frame->FillRows(&rows), 1);
    EXPECT_EQ(headerText(*frame, 1), utf8("状态*"));
    // Only drop-down columns are open: the list still pages and exports.
    EXPECT_TRUE(frame->plButtons->isVisible());

    // One step down from 乙 gives 丙, which shows that the editor opens on the cell's present value
    // and not on the first choice.
    ASSERT_TRUE(chooseNextItem(0, 1));
    EXPECT_EQ(cell(*frame, 0, 1), utf8("丙"));
    auto* combo = qobject_cast<QComboBox*>(openEditor(0, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "A");
    // Escape leaves the cell alone, so grade still reads A in the changed row below.
    QTest::keyClick(combo, Qt::Key_Escape);
    ASSERT_TRUE(editorClosed(0, 2));

    JsonValue changed = JsonValue::array();
    frame->GetChangedRows(&changed);
    // The second row was never touched and is not sent back.
    EXPECT_EQ(changed.toJson(), utf8(R"([{"id":"1","state":"丙","grade":"A"}])").toStdString());

    // The same columns in a read-only grid are closed.
    ASSERT_TRUE(frame->DefineColumns("id;state", "a;b", "40;80P", "t", utf8("甲|乙"), 24, true));
    ASSERT_EQ(frame->FillRows(&rows), 1);
    // Without a star: the read-only argument closes drop-down columns as it does those with E.
    EXPECT_EQ(headerText(*frame, 1), "b");
    EXPECT_FALSE(frame->myStringGrid->item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(StringGridTest, FillColumnValueFindsItsColumnWhateverTheCase)
{
    const JsonValue rows = numberedRows(600);
    // The P column can be filled and still leaves the grid free to export; two pages let the test
    // see whether the fill goes beyond the visible one.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name;score", "No;Name;Score", "40;160;80P", "t", 24), 1);

    frame->FillColumnValue("NAME", "x", true);  // read-only column: nothing
    EXPECT_EQ(cell(*frame, 0, 1), "name-0");
    EXPECT_FALSE(frame->IsModified());

    // With the last argument false the texts change silently: no mark and no modified state, so
    // such values are not reported as edits. It also leaves the way open for the next call.
    frame->FillColumnValue("sCoRe", "filled", false);
    EXPECT_EQ(cell(*frame, 499, 2), "filled");
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(frame->RowChangeMark(0), 0);

    // With true every row on both pages is marked, and the grid counts as modified.
    frame->FillColumnValue("score", "marked", true);
    EXPECT_TRUE(frame->IsModified());
    clickNext();
    EXPECT_EQ(cell(*frame, 99, 2), "marked");
    EXPECT_EQ(frame->RowChangeMark(99), 1);
    // Refused by the modified state set just before, so the earlier text stays.
    frame->FillColumnValue("score", "refused", true);
    EXPECT_EQ(cell(*frame, 0, 2), "marked");

    JsonValue changed = JsonValue::array();
    frame->GetChangedRows(&changed);
    ASSERT_EQ(changed.size(), 600u);
    // The last data row is number 100 on its page. Its name is included because this column
    // carries no N.
    EXPECT_EQ(changed.at(599).toJson(), R"({"rowno":"100","name":"name-599","score":"marked"})");
}

TEST_F(StringGridTest, ExportsHandOverTheRebuiltColumnList)
{
    const JsonValue rows = numberedRows(1200);
    // The columns are chosen for their fates in an export: a row number in front, a 2-pixel
    // column, marked and numeric ones, and a second rowno at the end.
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name;code;score;tiny;flag;rowno",
                                  utf8("序号;姓名;代码;成绩;小;标志;No."), "40C;160N;48QKC;40TC3;2L;32BC;30", utf8("成绩单"),
                                  24),
              1);
    EXPECT_EQ(frame->myStringGrid->columnWidth(4), 2);
    QTest::mouseClick(frame->btnToPDF, Qt::LeftButton);
    QTest::mouseClick(frame->btnToExcel, Qt::LeftButton);
    ASSERT_EQ(exports.size(), 2u);
    const auto& pdf = exports[0];
    EXPECT_TRUE(pdf.pdf);
    // The leading rowno is left out while the one at the end stays. The 2-pixel column is left out
    // of the PDF too, and keys, headers and specs must skip the same columns or the titles would
    // stand over the wrong values.
    EXPECT_EQ(pdf.keys, "name;code;score;flag;rowno");
    EXPECT_EQ(pdf.headers, utf8("姓名;代码;成绩;标志;No."));
    EXPECT_EQ(pdf.columnSpecs, "160L;48QKC;40TFC3;32BC;30L");
    EXPECT_EQ(pdf.title, utf8("成绩单"));
    EXPECT_EQ(pdf.extra, "");
    // The default; SetExportOption changes it further down.
    EXPECT_EQ(pdf.orientation, 1);
    // Hands over the frame's own array and no copy, so a receiver must finish with it before the
    // frame is filled again.
    EXPECT_EQ(pdf.rows, frame->DataArray());
    EXPECT_EQ(exportedRowCount, 1200);  // every page, not the shown one
    const auto& excel = exports[1];
    EXPECT_FALSE(excel.pdf);
    // Excel keeps the 2-pixel column, so its list has one entry more than the PDF's; the leading
    // rowno is missing here as well.
    EXPECT_EQ(excel.keys, "name;code;score;tiny;flag;rowno");
    EXPECT_EQ(excel.columnSpecs, "160;48QKC;40C;2;32BC;30");

    // The user's widths and column order are carried over; letters travel
    // with their column.
    frame->SetExportOption(0);
    frame->myStringGrid->setColumnWidth(1, 200);
    // Moves score from logical position 3 to the front of what the user sees. Logical column
    // numbers do not change by this, so the export has to walk the columns in visual order.
    frame->myStringGrid->horizontalHeader()->moveSection(3, 0);
    exports.clear();
    QTest::mouseClick(frame->btnToPDF, Qt::LeftButton);
    ASSERT_EQ(exports.size(), 1u);
    // rowno no longer stands first on screen, yet it is the same one that is left out. Name brings
    // its new width of 200 along.
    EXPECT_EQ(exports[0].keys, "score;name;code;flag;rowno");
    EXPECT_EQ(exports[0].columnSpecs, "40TFC3;200L;48QKC;32BC;30L");
    EXPECT_EQ(exports[0].orientation, 0);
}

TEST_F(StringGridTest, TitleDoubleClickExportsToExcelForHighPower)
{
    const JsonValue rows = numberedRows(3);
    struct Case {
        int userpower;
        const char* columnSpecs;
        bool exported;
    };
    // Power 9 is the threshold and 8 falls short. With an editable column even 9 is not enough, in
    // line with the hidden export buttons of such lists.
    const Case cases[] = {{8, "40;80", false}, {9, "40;80", true}, {9, "40;80E", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.userpower) + " " + c.columnSpecs);
        DM->Login.userpower = c.userpower;
        ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", c.columnSpecs, "title", 24), 1);
        // Emptied in each round, so a request from the round before can't pass for a new one.
        exports.clear();
        QTest::mouseDClick(frame->lbGridTitle, Qt::LeftButton);
        ASSERT_EQ(exports.size(), c.exported ? 1u : 0u);
        if (c.exported) {
            EXPECT_FALSE(exports[0].pdf);
        }
    }
}

TEST_F(StringGridTest, ClearGridEmptiesTheFrameButKeepsTheModifiedState)
{
    const JsonValue rows = numberedRows(700);
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", "40;80E", "title", 24), 1);
    // A pending edit is needed before clearing, as the test is about whether it is forgotten.
    ASSERT_TRUE(typeIntoCell(0, 1, "x"));
    frame->ClearGrid();
    EXPECT_EQ(frame->lbGridTitle->text(), "");
    // Empty, unlike the "no rows" text of a newly created frame.
    EXPECT_EQ(frame->lbRowCounts->text(), "");
    EXPECT_EQ(frame->myStringGrid->columnCount(), 0);
    EXPECT_EQ(frame->DataArray(), nullptr);
    EXPECT_EQ(frame->DataRowCount(), 0);
    EXPECT_TRUE(frame->btnNext->isHidden());
    EXPECT_EQ(frame->plTitleLeft->width(), 90);
    // Clearing the display does not release the modified state, so the next show is still refused
    // until ClearModified is called.
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->ShowJsonRows(&rows, "rowno", "a", "40", "t", 24), 0);
    frame->ClearModified();
    EXPECT_EQ(frame->ShowJsonRows(&rows, "rowno", "a", "40", "t", 24), 1);
}

TEST_F(StringGridTest, ExportsWithoutTheReportLibraryDoNothing)
{
    // An empty folder in place of the program folder: no report library.
    QTemporaryDir noLibraries;
    LibraryLoader::UseFolder(noLibraries.path());
    // Takes the fixture's recording hook away, so the buttons go the normal way through the report
    // library.
    frame->SetExportFunction(nullptr);
    DialogService::ClearShownTexts();
    const JsonValue rows = numberedRows(3);
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", "40;80", "t", 24), 1);
    QTest::mouseClick(frame->btnToPDF, Qt::LeftButton);
    QTest::mouseClick(frame->btnToExcel, Qt::LeftButton);
    LibraryLoader::UseFolder(QString());
    // The missing library is passed over without a message, and the rows shown stay as they are.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(frame->DataRowCount(), 3);
}

TEST_F(StringGridTest, PagesThatHandleEditsThemselvesCallTheFramesHandler)
{
    const JsonValue rows = numberedRows(3);
    ASSERT_EQ(frame->ShowJsonRows(&rows, "rowno;name", "a;b", "40;80E", "t", 24), 1);
    int calls = 0;
    // The column comes before the row in this callback, the reverse of item(row, column). The
    // page's handler passes the same three values on to the frame's, which then marks the row.
    frame->SetOnEditingDone([&](QObject* sender, int column, int row) {
        ++calls;
        EXPECT_EQ(sender, frame->myStringGrid);
        EXPECT_EQ(column, 1);
        frame->myStringGridEditingDone(sender, column, row);
    });
    ASSERT_TRUE(typeIntoCell(1, 1, "y"));
    // One confirmed edit makes one call, even though the handler itself calls back into the frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame->RowChangeMark(1), 1);
    JsonValue changed = JsonValue::array();
    frame->GetChangedRows(&changed);
    EXPECT_EQ(changed.toJson(), R"([{"rowno":"2","name":"y"}])");
}
