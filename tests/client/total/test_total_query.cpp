// The candidate query panel and the competition ages.
#include "TotalQueryTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "FileDropArea.h"
#include "IdCardBirthYear.h"
#include "LayoutRequestCount.h"
#include "OptionalDateEdit.h"
#include "PacedDrawProbe.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {

// Both fragments open with " and" because they are appended to a condition that is already under
// way. The tests compare the whole condition as one string, so spacing and the order of the parts
// count. The school case further down spells out its own opening, as it asks for AthleteType=16
// instead of these three types.
const std::string CandidateCategory =
    " and a.AthleteType in (11,12,13) and a.Have_IDCard>0 and rtrim(a.IDCardNo)<>''";
// Expected when the local household tick is set and the non-local one is not. It follows the
// a.Status part, and the gender, birth month and results parts come after it.
const std::string CandidateInside = " and a.fSFSWHJ=0 and left(a.fsfz,1)<'8'";

// The results part of a kind for game 7, limit 3 and the sport given (quoted).
std::string candidateResults(const std::string& where, bool withGame, bool groupA, const std::string& sport)
{
    // The joins are spelled in the order the query is expected to write them, with the optional
    // ones slotted in by the two flags. The parenthesis opened after "in" is closed by the last
    // line of the function.
    std::string r =
        "a.IDCardNo in (select distinct d.IDCardNo from IRS_Result_RankList_Athlete r"
        " left outer join Entry_Game_AthleteInfo_IRS d on r.OrgID=d.OrgID and r.GameID=d.GameID and r.SportID=d.SportID"
        " and r.RegistrationID=d.AthleteID"
        " left outer join IRS_Result_RankList l on r.OrgID=l.OrgID and r.GameID=l.GameID and r.SportID=l.SportID"
        " and r.Arrange_No=l.Arrange_No and r.RankNo=l.RankNo";
    // The game table is joined when the where part reads g.GameType or g.EnrollYear, which is so
    // for kinds 2 to 7. Kind 1 pins r.GameID to one game and does without it.
    if (withGame)
        r += " left outer join Info_Games g on r.OrgID=g.OrgID and r.GameID=g.GameID";
    r += " left outer join Info_Game_Sport_Events e on r.OrgID=e.OrgID and r.GameID=e.GameID and r.SportID=e.SportID"
         " and r.EventID=e.EventID"
         " left outer join Info_Game_Sports s on e.OrgID=s.OrgID and e.GameID=s.GameID and e.SportID=s.SportID";
    if (groupA)
        r += " left outer join Info_Game_Sport_Groups p on e.OrgID=p.OrgID and e.GameID=p.GameID"
             " and e.SportID=p.SportID and e.GroupID=p.GroupID";
    // This part starts with " where", so it has to follow the last join; the name exclusions after
    // it then continue with "and".
    r += where;
    r += " and e.EventName not like '%接力%' and e.EventName not like '%团体%' and e.EventName not like '%集体%'"
         " and e.EventName not like '%组合%'";
    if (groupA)
        r += " and p.GroupName like '%甲组%'";
    // The sport goes in as given, so the caller passes the quotes and any doubled quote: 田'径
    // arrives here as '田''径'.
    return r + " and s.SportEnroll=" + sport + ")";
}

}  // namespace

// Opens the panel at a fixed date and offers helpers that set its controls and script the game
// lookup. A test scripts the answers, sets the controls, clicks the query button, then reads the
// title, the recorded statements or the panel's state.
class TotalCandidateTest : public TotalQueryTest {
protected:
    void SetUp() override
    {
        TotalQueryTest::SetUp();
        // The lookups count back from the clock's year, so the expected years below depend on this
        // date: from 2025, last year is 2024, two years ago is 2023, and the four-year span is
        // 2021 to 2024. The base set-up has to run before it and the panel opens after it.
        LocalClock::SetFixed(QDateTime(QDate(2025, 1, 10), QTime(9, 0)));
        openPanel();
    }

    void setTick(const char* name, bool ticked)
    {
        auto* box = control<QCheckBox>(name);
        // A click toggles, so it is sent just when the box differs from the wanted state. That
        // lets the looping tests call this for each case without knowing what the previous one
        // left.
        if (box && box->isChecked() != ticked)
            clickTick(name);
        EXPECT_EQ(box->isChecked(), ticked) << name;
    }

    // The panel's double-click empties the birth month and the limit and
    // clears the gender and the kind.
    void clearPanel()
    {
        // The checks cover the gender, the kind, the birth month and the limit. The ticks, the
        // sport and the unit are not checked here, so the looping tests that vary them set them
        // again for each case.
        QTest::mouseDClick(page->plFunction, Qt::LeftButton, {}, QPoint(page->plFunction->width() / 2, 2));
        EXPECT_EQ(page->cmbGender->currentIndex(), -1);
        EXPECT_EQ(page->cmbNationalEnrollType->currentIndex(), -1);
        EXPECT_TRUE(page->edtStartDate->dateText().isEmpty());
        EXPECT_TRUE(page->edtGameEventRank->text().isEmpty());
    }

