// The parameter page's trees: score types, age bands and the competition
// rules of a game, against the stand-in organisation server.
#include "TreesTestSupport.h"

using devserver::Reply;
using devserver::Role;

namespace {

// Checks three trees that get their data in two ways. The score types come from one joined SQL
// query, a flat row per place, which the builder folds into types and places. The age bands and
// the rules come from Interface_Game_Para_Function, told apart by functitle, as nested arrays that
// already have the shape of the tree. The tests compare the visible text, the data stored on the
// items, the cursor and the busy callbacks counted by WorkCount. Unlike the entry trees, all three
// end up without any item when the server reports an error.
const char* const kScoreRows = R"([
 {"OrgID":"O1","GameID":"5","ScoreTypeNo":1,"ScoreTypeName":"标准","Place":1,"Score":9,"MedalType":1,"MedalAmount":1},
 {"OrgID":"O1","GameID":"5","ScoreTypeNo":1,"ScoreTypeName":"标准","Place":2,"Score":7.04,"MedalType":2,"MedalAmount":1},
 {"OrgID":"O1","GameID":"5","ScoreTypeNo":1,"ScoreTypeName":"标准","Place":3,"Score":5,"MedalType":7,"MedalAmount":2},
 {"OrgID":"O1","GameID":"5","ScoreTypeNo":2,"ScoreTypeName":"标准","Place":null},
 {"OrgID":"O1","GameID":"5","ScoreTypeNo":3,"ScoreTypeName":"团体","Place":"1","Score":"8","MedalType":0,"MedalAmount":3}
])";

}  // namespace

class ParaTreeTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // These login values go along with every Interface_Game_Para_Function request, where
        // staffid is sent under the name mstaffid.
        dm->Login.functionpass = "fp";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
    }
    QTreeWidget tree;
};

// ---- score types -------------------------------------------------------------

TEST_F(ParaTreeTest, ScoreTypeTreeFromRows)
{
    server().answerSql(Role::Org, "from Info_Rank_ScoreType a", Reply::rows(parsedJson(kScoreRows), 8));
    WorkCount work(*dm);
    dm->FillScoreTypeTree(&tree, "O'1", 5);

    const auto sql = SqlTexts(server());
    ASSERT_EQ(sql.size(), 1u);
    // The game number is compared as quoted text here. The outer join keeps a type that has no
    // places yet, such as number 2, and the sort keeps the places of one type together.
    EXPECT_EQ(sql[0], "select a.*,b.Place,b.Score,b.MedalType,b.MedalAmount from Info_Rank_ScoreType a "
                      "left outer join Info_Rank_Score b on a.OrgID=b.OrgID and a.GameID=b.GameID "
                      "and a.ScoreTypeNo=b.ScoreTypeNo where a.OrgID='O''1' and a.GameID='5' "
                      "order by a.ScoreTypeNo,b.Place");
    // Types are told apart by number, since 1 and 2 are both called 标准. Scores and amounts show
    // one decimal, so 7.04 reads 7.0. MedalType 1 is gold and 2 silver, 7 reads as invalid, and 0
    // means the default way and hides its amount of 3. The null Place of type 2 gives neither a
    // child nor a count.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "计分模式设置",
                                 "  标准(1)-3项",
                                 "    第1名:计9.0分;计金牌1.0枚",
                                 "    第2名:计7.0分;计银牌1.0枚",
                                 "    第3名:计5.0分;无效计牌类别2.0枚",
                                 "  标准(2)",
                                 "  团体(3)-1项",
                                 "    第1名:计8.0分;默认方式计牌",
                             }));
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(TreeBuild::NodeData(root).isNull());
    EXPECT_EQ(NodePairs(root->child(2)), (QStringList{"OrgID=O1", "GameID=5", "ScoreTypeName=团体", "ScoreTypeNo=3"}));
    // The data keeps the score as sent, 7.04, so whoever edits the item does not start from the
    // rounded text.
    EXPECT_EQ(NodePairs(root->child(0)->child(1)),
              (QStringList{"OrgID=O1", "GameID=5", "ScoreTypeName=标准", "ScoreTypeNo=1", "Place=2", "Score=7.04",
                           "MedalType=2", "MedalAmount=1"}));
    EXPECT_TRUE(root->child(0)->isExpanded());
    // This fill raises no busy callbacks, whereas the other two raise one start and one end.
    EXPECT_EQ(work.starts + work.ends, 0);
}

