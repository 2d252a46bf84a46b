// The personal document and operation log exports called in process
// against the demo register: the type codes in the window and as files, the
// person text's fields, the undefined codes, and the single-paper exports.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>

namespace {

// Drives the export functions with undefined type codes and compares what the window shows with
// what the PDF file says. person() and log() first clear the recorded requests and the stored
// path, then call the window or the file variant with the same arguments. The file variant reports
// its file through onPersonalExportEnd, and pdfText() loads whatever path that left behind, so a
// test has to export before it reads.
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
        // The callback is a plain function that receives nothing but the path, so its results live
        // at file scope. They are reset above so that one test's path cannot satisfy the next
        // test.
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
        // Both functions share one signature, so the same arguments go to either and a difference
        // in outcome comes from the function alone.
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
        // A file that cannot be loaded gives an empty text, the same as a path that was never
        // reported.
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
        EXPECT_EQ(personalExportPath, window()->myRVE->WorkFolder + "/报表参数错误.pdf") << code;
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
    EXPECT_EQ(personalExportPath, window()->myRVE->WorkFolder + "/报表参数错误.pdf");
    EXPECT_TRUE(pdfText().contains("传入的报表类别未定义！"));
    // This would also hold for an empty text, so it counts only together with the check before it,
    // which proves that the PDF was readable.
    EXPECT_FALSE(pdfText().contains("407-"));
}
