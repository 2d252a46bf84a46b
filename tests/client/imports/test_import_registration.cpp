// The athlete registration import against the stand-in: the mode by the
// file name, the title words and column kinds, the row values and the two
// requests, read back as the server received them.
#include "ImportTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

#include <QDir>

using devserver::Reply;
using devserver::Role;
using importtest::u8;

namespace {

// Tests tell the two requests apart by these names: a registration or training list sends the
// first with functype 11, a withdrawal list sends the second with functype 10.
constexpr const char* kRegMethod = "Interface_Athlete_Info_Function";
constexpr const char* kRegFlagMethod = "Interface_Athlete_Flags_Function";

// The question about a failed row is the server's error text followed by this tail. Tests compare
// the whole string, so the \r breaks and the space before the final "。" count too.
const char* const kRegQuestionTail = "\r\r运动员信息添加失败，是否终止导入进程？\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。";

// The registration request's keys in their order, for a row without an
// identity number and an athlete type other than 12.
const std::vector<std::string> kRegistrationKeys = {
    "orgid", "userid", "mstaffid", "functionpass", "functype", "sourcemode", "type", "unit", "sport", "unit2",
    "name", "idcard", "birth", "gender", "adress", "school", "schoolenrollid", "schooltime", "trainingtime",
    "coach", "schoolgrade", "policestation", "native", "householdno", "familyaddress", "parentname", "parentunit",
    "parenttele", "fromcounty", "quality", "trainingstart", "trainingend", "remark", "nation", "doubleunit",
    "agreementunit", "agreementratio", "enrollid", "nonlocalflag", "result", "rankno", "partner", "functitle"};

// Takes the keys by value, so the shared constant stays as it is. Each name must be in the list:
// find() would otherwise give end(), which erase() must not be handed. One occurrence is removed
// per name.
std::vector<std::string> regKeysWithout(std::vector<std::string> keys, std::initializer_list<const char*> gone)
{
    for (const char* g : gone)
        keys.erase(std::find(keys.begin(), keys.end(), std::string(g)));
    return keys;
}

// Puts key directly in front of before, keeping the rest of the order. With "schoolenrollid" and
// "schoolreg" the result reads school, schoolreg, schoolenrollid. If before is not in the list,
// find() gives end() and the key is appended.
std::vector<std::string> regKeysInserting(std::vector<std::string> keys, const char* before, const char* key)
{
    keys.insert(std::find(keys.begin(), keys.end(), std::string(before)), key);
    return keys;
}

// Shared start for the import tests with scripted answers: a signed-in session, and a standing
// success answer for both requests that a test can override for single rows with answerOnce.
class RegistrationImportTest : public ImportTest {
protected:
    // The base setup runs first, since the session and the server are used right after it. An
    // orgfunctype of 3 with an empty schoolid is the plain case that adds no conditional key;
    // tests that need 6 or a school id set them themselves.
    void SetUp() override
    {
        ImportTest::SetUp();
        signInToImport();
        DM->Login.orgfunctype = 3;
        DM->Login.schoolid.clear();
        // The title given with the answer is the value the registration request is expected to
        // carry as functitle. The withdrawal request has no such key, so its answer is set without
        // one.
        server().answer(Role::Org, kRegMethod, Reply(), "athletereg");
        server().answer(Role::Org, kRegFlagMethod, Reply());
        // Tests read shown() by position and size, so texts put up during sign-in must be gone
        // before the import starts.
        DialogService::ClearShownTexts();
    }

    // The Yes has to be queued before the call, because the confirmation is asked and answered
    // inside it. It covers that one dialog; a test that expects the failure question queues its
    // own answers. The default type 11 is one that requires a unit column.
    int importYes(const QString& path, int athleteType = 11)
    {
        DialogService::PushAnswer(DialogService::Yes);
        return DM->ImportAthleteRegistration(path, DM->Login.orgid, status.get(), QString(), athleteType);
    }

    // The requests come back in the order they were received, so tests match them to sheet rows by
    // index. They add up until clearRequests(), which is why the loops call it for each case.
    std::vector<devserver::RecordedRequest> registrations() { return server().requests(kRegMethod); }
    std::vector<devserver::RecordedRequest> withdrawals() { return server().requests(kRegFlagMethod); }

