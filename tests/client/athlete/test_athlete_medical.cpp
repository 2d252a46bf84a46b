// The medical tab against the stand-in's demo records: the list of an
// athlete's records, the six sections of the chosen one, their saves (as
// code-page-936 lines), and who may add, save and open the row menu.
#include "AthleteTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"
#include "LocalClock.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

namespace {

// Pages 1 to 6: memo, save button, stored column.
const char* const kMemos[] = {"edtDescribed", "edtChecked", "edtSpecial", "edtPhysiological", "edtDiagnose",
                              "edtAdviced"};
const char* const kSaves[] = {"btnSaveDescribed", "btnSaveChecked",  "btnSaveSpecial",
                              "btnSavePhysiological", "btnSaveDiagnose", "btnSaveAdviced"};
const char* const kColumns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};

}  // namespace

class AthleteMedicalTest : public AthleteTest {
protected:
    // The demo's whole scenario, seeded once and copied for each test, which may change it.
    static void SetUpTestSuite()
    {
        scenario = std::make_unique<QTemporaryDir>();
        scenarioError.clear();
        if (!SeedDemoFolder(*scenario, scenarioDatabase, scenarioError))
            scenarioDatabase.clear();
    }
    static void TearDownTestSuite() { scenario.reset(); }

    void configure(devserver::Config& config) override
    {
        ASSERT_FALSE(scenarioDatabase.empty()) << scenarioError;
        ASSERT_TRUE(databaseFolder.isValid());
        database = QDir(databaseFolder.path()).filePath("demo.db").toStdString();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(scenarioDatabase), QString::fromStdString(database)));
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        AthleteTest::SetUp();
        devserver::registerDemoMethods(server());
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.userid = "13800000002";
        login.staffid = "S0002";
        login.schoolid = "SCH01";
        login.schoolname = u8("示范市体育运动学校");
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        // The list holds two of the school's athletes whatever the role filters.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A00012","name":"汪昊","idcard":""},
                                      {"athleteid":"A00024","name":"姚泽宇","idcard":""}])"),
                        "athletelist");
    }

    // The page as the program starts it.
    void startPage()
    {
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
    }

    // As the main window opens "医疗档案管理" (function 34): the access flag gives edit mode 3, else 4.
    void openMedical(int role, int power, bool access)
    {
        DM->Login.userflag = role;
        DM->Login.userpower = power;
        page->SetAthleteAccessContext(role, DM->Login.staffid, 12, 0, QString(), true, false, false, 34, access);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabMedical);
        ASSERT_EQ(page->PageEditMode, access ? 3 : 4);
        if (page->ListAthletes->count() == 0)
            click("btnQuery");
        ASSERT_EQ(page->ListAthletes->count(), 2);
    }

    // A click on the athlete in the page's list loads the tab for it.
    void chooseAthlete(int row)
    {
        QListWidget* athletes = page->ListAthletes;
        QTest::mouseClick(athletes->viewport(), Qt::LeftButton, {},
                          athletes->visualItemRect(athletes->item(row)).center());
    }

    TItemListView* records() const { return page->findChild<TItemListView*>("ListMedical"); }
    QTextEdit* memo(int page) const { return control<QTextEdit>(kMemos[page - 1]); }
    QPushButton* save(int page) const { return control<QPushButton>(kSaves[page - 1]); }

    void clickRecord(int row)
    {
        TItemListView* list = records();
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    void clickRecordButton(int row)
    {
        TItemListView* list = records();
        ASSERT_LT(row, list->count());
        const QRect button = list->buttonRect(list->item(row));
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }

    // Replaces the memo's text key by key, Enter between the lines.
    void typeInto(int page, const QString& text)
    {
        QTextEdit* m = memo(page);
        PageDrive::enterField(m);
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m, Qt::Key_Delete);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\n')) {
                QTest::keyClick(m, Qt::Key_Return);
                continue;
            }
            const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text.mid(i, n));
            QApplication::sendEvent(m, &press);
            QApplication::sendEvent(m, &release);
            i += n - 1;
        }
    }

    std::vector<RecordedRequest> medicalWrites()
    {
        std::vector<RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == "savemedical")
                out.push_back(r);
        return out;
    }

    static QByteArray decoded(const RecordedRequest& r)
    {
        return QByteArray::fromBase64(QByteArray::fromStdString(r.bodyExtra.value_or("")));
    }

    QStringList recordTexts() const
    {
        QStringList out;
        for (int i = 0; i < records()->count(); ++i)
            out << records()->item(i)->text();
        return out;
    }

    QTemporaryDir databaseFolder;
    std::string database;
    static inline std::unique_ptr<QTemporaryDir> scenario;
    static inline std::string scenarioDatabase, scenarioError;
};

