// The reports that name a number: papers of the shown person, the operation
// logs by the computer's clock, and the registration lists by report number.
#include "StaffReportTestSupport.h"

#include "ComboEdit.h"

class StaffReportCallTest : public StaffReportTest {
protected:
    // The single call an item makes, as "name(args)".
    QString only(const char* item)
    {
        trigger(item);
        const auto list = calls();
        if (list.size() != 1)
            return QStringLiteral("%1 calls").arg(list.size());
        return list.front().name + QLatin1Char('(') + list.front().args.join(QLatin1Char('|')) + QLatin1Char(')');
    }
};

TEST_F(StaffReportCallTest, PapersNameTheShownPerson)
{
    const std::pair<const char*, int> items[] = {
        {"mCoachPaper", 201},   {"mCoachTrainingList", 201}, {"mCoachPublishList", 201}, {"mCoachLog", 202},
        {"mCoachAthleteList", 203}, {"mDeclareList_Confirm", 204}, {"mStaffPaper", 301}, {"MenuItem28", 301},
        {"mLog_Judge", 302},    {"mJudgeResume_Indiv", 330},  {"mLog_Staff", 401},       {"MenuItem39", 401},
        {"mListStaffLog", 402},
    };
    DM->Login.orgid = "DE'MO";
    for (const auto& [item, number] : items) {
        state(1, 23, {"S0201"}, "S'0201");
        EXPECT_EQ(only(item), QStringLiteral("Standard_Report_Athlete_Coach(%1|DE'MO|S'0201)").arg(number)) << item;
        // Without a shown record nothing is printed, the list-guarded two
        // included, and the user is told to choose one.
        state(1, 23, {"S0201"});
        DialogService::ClearShownTexts();
        EXPECT_EQ(only(item), "0 calls") << item;
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先在列表中选择人员！")}) << item;
    }
    // The list-guarded two need the list.
    state(1, 23, {}, "S0201");
    for (const char* item : {"mCoachAthleteList", "mDeclareList_Confirm"}) {
        DialogService::ClearShownTexts();
        EXPECT_EQ(only(item), "0 calls") << item;
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("列表中没有人员，请先查询！")}) << item;
    }
}

TEST_F(StaffReportCallTest, OperationLogsTakeTheirPeriodFromTheComputersClock)
{
    struct Row {
        QDate today;
        const char* item;
        const char* args;  // number|class|start|end
    };
    // The periods end with yesterday, the last full day; last month ends on its own last day.
    const Row rows[] = {
        {QDate(2025, 3, 1), "mProcessLog_Enroll", "408|注册类||"},
        {QDate(2025, 3, 1), "mProcessLog_Games", "408|赛事类||"},
        {QDate(2025, 3, 1), "mProcessLog_School", "408|体校类||"},
        {QDate(2025, 3, 1), "mProcessTotal_Today", "409|||"},
        {QDate(2025, 3, 1), "mProcessTotal_Lastday", "409||2025-02-28|"},
        {QDate(2025, 3, 1), "mProcessTotal_Month", "409||2025-02-01|2025-02-28"},
        {QDate(2025, 3, 17), "mProcessTotal_Month", "409||2025-03-01|2025-03-16"},
        {QDate(2025, 3, 2), "mProcessTotal_Month", "409||2025-03-01|2025-03-01"},
        {QDate(2025, 1, 1), "mProcessTotal_Month", "409||2024-12-01|2024-12-31"},
        {QDate(2025, 3, 1), "mProcessTotal_LastMonth", "409||2025-02-01|2025-02-28"},
        {QDate(2024, 3, 1), "mProcessTotal_LastMonth", "409||2024-02-01|2024-02-29"},
        {QDate(2024, 3, 1), "mProcessTotal_Lastday", "409||2024-02-29|"},
        {QDate(2026, 12, 1), "mProcessTotal_LastMonth", "409||2026-11-01|2026-11-30"},
        {QDate(2025, 1, 15), "mProcessTotal_LastMonth", "409||2024-12-01|2024-12-31"},
        {QDate(2025, 3, 1), "mProcessTotal_Lastyear", "409||2024|"},
        {QDate(2025, 3, 1), "mProcessTotal_fouryears", "409||2022|2025"},
        {QDate(2025, 1, 1), "mProcessTotal_Lastyear", "409||2023|"},
        {QDate(2025, 1, 1), "mProcessTotal_fouryears", "409||2021|2024"},
        {QDate(2025, 1, 2), "mProcessTotal_fouryears", "409||2022|2025"},
        {QDate(2025, 1, 1), "mProcessTotal_Year", "409||2019|"},
    };
    DM->Login.enrollyear = "2019";
    DM->Login.unit = u8("东城区体育局");
    for (int role : {22, 20}) {
        DM->Login.userflag = role;
        const QString unit = role == 22 ? QString() : DM->Login.unit;
        for (const Row& r : rows) {
            LocalClock::SetFixed(QDateTime(r.today, QTime(8, 30)));
            QStringList parts = QString::fromUtf8(r.args).split(QLatin1Char('|'));
            const QString expected = QStringLiteral("Standard_Report_Log_Total(%1|DEMO01|%2|%3|%4|%5)")
                                         .arg(parts[0], parts[1], unit, parts[2], parts[3]);
            EXPECT_EQ(only(r.item), expected) << r.item << " on " << r.today.toString().toStdString();
        }
    }
}

