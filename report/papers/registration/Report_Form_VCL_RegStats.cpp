// The youth-athlete registration statistics: the engine, its column sets and the six front ends.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "LocalClock.h"
#include "RVEFrame.h"

#include <iterator>

namespace {

// How a column set picks its header list by the row key.
enum class RegStatsHeaderRule {
    UnitElseSport,  // "注册单位" for key 11, "注册项目" for any other
    OwnKeyList,     // its own labels for keys 11 to 14 and 16, no headers for any other
    AsListed,       // whatever the key
    KeyLabel,       // the row-key table's label
};

// Fields, Spec and Headers are parallel lists cut at semicolons: entry n of each describes the
// same column, so a column is added or removed in all of them, and in SpecOther too where it is
// set. In set 1 the second entries are Have_Approve_OK, 59TAC and "合格\r人数".
struct RegStatsColumnSet {
    // Each name must be an alias that the engine's select produces for the layouts and kinds
    // leading to this set. A field may be listed twice: set 7 has Have_Approve once with 50TC as a
    // number and once with 50TPC as a rate.
    const char* Fields;
    const char* Spec;       // for key 11, or for every key
    // Sets 1 and 2 use it to narrow the first column from 160 to 80 when the rows are not units;
    // the other entries repeat Spec.
    const char* SpecOther;  // for any other key; null: Spec
    // RegStatsHeaders may replace the first entry, so the label written here is just the default
    // for the row-key column.
    const char* Headers;    // as for key 11
    RegStatsHeaderRule Rule;
};

// Sets 1 to 16, in their order.
const RegStatsColumnSet kRegStatsColumnSets[] = {
    {"DW;Have_Approve_OK;Male;Female;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;fSFSWHJ;HavePhotos;"
     "HaveFingers;HaveIDCards;HaveBoneAges;Have_Residence;Have_SchoolCard",
     "160;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
     "80;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
     "注册单位;合格\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;外地\r户籍;相片;指纹;身份证;参赛\r年龄;"
     "注册协议;学籍卡",
     RegStatsHeaderRule::UnitElseSport},
    {"DW;Have_Approve_OK;Male;Female;Have_Approve_OK_New;Have_Approve_OK_Confirm;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;fSFSWHJ;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;Have_NationalEnroll;"
     "Have_NationalEnroll_SW",
     "160;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     "80;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     "注册单位;合格\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;外地\r户籍;相片;指纹;"
     "身份证;参赛\r年龄;全国注册有效;外籍全国注册",
     RegStatsHeaderRule::OwnKeyList},
    {"DW;Have_Approve_OK;Male;Female;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;"
     "fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveCards;Have_Residence;Have_SchoolCard",
     "72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC", nullptr,
     "注册单位;合格\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;指纹;身份证;"
     "参赛\r年龄;注册证;注册协议;学籍卡",
     RegStatsHeaderRule::UnitElseSport},
    {"DW;Have_Approve_OK;Male;Female;Have_Approve_OK_New;Have_Approve_OK_Confirm;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveCards;"
     "Have_NationalEnroll;Have_NationalEnroll_SW;BoneAgeDiff",
     "72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC", nullptr,
     "注册单位;合格\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r"
     "人数;相片;指纹;身份证;参赛\r年龄;注册证;全国注册有效;外籍全国注册;参赛年龄异常",
     RegStatsHeaderRule::OwnKeyList},
    {"DW;NJ;Have_Declared;Male;Female;Have_GameEntry;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;"
     "fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges",
     "120KC;72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC", nullptr,
     "在读学校;在读年级;申报\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;"
     "指纹;身份证;参赛\r年龄",
     RegStatsHeaderRule::AsListed},
    {"DW;NJ;Have_Declared;Male;Female;Have_Declared_New;Have_Declared_Confirm;Have_GameEntry;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges",
     "120KC;72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC", nullptr,
     "在读学校;在读年级;申报\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r"
     "户籍;交流\r人数;相片;指纹;身份证;参赛\r年龄",
     RegStatsHeaderRule::AsListed},
    {"DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;"
     "HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;"
     "Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
     "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报人数;男子(%);女子(%);已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;"
     "仅缺参赛年龄;仅缺验证资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;"
     "Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;HaveCards;Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
     "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;"
     "仅缺参赛年龄;仅缺验证资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;fEnroll;Have_Declared;Male;Female;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_Attachs;"
     "HaveNoIDs_NoAttachs;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;ToTake_SchoolCards;"
     "ToTake_ResidenceCards;Have_NoBoneAges;fSFSWHJ",
     "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC", nullptr,
     "注册单位;可申报\r人数;申报\r人数;男子(%);女子(%);已审\r核数;尚未\r审核;审核\r合格;审核\r未过;审核资\r料集全;审核资\r料不全;相片\r"
     "待采集;指纹\r待采集;身份证\r待采集;户口本\r待采集;学籍卡\r待采集;居住证\r待采集;参赛年龄\r待采集;外地\r户籍",
     RegStatsHeaderRule::KeyLabel},
    {"DW;fEnroll;Have_Declared;Male;Female;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_BoneAges;"
     "HaveNoIDs_NoBoneAges;HaveIDs_NoBoneAges;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;"
     "ToTake_SchoolCards;ToTake_ResidenceCards;Have_FirstClass;fSFSWHJ;fSFJL",
     "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;可申报\r人数;申报\r人数;男子(%);女子(%);已审\r核数;尚未\r审核;审核\r合格;审核\r未过;身份资料集全;身份资料不全;仅缺参\r"
     "赛年龄;缺相片;缺指纹;缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;优秀队;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;fEnroll;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Not_Approve;Have_Approve_OK;"
     "Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
     "72C;50TC;50TAC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC", nullptr,
     "注册单位;可申报\r人数;申报人数;首次注册;确认申报;已审核数;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;"
     "仅缺参赛年龄;缺验证资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;"
     "HaveIDs_Attachs;HaveNoIDs_NoAttachs;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;"
     "ToTake_SchoolCards;ToTake_ResidenceCards;Have_NoBoneAges;Have_FirstClass;fSFSWHJ",
     "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC;50TC", nullptr,
     "注册单位;申报\r人数;男子(%);女子(%);已审\r核数;审核率%;尚未\r审核;审核\r合格;审核\r未过;审核资料集全;审核资料不全;缺相片;缺指纹;"
     "缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;参赛年龄\r待采集;优秀队;外地\r户籍",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;"
     "HaveIDs_BoneAges;HaveNoIDs_NoBoneAges;HaveIDs_NoBoneAges;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;"
     "ToTake_Residences;ToTake_SchoolCards;ToTake_ResidenceCards;Have_FirstClass;fSFSWHJ;fSFJL",
     "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报\r人数;男子(%);女子(%);已审\r核数;审核率%;尚未\r审核;审核\r合格;审核\r未过;身份资料集全;身份资料不全;仅缺参\r赛年龄;"
     "缺相片;缺指纹;缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;优秀队;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;"
     "Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
     "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;"
     "缺参赛年龄;缺身份资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;"
     "HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;"
     "Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
     "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报人数;男子(%);女子(%);已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;"
     "缺参赛年龄;缺身份资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
    {"DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;"
     "Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;"
     "HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
     "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
     nullptr,
     "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;"
     "缺参赛年龄;缺身份资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数",
     RegStatsHeaderRule::KeyLabel},
};

// The choice of the set: the first matching line wins; columns are
// declareKind 0, 1 and any other.
enum class RegStatsChoiceTest { Layout51, Layout24, Layout38, NotCurrent, Layout22_28_29, Layout23, Otherwise };

// One line of the choice table: a test on layout and year, and the set for each kind of
// declaration.
struct RegStatsChoiceLine {
    RegStatsChoiceTest Test;
    // Set numbers count from 1, as the column sets do; the engine subtracts 1 to index the array.
    int Sets[3];
};

// The order carries meaning. Layouts 51, 24 and 38 stand before NotCurrent, so they keep their
// sets in any year, while 22, 23, 28 and 29 stand after it and lose theirs for another year.
// Layout 22 with kind 1 gives set 10 in the current year and set 7 otherwise; layout 24 with kind
// 1 gives set 3 in both cases.
const RegStatsChoiceLine kRegStatsChoice[] = {
    {RegStatsChoiceTest::Layout51, {1, 1, 2}},        {RegStatsChoiceTest::Layout24, {3, 3, 4}},
    {RegStatsChoiceTest::Layout38, {5, 5, 6}},        {RegStatsChoiceTest::NotCurrent, {7, 7, 8}},
    {RegStatsChoiceTest::Layout22_28_29, {9, 10, 11}}, {RegStatsChoiceTest::Layout23, {12, 13, 14}},
    {RegStatsChoiceTest::Otherwise, {15, 15, 16}},
};

// The grade rank of rtrim(a.fBKDD): level + year, first match winning in each.
#define REGSTATS_GRADE                                                                                          \
    "(case when rtrim(a.fBKDD) like '大学%' then 600 when rtrim(a.fBKDD) like '大专%' then 500 "                 \
    "when rtrim(a.fBKDD) like '中专%' then 400 when rtrim(a.fBKDD) like '职高%' then 300 "                       \
    "when rtrim(a.fBKDD) like '高%' then 200 when rtrim(a.fBKDD) like '初%' then 100 else 0 end"                 \
    "+case when rtrim(a.fBKDD) like '%毕业%' then 90 when rtrim(a.fBKDD) like '%六%' then 60 "                  \
    "when rtrim(a.fBKDD) like '%五%' then 50 when rtrim(a.fBKDD) like '%四%' then 40 "                           \
    "when rtrim(a.fBKDD) like '%三%' then 30 when rtrim(a.fBKDD) like '%二%' then 20 "                           \
    "when rtrim(a.fBKDD) like '%一%' then 10 else 0 end)"

// Everything that depends on the grouping of the rows: select, group by, order by and the first
// header. The three SQL parts must agree, since SQL Server accepts a plain column in a grouped
// select only if it is grouped too.
struct RegStatsRowKey {
    int Key;  // 0: any other
    // The aliases DW and NJ are the names by which the column sets refer to the key columns.
    const char* Columns;
    // Repeats the expressions of Columns without aliases, because group by cannot refer to a
    // select alias in SQL Server.
    const char* GroupBy;
    const char* OrderBy;
    // Orders by the summed column instead of the key, so the row with the highest Have_Approve_OK
    // comes first. An alias is allowed here because order by is evaluated after the select list.
    const char* OrderByLayout24;  // null: OrderBy
    const char* Label;            // sets 7 to 16
    // True when Columns already supplies NJ; the engine then must not add its empty NJ for layout
    // 38, or the alias would appear twice.
    bool TwoPart;
};

// Grades are sorted by a computed rank, because their text would not sort by level: "高二" gives
// 200+20=220 and "初三" 100+30=130, so descending order puts "高二" first. "高三毕业" gives 290, as the
// graduation test comes before the year tests. The row with key 0 must stay last:
// RegStatsFindRowKey falls back to the last element.
const RegStatsRowKey kRegStatsRowKeys[] = {
    {11, "a.fDBDW as DW", "a.fDBDW", "a.fDBDW", "Have_Approve_OK desc", "注册单位", false},
    {12, "a.fCSXM as DW", "a.fCSXM", "a.fCSXM", "Have_Approve_OK desc", "注册项目", false},
    {13, "a.fGL as DW", "a.fGL", "a.fGL desc", nullptr, "参赛年龄", false},
    {14, "Substring(a.IDCardNo,7,4) as DW", "Substring(a.IDCardNo,7,4)", "Substring(a.IDCardNo,7,4) desc", nullptr,
     "身份证年龄", false},
    {15, "a.fXTXMC as DW,rtrim(a.fBKDD) as NJ", "a.fXTXMC,rtrim(a.fBKDD)", "a.fXTXMC,rtrim(a.fBKDD)", nullptr,
     "参赛年龄", true},
    {16, "rtrim(a.fBKDD) as DW", "rtrim(a.fBKDD)", REGSTATS_GRADE " desc", nullptr, "参赛年龄", false},
    {17, "a.fDBDW as DW,rtrim(a.fBKDD) as NJ", "a.fDBDW,rtrim(a.fBKDD)", "a.fDBDW," REGSTATS_GRADE " desc", nullptr,
     "参赛年龄", true},
    {18, "a.fXTXMC as DW,a.fCSXM as NJ", "a.fXTXMC,a.fCSXM", "a.fXTXMC,a.fCSXM", nullptr, "参赛年龄", true},
    {0, "a.fGL as DW", "a.fGL", "Have_Declared desc", nullptr, "参赛年龄", false},
};

#undef REGSTATS_GRADE

// The first header of sets 2 and 4 by key; another key has no headers.
struct RegStatsKeyHeader {
    // Keys 15, 17 and 18 are left out on purpose of the lookup: a key not found here makes
    // RegStatsHeaders return an empty list.
    int Key;
    const char* Label;
};
const RegStatsKeyHeader kRegStatsOwnKeyHeaders[] = {
    {11, "注册单位"}, {12, "注册项目"}, {13, "参赛年龄"}, {14, "身份证年龄"}, {16, "在读年级"},
};

// Maps a kind to a piece of the where clause. Each fragment opens with " and", since it is
// appended behind conditions that already exist. A kind without a row, such as 5, adds no
// restriction.
struct RegStatsKindFragment {
    int Kind;
    const char* Fragment;
};
// Used for kind 1 in place of its table row when the layout is 22 or 29. Besides b.ftype=1 it
// admits athletes with a.ftype=3, a bone age and an fgl above the year 22 years back; in 2024 that
// means fgl>'2002'. The outer brackets keep the "or" from swallowing the other conditions.
const char* const kRegStatsKind1Layout22 =
    " and ( b.ftype=1  or ( a.ftype=3 and a.Have_BoneAge>0 and fgl>convert(varchar(20),Year(getdate())-22) ) )";
// The alias matters: b.ftype belongs to the yearly declaration row and a.ftype to the athlete row,
// and both are tested in kind 4. Kind 2 also demands approval through fOK and OP_Flag, so it is
// narrower than "ftype 0 or 1".
const RegStatsKindFragment kRegStatsKindFragments[] = {
    {0, " and b.ftype=0 "},
    {1, " and b.ftype=1 "},
    {2, " and b.ftype in (0,1) and b.fOK=1 and b.OP_Flag=11 "},
    {3, " and a.ftype=3 "},
    {4, " and ( b.ftype=0 or  b.ftype=1  or ( a.ftype=3 and a.Have_BoneAge>0 and "
        "fgl>convert(varchar(20),Year(getdate())-22) ) )"},
    {8, " and a.ftype=8 "},
    {9, " and a.ftype=9 "},
    {10, " and a.ftype>=3 "},
};

// A counted column: its name and the expression it sums.
struct RegStatsCount {
    // Becomes the alias in the select, so it must match the spelling in the Fields lists of the
    // column sets.
    const char* Name;
    // An expression for one joined row, wrapped in sum() by RegStatsAppendCount. A case expression
    // yielding 1 or 0 therefore counts rows.
    const char* Sum;
};

// Ends in "and " so that a further test can follow directly; used alone it would leave the SQL
// unfinished.
#define REGSTATS_YOUTH "a.AthleteType in (11,12,13) and "
#define REGSTATS_DECLARED "b.OP_Flag>=1 and b.fDeclared=1"
// The columns overlap by design. A row with AthleteType 12, OP_Flag 11, fDeclared 1 and fOK 0 adds
// 1 to Have_Declared, Have_Approve and Have_Approve_False, and 0 to Not_Approve and
// Have_Approve_OK. Have_GameEntry is a part of Have_Approve_OK that also needs a bone age and an
// identity card.
const RegStatsCount kRegStatsYouthColumns[] = {
    {"Have_Declared", "case when " REGSTATS_YOUTH REGSTATS_DECLARED " then 1 else 0 end"},
    {"Have_Declared_New", "case when " REGSTATS_YOUTH REGSTATS_DECLARED " and b.ftype=0 then 1 else 0 end"},
    {"Have_Declared_Confirm", "case when " REGSTATS_YOUTH REGSTATS_DECLARED " and b.ftype=1 then 1 else 0 end"},
    {"Male", "case when " REGSTATS_YOUTH "a.fxb='男' and " REGSTATS_DECLARED " then 1 else 0 end"},
    {"Female", "case when " REGSTATS_YOUTH "a.fxb='女' and " REGSTATS_DECLARED " then 1 else 0 end"},
    {"Have_Approve_OK", "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 then 1 else 0 end"},
    {"Have_Approve_OK_New",
     "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=0 then 1 else 0 end"},
    {"Have_Approve_OK_Confirm",
     "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=1 then 1 else 0 end"},
    {"Have_Approve", "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 then 1 else 0 end"},
    {"Not_Approve", "case when " REGSTATS_YOUTH "b.OP_Flag=1 and b.fDeclared=1 then 1 else 0 end"},
    {"Have_Approve_False", "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 and b.fOK=0 then 1 else 0 end"},
    {"Have_GameEntry", "case when " REGSTATS_YOUTH "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and "
                       "a.Have_BoneAge>0 and a.Have_IDCard>0 then 1 else 0 end"},
};
#undef REGSTATS_DECLARED
#undef REGSTATS_YOUTH

#define REGSTATS_SCHOOL "a.AthleteType=16 and "
// Takes the place of the youth columns for layout 51 and reuses their aliases, so one query must
// not contain both lists. Most tests read the athlete row: with fType 0 and Status 3 an athlete
// counts under Male or Female but not under Have_Approve_OK, which needs Status 4, while fType 1
// counts whatever the Status.
const RegStatsCount kRegStatsSchoolColumns[] = {
    {"Male", "case when " REGSTATS_SCHOOL "a.fxb='男' and ((a.fType=0 and a.Status>=2) or a.fType=1) then 1 else 0 end"},
    {"Female",
     "case when " REGSTATS_SCHOOL "a.fxb='女' and ((a.fType=0 and a.Status>=2) or a.fType=1) then 1 else 0 end"},
    {"Have_Approve_OK", "case when " REGSTATS_SCHOOL "((a.fType=0 and a.Status=4) or a.fType=1) then 1 else 0 end"},
    {"Have_Approve_OK_New",
     "case when " REGSTATS_SCHOOL "b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=0 then 1 else 0 end"},
    {"Have_Approve_OK_Confirm", "case when " REGSTATS_SCHOOL "a.ftype=1 then 1 else 0 end"},
};
#undef REGSTATS_SCHOOL

// The national-registration tests take the month as a literal: %1.
#define REGSTATS_NATIONAL "rtrim(a.fZJZCH)<>'' and rtrim(a.fDWFZ)<>'' and left(a.fDWFZ,7)>=%1"
// Added for every layout. The entries without a case expression add up the stored value itself, so
// they equal a number of athletes just as long as the column holds 0 or 1. The others turn any
// value but 0 into 1 first.
const RegStatsCount kRegStatsSharedColumns[] = {
    {"fSFSWHJ", "case when a.fSFSWHJ=0 then 0 else 1 end"},
    {"fSFJL", "a.fSFJL"},
    {"HaveCards", "a.Have_Card"},
    {"HaveBoneAges", "a.Have_BoneAge"},
    {"HavePhotos", "a.Have_Photo"},
    {"HaveFingers", "a.Have_FingerPrint"},
    {"HaveIDCards", "a.Have_IDCard"},
    {"Have_Residence", "case when a.Have_Agreement1=0 then 0 else 1 end"},
    {"Have_SchoolCard", "case when a.Have_SchollCard=0 then 0 else 1 end"},
    {"Have_NationalEnroll", "case when " REGSTATS_NATIONAL " then 1 else 0 end"},
    {"Have_NationalEnroll_SW", "case when a.fSFSWHJ<>0 and " REGSTATS_NATIONAL " then 1 else 0 end"},
    {"Have_FirstClass", "case when a.fSFYXD=0 then 0 else 1 end"},
};
#undef REGSTATS_NATIONAL

// Compares the first four characters of fGl with characters 7 to 10 of the identity number, where
// a resident identity card holds the birth year. An fGl of "2008" against "2007" in the card adds
// 1. A blank or null fGl, "无" and "成人" add 0. A null card number is replaced by zeros, so it
// differs from any real year and adds 1.
const RegStatsCount kRegStatsBoneAgeDiff = {
    "BoneAgeDiff", "case when rtrim(isnull(a.fGl,''))<>'' and a.fGl<>'无' and a.fGl<>'成人' and "
                   "left(isnull(a.fGl,'1900'),4)<>Substring(isnull(a.IDCardNo,'00000000000'),7,4) then 1 else 0 end"};

// The material columns; a null cell: absent from that block.
struct RegStatsMaterial {
    // Aliases are shared across the blocks, which is why one query takes a single block: the same
    // name may carry a different test in each.
    const char* Name;
    // Holds for declareKind 0 in the current year with layouts 22, 23, 28 and 29; it provides the
    // columns named by sets 9 and 12.
    const char* BlockA;
    // Holds for declareKind 1 under the same conditions, for sets 10 and 13.
    const char* BlockB;
    // Holds for every other call. It has just the three columns that compare identity material
    // with bone age, so a set reached this way may not name a ToTake column.
    const char* BlockC;
};

#define REGSTATS_ALL3 "a.Have_Photo>0 and a.Have_FingerPrint>0 and a.Have_IDCard>0"
// The exact opposite of the test above for values of 0 and up. The brackets are needed because it
// is joined to other tests with "and".
#define REGSTATS_ONE_MISSING "(a.Have_Photo=0 or a.Have_FingerPrint=0 or a.Have_IDCard=0)"
// Limits a test to rows whose fzcsj begins with 2014 or later. The comparison is made on text,
// which sorts correctly because both sides have four characters.
#define REGSTATS_SINCE2014 " and left(a.fzcsj,4)>'2013'"
// The ToTake tests count what is lacking, and just for athletes with Status 2 or more.
#define REGSTATS_PHOTOS "a.Status>=2 and a.Have_Photo=0"
#define REGSTATS_FINGERS "a.Status>=2 and a.Have_FingerPrint=0"
#define REGSTATS_IDCARDS "a.Status>=2 and a.Have_IDCard=0"
#define REGSTATS_RESIDENCES "a.Status>=2 and (a.Have_Residence_1=0 or a.Have_Residence_2=0)"
#define REGSTATS_SCHOOLCARDS "a.Status>=2 and a.Have_SchollCard=0"
// Asks for the card just where fSFSWHJ is above 0; with fSFSWHJ at 0 the athlete is not counted as
// lacking it.
#define REGSTATS_RESIDENCECARDS "a.Status>=2 and a.fSFSWHJ>0 and a.Have_Residence_Card=0"
// In blocks A and C the first three rows leave one case uncounted: identity material and bone age
// both incomplete. In block B, HaveNoIDs_NoBoneAges covers everything that HaveIDs_BoneAges does
// not, so an athlete with all three materials but no bone age counts there and also under
// HaveIDs_NoBoneAges. HaveIDs_Attachs and HaveNoIDs_NoAttachs likewise split the athletes with
// Status 2 or more.
const RegStatsMaterial kRegStatsMaterials[] = {
    {"HaveIDs_BoneAges", REGSTATS_ALL3 " and a.Have_BoneAge>0", "a.Status>=2 and " REGSTATS_ALL3 " and a.Have_BoneAge>0",
     REGSTATS_ALL3 " and a.Have_BoneAge>0"},
    {"HaveIDs_NoBoneAges", REGSTATS_ALL3 " and a.Have_BoneAge=0",
     "a.Status>=2 and " REGSTATS_ALL3 " and a.Have_BoneAge=0", REGSTATS_ALL3 " and a.Have_BoneAge=0"},
    {"HaveBoneAges_NoIDs", REGSTATS_ONE_MISSING " and a.Have_BoneAge>0", nullptr,
     REGSTATS_ONE_MISSING " and a.Have_BoneAge>0"},
    {"ToTake_Photos", REGSTATS_PHOTOS, REGSTATS_PHOTOS, nullptr},
    {"ToTake_Fingers", REGSTATS_FINGERS, REGSTATS_FINGERS, nullptr},
    {"ToTake_IDCards", REGSTATS_IDCARDS, REGSTATS_IDCARDS, nullptr},
    {"ToTake_Residences", REGSTATS_RESIDENCES, REGSTATS_RESIDENCES REGSTATS_SINCE2014, nullptr},
    {"ToTake_SchoolCards", REGSTATS_SCHOOLCARDS, REGSTATS_SCHOOLCARDS REGSTATS_SINCE2014, nullptr},
    {"ToTake_ResidenceCards", REGSTATS_RESIDENCECARDS, REGSTATS_RESIDENCECARDS REGSTATS_SINCE2014, nullptr},
    {"HaveIDs_Attachs",
     "a.Status>=2 and " REGSTATS_ALL3 " and a.Have_Residence_1>0 and a.Have_Residence_2>0 and a.Have_SchollCard>0 "
     "and ((a.fSFSWHJ>0 and a.Have_Residence_Card>0) or a.fSFSWHJ=0)",
     nullptr, nullptr},
    {"Have_NoBoneAges", "a.Status>=2 and a.Have_BoneAge=0", nullptr, nullptr},
    {"HaveNoIDs_NoAttachs",
     "a.Status>=2 and (a.Have_Photo=0 or a.Have_FingerPrint=0 or a.Have_IDCard=0 or a.Have_Residence_1=0 "
     "or a.Have_Residence_2=0 or a.Have_SchollCard=0 or (a.fSFSWHJ>0 and a.Have_Residence_Card=0))",
     nullptr, nullptr},
    {"HaveNoIDs_NoBoneAges", nullptr, "a.Status>=2 and (" REGSTATS_ONE_MISSING " or a.Have_BoneAge=0)", nullptr},
};
#undef REGSTATS_RESIDENCECARDS
#undef REGSTATS_SCHOOLCARDS
#undef REGSTATS_RESIDENCES
#undef REGSTATS_IDCARDS
#undef REGSTATS_FINGERS
#undef REGSTATS_PHOTOS
#undef REGSTATS_SINCE2014
#undef REGSTATS_ONE_MISSING
#undef REGSTATS_ALL3

// Shared by the choice of the column set and the choice of the material block; the two must agree,
// or a set would name columns the select does not have.
bool RegStatsIsLayout22Family(int layout)
{
    return layout == 22 || layout == 28 || layout == 29;
}

// Evaluates one test of the choice table. NotCurrent ignores the layout, so its effect rests on
// its place in the table.
bool RegStatsChoiceMatches(RegStatsChoiceTest test, int layout, bool current)
{
    switch (test) {
    case RegStatsChoiceTest::Layout51:
        return layout == 51;
    case RegStatsChoiceTest::Layout24:
        return layout == 24;
    case RegStatsChoiceTest::Layout38:
        return layout == 38;
    case RegStatsChoiceTest::NotCurrent:
        return !current;
    case RegStatsChoiceTest::Layout22_28_29:
        return RegStatsIsLayout22Family(layout);
    case RegStatsChoiceTest::Layout23:
        return layout == 23;
    case RegStatsChoiceTest::Otherwise:
        return true;
    }
    // Reached just by a value outside the enumerators, which is treated like Otherwise.
    return true;
}

// Returns a number from 1 to 16. For layout 23, kind 4 and the current year, the first four tests
// fail, Layout22_28_29 fails, and Layout23 gives its third column: set 14.
int RegStatsChosenSet(int layout, int declareKind, bool current)
{
    // Each kind except 0 and 1 shares the third column, so kinds 2, 3, 4, 8, 9 and 10 differ in
    // their rows but not in their layout of columns.
    const int column = declareKind == 0 ? 0 : declareKind == 1 ? 1 : 2;
    for (const RegStatsChoiceLine& line : kRegStatsChoice)
        if (RegStatsChoiceMatches(line.Test, layout, current))
            return line.Sets[column];
    // The Otherwise line matches everything, so this is reached just if that line is taken out of
    // the table; 16 is still a valid set.
    return 16;
}

// Finds a row for any number, so the caller need not test the result. The reference points into a
// constant table and stays valid for the whole run.
const RegStatsRowKey& RegStatsFindRowKey(int rowKey)
{
    for (const RegStatsRowKey& key : kRegStatsRowKeys)
        if (key.Key == rowKey)
            return key;
    // An unlisted key such as 99 is grouped by a.fGL and ordered by Have_Declared, highest first.
    return kRegStatsRowKeys[std::size(kRegStatsRowKeys) - 1];
}

// Turns the kind into its where fragment; a null string for an unlisted kind simply appends
// nothing.
QString RegStatsKindCondition(int declareKind, int layout)
{
    // Must come before the table search, which would otherwise return the plain row for kind 1.
    // Layout 28 is not tested here and does get that plain row, although it shares its column sets
    // with 22 and 29.
    if (declareKind == 1 && (layout == 22 || layout == 29))
        return QString::fromUtf8(kRegStatsKind1Layout22);
    for (const RegStatsKindFragment& row : kRegStatsKindFragments)
        if (row.Kind == declareKind)
            return QString::fromUtf8(row.Fragment);
    return QString();
}

// The set's header list for the row key: only the first entry changes.
QString RegStatsHeaders(const RegStatsColumnSet& set, const RegStatsRowKey& key, int rowKey)
{
    // split() returns at least one entry even for empty text, so replacing headers[0] below is
    // within range.
    QStringList headers = QString::fromUtf8(set.Headers).split(QLatin1Char(';'));
    switch (set.Rule) {
    case RegStatsHeaderRule::AsListed:
        break;
    case RegStatsHeaderRule::UnitElseSport:
        headers[0] = rowKey == 11 ? QStringLiteral("注册单位") : QStringLiteral("注册项目");
        break;
    case RegStatsHeaderRule::OwnKeyList: {
        const RegStatsKeyHeader* found = nullptr;
        for (const RegStatsKeyHeader& h : kRegStatsOwnKeyHeaders)
            if (h.Key == rowKey)
                found = &h;
        // Returns no headers at all rather than a list with a wrong first label.
        if (!found)
            return QString();
        headers[0] = QString::fromUtf8(found->Label);
        break;
    }
    // Reads the label from the row-key table, so an unlisted key shows the label of the fallback
    // row, "参赛年龄".
    case RegStatsHeaderRule::KeyLabel:
        headers[0] = QString::fromUtf8(key.Label);
        break;
    }
    return headers.join(QLatin1Char(';'));
}

// A year completes the table name, so only plain digits are placed.
bool RegStatsYearFitsTableName(const QString& year)
{
    // The digit test refuses a leading sign as in "-2024" and the last test a decimal as in
    // "2024.5"; either would break the table name. front() needs a character to read, so
    // IsSqlNumber has to stay first and is relied on to refuse empty text.
    return TInterfaceFunc::IsSqlNumber(year) && year.front().isDigit() && !year.contains(QLatin1Char('.'));
}

// Starts with a comma, so select must already hold a column. With "a.Have_Card" and "HaveCards" it
// appends ",sum(a.Have_Card) as HaveCards". The two-argument arg() fills both places in one pass,
// so a percent sign inside the sum is not taken for a placeholder.
void RegStatsAppendCount(QString& select, const char* name, const QString& sum)
{
    select += QStringLiteral(",sum(%1) as %2").arg(sum, QString::fromUtf8(name));
}

// The six front ends: one skeleton, this table of variants.
enum class RegStatsYearRule { Qualified, Declared };

// What distinguishes one front end from another; RegStatsBuildFrontEnd does the common work from
// these values.
struct RegStatsVariant {
    int RowKey;
    int Layout;
    // Declared makes the front end fetch and store the current year itself before it settles the
    // year of the report; Qualified leaves the year to ResolveEnrollYear.
    RegStatsYearRule Year;
    // These are added to the engine's own fragment for the kind, not used instead of it, so a row
    // has to satisfy both.
    const char* KindConditions[3];  // reportKind 0, 1, other; null: none
    const char* TypeCondition;
    // Changes just the order in which the unit and sport conditions are written, not the rows that
    // are found.
    bool SportFirst;
    // The part of the title that follows the year and the organisation, chosen by the same index
    // as KindConditions.
    const char* Titles[3];
};

// The values are positions in kRegStatsVariants, so both lists must be changed together and kept
// in the same order.
enum RegStatsVariantIndex {
    RegStatsDeclaredByUnit,
    RegStatsDeclaredBySport,
    RegStatsQualifiedByUnit,
    RegStatsQualifiedBySport,
    RegStatsSchoolByUnit,
    RegStatsSchoolBySport,
};

// Stops at b.ftype so that each use can finish the comparison, with "=0", "=1" or " in (0,1)".
#define REGSTATS_DECLARED_KIND " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype"
#define REGSTATS_QUALIFIED_KIND " and b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype"
// The macro includes its braces because it fills the whole three-element KindConditions array of a
// variant.
#define REGSTATS_SCHOOL_KINDS                                                                                      \
    {" and (a.Status=4 and a.fType=0)", " and (a.Status=4 and a.fType=1)",                                        \
     " and ((a.Status=4 and a.fType=0) or a.ftype=1)"}
// Row key 11 gives one row per unit and 12 one per sport. The layout then decides the columns: 22
// for declared, 24 for qualified and 51 for school athletes, each used by a unit and a sport
// variant.
const RegStatsVariant kRegStatsVariants[] = {
    {11, 22, RegStatsYearRule::Declared,
     {REGSTATS_DECLARED_KIND "=0", REGSTATS_DECLARED_KIND "=1", REGSTATS_DECLARED_KIND " in (0,1)"},
     " and a.AthleteType in (11,12,13)", false,
     {"青少年运动员首次注册申报统计表（单位统计）", "青少年运动员年度确申报统计表（单位统计）",
      "青少年运动员年度注册申报统计表（单位统计）"}},
    {12, 22, RegStatsYearRule::Declared, {nullptr, nullptr, nullptr}, " and a.AthleteType in (11,12,13)", true,
     {"青少年运动员首次注册申报统计表（项目统计）", "青少年运动员年度确认申报统计表（项目统计）",
      "青少年运动员年度注册申报统计表（项目统计）"}},
    {11, 24, RegStatsYearRule::Qualified,
     {REGSTATS_QUALIFIED_KIND "=0", REGSTATS_QUALIFIED_KIND "=1", REGSTATS_QUALIFIED_KIND " in (0,1)"},
     " and a.AthleteType in (11,12,13)", false,
     {"青少年运动员首次注册合格统计表（单位统计）", "青少年运动员年度确合格统计表（单位统计）",
      "青少年运动员年度注册合格统计表（单位统计）"}},
    {12, 24, RegStatsYearRule::Qualified,
     {REGSTATS_QUALIFIED_KIND "=0", REGSTATS_QUALIFIED_KIND "=1", REGSTATS_QUALIFIED_KIND " in (0,1)"},
     " and a.AthleteType in (11,12,13)", true,
     {"青少年运动员首次注册合格统计表（项目统计）", "青少年运动员年度确认合格统计表（项目统计）",
      "青少年运动员年度注册合格统计表（项目统计）"}},
    {11, 51, RegStatsYearRule::Qualified, REGSTATS_SCHOOL_KINDS, " and a.AthleteType=16", false,
     {"学校组运动员首次注册合格统计表（参赛单位统计）", "学校组运动员年度确合格统计表（参赛单位统计）",
      "学校组运动员年度注册合格统计表（参赛单位统计）"}},
    {12, 51, RegStatsYearRule::Qualified, REGSTATS_SCHOOL_KINDS, " and a.AthleteType=16", true,
     {"学校组运动员首次注册合格统计表（项目统计）", "学校组运动员年度确认合格统计表（项目统计）",
      "学校组运动员年度注册合格统计表（项目统计）"}},
};
#undef REGSTATS_SCHOOL_KINDS
#undef REGSTATS_QUALIFIED_KIND
#undef REGSTATS_DECLARED_KIND

} // namespace

// Builds one grouped query from the tables above and hands it to the table display, together with
// the fields, headers and spec of the chosen set. extraCondition is inserted as SQL text, so it
// must be empty or begin with "and". The other text values go through QuotedSql, and the year has
// its own check because a table name cannot be quoted as a value.
void TReportForm::BuildRegistrationStatsTable(const QString& orgId, const QString& unitName,
                                              const QString& sportName, const QString& extraCondition,
                                              const QString& enrollYear, const QString& title, int declareKind,
                                              int layout, int rowKey)
{
    // The year completes a table name: anything else is no year, and nothing is sent.
    if (!RegStatsYearFitsTableName(enrollYear)) {
        ShowReportStop(QStringLiteral("系统中无此注册年度设置！"));
        return;
    }

    // Names the unit and sport for the reader; both empty leaves the subtitle empty.
    QString subtitle;
    if (!unitName.isEmpty())
        subtitle += unitName + QLatin1Char(' ');
    if (!sportName.isEmpty())
        subtitle += sportName + QLatin1Char(' ');

    // The front ends already put the same unit and sport tests in extraCondition. Repeating a test
    // with "and" does not change the rows, and callers that pass just the names still get the
    // filter.
    QString conditions;
    if (!unitName.isEmpty())
        conditions += QStringLiteral(" and fDBDW=%1 ").arg(TInterfaceFunc::QuotedSql(unitName));
    if (!sportName.isEmpty())
        conditions += QStringLiteral(" and fCSXM=%1 ").arg(TInterfaceFunc::QuotedSql(sportName));
    // Trimming makes a text of blanks count as empty; the spaces put back around it keep it from
    // running into the neighbouring SQL.
    const QString extra = extraCondition.trimmed();
    if (!extra.isEmpty())
        conditions += QLatin1Char(' ') + extra + QLatin1Char(' ');
    conditions += RegStatsKindCondition(declareKind, layout);

    // Never stored means never current.
    const bool current = enrollYear == myRVE->EnrollYearText;
    // The chosen number runs from 1 to 16 and the array from 0 to 15, hence the subtraction.
    const RegStatsColumnSet& set = kRegStatsColumnSets[RegStatsChosenSet(layout, declareKind, current) - 1];
    const RegStatsRowKey& key = RegStatsFindRowKey(rowKey);

    // The key columns come first, which also gives the later pieces, each starting with a comma,
    // something to follow.
    QString select = QStringLiteral("select ") + QString::fromUtf8(key.Columns);
    // The school and grade sets name NJ whatever the key.
    if (layout == 38 && !key.TwoPart)
        select += QStringLiteral(",'' as NJ");
    // Counts all rows of the group that pass the conditions, declared or not, so fEnroll can
    // exceed Have_Declared.
    select += QStringLiteral(", count(*) as fEnroll ");
    // Just one of the two lists may be added: each school alias also exists in the youth list, and
    // a duplicate would make the fields ambiguous.
    if (layout == 51) {
        for (const RegStatsCount& c : kRegStatsSchoolColumns)
            RegStatsAppendCount(select, c.Name, QString::fromUtf8(c.Sum));
    } else {
        for (const RegStatsCount& c : kRegStatsYouthColumns)
            RegStatsAppendCount(select, c.Name, QString::fromUtf8(c.Sum));
    }
    // Taken once, so both national columns compare with the same month. Text in yyyy-MM form sorts
    // by date: "2024-03" is below "2024-10".
    const QString month = TInterfaceFunc::QuotedSql(LocalClock::Today().toString(QStringLiteral("yyyy-MM")));
    // replace() is used instead of arg() because most of these expressions have no %1 to fill.
    for (const RegStatsCount& c : kRegStatsSharedColumns)
        RegStatsAppendCount(select, c.Name, QString::fromUtf8(c.Sum).replace(QStringLiteral("%1"), month));
    // Set 4 shows this column; for kinds 0 and 1 it is selected but not displayed, as set 3 does
    // not name it.
    if (layout == 24)
        RegStatsAppendCount(select, kRegStatsBoneAgeDiff.Name, QString::fromUtf8(kRegStatsBoneAgeDiff.Sum));

    const bool materialLayout = RegStatsIsLayout22Family(layout) || layout == 23;
    // Blocks A and B belong to the current year's declared layouts; C to every other call.
    const bool ownBlock = current && materialLayout && (declareKind == 0 || declareKind == 1);
    // Layout 23 with kind 1 in the current year takes block B. The same call for an earlier year
    // takes block C, matching set 7, which the choice table then returns.
    const int block = ownBlock ? declareKind : 2;
    for (const RegStatsMaterial& m : kRegStatsMaterials) {
        // A null cell leaves the column out of the select altogether instead of giving zeros.
        const char* test = block == 0 ? m.BlockA : block == 1 ? m.BlockB : m.BlockC;
        if (test)
            RegStatsAppendCount(select, m.Name,
                                QStringLiteral("case when %1 then 1 else 0 end").arg(QString::fromUtf8(test)));
    }

    // The year is used in two forms: bare to complete the table name, as in
    // tbAthlete_Declared_2024, and quoted as a value to compare with EnrollYear.
    const QString year = TInterfaceFunc::QuotedSql(enrollYear);
    // The test on a.OrgID in the where clause drops declarations without an athlete row, so the
    // outer join to a acts as an inner one. h supplies no column here, but each matching unit row
    // yields a joined row, so two matches would count an athlete twice. arg() is applied to the
    // from clause alone; the conditions and the grade patterns such as '大学%' are joined afterwards
    // and are not searched for placeholders.
    const QString sql =
        select
        + QStringLiteral(" from tbAthlete_Declared_%1 b left outer join (tbAthlete_Info a left outer join Info_Unit h "
                         "on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName) on a.OrgID=b.OrgID and a.fGLID=b.fGLID and "
                         "b.EnrollYear=%2 where a.OrgID=%3 and b.EnrollYear=%2")
              .arg(enrollYear, year, TInterfaceFunc::QuotedSql(orgId))
        + conditions + QStringLiteral(" group by ") + QString::fromUtf8(key.GroupBy) + QStringLiteral(" order by ")
        + QString::fromUtf8(layout == 24 && key.OrderByLayout24 ? key.OrderByLayout24 : key.OrderBy);

    // Set 1 with key 12 takes the version starting with 80; sets with a null SpecOther use Spec
    // for every key.
    const QString spec = QString::fromUtf8(rowKey != 11 && set.SpecOther ? set.SpecOther : set.Spec);
    ShowStandardTableNarrowKey(sql, QString::fromUtf8(set.Fields), RegStatsHeaders(set, key, rowKey), spec, QString(),
                               title, subtitle, QString(), 0, 1);
}

namespace {

// The common path of the six front ends: settle the year, compose title and conditions, then call
// the engine. Every failed step returns before the engine runs, so no table is built. variantIndex
// is used directly as an array index and must be a RegStatsVariantIndex value.
void RegStatsBuildFrontEnd(TReportForm& form, int variantIndex, const QString& orgId, int reportKind,
                           const QString& yearText, const QString& unitName, const QString& sportName,
                           const QString& extraCondition)
{
    const RegStatsVariant& variant = kRegStatsVariants[variantIndex];
    const QString orgName = form.ReportOrgTitle(orgId).Name;

    QString year;
    if (variant.Year == RegStatsYearRule::Qualified) {
        const std::optional<QString> resolved =
            form.ResolveEnrollYear(orgId, yearText, QStringLiteral("Info_EnrollPara"));
        // No year was settled, and this function adds no message of its own.
        if (!resolved)
            return;
        year = *resolved;
    } else {
        // The current year is asked for and stored even when a year is given:
        // the engine tells the current year's sets by it.
        const EnrollYearRequest request = ReadEnrollYearText(yearText);
        const std::optional<QString> current = form.CurrentEnrollYear(orgId, QStringLiteral("Info_EnrollPara"));
        if (!current) {
            form.ShowReportStop(QStringLiteral("系统中尚未设置注册年度！"));
            return;
        }
        // Has to come before EnrollYearText is read below, and before the engine compares the
        // report year with it to choose current or past columns.
        form.myRVE->SetEnrollYear(*current);
        if (request.Given.isEmpty()) {
            year = form.myRVE->EnrollYearText;
            bool ok = false;
            const int stored = year.toInt(&ok);
            // A negative offset counts back from the stored year: 2024 with -1 gives 2023. Zero or
            // a positive offset keeps the stored year, and so does a stored text that is not a
            // number.
            if (request.Offset < 0 && ok)
                year = QString::number(stored + request.Offset);
        } else if (form.EnrollYearConfigured(orgId, QStringLiteral("Info_EnrollPara"), request.Given)) {
            year = request.Given;
        } else {
            // A year that was typed in but is not configured ends the report; the current year
            // stays stored all the same.
            form.ShowReportStop(QStringLiteral("系统中无此注册年度设置！"));
            return;
        }
    }

    // Reduces reportKind to an index from 0 to 2, so that any other value takes the combined title
    // and condition.
    const int kindColumn = reportKind == 0 ? 0 : reportKind == 1 ? 1 : 2;
    const QString title = year + QStringLiteral("年度") + orgName + QString::fromUtf8(variant.Titles[kindColumn]);

    // Pieces are simply strung together, so each has to open with " and"; this also holds for the
    // caller's text at the front.
    QString conditions = extraCondition;
    // Null for the declared report by sport, which leaves the selection by kind to the engine's
    // fragment.
    if (variant.KindConditions[kindColumn])
        conditions += QString::fromUtf8(variant.KindConditions[kindColumn]);
    conditions += QString::fromUtf8(variant.TypeCondition);
    // The a. prefix ties the test to the athlete row, the same column by which key 11 groups.
    const QString unitCondition =
        unitName.isEmpty() ? QString() : QStringLiteral(" and a.fDBDW=%1").arg(TInterfaceFunc::QuotedSql(unitName));
    const QString sportCondition =
        sportName.isEmpty() ? QString() : QStringLiteral(" and a.fCSXM=%1").arg(TInterfaceFunc::QuotedSql(sportName));
    conditions += variant.SportFirst ? sportCondition + unitCondition : unitCondition + sportCondition;

    // The combined report is sent as 4, not 2: kind 2 would keep approved declarations alone,
    // while 4 accepts b.ftype 0 and 1 and also certain athletes with a.ftype 3. Both would pick
    // the third column of the set choice.
    const int declareKind = reportKind == 0 ? 0 : reportKind == 1 ? 1 : 4;
    form.BuildRegistrationStatsTable(orgId, unitName, sportName, conditions, year, title, declareKind, variant.Layout,
                                     variant.RowKey);
}

} // namespace

// Uses layout 22, so the current year gives sets 9, 10 or 11 by reportKind, and any other year
// gives 7, 7 or 8. Its own condition on b.ftype is joined to the engine's, so the wider engine
// fragment for kind 1 is narrowed back to b.ftype=1.
void TReportForm::BuildDeclaredStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsDeclaredByUnit, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}