    // Counts the SQL requests that mention FunctionPass, as other queries go through the same
    // method. A confirmed run makes two such reads, a declined one makes one.
    int functionPassReads()
    {
        int n = 0;
        for (const auto& r : server().requests("APP_Open_Sql"))
            n += r.sqlText.find("FunctionPass") != std::string::npos ? 1 : 0;
        return n;
    }
};

// The mode comes from the file name alone, in the table's order; the
// confirmation names it.
TEST_F(RegistrationImportTest, TheFileNameChoosesTheMode)
{
    // Each case gives the file path, the method that must receive the row and the title the
    // confirmation must show. The last three put a mode word in the folder that contradicts the
    // file name, so a search over the whole path would fail them.
    struct Case {
        const char* path;
        const char* method;
        const char* title;
    } cases[] = {
        {"运动员注册名单.xlsx", kRegMethod, "运动员注册名单"},
        {"新增集训名单.xlsx", kRegMethod, "运动员集训名单（新增集训）"},
        {"集训名单.xlsx", kRegMethod, "运动员注册名单"},
        {"集训退训名单.xlsx", kRegMethod, "运动员注册名单"},  // "集训" wins over "退训"
        {"新集训退役名单.xlsx", kRegMethod, "运动员集训名单（新增集训）"},
        {"退训名单.xlsx", kRegFlagMethod, "运动员退训退役名单"},
        {"运动员退役注册名单.xlsx", kRegFlagMethod, "运动员退训退役名单"},
        // Folder words count for nothing.
        {"新建文件夹/集训名单.xlsx", kRegMethod, "运动员注册名单"},
        {"退役/运动员注册名单.xlsx", kRegMethod, "运动员注册名单"},
        {"新集训/退训名单.xlsx", kRegFlagMethod, "运动员退训退役名单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QString path = book(u8(c.path), {{"姓名", "单位", "项目", "身份证号"}, {"张三", "某队", "田径", "110101200001011234"}});
        EXPECT_EQ(importYes(path), 0);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
        // The opposite request must stay empty, so a file that went out in both modes would fail
        // here although the expected request arrived.
        const auto other = std::string(c.method) == kRegMethod ? withdrawals() : registrations();
        EXPECT_TRUE(other.empty());
        const auto sent = server().requests(c.method);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("idcard"), "110101200001011234");
        // The new-training mode shares functype 11 with the plain registration; what sets it apart
        // in this test is the confirmation title.
        EXPECT_EQ(sent[0].value("functype"), std::string(c.method) == kRegMethod ? "11" : "10");
    }
}

// Every kind of the column table, one title each: the key that carries the
// title's column. Athlete type 12, so that both school keys are sent.
TEST_F(RegistrationImportTest, EachTitleFillsItsKey)
{
    // The test finds a column by its value, so "V" works because no other cell of the row holds
    // it. The gender titles need 男 or 女 instead, since other text would be sent as an empty
    // gender.
    struct Case {
        const char* title;
        const char* key;  // "" : no key carries the column
        const char* value = "V";
        const char* expected = nullptr;  // the value when not given
    } cases[] = {
        {"Name", "name"},
        {"代表单位", "unit"},
        {"unit", "unit"},
        {"注册机构", "unit"},
        {"单位名称", ""},
        {"家长性别", "gender", "男"},
        {"Gender", "gender", "女"},
        {"出生日期", "birth"},
        {"出生年份", "birth"},
        {"出生年月", "birth"},
        {"Birthday", "birth"},
        {"生日", "birth"},
        {"比赛项目", "sport"},
        {"Sport", "sport"},
        {"项目成绩", "result"},  // a result title is the result
        {"身份证号码", "idcard"},
        {"IDCard", "idcard"},
        {"ID Card", ""},
        {"身份证地址", ""},  // an address is no identity number
        {"身份证住址", ""},
        {"注册证号", "enrollid"},
        {"注册号", "enrollid"},
        {"EnrollID", "enrollid"},
        {"SchoolEnrollID", "schoolenrollid"},
        {"出生地", "adress"},
        {"Local", "adress"},
        {"NonLocal", "nonlocalflag"},
        {"选送学校", "school"},
        {"输送学校", "school"},
        {"选送教练", ""},
        {"输送教练", ""},
        {"就读学校", "schoolreg"},
        {"训练单位", "schoolreg"},
        {"从训单位", "schoolreg"},
        {"学校", "schoolreg"},
        {"体校", "schoolreg"},
        {"教练", "coach"},
        {"带训教练", "coach"},
        {"教练员", ""},
        {"从训时间", "trainingtime"},
        {"从训", "trainingtime"},
        {"入校时间", "schooltime"},
        {"所在年级", "schoolgrade"},
        {"派出所", "policestation"},
        {"发证机关", "policestation"},
        {"户口本号", "householdno"},
        {"籍贯", "native"},
        {"民族", "nation"},
        {"学籍档案号", "schoolenrollid"},
        {"学籍号", "schoolenrollid"},
        {"集训开始日期", "trainingstart"},
        {"集训起始", "trainingstart"},
        {"集训截止", "trainingend"},
        {"集训结束日期", "trainingend"},
        {"选送地区", "fromcounty"},
        {"选送乡镇", "fromcounty"},
        {"输送单位", "fromcounty"},
        {"输出单位", "fromcounty"},
        {"运动员类别", "quality"},
        {"分类", "quality"},
        {"训练阶段", "quality"},
        {"家长姓名", "parentname"},
        {"监护人", "parentname"},
        {"家长单位", "parentunit"},
        {"监护人单位", "parentunit"},
        {"家长电话", "parenttele"},
        {"家长手机", "parenttele"},
        {"监护人电话", "parenttele"},
        {"监护人手机", "parenttele"},
        {"联系电话", "parenttele"},
        {"联系方式", "parenttele"},
        {"家庭住址", "familyaddress"},
        {"联合单位", "agreementunit"},
        {"协议单位", "agreementunit"},
        {"Agreement", "agreementunit"},
        {"双计", "doubleunit"},
        {"DoubleUnit", "doubleunit"},
        {"双计单位", ""},
        {"协议比列", "agreementunit"},  // "协议" comes first
        {"比列", "agreementratio"},
        {"AgreementRatio", "agreementratio"},
        {"Ratio", "agreementratio"},
        {"县区", "unit2"},
        {"区县", "unit2"},
        {"县、区", "unit2"},
        {"区、县", "unit2"},
        {"二级单位", "unit2"},
        {"County", "unit2"},
        {"外地", "nonlocalflag"},
        {"省外", "nonlocalflag"},
        {"属性", "nonlocalflag"},
        {"新人", "nonlocalflag"},
        {"成绩", "result"},
        {"成绩备注", "result"},
        {"Result", "result"},
        {"配对", "partner"},
        {"标识", "partner"},
        {"替补", "partner"},
        {"Partner", "partner"},
        {"备注", "remark"},
        {"说明", "remark"},
        {"Remark", "remark"},
        {"备注说明", ""},
        {"姓 名", ""},
        {"\u3000姓名", ""},
        {" 籍贯 ", "native"},  // trimming takes the spaces
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        server().clearRequests();
        // The title under test is always column 4, behind the three required ones. Where it is of
        // the same kind as one of those, the later column wins: for "代表单位" the unit is sent as "V"
        // and not as 某队.
        const QString path =
            book(QStringLiteral("运动员注册名单%1.xlsx").arg(++n), {{"姓名", "单位", "项目", c.title}, {"张三", "某队", "田径", c.value}});
        EXPECT_EQ(importYes(path, 12), 0);
        const auto sent = registrations();
        ASSERT_EQ(sent.size(), 1u);
        const std::string expected = c.expected ? c.expected : c.value;
        // Gathers all keys holding the value and compares the whole list, so a column sent under
        // two keys fails just like one sent under none or under the wrong one.
        std::vector<std::string> holding;
        for (const std::string& k : sent[0].keys())
            if (sent[0].value(k) == expected)
                holding.push_back(k);
        // With an empty key nothing may carry the column. The holding.front() in that branch is
        // evaluated only when the expectation fails, which is when the list has an element.
        if (*c.key)
            EXPECT_EQ(holding, std::vector<std::string>{c.key});
        else
            EXPECT_TRUE(holding.empty()) << holding.front();
        // The key rankno is part of the request, yet none of the titles above fills it.
        EXPECT_EQ(sent[0].value("rankno"), "");
    }
}

// Of two titles of one kind the later column wins; a later "身份证地址"
// no longer takes the identity number's place.
TEST_F(RegistrationImportTest, TheLaterTitleOfAKindWinsButAnAddressIsNoIdentityNumber)
{
    // Columns 4 and 5 are both sport titles, so 田径 replaces 旧. Column 6 begins with the identity
    // number's word; if it were taken as that kind, idcard would be sent as 某街1号.
    const QString path = book(u8("运动员注册名单.xlsx"), {{"姓名", "单位", "身份证号", "项目", "比赛项目", "身份证地址"},
                                                          {"张三", "某队", "110101200001011234", "旧", "田径", "某街1号"}});
    EXPECT_EQ(importYes(path), 0);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("idcard"), "110101200001011234");
    EXPECT_EQ(sent[0].value("sport"), "田径");
}

