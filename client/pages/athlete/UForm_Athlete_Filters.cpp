// The query bar's lists: built on each opening, one choice filling the next
// (game to sports and units, school to its lists, unit to second-level
// units), the double-click clears and the exclusive review-state boxes.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "LocalClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The reply's values of one key, in reply order; empty without a reply.
QStringList replyTexts(const JsonValue* reply, const char* key)
{
    QStringList out;
    if (!reply)
        return out;
    for (int i = 0, n = DM->RowCount(reply); i < n; ++i)
        out << DM->ValueText(reply, i, QString::fromLatin1(key));
    return out;
}

// One list handed to every box in one step, their repainting held meanwhile.
void fillBoxes(std::initializer_list<QComboBox*> boxes, const QStringList& entries)
{
    for (QComboBox* b : boxes)
        b->setUpdatesEnabled(false);
    for (QComboBox* b : boxes) {
        b->clear();
        b->addItems(entries);
        b->setCurrentIndex(-1);
    }
    for (QComboBox* b : boxes)
        b->setUpdatesEnabled(true);
}

}  // namespace

void TFrmAthlete::LoadQueryFilters()
{
    const LoginRecord& login = DM->Login;
    for (TComboEdit* b : {cmbUnit, cmbUnitDeclare_Title, cmbSport})
        b->setEditText(QString());
    edtName_Search->clear();
    cmbUnit->setCurrentIndex(-1);
    for (QComboBox* b : {static_cast<QComboBox*>(cmbUnit), cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan})
        b->clear();

    if (!plQueryGame->isHidden()) {
        cmbEntryGame->clear();
        EntryGameIds.clear();
        EntryGameAthleteTypes.clear();
        JsonValue request = sessionHead(login);
        request.add("functype", "0");
        request.add("functitle", "entrygamelist");
        request.add("listmode", "8");
        request.add("functionpass", login.functionpass);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Get_GameList"), QString(), &request);
        cmbEntryGame->addItems(replyTexts(reply, "gamename"));
        EntryGameIds = replyTexts(reply, "gameid");
        EntryGameAthleteTypes = replyTexts(reply, "enrollathletetype");
        cmbEntryGame->setCurrentIndex(cmbEntryGame->count() == 1 ? 0 : -1);
        if (cmbEntryGame->count() == 1)
            cmbEntryGameChange(this);
        return;
    }
    // A school's coach works on its school too: without it the page had no
    // school id, so no test types and no school rows for the coach's papers.
    if (!plQuery_School->isHidden() || login.userflag == 30 || schoolCoach()) {
        cmbQuerySchool->clear();
        QuerySchoolIds.clear();
        if (login.isschoolcoach) {
            cmbQuerySchool->addItem(login.schoolname);
            QuerySchoolIds << login.schoolid;
            cmbQuerySchool->setCurrentIndex(0);
            cmbQuerySchoolChange(this);
        } else if ((login.userflag == 22 || login.userflag == 20) && login.userpower >= 2
                   && !plQuery_School->isHidden()) {
            JsonValue request = sessionHeadWithPass(login);
            request.add("functitle", "schoollist");
            const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
            cmbQuerySchool->addItems(replyTexts(reply, "schoolname"));
            QuerySchoolIds = replyTexts(reply, "schoolid");
            cmbQuerySchool->setCurrentIndex(cmbQuerySchool->count() == 1 ? 0 : -1);
            if (cmbQuerySchool->count() == 1)
                cmbQuerySchoolChange(this);
        } else {
            cmbQuerySchool->setCurrentIndex(-1);
            // A school's own manager has no school to choose but needs its
            // classes, counties and sports to filter by at all.
            if (login.userflag == 30 && !PageSchoolId.isEmpty())
                LoadSchoolLists(PageSchoolId);
        }
        return;
    }

    cmbEntryGame->setCurrentIndex(-1);
    cmbQuerySchool->setCurrentIndex(-1);
    PageGameId = 0;
    PageSchoolId.clear();
    QuerySchoolId.clear();
    const QString type = PageFunctionCode == 8 ? QStringLiteral("1")
                         : PageAthleteType > 0 ? QString::number(PageAthleteType)
                                               : QString();
    auto listRequest = [&](const char* title, const QString& athleteType) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", title);
        request.add("gameid", "0");
        if (!athleteType.isEmpty())
            request.add("athletetype", athleteType);
        return replyTexts(DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request),
                          std::string_view(title) == "sportlist" ? "sportname" : "delegationname");
    };
    if (PageUserClass != 21)
        fillBoxes({cmbUnit, cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan}, listRequest("delegationlist", type));
    cmbUnit->setCurrentIndex(cmbUnit->count() == 1 ? 0 : -1);
    cmbUnitClosePopup(this);
    QStringList sports;
    const int code = PageFunctionCode;
    if (code >= 26 && code <= 29)
        sports = listRequest("sportlist", QString());
    else if (PageUserClass != 21)
        sports = listRequest("sportlist", type);
    fillBoxes({cmbSport, cmbSport_Athlete, cmbSport_GameResult}, sports);
    if (cmbSport->count() == 1) {
        cmbSport->setCurrentIndex(0);
        GroupSport = cmbSport->currentText();
    }
}

