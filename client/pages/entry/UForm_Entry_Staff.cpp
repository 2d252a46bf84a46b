// The entry page's staff tab: team staff of a sport and delegation staff of
// the whole game, their entry types, teams and photos.
#include "UForm_Entry.h"
#include "FileDropArea.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Runs the staff tab from building its controls to writing entries. Choosing a person in the list
// stores the staff id, type and team in page members, and the later write requests are built from
// those. A type is written when its combo's popup closes, but only after TypePickArmed was set by
// the user entering or opening the box, and only with a known team. The team staff and delegation
// staff views share the same list and requests and differ in CurSportId and the set of types
// offered. The person helpers near the top also take judge data.
QLineEdit* readOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

// The person's record: the nine shown fields of a staff or judge record.
void fillPersonEdits(const JsonValue* reply, QLineEdit* const (&edits)[9])
{
    // Keys and edits are paired by position, so edits[3] receives "birthday". Callers must pass
    // the edits in this order. Values come from row 0 of the reply.
    static const char* const keys[9] = {"name", "gender", "unit", "birthday", "idcard",
                                        "duty", "telephone", "address", "postcode"};
    for (int i = 0; i < 9; ++i)
        edits[i]->setText(DM->ValueText(reply, 0, QString::fromLatin1(keys[i])));
}

// The nine record edits with their captions, in the record's order.
void addPersonEdits(QFormLayout* form, QLineEdit* const (&edits)[9])
{
    // The order matches the keys in fillPersonEdits: captions[3] labels the edit that receives the
    // birthday. Changing one array without the other would put values under the wrong caption.
    static const char* const captions[9] = {"姓    名", "性别",     "参赛单位", "出生日期", "身份证号",
                                            "工作单位 及职务", "联系电话", "通讯地址", "邮政编码"};
    for (int i = 0; i < 9; ++i)
        form->addRow(QString::fromUtf8(captions[i]), edits[i]);
}

// A staff or judge list from its stafflist reply; false without one.
bool fillPersonList(TItemListView* list, const JsonValue* reply, bool judges)
{
    TItemListView::Fill fill(list);
    if (!reply)
        return false;
    // These fields travel with the list item, so a later click can read the staff id and type, and
    // staffWrite can read the name, without another request.
    static const char* const keep[] = {"staffid", "name", "stafftype", "unit", "sport", "gender", "entrystafftype",
                                       "status", "delegationid"};
    for (int i = 0; i < DM->RowCount(reply); ++i) {
        auto text = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
        // Columns are separated by tabs: unit, sport and gender, with the judge class as a fourth
        // column for judges.
        QString detail = text("unit") + QLatin1Char('\t') + text("sport") + QLatin1Char('\t') + text("gender");
        if (judges)
            detail += QLatin1Char('\t') + text("judgeclass");
        JsonValue data = JsonValue::object();
        for (const char* key : keep)
            data.add(key, text(key));
        // The caption is the name, a tab and the status. staffWrite rebuilds it in the same form
        // after a write, so both places must agree.
        list->AddItem(text("name") + QLatin1Char('\t') + text("status"), detail, std::move(data));
    }
    // A reply with no rows still counts as success: the caller then shows a count of 0 and not a
    // blank label.
    return true;
}

