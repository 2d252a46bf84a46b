// An athlete's game records, a judge's duty record and the athletes a
// coach trains.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"
#include "Tabulon_Text.h"

#include <cmath>
#include <vector>

namespace {

// A list as the table writer shows it.
struct PersonRecordsLayout {
    const char* title;
    // Result columns in display order, separated by semicolons. The headers and the spec must have
    // the same number of entries, since position is what ties the three together.
    const char* fields;
    const char* headers;
    const char* spec;
};

// One selected column: its expression and, when it is computed, its name.
struct PersonRecordsColumn {
    // SQL text for the column. An empty text is a placeholder that personRecordsSelect fills with
    // an expression built at run time.
    const char* expression;
    // Null where the column keeps the name it has in its table.
    const char* name;
};

// One row of a label table: the test on the value and the label it gives.
struct PersonRecordsLabel {
    // Begins with its operator, as in "=1" or "<8", and is set directly behind the value; text
    // values bring their own SQL quotes.
    const char* test;
    const char* label;
};

// GroupName1 and eventName1 are put together by the query; the two columns headed "参赛项目" show the
// sport and the event.
const PersonRecordsLayout kAthleteEntriesLayout{
    "青少年运动员年度赛事参赛报名记录",
    "EnrollYear;gameName;SportEnroll;DelegationName;GroupName1;eventName1;GameDate;SchoolGrade;Remark",
    "年度;比赛名称;参赛项目;代表单位;参赛组别;参赛项目;报名日期;学籍年级;备注",
    "40KC;160KC;60C;60C;80C;120C;80C;80KC;60C",
};

// MedalType and Gender are not the stored codes but the labels that BuildAthleteGameRecords puts
// in for them.
const PersonRecordsLayout kAthleteResultsLayout{
    "青少年运动员年度赛事参赛成绩汇总",
    "EnrollYear;GameName;GroupName;Gender;EventName;Result;Place;MedalType;RecordType;DelegationName;GameDate",
    "年度;比赛;年龄组;性别;项目;比赛成绩;取得名次;获得奖牌;破纪录;代表单位;比赛日期",
    "40KC;160KC;60KC;40C;120C;60C;60C;60C;40C;60C;100C",
};

const PersonRecordsLayout kJudgeDutyLayout{
    "裁判员执裁简历清单",
    "Name;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score",
    "姓名;年度;年度积分;赛事名称;执裁岗位;执裁时间;执裁天数;每天计分;合计积分",
    "48KC;32KC;40KC;140C;48C;100C;40TC0;40C1;40TC1",
};

const PersonRecordsLayout kCoachTraineesLayout{
    "教练员带训运动员名单",
    "Name;Gender;Birthday;boneage;height;weight;schooldate;fromUnit;fromUnitMaster;trainingtime",
    "姓名;性别;出生年月;骨龄;身高;体重;入校时间;选送单位;选送教练;带训时间",
    // The training period holds two whole dates.
    "50C;30C;80C;30C;40C;40C;80C;120C;60C;110C",
};

// TypeName, the trainee's status label, fills the remark column; the Remark column selected by
// both queries is not what is shown there.
const PersonRecordsLayout kCoachResultsLayout{
    "教练员带训运动员参赛成绩清单",
    "Name;Gender;trainingtime;gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;Ismain;TypeName",
    "姓名;性别;带训时间;比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;备注",
    "56C;32C;60C;52C;52C;120C;48C;48C;20C;32C;20C;20",
};

// Any other value, null included, becomes a single space, so a result without a medal shows a
// blank cell.
const std::vector<PersonRecordsLabel> kAthleteMedalLabels{
    {"=1", "金牌"},
    {"=2", "银牌"},
    {"=3", "铜牌"},
};

// Has a label of its own for mixed events because here an unknown gender is to stay blank; the
// group labels below send every value other than M and F to "男女混合".
const std::vector<PersonRecordsLabel> kAthleteGenderLabels{
    {"='M'", "男子"},
    {"='F'", "女子"},
    {"='X'", "混合"},
};

const std::vector<PersonRecordsLabel> kAthleteGroupLabels{
    {"='M'", "男子"},
    {"='F'", "女子"},
};

// A status outside 0 to 5, or none, gives an empty text.
const std::vector<PersonRecordsLabel> kTraineeStatusLabels{
    {"=0", "在训"},
    {"=1", "国家队集训"},
    {"=2", "省队集训"},
    {"=3", "市队集训"},
    {"=4", "短期集训"},
    {"=5", "省体校集训"},
};

// First match wins.
const std::vector<PersonRecordsLabel> kTraineeResultStatusLabels{
    {"<8", "在训"},
    {"=8", "转正"},
    {"=9", "离校"},
    {"=10", "输送"},
};

// "case when <value><test> then <label>+<tail> ... else <other>+<tail> end";
// the labels are the builders' own literals.
QString personRecordsCase(const QString& value, const std::vector<PersonRecordsLabel>& labels,
                          const QString& otherwise, const QString& tail = QString())
{
    // The tail is an SQL expression, not a literal, and is added to the fallback as well as to
    // each label. Where it is null, SQL Server makes the whole result null.
    const QString joined = tail.isEmpty() ? QString() : QLatin1Char('+') + tail;
    QString out = QStringLiteral("case");
    // For f.gender with the tail f.GroupName the first round adds " when f.gender='M' then
    // '男子'+f.GroupName". The rows keep their order, and SQL takes the first test that holds.
    for (const PersonRecordsLabel& row : labels)
        out += QStringLiteral(" when %1%2 then '%3'%4")
                   .arg(value, QString::fromUtf8(row.test), QString::fromUtf8(row.label), joined);
    out += QStringLiteral(" else '%1'%2 end").arg(otherwise, joined);
    return out;
}

// Builds a select clause from a column table. The expressions in computed are handed out in order,
// one to each empty entry, so their order must be that of the placeholders in the table.
QString personRecordsSelect(const std::vector<PersonRecordsColumn>& columns,
                            const std::vector<QString>& computed = {})
{
    QStringList parts;
    // Moves on only when a placeholder takes an expression. A placeholder left without one would
    // come out as " as MedalType" with nothing before it, and the statement would fail.
    std::size_t next = 0;
    for (const PersonRecordsColumn& column : columns) {
        QString expression = QString::fromUtf8(column.expression);
        // An empty expression takes the next computed one.
        if (expression.isEmpty() && next < computed.size())
            expression = computed[next++];
        // {"a.fXM", "Name"} becomes "a.fXM as Name", while {"a.OrgID", nullptr} stays "a.OrgID".
        parts << (column.name ? expression + QStringLiteral(" as ") + QString::fromUtf8(column.name) : expression);
    }
    return QStringLiteral("select ") + parts.join(QLatin1Char(','));
}

bool personRecordsHasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

// The single way the lists of these three reports are written, so they share the same closing
// settings. The SQL must return the columns that the layout's field list names.
void personRecordsWrite(TRVE_Frame& frame, const QString& sql, const PersonRecordsLayout& layout,
                        const QString& title, const QString& subtitle)
{
    frame.WriteStandardTable(sql, QString::fromUtf8(layout.fields), QString::fromUtf8(layout.headers),
                             QString::fromUtf8(layout.spec), QString(), title, subtitle, QString(), 0, 1, 36);
}

// The athlete's register row.
const std::vector<PersonRecordsColumn> kAthleteRowColumns{
    {"a.OrgID", nullptr},
    {"a.SchoolID", nullptr},
    {"a.fXM", "Name"},
    {"case when a.AthleteType=12 then b.SchoolName else a.fDBDW end", "Unit"},
    {"a.fCSXM", "Sport"},
    {"case when rtrim(a.IDCardNo)<>'' then a.IDCardNo else a.fsfz end", "IDCardNo"},
    {"a.AthleteType", nullptr},
};

// The event name gets "(R)" for a reserve and "(T)" for a team member, so a reserve in a relay
// team shows both; the flags count as set at 1 or -1. Each piece of the remark is guarded against
// null, because a single null would blank the whole text.
const std::vector<PersonRecordsColumn> kAthleteEntryColumns{
    {"g.EnrollYear", nullptr},
    {"g.gameName", nullptr},
    {"a.SportEnroll", nullptr},
    {"left(a.SavedTime,10)", "GameDate"},
    {"a.AthleteID", nullptr},
    {"b.EnrollID", nullptr},
    {"b.Name", nullptr},
    {"e.DelegationName", nullptr},
    {"b.Bone", nullptr},
    {"b.SchoolGrade", nullptr},
    {"d.eventName+case when a.IsReserved in (1,-1) then '(R)' else '' end"
     "+case when a.IsTeamMember in (1,-1) then '(T)' else '' end",
     "eventname1"},
    {"f.GroupName", nullptr},
    {"f.gender", nullptr},
    {"", "GroupName1"},
    {"b.Height", nullptr},
    {"b.Weight", nullptr},
    {"b.IsNonLocal", nullptr},
    {"b.IsFirstClass", nullptr},
    {"d.eventName", nullptr},
    {"d.EventTypeNo", nullptr},
    {"a.IsReserved", nullptr},
    {"a.IsTeamMember", nullptr},
    // A missing entry row counts as no goalkeeper.
    {"rtrim(isnull(b.ShirtNo,''))+rtrim(isnull(b.Position,''))+rtrim(isnull(b.LeftRight,''))"
     "+rtrim(isnull(b.HandleType,''))"
     "+case when rtrim(isnull(b.HitNo,''))='' then ' ' else '击球顺序:'+b.HitNo end"
     "+case when isnull(b.IsGoalKeeper,0)=0 then ' ' else '(守门员)' end",
     "Remark"},
};

// Holds two placeholders, MedalType first and Gender second. The expressions passed in must come
// in that order, or the medal labels would appear under the gender heading and the other way
// round.
const std::vector<PersonRecordsColumn> kAthleteResultColumns{
    {"0", "type"},
    {"a.Result", nullptr},
    {"g.EnrollYear", nullptr},
    {"g.GameName", nullptr},
    {"'名次分'", "TypeName"},
    {"c.groupID", "groupID"},
    {"a.SportID", "M_EventID"},
    {"d.Sportname", "M_EventName"},
    {"b.Shortname", "DelegationName"},
    {"a.GameDate", nullptr},
    {"a.EventID", "EventID"},
    {"e.EventName", nullptr},
    {"a.Arrange_No", nullptr},
    {"a.Place", nullptr},
    {"a.Score", nullptr},
    {"0", "AgreementScore"},
    {"0", "RecordScore"},
    {"a.RecordType", nullptr},
    {"a.RankNo", nullptr},
    {"", "MedalType"},
    {"a.Medals", nullptr},
    {"0", "MedalsAdd"},
    {"c.GroupName", nullptr},
    {"", "Gender"},
};

const std::vector<PersonRecordsColumn> kJudgeRowColumns{
    {"a.OrgID", nullptr}, {"a.Name", nullptr}, {"a.Unit", nullptr}, {"a.Sport", nullptr}, {"b.Score", nullptr},
};

// TScoreYear is the judge's score for the year, turned into a whole number and then into text. The
// duty period is one text, the start and end dates joined by "至".
const std::vector<PersonRecordsColumn> kJudgeDutyColumns{
    {"b.Unit", nullptr},
    {"b.Name", nullptr},
    {"a.EnrollYear", nullptr},
    {"convert(varchar(10),convert(int,f.Score))", "TScoreYear"},
    {"a.GameName+'【'+c.GameClass+'】'", "GameName"},
    {"d.DutyName", nullptr},
    {"a.DutyStartDate+'至'+a.DutyEndDate", "DutyTime"},
    {"a.DutyDays", nullptr},
    {"a.DutyScore", nullptr},
    {"a.Score", nullptr},
};

const std::vector<PersonRecordsColumn> kCoachRowColumns{
    {"a.OrgID", nullptr}, {"a.Name", nullptr},         {"a.Unit", nullptr},
    {"a.Sport", nullptr}, {"a.OrgSchoolID", nullptr}, {"b.SchoolName", nullptr},
};

// trainingtime once, in its first form.
const std::vector<PersonRecordsColumn> kTraineeColumns{
    {"a.fGlid", "AthleteID"},
    {"a.fxm", "name"},
    {"a.fxb", "gender"},
    {"a.fsg", "height"},
    {"fTZ", "weight"},
    {"fXRXSJ", "schooldate"},
    {"isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ')", "trainingtime"},
    {"a.fCSLY", "birthday"},
    {"a.fCSXM", "teamname"},
    {"b.feedtime", nullptr},
    {"b.boneage", nullptr},
    {"b.FromCounty", "fromUnit"},
    {"b.fromUnitMaster", nullptr},
    {"", "TypeName"},
};

// The six columns both parts of the results union begin with.
const std::vector<PersonRecordsColumn> kTraineeResultHead{
    {"", "TypeName"},
    {"a.AthleteID", nullptr},
    {"c.fxm", "name"},
    {"c.fxb", "gender"},
    {"isnull(left(d.Startdate,4),' ')+'-'+isnull(left(d.Enddate,4),' ')", "trainingtime"},
    // A birth text that does not begin with digits gives no age instead of
    // failing the whole list on the server.
    {"Year(getdate())-(case when rtrim(left(c.fCSLY,4))<>'' and rtrim(left(c.fCSLY,4)) not like '%[^0-9]%' "
     "then convert(int,rtrim(left(c.fCSLY,4))) end)",
     "age"},
};

// Paired by position with kTraineePublishedResultTail in the union, ten columns each: a column
// inserted in one needs its partner at the same place in the other. The union takes its column
// names from this first part.
const std::vector<PersonRecordsColumn> kTraineeSchoolResultTail{
    {"a.eventname", nullptr}, {"a.gamename", nullptr},   {"a.gameclass", nullptr}, {"a.gamedate", nullptr},
    {"a.gameresult", nullptr}, {"a.gamerank", nullptr},  {"a.GameAddr", nullptr},  {"a.RecordType", nullptr},
    {"a.Ismain", nullptr},     {"a.Remark", nullptr},
};

// Same order as the school results above. The query that uses this list takes types 1 and 2 alone,
// so the class of each of its rows gets the "*".
const std::vector<PersonRecordsColumn> kTraineePublishedResultTail{
    {"GameGroup+EventName", "EventName"},
    {"gameName", nullptr},
    {"case when Type=0 then gameClass else gameClass+'*' end", "gameClass"},
    {"gameDate", nullptr},
    {"gameResult", nullptr},
    {"gameRank", nullptr},
    {"gameAddr", nullptr},
    {"RecordType", nullptr},
    {"a.Ismain", nullptr},
    {"a.Remark", nullptr},
};

// head is taken by value, so the insertion changes a copy and the shared constant stays as it is
// for the second half of the union.
std::vector<PersonRecordsColumn> personRecordsJoin(std::vector<PersonRecordsColumn> head,
                                                   const std::vector<PersonRecordsColumn>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

// Finds the athlete, then picks the layout and the statement by kind: 1 for entries, 2 for
// results. The athlete is checked first, so with both arguments invalid the message is about the
// athlete.
void TReportForm::BuildAthleteGameRecords(const QString& orgId, int kind, const QString& athleteId)
{
    const QString orgName = ReportOrgTitle(orgId).Name;
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString athlete = TInterfaceFunc::QuotedSql(athleteId);

    // The school is joined for the unit's name: an athlete of type 12 shows the school, any other
    // the unit text of the register. The outer join keeps athletes without a school.
    const QString rowSql = personRecordsSelect(kAthleteRowColumns)
                           + QStringLiteral(" from tbAthlete_Info a left outer join School..Info_School b on "
                                            "b.OrgID=a.OrgID and b.SchoolID=a.SchoolID where a.OrgID=%1 and "
                                            "a.fGlid=%2")
                                 .arg(org, athlete);
    const JsonValue* rows =
        myRVE->OpenSqlRows(QStringLiteral("OrgID;Name;SchoolID;Unit;Sport;IDCardNo;AthleteType"), rowSql);
    if (!personRecordsHasRow(rows)) {
        ShowReportStop(QStringLiteral("无效的运动员代码！"));
        return;
    }
    // These three texts are copied out of the row before personRecordsWrite sends the next query
    // through the same frame.
    const QString name = myRVE->RowText(rows, 0, QStringLiteral("Name"));
    const QString unit = myRVE->RowText(rows, 0, QStringLiteral("Unit"));
    const QString sport = myRVE->RowText(rows, 0, QStringLiteral("Sport"));

    // Stays null on the path that returns with a message, so it is set wherever it is dereferenced
    // at the end.
    const PersonRecordsLayout* layout = nullptr;
    QString sql;
    if (kind == 1) {
        layout = &kAthleteEntriesLayout;
        // One computed expression for the one placeholder, GroupName1: gender M and group U15 give
        // "男子U15", and any gender other than M or F gives "男女混合U15".
        sql = personRecordsSelect(kAthleteEntryColumns,
                                  {personRecordsCase(QStringLiteral("f.gender"), kAthleteGroupLabels,
                                                     QStringLiteral("男女混合"), QStringLiteral("f.GroupName"))})
              + QStringLiteral(
                    " from Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID "
                    "and a.GameID=b.GameID and a.SportID=b.SportID and a.AthleteID=b.AthleteID "
                    "left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                    "a.SportID=d.SportID and a.EventID=d.EventID "
                    "left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                    "a.DelegationID=e.DelegationID "
                    "left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
                    "a.SportID=f.SportID and a.GroupID=f.GroupID "
                    "left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID "
                    "where a.OrgID=%1 and a.AthleteID=%2 order by g.EnrollYear desc,a.GameID,a.EventID")
                    .arg(org, athlete);
    } else if (kind == 2) {
        layout = &kAthleteResultsLayout;
        // The gender is raised to upper case before the comparison, so "m" also reads as "男子". The
        // condition on f.RegistrationID drops results without a matching athlete row, although
        // that table is joined with an outer join.
        sql = personRecordsSelect(
                  kAthleteResultColumns,
                  {personRecordsCase(QStringLiteral("a.MedalType"), kAthleteMedalLabels, QStringLiteral(" ")),
                   personRecordsCase(QStringLiteral("upper(c.Gender)"), kAthleteGenderLabels, QStringLiteral(" "))})
              + QStringLiteral(
                    " from IRS_Result_RankList a left outer join Info_Game_Sports d on a.OrgID=d.OrgID and "
                    "a.GameID=d.GameID and a.SportID=d.SportID "
                    "left outer join Info_Game_Sport_Groups c on a.OrgID=c.OrgID and a.GameID=c.GameID and "
                    "a.SportID=c.SportID and a.GroupID=c.GroupID "
                    "left outer join Info_Game_Sport_Events e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                    "a.SportID=e.SportID and a.EventID=e.EventID "
                    "left outer join IRS_Result_RankList_Athlete f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
                    "a.SportID=f.SportID and a.EventID=f.EventID and a.Arrange_No=f.Arrange_No and "
                    "a.RankNo=f.RankNo "
                    "left outer join Info_Game_Delegations b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                    "a.DelegationID=b.DelegationID "
                    "left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID "
                    "where a.OrgID=%1 and f.RegistrationID=%2 "
                    "order by g.EnrollYear desc,g.GameID desc,GroupID,EventID,GameDate,Place")
                    .arg(org, athlete);
    } else {
        ShowReportStop(QStringLiteral("未定义的运动员报表类别！"));
        return;
    }
    const QString subtitle = QStringLiteral("注册单位:") + unit + QStringLiteral(" 注册项目:") + sport
                             + QStringLiteral(" 运动员:") + name + QLatin1Char(' ');
    personRecordsWrite(*myRVE, sql, *layout, orgName + QString::fromUtf8(layout->title), subtitle);
}

// Heads the list with the judge's current score and fills it with the duties, newest year first.
// The sport found in the judge's staff row is part of the second query, so the lookup has to come
// first.
void TReportForm::BuildJudgeDutyRecord(const QString& orgId, const QString& personText)
{
    const QString orgName = ReportOrgTitle(orgId).Name;
    // Field 0 of the "_"-separated text is the staff id, as in the judge's archive; both queries
    // use the id and not the full text.
    const QString staffId = GetSeparatedField(personText, QStringLiteral("_"), 0);
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString staff = TInterfaceFunc::QuotedSql(staffId);

    // The staff type keeps the id of a coach or another user from being accepted here. The score
    // comes through an outer join, so a judge who has none is still found.
    const QString judgeSql = personRecordsSelect(kJudgeRowColumns)
                             + QStringLiteral(" from Info_Staff a left outer join Info_Judge_Score b on "
                                              "a.OrgID=b.OrgID and a.StaffID=b.StaffID where a.OrgID=%1 and "
                                              "a.StaffType=27 and a.StaffID=%2")
                                   .arg(org, staff);
    const JsonValue* rows = myRVE->OpenSqlRows(QStringLiteral("OrgID;Name;Unit;Sport;Score"), judgeSql);
    if (!personRecordsHasRow(rows)) {
        ShowReportStop(QStringLiteral("无效的裁判员代码！"));
        return;
    }
    const QString name = myRVE->RowText(rows, 0, QStringLiteral("Name"));
    const QString unit = myRVE->RowText(rows, 0, QStringLiteral("Unit"));
    const QString sport = myRVE->RowText(rows, 0, QStringLiteral("Sport"));
    // A judge without a score row, or a score that does not read, has 0 points.
    bool read = false;
    double score = myRVE->RowText(rows, 0, QStringLiteral("Score")).trimmed().toDouble(&read);
    if (!read || !std::isfinite(score))
        score = 0;

    // The score is shown with two decimals, 12.5 as "12.50"; a judge without one shows "0.00".
    const QString subtitle = QStringLiteral("注册单位:") + unit + QStringLiteral(" 注册项目:") + sport
                             + QStringLiteral(" 裁判员:") + name + QStringLiteral(" 个人积分:")
                             + QString::asprintf("%.2f", score) + QLatin1Char(' ');
    // Restricted to the sport the judge is registered for: duties recorded under another sport do
    // not appear. The join on f matches the year of each duty, so the yearly score repeats on
    // every duty of that year.
    const QString sql = personRecordsSelect(kJudgeDutyColumns)
                        + QStringLiteral(
                              " from Info_Judge_Resume a left outer join Info_Staff b on a.OrgID=b.OrgID and "
                              "a.StaffID=b.StaffID "
                              "left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID "
                              "left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll "
                              "and a.DutyID=d.DutyID "
                              "left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
                              "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear "
                              "where a.OrgID=%1 and a.SportEnroll=%2 and a.StaffID=%3 "
                              "order by a.EnrollYear desc,a.REsumeID desc")
                              .arg(org, TInterfaceFunc::QuotedSql(sport), staff);
    personRecordsWrite(*myRVE, sql, kJudgeDutyLayout, orgName + QString::fromUtf8(kJudgeDutyLayout.title),
                       subtitle);
}

// Kind 1 lists the athletes a coach trains, kind 3 their results. The coach is checked before the
// kind is looked at, and any other kind writes no list.
void TReportForm::BuildCoachTraineeList(const QString& orgId, int kind, const QString& staffId)
{
    const QString orgName = ReportOrgTitle(orgId).Name;
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString staff = TInterfaceFunc::QuotedSql(staffId);

    // Type 23 in the condition admits coaches alone, so another user's id ends in the message
    // below.
    const QString coachSql = personRecordsSelect(kCoachRowColumns)
                             + QStringLiteral(" from Info_Staff a left outer join School..Info_School b on "
                                              "a.OrgID=b.OrgID and a.OrgSchoolID=b.SchoolID where a.OrgID=%1 and "
                                              "a.StaffType=23 and a.StaffID=%2")
                                   .arg(org, staff);
    const JsonValue* rows =
        myRVE->OpenSqlRows(QStringLiteral("OrgID;Name;Unit;Sport;OrgSchoolID;SchoolName"), coachSql);
    if (!personRecordsHasRow(rows)) {
        ShowReportStop(QStringLiteral("无效的教练员代码！"));
        return;
    }
    const QString name = myRVE->RowText(rows, 0, QStringLiteral("Name"));
    const QString unit = myRVE->RowText(rows, 0, QStringLiteral("Unit"));
    const QString sport = myRVE->RowText(rows, 0, QStringLiteral("Sport"));
    const QString subtitle = QStringLiteral("注册单位:") + unit + QStringLiteral(" 注册项目:") + sport
                             + QStringLiteral(" 教练员:") + name + QLatin1Char(' ');

    // A subquery in brackets, used behind "in" by the statements below. It already holds its
    // quoted ids and is passed on in the same arg call as the other values, so its text is not
    // searched for placeholders again.
    const QString trainees = QStringLiteral("(select distinct athleteID from Info_Athlete_Staff where OrgID=%1 and "
                                            "StaffID=%2 and RelationType=23)")
                                 .arg(org, staff);
    const PersonRecordsLayout* layout = nullptr;
    QString sql;
    if (kind == 1) {
        layout = &kCoachTraineesLayout;
        // The join on d brings in the training period with this coach. An athlete with two such
        // periods gets two lines, one for each; the distinct in the subquery does not prevent
        // that. A missing start or end date becomes a space around the "**".
        sql = personRecordsSelect(kTraineeColumns, {personRecordsCase(QStringLiteral("a.schoolstatus"),
                                                                      kTraineeStatusLabels, QString())})
              + QStringLiteral(" from tbathlete_info a left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID "
                               "and a.fGlid=b.AthleteID "
                               "left outer join Info_Athlete_Staff d on a.OrgID=d.OrgID and a.fGLID=d.athleteID and "
                               "d.staffid=%2 and d.RelationType=23 "
                               "where a.OrgID=%1 and a.fGLID in %3 order by a.fxm")
                    .arg(org, staff, trainees);
    } else if (kind == 3) {
        layout = &kCoachResultsLayout;
        // One expression for both halves of the union: each call of personRecordsSelect starts
        // again at the first computed entry, and each half has a single placeholder, TypeName.
        const std::vector<QString> status{
            personRecordsCase(QStringLiteral("c.schoolstatus"), kTraineeResultStatusLabels, QString())};
        // Used in both halves under the same aliases c and d, on which kTraineeResultHead relies.
        // Limiting d to this coach keeps periods with other coaches out of the training time. The
        // closing space separates it from the "where" that follows.
        const QString athleteJoin =
            QStringLiteral(" left outer join (tbathlete_Info c left outer join Info_Athlete_Staff d on "
                           "c.OrgID=d.OrgID and c.fGLID=d.athleteID and d.staffid=%1) on a.schoolid=c.Schoolid and "
                           "a.athleteID=c.fGLID ")
                .arg(staff);
        // Takes the results where this coach is named, together with all results of the athletes
        // trained. Joining the coaches can repeat a result, and union, unlike union all, folds
        // equal rows into one. In the second half the brackets around the or are needed, since and
        // binds tighter. The order by at the end sorts both halves together: by athlete, then
        // newest game first.
        sql = personRecordsSelect(personRecordsJoin(kTraineeResultHead, kTraineeSchoolResultTail), status)
              + QStringLiteral(" from school..result_Game a left outer join school..result_Game_master b on "
                               "a.id=b.id")
              + athleteJoin
              + QStringLiteral("where b.masterid=%1 or a.AthleteID in %2").arg(staff, trainees)
              + QStringLiteral(" union ")
              + personRecordsSelect(personRecordsJoin(kTraineeResultHead, kTraineePublishedResultTail), status)
              + QStringLiteral(" from IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach b on "
                               "a.OrgID=b.OrgID and a.ResultID=b.ResultID")
              + athleteJoin
              + QStringLiteral("where a.OrgID=%1 and a.Type in (1,2) and (b.StaffID=%2 or a.AthleteID in %3)")
                    .arg(org, staff, trainees)
              + QStringLiteral(" order by c.fxm,gamedate desc,gamename,eventname");
    } else {
        return;
    }
    // Reached for kinds 1 and 3, both of which have set the layout and the statement.
    personRecordsWrite(*myRVE, sql, *layout, orgName + QString::fromUtf8(layout->title), subtitle);
}
