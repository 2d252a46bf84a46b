// The entry page's judge tab: recommending judges of an officiating game
// and giving them duties.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the judge tab, lists the judges of the game in JudgeGameId, shows the clicked judge's
// details and sends or cancels a duty for that judge. createJudgeControls has to run first,
// because the other methods use its widgets without checking them. ListJudgesItemClick stores
// CurStaffId, which both the entry and the cancel put into their request. TypePickArmed is shared
// by the click, popup and close handlers, so that a duty goes out only after the combo was opened.
// After a successful call the list row is rewritten in place and the list is not loaded again.
void fillPersonEdits(const JsonValue* reply, QLineEdit* const (&edits)[9]);
void addPersonEdits(QFormLayout* form, QLineEdit* const (&edits)[9]);

namespace {

// Mode 2 gives "10" and mode 3 gives "11"; any other mode, 0 and 1 included, falls through to "0".
const char* judgeFlag(int entryMode)
{
    return entryMode == 2 ? "10" : entryMode == 3 ? "11" : "0";
}

}  // namespace

// Needs tabJudgeEntry to exist and to have no layout yet, since Qt refuses a second layout on a
// widget. Run it once per page: another run would overwrite the member pointers with new widgets.
void TFrmEntry::createJudgeControls()
{
    auto* judge = new QHBoxLayout(tabJudgeEntry);
    plJudgeList = named(new QWidget(tabJudgeEntry), "plJudgeList");
    auto* list = new QVBoxLayout(plJudgeList);
    list->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    lbJudgeCounts = named(new QLabel(plJudgeList), "lbJudgeCounts");
    SpeedButton2 = named(new QPushButton(QStringLiteral("关闭"), plJudgeList), "SpeedButton2");
    head->addWidget(lbJudgeCounts, 1);
    head->addWidget(SpeedButton2);
    list->addLayout(head);
    ListJudges = named(new TItemListView(plJudgeList), "ListJudges");
    list->addWidget(ListJudges, 1);
    judge->addWidget(plJudgeList);

    plJudgeEntryInfo = named(new QWidget(tabJudgeEntry), "plJudgeEntryInfo");
    auto* info = new QVBoxLayout(plJudgeEntryInfo);
    auto* form = new QFormLayout;
    // Holds the addresses of the members, so the loop can assign them. The order must match
    // names[]: i = 3 creates edtBirthday_Judge and gives it that object name.
    QLineEdit** edits[9] = {&edtName_Judge,      &edtGender_Judge,  &edtUnit_Judge,
                            &edtBirthday_Judge,  &edtIDCard_Judge,  &edtDuty_Judge,
                            &edtTelephone_Judge, &edtAddress_Judge, &edtPostCode_Judge};
    static const char* const names[9] = {"edtName_Judge",      "edtGender_Judge",  "edtUnit_Judge",
                                         "edtBirthday_Judge",  "edtIDCard_Judge",  "edtDuty_Judge",
                                         "edtTelephone_Judge", "edtAddress_Judge", "edtPostCode_Judge"};
    for (int i = 0; i < 9; ++i) {
        *edits[i] = named(new QLineEdit(plJudgeEntryInfo), names[i]);
        (*edits[i])->setReadOnly(true);
    }
    // The pointer values are copied into the array here, so the loop must have created the edits
    // already. ListJudgesItemClick passes the same nine in the same order to fillPersonEdits.
    addPersonEdits(form, {edtName_Judge, edtGender_Judge, edtUnit_Judge, edtBirthday_Judge, edtIDCard_Judge,
                          edtDuty_Judge, edtTelephone_Judge, edtAddress_Judge, edtPostCode_Judge});
    auto* typeRow = new QHBoxLayout;
    cmbJudgeEntryType = named(new TComboEdit(plJudgeEntryInfo), "cmbJudgeEntryType");
    // The current text is sent as the duty name, so it has to be an entry of the list and not free
    // typing.
    cmbJudgeEntryType->setEditable(false);
    btnDeleteJudgeEntry = named(new QPushButton(QStringLiteral("取消报名"), plJudgeEntryInfo), "btnDeleteJudgeEntry");
    typeRow->addWidget(cmbJudgeEntryType, 1);
    typeRow->addWidget(btnDeleteJudgeEntry);
    form->addRow(QStringLiteral("报名类别"), typeRow);
    info->addLayout(form);
    info->addWidget(new QLabel(QStringLiteral("选择报名类别报名参赛"), plJudgeEntryInfo));
    info->addStretch();
    // Only this panel has a stretch factor, so extra width goes to the details and not to the
    // list.
    judge->addWidget(plJudgeEntryInfo, 1);
    // Stays hidden until a judge with a listed duty is clicked or a duty has been entered.
    btnDeleteJudgeEntry->hide();

    connect(cmbJudgeEntryType, &TComboEdit::focusEntered, this, &TFrmEntry::cmbStaffEntryTypeEnter);
    // These two signals work as a pair: opening arms the pick, closing sends it.
    connect(cmbJudgeEntryType, &TComboEdit::popupOpened, this, &TFrmEntry::cmbJudgeEntryTypePopup);
    connect(cmbJudgeEntryType, &TComboEdit::popupClosed, this, &TFrmEntry::cmbJudgeEntryTypeClosePopup);
    oneClickCommand(btnDeleteJudgeEntry, &TFrmEntry::btnDeleteJudgeEntryClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrmEntry::SpeedButton1Click);
    connect(ListJudges, &QListWidget::itemClicked, this, &TFrmEntry::ListJudgesItemClick);
}

