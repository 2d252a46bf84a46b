/*
 * Shows an array of row objects as a paged table, lets chosen columns be edited and exports the
 * list. Columns come first and rows second: SetColumnSpec resets the grid and parses the lists
 * into Columns, ColumnKeys and ColumnChoices, then FillRows keeps a text copy of the rows and
 * writePage draws one page of it. KeptRows is the state behind the table: edits travel from the
 * cell delegate through cellEdited into it, and paging, collecting changes and exporting read from
 * it. ChangeMarks runs parallel to it by data row. Modified makes the show methods, FillRows and
 * FillColumnValue refuse to run, so a caller collects or clears the changes first.
 */
#include "Frame_StringGrid.h"

#include "DataModule.h"
#include "FormHelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Serves both as the shown text and as the stored value of an edited Boolean cell. It is no
// integer, so cellText returns it unchanged and the cell still shows as checked after paging.
const QString kChecked = QStringLiteral("√");

bool isRowNumberKey(const QString& key)
{
    return key.compare(QLatin1String("rowno"), Qt::CaseInsensitive) == 0;
}

Qt::Alignment cellAlignment(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The kept copy holds every value as the text of the value.
JsonValue textRow(const JsonValue& row)
{
    // A row that is no object becomes an empty object instead of being dropped, so kept row
    // numbers still match the caller's array.
    JsonValue out = JsonValue::object();
    if (!row.isObject())
        return out;
    out.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const JsonValue& value = row.at(i);
        out.add(std::string_view(row.keyAt(i)), value.isString() ? value : JsonValue::string(value.valueText()));
    }
    return out;
}

}  // namespace

// Drop-down and editable Boolean columns edit through a list of their items;
// every committed edit is reported to the frame.
class GridCellDelegate : public QStyledItemDelegate {
public:
    // The frame is also the Qt parent, so it deletes the delegate and the stored pointer does not
    // outlive it.
    explicit GridCellDelegate(TfrmStringGrid* frame) : QStyledItemDelegate(frame), frame(frame) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // A null result means a column without an item list, which gets Qt's standard editor.
        const QStringList* items = choices(index.column());
        if (!items)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->addItems(*items);
        // createEditor is const, but commitData and closeEditor are non-const signals, so the
        // connection needs a non-const pointer.
        auto* self = const_cast<GridCellDelegate*>(this);
        // The activated signal comes only from a choice by the user, so loading the current value
        // in setEditorData cannot commit and close the editor.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            // Commit comes before close, because the value must be read while the editor is still
            // in use.
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            QSignalBlocker block(combo);
            // findText gives -1 for a text outside the items, which leaves the combo box without a
            // selection; setModelData relies on that to recognise the case.
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A value outside the items stays as it was.
            if (combo->currentIndex() < 0)
                return;
            model->setData(index, combo->currentText(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
        // Must follow the write to the model, because storeEdit reads the new text back from the
        // grid item. It also runs when the committed text equals the old one, so such a row is
        // marked as changed too.
        frame->cellEdited(index.column(), index.row());
    }

private:
    const QStringList* choices(int column) const
    {
        // ColumnChoices is sized to ColumnCount, so this check keeps the index into Columns in
        // range as well. Whether a cell may be edited is not decided here but by the flags from
        // setCell.
        if (column < 0 || column >= static_cast<int>(frame->ColumnChoices.size()))
            return nullptr;
        const GridColumnDef& def = frame->Columns[column];
        return def.dropDown || def.kind == GridColumnKind::Boolean ? &frame->ColumnChoices[column] : nullptr;
    }

    TfrmStringGrid* frame;
};

TfrmStringGrid::TfrmStringGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStringGrid"));
    resize(802, 443);
    createControls();
}

TfrmStringGrid::~TfrmStringGrid() = default;

