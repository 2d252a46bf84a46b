// The history tables of the athlete shown: the physical-test document of up
// to six tables in the report window, and the course, outline,
// competition-result and grade PDFs. Each item is chosen from its menu as a
// user would; the recorded report calls, the column requests and the SQL
// the stand-in ran are read back.
#include "AthleteReportTestSupport.h"

#include "LibraryLoader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>

#include <cstdlib>

using devserver::Role;

namespace {

// Both answerColumns and columnRequests use this name, so the answers queued and the requests read
// back belong to the same server function. What a request asks for is told apart by its functitle.
const char* const kSchoolFunction = "Interface_School_Function";

// Columns the server's tables have and the stand-in's seeds leave out: the
// coach's name beside a published result, one column per test item and the
// body indices of a test. Added to the test's own database only, each when
// it is still missing.
const char* const kServerColumns[][2] = {
    {"IRS_GameResult_Athlete_Coach", "Name"},
    {"School_Result_Test", "Height"},
    {"School_Result_Test", "Weight"},
    {"School_Result_Test", "Run30"},
    {"School_Result_Test", "SitReach"},
    {"School_Result_Test", "Run1000"},
    {"School_Result_Test", "Span"},
    {"School_Result_Test", "SitHeight"},
    {"School_Result_Test", "Arch"},
    {"School_Result_Test", "Footwork"},
    {"School_Result_Test", "MultiBall"},
    {"School_Result_Test", "Weight_Height"},
    {"School_Result_Test", "Span_Height"},
    {"School_Result_Test", "Ankle_Achilles"},
    {"School_Result_Test", "Coxa_Shoulder"},
    {"School_Result_Test", "Sit_Height"},
    {"School_Result_Test", "Coxa_Height"},
    {"School_Result_Test", "Shoulder_Height"},
    {"School_Result_Test", "UpperLimbs_Height"},
    {"School_Result_Test", "LegLongA_Height"},
    {"School_Result_Test", "LegLongB_Height"},
};

// The item columns as the school's item lists name them, filled from the
// item values the stand-in keeps.
const char* const kItemColumns[][2] = {
    {"Height", "身高"},       {"Weight", "体重"},        {"Run30", "30米跑"},   {"SitReach", "坐位体前屈"},
    {"Run1000", "1000米跑"},  {"Span", "臂展"},          {"SitHeight", "坐高"}, {"Arch", "足弓"},
    {"Footwork", "步法移动"}, {"MultiBall", "多球练习"},
};

// The columns are added first and filled afterwards, because the update script names them. The
// fill is one script, so a single error text covers all of it.
void addServerColumns(const std::string& database)
{
    // Each column goes in by its own call and the result is ignored, so a column that is already
    // there does not keep the ones after it from being added.
    for (const auto& [table, column] : kServerColumns)
        // Fails, and changes nothing, where a seed has the column already.
        devserver::Server::seedDatabase(database, std::string("alter table ") + table + " add column " + column
                                                      + " text default ''");
    // The coach is matched on organisation and staff id together, as a staff id alone may belong
    // to another organisation. A coach row without a match gets a null name.
    std::string fill = "update IRS_GameResult_Athlete_Coach set Name = (select s.Name from Info_Staff s where "
                       "s.OrgID = IRS_GameResult_Athlete_Coach.OrgID and s.StaffID = "
                       "IRS_GameResult_Athlete_Coach.StaffID);\n";
    // One update is written per item. For Height it sets the column to the ItemValue whose
    // ItemName is 身高 for the same school, athlete, type and date. ifnull turns a missing item into
    // an empty text, so a test without that item shows an empty cell and not a null.
    for (const auto& [column, item] : kItemColumns)
        fill += std::string("update School_Result_Test set ") + column
                + " = ifnull((select i.ItemValue from School_Result_Test_Item i where i.SchoolID = "
                  "School_Result_Test.SchoolID and i.AthleteID = School_Result_Test.AthleteID and i.TypeNo = "
                  "School_Result_Test.TypeNo and i.TestDate = School_Result_Test.TestDate and i.ItemName = '"
                + item + "'), '');\n";
    // The indices go only into rows of TypeNo 2, the type the body-index table reads through
    // testSql(2). Every such row gets the same values; the window test later looks for 303.8 and
    // 0.52 among them.
    fill += "update School_Result_Test set Weight_Height = '303.8', Span_Height = '+2', Ankle_Achilles = '0.86', "
            "Coxa_Shoulder = '0.72', Sit_Height = '0.53', Coxa_Height = '0.17', Shoulder_Height = '0.22', "
            "UpperLimbs_Height = '0.44', LegLongA_Height = '0.57', LegLongB_Height = '0.52' where TypeNo = '2';\n";
    // Unlike the added columns, a failure here is reported with its text, since the history tables
    // would then have empty cells and the later expectations would fail without a hint of the
    // cause.
    std::string error;
    EXPECT_TRUE(devserver::Server::seedDatabase(database, fill, &error)) << error;
}

// Item rows of a column request as the server answers them.
const char* const kType1Items = R"([{"fieldname":"Height","testitemname":"身高","typename":"身体素质测试"},)"
                                R"({"fieldname":"Weight","testitemname":"体重","typename":"身体素质测试"}])";
// Two items make a table of three columns, the test date and one per item:
// "testdate;Span;SitHeight". The typename ends up between the brackets of the table's title.
const char* const kType3Items = R"([{"fieldname":"Span","testitemname":"臂展","typename":"身体形态测试"},)"
                                R"({"fieldname":"SitHeight","testitemname":"坐高","typename":"身体形态测试"}])";
const char* const kType5Items = R"([{"fieldname":"Footwork","testitemname":"步法移动","typename":"专项技术测试"}])";

// The fields, headings and widths of the body-index table are matched by position. All three lists
// hold eleven entries, the date and ten indices, so an index added to one must be added at the
// same place in the others.
const char* const kBodyFields = "testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;Sit_Height;"
                                "Coxa_Height;Shoulder_Height;UpperLimbs_Height;LegLongA_Height;LegLongB_Height";
const char* const kBodyHeadings = "测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;髋宽身高比;"
                                  "肩宽身高比;上肢长身高比;腿长A身高比;腿长B身高比";
const char* const kBodySpecs = "56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C";

// A test shows an athlete, queues the column answers with answerColumns, triggers a menu item and
// then reads three records: the report calls, the column requests and the SQL sent. These records
// grow until they are emptied, so exact counts depend on clearing them between steps.
class AthleteReportHistoryTest : public AthleteReportTest {
protected:
    void configure(devserver::Config& config) override
    {
        AthleteReportTest::configure(config);
        addServerColumns(database);
    }

