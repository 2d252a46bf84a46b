// The entry page's entry panel: what the event click offers, the entry
// results typed and saved one at a time, the panel's save, the withdrawals
// from the panel and from the entries tree, and the page's size rules.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "ResultMarkFilter.h"
#include "datamodule/DataModule.h"
#include "datamodule/DataModule_TreeBuild.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The member arrays behind the fields are indexed by field number minus one, and resultEdit,
// resultLabel and createEntryPanelControls list five widgets by hand. Raising this number alone
// would make their lookups run past those lists.
constexpr int kResultFields = 5;

// A kind of entry is offered unless the event's flag for it is "0".
bool offered(const QString& flag)
{
    // An absent or empty flag counts as offered: "" and "1" both pass, and just the exact text "0"
    // refuses.
    return flag != QLatin1String("0");
}

// The request key of a result id; empty for an id that names no column.
const char* resultKey(const QString& resultId)
{
    // Text that is no number becomes 0 and falls to the default, so the caller gets null and
    // leaves that field out of the request.
    switch (EntryNumber(resultId, 0)) {
    case 1: return "result";
    case 2: return "result2";
    case 3: return "result3";
    case 4: return "result4";
    case 5: return "result5";
    case 9: return "rankno";
    default: return nullptr;
    }
}

}  // namespace

// Fields are numbered from 1 as on the page, so field 1 is edits[0]. A number outside 1 to 5 gives
// null. The list is read from the members at each call, so the lookup is of use once
// createEntryPanelControls has filled them.
QLineEdit* TFrmEntry::resultEdit(int field) const
{
    QLineEdit* const edits[] = {edtResult1, edtResult2, edtResult3, edtResult4, edtResult5};
    return field >= 1 && field <= kResultFields ? edits[field - 1] : nullptr;
}

QLabel* TFrmEntry::resultLabel(int field) const
{
    QLabel* const labels[] = {lbResult1, lbResult2, lbResult3, lbResult4, lbResult5};
    return field >= 1 && field <= kResultFields ? labels[field - 1] : nullptr;
}