void TfrmStringGrid::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Layout1 = named(new QWidget(this), "Layout1");
    Layout1->setFixedHeight(34);
    auto* bar = new QHBoxLayout(Layout1);
    bar->setContentsMargins(0, 0, 0, 0);

    plTitleLeft = named(new QWidget(Layout1), "plTitleLeft");
    plTitleLeft->setFixedWidth(90);
    auto* left = new QHBoxLayout(plTitleLeft);
    left->setContentsMargins(0, 0, 0, 0);
    btnPrev = named(new QPushButton(QStringLiteral("前一页"), plTitleLeft), "btnPrev");
    btnPrev->setToolTip(QStringLiteral("前一页"));
    btnNext = named(new QPushButton(QStringLiteral("后一页"), plTitleLeft), "btnNext");
    btnNext->setToolTip(QStringLiteral("后一页"));
    // The icons depend on the data module; without it the buttons keep their text only.
    if (DM) {
        btnPrev->setIcon(DM->ImageList1.value(99));
        btnNext->setIcon(DM->ImageList1.value(30));
    }
    lbRowCounts = named(new QLabel(QStringLiteral("无数据行"), plTitleLeft), "lbRowCounts");
    left->addWidget(btnPrev);
    left->addWidget(btnNext);
    left->addWidget(lbRowCounts, 1);
    bar->addWidget(plTitleLeft);

    lbGridTitle = named(new QLabel(QStringLiteral("当前信息标题"), Layout1), "lbGridTitle");
    lbGridTitle->setAlignment(Qt::AlignCenter);
    lbGridTitle->setStyleSheet(QStringLiteral("color: #483d8b;"));
    // QLabel has no double-click signal, so the frame watches the label's events in eventFilter.
    lbGridTitle->installEventFilter(this);
    bar->addWidget(lbGridTitle, 1);

    plButtons = named(new QWidget(Layout1), "plButtons");
    plButtons->setFixedWidth(112);
    auto* buttons = new QHBoxLayout(plButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnToPDF = named(new QPushButton(QStringLiteral("PDF"), plButtons), "btnToPDF");
    btnToExcel = named(new QPushButton(QStringLiteral("Excel"), plButtons), "btnToExcel");
    buttons->addWidget(btnToPDF);
    buttons->addWidget(btnToExcel);
    bar->addWidget(plButtons);

    btnRefresh = named(new QPushButton(Layout1), "btnRefresh");
    btnRefresh->setToolTip(QStringLiteral("刷新显示"));
    bar->addWidget(btnRefresh);
    outer->addWidget(Layout1);

    plStringGrid = named(new QWidget(this), "plStringGrid");
    auto* panel = new QVBoxLayout(plStringGrid);
    panel->setContentsMargins(2, 2, 2, 2);
    myStringGrid = named(new QTableWidget(plStringGrid), "myStringGrid");
    myStringGrid->setAlternatingRowColors(true);
    myStringGrid->setShowGrid(true);
    myStringGrid->setTabKeyNavigation(true);
    // Sorting must stay off: dataRowOf computes the kept row from the grid row, and a sorted table
    // would send edits to the wrong row.
    myStringGrid->setSortingEnabled(false);
    myStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    myStringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    myStringGrid->verticalHeader()->hide();
    QHeaderView* header = myStringGrid->horizontalHeader();
    // Dragging a header changes only the visual order. Logical column numbers still match Columns,
    // and exportTable translates between the two.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Pages ask for columns of a few pixels; the style's minimum must not widen them.
    header->setMinimumSectionSize(1);
    myStringGrid->setItemDelegate(new GridCellDelegate(this));
    panel->addWidget(myStringGrid);
    outer->addWidget(plStringGrid, 1);

    connect(btnPrev, &QPushButton::clicked, this, [this] { btnPrevClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnToPDF, &QPushButton::clicked, this, [this] { btnToPDFClick(); });
    connect(btnToExcel, &QPushButton::clicked, this, [this] { btnToExcelClick(); });

    // Start state before any list is shown; FillRows turns the page and export buttons on when the
    // list calls for them.
    setPageButtons(false);
    plButtons->hide();
    btnRefresh->hide();
}

bool TfrmStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbGridTitle && event->type() == QEvent::MouseButtonDblClick)
        lbGridTitleDblClick();
    // The event is passed on after the double click is handled, so the label still gets it.
    return QWidget::eventFilter(watched, event);
}

