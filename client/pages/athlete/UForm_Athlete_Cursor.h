#pragma once
// The wait cursor over the athlete page's list and query button while one
// load runs; the default cursor comes back on every path.

#include <QList>
#include <QWidget>

#include <initializer_list>

class AthleteWaitCursor {
public:
    explicit AthleteWaitCursor(std::initializer_list<QWidget*> widgets) : Widgets(widgets)
    {
        for (QWidget* w : Widgets)
            w->setCursor(Qt::WaitCursor);
    }
    ~AthleteWaitCursor()
    {
        for (QWidget* w : Widgets)
            w->unsetCursor();
    }
    AthleteWaitCursor(const AthleteWaitCursor&) = delete;
    AthleteWaitCursor& operator=(const AthleteWaitCursor&) = delete;

private:
    QList<QWidget*> Widgets;
};
