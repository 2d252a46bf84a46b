// The staff query and list: the request from the page state and the query
// bar, the list items, the item click and the query bar's small handlers.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The review-state condition of the boxes, tested in the order to-do, fail, OK.
QString reviewFragment(int mode, const QCheckBox* toDo, const QCheckBox* fail, const QCheckBox* ok)
{
    const bool reviews = mode == 7 || mode == 8;
    const QString column = reviews ? QStringLiteral(" and a.EnrollStatus") : QStringLiteral(" and a.Status");
    if (toDo->isChecked())
        return column + QStringLiteral("=2 ");
    if (fail->isChecked())
        return column + QStringLiteral("=3 ");
    if (ok->isChecked())
        return column + QStringLiteral("=4 ");
    return reviews ? QStringLiteral(" and a.EnrollStatus>=2 ") : QString();
}

QString powerFragment(const QString& item)
{
    static const QList<QPair<QString, int>> powers = {
        {QStringLiteral("管理员"), 9},       {QStringLiteral("审核管项"), 6},     {QStringLiteral("项目中心主管"), 6},
        {QStringLiteral("裁判管理"), 7},     {QStringLiteral("资料员"), 2},       {QStringLiteral("授权赛事管理"), 2},
        {QStringLiteral("常规赛事管理"), 1}, {QStringLiteral("赛事身份验证"), 4},
    };
    for (const auto& [text, power] : powers)
        if (text == item)
            return QStringLiteral(" and OrgUserPower=%1 ").arg(power);
    return QString();
}

QString roleMark(int staffType)
{
    switch (staffType) {
    case 20: return QStringLiteral("【注册单位用户】");
    case 22: return QStringLiteral("【管理机构用户】");
    case 23: return QStringLiteral("【注册教练用户】");
    case 24: return QStringLiteral("【参赛单位用户】");
    case 27: return QStringLiteral("【注册裁判用户】");
    case 29: return QStringLiteral("【家长用户】");
    case 30: return QStringLiteral("【体校管理用户】");
    case 34: return QStringLiteral("【二级单位用户】");
    default: return QString();
    }
}

}  // namespace

JsonValue TFrmStaff::StaffListRequest(QString& refusal, const QString* OnlyStaffId) const
{
    refusal.clear();
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode;
    const QString name = edtName_Search->text().trimmed();
    if (StaffType == 0) {
        refusal = QStringLiteral("查询类别不明确，不能查询！\r\r请从有效的功能入口进入！");
        return JsonValue();
    }
    if (!OnlyStaffId && QueryAddon.isEmpty() && name.isEmpty() && login.userflag == 22 && StaffType == 23
        && cmbSport->currentIndex() < 0 && cmbUnit->currentIndex() < 0) {
        refusal = QStringLiteral("请先选择单位或项目！");
        return JsonValue();
    }
    JsonValue request = JsonValue::object();
    request.add("functype", "0");
    request.add("functitle", "stafflist");
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    const int typeIndex = cmbUserType->currentIndex();
    const bool typeChosen = !plUserType->isHidden() && typeIndex >= 0 && typeIndex < UserTypeCodeList.size();
    request.add("stafftype", typeChosen ? UserTypeCodeList.at(typeIndex) : QString::number(StaffType));
    // One record is read back whatever state a decision gave it.
    request.add("status", !OnlyStaffId && (mode == 0 || mode == 9) && chkOnlyToDo->isChecked() ? "2" : "-1");
    request.add("gameid", "0");
    request.add("workmode", QString::number(mode == 0 ? 9 : mode));

    auto filters = [&] {
        const QString unit = cmbUnit->currentText().trimmed();
        const QString sport = cmbSport->currentText().trimmed();
        if (!plQuery_Unit->isHidden() && !cmbUnit->isHidden() && !unit.isEmpty())
            request.add("unit", unit);
        if (!plQuery_Sport->isHidden() && !cmbSport->isHidden() && !sport.isEmpty())
            request.add("sport", sport);
        if (!name.isEmpty())
            request.add("name", name);
    };
    if (OwnRecordOnly || OnlyStaffId) {
        const QString id = OnlyStaffId ? *OnlyStaffId : OwnStaffId;
        request.add("queryaddon", QStringLiteral(" a.staffid=") + TInterfaceFunc::QuotedSql(id) + QLatin1Char(' '));
    } else if (name.size() < 2) {
        QString text = QStringLiteral(" 1=1 ");
        if (!QueryAddon.isEmpty())
            request.add("addon", QueryAddon);
        if (!plQuery_ApproveType->isHidden())
            text += reviewFragment(mode, chkOnlyToDo, chkOnlyFail, chkOnlyOK);
        if ((mode == 0 || mode == 9) && cmbUserPower->currentIndex() >= 0)
            text += powerFragment(cmbUserPower->currentText());
        filters();
        if (!SchoolId.isEmpty())
            text += QStringLiteral(" and a.OrgSchoolID=") + TInterfaceFunc::QuotedSql(SchoolId) + QLatin1Char(' ');
        request.add("queryaddon", text);
    } else {
        QString text;
        if ((mode == 0 || mode == 9) && UserClass == 22 && login.userpower <= 99)
            text = QStringLiteral(" Status in (2,4) ");
        filters();
        if (!SchoolId.isEmpty())
            request.add("schoolid", SchoolId);
        if (!text.isEmpty())
            request.add("queryaddon", text);
    }
    return request;
}

