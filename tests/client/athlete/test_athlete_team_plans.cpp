// The team-plan tab of a training-base school against the demo database: the
// three plan types with their labels and states, a row shown by edit mode,
// the edit tracking that opens the save, the save's keys (new and changed)
// read back from the stand-in, the discard question, the refusal of another
// row, the class guessed from a game's name, the Enter chain, the row menu's
// delete kinds, and the year's out-game plans offered as planned games.

#include "AthleteDemoSupport.h"

#include "OptionalDateEdit.h"
#include "RecordPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <cstdlib>

namespace {

using devserver::RecordedRequest;

// The tests drive the page's widgets with mouse and keys, since the edit tracking depends on focus
// entering and leaving a field. The usual order is openSchoolPage, chooseGroup, openType, then a
// row click or the Add button. The sport has to be chosen before the type is opened, because
// opening a type loads its list for the current sport. What was sent is then read through
// planRequests.
class AthleteTeamPlansTest : public AthleteSchoolDemoFixture {
protected:
    // The base fixture comes first, then the login. The two years follow the clock because the
    // demo plans are dated in the current and the previous year, so no expected title or date
    // carries a fixed year.
    void SetUp() override
    {
        AthleteSchoolDemoFixture::SetUp();
        logInAsSchoolUser(6);
        year = QString::number(QDate::currentDate().year());
        lastYear = QString::number(QDate::currentDate().year() - 1);
    }

    // The school's page as the main window sets it up, changing records or viewing only.
    void openSchoolPage(bool changes)
    {
        // The seventh argument carries the choice between changing and viewing. S0002 is the staff
        // id that the list and save requests are later expected to carry as mstaffid.
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, changes, false, 12, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        // Mode 3 is the changing page, mode 4 the viewing one. An ASSERT inside a helper ends just
        // that helper: the calling test runs on, so later failures may only follow from this one.
        ASSERT_EQ(page->PageEditMode, changes ? 3 : 4);
        // Focus events and hasFocus need an active window, and both the edit tracking and the
        // Enter chain rest on them.
        QApplication::setActiveWindow(page.get());
    }

    // A click on a training group of the coach tree makes its sport the page's.
    void chooseGroup(const char* group)
    {
        // The group is looked for among the direct children of the first root and matched by the
        // start of its text, so whatever follows the name in the tree does not matter. GroupSport
        // must then equal the bare name. The tree is expanded first because an item under a
        // collapsed parent has no rectangle to click.
        QTreeWidget* tree = page->treeCoachs;
        ASSERT_TRUE(tree->isVisible());
        tree->expandAll();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_TRUE(root);
        for (int i = 0; i < root->childCount(); ++i) {
            QTreeWidgetItem* item = root->child(i);
            if (!item->text(0).startsWith(u8(group)))
                continue;
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            ASSERT_EQ(page->GroupSport, u8(group));
            return;
        }
        FAIL() << group << " is not in the tree";
    }

    // The plan type opened as the user opens it: the team menu from the
    // record tab, the side buttons from anywhere else.
    void openType(int type)
    {
        // Both tables are indexed by type - 1, so the type must be 1, 2 or 3: type 2 takes
        // mGame_Out from the menu or Button2 at the side. The first opening in a test can go
        // through the menu; once the plan tab is current, later ones take the side buttons.
        static const char* const items[] = {"mTraining_Out", "mGame_Out", "mTraining_From"};
        static const char* const buttons[] = {"Button1", "Button2", "Button3"};
        if (page->TabControl1->currentWidget() == page->tbEntry && page->btnTeamManage->isVisible()) {
            click("btnTeamManage");
            clickMenuItem(page->pmTeamManage, items[type - 1]);
        } else {
            click(buttons[type - 1]);
        }
        // This says only that the plan tab is in front. It also holds when the user declines to
        // discard an entry, so a test that cares which type is shown must check TeamPlanType
        // itself.
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTrainingGame);
        QApplication::setActiveWindow(page.get());
    }

    // The common start of a test: page, then sport, then type, so that the opening already finds a
    // current sport and loads the list.
    void openGroupType(const char* group, int type, bool changes = true)
    {
        openSchoolPage(changes);
        chooseGroup(group);
        openType(type);
    }

    TItemListView* plans() const { return page->ListTrainingGame; }

    // A missing row is recorded as a failure with its number and null is returned, so the caller
    // has to check before using the item.
    QListWidgetItem* planRow(int row)
    {
        QListWidgetItem* item = plans()->item(row);
        EXPECT_TRUE(item) << row;
        return item;
    }