TEST_F(ParaTreeTest, ScoreTypeTreeFailureAndEmptyGame)
{
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"旧"}));
    // The two replies are keyed by game number, so the calls below meet an error for 5 and an
    // empty result for 6.
    server().answerSql(Role::Org, "a.GameID='5'", Reply::error(-9, "失败"));
    server().answerSql(Role::Org, "a.GameID='6'", Reply::rows(JsonValue::array(), 8));
    dm->FillScoreTypeTree(&tree, "O1", 5);
    // An error removes the old items and adds no root, while a game without score types, below,
    // still gets the titled root. That difference tells failure from emptiness.
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    dm->FillScoreTypeTree(&tree, "O1", 6);
    EXPECT_EQ(Outline(tree), QStringList{"计分模式设置"});
}

// ---- age bands ---------------------------------------------------------------

namespace {

// The counts are fields of their own and need not match the arrays: the second group says 0 but
// holds one band.
const char* const kAgeBands = R"([
 {"orgid":"O1","gameid":"5","sportid":"S1","groupid":"G1","groupname":"甲组","grouptitle":"男子甲组",
  "groupgender":"M","gendertitle":"男子","groupagecounts":2,"groupages":[
   {"groupagetitle":"2010~2011","delegationcounts":1,"startbirthyear":"2010","endbirthyear":"2011",
    "athleteslimited":"3","eventathleteslimited":"2","eventslimited":"4","athletespercent":"50","gender":"M",
    "delegations":[{"delegationtitle":"一队 2009~2011","startbirthyear":"2009","endbirthyear":"2011",
     "delegationathletes":"5","delegationevents":"6","delegationid":"D1","delegationname":"一队"}]},
   {"groupagetitle":"2012~2013","delegationcounts":0}]},
 {"orgid":"O2","gameid":"6","sportid":"S2","groupid":"G2","groupname":"乙组","grouptitle":"女子乙组",
  "groupgender":"F","gendertitle":"女子","groupagecounts":0,"groupages":[{"groupagetitle":"2014~2015"}]}
])";

}  // namespace

TEST_F(ParaTreeTest, AgeBandTreeRequestAndLevels)
{
    // The reply is bound to the functitle, so a request for another function would not get it.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kAgeBands)), "groupagetree");
    WorkCount work(*dm);
    CursorWatch watch(&tree);
    dm->FillGroupAgeTree(&tree, "O'1", 5, "S'1");

    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    // The keys are compared in sending order, so a new or moved parameter fails here.
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "functitle", "gameid", "sportid", "functionpass",
                                                     "userid", "mstaffid"}));
    // Request values are sent as they are; the quote is doubled only where a method writes SQL
    // text itself.
    EXPECT_EQ(req->value("orgid"), "O'1");
    EXPECT_EQ(req->value("functitle"), "groupagetree");
    EXPECT_EQ(req->value("gameid"), "5");
    EXPECT_EQ(req->value("sportid"), "S'1");
    EXPECT_EQ(req->value("mstaffid"), "s1");

    // The bracketed numbers come from the count fields and the children from the arrays. 女子乙组
    // therefore has no bracket for its count of 0 but still shows its band, and 2012~2013 shows
    // none for 0 delegations.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "年龄组分段设置【2组】",
                                 "  男子甲组【2段】",
                                 "    2010~2011【1代表团分段】",
                                 "      一队 2009~2011",
                                 "    2012~2013",
                                 "  女子乙组",
                                 "    2014~2015",
                             }));
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(TreeBuild::NodeData(root).isNull());
    EXPECT_EQ(NodePairs(root->child(0)),
              (QStringList{"OrgID=O1", "GameID=5", "SportID=S1", "GroupID=G1", "GroupName=甲组", "GroupTitle=男子甲组",
                           "GroupGender=M", "GenderTitle=男子"}));
    // A band repeats the ids and names of its group, so a selected item can be used without
    // looking at its parent.
    EXPECT_EQ(NodePairs(root->child(0)->child(0)),
              (QStringList{"OrgID=O1", "GameID=5", "SportID=S1", "GroupID=G1", "GroupName=甲组", "GroupGender=M",
                           "StartBirthYear=2010", "EndBirthYear=2011", "AthletesLimited=3",
                           "EventAthletesLimited=2", "EventsLimited=4", "AthletesPercent=50", "Gender=M"}));
    // The delegation's own years are stored, 2009 to 2011, not the 2010 to 2011 of the band above
    // it.
    EXPECT_EQ(NodePairs(root->child(0)->child(0)->child(0)),
              (QStringList{"OrgID=O1", "GameID=5", "SportID=S1", "GroupID=G1", "GroupName=甲组", "GroupGender=M",
                           "StartBirthYear=2009", "EndBirthYear=2011", "DelegationAthletes=5",
                           "DelegationEvents=6", "DelegationID=D1", "DelegationName=一队"}));
    // Organisation, game and sport of every item are those of the first group row.
    EXPECT_EQ(NodePairs(root->child(1)).mid(0, 4), (QStringList{"OrgID=O1", "GameID=5", "SportID=S1", "GroupID=G2"}));
    EXPECT_TRUE(root->child(0)->child(0)->isExpanded());
    EXPECT_TRUE(watch.sawWait);
    // One start and one end: the callbacks must stay paired, or a busy display would never close.
    EXPECT_EQ(work.starts, 1);
    EXPECT_EQ(work.ends, 1);
}

