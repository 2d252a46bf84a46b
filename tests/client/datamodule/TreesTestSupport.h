#pragma once
// Helpers of the tree builder tests: the tree as an outline, the SQL the
// stand-in received and a watch on the tree's cursor during a call.

#include "DataModuleTestSupport.h"
#include "DataModule_TreeBuild.h"

#include <QCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <initializer_list>
#include <string>

// One line per item, indented by level, the item's text.
inline void OutlineOf(const QTreeWidgetItem* item, int depth, QStringList& out)
{
    out << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
    for (int i = 0; i < item->childCount(); ++i)
        OutlineOf(item->child(i), depth + 1, out);
}

inline QStringList Outline(const QTreeWidget& tree)
{
    QStringList out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        OutlineOf(tree.topLevelItem(i), 0, out);
    return out;
}

inline QStringList Outline(const QTreeWidgetItem* item)
{
    QStringList out;
    OutlineOf(item, 0, out);
    return out;
}

// UTF-8 texts of a table row as a list.
inline QStringList Lines(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

// "key=value" pairs of an item's node data, in their order.
inline QStringList NodePairs(const QTreeWidgetItem* item)
{
    const JsonValue node = TreeBuild::NodeData(item);
    QStringList out;
    for (std::size_t i = 0; i < node.size(); ++i)
        out << QString::fromStdString(node.keyAt(i)) + QLatin1Char('=') + node.at(i).valueQText();
    return out;
}

// The decoded SQL texts of the APP_Open_Sql requests, in order.
inline std::vector<std::string> SqlTexts(devserver::Server& server)
{
    std::vector<std::string> out;
    for (const auto& request : server.requests("APP_Open_Sql"))
        out.push_back(request.sqlText);
    return out;
}

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Notes whether the control showed the wait cursor while a call's event loop ran.
class CursorWatch {
public:
    explicit CursorWatch(QWidget* control) : control(control)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (this->control->cursor().shape() == Qt::WaitCursor)
                sawWait = true;
        });
        timer.start();
    }
    QWidget* control;
    QTimer timer;
    bool sawWait = false;
};

// Counts the data module's work callbacks.
struct WorkCount {
    explicit WorkCount(TDM& dm)
    {
        dm.SetOnWorkStart([this] { ++starts; });
        dm.SetOnWorkEnd([this] { ++ends; });
    }
    int starts = 0;
    int ends = 0;
};
