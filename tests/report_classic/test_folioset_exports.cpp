// The older report library's exports in process against the stand-in: the
// library's state and defaults, the window's life and events, the host's
// callbacks, and every export with and without a window.
#include "FoliosetTestSupport.h"

#include "FileDialogService.h"
#include "LocalClock.h"
#include "RVEFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
const TReportForm* windowAtClose = reinterpret_cast<const TReportForm*>(1);

void onShow() { calls.push_back("show"); }
void onHide() { calls.push_back("hide"); }
void onClose()
{
    calls.push_back("close");
    windowAtClose = FoliosetLibrary::Window();
}
void onWorkStart() { calls.push_back("start"); }
void onWorkEnd() { calls.push_back("end"); }

int count(const std::string& what)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}

// GBK texts that live for the statement they are made in.
std::string g(const QString& text)
{
    return AnsiText(text).c_str();
}

// A cell's text; a cell outside the table is reported, not read.
QString cell(QTextTable* table, int row, int col)
{
    if (!table || row >= table->rows() || col >= table->columns()) {
        ADD_FAILURE() << "no cell " << row << "," << col << " in " << (table ? table->rows() : 0) << "x"
                      << (table ? table->columns() : 0);
        return QString();
    }
    return cellText(table, row, col);
}

const char* const kRowsJson = R"([{"u":"东城","n":"张三"},{"u":"东城","n":"李四"},{"u":"西城","n":"王五"}])";

}  // namespace

class FoliosetExports : public FoliosetExportsTest {
protected:
    void SetUp() override
    {
        FoliosetExportsTest::SetUp();
        calls.clear();
        windowAtClose = reinterpret_cast<const TReportForm*>(1);
        port = portText(devserver::Role::Org).toInt();
    }
    TReportForm* window() const { return FoliosetLibrary::Window(); }
    TRVE_Frame& frame() const { return *window()->myRVE; }
    QTextDocument* doc() const { return window()->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(doc()); }
    QStringList paragraphs() const { return documentParagraphs(doc()); }
    // A three-row table with the unit as its key ("K") column.
    void rowsTable(const char* title = "名单", int append = 0)
    {
        const std::string t = g(QString::fromUtf8(title));
        StandardTableArray(kRowsJson, "u;n", g("单位;姓名").c_str(), "40KC;40C", "", t.c_str(), "", "", append, 0, 0);
    }
    void paper(const QString& line)
    {
        InitNewPaper(g("纸").c_str());
        AddTextLineToPaper(g(line).c_str(), 0, 0);
        FinishReport();
    }
    int port = 0;
};

