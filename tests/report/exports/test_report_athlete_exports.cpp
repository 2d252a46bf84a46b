// The athlete registration report exports called in process against the
// demo organisation: the codes in the window and as exported files, the
// statistics chosen by unit and sport, the undefined codes, the work
// callbacks, a failed export and a builder that raises.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QDate>
#include <QPdfDocument>
#include <QRegularExpression>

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
        EXPECT_TRUE(IsMessagePaperFile(athleteExportPath, window()->myRVE->WorkFolder, "报表参数错误", e.suffix))
            << athleteExportPath.toStdString();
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
// Every defined code reaches its builder with its kind: each list names its
// kind in its title. 190 to 193 take a sport so that the whole-organisation
// operator is not refused.
TEST_F(AthleteExports, EveryCodeReachesItsBuilderWithItsKind)
{
    const struct {
        int code;
        const char* title;
    } rows[] = {
        {100, "青少年运动员首次注册待审核名单"},
        {101, "青少年运动员年度确认待审核名单"},
        {102, "青少年运动员首次注册申报汇总表"},
        {103, "青少年运动员年度确认申报汇总表"},
        {104, "青少年运动员首次注册资料不全名单"},
        {105, "青少年运动员年度确认资料不全名单"},
        {106, "青少年运动员首次注册审核退回名单"},
        {107, "青少年运动员年度确认审核退回名单"},
        {108, "青少年运动员首次注册审核通过名单"},
        {109, "青少年运动员年度确认审核通过名单"},
        {110, "青少年运动员首次注册审核结果清单"},
        {111, "青少年运动员年度确认审核结果清单"},
        {112, "青少年运动员申请转项名单"},
        {113, "青少年运动员申请交流名单"},
        {114, "青少年运动员申请双计分名单"},
        {115, "首次注册青少年运动员省外户籍汇总名单"},
        {116, "首次注册青少年运动员省外户籍有参赛年龄名单"},
        {117, "首次注册青少年运动员省外户籍无参赛年龄名单"},
        {118, "首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）"},
        {119, "首次注册青少年运动员参赛年龄导入名单"},
        {120, "青少年运动员年度注册合格名单"},
        {121, "青少年运动员省外户籍汇总名单"},
        {122, "青少年运动员优秀队员汇总名单"},
        {123, "青少年运动员已交流汇总名单"},
        {124, "青少年运动员双计分汇总名单"},
        {125, "青少年运动员身份证即将到期汇总名单"},
        {126, "青少年运动员参赛年龄与出生年份不符汇总名单"},
        {127, "青少年运动员全国注册(有效)汇总名单"},
        {128, "青少年运动员省外户籍未全国注册名单"},
        {129, "青少年运动员省外户籍已全国注册名单"},
        {130, "青少年运动员首次注册申报及审核统计表"},
        {131, "青少年运动员年度确认申报及审核统计表"},
        {132, "青少年运动员年度注册申报及审核统计表"},
        {133, "青少年运动员首次注册合格人数统计表"},
        {134, "青少年运动员年度确认合格人数统计表"},
        {135, "青少年运动员年度注册合格人数统计表"},
        {136, "青少年运动员既有注册登记人数统计表"},
        {137, "青少年运动员注册过期人数统计表"},
        {138, "青少年运动员备案人数统计表"},
        {139, "青少年运动员退役人数统计表"},
        {140, "青少年运动员首次注册申报统计表（单位统计）"},
        {141, "青少年运动员年度确申报统计表（单位统计）"},
        {142, "青少年运动员年度注册申报统计表（单位统计）"},
        {143, "青少年运动员首次注册合格统计表（单位统计）"},
        {144, "青少年运动员年度确合格统计表（单位统计）"},
        {145, "青少年运动员年度注册合格统计表（单位统计）"},
        {149, "青少年运动员年度报名参赛人数统计表"},
        {150, "青少年运动员首次注册申报统计表（项目统计）"},
        {151, "青少年运动员年度确认申报统计表（项目统计）"},
        {152, "青少年运动员年度注册申报统计表（项目统计）"},
        {153, "青少年运动员首次注册合格统计表（项目统计）"},
        {154, "青少年运动员年度确认合格统计表（项目统计）"},
        {155, "青少年运动员年度注册合格统计表（项目统计）"},
        {156, "青少年运动员申请转项名单"},
        {157, "青少年运动员申请交流名单"},
        {158, "青少年运动员申请双计分名单"},
        {159, "青少年运动员申请双计分名单"},
        {170, "学校组运动员年度注册合格统计表（参赛单位统计）"},
        {171, "学校组运动员年度注册合格统计表（项目统计）"},
        {172, "中小学及俱乐部运动员首次注册申报汇总表"},
        {173, "中小学及俱乐部运动员年度确认申报汇总表"},
        {174, "中小学及俱乐部运动员首次注册资料不全名单"},
        {175, "中小学及俱乐部运动员年度确认资料不全名单"},
        {176, "中小学及俱乐部运动员首次注册审核退回名单"},
        {177, "中小学及俱乐部运动员年度确认审核退回名单"},
        {178, "中小学及俱乐部运动员首次注册审核通过名单"},
        {179, "中小学及俱乐部运动员年度确认审核通过名单"},
        {180, "中小学及俱乐部运动员首次注册审核结果清单"},
        {181, "中小学及俱乐部运动员年度确认审核结果清单"},
        {182, "中小学及俱乐部运动员注册申报汇总表"},
        {183, "中小学及俱乐部运动员注册资料不全名单"},
        {184, "中小学及俱乐部运动员注册待审核名单"},
        {185, "中小学及俱乐部运动员注册审核退回名单"},
        {186, "中小学及俱乐部运动员注册审核通过名单"},
        {187, "中小学及俱乐部运动员注册审核结果清单"},
        {188, "中小学及俱乐部运动员注册省外户籍名单"},
        {190, "二级单位运动员注册汇总表"},
        {191, "二级单位运动员资料不全名单"},
        {192, "二级单位可参赛运动员名单"},
        {193, "二级单位省外户籍运动员名单"},
    };
    for (const bool exported : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << (exported ? "PDF " : "shown ") << r.code);
            call(exported, r.code, Texts("", "", r.code >= 190 ? "乒乓球" : ""));
            EXPECT_TRUE(title().contains("年度示范市体育局" + QString::fromUtf8(r.title))) << title().toStdString();
        }
    }
}

