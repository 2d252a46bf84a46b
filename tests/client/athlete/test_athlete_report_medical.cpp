// Tests of the athlete page's reports (medical): the medical tab's print
// button and its four items, chosen as a user chooses them, checked on the
// list request the stand-in got and on the papers the recording report
// library was handed (the record card by number, the period papers by the
// medical print component from the demo's seeded sections).
#include "AthleteReportTestSupport.h"

#include "ComboEdit.h"
#include "FrmMain.h"

#include <QDateTime>

using devserver::Reply;
using devserver::Role;

namespace {

// The demo's seeded records of A00009 (by the server's clock): this year, last
// year and 2021, newest first.
QString medicalThisYear()
{
    return QString::number(QDateTime::currentDateTimeUtc().date().year());
}

QString medicalLastYear()
{
    return QString::number(QDateTime::currentDateTimeUtc().date().year() - 1);
}

// A paper line as the recorder writes it: text, text style, paragraph style.
QStringList medicalPaperLine(const QString& text, int style)
{
    return {text, QString::number(style), "0"};
}

// What the component writes for one record: the date, then each section's
// caption and its lines.
std::vector<QStringList> medicalRecordLines(const QString& date, const std::vector<QStringList>& sections)
{
    const char* const labels[] = {"主  诉：", "检  查：", "特殊检查：", "生化检查：", "    诊断及处理意见：",
                                  "    对训练的建议："};
    std::vector<QStringList> out{medicalPaperLine(u8("医疗日期：") + date, 6)};
    for (int page = 0; page < 6; ++page) {
        out.push_back(medicalPaperLine(u8(labels[page]), 14));
        for (const QString& text : sections[static_cast<std::size_t>(page)])
            out.push_back(medicalPaperLine(text, 0));
    }
    return out;
}

}  // namespace

class AthleteMedicalReportTest : public AthleteReportTest {
protected:
    void SetUp() override
    {
        AthleteReportTest::SetUp();
        FrmMainForm = &host;
        logInAsSchoolUser();
        DM->Login.enrollyear = medicalThisYear();
        DM->MainWindowRect = {100, 50, 1300, 900};
        // The list holds the school's athletes whatever the role filters.
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A00009","name":"武雅婷","idcard":""},
                                      {"athleteid":"A00012","name":"汪昊","idcard":""}])"),
                        "athletelist");
        // As the main window opens the school's medical records (function 34).
        page->SetAthleteAccessContext(30, "S0002", 12, 0, QString(), true, false, false, 34, true);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabMedical);
        if (page->ListAthletes->count() == 0)
            click("btnQuery");
        ASSERT_EQ(page->ListAthletes->count(), 2);
        calls();
    }

    void TearDown() override
    {
        FrmMainForm = nullptr;
        AthleteReportTest::TearDown();
    }

    void chooseAthlete(int row)
    {
        QListWidget* athletes = page->ListAthletes;
        QTest::mouseClick(athletes->viewport(), Qt::LeftButton, {},
                          athletes->visualItemRect(athletes->item(row)).center());
    }

    void clickRecord(int row)
    {
        auto* list = page->findChild<TItemListView*>("ListMedical");
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // The print button, then the item.
    void print(const char* item)
    {
        QTest::mouseClick(page->btnReportMedical, Qt::LeftButton);
        clickMenuItem(page->pmReport_Medical, item);
    }

    std::vector<devserver::RecordedRequest> listRequests()
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == "medicallist")
                out.push_back(r);
        return out;
    }

    // The paper lines of the recorded calls, after the window was shown.
    static std::vector<QStringList> paperLines(const std::vector<RecordedCall>& recorded)
    {
        std::vector<QStringList> out;
        for (const RecordedCall& c : recorded)
            if (c.name == "AddTextLineToPaper")
                out.push_back(c.args);
        return out;
    }

    static QStringList callNames(const std::vector<RecordedCall>& recorded)
    {
        QStringList out;
        for (const RecordedCall& c : recorded)
            out << c.name;
        return out;
    }

    TFrmMainForm host;
};

