// The entry page's athlete list, an athlete's events and the refresh of one event.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>

namespace {

// Loads the athletes of a sport, the events of one athlete and fresh values for a single event
// into ListAthletes and ListEntry. Each row carries a caption, a detail text and a JSON object of
// reply fields. Loading athletes also resets the event list; LoadEventList then fills it and
// counts the entered events in EnteredEventCount, which LoadEventInfo reads later. Calls that fail
// disable plAthleteInfo, so that panel does not stay usable on old data.
const QString kNoGame = QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
const QString kNoAthlete = QStringLiteral("运动员信息不明确，不能查询！\r\r请从有效的功能入口进入！");

// Reply columns copied under the same names into each athlete row's data. groupname is not among
// them: it appears only in the caption.
constexpr const char* kAthleteKeys[] = {"athleteid", "name",    "athletetype", "unit",     "sport",   "idcard",
                                        "birthyear", "gender",  "coach",       "statusint", "groupid", "delegationid"};
// The full set stored on loading. The refresh set below lacks eventtitle, enableprepare and
// unitedflag, so these three stay in the row's data as first loaded.
constexpr const char* kEventKeys[] = {"athleteid",     "eventid",    "groupid",       "eventtype",   "resulttype",
                                      "eventtitle",    "teamflag",   "enablenonquota", "specialflag", "enableprepare",
                                      "reserveflag",   "unitedflag", "substituteflag", "entryflag",  "entryid",
                                      "entryno",       "isreserved", "isnonquota",    "isteammember", "impowerflag"};
// The keys the event refresh rewrites; the item's others keep their values.
constexpr const char* kEventInfoKeys[] = {"athleteid",   "eventid",     "groupid",       "eventtype",  "resulttype",
                                          "teamflag",    "enablenonquota", "specialflag", "reserveflag",
                                          "substituteflag", "entryflag", "entryid",      "entryno",    "isreserved",
                                          "isnonquota",  "isteammember", "impowerflag"};

// The item's data with the reply row's value of each key set.
JsonValue withRowValues(JsonValue data, const JsonValue* reply, int row, const char* const* keys, std::size_t count)
{
    // Kept keys are copied first and the rewritten ones added afterwards, so a rewritten key does
    // not end up in the object twice. With old data {eventtitle, entryflag "0"} and a reply
    // entryflag of "1", the result keeps eventtitle and holds entryflag "1".
    JsonValue out = JsonValue::object();
    std::vector<std::string> written;
    for (std::size_t k = 0; k < count; ++k)
        written.emplace_back(keys[k]);
    // Data that is no object contributes nothing. LoadEventList relies on this when it passes an
    // empty JsonValue to get a row made of reply values alone.
    for (std::size_t i = 0; data.isObject() && i < data.size(); ++i)
        if (std::find(written.begin(), written.end(), data.keyAt(i)) == written.end())
            out.add(data.keyAt(i), data.at(i));
    for (std::size_t k = 0; k < count; ++k)
        out.add(keys[k], DM->ValueText(reply, row, QString::fromLatin1(keys[k])));
    return out;
}

}  // namespace

// Refuses only a game id of 0. Past that check it runs to the end whether or not the call
// succeeds, so lists, labels and cursors are brought up to date in both cases.
void TFrmEntry::LoadAthleteList(int GameId, const QString& SportId)
{
    if (GameId == 0) {
        DialogService::ShowMessage(kNoGame);
        return;
    }
    JsonValue request = EntryPageRequest("2", "athletelist");
    request.add("gameid", QString::number(GameId));
    request.add("sportid", SportId);
    const QString delegation = edtEntryDelegations->text().trimmed();
    // A hidden filter may still hold text from earlier use, so only a filter the user can see
    // narrows the list. The same holds for the group combo below.
    if (!edtEntryDelegations->isHidden() && !delegation.isEmpty())
        request.add("delegationname", delegation);
    if (!cmbEntryGroups->isHidden() && cmbEntryGroups->currentIndex() >= 0)
        request.add("groupname", cmbEntryGroups->currentText());
    request.add("queryflag", EntryMode == 0 ? "1" : "0");
    request.add("testmode", QString::number(EntryDataSet));
    // There is no return between here and the matching unsetCursor, so a failed call also gives
    // the normal cursor back.
    ListSports->setCursor(Qt::WaitCursor);
    const JsonValue* reply = CallEntryFunction(request);
    {
        // The Fill object lives for this block only. It is created for a failed call too, which
        // then adds zero rows.
        TItemListView::Fill fill(ListAthletes);
        const int rows = reply ? DM->RowCount(reply) : 0;
        for (int i = 0; i < rows; ++i) {
            auto text = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            // The caption grows by the parts that are present: name A, group U16 and card 123 give
            // "A【U16】 123", while a row with neither group nor card shows just "A".
            QString caption = text("name");
            if (!text("groupname").isEmpty())
                caption += QStringLiteral("【") + text("groupname") + QStringLiteral("】");
            if (!text("idcard").isEmpty())
                caption += QLatin1Char(' ') + text("idcard");
            // An empty field still keeps its tab, so the four values stay in their positions: a
            // missing birthyear gives unit, sport, nothing, gender.
            const QString detail = QStringList{text("unit"), text("sport"), text("birthyear"), text("gender")}.join('\t');
            JsonValue data = JsonValue::object();
            for (const char* key : kAthleteKeys)
                data.add(key, text(key));
            ListAthletes->AddItem(caption, detail, std::move(data));
        }
    }
    // On failure both count labels show the error text, as no message box is raised here.
    if (reply) {
        lbAthleteCounts->setText(CurSportName + QStringLiteral(" 共有：") + QString::number(DM->RowCount(reply)) +
                                 QStringLiteral(" 人"));
    } else {
        lbAthleteCounts->setText(DM->CallErrorText());
        lbEntryCounts->setText(DM->CallErrorText());
        plAthleteInfo->setEnabled(false);
    }
    { TItemListView::Fill fill(ListEntry); }
    lbFuncRemark->hide();
    ListSports->unsetCursor();
    unsetCursor();
    TreeGroupId.clear();
    clearBigImage();
}

