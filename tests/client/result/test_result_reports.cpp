// The identity check's reports menu on the left panel, opened by a right
// click: which entries it offers, what it hands the recording report library,
// and that the log and statistics queries run on the stand-in's database.
#include "ResultTestSupport.h"

#include "ReportRecorderTest.h"

#include "DevServer.h"
#include "LocalClock.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

using devserver::Reply;
using devserver::Role;

namespace {

// The server's day and the computer's day differ on purpose.
const char* const ServerDay = "2031-03-04";
const char* const ServerDayBefore = "2031-03-03";
// SetUp freezes LocalClock on this day, five days after ServerDay. The log reports are expected to
// carry 2031-03-04 and the bone-age number tables to filter on 2031-03-09. With equal days a
// report that took its day from the wrong clock would still pass.
const QDate ComputerDay(2031, 3, 9);

// Checks at the demo's venue game (1) and bone-age groups, on days of 2031
// that the demo's own rows do not reach.
const char* const VerifyLogFixture = R"SQL(
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM) values
  ('DEMO01', 'T01', '甲运动员', '男', '一队', '田径'),
  ('DEMO01', 'T02', '乙运动员', '女', '二队', '田径'),
  ('DEMO01', 'T03', '丙运动员', '男', '一队', '板''球');
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType) values
  ('DEMO01', 'TS1', '操作甲', '', 25), ('DEMO01', 'TS2', '操作乙', '', 25);
insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result, Remark,
  EnrollYear) values
  ('DEMO01', 'T01', 'TS1', 1, 30, '2031-03-04 08:00:00.000', '指纹-右手食指', 1, '', '2031'),
  ('DEMO01', 'T02', 'TS2', 1, 30, '2031-03-04 08:10:00.000', '', 0, '', '2031'),
  ('DEMO01', 'T02', 'TS2', 1, 30, '2031-03-04 08:11:00.000', '身份证人脸识别', 1, '', '2031'),
  ('DEMO01', 'T01', 'TS1', 1, 30, '2031-03-03 09:00:00.000', '人脸识别※', 1, '', '2031'),
  ('DEMO01', 'T01', 'TS1', 1, 30, '2031-03-03 09:05:00.000', '人脸识别', 1, '复核', '2031'),
  ('DEMO01', 'T03', 'TS1', 1, 30, '2031-03-04 08:20:00.000', '⊙', 1, '', '2031'),
  ('DEMO01', 'T01', 'TS1', 78, 30, '2031-03-04 08:30:00.000', '人脸识别', 1, '', '2031'),
  ('DEMO02', 'T01', 'TS1', 1, 30, '2031-03-04 08:40:00.000', '人脸识别', 1, '', '2031'),
  ('DEMO01', 'T01', 'TS1', 3, 38, '2031-03-04 08:00:00.000', '指纹-右手食指', 1, '', '2031'),
  ('DEMO01', 'T02', 'TS2', 1, 38, '2031-03-04 08:05:00.000', '人脸识别', 1, '备注一', '2031'),
  ('DEMO01', 'T03', 'TS2', 4, 38, '2031-03-04 08:15:00.000', '人脸识别', 1, '', '2031'),
  ('DEMO01', 'T03', 'TS1', 3, 38, '2031-03-03 09:00:00.000', '', 0, '', '2031'),
  ('DEMO01', 'T02', 'TS2', 0, 38, '2031-03-03 09:30:00.000', '⊙', 1, '', '2031'),
  ('DEMO01', 'T01', 'TS1', 3, 38, '2031-03-02 10:00:00.000', '人脸识别', 1, '', '2030');
)SQL";

// The eleven strings follow the argument order of StandardCommonTable. tableCall() fills the
// struct by position from args 0 to 10, so moving or inserting a field here silently shifts what
// the tests compare.
struct TableCall {
    QString sql, fields, titles, specs, groupField, title, dateLine, text;
    QString append, orientation, firstWidth;
};

}  // namespace

