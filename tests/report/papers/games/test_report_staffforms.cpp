// The staff entry form of a game sport and the delegation staff form, built
// on a report window against the demo seed: labels and sort keys, the order
// of delegations, the unit scope by role, game class and data set, and the
// builds that stop before they write.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

#include <algorithm>
#include <map>

// Builds two entry forms for the staff of a sports game and compares the results with expected
// lists. A test shapes the demo rows through runSql, picks a role by staff id with signIn, and
// builds with staffForm or delegationForm, which first empty the server's record of requests. It
// then reads the result from two sides: the table and paragraphs of the window's document, and the
// list query the server received. Identity, document and changed rows last from one build to the
// next within a test, so the tests that loop set them again for each case.
class StaffForms : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        signIn("S0001");
        server().clearRequests();
    }
    void signIn(const QString& staffId) { window->SetUserIdentity("DEMO01", "13800000001", staffId, "F0001"); }
    void staffForm(const QString& sport = "TJ", int dataMode = 0, int game = 1)
    {
        // Emptied right before the build, so listSql can't find an earlier build's query, and a
        // build that stops early leaves a record without one.
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildStaffEntryForm("DEMO01", game, sport, dataMode); });
    }
    void delegationForm(int dataMode = 0, int game = 1)
    {
        server().clearRequests();
        window->RunReportBuilder([&] { window->BuildDelegationStaffForm("DEMO01", game, dataMode); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    // Column c of every data row (the header row and the row numbers left out).
    QStringList column(int c) const
    {
        QStringList out;
        const auto tables = documentTables(document());
        // No table, as after a notice, gives an empty list, so a comparison fails with a readable
        // difference instead of reading tables[0] out of range. On both forms column 2 is the
        // category and column 3 the name.
        if (tables.empty())
            return out;
        for (int r = 1; r < tables[0]->rows(); ++r)
            out << cellText(tables[0], r, c);
        return out;
    }
    // The list query as sent: the last query that reads the staff entries.
    std::string listSql()
    {
        std::string sql;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.sqlText.find("Entry_Game_Staff") != std::string::npos)
                sql = r.sqlText;
        return sql;
    }
    // The game's officials replaced by one delegation's rows.
    void replaceOfficials(const std::string& values)
    {
        // The delete takes the officials of game 1 whatever their sport, the 'XXXX' rows included,
        // so the forms can show nothing but the given rows. values is one or more bracketed tuples
        // in the column order named here, joined by commas and without a final semicolon; an empty
        // string would make the insert invalid.
        runSql("delete from Entry_Game_Staff where OrgID = 'DEMO01' and GameID = 1;"
               "insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, "
               "SavedTime) values "
               + values + ";");
    }
};

TEST_F(StaffForms, StaffFormLabelsSortKeysAndGenders)
{
    // order is the expected sort key: 3 for the leaders, 4 for the coaches and the rest, 5 for the
    // doctor, 9 for the contact. F, f and 女 are shown as 女子; the other stored values tried here,
    // among them an empty one and x, as 男子.
    struct Row {
        int code;
        const char* label;  // nullptr: never on the form
        int order;
        const char* gender;
        const char* shown;
    } rows[] = {
        {1, "领队", 3, "F", "女子"},        {2, "教练", 4, "f", "女子"},       {3, "医生", 5, "女", "女子"},
        {4, "联系人", 9, "M", "男子"},      {5, "男队领队", 3, "男", "男子"},  {6, "女队领队", 3, "", "男子"},
        {7, "男队教练", 4, "x", "男子"},    {8, "女队教练", 4, "女子", "男子"}, {9, "工作人员", 4, "F", "女子"},
        {10, "男女队教练", 4, "M", "男子"}, {11, "领队兼教练", 3, "M", "男子"}, {12, "副团长", 4, "M", "男子"},
        {13, "团部官员", 4, "M", "男子"},   {14, "机械员", 4, "M", "男子"},    {15, "超编人员", 4, "M", "男子"},
        {16, "球童", 4, "M", "男子"},       {17, "其他人员", 4, "M", "男子"},  {0, "其他人员", 4, "M", "男子"},
        {18, nullptr, 0, "M", ""},          {27, nullptr, 0, "M", ""},         {99, nullptr, 0, "M", ""},
    };
    // Names run against the codes, so a tie shows whether the name decides.
    auto nameOf = [](int code) { return QStringLiteral("N%1").arg(99 - code, 2, 10, QLatin1Char('0')); };
    std::string values;
    for (const Row& r : rows)
        values += std::string(values.empty() ? "" : ",") + "('DEMO01', 1, 'TJ', 'P" + std::to_string(r.code)
                  + "', 'D02', " + std::to_string(r.code) + ", '" + nameOf(r.code).toStdString() + "', '" + r.gender
                  + "', '')";
    replaceOfficials(values);
    staffForm();

    std::vector<const Row*> expected;
    for (const Row& r : rows)
        if (r.label)
            expected.push_back(&r);
    std::stable_sort(expected.begin(), expected.end(), [&](const Row* a, const Row* b) {
        // Worked for sort key 3: the codes 1, 5, 6 and 11 are named N98, N94, N93 and N88, so the
        // form opens with 11, 6, 5, 1. Within key 4 code 17 (N82) comes first and code 0 (N99)
        // last; the doctor and then the contact end the list.
        return a->order != b->order ? a->order < b->order : nameOf(a->code) < nameOf(b->code);
    });
    QStringList names, labels, genders;
    for (const Row* r : expected) {
        names << nameOf(r->code);
        labels << QString::fromUtf8(r->label);
        genders << QString::fromUtf8(r->shown);
    }
    EXPECT_EQ(column(3), names);
    EXPECT_EQ(column(2), labels);
    EXPECT_EQ(column(4), genders);
}

TEST_F(StaffForms, DelegationFormLabelsAndOrderBySavingTime)
{
    struct Row {
        int code;
        const char* label;  // nullptr: not a delegation official
        const char* saved;
    } rows[] = {
        {16, "联络员", "2024-05-05 08:02"},  {14, "其他人员", "2024-05-05 08:01"}, {15, "超编人员", "2024-05-05 08:03"},
        {13, "团部官员", "2024-05-05 08:04"}, {12, "副团长", "2024-05-05 08:05"},  {11, "团长", "2024-05-05 08:06"},
        {1, nullptr, "2024-05-05 08:00"},     {10, nullptr, "2024-05-05 08:00"},    {17, nullptr, "2024-05-05 08:00"},
    };
    // Names in the opposite order of the saving times: the time decides.
    std::string values;
    for (const Row& r : rows)
        values += std::string(values.empty() ? "" : ",") + "('DEMO01', 1, 'XXXX', 'P" + std::to_string(r.code)
                  + "', 'D02', " + std::to_string(r.code) + ", 'N" + std::to_string(99 - r.code) + "', 'M', '"
                  + r.saved + "')";
    // A team official of the sport is no delegation official.
    values += ",('DEMO01', 1, 'TJ', 'P90', 'D02', 11, 'N09', 'M', '2024-05-05 07:00')";
    // The TJ row has code 11, which this form does label, so leaving it out can't be due to its
    // code: the sport id decides.
    replaceOfficials(values);
    delegationForm();
    EXPECT_EQ(column(2), (QStringList{"团长", "副团长", "团部官员", "超编人员", "其他人员", "联络员"}));
    // The latest saving comes first: code 11 at 08:06 gives N88, then follow N87, N86 and N84 at
    // 08:03. Code 16 (N83) closes the list although it was saved at 08:02, after code 14 (N85) at
    // 08:01, so the time alone does not place it.
    EXPECT_EQ(column(3), (QStringList{"N88", "N87", "N86", "N84", "N85", "N83"}));
}

TEST_F(StaffForms, SeededFormsByDelegationOrderWithShortNames)
{
    // D01 is shown by its short name and last by its ShowOrder; D02 (empty
    // short name) and D03 (none) share ShowOrder 0 and go by their ids.
    runSql("update Info_Game_Delegations set ShortName = null where OrgID = 'DEMO01' and GameID = 1 and "
           "DelegationID = 'D03';");
    staffForm();
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第一届运动会工作人员报名表_项目：田径_");
    EXPECT_EQ(documentParagraphs(document()).mid(0, 2), (QStringList{"示范市第一届运动会工作人员报名表", "项目：田径 "}));
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    EXPECT_EQ(window->myRVE->FirstColumnWidth, 24);
    const auto tables = documentTables(document());
    ASSERT_EQ(tables.size(), 1u);
    QStringList header;
    for (int c = 1; c < tables[0]->columns(); ++c)
        header << cellText(tables[0], 0, c);
    EXPECT_EQ(header.join(';'), "单位;类别;姓名;性别;身份证号;单位职务;电话;住址");
    QStringList units = column(1);
    // removeDuplicates keeps the first of each name, so the list gives the delegations in the
    // order in which their rows start.
    units.removeDuplicates();
    EXPECT_EQ(units, (QStringList{"二中", "示范市体育运动学校", "一中"}));
    EXPECT_EQ(column(3).mid(0, 5), (QStringList{"宋佳", "马志远", "邓强", "韩东", "黄丽"}));
    // Judges (18, 27) entered with a team are no team officials.
    EXPECT_FALSE(column(3).contains("刘正"));
    EXPECT_FALSE(column(3).contains("杨帆"));
    EXPECT_EQ(column(3).size(), 17);
    const QStringList first{"1",     "二中",     "女队领队",   "宋佳",           "女子",
                            "110101198306060027", "教务主任", "13900001206", "示范市建设路8号"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(cellText(tables[0], 1, c), first[c]) << c;

    delegationForm();
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第一届运动会团部人员报名表");
    EXPECT_EQ(documentParagraphs(document()).value(0), "示范市第一届运动会团部人员报名表");
    EXPECT_EQ(window->myRVE->PageOrientation, 1);
    EXPECT_EQ(column(3), (QStringList{"秦立", "江涛", "孔祥瑞", "郑光明", "谢文涛", "梁晨", "许文静", "安然", "白雪"}));
    EXPECT_EQ(column(2).mid(0, 2), (QStringList{"团部官员", "超编人员"}));
}

// The unit scope read from the list query and the rows it gives; the data
// set changes the scope only, never the table.
TEST_F(StaffForms, ScopeByRoleGameClassAndDataSet)
{
    const std::string unit = " and e.DelegationEnroll='示范市第一中学' ";
    const std::string declare = " and b.UnitDeclare='示范市第一中学初中部' ";
    const std::string school = " and b.OrgSchoolID='SCH01' ";
    // A role's scope depends on the game class, the entry source and the data mode together. S0501
    // is held to its unit in modes 0 and 1 of class 0, but gets 17 rows in modes 8 and 9 or in
    // class 1. S0504 goes by school id and gets 4 rows, until entry source 1 switches it to the
    // enrolling unit with 7.
    struct Case {
        const char* staff;
        int gameClass, entrySource, dataMode;
        std::vector<std::string> clauses;  // the scope clauses, in this order
        // An empty string is a third state: the label 单位： is printed with no name after it, as for
        // S0501 in class 1, where the subtitle is "项目：田径 单位： ".
        const char* unitInSubtitle;        // nullptr: the role names no unit
        int rows;
    } cases[] = {
        {"S0001", 0, 0, 0, {}, nullptr, 17},
        {"S0501", 1, 0, 0, {}, "", 17},
        {"S0501", 0, 0, 0, {unit}, "示范市第一中学", 5},
        {"S0501", 0, 0, 1, {unit}, "示范市第一中学", 5},
        {"S0501", 0, 0, 8, {}, "", 17},
        {"S0501", 0, 0, 9, {}, "", 17},
        {"S0505", 0, 0, 0, {unit, declare}, nullptr, 1},
        {"S0505", 1, 0, 0, {" and e.DelegationEnroll='示范市第一中学初中部' "}, nullptr, 0},
        {"S0503", 0, 0, 0, {" and e.DelegationEnroll='示范县体育局' "}, "示范县体育局", 0},
        {"S0503", 1, 0, 0, {" and e.DelegationEnroll='示范县体育局' "}, "示范县体育局", 0},
        {"S0504", 0, 0, 0, {school}, "", 4},
        {"S0504", 0, 0, 9, {school}, "", 4},
        {"S0504", 0, 1, 0, {" and e.DelegationEnroll='示范市体育运动学校' "}, "示范市体育运动学校", 7},
        {"S0504", 1, 1, 0, {" and e.DelegationEnroll='示范市体育运动学校' "}, "示范市体育运动学校", 7},
    };
    // The scope is whatever stands between these two marks. Both carry a blank at the inner edge,
    // so an unscoped query has two blanks before "order by" and the text cut out is empty.
    const std::string scopeStart = " and a.SportID='TJ' ";
    const std::string scopeEnd = " order by ";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.staff) + " class " + std::to_string(c.gameClass) + " source "
                     + std::to_string(c.entrySource) + " mode " + std::to_string(c.dataMode));
        runSql("update Info_Games set GameClass = " + std::to_string(c.gameClass)
               + ", EntrySourceType = " + std::to_string(c.entrySource) + " where OrgID = 'DEMO01' and GameID = 1;");
        signIn(c.staff);
        staffForm("TJ", c.dataMode);
        const std::string sql = listSql();
        ASSERT_NE(sql.find(" from ( Entry_Game_Staff a "), std::string::npos) << sql;
        const std::size_t from = sql.find(scopeStart), to = sql.find(scopeEnd);
        ASSERT_NE(from, std::string::npos);
        std::string joined;
        for (const std::string& clause : c.clauses)
            joined += clause;
        EXPECT_EQ(sql.substr(from + scopeStart.size(), to - from - scopeStart.size()), joined);
        const QString subtitle = QStringLiteral("项目：田径 ")
                                 + (c.unitInSubtitle ? QStringLiteral("单位：") + QString::fromUtf8(c.unitInSubtitle) + " "
                                                     : QString());
        // The document title, and the name of an exported file, keeps the
        // subtitle with its blanks made "_".
        EXPECT_EQ(window->myRVE->ReportTitle,
                  QStringLiteral("示范市第一届运动会工作人员报名表_") + QString(subtitle).replace(' ', '_'));
        if (c.rows) {
            EXPECT_EQ(documentParagraphs(document()).value(1), subtitle);
            EXPECT_EQ(column(3).size(), c.rows);
        } else {
            EXPECT_TRUE(document()->toPlainText().contains("无查询数据! "));
        }
        // Never another data set's officials.
        EXPECT_FALSE(document()->toPlainText().contains("钱志明"));
        EXPECT_FALSE(document()->toPlainText().contains("公布领队"));
    }

    // The delegation form: the same scope, a subtitle only for the unit.
    runSql("update Info_Games set GameClass = 0, EntrySourceType = 0 where OrgID = 'DEMO01' and GameID = 1;");
    // The loop ended with class 1 and entry source 1, and in class 1 S0501 has no unit clause. The
    // update above puts back class 0, so that the data mode is what decides in the next two
    // builds.
    signIn("S0501");
    delegationForm(9);
    EXPECT_EQ(listSql().find("DelegationEnroll"), std::string::npos);
    EXPECT_EQ(documentParagraphs(document()).mid(0, 2), (QStringList{"示范市第一届运动会团部人员报名表", "单位： "}));
    delegationForm(1);
    EXPECT_NE(listSql().find(" and a.SportID='XXXX' " + unit + " order by"), std::string::npos) << listSql();
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第一届运动会团部人员报名表_单位：示范市第一中学_");
    EXPECT_EQ(column(3), (QStringList{"谢文涛", "梁晨", "许文静", "安然", "白雪"}));
    signIn("S0505");
    delegationForm();
    EXPECT_EQ(column(3), (QStringList{"许文静"}));
    EXPECT_EQ(documentParagraphs(document()).value(1), "");
    signIn("S0504");
    delegationForm();
    EXPECT_NE(listSql().find(" and a.SportID='XXXX' " + school + " order by"), std::string::npos) << listSql();
    EXPECT_EQ(column(3), (QStringList{"郑光明"}));
}

