// The test and outline tabs' report button: the blank recording sheets of the
// ticked items and the recorded results, for every listed athlete or, in tick
// mode, for the ticked ones; their refusals; the calls the report library
// gets, in order; the texts run on the stand-in.
#include "AthleteReportTestSupport.h"

#include "ComboEdit.h"
#include "ShellOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTextBrowser>

using devserver::Reply;
using devserver::Role;

namespace {

// The tests append the organisation value and the rest of the condition, then compare whole SQL
// strings, so spacing counts here. The year column takes fGL when it is filled, else four
// characters of IDCardNo in square brackets, else of fsfz in round ones. For 110101200501010012,
// left(...,10) is 1101012005 and right(...,4) of that is 2005, shown as [2005].
const char* const kTestTemplateSelect =
    "select OrgID,fGlid,fCSXM,fXb,fXM,case when isnull(fGL,'')<>'' then fGL when isnull(IDCardNo,'')<>'' then "
    "'['+right(left(IDCardNo,10),4)+']' when isnull(fsfz,'')<>'' then '('+right(left(fsfz,10),4)+')' else '' end as "
    "fGL,'' as Result from tbAthlete_info a where OrgID=";
// The double spaces belong to the compared text. The outer join alone would keep results without
// an athlete, but the reports add a condition on a.fGlid, which drops them.
const char* const kTestRecordJoin = "select b.*,a.fXM from school..Result_Test  b  left outer join tbAthlete_info a on "
                              "b.schoolid=a.SchoolID and b.AthleteID=a.fGlid  where b.SchoolID=";
// Differs from the test join in the result table alone.
const char* const kOutlineRecordJoin = "select b.*,a.fXM from school..Result_Outline  b  left outer join tbAthlete_info a on "
                                 "b.schoolid=a.SchoolID and b.AthleteID=a.fGlid  where b.SchoolID=";

}  // namespace

// The tests share one pattern: openTab lists the players and clears what was recorded, a menu
// helper starts the report, and calls() hands out the library calls made since it was last read.
// Each calls() therefore belongs to the report just before it, and a test that needs a result
// twice keeps it in a variable.
class AthleteReportTestsTest : public AthleteReportTest {
protected:
    void SetUp() override
    {
        AthleteReportTest::SetUp();
        logInAsSchoolUser();
    }

    // As the main window opens the function, then the school's table-tennis
    // players are listed; code 33 opens the test tab on the first of them,
    // the outline tab is opened from the related-records menu.
    void openTab(bool outline)
    {
        page->SetAthleteContext(30, DM->Login.staffid, 12, 0, QString(), false, true, false, outline ? 36 : 33, -1);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        chooseItem("cmbSport", page->cmbSport->findText(u8("乒乓球")));
        click("btnQuery");
        // Rows 0 to 2 are used by index later. A failed ASSERT leaves this helper only, and the
        // calling test still runs on.
        ASSERT_GT(page->ListAthletes->count(), 2);
        if (outline)
            trigger("mInfo_ResultLevel");
        ASSERT_EQ(page->TabControl1->currentWidget(), outline ? page->tabOutlineResult : page->tabTestResult);
        // Reading the calls discards those made while the tab opened, and the texts are cleared
        // too, so a test counts only what its own clicks cause.
        calls();
        DialogService::ClearShownTexts();
    }

    // The report button's menu, then its item, as the user clicks them.
    void choose(const char* button, QMenu* menu, const char* item)
    {
        click(button);
        clickMenuItem(menu, item);
    }
    void testMenu(const char* item) { choose("btnReport_Test", page->pmReport_Test, item); }
    void outlineMenu(const char* item) { choose("btnReport_Outline", page->pmReport_Outline, item); }

