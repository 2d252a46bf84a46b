// The national-team training tab against the demo database, as a
// training-base school's user: the two commands and their lists, new and
// changed records saved with their keys in order, a coach's record under the
// coach's staff id, the row click, the edit tracking, the end of a training
// with its question, and the row menu.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using devserver::Reply;
using devserver::Role;

namespace {

const QString kTrainingThisYear = QString::number(QDate::currentDate().year());
const QString kTrainingLastYear = QString::number(QDate::currentDate().year() - 1);

const std::vector<std::string> kTrainingSaveKeys{"orgid",        "athleteid", "trainingid", "trainingtype", "teamname",
                                         "startdate",    "enddate",   "address",    "remark",       "functionpass",
                                         "userid",       "mstaffid",  "functitle",  "mode"};

class AthleteTrainingTest : public AthleteSchoolDemoFixture {
protected:
    void SetUp() override
    {
        AthleteSchoolDemoFixture::SetUp();
        logInAsSchoolUser(6);
    }

    // The school's athletes of a sport, listed with the query button; code 3 may change records.
    void openSchoolPage(int code = 3, const char* sport = "田径")
    {
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, code == 3, false, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        page->cmbSport->setEditText(u8(sport));
        click("btnQuery");
    }

    void pickAthlete(const char* athleteId)
    {
        page->TabControl1->setCurrentWidget(page->tbEntry);
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") != athleteId)
                continue;
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
            return;
        }
        FAIL() << athleteId << " is not listed";
    }

    // "国家队集训登记" of the team menu.
    void athleteCommand()
    {
        click("btnTeamManage");
        clickMenuItem(page->pmTeamManage, "mTraining_Nation");
    }

    QTreeWidgetItem* treeItem(const char* start) const
    {
        for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
            if ((*it)->text(0).startsWith(u8(start)))
                return *it;
        return nullptr;
    }

