// The page laid out by function mode: query panels, stacked groups, title,
// user types, review boxes, statistics button, columns and photo titles.
#include "StaffTestSupport.h"

#include "ComboEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace {

// One row of the layout table: the session and the opening arguments first, then what the page
// must show. Rows are filled by position, so a field added or moved here has to be added or moved
// in every row.
struct LayoutCase {
    // Mode stands before type here, while open takes the type first.
    int mode, type, role, power, orgtype;
    bool schoolCoach;
    const char* panels;   // the visible query panels, in the bar's order
    const char* groups;   // the groups stacked under Layout_Base, in order
    int baseHeight;
    const char* title;
    const char* userTypes;  // "text code" pairs joined by ","
    const char* boxes;      // checked review boxes: T, F, O
    const char* report;     // the statistics button's text, "" hidden
};

// Walks the bar's layout by index, which gives the panels from first to last. Spacers have no
// widget and are skipped. isHidden reports a widget's own state, so the result holds even if a
// parent is not on screen.
QString shownPanels(TFrmStaff& page)
{
    QStringList names;
    auto* bar = page.QueryBar->layout();
    for (int i = 0; i < bar->count(); ++i)
        if (QWidget* w = bar->itemAt(i)->widget(); w && !w->isHidden())
            names << w->objectName();
    return names.join(' ');
}

// Picks the shown groups out of a fixed list of eight, sorts them by position and checks the gaps
// on the way. A group missing from the list would go unnoticed here, so a new one has to be added.
QString stackedGroups(TFrmStaff& page)
{
    QList<QWidget*> groups;
    for (QWidget* g : {page.Layout_CoachType, page.Layout_CoachClass, page.Layout_Coach, page.Layout_Judge,
                       page.Layout_UnitDeclare, page.Layout_UserPass, page.Layout_Impower, page.Layout_Status})
        if (!g->isHidden())
            groups << g;
    // The names must come out from top to bottom, whatever the order of the list above.
    std::sort(groups.begin(), groups.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QStringList names;
    // With Layout_Base at y 0 and 290 high, the first group must start at 291; if that is 100
    // high, the next starts at 392.
    int top = page.Layout_Base->y() + page.Layout_Base->height() + 1;
    for (QWidget* g : groups) {
        // Each group one pixel under the one before.
        EXPECT_EQ(g->y(), top) << g->objectName().toStdString();
        // Continues from where the group really is, not from where it should be, so one misplaced
        // group is reported once and not again for those below it.
        top = g->y() + g->height() + 1;
        names << g->objectName();
    }
    return names.join(' ');
}

}  // namespace

// Opens the page for a session, type and mode and reads the layout back from the widgets. The
// table test covers whole layouts; the others take one rule each, such as column widths, heights
// or when photo titles are requested.
class StaffLayoutTest : public StaffTest {};