// 158 and 159 extend the host's condition directly by their fragment.
TEST_F(AthleteExports, DoubleScoringCodesExtendTheExtraCondition)
{
    const struct {
        int code;
        const char* extra;
        const char* sent;
    } rows[] = {
        {158, "", " and b.fCSXMNew not like '%项目示范%'"},
        {159, "", " and b.fCSXMNew like '%项目示范%'"},
        {158, " and a.fXB='男'", " and a.fXB='男' and b.fCSXMNew not like '%项目示范%'"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        call(false, r.code, Texts("", "", "", QString::fromUtf8(r.extra)));
        const auto sql = sqlSent();
        const bool carried = std::any_of(sql.begin(), sql.end(), [&](const std::string& s) {
            return QString::fromStdString(s).contains(QString::fromUtf8(r.sent));
        });
        EXPECT_TRUE(carried) << testing::PrintToString(sql);
    }
    // 114 passes the host's text alone.
    call(false, 114);
    for (const std::string& s : sqlSent())
        EXPECT_FALSE(QString::fromStdString(s).contains("like '%项目示范%'")) << s;
}

// The special lists take no year; the second-level lists take it where the
// others take their kind.
TEST_F(AthleteExports, YearReachesOnlyTheBuildersThatTakeIt)
{
    for (const int code : {115, 116, 117, 118, 119, 121, 122, 123, 124, 125, 126, 127, 128, 129}) {
        SCOPED_TRACE(code);
        call(false, code, Texts("2023"));
        // The demo's registration year is the year of the day.
        EXPECT_TRUE(title().startsWith(QDate::currentDate().toString("yyyy") + "年度")) << title().toStdString();
    }
    for (const int code : {190, 191, 192, 193}) {
        SCOPED_TRACE(code);
        call(false, code, Texts("2023", "", "乒乓球"));
        EXPECT_TRUE(title().startsWith("2023年度")) << title().toStdString();
    }
}

// Above 2000 the export entry writes the list as a workbook.
TEST_F(AthleteExports, ExcelCodeExportsTheListAsAWorkbook)
{
    call(true, 2100);
    EXPECT_TRUE(title().endsWith("青少年运动员首次注册待审核名单")) << title().toStdString();
    EXPECT_TRUE(athleteExportPath.endsWith(".xlsx")) << athleteExportPath.toStdString();
    EXPECT_TRUE(QFileInfo::exists(athleteExportPath));
}

// An organisation of its own: a unit of 80 athletes and one of 2, every
// athlete without a photo.
constexpr const char* kPagedListSeed =
    "insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('ALPX', '分页测试局', '');"
    "insert into Info_EnrollPara (EnrollYear, Enabled, OrgID) values ('2024', 1, 'ALPX');"
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 82) "
    "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, fType, "
    "Have_Photo, fzcsj) select 'ALPX', printf('PX%03d', i), case when i <= 80 then printf('长队员%02d', i) "
    "else printf('短队员%d', i) end, '男', case when i <= 80 then '长名单体校' else '短名单体校' end, '田径', "
    "printf('11010120100315%04d', i), 11, 2, 0, 0, '2024-03-01' from n;";