TEST_F(StaffForms, UnitNameWithAQuoteStaysAText)
{
    // Both sides of the comparison get the new name: the staff member's unit makes the clause, and
    // the delegation's enrolling unit has to match it. The doubled quote is SQL for a single one,
    // so the stored name is 示范'二中.
    runSql("update Info_Staff set Unit = '示范''二中' where OrgID = 'DEMO01' and StaffID = 'S0501';"
           "update Info_Game_Delegations set DelegationEnroll = '示范''二中' where OrgID = 'DEMO01' and GameID = 1 "
           "and DelegationID = 'D02';");
    signIn("S0501");
    staffForm();
    EXPECT_NE(listSql().find(" and e.DelegationEnroll='示范''二中'  order by"), std::string::npos) << listSql();
    QStringList units = column(1);
    units.removeDuplicates();
    EXPECT_EQ(units, (QStringList{"二中"}));
    EXPECT_EQ(documentParagraphs(document()).value(1), "项目：田径 单位：示范'二中 ");
}

TEST_F(StaffForms, StopsLeaveThePreviousDocument)
{
    // sport has three meanings: a null pointer builds the delegation form, an empty string the
    // staff form without a sport, anything else the staff form for that sport. In sql an empty
    // string means no change. The role 2O ends in the letter O, so it is no number.
    struct Case {
        const char* what;
        const char* sql;   // the change before the build
        const char* staff;
        const char* sport;  // nullptr: the delegation form
        int game;
    } cases[] = {
        {"no sport", "", "S0001", "", 1},
        {"no staff id", "", "", "TJ", 1},
        {"no staff id, delegations", "", "", nullptr, 1},
        {"no staff row", "", "S9999", "TJ", 1},
        {"no header row", "", "S0001", "TJ", 99},
        {"no game row", "", "S0001", nullptr, 99},
        {"class no number", "update Info_Games set GameClass = 'x' where GameID = 1;", "S0001", "TJ", 1},
        {"class blank", "update Info_Games set GameClass = ' ' where GameID = 1;", "S0001", nullptr, 1},
        {"role no number", "update Info_Staff set StaffType = '2O' where StaffID = 'S0001';", "S0001", "TJ", 1},
        {"role blank, delegations", "update Info_Staff set StaffType = '' where StaffID = 'S0001';", "S0001", nullptr,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->NewTextPaperPage("上一份报表", "上一份报表的正文");
        const QString before = document()->toPlainText();
        if (*c.sql)
            runSql(c.sql);
        signIn(c.staff);
        if (c.sport)
            staffForm(c.sport, 0, c.game);
        else
            delegationForm(0, c.game);
        EXPECT_EQ(document()->toPlainText(), before);
        EXPECT_EQ(listSql(), "");
        // The pointer is tested before it is read, as the delegation cases have none. A missing
        // sport is refused before a single request; the other cases may have asked the server for
        // something, just not for the list.
        if (c.sport && !*c.sport) {
            EXPECT_TRUE(server().requests().empty());
        }
        // Undoes the class or role a case may have broken; otherwise the cases after it could stop
        // for that reason and prove nothing of their own.
        runSql("update Info_Games set GameClass = 0 where GameID = 1;"
               "update Info_Staff set StaffType = 22 where StaffID = 'S0001';");
    }
}

TEST_F(StaffForms, EmptyAndFailedListsReplaceThePreviousDocument)
{
    // The counterpart of the stops above: once the list has been asked for, its outcome replaces
    // the old document, even when it is empty or an error.
    window->NewTextPaperPage("上一份报表", "上一份报表的正文");
    staffForm("YY");
    EXPECT_EQ(column(3), (QStringList{"钟敏", "陆海"}));
    runSql("delete from Entry_Game_Staff where SportID = 'YY';");
    staffForm("YY");
    EXPECT_TRUE(document()->toPlainText().contains("无查询数据! "));
    EXPECT_FALSE(document()->toPlainText().contains("上一份报表"));

    // The pattern is a regular expression, hence the escaped bracket. It aims at the list query,
    // so the queries before it are still answered and the build gets as far as the list.
    server().answerSql(devserver::Role::Org, "from \\( Entry_Game_Staff a", devserver::Reply::error(-1, "查询超时"));
    delegationForm();
    EXPECT_TRUE(document()->toPlainText().contains("获取数据失败! "));
    EXPECT_TRUE(document()->toPlainText().contains("查询超时"));
}