    // The click lands in the middle of the check box. A click elsewhere on the row selects it and
    // leaves it unticked, as the tick mode test shows.
    void tickRow(int row)
    {
        TItemListView* list = page->ListAthletes;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkRect(list->item(row)).center());
    }

    QString athleteId(int row) const { return TDM::ListItemData(page->ListAthletes->item(row), "athleteid"); }

    // " and a.fGlid in (...)" of these rows, or of every row.
    QString filterOf(std::initializer_list<int> rows = {}) const
    {
        // With ids A1 and A2 the result is " and a.fGlid in ('A1','A2' )", and the space before
        // the bracket is expected. The ids are written as they are, so this suits ids without a
        // quote. Rows must be given in list order, because the page writes them in that order
        // however they were ticked.
        QStringList ids;
        // An empty list stands for every row, so this helper cannot express "no athlete".
        if (rows.size() == 0)
            for (int i = 0; i < page->ListAthletes->count(); ++i)
                ids << "'" + athleteId(i) + "'";
        for (int r : rows)
            ids << "'" + athleteId(r) + "'";
        return " and a.fGlid in (" + ids.join(',') + " )";
    }

    // The last SQL text the page ran itself.
    QString lastSql()
    {
        // Empty when the page sent no SQL of its own. SQL passed to the library as an argument is
        // not found here but in the recorded call.
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? QString() : QString::fromStdString(sent.back().sqlText);
    }

    // Returns the matches in the order they arrived. The server keeps collecting requests, so a
    // test calls clearRequests() before it expects exactly one.
    std::vector<devserver::RecordedRequest> itemRequests(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // The items a record's request is answered with: n of them, fields F1..Fn.
    void answerItems(const char* functitle, int n)
    {
        // For n = 2 this builds
        // [{"fieldname":"F1","testitemname":"项目1"},{"fieldname":"F2","testitemname":"项目2"}]. The
        // comma goes before each entry but the first, and n = 0 gives an empty array.
        std::string rows = "[";
        for (int i = 1; i <= n; ++i)
            rows += (i > 1 ? "," : "") + std::string(R"({"fieldname":"F)") + std::to_string(i)
                    + R"(","testitemname":"项目)" + std::to_string(i) + "\"}";
        // Holds for one request, so it is queued again before every report. The joined string is a
        // temporary that lives until the end of this statement, long enough for c_str().
        server().answerOnce(Role::Org, "Interface_School_Function", replyRows((rows + "]").c_str()), functitle);
    }

    // Tick mode is spread over three states: the page's flag, the list's check boxes and the
    // hidden selection. All three must agree.
    bool tickModeOn() const
    {
        return page->TemplateChoiceMode && page->ListAthletes->checkMode() && !page->ListAthletes->selectionShown();
    }

    // Checks each state by itself. The negation of tickModeOn() would already hold when just one
    // of the three had been reset.
    void expectTickModeOff() const
    {
        EXPECT_FALSE(page->TemplateChoiceMode);
        EXPECT_FALSE(page->ListAthletes->checkMode());
        EXPECT_TRUE(page->ListAthletes->selectionShown());
    }

    static QStringList names(const std::vector<RecordedCall>& list)
    {
        QStringList out;
        for (const RecordedCall& c : list)
            out << c.name;
        return out;
    }
};

TEST_F(AthleteReportTestsTest, EachTabsButtonOpensItsMenuOfThreeItems)
{
    struct Row {
        bool outline;
        const char* button;
        const char* menu;
        std::vector<std::pair<const char*, const char*>> items;
    };
    // The names are looked up as strings on the page, so they must match its object names letter
    // for letter, including the outline tab's mResport items.
    const Row rows[] = {
        {false, "btnReport_Test", "pmReport_Test",
         {{"mSelectAthlete_Test", "选择模版要打印的运动员"}, {"mReport_Test_Template", "打印身体机能素质测试模版"},
          {"mReport_Test", "打印身体机能素质测试记录表"}}},
        {true, "btnReport_Outline", "pmReport_Outline",
         {{"mSelectAthlete_Outline", "选择模版要打印的运动员"}, {"mResport_Outline_Template", "打印大纲考核成绩记录表模版"},
          {"mResport_Outline", "打印大纲考核成绩记录表"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        openTab(r.outline);
        auto* button = control<QPushButton>(r.button);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), u8("测试成绩模版打印"));
        auto* menu = page->findChild<QMenu*>(r.menu);
        click(r.button);
        // The menu may open only after the click returns, so the test waits up to two seconds for
        // it.
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000));
        const QList<QAction*> actions = menu->actions();
        // An ASSERT, because the loop below indexes the actions by the expected items.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(r.items.size()));
        for (std::size_t i = 0; i < r.items.size(); ++i) {
            EXPECT_EQ(actions[i]->objectName(), r.items[i].first);
            EXPECT_EQ(actions[i]->text(), u8(r.items[i].second));
        }
        // Either tab's first item ticks the list for the next report.
        clickMenuItem(menu, r.items[0].first);
        EXPECT_TRUE(tickModeOn());
        // Going back to the entry tab ends the tick mode without a report, and the next round
        // starts with a plain list.
        click(r.outline ? "btnToEntry5" : "btnToEntry4");
        expectTickModeOff();
    }
}

