/*
 * Draws two-line rows with an optional tick, picture and button, and turns mouse and key input on
 * them into ticks or button signals. The delegate only paints; the view does the hit tests, and
 * both take their rectangles from the same helpers, so what is drawn is what reacts. Search text
 * runs through a folded copy of the rows that model changes mark stale and the next keystroke
 * rebuilds. Bulk changes sit between beginUpdate and endUpdate, which nest and must be paired.
 */
#include "ItemListView.h"

#include "DataModule.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

namespace {

constexpr int kMargin = 4;
constexpr int kTickWidth = 16;
constexpr int kButtonRightGap = 2;

QString shownText(QString text)
{
    // Texts separate their parts with tabs; a painted line has no tab stops.
    return text.replace(QLatin1Char('\t'), QStringLiteral("    "));
}

// Used for painting and for hit tests, so change the geometry here and nowhere else.
// QRect::right() is the last pixel inside, hence the + 1: in a row 300 wide from 0, a button 60
// wide starts at 299 - 2 - 60 + 1 = 238 and ends at 297, leaving the gap of 2.
QRect buttonRectIn(const QRect& itemRect, int width, int lineHeight)
{
    const int height = qMin(itemRect.height() - 2 * kMargin, lineHeight + 10);
    const int top = itemRect.top() + (itemRect.height() - height) / 2;
    return QRect(itemRect.right() - kButtonRightGap - width + 1, top, width, height);
}

// Case-insensitive matching compares the units' simple case folds; folding
// both sides once makes each row's test a plain search. Texts with surrogates
// fold by code point, so they keep the library's own comparison.
bool hasSurrogates(QStringView text)
{
    for (const QChar c : text)
        if (c.isSurrogate())
            return true;
    return false;
}

// One unit goes in and one comes out, so a folded row is as long as its text and a plain search
// over it is exact for text without surrogates.
void appendFolded(QString& out, QStringView text)
{
    for (const QChar c : text)
        out.append(c.toCaseFolded());
}

QRect tickRectIn(const QRect& itemRect)
{
    return QRect(itemRect.left() + kMargin, itemRect.top() + (itemRect.height() - kTickWidth) / 2, kTickWidth,
                 kTickWidth);
}

}  // namespace

