// The entry page's smart entry message: athletes and one event picked by
// double clicks, composed into the server's message language and sent.
#include "UForm_Entry.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>

void TFrmEntry::ListAthletesDblClick()
{
    QListWidgetItem* item = ListAthletes->currentItem();
    if (!item || !item->isSelected())
        return;
    if (EntryMode != 1 && SportParameter("inentrytime") == 0)
        return;
    QString name = TDM::ListItemData(item, "name");
    for (const char* mark : {"*", "⊙", "★", "◎"})
        name = TDM::ReplaceInText(name, QString::fromUtf8(mark), QString());
    // The message box comes up with the first athlete picked for it.
    plEntry_Msg->show();
    const int at = EntryMessageNames.indexOf(name);
    if (at >= 0)
        EntryMessageNames.removeAt(at);
    else
        EntryMessageNames << name;
    ComposeEntryMessage();
}

void TFrmEntry::btnSendMsgClick()
{
    const QString text = edtMsg->text().trimmed();
    btnSendMsg->setCursor(Qt::WaitCursor);
    // The data module refuses an empty message with its own word.
    DM->ParseMessage(text);
    btnSendMsg->unsetCursor();
    if (text.isEmpty())
        return;
    if (DM->CallErrorCode() != 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    EntryMessageNames.clear();
    edtMsg->clear();
    CurEventTitle.clear();
    if (CurEventIndex >= 0 && CurEventIndex < ListEntry->count()) {
        ListEntry->setCurrentRow(CurEventIndex);
        LoadEventInfo(ListEntry->item(CurEventIndex));
    }
    TreeGroupId = QStringLiteral("XX");
    TreeEventId = QStringLiteral("XX");
    ListEntryItemClick(ListEntry->currentItem());
}
