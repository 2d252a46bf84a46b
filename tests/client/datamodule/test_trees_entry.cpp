// The entry page's trees: entered athletes and the black and white ID-card
// lists, against the stand-in organisation server.
#include "TreesTestSupport.h"

using devserver::Reply;
using devserver::Role;

namespace {

// Checks the SQL that the entry tree and the ID-card lists send, and the items they build from
// scripted replies. Replies are chosen by a fragment of the SQL text, so a test can let one query
// succeed and another fail. FillEntryTree asks for the settings first and for the entries second,
// and the settings influence both the entry conditions and the quota mark. FillIdCardListTree
// sends a single query. Both leave the tree alone when the organisation is empty, but keep a
// titled root when the server reports an error.
const char* const kSettingsSql = "from Info_Game_Sports a left outer join Info_Games";
// Taken from the sort clause because the table names change with the data set; this fragment
// matches the entry query for every one of them.
const char* const kEntriesSql = "order by f.GroupShowOrder";

// Rows in the query's order: two groups, the first with two events and two teams.
const char* const kEntryRows = R"([
 {"GroupID":"G1","Gender":"男子","GroupName":"甲组","EventID":"E1","EventName":"100米","DelegationID":"D1",
  "DelegationName":"一队","EntryID":"N1","EntryName":"接力一","Result":"10.5","GameID":5,"SportID":"S1",
  "AthleteID":"A1","Name":"张三","Bone":"12","IsNonLocal":"1","IsFirstClass":3},
 {"GroupID":"G1","Gender":"男子","GroupName":"甲组","EventID":"E1","EventName":"100米","DelegationID":"D1",
  "DelegationName":"一队","EntryID":"N1","EntryName":"接力一","Result":"10.5","GameID":5,"SportID":"S1",
  "AthleteID":"A2","Name":"李四","IsReserved":"1","IsTeamMember":"1","IsNonQuota":2},
 {"GroupID":"G1","Gender":"男子","GroupName":"甲组","EventID":"E1","EventName":"100米","DelegationID":"D2",
  "DelegationName":"二队","EntryID":"N2","EntryName":"","GameID":5,"SportID":"S1",
  "AthleteID":"A3","Name":"王五","IsFirstClass":1,"IsNonQuota":1},
 {"GroupID":"G1","Gender":"男子","GroupName":"甲组","EventID":"E2","EventName":"跳远","DelegationID":"D1",
  "DelegationName":"一队","EntryID":"N3","EntryName":"个人","GameID":5,"SportID":"S1",
  "AthleteID":"A4","Name":"赵六【三队组队】","IsNonQuota":5},
 {"GroupID":"G2","Gender":"女子","GroupName":"乙组","EventID":"E3","EventName":"跳高","DelegationID":"D3",
  "DelegationName":"三队","EntryID":"N4","EntryName":"个人","GameID":5,"SportID":"S1",
  "AthleteID":"A5","Name":"钱七","IsNonQuota":6}
])";

}  // namespace

// Shared by the entry tree tests and the ID-card list tests; each test scripts its own replies
// before it fills the tree.
class EntryTreeTest : public DataModuleTest {
protected:
    void answerSettings(const char* rows)
    {
        server().answerSql(Role::Org, kSettingsSql, Reply::rows(parsedJson(rows), 8));
    }
    // Returns the first entry query among the recorded requests, or an empty string if none was
    // sent, which then fails the table check. Requests pile up, so they must be cleared between
    // cases or an earlier case's query is found.
    std::string entriesSql()
    {
        for (const std::string& sql : SqlTexts(server()))
            if (Contains(sql, kEntriesSql))
                return sql;
        return {};
    }
    QTreeWidget tree;
};

