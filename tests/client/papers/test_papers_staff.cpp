// The staff page's papers, from its report buttons through the real report
// library, for the demo's manager, a declaring unit and a school; the home
// page's saved answer; a school athlete's personal records written as PDFs.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "PageTestSupport.h"
#include "UForm_Athlete.h"
#include "UForm_Home.h"
#include "UForm_Staff.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// One row: the person clicked first (or none), the button that opens the
// menu, the item, and what comes out: a paper in the window (its title and
// texts), a PDF handed to the opener, or a message instead.
struct StaffPaperCase {
    const char* person;
    // btnReport, btnReportTotal; nullptr: a right-click on the person; btnSaveAs,
    // btnToExcel, btnPreview: the shown report window's button (title: the
    // file name given to the save dialog); cmbUserType: the user type (title)
    // chosen in the query bar
    const char* button;
    const char* item;
    // {Y} this year, {D} today, {D-1} yesterday, {LM} last month, {LM-END} its last day, {LY} last year; of
    // yesterday, the last full day: {YM} its month, {YY} its year, {YY-1}, {YY-3}
    const char* title;
    std::vector<const char*> texts;
    const char* message = nullptr;
    bool exported = false;
    const char* absent = nullptr;  // a text the paper must not hold
};

// A register as the function button opens it, queried for one sport.
struct StaffPaperSection {
    const char* functionButton;
    const char* sport;  // chosen before the query; nullptr: every sport
    std::vector<StaffPaperCase> rows;
};

class StaffPapersTest : public PaperWalkTest {
protected:
    void openRegister(const StaffPaperSection& section)
    {
        press(section.functionButton);
        ASSERT_EQ(window->CurrentLayout, staff->LayoutForm);
        if (section.sport) {
            const int row = staff->cmbSport->findText(QString::fromUtf8(section.sport));
            ASSERT_GE(row, 0) << section.sport;
            PageDrive::chooseItem(staff->cmbSport, row);
        }
        QTest::mouseClick(staff->btnQuery, Qt::LeftButton);
        ASSERT_GT(staff->ListAthletes->count(), 0);
        takeMessages();
    }

    // The person's item in the staff list.
    QModelIndex personIndex(const char* name) const
    {
        TItemListView* list = staff->ListAthletes;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(QString::fromUtf8(name)))
                return list->model()->index(i, 0);
        return {};
    }

    // The person clicked as a user clicks it.
    void clickPerson(const char* name)
    {
        const QModelIndex index = personIndex(name);
        ASSERT_TRUE(index.isValid()) << name << " is not listed";
        staff->ListAthletes->scrollTo(index);
        leftClickItem(staff->ListAthletes, index);
        ASSERT_EQ(staff->edtName_Staff->text(), QString::fromUtf8(name));
    }

    // The window's ⊖: the next paper is shown afresh even where it is the
    // same document as the one before.
    static void hideReportWindow()
    {
        if (QWidget* shown = VisibleReportWindow())
            if (auto* hide = shown->findChild<QPushButton*>(QStringLiteral("btnHide")))
                QTest::mouseClick(hide, Qt::LeftButton);
        ASSERT_EQ(VisibleReportWindow(), nullptr);
    }

    // The report window used as a user uses it: the paper saved or previewed.
    void useReportWindow(const StaffPaperCase& c)
    {
        QWidget* shown = VisibleReportWindow();
        ASSERT_NE(shown, nullptr) << "no paper to " << c.button;
        auto* button = shown->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        if (*c.title)
            saveAs(QString::fromUtf8(c.title));
        const QDateTime mark = QDateTime::currentDateTime();
        QTest::mouseClick(button, Qt::LeftButton);
        // What the window says about the file is the export layer's business.
        takeMessages();
        const QStringList written = writtenSince(mark);
        if (c.texts.empty()) {
            EXPECT_EQ(written, QStringList());
        } else {
            ASSERT_FALSE(written.isEmpty()) << c.button << " wrote nothing";
            const QString text = ExportedText(written.front());
            for (const char* seen : c.texts)
                EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << written.front().toStdString();
        }
        EXPECT_EQ(VisibleReportWindow(), shown);
    }

    void walk(const StaffPaperCase& c)
    {
        if (c.button && QLatin1String(c.button) == QLatin1String("cmbUserType")) {
            const int row = staff->cmbUserType->findText(QString::fromUtf8(c.title));
            ASSERT_GE(row, 0) << c.title;
            PageDrive::chooseItem(staff->cmbUserType, row);
            EXPECT_EQ(takeMessages(), QStringList());
            return;
        }
        if (c.button && QByteArray(c.button).startsWith("btn") && !QByteArray(c.button).startsWith("btnReport"))
            return useReportWindow(c);
        // The same document twice is told apart by showing it afresh.
        if (!c.message && !c.exported)
            ASSERT_NO_FATAL_FAILURE(hideReportWindow());
        if (c.person && c.button)
            ASSERT_NO_FATAL_FAILURE(clickPerson(c.person));
        const TShownPaper before = ShownPaper();
        const QDateTime mark = QDateTime::currentDateTime();
        ShellOpen::ClearOpened();
        if (!c.button)
            ASSERT_NO_FATAL_FAILURE(chooseOn(staff->ListAthletes, personIndex(c.person), c.item));
        else if (QLatin1String(c.button) == QLatin1String("btnReport"))
            ASSERT_NO_FATAL_FAILURE(chooseFrom(staff->btnReport, c.item));
        else
            ASSERT_NO_FATAL_FAILURE(chooseFrom(staff->btnReportTotal, c.item));
        if (c.message) {
            // The calls are synchronous: nothing more comes once the item returns.
            EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(ShownPaper(), before) << "a paper came with the message";
            return;
        }
        if (c.exported) {
            const QStringList written = writtenSince(mark);
            ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(',')).toStdString();
            const QString path = written.front();
            EXPECT_EQ(QFileInfo(path).completeBaseName(), PaperDated(c.title));
            const QString text = ExportedText(path);
            EXPECT_FALSE(IsRefusal(text)) << text.left(300).simplified().toStdString();
            for (const char* seen : c.texts)
                EXPECT_TRUE(text.contains(PaperDated(seen))) << seen << " not in " << text.left(600).simplified().toStdString();
            if (c.absent)
                EXPECT_FALSE(text.contains(QString::fromUtf8(c.absent))) << c.absent;
            EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(path)));
            // What a finished export tells the user is the data module's step.
            takeMessages();
        } else {
            const TShownPaper paper = nextPaper(before);
            EXPECT_TRUE(paper.Shown) << "no report window";
            EXPECT_EQ(paper.Title, PaperDated(c.title));
            EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(400).simplified().toStdString();
            for (const char* seen : c.texts)
                EXPECT_TRUE(paper.Text.contains(PaperDated(seen)))
                    << seen << " not in " << paper.Text.left(600).simplified().toStdString();
            if (c.absent)
                EXPECT_FALSE(paper.Text.contains(QString::fromUtf8(c.absent))) << c.absent;
        }
        EXPECT_EQ(takeMessages(), QStringList());
    }

    void walkSections(const std::vector<StaffPaperSection>& sections)
    {
        for (const StaffPaperSection& section : sections) {
            SCOPED_TRACE(section.functionButton);
            ASSERT_NO_FATAL_FAILURE(openRegister(section));
            for (const StaffPaperCase& c : section.rows) {
                SCOPED_TRACE(*c.item ? c.item : c.button);
                ASSERT_NO_FATAL_FAILURE(walk(c));
            }
        }
    }
};

