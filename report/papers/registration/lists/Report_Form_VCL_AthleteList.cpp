// The standard athlete list: its layouts, filters and grouped entries.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "RVEFrame.h"
#include "RegListFrame.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// One column set. A layout with a non-local household column has its header
// list in two parts, the organisation's non-local title between them.
struct AthleteListLayout {
    // One layout serves up to three types; places not filled in, such as the last two of {22},
    // become 0.
    int types[3];  // 0: unused
    // Fields, titles and spec entries are separated by semicolons and match by position, so a new
    // column has to be added at the same place in all of them. The layout of type 27 has twelve of
    // each.
    const char* fields;
    // When a second part follows, this one ends in a semicolon and the second starts with one, so
    // the non-local title fits between them as an entry of its own.
    const char* headers;
    const char* headersAfterNonLocal;  // nullptr: no non-local column
    // One entry for each column, counting the non-local one, which has no entry of its own in the
    // header parts.
    const char* spec;
};

// Each field named here has to come out of AthleteListSelect under that name. A layout with
// special columns therefore needs a matching branch there, as type 50 has for N_Start and N_End.
const AthleteListLayout kAthleteListLayouts[] = {
    {{22},
     "fxm;fdbdw;fcsxm;fxb;fGlid;zcsj;fcsny;bz_xp;bz_zw;residence;schoolcard;bz_kh;idcardno;fsfswhj;yxdbz;zclb;clzt;"
     "fxtxmc",
     "姓名;单位;项目;性别;管理号;注册\r时间;出生年月;相片;指纹;注册协议;学籍卡;注册证;身份证号;", ";优秀队;类别;状态;就读学校",
     "56;48QKC;64QKC;32C;106C;32C;64C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;60C;140"},
    {{23, 48},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
     "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;", ";优秀队;申报审核状态",
     "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140"},
    {{24},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;zclb;fxtxmc",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;", ";优秀队;类别;就读学校",
     "56;48QKC;64QKC;32C;96C;32C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;180"},
    {{26},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fQG;fgl;bz_xp;bz_zw;bz_kh;idcardno;QX;fsfswhj;yxdbz;zclb;spjg",
     "姓名;单位;项目;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;身份证号;身份证\r到期;",
     ";优秀队;类别;申报审核状态", "56;48QKC;64QKC;32C;96C;32C;72C;56C;32C;32C;32C;140C;60C;32BC;32C;32C;110"},
    {{27, 41, 42},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fYDBDW;fJLSJ;zclb;spjg",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;原单位;交流时间;类别;申报审核状态", nullptr,
     "56;48QKC;64QKC;32C;96C;32C;56C;140C;48C;96C;32C;120"},
    {{28},
     "fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;clzt;fxtxmc",
     "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;", ";优秀队;状态;就读学校",
     "56;48QKC;64QKC;32C;106C;64C;32C;32C;32C;32C;140C;56C;32BC;32C;60C;160"},
    {{29},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;clzt;"
     "fxtxmc",
     "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;",
     ";优秀队;状态;就读学校", "56;48QKC;64QKC;32C;106C;32C;56C;40C;28C;28C;28C;28C;140C;56C;32C;28BC;28C;60C;140"},
    {{30, 31},
     "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
     "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;", ";优秀队;类别;状态;备注",
     "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
    {{32}, "GroupTitle;BoneAgeNo;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime",
     "小组;采集序号;单位;项目;性别;出生年月;参赛年龄;采集时间", nullptr, "64KC;54C;48C;64C;32C;56C;56C;100C"},
    {{33}, "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime",
     "小组;采集序号;姓名;注册号;单位;项目;性别;出生年月;参赛年龄;采集时间", nullptr,
     "64KC;48C;56C;96C;48C;64C;32C;56C;56C;100C"},
    {{34},
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl_bz;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
     "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;采集\r序号;相片;指纹;注册证;注册协议;学籍卡;身份证号;", ";优秀队;申报审核状态",
     "56;48QKC;64QKC;32QKC;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140"},
    {{36, 43}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;spjg",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;计分比例\r(%);申报审核状态", nullptr,
     "56;48QKC;64QKC;32C;96C;32C;56C;120C;48C;96C;80C;32C;90"},
    {{37}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;bz_xp;bz_sfz1;bz_sfz2;bz_xjk;idcardno;fJZSJ;fxtxmc",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;相片;身份证1;身份证2;学籍卡;身份证号;家长电话;就读学校", nullptr,
     "48;48QKC;64QKC;32C;96C;32C;56C;36C;36C;36C;36C;140C;100C;180"},
    {{38},
     "fxm;fcsxm;ClassName;fxb;fXRXSJ;fCXSJ;photo;finger;Residence;schoolcard;HaveSchoolCardNo;idcardno;fJZXM;fJZSJ;"
     "fromUnit;fKSH",
     "姓名;项目;班次;性别;入校\r时间;从训\r时间;相片;指纹;注册协议;学籍卡;校园\r卡号;身份证;家长姓名;家长电话;选送单位;备注", nullptr,
     "48;48KC;56C;32C;48C;48C;32C;32C;36C;36C;32C;120C;48C;72C;100C;64C"},
    {{39},
     "fxm;fxb;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;bz_xp;bz_zw;bz_kh;Residence;SchoolCard;IDCardNo;qx;fSFSWHJ;YXDBZ;"
     "fXTXMC",
     "姓名;性别;原项目;申请转项;审核;注册\r时间;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;身份证\r有效期;",
     ";优秀队;就读学校", "56;32C;56C;56C;32C;56C;32C;32C;32C;32C;32C;32C;120C;50C;32BC;32C;160"},
    {{47}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fmz;fQG;fsfswhj;yxdbz;height;weight;ScoreType;fxtxmc",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;民族;籍贯;", ";优秀队;身高;体重;计分模式;就读学校",
     "56;48QKC;64QKC;32C;96C;32C;40C;140C;32C;40C;32BC;32C;32C;32C;110C;180"},
    {{49}, "fdbdw;fcsxm;fxm;fxb;fgl;fQG;fFKBCS;idcardno;qx;fsfswhj;yxdbz;clzt;fxtxmc",
     "单位;项目;姓名;性别;参赛年龄;籍贯;户口地;身份证号;有效期;", ";优秀队;状态;就读学校",
     "48QKC;64QKC;56C;32C;48C;64C;240C;140C;56C;32BC;32C;60C;180"},
    {{50}, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fZJZCH;N_Start;N_End;fsfswhj;yxdbz;zclb;fxtxmc",
     "姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;全国注册号;协议起\r始时间;协议截\r止时间;", ";优秀队;类别;就读学校",
     "56;48QKC;64QKC;32C;96C;32C;56C;140C;80C;64C;64C;32BC;32C;32C;180"},
};

// Any other layout type, unit first.
const AthleteListLayout kAthleteListDefaultLayout{
    {},
    "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fQG;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;zclb;spjg",
    "单位;项目;姓名;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;", ";优秀队;类别;申报审核状态",
    "48QKC;64QKC;56C;32QKC;96C;32C;72C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;32C;120"};

// Returns a reference into the constant tables, so the result stays valid and is not copied.
const AthleteListLayout& AthleteListLayoutOf(int layoutType)
{
    // The test against 0 keeps a layoutType of 0 from matching the unused places; without it, 0
    // would pick the layout of type 22 and not the default.
    for (const AthleteListLayout& layout : kAthleteListLayouts)
        for (int type : layout.types)
            if (type != 0 && type == layoutType)
                return layout;
    // A type without an entry, for example 25, still gives a list, with the unit as first column.
    return kAthleteListDefaultLayout;
}

// The registration-kind condition of a selector; empty outside the table.
QString AthleteListKindCondition(int selector)
{
    // Each condition starts with " and " so that it can be appended to a filter. Those with an
    // "or" are in parentheses, which keeps the alternatives from loosening the conditions before
    // them.
    switch (selector) {
    case 0: return QStringLiteral(" and a.ftype=0 ");
    case 1: return QStringLiteral(" and a.ftype=1 ");
    // The same kinds as selector 4, narrowed to Status 4, which the state column shows as '审核通过'.
    case 2: return QStringLiteral(" and a.ftype in (0,1,6) and a.Status=4 ");
    case 3: return QStringLiteral(" and a.ftype=3 ");
    case 4: return QStringLiteral(" and a.ftype in (0,1,6)  ");
    case 8: return QStringLiteral(" and a.ftype=8 ");
    case 9: return QStringLiteral(" and a.ftype=9 ");
    // An open range: it takes in kinds 3, 8 and 9 together with any other number from 3 up, such
    // as 6.
    case 10: return QStringLiteral(" and a.ftype>=3 ");
    case 11: return QStringLiteral(" and ( a.ftype=0 or a.ftype=8 )");
    // Besides the confirmations, expired athletes of kind 3 are listed when both their bone age
    // and their ID card are present.
    case 12: return QStringLiteral(" and ( a.ftype=1 or ( a.ftype=3 and Have_BoneAge>0 and Have_IDCard>0 ) ) ");
    // An unknown selector adds no condition, so all kinds are listed.
    default: return {};
    }
}

QString AthleteListFilter(const QString& unit, const QString& sport, const QString& extra, int selector,
                          int layoutType)
{
    // The order matters at the end: the kind condition is decided only after the caller's
    // condition is in the text, so that a kind named there can be seen.
    QString filter;
    if (!unit.isEmpty()) {
        // Quoted once here; the value brings its own quotes into each of the three forms below.
        const QString u = TInterfaceFunc::QuotedSql(unit);
        // Type 27 finds a unit on either side of an exchange, as present or as original unit; type
        // 42 looks at the original unit only. The parentheses keep the "or" within this one
        // condition.
        if (layoutType == 27)
            filter += QStringLiteral(" and (a.fDBDW=%1 or a.fYDBDW=%1)").arg(u);
        else if (layoutType == 42)
            filter += QStringLiteral(" and a.fYDBDW=") + u;
        else
            filter += QStringLiteral(" and a.fDBDW=") + u;
    }
    if (!sport.isEmpty())
        filter += QStringLiteral(" and a.fCSXM=") + TInterfaceFunc::QuotedSql(sport);
    // The caller's condition is set between blanks so that it cannot run into its neighbours. It
    // has to begin with "and", since it is joined to the conditions before it as it stands.
    const QString trimmed = extra.trimmed();
    if (!trimmed.isEmpty())
        filter += QLatin1Char(' ') + trimmed + QLatin1Char(' ');
    // A kind named by the caller replaces the selector's. With extra "and a.fType=3" and selector
    // 0, adding " and a.ftype=0 " would leave no rows. Only the spellings "ftype=" and "ftype in",
    // in any letter case, count as naming a kind.
    const QString lower = filter.toLower();
    if (!lower.contains(QLatin1String("ftype=")) && !lower.contains(QLatin1String("ftype in")))
        filter += AthleteListKindCondition(selector);
    return filter;
}

// Gives the bare names, each followed by a blank, and empty text when neither is chosen. The
// sub-title of TRegListBuild differs in that it labels them.
QString AthleteListSubTitle(const QString& unit, const QString& sport)
{
    QString subTitle;
    if (!unit.isEmpty())
        subTitle += unit + QLatin1Char(' ');
    if (!sport.isEmpty())
        subTitle += sport + QLatin1Char(' ');
    return subTitle;
}

// The first placeholder takes a column with its table alias, so a mark can also come from the
// declaration table, as fgl_bz does from b.BoneAgeNo.
const char* const kAthleteListCheck = "case when %1>0 then '√' else ' ' end as %2";

// The text holds a non-ASCII check mark, so it is read as UTF-8, not Latin-1, which would garble
// the mark.
QString AthleteListMark(const char* flag, const char* name)
{
    return QString::fromUtf8(kAthleteListCheck).arg(QString::fromUtf8(flag), QString::fromUtf8(name));
}

const char* const kAthleteListYxdbz =
    "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ";

// The list's own state: the athlete's type first, then its progress.
const char* const kAthleteListState =
    "case when a.fType=3 then '过期类别' when a.fType=8 then '备案类别' when a.fType=9 then '已退役' "
    "when a.Status=0 then '待申报' when a.Status=1 then '不申报' when a.Status=2 then '待审核' "
    "when a.Status=3 then b.spjg when a.Status=4 then '审核通过' else '' end as clzt";

// The first matching case wins, so an approved athlete who lacks both shows only the missing age:
// spjg '审核通过' becomes '审核通过(无参赛年龄)'. The isnull keeps the suffix when there is no declaration row.
const char* const kAthleteListReview =
    "case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)' "
    "when a.Status=4 and a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' "
    "when rtrim(isnull(b.spjg,''))='' then '未申报' else b.spjg end as spjg";

// The year's declaration goes before the athlete's own kind: a.fType=3 with b.fType=1 shows '确认'.
// Without a declaration row b.fType is null and the athlete's kind is shown.
const char* const kAthleteListKind =
    "case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' when 3 then '过期' "
    "when 8 then '备案' when 9 then '退役' else '未知' end) "
    "else (case b.fType when 0 then '首注' when 1 then '确认' else '未知' end) end as zclb";

// Characters 7 to 10 of the ID number are the birth year and 11 to 12 the month, so 2005 and 03 in
// those places give '2005-03'. Only without a number is the stored a.fcsly used.
const char* const kAthleteListBirth =
    "case when rtrim(isnull(a.IDCardNo,''))<>'' then substring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2) "
    "else a.fcsly end as fcsny";

// Gives year.month for dates with or without dots, alone or as a range. '2010.01.01-2020.01.01'
// takes seven characters after the dash, '2020.01'; '20100101-20200101' is cut into 2020 and 01
// and gives the same. A null date gives a blank.
const char* const kAthleteListValidUntil =
    "case when a.fyxqx is null then ' ' "
    "when charindex('.',a.fyxqx)>0 then (case when charindex('-',a.fyxqx)>0 "
    "then substring(a.fyxqx,charindex('-',a.fyxqx)+1,7) else left(a.fyxqx,7) end) "
    "when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,4)+'.'"
    "+substring(a.fyxqx,charindex('-',a.fyxqx)+5,2) "
    "else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,2) end as qx";

// Both forms name their result ScoreType, so a layout's field list need not know which one was
// used.
QString AthleteListScoreLabel(bool withUnit)
{
    // The label is a deployment setting and may hold a quote mark, so it is turned into a literal
    // here; the placeholders below therefore stand without quotes.
    const QString regional = TInterfaceFunc::QuotedSql(TRegListBuild::RegionalScoreLabel());
    if (!withUnit)
        return QStringLiteral("case a.ScoreType when 0 then '正常计分' when 1 then '省队市办' when 2 then '项目示范基地' "
                              "when 3 then '交流双计' when 4 then %1 when 5 then '协议计分' when 7 then '联合培养计分' "
                              "else '未知类别' end as ScoreType")
            .arg(regional);
    // Each part has its own isnull because a null would turn the whole label into null. Type 4
    // shows the regional label alone, without this addition.
    const QString unitEnd = QStringLiteral("isnull(a.fXYJFDW,'')+isnull(a.fXYQX,'')");
    // For ScoreType 5 with unit A, end 2025 and share 50 the label is '协议计分(A2025[50%])'. The
    // percent sign before the bracket is plain text, since only a percent sign followed by a digit
    // is a placeholder.
    return QStringLiteral("case a.ScoreType when 0 then '正常计分' when 1 then '省队市办('+%1+')' "
                          "when 2 then '示范基地('+%1+')' when 3 then '交流双计('+%1+')' when 4 then %2 "
                          "when 5 then '协议计分('+%1+'['+isnull(convert(varchar(20),a.fJFBL),'')+'%])' "
                          "when 7 then '联合培养('+%1+')' else '未知类别' end as ScoreType")
        .arg(unitEnd, regional);
}

// Collects the columns in layers: those for all layouts, a middle block that differs for type 37,
// then the additions of single types. The aliases a, b, c, d and e have to match the FROM clause
// built in BuildAthleteList. The build object serves only for the remark.
QString AthleteListSelect(int layoutType, bool residencePermit, TRegListBuild& build)
{
    // The sex is taken from the athlete row, then from the ID card row, and is 'X' if both are
    // null or blank.
    QStringList c{QStringLiteral("a.fGlid"),
                  QStringLiteral("a.fxm"),
                  QStringLiteral("a.fdbdw"),
                  QStringLiteral("a.fcsxm"),
                  QStringLiteral("c.fmz"),
                  QStringLiteral("a.fQG"),
                  QStringLiteral("a.fFKBCS"),
                  QStringLiteral("a.fJZSJ"),
                  QStringLiteral("a.Approve_Back"),
                  QStringLiteral("a.fJZXM"),
                  QStringLiteral("a.fCXSJ"),
                  QStringLiteral("a.fKSH"),
                  QStringLiteral("' ' as SpaceField"),
                  QStringLiteral("case when rtrim(isnull(a.fxb,''))<>'' then a.fxb when rtrim(isnull(c.fxb,''))<>'' "
                                 "then c.fxb else 'X' end as fxb"),
                  QStringLiteral("a.fzch as zch"),
                  QStringLiteral("left(a.fzcsj,4) as zcsj")};
    // Type 37 takes its ID number from a.fsfz but still names it IDCardNo. Adding that to the
    // usual block would give two columns of one name, so the blocks exclude each other.
    if (layoutType != 37)
        c << QStringLiteral("a.fcsly") << QStringLiteral("a.fgl") << QStringLiteral("a.fCXSJ")
          << AthleteListMark("a.Have_Photo", "bz_xp") << QStringLiteral("a.bz_zw") << QStringLiteral("a.bz_kh")
          << QStringLiteral("a.IDCardNo") << QStringLiteral("a.fSFSWHJ") << QStringLiteral("a.fxtxmc")
          << QStringLiteral("a.fSFJL") << QStringLiteral("a.fYDBDW")
          << QStringLiteral("a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ");
    else
        c << QStringLiteral("a.fcsly") << QStringLiteral("a.fgl") << AthleteListMark("a.Have_Photo", "bz_xp")
          << AthleteListMark("a.Have_Residence_1", "bz_sfz1") << AthleteListMark("a.Have_Residence_2", "bz_sfz2")
          << AthleteListMark("a.Have_SchollCard", "bz_xjk") << QStringLiteral("a.fsfz as IDCardNo")
          << QStringLiteral("a.fxtxmc") << QStringLiteral("a.fJZSJ");
    // The photo mark is selected a second time under the name photo, which the layout of type 38
    // uses in place of bz_xp.
    c << AthleteListMark("a.Have_Photo", "photo") << AthleteListMark("a.Have_FingerPrint", "finger")
      << AthleteListMark("a.Have_Residence_1", "Residence1") << AthleteListMark("a.Have_Residence_2", "Residence2");
    // These read the declaration table. Group 3 gives the title '第3组'; group 0 or null gives an
    // empty title. Type 34 uses only the fgl_bz mark from this block.
    if (layoutType == 32 || layoutType == 33 || layoutType == 34)
        c << QStringLiteral("b.BoneAgeNo") << QStringLiteral("b.BoneAgeTime") << QStringLiteral("b.BoneAgeUser")
          << QStringLiteral("b.BoneAgeGroup")
          << QStringLiteral("case when b.BoneAgeGroup>0 then '第'+convert(varchar(10),b.BoneAgeGroup)+'组' else '' "
                            "end as GroupTitle")
          << AthleteListMark("b.BoneAgeNo", "fgl_bz");
    else if (layoutType == 50)
        c << QStringLiteral("a.fZJZCH") << QStringLiteral("left(a.fZJZCSJ,7) as N_Start")
          << QStringLiteral("left(a.fDWFZ,7) as N_End");
    // The FROM clause of type 38 has no declaration table under alias b, and these three columns
    // read it, so the query would fail with them.
    if (layoutType != 38)
        c << QString::fromUtf8(kAthleteListState) << QString::fromUtf8(kAthleteListReview)
          << QString::fromUtf8(kAthleteListKind);
    // These read only the athlete table and so work with both FROM clauses.
    c << QString::fromUtf8(kAthleteListBirth) << AthleteListMark("a.Have_Agreement1", "Residence")
      << AthleteListMark("a.Have_SchollCard", "SchoolCard") << QString::fromUtf8(kAthleteListYxdbz)
      << QString::fromUtf8(kAthleteListValidUntil);
    switch (layoutType) {
    case 36:
    case 43:
    case 47:
        // Type 47 shares the scoring columns of types 36 and 43 and adds height and weight.
        if (layoutType == 47)
            c << QStringLiteral("a.fSG as height") << QStringLiteral("a.fTZ as weight");
        // The raw code goes out as ScoreType1, because the name ScoreType is taken by the readable
        // label. Only type 47 asks for the label with unit and end date.
        c << QStringLiteral("a.ScoreType as ScoreType1") << QStringLiteral("a.fXYJFDW") << QStringLiteral("a.fXYQX")
          << AthleteListScoreLabel(layoutType == 47) << QStringLiteral("a.fJFBL");
        break;
    case 30:
    case 31:
        // Set directly, without CheckResidencePermit, and before the next call, which reads it to
        // decide on the permit term.
        build.ResidencePermit = residencePermit;
        // Types 30 and 31 share one layout and differ only here: 30 names the missing documents,
        // 31 adds the review requests and the household pages.
        c << build.RemarkColumn(layoutType == 30 ? TRegRemarkForm::MissingDocuments
                                                 : TRegRemarkForm::ReviewWithHousehold);
        c.removeAll(QString());
        break;
    case 39:
        // fChangeDeclared drives two columns: 4 or more puts the old sport in parentheses into
        // EventNew and '√' into ChangeStatus; 2 and 3 show the new sport, with '※' for 3 only.
        c << QStringLiteral("b.fCSXMOld") << QStringLiteral("b.fCSXMNew")
          << QStringLiteral("case when b.fChangeDeclared>=4 then '('+b.fCSXMOld+')' "
                            "when b.fChangeDeclared in (2,3) then b.fCSXMNew else ' ' end as EventNew")
          << QStringLiteral("case when b.fChangeDeclared>=4 then '√' when b.fChangeDeclared=3 then '※' else ' ' "
                            "end as ChangeStatus")
          << QString::fromUtf8(kAthleteListYxdbz);
        break;
    case 38:
        // The aliases d and e exist only in the FROM clause of type 38, so these columns cannot be
        // moved to the common part.
        c << QStringLiteral("case when isnull(a.SchoolCardNo,'')<>'' then '√' else '' end as HaveSchoolCardNo")
          << QStringLiteral("a.fXRXSJ") << QStringLiteral("d.BoardFeeType+'/'+d.BoardStandard as BoardFee")
          << QStringLiteral("d.DormBuildingNo+d.DormRoomNo as Dorm") << QStringLiteral("e.ClassName")
          << QStringLiteral("d.FromCounty as fromUnit") << QStringLiteral("d.fromUnitMaster")
          << QStringLiteral("d.FromCounty");
        break;
    default:
        break;
    }
    // No blank or comma follows the last column; the FROM clause brings its own leading blank.
    return QStringLiteral("select ") + c.join(QLatin1Char(','));
}

// The year's declaration table. The year completes a table name, so only its
// four digits go in; any other text (the athlete page sends none outside the
// registration period) lists the athletes with empty declaration columns.
QString AthleteListDeclarationTable(const QString& enrollYear)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // "2024" gives tbAthlete_Declared_2024, while empty text or "24" goes on to the stand-alone
    // empty table below.
    if (fourDigits.match(enrollYear).hasMatch())
        return QStringLiteral("tbAthlete_Declared_") + enrollYear;
    // The condition 1=0 yields no rows, so the left join fills every b column with null. Each
    // column read through b in the select list, the filter or the order has to be named here, or
    // the query fails when no year is given.
    return QStringLiteral("(select null as OrgID,null as fGLID,null as spjg,null as fType,null as BoneAgeNo,"
                          "null as BoneAgeTime,null as BoneAgeUser,null as BoneAgeGroup,null as fCSXMOld,"
                          "null as fCSXMNew,null as fChangeDeclared where 1=0)");
}