    void SetUp() override
    {
        AthleteReportTest::SetUp();
        // The requests checked later carry this login's user id and staff id, so each test in this
        // fixture needs it before the page is opened.
        logInAsSchoolUser();
    }

    // The school's athletes of the sport listed, and one of them shown as a click on it shows it.
    void showAthlete(const char* athleteId = "A00003", const char* sport = "乒乓球")
    {
        // The staff id given here is the one the column requests must send back as mstaffid.
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 12, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        // The sport is set before the query, which reads it to make the list. Set afterwards, it
        // would leave the list as it was.
        page->cmbSport->setEditText(u8(sport));
        click("btnQuery");
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            // The athlete is looked up by id and not by row, so the order of the list does not
            // matter. If the id is not listed, nothing is clicked and the check of CurrentAthlete
            // below fails.
            if (TDM::ListItemData(item, "athleteid") != athleteId)
                continue;
            // visualItemRect gives a place in the viewport, and for a row scrolled out of view
            // that place lies outside it. Without the scroll, the click would miss such a row.
            page->ListAthletes->scrollToItem(item);
            QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                              page->ListAthletes->visualItemRect(item).center());
            break;
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run and may fail as a consequence. Look at this failure first.
        ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
        // The school's id goes into the SQL and the column requests, and its name opens the
        // titles, so both are settled here before any expected text is compared.
        ASSERT_EQ(page->PageSchoolId, "SCH01");
        ASSERT_EQ(page->PageSchoolName, u8("示范市体育运动学校"));
        // Taking the calls also empties the record. With the two clears below, it makes the test's
        // counts start from the shown athlete and leaves out what opening the page sent.
        calls();
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // The next column request of that title is answered with these rows, or
    // with a refusal (no reply) for a null.
    void answerColumns(const char* functitle, const char* rows)
    {
        // The queued answers of one title are used in the order they were added. The physical-test
        // item asks for types 1 to 5 in turn, so its tests queue five answers, nulls included;
        // leaving out a null would hand the next type's rows to the wrong type.
        server().answerOnce(Role::Org, kSchoolFunction, rows ? replyRows(rows) : devserver::Reply::error(-1, "失败"),
                            functitle);
    }

    std::vector<devserver::RecordedRequest> columnRequests(const std::string& functitle)
    {
        // The requests are kept in the order they were sent, which lets a test take the entry at
        // index type - 1 as the request of that type.
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests(kSchoolFunction))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // Returns the texts since the last clearRequests, oldest first, and does not empty the record
    // itself. Callers that count the texts must clear beforehand.
    std::vector<std::string> sqlSent()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }

    // The one PDF the item exported: the SQL the stand-in ran, and the call.
    RecordedCall exportedPdf(const char* item, std::string* sql = nullptr)
    {
        // Drops the SQL of earlier items, so that the single text expected below is this item's.
        // Answers queued with answerColumns before the call are not lost by it.
        server().clearRequests();
        trigger(item);
        const auto list = calls();
        // A function that returns a value cannot use ASSERT, so a wrong count is only noted here.
        // The texts of any dialog shown are added, as a message is the usual reason for a missing
        // export.
        EXPECT_EQ(list.size(), 1u) << item << DialogService::ShownTexts().join(u'/').toStdString();
        const auto sent = sqlSent();
        EXPECT_EQ(sent.size(), 1u) << item;
        if (sql)
            *sql = sent.empty() ? std::string() : sent.back();
        // Without a call an empty one is returned, so the caller's comparisons fail in the normal
        // way instead of reading the front of an empty list.
        return list.empty() ? RecordedCall{} : list.front();
    }

    // A column of the rows a PDF was made from.
    static QStringList pdfColumn(const RecordedCall& pdf, const char* key)
    {
        // The first argument of the PDF call is the rows as JSON, which is why tests compare the
        // other arguments with mid(1) and look at the rows through this function. The result has
        // one entry per row, in row order.
        QStringList out;
        const JsonValue rows = parsedJson(pdf.args.value(0).toStdString());
        for (int i = 0, n = static_cast<int>(rows.size()); i < n; ++i)
            out << TDM::ArrayText(&rows, i, QString::fromLatin1(key));
        return out;
    }

