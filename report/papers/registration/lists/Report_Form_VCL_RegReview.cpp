// Returned, review-result and approved lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

namespace {

// The conditions and title of one list of the three builders.
struct RegReviewVariant {
    const char* Title;
    const char* StateCondition;
    const char* TypeCondition;
};

enum class RegReviewColumns { Returned, Result, Annual };

void RegReviewSetColumns(TRegListBuild& b, RegReviewColumns set)
{
    if (set == RegReviewColumns::Returned) {
        b.Fields = QStringLiteral(
            "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark");
        b.Headers = QStringLiteral("姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;")
                    + b.NonLocalTitle + QStringLiteral(";优秀队;类别;状态;备注");
        b.Spec = QStringLiteral("56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160");
        return;
    }
    const bool annual = set == RegReviewColumns::Annual;
    b.Fields = QStringLiteral("fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;"
                              "fsfswhj;yxdbz;")
               + (annual ? QStringLiteral("zclb") : QStringLiteral("spjg"));
    b.Headers = QStringLiteral("姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;")
                + b.NonLocalTitle + (annual ? QStringLiteral(";优秀队;注册类别") : QStringLiteral(";优秀队;申报审核状态"));
    b.Spec = QStringLiteral("56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;")
             + (annual ? QStringLiteral("40C") : QStringLiteral("140"));
}

// The frame's steps as the three builders take them. The returned list
// serves the current year only, checks residence permits and ends with the
// remark; the others take any configured year and end with the validity.
void RegReviewBuild(TReportForm& form, const QString& orgId, const QString& yearText, const QString& unit,
                    const QString& sport, const QString& extra, const RegReviewVariant& variant,
                    RegReviewColumns set)
{
    const bool returned = set == RegReviewColumns::Returned;
    TRegListBuild b(form, orgId, yearText, unit, sport, extra);
    b.LoadOrgTitle();
    if (!b.SettleYear(returned ? TRegYearRule::NewestEnabled : TRegYearRule::Configured))
        return;
    if (returned)
        b.CheckResidencePermit();

    b.SetListTitle(QString::fromUtf8(variant.Title));
    b.Filter += QString::fromUtf8(variant.StateCondition);
    b.Filter += QString::fromUtf8(variant.TypeCondition);
    RegReviewSetColumns(b, set);

    b.ApplyUnit();
    b.ApplySport();
    b.GroupFields = unit.isEmpty() ? QStringLiteral("fDBDW") : QString();

    // The returned list counts with its own WHERE clause, athlete types
    // included, so the guard refuses only what the list would hold.
    if (!b.GuardSize())
        return;

    b.Select = TRegListBuild::JoinColumns(TRegListBuild::CommonColumns(),
                             returned ? b.ComputedColumns(TRegRemarkForm::ReviewWithAgreement) : b.ComputedColumns());
    b.Order = QStringLiteral(" order by a.fDBDW,a.fCSXM,a.fXM");
    b.WriteList();
}

const char* const kRegReviewReturnedState = " and a.Status>=2 and Approve_Back>0 ";
const char* const kRegReviewDeclaredState = " and b.OP_Flag>=1 and b.fDeclared=1 ";
const char* const kRegReviewPassedState = " and b.OP_Flag=11 and b.fOK<>0 ";

}  // namespace

void TReportForm::BuildReturnedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                    const QString& sportName, const QString& extraCondition)
{
    const RegReviewVariant first{"青少年运动员首次注册审核退回名单", kRegReviewReturnedState, " and a.ftype=0 "};
    const RegReviewVariant confirm{"青少年运动员年度确认审核退回名单", kRegReviewReturnedState, " and a.ftype=1 "};
    RegReviewBuild(*this, orgId, yearText, unitName, sportName, extraCondition, kind == 0 ? first : confirm,
                   RegReviewColumns::Returned);
}

void TReportForm::BuildReviewResultList(const QString& orgId, int kind, const QString& yearText,
                                        const QString& unitName, const QString& sportName,
                                        const QString& extraCondition)
{
    // The dispatch passes 0 and 1; any other kind reads as annual confirmation.
    const RegReviewVariant first{"青少年运动员首次注册审核结果清单", kRegReviewDeclaredState, " and b.ftype=0 "};
    const RegReviewVariant confirm{"青少年运动员年度确认审核结果清单", kRegReviewDeclaredState, " and b.ftype=1 "};
    RegReviewBuild(*this, orgId, yearText, unitName, sportName, extraCondition, kind == 0 ? first : confirm,
                   RegReviewColumns::Result);
}

void TReportForm::BuildApprovedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                    const QString& sportName, const QString& extraCondition)
{
    // Under "注册协议" these lists show the registration agreement, as the
    // review-result lists do under the same header.
    if (kind == 0) {
        const RegReviewVariant v{"青少年运动员首次注册审核通过名单", kRegReviewPassedState, " and b.ftype=0 "};
        RegReviewBuild(*this, orgId, yearText, unitName, sportName, extraCondition, v, RegReviewColumns::Result);
    } else if (kind == 1) {
        const RegReviewVariant v{"青少年运动员年度确认审核通过名单", kRegReviewPassedState, " and b.ftype=1 "};
        RegReviewBuild(*this, orgId, yearText, unitName, sportName, extraCondition, v, RegReviewColumns::Result);
    } else {
        const RegReviewVariant v{"青少年运动员年度注册合格名单", kRegReviewPassedState, " and b.ftype in (0,1) "};
        RegReviewBuild(*this, orgId, yearText, unitName, sportName, extraCondition, v, RegReviewColumns::Annual);
    }
}
