// The staff record's commands: add, modify, close, save and delete, and the
// registration and modify requests.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "PhotoColumn.h"
#include "RecordFieldChecks.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool TFrmStaff::StaffBlockShown() const
{
    return shown(Layout_Coach) || shown(Layout_Judge);
}

JsonValue TFrmStaff::NewStaffRequest() const
{
    const LoginRecord& login = DM->Login;
    JsonValue r = JsonValue::object();
    r.add("orgid", login.orgid);
    r.add("staffid", login.staffid);
    r.add("mstaffid", login.staffid);
    r.add("stafftype", QString::number(StaffType));
    r.add("functionpass", login.functionpass);
    appendBaseFields(r);
    // With no power chosen the key stays, empty: a class text is no power.
    r.add("power", cmbUserPower_Staff->currentIndex() >= 0 ? cmbUserPower_Staff->currentText() : QString());
    appendRecordTail(r, false);
    return r;
}

// The record's base fields as entered, in the order both saves send them.
void TFrmStaff::appendBaseFields(JsonValue& r) const
{
    r.add("unit", EnteredText(cmbUnit_Staff));
    r.add("sport", EnteredText(cmbSport_Staff));
    r.add("name", EnteredText(edtName_Staff));
    r.add("idcard", EnteredText(edtIDCard_Staff));
    r.add("adress", EnteredText(edtAddress_Staff));
    r.add("department", EnteredText(edtDept_Staff));
    r.add("duty", EnteredText(edtDuty_Staff));
    r.add("mobile", EnteredText(edtTele_Staff));
    r.add("postalcode", EnteredText(edtPostcode_Staff));
}

JsonValue TFrmStaff::ModifyStaffRequest() const
{
    const LoginRecord& login = DM->Login;
    JsonValue r = JsonValue::object();
    r.add("orgid", login.orgid);
    r.add("userid", login.userid);
    r.add("mstaffid", login.staffid);
    r.add("staffid", ShownStaffId);
    appendBaseFields(r);
    if (shown(cmbUserPower_Staff) && shown(Layout_UserPass) && cmbUserPower_Staff->currentIndex() >= 0)
        r.add("power", cmbUserPower_Staff->currentText());
    appendRecordTail(r, true);
    return r;
}

void TFrmStaff::appendRecordTail(JsonValue& r, bool modify) const
{
    const LoginRecord& login = DM->Login;
    const int coachType = cmbCoachType->currentIndex();
    r.add("coachtype", coachType >= 0 ? QString::number(coachType + 1) : QStringLiteral("0"));
    if (shown(chkIsForeign) && chkIsForeign->isEnabled())
        r.add("isforeign", chkIsForeign->isChecked() ? "1" : "0");
    // A change keeps the stored gender and birthday of a record not ticked foreign.
    r.add("gender", modify || edtGender->isEnabled() ? EnteredText(edtGender) : QString());
    r.add("birthday", modify || edtBirthday->isEnabled() ? EnteredText(edtBirthday) : QString());
    r.add("unittime", EnteredText(edtUnitTime));
    r.add("dutytime", EnteredText(edtDutyTime));
    r.add("dutytype", EnteredText(cmbDutyType));
    r.add("dutylevel", EnteredText(cmbDutyLevel));
    const bool block = StaffBlockShown();
    const bool judge = shown(Layout_Judge);
    const QString remark = shown(edtRemark)    ? EnteredText(edtRemark)
                           : shown(edtRemark2) ? EnteredText(edtRemark2)
                                               : QString();
    // The first remark carries the shown layout's remark too, so either pair holds it.
    r.add("remark", block ? remark : EnteredText(edtRemark2));
    r.add("class", shown(Layout_CoachClass) ? cmbCoachClass->currentText() : QString());
    if (modify)
        r.add("impowertime", edtStartTime_Impower->text() + QLatin1Char('|') + edtEndTime_Impower->text());
    if (block) {
        if (judge) {
            r.add("judgecardno", EnteredText(edtJudgeCardNo));
            r.add("judgecarddate", EnteredText(edtJudgeCardDate));
            r.add("judgeorg", EnteredText(edtJudgeOrg));
            r.add("height", EnteredText(edtHeight));
            r.add("weight", EnteredText(edtWeight));
            r.add("shirtsize", EnteredText(edtShirtSize));
            r.add("pantssize", EnteredText(edtPantsSize));
            r.add("shoesize", EnteredText(edtShoeSize));
            if (shown(cmbNation2))
                r.add("nation", EnteredText(cmbNation2));
        } else {
            r.add("politics", EnteredText(cmbPolitical));
            r.add("politicstime", "");
            r.add("nation", EnteredText(cmbNation));
            r.add("native", EnteredText(edtLocal));
            r.add("school", EnteredText(edtGraduateSchool));
            r.add("major", EnteredText(edtMajor));
            r.add("education", EnteredText(cmbEducation));
            r.add("degree", EnteredText(edtDegree));
            r.add("graduatetime", shown(edtGraduateTime) ? EnteredText(edtGraduateTime) : QString());
            r.add("teacherage", shown(edtTeacherAge) ? EnteredText(edtTeacherAge) : QString());
            r.add("post", "");
            const bool professional = shown(cmbProfessional) && !EnteredText(cmbProfessional).isEmpty();
            r.add("professional", professional ? EnteredText(cmbProfessional) : QString());
            r.add("professionaltime", professional ? EnteredText(edtProfessionalTime) : QString());
        }
        r.add("email", shown(edtEmail) ? EnteredText(edtEmail) : shown(edtEmail2) ? EnteredText(edtEmail2) : QString());
        r.add("remark", remark);
    }
    if (modify) {
        r.add("functionpass", login.functionpass);
        r.add("functitle", "infomodify");
    } else {
        r.add("functitle", block ? "coachreg" : "staffreg");
    }
}

