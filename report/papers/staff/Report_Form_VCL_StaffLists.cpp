// The coach and judge lists.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

namespace {

// One result column of a list query: its name and the expression that gives
// it (empty: the staff record's own column of that name).
struct StaffListColumn {
    const char* name;
    const char* expression;
};

// Whatever a layout shows or the table writer reads: the columns the field
// list names are selected first, in its order, then the layout's others.
// Whole staff rows are never selected (they hold the account columns).
struct StaffListLayout {
    // fields, headers and spec are parallel lists parted by semicolons: piece n of each belongs to
    // column n, so a column is added to or removed from all three at once. In kJudgeLayoutA the
    // fifth pieces are Name, 姓名 and 50C.
    const char* fields;
    const char* headers;
    const char* spec;
    const char* groupFields;
    // A field name without an entry here is read from alias a, the staff record, so a column of
    // any other joined table needs an entry.
    std::vector<StaffListColumn> computed;  // in the order they follow the field list
};

// %1 takes the status column, f.EnrollStatus for judges and a.EnrollStatus for coaches. A null
// status or a number without a branch, such as 1, falls to the else text.
const char* const kStaffListStatusRemark =
    "case %1 when 0 then '未申报' when 2 then '申报待审' when 3 then '审核驳回' when 4 then '注册成功' "
    "else '未知状态' end";

// A null or empty card number gives an empty text instead of a bare row of stars. Otherwise the
// first ten characters stay and eight stars follow, so an 18-character number keeps its length.
const StaffListColumn kJudgeIdCardNo1{
    "IDCardNo1", "case when isnull(a.IDCard,'')='' then '' else left(a.IDCard,10)+'********' end"};
// The first seven characters of a yyyy-mm-dd date are year and month: 1985-03-12 gives 1985-03.
const StaffListColumn kJudgeBirthMonth{"birthMonth", "left(a.birthday,7)"};
const StaffListColumn kJudgeGraduateYear{"graduateYear", "left(a.GraduateTime,4)"};
// Keeps the month as well as the year, despite the name: a TeacherAge of 2010-09-01 shows as
// 2010-09.
const StaffListColumn kJudgeMasterYear{"masterYear", "left(a.TeacherAge,7)"};
const StaffListColumn kJudgeInfoYear{"InfoYear", "left(a.SavedTime,4)"};
const StaffListColumn kJudgeSportColumn{"JudgeSport", "f.Sport"};
const StaffListColumn kJudgeEnrollStatus{"JudgeEnrollStatus", "f.EnrollStatus"};
const StaffListColumn kJudgeClassJudge{"ClassJudge", "f.JudgeClass"};
const StaffListColumn kJudgeCardNo1{"JudgeCardNo1", "f.JudgeCardNo"};
const StaffListColumn kJudgeCardDate1{"JudgeCardDate1", "f.JudgeCardDate"};
// Four characters are the year alone, despite the name: 2016-05-20 gives 2016.
const StaffListColumn kJudgeCardMonth{"JudgeCardMonth", "left(f.JudgeCardDate,4)"};
const StaffListColumn kJudgeStatusRemark{"StatusRemark", "f.EnrollStatus"};  // through kStaffListStatusRemark

const StaffListLayout kJudgeLayoutA{
    "JudgeSport;unit;EnrollYear;InfoYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;Height;Weight;"
    "ShirtSize;PantsSize;ShoeSize;Mobile;StatusRemark",
    "项目;单位;注册年份;资料年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;电话;备注",
    "60KQC;60KQC;40C;40C;50C;30C;50C;90C;100C;60C;36C;36C;36C;36C;36C;80C;60C",
    "",
    {kJudgeIdCardNo1, kJudgeBirthMonth, kJudgeGraduateYear, kJudgeMasterYear, kJudgeInfoYear, kJudgeStatusRemark,
     kJudgeSportColumn, kJudgeEnrollStatus, kJudgeClassJudge, kJudgeCardNo1, kJudgeCardDate1},
};

const StaffListLayout kJudgeLayoutB{
    "JudgeSport;unit;EnrollYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardMonth;Department;ShirtSize;"
    "PantsSize;ShoeSize;Mobile;IDCard",
    "项目;单位;注册\r年份;姓名;性别;出生\r年月;裁判等级;裁判证书;证书\r时间;工作单位;上衣;裤子;鞋子;电话;身份证号",
    "48KQC;60KQC;24C;48C;24C;50C;72C;64C;40C;120C;30C;30C;30C;64C;100",
    "",
    {kJudgeCardMonth, kJudgeIdCardNo1, kJudgeBirthMonth, kJudgeGraduateYear, kJudgeMasterYear, kJudgeInfoYear,
     kJudgeStatusRemark, kJudgeSportColumn, kJudgeEnrollStatus, kJudgeClassJudge, kJudgeCardNo1, kJudgeCardDate1},
};

// ClassJudge is the group field here and no shown column: staffListSelect finds it unused by the
// field list and appends it after the shown ones.
const StaffListLayout kJudgeLayoutC{
    "JudgeSport;unit;EnrollYear;Name;gender;birthMonth;JudgeCardNo1;JudgeCardMonth;Department;Height;Weight;ShirtSize;"
    "PantsSize;ShoeSize;Mobile",
    "项目;单位;注册\r年份;姓名;性别;出生\r年月;裁判证书;证书\r时间;工作单位;身高\r(CM);体重\r(KG);上衣;裤子;鞋子;电话",
    "48KQC;60KQC;24C;48C;24C;50C;64C;40C;120C;24C;24C;30C;30C;30C;64C",
    "ClassJudge",
    {kJudgeCardMonth, kJudgeIdCardNo1, kJudgeBirthMonth, kJudgeGraduateYear, kJudgeMasterYear, kJudgeInfoYear,
     kJudgeStatusRemark, kJudgeSportColumn, kJudgeEnrollStatus, kJudgeClassJudge, kJudgeCardNo1},
};

// The query for this layout is built around b, the résumé rows, and its f is another table than
// the one the shared judge columns above read, so those cannot be mixed in unchecked. The two
// totals pass through int and then varchar, which prints them as whole numbers.
const StaffListLayout kJudgeLayoutD{
    "Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score",
    "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;合计\r积分",
    "40KC;48KQC;32KC;32KC;32KC;160C;48C;100C;32C0;32C1;32C1",
    "",
    {{"Sport", "a.Sport"},
     {"Unit", "a.Unit"},
     {"Name", "a.Name"},
     {"TotalScore", "convert(varchar(10),convert(int,e.Score))"},
     {"EnrollYear", "b.EnrollYear"},
     {"TScoreYear", "convert(varchar(10),convert(int,f.Score))"},
     {"GameName", "b.GameName+'【'+c.GameClass+'】'"},
     {"DutyName", "d.DutyName"},
     {"DutyTime", "b.DutyStartDate+'至'+b.DutyEndDate"},
     {"DutyDays", "b.DutyDays"},
     {"DutyScore", "b.DutyScore"},
     {"Score", "b.Score"}},
};

const StaffListColumn kCoachIdCardNo1 = kJudgeIdCardNo1;
const StaffListColumn kCoachSchoolName{"SchoolName", "b.SchoolName"};
// A coach whose school has no group for the sport gets the sport itself as the group name.
const StaffListColumn kCoachGroupName{"groupname", "isnull(e.groupname,a.sport)"};
const StaffListColumn kCoachStatusRemark{"StatusRemark", "a.EnrollStatus"};  // through kStaffListStatusRemark

// Must stand before the coach layouts: they copy this vector while the static objects are built,
// and within one source file that happens in order of definition.
const std::vector<StaffListColumn> kCoachComputed{kCoachIdCardNo1,    kCoachSchoolName,   kCoachGroupName,
                                                  kJudgeBirthMonth,   kJudgeGraduateYear, kJudgeMasterYear,
                                                  kCoachStatusRemark, kJudgeInfoYear};

// GraduateYear in the fields finds the computed graduateYear because case is ignored; otherwise it
// would be read as a.GraduateYear. SchoolName, groupname and IDCardNo1 are not shown but still
// travel at the end of the select list.
const StaffListLayout kCoachLayoutRegistration{
    "Sport;unit;EnrollYear;InfoYear;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;"
    "Mobile;School;StatusRemark",
    "注册项目;注册单位;注册年份;资料年份;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;"
    "毕业学校;注册状态",
    "60KQC;60KQC;40C;40C;50C;30C;50C;40C;60C;70C;50C;60C;50C;80C;120C;60C",
    "",
    kCoachComputed,
};

const StaffListLayout kCoachLayoutSchool{
    "Sport;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;Mobile;School",
    "队伍;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
    "60QKC;50C;30C;50C;40C;60C;70C;50C;60C;50C;80C;120L",
    "",
    kCoachComputed,
};

const StaffListLayout kCoachLayoutOrganisation{
    "Sport;unit;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;Mobile;School",
    "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
    "60QKC;60QKC;50C;30C;50C;40C;60C;70C;50C;60C;50C;80C;120L",
    "",
    kCoachComputed,
};

// The judge lists by kind: title after the year and organisation name, and layout.
struct StaffListJudgeKind {
    bool needsYear;
    const char* titleTail;
    const StaffListLayout* layout;
};

// The index is the list kind, so the order is fixed: BuildJudgeLists compares the same numbers
// when it builds title, conditions and sorting. A row added here needs the range check there
// widened too.
const StaffListJudgeKind kJudgeListKinds[] = {
    {false, "裁判员名单", &kJudgeLayoutA},
    {true, "注册裁判员名单", &kJudgeLayoutA},
    {true, "注册裁判员名单", &kJudgeLayoutB},
    {true, "裁判员登记分类名单", &kJudgeLayoutC},
    {false, "裁判员执裁简历清单", &kJudgeLayoutD},
};

// Turns one entry into a select piece. The birthMonth entry becomes left(a.birthday,7) as
// birthMonth, while b.EnrollYear for EnrollYear stays bare, because the server already gives the
// result column that name.
QString staffListColumnSql(const StaffListColumn& column)
{
    const QString name = QString::fromUtf8(column.name);
    QString expression = QString::fromUtf8(column.expression);
    if (name == QLatin1String("StatusRemark"))
        expression = QString::fromUtf8(kStaffListStatusRemark).arg(expression);
    if (expression.isEmpty())
        return QStringLiteral("a.") + name;
    // The second test looks only at the end of the text, so a composed expression must not end in
    // a dot and its own column name, or it would go out without an alias.
    if (expression.compare(QStringLiteral("a.") + name, Qt::CaseInsensitive) == 0
        || expression.endsWith(QLatin1Char('.') + name))
        return expression;
    return expression + QStringLiteral(" as ") + name;
}

// The select list: the field list's columns in its order, then the layout's
// other columns; a name matches without regard to case, as the server's
// column names do.
QString staffListSelect(const StaffListLayout& layout)
{
    std::vector<bool> used(layout.computed.size(), false);
    auto find = [&](const QString& name) -> int {
        for (std::size_t i = 0; i < layout.computed.size(); ++i)
            if (name.compare(QString::fromUtf8(layout.computed[i].name), Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    QStringList columns;
    for (const QString& field : QString::fromUtf8(layout.fields).split(QLatin1Char(';'))) {
        const int at = find(field);
        if (at < 0) {
            columns << QStringLiteral("a.") + field;
            continue;
        }
        used[static_cast<std::size_t>(at)] = true;
        columns << staffListColumnSql(layout.computed[static_cast<std::size_t>(at)]);
    }
    // For kJudgeLayoutC the fields have taken JudgeSport, birthMonth, JudgeCardNo1 and
    // JudgeCardMonth; this loop adds the rest, ClassJudge among them, in the order of computed.
    for (std::size_t i = 0; i < layout.computed.size(); ++i)
        if (!used[i])
            columns << staffListColumnSql(layout.computed[i]);
    return QStringLiteral("select ") + columns.join(QLatin1Char(',')) + QLatin1Char(' ');
}

// Both texts go in through one arg call, so a %1 or %2 inside the value is not taken for a place
// marker. The piece starts with "and", so it can only follow an existing where condition.
QString staffListEquals(const char* column, const QString& value)
{
    return QStringLiteral(" and %1=%2 ").arg(QString::fromUtf8(column), TInterfaceFunc::QuotedSql(value));
}

void staffListWrite(TRVE_Frame& frame, const QString& sql, const StaffListLayout& layout, const QString& title,
                    const QString& subtitle)
{
    frame.WriteStandardTable(sql, QString::fromUtf8(layout.fields), QString::fromUtf8(layout.headers),
                             QString::fromUtf8(layout.spec), QString::fromUtf8(layout.groupFields), title, subtitle,
                             QString(), 0, 1, 36);
}

}  // namespace

// Composes title, subtitle and conditions first, then joins the query as select, from and where,
// conditions, order by. Empty unit or sport names add no filter, except that kind 4 refuses to run
// without a sport. extraCondition is finished SQL appended as it is, so it must be empty or begin
// with "and".
void TReportForm::BuildJudgeLists(const QString& orgId, int listKind, const QString& yearText, const QString& unitName,
                                  const QString& sportName, const QString& extraCondition)
{
    if (listKind < 0 || listKind > 4)
        return;
    const StaffListJudgeKind& kind = kJudgeListKinds[listKind];
    const QString orgName = ReportOrgTitle(orgId).Name;
    QString year;
    if (kind.needsYear) {
        // No year ends the build here. The year goes into the title of kinds 1 and 2 only and
        // filters nothing.
        const std::optional<QString> resolved =
            ResolveEnrollYear(orgId, yearText, QStringLiteral("Info_EnrollPara_Judge"));
        if (!resolved)
            return;
        year = *resolved;
    }
    // The sport is part of this kind's fixed where clause, so an empty one would compare
    // SportEnroll with an empty text.
    if (listKind == 4 && sportName.isEmpty()) {
        ShowReportStop(QStringLiteral("只能查询单一项目的执裁简历！"));
        return;
    }
    // Kind 3 resolves the year but keeps it out of its title.
    QString title = orgName + QString::fromUtf8(kind.titleTail);
    if (listKind == 1 || listKind == 2)
        title = year + QStringLiteral("年度") + title;

    const QString unitPiece = QStringLiteral("  单位：") + unitName + QStringLiteral("  ");
    QString condition = extraCondition;
    QString subtitle;
    if (listKind == 4) {
        // Here f is the judge's score of the year; the pieces stay as composed.
        condition += staffListEquals("f.Sport", sportName);
        subtitle += QStringLiteral("项目：") + sportName;
        if (!unitName.isEmpty()) {
            condition += staffListEquals("a.Unit", unitName);
            subtitle += unitPiece;
        }
        condition += QStringLiteral(" and f.EnrollStatus=4 ");
    } else {
        // Status 2 or more takes in 申报待审, 审核驳回 and 注册成功; kinds 2 and 3 keep 注册成功 alone. Kind 0
        // filters no status, so without a sport filter staff who have no row in Info_Judge_Sports
        // stay in the list; a condition on f drops them, as its columns are null there.
        if (listKind == 1)
            condition += QStringLiteral(" and f.EnrollStatus>=2 ");
        else if (listKind == 2)
            condition += QStringLiteral(" and f.EnrollStatus=4 ");
        if (!sportName.isEmpty()) {
            condition += staffListEquals("f.Sport", sportName);
            subtitle += QStringLiteral("项目：") + sportName;
        }
        if (!unitName.isEmpty()) {
            condition += staffListEquals("a.Unit", unitName);
            subtitle += unitPiece;
        }
        if (listKind == 3)
            condition += QStringLiteral(" and f.EnrollStatus=4 ");
    }

    const StaffListLayout& layout = *kind.layout;
    QString sql = staffListSelect(layout);
    if (listKind == 4) {
        sql += QStringLiteral(
                   "from Info_Judge_Resume b left outer join info_staff a on a.OrgID=b.OrgID and a.StaffID=b.StaffID "
                   "left outer join Info_GamesClass_Judge c on b.GameClassID=c.ID "
                   "left outer join Info_Judge_Duty d on b.OrgID=d.OrgID and b.SportEnroll=d.SportEnroll and "
                   "b.DutyID=d.DutyID "
                   "left outer join Info_Judge_Score e on b.OrgID=e.OrgID and b.SportEnroll=e.SportEnroll and "
                   "b.StaffID=e.StaffID "
                   "left outer join Info_Judge_Score_EnrollYear f on b.OrgID=f.OrgID and "
                   "b.SportEnroll=f.SportEnroll and b.StaffID=f.StaffID and b.EnrollYear=f.EnrollYear "
                   "where b.orgID=%1 and b.SportEnroll=%2 ")
                   .arg(TInterfaceFunc::QuotedSql(orgId), TInterfaceFunc::QuotedSql(sportName));
        // Added after arg has run, so percent signs in the filter texts are left alone.
        sql += condition;
        // StaffID keeps two judges of the same unit and name apart; within one judge the newest
        // year comes first.
        sql += QStringLiteral(" order by a.Unit,a.Name,a.StaffID,b.EnrollYear desc,b.REsumeID desc");
    } else {
        // One row per judge and sport: a judge with two sports is listed twice.
        sql += QStringLiteral("from Info_Staff a left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and "
                              "a.StaffID=f.StaffID ");
        // Kind 3 also wants a class on the staff record itself; a null class fails the comparison
        // just as a blank one does.
        if (listKind == 3)
            sql += QStringLiteral("where a.OrgID=%1 and ltrim(rtrim(a.JudgeClass))<>'' and a.StaffType=27 ")
                       .arg(TInterfaceFunc::QuotedSql(orgId));
        else
            sql += QStringLiteral("where a.OrgID=%1 and a.StaffType=27 ").arg(TInterfaceFunc::QuotedSql(orgId));
        sql += condition;
        // The rank puts 国际 before 国家, then 一级, 二级 and 三级, and 9 for the rest. f.JudgeClass comes
        // next, so the rows of one class, the group column of this layout, stay adjacent.
        if (listKind == 3)
            sql += QStringLiteral(" order by case when f.JudgeClass like '国际%' then 1 when f.JudgeClass like '国家%' "
                                  "then 2 when f.JudgeClass like '一级%' then 3 when f.JudgeClass like '二级%' then 4 "
                                  "when f.JudgeClass like '三级%' then 5 else 9 end,f.JudgeClass,f.Sport,a.Unit,"
                                  "a.Name");
        else
            sql += QStringLiteral(" order by f.Sport,a.unit,a.Name");
    }
    staffListWrite(*myRVE, sql, layout, title, subtitle);
}

// Kind 0 is the plain list, 1 takes status 2 and above, 2 the approved registrations. A school id
// narrows the list to that school, puts its name in place of the organisation's and switches the
// unit filter off. extraCondition follows the same rule as for judges.
void TReportForm::BuildCoachLists(const QString& orgId, int listKind, const QString& yearText, const QString& unitName,
                                  const QString& sportName, const QString& schoolId, const QString& extraCondition)
{
    if (listKind < 0 || listKind > 2)
        return;
    QString owner = ReportOrgTitle(orgId).Name;
    if (!schoolId.isEmpty()) {
        const QString sql =
            QStringLiteral("select SchoolName,Unit,RegStartDate,RegEndDate,ApproveFlag as AdminMode from "
                           "School..Info_School a where a.OrgID=%1 and a.SchoolID=%2")
                .arg(TInterfaceFunc::QuotedSql(orgId), TInterfaceFunc::QuotedSql(schoolId));
        // A null result, a value that is no array and an empty array end the same way: without the
        // school's row there is no name for the title.
        const JsonValue* rows = myRVE->OpenSqlRows(QStringLiteral("SchoolName"), sql);
        if (!rows || !rows->isArray() || rows->empty()) {
            ShowReportStop(QStringLiteral("传入的体校参数未设置！"));
            return;
        }
        owner = myRVE->RowText(rows, 0, QStringLiteral("SchoolName"));
    }
    QString title = owner + QStringLiteral("教练员名单");
    if (listKind > 0) {
        // The year titles the list only; the list shows the states in force.
        const std::optional<QString> year =
            ResolveEnrollYear(orgId, yearText, QStringLiteral("Info_EnrollPara_Coach"));
        if (!year)
            return;
        title = *year + QStringLiteral("年度") + owner + QStringLiteral("注册教练员名单");
    }
    // Registration is tested first: kinds 1 and 2 use that layout even for a single school.
    const StaffListLayout& layout = listKind > 0        ? kCoachLayoutRegistration
                                    : !schoolId.isEmpty() ? kCoachLayoutSchool
                                                          : kCoachLayoutOrganisation;

    QString condition = extraCondition;
    QString subtitle;
    if (listKind == 1)
        condition += QStringLiteral(" and a.EnrollStatus>=2 ");
    else if (listKind == 2)
        condition += QStringLiteral(" and a.EnrollStatus=4 ");
    if (!schoolId.isEmpty())
        condition += staffListEquals("a.OrgSchoolID", schoolId);
    if (!sportName.isEmpty()) {
        condition += staffListEquals("a.Sport", sportName);
        subtitle += QStringLiteral("  项目：") + sportName + QStringLiteral("  ");
    }
    if (schoolId.isEmpty() && !unitName.isEmpty()) {
        condition += staffListEquals("a.Unit", unitName);
        subtitle += QStringLiteral("单位：") + unitName;
    }

    QString sql = staffListSelect(layout);
    // The parentheses join each team to its group first; the pair is then joined to the coach by
    // school and sport. A coach without a school or team keeps the row, with null group columns.
    sql += QStringLiteral("from Info_Staff a left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID "
                          "left outer join (school..Info_Master_Group_Team d left outer join School..Info_Master_Group e "
                          "on d.schoolid=e.schoolid and d.GroupID=e.GroupID) on a.OrgSchoolID=d.schoolid and "
                          "a.Sport=d.TeamName "
                          "where a.OrgID=%1 and a.StaffType=23 ")
               .arg(TInterfaceFunc::QuotedSql(orgId));
    sql += condition;
    sql += QStringLiteral(" order by a.Sport,a.unit,a.Name");
    staffListWrite(*myRVE, sql, layout, title, subtitle);
}
