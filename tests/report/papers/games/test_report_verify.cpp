// The eligibility-check log and its two summaries, built by type codes 21 to
// 29 on a report window against the stand-in: the checks before the query
// (arguments, rights, game, sport), the days by the computer's clock, the
// counts and remarks per kind of try, and the tables per group.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "LocalClock.h"

#include <QDateTime>

// Game 531 of DEMO01 with its own athletes and tries; 532 is another game.
class VerifyReports : public ReportWindowTest {
protected:
    // The base fixture goes first, because the seeding and as() below use the server and window it
    // prepares. Most tests in the class read the same rows, so a try added here shifts expected
    // counts, first and last times and table numbers in several of them.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // VTJ leads to 验证田径, the text that also stands in the athletes' fCSXM: the reports filter
        // the log by this registration sport, not by SportID or SportName. The sport V'Q has a
        // quote both in its id and in its registration sport, so two separate statements have to
        // escape it. VNO serves the refusal in GameAndSportChecks.
        runSql("insert into Info_Games (OrgID, GameID, GameName, EnrollYear, Status) values "
               "('DEMO01', 531, '示范市资格验证测试赛', '2024', 0);"
               "insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values "
               "('DEMO01', 531, 'VTJ', '田径', '验证田径'), ('DEMO01', 531, 'VYY', '游泳', '验证游泳'),"
               "('DEMO01', 531, 'VNO', '无注册项目', ''), ('DEMO01', 531, 'V''Q', '引号', '验证''引号');"
               "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM) values "
               "('DEMO01', 'VA1', '甲一', '男', '示范一中', '验证田径'), ('DEMO01', 'VA2', '乙二', '女', '示范一中', '验证田径'),"
               "('DEMO01', 'VA3', '丙三', '男', '示范二中', '验证田径'), ('DEMO01', 'VA4', '丁四', '女', '示范二中', '验证田径'),"
               "('DEMO01', 'VA5', '戊五', '男', '示范一中', '验证游泳'), ('DEMO01', 'VA6', '己六', '男', '示范二中', '验证''引号');");
        // VF01 is 赵验证, VF02 钱核查 (the demo's operators).
        runSql("insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, "
               "Result, Remark) values "
               "('DEMO01', 'VA1', 'VF01', 531, 30, '2024-05-01 08:00:00.100', '右手食指', 0, ''),"
               "('DEMO01', 'VA1', 'VF02', 531, 30, '2024-05-01 08:05:30.200', '人脸识别', 1, ''),"
               "('DEMO01', 'VA2', 'VF01', 531, 30, '2024-05-01 09:00:00.000', '指纹', 1, ''),"
               "('DEMO01', 'VA2', 'VF01', 531, 30, '2024-05-01 09:01:00.000', '人脸识别', 1, ''),"
               "('DEMO01', 'VA3', 'VF02', 531, 30, '2024-05-01 10:00:00.000', '证件核对', 1, '原件'),"
               "('DEMO01', 'VA4', 'VF01', 531, 30, '2024-05-01 10:30:00.000', '人脸识别※', -1, '设备异常'),"
               "('DEMO01', 'VX9', 'VF01', 531, 30, '2024-05-01 11:00:00.000', '指纹', 1, ''),"
               "('DEMO01', 'VA5', 'VF02', 531, 30, '2024-05-01 11:30:00.000', '人脸识别※', 1, ''),"
               "('DEMO01', 'VA1', 'VF01', 531, 10, '2024-05-01 12:00:00.000', '指纹', 1, ''),"
               "('DEMO01', 'VA1', 'VF01', 532, 30, '2024-05-01 12:30:00.000', '指纹', 1, ''),"
               "('DEMO01', 'VA1', 'VF01', 531, 30, '2024-04-30 15:00:00.000', '人脸识别※', 1, ''),"
               "('DEMO01', 'VA6', 'VF02', 531, 30, '2024-02-29 16:00:00.000', '指纹', 0, ''),"
               "('DEMO01', 'VA2', 'VF02', 531, 30, '2024-02-29 16:10:00.000', '人脸识别', 1, '');");
        // VF226 is one of the operators that RightsByStaffTypeAndPower expects to be let through,
        // so the other tests get past the rights check without setting an identity of their own.
        as("VF226");
    }
    void TearDown() override
    {
        // The time set by on() belongs to LocalClock and not to the fixture object, so it would
        // outlive the test. DemoSeedShowsTodayAndYesterday sets no time and needs the real clock
        // back.
        LocalClock::UseRealClock();
        ReportWindowTest::TearDown();
    }

    void as(const QString& staffId) { window->SetUserIdentity("DEMO01", "U531", staffId, "F531"); }
    // The defaults, game 531 and no sport, suit the codes that take their day from the clock. The
    // codes for a sport need one passed in, or the build ends with a message.
    void build(int code, const QString& sport = QString(), int game = 531)
    {
        // Forgetting the requests of earlier builds makes sqlSent(), logSql() and requests() show
        // this build alone. Tests that build in a loop and read statements by position, such as
        // sent[0], depend on it.
        server().clearRequests();
        window->BuildGameReport(code, "DEMO01", game, sport, 0, false);
    }
    void on(int year, int month, int day) { LocalClock::SetFixed(QDateTime(QDate(year, month, day), QTime(9, 0))); }

    QTextDocument* document() { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() { return documentTables(document()); }
    // The body rows, without the engine's row number in front.
    static std::vector<QStringList> rowsOf(QTextTable* table)
    {
        // Both loops start at 1, as row 0 holds the headers and column 0 the row number. An index
        // into the result is therefore one less than in the table: rowsOf(t)[0][2] is table cell
        // (1, 3), the athlete's name in the log.
        std::vector<QStringList> out;
        for (int r = 1; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < table->columns(); ++c)
                cells << cellText(table, r, c);
            out.push_back(cells);
        }
        return out;
    }
    // The non-empty paragraphs outside the tables.
    QStringList lines()
    {
        // Trimming decides whether a paragraph counts, but the text is kept with its own spaces.
        // In a built report the title comes out as entry 0 and the heading of the first group as
        // entry 1, which is how the tests address them.
        QStringList out;
        for (const QString& p : documentParagraphs(document()))
            if (!p.trimmed().isEmpty())
                out << p;
        return out;
    }
    // The query of the log over tbAthlete_VerifyLog, "" when none was sent.
    std::string logSql()
    {
        // The staff, game and sport queries read other tables, so the table name finds the log
        // query whatever its position. An empty result tells expectMessage that a check ended the
        // build before the log was read.
        for (const std::string& s : sqlSent())
            if (s.find("tbAthlete_VerifyLog") != std::string::npos)
                return s;
        return {};
    }
    // The document holds the message line alone.
    void expectMessage(const QString& text, const std::string& why = {})
    {
        EXPECT_EQ(lines(), QStringList{text}) << why;
        EXPECT_TRUE(tables().empty()) << why;
        const auto blocks = documentBlocks(document());
        // ASSERT_FALSE returns from this helper alone, so the calling test goes on after a failure
        // here. It has to stand before the calls to front(), which is undefined on an empty
        // container.
        ASSERT_FALSE(blocks.empty()) << why;
        EXPECT_EQ(blockTextStyle(blocks.front()), 11) << why;
        EXPECT_EQ(blockParaStyle(blocks.front()), 1) << why;
        EXPECT_TRUE(logSql().empty()) << why;
    }
};