// Every export without a window: the settings are stored for the next
// window, everything else does nothing (no window, no request, no message).
TEST_F(FoliosetExports, WithoutAWindowOnlyTheSettingsAreStored)
{
    const std::string h = host().toStdString();
    const char* cells[] = {"a", "b"};
    const std::vector<std::pair<const char*, std::function<void()>>> exports = {
        {"ReportCloseForm", [] { ReportCloseForm(); }},
        {"ReportQuitForm", [] { ReportQuitForm(); }},
        {"ReportShowString", [] { ReportShowString("x"); }},
        {"ReportSetTitle", [] { ReportSetTitle("x"); }},
        {"ReportSetPrnTitle", [] { ReportSetPrnTitle("lost"); }},
        {"ReportGetDLLVersion", [] { EXPECT_STREQ(ReportGetDLLVersion(), "1.3.2024.0301"); }},
        {"ReportSetAfterFormShow", [] { EXPECT_EQ(ReportSetAfterFormShow(&onShow), &onShow); }},
        {"ReportSetAfterFormHide", [] { EXPECT_EQ(ReportSetAfterFormHide(&onHide), &onHide); }},
        {"ReportSetAfterFormClose", [] { EXPECT_EQ(ReportSetAfterFormClose(&onClose), &onClose); }},
        {"ReportSetAfterWorkStart", [] { EXPECT_EQ(ReportSetAfterWorkStart(&onWorkStart), &onWorkStart); }},
        {"ReportSetAfterWorkEnd", [] { EXPECT_EQ(ReportSetAfterWorkEnd(&onWorkEnd), &onWorkEnd); }},
        {"ReportSetPosition", [] { ReportSetPosition(10, 20, 300, 400); }},
        {"ReportSetOrgServer", [&] { ReportSetOrgServer(h.c_str(), port); }},
        {"ReportSetUserID", [] { ReportSetUserID("DEMO01", "u7", "s7"); }},
        {"ReportSetEnrollYear", [] { ReportSetEnrollYear("2024"); }},
        {"SetPageOrientation", [] { SetPageOrientation(1); }},
        {"SetDetailsPageOrientation", [] { SetDetailsPageOrientation(1); }},
        {"ReportMoveToTop", [] { ReportMoveToTop(); }},
        {"SetShowKeyCells", [] { SetShowKeyCells(); }},
        {"SetNotShowKeyCells", [] { SetNotShowKeyCells(); }},
        {"StandardTable", [] { StandardTable("select 1 as a", "a", "A", "20C", "", "t", "", "", 0, 0, 0); }},
        {"StandardTableArray", [&] { rowsTable(); }},
        {"StandardJumpTable",
         [] { StandardJumpTable("select 1 as a", "a", "A", "20C", "", "t", "", "", 0, 0, 0, 33, ""); }},
        {"StandardTableWithNext",
         [] { StandardTableWithNext("select 1 as a", "a", "A", "20C", "", "t", "", "", 0, 0, 0); }},
        {"InitDetailsPaper", [] { InitDetailsPaper("a", "A", "20C", "select 1 as a", "", "t", ""); }},
        {"InitNewPaper", [] { InitNewPaper("t"); }},
        {"AddTextLineToPaper", [] { AddTextLineToPaper("x", 0, 0); }},
        {"InitNewEmptyTable", [] { InitNewEmptyTable("20C;20C", 2, 2, 0, 1, 0); }},
        {"InitNewTableWithTitle", [] { InitNewTableWithTitle("A;B", "20C;20C", 0, 1, 0); }},
        {"WriteTxtToTableRow", [&] { WriteTxtToTableRow(cells, 2, 0, 0); }},
        {"AddRowToTable", [&] { AddRowToTable(cells, 2, 0); }},
        {"WriteTableToPaper", [] { WriteTableToPaper(1); }},
        {"FinishReport", [] { FinishReport(); }},
        {"AddPageBreak", [] { AddPageBreak(); }},
        {"NewTextPaper", [] { NewTextPaper("t", "x"); }},
        {"ReportSaveToExcel", [] { ReportSaveToExcel(); }},
        {"ReportSaveToExcelDir", [] { ReportSaveToExcelDir("/tmp"); }},
        {"ReportSaveToDoc", [] { ReportSaveToDoc(); }},
        {"ReportSaveToPDF", [] { ReportSaveToPDF(); }},
        {"Create_Game_Report", [] { Create_Game_Report("DEMO01", "1", "1", 1, 0, 1, 1); }},
        {"New_Game_Report", [] { New_Game_Report("DEMO01", "1", "1", "t", 1, 1); }},
        {"Print_Standard_AthleteList", [] { Print_Standard_AthleteList("DEMO01", "", "", "", "", "t", 0, 0); }},
        {"Print_Standard_AthleteList_PageBreak",
         [] { Print_Standard_AthleteList_PageBreak("DEMO01", "", "", "", "", "t", 0, 0, ""); }},
        {"Print_Standard_TotalList", [] { Print_Standard_TotalList("DEMO01", "", "", "", "2024", "t", 0, 22, 11); }},
        {"PrnAthletePaper", [] { PrnAthletePaper("DEMO01", "A1", 1); }},
        {"PrnAthletePaper_WithNext", [] { PrnAthletePaper_WithNext("DEMO01", "A1", 1, 0, 1); }},
        {"PrnAthletePaper_School", [] { PrnAthletePaper_School("DEMO01", "A1", 1); }},
        {"PrnAthletePaper_School_WithNext", [] { PrnAthletePaper_School_WithNext("DEMO01", "A1", 1, 0, 1); }},
        {"PrnAthletePaper_School_Approve", [] { PrnAthletePaper_School_Approve("DEMO01", "A1", 1); }},
        {"PrnAthletePaper_School_Approve_WithNext",
         [] { PrnAthletePaper_School_Approve_WithNext("DEMO01", "A1", 1, 0, 1); }},
        {"PrnCoachPaper", [] { PrnCoachPaper("DEMO01", "S1", 1); }},
        {"PrnCoachPaper_Enroll", [] { PrnCoachPaper_Enroll("DEMO01", "S1", 1); }},
        {"CreateCoachPlan", [] { CreateCoachPlan("DEMO01", "FSC01", "2024-03-01", 1); }},
        {"PrintGameList", [] { PrintGameList("DEMO01", 1, "1"); }},
        {"PrintGameList_Result", [] { PrintGameList_Result("DEMO01", 1, "1"); }},
        {"PrintGameList_VRS", [] { PrintGameList_VRS("DEMO01", 1, "1"); }},
        {"Print_GameSheet", [] { Print_GameSheet("DEMO01", 1, "1"); }},
        {"Print_GameSheet_Result", [] { Print_GameSheet_Result("DEMO01", 1, "1"); }},
        {"Print_GameSheet_VRS", [] { Print_GameSheet_VRS("DEMO01", 1, "1"); }},
        {"Print_GameSheet_NoGroup", [] { Print_GameSheet_NoGroup("DEMO01", 1, "1"); }},
        {"Print_Game_EntryTotal", [] { Print_Game_EntryTotal("DEMO01", 1, 0, 0); }},
        {"Print_Game_Judge_EntryTotal", [] { Print_Game_Judge_EntryTotal("DEMO01", 1, 0, 0); }},
        {"Print_Game_Staff_EntryTotal", [] { Print_Game_Staff_EntryTotal("DEMO01", 1, 0, 0); }},
        {"Print_Medical_Paper", [] { Print_Medical_Paper("DEMO01", "A1", "2024-03-01", 1); }},
        {"Print_Gun_Paper", [] { Print_Gun_Paper("DEMO01", g("东城区体育局").c_str(), "2024"); }},
    };
    // All but the two that create the window.
    ASSERT_EQ(exports.size(), 65u);
    server().clearRequests();
    for (const auto& [name, call] : exports) {
        call();
        EXPECT_FALSE(window()) << name;
        EXPECT_TRUE(server().requests().empty()) << name;
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << name;
    }
    EXPECT_TRUE(calls.empty());

    // The next window takes what was stored, nothing else.
    ReportCreateForm();
    ASSERT_TRUE(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->geometry(), QRect(10, 20, 300, 400));
    EXPECT_EQ(window()->AfterFormShow, &onShow);
    EXPECT_EQ(window()->AfterFormHide, &onHide);
    EXPECT_NE(window()->AfterFormClose, &onClose);  // the library's own handler
    EXPECT_NE(window()->AfterFormClose, nullptr);
    EXPECT_EQ(window()->AfterWorkStart, &onWorkStart);
    EXPECT_EQ(window()->AfterWorkEnd, &onWorkEnd);
    for (TSQLServerFunc* client : {frame().DataClient1.get(), frame().DataClient2.get()}) {
        EXPECT_EQ(client->GetServerHost(), host());
        EXPECT_EQ(client->GetServerPort(), QString::number(port));
        EXPECT_EQ(client->RestClient()->GetSessionOrgId(), "DEMO01");
        EXPECT_EQ(client->RestClient()->GetSessionUserId(), "u7");
        EXPECT_EQ(client->RestClient()->GetSessionStaffId(), "s7");
    }
    EXPECT_NE(frame().ReportTitle, "lost");
    EXPECT_EQ(frame().EnrollYearText, "");
    EXPECT_EQ(frame().PageOrientation, 0);
    EXPECT_EQ(frame().DetailsOrientation, 0);
    EXPECT_EQ(frame().KeyCellsHidden, 0);
    EXPECT_TRUE(frame().rve->IsEmptyDocument());
    EXPECT_TRUE(calls.empty());
}

