// The list menu's commands: condition, title, type and refusals of every
// entry, opened through the button's menu as a user does.
#include "MainWindowTestSupport.h"
#include "TotalQueryTestSupport.h"

#include "ComboEdit.h"
#include "DemoSeed.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <map>

namespace {

// The fields each list type requests, keyed by TotalMenuCase::type. Letter case here is free,
// because the table test lowers it before comparing with the request's "titles". Types 6 and 7
// have equal fields, and type 17 has no entry: the table test looks it up as 16.
const std::map<int, const char*> TotalMenuFields = {
    {0, "fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;clzt;fxtxmc;fxjlxm;"
        "fxrxsj;fxjdah;fbkdd;fcxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz"},
    {1, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg"},
    {2, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb"},
    {3, "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark"},
    {4, "fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC"},
    {5, "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC"},
    {6, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC"},
    {7, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC"},
    {9, "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime"},
    {11, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;fzjzch;N_Start;N_End"},
    {12, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag"},
    {13, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;CultureFlag"},
    {14, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag;CultureFlag"},
    {16, "zclb;fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;"
         "fxjdah;fbkdd;fcxsj;fxjlxm;fxtxmc;fxrxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz"},
};

// Every entry with a command. filter: the entry refuses without a unit or a
// sport, so the table runs it with the sport "田径" (condition and title
// below are without it).
struct TotalMenuCase {
    // The action's object name, by which run() finds it in the menu.
    const char* item;
    // Key into TotalMenuFields, except 17, which takes the fields of 16.
    int type;
    // The exact text between the organisation test and " order by ". Spaces count, doubled and
    // trailing ones too.
    const char* condition;
    // The part after the year and the organisation's name, which orgTitle() puts in front.
    const char* title;
    // With any year chosen, even the login's own, the entry shows a message and sends no list.
    bool refuses;
    bool filter;
    // The title names the chosen filters, so the sport makes "当年可参赛运动员汇总名单" end in "_田径".
    bool suffix;
};

#define TMC_AT " and a.AthleteType in (11,12,13)"
// Takes a year out of c.fyxqx and compares it as text: null gives '0000', a value without a hyphen
// its first four characters, any other the four after the first hyphen. "2015.01.01-2025.01.01"
// gives '2025' and is listed; null is listed too, since '0000' is below every year. The bound
// '2025' is the login's year 2024 plus one.
#define TMC_EXPIRY                                                                                                     \
    "case when charindex('-',c.fyxqx) is null then '0000' when charindex('-',c.fyxqx)=0 then SubString(c.fyxqx,1,4) "   \
    "else SubString(c.fyxqx,charindex('-',c.fyxqx)+1,4) end<='2025' "
// Shared start of the mListNation entries that test fzjzch through rtrim.
// mListNationEnroll_Summary is written out in the table because its condition has no rtrim, and
// the comparison is by exact text.
#define TMC_N                                                                                                          \
    " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and rtrim(isnull(a.fzjzch,''))<>'' and "    \
    "rtrim(isnull(a.fzjzch,''))<>'无' "
// The bound is the login's year itself, not the next one as in TMC_EXPIRY. A null becomes '' and
// sorts below '2024', so such rows drop out.
#define TMC_V " and left(rtrim(isnull(a.fdwfz,'')),4)>='2024'"
// Has to stay the last part of each condition that uses it: the test of the missing document lists
// cuts this many characters off the end and puts a longer test in their place.
#define TMC_LACK " and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 ) "
// Common to the four change application lists, which add only their fChangeType and fCSXMNew
// tests. The two spaces before "and b.ftype" belong to the expected text.
#define TMC_20 " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype in (0,1) and b.fChangeDeclared>=2 "
// Common to both bone age tables; the day's table adds the date, and a collector of lower power
// adds the own user number.
#define TMC_21 " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.BoneAgeNo>0 "
#define TMC_S " and a.AthleteType=16 and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 "
// The birth year used when neither a maximum age nor an end birth year is answered, with the clock
// at 2024. It stands three times in the condition of mAthleteListCanDeclare.
#define TMC_Y "'2000'"

// The expected results hold for the fixture's state: login year 2024, clock at 2024-05-06 and a
// user of role 22 with power 9. Two entries may share a condition and differ only in the title, as
// MenuItem128 and mListBoneageToTake do. A new command gets one row here, and the table test then
// runs it without a year, with 2024 and with 2023.
const TotalMenuCase TotalMenuCases[] = {
    {"mEnroll_List_New", 0, " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 ",
     "首次注册申报名单", false, false, true},
    {"mEnroll_List_New_1", 3,
     " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 " TMC_LACK,
     "首次注册资料不全名单", true, false, false},
    {"mEnroll_List_New_2", 3,
     " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and Approve_Back>0 ",
     "首次注册审核退回名单", true, false, false},
    {"mEnroll_List_New_3", 1, " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 ",
     "首次注册审核结果清单", false, false, false},
    {"MenuItem37", 1, " and a.AthleteType in (11,12,13) and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=0 and b.fOK<>0 ",
     "首次注册审核通过清单", false, false, false},
    {"MenuItem128", 1,
     " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and a.fSFSWHJ>0 ",
     "首次注册省外户籍名单", false, false, false},
    {"MenuItem28", 3, " and a.AthleteType in (11,12,13) and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=0 ",
     "首次注册待审核名单", true, false, false},
    {"mEnroll_List_Confirm", 0, " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=1 ",
     "年度确认申报名单", false, false, true},
    {"mEnroll_List_Confirm_1", 0, " and a.AthleteType in (11,12,13) and a.Status>=2 and b.ftype=1 and " TMC_EXPIRY,
     "年度确认身份证即将到期名单", true, false, false},
    {"mEnroll_List_Confirm_2", 1, " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=1 ",
     "年度确认审核结果清单", false, false, false},
    {"MenuItem58", 1, " and a.AthleteType in (11,12,13) and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=1 and b.fOK<>0 ",
     "年度确认审核通过清单", false, false, false},
    {"MenuItem30", 3, " and a.AthleteType in (11,12,13) and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=1 ",
     "年度确认待审核名单", true, false, false},
    {"MenuItem9", 2, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and Have_BoneAge=0 and a.Status=4 ",
     "无参赛年龄运动员汇总名单", true, false, false},
    {"MenuItem10", 2, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.fSFSWHJ>0  and a.Status=4 ",
     "外地户籍运动员汇总名单", true, false, false},
    {"MenuItem11", 2,
     " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.Status=4  and ( a.fsfz like 'H-%'  or a.fsfz like "
     "'M-%' or a.fsfz like '8%') ",
     "港澳籍运动员汇总名单", true, false, false},
    {"MenuItem12", 2, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.fSFYXD>0   and a.Status=4 ",
     "优秀队运动员汇总名单", true, false, false},
    {"MenuItem13", 5, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.fSFJL>0   and a.Status=4 ",
     "已交流运动员汇总名单", true, false, false},
    {"MenuItem14", 6, " and a.AthleteType in (11,12,13) and a.fType in (0,1) and a.ScoreType>0   and a.Status=4 ",
     "双计分运动员汇总名单", true, false, false},
    {"MenuItem1", 2, " and a.AthleteType in (11,12,13) and a.Status>=2 and b.ftype in (0,1)  and " TMC_EXPIRY,
     "身份证即将到期运动员汇总名单", true, false, false},
    {"mListNationEnroll_Summary", 11,
     " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and isnull(a.fzjzch,'')<>'' and "
     "isnull(a.fzjzch,'')<>'无' ",
     "全国注册运动员汇总名单", true, false, false},
    {"mListNationAll", 11, TMC_N, "全国注册（历年注册）运动员汇总名单", true, false, false},
    {"mListNationValid", 11, TMC_N TMC_V, "全国注册（有效期内）运动员汇总名单", true, false, false},
    {"mListNationValid2", 11,
     TMC_N TMC_V " and ( a.fZJZCH like '%注册' or a.fZJZCH like '%续签%'  or a.fZJZCH like '%交流' or a.fZJZCH like "
                 "'%确认' ) ",
     "全国注册（有效期内）运动员汇总名单", true, false, false},
    {"mListNationRecord", 11, TMC_N TMC_V " and ( a.fZJZCH like '%备案' ) ", "全国注册备案运动员汇总名单", true, false,
     false},
    {"mListFitnessOK", 12, " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and b.fitness_ok<>0  ",
     "年度体能测试成绩汇总名单", false, false, false},
    {"mListCultureOK", 13, " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and  b.Culture_OK<>0  ",
     "年度文化测试成绩汇总名单", false, false, false},
    {"mListFitnessCulture1", 14,
     " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and (b.Culture_OK<>0 or b.fitness_ok<>0 )  ",
     "年度体能测试及文化考试汇总名单", false, false, false},
    {"mAthleteList_Game", 16,
     " and a.AthleteType in (11,12,13) and a.ftype in (0,1)  and a.status=4  and a.Have_BoneAge>0 and (a.Have_IDCard>0 "
     "or a.female>0 )  ",
     "当年可参赛运动员汇总名单", true, true, true},
    {"mAthelteList_NoGame", 1,
     " and a.AthleteType in (11,12,13) and a.ftype in (0,1)  and (a.status in (2,3)  or ( a.status=4 and ( "
     "a.Have_BoneAge=0 or ( a.Have_IDCard=0 and a.female=0 )) ) ) ",
     "当年不可参赛运动员汇总名单", true, true, false},
    {"mAthleteListCanDeclare", 17,
     " and (( ( a.ftype in (0,4,8) or ( a.ftype=3 and isnull(fGl,'')=''  ) ) and (( isnull(fGl,'')=''  and "
     "left(fCSLY,4)>=" TMC_Y " ) or fGl>=" TMC_Y " ) )  or  ( a.ftype in (1,3)  and  fGl>=" TMC_Y
     " and Have_BoneAge>0 and Have_IDCard>0 )) ",
     "当年可申报运动员汇总名单", false, true, true},
    {"MenuItem176", 4, TMC_20 " and b.fChangeType=0", "年度转项申请名单", true, false, false},
    {"MenuItem177", 5, TMC_20 " and b.fChangeType=1", "年度交流申请名单", true, false, false},
    {"MenuItem178", 6, TMC_20 " and b.fChangeType=7 and  b.fCSXMNew not like '%项目示范%'", "年度协议计分申请名单", true,
     false, false},
    {"MenuItem179", 7, TMC_20 " and b.fChangeType=7 and  b.fCSXMNew like '%项目示范%'", "年度项目示范基地申请名单", true,
     false, false},
    {"mListBoneageToTake", 1,
     " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and a.fSFSWHJ>0 ",
     "待采集骨龄运动员名单", false, false, false},
    {"mBonageList", 9, TMC_21, "骨龄采集序号对照表", false, false, false},
    {"mBoneageList_Today", 9, TMC_21 " and left(b.BoneAgeTime,10)='2024-05-06' ", "骨龄采集序号对照表【2024-05-06】",
     false, false, false},
    {"mList_Total_Record", 0, " and a.AthleteType in (11,12,13)  and a.ftype=8 ", "备案运动员汇总名单", false, false,
     true},
    {"mLackList_Total_Record", 3, " and a.AthleteType in (11,12,13)  and a.ftype=8 " TMC_LACK, "备案运动员资料不全名单",
     true, false, false},
    {"mList_Total_New", 0, " and a.AthleteType in (11,12,13)  and a.ftype=0 ", "年度新登记运动员汇总名单", false, false,
     true},
    {"mLackList_Total_New", 3, " and a.AthleteType in (11,12,13)  and a.ftype=0 " TMC_LACK,
     "年度新登记运动员资料不全名单", true, false, false},
    {"mList_Total_Record_School", 0, " and a.AthleteType=12  and a.ftype=4 ", "体校未申报运动员汇总名单", false, false,
     true},
    {"mLackList_Total_School", 3, " and a.AthleteType=12  and a.ftype=4 " TMC_LACK, "体校未申报运动员资料不全名单",
     true, false, false},
    {"MenuItem32", 0, TMC_S, "学校及俱乐部首次注册申报名单", false, false, true},
    {"MenuItem33", 3, TMC_S TMC_LACK, "学校及俱乐部首次注册资料不全名单", true, false, false},
    {"MenuItem34", 3, " and a.AthleteType=16 and b.OP_Flag>=1 and b.fDeclared=1  and b.ftype=0 and Approve_Back>0 ",
     "学校及俱乐部首次注册审核退回名单", true, false, false},
    {"MenuItem35", 1, TMC_S, "学校及俱乐部首次注册审核结果清单", true, false, false},
    {"MenuItem36", 1, " and a.AthleteType=16 and b.OP_Flag=11 and b.fDeclared=1  and b.ftype=0 and b.fOK<>0 ",
     "学校及俱乐部首次注册审核通过清单", true, false, false},
    {"MenuItem38", 3, " and a.AthleteType=16 and b.OP_Flag=1 and b.fDeclared=1  and b.ftype=0 ",
     "学校及俱乐部首次注册待审核名单", true, false, false},
};

#undef TMC_AT

// Looks up the fixed condition, so that the other tests add only what their filters or roles
// contribute.
std::string totalMenuCondition(const char* item)
{
    for (const TotalMenuCase& c : TotalMenuCases)
        if (std::string(c.item) == item)
            return c.condition;
    // An unknown name gives a text no statement contains, so the caller's comparison fails with a
    // readable reason instead of passing on an empty condition.
    return "(no entry)";
}

}  // namespace

// Keeps one page open for a whole test, so box texts, the chosen year and the panel's visibility
// carry over from one run to the next. Each loop therefore sets the state it depends on before it
// calls run().
class TotalListMenuTest : public TotalQueryTest {
protected:
    // The page exists once the base SetUp returns. The clock and the years are set before the
    // panel opens, so that nothing the opening reads comes from the real date or finds no years;
    // openPanel() then forgets the opening's requests.
    void SetUp() override
    {
        TotalQueryTest::SetUp();
        LocalClock::SetFixed(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        answerYears();
        openPanel();
        answerList();
    }

    // Exactly the two years chooseYear() is called with: 2024, the login's own, and 2023, a past
    // one.
    void answerYears()
    {
        server().answerSql(devserver::Role::Org, "select top 20 EnrollYear from Info_EnrollPara",
                           devserver::Reply::rows(parsedJson(R"([{"EnrollYear":"2024"},{"EnrollYear":"2023"}])"), 8));
    }

    // The script replaced: the years, the list and these answers.
    void answerAlso(const std::string& pattern, const char* rowsJson)
    {
        // Adds one answer to the script in place. After resetScript() it is the only one besides
        // the years and the list.
        server().answerSql(devserver::Role::Org, pattern, devserver::Reply::rows(parsedJson(rowsJson), 8));
    }

    // Clearing drops every answer, so the years and the list are put back at once. Call it before
    // answerAlso(), whose answers it would otherwise remove.
    void resetScript()
    {
        server().clearScript();
        answerYears();
        answerList();
    }

    // The entry run as a user runs it: the button's menu, then the entry.
    // False when the menu did not open or the entry is disabled.
    bool run(const char* item)
    {
        // Requests and dialog texts are forgotten first, so whatever a test reads after run()
        // belongs to this entry alone.
        server().clearRequests();
        DialogService::ClearShownTexts();
        QTest::mouseClick(page->btnListQuery, Qt::LeftButton);
        // Another popup, or none, fails the cast or the comparison, and the caller's ASSERT_TRUE
        // reports it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != page->pmList_Athlete_Enroll)
            return false;
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(item));
        // An action that is disabled ignores trigger() silently, so it is reported here rather
        // than showing up as a missing list.
        const bool usable = a && a->isEnabled();
        // Closed before the trigger, as a real choice closes the menu first; the command then runs
        // with no popup open. The action stays valid because closing only hides the menu.
        menu->close();
        if (usable)
            a->trigger();
        return usable;
    }

    void setText(TComboEdit* box, const char* text)
    {
        // Drops a row chosen earlier, so the typed text alone decides what the box holds.
        box->setCurrentIndex(-1);
        PageDrive::type(box->lineEdit(), tq(text));
    }

    void chooseYear(const char* year)
    {
        // A failed assertion here leaves only this helper, and the caller goes on; the check at
        // the end makes a choice that did not take visible as a failure.
        const int row = page->cmbEnrollYear->findText(QString::fromLatin1(year));
        ASSERT_GE(row, 0);
        PageDrive::chooseItem(page->cmbEnrollYear, row);
        ASSERT_EQ(page->cmbEnrollYear->currentIndex(), row);
    }

    std::string listTitlesSent()
    {
        // Skips statements sent ahead of the list, such as the document titles or the
        // organisation's age, and takes the first list's fields.
        for (const auto& r : sqlRequests())
            if (r.sqlText.find("from tbAthlete_Info a") != std::string::npos)
                return r.value("titles");
        return "(no list)";
    }

    int listsSent()
    {
        int n = 0;
        // Each comparison adds 0 or 1. Only list statements count, so an entry that first asks for
        // other data still gives 1.
        for (const auto& r : sqlRequests())
            n += r.sqlText.find("from tbAthlete_Info a") != std::string::npos;
        return n;
    }

    // Both parts come from signIn(): enrollyear "2024" and orgname "示范市体育局". The year is the
    // login's, so it stays 2024 when the clock or the chosen year is another.
    QString orgTitle(const char* title) const { return tq("2024年度示范市体育局") + tq(title); }
};

// Runs each entry three times: with no year, with 2024 and with 2023. The first run checks the
// statement, fields and title; the other two check whether a chosen year is refused or changes the
// joined table.
TEST_F(TotalListMenuTest, EveryCommandListsItsConditionTitleAndTypeAndRefusesAChosenYearWhereItShould)
{
    for (const TotalMenuCase& c : TotalMenuCases) {
        SCOPED_TRACE(c.item);
        // The previous entry ended with 2023 chosen; without this reset every refusing entry would
        // fail its first run.
        page->cmbEnrollYear->setCurrentIndex(-1);
        setText(page->cmbUnit, "");
        setText(page->cmbSport, c.filter ? "田径" : "");
        // A list that runs hides the panel, so it is shown again before each run; otherwise the
        // visibility checks below would prove nothing.
        page->plFunction->show();
        ASSERT_TRUE(run(c.item));
        std::string condition = c.condition;
        QString title = tq(c.title);
        // The sport adds its condition for every filter entry, but its title part only for those
        // with suffix: mAthelteList_NoGame keeps its plain title.
        if (c.filter) {
            condition += " and a.fCSXM='田径' ";
            if (c.suffix)
                title += tq("_田径");
        }
        EXPECT_EQ(conditionOfLastList(), condition);
        EXPECT_EQ(listsSent(), 1);
        // fromUtf8 and toLower bring the table's mixed case to the form sent, for example
        // "fDBDW;fCSXM" to "fdbdw;fcsxm".
        EXPECT_EQ(listTitlesSent(), QString::fromUtf8(TotalMenuFields.at(c.type == 17 ? 16 : c.type)).toLower().toStdString());
        if (c.type == 6 || c.type == 7) {  // same fields: the registration time's width tells them apart
            // On screen both widen to the title; the paper gets the list's own width.
            QString specs;
            // The function given here receives the export request in place of a real export, and
            // keeps its column specs.
            page->frmTotalSheet->SetExportFunction(
                [&](const TfrmStringGrid::ExportRequest& r) { specs = r.columnSpecs; });
            QTest::mouseClick(page->frmTotalSheet->btnToExcel, Qt::LeftButton);
            // Column 5, counted from 0, is zcsj in both field lists. Type 6 gives it "32C" and
            // type 7 "48C".
            EXPECT_EQ(specs.section(QLatin1Char(';'), 5, 5), c.type == 6 ? "32C" : "48C") << specs.toStdString();
            // The function holds a reference to specs, which ends with this block, so it must be
            // removed here.
            page->frmTotalSheet->SetExportFunction(nullptr);
        }
        EXPECT_EQ(gridTitle(), orgTitle("") + title);
        // With no year chosen the joined table's name takes the login's year.
        EXPECT_NE(lastSql().find(" left outer join tbAthlete_Declared_2024 b "), std::string::npos);
        EXPECT_FALSE(page->plFunction->isVisible());
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

        // A chosen year, the current one too.
        chooseYear("2024");
        // Shown again so that a refusal, which must leave the panel open, can be told from a list,
        // which closes it.
        page->plFunction->show();
        const QString before = gridTitle();
        ASSERT_TRUE(run(c.item));
        if (c.refuses) {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq("该功能不支持往年数据查询！")});
            // The refusal comes before the list statement, so the old rows and their title stay on
            // screen.
            EXPECT_EQ(listsSent(), 0);
            EXPECT_EQ(gridTitle(), before);
            EXPECT_TRUE(page->plFunction->isVisible());
        } else {
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
            EXPECT_EQ(listsSent(), 1);
            EXPECT_FALSE(page->plFunction->isVisible());
        }
        chooseYear("2023");
        ASSERT_TRUE(run(c.item));
        // The first year equals the login's; this one does not, so an entry that compared the two
        // instead of refusing any choice would be caught by one of the runs.
        EXPECT_EQ(listsSent(), c.refuses ? 0 : 1);
        if (!c.refuses) {
            // Entries that accept a past year must read that year's table: 2023 chosen gives
            // tbAthlete_Declared_2023, although the login says 2024.
            EXPECT_NE(lastSql().find(" left outer join tbAthlete_Declared_2023 b "), std::string::npos);
        }
    }
}

// Crosses both checks. With neither unit nor sport and the year 2024, mAthleteList_Game breaks
// both rules and must name the missing filter; with "田径" added, only the year is left to refuse.
TEST_F(TotalListMenuTest, FilterCheckComesBeforeTheYearCheckAndReadsTheEntrysGroupIndex)
{
    struct Row {
        const char* item;
        const char* unit;
        const char* sport;
        const char* year;
        const char* message;  // null: the list runs
    };
    const char* filterText = "请至少选择一个查询条件，注册单位或注册项目！";
    const char* yearText = "该功能不支持往年数据查询！";
    // A unit of three blanks counts as given, because this check looks at the untrimmed text.
    // mAthleteListCanDeclare needs a filter but accepts 2023, so the two rules are independent of
    // each other.
    const Row rows[] = {
        {"mAthleteList_Game", "", "", nullptr, filterText},
        {"mAthleteList_Game", "", "", "2024", filterText},
        {"mAthleteList_Game", "", "田径", "2024", yearText},
        {"mAthleteList_Game", "   ", "", nullptr, nullptr},
        {"mAthleteList_Game", "示范市第一中学", "", nullptr, nullptr},
        {"mAthelteList_NoGame", "", "", nullptr, filterText},
        {"mAthelteList_NoGame", "", "", "2023", filterText},
        {"mAthelteList_NoGame", "", "田径", "2023", yearText},
        {"mAthelteList_NoGame", "", "田径", nullptr, nullptr},
        {"mAthleteListCanDeclare", "", "", nullptr, filterText},
        {"mAthleteListCanDeclare", "", "", "2023", filterText},
        {"mAthleteListCanDeclare", "", "田径", "2023", nullptr},
        {"mAthleteListCanDeclare", "示范市第一中学", "", nullptr, nullptr},
        // group index 1: no filter needed
        {"mListNationEnroll_Summary", "", "", nullptr, nullptr},
        {"mListNationEnroll_Summary", "", "", "2024", yearText},
        {"mListBoneageToTake", "", "", nullptr, nullptr},
        {"mListBoneageToTake", "", "", "2023", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item << " [" << r.unit << "][" << r.sport << "] " << (r.year ? r.year : "-"));
        // A row with a null year means none chosen, so the year of the row before has to go.
        page->cmbEnrollYear->setCurrentIndex(-1);
        if (r.year)
            chooseYear(r.year);
        setText(page->cmbUnit, r.unit);
        setText(page->cmbSport, r.sport);
        page->plFunction->show();
        const QString before = gridTitle();
        ASSERT_TRUE(run(r.item));
        if (r.message) {
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq(r.message)});
            // Stricter than listsSent(): a refused entry sends no statement of any kind, not even
            // a preparatory one.
            EXPECT_TRUE(sqlRequests().empty());
            EXPECT_EQ(gridTitle(), before);
            EXPECT_TRUE(page->plFunction->isVisible());
        } else {
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
            // Counts lists and not all statements, since mAthleteListCanDeclare asks for the
            // organisation and its parameters first.
            EXPECT_EQ(listsSent(), 1);
            EXPECT_FALSE(page->plFunction->isVisible());
        }
    }
    // A unit of blanks passes the check but adds neither a condition nor a title part.
    page->cmbEnrollYear->setCurrentIndex(-1);
    setText(page->cmbUnit, "   ");
    setText(page->cmbSport, "");
    ASSERT_TRUE(run("mAthleteList_Game"));
    EXPECT_EQ(conditionOfLastList(), totalMenuCondition("mAthleteList_Game"));
    EXPECT_EQ(gridTitle(), orgTitle("当年可参赛运动员汇总名单"));
}

// The texts are trimmed for both uses, but quotes are doubled only in the condition: " 示范'一中 "
// gives a.fDBDW='示范''一中' and the title part "_示范'一中".
TEST_F(TotalListMenuTest, UnitSecondLevelUnitAndSportNarrowTheListAndTitleTheListsWithFilters)
{
    struct Row {
        const char* item;
        const char* unit;
        const char* unitDeclare;
        const char* sport;
        // The order is fixed: unit, second-level unit, sport. Each part begins and ends with a
        // space, so two neighbours stand two spaces apart.
        const char* filters;  // after the fixed condition
        // A unit and its second-level unit are joined by "-", other parts by "_": "_一中-初中'部_田径". A
        // second-level unit alone gets the "_" as well.
        const char* title;
    };
    const Row rows[] = {
        {"mEnroll_List_Confirm", " 示范'一中 ", "", " 田径 ", " and a.fDBDW='示范''一中'  and a.fCSXM='田径' ",
         "年度确认申报名单_示范'一中_田径"},
        {"mEnroll_List_Confirm", "", "", "田径", " and a.fCSXM='田径' ", "年度确认申报名单_田径"},
        {"mEnroll_List_Confirm", "一中", "初中'部", "田径",
         " and a.fDBDW='一中'  and a.fDBDW2='初中''部'  and a.fCSXM='田径' ", "年度确认申报名单_一中-初中'部_田径"},
        {"mEnroll_List_Confirm", "", "初中部", "", " and a.fDBDW2='初中部' ", "年度确认申报名单_初中部"},
        {"mEnroll_List_New", "一中", "", "", " and a.fDBDW='一中' ", "首次注册申报名单_一中"},
        // no title with filters: the conditions alone
        {"MenuItem9", "一中", "初中部", "田径", " and a.fDBDW='一中'  and a.fDBDW2='初中部'  and a.fCSXM='田径' ",
         "无参赛年龄运动员汇总名单"},
        {"mListNationValid", "一中", "", "", " and a.fDBDW='一中' ", "全国注册（有效期内）运动员汇总名单"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item << " " << r.title);
        // All three boxes are written for every row, empty ones too, so no filter of the row
        // before remains.
        setText(page->cmbUnit, r.unit);
        setText(page->cmbUnitDeclare_Title, r.unitDeclare);
        setText(page->cmbSport, r.sport);
        ASSERT_TRUE(run(r.item));
        const std::string fixed = totalMenuCondition(r.item);
        EXPECT_EQ(conditionOfLastList(), fixed + r.filters);
        EXPECT_EQ(gridTitle(), orgTitle(r.title));
    }
}

// The same typed unit is matched against a.fDBDW for role 24 and against h.AdminUnit for the other
// four roles. The rest of the fixed condition is the same for all of them.
TEST_F(TotalListMenuTest, SchoolAndClubListsTakeTheUnitColumnOfTheRole)
{
    const char* items[] = {"MenuItem32", "MenuItem33", "MenuItem34", "MenuItem35", "MenuItem36", "MenuItem38"};
    const std::pair<int, int> roles[] = {{24, 1}, {22, 9}, {20, 0}, {30, 8}, {34, 9}};
    for (const auto& [role, power] : roles) {
        // Only the login record is changed and the page stays as opened, so the entries have to
        // read the role when they run, not when the page is made.
        DM->Login.userflag = role;
        DM->Login.userpower = power;
        DM->Login.unit = tq("一中");
        DM->Login.schoolid = "SCH01";
        // The blanks around the name show that it is trimmed before it reaches either column.
        setText(page->cmbUnit, " 一中 ");
        for (const char* item : items) {
            SCOPED_TRACE(testing::Message() << item << " role " << role);
            ASSERT_TRUE(run(item));
            std::string fixed = totalMenuCondition(item);
            const std::string unit = role == 24 ? " and a.fDBDW='一中' " : " and h.AdminUnit='一中' ";
            // the engine's role scope follows
            EXPECT_EQ(conditionOfLastList().substr(0, fixed.size() + unit.size()), fixed + unit);
        }
    }
}

// These lists ask for the required document flags first and add one "=0" test for each usable
// name, so an athlete lacking any one of them is listed.
TEST_F(TotalListMenuTest, MissingDocumentListsAddTheRequiredFlagsOfAthleteTypeElevenWithPlainNamesOnly)
{
    const char* items[] = {"mEnroll_List_New_1", "mLackList_Total_Record", "mLackList_Total_New",
                           "mLackList_Total_School", "MenuItem33"};
    struct Row {
        const char* titlesJson;  // null: no answer
        const char* test;
    };
    // Of the six names in the first answer two survive, Have_Photo and Have_Cert2. Names with
    // brackets, blanks, dots or Chinese characters, and empty ones, are left out. If none is left,
    // or nothing is answered, the two fixed tests remain, which is the text of TMC_LACK.
    const Row rows[] = {
        {R"([{"FlagFieldName":"Have_Photo"},{"FlagFieldName":""},{"FlagFieldName":"x=0) or (1=1"},
            {"FlagFieldName":"Have Cert"},{"FlagFieldName":"Have_Cert2"},{"FlagFieldName":"证件"}])",
         " and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 or  a.Have_Photo=0  or  a.Have_Cert2=0  ) "},
        {R"([{"FlagFieldName":"a.b"},{"FlagFieldName":""}])", " and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 ) "},
        {R"([])", " and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 ) "},
        {nullptr, " and ( a.Have_IDCARD=0 or a.Have_FingerPrint=0 ) "},
    };
    for (const Row& r : rows) {
        // Removes the titles answer of the row before; the last row depends on this, as it runs
        // with none.
        resetScript();
        if (r.titlesJson)
            answerAlso("Info_Athlete_Photo_Titles", r.titlesJson);
        for (const char* item : items) {
            SCOPED_TRACE(testing::Message() << item << " " << (r.titlesJson ? r.titlesJson : "(none)"));
            ASSERT_TRUE(run(item));
            const auto sent = sqlRequests();
            // The flags, then the list. An assertion, because the next lines index the first
            // statement.
            ASSERT_EQ(sent.size(), 2u);
            EXPECT_EQ(sent[0].value("titles"), "orgid;athletetype;photoid;flagfieldname");
            // Type 11 is asked for in every case, also for mLackList_Total_School and MenuItem33,
            // whose own lists hold types 12 and 16.
            EXPECT_EQ(sent[0].sqlText, " select * from Info_Athlete_Photo_Titles a  where a.OrgID='ORG1'  and "
                                       "a.athletetype=11  and IsRequired<>0  order by a.photoid");
            std::string fixed = totalMenuCondition(item);
            // Takes TMC_LACK off the end, since r.test replaces it whole, brackets included. This
            // works only for entries whose condition ends with it, as all five here do.
            fixed = fixed.substr(0, fixed.size() - std::string(TMC_LACK).size());
            EXPECT_EQ(conditionOfLastList(), fixed + r.test);
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        }
    }
}

// With power 3, 4 or 6 the tables hold only rows whose BoneAgeUser is the user's own number; with
// 8 or 9 they hold everyone's.
TEST_F(TotalListMenuTest, BoneAgeTablesRestrictLowerPoweredCollectorsToTheirOwnNumbers)
{
    struct Row {
        int power;
        bool own;
    };
    const Row rows[] = {{3, true}, {4, true}, {6, true}, {8, false}, {9, false}};
    for (const Row& r : rows) {
        DM->Login.userpower = r.power;
        // The quote in the number shows the doubling: 13800'01 is sent as '13800''01'.
        DM->Login.userid = "13800'01";
        for (const char* item : {"mBonageList", "mBoneageList_Today"}) {
            SCOPED_TRACE(testing::Message() << item << " power " << r.power);
            ASSERT_TRUE(run(item));
            std::string expected = TMC_21;
            if (std::string(item) == "mBoneageList_Today")
                expected += " and left(b.BoneAgeTime,10)='2024-05-06' ";
            // The user's test comes after the date, so it is added last here too.
            if (r.own)
                expected += " and b.BoneAgeUser='13800''01' ";
            EXPECT_EQ(conditionOfLastList(), expected);
        }
    }
}

// Covers a day's first second and a year's last, where a date taken from elsewhere or shifted by a
// time zone would come out as another day.
TEST_F(TotalListMenuTest, TheDaysTableTakesTheComputersDate)
{
    const std::pair<QDateTime, const char*> rows[] = {
        {QDateTime(QDate(2024, 5, 6), QTime(0, 0)), "2024-05-06"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), "2025-12-31"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)), "2026-01-01"},
    };
    for (const auto& [at, date] : rows) {
        SCOPED_TRACE(date);
        // Set with the page already open, so the date must be read at each run and not kept from
        // the opening.
        LocalClock::SetFixed(at);
        ASSERT_TRUE(run("mBoneageList_Today"));
        EXPECT_EQ(conditionOfLastList(), std::string(TMC_21) + " and left(b.BoneAgeTime,10)='" + date + "' ");
        // Only the bracketed date follows the clock; the title still begins with 2024, the login's
        // year, when the clock says 2026.
        EXPECT_EQ(gridTitle(), orgTitle("骨龄采集序号对照表【") + QString::fromLatin1(date) + tq("】"));
    }
}

