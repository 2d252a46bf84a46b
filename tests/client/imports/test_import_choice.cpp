#include <gtest/gtest.h>
// The one choice of import by a dropped workbook's name, for the athlete
// page and the statistics page, and the statistics page's drop area: its
// judge, its refusals and the import each workbook reaches.
#include "../../common/WorkbookTestSupport.h"
#include "../total/TotalQueryTestSupport.h"
#include "FileDrag.h"
#include "FileDropArea.h"
#include "UForm_Athlete.h"
#include "WorkbookImportChoice.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <utility>
#include <vector>

using devserver::Reply;
using devserver::Role;

namespace {

QString cw(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(WorkbookImportChoiceTest, EachPageTakesTheFirstOfItsRulesByTheFileName)
{
    using W = WorkbookImport;
    struct Case {
        const char* path;
        W athletePage;
        W statisticsPage;
    };
    const Case cases[] = {
        {"/d/2024制证卡号清单.xlsx", W::CardNumbers, W::CardNumbers},
        {"/d/注册证卡号.xls", W::CardNumbers, W::CardNumbers},
        {"/d/卡号清单.xlsx", W::None, W::None},
        {"/d/全国注册名单.xlsx", W::NationalRegistration, W::NationalRegistration},
        {"/d/全国注册制证卡号名单.xlsx", W::CardNumbers, W::CardNumbers},  // the first of two rules
        {"/d/骨龄检测结果表.xlsx", W::BoneAge, W::BoneAge},
        {"/d/骨龄结果名单.xls", W::BoneAge, W::BoneAge},
        {"/d/骨龄检测清单.xls", W::BoneAge, W::BoneAge},
        {"/d/骨龄结果.xlsx", W::None, W::None},  // no list word
        {"/d/运动员骨龄检测名单.xlsx", W::BoneAge, W::BoneAge},
        // Registration is the athlete page's alone, between bone age and culture.
        {"/d/运动员注册名单.xlsx", W::AthleteRegistration, W::None},
        {"/d/运动员注册文化考试名单.xlsx", W::AthleteRegistration, W::CultureResults},
        {"/d/文化考试合格名单.xlsx", W::CultureResults, W::CultureResults},
        {"/d/文化测试成绩表.xls", W::CultureResults, W::CultureResults},
        {"/d/文化测试结果.xlsx", W::None, W::None},  // no list word
        {"/d/文化测试体能名单.xlsx", W::CultureResults, W::CultureResults},  // culture before fitness
        {"/d/体能测试结果表.xls", W::FitnessResults, W::FitnessResults},
        {"/d/素质测试清单.xlsx", W::FitnessResults, W::FitnessResults},
        {"/d/体能考核名单.xlsx", W::None, W::None},  // no "测试"
        // Only the file's own name counts, never its folders.
        {"/d/全国注册名单/名单.xlsx", W::None, W::None},
        {"/d/运动员注册名单/骨龄.xlsx", W::None, W::None},
        {"/d/制证卡号/骨龄结果表.xlsx", W::BoneAge, W::BoneAge},
        {"/d/年度清单.xlsx", W::None, W::None},
    };
    for (const Case& c : cases) {
        const QString path = cw(c.path);
        EXPECT_EQ(WorkbookImportChoice::Choose(path, WorkbookImportChoice::AthletePageRules()), c.athletePage) << c.path;
        EXPECT_EQ(TFrmAthlete::ChooseWorkbookImport(path), c.athletePage) << c.path;
        EXPECT_EQ(WorkbookImportChoice::Choose(path, WorkbookImportChoice::StatisticsPageRules()), c.statisticsPage)
            << c.path;
    }

    // The two lists in their order: the statistics page's is the athlete
    // page's without its registration rule.
    const auto importsOf = [](const TWorkbookImportRules& rules) {
        std::vector<W> out;
        for (const TWorkbookImportRule& r : rules)
            out.push_back(r.Import);
        return out;
    };
    EXPECT_EQ(importsOf(WorkbookImportChoice::AthletePageRules()),
              (std::vector<W>{W::CardNumbers, W::NationalRegistration, W::BoneAge, W::AthleteRegistration,
                              W::CultureResults, W::FitnessResults}));
    EXPECT_EQ(importsOf(WorkbookImportChoice::StatisticsPageRules()),
              (std::vector<W>{W::CardNumbers, W::NationalRegistration, W::BoneAge, W::CultureResults,
                              W::FitnessResults}));
}

// The statistics page's query panel opened by its manager, its drop area
// driven by drags and drops as the desktop delivers them.
class StatisticsDropTest : public TotalQueryTest {
protected:
    void SetUp() override
    {
        TotalQueryTest::SetUp();
        ASSERT_TRUE(books.isValid());
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply::rows(parsedJson("[]"), 8));
        server().answerSql(Role::Org, "FunctionPass", Reply::rows(parsedJson(R"([{"FunctionPass":"FP2"}])"), 8));
        openPanel();
        DialogService::ClearShownTexts();
    }

    // One title row and one data row.
    QString book(const QString& name, const std::vector<const char*>& titles, const std::vector<const char*>& row)
    {
        const QString path = QDir(books.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        XlsxMaker maker(path);
        for (size_t c = 0; c < titles.size(); ++c)
            maker.Text(1, int(c) + 1, cw(titles[c]));
        for (size_t c = 0; c < row.size(); ++c)
            maker.Text(2, int(c) + 1, cw(row[c]));
        EXPECT_TRUE(maker.Close());
        return path;
    }

    // A results workbook that the bone-age, culture and fitness imports read.
    QString resultsBook(const QString& name, const char* result = "2012")
    {
        return book(name, {"序号", "姓名", "身份证号", "结果"}, {"1", "张三", "110101200001011234", result});
    }

    // The drag entering the area: whether it was taken and with which action.
    std::pair<bool, Qt::DropAction> dragOver(const QStringList& paths)
    {
        if (paths.isEmpty()) {
            QMimeData data;
            data.setText(QStringLiteral("text"));
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(page->dtResultDoc2, &enter);
            return {enter.isAccepted(), enter.dropAction()};
        }
        const filedrag::Outcome over = filedrag::HoverFiles(page->dtResultDoc2, paths);
        return {over.taken, over.action};
    }

    // A drag over the area and its drop, as the desktop delivers them.
    void drop(const QStringList& paths) { filedrag::DragFiles(page->dtResultDoc2, paths); }

    std::vector<devserver::RecordedRequest> rowRequests() { return server().requests("Interface_Athlete_Flags_Function"); }

    int confirmations() const
    {
        int n = 0;
        for (const QString& t : DialogService::ShownTexts())
            n += t.startsWith(cw("导入类别：")) ? 1 : 0;
        return n;
    }

    QTemporaryDir books;
};

TEST_F(StatisticsDropTest, OnlyAFirstFileThatIsAWorkbookIsTaken)
{
    struct Case {
        QStringList files;
        bool taken;
        int dropIsWorkbook;
    };
    const Case cases[] = {
        {{"/d/名单.xls"}, true, 1},
        {{"/d/名单.Xlsx"}, true, 1},
        {{"/d/名单.XLS"}, true, 1},
        {{"/d/名单.csv"}, false, 0},
        {{"/d/名单.ods"}, false, 0},
        {{"/d/名单.xls", "/d/b.csv"}, true, 1},  // only the first file is looked at
        {{"/d/名单.csv", "/d/b.xlsx"}, false, 0},
    };
    for (const Case& c : cases) {
        page->DropIsWorkbook = c.dropIsWorkbook == 1 ? 0 : 1;
        const auto [taken, action] = dragOver(c.files);
        EXPECT_EQ(taken, c.taken) << c.files.join(",").toStdString();
        if (c.taken) {
            EXPECT_EQ(action, Qt::CopyAction) << c.files.join(",").toStdString();
        }
        EXPECT_EQ(page->DropIsWorkbook, c.dropIsWorkbook) << c.files.join(",").toStdString();
    }

    // A drag without files changes nothing.
    for (int before : {0, 1}) {
        page->DropIsWorkbook = before;
        EXPECT_FALSE(dragOver({}).first);
        EXPECT_EQ(page->DropIsWorkbook, before);
    }
}

TEST_F(StatisticsDropTest, SeveralWorkbooksOrAnUnknownNameImportNothing)
{
    const QString culture = resultsBook(cw("文化考试合格名单.xlsx"), "合格");
    const QString bone = resultsBook(cw("骨龄结果名单.xlsx"));

    // Several files with a workbook first: refused before anything is shown.
    drop({culture, bone});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{cw("只能拖入单一文件！")});
    EXPECT_FALSE(page->lbCounts->isVisible());

    // Names no rule of this page takes; a folder's words do not count, and
    // the athlete page's registration rule is not one of this page's.
    for (const char* name : {"文化测试结果.xlsx", "骨龄检测.xlsx", "全国注册名单/名单.xlsx", "运动员注册名单.xlsx"}) {
        DialogService::ClearShownTexts();
        page->lbCounts->setText(cw("记录行数"));
        drop({resultsBook(cw(name))});
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{cw("暂不支持该文件导入！")}) << name;
        EXPECT_TRUE(page->lbCounts->isVisible()) << name;
        EXPECT_EQ(page->lbCounts->text(), QString()) << name;
    }

