#pragma once
// TItemListView: the pages' item list. Each item shows its text with a detail
// line under it, rows in alternating colours, and optionally a right-hand text
// button (a press makes its item the current one, then reports it), a tick in
// check mode and a search field above the items that filters them by their
// text without asking the server. Items keep their detail, button caption and
// named data on the data module's list roles (TDM::ListDetailRole, ...), so
// the data module's list fills work on it as on any list widget.

#include "Json.h"

#include <QColor>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QString>

#include <vector>

class QLineEdit;

class TItemListView : public QListWidget {
    Q_OBJECT

public:
    explicit TItemListView(QWidget* parent = nullptr);
    ~TItemListView() override;

    // A new item at the end: text, detail line, named data (an object of
    // texts, or null) and its own button caption ("" takes the list's).
    QListWidgetItem* AddItem(const QString& text, const QString& detail, JsonValue data = JsonValue(),
                             const QString& buttonText = QString());

    // ---- the item button --------------------------------------------------
    // 0 (the default) shows no button.
    void setButtonWidth(int width);
    int buttonWidth() const { return ButtonWidth; }
    // The caption of items without their own ("删除" on most lists).
    void setButtonText(const QString& text);
    QString buttonText() const { return ButtonText; }
    void setButtonTextColor(const QColor& color);
    // The caption the item's button shows; "" when it shows none (no width,
    // check mode, or no caption at all).
    QString itemButtonText(const QListWidgetItem* item) const;
    // Where the item's button is, in viewport co-ordinates; empty without one.
    QRect buttonRect(const QListWidgetItem* item) const;

    // ---- look ---------------------------------------------------------------
    void setTitleColor(const QColor& color);
    void setDetailColor(const QColor& color);
    // A picture slot of this width at each item's left, showing the item's
    // icon when it has one; 0 (the default) has none.
    void setImageWidth(int width);
    int imageWidth() const { return ImageWidth; }
    // Whether the current item is highlighted (check lists may hide it).
    void setSelectionShown(bool shown);
    bool selectionShown() const { return SelectionShown; }

    // ---- check mode ---------------------------------------------------------
    // Every item gets a tick box, 16 wide at its left; ticking does not select
    // and selecting does not tick. The check look has no item button.
    void setCheckMode(bool on);
    bool checkMode() const { return CheckMode; }
    QRect checkRect(const QListWidgetItem* item) const;
    QList<QListWidgetItem*> checkedItems() const;
    // Ticks or unticks every item, changing only those that differ, in one repaint.
    void setAllChecked(bool checked);

    // ---- the search field -----------------------------------------------------
    void setSearchVisible(bool visible);
    bool searchVisible() const;
    // The field, made on first use; a page empties it when it refills the list.
    QLineEdit* searchEdit();
    void clearSearch();
    // The items the search leaves shown.
    int shownCount() const;

    // ---- filling ---------------------------------------------------------------
    // Suspends painting while items are added; the last end repaints once.
    void beginUpdate();
    void endUpdate();
    // Lives for one fill: begins an update (and clears the items when asked),
    // ends it on every path.
    class Fill {
    public:
        explicit Fill(TItemListView* list, bool clear = true);
        ~Fill();
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        TItemListView* List;
    };

signals:
    // After the item became the current one.
    void buttonClicked(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    friend class ItemListDelegate;
    bool takesTick(const QListWidgetItem* item, const QPoint& at) const;
    void applyFilter(int first, int last);
    void refilter(const QString& previous);
    void rebuildSearchRows();
    void placeSearchEdit();
    void toggleTick(QListWidgetItem* item);

    int ButtonWidth = 0;
    int ImageWidth = 0;
    QString ButtonText;
    QColor ButtonTextColor = QColor(0xA0, 0x52, 0x2D);
    QColor TitleColor;
    QColor DetailColor = QColor(0x00, 0x00, 0x8B);
    bool SelectionShown = true;
    bool CheckMode = false;
    int UpdateDepth = 0;
    QLineEdit* SearchEdit = nullptr;
    QString Filter;
    // What a keystroke reads, kept apart from the items so that a pass over
    // many rows stays in a few compact arrays: each row's text case-folded
    // (in one buffer) and whether the search hides it. Any change to the rows
    // makes it stale; the next keystroke rebuilds it from the items. The
    // search owns the rows' hidden state, so this is the view's own as well.
    struct SearchRow {
        qsizetype start = 0;
        qsizetype size = 0;
        bool plain = true;  // no surrogates: folding one unit at a time is exact
        bool hidden = false;
    };
    QString SearchFolded;
    std::vector<SearchRow> SearchRows;
    bool SearchRowsStale = true;
    QPersistentModelIndex PressedButton;
    // A press the list took itself (a tick, a double-click on a button): its release is no item click.
    bool PressTaken = false;
};
