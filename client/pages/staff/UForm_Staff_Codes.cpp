// The staff page's code lists: user powers, games, units, sports, the
// personal code lists, class lists, sport permissions and query schools.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The rows of a list reply; null when the request got nothing.
const JsonValue* rowsOf(const JsonValue* reply)
{
    QString message;
    return reply ? DM->ResultRowsMsg(reply, message) : nullptr;
}

// The combo emptied (items and text), then one item per row of the column.
int fillCombo(QComboBox* combo, const JsonValue* reply, const char* column, bool append = false)
{
    if (!append) {
        combo->clear();
        combo->setEditText(QString());
    }
    const int added = TDM::FillComboEditFromArray(combo, QString::fromLatin1(column), rowsOf(reply), true);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
    return added;
}

void emptied(QComboBox* combo)
{
    combo->clear();
    if (combo->isEditable())
        combo->setEditText(QString());
}

}  // namespace

void TFrmStaff::LoadStaffCodeLists(int StaffType)
{
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode, role = login.userflag, power = login.userpower;
    const bool accounts = mode == 0 || mode == 9;

    // 1. The account modes' powers and games.
    if (accounts) {
        emptied(cmbUserPower_Staff);
        if (StaffType == 30 && !SchoolId.isEmpty())
            fillCombo(cmbUserPower_Staff, DM->SchoolPowerList(SchoolId), "userpower");
        else if (StaffType > 0)
            fillCombo(cmbUserPower_Staff, DM->UserPowerList(StaffType), "userpower");
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", "empower_gamelist");
        request.add("functype", "0");
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Get_GameList"), QString(), &request);
        cmbStaffGame->clear();
        const JsonValue* rows = rowsOf(reply);
        for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i)
            cmbStaffGame->addItem(TDM::ArrayText(rows, i, QStringLiteral("gamename")) + QLatin1Char('|')
                                  + TDM::ArrayText(rows, i, QStringLiteral("gameid")));
        cmbStaffGame->setCurrentIndex(-1);
    }

    // 2. Units.
    emptied(cmbUnit);
    emptied(cmbUnit_Staff);
    const JsonValue* units = nullptr;
    if (mode == 1 || mode == 7) {
        units = DM->CoachDelegationList();
    } else if (mode == 2 || mode == 8 || mode == 23) {
        units = DM->CoachDelegationList();
        // The class list's request comes after: copy the units out first.
    } else if (StaffType != 30 && role != 30) {
        units = DM->DelegationList(accounts && role == 22 ? 9 : 0, 0);
    }
    fillCombo(cmbUnit, units, "delegationname");
    fillCombo(cmbUnit_Staff, units, "delegationname");
    if (mode == 2 || mode == 8 || mode == 23)
        fillCombo(cmbJudgeGameClass, DM->PortalList(QStringLiteral("judgegameclasses")), "gameclass");
    if (cmbUnit->count() == 1 && role != 22)
        cmbUnit->setCurrentIndex(0);

    // 3. Sports.
    emptied(cmbSport);
    emptied(cmbSport_Staff);
    const JsonValue* sports = nullptr;
    if (mode == 1 || mode == 2 || mode == 7 || mode == 8 || mode == 23) {
        sports = DM->CoachSportList();
    } else if (mode == 10) {
        for (QComboBox* c : {static_cast<QComboBox*>(cmbSport), static_cast<QComboBox*>(cmbSport_Staff)})
            c->addItem(QStringLiteral("团部人员"));
        sports = DM->AthleteSportList(1, 0);
    } else if (StaffType != 30) {
        sports = DM->AthleteSportList(0, 0);
    }
    fillCombo(cmbSport, sports, "sportname", true);
    fillCombo(cmbSport_Staff, sports, "sportname", true);
    if (cmbSport->count() == 1)
        cmbSport->setCurrentIndex(0);

    // 4. Personal code lists.
    if (mode != 9) {
        struct Portal {
            const char* title;
            const char* key;
            QList<QComboBox*> boxes;
        };
        const Portal lists[] = {
            {"nationalitylist", "nationality", {cmbNation, cmbNation2}},
            {"politicslist", "politics", {cmbPolitical}},
            {"educationlist", "education", {cmbEducation}},
            {"degreelist", "degree", {edtDegree}},
            {"professionallist", "professional", {cmbProfessional}},
            {"dutytypes", "dutytype", {cmbDutyType}},
            {"dutylevels", "dutylevel", {cmbDutyLevel}},
            {"coachtypes", "coachtype", {cmbCoachType}},
        };
        for (const Portal& list : lists) {
            const JsonValue* reply = DM->PortalList(QString::fromLatin1(list.title));
            for (QComboBox* box : list.boxes)
                fillCombo(box, reply, list.key);
        }
        if (mode == 1 || mode == 3 || mode == 7)
            fillCombo(cmbCoachClass, DM->PortalList(QStringLiteral("coachclasses")), "coachclass");
        else if (mode == 2 || mode == 8 || mode == 23)
            fillCombo(cmbCoachClass, DM->PortalList(QStringLiteral("judgeclasses")), "judgeclass");
    }

    // 5. Sport permissions.
    cmbStaffSports->clear();
    if (accounts && power >= 9)
        fillCombo(cmbStaffSports, DM->OrgSportsList(), "sportname");
    else if (accounts && power >= 6)
        fillCombo(cmbStaffSports, DM->AthleteSportList(0, 0), "sportname");
    else if (mode == 10)
        fillCombo(cmbStaffSports, DM->AthleteSportList(1, 0), "sportname");

    // 6. Schools of the query bar.
    cmbQuerySchool->clear();
    QuerySchoolIdList.clear();
    if (!plQuery_School->isHidden()) {
        if (login.isschoolcoach) {
            cmbQuerySchool->addItem(login.schoolname);
            QuerySchoolIdList << login.schoolid;
            cmbQuerySchool->setCurrentIndex(0);
            cmbQuerySchoolChange(cmbQuerySchool);
        } else if ((role == 22 || role == 20) && power >= 2) {
            const JsonValue* rows = rowsOf(DM->SchoolList(QString()));
            for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i) {
                cmbQuerySchool->addItem(TDM::ArrayText(rows, i, QStringLiteral("schoolname")));
                QuerySchoolIdList << TDM::ArrayText(rows, i, QStringLiteral("schoolid"));
            }
            cmbQuerySchool->setCurrentIndex(-1);
            if (cmbQuerySchool->count() == 1) {
                cmbQuerySchool->setCurrentIndex(0);
                cmbQuerySchoolChange(cmbQuerySchool);
            }
        }
    }
}

void TFrmStaff::cmbUserTypeDblClick(QObject* /*Sender*/)
{
    cmbUserType->setCurrentIndex(-1);
}

void TFrmStaff::cmbUserPowerDblClick(QObject* /*Sender*/)
{
    cmbUserPower->setCurrentIndex(-1);
}

void TFrmStaff::cmbQuerySchoolDblClick(QObject* /*Sender*/)
{
    cmbQuerySchool->setCurrentIndex(-1);
}