void TFrmAthlete::cmbEntryGameChange(QObject* /*Sender*/)
{
    const int at = cmbEntryGame->currentIndex();
    if (at < 0)
        return;
    const LoginRecord& login = DM->Login;
    PageGameId = EntryGameIds.value(at).toInt();
    EffectiveAthleteType = (PageAthleteType < 0 || PageAthleteType > 20) ? EntryGameAthleteTypes.value(at).toInt()
                                                                        : PageAthleteType;
    auto listRequest = [&](const char* title, const QString& athleteType, const char* key) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", title);
        request.add("gameid", QString::number(PageGameId));
        if (!athleteType.isEmpty())
            request.add("athletetype", athleteType);
        return replyTexts(DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request), key);
    };
    const QString ownType = PageAthleteType > 0 ? QString::number(PageAthleteType) : QString();
    fillBoxes({cmbSport, cmbSport_Athlete, cmbSport_GameResult}, listRequest("sportlist", ownType, "sportname"));
    if (cmbSport->count() == 1) {
        cmbSport->setCurrentIndex(0);
        GroupSport = cmbSport->currentText();
    }
    const QString unitType = PageFunctionCode == 8 ? QStringLiteral("1") : ownType;
    fillBoxes({cmbUnit, cmbUnit_Athlete}, listRequest("delegationlist", unitType, "delegationname"));
    cmbUnit->setCurrentIndex(cmbUnit->count() == 1 ? 0 : -1);
    cmbUnitClosePopup(this);
}

void TFrmAthlete::cmbQuerySchoolChange(QObject* /*Sender*/)
{
    const int at = cmbQuerySchool->currentIndex();
    if (at < 0)
        return;
    PageSchoolId = QuerySchoolIds.value(at);
    PageSchoolName = cmbQuerySchool->currentText();
    QuerySchoolId = PageSchoolId;
    LoadSchoolLists(PageSchoolId);
}

void TFrmAthlete::LoadSchoolLists(const QString& schoolId)
{
    const LoginRecord& login = DM->Login;
    auto schoolRequest = [&](const char* title, std::initializer_list<std::pair<const char*, QString>> keys) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", title);
        for (const auto& [k, v] : keys)
            request.add(k, v);
        return DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
    };
    for (QComboBox* b : {cmbQuality, cmbCounty, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo, cmbClassID,
                         static_cast<QComboBox*>(cmbClass), static_cast<QComboBox*>(cmbFromCounty)})
        b->clear();
    ClassIds.clear();
    ClassGrades.clear();
    CourseFieldNames.clear();
    CourseNames.clear();
    if (!schoolId.isEmpty()) {
        const std::pair<const char*, QComboBox*> paras[] = {
            {"1", cmbCounty}, {"3", cmbQuality}, {"42", cmbBoardFeelType}, {"41", cmbBoardStandard},
            {"43", cmbDormBuildingNo}};
        for (const auto& [type, box] : paras) {
            const QStringList names =
                replyTexts(schoolRequest("paralist", {{"schoolid", schoolId}, {"paratype", QString::fromLatin1(type)}}),
                           "paraname");
            box->addItems(names);
            if (box == cmbCounty)
                cmbFromCounty->addItems(names);
        }
        const JsonValue* classes = schoolRequest("classlist", {{"schoolid", schoolId}});
        const QStringList classNames = replyTexts(classes, "classname");
        ClassIds = replyTexts(classes, "classid");
        ClassGrades = replyTexts(classes, "classgrade");
        cmbClassID->addItems(classNames);
        cmbClass->addItems(classNames);
        const JsonValue* courses = schoolRequest("courselist", {{"schoolid", schoolId}});
        const QStringList courseNames = replyTexts(courses, "coursename").mid(0, CourseChecks.size());
        CourseFieldNames = replyTexts(courses, "fieldname").mid(0, CourseChecks.size());
        CourseNames = courseNames;
        // Boxes past the new school's courses are hidden, so no caption of an earlier school stays.
        for (int i = 0; i < CourseChecks.size(); ++i) {
            CourseChecks[i]->setText(courseNames.value(i));
            CourseChecks[i]->setVisible(i < courseNames.size());
        }
        cmbTestTypes->clear();
        const JsonValue* tests = schoolRequest("testtypelist", {});
        cmbTestTypes->addItems(replyTexts(tests, "typename"));
        TestTypeNos = replyTexts(tests, "typeno");
        if (login.orgfunctype == 6) {
            edtResult_GameName->clear();
            cmbGameT_GameName->clear();
            const JsonValue* plan = schoolRequest(
                "trainingplan", {{"schoolid", schoolId}, {"planyear", QString::number(LocalClock::Today().year())},
                                 {"plantype", QStringLiteral("2")}, {"sport", QString()}});
            const QStringList games = replyTexts(plan, "gamename");
            PlanGameClasses = replyTexts(plan, "gameclass");
            PlanGameAddresses = replyTexts(plan, "address");
            edtResult_GameName->addItems(games);
            cmbGameT_GameName->addItems(games);
        }
    }
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "sportlist");
    request.add("schoolid", PageSchoolId);
    request.add("athletetype", QString::number(PageAthleteType));
    fillBoxes({cmbSport, cmbSport_Athlete, cmbSport_GameResult},
              replyTexts(DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request), "sportname"));
    if (cmbSport->count() == 1) {
        cmbSport->setCurrentIndex(0);
        GroupSport = cmbSport->currentText();
    }
    // Qt chooses the first entry of a box filled from empty: the record and tab boxes start unchosen too.
    for (QComboBox* b : {cmbQuality, cmbCounty, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo,
                         static_cast<QComboBox*>(cmbClass), static_cast<QComboBox*>(cmbFromCounty), cmbClassID,
                         cmbTestTypes, edtResult_GameName, cmbGameT_GameName})
        b->setCurrentIndex(-1);
}