TEST_F(ParaTreeTest, AgeBandTreeFailures)
{
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"旧"}));
    WorkCount work(*dm);
    // Returns before the busy start, so the old item stays and no callback fires.
    dm->FillGroupAgeTree(&tree, "", 5, "S1");
    EXPECT_EQ(Outline(tree), QStringList{"旧"});
    EXPECT_EQ(work.starts, 0);

    // Serves a single call, which leaves the next one free for the empty reply scripted further
    // down.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-3, "无数据"), "groupagetree");
    tree.setCursor(Qt::CrossCursor);
    dm->FillGroupAgeTree(&tree, "O1", 5, "S1");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(work.starts, 1);
    // The end callback comes on the error path too.
    EXPECT_EQ(work.ends, 1);

    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::rows(JsonValue::array()), "groupagetree");
    dm->FillGroupAgeTree(&tree, "O1", 5, "S1");
    // The root shows its count even when it is 0, unlike the groups and bands, which then drop the
    // bracket.
    EXPECT_EQ(Outline(tree), QStringList{"年龄组分段设置【0组】"});
}

// ---- competition rules ---------------------------------------------------------

namespace {

// The counts come as a number, as digits in text, as "0", as text that is no number, and not at
// all; the genders include a lower case m and an unknown X. The event has a group name and gender
// that differ from its group's.
const char* const kRules = R"([{
 "orgid":"O1","gameid":7,"gametype":"2","gamename":"市运会","gameaddress":"体育场","gamecode":"SY","enrollyear":"2024",
 "sportcounts":"3",
 "sports":[
  {"sportid":"S1","sportname":"田径","sportenroll":"田径类","entrystartdate":"2024-05-01","entryenddate":"2024-05-09",
   "groupcounts":"2","groups":[
    {"groupid":"G1","groupname":"甲组","gender":"M","startbirthyear":"2008","endbirthyear":"2009","startdate":"d1",
     "enddate":"d2","athleteslimited":"2","substitutelimited":"1","eventcounts":1,"events":[
      {"eventid":"E1","eventname":"100米","eventtypeno":"1","scoretypeno":"2","eventclassno":"3",
       "groupname":"甲组（径赛）","gender":"F"}]},
    {"groupid":"G2","groupname":"乙组","gender":"m","eventcounts":"0"},
    {"groupid":"G3","groupname":"丙组","gender":"X","startbirthyear":"2010","endbirthyear":"2011"},
    {"groupid":"G4","groupname":"丁组","gender":"F","eventcounts":"x"}]},
  {"sportid":"S2","sportname":"游泳","entryenddate":"2024-06-01","groupcounts":"0"},
  {"sportid":"S3","sportname":"射击","groupcounts":"几"}]
}])";

}  // namespace