QString AthleteListOrder(int layoutType, int sortMode)
{
    // Rows of one section have to stand next to each other, so the order of a layout goes together
    // with the grouping it is shown with.
    switch (layoutType) {
    case 32:
    // This text has no leading blank; it relies on the blank that ends the bone age condition
    // added in BuildAthleteList for the same two types.
    case 33: return QStringLiteral("order by b.BoneAgeGroup,b.BoneAgeNo");
    case 36: return QStringLiteral(" order by a.fDBDW,a.fCSXM,a.ScoreType,a.fXM");
    // Uses the same columns as type 36, but with the scoring type ahead of the unit.
    case 43: return QStringLiteral(" order by a.ScoreType,a.fDBDW,a.fCSXM,a.fXM");
    case 41:
    case 42: return QStringLiteral(" order by a.fCSXM,a.fXM");
    // Always unit first; sortMode is not looked at for this type, nor for the others named above.
    case 27: return QStringLiteral(" order by a.fDBDW,a.fCSXM,a.fXM");
    default:
        // Any mode but 1 sorts by unit first, including the -1 that RunAthleteListPaged hands
        // down.
        return sortMode == 1 ? QStringLiteral(" order by a.fCSXM,a.fDBDW,a.fXM")
                             : QStringLiteral(" order by a.fDBDW,a.fCSXM,a.fXM");
    }
}

}  // namespace