void TFrmAthlete::cmbUnitClosePopup(QObject* /*Sender*/)
{
    cmbUnitDeclare_Title->clear();
    if (cmbUnit->currentIndex() < 0) {
        cmbUnitDeclare_Title->setCurrentIndex(-1);
        return;
    }
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "unit2list");
    request.add("unit", cmbUnit->currentText());
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
    cmbUnitDeclare_Title->addItems(replyTexts(reply, "unitname"));
    cmbUnitDeclare_Title->setCurrentIndex(-1);
}

void TFrmAthlete::cmbSportChange(QObject* /*Sender*/)
{
    // The coach filter is filled from the coaches of the chosen sport, so that
    // what the query reads is something the user could choose.
    if (cmbCoach->isHidden())
        return;
    if (cmbSport->currentIndex() < 0) {
        cmbCoach->clear();
        return;
    }
    GroupSport = cmbSport->currentText();
    if (PageUserClass != 30 && QuerySchoolId.isEmpty())
        return;
    cmbCoach->clear();
    const LoginRecord& login = DM->Login;
    DM->RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("schoolid", PageSchoolId);
    request.add("status", "-1");
    request.add("sport", cmbSport->currentText());
    request.add("name", "");
    request.add("addon", "");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "coachlist");
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
    cmbCoach->addItems(replyTexts(reply, "name"));
    cmbCoach->setCurrentIndex(-1);
}

void TFrmAthlete::chkOnlyToDoChange(QObject* /*Sender*/)
{
    const bool allInfoShown = !chkOnlyAllInfo->isHidden();
    if (chkOnlyToDo->isChecked()) {
        chkOnlyFail->setChecked(false);
        chkOnlyOK->setChecked(false);
        if (allInfoShown && !chkOnlyAllInfo->isChecked())
            chkOnlyAllInfo->setChecked(true);
    } else if (allInfoShown && chkOnlyAllInfo->isChecked()) {
        chkOnlyAllInfo->setChecked(false);
    }
}

void TFrmAthlete::chkOnlyFailChange(QObject* /*Sender*/)
{
    if (!chkOnlyFail->isChecked())
        return;
    chkOnlyToDo->setChecked(false);
    chkOnlyOK->setChecked(false);
    if (!chkOnlyAllInfo->isHidden())
        chkOnlyAllInfo->setChecked(false);
}

void TFrmAthlete::chkOnlyOKChange(QObject* /*Sender*/)
{
    if (!chkOnlyOK->isChecked())
        return;
    chkOnlyToDo->setChecked(false);
    chkOnlyFail->setChecked(false);
    if (!chkOnlyAllInfo->isHidden())
        chkOnlyAllInfo->setChecked(false);
}
