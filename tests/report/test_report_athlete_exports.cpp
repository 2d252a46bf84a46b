// The athlete registration report exports called in process against the
// demo organisation: the codes in the window and as exported files, the
// statistics chosen by unit and sport, the undefined codes, the work
// callbacks, a failed export and a builder that raises.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>

#include <stdexcept>

namespace {

int athleteExportStarts = 0, athleteExportWorkEnds = 0, athleteExportEnds = 0;
QString athleteExportPath;
void onAthleteExportStart() { ++athleteExportStarts; }
void onAthleteExportWorkEnd() { ++athleteExportWorkEnds; }
void onAthleteExportEnd(const char* path)
{
    ++athleteExportEnds;
    athleteExportPath = FromAnsi(path);
}

}  // namespace

class AthleteExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        athleteExportStarts = athleteExportWorkEnds = athleteExportEnds = 0;
        athleteExportPath.clear();
        ReportSetAfterWorkStart(&onAthleteExportStart);
        ReportSetAfterWorkEnd(&onAthleteExportWorkEnd);
        ReportSetAfterExportEnd(&onAthleteExportEnd);
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("13800000001"), AnsiText("S0001"), AnsiText("F0001"));
        ReportCreateForm();
    }
    void TearDown() override
    {
        ReportSetAfterWorkStart(nullptr);
        ReportExportsTest::TearDown();
    }
    static TReportForm* window() { return TabulonLibrary::Window(); }

    struct Texts {
        Texts(QString year = {}, QString unit = {}, QString sport = {}, QString extra = {})
            : year(std::move(year)), unit(std::move(unit)), sport(std::move(sport)), extra(std::move(extra))
        {
        }
        QString year, unit, sport, extra;
    };
    void call(bool exported, int code, const Texts& t = {})
    {
        server().clearRequests();
        athleteExportPath.clear();
        auto* fn = exported ? &Standard_PDF_Athlete_Total : &Standard_Report_Athlete_Total;
        fn(code, AnsiText("DEMO01"), AnsiText(t.year), AnsiText(t.unit), AnsiText(t.sport), AnsiText(t.extra));
    }
    QStringList paragraphs() const { return documentParagraphs(window()->myRVE->rve->document()); }
    QString title() const { return window()->myRVE->ReportTitle; }
};

// The statistics codes choose by unit, then sport; a unit of one blank is
// given. Each builder is told by the title of its kind.
TEST_F(AthleteExports, StatisticsChosenByUnitAndSport)
{
    const struct {
        int code;
        Texts texts;
        const char* title;
    } rows[] = {
        {130, {"", "示范市一中", "田径"}, "青少年运动员首次注册申报统计表（项目统计）"},
        {130, {"", "", "田径"}, "青少年运动员首次注册申报统计表（单位统计）"},
        {130, {}, "青少年运动员首次注册申报及审核统计表"},
        {130, {"", " "}, "青少年运动员首次注册申报统计表（项目统计）"},
        {131, {"", "示范市一中"}, "青少年运动员年度确认申报统计表（项目统计）"},
        {131, {"", "", "田径"}, "青少年运动员年度确申报统计表（单位统计）"},
        {131, {}, "青少年运动员年度确认申报及审核统计表"},
        {132, {"", "示范市一中"}, "青少年运动员年度注册申报统计表（项目统计）"},
        {132, {"", "", "田径"}, "青少年运动员年度注册申报统计表（单位统计）"},
        {132, {}, "青少年运动员年度注册申报及审核统计表"},
        {133, {"", "示范市一中", "田径"}, "青少年运动员首次注册合格统计表（项目统计）"},
        {133, {"", "", "田径"}, "青少年运动员首次注册合格统计表（单位统计）"},
        {133, {}, "青少年运动员首次注册合格人数统计表"},
        {134, {"", "示范市一中"}, "青少年运动员年度确认合格统计表（项目统计）"},
        {134, {"", "", "田径"}, "青少年运动员年度确合格统计表（单位统计）"},
        {134, {}, "青少年运动员年度确认合格人数统计表"},
        {135, {"", "示范市一中"}, "青少年运动员年度注册合格统计表（项目统计）"},
        {135, {"", "", "田径"}, "青少年运动员年度注册合格统计表（单位统计）"},
        {135, {}, "青少年运动员年度注册合格人数统计表"},
    };
    for (const bool exported : {false, true}) {
        // The exports build in a window never shown.
        if (exported) {
            ReportCloseForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << (exported ? "PDF " : "shown ") << r.code << " unit '"
                                            << r.texts.unit.toStdString() << "' sport '"
                                            << r.texts.sport.toStdString() << "'");
            call(exported, r.code, r.texts);
            EXPECT_TRUE(title().contains(QString::fromUtf8(r.title))) << title().toStdString();
            EXPECT_EQ(window()->isVisible(), !exported);
        }
    }
}

