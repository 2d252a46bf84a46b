// The card number and national registration imports against the stand-in:
// title words and column kinds, required columns, row values, end and skip
// rules and the requests as the server received them.
#include "ImportTestSupport.h"

using devserver::Reply;
using devserver::Role;
using importtest::u8;

namespace {

constexpr const char* kRegistryFlagsMethod = "Interface_Athlete_Flags_Function";

const std::vector<std::string> kRegistryCardKeys = {"functype", "orgid",       "athleteid", "idcard",       "enrollid",
                                            "cardno",   "schoolid",    "athletename", "unit",       "sport",
                                            "functionpass", "userid",  "mstaffid",  "importflag"};

const std::vector<std::string> kRegistryNationalKeys = {"functype",  "athletetype", "orgid",       "athleteid", "idcardno",
                                                "flagvalue", "starttime",   "endtime",     "athletename", "sport",
                                                "remark",    "functionpass", "userid",     "mstaffid",  "importflag"};

const char* const kRegistryIdA = "110101200001011234";
const char* const kRegistryIdB = "110101200202025678";

class RegistryImportTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        signInToImport();
        // A row is refused with its name when the name begins with "拒".
        server().handle(Role::Org, kRegistryFlagsMethod, [](const devserver::RecordedRequest& req) {
            const std::string name = req.value("athletename");
            if (name.rfind("拒", 0) == 0)
                return Reply::error(-1, "查无此人：" + name);
            return Reply();
        });
        DialogService::ClearShownTexts();
    }


    int cards(const QString& path, const QString& schoolId = QString())
    {
        DialogService::PushAnswer(DialogService::Yes);
        return DM->ImportCardNumbers(path, "ORGX", status.get(), schoolId);
    }
    int national(const QString& path)
    {
        DialogService::PushAnswer(DialogService::Yes);
        return DM->ImportNationalRegistration(path, "ORGX", status.get());
    }

    std::vector<devserver::RecordedRequest> sent() { return server().requests(kRegistryFlagsMethod); }

    // The keys of the request that carry the value.
    static std::vector<std::string> keysHolding(const devserver::RecordedRequest& r, const std::string& value)
    {
        std::vector<std::string> holding;
        for (const std::string& k : r.keys())
            if (r.value(k) == value)
                holding.push_back(k);
        return holding;
    }

    // One request was sent, and the row's marked value "V" went under key
    // alone (under none when key is empty).
    void expectOneRequestWithValueUnder(const char* key)
    {
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        const auto holding = keysHolding(requests[0], "V");
        if (*key)
            EXPECT_EQ(holding, std::vector<std::string>{key});
        else
            EXPECT_TRUE(holding.empty()) << holding.front();
    }

    void fresh()
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
        progress.clear();
        progressTexts.clear();
    }
};

// ---- Card numbers ----