// One unit per page, units by name: the title and the short unit alone on
// the first page, the long unit from the second page on with its heading
// row again on every page.
TEST_F(AthleteExports, PagedListAsPdfOneUnitPerPage)
{
    runSql(kPagedListSeed);
    ReportSetUserID(AnsiText("ALPX"), AnsiText("U1"), AnsiText("S1"), AnsiText("F1"));
    Standard_AthleteList_PageBreak(AnsiText("ALPX"), "", "", "", "2024", AnsiText("分页名单"), 0, 0,
                                   AnsiText("fdbdw"));
    ASSERT_TRUE(athleteExportPath.endsWith(".pdf")) << athleteExportPath.toStdString();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(athleteExportPath), QPdfDocument::Error::None);
    ASSERT_GE(pdf.pageCount(), 3);
    const auto lines = [&](int page) {
        return pdf.getAllText(page).text().split(QRegularExpression("[\\r\\n\\x{2029}]+"));
    };
    const QString first = pdf.getAllText(0).text();
    EXPECT_EQ(lines(0).mid(2, 2), QStringList({"分页名单", "短名单体校"})) << first.toStdString();
    EXPECT_TRUE(first.contains("短队员82")) << first.toStdString();
    EXPECT_FALSE(first.contains("长队员")) << first.toStdString();
    EXPECT_EQ(lines(1).mid(2, 2), QStringList({"分页名单", "长名单体校"}));
    for (int p = 0; p < pdf.pageCount(); ++p) {
        const QString text = pdf.getAllText(p).text();
        EXPECT_TRUE(text.contains("身份证号")) << "page " << p + 1;
        if (p > 0) {
            EXPECT_TRUE(text.contains("长队员") && !text.contains("短队员")) << "page " << p + 1;
        }
    }
    EXPECT_TRUE(pdf.getAllText(pdf.pageCount() - 1).text().contains("长队员80"));
}

// As a workbook every row holds one text per column; identity numbers stay
// whole text.
TEST_F(AthleteExports, ListAsWorkbookKeepsIdentityNumbersWhole)
{
    runSql(kPagedListSeed);
    ReportSetUserID(AnsiText("ALPX"), AnsiText("U1"), AnsiText("S1"), AnsiText("F1"));
    Standard_PDF_Athlete_Total(2104, AnsiText("ALPX"), "2024", AnsiText("短名单体校"), "", "");
    ASSERT_TRUE(athleteExportPath.endsWith(".xlsx")) << athleteExportPath.toStdString();
    const auto cells = sheetCells(athleteExportPath);
    const auto texts = sheetTexts(athleteExportPath);
    // Row 2 holds the heading, rows 3 and 4 the two athletes.
    const auto rowOf = [&](int row) {
        QStringList out;
        for (const auto& [ref, text] : texts)
            if (ref.mid(1).toInt() == row && ref.size() == 2)
                out << text;
        return out;
    };
    const QStringList heading = rowOf(2);
    ASSERT_FALSE(heading.isEmpty());
    const int idColumn = static_cast<int>(heading.indexOf("身份证号"));
    ASSERT_GE(idColumn, 0) << heading.join('|').toStdString();
    for (const int row : {3, 4}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rowOf(row).size(), heading.size());
        const QString ref = QChar('A' + idColumn) + QString::number(row);
        EXPECT_EQ(cells.at(ref).Type, "s");
        EXPECT_EQ(texts.at(ref), row == 3 ? "110101201003150081" : "110101201003150082");
    }
    EXPECT_EQ(rowOf(3).mid(0, 4), QStringList({"1", "短队员81", "短名单体校", "田径"}));
    EXPECT_EQ(rowOf(5), QStringList());
}