// The title row: one title word is enough, "序号" is none, a cell beginning
// with "~~" makes no title row but maps its column.
TEST_F(RegistrationImportTest, TheTitleRowAndItsRefusals)
{
    // Two different refusals: this one when no title row is found in the searched area, the next
    // when a row was taken as the title row but lacks a required column.
    const QString noTitle = u8("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、单位、项目等）等字样");
    const QString missing = u8("缺少必要的数据列（姓名、单位、项目等），无法导入！");
    // The message field holds a short key, not the text: "notitle" or "missing". In "captionword"
    // the caption in row 1 contains 学校, which is a title word, so that row is taken as the title
    // row and its one column is not enough. The caption in "caption" has no such word and is
    // passed over.
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> rows;
        const char* message;  // "" : the row "张三" is sent
    } cases[] = {
        {"caption", {{"2024年度运动员注册名单"}, {"姓名", "单位", "项目"}, {"张三", "某队", "田径"}}, ""},
        {"captionword", {{"某某学校运动员注册名单"}, {"姓名", "单位", "项目"}, {"张三", "某队", "田径"}}, "missing"},
        {"numbers", {{"序号", "NO", "编号"}, {"姓名", "单位", "项目"}, {"张三", "某队", "田径"}}, ""},
        {"tilde", {{"~~项目", "~~姓名"}, {"姓名", "单位", "~~项目"}, {"张三", "某队", "田径"}}, ""},
        {"none", {{"甲", "乙"}, {"张三", "某队", "田径"}}, "notitle"},
        // Only columns 1 to 10 of rows 1 to 10 can hold the title row's word.
        {"column11", {{"", "", "", "", "", "", "", "", "", "", "姓名"}, {"张三", "某队", "田径"}}, "notitle"},
        {"row11", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {"甲"}, {"姓名", "单位", "项目"}, {"张三", "某队", "田径"}}, "notitle"},
        {"row10", {{}, {}, {}, {}, {}, {}, {}, {}, {"甲"}, {"姓名", "单位", "项目"}, {"张三", "某队", "田径"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QString path = workbookPath(u8("运动员注册名单-") + c.name + ".xlsx");
        {
            XlsxMaker maker(path);
            // Indexes start at 0 and sheet rows and columns at 1, hence the + 1. Empty strings are
            // not written at all, so in "column11" the first row has a single cell, in column 11.
            for (size_t r = 0; r < c.rows.size(); ++r)
                for (size_t k = 0; k < c.rows[r].size(); ++k)
                    if (*c.rows[r][k])
                        maker.Text(int(r) + 1, int(k) + 1, u8(c.rows[r][k]));
            // The workbook is closed and the maker destroyed at the end of this block, before the
            // bytes are read and the import opens the file.
            ASSERT_TRUE(maker.Close());
        }
        // A run can write status texts into the workbook, so the bytes are kept to show that a
        // refused one is left exactly as it was.
        const QByteArray before = importtest::FileBytes(path);
        const std::string message = c.message;
        if (message.empty()) {
            EXPECT_EQ(importYes(path), 0);
            ASSERT_EQ(registrations().size(), 1u);
            EXPECT_EQ(registrations()[0].value("sport"), "田径");
        } else {
            // No answer is queued because the refusal comes before the confirmation. The next
            // check proves it: the refusal is the one text shown.
            EXPECT_EQ(DM->ImportAthleteRegistration(path, "ORG1", status.get(), QString(), 11), -1);
            EXPECT_EQ(shown(), QStringList{message == "missing" ? missing : noTitle});
            EXPECT_TRUE(registrations().empty());
            EXPECT_EQ(importtest::FileBytes(path), before);
        }
    }
}

// The required columns by athlete type, each message with nothing sent.
TEST_F(RegistrationImportTest, RequiredColumnsByAthleteType)
{
    // The two texts differ in whether they name 单位. Type 12 does without a unit column, while
    // types 11 and -3 require it, and each gets the text that lists its own required columns.
    const char* withoutUnit = "缺少必要的数据列（姓名、单位、项目等），无法导入！";
    const char* withoutSport = "缺少必要的数据列（姓名、项目等），无法导入！";
    struct Case {
        int type;
        std::initializer_list<const char*> titles;
        const char* message;  // "" : accepted
    } cases[] = {
        {12, {"姓名", "项目"}, ""},
        {11, {"姓名", "项目"}, withoutUnit},
        {-3, {"姓名", "项目"}, withoutUnit},
        {11, {"姓名", "从训单位", "项目"}, withoutUnit},  // 从训单位 is no unit
        {11, {"姓名", "单位", "性别"}, withoutUnit},
        {11, {"单位", "项目", "身份证号"}, withoutUnit},
        {12, {"姓名", "单位"}, withoutSport},
        {12, {"单位", "项目"}, withoutSport},
        {11, {"姓名", "单位", "项目"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QString path = workbookPath(QStringLiteral("运动员注册名单%1.xlsx").arg(++n));
        {
            XlsxMaker maker(path);
            maker.Row(1, c.titles);
            // The data row is the same for all cases and does not always fit the titles: with 姓名
            // and 项目 alone, 某队 stands under 项目. Only acceptance and the number of requests are
            // checked here, so that does no harm.
            maker.Row(2, {"张三", "某队", "田径"});
            ASSERT_TRUE(maker.Close());
        }
        if (*c.message) {
            EXPECT_EQ(DM->ImportAthleteRegistration(path, "ORG1", status.get(), QString(), c.type), -1);
            EXPECT_EQ(shown(), QStringList{u8(c.message)});
            EXPECT_TRUE(registrations().empty());
        } else {
            EXPECT_EQ(importYes(path, c.type), 0);
            EXPECT_EQ(registrations().size(), 1u);
        }
    }
}

// The unit rule, the end of the data and rows passed over, in one sheet.
TEST_F(RegistrationImportTest, UnitsEndOfDataAndRowsPassedOver)
{
    // Sheet row 4 has a sport but neither name nor identity number and is passed over; row 6 has
    // no name either but is sent for its number. Row 9 has name, sport and number all blank, which
    // ends the data although its unit is filled, so 己 in row 10 is not reached.
    const QString path = book(u8("运动员注册名单.xlsx"), {
                                                            {"姓名", "单位", "项目", "身份证号"},
                                                            {"甲", "某市体育局", "田径", ""},
                                                            {"乙", "某市体育局体育局", "田径", ""},
                                                            {"", "某队", "田径", ""},  // passed over
                                                            {"丙", "某体育局训练中心", "", ""},
                                                            {"", "体育局", "", "110101200001011234"},
                                                            {"丁", "体育局某队", "田径", ""},
                                                            {"戊", " 某县体育局 ", "田径", ""},
                                                            {" ", "某队", "  ", ""},  // the end
                                                            {"己", "某队", "田径", ""},
                                                        });
    EXPECT_EQ(importYes(path), 0);
    const auto sent = registrations();
    // The word 体育局 is taken out wherever it stands, even twice, unless the unit begins with it:
    // 某体育局训练中心 becomes 某训练中心, while 体育局 and 体育局某队 stay whole. Outer spaces go as well, so " 某县体育局
    // " gives 某县.
    struct Expect {
        const char* name;
        const char* unit;
    } expected[] = {{"甲", "某市"}, {"乙", "某市"}, {"丙", "某训练中心"}, {"", "体育局"}, {"丁", "体育局某队"}, {"戊", "某县"}};
    // Asserted and not just expected, because the loop indexes expected by the number of requests
    // sent.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].value("name"), expected[i].name) << i;
        EXPECT_EQ(sent[i].value("unit"), expected[i].unit) << i;
    }
    // The row passed over has no progress report: the sheet row numbers jump.
    EXPECT_EQ(progress, (std::vector<int>{2, 3, 5, 6, 7, 8}));
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传"))) << status->text().toStdString();
}

// Only a text that says which gives a gender; the rest stays empty.
TEST_F(RegistrationImportTest, TheGenderRule)
{
    // A Chinese text holding 男 gives 男 even if 女 follows, as in 男女 and 男子组女. The Latin forms must
    // be the whole cell, in either case: "M" and "MALE" count, "MF" does not.
    struct Case {
        const char* cell;
        const char* gender;
    } cases[] = {
        {"男", "男"}, {"男性", "男"}, {"男女", "男"}, {" 男 ", "男"}, {"M", "男"}, {"m", "男"}, {"Male", "男"},
        {"MALE", "男"}, {"女", "女"}, {"女性", "女"}, {"F", "女"}, {"f", "女"}, {"female", "女"}, {"FEMALE", "女"},
        {"1", ""}, {"", ""}, {"X", ""}, {"MF", ""}, {"男子组女", "男"},
    };
    const QString path = workbookPath(u8("运动员注册名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "项目", "性别"});
        int r = 2;
        for (const Case& c : cases) {
            // The gender cell is written separately, so the case with empty text leaves it out of
            // the sheet. Name and sport are filled in each row, so none is passed over and request
            // i belongs to case i.
            maker.Row(r, {"张三", "某队", "田径"});
            if (*c.cell)
                maker.Text(r, 4, u8(c.cell));
            ++r;
        }
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(importYes(path), 0);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].value("gender"), cases[i].gender) << cases[i].cell;

    // Without a gender column every row sends an empty gender.
    server().clearRequests();
    // The same row without the gender and birth columns: both read as empty and the row is still
    // sent.
    const QString plain = book(u8("运动员注册名单2.xlsx"), {{"姓名", "单位", "项目"}, {"张三", "某队", "田径"}});
    EXPECT_EQ(importYes(plain), 0);
    ASSERT_EQ(registrations().size(), 1u);
    EXPECT_EQ(registrations()[0].value("gender"), "");
    EXPECT_EQ(registrations()[0].value("birth"), "");
}

// The registration request's keys in order, by its conditions; session
// values as the second function-pass refresh left them.
TEST_F(RegistrationImportTest, TheRegistrationRequestByItsConditions)
{
    // An identity number in the row removes birth and gender from the request, even though both
    // columns are filled in the sheet.
    const std::vector<std::string> withIdCard = regKeysWithout(kRegistrationKeys, {"birth", "gender"});
    // Type 12 adds schoolreg right behind school. With both keys, school carries the 选送学校 column
    // and schoolreg the 就读学校 column; for the other types school itself carries 就读学校.
    const std::vector<std::string> type12 = regKeysInserting(kRegistrationKeys, "schoolenrollid", "schoolreg");
    // The athleteflag key needs two things together: a 新集训 file name and an orgfunctype of 6. The
    // last three cases have just one of them each and must send the plain key list.
    struct Case {
        const char* file;
        int type;
        int orgfunctype;
        const char* idcard;
        std::vector<std::string> keys;
        const char* typeText;
        const char* school;
    } cases[] = {
        {"运动员注册名单.xlsx", 11, 3, "", kRegistrationKeys, "11", "就读"},
        {"运动员注册名单.xlsx", 11, 3, "110101200001011234", withIdCard, "11", "就读"},
        {"运动员注册名单.xlsx", 12, 3, "", type12, "12", "选送"},
        {"运动员注册名单.xlsx", -3, 3, "", kRegistrationKeys, "-3", "就读"},
        {"新集训名单.xlsx", 11, 6, "", regKeysInserting(kRegistrationKeys, "functitle", "athleteflag"), "11", "就读"},
        {"新集训名单.xlsx", 11, 3, "", kRegistrationKeys, "11", "就读"},
        {"集训名单.xlsx", 11, 6, "", kRegistrationKeys, "11", "就读"},
        {"运动员注册名单.xlsx", 11, 6, "", kRegistrationKeys, "11", "就读"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.type) + " " + std::to_string(c.orgfunctype));
        server().clearRequests();
        // The session starts with FP0, the first read answers FP1 and the second FP2. Expecting
        // FP2 in the request shows that the rows go out after the second read and use its result.
        server().answerOnce(Role::Org, "APP_Open_Sql", Reply::rows(parsedJson(R"([{"FunctionPass":"FP1"}])"), 8));
        server().answerOnce(Role::Org, "APP_Open_Sql", Reply::rows(parsedJson(R"([{"FunctionPass":"FP2"}])"), 8));
        DM->Login.orgfunctype = c.orgfunctype;
        DM->Login.functionpass = "FP0";
        // Several cases need the same file name, as the name chooses the mode. The counter
        // therefore goes into a folder, which has no say in the mode.
        const QString path = workbookPath(QString::number(++n) + "/" + u8(c.file));
        {
            XlsxMaker maker(path);
            maker.Row(1, {"姓名", "单位", "项目", "身份证号", "出生日期", "性别", "选送学校", "就读学校", "备注"});
            maker.Row(2, {"张三", "某队", "田径", "", "2000-01-01", "男", "选送", "就读", "说明"});
            if (*c.idcard)
                maker.Text(2, 4, u8(c.idcard));
            ASSERT_TRUE(maker.Close());
        }
        EXPECT_EQ(importYes(path, c.type), 0);
        const auto sent = registrations();
        ASSERT_EQ(sent.size(), 1u);
        // Both sides are ordered lists, so a key in the wrong place fails as well as one too many
        // or too few.
        EXPECT_EQ(sent[0].keys(), c.keys);
        EXPECT_EQ(functionPassReads(), 2);
        EXPECT_EQ(sent[0].value("orgid"), "ORG1");
        EXPECT_EQ(sent[0].value("userid"), "U1");
        EXPECT_EQ(sent[0].value("mstaffid"), "ST1");
        EXPECT_EQ(sent[0].value("functionpass"), "FP2");
        EXPECT_EQ(sent[0].value("functype"), "11");
        EXPECT_EQ(sent[0].value("sourcemode"), "EXCEL");
        EXPECT_EQ(sent[0].value("type"), c.typeText);
        EXPECT_EQ(sent[0].value("school"), c.school);
        EXPECT_EQ(sent[0].value("functitle"), "athletereg");
        if (c.type == 12) {
            EXPECT_EQ(sent[0].value("schoolreg"), "就读");
        }
        // Checked only for rows without an identity number, since the request has no birth or
        // gender key otherwise.
        if (!*c.idcard) {
            EXPECT_EQ(sent[0].value("birth"), "2000-01-01");
            EXPECT_EQ(sent[0].value("gender"), "男");
        }
        // The plain list has 43 keys. A list of 44 comes either from athleteflag or, for type 12,
        // from schoolreg, so type 12 has to be excluded here.
        if (c.keys.size() > kRegistrationKeys.size() && c.type != 12) {
            EXPECT_EQ(sent[0].value("athleteflag"), "1");
        }
        // Every value is a JSON string.
        for (const std::string& k : sent[0].keys())
            EXPECT_TRUE(sent[0].json->find(k)->isString()) << k;
    }
}

// The withdrawal request: 12 keys at most, the school id only for a
// school's session, never a functitle.
TEST_F(RegistrationImportTest, TheWithdrawalRequestByItsConditions)
{
    // These 11 keys are sent in all cases. The school id makes the twelfth, directly before
    // athleteflag, and takes both an orgfunctype of 6 and a schoolid that is not empty.
    const std::vector<std::string> base = {"orgid", "userid", "mstaffid", "functionpass", "functype", "name",
                                           "idcard", "sport", "unit", "remark", "athleteflag"};
    struct Case {
        int orgfunctype;
        const char* schoolid;
        bool sendsSchool;
    } cases[] = {{6, "SC1", true}, {6, "", false}, {3, "SC1", false}, {3, "", false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        server().clearRequests();
        DM->Login.orgfunctype = c.orgfunctype;
        DM->Login.schoolid = u8(c.schoolid);
        // The mode depends on the file name, so the cases differ by a numbered folder here too.
        const QString path = workbookPath(QString::number(++n) + u8("/退训名单.xlsx"));
        {
            XlsxMaker maker(path);
            // The gender and school columns are filled although the withdrawal request has no key
            // for them; the comparison of the key list shows that they are left out.
            maker.Row(1, {"姓名", "单位", "项目", "身份证号", "备注", "性别", "学校"});
            maker.Row(2, {"张三", "某市体育局", "田径", "110101200001011234", "伤退", "男", "某校"});
            ASSERT_TRUE(maker.Close());
        }
        EXPECT_EQ(importYes(path), 0);
        EXPECT_TRUE(registrations().empty());
        const auto sent = withdrawals();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), c.sendsSchool ? regKeysInserting(base, "athleteflag", "schoolid") : base);
        EXPECT_EQ(sent[0].value("functype"), "10");
        EXPECT_EQ(sent[0].value("athleteflag"), "9");
        EXPECT_EQ(sent[0].value("name"), "张三");
        // The unit rule of the registration holds for withdrawals as well: 某市体育局 is sent as 某市.
        EXPECT_EQ(sent[0].value("unit"), "某市");
        EXPECT_EQ(sent[0].value("remark"), "伤退");
        EXPECT_EQ(sent[0].value("functionpass"), "FP2");
        if (c.sendsSchool) {
            EXPECT_EQ(sent[0].value("schoolid"), "SC1");
        }
    }
}