// The game is taken from JudgeGameId, not from the unnamed first argument; the sport does come
// from the caller. An id of zero or below ends in a message and no request.
void TFrmEntry::LoadJudgeList(int /*GameId*/, const QString& SportId)
{
    if (JudgeGameId <= 0) {
        DialogService::ShowMessage(QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
        return;
    }
    loadPersonList(ListJudges, lbJudgeCounts, plJudgeEntryInfo, btnDeleteJudgeEntry, JudgeGameId, SportId);
}

void TFrmEntry::ListJudgesItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    // An opening made for the judge shown before must not count as a pick for this one.
    TypePickArmed = false;
    CurStaffId = TDM::ListItemData(Item, "staffid");
    JsonValue request = EntryPageRequest("13", "staffinfo");
    request.add("gameid", QString::number(JudgeGameId));
    request.add("sportid", CurSportId);
    request.add("staffid", CurStaffId);
    // The clicked judge's own team as the list gives it, never the one of the
    // person shown before.
    request.add("delegationid", TDM::ListItemData(Item, "delegationid"));
    request.add("judgeflag", judgeFlag(EntryMode));
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply || DM->RowCount(reply) < 1)
        return;
    // From here on the team is the one in the reply, which replaces the value the list row
    // supplied for the request.
    StaffDelegationId = DM->ValueText(reply, 0, QStringLiteral("delegationid"));
    fillPersonEdits(reply, {edtName_Judge, edtGender_Judge, edtUnit_Judge, edtBirthday_Judge, edtIDCard_Judge,
                            edtDuty_Judge, edtTelephone_Judge, edtAddress_Judge, edtPostCode_Judge});
    const QString duty = DM->ValueText(reply, 0, QStringLiteral("dutyid"));
    // "-1" is the reply's mark for a judge without a duty: nothing is chosen and there is nothing
    // to cancel. Trimming lets a padded value match as well.
    if (duty.trimmed() == QLatin1String("-1")) {
        cmbJudgeEntryType->setCurrentIndex(-1);
        btnDeleteJudgeEntry->hide();
    } else {
        // A duty missing from the list shows no button: the cancel needs a chosen duty.
        btnDeleteJudgeEntry->setVisible(TDM::SelectComboEditById(cmbJudgeEntryType, JudgeDutyIdList, duty) >= 0);
        // isHidden reports only the explicit hide just made. isVisible would also be false while a
        // parent is not on screen, and would then clear a duty that was found.
        if (btnDeleteJudgeEntry->isHidden())
            cmbJudgeEntryType->setCurrentIndex(-1);
    }
    // Mode 0 still shows the duty, but the disabled combo cannot be opened to choose another.
    cmbJudgeEntryType->setEnabled(EntryMode != 0);
}

void TFrmEntry::cmbJudgeEntryTypePopup()
{
    TypePickArmed = true;
}

// The duty request; the entry goes to the tables of the page's data set.
JsonValue judgeDutyRequest(int gameId, const QString& dutyName, const QString& staffId, int dataSet)
{
    // Entry and cancel share this request: the cancel passes 取消 in place of a duty name. The duty
    // travels as text, not as an id from JudgeDutyIdList.
    JsonValue request = EntryPageRequest("25", "entryjudge");
    request.add("gameid", QString::number(gameId));
    request.add("dutyname", dutyName);
    request.add("staffid", staffId);
    request.add("testmode", QString::number(dataSet));
    return request;
}

// Sends the duty that is current when the popup closes. It tests the index and not a change, so
// closing on the duty already chosen sends that duty again.
void TFrmEntry::cmbJudgeEntryTypeClosePopup()
{
    if (!TypePickArmed || cmbJudgeEntryType->currentIndex() < 0 || CurStaffId.isEmpty())
        return;
    // Disarmed before the call, so one opening leads to at most one request even if the call
    // fails.
    TypePickArmed = false;
    DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    const JsonValue* reply =
        CallEntryFunction(judgeDutyRequest(JudgeGameId, cmbJudgeEntryType->currentText(), CurStaffId, EntryDataSet));
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The text is rebuilt from the stored name, a tab and the status. Appending to the present
    // text would pile up statuses with each entry.
    if (QListWidgetItem* item = ListJudges->currentItem(); item && item->isSelected())
        item->setText(TDM::ListItemData(item, "name") + QLatin1Char('\t') +
                      DM->ValueText(reply, 0, QStringLiteral("status")));
    btnDeleteJudgeEntry->show();
}

// Needs a chosen duty and an explicit Yes; any other answer leaves the entry as it is.
void TFrmEntry::btnDeleteJudgeEntryClick()
{
    if (cmbJudgeEntryType->currentIndex() < 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("确定要取消") + edtName_Judge->text() + QStringLiteral("的报名吗？")) !=
        DialogService::Yes)
        return;
    DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    const JsonValue* reply =
        CallEntryFunction(judgeDutyRequest(JudgeGameId, QStringLiteral("取消"), CurStaffId, EntryDataSet));
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The status is a fixed text here, where the entry handler takes it from the reply.
    if (QListWidgetItem* item = ListJudges->currentItem(); item && item->isSelected())
        item->setText(TDM::ListItemData(item, "name") + QStringLiteral("\t已取消"));
    btnDeleteJudgeEntry->hide();
}