    // The rows of a PDF whose column value is one of these, in their order:
    // the rows the seeds hold, whatever other reports' seeds add.
    static QStringList seededOnly(const QStringList& column, const QStringList& seeded)
    {
        // Order and repeats are kept, so comparing the result with a list checks the order as
        // well. With the seeded values 2024-05-12 and 2023-07-15, a column 2024-05-12, 2024-01-01,
        // 2023-07-15 gives just those two, newest first.
        QStringList out;
        for (const QString& value : column)
            if (seeded.contains(value))
                out << value;
        return out;
    }

    // Compares neighbours as text, so it suits dates written year first; numbers need padding to
    // one length. Equal neighbours pass, as in 2025, 2024, 2024, and a column of no or one entry
    // counts as descending.
    static bool descending(const QStringList& column)
    {
        for (int i = 1; i < column.size(); ++i)
            if (column[i - 1] < column[i])
                return false;
        return true;
    }

    // The keys come in the order they were sent, so comparing them with a list checks the order of
    // the fields as well as their presence.
    static QStringList keysOf(const devserver::RecordedRequest& r)
    {
        QStringList out;
        for (const std::string& k : r.keys())
            out << QString::fromStdString(k);
        return out;
    }
};

// Builds the exact text expected for one test type, with the number unquoted. The school and
// athlete go in as given, so a caller whose id holds a quote must pass it doubled already, as in
// testSql(3, "SC''H", "A''3").
QString testSql(int type, const char* school = "SCH01", const char* athlete = "A00003")
{
    return QStringLiteral("select * from school..Result_Test where SchoolID='%1' and AthleteID='%2' and TypeNo=%3 "
                          "order by testdate")
        .arg(u8(school), u8(athlete))
        .arg(type);
}

// For each case the five types are answered, the item is triggered once, and the whole sequence of
// report calls is compared, then the requests that led to it.
TEST_F(AthleteReportHistoryTest, PhysicalTestHistoryWritesATableForEachTypeWithItems)
{
    // A title is the school's name, a fixed text and the typename from the server's rows in
    // brackets. The three typenames must therefore match those in the item constants above.
    const QString title1 = u8("示范市体育运动学校身体机能指标测试【身体素质测试】");
    const QString title3 = u8("示范市体育运动学校身体机能指标测试【身体形态测试】");
    const QString title5 = u8("示范市体育运动学校身体机能指标测试【专项技术测试】");
    struct Table {
        int type;  // 0: the body-index table
        // 0 for the first table, which begins the document, and 1 for each one after it. The
        // body-index table gets 0 only when no type had items.
        int append;
    };
    struct Case {
        const char* name;
        const char* answers[5];  // types 1 to 5; null: no reply, "[]": no item rows
        std::vector<Table> tables;
        // The title of the first item table followed by "-" and the athlete's name. It is empty
        // when no type has items, although the body-index table is still written then.
        QString printTitle;
    };
    const Case cases[] = {
        {"types 3 and 5 only",
         {nullptr, nullptr, kType3Items, nullptr, kType5Items},
         {{3, 0}, {5, 1}, {0, 1}},
         title3 + u8("-蒋诗涵")},
        {"no type", {nullptr, nullptr, nullptr, nullptr, nullptr}, {{0, 0}}, QString()},
        // A type answered without items writes nothing, not a date column under the last type's title.
        {"type 2 without items", {kType1Items, "[]", nullptr, "[]", nullptr}, {{1, 0}, {0, 1}}, title1 + u8("-蒋诗涵")},
        {"the first type without items",
         {"[]", nullptr, kType3Items, nullptr, nullptr},
         {{3, 0}, {0, 1}},
         title3 + u8("-蒋诗涵")},
    };
    showAthlete();
    const QString subtitle = u8("姓名：蒋诗涵  项目：乒乓球");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* rows : c.answers)
            answerColumns("testitemlist", rows);
        trigger("mAthlete_Test");
        const auto list = calls();
        // Besides the tables there are two closing calls, the print title and the finish, so the
        // first case with its three tables makes five calls. The count is an ASSERT because the
        // entries are read by index below.
        ASSERT_EQ(list.size(), c.tables.size() + 2);
        for (std::size_t i = 0; i < c.tables.size(); ++i) {
            const Table& t = c.tables[i];
            const RecordedCall& call = list[i];
            EXPECT_EQ(call.name, "StandardCommonTable");
            const QString append = QString::number(t.append);
            if (t.type == 0) {
                // The body indices come from the tests of type 2 whatever the server answered for
                // type 2's items, so this table is expected in every case, as the last one.
                EXPECT_EQ(call.args, (QStringList{testSql(2), kBodyFields, u8(kBodyHeadings), kBodySpecs, "",
                                                  u8("示范市体育运动学校运动员身体机能指标测试记录表【身形指数】"),
                                                  subtitle, "", append, "1", "40"}));
            } else if (t.type == 3) {
                // The date column takes 56C and each item 60C, so two items give "56C;60C;60C" and
                // a single one, as for type 5, gives "56C;60C".
                EXPECT_EQ(call.args, (QStringList{testSql(3), "testdate;Span;SitHeight", u8("测试日期;臂展;坐高"),
                                                  "56C;60C;60C", "", title3, subtitle, "", append, "1", "40"}));
            } else if (t.type == 5) {
                EXPECT_EQ(call.args, (QStringList{testSql(5), "testdate;Footwork", u8("测试日期;步法移动"), "56C;60C",
                                                  "", title5, subtitle, "", append, "1", "40"}));
            } else {
                // Stands for type 1, the only other type the cases list. A case expecting a table
                // of type 2 or 4 needs a branch of its own.
                EXPECT_EQ(call.args, (QStringList{testSql(1), "testdate;Height;Weight", u8("测试日期;身高;体重"),
                                                  "56C;60C;60C", "", title1, subtitle, "", append, "1", "40"}));
            }
        }
        // The print title comes after the last table and the finish after the print title, so the
        // finish closes a document that is complete.
        EXPECT_EQ(list[c.tables.size()].name, "ReportSetPrnTitle");
        EXPECT_EQ(list[c.tables.size()].args.value(0), c.printTitle);
        EXPECT_EQ(list.back().name, "FinishReport");
        EXPECT_TRUE(list.back().args.isEmpty());

        // Every type is asked for, the sport only with type 5.
        const auto asked = columnRequests("testitemlist");
        // A refused or empty answer for one type does not stop the following ones: five requests
        // go out even when none of them brings items.
        ASSERT_EQ(asked.size(), 5u);
        for (int type = 1; type <= 5; ++type) {
            const auto& r = asked[static_cast<std::size_t>(type - 1)];
            QStringList keys{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid", "testtype"};
            // The sport is the last key of the type 5 request, and the comparison below would also
            // fail if it were sent with another type.
            if (type == 5)
                keys << "sport";
            EXPECT_EQ(keysOf(r), keys);
            EXPECT_EQ(r.value("orgid"), "DEMO01");
            EXPECT_EQ(r.value("userid"), "13800000002");
            EXPECT_EQ(r.value("mstaffid"), "S0002");
            EXPECT_EQ(r.value("schoolid"), "SCH01");
            EXPECT_EQ(r.value("testtype"), std::to_string(type));
            if (type == 5) {
                EXPECT_EQ(r.value("sport"), u8("乒乓球").toStdString());
            }
        }
        // Without this the next case would find ten column requests instead of five.
        server().clearRequests();
    }
    // The texts find the seeded tests of the shown athlete.
    EXPECT_EQ(rowsOn(testSql(3), "testdate"), 2);
    // The expected texts are run as well as compared, which shows that they find data: two tests
    // of type 2 behind the body indices, and none of type 4.
    EXPECT_EQ(rowsOn(testSql(2), "testdate"), 2);
    EXPECT_EQ(rowsOn(testSql(4), "testdate"), 0);
}