TEST_F(AthleteMedicalReportTest, PrintButtonOpensTheFourItemsBesideIt)
{
    EXPECT_EQ(page->btnReportMedical->text(), u8("医疗档案打印"));
    ASSERT_TRUE(page->btnReportMedical->isVisible());
    QTest::mouseClick(page->btnReportMedical, Qt::LeftButton);
    QMenu* menu = page->pmReport_Medical;
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000));
    EXPECT_EQ(menu->pos(), page->btnReportMedical->mapToGlobal(QPoint(40, 20)));
    struct Item {
        const char* name;
        const char* text;
        int tag;
    };
    const Item items[] = {{"mMedical_Cur", "打印当前显示的医疗记录", 195},
                          {"mMedical_Year", "打印本年度所有医疗记录", 0},
                          {"mMedical_Year2", "打印2年内所有医疗记录", 0},
                          {"mMedical_All", "打印历年所有医疗记录", 0}};
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(items[i].name);
        EXPECT_EQ(actions[i]->objectName(), items[i].name);
        EXPECT_EQ(actions[i]->text(), u8(items[i].text));
        EXPECT_EQ(actions[i]->data().toInt(), items[i].tag);
    }
    menu->close();

    // Opened from the record of an athlete, the tab shows its return button too: side by side.
    page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 12, -1);
    page->OpenAthletePage(nullptr);
    page->cmbSport->setEditText(u8("游泳"));
    click("btnQuery");
    page->TabControl1->setCurrentWidget(page->tbEntry);
    ASSERT_TRUE(page->btnInfoEntry->isVisible());
    click("btnInfoEntry");
    clickMenuItem(page->pmInfoEntry_School, "mInfo_AthleteMedical");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabMedical);
    ASSERT_TRUE(page->btnToEntry9->isVisible());
    ASSERT_TRUE(page->btnReportMedical->isVisible());
    const QRect button(page->btnReportMedical->mapTo(page.get(), QPoint()), page->btnReportMedical->size());
    const QRect back(page->btnToEntry9->mapTo(page.get(), QPoint()), page->btnToEntry9->size());
    EXPECT_FALSE(button.intersects(back));
    EXPECT_EQ(button.top(), back.top());
    EXPECT_GE(button.width(), page->btnReportMedical->sizeHint().width());
}