void TfrmStringGrid::setPageButtons(bool shown)
{
    btnPrev->setVisible(shown);
    btnNext->setVisible(shown);
    // The panel has a fixed width and must grow to hold the two buttons beside the row count
    // label.
    plTitleLeft->setFixedWidth(shown ? 180 : 90);
}

int TfrmStringGrid::ShowJsonRows(const JsonValue* rows, const QString& fieldNames, const QString& titles,
                                 const QString& columnSpecs, const QString& gridTitle, int rowHeight)
{
    return ShowJsonRowsEx(rows, fieldNames, titles, columnSpecs, gridTitle, rowHeight, false);
}

int TfrmStringGrid::ShowJsonRowsEx(const JsonValue* rows, const QString& fieldNames, const QString& titles,
                                   const QString& columnSpecs, const QString& gridTitle, int rowHeight,
                                   bool readOnly)
{
    // Checked before DefineColumns, because SetColumnSpec drops the kept rows and resets Modified,
    // which would lose edits that were not collected.
    if (Modified)
        return 0;
    // Unreadable column items also give 0, so the result alone does not tell a bad definition from
    // an empty list.
    if (!DefineColumns(fieldNames, titles, columnSpecs, gridTitle, QString(), rowHeight, readOnly))
        return 0;
    return FillRows(rows);
}

void TfrmStringGrid::ClearGrid()
{
    lbGridTitle->clear();
    lbRowCounts->clear();
    myStringGrid->setRowCount(0);
    myStringGrid->setColumnCount(0);
    setPageButtons(false);
    plButtons->hide();
    btnRefresh->hide();
    // TotalRows and ShownRows are zeroed along with this pointer. The loops over kept rows are
    // bounded by TotalRows, so they do not run while KeptRows is null.
    KeptRows.reset();
    TotalRows = 0;
    Pages = 0;
    PageIndex = 0;
    ShownRows = 0;
}

void TfrmStringGrid::SetExportOption(int orientation)
{
    // The value lasts until the next column definition. A show passes orientation 1 through
    // DefineColumns, so this has to be called after the show to take effect.
    ExportOrientation = orientation;
}

bool TfrmStringGrid::DefineColumns(const QString& fieldNames, const QString& titles, const QString& columnSpecs,
                                   const QString& gridTitle, const QString& popupLists, int rowHeight,
                                   bool readOnly)
{
    return SetColumnSpec(fieldNames, titles, columnSpecs, gridTitle, popupLists, rowHeight, readOnly, 1);
}