// The record's fields by the keys a save sends them under; a field whose
// label a function mode renames is captioned as its label reads.
QList<TRecordField> TFrmStaff::StaffRecordFields() const
{
    namespace L = RecordTextLimit;
    const TDateForm none = TDateForm::None, month = TDateForm::Month, day = TDateForm::Day;
    auto caption = [](const QLabel* label, const char* text) { return FieldCaption(label, QString::fromUtf8(text)); };
    auto shownOf = [this](QWidget* first, QWidget* second) { return shown(first) ? first : second; };
    return QList<TRecordField>{
        {"unit", cmbUnit_Staff, caption(lbUnit_Staff, "申报单位"), L::Text, none},
        {"sport", cmbSport_Staff, caption(lbSport_Staff, "申报项目"), L::Text, none},
        {"name", edtName_Staff, caption(nullptr, "姓名"), L::Name, none},
        {"idcard", edtIDCard_Staff, caption(nullptr, "身份证号或护照号"), L::Number, none},
        {"adress", edtAddress_Staff, caption(nullptr, "住址"), L::Long, none},
        {"department", edtDept_Staff, caption(nullptr, "工作单位或部门"), L::Text, none},
        {"duty", edtDuty_Staff, caption(lbDuty_Staff, "职务或岗位"), L::Text, none},
        {"mobile", edtTele_Staff, caption(nullptr, "电话或手机"), L::Number, none},
        {"postalcode", edtPostcode_Staff, caption(lbPostCode, "邮政编码"), L::Number, none},
        {"gender", edtGender, caption(lbGender, "性别"), L::Text, none},
        {"birthday", edtBirthday, caption(lbBirthday, "生日"), 0, day},
        {"unittime", edtUnitTime, caption(lbUnitTime, "本单位工作时间"), 0, month},
        {"dutytime", edtDutyTime, caption(lbDutyTime, "岗位任职时间"), 0, month},
        {"dutytype", cmbDutyType, caption(lbDutyType, "岗位类型"), L::Text, none},
        {"dutylevel", cmbDutyLevel, caption(lbDutyLevel, "岗位等级"), L::Text, none},
        {"remark", shownOf(edtRemark, edtRemark2), caption(lbRemark, "备注"), L::Long, none},
        {"class", cmbCoachClass, caption(lbCoachClass, "教练类别"), L::Text, none},
        {"judgecardno", edtJudgeCardNo, caption(nullptr, "裁判证号"), L::Number, none},
        {"judgecarddate", edtJudgeCardDate, caption(nullptr, "发证时间"), 0, month},
        {"judgeorg", edtJudgeOrg, caption(nullptr, "发证机关"), L::Text, none},
        {"height", edtHeight, caption(nullptr, "身高"), L::Number, none},
        {"weight", edtWeight, caption(nullptr, "体重"), L::Number, none},
        {"shirtsize", edtShirtSize, caption(nullptr, "上衣尺码"), L::Number, none},
        {"pantssize", edtPantsSize, caption(nullptr, "裤子尺码"), L::Number, none},
        {"shoesize", edtShoeSize, caption(nullptr, "鞋子尺码"), L::Number, none},
        {"politics", cmbPolitical, caption(nullptr, "政治面貌"), L::Text, none},
        {"nation", shownOf(cmbNation2, cmbNation), caption(nullptr, "民族"), L::Text, none},
        {"native", edtLocal, caption(nullptr, "籍贯"), L::Text, none},
        {"school", edtGraduateSchool, caption(nullptr, "毕业学校"), L::Text, none},
        {"major", edtMajor, caption(nullptr, "所学专业"), L::Text, none},
        {"education", cmbEducation, caption(nullptr, "最高学历"), L::Text, none},
        {"degree", edtDegree, caption(nullptr, "最高学位"), L::Text, none},
        {"graduatetime", edtGraduateTime, caption(lbGraduateTime, "毕业时间"), 0, month},
        {"teacherage", edtTeacherAge, caption(lbTeacherAge, "开始执教时间"), 0, month},
        {"professional", cmbProfessional, caption(lbProfessional, "职称职级"), L::Text, none},
        {"professionaltime", edtProfessionalTime, caption(lbProfessionalTime, "职称时间"), 0, month},
        {"email", shownOf(edtEmail, edtEmail2), caption(lbEmail, "Email邮箱"), L::Long, none}};
}

