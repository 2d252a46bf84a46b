// School and club review-result, approved, returned and non-local lists.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"
#include "Json.h"
#include "RVEFrame.h"

namespace {

// The school and club athletes (type 16) with their unit record h, which the
// host's extra condition may test (h.AdminUnit).
QString RegSchoolReviewFrom(const TRegListBuild& b)
{
    // The year is part of the table name, so b.Year must be settled before this text is built. The
    // left joins keep athletes who have no declaration, ID card or unit row. Units are matched by
    // organisation and name, so an athlete whose fDBDW differs from fUnitName gets nulls for h,
    // and a condition on h.AdminUnit then drops that row.
    return QStringLiteral(" from  ((tbAthlete_Info a left outer join tbAthlete_Declared_") + b.Year
           + QStringLiteral(" b on a.OrgID=b.OrgID and a.fGLID=b.fGLID ) ")
           + QStringLiteral(" left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ) ")
           + QStringLiteral(" left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ");
}

// The organisation, the list's base condition in place of the frame's
// athlete types, then the filter text.
QString RegSchoolReviewWhere(const TRegListBuild& b, const QString& baseCondition)
{
    // Base condition and filter are appended as they stand, so each non-empty piece must bring its
    // own leading " and ".
    return QStringLiteral(" where a.OrgID=") + TRegListBuild::Quoted(b.OrgId) + baseCondition + b.Filter;
}

// Passed to both the size check and the final query; the two must receive the same base condition
// or the count describes another list.
const QString kRegSchoolReviewType16 = QStringLiteral(" and a.AthleteType=16 ");
// Rows with a null fSFSWHJ fail the comparison and stay out of the non-local list.
const QString kRegSchoolReviewNonLocalBase = QStringLiteral(" and a.AthleteType=16 and a.fSFSWHJ>0 ");
// Sorting by fCSXM first keeps the rows of one group together, since fCSXM is also the grouping
// field.
const QString kRegSchoolReviewOrder = QStringLiteral(" order by a.fCSXM,a.fDBDW,a.fXM");
const QString kRegSchoolReviewTitleHead = QStringLiteral("中小学及俱乐部运动员");

// The count runs over the list's own sources and conditions.
bool RegSchoolReviewGuardSize(TRegListBuild& b, const QString& baseCondition)
{
    // An unready year stops the build here with no query and no message from this function.
    if (!b.YearReady())
        return false;
    // Built from the same two helpers as RegSchoolReviewWrite, so a condition added to either
    // helper reaches the count and the list alike.
    const QString sql = QStringLiteral(" select Count(*) as Counts ") + RegSchoolReviewFrom(b)
                        + RegSchoolReviewWhere(b, baseCondition);
    TRVE_Frame* frame = b.Form.myRVE;
    const JsonValue* rows = frame->OpenSqlRows(QStringLiteral("Counts"), sql);
    // The limit applies only when neither unit nor sport narrows the list: 5000 rows pass and 5001
    // are refused, while 6000 rows with a unit given still pass. A null result also passes,
    // because the row test is skipped.
    if (rows && frame->RowInt(rows, 0, QStringLiteral("Counts")) > 5000 && b.Unit.isEmpty() && b.Sport.isEmpty()) {
        b.Refuse(QStringLiteral("数据量太大，请选择单位或项目查询！"));
        return false;
    }
    return true;
}

void RegSchoolReviewWrite(TRegListBuild& b, const QString& baseCondition)
{
    // Checked again because the table name in the query depends on the year.
    if (!b.YearReady())
        return;
    // Select, Order, the column texts, grouping and title must all be filled in by now; this
    // function only joins them and hands them to the form.
    const QString sql = QStringLiteral("select ") + b.Select + RegSchoolReviewFrom(b)
                        + RegSchoolReviewWhere(b, baseCondition) + b.Order;
    b.Form.ShowStandardTable(sql, b.Fields, b.Headers, b.Spec, b.GroupFields, b.Title, b.SubTitle, QString(), 0, 1,
                             36);
}

// The two column sets of the review lists; N is the non-local title.
struct RegSchoolReviewColumns {
    // Fields, headers and spec are parallel semicolon lists matched by position. Adding or
    // removing a column means changing all three, with the non-local title counted as one header.
    const char* fields;
    // Ends with a semicolon, and headersAfter starts with one, so the title drops in between as a
    // single header. In the first set that gives 14 + 1 + 2 = 17 headers for 17 fields.
    const char* headersBefore;  // up to the non-local header
    const char* headersAfter;
    const char* spec;
};

const RegSchoolReviewColumns kRegSchoolReviewSet{
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;",
    ";优秀队;申报审核状态",
    "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140",
};

// Differs from the set above in showing zclb instead of yxdbz, with a wider unit column.
const RegSchoolReviewColumns kRegSchoolReviewAnnualSet{
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;zclb;spjg",
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;",
    ";类别;申报审核状态",
    "56;96QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;48C;140",
};

const RegSchoolReviewColumns kRegSchoolReviewReturnedSet{
    "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;",
    ";优秀队;类别;状态;备注",
    "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160",
};

// Has no yxdbz column, so it holds 16 entries where the other returned set holds 17.
const RegSchoolReviewColumns kRegSchoolReviewAnnualReturnedSet{
    "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;",
    ";类别;状态;备注",
    "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160",
};

// The organisation title with a default non-local title of the list's own:
// only a non-empty NonLocal_Title replaces it.
void RegSchoolReviewLoadOrgTitle(TRegListBuild& b, const QString& nonLocalDefault)
{
    // Set before the query so that a missing organisation row still leaves a usable header text.
    b.NonLocalTitle = nonLocalDefault;
    TRVE_Frame* frame = b.Form.myRVE;
    const QString sql =
        QStringLiteral("select OrgName,NonLocal_Title from Info_Org a where a.OrgID=") + TRegListBuild::Quoted(b.OrgId);
    const JsonValue* rows = frame->OpenSqlRows(QStringLiteral("OrgName;NonLocal_Title"), sql);
    // Without a row, OrgName keeps its earlier value and the default title stands.
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    b.OrgName = frame->RowText(rows, 0, QStringLiteral("OrgName"));
    const QString nonLocal = frame->RowText(rows, 0, QStringLiteral("NonLocal_Title"));
    if (!nonLocal.isEmpty())
        b.NonLocalTitle = nonLocal;
}

void RegSchoolReviewSetColumns(TRegListBuild& b, const RegSchoolReviewColumns& set)
{
    b.Fields = QString::fromUtf8(set.fields);
    // Copies the non-local title into the header text, so the organisation title must be loaded
    // first; a later change to NonLocalTitle would not show.
    b.Headers = QString::fromUtf8(set.headersBefore) + b.NonLocalTitle + QString::fromUtf8(set.headersAfter);
    b.Spec = QString::fromUtf8(set.spec);
}

// One variant of the review-result, approved and non-local lists.
struct RegSchoolReviewVariant {
    const char* listTitle;  // after "中小学及俱乐部运动员"
    // Appended to Filter unchanged, hence the leading " and " in each variant.
    const char* kindCondition;
    // Points to one of the file's constant sets and does not own it.
    const RegSchoolReviewColumns* columns;
};

// Review-result, approved and non-local lists: configured year, no operator
// or residence-permit check, no remark column.
void RegSchoolReviewBuildResultLike(TReportForm& form, const QString& orgId, const QString& yearText,
                                    const QString& unitName, const QString& sportName, const QString& extra,
                                    const RegSchoolReviewVariant& variant, const QString& nonLocalDefault,
                                    const QString& baseCondition, bool sportEndsSections)
{
    TRegListBuild b(form, orgId, yearText, unitName, sportName, extra);
    RegSchoolReviewLoadOrgTitle(b, nonLocalDefault);
    // A failed year ends the build before any text that uses the year is assembled.
    if (!b.SettleYear(TRegYearRule::Configured))
        return;
    // Added to the caller's extra condition already in Filter, so both apply together.
    b.Filter += QString::fromUtf8(variant.kindCondition);
    RegSchoolReviewSetColumns(b, *variant.columns);
    b.ApplyUnit();
    b.ApplySport();
    b.GroupFields = QStringLiteral("fCSXM");
    // A chosen unit always removes the grouping; a chosen sport does so only when
    // sportEndsSections is set. With a sport but no unit, the approved list stays grouped by fCSXM
    // and the non-local list does not.
    if (!unitName.isEmpty() || (sportEndsSections && !sportName.isEmpty()))
        b.GroupFields.clear();
    // Runs after the kind, unit and sport steps so that the count sees the finished filter.
    if (!RegSchoolReviewGuardSize(b, baseCondition))
        return;
    b.Select = TRegListBuild::CommonColumns() + QLatin1Char(',') + b.ComputedColumns();
    b.Order = kRegSchoolReviewOrder;
    b.SetListTitle(kRegSchoolReviewTitleHead + QString::fromUtf8(variant.listTitle));
    RegSchoolReviewWrite(b, baseCondition);
}

// A negative kind is the annual registration over both phases; a positive
// kind other than 1 is read as the annual confirmation.
int RegSchoolReviewKindRow(int kind)
{
    // Maps -1 to 0, 0 to 1, and both 1 and 5 to 2. The result is always 0 to 2, so a variant table
    // indexed by it needs three rows in the order annual, first registration, confirmation.
    return kind < 0 ? 0 : (kind == 0 ? 1 : 2);
}

}  // namespace