// Refused rows: the question once, later failures as status texts, the
// error texts in the failed rows' status cells, the summary.
TEST_F(RegistrationImportTest, FailedRowsTheQuestionAndTheSummary)
{
    const QString path = book(u8("运动员注册名单.xlsx"), {{"姓名", "单位", "项目"},
                                                          {"甲", "某队", "田径"},
                                                          {"乙", "某队", "田径"},
                                                          {"丙", "某队", "田径"},
                                                          {"丁", "某队", "田径"},
                                                          {"戊", "某队", "田径"}});
    // The single answers are used up in row order: sheet row 2 succeeds, row 3 is refused, row 4
    // succeeds, row 5 is refused. Row 6 gets the standing success answer from the setup.
    server().answerOnce(Role::Org, kRegMethod, Reply(), "athletereg");
    server().answerOnce(Role::Org, kRegMethod, Reply::error(-1, "该身份证号已经登记！"), "athletereg");
    server().answerOnce(Role::Org, kRegMethod, Reply(), "athletereg");
    server().answerOnce(Role::Org, kRegMethod, Reply::error(-1, "重复"), "athletereg");
    // The second question asks whether to stop, so No means the import goes on. There is no third
    // answer because the failure in row 5 asks nothing, which the two shown texts confirm.
    DialogService::PushAnswer(DialogService::Yes);  // import
    DialogService::PushAnswer(DialogService::No);   // go on
    EXPECT_EQ(DM->ImportAthleteRegistration(path, "ORG1", status.get(), QString(), 11), 0);
    EXPECT_EQ(registrations().size(), 5u);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("该身份证号已经登记！") + u8(kRegQuestionTail));
    // Row 3's failure was asked about: no progress for it.
    EXPECT_EQ(progress, (std::vector<int>{2, 4, 5, 6}));
    // The indexes follow the reports, not the rows: row 3 made none, so index 2 is sheet row 5.
    // Being a later failure, it reports the server's text here instead of asking.
    EXPECT_EQ(progressTexts[0], u8("第2行导入成功"));
    EXPECT_EQ(progressTexts[2], u8("第5行导入失败，重复"));
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传，导入失败2行"))) << status->text().toStdString();
    // Titles in columns 1 to 3: the scan ends at column 5, the texts go to 7.
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 7}), u8("该身份证号已经登记！"));
    EXPECT_EQ(cells.at({5, 7}), u8("重复"));
    // Rows that succeeded must have no cell at all in the status column, not even an empty one.
    EXPECT_EQ(cells.count({2, 7}) + cells.count({4, 7}) + cells.count({6, 7}), 0u);
}

