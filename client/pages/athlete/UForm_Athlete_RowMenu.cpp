// The row menu the related-record lists share, and the set-up of the record
// tabs' own controls by topic.
#include "UForm_Athlete.h"

#include "FormHelpers.h"
#include "ItemListView.h"

#include <QAction>
#include <QMenu>

void TFrmAthlete::createRecordTabControls()
{
    pmDeleteList = new QMenu(this);
    pmDeleteList->setObjectName(QStringLiteral("pmDeleteList"));
    mDeleteListItem = pmDeleteList->addAction(QStringLiteral("删除记录或关联或解除关联"));
    mDeleteListItem->setObjectName(QStringLiteral("mDeleteListItem"));
    mDeleteListItem->setData(0);
    connect(mDeleteListItem, &QAction::triggered, this, [this] { mDeleteListItemClick(mDeleteListItem); });
    createGameResultControls();
    createBatchControls();
    createResultImportControls();
    createSubjectControls();
    createLevelControls();
    createMedicalControls();
}

void TFrmAthlete::SetDeleteKind(int kind)
{
    mDeleteListItem->setData(kind);
}

int TFrmAthlete::DeleteKind() const
{
    return mDeleteListItem ? mDeleteListItem->data().toInt() : 0;
}

void TFrmAthlete::PopupDeleteMenu(TItemListView* list)
{
    pmDeleteList->popup(list->viewport()->mapToGlobal(ListResultMouse));
}

void TFrmAthlete::OfferRowDelete(TItemListView* list, int kind)
{
    SetDeleteKind(kind);
    // Only a page that may change records offers the delete.
    if (PageEditMode == 3)
        PopupDeleteMenu(list);
}

void TFrmAthlete::TrackListPointer(TItemListView* list)
{
    new PointerRelay(list->viewport(), [this, list](const QPoint& at) { ListResultMouseMove(list, at); });
}

void TFrmAthlete::AttachDeleteContextMenu(TItemListView* list, std::function<int()> kind)
{
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A list that names no kind now has no menu, so its right-click picks nothing either.
    const auto offered = [kind] { return kind() > 0; };
    new RightClickPicksItem(list, offered);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, kind, offered](const QPoint& at) {
        if (!offered())
            return;
        SetDeleteKind(kind());
        pmDeleteList->popup(list->viewport()->mapToGlobal(at));
    });
}