void TFrmStaff::QueryStaff()
{
    QString refusal;
    // 1-2. The refusals, before anything is sent.
    StaffListRequest(refusal);
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        return;
    }
    // 3-6.
    DM->RefreshFunctionPass();
    ListAthletes->clear();
    const JsonValue request = StaffListRequest(refusal);
    // 7. What the next record shown reloads.
    ShownStaffType = -1;
    ShownUnit.clear();
    DeclareComboUnit.clear();
    SubUnitListUnit.clear();
    // 8.
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Staff_Function"), QString(), &request, false);
    // 9-10.
    {
        TItemListView::Fill fill(ListAthletes);
        ListAthletes->clearSearch();
        if (reply) {
            QString message;
            fillStaffList(DM->ResultRowsMsg(reply, message));
            ShowStaffCount();
            edtName_Search->clear();
        } else {
            lbAthleteCounts->clear();
        }
    }
    if (!reply)
        DialogService::ShowMessage(DM->CallErrorText());
    if (ListAthletes->count() > 0) {
        ListAthletes->setCurrentRow(0);
        ListAthletesItemClick(ListAthletes, ListAthletes->item(0));
    }
    // 11.
    PhotoTitleStaffType = -1;
}

void TFrmStaff::staffListItemOf(const JsonValue* rows, int i, QString& caption, QString& detail,
                                JsonValue& data) const
{
    const int mode = FunctionMode;
    const bool enrollState = mode == 1 || mode == 2 || mode == 23;
    const bool accounts = mode == 0 || mode == 9;
    auto text = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
    QString type = TDM::ArrayText(rows, i, QStringLiteral("Stafftype"));
    if (type.isEmpty())
        type = text("stafftype");
    const int typeNumber = type.trimmed().toInt();
    caption = text("name") + QLatin1Char('\t') + text(enrollState ? "enrollstatus" : "status");
    if (accounts)
        caption += roleMark(typeNumber);
    const bool school = typeNumber >= 30 && typeNumber <= 33;
    detail = school ? text("schoolname") + QLatin1Char('\t') + text("birthday")
                    : text("unit") + QLatin1Char('\t') + text("sport");
    data = JsonValue::object();
    data.add("staffid", text("staffid"));
    data.add("name", text("name"));
    data.add("stafftype", type);
    data.add("unit", text("unit"));
    data.add("sport", text("sport"));
    data.add("idcard", text("idcard"));
    data.add("statusint", text("statusint"));
}

void TFrmStaff::fillStaffList(const JsonValue* rows)
{
    const int n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < n; ++i) {
        QString caption, detail;
        JsonValue data;
        staffListItemOf(rows, i, caption, detail, data);
        ListAthletes->AddItem(caption, detail, std::move(data));
    }
}