// The first data row is refused and the second Yes answers the question whether to stop. The rows
// for 乙 and 丙 are then not sent, yet the run still returns 0, writes its summary with one failure
// and signals its end once.
TEST_F(RegistrationImportTest, YesToTheQuestionStops)
{
    const QString path = book(u8("运动员注册名单.xlsx"),
                              {{"姓名", "单位", "项目"}, {"甲", "某队", "田径"}, {"乙", "某队", "田径"}, {"丙", "某队", "田径"}});
    server().answerOnce(Role::Org, kRegMethod, Reply::error(-1, "拒绝"), "athletereg");
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(DM->ImportAthleteRegistration(path, "ORG1", status.get(), QString(), 11), 0);
    EXPECT_EQ(registrations().size(), 1u);
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传，导入失败1行"))) << status->text().toStdString();
    EXPECT_EQ(workEnds, 1);
}

// Declining is no error: the result is 0, unlike the -1 of a sheet that is refused.
TEST_F(RegistrationImportTest, ADeclinedConfirmationSendsNothing)
{
    const QString path = book(u8("运动员注册名单.xlsx"), {{"姓名", "单位", "项目"}, {"甲", "某队", "田径"}});
    const QByteArray before = importtest::FileBytes(path);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(DM->ImportAthleteRegistration(path, "ORG1", status.get(), QString(), 11), 0);
    EXPECT_TRUE(registrations().empty());
    EXPECT_EQ(status->text(), u8("已终止导入。"));
    // One read instead of two: the first comes before the confirmation and the second after it, so
    // a declined run does not get to the second.
    EXPECT_EQ(functionPassReads(), 1);
    // Declining must leave the workbook alone, without any status text written to it.
    EXPECT_EQ(importtest::FileBytes(path), before);
}

