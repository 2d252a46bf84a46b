#pragma once
// The session record: what the login answer says about the user and the
// organisation. The login fills it, the organisation switch rebuilds it,
// every page reads it.

#include <QString>

struct LoginRecord {
    // General fields
    QString orgid;
    QString orgname;
    QString serverip;
    int serverport = 6818;
    QString serverporttext = QStringLiteral("6818");
    QString userid;
    QString staffid;
    QString accountstaffid;
    QString AppTitle;
    QString parentorgid;
    QString parentunit;
    QString parentserverip;
    QString parentserverport = QStringLiteral("6818");
    QString webpage;
    int orgfunctype = -1;
    int orgtype = 0;
    int idcardflag = 0;
    int enablecoachenroll = 0;
    int enablejudgeenroll = 0;
    int userflag = 0;
    int ownuserflag = 0;
    QString enrollyear;
    QString nonlocal_title = QStringLiteral("外地户籍");
    bool secondaryplatform = false;
    QString unitfullname;
    int statusint = 0;
    bool MainOrgFunction = false;
    bool SchoolFunctionsOn = false;
    bool UserCentreReload = false;

    // Role fields
    QString name;
    QString schoolid;
    QString orguserid;
    bool isschoolcoach = false;
    bool isdeclaretime = false;
    bool isapprovetime = false;
    int userpower = 0;
    QString userpowertext;
    QString unit;
    QString unitdeclare;
    QString sport;
    QString schoolname;
    QString functionpass;
    bool sportsflag = false;
    QString remark;
    int schooladminmode = 0;
    int schooltype = 0;
    QString coachgroup;
    QString coachsportgroup;

    // Staff status of the user's records
    int foreigncoachflag = 0;
    int enrollstatusint = 0;
    int approvestatusint = 0;
    int coachtype = 0;
    int fitnessflag = 0;
    int attendanceflag = 0;
    QString coachgroupid;
    QString coachstaffid;
    QString judgestaffid;
    int coachenableenroll = 0;
    int judgeenableenroll = 0;
    int coachenablemodify = 0;
    int judgeenablemodify = 0;

    // Written by the home page and the organisation switch
    bool isboneagetime = false;
    bool Isconfirmtime = false;
    bool ispublictime = false;
    bool isimpower = false;
    QString staffenrollyear;
};
