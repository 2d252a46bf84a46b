// The record panel at its column's width: the column scrolls only downwards,
// so below two columns' width each group's right-hand fields stand under its
// left-hand ones, and the action bar's buttons and the linked lists run on
// in further rows.
#include "UForm_Staff.h"
#include "UForm_Staff_Layout.h"

#include "ResizeGuard.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

using StaffLayout::kGroupSecondColumn;
using StaffLayout::kPanelWidth;
using StaffLayout::kRow;
using StaffLayout::kTwoColumnWidth;

const char* const kDesignedRect = "designedRect";
const char* const kDesignedHeight = "designedHeight";
const char* const kFoldedHeight = "foldedHeight";
const char* const kDesignedTop = "designedTop";

// The place a control was built at, kept the first time it is moved.
QRect designedRect(QWidget* w)
{
    const QVariant kept = w->property(kDesignedRect);
    if (kept.isValid())
        return kept.toRect();
    w->setProperty(kDesignedRect, w->geometry());
    return w->geometry();
}

void setGroupHeight(QWidget* group, int height)
{
    if (group->minimumHeight() == group->maximumHeight())
        group->setFixedHeight(height);
    else
        group->resize(group->width(), height);
}

// One group at the width: two columns as designed, or folded into one.
// Returns whether its height changed.
bool fitGroup(QWidget* group, int width, bool fold)
{
    // The mode sets a group's height anew while it may be folded: a height
    // other than the folded one is the designed height of the mode.
    if (group->height() != group->property(kFoldedHeight).toInt())
        group->setProperty(kDesignedHeight, group->height());
    const int designedHeight = group->property(kDesignedHeight).toInt();
    const int before = group->height();
    QList<QWidget*> left, right;
    for (QObject* o : group->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            (designedRect(w).x() >= kGroupSecondColumn - 4 ? right : left) << w;
    auto widthAt = [width](const QRect& r, int x) { return std::min(r.width(), std::max(0, width - x - 4)); };
    for (QWidget* w : left) {
        const QRect r = designedRect(w);
        w->setGeometry(r.x(), r.y(), widthAt(r, r.x()), r.height());
    }
    if (!fold) {
        for (QWidget* w : right) {
            const QRect r = designedRect(w);
            w->setGeometry(r.x(), r.y(), widthAt(r, r.x()), r.height());
        }
        group->resize(width, group->height());
        setGroupHeight(group, designedHeight);
        group->setProperty(kFoldedHeight, QVariant());
        return group->height() != before;
    }
    // The shown right-hand rows follow the left-hand ones, in their order and without gaps.
    int bottom = 0;
    for (QWidget* w : left)
        if (!w->isHidden())
            bottom = std::max(bottom, designedRect(w).bottom() + 1);
    std::sort(right.begin(), right.end(), [](QWidget* a, QWidget* b) {
        return std::pair(designedRect(a).y(), designedRect(a).x()) < std::pair(designedRect(b).y(), designedRect(b).x());
    });
    int rowTop = bottom + 3, rowY = -1, rowHeight = 0;
    for (QWidget* w : right) {
        const QRect r = designedRect(w);
        if (w->isHidden())
            continue;
        if (r.y() != rowY) {
            rowTop += rowHeight;
            rowY = r.y();
            rowHeight = std::max(kRow, r.height() + 3);
        }
        const int x = r.x() - kGroupSecondColumn + 4;
        w->setGeometry(x, rowTop, widthAt(r, x), r.height());
        bottom = std::max(bottom, rowTop + r.height());
    }
    group->resize(width, group->height());
    const int folded = std::max(designedHeight, bottom + 4);
    setGroupHeight(group, folded);
    group->setProperty(kFoldedHeight, folded);
    return group->height() != before;
}

// Widgets of one row, left to right, running on in rows below where the
// width ends; returns the bottom of the last row.
int flowRow(QList<QWidget*> items, int left, int top, int width, int gap, int rowStep)
{
    std::sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    int right = 0;
    for (QWidget* w : items)
        right = std::max(right, w->x() + w->width());
    bool oneRow = true;
    for (QWidget* w : items)
        oneRow = oneRow && w->y() == top;
    // A row that fits keeps the places it was given.
    if (oneRow && right <= width - 4)
        return items.isEmpty() ? top : top + rowStep;
    int x = left, y = top;
    for (QWidget* w : items) {
        if (x > left && x + w->width() > width - 4) {
            x = left;
            y += rowStep;
        }
        w->move(x, y);
        x += w->width() + gap;
    }
    return y + rowStep;
}

}  // namespace