// Every kind of the table, with the words' forms and the table order's
// consequences: the key that carries the title's column.
TEST_F(RegistryImportTest, CardTitlesGiveTheirKinds)
{
    struct Case {
        const char* title;
        const char* key;  // "" : the column is no kind
    } cases[] = {
        {"姓名", "athletename"}, {"Name", "athletename"}, {"NAME", "athletename"}, {"姓名拼音", ""},
        {"单位", "unit"}, {"注册单位", "unit"}, {"注册机构", "unit"}, {"代表单位", "unit"}, {"Unit", "unit"},
        {"unit", "unit"}, {"从训单位", ""}, {"单位名称", ""},
        {"项目", "sport"}, {"比赛项目", "sport"}, {"Sport", "sport"},
        {"身份证号", "idcard"}, {"身份证", "idcard"}, {"IDCard", "idcard"}, {"idcard号", "idcard"},
        {"注册号", "enrollid"}, {"注册证号", "enrollid"}, {"EnrollID", "enrollid"},
        {"管理号", "athleteid"}, {"运动员代码", "athleteid"}, {"代号", "athleteid"},
        {"卡号", "cardno"}, {"注册卡号", "cardno"}, {"制证证号", "cardno"},
        {"备注", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fresh();
        const QString path = book(QStringLiteral("制证卡号%1.xlsx").arg(++n),
                                  {{"姓名", "单位", "管理号", c.title}, {"张三", "某队", "M1", "V"}});
        EXPECT_EQ(cards(path), 0);
        ASSERT_NO_FATAL_FAILURE(expectOneRequestWithValueUnder(c.key));
    }
}

// The title row (one title word is enough, "序号" is none) and the
// required kinds: refusals leave the file alone and send nothing.
TEST_F(RegistryImportTest, CardTitleRowAndRequiredColumns)
{
    const char* noTitle = "未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、单位、项目等）等字样";
    const char* missing = "缺少必要的数据列（管理号、身份证号、注册号必须有一项），无法导入！";
    struct Case {
        std::vector<std::vector<const char*>> rows;
        const char* message;  // "" : the data row is sent
    } cases[] = {
        {{{"制证名单"}, {"姓名", "单位", "管理号"}, {"张三", "某队", "M1"}}, ""},
        {{{"序号", "NO"}, {"姓名", "单位", "注册号"}, {"张三", "某队", "E1"}}, ""},
        {{{"从训单位", "姓名", "注册号"}, {"某校", "张三", "E1"}}, ""},
        {{{"~~姓名"}, {"姓名", "身份证号", "卡号"}, {"张三", kRegistryIdA, "C1"}}, ""},
        {{{"甲", "乙"}, {"张三", "某队"}}, noTitle},
        {{{"序号", "编号"}, {"1", "2"}}, noTitle},
        {{{"姓名", "单位", "卡号", "项目"}, {"张三", "某队", "C1", "田径"}}, missing},
        {{{"姓名", "单位", "", "", "管理号"}, {"张三", "某队", "", "", "M1"}}, missing},  // beyond the scan
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        fresh();
        const QString path = book(QStringLiteral("制证卡号%1.xlsx").arg(++n), c.rows);
        const QByteArray before = importtest::FileBytes(path);
        if (*c.message) {
            EXPECT_EQ(DM->ImportCardNumbers(path, "ORGX", status.get(), QString()), -1);
            EXPECT_EQ(shown(), QStringList{u8(c.message)});
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(importtest::FileBytes(path), before);
        } else {
            EXPECT_EQ(cards(path), 0);
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(shown().first(), confirmText(u8("制证卡号清单")));
        }
    }
}

// "体育局" after the first character goes everywhere; at the start it stays.
TEST_F(RegistryImportTest, CardUnitCleanUp)
{
    struct Case {
        const char* cell;
        const char* unit;
    } cases[] = {
        {"市体育局", "市"},
        {"某市体育局体育局", "某市"},
        {"某体育局训练中心", "某训练中心"},
        {" 某县体育局 ", "某县"},
        {"体育局", "体育局"},
        {"体育局某队", "体育局某队"},
        {"体育局市体育局", "体育局市体育局"},
        {"某队", "某队"},
        {"某体育", "某体育"},
    };
    const QString path = workbookPath(u8("制证卡号.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "管理号"});
        int r = 2;
        for (const Case& c : cases)
            maker.Row(r++, {"张三", c.cell, "M1"});
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(cards(path), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].value("unit"), cases[i].unit) << cases[i].cell;
}

// The end and skip rules in one sheet; an identity number kept as a long
// number is not sent.
TEST_F(RegistryImportTest, CardEndAndSkipRules)
{
    const QString path = workbookPath(u8("注册证卡号.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "管理号", "身份证号", "注册号", "卡号"});
        maker.Row(2, {"甲", "某队", "", "", "", "C2"});    // sent with empty numbers
        maker.Row(3, {"乙", "某队", "", kRegistryIdA, "", ""});    // a name and only an identity number
        maker.Row(4, {"", "某队", "M4", kRegistryIdA, "E4", "C4"}); // no name
        maker.Row(5, {"丙", "", "", kRegistryIdB, "E5", ""});
        maker.Row(6, {"丁", "某队", "M6", "", "", ""});
        maker.Row(7, {"戊", "某队", "", "", "", "C7"}).Number(7, 4, 110101200001011234.0);
        maker.Row(8, {"", "某队", "", kRegistryIdA, "", ""});      // only an identity number: the end
        maker.Row(9, {"己", "某队", "M9", "", "", "C9"});
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(cards(path), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].value("athletename"), "甲");
    EXPECT_EQ(requests[0].value("athleteid"), "");
    EXPECT_EQ(requests[0].value("idcard"), "");
    EXPECT_EQ(requests[0].value("enrollid"), "");
    EXPECT_EQ(requests[0].value("cardno"), "C2");
    EXPECT_EQ(requests[1].value("athletename"), "丙");
    EXPECT_EQ(requests[1].value("idcard"), kRegistryIdB);
    EXPECT_EQ(requests[1].value("enrollid"), "E5");
    EXPECT_EQ(requests[1].value("unit"), "");
    EXPECT_EQ(requests[2].value("athleteid"), "M6");
    // Rows passed over report no progress; the skipped row does.
    EXPECT_EQ(progress, (std::vector<int>{2, 5, 6, 7}));
    EXPECT_EQ(status->text(), u8("已完成上传，跳过1行"));
    // Titles in columns 1 to 6: the scan ends at column 8, the texts go to 10.
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({7, 10}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
}

// The request's keys in order with their values; the arguments fill orgid
// and schoolid, the function pass is the one refreshed at the start.
TEST_F(RegistryImportTest, CardRequestKeysInOrder)
{
    const QString path = book(u8("制证卡号清单.xlsx"), {{"姓名", "单位", "项目", "身份证号", "注册证号", "管理号", "卡号"},
                                                        {" 张三 ", "某市体育局", "田径", kRegistryIdA, "E1", "M1", "C1"}});
    for (const char* school : {"SC9", ""}) {
        SCOPED_TRACE(school);
        fresh();
        EXPECT_EQ(cards(path, u8(school)), 0);
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.keys(), kRegistryCardKeys);
        const std::vector<std::string> values = {"19", "ORGX", "M1", kRegistryIdA, "E1", "C1", school, "张三", "某市",
                                                 "田径", "FP2", "U1", "ST1", "1"};
        for (size_t i = 0; i < kRegistryCardKeys.size(); ++i)
            EXPECT_EQ(r.value(kRegistryCardKeys[i]), values[i]) << kRegistryCardKeys[i];
    }
}

// A sheet without a name or unit column reads no cell for it: without a
// unit the rows go with an empty unit; without a name every row is passed
// over and the summary says so (no read error, no false success).
TEST_F(RegistryImportTest, CardAbsentNameOrUnitIsNotRead)
{
    const QString noUnit = book(u8("制证卡号-无单位.xlsx"), {{"姓名", "卡号", "管理号"}, {"张三", "C1", "M1"}});
    EXPECT_EQ(cards(noUnit), 0);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].value("unit"), "");
    EXPECT_EQ(status->text(), u8("已完成上传"));

    fresh();
    const QString noName = book(u8("制证卡号-无姓名.xlsx"), {{"单位", "卡号", "管理号"}, {"某队", "C1", "M1"}});
    EXPECT_EQ(cards(noName), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shown(), QStringList{confirmText(u8("制证卡号清单"))});
    EXPECT_EQ(status->text(), u8("已完成上传，未导入任何数据行"));
}

// Refused rows: the question once, then the status texts; the error texts
// in the status column (8 for the four titles of the example), the summary.
TEST_F(RegistryImportTest, CardRefusalsQuestionAndSummary)
{
    const QString path = book(u8("制证卡号.xlsx"), {{"姓名", "单位", "身份证号", "注册卡号"},
                                                    {"甲", "某队", kRegistryIdA, "C2"},
                                                    {"拒乙", "某队", kRegistryIdA, "C3"},
                                                    {"丙", "某队", kRegistryIdA, "C4"},
                                                    {"拒丁", "某队", kRegistryIdA, "C5"}});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(DM->ImportCardNumbers(path, "ORGX", status.get(), QString()), 0);
    EXPECT_EQ(sent().size(), 4u);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("查无此人：拒乙\r\r运动员注册卡号导入失败，是否终止导入进程？"
                             "\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。"));
    EXPECT_EQ(progress, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(progressTexts[0], u8("第2行导入成功"));
    EXPECT_EQ(progressTexts[2], u8("正在导入第5行，查无此人：拒丁"));
    EXPECT_EQ(status->text(), u8("已完成上传，导入失败2行"));
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 8}), u8("查无此人：拒乙"));
    EXPECT_EQ(cells.at({5, 8}), u8("查无此人：拒丁"));
    EXPECT_EQ(cells.count({2, 8}) + cells.count({4, 8}), 0u);
}