    // The row is scrolled into view before its rectangle is taken, as the rectangle is relative to
    // the viewport and changes with scrolling. The click lands 20 pixels from the left and 6 from
    // the top of the row, while pressRowButton aims at the button's own rectangle.
    void clickRow(int row)
    {
        QListWidgetItem* item = planRow(row);
        if (!item)
            return;
        plans()->scrollToItem(item);
        const QRect r = plans()->visualItemRect(item);
        QTest::mouseClick(plans()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.top() + 6));
    }

    // The position comes from the list's own buttonRect, and an empty rectangle stops the helper
    // before a meaningless click. There is no scrolling here, so the row must already be in view.
    void pressRowButton(int row)
    {
        QListWidgetItem* item = planRow(row);
        if (!item)
            return;
        const QRect button = plans()->buttonRect(item);
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseMove(plans()->viewport(), button.center());
        QTest::mouseClick(plans()->viewport(), Qt::LeftButton, {}, button.center());
    }

    // The whole title has to match and the first match wins; -1 means no such row. Used after a
    // save, when the place of the plan in the reloaded list is not taken for granted.
    int rowOfTitle(const QString& title) const
    {
        for (int i = 0; i < plans()->count(); ++i)
            if (plans()->item(i)->text() == title)
                return i;
        return -1;
    }

    // Into the field as a click puts the focus there, the text typed key by key.
    void typeInto(QWidget* field, const QString& text)
    {
        // Focus goes to the field itself, but the keys of a combo box go to its inner line edit.
        // The field must therefore be a line edit or an editable combo box; with another widget
        // there would be no edit to type into. An empty text is used to empty the field.
        PageDrive::enterField(field);
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (auto* box = qobject_cast<QComboBox*>(field))
            edit = box->lineEdit();
        PageDrive::type(edit, text);
    }

    // Typed, then left for the next field with Tab.
    void fill(QWidget* field, const QString& text)
    {
        // The Tab is essential: a typed change opens the save, and a changed game name guesses its
        // class, when the field is left. Tests that look at the state before leaving use typeInto
        // alone.
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // Requests are returned in the order recorded. The list and the save both carry the title
    // trainingplan, so a test tells them apart by position or by keys: the list sends 9, the save
    // 20. A deletion has its own title.
    std::vector<RecordedRequest> planRequests(const char* title)
    {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == title)
                out.push_back(r);
        return out;
    }

    // The keys are compared as a vector, so a key out of order fails a test just as a missing or
    // an extra one does.
    static std::vector<std::string> keysOf(const RecordedRequest& r) { return r.keys(); }

    QString year, lastYear;
};

// ---- the three plan types -----------------------------------------------------------

TEST_F(AthleteTeamPlansTest, EachPlanTypeSetsItsLabelsStatesAndList)
{
    // One row per plan type. An empty label goes with a disabled field: type 1 has no game name
    // and type 3 no address. The class label is enabled in type 2 alone, and the finished box is
    // hidden in type 3.
    struct Case {
        int type;
        const char* gameNameLabel;
        bool gameNameEnabled;
        const char* addressLabel;
        bool addressEnabled;
        const char* classLabel;
        bool classLabelEnabled;
        bool finishedShown;
        const char* title;
        const char* firstRow;  // after the year
        const char* secondRow;
    };
    const Case cases[] = {
        {1, "", false, "训练地点", true, "", false, true, "田径训练中心 外训计划及实施情况",
         "年 田径短跨组 赴云南海埂训练基地 外训", "年 田径中长跑组 赴昆明高原训练基地 外训"},
        {2, "参加赛事名称", true, "比赛地点", true, "赛事类别", true, true, "田径训练中心 外赛计划及实施情况",
         "年 省青少年田径锦标赛（省级锦标赛）", "年 全国田径大奖赛（全国比赛）"},
        {3, "来训单位", true, "", false, "", false, false, "田径训练中心 外来训练单位登记",
         "年 邻市体育运动学校 来训", "年 省田径队 来训"},
    };
    openSchoolPage(true);
    chooseGroup("田径训练中心");
    // The captions every type keeps.
    QStringList captions;
    // Gathered once, before a type is opened, since these captions do not depend on the type. The
    // labels that do change are checked inside the loop.
    for (const QLabel* label : page->plTrainingGameInfo->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"项目(中心)", "训练或比赛队伍", "起始日期", "截止日期", "运动员人数", "教练人数",
                                "工作人员人数", "备注或实施情况"})
        EXPECT_TRUE(captions.contains(u8(caption))) << caption;
    EXPECT_EQ(page->chkFinished->text(), u8("标记已完成"));
    EXPECT_EQ(page->btnAdd_TrainingGame->text(), u8("添加资料"));
    EXPECT_EQ(page->btnSave_TrainingGame->text(), u8("保存资料"));
    EXPECT_EQ(page->TabControl1->tabText(page->TabControl1->indexOf(page->tabTrainingGame)), u8("外训外赛"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared in each round, so the single list request counted below belongs to this opening
        // and not to the type before.
        server().clearRequests();
        openType(c.type);
        EXPECT_EQ(page->TeamPlanType, c.type);
        EXPECT_TRUE(page->btnAdd_TrainingGame->isEnabled());
        EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
        EXPECT_EQ(page->lbTraiingGameName->text(), u8(c.gameNameLabel));
        // The panel is disabled until a row or a new plan is in the entry, so isEnabled would be
        // false for every field in it. isEnabledTo leaves the panel's own state out and shows what
        // the type decided for the field.
        EXPECT_EQ(page->edtTrainingGameName->isEnabledTo(page->plTrainingGameInfo), c.gameNameEnabled);
        EXPECT_EQ(page->lbTrainingAddress->text(), u8(c.addressLabel));
        EXPECT_EQ(page->edtTrainingAddress->isEnabledTo(page->plTrainingGameInfo), c.addressEnabled);
        EXPECT_EQ(page->lbTraining_GameClass->text(), u8(c.classLabel));
        EXPECT_EQ(page->lbTraining_GameClass->isEnabledTo(page->plTrainingGameInfo), c.classLabelEnabled);
        // The class box keeps its own state in every type.
        EXPECT_TRUE(page->cmbTraining_GameClass->isEnabledTo(page->plTrainingGameInfo));
        // Asked relative to the panel for the same reason: whether something further up is hidden
        // has no bearing on the type's choice.
        EXPECT_EQ(page->chkFinished->isVisibleTo(page->plTrainingGameInfo), c.finishedShown);
        EXPECT_FALSE(page->plTrainingGameInfo->isEnabled());
        EXPECT_EQ(page->lbTitle_TrainingGame->text(), u8(c.title));

        const auto lists = planRequests("trainingplan");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(keysOf(lists[0]), (std::vector<std::string>{"orgid", "schoolid", "mode", "sport", "resultyear",
                                                              "functionpass", "userid", "mstaffid", "functitle"}));
        EXPECT_EQ(lists[0].value("orgid"), "DEMO01");
        EXPECT_EQ(lists[0].value("schoolid"), "SCH01");
        EXPECT_EQ(lists[0].value("mode"), std::to_string(c.type));
        EXPECT_EQ(lists[0].value("sport"), "田径训练中心");
        // The list is asked for without a year, which is why the reply holds a plan of this year
        // and one of last year.
        EXPECT_EQ(lists[0].value("resultyear"), "");
        EXPECT_EQ(lists[0].value("mstaffid"), "S0002");

        ASSERT_EQ(plans()->count(), 2);
        // The titles begin with the plan's year, this year's plan standing first. For type 1 the
        // first row reads as the current year followed by "年 田径短跨组 赴云南海埂训练基地 外训".
        EXPECT_EQ(plans()->item(0)->text(), year + u8(c.firstRow));
        EXPECT_EQ(plans()->item(1)->text(), lastYear + u8(c.secondRow));
        EXPECT_EQ(plans()->itemButtonText(plans()->item(0)), u8("删除"));
        EXPECT_FALSE(TDM::ListItemDetail(plans()->item(0)).isEmpty());
    }
}

