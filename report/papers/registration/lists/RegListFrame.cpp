// The registration list frame.
#include "RegListFrame.h"

#include "DeploySettings.h"
#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"

namespace {

// A null result, a result that is no array and an empty array all count as no row, so callers test
// this before they read row 0.
bool RegFrameHasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

// Only ASCII 0 to 9 pass, so signs, blanks and full-width digits fail, and so does empty text.
// Length is not limited here; SettleYear leaves overflow to toInt.
bool RegFrameIsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "√" when the flag is set, else a blank.
QString RegFrameMark(const char* flag, const char* name)
{
    // A null flag fails the comparison and gives the blank. The alias a is built in, so only
    // columns of tbAthlete_Info can be marked: Have_Photo and photo give "case when a.Have_Photo>0
    // then '√' else ' ' end as photo".
    return QStringLiteral("case when a.%1>0 then '√' else ' ' end as %2")
        .arg(QLatin1String(flag), QLatin1String(name));
}

// An annual confirmation registered before 2014 is not asked for the
// household pages, the ruled school card or the permit.
const char* const RegFrameLater2013 = "(a.ftype=0 or (a.ftype=1 and left(a.fzcsj,4)>'2013'))";

// The else branch is '' and not null, because RemarkColumn adds the terms with + and one null
// would blank out the whole remark.
QString RegFrameTerm(const QString& condition, const char* text)
{
    return QStringLiteral("case when %1 then '%2' else '' end").arg(condition, QString::fromUtf8(text));
}

// Tests one bit of the Approve_Back mask. With Approve_Back=6, bits 2 and 4 give their text and
// bit 1 gives ''.
QString RegFrameBit(int bit, const char* text)
{
    return RegFrameTerm(QStringLiteral("(a.Approve_Back&%1)>0").arg(bit), text);
}

// The year rule carries its own parentheses, so its "or" stays inside when the condition is added
// with "and". A row with ftype=1 and fzcsj starting 2013 gives no term, one starting 2014 can;
// other kinds than 0 and 1 never do.
QString RegFrameRuled(const char* condition, const char* text)
{
    return RegFrameTerm(QLatin1String(RegFrameLater2013) + QStringLiteral(" and ") + QLatin1String(condition), text);
}

// Missing document, or in the review forms the flag asking for it again.
QString RegFrameDocument(bool review, const char* flag, const char* missing, int bit, const char* again)
{
    // The missing case stands first and wins: with Have_Photo=0 and bit 2 set, only the missing
    // text appears, not the request to take the photo again.
    QString sql = QStringLiteral("case when a.%1=0 then '%2'").arg(QLatin1String(flag), QString::fromUtf8(missing));
    if (review)
        sql += QStringLiteral(" when (a.Approve_Back&%1)>0 then '%2'").arg(QString::number(bit), QString::fromUtf8(again));
    return sql + QStringLiteral(" else '' end");
}

} // namespace

// Extra keeps the caller's condition unchanged while Filter grows from the same text as units and
// sports are added. Form is held by reference and must outlive the build.
TRegListBuild::TRegListBuild(TReportForm& form, const QString& orgId, const QString& yearText, const QString& unit,
                             const QString& sport, const QString& extraCondition)
    : Form(form), OrgId(orgId), Unit(unit), Sport(sport), Extra(extraCondition), Filter(extraCondition)
{
    // An empty Given makes SettleYear work from the newest enabled year plus Offset; otherwise the
    // given year is the one checked.
    const EnrollYearRequest request = ReadEnrollYearText(yearText);
    GivenYear = request.Given;
    YearOffset = request.Offset;
}

