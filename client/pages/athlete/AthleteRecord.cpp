#include "AthleteRecord.h"

#include <cstring>

const std::vector<AthleteRecordKey>& AthleteRecordKeys()
{
    static const std::vector<AthleteRecordKey> keys = {
        // identity and kind
        {"athleteid", "athleteid", false}, {"name", "name", false}, {"idcard", "idcard", false},
        {"gender", nullptr, false}, {"athletetype", nullptr, true}, {"enrolltype", nullptr, true},
        {"hasidcard", nullptr, true}, {"haveidcard", nullptr, true}, {"enrollid", nullptr, false},
        {"cardno", nullptr, false}, {"schoolcardno", nullptr, false},
        // birth and origin
        {"birthyear", nullptr, false}, {"birthday", nullptr, false}, {"birthaddress", "adress", false},
        {"nativeplace", "native", false}, {"nationality", "nation", false},
        // unit and sport
        {"unit", "unit", false}, {"sport", "sport", false}, {"oldunit", nullptr, false}, {"unit2", "unit2", false},
        {"scoreunit", nullptr, false}, {"scoreratio", nullptr, false}, {"scoreperiod", nullptr, false},
        {"trainingplace", nullptr, false}, {"coachenroll", nullptr, false}, {"coachstaffname", nullptr, false},
        // national registration
        {"enrollid_state", "nenrollid", false}, {"enrolltime_state", "nenrollstart", false},
        {"enrolltime_state2", "nenrollend", false},
        // school
        {"school", "school", false}, {"curschool", nullptr, false}, {"schoolstarttime", "schooltime", false},
        {"coach", "coach", false}, {"curcoach", nullptr, false}, {"schoolcoach", nullptr, false},
        {"schoolreg", "schoolreg", false}, {"schoolid", "schoolenrollid", false},
        {"schoolgrade", "schoolgrade", false}, {"trainingtime", "trainingtime", false},
        {"fromschoolflag", nullptr, true},
        // sports-school attributes
        {"classid", "schoolclass", false}, {"classname", nullptr, false}, {"fromcounty", "fromcounty", false},
        {"quality", "quality", false}, {"boardfeetype", "boardfeetype", false},
        {"boardstandard", "boardstandard", false}, {"dormbuildingno", "dormbuildingno", false},
        {"dormroomno", "dormroomno", false}, {"bedno", "bedno", false}, {"cultureresult", nullptr, false},
        {"trainingstart", "trainingstart", false}, {"trainingend", "trainingend", false},
        {"athleteflag", "athleteflag", false},
        // family
        {"policestation", "policestation", false}, {"householdno", "householdno", false},
        {"parentname", "parentname", false}, {"parenttele", "parenttele", false},
        {"parentunit", "parentunit", false}, {"familyaddress", "familyaddress", false},
        // other texts
        {"addoninfo", "addon", false}, {"athleteremark", "remark", false},
        // status
        {"statusint", nullptr, true}, {"schoolstatusint", nullptr, true}, {"status", nullptr, false},
        {"infostatus", nullptr, false}, {"photostatus", nullptr, false}, {"fingerstatus", nullptr, false},
        {"fingercounts", nullptr, true}, {"nofingerflag", nullptr, false}, {"approveback", nullptr, true},
        {"isnonlocal", nullptr, true}, {"isprofessional", nullptr, true}, {"enableflag", nullptr, true},
        {"currentrequestid", nullptr, true},
        // rights
        {"enablemodify", nullptr, true}, {"enabledeclare", nullptr, true}, {"enabledeclareundo", nullptr, true},
        {"enableapprove", nullptr, true}, {"enableapproveundo", nullptr, true},
        {"enableattachenroll", nullptr, true}, {"enablerequestenroll", nullptr, true},
        {"enablerequest", nullptr, true}, {"enablerequestapprove", nullptr, true}, {"enabletake", nullptr, true},
        {"enabletakeaddon", nullptr, true}, {"needdiploma", nullptr, true}, {"enabletakefinger", nullptr, true},
        {"enbalematch", nullptr, true},
        // enrolment business request in progress
        {"changedeclare", nullptr, true}, {"changetype", nullptr, true}, {"oldvalue", nullptr, false},
        {"newvalue", nullptr, false},
    };
    return keys;
}

QString AthleteWrittenKey(const char* readKey)
{
    for (const AthleteRecordKey& k : AthleteRecordKeys())
        if (std::strcmp(k.read, readKey) == 0)
            return k.written ? QString::fromLatin1(k.written) : QString();
    return QString();
}

QString AthleteRecord::ScoreUnitTextOf(const QString& unit, const QString& ratio, const QString& period)
{
    if (unit.isEmpty())
        return QString();
    QString text = unit;
    if (!ratio.isEmpty() || !period.isEmpty()) {
        text += QStringLiteral("【");
        if (!ratio.isEmpty())
            text += ratio + QStringLiteral("% ");
        if (!period.isEmpty())
            text += QStringLiteral(" 协议到期 ") + period;
        text += QStringLiteral("】");
    }
    return text;
}