// Paints an item: tick, text over detail, button; the list takes the clicks.
class ItemListDelegate : public QStyledItemDelegate {
public:
    explicit ItemListDelegate(TItemListView* list) : QStyledItemDelegate(list), List(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Room for margin, title, margin, detail, margin: with a line height of 16 that is 2 * 16
        // + 3 * 4 = 44. The paint offsets below rely on this sum.
        return QSize(100, 2 * option.fontMetrics.height() + 3 * kMargin);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Dropped before the panel is drawn and before selected is read further down, so
        // background and text colours both ignore the selection.
        if (!List->selectionShown())
            opt.state &= ~QStyle::State_Selected;
        // The style is asked for the row's background only; tick and texts are placed by the code
        // below.
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : List->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        const QListWidgetItem* item = List->itemFromIndex(index);
        const QRect rect = opt.rect;
        int left = rect.left() + kMargin;
        int right = rect.right() - kMargin;
        if (List->checkMode()) {
            QStyleOptionViewItem tick = opt;
            tick.rect = tickRectIn(rect);
            // Built anew instead of inherited from the row, so a selected or hovered row does not
            // alter the look of its tick.
            tick.state = QStyle::State_Enabled
                | (item && item->checkState() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &tick, painter, widget);
            left = tick.rect.right() + 1 + kMargin;
        }
        if (const int image = List->imageWidth(); image > 0) {
            const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
            if (!icon.isNull())
                icon.paint(painter, QRect(left, rect.top() + (rect.height() - image) / 2, image, image));
            // The slot is taken up even when the item has no icon, so that texts line up down the
            // list.
            left += image + kMargin;
        }
        const QString caption = List->itemButtonText(item);
        if (!caption.isEmpty()) {
            QStyleOptionButton button;
            button.initFrom(List);
            button.rect = buttonRectIn(rect, List->buttonWidth(), opt.fontMetrics.height());
            button.text = caption;
            const bool pressed = List->PressedButton == QPersistentModelIndex(index);
            button.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
            button.palette.setColor(QPalette::ButtonText, List->ButtonTextColor);
            style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
            right = button.rect.left() - kMargin;
        }

        const bool selected = opt.state & QStyle::State_Selected;
        const QColor highlighted = opt.palette.color(QPalette::HighlightedText);
        const QColor title = List->TitleColor.isValid() ? List->TitleColor : opt.palette.color(QPalette::Text);
        const int lineHeight = opt.fontMetrics.height();
        // What tick, picture and button leave over, never below zero in a narrow list. In a row
        // 300 wide from 0 with only a button 60 wide, left is 4, right is 238 - 4 = 234 and the
        // texts get 230.
        const int width = qMax(0, right - left);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(selected ? highlighted : title);
        painter->drawText(QRect(left, rect.top() + kMargin, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          opt.fontMetrics.elidedText(shownText(index.data(Qt::DisplayRole).toString()),
                                                     Qt::ElideRight, width));
        painter->setPen(selected ? highlighted : List->DetailColor);
        painter->drawText(QRect(left, rect.top() + 2 * kMargin + lineHeight, width, lineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          opt.fontMetrics.elidedText(shownText(index.data(TDM::ListDetailRole).toString()),
                                                     Qt::ElideRight, width));
        painter->restore();
    }

    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        // The base class would toggle a checkable item on a click or Space by itself. The view
        // already does that, so letting both act could undo a tick at once.
        return false;
    }

private:
    TItemListView* List;
};

TItemListView::TItemListView(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ItemListDelegate(this));
    setAlternatingRowColors(true);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto stale = [this] { SearchRowsStale = true; };
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, stale);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(rows, &QAbstractItemModel::rowsMoved, this, stale);
    connect(rows, &QAbstractItemModel::layoutChanged, this, stale);
    connect(rows, &QAbstractItemModel::modelReset, this, stale);
    // An empty role list means anything may have changed. A tick changes the check-state role
    // alone, so ticking many rows does not force a rebuild of the search rows.
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    SearchRowsStale = true;
            });
}

// The list's model outlives this part of the object: the rows it removes
// while QListWidget goes must not reach the search state already gone.
TItemListView::~TItemListView()
{
    disconnect(model(), nullptr, this, nullptr);
}

QListWidgetItem* TItemListView::AddItem(const QString& text, const QString& detail, JsonValue data,
                                        const QString& buttonText)
{
    auto* item = new QListWidgetItem(text);
    item->setData(TDM::ListDetailRole, detail);
    if (!buttonText.isEmpty())
        item->setData(TDM::ListButtonTextRole, buttonText);
    if (!data.isNull()) {
        // Moved in, not copied: fromValue copies the whole object, every row.
        QVariant held(QMetaType::fromType<JsonValue>());
        *static_cast<JsonValue*>(held.data()) = std::move(data);
        item->setData(TDM::ListDataRole, held);
    }
    // Added last, when text and roles are complete: rowsInserted filters by the text at once, and
    // setting roles earlier sends no change signals. From here the list owns the item.
    addItem(item);
    return item;
}

void TItemListView::setButtonWidth(int width)
{
    ButtonWidth = qMax(0, width);
    // Rows are painted on the viewport, so that is the widget to update; updating the list itself
    // would not redraw them.
    viewport()->update();
}

void TItemListView::setButtonText(const QString& text)
{
    ButtonText = text;
    viewport()->update();
}

void TItemListView::setButtonTextColor(const QColor& color)
{
    ButtonTextColor = color;
    viewport()->update();
}