TEST_F(AthleteMedicalTest, TheTabShowsTheListBesideSixCaptionedSectionsAndTodaysDate)
{
    // The date box shows the computer's day from the page's start.
    LocalClock::SetFixed(QDateTime(QDate(2025, 3, 7), QTime(9, 30)));
    startPage();
    LocalClock::UseRealClock();
    EXPECT_EQ(control<QLineEdit>("edtMedicalDate")->text(), "2025-03-07");

    openMedical(30, 9, true);
    chooseAthlete(0);
    const char* captions[] = {"主  诉：", "检  查：", "特殊检查：", "生化检查：", "    诊断及处理意见：",
                              "    对训练的建议："};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(kMemos[p - 1]);
        EXPECT_EQ(page->MedicalLabels[p - 1]->text(), u8(captions[p - 1]));
        EXPECT_EQ(save(p)->text(), u8("提交保存"));
        EXPECT_FALSE(save(p)->isEnabled());
        EXPECT_TRUE(memo(p)->isVisible());
        EXPECT_FALSE(memo(p)->isReadOnly());
    }
    EXPECT_EQ(control<QPushButton>("btnAddMedical")->text(), u8("添加新的医疗记录"));
    EXPECT_EQ(control<QLabel>("lbMedicalDate")->text(), u8("选择医疗日期"));
    EXPECT_EQ(page->lbMedical->text(), u8("汪昊 医疗记录列表"));
    EXPECT_EQ(recordTexts(), (QStringList{u8("医疗日期：2024-05-20"), u8("医疗日期：2024-03-12")}));
    EXPECT_EQ(TDM::ListItemDetail(records()->item(0)), u8("复查正常，恢复训练"));

    // Every section and the list stand apart, each tall enough to read a few lines.
    QList<QRect> areas{QRect(records()->mapTo(page.get(), QPoint()), records()->size())};
    for (int p = 1; p <= 6; ++p)
        areas << QRect(memo(p)->mapTo(page.get(), QPoint()), memo(p)->size());
    for (qsizetype i = 0; i < areas.size(); ++i) {
        EXPECT_GE(areas[i].height(), 120) << i;
        EXPECT_TRUE(page->rect().contains(areas[i])) << i;
        for (qsizetype j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(areas[i].intersects(areas[j])) << i << " " << j;
    }
}

TEST_F(AthleteMedicalTest, ChoosingARecordReadsItsSixSectionsInOrderAndLeavesNothingToSave)
{
    openMedical(30, 9, true);
    chooseAthlete(0);
    server().clearRequests();
    clickRecord(0);

    const auto reads = server().requests("Interface_Image_Func");
    ASSERT_EQ(reads.size(), 6u);
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(kColumns[p - 1]);
        EXPECT_EQ(reads[p - 1].value("tablename"), "tbAthlete_Medical");
        EXPECT_EQ(reads[p - 1].value("imagefield"), kColumns[p - 1]);
        EXPECT_EQ(reads[p - 1].value("addon"), " OrgID='DEMO01'  and AthleteID='A00012'  and TrainingDate='2024-05-20' ");
        EXPECT_FALSE(save(p)->isEnabled());
    }
    EXPECT_EQ(memo(1)->toPlainText(), u8("右膝拉伤后复查，训练中已无明显疼痛。"));
    EXPECT_EQ(memo(2)->toPlainText(), u8("右膝无肿胀，关节活动正常。\n浮髌试验阴性。"));
    EXPECT_EQ(memo(6)->toPlainText(), u8("第一周训练量控制在平时的七成，\n训练前充分热身，训练后冰敷。"));
    EXPECT_TRUE(page->MedicalRecordShown);
    EXPECT_EQ(page->MedicalAthleteId, "A00012");
    EXPECT_EQ(page->MedicalRecordDate, "2024-05-20");

    // The other athlete's list: nothing chosen, the sections empty.
    chooseAthlete(1);
    EXPECT_FALSE(page->MedicalRecordShown);
    EXPECT_TRUE(page->MedicalAthleteId.isEmpty());
    EXPECT_TRUE(page->MedicalRecordDate.isEmpty());
    EXPECT_EQ(recordTexts(), QStringList{u8("医疗日期：2024-04-02")});
    for (int p = 1; p <= 6; ++p) {
        EXPECT_TRUE(memo(p)->toPlainText().isEmpty()) << p;
        EXPECT_FALSE(save(p)->isEnabled()) << p;
    }
    clickRecord(0);
    EXPECT_EQ(memo(2)->toPlainText(), u8("体温38.2℃，咽部充血，双肺呼吸音清。"));
    EXPECT_EQ(memo(4)->toPlainText(), u8("白细胞 9.8×10^9/L，中性粒细胞比例偏高。"));
}