    void clickTree(const char* start, bool twice = false)
    {
        QTreeWidget* tree = page->treeCoachs;
        tree->expandAll();
        QTreeWidgetItem* item = treeItem(start);
        ASSERT_TRUE(item) << start;
        tree->scrollToItem(item);
        // The tree lays its items out late; the item is clicked where it is shown.
        tree->doItemsLayout();
        const QPoint at = tree->visualItemRect(item).center();
        // A double-click begins as a click: the tree takes the item first.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // "教练员集训登记" of the coach tree's context menu, opened on the chosen item.
    void coachCommand()
    {
        QTreeWidget* tree = page->treeCoachs;
        ASSERT_TRUE(tree->currentItem());
        const QPoint at = tree->visualItemRect(tree->currentItem()).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        clickMenuItem(page->findChild<QMenu*>(QStringLiteral("pmReport_School_Coach")), "mTraining_Coach");
    }

    // Whether that menu, opened on the chosen item, offers "教练员集训登记" (only on a coach).
    bool coachCommandOffered()
    {
        QTreeWidget* tree = page->treeCoachs;
        const QPoint at = tree->visualItemRect(tree->currentItem()).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        auto* menu = page->findChild<QMenu*>(QStringLiteral("pmReport_School_Coach"));
        const bool offered = menu->findChild<QAction*>(QStringLiteral("mTraining_Coach"))->isEnabled();
        menu->close();
        return offered;
    }

    QListWidgetItem* row(const char* person) const
    {
        for (int i = 0; i < page->ListTraining->count(); ++i)
            if (TDM::ListItemData(page->ListTraining->item(i), "athleteid") == person)
                return page->ListTraining->item(i);
        return nullptr;
    }

    void clickRow(const char* person)
    {
        QListWidgetItem* item = row(person);
        ASSERT_TRUE(item) << person;
        page->ListTraining->scrollToItem(item);
        QTest::mouseClick(page->ListTraining->viewport(), Qt::LeftButton, {},
                          page->ListTraining->visualItemRect(item).topLeft() + QPoint(20, 6));
    }

    void pressRowButton(const char* person)
    {
        QListWidgetItem* item = row(person);
        ASSERT_TRUE(item) << person;
        const QRect button = page->ListTraining->buttonRect(item);
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseClick(page->ListTraining->viewport(), Qt::LeftButton, {}, button.center());
    }

    // Enters the field, types and leaves it for the next, as the user does.
    void fill(QLineEdit* edit, const QString& text)
    {
        PageDrive::enterField(edit);
        PageDrive::type(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    std::vector<devserver::RecordedRequest> sent(const char* functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    QStringList personsListed() const
    {
        QStringList out;
        for (int i = 0; i < page->ListTraining->count(); ++i)
            out << TDM::ListItemData(page->ListTraining->item(i), "athleteid");
        return out;
    }

    QStringList shownTexts() const { return DialogService::ShownTexts(); }
};

}  // namespace


// The team menu's command opens the tab on the shown athlete's sport and
// starts a record of that athlete; on the open tab it only starts a record.
TEST_F(AthleteTrainingTest, TheAthleteCommandListsTheSportAndStartsTheAthletesRecord)
{
    openSchoolPage();
    pickAthlete("A00012");
    server().clearRequests();
    athleteCommand();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    EXPECT_EQ(page->TabControl1->tabText(page->TabControl1->indexOf(page->tabTraining)), u8("集训"));

    const auto lists = sent("traininglist");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].keys(), (std::vector<std::string>{"orgid", "schoolid", "mode", "sport", "resultyear",
                                                         "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(lists[0].value("schoolid"), "SCH01");
    EXPECT_EQ(lists[0].value("mode"), "0");
    EXPECT_EQ(lists[0].value("sport"), "田径");
    EXPECT_EQ(lists[0].value("resultyear"), "");
    // Every record of the school's sport, not only the shown athlete's.
    EXPECT_EQ(personsListed(), (QStringList{"A00012", "A00036", "A00024"}));
    EXPECT_EQ(page->ListTraining->itemButtonText(page->ListTraining->item(0)), u8("操作"));
    EXPECT_EQ(page->ListTraining->item(0)->text(), u8("汪昊  【国家队集训】  国家青年田径队"));
    EXPECT_EQ(page->lbTitle_Training->text(), u8("田径 国家队集训情况(运动员)"));

    // A new record of the shown athlete.
    EXPECT_EQ(page->TrainingPersonKind, 0);
    EXPECT_EQ(page->TrainingPersonId, "A00012");
    EXPECT_EQ(page->SelectedTrainingId, -1);
    EXPECT_EQ(page->edtTraining_Name->text(), u8("汪昊"));
    EXPECT_FALSE(page->edtTraining_Name->isEnabled());
    EXPECT_EQ(page->cmbTrainingType->currentText(), u8("国家队集训"));
    EXPECT_FALSE(page->cmbTrainingType->isEnabled());
    for (QLineEdit* edit : {page->edtTeamName, page->edtTraining_Address, page->edtTraining_Remark,
                            static_cast<QLineEdit*>(page->edtTraining_StartDate),
                            static_cast<QLineEdit*>(page->edtTraining_EndDate)}) {
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->isReadOnly()) << edit->objectName().toStdString();
    }
    EXPECT_FALSE(page->chkTraining_Finished->isChecked());
    EXPECT_FALSE(page->chkTraining_Finished->isEnabled());
    EXPECT_FALSE(page->btnSave_Training->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Coach->isEnabled());

    // What the user reads on the tab.
    QStringList captions;
    for (QLabel* label : page->plTrainingInfo->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"姓名", "集训类别", "集训队名称", "集训地点", "起始日期", "截止日期", "备注及集训说明"})
        EXPECT_TRUE(captions.contains(u8(caption))) << caption;
    EXPECT_EQ(page->chkTraining_Finished->text(), u8("标记完成返回"));
    EXPECT_EQ(page->btnSave_Training->text(), u8("保存资料"));
    EXPECT_EQ(page->btnAdd_Training_Athlete->text(), u8("添加运动员集训"));
    EXPECT_EQ(page->btnAdd_Training_Coach->text(), u8("添加教练员集训"));

    // On the open tab the list stays as it is.
    clickRow("A00036");
    server().clearRequests();
    athleteCommand();
    EXPECT_TRUE(sent("traininglist").empty());
    EXPECT_EQ(personsListed().size(), 3);
    EXPECT_EQ(page->TrainingPersonId, "A00012");
    EXPECT_EQ(page->edtTraining_Name->text(), u8("汪昊"));
    EXPECT_TRUE(page->edtTeamName->text().isEmpty());
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

// New and changed records of athletes: the keys in their order, and the list
// that follows from the stand-in's table.
TEST_F(AthleteTrainingTest, AthleteRecordsAreSavedWithTheirKeysInOrderAndListed)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    fill(page->edtTeamName, u8("国家U18田径队"));
    fill(page->edtTraining_Address, u8("北京 #2/训练馆"));
    PageDrive::enterField(page->edtTraining_StartDate);
    PageDrive::pickDate(page->edtTraining_StartDate, QDate(QDate::currentDate().year(), 5, 6));
    QTest::keyClick(page->edtTraining_StartDate, Qt::Key_Tab);
    fill(page->edtTraining_Remark, u8("  冬训 100%  "));
    ASSERT_TRUE(page->btnSave_Training->isEnabled());
    server().clearRequests();
    click("btnSave_Training");
    ASSERT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();

    auto saves = sent("settraining");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), kTrainingSaveKeys);
    EXPECT_EQ(saves[0].value("orgid"), "DEMO01");
    EXPECT_EQ(saves[0].value("athleteid"), "A00012");
    EXPECT_EQ(saves[0].value("trainingid"), "-1");
    EXPECT_EQ(saves[0].value("trainingtype"), "国家队集训");
    EXPECT_EQ(saves[0].value("teamname"), "国家U18田径队");
    EXPECT_EQ(saves[0].value("startdate"), (kTrainingThisYear + u8("-05-06")).toStdString());
    EXPECT_EQ(saves[0].value("enddate"), "");
    EXPECT_EQ(saves[0].value("address"), "北京 #2/训练馆");
    EXPECT_EQ(saves[0].value("remark"), "冬训 100%");
    // The pass is read again before the write.
    EXPECT_EQ(saves[0].value("functionpass"), "F0002-7d793037a0760186");
    EXPECT_EQ(saves[0].value("mstaffid"), "S0002");
    EXPECT_EQ(saves[0].value("functitle"), "settraining");
    EXPECT_EQ(saves[0].value("mode"), "0");

