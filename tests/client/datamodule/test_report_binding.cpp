// The report library binding against a recording stand-in of the library:
// the binding steps and their values, the wrappers' argument mapping, closing
// and binding again, missing library or export, exceptions, the query export
// against the stand-in server, GBK texts and the export-end callback.
#include "DataModuleTestSupport.h"
#include "RecorderLibrary.h"

#include "CodePage.h"
#include "DialogService.h"
#include "LibraryLoader.h"
#include "ShellOpen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

using devserver::Reply;
using devserver::Role;

namespace {

class ReportBindingTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below write into dm->Login.
        DataModuleTest::SetUp();
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        // Four distinct values, so a swapped argument shows: binding must pass them on in the
        // order O1|u1|s1|p1.
        dm->Login.orgid = "O1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
        dm->Login.functionpass = "p1";
    }

    void TearDown() override
    {
        recorder.reset();
        // Some tests end with a throwing export still set. It is cleared here, before the base
        // teardown runs.
        recorder.throwOn("");
        LibraryLoader::UseFolder(QString());
        ShellOpen::ClearOpened();
        ShellOpen::UseScript(false);
        DataModuleTest::TearDown();
    }

    // The port is asked of the test server instead of being written into the expected text.
    QString orgServerLine() const
    {
        return QStringLiteral("ReportSetOrgServer(127.0.0.1|%1)").arg(portText(Role::Org));
    }

    // Binding lines of the stand-in with no work callbacks registered.
    QStringList bindingLines(const QString& position = QStringLiteral("0|0|800|600")) const
    {
        // The order matters, as the lists are compared element by element. The fixture sets no
        // role, hence 0 and an empty text in the role line, and 0|0|800|600 is the rectangle sent
        // when none was stored. A test that registers work callbacks gets two more lines after
        // ReportVersion and can't use this list.
        return {"ReportCreateForm()", "ReportVersion()", "ReportSetAfterExportEnd(set)", orgServerLine(),
                "ReportSetUserID(O1|u1|s1|p1)", "ReportSetUserRole(0|)", "ReportSetPosition(" + position + ")"};
    }

    // The folder name must match the one SetUp gives to LibraryLoader, otherwise the data module
    // would load a different library from the one read here.
    RecorderLibrary recorder{QStringLiteral("bindings"), QStringLiteral("Tabulon")};
};

