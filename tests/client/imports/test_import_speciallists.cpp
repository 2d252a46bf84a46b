// A game's black and white list import against the stand-in with the demo
// game: the list kinds and their file-name words, the age-group counts that
// choose the condition text, the rows and the request, the texts per row,
// and the entries the stand-in stores.
#include "ImportTestSupport.h"

#include "DemoMethods.h"
#include "DemoSeed.h"

using devserver::Reply;
using devserver::Role;
using importtest::u8;

namespace {

constexpr const char* kListMethod = "Interface_Game_Para_Function";

const char* const kAddonNoGroupFromOne =
    " and ( (a.AthleteType in (11,13) and fType in (0,1) )  or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) "
    " or ( a.AthleteType=12 and a.fType=1 ) ) ";
const char* const kAddonNoGroupUpToOne = " and  a.AthleteType>20 and a.Status>=2  ";
const char* const kAddonNeither =
    " and ( a.AthleteType in (11,13)  or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) "
    " or ( a.AthleteType=12 and a.fType in (1,3 ))   or ( a.AthleteType=12 and a.fType=4 )  "
    " or ( a.AthleteType>20 and a.Status>=2 ) ) ";

const char* const kAthleteColumnsMissing = "缺少必要的数据列（姓名、单位、身份证号等），无法导入！";
const char* const kUnitColumnMissing = "缺少必要的数据列（单位），无法导入！";

class SpecialListsImportTest : public ImportTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                   {"demo.sql", "demo_games.sql", "demo_rules.sql", "demo_special_lists.sql"}))
            << error;
        config.sqliteDatabase = database;
    }
    void SetUp() override
    {
        ImportTest::SetUp();
        devserver::registerDemoMethods(server());
        DM->Login.orgid = "DEMO01";
        DM->Login.userid = "U1";
        DM->Login.staffid = "S0001";
        answerFunctionPass();
        DialogService::ClearShownTexts();
    }

    int import(const QString& path, int kind, bool white, const QString& sportId = QStringLiteral("TJ"),
               const QString& orgId = QStringLiteral("DEMO01"))
    {
        return DM->ImportGameSpecialLists(path, orgId, status.get(), kind, white, -1, sportId, 1);
    }
    int importYes(const QString& path, int kind, bool white, const QString& sportId = QStringLiteral("TJ"))
    {
        DialogService::PushAnswer(DialogService::Yes);
        return import(path, kind, white, sportId);
    }

    std::vector<devserver::RecordedRequest> sent()
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests(kListMethod))
            if (r.value("functitle") == "newspeciallist")
                out.push_back(r);
        return out;
    }
    std::vector<std::string> countSql()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("Info_Game_Sport_Groups") != std::string::npos)
                out.push_back(r.sqlText);
        return out;
    }
    void groupSources(int first, int second)
    {
        devserver::demoQuery(database, "update Info_Game_Sport_Groups set EntrySourceType = ?1 where GroupID = 'TJ01'",
                             {std::to_string(first)}, true);
        devserver::demoQuery(database, "update Info_Game_Sport_Groups set EntrySourceType = ?1 where GroupID = 'TJ02'",
                             {std::to_string(second)}, true);
    }
    std::vector<devserver::DemoRow> listed(const char* table, const char* idcard)
    {
        return devserver::demoQuery(database,
                                    std::string("select * from ") + table + " where OrgID = 'DEMO01' and GameID = 1 and "
                                                                             "(IDCardNo = ?1 or Unit = ?1)",
                                    {idcard});
    }
    void reset()
    {
        server().clearRequests();
        DialogService::ClearShownTexts();
        workStarts = workEnds = 0;
        progress.clear();
        progressTexts.clear();
        status->clear();
    }

    QTemporaryDir databaseFolder;
    std::string database;
};