QString TItemListView::itemButtonText(const QListWidgetItem* item) const
{
    // The single decision on whether a row has a button: painting and buttonRect both ask here.
    // Check mode wins over any caption, which keeps button and tick from ever competing for a
    // click.
    if (!item || ButtonWidth <= 0 || CheckMode)
        return {};
    const QString own = TDM::ListItemButtonText(item);
    return own.isEmpty() ? ButtonText : own;
}

QRect TItemListView::buttonRect(const QListWidgetItem* item) const
{
    // A null item has no caption, so the first test also keeps row() from being called with null.
    // The empty rectangle returned contains no point.
    if (itemButtonText(item).isEmpty() || isRowHidden(row(item)))
        return {};
    return buttonRectIn(visualItemRect(item), ButtonWidth, fontMetrics().height());
}

void TItemListView::setTitleColor(const QColor& color)
{
    TitleColor = color;
    viewport()->update();
}

void TItemListView::setDetailColor(const QColor& color)
{
    DetailColor = color;
    viewport()->update();
}

void TItemListView::setImageWidth(int width)
{
    ImageWidth = qMax(0, width);
    viewport()->update();
}

void TItemListView::setSelectionShown(bool shown)
{
    SelectionShown = shown;
    viewport()->update();
}

void TItemListView::setCheckMode(bool on)
{
    // Setting the mode already in force must not reach the loop, which would clear the user's
    // ticks.
    if (CheckMode == on)
        return;
    CheckMode = on;
    beginUpdate();
    // Ticks live only in check mode; leaving it drops them.
    for (int i = 0; i < count(); ++i) {
        if (on)
            item(i)->setCheckState(Qt::Unchecked);
        else
            item(i)->setData(Qt::CheckStateRole, QVariant());
    }
    endUpdate();
}

QRect TItemListView::checkRect(const QListWidgetItem* item) const
{
    if (!CheckMode || !item || isRowHidden(row(item)))
        return {};
    return tickRectIn(visualItemRect(item));
}

// Goes by row order and includes ticked rows the search currently hides; setAllChecked likewise
// reaches hidden rows.
QList<QListWidgetItem*> TItemListView::checkedItems() const
{
    QList<QListWidgetItem*> ticked;
    if (!CheckMode)
        return ticked;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            ticked.append(item(i));
    return ticked;
}

void TItemListView::setAllChecked(bool checked)
{
    if (!CheckMode)
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    beginUpdate();
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() != state)
            item(i)->setCheckState(state);
    endUpdate();
}

void TItemListView::toggleTick(QListWidgetItem* item)
{
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TItemListView::takesTick(const QListWidgetItem* item, const QPoint& at) const
{
    // The tick's whole column takes the click, not only the box.
    const QRect tick = checkRect(item);
    // For a row starting at 0 the box covers 4 to 19 and clicks count up to 19 + 4 = 23, just
    // short of the picture or text at 24. Outside check mode, or for a hidden row, the rectangle
    // is invalid and nothing is taken.
    return tick.isValid() && at.x() <= tick.right() + kMargin && visualItemRect(item).contains(at);
}

void TItemListView::setSearchVisible(bool visible)
{
    // Also keeps a call with false from creating the field on a list that never had one.
    if (visible == searchVisible())
        return;
    searchEdit()->setVisible(visible);
    // Emptying the field runs its textChanged handler, which shows all rows again; without it rows
    // would stay hidden with no field to explain why.
    if (!visible)
        clearSearch();
    placeSearchEdit();
}

bool TItemListView::searchVisible() const
{
    // Asks isHidden, not isVisible, so the field counts as shown even while the page around it is
    // not on screen yet.
    return SearchEdit && !SearchEdit->isHidden();
}

QLineEdit* TItemListView::searchEdit()
{
    if (SearchEdit)
        return SearchEdit;
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    // An explicit hide keeps the field from appearing along with its parent; setSearchVisible
    // brings it up.
    SearchEdit->hide();
    connect(SearchEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString filter = text.trimmed();
        if (filter == Filter)
            return;
        // Kept before Filter is overwritten, because refilter compares old and new to skip rows.
        // Spaces typed at either end change nothing after trimming and stop at the test above.
        const QString previous = Filter;
        Filter = filter;
        beginUpdate();
        refilter(previous);
        endUpdate();
    });
    return SearchEdit;
}

