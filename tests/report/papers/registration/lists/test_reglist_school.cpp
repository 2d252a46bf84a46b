// The school and club summaries, incomplete and pending lists on a report
// window against the stand-in: each variant's query, columns and title, the
// summary's unit rules by role, the refusals in their order, the size guard
// and who each list holds.
#include "RegListTestSupport.h"

#include "ReportColumnDefinition.h"

#include <QTextDocument>

#include <functional>

// An organisation of its own: 2024 the newest enabled year, 2023 set up but
// not enabled; operators of every role the summary tells apart.
class RegSchool : public RegListTest {
protected:
    void SetUp() override
    {
        RegListTest::SetUp();
        // The AdminUnit of the two units differs so that a condition on the joined unit record can
        // tell them apart. RC22 has role 22, which the summary does not hold to a unit, so by
        // default a test sees the whole organisation.
        runSql("insert into Info_Org (OrgID, OrgName, APP_Server_Address, APP_Server_Port, ParentOrgID) values "
               "('RGRC', '学校测试市体育局', '127.0.0.1', '6819', 'DEMO01');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRC'), "
               "('2023', 0, 'RGRC');"
               "insert into Info_Unit (OrgID, fUnitName, AdminUnit) values ('RGRC', '一小', '东城区体育局'), "
               "('RGRC', '二小', '西城区体育局');"
               "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values "
               "('RGRC', 'RC22', '审核员', 22, '', '');");
        // This makes RC22 the operator for each test. A test that switches to another operator
        // stays with it until it calls operatorId() again.
        operatorId("RC22");
    }
    // Only the staff id varies; the organisation stays RGRC. A test for another organisation has
    // to call SetUserIdentity itself.
    void operatorId(const QString& staffId) { window->SetUserIdentity("RGRC", "13800000001", staffId, "F0001"); }
    void addOperator(const std::string& id, const std::string& role, const std::string& unit,
                     const std::string& declare)
    {
        // The role goes into the statement without quotes, so it has to be a number. The staff
        // rows with a text or an empty role are therefore written by hand in
        // RefusalsComeInTheirOrder.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare) values ('RGRC', '" + id
               + "', '操作员', " + role + ", " + literal(unit) + ", " + literal(declare) + ");");
    }
    // A fixture value as an SQLite literal.
    static std::string literal(std::string value)
    {
        // Each quote is doubled in place. The search goes on two characters further, past the pair
        // just made; starting any earlier would find the inserted quote again and never end. 飞'翔
        // becomes '飞''翔'.
        for (std::size_t at = value.find('\''); at != std::string::npos; at = value.find('\'', at + 2))
            value.insert(at, 1, '\'');
        return "'" + value + "'";
    }
    // The defaults describe a declared first registration with all documents, so a test names only
    // what differs. The tests use designated initialisers, which must follow the order of the
    // members; moving a member can stop them from compiling.
    struct Athlete {
        std::string id, unit = "一小", sport = "田径";
        int ftype = 0, status = 2;
        int photo = 1, finger = 1, idcard = 1, agreement = 1, schoolcard = 1, residenceCard = 1, nonLocal = 0;
        // unit2 fills fDBDW2 and schoolUnit fills fCZSHDD, the column by which role 20 is matched.
        // The default registration year 2014 lies just after the 2013 limit in the permit remark.
        std::string unit2 = "", schoolUnit = "", registered = "2014-03-01";
    };
    void addAthlete(const Athlete& a)
    {
        // The id is stored as the name too, so the names listed() returns are the ids. The type is
        // fixed at 16, the only one these lists take. schoolUnit and registered are not passed
        // through literal() and must not hold a quote.
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fDBDW2, fCSXM, AthleteType, Status, fType, "
               "Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1, Have_SchollCard, Have_Residence_Card, "
               "fSFSWHJ, fCZSHDD, fzcsj) values ('RGRC', '"
               + a.id + "', '" + a.id + "', " + literal(a.unit) + ", " + literal(a.unit2) + ", " + literal(a.sport) + ", 16, "
               + std::to_string(a.status) + ", " + std::to_string(a.ftype) + ", " + std::to_string(a.photo) + ", "
               + std::to_string(a.finger) + ", " + std::to_string(a.idcard) + ", " + std::to_string(a.agreement) + ", "
               + std::to_string(a.schoolcard) + ", " + std::to_string(a.residenceCard) + ", "
               + std::to_string(a.nonLocal) + ", '" + a.schoolUnit + "', '" + a.registered + "');");
    }
    void collectResidencePermits()
    {
        // The title Have_Residence_Card is what marks an organisation as collecting permits. The
        // row names type 12 although the athletes here have type 16. Once added it stays for the
        // rest of the test.
        runSql("insert into Info_Athlete_Photo_Titles (OrgID, athletetype, photoid, PhotoTitle) values "
               "('RGRC', 12, 9, 'Have_Residence_Card');");
    }

    using Builder = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                          const QString&);
    void build(Builder builder, int kind, const QString& year = "", const QString& unit = "",
               const QString& sport = "", const QString& extra = "", const QString& org = "RGRC")
    {
        // The requests are cleared for each run, because listSql(), sentCount() and the checks on
        // sqlSent() must not see those of an earlier one.
        server().clearRequests();
        window->RunReportBuilder([&] { (window.get()->*builder)(org, kind, year, unit, sport, extra); });
    }
    void summary(int kind, const QString& unit = "", const QString& sport = "", const QString& extra = "",
                 const QString& year = "")
    {
        // The year comes last here, unlike in build(), so that callers can leave it out and get
        // the current year.
        build(&TReportForm::BuildSchoolDeclaredSummary, kind, year, unit, sport, extra);
    }

    // The list query is the last one a successful build sends. After a refusal the last query is
    // some other one, for example the count.
    std::string listSql() { return lastSql(); }
    // The list query from its FROM on: the select list is the frame's.
    std::string listTail()
    {
        // The text searched for has two blanks before the brackets, as in kFrom. If it is not
        // there, the whole query is returned, so that a failed comparison shows what was sent
        // instead.
        const std::string sql = listSql();
        const auto from = sql.find(" from  ((");
        return from == std::string::npos ? sql : sql.substr(from);
    }
    bool sentCount()
    {
        // The count is recognised by its head together with the start of the joined tables, so
        // another count in the same run would not be mistaken for it.
        for (const std::string& sql : sqlSent())
            if (sql.find("Count(*) as Counts  from  ((") != std::string::npos)
                return true;
        return false;
    }
    // The names in the first column of every table, in order.
    QStringList listed()
    {
        QStringList names;
        // Row 0 of each table holds the headers, so the names start at row 1. Sections follow each
        // other in document order, which lets a test check the sort order across sections as well.
        for (QTextTable* t : tables())
            for (int r = 1; r < t->rows(); ++r)
                names << cellText(t, r, 1);
        return names;
    }
    const TTableDefinition& definition() const { return window->myRVE->TableDefinition; }
    QString definedFields() const
    {
        // The names are joined with semicolons for the comparison. Several tests split them again
        // to find the position of a column.
        QStringList out;
        for (int c = 0; c < definition().ColumnCount; ++c)
            out << definition().Columns[c].FieldName;
        return out.join(';');
    }
    QString definedHeaders() const
    {
        QStringList out;
        for (int c = 0; c < definition().ColumnCount; ++c)
            out << definition().Columns[c].HeaderText;
        return out.join(';');
    }
    QString definedGroups() const
    {
        // A list without sections gives an empty string, which is what SectionsFollowUnitAndSport
        // expects for a chosen unit.
        QStringList out;
        for (int g = 0; g < definition().GroupFieldCount; ++g)
            out << definition().GroupFields[g];
        return out.join(';');
    }
    static QString specEntry(int width, int align, bool key, bool keyReset, bool check)
    {
        // Both sides of a spec comparison are written in this form. A width of 48 with align 2,
        // merge and break set and no check mark gives "48/2KQ". The arg() overload with several
        // strings fills all places in one pass.
        return QStringLiteral("%1/%2%3%4%5")
            .arg(QString::number(width), QString::number(align), key ? "K" : "", keyReset ? "Q" : "", check ? "B" : "");
    }
    QStringList definedSpec() const
    {
        QStringList out;
        for (int c = 0; c < definition().ColumnCount; ++c) {
            // The entry is built from the finished column definition, so the test sees what the
            // table writer is given and not the text the builder started from.
            const ColumnDef& d = definition().Columns[c];
            out << specEntry(d.Width, d.Align, d.Merge, d.Break, d.CheckMark);
        }
        return out;
    }
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            // The expected spec goes through the DataTable parser and is then written like the
            // defined one. The comparison is thus about widths, alignment and flags, not about the
            // order of letters in an entry.
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << specEntry(e.Width, e.Align, e.Merge, e.Break, e.CheckMark);
        }
        return out;
    }
};