void TFrmEntry::LoadEventList(int GameId, const QString& SportId, const QString& AthleteId)
{
    const LoginRecord& login = DM->Login;
    // Reset before the checks, so a refused call leaves zero and not the former athlete's count.
    EnteredEventCount = 0;
    if (GameId == 0) {
        DialogService::ShowMessage(kNoGame);
        return;
    }
    if (AthleteId.isEmpty()) {
        DialogService::ShowMessage(kNoAthlete);
        return;
    }
    Layout_Result->hide();
    Layout_Entry->hide();
    Layout_EntryDelete->hide();
    // The mode for this list alone. The cases below may set it to 1 while EntryMode itself stays
    // unchanged.
    EventListMode = EntryMode;
    const bool ownYear = login.enrollyear == GameEnrollYear;
    const char* queryFlag = EntryMode == 0 ? "1" : "0";
    // Some logins get an entry list even on a query page. With EntryMode 0, userflag 22, userpower
    // 9 and a matching enroll year, the flag becomes "0" and the list mode 1; with userpower 8
    // they stay "1" and 0. For userflag 20 in game class 1, a filled delegation box can stand in
    // for the matching year.
    if (login.userflag == 22 && login.userpower >= 9 && ownYear) {
        queryFlag = "0";
        EventListMode = 1;
    } else if (CurGameClass == 1 && login.userflag == 20 && (ownYear || !edtEntryDelegations->text().trimmed().isEmpty())) {
        queryFlag = "0";
        EventListMode = 1;
    }
    JsonValue request = EntryPageRequest("4", "eventlist");
    request.add("gameid", QString::number(GameId));
    request.add("sportid", SportId);
    request.add("athleteid", AthleteId);
    request.add("testmode", QString::number(EntryDataSet));
    request.add("queryflag", queryFlag);
    const JsonValue* reply = CallEntryFunction(request);
    {
        TItemListView::Fill fill(ListEntry);
        const int rows = reply ? DM->RowCount(reply) : 0;
        for (int i = 0; i < rows; ++i) {
            JsonValue data = withRowValues(JsonValue(), reply, i, kEventKeys, std::size(kEventKeys));
            // Only the exact text "1" counts as entered.
            if (DM->ValueText(reply, i, QStringLiteral("entryflag")) == QLatin1String("1"))
                ++EnteredEventCount;
            ListEntry->AddItem(DM->ValueText(reply, i, QStringLiteral("eventtitle")),
                               DM->ValueText(reply, i, QStringLiteral("statustitle")), std::move(data));
        }
    }
    if (reply) {
        // Five rows of which two are entered read "共有：5 项/已报：2 项" after the athlete's name.
        lbEntryCounts->setText(CurAthleteName + QStringLiteral(" 共有：") + QString::number(DM->RowCount(reply)) +
                               QStringLiteral(" 项") + QStringLiteral("/已报：") + QString::number(EnteredEventCount) +
                               QStringLiteral(" 项"));
        // Outside mode 0 one entered event is enough to enable the panel. Mode 0 also asks for
        // game type 48, userflag 22 and a userpower of at least 9.
        if (EntryMode != 0)
            plAthleteInfo->setEnabled(EnteredEventCount >= 1);
        else
            plAthleteInfo->setEnabled(CurGameType == 48 && login.userflag == 22 && login.userpower >= 9 &&
                                      EnteredEventCount != 0);
    } else {
        lbEntryCounts->clear();
        plAthleteInfo->setEnabled(false);
    }
    if (plBigImage->isVisible())
        plBigImage->hide();
}

// Refreshes one row in place, so the other rows are not fetched again. The request is built from
// CurEventId and CurAthleteId and not from Item, so the caller must pass the row that belongs to
// the current event.
void TFrmEntry::LoadEventInfo(QListWidgetItem* Item)
{
    if (!Item)
        return;
    JsonValue request = EntryPageRequest(nullptr, "eventinfo");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurEventSportId);
    request.add("eventid", CurEventId);
    request.add("athleteid", CurAthleteId);
    request.add("testmode", QString::number(EntryDataSet));
    const JsonValue* reply = CallEntryFunction(request);
    if (reply && DM->RowCount(reply) > 0) {
        Item->setText(DM->ValueText(reply, 0, QStringLiteral("eventtitle")));
        Item->setData(TDM::ListDetailRole, DM->ValueText(reply, 0, QStringLiteral("statustitle")));
        // The old object is read before it is replaced, because the keys outside kEventInfoKeys
        // exist only there.
        const JsonValue old = Item->data(TDM::ListDataRole).value<JsonValue>();
        Item->setData(TDM::ListDataRole,
                      QVariant::fromValue(withRowValues(old, reply, 0, kEventInfoKeys, std::size(kEventInfoKeys))));
        // Uses the count as it stands: a changed entryflag in this reply does not alter
        // EnteredEventCount here.
        plAthleteInfo->setEnabled(EnteredEventCount >= 1);
        ListEntry->setCurrentItem(Item);
    } else {
        lbEntryCounts->clear();
        plAthleteInfo->setEnabled(false);
    }
    clearBigImage();
}