    void chooseKind(int kind, const char* limit = "3")
    {
        // A negative kind leaves the box as it is, which means "no kind" only after clearPanel has
        // put the index back to -1. The limit is typed in either case, so a limit without a kind
        // is covered too.
        if (kind >= 0)
            chooseItem("cmbNationalEnrollType", kind);
        type("edtGameEventRank", QString::fromLatin1(limit));
    }

    void answerGame(const char* rows = R"([{"gameid":"7"}])")
    {
        // The match is on "from Info_Games where". The results part of the athlete list merely
        // joins Info_Games, so it does not contain that text. Passing "[]" plays the case where no
        // game is found.
        server().answerSql(devserver::Role::Org, "from Info_Games where", devserver::Reply::rows(parsedJson(rows), 8));
    }

    std::vector<std::string> gameLookups()
    {
        std::vector<std::string> out;
        // Statements that read tbAthlete_Info are left out, so the athlete list is not counted as
        // a lookup even if it should contain the same text.
        for (const auto& r : sqlRequests())
            if (r.sqlText.find("from Info_Games where") != std::string::npos
                && r.sqlText.find("tbAthlete_Info") == std::string::npos)
                out.push_back(r.sqlText);
        return out;
    }
};

TEST_F(TotalCandidateTest, PanelControlsStartAsTheFormHasThem)
{
    EXPECT_EQ(page->plFunction->width(), 177);
    EXPECT_EQ(page->cmbEnrollType->currentIndex(), 0);
    EXPECT_EQ(page->cmbEnrollType->count(), 2);
    EXPECT_EQ(page->cmbGender->currentIndex(), -1);
    EXPECT_EQ(page->cmbGender->itemText(2), tq("全部"));
    // The index in this list is the kind number used all through these tests. The two empty
    // entries are kinds 8 and 9: they can be chosen, but add no results part to the query.
    const QStringList kinds{tq("0-不附加"), tq("上届省运会限定名次"), tq("上届省运会及近三年锦标赛限定名次"),
                            tq("上年度锦标赛限定名次"), tq("上届省运会前8名+上年度锦标赛限定名次"),
                            tq("隔年度（2年前）锦标赛限定名次"), tq("上年度锦标赛甲组限定名次"),
                            tq("隔年度（2年前）锦标赛甲组限定名次"), QString(), QString()};
    QStringList items;
    for (int i = 0; i < page->cmbNationalEnrollType->count(); ++i)
        items << page->cmbNationalEnrollType->itemText(i);
    EXPECT_EQ(items, kinds);
    EXPECT_EQ(page->cmbNationalEnrollType->currentIndex(), -1);
    EXPECT_FALSE(page->chkAthleteNew->isChecked());
    EXPECT_FALSE(page->chkNoneBoneage->isChecked());
    EXPECT_TRUE(page->chkApproveOK->isChecked());
    EXPECT_TRUE(page->chkIsLocal->isChecked());
    EXPECT_TRUE(page->chkIsNonLocal->isChecked());
    EXPECT_EQ(page->edtStartDate->displayFormat(), "yyyy-MM");
    EXPECT_TRUE(page->btnSetBonage->isHidden());
    EXPECT_TRUE(page->lbCounts->isHidden());
    EXPECT_TRUE(page->ProgressBar1->isHidden());
    EXPECT_TRUE(page->btnFuncClose->isVisible());
    EXPECT_EQ(page->dtResultDoc2->text(),
              tq("将要导入的EXCEL名单（全国注册名单、制证卡号清单、骨龄结果清单、文化测试结果）文件拖入此框中放开"));

    // The limit takes two digits and nothing else.
    type("edtGameEventRank", "a1b23");
    // Of "a1b23" the letters are dropped, 1 and 2 fill the two places, and 3 finds no room.
    EXPECT_EQ(page->edtGameEventRank->text(), "12");
}