void TReportForm::BuildSchoolReturnedList(const QString& orgId, int kind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    // Row order follows RegSchoolReviewKindRow. The annual row accepts both ftype values and uses
    // the column set without yxdbz.
    static const RegSchoolReviewVariant variants[] = {
        {"注册审核退回名单", " and a.ftype in (0,1) ", &kRegSchoolReviewAnnualReturnedSet},
        {"首次注册审核退回名单", " and a.ftype=0 ", &kRegSchoolReviewReturnedSet},
        {"年度确认审核退回名单", " and a.ftype=1 ", &kRegSchoolReviewReturnedSet},
    };
    const RegSchoolReviewVariant& variant = variants[RegSchoolReviewKindRow(kind)];

    TRegListBuild b(*this, orgId, yearText, unitName, sportName, extraCondition);
    b.LoadOrgTitle();
    // Uses the newest-enabled rule, where the other school review lists use the configured year;
    // this is one reason the list has its own build sequence.
    if (!b.SettleYear(TRegYearRule::NewestEnabled))
        return;
    b.CheckResidencePermit();
    // Approve_Back carries no table prefix, so the query relies on just one of the joined tables
    // having that column.
    b.Filter += QStringLiteral(" and a.Status>=2 and Approve_Back>0 ");
    b.Filter += QString::fromUtf8(variant.kindCondition);
    RegSchoolReviewSetColumns(b, *variant.columns);
    b.ApplyUnit();
    b.ApplySport();
    // Only a unit removes the grouping here; choosing a sport alone keeps it.
    b.GroupFields = unitName.isEmpty() ? QStringLiteral("fCSXM") : QString();
    if (!RegSchoolReviewGuardSize(b, kRegSchoolReviewType16))
        return;
    // The remark form is passed because both returned column sets end with a remark field, which
    // the result-like lists do not show.
    b.Select = TRegListBuild::CommonColumns() + QLatin1Char(',')
               + b.ComputedColumns(TRegRemarkForm::ReviewWithHousehold);
    b.Order = kRegSchoolReviewOrder;
    b.SetListTitle(kRegSchoolReviewTitleHead + QString::fromUtf8(variant.listTitle));
    RegSchoolReviewWrite(b, kRegSchoolReviewType16);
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
    // The final false keeps the grouping when only a sport is chosen.
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition,
                                   variants[RegSchoolReviewKindRow(kind)], QStringLiteral("外地户籍"),
                                   kRegSchoolReviewType16, false);
}

