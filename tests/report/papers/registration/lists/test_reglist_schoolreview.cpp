// The school and club review-result, approved, returned and non-local lists.
#include "RegListTestSupport.h"

#include <QRegularExpression>

using SchoolReviewBuilder = void (TReportForm::*)(const QString&, int, const QString&, const QString&,
                                                  const QString&, const QString&);

// An organisation of its own: years 2024 (newest enabled), 2023 (enabled),
// 2022 (configured, not enabled); two units, one with a quote; athletes of
// type 16 in every state, phase and household the lists tell apart, and one
// of type 11 that no list of this family shows.
class RegSchoolReviewLists : public RegListTest {
protected:
    // Seeds the rows once per test. The rows are chosen so that each filter term drops someone:
    // RV04 fails Status>=2, RV06 fails AthleteType=16 and RV07 has fType 3, outside (0,1). That
    // leaves RV01, RV02, RV03, RV05 and RV08 for the widest list.
    void SetUp() override
    {
        // The base set-up has to come first, because runSql and window used below are inherited
        // from it.
        RegListTest::SetUp();
        // RV03 and RV08 get no declaration row on purpose: they reach the lists through the left
        // join and take their kind from the athlete's own fType. RV08 is the one row with
        // Have_Residence_Card 0, which the permit remark test relies on. Changing a state, unit or
        // sport here shifts the expected names in several tests.
        runSql(R"sql(
insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, ParentOrgID) values
  ('RGRV', '复核体育局', '复核体育局平台', '127.0.0.1', '');
insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'RGRV'), ('2023', 1, 'RGRV'),
  ('2022', 0, 'RGRV');
insert into Info_Unit (OrgID, fUnitName, AdminUnit) values ('RGRV', '复核小学', '东区'),
  ('RGRV', '复核''星火俱乐部', '西区');
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, fType, fSFSWHJ,
  Approve_Back, fzcsj, Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1, Have_SchollCard,
  Have_Residence_1, Have_Residence_2, Have_Residence_Card) values
  ('RGRV', 'RV01', '张一', '男', '复核小学', '田径', '', 16, 4, 0, 1, 0, '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV02', '李二', '女', '复核小学', '游泳', '', 16, 3, 1, 0, 1, '2014-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV03', '王三', '男', '复核''星火俱乐部', '田径', '', 16, 2, 1, 1, 2, '2013-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV04', '赵四', '女', '复核小学', '田径', '', 16, 1, 0, 1, 1, '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV05', '钱五', '男', '复核''星火俱乐部', '游泳', '', 16, 4, 1, 0, 0, '2015-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV06', '孙六', '女', '复核小学', '田径', '', 11, 4, 0, 1, 1, '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV07', '周七', '男', '复核小学', '游泳', '', 16, 4, 3, 1, 1, '2015-03-01', 1, 1, 1, 1, 1, 1, 1, 1),
  ('RGRV', 'RV08', '吴八', '女', '复核小学', '田径', '', 16, 2, 0, 1, 1, '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 0);
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('RGRV', 'RV01', '2024', 0, 11, 1, 1, '审核通过'),
  ('RGRV', 'RV02', '2024', 1, 11, 1, 0, '照片不清晰'),
  ('RGRV', 'RV05', '2024', 1, 11, 1, 1, '审核通过');
)sql");
        window->SetUserIdentity("RGRV", "U1", "", "F1");
    }

    // Takes the organisation last, so that most tests can leave it at RGRV, and reorders the
    // arguments for the builder, which wants it first. An empty year gives the newest enabled one,
    // 2024 for RGRV.
    void build(SchoolReviewBuilder builder, int kind, const QString& year = QString(), const QString& unit = QString(),
               const QString& sport = QString(), const QString& extra = QString(), const QString& org = "RGRV")
    {
        // Requests of earlier builds are dropped, so countSql and listSql can only find statements
        // sent by this build. Without it a loop over several cases could match the query of the
        // case before.
        server().clearRequests();
        // The builder is a member pointer, so it is called on the raw window object inside the
        // callback.
        window->RunReportBuilder([&] { (window.get()->*builder)(org, kind, year, unit, sport, extra); });
    }

    QTextDocument* document() { return window->myRVE->rve->document(); }
    QStringList paragraphs() { return documentParagraphs(document()); }
    // The message paper: its title and text, no table.
    QStringList refusal()
    {
        // A document with any table yields a one-entry list, which can never equal the two-line
        // refusal expected by the callers, so a list built by mistake shows up as "a table" in the
        // failure.
        return documentTables(document()).empty() ? paragraphs().mid(0, 2) : QStringList{"a table"};
    }
    // Relies on the list query being the last statement a successful build sends. After a refusal
    // this is whatever was asked last, such as a settings query.
    std::string listSql() { return lastSql(); }
    // Finds the count query by its opening, since other statements may come before or after it.
    std::string countSql()
    {
        // rfind with position 0 is a starts-with test. The leading space and the two spaces before
        // "from" belong to the text: "Counts " is joined to a clause that itself opens with a
        // space.
        for (const std::string& s : sqlSent())
            if (s.rfind(" select Count(*) as Counts  from", 0) == 0)
                return s;
        // An empty result means no count was sent; comparisons against it then fail instead of
        // crashing.
        return {};
    }
    // The names of every table in document order, one list per table.
    std::vector<QStringList> namesByTable()
    {
        std::vector<QStringList> out;
        for (QTextTable* t : documentTables(document())) {
            QStringList names;
            // Starts below the header rows and reads column 1, because column 0 holds the row
            // number and the name is the first field of every list here.
            for (int r = t->format().headerRowCount(); r < t->rows(); ++r)
                names << cellText(t, r, 1);
            out.push_back(names);
        }
        return out;
    }
    QStringList headerRow()
    {
        QStringList out;
        const auto tables = documentTables(document());
        // The loop starts at 1 to leave out the row number, so index 0 of the result is table
        // column 1. The test for an empty list comes first in the condition, which keeps front()
        // from being called without a table.
        for (int c = 1; !tables.empty() && c < tables.front()->columns(); ++c)
            out << cellText(tables.front(), 0, c);
        return out;
    }
    // Each written column as field|width|align|letters, the row number first.
    QStringList writtenColumns()
    {
        QStringList out;
        // Reads the definition the last build left in the window, so it must be called after build
        // and before the next one.
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c) {
            const ColumnDef& col = d.Columns[c];
            // The row-number column has no field and is recognised by its heading. It is skipped
            // so that the result lines up with expectedColumns, whose field strings do not name
            // it.
            if (col.FieldName.isEmpty() && col.HeaderText == QStringLiteral("序号"))
                continue;
            out << QStringLiteral("%1|%2|%3|%4%5%6")
                       .arg(col.FieldName)
                       .arg(col.Width)
                       .arg(col.Align)
                       .arg(col.Merge ? "K" : "", col.Break ? "Q" : "", col.CheckMark ? "B" : "");
        }
        return out;
    }
    // Turns a field string and a width specification into the same text form as writtenColumns.
    // For example "fdbdw" with "48QKC" gives "fdbdw|48|2|KQ", and "fsfswhj" with "32BC" gives
    // "fsfswhj|32|2|B".
    static QStringList expectedColumns(const QString& fields, const QString& spec)
    {
        QStringList out;
        const QStringList f = fields.split(';');
        const QStringList s = spec.split(';');
        // The field list sets the length. value(i) returns an empty string when the specification
        // is shorter, which yields an empty width and so a mismatch rather than an out-of-range
        // access.
        for (int i = 0; i < f.size(); ++i) {
            const QString e = s.value(i);
            // The leading digits are the width and the rest are flags. C means alignment 2,
            // otherwise 0; K, Q and B stand for Merge, Break and CheckMark. Their order in the
            // specification does not matter, as the output order is fixed.
            const QString width = QRegularExpression("^\\d+").match(e).captured();
            const QString letters = e.mid(width.size()).toUpper();
            out << QStringLiteral("%1|%2|%3|%4%5%6")
                       .arg(f[i], width)
                       .arg(letters.contains('C') ? 2 : 0)
                       .arg(letters.contains('K') ? "K" : "", letters.contains('Q') ? "Q" : "",
                            letters.contains('B') ? "B" : "");
        }
        return out;
    }
};