TEST_F(AthleteTeamPlansTest, OpeningATypeEmptiesTheEntryAndWithoutASportKeepsTheList)
{
    openGroupType("田径训练中心", 1);
    // A row is shown first so that the entry really holds text; otherwise the empty fields below
    // would prove nothing about the clearing.
    clickRow(0);
    ASSERT_EQ(page->edtTraningTeam->text(), u8("田径短跨组"));
    openType(2);
    for (QLineEdit* edit : {page->edtCoachGroup, page->edtTraningTeam, page->edtTrainingGameName,
                            page->edtTrainingAddress, page->edtAthleteCounts, page->detCoachCounts,
                            page->detStaffCounts, page->edtTRainingRemark})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(page->edtTrainingStartDate->isEmpty());
    EXPECT_TRUE(page->edtTrainingEndtDate->isEmpty());
    EXPECT_TRUE(page->cmbTraining_GameClass->currentText().isEmpty());
    EXPECT_FALSE(page->chkFinished->isChecked());

    // With no current sport the list keeps the plans it showed and nothing is asked.
    page->GroupSport.clear();
    // The count of 2 further down cannot prove that the old rows stayed, as type 3 has two demo
    // rows as well. The proof is that no list request went out, while the type and its labels did
    // change.
    server().clearRequests();
    openType(3);
    EXPECT_EQ(page->TeamPlanType, 3);
    EXPECT_TRUE(planRequests("trainingplan").empty());
    EXPECT_EQ(plans()->count(), 2);
    EXPECT_EQ(page->lbTraiingGameName->text(), u8("来训单位"));
}

TEST_F(AthleteTeamPlansTest, AViewOnlyPageOffersNoAddAndShowsRowsReadOnly)
{
    // Without a current sport the types' own rule decides Add; a list load disables it.
    openSchoolPage(false);
    // No group has been clicked yet, so the openings in the loop load no list and the Add state
    // seen is the one set by the type.
    ASSERT_TRUE(page->GroupSport.isEmpty());
    struct Case {
        int type;
        bool addWithoutSport;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.type);
        openType(c.type);
        EXPECT_EQ(page->btnAdd_TrainingGame->isEnabled(), c.addWithoutSport);
    }
    chooseGroup("田径训练中心");
    openType(1);
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
    ASSERT_EQ(plans()->count(), 2);

    clickRow(0);
    EXPECT_EQ(page->edtTraningTeam->text(), u8("田径短跨组"));
    EXPECT_TRUE(page->edtTraningTeam->isReadOnly());
    EXPECT_TRUE(page->edtTrainingStartDate->isReadOnly());
    EXPECT_TRUE(page->edtTRainingRemark->isReadOnly());
    EXPECT_FALSE(page->chkFinished->isEnabled());
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
    // The panel stays disabled although a row is shown, and the fields are read-only besides. On a
    // changing page the same click would enable the panel.
    EXPECT_FALSE(page->plTrainingGameInfo->isEnabled());

    // Neither the row button nor a double-click opens the delete menu.
    pressRowButton(0);
    // Pressing the button still leaves the delete kind at 11, the kind of type 1; what a viewing
    // page withholds is the menu.
    EXPECT_EQ(page->DeleteKind(), 11);
    // The wait is expected to run out: the menu gets 200 ms to appear, so one that opened a little
    // late would still be noticed.
    EXPECT_FALSE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 200));
    QListWidgetItem* item = planRow(1);
    QTest::mouseDClick(plans()->viewport(), Qt::LeftButton, {}, plans()->visualItemRect(item).topLeft() + QPoint(20, 6));
    EXPECT_FALSE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 200));
}