void TReportForm::BuildSchoolReviewResultList(const QString& orgId, int kind, const QString& yearText,
                                              const QString& unitName, const QString& sportName,
                                              const QString& extraCondition)
{
    // Status>=2 takes in waiting (2), refused (3) and approved (4) registrations, so the approved
    // list for the same kind and year is a subset of this one.
    static const RegSchoolReviewVariant variants[] = {
        {"注册审核结果清单", " and a.Status>=2 and a.ftype in (0,1)  ", &kRegSchoolReviewAnnualSet},
        {"首次注册审核结果清单", " and a.Status>=2 and a.ftype=0 ", &kRegSchoolReviewSet},
        {"年度确认审核结果清单", " and a.Status>=2 and a.ftype=1 ", &kRegSchoolReviewSet},
    };
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition,
                                   variants[RegSchoolReviewKindRow(kind)], QStringLiteral("外地户籍"),
                                   kRegSchoolReviewType16, false);
}

void TReportForm::BuildSchoolNonLocalList(const QString& orgId, int, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition)
{
    // One list over both phases, whatever the kind.
    static const RegSchoolReviewVariant variant{"注册省外户籍名单", " and a.Status>=2 and a.ftype in (0,1)  ",
                                                &kRegSchoolReviewAnnualSet};
    // The non-local base condition goes to both count and list. The final true drops the grouping
    // once a sport is chosen, and the default header differs from the one used by the two lists
    // above.
    RegSchoolReviewBuildResultLike(*this, orgId, yearText, unitName, sportName, extraCondition, variant,
                                   QStringLiteral("省外户籍"), kRegSchoolReviewNonLocalBase, true);
}