TEST_F(StaffPapersTest, TheManagersRegistersPrintTheirPapersAndLogs)
{
    const std::vector<StaffPaperSection> sections = {
        {"btnUser_Query",
         nullptr,
         {
             {"王建国", "btnReport", "mLog_Staff", "示范市体育局用户资料档案_类别_审核管理用户_单位_示范市体育局_姓名_王建国_",
              {"用户资料修改", "13800000009"}},
             {nullptr, "btnReport", "mListStaffLog", "示范市体育局用户操作流水_类别_审核管理用户_单位_示范市体育局_姓名_王建国_",
              {"{D} 09:10", "郝浩宇"}},
             {nullptr, "btnReport", "mUserList", "示范市体育局用户资料清单", {"王建国", "系统管理员"}},
             {nullptr, "btnSaveAs", "", "用户资料清单.docx", {"王建国", "系统管理员"}},
             {nullptr, "btnToExcel", "", "用户资料清单.xlsx", {"王建国"}},
             {nullptr, "btnPreview", "", "", {}},
             {nullptr, "btnReport", "mStaffList_Power", "", {}, "请先选择用户类别！"},
             {nullptr, "cmbUserType", "", "机构管理用户", {}},
             {nullptr, "btnReport", "mStaffList_Power", "示范市体育局机构管理用户权限分类名单", {"王建国", "陈国庆"}},
             {nullptr, "btnReportTotal", "mProcessLog_Enroll",
              "示范市体育局竞赛管理平台用户操作流水清单【注册类】_操作日期_{D}_", {"孙国强", "教练等级"}},
             {nullptr, "btnReportTotal", "mProcessLog_Games",
              "示范市体育局竞赛管理平台用户操作流水清单【赛事类】_操作日期_{D}_", {"武子默", "50米自由泳"}},
             {nullptr, "btnReportTotal", "mProcessLog_School",
              "示范市体育局竞赛管理平台用户操作流水清单【体校类】_操作日期_{D}_", {"蒋诗涵", "学籍状态"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Today",
              "示范市体育局竞赛管理平台用户操作统计表_操作日期_{D}_", {"期间总计", "赛事报名"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Lastday",
              "示范市体育局竞赛管理平台用户操作统计表_操作日期_{D-1}_", {"运动员资料修改", "联系电话"}},
             // This month's table holds today's operations, which the day's table shows.
             {nullptr, "btnReportTotal", "mProcessTotal_Month",
              "示范市体育局竞赛管理平台用户操作统计表_起始日期_{YM}-01_截止日期_{D-1}_", {"运动员资料修改", "体校学籍"}},
             {nullptr, "btnReportTotal", "mProcessTotal_LastMonth",
              "示范市体育局竞赛管理平台用户操作统计表_起始日期_{LM}-01_截止日期_{LM-END}_", {"运动员注册"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Year",
              "示范市体育局竞赛管理平台用户操作统计表_操作日期_{Y}_", {"赛事报名", "体校学籍"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Lastyear",
              "示范市体育局竞赛管理平台用户操作统计表_操作日期_{YY-1}_", {"教练员注册"}},
             {nullptr, "btnReportTotal", "mProcessTotal_fouryears",
              "示范市体育局竞赛管理平台用户操作统计表_起始日期_{YY-3}_截止日期_{YY}_", {"裁判员注册"}},
             {nullptr, "btnReportTotal", "mLoginToday",
              "示范市体育局竞赛管理平台云终端用户登录日志记录_操作日期_{D}_", {"13800000001", "用户登录"}, nullptr,
              true},
             {nullptr, "btnReportTotal", "mLoginMonth",
              "示范市体育局竞赛管理平台云终端用户近期登录日志记录_操作日期_{D}_", {"13800000003", "用户登录"},
              nullptr, true},
         }},
        {"btnCoach_Info",
         "田径",
         {
             {"周文斌", "btnReport", "mCoachPaper", "示范市体育运动学校教练员资料登记表-周文斌", {"周文斌", "北京体育大学"}},
             {nullptr, "btnReport", "mCoachTrainingList", "示范市体育运动学校教练员资料登记表-周文斌", {"周文斌"}},
             {nullptr, "btnReport", "mCoachPublishList", "示范市体育运动学校教练员资料登记表-周文斌", {"周文斌"}},
             {nullptr, "btnReport", "mCoachAwardList", "", {}, "该报表暂未提供！"},
             {nullptr, "btnReport", "mCoachExamine", "", {}, "该报表暂未提供！"},
             {nullptr, "btnReport", "mDeclareList_Confirm", "示范市体育局教练员带训运动员参赛成绩清单_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_", {"蒋诗涵", "示范省青少年乒乓球锦标赛"}},
             {nullptr, "btnReport", "mCoachAthleteList", "示范市体育局教练员带训运动员名单_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_", {"蒋诗涵", "汪昊"}},
             {nullptr, "btnReport", "mCoachList", "示范市体育局教练员名单", {"周文斌"}},
             {nullptr, "btnReport", "mCoachLog", "示范市体育局教练员个人注册档案_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_", {"教练等级", "{LY}-06-15"}},
             {nullptr, "btnReportTotal", "mCoachListSport", "{Y}年度示范市体育局注册教练员名单___项目：田径__", {"何晓峰", "申报待审"}},
             {nullptr, "btnReportTotal", "mCoachListUnit", "{Y}年度示范市体育局注册教练员名单___项目：田径__", {"何晓峰", "注册成功"}},
             {nullptr, "btnReportTotal", "mCoachTotalList1", "{Y}年度截止示范市体育局教练员注册申报人数统计表_项目：田径", {"示范市体育运动学校", "示范市第一中学"}},
             {nullptr, "btnReportTotal", "mCoachTotalList2", "{Y}年度截止示范市体育局教练员注册人数（审核通过）统计表_项目：田径", {"示范市体育运动学校"}},
             {nullptr, "btnReportTotal", "MenuItem31", "{Y}年度新增示范市体育局教练员注册申报人数统计表_项目：田径", {"示范市体育运动学校"}},
             {nullptr, "btnReportTotal", "MenuItem32", "{Y}年度新增示范市体育局教练员注册人数（审核通过）统计表_项目：田径", {"示范市体育运动学校"}},
         }},
        {"btnJudge_Info",
         "游泳",
         {
             {"高雅琴", "btnReport", "MenuItem28", "示范市体育局裁判员注册登记表-高雅琴", {"高雅琴"}},
             {nullptr, "btnReport", "MenuItem29", "示范市体育局注册裁判员清单", {"高雅琴", "张丽华"}},
             {nullptr, "btnReport", "mJudgeResume_Indiv", "示范市体育局裁判员执裁简历清单_注册单位_示范县体育局_注册项目_游泳_裁判员_高雅琴_个人积分_16.00_", {"示范市中小学生游泳比赛", "{LY}-07-06至{LY}-07-07"}},
             {"张丽华", "btnReport", "mLog_Judge",
              "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {"国家级"}},
             {"高雅琴", "btnReportTotal", "mListJudge_Sport", "{Y}年度示范市体育局注册裁判员名单_项目：游泳", {"高雅琴"}},
             {nullptr, "btnReportTotal", "mListJudge_Unit", "{Y}年度示范市体育局注册裁判员名单_项目：游泳", {"高雅琴"}},
             {nullptr, "btnReportTotal", "mListJudge_Class", "示范市体育局裁判员登记分类名单_项目：游泳", {"高雅琴"}},
             {nullptr, "btnReportTotal", "mJudgeResume_Sport", "示范市体育局注册裁判员执裁简历汇总表_游泳",
              {"示范省游泳冠军赛"}},
             {nullptr, "btnReportTotal", "mJudgeScore_Sport", "示范市体育局注册裁判员执裁积分汇总表_游泳", {"高雅琴"}},
             {nullptr, "btnReportTotal", "mJudgeResume_ThisYear", "示范市体育局注册裁判员执裁简历汇总表_游泳{Y}年度",
              {"示范市中小学生游泳比赛"}},
             {nullptr, "btnReportTotal", "mJudgeResume_LastYear", "示范市体育局注册裁判员执裁简历汇总表_游泳{LY}年度",
              {"示范市青少年游泳锦标赛"}},
             {nullptr, "btnReportTotal", "mJudgeScore1_Sport", "示范市体育局注册裁判员执裁积分排行表_游泳", {"高雅琴"}},
             {nullptr, "btnReportTotal", "MenuItem37", "{Y}年度截止示范市体育局裁判员注册申报人数统计表_项目：游泳",
              {"示范县体育局"}},
             {nullptr, "btnReportTotal", "MenuItem40", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表_项目：游泳",
              {"示范县体育局"}},
             {nullptr, "btnReportTotal", "MenuItem41", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表_项目：游泳",
              {"示范县体育局"}},
             {nullptr, "btnReportTotal", "MenuItem42", "{Y}年度新增示范市体育局裁判员注册申报人数统计表_项目：游泳", {"示范市第一中学"}},
             {nullptr, "btnReportTotal", "MenuItem44", "{Y}年度新增示范市体育局裁判员注册人数（审核通过）统计表_项目：游泳", {"示范市第一中学"}},
         }},
    };
    logIn("13800000001");
    walkSections(sections);
}

// The periods of the operation statistics by the computer's clock, through
// the real library: each ends with yesterday, the last full day, and no date
// a paper names is one that does not exist.
TEST_F(StaffPapersTest, TheStatisticsPeriodsEndWithTheLastFullDay)
{
    struct Row {
        QDate today;
        const char* item;
        const char* period;  // the title's end
        std::vector<const char*> texts;
        const char* absent = nullptr;
    };
    // The demo's operations of 15 (game entries) and 16 March 2024 (judges'
    // grades) and of the registration years 2023 and 2024.
    const Row rows[] = {
        {QDate(2025, 3, 1), "mProcessTotal_Lastday", "操作日期_2025-02-28_", {}},
        {QDate(2025, 3, 1), "mProcessTotal_Month", "起始日期_2025-02-01_截止日期_2025-02-28_", {}},
        {QDate(2025, 3, 1), "mProcessTotal_LastMonth", "起始日期_2025-02-01_截止日期_2025-02-28_", {}},
        {QDate(2025, 3, 1), "mProcessTotal_Lastyear", "操作日期_2024_", {"赛事报名", "裁判员注册"}},
        {QDate(2025, 3, 1), "mProcessTotal_fouryears", "起始日期_2022_截止日期_2025_", {"运动员注册", "赛事报名"}},
        {QDate(2025, 1, 1), "mProcessTotal_Lastyear", "操作日期_2023_", {"运动员注册", "体校学籍"}},
        {QDate(2025, 1, 1), "mProcessTotal_fouryears", "起始日期_2021_截止日期_2024_", {"运动员注册", "赛事报名"}},
        {QDate(2024, 3, 1), "mProcessTotal_LastMonth", "起始日期_2024-02-01_截止日期_2024-02-29_", {}},
        {QDate(2026, 12, 1), "mProcessTotal_LastMonth", "起始日期_2026-11-01_截止日期_2026-11-30_", {}},
        {QDate(2024, 3, 17), "mProcessTotal_Lastday", "操作日期_2024-03-16_", {"裁判员注册"}, "赛事报名"},
        {QDate(2024, 3, 17), "mProcessTotal_Month", "起始日期_2024-03-01_截止日期_2024-03-16_", {"裁判员注册", "赛事报名"}},
        {QDate(2024, 4, 1), "mProcessTotal_Month", "起始日期_2024-03-01_截止日期_2024-03-31_", {"裁判员注册", "赛事报名"}},
    };
    static const QRegularExpression dated(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})"));
    logIn("13800000001");
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnUser_Query", nullptr, {}}));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.today.toString(Qt::ISODate).toStdString() + " " + r.item);
        LocalClock::SetFixed(QDateTime(r.today, QTime(8, 30)));
        ASSERT_NO_FATAL_FAILURE(hideReportWindow());
        const TShownPaper before = ShownPaper();
        chooseFrom(staff->btnReportTotal, r.item);
        LocalClock::UseRealClock();
        const TShownPaper paper = nextPaper(before);
        ASSERT_TRUE(paper.Shown);
        EXPECT_EQ(paper.Title, QStringLiteral("示范市体育局竞赛管理平台用户操作统计表_") + QString::fromUtf8(r.period));
        for (const QString& text : {paper.Title, paper.Text})
            for (auto m = dated.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch d = m.next();
                EXPECT_TRUE(QDate(d.captured(1).toInt(), d.captured(2).toInt(), d.captured(3).toInt()).isValid())
                    << d.captured(0).toStdString();
            }
        for (const char* text : r.texts)
            EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(text))) << text;
        if (r.absent)
            EXPECT_FALSE(paper.Text.contains(QString::fromUtf8(r.absent))) << r.absent;
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// The declaring unit 示范市第一中学: its competition staff, its judges through
// the list's own menu (a right-click on the person), and its registration
// lists and operation logs, which keep to its own unit.
TEST_F(StaffPapersTest, TheDeclaringUnitPrintsItsOwnPeople)
{
    const std::vector<StaffPaperSection> sections = {
        {"btnStaff_Game",
         nullptr,
         {
             {"谢文涛", "btnReport", "mStaffPaper", "示范市体育局参赛工作人员资料登记表-谢文涛", {"谢文涛", "团部人员"}},
             {nullptr, "btnReport", "MenuItem39", "示范市体育局用户资料档案_类别_其他用户_单位_示范市第一中学_姓名_谢文涛_",
              {"岗位/职务", "领队"}},
             {nullptr, "btnReport", "mStaffList", "示范市体育局参赛工作人员清单", {"谢文涛", "13800000401"}},
         }},
        {"btnJudge_Resume",
         nullptr,
         {
             {"张丽华", nullptr, "MenuItem28", "示范市体育局裁判员注册登记表-张丽华", {"CJ2010-0031", "国家级"}},
             {"罗志刚", nullptr, "MenuItem29", "示范市体育局人员资料清单", {"罗志刚", "邓雨欣"}},
             {"张丽华", nullptr, "mLog_Judge",
              "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {"国家级"}},
         }},
        // Before the mend these lists held the coaches of every unit, with their telephone numbers.
        {"btnCoach_Info",
         nullptr,
         {
             {nullptr, "btnReportTotal", "mCoachListSport", "{Y}年度示范市体育局注册教练员名单_单位：示范市第一中学",
              {"何志勇", "唐秀英"}, nullptr, false, "马晓红"},
             {nullptr, "btnReportTotal", "mCoachTotalList1",
              "{Y}年度截止示范市体育局教练员注册申报人数统计表___单位：示范市第一中学__", {"篮球", "田径"}, nullptr,
              false, "示范县体育局"},
         }},
        {"btnUser_Query",
         nullptr,
         {
             {nullptr, "btnReportTotal", "mProcessLog_Enroll",
              "示范市体育局竞赛管理平台用户操作流水清单【注册类】_注册单位_示范市第一中学_操作日期_{D}_",
              {"郝浩宇", "13800000022"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Today",
              "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市第一中学_操作日期_{D}_",
              {"运动员资料修改"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Month",
              "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市第一中学_起始日期_{YM}-01_截止日期_{D-1}_",
              {"运动员资料修改"}},
             {nullptr, "btnReportTotal", "mLoginMonth",
              "示范市体育局竞赛管理平台云终端用户近期登录日志记录_操作日期_{D}_", {"13800000003", "13800000501"},
              nullptr, true, "13800000001"},
         }},
    };
    logIn("13800000003");
    walkSections(sections);
}

// The training-base school: its coaches with the athletes they passed on,
// and its users with their operation logs.
TEST_F(StaffPapersTest, TheSchoolPrintsItsCoachesAndUsers)
{
    const std::vector<StaffPaperSection> sections = {
        {"btnSchool_Coach",
         nullptr,
         {
             // 执教年限 counts the years since teaching began, not the date with "年" after it.
             {"周文斌", "btnReport", "mCoachPaper", "示范市体育运动学校教练员资料登记表-周文斌", {"北京体育大学"}, nullptr,
              false, "2006-09-01年"},
             {nullptr, "btnReport", "mAthleteFeedList", "示范市体育运动学校教练历年输送运动员名册_教练员_周文斌_",
              {"示范省体育运动学校", "输送体校"}},
             {nullptr, "btnReport", "mCoachList", "示范市体育运动学校教练员名单", {"吴建峰", "周文斌"}},
             {nullptr, "btnReport", "mCoachAthleteList",
              "示范市体育局教练员带训运动员名单_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_", {"汪昊"}},
         }},
        {"btnSchool_User",
         nullptr,
         {
             {"体校管理员", "btnReport", "mLog_Staff",
              "示范市体育局用户资料档案_类别_体校管理用户_单位_示范市体育运动学校_姓名_体校管理员_", {"13800000540"}},
             {nullptr, "btnReport", "mListStaffLog",
              "示范市体育局用户操作流水_类别_体校管理用户_单位_示范市体育运动学校_姓名_体校管理员_", {"范宏伟", "输送省体校"}},
             {nullptr, "btnReport", "mUserList", "示范市体育运动学校体校管理用户资料清单", {"体校管理员", "学校管理员"}},
             {nullptr, "btnReportTotal", "mProcessLog_School",
              "示范市体育局竞赛管理平台用户操作流水清单【体校类】_注册单位_示范市体育运动学校_操作日期_{D}_",
              {"蒋诗涵", "学籍状态"}},
             {nullptr, "btnReportTotal", "mProcessTotal_Month",
              "示范市体育局竞赛管理平台用户操作统计表_注册单位_示范市体育运动学校_起始日期_{YM}-01_截止日期_{D-1}_",
              {"体校学籍"}},
             // Its own users' logins only: not the manager's of the same day.
             {nullptr, "btnReportTotal", "mLoginToday",
              "示范市体育局竞赛管理平台云终端用户登录日志记录_操作日期_{D}_", {"13800000504", "用户登录"}, nullptr,
              true, "13800000001"},
         }},
    };
    logIn("13800000004");
    walkSections(sections);
}

// The bureau that runs sports schools: the schools' coaches of one sport.
TEST_F(StaffPapersTest, TheBureauPrintsItsSchoolsCoaches)
{
    const std::vector<StaffPaperSection> sections = {
        {"btnSchool_Coach_Query",
         "田径",
         {
             {"周文斌", "btnReport", "mCoachList", "示范市体育局业余体校教练员名单", {"周文斌", "何晓峰"}},
             {nullptr, "btnReport", "mCoachPaper", "示范市体育运动学校教练员资料登记表-周文斌", {"北京体育大学"}},
             {nullptr, "btnReport", "mCoachLog",
              "示范市体育局教练员个人注册档案_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_", {"陈国庆", "教练等级"}},
         }},
    };
    logIn("13800000006");
    walkSections(sections);
}

// The shown tables' rows as a reader reads them: blanks squeezed out, and a
// merged column's empty cell holding the value above it.
std::vector<QStringList> ReadTableRows()
{
    std::vector<QStringList> rows = ShownTableRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            rows[r][c] = rows[r][c].simplified().remove(QLatin1Char(' '));
            if (rows[r][c].isEmpty() && r > 0)
                rows[r][c] = rows[r - 1].value(c);
        }
    return rows;
}

// One judge, one truth: the class, unit and sport of 罗志刚's record are what
// every judge list and his archive print for him, in each of his sports.
TEST_F(StaffPapersTest, TheJudgesListsPrintWhatHisRecordHolds)
{
    logIn("13800000001");
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnJudge_Info", "田径", {}}));
    ASSERT_NO_FATAL_FAILURE(clickPerson("罗志刚"));
    const QString judgeClass = staff->cmbCoachClass->currentText();
    const QString unit = staff->cmbUnit_Staff->currentText();
    EXPECT_EQ(judgeClass, QString::fromUtf8("一级"));
    EXPECT_EQ(unit, QString::fromUtf8("示范市第一中学"));
    EXPECT_EQ(staff->cmbSport_Staff->currentText(), QString::fromUtf8("田径"));
    // His own papers from the register of his sport, then the registration
    // lists of each sport he judges.
    for (const char* sport : {"田径", "游泳"}) {
        SCOPED_TRACE(sport);
        const bool registerOfHisSport = QString::fromUtf8(sport) == QString::fromUtf8("田径");
        if (!registerOfHisSport)
            ASSERT_NO_FATAL_FAILURE(openRegister({"btnJudge_Info", sport, {}}));
        // item, the columns that name his class, unit and sport (none: not printed)
        const struct {
            const char* item;
            const char* classColumn;
            const char* unitColumn;
            const char* sportColumn;
        } lists[] = {
            {"MenuItem29", "裁判级别", "单位", nullptr},
            {"mListJudge_Sport", "裁判等级", "单位", "项目"},
            {"mListJudge_Unit", "裁判等级", "单位", "项目"},
            {"mLog_Judge", nullptr, "单位", "项目"},
        };
        for (const auto& list : lists) {
            SCOPED_TRACE(list.item);
            const bool ofThePerson = list.item == std::string("MenuItem29") || list.item == std::string("mLog_Judge");
            if (ofThePerson && !registerOfHisSport)
                continue;
            ASSERT_NO_FATAL_FAILURE(hideReportWindow());
            const TShownPaper before = ShownPaper();
            chooseFrom(ofThePerson ? staff->btnReport : staff->btnReportTotal, list.item);
            ASSERT_TRUE(nextPaper(before).Shown);
            EXPECT_EQ(takeMessages(), QStringList());
            const std::vector<QStringList> rows = ReadTableRows();
            const auto header = std::find_if(rows.begin(), rows.end(),
                                             [](const QStringList& r) { return r.contains(QString::fromUtf8("姓名")); });
            ASSERT_NE(header, rows.end());
            const auto column = [&](const char* name) { return name ? header->indexOf(QString::fromUtf8(name)) : -1; };
            const int nameAt = header->indexOf(QString::fromUtf8("姓名")), classAt = column(list.classColumn),
                      unitAt = column(list.unitColumn), sportAt = column(list.sportColumn);
            ASSERT_GE(unitAt, 0) << header->join('|').toStdString();
            ASSERT_EQ(classAt >= 0, list.classColumn != nullptr) << header->join('|').toStdString();
            ASSERT_EQ(sportAt >= 0, list.sportColumn != nullptr) << header->join('|').toStdString();
            int seen = 0;
            for (auto row = header + 1; row != rows.end(); ++row) {
                if (row->value(nameAt) != QString::fromUtf8("罗志刚"))
                    continue;
                ++seen;
                if (classAt >= 0)
                    EXPECT_EQ(row->value(classAt), judgeClass) << row->join('|').toStdString();
                EXPECT_EQ(row->value(unitAt), unit) << row->join('|').toStdString();
                if (sportAt >= 0) {
                    const QString printed = row->value(sportAt);
                    EXPECT_TRUE(printed == QString::fromUtf8("田径") || printed == QString::fromUtf8(sport))
                        << row->join('|').toStdString();
                }
            }
            // His swimming registration is declared, not yet approved.
            const bool approvedOnly = list.item == std::string("mListJudge_Unit");
            EXPECT_EQ(seen, approvedOnly && !registerOfHisSport ? 0 : 1);
        }
    }
}

// 李卫东's row of the declared coaches' list continues the run of the coach
// above it (the paper merges equal sports and units): read as a reader reads
// it, it holds the sport and unit of his record.
TEST_F(StaffPapersTest, TheCoachListPrintsWhatTheCoachsRecordHolds)
{
    logIn("13800000001");
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnCoach_Info", "田径", {}}));
    ASSERT_NO_FATAL_FAILURE(clickPerson("李卫东"));
    const QString unit = staff->cmbUnit_Staff->currentText(), sport = staff->cmbSport_Staff->currentText();
    EXPECT_EQ(unit, QString::fromUtf8("示范市体育运动学校"));
    EXPECT_EQ(sport, QString::fromUtf8("田径"));
    ASSERT_NO_FATAL_FAILURE(hideReportWindow());
    const TShownPaper before = ShownPaper();
    chooseFrom(staff->btnReportTotal, "mCoachListSport");
    ASSERT_TRUE(nextPaper(before).Shown);
    EXPECT_EQ(takeMessages(), QStringList());
    const std::vector<QStringList> rows = ReadTableRows();
    const auto header =
        std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.contains(QString::fromUtf8("姓名")); });
    ASSERT_NE(header, rows.end());
    const int nameAt = header->indexOf(QString::fromUtf8("姓名"));
    const auto row = std::find_if(header + 1, rows.end(), [&](const QStringList& r) {
        return r.value(nameAt) == QString::fromUtf8("李卫东");
    });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->value(header->indexOf(QString::fromUtf8("注册项目"))), sport) << row->join('|').toStdString();
    EXPECT_EQ(row->value(header->indexOf(QString::fromUtf8("注册单位"))), unit) << row->join('|').toStdString();
}

// A coach's periods of one athlete do not overlap: his trainee and feed
// lists name each athlete once.
TEST_F(StaffPapersTest, ACoachsListsNameEachAthleteOnce)
{
    logIn("13800000004");
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnSchool_Coach", nullptr, {}}));
    ASSERT_NO_FATAL_FAILURE(clickPerson("周文斌"));
    const struct {
        const char* item;
        const char* athlete;  // one he trained who must be in it
    } lists[] = {{"mCoachAthleteList", "汪昊"}, {"mAthleteFeedList", "蒋诗涵"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.item);
        ASSERT_NO_FATAL_FAILURE(hideReportWindow());
        const TShownPaper before = ShownPaper();
        chooseFrom(staff->btnReport, list.item);
        ASSERT_TRUE(nextPaper(before).Shown);
        EXPECT_EQ(takeMessages(), QStringList());
        const std::vector<QStringList> rows = ShownTableRows();
        const auto header =
            std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.contains(QString::fromUtf8("姓名")); });
        ASSERT_NE(header, rows.end());
        const int nameAt = header->indexOf(QString::fromUtf8("姓名"));
        std::map<QString, int> named;
        for (auto row = header + 1; row != rows.end(); ++row)
            if (!row->value(nameAt).trimmed().isEmpty())
                ++named[row->value(nameAt).trimmed()];
        EXPECT_EQ(named[QString::fromUtf8(list.athlete)], 1);
        for (const auto& [name, times] : named)
            EXPECT_EQ(times, 1) << name.toStdString();
    }
}

