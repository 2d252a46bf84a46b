// The athletes-per-event list of one game sport, built on a report window
// against the demo seed: sections, event headings with their counts, team
// and individual cells, the marks and the legend, and the builds that stop.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QTextDocument>

// A person row names its leading fields only; the rest keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

class EventLists : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // EV22 has neither unit nor school, EV24 has a unit, EV30 a unit and a school id, and EV20
        // a unit and a declared unit. The doubled apostrophe is SQL escaping: the stored value is
        // 示范县'东, and the query expected later has to double it again.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO04', 'EV22', '管理员', 22, '', '', ''),"
               "('DEMO04', 'EV24', '一中参赛', 24, '示范市第一中学', '', ''),"
               "('DEMO04', 'EV30', '体校', 30, '示范市体育运动学校', '', 'SCH01'),"
               "('DEMO04', 'EV20', '县局申报', 20, '示范县体育局', '示范县''东', '');");
        as("EV22");
    }
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U1", staffId, "F1"); }
    void build(const QString& sport, bool append = false, bool finish = true, int dataMode = 0)
    {
        // Emptying the record first makes sqlSent() hold this build's statements alone. Tests
        // depend on that when they pick a statement by position, such as sqlSent()[2] for the list
        // query, or compare the number sent.
        server().clearRequests();
        window->RunReportBuilder(
            [&] { window->BuildEventAthleteLists("DEMO04", 44, sport, dataMode, append, finish); });
    }
    // A sport of its own: groups 甲组 (M, limit 8), 乙组 (F, limit -1) and
    // 丙组 (X, limit 8); the individual event V1 in each, team events V4
    // (one team a delegation) and V5 (several) in 甲组. Delegation D01 has
    // the short name 一中.
    void ownSport(const std::string& word = "测试项")
    {
        // The word goes into SportEnroll while SportName stays 测试项, so a test can change how the
        // sport is classed without renaming it. It is pasted into the SQL as it is and must hold
        // no apostrophe. The inserts are plain ones, so the EV rows have to be deleted before a
        // second call.
        runSql("update Info_Game_Delegations set ShortName = '一中' where OrgID = 'DEMO04' and GameID = 44 "
               "and DelegationID = 'D01';"
               "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, "
               "NonQuotaLimited, NeedResult) values ('DEMO04', 44, 'EV', '测试项', '" + word + "', '', 1, '1');"
               "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, "
               "GroupShowOrder, AthletesLimited) values ('DEMO04', 44, 'EV', 'G1', '甲组', 'M', 1, '8'),"
               "('DEMO04', 44, 'EV', 'G2', '乙组', 'F', 2, '-1'), ('DEMO04', 44, 'EV', 'G3', '丙组', 'X', 3, '8');"
               "insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, "
               "EventTypeNo, EventClassNo, EntriesLimited, OnlyResultFlag) values "
               "('DEMO04', 44, 'EV', 'V1', 'G1', '个人赛', '1', '1', 1, 0),"
               "('DEMO04', 44, 'EV', 'V2', 'G2', '乙组个人赛', '1', '1', 1, 0),"
               "('DEMO04', 44, 'EV', 'V3', 'G3', '丙组个人赛', '1', '1', 1, 0),"
               "('DEMO04', 44, 'EV', 'V4', 'G1', '团体赛', '4', '1', 1, 0),"
               "('DEMO04', 44, 'EV', 'V5', 'G1', '多队团体赛', '4', '1', 2, 0);");
    }
    // Tests fill this by position, so the field order matters. After name come scoreType,
    // agreement, nonLocal, quota, quotaB, fetchin, reserved and member: 0, "", "0", 7, 0, 1 means
    // quota 7 and fetchin 1. A field added in the middle would shift the values of the longer
    // rows.
    struct Person {
        std::string event, group, entry, delegation, entryName, result, cross;
        std::string athlete, name;
        int scoreType = 0;
        std::string agreement, nonLocal = "0";
        // quota and quotaB both end in a column called IsNonQuota, but in different tables: quota
        // in the athlete's row for the event, quotaB in the athlete's row for the sport.
        int quota = 0, quotaB = 0, fetchin = 0;
        std::string reserved = "0", member = "0";
    };
    // Writes the entry, the athlete and the athlete's place in the entry. The first two inserts
    // skip a row whose key exists, so the values of the first call stand. That lets B01 and B02
    // share entry 9101, and B01 take part in both V4 and V5.
    void add(const Person& p)
    {
        runSql("insert or ignore into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, "
               "EntryName, Result, IsCrossDelegation) values ('DEMO04', 44, 'EV', '" + p.event + "', '" + p.entry
               + "', '" + p.delegation + "', '" + p.entryName + "', '" + p.result + "', '" + p.cross + "');"
               "insert or ignore into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, DelegationID, "
               "GroupID, IsNonQuota, IsNonLocal, ScoreType, AgreementDelegationID, DoubleDelegationID, IsFetchin) "
               "values ('DEMO04', 44, 'EV', '" + p.athlete + "', '" + p.name + "', '" + p.delegation + "', '"
               + p.group + "', " + std::to_string(p.quotaB) + ", '" + p.nonLocal + "', "
               + std::to_string(p.scoreType) + ", '" + p.agreement + "', '', " + std::to_string(p.fetchin) + ");"
               "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, "
               "DelegationID, EntryNo, IsReserved, IsTeamMember, IsNonQuota) values ('DEMO04', 44, 'EV', '"
               + p.event + "', '" + p.entry + "', '" + p.athlete + "', '" + p.group + "', '" + p.delegation
               + "', '1', '" + p.reserved + "', '" + p.member + "', " + std::to_string(p.quota) + ");");
    }
    // The text paragraphs outside the tables.
    QStringList paragraphs() const
    {
        QStringList out;
        for (const QTextBlock& b : documentBlocks(document()))
            out << b.text();
        return out;
    }
    // Returns the first statement that holds both "Counts" and the event's own condition, or an
    // empty string. A check that some text is missing passes on the empty string too, so it needs
    // a check beside it that finds text.
    std::string countSql(const std::string& eventId)
    {
        for (const auto& s : sqlSent())
            if (s.find("Counts") != std::string::npos && s.find("a.EventID='" + eventId + "'") != std::string::npos)
                return s;
        return {};
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    QString text() const { return document()->toPlainText(); }
    // Every cell of every table, table by table, without the narrow edges.
    std::vector<QStringList> cells() const
    {
        std::vector<QStringList> out;
        for (QTextTable* t : documentTables(document())) {
            QStringList one;
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 1; c < 5; ++c)
                    one << cellText(t, r, c);
            // Empty cells are dropped from the end alone: a row with three entries yields three
            // strings, while a gap between two filled cells stays and fails the comparison.
            while (!one.isEmpty() && one.last().isEmpty())
                one.removeLast();
            out.push_back(one);
        }
        return out;
    }
};


