#pragma once
// The school and club lists: athletes of type 16 only, the unit record
// joined last for the caller's condition, three kinds, sections by sport.
// Their count and list queries are built here, not by the frame, whose
// FROM and WHERE read the other athlete types.

#include "RegListFrame.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"

#include "Json.h"

#include <QString>

// A negative kind is the annual registration over both phases, 0 the first
// registration, any positive kind the annual confirmation.
inline int RegSchoolKind(int kind)
{
    return kind < 0 ? -1 : (kind > 0 ? 1 : 0);
}

inline QString RegSchoolFromClause(const TRegListBuild& build)
{
    return QStringLiteral(" from  ((tbAthlete_Info a left outer join tbAthlete_Declared_") + build.Year
           + QStringLiteral(" b on a.OrgID=b.OrgID and a.fGLID=b.fGLID ) ")
           + QStringLiteral(" left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ) ")
           + QStringLiteral(" left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ");
}

// The population of the family; the non-local list narrows it.
const QString kRegSchoolType16 = QStringLiteral(" and a.AthleteType=16 ");

inline QString RegSchoolWhereClause(const TRegListBuild& build, const QString& baseCondition = kRegSchoolType16)
{
    return QStringLiteral(" where a.OrgID=") + TRegListBuild::Quoted(build.OrgId) + baseCondition + build.Filter;
}

inline QString RegSchoolOrder()
{
    return QStringLiteral(" order by a.fCSXM,a.fDBDW,a.fXM");
}

// " and column='value' ", the value quoted.
inline QString RegSchoolEquals(const QString& column, const QString& value)
{
    return QStringLiteral(" and %1=%2 ").arg(column, TRegListBuild::Quoted(value));
}

// The frame's size guard over the family's population.
inline bool RegSchoolGuardSize(TRegListBuild& build, const QString& baseCondition = kRegSchoolType16)
{
    constexpr int limit = 5000;
    if (!build.YearReady())
        return false;
    TRVE_Frame& frame = *build.Form.myRVE;
    const JsonValue* rows =
        frame.OpenSqlRows(QStringLiteral("Counts"), QStringLiteral(" select Count(*) as Counts ")
                                                        + RegSchoolFromClause(build)
                                                        + RegSchoolWhereClause(build, baseCondition));
    if (!rows || !rows->isArray() || rows->empty())
        return true;
    if (frame.RowInt(rows, 0, QStringLiteral("Counts")) > limit && build.Unit.isEmpty() && build.Sport.isEmpty()) {
        build.Refuse(QStringLiteral("数据量太大，请选择单位或项目查询！"));
        return false;
    }
    return true;
}

inline void RegSchoolWriteList(TRegListBuild& build, const QString& baseCondition = kRegSchoolType16)
{
    if (!build.YearReady())
        return;
    const QString sql = QStringLiteral("select ") + build.Select + RegSchoolFromClause(build)
                        + RegSchoolWhereClause(build, baseCondition) + build.Order;
    build.Form.ShowStandardTable(sql, build.Fields, build.Headers, build.Spec, build.GroupFields, build.Title,
                                 build.SubTitle, QString(), 0, 1, 36);
}

// The column set of the incomplete and pending lists, which the returned
// lists share: the negative kind's, or that of kinds 0 and 1.
struct RegSchoolColumnSet {
    const char* fields;
    const char* headersBefore;  // the non-local title stands between the two
    const char* headersAfter;
    const char* spec;
};

inline const RegSchoolColumnSet& RegSchoolListColumns(int schoolKind)
{
    static const RegSchoolColumnSet annual{
        "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
        "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;", ";类别;状态;备注",
        "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160"};
    static const RegSchoolColumnSet phase{
        "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
        "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;",
        ";优秀队;类别;状态;备注", "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"};
    return schoolKind < 0 ? annual : phase;
}

inline void RegSchoolApplyColumns(TRegListBuild& build, const RegSchoolColumnSet& set)
{
    build.Fields = QString::fromUtf8(set.fields);
    build.Headers = QString::fromUtf8(set.headersBefore) + build.NonLocalTitle + QString::fromUtf8(set.headersAfter);
    build.Spec = QString::fromUtf8(set.spec);
}