// A coach linked on the athlete page is the athlete's coach in his own
// papers: the training base adds its 乒乓球 coach 冯德胜 as 蒋诗涵's
// secondary coach, and his trainee list, which holds nobody before, then
// holds her.
TEST_F(StaffPapersTest, ACoachLinkedOnTheAthletePageListsTheAthleteInHisTraineeList)
{
    logIn("13800000004");
    const StaffPaperCase trainees = {
        "冯德胜", "btnReport", "mCoachAthleteList",
        "示范市体育局教练员带训运动员名单_注册单位_示范市体育运动学校_注册项目_乒乓球_教练员_冯德胜_", {"蒋诗涵"}};
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnSchool_Coach", nullptr, {}}));
    ASSERT_NO_FATAL_FAILURE(clickPerson(trainees.person));
    ASSERT_NO_FATAL_FAILURE(hideReportWindow());
    const TShownPaper before = ShownPaper();
    chooseFrom(staff->btnReport, trainees.item);
    const TShownPaper none = nextPaper(before);
    ASSERT_TRUE(none.Shown);
    EXPECT_TRUE(none.Text.contains(QStringLiteral("无查询数据"))) << none.Text.left(300).simplified().toStdString();

    press("btnSchool_Athlete");
    ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
    PageDrive::chooseItem(athlete->cmbSport, athlete->cmbSport->findText(QStringLiteral("乒乓球")));
    QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(clickAthlete("蒋诗涵"));
    ASSERT_TRUE(athlete->cmbAthlete_Coach2->isVisible());
    PageDrive::chooseItem(athlete->cmbAthlete_Coach2, athlete->cmbAthlete_Coach2->findText(QString::fromUtf8(trainees.person)));
    takeMessages();
    DialogService::PushAnswer(DialogService::Yes);
    ASSERT_NO_FATAL_FAILURE(chooseFrom(athlete->btnCoachFUnc, "mCoach_Secondary"));
    EXPECT_EQ(takeMessages(), QStringList{"继续操作将修改该运动员的带训教练设置。\r请谨慎操作！\r是否要继续修改？"});

    ASSERT_NO_FATAL_FAILURE(openRegister({"btnSchool_Coach", nullptr, {}}));
    ASSERT_NO_FATAL_FAILURE(walk(trainees));
}