void TFrmStaff::RefreshStaffListItem(const QString& StaffId)
{
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < ListAthletes->count() && !item; ++i)
        if (TDM::ListItemData(ListAthletes->item(i), "staffid") == StaffId)
            item = ListAthletes->item(i);
    if (!item)
        return;
    QString refusal;
    const JsonValue request = StaffListRequest(refusal, &StaffId);
    if (!refusal.isEmpty())
        return;
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Staff_Function"), QString(), &request, false);
    QString message;
    const JsonValue* rows = reply ? DM->ResultRowsMsg(reply, message) : nullptr;
    // Only the record's own row may replace its item; anything else leaves it.
    if (!rows || !rows->isArray() || rows->size() != 1 || TDM::ArrayText(rows, 0, QStringLiteral("staffid")) != StaffId)
        return;
    QString caption, detail;
    JsonValue data;
    staffListItemOf(rows, 0, caption, detail, data);
    item->setText(caption);
    item->setData(TDM::ListDetailRole, detail);
    item->setData(TDM::ListDataRole, QVariant::fromValue(std::move(data)));
}

void TFrmStaff::ShowStaffCount()
{
    // The count is the list's own: one item per row read, less the deleted, plus the added.
    lbAthleteCounts->setText(QStringLiteral("共有：") + QString::number(ListAthletes->count()) + QStringLiteral(" 人"));
}

void TFrmStaff::btnQueryClick(QObject* /*Sender*/)
{
    RunStaffQuery();
}

void TFrmStaff::AddStaffListItem(const QString& StaffId, const QString& Name, const QString& Sport, const QString& Unit)
{
    JsonValue data = JsonValue::object();
    data.add("staffid", StaffId);
    data.add("name", Name);
    data.add("stafftype", QString::number(StaffType));
    data.add("unit", Unit);
    data.add("sport", Sport);
    data.add("statusint", "1");
    QListWidgetItem* item = ListAthletes->AddItem(Name + QStringLiteral("\t\t新添加"), Unit + QLatin1Char('\t') + Sport,
                                                  std::move(data));
    ShowStaffCount();
    ListAthletes->setCurrentItem(item);
    ListAthletesItemClick(ListAthletes, item);
}

void TFrmStaff::ListAthletesItemClick(QObject* /*Sender*/, QListWidgetItem* Item)
{
    // 1. An unsaved new record, or edits of a record in change mode, stay.
    const QString refusal = EditState->LeaveRefusal();
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        // The list marks the record that stays, not the one refused.
        for (int i = 0; i < ListAthletes->count() && !ShownStaffId.isEmpty(); ++i)
            if (TDM::ListItemData(ListAthletes->item(i), "staffid") == ShownStaffId)
                ListAthletes->setCurrentRow(i);
        return;
    }
    if (!Item)
        return;
    // 2.
    const QString staffId = TDM::ListItemData(Item, "staffid");
    const int type = TDM::ListItemData(Item, "stafftype").trimmed().toInt();
    // 3. The power list of the account's type.
    if ((FunctionMode == 0 || FunctionMode == 9) && type != ShownStaffType) {
        cmbUserPower_Staff->clear();
        const JsonValue* reply = nullptr;
        if (type == 30 && !SchoolId.isEmpty())
            reply = DM->SchoolPowerList(SchoolId);
        else if (type > 0)
            reply = DM->UserPowerList(type);
        QString message;
        TDM::FillComboEditFromArray(cmbUserPower_Staff, QStringLiteral("userpower"),
                                    reply ? DM->ResultRowsMsg(reply, message) : nullptr, false);
        cmbUserPower_Staff->setCurrentIndex(-1);
    }
    // 4.
    ShowStaff(staffId);
    // 5-6.
    if (FunctionMode == 23) {
        if (ShownSport != JudgeListsSport) {
            JudgeListsSport = ShownSport;
            loadJudgeLists(ShownSport);
        }
        LoadJudgeResume(ShownStaffId);
        plResumeEntry_Judge->setEnabled(false);
        btnSave_Judge->setEnabled(false);
        if (AccessLevel == 3) {
            btnAdd_Judge->setEnabled(true);
            btnDelete_Judge->setEnabled(true);
        }
    } else if (TabStaffInfo->currentWidget() != tbEntry) {
        TabStaffInfo->setCurrentWidget(tbEntry);
    }
}