TEST_F(AthleteReportTestsTest, TestTemplateOfTheTickedShownItemsForEveryListedAthlete)
{
    openTab(false);
    // No type: refused even with ticked items.
    chooseItem("cmbTestTypes", 0);
    clickTick("chkTest_01");
    // Index -1 means no type. The item is still ticked, so the first refusal can only come from
    // the missing type.
    page->cmbTestTypes->setCurrentIndex(-1);
    testMenu("mReport_Test_Template");
    // Choosing the type again leaves no item ticked: the next report is refused for its items
    // although chkTest_01 was ticked before.
    chooseItem("cmbTestTypes", 0);
    testMenu("mReport_Test_Template");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("请先选择测试类别！"), u8("请先选择测试项目！")}));
    EXPECT_TRUE(calls().empty());

    // Two ticked boxes in box order; a ticked box that is hidden is left out.
    clickTick("chkTest_03");
    clickTick("chkTest_01");
    clickTick("chkTest_05");
    // The index counts from zero, so this is the fifth box, chkTest_05. It stays ticked but must
    // add no column.
    page->TestChecks[4]->hide();
    server().clearRequests();
    DialogService::ClearShownTexts();
    testMenu("mReport_Test_Template");
    // Outside tick mode the filter still names each listed athlete, so the paper matches the list
    // on screen.
    EXPECT_EQ(lastSql(), u8(kTestTemplateSelect) + "'DEMO01' and SchoolID='SCH01'" + filterOf() + " order by fCSXM,fXM");
    const auto list = calls();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "StandardTablePDF");
    // Four fixed columns come first, then one column for each item, here 4 + 2 = 6 fields,
    // headings and widths. The three lists must stay equally long. The item columns all read
    // Result, which the select returns as an empty text, so their cells stay blank for writing in.
    EXPECT_EQ(list[0].args.mid(1),
              (QStringList{"fCSXM;fXB;fGL;fXM;Result;Result", u8("队伍;性别;出生\r年份;姓名;身高;30米跑"),
                           "52C;32C;40C;60C;60C;60C", QString(), u8("示范市体育运动学校运动员身体机能素质测试成绩记录表"),
                           u8("测试类别：身体素质测试"), QString(), "0", "1", "32"}));
    // The rows the library gets: one per listed athlete.
    auto rows = JsonValue::parse(list[0].args.value(0).toStdString());
    // The first argument is JSON here, because the page runs this query itself and passes on the
    // rows. The outline template passes its SQL text instead.
    ASSERT_TRUE(rows);
    EXPECT_EQ(static_cast<int>(rows->size()), page->ListAthletes->count());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // An empty list prints nothing and says what to do first.
    page->ListAthletes->clear();
    testMenu("mReport_Test_Template");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先查询要打印的运动员！")});
}

TEST_F(AthleteReportTestsTest, TemplatesInTickModeTakeTheTickedRowsOrEveryRowAndEndTheTickMode)
{
    struct Row {
        bool outline;
        std::vector<int> ticked;  // none: every row
    };
    // The outline tab first: its types are loaded when the page first shows an athlete of the sport.
    const Row rows[] = {{true, {0, 2}}, {true, {}}, {false, {1, 2}}, {false, {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.outline ? "outline " : "test ") << r.ticked.size());
        openTab(r.outline);
        // Another type each time: the page keeps the type last chosen, and a new query hides the items.
        chooseItem(r.outline ? "cmbOutlineTypes" : "cmbTestTypes", r.ticked.empty() ? 1 : 0);
        clickTick(r.outline ? "chkOutline_02" : "chkTest_02");
        r.outline ? outlineMenu("mSelectAthlete_Outline") : testMenu("mSelectAthlete_Test");
        ASSERT_TRUE(tickModeOn());
        // A second choice changes nothing; a click on a row selects it without ticking it.
        r.outline ? outlineMenu("mSelectAthlete_Outline") : testMenu("mSelectAthlete_Test");
        // The click goes to the middle of the whole row, not to its check box.
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                          page->ListAthletes->visualItemRect(page->ListAthletes->item(3)).center());
        EXPECT_TRUE(page->ListAthletes->checkedItems().isEmpty());
        for (int t : r.ticked)
            tickRow(t);
        ASSERT_EQ(page->ListAthletes->checkedItems().size(), static_cast<qsizetype>(r.ticked.size()));
        // An initializer list cannot be made from a vector at run time, so the indexes are written
        // out and a case in the table has either no ticked row or exactly two.
        const QString filter = r.ticked.empty() ? filterOf() : filterOf({r.ticked[0], r.ticked[1]});
        // With nothing ticked a template covers every listed athlete, whereas the record reports
        // refuse in that case.
        r.outline ? outlineMenu("mResport_Outline_Template") : testMenu("mReport_Test_Template");
        const auto list = calls();
        ASSERT_EQ(list.size(), 1u) << DialogService::ShownTexts().join('/').toStdString() << lastSql().toStdString();
        // The outline template hands its SQL to the library as the first argument. The test
        // template's SQL has to be read from the request the page sent.
        const QString sql = r.outline ? list[0].args.value(0) : lastSql();
        EXPECT_TRUE(sql.endsWith(filter + " order by fCSXM,fXM")) << sql.toStdString();
        expectTickModeOff();
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        // Leaves the tab so that the next round's openTab starts from the entry page, as a user
        // would.
        page->TabControl1->setCurrentWidget(page->tbEntry);
    }
}