void TFrmEntry::createStaffControls()
{
    auto* staff = new QHBoxLayout(tabStaffEntry);
    plStaffList = named(new QWidget(tabStaffEntry), "plStaffList");
    plStaffList->setFixedWidth(320);
    auto* list = new QVBoxLayout(plStaffList);
    list->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    lbStaffCounts = named(new QLabel(plStaffList), "lbStaffCounts");
    SpeedButton1 = named(new QPushButton(QStringLiteral("关闭"), plStaffList), "SpeedButton1");
    head->addWidget(lbStaffCounts, 1);
    head->addWidget(SpeedButton1);
    list->addLayout(head);
    ListStaffs = named(new TItemListView(plStaffList), "ListStaffs");
    list->addWidget(ListStaffs, 1);
    staff->addWidget(plStaffList);

    plStaff_Entry_Info = named(new QWidget(tabStaffEntry), "plStaff_Entry_Info");
    auto* info = new QVBoxLayout(plStaff_Entry_Info);
    auto* top = new QHBoxLayout;
    auto* form = new QFormLayout;
    // Holds the addresses of the member pointers, so that the loop below can create the edits and
    // assign the members in one go. The names array must keep the same order.
    QLineEdit** edits[9] = {&edtName_Staff,      &edtGender_Staff,  &edtUnit_Staff,
                            &edtBirthday_staff,  &edtIDCard_Staff,  &edtDuty_Staff,
                            &edtTelephone_Staff, &edtAddress_Staff, &edtPostCode_Staff};
    static const char* const names[9] = {"edtName_Staff",      "edtGender_Staff",  "edtUnit_Staff",
                                         "edtBirthday_staff",  "edtIDCard_Staff",  "edtDuty_Staff",
                                         "edtTelephone_Staff", "edtAddress_Staff", "edtPostCode_Staff"};
    for (int i = 0; i < 9; ++i)
        *edits[i] = readOnlyEdit(plStaff_Entry_Info, names[i]);
    // Has to follow the loop, since the edits are passed here by value and the members are only
    // set there.
    addPersonEdits(form, {edtName_Staff, edtGender_Staff, edtUnit_Staff, edtBirthday_staff, edtIDCard_Staff,
                          edtDuty_Staff, edtTelephone_Staff, edtAddress_Staff, edtPostCode_Staff});
    auto* typeRow = new QHBoxLayout;
    cmbStaffEntryType = named(new TComboEdit(plStaff_Entry_Info), "cmbStaffEntryType");
    // The box is not editable, so the entry handlers can work from its index and look the id up in
    // StaffTypeIdList.
    cmbStaffEntryType->setEditable(false);
    btnDeleteStaffEntry = named(new QPushButton(QStringLiteral("取消报名"), plStaff_Entry_Info), "btnDeleteStaffEntry");
    typeRow->addWidget(cmbStaffEntryType, 1);
    typeRow->addWidget(btnDeleteStaffEntry);
    form->addRow(QStringLiteral("报名类别"), typeRow);
    top->addLayout(form, 1);

    auto* photo = new QVBoxLayout;
    imgPhoto = named(new QLabel(plStaff_Entry_Info), "imgPhoto");
    imgPhoto->setFixedSize(165, 240);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setScaledContents(true);
    photo->addWidget(imgPhoto);
    // The first callback answers whether the dragged files are acceptable, the second takes the
    // drop. Both capture the form, whose members tell whose photo it is.
    dtStaffphoto = new TFileDropArea(
        QStringLiteral("需要上传照片的，按下鼠标左键将照片文件拖入此框中放开（支持Jpg、Png格式） "), plStaff_Entry_Info,
        [this](const QStringList& files) { return dtStaffphotoDragOver(files); },
        [this](const QStringList& files) { dtStaffphotoDragDrop(files); });
    named(static_cast<QLabel*>(dtStaffphoto), "dtStaffphoto");
    dtStaffphoto->setFixedWidth(165);
    photo->addWidget(dtStaffphoto);
    photo->addStretch();
    top->addLayout(photo);
    info->addLayout(top);

    plStaff_Delegation = named(new QWidget(plStaff_Entry_Info), "plStaff_Delegation");
    auto* team = new QHBoxLayout(plStaff_Delegation);
    team->setContentsMargins(0, 0, 0, 0);
    team->addWidget(new QLabel(QStringLiteral("选择参赛队伍"), plStaff_Delegation));
    cmbDelegation_Staff = named(new TComboEdit(plStaff_Delegation), "cmbDelegation_Staff");
    cmbDelegation_Staff->setEditable(false);
    team->addWidget(cmbDelegation_Staff, 1);
    plMsg_StaffDelegation = named(new QLabel(QStringLiteral("请先选择报名队伍"), plStaff_Delegation), "plMsg_StaffDelegation");
    team->addWidget(plMsg_StaffDelegation);
    info->addWidget(plStaff_Delegation);
    plMsg_StaffType = named(new QLabel(QStringLiteral("选择报名类别报名参赛"), plStaff_Entry_Info), "plMsg_StaffType");
    info->addWidget(plMsg_StaffType);
    info->addStretch();
    staff->addWidget(plStaff_Entry_Info, 1);
    // The team row appears only for a person whose team is still open, and the withdrawal button
    // only for one already entered. ListStaffsItemClick decides both for the chosen person.
    plStaff_Delegation->hide();
    btnDeleteStaffEntry->hide();

    // The cast is needed to reach TComboEdit's own signals. Focus and opening the popup arm the
    // choice, closing the popup carries it out.
    auto* typeBox = static_cast<TComboEdit*>(cmbStaffEntryType);
    connect(typeBox, &TComboEdit::focusEntered, this, &TFrmEntry::cmbStaffEntryTypeEnter);
    connect(typeBox, &TComboEdit::popupOpened, this, &TFrmEntry::cmbStaffEntryTypePopup);
    connect(typeBox, &TComboEdit::popupClosed, this, &TFrmEntry::cmbStaffEntryTypeClosePopup);
    connect(static_cast<TComboEdit*>(cmbDelegation_Staff), &TComboEdit::popupClosed, this,
            &TFrmEntry::cmbDelegation_StaffClosePopup);
    oneClickCommand(btnDeleteStaffEntry, &TFrmEntry::btnDeleteStaffEntryClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFrmEntry::SpeedButton1Click);
    // itemClicked comes from the user's clicks, so filling the list or moving its current item in
    // code does not load a record.
    connect(ListStaffs, &QListWidget::itemClicked, this, &TFrmEntry::ListStaffsItemClick);

    // The sports list's switches, and the same on the staff list.
    pmSport = named(new QMenu(this), "pmSport");
    mStaffEntryGo = pmSport->addAction(QStringLiteral("切换到队部工作人员报名"));
    mStaffEntryGo->setObjectName(QStringLiteral("mStaffEntryGo"));
    mDelegationEntryGo = pmSport->addAction(QStringLiteral("切换到团部人员报名"));
    mDelegationEntryGo->setObjectName(QStringLiteral("mDelegationEntryGo"));
    createSportReportItems(pmSport);
    // The staff list gets its own menu with the same two switches. Both copies of an action are
    // connected to one handler, so they behave alike from either list.
    auto* pmStaff = named(new QMenu(this), "pmStaffGo");
    mStaffEntryGo_1 = pmStaff->addAction(QStringLiteral("切换到队部工作人员报名"));
    mStaffEntryGo_1->setObjectName(QStringLiteral("mStaffEntryGo_1"));
    mDelegationEntryGo_1 = pmStaff->addAction(QStringLiteral("切换到团部人员报名"));
    mDelegationEntryGo_1->setObjectName(QStringLiteral("mDelegationEntryGo_1"));
    for (QAction* a : {mStaffEntryGo, mStaffEntryGo_1})
        connect(a, &QAction::triggered, this, &TFrmEntry::mStaffEntryGoClick);
    for (QAction* a : {mDelegationEntryGo, mDelegationEntryGo_1})
        connect(a, &QAction::triggered, this, &TFrmEntry::mDelegationEntryGoClick);
    // Qt emits customContextMenuRequested only under this policy.
    ListStaffs->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(ListStaffs);
    // The position arrives in the viewport's coordinates, and popup expects screen coordinates.
    // The menu is a local pointer, hence the capture by value; the form owns it.
    connect(ListStaffs, &QWidget::customContextMenuRequested, this,
            [this, pmStaff](const QPoint& at) { pmStaff->popup(ListStaffs->viewport()->mapToGlobal(at)); });
}

