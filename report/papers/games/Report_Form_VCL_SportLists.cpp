// The athlete list and the entry lists of one game sport: one opening, one
// scope clause and one set of computed columns, composed into one query that
// the query-table writer runs and writes as a landscape table.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

#include <array>

namespace {

// Quoting goes through one place here; text values that reach the SQL of these lists, such as ids
// and units, pass through it, while numbers are inserted bare.
QString SportListQuoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// A flag column that counts as set when it is neither null, blank nor 0; the
// text form keeps a blank text column from counting as set on either server.
QString SportListSet(const QString& column)
{
    // rtrim turns the value into text, so a numeric 0 compares as '0' and a padded blank as ''. A
    // column holding 1 gives '1' and counts as set.
    return QStringLiteral("rtrim(isnull(%1,'')) not in ('','0')").arg(column);
}

// The column with its blanks cut at both ends, null as the empty text.
QString SportListTrimmed(const QString& column)
{
    // isnull sits inside the trims because the result is joined with +, where one null part would
    // turn the whole expression null.
    return QStringLiteral("rtrim(ltrim(isnull(%1,'')))").arg(column);
}

// What every list of a game sport reads before it composes its query.
struct SportListOpening {
    // User and Scope together decide which rows the reader gets; SportListScopeClause and
    // SportListSubtitle both work from them, so the filter and the printed unit line stay in step.
    ReportUserScope User;
    UnitScope Scope;
    QString GameName;
    QString SportName;
    // Compared with '马术' and '柔道' to choose columns and result cells, which is why padding must be
    // gone before it is stored.
    QString SportEnroll;  // trimmed
    int GameType = 0;
    int GameClass = 0;
};

// A list's header query: its field list and its select list.
struct SportListHeader {
    // Names separated by ';', while SelectList is SQL text beginning with "select". A column that
    // is to be read back belongs in both.
    QString Fields;
    QString SelectList;
};

// The name with the athlete's marks; the entry lists also mark a quota
// athlete ("※"), the athlete list has a column for it.
QString SportListName1(const QString& d, bool quotaMark)
{
    // The first matching branch wins, so an athlete gets at most one of these marks. With
    // quotaMark the text starts "case when b.IsNonQuota=2 then '※' when b.IsNonQuota=6"; without
    // it the first placeholder is empty and the case starts at the test for 6.
    const QString quota = QStringLiteral("case %1when %2.IsNonQuota=6 then '□' when %3 then 'Θ' else '' end")
                              .arg(quotaMark ? QStringLiteral("when %1.IsNonQuota=2 then '※' ").arg(d) : QString(), d,
                                   SportListSet(d + QStringLiteral(".IsFetchin")));
    // The marks follow the name in a fixed order: class, non-local, quota or fetch-in, score type.
    // A name 李 with IsFirstClass=1 and IsNonLocal=1 becomes 李☆*. ScoreType is read from alias h,
    // so a query using this column must also contain SportListGroupGameRegisterJoins.
    return QStringLiteral("isnull(%1.Name,'')"
                          "+case when %1.IsFirstClass=1 then '☆' when %1.IsFirstClass=2 then '★' "
                          "when %1.IsFirstClass=3 then '◎' else '' end"
                          "+case when %1.IsNonLocal=1 then '*' else '' end"
                          "+%2"
                          "+case when h.ScoreType=2 then '#' when h.ScoreType in (5,7) then '&' else '' end as Name1")
        .arg(d, quota);
}

// The group, the game and the register record, joined alike by every list.
QString SportListGroupGameRegisterJoins()
{
    // The main table must have the alias a and carry GroupID and AthleteID. Outer joins keep an
    // athlete whose group or register record is missing; the columns of f, g and h are then null,
    // and the computed columns have to cope with that.
    return QStringLiteral(" left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID "
                          "and a.SportID=f.SportID and a.GroupID=f.GroupID ")
           + QStringLiteral(" left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID ")
           + QStringLiteral(" left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid ");
}

// Gender M with the group 甲组 gives 男子甲组. Other genders, null included, fall to 混合, so a row whose
// group was not found prints just 混合.
QString SportListGroupName1()
{
    return QStringLiteral("case when f.Gender='M' then '男子' when f.Gender='F' then '女子' else '混合' end"
                          "+isnull(f.GroupName,'') as GroupName1");
}

// A horse's name with its passport in brackets when it has one.
QString SportListHorse(const QString& d, const QString& suffix)
{
    // The suffix selects the horse: empty reads HorseName and HorsePassport, "2" reads HorseName2
    // and HorsePassport2. The passport is joined without isnull because the test before it has
    // already ruled out null. No column alias is added, so the caller can extend the expression or
    // name it.
    return QStringLiteral("isnull(%1.HorseName%2,'')"
                          "+case when isnull(%1.HorsePassport%2,'')<>'' then '【'+%1.HorsePassport%2+'】' else '' end")
        .arg(d, suffix);
}

// The hitting order and the goalkeeper close both remarks; a missing part
// leaves one blank.
QString SportListRemarkTail(const QString& d)
{
    // The text begins with + and ends with "as Remark", so it must come after another text
    // expression and be the last piece of its column. HitNo 3 for a goalkeeper yields 击球顺序:3(守门员).
    return QStringLiteral("+case when rtrim(isnull(%1.HitNo,''))<>'' then '击球顺序:'+rtrim(%1.HitNo) else ' ' end"
                          "+case when %2 then '(守门员)' else ' ' end as Remark")
        .arg(d, SportListSet(d + QStringLiteral(".IsGoalKeeper")));
}

// Position, hand and handle type run together without separators. The leading + means this too can
// only continue an expression, never start a column.
QString SportListPlayStyle(const QString& d)
{
    return QStringLiteral("+%1+%2+%3")
        .arg(SportListTrimmed(d + QStringLiteral(".Position")), SportListTrimmed(d + QStringLiteral(".LeftRight")),
             SportListTrimmed(d + QStringLiteral(".HandleType")));
}

// The unit limit of a sport list: the school column is the athlete
// details' (alias d); role 30 also sees delegations without a unit.
QString SportListScopeClause(const SportListOpening& o, const QString& d)
{
    // The clause is meant to follow an existing where, hence the leading "and". It stays empty
    // when there is no unit and the role is not limited by school, and the list then covers the
    // whole sport.
    QString sql;
    const bool school = SessionScope::ScopedBySchool(o.User.StaffType);
    if (!o.Scope.Unit.isEmpty() || school) {
        // The parentheses keep the or inside this one condition; without them it would escape the
        // organisation, game and sport tests before it. All values go in with one arg call, so a
        // "%1" inside a unit name is not taken for a placeholder.
        if (school)
            sql += QStringLiteral("and  ( %1.SchoolID=%2  or e.DelegationEnroll=%3  )")
                       .arg(d, SportListQuoted(o.User.OrgSchoolID), SportListQuoted(o.Scope.Unit.trimmed()));
        else
            sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(SportListQuoted(o.Scope.Unit));
        // The declaring unit narrows a unit further and is never applied by itself: with an empty
        // Unit it is ignored even if Declare is filled.
        if (!o.Scope.Unit.isEmpty() && !o.Scope.Declare.isEmpty())
            sql += QStringLiteral(" and a.Unit2=%1 ").arg(SportListQuoted(o.Scope.Declare));
    }
    return sql;
}

// Role 30 is named by its school, since its rows are chosen by school. The roles left over get an
// empty subtitle.
QString SportListSubtitle(const SportListOpening& o)
{
    const int s = o.User.StaffType;
    const QString unitLine = QStringLiteral("单位：") + o.Scope.Unit + QLatin1Char(' ');
    const QString schoolLine = QStringLiteral("单位：") + o.User.SchoolName + QLatin1Char(' ');
    if (s == 30)
        return schoolLine;
    // The game class decides which roles see the unit line. Role 34 gets it only in class 1 and
    // role 20 only in the other classes, while role 24 gets it in both.
    if (o.GameClass == 1)
        return s == 34 || s == 24 ? unitLine : QString();
    return s == 20 || s == 24 ? unitLine : QString();
}

// This opens the where clause, so it must come after the joins and before the "and" conditions.
// Each value is filled into its own literal before the pieces are joined, so a percent sign in
// orgId cannot disturb the later ones.
QString SportListWhere(const QString& orgId, int gameId, const QString& sportId)
{
    return QStringLiteral(" where a.OrgID=%1 ").arg(SportListQuoted(orgId))
           + QStringLiteral(" and a.GameID=%1").arg(gameId)
           + QStringLiteral(" and a.SportID=%1 ").arg(SportListQuoted(sportId));
}

// One column set of the athlete list: the quota title stands between the
// two header pieces where the set has the quota column.
struct SportAthleteColumns {
    // Fields, titles and widths are matched by position, so a column added or removed here has to
    // change in the titles and in Spec at the same place. Each name must also be a column or alias
    // of the composed query.
    const char* Fields;
    // Ends with ';' where a quota title follows; in the sets without a quota column it is already
    // the complete title list.
    const char* HeadersBefore;
    // Begins with ';' so that it closes the quota title placed before it.
    const char* HeadersAfter;  // nullptr: no quota column
    const char* Spec;
};

// Rows by kind (equestrian, bib number, other) and, within each, by choice
// (fee, county, school, plain).
const std::array<SportAthleteColumns, 12>& SportAthleteColumnSets()
{
    // The position in the array is the key: BuildSportAthleteList computes kind * 4 + choice, so
    // rows must not be reordered or inserted singly. Choice changes the eighth column of the first
    // two kinds, for example Unit2 for county and School for school. The equestrian rows have
    // Horse1 and Horse2 in place of a remark, and the last four rows drop BibID. The array is
    // built on the first call and shared afterwards.
    static const std::array<SportAthleteColumns, 12> sets{{
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;"
         "家长姓名;家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         nullptr, "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;80C;80C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;100C;120C;40C;40C;40BC;60C;60C;80C;60C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;"
         "IsNonLocal;fJZXM;fJZSJ;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;"
         "家长姓名;家长电话;双计单位\r协议单位;备注",
         nullptr, "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;60C;80C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;IsNonLocal;"
         "fJZXM;fJZSJ;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;家长姓名;"
         "家长电话;双计单位\r协议单位;备注",
         nullptr, "60QKC;60QKC;60C;32C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;60C;80C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;所属县区;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;就读学校;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C;60C"},
        {"DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;优秀队;",
         ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
    }};
    return sets;
}

// The two entry lists differ only in these texts.
struct SportEntriesMember {
    // Has to deliver the columns that SportListOpen reads: GameName, SportName, GameType,
    // GameClass, EntrySourceType and SportEnroll.
    const char* SelectList;
    const char* TitleEnd;
    const char* Fields;
    // The number of titles here fixes the place of Result in Fields: four titles make it the fifth
    // field by delegation, three make it the fourth by event.
    const char* HeadersBefore;  // the result column's title follows
    const char* HeadersAfter;
    const char* Spec;
    // Starts with a blank and is appended last, and may use the aliases a, b, e and f of the entry
    // query.
    const char* OrderBy;
};

// Delegation order comes first, then group and event, so one delegation's entries stand together.
// EntryID before gender and name keeps the members of one pair or team next to each other.
const SportEntriesMember kSportEntriesByDelegation{
    "select c.GameName,c.GameType,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,GameClass,"
    "GameUnit ",
    "项目各代表队报名清单",
    "DelegationName;GroupName1;eventName;partner;Result;Name1;AthleteGender;BibID;IDCardNo;SchoolGrade;EnrollID;bone;"
    "Remark",
    "代表单位;参赛组别;参赛小项;标识;",
    ";姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "60QKC;80QKC;100C;32C;100C;60KC;32C;40C;120C;80C;80C;40C;60C",
    " order by e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupID,a.EventID ,a.EntryID,b.Gender,b.Name ",
};

// Here the group and event lead and the delegation follows, so all entries of an event stand
// together whichever delegation sent them.
const SportEntriesMember kSportEntriesByEvent{
    "select c.GameName,c.GameType,c.EntrySourceType,SportName,SportEnroll,NeedResult,EntryListType,NeedBibID,GameClass,"
    "GameUnit ",
    "项目各小项报名清单",
    "GroupName1;eventName;partner;Result;DelegationName;Name1;AthleteGender;BibID;IDCardNo;SchoolGrade;EnrollID;bone;"
    "Remark",
    "参赛组别;参赛小项;标识;",
    ";代表单位;姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "100KQC;100KQC;32C;80C;80C;70C;32C;40C;120C;80C;100C;60C;60C",
    " order by f.GroupShowOrder,a.GroupID,a.EventID,e.ShowOrder,a.DelegationID,a.EntryID,a.EntryNo  ",
};

// The result cell of an entry list: the horses of an equestrian sport, the
// judo weight of a graded event, else the entry's results one per line.
QString SportEntriesResult(const SportListOpening& o)
{
    // The second horse is added behind the separator '~^~' only if it has a name. Two horses A
    // with passport P1 and B without one give A【P1】~^~B. The column title changes on the same test
    // in SportEntriesBuild, and the two must stay alike.
    if (o.SportEnroll == QStringLiteral("马术"))
        return SportListHorse(QStringLiteral("b"), QString())
               + QStringLiteral("+case when isnull(b.HorseName2,'')<>'' then '~^~'+%1 else '' end as Result")
                     .arg(SportListHorse(QStringLiteral("b"), QStringLiteral("2")));
    // For this sport the weight is stored in the athlete's HorseName column. An event without a
    // positive class number, or with none at all, leaves the cell empty.
    if (o.SportEnroll == QStringLiteral("柔道"))
        return QStringLiteral("case when d.EventClassNo>0 then isnull(b.HorseName,'') else '' end as Result");
    // A title equal to 报名成绩 is left out because the column is already headed that way. Any other
    // title is put before its result, so 预赛 with 10.5 reads 预赛10.5.
    QString sql = QStringLiteral("case when isnull(c.ResultTitle,'')<>'' and c.ResultTitle<>'报名成绩' "
                                 "then c.ResultTitle+isnull(c.Result,'') else isnull(c.Result,'') end");
    // arg replaces every %1 in the piece, so i=2 produces c.Result2 and c.ResultTitle2 together.
    // An empty result adds neither its title nor a separator, which leaves no gaps when only some
    // of the five are filled.
    for (int i = 2; i <= 5; ++i)
        sql += QStringLiteral("+case when isnull(c.Result%1,'')<>'' then '~^~'+isnull(c.ResultTitle%1,'')+c.Result%1 "
                              "else '' end")
                   .arg(i);
    return sql + QStringLiteral(" as Result");
}

}  // namespace

