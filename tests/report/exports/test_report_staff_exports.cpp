// The staff-form exports called in process: each builds its form on the
// hidden report window with the window's own identity and hands on a PDF.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QPdfDocument>

namespace {

int staffExportEnds = 0, staffWorkEnds = 0;
std::string staffExportPath;
void onStaffExportEnd(const char* path)
{
    ++staffExportEnds;
    staffExportPath = path;
}
void onStaffWorkEnd() { ++staffWorkEnds; }

}  // namespace

class StaffExports : public ReportExportsTest {
protected:
    void SetUp() override
    {
        ReportExportsTest::SetUp();
        staffExportEnds = staffWorkEnds = 0;
        staffExportPath.clear();
        ReportSetAfterWorkEnd(&onStaffWorkEnd);
        ReportSetAfterExportEnd(&onStaffExportEnd);
        ReportSetUserID(AnsiText("DEMO01"), AnsiText("13800000001"), AnsiText("S0001"), AnsiText("F0001"));
        ReportCreateForm();
        TabulonLibrary::Window()->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
    }
    // The delivered PDF's text, its lines joined without breaks.
    QString deliveredText(int& pages, bool& landscape)
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(FromAnsi(staffExportPath.c_str())), QPdfDocument::Error::None) << staffExportPath;
        pages = pdf.pageCount();
        landscape = pages > 0 && pdf.pagePointSize(0).width() > pdf.pagePointSize(0).height();
        QString text;
        for (int p = 0; p < pages; ++p)
            text += pdf.getAllText(p).text();
        return text.remove('\n').remove('\r');
    }
    std::string sentStaffId()
    {
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("from Info_Staff a") != std::string::npos)
                return r.sqlText.substr(r.sqlText.find("a.StaffID="));
        return "<none>";
    }
};

TEST_F(StaffExports, BothFormsExportTheirPdfWithTheWindowsIdentity)
{
    // The host's identity given to the window after the stored one: the
    // exports build with it and do not put the stored one back.
    TabulonLibrary::Window()->SetUserIdentity("DEMO01", "13800000501", "S0501", "F0501");
    server().clearRequests();
    GameSheet_Staff(AnsiText("DEMO01"), 1, AnsiText("TJ"));
    ASSERT_EQ(staffExportEnds, 1);
    EXPECT_EQ(sentStaffId(), "a.StaffID='S0501' ");
    EXPECT_EQ(FromAnsi(staffExportPath.c_str()),
              TabulonLibrary::Window()->myRVE->WorkFolder + "/示范市第一届运动会工作人员报名表_项目：田径_单位：示范市第一中学_.pdf");
    int pages = 0;
    bool landscape = false;
    QString text = deliveredText(pages, landscape);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(landscape);
    for (const char* shown : {"示范市第一届运动会工作人员报名表", "项目：田径", "单位：示范市第一中学", "身份证号", "周立新",
                              "唐小雨", "联系人", "110101199203140045"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    // Only the user's unit.
    EXPECT_FALSE(text.contains("宋佳"));

    server().clearRequests();
    GameSheet_Delegation(AnsiText("DEMO01"), 1);
    ASSERT_EQ(staffExportEnds, 2);
    EXPECT_EQ(sentStaffId(), "a.StaffID='S0501' ");
    text = deliveredText(pages, landscape);
    EXPECT_TRUE(landscape);
    for (const char* shown : {"示范市第一届运动会团部人员报名表", "团长", "谢文涛", "联络员", "白雪"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(text.contains("秦立"));
    EXPECT_EQ(staffWorkEnds, 2);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
}

TEST_F(StaffExports, AFormThatStopsExportsNothing)
{
    // A report on the window before: a stopped build must not hand it on.
    GameSheet_Delegation(AnsiText("DEMO01"), 1);
    ASSERT_EQ(staffExportEnds, 1);
    staffWorkEnds = 0;
    DialogService::ClearShownTexts();
    GameSheet_Staff(AnsiText("DEMO01"), 1, AnsiText(""));
    runSql("update Info_Games set GameClass = 'x' where OrgID = 'DEMO01' and GameID = 1;");
    GameSheet_Delegation(AnsiText("DEMO01"), 1);
    // Each end reaches the host without a file; the user reads why.
    EXPECT_EQ(staffExportEnds, 3);
    EXPECT_EQ(staffExportPath, "");
    EXPECT_EQ(staffWorkEnds, 2);
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
    for (const QString& said : DialogService::ShownTexts())
        EXPECT_TRUE(said.startsWith("未生成报表：")) << said.toStdString();
}
