#pragma once
// Names of the server methods that several units of the client call.

#include <QString>

inline const QString kAthleteInfo = QStringLiteral("Interface_Athlete_Info_Function");
inline const QString kAthleteRequest = QStringLiteral("Interface_Athlete_Request_Function");
inline const QString kGamePara = QStringLiteral("Interface_Game_Para_Function");
inline const QString kOrgPara = QStringLiteral("Interface_Org_Para_Function");
inline const QString kSchool = QStringLiteral("Interface_School_Function");
inline const QString kSchoolAthlete = QStringLiteral("Interface_School_Athlete_Function");
