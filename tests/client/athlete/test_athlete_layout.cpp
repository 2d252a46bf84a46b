// The record panel's five layouts: which field groups each shows, at which
// row, and the texts that differ.
#include "AthleteTestSupport.h"

#include <QComboBox>
#include <QLineEdit>

using devserver::Reply;
using devserver::Role;

namespace {

// A negative value cannot be mistaken for one of the row positions in the tables, so one int can
// carry both the row and the hidden state.
constexpr int H = -1;  // hidden

struct LayoutCase {
    const char* name;
    int orgFuncType, viewKind, athleteType;
    TFrmAthlete::RecordLayout layout;
};

// Every row of the layout table: the group's first label and its row per
// layout (training team, gun register, club, sports school, registration).
struct GroupRow {
    const char* label;
    // Indexed by the position of the layout in the layouts array of the table test; the two orders
    // must stay the same.
    int rows[5];
};

// Read down a column for one layout. Equal numbers share a row: in the training team, lbSchoolTime
// and lbTrainingTime both stand at 134. The last two groups are hidden throughout because this
// table holds for a login without boarding or a gun link; the tests further down turn those on.
// Moving one group usually means changing the numbers below it in the same column.
const GroupRow kRows[] = {
    {"lbSchool", {H, 108, 108, 160, 134}},
    {"lbSchoolCoach", {160, 134, 134, 212, 186}},
    {"lbSchoolTime", {134, H, H, 186, 160}},
    {"lbTrainingTime", {134, 134, H, 186, 160}},
    {"lbSchoolNum", {H, H, 160, 238, 212}},
    {"lbGrade_Athlete", {186, H, H, 264, 238}},
    {"lbNationEnrollNo", {212, H, 190, 290, 264}},
    {"lbNationTime", {238, H, H, 316, 290}},
    {"lbPolice", {H, H, H, 342, 316}},
    {"lbHousehold", {H, H, H, 368, 342}},
    {"lbNativePlace_Athlete", {108, H, H, 368, 342}},
    {"lbNationality", {108, H, H, H, H}},
    {"lbParantName", {H, H, H, 394, 368}},
    {"lbParantUnit", {H, H, H, 420, 394}},
    {"lbFamilyAddress", {H, H, H, 446, 420}},
    {"lbUnitDeclare", {H, H, H, H, 446}},
    {"lbRemark", {290, H, H, 472, 446}},
    {"lbCounty", {290, H, H, 498, H}},
    {"lbQuality", {316, H, H, 498, H}},
    {"lbcmbAthleteFlag_Athlete", {316, H, H, 472, H}},
    {"lbTrainingStart", {264, H, H, 524, H}},
    {"lbAthleteRemark", {342, 160, H, 550, H}},
    {"lbGender", {368, 190, 220, 576, 476}},
    {"chkProfessional", {394, 220, H, H, 506}},
    {"chkNonLocal", {H, H, H, H, 506}},
    {"lbStatus_Finger", {H, H, 250, 606, 536}},
    {"lbStatus_Athlete", {394, H, H, 636, 566}},
    {"lbEnrollID", {H, H, H, H, 596}},
    {"plCoachHistory", {424, 250, 310, 666, 626}},
    {"lbSchoolReg", {H, H, H, 134, H}},
    {"lbClassID", {H, H, H, 108, H}},
    {"lbBoardFeelType", {H, H, H, H, H}},
    {"plAthlete_Guns", {H, H, H, H, H}},
};

}  // namespace

// Each test sets the login fields it varies, calls configure and then reads positions with rowOf.
// No athlete is loaded, as the information query is answered with no rows.
class AthleteLayoutTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(parsedJson("[]"), 8));
    }

    // The login and the view kind are set before ConfigureAthletePage, which builds the layout
    // from them. A login field changed later has no effect until configure runs again. The page's
    // user class stays 22 here and is separate from DM->Login.userflag, which some tests change.
    void configure(int orgFuncType, int viewKind, int athleteType)
    {
        DM->Login.orgfunctype = orgFuncType;
        page->SetAthleteContext(22, "5001", athleteType, 0, QString(), true, false, false, 3, -1);
        page->SetViewKind(viewKind);
        page->ConfigureAthletePage(22, athleteType);
    }

    // The row a control stands at, or H while hidden.
    int rowOf(const char* name)
    {
        auto* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        // Hidden means the control's own flag, so a control counts as placed even if its tab is
        // not in front. A name that is not found is reported and then returns H, which lets the
        // remaining rows be checked.
        return w && !w->isHidden() ? w->y() : H;
    }
};