// The lists are matched by position: title n and column item n belong to field n. Fields beyond
// the end of a shorter list keep the defaults of GridColumnDef, and surplus titles or items are
// ignored.
bool TfrmStringGrid::SetColumnSpec(const QString& fieldNames, const QString& titles, const QString& columnSpecs,
                                   const QString& gridTitle, const QString& popupLists, int rowHeight,
                                   bool readOnly, int orientation)
{
    ClearGrid();
    ExportOrientation = orientation;
    GridTitle = gridTitle;
    myStringGrid->setContextMenuPolicy(Qt::DefaultContextMenu);

    // The whole table is reset, not just the columns in use, so a field without a title or column
    // item cannot inherit one from an earlier definition.
    Columns.fill(GridColumnDef());
    ChangeMarks.clear();
    ColumnChoices.clear();

    // The tables hold 256 columns and 256 item lists; further items are cut.
    const QStringList fields = GridColumnSpec::SplitList(fieldNames);
    ColumnCount = static_cast<int>(std::min<qsizetype>(fields.size(), MaxColumns));
    for (int n = 0; n < ColumnCount; ++n) {
        Columns[n].key = GridColumnSpec::FieldKey(fields[n]);
        // This is the order in which valueOf tries the spellings. A key "RowNo" gives "RowNo",
        // "ROWNO" and "rowno"; the first is also the name used when a missing value is added or a
        // changed row is collected.
        ColumnKeys[n] = {Columns[n].key.toStdString(), Columns[n].key.toUpper().toStdString(),
                         Columns[n].key.toLower().toStdString()};
    }
    const QStringList titleItems = GridColumnSpec::SplitList(titles);
    for (int n = 0; n < ColumnCount && n < titleItems.size(); ++n)
        Columns[n].title = titleItems[n];
    PopupLists = GridColumnSpec::SplitList(popupLists).mid(0, MaxColumns);

    HasEditable = false;
    const QStringList specItems = GridColumnSpec::SplitList(columnSpecs);
    for (int n = 0; n < ColumnCount && n < specItems.size(); ++n) {
        // One bad item cancels the whole definition. With ColumnCount at 0, a later FillRows shows
        // no rows and returns 0.
        if (!GridColumnSpec::ParseItem(specItems[n], readOnly, Columns[n])) {
            qWarning("grid: unreadable column item \"%s\"", qUtf8Printable(specItems[n]));
            ColumnCount = 0;
            HasEditable = false;
            Columns.fill(GridColumnDef());
            return false;
        }
        // One editable column is enough. The flag decides only whether FillRows offers the export
        // buttons; editing of a cell goes by columnEditable.
        HasEditable = HasEditable || Columns[n].editLetter;
    }

    ColumnChoices.resize(ColumnCount);
    myStringGrid->setColumnCount(ColumnCount);
    // Popup lists are counted by drop-down column, not by field. If columns 1 and 4 are
    // drop-downs, the first list goes to column 1 and the second to column 4. Picture columns take
    // no list.
    int popupTaken = 0;
    for (int n = 0; n < ColumnCount; ++n) {
        const GridColumnDef& def = Columns[n];
        QString header = def.title;
        if (!def.picture) {
            if (def.dropDown && popupTaken < PopupLists.size())
                ColumnChoices[n] = GridColumnSpec::SplitList(PopupLists[popupTaken++], QLatin1Char('|'));
            else if (def.kind == GridColumnKind::Boolean)
                ColumnChoices[n] = {kChecked, QString()};
            // The star goes into the header item only. Columns keeps the plain title, so
            // FillColumnValue finds the column without it.
            if (columnEditable(n))
                header += QLatin1Char('*');
        }
        auto* item = new QTableWidgetItem(header);
        item->setData(Qt::UserRole, def.key);
        myStringGrid->setHorizontalHeaderItem(n, item);
        myStringGrid->setColumnWidth(n, def.width);
        // Must equal the width just set, otherwise fitColumnWidths takes the column for one the
        // user dragged and leaves it alone.
        FittedWidths[n] = def.width;
    }
    fitColumnWidths();

    lbGridTitle->setText(gridTitle);
    myStringGrid->setRowCount(0);
    if (rowHeight > 0)
        myStringGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    lbRowCounts->clear();
    // Reached only when every item was readable; from here FillRows accepts new rows.
    Modified = false;
    return true;
}

bool TfrmStringGrid::columnEditable(int column) const
{
    // A picture column is never editable, whatever its definition says, as its cell shows an image
    // in place of the value's text.
    return column >= 0 && column < ColumnCount && Columns[column].editable && !Columns[column].picture;
}