TEST_F(VerifyReports, NoSportAndNoDaySendNothing)
{
    // These three codes report one sport over all its days and take no day from the clock, so
    // without a sport nothing would narrow the log. The check comes even before the rights check:
    // not a single request, the staff query included, goes out.
    for (int code : {21, 24, 27}) {
        build(code);
        EXPECT_TRUE(server().requests().empty()) << code;
        expectMessage(QStringLiteral("需要指定项目或者日期查询"), std::to_string(code));
    }
}

TEST_F(VerifyReports, RightsByStaffTypeAndPower)
{
    // The rows lie on both sides of the limits. Type 22 is refused with power 3 or -1 and built
    // with 7, while types 21 and 23 are refused with powers 6 and 4. VRO has type 22 and power 6
    // but belongs to DEMO02, so the query for DEMO01 finds no record.
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, OrgUserPower) values "
           "('DEMO01', 'VR3', '三', 22, 3), ('DEMO01', 'VR7', '七', 22, 7), ('DEMO01', 'VRN', '负', 22, -1),"
           "('DEMO01', 'VR21', '二一', 21, 6), ('DEMO01', 'VR23', '二三', 23, 4),"
           "('DEMO01', 'VRE', '空', 22, ''), ('DEMO01', 'VRX', '字', 22, 'x'), ('DEMO01', 'VRT', '类', 'y', 6),"
           "('DEMO02', 'VRO', '外', 22, 6);");
    // Refused and NoRecord show different messages, so a known operator without the right can be
    // told from an unknown one. Stopped leaves not even a message, which is why it cannot go
    // through expectMessage.
    enum Outcome { Built, Refused, NoRecord, Stopped };
    const struct {
        const char* staff;
        Outcome outcome;
    } rows[] = {
        {"VF224", Built},  {"VF225", Refused}, {"VF226", Built},   {"VR3", Refused},  {"VR7", Built},
        {"VRN", Refused},  {"VR21", Refused},  {"VR23", Refused},  {"VF246", Refused}, {"VRO", NoRecord},
        {"NOBODY", NoRecord}, {"", NoRecord},   {"VRE", Stopped},   {"VRX", Stopped},   {"VRT", Stopped},
    };
    for (const auto& row : rows) {
        // One window serves all the rows, so the identity must change before the build, and the
        // build must clear what the row before it left in the document. Otherwise a refused row
        // would still show the table of a built one.
        as(row.staff);
        build(27, "VTJ");
        const std::string why = row.staff;
        const auto sent = sqlSent();
        ASSERT_FALSE(sent.empty()) << why;
        EXPECT_EQ(sent[0], "select Name,OrgSchoolID,StaffType,OrgUserPower,Unit from Info_Staff where OrgID='DEMO01' "
                           "and StaffID='" + why + "'");
        switch (row.outcome) {
        case Built:
            // The athlete summary of a sport splits into tables by sport and not by day, so VTJ
            // gives one table although its tries lie on three days.
            EXPECT_EQ(tables().size(), 1u) << why;
            EXPECT_FALSE(logSql().empty()) << why;
            break;
        case Refused:
            expectMessage(QStringLiteral("没有查询权限"), why);
            // A single statement means that the build ended at the staff query and asked for
            // neither the game nor the sport.
            EXPECT_EQ(sent.size(), 1u) << why;
            break;
        case NoRecord:
            expectMessage(QStringLiteral("用户没有查询权限"), why);
            EXPECT_EQ(sent.size(), 1u) << why;
            break;
        case Stopped:
            // A power or type that is no number ends the build: nothing written.
            EXPECT_TRUE(lines().isEmpty()) << why;
            EXPECT_TRUE(tables().empty()) << why;
            EXPECT_EQ(sent.size(), 1u) << why;
            break;
        }
    }
}