TEST_F(EntryTreeTest, QueriesQuoteEveryTextAndChooseTablesAndFilters)
{
    struct Case {
        // 0 reads the plain tables, 8 the VRS_ ones, 9 the _IRS ones, and both 1 and 3 the _Test
        // ones.
        int dataSet;
        // With 30 the delegation comes from the login and unitName is ignored: two rows pass 别的,
        // which appears in neither filter nor title. The other flags here filter by unitName.
        int userflag;
        const char* school;
        // Matters for flag 30: "1" accepts the login's unit or its school, "21" the school alone,
        // and "21" with a blank school adds no delegation condition.
        const char* entrySourceType;
        const char* group;
        const char* event;
        // Goes into the filter untrimmed but into the title trimmed: " 单位 " is compared with its
        // blanks, while the root reads 单位已报名名单.
        const char* unitName;
        const char* tables;  // the three tables, as joined
        // Each text runs up to "order by", so an extra condition slipped in behind the expected
        // ones makes the check fail.
        const char* filter;  // expected in the conditions ("" for none)
        // Shows names as entered: the quote in 某'单位 is doubled in the SQL but not on screen.
        const char* root;
    } cases[] = {
        {0, 20, "", "0", "G'1", "", "某'单位",
         "from Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b",
         " and a.GroupID='G''1' and c.DelegationEnroll='某''单位' order by", "某'单位已报名名单"},
        {8, 22, "", "0", "G1", "E'1", "",
         "from VRS_Entry_Game_Event_Athletes a left outer join VRS_Entry_Game_AthleteInfo b",
         " and a.EventID='E''1' order by", "已报名名单"},
        {9, 24, "", "0", "", "", " 单位 ",
         "from Entry_Game_Event_Athletes_IRS a left outer join Entry_Game_AthleteInfo_IRS b",
         "a.SportID='S''1' and c.DelegationEnroll=' 单位 ' order by", "单位已报名名单"},
        {1, 30, "体校'甲", "1", "", "", "别的",
         "from Entry_Game_Event_Athletes_Test a left outer join Entry_Game_AthleteInfo_Test b",
         " and (c.DelegationEnroll='本''单位' or c.DelegationEnroll='体校''甲') order by", "体校'甲已报名名单"},
        {3, 30, "体校'甲", "21", "", "", "别的",
         "from Entry_Game_Event_Athletes_Test a left outer join Entry_Game_AthleteInfo_Test b",
         "a.SportID='S''1' and c.DelegationEnroll='体校''甲' order by", "体校'甲已报名名单"},
        {0, 30, "", "21", "", "", "",
         "from Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b",
         "a.SportID='S''1' order by", "已报名名单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Without this the settings reply of the previous case could answer this one, and its
        // EntrySourceType would choose the wrong filter.
        server().clearScript();
        // The size check below expects exactly the two queries of this case.
        server().clearRequests();
        dm->Login.userflag = c.userflag;
        dm->Login.schoolname = QString::fromUtf8(c.school);
        dm->Login.unit = "本'单位";
        // The joined string is a temporary that lives until the call ends, so the pointer from
        // c_str stays valid while answerSettings parses it.
        answerSettings((std::string(R"([{"EntrySourceType":")") + c.entrySourceType + R"(","NonQuotaTitle":""}])")
                           .c_str());
        server().answerSql(Role::Org, kEntriesSql, Reply::rows(JsonValue::array(), 8));

        dm->FillEntryTree(&tree, "O'1", 5, "S'1", c.group, c.event, QString::fromUtf8(c.unitName), c.dataSet);

        const auto sql = SqlTexts(server());
        // Stops the test here if a query is missing, since sql[0] is read next.
        ASSERT_EQ(sql.size(), 2u);
        EXPECT_TRUE(Contains(sql[0], "where a.OrgID='O''1' and a.GameID=5 and a.SportID='S''1'")) << sql[0];
        const std::string entries = entriesSql();
        EXPECT_TRUE(Contains(entries, c.tables)) << entries;
        EXPECT_TRUE(Contains(entries, " where a.OrgID='O''1' and a.GameID=5 and a.SportID='S''1'")) << entries;
        EXPECT_TRUE(Contains(entries, c.filter)) << entries;
        // Sorting by IsReserved ahead of the name puts the reserves of an entry after its regular
        // athletes.
        EXPECT_TRUE(Contains(entries, " order by f.GroupShowOrder,a.EventID,c.DelegationEnroll,a.DelegationID,"
                                      "d.EntryNoDelegation,a.IsReserved,b.Name"));
        // The entry reply has no rows, so the root stands alone and without a count.
        EXPECT_EQ(Outline(tree), QStringList{QString::fromUtf8(c.root)});
    }
    // The requests are cleared in each pass, so these two belong to the last case. titles names
    // the wanted columns in lower case, although the scripted rows use mixed case.
    EXPECT_EQ(server().requests("APP_Open_Sql")[0].value("titles"), "entrysourcetype;nonquotatitle");
    EXPECT_EQ(server().requests("APP_Open_Sql")[1].value("titles"),
              "eventid;athleteid;gameid;sportid;groupid;delegationid;eventname;delegationname;gender;groupname;"
              "entryid;entryname;entryno;isreserved;isteammember;isnonquota;name;bone;rankno;result;isnonlocal;"
              "isfirstclass");
}

TEST_F(EntryTreeTest, RowsBecomeGroupsEventsTeamsEntriesAndMarkedAthletes)
{
    dm->Login.userflag = 22;
    answerSettings(R"([{"EntrySourceType":"0","NonQuotaTitle":""}])");
    server().answerSql(Role::Org, kEntriesSql, Reply::rows(parsedJson(kEntryRows), 8));
    // A shape that is neither wait nor arrow, so the arrow found afterwards must have been set by
    // the fill. The earlier cursor is not restored.
    tree.setCursor(Qt::CrossCursor);
    CursorWatch watch(&tree);

    dm->FillEntryTree(&tree, "O1", 5, "S1", "", "", "", 0);

    // Marks follow the name in a fixed order: Bone 12, IsNonLocal 1 and IsFirstClass 3 give
    // [12]*◎, while IsFirstClass 1 gives ☆. IsReserved gives (R), IsTeamMember 【团体】. IsNonQuota 1
    // reads (不占名额), 2 (自费), 5 (候补), and 6 adds nothing. The first two rows share EntryID N1 and so
    // become one entry with two athletes; with the row of 二队 the event has 2 teams and 3 people.
    // An empty EntryName still gets its own item, with blank text.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "已报名名单",
                                 "  男子甲组【共2项】",
                                 "    100米【共2队，3人】",
                                 "      一队【共2人】",
                                 "        接力一【10.5】",
                                 "          张三[12]*◎",
                                 "          李四(R)【团体】(自费)",
                                 "      二队【共1人】",
                                 "        ",
                                 "          王五☆(不占名额)",
                                 "    跳远【共1队，1人】",
                                 "      一队【共1人】",
                                 "        个人",
                                 "          赵六【三队组队】(候补)",
                                 "  女子乙组【共1项】",
                                 "    跳高【共1队，1人】",
                                 "      三队【共1人】",
                                 "        个人",
                                 "          钱七",
                             }));
    EXPECT_TRUE(watch.sawWait);
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);

    QTreeWidgetItem* root = tree.topLevelItem(0);
    // Steps down through the first group, its second event 跳远, the team and the entry to the
    // athlete.
    QTreeWidgetItem* crossTeam = root->child(0)->child(1)->child(0)->child(0)->child(0);
    // The stored name is the Name column as it came, so 【三队组队】 stays in it, while the (候补) added
    // for display does not.
    EXPECT_EQ(NodePairs(crossTeam), (QStringList{"gameid=5", "sportid=S1", "entryid=N3", "eventid=E2",
                                                 "athleteid=A4", "name=赵六【三队组队】"}));
    const QTreeWidgetItem* levels[] = {root, root->child(0), root->child(0)->child(0),
                                       root->child(0)->child(0)->child(0),
                                       root->child(0)->child(0)->child(0)->child(0)};
    const int images[] = {-1, 65, 2, 64, 61};
    for (int i = 0; i < 5; ++i) {
        // The four levels below the root down to the entry, and the root itself, carry no data; a
        // handler that reads node data must expect null on them.
        EXPECT_TRUE(TreeBuild::NodeData(levels[i]).isNull()) << "level " << i + 1;
        EXPECT_EQ(TreeBuild::ImageIndexOf(levels[i]), images[i]) << "level " << i + 1;
    }
    EXPECT_EQ(TreeBuild::ImageIndexOf(crossTeam), 56);
    EXPECT_TRUE(crossTeam->parent()->isExpanded());
}