int TfrmStringGrid::FillRows(const JsonValue* rows)
{
    if (Modified)
        return 0;
    TotalRows = 0;
    Pages = 0;
    PageIndex = 0;
    if (rows) {
        // A value that is no array leaves an empty kept array, so DataArray returns an empty list;
        // it returns null only when rows itself was null.
        auto kept = std::make_unique<JsonValue>(JsonValue::array());
        if (rows->isArray()) {
            kept->reserve(rows->size());
            for (std::size_t i = 0; i < rows->size(); ++i)
                kept->append(textRow(rows->at(i)));
        }
        // The old rows are released only after the copy is complete, so rows may point at the
        // current kept array in a direct FillRows call.
        KeptRows = std::move(kept);
        TotalRows = static_cast<int>(KeptRows->size());
    } else {
        lbGridTitle->clear();
        lbRowCounts->clear();
        myStringGrid->setRowCount(0);
        setPageButtons(false);
        plButtons->hide();
        lbGridTitle->setText(GridTitle);
        KeptRows.reset();
    }
    // Sized together with KeptRows, so both take the same data row number, and all marks start at
    // 0.
    ChangeMarks.assign(static_cast<std::size_t>(TotalRows), 0);

    // A list without columns or rows counts as nothing to show. Pages stays 0, which makes
    // ShowPage refuse every page number.
    if (ColumnCount == 0 || TotalRows == 0) {
        myStringGrid->setRowCount(0);
        ShownRows = 0;
        plButtons->hide();
        return 0;
    }

    // Rounds up: 1000 rows give 1499 / 500 = 2 pages, and 1001 rows give 1500 / 500 = 3.
    Pages = (TotalRows + RowsPerPage - 1) / RowsPerPage;
    if (Pages == 1) {
        lbRowCounts->setText(QStringLiteral("共%1行").arg(TotalRows));
        setPageButtons(false);
    } else {
        // Editable lists page too, so that every row can be reached and edited.
        lbRowCounts->setText(QStringLiteral("第1页，共%1页").arg(Pages));
        setPageButtons(true);
        btnPrev->setEnabled(false);
        btnNext->setEnabled(true);
    }
    plButtons->setVisible(!HasEditable);
    writePage(0);
    return 1;
}

void TfrmStringGrid::ShowPage(int page)
{
    // Page numbers start at 0, and one out of range leaves the current page as it is.
    if (!KeptRows || page < 0 || page >= Pages)
        return;
    // Set before writePage, because dataRowOf uses it to map the newly shown rows. Edits on the
    // page being left are not lost, as they are already in KeptRows.
    PageIndex = page;
    lbRowCounts->setText(QStringLiteral("第%1页，共%2页").arg(page + 1).arg(Pages));
    btnPrev->setEnabled(page >= 1);
    btnNext->setEnabled(page < Pages - 1);
    writePage(page);
}

void TfrmStringGrid::btnPrevClick()
{
    if (PageIndex > 0)
        ShowPage(PageIndex - 1);
}

void TfrmStringGrid::btnNextClick()
{
    if (PageIndex < Pages - 1)
        ShowPage(PageIndex + 1);
}

void TfrmStringGrid::writePage(int page)
{
    // Repainting stays off until the widths are fitted, so the emptied and half-filled table is
    // not drawn.
    myStringGrid->setUpdatesEnabled(false);
    {
        // Filling the cells by code must not look like changes to listeners of the table's
        // signals.
        const QSignalBlocker block(myStringGrid);
        myStringGrid->setRowCount(0);
        const int first = page * RowsPerPage;
        // The last page may be short: with 1200 rows, page 2 starts at row 1000 and holds 200.
        const int count = std::clamp(TotalRows - first, 0, RowsPerPage);
        myStringGrid->setRowCount(count);
        for (int r = 0; r < count; ++r) {
            const JsonValue& row = KeptRows->at(static_cast<std::size_t>(first + r));
            for (int n = 0; n < ColumnCount; ++n)
                setCell(n, r, cellText(n, row, r));
        }
        ShownRows = count;
    }
    // Needs the new items in place, because it measures the texts of the shown page.
    fitColumnWidths();
    myStringGrid->setUpdatesEnabled(true);
}

