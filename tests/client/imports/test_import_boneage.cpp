// The bone-age and competition-age import against the stand-in: the mode by
// the file name, the title words and column kinds, the values sent, the rows
// ended and skipped, the request and the run's texts, read back as the
// server received them.
#include "ImportTestSupport.h"

using devserver::Reply;
using devserver::Role;
using importtest::u8;

namespace {

constexpr const char* kBoneAgeMethod = "Interface_Athlete_Flags_Function";
constexpr const char* kBoneAgeNoTitle = "未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、身份证号、结果）等字样";
constexpr const char* kBoneAgeMissing = "缺少必要的数据列（姓名、身份证号、骨龄结果），无法导入！";
constexpr const char* kBoneAgeQuestionTail =
    "\r\r运动员骨龄结果信息导入失败，是否终止导入进程？\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。";
constexpr const char* kBoneAgeId = "110101201001011234";

class BoneAgeImportTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        signInToImport();
        server().answer(Role::Org, kBoneAgeMethod, Reply(), "boneage");
        DialogService::ClearShownTexts();
    }

    int importYes(const QString& path, bool withStatus = true)
    {
        DialogService::PushAnswer(DialogService::Yes);
        return DM->ImportBoneAge(path, "ORG1", withStatus ? status.get() : nullptr);
    }

    std::vector<devserver::RecordedRequest> sent() { return server().requests(kBoneAgeMethod); }
    std::vector<std::string> sentValues(const char* key)
    {
        std::vector<std::string> values;
        for (const auto& r : sent())
            values.push_back(r.value(key));
        return values;
    }
    void fresh()
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
        progress.clear();
        progressTexts.clear();
        workEnds = 0;
    }
};

// The mode comes from the file name alone, by the table's order; the
// confirmation names it and the request carries it.
TEST_F(BoneAgeImportTest, TheFileNameChoosesTheMode)
{
    const char* results = "骨龄检测结果名单";
    const char* byIdCard = "骨龄检测结果名单（按身份证号设置参赛年龄）";
    const char* change = "骨龄检测结果名单（变更参赛年龄）";
    struct Case {
        const char* path;
        const char* workmode;
        const char* title;
    } cases[] = {
        {"骨龄结果名单.xlsx", "0", results},
        {"按身份证更新骨龄名单.xlsx", "1", byIdCard},
        {"根据身份证设置参赛年龄.xlsx", "1", byIdCard},
        {"按身份证修改骨龄.xlsx", "1", byIdCard},
        {"根据身份证更新参赛年龄变更表.xlsx", "1", byIdCard},  // mode 1 is tested first
        {"参赛年龄变更表.xlsx", "2", change},
        {"骨龄变更名单.xlsx", "2", change},
        {"身份证更新骨龄.xlsx", "0", results},  // neither "根据" nor "按"
        {"按身份证核对骨龄.xlsx", "0", results},
        {"按身份证更新名单.xlsx", "0", results},
        {"变更名单.xlsx", "0", results},
        {"年龄变更表.xlsx", "0", results},
        // Folder words count for nothing.
        {"按身份证更新骨龄/骨龄结果名单.xlsx", "0", results},
        {"参赛年龄变更/骨龄结果名单.xlsx", "0", results},
        {"骨龄结果/骨龄变更名单.xlsx", "2", change},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fresh();
        const QString path = book(QString::number(++n) + "/" + u8(c.path),
                                  {{"序号", "姓名", "身份证号", "骨龄结果"}, {"1", "张三", kBoneAgeId, "U12组"}});
        EXPECT_EQ(importYes(path), 0);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].value("workmode"), c.workmode);
        EXPECT_EQ(sent()[0].value("flagvalue"), std::string(c.workmode) == "1" ? "2010" : "U12");
    }
}