void TFrmEntry::mStaffEntryGoClick()
{
    // The sport is read from the sports list even when the command came from the staff list's
    // menu. A current item can exist without being selected, so both are checked.
    QListWidgetItem* sport = ListSports->currentItem();
    if (!sport || !sport->isSelected())
        return;
    Tab_Entry->setCurrentWidget(tabStaffEntry);
    fillStaffTypes(QStringLiteral("entrystafftypes"));
    // The three sport members are set again from the item, because a preceding switch to
    // delegation staff has replaced them with its stand-alone values.
    CurSportId = TDM::ListItemData(sport, "sportid");
    CurSportName = TDM::ListItemData(sport, "sportname");
    CurSportEnroll = TDM::ListItemData(sport, "sportenroll");
    lbFormTitle->setText(CurGameName + QStringLiteral("--工作人员参赛报名【") + CurSportName + QStringLiteral("】"));
    LoadStaffList(CurGameId, CurSportId);
}

void TFrmEntry::mDelegationEntryGoClick()
{
    // A sport must be selected here too, although its id is not used: it only gates the switch.
    QListWidgetItem* sport = ListSports->currentItem();
    if (!sport || !sport->isSelected())
        return;
    Tab_Entry->setCurrentWidget(tabStaffEntry);
    fillStaffTypes(QStringLiteral("delegationstafftypes"));
    // Delegation staff belong to no single sport. This fixed id is sent as the sport in the list,
    // record, entry and withdrawal requests until a sport is picked again or the team staff switch
    // resets it.
    CurSportId = QStringLiteral("XXXX");
    CurSportName = QStringLiteral("团部人员");
    CurSportEnroll = CurSportName;
    lbFormTitle->setText(CurGameName + QStringLiteral("--团部人员参赛报名"));
    LoadStaffList(CurGameId, CurSportId);
}