TEST_F(AthleteReportTestsTest, OutlineTemplateAddsTheScoreAndEvaluationColumns)
{
    // A school without outline types: none is chosen and the items of type "1" are shown.
    server().answer(Role::Org, "Interface_School_Function", replyRows("[]"), "outlinetypelist");
    server().answerOnce(Role::Org, "Interface_School_Function",
                        replyRows(R"([{"testitemname":"发球"},{"testitemname":"接发球"},{"testitemname":"步法"}])"),
                        "outlineitemlist");
    openTab(true);
    ASSERT_EQ(page->cmbOutlineTypes->currentIndex(), -1);
    // The query bar's sport is required first.
    QTest::mouseDClick(page->cmbSport->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(page->cmbSport->currentIndex(), -1);
    outlineMenu("mResport_Outline_Template");
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("乒乓球")));
    // The sport is back and still no type is chosen, yet the refusal is about the items: the
    // outline template does not insist on a type.
    outlineMenu("mResport_Outline_Template");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("请先选择查询的队伍或项目！"), u8("请先选择测试项目！")}));
    EXPECT_TRUE(calls().empty());

    // Three ticked items: nine columns, the sport alone in the subtitle.
    for (const char* box : {"chkOutline_01", "chkOutline_02", "chkOutline_03"})
        clickTick(box);
    DialogService::ClearShownTexts();
    outlineMenu("mResport_Outline_Template");
    auto list = calls();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "StandardCommonTable");
    const QString sql = u8(kTestTemplateSelect) + "'DEMO01' and SchoolID='SCH01'" + filterOf() + " order by fCSXM,fXM";
    // Columns are 4 fixed + 3 items + 2 for score and evaluation = 9. The last two read the same
    // empty Result field, so they are blank as well.
    EXPECT_EQ(list[0].args,
              (QStringList{sql, "fCSXM;fXB;fGL;fXM;Result;Result;Result;Result;Result",
                           u8("队伍;性别;出生\r年份;姓名;发球;接发球;步法;综合评分;评价"),
                           "52C;32C;40C;60C;60C;60C;60C;60C;60C", QString(), u8("示范市体育运动学校大纲考核成绩记录表"),
                           u8("测试类别：乒乓球"), QString(), "0", "1", "32"}));
    EXPECT_EQ(rowsOn(sql, "fCSXM;fXB;fGL;fXM;Result"), page->ListAthletes->count());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // With a type chosen, its name follows the sport.
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"typename":"专项技术考核","typeno":"1"},{"typename":"身体素质考核","typeno":"2"}])"),
                    "outlinetypelist");
    // The tab is left and opened again so that the page asks for the types anew and receives the
    // two set above.
    click("btnToEntry5");
    trigger("mInfo_ResultLevel");
    chooseItem("cmbOutlineTypes", 1);
    clickTick("chkOutline_01");
    outlineMenu("mResport_Outline_Template");
    list = calls();
    ASSERT_EQ(list.size(), 1u);
    // Argument 6 is the subtitle, after the SQL, fields, headings, widths, an empty text and the
    // title.
    EXPECT_EQ(list[0].args.value(6), u8("测试类别：乒乓球-身体素质考核"));
}