// Every export with a (hidden) window: what it does there.
TEST_F(FoliosetExports, WithAWindowEachExportReachesIt)
{
    ReportCreateForm();
    ASSERT_TRUE(window());
    const std::string first = g("甲"), second = g("乙");
    const char* cells[] = {first.c_str(), second.c_str()};
    const std::string folder = QDir(frame().WorkFolder).filePath("excel").toStdString();
    const std::string h = host().toStdString();
    const std::string unit = g("东城区体育局");
    // A builder asked the server or wrote into the emptied document.
    auto sentSome = [this] {
        EXPECT_TRUE(!server().requests().empty() || !frame().rve->IsEmptyDocument());
    };
    auto exported = [this] {
        EXPECT_EQ(frame().ExportStatus, 9);
        EXPECT_TRUE(QFileInfo(frame().ResultFilePath).size() > 0) << frame().ResultFilePath.toStdString();
    };
    struct Row {
        const char* name;
        std::function<void()> call;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"ReportCreateForm", [] { ReportCreateForm(); }, [this] { EXPECT_FALSE(window()->isVisible()); }},
        {"ReportShowForm", [] { ReportShowForm(); }, [this] { EXPECT_TRUE(window()->isVisible()); }},
        {"ReportCloseForm", [] { ReportCloseForm(); }, [this] { EXPECT_FALSE(window()->isVisible()); }},
        {"ReportShowString", [] { ReportShowString(g("显示").c_str()); },
         [this] {
             EXPECT_EQ(frame().TableDefinition.Title, "显示");
             EXPECT_EQ(window()->lbTitle->text(), "显示");
         }},
        {"ReportSetTitle", [] { ReportSetTitle(g("标题").c_str()); },
         [this] {
             EXPECT_EQ(frame().TableDefinition.Title, "标题");
             EXPECT_EQ(window()->lbTitle->text(), "标题");
         }},
        {"ReportSetPrnTitle", [] { ReportSetPrnTitle(g("打印 标题:1").c_str()); },
         [this] { EXPECT_EQ(frame().ReportTitle, "打印_标题_1"); }},
        {"ReportGetDLLVersion", [] { EXPECT_STREQ(ReportGetDLLVersion(), "1.3.2024.0301"); }, [] {}},
        {"ReportSetAfterFormShow", [] { EXPECT_EQ(ReportSetAfterFormShow(&onShow), &onShow); },
         [this] { EXPECT_EQ(window()->AfterFormShow, &onShow); }},
        {"ReportSetAfterFormHide", [] { EXPECT_EQ(ReportSetAfterFormHide(&onHide), &onHide); },
         [this] { EXPECT_EQ(window()->AfterFormHide, &onHide); }},
        {"ReportSetAfterFormClose", [] { EXPECT_EQ(ReportSetAfterFormClose(&onClose), &onClose); },
         [this] { EXPECT_NE(window()->AfterFormClose, &onClose); }},
        {"ReportSetAfterWorkStart", [] { EXPECT_EQ(ReportSetAfterWorkStart(nullptr), nullptr); },
         [this] { EXPECT_EQ(window()->AfterWorkStart, nullptr); }},
        {"ReportSetAfterWorkEnd", [] { EXPECT_EQ(ReportSetAfterWorkEnd(nullptr), nullptr); },
         [this] { EXPECT_EQ(window()->AfterWorkEnd, nullptr); }},
        {"ReportSetPosition", [] { ReportSetPosition(30, 40, 900, 700); },
         [this] { EXPECT_EQ(window()->geometry(), QRect(30, 40, 900, 700)); }},
        {"ReportSetOrgServer", [&] { ReportSetOrgServer("localhost", port); },
         [this] {
             EXPECT_EQ(frame().DataServerHost, "localhost");
             EXPECT_EQ(frame().DataClient1->GetServerHost(), "localhost");
             EXPECT_EQ(frame().DataClient2->GetServerPort(), QString::number(port));
         }},
        {"ReportSetOrgServer back", [&] { ReportSetOrgServer(h.c_str(), port); },
         [this] { EXPECT_EQ(frame().DataClient1->GetServerHost(), host()); }},
        {"ReportSetUserID", [] { ReportSetUserID("DEMO01", "u9", "s9"); },
         [this] {
             EXPECT_EQ(frame().SessionUserId, "u9");
             EXPECT_EQ(frame().DataClient2->RestClient()->GetSessionStaffId(), "s9");
         }},
        {"ReportSetEnrollYear", [] { ReportSetEnrollYear("2023"); },
         [this] { EXPECT_EQ(frame().EnrollYearText, "2023"); }},
        {"SetPageOrientation", [] { SetPageOrientation(2); }, [this] { EXPECT_EQ(frame().PageOrientation, 2); }},
        {"SetDetailsPageOrientation", [] { SetDetailsPageOrientation(1); },
         [this] { EXPECT_EQ(frame().DetailsOrientation, 1); }},
        {"SetNotShowKeyCells", [] { SetNotShowKeyCells(); }, [this] { EXPECT_EQ(frame().KeyCellsHidden, 1); }},
        {"SetShowKeyCells", [] { SetShowKeyCells(); }, [this] { EXPECT_EQ(frame().KeyCellsHidden, 0); }},
        {"StandardTable",
         [] { StandardTable("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName", g("单位").c_str(),
                            "60C", "", g("单位表").c_str(), "", "", 0, 0, 0); },
         [this] {
             ASSERT_EQ(tables().size(), 1u);
             EXPECT_EQ(sqlSent().back(), "select fUnitName from Info_Unit where OrgID='DEMO01'");
         }},
        {"StandardTableWithNext",
         [] { StandardTableWithNext("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName",
                                    g("单位").c_str(), "60C", "", g("续表").c_str(), "", "", 1, 0, 0); },
         [this] {
             EXPECT_EQ(tables().size(), 2u);
             EXPECT_NE(frame().rve->textCursor().position(), 0);  // the caret stays at the end
         }},
        {"ReportMoveToTop", [] { ReportMoveToTop(); },
         [this] { EXPECT_EQ(frame().rve->textCursor().position(), 0); }},
        {"StandardJumpTable",
         [] { StandardJumpTable("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName",
                                g("单位").c_str(), "60C", "", g("跳转").c_str(), "", "", 0, 0, 0, 33, "x"); },
         [this] {
             EXPECT_EQ(tables().size(), 1u);
             EXPECT_EQ(sqlSent().back(), "select fUnitName from Info_Unit where OrgID='DEMO01'");
         }},
        {"StandardTableArray", [this] { rowsTable(); },
         [this] {
             ASSERT_EQ(tables().size(), 1u);
             EXPECT_EQ(cell(tables()[0], 3, 1), "王五");
             EXPECT_TRUE(server().requests().empty());
         }},
        {"InitDetailsPaper",
         [] { InitDetailsPaper("a", g("甲").c_str(), "20C", "select 1 as a", "", g("明细").c_str(), ""); },
         [this] {
             EXPECT_EQ(frame().DetailsDefinition.Title, "明细");
             EXPECT_EQ(frame().DetailsDefinition.FieldList, "a");
         }},
        {"InitNewPaper", [] { InitNewPaper(g("纸张").c_str()); }, [this] { EXPECT_TRUE(tables().empty()); }},
        {"AddTextLineToPaper", [] { AddTextLineToPaper(g("第一行").c_str(), 2, 1); },
         [this] { EXPECT_TRUE(paragraphs().contains("第一行")) << paragraphs().join('|').toStdString(); }},
        {"InitNewTableWithTitle", [] { InitNewTableWithTitle(g("甲;乙").c_str(), "30C;30C", 0, 1, 0); }, [] {}},
        {"AddRowToTable", [&] { AddRowToTable(cells, 2, 256); }, [] {}},
        {"WriteTableToPaper", [] { WriteTableToPaper(1); },
         [this] {
             ASSERT_EQ(tables().size(), 1u);
             EXPECT_EQ(cell(tables()[0], 0, 0), "甲");
             EXPECT_EQ(cell(tables()[0], 1, 1), "乙");
         }},
        {"InitNewEmptyTable", [] { InitNewEmptyTable("30C;30C", 2, 2, 0, 1, 0); }, [] {}},
        {"WriteTxtToTableRow", [&] { WriteTxtToTableRow(cells, 2, 1, 0); }, [] {}},
        {"WriteTableToPaper empty", [] { WriteTableToPaper(0); },
         [this] {
             ASSERT_EQ(tables().size(), 2u);
             EXPECT_EQ(cell(tables()[1], 1, 0), "甲");
         }},
        {"AddPageBreak", [] { AddPageBreak(); },
         [this] {
             bool broken = false;
             for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
                 broken |= b.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto;
             EXPECT_TRUE(broken);
         }},
        {"FinishReport", [] { FinishReport(); }, [this] { EXPECT_TRUE(frame().rve->isReadOnly()); }},
        {"ReportSaveToDoc", [] { ReportSaveToDoc(); },
         [&] {
             exported();
             EXPECT_EQ(QFileInfo(frame().ResultFilePath).fileName(), frame().ReportTitle + ".docx");
             EXPECT_FALSE(window()->isVisible());
         }},
        {"ReportSaveToPDF", [] { ReportSaveToPDF(); },
         [&] {
             exported();
             EXPECT_TRUE(frame().ResultFilePath.endsWith(".pdf"));
         }},
        {"ReportSaveToExcel", [] { ReportSaveToExcel(); }, [&] { exported(); }},
        {"ReportSaveToExcelDir",
         [&] {
             // The save dialog opens in the folder; the user takes a name there.
             QDir().mkpath(QString::fromStdString(folder));
             FileDialogService::UseScript(true);
             FileDialogService::PushAnswer(QString::fromStdString(folder) + "/表格.xlsx", 1);
             ReportSaveToExcelDir(folder.c_str());
         },
         [&] {
             ASSERT_FALSE(FileDialogService::Requests().isEmpty());
             EXPECT_EQ(FileDialogService::Requests().back().InitialDir, QString::fromStdString(folder));
             exported();
             EXPECT_TRUE(frame().ResultFilePath.startsWith(QString::fromStdString(folder)))
                 << frame().ResultFilePath.toStdString();
         }},
        {"NewTextPaper", [] { NewTextPaper(g("通知").c_str(), g("正文内容").c_str()); },
         [this] {
             EXPECT_EQ(paragraphs().filter("正文内容").size(), 1);
             EXPECT_EQ(frame().ExportStatus, 0);  // nothing exported
         }},
        {"Create_Game_Report", [] { Create_Game_Report("DEMO01", "1", "1", 1, 0, 1, 1); }, sentSome},
        {"New_Game_Report", [] { New_Game_Report("DEMO01", "1", "1", g("赛事").c_str(), 1, 1); }, sentSome},
        {"Print_Standard_AthleteList", [] { Print_Standard_AthleteList("DEMO01", "", "", "", "", "t", 0, 0); },
         sentSome},
        {"Print_Standard_AthleteList_PageBreak",
         [] { Print_Standard_AthleteList_PageBreak("DEMO01", "", "", "", "", "t", 0, 0, ""); }, sentSome},
        {"Print_Standard_TotalList", [] { Print_Standard_TotalList("DEMO01", "", "", "", "2024", "t", 0, 22, 11); },
         sentSome},
        {"PrnAthletePaper", [] { PrnAthletePaper("DEMO01", "A1", 1); }, sentSome},
        {"PrnAthletePaper_WithNext", [] { PrnAthletePaper_WithNext("DEMO01", "A1", 1, 0, 1); }, sentSome},
        {"PrnAthletePaper_School", [] { PrnAthletePaper_School("DEMO01", "A1", 1); }, sentSome},
        {"PrnAthletePaper_School_WithNext", [] { PrnAthletePaper_School_WithNext("DEMO01", "A1", 1, 0, 1); },
         sentSome},
        {"PrnAthletePaper_School_Approve", [] { PrnAthletePaper_School_Approve("DEMO01", "A1", 1); }, sentSome},
        {"PrnAthletePaper_School_Approve_WithNext",
         [] { PrnAthletePaper_School_Approve_WithNext("DEMO01", "A1", 1, 0, 1); }, sentSome},
        {"PrnCoachPaper", [] { PrnCoachPaper("DEMO01", "S1", 1); }, sentSome},
        {"PrnCoachPaper_Enroll", [] { PrnCoachPaper_Enroll("DEMO01", "S1", 1); }, sentSome},
        {"CreateCoachPlan", [] { CreateCoachPlan("DEMO01", "FSC01", "2024-03-01", 2); },
         [&] {
             EXPECT_TRUE(frame().ReportTitle.startsWith("周训练计划-")) << frame().ReportTitle.toStdString();
             exported();
         }},
        {"PrintGameList", [] { PrintGameList("DEMO01", 1, "1"); }, sentSome},
        {"PrintGameList_Result", [] { PrintGameList_Result("DEMO01", 1, "1"); }, sentSome},
        {"PrintGameList_VRS", [] { PrintGameList_VRS("DEMO01", 1, "1"); }, sentSome},
        {"Print_GameSheet", [] { Print_GameSheet("DEMO01", 1, "1"); }, sentSome},
        {"Print_GameSheet_Result", [] { Print_GameSheet_Result("DEMO01", 1, "1"); }, sentSome},
        {"Print_GameSheet_VRS", [] { Print_GameSheet_VRS("DEMO01", 1, "1"); }, sentSome},
        {"Print_GameSheet_NoGroup", [] { Print_GameSheet_NoGroup("DEMO01", 1, "1"); }, sentSome},
        {"Print_Game_EntryTotal", [] { Print_Game_EntryTotal("DEMO01", 1, 0, 0); }, sentSome},
        {"Print_Game_Judge_EntryTotal", [] { Print_Game_Judge_EntryTotal("DEMO01", 1, 0, 0); }, sentSome},
        {"Print_Game_Staff_EntryTotal", [] { Print_Game_Staff_EntryTotal("DEMO01", 1, 0, 0); }, sentSome},
        {"Print_Medical_Paper", [] { Print_Medical_Paper("DEMO01", "A1", "2024-03-01", 1); }, sentSome},
        {"Print_Gun_Paper", [&] { Print_Gun_Paper("DEMO01", unit.c_str(), "2024"); },
         [this] { EXPECT_TRUE(frame().ReportTitle.startsWith("2024年度")) << frame().ReportTitle.toStdString(); }},
        {"ReportQuitForm", [] { ReportQuitForm(); }, [this] { EXPECT_FALSE(window()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(window());
        server().clearRequests();
        // The builders start from an emptied document.
        const std::string name = row.name;
        if (name.starts_with("Pr") || name.starts_with("Create_") || name.starts_with("New_Game"))
            frame().NewReport();
        row.call();
        row.check();
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    }
    // ReportQuitForm ran the host's after-form-close callback once; no other
    // export called a host callback itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

TEST_F(FoliosetExports, FirstShowTakesTheDefaults)
{
    EXPECT_STREQ(ReportGetDLLVersion(), "1.3.2024.0301");
    const char* version = ReportGetDLLVersion();
    FoliosetLibrary::ResetState();  // no server set by the fixture
    ReportShowForm();
    ASSERT_TRUE(window());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->geometry(), QRect(200, 100, 190, 320));
    ReportQuitForm();
    ReportCreateForm();
    EXPECT_EQ(window()->geometry(), QRect(200, 100, 190, 320));
    EXPECT_EQ(frame().DataServerPort, 6818);
    EXPECT_EQ(frame().DataServerHost, DeploySettings::Value("Report", "DataServerHost"));
    EXPECT_EQ(frame().DataClient1->GetServerPort(), "6818");
    for (TSQLServerFunc* client : {frame().DataClient1.get(), frame().DataClient2.get()}) {
        EXPECT_EQ(client->RestClient()->GetSessionUserId(), "Anonymous");
        EXPECT_EQ(client->RestClient()->GetSessionOrgId(), "");
        EXPECT_EQ(client->RestClient()->GetSessionStaffId(), "");
    }
    EXPECT_EQ(CurrentReportForm, window());
    EXPECT_EQ(ReportGetDLLVersion(), version);
    EXPECT_STREQ(version, "1.3.2024.0301");
}

// The key texts come from the deployment's settings: wrong ones fail the
// signed query, the deployment's own make it work.
TEST_F(FoliosetExports, CipherKeysComeFromTheSettings)
{
    const QString sign = DeploySettings::Value("Interface", "SignKey");
    ASSERT_FALSE(sign.isEmpty());
    DeploySettings::Override("Interface", "SignKey", QString(sign.size(), QChar('A')));
    FoliosetLibrary::ResetState();
    ReportSetOrgServer(AnsiText(host()), port);
    ReportCreateForm();
    StandardTable("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName", "u", "60C", "", "t", "", "",
                  0, 0, 0);
    const bool workedWithWrongKey = !tables().empty() && tables()[0]->rows() > 2;

    DeploySettings::Override("Interface", "SignKey", sign);
    FoliosetLibrary::ResetState();
    ReportSetOrgServer(AnsiText(host()), port);
    ReportCreateForm();
    StandardTable("select fUnitName from Info_Unit where OrgID='DEMO01'", "fUnitName", "u", "60C", "", "t", "", "",
                  0, 0, 0);
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_GT(tables()[0]->rows(), 2);
    EXPECT_FALSE(workedWithWrongKey);
}

TEST_F(FoliosetExports, BoundsBeforeAndAfterAWindow)
{
    ReportSetPosition(10, 20, 300, 400);
    ReportCreateForm();
    EXPECT_EQ(window()->geometry(), QRect(10, 20, 300, 400));
    ReportSetPosition(15, 25, 350, 450);
    EXPECT_EQ(window()->geometry(), QRect(15, 25, 350, 450));
    // Shown again: not placed back.
    window()->move(70, 80);
    ReportShowForm();
    EXPECT_EQ(window()->pos(), QPoint(70, 80));
    // The next window takes the stored bounds.
    ReportQuitForm();
    ReportCreateForm();
    EXPECT_EQ(window()->geometry(), QRect(15, 25, 350, 450));
}

TEST_F(FoliosetExports, CloseAndShowKeepTheDocumentQuitGivesANewOne)
{
    ReportSetAfterFormHide(&onHide);
    ReportSetAfterFormShow(&onShow);
    ReportShowForm();
    paper("保留的内容");
    QPointer<TReportForm> first = window();
    ReportCloseForm();
    EXPECT_EQ(window(), first.data());
    EXPECT_FALSE(window()->isVisible());
    ReportShowForm();
    EXPECT_EQ(window(), first.data());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(paragraphs().contains("保留的内容"));
    // The hide button hides the same way.
    QTest::mouseClick(window()->btnHide, Qt::LeftButton);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide", "show", "hide"}));

    ReportQuitForm();
    EXPECT_FALSE(window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);  // the window freed itself
    ReportShowForm();
    ASSERT_TRUE(window());
    EXPECT_TRUE(frame().rve->IsEmptyDocument());
}

// The user closes by the title label: the host's callback once, with the
// window already forgotten; later exports find no window.
TEST_F(FoliosetExports, TitleLabelCloseForgetsTheWindow)
{
    ReportSetAfterFormClose(&onClose);
    ReportShowForm();
    QPointer<TReportForm> shown = window();
    DialogService::PushAnswer(7);  // No: the window stays
    QTest::mouseDClick(window()->lbTitle, Qt::LeftButton);
    EXPECT_EQ(window(), shown.data());
    EXPECT_EQ(count("close"), 0);

    DialogService::PushAnswer(6);
    QTest::mouseDClick(window()->lbTitle, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{"是否确认关闭退出？", "是否确认关闭退出？"}));
    EXPECT_EQ(count("close"), 1);
    EXPECT_EQ(windowAtClose, nullptr);
    EXPECT_FALSE(window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);

    server().clearRequests();
    StandardTable("select fUnitName from Info_Unit", "fUnitName", "u", "60C", "", "t", "", "", 0, 0, 0);
    ReportQuitForm();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_FALSE(window());
    EXPECT_EQ(count("close"), 1);
}

TEST_F(FoliosetExports, WorkCallbacksOnlyAroundTheQueryTables)
{
    ReportCreateForm();
    ReportSetAfterWorkStart(&onWorkStart);
    StandardTable("select fUnitName from Info_Unit", "fUnitName", "u", "60C", "", "t", "", "", 0, 0, 0);
    EXPECT_TRUE(calls.empty());  // start alone: none

    // Both: start before the table is written, end after.
    std::vector<std::size_t> tablesSeen;
    static std::function<void()> seen;
    seen = [&] { tablesSeen.push_back(tables().size()); };
    ReportSetAfterWorkStart([] {
        onWorkStart();
        seen();
    });
    ReportSetAfterWorkEnd([] {
        onWorkEnd();
        seen();
    });
    frame().NewReport();
    rowsTable();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(tablesSeen, (std::vector<std::size_t>{0, 1}));

    // Inside a builder that writes a query table they run around it.
    calls.clear();
    seen = [] {};
    Print_Standard_TotalList("DEMO01", "", "", "", "2024", "t", 0, 22, 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));

    // The papers run none.
    calls.clear();
    paper("无回调");
    NewTextPaper("t", "x");
    EXPECT_TRUE(calls.empty());
    seen = nullptr;
}