namespace RegSchoolTexts {
// The unit record is joined as h so that a caller's condition can use its columns. As a left join
// it keeps athletes whose unit has no record. listTail() relies on the opening " from  ((".
const char* const kFrom = " from  ((tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID "
                          "and a.fGLID=b.fGLID )  left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid )  left "
                          "outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ";
const char* const kWhere = " where a.OrgID='RGRC' and a.AthleteType=16 ";
// Sport comes before unit here, which matches the default sections by fCSXM.
const char* const kOrder = " order by a.fCSXM,a.fDBDW,a.fXM";
// The bracket is left open on purpose: the test closes it directly or first adds the permit
// condition. The alternatives joined by "or" have to stay inside it, or they would escape the
// conditions on type and state.
const char* const kIncomplete = " and status>=2  and (  Have_Photo=0  or Have_FingerPrint=0  or Have_IDCard=0  or "
                                "Have_Agreement1=0  or Have_SchollCard=0 ";
// The select lists: the frame's columns, the summary's school grade after
// a.fJZSJ, each list's remark.
const char* const kCommonHead =
    "a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,";
// The summary puts a.FBKDD between the head and this tail, so the column list is kept in two
// parts. The head ends in a comma and the tail does not. The literals break in the middle of words
// and are joined as they stand, so a blank added at a line end would change the expected query.
const char* const kCommonTail =
    "a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,' ' as SpaceField,case when isnull(rtrim(a.fxb),'')<>'' then a"
    ".fxb when isnull(rtrim(c.fxb),'')<>'' then c.fxb else 'X' end as fxb,a.fzch as zch,left(a.fzcsj,4) a"
    "s zcsj,a.fcsly,a.fgl,a.fCXSJ,case when a.Have_Photo>0 then '√' else ' ' end as bz_xp,a.bz_zw,a.bz_kh"
    ",a.IDCardNo,a.fSFSWHJ,a.fxtxmc,a.fSFJL,a.fYDBDW,a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ";
// The month of birth is cut from the ID number: 200801 from position 7 gives 2008-01, and without
// a number a.fcsly is used. qx takes the end of the validity in four notations:
// 2010.03.01-2020.03.01 and 2020.03.01 give 2020.03, as do 20100301-20200301 and 20200301.
const char* const kComputed =
    "case when a.Have_Photo>0 then '√' else ' ' end as photo,case when a.Have_FingerPrint>0 then '√' else"
    " ' ' end as finger,case when a.Have_Residence_1>0 then '√' else ' ' end as Residence1,case when a.Ha"
    "ve_Residence_2>0 then '√' else ' ' end as Residence2,case when b.OP_Flag=1 and b.fDeclared=1 then '待"
    "审核' when b.OP_Flag=11 and b.fOK=0 then b.spjg when b.OP_Flag=11 and b.fOK<>0 then '审核通过' else '未知状态'"
    " end as clzt,case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)' when a.Statu"
    "s=4 and a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' when isnull(rtrim(b.spjg),'')='' then '未申报' "
    "else b.spjg end as spjg,case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确"
    "认' when 3 then '过期' when 8 then '备案' when 9 then '退役' else '未知' end) else (case b.fType when 0 then "
    "'首注' when 1 then '确认' else '未知' end) end as zclb,case when isnull(rtrim(a.IDCardNo),'')<>'' then sub"
    "string(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2) else a.fcsly end as fcsny,case when a.Have_Agr"
    "eement1>0 then '√' else ' ' end as Residence,case when a.Have_SchollCard>0 then '√' else ' ' end as "
    "SchoolCard,case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ,case "
    "when a.fyxqx is null then ' ' when charindex('.',a.fyxqx)>0 and charindex('-',a.fyxqx)>0 then substr"
    "ing(a.fyxqx,charindex('-',a.fyxqx)+1,7) when charindex('.',a.fyxqx)>0 then left(a.fyxqx,7) when char"
    "index('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,4)+'.'+substring(a.fyxqx,charin"
    "dex('-',a.fyxqx)+5,2) else substring(a.fyxqx,1,4)+'.'+substring(a.fyxqx,5,2) end as qx";
// This remark names missing documents only and ignores Approve_Back. With nothing missing it is an
// empty string, and each part ends in a blank so that parts can follow one another.
const char* const kRemarkMissing =
    "(case when a.Have_Photo=0 then '缺相片 ' else '' end+case when a.Have_FingerPrint=0 then '缺指纹 ' else ''"
    " end+case when a.Have_IDCard=0 then '缺身份证 ' else '' end+case when a.Have_Agreement1=0 then '缺注册协议 ' "
    "else '' end+case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) as Remark";
// The added last part asks non-local athletes for a permit: in a first registration regardless of
// the year, in an annual confirmation only if first registered after 2013. The first four
// characters of the date are compared as text, so 2014 qualifies and 2013 does not.
const char* const kRemarkMissingPermit =
    "(case when a.Have_Photo=0 then '缺相片 ' else '' end+case when a.Have_FingerPrint=0 then '缺指纹 ' else ''"
    " end+case when a.Have_IDCard=0 then '缺身份证 ' else '' end+case when a.Have_Agreement1=0 then '缺注册协议 ' "
    "else '' end+case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end+case when (a.ftype=0 or (a.ftype="
    "1 and left(a.fzcsj,4)>'2013')) and a.fSFSWHJ>0 and a.Have_Residence_Card=0 then '缺居住证 ' else '' end)"
    " as Remark";
// Approve_Back is a set of bits. For photo, fingerprint and ID card the missing document is tested
// before the bit, so only one text appears for each. With Approve_Back 6, the fingerprint missing
// and all else on file, the remark is "修改照片 缺指纹 ".
const char* const kRemarkAgreement =
    "(case when (a.Approve_Back&1)>0 then '资料退回修改 ' else '' end+case when (a.Approve_Back&32)>0 then '身份证"
    "过期 ' else '' end+case when a.Have_Photo=0 then '缺相片 ' when (a.Approve_Back&2)>0 then '修改照片 ' else ''"
    " end+case when a.Have_FingerPrint=0 then '缺指纹 ' when (a.Approve_Back&4)>0 then '重录指纹 ' else '' end+c"
    "ase when a.Have_IDCard=0 then '缺身份证 ' when (a.Approve_Back&8)>0 then '重录身份证 ' else '' end+case when "
    "(a.Approve_Back&16)>0 then '补充户籍资料 ' else '' end+case when a.Have_Agreement1=0 then '缺注册协议 ' else ''"
    " end+case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) as Remark";
// The same remark with the permit part of kRemarkMissingPermit at its end.
const char* const kRemarkAgreementPermit =
    "(case when (a.Approve_Back&1)>0 then '资料退回修改 ' else '' end+case when (a.Approve_Back&32)>0 then '身份证"
    "过期 ' else '' end+case when a.Have_Photo=0 then '缺相片 ' when (a.Approve_Back&2)>0 then '修改照片 ' else ''"
    " end+case when a.Have_FingerPrint=0 then '缺指纹 ' when (a.Approve_Back&4)>0 then '重录指纹 ' else '' end+c"
    "ase when a.Have_IDCard=0 then '缺身份证 ' when (a.Approve_Back&8)>0 then '重录身份证 ' else '' end+case when "
    "(a.Approve_Back&16)>0 then '补充户籍资料 ' else '' end+case when a.Have_Agreement1=0 then '缺注册协议 ' else ''"
    " end+case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end+case when (a.ftype=0 or (a.ftype=1 and l"
    "eft(a.fzcsj,4)>'2013')) and a.fSFSWHJ>0 and a.Have_Residence_Card=0 then '缺居住证 ' else '' end) as Rem"
    "ark";
std::string summarySelect()
{
    // The summary has no remark column, so its select list ends with the computed columns.
    return std::string(kCommonHead) + "a.FBKDD," + kCommonTail + "," + kComputed;
}
std::string listSelect(const char* remark)
{
    // The incomplete and the pending list share these columns and differ only in the remark passed
    // in.
    return std::string(kCommonHead) + kCommonTail + "," + kComputed + "," + remark;
}
}  // namespace RegSchoolTexts

