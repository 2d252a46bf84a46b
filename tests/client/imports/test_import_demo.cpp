// The demo's workbooks, made by the program scripts/demo runs, dropped on
// the athlete page by the demo manager against the whole demo scenario:
// the confirmation, the stop question, the status texts written back and
// the summary, as a new user meets them.
#include "DropTestSupport.h"
#include "HostedPageTestSupport.h"
#include "UForm_Athlete.h"

#include "TestPaths.h"
#include "WaitUntil.h"
#include "WorkbookReadBack.h"
#include "Workbook.h"
#include "WorkbookSettings.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QTabWidget>
#include <QUrl>

#include <map>

namespace {

using DemoCells = importtest::CellMap;

// The column whose title-row cell the import titled "导入结果"; 0 when none.
int demoStatusColumn(const DemoCells& cells, int titleRow)
{
    for (const auto& [at, text] : cells)
        if (at.first == titleRow && text == QStringLiteral("导入结果"))
            return at.second;
    return 0;
}

}  // namespace

class ImportDemoTest : public DemoScenarioTest<HostedPageTest<TFrmAthlete, FrmAthlete>> {
protected:
    void SetUp() override
    {
        DemoScenarioTest::SetUp();
        signInAsDemoManager();
        ASSERT_TRUE(folder.isValid());
        makeWorkbooks();
        DialogService::ClearShownTexts();
    }