    // Saved: the list reloaded with it, nothing open, nothing to save twice.
    ASSERT_EQ(sent("traininglist").size(), 1u);
    EXPECT_EQ(sent("traininglist")[0].value("sport"), "田径");
    ASSERT_EQ(personsListed().count("A00012"), 2);
    EXPECT_TRUE(page->TrainingPersonId.isEmpty());
    EXPECT_FALSE(page->btnSave_Training->isEnabled());
    EXPECT_TRUE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_TRUE(page->btnAdd_Training_Coach->isEnabled());
    EXPECT_TRUE(page->edtTeamName->isReadOnly());

    // The saved record opened, changed and saved under its id.
    QListWidgetItem* saved = nullptr;
    for (int i = 0; i < page->ListTraining->count(); ++i)
        if (TDM::ListItemData(page->ListTraining->item(i), "teamname") == u8("国家U18田径队"))
            saved = page->ListTraining->item(i);
    ASSERT_TRUE(saved);
    const QString id = TDM::ListItemData(saved, "trainingid");
    QTest::mouseClick(page->ListTraining->viewport(), Qt::LeftButton, {},
                      page->ListTraining->visualItemRect(saved).topLeft() + QPoint(20, 6));
    ASSERT_EQ(page->SelectedTrainingId, id.toInt());
    EXPECT_EQ(page->edtTraining_Address->text(), u8("北京 #2/训练馆"));
    fill(page->edtTeamName, u8("国家青年田径队"));
    server().clearRequests();
    click("btnSave_Training");
    saves = sent("settraining");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), kTrainingSaveKeys);
    EXPECT_EQ(saves[0].value("trainingid"), id.toStdString());
    EXPECT_EQ(saves[0].value("athleteid"), "A00012");
    EXPECT_EQ(saves[0].value("teamname"), "国家青年田径队");
    EXPECT_EQ(saves[0].value("startdate"), (kTrainingThisYear + u8("-05-06")).toStdString());
    EXPECT_EQ(saves[0].value("mode"), "0");
    EXPECT_EQ(personsListed().count("A00012"), 2);
    int changed = 0;
    for (int i = 0; i < page->ListTraining->count(); ++i)
        if (TDM::ListItemData(page->ListTraining->item(i), "trainingid") == id) {
            EXPECT_EQ(TDM::ListItemData(page->ListTraining->item(i), "teamname"), u8("国家青年田径队"));
            ++changed;
        }
    EXPECT_EQ(changed, 1);
}

