// The culture-test and physical-test results imports against the stand-in:
// the list kind by the file name, the title words and column kinds, the
// flags, the skipped rows, the requests as the server received them, the
// failures and the summary.
#include "ImportTestSupport.h"

using devserver::Reply;
using devserver::Role;
using importtest::u8;

namespace {

constexpr const char* kResultsFlagsMethod = "Interface_Athlete_Flags_Function";

enum class ResultsWhich { Culture, Fitness };

const char* const kResultsQuestionTail = "\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。";

class ResultsImportTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        signInToImport();
        // An identity number beginning with "999" is refused with its row's name.
        server().handle(Role::Org, kResultsFlagsMethod, [](const devserver::RecordedRequest& req) {
            if (req.value("idcardno").rfind("999", 0) == 0)
                return Reply::error(-1, "拒绝" + req.value("athletename"));
            return Reply();
        });
        DialogService::ClearShownTexts();
    }

    void reset()
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
        progress.clear();
        status->clear();
    }


    int import(ResultsWhich which, const QString& path, bool withStatus = true)
    {
        QLabel* label = withStatus ? status.get() : nullptr;
        return which == ResultsWhich::Culture ? DM->ImportCultureResults(path, "ORG9", label)
                                       : DM->ImportFitnessResults(path, "ORG9", label);
    }
    int importYes(ResultsWhich which, const QString& path, bool withStatus = true)
    {
        DialogService::PushAnswer(DialogService::Yes);
        return import(which, path, withStatus);
    }

    std::vector<devserver::RecordedRequest> sent() { return server().requests(kResultsFlagsMethod); }
    std::vector<std::string> sentValues(const char* key)
    {
        std::vector<std::string> values;
        for (const auto& r : sent())
            values.push_back(r.value(key));
        return values;
    }
};

