// The demo's documents as a host makes them through the older library: the
// gun plan of the demo unit, the coach plans of the demo coach and one
// document of each builder family, written into one folder and read back as
// a reader would. QV_FOLIOSET_DOCUMENTS names a folder to keep them in.

#include "FoliosetTestSupport.h"
#include "OfficeReadBack.h"

#include "Report_Form_VCL.h"
#include "RVEFrame.h"

#include "DemoMethods.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct DocsPdf {
    int pages = 0;
    QString text;
};

DocsPdf docsPdfRead(const QString& path)
{
    DocsPdf out;
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return out;
    out.pages = pdf.pageCount();
    for (int p = 0; p < out.pages; ++p)
        out.text += pdf.getAllText(p).text() + QLatin1Char('\n');
    return out;
}

// The text of a PDF page without its line breaks and spaces: a cell's label
// may be laid out over two lines.
QString docsSqueezed(QString text)
{
    text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    return text;
}

QString docsDocxText(const QString& path)
{
    return xmlRunTexts(zipPart(path, QStringLiteral("word/document.xml")));
}

}  // namespace

class FoliosetDocuments : public FoliosetExportsTest {
protected:
    void SetUp() override
    {
        FoliosetExportsTest::SetUp();
        devserver::registerDemoMethods(server());
        const QByteArray kept = qgetenv("QV_FOLIOSET_DOCUMENTS");
        if (kept.isEmpty()) {
            scratch = std::make_unique<QTemporaryDir>();
            ASSERT_TRUE(scratch->isValid());
            folder = scratch->path();
        } else {
            folder = QString::fromLocal8Bit(kept);
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("13800000001"), AnsiText("S0001"));
        ReportCreateForm();
        ASSERT_TRUE(window());
        window()->myRVE->WorkFolder = folder;
        window()->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
        window()->myRVE->DataClient2->RestClient()->SetRequestTimeout(5000);
    }
    static TReportForm* window() { return FoliosetLibrary::Window(); }

    // Builds a document through the exports, starts one export of it and
    // gives the file it wrote (empty when none).
    QString written(const std::function<void()>& build, void (*save)() = &ReportSaveToPDF)
    {
        build();
        TRVE_Frame* frame = window()->myRVE;
        frame->ExportStatus = 0;
        frame->ResultFilePath.clear();
        if (save)
            save();
        return frame->ExportStatus == 9 ? frame->ResultFilePath : QString();
    }
    // The file the coach plan's own Word export wrote.
    QString coachPlan(const char* staffId, const char* date, int kind)
    {
        TRVE_Frame* frame = window()->myRVE;
        frame->ExportStatus = 0;
        frame->ResultFilePath.clear();
        CreateCoachPlan(AnsiText("DEMO01"), AnsiText(staffId), AnsiText(date), kind);
        return frame->ExportStatus == 9 ? frame->ResultFilePath : QString();
    }
    // Written whole into the documents' folder.
    void expectFile(const QString& path) const
    {
        ASSERT_FALSE(path.isEmpty());
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists()) << path.toStdString();
        EXPECT_GT(info.size(), 0) << path.toStdString();
        EXPECT_EQ(info.absolutePath(), QFileInfo(folder).absoluteFilePath()) << path.toStdString();
    }
    static void expectTexts(const QString& text, const std::vector<const char*>& keys, const QString& path)
    {
        for (const char* key : keys)
            EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key << " not in " << path.toStdString();
    }

    std::unique_ptr<QTemporaryDir> scratch;
    QString folder;
};