// Stacks three panels in the column: results, the new entry, the withdrawal. Each is a widget of
// its own so that ListEntryItemClick can show or hide it whole. The column must already be
// installed on a widget, because parentWidget() supplies the parent of the panels.
void TFrmEntry::createEntryPanelControls(QVBoxLayout* column)
{
    auto panel = [](QWidget* parent, const char* name) { return named(new QWidget(parent), name); };
    QWidget* host = column->parentWidget();

    Layout_Result = panel(host, "Layout_Result");
    auto* resultColumn = new QVBoxLayout(Layout_Result);
    resultColumn->setContentsMargins(0, 0, 0, 0);
    Panel11 = panel(Layout_Result, "Panel11");
    resultColumn->addWidget(Panel11);
    auto* results = new QGridLayout(Panel11);
    results->setContentsMargins(0, 0, 0, 0);
    results->setVerticalSpacing(2);
    lbResultRemark = named(new QLabel(QStringLiteral("报名成绩信息"), Panel11), "lbResultRemark");
    lbResultRemark->setWordWrap(true);
    results->addWidget(lbResultRemark, 0, 0, 1, 2);
    // Addresses of the members, so that the loop below can create each pair and store it in the
    // member that resultEdit and resultLabel read later.
    QLabel** labels[] = {&lbResult1, &lbResult2, &lbResult3, &lbResult4, &lbResult5};
    QLineEdit** edits[] = {&edtResult1, &edtResult2, &edtResult3, &edtResult4, &edtResult5};
    for (int n = 1; n <= kResultFields; ++n) {
        const QByteArray number = QByteArray::number(n);
        auto* label = new QLabel(QStringLiteral("报名成绩") + QString::number(n), Panel11);
        label->setObjectName(QStringLiteral("lbResult") + QString::number(n));
        auto* edit = new QLineEdit(Panel11);
        edit->setObjectName(QStringLiteral("edtResult") + QString::number(n));
        edit->setFixedHeight(23);
        results->addWidget(label, n, 0);
        results->addWidget(edit, n, 1);
        *labels[n - 1] = label;
        *edits[n - 1] = edit;
        // Enter saves on its release, leaving the field after typing on the commit.
        new EditRelay(edit, EditEvents{{},
                                       {},
                                       [this, n, edit] {
                                           // The check works on a copy and may shorten it. The
                                           // field is written back only on a difference, because
                                           // setText moves the cursor to the end and drops the
                                           // undo history.
                                           QString text = edit->text();
                                           edtResultValidating(n, text);
                                           if (text != edit->text())
                                               edit->setText(text);
                                       },
                                       [this, n](CommitCause cause) {
                                           // Other causes are passed over here because the key
                                           // relay below already saves on Enter; taking them too
                                           // could send the same result twice when the first call
                                           // fails.
                                           if (cause == CommitCause::FocusOut)
                                               edtResultValidate(n);
                                       },
                                       {}});
        new KeyUpRelay(edit, [this, n](int key) { edtResultKeyUp(n, key); });
    }
    column->addWidget(Layout_Result);

    Layout_Entry = panel(host, "Layout_Entry");
    auto* entryColumn = new QVBoxLayout(Layout_Entry);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    plEntry = panel(Layout_Entry, "plEntry");
    auto* boxes = new QGridLayout(plEntry);
    boxes->setContentsMargins(0, 0, 0, 0);
    lbPairName = named(new QLabel(QStringLiteral("配对人姓名"), plEntry), "lbPairName");
    edtPairName = named(new QLineEdit(plEntry), "edtPairName");
    boxes->addWidget(lbPairName, 0, 0);
    boxes->addWidget(edtPairName, 0, 1);
    auto box = [this](const char* name, const char* caption) {
        return named(new QCheckBox(QString::fromUtf8(caption), plEntry), name);
    };
    chkTeam = box("chkTeam", "参加团体比赛");
    chkReserved = box("chkReserved", "作为替补队员");
    chkNonQuota = box("chkNonQuota", "自费名额");
    chkSpecial = box("chkSpecial", "特增名额");
    chkSubstitute = box("chkSubstitute", "候补名额");
    chkNationalRank = box("chkNationalRank", "全国名次不占名额");
    chkUnited = box("chkUnited", "联合组队报名");
    const QCheckBox* const order[] = {chkTeam, chkReserved, chkNonQuota, chkSpecial, chkSubstitute, chkNationalRank, chkUnited};
    // Two boxes to a row, starting under the partner name in row 0: i = 0 and 1 land in row 1, i =
    // 5 in row 3 on the right, and the seventh box alone in row 4.
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        boxes->addWidget(const_cast<QCheckBox*>(order[i]), 1 + i / 2, i % 2);
    entryColumn->addWidget(plEntry);
    btnSaveEntry = named(new QPushButton(QStringLiteral("确认添加该项报名"), Layout_Entry), "btnSaveEntry");
    entryColumn->addWidget(btnSaveEntry);
    lbFeeStatus = named(new QLabel(Layout_Entry), "lbFeeStatus");
    lbFeeStatus->setWordWrap(true);
    entryColumn->addWidget(lbFeeStatus);
    column->addWidget(Layout_Entry);

    Layout_EntryDelete = panel(host, "Layout_EntryDelete");
    auto* deleteRow = new QVBoxLayout(Layout_EntryDelete);
    deleteRow->setContentsMargins(0, 0, 0, 0);
    btnDeleteEntry = named(new QPushButton(QStringLiteral("取消该项报名"), Layout_EntryDelete), "btnDeleteEntry");
    deleteRow->addWidget(btnDeleteEntry);
    column->addWidget(Layout_EntryDelete);

    oneClickCommand(btnSaveEntry, &TFrmEntry::btnSaveEntryClick);
    oneClickCommand(btnDeleteEntry, &TFrmEntry::btnDeleteEntryClick);
}

// Clears the inputs of a new entry but not the result fields: ListEntryItemClick calls this after
// it has filled those from the server, and clearing them here would lose the loaded texts.
void TFrmEntry::ResetEntryPanel()
{
    edtPairName->clear();
    for (QCheckBox* box : {chkReserved, chkNonQuota, chkSpecial, chkSubstitute, chkTeam, chkNationalRank, chkUnited})
        box->setChecked(false);
    imgShowSchoolCard->hide();
}