TEST_F(AthleteReportTestsTest, TemplateBirthYearColumnTakesTheStoredYearElseTheIdentityNumbers)
{
    std::string error;
    // One athlete for each branch of the year column. Y0001 has a stored year 2004 and an identity
    // number with 2005, so it also shows that the stored year wins. Y0004 has none of the three
    // and gets an empty text.
    ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
        insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fCSXM, IDCardNo, fSFZ, fGL, AthleteType, Schoolid) values
          ('DEMO01', 'Y0001', '甲', '男', '乒乓球', '110101200501010011', '', '2004', 12, 'SCH01'),
          ('DEMO01', 'Y0002', '乙', '男', '乒乓球', '110101200501010012', '', '', 12, 'SCH01'),
          ('DEMO01', 'Y0003', '丙', '女', '乒乓球', '', '110101200501010013', '', 12, 'SCH01'),
          ('DEMO01', 'Y0004', '丁', '女', '乒乓球', '', '', '', 12, 'SCH01');)",
                                                &error))
        << error;
    const QString sql = u8(kTestTemplateSelect) + "'DEMO01' and SchoolID='SCH01' and a.fGlid in ('Y0001','Y0002','Y0003','Y0004' ) order by fCSXM,fXM";
    const JsonValue* rows = DM->QuerySql("fGlid;fGL", sql);
    ASSERT_TRUE(rows);
    QStringList years;
    for (int i = 0; i < DM->RowCount(rows); ++i)
        years << DM->ValueText(rows, i, "fGlid") + "=" + DM->ValueText(rows, i, "fGL");
    // The SQL orders by sport and name, and the place of Chinese names depends on the database's
    // collation. Sorting by id makes the comparison independent of it.
    years.sort();
    EXPECT_EQ(years, (QStringList{"Y0001=2004", "Y0002=[2005]", "Y0003=(2005)", "Y0004="}));
}

TEST_F(AthleteReportTestsTest, TestRecordAsksForTheItemsAndPrintsTheTypeTables)
{
    openTab(false);
    // The sport first, then the type.
    QTest::mouseDClick(page->cmbSport->lineEdit(), Qt::LeftButton);
    testMenu("mReport_Test");
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("乒乓球")));
    testMenu("mReport_Test");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("请先选择查询的队伍或项目！"), u8("请先选择测试类别！")}));
    // Both refusals come before the page asks the server for items.
    EXPECT_TRUE(itemRequests("testitemlist").empty());

    // Type 2: the item table, the body-shape table on the same query, the print title, the end.
    chooseItem("cmbTestTypes", 1);
    server().clearRequests();
    DialogService::ClearShownTexts();
    // Must be queued before the menu click, because the report asks for its items at once.
    answerItems("testitemlist", 2);
    testMenu("mReport_Test");
    auto sent = itemRequests("testitemlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                        "schoolid", "testtype", "sport"}));
    EXPECT_EQ(sent[0].value("schoolid"), "SCH01");
    EXPECT_EQ(sent[0].value("testtype"), "2");
    // The sport field is sent even for this type, but empty. The test for type 5 covers the case
    // where it is filled.
    EXPECT_EQ(sent[0].value("sport"), "");
    const QString title = u8("示范市体育运动学校运动员身体机能素质测试成绩记录表");
    // This record puts the type condition before the athlete filter, the outline record puts it
    // after.
    const QString sql = u8(kTestRecordJoin) + "'SCH01'  and b.TypeNo=2" + filterOf() + " order by a.fXM,testdate DESC";
    auto list = calls();
    // Type 2 prints two tables on one report, so FinishReport comes after both tables and the
    // print title.
    EXPECT_EQ(names(list), (QStringList{"StandardCommonTable", "StandardCommonTable", "ReportSetPrnTitle", "FinishReport"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].args, (QStringList{sql, "fXM;testdate;F1;F2", u8("姓名;测试日期;项目1;项目2"), "64KC;56C;60C;60C",
                                         QString(), title, u8("测试类别：乒乓球-专项素质测试"), QString(), "0", "1", "40"}));
    // Twelve fields, headings and widths, fixed in number whatever items the server names. The SQL
    // is the same as for the first table, while the ninth argument is 1 instead of 0.
    EXPECT_EQ(list[1].args,
              (QStringList{sql,
                           "fXM;testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;Sit_Height;Coxa_Height;"
                           "Shoulder_Height;UpperLimbs_Height;LegLongA_Height;LegLongB_Height",
                           u8("姓名;测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;髋宽身高比;肩宽身高比;"
                              "上肢长身高比;腿长A身高比;腿长B身高比"),
                           "64KC;56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C", QString(), title,
                           u8("测试类别：身形指数数据"), QString(), "1", "1", "40"}));
    // The print title joins the title and the subtitle without its leading 测试类别：.
    EXPECT_EQ(list[2].args, QStringList{title + u8("-乒乓球-专项素质测试")});
    EXPECT_GE(rowsOn(sql, "AthleteID;TypeNo;TestDate;fXM"), 1);  // 蒋诗涵's type-2 test
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Type 1 answered with no items: the name and date columns only, one table.
    chooseItem("cmbTestTypes", 0);
    // An empty item list is a valid answer for the test record and leaves the two fixed columns.
    // The outline record refuses it.
    server().answerOnce(Role::Org, "Interface_School_Function", replyRows("[]"), "testitemlist");
    testMenu("mReport_Test");
    list = calls();
    EXPECT_EQ(names(list), (QStringList{"StandardCommonTable", "ReportSetPrnTitle", "FinishReport"}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].args.mid(1, 3), (QStringList{"fXM;testdate", u8("姓名;测试日期"), "64KC;56C"}));
    EXPECT_TRUE(list[0].args.value(0).contains(" and b.TypeNo=1 and a.fGlid in ("));

    // No reply to the item request.
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "服务器忙"), "testitemlist");
    testMenu("mReport_Test");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("尚未设置测试项目！")});
    EXPECT_TRUE(calls().empty());
}