// The bound is the later of two years: the clock's year less MaxEnrollAge, and EndBirthYear. For
// an age of 20 that is 2024 - 20 = 2004, so an end year of 2006 wins and one of 2003 does not.
TEST_F(TotalListMenuTest, CanDeclareBirthYearFromTheMaximumAgeAndTheEndBirthYear)
{
    struct Row {
        const char* orgJson;   // null: no answer
        const char* paraJson;  // null: no answer
        // An age that is blank, negative or no number falls back to 2000, and an end year such as
        // "20x6" is ignored. The rule of the later year still holds after a fallback: "-3" with
        // 2001 gives 2001, "abc" with 1999 gives 2000.
        const char* year;
    };
    // The clock says 2024: an age of 20 gives 2004.
    const Row rows[] = {
        {nullptr, nullptr, "2000"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":""}])", R"([{"EndBirthYear":""}])", "2000"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", nullptr, "2004"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", R"([{"EndBirthYear":"2006"}])", "2006"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", R"([{"EndBirthYear":"2005"}])", "2005"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", R"([{"EndBirthYear":"2004"}])", "2004"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", R"([{"EndBirthYear":"2003"}])", "2004"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"20"}])", R"([{"EndBirthYear":"20x6"}])", "2004"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"abc"}])", R"([{"EndBirthYear":"1999"}])", "2000"},
        {R"([{"OrgID":"ORG1","MaxEnrollAge":"-3"}])", R"([{"EndBirthYear":"2001"}])", "2001"},
        {R"([])", R"([])", "2000"},
    };
    // Set once for all rows: without a unit or sport the entry would refuse before asking for
    // anything.
    setText(page->cmbSport, "田径");
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.orgJson ? r.orgJson : "-") << " " << (r.paraJson ? r.paraJson : "-"));
        // Each row starts without the answers of the one before, so a null really means that no
        // answer comes.
        resetScript();
        if (r.orgJson)
            answerAlso("from Info_Org where", r.orgJson);
        if (r.paraJson)
            answerAlso("from Info_EnrollPara a", r.paraJson);
        ASSERT_TRUE(run("mAthleteListCanDeclare"));
        const auto sent = sqlRequests();
        // The organisation, the enrolment parameters, then the list. Both questions are sent even
        // when the first gets no answer.
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0].value("titles"), "orgid;orgname;maxenrollage");
        EXPECT_EQ(sent[0].sqlText, "select OrgID,OrgName,OrgFuncType,MaxEnrollAge from Info_Org where OrgID='ORG1' ");
        EXPECT_EQ(sent[1].value("titles"), "orgid;enrollyear;endbirthyear");
        EXPECT_EQ(sent[1].sqlText,
                  "select top 1 OrgID,EnrollYear,EndBirthYear,SBStartDate,SBEndDate,SPStartDate,SPEndDate,"
                  "PublicStartDate,PublicEndDate,BoneAgeStartDate,BoneAgeEndDate,ConfirmStartDate,ConfirmEndDate,"
                  "InitFlag from Info_EnrollPara a  where a.OrgID='ORG1' and  a.InitFlag=1 and a.Enabled=1  order by "
                  "EnrollYear DESC ");
        // Quoted, since the condition compares years as text. The value goes in at three places,
        // which must all agree.
        const std::string y = std::string("'") + r.year + "'";
        EXPECT_EQ(conditionOfLastList(),
                  " and (( ( a.ftype in (0,4,8) or ( a.ftype=3 and isnull(fGl,'')=''  ) ) and (( isnull(fGl,'')=''  "
                  "and left(fCSLY,4)>=" + y + " ) or fGl>=" + y + " ) )  or  ( a.ftype in (1,3)  and  fGl>=" + y +
                      " and Have_BoneAge>0 and Have_IDCard>0 ))  and a.fCSXM='田径' ");
        EXPECT_EQ(gridTitle(), orgTitle("当年可申报运动员汇总名单_田径"));
    }
}

