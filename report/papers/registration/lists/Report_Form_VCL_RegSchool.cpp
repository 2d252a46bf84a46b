// School and club summaries, incomplete and pending lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"
#include "RegSchoolRules.h"

namespace {

struct RegSchoolSummaryVariant {
    const char* title;
    const char* condition;
    RegSchoolColumnSet columns;
};

const RegSchoolSummaryVariant& RegSchoolSummaryFor(int schoolKind)
{
    static const RegSchoolSummaryVariant annual{
        "中小学及俱乐部运动员注册申报汇总表",
        " and a.status>=2 and a.ftype in (0,1) ",
        {"fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;zclb;clzt;FBKDD;fxtxmc",
         "姓名;单位;项目;性别;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;", ";类别;状态;学籍年级;就读学校",
         "56;96QKC;64QKC;32C;64C;32C;32C;32C;32C;120C;56C;32BC;48C;60C;60C;140"}};
    static const RegSchoolSummaryVariant first{
        "中小学及俱乐部运动员首次注册申报汇总表",
        " and a.status>=2 and a.ftype=0 ",
        {"fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;clzt;FBKDD;fxtxmc",
         "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;",
         ";优秀队;状态;学籍年级;就读学校",
         "56;48QKC;64QKC;32C;96C;64C;32C;32C;32C;32C;120C;56C;32BC;32C;60C;60C;140"}};
    static const RegSchoolSummaryVariant confirm{
        "中小学及俱乐部运动员年度确认申报汇总表",
        " and a.status>=2 and a.ftype=1 ",
        {"fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;clzt;"
         "FBKDD;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;",
         ";优秀队;状态;学籍年级;就读学校",
         "56;48QKC;64QKC;32C;96C;32C;56C;40C;28C;28C;28C;28C;120C;56C;32C;28BC;28C;60C;60C;140"}};
    return schoolKind < 0 ? annual : (schoolKind == 0 ? first : confirm);
}

// The summary's unit rules. Operators of roles 20, 24 and 34 are held to
// their own unit whatever the caller's condition says and beside a chosen
// unit: the condition is the caller's SQL, so a text in it must not lift
// the limit. The sub-titles are the ones the operator has always seen.
void RegSchoolSummaryUnitRules(TRegListBuild& build)
{
    const int role = build.StaffType;
    const QString& own = build.OperatorUnit;
    const QString& declare = build.OperatorUnitDeclare;
    const bool declaringUnit = role == 24 || role == 34;
    if (!build.Unit.isEmpty()) {
        build.ApplyUnit();
        if ((role == 20 || role == 34) && !declare.isEmpty())
            build.SubTitle += QStringLiteral("-") + declare;
    } else if (role == 20) {
        build.SubTitle += QStringLiteral("单位：") + own;
        if (!declare.isEmpty() && !build.ExtraContains(QStringLiteral("fdbdw2=")))
            build.SubTitle += QStringLiteral("-") + declare;
    } else if (declaringUnit && !build.ExtraContains(QStringLiteral("fdbdw="))) {
        build.SubTitle += QStringLiteral("单位：") + own;
        if (!declare.isEmpty())
            build.SubTitle += QStringLiteral("-") + declare;
    }
    if (role == 20) {
        build.Filter += RegSchoolEquals(QStringLiteral("a.fCZSHDD"), own);
        if (!declare.isEmpty())
            build.Filter += RegSchoolEquals(QStringLiteral("a.fDBDW2"), declare);
    } else if (declaringUnit) {
        // An empty second-level unit keeps only the athletes declared
        // without one.
        build.Filter += RegSchoolEquals(QStringLiteral("a.fDBDW"), own);
        build.Filter += RegSchoolEquals(QStringLiteral("a.fDBDW2"), declare);
    }
}

// Unit and sport of the two lists: one section per sport, none for a unit.
void RegSchoolListUnitAndSport(TRegListBuild& build)
{
    build.GroupFields = QStringLiteral("fCSXM");
    build.ApplyUnit();
    build.ApplySport();
    if (!build.Unit.isEmpty())
        build.GroupFields.clear();
}

}  // namespace

