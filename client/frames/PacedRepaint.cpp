#include "PacedRepaint.h"

#include <QCoreApplication>
#include <QEvent>

// A held control that its layout moves or resizes is not drawn where the
// window repaints its new place: it is drawn at the next row, not a pace on.
class TPacedRepaint::TGeometryWatch : public QObject {
public:
    explicit TGeometryWatch(QElapsedTimer& drawn) : Drawn(drawn) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            Drawn.invalidate();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& Drawn;
};

TPacedRepaint::TPacedRepaint(std::initializer_list<QWidget*> shown)
    : Watch(std::make_unique<TGeometryWatch>(Drawn))
{
    // A control held already stays as it is.
    for (QWidget* widget : shown)
        if (widget && widget->updatesEnabled()) {
            Shown.emplace_back(widget);
            widget->installEventFilter(Watch.get());
        }
    // Held from the first row's events on: a control just shown is laid out
    // and drawn before that, in place.
}

TPacedRepaint::~TPacedRepaint()
{
    End();
}

void TPacedRepaint::End()
{
    Hold(false);
    for (const QPointer<QWidget>& widget : Shown)
        if (widget)
            widget->removeEventFilter(Watch.get());
    Shown.clear();
}

void TPacedRepaint::Hold(bool held)
{
    // Held controls ignore update and repaint: they show what they last drew
    // until they are drawn again.
    for (const QPointer<QWidget>& widget : Shown)
        if (widget)
            widget->setUpdatesEnabled(!held);
}

void TPacedRepaint::DrawNow()
{
    // Enabled again, each control asks for its drawing at once.
    Hold(false);
    Drawn.invalidate();
}

void TPacedRepaint::ProcessEvents()
{
    const bool due = !Drawn.isValid() || Drawn.elapsed() >= kPaceMs;
    if (due) {
        Hold(false);
        Drawn.start();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (due)
        Hold(true);
}
