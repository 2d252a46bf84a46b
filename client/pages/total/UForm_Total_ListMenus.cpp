// The list menu's commands: one row per entry, one runner that composes the
// condition and the title of the row and hands them to the list engine.
#include "UForm_Total.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "LocalClock.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace detail {

// Extra parts of a row, appended right after its fixed condition in this order.
enum TotalListExtra : unsigned {
    // Zero leaves every extra test in the runner false, so such a row is built from its fixed
    // condition, change type and tail plus the chosen filters.
    TotalExtraNone = 0,
    // Each extra is one bit, so a row can ask for several with |: the row of today's collection
    // list stores 4 | 8 = 12, and both tests in the runner succeed. A new extra needs the next
    // free bit and its own step in ListMenuClick.
    TotalExtraExpiry = 1u << 0,     // the identity card ends by the login's year + 1
    TotalExtraNationValid = 1u << 1,  // the agreement still runs in the login's year
    TotalExtraToday = 1u << 2,      // collected on the computer's current date
    TotalExtraCollector = 1u << 3,  // a collector of role 22 sees only the own numbers
    TotalExtraLackDocs = 1u << 4,   // the organisation's required documents
    TotalExtraCanDeclare = 1u << 5, // composed from the birth-year bound
};

// Decides which column the unit box's text is compared with. Athlete rows use a.fDBDW. ByRole rows
// use h.AdminUnit, except for a login with userflag 24, which stays on a.fDBDW.
enum class TotalUnitColumn { Athlete, ByRole };

// One entry of the list menu as data. The rows are filled by position, so the order of the fields
// here must match the order of the values in the table.
struct TotalListMenuRow {
    // The key between menu and table: it must equal the action's objectName exactly, including
    // case, and be unique, because the lookup stops at the first match.
    const char* item;     // the menu entry's object name
    const char* handler;  // the command's name
    // Passed unchanged to QueryAthleteList. The row's SQL parts may use only the aliases (a, b, c,
    // h) that the engine's statement for this type defines.
    int type;             // list type of the engine
    // Begins with " and " unless it is empty, because the text is added to a condition that is
    // already under way. It may end in an open " and " only when an extra supplies the missing
    // operand.
    const char* fixed;    // fixed condition
    // -1 is the marker for "none" because 0 is a real change type, used by the MenuItem176 row.
    int changeType;       // -1: no change-type part
    // Null when there is nothing to add. A tail that holds several alternatives must wrap them in
    // parentheses, otherwise its "or" would escape the "and" parts around it and let in athletes
    // that the fixed condition excludes.
    const char* tail;     // text after the change type or the validity test
    unsigned extras;
    const char* title;
    // True stops the command with a message as soon as a year is picked in the year box.
    bool refusesYear;
    // True demands a unit or a sport before the query runs, unless the menu entry has a nonzero
    // GroupIndex.
    bool filterCheck;
    // True appends the chosen unit, second-level unit and sport to the title. The condition is
    // narrowed by them in either case.
    bool titleWithFilters;
    TotalUnitColumn unit;
};

}  // namespace detail