// ---- National registration ----

// The athlete type from the file's own name, named in the confirmation.
TEST_F(RegistryImportTest, NationalAthleteTypeFromTheFileName)
{
    struct Case {
        const char* path;
        const char* type;
        const char* title;
    } cases[] = {
        {"全国注册名单.xlsx", "-2", "全国注册名单"},
        {"全国注册名单（公开组）.xlsx", "16", "全国注册名单（学校组）"},
        {"学校全国注册名单.xlsx", "16", "全国注册名单（学校组）"},
        {"公开学校/全国注册名单.xlsx", "-2", "全国注册名单"},  // a folder's words count for nothing
        {"全国/学校注册名单.xlsx", "16", "全国注册名单（学校组）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fresh();
        const QString path = book(u8(c.path), {{"姓名", "身份证号", "协议起始日期", "协议结束日期"},
                                                {"张三", kRegistryIdA, "2024-01-01", "2027-12-31"}});
        EXPECT_EQ(national(path), 0);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].value("athletetype"), c.type);
    }
}

// Every condition of the kind table with its "and" and "and not" parts.
TEST_F(RegistryImportTest, NationalTitlesGiveTheirKinds)
{
    struct Case {
        const char* title;
        const char* key;  // "" : the column is no kind
    } cases[] = {
        {"姓名", "athletename"}, {"name", "athletename"}, {"运动员姓名", ""},
        {"项目", "sport"}, {"注册项目", "sport"}, {"Sport", "sport"},
        {"身份证号", "idcardno"}, {"IDCARD", "idcardno"},
        {"全国注册号", "flagvalue"}, {"全国运动员注册号码", "flagvalue"}, {"注册号", ""},
        {"全国注册证号", ""},  // "注册" and "号" apart
        {"全国注册编号", ""},
        {"注册类型", "flagvalue"}, {"全国注册证类型", "flagvalue"}, {"类型", ""},
        {"协议起始日期", "starttime"}, {"起始日期", ""}, {"协议开始日期", ""}, {"双重协议起始日期", ""},
        {"协议结束日期", "endtime"}, {"协议截止日期", "endtime"}, {"截止日期", ""}, {"双重协议截止日期", ""},
        {"双重协议结束", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fresh();
        const QString path = book(QStringLiteral("全国注册名单%1.xlsx").arg(++n),
                                  {{"姓名", "身份证号", "协议起始日期", "协议结束日期", c.title},
                                   {"张三", kRegistryIdA, "S", "E", "V"}});
        EXPECT_EQ(national(path), 0);
        ASSERT_NO_FATAL_FAILURE(expectOneRequestWithValueUnder(c.key));
    }
}

// The national number and the registration type fill one kind: the column
// further right gives the value.
TEST_F(RegistryImportTest, NationalRightmostFlagValueWins)
{
    struct Case {
        std::vector<const char*> titles;
        const char* flag;
    } cases[] = {
        {{"姓名", "身份证号", "协议起始日期", "协议结束日期", "全国注册号", "注册类型"}, "F6"},
        {{"姓名", "身份证号", "协议起始日期", "协议结束日期", "注册类型", "全国注册号"}, "F6"},
        {{"全国注册号", "姓名", "身份证号", "协议起始日期", "协议结束日期", "注册类型"}, "F6"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        fresh();
        std::vector<const char*> values;
        for (size_t i = 0; i < c.titles.size(); ++i) {
            const std::string t = c.titles[i];
            values.push_back(t == "姓名" ? "张三" : t == "身份证号" ? kRegistryIdA : i == 5 ? "F6" : "F");
        }
        const QString path = book(QStringLiteral("全国注册名单%1.xlsx").arg(++n), {c.titles, values});
        EXPECT_EQ(national(path), 0);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].value("flagvalue"), c.flag);
    }
}