// ---- a row in the entry ------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, ARowFillsTheEntryByItsKeys)
{
    openGroupType("田径训练中心", 2);
    // Row 1 is last year's finished competition, so every field has a value to compare and the
    // finished box is ticked.
    clickRow(1);
    QListWidgetItem* row = planRow(1);
    // The first check ties the selected id to the data kept in the row, the second to the plan's
    // id in the demo data.
    EXPECT_EQ(page->SelectedPlanId, TDM::ListItemData(row, "planid").toInt());
    EXPECT_EQ(page->SelectedPlanId, 6);
    EXPECT_EQ(page->edtCoachGroup->text(), u8("田径训练中心"));
    EXPECT_EQ(page->edtTraningTeam->text(), u8("田径队"));
    EXPECT_EQ(page->edtTrainingGameName->text(), u8("全国田径大奖赛"));
    EXPECT_EQ(page->cmbTraining_GameClass->currentText(), u8("全国比赛"));
    EXPECT_EQ(page->edtTrainingAddress->text(), u8("北京"));
    EXPECT_EQ(page->edtTrainingStartDate->dateText(), lastYear + "-09-12");
    EXPECT_EQ(page->edtTrainingEndtDate->dateText(), lastYear + "-09-15");
    EXPECT_EQ(page->edtAthleteCounts->text(), "4");
    EXPECT_EQ(page->detCoachCounts->text(), "1");
    EXPECT_EQ(page->detStaffCounts->text(), "0");
    EXPECT_EQ(page->edtTRainingRemark->text(), u8("获金牌1枚、铜牌2枚"));
    EXPECT_TRUE(page->chkFinished->isChecked());
    EXPECT_TRUE(page->plTrainingGameInfo->isEnabled());
    EXPECT_TRUE(page->chkFinished->isEnabled());
    EXPECT_TRUE(page->btnAdd_TrainingGame->isEnabled());
    EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_FALSE(page->edtTraningTeam->isReadOnly());
    // Showing a row is no change of the user's.
    EXPECT_FALSE(page->EditEntered);
    EXPECT_FALSE(page->EditChanged);

    // Only "0" is an unfinished plan: an empty mark shows the box ticked.
    struct Case {
        const char* mark;
        bool ticked;
    };
    for (const Case c : {Case{"0", false}, Case{"", true}, Case{"1", true}, Case{"2", true}}) {
        SCOPED_TRACE(c.mark);
        const std::string rows = std::string(R"([{"title":"t","details":"d","planid":"31","isfinished":")") + c.mark +
                                 R"(","teamname":"队"}])";
        // The prepared reply serves one request, so it is queued in each round before openType,
        // whose list load uses it up. The row has only a few keys; the one that varies is
        // isfinished.
        server().answerOnce(devserver::Role::Org, "Interface_School_Athlete_Function", replyRows(rows.c_str()),
                            "trainingplan");
        openType(2);
        ASSERT_EQ(plans()->count(), 1);
        clickRow(0);
        EXPECT_EQ(page->chkFinished->isChecked(), c.ticked);
        EXPECT_EQ(page->SelectedPlanId, 31);
    }
}

// ---- the edit tracking ---------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, TheFirstChangeAfterEnteringOpensTheSaveOnLeaving)
{
    openGroupType("田径训练中心", 2);
    clickRow(0);
    ASSERT_FALSE(page->btnSave_TrainingGame->isEnabled());

    // EditEntered is set when a field gets the focus, EditChanged by a change after that. The save
    // button follows when the field is left: Tab from the untouched team leaves it disabled,
    // typing an address sets EditChanged with the button still disabled, and the next Tab enables
    // Save and disables Add.
    PageDrive::enterField(page->edtTraningTeam);
    EXPECT_TRUE(page->EditEntered);
    EXPECT_FALSE(page->EditChanged);
    // Leaving an untouched field opens nothing.
    QTest::keyClick(page->edtTraningTeam, Qt::Key_Tab);
    EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());

    typeInto(page->edtTrainingAddress, u8("上海"));
    EXPECT_TRUE(page->EditChanged);
    EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
    QTest::keyClick(page->edtTrainingAddress, Qt::Key_Tab);
    EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
}

TEST_F(AthleteTeamPlansTest, TheClassAloneOrTheFinishedBoxMarksTheEntryModified)
{
    openGroupType("田径训练中心", 2);
    clickRow(0);
    // A class chosen from the list: the save opens when the box is left.
    PageDrive::enterField(page->cmbTraining_GameClass);
    PageDrive::chooseItem(page->cmbTraining_GameClass, 0);
    // The list of a combo box is a popup window of its own. The page's window is made active again
    // so that the Tab below really moves the focus and the box counts as left.
    QApplication::setActiveWindow(page->window());
    EXPECT_TRUE(page->EditChanged);
    EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
    QTest::keyClick(page->cmbTraining_GameClass, Qt::Key_Tab);
    EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());

    // The finished box opens the save without the flags.
    DialogService::PushAnswer(DialogService::Yes);
    openType(1);
    clickRow(0);
    ASSERT_FALSE(page->chkFinished->isChecked());
    clickTick("chkFinished");
    EXPECT_TRUE(page->chkFinished->isChecked());
    EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
    // EditChanged stays false while Save is open, so that flag alone does not tell whether the
    // entry holds something unsaved. A check relying on it would miss a tick made in the finished
    // box.
    EXPECT_FALSE(page->EditChanged);
}