// A NonQuotaTitle from the settings replaces the text for IsNonQuota 2 only; 3 and 4 keep fixed
// texts, and 7, like 6 above, has none. For the flags the text counts, not its number: IsReserved
// "0" still gives (R), null gives nothing, and a blank IsNonLocal gives no star.
TEST_F(EntryTreeTest, QuotaTitleMarksAndOtherQuotaValues)
{
    answerSettings(R"([{"EntrySourceType":"0","NonQuotaTitle":"公费"}])");
    // The rows have no group, event or delegation, and missing values count as equal, so all six
    // athletes land in one entry N under the first child of every level.
    server().answerSql(Role::Org, kEntriesSql, Reply::rows(parsedJson(R"([
        {"EntryID":"N","Name":"a","IsNonQuota":2},{"EntryID":"N","Name":"b","IsNonQuota":3},
        {"EntryID":"N","Name":"c","IsNonQuota":4},{"EntryID":"N","Name":"d","IsNonQuota":7},
        {"EntryID":"N","Name":"e","IsNonLocal":" ","IsReserved":"0"},
        {"EntryID":"N","Name":"f","IsNonLocal":null,"IsReserved":null,"IsTeamMember":null}])"), 8));
    dm->FillEntryTree(&tree, "O1", 5, "S1", "", "", "", 0);
    const QTreeWidgetItem* entry = tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
    QStringList athletes;
    for (int i = 0; i < entry->childCount(); ++i)
        athletes << entry->child(i)->text(0);
    EXPECT_EQ(athletes, (QStringList{"a(公费)", "b(双计)", "c(特增名额)", "d", "e(R)", "f"}));
}

TEST_F(EntryTreeTest, FailuresAndAnEmptyOrganisation)
{
    // A leftover item shows whether a call touched the tree.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"上一场比赛"}));
    tree.setCursor(Qt::CrossCursor);
    // An empty organisation returns before anything happens: the item, the cursor and the request
    // list stay as they were.
    dm->FillEntryTree(&tree, "", 5, "S1", "", "", "", 0);
    EXPECT_EQ(Outline(tree), QStringList{"上一场比赛"});
    EXPECT_EQ(tree.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());

    // Settings and entries both fail: the old game's items go, the root stays alone.
    server().answerSql(Role::Org, kSettingsSql, Reply::error(-5, "查询失败"));
    server().answerSql(Role::Org, kEntriesSql, Reply::error(-5, "查询失败"));
    // Flag 20 with a unit name shows that the title comes from the arguments, not from a reply, so
    // it is right even when both queries fail.
    dm->Login.userflag = 20;
    dm->FillEntryTree(&tree, "O1", 5, "S1", "", "", "一队", 0);
    EXPECT_EQ(Outline(tree), QStringList{"一队已报名名单"});
    // The wait cursor must also end on the error path, or the tree would look busy for good.
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(dm->CallErrorCode(), -5);

    // Without settings the quota title is the default one.
    server().clearScript();
    // Only the settings fail this time; the entries are still asked for and shown.
    server().answerSql(Role::Org, kSettingsSql, Reply::error(-5, "查询失败"));
    server().answerSql(Role::Org, kEntriesSql, Reply::rows(parsedJson(R"([{"EntryID":"N","Name":"a","IsNonQuota":2}])"), 8));
    dm->FillEntryTree(&tree, "O1", 5, "S1", "", "", "", 0);
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(0)->child(0)->text(0), "a(自费)");
}