void TItemListView::clearSearch()
{
    if (SearchEdit)
        SearchEdit->clear();
}

int TItemListView::shownCount() const
{
    int shown = 0;
    for (int i = 0; i < count(); ++i)
        shown += isRowHidden(i) ? 0 : 1;
    return shown;
}

// Both ends are inclusive. Reads the items directly, since newly inserted rows are not in the
// folded copy yet.
void TItemListView::applyFilter(int first, int last)
{
    for (int i = first; i <= last; ++i)
        setRowHidden(i, !Filter.isEmpty() && !item(i)->text().contains(Filter, Qt::CaseInsensitive));
}

void TItemListView::rebuildSearchRows()
{
    const int n = count();
    SearchFolded.clear();
    // Rows "Ab" and "Cde" give the buffer "abcde" with slices (0, 2) and (2, 3). Starts are
    // offsets, not pointers, because the buffer may move as it grows. A row with surrogates gets
    // an empty slice and is matched through its item instead.
    SearchRows.assign(static_cast<std::size_t>(n), SearchRow());
    for (int i = 0; i < n; ++i) {
        const QString text = item(i)->text();
        SearchRow& row = SearchRows[static_cast<std::size_t>(i)];
        row.start = SearchFolded.size();
        row.plain = !hasSurrogates(text);
        if (row.plain)
            appendFolded(SearchFolded, text);
        row.size = SearchFolded.size() - row.start;
        // Read back from the view, as rows inserted under a filter were hidden by applyFilter
        // without passing through here.
        row.hidden = isRowHidden(i);
    }
    SearchRowsStale = false;
}

void TItemListView::refilter(const QString& previous)
{
    if (SearchRowsStale || SearchRows.size() != static_cast<std::size_t>(count()))
        rebuildSearchRows();
    const bool plainFilter = !hasSurrogates(Filter);
    QString folded;
    appendFolded(folded, Filter);
    // A longer filter that holds the previous one can only hide shown rows,
    // a shorter one held in the previous only show hidden ones.
    const bool plainBoth = plainFilter && !hasSurrogates(previous) && !previous.isEmpty();
    // From "li" to "lin", a row already hidden cannot match and is skipped; from "lin" to "li", or
    // to nothing, a row already shown must still match. An empty previous filter sets neither
    // flag, so every row is tested.
    const bool narrows = plainBoth && Filter.contains(previous);
    const bool widens = plainBoth && previous.contains(Filter);
    // Taken after any rebuild and valid through the loop, which does not touch the buffer.
    const QChar* const base = SearchFolded.constData();
    const int n = static_cast<int>(SearchRows.size());
    for (int i = 0; i < n; ++i) {
        SearchRow& row = SearchRows[static_cast<std::size_t>(i)];
        if ((narrows && row.hidden) || (widens && !row.hidden))
            continue;
        bool hide = false;
        if (!Filter.isEmpty()) {
            if (row.plain && plainFilter)
                hide = !QStringView(base + row.start, row.size).contains(QStringView(folded), Qt::CaseSensitive);
            else
                hide = !item(i)->text().contains(Filter, Qt::CaseInsensitive);
        }
        // Calls the view only for rows that change, and updates the copy with it, so the next
        // keystroke can trust row.hidden.
        if (hide != row.hidden) {
            row.hidden = hide;
            setRowHidden(i, hide);
        }
    }
}

