#pragma once
// Counts the events of one type that widgets get while the counter lives:
// the tests' and the benchmarks' one counter, of paintings or of resizes.
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <initializer_list>

class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, std::initializer_list<QWidget*> watched) : type(type)
    {
        for (QWidget* w : watched)
            w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type;
};

class PaintCounter : public EventCounter {
public:
    explicit PaintCounter(QWidget* watched) : EventCounter(QEvent::Paint, {watched}) {}
    int& paints = count;
};
