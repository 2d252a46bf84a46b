// A new athlete and the record save: the checks, the request of a new record
// or of a change ("__" for every field the user may not edit), what follows
// each, the self-registration link, and the save button's enabling.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "IDCardFmx.h"
#include "ItemListView.h"
#include "RecordFieldChecks.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Stands for "leave the stored value alone", which an empty text does not: an open box that was
// emptied sends the empty text.
const QString kKeep = QStringLiteral("__");

}  // namespace

// The record's fields by the keys a save sends them under, captioned as
// their labels read in the page's layout. The record keeps its dates as
// plain texts, so no field is judged as a date.
QList<TRecordField> TFrmAthlete::AthleteRecordFields() const
{
    namespace L = RecordTextLimit;
    // Ties one key to its control, the object name of its label in the layout, a caption and a
    // length limit.
    struct Row {
        const char* key;
        QWidget* control;
        const char* label;
        const char* caption;
        int limit;
    };
    // Not static, because the rows hold this page's own control pointers, which must exist before
    // the method is called. A field that is sent but has no row here is missing from the list
    // given to the checks and to the change record.
    const Row rows[] = {
        {"unit", cmbUnit_Athlete, "lbUnit_Athlete", "注册单位", L::Text},
        {"sport", cmbSport_Athlete, "lbSport_Athlete", "从训项目", L::Text},
        {"name", edtName_Athlete, "lbName_Athlete", "姓名", L::Name},
        {"idcard", edtIDCard_Athlete, "lbIDCard_Athlete", "身份证号", L::Number},
        {"adress", edtAddress_Athlete, "lbAddress_Athlete", "出生地点", L::Long},
        {"school", edtSchool_Athlete, "lbSchool", "从训体校/学校", L::Text},
        {"schoolreg", edtSchoolReg, "lbSchoolReg", "学籍所在学校", L::Text},
        {"schooltime", edtSchool_Time, "lbSchoolTime", "入校时间", L::Text},
        {"trainingtime", edtTrainingTime, "lbTrainingTime", "从训时间", L::Text},
        {"coach", edtCoach_Athlete, "lbSchoolCoach", "带训教练", L::Text},
        {"schoolenrollid", edtSchoolNum_Athlete, "lbSchoolNum", "学籍档案号", L::Number},
        {"schoolgrade", cmbGrade_Athlete, "lbGrade_Athlete", "学籍年级", L::Text},
        {"policestation", edtPolice_Athlete, "lbPolice", "户口派出所", L::Text},
        {"native", edtNativePlace_Athlete, "lbNativePlace_Athlete", "籍贯", L::Text},
        {"householdno", edtHousehold_Athlete, "lbHousehold", "户口本号", L::Number},
        {"familyaddress", edtParantAddress_Athlete, "lbFamilyAddress", "家庭住址", L::Long},
        {"parentname", edtParantName_Athlete, "lbParantName", "家长姓名", L::Name},
        {"parentunit", edtParantUnit_Athlete, "lbParantUnit", "家长单位", L::Text},
        {"parenttele", edtParantTele_Athlete, "lbParantTele", "家长电话", L::Number},
        {"fromcounty", cmbCounty, "lbCounty", "选送单位", L::Text},
        {"quality", cmbQuality, "lbQuality", "自定义状态", L::Text},
        {"boardfeetype", cmbBoardFeelType, "lbBoardFeelType", "伙食费类别", L::Text},
        {"boardstandard", cmbBoardStandard, "lbBoardStandard", "伙食标准", L::Text},
        {"dormbuildingno", cmbDormBuildingNo, "lbDormBuildingNo", "宿舍栋次", L::Text},
        {"dormroomno", edtDormRoomNo, "lbDormRoomNo", "宿舍房号", L::Number},
        {"bedno", edtBedNo, "lbBedNo", "床位号", L::Number},
        {"trainingstart", edtTrainingStart, "lbTrainingStart", "集训开始时间", L::Text},
        {"trainingend", edtTrainingEnd, "lbTrainingEnd", "集训截止", L::Text},
        {"addon", edtAddon, "lbRemark", "备用信息", L::Addon},
        {"remark", edtAthleteRemark, "lbAthleteRemark", "状态备注", L::Long},
        {"nation", cmbNationality, "lbNationality", "民族", L::Text},
        {"nenrollid", edtNationEnrollNo, "lbNationEnrollNo", "全国注册号", L::Number},
        {"nenrollstart", edtNationTime, "lbNationTime", "全国注册协议时间", L::Text},
        {"nenrollend", edtNationTime2, "lbNationTime2", "截止时间", L::Text}};
    QList<TRecordField> fields;
    for (const Row& r : rows)
        fields.append({r.key, r.control,
                       FieldCaption(LayoutForm->findChild<QLabel*>(QString::fromLatin1(r.label)),
                                    QString::fromUtf8(r.caption)),
                       r.limit});
    return fields;
}