// ---- black and white lists ----------------------------------------------------

namespace {

// Covers a value that is blank as well as one that is absent: the second row has an empty fsfz,
// the third has none, and the fourth lacks Remark. Unit A occurs in both sports.
const char* const kListRows = R"([
 {"fXM":"张三","fDBDW":"A","fCSXM":"田径","fsfz":"110","Remark":"备注"},
 {"fXM":"李四","fDBDW":"A","fCSXM":"田径","fsfz":"","Remark":""},
 {"fXM":"王五","fDBDW":"B","fCSXM":"田径","Remark":"迟到"},
 {"fXM":"赵六","fDBDW":"A","fCSXM":"游泳","fsfz":"120"}
])";

}  // namespace

TEST_F(EntryTreeTest, IdCardListQueryByListKind)
{
    // The sort clause is the same for both lists, so this one reply serves the two calls.
    server().answerSql(Role::Org, "order by fCSXM", Reply::rows(JsonValue::array(), 8));
    dm->FillIdCardListTree(&tree, "O'1", 5, false, 3, "");
    EXPECT_EQ(Outline(tree), QStringList{"该类别不可报名的名单"});
    // The last argument is put into the SQL as it stands, right after the type. The caller has to
    // start it with " and " and double the quotes itself, whereas the organisation is quoted by
    // the method.
    dm->FillIdCardListTree(&tree, "O'1", 5, true, 3, " and a.SportID='S''1'");
    EXPECT_EQ(Outline(tree), QStringList{"该类别报名白名单"});

    const auto sql = SqlTexts(server());
    ASSERT_EQ(sql.size(), 2u);
    // The outer join keeps a person whose sport has no row in Info_Game_Sports; that row just has
    // no sport name.
    EXPECT_EQ(sql[0], "select a.Name as fXM,a.Unit as fDBDW,b.SportEnroll as fCSXM,a.IDCardNo as fsfz,"
                      "a.Remark as Remark from Entry_Game_BlackList_IDCard a left outer join Info_Game_Sports b "
                      "on a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID "
                      "where a.OrgID='O''1' and a.GameID=5 and a.Type=3 order by fCSXM,fDBDW,fXM");
    EXPECT_TRUE(Contains(sql[1], "from Entry_Game_WhiteList_IDCard a "));
    EXPECT_TRUE(Contains(sql[1], "a.Type=3 and a.SportID='S''1' order by fCSXM,fDBDW,fXM"));
    // These are the aliases of the select list in lower case; a renamed alias has to change in
    // both places.
    EXPECT_EQ(server().requests("APP_Open_Sql")[0].value("titles"), "fxm;fdbdw;fcsxm;fsfz;remark");
}

