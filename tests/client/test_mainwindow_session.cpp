// One session after another against the demo's own answers and data: the
// window title after a login, the home page's figures of the session's year
// counted from the demo tables, and a logout that leaves no page holding the
// last user's records.

#include "MainWindowTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "FrmMainNew.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"
#include "Frame_ImageProcess.h"
#include "UForm_Entry.h"
#include "UForm_Home.h"
#include "UForm_Personal.h"
#include "ULogin.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

class DemoSessionTest : public DemoLoginTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void logIn(const char* mobile, QCheckBox* role = nullptr)
    {
        ASSERT_TRUE(login->isVisible());
        login->edtuser->lineEdit()->clear();
        login->edtpwd->clear();
        QTest::keyClicks(login->edtuser->lineEdit(), mobile);
        QTest::keyClicks(login->edtpwd, "demo1234");
        if (role)
            role->setChecked(true);
        QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        ASSERT_FALSE(login->isVisible()) << mobile << DialogService::ShownTexts().join("|").toStdString();
        ASSERT_TRUE(window->isVisible());
    }

    // The number after a line's label in the home page's statistics.
    int figure(const QString& label) const
    {
        const auto match = QRegularExpression(QRegularExpression::escape(label) + "(\\d+)").match(home->lbStatistics->text());
        EXPECT_TRUE(match.hasMatch()) << label.toStdString() << " in " << home->lbStatistics->text().toStdString();
        return match.captured(1).toInt();
    }

    // The entry button, its group opened by its header when it is closed.
    // A function button pressed as the user reaches it, its group opened first.
    void pressFunction(const char* button, const char* groupHeader)
    {
        QPushButton* pressed = window->FunctionButton(button);
        ASSERT_NE(pressed, nullptr) << button;
        if (!pressed->isVisible())
            QTest::mouseClick(window->findChild<QPushButton*>(groupHeader), Qt::LeftButton);
        ASSERT_TRUE(pressed->isVisible()) << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    void openEntryPage()
    {
        pressFunction("btnAthlete_Entry", "gbGameEntryHeader");
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
        EXPECT_TRUE(entry->LayoutForm->isVisible());
    }

    void refreshHome()
    {
        home->lbStatistics->clear();
        QTest::mouseClick(window->btnHome, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    }

    void writeDemo(const std::string& sql)
    {
        devserver::demoQuery(database, sql, {}, true);
    }

    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(DemoSessionTest, WindowTitleIsTheSystemTitleOfTheLogin)
{
    EXPECT_TRUE(login->windowTitle().endsWith("云终端")) << login->windowTitle().toStdString();
    logIn("13800000003");
    EXPECT_EQ(DM->Login.AppTitle, "竞赛管理平台云终端");
    EXPECT_EQ(window->windowTitle(), DM->Login.AppTitle);
}

// The demo's manager of an organisation with sports schools reaches the
// school page's manager view: every school, the school panel, tab 1.
TEST_F(DemoSessionTest, TheSchoolsManagerSeesEverySchoolOnTheSchoolPage)
{
    logIn("13800000006");
    pressFunction("btnSchool_Para_Manage", "gbSchoolQueryHeader");
    ASSERT_EQ(window->CurrentLayout, schoolPara->LayoutForm);
    const auto schools = devserver::demoQuery(database, "select SchoolName from School_Info_School "
                                                        "where OrgID = 'DEMO01' order by SchoolID", {});
    ASSERT_GE(schools.size(), 2u);
    EXPECT_EQ(schoolPara->cmbSchools->count(), static_cast<int>(schools.size()));
    EXPECT_EQ(schoolPara->cmbSchools->currentIndex(), -1);
    EXPECT_TRUE(schoolPara->btnSchoolPara->isVisible());
    EXPECT_EQ(schoolPara->lbFormTitle->text(), "添加新体校及体校信息修改");
    EXPECT_EQ(schoolPara->TabControl1->currentWidget(), schoolPara->tabSchoolPara1);
}

TEST_F(DemoSessionTest, HomeFiguresFollowTheDemoTablesForTheSessionsYear)
{
    logIn("13800000003");
    ASSERT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    // The demo runs in the registration year of the day; the page writes the session's.
    EXPECT_EQ(DM->Login.enrollyear, QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(home->lbStatistics->text().startsWith(DM->Login.enrollyear + "年度注册统计数据："))
        << home->lbStatistics->text().toStdString();

    const int declared = figure("首次注册已申报：");
    const int waiting = figure("首次注册待审核：");
    const int passed = figure("首次注册审核通过：");
    const int confirmWaiting = figure("年度确认待审核：");
    const int mayCompete = figure("年度注册可参赛：");

    // A new athlete of the unit's sport, declared: first registrations move, confirmations do not.
    writeDemo("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, "
              "Status, StatusText, fType) values ('DEMO01', 'T00001', '新运动员', '男', '示范市第一中学', '游泳', "
              "'110101201001019999', '2010', 11, 2, '待审核', 0)");
    refreshHome();
    EXPECT_EQ(figure("首次注册已申报："), declared + 1);
    EXPECT_EQ(figure("首次注册待审核："), waiting + 1);
    EXPECT_EQ(figure("首次注册审核通过："), passed);
    EXPECT_EQ(figure("年度确认待审核："), confirmWaiting);

    // Approved: it leaves the waiting line and may compete.
    writeDemo("update tbAthlete_Info set Status = 4, StatusText = '已通过' where fGlid = 'T00001'");
    refreshHome();
    EXPECT_EQ(figure("首次注册已申报："), declared + 1);
    EXPECT_EQ(figure("首次注册待审核："), waiting);
    EXPECT_EQ(figure("首次注册审核通过："), passed + 1);
    EXPECT_EQ(figure("年度注册可参赛："), mayCompete + 1);

    // The unit's user counts its own unit's athletes, of its own organisation.
    writeDemo("insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, AthleteType, Status, fType) values "
              "('DEMO03', 'T00002', '外单位', '示范市第一中学', 11, 2, 0), "
              "('DEMO01', 'T00003', '他单位', '示范县体育局', 11, 2, 0)");
    refreshHome();
    EXPECT_EQ(figure("首次注册待审核："), waiting);
}

TEST_F(DemoSessionTest, ALogoutLeavesNoPageWithTheLastUsersRecords)
{
    logIn("13800000003");
    openEntryPage();
    // What the entry page showed the first user about one of their athletes.
    entry->lbEntryCounts->setText("陈一鸣 共有：4 项/已报：3 项");

    // Every hosted page of the first session goes with the logout.
    const std::vector<QPointer<QWidget>> firstSession = {home, athlete, entry, para, total, staff, personal,
                                                         schoolPara, interfaceTest, result, resultIrs, resultVrs,
                                                         building};
    logOut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& page : firstSession)
        EXPECT_TRUE(page.isNull()) << "a page of the first session is still alive";
    EXPECT_EQ(window->CurrentLayout, nullptr);
    EXPECT_EQ(window->CurrentButton, nullptr);
    EXPECT_FALSE(window->InterfaceTimer->isActive()) << "no idle tick calls the server for the user who left";

    logIn("13800000002");
    EXPECT_EQ(window->CurrentLayout, home->LayoutForm);
    ASSERT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    openEntryPage();
    EXPECT_FALSE(entry->lbEntryCounts->text().contains("陈一鸣"));

    // The second user's own pages answer their buttons, the user centre too.
    QTest::mouseClick(window->btnPersonal, Qt::LeftButton);
    EXPECT_EQ(window->CurrentLayout, personal->LayoutForm);
    EXPECT_TRUE(personal->LayoutForm->isVisible());
}

namespace {

// What a bound library was last told of the session, from its recorded lines.
QStringList sessionLines(const QStringList& lines)
{
    static const QStringList told{"ReportSetOrgServer", "ReportSetUserID", "ReportSetUserRole", "SetUser",
                                  "SetOrgServer"};
    QStringList out;
    for (const QString& line : lines)
        if (told.contains(line.left(line.indexOf(QLatin1Char('(')))))
            out << line;
    return out;
}

QStringList reportSessionOf(const LoginRecord& l)
{
    return {"ReportSetOrgServer(" + l.serverip + "|" + l.serverporttext + ")",
            "ReportSetUserID(" + l.orgid + "|" + l.userid + "|" + l.staffid + "|" + l.functionpass + ")",
            "ReportSetUserRole(" + QString::number(l.userflag) + "|" + l.unit + ")"};
}

QStringList fingerSessionOf(const LoginRecord& l)
{
    return {"SetUser(" + l.userid + "|" + l.staffid + "|" + l.functionpass + ")",
            "SetOrgServer(" + l.orgid + "|" + l.serverip + "|" + QString::number(l.serverport) + ")"};
}

}  // namespace

// The bound libraries hold what the session holds: a logout tells them an
// empty session and closes the report window with the last paper; the next
// login in its judge role tells them its own values.
TEST_F(DemoSessionTest, TheLibrariesAreToldEveryLoginRoleAndLogout)
{
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("bindings")));
    RecorderLibrary tabulon(QStringLiteral("bindings"), QStringLiteral("Tabulon"));
    RecorderLibrary dactyra(QStringLiteral("bindings"), QStringLiteral("Dactyra"));

    logIn("13800000001");
    DM->LoadReportModule();
    DM->LoadFingerModule();
    const LoginRecord manager = DM->Login;
    EXPECT_EQ(sessionLines(tabulon.take()), reportSessionOf(manager));
    EXPECT_EQ(sessionLines(dactyra.take()), fingerSessionOf(manager));

    logOut();
    EXPECT_EQ(tabulon.take(), (QStringList{"ReportSetOrgServer(|0)", "ReportSetUserID(|||)", "ReportSetUserRole(0|)",
                                           "ReportCloseForm()"}));
    EXPECT_FALSE(DM->ReportModuleBound());
    EXPECT_EQ(sessionLines(dactyra.take()), (QStringList{"SetUser(||)", "SetOrgServer(||0)"}));

    // The declaring unit's manager as its judge: a role of its own.
    logIn("13800000003", login->chkAsJudge);
    const LoginRecord judge = DM->Login;
    ASSERT_EQ(judge.userflag, 27);
    ASSERT_NE(judge.staffid, manager.staffid);
    EXPECT_EQ(dactyra.take(), fingerSessionOf(judge));
    EXPECT_TRUE(tabulon.take().isEmpty());
    DM->LoadReportModule();
    EXPECT_EQ(sessionLines(tabulon.take()), reportSessionOf(judge));

    DM->CloseReportModule();
    LibraryLoader::UseFolder(QString());
}

