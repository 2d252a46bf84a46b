// Menu items and buttons that did nothing in some state, as a user reaches
// them: the template pick of the test and outline pages after another page
// set the list up, a school coach's test types (through the real report
// library), and the register result search with no athlete chosen.
#include "MenuWalkSupport.h"

#include "DataModule.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "ULogin.h"
#include "UForm_Athlete.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class MenuItemPapersTest : public MenuWalkTest {
protected:
    QPushButton* athleteButton(const char* name) const
    {
        return athlete->LayoutForm->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The page's sport chosen and queried (a school manager must choose one).
    void queryAthletes(const char* sport)
    {
        if (sport) {
            const int at = athlete->cmbSport->findText(QString::fromUtf8(sport));
            ASSERT_GE(at, 0) << sport;
            PageDrive::chooseItem(athlete->cmbSport, at);
        }
        QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
        ASSERT_GT(athlete->ListAthletes->count(), 2) << takeMessages().join('|').toStdString();
        takeMessages();
    }

    // A row's tick box clicked; its athlete's name.
    QString tickRow(int row)
    {
        TItemListView* list = athlete->ListAthletes;
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkRect(item).center());
        EXPECT_EQ(item->checkState(), Qt::Checked) << row;
        return item->text().section(QLatin1Char('\t'), 0, 0).section(QLatin1Char(' '), 0, 0);
    }

    // The first type of the box chosen, and the first item box it shows ticked.
    void chooseTypeAndItem(QComboBox* types, const QList<QCheckBox*>& items)
    {
        ASSERT_GT(types->count(), 0) << types->objectName().toStdString() << " offers no type";
        PageDrive::chooseItem(types, 0);
        QCheckBox* first = nullptr;
        for (QCheckBox* box : items)
            if (box->isVisible() && !first)
                first = box;
        ASSERT_NE(first, nullptr) << "the type shows no item";
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, first->height() / 2));
        ASSERT_TRUE(first->isChecked());
    }

    // The test template's PDF, written since the mark and handed to the user.
    QString testTemplateText(const QDateTime& mark)
    {
        const QString pdf = pdfWrittenSince(mark);
        EXPECT_FALSE(pdf.isEmpty());
        return pdf.isEmpty() ? QString() : ExportedText(pdf);
    }
};

// 选择模版要打印的运动员 ticks the list on the test page and again on the
// outline page opened after it; the templates print the ticked athletes only.
TEST_F(MenuItemPapersTest, TheTemplatePickTicksTheListOnEveryOpeningOfTheTestAndOutlinePages)
{
    logIn("13800000002");
    press("btnResult_Test");
    ASSERT_NO_FATAL_FAILURE(queryAthletes("乒乓球"));
    chooseFrom(athleteButton("btnReport_Test"), "mSelectAthlete_Test");
    ASSERT_TRUE(athlete->ListAthletes->checkMode());
    const QString first = tickRow(0), second = tickRow(1);
    const QString left = athlete->ListAthletes->item(2)->text().section(QLatin1Char('\t'), 0, 0).section(' ', 0, 0);
    ASSERT_NO_FATAL_FAILURE(chooseTypeAndItem(athlete->cmbTestTypes, athlete->TestChecks));
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    chooseFrom(athleteButton("btnReport_Test"), "mReport_Test_Template");
    const QString sheet = testTemplateText(mark);
    EXPECT_TRUE(sheet.contains(first) && sheet.contains(second)) << sheet.left(400).toStdString();
    EXPECT_FALSE(sheet.contains(left)) << left.toStdString();
    EXPECT_FALSE(athlete->ListAthletes->checkMode());

    // Picked again, then the outline page opened: its own pick ticks the list afresh.
    chooseFrom(athleteButton("btnReport_Test"), "mSelectAthlete_Test");
    ASSERT_TRUE(athlete->ListAthletes->checkMode());
    press("btnResult_Outline");
    ASSERT_NO_FATAL_FAILURE(queryAthletes("乒乓球"));
    chooseFrom(athleteButton("btnReport_Outline"), "mSelectAthlete_Outline");
    ASSERT_TRUE(athlete->ListAthletes->checkMode());
    const QString ticked = tickRow(1);
    const QString other = athlete->ListAthletes->item(0)->text().section(QLatin1Char('\t'), 0, 0).section(' ', 0, 0);
    ASSERT_NO_FATAL_FAILURE(chooseTypeAndItem(athlete->cmbOutlineTypes, athlete->OutlineChecks));
    const TShownPaper before = ShownPaper();
    chooseFrom(athleteButton("btnReport_Outline"), "mResport_Outline_Template");
    const TShownPaper outline = nextPaper(before);
    EXPECT_TRUE(outline.Title.contains(QStringLiteral("大纲考核成绩记录表"))) << outline.Title.toStdString();
    EXPECT_TRUE(outline.Text.contains(ticked)) << outline.Text.left(400).toStdString();
    EXPECT_FALSE(outline.Text.contains(other)) << other.toStdString();
    EXPECT_EQ(takeMessages(), QStringList());
}

