#pragma once
// A right-click on an item view as the window system delivers it: the press,
// then the context-menu event on the viewport, then the release. QTest's
// right-button click alone sends no context-menu event.

#include "WaitUntil.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

inline void rightClickAt(QAbstractItemView* view, const QPoint& at)
{
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
}

inline void rightClickItem(QAbstractItemView* view, const QModelIndex& index)
{
    rightClickAt(view, view->visualRect(index).center());
}

inline void leftClickItem(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// A double click on an item as the window system delivers it: a click, then
// the second press as a double-click event, then its release.
inline void doubleClickItem(QAbstractItemView* view, const QModelIndex& index)
{
    QWidget* viewport = view->viewport();
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(viewport, &second);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The centre of a tree's item, its branch opened and scrolled into sight.
inline QPoint shownItemPoint(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
}

inline void leftClickAt(QAbstractItemView* view, const QPoint& at)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A point of the viewport below its last row.
inline QPoint belowTheRows(const QAbstractItemView* view, const QModelIndex& last)
{
    return QPoint(view->visualRect(last).left() + 4, view->visualRect(last).bottom() + 8);
}

// The pop-up menu the last gesture opened; null when none is open.
inline QMenu* openedMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The item of the open menu chosen with the mouse; false when the menu is not
// open or does not show the item.
inline bool chooseMenuItem(QMenu* menu, QAction* item)
{
    if (!menu || !menu->isVisible() || !item->isVisible() || !menu->actions().contains(item))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return waitUntil([&] { return !menu->isVisible(); }, 2000);
}
