// Adding to a school's catalogues: each add panel's tests, question, request
// and reloads, the level buttons, the test and outline filters, the project
// centre shortcuts and the tab buttons, against the demo's school SCH01.
#include "SchoolParaTestSupport.h"

#include "DevServer.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_add_tests {

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The request's keys after schoolid, with their values.
KeyValues keysAfterSchool(const RecordedRequest& request)
{
    // Collects in sending order, so comparing the result also checks the order of the keys. A
    // request without schoolid gives an empty list.
    KeyValues out;
    bool after = false;
    for (const std::string& key : request.keys()) {
        if (after)
            out.emplace_back(key, request.value(key));
        // The flag is raised after the key was looked at, which leaves schoolid itself out: orgid,
        // schoolid, paratype, paraid gives paratype and paraid.
        after = after || key == "schoolid";
    }
    return out;
}

// The texts come in display order, so comparing two of these lists also checks the sorting.
QStringList listTexts(const TItemListView* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}


// The demo's sports-school user of SCH01: the page opens on tab 2.
class CatalogueAddsTest : public SchoolParaDemoTest {
protected:
    // Each run of the fixture seeds a database of its own, so that a table's
    // cases start alike.
    void configure(devserver::Config& config) override
    {
        // Seeded once for the whole run, copied for each start.
        static QTemporaryDir seeded;
        // An empty path means not yet seeded. Path and folder are static, so the seeded file
        // outlives the single test and serves the later starts.
        static std::string pristine;
        std::string error;
        if (pristine.empty()) {
            ASSERT_TRUE(SeedDemoFolder(seeded, pristine, error)) << error;
        }
        // Replacing the pointer deletes the folder of the start before, along with its database
        // copy. In restart() the TearDown has already run by then.
        ownFolder = std::make_unique<QTemporaryDir>();
        database = QDir(ownFolder->path()).filePath(QStringLiteral("demo.db")).toStdString();
        // QFile::copy refuses to overwrite an existing file. The folder is new, so the name is
        // free.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(pristine), QString::fromStdString(database)));
        config.sqliteDatabase = database;
    }

    // Each case of a table begins on a page opened afresh over a fresh database.
    void restart()
    {
        // Runs the fixture's whole cycle inside one test. The tables' lambdas capture this and
        // look controls up by name when they run, so they stay usable on the new page.
        TearDown();
        SetUp();
    }

    // Logs in, opens the page and drops the traffic of the opening, so that a test begins with
    // nothing recorded.
    void SetUp() override
    {
        SchoolParaDemoTest::SetUp();
        // The login is filled in before OpenSchoolPara, which depends on it: with userflag 30 the
        // page takes the login's own school, while with 20 it opens without a chosen one.
        LoginRecord& login = DM->Login;
        login.userid = "13800000002";
        login.staffid = "S0002";
        login.userflag = 30;
        login.schoolid = "SCH01";
        login.schoolname = u8("示范市体育运动学校");
        page->OpenSchoolPara();
        ASSERT_EQ(page->SelectedSchoolID, "SCH01");
        forget();
    }