TEST_F(VerifyReports, QueriesBeforeTheLog)
{
    build(21, "V'Q");
    // The statements are read by position: staff, game, sport, log. The one at index 0 is compared
    // in RightsByStaffTypeAndPower. The assertion on the count keeps the indexes up to 3 in range.
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1], "select GameName,EnrollYear from Info_Games where OrgID='DEMO01' and GameID=531");
    EXPECT_EQ(sent[2], "select SportName,SportEnroll from Info_Game_Sports where OrgID='DEMO01' and GameID=531 and "
                       "SportID='V''Q'");
    // The field lists as sent (in lower case), the log's with its group field.
    const auto requests = server().requests("APP_Open_Sql");
    const char* titles[] = {"name;orgschoolid;stafftype;orguserpower;stafftype;unit", "gamename;enrollyear",
                            "sportname;sportenroll", "staffname;verifytime;fxm;fxb;fdbdw;finger;result;remark;curdate"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(requests[i].value("titles"), titles[i]) << i;
    // The registration sport with its quote stays one literal: 己六's try is found.
    EXPECT_NE(sent[3].find(" and b.fCSXM='验证''引号' order by "), std::string::npos) << sent[3];
    ASSERT_EQ(tables().size(), 1u);
    const auto body = rowsOf(tables()[0]);
    // 己六 has one try, of 29 February. It is found whatever the clock says, since code 21 sets no
    // day condition.
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0][2], QStringLiteral("己六"));
}