// Every kind of the entry page's choice: the words its file name needs (the
// list word first), the columns it needs, and the request it sends.
TEST_F(SpecialListsImportTest, EachListKindChecksItsNameColumnsAndRequest)
{
    struct Case {
        int code;  // the entry page's code of the kind
        const char* good;
        const char* bad;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {9, "田径参赛资格黑名单.xlsx", "田径参赛黑名单.xlsx", "文件名中必须包含参赛资格字样!", "报名运动员黑名单（不符合参赛资格）"},
        {2, "田径体能黑名单.xlsx", "田径体测黑名单.xlsx", "文件名中必须包体能字样!", "报名运动员黑名单（体能测试不合格）"},
        {3, "田径文化黑名单.xlsx", "田径考试黑名单.xlsx", "文件名中必须包含文化字样!", "报名运动员黑名单（文化考试不合格）"},
        {1, "田径黑名单.xlsx", "田径抽查白名单.xlsx", "文件名中必须包含黑名单字样!", "报名运动员黑名单（体能测试抽查不合格）"},
        {10, "田径参赛单位黑名单.xlsx", "田径单位黑名单.xlsx", "文件名中必须包参赛单位字样!", "报名运动员黑名单（不可报名参赛单位）"},
        {110, "田径参赛单位白名单.xlsx", "田径单位白名单.xlsx", "文件名中必须包含参赛单位字样!", "报名运动员白名单（可报名参赛单位）"},
        {104, "田径公开组白名单.xlsx", "田径公开白名单.xlsx", "文件名中必须包公开组字样!", "报名运动员白名单（可报名公开组运动员）"},
        {103, "田径不占名额白名单.xlsx", "田径不占白名单.xlsx", "文件名中必须包含不占名额字样!", "报名运动员白名单（不占单位报名名额）"},
        {102, "田径省内参赛次数白名单.xlsx", "田径参赛次数白名单.xlsx", "文件名中必须包含省内及参赛次数字样!",
         "报名运动员白名单（省内户籍参赛次数限制）"},
        {101, "田径外省参赛次数白名单.xlsx", "田径外省白名单.xlsx", "文件名中必须包含省外及参赛次数字样!",
         "报名运动员白名单（外省户籍参赛次数限制）"},
        {105, "田径全国注册白名单.xlsx", "田径注册白名单.xlsx", "文件名中必须包全国注册字样!", "报名运动员白名单（不需全国注册可报名的）"},
        {106, "田径白名单.xlsx", "田径黑名单.xlsx", "文件名中必须包含白名单字样!", "报名运动员白名单（不需指定赛事已报名的）"},
        {107, "田径白名单.xlsx", "田径名单.xlsx", "文件名中必须包含白名单字样!", "报名运动员白名单（不需文化考试成绩的）"},
        {108, "田径白名单.xlsx", "田径名单.xlsx", "文件名中必须包含白名单字样!", "报名运动员白名单（不需体能测试成绩的）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.good);
        const bool white = c.code > 100;
        const int kind = white ? c.code - 100 : c.code;
        const bool units = kind == 10;
        const QString folder = QString::number(c.code) + QLatin1Char('/');

        // The first missing word's message, before anything else happens.
        reset();
        const QString bad = book(folder + u8(c.bad), {{"姓名", "单位"}, {"某人", "某队"}});
        EXPECT_EQ(import(bad, kind, white), -1);
        EXPECT_EQ(shown(), QStringList{u8(c.message)});
        EXPECT_TRUE(server().requests().empty());
        EXPECT_EQ(workStarts, 0);

        // The words of a folder count for nothing.
        reset();
        const QString inFolder = book(folder + u8(c.good).chopped(5) + QStringLiteral("/名单.xlsx"), {{"姓名", "单位"}});
        EXPECT_EQ(import(inFolder, kind, white), -1);
        EXPECT_EQ(shown(), QStringList{white ? u8("文件名中必须包含白名单字样!") : u8("文件名中必须包含黑名单字样!")});

        // A title row without the kind's columns.
        reset();
        const QString noColumns = book(folder + u8(c.good), {{"项目", "备注"}, {"田径", "甲"}});
        EXPECT_EQ(import(noColumns, kind, white), -1);
        EXPECT_EQ(shown(), QStringList{u8(units ? kUnitColumnMissing : kAthleteColumnsMissing)});
        EXPECT_EQ(workStarts, 1);
        EXPECT_EQ(workEnds, 1);

        // The list itself: the confirmation names it, the request carries
        // its list type and kind, and athletes' lists their condition.
        reset();
        const QString good = book(folder + u8(c.good), {{"姓名", "单位", "身份证号"},
                                                        {units ? "" : "某人", "示范市第九中学", units ? "" : "110101200901010099"}});
        EXPECT_EQ(importYes(good, kind, white), 0);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().first(), confirmText(u8(c.title)));
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].value("listtype"), white ? "1" : "0");
        EXPECT_EQ(requests[0].value("type"), std::to_string(kind));
        const auto keys = requests[0].keys();
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "addon") != keys.end(), !units);
        EXPECT_EQ(status->text(), u8("已完成上传"));
    }
}