TEST_F(AthleteLayoutTest, EachLayoutPlacesItsGroupsAsTheTableSays)
{
    // The order here selects the column of kRows, so a new layout needs its entry at the same
    // position in both.
    const LayoutCase layouts[] = {
        {"training team", 6, 1, 11, TFrmAthlete::RecordLayout::TrainingTeam},
        {"gun register", 0, 5, 11, TFrmAthlete::RecordLayout::GunRegister},
        {"club", 0, 1, 22, TFrmAthlete::RecordLayout::Club},
        {"sports school", 0, 1, 12, TFrmAthlete::RecordLayout::SportsSchool},
        {"registration", 0, 1, 11, TFrmAthlete::RecordLayout::Registration},
    };
    DM->Login.userflag = 23;  // no gun link
    for (int l = 0; l < 5; ++l) {
        SCOPED_TRACE(layouts[l].name);
        configure(layouts[l].orgFuncType, layouts[l].viewKind, layouts[l].athleteType);
        EXPECT_EQ(page->ShownRecordLayout, layouts[l].layout);
        for (const GroupRow& row : kRows)
            EXPECT_EQ(rowOf(row.label), row.rows[l]) << row.label;
    }
}

TEST_F(AthleteLayoutTest, TheFirstMatchingConditionChoosesTheLayout)
{
    struct Case {
        int orgFuncType, viewKind, athleteType;
        TFrmAthlete::RecordLayout layout;
    };
    using L = TFrmAthlete::RecordLayout;
    // Most cases satisfy two conditions at once to show which wins. Athlete type 22 means club,
    // but function type 6 or view kind 5 comes before it; type 12 means sports school, but view
    // kind 6 comes before it. The last case matches none and falls through to registration.
    const Case cases[] = {
        {6, 1, 22, L::TrainingTeam}, {0, 6, 12, L::TrainingTeam}, {0, 5, 22, L::GunRegister},
        {0, 1, 25, L::Club},         {0, 3, 11, L::Club},         {0, 2, 11, L::SportsSchool},
        {0, 1, 12, L::SportsSchool}, {2, 1, 28, L::Registration},
    };
    for (const Case& c : cases) {
        configure(c.orgFuncType, c.viewKind, c.athleteType);
        EXPECT_EQ(page->ShownRecordLayout, c.layout) << c.orgFuncType << "/" << c.viewKind << "/" << c.athleteType;
    }
}

TEST_F(AthleteLayoutTest, SportsSchoolLowerPartFollowsFunctionTypeAndBoarding)
{
    struct Case {
        int orgFuncType, adminMode;
        // H means hidden for remark, flags and boarding, but for number it only skips the check.
        int remark, gender, flags, finger, status, number, history, boarding;
    };
    // With boarding, three rows at 550, 576 and 602 come in before the remark, so everything from
    // there down moves by 78: the remark from 550 to 628, the history from 666 to 744. Function
    // type 2 drops the remark instead; the gender moves up to 550, and the flags and the enroll
    // number take rows of their own.
    const Case cases[] = {
        {0, 0, 550, 576, H, 606, 636, H, 666, H},
        {0, 1, 628, 654, H, 684, 714, H, 744, 550},
        {2, 0, H, 550, 580, 610, 640, 670, 700, H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orgFuncType << "/" << c.adminMode);
        DM->Login.schooladminmode = c.adminMode;
        configure(c.orgFuncType, 1, 12);
        EXPECT_EQ(rowOf("lbAthleteRemark"), c.remark);
        EXPECT_EQ(rowOf("lbGender"), c.gender);
        EXPECT_EQ(rowOf("chkNonLocal"), c.flags);
        EXPECT_EQ(rowOf("chkProfessional"), c.flags);
        EXPECT_EQ(rowOf("plCoachHistory"), c.history);
        EXPECT_EQ(rowOf("lbBoardFeelType"), c.boarding);
        if (c.boarding != H) {
            EXPECT_EQ(rowOf("lbDormRoomNo"), 576);
            EXPECT_EQ(rowOf("lbBedNo"), 602);
        }
        EXPECT_EQ(page->lbStatus_Finger->y(), c.finger);
        EXPECT_EQ(page->lbStatus_Athlete->y(), c.status);
        if (c.number != H) {
            EXPECT_EQ(rowOf("lbEnrollID"), c.number);
        }
        EXPECT_EQ(page->plCoachTime->isHidden(), false);
    }
}

TEST_F(AthleteLayoutTest, TheGunLinkNeedsADeclaringUnitOrAStrongReviewer)
{
    struct Case {
        int flag, power;
        bool guns;
    };
    // Flag 20 needs no power at all, flag 22 needs at least 6, as the pair 6 and 5 shows, and flag
    // 30 gets no link even with 9.
    for (const Case c : {Case{20, 0, true}, Case{22, 6, true}, Case{22, 5, false}, Case{30, 9, false}}) {
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        configure(0, 5, 11);
        EXPECT_EQ(!page->plAthlete_Guns->isHidden(), c.guns) << c.flag << "/" << c.power;
        // The gun panel sits above the coach history and pushes it down by its own height; without
        // the panel the history stays at 250.
        EXPECT_EQ(rowOf("plCoachHistory"), c.guns ? 250 + page->plAthlete_Guns->height() : 250);
        EXPECT_TRUE(page->plCoachTime->isHidden());
    }
}