// The title row and the four required kinds: refusals send nothing.
TEST_F(RegistryImportTest, NationalTitleRowAndRequiredColumns)
{
    const char* noTitle =
        "未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、项目、身份证号、协议起始日期、协议结束日期）等字样";
    const char* missing = "缺少必要的数据列（姓名、身份证号、协议起始日期、协议结束日期），无法导入！";
    struct Case {
        std::vector<std::vector<const char*>> rows;
        const char* message;
    } cases[] = {
        {{{"全国注册名单"}, {"姓名", "身份证号", "协议起始日期", "协议结束日期"}, {"张三", kRegistryIdA, "S", "E"}}, ""},
        {{{"单位", "注册号", "序号"}, {"张三"}}, noTitle},
        {{{"协议开始", "双重协议结束"}, {"张三"}}, noTitle},
        {{{"身份证号", "协议起始日期", "协议结束日期"}, {kRegistryIdA, "S", "E"}}, missing},
        {{{"姓名", "协议起始日期", "协议结束日期"}, {"张三", "S", "E"}}, missing},
        {{{"姓名", "身份证号", "协议开始日期", "协议结束日期"}, {"张三", kRegistryIdA, "S", "E"}}, missing},
        {{{"姓名", "身份证号", "协议起始日期", "双重协议截止日期"}, {"张三", kRegistryIdA, "S", "E"}}, missing},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        fresh();
        const QString path = book(QStringLiteral("全国注册名单%1.xlsx").arg(++n), c.rows);
        if (*c.message) {
            EXPECT_EQ(DM->ImportNationalRegistration(path, "ORGX", status.get()), -1);
            EXPECT_EQ(shown(), QStringList{u8(c.message)});
            EXPECT_TRUE(sent().empty());
        } else {
            EXPECT_EQ(national(path), 0);
            EXPECT_EQ(sent().size(), 1u);
        }
    }
}