TEST_F(AthleteTeamPlansTest, LeavingAChangedGameNameGuessesAnEmptyClass)
{
    openGroupType("水上训练中心", 2);
    click("btnAdd_TrainingGame");
    // The name contains 全运会, and that becomes the class once the field is left. The guess is
    // itself part of the new entry and is saved with it.
    fill(page->edtTrainingGameName, u8("第十五届全运会游泳预赛"));
    EXPECT_EQ(page->cmbTraining_GameClass->currentText(), u8("全运会"));
    EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());

    // A class already there is never replaced.
    fill(page->edtTrainingGameName, u8("亚洲游泳锦标赛"));
    EXPECT_EQ(page->cmbTraining_GameClass->currentText(), u8("全运会"));
    // A name without a keyword leaves an empty class empty.
    typeInto(page->cmbTraining_GameClass, QString());
    QTest::keyClick(page->cmbTraining_GameClass, Qt::Key_Tab);
    fill(page->edtTrainingGameName, u8("友谊邀请赛"));
    EXPECT_TRUE(page->cmbTraining_GameClass->currentText().isEmpty());
    // The same name as before now finds the box empty and sets the class. So the earlier result
    // came from the class already there, not from a name the guess did not know.
    fill(page->edtTrainingGameName, u8("亚洲游泳锦标赛"));
    EXPECT_EQ(page->cmbTraining_GameClass->currentText(), u8("亚洲锦标赛"));
}