TEST_F(AthleteReportTestsTest, TestRecordSendsTheSportForType5Only)
{
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"typename":"身体素质测试","typeno":"1"},{"typename":"专项技术测试","typeno":"5"},
                                  {"typename":"坏类别","typeno":"5 or 1=1"}])"),
                    "testtypelist");
    openTab(false);
    // The first number is the position in the type list, not the type code: position 0 holds type
    // 1 and position 1 holds type 5.
    const struct {
        int type;
        const char* sport;
    } rows[] = {{0, ""}, {1, "乒乓球"}};
    for (const auto& r : rows) {
        chooseItem("cmbTestTypes", r.type);
        server().clearRequests();
        answerItems("testitemlist", 1);
        testMenu("mReport_Test");
        const auto sent = itemRequests("testitemlist");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("sport"), u8(r.sport).toStdString());
        // Neither type adds the body-shape table, so one table is expected for both.
        EXPECT_EQ(names(calls()), (QStringList{"StandardCommonTable", "ReportSetPrnTitle", "FinishReport"}));
    }
    // A type code that is no whole number never reaches the SQL text.
    DialogService::ClearShownTexts();
    chooseItem("cmbTestTypes", 2);
    server().clearRequests();
    // The code is written after b.TypeNo= without quotes, so the page checks it before it even
    // asks for the items.
    testMenu("mReport_Test");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("测试类别编号不正确！")});
    EXPECT_TRUE(itemRequests("testitemlist").empty());
    EXPECT_TRUE(calls().empty());
}

TEST_F(AthleteReportTestsTest, OutlineRecordSharesThe320WidthBetweenItsItems)
{
    openTab(true);
    struct Row {
        int type;  // -1: none chosen
        int items;
        const char* spec;
        const char* typeCondition;
        const char* typeSent;
        const char* subtitle;
    };
    // The width of an item column is 320 divided by the number of items, with the remainder
    // dropped: 320 / 7 gives 45, 320 / 1 gives 320 and 320 / 3 gives 106. With no type chosen the
    // report falls back to type 1 and the subtitle names the sport alone. That case comes first,
    // while nothing has been chosen yet.
    const Row rows[] = {
        {-1, 7, "45C", " and b.TypeNo=1 ", "1", "考核类别：乒乓球"},
        {0, 1, "320C", " and b.TypeNo=1", "1", "考核类别：乒乓球-专项技术考核"},
        {1, 3, "106C", " and b.TypeNo=2", "2", "考核类别：乒乓球-身体素质考核"},
    };
    const QString title = u8("示范市体育运动学校运动员大纲考核成绩记录表");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.items);
        if (r.type >= 0)
            chooseItem("cmbOutlineTypes", r.type);
        server().clearRequests();
        answerItems("outlineitemlist", r.items);
        outlineMenu("mResport_Outline");
        const auto sent = itemRequests("outlineitemlist");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                            "schoolid", "sport", "testtype"}));
        EXPECT_EQ(sent[0].value("sport"), u8("乒乓球").toStdString());
        EXPECT_EQ(sent[0].value("testtype"), r.typeSent);
        // Four fixed columns precede the items here, against two in the test record.
        QStringList fields{"fXM", "testdate", "Result", "GeneralScore"}, headings{u8("姓名"), u8("测试日期"), u8("测试结果"), u8("综合分")},
            specs{"64KC", "64C", "52C", "52C"};
        for (int i = 1; i <= r.items; ++i) {
            fields << QStringLiteral("F%1").arg(i);
            headings << u8("项目") + QString::number(i);
            specs << r.spec;
        }
        const QString sql = u8(kOutlineRecordJoin) + "'SCH01' " + filterOf() + r.typeCondition + " order by a.fXM,testdate DESC ";
        const auto list = calls();
        // The outline record ends with the print title, with no FinishReport call after it.
        EXPECT_EQ(names(list), (QStringList{"StandardCommonTable", "ReportSetPrnTitle"}));
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].args, (QStringList{sql, fields.join(';'), headings.join(';'), specs.join(';'), QString(), title,
                                             u8(r.subtitle), QString(), "0", "1", "32"}));
        // mid(5) cuts the five characters 考核类别： from the subtitle.
        EXPECT_EQ(list[1].args, QStringList{title + "-" + u8(r.subtitle).mid(5)});
        // 蒋诗涵's assessment of type 1 is listed.
        const int found = rowsOn(sql, "AthleteID;TypeNo;TestDate;fXM");
        // Type 1 must list at least one row, while for type 2 none is accepted. The std::string
        // makes this a comparison of text, as two char pointers would be compared by address.
        EXPECT_GE(found, r.typeSent == std::string("1") ? 1 : 0);
    }

    // No reply, or a reply without items: the same message, no paper.
    DialogService::ClearShownTexts();
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "服务器忙"), "outlineitemlist");
    outlineMenu("mResport_Outline");
    server().answerOnce(Role::Org, "Interface_School_Function", replyRows("[]"), "outlineitemlist");
    outlineMenu("mResport_Outline");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList(2, u8("尚未设置考核项目！")));
    EXPECT_TRUE(calls().empty());
}