void TFrmAthlete::btnAddAthleteClick(QObject* /*Sender*/)
{
    NewAthlete();
}

// Prepares an empty panel for a new athlete. Clearing comes first, then the fields are opened and
// prefilled, and the flags are set so that the next save builds a registration instead of a
// change.
void TFrmAthlete::NewAthlete()
{
    // Refused before anything is cleared, so the record on screen stays.
    if (PageAthleteType <= 0) {
        DialogService::ShowMessage(QStringLiteral("运动员类别不明，无法添加！"));
        return;
    }
    ClearAthletePanel();
    // Rights applied to the athlete shown before may have disabled any of these. A new record is
    // not bound by them, so they are opened again.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbUnit_Athlete, cmbSport_Athlete, edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete,
             edtSchool_Athlete, edtSchoolReg, edtSchool_Time, edtCoach_Athlete, cmbClassID, edtSchoolNum_Athlete,
             edtPolice_Athlete, edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete,
             edtParantUnit_Athlete, edtParantAddress_Athlete, edtAddon, cmbCounty, cmbQuality, cmbBoardFeelType,
             cmbBoardStandard, cmbDormBuildingNo, edtDormRoomNo})
        w->setEnabled(true);
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclare->setEnabled(false);
    cmbAthleteFlag_Athlete->setEnabled(true);
    // Has to follow ClearAthletePanel, which would otherwise wipe the prefilled school.
    if (PageAthleteType == 12)
        edtSchoolReg->setText(PageSchoolName);
    if (TabControl1->currentWidget() != tbEntry)
        TabControl1->setCurrentWidget(tbEntry);
    btnSave_Athlete->show();
    btnPhotoTake->hide();
    // This flag makes AthleteSaveRequest send every value as typed. With EditingFlag down,
    // edtName_AthleteChange stays silent, so a new record gets its save button from
    // edtName_AthleteExit instead.
    NewRecordFlag = true;
    EditingFlag = false;
    SetAthletePanelEditable();
    edtName_Athlete->setFocus();
    // Stays off until a name and an identity number of 18 characters are in place; see
    // edtName_AthleteExit.
    btnSave_Athlete->setEnabled(false);
    btnDeleteAthlete->hide();
    if (cardFrame())
        cardFrame()->ClearCardFields();
}