void TFrmStaff::btnAddStaffClick(QObject* /*Sender*/)
{
    if (StaffType < 0) {
        DialogService::ShowMessage(QStringLiteral("类别不明，无法添加！"));
        return;
    }
    ClearStaffPanel();
    for (QWidget* g : {Layout_Base, Layout_CoachType, Layout_UserPass, Layout_Coach})
        g->setEnabled(true);
    btnSave_Coach->show();
    SetStaffPanelEditable();
    EditState->StartNew();
    if (cmbUnit_Staff->count() == 1)
        cmbUnit_Staff->setCurrentIndex(0);
    const int mode = FunctionMode;
    chkIsForeign->setEnabled(mode == 1 || mode == 2 || mode == 3 || mode == 10);
    edtName_Staff->setFocus();
}

void TFrmStaff::btnModify_StaffClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode, flag = login.userflag, power = login.userpower, t = ShownStaffType;
    SetStaffPanelEditable();
    btnSave_Coach->show();
    bool deletable = false;
    if ((mode == 0 || mode == 9) && power >= 9)
        deletable = (flag == 22 && (t == 20 || t == 24 || t == 34)) || (flag == 20 && t == 34)
            || ((flag == 20 || flag == 24 || flag == 30 || flag == 22) && t == flag && ShownUserPower <= 8);
    else if (mode == 10 && power >= 9)
        deletable = t == 26;
    if ((mode == 1 || mode == 2) && power >= 99)
        deletable = true;
    if (mode == 2 && flag == 27)
        deletable = true;
    btnDelete_Coach->setVisible(deletable);
    if (mode == 1 || mode == 2 || mode == 3 || mode == 10) {
        edtGender->setEnabled(chkIsForeign->isChecked());
        edtBirthday->setEnabled(chkIsForeign->isChecked());
    }
    EditState->StartChange(RecordFieldControls(StaffRecordFields()));
    edtName_Staff->setFocus();
}

void TFrmStaff::btnCloseClick(QObject* /*Sender*/)
{
    auto showSelected = [this] {
        QListWidgetItem* selected = ListAthletes->currentItem();
        if (selected && selected->isSelected())
            ListAthletesItemClick(ListAthletes, selected);
        else
            ClearStaffPanel();
    };
    if (EditState->NewRecord()) {
        if (DialogService::Confirm(TRecordEditState::NewDiscardQuestion()) != DialogService::Yes)
            return;
        EditState->SetNewRecord(false);
        showSelected();
    }
    if (EditState->Changing()) {
        if (DialogService::Confirm(TRecordEditState::ChangesDiscardQuestion()) != DialogService::Yes)
            return;
        EditState->SetChanging(false);
        showSelected();
    }
}