TEST_F(AthleteReportTestsTest, RecordsInTickModeRefuseWithNothingTickedAndKeepTheTicks)
{
    for (bool outline : {false, true}) {
        SCOPED_TRACE(outline ? "outline" : "test");
        openTab(outline);
        // Only the test record requires a type, so the outline tab is left as it opened.
        if (!outline)
            chooseItem("cmbTestTypes", 0);
        outline ? outlineMenu("mSelectAthlete_Outline") : testMenu("mSelectAthlete_Test");
        const int count = page->ListAthletes->count();
        DialogService::ClearShownTexts();
        // With items available, the refusal below can only be due to the missing ticks.
        answerItems(outline ? "outlineitemlist" : "testitemlist", 2);
        outline ? outlineMenu("mResport_Outline") : testMenu("mReport_Test");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择要打印的运动员！")});
        EXPECT_TRUE(calls().empty());
        // Still ticked for the report, and the list still takes ticks.
        EXPECT_TRUE(tickModeOn());
        EXPECT_EQ(page->ListAthletes->count(), count);
        // Ticked in reverse on purpose: the filter must still name row 0 before row 2.
        tickRow(2);
        tickRow(0);
        const QString filter = filterOf({0, 2});
        answerItems(outline ? "outlineitemlist" : "testitemlist", 2);
        outline ? outlineMenu("mResport_Outline") : testMenu("mReport_Test");
        const auto list = calls();
        ASSERT_FALSE(list.empty());
        EXPECT_TRUE(list[0].args.value(0).contains(filter)) << list[0].args.value(0).toStdString();
        expectTickModeOff();
        page->TabControl1->setCurrentWidget(page->tbEntry);
    }
}

TEST_F(AthleteReportTestsTest, QuotesInTheSchoolAndTheAthleteIdsAreDoubled)
{
    std::string error;
    // A listed player of the school whose id holds a quote.
    ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
        create table QuotedAthlete as select * from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = 'A00003';
        update QuotedAthlete set fGlid = 'O''K1', fXM = '欧阳''克', IDCardNo = '110101200602140005';
        insert into tbAthlete_Info select * from QuotedAthlete;
        drop table QuotedAthlete;)",
                                                &error))
        << error;
    openTab(false);
    chooseItem("cmbTestTypes", 0);
    clickTick("chkTest_01");
    // The row is searched by id, since its place depends on the order in which the players are
    // listed.
    int quoted = -1;
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        if (athleteId(i) == "O'K1")
            quoted = i;
    ASSERT_GE(quoted, 0);
    testMenu("mSelectAthlete_Test");
    tickRow(quoted);
    testMenu("mReport_Test_Template");
    EXPECT_EQ(lastSql(), u8(kTestTemplateSelect) + "'DEMO01' and SchoolID='SCH01' and a.fGlid in ('O''K1' ) order by fCSXM,fXM");
    ASSERT_EQ(calls().size(), 1u);

    // Changed after the query, so the list keeps its athletes and only the school in the next SQL
    // differs.
    page->PageSchoolId = "SC'H";
    answerItems("testitemlist", 1);
    testMenu("mReport_Test");
    const auto list = calls();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list[0].args.value(0).startsWith(u8(kTestRecordJoin) + "'SC''H'  and b.TypeNo=1 and a.fGlid in ("));
    // The template has ended the tick mode, so this record names every listed athlete. O'K1 may be
    // first, after the bracket, or later, after a comma.
    EXPECT_TRUE(list[0].args.value(0).contains(",'O''K1'") || list[0].args.value(0).contains("('O''K1'"));
    // No school has this id, so no rows are expected. Running the text shows that the doubled
    // quotes leave it valid SQL.
    EXPECT_EQ(rowsOn(list[0].args.value(0), "AthleteID;fXM"), 0);
}