// The columns from the server divide a fixed width among them, rounded down: 400 for courses, so 7
// columns get 57 and 3 get 133, and 320 for the outline, so 7 get 45 and 3 get 106.
TEST_F(AthleteReportHistoryTest, CourseAndOutlineColumnsShareTheirWidth)
{
    struct Case {
        const char* item;
        const char* functitle;
        int columns;
        const char* width;
    };
    const Case cases[] = {
        {"mAthlete_Culture", "courselist", 7, "57C"},      {"mAthlete_Culture", "courselist", 3, "133C"},
        {"mAthlete_Culture", "courselist", 1, "400C"},     {"mAthlete_Outline", "outlineitemlist", 3, "106C"},
        {"mAthlete_Outline", "outlineitemlist", 7, "45C"}, {"mAthlete_Outline", "outlineitemlist", 1, "320C"},
    };
    showAthlete();
    // The subtitle of the course table names the class where the outline's names the sport, so the
    // class is set here to a known value.
    page->CurrentAthlete.classname = u8("初二(1)班");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.functitle) + " " + std::to_string(c.columns));
        // The functitle is a plain char pointer, so it is made a string first; comparing the
        // pointers would compare addresses and not the text.
        const bool course = std::string(c.functitle) == "courselist";
        std::string rows = "[";
        QString fields = course ? "CourseYear;Term" : "testdate;Result;GeneralScore";
        QString headings = course ? u8("年度;学期") : u8("测试日期;测试结果;综合分");
        QString specs = course ? "32C;48C" : "64C;52C;52C";
        // Builds the server's answer and the expected lists side by side. For three courses the
        // fields become "CourseYear;Term;Course01;Course02;Course03", with a width added for each.
        // The names are "Course0" plus the number, so a case should stay below ten columns.
        for (int i = 1; i <= c.columns; ++i) {
            const std::string n = std::to_string(i);
            // Courses give their heading as coursename, outline items as testitemname. The comma
            // is put before every entry but the first, so the array stays valid JSON for a single
            // column.
            rows += (i > 1 ? "," : "") + std::string(R"({"fieldname":"Course0)") + n + R"(",")"
                    + (course ? "coursename" : "testitemname") + R"(":"课目)" + n + "\"}";
            fields += ";Course0" + QString::number(i);
            headings += u8(";课目") + QString::number(i);
            specs += u';' + QString::fromLatin1(c.width);
        }
        answerColumns(c.functitle, (rows + "]").c_str());
        std::string sql;
        const RecordedCall pdf = exportedPdf(c.item, &sql);
        EXPECT_EQ(pdf.name, "StandardTablePDF");
        const QString title
            = course ? u8("示范市体育运动学校运动员历年文化课成绩表") : u8("示范市体育运动学校运动员大纲考核成绩表");
        const QString subtitle = course ? u8("姓名：蒋诗涵  班级：初二(1)班") : u8("姓名：蒋诗涵  项目：乒乓球");
        EXPECT_EQ(pdf.args.mid(1), (QStringList{fields, headings, specs, "", title, subtitle, "", "0", "1", "32"}));
        if (course) {
            // Courses are listed newest first by year and then term, while the outline below runs
            // from the oldest test to the newest and reads only TypeNo 1.
            EXPECT_EQ(sql, "select * from school..Result_Achievement where AthleteID='A00003' and SchoolID='SCH01' "
                           "order by CourseYear desc,Term desc");
            // The seeded years, newest first.
            EXPECT_EQ(pdfColumn(pdf, "CourseYear"), (QStringList{"2025", "2024", "2024"}));
        } else {
            EXPECT_EQ(sql, "select * from school..Result_Outline where SchoolID='SCH01' and AthleteID='A00003' and "
                           "TypeNo=1 order by testdate");
            EXPECT_EQ(pdfColumn(pdf, "GeneralScore"), QStringList{"78"});
        }
        const auto asked = columnRequests(c.functitle);
        ASSERT_EQ(asked.size(), 1u);
        if (course) {
            EXPECT_EQ(keysOf(asked[0]),
                      (QStringList{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid"}));
        } else {
            // The outline's items depend on the sport and a test type, so its request carries
            // both; the courses are asked for by school alone.
            EXPECT_EQ(keysOf(asked[0]), (QStringList{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                     "schoolid", "sport", "testtype"}));
            EXPECT_EQ(asked[0].value("sport"), u8("乒乓球").toStdString());
            EXPECT_EQ(asked[0].value("testtype"), "1");
        }
        EXPECT_EQ(asked[0].value("schoolid"), "SCH01");
        // This matters after the last case: the loop below triggers the items without exportedPdf
        // and expects no SQL at all, so the last export's text must be gone.
        server().clearRequests();
    }

    // Without a reply, or with no columns, nothing is asked or exported; the user is told.
    for (const char* rows : {static_cast<const char*>(nullptr), "[]"})
        for (const Case& c : {cases[0], cases[3]}) {
            // The two cases picked are the first of the courses and the first of the outline,
            // taken by their place in the table. Reordering the cases changes what is tested here.
            SCOPED_TRACE(std::string(c.functitle) + (rows ? " no rows" : " no reply"));
            DialogService::ClearShownTexts();
            answerColumns(c.functitle, rows);
            trigger(c.item);
            EXPECT_TRUE(calls().empty());
            EXPECT_TRUE(sqlSent().empty());
            const bool course = std::string(c.functitle) == "courselist";
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(course ? "尚未设置文化课科目！" : "尚未设置考核项目！")});
        }
}