TEST_F(EventLists, AthleticsSectionsEventHeadingsCellsAndLegend)
{
    build("TJ");
    const QStringList p = paragraphs();
    // Heading, first section without a break before it, event headings
    // with their counts; the results-only event is left out.
    const qsizetype head = p.indexOf("各项目参赛运动员名单");
    // indexOf gives -1 when the heading is missing, and the next line reads p[head - 1], so the
    // test has to stop here for any value below 1.
    ASSERT_GE(head, 1);
    EXPECT_EQ(p[head - 1], "示范市第二届中小学生运动会田径");
    EXPECT_EQ(p[head + 1], "甲组男子");
    EXPECT_EQ(p[head + 2], "男子甲组100米(3人)");
    EXPECT_TRUE(p.contains("男子甲组4x100米接力(1队)"));
    const qsizetype women = p.indexOf("甲组女子");
    ASSERT_GT(women, head);
    EXPECT_EQ(p[women - 1], "");
    EXPECT_EQ(p[women + 1], "女子甲组跳远(2人)");
    EXPECT_FALSE(text().contains("达标测试"));
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第二届中小学生运动会_田径_各项目参赛运动员名单");

    // One list per event table in document order: 100 metres, relay, long jump. A name of two
    // characters gets a space before the bracket, as 石燕 does. The bracket holds the delegation's
    // short name and the result. The relay has a single cell with the team, its result and its
    // number of members.
    const std::vector<QStringList> expected{
        {"郝浩宇⊙※[一中 11.85]", "范宏伟Θ[体校 12.10]", "陆懿轩[县体育局 12.40]"},
        {"示范市第一中学队[46.20](2人)"},
        {"石燕 [县体育局 5.10]", "蒋诗涵[体校 4.95]"},
    };
    EXPECT_EQ(cells(), expected);
    for (QTextTable* t : documentTables(document())) {
        EXPECT_EQ(t->columns(), 6);
        EXPECT_EQ(cellTextStyle(t, 0, 1), 3);  // athletics with results: the small table text
    }
    // A relay limited to one entry a delegation counts delegations.
    EXPECT_NE(countSql("E02").find("select Count(distinct a.DelegationID) as Counts"), std::string::npos);
    EXPECT_NE(countSql("E01").find("select Count(*) as Counts"), std::string::npos);
    EXPECT_EQ(countSql("E01").find("DelegationEnroll"), std::string::npos);
    EXPECT_TRUE(p.contains("【备注：*外地户籍,☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,△特别名额, ◇候补,"
                           "(R)替补队员,(T)参加团体】"));
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());  // finished

    build("TJ", false, false);
    EXPECT_FALSE(window->myRVE->rve->IsReadOnly());
}

