// The history tables of the athlete shown: tests, courses, results, outline
// assessments and grades.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Interface_Function.h"

#include <utility>
#include <vector>

namespace {

// The function name sent with each request of historyColumnRows. The functitle in the request then
// says which column set is wanted: testitemlist, courselist or outlineitemlist.
const QString kHistorySchoolFunction = QStringLiteral("Interface_School_Function");

// The server's column set of a history: the item rows of the school's
// request, or nothing when no reply came.
const JsonValue* historyColumnRows(const char* functitle, const std::vector<std::pair<const char*, QString>>& keys)
{
    // The request starts from the session head of the login, and the caller's keys follow. Callers
    // must handle a null result, and they read all they need from the reply before they run the
    // table query.
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", functitle);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    return DM->CallOrg(kHistorySchoolFunction, QString(), &request);
}

// The reply's columns appended to the lists, each spec given.
void historyAppendColumns(const JsonValue* reply, int rows, const char* headingKey, const QString& spec,
                          QString& fields, QString& headers, QString& specs)
{
    // Each entry is preceded by a semicolon, so the three lists must already hold their fixed
    // columns. Starting from "testdate" and "56C", two items named T1 and T2 with spec "60C" give
    // "testdate;T1;T2" and "56C;60C;60C". The lists grow in step, because headings and widths are
    // matched to fields by position.
    for (int i = 0; i < rows; ++i) {
        fields += u';' + DM->ValueText(reply, i, QStringLiteral("fieldname"));
        headers += u';' + TInterfaceFunc::ColumnTitleText(DM->ValueText(reply, i, QString::fromLatin1(headingKey)));
        specs += u';' + spec;
    }
}

// The school's own competition results and their coaches, as one history
// row shape. The ordered columns carry their names, so that the order also
// applies to the rows of a union.
const QString kHistorySchoolResultSelect = QStringLiteral(
    "select 0 as Type,a.athleteID,a.id as ResultID,a.gameClass,a.gameName,a.gameDate as gameDate,a.gameAddr,"
    "a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.SchoolID,"
    "e.TeamName as SportName,c.Name as masterName from school..Result_Game a"
    " left outer join school..Info_Team e on a.SchoolID=e.SchoolID and a.TeamID=e.TeamID"
    " left outer join school..result_game_master b on a.id=b.id and a.SchoolID=b.schoolid"
    " left outer join Info_Staff c on b.schoolid=c.Orgschoolid and b.masterid=c.Staffid and c.StaffType=23");

// Published results: a class other than the organisation's own is marked "*".
const QString kHistoryPlatformResultSelect = QStringLiteral(
    "select a.Type,a.athleteID,a.ResultID as ResultID,"
    "case when a.Type<>0 then a.gameClass+'*' else a.gameClass end as gameClass,a.gameName,a.gameDate as gameDate,"
    "a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.SchoolID,"
    "a.SportName,b.Name as masterName from IRS_GameResult_Athlete a"
    " left outer join IRS_GameResult_Athlete_Coach b on a.OrgID=b.OrgID and a.ResultID=b.ResultID");

// The grade records of the athlete at the school, newest first.
QString historyLevelSql(const QString& columns, const QString& schoolId, const QString& athleteId)
{
    // The column list is pasted in as SQL, so it must be fixed text from the code; only the two
    // ids are quoted as values.
    return QStringLiteral("select ") + columns + QStringLiteral(" from school..result_level where SchoolID=")
           + TInterfaceFunc::QuotedSql(schoolId) + QStringLiteral(" and AthleteID=")
           + TInterfaceFunc::QuotedSql(athleteId) + QStringLiteral(" order by Leveldate desc");
}

// The common subtitle of the athlete's tables.
QString historySubtitle(const AthleteRecord& athlete)
{
    return QStringLiteral("姓名：") + athlete.name + QStringLiteral("  项目：") + athlete.sport;
}

}  // namespace

