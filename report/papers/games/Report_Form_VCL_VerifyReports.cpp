// The athletes' eligibility checks at the venue: the log and two summaries.
// One set of checks and one statement serve the three reports; they differ
// only by their row of kVerifyMembers.
#include "Report_Form_VCL.h"

#include "GameListContext.h"
#include "Interface_Function.h"
#include "Json.h"
#include "LocalClock.h"
#include "RVEFrame.h"

namespace {

// The venue check among the kinds of verification.
constexpr int kVerifyVenueType = 30;

// A kind of try, by its a.Finger text: equal to a word, or containing one
// and not another. The document check has no count of its own (only in
// Counts). The order of the rows is the order in which a remark is chosen.
struct VerifyKindRow {
    const char* equals;
    const char* contains;
    const char* notContains;
    const char* countField;
    const char* remark;
};

const VerifyKindRow kVerifyKinds[] = {
    {nullptr, "指", "证件", "Counts_Finger", "指纹"},
    {"人脸识别※", nullptr, nullptr, "Counts_IDCard", "身份证照片"},
    {"人脸识别", nullptr, nullptr, "Counts_Photo", "注册照片"},
    {nullptr, "证件核对", nullptr, nullptr, "证件核对"},
};

QString VerifyQuoted(const char* text)
{
    return TInterfaceFunc::QuotedSql(QString::fromUtf8(text));
}

QString VerifyLikeWord(const char* word)
{
    return TInterfaceFunc::QuotedSql(QLatin1Char('%') + QString::fromUtf8(word) + QLatin1Char('%'));
}

QString VerifyKindTest(const VerifyKindRow& kind)
{
    if (kind.equals)
        return QStringLiteral("a.Finger=%1").arg(VerifyQuoted(kind.equals));
    QString test = QStringLiteral("a.Finger like %1").arg(VerifyLikeWord(kind.contains));
    if (kind.notContains)
        test = QStringLiteral("(%1 and a.Finger not like %2)").arg(test, VerifyLikeWord(kind.notContains));
    return test;
}

const QString kVerifyDay = QStringLiteral("left(a.VerifyTime,10)");
const QString kVerifyTimeOfDay = QStringLiteral("substring(a.VerifyTime,len(a.VerifyTime)-11,8)");
const QString kVerifyPassed = QStringLiteral("a.Result>0");

// The summaries' columns over one group of log records: first and last time
// of day, the counts and the remark.
QString VerifyCountColumns()
{
    QString text = QStringLiteral("min(%1) as VerifyTimeStart,max(%1) as VerifyTimeEnd,count(*) as Counts")
                       .arg(kVerifyTimeOfDay);
    for (const VerifyKindRow& kind : kVerifyKinds)
        if (kind.countField)
            text += QStringLiteral(",sum(case when %1 then 1 else 0 end) as %2")
                        .arg(VerifyKindTest(kind), QString::fromLatin1(kind.countField));
    text += QStringLiteral(",sum(case when %1 then 1 else 0 end) as Counts_OK").arg(kVerifyPassed);
    QString remark = QStringLiteral("case");
    for (const VerifyKindRow& kind : kVerifyKinds)
        remark += QStringLiteral(" when sum(case when %1 and %2 then 1 else 0 end)>0 then %3")
                      .arg(VerifyKindTest(kind), kVerifyPassed, VerifyQuoted(kind.remark));
    return text + QLatin1Char(',') + remark + QStringLiteral(" else '' end as Remark");
}

// What sets the three reports apart. In the SQL texts "%D" stands for the
// day of a try, "%T" for its time of day and "%K" for the counts and the
// remark of the summaries.
struct VerifyMember {
    const char* title;
    bool dayInTitle;
    const char* columns;
    const char* groupBy;  // "" for one row per record
    const char* orderWithDay;
    const char* orderWithoutDay;
    const char* groupsWithDay;
    const char* groupsWithoutDay;
    const char* fields;
    const char* headers;
    const char* colSpec;
};

const VerifyMember kVerifyMembers[] = {
    {"运动员参赛资格验证统计汇总", false,
     "min(b.fXM) as fxm,min(b.fXB) as fxb,b.fDBDW as fDBDW,%D as CurDate,%K,b.fCSXM as fCSXM",
     "b.fCSXM,b.fDBDW,a.AthleteID,%D", "b.fCSXM,b.fDBDW,min(b.fXM),%D desc", "b.fCSXM,b.fDBDW,min(b.fXM),%D desc",
     "fCSXM", "fCSXM",
     "fxm;fxb;fDBDW;CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;Counts_OK;"
     "Remark",
     "运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;指纹尝\r试次数;身份证\r照片次数;"
     "注册照片\r尝试次数;验证通\r过次数;有效验证",
     "60KQC;30KQC;60KQC;60KC;60C;60C;40C;40C;40C;40C;40C;60C"},
    {"运动员参赛资格验证统计汇总", false,
     "c.Name as StaffName,min(b.fXM) as fxm,min(b.fXB) as fxb,min(b.fDBDW) as fDBDW,%D as CurDate,%K,"
     "b.fCSXM as fCSXM",
     "b.fCSXM,%D,c.Name,a.AthleteID", "b.fCSXM,%D desc,c.Name,max(%T) desc", "b.fCSXM,%D desc,c.Name,max(%T) desc",
     "fCSXM;CurDate", "fCSXM;CurDate",
     "StaffName;fxm;fxb;fDBDW;CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;"
     "Counts_OK;Remark",
     "验证\r操作员;运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;指纹尝\r试次数;身份证\r"
     "照片次数;注册照片\r尝试次数;验证通\r过次数;有效验证",
     "60KQC;60KQC;30KQC;60KQC;60KC;60C;60C;40C;40C;40C;40C;40C;60C"},
    // "成功" exactly when the summaries count the try as passed.
    {"运动员参赛资格验证记录", true,
     "c.Name as StaffName,left(a.VerifyTime,19) as VerifyTime,b.fXM as fxm,b.fXB as fxb,b.fDBDW as fDBDW,"
     "a.Finger as finger,case when a.Result>0 then '成功' else '失败' end as Result,a.Remark as Remark,"
     "%D as CurDate,b.fCSXM as fCSXM",
     "", "b.fCSXM,a.ID desc", "%D desc,a.ID desc", "fCSXM", "CurDate",
     "StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark", "操作员;时间;运动员;性别;单位;验证类别;结果;备注",
     "60KC;120C;80C;30C;80C;120C;30C;240"},
};

// The counts text goes in last: its quoted words are not looked at again.
QString VerifyExpand(const char* text)
{
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%D"), kVerifyDay)
        .replace(QStringLiteral("%T"), kVerifyTimeOfDay)
        .replace(QStringLiteral("%K"), VerifyCountColumns());
}

QString VerifyStatement(const VerifyMember& member, const QString& orgId, int gameId, const QString& sportEnroll,
                        const QString& day)
{
    QString sql = QStringLiteral("select %1 from tbAthlete_VerifyLog a"
                                 " left outer join tbAthlete_Info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid"
                                 " left outer join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID")
                      .arg(VerifyExpand(member.columns))
                  + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.VerifyType=%3")
                        .arg(TInterfaceFunc::QuotedSql(orgId), QString::number(gameId),
                             QString::number(kVerifyVenueType));
    if (!sportEnroll.isEmpty())
        sql += QStringLiteral(" and b.fCSXM=%1").arg(TInterfaceFunc::QuotedSql(sportEnroll));
    if (!day.isEmpty())
        sql += QStringLiteral(" and %1=%2").arg(kVerifyDay, TInterfaceFunc::QuotedSql(day));
    if (*member.groupBy)
        sql += QStringLiteral(" group by ") + VerifyExpand(member.groupBy);
    return sql + QStringLiteral(" order by ")
           + VerifyExpand(day.isEmpty() ? member.orderWithoutDay : member.orderWithDay);
}

void VerifyMessageLine(TRVE_Frame& frame, const char* text)
{
    frame.AddPaperLine(QString::fromUtf8(text), 11, 1);
    frame.FinishDocument();
}

void VerifyReportBuild(TReportForm& form, const VerifyMember& member, const QString& orgId, int gameId,
                       const QString& sportId, QString day)
{
    TRVE_Frame& frame = *form.myRVE;
    frame.NewReport();
    if (sportId.isEmpty() && day.isEmpty()) {
        VerifyMessageLine(frame, "需要指定项目或者日期查询");
        return;
    }
    // By the computer's clock, as the venue's reports have always done.
    if (day == QLatin1String("XX"))
        day = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    if (day == QLatin1String("YY"))
        day = LocalClock::Today().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));

    const JsonValue* staff =
        frame.OpenSqlRows(QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit"),
                          QStringLiteral("select Name,OrgSchoolID,StaffType,OrgUserPower,Unit from Info_Staff"
                                         " where OrgID=%1 and StaffID=%2")
                              .arg(TInterfaceFunc::QuotedSql(orgId), TInterfaceFunc::QuotedSql(frame.SessionStaffId)));
    if (!staff || !staff->isArray() || staff->empty()) {
        VerifyMessageLine(frame, "用户没有查询权限");
        return;
    }
    const int staffType = StrictRowInt(frame, staff, 0, QStringLiteral("StaffType"));
    const int power = StrictRowInt(frame, staff, 0, QStringLiteral("OrgUserPower"));
    if (staffType != 22 || (power != 4 && power < 6)) {
        VerifyMessageLine(frame, "没有查询权限");
        return;
    }

    const JsonValue* game = frame.OpenSqlRows(
        QStringLiteral("GameName;EnrollYear"),
        QStringLiteral("select GameName,EnrollYear from Info_Games where OrgID=%1 and GameID=%2")
            .arg(TInterfaceFunc::QuotedSql(orgId), QString::number(gameId)));
    if (!game) {
        VerifyMessageLine(frame, "需要指定赛事查询");
        return;
    }
    const QString gameName = frame.RowText(game, 0, QStringLiteral("GameName")).trimmed();

    QString sportEnroll;
    if (!sportId.isEmpty()) {
        const JsonValue* sport = frame.OpenSqlRows(
            QStringLiteral("SportName;SportEnroll"),
            QStringLiteral("select SportName,SportEnroll from Info_Game_Sports where OrgID=%1 and GameID=%2 and "
                           "SportID=%3")
                .arg(TInterfaceFunc::QuotedSql(orgId), QString::number(gameId), TInterfaceFunc::QuotedSql(sportId)));
        sportEnroll = frame.RowText(sport, 0, QStringLiteral("SportEnroll")).trimmed();
        // A sport that is not there, or that selects no athletes, must not
        // turn into a report over the whole game.
        if (sportEnroll.isEmpty()) {
            VerifyMessageLine(frame, "项目代码不存在");
            return;
        }
    }

    QString title = gameName + QString::fromUtf8(member.title);
    if (member.dayInTitle && !day.isEmpty())
        title += QStringLiteral("【") + day + QStringLiteral("】");

    form.ShowStandardTableNarrowKey(VerifyStatement(member, orgId, gameId, sportEnroll, day),
                                    QString::fromUtf8(member.fields), QString::fromUtf8(member.headers),
                                    QString::fromUtf8(member.colSpec),
                                    QString::fromUtf8(day.isEmpty() ? member.groupsWithoutDay : member.groupsWithDay),
                                    title, QString(), QString(), 0, 1);
}

}  // namespace

void TReportForm::BuildVerifyLog(const QString& orgId, int gameId, const QString& sportId, const QString& day)
{
    VerifyReportBuild(*this, kVerifyMembers[2], orgId, gameId, sportId, day);
}

void TReportForm::BuildVerifySummary(const QString& orgId, int gameId, const QString& sportId, const QString& day)
{
    VerifyReportBuild(*this, kVerifyMembers[1], orgId, gameId, sportId, day);
}

void TReportForm::BuildVerifyAthleteSummary(const QString& orgId, int gameId, const QString& sportId,
                                            const QString& day)
{
    VerifyReportBuild(*this, kVerifyMembers[0], orgId, gameId, sportId, day);
}