// ReportSetUserID changes the three ids of both data clients; the function
// pass stays the one the window has.
TEST_F(FoliosetExports, UserIdKeepsTheFunctionPass)
{
    ReportCreateForm();
    const QString pass = frame().SessionFunctionPass;
    EXPECT_EQ(frame().DataClient1->RestClient()->GetSessionFunctionPass(), pass);
    ReportSetUserID("DEMO02", g("用户").c_str(), "S22");
    EXPECT_EQ(frame().SessionFunctionPass, pass);
    for (TSQLServerFunc* client : {frame().DataClient1.get(), frame().DataClient2.get()}) {
        EXPECT_EQ(client->RestClient()->GetSessionOrgId(), "DEMO02");
        EXPECT_EQ(client->RestClient()->GetSessionUserId(), "用户");
        EXPECT_EQ(client->RestClient()->GetSessionStaffId(), "S22");
        EXPECT_EQ(client->RestClient()->GetSessionFunctionPass(), pass);
    }
}

// Only a flag's low byte counts: append 256 is off and starts a new paper;
// 257 is on and keeps the earlier one (the athlete is not found).
TEST_F(FoliosetExports, FlagsReadTheLowByte)
{
    ReportCreateForm();
    const struct {
        int32_t append;
        bool kept;
    } cases[] = {{1, true}, {256, false}, {257, true}, {0, false}};
    for (const auto& c : cases) {
        paper("先前的纸");
        PrnAthletePaper_WithNext("DEMO01", "NOSUCH", 0, c.append, 0);
        EXPECT_EQ(paragraphs().contains("先前的纸"), c.kept) << c.append;
    }
}

