// Second-level unit lists: the declared athletes of the units' sub-units,
// read from the athletes' own records (no yearly declaration table, so the
// year only names the list). The operator's role decides what may be listed.
#include "Report_Form_VCL.h"

#include "Json.h"
#include "RVEFrame.h"
#include "RegListFrame.h"

namespace {

// The kind picks the title and the status filter in RegSubUnitBuild. Incomplete also swaps the
// last column for a remark and brings in the residence permit check; Declared also has its own
// column widths and its own source for the size count.
enum class RegSubUnitKind { Declared, Incomplete, Eligible, NonLocal };

// The operator's role as these lists read it.
bool RegSubUnitBoundRole(int staffType)
{
    // These two roles are held to the operator's own unit. Role 22, the only other one
    // RegSubUnitCheckRole lets through, is not.
    return staffType == 20 || staffType == 34;
}

// The role rules, in their order; false after the refusal paper.
bool RegSubUnitCheckRole(TRegListBuild& b)
{
    if (b.StaffType != 22 && !RegSubUnitBoundRole(b.StaffType)) {
        b.Refuse(QStringLiteral("用户无此操作权限！"));
        return false;
    }
    // Trimmed for the tests only: b.Unit keeps the text as passed, which is why
    // RegSubUnitApplyUnit compares it with the own unit once more.
    const QString unit = b.Unit.trimmed();
    if (b.StaffType == 22 && unit.isEmpty() && b.Sport.trimmed().isEmpty()) {
        b.Refuse(QStringLiteral("需要明确查询单位或查询项目！"));
        return false;
    }
    // An empty unit passes, because RegSubUnitApplyUnit then restricts the list to the operator's
    // own unit. A named one must match apart from outer blanks: "A " passes for an operator of
    // "A", "B" is refused.
    if (RegSubUnitBoundRole(b.StaffType) && !unit.isEmpty() && unit != b.OperatorUnit.trimmed()) {
        b.Refuse(QStringLiteral("用户无此操作权限！"));
        return false;
    }
    return true;
}

// Unit and sport. A bound operator keeps the own unit and, when set, the
// own second-level unit whatever the host's condition names: a text in it
// must not lift the restriction. The sub-title still follows that text.
void RegSubUnitApplyUnit(TRegListBuild& b)
{
    const bool bound = RegSubUnitBoundRole(b.StaffType);
    const QString declare = b.OperatorUnitDeclare;
    const QString declareCondition = QStringLiteral(" and a.fDBDW2=") + TRegListBuild::Quoted(declare);
    b.GroupFields.clear();
    // Three cases: a named unit, no unit with a bound role, and no unit with role 22. The last
    // adds no unit condition, so the list is then limited by the sport that RegSubUnitCheckRole
    // demanded.
    if (!b.Unit.isEmpty()) {
        b.ApplyUnit();
        // The unit as passed may differ from the own one by blanks.
        if (bound && b.Unit != b.OperatorUnit)
            b.Filter += QStringLiteral(" and a.fDBDW=") + TRegListBuild::Quoted(b.OperatorUnit);
        if (bound && !declare.isEmpty()) {
            b.Filter += declareCondition;
            b.SubTitle += QStringLiteral("-") + declare;
        }
    } else if (bound) {
        b.Filter += QStringLiteral(" and a.fDBDW=") + TRegListBuild::Quoted(b.OperatorUnit);
        // The sub-title is assigned here, not appended to, so anything put into it before this
        // point is lost. ApplySport therefore has to come after this block.
        b.SubTitle = QStringLiteral("单位：") + b.OperatorUnit;
        b.GroupFields = QStringLiteral("fCSXM");
        if (!declare.isEmpty()) {
            b.Filter += declareCondition;
            if (!b.ExtraContains(QStringLiteral("fdbdw2=")))
                b.SubTitle += QStringLiteral("-") + declare;
        }
    }
    b.ApplySport();
}

// Both joins are outer, so an athlete without a card or unit record still gets a row; one with
// several matching card records gets a row for each. The static text is built once, which makes
// returning a reference valid.
const QString& RegSubUnitFrom()
{
    static const QString from =
        QStringLiteral(" from  (tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ) "
                       " left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ");
    return from;
}

// The count and the list both use this clause and so select by the same conditions. b.Filter must
// be complete before the call, and each part of it has to start with " and". A null second-level
// unit is left out just like a blank one, since the comparison is not true for null.
QString RegSubUnitWhere(const TRegListBuild& b)
{
    return QStringLiteral(" where a.OrgID=") + TRegListBuild::Quoted(b.OrgId)
           + QStringLiteral(" and a.AthleteType in (11,12,13) and rtrim(a.fDBDW2)<>'' ") + b.Filter;
}

// The size guard over the list's own WHERE clause; the declared list counts
// without the unit record.
bool RegSubUnitGuardSize(TRegListBuild& b, RegSubUnitKind kind)
{
    // Alias h does not exist in the declared list's count, so a filter for that kind must not name
    // a column of the unit record.
    const QString source = kind == RegSubUnitKind::Declared
                               ? QStringLiteral(" from  tbAthlete_Info a left outer join tbAthlete_IDCard c on "
                                                "a.fGLID=c.fGlid  ")
                               : RegSubUnitFrom();
    const QString sql = QStringLiteral(" select Count(*) as Counts ") + source + RegSubUnitWhere(b);
    TRVE_Frame& frame = *b.Form.myRVE;
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("Counts"), sql);
    // Without a count the list goes ahead: only a number actually read can stop it.
    if (!rows || !rows->isArray() || rows->empty())
        return true;
    // Exactly 5000 rows pass, 5001 do not. Role 22 without unit and sport was refused earlier, so
    // this meets bound operators who passed neither: their own unit went into the filter, but
    // b.Unit stayed empty.
    if (frame.RowInt(rows, 0, QStringLiteral("Counts")) > 5000 && b.Unit.isEmpty() && b.Sport.isEmpty()) {
        b.Refuse(QStringLiteral("数据量太大，请选择单位或项目查询！"));
        return false;
    }
    return true;
}