// The common opening of the sport lists; nothing when the list is not to be
// written. A blank or non-numeric GameType or GameClass stops the build.
// readMore takes the header's further values at once: the rows stay valid
// only until the client's next query.
static std::optional<SportListOpening> SportListOpen(TReportForm& w, const QString& orgId, int gameId,
                                                     const QString& sportId, int dataMode,
                                                     const QString& scopeColumns, const SportListHeader& header,
                                                     const std::function<void(const JsonValue*)>& readMore)
{
    // Without a sport there is nothing to look up, so the build ends before any loading.
    if (sportId.isEmpty())
        return std::nullopt;
    // The user scope is loaded before the header on purpose: loading it afterwards would put
    // another load between the header rows and the reading of them.
    const std::optional<ReportUserScope> user = w.LoadReportUserScope(orgId, TScopeForm::Full, true, scopeColumns);
    if (!user)
        return std::nullopt;
    // A null result ends the build quietly; the caller sees an empty optional and writes no table.
    const JsonValue* rows = w.LoadGameSportHeader(orgId, gameId, sportId, header.Fields, header.SelectList);
    if (!rows)
        return std::nullopt;
    TRVE_Frame& f = *w.myRVE;
    SportListOpening o;
    o.User = *user;
    // GameType and GameClass are read strictly because they steer the query, the row order and the
    // unit limit, where a silent 0 would choose a wrong branch.
    o.GameType = StrictRowInt(f, rows, 0, QStringLiteral("GameType"));
    o.GameClass = StrictRowInt(f, rows, 0, QStringLiteral("GameClass"));
    o.GameName = f.RowText(rows, 0, QStringLiteral("GameName"));
    o.SportName = f.RowText(rows, 0, QStringLiteral("SportName"));
    o.SportEnroll = f.RowText(rows, 0, QStringLiteral("SportEnroll")).trimmed();
    // ResolveUnitScope needs the user and the game class, so both are set before this call.
    o.Scope = ResolveUnitScope(o.User, o.GameClass, f.RowInt(rows, 0, QStringLiteral("EntrySourceType")), dataMode);
    // The entry lists pass an empty function; calling it without this test would throw
    // std::bad_function_call.
    if (readMore)
        readMore(rows);
    // The opening holds its own strings and numbers, so callers may use it after the header rows
    // are gone.
    return o;
}