void TReportForm::BuildSchoolDeclaredSummary(const QString& orgId, int kind, const QString& yearText,
                                             const QString& unitName, const QString& sportName,
                                             const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    if (!build.CheckOperator())
        return;
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::Configured))
        return;
    const RegSchoolSummaryVariant& variant = RegSchoolSummaryFor(RegSchoolKind(kind));
    build.Filter += QString::fromUtf8(variant.condition);
    RegSchoolApplyColumns(build, variant.columns);
    build.GroupFields = QStringLiteral("fCSXM");
    RegSchoolSummaryUnitRules(build);
    build.ApplySport();
    if (!build.Sport.isEmpty())
        build.GroupFields = QStringLiteral("fDBDW");
    if (!RegSchoolGuardSize(build))
        return;
    build.Select = TRegListBuild::CommonColumns(QStringLiteral("a.FBKDD")) + QLatin1Char(',') + build.ComputedColumns();
    build.Order = RegSchoolOrder();
    build.SetListTitle(QString::fromUtf8(variant.title));
    RegSchoolWriteList(build);
}

void TReportForm::BuildSchoolIncompleteList(const QString& orgId, int kind, const QString& yearText,
                                            const QString& unitName, const QString& sportName,
                                            const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::NewestEnabled))
        return;
    build.CheckResidencePermit();
    build.Filter += QStringLiteral(" and status>=2  and ( ") + QStringLiteral(" Have_Photo=0 ")
                    + QStringLiteral(" or Have_FingerPrint=0 ") + QStringLiteral(" or Have_IDCard=0 ")
                    + QStringLiteral(" or Have_Agreement1=0 ") + QStringLiteral(" or Have_SchollCard=0 ");
    if (build.ResidencePermit)
        build.Filter += QStringLiteral(" or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 )");
    build.Filter += QStringLiteral(" )");
    const int schoolKind = RegSchoolKind(kind);
    static const char* const titles[] = {"中小学及俱乐部运动员注册资料不全名单", "中小学及俱乐部运动员首次注册资料不全名单",
                                         "中小学及俱乐部运动员年度确认资料不全名单"};
    static const char* const conditions[] = {" and a.ftype in (0,1)  ", " and a.ftype=0 ", " and a.ftype=1 "};
    build.Filter += QString::fromUtf8(conditions[schoolKind + 1]);
    RegSchoolApplyColumns(build, RegSchoolListColumns(schoolKind));
    RegSchoolListUnitAndSport(build);
    build.Select = TRegListBuild::CommonColumns() + QLatin1Char(',') + build.ComputedColumns(TRegRemarkForm::MissingDocuments);
    build.Order = RegSchoolOrder();
    build.SetListTitle(QString::fromUtf8(titles[schoolKind + 1]));
    RegSchoolWriteList(build);
}

// Always the annual registration over both phases: no other kind has a
// pending list.
void TReportForm::BuildSchoolPendingList(const QString& orgId, int, const QString& yearText, const QString& unitName,
                                         const QString& sportName, const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::NewestEnabled))
        return;
    build.CheckResidencePermit();
    build.Filter += QStringLiteral(" and a.Status=2  ") + QStringLiteral(" and a.ftype in (0,1) ");
    RegSchoolApplyColumns(build, RegSchoolListColumns(-1));
    RegSchoolListUnitAndSport(build);
    if (!RegSchoolGuardSize(build))
        return;
    build.Select = TRegListBuild::CommonColumns() + QLatin1Char(',') + build.ComputedColumns(TRegRemarkForm::ReviewWithAgreement);
    build.Order = RegSchoolOrder();
    build.SetListTitle(QStringLiteral("中小学及俱乐部运动员注册待审核名单"));
    RegSchoolWriteList(build);
}