TEST_F(TotalCandidateTest, TitleFollowsTheTicksGenderBirthMonthAndKind)
{
    struct Case {
        bool isNew, noAge, nonLocal;
        int gender, kind;
        bool born;
        const char* title;
    };
    // Gender 2 (全部) and -1 both add no word, and kinds 0 and -1 both add no bracket. With the
    // non-local tick a kind shares its bracket by "+"; without it, a birth month and a kind stand
    // in two brackets joined by 或, as the condition joins them by "or". A birth month beside the
    // non-local tick gets a bracket of its own with no 或.
    const Case cases[] = {
        {false, false, true, -1, -1, false, "运动员名单【省外户籍】"},
        {false, false, false, -1, 0, false, "运动员名单"},
        // The Part's example.
        {true, false, false, 0, 1, true, "首次注册男子运动员名单【2008-12以前出生】或【上届省运会限定名次】"},
        {false, true, true, 1, 2, false, "无参赛年龄女子运动员名单【省外户籍+上届省运会及近三年锦标赛限定名次】"},
        {false, false, false, 2, 3, false, "运动员名单【上年度锦标赛限定名次】"},
        {true, true, true, 2, 0, true, "首次注册无参赛年龄运动员名单【2008-12以前出生】【省外户籍】"},
    };
    // A sport must be present, since a kind from the list is refused without one. The quote in it
    // must not disturb the query, and the expected titles do not mention the sport.
    filterBox("cmbSport")->setEditText(tq("田'径"));
    answerGame();
    answerList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Clearing comes first: a case with gender or kind -1 chooses nothing, so the previous
        // case's choice would otherwise stay in its title.
        clearPanel();
        setTick("chkAthleteNew", c.isNew);
        setTick("chkNoneBoneage", c.noAge);
        setTick("chkIsNonLocal", c.nonLocal);
        if (c.gender >= 0)
            chooseItem("cmbGender", c.gender);
        if (c.born)
            pickDate("edtStartDate", QDate(2008, 12, 1));
        chooseKind(c.kind);
        click("btnAthleteQuery");
        EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局") + tq(c.title));
    }
}

TEST_F(TotalCandidateTest, EachKindLooksUpItsGameByTheClocksYearsAndNarrowsItsResults)
{
    struct Case {
        int kind;
        const char* lookup;
        bool withGame, groupA;
        const char* where;
    };
    // Kind 1 orders its games descending and then asks for exactly the one found. The others order
    // ascending, so the game found is a lower bound and the results use r.GameID>=7 together with
    // the type and year. Kind 4 mixes two limits: the fixed 8 for type 11, and the typed 3 for
    // types 12 and 13. Kinds 6 and 7 repeat the games of 3 and 5 and add the group join.
    const Case cases[] = {
        {1, " and EnrollYear>='2021' and EnrollYear<='2024' and GameType=11 order by GameID desc", false, false,
         " where r.GameID=7 and r.OrgID='ORG1' and l.Place<=3"},
        {2, " and EnrollYear>='2021' and EnrollYear<='2024' and GameType in (11,12,13) order by GameType,GameID", true,
         false, " where r.GameID>=7 and r.OrgID='ORG1' and g.GameType in (11,12,13) and g.EnrollYear<='2024' and l.Place<=3"},
        {3, " and EnrollYear='2024' and GameType in (12,13) order by GameID", true, false,
         " where r.GameID>=7 and r.OrgID='ORG1' and g.GameType in (12,13) and g.EnrollYear='2024' and l.Place<=3"},
        {4, " and EnrollYear='2024' and GameType in (11,12,13) order by GameType,GameID", true, false,
         " where r.GameID>=7 and r.OrgID='ORG1' and g.EnrollYear<='2024'"
         " and ((g.GameType=11 and l.Place<=8) or (g.GameType in (12,13) and l.Place<=3))"},
        {5, " and EnrollYear='2023' and GameType in (12,13) order by GameID", true, false,
         " where r.GameID>=7 and r.OrgID='ORG1' and g.GameType in (12,13) and g.EnrollYear='2023' and l.Place<=3"},
        {6, " and EnrollYear='2024' and GameType in (12,13) order by GameID", true, true,
         " where r.GameID>=7 and r.OrgID='ORG1' and g.GameType in (12,13) and g.EnrollYear='2024' and l.Place<=3"},
        {7, " and EnrollYear='2023' and GameType in (12,13) order by GameID", true, true,
         " where r.GameID>=7 and r.OrgID='ORG1' and g.GameType in (12,13) and g.EnrollYear='2023' and l.Place<=3"},
    };
    // The blanks around the sport must be trimmed and its quote doubled, both in the outer
    // condition and inside the results part. A sport without a quote would not show whether the
    // two places are escaped alike.
    filterBox("cmbSport")->setEditText(tq(" 田'径 "));
    answerGame();
    answerList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this, gameLookups would also return the statements of the earlier kinds, and the
        // comparison with a list of one lookup would fail from the second case on.
        server().clearRequests();
        chooseKind(c.kind);
        click("btnAthleteQuery");
        EXPECT_EQ(gameLookups(),
                  std::vector<std::string>{std::string("select top 1 GameID from Info_Games where OrgID='ORG1'")
                                           + c.lookup});
        // The ticks keep their opening state here: both households and the review tick are on.
        // That gives the non-local form, in which a household from outside or a result is enough.
        EXPECT_EQ(conditionOfLastList(),
                  CandidateCategory + " and a.fCSXM='田''径' and a.ftype in (0,1) and a.Status=4 and (a.fSFSWHJ<>0 or "
                      + candidateResults(c.where, c.withGame, c.groupA, "'田''径'") + ")");
        // The athlete list is the last request of a query, after the game lookup. Its titles are
        // compared as one string, so a column added, dropped or moved in the grid has to be
        // changed here too.
        EXPECT_EQ(sqlRequests().back().value("titles"),
                  "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;"
                  "yxdbz;zclb;n_status;fglid");
    }

    // A query made in January of the next year looks a year further on.
    LocalClock::SetFixed(QDateTime(QDate(2026, 1, 2), QTime(0, 5)));
    // The panel was opened while the clock stood in 2025, so finding 2024 for kind 5 (2026 less 2)
    // proves that the year is read when the query is made, not when the panel opens.
    server().clearRequests();
    chooseKind(5);
    click("btnAthleteQuery");
    EXPECT_EQ(gameLookups(), std::vector<std::string>{"select top 1 GameID from Info_Games where OrgID='ORG1'"
                                                      " and EnrollYear='2024' and GameType in (12,13) order by GameID"});
}