// Builds the request for both cases and sends nothing itself. A new record gives the value of each
// field it sends, while a change puts the keep mark for fields that are disabled or not shown. The
// pass included here is replaced by the caller just before sending.
JsonValue TFrmAthlete::AthleteSaveRequest()
{
    const LoginRecord& login = DM->Login;
    const bool isNew = NewRecordFlag;
    const bool school = PageAthleteType == 12;
    auto trimmed = [](const QString& t) { return t.trimmed(); };
    // Both conditions count: an enabled box that is not shown on this page is treated as
    // untouched, so its stored value survives.
    auto editable = [this](QWidget* w) { return w->isEnabled() && shown(w); };
    // A control that is no line edit is cast to a combo box unchecked, so only these two kinds may
    // stand in the tables below.
    auto textOf = [](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        return static_cast<QComboBox*>(w)->currentText();
    };
    // A changed record keeps the stored value of every field the user may not edit.
    auto field = [&](QWidget* w) { return isNew || editable(w) ? trimmed(textOf(w)) : kKeep; };

    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    // A new record names its type and has no id yet; a change names the athlete and sends no type.
    if (isNew)
        request.add("type", QString::number(EffectiveAthleteType));
    else
        request.add("athleteid", CurrentAthlete.athleteid);
    // Unit and sport never get the keep mark. They are sent even when disabled, and an empty one
    // goes as a single blank, so both boxes must show the stored values during a change.
    auto orBlank = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
    request.add("unit", orBlank(trimmed(cmbUnit_Athlete->currentText())));
    request.add("sport", orBlank(trimmed(cmbSport_Athlete->currentText())));
    request.add("unit2", isNew ? QString() : kKeep);
    // Name and number count as editable when enabled, whatever their visibility.
    request.add("name", isNew || edtName_Athlete->isEnabled() ? trimmed(edtName_Athlete->text()) : kKeep);
    request.add("idcard", isNew || edtIDCard_Athlete->isEnabled() ? trimmed(edtIDCard_Athlete->text()) : kKeep);
    // Both keys are sent empty for a new record, and a change leaves them out.
    if (isNew) {
        request.add("birth", "");
        request.add("gender", "");
    }
    // The first name is the key under which the record is read; AthleteWrittenKey turns it into
    // the one the save uses.
    const std::pair<const char*, QWidget*> plain[] = {
        {"birthaddress", edtAddress_Athlete}, {"school", edtSchool_Athlete}, {"schoolreg", edtSchoolReg},
        {"schoolstarttime", edtSchool_Time}, {"trainingtime", edtTrainingTime}, {"coach", edtCoach_Athlete},
        {"schoolid", edtSchoolNum_Athlete}, {"schoolgrade", cmbGrade_Athlete}, {"policestation", edtPolice_Athlete},
        {"nativeplace", edtNativePlace_Athlete}, {"householdno", edtHousehold_Athlete},
        {"familyaddress", edtParantAddress_Athlete}, {"parentname", edtParantName_Athlete},
        {"parentunit", edtParantUnit_Athlete}, {"parenttele", edtParantTele_Athlete}};
    // In a change, a closed police station box gives "__", an open one holding " A " gives "A",
    // and an open empty one gives "".
    for (const auto& [readKey, control] : plain) {
        const QString value = field(control);
        // A new record sends its grade only when one is given.
        if (isNew && control == cmbGrade_Athlete && value.isEmpty())
            continue;
        request.add(AthleteWrittenKey(readKey), JsonValue::string(value));
    }
    if (isNew)
        request.add("gameid", QString::number(PageGameId));
    // The class, the boarding fields and the others in this block are sent only from pages of
    // athlete type 12.
    if (school) {
        const int classIndex = cmbClassID->currentIndex();
        // The combo index is used directly as an index into ClassIds, so both must be filled in
        // the same order. No selection, or an index past the end, gives an empty id.
        const QString classId = classIndex >= 0 && classIndex < ClassIds.size() ? ClassIds.at(classIndex) : QString();
        if (isNew) {
            if (classIndex >= 0)
                request.add("schoolclass", classId);
        } else {
            // The class has its own keep value, "-99" instead of "__". A new record without a
            // chosen class leaves the key out.
            request.add("schoolclass", editable(cmbClassID) ? classId : QStringLiteral("-99"));
        }
        const int flagIndex = cmbAthleteFlag_Athlete->currentIndex();
        if (isNew || editable(cmbAthleteFlag_Athlete)) {
            // With the box open but nothing selected, the key is left out altogether, in a new
            // record as in a change.
            if (flagIndex >= 0)
                request.add("athleteflag", cmbAthleteFlag_Athlete->itemText(flagIndex));
        } else {
            request.add("athleteflag", kKeep);
        }
        // The sending unit goes as typed, blanks and all.
        request.add("fromcounty", isNew || editable(cmbCounty) ? cmbCounty->currentText() : kKeep);
        // Only the first pair spells out its type; the list's element type is deduced from it, so
        // it must stay that way if the order changes.
        for (const auto& [readKey, control] :
             {std::pair<const char*, QWidget*>{"quality", cmbQuality}, {"boardfeetype", cmbBoardFeelType},
              {"boardstandard", cmbBoardStandard}, {"dormbuildingno", cmbDormBuildingNo},
              {"dormroomno", edtDormRoomNo}, {"bedno", edtBedNo}, {"trainingstart", edtTrainingStart},
              {"trainingend", edtTrainingEnd}})
            request.add(AthleteWrittenKey(readKey), JsonValue::string(field(control)));
    }
    if (isNew) {
        // One visible box of the three is enough for the addon text to be sent, while remark and
        // nation each need their own box shown.
        const bool others = shown(edtAddon) || shown(edtAthleteRemark) || shown(cmbNationality);
        if (school || others) {
            request.add("addon", trimmed(edtAddon->text()));
            if (shown(edtAthleteRemark))
                request.add("remark", trimmed(edtAthleteRemark->text()));
            if (shown(cmbNationality))
                request.add("nation", trimmed(cmbNationality->currentText()));
        }
        // The visibility of the enrolment number decides for all three national keys.
        if (shown(edtNationEnrollNo)) {
            request.add("nenrollid", trimmed(edtNationEnrollNo->text()));
            request.add("nenrollstart", trimmed(edtNationTime->text()));
            request.add("nenrollend", trimmed(edtNationTime2->text()));
        }
    } else {
        // A change sends these six keys every time; boxes that are closed or not shown carry the
        // keep mark.
        for (const auto& [readKey, control] :
             {std::pair<const char*, QWidget*>{"addoninfo", edtAddon}, {"athleteremark", edtAthleteRemark},
              {"nationality", cmbNationality}, {"enrollid_state", edtNationEnrollNo},
              {"enrolltime_state", edtNationTime}, {"enrolltime_state2", edtNationTime2}})
            request.add(AthleteWrittenKey(readKey), JsonValue::string(field(control)));
    }
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    // This title tells the server whether the request registers an athlete or changes one.
    request.add("functitle", isNew ? "athletereg" : "infomodify");
    request.add("functionpass", login.functionpass);
    return request;
}