void TReportForm::RunStandardAthleteList(const QString& orgId, const QString& unitName, const QString& sportName,
                                         const QString& extraCondition, const QString& enrollYear,
                                         const QString& title, int kindSelector, int layoutType)
{
    // Grouping by unit and then sport goes with sort mode 0, which orders by the same two columns;
    // change one only together with the other.
    BuildAthleteList(orgId, layoutType, enrollYear,
                     AthleteListFilter(unitName, sportName, extraCondition, kindSelector, layoutType),
                     QStringLiteral("fdbdw;fcsxm"), title, AthleteListSubTitle(unitName, sportName), 0);
}

void TReportForm::RunAthleteListPaged(const QString& orgId, const QString& unitName, const QString& sportName,
                                      const QString& extraCondition, const QString& enrollYear, const QString& title,
                                      int kindSelector, int layoutType, const QString& groupFields)
{
    // The -1 counts only when the grouping starts with neither sport nor unit, and then sorts by
    // unit first.
    BuildAthleteListPerUnit(orgId, unitName, sportName, extraCondition, enrollYear, title, kindSelector, layoutType,
                            groupFields, -1);
}

void TReportForm::BuildAthleteListPerUnit(const QString& orgId, const QString& unitName, const QString& sportName,
                                          const QString& extraCondition, const QString& enrollYear,
                                          const QString& title, int kindSelector, int layoutType,
                                          const QString& groupFields, int defaultSortMode)
{
    // Both field names are five letters long, so the first five characters tell which one leads:
    // "fCSXM;fDBDW" gives "fcsxm" and sort mode 1. Sorting by the leading group field keeps the
    // rows of a group together.
    const QString head = groupFields.toLower().left(5);
    const int sortMode = head == QLatin1String("fcsxm")   ? 1
                         : head == QLatin1String("fdbdw") ? 0
                                                          : defaultSortMode;
    // The unit and sport go in twice, as conditions in the filter and as text in the sub-title,
    // because BuildAthleteList takes both ready-made.
    BuildAthleteList(orgId, layoutType, enrollYear,
                     AthleteListFilter(unitName, sportName, extraCondition, kindSelector, layoutType), groupFields,
                     title, AthleteListSubTitle(unitName, sportName), sortMode);
}