// A column is at least as wide as its header and the texts on the shown page,
// so no title or value is cut; a column of width 2 or less stays out of sight.
// A width the user dragged is kept.
void TfrmStringGrid::fitColumnWidths()
{
    const QHeaderView* header = myStringGrid->horizontalHeader();
    const QFontMetrics cells(myStringGrid->font());
    const int padding = 2 * myStringGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, myStringGrid) + 8;
    const int headerPadding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 6;
    for (int n = 0; n < ColumnCount && n < myStringGrid->columnCount(); ++n) {
        const GridColumnDef& def = Columns[n];
        // A width that differs from the last fitted one was set by the user, so the column is left
        // out from then on until the columns are defined again.
        if (def.width <= 2 || def.picture || myStringGrid->columnWidth(n) != FittedWidths[n])
            continue;
        const QTableWidgetItem* title = myStringGrid->horizontalHeaderItem(n);
        int wanted = header->fontMetrics().horizontalAdvance(title ? title->text() : QString()) + headerPadding;
        for (int r = 0; r < myStringGrid->rowCount(); ++r)
            if (const QTableWidgetItem* item = myStringGrid->item(r, n))
                wanted = std::max(wanted, cells.horizontalAdvance(item->text()) + padding);
        // Starts from the defined width, not the last fitted one, so a column can shrink again.
        // With a defined width of 60, a page that needs 85 gives 85, and a next page that needs 70
        // gives 70.
        FittedWidths[n] = std::max(def.width, wanted);
        myStringGrid->setColumnWidth(n, FittedWidths[n]);
    }
}

const JsonValue* TfrmStringGrid::valueOf(const JsonValue& row, int column) const
{
    // The first spelling found wins, even if its value is empty. A row without any of them gives
    // null, which cellText treats as empty text.
    for (const std::string& key : ColumnKeys[column]) {
        if (const JsonValue* value = row.find(key))
            return value;
    }
    return nullptr;
}

QString TfrmStringGrid::cellText(int column, const JsonValue& row, int pageRow) const
{
    const JsonValue* value = valueOf(row, column);
    const QString text = value ? value->valueQText() : QString();
    const GridColumnDef& def = Columns[column];
    if (def.kind == GridColumnKind::Boolean) {
        // Empty reads as unchecked; a value that is no integer shows as it is.
        int number = 0;
        // An empty text and "0" show as unchecked, "1" or "-3" as checked. The mark stored by an
        // edit is no integer and passes through as it is.
        if (text.isEmpty() || (GridColumnSpec::ReadInteger(text, number) && number == 0))
            return QString();
        return GridColumnSpec::ReadInteger(text, number) ? kChecked : text;
    }
    // Rows without a number of their own are counted within the page, so the first row of every
    // page shows 1. A number delivered with the row takes precedence.
    if (text.isEmpty() && isRowNumberKey(def.key))
        return QString::number(pageRow + 1);
    return text;
}

void TfrmStringGrid::setCell(int column, int gridRow, const QString& text)
{
    const GridColumnDef& def = Columns[column];
    auto* item = new QTableWidgetItem;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // This flag is what lets the table open an editor, so the column's edit permission takes
    // effect here for every cell.
    if (columnEditable(column))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setTextAlignment(cellAlignment(def.alignment));
    QPixmap picture;
    // A text that does not decode to an image falls through to the else branch and is shown as
    // plain text.
    if (def.picture && !text.isEmpty() && picture.loadFromData(QByteArray::fromBase64(text.toLatin1()))) {
        item->setData(Qt::DecorationRole, picture);
        // The cell has no visible text in this case, so the encoded picture is kept beside the
        // image.
        item->setData(Qt::UserRole, text);
    } else {
        item->setText(text);
    }
    // The table takes ownership of the item and deletes the one that was there before.
    myStringGrid->setItem(gridRow, column, item);
}

int TfrmStringGrid::dataRowOf(int gridRow) const
{
    // Bounded by the rows really shown, so a short last page cannot lead past the end of the list.
    if (gridRow < 0 || gridRow >= ShownRows)
        return -1;
    // Grid row 7 on page 2 is data row 2 * 500 + 7 = 1007.
    return PageIndex * RowsPerPage + gridRow;
}

int TfrmStringGrid::DataRowCount() const
{
    return KeptRows ? static_cast<int>(KeptRows->size()) : 0;
}

int TfrmStringGrid::RowChangeMark(int row) const
{
    const int dataRow = dataRowOf(row);
    // A row outside the page or without a mark reads as unchanged.
    return dataRow < 0 || dataRow >= static_cast<int>(ChangeMarks.size()) ? 0 : ChangeMarks[dataRow];
}

