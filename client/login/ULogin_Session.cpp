// The session record filled from the login answer.
#include "ULogin.h"

#include "DataModule.h"

namespace {

// A key of the answer row: as given, then in lower case; absent, null or no
// row read as the empty text.
QString keyText(const JsonValue* row, const char* key)
{
    // Makes a null row acceptable to FillLoginRecord: each key then reads as empty, and the rules
    // for absent keys apply.
    if (!row || !row->isObject())
        return {};
    const JsonValue* v = row->find(key);
    if (!v)
        v = row->find(QString::fromLatin1(key).toLower().toStdString());
    return !v || v->isNull() ? QString() : v->valueQText();
}

// Integers are read tolerantly: a text that is not a number counts as 0, so
// one bad key never leaves the record half filled.
int intOr0(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// An absent key keeps the member's present value, whereas a given but unreadable one sets it to 0.
// With a member at 5, an empty text leaves 5, "7" gives 7 and "abc" gives 0.
void intIfGiven(int& member, const QString& text)
{
    if (!text.isEmpty())
        member = intOr0(text);
}

bool flag(const QString& text)
{
    // Exactly "1" counts; "true", "01" or a padded " 1" read as false.
    return text == QLatin1String("1");
}

}  // namespace

void TLoginForm::ResetLoginRecord()
{
    // Nothing of an earlier user's session survives into the next login.
    DM->Login = LoginRecord();
    DM->Login.AppTitle = TDM::DefaultAppTitle();
    // FillLoginRecord leaves these three alone when their keys are absent, so the values set here
    // can become the final ones. An orgfunctype of 0 has an effect there: it turns on
    // SchoolFunctionsOn and MainOrgFunction.
    DM->Login.orgfunctype = 0;
    DM->Login.enablecoachenroll = 0;
    DM->Login.enablejudgeenroll = 0;
}

void TLoginForm::FillLoginRecord(const JsonValue* row)
{
    LoginRecord& r = DM->Login;
    r.orgid = keyText(row, "orgid");
    r.orgname = keyText(row, "orgname");
    // A missing or unreadable port keeps the default port.
    bool portOk = false;
    const int port = keyText(row, "serverport").trimmed().toInt(&portOk);
    // Zero, negative and non-numeric ports all fall back to the port already in the record.
    DM->SetOrgServerAddress(keyText(row, "serverip"), portOk && port > 0 ? port : r.serverport);
    r.userid = keyText(row, "userid");
    r.staffid = keyText(row, "staffid");
    r.accountstaffid = r.staffid;
    r.AppTitle = keyText(row, "systemname") + QStringLiteral("云终端");
    r.parentorgid = keyText(row, "parentorgid");
    r.parentunit = keyText(row, "parentunit");
    r.parentserverip = keyText(row, "parentserverip");
    r.webpage = keyText(row, "webpage");
    if (const QString p = keyText(row, "parentserverport"); !p.isEmpty())
        r.parentserverport = p;
    intIfGiven(r.orgfunctype, keyText(row, "orgfunctype"));
    // Types 0 and 3 to 6 turn the school functions on. Others, such as 1 or 2, leave the member as
    // it was, since nothing here turns it off.
    if (r.orgfunctype == 0 || (r.orgfunctype >= 3 && r.orgfunctype <= 6))
        r.SchoolFunctionsOn = true;
    intIfGiven(r.orgtype, keyText(row, "orgtype"));
    intIfGiven(r.idcardflag, keyText(row, "idcardflag"));
    intIfGiven(r.enablecoachenroll, keyText(row, "enablecoachenroll"));
    intIfGiven(r.enablejudgeenroll, keyText(row, "enablejudgeenroll"));
    r.userflag = intOr0(keyText(row, "userflag"));
    if (const QString t = keyText(row, "nonlocal_title"); !t.isEmpty())
        r.nonlocal_title = t;
    r.enrollyear = keyText(row, "enrollyear");
    // The address and port text are read back from the record, and this method does not assign
    // them itself, so the SetOrgServerAddress call has to stay ahead of this line.
    DM->SetOrgServerUrl(r.serverip, r.serverporttext);
    if (!r.parentserverip.isEmpty())
        DM->SetParentServerUrl(r.parentserverip, r.parentserverport);
    r.MainOrgFunction = r.orgfunctype == 6 || r.orgfunctype == 0;

    r.UserCentreReload = true;
    // Personal fields are emptied before any are read, because users with flag 0 or 21 skip the
    // large block below and would otherwise keep whatever was there.
    r.ownuserflag = r.userflag;
    r.foreigncoachflag = r.statusint = r.enrollstatusint = r.approvestatusint = r.coachtype = 0;
    r.isschoolcoach = r.isdeclaretime = false;
    r.staffenrollyear.clear();
    r.name.clear();
    r.schoolid.clear();
    r.userpower = 0;
    r.unit.clear();
    r.sport.clear();
    r.schoolname.clear();
    r.userpowertext.clear();
    r.fitnessflag = r.attendanceflag = r.schooltype = 0;

    r.coachtype = intOr0(keyText(row, "coachtype"));
    r.statusint = intOr0(keyText(row, "statusint"));
    r.coachstaffid = keyText(row, "coachstaffid");
    r.judgestaffid = keyText(row, "judgestaffid");
    r.coachenableenroll = intOr0(keyText(row, "coachenableenroll"));
    r.judgeenableenroll = intOr0(keyText(row, "judgeenableenroll"));
    r.coachenablemodify = intOr0(keyText(row, "coachenablemodify"));
    r.judgeenablemodify = intOr0(keyText(row, "judgeenablemodify"));

    // Tests userflag as received. The block may set it to 0 at its end, so the test cannot move
    // below it.
    if (r.userflag != 0 && r.userflag != 21) {
        r.name = keyText(row, "name");
        r.schoolid = keyText(row, "schoolid");
        r.orguserid = keyText(row, "orguserid");
        r.isschoolcoach = flag(keyText(row, "isschoolcoach"));
        r.isdeclaretime = flag(keyText(row, "isdeclaretime"));
        r.isapprovetime = flag(keyText(row, "isapprovetime"));
        r.userpower = intOr0(keyText(row, "userpower"));
        r.userpowertext = keyText(row, "userpowertext");
        r.unit = keyText(row, "unit");
        r.unitdeclare = keyText(row, "unitdeclare");
        r.sport = keyText(row, "sport");
        r.schoolname = keyText(row, "schoolname");
        r.functionpass = keyText(row, "functionpass");
        r.sportsflag = flag(keyText(row, "sportsflag"));
        r.remark = keyText(row, "remark");
        // The school details are read for school coaches only; for others the three numbers zeroed
        // above stay 0.
        if (r.isschoolcoach) {
            r.schooladminmode = intOr0(keyText(row, "schooladminmode"));
            r.fitnessflag = intOr0(keyText(row, "fitnessflag"));
            r.attendanceflag = intOr0(keyText(row, "attendanceflag"));
            r.schooltype = intOr0(keyText(row, "schooltype"));
            r.coachgroup = keyText(row, "coachgroup");
            r.coachgroupid = keyText(row, "coachgroupid");
            r.coachsportgroup = keyText(row, "coachsportgroup");
        }
        // Below status 4 the user is treated as flag 0, while ownuserflag remembers the real one.
        // Flag 24 with status 2 becomes userflag 0 and ownuserflag 24; with status 4 it stays 24.
        // Flags 23, 27 and 29 are exempt. An absent status reads as 0 and so counts as below 4.
        if (r.statusint < 4 && r.userflag != 23 && r.userflag != 27 && r.userflag != 29) {
            r.ownuserflag = r.userflag;
            r.userflag = 0;
        }
    }
    // Outside the block, so these two are read whatever the user flag is.
    r.secondaryplatform = flag(keyText(row, "secondaryplatform"));
    r.unitfullname = keyText(row, "unitfullname");
}