    // Without an argument it returns the whole traffic of Interface_School_Function, which is how
    // the tests show that nothing was sent.
    std::vector<RecordedRequest> schoolCalls(const std::string& functitle = std::string()) const
    {
        std::vector<RecordedRequest> out;
        // The cast lets const helpers call server(). The recorded requests are just read.
        for (const auto& r : const_cast<CatalogueAddsTest*>(this)->server().requests("Interface_School_Function"))
            if (functitle.empty() || r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // The lists asked for, as paratype and condition.
    KeyValues reloads() const
    {
        // Order and repetition are kept, so a list read twice or in another sequence fails the
        // comparison. An empty second part means a list read without a condition.
        KeyValues out;
        for (const auto& r : schoolCalls("paralist"))
            out.emplace_back(r.value("paratype"), r.value("addon"));
        return out;
    }

    // The tab as its left button shows it.
    void showTab(int tab)
    {
        // The empty first entry makes the tab number the index, so tab 2 is btnSchoolPara2. Valid
        // numbers are 1 to 6.
        const char* const buttons[] = {"", "btnSchoolPara", "btnSchoolPara2", "btnSchoolPara3",
                                       "btnSchoolPara4", "btnSchoolPara5", "btnSchoolPara6"};
        click(buttons[tab]);
    }

    // Keeps the database copy on disk for as long as the fixture uses it. Dropping the pointer
    // removes the folder.
    std::unique_ptr<QTemporaryDir> ownFolder;

    // Goes through entering and leaving the field as a user does, instead of setting the text
    // directly.
    void typeIn(const char* name, const QString& text)
    {
        enterField(name);
        type(name, text);
        leaveField(name);
    }

    // Chooses by text, so the tables do not depend on the order of the rows. A missing text is
    // recorded as a failure and leaves the choice as it was.
    void choose(const char* name, const QString& text)
    {
        auto* box = control<QComboBox>(name);
        const int row = box->findText(text);
        ASSERT_GE(row, 0) << name << " " << text.toStdString();
        chooseItem(name, row);
    }
};

// Runs each add twice on the same input, first answered No and then Yes, and compares the
// question, the request, the reloads, the inputs and the new list entry.
TEST_F(CatalogueAddsTest, EveryAddAsksSendsItsKeysReloadsItsListsAndEmptiesItsInputs)
{
    using Fill = std::function<void()>;
    // keys holds what follows schoolid in the request. Fields in emptied must hold text after a No
    // and be blank after the add, and fields in kept must still hold text after it.
    struct Case {
        const char* button;
        int tab;
        Fill fill;
        const char* question;
        const char* functitle;
        KeyValues keys;
        KeyValues reloads;
        std::vector<const char*> emptied;
        std::vector<const char*> kept;
        const char* list;
        const char* shown;  // the new entry's text in the reloaded list
    };
    // These two pairs follow paratype in the setpara requests of this table.
    const KeyValues setpara = {{"paraid", "-1"}, {"paraflag", "0"}};
    // Builds the keys in sending order. For "3", 特招 and an empty pararemark it gives paratype=3,
    // paraid=-1, paraflag=0, paraname=特招, pararemark= with no value.
    auto setParaKeys = [&](const char* type, const char* name, std::initializer_list<std::pair<const char*, const char*>> more) {
        KeyValues keys{{"paratype", type}};
        keys.insert(keys.end(), setpara.begin(), setpara.end());
        keys.emplace_back("paraname", name);
        for (const auto& [k, v] : more)
            keys.emplace_back(k, v);
        return keys;
    };
    const Case cases[] = {
        {"btnAddSport", 2, [this] { choose("cmbTeam_Base", u8("足球")); },
         "是否确定添加【足球】?", "sportnew", {{"sport", "足球"}}, {{"9", ""}}, {}, {}, "ListTeams", "足球(T05)"},
        {"btnAddGrade", 2, [this] { choose("cmbGrade_Base", u8("高中1年级")); },
         "是否确定添加【高中1年级】?", "setpara", setParaKeys("5", "高中1年级", {{"pararemark", ""}}), {{"5", ""}}, {}, {},
         "ListGrades", "高中1年级(4)"},
        {"btnAddClass", 2,
         [this] {
             // The chosen grade travels as pararemark, and the add is followed by two reads, 5
             // without a condition and then 7 with one.
             choose("cmbGrade", u8("初中1年级"));
             // The question repeats the name with its blanks, while the request carries it trimmed
             // as 初一(2)班.
             typeIn("edtClassName", u8("  初一(2)班 "));
         },
         "是否确定添加【  初一(2)班 】?", "setpara", setParaKeys("7", "初一(2)班", {{"pararemark", "初中1年级"}}),
         {{"5", ""}, {"7", " Graduated=0 "}}, {}, {"edtClassName"}, "ListClasses", "初一(2)班(4)"},
        {"btnAddFromCounty", 3, [this] { typeIn("edtFromCounty", u8(" 南门街道")); },
         "是否确定添加【 南门街道】?", "setpara", setParaKeys("1", "南门街道", {{"pararemark", ""}}), {{"1", ""}}, {},
         {"edtFromCounty"}, "ListCounty", "南门街道"},
        {"btnAddQuality", 3, [this] { typeIn("edtQuality", u8("特招")); }, "是否确定添加【特招】?",
         "setpara", setParaKeys("3", "特招", {{"pararemark", ""}}), {{"3", ""}}, {}, {"edtQuality"}, "ListQuality",
         "特招"},
        {"btnAddSubUnit", 3, [this] { typeIn("edtSubUnit", u8("青训部")); }, "是否确定添加【青训部】?",
         "setpara", setParaKeys("2", "青训部", {{"pararemark", ""}}), {{"2", ""}}, {}, {"edtSubUnit"}, "ListUnit2",
         "青训部"},
        {"btnAddTrainingGroup", 4,
         [this] {
             // The team goes along as pararemark. The add is sent under paratype 31, but the list
             // is read back under 32, so the two values must not be merged.
             choose("cmbTeam_TrainingGroup", u8("游泳队"));
             typeIn("edtTrainingGroup", u8("蛙泳组"));
         },
         "是否确定添加【蛙泳组】?", "setpara", setParaKeys("31", "蛙泳组", {{"pararemark", "游泳队"}}), {{"32", ""}}, {},
         {"edtTrainingGroup"}, "ListTrainingGroup", "蛙泳组(4)"},
        // A centre without a team carries no remark at all.
        {"btnAddCoachGroup", 4, [this] { typeIn("edtCoachGroup", u8("综合训练中心")); },
         "是否确定添加【综合训练中心】?", "setpara", setParaKeys("4", "综合训练中心", {}), {{"4", ""}}, {},
         {"edtCoachGroup"}, "ListCoachGroup", "综合训练中心(3)"},
        {"btnAddCoachGroup", 4,
         [this] {
             // A chosen team changes the question to one about linking and adds pararemark to the
             // request. 田径训练中心(1) is in the demo list beforehand, so this add joins a team to an
             // existing centre and the entry's text stays the same.
             choose("cmbTeam_CoachGroup", u8("乒乓球队"));
             typeIn("edtCoachGroup", u8("田径训练中心"));
         },
         "是否确定将【乒乓球队】添加到教练组【田径训练中心】？", "setpara",
         setParaKeys("4", "田径训练中心", {{"pararemark", "乒乓球队"}}), {{"4", ""}}, {}, {"edtCoachGroup"},
         "ListCoachGroup", "田径训练中心(1)"},
        {"btnAddTest", 5,
         [this] {
             // This type needs no team, so the request has no sport key and the reload's condition
             // names the type alone.
             choose("cmbTestType", u8("身体素质"));
             typeIn("edtName_Test", u8("坐位体前屈"));
             // The blanks around the unit are trimmed before sending, so the list shows 【厘米】.
             typeIn("edtUnit_Test", u8(" 厘米 "));
         },
         "是否确定添加【坐位体前屈】?", "testitemnew",
         {{"paratype", "身体素质"}, {"paraname", "坐位体前屈"}, {"unit", "厘米"}}, {{"35", " b.TypeName='身体素质' "}},
         {"edtName_Test", "edtUnit_Test"}, {}, "ListTest", "坐位体前屈(6)【厘米】"},
        {"btnAddTest", 5,
         [this] {
             choose("cmbTestType", u8("专项素质"));
             // With a team, sport comes first in the request and the reload's condition gains a
             // second part. The blank unit is sent empty and shown as 【】. It is not listed under
             // emptied, since the check after No demands text in those fields.
             choose("cmbTeam_Test", u8("田径队"));
             typeIn("edtName_Test", u8("跳高"));
         },
         "是否确定添加【跳高】?", "testitemnew",
         {{"sport", "田径队"}, {"paratype", "专项素质"}, {"paraname", "跳高"}, {"unit", ""}},
         {{"35", " b.TypeName='专项素质'  and c.TeamName='田径队' "}}, {"edtName_Test"}, {}, "ListTest",
         "跳高(6)【】"},
        {"btnAddOutline", 5,
         [this] {
             choose("cmbTeam_Outline", u8("田径队"));
             // The training group travels as pararemark, between the team and the name.
             choose("cmbTrainingGroup", u8("短跑组"));
             typeIn("edtName_Outline", u8("200米"));
             typeIn("edtUnit_Outline", u8("秒"));
         },
         "是否确定添加【200米】?", "outlineitemnew",
         {{"sport", "田径队"}, {"pararemark", "短跑组"}, {"paraname", "200米"}, {"unit", "秒"}},
         {{"36", " c.TeamName='田径队' "}}, {"edtName_Outline", "edtUnit_Outline"}, {}, "ListOutLine", "200米(4)【秒】"},
        {"btnAddOutline", 5,
         [this] {
             // Without a training group the pararemark key is left out altogether. The setpara
             // adds for a course or a county send it empty instead.
             choose("cmbTeam_Outline", u8("游泳队"));
             typeIn("edtName_Outline", u8("踩水"));
         },
         "是否确定添加【踩水】?", "outlineitemnew", {{"sport", "游泳队"}, {"paraname", "踩水"}, {"unit", ""}},
         {{"36", " c.TeamName='游泳队' "}}, {"edtName_Outline"}, {}, "ListOutLine", "踩水(4)【】"},
        {"btnAddCourse", 5, [this] { typeIn("edtCourse", u8("物理")); }, "是否确定添加【物理】?",
         "setpara", setParaKeys("6", "物理", {{"pararemark", ""}}), {{"6", ""}}, {"edtCourse"}, {}, "ListCourse",
         "物理(4)"},
        {"btnAddDeptment", 6,
         [this] {
             typeIn("edtName_Dept", u8("后勤处"));
             // Leader and telephone are sent trimmed as pararemark and addon. After the add just
             // the department's name is cleared, and the other two fields stay filled.
             typeIn("edtLeader_Dept", u8(" 孙主任 "));
             typeIn("edtTele_Dept", u8("010-62345603"));
         },
         "是否确定添加【后勤处】?", "setpara",
         setParaKeys("37", "后勤处", {{"pararemark", "孙主任"}, {"addon", "010-62345603"}}), {{"37", ""}},
         {"edtName_Dept"}, {"edtLeader_Dept", "edtTele_Dept"}, "ListDeptment", "后勤处(3)"},
        {"btnAddAward", 6,
         [this] {
             typeIn("edtAwardContent", u8("市文明单位"));
             typeIn("edtAwardOrg", u8("示范市政府"));
             // The date is sent as year-month-day text in addon, here 2024-03-08.
             pickDate("edtAwardDate", QDate(2024, 3, 8));
         },
         "是否确定添加【市文明单位】?", "setpara",
         setParaKeys("38", "市文明单位", {{"pararemark", "示范市政府"}, {"addon", "2024-03-08"}}), {{"38", ""}},
         {"edtAwardContent"}, {"edtAwardOrg"}, "ListAward", "市文明单位(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.question);
        // The expected numbers depend on what the database already holds. Both new test items get
        // (6), and both new outline items get (4), because each case starts from the same copy.
        restart();
        showTab(c.tab);
        c.fill();
        // Choosing a type or a team reloads lists by itself. Those requests must not be counted
        // with the add's.
        forget();

        // No sends nothing and changes nothing.
        DialogService::PushAnswer(DialogService::No);
        click(c.button);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.question)});
        EXPECT_TRUE(schoolCalls().empty());
        // The inputs have to survive a No, because the second click below works on them without
        // filling them in again.
        for (const char* name : c.emptied)
            EXPECT_FALSE(control<QLineEdit>(name)->text().isEmpty()) << name;

        forget();
        DialogService::PushAnswer(DialogService::Yes);
        click(c.button);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.question)});
        // Filtering by the add's functitle keeps the list reads that follow it out of the count.
        const auto adds = schoolCalls(c.functitle);
        ASSERT_EQ(adds.size(), 1u);
        const std::vector<std::string> keys = adds[0].keys();
        const std::vector<std::string> head = {"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid"};
        // Guards the slice of six keys below against a shorter request.
        ASSERT_GE(keys.size(), head.size());
        EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6), head);
        EXPECT_EQ(adds[0].value("orgid"), "DEMO01");
        EXPECT_EQ(adds[0].value("mstaffid"), "S0002");
        EXPECT_EQ(adds[0].value("functionpass"), DM->Login.functionpass.toStdString());
        EXPECT_EQ(adds[0].value("schoolid"), "SCH01");
        // Compares names, values and order at once, so a key sent in excess or left out fails as
        // well.
        EXPECT_EQ(keysAfterSchool(adds[0]), c.keys);
        EXPECT_EQ(reloads(), c.reloads);
        for (const char* name : c.emptied)
            EXPECT_TRUE(control<QLineEdit>(name)->text().isEmpty()) << name;
        for (const char* name : c.kept)
            EXPECT_FALSE(control<QLineEdit>(name)->text().isEmpty()) << name;
        // The bracketed number does not come from the input, so finding the full text shows that
        // the list was read back after the add.
        EXPECT_TRUE(listTexts(control<TItemListView>(c.list)).contains(u8(c.shown)))
            << listTexts(control<TItemListView>(c.list)).join(',').toStdString();
    }
}