// The file's own name decides: refused without the words, then the list
// kind in the table's order; the confirmation names the list, and a sheet
// without result column takes the list's flag or, for a results list, is
// refused.
TEST_F(ResultsImportTest, TheFileNameChoosesTheListKind)
{
    struct Case {
        ResultsWhich which;
        const char* name;
        const char* title;  // "" : refused by the file name
        const char* flag;   // "" : a result column is required
    } cases[] = {
        {ResultsWhich::Culture, "文化考试不合格名单.xlsx", "文化测试结果（不合格名单）", "1"},
        {ResultsWhich::Culture, "文化测试抽查不及格名单.xlsx", "文化测试结果（抽查不合格名单）", "3"},
        {ResultsWhich::Culture, "文化测试抽查不合格名单.xlsx", "文化测试结果（抽查不合格名单）", "3"},
        {ResultsWhich::Culture, "文化考试不及格名单.xlsx", "文化测试结果（不合格名单）", "1"},
        {ResultsWhich::Culture, "文化考试合格名单.xlsx", "文化测试结果（合格名单）", "2"},
        {ResultsWhich::Culture, "文化测试及格名单.xlsx", "文化测试结果（合格名单）", "2"},
        {ResultsWhich::Culture, "文化测试抽查名单.xlsx", "文化测试结果", ""},
        {ResultsWhich::Culture, "文化测试结果清单.xlsx", "文化测试结果", ""},
        {ResultsWhich::Culture, "文化考试合格表.xlsx", "文化测试结果", ""},
        {ResultsWhich::Culture, "文化考试未完成名单.xlsx", "文化测试结果", ""},  // not a culture word
        {ResultsWhich::Culture, "文化成绩名单.xlsx", "", ""},
        {ResultsWhich::Culture, "体能测试合格名单.xlsx", "", ""},
        // Folder words count for nothing.
        {ResultsWhich::Culture, "文化测试不合格名单/文化测试结果表.xlsx", "文化测试结果", ""},
        {ResultsWhich::Culture, "文化考试/合格名单.xlsx", "", ""},
        {ResultsWhich::Fitness, "体能测试抽查不合格名单.xlsx", "体能测试结果（抽查不合格名单）", "3"},
        {ResultsWhich::Fitness, "素质测试抽查未完成名单.xlsx", "体能测试结果（抽查不合格名单）", "3"},
        {ResultsWhich::Fitness, "体能测试不及格名单.xlsx", "体能测试结果（不合格名单）", "1"},
        {ResultsWhich::Fitness, "素质测试未完成名单.xlsx", "体能测试结果（不合格名单）", "1"},
        {ResultsWhich::Fitness, "体能考试合格名单.xlsx", "体能测试结果（合格名单）", "2"},
        {ResultsWhich::Fitness, "体能测试已完成名单.xlsx", "体能测试结果（合格名单）", "2"},
        {ResultsWhich::Fitness, "体能测试成绩表.xlsx", "体能测试结果", ""},
        {ResultsWhich::Fitness, "体能测试不合格清单.xlsx", "体能测试结果", ""},
        {ResultsWhich::Fitness, "体能名单.xlsx", "", ""},
        {ResultsWhich::Fitness, "文化测试合格名单.xlsx", "", ""},
        {ResultsWhich::Fitness, "体能测试/名单.xlsx", "", ""},
        {ResultsWhich::Fitness, "体能测试合格名单/测试成绩表.xlsx", "", ""},
        {ResultsWhich::Fitness, "体能测试合格名单/素质测试成绩表.xlsx", "体能测试结果", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const int starts = workStarts;
        const QString path = book(u8(c.name), {{"序号", "姓名", "身份证号"}, {"1", "张三", "110101200001011234"}});
        const QByteArray before = importtest::FileBytes(path);
        if (!*c.title) {
            EXPECT_EQ(import(c.which, path), -1);
            EXPECT_EQ(shown(), QStringList{u8("文件名称不符合规范!")});
            EXPECT_EQ(workStarts, starts);
            EXPECT_TRUE(server().requests().empty());
        } else if (!*c.flag) {
            EXPECT_EQ(import(c.which, path), -1);
            EXPECT_EQ(shown(), QStringList{u8("缺少必要的结果数据列，无法导入！")});
            EXPECT_TRUE(sent().empty());
            // The kind-0 title is the one a sheet with a result column is confirmed with.
            reset();
            const QString withResult = book(u8(c.name), {{"姓名", "身份证号", "成绩"}, {"张三", "110101200001011234", "合格"}});
            EXPECT_EQ(importYes(c.which, withResult), 0);
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
            EXPECT_EQ(sentValues("flagvalue"), std::vector<std::string>{"2"});
            continue;
        } else {
            EXPECT_EQ(importYes(c.which, path), 0);
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
            EXPECT_EQ(sentValues("flagvalue"), std::vector<std::string>{c.flag});
        }
        EXPECT_EQ(importtest::FileBytes(path), before);
    }
}

// Title rows and column kinds: the cells that count towards the title row,
// the kind each title gives (seen in the key its column feeds) and the
// messages of a missing title row or column.
TEST_F(ResultsImportTest, TitleCellsGiveTheColumnKinds)
{
    const QString noTitle = u8("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、身份证号、结果）等字样");
    const QString noColumns = u8("缺少必要的数据列（姓名、身份证号），无法导入！");
    const QString noResult = u8("缺少必要的结果数据列，无法导入！");
    struct Case {
        ResultsWhich which;
        std::initializer_list<const char*> titles;
        std::initializer_list<const char*> data;
        const QString* message;  // nullptr: one row sent
        const char* name = "";
        const char* idcard = "";
        const char* flag = "";
        const char* remark = "";
    } cases[] = {
        {ResultsWhich::Culture, {"序号", "姓名", "身份证号", "成绩"}, {"1", "甲", "110", "合格"}, nullptr, "甲", "110", "2"},
        {ResultsWhich::Culture, {"NO", "Name", "IDCard", "考试结果"}, {"1", "甲", "110", "不及格"}, nullptr, "甲", "110", "1"},
        {ResultsWhich::Culture, {" 姓名 ", "身份证号码", "测试成绩", "备注"}, {"甲", "110", "合格", "补考"}, nullptr, "甲", "110", "2", "补考【Excel导入】"},
        // The result test comes before the remark test.
        {ResultsWhich::Culture, {"姓名", "身份证号", "备注（成绩）"}, {"甲", "110", "合格"}, nullptr, "甲", "110", "2"},
        // The right-hand of two result columns.
        {ResultsWhich::Culture, {"姓名", "身份证号", "成绩", "成绩"}, {"甲", "110", "合格", "不合格"}, nullptr, "甲", "110", "1"},
        {ResultsWhich::Culture, {"姓名", "性别", "学校", "身份证号", "成绩"}, {"甲", "男", "某校", "110", "及格"}, nullptr, "甲", "110", "2"},
        {ResultsWhich::Culture, {"姓名", "身份证号", "完成情况"}, {"甲", "110", "合格"}, &noResult},
        {ResultsWhich::Culture, {"序号", "姓名"}, {"1", "甲"}, &noColumns},
        {ResultsWhich::Culture, {"运动员姓名", "身份证号", "备注"}, {"甲", "110", ""}, &noTitle},
        {ResultsWhich::Culture, {"~~成绩", "身份证号"}, {"甲", "110"}, &noTitle},
        {ResultsWhich::Culture, {"运动员姓名", "身份证号", "成绩"}, {"甲", "110", "合格"}, &noColumns},
        {ResultsWhich::Fitness, {"序号", "Name", "IDCARD号", "完成情况"}, {"1", "甲", "110", "已完成"}, nullptr, "甲", "110", "2"},
        {ResultsWhich::Fitness, {"姓名", "身份证号码", "测试成绩", "备注"}, {"甲", "110", "未完成", "伤"}, nullptr, "甲", "110", "1", "伤【Excel导入】"},
        {ResultsWhich::Fitness, {"姓名", "身份证号", "备注（结果）"}, {"甲", "110", "合格"}, nullptr, "甲", "110", "2"},
        {ResultsWhich::Fitness, {"姓名", "身份证号", "备注"}, {"甲", "110", "合格"}, &noResult},
        {ResultsWhich::Fitness, {"序号", "姓名"}, {"1", "甲"}, &noColumns},
        {ResultsWhich::Fitness, {"姓名", "备注"}, {"甲", ""}, &noTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.titles.begin());
        reset();
        const QString path = workbookPath(c.which == ResultsWhich::Culture ? u8("文化测试成绩表.xlsx") : u8("体能测试成绩表.xlsx"));
        {
            XlsxMaker maker(path);
            maker.Row(2, c.titles).Row(3, c.data);  // the title row need not be the first
            ASSERT_TRUE(maker.Close());
        }
        if (c.message) {
            const int ends = workEnds;
            EXPECT_EQ(import(c.which, path), -1);
            EXPECT_EQ(shown(), QStringList{*c.message});
            EXPECT_EQ(workEnds, ends + 1);
            EXPECT_TRUE(sent().empty());
            continue;
        }
        EXPECT_EQ(importYes(c.which, path), 0);
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].value("athletename"), c.name);
        EXPECT_EQ(requests[0].value("idcardno"), c.idcard);
        EXPECT_EQ(requests[0].value("flagvalue"), c.flag);
        EXPECT_EQ(requests[0].value("remark"), *c.remark ? std::string(c.remark) : std::string("【Excel导入】"));
    }
}