// The home page's answer saved as a user saves it: as a PDF and as a Word
// document, read back from the files written.
TEST_F(StaffPapersTest, TheHomePagesAnswerIsSavedAsPdfAndWord)
{
    logIn("13800000001");
    ASSERT_EQ(window->CurrentLayout, home->LayoutForm);
    QTest::keyClicks(home->edtMsg, "100m");
    QTest::keyClick(home->edtMsg, Qt::Key_Return);
    ASSERT_TRUE(home->btnPrnMsg->isVisible()) << home->lbStatistics->text().toStdString();
    takeMessages();
    for (QPushButton* button : {home->btnPrnMsg, home->btnSaveToDoc}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QDateTime mark = QDateTime::currentDateTime();
        ShellOpen::ClearOpened();
        QTest::mouseClick(button, Qt::LeftButton);
        takeMessages();
        const QStringList written = writtenSince(mark);
        ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(QFileInfo(written.front()).suffix(), button == home->btnPrnMsg ? "pdf" : "docx");
        const QString text = ExportedText(written.front());
        EXPECT_TRUE(text.contains(QString::fromUtf8("消息解析"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("已收到：100m"))) << text.toStdString();
        EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(written.front())));
    }
}

// A school athlete's personal records: each is written as a PDF and handed
// to the desktop's opener.
struct StaffAthleteRecordCase {
    const char* item;
    const char* file;
    std::vector<const char*> texts;
};