// A coach's record starts from the coach chosen in the tree and is saved
// under the coach's staff id.
TEST_F(AthleteTrainingTest, ACoachsRecordIsSavedUnderTheCoachsStaffId)
{
    openSchoolPage();
    clickTree("周文斌");
    ASSERT_EQ(page->CoachFilter, "S0101");
    server().clearRequests();
    coachCommand();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    auto lists = sent("traininglist");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].value("mode"), "1");
    EXPECT_EQ(lists[0].value("sport"), "田径训练中心");
    EXPECT_EQ(personsListed(), QStringList{"S0101"});
    EXPECT_EQ(page->lbTitle_Training->text(), u8("田径训练中心 国家队集训情况(教练员)"));
    EXPECT_EQ(page->TrainingPersonKind, 1);
    EXPECT_EQ(page->TrainingPersonId, "S0101");
    EXPECT_EQ(page->edtTraining_Name->text(), u8("周文斌"));
    EXPECT_EQ(page->cmbTrainingType->currentText(), u8("国家队集训"));
    EXPECT_TRUE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Coach->isEnabled());

    fill(page->edtTeamName, u8("国家少年田径队"));
    server().clearRequests();
    click("btnSave_Training");
    ASSERT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    auto saves = sent("settraining");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), kTrainingSaveKeys);
    EXPECT_EQ(saves[0].value("athleteid"), "S0101");
    EXPECT_EQ(saves[0].value("trainingid"), "-1");
    EXPECT_EQ(saves[0].value("teamname"), "国家少年田径队");
    EXPECT_EQ(saves[0].value("mode"), "1");
    // Kept under the coach's training group, so the group's list shows it.
    EXPECT_EQ(personsListed(), (QStringList{"S0101", "S0101"}));

    // The seeded record changed: its row names the coach and keeps the kind.
    clickRow("S0101");
    EXPECT_EQ(page->edtTraining_Name->text(), u8("周文斌"));
    EXPECT_EQ(page->TrainingPersonKind, 1);
    const std::string id = TDM::ListItemData(page->ListTraining->currentItem(), "trainingid").toStdString();
    fill(page->edtTraining_Remark, u8("主教练"));
    server().clearRequests();
    click("btnSave_Training");
    saves = sent("settraining");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].keys(), kTrainingSaveKeys);
    EXPECT_EQ(saves[0].value("athleteid"), "S0101");
    EXPECT_EQ(saves[0].value("trainingid"), id);
    EXPECT_EQ(saves[0].value("remark"), "主教练");
    EXPECT_EQ(saves[0].value("mode"), "1");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

// Nobody to start a record of: no athlete shown, no coach chosen, or the
// group mark of a double-clicked group in place of a coach.
TEST_F(AthleteTrainingTest, WithoutAPersonTheCommandsSayWhoIsMissing)
{
    openSchoolPage(3, "无此项目");
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    clickTree("田径训练中心");
    ASSERT_TRUE(page->CoachFilter.isEmpty());
    athleteCommand();
    EXPECT_EQ(shownTexts(), QStringList{u8("请先选择运动员！")});
    EXPECT_FALSE(coachCommandOffered());

    // A coach's record needs no athlete; an athlete's record of nobody cannot be typed or saved.
    clickTree("周文斌");
    coachCommand();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    click("btnAdd_Training_Athlete");
    EXPECT_TRUE(page->TrainingPersonId.isEmpty());
    EXPECT_EQ(page->TrainingPersonKind, 0);
    EXPECT_TRUE(page->edtTraining_Name->text().isEmpty());
    EXPECT_TRUE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_TRUE(page->edtTeamName->isReadOnly());
    EXPECT_FALSE(page->btnSave_Training->isEnabled());

    page->TabControl1->setCurrentWidget(page->tbEntry);
    clickTree("田径训练中心", true);
    ASSERT_EQ(page->CoachFilter, "XX");
    DialogService::ClearShownTexts();
    server().clearRequests();
    EXPECT_FALSE(coachCommandOffered());
    EXPECT_NE(page->TabControl1->currentWidget(), page->tabTraining);
    EXPECT_TRUE(sent("traininglist").empty());

    // On the tab, the coach's Add refuses the group mark too and keeps the open record.
    page->cmbSport->setEditText(u8("田径"));
    click("btnQuery");
    pickAthlete("A00012");
    athleteCommand();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    clickRow("A00036");
    clickTree("田径训练中心", true);
    ASSERT_EQ(page->CoachFilter, "XX");
    ASSERT_TRUE(page->btnAdd_Training_Coach->isEnabled());
    DialogService::ClearShownTexts();
    click("btnAdd_Training_Coach");
    EXPECT_EQ(shownTexts(), QStringList{u8("请先选择教练员！")});
    EXPECT_EQ(page->TrainingPersonId, "A00036");
    EXPECT_EQ(page->TrainingPersonKind, 0);
    EXPECT_EQ(page->edtTraining_Name->text(), u8("崔鑫"));
}