TEST_F(AthleteMedicalReportTest, CurrentRecordPrintsCard195ForTheChosenRecordOnly)
{
    // Before the list is loaded, and with it loaded but no record chosen: no
    // paper, the user is told to choose a record.
    print("mMedical_Cur");
    chooseAthlete(0);
    print("mMedical_Cur");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList(2, u8("请先在医疗记录列表中选择要打印的记录！")));
    DialogService::ClearShownTexts();

    clickRecord(1);
    ASSERT_EQ(page->MedicalRecordDate, medicalLastYear() + "-09-15");
    print("mMedical_Cur");
    const auto recorded = calls();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "Standard_Report_Athlete_Coach");
    // The key is the athlete id, "|" and the record's date as the list gave it.
    EXPECT_EQ(recorded[0].args, (QStringList{"195", "DEMO01", "A00009", medicalLastYear() + "-09-15"}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(AthleteMedicalReportTest, PeriodItemsAskForTheirYearsAndHandEachDateOverInTheAnswersOrder)
{
    chooseAthlete(0);
    server().clearRequests();
    struct Case {
        const char* item;
        QString addon;
        QStringList dates;
    };
    const Case cases[] = {
        {"mMedical_Year", " and left(trainingdate,4)>='" + medicalThisYear() + "' ", {medicalThisYear() + "-02-10"}},
        {"mMedical_Year2", " and left(trainingdate,4)>='" + medicalLastYear() + "' ",
         {medicalThisYear() + "-02-10", medicalLastYear() + "-09-15"}},
        {"mMedical_All", "", {medicalThisYear() + "-02-10", medicalLastYear() + "-09-15", "2021-06-18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        server().clearRequests();
        print(c.item);
        const auto sent = listRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "schoolid", "athleteid", "addon", "functionpass",
                                                            "userid", "mstaffid", "functitle"}));
        EXPECT_EQ(sent[0].value("orgid"), "DEMO01");
        EXPECT_EQ(sent[0].value("schoolid"), "SCH01");
        EXPECT_EQ(sent[0].value("athleteid"), "A00009");
        EXPECT_EQ(sent[0].value("addon"), c.addon.toStdString());
        EXPECT_EQ(sent[0].value("mstaffid"), "S0002");

        // The window, then one record after the other: the first starts the paper.
        const auto recorded = calls();
        QStringList dateLines;
        for (const QStringList& l : paperLines(recorded))
            if (l[0].startsWith(u8("医疗日期：")))
                dateLines << l[0].mid(5);
        EXPECT_EQ(dateLines, c.dates);
        EXPECT_EQ(callNames(recorded).count("InitNewPaper"), 1);
        EXPECT_EQ(callNames(recorded).count("FinishReport"), c.dates.size());
        ASSERT_GE(recorded.size(), 2u);
        EXPECT_EQ(recorded[0].name, "ReportShowForm");
        EXPECT_EQ(recorded[1].name, "InitNewPaper");
        EXPECT_EQ(recorded[1].args, QStringList{u8("运动员医疗档案")});
    }
    // The component kept the host's set-up.
    EXPECT_EQ(host.MedicalPrintHandle(), 1);
    EXPECT_EQ(TMedicalRecordPrint::OrgServerHost(), "127.0.0.1");
    EXPECT_EQ(TMedicalRecordPrint::OrgServerPort(), DM->Login.serverport);
    EXPECT_EQ(TMedicalRecordPrint::WindowPosition(), QRect(100, 50, 1300, 900));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(AthleteMedicalReportTest, PeriodPaperHoldsEachRecordsSectionsUnderTheirCaptions)
{
    chooseAthlete(0);
    print("mMedical_Year2");
    const auto recorded = calls();
    std::vector<QStringList> expected = medicalRecordLines(
        medicalThisYear() + "-02-10",
        {{u8("训练后腰部酸痛三天。")}, {u8("腰部肌肉紧张，无放射痛。")}, {u8("腰椎X线片：未见异常。")},
         {u8("尿常规正常。")}, {u8("腰肌劳损。"), u8("理疗，减少腰部负重训练一周。")},
         {u8("加强核心力量练习，"), u8("训练后做好放松拉伸。")}});
    for (const QStringList& l :
         medicalRecordLines(medicalLastYear() + "-09-15",
                     {{u8("左踝扭伤。")}, {u8("左踝外侧肿胀，压痛明显。")}, {u8("左踝X线片：未见骨折。")}, {u8("无。")},
                      {u8("左踝外侧韧带扭伤。"), u8("冰敷、加压包扎，休训两周。")},
                      {u8("恢复期佩戴护踝，"), u8("逐步恢复跑跳训练。")}}))
        expected.push_back(l);
    EXPECT_EQ(paperLines(recorded), expected);
    // Each record closes the paper; the next one's lines reopen it.
    QStringList names = callNames(recorded);
    names.removeAll("AddTextLineToPaper");
    EXPECT_EQ(names, (QStringList{"ReportShowForm", "InitNewPaper", "FinishReport", "FinishReport"}));

    // A record with sections left empty keeps their captions.
    print("mMedical_All");
    const auto all = paperLines(calls());
    const std::vector<QStringList> last(all.end() - 9, all.end());
    EXPECT_EQ(last, medicalRecordLines("2021-06-18", {{u8("入队体检。")}, {}, {}, {}, {u8("体检合格。")}, {}}));
}

TEST_F(AthleteMedicalReportTest, PeriodItemsWithoutAnAthleteAYearOrAnAnswer)
{
    // No athlete shown: nothing is asked or printed; the user is told.
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
    click("btnQuery");
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    server().clearRequests();
    for (const char* item : {"mMedical_Year", "mMedical_Year2", "mMedical_All"})
        print(item);
    EXPECT_TRUE(listRequests().empty());
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList(3, u8("请先选择运动员！")));

    // A session year that is no four-digit number is refused before any request.
    click("btnQuery");
    chooseAthlete(0);
    server().clearRequests();
    for (const char* year : {"", "24", "2024 ", "20a4", "12024", "2024' or '1'='1"}) {
        SCOPED_TRACE(year);
        DM->Login.enrollyear = QString::fromUtf8(year);
        for (const char* item : {"mMedical_Year", "mMedical_Year2"}) {
            DialogService::ClearShownTexts();
            print(item);
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("注册年度未正确设置！")});
        }
    }
    EXPECT_TRUE(listRequests().empty());
    EXPECT_TRUE(calls().empty());
    // Every year needs none.
    DialogService::ClearShownTexts();
    print("mMedical_All");
    EXPECT_EQ(listRequests().size(), 1u);
    EXPECT_FALSE(calls().empty());

    // An athlete without a record of the period: the window still opens, and
    // a paper of its own says so instead of the paper before.
    DM->Login.enrollyear = medicalThisYear();
    chooseAthlete(1);
    print("mMedical_Year");
    const auto none = calls();
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[0].name, "ReportShowForm");
    EXPECT_EQ(none[1].name, "InitNewPaper");
    EXPECT_EQ(none[2].name, "AddTextLineToPaper");
    EXPECT_TRUE(none[2].args.value(0).endsWith(u8("：本年度没有医疗记录。"))) << none[2].args.join("|").toStdString();
    EXPECT_EQ(none[3].name, "FinishReport");

    // No answer: nothing more, nothing shown.
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-5, "服务器忙"), "medicallist");
    print("mMedical_All");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}
