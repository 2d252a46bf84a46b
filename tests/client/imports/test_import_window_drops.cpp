// The demo's workbooks dragged from the desktop onto the drop boxes of the
// pages as the demo's accounts reach them: the real login, the function
// button, the way to the box, and the drop delivered to the main window.
#include "../../common/WorkbookTestSupport.h"
#include "DropTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PageTestSupport.h"

#include "ComboEdit.h"
#include "Frame_StringGrid.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include "DemoMethods.h"
#include "FileDrag.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

namespace {

QString windowDropText(const char* text)
{
    return QString::fromUtf8(text);
}

class WindowDropTest : public DemoAccountTest {
protected:
    void SetUp() override
    {
        DemoAccountTest::SetUp();
        ASSERT_TRUE(workbooks.isValid());
        QProcess maker;
        maker.start(BuildPath("make_demo_workbooks"), {workbooks.path(), BuildPath("demo/workbooks")});
        ASSERT_TRUE(maker.waitForFinished(30000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }

    void logIn(const char* mobile)
    {
        DemoAccountTest::logIn(mobile);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The size a user's screen gives the window.
        window->resize(1380, 800);
    }

    // A file dragged from the desktop and let go over the box, which must
    // be the widget under the pointer in the window as the user sees it.
    void dropOn(QWidget* box, const QString& path, filedrag::Source source = filedrag::Source::Stays)
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
        const filedrag::Outcome out =
            filedrag::DragFiles(box, {path}, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, source);
        EXPECT_EQ(out.under, box) << box->objectName().toStdString() << " lies under "
                                  << (out.under ? out.under->objectName().toStdString() : std::string("nothing"));
        EXPECT_TRUE(out.taken && out.dropped) << box->objectName().toStdString() << " refuses " << path.toStdString();
    }

    QString workbook(const char* name) const { return QDir(workbooks.path()).filePath(windowDropText(name)); }

    std::vector<std::string> sent(const char* method, const char* key)
    {
        std::vector<std::string> values;
        for (const auto& r : server().requests(method))
            values.push_back(r.value(key));
        return values;
    }

    QTemporaryDir workbooks;
};

TEST_F(WindowDropTest, TheManagerImportsARegistrationListOnTheImportTabOfTheRegister)
{
    logIn("13800000001");
    press("btnAthleteManage");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    // The import tab opens from the free space of the command row.
    droptest::OpenAthleteImportTab(athlete);
    ASSERT_EQ(athlete->TabControl1->currentWidget(), athlete->tabAthleteImport);
    DialogService::PushAnswer(DialogService::Yes);  // the confirmation
    DialogService::PushAnswer(DialogService::No);   // go on after the refused row
    dropOn(athlete->dtResultDoc2, workbook("运动员注册名单.xlsx"));
    EXPECT_EQ(sent("Interface_Athlete_Info_Function", "name").size(), 9u);
    EXPECT_TRUE(athlete->lbTarget1_Title->text().startsWith(windowDropText("已完成上传")))
        << athlete->lbTarget1_Title->text().toStdString();
}

TEST_F(WindowDropTest, TheManagerImportsCardNumbersOnTheStatisticsPage)
{
    logIn("13800000001");
    press("btnAthleteQuery_Manage");
    ASSERT_EQ(window->CurrentLayout, total->LayoutForm);
    // The tool bar's double-click opens the function panel with the box.
    QTest::mouseDClick(total->TopToolBar, Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_TRUE(total->plFunction->isVisible());
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    dropOn(total->dtResultDoc2, workbook("制证卡号清单.xlsx"));
    ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));
    const auto rows = devserver::demoQuery(
        database, "select CardNo as v from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1", {"A00002"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().at("v"), "ZJ20260001");
}

// A program that drags one file and ends with the release leaves the drop
// without its data: the boxes import the file the drag showed them.
TEST_F(WindowDropTest, ADragWhoseSourceEndsAtTheReleaseStillImports)
{
    logIn("13800000001");
    press("btnAthleteManage");
    droptest::OpenAthleteImportTab(athlete);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    dropOn(athlete->dtResultDoc2, workbook("运动员注册名单.xlsx"), filedrag::Source::EndsAtRelease);
    EXPECT_EQ(sent("Interface_Athlete_Info_Function", "name").size(), 9u);

    // The pointer over the top bar brings back the function list that a
    // narrow screen hides while a page is open.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->TopToolBar, &enter);
    press("btnAthleteQuery_Manage");
    QTest::mouseDClick(total->TopToolBar, Qt::LeftButton, {}, QPoint(300, 20));
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    dropOn(total->dtResultDoc2, workbook("制证卡号清单.xlsx"), filedrag::Source::EndsAtRelease);
    ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));
    EXPECT_TRUE(total->lbCounts->text().startsWith(windowDropText("已完成上传"))) << total->lbCounts->text().toStdString();
}