// The expiry bound is the login's year plus one, so the year has to be a whole number. Blanks
// around it are accepted: " 2024 " gives 2025, while "2024a" and "20.5" are refused with a
// message.
TEST_F(TotalListMenuTest, ExpiryAndValidityTestsTakeTheLoginsYearAndRefuseOneThatIsNotAWholeNumber)
{
    struct Row {
        const char* enrollYear;
        const char* next;  // null: refused
    };
    const Row rows[] = {{"2030", "2031"}, {" 2024 ", "2025"}, {"2024a", nullptr}, {"", nullptr}, {"20.5", nullptr}};
    for (const Row& r : rows) {
        DM->Login.enrollyear = QString::fromLatin1(r.enrollYear);
        for (const char* item : {"mEnroll_List_Confirm_1", "MenuItem1"}) {
            SCOPED_TRACE(testing::Message() << item << " [" << r.enrollYear << "]");
            const QString before = gridTitle();
            ASSERT_TRUE(run(item));
            if (!r.next) {
                EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq("注册年度无效，无法查询！")});
                // Refused before anything is sent, so the old list and its title stay.
                EXPECT_TRUE(sqlRequests().empty());
                EXPECT_EQ(gridTitle(), before);
                // No statement was sent, so there is no condition to look at.
                continue;
            }
            const std::string cond = conditionOfLastList();
            // The last nine characters are the operator, the quoted year and the closing space, as
            // in "<='2031' ".
            EXPECT_EQ(cond.substr(cond.size() - 9), std::string("<='") + r.next + "' ") << cond;
        }
    }
    // The validity lists use the year as it is, so 2030 stays 2030 where the expiry lists above
    // had 2031. The text is written out because TMC_V holds 2024.
    DM->Login.enrollyear = "2030";
    ASSERT_TRUE(run("mListNationRecord"));
    EXPECT_EQ(conditionOfLastList(),
              TMC_N " and left(rtrim(isnull(a.fdwfz,'')),4)>='2030' and ( a.fZJZCH like '%备案' ) ");
}

