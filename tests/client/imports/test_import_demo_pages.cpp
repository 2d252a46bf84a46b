// The demo's registration-office workbooks, made by the program scripts/demo
// runs, dropped as a new user drops them on the statistics page, the
// athlete page's import tab and the entry page's list tab, against the whole
// demo scenario: each imports, its refused row is marked in the workbook
// (or in the result workbook of an .xls) and the lists show what was taken.
#include "DropTestSupport.h"
#include "HostedPageTestSupport.h"
#include "Frame_StringGrid.h"
#include "UForm_Athlete.h"
#include "UForm_Entry.h"
#include "UForm_Total.h"

#include "TestPaths.h"
#include "WaitUntil.h"
#include "WorkbookReadBack.h"
#include "Workbook.h"
#include "WorkbookSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

#include <map>

namespace {

using PagesCells = importtest::CellMap;

// The status texts of the import's own column ("导入结果" on the title row), by row.
std::map<int, QString> pagesStatusTexts(const PagesCells& cells, int titleRow)
{
    // Sheet columns count from 1 here, so 0 can stand for "no such title". The second loop then
    // collects nothing, and a sheet the import never marked gives the same empty map as one whose
    // status column is blank.
    int column = 0;
    for (const auto& [at, text] : cells)
        if (at.first == titleRow && text == QStringLiteral("导入结果"))
            column = at.second;
    std::map<int, QString> texts;
    // The title row is left out, so the map holds data rows alone. The tests compare the whole map
    // with a single expected entry, so a text on any other row fails them as surely as a missing
    // one.
    for (const auto& [at, text] : cells)
        if (column && at.second == column && at.first != titleRow)
            texts[at.first] = text;
    return texts;
}

// Returns void because the ASSERT macros inside need it. A failed one leaves this helper only; the
// calling SetUp goes on to its next statement.
void makeDemoWorkbooks(const QString& folder)
{
    QProcess maker;
    maker.start(BuildPath("make_demo_workbooks"), {folder, BuildPath("demo/workbooks")});
    // False after 30 seconds, and also when the program could not be started, so the exit code
    // below is read only from a run that ended.
    ASSERT_TRUE(maker.waitForFinished(30000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
}

// A file dragged from the desktop and let go over the box.
void dropOn(QWidget* box, const QString& path)
{
    // A widget counts as visible only when all its parents are shown. This catches a panel or tab
    // that was never opened, before the drop could be blamed on the workbook.
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    ASSERT_TRUE(droptest::DragAndDrop(box, {path})) << "the box refuses " << path.toStdString();
}

// Where an .xls import wrote its texts, as its summary names it.
QString resultWorkbookOf(const QString& summary)
{
    // The path runs from behind the mark to the first full-width bracket or semicolon. From
    // "…；导入结果已写入：/tmp/x/a.xlsx（xls格式的工作簿不能写回）" it takes "/tmp/x/a.xlsx". A folder or file name
    // holding one of these two characters would be cut short.
    const QString mark = QStringLiteral("导入结果已写入：");
    const qsizetype at = summary.indexOf(mark);
    // A summary without the mark, as after an .xlsx import written in place, gives an empty
    // string; the callers assert that it is not empty before they read the file.
    if (at < 0)
        return {};
    QString path = summary.mid(at + mark.size());
    // Both ends are tried on what is left of the path, so the one that stands first decides,
    // whatever their order in this list.
    for (const QString& end : {QStringLiteral("（"), QStringLiteral("；")})
        if (const qsizetype cut = path.indexOf(end); cut >= 0)
            path.truncate(cut);
    return path;
}

// Does nothing unless the variable is set. It then saves the page's whole window, for example as
// /tmp/demo58-total.png, and checks nothing.
void pagesShot(QWidget* page, const char* name)
{
    if (qEnvironmentVariableIsSet("QV_DEMO58_SHOT"))
        page->window()->grab().save(QStringLiteral("/tmp/demo58-%1.png").arg(QLatin1String(name)));
}

// Expected in two places: at the start of the stop question, and as the complete text of the
// refused row's status cell.
const char* const kUnknownIdCard = "没有该身份证号的运动员！";

// One workbook of the registration office: where its titles stand, the row
// the stand-in refuses, and what the register holds afterwards.
struct OfficeList {
    // The ending matters as well as the name: for .xls the tests look for the status text in the
    // result workbook, otherwise in this file itself.
    const char* file;
    // Counted from 1 as in the sheet; the import writes its own column title on this row.
    int titleRow;
    // Also a sheet row, not an index among the data rows: 5 under a title row of 1 is the fourth
    // row below the titles.
    int refusedRow;
    // Must take the athlete's id as ?1 and name its single result v, because the checks bind and
    // read exactly these.
    std::string sql;  // one value per athlete taken, in the order of the ids
    // Runs parallel to the values below: entry i there is what the query must give for entry i
    // here, so both lists need the same length.
    std::vector<std::string> athletes;
    std::vector<std::string> values;
};

// The table of the year's declarations has the year in its name, and SQL cannot bind a table name
// as a parameter. The caller therefore looks the name up and it is joined into the culture and
// fitness queries.
std::vector<OfficeList> officeLists(const std::string& declared)
{
    // Each entry gives file, title row, refused row, query, athletes and values. The national
    // registration joins three columns with "|" so that one comparison covers number, start and
    // end: "QG20260001|2026-01-01|2029-12-31". In SQLite a NULL in any of them would make the
    // whole value NULL.
    return {
        {"制证卡号清单.xlsx", 1, 5, "select CardNo as v from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1",
         {"A00002", "A00003", "A00004"}, {"ZJ20260001", "ZJ20260002", "ZJ20260003"}},
        {"全国注册名单.xlsx", 1, 5,
         "select fzjzch || '|' || fZJZCSJ || '|' || fdwfz as v from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1",
         {"A00012", "A00014"}, {"QG20260001|2026-01-01|2029-12-31", "QG20260003|2026-01-01|2029-12-31"}},
        {"骨龄结果名单.xlsx", 2, 6, "select fGl as v from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1",
         {"A00022", "A00023", "A00024"}, {"2008", "2009", "2010"}},
        {"文化测试合格名单.xlsx", 2, 7,
         "select Culture_OK as v from " + declared + " where OrgID = 'DEMO01' and fGLID = ?1",
         {"A00032", "A00033", "A00034", "A00037"}, {"2", "2", "2", "2"}},
        {"体能测试结果表.xls", 2, 7,
         "select FITNESS_OK as v from " + declared + " where OrgID = 'DEMO01' and fGLID = ?1",
         {"A00042", "A00043", "A00047", "A00048"}, {"2", "1", "1", "3"}},
    };
}

}  // namespace

// The statistics page of the demo manager: the tool bar's double-click
// opens the function panel and its box takes one workbook at a time.
class ImportDemoStatisticsTest : public DemoScenarioTest<HostedPageTest<TFrmTotal, FrmTotal>> {
protected:
    void SetUp() override
    {
        DemoScenarioTest::SetUp();
        signInAsDemoManager();
        DM->Login.orgname = importtest::u8("示范市体育局");
        // Taken from the clock, so the year follows the day the test runs.
        DM->Login.enrollyear = QString::number(QDate::currentDate().year());
        ASSERT_TRUE(folder.isValid());
        makeDemoWorkbooks(folder.path());
        page->ShowAthleteStatistics();
        QTest::mouseDClick(page->TopToolBar, Qt::LeftButton, {}, QPoint(300, 20));
        // Every drop of this fixture needs the panel open, since dropOn insists on a visible box;
        // stopping here names the real cause.
        ASSERT_TRUE(page->plFunction->isVisible());
    }

    // "(none)" tells an athlete without a row from one whose value is empty.
    std::string registerValue(const std::string& sql, const std::string& athlete)
    {
        const auto rows = devserver::demoQuery(database, sql, {athlete});
        return rows.empty() ? std::string("(none)") : rows.front().at("v");
    }

    // The pattern admits exactly four digits after the prefix, so sorting by name is sorting by
    // year, and descending order puts the latest first: _2026 before _2025. Empty when the
    // register has no such table.
    std::string declarationTable()
    {
        const auto rows = devserver::demoQuery(database,
                                               "select name from sqlite_master where type = 'table' and name glob "
                                               "'tbAthlete_Declared_[0-9][0-9][0-9][0-9]' order by name desc",
                                               {});
        return rows.empty() ? std::string() : rows.front().at("name");
    }

    // Each test gets a new fixture and with it a new folder, so the texts an import writes into a
    // workbook never reach another test.
    QTemporaryDir folder;
};

TEST_F(ImportDemoStatisticsTest, EachOfficeListImportsAndMarksItsUnknownIdentityNumber)
{
    const std::string declared = declarationTable();
    // With an empty name the culture and fitness queries would have no table after "from", so the
    // test stops before any import.
    ASSERT_FALSE(declared.empty());
    for (const OfficeList& list : officeLists(declared)) {
        SCOPED_TRACE(list.file);
        const QString path = folder.filePath(importtest::u8(list.file));
        // Read before the drop, as the .xls branch below needs the untouched cells to show that
        // the import left them alone.
        const PagesCells before = importtest::ReadBackCells(path);
        // The lists run in one loop on one page. Without this the texts of the list before would
        // still be counted in the check for exactly two.
        DialogService::ClearShownTexts();
        // Both answers are queued ahead of the drop, because the questions come up while the
        // import runs. They are used in this order, so swapping them would decline the
        // confirmation.
        DialogService::PushAnswer(DialogService::Yes);  // the confirmation
        DialogService::PushAnswer(DialogService::No);   // go on after the refused row
        dropOn(page->dtResultDoc2, path);
        // The summary, the workbook and the register are read only once the import has ended. The
        // next list depends on it too, as the box is disabled while an import runs.
        ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));

        const QStringList shown = DialogService::ShownTexts();
        // One confirmation and one stop question; a second refused row would add a third text. An
        // ASSERT, because both entries are indexed next.
        ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(importtest::u8("导入类别："))) << shown[0].toStdString();
        EXPECT_TRUE(shown[1].startsWith(importtest::u8(kUnknownIdCard))) << shown[1].toStdString();
        const QString summary = page->lbCounts->text();
        EXPECT_TRUE(summary.startsWith(importtest::u8("已完成上传，导入失败1行"))) << summary.toStdString();

