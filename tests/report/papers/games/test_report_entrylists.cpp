// The entry lists per delegation of one game sport, built on a report window
// against the demo seed: the four layouts and the rowing layout, the staff
// lines, the person marks, the bib request, the unit scope and the builds
// that stop.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>
#include <QTextTable>

class DelegationLists : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerEntryMethods(server());
        as("EL22");
    }
    void as(const QString& staffId, const QString& org = "DEMO04")
    {
        window->SetUserIdentity(org, "U1", staffId, "F1");
    }
    void build(const QString& sport, int dataMode = 0, const QString& org = "DEMO04", int game = 47)
    {
        server().clearRequests();
        window->RunReportBuilder(
            [&] { window->BuildDelegationEntryLists(org, game, sport, dataMode, false, true); });
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    // Paragraphs and tables in document order; a table as "[" + its first
    // person cell + "]".
    QStringList outline() const
    {
        QStringList out;
        for (QTextFrame::iterator it = document()->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
                out << "[" + cellText(t, 0, 1) + cellText(t, 0, 2) + "]";
            else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty())
                out << it.currentBlock().text();
        }
        return out;
    }
    static QStringList row(QTextTable* t, int r, int n)
    {
        QStringList out;
        for (int c = 0; c < n; ++c)
            out << cellText(t, r, c);
        return out;
    }
    std::string listSql()
    {
        for (const auto& s : sqlSent())
            if (s.find("from ((((") != std::string::npos)
                return s;
        return {};
    }
};

TEST_F(DelegationLists, OneToARowWithSixEventsResultsAndEntryMarks)
{
    build("TJ46");
    const auto t = tables();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->columns(), 9);
    ASSERT_EQ(t[0]->rows(), 3);
    // by bib number; the first event begins with a blank and carries no entry mark
    EXPECT_EQ(row(t[0], 0, 6), QStringList({"", "  1", "李二虎#*☆△", "(16)", " 100米[11.90]", "200米◇"}));
    EXPECT_EQ(row(t[0], 1, 8), QStringList({"", "  3", "王一鸣 ", "(15)", " 100米[11.50]", "200米[23.80]",
                                            "跳远[6.10]", "4x100米接力(R)"}));
    EXPECT_EQ(row(t[0], 2, 6), QStringList({"", "", "", "", "跳高[1.80]△", "铅球[12.00](测)"}));
    EXPECT_EQ(row(t[1], 0, 5), QStringList({"", "  2", "赵三强⊙◎ ", "(14)", " 100米[12.20]"}));
    EXPECT_EQ(cellTextStyle(t[0], 0, 2), 12);

    const QStringList o = outline();
    ASSERT_GE(o.size(), 4);
    EXPECT_EQ(o[0], "示范市第三届青少年运动会田径");
    EXPECT_EQ(o[1], "各 代 表 队 名 单");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第三届青少年运动会_田径_各代表队报名清单");
    EXPECT_TRUE(o.last().contains("※自费,△特别名额")) << o.last().toStdString();
    EXPECT_TRUE(o.last().startsWith("【备注：*")) << o.last().toStdString();
    // no athlete without a bib number: no request
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    EXPECT_NE(listSql().find(" order by e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupName,GroupIndex,b.BibID,"
                             "b.Name,a.EventID"),
              std::string::npos);
}

