#pragma once
// The report window driven as a user drives it, each step timed through the
// event loop: a report opened by a call of the library, the first paint that
// shows its first rows, the first input it answers, a drag of the scroll bar
// to the end, PageUp, PageDown and Ctrl+End, and a find of the last row.
// Nothing here calls into the view to hurry it: the figures wait for what the
// event loop delivers, with a bound far above any machine's time.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include "richview/RichViewEdit.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// The process's thread time of the calling thread: the client's own work,
// without the waits for a server.
inline double WindowDriveThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Watches the view: its viewport's paints from the event loop and the key
// press it answers, each with its time since the start.
class TWindowWatch : public QObject {
public:
    TWindowWatch(QTextEdit& view, const QElapsedTimer& clock) : View(view), Clock(clock)
    {
        view.installEventFilter(this);
        view.viewport()->installEventFilter(this);
    }
    ~TWindowWatch() override
    {
        View.removeEventFilter(this);
        View.viewport()->removeEventFilter(this);
    }

    int Paints = 0;
    int PaintedBarValue = -1;      // the scroll bar's value at the last paint
    double FirstRowsPaintMs = -1;  // the first paint with a table in the document, at the top
    double KeyAnsweredMs = -1;     // the posted key press handled by the view

    // Processes events until the condition holds; false after the bound.
    bool WaitFor(const std::function<bool()>& done, int boundMs = 600000)
    {
        QElapsedTimer bound;
        bound.start();
        while (!done()) {
            if (bound.elapsed() > boundMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }
    // The next paint of the viewport after now.
    bool WaitForPaint(int boundMs = 60000)
    {
        const int before = Paints;
        return WaitFor([&] { return Paints > before; }, boundMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == View.viewport() && event->type() == QEvent::Paint) {
            ++Paints;
            PaintedBarValue = View.verticalScrollBar()->value();
            if (FirstRowsPaintMs < 0 && ShowsFirstRows())
                FirstRowsPaintMs = Clock.nsecsElapsed() / 1e6;
        }
        // The key is timed once the view has handled it: it goes on to the
        // view from here, and the time is read when the view is done.
        if (watched == &View && event->type() == QEvent::KeyPress && !Passing && KeyAnsweredMs < 0) {
            Passing = true;
            QCoreApplication::sendEvent(&View, event);
            Passing = false;
            KeyAnsweredMs = Clock.nsecsElapsed() / 1e6;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The document as Qt holds it: the view's own document() would place what
    // waits, which a paint does not.
    bool ShowsFirstRows() const
    {
        const QTextDocument* doc = View.QTextEdit::document();
        const QScrollBar* bar = View.verticalScrollBar();
        if (bar->value() != bar->minimum())
            return false;
        // A long report's first pages are drawn from a look at its first
        // rows while the document waits for them.
        if (const auto* rich = qobject_cast<const TRichViewEdit*>(&View); rich && rich->ShowsFirstLook())
            return true;
        for (QTextFrame* frame : doc->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame); table && table->rows() > 1)
                return true;
        return false;
    }

    QTextEdit& View;
    const QElapsedTimer& Clock;
    bool Passing = false;
};

struct TWindowFigures {
    double OpenMs = 0;        // the call until the window answers a key posted right after it
    double OpenCpuMs = 0;     // the same span in the client thread's own time
    double FirstPaintMs = 0;  // the call until the first paint that shows the first rows
    double DragMs = 0, PageUpMs = 0, PageDownMs = 0, CtrlEndMs = 0, FindMs = 0;
    bool Reached = true;  // the drag, Ctrl+End and the find reached the document's end
    bool ShowedRows = true;
    // A run that showed no rows has no figures: the other run's stand.
    void KeepBest(const TWindowFigures& other)
    {
        if (!other.ShowedRows)
            return;
        if (!ShowedRows) {
            *this = other;
            return;
        }
        for (auto figure : {&TWindowFigures::OpenMs, &TWindowFigures::OpenCpuMs, &TWindowFigures::FirstPaintMs,
                            &TWindowFigures::DragMs, &TWindowFigures::PageUpMs, &TWindowFigures::PageDownMs,
                            &TWindowFigures::CtrlEndMs, &TWindowFigures::FindMs})
            this->*figure = std::min(this->*figure, other.*figure);
        Reached = Reached && other.Reached;
    }
};

namespace windowdrive {

inline double msOf(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// The slider's handle and groove of the bar, as its style draws them.
inline QRect barPart(QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// One drag of the handle to the bottom of the bar: a press on the handle,
// moves down the groove with the events between them delivered, as a hand's
// moves come, and the release below the groove's end.
inline void dragToBottom(QScrollBar& bar)
{
    constexpr int kMoves = 12;
    const QPoint from = barPart(bar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = barPart(bar, QStyle::SC_ScrollBarGroove);
    const QPoint to(from.x(), bar.height() - 1);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= kMoves; ++i) {
        const int y = from.y() + (groove.bottom() + 1 - from.y()) * i / kMoves;
        QMouseEvent move(QEvent::MouseMove, QPointF(from.x(), y), bar.mapToGlobal(QPointF(from.x(), y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &move);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, to);
}

// Whether the document's end lies in the viewport: read once a step is timed.
inline bool endInSight(QTextEdit& view)
{
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    return view.viewport()->rect().intersects(view.cursorRect(end));
}

// A key through the view's event handling, timed until the paint it brings.
inline double keyUntilPainted(QTextEdit& view, TWindowWatch& watch, Qt::Key key,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QElapsedTimer clock;
    clock.start();
    const int before = watch.Paints;
    QTest::keyClick(&view, key, modifiers);
    watch.WaitFor([&] { return watch.Paints > before; }, 60000);
    return msOf(clock);
}

// The caret and the view back at the top, untimed, painted.
inline void toTop(QTextEdit& view, TWindowWatch& watch)
{
    view.setTextCursor(QTextCursor(view.document()));
    if (view.verticalScrollBar()->value() != view.verticalScrollBar()->minimum()) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
        watch.WaitForPaint();
    }
    QCoreApplication::processEvents();
}

}  // namespace windowdrive

// What a report's opening is: the call that shows the window and writes into
// it, the window's view once shown, the modify button's switch between a
// read-only and an editable document, and the last row's text.
struct TWindowEntry {
    std::function<QTextEdit*()> View;
    std::function<void()> Call;
    std::function<void(bool)> SetEditable;
    QString LastText;
};

// Opens the report by its call and drives the window: a key posted right
// after the call, the first paint, then the drag to the end, PageUp and
// PageDown, Ctrl+End from the top in the editable document (in the read-only
// one the key moves nothing), and a find of the last row's text from the top.
inline TWindowFigures DriveReportWindow(const TWindowEntry& entry)
{
    using namespace windowdrive;
    TWindowFigures out;
    QTextEdit* before = entry.View();
    QElapsedTimer clock;
    std::unique_ptr<TWindowWatch> watch;
    if (before)
        watch = std::make_unique<TWindowWatch>(*before, clock);
    clock.start();
    const double cpuStart = WindowDriveThreadCpuMs();
    entry.Call();
    QTextEdit* shown = entry.View();
    if (!shown) {
        out.Reached = out.ShowedRows = false;
        return out;
    }
    if (shown != before)
        watch = std::make_unique<TWindowWatch>(*shown, clock);
    // The user's first key, right after the call returned.
    QCoreApplication::postEvent(shown, new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
    QCoreApplication::postEvent(shown, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier));
    watch->WaitFor([&] { return watch->KeyAnsweredMs >= 0; });
    out.OpenMs = watch->KeyAnsweredMs;
    out.OpenCpuMs = WindowDriveThreadCpuMs() - cpuStart;
    // A document without a table (a message in its place) never shows rows.
    if (!watch->WaitFor([&] { return watch->FirstRowsPaintMs >= 0; }, 60000)) {
        std::fprintf(stderr, "no rows shown: %s\n", qPrintable(shown->QTextEdit::document()->toPlainText().left(200)));
        out.Reached = out.ShowedRows = false;
        return out;
    }
    out.FirstPaintMs = watch->FirstRowsPaintMs;
    QTextEdit& v = *shown;

    // The drag, until a paint shows the bar at its end; again where the
    // bar's range grew while the end was laid out and the view painted the
    // bar short of its end.
    QScrollBar& bar = *v.verticalScrollBar();
    const auto paintedAtEnd = [&] { return watch->PaintedBarValue == bar.maximum() && bar.value() == bar.maximum(); };
    clock.restart();
    for (int drags = 0; drags < 50; ++drags) {
        dragToBottom(bar);
        const int released = watch->Paints;
        watch->WaitFor([&] { return paintedAtEnd() || (watch->Paints > released && bar.value() != bar.maximum()); },
                       60000);
        if (paintedAtEnd())
            break;
    }
    out.DragMs = msOf(clock);
    out.Reached = endInSight(v);

    out.PageUpMs = keyUntilPainted(v, *watch, Qt::Key_PageUp);
    out.PageDownMs = keyUntilPainted(v, *watch, Qt::Key_PageDown);

    entry.SetEditable(true);
    toTop(v, *watch);
    out.CtrlEndMs = keyUntilPainted(v, *watch, Qt::Key_End, Qt::ControlModifier);
    out.Reached = out.Reached && endInSight(v) && v.textCursor().atEnd();
    entry.SetEditable(false);

    // The find from the top, until the found row is painted.
    toTop(v, *watch);
    clock.restart();
    const int paints = watch->Paints;
    const bool found = v.find(entry.LastText);
    watch->WaitFor([&] { return watch->Paints > paints; }, 60000);
    out.FindMs = msOf(clock);
    out.Reached = out.Reached && found;
    return out;
}