        // The refused row alone says why; an .xls is kept as it was and the
        // texts go into a result workbook beside it.
        QString marked = path;
        // True for the old format only: "a.xlsx" ends in "x" and does not match.
        if (path.endsWith(QStringLiteral(".xls"))) {
            marked = resultWorkbookOf(summary);
            ASSERT_FALSE(marked.isEmpty()) << summary.toStdString();
            EXPECT_EQ(importtest::ReadBackCells(path), before);
        }
        const std::map<int, QString> status = pagesStatusTexts(importtest::ReadBackCells(marked), list.titleRow);
        // Comparing the whole map proves both the text on the refused row and that no accepted row
        // was marked.
        EXPECT_EQ(status, (std::map<int, QString>{{list.refusedRow, importtest::u8(kUnknownIdCard)}}));

        // The status cells speak only of the refusal, so the accepted rows are checked in the
        // register itself.
        for (std::size_t i = 0; i < list.athletes.size(); ++i)
            EXPECT_EQ(registerValue(list.sql, list.athletes[i]), list.values[i]) << list.athletes[i];
    }
    // Taken after the loop, so it shows the page as the last list left it.
    pagesShot(page.get(), "total");
}

// The athlete page's import tab takes the same lists.
class ImportDemoAthletePageTest : public DemoScenarioTest<HostedPageTest<TFrmAthlete, FrmAthlete>> {
protected:
    void SetUp() override
    {
        DemoScenarioTest::SetUp();
        signInAsDemoManager();
        ASSERT_TRUE(folder.isValid());
        makeDemoWorkbooks(folder.path());
        // The context, batch entry and view kind are set before the page is opened, with the
        // values the registration list test uses for code 9.
        page->SetAthleteContext(22, DM->Login.staffid, 11, 0, QString(), true, true, false, 9, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        // A double-click on the command row's free space opens the import tab.
        droptest::OpenAthleteImportTab(page.get());
        ASSERT_TRUE(waitUntil([&] { return page->TabControl1->currentWidget() == page->tabAthleteImport; }, 2000));
    }

    QTemporaryDir folder;
};

TEST_F(ImportDemoAthletePageTest, TheBoneAgeAndFitnessListsImportThroughTheImportTab)
{
    // The same search for the latest declaration table as the statistics fixture makes, run once
    // on the spot because this fixture has no such method.
    const std::string declared = [&] {
        const auto rows = devserver::demoQuery(database,
                                               "select name from sqlite_master where type = 'table' and name glob "
                                               "'tbAthlete_Declared_[0-9][0-9][0-9][0-9]' order by name desc",
                                               {});
        return rows.empty() ? std::string() : rows.front().at("name");
    }();
    for (const OfficeList& list : officeLists(declared)) {
        // These two cover both ways of marking: the .xlsx in place and the .xls through a result
        // workbook. The names are wrapped in std::string because comparing two char pointers would
        // compare addresses, not texts.
        if (std::string(list.file) != "骨龄结果名单.xlsx" && std::string(list.file) != "体能测试结果表.xls")
            continue;
        SCOPED_TRACE(list.file);
        const QString path = folder.filePath(importtest::u8(list.file));
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);
        dropOn(page->dtResultDoc2, path);
        ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));
        ASSERT_EQ(DialogService::ShownTexts().size(), 2) << DialogService::ShownTexts().join(" | ").toStdString();
        // This page reports in the label of its drop box, where the statistics page uses its count
        // label.
        const QString summary = page->lbTarget1_Title->text();
        EXPECT_TRUE(summary.startsWith(importtest::u8("已完成上传，导入失败1行"))) << summary.toStdString();
        const QString marked = path.endsWith(QStringLiteral(".xls")) ? resultWorkbookOf(summary) : path;
        ASSERT_FALSE(marked.isEmpty()) << summary.toStdString();
        EXPECT_EQ(pagesStatusTexts(importtest::ReadBackCells(marked), list.titleRow),
                  (std::map<int, QString>{{list.refusedRow, importtest::u8(kUnknownIdCard)}}));
        // An athlete without a row makes at(0) throw, which fails the test, instead of giving a
        // "(none)" to compare.
        for (std::size_t i = 0; i < list.athletes.size(); ++i)
            EXPECT_EQ(devserver::demoQuery(database, list.sql, {list.athletes[i]}).at(0).at("v"), list.values[i]);
    }
    pagesShot(page.get(), "athlete");
}