// MainOrgFunction chooses the source, the published results when true and the school's own when
// false. An identity number adds, by a union, results recorded under other athlete ids. The four
// cases cross these two settings.
TEST_F(AthleteReportHistoryTest, CompetitionResultsComeFromTheOrganisationsOwnStore)
{
    // Serves as the first half of the published query and as the second half of both unions, so
    // its columns must line up with those of the school's own query. The outer join gives one row
    // per coach and keeps a result that has none.
    const char* const platformSelect
        = "select a.Type,a.athleteID,a.ResultID as ResultID,case when a.Type<>0 then a.gameClass+'*' else "
          "a.gameClass end as gameClass,a.gameName,a.gameDate as gameDate,a.gameAddr,a.GameGroup+a.EventName as "
          "EventName,a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName,b.Name as masterName from "
          "IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach b on a.OrgID=b.OrgID and "
          "a.ResultID=b.ResultID";
    struct Case {
        bool ownPublished;  // the organisation's results are the published ones
        bool withCard;
        // A result without a coach ends in a space, as "5304 全国冠军赛* " does, because the three
        // parts are joined with a space whether or not they are empty.
        QStringList rows;  // the seeded results listed: id, class and coach, in order
    };
    const Case cases[] = {
        // The outside result of the second record (5303) comes in once, marked;
        // its unlinked one (5304) and the linked one under the athlete's own id (4802) do not.
        {true, true, {u8("5303 全国锦标赛* 冯德胜"), u8("5301 省级锦标赛 冯德胜")}},
        {true, false, {u8("5301 省级锦标赛 冯德胜")}},
        // One row per coach of 5201; both outside results of the same number.
        {false,
         true,
         {u8("5201 省级锦标赛 冯德胜"), u8("5201 省级锦标赛 李卫东"), u8("5202 市运会 冯德胜"),
          u8("5303 全国锦标赛* 冯德胜"), u8("5304 全国冠军赛* ")}},
        {false, false, {u8("5201 省级锦标赛 冯德胜"), u8("5201 省级锦标赛 李卫东"), u8("5202 市运会 冯德胜")}},
    };
    // Includes ids that no case expects, such as 5203 and 5302. If one of them turned up it would
    // be listed and break the count, whereas an id outside this list is passed over.
    const QStringList seeded{"4802", "5201", "5202", "5203", "5301", "5302", "5303", "5304"};
    showAthlete();
    ASSERT_EQ(page->CurrentAthlete.idcard, "110101200804220003");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ownPublished) + std::to_string(c.withCard));
        DM->Login.MainOrgFunction = c.ownPublished;
        page->CurrentAthlete.idcard = c.withCard ? QStringLiteral("110101200804220003") : QString();
        // The two menu items must give the same export, so each case is run through both.
        for (const char* item : {"mAthlete_GameList", "MenuItem47"}) {
            SCOPED_TRACE(item);
            std::string sql;
            const RecordedCall pdf = exportedPdf(item, &sql);
            EXPECT_EQ(pdf.name, "StandardTablePDF");
            EXPECT_EQ(pdf.args.mid(1),
                      (QStringList{"gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;Ismain;"
                                   "mastername;gameClass",
                                   u8("比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;教练;备注"),
                                   "56C;56C;100C;48C;48C;32C;48C;32C;56C;40C", "",
                                   u8("示范市体育运动学校运动员取得的比赛成绩记录"), u8("姓名：蒋诗涵  项目：乒乓球"),
                                   "", "0", "1", "32"}));
            const JsonValue rows = parsedJson(pdf.args.value(0).toStdString());
            QStringList listed, order;
            for (int i = 0, n = static_cast<int>(rows.size()); i < n; ++i) {
                auto v = [&](const char* key) { return TDM::ArrayText(&rows, i, QString::fromLatin1(key)); };
                // The published results are sorted by number and the others by date. descending
                // compares text, where "999" would come after "5303"; padded to eight digits they
                // are "00000999" and "00005303" and compare as numbers do.
                order << (c.ownPublished ? v("ResultID").rightJustified(8, u'0') : v("gameDate"));
                if (seeded.contains(v("ResultID")))
                    listed << v("ResultID") + u' ' + v("gameClass") + u' ' + v("mastername");
            }
            // The rows of one result come in either order of their coaches.
            EXPECT_EQ(listed.size(), c.rows.size());
            for (const QString& row : c.rows)
                EXPECT_TRUE(listed.contains(row)) << row.toStdString();
            // Only the id, the part before the first space, is compared by position, since the
            // coaches of 5201 may swap places. The second bound keeps a list that came out too
            // short from being read past its end.
            for (int i = 0; i < c.rows.size() && i < listed.size(); ++i)
                EXPECT_EQ(listed[i].section(u' ', 0, 0), c.rows[i].section(u' ', 0, 0));
            EXPECT_TRUE(descending(order));
            // A plain union also drops rows that are equal in every column. The athlete's own id
            // is excluded in the conditions added below, so results already in the first half do
            // not come in again through the number.
            const std::string card = " union " + std::string(platformSelect)
                                     + " where a.OrgID='DEMO01' and a.IDCardNo='110101200804220003'";
            if (c.ownPublished && c.withCard) {
                // The first half already reads Type 0 and 1 of this athlete, so the union adds
                // only Type 2. The order clause stands after the second half and sorts the joined
                // rows.
                EXPECT_EQ(sql, std::string(platformSelect)
                                   + " where a.OrgID='DEMO01' and a.SchoolID='SCH01' and a.AthleteID='A00003' and "
                                     "a.Type in (0,1)"
                                   + card + " and a.Type=2 and a.AthleteID<>'A00003' order by ResultID desc");
            } else if (c.ownPublished) {
                EXPECT_EQ(sql, std::string(platformSelect)
                                   + " where a.OrgID='DEMO01' and a.SchoolID='SCH01' and a.AthleteID='A00003' and "
                                     "a.Type in (0,1) order by ResultID desc");
            } else {
                // A match at position 0 means the text starts this way. The fixed 0 as Type marks
                // the school's own results, which therefore never carry the star.
                EXPECT_EQ(sql.rfind("select 0 as Type,a.athleteID,a.id as ResultID,a.gameClass,a.gameName,", 0), 0u);
                for (const char* part :
                     {" from school..Result_Game a left outer join school..Info_Team e on a.SchoolID=e.SchoolID and "
                      "a.TeamID=e.TeamID left outer join school..result_game_master b on a.id=b.id and "
                      "a.SchoolID=b.schoolid left outer join Info_Staff c on b.schoolid=c.Orgschoolid and "
                      "b.masterid=c.Staffid and c.StaffType=23 where a.SchoolID='SCH01' and a.AthleteID='A00003'",
                      "e.TeamName as SportName,c.Name as masterName"})
                    EXPECT_NE(sql.find(part), std::string::npos) << part;
                EXPECT_EQ(sql.find(" union ") != std::string::npos, c.withCard);
                if (c.withCard) {
                    // Here the union takes Type 1 and 2, as the first half reads the school's own
                    // table and none of the published rows. That is how both 5303 and 5304 come
                    // into this list.
                    EXPECT_NE(sql.find(card
                                       + " and a.Type in (1,2) and a.AthleteID<>'A00003' order by "
                                         "gameDate desc,ResultID desc"),
                              std::string::npos);
                } else {
                    EXPECT_TRUE(sql.ends_with("a.AthleteID='A00003' order by gameDate desc,ResultID desc"));
                }
                // The school's own rows carry the team's name as their sport: two for the coaches
                // of 5201 and one for 5202. The count stays three with the union, whose rows do
                // not have that name.
                EXPECT_EQ(seededOnly(pdfColumn(pdf, "SportName"), {u8("乒乓球队")}).size(), 3);
            }
        }
    }
}

