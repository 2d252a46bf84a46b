// Shared steps of the data module's tree and list builders.
#include "DataModule_TreeBuild.h"

#include "DataModule.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

namespace TreeBuild {

namespace {

constexpr int kImageIndexRole = Qt::UserRole + 1;

struct OpenItem {
    QTreeWidgetItem* item = nullptr;
    QString key;
    int children = 0;
    int rows = 0;
};

void Close(OpenItem& open, const std::function<QString(int, int)>& suffix)
{
    if (open.item && suffix) {
        const QString tail = suffix(open.children, open.rows);
        if (!tail.isEmpty())
            open.item->setText(0, open.item->text(0) + tail);
    }
    open = OpenItem();
}

}  // namespace

void SetNodeData(QTreeWidgetItem* item, JsonValue node)
{
    if (item)
        item->setData(0, Qt::UserRole, QVariant::fromValue(std::move(node)));
}

JsonValue NodeData(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).value<JsonValue>() : JsonValue();
}

QString NodeText(const QTreeWidgetItem* item, const char* key)
{
    if (!item)
        return {};
    const QVariant data = item->data(0, Qt::UserRole);
    if (data.metaType() != QMetaType::fromType<JsonValue>())
        return {};
    const JsonValue* value = static_cast<const JsonValue*>(data.constData())->find(key);
    return value ? value->valueQText() : QString();
}

JsonValue NodeObject(NodePairs pairs)
{
    JsonValue node = JsonValue::object();
    AddPairs(node, pairs);
    return node;
}

void AddPairs(JsonValue& node, NodePairs pairs)
{
    for (const auto& [key, value] : pairs)
        node.add(key, value);
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, JsonValue node, int imageIndex)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    if (!node.isNull())
        SetNodeData(item, std::move(node));
    if (imageIndex >= 0) {
        item->setData(0, kImageIndexRole, imageIndex);
        if (DM && imageIndex < DM->ImageList1.size())
            item->setIcon(0, DM->ImageList1.at(imageIndex));
    }
    if (parent)
        parent->addChild(item);
    return item;
}

int ImageIndexOf(const QTreeWidgetItem* item)
{
    const QVariant index = item ? item->data(0, kImageIndexRole) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

QString CountSuffix(int count, const QString& unit)
{
    if (count <= 0)
        return {};
    return QStringLiteral("【共") + QString::number(count) + unit + QStringLiteral("】");
}

QString CountSuffix(int count1, const QString& unit1, int count2, const QString& unit2)
{
    if (count1 <= 0)
        return {};
    return QStringLiteral("【共") + QString::number(count1) + unit1 + QStringLiteral("，") + QString::number(count2)
           + unit2 + QStringLiteral("】");
}

int RowsCount(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

bool HasText(const JsonValue* rows, int row, const QString& key)
{
    return !TDM::ArrayText(rows, row, key).trimmed().isEmpty();
}

// ---- fill scope ------------------------------------------------------------

FillScope::FillScope(TDM& dm, QWidget* control, int options) : Dm(dm), Control(control)
{
    if (options & WorkCallbacks) {
        Dm.NotifyWorkStart();
        WorkCalled = true;
        if (Dm.InterfaceClient) {
            Dm.InterfaceClient->SetWorkStartCallback(nullptr);
            Dm.InterfaceClient->SetWorkEndCallback(nullptr);
        }
    }
    if (options & WaitCursor)
        SetWaitCursor();
    if (Control)
        Control->setUpdatesEnabled(false);
}

FillScope::~FillScope()
{
    if (Control) {
        Control->setUpdatesEnabled(true);
        if (CursorSet)
            Control->setCursor(Qt::ArrowCursor);
    }
    if (WorkCalled) {
        // Hands the kept callbacks back to the REST client.
        Dm.SetOnWorkStart(Dm.OnWorkStart);
        Dm.SetOnWorkEnd(Dm.OnWorkEnd);
        Dm.NotifyWorkEnd();
    }
}

void FillScope::SetWaitCursor()
{
    if (Control && !CursorSet) {
        Control->setCursor(Qt::WaitCursor);
        CursorSet = true;
    }
}

void CollapseBranch(QTreeWidgetItem* item)
{
    QTreeWidget* tree = item->treeWidget();
    if (tree && !item->parent() && tree->topLevelItemCount() == 1) {
        tree->collapseAll();
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        CollapseBranch(item->child(i));
    item->setExpanded(false);
}

int ItemLevel(const QTreeWidgetItem* item)
{
    int level = 0;
    for (; item; item = item->parent())
        ++level;
    return level;
}

void AttachRoot(QTreeWidget* tree, QTreeWidgetItem* root, bool expandAll)
{
    if (!tree || !root)
        return;
    tree->addTopLevelItem(root);
    if (expandAll)
        tree->expandAll();
    else
        root->setExpanded(true);
}

// ---- levels ----------------------------------------------------------------

void BuildLevels(QTreeWidgetItem* root, int rowCount, const std::vector<Level>& levels,
                 const std::function<QString(int, int)>& rootSuffix)
{
    if (!root)
        return;
    const std::size_t depth = levels.size();
    std::vector<OpenItem> open(depth);
    OpenItem top;
    top.item = root;
    const auto closeFrom = [&](std::size_t from) {
        for (std::size_t d = depth; d-- > from;)
            Close(open[d], levels[d].suffix);
    };

    for (int row = 0; row < rowCount; ++row) {
        for (std::size_t d = 0; d < depth; ++d) {
            const Level& level = levels[d];
            const bool perRow = !level.key;
            const QString key = perRow ? QString() : level.key(row);
            if (open[d].item && !perRow && key == open[d].key)
                continue;
            closeFrom(d);
            OpenItem& parent = d == 0 ? top : open[d - 1];
            QTreeWidgetItem* item = level.create(parent.item, row);
            if (!item)
                break;
            ++parent.children;
            open[d].item = item;
            open[d].key = key;
        }
        ++top.rows;
        for (OpenItem& o : open)
            if (o.item)
                ++o.rows;
    }
    closeFrom(0);
    if (rootSuffix)
        Close(top, rootSuffix);
}

}  // namespace TreeBuild