void TFrmStaff::loadJudgeLists(const QString& sport)
{
    auto request = [&](const char* functitle) {
        JsonValue r = sessionHeadWithPass(DM->Login);
        r.add("sport", sport);
        r.add("funcmode", "0");
        r.add("functitle", functitle);
        return r;
    };
    QString message;
    cmbJudgeDuty->clear();
    JudgeDutyIdList.clear();
    const JsonValue duties = request("judgedutylist");
    if (const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Entry_Function"), QString(), &duties, false))
        TDM::FillComboFromArrayWithIds(cmbJudgeDuty, QStringLiteral("dutyname"), DM->ResultRowsMsg(reply, message),
                                       false, QStringLiteral("dutyid"), &JudgeDutyIdList);
    cmbJudgeDuty->setCurrentIndex(-1);
    edtGameName_Judge->clear();
    const JsonValue games = request("gamelist");
    if (const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &games, false))
        TDM::FillComboEditFromArray(edtGameName_Judge, QStringLiteral("gamename"), DM->ResultRowsMsg(reply, message),
                                    false);
    edtGameName_Judge->setCurrentIndex(-1);
    edtGameName_Judge->setEditText(QString());
}

void TFrmStaff::cmbStaff_GroupNoClosePopup(QObject* /*Sender*/)
{
    const int index = cmbStaff_GroupNo->currentIndex();
    if (index < 0 || ShownStaffId.isEmpty())
        return;
    JsonValue request = sessionHead(DM->Login);
    request.add("staffid", ShownStaffId);
    request.add("functionpass", DM->Login.functionpass);
    request.add("groupno", QString::number(index));
    request.add("functitle", "setgroupno");
    if (!DM->CallOrg(QStringLiteral("Interface_Staff_Function"), QString(), &request))
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmStaff::edtName_SearchKeyUp(QObject* /*Sender*/, int Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        btnQueryClick(edtName_Search);
}

void TFrmStaff::edtName_SearchDblClick(QObject* /*Sender*/)
{
    edtName_Search->clear();
}

void TFrmStaff::cmbUnitDblClick(QObject* /*Sender*/)
{
    cmbUnit->setCurrentIndex(-1);
    cmbUnit->setEditText(QString());
}

void TFrmStaff::cmbSportDblClick(QObject* /*Sender*/)
{
    cmbSport->setCurrentIndex(-1);
    cmbSport->setEditText(QString());
}

void TFrmStaff::cmbSport_StaffDblClick(QObject* /*Sender*/)
{
    cmbSport_Staff->setCurrentIndex(-1);
    cmbSport_Staff->setEditText(QString());
}

void TFrmStaff::cmbQuerySchoolChange(QObject* /*Sender*/)
{
    const int index = cmbQuerySchool->currentIndex();
    if (index < 0 || index >= QuerySchoolIdList.size())
        return;
    SetStaffSchool(QuerySchoolIdList.at(index), cmbQuerySchool->itemText(index));
}

void TFrmStaff::chkOnlyToDoChange(QObject* /*Sender*/)
{
    if (chkOnlyToDo->isChecked()) {
        chkOnlyFail->setChecked(false);
        chkOnlyOK->setChecked(false);
    }
}

void TFrmStaff::chkOnlyFailChange(QObject* /*Sender*/)
{
    if (chkOnlyFail->isChecked()) {
        chkOnlyToDo->setChecked(false);
        chkOnlyOK->setChecked(false);
    }
}

void TFrmStaff::chkOnlyOKChange(QObject* /*Sender*/)
{
    if (chkOnlyOK->isChecked()) {
        chkOnlyToDo->setChecked(false);
        chkOnlyFail->setChecked(false);
    }
}