class StaffAthleteRecordsTest : public StaffPapersTest {
protected:
    void walkRecords(const char* account, const std::vector<StaffAthleteRecordCase>& rows)
    {
        logIn(account);
        press("btnSchool_Athlete");
        ASSERT_EQ(window->CurrentLayout, athlete->LayoutForm);
        PageDrive::chooseItem(athlete->cmbSport, athlete->cmbSport->findText(QString::fromUtf8("田径")));
        QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
        ASSERT_GT(athlete->ListAthletes->count(), 0);
        leftClickItem(athlete->ListAthletes, athlete->ListAthletes->model()->index(0, 0));
        takeMessages();
        for (const StaffAthleteRecordCase& c : rows) {
            SCOPED_TRACE(c.item);
            const QDateTime mark = QDateTime::currentDateTime();
            ShellOpen::ClearOpened();
            ASSERT_NO_FATAL_FAILURE(chooseFrom(athlete->btnReport, c.item));
            // What a finished export tells the user is the data module's step.
            takeMessages();
            const QStringList written = writtenSince(mark);
            ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(',')).toStdString();
            EXPECT_EQ(QFileInfo(written.front()).completeBaseName(), QString::fromUtf8(c.file));
            const QString text = ExportedText(written.front());
            EXPECT_FALSE(IsRefusal(text)) << text.left(300).simplified().toStdString();
            for (const char* seen : c.texts)
                EXPECT_TRUE(text.contains(QString::fromUtf8(seen)))
                    << seen << " not in " << text.left(700).simplified().toStdString();
            EXPECT_TRUE(ShellOpen::OpenedUrls().contains(QUrl::fromLocalFile(written.front())));
        }
    }
};