// The header flags choose one of twelve column sets, the query is composed to feed any of them,
// and the set then picks what is printed. Columns computed but not named in the chosen set do not
// appear in the table.
void TReportForm::BuildSportAthleteList(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    // Both texts name the same columns in a different order. A further flag for the callback below
    // must be added to each.
    const SportListHeader header{
        QStringLiteral("GameName;GameType;GameClass;GameUnit;EnrollYear;NonQuotaLimited;NonQuotaTitle;EntrySourceType;"
                       "NeedSchoolGrade;NeedCountyScore;SportName;SportEnroll;NeedResult;EntryListType;NeedBibID;FeeFlag;"
                       "DisableFeeFlag"),
        QStringLiteral("select c.GameName,c.GameType,GameClass,GameUnit,EnrollYear,NonQuotaLimited,NonQuotaTitle,"
                       "c.EntrySourceType,c.FeeFlag,c.NeedCountyScore,c.NeedSchoolGrade,DisableFeeFlag,SportName,"
                       "NeedResult,SportEnroll,EntryListType,NeedBibID ")};
    // These live outside the callback because the header rows cannot be read once SportListOpen
    // has returned. The callback runs inside that call, so capturing them by reference is sound.
    QString enrollYear, quotaTitle;
    bool fee = false, county = false, school = false, bib = false;
    const auto read = [&](const JsonValue* rows) {
        const TRVE_Frame& f = *myRVE;
        enrollYear = f.RowText(rows, 0, QStringLiteral("EnrollYear"));
        const QString title = f.RowText(rows, 0, QStringLiteral("NonQuotaTitle"));
        // The game's own title is used only if the limit is above 0 and a title is present. A
        // limit of 5 with an empty title, or a title with limit 0, falls back to 自费名额.
        quotaTitle = f.RowInt(rows, 0, QStringLiteral("NonQuotaLimited")) > 0 && !title.isEmpty()
                         ? title
                         : QStringLiteral("自费名额");
        // Fee columns need three things at once: fees not disabled, a nonzero FeeFlag, and
        // dataMode 0. In another mode the same game falls through to the county, school or plain
        // columns.
        fee = f.RowInt(rows, 0, QStringLiteral("DisableFeeFlag")) == 0 && dataMode == 0
              && f.RowInt(rows, 0, QStringLiteral("FeeFlag")) != 0;
        county = f.RowHasValue(rows, 0, QStringLiteral("NeedCountyScore"));
        school = f.RowHasValue(rows, 0, QStringLiteral("NeedSchoolGrade"));
        bib = f.RowHasValue(rows, 0, QStringLiteral("NeedBibID"));
    };
    // The column list is wider than the entry lists' and includes what the scope clause and the
    // subtitle use, such as OrgSchoolID, StaffType and SchoolName.
    const std::optional<SportListOpening> o =
        SportListOpen(*this, orgId, gameId, sportId, dataMode,
                      QStringLiteral("Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,a.UnitDeclare"),
                      header, read);
    if (!o)
        return;
    const bool equestrian = o->SportEnroll == QStringLiteral("马术");

    // Equestrian takes precedence over the bib flag, as its sets already contain a BibID column.
    const int kind = equestrian ? 0 : bib ? 1 : 2;
    // The first flag that holds wins, in the order fee, county, school. A bib sport with county
    // set and no fee has kind 1 and choice 1, so row 1 * 4 + 1 = 5; the highest index is 2 * 4 + 3
    // = 11, the last row.
    const int choice = fee ? 0 : county ? 1 : school ? 2 : 3;
    const SportAthleteColumns& set = SportAthleteColumnSets()[static_cast<std::size_t>(kind * 4 + choice)];
    QString headers = QString::fromUtf8(set.HeadersBefore);
    // The quota title comes from the game's data, so it passes through ColumnTitleText before it
    // joins the ';' separated titles.
    if (set.HeadersAfter)
        headers += TInterfaceFunc::ColumnTitleText(quotaTitle) + QString::fromUtf8(set.HeadersAfter);

    // With distinct, the server demands that every sort column is also selected, which is why
    // ShowOrder, DelegationID, GroupID, SchoolGrade and Name are in the list even where the table
    // does not print them.
    QString sql = QStringLiteral("select distinct a.AthleteID,a.EnrollID,a.BibID,a.Name,a.DelegationID,a.Bone,a.School,"
                                 "a.SchoolGrade,a.Height,a.Weight,a.GroupID,a.FeeRequired,a.FeePaid,a.Unit2,a.IsNonLocal,"
                                 "a.AgreementDelegationID,a.DoubleDelegationID,a.Gender as AthleteGender,"
                                 "e.DelegationName,e.ShowOrder,");
    sql += SportListName1(QStringLiteral("a"), false) + QLatin1Char(',');
    // The ticks take the names of their source columns. The plain a.IsFirstClass and a.IsNonQuota
    // are therefore not selected above, or each name would occur twice in the result.
    sql += QStringLiteral("case when a.IsFirstClass in (1,2,3) then '√' else '' end as IsFirstClass,"
                          "case when a.IsNonQuota in (2,7) then '√' else '' end as IsNonQuota,"
                          "f.GroupName,f.Gender as gender,");
    sql += SportListGroupName1() + QLatin1Char(',');
    // Two fallbacks within the register record: a blank IDCardNo gives way to fSFZ, and an empty
    // fJZSJ to fJZDH.
    sql += QStringLiteral("case when rtrim(isnull(h.IDCardNo,''))='' then h.fSFZ else h.IDCardNo end as IDCardNo,"
                          "h.fJZXM,case when isnull(h.fJZSJ,'')='' then h.fJZDH else h.fJZSJ end as fJZSJ,");
    // Three pieces form the single Remark column: the shirt number, the playing style and the
    // closing tail, which supplies the alias. Shirt 7 and position 前锋 begin it as 号码:7前锋.
    sql += QStringLiteral("case when rtrim(isnull(a.ShirtNo,''))<>'' then '号码:'+rtrim(a.ShirtNo) else ' ' end")
           + SportListPlayStyle(QStringLiteral("a")) + SportListRemarkTail(QStringLiteral("a")) + QLatin1Char(',');
    // Only the four equestrian sets name Horse1 and Horse2, so the other sports do not select
    // them.
    if (equestrian)
        sql += SportListHorse(QStringLiteral("a"), QString()) + QStringLiteral(" as Horse1,")
               + SportListHorse(QStringLiteral("a"), QStringLiteral("2")) + QStringLiteral(" as Horse2,");
    // Valid needs a registration number that is neither blank nor 无 and a date whose first four
    // characters reach the enrolment year. The year is quoted, so the comparison is between texts:
    // 2024 against '2023' gives 有效, 2022 gives 无效.
    sql += QStringLiteral("case when %1 not in ('','无') and left(%2,4)>=%3 then '有效' else '无效' end as N_Status,")
               .arg(SportListTrimmed(QStringLiteral("h.fzjzch")), SportListTrimmed(QStringLiteral("h.fdwfz")),
                    SportListQuoted(enrollYear));
    // A double-counted delegation takes precedence over an agreement one, and only the latter
    // shows its ratio: 甲校 with ratio 50 prints 甲校(50%).
    sql += QStringLiteral("case when isnull(a.DoubleDelegationID,'')<>'' then m.DelegationEnroll "
                          "when isnull(a.AgreementDelegationID,'')<>'' "
                          "then isnull(k.DelegationEnroll,'')+'('+isnull(convert(varchar,a.AgreementRatio),'')+'%)' "
                          "else '' end as DoubleUnit ");
    sql += QStringLiteral(" from %1 a ").arg(SelectEntryTableSet(dataMode).AthleteInfo);
    // The delegation table is joined three times. Alias e is the athlete's own delegation and
    // drives the scope and order, k is the agreement partner and m the double-counted one; outer
    // joins keep athletes who have neither partner.
    sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID "
                          "and a.DelegationID=e.DelegationID ");
    sql += QStringLiteral(" left outer join Info_Game_Delegations k on a.OrgID=k.OrgID and a.GameID=k.GameID "
                          "and a.AgreementDelegationID=k.DelegationID ");
    sql += QStringLiteral(" left outer join Info_Game_Delegations m on a.OrgID=m.OrgID and a.GameID=m.GameID "
                          "and a.DoubleDelegationID=m.DelegationID ");
    sql += SportListGroupGameRegisterJoins();
    sql += SportListWhere(orgId, gameId, sportId);
    // The school column belongs to the main table here, hence alias a. The clause has to be added
    // after the where and before the order.
    sql += SportListScopeClause(*o, QStringLiteral("a"));
    // Game type 48 sorts a delegation by school grade instead of by group. Both orders use
    // selected columns only, as the distinct above requires.
    sql += o->GameType == 48 ? QStringLiteral(" order by e.ShowOrder,a.DelegationID,a.SchoolGrade,a.Name ")
                          : QStringLiteral(" order by e.ShowOrder,a.DelegationID,a.GroupID,a.Name ");

    ShowStandardTableNarrowKey(sql, QString::fromUtf8(set.Fields), headers, QString::fromUtf8(set.Spec), QString(),
                               o->GameName + o->SportName + QStringLiteral("项目参赛运动员名单"), SportListSubtitle(*o),
                               QString(), 0, 1);
}