// The title row: two title cells in one of rows 1 to 10, columns 1 to 10;
// "序号" and "NO" count, "~~" cells and "年龄" alone do not.
TEST_F(BoneAgeImportTest, TheTitleRowTakesTwoTitleCells)
{
    const std::vector<const char*> titles = {"姓名", "身份证号", "结果"};
    const std::vector<const char*> data = {"张三", kBoneAgeId, "U12"};
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> rows;
        const char* message;  // "" : the row "张三" is sent
    } cases[] = {
        {"plain", {titles, data}, ""},
        {"caption", {{"骨龄检测结果名单"}, titles, data}, ""},  // one title cell only
        {"captionPair", {{"骨龄检测", "结果"}, titles, data}, kBoneAgeMissing},
        {"numberAndName", {{"序号", "姓名"}, data}, kBoneAgeMissing},
        {"noAndIdCard", {{"No", "IDCard"}, data}, kBoneAgeMissing},
        {"nameAndAge", {{"姓名", "年龄"}, data}, kBoneAgeNoTitle},
        {"competitionAge", {{"姓名", "", "", "参赛组别年龄"}, data}, kBoneAgeMissing},
        {"tilde", {{"~~姓名", "~~身份证号"}, titles, data}, ""},
        {"blank", {{" ", "姓名 "}, {"\t", "身份证"}}, kBoneAgeNoTitle},
        {"none", {{"甲", "乙"}, data}, kBoneAgeNoTitle},
        {"column11", {{"姓名", "", "", "", "", "", "", "", "", "", "身份证号"}, data}, kBoneAgeNoTitle},
        {"row10", {{}, {}, {}, {}, {}, {}, {}, {}, {}, titles, data}, ""},
        {"row11", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, titles, data}, kBoneAgeNoTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString path = book(u8("骨龄结果名单-") + c.name + ".xlsx", c.rows);
        const QByteArray before = importtest::FileBytes(path);
        if (*c.message) {
            EXPECT_EQ(DM->ImportBoneAge(path, "ORG1", status.get()), -1);
            EXPECT_EQ(shown(), QStringList{u8(c.message)});
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(workEnds, 1);
            EXPECT_EQ(importtest::FileBytes(path), before);
        } else {
            EXPECT_EQ(importYes(path), 0);
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(sent()[0].value("athletename"), "张三");
            EXPECT_EQ(sent()[0].value("flagvalue"), "U12");
        }
    }
}