TEST_F(TotalCandidateTest, TheHouseholdBranchesComposeTheCondition)
{
    struct Case {
        const char* name;
        bool nonLocal, local, school, isNew, noAge, approve;
        int gender, kind;
        const char* limit;
        bool game, born, unit;
        std::string condition;
    };
    const std::string sport = " and a.fCSXM='田径' and a.ftype in (0,1)";
    // Shared by the kind 1 cases. The sport is given with its quotes, and this one needs no
    // doubling.
    const std::string r1 = candidateResults(" where r.GameID=7 and r.OrgID='ORG1' and l.Place<=3", false, false, "'田径'");
    const std::string born = "left(a.fcsly,7)<='2008-12'";
    // The non-local tick decides first: with both ticks on, the condition is the same as with that
    // tick alone. In that form the gender and birth month stand before the status and narrow
    // everyone. In the local form they come after the household part, and the birth month is an
    // alternative to the results, joined by "or" in parentheses. With neither tick there is no
    // household part. The school case changes the athlete type, the ftype, the bone age and the
    // status test together.
    const Case cases[] = {
        {"outside, no kind", true, true, false, false, false, true, -1, 0, "", false, false, false,
         CandidateCategory + sport + " and a.Status=4 and a.fSFSWHJ<>0"},
        {"outside, kind 1", true, false, false, false, false, true, 0, 1, "3", true, true, true,
         CandidateCategory + " and a.fDBDW='示范市一中'" + sport + " and a.fxb='男' and " + born
             + " and a.Status=4 and (a.fSFSWHJ<>0 or " + r1 + ")"},
        {"inside, no kind", false, true, false, false, false, true, 1, 0, "", false, true, false,
         CandidateCategory + sport + " and a.Status=4" + CandidateInside + " and a.fxb='女' and " + born},
        {"inside, kind 1", false, true, false, false, false, true, -1, 1, "3", true, false, false,
         CandidateCategory + sport + " and a.Status=4" + CandidateInside + " and " + r1},
        {"inside, kind 1 and birth", false, true, false, false, false, true, 2, 1, "3", true, true, false,
         CandidateCategory + sport + " and a.Status=4" + CandidateInside + " and (" + born + " or " + r1 + ")"},
        {"neither household", false, false, false, false, false, true, -1, -1, "", false, false, false,
         CandidateCategory + sport + " and a.Status=4"},
        {"school, new, no age, any review", false, false, true, true, true, false, 2, 0, "", false, false, false,
         " and a.AthleteType=16 and a.Have_IDCard>0 and rtrim(a.IDCardNo)<>'' and a.fCSXM='田径' and a.ftype=0"
         " and a.Have_BoneAge=0 and a.Status>=2"},
        // Without a results part its operand and connective go too.
        {"outside, empty kind 8", true, true, false, false, false, true, -1, 8, "3", true, false, false,
         CandidateCategory + sport + " and a.Status=4 and a.fSFSWHJ<>0"},
        {"inside, empty kind 9 and birth", false, true, false, false, false, true, -1, 9, "3", true, true, false,
         CandidateCategory + sport + " and a.Status=4" + CandidateInside + " and " + born},
        {"inside, kind 1 without a game", false, true, false, false, false, true, -1, 1, "3", false, false, false,
         CandidateCategory + sport + " and a.Status=4" + CandidateInside},
        {"outside, kind 3 with limit 00", true, true, false, false, false, true, -1, 3, "00", true, false, false,
         CandidateCategory + sport + " and a.Status=4 and a.fSFSWHJ<>0"},
    };
    filterBox("cmbSport")->setEditText(tq("田径"));
    answerList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whether a game is found differs from case to case, so the old answers go before the list
        // and the game are scripted anew. An answer left from an earlier case could hide that this
        // one should find nothing.
        server().clearScript();
        server().clearRequests();
        answerList();
        answerGame(c.game ? R"([{"gameid":"7"}])" : "[]");
        clearPanel();
        // The unit is written for each case, as an empty text when the case has none; otherwise
        // the unit of the second case would narrow the cases after it.
        filterBox("cmbUnit")->setEditText(c.unit ? tq("示范市一中") : QString());
        chooseItem("cmbEnrollType", c.school ? 1 : 0);
        setTick("chkIsNonLocal", c.nonLocal);
        setTick("chkIsLocal", c.local);
        setTick("chkAthleteNew", c.isNew);
        setTick("chkNoneBoneage", c.noAge);
        setTick("chkApproveOK", c.approve);
        if (c.gender >= 0)
            chooseItem("cmbGender", c.gender);
        if (c.born)
            pickDate("edtStartDate", QDate(2008, 12, 1));
        chooseKind(c.kind, c.limit);
        click("btnAthleteQuery");
        EXPECT_EQ(conditionOfLastList(), c.condition);
        // Kinds 1 to 7 look up one game; -1, 0 and the empty kinds 8 and 9 look up none. Kind 3
        // with limit 00 still makes its lookup, although the condition then carries no results
        // part.
        EXPECT_EQ(gameLookups().size(), c.kind >= 1 && c.kind <= 7 ? 1u : 0u);
    }
}