// The list request of staff and judges: the mode decides the query and judge flags.
JsonValue staffListRequest(int entryMode, int gameId, const QString& sportId)
{
    // Modes 0 and 4 send queryflag 1, the others 0. Mode 2 sends judgeflag 10, mode 3 sends 11,
    // and the rest send 0. Mode 4 thus gives 1 and 0, mode 3 gives 0 and 11.
    JsonValue request = EntryPageRequest("12", "stafflist");
    request.add("gameid", QString::number(gameId));
    request.add("sportid", sportId);
    request.add("queryflag", entryMode == 0 || entryMode == 4 ? "1" : "0");
    request.add("judgeflag", entryMode == 2 ? "10" : entryMode == 3 ? "11" : "0");
    return request;
}

void TFrmEntry::LoadStaffList(int GameId, const QString& SportId)
{
    // Only 0 means that no game is set. The return comes before the list is touched, so its
    // earlier content stays.
    if (GameId == 0) {
        DialogService::ShowMessage(QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
        return;
    }
    loadPersonList(ListStaffs, lbStaffCounts, plStaff_Entry_Info, btnDeleteStaffEntry, GameId, SportId);
}

void TFrmEntry::loadPersonList(TItemListView* list, QLabel* counts, QWidget* panel, QPushButton* cancel, int gameId,
                               const QString& sportId)
{
    // Disarms the type box, so a popup closing after the reload writes nothing until the user
    // enters or opens the box again.
    TypePickArmed = false;
    const JsonValue* reply = CallEntryFunction(staffListRequest(EntryMode, gameId, sportId));
    // Staff and judges share this method, and the list pointer itself tells which it is: only
    // ListJudges gets the judge class column.
    if (fillPersonList(list, reply, list == ListJudges)) {
        counts->setText(CurSportName + QStringLiteral(" 共有：") + QString::number(DM->RowCount(reply)) +
                        QStringLiteral(" 人"));
        panel->setEnabled(true);
    } else {
        counts->clear();
        // Without a reply the details panel is disabled and the count cleared, so nobody can act
        // on a person from a list that failed to load.
        panel->setEnabled(false);
    }
    // A fresh list has no chosen person yet, so there is nothing to withdraw.
    cancel->hide();
}

void TFrmEntry::ListStaffsItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    // Selecting the stored type further down must not count as the user's choice, so the type box
    // is disarmed first.
    TypePickArmed = false;
    CurStaffId = TDM::ListItemData(Item, "staffid");
    bool number = false;
    // A type that is missing or not a number becomes 0. The value is kept for the photo import,
    // while the type combo is set from the record fetched below.
    CurStaffType = TDM::ListItemData(Item, "stafftype").trimmed().toInt(&number);
    if (!number)
        CurStaffType = 0;
    StaffPhotoLoaded = 0;
    JsonValue request = EntryPageRequest("13", "staffinfo");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurSportId);
    request.add("staffid", CurStaffId);
    const JsonValue* reply = CallEntryFunction(request);
    if (reply && DM->RowCount(reply) > 0) {
        StaffDelegationId = DM->ValueText(reply, 0, QStringLiteral("delegationid"));
        fillPersonEdits(reply, {edtName_Staff, edtGender_Staff, edtUnit_Staff, edtBirthday_staff, edtIDCard_Staff,
                                edtDuty_Staff, edtTelephone_Staff, edtAddress_Staff, edtPostCode_Staff});
        const QString type = DM->ValueText(reply, 0, QStringLiteral("stafftype"));
        // A nonzero type means the person is already entered: the type is shown and withdrawal
        // offered. With "0" or a blank the combo has no selection and the button is hidden.
        if (type.trimmed().toInt() != 0) {
            TDM::SelectComboById(cmbStaffEntryType, StaffTypeIdList, type);
            btnDeleteStaffEntry->show();
        } else {
            cmbStaffEntryType->setCurrentIndex(-1);
            btnDeleteStaffEntry->hide();
        }
        // "XX" marks a person whose team is not settled. The record then carries the candidate
        // teams, and the user has to pick one before a type can be written.
        if (StaffDelegationId == QLatin1String("XX")) {
            if (const JsonValue* teams = DM->ValueJson(reply, 0, QStringLiteral("delegations"))) {
                cmbDelegation_Staff->clear();
                StaffDelegationIdList.clear();
                for (int i = 0; i < static_cast<int>(teams->size()); ++i) {
                    // Name and id are added in step, so the combo index also finds the id in
                    // StaffDelegationIdList.
                    cmbDelegation_Staff->addItem(TDM::ArrayText(teams, i, QStringLiteral("delegationname")));
                    StaffDelegationIdList << TDM::ArrayText(teams, i, QStringLiteral("delegationid"));
                }
            }
            // Adding the first item would select it, and the team has to be an explicit choice.
            cmbDelegation_Staff->setCurrentIndex(-1);
            plStaff_Delegation->show();
        } else {
            plStaff_Delegation->hide();
        }
        // The type box opens only once the team row is hidden, that is, when the team is settled,
        // and stays closed in mode 0. isHidden reads the state set just above even if the tab is
        // not on screen.
        cmbStaffEntryType->setEnabled(EntryMode != 0 && plStaff_Delegation->isHidden());
    }
    StaffPhotoLoaded = LoadStaffPhoto(CurStaffId);
    // The drop area disappears only when a photo was loaded outside mode 0. A person without a
    // photo keeps it in every mode, and mode 0 keeps it always.
    dtStaffphoto->setVisible(!(StaffPhotoLoaded == 1 && EntryMode != 0));
}