// The log of one day, and the summary per operator of one sport.
TEST_F(VerifyReports, Statements)
{
    // Code 22 takes its day from the clock, so the date is fixed before the build to make the
    // whole statement comparable as one text.
    on(2024, 5, 1);
    build(22);
    // Times are text and are cut with left(): of 2024-05-01 08:05:30.200, 19 characters drop the
    // milliseconds and 10 leave the date. The outer joins keep a try whose athlete has no record.
    // A Result above 0 is a pass, so 0 and -1 both read as 失败. Within a sport a.ID desc puts the
    // try inserted last on top.
    EXPECT_EQ(logSql(),
              "select c.Name as StaffName,left(a.VerifyTime,19) as VerifyTime,b.fXM as fxm,b.fXB as fxb,"
              "b.fDBDW as fDBDW,a.Finger as finger,case when a.Result>0 then '成功' else '失败' end as Result,"
              "a.Remark as Remark,left(a.VerifyTime,10) as CurDate,b.fCSXM as fCSXM from tbAthlete_VerifyLog a"
              " left outer join tbAthlete_Info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid"
              " left outer join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID"
              " where a.OrgID='DEMO01' and a.GameID=531 and a.VerifyType=30 and left(a.VerifyTime,10)='2024-05-01'"
              " order by b.fCSXM,a.ID desc");

    build(24, "VTJ");
    // The start is counted from the end of the text. A time with milliseconds has 23 characters,
    // 23 - 11 = 12, and the 8 characters from the 12th on are the time of day, such as 08:05:30.
    // This holds as long as the times are stored with three digits of milliseconds.
    const std::string timeOfDay = "substring(a.VerifyTime,len(a.VerifyTime)-11,8)";
    // Both 右手食指 and 指纹 contain 指 and so count as finger tries. The face tries are compared as
    // whole texts instead, because 人脸识别※ and 人脸识别 are two kinds and a pattern on the shared part
    // would mix them.
    const std::string finger = "(a.Finger like '%指%' and a.Finger not like '%证件%')";
    // Grouping by a.AthleteID leaves one athlete in a row, so min() just carries name, sex and
    // unit through the grouping unchanged. Remark names the first kind that has a pass, in the
    // order finger, 人脸识别※, 人脸识别, 证件核对. An athlete who passed by finger and by face on one day is
    // therefore shown as 指纹.
    EXPECT_EQ(logSql(),
              "select c.Name as StaffName,min(b.fXM) as fxm,min(b.fXB) as fxb,min(b.fDBDW) as fDBDW,"
              "left(a.VerifyTime,10) as CurDate,min(" + timeOfDay + ") as VerifyTimeStart,max(" + timeOfDay
                  + ") as VerifyTimeEnd,count(*) as Counts,sum(case when " + finger
                  + " then 1 else 0 end) as Counts_Finger,sum(case when a.Finger='人脸识别※' then 1 else 0 end) as "
                    "Counts_IDCard,sum(case when a.Finger='人脸识别' then 1 else 0 end) as Counts_Photo,"
                    "sum(case when a.Result>0 then 1 else 0 end) as Counts_OK,case when sum(case when " + finger
                  + " and a.Result>0 then 1 else 0 end)>0 then '指纹' when sum(case when a.Finger='人脸识别※' and "
                    "a.Result>0 then 1 else 0 end)>0 then '身份证照片' when sum(case when a.Finger='人脸识别' and "
                    "a.Result>0 then 1 else 0 end)>0 then '注册照片' when sum(case when a.Finger like '%证件核对%' and "
                    "a.Result>0 then 1 else 0 end)>0 then '证件核对' else '' end as Remark,b.fCSXM as fCSXM "
                    "from tbAthlete_VerifyLog a left outer join tbAthlete_Info b on a.OrgID=b.OrgID and "
                    "a.AthleteID=b.fGlid left outer join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID "
                    "where a.OrgID='DEMO01' and a.GameID=531 and a.VerifyType=30 and b.fCSXM='验证田径' "
                    "group by b.fCSXM,left(a.VerifyTime,10),c.Name,a.AthleteID "
                    "order by b.fCSXM,left(a.VerifyTime,10) desc,c.Name,max(" + timeOfDay + ") desc");
}