TEST_F(TotalCandidateTest, AKindWantsASportAndALimit)
{
    // Both answers are scripted although no request is expected, so a query that was let through
    // would find its replies and show up in the request check at the end.
    answerGame();
    answerList();
    chooseKind(1, "");
    click("btnAthleteQuery");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq("请选择项目查询！")});
    // A sport of blanks alone counts as missing, so the same message appears a second time. The
    // sport is checked before the limit: the first click lacks both and names just the sport.
    filterBox("cmbSport")->setEditText(tq("  "));
    click("btnAthleteQuery");
    filterBox("cmbSport")->setEditText(tq("田径"));
    click("btnAthleteQuery");
    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{tq("请选择项目查询！"), tq("请选择项目查询！"), tq("请输入限定名次！")}));
    // The refusal comes before the game lookup, and the panel keeps its state from before the
    // query: the close button still shows and no count appears.
    EXPECT_TRUE(sqlRequests().empty());
    EXPECT_TRUE(page->btnFuncClose->isVisible());
    EXPECT_TRUE(page->lbCounts->isHidden());
}

TEST_F(TotalCandidateTest, TheAgeButtonCountsAndCloseFollowTheQuery)
{
    struct Case {
        bool noAge;
        int kind;
        bool shown;
    };
    // The age button needs the no-age tick together with no kind or kind 0. Kind 1 hides it even
    // with the tick set, because the list is then narrowed by results.
    const Case cases[] = {{true, -1, true}, {true, 0, true}, {true, 1, false}, {false, 0, false}, {false, -1, false}};
    filterBox("cmbSport")->setEditText(tq("田径"));
    answerGame();
    answerList(R"([{"fxm":"甲"},{"fxm":"乙"},{"fxm":"丙"}])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clearPanel();
        setTick("chkNoneBoneage", c.noAge);
        chooseKind(c.kind);
        click("btnAthleteQuery");
        EXPECT_EQ(page->btnSetBonage->isVisible(), c.shown);
        EXPECT_EQ(page->lbCounts->text(), tq("共3行"));
        EXPECT_TRUE(page->lbCounts->isVisible());
        EXPECT_TRUE(page->ProgressBar1->isHidden());
        EXPECT_TRUE(page->btnFuncClose->isHidden());
        // The list is marked ready in every case here, also where the button is hidden; readiness
        // and the button's visibility are separate conditions.
        EXPECT_TRUE(page->SettingListReady);
    }
    // A list of no rows leaves the count empty.
    server().clearScript();
    answerList("[]");
    // The settings of the last case still stand, so this click repeats its query with an empty
    // answer.
    click("btnAthleteQuery");
    EXPECT_EQ(page->lbCounts->text(), QString());

    // A finished query hides the close button, so it has to be shown again before it can be
    // clicked.
    page->btnFuncClose->show();
    click("btnFuncClose");
    EXPECT_TRUE(page->plFunction->isHidden());
}

