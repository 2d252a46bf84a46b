// The personal document and operation log exports called in process
// against the demo register: the type codes in the window and as files, the
// person text's fields, the undefined codes, and the single-paper exports.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>

namespace {

int personalExportEnds = 0;
QString personalExportPath;
void onPersonalExportEnd(const char* path)
{
    ++personalExportEnds;
    personalExportPath = FromAnsi(path);
}

}  // namespace

class PersonalExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        personalExportEnds = 0;
        personalExportPath.clear();
        ReportSetAfterExportEnd(&onPersonalExportEnd);
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("13800000001"), AnsiText("S0001"), AnsiText("F0001"));
        ReportCreateForm();
        window()->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
    }
    static TReportForm* window() { return TabulonLibrary::Window(); }
    void person(bool exported, int code, const QString& text, const QString& org = "DEMO01")
    {
        server().clearRequests();
        personalExportPath.clear();
        auto* fn = exported ? &Standard_PDF_Athlete_Coach : &Standard_Report_Athlete_Coach;
        fn(code, AnsiText(org), AnsiText(text));
    }
    void log(bool exported, int code, const QString& category = {}, const QString& unit = {},
             const QString& start = {}, const QString& end = {})
    {
        server().clearRequests();
        personalExportPath.clear();
        auto* fn = exported ? &Standard_PDF_Log_Total : &Standard_Report_Log_Total;
        fn(code, AnsiText("DEMO01"), AnsiText(category), AnsiText(unit), AnsiText(start), AnsiText(end));
    }
    QStringList paragraphs() const { return documentParagraphs(window()->myRVE->rve->document()); }
    QString pdfText() const
    {
        QPdfDocument pdf;
        if (pdf.load(personalExportPath) != QPdfDocument::Error::None)
            return {};
        QString text;
        for (int i = 0; i < pdf.pageCount(); ++i)
            text += pdf.getAllText(i).text();
        return text;
    }
};

TEST_F(PersonalExports, UndefinedCodesGiveTheParameterPaper)
{
    // The window knows no code offset: 2160 is undefined there.
    for (int code : {999, 0, 159, 167, 200, 205, 300, 303, 331, 400, 403, 2160}) {
        person(false, code, "A1");
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"报表参数错误", "传入的报表类别未定义！"})) << code;
        EXPECT_EQ(window()->lbTitle->text(), "报表参数错误") << code;
        EXPECT_TRUE(sqlSent().empty()) << code;
    }
    // The medical record card is the window's alone.
    for (int code : {195, 999, 2000}) {
        person(true, code, "A1|2024-03-01");
        EXPECT_TRUE(IsMessagePaperFile(personalExportPath, window()->myRVE->WorkFolder, "报表参数错误", ".pdf"))
            << code << personalExportPath.toStdString();
        EXPECT_TRUE(pdfText().contains("传入的报表类别未定义！")) << code;
    }
}

TEST_F(PersonalExports, LogCodesOutsideTheTableNameTheirCodeInTheWindowOnly)
{
    for (int code : {407, 410, 2409, 0}) {
        log(false, code, "注册类");
        EXPECT_EQ(paragraphs().mid(0, 2),
                  QStringList({"报表参数错误", QString::number(code) + "-传入的报表类别未定义！"}))
            << code;
        EXPECT_EQ(window()->lbTitle->text(), "报表参数错误");
    }
    log(true, 407, "注册类");
    EXPECT_TRUE(IsMessagePaperFile(personalExportPath, window()->myRVE->WorkFolder, "报表参数错误", ".pdf"))
        << personalExportPath.toStdString();
    EXPECT_TRUE(pdfText().contains("传入的报表类别未定义！"));
    EXPECT_FALSE(pdfText().contains("407-"));
}

// Every code of the table in both exports: each reaches its builder, told
// apart by the document title, and the file is named by it.
TEST_F(PersonalExports, EveryCodeReachesItsBuilderInBothExports)
{
    const QString athlete = "_注册单位_示范县体育局_注册项目_游泳_运动员_石燕_";
    const QString records = "_注册单位_示范市体育运动学校_注册项目_田径_运动员_汪昊_";
    const QString coach = "_注册单位_示范市体育运动学校_注册项目_田径_教练员_周文斌_";
    const QString user = "_类别_审核管理用户_单位_示范市体育局_姓名_王建国_";
    struct Row {
        int code;
        const char* person;
        QString title;
    } rows[] = {
        {160, "A00001", "示范市体育局青少年运动员注册登记表-石燕"},
        {161, "A00001", "示范市体育局青少年运动员个人注册档案" + athlete},
        {162, "A00012", "示范市体育局青少年运动员年度赛事参赛报名记录" + records},
        {163, "A00012", "示范市体育局青少年运动员年度赛事参赛成绩汇总" + records},
        {164, "A00001", "示范市体育局青少年运动员个人注册档案" + athlete},
        {165, "A00003", "示范市体育运动学校青少年运动员资料表-蒋诗涵"},
        {166, "A00003", "示范市体育运动学校运动员进队_离队申请表-蒋诗涵"},
        {201, "S0201", "示范市体育局体育教练员资料表-孙国强"},
        {202, "S0201", "示范市体育局教练员个人注册档案_注册单位_示范市第一中学_注册项目_篮球_教练员_孙国强_"},
        {203, "S0101", "示范市体育局教练员带训运动员名单" + coach},
        {204, "S0101", "示范市体育局教练员带训运动员参赛成绩清单" + coach},
        {301, "S0301_4801", "示范市体育局裁判员注册登记表-罗志刚"},
        {302, "S0003_2024", "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_"},
        {330, "S0301", "示范市体育局裁判员执裁简历清单_注册单位_示范市第一中学_注册项目_田径_裁判员_罗志刚_个人积分_18.00_"},
        {401, "S0001", "示范市体育局用户资料档案" + user},
        {402, "S0001", "示范市体育局用户操作流水" + user},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        person(false, r.code, r.person);
        EXPECT_EQ(window()->myRVE->ReportTitle, r.title);
        EXPECT_EQ(window()->lbTitle->text(), r.title);
        person(true, r.code, r.person);
        EXPECT_EQ(window()->myRVE->ReportTitle, r.title);
        EXPECT_EQ(personalExportPath, window()->myRVE->WorkFolder + "/" + r.title + ".pdf");
        // Two codes may print the same title; the export keeps the earlier
        // file and takes a free name, so the checked one goes.
        QFile::remove(personalExportPath);
    }
    // The full log shows the source address column; the plain one does not.
    const auto headings = [] {
        QStringList texts;
        const auto tables = documentTables(window()->myRVE->rve->document());
        for (int c = 0; !tables.empty() && c < tables.front()->columns(); ++c)
            texts << cellText(tables.front(), 0, c);
        return texts;
    };
    person(false, 164, "A00001");
    EXPECT_TRUE(headings().contains("操作来源")) << headings().join(';').toStdString();
    person(false, 161, "A00001");
    EXPECT_FALSE(headings().contains("操作来源")) << headings().join(';').toStdString();
}