namespace schoolreviewcases {

// Fields, headers and specification are parallel lists split at semicolons: entry n of one belongs
// to entry n of the others, so a column must be added or removed in all three.
const char* const kReviewFields =
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg";
// %1 is filled with the non-local heading before the string is split. The \r is part of the
// heading text and is compared as such.
const char* const kReviewHeaders =
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;%1;优秀队;"
    "申报审核状态";
const char* const kReviewSpec = "56;48QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;32C;140";
// The annual form puts the registration kind, zclb, where the single-kind form has yxdbz, since it
// mixes first registrations and confirmations.
const char* const kAnnualReviewFields =
    "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;zclb;spjg";
const char* const kAnnualReviewHeaders =
    "姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;%1;类别;"
    "申报审核状态";
// Differs from the single-kind specification in two entries: the unit column is 96 wide instead of
// 48, and the kind column 48 instead of 32.
const char* const kAnnualReviewSpec = "56;96QKC;64QKC;32C;96C;32C;56C;56C;32C;32C;32C;32C;32C;140C;32BC;48C;140";
// The spelling of the names, such as QX and fSFSWHJ, is compared case-sensitively with the written
// definition, so it has to follow the builder exactly.
const char* const kReturnedFields =
    "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark";
const char* const kReturnedHeaders =
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;%1;优秀队;类别;状态;"
    "备注";
// Here the sport column is only centred (64C), without the merge and break flags it has in the
// review lists (64QKC).
const char* const kReturnedSpec = "56;48QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160";
// One column fewer than the single-kind returned list: yxdbz is dropped and zclb stays, which
// moves the remark from field 17 to field 16.
const char* const kAnnualReturnedFields =
    "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;zclb;clzt;remark";
const char* const kAnnualReturnedHeaders =
    "姓名;单位;项目;性别;注册\r时间;参赛\r年龄;相片;指纹;注册协议;学籍卡;身份证号;身份证\r到期;%1;类别;状态;备注";
const char* const kAnnualReturnedSpec = "56;96QKC;64C;32C;32C;56C;32C;32C;32C;32C;140C;60C;32BC;48C;80C;160";

// The select lists as the server receives them: without the remark, and
// with the review remark that asks for household pages (no permit titles).
const std::string kSelectNoRemark =
    "a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,"
    "' ' as SpaceField,case when isnull(rtrim(a.fxb),'')<>'' then a.fxb when isnull(rtrim(c.fxb),"
    "'')<>'' then c.fxb else 'X' end as fxb,a.fzch as zch,left(a.fzcsj,4) as zcsj,a.fcsly,a.fgl,a.fCXSJ,"
    "case when a.Have_Photo>0 then '√' else ' ' end as bz_xp,a.bz_zw,a.bz_kh,a.IDCardNo,a.fSFSWHJ,"
    "a.fxtxmc,a.fSFJL,a.fYDBDW,a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ,"
    "case when a.Have_Photo>0 then '√' else ' ' end as photo,"
    "case when a.Have_FingerPrint>0 then '√' else ' ' end as finger,"
    "case when a.Have_Residence_1>0 then '√' else ' ' end as Residence1,"
    "case when a.Have_Residence_2>0 then '√' else ' ' end as Residence2,"
    "case when b.OP_Flag=1 and b.fDeclared=1 then '待审核' when b.OP_Flag=11 and b.fOK=0 then b.spjg when b.OP_Flag=11 and b.fOK<>0 then '审核通过' else '未知状态' end as clzt,"
    "case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,"
    "'')+'(无参赛年龄)' when a.Status=4 and a.Have_IDCard=0 then isnull(b.spjg,"
    "'')+'(无身份证)' when isnull(rtrim(b.spjg),'')='' then '未申报' else b.spjg end as spjg,"
    "case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' when 3 then '过期' when 8 then '备案' when 9 then '退役' else '未知' end) else (case b.fType when 0 then '首注' when 1 then '确认' else '未知' end) end as zclb,"
    "case when isnull(rtrim(a.IDCardNo),'')<>'' then substring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,"
    "11,2) else a.fcsly end as fcsny,case when a.Have_Agreement1>0 then '√' else ' ' end as Residence,"
    "case when a.Have_SchollCard>0 then '√' else ' ' end as SchoolCard,"
    "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ,"
    "case when a.fyxqx is null then ' ' when charindex('.',a.fyxqx)>0 and charindex('-',"
    "a.fyxqx)>0 then substring(a.fyxqx,charindex('-',a.fyxqx)+1,7) when charindex('.',"
    "a.fyxqx)>0 then left(a.fyxqx,7) when charindex('-',a.fyxqx)>0 then substring(a.fyxqx,charindex('-',"
    "a.fyxqx)+1,4)+'.'+substring(a.fyxqx,charindex('-',a.fyxqx)+5,2) else substring(a.fyxqx,1,"
    "4)+'.'+substring(a.fyxqx,5,2) end as qx";
// Must stay below kSelectNoRemark, as strings of one source file are initialised in order of
// definition. In the remark an absent item wins over its return bit: Have_Photo=0 gives 缺相片,
// otherwise bit 2 gives 修改照片. Confirmations are checked for household pages only when registered
// after 2013, so RV02 (2014) is checked and RV03 (2013) is not.
const std::string kSelectHouseholdRemark =
    std::string(kSelectNoRemark) + ","
    "(case when (a.Approve_Back&1)>0 then '资料退回修改 ' else '' end+case when (a.Approve_Back&32)>0 then '身份证过期 ' else '' end+case when a.Have_Photo=0 then '缺相片 ' when (a.Approve_Back&2)>0 then '修改照片 ' else '' end+case when a.Have_FingerPrint=0 then '缺指纹 ' when (a.Approve_Back&4)>0 then '重录指纹 ' else '' end+case when a.Have_IDCard=0 then '缺身份证 ' when (a.Approve_Back&8)>0 then '重录身份证 ' else '' end+case when (a.Approve_Back&16)>0 then '补充户籍资料 ' else '' end+case when (a.ftype=0 or (a.ftype=1 and left(a.fzcsj,"
    "4)>'2013')) and a.Have_Residence_1=0 then '缺户口户主页 ' else '' end+case when (a.ftype=0 or (a.ftype=1 and left(a.fzcsj,"
    "4)>'2013')) and a.Have_Residence_2=0 then '缺户口本人页 ' else '' end+case when (a.ftype=0 or (a.ftype=1 and left(a.fzcsj,"
    "4)>'2013')) and a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) as Remark";

// The year is part of the declaration table's name, so this clause fits 2024 builds only. All
// joins are left joins, so an athlete without a declaration, ID card or unit row still appears.
// The alias h lets a host condition use the unit record.
const char* const kFrom2024 =
    " from  ((tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and a.fGLID=b.fGLID ) "
    " left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid ) "
    " left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName ";
// Sport comes first so that the rows of one section lie together. In the expected names 游泳
// precedes 田径 and the quoted unit precedes 复核小学, which is code point order, not pinyin order.
const char* const kOrder = " order by a.fCSXM,a.fDBDW,a.fXM";

// One expected list: which builder and kind to run, and everything the resulting queries and paper
// must show.
struct Variant {
    const char* name;
    SchoolReviewBuilder builder;
    int kind;
    const char* title;
    // Compared word for word, so double and trailing spaces count. The order of the terms differs
    // too: the annual approved list has Status before ftype, the single-kind ones ftype before
    // Status.
    const char* where;  // after the organisation condition
    std::string select;
    const char* fields;
    const char* headers;
    const char* spec;
    // The heading used while the organisation has no NonLocal_Title; it replaces %1 in the
    // headers.
    const char* nonLocal;
    std::vector<QStringList> names;  // per section, sport then unit then name
};

const std::vector<Variant>& variants()
{
    // Built on the first call, when the select strings it copies are already initialised. Names
    // follow from the seeded rows: Status>=2 with ftype 1 leaves RV02, RV03 and RV05, so 游泳 lists
    // 钱五 and 李二, and 田径 lists 王三.
    static const std::vector<Variant> table{
        {"review-result, annual (187)", &TReportForm::BuildSchoolReviewResultList, -1,
         "2024年度复核体育局中小学及俱乐部运动员注册审核结果清单",
         " and a.AthleteType=16  and a.Status>=2 and a.ftype in (0,1)  ", kSelectNoRemark, kAnnualReviewFields,
         kAnnualReviewHeaders, kAnnualReviewSpec, "外地户籍", {{"钱五", "李二"}, {"王三", "吴八", "张一"}}},
        {"review-result, first registration (180)", &TReportForm::BuildSchoolReviewResultList, 0,
         "2024年度复核体育局中小学及俱乐部运动员首次注册审核结果清单",
         " and a.AthleteType=16  and a.Status>=2 and a.ftype=0 ", kSelectNoRemark, kReviewFields, kReviewHeaders,
         kReviewSpec, "外地户籍", {{"吴八", "张一"}}},
        {"review-result, annual confirmation (181)", &TReportForm::BuildSchoolReviewResultList, 1,
         "2024年度复核体育局中小学及俱乐部运动员年度确认审核结果清单",
         " and a.AthleteType=16  and a.Status>=2 and a.ftype=1 ", kSelectNoRemark, kReviewFields, kReviewHeaders,
         kReviewSpec, "外地户籍", {{"钱五", "李二"}, {"王三"}}},
        {"approved, annual (186)", &TReportForm::BuildSchoolApprovedList, -1,
         "2024年度复核体育局中小学及俱乐部运动员注册审核通过名单",
         " and a.AthleteType=16  and a.Status=4 and a.ftype in (0,1) ", kSelectNoRemark, kAnnualReviewFields,
         kAnnualReviewHeaders, kAnnualReviewSpec, "外地户籍", {{"钱五"}, {"张一"}}},
        {"approved, first registration (178)", &TReportForm::BuildSchoolApprovedList, 0,
         "2024年度复核体育局中小学及俱乐部运动员首次注册审核通过名单",
         " and a.AthleteType=16  and a.ftype=0 and a.Status=4 ", kSelectNoRemark, kReviewFields, kReviewHeaders,
         kReviewSpec, "外地户籍", {{"张一"}}},
        {"approved, annual confirmation (179)", &TReportForm::BuildSchoolApprovedList, 1,
         "2024年度复核体育局中小学及俱乐部运动员年度确认审核通过名单",
         " and a.AthleteType=16  and a.ftype=1 and a.Status=4 ", kSelectNoRemark, kReviewFields, kReviewHeaders,
         kReviewSpec, "外地户籍", {{"钱五"}}},
        {"returned, annual (185)", &TReportForm::BuildSchoolReturnedList, -1,
         "2024年度复核体育局中小学及俱乐部运动员注册审核退回名单",
         " and a.AthleteType=16  and a.Status>=2 and Approve_Back>0  and a.ftype in (0,1) ", kSelectHouseholdRemark,
         kAnnualReturnedFields, kAnnualReturnedHeaders, kAnnualReturnedSpec, "外地户籍",
         {{"李二"}, {"王三", "吴八"}}},
        {"returned, first registration (176)", &TReportForm::BuildSchoolReturnedList, 0,
         "2024年度复核体育局中小学及俱乐部运动员首次注册审核退回名单",
         " and a.AthleteType=16  and a.Status>=2 and Approve_Back>0  and a.ftype=0 ", kSelectHouseholdRemark,
         kReturnedFields, kReturnedHeaders, kReturnedSpec, "外地户籍", {{"吴八"}}},
        {"returned, annual confirmation (177)", &TReportForm::BuildSchoolReturnedList, 1,
         "2024年度复核体育局中小学及俱乐部运动员年度确认审核退回名单",
         " and a.AthleteType=16  and a.Status>=2 and Approve_Back>0  and a.ftype=1 ", kSelectHouseholdRemark,
         kReturnedFields, kReturnedHeaders, kReturnedSpec, "外地户籍", {{"李二"}, {"王三"}}},
        {"non-local (188)", &TReportForm::BuildSchoolNonLocalList, -1,
         "2024年度复核体育局中小学及俱乐部运动员注册省外户籍名单",
         " and a.AthleteType=16 and a.fSFSWHJ>0  and a.Status>=2 and a.ftype in (0,1)  ", kSelectNoRemark,
         kAnnualReviewFields, kAnnualReviewHeaders, kAnnualReviewSpec, "省外户籍", {{"王三", "吴八", "张一"}}},
    };
    return table;
}

}  // namespace schoolreviewcases