TEST_F(AthleteTeamPlansTest, EnterMovesAlongTheFieldsTheTypeOffers)
{
    struct Case {
        int type;
        // A pointer to member lets the table name the field and read it from the page later. It
        // fits members declared as QLineEdit pointers exactly, so the two date fields cannot stand
        // in this column and are tried separately after the loop.
        QLineEdit* TFrmAthlete::*from;
        QWidget* to;
    };
    openGroupType("田径训练中心", 1);
    TFrmAthlete& p = *page;
    const Case cases[] = {
        {1, &TFrmAthlete::edtTraningTeam, p.edtTrainingAddress},
        {2, &TFrmAthlete::edtTraningTeam, p.edtTrainingGameName},
        {2, &TFrmAthlete::edtTrainingGameName, p.edtTrainingAddress},
        {3, &TFrmAthlete::edtTrainingGameName, p.edtTrainingStartDate},
        {2, &TFrmAthlete::edtTrainingAddress, p.edtTrainingStartDate},
        {2, &TFrmAthlete::edtAthleteCounts, p.detCoachCounts},
        {2, &TFrmAthlete::detCoachCounts, p.detStaffCounts},
        {2, &TFrmAthlete::detStaffCounts, p.edtTRainingRemark},
    };
    // The chain passes over the fields a type disables. From the team, type 1 goes straight to the
    // address while type 2 stops at the game name; from the game name, type 3 passes over the
    // address to the start date.
    for (const Case& c : cases) {
        QLineEdit* from = p.*c.from;
        SCOPED_TRACE(from->objectName().toStdString());
        openType(c.type);
        // The fields sit in a disabled panel until a new plan is begun, and a disabled field
        // cannot take the focus. Nothing is typed during the loop, so opening the next type asks
        // no question.
        click("btnAdd_TrainingGame");
        PageDrive::enterField(from);
        PageDrive::pressEnter(from);
        EXPECT_TRUE(c.to->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    }
    // The start date skips the end date; the end date goes on to the athletes.
    for (TOptionalDateEdit* date : {p.edtTrainingStartDate, p.edtTrainingEndtDate}) {
        PageDrive::enterField(date);
        PageDrive::pressEnter(date);
        EXPECT_TRUE(p.edtAthleteCounts->hasFocus()) << date->objectName().toStdString();
    }
    // The remark ends at the save, opened by the change typed there.
    typeInto(p.edtTRainingRemark, u8("备注"));
    PageDrive::pressEnter(p.edtTRainingRemark);
    EXPECT_TRUE(p.btnSave_TrainingGame->isEnabled());
    EXPECT_TRUE(p.btnSave_TrainingGame->hasFocus());
}

// ---- unsaved entries ---------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, AnotherRowIsRefusedWhileTheEntryIsChanged)
{
    openGroupType("田径训练中心", 1);
    clickRow(0);
    fill(page->edtTRainingRemark, u8("改期"));
    ASSERT_TRUE(page->EditChanged);
    // This is a refusal and not a question: one message is shown, no answer is queued, and the
    // entry keeps its text, its team and its plan id.
    clickRow(1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先保存已修改信息！")});
    EXPECT_EQ(page->edtTRainingRemark->text(), u8("改期"));
    EXPECT_EQ(page->edtTraningTeam->text(), u8("田径短跨组"));
    EXPECT_EQ(page->SelectedPlanId, 1);

    // A ticked finished box holds the entry as well.
    DialogService::PushAnswer(DialogService::Yes);
    openType(1);
    DialogService::ClearShownTexts();
    clickRow(0);
    clickTick("chkFinished");
    clickRow(1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先保存已修改信息！")});
    EXPECT_EQ(page->SelectedPlanId, 1);
}

TEST_F(AthleteTeamPlansTest, TheOpenCommandsAskBeforeUnsavedChangesGo)
{
    struct Case {
        int command;   // the plan type opened
        bool newPlan;  // the unsaved entry is a new plan, else a changed row
    };
    // The last case opens the type already shown with a changed row: reopening the same type asks
    // as well, because it empties the entry like any other opening.
    const Case cases[] = {{1, false}, {2, true}, {3, false}, {2, false}};
    openGroupType("田径训练中心", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + (c.newPlan ? " new" : " changed"));
        openType(2);
        if (c.newPlan)
            click("btnAdd_TrainingGame");
        else
            clickRow(0);
        fill(page->edtTraningTeam, u8("新队"));
        ASSERT_TRUE(page->btnSave_TrainingGame->isEnabled());
        // Add is not offered while the entry holds a change.
        EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
        // The id is kept in order to show that a No leaves the entry on the same plan, whether
        // that is a new one or an existing row.
        const int planId = page->SelectedPlanId;
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::No);
        openType(c.command);
        // The wording depends on what would be lost: a new plan has one question, changes to an
        // existing row have another.
        const QString question =
            c.newPlan ? TRecordEditState::NewDiscardQuestion() : TRecordEditState::ChangesDiscardQuestion();
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
        EXPECT_EQ(page->edtTraningTeam->text(), u8("新队"));
        EXPECT_EQ(page->SelectedPlanId, planId);
        EXPECT_EQ(page->TeamPlanType, 2);
        EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());

        DialogService::ClearShownTexts();
        // The same command is given again. The question must come back, because the No left the
        // entry unsaved; this time the Yes empties the entry, closes the save and switches to the
        // type asked for.
        DialogService::PushAnswer(DialogService::Yes);
        openType(c.command);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
        EXPECT_TRUE(page->edtTraningTeam->text().isEmpty());
        EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
        EXPECT_EQ(page->TeamPlanType, c.command);
    }
    // Nothing unsaved: nothing asked.
    DialogService::ClearShownTexts();
    openType(1);
    clickRow(0);
    openType(3);
    click("btnAdd_TrainingGame");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, ANewPlanAndItsChangeAreSavedAndListed)
{
    openGroupType("水上训练中心", 2);
    // Counted before the save, so the test depends on the growth by one and not on how many plans
    // the demo data holds for this group.
    const int before = plans()->count();
    click("btnAdd_TrainingGame");
    // With a current sport the plan takes it over and the field is locked. Without one the field
    // is open for typing, as the test without a current sport shows.
    EXPECT_EQ(page->edtCoachGroup->text(), u8("水上训练中心"));
    EXPECT_FALSE(page->edtCoachGroup->isEnabled());
    EXPECT_TRUE(page->plTrainingGameInfo->isEnabled());
    EXPECT_FALSE(page->btnAdd_TrainingGame->isEnabled());
    EXPECT_TRUE(page->edtTraningTeam->hasFocus());
    // The spaces around the name are deliberate: the request is expected to carry the team name
    // without them.
    fill(page->edtTraningTeam, u8(" 游泳一队 "));
    // The class is not typed anywhere in this test. Leaving this field guesses 全国锦标赛, which the
    // request and the list title below then contain.
    fill(page->edtTrainingGameName, u8("全国游泳锦标赛"));
    fill(page->edtTrainingAddress, u8("杭州"));
    fill(page->edtTrainingStartDate, year + "-10-01");
    fill(page->edtTrainingEndtDate, year + "-10-06");
    fill(page->edtAthleteCounts, "5");
    fill(page->detCoachCounts, "2");
    fill(page->detStaffCounts, "1");
    fill(page->edtTRainingRemark, u8("争取进入决赛"));
    ASSERT_TRUE(page->btnSave_TrainingGame->isEnabled());
    server().clearRequests();
    click("btnSave_TrainingGame");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();

    // A new plan and a changed one send the same 20 keys in the same order; what separates them is
    // the value of trainingid. For functionpass the test checks that the key is there, not its
    // value.
    const std::vector<std::string> keys{"orgid",     "schoolid",      "trainingid",  "sport",       "teamname",
                                        "gamename",  "gameaddress",   "gameclass",   "startdate",   "enddate",
                                        "athletecounts", "coachcounts", "staffcounts", "remark",     "isfinished",
                                        "functionpass", "userid",     "mstaffid",    "functitle",   "mode"};
    auto saves = planRequests("trainingplan");
    ASSERT_EQ(saves.size(), 2u);  // the save, then the list
    const RecordedRequest& save = saves[0];
    EXPECT_EQ(keysOf(save), keys);
    // A trainingid of -1 marks a plan the server does not know yet. An unticked finished box goes
    // out as 0, and mode is the number of the plan type.
    const std::vector<std::pair<std::string, std::string>> values{
        {"orgid", "DEMO01"},         {"schoolid", "SCH01"},           {"trainingid", "-1"},
        {"sport", "水上训练中心"},   {"teamname", "游泳一队"},        {"gamename", "全国游泳锦标赛"},
        {"gameaddress", "杭州"},     {"gameclass", "全国锦标赛"},     {"startdate", year.toStdString() + "-10-01"},
        {"enddate", year.toStdString() + "-10-06"}, {"athletecounts", "5"}, {"coachcounts", "2"},
        {"staffcounts", "1"},        {"remark", "争取进入决赛"},      {"isfinished", "0"},
        {"userid", "13800000002"},   {"mstaffid", "S0002"},           {"functitle", "trainingplan"},
        {"mode", "2"}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(save.value(key), value) << key;
    EXPECT_FALSE(saves[1].value("functitle").empty());
    // Nine keys identify the second request as the list, reloaded after the save.
    EXPECT_EQ(keysOf(saves[1]).size(), 9u);

    // The list shows the new plan; the entry is closed, ready for the next.
    ASSERT_EQ(plans()->count(), before + 1);
    const int row = rowOfTitle(year + u8("年 全国游泳锦标赛（全国锦标赛）"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(TDM::ListItemDetail(plans()->item(row)).contains(u8("杭州"))) << TDM::ListItemDetail(plans()->item(row)).toStdString();
    // Back at -1, so that the plan just saved is no longer the one in the entry.
    EXPECT_EQ(page->SelectedPlanId, -1);
    EXPECT_FALSE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_TRUE(page->btnAdd_TrainingGame->isEnabled());
    EXPECT_FALSE(page->plTrainingGameInfo->isEnabled());
    EXPECT_FALSE(page->EditChanged);

    // The same plan changed: sent under its id, its item follows, no second plan.
    clickRow(row);
    // The server gave the plan its id, so the test reads it from the clicked row. It must be above
    // 0, as -1 would stand for a new plan again.
    const int planId = page->SelectedPlanId;
    ASSERT_GT(planId, 0);
    fill(page->edtTRainingRemark, u8("进入决赛，获第五名"));
    clickTick("chkFinished");
    server().clearRequests();
    click("btnSave_TrainingGame");
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join(u'\n').toStdString();
    saves = planRequests("trainingplan");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(keysOf(saves[0]), keys);
    EXPECT_EQ(saves[0].value("trainingid"), std::to_string(planId));
    EXPECT_EQ(saves[0].value("remark"), "进入决赛，获第五名");
    EXPECT_EQ(saves[0].value("isfinished"), "1");
    ASSERT_EQ(plans()->count(), before + 1);
    // The row is looked up again because the save reloaded the list. Its title is unchanged, since
    // neither the remark nor the finished mark is part of it; both are looked for in the detail
    // text.
    const int changed = rowOfTitle(year + u8("年 全国游泳锦标赛（全国锦标赛）"));
    ASSERT_GE(changed, 0);
    const QString detail = TDM::ListItemDetail(plans()->item(changed));
    EXPECT_TRUE(detail.contains(u8("进入决赛，获第五名"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(u8("【已完成】"))) << detail.toStdString();
    // The same id together with an unchanged count shows that the plan was updated in place and
    // not replaced by a new one.
    EXPECT_EQ(TDM::ListItemData(plans()->item(changed), "planid"), QString::number(planId));
}

TEST_F(AthleteTeamPlansTest, AFailedSaveShowsTheServersTextAndKeepsTheEntry)
{
    openGroupType("田径训练中心", 1);
    click("btnAdd_TrainingGame");
    fill(page->edtTraningTeam, u8("田径一队"));
    // The client does not check the counts: the server's text says what is wrong.
    fill(page->edtAthleteCounts, u8("十二"));
    server().clearRequests();
    click("btnSave_TrainingGame");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts()[0].contains(u8("人数必须填写整数！")))
        << DialogService::ShownTexts()[0].toStdString();
    // One request means the save alone went out. After a refusal the list is not reloaded, and the
    // entry stays open with its texts, so the user can correct the count and save again.
    EXPECT_EQ(planRequests("trainingplan").size(), 1u);
    EXPECT_TRUE(page->btnSave_TrainingGame->isEnabled());
    EXPECT_TRUE(page->plTrainingGameInfo->isEnabled());
    EXPECT_EQ(page->edtAthleteCounts->text(), u8("十二"));
    EXPECT_EQ(page->edtTraningTeam->text(), u8("田径一队"));
    EXPECT_EQ(plans()->count(), 2);
}

TEST_F(AthleteTeamPlansTest, WithoutACurrentSportTheSaveDoesNothing)
{
    openSchoolPage(true);
    ASSERT_TRUE(page->GroupSport.isEmpty());
    openType(1);
    click("btnAdd_TrainingGame");
    // The sport of the plan may be typed then, yet nothing goes out.
    EXPECT_TRUE(page->edtCoachGroup->isEnabled());
    fill(page->edtCoachGroup, u8("田径训练中心"));
    fill(page->edtTraningTeam, u8("田径一队"));
    ASSERT_TRUE(page->btnSave_TrainingGame->isEnabled());
    server().clearRequests();
    click("btnSave_TrainingGame");
    EXPECT_TRUE(planRequests("trainingplan").empty());
    // No message appears either: without a sport the save ends silently, although the button was
    // open and the sport field filled. What counts is the page's current sport, not the text typed
    // into the plan.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// ---- the row menu ----------------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, TheRowMenuCarriesTheKindOfThePlanTypeShown)
{
    struct Case {
        int type;
        int kind;
    };
    openGroupType("田径训练中心", 1);
    // The kinds are 11, 12 and 14. The third does not follow from the type number plus 10, so the
    // kind has to be assigned for each type.
    for (const Case c : {Case{1, 11}, Case{2, 12}, Case{3, 14}}) {
        SCOPED_TRACE(c.type);
        openType(c.type);
        // The row button.
        page->SetDeleteKind(0);
        pressRowButton(0);
        EXPECT_EQ(page->DeleteKind(), c.kind);
        ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        // The menu is closed before the next way is tried; otherwise the next wait would find it
        // still visible and pass without a new opening.
        page->pmDeleteList->close();
        // A double-click on a row.
        page->SetDeleteKind(0);
        QListWidgetItem* item = planRow(1);
        QTest::mouseDClick(plans()->viewport(), Qt::LeftButton, {},
                           plans()->visualItemRect(item).topLeft() + QPoint(20, 6));
        EXPECT_EQ(page->DeleteKind(), c.kind);
        ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        page->pmDeleteList->close();
        // The right click, whatever list set the kind last.
        page->SetDeleteKind(7);
        const QPoint at = plans()->visualItemRect(planRow(0)).center();
        // The context menu event is built and sent directly to the viewport. It needs the position
        // twice, within the viewport and on the screen.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, plans()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(plans()->viewport(), &menu);
        EXPECT_EQ(page->DeleteKind(), c.kind);
        ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        page->pmDeleteList->close();
        // Entering the list.
        page->SetDeleteKind(0);
        // The focus is first moved to another list. If the plan list already had it, entering
        // would raise no focus event and the kind would stay 0.
        PageDrive::enterField(page->ListAthletes);
        PageDrive::enterField(plans());
        EXPECT_EQ(page->DeleteKind(), c.kind);
    }
}

TEST_F(AthleteTeamPlansTest, AnIncomingPlanIsDeletedThroughTheRowMenu)
{
    openGroupType("水上训练中心", 3);
    ASSERT_EQ(plans()->count(), 1);
    // Read before the deletion, because the row is gone when the request is checked.
    const QString planId = TDM::ListItemData(planRow(0), "planid");
    pressRowButton(0);
    ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
    // The question comes up while the menu item is being handled, so its answer must be waiting
    // beforehand.
    DialogService::PushAnswer(DialogService::Yes);
    server().clearRequests();
    clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{u8("继续操作将删除该项外来训练记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")});
    const auto deletes = planRequests("deletetrainingplan");
    ASSERT_EQ(deletes.size(), 1u);
    // The deletion sends the plan's id as resultid, whereas the save sends it as trainingid.
    EXPECT_EQ(deletes[0].value("resultid"), planId.toStdString());
    EXPECT_EQ(deletes[0].value("schoolid"), "SCH01");
    // Reloaded from the stand-in: the plan is gone.
    EXPECT_EQ(planRequests("trainingplan").size(), 1u);
    EXPECT_EQ(plans()->count(), 0);
    EXPECT_EQ(page->lbTitle_TrainingGame->text(), u8("水上训练中心 外来训练单位登记"));
}

// ---- the planned games ---------------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, ThisYearsOutGamePlansAreThePlannedGames)
{
    // No group is chosen and no plan type opened: the planned games are there once the page is
    // open, and they come from athletics and swimming alike.
    openSchoolPage(true);
    const QStringList games{u8("省青少年田径锦标赛"), u8("全国青少年游泳冠军赛")};
    QStringList offered;
    for (int i = 0; i < page->edtResult_GameName->count(); ++i)
        offered << page->edtResult_GameName->itemText(i);
    EXPECT_EQ(offered, games);
    // The classes and addresses run parallel to the offered names, so the order matters: index 0
    // is 省青少年田径锦标赛 with 省级锦标赛 and 省体育中心. A list sorted or filtered on its own would give a game
    // the wrong class or place.
    EXPECT_EQ(page->PlanGameClasses, (QStringList{u8("省级锦标赛"), u8("全国青年赛(含青运会)")}));
    EXPECT_EQ(page->PlanGameAddresses, (QStringList{u8("省体育中心"), u8("国家游泳中心")}));
    // Last year's plans and the other types are no planned games.
    EXPECT_FALSE(offered.contains(u8("全国田径大奖赛")));
}

// ---- a look at each type ---------------------------------------------------------------------

TEST_F(AthleteTeamPlansTest, EachTypeShowsItsDemoRows)
{
    openGroupType("田径训练中心", 1);
    // Unset, no picture is written. When set, the value is the start of a path to which the type
    // and the ending are added: a value of shot_ gives shot_1.png, shot_2.png and shot_3.png.
    const char* shots = std::getenv("TEAM_PLANS_SHOT");
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        openType(type);
        ASSERT_GT(plans()->count(), 0);
        clickRow(0);
        EXPECT_FALSE(page->edtTraningTeam->text().isEmpty());
        // Every caption fits its label.
        for (QLabel* label : page->plTrainingGameInfo->findChildren<QLabel*>())
            if (label->isVisible())
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        if (shots)
            page->window()->grab().save(QString::fromLocal8Bit(shots) + QString::number(type) + ".png");
    }
}

}  // namespace