TEST_F(EntryTreeTest, IdCardListPersonsAndUnitLists)
{
    server().answerSql(Role::Org, "order by fCSXM", Reply::rows(parsedJson(kListRows), 8));
    dm->FillIdCardListTree(&tree, "O1", 5, false, 9, "");
    // 110 with a remark reads [110]-备注, a missing number drops the brackets and a missing remark
    // the dash. A is a separate item under each sport, with 2 people in one and 1 in the other.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "该类别不可报名的名单【共4人】",
                                 "  田径【共2单位，3人】",
                                 "    A【共2人】",
                                 "      张三[110]-备注",
                                 "      李四",
                                 "    B【共1人】",
                                 "      王五-迟到",
                                 "  游泳【共1单位，1人】",
                                 "    A【共1人】",
                                 "      赵六[120]",
                             }));

    // A unit list: units without counts and without children; rows still read 人.
    dm->FillIdCardListTree(&tree, "O1", 5, true, 10, "");
    // The same four rows answer this call: under 田径, A comes twice and B once, which makes 2 units
    // and 3 rows, yet A is one item.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "该类别报名白名单【共4人】",
                                 "  田径【共2单位，3人】",
                                 "    A",
                                 "    B",
                                 "  游泳【共1单位，1人】",
                                 "    A",
                             }));

    // Drops the row reply, which has the same fragment and could otherwise answer in place of the
    // error.
    server().clearScript();
    server().answerSql(Role::Org, "order by fCSXM", Reply::error(-7, "断开"));
    tree.setCursor(Qt::CrossCursor);
    dm->FillIdCardListTree(&tree, "O1", 5, true, 10, "");
    EXPECT_EQ(Outline(tree), QStringList{"该类别报名白名单"});
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);

    // Asks for the other list on purpose: its title differs, so finding the old root proves that
    // the call changed nothing.
    dm->FillIdCardListTree(&tree, "", 5, false, 9, "");
    EXPECT_EQ(Outline(tree), QStringList{"该类别报名白名单"});
}