// One missing document is enough to be listed. The outer brackets keep the "or" terms together;
// without them each would stand beside the organisation and status conditions instead of under
// them. A null flag does not count as missing.
QString RegSubUnitIncompleteGroup(bool residencePermit)
{
    QString group = QStringLiteral(" and ( ") + QStringLiteral(" Have_Photo=0 ") + QStringLiteral(" or Have_FingerPrint=0 ")
                    + QStringLiteral(" or Have_IDCard=0 ") + QStringLiteral(" or Have_Agreement1=0 ")
                    + QStringLiteral(" or Have_SchollCard=0 ");
    // The residence card is asked for only where a.fSFSWHJ is not 0, so other athletes are not
    // listed for lacking one.
    if (residencePermit)
        group += QStringLiteral(" or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 )");
    return group + QStringLiteral(" )");
}

// The two columns read from the athlete record instead of a declaration.
QString RegSubUnitStateColumns()
{
    // The aliases clzt and zclb must match the names in b.Fields. The lists admit ftype 2, which
    // has no branch of its own: status2 4 with fType 2 gives '可参赛' and '省未注册'.
    return QStringLiteral("case a.status2 when 2 then '待审核' when 3 then '审核否决' when 4 then '可参赛' "
                          "else '未知状态' end as clzt,"
                          "case a.fType when 0 then '省注册' when 1 then '省确认' when 3 then '省过期' "
                          "when 8 then '省备案' when 9 then '已退役' else '省未注册' end as zclb");
}

// The common columns with the second-level unit after the unit and the
// school grade after a.fJZSJ; then the frame's computed columns with the
// two state columns of the athlete record in place of the declaration's
// clzt, spjg and zclb.
QString RegSubUnitSelect(const TRegListBuild& b, bool incomplete)
{
    QString common = TRegListBuild::CommonColumns(QStringLiteral("a.FBKDD"));
    const QString unitColumn = QStringLiteral("a.fdbdw,");
    // The search is case-sensitive and includes the comma, so CommonColumns has to spell the unit
    // column exactly this way for fdbdw2 to be selected.
    const qsizetype unitAt = common.indexOf(unitColumn);
    if (unitAt >= 0)
        common.insert(unitAt + unitColumn.size(), QStringLiteral("a.fdbdw2,"));
    QString computed = b.ComputedColumns();
    const QString before = QStringLiteral(" as Residence2,");
    const QString last = QStringLiteral(" as zclb,");
    // The part after the first marker up to the end of the second is replaced, so Residence2
    // itself stays. With from 10 and to 100, the markers being 15 and 9 long, 84 characters from
    // position 25 go. The comma added back separates whatever follows.
    const qsizetype from = computed.indexOf(before);
    const qsizetype to = computed.indexOf(last);
    if (from >= 0 && to > from)
        computed.replace(from + before.size(), to + last.size() - from - before.size(),
                         RegSubUnitStateColumns() + QLatin1Char(','));
    QString select = common + QLatin1Char(',') + computed;
    if (incomplete)
        select += QLatin1Char(',') + b.RemarkColumn(TRegRemarkForm::MissingDocuments);
    return select;
}