TEST_F(DelegationLists, StaffLinesByKindWithMarksAndLeadersTelephones)
{
    build("TJ46");
    const QStringList o = outline();
    const qsizetype first = o.indexOf("示范市第一中学");
    ASSERT_GE(first, 0);
    EXPECT_EQ(o.mid(first, 8),
              QStringList({"示范市第一中学", "领    队：刘领队 马领队【女队】(女) 唐领队【男队】 许领队【兼教练】",
                           "教    练：何丽君【女队】(女) 高宏亮 韩志军【男队】 邓建军【男女队】", "队    医：林队医(女)",
                           "球    童：罗球童", "工作人员：梁永强 曹联系 彭丽娟(女) 曾副团 肖官员 田机械 董超编",
                           "运 动 员：", "甲组男子"}));
    const qsizetype second = o.indexOf("示范市联队");
    ASSERT_GT(second, first);
    EXPECT_EQ(o.mid(second, 5),
              QStringList({"示范市联队", "领    队：", "教    练：", "队    医：潘队医", "运 动 员："}));
    EXPECT_FALSE(o.join("|").contains("13900004601"));

    // organisation 570: the leader's telephone, never the coach's; the birth month as age
    as("EL5722", "570");
    build("TJ", 0, "570", 57);
    const QStringList p = outline();
    EXPECT_TRUE(p.contains("领    队：蒋领队[13900005701]")) << p.join("|").toStdString();
    EXPECT_TRUE(p.contains("教    练：沈雅芳(女)"));
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(cellText(t[0], 0, 1), "朱一 (2009-06)");

    // the test data set reads its own staff table
    runSql("insert into Entry_Game_AthleteInfo_Test select * from Entry_Game_AthleteInfo where GameID = 47;"
           "insert into Entry_Game_Event_Entries_Test select * from Entry_Game_Event_Entries where GameID = 47;"
           "insert into Entry_Game_Event_Athletes_Test select * from Entry_Game_Event_Athletes where GameID = 47;");
    as("EL22");
    build("TJ46", 1);
    bool staffTest = false;
    for (const auto& s : sqlSent())
        staffTest |= s.find("from Entry_Game_Staff_Test a") != std::string::npos;
    EXPECT_TRUE(staffTest);
    EXPECT_TRUE(outline().contains("领    队：测领队"));
}

TEST_F(DelegationLists, TwoToARowWithPendingEventsAndBibRequest)
{
    build("ZQ46");
    const auto sent = server().requests("Interface_Entry_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "gameid",
                                                         "sportid", "testmode", "functitle"}));
    EXPECT_EQ(sent[0].value("orgid"), "DEMO04");
    EXPECT_EQ(sent[0].value("userid"), "U1");
    EXPECT_EQ(sent[0].value("mstaffid"), "EL22");
    EXPECT_EQ(sent[0].value("functionpass"), "F1");
    EXPECT_EQ(sent[0].value("gameid"), "47");
    EXPECT_EQ(sent[0].value("sportid"), "ZQ46");
    EXPECT_EQ(sent[0].value("testmode"), "0");
    EXPECT_EQ(sent[0].value("functitle"), "setbibid");

    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->columns(), 8);
    // the assigned numbers are read; the group's negative limit hides "□"
    EXPECT_EQ(row(t[0], 0, 7), QStringList({"", "  1", "周小刚&◇(12)", "十一人制", "  2", "孙小亮 (13)", "十一人制"}));
    EXPECT_EQ(row(t[0], 1, 4), QStringList({"", "  3", "钱小明 (13)", "十一人制(R) 五人制"}));
    EXPECT_TRUE(outline().last().contains("※外市名额,"));

    // numbers all given: no second request; a limit of 0 shows "□", even
    // after an earlier group with a negative limit
    runSql("update Info_Game_Sport_Groups set AthletesLimited = '0' where OrgID = 'DEMO04' and GameID = 47 "
           "and SportID = 'ZQ46';"
           "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder, "
           "AthletesLimited) values ('DEMO04', 47, 'ZQ46', 'G0', '丙组', 'M', 0, '-2');"
           "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, "
           "IsFirstClass, IsNonQuota, BibID, DelegationID, GroupID, ShirtNo, ShirtNo1) values "
           "('DEMO04', 47, 'ZQ46', 'Z09', '秦小勇', '男', '11', '', 0, 7, '9', 'D61', 'G0', '', 0);"
           "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
           "DelegationID, EntryNo, IsReserved, IsNonQuota) values "
           "('DEMO04', 47, 'ZQ46', 'F2', '4612', 'Z09', 'G0', 'D61', '2', '', 7);");
    build("ZQ46");
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());
    ASSERT_EQ(tables().size(), 2u);
    EXPECT_EQ(cellText(tables()[0], 0, 2), "秦小勇 (11)");
    EXPECT_EQ(cellText(tables()[1], 1, 2), "钱小明□(13)");
}

TEST_F(DelegationLists, ShirtNumbersUnderColumnTitles)
{
    build("LQ46");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->columns(), 10);
    ASSERT_EQ(t[0]->rows(), 3);
    EXPECT_EQ(row(t[0], 0, 9),
              QStringList({"", "号码", "姓  名", "参赛年龄", "身高(CM)", "号码", "姓  名", "参赛年龄", "身高(CM)"}));
    EXPECT_EQ(row(t[0], 1, 9), QStringList({"", "   ", "郑大伟 ", "(15)", "188", " 7 ", "吴大卫 ", "(16)", "185"}));
    EXPECT_EQ(row(t[0], 2, 5), QStringList({"", "12 ", "冯大年 ", "(16)", "190"}));
    EXPECT_NE(listSql().find("GroupIndex,b.ShirtNo1,b.Name,a.EventID"), std::string::npos);
}