// Writes up to five tables whose columns the school defines, one for each test type with items,
// then a fixed table of body ratios. All of them belong to one paper, which is finished once at
// the end.
void TFrmAthlete::mAthlete_TestClick(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    const QString subtitle = historySubtitle(CurrentAthlete);
    // Ends in an open "TypeNo=", so each use must append the number before the order by.
    const QString testsOfType = QStringLiteral("select * from school..Result_Test where SchoolID=")
                                + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and AthleteID=")
                                + TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid) + QStringLiteral(" and TypeNo=");
    // Counts the tables written, not the types tried. If types 1 and 2 have no items, type 3 is
    // still the first table: it passes 0 where later ones pass 1, and it supplies the print title.
    int written = 0;
    QString printTitle;
    for (int type = 1; type <= 5; ++type) {
        const QString typeNo = QString::number(type);
        std::vector<std::pair<const char*, QString>> keys{{"schoolid", PageSchoolId}, {"testtype", typeNo}};
        // Type 5 has items by sport.
        if (type == 5)
            keys.emplace_back("sport", CurrentAthlete.sport);
        const JsonValue* reply = historyColumnRows("testitemlist", keys);
        // A missing reply skips this type only; the remaining types are still asked for.
        if (!reply)
            continue;
        // A type without items has no table of its own (it would show the
        // previous type's title over a date column alone).
        const int items = DM->RowCount(reply);
        if (items == 0)
            continue;
        QString fields = QStringLiteral("testdate"), headers = QStringLiteral("测试日期"),
                specs = QStringLiteral("56C");
        historyAppendColumns(reply, items, "testitemname", QStringLiteral("60C"), fields, headers, specs);
        // The type's name is taken from the first item row, which exists because empty replies
        // were skipped above.
        const QString title = PageSchoolName + QStringLiteral("身体机能指标测试【")
                              + DM->ValueText(reply, 0, QStringLiteral("typename")) + QStringLiteral("】");
        if (written == 0)
            printTitle = title + u'-' + CurrentAthlete.name;
        // The query selects all columns because the fields to print are known only from the
        // server's reply. Tests run from the oldest to the newest.
        DM->ShowCommonTable(testsOfType + typeNo + QStringLiteral(" order by testdate"), fields, headers, specs,
                            QString(), title, subtitle, QString(), written == 0 ? 0 : 1, 1, 40);
        ++written;
    }
    // Reads the type 2 rows a second time, now for the eleven fixed columns of the ratios. It does
    // not depend on the server's items, so it is written even when the loop produced nothing, and
    // then it passes 0 as the first table.
    DM->ShowCommonTable(testsOfType + QStringLiteral("2 order by testdate"),
                        QStringLiteral("testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;Sit_Height;"
                                       "Coxa_Height;Shoulder_Height;UpperLimbs_Height;LegLongA_Height;LegLongB_Height"),
                        QStringLiteral("测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;髋宽身高比;"
                                       "肩宽身高比;上肢长身高比;腿长A身高比;腿长B身高比"),
                        QStringLiteral("56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C"), QString(),
                        PageSchoolName + QStringLiteral("运动员身体机能指标测试记录表【身形指数】"), subtitle,
                        QString(), written == 0 ? 0 : 1, 1, 40);
    // Set after the last table and before the paper is finished, so that the title of the first
    // table names the whole paper.
    DM->SetReportPrintTitle(printTitle);
    DM->FinishReportPaper();
}

void TFrmAthlete::mAthlete_CultureClick(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    const JsonValue* reply = historyColumnRows("courselist", {{"schoolid", PageSchoolId}});
    // No reply and an empty reply are treated alike. Stopping at zero also protects the division
    // by courses below.
    const int courses = reply ? DM->RowCount(reply) : 0;
    if (courses == 0) {
        DialogService::ShowMessage(QStringLiteral("尚未设置文化课科目！"));
        return;
    }
    QString fields = QStringLiteral("CourseYear;Term"), headers = QStringLiteral("年度;学期"),
            specs = QStringLiteral("32C;48C");
    // The courses share a width of 400 in whole numbers: 5 courses get "80C" each, 7 get "57C" and
    // leave 1 unused. The two fixed columns add 80 to that.
    historyAppendColumns(reply, courses, "coursename", QString::number(400 / courses) + u'C', fields, headers, specs);
    // All columns are selected because the course fields come from the server's list. The latest
    // year and term lead.
    DM->ExportQueryToPdfShort(
        QStringLiteral("select * from school..Result_Achievement where AthleteID=")
            + TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid) + QStringLiteral(" and SchoolID=")
            + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" order by CourseYear desc,Term desc"),
        fields, headers, specs, PageSchoolName + QStringLiteral("运动员历年文化课成绩表"),
        QStringLiteral("姓名：") + CurrentAthlete.name + QStringLiteral("  班级：") + CurrentAthlete.classname, 1);
}