TEST_F(WindowDropTest, TheTrainingBaseImportsACampListOnTheTeamList)
{
    logIn("13800000004");
    press("btnSchoolTeam");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);  // go on after the athlete entered twice
    dropOn(athlete->DropTarget2, workbook("运动员新增集训名单.xlsx"));
    EXPECT_EQ(sent("Interface_Athlete_Info_Function", "name"),
              (std::vector<std::string>{"许嘉怡", "邓文博", "彭雨萱", "许嘉怡"}));
    EXPECT_EQ(athlete->lbTarget2_Title->text(), windowDropText("已完成上传，导入失败1行"));
}

TEST_F(WindowDropTest, TheManagerUploadsANoticeOnTheNoticesPage)
{
    logIn("13800000001");
    press("btnNoticeManage");
    ASSERT_EQ(window->CurrentLayout, result->LayoutForm);
    // A workbook goes up as a notice like a document does.
    const QString notice = QDir(workbooks.path()).filePath(windowDropText("示范市第一届运动会竞赛日程.xlsx"));
    XlsxMaker book(notice);
    book.Row(1, {"日期", "项目"}).Row(2, {"2026-05-01", "田径"});
    ASSERT_TRUE(book.Close());
    dropOn(result->DropTarget1, notice);
    // Checked, uploaded, and the list shows it.
    EXPECT_EQ(sent("Interface_Notice_Function", "functitle"),
              (std::vector<std::string>{"newnotice", "uploadnotice", "noticelist"}))
        << DialogService::ShownTexts().join("|").toStdString();
}

TEST_F(WindowDropTest, TheManagerImportsABlackListOnTheEntryPage)
{
    logIn("13800000001");
    press("btnGame_Entry_Report");
    ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
    const int game = entry->cmbEntryGame->findText(windowDropText("示范市第一届运动会"));
    ASSERT_GE(game, 0);
    PageDrive::chooseItem(entry->cmbEntryGame, game);
    QListWidgetItem* sport = nullptr;
    for (int i = 0; i < entry->ListSports->count(); ++i)
        if (entry->ListSports->item(i)->text() == windowDropText("田径"))
            sport = entry->ListSports->item(i);
    ASSERT_NE(sport, nullptr);
    QTest::mouseClick(entry->ListSports->viewport(), Qt::LeftButton, {},
                      entry->ListSports->visualItemRect(sport).center());
    QTest::mouseClick(entry->btnBlackList, Qt::LeftButton);
    ASSERT_EQ(entry->Tab_Entry->currentWidget(), entry->tabBlackList_Athlete);
    const int kind = entry->cmbListType->findText(windowDropText("不符合参赛资格黑名单"));
    ASSERT_GE(kind, 0);
    PageDrive::chooseItem(entry->cmbListType, kind);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    dropOn(entry->dtResultDoc2, workbook("田径参赛资格黑名单.xlsx"));
    ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));
    EXPECT_TRUE(entry->lbTarget1_Title->text().startsWith(windowDropText("已完成上传，导入失败1行")))
        << entry->lbTarget1_Title->text().toStdString() << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_EQ(entry->frmBlackList->DataRowCount(), 3);

    // An entry change list goes through the same box by its file name; its
    // upload finds the game's server by the organisation's port.
    const QString change = QDir(workbooks.path()).filePath(windowDropText("报名修改名单-考点.xlsx"));
    XlsxMaker book(change);
    book.Row(1, {"姓名", "性别", "单位", "身份证", "项目", "改后", "备注"})
        .Row(2, {"李明", "男", "示范市第二中学", "110101200801010011", "田径", "第一考点", ""});
    ASSERT_TRUE(book.Close());
    DialogService::PushAnswer(DialogService::Yes);
    dropOn(entry->dtResultDoc2, change);
    ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));
    EXPECT_EQ(sent("Interface_VRS_Info_Func", "functitle"), (std::vector<std::string>{"athleteinfo_position_data"}))
        << DialogService::ShownTexts().join("|").toStdString();
}

}  // namespace
