// Application lists: sport transfers, unit exchanges, double scoring.
#include "Report_Form_VCL.h"

#include "RegListFrame.h"

namespace {

// Holds what differs between the three lists; RegApplyBuild supplies the rest. Fields and Widths
// are parallel semicolon lists, and the headers must come to the same count once the shared tail
// is added, so a column added to one has to be added to all three.
struct RegApplyVariant {
    // Compared with b.fChangeType, so 0, 1 and 7 here are stored codes and not list positions.
    int ChangeType;
    const char* Title;
    const char* Fields;
    // Ends in a semicolon because the non-local title is appended straight after it as the next
    // heading.
    const char* HeaderHead;
    const char* Widths;
    // Must be true for a list whose Fields name fXYJFDW and fXYQX as worked out by
    // RegApplyChangeColumns, which adds those aliases only on this flag.
    bool ScoringColumns;
};

// 13 fields and 13 widths; the 10 headings here gain 3 in RegApplyBuild.
const RegApplyVariant kRegApplyTransfer{
    0, "青少年运动员申请转项名单", "fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
    "姓名;性别;单位;原项目;申请转项;审核状态;注册\r时间;参赛\r年龄;身份证号;身份证\r有效期;",
    "56;32C;64QKC;64C;56C;60C;56C;32C;120C;50C;32BC;32C;160", false};
// For this change type fCSXMOld is shown under the heading for the former unit, while the transfer
// list shows the same column as the former sport.
const RegApplyVariant kRegApplyExchange{
    1, "青少年运动员申请交流名单",
    "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
    "姓名;性别;项目;原单位;交流单位;截止时间;审核状态;注册\r时间;参赛\r年龄;身份证号;身份证\r有效期;",
    "56;32C;64QKC;64C;80C;48C;60C;56C;32C;120C;50C;32BC;32C;160", true};
const RegApplyVariant kRegApplyDoubleScoring{
    7, "青少年运动员申请双计分名单",
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC",
    "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;计分比例\r(%);审核状态;",
    "56;64QKC;64QKC;32C;96C;32C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160", true};

// Relies on the aliases a for the athlete table and b for the year's declaration table, which
// RegApplyBuild sets up. ChangeStatus follows b.fChangeDeclared: 4 or more reads as approved, 3 as
// rejected and the rest as waiting. With 3, EventNew still shows the requested value; with 4 it
// shows the old one in parentheses.
QString RegApplyChangeColumns(bool scoring)
{
    QString columns = QStringLiteral(
        "b.fCSXMOld,b.fCSXMNew,"
        "case when b.fChangeDeclared>=4 then '('+b.fCSXMOld+')' when b.fChangeDeclared in (2,3) then b.fCSXMNew "
        "else ' ' end as EventNew,"
        "case when b.fChangeDeclared>=4 then '审核通过' when b.fChangeDeclared=3 then '审核否决' else '待审核' end "
        "as ChangeStatus,"
        "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ");
    if (!scoring)
        return columns;
    // Until approval the unit comes from the application's fCSXMNew and the end date stays blank.
    // After approval both come from the athlete row: type 7 reads fXYJFDW and fXYQX, type 1 reads
    // fDBDW and fJLJZSJ. The raw code goes out as ScoreType1 because the alias ScoreType is taken
    // by the text below.
    columns += QStringLiteral(
        ",a.ScoreType as ScoreType1,"
        "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYJFDW "
        "when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fDBDW "
        "when b.fChangeType in (7,1) then b.fCSXMNew else a.fXYJFDW end as fXYJFDW,"
        "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYQX "
        "when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fJLJZSJ else '' end as fXYQX,");
    // The arg call applies to this literal alone, before it is appended, so the columns gathered
    // so far are not searched for placeholders. A code without a branch, such as 6, gives the
    // unknown label.
    columns += QStringLiteral("case a.ScoreType when 0 then '正常计分' when 1 then '省队市办' when 2 then '项目示范基地' "
                              "when 3 then '交流双计' when 4 then %1 when 5 then '协议计分' when 7 then '联合培养计分' "
                              "else '未知类别' end as ScoreType,a.fJFBL")
                   .arg(TRegListBuild::Quoted(TRegListBuild::RegionalScoreLabel()));
    return columns;
}

// The one body of the three lists. Every kind lists both registration
// kinds: the dispatch passes 2 and -1, and 0 or 1 would name no list of
// their own.
void RegApplyBuild(TReportForm& form, const QString& orgId, const QString& yearText, const QString& unit,
                   const QString& sport, const QString& extra, const RegApplyVariant& v)
{
    TRegListBuild b(form, orgId, yearText, unit, sport, extra);
    b.LoadOrgTitle();
    if (!b.SettleYear(TRegYearRule::Configured))
        return;

    // Conditions on b drop athletes without a declaration row, although the join below is a left
    // outer one.
    b.Filter += QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1  and b.fChangeDeclared>=2 ");
    b.Filter += QStringLiteral(" and b.fChangeType=") + QString::number(v.ChangeType);
    b.Filter += QStringLiteral(" and b.ftype in (0,1) ");
    b.ApplyUnit();
    b.ApplySport();

    b.SetListTitle(QString::fromUtf8(v.Title));
    b.Fields = QString::fromUtf8(v.Fields);
    // For transfers this makes 10 + 3 = 13 headings, matching the 13 fields.
    b.Headers = QString::fromUtf8(v.HeaderHead) + b.NonLocalTitle + QStringLiteral(";优秀队;就读学校");
    b.Spec = QString::fromUtf8(v.Widths);
    // Cleared after the unit and sport are applied, so the table gets no group fields whatever was
    // set earlier.
    b.GroupFields.clear();
    b.Select = TRegListBuild::JoinColumns(TRegListBuild::JoinColumns(TRegListBuild::CommonColumns(), b.ComputedColumns()),
                            RegApplyChangeColumns(v.ScoringColumns));
    b.Order = QStringLiteral(" order by a.fDBDW,a.fCSXM,a.fXM");
    // The year becomes part of a table name below (2024 would give tbAthlete_Declared_2024), so
    // this check has to come before the query text is put together.
    if (!b.YearReady())
        return;
    // These lists join the declaration table with both keys in parentheses.
    const QString from = QStringLiteral(" from tbAthlete_Info a left outer join tbAthlete_Declared_%1 b on "
                                        "(a.OrgID=b.OrgID and a.fGLID=b.fGLID) left outer join tbAthlete_IDCard c "
                                        "on a.fGLID=c.fGlid ")
                             .arg(b.Year);
    form.ShowStandardTable(QStringLiteral("select ") + b.Select + from + b.WhereClause() + b.Order, b.Fields,
                           b.Headers, b.Spec, b.GroupFields, b.Title, b.SubTitle, QString(), 0, 1, 36);
}

}  // namespace

// The unnamed int is the kind from the dispatch table and has no effect; the change type comes
// from the variant.
void TReportForm::BuildTransferApplicationList(const QString& orgId, int, const QString& yearText,
                                               const QString& unitName, const QString& sportName,
                                               const QString& extraCondition)
{
    RegApplyBuild(*this, orgId, yearText, unitName, sportName, extraCondition, kRegApplyTransfer);
}

void TReportForm::BuildExchangeApplicationList(const QString& orgId, int, const QString& yearText,
                                               const QString& unitName, const QString& sportName,
                                               const QString& extraCondition)
{
    RegApplyBuild(*this, orgId, yearText, unitName, sportName, extraCondition, kRegApplyExchange);
}

void TReportForm::BuildDoubleScoringApplicationList(const QString& orgId, int, const QString& yearText,
                                                    const QString& unitName, const QString& sportName,
                                                    const QString& extraCondition)
{
    // The dispatch table may add a condition on b.fCSXMNew to extraCondition, which depends on the
    // declaration table keeping the alias b.
    RegApplyBuild(*this, orgId, yearText, unitName, sportName, extraCondition, kRegApplyDoubleScoring);
}