// Makes the clicked event the current one. It copies the item's data into the members, sets the
// menu and boxes from them, loads the result fields, then opens either the results of an existing
// entry or the panel for a new one. The later steps read the members, so the copying has to come
// first. A null item changes nothing.
void TFrmEntry::ListEntryItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    const LoginRecord& login = DM->Login;
    const int role = login.userflag;
    auto value = [Item](const char* key) { return TDM::ListItemData(Item, key); };
    // Everything starts hidden, so the branches below only have to show what this event needs and
    // nothing stays from the event before.
    for (QWidget* w : {Layout_Entry, Layout_Result, Layout_EntryDelete, plBigImage})
        if (!w->isHidden())
            w->hide();

    CurEventIndex = ListEntry->row(Item);
    // Game and sport are copied at the click, and the result requests send these copies. A result
    // therefore still goes to the event it was typed for if the page's current game or sport
    // changes meanwhile.
    CurEventGameId = QString::number(CurGameId);
    CurEventSportId = CurSportId;
    CurEventId = value("eventid");
    EventGroupId = value("groupid");
    CurEventTitle = value("eventtitle");
    const int impower = EntryNumber(value("impowerflag"), 0);
    // An id that is missing or no number becomes -1, the mark of an event without an entry;
    // edtResultValidate sends nothing while it is set.
    CurEntryId = EntryNumber(value("entryid"));
    CurEntryNo = EntryNumber(value("entryno"));
    // A blank result type becomes 19, for which edtResultValidating skips its character filter,
    // while other text that is no number becomes 0. A blank event type on the next line becomes 9,
    // outside the ranges below, so it gets no entry command and its boxes are disabled.
    CurEventResultType = value("resulttype").trimmed().isEmpty() ? 19 : EntryNumber(value("resulttype"), 0);
    CurEventType = value("eventtype").trimmed().isEmpty() ? 9 : EntryNumber(value("eventtype"), 0);
    const QString entryFlagText = value("entryflag");
    const int entryFlag = EntryNumber(entryFlagText, 0);
    const bool entered = entryFlagText != QLatin1String("0");

    // The commands the event offers.
    const bool nonQuota = offered(value("enablenonquota")) || offered(value("enableprepare"));
    const bool nationalRank = SportParameter("enablenationalrank") != 0;
    const int type = CurEventType;
    // Types 6 and 7 belong to none of these three groups: they get no command for a new entry,
    // though the partner name still shows for them, as "several" below runs from 2 to 7. Zero
    // counts as single.
    const bool single = type <= 1, group = type >= 2 && type <= 5, team = type == 8;
    const bool open = !entered && (single || group || team);
    // Withdrawal needs an existing entry, and then either a nonzero list mode or a user power of
    // at least 99. The menu command and the button's panel follow the same value and stay in step.
    const bool deletable = entered && (EventListMode != 0 || login.userpower >= 99);
    mEntryDelete->setVisible(deletable);
    Layout_EntryDelete->setVisible(deletable);
    mEntryNew->setVisible(open);
    mEntryPair->setVisible(!entered && group);
    mEntryTeam->setVisible(!entered && single && offered(value("teamflag")));
    mEntryReserved->setVisible(open && offered(value("reserveflag")));
    mEntryNonquota->setVisible(open && nonQuota);
    mEntrySpecial->setVisible(!entered && (single || group) && offered(value("specialflag")));
    mEntrySubstitute->setVisible(!entered && single && offered(value("substituteflag")));
    mEntryNationalRank->setVisible(!entered && (single || team) && nationalRank);

    // The partner name and the boxes, entered or not.
    const bool several = type >= 2 && type <= 7;
    if (type < 9) {
        lbPairName->setVisible(several);
        edtPairName->setVisible(several);
    }
    edtPairName->setEnabled(type < 9);
    const bool boxes = type < 9;
    chkReserved->setEnabled(boxes && !single && offered(value("reserveflag")));
    chkNonQuota->setEnabled(boxes && nonQuota);
    chkSpecial->setEnabled(boxes && offered(value("specialflag")));
    chkSubstitute->setEnabled(boxes && offered(value("substituteflag")));
    chkTeam->setEnabled(single && offered(value("teamflag")));
    chkNationalRank->setEnabled(boxes && nationalRank);
    chkUnited->setEnabled(boxes && !single && offered(value("unitedflag")));

    // Client-side gate only; the server checks the rights of every entry again.
    const bool allowed = (role == 22 && EventListMode != 0) || (role == 20 && CurGameClass == 1 && EventListMode != 0) ||
                         (EntryMode != 0 && EntryMode != 2 && EntryMode != 3) || impower > 0;
    // Visibility above follows the event, enabling follows the user. An offered command can thus
    // show greyed out, for example with role 24, EntryMode 2 and an impowerflag of 0.
    for (QAction* a : {mEntryDelete, mEntryNew, mEntryPair, mEntryTeam, mEntryReserved, mEntryNonquota, mEntrySpecial,
                       mEntrySubstitute})
        a->setEnabled(allowed);

    // Hidden also means "no result of this event" to btnSaveEntryClick, which skips hidden fields.
    // Clearing the edit marks keeps text typed but not saved for the previous event from being
    // sent under this one.
    for (int n = 1; n <= kResultFields; ++n) {
        resultLabel(n)->hide();
        resultEdit(n)->hide();
        ResultEdited[n - 1] = false;
    }
    Layout_Result->hide();

    const bool wantsResults = SportParameter("needresult") > 0 || SportParameter("needrank") > 0;
    // A blank result type was read as 19 above, so such an event asks for its results as well.
    if (CurEventResultType > 0 || CurEventType == 1 || wantsResults) {
        // While these are set, edtResultValidating and edtResultValidate return at once, so texts
        // filled in from the reply are neither marked as edits nor sent back.
        for (int n = 1; n <= kResultFields; ++n)
            ResultLoading[n - 1] = true;
        JsonValue request = EntryPageRequest("11", "resultinfo");
        request.add("gameid", CurEventGameId);
        request.add("sportid", CurEventSportId);
        request.add("eventid", CurEventId);
        request.add("entryid", QString::number(CurEntryId));
        request.add("athleteid", CurAthleteId);
        request.add("testmode", QString::number(EntryDataSet));
        QString message;
        const JsonValue* rows = nullptr;
        if (const JsonValue* reply = CallEntryFunction(request))
            rows = DM->ResultRowsMsg(reply, message);
        // A reply without rows shows no fields but lets the fill go on, so
        // the event can still be entered.
        if (rows && rows->isArray()) {
            const int count = static_cast<int>(rows->size());
            // Row i of the reply fills field i + 1. Rows after the fifth are ignored, and fields
            // without a row stay hidden.
            for (int i = 0; i < count && i < kResultFields; ++i) {
                auto text = [&](const char* key) { return TDM::ArrayTextMsg(rows, i, QString::fromLatin1(key), message); };
                QLabel* label = resultLabel(i + 1);
                QLineEdit* edit = resultEdit(i + 1);
                label->setText(text("resulttitle"));
                edit->setPlaceholderText(text("resultformat"));
                edit->setText(text("result"));
                label->show();
                edit->show();
                ResultFieldTypes[i] = EntryNumber(text("resulttype"), 0);
                // Each field keeps its own event, entry and result id, and edtResultValidate sends
                // these rather than the panel's ids, so fields of one panel may belong to
                // different entries.
                ResultFieldEventIds[i] = text("eventid");
                ResultFieldEntryIds[i] = text("entryid");
                ResultFieldIds[i] = text("resultid");
                // The baseline for edits: edtResultValidating compares the typed text with this
                // one.
                ResultStoredText[i] = text("result");
            }
            // A field is 23 high with a spacing of 2, hence 25 a row; the other 40 leave room for
            // the remark above. Three rows give 115.
            Layout_Result->setFixedHeight(25 * count + 40);
        }
        for (int n = 1; n <= kResultFields; ++n)
            ResultLoading[n - 1] = false;
        // An existing entry shows its results in place of the entry panel. With EntryMode 0 they
        // can be read but not changed.
        if (entryFlag > 0) {
            Layout_Result->show();
            lbResultRemark->setText(QStringLiteral("报名成绩信息"));
            Layout_Result->setEnabled(EntryMode != 0);
            Layout_Entry->hide();
        }
    }

    // The event has no entry yet and the list mode permits one. Setting the id to -1 holds back
    // the saving of single results, so they travel with btnSaveEntryClick.
    if (entryFlag == 0 && EventListMode != 0) {
        CurEntryId = -1;
        ResetEntryPanel();
        // Event type 1 alone loads the fields above but does not open the results panel here; that
        // takes a result type over 0 or a sport that wants results or ranks.
        if (CurEventResultType > 0 || wantsResults) {
            lbResultRemark->setText(QStringLiteral("报名成绩信息"));
            Layout_Result->show();
            Layout_Result->setEnabled(true);
        }
        Layout_Entry->show();
        Layout_Entry->setEnabled(true);
        btnSaveEntry->setEnabled(true);
    }
    refillTree();
}