TEST_F(FoliosetExports, RowsThatDoNotParseAreNoRows)
{
    ReportCreateForm();
    const char* const texts[] = {"[{\"u\":", "not json", "{\"u\":\"x\"}", nullptr};
    for (const char* text : texts) {
        rowsTable();
        ASSERT_EQ(tables().size(), 1u);
        StandardTableArray(text, "u;n", "u;n", "40KC;40C", "", "t", "", "", 0, 0, 0);
        for (QTextTable* t : tables())
            for (int r = 0; r < t->rows(); ++r)
                EXPECT_NE(cell(t, r, 1), "王五") << (text ? text : "null");
    }
}

TEST_F(FoliosetExports, CoachPlanByKind)
{
    LocalClock::SetFixed(QDateTime(QDate(2026, 5, 6), QTime(9, 0)));
    struct Case {
        int kind;
        const char* date;
        const char* title;  // empty: nothing built
        bool message;
    };
    const Case cases[] = {
        {0, "2024-03-01", "", false},
        {1, "2024-03-01", "年度训练计划-射击-郑志远-2024", false},
        {1, "", "年度训练计划-射击-郑志远-2026", false},
        {1, "24", "年度训练计划-射击-郑志远-24", false},
        {2, "2024-03-01", "周训练计划-射击-郑志远-20240301", false},
        {3, "2024-03-01", "课时训练计划-射击-郑志远-20240301", false},
        {4, "2024-03-01", "", true},
        {5, "2024-03-01", "年度训练总结-射击-郑志远-2024", false},
        {5, "", "年度训练总结-射击-郑志远-2026", false},
        {6, "2024-03-01", "", true},
        {7, "2024-03-01", "", true},
        {8, "2024-03-01", "", false},
        {-1, "2024-03-01", "", false},
    };
    // Without a window: only the message.
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        server().clearRequests();
        CreateCoachPlan("DEMO01", "FSC01", c.date, c.kind);
        EXPECT_FALSE(window()) << c.kind;
        EXPECT_TRUE(server().requests().empty()) << c.kind;
        EXPECT_EQ(DialogService::ShownTexts(), c.message ? QStringList{"暂未提供！"} : QStringList()) << c.kind;
    }
    ReportCreateForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " '" + c.date + "'");
        DialogService::ClearShownTexts();
        ReportSetPrnTitle("earlier");
        frame().ExportStatus = 0;
        frame().ResultFilePath.clear();
        CreateCoachPlan("DEMO01", "FSC01", c.date, c.kind);
        EXPECT_EQ(DialogService::ShownTexts(), c.message ? QStringList{"暂未提供！"} : QStringList());
        if (!*c.title) {
            EXPECT_EQ(frame().ReportTitle, "earlier");
            EXPECT_EQ(frame().ExportStatus, 0);
            continue;
        }
        EXPECT_EQ(frame().ReportTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(frame().ExportStatus, 9);
        EXPECT_EQ(QFileInfo(frame().ResultFilePath).fileName(), QString::fromUtf8(c.title) + ".docx");
        EXPECT_GT(QFileInfo(frame().ResultFilePath).size(), 0);
        EXPECT_FALSE(window()->isVisible());
    }
    LocalClock::UseRealClock();
}