// Each test opens a check on the page, picks a menu entry through choose(), takes the recorded
// call with tableCall() and, where rows matter, runs its SQL again through rowsOf(). The login
// record, the session user, the server's date and the fixed clock are set per test, since the
// reports' conditions, titles and days depend on them.
class VerifyReportTest : public ReportRecorderTest<ResultDemoTest> {
protected:
    void configure(devserver::Config& config) override
    {
        ResultDemoTest::configure(config);
        std::string error;
        // Added after the base has configured itself. The assertion ends just this function, so a
        // failed insert is reported here with the database's own text, not as puzzling empty
        // reports later.
        ASSERT_TRUE(devserver::Server::seedDatabase(database, VerifyLogFixture, &error)) << error;
    }

    void SetUp() override
    {
        // Comes first because the lines below use DM and the server. The login fields are then
        // filled before SetSessionUser, which is handed their values at the time of the call.
        ReportRecorderTest::SetUp();
        LoginRecord& login = DM->Login;
        login.userid = "13800000001";
        login.staffid = "S0001";
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.orgname = u8("示范市体育局");
        login.enrollyear = "2031";
        login.userflag = 22;
        login.userpower = 9;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        // Makes the central date query answer [{"datetimestr":"2031-03-04"}], the day that the log
        // reports of the current day are expected to use.
        server().answer(Role::Central, "Interface_Common_Function_Portal",
                        Reply::rows(parsedJson(std::string(R"([{"datetimestr":")") + ServerDay + "\"}]")),
                        "datetime");
        LocalClock::SetFixed(QDateTime(ComputerDay, QTime(10, 0)));
    }

    void TearDown() override
    {
        // The fixed clock is reached through static calls and so outlives the fixture object.
        // Without this line, tests that run later in the same process would go on living on
        // 2031-03-09.
        LocalClock::UseRealClock();
        ReportRecorderTest::TearDown();
    }

    // The venue check as the main window opens it; its only game is chosen
    // by itself, the sport is chosen in its picker.
    void venueCheck(const QString& sport, int power = 9)
    {
        // The level is stored before the page is opened, so that the check opens under it. The
        // assertions in this helper leave only the helper: the calling test goes on after a
        // failure here.
        DM->Login.userpower = power;
        page->OpenVenueCheck();
        ASSERT_EQ(page->CheckGameId, 1);
        if (sport.isEmpty())
            return;
        const int row = page->cmbSport_Athlete->findText(sport);
        // findText gives -1 for a sport that the picker does not list. Stopping here keeps -1 from
        // being passed on as the row to choose.
        ASSERT_GE(row, 0) << sport.toStdString();
        PageDrive::chooseItem(page->cmbSport_Athlete, row);
        ASSERT_EQ(page->CheckSport, sport);
    }