// Every variant: its count and list query word for word, its title, columns
// and rows, one section per sport.
TEST_F(RegSchoolReviewLists, EveryVariantQueriesTitlesAndColumns)
{
    using namespace schoolreviewcases;
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        build(v.builder, v.kind);
        // The organisation condition is common to all variants and opens the filter; the same text
        // must close both the count and the list query, so the counted rows are the listed rows.
        const std::string where = std::string(" where a.OrgID='RGRV'") + v.where;
        EXPECT_EQ(countSql(), std::string(" select Count(*) as Counts ") + kFrom2024 + where);
        EXPECT_EQ(listSql(), std::string("select ") + v.select + kFrom2024 + where + kOrder);
        EXPECT_EQ(paragraphs().value(0), QString::fromUtf8(v.title));
        // The placeholder is filled before splitting, which keeps the positions of the other
        // headings unchanged.
        EXPECT_EQ(headerRow(), QString::fromUtf8(v.headers).arg(QString::fromUtf8(v.nonLocal)).split(';'));
        EXPECT_EQ(writtenColumns(), expectedColumns(QString::fromUtf8(v.fields), QString::fromUtf8(v.spec)));
        EXPECT_EQ(namesByTable(), v.names);
    }
}

// The kinds the dispatch never passes: a positive kind reads as 1, a
// negative one as -1; the non-local list has one list for every kind.
TEST_F(RegSchoolReviewLists, KindsOutsideTheDispatchFollowTheirSign)
{
    struct Case {
        SchoolReviewBuilder builder;
        int kind;
        // Only the part after the common prefix is stored, but the whole title is compared, so
        // 注册审核结果清单 cannot pass for 年度确认审核结果清单.
        const char* titleTail;
    };
    const Case cases[] = {
        {&TReportForm::BuildSchoolReviewResultList, 2, "年度确认审核结果清单"},
        {&TReportForm::BuildSchoolReviewResultList, -7, "注册审核结果清单"},
        {&TReportForm::BuildSchoolApprovedList, 5, "年度确认审核通过名单"},
        {&TReportForm::BuildSchoolApprovedList, -2, "注册审核通过名单"},
        {&TReportForm::BuildSchoolReturnedList, 3, "年度确认审核退回名单"},
        {&TReportForm::BuildSchoolReturnedList, -3, "注册审核退回名单"},
        {&TReportForm::BuildSchoolNonLocalList, 0, "注册省外户籍名单"},
        {&TReportForm::BuildSchoolNonLocalList, 1, "注册省外户籍名单"},
    };
    for (const Case& c : cases) {
        // Every kind in the table occurs once, so the number alone identifies a failing case.
        SCOPED_TRACE(c.kind);
        build(c.builder, c.kind);
        EXPECT_EQ(paragraphs().value(0),
                  QStringLiteral("2024年度复核体育局中小学及俱乐部运动员") + QString::fromUtf8(c.titleTail));
    }
}