// Result cell → flag, every row of both tables, under a results list and
// under lists of one outcome: a result that says nothing the rules know
// gives the list's flag, never -1.
TEST_F(ResultsImportTest, ResultCellsGiveTheFlags)
{
    struct Case {
        const char* result;
        int kind0, kind1, kind2, kind3;  // the flag under each list kind
    };
    const Case culture[] = {
        {"未测", 0, 0, 0, 0},        {"未参加测试", 0, 0, 0, 0}, {"抽查不合格", 3, 3, 3, 3}, {"抽测不及格", 3, 3, 3, 3},
        {"不合格", 1, 1, 1, 1},      {"不及格", 1, 1, 1, 1},     {"合格", 2, 2, 2, 2},       {"及格", 2, 2, 2, 2},
        {"抽查合格", 2, 2, 2, 2},    {"不参加", -1, 1, 2, 3},    {"85", -1, 1, 2, 3},        {"", -1, 1, 2, 3},
        {"未完成", -1, 1, 2, 3},
    };
    const Case fitness[] = {
        {"抽查不合格", 3, 3, 3, 3}, {"抽测未完成", 3, 3, 3, 3}, {"抽查合格", 2, 2, 2, 2}, {"不合格", 1, 1, 1, 1},
        {"不及格（补测）", 1, 1, 1, 1}, {"未完成", 1, 1, 1, 1}, {"合格", 2, 2, 2, 2},  {"已完成", 2, 2, 2, 2},
        {"未测", 0, 0, 0, 0},       {"未测试", 0, 0, 0, 0},     {"不测", -1, 1, 2, 3},     {"优秀", -1, 1, 2, 3},
        {"", -1, 1, 2, 3},
    };
    struct Table {
        ResultsWhich which;
        const Case* cases;
        std::size_t count;
        const char* names[4];  // the file names of list kinds 0 to 3
    } tables[] = {
        {ResultsWhich::Culture, culture, std::size(culture),
         {"文化测试成绩表.xlsx", "文化考试不合格名单.xlsx", "文化考试合格名单.xlsx", "文化测试抽查不合格名单.xlsx"}},
        {ResultsWhich::Fitness, fitness, std::size(fitness),
         {"体能测试成绩表.xlsx", "体能测试未完成名单.xlsx", "素质测试已完成名单.xlsx", "体能测试抽查不及格名单.xlsx"}},
    };
    for (const Table& t : tables) {
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(t.names[kind]);
            reset();
            const QString path = workbookPath(u8(t.names[kind]));
            std::vector<std::string> expected;
            {
                XlsxMaker maker(path);
                maker.Row(1, {"姓名", "身份证号", "结果"});
                for (std::size_t i = 0; i < t.count; ++i) {
                    const int row = int(i) + 2;
                    maker.Row(row, {"某人", "110101200001011234"}).Text(row, 3, u8(t.cases[i].result));
                    const int flags[] = {t.cases[i].kind0, t.cases[i].kind1, t.cases[i].kind2, t.cases[i].kind3};
                    expected.push_back(std::to_string(flags[kind]));
                }
                ASSERT_TRUE(maker.Close());
            }
            EXPECT_EQ(importYes(t.which, path), 0);
            EXPECT_EQ(sentValues("flagvalue"), expected);
        }
    }
}