// The demo manager through the real login and the main window, against the
// demo register in the stand-in's SQLite.
class TotalListMenuDemoTest : public DemoLoginTest {
protected:
    // The register is filled before its path goes into the configuration. If that fails, the
    // assertion leaves here with the reason and the path stays unset.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        DemoLoginTest::SetUp();
        DialogService::ClearShownTexts();
        QTest::keyClicks(login->edtuser->lineEdit(), "13800000001");
        QTest::keyClicks(login->edtpwd, "demo1234");
        QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        // A login window that is still visible means the login failed; the dialog texts it showed
        // are printed as the reason.
        ASSERT_FALSE(login->isVisible()) << DialogService::ShownTexts().join("|").toStdString();
        // The page can be reached through either of two buttons, each in a group that may be
        // folded. The first button that is or becomes visible is used, and its group's header is
        // clicked only if the button is hidden.
        for (const auto& [name, header] : {std::pair{"btnAthleteQuery", "gbAthleteHeader"},
                                           std::pair{"btnAthleteQuery_Manage", "gbAthlete_ManageHeader"}}) {
            // Null when the window has no such button; the next pair is tried then.
            QPushButton* b = window->FunctionButton(QString::fromLatin1(name));
            if (!b)
                continue;
            auto* head = window->findChild<QPushButton*>(QString::fromLatin1(header));
            if (!b->isVisible() && head && head->isVisible())
                QTest::mouseClick(head, Qt::LeftButton);
            // Asked again, because the click on the header may just have unfolded the group.
            if (b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            }
        }
        // Also catches the case where neither button could be used, since the loop itself reports
        // nothing.
        ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    }

    void TearDown() override
    {
        // The test fixes the clock halfway through; putting it back here covers a test that stops
        // early as well.
        LocalClock::UseRealClock();
        DemoLoginTest::TearDown();
    }

    // Like run() of the scripted tests, but it asserts by itself and leaves the request log alone,
    // since these tests judge by the rows shown. A failed assertion ends only this helper, not the
    // test.
    void run(const char* item)
    {
        DialogService::ClearShownTexts();
        QTest::mouseClick(total->btnListQuery, Qt::LeftButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, total->pmList_Athlete_Enroll);
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_TRUE(a && a->isEnabled()) << item;
        menu->close();
        a->trigger();
    }

    int rows() const { return total->frmTotalSheet->DataRowCount(); }

    QString column(int column) const
    {
        QStringList out;
        for (int r = 0; r < total->frmTotalSheet->myStringGrid->rowCount(); ++r)
            if (auto* item = total->frmTotalSheet->myStringGrid->item(r, column))
                out << item->text();
        return out.join(QLatin1Char('|'));
    }

    // Deletes the folder with the database when the fixture is destroyed, which is after TearDown
    // has run.
    QTemporaryDir databaseFolder;
    std::string database;
};

