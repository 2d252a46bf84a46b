#pragma once
// A right-click on an item view as the window system delivers it: the press,
// then the context-menu event on the viewport, then the release. QTest's
// right-button click alone sends no context-menu event.

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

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

// A point of the viewport below its last row.
inline QPoint belowTheRows(const QAbstractItemView* view, const QModelIndex& last)
{
    return QPoint(view->visualRect(last).left() + 4, view->visualRect(last).bottom() + 8);
}