void TfrmStringGrid::storeEdit(int column, int gridRow)
{
    const int dataRow = dataRowOf(gridRow);
    if (!KeptRows || dataRow < 0 || column < 0 || column >= ColumnCount)
        return;
    const QTableWidgetItem* item = myStringGrid->item(gridRow, column);
    const QString text = item ? item->text() : QString();
    JsonValue& row = KeptRows->at(static_cast<std::size_t>(dataRow));
    for (const std::string& key : ColumnKeys[column]) {
        // The value is replaced under the spelling the row already uses. Adding the given spelling
        // instead would leave two keys, and valueOf could then find the old value.
        if (JsonValue* value = row.find(key)) {
            *value = JsonValue::string(text);
            return;
        }
    }
    row.add(std::string_view(ColumnKeys[column][0]), JsonValue::string(text));
}

void TfrmStringGrid::cellEdited(int column, int gridRow)
{
    // Stored first, so a handler that reads DataArray already sees the new value.
    storeEdit(column, gridRow);
    // A registered handler replaces the frame's own. Unless it calls myStringGridEditingDone
    // itself, neither Modified nor the row's mark is set.
    if (OnEditingDone)
        OnEditingDone(myStringGrid, column, gridRow);
    else
        myStringGridEditingDone(myStringGrid, column, gridRow);
}

void TfrmStringGrid::myStringGridEditingDone([[maybe_unused]] QObject* sender, [[maybe_unused]] int column, int row)
{
    Modified = true;
    // The mark goes to the data row, so it stays with the row when another page is shown.
    const int dataRow = dataRowOf(row);
    if (dataRow >= 0 && dataRow < static_cast<int>(ChangeMarks.size()) && ChangeMarks[dataRow] == 0)
        ChangeMarks[dataRow] = 1;
}

void TfrmStringGrid::ClearModified()
{
    // Only the marks are dropped; the edited values stay in KeptRows and on screen.
    std::fill(ChangeMarks.begin(), ChangeMarks.end(), 0);
    Modified = false;
}

void TfrmStringGrid::GetChangedRows(JsonValue* target)
{
    // The caller must pass a value that is already an array; anything else is left untouched and
    // the modified state stays on.
    if (!target || !target->isArray())
        return;
    *target = JsonValue::array();
    const int columns = std::min(ColumnCount, myStringGrid->columnCount());
    // Runs over the marks of the whole list, so changes made on pages no longer shown are
    // collected too.
    for (int r = 0; r < TotalRows && r < static_cast<int>(ChangeMarks.size()); ++r) {
        if (!ChangeMarks[r])
            continue;
        const JsonValue& row = KeptRows->at(static_cast<std::size_t>(r));
        JsonValue changed = JsonValue::object();
        for (int n = 0; n < columns; ++n) {
            // Values go out as the text a cell would show, so a checked Boolean is sent as the
            // check mark and not as 1. The remainder gives the row's place on its page: data row
            // 1007 becomes 7 and gets row number 8 if it has none.
            if (!Columns[n].notSentBack)
                changed.add(std::string_view(ColumnKeys[n][0]),
                            JsonValue::string(cellText(n, row, r % RowsPerPage)));
        }
        target->append(std::move(changed));
    }
    // The marks stay set, so after a successful save the caller has to use ClearModified, or the
    // same rows are collected again next time.
    Modified = false;
}

