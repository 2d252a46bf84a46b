// The athlete page's reports: the result certificate of the athlete shown,
// written line by line on the report library's paper.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "LocalClock.h"

#include <QDate>

namespace {

// The columns requested from the certificate query, and the names by which mAthleteGameResultClick
// reads each row. A column added to the paper must appear here and in each select that
// certificateSql builds. The athlete's name is absent because it comes from the record shown.
const char* const kCertificateFields = "GameYear;gameClass;GameName;gameDate;gameAddr;EventName;gameResult;gameRank";

// A result's class, marked "*" when the result is not the organisation's own (Type 0).
QString markedClass(const char* alias)
{
    // The alias is passed with its dot, as "a.". A class "A" of Type 2 becomes "A*". The isnull
    // keeps a missing class from making the whole sum null, so such a row of Type 1 still shows
    // "*".
    const QString a = QString::fromLatin1(alias);
    return QStringLiteral("isnull(%1gameClass,'')+case when %1Type<>0 then '*' else '' end as gameClass").arg(a);
}

// One row a result, whatever number of coaches it has: the certificate prints no coach.
QString certificateSql(const TFrmAthlete& page)
{
    // Builds one of two statements. With MainOrgFunction, everything comes from
    // IRS_GameResult_Athlete. Otherwise the school's own Result_Game rows come first, and the
    // published table adds only results found by the identity number.
    const LoginRecord& login = DM->Login;
    const QString org = TInterfaceFunc::QuotedSql(login.orgid);
    const QString athlete = TInterfaceFunc::QuotedSql(page.CurrentAthlete.athleteid);
    const QString idCard = page.CurrentAthlete.idcard;
    // Results of the same person held under another AthleteID. It is appended only when the
    // identity number is filled, since an empty one would match the records of other people
    // without a number. Excluding the current AthleteID keeps this half apart from the first.
    const QString others = QStringLiteral(" and a.IDCardNo=") + TInterfaceFunc::QuotedSql(idCard)
                           + QStringLiteral(" and a.Type=2 and a.AthleteID<>") + athlete;
    QString sql;
    if (login.MainOrgFunction) {
        // Both halves of the union come from this lambda, so their columns agree in number and
        // order, as a union requires. Only the source of the year differs: EnrollYear for the
        // athlete's own record, the first four characters of gameDate for the others.
        auto published = [&](const char* year) {
            return QStringLiteral("select a.Type,a.athleteID,a.ResultID,") + QString::fromLatin1(year)
                   + QStringLiteral(" as GameYear,") + markedClass("a.")
                   + QStringLiteral(",a.gameName,a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,"
                                    "a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName,"
                                    "a.Coaches as masterName from IRS_GameResult_Athlete a where a.OrgID=")
                   + org;
        };
        sql = published("a.EnrollYear") + QStringLiteral(" and a.SchoolID=") + TInterfaceFunc::QuotedSql(page.PageSchoolId)
              + QStringLiteral(" and a.AthleteID=") + athlete + QStringLiteral(" and a.Type in (0,1)");
        if (!idCard.isEmpty())
            sql += QStringLiteral(" union ") + published("left(a.gameDate,4)") + others;
        // Stands after the last select, so it sorts the whole union, and therefore uses the output
        // name ResultID without an alias.
        sql += QStringLiteral(" order by ResultID desc");
        return sql;
    }
    // Type is a fixed 0 and the class is taken without a mark. The coach is read by a top 1
    // subquery, because a join would repeat a result that has several coaches.
    sql = QStringLiteral("select 0 as Type,a.athleteID,a.id as ResultID,left(a.gameDate,4) as GameYear,a.gameClass,"
                         "a.gameName,a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
                         "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,e.TeamName as SportName,"
                         "(select top 1 c.Name from School..Result_Game_Master b left outer join Info_Staff c on "
                         "b.schoolid=c.Orgschoolid and b.masterid=c.Staffid and c.StaffType=23 where b.id=a.id and "
                         "b.schoolid=a.SchoolID) as masterName"
                         " from School..Result_Game a left outer join School..Info_Team e on a.SchoolID=e.SchoolID "
                         "and a.TeamID=e.TeamID where a.SchoolID=")
          + TInterfaceFunc::QuotedSql(page.PageSchoolId) + QStringLiteral(" and a.AthleteID=") + athlete;
    // The columns must follow the order of the select above. The rows here have Type 2, so
    // markedClass gives each of them the "*" that the school's own rows lack.
    if (!idCard.isEmpty())
        sql += QStringLiteral(" union select a.Type,a.athleteID,a.ResultID,a.EnrollYear as GameYear,") + markedClass("a.")
               + QStringLiteral(",a.gameName,a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
                                "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName,"
                                "(select top 1 b.Name from IRS_GameResult_Athlete_Coach b where b.OrgID=a.OrgID and "
                                "b.ResultID=a.ResultID) as masterName from IRS_GameResult_Athlete a where a.OrgID=")
               + org + others;
    // The same name is given to the date in both halves, so the newest result leads whichever
    // table it came from; equal dates fall back to the higher ResultID.
    sql += QStringLiteral(" order by gameDate desc,ResultID desc");
    return sql;
}

}  // namespace