    // As scripts/demo makes them at every start.
    void makeWorkbooks()
    {
        QProcess maker;
        maker.start(BuildPath("make_demo_workbooks"), {folder.path(), BuildPath("demo/workbooks")});
        ASSERT_TRUE(maker.waitForFinished(30000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }

    QString workbook(const char* name) const { return folder.filePath(importtest::u8(name)); }

    // As the main window opens a function of the register.
    void openRegister(int code)
    {
        page->SetAthleteContext(22, DM->Login.staffid, 11, 0, QString(), true, true, false, code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        server().clearRequests();
    }

    // A double-click on the command row's free space opens the import tab.
    void openImportTab()
    {
        droptest::OpenAthleteImportTab(page.get());
        ASSERT_TRUE(waitUntil([&] { return page->TabControl1->currentWidget() == page->tabAthleteImport; }, 2000));
    }

    // A file dragged from the desktop and let go over the box.
    void drop(QWidget* box, const QString& path)
    {
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        ASSERT_TRUE(droptest::DragAndDrop(box, {path})) << "the box refuses the workbook";
    }

    // As the login answers the training-base school (13800000004), whose
    // "队伍管理" opens the page with the team panel.
    void openTeamPanelAsTrainingBase()
    {
        LoginRecord& l = DM->Login;
        l.userid = "13800000004";
        l.staffid = "S0004";
        l.userflag = 30;
        l.userpower = 9;
        l.unit = importtest::u8("示范市体育运动学校");
        l.schoolid = "SCH01";
        l.schoolname = importtest::u8("示范市体育运动学校");
        l.orgfunctype = 6;
        DM->InterfaceClient->SetSessionUser(l.orgid, l.userid, l.staffid, l.functionpass);
        page->SetAthleteContext(30, "S0004", 12, 0, QString(), false, true, false, 35, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(6);
        page->OpenAthletePage(nullptr);
        server().clearRequests();
    }

    std::vector<std::string> sentValues(const char* method, const char* key)
    {
        std::vector<std::string> values;
        for (const auto& r : server().requests(method))
            values.push_back(r.value(key));
        return values;
    }

    QTemporaryDir folder;
};

TEST_F(ImportDemoTest, TheRegistrationListsRegisterTheirAthletesAndMarkTheTwoRowsLeftOut)
{
    openRegister(9);
    openImportTab();
    const QString xlsx = workbook("运动员注册名单.xlsx");
    const DemoCells before = importtest::ReadBackCells(xlsx);
    ASSERT_EQ(before.at({2, 1}), importtest::u8("姓名"));

    DialogService::PushAnswer(DialogService::Yes);  // the confirmation
    DialogService::PushAnswer(DialogService::No);   // go on after the refused row
    drop(page->dtResultDoc2, xlsx);

    const QStringList shown = DialogService::ShownTexts();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(importtest::u8("导入类别：运动员注册名单\r\r该文档数据符合导入条件。")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(importtest::u8("该身份证号已经登记！\r\r运动员信息添加失败，是否终止导入进程？")))
        << shown[1].toStdString();
    // Ten athletes; the one whose identity number lost its digits is not sent.
    const std::vector<std::string> names = sentValues("Interface_Athlete_Info_Function", "name");
    EXPECT_EQ(names, (std::vector<std::string>{"周子涵", "吴雨桐", "郑浩然", "孙可馨", "黎岚", "陈一诺", "林子墨",
                                               "何欣怡", "罗俊熙"}));
    const std::vector<std::string> units = sentValues("Interface_Athlete_Info_Function", "unit");
    ASSERT_EQ(units.size(), 9u);
    EXPECT_EQ(units[2], "示范县");  // the unit rule drops "体育局"
    EXPECT_EQ(units[3], "");        // the merged cell's covered part reads empty
    // Rows with a number send no birth date or gender: the register takes both from the number.
    for (auto [name, gender, birth] : {std::tuple{"周子涵", "男", "2010-03-15"}, {"吴雨桐", "女", "2011-07-02"}}) {
        const auto stored = devserver::demoQuery(
            database, "select fXB, fCSLY from tbAthlete_Info where OrgID = 'DEMO01' and fXM = ?1", {name});
        ASSERT_EQ(stored.size(), 1u) << name;
        EXPECT_EQ(stored[0].at("fXB"), gender) << name;
        EXPECT_EQ(stored[0].at("fCSLY"), birth) << name;
    }
    const QString summary = page->lbTarget1_Title->text();
    EXPECT_TRUE(summary.startsWith(importtest::u8("已完成上传，导入失败1行"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(importtest::u8("跳过1行"))) << summary.toStdString();

    // The two rows left out say why, in the import's own column; every other
    // cell is as it was.
    const DemoCells after = importtest::ReadBackCells(xlsx);
    const int status = demoStatusColumn(after, 2);
    ASSERT_GT(status, 11) << "the user's columns hold no status";
    EXPECT_EQ(after.at({7, status}), importtest::u8("该身份证号已经登记！"));
    ASSERT_TRUE(after.count({8, status}));
    EXPECT_TRUE(after.at({8, status}).contains(importtest::u8("身份证号"))) << after.at({8, status}).toStdString();
    DemoCells rest = after;
    for (int r : {2, 7, 8})
        rest.erase({r, status});
    EXPECT_EQ(rest, before);

    // The demo's next start keeps the imported workbook with its texts.
    const QByteArray imported = importtest::FileBytes(xlsx);
    makeWorkbooks();
    EXPECT_EQ(importtest::FileBytes(xlsx), imported);

    if (qEnvironmentVariableIsSet("QV_DEMO57_SHOT"))
        page->window()->grab().save(QStringLiteral("/tmp/demo57.png"));

    // The committed .xls: four new athletes and one of them again, which
    // is refused; the file stays as it was, its texts go into a result
    // workbook beside it, and the summary counts the refused row and names
    // where the texts went.
    const QString xls = workbook("运动员注册名单.xls");
    const QByteArray xlsBytes = importtest::FileBytes(xls);
    const DemoCells xlsBefore = importtest::ReadBackCells(xls);
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    drop(page->dtResultDoc2, xls);
    EXPECT_EQ(sentValues("Interface_Athlete_Info_Function", "name"),
              (std::vector<std::string>{"宋佳琪", "韩宇航", "唐诗雨", "曹子轩", "韩宇航"}));
    const QStringList xlsShown = DialogService::ShownTexts();
    ASSERT_EQ(xlsShown.size(), 2) << xlsShown.join(" | ").toStdString();
    EXPECT_TRUE(xlsShown[1].startsWith(importtest::u8("该身份证号已经登记！"))) << xlsShown[1].toStdString();
    EXPECT_EQ(importtest::FileBytes(xls), xlsBytes);
    const QStringList made = QDir(folder.path()).entryList({importtest::u8("运动员注册名单-导入结果-*.xlsx")});
    ASSERT_EQ(made.size(), 1) << made.join(" | ").toStdString();
    const QString result = folder.filePath(made.front());
    EXPECT_EQ(page->lbTarget1_Title->text(), importtest::u8("已完成上传，导入失败1行；导入结果已写入：")
                                                 + QDir::toNativeSeparators(result)
                                                 + importtest::u8("（xls格式的工作簿不能写回）"));
    // The result workbook holds the sheet and the refused row's text alone.
    DemoCells marked = importtest::ReadBackCells(result);
    const int xlsStatus = demoStatusColumn(marked, 2);
    ASSERT_GT(xlsStatus, 8);
    EXPECT_EQ(marked[std::pair(7, xlsStatus)], importtest::u8("该身份证号已经登记！"));
    marked.erase({7, xlsStatus});
    marked.erase({2, xlsStatus});
    EXPECT_EQ(marked, xlsBefore);
    QFile::remove(result);
}

TEST_F(ImportDemoTest, TheCampAndWithdrawalListsGoThroughTheTeamPanelsBox)
{
    openTeamPanelAsTrainingBase();
    ASSERT_TRUE(page->DropTarget2->isVisible());

    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    const QString campList = workbook("运动员新增集训名单.xlsx");
    drop(page->DropTarget2, campList);
    ASSERT_EQ(DialogService::ShownTexts().size(), 2) << DialogService::ShownTexts().join(" | ").toStdString();
    EXPECT_TRUE(DialogService::ShownTexts()[0].startsWith(importtest::u8("导入类别：运动员集训名单（新增集训）\r\r")))
        << "the confirmation names the mode";
    EXPECT_EQ(sentValues("Interface_Athlete_Info_Function", "name"),
              (std::vector<std::string>{"许嘉怡", "邓文博", "彭雨萱", "许嘉怡"}));
    EXPECT_EQ(sentValues("Interface_Athlete_Info_Function", "trainingstart"),
              (std::vector<std::string>{"2026-12-01", "2026-12-01", "2026-12-01", "2026-12-01"}));
    // Entered into the camp by a training base.
    EXPECT_EQ(sentValues("Interface_Athlete_Info_Function", "athleteflag"),
              (std::vector<std::string>{"1", "1", "1", "1"}));
    // The athlete entered a second time is refused: counted, and marked in
    // the list itself.
    EXPECT_EQ(page->lbTarget2_Title->text(), importtest::u8("已完成上传，导入失败1行"));
    const DemoCells camp = importtest::ReadBackCells(campList);
    const int campStatus = demoStatusColumn(camp, 2);
    ASSERT_GT(campStatus, 8);
    EXPECT_EQ(camp.at({6, campStatus}), importtest::u8("该身份证号已经登记！"));
    EXPECT_FALSE(camp.count({3, campStatus}) || camp.count({4, campStatus}) || camp.count({5, campStatus}));

    // Two demo athletes withdrawn; the unknown number is refused and marked.
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    const QString withdrawal = workbook("运动员退训名单.xlsx");
    drop(page->DropTarget2, withdrawal);
    const QStringList shown = DialogService::ShownTexts();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(importtest::u8("导入类别：运动员退训退役名单\r\r"))) << "the confirmation names the mode";
    EXPECT_TRUE(shown[1].contains(importtest::u8("运动员信息添加失败，是否终止导入进程？")));
    EXPECT_TRUE(server().requests("Interface_Athlete_Info_Function").empty());
    EXPECT_EQ(sentValues("Interface_Athlete_Flags_Function", "athleteflag"),
              (std::vector<std::string>{"9", "9", "9"}));
    EXPECT_EQ(sentValues("Interface_Athlete_Flags_Function", "schoolid"),
              (std::vector<std::string>{"SCH01", "SCH01", "SCH01"}));
    EXPECT_TRUE(page->lbTarget2_Title->text().startsWith(importtest::u8("已完成上传，导入失败1行")))
        << page->lbTarget2_Title->text().toStdString();
    const DemoCells after = importtest::ReadBackCells(withdrawal);
    const int status = demoStatusColumn(after, 1);
    ASSERT_GT(status, 5);
    ASSERT_TRUE(after.count({4, status}));
    EXPECT_TRUE(shown[1].startsWith(after.at({4, status}))) << after.at({4, status}).toStdString();
    EXPECT_FALSE(after.count({2, status}) || after.count({3, status}));
}