TEST_F(ReportBindingTest, FirstWrapperCallBindsWithSessionServerAndDefaultRectangle)
{
    // Creating the data module does not bind; binding waits for the first call that needs the
    // library.
    EXPECT_FALSE(dm->ReportModuleBound());
    dm->ShowReportForm();

    EXPECT_TRUE(dm->ReportModuleBound());
    // The wrapper's own call comes last, after the complete binding.
    EXPECT_EQ(recorder.take(), bindingLines() << "ReportShowForm()");
    // The version is read while binding. It contains Chinese characters, so a wrong decoding of
    // the library's text would fail here too.
    EXPECT_EQ(dm->TabulonVersion, QStringLiteral("报表 2.3"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(ReportBindingTest, StoredRectangleAndWorkCallbacksReachTheLibraryWhileBinding)
{
    int started = 0, ended = 0;
    // Both callbacks are registered before binding, because the expected list below has them
    // handed over as one of its steps, between the version and the export-end callback.
    dm->SetOnWorkStart([&] { ++started; });
    dm->SetOnWorkEnd([&] { ++ended; });
    dm->SetMainWindowRect(100, 50, 1300, 900);
    EXPECT_TRUE(recorder.take().isEmpty()) << "storing the rectangle must not bind";

    dm->LoadReportModule();
    EXPECT_EQ(recorder.take(),
              QStringList({"ReportCreateForm()", "ReportVersion()", "ReportSetAfterWorkStart(set)",
                           "ReportSetAfterWorkEnd(set)", "ReportSetAfterExportEnd(set)", orgServerLine(),
                           "ReportSetUserID(O1|u1|s1|p1)", "ReportSetUserRole(0|)", "ReportSetPosition(100|50|1300|900)"}));

    // The handed-over callbacks lead to the data module's own.
    EXPECT_EQ(recorder.entry<int (*)()>("Recorder_FireWorkStart")(), 1);
    // Start and end have separate counters, so callbacks registered the wrong way round would be
    // noticed only if they were fired one at a time; together the counters prove that each was
    // reached once.
    EXPECT_EQ(recorder.entry<int (*)()>("Recorder_FireWorkEnd")(), 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);

    // Once bound, a new rectangle is pushed at once; binding is not repeated.
    dm->SetMainWindowRect(-5, 0, 640, 480);
    // A second load adds no lines, so the single position line comes from the rectangle alone. The
    // negative left edge must arrive as -5, without clamping.
    dm->LoadReportModule();
    EXPECT_EQ(recorder.take(), QStringList({"ReportSetPosition(-5|0|640|480)"}));
}

TEST_F(ReportBindingTest, WrappersMapTheirArguments)
{
    // Held both as a value and as text: the wrappers take a pointer to the value, while the
    // library receives compact JSON that must equal the text.
    const JsonValue rows = parsedJson(R"([{"name":"张三","no":7}])");
    const QString rowsText = QStringLiteral(R"([{"name":"张三","no":7}])");
    // The call is stored as a function so that it runs inside the loop, after binding; what names
    // the case in a failure message.
    struct Case {
        const char* what;
        std::function<void()> call;
        QString expected;
    };
    // Short forms fill the left-out texts with empty ones and the left-out numbers with 0 and 32.
    // A row is joined with semicolons and followed by its cell count; alignment 200 lies above
    // 127, so reading it as a signed byte would give -56. Null rows become []. Report types above
    // 2000 lose 2000 and those above 1000 lose 1000: 2105 and 1105 both give 105, 2000 gives 1000,
    // and 1000 stays. The on-site export adds 500 below 100, so 99 gives 599 while 100 stays, and
    // inserts a fixed 1.
    const Case cases[] = {
        {"print title", [&] { dm->SetReportPrintTitle("成绩册"); }, "ReportSetPrnTitle(成绩册)"},
        {"orientation", [&] { dm->SetReportOrientation(1); }, "ReportSetPageOrientation(1)"},
        {"paper", [&] { dm->InitReportPaper(""); }, "InitNewPaper()"},
        {"text line", [&] { dm->AddReportTextLine("第一行", 2, 3); }, "AddTextLineToPaper(第一行|2|3)"},
        {"table", [&] { dm->InitReportTable("表", "名称,30", 1, 2, 3); }, "InitNewTableWithTitle(表|名称,30|1|2|3)"},
        {"row, alignment in the low byte", [&] { dm->AddReportTableRow({"a", "", "丙"}, 200); },
         "AddRowToTable(a;;丙|3|200)"},
        {"empty row", [&] { dm->AddReportTableRow({}, 1); }, "AddRowToTable(|0|1)"},
        {"write table", [&] { dm->WriteReportTable(2); }, "WriteTableToPaper(2)"},
        {"page break", [&] { dm->AddReportPageBreak(); }, "AddPageBreak()"},
        {"finish", [&] { dm->FinishReportPaper(); }, "FinishReport()"},
        {"excel", [&] { dm->SaveReportToExcel(); }, "ReportSaveToExcel()"},
        {"excel folder", [&] { dm->SaveReportToExcelDir("/tmp/报表"); }, "ReportSaveToExcelDir(/tmp/报表)"},
        {"common table", [&] { dm->ShowCommonTable("select 1", "f", "h", "c", "h1", "t", "h2", "h3", 4, 5, 6); },
         "StandardCommonTable(select 1|f|h|c|h1|t|h2|h3|4|5|6)"},
        {"common table short", [&] { dm->ShowCommonTableShort("select 1", "f", "h", "c", "t", "h2", 1); },
         "StandardCommonTable(select 1|f|h|c||t|h2||0|1|32)"},
        {"common table brief", [&] { dm->ShowCommonTableBrief("select 1", "f", "h", "c", "h1", "t", "h2", 0); },
         "StandardCommonTable(select 1|f|h|c|h1|t|h2||0|0|32)"},
        {"table to pdf", [&] { dm->ExportTableToPdf(&rows, "name;no", "姓名;号", "c", "h1", "t", "h2", "h3", 1, 0, 40); },
         "StandardTablePDF(" + rowsText + "|name;no|姓名;号|c|h1|t|h2|h3|1|0|40)"},
        {"table to pdf short", [&] { dm->ExportTableToPdfShort(&rows, "f", "h", "c", "t", "h2", 1); },
         "StandardTablePDF(" + rowsText + "|f|h|c||t|h2||0|1|32)"},
        {"table to excel", [&] { dm->ExportTableToExcel(&rows, "f", "h", "c", "h1", "t", "h2", "h3", 2, 1, 12); },
         "StandardTableExcel(" + rowsText + "|f|h|c|h1|t|h2|h3|2|1|12)"},
        {"table to excel short", [&] { dm->ExportTableToExcelShort(nullptr, "f", "h", "c", "t", "h2", 0); },
         "StandardTableExcel([]|f|h|c||t|h2||0|0|32)"},
        {"jump table", [&] { dm->ShowJumpTableReport("1", "2", "3", "4", "5", "6", "7", "8", 9, "10"); },
         "Standard_JumpTable(1|2|3|4|5|6|7|8|9|10)"},
        {"details paper", [&] { dm->ShowDetailsPaperReport("1", "2", "3", "4", "5", "6", "7", 1); },
         "StandardDetailsPaper(1|2|3|4|5|6|7|1)"},
        {"text paper", [&] { dm->ExportTextPaper("通知", "正文"); }, "NewTextPaper(通知|正文)"},
        {"text doc", [&] { dm->ExportTextDoc("通知", ""); }, "NewTextDoc(通知|)"},
        {"athlete list", [&] { dm->ExportAthleteList("1", "2", "3", "4", "5", "6", 7, 8); },
         "Standard_AthleteList(1|2|3|4|5|6|7|8)"},
        {"athlete list report", [&] { dm->ShowAthleteListReport("1", "2", "3", "4", "5", "6", 7, 8, "9"); },
         "Standard_AthleteList_Report(1|2|3|4|5|6|7|8|9)"},
        {"game report 2101", [&] { dm->ShowGameReport(2101, "O1", 12, "S1", 3); },
         "Standard_Report_Game(101|O1|12|S1|3)"},
        {"log total 1101", [&] { dm->ShowLogTotalReport(1101, "1", "2", "3", "4", "5"); },
         "Standard_Report_Log_Total(101|1|2|3|4|5)"},
        {"athlete total 2105", [&] { dm->ShowAthleteTotalReport(2105, "O1", "2024", "U", "S", "u1"); },
         "Standard_Report_Athlete_Total(105|O1|2024|U|S|u1)"},
        {"athlete total 1105", [&] { dm->ShowAthleteTotalReport(1105, "O1", "2024", "U", "S", "u1"); },
         "Standard_Report_Athlete_Total(105|O1|2024|U|S|u1)"},
        {"athlete total 105", [&] { dm->ShowAthleteTotalReport(105, "O1", "2024", "U", "S", "u1"); },
         "Standard_Report_Athlete_Total(105|O1|2024|U|S|u1)"},
        {"athlete total 2000", [&] { dm->ShowAthleteTotalReport(2000, "O1", "", "", "", ""); },
         "Standard_Report_Athlete_Total(1000|O1||||)"},
        {"athlete total export keeps its type", [&] { dm->ExportAthleteTotalReport(2105, "O1", "2024", "U", "S", "u1"); },
         "Standard_PDF_Athlete_Total(2105|O1|2024|U|S|u1)"},
        {"coach total 1000", [&] { dm->ShowCoachTotalReport(1000, "1", "2", "3", "4", "5", "6"); },
         "Standard_Report_Coach_Total(1000|1|2|3|4|5|6)"},
        {"coach total 2001", [&] { dm->ShowCoachTotalReport(2001, "1", "2", "3", "4", "5", "6"); },
         "Standard_Report_Coach_Total(1|1|2|3|4|5|6)"},
        {"athlete coach keeps its type", [&] { dm->ShowAthleteCoachReport(2105, "O1", "P1"); },
         "Standard_Report_Athlete_Coach(2105|O1|P1)"},
        {"on-site 3", [&] { dm->ExportVrsReportPdf(3, "O1", 12, "S1", 77, 0); },
         "Standard_PDF_VRS(503|O1|12|S1|1|77|0)"},
        {"on-site 99", [&] { dm->ExportVrsReportPdf(99, "O1", 12, "S1", 77, 2); },
         "Standard_PDF_VRS(599|O1|12|S1|1|77|2)"},
        {"on-site 100", [&] { dm->ExportVrsReportPdf(100, "O1", 12, "S1", 77, 2); },
         "Standard_PDF_VRS(100|O1|12|S1|1|77|2)"},
        {"on-site 1003", [&] { dm->ExportVrsReportPdf(1003, "O1", 12, "S1", 77, -1); },
         "Standard_PDF_VRS(1003|O1|12|S1|1|77|-1)"},
    };

    dm->LoadReportModule();
    // Drops the binding lines, so that the first case sees only its own call.
    recorder.take();
    for (const Case& c : cases) {
        c.call();
        // Comparing with a one-element list also proves that a wrapper makes exactly one library
        // call.
        EXPECT_EQ(recorder.take(), QStringList({c.expected})) << c.what;
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(ReportBindingTest, CloseForgetsTheLibraryAndTheNextCallBindsAgain)
{
    // Closing while nothing is bound must not load the library just to close it.
    dm->CloseReportModule();
    EXPECT_TRUE(recorder.take().isEmpty());
    EXPECT_FALSE(dm->ReportModuleBound());

    dm->ShowCommonTable("select 1", "a", "A", "c", "", "t", "", "", 0, 0, 32);
    recorder.take();
    dm->CloseReportModule();
    EXPECT_EQ(recorder.take(), QStringList({"ReportCloseForm()"}));
    EXPECT_FALSE(dm->ReportModuleBound());

    dm->ShowCommonTable("select 2", "a", "A", "c", "", "t", "", "", 0, 0, 32);
    // The full binding sequence appears again, so closing left nothing behind that counts as
    // bound.
    EXPECT_EQ(recorder.take(), bindingLines() << "StandardCommonTable(select 2|a|A|c||t|||0|0|32)");

    // A failing close is swallowed and leaves the binding as it was.
    recorder.throwOn("ReportCloseForm");
    dm->CloseReportModule();
    EXPECT_TRUE(dm->ReportModuleBound());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    dm->ShowReportForm();
    // The close was recorded although it threw, and the show call follows without binding lines
    // because the old binding is still in use.
    EXPECT_EQ(recorder.take(), QStringList({"ReportCloseForm()", "ReportShowForm()"}));
}

TEST_F(ReportBindingTest, DataModuleDestroyClosesTheReportWindow)
{
    dm->ShowReportForm();
    recorder.take();
    // The close line is expected because the form was shown before; the destroy goes through the
    // same library call as CloseReportModule.
    dm->DataModuleDestroy();
    EXPECT_EQ(recorder.take(), QStringList({"ReportCloseForm()"}));
    EXPECT_FALSE(dm->ReportModuleBound());
}

TEST_F(ReportBindingTest, MissingLibraryDoesNothingAndSendsNoQuery)
{
    QTemporaryDir empty;
    LibraryLoader::UseFolder(empty.path());

    // Two rounds, so that a repeated failure is covered as well as the first one.
    for (int i = 0; i < 2; ++i) {
        dm->ShowCommonTable("select 1", "a", "A", "c", "", "t", "", "", 0, 0, 32);
        dm->ExportQueryToPdf("select a from T", "a", "A", "c", "", "t", "", "", 0, 0, 32);
        // The rectangle is kept even though no library can take it; it turns up as 1|2|3|4 in the
        // binding at the end of this test.
        dm->SetMainWindowRect(1, 2, 3, 4);
        dm->CloseReportModule();
    }
    EXPECT_FALSE(dm->ReportModuleBound());
    EXPECT_TRUE(recorder.take().isEmpty());
    // The query export has to check for the library before asking the server, otherwise a query
    // would run whose rows nobody can take.
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // The load is tried again on the next call.
    LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
    dm->ShowReportForm();
    EXPECT_EQ(recorder.take(), bindingLines("1|2|3|4") << "ReportShowForm()");
}

TEST_F(ReportBindingTest, LibraryWithoutAnExportStillBinds)
{
    RecorderLibrary partial(QStringLiteral("bindings-no-orgserver"), QStringLiteral("Tabulon"));
    LibraryLoader::UseFolder(RecorderLibrary::folder("bindings-no-orgserver"));

    dm->ShowReportForm();
    EXPECT_TRUE(dm->ReportModuleBound());
    // Written out in full because bindingLines() contains the server line. Only that step is left
    // out; the later ones still run.
    EXPECT_EQ(partial.take(), QStringList({"ReportCreateForm()", "ReportVersion()", "ReportSetAfterExportEnd(set)",
                                           "ReportSetUserID(O1|u1|s1|p1)", "ReportSetUserRole(0|)", "ReportSetPosition(0|0|800|600)",
                                           "ReportShowForm()"}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(ReportBindingTest, FailureWhileBindingShowsTheMessageAndKeepsThePartialBinding)
{
    // One case per way to fail: a throw in the middle, a throw in the very first step, and a port
    // text that is no number. The last one makes no library call throw, yet stops before the
    // server address is passed on.
    struct Case {
        const char* throwOn;
        QString portText;
        QStringList expected;  // lines of the binding
    };
    const Case cases[] = {
        {"ReportSetOrgServer", portText(Role::Org),
         {"ReportCreateForm()", "ReportVersion()", "ReportSetAfterExportEnd(set)", orgServerLine()}},
        {"ReportCreateForm", portText(Role::Org), {"ReportCreateForm()"}},
        {"", "68x", {"ReportCreateForm()", "ReportVersion()", "ReportSetAfterExportEnd(set)"}},
    };
    for (const Case& c : cases) {
        // A failed binding still counts as bound, so each case needs a new data module to bind
        // again. The recorder is reset afterwards, so lines recorded during the replacement don't
        // count. The other login fields can stay unset, because no case gets as far as
        // ReportSetUserID.
        makeDataModule();
        dm->Login.orgid = "O1";
        dm->Login.serverporttext = c.portText;
        DialogService::ClearShownTexts();
        recorder.reset();
        recorder.throwOn(c.throwOn);

        dm->ShowReportForm();
        // The throwing call is itself recorded, the remaining steps are skipped, and the wrapper
        // that started the binding still makes its own call.
        EXPECT_EQ(recorder.take(), QStringList(c.expected) << "ReportShowForm()") << c.throwOn;
        EXPECT_EQ(DialogService::ShownTexts(), QStringList({"通用报表模块启动失败！"})) << c.throwOn;
        EXPECT_TRUE(dm->ReportModuleBound());

        // Not bound again on the next call.
        recorder.throwOn("");
        dm->ShowReportForm();
        EXPECT_EQ(recorder.take(), QStringList({"ReportShowForm()"}));
    }
}

TEST_F(ReportBindingTest, ExceptionInAWrapperCallShowsItsMessage)
{
    dm->LoadReportModule();
    recorder.throwOn("InitNewPaper");
    dm->InitReportPaper("成绩");
    // The user sees the text of the exception itself, unlike the fixed message for a failed
    // binding.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"InitNewPaper 失败"}));
    dm->FinishReportPaper();
    // Only the last line is compared, since the binding lines have not been taken yet. It shows
    // that the failed call does not block later ones.
    EXPECT_EQ(recorder.take().last(), "FinishReport()");
}

TEST_F(ReportBindingTest, QueryExportRunsTheQueryAndHandsTheRowsOn)
{
    // Replies are chosen by a piece of the SQL text, so each table name used below leads to its
    // own outcome.
    server().answerSql(Role::Org, "from Empty", Reply::rows(JsonValue::array(), 8));
    server().answerSql(Role::Org, "from Denied", Reply::error(-4, "不允许"));
    server().answerSql(Role::Org, "from Athlete",
                       Reply::rows(parsedJson(R"([{"name":"李四","score":"9.5"},{"name":"王五","score":"8"}])"), 8));
    dm->LoadReportModule();
    recorder.take();

    dm->ExportQueryToPdfShort("select name,score from Empty", "name;score", "姓名;成绩", "c", "t", "h2", 1);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"没有查询数据！"}));
    // An empty result stops before the library, so no PDF without rows is requested.
    EXPECT_TRUE(recorder.take().isEmpty());

    DialogService::ClearShownTexts();
    dm->ExportQueryToPdf("select name from Denied", "name", "姓名", "c", "", "t", "", "", 0, 0, 32);
    // Asserted, since first() on an empty list would be invalid.
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_EQ(DialogService::ShownTexts().first(), dm->CallErrorText());
    EXPECT_TRUE(dm->CallErrorText().contains("不允许")) << dm->CallErrorText().toStdString();
    EXPECT_TRUE(recorder.take().isEmpty());

    DialogService::ClearShownTexts();
    dm->ExportQueryToPdf("select name,score from Athlete where a='x'", "name;score", "姓名;成绩", "c", "h1", "t",
                         "h2", "h3", 1, 0, 40);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(recorder.take(),
              QStringList({R"(StandardTablePDF([{"name":"李四","score":"9.5"},{"name":"王五","score":"8"}])"
                           R"(|name;score|姓名;成绩|c|h1|t|h2|h3|1|0|40))"}));

    const auto requests = server().requests("APP_Open_Sql");
    // One request per export, including the two that never reached the library; binding itself
    // sent no query.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests.back().sqlText, "select name,score from Athlete where a='x'");
    // The field list given for the table columns is also sent to the server as titles.
    EXPECT_EQ(requests.back().value("titles"), "name;score");
}

TEST_F(ReportBindingTest, TextsCrossAsGbkWithReplacementForMissingCharacters)
{
    dm->LoadReportModule();
    recorder.take();
    // Hangul and U+1F600 have no GBK code; the encoder puts its replacement there.
    dm->InitReportPaper(QStringLiteral("田径한赛😀"));
    const QStringList lines = recorder.take();
    ASSERT_EQ(lines.size(), 1);
    // One replacement per character: the emoji takes two UTF-16 units but must give a single
    // question mark. The characters around the gaps have to survive.
    EXPECT_EQ(lines.first(), QStringLiteral("InitNewPaper(田径?赛?)"));
}

TEST_F(ReportBindingTest, ExportEndOpensAnExistingFileOnly)
{
    QTemporaryDir out;
    const QString file = QDir(out.path()).filePath(QStringLiteral("成绩单.pdf"));
    {
        // The inner block closes the file before its path is used.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    struct Case {
        const char* what;
        QString path;
        bool opened;
    };
    // The padded path shows that blanks around it are trimmed before the file is looked up.
    const Case cases[] = {
        {"empty", "", false},
        {"blank", "   ", false},
        {"missing file", QDir(out.path()).filePath("none.pdf"), false},
        {"existing file, padded", "  " + file + " ", true},
    };
    for (const Case& c : cases) {
        ShellOpen::ClearOpened();
        // Called on the class, so this part needs neither a data module nor a bound library.
        TDM::OpenExportedFile(c.path);
        EXPECT_EQ(ShellOpen::OpenedUrls().size(), c.opened ? 1 : 0) << c.what;
    }

    // Through the library's export-end callback, with the path in GBK.
    dm->LoadReportModule();
    ShellOpen::ClearOpened();
    // Binding has to come first, because that is when the export-end callback is registered with
    // the library.
    const auto fireExportEnd = recorder.entry<int (*)(const char*)>("Recorder_FireExportEnd");
    EXPECT_EQ(fireExportEnd(AnsiText(file)), 1);
    // The file name is Chinese, so the URL matches only if the GBK path was decoded correctly on
    // its way back.
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>({QUrl::fromLocalFile(file)}));
}

}  // namespace