// Has no kind condition of its own, so here the engine's fragment takes full effect: reportKind 1
// also includes the a.ftype=3 athletes that the report by unit filters out.
void TReportForm::BuildDeclaredStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                            const QString& unitName, const QString& sportName,
                                            const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsDeclaredBySport, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}

// Layout 24 keeps sets 3, 3 and 4 in any year and lists the units with the highest Have_Approve_OK
// first.
void TReportForm::BuildQualifiedStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                            const QString& unitName, const QString& sportName,
                                            const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsQualifiedByUnit, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}

// Filters exactly as the report by unit does; the grouping by a.fCSXM and the first header "注册项目"
// make the difference.
void TReportForm::BuildQualifiedStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                             const QString& unitName, const QString& sportName,
                                             const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsQualifiedBySport, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}

// Layout 51 gives sets 1, 1 and 2 and the school columns. Rows are sorted by unit name, since the
// order by count applies to layout 24 alone.
void TReportForm::BuildSchoolQualifiedStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                                  const QString& unitName, const QString& sportName,
                                                  const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsSchoolByUnit, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}

// Differs from the school report by unit in row key 12, which also selects the spec whose first
// column is 80 instead of 160.
void TReportForm::BuildSchoolQualifiedStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                                   const QString& unitName, const QString& sportName,
                                                   const QString& extraCondition)
{
    RegStatsBuildFrontEnd(*this, RegStatsSchoolBySport, orgId, reportKind, yearText, unitName, sportName,
                          extraCondition);
}