// Rows: one without identity number and one whose cell cannot be read are
// marked and skipped, the run goes on; an empty name is sent; the first row
// without name and identity number ends the data.
TEST_F(ResultsImportTest, SkippedRowsAndTheEndOfTheData)
{
    for (ResultsWhich which : {ResultsWhich::Culture, ResultsWhich::Fitness}) {
        SCOPED_TRACE(which == ResultsWhich::Culture ? "culture" : "fitness");
        reset();
        const QString path = workbookPath(which == ResultsWhich::Culture ? u8("文化测试成绩表.xlsx") : u8("体能测试成绩表.xlsx"));
        {
            XlsxMaker maker(path);
            maker.Text(1, 1, "x");
            ASSERT_TRUE(maker.Close());
        }
        using importtest::InlineCell;
        const auto row = [](int r, const char* name, const char* idcard, const char* result, const QByteArray& extra = {}) {
            const QByteArray n = QByteArray::number(r);
            QByteArray cells;
            if (*name)
                cells += InlineCell("B" + n, name);
            if (*idcard)
                cells += InlineCell("C" + n, idcard);
            if (*result)
                cells += InlineCell("D" + n, result);
            return "<row r=\"" + n + "\">" + InlineCell("A" + n, n) + cells + extra + "</row>";
        };
        // Titles in columns 1 to 4: the scan ends at column 6, the texts go to 8.
        const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "序号") + InlineCell("B1", "姓名") +
                                InlineCell("C1", "身份证号") + InlineCell("D1", "成绩") + "</row>" +
                                row(2, "甲", "110101200001011231", "合格") +
                                row(3, "乙", "", "合格") +
                                row(4, "", "110101200001011234", "不合格") +
                                row(5, "丙", "110101200001011235", "", "<c r=\"D5\" t=\"e\"><v>#N/A</v></c>") +
                                row(6, "丁", "", "", "<c r=\"C6\"><f>1+1</f></c>") +
                                "<row r=\"7\"><c r=\"B7\"/><c r=\"C7\"/>" + InlineCell("D7", "合格") + "</row>" +
                                row(8, "戊", "110101200001011238", "合格");
        ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", importtest::SheetXml(rows, "A1:D8")));
        EXPECT_EQ(importYes(which, path), 0);
        EXPECT_EQ(sentValues("idcardno"), (std::vector<std::string>{"110101200001011231", "110101200001011234"}));
        EXPECT_EQ(sentValues("athletename"), (std::vector<std::string>{"甲", ""}));
        EXPECT_EQ(status->text(), u8("已完成上传，跳过3行"));
        const auto cells = importtest::ReadBackCells(path);
        EXPECT_EQ(cells.at({3, 8}), u8("身份证号缺失，跳过处理"));
        EXPECT_EQ(cells.at({5, 8}), u8("数据读取错误，跳过处理"));
        EXPECT_EQ(cells.at({6, 8}), u8("数据读取错误，跳过处理"));
        EXPECT_EQ(cells.count({2, 8}) + cells.count({4, 8}) + cells.count({7, 8}) + cells.count({8, 8}), 0u);
    }

    // An identity number kept as a number has lost its last digits.
    reset();
    const QString numbers = workbookPath(u8("文化考试合格名单.xlsx"));
    {
        XlsxMaker maker(numbers);
        maker.Row(1, {"姓名", "身份证号"});
        maker.Row(2, {"甲"}).Number(2, 2, 110101200001011234.0);
        maker.Row(3, {"乙"}).Number(3, 2, 110101000101123.0);
        ASSERT_TRUE(maker.Close());
    }
    EXPECT_EQ(importYes(ResultsWhich::Culture, numbers), 0);
    EXPECT_EQ(sentValues("idcardno"), std::vector<std::string>{"110101000101123"});
    EXPECT_EQ(importtest::ReadBackCells(numbers).at({2, 6}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
}

// The requests' keys in their order and their values: the orgId argument,
// the session's user, staff and refreshed function pass, the remark.
TEST_F(ResultsImportTest, TheRequestsKeysInOrder)
{
    const std::vector<std::string> cultureKeys = {"athletetype", "orgid",        "athleteid", "idcardno",
                                                  "flagvalue",   "athletename",  "remark",    "functionpass",
                                                  "userid",      "mstaffid",     "functitle"};
    const std::vector<std::string> fitnessKeys = {"functype",  "athletetype", "orgid",       "userid",
                                                  "mstaffid",  "athleteid",   "idcardno",    "flagvalue",
                                                  "athletename", "remark",    "functionpass", "functitle"};
    struct Case {
        ResultsWhich which;
        const char* name;
        const std::vector<std::string>* keys;
        const char* functitle;
    } cases[] = {
        {ResultsWhich::Culture, "文化测试成绩表.xlsx", &cultureKeys, "resultculture"},
        {ResultsWhich::Fitness, "体能测试成绩表.xlsx", &fitnessKeys, "resulttest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const QString path = book(u8(c.name), {{"姓名", "身份证号", "成绩", "备注"},
                                                {"张三", "110101200001011234", "抽查不合格", "复查"},
                                                {"李四", "110101200001011235", "合格"}});
        EXPECT_EQ(importYes(c.which, path), 0);
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].keys(), *c.keys);
        EXPECT_EQ(requests[0].value("athletetype"), "-2");
        EXPECT_EQ(requests[0].value("orgid"), "ORG9");
        EXPECT_EQ(requests[0].value("userid"), "U1");
        EXPECT_EQ(requests[0].value("mstaffid"), "ST1");
        EXPECT_EQ(requests[0].value("athleteid"), "");
        EXPECT_EQ(requests[0].value("idcardno"), "110101200001011234");
        EXPECT_EQ(requests[0].value("flagvalue"), "3");
        EXPECT_EQ(requests[0].value("athletename"), "张三");
        EXPECT_EQ(requests[0].value("remark"), "复查【Excel导入】");
        EXPECT_EQ(requests[0].value("functionpass"), "FP2");
        EXPECT_EQ(requests[0].value("functitle"), c.functitle);
        if (c.which == ResultsWhich::Fitness) {
            EXPECT_EQ(requests[0].value("functype"), "17");
        }
        EXPECT_EQ(requests[1].value("remark"), "【Excel导入】");
        EXPECT_EQ(status->text(), u8("已完成上传"));
    }
}