TEST(IdCardBirthYearTest, EighteenOrFifteenCharactersGiveAFourDigitYear)
{
    struct Case {
        const char* number;
        const char* year;
    };
    // With 18 characters the year is characters 7 to 10: 110101 2008 1201 1234 gives 2008, and a
    // final X does no harm. With 15 characters there are two year digits and 19 is put before
    // them: 110101 08 1201 123 gives 1908. Outer blanks are trimmed before counting. Lengths 17
    // and 19, shorter texts and letters in the year's place give an empty string, which the batch
    // treats as a row to skip.
    const Case cases[] = {
        {"110101200812011234", "2008"}, {"11010120081201123X", "2008"}, {" 110101199901011234 ", "1999"},
        {"110101081201123", "1908"},    {"11010120081201123", ""},      {"11010120", ""},
        {"110101", ""},                 {"", ""},                       {"110101ABCD12011234", ""},
        {"1101012008120112345", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdCardBirthYear(QString::fromLatin1(c.number)), QString::fromLatin1(c.year)) << c.number;
}

// Drives the age batch: a query fills the grid and marks the list ready, then the age button sends
// one request for each row that has an athlete id and a readable birth year. The rest are counted
// as skipped.
class TotalAgesTest : public TotalCandidateTest {
protected:
    // A candidate list for athletes without competition age, shown in the grid.
    void queryList(const char* rowsJson)
    {
        // Clearing drops the replies of the age method as well, so tests script those after this
        // call, not before. No sport is needed, as no kind is chosen. The final assertion ends
        // just this helper, not the test that called it.
        server().clearScript();
        answerList(rowsJson);
        setTick("chkNoneBoneage", true);
        click("btnAthleteQuery");
        ASSERT_TRUE(page->btnSetBonage->isVisible());
    }

    // A list of `rows` athletes of one identity number, each row answered,
    // the counter shown.
    void queryAnsweredRows(int rows)
    {
        // The ids run A0, A1 and so on, and the identity number is a valid one, so no row is
        // skipped and the number of requests equals the number of rows.
        std::string json = "[";
        for (int i = 0; i < rows; ++i)
            json += std::string(i ? "," : "") + R"({"fglid":"A)" + std::to_string(i)
                    + R"(","idcardno":"110101200812011234"})";
        queryList((json + "]").c_str());
        server().answer(devserver::Role::Org, "Interface_Athlete_Flags_Function", devserver::Reply());
        // The label appears with the query but gets its height from a later layout pass. Waiting
        // for it keeps that pass out of what the callers measure.
        ASSERT_TRUE(waitUntil([&] { return page->lbCounts->isVisible() && page->lbCounts->height() > 0; }));
    }

    std::vector<devserver::RecordedRequest> ageRequests() { return server().requests("Interface_Athlete_Flags_Function"); }
};

TEST_F(TotalAgesTest, EachRowSendsTheTenKeysInOrderWithTheYearOfItsIdentityNumber)
{
    // Seven rows, of which three can be sent. A4 has 17 characters, A5 has 8 and A6 has 6, so they
    // give no year; the last has a good number but no athlete id. That makes the four skipped rows
    // of the summary.
    queryList(R"([{"fglid":"A1","idcardno":"110101200812011234"},{"fglid":"A2","idcardno":"11010120091201123X"},)"
              R"({"fglid":"A3","idcardno":"110101081201123"},{"fglid":"A4","idcardno":"11010120081201123"},)"
              R"({"fglid":"A5","idcardno":"11010120"},{"fglid":"A6","idcardno":"110101"},)"
              R"({"fglid":"","idcardno":"110101200812011234"}])");
    // The function pass is read from Info_Staff before the rows are sent, and the value answered
    // here has to appear in each request below.
    server().answerSql(devserver::Role::Org, "Info_Staff", devserver::Reply::rows(parsedJson(R"([{"functionpass":"FP2"}])"), 8));
    server().answer(devserver::Role::Org, "Interface_Athlete_Flags_Function", devserver::Reply());
    int started = 0, ended = 0;
    DM->SetOnWorkStart([&] { ++started; });
    DM->SetOnWorkEnd([&] { ++ended; });
    click("btnSetBonage");

    const auto sent = ageRequests();
    ASSERT_EQ(sent.size(), 3u);
    const char* const expected[][3] = {{"A1", "110101200812011234", "2008"},
                                       {"A2", "11010120091201123X", "2009"},
                                       {"A3", "110101081201123", "1908"}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared as a vector, so the order of the keys matters as well as their presence.
        EXPECT_EQ(sent[i].keys(), (std::vector<std::string>{"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                                            "remark", "functionpass", "userid", "mstaffid",
                                                            "functitle"}));
        EXPECT_EQ(sent[i].value("orgid"), "ORG1");
        EXPECT_EQ(sent[i].value("athleteid"), expected[i][0]);
        EXPECT_EQ(sent[i].value("idcardno"), expected[i][1]);
        EXPECT_EQ(sent[i].value("functype"), "1");
        EXPECT_EQ(sent[i].value("flagvalue"), expected[i][2]);
        EXPECT_EQ(sent[i].value("remark"), std::string("根据身份证【") + expected[i][1] + "】设置");
        EXPECT_EQ(sent[i].value("functionpass"), "FP2");
        EXPECT_EQ(sent[i].value("userid"), "13800000001");
        EXPECT_EQ(sent[i].value("mstaffid"), "5001");
        EXPECT_EQ(sent[i].value("functitle"), "boneage");
    }
    // The work signals enclose the whole batch: one start and one end for three requests.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(page->lbCounts->text(), tq("共7行，失败0行，跳过4行"));
    EXPECT_EQ(page->ProgressBar1->maximum(), 7);
    // The maximum counts all seven rows, but the skipped ones at the end do not move the bar, so
    // it stops at 3.
    EXPECT_EQ(page->ProgressBar1->value(), 3);
    EXPECT_TRUE(page->ProgressBar1->isVisible());
    // A run uses the list up. The flag drops although the grid still shows the rows, and that is
    // what makes the second click below send nothing.
    EXPECT_FALSE(page->SettingListReady);
    EXPECT_TRUE(page->btnFuncClose->isVisible());

    // A second run needs a new query.
    server().clearRequests();
    click("btnSetBonage");
    EXPECT_TRUE(ageRequests().empty());
}

