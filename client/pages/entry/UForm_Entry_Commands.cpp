// The entry page's athlete entry commands under the quota kinds, the undo and
// the event click that takes over the chosen entry.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QComboBox>
#include <QListWidgetItem>
#include <QMenu>
#include <QTreeWidget>

// Sends the entry page's athlete commands to the entry function and brings the page up to date
// with the reply. The quota commands differ in the flags they hand to entryCommand, which checks
// game and team, sends the request and passes the reply to afterEntry. Pairing takes two steps:
// openPairing loads the candidates and locks the page's lists, then a clicked row leaves its id in
// CurEntryId for pairingJoin, and closePairing unlocks them. Undo builds its own request, lowers
// the event count and refills the tree by the user's role.
int EntryNumber(const QString& text, int fallback)
{
    return WholeNumberOr(text, fallback);
}

// Guards entryCommand and openPairing; the caller's message serves only for the missing game. "XX"
// counts as no team, just like an empty id. The undo does not pass through here: it tests the game
// itself, and its request carries no delegation.
bool TFrmEntry::entryAllowed(const char* gameMessage)
{
    if (CurGameId == 0) {
        DialogService::ShowMessage(QString::fromUtf8(gameMessage));
        return false;
    }
    if (AthleteDelegationId.isEmpty() || AthleteDelegationId == QLatin1String("XX")) {
        DialogService::ShowMessage(QStringLiteral("请先选择报名队伍！"));
        return false;
    }
    return true;
}

// Takes plain ids instead of page state and sends them unchecked, so the caller must make sure of
// the game first.
JsonValue EntryUndoRequest(const QString& gameId, const QString& sportId, const QString& eventId,
                           const QString& athleteId, int dataSet)
{
    JsonValue request = EntryPageRequest("7", "entryundo");
    request.add("gameid", gameId);
    request.add("sportid", sportId);
    request.add("eventid", eventId);
    request.add("athleteid", athleteId);
    request.add("testmode", QString::number(dataSet));
    return request;
}

// Holds what identifies the entry, all from the page's current selection; entryCommand adds the
// flags. Call it after entryAllowed, since a missing game would go out as "0".
JsonValue TFrmEntry::entryRequest() const
{
    JsonValue request = EntryPageRequest("5", "entryathlete");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurEventSportId);
    request.add("eventid", CurEventId);
    request.add("athleteid", CurAthleteId);
    request.add("delegationid", AthleteDelegationId);
    return request;
}

// False means that the check refused or the call failed. Either way the message has been shown,
// and CurEntryId, CurEntryNo and the event count are as before, because afterEntry has not run.
bool TFrmEntry::entryCommand(const char* gameMessage, const char* teamMember, const QString& quotaKind,
                             const char* reserved, int entryId)
{
    if (!entryAllowed(gameMessage))
        return false;
    JsonValue request = entryRequest();
    // The blank keys are sent rather than left out, so every command's request has the same set of
    // keys.
    request.add("partnerno", "");
    request.add("partnername", "");
    for (const char* key : {"result", "result2", "result3", "result4", "result5", "rankno"})
        request.add(key, "");
    request.add("isreserved", reserved);
    request.add("isteammember", teamMember);
    request.add("isnonquota", quotaKind);
    request.add("entryid", QString::number(entryId));
    request.add("testmode", QString::number(EntryDataSet));
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    afterEntry(reply);
    Layout_PairingList->hide();
    // Relies on afterEntry having selected the row of CurEventIndex; called earlier, the click
    // would work on whatever row was current.
    ListEntryItemClick(ListEntry->currentItem());
    return true;
}

void TFrmEntry::afterEntry(const JsonValue* reply)
{
    CurEntryId = EntryNumber(DM->ValueText(reply, 0, QStringLiteral("entryid")));
    CurEntryNo = EntryNumber(DM->ValueText(reply, 0, QStringLiteral("entryno")));
    ++EnteredEventCount;
    // The count is raised first, so an athlete's first entry, 0 to 1, already enables the panel.
    plAthleteInfo->setEnabled(EnteredEventCount >= 1);
    ListEntry->setCurrentRow(CurEventIndex);
    if (QListWidgetItem* item = ListEntry->currentItem())
        LoadEventInfo(item);
    // "XX" is no real id: the next event click refills the tree.
    TreeGroupId = QStringLiteral("XX");
    TreeEventId = QStringLiteral("XX");
}

// asMember decides which item of the pairing menu is live: true enables the pair entry, false the
// reserve. It is settled here because the menu opens later, from a click on a row.
void TFrmEntry::openPairing(const char* gameMessage, bool asMember)
{
    if (!entryAllowed(gameMessage))
        return;
    Layout_Entry->hide();
    Layout_Result->hide();
    LoadPairingList(CurGameId, CurEventSportId, AthleteDelegationId, CurAthleteId, CurEventId);
    mPairingEntry->setEnabled(asMember);
    mPairingReserve->setEnabled(!asMember);
}

void TFrmEntry::mEntryPairClick()
{
    openPairing("赛事信息不明确，无法报名！", true);
}

void TFrmEntry::mEntryReservedClick()
{
    openPairing("赛事信息不明确，报名！", false);
}