TEST_F(EventLists, UnitFilterLimitsListAndCount)
{
    as("EV24");
    build("TJ");
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第二届中小学生运动会_田径_示范市第一中学_报项清单");
    const QStringList p = paragraphs();
    EXPECT_TRUE(p.contains("示范市第一中学报项清单"));
    EXPECT_TRUE(p.contains("男子甲组100米(1人)"));
    EXPECT_NE(countSql("E01").find(" and e.DelegationEnroll='示范市第一中学' "), std::string::npos);
    // The women's long jump has no entry from this unit, so the event gives no table at all and
    // two lists remain of the three.
    const std::vector<QStringList> expected{{"郝浩宇⊙※[一中 11.85]"}, {"示范市第一中学队[46.20](2人)"}};
    EXPECT_EQ(cells(), expected);

    // A declaring unit also limits by its county; quotes stay inside the values.
    as("EV20");
    build("TJ");
    // The list query is the third statement of this build. The declared unit's apostrophe has to
    // come out doubled, otherwise the SQL literal would end in the middle of the name.
    EXPECT_NE(sqlSent()[2].find(" and e.DelegationEnroll='示范县体育局'  and b.Unit2='示范县''东' "), std::string::npos);
    EXPECT_TRUE(paragraphs().contains("示范县体育局报项清单"));

    // A school user in the on-site data set: no unit, its school still limits.
    as("EV30");
    build("TJ", false, true, 8);
    const auto sql = sqlSent();
    ASSERT_GE(sql.size(), 3u);
    EXPECT_NE(sql[2].find(" and ( b.SchoolID='SCH01'  or e.DelegationEnroll=''  )"), std::string::npos);
    EXPECT_NE(sql[2].find("VRS_Entry_Game_Event_Athletes a"), std::string::npos);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市第二届中小学生运动会_田径_各项目参赛运动员名单_VRS成绩");
}