TEST_F(TotalAgesTest, AFailedRowDoesNotStopTheBatchAndIsCounted)
{
    queryList(R"([{"fglid":"A1","idcardno":"110101200812011234"},{"fglid":"A2","idcardno":"110101200912011234"},)"
              R"({"fglid":"A3","idcardno":"110101201012011234"},{"fglid":"A4","idcardno":""}])");
    // The one-time replies are used in the order given, so the second row, A2, is the one that
    // fails, and A3 must still be sent after it.
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Flags_Function", devserver::Reply());
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Flags_Function",
                        devserver::Reply::error(-1, "参赛年龄格式不正确！"));
    server().answerOnce(devserver::Role::Org, "Interface_Athlete_Flags_Function", devserver::Reply());
    click("btnSetBonage");
    EXPECT_EQ(ageRequests().size(), 3u);
    // Failed and skipped rows are counted apart: A2 was sent and refused, A4 has no identity
    // number and was not sent. The two that succeeded are left for the reader to work out.
    EXPECT_EQ(page->lbCounts->text(), tq("共4行，失败1行，跳过1行"));
    EXPECT_EQ(page->ProgressBar1->value(), 3);
}

// The counter changes on every row; the panel is laid out again only when
// the counter's text needs another height, and the summary shows whole.
TEST_F(TotalAgesTest, TheCounterMovesEveryRowWithoutLayingThePanelOutPerRow)
{
    const int rows = 40;
    queryAnsweredRows(rows);

    LayoutRequestCount layouts;
    page->plFunction->installEventFilter(&layouts);
    std::vector<QString> counters;
    // The label is read at the moment the bar's value changes, so the counter has to be written
    // before the bar is moved. In the other order the first entry would not be 1/40.
    QObject::connect(page->ProgressBar1, &QProgressBar::valueChanged, page.get(),
                     [&] { counters.push_back(page->lbCounts->text()); });
    click("btnSetBonage");
    page->plFunction->removeEventFilter(&layouts);

    ASSERT_EQ(counters.size(), std::size_t(rows));
    EXPECT_EQ(counters.front(), tq("1/40"));
    EXPECT_EQ(counters.back(), tq("40/40"));
    // A few for the bar, the button and the summary shown; never one a row.
    EXPECT_LT(layouts.requests, rows / 4);
    EXPECT_EQ(page->lbCounts->text(), tq("共40行，失败0行，跳过0行"));
    QLabel* counts = page->lbCounts;
    // The summary is longer than a counter such as 40/40 and may wrap. Its new height comes with a
    // layout pass after the click, hence the wait; a height below heightForWidth would cut the
    // text off.
    EXPECT_TRUE(waitUntil([&] { return counts->height() == counts->heightForWidth(counts->width()); }))
        << counts->height() << " for " << counts->heightForWidth(counts->width());
}

// The counter and the bar take every row's value but are drawn at a pace:
// once a pace at the most while the rows run, and once more at the end.
TEST_F(TotalAgesTest, TheCounterAndTheBarAreDrawnAtAPaceNotOnEveryRow)
{
    const int rows = 60;
    queryAnsweredRows(rows);

    // The click and the function pass before the first row draw the panel
    // as any click does: the probe counts from the first row's value.
    PacedDrawProbe probe(page->ProgressBar1, {page->lbCounts, page->ProgressBar1});
    click("btnSetBonage");
    // Pacing concerns the drawing alone: the bar must still take all 60 values.
    ASSERT_EQ(probe.values(), rows);
    probe.expectPaced();
    // A Qt widget with updates disabled is not painted, so both must have them enabled again once
    // the batch is over.
    EXPECT_TRUE(page->lbCounts->updatesEnabled());
    EXPECT_TRUE(page->ProgressBar1->updatesEnabled());
    // The summary and the full bar are drawn after the last row.
    const int counterAtEnd = probe.paints(0), barAtEnd = probe.paints(1);
    // Painting happens in the event loop after the click returns, so the test waits for it. Index
    // 0 is the label and 1 the bar, in the order given to the probe.
    EXPECT_TRUE(waitUntil([&] { return probe.paints(0) > counterAtEnd && probe.paints(1) > barAtEnd; }));
    EXPECT_EQ(page->lbCounts->text(), tq("共60行，失败0行，跳过0行"));
}