// Checks the required choices, settles the athlete type, builds and checks the request, and sends
// it. A change then closes the panel and reloads the record; a new record continues by user class,
// either linking the user to the athlete or adding a list row.
void TFrmAthlete::btnSave_AthleteClick(QObject* Sender)
{
    TRecordCommand command(plFunc_Athlete);
    if (!command.Started())
        return;
    const LoginRecord& session = DM->Login;
    // Type 12 may leave the unit empty; the request then carries a single blank.
    if (cmbUnit_Athlete->currentText().trimmed().isEmpty() && PageAthleteType != 12) {
        DialogService::ShowMessage(QStringLiteral("请选择注册单位"));
        return;
    }
    if (cmbSport_Athlete->currentText().trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择注册项目"));
        return;
    }
    // The grade is required only for page types below 20 and not in view kind 6. A page of type
    // 28, for instance, can save without one.
    if (cmbGrade_Athlete->currentText().trimmed().isEmpty() && PageAthleteType < 20 && PageViewKind != 6) {
        DialogService::ShowMessage(QStringLiteral("请选择学籍年级"));
        return;
    }
    const int role = session.userflag;
    // An undecided type becomes 28 for these three roles when a game is set. This has to happen
    // before the request is built, because the type is written into it there.
    if (EffectiveAthleteType < 0 && PageGameId > 0 && (role == 20 || role == 34 || role == 24))
        EffectiveAthleteType = 28;
    // A change may pass with the type undecided, since its request does not carry one.
    if (EffectiveAthleteType < 0 && NewRecordFlag) {
        DialogService::ShowMessage(QStringLiteral("运动员类别未明确！"));
        return;
    }
    const bool isNew = NewRecordFlag;
    JsonValue request = AthleteSaveRequest();
    // A refused check ends here with nothing sent and the flags unchanged, so the user can correct
    // the input and save again.
    if (!CheckRecordRequest(request, AthleteRecordFields(), edtIDCard_Athlete, RecordState))
        return;
    // The request was built with the earlier pass, so the refreshed one has to be written over it.
    DM->RefreshFunctionPass();
    request.set("functionpass", JsonValue::string(DM->Login.functionpass));
    // Values typed into the sports school's lists are kept for the next record.
    if (isNew && PageAthleteType == 12)
        for (QComboBox* box : {cmbCounty, cmbQuality, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo})
            if (box->currentIndex() < 0 && !box->currentText().isEmpty()
                && TDM::IndexOfComboEditText(box, box->currentText()) < 0)
                box->addItem(box->currentText());
    const JsonValue* reply = DM->CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The editing flags go down before the record is shown again from its id, so the reloaded
    // texts do not count as changes by the user.
    if (!isNew) {
        SetAthletePanelReadOnly();
        btnSave_Athlete->hide();
        btnDeleteAthlete->hide();
        EditingFlag = ChangedFlag = false;
        ShowAthlete(CurrentAthlete.athleteid);
        return;
    }
    // Cleared only after the server replied. When the call fails the flag stays up, and the next
    // try is sent as a new record again.
    NewRecordFlag = false;
    QString message;
    // The id given by the server becomes the current athlete; the link below and the new list row
    // both use it.
    CurrentAthlete.athleteid = DM->FirstRowTextMsg(reply, QStringLiteral("athleteid"), message);
    const QString userFlag = DM->FirstRowTextMsg(reply, QStringLiteral("userflag"), message);
    switch (PageUserClass) {
    case 0: {
        LoginRecord& login = DM->Login;
        // Every typed segment stays one segment of the path.
        const QString suffix = PathSegment(login.orgid) + QStringLiteral("/") + PathSegment(userFlag)
                               + QStringLiteral("/") + PathSegment(CurrentAthlete.athleteid);
        // The path is organisation, flag and athlete id, for example "12/40/77" for plain values.
        const JsonValue* link = DM->CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"), suffix);
        // The athlete is already registered at this point. Only the link failed, and the session
        // keeps its old role and staff id.
        if (!link) {
            DialogService::ShowMessage(QStringLiteral("登记的运动员资料与用户关联失败，请联系系统管理员！"));
            return;
        }
        bool numeric = false;
        const int newFlag = DM->FirstRowTextMsg(link, QStringLiteral("userflag"), message).trimmed().toInt(&numeric);
        const QString staffId = DM->FirstRowTextMsg(link, QStringLiteral("id"), message);
        // Flag and id are both checked before either is stored, so the session never takes on one
        // without the other.
        if (!numeric || staffId.isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("登记的运动员资料与用户关联失败，请联系系统管理员！"));
            return;
        }
        // The session is updated first, then the libraries are told, and only then is the page
        // reset and opened, since both of those last steps must run under the new role.
        login.userflag = newFlag;
        login.staffid = staffId;
        login.accountstaffid = staffId;
        DM->TellLibrariesSession();
        login.UserCentreReload = true;
        ResetAthleteContext(login.userflag, login.staffid);
        OpenAthletePage(Sender);
        return;
    }
    // For these user classes the session stays as it is, and the new athlete simply joins the
    // list.
    case 23: case 29: case 30: case 22: case 20: case 24: case 34: {
        // A typed unit or sport that is no entry of its list is shown as typed.
        AddAthleteListItem(CurrentAthlete.athleteid, edtName_Athlete->text().trimmed(),
                           cmbUnit_Athlete->currentText(), cmbSport_Athlete->currentText(), PageAthleteType);
        return;
    }
    default:
        return;
    }
}