// Every variant of the three builders: its title, its list query from the
// FROM on, and the columns, headers and spec it hands to the table writer.
TEST_F(RegSchool, EachVariantQueriesAndLaysOutItsList)
{
    using namespace RegSchoolTexts;
    // Without permits the bracket of kIncomplete is closed straight after the five documents.
    const std::string kIncompleteClosed = std::string(kIncomplete) + " )";
    // The select list and the filter are std::string because they are put together at run time.
    // Kind -1 has both phases in one list: it leaves out the column yxdbz and gives the unit 96
    // instead of 48.
    struct Case {
        Builder builder;
        int kind;
        // The cases with permits must stay at the end of the table. The loop turns the setting on
        // and never off, so a case without permits placed after them would get the permit
        // condition and remark.
        bool permits;
        const char* title;
        std::string select;
        std::string filter;
        const char* fields;
        const char* headers;
        const char* spec;
    } cases[] = {
        {&TReportForm::BuildSchoolDeclaredSummary, -1, false, "中小学及俱乐部运动员注册申报汇总表",
         summarySelect(),
         " and a.status>=2 and a.ftype in (0,1) ",
         "fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;zclb;clzt;FBKDD;fxtxmc",
         "姓名;单位;项目;性别;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;外地户籍;类别;状态;学籍年级;就读学校",
         "56;96QKC;64QKC;32C;64C;32C;32C;32C;32C;120C;56C;32BC;48C;60C;60C;140"},
        {&TReportForm::BuildSchoolDeclaredSummary, 0, false, "中小学及俱乐部运动员首次注册申报汇总表",
         summarySelect(),
         " and a.status>=2 and a.ftype=0 ",
         "fxm;fdbdw;fcsxm;fxb;fGlid;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;clzt;FBKDD;fxtxmc",
         "姓名;单位;项目;性别;管理号;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;外地户籍;优秀队;状态;学籍年级;"
         "就读学校",
         "56;48QKC;64QKC;32C;96C;64C;32C;32C;32C;32C;120C;56C;32BC;32C;60C;60C;140"},
        {&TReportForm::BuildSchoolDeclaredSummary, 1, false, "中小学及俱乐部运动员年度确认申报汇总表",
         summarySelect(),
         " and a.status>=2 and a.ftype=1 ",
         "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fCXSJ;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;bz_kh;fsfswhj;yxdbz;clzt;"
         "FBKDD;fxtxmc",
         "姓名;单位;项目;性别;注册号;注册\r时间;从训\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;注册证;"
         "外地户籍;优秀队;状态;学籍年级;就读学校",
         "56;48QKC;64QKC;32C;96C;32C;56C;40C;28C;28C;28C;28C;120C;56C;32C;28BC;28C;60C;60C;140"},
        {&TReportForm::BuildSchoolIncompleteList, -1, false, "中小学及俱乐部运动员注册资料不全名单",
         listSelect(kRemarkMissing),
         kIncompleteClosed + " and a.ftype in (0,1)  ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;类别;状态;备注",
         "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160"},
        {&TReportForm::BuildSchoolIncompleteList, 0, false, "中小学及俱乐部运动员首次注册资料不全名单",
         listSelect(kRemarkMissing),
         kIncompleteClosed + " and a.ftype=0 ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;优秀队;类别;"
         "状态;备注",
         "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
        {&TReportForm::BuildSchoolIncompleteList, 1, false, "中小学及俱乐部运动员年度确认资料不全名单",
         listSelect(kRemarkMissing),
         kIncompleteClosed + " and a.ftype=1 ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;优秀队;类别;"
         "状态;备注",
         "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
        {&TReportForm::BuildSchoolPendingList, -1, false, "中小学及俱乐部运动员注册待审核名单",
         listSelect(kRemarkAgreement),
         " and a.Status=2   and a.ftype in (0,1) ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;类别;状态;备注",
         "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160"},
        {&TReportForm::BuildSchoolIncompleteList, -1, true, "中小学及俱乐部运动员注册资料不全名单",
         listSelect(kRemarkMissingPermit),
         std::string(kIncomplete) + " or ( a.fSFSWHJ<>0 and Have_Residence_Card=0 ) ) and a.ftype in (0,1)  ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;类别;状态;备注",
         "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160"},
        {&TReportForm::BuildSchoolPendingList, -1, true, "中小学及俱乐部运动员注册待审核名单",
         listSelect(kRemarkAgreementPermit),
         " and a.Status=2   and a.ftype in (0,1) ",
         "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;外地户籍;类别;状态;备注",
         "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.title) + (c.permits ? " with permits" : "");
        if (c.permits) {
            // The earlier row is removed first, so that the setting is a single row however many
            // permit cases run.
            runSql("delete from Info_Athlete_Photo_Titles where OrgID = 'RGRC';");
            collectResidencePermits();
        }
        // The test adds no athletes. The query is sent and the definition filled even when the
        // list has no rows.
        build(c.builder, c.kind);
        // The whole query is compared, so the double blanks in the filters count as well.
        EXPECT_EQ(listSql(), "select " + c.select + kFrom + kWhere + c.filter + kOrder) << where;
        EXPECT_EQ(definition().Title, QStringLiteral("2024年度学校测试市体育局") + QString::fromUtf8(c.title)) << where;
        EXPECT_EQ(definedFields(), QString::fromUtf8(c.fields)) << where;
        EXPECT_EQ(definedHeaders(), QString::fromUtf8(c.headers)) << where;
        // Comparing lists of entries rather than one long text makes a failure easier to place on
        // a column.
        EXPECT_EQ(definedSpec(), parsedSpec(QString::fromUtf8(c.spec))) << where;
        EXPECT_EQ(definedGroups(), "fCSXM") << where;
    }
}

// The non-local column takes the organisation's own title where it sets one.
TEST_F(RegSchool, NonLocalColumnTakesTheOrganisationsTitle)
{
    runSql("update Info_Org set NonLocal_Title = '市外户籍' where OrgID = 'RGRC';");
    const Builder builders[] = {&TReportForm::BuildSchoolDeclaredSummary, &TReportForm::BuildSchoolIncompleteList,
                                &TReportForm::BuildSchoolPendingList};
    for (Builder b : builders) {
        build(b, -1);
        // The summary writes this field as fsfswhj and the two lists as fSFSWHJ, so the names are
        // lowered before the search. If the column were gone, indexOf would give -1 and value() an
        // empty text, and the comparison would fail.
        const int at = definedFields().toLower().split(';').indexOf("fsfswhj");
        EXPECT_EQ(definedHeaders().split(';').value(at), "市外户籍") << definition().Title.toStdString();
    }
}

// A kind the dispatch never passes: a positive one lists annual
// confirmations, a negative one both phases; the pending list is always
// the annual registration.
TEST_F(RegSchool, KindsOutsideTheDispatchFollowTheirSign)
{
    struct Case {
        Builder builder;
        int kind;
        const char* titleEnd;
    } cases[] = {
        {&TReportForm::BuildSchoolDeclaredSummary, 2, "年度确认申报汇总表"},
        {&TReportForm::BuildSchoolDeclaredSummary, -3, "注册申报汇总表"},
        {&TReportForm::BuildSchoolIncompleteList, 5, "年度确认资料不全名单"},
        {&TReportForm::BuildSchoolIncompleteList, -2, "注册资料不全名单"},
        {&TReportForm::BuildSchoolPendingList, 0, "注册待审核名单"},
        {&TReportForm::BuildSchoolPendingList, 1, "注册待审核名单"},
    };
    for (const Case& c : cases) {
        build(c.builder, c.kind);
        // All three builders share the title up to this point, so the table holds only the part
        // that shows how the kind was read.
        EXPECT_EQ(definition().Title, QStringLiteral("2024年度学校测试市体育局中小学及俱乐部运动员")
                                          + QString::fromUtf8(c.titleEnd))
            << c.kind;
    }
}

// The summary's unit rules by role, unit, second-level unit and the
// caller's condition: what follows the kind's condition, and the sub-title.
// Operators of roles 20, 24 and 34 stay held to their own unit whatever
// the caller's condition holds, also beside a chosen unit.
TEST_F(RegSchool, SummaryHoldsBoundOperatorsToTheirUnit)
{
    using namespace RegSchoolTexts;
    // Role 20 is matched on a.fCZSHDD, roles 24 and 34 on a.fDBDW. Without a second-level unit of
    // the operator, role 20 gets no condition on fDBDW2, while 24 and 34 are held to an empty one.
    // A chosen unit is added to the operator's own and does not replace it, so 二小 next to 一小 asks
    // role 24 for both at once.
    struct Case {
        const char* role;
        const char* declare;
        const char* unit;
        const char* extra;
        const char* conditions;  // after the kind's condition
        // The caller's condition can change the sub-title while the unit conditions stay the same.
        // For role 24 a.fDbDw='二小' leaves it empty, but a.fDBDW ='二小', with a blank before the
        // equals sign, keeps 一小-一小东校.
        const char* subtitle;
    } cases[] = {
        {"20", "一小东校", "", "", " and a.fCZSHDD='一小'  and a.fDBDW2='一小东校' ", "单位：一小-一小东校"},
        {"20", "一小东校", "二小", "", " and a.fDBDW='二小' and a.fCZSHDD='一小'  and a.fDBDW2='一小东校' ",
         "单位：二小-一小东校"},
        {"20", "一小东校", "", " and a.FDBDW2='x'", " and a.fCZSHDD='一小'  and a.fDBDW2='一小东校' ", "单位：一小"},
        {"20", "一小东校", "二小", " and a.fdbdw2='x'",
         " and a.fDBDW='二小' and a.fCZSHDD='一小'  and a.fDBDW2='一小东校' ", "单位：二小-一小东校"},
        {"20", "", "", "", " and a.fCZSHDD='一小' ", "单位：一小"},
        {"20", "", "二小", "", " and a.fDBDW='二小' and a.fCZSHDD='一小' ", "单位：二小"},
        {"20", "一小东校", "", " and a.fdbdw='二小'", " and a.fCZSHDD='一小'  and a.fDBDW2='一小东校' ",
         "单位：一小-一小东校"},
        {"24", "", "", "", " and a.fDBDW='一小'  and a.fDBDW2='' ", "单位：一小"},
        {"24", "一小东校", "", "", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", "单位：一小-一小东校"},
        {"24", "一小东校", "", " and a.fDbDw='二小'", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", ""},
        {"24", "一小东校", "", " and a.fDBDW ='二小'", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ",
         "单位：一小-一小东校"},
        {"24", "一小东校", "", " and a.fdbdw2='x'", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ",
         "单位：一小-一小东校"},
        {"24", "一小东校", "二小", "", " and a.fDBDW='二小' and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", "单位：二小"},
        {"34", "", "", "", " and a.fDBDW='一小'  and a.fDBDW2='' ", "单位：一小"},
        {"34", "一小东校", "", "", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", "单位：一小-一小东校"},
        {"34", "一小东校", "", " and a.fdbdw='二小'", " and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", ""},
        {"34", "一小东校", "二小", " and a.fdbdw2='x'",
         " and a.fDBDW='二小' and a.fDBDW='一小'  and a.fDBDW2='一小东校' ", "单位：二小-一小东校"},
        {"22", "一小东校", "", "", "", ""},
        {"22", "一小东校", "二小", "", " and a.fDBDW='二小'", "单位：二小"},
        {"23", "一小东校", "", " and a.fdbdw='二小'", "", ""},
    };
    // Each case gets an operator with an id of its own, RCOP1 and so on, because role and
    // second-level unit are read from the staff row. The operator's unit is 一小 throughout.
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "RCOP" + std::to_string(++n);
        addOperator(id, c.role, "一小", c.declare);
        operatorId(QString::fromStdString(id));
        summary(-1, c.unit, "", c.extra);
        const std::string where = std::string("role ") + c.role + " declare " + c.declare + " unit " + c.unit
                                  + " extra " + c.extra;
        // The caller's condition stands before the kind's condition and the unit rules after it.
        // Each part is joined with "and", so a condition from the caller can narrow the list but
        // these examples never widen it beyond the own unit.
        EXPECT_EQ(listTail(), std::string(kFrom) + kWhere + c.extra + " and a.status>=2 and a.ftype in (0,1) "
                                  + c.conditions + kOrder)
            << where;
        EXPECT_EQ(definition().Subtitle, QString::fromUtf8(c.subtitle)) << where;
        EXPECT_EQ(definedGroups(), "fCSXM") << where;
    }
}

// Who a bound operator sees: the own unit (role 20: the athletes whose
// school unit is the operator's) and the own second-level unit; another
// unit named lists nothing.
TEST_F(RegSchool, BoundOperatorSeesOnlyTheOwnUnit)
{
    // RC0001 and RC0002 differ only in the second-level unit, which separates an operator with one
    // from an operator without. RC0004 belongs to 二小 but has 一小 as its school unit, so among the
    // bound operators only the one of role 20 finds it.
    addAthlete({.id = "RC0001", .unit = "一小", .unit2 = "一小东校"});
    addAthlete({.id = "RC0002", .unit = "一小", .unit2 = ""});
    addAthlete({.id = "RC0003", .unit = "二小", .unit2 = ""});
    addAthlete({.id = "RC0004", .unit = "二小", .unit2 = "一小东校", .schoolUnit = "一小"});
    addOperator("RC24A", "24", "一小", "");
    addOperator("RC34A", "34", "一小", "一小东校");
    addOperator("RC20A", "20", "一小", "");
    // The conditions a.fdbdw=a.fdbdw and a.fdbdw2=a.fdbdw2 are true for each of these athletes.
    // They name the unit columns without restricting anything, so RC24A seeing only RC0002 shows
    // that the own unit is still applied.
    struct Case {
        const char* op;
        const char* unit;
        const char* extra;
        QStringList names;
    } cases[] = {
        {"RC24A", "", "", {"RC0002"}},
        {"RC24A", "", " and a.fdbdw=a.fdbdw", {"RC0002"}},
        {"RC24A", "", " and a.fdbdw2=a.fdbdw2", {"RC0002"}},
        {"RC24A", "二小", "", {}},
        {"RC34A", "", "", {"RC0001"}},
        {"RC34A", "二小", "", {}},
        {"RC20A", "", "", {"RC0004"}},
        {"RC22", "", "", {"RC0001", "RC0002", "RC0003", "RC0004"}},
    };
    for (const Case& c : cases) {
        operatorId(c.op);
        summary(-1, c.unit, "", c.extra);
        const std::string where = std::string(c.op) + " " + c.unit + c.extra;
        EXPECT_EQ(listed(), c.names) << where;
        // A list without rows has no names to read, so the notice in the first paragraph is
        // checked as well; this tells an empty result from a report that was not written.
        if (c.names.isEmpty()) {
            EXPECT_EQ(documentParagraphs(document()).value(0).trimmed(), "无查询数据!") << where;
        }
    }
}

// A unit or sport holding a quote stays one literal: the list runs.
TEST_F(RegSchool, QuotedUnitAndSportStayLiterals)
{
    // State 2 and the missing photo put this athlete on all three lists, so one row serves each
    // builder.
    addAthlete({.id = "RC0101", .unit = "飞'翔", .sport = "足'球", .photo = 0});
    addOperator("RC24Q", "24", "飞'翔", "东'校");
    const Builder builders[] = {&TReportForm::BuildSchoolDeclaredSummary, &TReportForm::BuildSchoolIncompleteList,
                                &TReportForm::BuildSchoolPendingList};
    for (Builder b : builders) {
        build(b, -1, "", "飞'翔", "足'球");
        // The doubled quote is looked for in the query, and the listed athlete then shows that the
        // literal still matches the stored value.
        EXPECT_NE(listSql().find("a.fDBDW='飞''翔'"), std::string::npos);
        EXPECT_NE(listSql().find("a.fCSXM='足''球'"), std::string::npos);
        EXPECT_EQ(listed(), QStringList({"RC0101"}));
    }
    // Now the unit comes from the staff row instead of the arguments, and it has to be quoted in
    // the same way. The athlete has no second-level unit and would not be listed, so only the
    // query and the sub-title are checked.
    operatorId("RC24Q");
    summary(-1);
    EXPECT_NE(listSql().find(" and a.fDBDW='飞''翔'  and a.fDBDW2='东''校' "), std::string::npos);
    EXPECT_EQ(definition().Subtitle, "单位：飞'翔-东'校");
}

// Refusals in their order: the operator first, before any other query;
// then the year by each builder's rule.
TEST_F(RegSchool, RefusalsComeInTheirOrder)
{
    // RGRC2 has no year at all, which gives the refusal for a missing year. It needs its own RC22,
    // since otherwise the summary would stop at the operator before it came to the year. The three
    // other staff rows have roles that are not whole numbers: a word, 2.5 and an empty text.
    runSql("insert into Info_Org (OrgID, OrgName) values ('RGRC2', '无年度市');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType) values ('RGRC2', 'RC22', '审核员', 22);"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType) values ('RGRC', 'RCABC', '甲', 'abc'), "
           "('RGRC', 'RCHALF', '乙', '2.5'), ('RGRC', 'RCNONE', '丙', '');");
    const Builder summaryB = &TReportForm::BuildSchoolDeclaredSummary;
    const Builder incomplete = &TReportForm::BuildSchoolIncompleteList;
    const Builder pending = &TReportForm::BuildSchoolPendingList;
    // The first case breaks both rules at once, an unknown operator and a year that is not set up,
    // and expects the operator's message. For 2022 the summary says that the year does not exist,
    // while the incomplete list answers with its rule for the current year.
    struct Case {
        Builder builder;
        const char* staff;
        const char* org;
        const char* year;
        const char* message;   // empty: the list is written
        const char* declared;  // the declaration table the list reads
    } cases[] = {
        {summaryB, "RCMISSING", "RGRC2", "2022", "操作人员信息不明确！", ""},
        {summaryB, "RCABC", "RGRC", "", "操作人员信息不明确！", ""},
        {summaryB, "RCHALF", "RGRC", "", "操作人员信息不明确！", ""},
        {summaryB, "RCNONE", "RGRC", "", "操作人员信息不明确！", ""},
        {summaryB, "RC22", "RGRC2", "", "系统中尚未设置注册年度！", ""},
        {summaryB, "RC22", "RGRC", "2022", "系统中无此注册年度设置！", ""},
        {summaryB, "RC22", "RGRC", "2023", "", "tbAthlete_Declared_2023 "},
        {summaryB, "RC22", "RGRC", "2024", "", "tbAthlete_Declared_2024 "},
        {incomplete, "RC22", "RGRC2", "", "系统中尚未设置注册年度！", ""},
        {incomplete, "RC22", "RGRC", "2023", "该类报表只能用于当前注册年度！", ""},
        {incomplete, "RC22", "RGRC", "2022", "该类报表只能用于当前注册年度！", ""},
        {incomplete, "RC22", "RGRC", "2024", "", "tbAthlete_Declared_2024 "},
        {pending, "RC22", "RGRC2", "", "系统中尚未设置注册年度！", ""},
        {pending, "RC22", "RGRC", "2023", "该类报表只能用于当前注册年度！", ""},
        {pending, "RC22", "RGRC", "2024", "", "tbAthlete_Declared_2024 "},
    };
    for (const Case& c : cases) {
        // The identity is moved to the organisation of the case, because the staff row is looked
        // up there.
        window->SetUserIdentity(c.org, "13800000001", c.staff, "F0001");
        build(c.builder, -1, c.year, "", "", "", c.org);
        const std::string where = std::string(c.staff) + " " + c.org + " " + c.year;
        if (*c.message) {
            expectStop(QString::fromUtf8(c.message), where);
            // Comparing with a std::string compares the text; two char pointers would compare
            // addresses.
            if (c.message == std::string("操作人员信息不明确！")) {
                // A single query means that the builder stopped at the operator before it asked
                // for the year or the count. The assertion also protects the access to the first
                // element below.
                ASSERT_EQ(sqlSent().size(), 1u) << where;
                EXPECT_NE(sqlSent()[0].find("Info_Staff"), std::string::npos) << where;
            }
        } else {
            // The expected name ends in a blank, so the year has to be complete in the table name
            // and not just a beginning of it.
            EXPECT_NE(listTail().find(c.declared), std::string::npos) << where;
        }
    }
}

// The size guard counts the list's own population (type 16, the filter,
// the unit record joined) and refuses above 5000 only without unit and
// sport; the incomplete list has none.
TEST_F(RegSchool, SizeGuardRefusesAboveFiveThousandWithoutUnitOrSport)
{
    using namespace RegSchoolTexts;
    // The 5001 athletes have no photo, so the incomplete list holds them as well, and 一小 as school
    // unit, so the operator of role 20 finds them all. The extra athlete RCX has type 11 and must
    // not be counted.
    runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5001) "
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status, fType, Have_Photo, "
           "fCZSHDD) select 'RGRC', printf('RCG%05d', i), printf('RCG%05d', i), '一小', '田径', 16, 2, 0, 0, '一小' "
           "from n;"
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status, fType) "
           "values ('RGRC', 'RCX', 'RCX', '一小', '田径', 11, 2, 0);");
    addOperator("RC20G", "20", "一小", "");
    const char* const kRefused = "数据量太大，请选择单位或项目查询！";
    summary(-1);
    expectStop(kRefused, "summary 5001");
    // The count being the last request shows that the list query was not sent after the refusal.
    EXPECT_EQ(sqlSent().back(), std::string(" select Count(*) as Counts ") + kFrom + kWhere
                                    + " and a.status>=2 and a.ftype in (0,1) ");
    build(&TReportForm::BuildSchoolPendingList, -1);
    expectStop(kRefused, "pending 5001");
    // The operator's own unit restricts the query but does not count as a chosen unit, so the
    // guard still applies to all 5001 athletes.
    operatorId("RC20G");
    summary(-1);
    expectStop(kRefused, "summary 5001, role 20");
    operatorId("RC22");

    // RC22 is the operator again. With a sport given the same 5001 athletes are listed in full.
    summary(-1, "", "田径");
    EXPECT_EQ(listed().size(), 5001) << "summary 5001 with a sport";
    build(&TReportForm::BuildSchoolIncompleteList, -1);
    // The incomplete list lists 5001 athletes without unit or sport and sends no count.
    EXPECT_FALSE(sentCount());
    EXPECT_EQ(listed().size(), 5001) << "incomplete 5001";

    // This leaves 5000 athletes of type 16, the largest number still listed. With RCX the
    // organisation has 5001, so a count over all types would refuse here.
    runSql("delete from tbAthlete_Info where fGlid = 'RCG05001';");
    summary(-1);
    EXPECT_EQ(listed().size(), 5000) << "summary 5000";
    build(&TReportForm::BuildSchoolPendingList, -1);
    EXPECT_EQ(listed().size(), 5000) << "pending 5000";
}

// Sections: by sport without a unit; the summary by unit once a sport is
// chosen, the lists none for a unit and one for a sport alone.
TEST_F(RegSchool, SectionsFollowUnitAndSport)
{
    // All three lack a photo, so that the incomplete list holds the same athletes as the other
    // two.
    addAthlete({.id = "RC0201", .unit = "一小", .sport = "田径", .photo = 0});
    addAthlete({.id = "RC0202", .unit = "二小", .sport = "田径", .photo = 0});
    addAthlete({.id = "RC0203", .unit = "一小", .sport = "游泳", .photo = 0});
    // 一小 has athletes in two sports. The summary for that unit therefore has two sections, while
    // the other lists put both into one table. For 田径 the summary is divided by unit, again into
    // two, and the lists keep one section for the sport.
    struct Case {
        Builder builder;
        const char* unit;
        const char* sport;
        const char* groups;
        int sections;
        const char* subtitle;
    } cases[] = {
        {&TReportForm::BuildSchoolDeclaredSummary, "", "", "fCSXM", 2, ""},
        {&TReportForm::BuildSchoolDeclaredSummary, "一小", "", "fCSXM", 2, "单位：一小"},
        {&TReportForm::BuildSchoolDeclaredSummary, "", "田径", "fDBDW", 2, "  项目：田径  "},
        {&TReportForm::BuildSchoolDeclaredSummary, "一小", "田径", "fDBDW", 1, "单位：一小  项目：田径  "},
        {&TReportForm::BuildSchoolIncompleteList, "", "", "fCSXM", 2, ""},
        {&TReportForm::BuildSchoolIncompleteList, "一小", "", "", 1, "单位：一小"},
        {&TReportForm::BuildSchoolIncompleteList, "", "田径", "fCSXM", 1, "  项目：田径  "},
        {&TReportForm::BuildSchoolPendingList, "", "", "fCSXM", 2, ""},
        {&TReportForm::BuildSchoolPendingList, "一小", "", "", 1, "单位：一小"},
        {&TReportForm::BuildSchoolPendingList, "", "游泳", "fCSXM", 1, "  项目：游泳  "},
    };
    for (const Case& c : cases) {
        build(c.builder, -1, "", c.unit, c.sport);
        const std::string where = definition().Title.toStdString() + " " + c.unit + " " + c.sport;
        EXPECT_EQ(definedGroups(), c.groups) << where;
        EXPECT_EQ(static_cast<int>(tables().size()), c.sections) << where;
        // The sport part of the sub-title has two blanks on either side, also when no unit stands
        // before it.
        EXPECT_EQ(definition().Subtitle, QString::fromUtf8(c.subtitle)) << where;
    }
    // Sport first: the sections come in sport order, the rows by unit.
    build(&TReportForm::BuildSchoolPendingList, -1);
    // 游泳 sorts before 田径, so RC0203 comes first although its id is the highest. Within 田径 一小 comes
    // before 二小.
    EXPECT_EQ(listed(), QStringList({"RC0203", "RC0201", "RC0202"}));
}

// Kind -1 holds both phases, each row with its kind; 0 and 1 one phase
// each. State 1 is never listed.
TEST_F(RegSchool, KindsSelectTheirPhases)
{
    // The missing photo puts the athletes in reach of the incomplete list too. RC0303 is left out
    // by its state 1 and RC0304 by its ftype 3, which belongs to neither phase.
    addAthlete({.id = "RC0301", .ftype = 0, .photo = 0});
    addAthlete({.id = "RC0302", .ftype = 1, .photo = 0});
    addAthlete({.id = "RC0303", .ftype = 1, .status = 1, .photo = 0});
    addAthlete({.id = "RC0304", .ftype = 3, .photo = 0});
    struct Case {
        Builder builder;
        int kind;
        QStringList names;
    } cases[] = {
        {&TReportForm::BuildSchoolDeclaredSummary, -1, {"RC0301", "RC0302"}},
        {&TReportForm::BuildSchoolDeclaredSummary, 0, {"RC0301"}},
        {&TReportForm::BuildSchoolDeclaredSummary, 1, {"RC0302"}},
        {&TReportForm::BuildSchoolIncompleteList, -1, {"RC0301", "RC0302"}},
        {&TReportForm::BuildSchoolIncompleteList, 0, {"RC0301"}},
        {&TReportForm::BuildSchoolIncompleteList, 1, {"RC0302"}},
        {&TReportForm::BuildSchoolPendingList, -1, {"RC0301", "RC0302"}},
    };
    for (const Case& c : cases) {
        build(c.builder, c.kind);
        EXPECT_EQ(listed(), c.names) << definition().Title.toStdString();
    }
    build(&TReportForm::BuildSchoolDeclaredSummary, -1);
    // indexOf counts from 0 and cellText takes columns from 1, hence the added one.
    const int kindColumn = definedFields().split(';').indexOf("zclb") + 1;
    ASSERT_EQ(tables().size(), 1u);
    // Neither athlete has a declaration, so the kind shown comes from the ftype of the athlete
    // record.
    EXPECT_EQ(cellText(tables()[0], 1, kindColumn), "首注");
    EXPECT_EQ(cellText(tables()[0], 2, kindColumn), "确认");
}

// Who the incomplete list holds: a missing document of any of the five,
// and a non-local athlete without a residence permit only where the
// organisation collects permits; state 2 and above.
TEST_F(RegSchool, IncompleteListHoldsMissingDocuments)
{
    // RC0401 has every document and checks that a complete athlete stays off the list. The next
    // five each lack one of the five documents.
    addAthlete({.id = "RC0401"});
    addAthlete({.id = "RC0402", .photo = 0});
    addAthlete({.id = "RC0403", .finger = 0});
    addAthlete({.id = "RC0404", .idcard = 0});
    addAthlete({.id = "RC0405", .agreement = 0});
    addAthlete({.id = "RC0406", .schoolcard = 0});
    addAthlete({.id = "RC0407", .residenceCard = 0, .nonLocal = 1});
    addAthlete({.id = "RC0408", .status = 1, .photo = 0});
    addAthlete({.id = "RC0409", .status = 4, .photo = 0});
    build(&TReportForm::BuildSchoolIncompleteList, -1);
    // RC0407 lacks only the permit and is absent as long as RGRC does not collect permits. This
    // part has to run before the setting is added, since nothing takes it back.
    EXPECT_EQ(listed(), QStringList({"RC0402", "RC0403", "RC0404", "RC0405", "RC0406", "RC0409"}));
    collectResidencePermits();
    build(&TReportForm::BuildSchoolIncompleteList, -1);
    // The setting adds RC0407 and changes nothing else. RC0408 stays out in state 1 and RC0409 is
    // in with state 4, so the limit is a lower bound on the state.
    EXPECT_EQ(listed(), QStringList({"RC0402", "RC0403", "RC0404", "RC0405", "RC0406", "RC0407", "RC0409"}));
}

// The pending list holds state 2 only; its remark asks for the agreement
// and the school card in every phase and year, never a household page.
TEST_F(RegSchool, PendingListHoldsStateTwoWithTheAgreementRemark)
{
    // An annual confirmation first registered in 2013 is chosen because the permit remark makes an
    // exception for that case. The agreement and the school card have no such exception.
    addAthlete({.id = "RC0501", .ftype = 1, .agreement = 0, .schoolcard = 0, .registered = "2013-05-01"});
    addAthlete({.id = "RC0502", .status = 3});
    addAthlete({.id = "RC0503", .status = 4});
    build(&TReportForm::BuildSchoolPendingList, -1);
    // The assertion stops the test if the athlete is not listed, because the remark is read from
    // the first table next.
    ASSERT_EQ(listed(), QStringList({"RC0501"}));
    const int remark = definedFields().split(';').indexOf("remark") + 1;
    const QString text = cellText(tables()[0], 1, remark);
    EXPECT_TRUE(text.contains("缺注册协议 ")) << text.toStdString();
    EXPECT_TRUE(text.contains("缺学籍卡 ")) << text.toStdString();
    // No permit setting and no residence flag is involved: the agreement remark has no part about
    // household pages.
    EXPECT_FALSE(text.contains("户口")) << text.toStdString();
}

// The caller's condition on the unit record restricts the count and the
// list alike.
TEST_F(RegSchool, CallerConditionOnTheUnitRecordRestrictsTheList)
{
    // SetUp gives 一小 and 二小 different values of AdminUnit, so the condition picks one athlete of
    // the two.
    addAthlete({.id = "RC0601", .unit = "一小", .photo = 0});
    addAthlete({.id = "RC0602", .unit = "二小", .photo = 0});
    const Builder builders[] = {&TReportForm::BuildSchoolDeclaredSummary, &TReportForm::BuildSchoolIncompleteList,
                                &TReportForm::BuildSchoolPendingList};
    for (Builder b : builders) {
        // The condition uses the alias h, so each query it is put into must join the unit record.
        // For the summary and the pending list that includes the count, which would otherwise fail
        // on an unknown alias.
        build(b, -1, "", "", "", " and h.AdminUnit='西城区体育局'");
        EXPECT_EQ(listed(), QStringList({"RC0602"})) << definition().Title.toStdString();
    }
}