void RegSubUnitBuild(TReportForm& form, RegSubUnitKind kind, const QString& orgId, const QString& yearText,
                     const QString& unitName, const QString& sportName, const QString& extraCondition)
{
    TRegListBuild b(form, orgId, yearText, unitName, sportName, extraCondition);
    if (!b.CheckOperator() || !RegSubUnitCheckRole(b))
        return;
    b.LoadOrgTitle();
    if (!b.SettleYear(TRegYearRule::Configured))
        return;
    const bool incomplete = kind == RegSubUnitKind::Incomplete;
    // Must run before the switch, where the Incomplete case reads b.ResidencePermit to build its
    // group.
    if (incomplete)
        b.CheckResidencePermit();

    QString listTitle;
    switch (kind) {
    case RegSubUnitKind::Declared:
        listTitle = QStringLiteral("二级单位运动员注册汇总表");
        b.Filter += QStringLiteral(" and a.status2>=2 and a.ftype in (0,1,2,3,8) ");
        break;
    case RegSubUnitKind::Incomplete:
        listTitle = QStringLiteral("二级单位运动员资料不全名单");
        b.Filter += QStringLiteral(" and status2>=2 and a.ftype in (0,1,2,3,8) ")
                    + RegSubUnitIncompleteGroup(b.ResidencePermit);
        break;
    case RegSubUnitKind::Eligible:
        listTitle = QStringLiteral("二级单位可参赛运动员名单");
        b.Filter += QStringLiteral(" and a.status2=4 and a.ftype in (0,1,2,3,8) ");
        break;
    case RegSubUnitKind::NonLocal:
        listTitle = QStringLiteral("二级单位省外户籍运动员名单");
        b.Filter += QStringLiteral(" and a.status2>=2 and a.ftype in (0,1,2,3,8)  and a.fSFSWHJ>0 ");
        break;
    }
    // Fields, headers and widths are matched by position, 17 of each, so a column has to be added
    // to all three. b.NonLocalTitle supplies the thirteenth heading and must not contain a
    // semicolon.
    b.Fields = QStringLiteral("fxm;fdbdw;fdbdw2;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;"
                              "fsfswhj;zclb;clzt;FBKDD;")
               + (incomplete ? QStringLiteral("remark") : QStringLiteral("fxtxmc"));
    b.Headers = QStringLiteral("姓名;单位;二级单位;项目;性别;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;")
                + b.NonLocalTitle
                + (incomplete ? QStringLiteral(";类别;状态;学籍年级;备注") : QStringLiteral(";类别;状态;学籍年级;就读学校"));
    // The two width lists differ only in the ninth column, the agreement: 40 for the declared
    // list, 32 for the others.
    b.Spec = kind == RegSubUnitKind::Declared
                 ? QStringLiteral("56;56QKC;64QKC;64QKC;32C;64C;32C;32C;40C;32C;120C;56C;32BC;48C;60C;60C;140")
                 : QStringLiteral("56;56QKC;64QKC;64QKC;32C;64C;32C;32C;32C;32C;120C;56C;32BC;48C;60C;60C;140");

    // This completes b.Filter. The size guard and the final query both read it, so neither may
    // come earlier.
    RegSubUnitApplyUnit(b);
    if (!RegSubUnitGuardSize(b, kind))
        return;

    b.Select = RegSubUnitSelect(b, incomplete);
    b.Order = QStringLiteral(" order by a.fDBDW,a.fDBDW2,a.fCSXM,a.fXM");
    b.SetListTitle(listTitle);
    form.ShowStandardTable(QStringLiteral("select ") + b.Select + RegSubUnitFrom() + RegSubUnitWhere(b) + b.Order,
                           b.Fields, b.Headers, b.Spec, b.GroupFields, b.Title, b.SubTitle, QString(), 0, 1, 36);
}

} // namespace

void TReportForm::BuildSubUnitDeclaredList(const QString& orgId, const QString& yearText, const QString& unitName,
                                           const QString& sportName, const QString& extraCondition)
{
    RegSubUnitBuild(*this, RegSubUnitKind::Declared, orgId, yearText, unitName, sportName, extraCondition);
}

void TReportForm::BuildSubUnitIncompleteList(const QString& orgId, const QString& yearText, const QString& unitName,
                                             const QString& sportName, const QString& extraCondition)
{
    RegSubUnitBuild(*this, RegSubUnitKind::Incomplete, orgId, yearText, unitName, sportName, extraCondition);
}

// Takes status2 4 alone, so for the same unit, sport and condition its athletes are a subset of
// the declared list, which starts at 2.
void TReportForm::BuildSubUnitEligibleList(const QString& orgId, const QString& yearText, const QString& unitName,
                                           const QString& sportName, const QString& extraCondition)
{
    RegSubUnitBuild(*this, RegSubUnitKind::Eligible, orgId, yearText, unitName, sportName, extraCondition);
}

void TReportForm::BuildSubUnitNonLocalList(const QString& orgId, const QString& yearText, const QString& unitName,
                                           const QString& sportName, const QString& extraCondition)
{
    RegSubUnitBuild(*this, RegSubUnitKind::NonLocal, orgId, yearText, unitName, sportName, extraCondition);
}