TEST_F(StaffAthleteRecordsTest, TheSchoolsMenuWritesGamesOutlineAndLevels)
{
    walkRecords("13800000002",
                {
                    {"mAthlete_GameList", "示范市体育运动学校运动员取得的比赛成绩记录_姓名：汪昊__项目：田径",
                     {"示范市青少年田径分站赛", "11.32"}},
                    {"mAthlete_Outline", "示范市体育运动学校运动员大纲考核成绩表_姓名：汪昊__项目：田径",
                     {"起跑技术", "良好"}},
                    {"mAthlete_Level", "示范市体育运动学校运动员运动等级评定记录_姓名：汪昊__项目：田径",
                     {"示范市青少年田径锦标赛", "二级运动员", "示范市体育局"}},
                });
}

TEST_F(StaffAthleteRecordsTest, TheTrainingBasesMenuWritesGamesAndLevelRequests)
{
    walkRecords("13800000004", {
                                   {"MenuItem47", "示范市体育运动学校运动员取得的比赛成绩记录_姓名：汪昊__项目：田径",
                                    {"示范省青少年田径锦标赛", "10.92"}},
                                   {"MenuItem52", "示范市体育运动学校运动员运动等级申报记录_姓名：汪昊__项目：田径",
                                    {"二级运动员", "2024-06", "示范市体育局"}},
                               });
}

