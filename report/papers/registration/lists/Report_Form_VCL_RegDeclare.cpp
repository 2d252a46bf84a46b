// Pending-review, declaration-summary and incomplete lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

namespace {

// The pending-review and incomplete lists show the same columns for both
// kinds; the non-local title stands between the two halves of the headers.
const char* const kRegDeclareReviewFields =
    "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark";
// These 12 headings, the non-local title and the 4 of the tail make 17, the count of the review
// fields and of the widths. The semicolon at the end here and the one opening the tail keep the
// title a cell of its own.
const char* const kRegDeclareReviewHeadersHead =
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;";
const char* const kRegDeclareReviewHeadersTail = ";优秀队;类别;状态;备注";
const char* const kRegDeclareReviewSpec = "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160";

// The four texts describe one set of columns and must change together: headersHead ends with a
// semicolon, headersTail begins with one, and the non-local title goes between them.
struct RegDeclareSummaryLayout {
    const char* fields;
    const char* headersHead;
    const char* headersTail;
    const char* spec;
};

// 17 columns: 12 headings in the head, the non-local title and 4 in the tail.
const RegDeclareSummaryLayout kRegDeclareSummaryFirst{
    "fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;clzt;fxtxmc",
    "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;",
    ";优秀队;学籍年级;状态;就读学校",
    "48;48QKC;48QKC;28C;106C;64C;32C;32C;32C;32C;130C;56C;32BC;32C;70C;60C;130",
};

// 20 columns: 15 headings in the head, the non-local title and 4 in the tail.
const RegDeclareSummaryLayout kRegDeclareSummaryAnnual{
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;FBKDD;"
    "clzt;fxtxmc",
    "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;",
    ";优秀队;学籍年级;状态;就读学校",
    "48;48QKC;48QKC;28C;106C;32C;56C;40C;28C;28C;28C;28C;130C;56C;32C;28BC;28C;70C;60C;130",
};

// Unit comes first because the pending and incomplete lists group by fDBDW, and rows of one unit
// must stand together for that.
const char* const kRegDeclareUnitOrder = " order by a.fDBDW,a.fCSXM,a.fXM";

void RegDeclareReviewColumns(TRegListBuild& build)
{
    build.Fields = QString::fromUtf8(kRegDeclareReviewFields);
    build.Headers = QString::fromUtf8(kRegDeclareReviewHeadersHead) + build.NonLocalTitle
                    + QString::fromUtf8(kRegDeclareReviewHeadersTail);
    build.Spec = QString::fromUtf8(kRegDeclareReviewSpec);
}

// Any kind other than 0 is taken as 1, so -1 would not mean both here; the dispatch table passes
// just 0 and 1 to the two callers.
QString RegDeclareTypeCondition(int kind)
{
    return kind == 0 ? QStringLiteral(" and a.ftype=0 ") : QStringLiteral(" and a.ftype=1 ");
}

// An athlete is incomplete when any one document is missing; the permit
// counts only where the organisation collects permits.
QString RegDeclareIncompleteCondition(bool residencePermit)
{
    // The outer parentheses hold the or-chain together. Without them "and" would bind tighter, and
    // a row with Have_IDCard=0 would pass whatever the year, unit or type conditions say.
    QString condition = QStringLiteral(" and ( ") + QStringLiteral(" Have_Photo=0 ")
                        + QStringLiteral(" or Have_FingerPrint=0 ") + QStringLiteral(" or Have_IDCard=0 ")
                        + QStringLiteral(" or Have_Agreement1=0 ") + QStringLiteral(" or Have_SchollCard=0 ");
    // Only athletes with a non-zero fSFSWHJ can lack a permit; for others a missing one does not
    // make the row incomplete.
    if (residencePermit)
        condition += QStringLiteral(" or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 )");
    return condition + QStringLiteral(" )");
}

// Both placeholders are filled in one arg call, so a value that itself contains %1 is not expanded
// again. The result starts with " and", ready to be appended to a filter.
QString RegDeclareEquals(const char* column, const QString& value)
{
    return QStringLiteral(" and %1=%2").arg(QLatin1String(column), TRegListBuild::Quoted(value));
}

// Operators of roles 20 and 34 see only their own unit (and role 34 only its
// second-level unit), whatever the host's condition holds and whichever unit
// they name: the sub-title keeps what the operator chose or the host implied.
void RegDeclareSummaryUnit(TRegListBuild& build)
{
    const bool bound = build.StaffType == 20 || build.StaffType == 34;
    // Only the sub-title differs between these branches for a bound operator. With no unit chosen
    // and no fdbdw= in the host's condition, an operator of unit A and second-level unit B gets
    // "单位：A-B" appended.
    if (!build.Unit.isEmpty()) {
        build.ApplyUnit();
        if (bound && !build.OperatorUnitDeclare.isEmpty())
            build.SubTitle += QLatin1Char('-') + build.OperatorUnitDeclare;
    } else if (bound && !build.ExtraContains(QStringLiteral("fdbdw="))) {
        build.SubTitle += QStringLiteral("单位：") + build.OperatorUnit;
        if (!build.OperatorUnitDeclare.isEmpty())
            build.SubTitle += QLatin1Char('-') + build.OperatorUnitDeclare;
    }
    // Added on top of whatever ApplyUnit did, so a bound operator who names another unit is still
    // held to his own.
    if (bound) {
        build.Filter += RegDeclareEquals("a.fDBDW", build.OperatorUnit);
        // Role 34 gets the second-level condition even when OperatorUnitDeclare is empty, which
        // keeps the list from widening to the whole unit. Role 20 gets it only when a second-level
        // unit is set.
        if (build.StaffType == 34 || !build.OperatorUnitDeclare.isEmpty())
            build.Filter += RegDeclareEquals("a.fDBDW2", build.OperatorUnitDeclare);
    }
    // Grouping drops what is already fixed. An unbound operator without a unit gets unit and
    // sport, and a chosen or bound unit leaves the sport.
    build.GroupFields = build.Unit.isEmpty() && !bound ? QStringLiteral("fDBDW;fCSXM") : QStringLiteral("fCSXM");
    build.ApplySport();
    // A chosen sport overrides the grouping above, leaving the unit, even for a bound operator.
    if (!build.Sport.isEmpty())
        build.GroupFields = QStringLiteral("fDBDW");
}

}  // namespace

