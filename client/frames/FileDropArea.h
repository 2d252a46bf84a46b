#pragma once
// A drop target of a page: it hands the dropped local files to the
// page, which decides whether the drag is taken and what the drop does.

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <functional>

// The local files of a drag, as every drop target of the pages reads them.
// The window system fetches a drop's data from the source once more at the
// release, and a source that ends with the release (a program run for one
// drag) gives nothing by then: the files of the drag the target took stand
// in for them, so that the drop does what the drag showed it would.
class TDragFiles {
public:
    static QStringList LocalFiles(const QMimeData* data)
    {
        QStringList files;
        if (data)
            for (const QUrl& url : data->urls())
                if (url.isLocalFile())
                    files << url.toLocalFile();
        return files;
    }

    // An enter or move: the files dragged, kept for the drop.
    QStringList Over(const QMimeData* data)
    {
        dragged = LocalFiles(data);
        return dragged;
    }

    void Left() { dragged.clear(); }

    // The drop's data, or data with the files of the drag when the drop
    // carries none; valid until the next drop.
    const QMimeData* Dropped(const QMimeData* data)
    {
        const QStringList kept = dragged;
        dragged.clear();
        if (!LocalFiles(data).isEmpty() || kept.isEmpty())
            return data;
        QList<QUrl> urls;
        for (const QString& file : kept)
            urls << QUrl::fromLocalFile(file);
        standIn.setUrls(urls);
        return &standIn;
    }

    QStringList DroppedFiles(const QMimeData* data) { return LocalFiles(Dropped(data)); }

private:
    QStringList dragged;
    QMimeData standIn;
};

class TFileDropArea : public QLabel {
public:
    using Judge = std::function<bool(const QStringList&)>;
    using Drop = std::function<void(const QStringList&)>;

    TFileDropArea(const QString& caption, QWidget* parent, Judge judge, Drop drop)
        : QLabel(caption, parent), judge(std::move(judge)), drop(std::move(drop))
    {
        setAcceptDrops(true);
        setFrameShape(QFrame::Box);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setMinimumHeight(60);
    }

    static QStringList LocalFiles(const QMimeData* data) { return TDragFiles::LocalFiles(data); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { take(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { take(event); }
    void dragLeaveEvent(QDragLeaveEvent*) override { files.Left(); }
    void dropEvent(QDropEvent* event) override
    {
        const QStringList dropped = files.DroppedFiles(event->mimeData());
        event->acceptProposedAction();
        drop(dropped);
    }

private:
    void take(QDropEvent* event)
    {
        if (judge(files.Over(event->mimeData()))) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            files.Left();
            event->ignore();
        }
    }

    Judge judge;
    Drop drop;
    TDragFiles files;
};
