#include "BusyCursor.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

TBusyCursor::TBusyCursor(std::function<bool()> busy, int delayMs, QObject* owner)
    : QObject(owner), Busy(std::move(busy)), delay(new QTimer(this))
{
    delay->setSingleShot(true);
    delay->setInterval(delayMs);
    connect(delay, &QTimer::timeout, this, &TBusyCursor::showNow);
    // Every pass of an event loop looks: inside a call's local loop as well
    // as in the main loop once the program is idle again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TBusyCursor::check);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &TBusyCursor::check);
    }
}

TBusyCursor::~TBusyCursor()
{
    restore();
}

void TBusyCursor::check()
{
    if (Busy()) {
        if (!shown && !delay->isActive())
            delay->start();
        return;
    }
    delay->stop();
    restore();
}

void TBusyCursor::showNow()
{
    if (shown || !Busy() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    shown = true;
}

void TBusyCursor::restore()
{
    if (!shown)
        return;
    shown = false;
    QGuiApplication::restoreOverrideCursor();
}