void TFrmEntry::cmbDelegation_StaffClosePopup()
{
    // Closing the popup without a choice leaves the index at -1. The team then stays "XX" and the
    // row stays visible.
    const int index = cmbDelegation_Staff->currentIndex();
    if (index < 0 || index >= StaffDelegationIdList.size())
        return;
    StaffDelegationId = StaffDelegationIdList.at(index);
    plStaff_Delegation->hide();
    // Settling the team releases the type box, except in modes 0, 2 and 3, where it is left as it
    // was.
    if (EntryMode != 0 && EntryMode != 2 && EntryMode != 3)
        cmbStaffEntryType->setEnabled(true);
}

void TFrmEntry::cmbStaffEntryTypeEnter()
{
    // Set here and when the popup opens, so either way into the box arms it.
    // cmbStaffEntryTypeClosePopup writes nothing while the flag is off.
    TypePickArmed = true;
}

void TFrmEntry::cmbStaffEntryTypePopup()
{
    TypePickArmed = true;
}

bool TFrmEntry::staffTeamKnown()
{
    // Refuses "XX", blank and space-only ids with a message. Callers must stop on false, since the
    // team id goes into the write request.
    if (StaffDelegationId == QLatin1String("XX") || StaffDelegationId.trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择报名队伍！"));
        return false;
    }
    // Besides checking, this reads the function pass afresh into the login record, which is why
    // the callers run it directly before they build a write.
    DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    return true;
}