// The organisation's NonLocal_Title heads the non-local column of every
// list; without it the non-local list says "省外户籍", the others "外地户籍".
TEST_F(RegSchoolReviewLists, NonLocalHeaderFromTheOrganisation)
{
    struct Case {
        SchoolReviewBuilder builder;
        int column;  // of the header row, the row number left out
        const char* byDefault;
    };
    // The column is 14 in the review layout. The returned layout lacks zch, fcsny and bz_kh before
    // it and adds QX, hence 14 - 3 + 1 = 12.
    const Case cases[] = {
        {&TReportForm::BuildSchoolReviewResultList, 14, "外地户籍"},
        {&TReportForm::BuildSchoolApprovedList, 14, "外地户籍"},
        {&TReportForm::BuildSchoolReturnedList, 12, "外地户籍"},
        {&TReportForm::BuildSchoolNonLocalList, 14, "省外户籍"},
    };
    for (const Case& c : cases) {
        build(c.builder, -1);
        EXPECT_EQ(headerRow().value(c.column), QString::fromUtf8(c.byDefault));
    }
    // Comes after the loop over the defaults, which needs the title unset. The second loop uses
    // the same window, so the new title has to be picked up by the next build.
    runSql("update Info_Org set NonLocal_Title = '市外学籍' where OrgID = 'RGRV';");
    for (const Case& c : cases) {
        build(c.builder, -1);
        EXPECT_EQ(headerRow().value(c.column), QStringLiteral("市外学籍"));
    }
}

