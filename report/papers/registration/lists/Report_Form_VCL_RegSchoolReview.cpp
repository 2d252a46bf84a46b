// School and club review-result, approved, returned and non-local lists.
#include "Report_Form_VCL.h"

#include "RegSchoolRules.h"

namespace {

// The non-local list: the family's athletes with a household outside.
const QString kRegSchoolReviewNonLocalBase = QStringLiteral(" and a.AthleteType=16 and a.fSFSWHJ>0 ");
const QString kRegSchoolReviewTitleHead = QStringLiteral("中小学及俱乐部运动员");

// The two column sets of the review-result, approved and non-local lists;
// the returned lists take the family's list columns.
const RegSchoolColumnSet kRegSchoolReviewSet{
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;",
    ";优秀队;申报审核状态",
    "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140",
};

const RegSchoolColumnSet kRegSchoolReviewAnnualSet{
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;zclb;spjg",
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;",
    ";类别;申报审核状态",
    "56;96QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;48C;140",
};

// One variant of the review-result, approved and non-local lists.
struct RegSchoolReviewVariant {
    const char* listTitle;  // after "中小学及俱乐部运动员"
    const char* kindCondition;
    const RegSchoolColumnSet* columns;
};

// Review-result, approved and non-local lists: configured year, no operator
// or residence-permit check, no remark column.
void RegSchoolReviewBuildResultLike(TReportForm& form, const QString& orgId, const QString& yearText,
                                    const QString& unitName, const QString& sportName, const QString& extra,
                                    const RegSchoolReviewVariant& variant, const QString& nonLocalDefault,
                                    const QString& baseCondition, bool sportEndsSections)
{
    TRegListBuild b(form, orgId, yearText, unitName, sportName, extra);
    b.LoadOrgTitle(nonLocalDefault);
    if (!b.SettleYear(TRegYearRule::Configured))
        return;
    b.Filter += QString::fromUtf8(variant.kindCondition);
    RegSchoolApplyColumns(b, *variant.columns);
    b.ApplyUnit();
    b.ApplySport();
    b.GroupFields = QStringLiteral("fCSXM");
    if (!unitName.isEmpty() || (sportEndsSections && !sportName.isEmpty()))
        b.GroupFields.clear();
    if (!RegSchoolGuardSize(b, baseCondition))
        return;
    b.Select = TRegListBuild::CommonColumns() + QLatin1Char(',') + b.ComputedColumns();
    b.Order = RegSchoolOrder();
    b.SetListTitle(kRegSchoolReviewTitleHead + QString::fromUtf8(variant.listTitle));
    RegSchoolWriteList(b, baseCondition);
}

}  // namespace

void TReportForm::BuildSchoolReturnedList(const QString& orgId, int kind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    static const RegSchoolReviewVariant variants[] = {
        {"注册审核退回名单", " and a.ftype in (0,1) ", &RegSchoolListColumns(-1)},
        {"首次注册审核退回名单", " and a.ftype=0 ", &RegSchoolListColumns(0)},
        {"年度确认审核退回名单", " and a.ftype=1 ", &RegSchoolListColumns(0)},
    };
    const RegSchoolReviewVariant& variant = variants[RegSchoolKind(kind) + 1];

    TRegListBuild b(*this, orgId, yearText, unitName, sportName, extraCondition);
    b.LoadOrgTitle();
    if (!b.SettleYear(TRegYearRule::NewestEnabled))
        return;
    b.CheckResidencePermit();
    b.Filter += QStringLiteral(" and a.Status>=2 and Approve_Back>0 ");
    b.Filter += QString::fromUtf8(variant.kindCondition);
    RegSchoolApplyColumns(b, *variant.columns);
    b.ApplyUnit();
    b.ApplySport();
    b.GroupFields = unitName.isEmpty() ? QStringLiteral("fCSXM") : QString();
    if (!RegSchoolGuardSize(b))
        return;
    b.Select = TRegListBuild::CommonColumns() + QLatin1Char(',')
               + b.ComputedColumns(TRegRemarkForm::ReviewWithHousehold);
    b.Order = RegSchoolOrder();
    b.SetListTitle(kRegSchoolReviewTitleHead + QString::fromUtf8(variant.listTitle));
    RegSchoolWriteList(b);
}

void TReportForm::BuildSchoolApprovedList(const QString& orgId, int kind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    // Only approved registrations (state 4): waiting (2) and refused (3)
    // ones do not belong under "审核通过".
    static const RegSchoolReviewVariant variants[] = {
        {"注册审核通过名单", " and a.Status=4 and a.ftype in (0,1) ", &kRegSchoolReviewAnnualSet},
        {"首次注册审核通过名单", " and a.ftype=0 and a.Status=4 ", &kRegSchoolReviewSet},
        {"年度确认审核通过名单", " and a.ftype=1 and a.Status=4 ", &kRegSchoolReviewSet},
    };
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition,
                                   variants[RegSchoolKind(kind) + 1], QStringLiteral("外地户籍"),
                                   kRegSchoolType16, false);
}

void TReportForm::BuildSchoolReviewResultList(const QString& orgId, int kind, const QString& yearText,
                                              const QString& unitName, const QString& sportName,
                                              const QString& extraCondition)
{
    static const RegSchoolReviewVariant variants[] = {
        {"注册审核结果清单", " and a.Status>=2 and a.ftype in (0,1)  ", &kRegSchoolReviewAnnualSet},
        {"首次注册审核结果清单", " and a.Status>=2 and a.ftype=0 ", &kRegSchoolReviewSet},
        {"年度确认审核结果清单", " and a.Status>=2 and a.ftype=1 ", &kRegSchoolReviewSet},
    };
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition,
                                   variants[RegSchoolKind(kind) + 1], QStringLiteral("外地户籍"),
                                   kRegSchoolType16, false);
}

void TReportForm::BuildSchoolNonLocalList(const QString& orgId, int, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    // One list over both phases, whatever the kind.
    static const RegSchoolReviewVariant variant{"注册省外户籍名单", " and a.Status>=2 and a.ftype in (0,1)  ",
                                                &kRegSchoolReviewAnnualSet};
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition, variant,
                                   QStringLiteral("省外户籍"), kRegSchoolReviewNonLocalBase, true);
}