// What the cells hold reaches the request as the layer reads it; long
// identity numbers kept as numbers are not sent.
TEST_F(RegistrationImportTest, CellValuesThroughTheRequest)
{
    const QString path = workbookPath(u8("运动员注册名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "项目", "身份证号", "出生日期", "备注"});
        // Serial 36526 with a date format is read as 2000-01-01. The same number without a format
        // in row 4 is sent as the plain text "36526", and a date typed as text in row 3 goes out
        // unchanged.
        maker.Row(2, {"甲", "某队", "田径"}).Number(2, 5, 36526, "yyyy-mm-dd");
        maker.Row(3, {"乙", "某队", "田径", "", "2000年1月1日"});
        maker.Row(4, {"丙", "某队", "田径"}).Number(4, 5, 36526);
        maker.Row(5, {"丁", "某队", "田径", "110101200001011234"});
        // A double cannot hold this 18-digit number: at that size its values lie 16 apart, so
        // ...1234 turns into ...1232. The row is skipped rather than sent with a wrong number. The
        // 15-digit number in the next row fits exactly and is sent.
        maker.Row(6, {"戊", "某队", "田径"}).Number(6, 4, 110101200001011234.0);
        maker.Row(7, {"己", "某队", "田径"}).Number(7, 4, 110101000101123.0);
        // For formulas the result stored in the file is sent, here 2 and AB, and not the formula
        // text. A boolean arrives as the word TRUE.
        maker.Row(8, {"庚", "某队", "田径"}).Formula(8, 6, "=1+1", 2);
        maker.Row(9, {"辛", "某队", "田径"}).FormulaText(9, 6, "=\"A\"&\"B\"", "AB");
        maker.Row(10, {"壬", "某队", "田径"}).Boolean(10, 6, true);
        maker.Row(11, {"癸", "某队", "田径"}).Number(11, 6, 2.5);
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(importYes(path), 0);
    const auto sent = registrations();
    // Ten data rows give nine requests. Up to index 3 the sheet row is the index plus 2; from
    // index 4 on it is the index plus 3, because row 6 is skipped.
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0].value("birth"), "2000-01-01");
    EXPECT_EQ(sent[1].value("birth"), "2000年1月1日");
    EXPECT_EQ(sent[2].value("birth"), "36526");
    EXPECT_EQ(sent[3].value("idcard"), "110101200001011234");
    EXPECT_EQ(sent[4].value("name"), "己");  // row 6 skipped
    EXPECT_EQ(sent[4].value("idcard"), "110101000101123");
    EXPECT_EQ(sent[5].value("remark"), "2");
    EXPECT_EQ(sent[6].value("remark"), "AB");
    EXPECT_EQ(sent[7].value("remark"), "TRUE");
    EXPECT_EQ(sent[8].value("remark"), "2.5");
    EXPECT_TRUE(status->text().contains(u8("，跳过1行"))) << status->text().toStdString();
    const auto cells = importtest::ReadBackCells(path);
    // Titles in columns 1 to 6: the scan ends at column 8, the texts go to 10.
    EXPECT_EQ(cells.at({6, 10}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
}

TEST_F(RegistrationImportTest, A1904WorkbookGivesTheSameDate)
{
    const QString path = workbookPath(u8("运动员注册名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "项目", "出生日期"});
        // Day numbers in the 1904 system start 1462 days later, so the same date has the serial
        // 36526 - 1462 = 35064. Read with the 1900 system it would come out about four years too
        // early.
        maker.Row(2, {"甲", "某队", "田径"}).Number(2, 4, 36526 - 1462, "yyyy-mm-dd");
        ASSERT_TRUE(maker.Close());
    }
    QByteArray workbookXml = ReadZipEntry(path, "xl/workbook.xml");
    // A replace without a match changes nothing and reports nothing. This check keeps the test
    // from going on with a workbook that is still in the 1900 system.
    ASSERT_TRUE(workbookXml.contains("<workbookPr"));
    workbookXml.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    ASSERT_TRUE(WriteZipEntry(path, "xl/workbook.xml", workbookXml));
    EXPECT_EQ(importYes(path), 0);
    ASSERT_EQ(registrations().size(), 1u);
    EXPECT_EQ(registrations()[0].value("birth"), "2000-01-01");
}

// Cells whose value the file does not carry stop the run after the rows
// above were sent; a merged unit reads in its first row only.
TEST_F(RegistrationImportTest, UnreadableCellsStopTheRunAndMergedCellsReadOnce)
{
    // The first cell is a formula without a stored result, the second holds an error value. Both
    // are written as raw XML and placed in row 3, between two good rows.
    struct Case {
        const char* name;
        QByteArray cell;  // row 3, column D (备注)
    } cases[] = {
        {"noValue", "<c r=\"D3\"><f>1+1</f></c>"},
        {"error", "<c r=\"D3\" t=\"e\"><v>#DIV/0!</v></c>"},
    };
    using importtest::InlineCell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        DialogService::ClearShownTexts();
        const QString path = workbookPath(u8("运动员注册名单-") + c.name + ".xlsx");
        {
            // The maker supplies a complete xlsx package; its only sheet is then replaced by the
            // hand-written XML, so the "x" does not reach the import.
            XlsxMaker maker(path);
            maker.Text(1, 1, "x");
            ASSERT_TRUE(maker.Close());
        }
        // Row 2 is good and must be sent. Row 4 is good too, and its absence from the requests
        // shows that the run ended at row 3 instead of skipping it.
        const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "单位") +
                                InlineCell("C1", "项目") + InlineCell("D1", "备注") + "</row>" + "<row r=\"2\">" +
                                InlineCell("A2", "甲") + InlineCell("B2", "某队") + InlineCell("C2", "田径") +
                                "</row>" + "<row r=\"3\">" + InlineCell("A3", "乙") + InlineCell("B3", "某队") +
                                InlineCell("C3", "田径") + c.cell + "</row>" + "<row r=\"4\">" +
                                InlineCell("A4", "丙") + InlineCell("B4", "某队") + InlineCell("C4", "田径") + "</row>";
        ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", importtest::SheetXml(rows, "A1:D4")));
        // A read error in the middle of the data still returns 0. It shows up in the dialog text,
        // and the summary is written all the same.
        EXPECT_EQ(importYes(path), 0);
        const auto sent = registrations();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("name"), "甲");
        EXPECT_TRUE(shown().contains(u8("Excel文档读取错误，终止导入"))) << shown().join("|").toStdString();
        EXPECT_TRUE(status->text().startsWith(u8("已完成上传"))) << status->text().toStdString();
    }

    server().clearRequests();
    const QString merged = workbookPath(u8("运动员注册名单-merged.xlsx"));
    {
        XlsxMaker maker(merged);
        maker.Text(1, 1, "x");
        ASSERT_TRUE(maker.Close());
    }
    // A merged area keeps its value in its top left cell, so B3 is present but empty. The row of 乙
    // has a name and a sport and is sent anyway, with an empty unit; the value of B2 is not
    // carried down.
    const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "单位") +
                            InlineCell("C1", "项目") + "</row><row r=\"2\">" + InlineCell("A2", "甲") +
                            InlineCell("B2", "某市体育局") + InlineCell("C2", "田径") + "</row><row r=\"3\">" +
                            InlineCell("A3", "乙") + "<c r=\"B3\"/>" + InlineCell("C3", "田径") + "</row>";
    ASSERT_TRUE(WriteZipEntry(merged, "xl/worksheets/sheet1.xml",
                              importtest::SheetXml(rows, "A1:C3", "<mergeCells count=\"1\"><mergeCell ref=\"B2:B3\"/></mergeCells>")));
    EXPECT_EQ(importYes(merged), 0);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("unit"), "某市");
    EXPECT_EQ(sent[1].value("unit"), "");
}