// Leaves out one input at a time and checks which message appears. Where several are missing, the
// expected message also fixes the order of the page's checks.
TEST_F(CatalogueAddsTest, AMissingInputShowsItsMessageAndSendsNothing)
{
    using Fill = std::function<void()>;
    struct Case {
        const char* button;
        int tab;
        Fill fill;
        const char* message;  // "" for none
    };
    const Fill nothing = [] {};
    // The lambda copies the two pointers and not the texts. That holds because the callers pass
    // string literals, which last as long as the program.
    auto typed = [this](const char* name, const char* text) {
        return [this, name, text] { typeIn(name, u8(text)); };
    };
    const Case cases[] = {
        {"btnAddSport", 2, nothing, ""},
        {"btnAddGrade", 2, nothing, "请选择年级！"},
        {"btnAddClass", 2, typed("edtClassName", "一班"), "请选择年级！"},
        {"btnAddClass", 2, [this] { choose("cmbGrade", u8("初中1年级")); }, "请输入班级名称！"},
        {"btnAddClass", 2,
         [this] {
             choose("cmbGrade", u8("初中1年级"));
             // Blanks alone count as no name, so the message is the same as for an empty field.
             typeIn("edtClassName", u8("   "));
         },
         "请输入班级名称！"},
        {"btnAddFromCounty", 3, nothing, "请输入要添加的下属行政区名称！"},
        {"btnAddFromCounty", 3, typed("edtFromCounty", "  "), "请输入要添加的下属行政区名称！"},
        {"btnAddQuality", 3, typed("edtQuality", " "), "请输入要添加的学生类别名称！"},
        {"btnAddSubUnit", 3, typed("edtSubUnit", "   "), "请输入要添加的二级单位名称！"},
        {"btnAddTrainingGroup", 4, typed("edtTrainingGroup", "蛙泳组"), "请选择队伍！"},
        {"btnAddTrainingGroup", 4,
         [this] {
             choose("cmbTeam_TrainingGroup", u8("游泳队"));
             typeIn("edtTrainingGroup", u8("  "));
         },
         "请输入训练组别名称！"},
        {"btnAddCoachGroup", 4, typed("edtCoachGroup", "  "), "请输入教练组名称！"},
        {"btnAddTest", 5, typed("edtName_Test", "跳高"), "请选择测试类别！"},
        {"btnAddTest", 5,
         [this] {
             // Type and name are given and the team is missing. The case with 身体素质 is asked for
             // its name instead, so the team is demanded for 专项素质 and not for that type.
             choose("cmbTestType", u8("专项素质"));
             typeIn("edtName_Test", u8("跳高"));
         },
         "请选择测试队伍！"},
        {"btnAddTest", 5, [this] { choose("cmbTestType", u8("身体素质")); }, "请输入测试项名称！"},
        {"btnAddTest", 5,
         [this] {
             choose("cmbTestType", u8("专项素质"));
             choose("cmbTeam_Test", u8("田径队"));
             typeIn("edtName_Test", u8("  "));
         },
         "请输入测试项名称！"},
        {"btnAddOutline", 5, typed("edtName_Outline", "200米"), "请选择测试队伍！"},
        {"btnAddOutline", 5,
         [this] {
             // No training group is chosen either, yet the message is about the name: the group is
             // optional, as the add of 踩水 shows.
             choose("cmbTeam_Outline", u8("田径队"));
             typeIn("edtName_Outline", u8(" "));
         },
         "请输入测试项名称！"},
        {"btnAddCourse", 5, typed("edtCourse", "  "), "请输入课程名称！"},
        {"btnAddDeptment", 6, typed("edtLeader_Dept", "孙主任"), "请输入部门名称！"},
        {"btnAddDeptment", 6, typed("edtName_Dept", "后勤处"), "请输入部门负责人姓名！"},
        {"btnAddDeptment", 6,
         [this] {
             // The panel checks name, leader and telephone in this order. With the first two
             // filled, the blank telephone is what remains to be reported.
             typeIn("edtName_Dept", u8("后勤处"));
             typeIn("edtLeader_Dept", u8("孙主任"));
             typeIn("edtTele_Dept", u8("  "));
         },
         "请输入部门负责人电话！"},
        {"btnAddAward", 6, typed("edtAwardOrg", "示范市政府"), "请输入获奖内容！"},
        {"btnAddAward", 6, typed("edtAwardContent", "市文明单位"), "请输入颁奖单位！"},
        {"btnAddAward", 6,
         [this] {
             // Content and awarding body are checked before the date, so both must be filled for
             // the date's message to appear.
             typeIn("edtAwardContent", u8("市文明单位"));
             typeIn("edtAwardOrg", u8("示范市政府"));
             // The user empties the date field.
             auto* date = control<TOptionalDateEdit>("edtAwardDate");
             enterField("edtAwardDate");
             QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(date, Qt::Key_Backspace);
             QTest::keyClick(date, Qt::Key_Return);
             // The field starts with a day already in it. Were it still filled, the add would pass
             // the check that this case is about.
             ASSERT_TRUE(date->isEmpty());
         },
         "请输入获奖时间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.message);
        restart();
        showTab(c.tab);
        c.fill();
        forget();
        // A Yes is ready although no question is expected. An add that slipped past its check
        // would be confirmed and sent, and both comparisons below would catch it.
        DialogService::PushAnswer(DialogService::Yes);
        click(c.button);
        // An empty message means that no box at all may appear, which is the case for adding a
        // sport without a choice.
        EXPECT_EQ(DialogService::ShownTexts(), *c.message ? QStringList{u8(c.message)} : QStringList());
        EXPECT_TRUE(schoolCalls().empty());
    }
}

// The seven buttons differ by their Tag and text. The test ties both to the question and to the
// paraid that is sent.
TEST_F(CatalogueAddsTest, TheLevelButtonsSendTheirTagAndAskWithTheirText)
{
    const char* const texts[] = {"添加幼儿园班级",   "添加小学年级班级", "添加初中年级班级", "添加高中年级班级",
                                 "添加中专年级班级", "添加大专年级班级", "添加大学年级班级"};
    // There is no restart between the levels, so the grades and classes pile up and can be checked
    // together after the loop.
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        const std::string name = "btnAddGrade" + std::to_string(level);
        auto* button = control<QPushButton>(name.c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), u8(texts[level]));
        EXPECT_EQ(button->property("Tag").toInt(), level);
        // Drops the question and requests of the level before, which would otherwise be counted
        // again.
        forget();
        DialogService::PushAnswer(DialogService::Yes);
        click(name.c_str());
        const QString question = u8("是否确定要【") + u8(texts[level]) + u8("】?");
        ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
        // The first text must be the question. Later texts are not compared, so a message
        // following it does not fail the test.
        EXPECT_EQ(DialogService::ShownTexts().first(), question);
        const auto adds = schoolCalls("setgradeclass");
        ASSERT_EQ(adds.size(), 1u);
        // paraid is the sole key after schoolid, so the level's number is what tells the server
        // which button was pressed.
        EXPECT_EQ(keysAfterSchool(adds[0]), (KeyValues{{"paraid", std::to_string(level)}}));
    }
    // The demo's base grades are of the primary, junior and senior levels: those came with their classes.
    EXPECT_TRUE(listTexts(page->ListGrades).contains(u8("小学1年级(4)")));
    EXPECT_TRUE(listTexts(page->ListClasses).contains(u8("高中3年级1班(15)")))
        << listTexts(page->ListClasses).join(',').toStdString();
}

