#pragma once
// The one guard of a resize handler that sizes what it watches, or what lies
// inside it. The handler's sizing resizes the watched controls again, at once
// or through the layouts and scroll boxes around them once it has returned,
// and asks for layouts the event loop runs next: that is its own change, and
// it does not run the handler again. So the handler never runs while it runs,
// nor again where the watched controls stand as they stood at one of its runs
// or as a run left them, until the event loop has handled what its last run
// asked for. Where a least size follows the size given (a scroll bar that
// comes and goes), each run would otherwise lead into the next without end:
// deeper on the stack until the program dies, or pass after pass.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

class ResizeGuard : public QObject {
public:
    ResizeGuard(QObject* owner, std::function<void()> handler) : QObject(owner), Handler(std::move(handler)) {}

    // The controls whose resizes call Resized.
    void Watch(QWidget* control)
    {
        if (std::find(Watched.begin(), Watched.end(), control) == Watched.end())
            Watched.emplace_back(control);
    }
    void Unwatch(QWidget* control) { Watched.erase(std::remove(Watched.begin(), Watched.end(), control), Watched.end()); }

    // For every resize of a watched control.
    void Resized()
    {
        if (Running)
            return;
        std::vector<QSize> now = standing();
        if (std::find(Seen.begin(), Seen.end(), now) != Seen.end())
            return;
        run(std::move(now));
    }

    // Where the page asks for the sizing itself, having changed what the
    // handler reads: it runs unless it is running.
    void Run()
    {
        if (!Running)
            run(standing());
    }

private:
    void run(std::vector<QSize> now)
    {
        Seen.push_back(std::move(now));
        Running = true;
        Handler();
        Running = false;
        Seen.push_back(standing());
        // Queued behind the layout requests its sizing has posted.
        ++Queued;
        QTimer::singleShot(0, this, [this] {
            if (--Queued == 0)
                Seen.clear();
        });
    }

    // Each watched control's size and least size.
    std::vector<QSize> standing() const
    {
        std::vector<QSize> sizes;
        for (const QPointer<QWidget>& w : Watched)
            if (w) {
                sizes.push_back(w->size());
                sizes.push_back(w->minimumSizeHint());
            }
        return sizes;
    }

    std::function<void()> Handler;
    std::vector<QPointer<QWidget>> Watched;
    // Where the watched controls stood at the runs, and after them, whose
    // requests the event loop has not handled yet.
    std::vector<std::vector<QSize>> Seen;
    int Queued = 0;
    bool Running = false;
};
