// The lists against the demo: the whole seed of the demo scenario makes one
// database, the builders' SQL runs on it and the demo shows full trees and
// lists; the demo methods answer the lookups.
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "TreesTestSupport.h"

#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

class DemoListsTest : public DataModuleTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(databaseFolder.isValid());
        const std::string path = QDir(databaseFolder.path()).filePath("demo.db").toStdString();
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(path, error)) << error;
        config.sqliteDatabase = path;
    }

    void SetUp() override
    {
        DataModuleTest::SetUp();
        devserver::registerDemoMethods(server());
        dm->Login.orgid = "DEMO01";
        dm->Login.staffid = "S0001";
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        dm->Login.orgfunctype = 0;
    }

    void expectNoError() { EXPECT_EQ(dm->CallErrorCode(), 0) << dm->CallErrorText().toStdString(); }

    QTemporaryDir databaseFolder;
    QTreeWidget tree;
    QListWidget list;
    int level = 0;
};

TEST_F(DemoListsTest, ScheduleOfTheDemoGame)
{
    dm->FillScheduleTree(&tree, "DEMO01", 1, "", level);
    expectNoError();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(Outline(tree.topLevelItem(0)), Lines({"示范市第一届运动会【共6项】",
                                                    "  田径【共5项】",
                                                    "    2024-06-01【共3项】",
                                                    "      09:00 男子甲组100米预赛第1组",
                                                    "      09:30 女子甲组100米预赛第1组",
                                                    "      14:00 男子甲组跳远决赛★",
                                                    "    2024-06-02【共2项】",
                                                    "      16:00 男子甲组100米决赛★",
                                                    "      17:00 男子甲组4×100米接力决赛☆",
                                                    "  游泳【共1项】",
                                                    "    2024-06-02【共1项】",
                                                    "      10:00 混合乙组50米自由泳决赛★"}));

    dm->FillProcessingDocs(&list, "DEMO01", "1", "TJ", "4", 3);
    expectNoError();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("秩序册\t田径秩序册.pdf"));
    EXPECT_EQ(TDM::ListItemData(list.item(0), "hasrecord"), "1");

    dm->FillAwardEvents(&list, "DEMO01", "1", "TJ");
    expectNoError();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(TDM::ListItemDetail(list.item(1)), QString::fromUtf8("加分:2.00\t加牌:1.0"));
}

TEST_F(DemoListsTest, CoachesOfTheDemoSchool)
{
    EXPECT_EQ(dm->FillCoachTree(&tree, "SCH01", "示范市体育运动学校", level), 5);
    expectNoError();
    EXPECT_EQ(Outline(tree.topLevelItem(0)), Lines({"示范市体育运动学校【共5人】",
                                                    "  乒乓球【共1人】",
                                                    "    冯德胜【三级】",
                                                    "  水上训练中心【共2人】",
                                                    "    吴建峰【国家一级】",
                                                    "    郑光明",
                                                    "  田径训练中心【共2人】",
                                                    "    周文斌【助教二级】",
                                                    "    李卫东【高教一级】"}));

    EXPECT_EQ(dm->FillStaffStatisticsTree(&tree, "SCH01", "示范市体育运动学校", level), 11);
    expectNoError();
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), QString::fromUtf8("职称职级【共5人】"));

    // The yearly summaries' demo results lie in this year and the last, ahead of 2024's.
    EXPECT_EQ(dm->FillGameResultTree(&tree, "SCH01", "示范市体育运动学校", level), 10);
    expectNoError();
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0),
              QString::number(QDate::currentDate().year()) + QString::fromUtf8("年度【共2项赛事，3人次】"));
    EXPECT_EQ(tree.topLevelItem(0)->child(2)->text(0), QString::fromUtf8("2024年度【共4项赛事，5人次】"));
}

TEST_F(DemoListsTest, LookupsAnswerBySubCommand)
{
    const JsonValue* reply = dm->PortalList("coachclasses");
    ASSERT_NE(reply, nullptr);
    QString message;
    EXPECT_EQ(dm->RowCountMsg(reply, message), 3);
    EXPECT_EQ(dm->ValueText(reply, 0, "coachclass"), QString::fromUtf8("一级"));
    ASSERT_NE(dm->PhotoTitleList(20), nullptr);
    EXPECT_EQ(dm->ValueText(nullptr, 1, "phototitle"), QString::fromUtf8("工作照"));
}