// The word rules the kinds share: the list word first, both words of a pair,
// anything before "内".
TEST_F(SpecialListsImportTest, FileNameWordsFollowTheirOrder)
{
    struct Case {
        const char* name;
        int kind;
        bool white;
        const char* message;  // "" when taken
    };
    const Case cases[] = {
        {"田径参赛资格白名单.xlsx", 9, false, "文件名中必须包含黑名单字样!"},
        {"田径公开组黑名单.xlsx", 4, true, "文件名中必须包含白名单字样!"},
        {"田径名额白名单.xlsx", 3, true, "文件名中必须包含不占名额字样!"},
        {"田径名额不占白名单.xlsx", 3, true, ""},
        {"田径市内参赛次数白名单.xlsx", 2, true, ""},
        {"田径参赛次数外白名单.xlsx", 1, true, ""},
        {"田径参赛次数白名单.xlsx", 1, true, "文件名中必须包含省外及参赛次数字样!"},
        // A kind the page does not offer needs only the list word.
        {"田径白名单.xlsx", 9, true, ""},
        {"田径黑名单.xlsx", 11, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const QString path = book(u8(c.name), {{"姓名", "单位"}, {"某人", "某队"}});
        const bool taken = *c.message == '\0';
        if (taken)
            DialogService::PushAnswer(DialogService::No);
        EXPECT_EQ(import(path, c.kind, c.white), taken ? 0 : -1);
        ASSERT_FALSE(shown().isEmpty());
        if (taken)
            EXPECT_TRUE(shown().first().startsWith(u8("导入类别：")));
        else
            EXPECT_EQ(shown(), QStringList{u8(c.message)});
    }
}

// The two counts of the sport's age groups choose the condition text.
TEST_F(SpecialListsImportTest, AgeGroupCountsChooseTheConditionText)
{
    struct Case {
        const char* what;
        int first, second;  // the sources of the two demo groups
        QString sport;
        const char* failing;  // a count the stand-in refuses: "" none
        const char* addon;
        int counts;
    };
    const Case cases[] = {
        {"no group from registration", 0, 0, "TJ", "", kAddonNoGroupFromOne, 2},
        {"every group above one", 2, 3, "TJ", "", kAddonNoGroupUpToOne, 2},
        {"both kinds of group", 0, 2, "TJ", "", kAddonNeither, 2},
        {"groups of one count twice", 1, 1, "TJ", "", kAddonNeither, 2},
        {"no sport", 0, 0, "", "", kAddonNeither, 0},
        {"a sport without groups", 0, 0, "ZZ", "", kAddonNoGroupFromOne, 2},
        {"the first count fails", 2, 3, "TJ", "EntrySourceType>=1", kAddonNoGroupUpToOne, 2},
        {"the second count fails", 2, 3, "TJ", "EntrySourceType<=1", kAddonNeither, 2},
        {"both fail", 0, 0, "TJ", "EntrySourceType", kAddonNeither, 2},
    };
    const QString path = book(u8("田径参赛资格黑名单.xlsx"), {{"姓名", "身份证号"}, {"某人", "110101200901010011"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        devserver::demoQuery(database, "delete from Entry_Game_BlackList_IDCard where Type = 9", {}, true);
        groupSources(c.first, c.second);
        server().clearScript();
        if (*c.failing)
            server().answerSql(Role::Org, c.failing, Reply::error(-1, "SQL执行失败"));
        answerFunctionPass();
        EXPECT_EQ(importYes(path, 9, false, c.sport), 0);
        EXPECT_EQ(countSql().size(), std::size_t(c.counts));
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].value("addon"), c.addon);
        EXPECT_EQ(requests[0].value("sportid"), c.sport.toStdString());
        // A failed count shows nothing.
        EXPECT_EQ(shown().size(), 1);
    }
}

// The counts' SQL: the organisation argument and the sport as quoted texts.
TEST_F(SpecialListsImportTest, CountsQuoteTheirTexts)
{
    const QString path = book(u8("田径参赛资格黑名单.xlsx"), {{"姓名", "身份证号"}, {"某人", "110101200901010012"}});
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(import(path, 9, false, QStringLiteral("T'J"), QStringLiteral("OR'G")), 0);
    const auto sql = countSql();
    ASSERT_EQ(sql.size(), 2u);
    const std::string where = "select count(*) as Counts from Info_Game_Sport_Groups a where a.OrgID='OR''G' and "
                              "a.GameID=1 and a.SportID='T''J' and a.EntrySourceType";
    EXPECT_EQ(sql[0], where + ">=1");
    EXPECT_EQ(sql[1], where + "<=1");
}

// Titles and rows of an athletes' list: the column kinds, the row values,
// the end of the data and the request's keys.
TEST_F(SpecialListsImportTest, RowsOfAnAthletesListAndTheirRequest)
{
    groupSources(0, 2);
    const QString path = book(u8("田径参赛资格黑名单.xlsx"),
                              {{"~~姓名", "说明"},
                               {"比赛黑名单"},
                               {"参赛运动员", "代表单位", "性别/身份证", "说明", "身份证号码", "所在单位"},
                               {" 张一 ", "示范市体育局", "男", "年龄不符", "110101200901010021", "甲"},
                               {"", "", "女", "", "110101200901010022"},
                               {"", "示范县第一中学", "", "只有单位"},
                               {"张三", "", "", "", ""},
                               {"张四", "体育局示范体育局", "", "", "110101200906110032"},
                               {"张五", "示范体育局市体育局", "", "", "110101200901010025"},
                               {"", "", "男", "备注而已", ""},
                               {"张六", "示范队", "", "", "110101200901010026"}});
    EXPECT_EQ(importYes(path, 9, false), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 5u);
    const std::vector<std::string> keys = {"rowno",    "orgid", "gameid", "listtype",     "type",   "athletetype",
                                           "remark",   "name",  "sportid", "idcardno",    "unit",   "addon",
                                           "functionpass", "userid", "mstaffid", "functitle"};
    EXPECT_EQ(requests[0].keys(), keys);
    const std::map<std::string, std::string> first = {
        {"rowno", "4"},          {"orgid", "DEMO01"},        {"gameid", "1"},
        {"listtype", "0"},       {"type", "9"},              {"athletetype", "-1"},
        {"remark", "年龄不符"},  {"name", "张一"},           {"sportid", "TJ"},
        {"idcardno", "110101200901010021"}, {"unit", "示范市"}, {"addon", kAddonNeither},
        {"functionpass", "FP2"}, {"userid", "U1"},           {"mstaffid", "S0001"},
        {"functitle", "newspeciallist"}};
    for (const auto& [key, value] : first)
        EXPECT_EQ(requests[0].value(key), value) << key;
    // Only an identity number: sent. Only a unit: passed over. A name alone:
    // sent with empty unit and number.
    EXPECT_EQ(requests[1].value("rowno"), "5");
    EXPECT_EQ(requests[1].value("idcardno"), "110101200901010022");
    EXPECT_EQ(requests[1].value("name"), "");
    EXPECT_EQ(requests[2].value("rowno"), "7");
    EXPECT_EQ(requests[2].value("unit"), "");
    EXPECT_EQ(requests[2].value("idcardno"), "");
    // "体育局" at the start keeps every one; after it, every one goes.
    EXPECT_EQ(requests[3].value("unit"), "体育局示范体育局");
    EXPECT_EQ(requests[4].value("unit"), "示范市");
    // The row of only a gender and a remark ends the data.
    EXPECT_EQ(progress, (std::vector<int>{4, 5, 7, 8, 9}));
    EXPECT_EQ(status->text(), u8("已完成上传"));
}

// Title cells that name no column of the lists, and the required columns.
TEST_F(SpecialListsImportTest, RequiredColumnsByKind)
{
    struct Case {
        std::initializer_list<const char*> titles;
        int kind;
        const char* message;  // "" when the confirmation follows
    };
    const Case cases[] = {
        {{"姓名", "身份证"}, 9, ""},
        {{"NAME", "Unit"}, 9, ""},
        {{"姓名", "备注"}, 9, kAthleteColumnsMissing},
        {{"单位", "身份证"}, 9, kAthleteColumnsMissing},
        {{"姓名", "性别身份证"}, 9, kAthleteColumnsMissing},
        {{"姓名", "所属单位"}, 9, kAthleteColumnsMissing},
        {{"姓名", "", "", "身份证"}, 9, kAthleteColumnsMissing},
        {{"从训单位", "姓名"}, 10, kUnitColumnMissing},
        {{"注册机构"}, 10, ""},
        {{"项目"}, 11, ""},
        {{"序号", "名次"}, 9, "未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、项目、身份证）等字样"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.titles.begin());
        reset();
        const QString path = workbookPath(u8("田径参赛资格参赛单位黑名单.xlsx"));
        {
            XlsxMaker maker(path);
            maker.Row(1, c.titles);
            ASSERT_TRUE(maker.Close());
        }
        if (!*c.message)
            DialogService::PushAnswer(DialogService::No);
        EXPECT_EQ(import(path, c.kind, false), *c.message ? -1 : 0);
        ASSERT_EQ(shown().size(), 1);
        if (*c.message)
            EXPECT_EQ(shown().first(), u8(c.message));
        else
            EXPECT_TRUE(shown().first().startsWith(u8("导入类别："))) << shown().first().toStdString();
    }
}

// A units' list: a row of only a unit is sent without a condition; a row of
// only an identity number names no unit and is skipped with a text.
TEST_F(SpecialListsImportTest, UnitListRowsNeedOnlyTheUnit)
{
    const QString path = book(u8("田径参赛单位白名单.xlsx"), {{"单位", "姓名", "身份证号", "备注"},
                                                               {"示范市第八中学", "", "", "特批"},
                                                               {"", "", "110101200901010031"},
                                                               {"示范市第九中学"}});
    EXPECT_EQ(importYes(path, 10, true), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("unit"), "示范市第八中学");
    EXPECT_EQ(requests[0].value("name"), "");
    EXPECT_EQ(requests[0].value("idcardno"), "");
    EXPECT_EQ(requests[0].value("listtype"), "1");
    EXPECT_EQ(requests[0].value("type"), "10");
    EXPECT_EQ(requests[0].value("athletetype"), "-1");
    EXPECT_EQ(requests[0].keys().size(), 15u);
    EXPECT_EQ(requests[1].value("unit"), "示范市第九中学");
    EXPECT_EQ(status->text(), u8("已完成上传，跳过1行"));
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({3, 8}), u8("单位缺失，跳过处理"));
    // The stand-in keeps the unit in the white list of its kind.
    const auto rows = listed("Entry_Game_WhiteList_IDCard", "示范市第八中学");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Type"), "10");
    EXPECT_EQ(rows[0].at("SportID"), "TJ");
    EXPECT_EQ(rows[0].at("Remark"), "特批");
    EXPECT_TRUE(listed("Entry_Game_BlackList_IDCard", "示范市第八中学").empty());
}