// The user centre's password panel opens whole: its labels and fields at
// their own width, inside the page.
TEST_F(DemoSessionTest, PasswordPanelOpensAtItsOwnWidth)
{
    logIn("13800000002");
    window->resize(1380, 920);
    QTest::mouseClick(window->btnPersonal, Qt::LeftButton);
    ASSERT_EQ(window->CurrentLayout, personal->LayoutForm);
    QTest::mouseClick(personal->btnChangePass, Qt::LeftButton);
    ASSERT_TRUE(personal->ChangePass_Layout->isVisible());
    QCoreApplication::processEvents();
    const QRect page = personal->LayoutForm->rect();
    EXPECT_GE(personal->ChangePass_Layout->width(), personal->ChangePass_Layout->sizeHint().width());
    for (QWidget* w : personal->ChangePass_Layout->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className() << " "
                                                              << w->objectName().toStdString();
        const QRect shown(w->mapTo(personal->LayoutForm, QPoint()), w->size());
        EXPECT_TRUE(page.contains(shown)) << w->objectName().toStdString();
    }
}

// The photo change shows the photo frame in the page, at its own size.
TEST_F(DemoSessionTest, PhotoFrameOpensInThePage)
{
    logIn("13800000003", login->chkAsJudge);
    window->resize(1380, 920);
    QTest::mouseClick(window->btnPersonal, Qt::LeftButton);
    ASSERT_EQ(window->CurrentLayout, personal->LayoutForm);
    QTest::mouseClick(personal->btnChangePhoto, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(personal->plPhoto->isVisible());
    // The frame's own tools stand inside it, at their own width.
    ASSERT_GT(personal->frrmImage1->width(), 0);
    for (QPushButton* tool : personal->frrmImage1->findChildren<QPushButton*>()) {
        if (!tool->isVisible())
            continue;
        EXPECT_GE(tool->width(), tool->minimumSizeHint().width()) << tool->objectName().toStdString();
        EXPECT_TRUE(personal->frrmImage1->rect().contains(
            QRect(tool->mapTo(personal->frrmImage1, QPoint()), tool->size())))
            << tool->objectName().toStdString();
    }
    const QRect page = personal->LayoutForm->rect();
    EXPECT_TRUE(page.contains(QRect(personal->plPhoto->mapTo(personal->LayoutForm, QPoint()), personal->plPhoto->size())));
}