// Configured-year lists build a configured year that is not enabled; the
// returned list serves the newest enabled year only.
TEST_F(RegSchoolReviewLists, YearRules)
{
    // RGRX has a configured year that is not enabled, which separates "no enabled year" from "year
    // not configured".
    runSql("insert into Info_Org (OrgID, OrgName) values ('RGRX', '无年度体育局');"
           "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 0, 'RGRX');");
    struct Case {
        const char* name;
        SchoolReviewBuilder builder;
        const char* org;
        const char* year;
        const char* refusal;      // empty: the list is built
        // The trailing space in the values ends the table name, so a longer name with the same
        // beginning would not match.
        const char* declaredIn;   // the declaration table the list reads
    };
    // The cases also fix the order of the checks. The returned list answers 2021 with the
    // current-year message, not the unconfigured one, and RGRX with 2024 gets the no-year message
    // first. An offset is accepted where the same year written out is not: "-1" gives 2024 - 1 =
    // 2023, while "2023" is refused.
    const Case cases[] = {
        {"review-result, disabled 2022", &TReportForm::BuildSchoolReviewResultList, "RGRV", "2022", "", "tbAthlete_Declared_2022 "},
        {"approved, disabled 2022", &TReportForm::BuildSchoolApprovedList, "RGRV", "2022", "", "tbAthlete_Declared_2022 "},
        {"non-local, disabled 2022", &TReportForm::BuildSchoolNonLocalList, "RGRV", "2022", "", "tbAthlete_Declared_2022 "},
        {"returned, disabled 2022", &TReportForm::BuildSchoolReturnedList, "RGRV", "2022", "该类报表只能用于当前注册年度！", ""},
        {"returned, enabled older 2023", &TReportForm::BuildSchoolReturnedList, "RGRV", "2023", "该类报表只能用于当前注册年度！", ""},
        {"returned, newest 2024", &TReportForm::BuildSchoolReturnedList, "RGRV", "2024", "", "tbAthlete_Declared_2024 "},
        {"returned, offset -1", &TReportForm::BuildSchoolReturnedList, "RGRV", "-1", "", "tbAthlete_Declared_2023 "},
        {"review-result, not configured 2021", &TReportForm::BuildSchoolReviewResultList, "RGRV", "2021", "系统中无此注册年度设置！", ""},
        {"approved, not configured 2021", &TReportForm::BuildSchoolApprovedList, "RGRV", "2021", "系统中无此注册年度设置！", ""},
        {"non-local, not configured 2021", &TReportForm::BuildSchoolNonLocalList, "RGRV", "2021", "系统中无此注册年度设置！", ""},
        {"returned, not configured 2021", &TReportForm::BuildSchoolReturnedList, "RGRV", "2021", "该类报表只能用于当前注册年度！", ""},
        {"review-result, no enabled year", &TReportForm::BuildSchoolReviewResultList, "RGRX", "", "系统中尚未设置注册年度！", ""},
        {"approved, no enabled year", &TReportForm::BuildSchoolApprovedList, "RGRX", "", "系统中尚未设置注册年度！", ""},
        {"non-local, no enabled year", &TReportForm::BuildSchoolNonLocalList, "RGRX", "", "系统中尚未设置注册年度！", ""},
        {"returned, no enabled year", &TReportForm::BuildSchoolReturnedList, "RGRX", "2024", "系统中尚未设置注册年度！", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.builder, -1, c.year, {}, {}, {}, c.org);
        // A non-empty message marks a refusal case.
        if (*c.refusal) {
            EXPECT_EQ(refusal(), QStringList({"无法生成报表", QString::fromUtf8(c.refusal)}));
            // Both the count and the list query contain this table and alias, so the last
            // statement sent before a refusal was neither of them.
            EXPECT_EQ(listSql().find("tbAthlete_Info a"), std::string::npos);
        } else {
            EXPECT_NE(listSql().find(std::string("left outer join ") + c.declaredIn), std::string::npos);
        }
    }
}