void TFrmStaff::FitRecordToColumn(bool restack)
{
    RestackAsked = RestackAsked || restack;
    if (FitRecord)
        FitRecord->Run();
}

void TFrmStaff::fitRecordToColumn()
{
    const bool restack = std::exchange(RestackAsked, false);
    const int width = ScrollCoach_Info->viewport()->width();
    const bool fold = width < kTwoColumnWidth;

    // The action bar: its buttons, then the save commands' row under them.
    QWidget* saveRow = plFunc_Athlete->findChild<QWidget*>(QStringLiteral("plSaveButtons"));
    QList<QWidget*> buttons;
    for (QPushButton* b : plFunc_Athlete->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden())
            buttons << b;
    const int barBottom = flowRow(buttons, 10, 4, width, 4, 34);
    if (saveRow)
        saveRow->move(saveRow->x(), std::max(38, barBottom));
    // Extra rows lengthen the bar and move the panel down by as much; one row
    // leaves both as they were set.
    const int designedBar = plFunc_Athlete->property(kDesignedHeight).isValid()
                                ? plFunc_Athlete->property(kDesignedHeight).toInt()
                                : plFunc_Athlete->height();
    const int extra = std::max(0, barBottom - 38);
    const int panelY = plCoach_Info->property(kDesignedTop).isValid() ? plCoach_Info->property(kDesignedTop).toInt()
                                                                      : plCoach_Info->y();
    if (extra > 0) {
        plFunc_Athlete->setProperty(kDesignedHeight, designedBar);
        plCoach_Info->setProperty(kDesignedTop, panelY);
    } else {
        plFunc_Athlete->setProperty(kDesignedHeight, QVariant());
        plCoach_Info->setProperty(kDesignedTop, QVariant());
    }
    plFunc_Athlete->setGeometry(0, 0, width, designedBar + extra);
    const bool moved = plCoach_Info->y() != panelY + extra;
    plCoach_Info->setGeometry(0, panelY + extra, width, plCoach_Info->height());
    lbSchool->resize(std::max(0, width - 150), lbSchool->height());
    lbInfoStatus->move(std::max(0, width - 145), lbInfoStatus->y());

    bool changed = fitGroup(Layout_Base, width, fold);
    for (QWidget* g : {Layout_Judge, Layout_CoachType, Layout_CoachClass, Layout_UserPass, Layout_Coach, Layout_Status,
                       Layout_Impower, Layout_UnitDeclare})
        changed = fitGroup(g, width, fold) || changed;
    if (restack || changed || moved) {
        StackShownGroups();
        // Folded groups may reach past the panel's height: it grows to keep
        // the linked lists their least height under them.
        const int listsTop = plStaffSports->y();
        RecordContentBottom = listsTop + 60 + 30;
        if (plCoach_Info->height() < RecordContentBottom) {
            plCoach_Info->resize(plCoach_Info->width(), RecordContentBottom);
            StackShownGroups();
        }
        // The linked lists run on below each other where they do not fit side by side.
        QList<QWidget*> lists;
        for (QWidget* p : {plStaffSports, plUnitDeclare, plStaffGames, plStaffAthlete})
            if (!p->isHidden())
                lists << p;
        if (!lists.isEmpty()) {
            const int bottom = flowRow(lists, 1, listsTop, width, 4, lists.first()->height() + 4);
            RecordContentBottom = std::max(RecordContentBottom, bottom + 26);
            if (bottom + 26 > plCoach_Info->height())
                plCoach_Info->resize(plCoach_Info->width(), bottom + 26);
        }
    }
    plCoach_Info->parentWidget()->setFixedHeight(plCoach_Info->y() + plCoach_Info->height());
}