TEST_F(EventLists, IndividualMarksBracketsAndRowsOfFour)
{
    ownSport();
    // Marks stand between name and bracket, (R) and (T) after it. Some values decide over others:
    // agreement D02 gives & with scoreType 7 but ⊙ with 0, and quota 7 gives □ although fetchin 1
    // by itself gives Θ. In the last row cross is 1, and the bracket holds the entry name 联队
    // instead of a delegation.
    struct Case {
        Person person;
        const char* cell;
    } cases[] = {
        {{"V1", "G1", "9001", "D01", "", "", "", "B01", "张三丰"}, "张三丰[一中]"},
        {{"V1", "G1", "9002", "D01", "", "", "", "B02", "李四"}, "李四 [一中]"},
        {{"V1", "G1", "9003", "D01", "", "12.5", "", "B03", "王五"}, "王五 [一中 12.5]"},
        {{"V1", "G1", "9004", "D01", "", "", "", "B04", "赵六六", 2}, "赵六六#[一中]"},
        {{"V1", "G1", "9005", "D01", "", "", "", "B05", "钱七七", 6}, "钱七七#[一中]"},
        {{"V1", "G1", "9006", "D01", "", "", "", "B06", "孙八八", 7, "D02"}, "孙八八&[一中]"},
        {{"V1", "G1", "9007", "D01", "", "", "", "B07", "周九九", 0, "D02", "1"}, "周九九⊙*[一中]"},
        {{"V1", "G1", "9008", "D01", "", "", "", "B08", "吴十十", 0, "", "0", 2}, "吴十十※[一中]"},
        {{"V1", "G1", "9009", "D01", "", "", "", "B09", "郑一一", 0, "", "0", 4}, "郑一一△[一中]"},
        {{"V1", "G1", "9010", "D01", "", "", "", "B10", "冯二二", 0, "", "0", 5}, "冯二二◇[一中]"},
        {{"V1", "G1", "9011", "D01", "", "", "", "B11", "陈三三", 0, "", "0", 19}, "陈三三(测)[一中]"},
        {{"V1", "G1", "9012", "D01", "", "", "", "B12", "褚四四", 0, "", "0", 7, 0, 1}, "褚四四□[一中]"},
        {{"V1", "G1", "9013", "D01", "", "", "", "B13", "卫五五", 0, "", "0", 6}, "卫五五▽[一中]"},
        {{"V1", "G1", "9014", "D01", "", "", "", "B14", "蒋六六", 0, "", "0", 1}, "蒋六六★[一中]"},
        {{"V1", "G1", "9015", "D01", "", "", "", "B15", "沈七七", 0, "", "0", 3}, "沈七七★[一中]"},
        {{"V1", "G1", "9016", "D01", "", "", "", "B16", "韩八八", 0, "", "0", 0, 10}, "韩八八Θ[一中]"},
        {{"V1", "G1", "9017", "D01", "", "", "", "B17", "杨九九", 0, "", "0", 0, 0, 1}, "杨九九Θ[一中]"},
        {{"V1", "G1", "9018", "D01", "", "", "", "B18", "朱一一", 0, "", "0", 0, 0, 0, "1", "1"},
         "朱一一[一中](R)(T)"},
        {{"V1", "G1", "9019", "D03", "联队", "", "1", "B19", "秦二二"}, "秦二二[联队]"},
    };
    QStringList expected;
    // Entries are added in array order with rising ids, and the cells are expected in that order.
    // A new case belongs at the end and changes the 19 and the row numbers checked below.
    for (const Case& c : cases) {
        add(c.person);
        expected << QString::fromUtf8(c.cell);
    }
    build("EV");
    const auto tables = documentTables(document());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(cells().front(), expected);
    // Four to a row: 19 entries make five rows, the last with three cells.
    EXPECT_EQ(tables[0]->rows(), 5);
    // Index 18 is 4 * 4 + 2, so it falls in row 4 and the third text column, which is column 3
    // because column 0 is an edge.
    EXPECT_EQ(cellText(tables[0], 4, 3), QString::fromUtf8(cases[18].cell));
    EXPECT_EQ(cellText(tables[0], 4, 4), "");
    EXPECT_EQ(cellTextStyle(tables[0], 0, 1), 0);  // not athletics or swimming
    EXPECT_TRUE(paragraphs().contains("个人赛(19人)"));
    // The sport sets a non-quota limit without a title.
    EXPECT_TRUE(text().contains("★不占名额,※自费,△特别名额"));
}