// The size guard: more than 5000 counted rows refuse only while neither unit
// nor sport is chosen.
TEST_F(RegSchoolReviewLists, SizeGuardAtItsBound)
{
    const SchoolReviewBuilder builders[] = {&TReportForm::BuildSchoolReviewResultList,
                                            &TReportForm::BuildSchoolApprovedList, &TReportForm::BuildSchoolReturnedList,
                                            &TReportForm::BuildSchoolNonLocalList};
    struct Case {
        const char* counted;
        const char* unit;
        const char* sport;
        bool refused;
    };
    // 5000 passes and 5001 refuses, so the bound itself is still allowed. The last two cases show
    // that either choice alone lifts the guard.
    const Case cases[] = {
        {"5000", "", "", false},
        {"5001", "", "", true},
        {"5001", "", "田径", false},
        {"5001", "复核小学", "", false},
    };
    for (SchoolReviewBuilder builder : builders)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.counted) + c.unit + c.sport);
            // The answer scripted for the previous case is removed first, so that each build sees
            // its own count.
            server().clearScript();
            // Only the count is scripted; the pattern, with its two double spaces, does not match
            // the list query. The list therefore still returns the few seeded rows, however large
            // the pretended count.
            server().answerSql(devserver::Role::Org, "Count\\(\\*\\) as Counts  from  \\(\\(",
                               devserver::Reply::rows(reportRows(std::string(R"([{"counts":")") + c.counted + "\"}]")));
            build(builder, -1, {}, QString::fromUtf8(c.unit), QString::fromUtf8(c.sport));
            if (c.refused) {
                EXPECT_EQ(refusal(), QStringList({"无法生成报表", "数据量太大，请选择单位或项目查询！"}));
            } else {
                EXPECT_NE(listSql().find(" order by a.fCSXM"), std::string::npos);
                // Holds because each builder has at least one seeded athlete for 田径 and for 复核小学.
                EXPECT_FALSE(documentTables(document()).empty());
            }
        }
    // Ends the scripted counts, so later statements are no longer answered by them.
    server().clearScript();
}

