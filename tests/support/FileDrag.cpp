/*
 * Plays a file drag by sending Qt's drag events to the target's top-level window. The entry points
 * differ in the position, the source's behaviour and whether the files are released, and share one
 * function. It scrolls the target into view, sends an enter and two moves, then a drop if the drag
 * was taken and a leave otherwise. A window that cannot take a drag gets no events, and the result
 * keeps its defaults.
 */
#include "FileDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QScrollArea>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace filedrag {

namespace {

void scrollIntoView(QWidget* target)
{
    // Goes on past the first scroll area, so nested ones are scrolled too, from the innermost
    // outwards.
    for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(target, 0, 0);
}

Outcome dragAndMaybeDrop(QWidget* target, const QPoint& at, const QStringList& paths, Qt::DropActions offered,
                         bool release, Source source = Source::Stays)
{
    Outcome out;
    QWidget* top = target->window();
    scrollIntoView(target);
    // Lets pending layout and scroll events run before the point is mapped; mapped earlier, it
    // could miss the target.
    QApplication::processEvents();
    QWindow* window = top->windowHandle();
    if (!window || !top->isVisible() || !QTest::qWaitForWindowExposed(top))
        return out;
    // A window under a modal one takes no drag.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != top)
        return out;
    const QPoint point = target->mapTo(top, at);
    out.under = top->childAt(point);

    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);

    // The source's first position: an enter and a move; a second position
    // carries what the window answered the first.
    QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    Qt::DropAction answered = Qt::IgnoreAction;
    // The first move goes out unanswered. If the window accepts it with a copy, the second move
    // starts out accepted with that copy, and a widget that refuses has to say so itself.
    for (int position = 0; position < 2; ++position) {
        QDragMoveEvent move(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
        if (answered != Qt::IgnoreAction) {
            move.setDropAction(answered);
            move.accept();
        }
        QCoreApplication::sendEvent(window, &move);
        answered = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    out.action = answered;
    // The answer must be among the offered actions: a move answered to a source that offers only a
    // copy shares no bit with it and counts as refused.
    out.taken = answered != Qt::IgnoreAction && (answered & offered);
    // A drag that is refused or only hovers ends with a leave, so that the widgets can undo their
    // drag state.
    if (!out.taken || !release) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return out;
    }
    // An ended source still names its formats, but its file list reads empty.
    QMimeData gone;
    gone.setData(QStringLiteral("text/uri-list"), QByteArray());
    QDropEvent drop(QPointF(point), offered, source == Source::Stays ? &data : &gone, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    out.dropped = drop.isAccepted();
    return out;
}

}  // namespace

Outcome DragFiles(QWidget* target, const QStringList& paths, Qt::DropActions offered, Source source)
{
    return dragAndMaybeDrop(target, target->rect().center(), paths, offered, true, source);
}

Outcome DragFilesAt(QWidget* target, const QPoint& at, const QStringList& paths, Qt::DropActions offered)
{
    return dragAndMaybeDrop(target, at, paths, offered, true);
}

Outcome HoverFiles(QWidget* target, const QStringList& paths, Qt::DropActions offered)
{
    return dragAndMaybeDrop(target, target->rect().center(), paths, offered, false);
}

}  // namespace filedrag