// Refused rows: the error into the status cell, the list's own question
// once, then the failure text; the summary counts them, and the stand-in
// keeps the rows it took.
TEST_F(SpecialListsImportTest, RefusedRowsAskOnceAndAreCounted)
{
    // 李明 is on the demo game's track black list of kind 1 already.
    const QString path = book(u8("田径黑名单.xlsx"), {{"姓名", "单位", "身份证号", "备注"},
                                                      {"李明", "示范市第二中学", "110101200805209017"},
                                                      {"王新", "示范市第二中学", "110101200901010041", "新增"},
                                                      {"王新", "示范市第二中学", "110101200901010041"},
                                                      {"李明", "示范市第二中学", "110101200805209017"}});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(import(path, 1, false), 0);
    const QString refusedOld = u8("身份证号已在名单中：110101200805209017");
    const QString refusedNew = u8("身份证号已在名单中：110101200901010041");
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1], u8("第2行,\r") + refusedOld + u8("\r\r报名运动员黑白名单添加失败，是否终止导入进程？"));
    EXPECT_EQ(sent().size(), 4u);
    // The asked row fires no progress; the others show their texts.
    EXPECT_EQ(progress, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(progressTexts, (QStringList{u8("正在导入第3行"), u8("第4行导入失败，") + refusedNew,
                                          u8("第5行导入失败，") + refusedOld}));
    EXPECT_EQ(status->text(), u8("已完成上传，导入失败3行"));
    const auto cells = importtest::ReadBackCells(path);
    EXPECT_EQ(cells.at({1, 8}), u8("导入结果"));
    EXPECT_EQ(cells.at({2, 8}), refusedOld);
    EXPECT_EQ(cells.count({3, 8}), 0u);
    EXPECT_EQ(cells.at({4, 8}), refusedNew);
    EXPECT_EQ(cells.at({5, 8}), refusedOld);
    const auto rows = listed("Entry_Game_BlackList_IDCard", "110101200901010041");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Name"), "王新");
    EXPECT_EQ(rows[0].at("Unit"), "示范市第二中学");
    EXPECT_EQ(rows[0].at("Type"), "1");
    EXPECT_EQ(rows[0].at("Remark"), "新增");
    EXPECT_EQ(listed("Entry_Game_BlackList_IDCard", "110101200805209017").size(), 1u);
}