// The real report library beside the program: the template of the ticked
// athletes is written as a PDF and handed to the shell.
class AthleteReportTestsPdfTest : public AthleteReportTestsTest {
protected:
    void SetUp() override
    {
        AthleteReportTestsTest::SetUp();
        // Comes after the base set-up, so this folder is the one in force and the reports go to
        // the real library. These tests look at the finished paper, not at calls().
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
        // Opened documents are noted in OpenedUrls(), where the test finds the path of the PDF.
        // The list is cleared next so that an earlier test's document is not mistaken for this
        // one.
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
    }

    void TearDown() override
    {
        // The switch is static and outlives the fixture, so it is set back for the tests that
        // follow.
        ShellOpen::UseScript(false);
        AthleteReportTestsTest::TearDown();
    }
};

TEST_F(AthleteReportTestsPdfTest, TheTemplateOfTheTickedAthletesIsWrittenAsAPdf)
{
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libTabulon.so"))
        GTEST_SKIP() << "libTabulon.so is not built beside the tests";
    openTab(false);
    chooseItem("cmbTestTypes", 0);
    for (const char* box : {"chkTest_01", "chkTest_02", "chkTest_03", "chkTest_04"})
        clickTick(box);
    testMenu("mSelectAthlete_Test");
    for (int row : {0, 2, 3})
        tickRow(row);
    // TESTS_SHOT names a folder for the pictures of the tab and the paper.
    const QString shots = QString::fromLocal8Bit(qgetenv("TESTS_SHOT"));
    if (!shots.isEmpty()) {
        // Lets the pending paint and layout events run before the page is grabbed.
        QCoreApplication::processEvents();
        page->grab().save(shots + "/tick-mode.png");
    }
    testMenu("mReport_Test_Template");
    // The document may be handed over some time after the menu click, so the test waits up to ten
    // seconds.
    ASSERT_TRUE(waitUntil([] { return !ShellOpen::OpenedUrls().isEmpty(); }, 10000));
    const QString pdf = ShellOpen::OpenedUrls().back().toLocalFile();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    // A PDF file begins with these five characters. The size check after it rules out a file with
    // little more than a header.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_GT(file.size(), 1000);
    expectTickModeOff();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    if (!shots.isEmpty())
        QFile::copy(pdf, shots + "/template.pdf");
}

TEST_F(AthleteReportTestsPdfTest, TheRecordOfType2ShowsItsTwoTablesInTheReportWindow)
{
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libTabulon.so"))
        GTEST_SKIP() << "libTabulon.so is not built beside the tests";
    openTab(false);
    chooseItem("cmbTestTypes", 1);
    server().answerOnce(Role::Org, "Interface_School_Function",
                        replyRows(R"([{"fieldname":"Sport","testitemname":"测试项目"}])"), "testitemlist");
    testMenu("mReport_Test");
    QWidget* window = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The window is found by its class name at run time, so the test needs no declaration
            // of TReportForm.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits("TReportForm"))
                    window = w;
            return window != nullptr;
        },
        5000));
    // Joins the text of every browser in the window, so it does not matter which of them shows
    // which table.
    auto shownText = [&] {
        QString text;
        for (QTextBrowser* document : window->findChildren<QTextBrowser*>())
            text += document->toPlainText();
        return text;
    };
    // This is the subtitle of the second table. The test waits for it before it takes the text in
    // which both tables are checked.
    ASSERT_TRUE(waitUntil([&] { return shownText().contains(u8("测试类别：身形指数数据")); }, 5000));
    const QString text = shownText();
    for (const char* seen : {"测试类别：乒乓球-专项素质测试", "蒋诗涵", "2025-04-15", "克托莱指数"})
        EXPECT_TRUE(text.contains(u8(seen))) << seen;
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    const QString shots = QString::fromLocal8Bit(qgetenv("TESTS_SHOT"));
    if (!shots.isEmpty()) {
        // Only for the picture, after all checks have been made.
        window->resize(1400, 900);
        QCoreApplication::processEvents();
        window->grab().save(shots + "/record.png");
    }
}