// Both exports give the builders the person text's first field, so an id
// joined with more still finds its person in the exported file too.
TEST_F(PersonalExports, ThePersonIsTheFirstFieldInBothExports)
{
    for (bool exported : {false, true}) {
        SCOPED_TRACE(exported);
        person(exported, 160, "A00001|X");
        EXPECT_EQ(window()->myRVE->ReportTitle, "示范市体育局青少年运动员注册登记表-石燕");
        bool quoted = false;
        for (const std::string& sql : sqlSent())
            quoted = quoted || QString::fromStdString(sql).contains("'A00001'");
        EXPECT_TRUE(quoted);
    }
    // Above 2000 the workbook route.
    person(true, 2402, "S0001");
    EXPECT_EQ(personalExportPath, window()->myRVE->WorkFolder + "/示范市体育局用户操作流水"
                                      "_类别_审核管理用户_单位_示范市体育局_姓名_王建国_.xlsx");
}

// The single-paper exports: their builder with its fixed values, as PDF.
TEST_F(PersonalExports, SinglePaperExportsBuildTheirPaperAsPdf)
{
    using Export = void (*)(const char*, const char*);
    struct Row {
        const char* name;
        Export fn;
        const char* person;
        QString title;
    } rows[] = {
        {"AthletePaper", &AthletePaper, "A00001", "示范市体育局青少年运动员注册登记表-石燕"},
        {"AthletePaper_School", &AthletePaper_School, "A00003", "示范市体育运动学校青少年运动员资料表-蒋诗涵"},
        {"AthletePaper_School_Approve", &AthletePaper_School_Approve, "A00003", "示范市体育运动学校运动员进队_离队申请表-蒋诗涵"},
        // Without the enrolment the registered coach's paper is the data form.
        {"CoachPaper", &CoachPaper, "S0201", "示范市体育局体育教练员资料表-孙国强"},
        {"CoachPaper_Enroll", &CoachPaper_Enroll, "S0201", "示范市体育局体育教练员注册登记表-孙国强"},
        {"AthleteLog", &AthleteLog, "A00001", "示范市体育局青少年运动员个人注册档案_注册单位_示范县体育局_注册项目_游泳_运动员_石燕_"},
        {"CoachLog", &CoachLog, "S0201", "示范市体育局教练员个人注册档案_注册单位_示范市第一中学_注册项目_篮球_教练员_孙国强_"},
        {"JudgeLog", &JudgeLog, "S0003_2024", "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_"},
        {"UserLog", &UserLog, "S0001", "示范市体育局用户操作流水_类别_审核管理用户_单位_示范市体育局_姓名_王建国_"},
    };
    runSql("update Info_Staff set EnrollStatus = 4 where OrgID = 'DEMO01' and StaffID = 'S0201';");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        server().clearRequests();
        personalExportPath.clear();
        r.fn(AnsiText("DEMO01"), AnsiText(r.person));
        EXPECT_EQ(window()->myRVE->ReportTitle, r.title);
        EXPECT_EQ(personalExportPath, window()->myRVE->WorkFolder + "/" + r.title + ".pdf");
        EXPECT_FALSE(window()->isVisible());
    }
}

// The medical record card is the window's: the person text's second field is
// the date, and the card asks for its sections with the identity the host
// set last, applied to the window again.
TEST_F(PersonalExports, TheWindowsMedicalCardTakesTheDateAndTheStoredIdentity)
{
    ReportSetUserID(AnsiText("DEMO01"), AnsiText("13800000002"), AnsiText("S0002"), AnsiText("F0002"));
    // Whatever the window was given since, the export applies the stored one.
    window()->SetUserIdentity("DEMO01", "13800000009", "S0009", "F0009");
    person(false, 195, "A00012|2024-03-12");
    EXPECT_TRUE(window()->myRVE->ReportTitle.startsWith("运动员医疗记录卡-"));
    EXPECT_TRUE(window()->myRVE->ReportTitle.endsWith("-2024-03-12"));
    EXPECT_EQ(window()->lbTitle->text(), window()->myRVE->ReportTitle);
    const auto calls = server().requests("Interface_Image_Func");
    ASSERT_EQ(calls.size(), 6u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.value("userid"), "13800000002");
        EXPECT_EQ(call.value("mstaffid"), "S0002");
        EXPECT_EQ(call.value("addon"), " OrgID='DEMO01'  and AthleteID='A00012'  and TrainingDate='2024-03-12' ");
    }
}