// A row fills the entry from what the list keeps with it, the person's name
// included; a changed entry refuses another row and a new record.
TEST_F(AthleteTrainingTest, ARowShowsItsRecordAndIsRefusedWhileTheEntryIsChanged)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    clickRow("A00036");
    const QListWidgetItem* shown = row("A00036");
    EXPECT_EQ(page->SelectedTrainingId, TDM::ListItemData(shown, "trainingid").toInt());
    EXPECT_EQ(page->TrainingPersonId, "A00036");
    EXPECT_EQ(page->edtTraining_Name->text(), u8("崔鑫"));
    EXPECT_EQ(page->cmbTrainingType->currentText(), u8("短期集训"));
    EXPECT_EQ(page->edtTeamName->text(), u8("国家田径少年集训队"));
    EXPECT_EQ(page->edtTraining_Address->text(), u8("昆明海埂训练基地"));
    EXPECT_EQ(page->edtTraining_StartDate->dateText(), kTrainingThisYear + u8("-01-10"));
    EXPECT_EQ(page->edtTraining_EndDate->dateText(), kTrainingThisYear + u8("-02-28"));
    EXPECT_EQ(page->edtTraining_Remark->text(), u8("冬训"));
    EXPECT_FALSE(page->chkTraining_Finished->isChecked());
    EXPECT_TRUE(page->chkTraining_Finished->isEnabled());
    EXPECT_FALSE(page->edtTeamName->isReadOnly());
    EXPECT_FALSE(page->btnSave_Training->isEnabled());
    EXPECT_TRUE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_TRUE(page->btnAdd_Training_Coach->isEnabled());

    // An ended training cannot be reopened here.
    clickRow("A00024");
    EXPECT_EQ(page->edtTraining_Name->text(), u8("姚泽宇"));
    EXPECT_EQ(page->edtTraining_StartDate->dateText(), kTrainingLastYear + u8("-04-01"));
    EXPECT_TRUE(page->chkTraining_Finished->isChecked());
    EXPECT_FALSE(page->chkTraining_Finished->isEnabled());
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();

    fill(page->edtTraining_Remark, u8("提前返校"));
    ASSERT_TRUE(page->btnSave_Training->isEnabled());
    clickRow("A00012");
    EXPECT_EQ(shownTexts(), QStringList{u8("请先保存已修改信息！")});
    EXPECT_EQ(page->TrainingPersonId, "A00024");
    EXPECT_EQ(page->edtTraining_Remark->text(), u8("提前返校"));
    EXPECT_FALSE(page->btnAdd_Training_Athlete->isEnabled());

    // The team menu's command asks before it empties the changed entry.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::No);
    athleteCommand();
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith(u8("尚有修改的资料未保存！"))) << shownTexts()[0].toStdString();
    EXPECT_EQ(page->TrainingPersonId, "A00024");
    EXPECT_EQ(page->edtTraining_Remark->text(), u8("提前返校"));
    DialogService::PushAnswer(DialogService::Yes);
    athleteCommand();
    EXPECT_EQ(page->TrainingPersonId, "A00012");
    EXPECT_TRUE(page->edtTraining_Remark->text().isEmpty());
    EXPECT_FALSE(page->btnSave_Training->isEnabled());
}