// On success the sports, athlete and event lists are disabled, so that no click in them changes
// the selection which pairingJoin will send. closePairing is the counterpart that enables them
// again.
void TFrmEntry::LoadPairingList(int GameId, const QString& SportId, const QString& DelegationId,
                                const QString& AthleteId, const QString& EventId)
{
    // The count stands for the athlete's events: a load that fails keeps it.
    const int entered = EnteredEventCount;
    EnteredEventCount = 0;
    if (AthleteId.isEmpty()) {
        EnteredEventCount = entered;
        DialogService::ShowMessage(QStringLiteral("运动员信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
        return;
    }
    JsonValue request = EntryPageRequest(nullptr, nullptr);
    request.add("gameid", QString::number(GameId));
    request.add("sportid", SportId);
    request.add("eventid", EventId);
    request.add("athleteid", AthleteId);
    request.add("delegationid", DelegationId);
    request.add("testmode", QString::number(EntryDataSet));
    request.add("functitle", "paringlist");
    const JsonValue* reply = CallEntryFunction(request);
    {
        // The braces end the fill before the reply is judged, so neither the message nor the shown
        // panel comes in the middle of it.
        TItemListView::Fill fill(ListPairing);
        for (int i = 0; reply && i < DM->RowCount(reply); ++i) {
            auto text = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            JsonValue data = JsonValue::object();
            for (const char* key : {"entryid", "entryname", "athletes"})
                data.add(key, text(key));
            ListPairing->AddItem(text("athletes"), text("entryname"), std::move(data));
        }
    }
    if (!reply) {
        EnteredEventCount = entered;
        DialogService::ShowMessage(DM->CallErrorText());
        Layout_PairingList->hide();
        return;
    }
    Layout_PairingList->show();
    for (QWidget* list : {ListSports, ListAthletes, ListEntry})
        list->setEnabled(false);
}

void TFrmEntry::ListPairingItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    // The chosen row's id replaces the page's current entry id; pairingJoin sends it as the entry
    // to join.
    CurEntryId = EntryNumber(TDM::ListItemData(Item, "entryid"));
    // The main window hosts LayoutForm, not the page itself.
    if (ListPairing->isVisible())
        pmPairingDo->popup(ListPairing->viewport()->mapToGlobal(PairingMousePoint));
}

// The point is in viewport coordinates, as the event filter watches the viewport;
// ListPairingItemClick maps it to the screen for the menu.
void TFrmEntry::ListPairingMouseMove(const QPoint& Point)
{
    PairingMousePoint = Point;
}

void TFrmEntry::closePairing()
{
    Layout_PairingList->hide();
    for (QWidget* list : {ListSports, ListAthletes, ListEntry})
        list->setEnabled(true);
}

// closePairing runs after success and failure alike, otherwise a refused entry would leave the
// three lists disabled.
void TFrmEntry::pairingJoin(const char* reserved)
{
    if (!entryCommand("赛事信息不明确，报名！", "0", QStringLiteral("0"), reserved, CurEntryId))
        Layout_PairingList->hide();
    closePairing();
}

void TFrmEntry::mPairingEntryClick()
{
    pairingJoin("0");
}

void TFrmEntry::mPairingReserveClick()
{
    pairingJoin("1");
}

// Leaves the pairing step only; an existing entry is withdrawn by mEntryDeleteClick.
void TFrmEntry::mEntryCancelClick()
{
    closePairing();
}

void TFrmEntry::mEntryNewClick()
{
    entryCommand("赛事信息不明确！", "0", QStringLiteral("0"));
}

// One menu item, two quota kinds: "7" when the sport has enableprepare set, otherwise "2".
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

// With no choice, index -1, the previous team stays in force.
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
    if (!CallEntryFunction(
            EntryUndoRequest(QString::number(CurGameId), CurEventSportId, CurEventId, CurAthleteId, EntryDataSet))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Held at zero, because LoadPairingList may have set the count to 0 before.
    EnteredEventCount = std::max(0, EnteredEventCount - 1);
    ListAthletesItemClick(ListAthletes->currentItem());
    refillTreeAfterUndo();
}

// The question is asked only here; mEntryDeleteClick itself withdraws the entry without asking.
void TFrmEntry::btnDeleteEntryClick()
{
    if (DialogService::Confirm(QStringLiteral("继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？")) == DialogService::Yes)
        mEntryDeleteClick();
}

// Roles 22 and 27 get the tree of the current event, and the group is passed only when there is no
// event. Roles 20, 24 and 30 get the whole event group, narrowed to a unit or school. Other roles
// keep the tree as it is.
void TFrmEntry::refillTreeAfterUndo()
{
    const LoginRecord& login = DM->Login;
    const int role = login.userflag;
    if (role == 22 || role == 27) {
        TreeEventId = CurEventId;
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, CurEventId.isEmpty() ? EventGroupId : QString(),
                          CurEventId, QString(), EntryDataSet);
    } else if (role == 20 || role == 24 || role == 30) {
        TreeGroupId = EventGroupId;
        // Source type 21 with role 30 and a school name narrows by school; type 20, or an empty
        // school name, falls back to the unit.
        const bool school = CurEntrySourceType > 20 && role == 30 && !login.schoolname.isEmpty();
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, EventGroupId, QString(),
                          school ? login.schoolname : login.unit, EntryDataSet);
    }
}