// The stored enrol year makes the statistics use the current year's column
// sets; without it the past year's.
TEST_F(FoliosetExports, TotalListWithAndWithoutTheEnrolYear)
{
    ReportCreateForm();
    auto header = [this] {
        EXPECT_EQ(tables().size(), 1u);
        return tables().empty() ? QString() : cell(tables()[0], 0, 2);
    };
    Print_Standard_TotalList("DEMO01", "", "", "", "2024", g("统计").c_str(), 0, 22, 11);
    EXPECT_EQ(header(), "申报人数");
    ReportSetEnrollYear("2024");
    Print_Standard_TotalList("DEMO01", "", "", "", "2024", g("统计").c_str(), 0, 22, 11);
    EXPECT_TRUE(header().startsWith("可申报")) << header().toStdString();
    // Another year is a past one.
    Print_Standard_TotalList("DEMO01", "", "", "", "2023", g("统计").c_str(), 0, 22, 11);
    EXPECT_EQ(header(), "申报人数");
}

// SetNotShowKeyCells holds across table definitions until SetShowKeyCells
// or a new window.
TEST_F(FoliosetExports, KeyCellsStayHiddenUntilShownAgain)
{
    ReportCreateForm();
    auto keyCells = [this] {
        QStringList out;
        QTextTable* t = tables().at(0);
        for (int r = 1; r < t->rows(); ++r)
            out << cell(t, r, 0);
        return out;
    };
    rowsTable();
    EXPECT_EQ(keyCells(), (QStringList{"东城", "", "西城"}));
    SetNotShowKeyCells();
    rowsTable();
    EXPECT_EQ(keyCells(), (QStringList{"", "", ""}));
    // Another table definition in between keeps the flag.
    InitNewTableWithTitle("a;b", "20C;20C", 0, 1, 0);
    WriteTableToPaper(1);
    rowsTable();
    EXPECT_EQ(keyCells(), (QStringList{"", "", ""}));
    EXPECT_EQ(cell(tables().at(0), 3, 1), "王五");
    SetShowKeyCells();
    rowsTable();
    EXPECT_EQ(keyCells(), (QStringList{"东城", "", "西城"}));

    SetNotShowKeyCells();
    ReportQuitForm();
    ReportCreateForm();
    rowsTable();
    EXPECT_EQ(keyCells(), (QStringList{"东城", "", "西城"}));
}

