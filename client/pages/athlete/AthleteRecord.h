#pragma once
// One registered athlete as the organisation server returns it by
// "athleteinfo", and the page's copy of the shown one. Keys are read under
// their reply names and written back by the record save under the names the
// server takes (some spelled as the server spells them: "adress").

#include "Json.h"

#include <QString>

#include <vector>

struct AthleteRecordKey {
    const char* read;     // key in the "athleteinfo" row
    const char* written;  // key of athletereg / infomodify; null when the save does not send it
    bool integer;         // read as a whole number
};

// Every key of the record row the page names, in the reply's order of meaning.
const std::vector<AthleteRecordKey>& AthleteRecordKeys();
// The key the save sends a read key under; empty when it sends none.
QString AthleteWrittenKey(const char* readKey);

// The shown record: the fields the record tab's commands read back.
struct AthleteRecord {
    QString athleteid, name, gender, unit, sport, oldunit, unit2, idcard, cardno, schoolgrade, classname,
        trainingplace, coachenroll, birthyear;
    int statusint = 0, schoolstatusint = 0, athletetype = 0, enrolltype = 0, currentrequestid = 0, approveback = 0,
        needdiploma = 0, isnonlocal = 0, haveidcard = 0, enabletake = 0, enabletakeaddon = 0, enabletakefinger = 0,
        enbalematch = 0, enableflag = 0;
    QString ScoreUnitText;  // the double-scoring text

    // The double-scoring text of a record row: unit, then ratio and period in 【】.
    static QString ScoreUnitTextOf(const QString& unit, const QString& ratio, const QString& period);
};