TEST_F(AthleteReportHistoryTest, GradeRecordsAndRequestsNewestFirst)
{
    showAthlete();
    std::string sql;
    RecordedCall pdf = exportedPdf("mAthlete_Level", &sql);
    EXPECT_EQ(sql, "select * from school..result_level where SchoolID='SCH01' and AthleteID='A00003' order by "
                   "Leveldate desc");
    EXPECT_EQ(pdf.args.mid(1),
              (QStringList{"Leveldate;gameName;LevelEvent;levelResult;Level;Approve;remark",
                           u8("比赛时间;比赛名称;比赛项目;比赛成绩;获评等级;批准单位;备注"),
                           "56C;120C;56C;48C;48C;56C;32C", "", u8("示范市体育运动学校运动员运动等级评定记录"),
                           u8("姓名：蒋诗涵  项目：乒乓球"), "", "0", "1", "32"}));
    EXPECT_TRUE(descending(pdfColumn(pdf, "Leveldate")));
    EXPECT_EQ(seededOnly(pdfColumn(pdf, "Leveldate"), {"2024-05-12", "2023-07-15"}),
              (QStringList{"2024-05-12", "2023-07-15"}));

    // This item reads the same table without a further condition and adds the month of the
    // request, the first seven characters of RequestTime, so "2024-05" is expected where the
    // grade's own date is 2024-05-12.
    pdf = exportedPdf("MenuItem52", &sql);
    EXPECT_EQ(sql, "select *,left(RequestTime,7) as RequestDate from school..result_level where SchoolID='SCH01' and "
                   "AthleteID='A00003' order by Leveldate desc");
    EXPECT_EQ(pdf.args.mid(1),
              (QStringList{"Leveldate;gameName;LevelEvent;levelResult;Level;RequestDate;Approve;remark",
                           u8("比赛时间;比赛名称;比赛项目;比赛成绩;申报等级;申报时间;批准单位;备注"),
                           "56C;120C;56C;48C;48C;56C;56C;32C", "", u8("示范市体育运动学校运动员运动等级申报记录"),
                           u8("姓名：蒋诗涵  项目：乒乓球"), "", "0", "1", "32"}));
    EXPECT_TRUE(descending(pdfColumn(pdf, "Leveldate")));
    EXPECT_EQ(seededOnly(pdfColumn(pdf, "RequestDate"), {"2024-05", "2023-07"}), (QStringList{"2024-05", "2023-07"}));

    // An athlete without grades: the export says so.
    page->CurrentAthlete.athleteid = "A00015";
    // Triggered directly, because exportedPdf would report the missing call as a failure. The
    // earlier exports already emptied the record, so calls() shows this trigger alone.
    trigger("mAthlete_Level");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有查询数据！")});
}

