// Opening the shown record for editing under the user's rights, deleting it,
// and discarding unsaved input. Which fields are enabled here decides what a
// change can reach: the save sends every other field as "__".
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "IDCardFmx.h"
#include "ItemListView.h"
#include "PhotoColumn.h"
#include "RecordFieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The athlete fields whose editing the rights switch on and off together.
enum class EditGroup {
    // One name can stand for several controls. Identity covers the ID card and the address, and
    // Training covers the bed number, both training dates and the athlete flag, so a right given
    // to a group opens all of its boxes.
    Unit, Sport, Name, Identity, School, TrainingTime, Coach, Grade, Class, FileNumber, Police, Household, Parents,
    County, Boarding, Culture, Training, Gender, Birth
};

}  // namespace

// Opens the panel, starts the change record, then takes exactly one branch chosen by view kind,
// athlete type, user flag and power. The branches are tried in order, so the school branch catches
// an athlete of type 12 before the general ones can. Each rights branch sets field groups, the
// mark boxes and the delete button.
void TFrmAthlete::btnModify_AthleteClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower;
    const AthleteRecord& a = CurrentAthlete;
    using enum EditGroup;
    // Looks the controls up at each call and returns an empty list for a group without a case, so
    // a new group needs its line here before set() can affect it.
    auto controls = [this](EditGroup g) -> QList<QWidget*> {
        switch (g) {
        case Unit: return {cmbUnit_Athlete};
        case Sport: return {cmbSport_Athlete};
        case Name: return {edtName_Athlete};
        case Identity: return {edtIDCard_Athlete, edtAddress_Athlete};
        case School: return {edtSchool_Athlete, edtSchoolReg, edtSchool_Time};
        case TrainingTime: return {edtTrainingTime};
        case Coach: return {edtCoach_Athlete};
        case Grade: return {cmbGrade_Athlete};
        case Class: return {cmbClassID};
        case FileNumber: return {edtSchoolNum_Athlete};
        case Police: return {edtPolice_Athlete};
        case Household: return {edtHousehold_Athlete};
        case Parents: return {edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete, edtParantAddress_Athlete};
        case County: return {cmbCounty, cmbQuality};
        case Boarding: return {cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo, edtDormRoomNo};
        case Culture: return {edtCultureResult};
        case Training: return {edtBedNo, edtTrainingStart, edtTrainingEnd, cmbAthleteFlag_Athlete};
        case Gender: return {edtGender_Athlete};
        case Birth: return {edtBirthYear};
        }
        return {};
    };
    auto set = [&](std::initializer_list<EditGroup> groups, bool on) {
        for (EditGroup g : groups)
            for (QWidget* w : controls(g))
                w->setEnabled(on);
    };
    // chkAtSchool is switched off whichever value is passed; only the other two marks follow the
    // argument.
    auto marks = [this](bool on) {
        chkNonLocal->setEnabled(on);
        chkProfessional->setEnabled(on);
        chkAtSchool->setEnabled(false);
    };
    auto marksByFlag = [&] { marks(a.enableflag != 0); };
    auto del = [this](bool shownNow) { btnDeleteAthlete->setVisible(shownNow); };
    // Holds the groups that the flag 30 branch opens or closes together according to the record's
    // state. The list is a named local, so its elements live until the method ends.
    const std::initializer_list<EditGroup> nine = {Unit,   Sport,     Name,    Identity,    FileNumber,
                                                   Police, Household, Parents, TrainingTime};

    // This comes before the rights branches because they adjust what it leaves. A group that a
    // branch does not name keeps its state from here; the last branch, for example, never mentions
    // Culture.
    SetAthletePanelEditable();
    btnSave_Athlete->show();
    // The change record starts from the same field list that the save later checks its request
    // against, together with RecordState.
    RecordState.StartChange(RecordFieldControls(AthleteRecordFields()));
    Guards.unitDeclare = false;
    // For type 12, flag 30 gets in at any power, flag 23 only as a school coach, and other flags
    // only above power 9. A flag 22 user of power 9 therefore falls through to the general flag 22
    // branch, while power 10 enters the school one.
    const bool schoolRights =
        a.athletetype == 12 && (flag == 30 || (flag == 23 && login.isschoolcoach) || power > 9);
    bool keepSave = false;
    // View kind 5 outranks every right: no field group is touched here and only the professional
    // mark is opened.
    if (PageViewKind == 5) {
        chkProfessional->setEnabled(true);
        btnSave_Athlete->setEnabled(false);
        keepSave = true;
    } else if (schoolRights) {
        if (flag == 22 && power >= 9) {
            set({Name, Identity, FileNumber, Police, Household, Parents, TrainingTime, Birth}, true);
            set({Unit, Sport}, false);
            marksByFlag();
            del(false);
        } else if (flag == 30 && (power == 2 || power == 6 || power >= 9)) {
            // Enroll types 1 and 3 count as confirmed. Above power 9 the user may still edit seven
            // of the nine groups, all but unit and sport; at power 9 or below all nine are closed.
            // Neither case offers the delete.
            const bool confirmed = a.enrolltype == 1 || a.enrolltype == 3;
            if (confirmed && power > 9) {
                set({Unit, Sport}, false);
                set({Name, Identity, FileNumber, Police, Household, Parents, TrainingTime}, true);
                marks(true);
                del(false);
            } else if (confirmed) {
                set(nine, false);
                marks(false);
                del(false);
            } else if (a.statusint < 2) {
                set(nine, true);
                // With an unconfirmed record of status below 2, all nine groups are open, and this
                // is the one school branch that shows the delete button.
                marksByFlag();
                del(true);
            } else if (a.statusint < 4 && ModifyMode != 0) {
                set(nine, true);
                // Status 2 or 3 still allows editing, but only while ModifyMode is not 0, and the
                // delete is already withdrawn. Status 3 with ModifyMode 0 drops to the closed case
                // below.
                marksByFlag();
                del(false);
            } else {
                set(nine, false);
                marks(false);
                del(false);
            }
            set({School, Coach, Grade, Class, County, Boarding, Training}, true);
            set({Culture}, power >= 9);
            set({Gender}, false);
            set({Birth}, power > 9);
        } else if (flag == 30 && power == 4) {
            set({Grade, Class, Culture}, true);
            set({FileNumber}, a.statusint <= 2);
            set({Unit, Sport, Name, Identity, School, TrainingTime, Coach, Police, Household, Parents, County,
                 Boarding, Training, Gender, Birth},
                false);
            // Power 4 edits grade, class and culture, plus the file number up to and including
            // status 2.
            marks(false);
            del(false);
        } else if (flag == 30 && power == 5) {
            set({Boarding}, true);
            set({Unit, Sport, Name, Identity, School, TrainingTime, Coach, Grade, Class, FileNumber, Police,
                 Household, Parents, County, Culture, Training, Gender, Birth},
                false);
            marks(false);
            del(false);
        } else if (flag == 23) {
            // A coach's basic fields close above status 2, or while the school status is below 19
            // with schooladminmode positive. With status 1 and school status 10, mode 1 locks them
            // and mode 0 leaves them open. Grade, class, county, boarding and training are open
            // either way.
            const bool locked = a.statusint > 2 || (a.schoolstatusint < 19 && login.schooladminmode > 0);
            set({Unit, Sport, Name, Identity, School, TrainingTime, Coach, FileNumber, Police, Household, Parents},
                !locked);
            set({Grade, Class, County, Boarding, Training}, true);
            set({Culture, Gender, Birth}, false);
            marks(false);
            del(false);
        } else {
            set({Household}, true);
            set({Unit, Sport, Name, Identity, School, TrainingTime, Coach, Grade, Class, FileNumber, Police, Parents,
                 County, Boarding, Training, Gender, Birth},
                false);
            // Whoever reaches the school branch without a matching case ends here with the
            // household number alone, for example flag 30 with power 1.
            marks(false);
            del(false);
        }
    } else if ((flag == 20 || flag == 34 || flag == 24) && (power == 2 || power == 6 || power >= 9)) {
        // Organisation type 10 never opens the unit. Otherwise, enroll types such as 1, 3 to 7 and
        // 9 to 15 close unit, sport, name and identity, except for athlete type 16 under flag 20.
        // The remaining enroll types open the last three and leave only the unit to that
        // exception.
        if (login.orgfunctype == 10) {
            set({Unit}, false);
            set({Sport, Name, Identity}, true);
        } else if (a.enrolltype < 16 && a.enrolltype != 0 && a.enrolltype != 2 && a.enrolltype != 8) {
            set({Unit, Sport, Name, Identity}, a.athletetype == 16 && flag == 20);
        } else {
            set({Sport, Name, Identity}, true);
            set({Unit}, a.athletetype == 16 && flag == 20);
        }
        set({School, TrainingTime, Coach, Grade, FileNumber, Police, Household, Parents}, true);
        set({Class, County, Boarding, Gender, Birth}, false);
        marksByFlag();
        // Flag 34 never sees the delete. For the others, a record with status 1, enroll type 0 and
        // athlete type 12 fails the first condition, while enroll type 2 or 8 shows the button at
        // any status.
        if (flag == 34)
            del(false);
        else
            del((a.statusint < 2 && a.enrolltype == 0 && a.athletetype != 12) || (a.athletetype == 16 && flag == 20)
                || a.athletetype > 20 || a.enrolltype == 8 || a.enrolltype == 2);
    } else if (flag == 22 && power == 6) {
        set({Unit, Sport, Name, Identity, School, TrainingTime, Coach, Grade, Class, FileNumber, Police, Household,
             Parents, County, Boarding, Training, Gender, Birth},
            false);
        // The fields are all closed for this user, yet the two mark boxes still follow the
        // record's enableflag.
        marksByFlag();
        del(false);
    } else if (flag == 22 && power >= 9) {
        const std::initializer_list<EditGroup> record = {Unit,         Sport,     Name,   Identity, School,
                                                         TrainingTime, Coach,     Grade,  Class,    FileNumber,
                                                         Police,       Household, Parents};
        // In edit mode 4, an athlete type below 16 closes the whole list unless the power reaches
        // 99. The birth year is opened further down in both cases.
        if (PageEditMode == 4 && a.athletetype < 16 && power < 99) {
            set(record, false);
        } else {
            set({Unit, Sport, Name, Identity, School, TrainingTime, Grade, FileNumber, Police, Household, Parents},
                true);
            set({Coach, Class}, false);
        }
        set({County, Boarding, Training, Gender}, false);
        set({Birth}, true);
        marksByFlag();
        del((a.statusint < 2 && a.enrolltype == 0 && a.athletetype != 12) || a.athletetype > 15
            || a.enrolltype == 8);
    } else {
        set({Name, Identity, School, TrainingTime, Coach, Grade, FileNumber, Police, Household, Parents}, true);
        set({Unit, Sport, Class, County, Boarding, Training, Gender, Birth}, false);
        marks(false);
        del(false);
    }
    // Save starts disabled and edtName_AthleteChange enables it at the first change, so opening a
    // record alone gives nothing to save.
    if (!keepSave)
        btnSave_Athlete->setEnabled(false);
    if (shown(edtNationEnrollNo) && edtNationEnrollNo->text().isEmpty())
        lbNationFlag->show();
    edtName_Athlete->setFocus();
}