// The name passes the page's own checks and is turned down by the server, so the refusal arrives
// after the user has said Yes.
TEST_F(CatalogueAddsTest, ARefusedAddShowsTheServersTextAndKeepsListAndInput)
{
    showTab(3);
    const QStringList before = listTexts(page->ListQuality);
    typeIn("edtQuality", u8("在训"));
    forget();
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAddQuality");
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("是否确定添加【在训】?"), u8("该名称已存在！")}));
    // A refused add reads no list again, and the typed name stays for the user to correct.
    EXPECT_TRUE(schoolCalls("paralist").empty());
    EXPECT_EQ(page->edtQuality->text(), u8("在训"));
    EXPECT_EQ(listTexts(page->ListQuality), before);
}

TEST_F(CatalogueAddsTest, WithoutAChosenSchoolNoAddAsksOrSends)
{
    // The page is opened again under another userflag and then has no chosen school, which is
    // asserted before going on.
    DM->Login.userflag = 20;
    page->OpenSchoolPara();
    ASSERT_EQ(page->cmbSchools->currentIndex(), -1);
    // With the text fields filled, an add that ignored the missing school would get as far as a
    // question or another message and be noticed below.
    for (QLineEdit* edit : {page->edtClassName, page->edtFromCounty, page->edtQuality, page->edtSubUnit,
                            page->edtTrainingGroup, page->edtCoachGroup, page->edtName_Test, page->edtName_Outline,
                            page->edtCourse, page->edtName_Dept, page->edtLeader_Dept, page->edtTele_Dept,
                            page->edtAwardContent, page->edtAwardOrg})
        edit->setText(u8("名称"));
    forget();
    for (const char* button : {"btnAddSport", "btnAddGrade0", "btnAddGrade1", "btnAddGrade2", "btnAddGrade3",
                               "btnAddGrade4", "btnAddGrade5", "btnAddGrade6", "btnAddGrade", "btnAddClass",
                               "btnAddFromCounty", "btnAddQuality", "btnAddSubUnit", "btnAddTrainingGroup",
                               "btnAddCoachGroup", "btnAddTest", "btnAddOutline", "btnAddCourse", "btnAddDeptment",
                               "btnAddAward"}) {
        // A waiting Yes would let a wrongly asked question run on to its request, so both checks
        // after the loop have something to catch.
        DialogService::PushAnswer(DialogService::Yes);
        click(button);
    }
    // Checked once after the loop, because shown texts and requests add up over the twenty
    // buttons.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(schoolCalls().empty());
}