TEST_F(TotalAgesTest, TheBatchNeverRunsOnAnEarlierList)
{
    queryList(R"([{"fglid":"A1","idcardno":"110101200812011234"}])");
    EXPECT_TRUE(page->SettingListReady);

    // Unsaved edits: the grid keeps the earlier list and refuses the new one.
    page->frmTotalSheet->MarkModified();
    queryList(R"([{"fglid":"B1","idcardno":"110101200812011234"},{"fglid":"B2","idcardno":"110101200812011234"}])");
    // The grid still holds A1 at this point. If the flag had stayed set, the click below would set
    // ages for a list the user did not ask for last.
    EXPECT_FALSE(page->SettingListReady);
    EXPECT_EQ(page->lbCounts->text(), QString());
    click("btnSetBonage");
    EXPECT_TRUE(ageRequests().empty());
    // The edits have to be cleared here, or the grid would refuse the next list too and the failed
    // query could not be tested from a ready state.
    page->frmTotalSheet->ClearModified();

    // A failed query.
    queryList(R"([{"fglid":"A1","idcardno":"110101200812011234"}])");
    // The earlier list reply is removed first, so that the statement on tbAthlete_Info meets the
    // error.
    server().clearScript();
    server().answerSql(devserver::Role::Org, "tbAthlete_Info", devserver::Reply::error(-1, "SQL执行失败：x"));
    click("btnAthleteQuery");
    EXPECT_FALSE(page->SettingListReady);
    click("btnSetBonage");
    EXPECT_TRUE(ageRequests().empty());
}

// The candidate query and the competition ages on the demo register, so that
// the statement and its derived columns run on the stand-in's database.
class TotalDemoQueryTest : public TotalQueryTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        // Seeding fills in the database path, which the server configuration then takes. If
        // seeding fails, the function returns here and the path is not set.
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        TotalQueryTest::SetUp();
        devserver::registerDemoMethods(server());
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.orgname = tq("示范市体育局");
        login.staffid = "S0001";
        // The interface client keeps its own session values, so changing the login record is not
        // enough. The user id and the function pass stay those of the base set-up.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        // By the rule tested above, a kind 1 query at this date looks at games of the years 2022
        // to 2025, so the seeded provincial games have to fall in that span.
        LocalClock::SetFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        openPanel();
        filterBox("cmbSport")->setEditText(tq("田径"));
    }

    // Athletes are found by id, not by position, so the tests do not depend on the row order. An
    // absent athlete gives -1, and a test asserts that the row exists before it reads values from
    // it.
    int rowOf(const char* athleteId) const
    {
        const JsonValue* rows = page->frmTotalSheet->DataArray();
        for (int i = 0; i < page->frmTotalSheet->DataRowCount(); ++i)
            if (TDM::ArrayText(rows, i, "fglid") == QLatin1String(athleteId))
                return i;
        return -1;
    }

    QString valueOf(const char* athleteId, const char* key) const
    {
        return TDM::ArrayText(page->frmTotalSheet->DataArray(), rowOf(athleteId), QString::fromLatin1(key));
    }

    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(TotalDemoQueryTest, TheProvincialGamesPlacedJoinTheListWithTheirDerivedColumns)
{
    chooseItem("cmbNationalEnrollType", 1);
    type("edtGameEventRank", "3");
    click("btnAthleteQuery");
    ASSERT_TRUE(page->ListTaken) << gridTitle().toStdString();
    // The title says 2024 with the clock in 2026, and said the same with the clock in 2025, so its
    // year does not follow the clock.
    EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局运动员名单【省外户籍+上届省运会限定名次】"));
    // Placed 1 and 2 in an individual event; 7th and a relay's winner are not candidates.
    ASSERT_GE(rowOf("A00004"), 0);
    ASSERT_GE(rowOf("A00024"), 0);
    EXPECT_EQ(rowOf("A00044"), -1);
    EXPECT_EQ(rowOf("A00032"), -1);
    EXPECT_EQ(valueOf("A00004", "n_status"), tq("GJ2024-0004(有效)"));
    EXPECT_EQ(valueOf("A00024", "n_status"), tq("未注册或过期"));
    EXPECT_EQ(valueOf("A00004", "qx"), tq("2028.01"));
    EXPECT_EQ(valueOf("A00024", "qx"), tq("2029.01"));
    EXPECT_EQ(valueOf("A00004", "fxb"), tq("男"));
    EXPECT_EQ(valueOf("A00004", "idcardno"), tq("110101200905300010"));
    // The count is compared with the grid's own number of rows, so athletes added to the seed do
    // not break the test.
    EXPECT_EQ(page->lbCounts->text(), tq("共%1行").arg(page->frmTotalSheet->DataRowCount()));
}

TEST_F(TotalDemoQueryTest, AgesAreSetFromTheIdentityNumbersOfTheListedAthletes)
{
    clickTick("chkNoneBoneage");
    chooseItem("cmbNationalEnrollType", 0);
    click("btnAthleteQuery");
    const int count = page->frmTotalSheet->DataRowCount();
    ASSERT_GT(count, 0) << gridTitle().toStdString();
    ASSERT_TRUE(page->btnSetBonage->isVisible());
    click("btnSetBonage");
    // As many requests as rows and none skipped: the athletes listed from the seed all have an id
    // and an identity number that yields a year.
    EXPECT_EQ(server().requests("Interface_Athlete_Flags_Function").size(), static_cast<std::size_t>(count));
    EXPECT_EQ(page->lbCounts->text(), tq("共%1行，失败0行，跳过0行").arg(count));
}