// Lists the results with their coaches. The coach is joined, not picked by a subquery as in the
// certificate, so a result with two coaches appears as two rows.
void TFrmAthlete::mAthlete_GameListClick(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    const QString org = TInterfaceFunc::QuotedSql(DM->Login.orgid);
    const QString athlete = TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid);
    // The same person's results kept under another record, found by the identity number.
    const QString sameCard = kHistoryPlatformResultSelect + QStringLiteral(" where a.OrgID=") + org
                             + QStringLiteral(" and a.IDCardNo=") + TInterfaceFunc::QuotedSql(CurrentAthlete.idcard);
    const QString notThisRecord = QStringLiteral(" and a.AthleteID<>") + athlete;
    // An empty number would match every record of the organisation that lacks one, and so mix in
    // other people's results.
    const bool withCard = !CurrentAthlete.idcard.isEmpty();
    QString sql;
    // The published table serves both halves here: Types 0 and 1 for this record, Type 2 for the
    // same person's other records.
    if (DM->Login.MainOrgFunction) {
        sql = kHistoryPlatformResultSelect + QStringLiteral(" where a.OrgID=") + org
              + QStringLiteral(" and a.SchoolID=") + TInterfaceFunc::QuotedSql(PageSchoolId)
              + QStringLiteral(" and a.AthleteID=") + athlete + QStringLiteral(" and a.Type in (0,1)");
        if (withCard)
            sql += QStringLiteral(" union ") + sameCard + QStringLiteral(" and a.Type=2") + notThisRecord;
        sql += QStringLiteral(" order by ResultID desc");
    } else {
        // This record's results come from the school's table, so the union takes Types 1 and 2
        // from the other records. A Type 1 result under another AthleteID is listed in this branch
        // but not in the one above.
        sql = kHistorySchoolResultSelect + QStringLiteral(" where a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and a.AthleteID=") + athlete;
        if (withCard)
            sql += QStringLiteral(" union ") + sameCard + QStringLiteral(" and a.Type in (1,2)") + notThisRecord;
        sql += QStringLiteral(" order by gameDate desc,ResultID desc");
    }
    // Ten fields, headings and widths, matched by position. The class stands last under the
    // remarks heading, which is where the "*" of a published result shows.
    DM->ExportQueryToPdfShort(
        sql,
        QStringLiteral(
            "gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;Ismain;mastername;gameClass"),
        QStringLiteral("比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;教练;备注"),
        QStringLiteral("56C;56C;100C;48C;48C;32C;48C;32C;56C;40C"),
        PageSchoolName + QStringLiteral("运动员取得的比赛成绩记录"), historySubtitle(CurrentAthlete), 1);
}

void TFrmAthlete::mAthlete_OutlineClick(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    // The columns depend on the sport as well as the school. The testtype of 1 must agree with
    // TypeNo=1 in the query below, or the headings would describe another type's rows.
    const JsonValue* reply = historyColumnRows(
        "outlineitemlist",
        {{"schoolid", PageSchoolId}, {"sport", CurrentAthlete.sport}, {"testtype", QStringLiteral("1")}});
    const int items = reply ? DM->RowCount(reply) : 0;
    // Covers a missing reply too, and keeps zero away from the division that sets the column
    // width.
    if (items == 0) {
        DialogService::ShowMessage(QStringLiteral("尚未设置考核项目！"));
        return;
    }
    QString fields = QStringLiteral("testdate;Result;GeneralScore"),
            headers = QStringLiteral("测试日期;测试结果;综合分"), specs = QStringLiteral("64C;52C;52C");
    // The items share a width of 320, rounded down: 6 items get "53C" each, 318 in all, beside the
    // 168 of the three fixed columns.
    historyAppendColumns(reply, items, "testitemname", QString::number(320 / items) + u'C', fields, headers, specs);
    DM->ExportQueryToPdfShort(QStringLiteral("select * from school..Result_Outline where SchoolID=")
                                  + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and AthleteID=")
                                  + TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid)
                                  + QStringLiteral(" and TypeNo=1 order by testdate"),
                              fields, headers, specs, PageSchoolName + QStringLiteral("运动员大纲考核成绩表"),
                              historySubtitle(CurrentAthlete), 1);
}

void TFrmAthlete::mAthlete_LevelClick(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    // Prints the same result_level rows as MenuItem52Click, but without the request month and with
    // headings for a grade awarded rather than applied for.
    DM->ExportQueryToPdfShort(historyLevelSql(QStringLiteral("*"), PageSchoolId, CurrentAthlete.athleteid),
                              QStringLiteral("Leveldate;gameName;LevelEvent;levelResult;Level;Approve;remark"),
                              QStringLiteral("比赛时间;比赛名称;比赛项目;比赛成绩;获评等级;批准单位;备注"),
                              QStringLiteral("56C;120C;56C;48C;48C;56C;32C"),
                              PageSchoolName + QStringLiteral("运动员运动等级评定记录"),
                              historySubtitle(CurrentAthlete), 1);
}

void TFrmAthlete::MenuItem52Click(QObject* /*Sender*/)
{
    if (!ReportAthleteShown())
        return;
    // The query adds RequestDate to all the table's columns: the first seven characters of
    // RequestTime, so a text such as "2024-05-12" shows as "2024-05". The field list must use this
    // alias, and its eight entries match the eight headings and widths.
    DM->ExportQueryToPdfShort(
        historyLevelSql(QStringLiteral("*,left(RequestTime,7) as RequestDate"), PageSchoolId, CurrentAthlete.athleteid),
        QStringLiteral("Leveldate;gameName;LevelEvent;levelResult;Level;RequestDate;Approve;remark"),
        QStringLiteral("比赛时间;比赛名称;比赛项目;比赛成绩;申报等级;申报时间;批准单位;备注"),
        QStringLiteral("56C;120C;56C;48C;48C;56C;56C;32C"), PageSchoolName + QStringLiteral("运动员运动等级申报记录"),
        historySubtitle(CurrentAthlete), 1);
}
