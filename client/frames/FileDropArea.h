#pragma once
// A drop target of a page: it hands the dropped local files to the
// page, which decides whether the drag is taken and what the drop does.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <functional>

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

    static QStringList LocalFiles(const QMimeData* data)
    {
        QStringList files;
        if (data)
            for (const QUrl& url : data->urls())
                if (url.isLocalFile())
                    files << url.toLocalFile();
        return files;
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { take(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { take(event); }
    void dropEvent(QDropEvent* event) override
    {
        const QStringList files = LocalFiles(event->mimeData());
        event->acceptProposedAction();
        drop(files);
    }

private:
    void take(QDropEvent* event)
    {
        if (judge(LocalFiles(event->mimeData()))) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }

    Judge judge;
    Drop drop;
};
