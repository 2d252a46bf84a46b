#pragma once
// The wait cursor while the program waits: a server call's local event loop
// keeps user input back, so without a sign the window would look frozen.

#include <QObject>

#include <functional>

class QTimer;

class TBusyCursor : public QObject {
    Q_OBJECT

public:
    // Shows the wait cursor over every window once Busy has held for DelayMs
    // and takes it away at the next pass of an event loop with Busy false.
    TBusyCursor(std::function<bool()> busy, int delayMs, QObject* owner = nullptr);
    ~TBusyCursor() override;

    bool Shown() const { return shown; }

private:
    void check();
    void showNow();
    void restore();

    std::function<bool()> Busy;
    QTimer* delay = nullptr;
    bool shown = false;
};
