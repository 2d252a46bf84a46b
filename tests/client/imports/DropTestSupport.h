#pragma once
// Files dropped on a page's drop area as the desktop hands them over, and
// the athlete page's import tab opened as a user opens it.

#include "FileDrag.h"
#include "UForm_Athlete.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace droptest {

// A drag of the files over the area's centre and their drop, as the
// desktop delivers them to the area's window; whether the area took the drag.
inline bool DragAndDrop(QWidget* area, const QStringList& paths)
{
    return filedrag::DragFiles(area, paths).taken;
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