TEST_F(AthleteMedicalTest, ASectionIsStoredAsCodePage936LinesEachEndedByCrLf)
{
    QFile fixture(SourcePath(QStringLiteral("tests/fixtures/medical-section-cp936-two-lines-crlf.bin")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();

    openMedical(30, 9, true);
    chooseAthlete(0);
    clickRecord(0);
    DialogService::ClearShownTexts();
    server().clearRequests();
    typeInto(1, u8("右膝疼痛两天\n训练后加重"));
    EXPECT_TRUE(save(1)->isEnabled());
    EXPECT_FALSE(save(2)->isEnabled());
    QTest::mouseClick(save(1), Qt::LeftButton);

    const auto writes = medicalWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "page",
                                                          "testdate", "athleteid", "functitle"}));
    EXPECT_EQ(writes[0].value("page"), "1");
    EXPECT_EQ(writes[0].value("testdate"), "2024-05-20");
    EXPECT_EQ(writes[0].value("athleteid"), "A00012");
    EXPECT_EQ(decoded(writes[0]), expected);
    EXPECT_FALSE(save(1)->isEnabled());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // The click left the focus in the memo: leaving it now sends nothing more.
    EXPECT_TRUE(memo(1)->hasFocus());
    PageDrive::leaveField(memo(1));
    EXPECT_EQ(medicalWrites().size(), 1u);

    // Read back from the stand-in's record, as the user sees it.
    clickRecord(1);
    clickRecord(0);
    EXPECT_EQ(memo(1)->toPlainText(), u8("右膝疼痛两天\n训练后加重"));
    EXPECT_EQ(memo(3)->toPlainText(), u8("右膝核磁共振：未见韧带损伤。"));
}

TEST_F(AthleteMedicalTest, ACharacterCodePage936CannotHoldIsRefusedNamingTheSection)
{
    openMedical(30, 9, true);
    chooseAthlete(0);
    clickRecord(0);
    struct Case {
        int page;
        const char* text;
        const char* message;
    } cases[] = {
        {4, "心率正常😀", "【生化检查】中含有不能保存的字符“😀”，请修改后再提交保存！"},
        {5, "休息 • 冰敷\n복습", "【诊断及处理意见】中含有不能保存的字符“•”，请修改后再提交保存！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeInto(c.page, u8(c.text));
        DialogService::ClearShownTexts();
        server().clearRequests();
        QTest::mouseClick(save(c.page), Qt::LeftButton);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
        EXPECT_TRUE(medicalWrites().empty());
        EXPECT_TRUE(save(c.page)->isEnabled());
    }
    // The refused section is tried again, and refused again, each time the user leaves it.
    DialogService::ClearShownTexts();
    PageDrive::enterField(memo(1));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(cases[1].message)});
    EXPECT_TRUE(medicalWrites().empty());

    // Nothing was stored in place of the texts.
    clickRecord(1);
    clickRecord(0);
    EXPECT_EQ(memo(4)->toPlainText(), u8("血常规正常。\n肌酸激酶 180 U/L。"));
    EXPECT_EQ(memo(5)->toPlainText(), u8("右膝拉伤已恢复。\n可恢复正常训练。"));
}