void TFrmEntry::staffWrite(JsonValue& request, bool entered)
{
    // Entries and withdrawals go to the tables of the page's data set.
    request.add("testmode", QString::number(EntryDataSet));
    // On failure the error is shown, and the row's text and the withdrawal button keep their
    // state, so the page still reflects what was there before the attempt.
    const JsonValue* reply = CallEntryFunction(request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Only the caption is updated with the status from the reply. The data kept with the item
    // stays as loaded, so its stafftype can differ from the new entry until the list is reloaded.
    if (QListWidgetItem* item = ListStaffs->currentItem(); item && item->isSelected())
        item->setText(TDM::ListItemData(item, "name") + QLatin1Char('\t') +
                      DM->ValueText(reply, 0, QStringLiteral("status")));
    // The caller says which write it was: after an entry it can be withdrawn, after a withdrawal
    // the button goes away.
    btnDeleteStaffEntry->setVisible(entered);
}

void TFrmEntry::cmbStaffEntryTypeClosePopup()
{
    const int index = cmbStaffEntryType->currentIndex();
    // The flag is not reset after a write, so a second type can be picked for the same person and
    // is sent as another request. The index is checked against the id list because it is used to
    // look up the id.
    if (!TypePickArmed || index < 0 || index >= StaffTypeIdList.size())
        return;
    if (!staffTeamKnown())
        return;
    JsonValue request = EntryPageRequest("15", "entrystaff");
    request.add("gameid", QString::number(CurGameId));
    request.add("stafftype", StaffTypeIdList.at(index));
    request.add("sportid", CurSportId);
    request.add("delegationid", StaffDelegationId);
    request.add("staffid", CurStaffId);
    staffWrite(request, true);
}

void TFrmEntry::btnDeleteStaffEntryClick()
{
    if (cmbStaffEntryType->currentIndex() < 0)
        return;
    // The team is checked before the question, so the user is not asked to confirm a withdrawal
    // that can't be sent. staffTeamKnown repeats the check afterwards because it also refreshes
    // the function pass.
    if (StaffDelegationId == QLatin1String("XX") || StaffDelegationId.trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择报名队伍！"));
        return;
    }
    if (TDM::ConfirmDialog(QStringLiteral("确定要取消") + edtName_Staff->text() + QStringLiteral("的报名吗？")) !=
        DialogService::Yes)
        return;
    if (!staffTeamKnown())
        return;
    JsonValue request = EntryPageRequest("18", "entrystaffundo");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurSportId);
    request.add("staffid", CurStaffId);
    request.add("delegationid", StaffDelegationId);
    staffWrite(request, false);
}

int TFrmEntry::LoadStaffPhoto(const QString& StaffId)
{
    if (StaffId.isEmpty())
        return 0;
    // Cleared before the request, so that a person without a photo is not shown with the previous
    // person's picture.
    imgPhoto->clear();
    JsonValue request = EntryPageRequest("3", "photo");
    request.add("staffid", StaffId);
    request.add("phototype", "20");
    request.add("photoid", "0");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
    const QString photo = reply ? DM->ValueText(reply, 0, QStringLiteral("photo")) : QString();
    if (photo.isEmpty())
        return 0;
    TDM::ShowBase64Image(photo, imgPhoto);
    // The result follows the label and not the reply: data that yields no picture counts as 0,
    // just as a missing photo does.
    return imgPhoto->pixmap().isNull() ? 0 : 1;
}

bool TFrmEntry::dtStaffphotoDragOver(const QStringList& Files)
{
    if (Files.isEmpty())
        return false;
    // Compares the first file's suffix in upper case: "a.jpg" passes as ".JPG", while "a.jpeg"
    // becomes ".JPEG" and is refused. The number of files is left to the drop handler, which can
    // explain the refusal.
    const QString extension = QStringLiteral(".") + QFileInfo(Files.first()).suffix().toUpper();
    return extension == QLatin1String(".JPG") || extension == QLatin1String(".PNG");
}

void TFrmEntry::dtStaffphotoDragDrop(const QStringList& Files)
{
    if (Files.isEmpty())
        return;
    if (Files.size() > 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    // The import uses the id and type stored by the last click in the staff list.
    DM->ImportStaffPhotoFile(Files.first(), DM->Login.orgid, QString(), CurStaffId, CurStaffType);
    QCoreApplication::processEvents();
    // The photo is fetched back from the server, so the page shows what was stored and not the
    // local file.
    StaffPhotoLoaded = LoadStaffPhoto(CurStaffId);
}

void TFrmEntry::SpeedButton1Click()
{
    // Closing the staff tab replays the click on the current sport. That restores the sport
    // members after a delegation view and returns to the tab that EntryMode calls for, which in
    // mode 5 is the staff tab again.
    ListSportsItemClick(ListSports->currentItem());
}