TEST_F(CatalogueAddsTest, TheTestTypeAndTeamNarrowTheTestList)
{
    showTab(5);
    EXPECT_TRUE(page->cmbTeam_Test->isEnabled());
    forget();
    choose("cmbTestType", u8("专项素质"));
    // Conditions are compared character by character, including the blanks at both ends.
    EXPECT_EQ(reloads(), (KeyValues{{"35", " b.TypeName='专项素质' "}}));
    EXPECT_EQ(listTexts(page->ListTest), (QStringList{u8("100米跑(4)【秒】"), u8("50米自由泳(5)【秒】")}));
    EXPECT_TRUE(page->cmbTeam_Test->isEnabled());
    EXPECT_EQ(page->cmbTeam_Test->currentIndex(), -1);

    forget();
    choose("cmbTeam_Test", u8("游泳队"));
    // Two parts are strung together, " b.TypeName='专项素质' " and " and c.TeamName='游泳队' ", hence the
    // two blanks before "and".
    EXPECT_EQ(reloads(), (KeyValues{{"35", " b.TypeName='专项素质'  and c.TeamName='游泳队' "}}));
    EXPECT_EQ(listTexts(page->ListTest), (QStringList{u8("50米自由泳(5)【秒】")}));

    // Another type empties and locks the team choice.
    forget();
    choose("cmbTestType", u8("身体素质"));
    EXPECT_EQ(reloads(), (KeyValues{{"35", " b.TypeName='身体素质' "}}));
    EXPECT_EQ(listTexts(page->ListTest), (QStringList{u8("30米跑(2)【秒】"), u8("立定跳远(3)【米】")}));
    // The team chosen for the type before must go, or its condition would narrow a type that has
    // no teams.
    EXPECT_EQ(page->cmbTeam_Test->currentIndex(), -1);
    EXPECT_FALSE(page->cmbTeam_Test->isEnabled());
}