// The stand-in's own answer to withdrawal rows: the athlete found by its
// identity number is marked withdrawn, an unknown number is refused.
class RegistrationDemoTest : public ImportTest {
protected:
    // Creates the seeded database and hands its path to the server's configuration. If seeding
    // fails, the assertion prints the error and leaves this function before the path is set.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error, {"demo.sql", "demo_athlete.sql"})) << error;
        config.sqliteDatabase = database;
    }
    // The demo methods take the place of scripted answers, so they are registered once the base
    // setup is done. The session must belong to DEMO01, the organisation under which extra() looks
    // up the results.
    void SetUp() override
    {
        ImportTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.staffid = "S0001";
        DM->Login.orgfunctype = 3;
        DialogService::ClearShownTexts();
    }
    // Reads one stored value straight from the database, so a test sees what was saved and not
    // just what was answered. "(none)" means there is no row, which keeps it apart from a row with
    // an empty value.
    std::string extra(const char* athleteId, const char* key)
    {
        const auto rows = devserver::demoQuery(database,
                                               "select InfoValue from tbAthlete_Info_Extra where OrgID = 'DEMO01' and "
                                               "fGlid = ?1 and InfoKey = ?2",
                                               {athleteId, key});
        return rows.empty() ? std::string("(none)") : rows.front().at("InfoValue");
    }
    // The temporary folder is deleted together with the fixture, so the seeded database lasts for
    // one test and changes do not carry over to the next.
    QTemporaryDir databaseFolder;
    std::string database;
};

