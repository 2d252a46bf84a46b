#pragma once
// Files dropped on a page's drop area as the desktop hands them over, and
// the athlete page's import tab opened as a user opens it.

#include "UForm_Athlete.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace droptest {

// A drag of the files over the area's centre and their drop; whether the
// area took the drag.
inline bool DragAndDrop(QWidget* area, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPoint at = area->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(area, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(area, &dropped);
    return enter.isAccepted();
}

// A double-click on the command row's free space opens the import tab.
inline void OpenAthleteImportTab(TFrmAthlete* page)
{
    QWidget* row = page->plFunc_Athlete;
    const QPoint free(row->width() - 4, 4);
    QWidget* hit = row->childAt(free);
    QTest::mouseDClick(hit ? hit : row, Qt::LeftButton, {}, hit ? hit->mapFrom(row, free) : free);
}

}  // namespace droptest
