// The on-site document exports in process against the demo game: the
// route by type code, the message paper of an undefined type, and the
// stored identity the requests carry.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QStandardPaths>

namespace {

std::vector<std::string> vrsExportPaths;
void onVrsExportEnd(const char* path) { vrsExportPaths.emplace_back(path); }

QString vrsPdfText(const QString& path)
{
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return QString();
    QString text;
    for (int p = 0; p < pdf.pageCount(); ++p)
        text += pdf.getAllText(p).text();
    return text;
}

}  // namespace

class ReportVrsExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        devserver::registerDemoMethods(server());
        vrsExportPaths.clear();
        ReportSetAfterExportEnd(&onVrsExportEnd);
        ReportSetUserID(AnsiText("DEMO03"), AnsiText("U0007"), AnsiText("S0007"), AnsiText("F0007"));
    }
    TReportForm* window() const { return TabulonLibrary::Window(); }
    // Every on-site request sent carries the stored identity.
    void expectStoredIdentity()
    {
        const auto sent = vrsRequests();
        ASSERT_FALSE(sent.empty());
        for (const auto& r : sent) {
            EXPECT_EQ(r.value("userid"), "U0007") << r.value("functitle");
            EXPECT_EQ(r.value("mstaffid"), "S0007") << r.value("functitle");
            EXPECT_EQ(r.value("functionpass"), "F0007") << r.value("functitle");
        }
    }
};

TEST_F(ReportVrsExports, RoutesByTypeCode)
{
    struct Case {
        int type;
        const char* suffix;
        const char* heading;  // in the header band, "" for the paper
        const char* content;
    } cases[] = {
        {501, ".pdf", "秩序单", "郭雨轩"},
        {1501, ".docx", "秩序单", "郭雨轩"},
        {2503, ".xlsx", "", "检录结果"},
        {505, ".pdf", "", "传入的报表类别未定义！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        server().clearRequests();
        vrsExportPaths.clear();
        Standard_PDF_VRS(c.type, AnsiText("DEMO03"), 29, AnsiText("XTJ"), 1, 1, -1);
        ASSERT_EQ(vrsExportPaths.size(), 1u);
        const QString path = FromAnsi(vrsExportPaths[0].c_str());
        EXPECT_TRUE(path.endsWith(c.suffix)) << path.toStdString();
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QString text;
        if (path.endsWith(".pdf"))
            text = vrsPdfText(path);
        else if (path.endsWith(".docx"))
            text = xmlRunTexts(zipPart(path, "word/document.xml"));
        else
            text = QString::fromUtf8(zipPart(path, "xl/sharedStrings.xml") + zipPart(path, "xl/worksheets/sheet1.xml"));
        EXPECT_TRUE(text.contains(c.content)) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(c.heading)) << text.left(400).toStdString();
        // The file is named by the document title the header step set; the
        // message paper by its title and the moment.
        if (c.type == 505) {
            EXPECT_TRUE(QFileInfo(path).completeBaseName().startsWith(window()->myRVE->ReportTitle + "-"));
        } else {
            EXPECT_EQ(QFileInfo(path).completeBaseName(), window()->myRVE->ReportTitle);
        }
        if (c.type == 505) {
            EXPECT_TRUE(vrsRequests().empty());
            EXPECT_TRUE(text.contains("报表参数错误"));
        } else {
            expectStoredIdentity();
            EXPECT_EQ(titled("get_event_startlist").size(), 1u);
        }
    }
}

// Every document gets a file of its own: the event's ranks and the combined
// ranks of the same item, and one message paper after another.
TEST_F(ReportVrsExports, EachDocumentIsFiledUnderANameOfItsOwn)
{
    const struct {
        int type;
        const char* sport;
    } exports[] = {{509, "XTJ"}, {510, "XTJ|XTJ04"}, {505, "XTJ"}, {506, "XTJ"}, {2, "XTJ"}};
    QStringList files;
    for (const auto& e : exports) {
        SCOPED_TRACE(e.type);
        vrsExportPaths.clear();
        Standard_PDF_VRS(e.type, AnsiText("DEMO03"), 29, AnsiText(e.sport), 1, 4, -1);
        ASSERT_EQ(vrsExportPaths.size(), 1u);
        const QString path = FromAnsi(vrsExportPaths[0].c_str());
        EXPECT_FALSE(files.contains(path)) << path.toStdString();
        files << path;
    }
    for (const QString& path : files)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(files[0]).fileName().contains("名次公告")) << files[0].toStdString();
    EXPECT_TRUE(QFileInfo(files[1]).fileName().contains("综合名次公告")) << files[1].toStdString();
    EXPECT_TRUE(vrsPdfText(files[2]).contains("传入的报表类别未定义！"));
}