void TfrmStringGrid::FillColumnValue(const QString& columnTitle, const QString& value, bool markChanged)
{
    if (Modified)
        return;
    const QString wanted = columnTitle.toUpper();
    int column = -1;
    for (int n = 0; n < ColumnCount; ++n) {
        // Titles are compared without regard to case, and the first match is taken if two columns
        // share a title.
        if (Columns[n].title.toUpper() == wanted) {
            column = n;
            break;
        }
    }
    if (column < 0 || !columnEditable(column) || column >= myStringGrid->columnCount())
        return;
    // Every row of the list, not only the shown page: all pages are editable.
    for (int r = 0; r < ShownRows; ++r) {
        setCell(column, r, value);
    }
    for (int r = 0; r < TotalRows; ++r) {
        JsonValue& row = KeptRows->at(static_cast<std::size_t>(r));
        bool written = false;
        // Same rule as in storeEdit: overwrite the spelling that exists, and add the given key
        // only when the row has none.
        for (const std::string& key : ColumnKeys[column]) {
            if (JsonValue* kept = row.find(key)) {
                *kept = JsonValue::string(value);
                written = true;
                break;
            }
        }
        if (!written)
            row.add(std::string_view(ColumnKeys[column][0]), JsonValue::string(value));
    }
    if (markChanged) {
        // Marks every row, including those that already held this value, so the next collection
        // returns the whole list.
        std::fill(ChangeMarks.begin(), ChangeMarks.end(), 1);
        Modified = true;
    }
}

void TfrmStringGrid::btnToPDFClick()
{
    exportTable(true);
}

void TfrmStringGrid::btnToExcelClick()
{
    exportTable(false);
}

void TfrmStringGrid::lbGridTitleDblClick()
{
    // isHidden tells whether the buttons were hidden explicitly, so the shortcut follows the rule
    // FillRows applied to them and does not depend on whether the frame itself is on screen.
    if (DM && DM->Login.userpower > 8 && !plButtons->isHidden())
        btnToExcelClick();
}

void TfrmStringGrid::exportTable(bool pdf)
{
    if (!KeptRows || TotalRows == 0)
        return;
    // Rebuilt from the grid as it stands, so the user's widths and column
    // order are carried over; each column keeps its own letters.
    QStringList keys, headers, entries;
    const QHeaderView* header = myStringGrid->horizontalHeader();
    for (int i = 0; i < ColumnCount && i < myStringGrid->columnCount(); ++i) {
        // The loop counts visual positions; this gives the column standing there, so the export
        // follows the order the user dragged.
        const int column = header->logicalIndex(i);
        if (column < 0 || column >= ColumnCount)
            continue;
        // A paper keeps the column's own width unless the user dragged it.
        const int shown = myStringGrid->columnWidth(column);
        // With a defined width of 60 fitted to 85, an untouched column exports at 60, while one
        // dragged to 120 exports at 120.
        const int width = shown == FittedWidths[column] ? Columns[column].width : shown;
        // Narrow columns are left out of the PDF only; the Excel export still includes them.
        if (pdf && width < 20)
            continue;
        const QTableWidgetItem* headerItem = myStringGrid->horizontalHeaderItem(column);
        const QString headerText = headerItem ? headerItem->text() : QString();
        // Both the key and the exact header must match. A row number column under another title is
        // exported like any other.
        if (isRowNumberKey(Columns[column].key) && headerText == QStringLiteral("序号"))
            continue;
        // The three lists are read by position, so a column must be added to all of them or to
        // none; the skips above come before the first append for that reason.
        keys << Columns[column].key;
        headers << headerText;
        entries << GridColumnSpec::ExportEntry(Columns[column], width, pdf);
    }
    ExportRequest request;
    request.pdf = pdf;
    // The whole kept list is exported, not just the shown page. The pointer is borrowed from the
    // frame, so a receiver must not keep it past the next show or ClearGrid.
    request.rows = KeptRows.get();
    request.keys = keys.join(QLatin1Char(';'));
    request.headers = headers.join(QLatin1Char(';'));
    request.columnSpecs = entries.join(QLatin1Char(';'));
    request.title = GridTitle;
    request.orientation = ExportOrientation;
    // A registered function takes over completely, so an export then works without a data module.
    if (ExportCall) {
        ExportCall(request);
        return;
    }
    if (!DM)
        return;
    if (pdf)
        DM->ExportTableToPdfShort(request.rows, request.keys, request.headers, request.columnSpecs, request.title,
                                  request.extra, request.orientation);
    else
        DM->ExportTableToExcelShort(request.rows, request.keys, request.headers, request.columnSpecs,
                                    request.title, request.extra, request.orientation);
}