// Lists athletes whose Status is exactly 2, in the newest enabled year. The filter, columns and
// grouping are gathered in build first, and WriteList turns them into the table at the end.
void TReportForm::BuildPendingReviewList(const QString& orgId, int kind, const QString& yearText,
                                         const QString& unitName, const QString& sportName,
                                         const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::NewestEnabled))
        return;
    build.CheckResidencePermit();
    build.Filter += QStringLiteral(" and a.Status=2  ") + RegDeclareTypeCondition(kind);
    RegDeclareReviewColumns(build);
    build.GroupFields = QStringLiteral("fDBDW");
    build.ApplyUnit();
    build.ApplySport();
    // With one unit chosen, a group per unit would be a single group, so grouping is switched off.
    if (!unitName.isEmpty())
        build.GroupFields.clear();
    // Comes after the unit and sport have been applied, so a narrower choice is already in the
    // filter when the size is judged.
    if (!build.GuardSize())
        return;
    build.Select = TRegListBuild::CommonColumns() + QLatin1Char(',')
                   + build.ComputedColumns(TRegRemarkForm::ReviewWithHousehold);
    build.Order = QString::fromUtf8(kRegDeclareUnitOrder);
    build.SetListTitle(kind == 0 ? QStringLiteral("青少年运动员首次注册待审核名单")
                                 : QStringLiteral("青少年运动员年度确认待审核名单"));
    build.WriteList();
}

void TReportForm::BuildDeclaredSummary(const QString& orgId, int kind, const QString& yearText,
                                       const QString& unitName, const QString& sportName,
                                       const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    // Of the three lists here only this one checks the operator, and only this one goes on to
    // limit rows by StaffType and the operator's units in RegDeclareSummaryUnit.
    if (!build.CheckOperator())
        return;
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::Configured))
        return;
    // Needed because each later choice tests only for kind 0; without this check a kind of -1
    // would quietly print the annual list.
    if (kind != 0 && kind != 1) {
        build.Refuse(QStringLiteral("统计类别未定义！"));
        return;
    }
    // The type is read from the declaration row (b.ftype), while the other two lists read the
    // athlete row (a.ftype).
    build.Filter += kind == 0 ? QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0 ")
                              : QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1 ");
    const RegDeclareSummaryLayout& layout = kind == 0 ? kRegDeclareSummaryFirst : kRegDeclareSummaryAnnual;
    build.Fields = QString::fromUtf8(layout.fields);
    build.Headers = QString::fromUtf8(layout.headersHead) + build.NonLocalTitle + QString::fromUtf8(layout.headersTail);
    build.Spec = QString::fromUtf8(layout.spec);
    RegDeclareSummaryUnit(build);
    if (!build.GuardSize())
        return;
    // a.FBKDD is requested as an extra column because both summary layouts show it.
    build.Select =
        TRegListBuild::CommonColumns(QStringLiteral("a.FBKDD")) + QLatin1Char(',') + build.ComputedColumns();
    // Sport comes before unit, matching the grouping by fCSXM. Once a single sport is chosen the
    // rows fall in unit order, which suits the grouping by fDBDW.
    build.Order = QStringLiteral(" order by a.fCSXM,a.fDBDW,a.fXM");
    build.SetListTitle(kind == 0 ? QStringLiteral("青少年运动员首次注册申报汇总表")
                                 : QStringLiteral("青少年运动员年度确认申报汇总表"));
    build.WriteList();
}

// Takes every status from 2 up, where the pending list takes 2 alone, and keeps the rows that lack
// at least one document. It shares the review columns with that list, but its remark is built in
// the missing-documents form.
void TReportForm::BuildIncompleteList(const QString& orgId, int kind, const QString& yearText,
                                      const QString& unitName, const QString& sportName,
                                      const QString& extraCondition)
{
    TRegListBuild build(*this, orgId, yearText, unitName, sportName, extraCondition);
    build.LoadOrgTitle();
    if (!build.SettleYear(TRegYearRule::NewestEnabled))
        return;
    // Has to run before the filter line below, which reads ResidencePermit to decide whether a
    // missing permit counts.
    build.CheckResidencePermit();
    build.Filter += QStringLiteral(" and status>=2 ") + RegDeclareIncompleteCondition(build.ResidencePermit)
                    + RegDeclareTypeCondition(kind);
    RegDeclareReviewColumns(build);
    build.GroupFields = QStringLiteral("fDBDW");
    build.ApplyUnit();
    build.ApplySport();
    if (!unitName.isEmpty())
        build.GroupFields.clear();
    build.Select = TRegListBuild::CommonColumns() + QLatin1Char(',')
                   + build.ComputedColumns(TRegRemarkForm::MissingDocuments);
    build.Order = QString::fromUtf8(kRegDeclareUnitOrder);
    build.SetListTitle(kind == 0 ? QStringLiteral("青少年运动员首次注册资料不全名单")
                                 : QStringLiteral("青少年运动员年度确认资料不全名单"));
    build.WriteList();
}