TEST_F(StaffReportCallTest, RegistrationListsHandTheNumberUnitSportAndRestriction)
{
    page->cmbUnit->setEditText(u8("  示范'县  "));
    page->cmbSport->setEditText(u8(" 田径 "));
    DM->Login.staffenrollyear.clear();
    EXPECT_EQ(only("MenuItem31"), u8("Standard_Report_Coach_Total(223|DEMO01||示范'县|田径||)"));
    // After an organisation switch the coach items send its registration year; the judge items never.
    DM->Login.staffenrollyear = "2026";
    DM->Login.enrollyear = "2025";
    const std::pair<const char*, int> items[] = {
        {"mCoachListSport", 210}, {"mCoachListUnit", 211}, {"mCoachTotalList1", 221}, {"mCoachTotalList2", 222},
        {"MenuItem31", 223},      {"MenuItem32", 224},     {"mListJudge_Sport", 310}, {"mListJudge_Unit", 311},
        {"mListJudge_Class", 312}, {"MenuItem37", 321},    {"MenuItem40", 322},       {"MenuItem42", 323},
        {"MenuItem44", 324},      {"MenuItem41", 326},
    };
    for (const auto& [item, number] : items) {
        const QString year = number < 300 ? QStringLiteral("2026") : QString();
        EXPECT_EQ(only(item), u8("Standard_Report_Coach_Total(%1|DEMO01|%2|示范'县|田径||)").arg(number).arg(year))
            << item;
    }
    // A user limited to his sports: the restriction names his own staff id, quoted.
    DM->Login.sportsflag = true;
    DM->Login.orgid = "DE'MO";
    DM->Login.staffid = "S'1";
    page->cmbUnit->setEditText(QString());
    page->cmbSport->setEditText(QString());
    EXPECT_EQ(only("mListJudge_Sport"),
              "Standard_Report_Coach_Total(310|DE'MO||||| and a.Sport in (select SportName from Info_Staff_Sports "
              "where OrgID='DE''MO' and StaffID='S''1'))");
    // A declaring unit lists and counts its own unit's people, whatever the box says.
    DM->Login.sportsflag = false;
    DM->Login.userflag = 20;
    DM->Login.unit = u8("示范市第一中学");
    page->cmbUnit->setEditText(u8("示范县体育局"));
    EXPECT_EQ(only("mCoachListSport"), u8("Standard_Report_Coach_Total(210|DE'MO|2026|示范市第一中学|||)"));
    EXPECT_EQ(only("MenuItem37"), u8("Standard_Report_Coach_Total(321|DE'MO||示范市第一中学|||)"));
}