TEST_F(AthleteMedicalTest, LeavingAChangedSectionSavesItAndAFailedSaveRetriesOnTheNextLeave)
{
    openMedical(30, 9, true);
    chooseAthlete(1);
    // With no record chosen a change enables the button, but nothing is saved or said.
    DialogService::ClearShownTexts();
    server().clearRequests();
    typeInto(2, u8("未选记录"));
    EXPECT_TRUE(save(2)->isEnabled());
    QTest::mouseClick(save(2), Qt::LeftButton);
    PageDrive::enterField(memo(3));
    EXPECT_TRUE(medicalWrites().empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    clickRecord(0);
    server().clearRequests();
    // Leaving an unchanged section saves nothing.
    PageDrive::enterField(memo(1));
    PageDrive::enterField(memo(2));
    EXPECT_TRUE(medicalWrites().empty());

    typeInto(2, u8("体温37.0℃\n咽部无充血"));
    PageDrive::enterField(memo(3));
    auto writes = medicalWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].value("page"), "2");
    EXPECT_EQ(writes[0].value("testdate"), "2024-04-02");
    EXPECT_FALSE(save(2)->isEnabled());

    // A refused save keeps its button and shows the server's text; the next leave sends it again.
    typeInto(3, u8("胸片正常"));
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-5, u8("医疗记录已锁定").toStdString()),
                        "savemedical");
    PageDrive::enterField(memo(4));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("医疗记录已锁定")});
    EXPECT_TRUE(save(3)->isEnabled());
    PageDrive::enterField(memo(3));
    PageDrive::leaveField(memo(3));
    writes = medicalWrites();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2].value("page"), "3");
    EXPECT_FALSE(save(3)->isEnabled());

    clickRecord(0);
    EXPECT_EQ(memo(2)->toPlainText(), u8("体温37.0℃\n咽部无充血"));
    EXPECT_EQ(memo(3)->toPlainText(), u8("胸片正常"));

    // The page going away with a changed section in focus sends nothing from its remains.
    typeInto(1, u8("未保存"));
    server().clearRequests();
    page.reset();
    EXPECT_TRUE(medicalWrites().empty());
}

TEST_F(AthleteMedicalTest, AddingARecordSendsPageZeroAndReloadsTheList)
{
    openMedical(30, 9, true);
    chooseAthlete(1);
    server().answerSql(Role::Org, "FunctionPass", replyRows(R"([{"FunctionPass":"FP-NEW"}])"));
    server().clearRequests();

    // An empty date box (blanks too) adds nothing.
    type("edtMedicalDate", "  ");
    click("btnAddMedical");
    EXPECT_TRUE(medicalWrites().empty());

    type("edtMedicalDate", "2024-06-18");
    click("btnAddMedical");
    auto writes = medicalWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "trainingdate", "pageno", "userid",
                                                          "mstaffid", "functionpass", "functitle"}));
    EXPECT_EQ(writes[0].value("athleteid"), "A00024");
    EXPECT_EQ(writes[0].value("trainingdate"), "2024-06-18");
    EXPECT_EQ(writes[0].value("pageno"), "0");
    EXPECT_EQ(writes[0].value("functionpass"), "FP-NEW");
    EXPECT_TRUE(decoded(writes[0]).isEmpty());
    EXPECT_EQ(recordTexts(), (QStringList{u8("医疗日期：2024-06-18"), u8("医疗日期：2024-04-02")}));
    EXPECT_FALSE(page->MedicalRecordShown);

    // A date the athlete has a record of already: the server's refusal is shown.
    DialogService::ClearShownTexts();
    click("btnAddMedical");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该运动员这一天的医疗记录已经存在！")});
    EXPECT_EQ(records()->count(), 2);

    // The new record is clicked before its sections are filled.
    clickRecord(0);
    for (int p = 1; p <= 6; ++p)
        EXPECT_TRUE(memo(p)->toPlainText().isEmpty()) << p;
    typeInto(6, u8("继续观察"));
    QTest::mouseClick(save(6), Qt::LeftButton);
    clickRecord(1);
    clickRecord(0);
    EXPECT_EQ(memo(6)->toPlainText(), u8("继续观察"));
}