    // The bone-age check of a staff member: S0001 collects in group 3, S0003 in none.
    void boneAgeCheck(const char* staffId, int power)
    {
        DM->Login.userpower = power;
        DM->Login.staffid = staffId;
        // The session holds its own staff id, so it is set again after the login record changes.
        // The group rule is tested by switching between S0001 and S0003, and both places must name
        // the same person.
        DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid,
                                            DM->Login.functionpass);
        // Opened again, the check keeps its state: another function first.
        if (page->PageFunction == 4)
            page->OpenVenueCheck();
        page->OpenBoneAgeCheck();
        ASSERT_EQ(page->CheckVerifyType, 38);
    }

    // A right click on the left panel: the press, then the context menu the
    // window system sends.
    QMenu* openMenu()
    {
        // This helper returns a pointer, and ASSERT macros compile only in functions returning
        // void. Hence EXPECT together with an explicit null return, which callers have to test
        // for.
        QWidget* left = page->plVerify_Left;
        EXPECT_NE(left, nullptr);
        if (!left)
            return nullptr;
        const QPoint at(20, 20);
        // QTest delivers the mouse events straight to the widget, and no context menu event
        // follows from them. It is therefore built and sent by hand at the same point, with the
        // global position derived from the panel.
        QTest::mouseClick(left, Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, left->mapToGlobal(at));
        QApplication::sendEvent(left, &menu);
        QMenu* shown = page->pmVerify_Report;
        // The null test stands before the wait, so the lambda never dereferences a missing menu.
        // Callers get the menu even when it did not show within two seconds; the failure is then
        // already recorded.
        EXPECT_TRUE(shown && waitUntil([&] { return shown->isVisible(); }, 2000));
        return shown;
    }

    QStringList offered()
    {
        // Lists object names in menu order, skipping hidden actions. The line of equals signs is
        // an ordinary action named MenuItem27, so it appears in the result like the reports do.
        QStringList names;
        QMenu* menu = openMenu();
        if (!menu)
            return names;
        for (QAction* a : menu->actions())
            if (a->isVisible())
                names << a->objectName();
        // Closed so that the next openMenu() starts from a hidden menu. If it stayed open, the
        // wait for visibility there would succeed at once and prove nothing about the new right
        // click.
        menu->close();
        return names;
    }

    void choose(const char* name)
    {
        QMenu* menu = openMenu();
        ASSERT_TRUE(menu);
        QAction* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->isVisible()) << name;
        // Clicks the middle of the entry's rectangle as a user would, which works only for an
        // entry that is laid out; that is why visibility is asserted first. Waiting for the menu
        // to vanish keeps two successive choices apart.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_TRUE(waitUntil([&] { return !menu->isVisible(); }, 2000)) << name;
    }

    // The one common-table call the last choice made.
    TableCall tableCall()
    {
        // Several tests choose an entry more than once and still expect exactly one call here.
        // They rely on calls() not handing out again what an earlier tableCall() has already
        // taken.
        const std::vector<RecordedCall> made = calls();
        EXPECT_EQ(made.size(), 1u);
        for (const RecordedCall& c : made) {
            EXPECT_EQ(c.name, "StandardCommonTable");
            EXPECT_EQ(c.args.size(), 11);
            // A wrong name or argument count has been reported just above. Leaving the loop then
            // keeps a[10] from reading past the end of a shorter list, and the caller receives a
            // TableCall of empty strings.
            if (c.name != "StandardCommonTable" || c.args.size() != 11)
                break;
            const QStringList& a = c.args;
            return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]};
        }
        return {};
    }

    // The rows of a report's SQL on the stand-in, the named columns joined by
    // "/"; with fixtureOnly those of the fixture's athletes (the demo's own
    // checks of the venue game may come in between).
    QStringList rowsOf(const TableCall& call, const QStringList& columns, bool fixtureOnly = false)
    {
        static const QStringList fixtureNames{u8("甲运动员"), u8("乙运动员"), u8("丙运动员")};
        QStringList out;
        // Runs the SQL exactly as the report library received it, so a broken literal or condition
        // shows up as an error or as wrong rows. Cells are read by name from the rows, which lets
        // tests look at CurDate although the report's field list does not contain it.
        const JsonValue* rows = DM->QuerySql(call.fields, call.sql);
        EXPECT_NE(rows, nullptr) << call.sql.toStdString() << " " << DM->CallErrorText().toStdString();
        if (!rows)
            return out;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // Filters by the athlete's name, so fixtureOnly makes sense just for reports whose SQL
            // yields fXM.
            if (fixtureOnly && !fixtureNames.contains(DM->ArrayText(rows, int(i), "fXM")))
                continue;
            QStringList cells;
            // An empty value still takes its place between the slashes: a log row without a kind
            // of check reads "乙运动员/2031-03-04 08:10:00//失败/操作乙".
            for (const QString& column : columns)
                cells << DM->ArrayText(rows, int(i), column);
            out << cells.join(QLatin1Char('/'));
        }
        return out;
    }
};