TEST_F(VerifyReports, GameAndSportChecks)
{
    // No answer to the game query.
    server().answerSql(devserver::Role::Org, "from Info_Games", devserver::Reply::error(-1, "无法连接"));
    build(24, "VTJ");
    expectMessage(QStringLiteral("需要指定赛事查询"));
    // Two statements, staff and game: the build ends at the failed answer and does not go on to
    // the sport.
    EXPECT_EQ(sqlSent().size(), 2u);
    // Without this the scripted failure could meet the next builds too and end them at the game
    // check, before the sport check they are meant to reach.
    server().clearScript();

    // A sport without a row, without a registration sport, or without an
    // answer: no report over the whole game.
    for (const char* sport : {"NONE", "VNO"}) {
        build(21, sport);
        expectMessage(QStringLiteral("项目代码不存在"), sport);
    }
    server().answerSql(devserver::Role::Org, "from Info_Game_Sports", devserver::Reply::error(-1, "无法连接"));
    build(27, "VTJ");
    expectMessage(QStringLiteral("项目代码不存在"));
    server().clearScript();

    // A game without a row is still reported, under the title text alone.
    runSql("insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result) "
           "values ('DEMO01', 'VA1', 'VF01', 599, 30, '2024-05-01 08:00:00.000', '指纹', 1);");
    // Code 28 reports today, so the clock has to stand on the day of the try just inserted for its
    // table to appear.
    on(2024, 5, 1);
    build(28, QString(), 599);
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(lines().value(0), QStringLiteral("运动员参赛资格验证统计汇总"));
    EXPECT_EQ(window->myRVE->ReportTitle, QStringLiteral("运动员参赛资格验证统计汇总"));
}

// Every member: its type codes, title, headers and the day of each code.
TEST_F(VerifyReports, MembersByTypeCode)
{
    // The codes in a row are those for a sport, for today and for yesterday. In the headers a
    // semicolon separates the cells and \r is the line break inside one. The operator summary has
    // the headers of the athlete summary with the operator put in front.
    const struct {
        int sportCode, todayCode, yesterdayCode;
        const char* title;
        bool dayInTitle;
        const char* headers;
    } members[] = {
        {21, 22, 23, "运动员参赛资格验证记录", true, "操作员;时间;运动员;性别;单位;验证类别;结果;备注"},
        {24, 25, 26, "运动员参赛资格验证统计汇总", false,
         "验证\r操作员;运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;指纹尝\r试次数;身份证\r"
         "照片次数;注册照片\r尝试次数;验证通\r过次数;有效验证"},
        {27, 28, 29, "运动员参赛资格验证统计汇总", false,
         "运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;指纹尝\r试次数;身份证\r照片次数;"
         "注册照片\r尝试次数;验证通\r过次数;有效验证"},
    };
    const QString game = QStringLiteral("示范市资格验证测试赛");
    for (const auto& m : members) {
        const QString title = QString::fromUtf8(m.title);
        build(m.sportCode, "VTJ");
        ASSERT_FALSE(tables().empty()) << m.sportCode;
        QStringList headers;
        for (int c = 1; c < tables()[0]->columns(); ++c)
            headers << cellText(tables()[0], 0, c);
        EXPECT_EQ(headers, QString::fromUtf8(m.headers).split(QLatin1Char(';'))) << m.sportCode;
        EXPECT_EQ(lines().value(0), game + title) << m.sportCode;
        // From the second member on, the clock is still fixed by the loop below. A report by sport
        // has to ignore it, so its statement may hold no condition on the day.
        EXPECT_EQ(logSql().find("left(a.VerifyTime,10)='"), std::string::npos) << m.sportCode;
        EXPECT_EQ(window->myRVE->PageOrientation, 1) << m.sportCode;

        // Today on 1 May 2024, yesterday on 1 March 2024 (a leap year).
        const struct {
            int code;
            QDate clock;
            const char* day;
        } days[] = {{m.todayCode, QDate(2024, 5, 1), "2024-05-01"}, {m.yesterdayCode, QDate(2024, 3, 1), "2024-02-29"}};
        for (const auto& d : days) {
            // One second past midnight is close to the change of day, where a date taken from
            // another time zone would come out wrong. For yesterday the clock stands on 1 March
            // 2024, so one day back must give 2024-02-29 and not 2024-02-28.
            LocalClock::SetFixed(QDateTime(d.clock, QTime(0, 0, 1)));
            build(d.code);
            EXPECT_NE(logSql().find(std::string(" and left(a.VerifyTime,10)='") + d.day + "'"), std::string::npos)
                << d.code;
            // The searched text includes the equals sign and the quote, because the column name
            // alone also stands in the field list and the sorting.
            EXPECT_EQ(logSql().find("b.fCSXM='"), std::string::npos) << d.code;
            const QString expected = game + title + (m.dayInTitle ? QStringLiteral("【%1】").arg(d.day) : QString());
            EXPECT_EQ(lines().value(0), expected) << d.code;
            EXPECT_EQ(window->myRVE->ReportTitle, expected) << d.code;
        }
    }
}