    // A file that is not a workbook is passed over without a word.
    DialogService::ClearShownTexts();
    const QString text = QDir(books.path()).filePath(cw("全国注册名单.csv"));
    QFile csv(text);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly) && csv.write("a,b\n") == 4);
    csv.close();
    drop({text});
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(rowRequests().empty());
}

// Each rule reaches its import with the file, the session's organisation and
// the panel's count label; the rows' requests name the import.
TEST_F(StatisticsDropTest, EachRuleReachesItsImportWithThePanelsLabel)
{
    struct Case {
        const char* name;
        std::vector<const char*> titles;
        std::vector<const char*> row;
        std::vector<std::pair<const char*, const char*>> keys;
    };
    const Case cases[] = {
        {"制证卡号清单.xlsx",
         {"姓名", "单位", "项目", "身份证号", "卡号"},
         {"张三", "某队", "田径", "110101200001011234", "K0001"},
         {{"functype", "19"}, {"schoolid", ""}}},
        {"全国注册名单.xlsx",
         {"姓名", "项目", "身份证号", "协议起始日期", "协议结束日期", "全国注册号"},
         {"张三", "田径", "110101200001011234", "2024-01-01", "2027-12-31", "GZ001"},
         {{"functype", "9"}}},
        {"骨龄结果名单.xlsx",
         {"序号", "姓名", "身份证号", "结果"},
         {"1", "张三", "110101200001011234", "2012"},
         {{"functitle", "boneage"}}},
        {"文化考试合格名单.xlsx",
         {"序号", "姓名", "身份证号", "结果"},
         {"1", "张三", "110101200001011234", "合格"},
         {{"functitle", "resultculture"}}},
        {"体能测试结果表.xlsx",
         {"序号", "姓名", "身份证号", "结果"},
         {"1", "张三", "110101200001011234", "合格"},
         {{"functitle", "resulttest"}, {"functype", "17"}}},
    };
    for (const Case& c : cases) {
        server().clearRequests();
        DialogService::ClearShownTexts();
        page->lbCounts->hide();
        DialogService::PushAnswer(DialogService::Yes);
        drop({book(cw(c.name), c.titles, c.row)});
        EXPECT_EQ(confirmations(), 1) << c.name << ": " << DialogService::ShownTexts().join("|").toStdString();
        const auto sent = rowRequests();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].value("orgid"), "ORG1") << c.name;
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(sent[0].value(key), value) << c.name << " " << key;
        EXPECT_TRUE(page->lbCounts->isVisible()) << c.name;
        EXPECT_TRUE(page->lbCounts->text().startsWith(cw("已完成上传"))) << c.name << ": "
                                                                        << page->lbCounts->text().toStdString();
    }
}

// While one import runs the area is disabled: a second drop then starts nothing.
TEST_F(StatisticsDropTest, ADropWhileAnImportRunsIsRefused)
{
    const QString first = resultsBook(cw("骨龄结果名单.xlsx"));
    const QString second = resultsBook(cw("体能测试结果表.xlsx"), "合格");
    bool tried = false, enabled = true, taken = true;
    QObject::connect(DM, &TDM::WorkbookImportRunningChanged, page.get(), [&](bool running) {
        if (!running || tried)
            return;
        // The next round of events inside the first import's row loop.
        QTimer::singleShot(0, page.get(), [&] {
            tried = true;
            enabled = page->dtResultDoc2->isEnabled();
            taken = dragOver({second}).first;
            drop({second});
        });
    });
    DialogService::PushAnswer(DialogService::Yes);
    drop({first});
    EXPECT_TRUE(tried);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(taken);
    EXPECT_EQ(confirmations(), 1);
    const auto sent = rowRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("functitle"), "boneage");
    EXPECT_FALSE(DialogService::ShownTexts().contains(cw("正在导入数据，请等待当前导入完成！")));
    EXPECT_TRUE(page->dtResultDoc2->isEnabled());
}

}  // namespace
