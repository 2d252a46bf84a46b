// The staff record: the read request, the filling of the panel from the
// kept reply row, the action bar, and the cleared, read-only and editable states.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "PhotoColumn.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A number of the reply: a text that is not one counts as the fallback.
int numberOr(const QString& text, int fallback)
{
    // toInt clears ok for empty, non-numeric or out-of-range text, so " 24 " gives 24 while "" and
    // "24a" give the fallback. The caller chooses the fallback by field: 23 for the staff type, 0
    // for the power, the group and the foreign flag.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Shows a value in a choice box whether or not the list holds it. An exact match is selected;
// without one findText gives -1, and an editable box then carries the value as typed text while a
// fixed list goes blank.
void setEditText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    // Has to come after setCurrentIndex, which writes the selected item's text, or nothing for -1,
    // into the edit line and would wipe a value that is not in the list.
    if (box->isEditable())
        box->setEditText(text);
}

}  // namespace

// Loads one person into the panel: clear, request, keep the first row in ShownRow, then fill
// fields and buttons from that row. The steps depend on each other: the type read first decides
// which boxes show, and the action bar uses that type together with the function mode and the
// login's rights.
void TFrmStaff::ShowStaff(const QString& StaffIdGiven)
{
    // A copy: callers pass the shown id, which the clearing empties.
    const QString StaffId = StaffIdGiven;
    // Clearing before the request means a failed call leaves a blank, read-only panel without
    // action buttons instead of the previous person's data. It also shows again the unit and sport
    // boxes that an earlier record's type may have hidden.
    ClearStaffPanel();
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode;
    JsonValue request = JsonValue::object();
    // Modes 0, 9 and 10 ask with functype 1, the others with 2. The entryflag below splits the
    // first group again: mode 10 sends 1 and 1, mode 0 sends 1 and 9, mode 2 sends 2 and 0.
    request.add("functype", mode == 0 || mode == 9 || mode == 10 ? "1" : "2");
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("staffid", StaffId);
    request.add("entryflag", mode == 10 ? "1" : mode == 0 || mode == 9 ? "9" : "0");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Staff_Function"), QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The row is kept: the linked lists' calls below replace the last reply.
    QString message;
    const JsonValue* rows = DM->ResultRowsMsg(reply, message);
    // The kept array gets exactly one element, the first row or an empty object. Every read below
    // can therefore address row 0, and an empty result runs through the same filling code as a
    // found record.
    JsonValue kept = JsonValue::array();
    const bool found = rows && rows->isArray() && rows->size() > 0;
    if (found)
        kept.append(rows->at(0));
    else
        kept.append(JsonValue::object());
    ShownRow = kept;
    // Points at the member, not at the reply, so it stays usable after further calls. ShownRow
    // must not be assigned again before the last read through v or row at the end of this method.
    const JsonValue* row = &ShownRow;
    auto v = [&](const char* key) { return TDM::ArrayText(row, 0, QString::fromLatin1(key)); };

    // 1. Sport and type.
    ShownSport = v("sport");
    const QString typeText = v("stafftype");
    // An empty or non-numeric type counts as 23, so a reply without a row takes the branch that
    // shows both unit and sport. The raw text stays in typeText because the coach test below must
    // tell a real 23 from this fallback.
    ShownStaffType = typeText.isEmpty() ? 23 : numberOr(typeText, 23);
    lbInfoStatus->setVisible(ShownStaffType == 24);
    // 2. Unit and sport fields by the record's type.
    const int t = ShownStaffType;
    // Three groups of types set the two boxes below. A type outside them, such as 25, runs none of
    // the branches and keeps both boxes visible and blank, as ClearStaffPanel left them.
    const bool fillUnitSport = t == 22 || t == 23 || t == 26 || t == 27 || t == 20 || t == 24 || t == 34;
    if (fillUnitSport) {
        setEditText(cmbUnit_Staff, v("unit"));
        setEditText(cmbSport_Staff, v("sport"));
        cmbUnit_Staff->show();
        // For types 20, 24 and 34 the sport is shown just to logins with power 9 or more; the
        // other types of this group show it to everyone. A type 24 record hides it at power 8, a
        // type 22 record does not.
        cmbSport_Staff->setVisible(!(t == 20 || t == 24 || t == 34) || login.userpower >= 9);
    } else if (t == 30) {
        // Type 30 may come without a unit; the box is then hidden rather than shown empty.
        if (!v("unit").isEmpty())
            setEditText(cmbUnit_Staff, v("unit"));
        else
            cmbUnit_Staff->hide();
        cmbSport_Staff->hide();
    } else if (t >= 31 && t <= 33) {
        setEditText(cmbUnit_Staff, v("unit"));
        cmbUnit_Staff->show();
        cmbSport_Staff->hide();
    }
    // isHidden tells whether the box itself was hidden, even while the page is not on screen.
    // isVisible would be false for both boxes then, and the labels would vanish with them.
    lbUnit_Staff->setVisible(!cmbUnit_Staff->isHidden());
    lbSport_Staff->setVisible(!cmbSport_Staff->isHidden());
    // 3. The base fields and the kept values.
    ShownUnit = v("unit");
    ShownUnitDeclare = v("unitdeclare");
    edtName_Staff->setText(v("name"));
    edtIDCard_Staff->setText(v("idcard"));
    edtAddress_Staff->setText(v("address"));
    edtDept_Staff->setText(v("department"));
    edtDuty_Staff->setText(v("duty"));
    edtTele_Staff->setText(v("mobile"));
    edtPostcode_Staff->setText(v("postalcode"));
    // Read back from the field, so the kept name is the text as the line edit holds it.
    ShownName = edtName_Staff->text();
    // Without a row no record is shown, so no staff id either.
    ShownStaffId = !found ? QString() : v("staffid").isEmpty() ? StaffId : v("staffid");
    ShownUserPower = numberOr(v("userpower"), 0);
    ShownUserId = v("userid");
    edtUnitTime->setText(v("unittime"));
    edtDutyTime->setText(v("dutytime"));
    setEditText(cmbDutyType, v("dutytype"));
    setEditText(cmbDutyLevel, v("dutylevel"));
    edtGender->setText(v("gender"));
    edtBirthday->setText(v("birthday"));
    // 4.
    if (mode == 0 || mode == 9) {
        const int group = numberOr(v("groupno"), 0);
        // The group number is used directly as the list index. With five entries "4" selects the
        // last one, while "5" or "-1" leaves the box blank; a missing number counts as 0 and
        // selects the first entry.
        cmbStaff_GroupNo->setCurrentIndex(group >= 0 && group < cmbStaff_GroupNo->count() ? group : -1);
    }
    // 5.
    chkIsForeign->setChecked(numberOr(v("isforeign"), 0) != 0);
    // 6. The coach type, for a coach by its own key only.
    const bool coach = typeText.trimmed() == QLatin1String("23");
    // For another type the box keeps the empty selection from the clearing.
    if (coach) {
        const int n = numberOr(v("coachtypeint"), 0);
        // Numbers above 9 share the entry at index 9: "3" selects index 3, "12" selects index 9.
        cmbCoachType->setCurrentIndex(n > 9 ? 9 : n);
    }
    // Set for coaches and others alike, so the state left by the previous record is overwritten.
    // The postcode field depends on this too: lifting its read-only state later does not enable it
    // for someone who is not a coach.
    for (QWidget* w : {static_cast<QWidget*>(lbCoachType), static_cast<QWidget*>(edtPostcode_Staff),
                       static_cast<QWidget*>(lbPostCode)})
        w->setEnabled(coach);
    // 7.
    if (mode == 0 || mode == 9 || mode == 10) {
        const QString power = v("userpowertext");
        // Empty text is handled apart from findText, which could otherwise match a blank entry. A
        // text the list does not hold also ends in -1, an empty selection.
        cmbUserPower_Staff->setCurrentIndex(power.isEmpty() ? -1 : cmbUserPower_Staff->findText(power));
    }
    // 8. Status line.
    if (mode == 1 || mode == 2 || mode == 3 || mode == 23)
        lbStatus_Staff->setText(v("enrollstatus") + QStringLiteral("||") + v("approvestatus"));
    else if (mode == 0 || mode == 9 || mode == 10)
        lbStatus_Staff->setText(v("status"));
    // 9. School line.
    lbSchool->setText(!v("creditno").isEmpty() && login.userflag == 22 ? v("creditno") : v("schoolname"));
    // 10. Account line.
    QString saved = v("useridpass");
    // The photo state is added unless the account text already carries that label, which keeps it
    // from appearing twice. Without a photostatus value the line says that there is no photo.
    if ((mode == 1 || mode == 2 || mode == 3 || mode == 10 || mode == 23) && !saved.contains(QStringLiteral("照片状态")))
        saved += v("photostatus").isEmpty() ? QStringLiteral("照片状态:无照片")
                                            : QStringLiteral("照片状态:") + v("photostatus");
    lbSavedUser->setText(saved);
    // 11.
    lbInfoStatus->setText(v("infostatus"));
    // 12. The coach and judge layouts.
    if (mode != 9 && mode != 10) {
        setEditText(cmbNation, v("nation"));
        // The nation has a second box in another layout; it is filled while that box is not
        // hidden, from the same key as the first.
        if (!cmbNation2->isHidden())
            setEditText(cmbNation2, v("nation"));
        setEditText(cmbPolitical, v("politics"));
        setEditText(cmbEducation, v("education"));
        setEditText(edtDegree, v("degree"));
        setEditText(cmbProfessional, v("professional"));
        edtProfessionalTime->setText(v("professionaltime"));
        edtLocal->setText(v("local"));
        edtMajor->setText(v("major"));
        edtGraduateSchool->setText(v("school"));
        edtGraduateTime->setText(v("graduatetime"));
        edtTeacherAge->setText(v("teacherage"));
        edtEmail->setText(v("email"));
        edtRemark->setText(v("remark"));
        setEditText(cmbCoachClass, v("coachclass"));
        // The second layout repeats e-mail and remark in fields of its own. Both copies come from
        // the same keys, so a key renamed here has to be renamed in both places.
        if (mode == 2 || mode == 8 || mode == 23) {
            edtJudgeCardNo->setText(v("judgecardno"));
            edtJudgeCardDate->setText(v("judgecarddate"));
            edtJudgeOrg->setText(v("judgeorg"));
            edtHeight->setText(v("height"));
            edtWeight->setText(v("weight"));
            setEditText(edtShirtSize, v("shirtsize"));
            setEditText(edtPantsSize, v("pantssize"));
            setEditText(edtShoeSize, v("shoesize"));
            edtEmail2->setText(v("email"));
            edtRemark2->setText(v("remark"));
        }
    }
    // 13. The rights period: filled here; which records may change it is the account Part's.
    if ((mode == 0 || mode == 9) && (login.userflag == 22 || login.userflag == 20 || login.userflag == 30)
        && login.userpower >= 9) {
        edtStartTime_Impower->setText(v("impowerstarttime"));
        edtEndTime_Impower->setText(v("impowerendtime"));
        const int p = ShownUserPower, role = login.userflag;
        // Decides by the login's userflag (role), the record's type (t) and its power (p). Role 22
        // may change any period. Role 20 may for types 20 and 34 with power 2 or 6 in its own
        // unit, and for type 30 with power above 5. Role 30 may for type 30 with power 2 or 6. So
        // a type 30 record with power 7 opens for role 20 but not for role 30.
        const bool period = role == 22
            || (role == 20 && (((t == 20 || t == 34) && (p == 2 || p == 6) && ShownUnit == login.unit) || (t == 30 && p > 5)))
            || (role == 30 && t == 30 && (p == 2 || p == 6));
        edtStartTime_Impower->setEnabled(period);
        edtEndTime_Impower->setEnabled(period);
    } else {
        // Disables the whole group, and with it the two fields inside, which stay empty from the
        // clearing. ClearStaffPanel enables the group again before the next record.
        Layout_Impower->setEnabled(false);
    }

    // 14. Action bar.
    const bool modify = FlagAllows(v("enablemodify"));
    // Collects the buttons in the order in which they are handed to the bar. ClearStaffPanel has
    // hidden them, so a button that is not added here stays out of sight.
    QList<QWidget*> offered;
    // The row's own flag suffices; in modes 0 and 9 a login with userflag 22 and power 9 or more
    // may modify without it. The photo button below tests the plain flag, so this extra right does
    // not bring it up.
    ModifyAllowed = modify || ((mode == 0 || mode == 9) && login.userflag == 22 && login.userpower >= 9);
    if (ModifyAllowed)
        offered << btnModify_Staff;
    // In mode 9 the modify flag does not count and the button needs enabletake; in the other modes
    // either flag shows it.
    btnPhotoTake->setVisible((modify && mode != 9) || FlagAllows(v("enabletake")));
    if (mode == 1 || mode == 2 || mode == 3 || mode == 7 || mode == 8 || mode == 10) {
        if (mode == 2 || mode == 8)
            offered << btnJudgeResume;
        offered << btnFunc;
        if (FlagAllows(v("enabledeclare")))
            offered << btnDeclare;
        if (FlagAllows(v("declareundo")))
            offered << btnDeclareCancel;
    }
    // Mode 3 can declare but not approve, and mode 10 approves just types 23 and 27. The row's
    // flags are still required on top: the mode alone offers no approval button.
    const bool reviewMode = mode == 0 || mode == 1 || mode == 2 || mode == 7 || mode == 8 || mode == 9
        || (mode == 10 && (t == 23 || t == 27));
    if (reviewMode && FlagAllows(v("enableapprove")))
        offered << btnApproveOK << btnApproveFail;
    if (reviewMode && FlagAllows(v("enableapproveundo")))
        offered << btnApproveUndo;
    offered << btnReport;
    bool schoolCancel = false;
    if (mode == 0 || mode == 1 || mode == 2 || mode == 9) {
        if (login.userpower > 8)
            offered << btnInitPassword;
        // Kept in a variable because the button is moved once more after the bar is laid out.
        schoolCancel = (mode == 0 || mode == 9) && !v("schoolname").isEmpty();
        if (schoolCancel)
            offered << btnSchoolCancel;
    }
    OfferBarButtons::Lay(plFunc_Athlete, offered, 10, 90);
    // The shift is added to the button's current position, so it has to follow the layout of the
    // bar.
    if (schoolCancel)
        btnSchoolCancel->move(btnSchoolCancel->x() + 10, btnSchoolCancel->y());
    // It rewrites another account's login row: offered with the same right as the reset.
    if ((mode == 0 || mode == 1 || mode == 2 || mode == 9) && login.userpower > 8)
        btnLoginType->show();
    // The offered buttons run on in a second row where the column is narrow.
    FitRecordToColumn();

    // 15-18. Declaring units and the linked lists.
    ShowStaffLinks(ShownRow.at(0));
    // 16. Photo state and kinds.
    lbPhotoStatus->setText(v("photostatus").isEmpty() ? QStringLiteral("尚未录入图片资料") : v("photostatus"));
    const JsonValue* kinds = TDM::ArrayJson(row, 0, QStringLiteral("phototitles"));
    // The list of photo kinds is rebuilt when the staff type differs from the one it was last
    // filled for, so stepping through people of one type keeps it. Without a usable array the
    // remembered type stays as it was, and the next record tries again.
    if (ShownStaffType != PhotoTitleStaffType && kinds && kinds->isArray()) {
        TPhotoKinds::Fill(cmbPhotoTitles, PhotoIdList, PhotoWidthList, PhotoHeightList, kinds);
        PhotoTitleStaffType = ShownStaffType;
    }
    // Runs whether or not the list was rebuilt, so a kind chosen for the previous person is not
    // carried over.
    cmbPhotoTitles->setCurrentIndex(-1);
}