// Looks up the signed-in person within this organisation. StaffType and the unit texts are filled
// only when this succeeds, so builders read them after a true result.
bool TRegListBuild::CheckOperator()
{
    const QString sql =
        QStringLiteral("select a.Name,a.OrgSchoolID,a.StaffType,a.OrgUserPower,a.StaffType,a.Unit,a.UnitDeclare "
                       "from Info_Staff a where a.OrgID=%1 and a.StaffID=%2")
            .arg(Quoted(OrgId), Quoted(Form.myRVE->SessionStaffId));
    const JsonValue* rows =
        Form.myRVE->OpenSqlRows(QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;UnitDeclare"), sql);
    // Stays false when there is no row, since toInt is then not called. The one test below thus
    // covers a missing row as well as an empty or non-numeric role.
    bool whole = false;
    const int staffType =
        RegFrameHasRow(rows) ? Form.myRVE->RowText(rows, 0, QStringLiteral("StaffType")).trimmed().toInt(&whole) : 0;
    if (!whole) {
        Refuse(QStringLiteral("操作人员信息不明确！"));
        return false;
    }
    StaffType = staffType;
    OperatorUnit = Form.myRVE->RowText(rows, 0, QStringLiteral("Unit"));
    OperatorUnitDeclare = Form.myRVE->RowText(rows, 0, QStringLiteral("UnitDeclare"));
    // A person with two roles lists as the role signed in with, not as the other.
    Form.ApplySessionRole(StaffType, OperatorUnit);
    return true;
}

// Has to run before SetListTitle, which reads OrgName, and before the headers that take
// NonLocalTitle are put together.
void TRegListBuild::LoadOrgTitle(const QString& nonLocalDefault)
{
    const ReportOrg org = Form.ReportOrgTitle(OrgId, nonLocalDefault);
    OrgName = org.Name;
    NonLocalTitle = org.NonLocalTitle;
}

// Settles Year in one of three ways: a configured year as given, a given year equal to the newest
// enabled one, or the newest plus the offset. With newest 2024 and offset -1, Year becomes 2023.
// On refusal Year is left as it was.
bool TRegListBuild::SettleYear(TRegYearRule rule)
{
    // With no given year, the Configured rule falls through to the newest enabled year as well.
    if (!GivenYear.isEmpty() && rule == TRegYearRule::Configured) {
        // Enabled is not asked for here, so a year that is set up but closed can still be listed
        // under this rule.
        const QString sql = QStringLiteral("select top 1 OrgID,EnrollYear from Info_EnrollPara where OrgID=%1 and "
                                           "EnrollYear=%2")
                                .arg(Quoted(OrgId), Quoted(GivenYear));
        if (!RegFrameHasRow(Form.myRVE->OpenSqlRows(QStringLiteral("OrgID;EnrollYear"), sql))) {
            Refuse(QStringLiteral("系统中无此注册年度设置！"));
            return false;
        }
        Year = GivenYear;
        return true;
    }
    const QString sql = QStringLiteral("select top 1 OrgID,EnrollYear from Info_EnrollPara where OrgID=%1 and "
                                       "Enabled>0 order by EnrollYear desc")
                            .arg(Quoted(OrgId));
    const JsonValue* rows = Form.myRVE->OpenSqlRows(QStringLiteral("OrgID;EnrollYear"), sql);
    const QString newest = RegFrameHasRow(rows) ? Form.myRVE->RowText(rows, 0, QStringLiteral("EnrollYear")).trimmed()
                                                : QString();
    // A newest year that is no decimal year cannot complete a table name.
    bool whole = false;
    const int newestYear = newest.toInt(&whole);
    // Both tests are needed: toInt accepts a sign such as "+2024", which the digit test rejects,
    // and the digit test accepts a number too long for an int, which toInt rejects. No row leaves
    // the text empty and ends here too.
    if (!RegFrameIsDigits(newest) || !whole) {
        Refuse(QStringLiteral("系统中尚未设置注册年度！"));
        return false;
    }
    if (!GivenYear.isEmpty()) {
        if (GivenYear != newest) {
            Refuse(QStringLiteral("该类报表只能用于当前注册年度！"));
            return false;
        }
        Year = GivenYear;
        return true;
    }
    Year = QString::number(newestYear + YearOffset);
    return true;
}

// RemarkColumn reads ResidencePermit, so this runs before the remark is built. No row counts as
// not collecting permits.
void TRegListBuild::CheckResidencePermit()
{
    const QString sql = QStringLiteral("select Count(*) as Counts from Info_Athlete_Photo_Titles where orgid=%1 and "
                                       "AthleteType in (11,12,13) and lower(PhotoTitle)='have_residence_card'")
                            .arg(Quoted(OrgId));
    const JsonValue* rows = Form.myRVE->OpenSqlRows(QStringLiteral("Counts"), sql);
    ResidencePermit = RegFrameHasRow(rows) && Form.myRVE->RowInt(rows, 0, QStringLiteral("Counts")) > 0;
}

// Appends to both Filter and SubTitle, so a second call would repeat the unit in the heading. An
// empty unit leaves the list open to all units.
void TRegListBuild::ApplyUnit()
{
    if (Unit.isEmpty())
        return;
    Filter += QStringLiteral(" and a.fDBDW=") + Quoted(Unit);
    SubTitle += QStringLiteral("单位：") + Unit;
}

// The two leading blanks part the sport from the unit in the sub-title, so ApplyUnit goes first.
void TRegListBuild::ApplySport()
{
    if (Sport.isEmpty())
        return;
    Filter += QStringLiteral(" and a.fCSXM=") + Quoted(Sport);
    SubTitle += QStringLiteral("  项目：") + Sport + QStringLiteral("  ");
}

// Also refuses an empty Year, which is what remains when SettleYear was not run or refused.
bool TRegListBuild::YearReady()
{
    if (RegFrameIsDigits(Year))
        return true;
    Refuse(QStringLiteral("注册年度参数错误！"));
    return false;
}

// Counts with the same FROM and WHERE as the list, so every condition has to be in Filter before
// this call.
bool TRegListBuild::GuardSize(int limit)
{
    if (!YearReady())
        return false;
    const QString sql = QStringLiteral(" select Count(*) as Counts ") + FromClause() + WhereClause();
    const JsonValue* rows = Form.myRVE->OpenSqlRows(QStringLiteral("Counts"), sql);
    // Exactly limit rows still pass; with the default, 5001 is the first count refused. A chosen
    // unit or sport lets any size through, and a count that returns no row does not stop the list.
    if (RegFrameHasRow(rows) && Form.myRVE->RowInt(rows, 0, QStringLiteral("Counts")) > limit && Unit.isEmpty()
        && Sport.isEmpty()) {
        Refuse(QStringLiteral("数据量太大，请选择单位或项目查询！"));
        return false;
    }
    return true;
}

// FromClause starts with a blank but nothing parts Filter from Order, so Order brings its own
// leading blank. Select must not end in a comma.
QString TRegListBuild::ListSql() const
{
    return QStringLiteral("select ") + Select + FromClause() + WhereClause() + Order;
}

// The last step: Select, Order, the titles and the column texts are read as they stand now. When
// the year is refused, the message is already shown and no table follows.
void TRegListBuild::WriteList()
{
    if (!YearReady())
        return;
    Form.ShowStandardTable(ListSql(), Fields, Headers, Spec, GroupFields, Title, SubTitle, QString(), 0, 1, 36);
}

// Takes Year and OrgName at the time of the call, so SettleYear and LoadOrgTitle come first. Year
// 2024 gives a title starting "2024年度".
void TRegListBuild::SetListTitle(const QString& listTitle)
{
    Title = Year + QStringLiteral("年度") + OrgName + listTitle;
}

// Only shows the message; it does not end the build, so each caller has to return after it.
void TRegListBuild::Refuse(const QString& message)
{
    Form.ShowReportStop(message);
}

// The left joins keep athletes who have no declaration or ID card row; their b and c columns are
// then null, which the computed columns allow for.
QString TRegListBuild::FromClause() const
{
    // Only decimal digits complete the table name (see YearReady).
    const QString year = RegFrameIsDigits(Year) ? Year : QString();
    return QStringLiteral(" from tbAthlete_Info a left outer join tbAthlete_Declared_%1 b on a.OrgID=b.OrgID and "
                          "a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ")
        .arg(year);
}

// Filter follows the fixed conditions directly, so it is empty or starts with "and". Alternatives
// in it need parentheses, because a bare "or" would reach past the organisation and type
// conditions.
QString TRegListBuild::WhereClause() const
{
    return QStringLiteral(" where a.OrgID=") + Quoted(OrgId) + QStringLiteral(" and a.AthleteType in (11,12,13) ")
           + Filter;
}

// The result has no comma at either end. afterJzsj gets its comma here and is passed without one.
QString TRegListBuild::CommonColumns(const QString& afterJzsj)
{
    QString sql = QStringLiteral("a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,");
    if (!afterJzsj.isEmpty())
        sql += afterJzsj + QLatin1Char(',');
    // The sex falls back from the athlete row to the ID card row and then to 'X'. The rtrim and
    // isnull pair treats null and blanks alike, so blanks in a.fxb and '女' in c.fxb give '女'.
    sql += QStringLiteral("a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,' ' as SpaceField,"
                          "case when isnull(rtrim(a.fxb),'')<>'' then a.fxb when isnull(rtrim(c.fxb),'')<>'' "
                          "then c.fxb else 'X' end as fxb,"
                          "a.fzch as zch,left(a.fzcsj,4) as zcsj,a.fcsly,a.fgl,a.fCXSJ,")
           + RegFrameMark("Have_Photo", "bz_xp")
           + QStringLiteral(",a.bz_zw,a.bz_kh,a.IDCardNo,a.fSFSWHJ,a.fxtxmc,a.fSFJL,a.fYDBDW,"
                            "a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ");
    return sql;
}

QString TRegListBuild::ComputedColumns() const
{
    // The last column, qx, reduces several date spellings to year.month: '2010.01.01-2020.01.01',
    // '20100101-20200101', '2020.01.01' and '20200101' all give '2020.01'. Where there is a range,
    // the part after the dash counts.
    const QStringList columns{
        RegFrameMark("Have_Photo", "photo"),
        RegFrameMark("Have_FingerPrint", "finger"),
        RegFrameMark("Have_Residence_1", "Residence1"),
        RegFrameMark("Have_Residence_2", "Residence2"),
        QStringLiteral("case when b.OP_Flag=1 and b.fDeclared=1 then '待审核' when b.OP_Flag=11 and b.fOK=0 then "
                       "b.spjg when b.OP_Flag=11 and b.fOK<>0 then '审核通过' else '未知状态' end as clzt"),
        QStringLiteral("case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)' "
                       "when a.Status=4 and a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' "
                       "when isnull(rtrim(b.spjg),'')='' then '未申报' else b.spjg end as spjg"),
        QStringLiteral("case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' "
                       "when 3 then '过期' when 8 then '备案' when 9 then '退役' else '未知' end) "
                       "else (case b.fType when 0 then '首注' when 1 then '确认' else '未知' end) end as zclb"),
        QStringLiteral("case when isnull(rtrim(a.IDCardNo),'')<>'' then substring(a.IDCardNo,7,4)+'-'+"
                       "substring(a.IDCardNo,11,2) else a.fcsly end as fcsny"),
        RegFrameMark("Have_Agreement1", "Residence"),
        RegFrameMark("Have_SchollCard", "SchoolCard"),
        QStringLiteral("case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ"),
        QStringLiteral("case when a.fyxqx is null then ' ' "
                       "when charindex('.',a.fyxqx)>0 and charindex('-',a.fyxqx)>0 then "
                       "substring(a.fyxqx,charindex('-',a.fyxqx)+1,7) "
                       "when charindex('.',a.fyxqx)>0 then left(a.fyxqx,7) "
                       "when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,4)+'.'+"
                       "substring(a.fyxqx,charindex('-',a.fyxqx)+5,2) "
                       "else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,2) end as qx"),
    };
    return columns.join(QLatin1Char(','));
}

QString TRegListBuild::ComputedColumns(TRegRemarkForm remark) const
{
    return ComputedColumns() + QLatin1Char(',') + RemarkColumn(remark);
}

// Adds up the terms that apply to a row; each ends in a blank that parts it from the next.
// Approve_Back=33 in a review form has bits 1 and 32 and so starts '资料退回修改 身份证过期 '.
QString TRegListBuild::RemarkColumn(TRegRemarkForm remark) const
{
    const bool review = remark != TRegRemarkForm::MissingDocuments;
    QStringList terms;
    if (review) {
        terms << RegFrameBit(1, "资料退回修改 ") << RegFrameBit(32, "身份证过期 ");
    }
    terms << RegFrameDocument(review, "Have_Photo", "缺相片 ", 2, "修改照片 ")
          << RegFrameDocument(review, "Have_FingerPrint", "缺指纹 ", 4, "重录指纹 ")
          << RegFrameDocument(review, "Have_IDCard", "缺身份证 ", 8, "重录身份证 ");
    if (review)
        terms << RegFrameBit(16, "补充户籍资料 ");
    // The household form checks both household pages and the school card under the year rule. The
    // other two forms check the agreement instead, and the school card without that rule.
    if (remark == TRegRemarkForm::ReviewWithHousehold) {
        terms << RegFrameRuled("a.Have_Residence_1=0", "缺户口户主页 ") << RegFrameRuled("a.Have_Residence_2=0", "缺户口本人页 ")
              << RegFrameRuled("a.Have_SchollCard=0", "缺学籍卡 ");
    } else {
        terms << RegFrameTerm(QStringLiteral("a.Have_Agreement1=0"), "缺注册协议 ")
              << RegFrameTerm(QStringLiteral("a.Have_SchollCard=0"), "缺学籍卡 ");
    }
    // Asks only athletes flagged in fSFSWHJ for the permit, and only where the organisation
    // collects it.
    if (ResidencePermit)
        terms << RegFrameRuled("a.fSFSWHJ>0 and a.Have_Residence_Card=0", "缺居住证 ");
    return QStringLiteral("(") + terms.join(QLatin1Char('+')) + QStringLiteral(") as Remark");
}

// The result already has its surrounding quotes, so the SQL texts put none around the placeholder.
QString TRegListBuild::Quoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// Strips commas and blanks only where the halves meet: "a.x, " and ",b.y" give "a.x,b.y". If one
// half is empty the other is returned alone, so no stray comma is left.
QString TRegListBuild::JoinColumns(const QString& head, const QString& tail)
{
    QString left = head.trimmed();
    // Trimming again inside the loop also clears commas parted by blanks, as in "a.x, ,".
    while (left.endsWith(QLatin1Char(',')))
        left = left.chopped(1).trimmed();
    QString right = tail.trimmed();
    while (right.startsWith(QLatin1Char(',')))
        right = right.mid(1).trimmed();
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    return left + QLatin1Char(',') + right;
}

// Returns plain text, so a caller that places it in SQL has to quote it. A blank setting counts as
// none.
QString TRegListBuild::RegionalScoreLabel()
{
    const QString label =
        DeploySettings::Value(QStringLiteral("Report"), QStringLiteral("RegionalScoreLabel")).trimmed();
    return label.isEmpty() ? QStringLiteral("地区双计") : label;
}

// Searches Extra and not Filter, so conditions added by ApplyUnit or ApplySport are never found.
// It is a plain substring test, and empty text gives true.
bool TRegListBuild::ExtraContains(const QString& text) const
{
    return Extra.toLower().contains(text.toLower());
}
