#pragma once
// What every tree and list builder of the data module shares: the steps
// around a fill, node data on tree items, count suffixes and the one-pass
// walk that turns sorted rows into tree levels.

#include "Json.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TDM;

namespace TreeBuild {

// ---- node data (TreeNodeData) -----------------------------------------------
// The item keeps its own copy in column 0 under Qt::UserRole, so it lives and
// goes with the item and no two items share one object.
void SetNodeData(QTreeWidgetItem* item, JsonValue node);
// A null value for an item without node data (or no item).
JsonValue NodeData(const QTreeWidgetItem* item);
// The text of a key, matched exactly; "" when absent.
QString NodeText(const QTreeWidgetItem* item, const char* key);

using NodePairs = std::initializer_list<std::pair<const char*, QString>>;
// A node object of texts, pairs in the given order.
JsonValue NodeObject(NodePairs pairs);
// Adds the pairs to an object, after its own.
void AddPairs(JsonValue& node, NodePairs pairs);

// ---- items --------------------------------------------------------------------
// A new item with its text (and node data when not null) added to the parent;
// a null parent leaves it detached.
QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, JsonValue node = JsonValue(),
                         int imageIndex = -1);
// The image index an item was given; -1 for none.
int ImageIndexOf(const QTreeWidgetItem* item);
// The item's level as the tree view counts it: a top-level item is 1; 0 for none.
int ItemLevel(const QTreeWidgetItem* item);
// Closes the item and every item under it. The only top item of its tree
// closes with the whole tree at once: item by item costs a model index for
// every item.
void CollapseBranch(QTreeWidgetItem* item);

// "【共" + count + unit + "】", or "" when the count is 0 or less.
QString CountSuffix(int count, const QString& unit);
// "【共" + n + unit1 + "，" + m + unit2 + "】", or "" when n is 0 or less.
QString CountSuffix(int count1, const QString& unit1, int count2, const QString& unit2);
// The number of rows of a JSON array, 0 for anything else.
int RowsCount(const JsonValue* rows);
// True when the column's text is not blank; an SQL null from an outer join
// counts as no text.
bool HasText(const JsonValue* rows, int row, const QString& key);

// ---- the steps around a fill ---------------------------------------------
// Lives for one fill. Construction calls the work-start callback (when
// asked), sets the wait cursor on the control and suspends its updates; the
// end of the scope resumes updates, restores the default cursor and calls the
// work-end callback, on every path. While the scope has called work-start
// itself, the REST client's own busy callbacks are held back so the wait
// panel opens and closes once per fill.
class FillScope {
public:
    enum Option { Plain = 0, WaitCursor = 1, WorkCallbacks = 2 };

    FillScope(TDM& dm, QWidget* control, int options);
    ~FillScope();
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

    // Builders that read their rows before clearing set the cursor first.
    void SetWaitCursor();

private:
    TDM& Dm;
    QWidget* Control;
    bool CursorSet = false;
    bool WorkCalled = false;
};

// Adds a root built off the tree (so no view work happens per item) to the
// tree and expands everything under it, or only the root.
void AttachRoot(QTreeWidget* tree, QTreeWidgetItem* root, bool expandAll);

// ---- levels from sorted rows ----------------------------------------------
// One level below the root. Rows come sorted so that the rows of one item come
// together at every level; a new key at a level opens new items there and at
// every deeper level.
struct Level {
    // The row's key at this level; empty for a level that makes one item per row.
    std::function<QString(int row)> key;
    // Makes the item for the row under the parent (text, image, node data).
    std::function<QTreeWidgetItem*(QTreeWidgetItem* parent, int row)> create;
    // The suffix appended when the item closes, from the number of items opened
    // directly under it and the number of rows under it; empty: no suffix.
    std::function<QString(int children, int rows)> suffix;
};

// Walks the rows once under root; closes items deepest first, the last ones at
// the end of the rows included. rootSuffix, when set, closes the root too.
void BuildLevels(QTreeWidgetItem* root, int rowCount, const std::vector<Level>& levels,
                 const std::function<QString(int children, int rows)>& rootSuffix = {});

}  // namespace TreeBuild