// ReportShowString and ReportSetTitle show their text in the title label and
// head the next table part; the next document title replaces the label.
TEST_F(FoliosetExports, ShownTitleTextsReachTheLabelAndTheTable)
{
    ReportSetAfterFormShow(&onShow);
    ReportShowForm();
    ReportSetPrnTitle(g("文档").c_str());
    EXPECT_EQ(window()->lbTitle->text(), "文档");
    const struct {
        void (*set)(const char*);
        const char* name;
    } exports[] = {{&ReportShowString, "ReportShowString"}, {&ReportSetTitle, "ReportSetTitle"}};
    for (const auto& e : exports) {
        ReportSetPrnTitle(g("文档").c_str());
        e.set(g("显示的标题").c_str());
        EXPECT_EQ(window()->lbTitle->text(), "显示的标题") << e.name;
        EXPECT_EQ(frame().TableDefinition.Title, "显示的标题") << e.name;
        EXPECT_EQ(frame().ReportTitle, "文档") << e.name;
        ReportSetPrnTitle(g("下一个").c_str());
        EXPECT_EQ(window()->lbTitle->text(), "下一个") << e.name;
    }
    // Without an after-form-show callback the label keeps what it shows.
    ReportQuitForm();
    ReportSetAfterFormShow(nullptr);
    ReportShowForm();
    const QString before = window()->lbTitle->text();
    ReportSetPrnTitle(g("不显示").c_str());
    EXPECT_EQ(window()->lbTitle->text(), before);
    ReportShowString(g("仍然显示").c_str());
    EXPECT_EQ(window()->lbTitle->text(), "仍然显示");
}