// Both ways of starting a list end here. The layout type chooses the columns, the FROM clause and
// the order, which have to fit each other; the filter comes in finished and is not changed.
void TReportForm::BuildAthleteList(const QString& orgId, int layoutType, const QString& enrollYear,
                                   const QString& filterText, const QString& groupFields, const QString& title,
                                   const QString& subTitle, int sortMode)
{
    const QString org = TInterfaceFunc::QuotedSql(orgId);

    // Holds when the organisation has no row or no title of its own, so a missing row does not
    // stop the list.
    QString nonLocalTitle = QStringLiteral("外地户籍");
    const JsonValue* orgRows =
        myRVE->OpenSqlRows(QStringLiteral("OrgName;NonLocal_Title"),
                           QStringLiteral(" select OrgName,NonLocal_Title from Info_Org a where a.OrgID=") + org);
    if (orgRows && orgRows->isArray() && !orgRows->empty()) {
        const QString configured = myRVE->RowText(orgRows, 0, QStringLiteral("NonLocal_Title"));
        if (!configured.isEmpty())
            nonLocalTitle = configured;
    }

    const AthleteListLayout& layout = AthleteListLayoutOf(layoutType);
    QString headers = QString::fromUtf8(layout.headers);
    // Type 22 has thirteen titles before the non-local one and four after it, which makes the
    // eighteen its field list needs. A layout without that column already has its whole header.
    if (layout.headersAfterNonLocal)
        headers += TInterfaceFunc::ColumnTitleText(nonLocalTitle) + QString::fromUtf8(layout.headersAfterNonLocal);

    // Made only so that AthleteListSelect can call RemarkColumn; none of its steps run. Unit and
    // sport are passed empty because filterText already holds them.
    TRegListBuild build(*this, orgId, enrollYear, QString(), QString(), filterText);
    // The permit term joins the remark only when the list itself selects athletes without the
    // card. The text has to appear in this spelling, without blanks around the equals sign; letter
    // case does not matter.
    const bool residencePermit = filterText.toLower().contains(QLatin1String("have_residence_card=0"));
    const QString select = AthleteListSelect(layoutType, residencePermit, build);

    // Type 38 joins the school record in place of the year's declaration. The inner parentheses
    // tie the class to the school record first, and the left joins keep athletes who have neither.
    const QString from =
        layoutType == 38
            ? QStringLiteral(" from tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid "
                             "left outer join (tbAthlete_Info_School d left outer join School..Info_Class e "
                             "on d.schoolID=e.SchoolID and d.ClassID=e.ClassID) on a.OrgID=d.OrgID and "
                             "a.fGlid=d.AthleteID")
            : QStringLiteral(" from tbAthlete_Info a left outer join %1 b on a.OrgID=b.OrgID and "
                             "a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid")
                  .arg(AthleteListDeclarationTable(enrollYear));
    // The youth register's kinds only, whatever the caller's condition holds.
    QString where = QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.AthleteType in (11,12,13) ") + filterText;
    const bool boneAgeGroups = layoutType == 32 || layoutType == 33;
    // Null fails this test, so athletes without a declaration row drop out despite the left join.
    // The trailing blank is needed by the order text of these two types.
    if (boneAgeGroups)
        where += QStringLiteral(" and b.BoneAgeNo>0 ");
    // The filter may end without a blank, as with selector 11, so every order text except that of
    // types 32 and 33 starts with one.
    const QString sql = select + from + where + AthleteListOrder(layoutType, sortMode);

    // Types 32 and 33 group by GroupTitle whatever the caller asked for, in line with their order
    // by bone age group.
    myRVE->WriteStandardTable(sql, QString::fromUtf8(layout.fields), headers, QString::fromUtf8(layout.spec),
                              boneAgeGroups ? QStringLiteral("GroupTitle") : groupFields, title, subTitle, QString(),
                              0, 1, 36);
}