TEST_F(StaffLayoutTest, LayoutTable)
{
    const char* coachPanels = "plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort";
    // Rows sharing a mode differ in one input that matters. Mode 3 drops the school panel and puts
    // the school's name in the title for a school coach. Mode 0 ticks a different review box for
    // -40 and -35, and organisation type 9 shortens the user types. In mode 9 title and user types
    // follow both the type and the role.
    const LayoutCase cases[] = {
        {1, 23, 22, 9, 1, false, coachPanels, "Layout_CoachType Layout_Coach Layout_Status", 290, "教练员注册管理", "",
         "", "教练统计报表"},
        {7, 23, 22, 9, 1, false, "plQuery_ApproveType plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_CoachType Layout_Coach Layout_Status", 290, "教练员注册审核", "", "T", "教练统计报表"},
        {2, 27, 22, 9, 1, false, coachPanels, "Layout_CoachClass Layout_Judge Layout_Status", 234, "裁判员注册管理", "",
         "", "裁判统计报表"},
        {8, 27, 22, 9, 1, false, "plQuery_ApproveType plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_CoachClass Layout_Judge Layout_Status", 234, "裁判员注册审核", "", "T", "裁判统计报表"},
        {23, 27, 22, 9, 1, false, "plQuery_Unit plQuery_Sport plbtnQuery", "Layout_CoachClass Layout_Judge Layout_Status",
         234, "裁判员执裁简历管理", "", "", ""},
        {3, 23, 22, 9, 1, false, "plQuery_School plQuery_Sport plbtnQuery", "Layout_CoachClass Layout_Coach Layout_Status",
         316, "体校教练员资料管理", "", "", ""},
        {3, 23, 30, 9, 1, true, "plQuery_Sport plbtnQuery", "Layout_CoachClass Layout_Coach Layout_Status", 316,
         "示范市体育运动学校教练员资料管理", "", "", ""},
        {10, 26, 22, 9, 1, false, "plQuery_Unit plQuery_Sport plbtnQuery", "Layout_UnitDeclare Layout_Status", 262,
         "参赛工作人员名单管理", "", "", ""},
        {0, -40, 22, 9, 1, false,
         "plQuery_ApproveType plUserType plQuery_Other plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_UnitDeclare Layout_UserPass Layout_Impower Layout_Status", 262, "用户资料管理",
         "机构管理用户 22,申报单位用户 20,参赛单位用户 24,二级申报用户 34,体校管理用户 30,教练用户 23,注册裁判用户 27,家长用户 29",
         "T", "操作统计报表"},
        {0, -35, 22, 9, 9, false,
         "plQuery_ApproveType plUserType plQuery_Other plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_UnitDeclare Layout_UserPass Layout_Impower Layout_Status", 262, "用户资料管理",
         "机构管理用户 22,赛事裁判用户 28,家长用户 29", "O", "操作统计报表"},
        {9, 30, 20, 9, 1, false, "plUserType plQuery_Other plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_UnitDeclare Layout_UserPass Layout_Impower Layout_Status", 262, "体校管理用户资料管理",
         "申报单位用户 20,二级申报用户 34,教练用户 23,注册裁判用户 27,辖区体校用户 30", "", "操作统计报表"},
        {9, 24, 24, 9, 1, false, "plUserType plQuery_Other plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_UnitDeclare Layout_UserPass Layout_Impower Layout_Status", 262, "参赛单位用户管理", "参赛单位用户 24", "",
         "操作统计报表"},
        {9, 30, 30, 9, 1, false, "plUserType plQuery_Other plQuery_Unit plQuery_Sport plbtnQuery plBtnRepoort",
         "Layout_UnitDeclare Layout_UserPass Layout_Impower Layout_Status", 262, "示范体校用户资料查询",
         "体校管理用户 30,本校教练用户 23", "", "操作统计报表"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.type) + " as " + std::to_string(c.role));
        // The cases share one test, so every session field is set afresh and none is carried over
        // from the row before. They must be set before open, because titles and user types are
        // built from them there.
        signIn(c.role, c.power);
        DM->Login.orgtype = c.orgtype;
        DM->Login.isschoolcoach = c.schoolCoach;
        DM->Login.schoolid = c.role == 30 ? QStringLiteral("SCH01") : QString();
        // A school coach takes precedence over role 30: the mode 3 row gets the longer school
        // name, the last mode 9 row the shorter one, and the rest get none.
        DM->Login.schoolname = c.schoolCoach ? u8("示范市体育运动学校") : c.role == 30 ? u8("示范体校") : QString();
        open(c.type, c.mode, true);
        EXPECT_EQ(shownPanels(*page).toStdString(), c.panels);
        EXPECT_EQ(stackedGroups(*page).toStdString(), c.groups);
        EXPECT_EQ(page->Layout_Base->height(), c.baseHeight);
        EXPECT_EQ(page->lbFormTitle->text(), u8(c.title));
        QStringList types;
        // Pairs each text with the code at the same index. value gives an empty string past the
        // end, so a code list that is too short fails the comparison instead of crashing.
        for (int i = 0; i < page->cmbUserType->count(); ++i)
            types << page->cmbUserType->itemText(i) + QLatin1Char(' ') + page->UserTypeCodeList.value(i);
        // In the other modes the user types are not compared, so the empty string in those rows
        // states nothing.
        if (c.mode == 0 || c.mode == 9) {
            EXPECT_EQ(types.join(','), u8(c.userTypes));
            EXPECT_EQ(page->cmbUserType->currentIndex(), -1);
            EXPECT_EQ(page->cmbUserPower->currentText(), u8("所有权限"));
            // Looks at direct children alone, so a label inside a nested widget cannot be taken
            // for the caption.
            auto* caption = page->plQuery_Other->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), u8("权限类别"));
        }
        QString boxes;
        boxes += page->chkOnlyToDo->isChecked() ? "T" : "";
        boxes += page->chkOnlyFail->isChecked() ? "F" : "";
        boxes += page->chkOnlyOK->isChecked() ? "O" : "";
        // The boxes count only where their panel is shown; elsewhere the table's empty string is
        // not checked.
        if (!page->plQuery_ApproveType->isHidden()) {
            EXPECT_EQ(boxes, c.boxes);
        }
        // A hidden button is read as a null string, which QString treats as equal to the table's
        // "".
        EXPECT_EQ(page->plBtnRepoort->isHidden() ? QString() : page->btnReportTotal->text(), u8(c.report));
        EXPECT_TRUE(page->plLeft_Coach->isHidden());
        EXPECT_TRUE(page->plPhoto->isHidden());
        EXPECT_EQ(page->btnAddStaff->isHidden(), false);
        // The judges' report menu is the list's context menu in mode 23 only.
        EXPECT_EQ(page->ListAthletes->contextMenuPolicy() == Qt::CustomContextMenu, c.mode == 23);
        EXPECT_EQ(page->TabStaffInfo->currentWidget(), c.mode == 23 ? page->tbResume_Judge : page->tbEntry);
    }
}