// Refused rows: the question once with the import's own words, later
// failures as status texts, the errors in their status cells, a successful
// row's status cell left as it was, the summary; Yes stops the run.
TEST_F(ResultsImportTest, FailuresTheQuestionAndTheSummary)
{
    struct Case {
        ResultsWhich which;
        const char* name;
        const char* question;
    } cases[] = {
        {ResultsWhich::Culture, "文化测试成绩表.xlsx", "\r\r运动员文化测试结果信息导入失败，是否终止导入进程？"},
        {ResultsWhich::Fitness, "体能测试成绩表.xlsx", "\r\r运动员体能测试结果信息导入失败，是否终止导入进程？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // Titles in columns 1 to 4; column 8 holds an earlier run's texts.
        const QString path = book(u8(c.name), {{"序号", "姓名", "身份证号", "成绩", "", "", "", "导入结果"},
                                                {"1", "甲", "110101200001011231", "合格", "", "", "", "旧的结果"},
                                                {"2", "乙", "999", "合格"},
                                                {"3", "丙", "110101200001011233", "合格"},
                                                {"4", "丁", "9990", "合格"},
                                                {"5", "戊", "110101200001011235", "合格"}});
        DialogService::PushAnswer(DialogService::Yes);  // import
        DialogService::PushAnswer(DialogService::No);   // go on
        EXPECT_EQ(import(c.which, path), 0);
        EXPECT_EQ(sent().size(), 5u);
        ASSERT_EQ(shown().size(), 2);
        EXPECT_EQ(shown()[1], u8("拒绝乙") + u8(c.question) + u8(kResultsQuestionTail));
        EXPECT_EQ(progress, (std::vector<int>{2, 4, 5, 6}));
        EXPECT_EQ(progressTexts[0], u8("第2行导入成功"));
        EXPECT_EQ(progressTexts[2], u8("正在导入第5行，拒绝丁"));
        EXPECT_EQ(status->text(), u8("已完成上传，导入失败2行"));
        const auto cells = importtest::ReadBackCells(path);
        EXPECT_EQ(cells.at({2, 8}), u8("旧的结果"));
        EXPECT_EQ(cells.at({3, 8}), u8("拒绝乙"));
        EXPECT_EQ(cells.at({5, 8}), u8("拒绝丁"));
        EXPECT_EQ(cells.count({4, 8}) + cells.count({6, 8}), 0u);

        // Yes to the question ends the run at the failed row.
        reset();
        const QString stop = book(u8("停-") + u8(c.name), {{"姓名", "身份证号", "成绩"},
                                                           {"甲", "999", "合格"},
                                                           {"乙", "110101200001011232", "合格"}});
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::Yes);
        EXPECT_EQ(import(c.which, stop, false), 0);
        EXPECT_EQ(sent().size(), 1u);
        EXPECT_TRUE(status->text().isEmpty());
        EXPECT_EQ(importtest::ReadBackCells(stop).at({2, 7}), u8("拒绝甲"));
    }
}

}  // namespace