void TFrmAthlete::mAthleteGameResultClick(QObject* /*Sender*/)
{
    const AthleteRecord& athlete = CurrentAthlete;
    // Checked before the report form opens, so a refusal leaves only the message and no empty
    // paper.
    if (!ReportAthleteShown())
        return;
    const QString title = athlete.name + QStringLiteral("参赛成绩证明");
    const QString sql = certificateSql(*this);
    // The school whose results are listed; the session's while the page has none.
    const QString school = PageSchoolName.isEmpty() ? DM->Login.schoolname : PageSchoolName;

    // From here the calls follow the order of the printed page: heading, opening sentence, table,
    // closing lines, date. FinishReportPaper must stay last.
    DM->ShowReportForm();
    QStringList cells;
    DM->InitReportPaper(title);
    DM->AddReportTextLine(QStringLiteral("成  绩  证  明"), 5, 1);
    DM->AddReportTextLine(QStringLiteral("\r    兹有") + school + QStringLiteral("的") + athlete.sport
                              + QStringLiteral("项目运动员 ") + athlete.name
                              + QStringLiteral(" 在训练期间，获得如下成绩：\r"),
                          1, 0);
    // Nine headings and nine widths, matched by position with the nine cells filled in the loop
    // below. A change to one needs the same change in the other two.
    DM->InitReportTable(QStringLiteral("姓名;年份;比赛时间;比赛名称;比赛地点;比赛类别;小项;成绩;名次"),
                        QStringLiteral("56C;32C;48C;100C;48C;48C;48C;40C;32C"), 3, 1, 3);
    const JsonValue* rows = DM->QuerySql(QString::fromLatin1(kCertificateFields), sql);
    // With no results the loop is skipped, and the certificate is still completed with its closing
    // lines.
    for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        // The list is reused for each row; without clearing it, the second row would carry 18
        // cells instead of nine.
        cells.clear();
        cells << athlete.name << v("GameYear") << v("gameDate") << v("GameName") << v("gameAddr") << v("gameClass")
              << v("EventName") << v("gameResult") << v("gameRank");
        DM->AddReportTableRow(cells, 1);
    }
    DM->WriteReportTable(1);
    DM->AddReportTextLine(QStringLiteral("\r"), 1, 0);
    DM->AddReportTextLine(QStringLiteral("    特此证明。\r"), 1, 0);
    DM->AddReportTextLine(QStringLiteral("\r"), 1, 0);
    // The computer's date, in plain numbers.
    const QDate today = LocalClock::Today();
    DM->AddReportTextLine(QString::number(today.year()) + QStringLiteral("年") + QString::number(today.month())
                              + QStringLiteral("月") + QString::number(today.day()) + QStringLiteral("日    "),
                          1, 2);
    DM->SetReportOrientation(0);
    DM->FinishReportPaper();
}