// Asks, calls the server, and only after a reply removes the row and clears the panel. A failed
// call returns early and keeps the row and the current athlete.
void TFrmAthlete::btnDeleteAthleteClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    // The command object stays in scope until the method returns, so it spans the question as well
    // as the server call.
    TRecordCommand command(plFunc_Athlete);
    if (!command.Started())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该运动员已登记的所有资料！\r\r包括基本资料、身份证资料、图片资料以及指纹资料等！"
                                          "\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？"))
        != DialogService::Yes)
        return;
    imgPhoto->clear();
    // The pass is refreshed before it is read into the request below; the save takes the same step
    // before it sends.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "infodelete");
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    imgPhoto->clear();
    // takeItem gives up ownership of the item, so it must be deleted here or it would leak.
    if (QListWidgetItem* item = ListAthletes->currentItem())
        delete ListAthletes->takeItem(ListAthletes->row(item));
    if (cardFrame())
        cardFrame()->ClearCardFields();
    // With the flag down, btnCloseClick does not ask about discarding edits to an athlete that is
    // gone.
    EditingFlag = false;
    // Nothing may act on the deleted athlete: the panel is cleared and its id with it.
    ClearAthletePanel();
    // Removing a row can make a neighbour current. Clearing the selection keeps the list in step
    // with the empty panel.
    ListAthletes->setCurrentItem(nullptr);
}

// Each question is asked only when its flag is set, and a refusal leaves the flag and the input as
// they are. An agreed discard runs the click handler for the current row again.
void TFrmAthlete::btnCloseClick(QObject* /*Sender*/)
{
    if (NewRecordFlag && TRecordEditState::ConfirmDiscardNew()) {
        NewRecordFlag = false;
        ListAthletesItemClick(nullptr, ListAthletes->currentItem());
    }
    if (EditingFlag && TRecordEditState::ConfirmDiscardEdit()) {
        EditingFlag = false;
        ListAthletesItemClick(nullptr, ListAthletes->currentItem());
    }
    // Both side panels are hidden whatever was answered above.
    plRemark_Athlete->hide();
    if (plApprove->isVisible())
        plApprove->hide();
}