// Every title of the kinds' tests, one at a time beside a full title row:
// the key that carries its column's value.
TEST_F(BoneAgeImportTest, EachTitleFindsItsKind)
{
    struct Case {
        const char* title;
        const char* key;  // "" : the column is not read
    } cases[] = {
        {"姓名", "athletename"},
        {" 姓名 ", "athletename"},
        {"Name", "athletename"},
        {"NAME", "athletename"},
        {"运动员姓名", ""},
        {"身份证号码", "idcardno"},
        {"身份证", "idcardno"},
        {"IDCard", "idcardno"},
        {"athlete idcard no", "idcardno"},
        {"ID Card", ""},
        {"结果", "flagvalue"},
        {"检测结果", "flagvalue"},
        {"骨龄", "flagvalue"},
        {"参赛年龄", "flagvalue"},
        {"参赛组别年龄", "flagvalue"},
        {"年龄", ""},
        {"参赛", ""},
        {"身份证结果", "idcardno"},   // the identity test comes first
        {"备注（骨龄）", "flagvalue"},  // the result test comes before the remark test
        {"备注", "remark"},
        {"检测备注", "remark"},
        {"~~备注", "remark"},  // "~~" means nothing in the column scan
        {"序号", ""},
        {"NO", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fresh();
        // The tested title stands right-most: of a kind it is the one read.
        const QString path = book(QStringLiteral("骨龄结果名单%1.xlsx").arg(++n),
                                  {{"姓名", "身份证号", "结果", c.title}, {"张三", kBoneAgeId, "U12", "V"}});
        EXPECT_EQ(importYes(path), 0);
        ASSERT_EQ(sent().size(), 1u);
        const auto requests = sent();
        const auto& r = requests[0];
        std::vector<std::string> holding;
        for (const std::string& k : r.keys())
            if (r.value(k) == "V" || r.value(k) == "V【Excel导入】")
                holding.push_back(k);
        if (*c.key)
            EXPECT_EQ(holding, std::vector<std::string>{c.key});
        else
            EXPECT_TRUE(holding.empty()) << holding.front();
    }
}

// Of two result columns the right-hand one is read.
TEST_F(BoneAgeImportTest, TheLaterTitleOfAKindWins)
{
    const QString path = book(u8("骨龄结果名单.xlsx"), {{"姓名", "结果", "身份证号", "结果"}, {"张三", "U10", kBoneAgeId, "U12"}});
    EXPECT_EQ(importYes(path), 0);
    EXPECT_EQ(sentValues("flagvalue"), std::vector<std::string>{"U12"});
}

// Name and identity number always, the result column for results and
// changes; by identity card a sheet without results is taken.
TEST_F(BoneAgeImportTest, RequiredColumnsByMode)
{
    struct Case {
        const char* file;
        std::vector<const char*> titles;
        bool accepted;
    } cases[] = {
        {"骨龄结果名单.xlsx", {"姓名", "身份证号", "结果"}, true},
        {"骨龄结果名单.xlsx", {"姓名", "身份证号", "备注"}, false},
        {"骨龄变更名单.xlsx", {"姓名", "身份证号", "备注"}, false},  // a change has its value in the result column
        {"骨龄变更名单.xlsx", {"姓名", "身份证号", "参赛年龄"}, true},
        {"按身份证更新骨龄.xlsx", {"姓名", "身份证号", "备注"}, true},
        {"按身份证更新骨龄.xlsx", {"姓名", "备注", "结果"}, false},
        {"按身份证更新骨龄.xlsx", {"身份证号", "结果", "备注"}, false},
        {"骨龄结果名单.xlsx", {"身份证号", "结果"}, false},
        {"骨龄结果名单.xlsx", {"姓名", "结果"}, false},
        // Two empty title cells end the scan: the identity title is never seen.
        {"按身份证更新骨龄.xlsx", {"序号", "", "姓名", "", "身份证号"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(n) + " " + c.file);
        fresh();
        const QString path = book(QString::number(++n) + "/" + u8(c.file), {c.titles, {"张三", kBoneAgeId, "U12"}});
        if (c.accepted) {
            EXPECT_EQ(importYes(path), 0);
            EXPECT_EQ(sent().size(), 1u);
        } else {
            EXPECT_EQ(DM->ImportBoneAge(path, "ORG1", status.get()), -1);
            EXPECT_EQ(shown(), QStringList{u8(kBoneAgeMissing)});
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(workStarts, n);
            EXPECT_EQ(workEnds, 1);
        }
    }
}

// Result cells and the values sent for them, the same for results and
// changes.
TEST_F(BoneAgeImportTest, TheResultCellBecomesTheValue)
{
    struct Case {
        const char* cell;
        const char* value;
    } cases[] = {
        {"U12组", "U12"},
        {"原U12组", "原U12组"},
        {"升U14组", "升U14组"},
        {"2010年", "2010"},
        {"2010年U12组", "2010U12"},
        {" U12组 ", "U12"},
        {"U12", "U12"},
        {"组组U1组", "U1"},
        {"原2010年", "原2010"},  // "原" keeps "组" only
        {"升年", "升"},
        {"年", ""},  // no value: skipped
        {"9.5", "9.5"},
    };
    for (const char* file : {"骨龄结果名单.xlsx", "骨龄变更名单.xlsx"}) {
        SCOPED_TRACE(file);
        fresh();
        const QString path = workbookPath(u8(file));
        {
            XlsxMaker maker(path);
            maker.Row(1, {"姓名", "身份证号", "结果"});
            int r = 2;
            for (const Case& c : cases)
                maker.Row(r++, {"张三", kBoneAgeId, c.cell});
            maker.Row(r, {"李四", kBoneAgeId}).Number(r, 3, 2011);  // a number cell
            ASSERT_TRUE(maker.Close());
        }
        EXPECT_EQ(importYes(path), 0);
        std::vector<std::string> expected;
        for (const Case& c : cases)
            if (*c.value)
                expected.push_back(c.value);
        expected.push_back("2011");
        EXPECT_EQ(sentValues("flagvalue"), expected);
        EXPECT_EQ(importtest::ReadBackCells(path).at({12, 7}), u8("结果数据缺失，跳过处理"));
    }
}

// By identity card the value is the birth year of the identity number: 18
// characters give characters 7 to 10, 15 give "19" and characters 7 and 8;
// other lengths are skipped with their text. The result column is not read.
TEST_F(BoneAgeImportTest, ByIdentityCardTheYearComesFromTheNumber)
{
    const QString path = workbookPath(u8("按身份证更新骨龄名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "身份证号", "结果", "备注"});
        maker.Row(2, {"甲", "110101200901011234", "U12组"});
        maker.Row(3, {"乙", "11010120090101123X"});
        maker.Row(4, {"丙", "110101850101123"});
        maker.Row(5, {"丁", "11010120090101123"});    // 17
        maker.Row(6, {"戊", "1101012009010112345"});  // 19
        maker.Row(7, {"己", "1101018501011"});        // 13
        maker.Row(8, {"庚", "11010120X901011234"});   // no year
        maker.Row(9, {"辛"}).Number(9, 2, 110101850101123.0);  // 15 digits survive as a number
        maker.Row(10, {"壬"}).Number(10, 2, 110101200901011234.0);
        maker.Row(11, {"癸", "", "U12"});  // no identity number: no value, the data end
        maker.Row(12, {"子", "110101200901011234", "U12"});
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(importYes(path), 0);
    EXPECT_EQ(sentValues("athletename"), (std::vector<std::string>{"甲", "乙", "丙", "辛"}));
    EXPECT_EQ(sentValues("flagvalue"), (std::vector<std::string>{"2009", "2009", "1985", "1985"}));
    EXPECT_EQ(sentValues("workmode"), (std::vector<std::string>(4, "1")));
    EXPECT_EQ(sent()[3].value("idcardno"), "110101850101123");
    EXPECT_EQ(status->text(), u8("已完成上传，跳过5行"));
    const auto cells = importtest::ReadBackCells(path);
    // Titles in columns 1 to 4: the scan ends at column 6, the texts go to 8.
    const QString wrongLength = u8("身份证号位数不符，跳过处理");
    EXPECT_EQ(cells.at({5, 8}), wrongLength);
    EXPECT_EQ(cells.at({6, 8}), wrongLength);
    EXPECT_EQ(cells.at({7, 8}), wrongLength);
    EXPECT_EQ(cells.at({8, 8}), u8("身份证号中的出生年份无效，跳过处理"));
    EXPECT_EQ(cells.at({10, 8}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
    for (int r : {2, 3, 4, 9, 11, 12})
        EXPECT_EQ(cells.count({r, 8}), 0u) << r;
}

// The data end at the first row without identity number and value, even
// with a name and rows below; a row missing one of them is skipped with
// its text, counted, and has its progress report.
TEST_F(BoneAgeImportTest, TheEndOfTheDataAndSkippedRows)
{
    const QString path = book(u8("骨龄结果名单.xlsx"), {
                                                          {"序号", "姓名", "身份证号", "结果"},
                                                          {"1", "甲", "110101201001010001", "U12"},
                                                          {"2", "乙", "110101201001010002", ""},
                                                          {"3", "丙", "", "U12"},
                                                          {"4", "", "110101201001010004", "U14"},
                                                          {"5", "丁", " ", "组"},  // the end
                                                          {"6", "戊", "110101201001010006", "U12"},
                                                      });
    EXPECT_EQ(importYes(path), 0);
    EXPECT_EQ(sentValues("idcardno"), (std::vector<std::string>{"110101201001010001", "110101201001010004"}));
    EXPECT_EQ(sentValues("athletename"), (std::vector<std::string>{"甲", ""}));
    EXPECT_EQ(progress, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(status->text(), u8("已完成上传，跳过2行"));
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 8}), u8("结果数据缺失，跳过处理"));
    EXPECT_EQ(cells.at({4, 8}), u8("身份证号缺失，跳过处理"));
    EXPECT_EQ(cells.at({1, 8}), u8("导入结果"));
    for (int r : {2, 5, 6, 7})
        EXPECT_EQ(cells.count({r, 8}), 0u) << r;
}

// The 13 keys in their order, every value a text; the organisation from
// the argument, the session's values after the function-pass refresh.
TEST_F(BoneAgeImportTest, TheRequest)
{
    const std::vector<std::string> keys = {"functype",    "athletetype", "orgid",     "userid", "mstaffid",
                                           "athleteid",   "idcardno",    "flagvalue", "athletename", "workmode",
                                           "remark",      "functionpass", "functitle"};
    struct Case {
        const char* file;
        bool remarkColumn;
        const char* remark;
        const char* sentRemark;
        const char* value;
        const char* workmode;
    } cases[] = {
        {"骨龄结果名单.xlsx", true, " 复查 ", "复查【Excel导入】", "U12", "0"},
        {"骨龄结果名单.xlsx", true, "", "【Excel导入】", "U12", "0"},
        {"骨龄结果名单.xlsx", false, "", "【Excel导入】", "U12", "0"},
        {"骨龄变更名单.xlsx", true, "复查", "复查【Excel导入】", "U12", "2"},
        {"按身份证更新骨龄.xlsx", true, "复查", "复查【Excel导入】", "2010", "1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        fresh();
        const QString path = workbookPath(QString::number(++n) + "/" + u8(c.file));
        {
            XlsxMaker maker(path);
            maker.Row(1, {"姓名", "身份证号", "结果", c.remarkColumn ? "备注" : ""});
            maker.Row(2, {" 张三 ", " 110101201001011234 ", "U12组", c.remark});
            ASSERT_TRUE(maker.Close());
        }
        DialogService::PushAnswer(DialogService::Yes);
        EXPECT_EQ(DM->ImportBoneAge(path, "ORGX", status.get()), 0);
        ASSERT_EQ(sent().size(), 1u);
        const auto requests = sent();
        const auto& r = requests[0];
        EXPECT_EQ(r.keys(), keys);
        const std::map<std::string, std::string> values = {
            {"functype", "1"},        {"athletetype", "-2"},       {"orgid", "ORGX"},
            {"userid", "U1"},         {"mstaffid", "ST1"},         {"athleteid", ""},
            {"idcardno", kBoneAgeId}, {"flagvalue", c.value},      {"athletename", "张三"},
            {"workmode", c.workmode}, {"remark", c.sentRemark},    {"functionpass", "FP2"},
            {"functitle", "boneage"},
        };
        for (const auto& [k, v] : values)
            EXPECT_EQ(r.value(k), v) << k;
        for (const std::string& k : r.keys())
            EXPECT_TRUE(r.json->find(k)->isString()) << k;
        EXPECT_EQ(status->text(), u8("已完成上传"));
        EXPECT_EQ(progressTexts, QStringList{u8("第2行导入成功")});
    }
}

// Refused rows: the question once with the error, later failures as status
// texts, the error texts in the status cells and the count in the summary;
// without a status control the run is the same.
TEST_F(BoneAgeImportTest, FailedRowsTheQuestionAndTheSummary)
{
    for (bool withStatus : {true, false}) {
        SCOPED_TRACE(withStatus);
        fresh();
        status->clear();
        const QString path = workbookPath(withStatus ? u8("1/骨龄结果名单.xlsx") : u8("2/骨龄结果名单.xlsx"));
        {
            XlsxMaker maker(path);
            maker.Row(1, {"姓名", "身份证号", "结果"});
            for (int r = 2; r <= 6; ++r)
                maker.Row(r, {"张三", kBoneAgeId, "U12"});
            ASSERT_TRUE(maker.Close());
        }
        server().answerOnce(Role::Org, kBoneAgeMethod, Reply(), "boneage");
        server().answerOnce(Role::Org, kBoneAgeMethod, Reply::error(-1, "没有该身份证号的运动员！"), "boneage");
        server().answerOnce(Role::Org, kBoneAgeMethod, Reply(), "boneage");
        server().answerOnce(Role::Org, kBoneAgeMethod, Reply::error(-1, "重复"), "boneage");
        server().answerOnce(Role::Org, kBoneAgeMethod, Reply::error(-1, "拒绝"), "boneage");
        DialogService::PushAnswer(DialogService::Yes);  // import
        DialogService::PushAnswer(DialogService::No);   // go on
        EXPECT_EQ(DM->ImportBoneAge(path, "ORG1", withStatus ? status.get() : nullptr), 0);
        EXPECT_EQ(sent().size(), 5u);
        ASSERT_EQ(shown().size(), 2);
        EXPECT_EQ(shown()[1], u8("没有该身份证号的运动员！") + u8(kBoneAgeQuestionTail));
        // Row 3's failure was asked about: no progress for it.
        EXPECT_EQ(progress, (std::vector<int>{2, 4, 5, 6}));
        if (withStatus) {
            EXPECT_EQ(progressTexts, (QStringList{u8("第2行导入成功"), u8("第4行导入成功"), u8("正在导入第5行，重复"),
                                                  u8("正在导入第6行，拒绝")}));
            EXPECT_EQ(status->text(), u8("已完成上传，导入失败3行"));
        } else {
            EXPECT_EQ(status->text(), QString());
        }
        const auto cells = importtest::ReadBackCells(path);
        EXPECT_EQ(cells.at({3, 7}), u8("没有该身份证号的运动员！"));
        EXPECT_EQ(cells.at({5, 7}), u8("重复"));
        EXPECT_EQ(cells.at({6, 7}), u8("拒绝"));
        EXPECT_EQ(cells.count({2, 7}) + cells.count({4, 7}), 0u);
        EXPECT_EQ(workEnds, 1);
    }
}

TEST_F(BoneAgeImportTest, YesToTheQuestionStops)
{
    const QString path = book(u8("骨龄结果名单.xlsx"), {{"姓名", "身份证号", "结果"},
                                                          {"甲", kBoneAgeId, "U12"},
                                                          {"乙", kBoneAgeId, "U12"},
                                                          {"丙", kBoneAgeId, "U12"}});
    server().answerOnce(Role::Org, kBoneAgeMethod, Reply::error(-1, "拒绝"), "boneage");
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(DM->ImportBoneAge(path, "ORG1", status.get()), 0);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(status->text().startsWith(u8("已完成上传，导入失败1行"))) << status->text().toStdString();
    EXPECT_EQ(importtest::ReadBackCells(path).at({2, 7}), u8("拒绝"));
    EXPECT_EQ(workEnds, 1);
}

TEST_F(BoneAgeImportTest, ADeclinedConfirmationSendsNothing)
{
    const QString path = book(u8("骨龄结果名单.xlsx"), {{"姓名", "身份证号", "结果"}, {"甲", kBoneAgeId, "U12"}});
    const QByteArray before = importtest::FileBytes(path);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(DM->ImportBoneAge(path, "ORG1", status.get()), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(status->text(), u8("已终止导入。"));
    EXPECT_EQ(importtest::FileBytes(path), before);
    EXPECT_EQ(workEnds, 1);
}

// A cell whose value the file does not carry stops the run after the rows
// above were sent; by identity card the result cell is not read at all.
TEST_F(BoneAgeImportTest, AnUnreadableCellStopsTheRun)
{
    using importtest::InlineCell;
    for (const char* file : {"骨龄结果名单.xlsx", "按身份证更新骨龄.xlsx"}) {
        SCOPED_TRACE(file);
        fresh();
        const QString path = workbookPath(u8(file));
        {
            XlsxMaker maker(path);
            maker.Text(1, 1, "x");
            ASSERT_TRUE(maker.Close());
        }
        const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") +
                                InlineCell("C1", "结果") + "</row><row r=\"2\">" + InlineCell("A2", "甲") +
                                InlineCell("B2", "110101201001010001") + InlineCell("C2", "U12") +
                                "</row><row r=\"3\">" + InlineCell("A3", "乙") + InlineCell("B3", "110101201001010002") +
                                "<c r=\"C3\" t=\"e\"><v>#DIV/0!</v></c></row><row r=\"4\">" + InlineCell("A4", "丙") +
                                InlineCell("B4", "110101201001010003") + InlineCell("C4", "U12") + "</row>";
        ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", importtest::SheetXml(rows, "A1:C4")));
        EXPECT_EQ(importYes(path), 0);
        if (std::string(file) == "骨龄结果名单.xlsx") {
            EXPECT_EQ(sentValues("athletename"), std::vector<std::string>{"甲"});
            EXPECT_TRUE(shown().contains(u8("Excel文档读取错误，终止导入"))) << shown().join("|").toStdString();
            EXPECT_TRUE(status->text().startsWith(u8("已完成上传"))) << status->text().toStdString();
        } else {
            EXPECT_EQ(sentValues("athletename"), (std::vector<std::string>{"甲", "乙", "丙"}));
            EXPECT_FALSE(shown().contains(u8("Excel文档读取错误，终止导入")));
        }
    }
}

}  // namespace