TEST_F(EventLists, QuotaSevenMarkFollowsTheRowsOwnGroupLimit)
{
    // The three athletes share quota 7 and differ by group. With the limit 8 of G1 and G3 the mark
    // is □. With -1 in G2 it is left out, and the Θ there comes from fetchin 1, although the same
    // pair of values gives just □ in G1.
    ownSport();
    add({"V1", "G1", "9001", "D01", "", "", "", "B01", "张三丰", 0, "", "0", 7});
    add({"V2", "G2", "9002", "D01", "", "", "", "B02", "李四四", 0, "", "0", 7, 0, 1});
    add({"V3", "G3", "9003", "D01", "", "", "", "B03", "王五五", 0, "", "0", 7});
    build("EV");
    const std::vector<QStringList> expected{{"张三丰□[一中]"}, {"李四四Θ[一中]"}, {"王五五□[一中]"}};
    EXPECT_EQ(cells(), expected);
    const QStringList p = paragraphs();
    EXPECT_TRUE(p.contains("乙组女子"));
    EXPECT_TRUE(p.contains("丙组混合"));
}

TEST_F(EventLists, TeamEntriesByEntriesLimitAndCrossDelegation)
{
    ownSport();
    // One team a delegation: consecutive rows of a delegation form one team.
    add({"V4", "G1", "9101", "D01", "一队", "45.1", "", "B01", "张三丰"});
    add({"V4", "G1", "9101", "D01", "一队", "45.1", "", "B02", "李四四"});
    // V4 has EntriesLimited 1, so entry 9102 opens no second team for D01: its athlete joins the
    // team before. That makes the 3人 in the cell, and the 45.1 is the result of entry 9101.
    add({"V4", "G1", "9102", "D01", "二队", "", "", "B03", "王五五"});
    add({"V4", "G1", "9103", "D03", "体校", "", "", "B04", "赵六六"});
    // Several teams a delegation: each entry its own team.
    add({"V5", "G1", "9201", "D01", "甲队", "", "", "B01", "张三丰"});
    add({"V5", "G1", "9201", "D01", "甲队", "", "", "B02", "李四四"});
    add({"V5", "G1", "9202", "D01", "乙队", "", "", "B03", "王五五"});
    add({"V5", "G1", "9203", "D03", "联合队", "", "1", "B04", "赵六六"});
    add({"V5", "G1", "9204", "D03", "丙队", "", "", "B05", "钱七七"});
    add({"V5", "G1", "9205", "D03", "丁队", "", "", "B06", "孙八八"});
    build("EV");
    const std::vector<QStringList> expected{
        {"示范市第一中学队[45.1](3人)", "示范市体育运动学校队(1人)"},
        {"示范市第一中学甲队(2人)", "示范市第一中学乙队(1人)", "联合队(1人)", "示范市体育运动学校丙队(1人)",
         "示范市体育运动学校丁队(1人)"},
    };
    EXPECT_EQ(cells(), expected);
    const QStringList p = paragraphs();
    // V4 has three entries but two delegations, V5 has five entries. contains() on a string list
    // compares whole paragraphs, which matters here because one event name ends with the other.
    EXPECT_TRUE(p.contains("团体赛(2队)"));
    EXPECT_TRUE(p.contains("多队团体赛(5队)"));
}

