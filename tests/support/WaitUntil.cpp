/*
 * Both helpers run the calling thread's event loop by hand, one bounded by time and the other by
 * passes.
 */
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        // One last look, as the condition may have come true since the loop tested it.
        if (timer.elapsed() > timeoutMs)
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

int passesUntilSettled(const std::function<int()>& count, int boundPasses)
{
    for (int pass = 1; pass <= boundPasses; ++pass) {
        // Counts of 3, then 5, then 5 again return 2: the first pass changed the count and the
        // second did not.
        const int before = count();
        QCoreApplication::processEvents();
        if (count() == before)
            return pass;
    }
    return -1;
}