// A unit holding a quote stays one literal; a unit makes one section under
// the sub-title; a sport makes one section headed by the sport, except in
// the non-local list, which writes it under the plain sub-title.
TEST_F(RegSchoolReviewLists, UnitAndSportNarrowTheSections)
{
    struct Case {
        const char* name;
        SchoolReviewBuilder builder;
        const char* unit;
        const char* sport;
        const char* condition;
        // Left empty for a case that finds no rows; the test then expects the no-data paragraph.
        QStringList lines;  // title, section line
        std::vector<QStringList> names;
    };
    // The quote is doubled in the condition but printed once in the section line. With a unit
    // chosen the sports are no longer split: 钱五 (游泳) and 王三 (田径) share one table, still in sport
    // order.
    const Case cases[] = {
        {"review-result, quoted unit", &TReportForm::BuildSchoolReviewResultList, "复核'星火俱乐部", "",
         " and a.fDBDW='复核''星火俱乐部'", {"2024年度复核体育局中小学及俱乐部运动员注册审核结果清单", "单位：复核'星火俱乐部"},
         {{"钱五", "王三"}}},
        {"approved, quoted unit", &TReportForm::BuildSchoolApprovedList, "复核'星火俱乐部", "",
         " and a.fDBDW='复核''星火俱乐部'", {"2024年度复核体育局中小学及俱乐部运动员注册审核通过名单", "单位：复核'星火俱乐部"},
         {{"钱五"}}},
        {"returned, quoted unit", &TReportForm::BuildSchoolReturnedList, "复核'星火俱乐部", "",
         " and a.fDBDW='复核''星火俱乐部'", {"2024年度复核体育局中小学及俱乐部运动员注册审核退回名单", "单位：复核'星火俱乐部"},
         {{"王三"}}},
        {"non-local, quoted unit", &TReportForm::BuildSchoolNonLocalList, "复核'星火俱乐部", "",
         " and a.fDBDW='复核''星火俱乐部'", {"2024年度复核体育局中小学及俱乐部运动员注册省外户籍名单", "单位：复核'星火俱乐部"},
         {{"王三"}}},
        {"review-result, quoted sport", &TReportForm::BuildSchoolReviewResultList, "", "田'径",
         " and a.fCSXM='田''径'", {}, {}},
        {"review-result, sport", &TReportForm::BuildSchoolReviewResultList, "", "田径", " and a.fCSXM='田径'",
         {"2024年度复核体育局中小学及俱乐部运动员注册审核结果清单", "田径\t项目：田径"}, {{"王三", "吴八", "张一"}}},
        {"non-local, sport", &TReportForm::BuildSchoolNonLocalList, "", "田径", " and a.fCSXM='田径'",
         {"2024年度复核体育局中小学及俱乐部运动员注册省外户籍名单", "  项目：田径  "}, {{"王三", "吴八", "张一"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.builder, -1, {}, QString::fromUtf8(c.unit), QString::fromUtf8(c.sport));
        EXPECT_NE(countSql().find(c.condition), std::string::npos);
        // Joining the condition directly to " order by" checks that unit and sport come last in
        // the filter, after the list's own terms.
        EXPECT_NE(listSql().find(std::string(c.condition) + " order by"), std::string::npos);
        if (c.lines.isEmpty()) {
            EXPECT_EQ(paragraphs().value(0), "无查询数据! ");
            // There is no section line or table to compare when nothing was found.
            continue;
        }
        EXPECT_EQ(paragraphs().mid(0, 2), c.lines);
        EXPECT_EQ(namesByTable(), c.names);
    }
}

// The host's condition heads the filter, before the list's own conditions,
// and restricts the count and the list alike (here by the unit record).
TEST_F(RegSchoolReviewLists, ExtraConditionOnTheUnitRecord)
{
    // 西区 is the district of the quoted unit alone, so of the listed athletes just 钱五 and 王三 can
    // remain.
    const std::string extra = " and h.AdminUnit='西区'";
    struct Case {
        SchoolReviewBuilder builder;
        // The filter is split where the host's condition goes in: base stands before it and own
        // after it. For the non-local list fSFSWHJ>0 belongs to the base.
        const char* base;
        const char* own;
        std::vector<QStringList> names;
    };
    const Case cases[] = {
        {&TReportForm::BuildSchoolReviewResultList, " and a.AthleteType=16 ", " and a.Status>=2 and a.ftype in (0,1)  ",
         {{"钱五"}, {"王三"}}},
        {&TReportForm::BuildSchoolApprovedList, " and a.AthleteType=16 ", " and a.Status=4 and a.ftype in (0,1) ",
         {{"钱五"}}},
        {&TReportForm::BuildSchoolReturnedList, " and a.AthleteType=16 ",
         " and a.Status>=2 and Approve_Back>0  and a.ftype in (0,1) ", {{"王三"}}},
        {&TReportForm::BuildSchoolNonLocalList, " and a.AthleteType=16 and a.fSFSWHJ>0 ",
         " and a.Status>=2 and a.ftype in (0,1)  ", {{"王三"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        build(c.builder, -1, {}, {}, {}, QString::fromStdString(extra));
        const std::string where = std::string(" where a.OrgID='RGRV'") + c.base + extra + c.own;
        const std::string count = countSql();
        // An ends-with test. The min keeps the start position from wrapping below zero when the
        // count is shorter than the filter; an empty count then compares as an empty string and
        // fails normally.
        EXPECT_EQ(count.substr(count.size() - std::min(count.size(), where.size())), where);
        EXPECT_NE(listSql().find(where + " order by"), std::string::npos);
        EXPECT_EQ(namesByTable(), c.names);
    }
}

// The annual lists show each row's registration kind; the returned list's
// remark names the missing residence permit only when the organisation
// collects permits.
TEST_F(RegSchoolReviewLists, KindColumnAndResidencePermitRemark)
{
    // Choosing a unit puts all its rows into one table, so one loop sees both kinds.
    build(&TReportForm::BuildSchoolReviewResultList, -1, {}, "复核小学");
    const auto tables = documentTables(document());
    // Stops the test here if the section count is wrong, as front() below needs a table.
    ASSERT_EQ(tables.size(), 1u);
    QStringList kinds;
    for (int r = 1; r < tables.front()->rows(); ++r)
        kinds << cellText(tables.front(), r, 1) + cellText(tables.front(), r, 16);
    EXPECT_EQ(kinds, QStringList({"李二确认", "吴八首注", "张一首注"}));

    // Kind 0 leaves 吴八 as the only returned athlete, so row 1 is his. The remark is the
    // seventeenth field of the single-kind layout, hence column 17.
    auto remarkOfWu = [&]() {
        build(&TReportForm::BuildSchoolReturnedList, 0);
        const auto t = documentTables(document());
        return t.empty() ? QString("no table") : cellText(t.front(), 1, 17);
    };
    EXPECT_FALSE(remarkOfWu().contains("缺居住证"));
    // This title row is what makes the organisation collect permits. It carries athletetype 12
    // rather than the 16 of the listed athletes, and is still expected to switch the remark on.
    runSql("insert into Info_Athlete_Photo_Titles (OrgID, athletetype, photoid, PhotoTitle) values "
           "('RGRV', 12, 9, 'Have_Residence_Card');");
    // The list is built again after the insert. The trailing space is part of the remark, which
    // separates its entries that way.
    EXPECT_TRUE(remarkOfWu().contains("缺居住证 "));
}