namespace {

using namespace detail;

// A macro rather than a constant because the compiler joins only adjacent string literals; a
// constexpr pointer could not be glued to the text that follows it. It is undefined again after
// the last condition that needs it.
#define TL_AT " and a.AthleteType in (11,12,13)"

// OP_Flag>=1 takes in every later stage too, so the lists that ask for OP_Flag=1 or OP_Flag=11
// with the same other tests are subsets of this one.
constexpr const char* TotalCond1 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 ";
constexpr const char* TotalCond2 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and Approve_Back>0 ";
constexpr const char* TotalCond3 = TL_AT " and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=0 and b.fOK<>0 ";
constexpr const char* TotalCond4 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and a.fSFSWHJ>0 ";
constexpr const char* TotalCond5 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=1 ";
// Ends in an open " and ": a row using it must also set TotalExtraExpiry, whose case expression is
// appended directly behind it. Without that extra, the next part would start with a second "and"
// and the statement would not parse.
constexpr const char* TotalCond6 = TL_AT " and a.Status>=2 and b.ftype=1 and ";
constexpr const char* TotalCond7 = TL_AT " and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=1 and b.fOK<>0 ";
constexpr const char* TotalCond8 = TL_AT " and a.fType in (0,1) and Have_BoneAge=0 and a.Status=4 ";
constexpr const char* TotalCond9 = TL_AT " and a.fType in (0,1) and a.fSFSWHJ>0  and a.Status=4 ";
constexpr const char* TotalCond10 = TL_AT " and a.fType in (0,1) and a.fSFYXD>0   and a.Status=4 ";
constexpr const char* TotalCond11 = TL_AT " and a.fType in (0,1) and a.fSFJL>0   and a.Status=4 ";
constexpr const char* TotalCond12 = TL_AT " and a.fType in (0,1) and a.ScoreType>0   and a.Status=4 ";
// Open-ended like TotalCond6, so it also works only together with TotalExtraExpiry.
constexpr const char* TotalCond13 = TL_AT " and a.Status>=2 and b.ftype in (0,1)  and ";
// isnull makes a missing fzjzch fail the same test as a blank one. The value 无 ("none") is
// excluded separately because it is ordinary text to the server.
constexpr const char* TotalCond14 =
    TL_AT " and a.Status>=2 and a.ftype in (0,1) and isnull(a.fzjzch,'')<>'' and isnull(a.fzjzch,'')<>'无' ";
constexpr const char* TotalCond15 = TL_AT " and a.Status>=2 and a.ftype in (0,1) and b.fitness_ok<>0  ";
constexpr const char* TotalCond16 = TL_AT " and a.Status>=2 and a.ftype in (0,1) and  b.Culture_OK<>0  ";
constexpr const char* TotalCond17 =
    TL_AT " and a.Status>=2 and a.ftype in (0,1) and (b.Culture_OK<>0 or b.fitness_ok<>0 )  ";
// The counterpart of TotalCond19 for status 4: bone age is required, plus either the identity card
// or female>0. With status 4, Have_BoneAge=1 and Have_IDCard=0, an athlete is listed here if
// female=1, but in TotalCond19 if female=0. Change the two together, or athletes may appear in
// both lists or in neither.
constexpr const char* TotalCond18 =
    TL_AT " and a.ftype in (0,1)  and a.status=4  and a.Have_BoneAge>0 and (a.Have_IDCard>0 or a.female>0 )  ";
// Takes statuses 2 and 3 without further tests, and status 4 only when something that TotalCond18
// requires is absent. The outer parentheses keep the "or" inside the group, so the athlete type
// and the filters added later still apply to both branches.
constexpr const char* TotalCond19 = TL_AT
    " and a.ftype in (0,1)  and (a.status in (2,3)  or ( a.status=4 and ( a.Have_BoneAge=0 or ( a.Have_IDCard=0 and "
    "a.female=0 )) ) ) ";
// Shared by the four change lists, which are told apart by changeType. Two of them use type 7 and
// are split by the tail on fCSXMNew; a null fCSXMNew satisfies neither "like" nor "not like", so
// that record is in neither list.
constexpr const char* TotalCond20 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype in (0,1) and b.fChangeDeclared>=2 ";
constexpr const char* TotalCond21 = TL_AT " and b.OP_Flag>=1 and b.fDeclared=1  and b.BoneAgeNo>0 ";

constexpr const char* TotalCondNation =
    TL_AT " and a.Status>=2 and a.ftype in (0,1) and rtrim(isnull(a.fzjzch,''))<>'' and rtrim(isnull(a.fzjzch,''))<>'无' ";
// Restricted to AthleteType 16, so these lists do not overlap with those limited to types 11, 12
// and 13.
constexpr const char* TotalCondSchool = " and a.AthleteType=16 and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 ";

#undef TL_AT

// These names stand for the three neighbouring bool fields refusesYear, filterCheck and
// titleWithFilters, in that order. The compiler accepts them in any order, so a swapped pair would
// silently change the row's behaviour.
constexpr bool TLRefuses = true, TLRuns = false;
constexpr bool TLFilter = true, TLNoFilter = false;
constexpr bool TLSuffix = true, TLNoSuffix = false;
constexpr TotalUnitColumn TLOwn = TotalUnitColumn::Athlete, TLByRole = TotalUnitColumn::ByRole;

// A new entry needs a row here and an action with the same objectName in the menu; the runner
// itself stays unchanged. Texts with Chinese characters are decoded as UTF-8 when the command
// runs, so the literals must be compiled as UTF-8.
const TotalListMenuRow TotalListMenuRows[] = {
    // first registrations
    {"mEnroll_List_New", "mEnroll_List_NewClick", 0, TotalCond1, -1, nullptr, TotalExtraNone, "首次注册申报名单", TLRuns,
     TLNoFilter, TLSuffix, TLOwn},
    {"mEnroll_List_New_1", "mEnroll_List_New_1Click", 3, TotalCond1, -1, nullptr, TotalExtraLackDocs,
     "首次注册资料不全名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mEnroll_List_New_2", "mEnroll_List_New_2Click", 3, TotalCond2, -1, nullptr, TotalExtraNone,
     "首次注册审核退回名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mEnroll_List_New_3", "mEnroll_List_New_3Click", 1, TotalCond1, -1, nullptr, TotalExtraNone,
     "首次注册审核结果清单", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem37", "MenuItem37Click", 1, TotalCond3, -1, nullptr, TotalExtraNone, "首次注册审核通过清单", TLRuns,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem128", "MenuItem128Click", 1, TotalCond4, -1, nullptr, TotalExtraNone, "首次注册省外户籍名单", TLRuns,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem28", "MenuItem28Click", 3,
     " and a.AthleteType in (11,12,13) and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=0 ", -1, nullptr,
     TotalExtraNone, "首次注册待审核名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    // yearly confirmations
    {"mEnroll_List_Confirm", "mEnroll_List_ConfirmClick", 0, TotalCond5, -1, nullptr, TotalExtraNone,
     "年度确认申报名单", TLRuns, TLNoFilter, TLSuffix, TLOwn},
    {"mEnroll_List_Confirm_1", "mEnroll_List_Confirm_1Click", 0, TotalCond6, -1, nullptr, TotalExtraExpiry,
     "年度确认身份证即将到期名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mEnroll_List_Confirm_2", "mEnroll_List_Confirm_2Click", 1, TotalCond5, -1, nullptr, TotalExtraNone,
     "年度确认审核结果清单", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem58", "MenuItem58Click", 1, TotalCond7, -1, nullptr, TotalExtraNone, "年度确认审核通过清单", TLRuns,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem30", "MenuItem30Click", 3,
     " and a.AthleteType in (11,12,13) and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=1 ", -1, nullptr,
     TotalExtraNone, "年度确认待审核名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    // qualified athletes
    {"MenuItem9", "MenuItem9Click", 2, TotalCond8, -1, nullptr, TotalExtraNone, "无参赛年龄运动员汇总名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem10", "MenuItem10Click", 2, TotalCond9, -1, nullptr, TotalExtraNone, "外地户籍运动员汇总名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem11", "MenuItem11Click", 2, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.Status=4 ", -1,
     " and ( a.fsfz like 'H-%'  or a.fsfz like 'M-%' or a.fsfz like '8%') ", TotalExtraNone, "港澳籍运动员汇总名单",
     TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem12", "MenuItem12Click", 2, TotalCond10, -1, nullptr, TotalExtraNone, "优秀队运动员汇总名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem13", "MenuItem13Click", 5, TotalCond11, -1, nullptr, TotalExtraNone, "已交流运动员汇总名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem14", "MenuItem14Click", 6, TotalCond12, -1, nullptr, TotalExtraNone, "双计分运动员汇总名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem1", "MenuItem1Click", 2, TotalCond13, -1, nullptr, TotalExtraExpiry, "身份证即将到期运动员汇总名单",
     TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListNationEnroll_Summary", "mListNationEnrollClick", 11, TotalCond14, -1, nullptr, TotalExtraNone,
     "全国注册运动员汇总名单", TLRefuses, TLFilter, TLNoSuffix, TLOwn},
    {"mListNationAll", "mListNationAllClick", 11, TotalCondNation, -1, nullptr, TotalExtraNone,
     "全国注册（历年注册）运动员汇总名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListNationValid", "mListNationValidClick", 11, TotalCondNation, -1, nullptr, TotalExtraNationValid,
     "全国注册（有效期内）运动员汇总名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListNationValid2", "mListNationValid2Click", 11, TotalCondNation, -1,
     " and ( a.fZJZCH like '%注册' or a.fZJZCH like '%续签%'  or a.fZJZCH like '%交流' or a.fZJZCH like '%确认' ) ",
     TotalExtraNationValid, "全国注册（有效期内）运动员汇总名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListNationRecord", "mListNationRecordClick", 11, TotalCondNation, -1, " and ( a.fZJZCH like '%备案' ) ",
     TotalExtraNationValid, "全国注册备案运动员汇总名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListFitnessOK", "mListFitnessOKClick", 12, TotalCond15, -1, nullptr, TotalExtraNone,
     "年度体能测试成绩汇总名单", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListCultureOK", "mListCultureOKClick", 13, TotalCond16, -1, nullptr, TotalExtraNone,
     "年度文化测试成绩汇总名单", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    {"mListFitnessCulture1", "mListFitnessCulture1Click", 14, TotalCond17, -1, nullptr, TotalExtraNone,
     "年度体能测试及文化考试汇总名单", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    {"mAthleteList_Game", "mAthleteList_GameClick", 16, TotalCond18, -1, nullptr, TotalExtraNone,
     "当年可参赛运动员汇总名单", TLRefuses, TLFilter, TLSuffix, TLOwn},
    {"mAthelteList_NoGame", "mAthelteList_NoGameClick", 1, TotalCond19, -1, nullptr, TotalExtraNone,
     "当年不可参赛运动员汇总名单", TLRefuses, TLFilter, TLNoSuffix, TLOwn},
    {"mAthleteListCanDeclare", "mAthleteListCanDeclareClick", 17, "", -1, nullptr, TotalExtraCanDeclare,
     "当年可申报运动员汇总名单", TLRuns, TLFilter, TLSuffix, TLOwn},
    // registration changes of the year
    {"MenuItem176", "MenuItem176Click", 4, TotalCond20, 0, nullptr, TotalExtraNone, "年度转项申请名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem177", "MenuItem177Click", 5, TotalCond20, 1, nullptr, TotalExtraNone, "年度交流申请名单", TLRefuses,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem178", "MenuItem178Click", 6, TotalCond20, 7, " and  b.fCSXMNew not like '%项目示范%'", TotalExtraNone,
     "年度协议计分申请名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"MenuItem179", "MenuItem179Click", 7, TotalCond20, 7, " and  b.fCSXMNew like '%项目示范%'", TotalExtraNone,
     "年度项目示范基地申请名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    // bone-age collection
    {"mListBoneageToTake", "mListBoneageToTakeClick", 1, TotalCond4, -1, nullptr, TotalExtraNone,
     "待采集骨龄运动员名单", TLRuns, TLFilter, TLNoSuffix, TLOwn},
    {"mBonageList", "mBonageListClick", 9, TotalCond21, -1, nullptr, TotalExtraCollector, "骨龄采集序号对照表", TLRuns,
     TLNoFilter, TLNoSuffix, TLOwn},
    {"mBoneageList_Today", "mBoneageList_TodayClick", 9, TotalCond21, -1, nullptr,
     TotalExtraToday | TotalExtraCollector, "骨龄采集序号对照表【", TLRuns, TLNoFilter, TLNoSuffix, TLOwn},
    // registered athletes
    {"mList_Total_Record", "mList_Total_RecordClick", 0, " and a.AthleteType in (11,12,13)  and a.ftype=8 ", -1,
     nullptr, TotalExtraNone, "备案运动员汇总名单", TLRuns, TLNoFilter, TLSuffix, TLOwn},
    {"mLackList_Total_Record", "mLackList_Total_RecordClick", 3, " and a.AthleteType in (11,12,13)  and a.ftype=8 ",
     -1, nullptr, TotalExtraLackDocs, "备案运动员资料不全名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mList_Total_New", "mList_Total_NewClick", 0, " and a.AthleteType in (11,12,13)  and a.ftype=0 ", -1, nullptr,
     TotalExtraNone, "年度新登记运动员汇总名单", TLRuns, TLNoFilter, TLSuffix, TLOwn},
    {"mLackList_Total_New", "mLackList_Total_NewClick", 3, " and a.AthleteType in (11,12,13)  and a.ftype=0 ", -1,
     nullptr, TotalExtraLackDocs, "年度新登记运动员资料不全名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    {"mList_Total_Record_School", "mList_Total_Record_SchoolClick", 0, " and a.AthleteType=12  and a.ftype=4 ", -1,
     nullptr, TotalExtraNone, "体校未申报运动员汇总名单", TLRuns, TLNoFilter, TLSuffix, TLOwn},
    {"mLackList_Total_School", "mLackList_Total_SchoolClick", 3, " and a.AthleteType=12  and a.ftype=4 ", -1, nullptr,
     TotalExtraLackDocs, "体校未申报运动员资料不全名单", TLRefuses, TLNoFilter, TLNoSuffix, TLOwn},
    // school and club athletes
    {"MenuItem32", "MenuItem32Click", 0, TotalCondSchool, -1, nullptr, TotalExtraNone, "学校及俱乐部首次注册申报名单",
     TLRuns, TLNoFilter, TLSuffix, TLByRole},
    {"MenuItem33", "MenuItem33Click", 3, TotalCondSchool, -1, nullptr, TotalExtraLackDocs,
     "学校及俱乐部首次注册资料不全名单", TLRefuses, TLNoFilter, TLNoSuffix, TLByRole},
    {"MenuItem34", "MenuItem34Click", 3,
     " and a.AthleteType=16 and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and Approve_Back>0 ", -1, nullptr,
     TotalExtraNone, "学校及俱乐部首次注册审核退回名单", TLRefuses, TLNoFilter, TLNoSuffix, TLByRole},
    {"MenuItem35", "MenuItem35Click", 1, TotalCondSchool, -1, nullptr, TotalExtraNone,
     "学校及俱乐部首次注册审核结果清单", TLRefuses, TLNoFilter, TLNoSuffix, TLByRole},
    {"MenuItem36", "MenuItem36Click", 1,
     " and a.AthleteType=16 and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=0 and b.fOK<>0 ", -1, nullptr,
     TotalExtraNone, "学校及俱乐部首次注册审核通过清单", TLRefuses, TLNoFilter, TLNoSuffix, TLByRole},
    {"MenuItem38", "MenuItem38Click", 3, " and a.AthleteType=16 and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=0 ",
     -1, nullptr, TotalExtraNone, "学校及俱乐部首次注册待审核名单", TLRefuses, TLNoFilter, TLNoSuffix, TLByRole},
};

// The returned pointer refers to the static table, so it stays valid for the whole run and must
// not be deleted.
const TotalListMenuRow* totalListMenuRowOf(const QString& item)
{
    for (const TotalListMenuRow& row : TotalListMenuRows)
        if (item == QLatin1String(row.item))
            return &row;
    // Null tells the runner that the entry has no list command, and the click is ignored.
    return nullptr;
}

// A flag name becomes a column of the athlete record: letters, digits and
// underscores only.
bool totalListFlagNameIsPlain(const QString& name)
{
    // The name is put into the SQL text without quotes, so a space, dot or quote would change the
    // statement. isLetterOrNumber() accepts letters of every script; the test below 128 narrows it
    // to ASCII. "Have_1" passes, "a.b" does not.
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    // An empty name gets through the loop untouched and would produce " a.=0", so it is rejected
    // here.
    return !name.isEmpty();
}

}  // namespace

// Must run after the list menu and its named actions exist, and only once: a second call would
// connect each action again, and one click would then run the query twice.
void TFrmTotal::connectListMenus()
{
    for (const TotalListMenuRow& row : TotalListMenuRows) {
        // The search also covers nested submenus. A row whose action is absent from the menu is
        // skipped and simply cannot be triggered.
        QAction* a = pmList_Athlete_Enroll->findChild<QAction*>(QString::fromLatin1(row.item));
        if (a)
            connect(a, &QAction::triggered, this, [this, a] { ListMenuClick(a); });
    }
}

// Builds one parenthesised "or" group, so an athlete is listed as soon as a single document is
// absent. The identity card and the fingerprint are always tested; the organisation's required
// titles add further flag columns.
QString TFrmTotal::ListMenuLackDocsCondition()
{
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("OrgID;athletetype;photoid;FlagFieldName"),
        QStringLiteral(" select * from Info_Athlete_Photo_Titles a  where a.OrgID=%1  and a.athletetype=11 "
                       " and IsRequired<>0  order by a.photoid")
            .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid)));
    QString flags;
    // A null result counts as no rows, so a failed lookup does not stop the list; it falls back to
    // the two fixed tests.
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const QString name = TDM::ArrayText(rows, i, QStringLiteral("FlagFieldName"));
        if (!totalListFlagNameIsPlain(name))
            continue;
        // The separator goes only between names. Two flags Have_A and Have_B give " a.Have_A=0  or
        // a.Have_B=0 ", and a skipped name leaves no stray "or".
        if (!flags.isEmpty())
            flags += QStringLiteral(" or ");
        flags += QStringLiteral(" a.") + name + QStringLiteral("=0 ");
    }
    // Also reached when every name was rejected. A separate text is needed because the longer one
    // would end in an "or" with nothing behind it.
    if (flags.isEmpty())
        return QStringLiteral(" and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 ) ");
    return QStringLiteral(" and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 or ") + flags + QStringLiteral(" ) ");
}

// Returns the lowest year still accepted: the later of the bound from the organisation's maximum
// age and the EndBirthYear of its newest enabled parameter row. The caller compares it as quoted
// text with four-digit years.
int TFrmTotal::ListMenuCanDeclareYear()
{
    const QString org = TInterfaceFunc::QuotedSql(DM->Login.orgid);
    const JsonValue* orgRows =
        DM->QuerySql(QStringLiteral("OrgID;OrgName;MaxEnrollAge"),
                     QStringLiteral("select OrgID,OrgName,OrgFuncType,MaxEnrollAge from Info_Org where OrgID=%1 ")
                         .arg(org));
    // The value is copied out before the second query, so nothing below depends on orgRows staying
    // valid.
    const int maxAge = orgRows && orgRows->size() > 0 ? TDM::ArrayInt(orgRows, 0, QStringLiteral("MaxEnrollAge")) : 0;
    // A maximum age of 20 in 2025 gives 2005. An absent organisation row or an age of 0 gives the
    // fixed bound 2000. The year comes from the clock, not from the login's enrolment year.
    int year = maxAge > 0 ? LocalClock::Today().year() - maxAge : 2000;
    const JsonValue* para = DM->QuerySql(
        QStringLiteral("OrgID;EnrollYear;EndBirthYear"),
        QStringLiteral("select top 1 OrgID,EnrollYear,EndBirthYear,SBStartDate,SBEndDate,SPStartDate,SPEndDate,"
                       "PublicStartDate,PublicEndDate,BoneAgeStartDate,BoneAgeEndDate,ConfirmStartDate,ConfirmEndDate,"
                       "InitFlag from Info_EnrollPara a  where a.OrgID=%1 and  a.InitFlag=1 and a.Enabled=1 "
                       " order by EnrollYear DESC ")
            .arg(org));
    // The statement sorts by EnrollYear descending and takes one row, so row 0 is the latest
    // enabled year.
    if (para && para->size() > 0) {
        // EndBirthYear can only raise the bound: with 2005 so far, 2007 gives 2007 and 2003 leaves
        // 2005. Text that is not a number converts to 0 and changes nothing.
        const QString end = TDM::ArrayText(para, 0, QStringLiteral("EndBirthYear"));
        if (!end.isEmpty())
            year = std::max(year, end.trimmed().toInt());
    }
    return year;
}

// Runs in three stages: checks that may stop with a message, composition of condition and title,
// then the call to the engine. The checks return before anything is queried, so a refused command
// leaves the current list in the grid.
void TFrmTotal::ListMenuClick(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    // A sender that is not an action, or an action without a row, ends the command silently.
    const TotalListMenuRow* row = item ? totalListMenuRowOf(item->objectName()) : nullptr;
    if (!row)
        return;
    const LoginRecord& login = DM->Login;

    // The filter check comes before the year check.
    if (row->filterCheck && cmbUnit->currentText().isEmpty() && cmbSport->currentText().isEmpty()
        && item->property("GroupIndex").toInt() == 0) {
        // The second-level unit does not count as a filter here. An action without a GroupIndex
        // property reads as 0 and is therefore checked as well.
        DialogService::ShowMessage(QStringLiteral("请至少选择一个查询条件，注册单位或注册项目！"));
        return;
    }
    // Index -1 means that no year is chosen. Any chosen year is refused, the current one included.
    if (row->refusesYear && cmbEnrollYear->currentIndex() >= 0) {
        DialogService::ShowMessage(QStringLiteral("该功能不支持往年数据查询！"));
        return;
    }
    QString nextYear;
    // Worked out before the condition is composed, so an unusable enrolment year stops the command
    // instead of reaching the SQL text.
    if (row->extras & TotalExtraExpiry) {
        QString year;
        if (!TDM::SqlIntegerText(login.enrollyear, year)) {
            DialogService::ShowMessage(QStringLiteral("注册年度无效，无法查询！"));
            return;
        }
        // Year 2025 gives "2026". The condition compares it as text with the year of the card's
        // end: in "2016.05.01-2026.05.01" the hyphen is at position 11, so four characters from
        // position 12 give "2026" and the card is listed. Without a hyphen the first four
        // characters are used; a null validity becomes "0000" and is listed too.
        nextYear = QString::number(year.toLongLong() + 1);
    }

    // The order of the steps below matters: the expiry expression must follow the fixed text
    // directly, because the conditions it completes end in an open "and". The later parts each
    // bring their own leading "and".
    QString condition = QString::fromUtf8(row->fixed);
    QString title = QString::fromUtf8(row->title);
    // The identity card's validity: the athlete record has a column of that
    // name too, so an unqualified name is ambiguous on the server.
    if (row->extras & TotalExtraExpiry)
        condition += QStringLiteral(
                         "case when charindex('-',c.fyxqx) is null then '0000' when charindex('-',c.fyxqx)=0 then "
                         "SubString(c.fyxqx,1,4) else SubString(c.fyxqx,charindex('-',c.fyxqx)+1,4) end<=%1 ")
                         .arg(TInterfaceFunc::QuotedSql(nextYear));
    if (row->changeType >= 0)
        condition += QStringLiteral(" and b.fChangeType=") + QString::number(row->changeType);
    // Compares the first four characters of fdwfz with the enrolment year as text, so with year
    // 2025 a value starting with 2026 or 2025 stays and one starting with 2024 drops out.
    if (row->extras & TotalExtraNationValid)
        condition += QStringLiteral(" and left(rtrim(isnull(a.fdwfz,'')),4)>=") + TInterfaceFunc::QuotedSql(login.enrollyear);
    if (row->tail)
        condition += QString::fromUtf8(row->tail);
    if (row->extras & TotalExtraToday) {
        // The pattern gives ten characters, matching the left(...,10) taken from BoneAgeTime;
        // another format would never compare equal.
        const QString today = LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"));
        condition += QStringLiteral(" and left(b.BoneAgeTime,10)=%1 ").arg(TInterfaceFunc::QuotedSql(today));
        // The row's title ends with an opening bracket that is closed here, for example
        // 骨龄采集序号对照表【2025-03-01】.
        title += today + QStringLiteral("】");
    }
    // The restriction needs both userflag 22 and a userpower of 3, 4 or 6. Any other login gets
    // the list without this part.
    if ((row->extras & TotalExtraCollector) && login.userflag == 22
        && (login.userpower == 6 || login.userpower == 4 || login.userpower == 3))
        condition += QStringLiteral(" and b.BoneAgeUser=%1 ").arg(TInterfaceFunc::QuotedSql(login.userid));
    // This step sends a query of its own, so it runs just for the rows that need the documents.
    if (row->extras & TotalExtraLackDocs)
        condition += ListMenuLackDocsCondition();
    if (row->extras & TotalExtraCanDeclare) {
        // One arg() call fills every %1 in the text. With a bound of 2005, a record of type 0
        // qualifies by fGl>=2005 or, when fGl is blank, by an fCSLY starting with 2005 or later.
        // Types 1 and 3 can qualify by fGl>=2005 together with bone age and identity card; type 3
        // with a blank fGl follows the first rule.
        const QString y = TInterfaceFunc::QuotedSql(QString::number(ListMenuCanDeclareYear()));
        condition += QStringLiteral(" and (( ( a.ftype in (0,4,8) or ( a.ftype=3 and isnull(fGl,'')=''  ) ) and (( "
                                    "isnull(fGl,'')=''  and left(fCSLY,4)>=%1 ) or fGl>=%1 ) )  or  ( a.ftype in "
                                    "(1,3)  and  fGl>=%1 and Have_BoneAge>0 and Have_IDCard>0 )) ")
                         .arg(y);
    }

    // The unit, its second-level unit, then the sport.
    const QString unit = cmbUnit->currentText().trimmed();
    const QString unitDeclare = cmbUnitDeclare_Title->currentText().trimmed();
    const QString sport = cmbSport->currentText().trimmed();
    if (!unit.isEmpty()) {
        // For MenuItem32, a login with userflag 24 filters on a.fDBDW and every other login on
        // h.AdminUnit, so the engine's statement must provide the alias h for these rows.
        const bool adminUnit = row->unit == TotalUnitColumn::ByRole && login.userflag != 24;
        condition += (adminUnit ? QStringLiteral(" and h.AdminUnit=%1 ") : QStringLiteral(" and a.fDBDW=%1 "))
                         .arg(TInterfaceFunc::QuotedSql(unit));
    }
    // Applied independently of the unit box, so a second-level unit narrows the list even when no
    // unit is chosen.
    if (!unitDeclare.isEmpty())
        condition += QStringLiteral(" and a.fDBDW2=%1 ").arg(TInterfaceFunc::QuotedSql(unitDeclare));
    if (!sport.isEmpty())
        condition += QStringLiteral(" and a.fCSXM=%1 ").arg(TInterfaceFunc::QuotedSql(sport));
    // Unit A, second-level unit B and sport C give "title_A-B_C"; without the unit the result is
    // "title_B_C". The hyphen thus marks B as belonging to the unit before it.
    if (row->titleWithFilters) {
        if (!unit.isEmpty())
            title += QLatin1Char('_') + unit;
        if (!unitDeclare.isEmpty())
            title += QString(unit.isEmpty() ? QLatin1Char('_') : QLatin1Char('-')) + unitDeclare;
        if (!sport.isEmpty())
            title += QLatin1Char('_') + sport;
    }

    // The condition is complete at this point; the engine adds the year, the organisation and the
    // role's scope itself, so none of them may be added above.
    QueryAthleteList(row->type, title, condition);
    // The query panel is closed whether or not the grid took the list, as ListTaken is not
    // consulted here.
    if (plFunction->isVisible())
        plFunction->hide();
}