// Both entry lists of a sport: one row per athlete in an event entry.
static void SportEntriesBuild(TReportForm& w, const SportEntriesMember& member, const QString& orgId, int gameId,
                              const QString& sportId, int dataMode)
{
    // The field names are shared by both lists; only the select text comes from the member.
    const SportListHeader header{
        QStringLiteral("GameName;GameType;EntrySourceType;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;"
                       "GameClass;GameUnit"),
        QString::fromUtf8(member.SelectList)};
    // No extra scope columns and no callback are needed, because these lists depend only on the
    // common opening.
    const std::optional<SportListOpening> o = SportListOpen(w, orgId, gameId, sportId, dataMode, QString(), header, {});
    if (!o)
        return;
    const bool equestrian = o->SportEnroll == QStringLiteral("马术");
    // The title in the middle follows the content that SportEntriesResult chooses. Judo keeps 报名成绩
    // although its cell holds the weight.
    const QString headers = QString::fromUtf8(member.HeadersBefore)
                            + (equestrian ? QStringLiteral("马匹") : QStringLiteral("报名成绩"))
                            + QString::fromUtf8(member.HeadersAfter);
    const EntryTableSet tables = SelectEntryTableSet(dataMode);

    // The query starts from the event entries, so an athlete in three events appears three times.
    // Personal data comes from alias b, event data from d and entry data from c.
    QString sql = QStringLiteral("select g.EnrollYear,g.GameName as gameName,a.SportEnroll,a.AthleteID,"
                                 "left(a.SavedTime,10) as GameDate,b.BibID,b.IDCardNo,b.EnrollID,b.Name,b.Bone,"
                                 "b.SchoolGrade,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,b.Gender as AthleteGender,"
                                 "e.DelegationName,d.EventName as eventName,d.EventTypeNo,a.IsReserved,a.IsTeamMember,");
    // Event type 2, and types 3 to 5 unless limited to one entry, show the first character of the
    // entry name in brackets. An entry named A1 with a reserve athlete reads [A](R).
    sql += QStringLiteral("case when d.EventTypeNo=2 or (d.EventTypeNo in (3,4,5) and d.EntriesLimited<>1) "
                          "then '['+left(isnull(c.EntryName,''),1)+']' else '' end"
                          "+case when %1 then '(R)' else '' end+case when %2 then '(T)' else '' end as partner,")
               .arg(SportListSet(QStringLiteral("a.IsReserved")), SportListSet(QStringLiteral("a.IsTeamMember")));
    // The quota mark is requested because this table has no separate quota column.
    sql += SportListName1(QStringLiteral("b"), true) + QLatin1Char(',');
    sql += QStringLiteral("f.GroupName,f.Gender as gender,") + SportListGroupName1() + QLatin1Char(',');
    sql += SportEntriesResult(*o) + QLatin1Char(',');
    // The shirt number has to come first, since the pieces after it all begin with +. RankNo is
    // converted to text before it is joined, so the server does not try to add it as a number.
    sql += SportListTrimmed(QStringLiteral("b.ShirtNo")) + SportListPlayStyle(QStringLiteral("b"))
           + QStringLiteral("+case when %1 then ' 排位:'+convert(varchar(10),c.RankNo) else ' ' end")
                 .arg(SportListSet(QStringLiteral("c.RankNo")))
           + SportListRemarkTail(QStringLiteral("b"));
    sql += QStringLiteral(" from %1 a ").arg(tables.EventAthletes);
    sql += QStringLiteral(" left outer join %1 b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID "
                          "and a.SportID=b.SportID ")
               .arg(tables.AthleteInfo);
    sql += QStringLiteral(" left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID "
                          "and a.SportID=d.SportID and a.EventID=d.EventID ");
    // EntryID is part of the join so that each row gets the results of its own entry and not those
    // of every entry in the event.
    sql += QStringLiteral(" left outer join %1 c on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID "
                          "and a.EventID=c.EventID and a.EntryID=c.EntryID ")
               .arg(tables.EventEntries);
    sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID "
                          "and a.DelegationID=e.DelegationID ");
    sql += SportListGroupGameRegisterJoins();
    sql += SportListWhere(orgId, gameId, sportId);
    // This test also drops rows whose event record was not found, because a null flag does not
    // equal 0. For d the outer join thus acts like an inner one.
    sql += QStringLiteral(" and d.OnlyResultFlag=0 ");
    // Alias b is passed because the school column is in the athlete details, which are not the
    // main table here.
    sql += SportListScopeClause(*o, QStringLiteral("b"));
    sql += QString::fromUtf8(member.OrderBy);

    w.ShowStandardTableNarrowKey(sql, QString::fromUtf8(member.Fields), headers, QString::fromUtf8(member.Spec),
                                 QString(), o->GameName + o->SportName + QString::fromUtf8(member.TitleEnd),
                                 SportListSubtitle(*o), QString(), 0, 1);
}

void TReportForm::BuildSportEntriesByDelegation(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    SportEntriesBuild(*this, kSportEntriesByDelegation, orgId, gameId, sportId, dataMode);
}

// Differs from the list by delegation only through the member it passes; a change to the shared
// query affects both.
void TReportForm::BuildSportEntriesByEvent(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    SportEntriesBuild(*this, kSportEntriesByEvent, orgId, gameId, sportId, dataMode);
}
