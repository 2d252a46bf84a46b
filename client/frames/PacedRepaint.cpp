#include "PacedRepaint.h"

#include <QCoreApplication>

TPacedRepaint::TPacedRepaint(std::initializer_list<QWidget*> shown)
{
    // A control held already stays as it is.
    for (QWidget* widget : shown)
        if (widget && widget->updatesEnabled())
            Shown.emplace_back(widget);
    Hold(true);
}

TPacedRepaint::~TPacedRepaint()
{
    End();
}

void TPacedRepaint::End()
{
    Hold(false);
    Shown.clear();
}

void TPacedRepaint::Hold(bool held)
{
    // Held controls ignore update and repaint; the window system's own paint
    // events still draw them, so nothing shows through.
    for (const QPointer<QWidget>& widget : Shown)
        if (widget)
            widget->setUpdatesEnabled(!held);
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