TEST_F(VerifyReportTest, MenuOffersItsConditionalEntriesByCheckAndLevel)
{
    ASSERT_NE(page->pmVerify_Report, nullptr);
    EXPECT_EQ(page->pmVerify_Report->parentWidget(), page->plVerify_Left);
    QStringList captions;
    for (QAction* a : page->pmVerify_Report->actions())
        captions << a->text();
    // These are the captions of the whole menu, hidden entries included: seven, while no case
    // below shows more than six. The conditional ones are mBoneageNo and mVerifyTotal.
    EXPECT_EQ(captions, (QStringList{u8("当日验证流水清单"), u8("全部验证流水清单"), u8("当日骨龄采集序号对照表"),
                                     u8("骨龄采集序号对照表"), u8("本项目验证统计汇总表"), u8("=================="),
                                     u8("全赛事验证统计汇总表")}));

    struct Case {
        int verifyType, power;
        QStringList shown;
    };
    // Against the shorter list, the venue check at the upper levels gains mVerifyTotal, and the
    // bone-age check gains mBoneageNo in its place. Below level 9 both checks offer the same five
    // entries.
    const QStringList venueUpper{"mVerifyLog_Today", "mVerifyLog_All", "mBoneageNoToday", "mVerifyTotalSport",
                                 "MenuItem27", "mVerifyTotal"};
    const QStringList boneAgeUpper{"mVerifyLog_Today", "mVerifyLog_All", "mBoneageNoToday", "mBoneageNo",
                                   "mVerifyTotalSport", "MenuItem27"};
    const QStringList lower{"mVerifyLog_Today", "mVerifyLog_All", "mBoneageNoToday", "mVerifyTotalSport",
                            "MenuItem27"};
    // Levels 8 and 9 stand on both sides of the limit for each check. 12 and 0 show that the rule
    // is a threshold and not a match on single levels.
    const Case cases[] = {
        {30, 9, venueUpper}, {30, 12, venueUpper}, {30, 8, lower},
        {38, 9, boneAgeUpper}, {38, 8, lower}, {38, 0, lower},
    };
    // One page serves all cases, so a visibility left over from the case before would show as a
    // wrong list. The step from level 12 down to 8 tests that an entry is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verifyType << " level " << c.power);
        if (c.verifyType == 30)
            venueCheck(u8("田径"), c.power);
        else
            boneAgeCheck("S0001", c.power);
        EXPECT_EQ(offered(), c.shown);
    }
}

