// Code and name lists for the pages' choice boxes, and the server-side team
// score sums.
#include "DataModule.h"

#include "DialogService.h"

#include <QComboBox>

#include <initializer_list>
#include <utility>

namespace {

using KeyPairs = std::initializer_list<std::pair<const char*, QString>>;

JsonValue SessionRequest(const LoginRecord& login, KeyPairs keys)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    return request;
}

// The athlete type goes out only when it names one.
JsonValue AthleteRequest(const LoginRecord& login, const QString& gameId, const QString* schoolId, int athleteType,
                         const char* functitle)
{
    JsonValue request = SessionRequest(login, {{"gameid", gameId}});
    if (schoolId)
        request.add("schoolid", *schoolId);
    if (athleteType > 0)
        request.add("athletetype", QString::number(athleteType));
    request.add("functitle", functitle);
    return request;
}

}  // namespace

const JsonValue* TDM::OrgSportsList()
{
    const JsonValue request = SessionRequest(Login, {{"functitle", "sportslist"}});
    return CallOrgBusy(QStringLiteral("Interface_Org_Para_Function"), QString(), &request, false);
}

const JsonValue* TDM::AthleteSportList(int athleteType, int gameId)
{
    return AthleteSportListOfSchool(athleteType, gameId, QString());
}

const JsonValue* TDM::AthleteSportListOfSchool(int athleteType, int gameId, const QString& schoolId)
{
    const JsonValue request = AthleteRequest(Login, QString::number(gameId), &schoolId, athleteType, "sportlist");
    return CallOrgBusy(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request, false);
}

const JsonValue* TDM::DelegationList(int athleteType, int gameId)
{
    (void)gameId;  // the teams of every game
    const JsonValue request = AthleteRequest(Login, QStringLiteral("0"), nullptr, athleteType, "delegationlist");
    return CallOrgBusy(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request, false);
}

const JsonValue* TDM::SchoolList(const QString& name)
{
    const JsonValue request = SessionRequest(Login, {{"name", name}, {"functitle", "schoollist"}});
    return CallOrgBusy(QStringLiteral("Interface_School_Function"), QString(), &request, false);
}

const JsonValue* TDM::PortalList(const QString& subCommand)
{
    const JsonValue request = SessionRequest(Login, {{"functitle", subCommand}});
    return CallOrgBusy(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request, false);
}

const JsonValue* TDM::PlatformPortalList(const QString& subCommand)
{
    const JsonValue request = SessionRequest(Login, {{"functitle", subCommand}});
    return CallPlatformBusy(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request, false);
}

const JsonValue* TDM::CoachDelegationList()
{
    const JsonValue request = SessionRequest(Login, {{"functitle", "delegationlist"}});
    return CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
}

const JsonValue* TDM::CoachSportList()
{
    const JsonValue request = SessionRequest(Login, {{"functitle", "sportlist"}});
    return CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
}

const JsonValue* TDM::PhotoTitleList(int staffType)
{
    const QString type = staffType < 0 ? QStringLiteral("20") : QString::number(staffType);
    const JsonValue request = SessionRequest(Login, {{"stafftype", type}, {"functitle", "phototitles"}});
    return CallOrgBusy(QStringLiteral("Interface_Coach_Function"), QString(), &request, false);
}

const JsonValue* TDM::SchoolPowerList(const QString& schoolId)
{
    const JsonValue request = SessionRequest(Login, {{"schoolid", schoolId}, {"functitle", "powerlist"}});
    return CallOrgBusy(QStringLiteral("Interface_School_Function"), QString(), &request, false);
}

const JsonValue* TDM::UserPowerList(int staffType)
{
    const JsonValue request =
        SessionRequest(Login, {{"stafftype", QString::number(staffType)}, {"functitle", "userpowers"}});
    return CallOrgBusy(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request, false);
}

// ---- score sums ----------------------------------------------------------------

int TDM::RecalcSchoolScore(const QString& orgId, const QString& gameId, bool timerTick)
{
    JsonValue request = JsonValue::object();
    request.add("functitle", "schoolscore");
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    if (CallOrgBusy(QStringLiteral("Interface_Game_Info_Func"), QString(), &request, true)) {
        SchoolScoreFailureShown = false;
        return 0;
    }
    // A timer that keeps failing while the server is down says so once.
    if (!timerTick || !SchoolScoreFailureShown)
        DialogService::ShowMessage(CallErrorText());
    if (timerTick)
        SchoolScoreFailureShown = true;
    return CallErrorCode();
}

int TDM::SumSportScore(const QString& orgId, const QString& gameId, const QString& sportId)
{
    JsonValue request = JsonValue::object();
    request.add("functitle", "sum_sport_score");
    request.add("summode", "1");
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    request.add("sportid", sportId);
    if (CallOrgBusy(QStringLiteral("Interface_VRS_Info_Func"), QString(), &request, true))
        return 0;
    DialogService::ShowMessage(CallErrorText());
    return CallErrorCode();
}

void TDM::FillResultGameList(QComboBox* combo, const QString& functitle, const QString& listmode, QStringList& ids,
                             QStringList& orgIds, QStringList& webAddresses)
{
    combo->clear();
    ids.clear();
    orgIds.clear();
    webAddresses.clear();
    JsonValue request = JsonValue::object();
    request.add("orgid", Login.orgid);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functype", "0");
    request.add("functitle", functitle);
    request.add("listmode", listmode);
    request.add("functionpass", Login.functionpass);
    const JsonValue* reply = CallOrg(QStringLiteral("Interface_Get_GameList"), QString(), &request);
    if (!reply)
        return;
    const int rows = RowCount(reply);
    for (int i = 0; i < rows; ++i) {
        combo->addItem(ValueText(reply, i, QStringLiteral("gamename")));
        ids << ValueText(reply, i, QStringLiteral("gameid"));
        orgIds << ValueText(reply, i, QStringLiteral("orgid"));
        webAddresses << ValueText(reply, i, QStringLiteral("webaddress"));
    }
}