// Yes at the question stops there; the refused row keeps its text and the
// rows before it stay sent.
TEST_F(SpecialListsImportTest, YesAtTheQuestionStopsAndSaves)
{
    const QString path = book(u8("田径黑名单.xlsx"), {{"姓名", "单位", "身份证号"},
                                                      {"王一", "示范市第二中学", "110101200901010051"},
                                                      {"李明", "示范市第二中学", "110101200805209017"},
                                                      {"王二", "示范市第二中学", "110101200901010052"}});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(import(path, 1, false), 0);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(status->text(), u8("已完成上传，导入失败1行，已在第3行终止"));
    EXPECT_EQ(importtest::ReadBackCells(path).at({3, 7}), u8("身份证号已在名单中：110101200805209017"));
    EXPECT_EQ(listed("Entry_Game_BlackList_IDCard", "110101200901010051").size(), 1u);
    EXPECT_TRUE(listed("Entry_Game_BlackList_IDCard", "110101200901010052").empty());
    EXPECT_EQ(workEnds, 1);
}

// An identity number kept as a number has lost its last digits: skipped with
// a text. An unreadable cell stops the run; the rows before it stay sent.
TEST_F(SpecialListsImportTest, LostDigitsAreSkippedAndUnreadableCellsStop)
{
    using importtest::InlineCell;
    const QString path = workbookPath(u8("田径参赛资格黑名单.xlsx"));
    {
        XlsxMaker maker(path);
        maker.Text(1, 1, "x");
        ASSERT_TRUE(maker.Close());
    }
    const QByteArray rows =
        "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") + InlineCell("C1", "备注") + "</row>"
        + "<row r=\"2\">" + InlineCell("A2", "甲") + "<c r=\"B2\"><v>110101200901010071</v></c></row>"
        + "<row r=\"3\">" + InlineCell("A3", "乙") + InlineCell("B3", "110101200901010072") + "</row>"
        + "<row r=\"4\">" + InlineCell("A4", "丙") + InlineCell("B4", "110101200901010073")
        + "<c r=\"C4\" t=\"e\"><v>#DIV/0!</v></c></row>"
        + "<row r=\"5\">" + InlineCell("A5", "丁") + InlineCell("B5", "110101200907110077") + "</row>";
    ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", importtest::SheetXml(rows, "A1:C5")));
    EXPECT_EQ(importYes(path, 9, false), 0);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].value("name"), "乙");
    EXPECT_TRUE(shown().contains(u8("Excel文档读取错误，终止导入"))) << shown().join("|").toStdString();
    EXPECT_EQ(status->text(), u8("已完成上传，跳过1行，已在第4行终止"));
    EXPECT_EQ(importtest::ReadBackCells(path).at({2, 7}), u8("身份证号为数值格式，末位数字已丢失，未导入"));
}