void TItemListView::placeSearchEdit()
{
    if (!searchVisible()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    const int height = SearchEdit->sizeHint().height();
    // Reserves a strip above the viewport: a field 24 high moves the rows down by 28. The field is
    // a child of the list, not of the viewport, so it stays put while rows scroll.
    setViewportMargins(0, height + kMargin, 0, 0);
    const int frame = frameWidth();
    SearchEdit->setGeometry(frame, frame, width() - 2 * frame, height);
}

void TItemListView::beginUpdate()
{
    if (UpdateDepth++ == 0)
        setUpdatesEnabled(false);
}

void TItemListView::endUpdate()
{
    // An end without a begin is ignored. With two nested updates the first end takes the depth
    // from 2 to 1 and returns; the second reaches 0 and repaints.
    if (UpdateDepth == 0 || --UpdateDepth > 0)
        return;
    // Lay the items out now, so the one repaint shows them placed.
    executeDelayedItemsLayout();
    setUpdatesEnabled(true);
}

TItemListView::Fill::Fill(TItemListView* list, bool clear) : List(list)
{
    // Painting stops before the clear, so the emptied list is not shown between two fills.
    // Clearing deletes the items, so pointers to them end here, but the search text stays and
    // filters the new rows.
    List->beginUpdate();
    if (clear)
        List->clear();
}

TItemListView::Fill::~Fill()
{
    List->endUpdate();
}

void TItemListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class comes first, so the view knows the new rows before they are ticked or hidden.
    // An item that brings its own check state keeps it.
    QListWidget::rowsInserted(parent, start, end);
    if (CheckMode)
        for (int i = start; i <= end; ++i)
            if (item(i)->data(Qt::CheckStateRole).isNull())
                item(i)->setCheckState(Qt::Unchecked);
    if (!Filter.isEmpty())
        applyFilter(start, end);
}

void TItemListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QListWidgetItem* item = event->button() == Qt::LeftButton ? itemAt(at) : nullptr;
    if (item && buttonRect(item).contains(at)) {
        // A persistent index follows the row if others are inserted or removed, and turns invalid
        // if the row itself goes. The press is not passed on, so the current item stays as it was
        // until the release.
        PressedButton = indexFromItem(item);
        viewport()->update(visualItemRect(item));
        event->accept();
        return;
    }
    if (item && takesTick(item, at)) {
        toggleTick(item);
        PressTaken = true;
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TItemListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (PressedButton.isValid()) {
        QListWidgetItem* item = itemFromIndex(PressedButton);
        // Reset before the signal, so a handler that opens a dialog or removes the item finds no
        // button still held down. Releasing another mouse button also ends the press, without a
        // click.
        PressedButton = QPersistentModelIndex();
        viewport()->update();
        // A press that ends off the button is no press, as on any button.
        if (item && event->button() == Qt::LeftButton && buttonRect(item).contains(at)) {
            // Made current first, so a handler can rely on currentItem(). Nothing touches item
            // after the signal, as the handler may delete it.
            setCurrentItem(item);
            emit buttonClicked(item);
        }
        event->accept();
        return;
    }
    if (PressTaken) {
        // The press was the tick's; the list must not take it as a click.
        PressTaken = false;
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

// Qt sends press, release, double-click, release, so the second press arrives here and not in
// mousePressEvent. PressTaken then makes the last release pass without reaching the base class.
void TItemListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QListWidgetItem* item = itemAt(at);
    if (item && takesTick(item, at)) {
        // The second click of a double-click on the tick ticks again.
        toggleTick(item);
        PressTaken = true;
        event->accept();
        return;
    }
    if (item && buttonRect(item).contains(at)) {
        // One delete question per double-click on the button, not two.
        PressTaken = true;
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void TItemListView::keyPressEvent(QKeyEvent* event)
{
    // Without a current item, or outside check mode, Space goes to the base class as usual.
    if (CheckMode && event->key() == Qt::Key_Space && currentItem()) {
        toggleTick(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TItemListView::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // The field lies outside any layout, so its width has to be set again at each resize.
    placeSearchEdit();
}