TEST_F(EventLists, BoatAndWushuTeamKindsAreListedByAthlete)
{
    struct Case {
        const char* word;
        const char* heading;
        const char* cell;
    } cases[] = {
        {"赛艇", "团体赛(1队)", "张三丰[一中]"},
        {"皮划艇", "团体赛(1队)", "张三丰[一中]"},
        {"激流回旋", "团体赛(1队)", "张三丰[一中]"},
        {"武术", "团体赛(1队)", "张三丰[一中]"},
    };
    // The rows of sport EV are removed at the start of a round, because ownSport() inserts them
    // afresh with another word. The first round finds nothing to delete.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        runSql("delete from Info_Game_Sports where SportID = 'EV'; delete from Info_Game_Sport_Groups where "
               "SportID = 'EV'; delete from Info_Game_Sport_Events where SportID = 'EV';"
               "delete from Entry_Game_Event_Athletes where SportID = 'EV';"
               "delete from Entry_Game_Event_Entries where SportID = 'EV';"
               "delete from Entry_Game_AthleteInfo where SportID = 'EV';");
        ownSport(c.word);
        // In an ordinary sport this entry would read 示范市第一中学队(1人). For these four words the
        // athlete is listed instead, while the heading still counts 队. V1 comes first in the
        // document, so the team event is cells()[1].
        add({"V4", "G1", "9101", "D01", "一队", "", "", "B01", "张三丰"});
        add({"V1", "G1", "9001", "D01", "", "", "", "B01", "张三丰"});
        build("EV");
        const QStringList p = paragraphs();
        EXPECT_TRUE(p.contains(c.heading)) << p.join('|').toStdString();
        ASSERT_EQ(cells().size(), 2u);
        EXPECT_EQ(cells()[1], QStringList{c.cell});
        // Individual kinds of a boat sport count boats.
        const bool boat = std::string(c.word) != "武术";
        EXPECT_EQ(p.contains("个人赛(1艇)"), boat);
        EXPECT_EQ(p.contains("个人赛(1人)"), !boat);
    }
}

TEST_F(EventLists, EquestrianAndJudoShowTheHorseNameColumn)
{
    build("MS");
    EXPECT_EQ(cells(), (std::vector<QStringList>{{"田艺涵[一中 赤兔]", "武雅婷[体校 白雪]"}}));
    EXPECT_NE(sqlSent()[2].find(",b.HorseName as Result,b.HorsePassport as Result2,"), std::string::npos);

    // Judo shows it only with results asked for, and only in events with a class.
    build("RD");
    EXPECT_EQ(cells(), (std::vector<QStringList>{{"范宏伟[体校]"}, {"陆懿轩[县体育局](T)"}}));
    // Before this update the brackets hold the delegation alone. Afterwards HorseName is passed on
    // where EventClassNo is above 0, so the first athlete gets -60公斤 and the second cell stays as
    // it was.
    runSql("update Info_Game_Sports set NeedResult = '1' where OrgID = 'DEMO04' and GameID = 44 and SportID = 'RD'");
    build("RD");
    EXPECT_NE(sqlSent()[2].find(",case when d.EventClassNo>0 then b.HorseName else '' end as Result,"),
              std::string::npos);
    EXPECT_EQ(cells(), (std::vector<QStringList>{{"范宏伟[体校 -60公斤]"}, {"陆懿轩[县体育局](T)"}}));
}

TEST_F(EventLists, SportClassDecidesJoinedDocumentAndCellStyle)
{
    // Of the words with 球, 乒乓球 alone is still listed in a joined document, and a blank word is
    // listed too. Style 3 is expected for 田径 with results; 游泳 is tried with NeedResult blank and
    // stays at 0.
    struct Case {
        const char* word;
        const char* needResult;
        bool joined;  // listed when appended to another document
        int cellStyle;
    } cases[] = {
        {"篮球", "1", false, 0}, {"沙滩排球", "1", false, 0}, {"球", "1", false, 0},   {"田径", "1", true, 3},
        {"游泳", "", true, 0},   {"乒乓球", "1", true, 0},     {"", "1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        runSql(std::string("update Info_Game_Sports set SportEnroll = '") + c.word + "', NeedResult = '"
               + c.needResult + "' where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ'");
        window->myRVE->NewReport();
        window->myRVE->AddPaperLine("前文", 0, 0);
        build("TJ", true, false);
        EXPECT_EQ(text().contains("各项目参赛运动员名单"), c.joined);
        // A sport that is left out stops after one statement, a listed one sends six. The build
        // without append that follows gives a table for all seven words, so the exclusion applies
        // to joined documents alone.
        EXPECT_EQ(sqlSent().size(), c.joined ? 6u : 1u);
        build("TJ");
        const auto tables = documentTables(document());
        ASSERT_FALSE(tables.empty());
        EXPECT_EQ(cellTextStyle(tables[0], 0, 1), c.cellStyle);
    }
}