TEST_F(VerifyReportTest, VenueLogsOfTheServersDayAndOfAllDays)
{
    venueCheck(u8("田径"));
    choose("mVerifyLog_Today");
    TableCall today = tableCall();
    EXPECT_EQ(today.fields, "StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark");
    EXPECT_EQ(today.titles, u8("操作员;时间;运动员;性别;单位;验证类别;结果;备注"));
    EXPECT_EQ(today.specs, "60KC;120C;80C;30C;80C;120C;30C;240");
    EXPECT_EQ(today.groupField, "");
    EXPECT_EQ(today.title, u8("示范市第一届运动会运动员参赛资格验证记录【田径】"));
    EXPECT_EQ(today.dateLine, ServerDay);
    EXPECT_EQ(today.text, "");
    EXPECT_EQ(today.append, "0");
    EXPECT_EQ(today.orientation, "1");
    EXPECT_EQ(today.firstWidth, "40");
    // Latest check first; another game, organisation or sport stays out.
    const QStringList columns{"fXM", "VerifyTime", "finger", "Result", "StaffName"};
    // Of the fixture's rows of that day, three remain. The 08:20 check belongs to the other sport,
    // 08:30 to game 78 and 08:40 to DEMO02. The 08:05 check of 乙运动员 is of game 1 too, so the
    // verify type 38 alone keeps it out. Result 1 reads 成功 and 0 reads 失败.
    EXPECT_EQ(rowsOf(today, columns),
              (QStringList{u8("乙运动员/2031-03-04 08:11:00/身份证人脸识别/成功/操作乙"),
                           u8("乙运动员/2031-03-04 08:10:00//失败/操作乙"),
                           u8("甲运动员/2031-03-04 08:00:00/指纹-右手食指/成功/操作甲")}));

    choose("mVerifyLog_All");
    TableCall all = tableCall();
    EXPECT_EQ(all.fields, today.fields);
    EXPECT_EQ(all.specs, today.specs);
    // The report of all days is grouped by CurDate and has no date line, while the one-day report
    // has the date line and no group. Otherwise the two share their fields, widths and title.
    EXPECT_EQ(all.groupField, "CurDate");
    EXPECT_EQ(all.title, today.title);
    EXPECT_EQ(all.dateLine, "");
    EXPECT_EQ(all.orientation, "1");
    EXPECT_EQ(all.firstWidth, "40");
    // Five rows over two days, latest first both by day and within the day: 09:05 comes before
    // 09:00 on 2031-03-03. The filter is needed because, without a limit to one day, the demo's
    // own checks of game 1 match as well.
    EXPECT_EQ(rowsOf(all, {"CurDate", "fXM", "VerifyTime", "Remark"}, true),
              (QStringList{u8("2031-03-04/乙运动员/2031-03-04 08:11:00/"), u8("2031-03-04/乙运动员/2031-03-04 08:10:00/"),
                           u8("2031-03-04/甲运动员/2031-03-04 08:00:00/"),
                           u8("2031-03-03/甲运动员/2031-03-03 09:05:00/复核"),
                           u8("2031-03-03/甲运动员/2031-03-03 09:00:00/")}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
}

TEST_F(VerifyReportTest, BoneAgeLogsFollowTheGroupRuleAndTheLevel)
{
    // The nine columns seen below level 9. From level 9 on a tenth, Remark, is appended, and the
    // titles and width specifications must grow with it to stay aligned.
    const QString below9Fields = "GroupTitle;StaffName;VerifyTime;fxm;fxb;fDBDW;fCSXM;finger;Result";
    struct Case {
        const char* staffId;
        int power;
        const char* item;
        bool withRemark;
        QString groupField, dateLine;
        QStringList rows;  // CurDate or VerifyTime, name, group title
    };
    const QString title = u8("2031年度示范市体育局运动员骨龄采集验证记录");
    // In the bone-age rows GameID carries the group: 3 reads 第3组 and 0 gives an empty group title.
    // Groups outrank the time, so 08:05 of group 1 precedes 08:00 of group 3. In the report of all
    // days, group 0 at 09:30 precedes group 3 at 09:00. The check of 2031-03-02 is absent even at
    // level 9 because its EnrollYear is 2030.
    const Case cases[] = {
        // Staff below level 9 see only their own group; without a group every group.
        {"S0001", 5, "mVerifyLog_Today", false, "GroupTitle", ServerDay,
         {u8("2031-03-04 08:00:00/甲运动员/第3组")}},
        {"S0003", 5, "mVerifyLog_Today", false, "GroupTitle", ServerDay,
         {u8("2031-03-04 08:05:00/乙运动员/第1组"), u8("2031-03-04 08:00:00/甲运动员/第3组"),
          u8("2031-03-04 08:15:00/丙运动员/第4组")}},
        {"S0001", 9, "mVerifyLog_Today", true, "GroupTitle", ServerDay,
         {u8("2031-03-04 08:05:00/乙运动员/第1组"), u8("2031-03-04 08:00:00/甲运动员/第3组"),
          u8("2031-03-04 08:15:00/丙运动员/第4组")}},
        // Earliest day first, then by group; only the registration year's rows.
        {"S0001", 5, "mVerifyLog_All", false, "CurDate", "",
         {u8("2031-03-03/丙运动员/第3组"), u8("2031-03-04/甲运动员/第3组")}},
        {"S0001", 9, "mVerifyLog_All", true, "CurDate", "",
         {u8("2031-03-03/乙运动员/"), u8("2031-03-03/丙运动员/第3组"), u8("2031-03-04/乙运动员/第1组"),
          u8("2031-03-04/甲运动员/第3组"), u8("2031-03-04/丙运动员/第4组")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " staff " << c.staffId << " level " << c.power);
        boneAgeCheck(c.staffId, c.power);
        choose(c.item);
        const TableCall call = tableCall();
        EXPECT_EQ(call.fields, c.withRemark ? below9Fields + ";Remark" : below9Fields);
        EXPECT_EQ(call.titles, c.withRemark ? u8("小组;操作员;时间;运动员;性别;单位;项目;验证类别;结果;备注")
                                            : u8("小组;操作员;时间;运动员;性别;单位;项目;验证类别;结果"));
        EXPECT_EQ(call.specs, c.withRemark ? "60KC;60C;120C;80C;30C;56C;56C;120C;30C;200"
                                           : "60KC;60C;120C;80C;30C;56C;56C;120C;30C");
        EXPECT_EQ(call.groupField, c.groupField);
        EXPECT_EQ(call.title, title);
        EXPECT_EQ(call.dateLine, c.dateLine);
        EXPECT_EQ(call.orientation, "1");
        EXPECT_EQ(call.firstWidth, "40");
        // The one-day report is read with the full time, which shows that its rows are ordered by
        // group and not by time. For the report of all days the group field CurDate is the part
        // worth checking.
        const QString first = c.groupField == "CurDate" ? "CurDate" : "VerifyTime";
        EXPECT_EQ(rowsOf(call, {first, "fXM", "GroupTitle"}), c.rows);
    }
}

TEST_F(VerifyReportTest, StatisticsCountEachKindOfCheckPerAthlete)
{
    venueCheck(u8("田径"));
    choose("mVerifyTotalSport");
    const TableCall sport = tableCall();
    // Fields, titles and width specifications are three parallel lists of eleven entries. A column
    // added to one of them has to be added to the other two at the same position.
    EXPECT_EQ(sport.fields,
              "fCSXM;fDBDW;fxm;fxb;Counts_Days;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;Counts_OK;Counts_Fail");
    EXPECT_EQ(sport.titles, u8("项目;单位;运动员;性别;参赛天数;验证总次数;指纹验证次数;身份证人脸验证次数;"
                               "注册照片人脸验证次数;验证成功次数;验证失败次数"));
    EXPECT_EQ(sport.specs, "60QKC;60QKC;60C;30C;60C;60TC;60TC;60TC;60TC;60TC;60TC");
    EXPECT_EQ(sport.groupField, "");
    EXPECT_EQ(sport.title, u8("示范市第一届运动会运动员参赛资格验证统计表"));
    EXPECT_EQ(sport.dateLine, u8("【田径】"));
    EXPECT_EQ(sport.orientation, "1");
    EXPECT_EQ(sport.firstWidth, "40");
    // 甲运动员 has three checks on two days: one by finger, 人脸识别※ counted under Counts_IDCard and 人脸识别
    // under Counts_Photo, hence 2/3/1/1/1/3/0. 乙运动员 has a failed check without a kind; it raises
    // Counts and Counts_Fail but none of the three kinds, hence 1/2/0/1/0/1/1.
    const QStringList columns{"fCSXM", "fDBDW", "fXM", "Counts_Days", "Counts", "Counts_Finger",
                              "Counts_IDCard", "Counts_Photo", "Counts_OK", "Counts_Fail"};
    // Both texts of an identity-card face check count as one.
    EXPECT_EQ(rowsOf(sport, columns, true), (QStringList{u8("田径/一队/甲运动员/2/3/1/1/1/3/0"),
                                                   u8("田径/二队/乙运动员/1/2/0/1/0/1/1")}));

    choose("mVerifyTotal");
    const TableCall game = tableCall();
    EXPECT_EQ(game.fields, sport.fields);
    EXPECT_EQ(game.title, sport.title);
    EXPECT_EQ(game.dateLine, "");
    EXPECT_FALSE(game.sql.contains("fCSXM='"));
    // Without the sport condition 丙运动员 joins in. His single check, marked ⊙, counts as a check and
    // as a success but under no kind, so his kinds add up to 0 while Counts is 1.
    EXPECT_EQ(rowsOf(game, columns, true),
              (QStringList{u8("板'球/一队/丙运动员/1/1/0/0/0/1/0"), u8("田径/一队/甲运动员/2/3/1/1/1/3/0"),
                           u8("田径/二队/乙运动员/1/2/0/1/0/1/1")}));
}

// The bone-age check's sport statistics are built as the venue check's, over
// its own kind of check, its game (none: 0) and its sport (none to choose).
TEST_F(VerifyReportTest, TheBoneAgeCheckBuildsItsSportStatisticsToo)
{
    const std::vector<std::string> none;
    devserver::demoQuery(database,
                         "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM) values "
                         "('DEMO01', 'T04', '丁运动员', '女', '三队', '')",
                         none, true);
    // Two checks of type 38 on different days and one of type 30. The last must not be counted, so
    // the expected row is two days, two checks, one by finger, one by photo and one failure. With
    // the third row included, Counts would be 3.
    devserver::demoQuery(database,
                         "insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, "
                         "Finger, Result, Remark, EnrollYear) values "
                         "('DEMO01', 'T04', 'TS1', 0, 38, '2031-03-04 08:30:00.000', '人脸识别', 1, '', '2031'), "
                         "('DEMO01', 'T04', 'TS1', 0, 38, '2031-03-05 08:30:00.000', '指纹-左手食指', 0, '', '2031'), "
                         "('DEMO01', 'T04', 'TS1', 0, 30, '2031-03-04 08:40:00.000', '人脸识别', 1, '', '2031')",
                         none, true);
    boneAgeCheck("S0001", 9);
    // Drops whatever opening the check may have shown, so that the next assertion speaks about the
    // menu choice alone.
    DialogService::ClearShownTexts();
    choose("mVerifyTotalSport");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    const TableCall call = tableCall();
    EXPECT_EQ(call.title, page->CheckGameName + u8("运动员参赛资格验证统计表"));
    EXPECT_EQ(call.dateLine, u8("【】"));
    EXPECT_TRUE(call.sql.contains(" and a.GameID=0 and a.VerifyType=38 and b.fCSXM=''")) << call.sql.toStdString();
    EXPECT_EQ(rowsOf(call, {"fXM", "Counts_Days", "Counts", "Counts_Finger", "Counts_Photo", "Counts_Fail"}),
              QStringList{u8("丁运动员/2/2/1/1/1")});
}

TEST_F(VerifyReportTest, SportWithAnApostropheStaysInsideItsLiteral)
{
    venueCheck(u8("板'球"));
    // These are the three reports that put the chosen sport into their SQL. 丙运动员 has one venue
    // check, on the server's day, so each of them must yield exactly one row.
    for (const char* item : {"mVerifyLog_Today", "mVerifyLog_All", "mVerifyTotalSport"}) {
        SCOPED_TRACE(item);
        choose(item);
        const TableCall call = tableCall();
        // The doubled quote is checked in the text, and running the SQL afterwards shows that the
        // database reads it back as the one sport 板'球.
        EXPECT_TRUE(call.sql.contains(u8("b.fCSXM='板''球'"))) << call.sql.toStdString();
        EXPECT_EQ(rowsOf(call, {"fXM"}), QStringList{u8("丙运动员")});
    }
}

TEST_F(VerifyReportTest, VenueReportsWithoutASportAskForOne)
{
    venueCheck(QString());
    for (const char* item : {"mVerifyLog_Today", "mVerifyLog_All", "mVerifyTotalSport"}) {
        SCOPED_TRACE(item);
        // Cleared on every pass, because the comparison below is with the whole list of texts: a
        // message left from the previous entry would make it two.
        DialogService::ClearShownTexts();
        choose(item);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择验证项目！")});
        EXPECT_TRUE(calls().empty());
    }
    // The whole game's statistics need no sport.
    DialogService::ClearShownTexts();
    choose("mVerifyTotal");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(tableCall().dateLine, "");
}

TEST_F(VerifyReportTest, BoneAgeNumberTablesByRightsAndTheComputersDay)
{
    const QString title = u8("2031年度示范市体育局青少年运动员参赛年龄采集序号对照表");
    // Both conditions are compared as exact text, with their leading and trailing blanks. The day
    // is the computer's, 2031-03-09; the user is the userid from SetUp, not the staff id.
    const QString computerDay = " and left(b.BoneAgeTime,10)='2031-03-09' ";
    const QString ownNumbers = " and b.BoneAgeUser='13800000001' ";
    struct Case {
        int verifyType, role, power;
        const char* item;
        QString condition;  // after " and a.Status>=0  "
    };
    // For role 22, levels 6, 4 and 3 get both conditions, while level 5 in between gets the day
    // alone. Role 20 at level 6 is not limited to its own numbers either, so the limit hangs on
    // role and level together. mBoneageNo carries neither condition.
    const Case cases[] = {
        {38, 22, 9, "mBoneageNo", ""},
        {38, 22, 9, "mBoneageNoToday", computerDay},
        {38, 20, 10, "mBoneageNoToday", computerDay},
        // Staff of levels 6, 4 and 3 see the numbers they collected; the level
        // test of the bone-age check is not made in the venue check.
        {30, 22, 6, "mBoneageNoToday", computerDay + ownNumbers},
        {30, 22, 4, "mBoneageNoToday", computerDay + ownNumbers},
        {30, 22, 3, "mBoneageNoToday", computerDay + ownNumbers},
        {30, 22, 5, "mBoneageNoToday", computerDay},
        {30, 20, 6, "mBoneageNoToday", computerDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.verifyType << " role " << c.role << " level "
                                        << c.power);
        DM->Login.userflag = c.role;
        if (c.verifyType == 38)
            boneAgeCheck("S0001", c.power);
        else
            venueCheck(u8("田径"), c.power);
        DialogService::ClearShownTexts();
        choose(c.item);
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        // Read directly and not through tableCall(), since these tables go to a different report
        // function with nine arguments. The condition is the fourth of them and the registration
        // year of the login the fifth.
        const std::vector<RecordedCall> made = calls();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].name, "Standard_AthleteList_Report");
        EXPECT_EQ(made[0].args, (QStringList{"DEMO01", "", "", " and a.Status>=0  " + c.condition, "2031", title,
                                             "4", "33", ""}));
    }

    // Below level 9 the bone-age check refuses the table.
    DM->Login.userflag = 22;
    // The menu still offers this entry at level 8, so the refusal comes when it is chosen: a
    // message and no report call. The role is set back to 22 before this because the last case of
    // the table left 20.
    boneAgeCheck("S0001", 8);
    DialogService::ClearShownTexts();
    choose("mBoneageNoToday");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("无此报表权限！")});
    EXPECT_TRUE(calls().empty());
}