// A school's coach chooses a test type on the test page and prints the blank
// sheet of the school's athletes.
TEST_F(MenuItemPapersTest, ASchoolCoachsTestPageOffersTheTestTypesAndPrintsTheTemplate)
{
    login->chkAsCoach->click();
    logIn("13800000002");
    ASSERT_EQ(DM->Login.userflag, 23);
    press("btnResult_Test");
    ASSERT_NO_FATAL_FAILURE(queryAthletes(nullptr));
    const QString listed = athlete->ListAthletes->item(0)->text().section(QLatin1Char('\t'), 0, 0).section(' ', 0, 0);
    ASSERT_NO_FATAL_FAILURE(chooseTypeAndItem(athlete->cmbTestTypes, athlete->TestChecks));
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    chooseFrom(athleteButton("btnReport_Test"), "mReport_Test_Template");
    const QString sheet = testTemplateText(mark);
    EXPECT_FALSE(IsRefusal(sheet)) << sheet.left(300).toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("示范市体育运动学校运动员身体机能素质测试成绩记录表"))) << sheet.left(300).toStdString();
    EXPECT_TRUE(sheet.contains(listed)) << listed.toStdString();
    EXPECT_EQ(takeMessages().filter(QStringLiteral("没有查询数据")), QStringList());
}

// 按身份证号查询注册系统成绩 stands on the results page only once an athlete
// with an identity number is chosen, and then lists what it finds.
TEST_F(MenuItemPapersTest, TheRegisterResultSearchShowsOnlyForAChosenAthlete)
{
    logIn("13800000002");
    ASSERT_EQ(DM->Login.orgfunctype, 2);
    press("btnResult_Game");
    ASSERT_EQ(athlete->TabControl1->currentWidget(), athlete->tabGameResult);
    EXPECT_FALSE(athlete->btnReadResultByID->isVisible());
    ASSERT_NO_FATAL_FAILURE(queryAthletes("田径"));
    EXPECT_FALSE(athlete->btnReadResultByID->isVisible());
    TItemListView* list = athlete->ListAthletes;
    QListWidgetItem* picked = nullptr;
    for (int i = 0; i < list->count() && !picked; ++i)
        if (!TDM::ListItemData(list->item(i), "idcard").isEmpty())
            picked = list->item(i);
    ASSERT_NE(picked, nullptr);
    list->scrollToItem(picked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(picked).center());
    ASSERT_TRUE(athlete->btnReadResultByID->isVisible());
    QTest::mouseClick(athlete->btnReadResultByID, Qt::LeftButton);
    EXPECT_EQ(athlete->lbGameResult->text(), athlete->CurrentAthlete.name + QStringLiteral(" 系统内可关联的成绩信息列表"));
    EXPECT_EQ(takeMessages(), QStringList());

    // The page opened anew has no athlete chosen: the button goes with it.
    press("btnSchool_Athlete");
    press("btnResult_Game");
    EXPECT_FALSE(athlete->btnReadResultByID->isVisible());
}

}  // namespace