TEST_F(EventLists, BuildsThatStopOrFindNothing)
{
    // A group limit that is no number stops the list where it is.
    runSql("update Info_Game_Sport_Groups set AthletesLimited = 'x' where OrgID = 'DEMO04' and GameID = 44 "
           "and SportID = 'TJ' and GroupID = 'G2'");
    // The men's section is written before the bad limit of G2 is met, so it stays. The note names
    // the field that failed, and the legend, which belongs at the end, is missing.
    build("TJ");
    EXPECT_TRUE(text().contains("男子甲组100米(3人)"));
    EXPECT_TRUE(text().contains("报表未完整生成：AthletesLimited"));
    EXPECT_FALSE(text().contains("女子甲组跳远"));
    EXPECT_FALSE(text().contains("【备注"));

    // A sport without entries keeps its heading and gets no legend.
    build("PPQ", false, true, 9);
    EXPECT_TRUE(text().contains("各项目参赛运动员名单"));
    EXPECT_FALSE(text().contains("【备注"));
    // finish is true here, yet the document stays open to editing: without entries the build ends
    // before the step that locks it.
    EXPECT_FALSE(window->myRVE->rve->IsReadOnly());

    // A user without a staff row gets nothing, not even a page break.
    as("NONE");
    window->myRVE->NewReport();
    build("TJ", true, false);
    EXPECT_TRUE(window->myRVE->rve->IsEmptyDocument());
}

TEST_F(EventLists, SchoolUserScopeFollowsTheRefinedSourceType)
{
    runSql("insert into School_Info_School (SchoolID, SchoolName, OrgID) values ('SCHEV', '示范市第一中学', 'DEMO04');"
           "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO04', 'EV31', '一中教师', 30, '', '', 'SCHEV');");
    as("EV31");
    // With source 21 on the game the school's name limits the list. With 1 or 2 the groups decide,
    // and both must say 21: a pair of 21 and 0 is not enough. With 20 the groups are not asked,
    // although both say 21 in that case.
    struct Case {
        int gameSource;
        int groupSource1, groupSource2;
        bool unit;  // the school name limits the list
    } cases[] = {
        {21, 0, 0, true}, {20, 21, 21, false}, {1, 21, 21, true}, {2, 21, 21, true}, {1, 21, 0, false}, {1, 20, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSource * 100 + c.groupSource1);
        runSql("update Info_Games set EntrySourceType = " + std::to_string(c.gameSource)
               + " where OrgID = 'DEMO04' and GameID = 44;"
                 "update Info_Game_Sport_Groups set EntrySourceType = " + std::to_string(c.groupSource1)
               + " where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ' and GroupID = 'G1';"
                 "update Info_Game_Sport_Groups set EntrySourceType = " + std::to_string(c.groupSource2)
               + " where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ' and GroupID = 'G2';");
        build("TJ");
        const auto sql = sqlSent();
        const bool refined = c.gameSource == 1 || c.gameSource == 2;
        ASSERT_GE(sql.size(), 3u);
        EXPECT_EQ(sql[1].find("select distinct EntrySourceType from Info_Game_Sport_Groups a where a.OrgID='DEMO04' "
                              " and a.GameID=44 and a.SportID='TJ' ")
                      == 0,
                  refined);
        // The extra query about the groups moves the list query from third to fourth place. The
        // check on its ordering text confirms that the right statement was picked.
        const std::string& list = sql[refined ? 3 : 2];
        ASSERT_NE(list.find(" order by f.GroupShowOrder"), std::string::npos);
        if (c.unit) {
            EXPECT_NE(list.find(" and  ( b.SchoolID='SCHEV'  or e.DelegationEnroll='示范市第一中学'  )"), std::string::npos);
            EXPECT_TRUE(paragraphs().contains("示范市第一中学报项清单"));
        } else {
            EXPECT_NE(list.find(" and ( b.SchoolID='SCHEV'  or e.DelegationEnroll=''  )"), std::string::npos);
            EXPECT_TRUE(paragraphs().contains("各项目参赛运动员名单"));
        }
    }
}

#pragma GCC diagnostic pop