TEST_F(VerifyReports, AthleteSummaryCountsPerKind)
{
    build(27, "VTJ");
    ASSERT_EQ(tables().size(), 1u);
    // Only the sport stands in this heading, as the days are rows of the table here.
    EXPECT_EQ(lines().value(1), QStringLiteral("验证田径"));
    // By unit, name, day descending; key columns written where a run starts.
    const std::vector<QStringList> expected{
        {"乙二", "女", "示范一中", "2024-05-01", "09:00:00", "09:01:00", "2", "1", "0", "1", "2", "指纹"},
        {"", "", "", "2024-02-29", "16:10:00", "16:10:00", "1", "0", "0", "1", "1", "注册照片"},
        {"甲一", "男", "示范一中", "2024-05-01", "08:00:00", "08:05:30", "2", "1", "0", "1", "1", "注册照片"},
        {"", "", "", "2024-04-30", "15:00:00", "15:00:00", "1", "0", "1", "0", "1", "身份证照片"},
        {"丁四", "女", "示范二中", "2024-05-01", "10:30:00", "10:30:00", "1", "0", "1", "0", "0", ""},
        {"丙三", "男", "示范二中", "2024-05-01", "10:00:00", "10:00:00", "1", "0", "0", "0", "1", "证件核对"},
    };
    // 甲一 on 1 May shows the counting: a failed finger try at 08:00:00 and a passed face try at
    // 08:05:30 give 2 tries, 1 finger, 1 photo and 1 pass, and the remark follows the pass. His
    // tries at 12:00 and 12:30 have another type or game and must not move the last time. 丙三's
    // document check counts in the total and the passes but in none of the three kinds.
    EXPECT_EQ(rowsOf(tables()[0]), expected);
}

TEST_F(VerifyReports, SummaryRowPerOperator)
{
    build(24, "VTJ");
    // One table per sport and day, newest day first.
    ASSERT_EQ(tables().size(), 3u);
    EXPECT_EQ(lines().mid(1, 1), QStringList{QStringLiteral("验证田径 2024-05-01")});
    // 甲一 was tried by both operators that day: a row with each one's counts.
    // A new athlete starts a new run of every key column.
    const std::vector<QStringList> expected{
        {"赵验证", "丁四", "女", "示范二中", "2024-05-01", "10:30:00", "10:30:00", "1", "0", "1", "0", "0", ""},
        {"赵验证", "乙二", "女", "示范一中", "2024-05-01", "09:00:00", "09:01:00", "2", "1", "0", "1", "2", "指纹"},
        {"赵验证", "甲一", "男", "示范一中", "2024-05-01", "08:00:00", "08:00:00", "1", "1", "0", "0", "0", ""},
        {"钱核查", "丙三", "男", "示范二中", "2024-05-01", "10:00:00", "10:00:00", "1", "0", "0", "0", "1", "证件核对"},
        {"钱核查", "甲一", "男", "示范一中", "2024-05-01", "08:05:30", "08:05:30", "1", "0", "0", "1", "1", "注册照片"},
    };
    // The rows go by operator and then by last try, latest first: 10:30:00, 09:01:00 and 08:00:00
    // for 赵验证. The two tries that make one row of 甲一 in the athlete summary are split here, so
    // 赵验证's row has no pass and no remark.
    EXPECT_EQ(rowsOf(tables()[0]), expected);
    EXPECT_EQ(rowsOf(tables()[1]).size(), 1u);
    // This is 29 February with 乙二 alone, since 己六's try of that day belongs to another
    // registration sport.
    EXPECT_EQ(rowsOf(tables()[2]).size(), 1u);
}

