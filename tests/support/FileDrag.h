#pragma once
// Files dragged from the desktop onto a widget as the window system hands
// them to Qt: the enter, move and drop events go to the widget's window,
// which picks the deepest widget under the point and lets Qt propagate them.

#include <QStringList>
#include <Qt>

class QWidget;

namespace filedrag {

struct Outcome {
    QWidget* under = nullptr;  // the deepest widget at the drop point
    bool taken = false;        // some widget accepted the drag's move
    bool dropped = false;      // the drop was sent and accepted
    Qt::DropAction action = Qt::IgnoreAction;  // what the window answered the source
};

// What the source still gives at the release: a file window keeps its data
// until the drop is done; a program run for one drag may end with the
// release, and the drop then reads no files.
enum class Source { Stays, EndsAtRelease };

// Scrolls the enclosing scroll areas to the target as a user would, then
// drags the local files to its centre (or at, in its own coordinates) and
// releases them there when the window took the drag; a refused drag is left
// as the source leaves it.
Outcome DragFiles(QWidget* target, const QStringList& paths,
                  Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                  Source source = Source::Stays);
Outcome DragFilesAt(QWidget* target, const QPoint& at, const QStringList& paths,
                    Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);

// The same drag, left again without a drop: what the window answered.
Outcome HoverFiles(QWidget* target, const QStringList& paths,
                   Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);

}  // namespace filedrag