// Brings the panel to its neutral state: buttons hidden, fields empty, groups enabled, inputs
// locked. ShowStaff relies on this and mostly sets what differs from it, so a new field or button
// has to be added here too, or it keeps the previous person's value.
void TFrmStaff::ClearStaffPanel()
{
    plCoach_Info->setEnabled(true);
    for (QPushButton* b : {btnApproveOK, btnApproveFail, btnApproveUndo, btnSave_Coach, btnDelete_Coach, btnDeclare,
                           btnDeclareCancel, btnPhotoTake, btnModify_Staff, btnReport, btnFunc, btnSchoolCancel,
                           btnInitPassword, btnJudgeResume, btnLoginType})
        b->hide();
    for (QLineEdit* e : {edtStartTime_Impower, edtEndTime_Impower}) {
        e->setEnabled(false);
        e->clear();
    }
    // Shown again because ShowStaff hides them for some types and has no branch that shows them
    // for the rest.
    for (QComboBox* c : {cmbUnit_Staff, cmbSport_Staff}) {
        c->show();
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    lbUnit_Staff->show();
    lbSport_Staff->show();
    for (QLineEdit* e : {edtName_Staff, edtIDCard_Staff, edtAddress_Staff, edtDept_Staff, edtDuty_Staff, edtTele_Staff,
                         edtPostcode_Staff, edtUnitTime, edtDutyTime, edtProfessionalTime, edtRemark, edtLocal,
                         edtMajor, edtGraduateSchool, edtGraduateTime, edtTeacherAge, edtEmail, edtGender, edtBirthday,
                         edtJudgeCardNo, edtJudgeCardDate, edtJudgeOrg, edtHeight, edtWeight, edtEmail2, edtRemark2})
        e->clear();
    for (TComboEdit* c : {cmbDutyType, cmbDutyLevel, cmbCoachClass, edtShirtSize, edtPantsSize, edtShoeSize}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLabel* l : {lbSchool, lbInfoStatus, lbStatus_Staff, lbSavedUser, lbPhotoStatus})
        l->clear();
    for (QComboBox* c : {static_cast<QComboBox*>(cmbCoachType), cmbUserPower_Staff,
                         static_cast<QComboBox*>(cmbNation), static_cast<QComboBox*>(cmbNation2),
                         static_cast<QComboBox*>(cmbPolitical), static_cast<QComboBox*>(cmbEducation),
                         static_cast<QComboBox*>(edtDegree), static_cast<QComboBox*>(cmbProfessional)}) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    cmbUnitDeclare->setEnabled(false);
    chkIsForeign->setChecked(false);
    ShownName.clear();
    // An empty id is what the report menus take as "nobody chosen"; they refuse the personal
    // papers until a record is shown again.
    ShownStaffId.clear();
    ShownSport.clear();
    ShownUnit.clear();
    ShownUnitDeclare.clear();
    imgPhoto->clear();
    plBigImage->hide();
    ModifyAllowed = false;
    EditState->Clear();
    // Enabling a group lifts just the block set on the group itself; a field disabled on its own
    // stays disabled. The single fields are therefore locked separately by the call that follows.
    for (QWidget* g : {Layout_Base, Layout_CoachType, Layout_UserPass, Layout_Coach, Layout_Impower, Layout_UnitDeclare})
        g->setEnabled(true);
    SetStaffPanelReadOnly();
}

// Locks the inputs in two ways. Most text fields become read-only, so their content can still be
// selected and copied; choice boxes, the check box, the period fields, gender and birthday are
// disabled. SetStaffPanelEditable has to undo the same kind of lock for each field it opens, and
// it leaves gender and birthday closed.
void TFrmStaff::SetStaffPanelReadOnly()
{
    for (QWidget* w : {static_cast<QWidget*>(cmbUnit_Staff), static_cast<QWidget*>(cmbSport_Staff),
                       static_cast<QWidget*>(cmbCoachType), static_cast<QWidget*>(cmbUserPower_Staff),
                       static_cast<QWidget*>(edtGender), static_cast<QWidget*>(edtBirthday),
                       static_cast<QWidget*>(chkIsForeign), static_cast<QWidget*>(edtStartTime_Impower),
                       static_cast<QWidget*>(edtEndTime_Impower)})
        w->setEnabled(false);
    for (QLineEdit* e : {edtName_Staff, edtIDCard_Staff, edtAddress_Staff, edtDept_Staff, edtTele_Staff, edtDuty_Staff,
                         edtPostcode_Staff, edtUnitTime, edtDutyTime, edtProfessionalTime, edtRemark, edtLocal,
                         edtMajor, edtGraduateSchool, edtGraduateTime, edtTeacherAge, edtEmail, edtJudgeCardNo,
                         edtJudgeCardDate, edtJudgeOrg, edtHeight, edtWeight, edtEmail2, edtRemark2})
        e->setReadOnly(true);
    // The choice boxes that take typed text read-only: not to be opened.
    for (QComboBox* c : {static_cast<QComboBox*>(cmbDutyType), static_cast<QComboBox*>(cmbDutyLevel),
                         static_cast<QComboBox*>(cmbCoachClass), static_cast<QComboBox*>(cmbNation),
                         static_cast<QComboBox*>(cmbPolitical), static_cast<QComboBox*>(cmbEducation),
                         static_cast<QComboBox*>(edtDegree), static_cast<QComboBox*>(cmbProfessional),
                         static_cast<QComboBox*>(edtShirtSize), static_cast<QComboBox*>(edtPantsSize),
                         static_cast<QComboBox*>(edtShoeSize), static_cast<QComboBox*>(cmbNation2)})
        c->setEnabled(false);
}

// Opens the fields that the function mode may change, starting from the locked state. Modes
// without a branch, such as 7, 8 and 23, open nothing, and a field not named in a branch keeps its
// lock.
void TFrmStaff::SetStaffPanelEditable()
{
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode;
    auto base = [&] {
        cmbUnit_Staff->setEnabled(true);
        cmbSport_Staff->setEnabled(true);
        for (QLineEdit* e : {edtName_Staff, edtIDCard_Staff, edtAddress_Staff, edtDept_Staff, edtTele_Staff,
                             edtDuty_Staff, edtPostcode_Staff})
            e->setReadOnly(false);
    };
    auto writable = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) {
            // A line edit was locked by read-only and anything else by disabling, so the lock is
            // lifted by the widget's real class. edtDegree and the size fields are choice boxes
            // despite their prefix and take the second way.
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(false);
            else
                w->setEnabled(true);
        }
    };
    if (mode == 0 || mode == 9) {
        Layout_UserPass->setEnabled(true);
        base();
        writable({edtUnitTime, edtDutyTime, cmbDutyType, cmbDutyLevel});
        // Tests the kept type, where a missing type already counts as 23.
        cmbCoachType->setEnabled(ShownStaffType == 23);
        cmbUserPower_Staff->setEnabled(true);
        // Sets the period fields anew, whatever ShowStaff decided for them: a login with userflag
        // 22 and power above 8 gets them open, other logins get them closed.
        const bool period = login.userflag == 22 && login.userpower > 8;
        edtStartTime_Impower->setEnabled(period);
        edtEndTime_Impower->setEnabled(period);
        chkIsForeign->setEnabled(false);
    } else if (mode == 1 || mode == 2 || mode == 3) {
        base();
        // Modes 2 and 3 share the rest of this branch, but the coach type opens in mode 1 alone.
        cmbCoachType->setEnabled(mode == 1);
        writable({cmbNation, cmbPolitical, cmbEducation, edtDegree, cmbProfessional, edtUnitTime, edtDutyTime,
                  cmbDutyType, cmbDutyLevel, edtProfessionalTime, edtRemark, cmbCoachClass, edtLocal, edtMajor,
                  edtGraduateSchool, edtGraduateTime, edtTeacherAge, edtEmail});
        // The fields of the second layout open in mode 2 alone, although ShowStaff also fills them
        // in modes 8 and 23.
        if (mode == 2)
            writable({edtJudgeCardNo, edtJudgeCardDate, edtJudgeOrg, edtHeight, edtWeight, edtShirtSize, edtPantsSize,
                      edtShoeSize, cmbNation2, edtEmail2, edtRemark2});
        chkIsForeign->setEnabled(true);
    } else if (mode == 10) {
        base();
        chkIsForeign->setEnabled(true);
    }
}