// The gun and ammunition order plan of the demo unit for the current year,
// as PDF and as Word file.
TEST_F(FoliosetDocuments, GunPlanOfTheDemoUnit)
{
    // The seed dates its plan rows by the database's clock, which is UTC.
    const QByteArray year = QByteArray::number(QDateTime::currentDateTimeUtc().date().year());
    const auto build = [&] { Print_Gun_Paper(AnsiText("DEMO01"), AnsiText("东城区体育局"), year.constData()); };
    const QString title = QString::fromLatin1(year) + QStringLiteral("年度示范市体育局射击运动枪弹订购计划明细表");

    const QString pdfPath = written(build);
    expectFile(pdfPath);
    EXPECT_EQ(QFileInfo(pdfPath).fileName(), title + ".pdf");
    const DocsPdf pdf = docsPdfRead(pdfPath);
    EXPECT_EQ(pdf.pages, 1);
    // Ordered: 3 imported guns and 12.5, domestic 4 guns and 8 (ten thousand rounds).
    expectTexts(docsSqueezed(pdf.text),
                {"射击运动枪弹订购计划明细表", "申请单位：东城区体育局", "专业队编制(人)", "堪用(支)",
                 "运动枪支配置总额", "订购进口子弹合计", "12.50", "8.00", "钱明", "13800000021",
                 "示范市东城区体育路1号", "dongcheng@sfsports.example", "订购计划明细（附表）",
                 "地（市）公安机关审查意见：", "(公章)"},
                pdfPath);

    const QString docPath = written(build, &ReportSaveToDoc);
    expectFile(docPath);
    EXPECT_EQ(QFileInfo(docPath).fileName(), title + ".docx");
    if (!scratch) {
        // Kept for a look: the window as a host shows it with the plan.
        ReportSetPosition(0, 0, 1000, 760);
        ReportShowForm();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window()->grab().save(QDir(folder).filePath("window-gunplan.png")));
    }
    expectTexts(docsDocxText(docPath),
                {"射击运动枪弹订购计划明细表", "东城区体育局", "差额(支)", "12.50", "8.00", "孙亮",
                 "地（市）体育行政主管部门意见：", "________年____月____日"},
                docPath);
}

// The four coach plans of the demo coach, each with its own Word file, and
// the annual plan also as PDF; the coach without athletes gets the blank
// athlete table under the organisation's name.
TEST_F(FoliosetDocuments, CoachPlansOfTheDemoCoach)
{
    const struct {
        int kind;
        const char* file;
        std::vector<const char*> keys;
    } plans[] = {
        {1, "年度训练计划-射击-郑志远-2024.docx",
         {"示范市第一中学2024年度教练员年度训练计划", "一、全年训练基本任务", "二、重点运动员的个体分析",
          "三、全年运动员身体素质指标及专项技能成绩目标", "四、训练负荷、阶段划分", "五、比赛及考核安排",
          "六、检查和测定", "七、实施计划的措施", "教练员:郑志远", "安然", "孔亮", "2010-03", "10米气步枪",
          "158", "运动员的现实状态", "准备期", "教练签名："}},
        {2, "周训练计划-射击-郑志远-20240301.docx",
         {"示范市第一中学教练员周训练计划", "2024年第9周", "主 要 任 务 及 内 容", "时间（分钟）",
          "训练课总数："}},
        {3, "课时训练计划-射击-郑志远-20240301.docx",
         {"示范市第一中学教练员课时训练计划", "2024年第9周星期五【2024-03-01】", "课的任务",
          "准  备  部  分", "课后小结", "课总训练时数："}},
        {5, "年度训练总结-射击-郑志远-2024.docx",
         {"示范市第一中学2024年度教练员年度训练总结", "教练员:郑志远", "训练工作任务目标及完成情况",
          "今后努力方向"}},
    };
    for (const auto& plan : plans) {
        SCOPED_TRACE(plan.kind);
        const QString path = coachPlan("FSC01", "2024-03-01", plan.kind);
        expectFile(path);
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(plan.file));
        expectTexts(docsDocxText(path), plan.keys, path);
        // The same document as PDF, to be looked at beside the Word file.
        ReportSaveToPDF();
        const QString pdfPath = window()->myRVE->ResultFilePath;
        expectFile(pdfPath);
        EXPECT_TRUE(pdfPath.endsWith(".pdf"));
        const DocsPdf pdf = docsPdfRead(pdfPath);
        expectTexts(docsSqueezed(pdf.text), {*plan.keys.begin()}, pdfPath);
        // The annual plan: seven sections on pages of their own, the athlete
        // tables over three pages.
        if (plan.kind == 1) {
            EXPECT_GE(pdf.pages, 9);
            expectTexts(docsSqueezed(pdf.text), {"七、实施计划的措施", "安然", "孔亮", "运动负荷曲线", "休整期"},
                        pdfPath);
        }
    }

    const QString lonely = coachPlan("FSC02", "2024-03-01", 1);
    expectFile(lonely);
    EXPECT_EQ(QFileInfo(lonely).fileName(), "年度训练计划-游泳-冯晓燕-2024.docx");
    expectTexts(docsDocxText(lonely), {"示范市体育局2024年度教练员年度训练计划", "运动员的现实状态", "姓名"},
                lonely);
}