// The demo's log: checks of several days and of every bone-age group.
TEST_F(VerifyReportTest, DemoLogHoldsVenueAndGroupChecks)
{
    // Takes the real date on purpose: LocalClock stands in 2031 during this test, whereas the
    // demo's rows are looked up under the current year.
    const QString year = QString::number(QDate::currentDate().year());
    // Counts distinct days, as left(VerifyTime,10) cuts the time off. The condition on VF staff
    // keeps the fixture's TS1 and TS2 out of the result.
    const QString sql = "select VerifyType, GameID, count(distinct left(VerifyTime,10)) as Days from "
                        "tbAthlete_VerifyLog where OrgID='DEMO01' and EnrollYear='" + year +
                        "' and StaffID like 'VF%' group by VerifyType, GameID order by VerifyType, GameID";
    const JsonValue* rows = DM->QuerySql("VerifyType;GameID;Days", sql);
    ASSERT_NE(rows, nullptr) << DM->CallErrorText().toStdString();
    QStringList found;
    for (std::size_t i = 0; i < rows->size(); ++i)
        found << DM->ArrayText(rows, int(i), "VerifyType") + "/" + DM->ArrayText(rows, int(i), "GameID") + "/" +
                     DM->ArrayText(rows, int(i), "Days");
    // Each entry reads type/game/days, so 30/1/3 means venue checks of game 1 on three different
    // days. Changes to the demo's log have to keep these numbers.
    EXPECT_EQ(found, (QStringList{"30/1/3", "38/0/1", "38/1/2", "38/2/2", "38/3/2"}));
}