TEST_F(CatalogueAddsTest, ATeamWithoutATestTypeListsEveryTestItem)
{
    showTab(5);
    forget();
    choose("cmbTeam_Test", u8("田径队"));
    // Without a type the team is left out of the condition too, so the read is unrestricted and
    // brings the five items of the demo.
    EXPECT_EQ(reloads(), (KeyValues{{"35", ""}}));
    EXPECT_EQ(page->ListTest->count(), 5);
}

TEST_F(CatalogueAddsTest, TheOutlineTeamNarrowsTheListAndRefillsTheGroups)
{
    showTab(5);
    forget();
    choose("cmbTeam_Outline", u8("田径队"));
    EXPECT_EQ(reloads(), (KeyValues{{"36", " c.TeamName='田径队' "}}));
    EXPECT_EQ(listTexts(page->ListOutLine), (QStringList{u8("100米(1)【秒】"), u8("800米(2)【分:秒】")}));
    // The choice of a team also refills the training groups, through a query of its own beside the
    // reload of the list.
    const auto queries = server().requests("APP_Open_Sql");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].sqlText,
              "select * from School..Info_TeamGroup a left outer join school..Info_team b on a.SchoolID=b.SchoolID "
              "and a.TeamID=b.TeamID where a.SchoolID='SCH01' and b.TeamName='田径队' order by a.GroupName");
    EXPECT_EQ(page->cmbTrainingGroup->count(), 2);
    // The rows keep the order in which the query returns them, sorted by GroupName.
    EXPECT_EQ(page->cmbTrainingGroup->itemText(0), u8("中长跑组"));
    EXPECT_EQ(page->cmbTrainingGroup->itemText(1), u8("短跑组"));
    // No group is preselected after the refill, so an add sends one just when the user picks it.
    EXPECT_EQ(page->cmbTrainingGroup->currentIndex(), -1);
}

