// The lists linked to a shown record: its sports and games, the second-level
// declaring units of its unit, its own declaring unit and its athletes; their
// change requests, the delete menu, the linked-data menu and "是否外籍".
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {

// Fills the lists that belong to the shown record and sends the user's changes to them.
// ShowStaffLinks decides from mode, staff type and power which panels appear, and calls the Load
// methods. Most changes go through sendLinkChange, and on success the affected list is loaded
// again or the whole record is shown again. ShownStaffId, ShownUnit and the other Shown members
// must describe the record before any of this runs. DeclareComboUnit and SubUnitListUnit remember
// which unit the combo and the list were filled for, so records of the same unit skip the reload.
int arraySize(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

// Keeps the first four characters and the four from index 14: "123456789012345678" becomes
// 【1234****5678】. A 15-character number has only one character left at index 14, because mid stops
// at the end of the string.
QString maskedIdCard(const QString& id)
{
    if (id.isEmpty())
        return QString();
    return QStringLiteral("【") + id.mid(0, 4) + QStringLiteral("****") + id.mid(14, 4) + QStringLiteral("】");
}

}  // namespace

// Asks the service first and opens the fill afterwards. Without a reply rows stays null, arraySize
// gives 0 and no sport is added.
void TFrmStaff::LoadStaffSports(const QString& StaffId)
{
    JsonValue request = sessionHead(DM->Login);
    request.add("staffid", StaffId);
    request.add("functionpass", DM->Login.functionpass);
    request.add("functitle", "staffsports");
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Staff_Function"), QString(), &request);
    TItemListView::Fill fill(ListSports);
    QString message;
    const JsonValue* rows = reply ? DM->ResultRowsMsg(reply, message) : nullptr;
    for (int i = 0; i < arraySize(rows); ++i) {
        const QString sport = TDM::ArrayText(rows, i, QStringLiteral("sportname"));
        JsonValue data = JsonValue::object();
        // The name is stored with the item because the delete command later reads it back and
        // sends it.
        data.add("sportname", sport);
        ListSports->AddItem(sport, QString(), std::move(data));
    }
}

void TFrmStaff::LoadStaffGames(const QString& StaffId)
{
    // The left join keeps an assigned game even when Info_Games has no matching row; its name and
    // year then come back as null. The organisation is part of the join, so equal game numbers of
    // other organisations do not match.
    const QString sql = QStringLiteral(
                            "select a.GameID, b.GameName, b.EnrollYear from Info_Staff_Games a left join Info_Games b "
                            "on a.OrgID = b.OrgID and a.GameID = b.GameID where a.OrgID = ")
                        + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.StaffID = ")
                        + TInterfaceFunc::QuotedSql(StaffId) + QStringLiteral(" order by a.GameID desc");
    // These names are the ones ArrayText reads below, so they must agree with the select list.
    const JsonValue* rows = DM->QuerySql(QStringLiteral("GameID;GameName;EnrollYear"), sql);
    TItemListView::Fill fill(ListStaffGames);
    for (int i = 0; i < arraySize(rows); ++i) {
        const QString id = TDM::ArrayText(rows, i, QStringLiteral("GameID"));
        const QString name = TDM::ArrayText(rows, i, QStringLiteral("GameName"));
        JsonValue data = JsonValue::object();
        data.add("gameid", id);
        data.add("gamename", name);
        ListStaffGames->AddItem(name,
                                QStringLiteral("序号：") + id + QLatin1Char('\t')
                                    + TDM::ArrayText(rows, i, QStringLiteral("EnrollYear")) + QStringLiteral("年"),
                                std::move(data));
    }
}

// Loads the second-level units of one unit into ListResult. It does not touch SubUnitListUnit, so
// each caller sets that right after the call.
void TFrmStaff::LoadStaffSubUnits(const QString& UnitName)
{
    const QString sql = QStringLiteral("select * from Info_Unit_Declare where OrgID = ")
                        + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and fUnitName = ")
                        + TInterfaceFunc::QuotedSql(UnitName) + QStringLiteral(" order by fUnitName_Declare");
    const JsonValue* rows = DM->QuerySql(QStringLiteral("fUnitName;fUnitName_Declare"), sql);
    TItemListView::Fill fill(ListResult);
    for (int i = 0; i < arraySize(rows); ++i) {
        const QString unit = TDM::ArrayText(rows, i, QStringLiteral("fUnitName"));
        const QString declare = TDM::ArrayText(rows, i, QStringLiteral("fUnitName_Declare"));
        JsonValue data = JsonValue::object();
        data.add("unitname", unit);
        data.add("unitdeclare", declare);
        ListResult->AddItem(declare, unit, std::move(data));
    }
}

// Works from the Shown members and from Row, which supplies the nested athlete and unit lists.
// Modes other than 0, 9 and 10 hide the sports panel and go straight on to the declaring units.
void TFrmStaff::ShowStaffLinks(const JsonValue& Row)
{
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode, t = ShownStaffType;
    // Row is wrapped in an array of one because ArrayJson addresses a value by row index and key.
    JsonValue rows = JsonValue::array();
    rows.append(Row);
    const int power = ShownUserPower;

    if (mode == 10) {
        LoadStaffSports(ShownStaffId);
        plStaffSports->show();
        cmbStaffSports->setCurrentIndex(-1);
        Layout_UnitDeclare->show();
    } else if (mode != 0 && mode != 9) {
        plStaffSports->hide();
    } else {
        // The record's type and power decide, whoever looks at it.
        bool sports = false, games = false;
        // For example, type 24 with power 6 gets the sports list, with power 1 it does not, and an
        // organisation function type of 10 rules it out for all three types.
        const bool unitTypes = (t == 20 || t == 24 || t == 34) && (power == 2 || power == 6 || power == 7)
            && login.orgfunctype != 10;
        const bool schoolType = t == 30 && (power == 0 || power == 1 || power == 2 || power == 6);
        if (t == 23 || unitTypes || schoolType) {
            sports = true;
        } else if (t == 22) {
            // Type 22 always gets its games, but its sports only below power 9.
            games = true;
            sports = power < 9;
        } else if (t == 27) {
            sports = games = true;
        }
        if (sports)
            LoadStaffSports(ShownStaffId);
        if (games)
            LoadStaffGames(ShownStaffId);
        plStaffSports->setVisible(sports);
        plStaffGames->setVisible(games);
        cmbStaffSports->setCurrentIndex(-1);
        cmbStaffGame->setCurrentIndex(-1);
        // Games stand beside the sports panel, or take its place when it is hidden: with sports at
        // x 1 and 200 wide, that is x 205 or x 1.
        plStaffGames->move(sports ? plStaffSports->x() + plStaffSports->width() + 4 : plStaffSports->x(),
                           plStaffSports->y());
        const JsonValue* athletes = TDM::ArrayJson(&rows, 0, QStringLiteral("athletelist"));
        if ((t == 23 || t == 29) && athletes && athletes->isArray()) {
            TItemListView::Fill fill(ListAthlete);
            for (int i = 0; i < arraySize(athletes); ++i) {
                auto v = [&](const char* key) { return TDM::ArrayText(athletes, i, QString::fromLatin1(key)); };
                JsonValue data = JsonValue::object();
                data.add("athleteid", v("athleteid"));
                data.add("athletetype", v("athletetype"));
                data.add("idcard", v("idcard"));
                // The caption shows the masked number, while the item data holds the full one
                // along with the athlete's id.
                ListAthlete->AddItem(v("name") + maskedIdCard(v("idcard")), v("sports") + QLatin1Char(' ') + v("unit"),
                                     std::move(data));
            }
        }
        plStaffAthlete->setVisible(t == 23 || t == 29);
    }
    if (mode == 0 || mode == 9)
        Layout_UnitDeclare->setVisible(t == 20 || t == 30 || t == 34);

    // The record's own second-level unit, from the reply's list of its unit.
    if ((t == 20 || t == 23 || t == 26 || t == 34) && login.orgfunctype != 10) {
        // Refilled only when the unit changes. Clearing DeclareComboUnit elsewhere forces a refill
        // at the next record, even for the same unit.
        if (ShownUnit != DeclareComboUnit) {
            const JsonValue* declared = TDM::ArrayJson(&rows, 0, QStringLiteral("unitdeclarelist"));
            cmbUnitDeclare->clear();
            for (int i = 0; i < arraySize(declared); ++i)
                cmbUnitDeclare->addItem(TDM::ArrayText(declared, i, QStringLiteral("unitname")));
            DeclareComboUnit = ShownUnit;
        }
        // findText gives -1 for a name that is not in the list, which leaves the combo without a
        // selection. cmbUnitDeclareChange ignores this setting unless the user armed it.
        cmbUnitDeclare->setCurrentIndex(ShownUnitDeclare.isEmpty() ? -1 : cmbUnitDeclare->findText(ShownUnitDeclare));
        cmbUnitDeclare->setEnabled(login.userpower > 8);
    }
    // Spares a query when the next record belongs to the same unit. Type 26 fills the combo above
    // but not this list.
    if ((t == 20 || t == 23 || t == 34) && ShownUnit != SubUnitListUnit) {
        LoadStaffSubUnits(ShownUnit);
        SubUnitListUnit = ShownUnit;
    }
}

// Builds, sends and reports one change. Callers list the keys in the order they are to be sent and
// leave the value of "functionpass" empty, because the current pass is put in here. On failure the
// error has already been shown, so a caller only has to skip its refresh.
bool TFrmStaff::sendLinkChange(const char* method, const char* functitle,
                               std::initializer_list<std::pair<const char*, QString>> keys, bool rereadPass)
{
    LoginRecord& login = DM->Login;
    // The fresh pass is written into the shared login record, so later requests use it as well.
    if (rereadPass)
        login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    JsonValue request = sessionHead(login);
    for (const auto& [key, value] : keys)
        request.add(key, QLatin1String(key) == QLatin1String("functionpass") ? login.functionpass : value);
    request.add("functitle", functitle);
    if (DM->CallOrg(QString::fromLatin1(method), QString(), &request))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

void TFrmStaff::cmbStaffSportsChange(QObject* /*Sender*/)
{
    // ShowStaffLinks resets the combo to -1, and this test keeps that reset from being taken for a
    // choice.
    if (cmbStaffSports->currentIndex() < 0)
        return;
    if (ShownStaffId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择用户人员！"));
        return;
    }
    if (sendLinkChange("Interface_Staff_Function", "sportnew",
                       {{"staffid", ShownStaffId}, {"functionpass", {}}, {"sport", cmbStaffSports->currentText()}}))
        LoadStaffSports(ShownStaffId);
}

void TFrmStaff::cmbStaffGameChange(QObject* /*Sender*/)
{
    if (cmbStaffGame->currentIndex() < 0)
        return;
    if (ShownStaffId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择用户人员！"));
        return;
    }
    // Only the game's name is sent here, while deleting sends its number too.
    if (sendLinkChange("Interface_Staff_Function", "gamenew",
                       {{"functionpass", {}}, {"staffid", ShownStaffId}, {"gamename", cmbStaffGame->currentText()}}))
        LoadStaffGames(ShownStaffId);
}

void TFrmStaff::btnAddUnitDeclareClick(QObject* /*Sender*/)
{
    const QString declare = edtUnitDeclare->text().trimmed();
    if (declare.isEmpty() || ShownUnit.isEmpty())
        return;
    // Copies, because ShowStaff below may change the Shown members.
    const QString unit = ShownUnit, staffId = ShownStaffId;
    if (!sendLinkChange("Interface_Org_Para_Function", "newsubunit",
                        {{"staffid", staffId}, {"functionpass", {}}, {"unitname", unit}, {"unitdeclare", declare}}))
        return;
    // Cleared before ShowStaff, so that the combo is filled again and includes the new unit.
    // SubUnitListUnit is set for the opposite reason: the list has just been loaded and needs no
    // second query.
    DeclareComboUnit.clear();
    LoadStaffSubUnits(unit);
    SubUnitListUnit = unit;
    ShowStaff(staffId);
    // Reached only after success, so a refused name stays in the field to be corrected.
    edtUnitDeclare->clear();
}

void TFrmStaff::cmbUnitDeclareEnter(QObject* /*Sender*/)
{
    // Only a change that follows the user entering the combo counts; values set while a record is
    // being shown do not.
    UnitDeclareArmed = true;
}

void TFrmStaff::cmbUnitDeclareDblClick(QObject* /*Sender*/)
{
    // No selection is the clear case in cmbUnitDeclareChange, so a double click is the way to
    // remove the unit.
    cmbUnitDeclare->setCurrentIndex(-1);
}

// Handles one change per arming. An index below 0 means remove the unit, any other means assign
// it, and each asks its own question first.
void TFrmStaff::cmbUnitDeclareChange(QObject* /*Sender*/)
{
    if (!UnitDeclareArmed)
        return;
    DM->RefreshFunctionPass();
    UnitDeclareArmed = false;
    const QString staffId = ShownStaffId;
    // Stays empty when the unit is to be removed and is sent that way.
    QString value;
    if (cmbUnitDeclare->currentIndex() < 0) {
        if (DialogService::Confirm(QStringLiteral("继续操作会清除该操作用户的二级申报单位设置！\r\r是否继续操作？"))
            != DialogService::Yes) {
            // The combo already shows the new state, so after a No the record is shown again to
            // restore the old one.
            ShowStaff(staffId);
            return;
        }
    } else {
        value = cmbUnitDeclare->currentText();
        // Choosing the unit the record already has sends nothing and asks nothing.
        if (value == ShownUnitDeclare)
            return;
        if (DialogService::Confirm(QStringLiteral("继续操作会重新设置该操作用户的二级申报单位！\r\r是否继续操作？"))
            != DialogService::Yes) {
            ShowStaff(staffId);
            return;
        }
    }
    // The pass was refreshed above; the change is sent with it.
    if (sendLinkChange("Interface_Staff_Function", "unitdeclare",
                       {{"staffid", staffId}, {"functionpass", {}}, {"unitdeclare", value}}, false))
        ShownUnitDeclare = value;
}

void TFrmStaff::edtAthleteIDCardValidate(QObject* /*Sender*/)
{
    const QString entry = edtAthleteIDCard->text();
    if (ShownStaffId.isEmpty() || entry.trimmed().isEmpty())
        return;
    if (DialogService::Confirm(QStringLiteral("继续操作会将运动员") + entry + QStringLiteral("与本用户账号关联！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const LoginRecord& login = DM->Login;
    // Built here rather than in sendLinkChange, with the pass already held in the login record.
    // "mstaffid" is the logged-in user and "staffid" the shown account that the athlete is linked
    // to.
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("staffid", ShownStaffId);
    request.add("idcard", entry);
    request.add("functitle", "link");
    if (!DM->CallOrg(QStringLiteral("Interface_Staff_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The athletes come with the record's own reply, so the whole record is read again instead of
    // one list.
    ShowStaff(ShownStaffId);
}

// One menu serves four lists. The tag stored in the action tells mDeleteListItemClick which list
// was meant, and the menu opens at the last recorded mouse position, converted from the list's
// viewport to the screen.
void TFrmStaff::popupDeleteMenu(int tag, TItemListView* list)
{
    mDeleteListItem->setData(tag);
    pmDeleteList->popup(list->viewport()->mapToGlobal(ListMousePos));
}

void TFrmStaff::ListSportsButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    // The tags run from 11 to 14 without a gap, because the delete handler uses them to index its
    // questions.
    popupDeleteMenu(11, ListSports);
}

void TFrmStaff::ListResultButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    popupDeleteMenu(12, ListResult);
}

void TFrmStaff::ListStaffGamesButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    popupDeleteMenu(13, ListStaffGames);
}

void TFrmStaff::ListAthleteButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    popupDeleteMenu(14, ListAthlete);
}

void TFrmStaff::ListResultMouseMove(QObject* /*Sender*/, const QPoint& At)
{
    ListMousePos = At;
}

void TFrmStaff::mDeleteListItemClick(QObject* /*Sender*/)
{
    const int tag = mDeleteListItem->data().toInt();
    TItemListView* list = tag == 11 ? ListSports : tag == 12 ? ListResult : tag == 13 ? ListStaffGames
                                                 : tag == 14 ? ListAthlete : nullptr;
    // An unknown tag gives no list and therefore no item, so the function returns before the tag
    // is used as an index below.
    QListWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item || !item->isSelected())
        return;
    auto data = [&](const char* key) { return TDM::ListItemData(item, key); };
    // In tag order: tag 13 takes index 2, the question about game rights. A new tag needs its
    // question at the matching place.
    const char* questions[] = {
        "继续操作将删除该用户设置的项目记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？",
        "继续操作将删除该二级申报单位记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？",
        "继续操作将删除该用户设置的赛事权限记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？",
        "继续操作将删除该用户运动员关联记录！\r\r是否继续操作？",
    };
    if (DialogService::Confirm(QString::fromUtf8(questions[tag - 11])) != DialogService::Yes)
        return;
    const QString staffId = ShownStaffId;
    switch (tag) {
    case 11:
        if (sendLinkChange("Interface_Staff_Function", "sportdelete",
                           {{"staffid", staffId}, {"functionpass", {}}, {"sport", data("sportname")}}))
            LoadStaffSports(staffId);
        break;
    case 12:
        if (sendLinkChange("Interface_Org_Para_Function", "deletesubunit",
                           {{"staffid", staffId}, {"functionpass", {}}, {"unitname", data("unitname")},
                            {"unitdeclare", data("unitdeclare")}})) {
            // The list is current after this, so SubUnitListUnit is set, while the cleared
            // DeclareComboUnit makes the next shown record refill the combo without the deleted
            // unit.
            LoadStaffSubUnits(ShownUnit);
            SubUnitListUnit = ShownUnit;
            DeclareComboUnit.clear();
        }
        break;
    case 13:
        if (sendLinkChange("Interface_Staff_Function", "gamedelete",
                           {{"staffid", staffId}, {"functionpass", {}}, {"gameid", data("gameid")},
                            {"gamename", data("gamename")}}))
            LoadStaffGames(staffId);
        break;
    case 14:
        if (sendLinkChange("Interface_Staff_Function", "unlink",
                           {{"staffid", staffId}, {"functionpass", {}}, {"athleteid", data("athleteid")}}))
            ShowStaff(staffId);
        break;
    default: break;
    }
}

void TFrmStaff::pmFunc_CoachPopup(QObject* /*Sender*/)
{
    // Resume entries depend on the type: 23 gets mResume, 27 gets mResume_Judge, and both get
    // training and publishing. For other types all four are hidden.
    const int t = ShownStaffType;
    mResume->setVisible(t == 23);
    mResume_Judge->setVisible(t == 27);
    mTraining->setVisible(t == 23 || t == 27);
    mPublish->setVisible(t == 23 || t == 27);
}

void TFrmStaff::chkIsForeignChange(QObject* /*Sender*/)
{
    // The box unlocks gender and birthday only during a pending edit; at other times a change of
    // the tick leaves both fields as they are.
    if (!EditState->Pending())
        return;
    edtGender->setEnabled(chkIsForeign->isChecked());
    edtBirthday->setEnabled(chkIsForeign->isChecked());
}