// The entry page's black and white list tab of the demo game's 田径.
class ImportDemoEntryListTest : public DemoScenarioTest<HostedPageTest<TFrmEntry, FrmEntry>> {
protected:
    void SetUp() override
    {
        DemoScenarioTest::SetUp();
        signInAsDemoManager();
        DM->Login.unit = importtest::u8("示范市体育局");
        ASSERT_TRUE(folder.isValid());
        makeDemoWorkbooks(folder.path());
        // The game and sport are written straight into the page's fields, with no clicks to choose
        // them; the list tab works from this selection.
        page->EntryDataSet = 0;
        page->CurGameId = 1;
        page->CurGameName = importtest::u8("示范市第一届运动会");
        page->CurSportId = "TJ";
        page->CurSportName = importtest::u8("田径");
        page->CurSportEnroll = importtest::u8("田径");
    }

    QTemporaryDir folder;
};

TEST_F(ImportDemoEntryListTest, TheBlackListImportsMarksTheRepeatedAthleteAndReloadsTheList)
{
    ASSERT_TRUE(page->btnBlackList->isVisible());
    QTest::mouseClick(page->btnBlackList, Qt::LeftButton);
    ASSERT_EQ(page->Tab_Entry->currentWidget(), page->tabBlackList_Athlete);
    const int kind = page->cmbListType->findText(importtest::u8("不符合参赛资格黑名单"));
    // findText gives -1 for a kind the box does not offer, and that must not be passed on as a
    // choice.
    ASSERT_GE(kind, 0);
    PageDrive::chooseItem(page->cmbListType, kind);
    // Starting from an empty grid is what makes the three rows at the end the work of this import.
    EXPECT_EQ(page->frmBlackList->DataRowCount(), 0);

    const QString path = folder.filePath(importtest::u8("田径参赛资格黑名单.xlsx"));
    DialogService::PushAnswer(DialogService::Yes);  // the confirmation
    DialogService::PushAnswer(DialogService::No);   // go on after the refused row
    dropOn(page->dtResultDoc2, path);
    ASSERT_TRUE(waitUntil([&] { return !DM->WorkbookImportRunning(); }, 20000));

    const QStringList shown = DialogService::ShownTexts();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    // The question puts the sheet row before the reason, "第5行,"; the status cell checked below
    // holds the reason alone, as it already stands on that row.
    EXPECT_TRUE(shown[1].startsWith(importtest::u8("第5行,\r身份证号已在名单中：110101200905300010")))
        << shown[1].toStdString();
    EXPECT_TRUE(page->lbTarget1_Title->text().startsWith(importtest::u8("已完成上传，导入失败1行")))
        << page->lbTarget1_Title->text().toStdString();
    EXPECT_EQ(pagesStatusTexts(importtest::ReadBackCells(path), 1),
              (std::map<int, QString>{{5, importtest::u8("身份证号已在名单中：110101200905300010")}}));
    // The tab reloads its tree and grid: the three athletes are on the list.
    EXPECT_EQ(page->frmBlackList->DataRowCount(), 3);
    // Checked first because topLevelItem(0) is null on an empty tree. The "共3人" in its text has to
    // agree with the grid's three rows.
    ASSERT_EQ(page->treeBlackList->topLevelItemCount(), 1);
    EXPECT_EQ(page->treeBlackList->topLevelItem(0)->text(0), importtest::u8("该类别不可报名的名单【共3人】"));
    pagesShot(page.get(), "entry");
}

