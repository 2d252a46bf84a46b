#pragma once
// The controls that show a long loop's progress take every row's value but
// are drawn at a pace the eye can follow. A counter's new text is drawn at
// the next look at the event queue and a progress bar repaints at once: on
// every row of a batch that costs as much as a short server call.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

class TPacedRepaint {
public:
    explicit TPacedRepaint(std::initializer_list<QWidget*> shown);
    // Ends the pace (the destructor ends it too): the controls are drawn once
    // more with the next events, and as they change from then on.
    ~TPacedRepaint();
    void End();
    TPacedRepaint(const TPacedRepaint&) = delete;
    TPacedRepaint& operator=(const TPacedRepaint&) = delete;

    // Lets the window process its pending events, user input excluded. The
    // controls are drawn with the first call's events and held after them,
    // then drawn whenever the pace has passed since they last were, or at
    // once after one was moved or resized.
    void ProcessEvents();
    // Lets the controls draw now, the pace starting again at the next call:
    // a dialog over the batch stands above its latest values.
    void DrawNow();

    static constexpr qint64 kPaceMs = 40;

private:
    class TGeometryWatch;
    void Hold(bool held);

    std::vector<QPointer<QWidget>> Shown;
    QElapsedTimer Drawn;
    std::unique_ptr<TGeometryWatch> Watch;
};
