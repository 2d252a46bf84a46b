// The entry page's athlete entry commands under the quota kinds, the undo and
// the event click that takes over the chosen entry.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "DialogService.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QListWidgetItem>
#include <QTreeWidget>

namespace {

int entryNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

bool TFrmEntry::entryCommand(const char* gameMessage, const char* teamMember, const QString& quotaKind)
{
    if (CurGameId == 0) {
        DialogService::ShowMessage(QString::fromUtf8(gameMessage));
        return false;
    }
    if (AthleteDelegationId.isEmpty() || AthleteDelegationId == QLatin1String("XX")) {
        DialogService::ShowMessage(QStringLiteral("请先选择报名队伍！"));
        return false;
    }
    JsonValue request = EntryPageRequest("5", "entryathlete");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurEventSportId);
    request.add("eventid", CurEventId);
    request.add("athleteid", CurAthleteId);
    request.add("delegationid", AthleteDelegationId);
    request.add("partnerno", "");
    request.add("partnername", "");
    for (const char* key : {"result", "result2", "result3", "result4", "result5", "rankno"})
        request.add(key, "");
    request.add("isreserved", "0");
    request.add("isteammember", teamMember);
    request.add("isnonquota", quotaKind);
    request.add("entryid", "-1");
    request.add("testmode", QString::number(EntryDataSet));
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    CurEntryId = QString::number(entryNumber(DM->ValueText(reply, 0, QStringLiteral("entryid"))));
    CurEntryNo = entryNumber(DM->ValueText(reply, 0, QStringLiteral("entryno")));
    ++EnteredEventCount;
    plAthleteInfo->setEnabled(EnteredEventCount >= 1);
    ListEntry->setCurrentRow(CurEventIndex);
    if (QListWidgetItem* item = ListEntry->currentItem())
        LoadEventInfo(item);
    TreeGroupId = QStringLiteral("XX");
    TreeEventId = QStringLiteral("XX");
    ListEntryItemClick(ListEntry->currentItem());
    return true;
}

void TFrmEntry::mEntryNewClick()
{
    entryCommand("赛事信息不明确！", "0", QStringLiteral("0"));
}

void TFrmEntry::mEntryNonquotaClick()
{
    entryCommand("赛事信息不明确，报名！", "0", SportParameter("enableprepare") ? QStringLiteral("7") : QStringLiteral("2"));
}

void TFrmEntry::mEntrySpecialClick()
{
    entryCommand("赛事信息不明确，报名！", "0", QStringLiteral("4"));
}

void TFrmEntry::mEntrySubstituteClick()
{
    entryCommand("赛事信息不明确，报名！", "0", QStringLiteral("5"));
}

void TFrmEntry::mEntryTeamClick()
{
    entryCommand("赛事信息不明确，报名！", "1", QStringLiteral("0"));
}

void TFrmEntry::mEntryNationalRankClick()
{
    entryCommand("赛事信息不明确，报名！", "0", QStringLiteral("6"));
}

void TFrmEntry::cmbDelegationChange()
{
    const int index = cmbDelegation->currentIndex();
    if (index >= 0 && index < DelegationIdList.size())
        AthleteDelegationId = DelegationIdList.at(index);
}

void TFrmEntry::mEntryDeleteClick()
{
    if (CurGameId == 0) {
        DialogService::ShowMessage(QStringLiteral("赛事信息不明确，报名！"));
        return;
    }
    JsonValue request = EntryPageRequest("7", "entryundo");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurEventSportId);
    request.add("eventid", CurEventId);
    request.add("athleteid", CurAthleteId);
    request.add("testmode", QString::number(EntryDataSet));
    if (!CallEntryFunction(request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    EnteredEventCount = std::max(0, EnteredEventCount - 1);
    ListAthletesItemClick(ListAthletes->currentItem());
    refillTreeAfterUndo();
}

void TFrmEntry::refillTreeAfterUndo()
{
    const LoginRecord& login = DM->Login;
    const int role = login.userflag;
    if (role == 22 || role == 27) {
        TreeEventId = CurEventId;
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, CurEventId.isEmpty() ? CurEventGroupId : QString(),
                          CurEventId, QString(), EntryDataSet);
    } else if (role == 20 || role == 24 || role == 30) {
        TreeGroupId = CurEventGroupId;
        const bool school = CurEntrySourceType > 20 && role == 30 && !login.schoolname.isEmpty();
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, CurEventGroupId, QString(),
                          school ? login.schoolname : login.unit, EntryDataSet);
    }
}

void TFrmEntry::ListEntryItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    const LoginRecord& login = DM->Login;
    auto value = [Item](const char* key) { return TDM::ListItemData(Item, key); };
    CurEventIndex = ListEntry->row(Item);
    CurEventSportId = CurSportId;
    CurEventId = value("eventid");
    CurEventGroupId = value("groupid");
    EventGroupId = CurEventGroupId;
    CurEventTitle = value("eventtitle");
    CurEntryId = value("entryid");
    CurEntryNo = entryNumber(value("entryno"));
    // The entered athletes follow the event (managers) or the group (units).
    const int role = login.userflag;
    const bool byEvent = role == 22 || role == 27 || (role == 20 && CurGameClass == 1);
    if (byEvent && CurEventId != TreeEventId) {
        TreeEventId = CurEventId;
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, QString(), CurEventId, QString(),
                          EntryDataSet);
    } else if (!byEvent && (role == 20 || role == 24 || role == 30 || role == 34) && CurEventGroupId != TreeGroupId) {
        TreeGroupId = CurEventGroupId;
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, CurEventGroupId, QString(), login.unit,
                          EntryDataSet);
    }
}