TEST_F(CatalogueAddsTest, ANameWithAQuoteStaysOneLiteralInEveryCondition)
{
    // A team list with a quote in a name, as the tab-2 reload brings it.
    showTab(3);
    server().answerOnce(Role::Org, "Interface_School_Function",
                        Reply::rows(parsedJson(R"([{"schoolid":"SCH01","paraid":"T09","paraname":"O'Neil队"}])"), 8),
                        "paralist");
    // A tab reads its lists when it comes forward, and the page opens on tab 2. The detour over
    // tab 3 makes this step reload the teams and take the prepared answer.
    showTab(2);
    // A single entry shows that the prepared list has arrived and replaced the demo's teams.
    ASSERT_EQ(page->cmbTeam_Outline->count(), 1);
    showTab(5);
    forget();
    chooseItem("cmbTeam_Outline", 0);
    // The quote is doubled as SQL requires, so O'Neil队 becomes 'O''Neil队' and does not end the
    // literal early.
    EXPECT_EQ(reloads(), (KeyValues{{"36", " c.TeamName='O''Neil队' "}}));
    const auto queries = server().requests("APP_Open_Sql");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NE(queries[0].sqlText.find("b.TeamName='O''Neil队' "), std::string::npos) << queries[0].sqlText;
    forget();
    choose("cmbTestType", u8("专项素质"));
    chooseItem("cmbTeam_Test", 0);
    // The type's choice sent a reload of its own before, so the team's is the last one.
    EXPECT_EQ(reloads().back(), (std::pair<std::string, std::string>{"35", " b.TypeName='专项素质'  and c.TeamName='O''Neil队' "}));
}

TEST_F(CatalogueAddsTest, TheCentreShortcutsCopyTheNameAndClearTheTeam)
{
    showTab(4);
    ASSERT_EQ(listTexts(page->ListCoachGroup), (QStringList{u8("田径训练中心(1)"), u8("水上训练中心(2)")}));
    // The click is sent to the top-level window with mapped coordinates, so Qt itself finds the
    // widget under the point, as with a real mouse.
    auto doubleClick = [](QWidget* control, const QPoint& at) {
        QWidget* window = control->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
    };
    // An item view receives its mouse events on the viewport, and visualItemRect gives positions
    // in the viewport's coordinates.
    QWidget* viewport = page->ListCoachGroup->viewport();
    // Nothing chosen yet: a double-click below the entries copies nothing.
    doubleClick(viewport, QPoint(20, viewport->height() - 5));
    EXPECT_TRUE(page->edtCoachGroup->text().isEmpty());

    const QRect second = page->ListCoachGroup->visualItemRect(page->ListCoachGroup->item(1));
    doubleClick(viewport, QPoint(second.left() + 20, second.center().y()));
    // The name is copied without the bracketed number, so 水上训练中心(2) becomes 水上训练中心.
    EXPECT_EQ(page->edtCoachGroup->text(), u8("水上训练中心"));

    choose("cmbTeam_CoachGroup", u8("游泳队"));
    // A team must really be chosen here, or the cleared index after the double-click would prove
    // nothing.
    ASSERT_EQ(page->cmbTeam_CoachGroup->currentIndex(), 1);
    QWidget* box = page->cmbTeam_CoachGroup;
    doubleClick(box, QPoint(20, box->height() / 2));
    EXPECT_EQ(page->cmbTeam_CoachGroup->currentIndex(), -1);
    // The double-click clears the choice and leaves the four teams in the box.
    EXPECT_EQ(page->cmbTeam_CoachGroup->count(), 4);

    // The copied name goes again with the other team: a second link of the same centre.
    choose("cmbTeam_CoachGroup", u8("篮球队"));
    forget();
    DialogService::PushAnswer(DialogService::Yes);
    click("btnAddCoachGroup");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定将【篮球队】添加到教练组【水上训练中心】？")});
    // The item is fetched again after the add, since the list was reloaded. Its detail now names
    // both teams, while the centre remains one entry.
    EXPECT_EQ(TDM::ListItemDetail(page->ListCoachGroup->item(1)), u8("游泳、篮球队"));
}

TEST_F(CatalogueAddsTest, TheTabButtonsBringTheirTabsForwardOnce)
{
    // The day is prepared before the tabs are opened, so the page's request for it meets this
    // answer.
    server().answerOnce(Role::Central, "Interface_Common_Function_Portal", Reply::rows(parsedJson(R"([{"datetimestr":"2024-06-30"}])"), 8),
                        "datetime");
    // The tab number is the index here as well. The first two entries stay null because the loop
    // uses 2 to 6.
    QWidget* const tabs[] = {nullptr, nullptr, page->tabSchoolPara2, page->tabSchoolPara3, page->tabSchoolPara4,
                             page->tabSchoolPara5, page->tabSchoolPara6};
    // Tab 2 is in front when the page opens, so it comes last, after another tab has taken its
    // place.
    for (const int tab : {3, 4, 5, 6, 2}) {
        SCOPED_TRACE(tab);
        forget();
        showTab(tab);
        EXPECT_EQ(page->TabControl1->currentWidget(), tabs[tab]);
        EXPECT_FALSE(reloads().empty());
        forget();
        showTab(tab);
        // Pressing the button of the tab already in front reads nothing again.
        EXPECT_TRUE(reloads().empty());
    }
    // The award date starts at the server's day.
    EXPECT_EQ(page->edtAwardDate->dateText(), "2024-06-30");
}

}  // namespace catalogue_add_tests