// The stand-in takes only the fixed condition texts and refuses the rest.
TEST_F(SpecialListsImportTest, TheStandInTakesOnlyTheFixedConditions)
{
    const auto call = [this](const std::string& addon, const char* type) {
        JsonValue q = JsonValue::object();
        q.add("orgid", "DEMO01");
        q.add("gameid", "1");
        q.add("listtype", "0");
        q.add("type", type);
        q.add("name", "某人");
        q.add("sportid", "TJ");
        q.add("idcardno", "110101200901010061");
        q.add("unit", "某队");
        q.add("addon", QString::fromStdString(addon));
        q.add("functitle", "newspeciallist");
        const JsonValue* reply = DM->CallOrg(QString::fromLatin1(kListMethod), QString(), &q);
        return reply ? QString() : DM->CallErrorText();
    };
    EXPECT_EQ(call(" or 1=1 ", "9"), u8("名单条件不正确！"));
    EXPECT_EQ(call(kAddonNeither, "10"), u8("名单条件不正确！"));
    EXPECT_TRUE(listed("Entry_Game_BlackList_IDCard", "110101200901010061").empty());
    EXPECT_EQ(call(kAddonNoGroupUpToOne, "9"), QString());
    EXPECT_EQ(listed("Entry_Game_BlackList_IDCard", "110101200901010061").size(), 1u);
}

}  // namespace