// Undefined codes: the show entry names the code as received, the export
// entry does not and exports the paper; above 2000 the workbook route.
TEST_F(AthleteExports, UndefinedCodesGiveTheParameterPaper)
{
    for (const int code : {146, 147, 148, 160, 169, 189, 99, 194, -5, 2100}) {
        SCOPED_TRACE(code);
        call(false, code);
        EXPECT_EQ(paragraphs().mid(0, 2),
                  QStringList({"报表参数错误", QString::number(code) + "-传入的报表类别未定义！"}));
        EXPECT_TRUE(sqlSent().empty());
        EXPECT_EQ(window()->lbTitle->text(), "报表参数错误");
    }
    const struct {
        int code;
        const char* suffix;
    } exports[] = {{2146, ".docx"}, {2000, ".pdf"}, {146, ".pdf"}, {1100, ".pdf"}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.code);
        call(true, e.code);
        EXPECT_TRUE(sqlSent().empty());
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"报表参数错误", "传入的报表类别未定义！"}));
        // The workbook route writes a paper without a table as a document.
        EXPECT_EQ(athleteExportPath, window()->myRVE->WorkFolder + "/报表参数错误" + e.suffix);
    }
}

TEST_F(AthleteExports, WorkCallbacksFailedExportAndARaisingBuilder)
{
    call(true, 146);
    EXPECT_EQ(athleteExportStarts, 1);
    EXPECT_EQ(athleteExportWorkEnds, 1);
    EXPECT_EQ(athleteExportEnds, 1);

    // Work-end alone fires once; work-start alone fires nothing.
    ReportSetAfterWorkStart(nullptr);
    call(true, 146);
    EXPECT_EQ(athleteExportStarts, 1);
    EXPECT_EQ(athleteExportWorkEnds, 2);
    ReportSetAfterWorkStart(&onAthleteExportStart);
    ReportSetAfterWorkEnd(nullptr);
    call(true, 146);
    EXPECT_EQ(athleteExportStarts, 1);
    EXPECT_EQ(athleteExportWorkEnds, 2);
    ReportSetAfterWorkEnd(&onAthleteExportWorkEnd);

    // A failed export (status 10): no file handed over, work-end once.
    const QString folder = window()->myRVE->WorkFolder;
    window()->myRVE->WorkFolder = "/nonexistent/folder";
    call(true, 146);
    EXPECT_EQ(window()->GetExportStatus(), 10);
    EXPECT_TRUE(athleteExportPath.isEmpty());
    EXPECT_EQ(athleteExportWorkEnds, 3);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    window()->myRVE->WorkFolder = folder;

    // A builder that raises (here through the title callback): work-end
    // once, nothing handed over; shown, the title label is still refreshed.
    window()->myRVE->SetOnTitleChanged([](const QString&) { throw std::runtime_error("title"); });
    const int ends = athleteExportEnds;
    call(true, 135);
    EXPECT_EQ(athleteExportWorkEnds, 4);
    EXPECT_EQ(athleteExportEnds, ends);
    window()->lbTitle->clear();
    call(false, 135);
    EXPECT_TRUE(window()->lbTitle->text().contains("青少年运动员年度注册合格人数统计表"))
        << window()->lbTitle->text().toStdString();
    EXPECT_EQ(athleteExportWorkEnds, 4);
    window()->myRVE->SetOnTitleChanged(&OnFrameTitleChanged);
}