// The stand-in's answers to the rows of these imports, as the data module
// sends them: the athlete found by each of the three numbers, what each
// request writes into the demo register, and its refusals.
class ImportDemoStandInTest : public DemoScenarioTest<DataModuleTest> {
protected:
    void SetUp() override
    {
        DemoScenarioTest::SetUp();
        signInAsDemoManager();
    }

    // Reads the first column whatever its name, so no alias v is needed, but the query must select
    // exactly one column. It binds no parameters; ids have to be in the text already.
    std::string value(const std::string& sql)
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? std::string("(none)") : rows.front().begin()->second;
    }
};

TEST_F(ImportDemoStandInTest, EachRowKindWritesTheRegisterOrIsRefused)
{
    const std::string declared = value("select name from sqlite_master where type = 'table' and name glob "
                                       "'tbAthlete_Declared_[0-9][0-9][0-9][0-9]' order by name desc");
    // The column may be any SQL expression, such as several columns joined with "|", since it is
    // pasted in as written.
    const auto info = [](const char* column, const char* id) {
        return std::string("select ") + column + " from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = '" + id + "'";
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> keys;  // in the order the import sends them
        const char* refusal;                                    // empty when taken
        // Left empty for a refused row, where the loop compares the error text and never runs it.
        std::string check;                                      // the register's value afterwards
        // In the national registration case it ends in "|": the empty end date is stored as an
        // empty text, since a NULL would have wiped out the joined value.
        const char* expected;
    };
    // The cases share one register and their order counts. Bone age mode 1 writes 2011 into both
    // BirthYear and fGl, "2011|2011"; the refused "201" must leave that alone; mode 2 then changes
    // fGl only, which is why "2011|U12" is expected. Moved ahead of mode 1, that case would find
    // another year. For the athlete not yet declared, the check must find a row after the request,
    // so "-1" and not "(none)".
    const Case cases[] = {
        {"card number by management number",
         {{"functype", "19"}, {"athleteid", "A00005"}, {"idcard", ""}, {"enrollid", ""}, {"cardno", "ZJ1"}}, "",
         info("CardNo", "A00005"), "ZJ1"},
        {"card number by registration number",
         {{"functype", "19"}, {"athleteid", ""}, {"idcard", ""}, {"enrollid", "ZCA00126"}, {"cardno", "ZJ2"}}, "",
         info("CardNo", "A00126"), "ZJ2"},
        {"card number, unknown identity number",
         {{"functype", "19"}, {"athleteid", ""}, {"idcard", "110101199901010000"}, {"cardno", "ZJ3"}},
         "没有该身份证号的运动员！", "", ""},
        {"card number, unknown registration number",
         {{"functype", "19"}, {"athleteid", ""}, {"idcard", ""}, {"enrollid", "ZC-NONE"}, {"cardno", "ZJ3"}},
         "没有该注册号的运动员！", "", ""},
        {"card number, no number at all", {{"functype", "19"}, {"athleteid", ""}, {"cardno", "ZJ3"}},
         "没有该运动员的资料！", "", ""},
        {"card number left empty", {{"functype", "19"}, {"idcard", "110101201007060005"}, {"cardno", ""}},
         "制证卡号不能为空！", "", ""},
        {"national registration",
         {{"functype", "9"}, {"athletetype", "16"}, {"athleteid", ""}, {"idcardno", "110101201007060005"},
          {"flagvalue", "QG9"}, {"starttime", "2026-01-01"}, {"endtime", ""}, {"remark", "【Excel导入】"}},
         "", info("fzjzch || '|' || fZJZCSJ || '|' || fdwfz", "A00005"), "QG9|2026-01-01|"},
        {"bone age, mode 1: the year",
         {{"functype", "1"}, {"athleteid", ""}, {"idcardno", "110101201007060005"}, {"flagvalue", "2011"},
          {"workmode", "1"}, {"functitle", "boneage"}},
         "", info("BirthYear || '|' || fGl", "A00005"), "2011|2011"},
        {"bone age, mode 1: not a year",
         {{"athleteid", ""}, {"idcardno", "110101201007060005"}, {"flagvalue", "201"}, {"workmode", "1"},
          {"functitle", "boneage"}},
         "参赛年龄格式不正确！", "", ""},
        {"bone age, mode 2: the result text",
         {{"athleteid", ""}, {"idcardno", "110101201007060005"}, {"flagvalue", "U12"}, {"workmode", "2"},
          {"functitle", "boneage"}},
         "", info("BirthYear || '|' || fGl", "A00005"), "2011|U12"},
        {"bone age, mode 0: no result",
         {{"athleteid", ""}, {"idcardno", "110101201007060005"}, {"flagvalue", ""}, {"workmode", "0"},
          {"functitle", "boneage"}},
         "骨龄结果不能为空！", "", ""},
        {"bone age, the record's own command by management number",
         {{"athleteid", "A00140"}, {"flagvalue", "2006"}, {"functitle", "boneage"}}, "", info("BirthYear", "A00140"),
         "2006"},
        {"culture result of a declared athlete",
         {{"athletetype", "-2"}, {"athleteid", ""}, {"idcardno", "110101201007060005"}, {"flagvalue", "3"},
          {"functitle", "resultculture"}},
         "", "select Culture_OK from " + declared + " where OrgID = 'DEMO01' and fGLID = 'A00005'", "3"},
        {"physical test of an athlete not declared this year",
         {{"functype", "17"}, {"athleteid", ""}, {"idcardno", "11010120111023013X"}, {"flagvalue", "-1"},
          {"functitle", "resulttest"}},
         "", "select FITNESS_OK from " + declared + " where OrgID = 'DEMO01' and fGLID = 'A00126'", "-1"},
        {"physical test, a flag out of range",
         {{"functype", "17"}, {"athleteid", ""}, {"idcardno", "11010120111023013X"}, {"flagvalue", "9"},
          {"functitle", "resulttest"}},
         "测试结果标志不正确！", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for every case, so no key of one request is carried into the next.
        JsonValue json = JsonValue::object();
        json.add("orgid", DM->Login.orgid);
        for (const auto& [key, text] : c.keys)
            json.add(key, QString::fromUtf8(text));
        // Goes through the data module without page or workbook. A null result means refused, and
        // CallErrorText then holds the reason.
        const bool taken = DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &json) != nullptr;
        // An empty refusal has the terminating zero as its first character, so !*c.refusal is true
        // exactly for the cases that must be taken.
        EXPECT_EQ(taken, !*c.refusal) << DM->CallErrorText().toStdString();
        if (*c.refusal)
            EXPECT_EQ(DM->CallErrorText(), QString::fromUtf8(c.refusal));
        else
            EXPECT_EQ(value(c.check), c.expected);
    }
}