void TFrmStaff::btnSave_CoachClick(QObject* /*Sender*/)
{
    TRecordCommand::Run(plFunc_Athlete, [this] { saveStaff(); });
}

bool TFrmStaff::saveStaff()
{
    const int mode = FunctionMode;
    // 1. The checks.
    QString refusal;
    if (StaffType == 23 && cmbSport_Staff->currentText().trimmed().isEmpty())
        refusal = QStringLiteral("请选择注册项目");
    else if (StaffType == 23 && mode == 1 && cmbCoachType->currentIndex() < 0)
        refusal = QStringLiteral("请选择教练类别");
    else if ((mode == 0 || mode == 9) && cmbUserPower_Staff->currentIndex() < 0 && ShownUserPower <= 9
             && cmbUserPower_Staff->count() > 1)
        refusal = QStringLiteral("请选择用户权限");
    else if (shown(cmbProfessional) && !cmbProfessional->currentText().isEmpty()
             && cmbProfessional->findText(cmbProfessional->currentText()) < 0)
        refusal = QStringLiteral("请选择职称职级");
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        return false;
    }
    const bool isNew = EditState->NewRecord();
    JsonValue request = isNew ? NewStaffRequest() : ModifyStaffRequest();
    if (!CheckRecordRequest(request, StaffRecordFields(), edtIDCard_Staff, *EditState))
        return false;
    // 2.
    DM->RefreshFunctionPass();
    // 3-4.
    request.set("functionpass", JsonValue::string(DM->Login.functionpass));
    const QString method = StaffBlockShown() ? QStringLiteral("Interface_Coach_Function")
                                             : QStringLiteral("Interface_Staff_Function");
    const JsonValue* reply = DM->CallOrg(method, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    QString message;
    const JsonValue* rows = DM->ResultRowsMsg(reply, message);
    if (isNew) {
        const QString staffId = TDM::ArrayText(rows, 0, QStringLiteral("staffid"));
        // A registration without the new id is no registration the page can show.
        if (staffId.isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("无效的接口数据！"));
            return false;
        }
        const QString name = EnteredText(edtName_Staff);
        const QString sport = EnteredText(cmbSport_Staff);
        const QString unit = EnteredText(cmbUnit_Staff);
        EditState->Clear();
        AddStaffListItem(staffId, name, sport.isEmpty() ? QStringLiteral("所有项目") : sport,
                         unit.isEmpty() ? QStringLiteral("所有单位") : unit);
        return true;
    }
    const int refresh = TDM::ArrayInt(rows, 0, QStringLiteral("needrefresh"));
    const QString edited = ShownStaffId;
    btnSave_Coach->hide();
    SetStaffPanelReadOnly();
    EditState->Clear();
    if (refresh < 1) {
        ShowStaff(edited);
        return true;
    }
    btnQueryClick(this);
    // The refreshed list shows the edited record where it is listed.
    for (int i = 0; i < ListAthletes->count(); ++i) {
        QListWidgetItem* item = ListAthletes->item(i);
        if (i > 0 && TDM::ListItemData(item, "staffid") == edited) {
            ListAthletes->setCurrentItem(item);
            ListAthletesItemClick(ListAthletes, item);
            break;
        }
    }
    return true;
}

void TFrmStaff::btnDelete_CoachClick(QObject* /*Sender*/)
{
    TRecordCommand::Run(plFunc_Athlete, [this] { deleteStaff(); });
}

void TFrmStaff::deleteStaff()
{
    if (DialogService::Confirm(QStringLiteral("继续操作将删除该人的所有资料！\r\r包括基本资料、图片资料以及其他登记的附属资料等！"
                                              "\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("staffid", ShownStaffId);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "infodelete");
    if (!DM->CallOrg(QStringLiteral("Interface_Staff_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Only a confirmed delete takes the photo and the record away.
    const QString deleted = ShownStaffId;
    imgPhoto->clear();
    for (int i = 0; i < ListAthletes->count(); ++i)
        if (TDM::ListItemData(ListAthletes->item(i), "staffid") == deleted) {
            delete ListAthletes->takeItem(i);
            ShowStaffCount();
            break;
        }
    ClearStaffPanel();
}
