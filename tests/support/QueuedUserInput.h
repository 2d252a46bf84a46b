#pragma once
// A user's click as the window system brings it: queued with the window
// system's events, so that a loop that processes events without user input
// holds it until input is processed again. QTest's clicks are delivered at
// once, and a posted event is delivered by any loop.

#include <qpa/qwindowsysteminterface.h>

#include <QWidget>
#include <QWindow>

inline void QueueUserClick(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint local = widget->rect().center();
    const QPointF inWindow = widget->mapTo(top, local);
    const QPointF global = widget->mapToGlobal(local);
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), inWindow, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), inWindow, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}