// Enables the save for a new record once the name is not blank, the identity number has 18
// characters and the number was not refused. With 17 characters the button stays off. The length
// is taken untrimmed, and the button is never switched off here.
void TFrmAthlete::edtName_AthleteExit(QObject* /*Sender*/)
{
    if (!NewRecordFlag)
        return;
    // A name of blanks is no name.
    if (!edtName_Athlete->text().trimmed().isEmpty() && edtIDCard_Athlete->text().length() == 18
        && !IdentityRefused && !btnSave_Athlete->isEnabled())
        btnSave_Athlete->setEnabled(true);
}

// Only the first change to an opened record matters: ChangedFlag then ends later calls early until
// a successful save clears it. The id check keeps a cleared panel from enabling the save.
void TFrmAthlete::edtName_AthleteChange(QObject* /*Sender*/)
{
    if (!EditingFlag || CurrentAthlete.athleteid.isEmpty() || ChangedFlag)
        return;
    ChangedFlag = true;
    if (!btnSave_Athlete->isEnabled())
        btnSave_Athlete->setEnabled(true);
}

void TFrmAthlete::connectRecordKeys()
{
    // Enter moves on to the next field; nothing is saved.
    const std::pair<QLineEdit*, QWidget*> chain[] = {
        {edtName_Athlete, edtIDCard_Athlete},           {edtIDCard_Athlete, edtAddress_Athlete},
        {edtAddress_Athlete, edtSchoolReg},             {edtRequestRemark, edtSchoolReg},
        {edtRequestTeam, edtSchoolReg},                 {edtOld, edtSchoolReg},
        {edtNew, edtSchoolReg},                         {edtYear, edtSchoolReg},
        {edtApproveMsg, edtSchoolReg},
        {edtSchoolReg, edtSchool_Athlete},              {edtSchool_Athlete, edtSchool_Time},
        {edtSchool_Time, edtTrainingTime},              {edtTrainingTime, edtCoach_Athlete},
        {edtCoach_Athlete, edtSchoolNum_Athlete},       {edtSchoolNum_Athlete, nullptr},
        {edtPolice_Athlete, edtHousehold_Athlete},      {edtHousehold_Athlete, edtNativePlace_Athlete},
        {edtNativePlace_Athlete, edtParantName_Athlete}, {edtParantName_Athlete, edtParantTele_Athlete},
        {edtParantTele_Athlete, edtParantUnit_Athlete}, {edtParantUnit_Athlete, edtParantAddress_Athlete},
        {edtAthleteRemark, edtParantAddress_Athlete},   {edtParantAddress_Athlete, edtAddon},
        {edtAddon, btnSave_Athlete}};
    for (const auto& [from, to] : chain) {
        // The two pointers are copied into the handler because the chain is a local array that is
        // gone by the time a key arrives.
        new KeyUpRelay(from, [this, from = from, to = to](int key) {
            // Return on the main keys and Enter on the number pad are separate key codes in Qt, so
            // both are tested.
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return;
            QWidget* next = to;
            // This box has no fixed successor in the chain. The choice is made at the key press,
            // because whether the national number is shown can change after the set-up. Without
            // this step its null entry would reach setFocus.
            if (from == edtSchoolNum_Athlete)
                next = shown(edtNationEnrollNo) ? static_cast<QWidget*>(edtNationEnrollNo) : edtPolice_Athlete;
            next->setFocus();
        });
    }
    // Leaving any of these boxes runs the same check of name and identity number; the handler does
    // not use which box was left.
    for (QLineEdit* e : {edtName_Athlete, edtAddress_Athlete, edtRequestRemark, edtRequestTeam, edtOld, edtNew, edtYear,
                         edtApproveMsg})
        new FocusRelay(e, nullptr, [this, e] { edtName_AthleteExit(e); });
}