TEST_F(DelegationLists, RowingSportListsOneToARow)
{
    build("SZT46");
    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->columns(), 9);
    EXPECT_EQ(row(t[0], 0, 5), QStringList({"", "", "杨柳 ", "(17)", " 单人双桨"}));
}

TEST_F(DelegationLists, FourToARowSameNamesAndUnlistedDelegation)
{
    build("PQ46");
    const auto t = tables();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->columns(), 6);
    const QStringList o = outline();
    // the unlisted delegation's table is placed before the first heading
    ASSERT_GE(o.size(), 4);
    EXPECT_EQ(o[2], "乙组女子");
    EXPECT_EQ(o[3], "[韩六 (13)]");
    EXPECT_EQ(o.count("示范市联队"), 2);
    // two athletes of one name stay two persons
    EXPECT_EQ(row(t[1], 0, 4), QStringList({"", "蒋四Θ(16)", "陈一 (14)", "陈一 (15)"}));
    EXPECT_EQ(row(t[2], 0, 3), QStringList({"", "卫三Θ(15)", "褚二(测)(14女)"}));
    EXPECT_EQ(row(t[3], 0, 2), QStringList({"", "沈五 (14)"}));
    EXPECT_TRUE(o.contains("领    队：蔡领队"));

    // five persons of one group: four and one
    runSql("update Entry_Game_AthleteInfo set Gender = '男' where OrgID = 'DEMO04' and GameID = 47 "
           "and AthleteID in ('V03', 'V04')");
    build("PQ46");
    const auto u = tables();
    ASSERT_EQ(u.size(), 3u);
    ASSERT_EQ(u[1]->rows(), 2);
    EXPECT_EQ(cellText(u[1], 1, 1), "陈一 (15)");
    EXPECT_EQ(cellText(u[1], 1, 2), "");
}

TEST_F(DelegationLists, UnitUserGetsUnitTitleAndScope)
{
    as("EL20");
    build("PQ46");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第三届青少年运动会_排球_示范县体育局_报名清单");
    EXPECT_TRUE(outline().contains("示范县体育局报名清单"));
    std::string sql = listSql();
    EXPECT_NE(sql.find(" and e.DelegationEnroll='示范县体育局' "), std::string::npos);
    EXPECT_EQ(sql.find("b.Unit2"), std::string::npos);
    build("TJ46");
    sql = listSql();
    EXPECT_NE(sql.find(" and e.DelegationEnroll='示范县体育局'  and b.Unit2='示范县' "), std::string::npos);
}

TEST_F(DelegationLists, NonNumericValueStopsWithTheWrittenPart)
{
    runSql("update Entry_Game_AthleteInfo set BibID = 'x' where OrgID = 'DEMO04' and GameID = 47 and AthleteID = 'T03'");
    build("TJ46");
    const QStringList o = outline();
    EXPECT_TRUE(o.contains("报表未完整生成：BibID")) << o.join("|").toStdString();
    EXPECT_FALSE(o.last().startsWith("【备注"));
    ASSERT_FALSE(tables().empty());
    EXPECT_EQ(cellText(tables()[0], 0, 2), "李二虎#*☆△");
}

TEST_F(DelegationLists, NoStaffRowOrNoRowsWritesNoList)
{
    as("NOBODY");
    build("TJ46");
    EXPECT_TRUE(window->myRVE->rve->IsEmptyDocument());
    as("EL22");
    build("NONE");
    EXPECT_TRUE(tables().empty());
    EXPECT_FALSE(outline().join("|").contains("备注"));
}

TEST_F(DelegationLists, AppendedListFollowsUntitled)
{
    build("LQ46");
    server().clearRequests();
    window->RunReportBuilder([&] { window->BuildDelegationEntryLists("DEMO04", 47, "SZT46", 0, true, true); });
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第三届青少年运动会_篮球_各代表队报名清单");
    const auto t = tables();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(cellText(t[0], 0, 1), "号码");
    EXPECT_EQ(cellText(t[1], 0, 2), "杨柳 ");
    EXPECT_EQ(outline().count("示范市第三届青少年运动会赛艇"), 1);
}
