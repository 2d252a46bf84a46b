// The builders against the demo database: their SQL runs on the stand-in's
// database and the demo game shows full trees.
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "TreesTestSupport.h"

#include <QFile>

// Seeds a database file from two SQL scripts, serves it through the test server and compares whole
// trees with expected outlines. configure builds the file and puts its path in the server
// configuration; SetUp then registers the tree methods and sets the login the queries run under.
// No reply is scripted here, so a wrong column, join or sort order in a builder's SQL shows up as
// a changed outline. The expected texts depend on the seeded rows, so a change to either script
// has to be matched here.
class DemoTreesTest : public DataModuleTest {
protected:
    void configure(devserver::Config& config) override
    {
        // A failed ASSERT returns from configure only, not from its caller, so after a failure
        // here or at the seeding step sqliteDatabase keeps its earlier value.
        ASSERT_TRUE(databaseFolder.isValid());
        const std::string path = QDir(databaseFolder.path()).filePath("demo.db").toStdString();
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(path, error, {"demo.sql", "demo_games.sql"})) << error;
        config.sqliteDatabase = path;
    }

    void SetUp() override
    {
        DataModuleTest::SetUp();
        // Follows the base SetUp, as do the login values below, so nothing the base assigns can
        // overwrite them.
        devserver::registerTreesMethods(server());
        dm->Login.orgid = "DEMO01";
        dm->Login.userflag = 22;
    }

    // Removes the folder and the database in it when the fixture is destroyed, so the file lasts
    // for one test and each test seeds its own.
    QTemporaryDir databaseFolder;
    QTreeWidget tree;
};

TEST_F(DemoTreesTest, EntryTreeOfTheDemoGame)
{
    // Blank group, event and unit leave only organisation, game and sport as conditions, so the
    // teams of both groups appear.
    dm->FillEntryTree(&tree, "DEMO01", 1, "TJ", "", "", "", 0);
    EXPECT_EQ(dm->CallErrorCode(), 0) << dm->CallErrorText().toStdString();
    // People are counted per event: the first athlete of the 100米 also runs in the relay and
    // counts in both. The two 100米 items stay apart because they belong to different groups.
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "已报名名单",
                                 "  男子甲组【共3项】",
                                 "    100米【共3队，3人】",
                                 "      示范市第一中学【共1人】",
                                 "        陈一鸣【11.02】",
                                 "          陈一鸣",
                                 "      示范市第二中学【共1人】",
                                 "        刘子豪【11.35】",
                                 "          刘子豪[2008]☆(不占名额)",
                                 "      示范市体育运动学校【共1人】",
                                 "        赵天宇",
                                 "          赵天宇*",
                                 "    跳远【共1队，1人】",
                                 "      示范市第一中学【共1人】",
                                 "        孙浩然",
                                 "          孙浩然◎",
                                 "    4×100米接力【共1队，3人】",
                                 "      示范市第一中学【共3人】",
                                 "        示范市第一中学一队",
                                 "          孙浩然◎【团体】",
                                 "          陈一鸣【团体】",
                                 "          赵天宇*(R)【团体】(双计)",
                                 "  女子甲组【共1项】",
                                 "    100米【共2队，2人】",
                                 "      示范市第二中学【共1人】",
                                 "        周雨桐",
                                 "          周雨桐",
                                 "      示范市体育运动学校【共1人】",
                                 "        吴思琪",
                                 "          吴思琪(候补)",
                             }));
}

TEST_F(DemoTreesTest, RuleAndListTreesOfTheDemoGame)
{
    int level = 0;
    ASSERT_NE(dm->FillGameRuleTree(&tree, "DEMO01", 1, level), nullptr);
    tree.expandAll();
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "示范市第一届运动会【2项】",
                                 "  田径 2024-05-01~2024-05-20【2组】",
                                 "    男子甲组 2008~2009【3项】",
                                 "      100米",
                                 "      跳远",
                                 "      4×100米接力",
                                 "    女子甲组 2008~2009【1项】",
                                 "      100米",
                                 "  游泳 2024-05-01~2024-05-25【1组】",
                                 "    男女混合乙组 2010~2011【1项】",
                                 "      50米自由泳",
                             }));

    // The blank last argument adds no condition, so both sports are listed. A person without a
    // stored number gets no brackets, and one without a remark no dash.
    dm->FillIdCardListTree(&tree, "DEMO01", 1, false, 1, "");
    EXPECT_EQ(Outline(tree), (QStringList{
                                 "该类别不可报名的名单【共3人】",
                                 "  游泳【共1单位，1人】",
                                 "    示范市体育运动学校【共1人】",
                                 "      马骏[110101201006189034]",
                                 "  田径【共1单位，2人】",
                                 "    示范市第二中学【共2人】",
                                 "      何静",
                                 "      李明[110101200805209017]-年龄不符",
                             }));

    dm->FillGroupAgeTree(&tree, "DEMO01", 1, "TJ");
    EXPECT_EQ(Outline(tree), (QStringList{"年龄组分段设置【2组】", "  男子甲组【1段】", "    2008~2009",
                                          "  女子甲组【1段】", "    2008~2009"}));
    // A blank sport counts the groups of the whole game: two in TJ and one in swimming make 3.
    EXPECT_EQ(dm->SportGroupCount("DEMO01", 1, "TJ"), 2);
    EXPECT_EQ(dm->SportGroupCount("DEMO01", 1, ""), 3);
}