TEST_F(AthleteLayoutTest, TextsAndWidthsThatDifferByLayout)
{
    struct Case {
        int orgFuncType, viewKind, athleteType, schoolType;
        // A null text is not compared, which suits labels the layout hides or leaves alone.
        const char *grade, *county, *birthYear, *prompt, *professional, *listTitle, *nationNo;
        int coachWidth;
        // Null here is a real expectation: neither of the two button panels may be shown.
        const char* coachButtons;
    };
    const Case cases[] = {
        {6, 1, 11, 0, "文化程度", "招收地区", "出生年份", "无出生年月", "是否国家队", "运动员历任教练信息", nullptr, 173, "plAthlete_Coach2"},
        {0, 5, 11, 0, nullptr, nullptr, "出生年份", "无出生年月", "是否专业运动员", "运动员持枪信息", nullptr, 110, nullptr},
        {0, 1, 22, 0, nullptr, nullptr, "出生年份", "无出生年月", nullptr, "运动员历任教练信息", "注册号:", 173, nullptr},
        {0, 1, 12, 0, "学籍年级", "选送单位", "出生年份", "无出生年月", "是否优秀队", "运动员历任教练信息", nullptr, 173, "plAthlete_Coach"},
        {2, 1, 12, 11, "学籍年级", "选送单位", "出生年份", "无出生年月", "是否优秀队", "运动员历任教练信息", nullptr, 173, "plAthlete_Coach"},
        {0, 1, 11, 0, "学籍年级", nullptr, "参赛年龄", "无参赛年龄", nullptr, "运动员历任教练信息", nullptr, 173, "plAthlete_Coach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orgFuncType << "/" << c.viewKind << "/" << c.athleteType);
        DM->Login.schooltype = c.schoolType;
        configure(c.orgFuncType, c.viewKind, c.athleteType);
        if (c.grade) {
            EXPECT_EQ(page->lbGrade_Athlete->text(), u8(c.grade));
        }
        if (c.county) {
            EXPECT_EQ(page->lbCounty->text(), u8(c.county));
        }
        EXPECT_EQ(page->lbBirthYear->text(), u8(c.birthYear));
        EXPECT_EQ(page->edtBirthYear->placeholderText(), u8(c.prompt));
        if (c.professional) {
            EXPECT_EQ(page->chkProfessional->text(), u8(c.professional));
        }
        EXPECT_EQ(page->lbList_Title->text(), u8(c.listTitle));
        if (c.nationNo) {
            EXPECT_EQ(page->lbNationEnrollNo->text(), u8(c.nationNo));
        }
        EXPECT_EQ(page->edtCoach_Athlete->width(), c.coachWidth);
        for (QWidget* buttons : {page->plAthlete_Coach, page->plAthlete_Coach2}) {
            const bool shown = c.coachButtons && buttons->objectName() == QLatin1String(c.coachButtons);
            EXPECT_EQ(!buttons->isHidden(), shown) << buttons->objectName().toStdString();
        }
    }
    // The training team's national-team text needs a sports school of type 11 on a team organisation.
    DM->Login.schooltype = 11;
    DM->Login.orgfunctype = 6;
    page->SetViewKind(1);
    // configure is bypassed: the page's athlete type is set directly and the layout applied alone.
    // Type 12 would give the sports school, but function type 6 is decided first.
    page->PageAthleteType = 12;
    page->ApplyRecordLayout();
    EXPECT_EQ(page->ShownRecordLayout, TFrmAthlete::RecordLayout::TrainingTeam);
    EXPECT_EQ(page->chkProfessional->text(), u8("是否国家队"));
}

TEST_F(AthleteLayoutTest, TheSecondLevelUnitIsChosenByADeclaringUnitAndTypedByOthers)
{
    DM->Login.userflag = 20;
    configure(0, 1, 11);
    EXPECT_FALSE(page->cmbUnitDeclare->isHidden());
    EXPECT_TRUE(page->edtUnitDeclare->isHidden());
    // The combo box stands at 446, the row kRows gives its label lbUnitDeclare in the registration
    // layout.
    EXPECT_EQ(page->cmbUnitDeclare->y(), 446);
    DM->Login.userflag = 22;
    // The choice between the two controls is made while the page is configured, so the new flag
    // needs a second run.
    configure(0, 1, 11);
    EXPECT_TRUE(page->cmbUnitDeclare->isHidden());
    EXPECT_FALSE(page->edtUnitDeclare->isHidden());
}