TEST_F(ReportVrsExports, ResultNoticeCarriesItsLegendOnEveryPage)
{
    Standard_PDF_VRS(502, AnsiText("DEMO03"), 29, AnsiText("XTJ"), 1, 1, -1);
    ASSERT_EQ(vrsExportPaths.size(), 1u);
    const QString path = FromAnsi(vrsExportPaths[0].c_str());
    ASSERT_TRUE(path.endsWith(".pdf")) << path.toStdString();
    const QString legend = window()->myRVE->PageNoteText;
    ASSERT_TRUE(legend.startsWith("DNF-中退 DNS-弃权")) << legend.toStdString();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_GE(pdf.pageCount(), 1);
    for (int p = 0; p < pdf.pageCount(); ++p) {
        const QString text = pdf.getAllText(p).text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains("注释：" + legend)) << p << text.left(400).toStdString();
    }
}

TEST_F(ReportVrsExports, ShownDocumentReappliesTheStoredIdentity)
{
    // A window whose identity was changed since: showing gives it the stored one again.
    ReportShowForm();
    ASSERT_TRUE(window());
    window()->SetUserIdentity("DEMO03", "other", "S9999", "P9999");
    server().clearRequests();
    Standard_Report_VRS(502, AnsiText("DEMO03"), 29, AnsiText("XTJ"), 1, 1, 1);
    expectStoredIdentity();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(titled("get_event_resultlist").size(), 1u);
    EXPECT_EQ(window()->lbTitle->text(), window()->myRVE->ReportTitle);
    EXPECT_TRUE(window()->lbTitle->text().contains("成绩公告-预赛第1组")) << window()->lbTitle->text().toStdString();

    // The exporting entry does the same in its hidden window.
    window()->SetUserIdentity("DEMO03", "other", "S9999", "P9999");
    server().clearRequests();
    Standard_PDF_VRS(509, AnsiText("DEMO03"), 29, AnsiText("XTJ"), 1, 4, -1);
    expectStoredIdentity();
    EXPECT_EQ(vrsExportPaths.size(), 1u);

    // An undefined type shows the message paper and its title.
    for (int type : {500, 505, 508, 511, 2}) {
        SCOPED_TRACE(type);
        server().clearRequests();
        Standard_Report_VRS(type, AnsiText("DEMO03"), 29, AnsiText("XTJ"), 1, 1, 1);
        EXPECT_EQ(window()->lbTitle->text(), "报表参数错误");
        EXPECT_EQ(documentParagraphs(window()->myRVE->rve->document()).value(1), "传入的报表类别未定义！");
        EXPECT_TRUE(vrsRequests().empty());
    }
}

// The combined ranks of the event of the schedule item that the rank and
// result notices print: the event id comes after the sport id, the ranks of
// all its schedule items (-1) from the information interface.
TEST_F(ReportVrsExports, CombinedRanksOfTheItemsEventPrintFromTheInformationInterface)
{
    Standard_PDF_VRS(510, AnsiText("DEMO03"), 29, AnsiText("XTJ|XTJ01"), 1, 1, -1);
    ASSERT_EQ(vrsExportPaths.size(), 1u);
    const QString path = FromAnsi(vrsExportPaths[0].c_str());
    EXPECT_EQ(QFileInfo(path).fileName(), "示范市青少年田径游泳锦标赛男子甲组100米综合名次公告-预赛-20240601-0900.pdf");
    const QString text = vrsPdfText(path).remove('\r').remove('\n').remove(' ');
    for (const char* seen : {"名次公告", "男子甲组100米", "名次单位姓名成绩备注", "1示范二中罗若曦10.89", "2示范一中郭雨轩11.15"})
        EXPECT_TRUE(text.contains(seen)) << seen << " not in " << text.left(400).toStdString();
    EXPECT_FALSE(text.contains("日程不存在"));
    const auto ranks = titled("get_event_ranklist");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].value("scheduleid"), "-1");
    EXPECT_EQ(ranks[0].value("eventid"), "XTJ01");
    EXPECT_EQ(ranks[0].value("sportid"), "XTJ");
    EXPECT_EQ(ranks[0].method, "Interface_VRS_Info_Func");
}