// The end and skip rules in one sheet.
TEST_F(RegistryImportTest, NationalEndAndSkipRules)
{
    const QString path = workbookPath(u8("全国注册名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "身份证号", "协议起始日期", "协议结束日期", "项目", "全国注册号"});
        maker.Row(2, {"甲", kRegistryIdA, "", "2027-12-31", "田径", "N2"});  // sent without a start
        maker.Row(3, {"乙", "", "2024-01-01", "2027-12-31"});        // no identity number
        maker.Row(4, {"丙", kRegistryIdA, "", ""});                          // no date
        maker.Row(5, {"丁"});                                        // only a name
        maker.Row(6, {"", kRegistryIdB, "2024-01-01", ""});                  // sent without a name
        maker.Row(7, {"戊", "", "", "", "", ""}).Number(7, 2, 110101200001011234.0).Text(7, 3, u8("2024-01-01"));
        maker.Row(8, {"", "", "", "", "游泳", "N8"});                // the end
        maker.Row(9, {"己", kRegistryIdA, "2024-01-01", "2027-12-31"});
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(national(path), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("athletename"), "甲");
    EXPECT_EQ(requests[0].value("starttime"), "");
    EXPECT_EQ(requests[0].value("endtime"), "2027-12-31");
    EXPECT_EQ(requests[0].value("flagvalue"), "N2");
    EXPECT_EQ(requests[1].value("athletename"), "");
    EXPECT_EQ(requests[1].value("idcardno"), kRegistryIdB);
    EXPECT_EQ(requests[1].value("endtime"), "");
    EXPECT_EQ(progress, (std::vector<int>{2, 6, 7}));
    EXPECT_EQ(status->text(), u8("已完成上传，跳过1行"));
    EXPECT_EQ(importtest::ReadBackCells(path).at({7, 10}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
}

// The keys in order; dates go as the layer's text of the cell (a date cell
// as yyyy-mm-dd, a text as typed).
TEST_F(RegistryImportTest, NationalRequestKeysAndDates)
{
    const QString path = workbookPath(u8("学校全国注册名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "项目", "身份证号", "全国注册号", "协议起始日期", "协议截止日期"});
        maker.Row(2, {"张三", "田径", kRegistryIdA, "N1"}).Number(2, 5, 45292, "yyyy-mm-dd").Text(2, 6, u8("2027年12月31日"));
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(national(path), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.keys(), kRegistryNationalKeys);
    const std::vector<std::string> values = {"9",          "16",     "ORGX",  "",    kRegistryIdA,  "N1", "2024-01-01",
                                             "2027年12月31日", "张三", "田径", "【Excel导入】", "FP2", "U1", "ST1", "1"};
    for (size_t i = 0; i < kRegistryNationalKeys.size(); ++i)
        EXPECT_EQ(r.value(kRegistryNationalKeys[i]), values[i]) << kRegistryNationalKeys[i];
}

TEST_F(RegistryImportTest, NationalRefusalsQuestionAndSummary)
{
    const QString path = book(u8("全国注册名单.xlsx"), {{"姓名", "身份证号", "协议起始日期", "协议结束日期"},
                                                        {"拒甲", kRegistryIdA, "S", "E"},
                                                        {"乙", kRegistryIdB, "S", "E"},
                                                        {"拒丙", kRegistryIdA, "S", "E"}});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(DM->ImportNationalRegistration(path, "ORGX", status.get()), 0);
    EXPECT_EQ(sent().size(), 3u);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("查无此人：拒甲\r\r运动员全国注册信息导入失败，是否终止导入进程？"
                             "\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。"));
    EXPECT_EQ(progressTexts, (QStringList{u8("第3行导入成功"), u8("正在导入第4行，查无此人：拒丙")}));
    EXPECT_EQ(status->text(), u8("已完成上传，导入失败2行"));
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({2, 8}), u8("查无此人：拒甲"));
    EXPECT_EQ(cells.at({4, 8}), u8("查无此人：拒丙"));

    // Yes to the question stops at the first refusal.
    fresh();
    const QString again = book(u8("全国注册名单2.xlsx"), {{"姓名", "身份证号", "协议起始日期", "协议结束日期"},
                                                          {"拒甲", kRegistryIdA, "S", "E"},
                                                          {"乙", kRegistryIdB, "S", "E"}});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(DM->ImportNationalRegistration(again, "ORGX", status.get()), 0);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传，导入失败1行"))) << status->text().toStdString();
}

}  // namespace