TEST_F(AthleteReportHistoryTest, NothingHappensWithoutAShownAthlete)
{
    showAthlete();
    // Clearing the panel empties the athlete's id, which the next line confirms before any item is
    // tried; with an id left, the items would go on to their exports.
    page->ClearAthletePanel();
    ASSERT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    server().clearRequests();
    for (const char* item : {"mAthlete_Test", "mAthlete_Culture", "mAthlete_GameList", "MenuItem47", "mAthlete_Outline",
                             "mAthlete_Level", "MenuItem52"}) {
        SCOPED_TRACE(item);
        // The seven items give the same message and the shown texts add up, so without this the
        // second item would find two.
        DialogService::ClearShownTexts();
        trigger(item);
        EXPECT_TRUE(calls().empty());
        EXPECT_TRUE(server().requests().empty());
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择运动员！")});
    }
}

TEST_F(AthleteReportHistoryTest, QuotesInValuesAreDoubled)
{
    showAthlete();
    // Each value that goes into the SQL gets a quote, so a place that does not double it shows up
    // in the texts below. The name and sport get one too, to see that texts outside the SQL are
    // left alone.
    DM->Login.orgid = "DE'MO";
    page->PageSchoolId = "SC'H";
    page->CurrentAthlete.athleteid = "A'3";
    page->CurrentAthlete.idcard = "1101'03";
    page->CurrentAthlete.name = u8("刘'一");
    page->CurrentAthlete.sport = u8("乒'乓");

    for (const char* rows : {static_cast<const char*>(nullptr), static_cast<const char*>(nullptr), kType3Items,
                             static_cast<const char*>(nullptr), static_cast<const char*>(nullptr)})
        answerColumns("testitemlist", rows);
    trigger("mAthlete_Test");
    const auto tables = calls();
    // One table for type 3, one for the body indices, the print title and the finish.
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0].args.value(0), testSql(3, "SC''H", "A''3"));
    EXPECT_EQ(tables[1].args.value(0), testSql(2, "SC''H", "A''3"));
    // Texts for the paper are no SQL: they stay as they are.
    EXPECT_EQ(tables[0].args.value(6), u8("姓名：刘'一  项目：乒'乓"));
    // The fifth request is the one for type 5, the only one with a sport. It is a field of a
    // request and not SQL, so its quote stays single.
    EXPECT_EQ(columnRequests("testitemlist").at(4).value("sport"), u8("乒'乓").toStdString());

    // Both items need at least one column, or they would stop at their message and send no SQL,
    // and the count of six below would not be reached.
    answerColumns("courselist", R"([{"fieldname":"Course01","coursename":"语文"}])");
    answerColumns("outlineitemlist", R"([{"fieldname":"Item1","testitemname":"发球"}])");
    server().clearRequests();
    for (bool ownPublished : {true, false}) {
        DM->Login.MainOrgFunction = ownPublished;
        for (const char* item :
             {"mAthlete_Culture", "mAthlete_Outline", "mAthlete_GameList", "mAthlete_Level", "MenuItem52"})
            if (ownPublished || std::string(item) == "mAthlete_GameList")
                trigger(item);
    }
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 6u);
    for (const std::string& sql : sent) {
        SCOPED_TRACE(sql);
        EXPECT_NE(sql.find("AthleteID='A''3'"), std::string::npos);
        EXPECT_NE(sql.find("SchoolID='SC''H'"), std::string::npos);
        EXPECT_EQ(rowsOn(QString::fromStdString(sql), "Type"), 0);
    }
    // Only the two competition queries hold the organisation and the identity number, and the
    // athlete's id a second time in the union.
    for (std::size_t i : {2u, 5u}) {
        EXPECT_NE(sent[i].find("a.OrgID='DE''MO'"), std::string::npos);
        EXPECT_NE(sent[i].find("a.IDCardNo='1101''03'"), std::string::npos);
        EXPECT_NE(sent[i].find("a.AthleteID<>'A''3'"), std::string::npos);
    }
    // None of the queries found a row, so no PDF was made.
    EXPECT_TRUE(calls().empty());
}