// An export from inside a host callback of a running one does nothing.
TEST_F(FoliosetExports, NoExportRunsInsideAnother)
{
    ReportCreateForm();
    ReportSetAfterWorkEnd([] {
        onWorkEnd();
        ReportQuitForm();
    });
    rowsTable();
    EXPECT_EQ(count("end"), 1);
    EXPECT_TRUE(window());
    ASSERT_EQ(tables().size(), 1u);
}

// The host hears of a quit once the quit is done: what its after-close
// callback asks for there is carried out, not refused as nested.
TEST_F(FoliosetExports, AfterCloseCallbackOfAQuitMayExport)
{
    ReportSetAfterFormClose([] {
        onClose();
        ReportCreateForm();
        StandardTableArray(kRowsJson, "u;n", g("单位;姓名").c_str(), "40KC;40C", "", g("新名单").c_str(), "", "", 0,
                           0, 0);
    });
    ReportShowForm();
    QPointer<TReportForm> first = window();
    ReportQuitForm();
    EXPECT_EQ(count("close"), 1);
    EXPECT_EQ(windowAtClose, nullptr);
    ASSERT_TRUE(window());
    EXPECT_NE(window(), first.data());
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(cell(tables()[0], 1, 1), "张三");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    // The next quit tells the host again, once.
    ReportSetAfterFormClose(&onClose);
    ReportQuitForm();
    EXPECT_EQ(count("close"), 2);
    EXPECT_FALSE(window());
}

// Tests reset the library at once: the window gone without an event loop
// and without the host's close callback.
TEST_F(FoliosetExports, ResetClosesAtOnce)
{
    ReportSetAfterFormClose(&onClose);
    ReportSetPosition(1, 2, 3, 4);
    ReportShowForm();
    QPointer<TReportForm> shown = window();
    FoliosetLibrary::ResetState();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(window());
    EXPECT_TRUE(calls.empty());
    ReportSetOrgServer(AnsiText(host()), port);
    ReportCreateForm();
    EXPECT_EQ(window()->geometry(), QRect(200, 100, 190, 320));
}