// The demo's row counts are not written down here; the lists are compared with each other, so the
// demo register may change as long as these relations hold.
TEST_F(TotalListMenuDemoTest, TheManagerListsFirstRegistrationsNationalRegistrationsAndWhoCanDeclare)
{
    run("mEnroll_List_New");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_GT(rows(), 0);
    EXPECT_EQ(total->frmTotalSheet->lbGridTitle->text(),
              DM->Login.enrollyear + tq("年度") + DM->Login.orgname + tq("首次注册申报名单"));

    run("mListNationValid");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // Kept as the measure for the next lists: mListNationAll has the same condition without the
    // validity test, so it can't hold fewer rows.
    const int valid = rows();
    EXPECT_GT(valid, 0);
    run("mListNationAll");
    EXPECT_GE(rows(), valid);
    run("mListNationRecord");
    const int filed = rows();
    run("mListNationValid2");
    // mListNationRecord and mListNationValid2 each add a test of fZJZCH to the valid list, so
    // together they can't exceed it while no row meets both. A value with "续签" inside and "备案" at
    // its end would count twice.
    EXPECT_LE(rows() + filed, valid);
    EXPECT_NE(total->frmTotalSheet->lbGridTitle->text(), DM->CallErrorText());

    // Who can declare: a sport is needed, the birth-year bound comes from the organisation.
    LocalClock::SetFixed(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    // No unit or sport has been chosen up to here, so the entry must ask for one. This run has to
    // come before the sport is set.
    run("mAthleteListCanDeclare");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq("请至少选择一个查询条件，注册单位或注册项目！")});
    // Takes "田径" if the box offers it and otherwise row 1; the title check below therefore uses
    // the box's current text and not a fixed sport.
    total->cmbSport->setCurrentIndex(total->cmbSport->findText(tq("田径")) >= 0 ? total->cmbSport->findText(tq("田径")) : 1);
    run("mAthleteListCanDeclare");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_GT(rows(), 0);
    EXPECT_TRUE(total->frmTotalSheet->lbGridTitle->text().endsWith(tq("当年可申报运动员汇总名单_") +
                                                                     total->cmbSport->currentText()));
}