TEST_F(ParaTreeTest, GameRuleTreeTextsNodeDataAndLevel)
{
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kRules)), "rulelist");
    WorkCount work(*dm);
    // Filled in by the call through a reference, with the depth of the tree.
    int level = 0;
    QTreeWidgetItem* game = dm->FillGameRuleTree(&tree, "O'1", 7, level);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(server().lastRequest()->value("orgid"), "O'1");
    // Game, sport, group and event make four levels; one event anywhere is enough here, as only
    // the first group has one.
    EXPECT_EQ(level, 4);
    // M gives 男子, F 女子 and X 男女混合, but the lower case m gives no prefix. Counts of "0", "x", "几"
    // or none leave out the bracket. A group without years still shows the ~, a sport with only an
    // end date reads ~2024-06-01, and one without dates keeps just the blank after its name.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "市运会【3项】",
                                 "  田径 2024-05-01~2024-05-09【2组】",
                                 "    男子甲组 2008~2009【1项】",
                                 "      100米",
                                 "    乙组 ~",
                                 "    男女混合丙组 2010~2011",
                                 "    女子丁组 ~",
                                 "  游泳 ~2024-06-01",
                                 "  射击 ",
                             }));
    EXPECT_TRUE(game->isExpanded());
    // Only the game is opened, so the user first sees the list of sports.
    EXPECT_FALSE(game->child(0)->isExpanded());
    EXPECT_FALSE(game->child(0)->child(0)->isExpanded());
    EXPECT_EQ(TreeBuild::ImageIndexOf(game->child(0)), -1);

    EXPECT_EQ(NodePairs(game), (QStringList{"OrgID=O1", "GameID=7", "GameType=2", "GameName=市运会",
                                            "GameAddress=体育场", "GameCode=SY", "EnrollYear=2024"}));
    // Each level takes over the ids from above and adds its own fields, so an item's data is
    // enough to address it.
    EXPECT_EQ(NodePairs(game->child(0)),
              (QStringList{"OrgID=O1", "GameID=7", "GameType=2", "SportID=S1", "SportName=田径", "SportEnroll=田径类",
                           "EntryStartDate=2024-05-01", "EntryEndDate=2024-05-09"}));
    // The pairs are compared in order, and SportID stands before GameType here, the reverse of the
    // sport item.
    EXPECT_EQ(NodePairs(game->child(0)->child(0)),
              (QStringList{"OrgID=O1", "GameID=7", "SportID=S1", "GameType=2", "SportEnroll=田径类", "GroupID=G1",
                           "GroupName=甲组", "Gender=M", "StartBirthYear=2008", "EndBirthYear=2009", "StartDate=d1",
                           "EndDate=d2", "AthletesLimited=2", "SubstituteLimited=1"}));
    // The event's group name and gender are its own row's.
    EXPECT_EQ(NodePairs(game->child(0)->child(0)->child(0)),
              (QStringList{"OrgID=O1", "GameID=7", "SportID=S1", "GameType=2", "SportEnroll=田径类", "GroupID=G1",
                           "GroupName=甲组（径赛）", "Gender=F", "EventID=E1", "EventName=100米", "EventTypeNo=1",
                           "ScoreTypeNo=2", "EventClassNo=3"}));
    EXPECT_EQ(work.starts, 1);
    EXPECT_EQ(work.ends, 1);

    // The lookup by game, sport and group id works on the tree just filled, and reaches the third
    // group although its sport is collapsed.
    EXPECT_EQ(TDM::SelectGameTreeItemByIds(&tree, "7", "S1", "G3"), game->child(0)->child(2));
}

TEST_F(ParaTreeTest, GameRuleTreeFailedReloadClearsTheOldGame)
{
    // Answers the first fill only, so the second one cannot fall back on these rows.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kRules)), "rulelist");
    int level = 0;
    ASSERT_NE(dm->FillGameRuleTree(&tree, "O1", 7, level), nullptr);

    // Another game whose call fails: no item of the old game stays clickable.
    server().answerOnce(Role::Org, "Interface_Game_Para_Function", Reply::error(-2, "无此比赛"), "rulelist");
    // Created after the first fill, so it counts the failing call alone.
    WorkCount work(*dm);
    // Reset so that the check below shows that a failed call reports no depth.
    level = 0;
    CursorWatch watch(&tree);
    // The result is null on an error, so a caller has to test it before using the item.
    EXPECT_EQ(dm->FillGameRuleTree(&tree, "O1", 8, level), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(watch.sawWait);
    EXPECT_EQ(tree.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(work.starts, 1);
    EXPECT_EQ(work.ends, 1);
    // The server's message is still there after the clean-up, ready to be shown to the user.
    EXPECT_EQ(dm->CallErrorText(), "无此比赛");

    // The REST client's own busy callbacks are ours again after the fill.
    const JsonValue request = JsonValue::object();
    server().answerOnce(Role::Org, "Interface_Other", Reply());
    // A direct busy call must raise both counters from 1 to 2. Had the fill left other callbacks
    // in place, they would still be 1.
    dm->CallOrgBusy("Interface_Other", "", &request, true);
    EXPECT_EQ(work.starts, 2);
    EXPECT_EQ(work.ends, 2);
}