// One document of each builder family the library reaches, each as PDF,
// from the demo rows the other report tests use for the same builders.
TEST_F(FoliosetDocuments, OneDocumentOfEachBuilderFamily)
{
    const struct {
        const char* name;
        const char* org;  // the host's organisation for it
        std::function<void()> build;
        std::vector<const char*> keys;
    } documents[] = {
        {"Create_Game_Report", "DEMO03",
         [] { Create_Game_Report(AnsiText("DEMO03"), "29", AnsiText("XTJ"), 1, 0, 1, -1); },
         {"秩序单", "郭雨轩"}},
        {"Print_Standard_AthleteList", "DEMO01",
         [] {
             Print_Standard_AthleteList(AnsiText("DEMO01"), "", AnsiText("田径"), "", "2024", AnsiText("运动员名单"), 0,
                                        0);
         },
         {"运动员名单", "田径", "注册号"}},
        {"Print_Standard_TotalList", "DEMO01",
         [] {
             Print_Standard_TotalList(AnsiText("DEMO01"), "", "", "", "2024", AnsiText("注册统计表"), 0, 0, 0);
         },
         {"注册统计表", "参赛年龄", "审核率"}},
        {"PrnAthletePaper", "DEMO01", [] { PrnAthletePaper(AnsiText("DEMO01"), AnsiText("A00001"), 0); },
         {"注册登记表", "石燕"}},
        {"PrnCoachPaper", "DEMO01", [] { PrnCoachPaper(AnsiText("DEMO01"), AnsiText("S0201"), 0); },
         {"体育教练员资料表", "孙国强", "北京体育大学"}},
        {"PrintGameList", "DEMO01", [] { PrintGameList(AnsiText("DEMO01"), 1, AnsiText("TJ")); },
         {"示范市第一届运动会田径", "各代表队名单", "刘子豪"}},
        {"Print_GameSheet", "DEMO01", [] { Print_GameSheet(AnsiText("DEMO01"), 1, AnsiText("TJ")); },
         {"示范市第一届运动会报名表", "周雨桐", "4×100米接力"}},
        {"Print_Game_EntryTotal", "DEMO01", [] { Print_Game_EntryTotal(AnsiText("DEMO01"), 1, 0, 1); },
         {"示范市第一届运动会参赛报名统计汇总简表", "运动员总计"}},
        {"Print_Medical_Paper", "DEMO01",
         [] { Print_Medical_Paper(AnsiText("DEMO01"), AnsiText("A00012"), "2024-03-12", 1); },
         {"运动员医疗记录卡", "汪昊", "右膝内侧副韧带轻度拉伤"}},
        {"StandardTable", "DEMO01",
         [] {
             StandardTable(AnsiText("select fGlid, fXM, fCSXM from tbAthlete_Info where OrgID = 'DEMO01' and fGlid "
                                    "between 'FSA11' and 'FSA19' order by fGlid"),
                           "fGlid;fXM;fCSXM", AnsiText("编号;姓名;项目"), "80C;80C;120C", "",
                           AnsiText("射击队运动员"), "", "", 0, 0, 0);
         },
         {"射击队运动员", "FSA11", "安然", "飞碟多向"}},
    };
    for (const auto& d : documents) {
        SCOPED_TRACE(d.name);
        ReportSetUserID(AnsiText(d.org), AnsiText("13800000001"), AnsiText("S0001"));
        DialogService::ClearShownTexts();
        const QString path = written(d.build);
        expectFile(path);
        if (path.isEmpty())
            continue;
        const DocsPdf pdf = docsPdfRead(path);
        EXPECT_GE(pdf.pages, 1);
        expectTexts(docsSqueezed(pdf.text), d.keys, path);
        // A document built without complaint: no message box on the way.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty())
            << DialogService::ShownTexts().join(" | ").toStdString();
    }
}