// Who may add a record, save a section and open the row menu: edit mode 4
// lets role 30 with power 1 change records; the menu follows the role and
// power in any mode. The page's set-up hides the date box and the add button
// and makes the memos read-only for those who may not change records there;
// the handlers refuse on their own too (checked through the hidden button's
// own click and a memo filled without typing).
TEST_F(AthleteMedicalTest, RightsByEditModeRoleAndPower)
{
    enum Outcome { Sent, Refused };
    struct Case {
        int mode;
        int role;
        int power;
        bool controlsShown;
        Outcome add;
        Outcome save;
        bool menu;
    } cases[] = {
        {3, 30, 1, true, Sent, Sent, true},       {3, 30, 9, true, Sent, Sent, true},
        {3, 30, 2, false, Sent, Sent, false},     {3, 22, 9, true, Sent, Sent, false},
        {3, 23, 2, false, Sent, Sent, false},     {3, 22, 99, true, Sent, Sent, true},
        {4, 30, 1, true, Sent, Sent, true},       {4, 30, 9, false, Refused, Refused, true},
        {4, 30, 2, false, Refused, Refused, false}, {4, 22, 99, false, Refused, Refused, true},
        {4, 23, 9, false, Refused, Refused, false}, {4, 20, 98, false, Refused, Refused, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " role " << c.role << " power " << c.power);
        ++row;
        // A user of another role or power signs in: the page is set up anew.
        startPage();
        openMedical(c.role, c.power, c.mode == 3);
        chooseAthlete(1);
        EXPECT_EQ(control<QLineEdit>("edtMedicalDate")->isVisible(), c.controlsShown);
        EXPECT_EQ(control<QLabel>("lbMedicalDate")->isVisible(), c.controlsShown);
        EXPECT_EQ(control<QPushButton>("btnAddMedical")->isVisible(), c.controlsShown);
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(memo(p)->isReadOnly(), !c.controlsShown) << p;

        // Add.
        DialogService::ClearShownTexts();
        server().clearRequests();
        const QString date = QStringLiteral("2030-01-%1").arg(row, 2, 10, QChar('0'));
        control<QLineEdit>("edtMedicalDate")->setText(date);
        click("btnAddMedical");
        if (c.add == Sent) {
            EXPECT_EQ(medicalWrites().size(), 1u);
            EXPECT_EQ(records()->item(0)->text(), u8("医疗日期：") + date);
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        } else {
            EXPECT_TRUE(medicalWrites().empty());
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("查询模式，不能添加")});
        }

        // Save a section of the chosen record.
        clickRecord(records()->count() - 1);
        DialogService::ClearShownTexts();
        server().clearRequests();
        if (c.controlsShown)
            typeInto(5, u8("复诊"));
        else
            memo(5)->setPlainText(u8("复诊"));
        ASSERT_TRUE(save(5)->isEnabled());
        QTest::mouseClick(save(5), Qt::LeftButton);
        if (c.save == Sent) {
            EXPECT_EQ(medicalWrites().size(), 1u);
            EXPECT_FALSE(save(5)->isEnabled());
        } else {
            EXPECT_TRUE(medicalWrites().empty());
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("查询模式，不能修改")});
            EXPECT_TRUE(save(5)->isEnabled());
        }

        // The row button sets the delete kind 6 and pops the menu up for some.
        page->SetDeleteKind(0);
        clickRecordButton(0);
        EXPECT_EQ(page->DeleteKind(), 6);
        EXPECT_EQ(page->pmDeleteList->isVisible(), c.menu);
        page->pmDeleteList->hide();
    }
}

TEST_F(AthleteMedicalTest, OnlyTheRowButtonSetsTheDeleteKindAndTheMenuOpensWhereItWasPressed)
{
    openMedical(30, 1, false);
    chooseAthlete(0);
    TItemListView* list = records();
    page->SetDeleteKind(3);
    PageDrive::enterField(list);
    EXPECT_EQ(page->DeleteKind(), 3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(page->DeleteKind(), 3);
    EXPECT_FALSE(page->pmDeleteList->isVisible());

    const QPoint at = list->buttonRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(page->DeleteKind(), 6);
    ASSERT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
    EXPECT_EQ(page->pmDeleteList->pos(), list->viewport()->mapToGlobal(at));
    EXPECT_EQ(list->currentRow(), 1);
    page->pmDeleteList->hide();
}
