#pragma once
// Counts the layout requests a widget receives while it is watched.
#include <QEvent>
#include <QObject>

struct LayoutRequestCount : QObject {
    int requests = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        requests += event->type() == QEvent::LayoutRequest;
        return false;
    }
};