TEST_F(StaffLayoutTest, NewUsersThenUserQueryChangesOnlyTheReviewBox)
{
    open(-40, 0, false, -2);
    EXPECT_TRUE(page->chkOnlyToDo->isChecked());
    // Same mode, different type: the second opening must take away the tick the first one set and
    // put its own on the approved box.
    open(-35, 0, false);
    EXPECT_FALSE(page->chkOnlyToDo->isChecked());
    EXPECT_TRUE(page->chkOnlyOK->isChecked());
}

TEST_F(StaffLayoutTest, QueryOnlyJudgeResumesHideTheEntryButtons)
{
    // The table opens mode 23 with true as the third argument; with false the add, delete and save
    // buttons go and the way back is closed.
    open(27, 23, false);
    for (QPushButton* b : {page->btnAdd_Judge, page->btnDelete_Judge, page->btnSave_Judge})
        EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(page->btnBackJudgeResume->isEnabled());
    // Mode 2 on the same page must open the way back again.
    open(27, 2, false);
    EXPECT_TRUE(page->btnBackJudgeResume->isEnabled());
}

TEST_F(StaffLayoutTest, ColumnsBalanceForANarrowRecordColumn)
{
    // Both columns start at widths other than 260, and different from each other, so the equal
    // result can only come from the balancing.
    page->plLeft->setFixedWidth(280);
    page->plImage->setFixedWidth(300);
    page->plInfo->resize(400, page->plInfo->height());
    page->BalanceStaffColumns();
    EXPECT_EQ(page->plLeft->width(), 260);
    EXPECT_EQ(page->plImage->width(), 260);
    // A wider area, balanced again from the result of the first run: the left column must stay at
    // 260 and not grow or shrink with repeated calls.
    page->plInfo->resize(460, page->plInfo->height());
    page->BalanceStaffColumns();
    EXPECT_EQ(page->plLeft->width(), 260);
}

TEST_F(StaffLayoutTest, RecordAreaHeightFollowsTheInfoArea)
{
    // The panel gets the info area less the bar less 8, but at least 800: 900 - 40 - 8 is 852,
    // while 700 - 40 - 8 is 652 and is raised to 800.
    const struct {
        int info, bar, panel;
    } cases[] = {{900, 40, 852}, {700, 40, 800}};
    for (const auto& c : cases) {
        page->plFunc_Athlete->setFixedHeight(c.bar);
        page->Layout_Info->setFixedHeight(c.info);
        // Both heights have to be in place first, as the call works from them.
        page->Layout_InfoResize();
        EXPECT_EQ(page->plCoach_Info->height(), c.panel) << c.info;
        // The sports panel fills what is left below its top edge, less 4: starting at y 100 in a
        // panel of 852 it would be 748 high.
        EXPECT_EQ(page->plStaffSports->height(), c.panel - page->plStaffSports->y() - 4);
        EXPECT_EQ(page->plUnitDeclare->height(), page->plStaffSports->height());
    }
}

TEST_F(StaffLayoutTest, PhotoTitlesAreAskedForOnlyWhenTheStaffTypeChanges)
{
    // Counts anew at each call, over all requests of the test, so the expected numbers below are
    // running totals.
    auto asked = [&] { return titled("Interface_Coach_Function", "phototitles").size(); };
    open(23, 1);
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(page->cmbPhotoTitles->count(), 2);
    EXPECT_EQ(page->PhotoIdList.size(), 2);
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    // Another mode but the same type 23, so the titles already loaded are kept.
    open(23, 7);
    EXPECT_EQ(asked(), 1u);
    // A failed request leaves the titles empty and asks again next time.
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", devserver::Reply::error(-1, "x"), "phototitles");
    open(27, 2);
    EXPECT_EQ(asked(), 2u);
    // The titles of type 23 must not stay behind when those of 27 could not be loaded.
    EXPECT_EQ(page->cmbPhotoTitles->count(), 0);
    // Two more type changes, 27 to 26 and back to 27, bring the total from two to four.
    open(26, 10);
    open(27, 8);
    EXPECT_EQ(asked(), 4u);
}