// Fills the entries tree for the current event or for its whole group, depending on the role; a
// role in neither list leaves the tree alone. Role 20 goes by event when CurGameClass is 1 and by
// group otherwise.
void TFrmEntry::refillTree()
{
    const LoginRecord& login = DM->Login;
    const int role = login.userflag;
    const bool byEvent = role == 22 || role == 27 || (role == 20 && CurGameClass == 1);
    if (byEvent) {
        // The tree already shows this event, so another click on it, or the reload after a saved
        // result, costs no second fill.
        if (CurEventId == TreeEventId)
            return;
        TreeEventId = CurEventId;
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, EventGroupId, CurEventId, QString(),
                          EntryDataSet);
    } else if (role == 20 || role == 24 || role == 34 || role == 30) {
        // Here the tree covers the whole group, so moving between events of one group needs no new
        // fill.
        if (EventGroupId == TreeGroupId)
            return;
        TreeGroupId = EventGroupId;
        // The school name narrows the tree only when all three conditions hold; in the other cases
        // the login's unit is used.
        const bool school = CurEntrySourceType > 20 && role == 30 && !login.schoolname.isEmpty();
        DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId, EventGroupId, QString(),
                          school ? login.schoolname : login.unit, EntryDataSet);
    }
}

// Filters the typed text in place and decides whether it counts as an edit. The caller writes Text
// back to the field. Result types 0 and 19 take any text. The comparison comes after the filter,
// so text that is back to the stored one once characters are dropped is no edit.
void TFrmEntry::edtResultValidating(int Field, QString& Text)
{
    const int i = Field - 1;
    if (i < 0 || i >= kResultFields || ResultLoading[i])
        return;
    if (!Text.isEmpty() && CurEventResultType != 0 && CurEventResultType != 19) {
        const TResultMarkFilter mark = FilterResultMark(Text);
        // One box for the field names every dropped character, not one box each.
        if (!mark.refused.isEmpty())
            DialogService::ShowMessage(ResultMarkRefusalText(mark.refused));
        Text = mark.kept;
    }
    // An edit is a text other than the one the server holds: an emptied
    // field counts, blanks count as empty.
    ResultEdited[i] = Text.trimmed() != ResultStoredText[i].trimmed();
}