// The real report library beside the program, reading the demo data itself.
class AthleteReportHistoryWindowTest : public AthleteReportHistoryTest {
protected:
    void SetUp() override
    {
        AthleteReportHistoryTest::SetUp();
        // Comes after the base set-up, so this is the folder in effect when the test triggers its
        // item. It is the same folder the tests search for libTabulon.so before they go on.
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
    }

    // The form is recognised by its class name, so the test needs no header of the library. Hidden
    // windows are passed over, and null means that none is shown yet, which the callers use to
    // keep waiting.
    static QWidget* reportWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("TReportForm"))
                return w;
        return nullptr;
    }
};

TEST_F(AthleteReportHistoryWindowTest, TheReportWindowShowsThePhysicalTestHistory)
{
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libTabulon.so"))
        GTEST_SKIP() << "libTabulon.so is not built beside the tests";
    showAthlete();
    for (const char* rows : {R"([{"fieldname":"Height","testitemname":"身高","typename":"身体素质测试"},)"
                             R"({"fieldname":"Weight","testitemname":"体重","typename":"身体素质测试"},)"
                             R"({"fieldname":"Run30","testitemname":"30米跑","typename":"身体素质测试"}])",
                             R"([{"fieldname":"SitReach","testitemname":"坐位体前屈","typename":"专项素质测试"},)"
                             R"({"fieldname":"Run1000","testitemname":"1000米跑","typename":"专项素质测试"}])",
                             R"([{"fieldname":"Span","testitemname":"臂展","typename":"身体形态测试"},)"
                             R"({"fieldname":"SitHeight","testitemname":"坐高","typename":"身体形态测试"},)"
                             R"({"fieldname":"Arch","testitemname":"足弓","typename":"身体形态测试"}])",
                             "[]",
                             R"([{"fieldname":"Footwork","testitemname":"步法移动","typename":"专项技术测试"},)"
                             R"({"fieldname":"MultiBall","testitemname":"多球练习","typename":"专项技术测试"}])"})
        answerColumns("testitemlist", rows);
    trigger("mAthlete_Test");
    QWidget* window = nullptr;
    // The window is assigned inside the condition, so it is set once the wait succeeds. The ASSERT
    // ends the test otherwise, as the lines below use the pointer.
    ASSERT_TRUE(waitUntil([&] { return (window = reportWindow()) != nullptr; }, 5000));
    // The text is gathered anew at each call from all the text views in the window, so the waiting
    // loop sees what has been added since and does not depend on how many views there are.
    auto shownText = [&] {
        QString text;
        for (QTextBrowser* document : window->findChildren<QTextBrowser*>())
            text += document->toPlainText();
        return text;
    };
    // The body-index table is the last one written, so once its name is seen the item tables
    // before it are expected to be there too.
    ASSERT_TRUE(waitUntil([&] { return shownText().contains(u8("身形指数")); }, 5000));
    const QString text = shownText();
    for (const char* seen :
         {"身体机能指标测试【身体素质测试】", "身体机能指标测试【身体形态测试】", "身体机能指标测试【专项技术测试】",
          "姓名：蒋诗涵  项目：乒乓球", "2024-09-12", "158", "足弓", "正常", "18.6", "303.8", "0.52"})
        EXPECT_TRUE(text.contains(u8(seen))) << seen;
    // Four types with items (type 4 has none, so no table), then the body indices.
    EXPECT_EQ(text.count(u8("身体机能指标测试【")), 4);
    // The body-index title has 记录表 before its bracket, so the count above does not include it and
    // it is counted here by its own words.
    EXPECT_EQ(text.count(u8("记录表【身形指数】")), 1);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // Saves a picture of the window only when the variable names a file. The events are processed
    // after the resize so that the picture shows the new layout.
    if (const char* shot = std::getenv("HISTORY_SHOT")) {
        window->resize(1400, 900);
        QCoreApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

// A test item named with a ";" keeps its own column title in the window:
// the title list is cut at every ";", so every later item would otherwise
// stand under its neighbour's title.
TEST_F(AthleteReportHistoryWindowTest, AnItemNamedWithASemicolonKeepsItsColumnTitle)
{
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libTabulon.so"))
        GTEST_SKIP() << "libTabulon.so is not built beside the tests";
    showAthlete();
    for (const char* rows : {"[]",
                             R"([{"fieldname":"SitReach","testitemname":"坐位;体前屈","typename":"专项素质测试"},)"
                             R"({"fieldname":"Run1000","testitemname":"1000米跑","typename":"专项素质测试"}])",
                             "[]", "[]", "[]"})
        answerColumns("testitemlist", rows);
    trigger("mAthlete_Test");
    QWidget* window = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (window = reportWindow()) != nullptr; }, 5000));
    auto shownText = [&] {
        QString text;
        for (QTextBrowser* document : window->findChildren<QTextBrowser*>())
            text += document->toPlainText();
        return text;
    };
    ASSERT_TRUE(waitUntil([&] { return shownText().contains(u8("身形指数")); }, 5000));
    const QString text = shownText();
    // The ";" within the name is expected as the full-width "；", at which the title list is not
    // cut. Otherwise the names would fall into 坐位, 体前屈 and 1000米跑, and 体前屈 would stand over the
    // Run1000 values.
    EXPECT_TRUE(text.contains(u8("测试日期\n坐位；体前屈\n1000米跑\n"))) << text.toStdString();
    // A line holding 体前屈 alone would mean that the name was cut in two.
    EXPECT_FALSE(text.contains(u8("\n体前屈\n"))) << text.toStdString();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

}  // namespace