// Entering a field opens the edit, a change marks it and leaving the changed
// field opens the save and closes both Adds; what the page writes is no change.
TEST_F(AthleteTrainingTest, LeavingAChangedFieldOpensTheSave)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    PageDrive::enterField(page->edtTeamName);
    QTest::keyClick(page->edtTeamName, Qt::Key_Tab);
    EXPECT_FALSE(page->btnSave_Training->isEnabled());

    struct Case {
        const char* field;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"edtTeamName", [&] { PageDrive::type(page->edtTeamName, u8("国家队")); }},
        {"edtTraining_Address", [&] { PageDrive::type(page->edtTraining_Address, u8("北京")); }},
        {"edtTraining_Remark", [&] { PageDrive::type(page->edtTraining_Remark, u8("备注")); }},
        {"edtTraining_StartDate", [&] { PageDrive::pickDate(page->edtTraining_StartDate, QDate(2026, 3, 1)); }},
        {"edtTraining_EndDate", [&] { PageDrive::pickDate(page->edtTraining_EndDate, QDate(2026, 9, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        DialogService::PushAnswer(DialogService::Yes);
        athleteCommand();
        ASSERT_FALSE(page->btnSave_Training->isEnabled());
        QWidget* field = page->findChild<QWidget*>(c.field);
        PageDrive::enterField(field);
        c.change();
        EXPECT_TRUE(page->EditChanged);
        EXPECT_FALSE(page->btnSave_Training->isEnabled());
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_TRUE(page->btnSave_Training->isEnabled());
        EXPECT_FALSE(page->btnAdd_Training_Athlete->isEnabled());
        EXPECT_FALSE(page->btnAdd_Training_Coach->isEnabled());
    }

    // A row written into the entry, then a field entered and left: nothing to save.
    DialogService::PushAnswer(DialogService::Yes);
    athleteCommand();
    PageDrive::enterField(page->edtTraining_Remark);
    clickRow("A00036");
    PageDrive::enterField(page->edtTeamName);
    QTest::keyClick(page->edtTeamName, Qt::Key_Tab);
    EXPECT_FALSE(page->EditChanged);
    EXPECT_FALSE(page->btnSave_Training->isEnabled());
    EXPECT_TRUE(page->btnAdd_Training_Coach->isEnabled());
}

// Ticking the finished box of an open training asks once; No sends nothing,
// Yes ends it on the server and the list shows it ended.
TEST_F(AthleteTrainingTest, EndingATrainingAsksFirst)
{
    const QString question =
        u8("继续操作将设置结束该项集训，返回本单位！\r\r操作以后不可恢复，请谨慎操作！\r\r是否继续操作？");
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    clickRow("A00036");
    const std::string id = TDM::ListItemData(row("A00036"), "trainingid").toStdString();
    server().clearRequests();
    DialogService::PushAnswer(DialogService::No);
    clickTick("chkTraining_Finished");
    EXPECT_EQ(shownTexts(), QStringList{question});
    EXPECT_TRUE(page->chkTraining_Finished->isChecked());
    EXPECT_TRUE(sent("endtraining").empty());

    // Taking the tick away asks nothing and sends nothing.
    clickTick("chkTraining_Finished");
    EXPECT_FALSE(page->chkTraining_Finished->isChecked());
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(sent("endtraining").empty());

    // The session's pass, not a refreshed one.
    DM->Login.functionpass = "FP-SESSION";
    DialogService::PushAnswer(DialogService::Yes);
    clickTick("chkTraining_Finished");
    EXPECT_EQ(shownTexts(), (QStringList{question, question}));
    const auto ends = sent("endtraining");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].keys(), (std::vector<std::string>{"orgid", "schoolid", "resultid", "functionpass", "userid",
                                                        "mstaffid", "functitle"}));
    EXPECT_EQ(ends[0].value("schoolid"), "SCH01");
    EXPECT_EQ(ends[0].value("resultid"), id);
    EXPECT_EQ(ends[0].value("functionpass"), "FP-SESSION");
    ASSERT_EQ(sent("traininglist").size(), 1u);
    ASSERT_TRUE(row("A00036"));
    EXPECT_EQ(TDM::ListItemData(row("A00036"), "isfinished"), "1");
    EXPECT_TRUE(TDM::ListItemDetail(row("A00036")).contains(u8("已结束返回")));
    EXPECT_FALSE(page->chkTraining_Finished->isEnabled());
}