// Saves one field of an existing entry. It relies on edtResultValidating having set the edit mark;
// without a mark nothing is sent, so Enter followed by leaving the field makes one call when the
// save succeeds.
void TFrmEntry::edtResultValidate(int Field)
{
    const int i = Field - 1;
    QLineEdit* edit = resultEdit(Field);
    // A new entry's results go with the entry save.
    if (!edit || CurEntryId == -1 || !ResultEdited[i] || ResultLoading[i])
        return;
    const QString text = edit->text().trimmed();
    JsonValue request = EntryPageRequest("6", "entryresult");
    request.add("gameid", CurEventGameId);
    request.add("sportid", CurEventSportId);
    request.add("eventid", ResultFieldEventIds[i]);
    request.add("entryid", ResultFieldEntryIds[i]);
    request.add("resultid", ResultFieldIds[i]);
    // The text may be empty: clearing a stored result is an edit and is sent like any other.
    request.add("result", text);
    request.add("athleteid", CurAthleteId);
    request.add("testmode", QString::number(EntryDataSet));
    // On failure the edit mark and the stored text stay as they were, so the next Enter or leaving
    // of the field tries again.
    if (!CallEntryFunction(request)) {
        lbResultRemark->setText(DM->CallErrorText());
        return;
    }
    // Saved: the field counts as edited again only when it changes again.
    ResultStoredText[i] = text;
    ResultEdited[i] = false;
    // Brings the selection back to the event the result belongs to, so that the item reloaded
    // below is that one. If the row no longer exists there is no current item and the reload is
    // skipped.
    ListEntry->setCurrentRow(CurEventIndex);
    if (QListWidgetItem* item = ListEntry->currentItem())
        LoadEventInfo(item);
    // Fields 1 to 3 pass the focus to the next field if the event uses it: after field 2 comes
    // field 3. This has to follow the reload, which hides and shows the fields again.
    if (Field <= 3) {
        QLineEdit* next = resultEdit(Field + 1);
        if (next && !next->isHidden())
            next->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmEntry::edtResultKeyUp(int Field, int Key)
{
    if (isEnterKey(Key))
        edtResultValidate(Field);
}

// Sends the whole panel as one new entry: partner, the shown results, the boxes and the entry id
// -1. A refused call leaves the panel as typed, so the user can correct it and press again.
void TFrmEntry::btnSaveEntryClick()
{
    if (!entryAllowed("赛事信息不明确，报名！"))
        return;
    JsonValue request = entryRequest();
    request.add("partnername", edtPairName->text().trimmed());
    for (int n = 1; n <= kResultFields; ++n) {
        QLineEdit* edit = resultEdit(n);
        if (edit->isHidden())
            continue;
        if (const char* key = resultKey(ResultFieldIds[n - 1]))
            request.add(key, edit->text().trimmed());
    }
    request.add("isreserved", chkReserved->isChecked() ? "1" : "0");
    request.add("isteammember", chkTeam->isChecked() ? "1" : "0");
    // The request carries one quota kind, and the first checked box in this order wins: with both
    // chkNonQuota and chkSpecial checked "2" is sent, with none "0".
    const char* quota = chkNonQuota->isChecked()       ? "2"
                        : chkSpecial->isChecked()      ? "4"
                        : chkSubstitute->isChecked()   ? "5"
                        : chkNationalRank->isChecked() ? "6"
                                                       : "0";
    request.add("isnonquota", quota);
    request.add("isunited", chkUnited->isChecked() ? "1" : "0");
    request.add("entryid", "-1");
    request.add("testmode", QString::number(EntryDataSet));
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString required = DM->ValueText(reply, 0, QStringLiteral("feerequired"));
    // A blank or unreadable amount converts to 0 and takes the else branch, which also removes the
    // fee text of an earlier entry.
    if (DM->ValueInt(reply, 0, QStringLiteral("feeflag")) > 0 && required.toDouble() > 0)
        lbFeeStatus->setText(QStringLiteral("应缴报名费：") + required + QStringLiteral("元，已缴报名费：") +
                             DM->ValueText(reply, 0, QStringLiteral("feepaid")) + QStringLiteral("元"));
    else
        lbFeeStatus->clear();
    afterEntry(reply);
    ListAthletesItemClick(ListAthletes->currentItem());
    if (!Layout_Delegation->isHidden())
        Layout_Delegation->hide();
}

// Withdraws the entry on the double-clicked node. The ids come from the node and not from the
// current event, because the tree can list athletes other than the one on display.
void TFrmEntry::treeEntryAthletesDblClick()
{
    if (CurGameId == 0)
        return;
    QTreeWidgetItem* item = treeEntryAthletes->currentItem();
    // Client-side gate only; the server checks the right to withdraw again.
    if (!item || TreeBuild::ItemLevel(item) != 6 || !(EventListMode == 1 || DM->Login.userpower > 9))
        return;
    const QString name = TreeBuild::NodeText(item, "name");
    if (TDM::ConfirmDialog(QStringLiteral("是否确定删除 ") + name + QStringLiteral(" 的该项报名?")) != DialogService::Yes)
        return;
    const QString athleteId = TreeBuild::NodeText(item, "athleteid");
    const QString eventId = TreeBuild::NodeText(item, "eventid");
    if (!CallEntryFunction(EntryUndoRequest(TreeBuild::NodeText(item, "gameid"), TreeBuild::NodeText(item, "sportid"),
                                            eventId, athleteId, EntryDataSet))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Done only after the server accepted the withdrawal. Deleting the item takes it out of the
    // tree, and it can't be read afterwards, which is why its ids were copied above.
    delete item;
    // The athlete on display follows: the event list, its count and the panel.
    if (athleteId != CurAthleteId || ListEntry->count() == 0)
        return;
    // Remembered before the reload, so the row can be found again whatever LoadEventList does to
    // the current event.
    const int index = CurEventIndex;
    LoadEventList(CurGameId, CurSportId, CurAthleteId);
    if (index >= 0 && index < ListEntry->count()) {
        ListEntry->setCurrentRow(index);
        // The panel is refreshed only if the row still holds the same event; if the list has
        // shifted, no other event is opened in its place.
        if (TDM::ListItemData(ListEntry->item(index), "eventid") == CurEventId)
            ListEntryItemClick(ListEntry->item(index));
    }
}

void TFrmEntry::cmbEntryGroupsChange()
{
    if (cmbEntryGroups->currentIndex() != -1 && CurGameId != 0)
        LoadAthleteList(CurGameId, CurSportId);
}

// The double click handler gets no position, so the last one is kept for placing the menu. It is
// in the coordinates of the list's viewport.
void TFrmEntry::ListEntryMouseMove(const QPoint& Point)
{
    ListEntryMousePoint = Point;
}

// A game, and entries taken now: the entry mode, or the sport's entry time.
bool TFrmEntry::ListEntryMenuOffered() const
{
    return CurGameId != 0 && (EntryMode == 1 || SportParameter("inentrytime") != 0);
}

// The selected event the menu may act on, or null; no game says so.
QListWidgetItem* TFrmEntry::ListEntryMenuItem()
{
    if (CurGameId == 0) {
        DialogService::ShowMessage(QStringLiteral("赛事信息不明确！"));
        return nullptr;
    }
    QListWidgetItem* item = ListEntry->currentItem();
    // In Qt an item can be current without being selected; such an item opens no menu.
    if (!item || !item->isSelected() || !ListEntryMenuOffered())
        return nullptr;
    return item;
}

void TFrmEntry::ListEntryDblClick()
{
    QListWidgetItem* item = ListEntryMenuItem();
    if (!item)
        return;
    // While the message panel is open, a double click writes the event into the message instead of
    // opening the menu. The title is set first because ComposeEntryMessage reads it.
    if (plEntry_Msg->isVisible()) {
        CurEventTitle = TDM::ListItemData(item, "eventtitle");
        ComposeEntryMessage();
        return;
    }
    // The main window hosts LayoutForm, not the page itself.
    if (ListEntry->isVisible())
        pmEntry->popup(ListEntry->viewport()->mapToGlobal(ListEntryMousePoint));
}

// The menu is the list's context menu too, under the same check.
void TFrmEntry::ListEntryContextPopup(const QPoint& Point)
{
    ListEntryMouseMove(Point);
    if (ListEntryMenuItem() && ListEntry->isVisible())
        pmEntry->popup(ListEntry->viewport()->mapToGlobal(ListEntryMousePoint));
}

// Replaces the message text. With names A and B, sport S, event E, needresult 1 and a data set
// other than 1 it gives 【A;B】报名SE=, ready for a result after the sign. Without names and title the
// text becomes empty.
void TFrmEntry::ComposeEntryMessage()
{
    QString text;
    if (!EntryMessageNames.isEmpty())
        text = QStringLiteral("【") + EntryMessageNames.join(QLatin1Char(';')) + QStringLiteral("】");
    if (!CurEventTitle.isEmpty()) {
        text += (EntryDataSet == 1 ? QStringLiteral("测试报名") : QStringLiteral("报名")) + CurSportName + CurEventTitle;
        if (SportParameter("needresult") != 0)
            text += QLatin1Char('=');
    }
    edtMsg->setText(text);
}

// Picks sizes from the form's height and width. The limits are strict: a height of 860 still gets
// the low bars, 861 the high ones.
void TFrmEntry::LayoutFormResize()
{
    const bool tall = LayoutForm->height() > 860;
    TopToolBar->setFixedHeight(tall ? 50 : 40);
    ImageSport->setFixedSize(tall ? 50 : 40, tall ? 50 : 40);
    plEntryGame->setFixedHeight(tall ? 32 : 28);
    sbEntryEvents->setFixedWidth(LayoutForm->width() < 1000 ? 240 : 270);
    // Height and width of the photo panel are set apart, and each keeps its last value on a form
    // at or under its limit. A form 1100 wide and 900 high gives 900 by 740; the caps are 1000 by
    // 800.
    if (LayoutForm->height() > 700)
        plEntryPhoto->setFixedHeight(std::min(LayoutForm->height() - 160, 800));
    if (LayoutForm->width() > 1000)
        plEntryPhoto->setFixedWidth(std::min(LayoutForm->width() - 200, 1000));
}

void TFrmEntry::sbEntryInfoResize()
{
    const int width = sbEntryInfo->width();
    // An area 300 wide gives 290, while one of 240 gives 260, wider than the area itself.
    Layout_AthleteInfo_Result->setFixedWidth(width < 260 ? 260 : width - 10);
}