TEST_F(RegistrationDemoTest, WithdrawalsMarkTheAthleteAndRefuseUnknownNumbers)
{
    // The word 退役 in the file name selects the withdrawal mode.
    const QString path = workbookPath(u8("退役名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "项目", "身份证号", "备注"});
        // This number belongs to the athlete A00001 checked below; the number in row 3 belongs to
        // nobody and makes the one failure.
        maker.Row(2, {"某人", "示范县体育局", "游泳", "110101200602080006", "伤退"});
        maker.Row(3, {"无名", "示范县体育局", "游泳", "110101199901019999"});
        ASSERT_TRUE(maker.Close());
    }
    DialogService::PushAnswer(DialogService::Yes);
    // No lets the run go on after the refusal, so it ends with the normal summary.
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(DM->ImportAthleteRegistration(path, "DEMO01", status.get(), QString(), 11), 0);
    EXPECT_EQ(extra("A00001", "withdrawn"), "1");
    EXPECT_EQ(extra("A00001", "withdrawremark"), "伤退");
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("没有该身份证号的运动员！") + u8(kRegQuestionTail));
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传，导入失败1行"))) << status->text().toStdString();
    // Five title columns put the status text in column 9, four past the last title, just as three
    // titles give 7 and six give 10.
    EXPECT_EQ(importtest::ReadBackCells(path).at({3, 9}), u8("没有该身份证号的运动员！"));
}

}  // namespace