// The coach category and the years of teaching read the same on the coach's
// record and on the registration paper, also after a category is chosen and saved.
TEST_F(StaffPapersTest, TheCoachPaperNamesTheCategoryTheRecordShows)
{
    logIn("13800000001");
    ASSERT_NO_FATAL_FAILURE(openRegister({"btnCoach_Info", "篮球", {}}));
    ASSERT_NO_FATAL_FAILURE(clickPerson("唐秀英"));
    const QString category = staff->cmbCoachType->currentText();
    ASSERT_FALSE(category.isEmpty()) << "the demo's coach has no category";
    const QString started = staff->edtTeacherAge->text();
    ASSERT_FALSE(started.isEmpty());
    const auto printed = [&] {
        hideReportWindow();
        takeMessages();
        chooseFrom(staff->btnReport, "mCoachPaper");
        const TShownPaper paper = nextPaper({});
        EXPECT_TRUE(paper.Title.endsWith(QStringLiteral("-唐秀英"))) << paper.Title.toStdString();
        EXPECT_FALSE(IsRefusal(paper.Text));
        return paper.Text;
    };
    QString text = printed();
    EXPECT_TRUE(text.contains(QStringLiteral("教练类别：") + category)) << text.left(300).toStdString();
    // The whole years since teaching began, a number before its 年.
    static const QRegularExpression years(QStringLiteral("执教年限\\s*(\\d+)年"));
    const QRegularExpressionMatch m = years.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const QDate since = QDate::fromString(started.left(7) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    ASSERT_TRUE(since.isValid()) << started.toStdString();
    EXPECT_NEAR(m.captured(1).toInt(), since.daysTo(LocalClock::Today()) / 365.25, 1.0);

    // The last category of the list, chosen and saved, is what the paper then names.
    QTest::mouseClick(staff->btnModify_Staff, Qt::LeftButton);
    const int last = staff->cmbCoachType->count() - 1;
    const QString other = staff->cmbCoachType->itemText(last);
    PageDrive::chooseItem(staff->cmbCoachType, last);
    QTest::mouseClick(staff->btnSave_Coach, Qt::LeftButton);
    EXPECT_EQ(takeMessages(), QStringList());
    ASSERT_NO_FATAL_FAILURE(clickPerson("唐秀英"));
    EXPECT_EQ(staff->cmbCoachType->currentText(), other);
    text = printed();
    EXPECT_TRUE(text.contains(QStringLiteral("教练类别：") + other)) << text.left(300).toStdString();
}

}  // namespace