// A refused save or end shows the server's text and keeps the entry as it was.
TEST_F(AthleteTrainingTest, ARefusedWriteShowsWhyAndKeepsTheEntry)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    fill(page->edtTraining_Address, u8("北京"));
    click("btnSave_Training");
    EXPECT_EQ(shownTexts(), QStringList{u8("集训队名称不能为空！")});
    EXPECT_TRUE(page->btnSave_Training->isEnabled());
    EXPECT_EQ(page->TrainingPersonId, "A00012");
    EXPECT_EQ(page->edtTraining_Address->text(), u8("北京"));
    fill(page->edtTeamName, u8("国家青年田径队"));
    DialogService::ClearShownTexts();
    click("btnSave_Training");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(personsListed().count("A00012"), 2);

    clickRow("A00036");
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-1, "没有结束权限！"),
                        "endtraining");
    DialogService::PushAnswer(DialogService::Yes);
    clickTick("chkTraining_Finished");
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_EQ(shownTexts()[1], u8("没有结束权限！"));
    EXPECT_EQ(page->TrainingPersonId, "A00036");
    EXPECT_EQ(TDM::ListItemData(row("A00036"), "isfinished"), "0");
}

// The row button, a double-click and a right click mark the list's delete
// kind 21; the button and the double-click open the menu in edit mode 3 only.
TEST_F(AthleteTrainingTest, TheRowMenuServesDeleteKind21)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    auto closeMenu = [&] {
        page->pmDeleteList->hide();
        QApplication::setActiveWindow(page->window());
    };
    page->SetDeleteKind(7);
    pressRowButton("A00036");
    EXPECT_EQ(page->DeleteKind(), 21);
    EXPECT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
    closeMenu();

    page->SetDeleteKind(7);
    const QPoint at = page->ListTraining->visualItemRect(row("A00024")).center();
    QTest::mouseDClick(page->ListTraining->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(page->DeleteKind(), 21);
    EXPECT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
    closeMenu();

    // A right click gives the menu this list's kind whatever list set one last.
    page->SetDeleteKind(13);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page->ListTraining->viewport()->mapToGlobal(at));
    QApplication::sendEvent(page->ListTraining->viewport(), &event);
    EXPECT_EQ(page->DeleteKind(), 21);
    EXPECT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
    closeMenu();
}

// Viewing only: the command starts no record, rows open read-only and neither
// the row button nor a double-click opens the menu.
TEST_F(AthleteTrainingTest, InViewModeRowsOpenReadOnly)
{
    openSchoolPage(9);
    ASSERT_EQ(page->PageEditMode, 4);
    pickAthlete("A00012");
    athleteCommand();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabTraining);
    EXPECT_FALSE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Coach->isEnabled());
    EXPECT_TRUE(page->TrainingPersonId.isEmpty());
    EXPECT_TRUE(page->edtTeamName->isReadOnly());

    clickRow("A00036");
    EXPECT_EQ(page->edtTeamName->text(), u8("国家田径少年集训队"));
    for (QLineEdit* edit : {page->edtTeamName, page->edtTraining_Address, page->edtTraining_Remark,
                            static_cast<QLineEdit*>(page->edtTraining_StartDate),
                            static_cast<QLineEdit*>(page->edtTraining_EndDate)})
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    EXPECT_FALSE(page->chkTraining_Finished->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(page->btnAdd_Training_Coach->isEnabled());

    pressRowButton("A00036");
    QTest::mouseDClick(page->ListTraining->viewport(), Qt::LeftButton, {},
                       page->ListTraining->visualItemRect(row("A00024")).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(page->DeleteKind(), 21);
    EXPECT_FALSE(page->pmDeleteList->isVisible());
}

// The row delete of the opened record: asked first, then gone from the table and the list.
TEST_F(AthleteTrainingTest, AnOpenedRecordIsDeletedThroughTheRowMenu)
{
    openSchoolPage();
    pickAthlete("A00012");
    athleteCommand();
    clickRow("A00036");
    const std::string id = TDM::ListItemData(row("A00036"), "trainingid").toStdString();
    pressRowButton("A00036");
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    clickMenuItem(page->pmDeleteList, "mDeleteListItem");
    EXPECT_EQ(shownTexts(),
              QStringList{u8("继续操作将删除该项集训记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")});
    const auto deletes = sent("deletetraining");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].value("resultid"), id);
    EXPECT_EQ(deletes[0].value("schoolid"), "SCH01");
    EXPECT_EQ(personsListed(), (QStringList{"A00012", "A00024"}));
    EXPECT_TRUE(page->TrainingPersonId.isEmpty());
}