TEST_F(VerifyReports, LogRowsAndResults)
{
    // A sport over all days: one table per day, the newest first, the
    // operator written where a run of them starts; the try without an athlete
    // record is not of the sport. -1 is no pass.
    build(21, "VTJ");
    ASSERT_EQ(tables().size(), 3u);
    const std::vector<QStringList> may1{
        {"赵验证", "2024-05-01 10:30:00", "丁四", "女", "示范二中", "人脸识别※", "失败", "设备异常"},
        {"钱核查", "2024-05-01 10:00:00", "丙三", "男", "示范二中", "证件核对", "成功", "原件"},
        {"赵验证", "2024-05-01 09:01:00", "乙二", "女", "示范一中", "人脸识别", "成功", ""},
        {"", "2024-05-01 09:00:00", "乙二", "女", "示范一中", "指纹", "成功", ""},
        {"钱核查", "2024-05-01 08:05:30", "甲一", "男", "示范一中", "人脸识别", "成功", ""},
        {"赵验证", "2024-05-01 08:00:00", "甲一", "男", "示范一中", "右手食指", "失败", ""},
    };
    // Ten seeded tries are dated 1 May and six remain. VX9 has no athlete record, 戊五 is of another
    // sport, and two tries of 甲一 have type 10 or game 532. The athlete's name is repeated on
    // consecutive rows; only the operator is left blank within a run.
    EXPECT_EQ(rowsOf(tables()[0]), may1);
    EXPECT_EQ(lines().mid(1, 1), QStringList{QStringLiteral("2024-05-01")});
    ASSERT_EQ(rowsOf(tables()[1]).size(), 1u);
    EXPECT_EQ(rowsOf(tables()[1])[0].value(1), QStringLiteral("2024-04-30 15:00:00"));
    ASSERT_EQ(rowsOf(tables()[2]).size(), 1u);
    EXPECT_EQ(rowsOf(tables()[2])[0].value(2), QStringLiteral("乙二"));

    // One day over all sports: one table per registration sport, the try
    // without an athlete record in the sport that is empty.
    on(2024, 5, 1);
    build(22);
    ASSERT_EQ(tables().size(), 3u);
    // The outer join leaves the sport of VX9 as NULL, which sorts ahead of the named sports. The
    // try thus gets the first table, with name, sex and unit blank.
    EXPECT_EQ(rowsOf(tables()[0]),
              (std::vector<QStringList>{{"赵验证", "2024-05-01 11:00:00", "", "", "", "指纹", "成功", ""}}));
    ASSERT_EQ(rowsOf(tables()[1]).size(), 1u);
    EXPECT_EQ(rowsOf(tables()[1])[0].value(2), QStringLiteral("戊五"));
    // The same six rows must come out whether they are chosen by sport or by day.
    EXPECT_EQ(rowsOf(tables()[2]), may1);
}

TEST_F(VerifyReports, EveryGroupGetsItsTable)
{
    // The recursive queries count from 1 to 101 and give each athlete a sport of his own. The
    // numbers are padded to three digits so that text order equals number order, which makes 项目101
    // the last group. The fixture adds no tries to game 533, so they cannot disturb the count.
    runSql("with recursive n(i) as (select 1 union all select i + 1 from n where i < 101) "
           "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM) "
           "select 'DEMO01', printf('VB%03d', i), printf('运动员%03d', i), '男', '示范一中', printf('项目%03d', i) from n;"
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 101) "
           "insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result) "
           "select 'DEMO01', printf('VB%03d', i), 'VF01', 533, 30, '2024-05-01 08:00:00.000', '指纹', 1 from n;");
    on(2024, 5, 1);
    for (int code : {22, 25, 28}) {
        build(code, QString(), 533);
        const auto all = tables();
        ASSERT_EQ(all.size(), 101u) << code;
        EXPECT_EQ(rowsOf(all.back()).size(), 1u) << code;
        // Two forms are accepted because the operator summary puts the day behind the sport in its
        // headings.
        EXPECT_TRUE(lines().contains(QStringLiteral("项目101"))
                    || lines().contains(QStringLiteral("项目101 2024-05-01")))
            << code;
    }
}

// The demo's tries are of today and the days before by the seed's clock
// (the venue checks' own log rows included).
TEST_F(VerifyReports, DemoSeedShowsTodayAndYesterday)
{
    // The counts belong to the demo data of game 1 under the real clock. A change to the seeded
    // tries of today or yesterday has to be carried over here.
    const struct {
        int code;
        int rows;
    } cases[] = {{22, 9}, {23, 5}};
    for (const auto& c : cases) {
        build(c.code, QString(), 1);
        int rows = 0;
        // A day is split into tables by sport, so the rows are added up over the tables, less one
        // header row in each.
        for (QTextTable* t : tables())
            rows += t->rows() - 1;
        EXPECT_EQ(rows, c.rows) << c.code;
    }
}
