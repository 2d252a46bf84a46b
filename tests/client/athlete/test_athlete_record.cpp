// The record panel: an athlete read and shown, the cleared panel, the
// lists loaded once per unit or sport, and the commands the rules offer.
#include "AthleteRecordSupport.h"

#include <QCheckBox>
#include <QLabel>

using devserver::Reply;
using devserver::Role;

// showRecord lays the given keys over a default row from the support code, so expected values not
// named in the call, such as 张三 or ZC01, come from that row. The test then checks the request, the
// panel's fields and the CurrentAthlete record behind them.
TEST_F(AthleteRecordTest, TheRecordIsReadAndShown)
{
    DM->Login.userpower = 9;
    showRecord(22, 3, {{"cardno", "ZS9"}, {"isnonlocal", "2"}, {"scoreunit", "示范市"}, {"scoreperiod", "2026-12"}});
    const auto reads = titled("athleteinfo");
    // A single request is expected, so the record is read once for one show and nothing else asks
    // for it on the way.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].value("functype"), "1");
    EXPECT_EQ(reads[0].value("athleteid"), "A1");
    EXPECT_EQ(reads[0].value("infotype"), "1");
    EXPECT_EQ(edit("edtName_Athlete")->text(), u8("张三"));
    EXPECT_EQ(edit("edtIDCard_Athlete")->text(), "110101200501010011");
    EXPECT_EQ(edit("edtAddress_Athlete")->text(), u8("示范市"));
    EXPECT_EQ(edit("edtSchool_Athlete")->text(), u8("第二中学"));  // curschool outside the school view
    EXPECT_EQ(edit("edtCoach_Athlete")->text(), u8("李卫东"));
    EXPECT_EQ(edit("edtParantAddress_Athlete")->text(), u8("示范路1号"));
    EXPECT_EQ(edit("edtNativePlace_Athlete")->text(), u8("示范省"));
    EXPECT_EQ(page->cmbUnit_Athlete->currentText(), u8("示范县体育局"));
    EXPECT_EQ(page->cmbGrade_Athlete->currentText(), u8("初一"));
    EXPECT_EQ(page->lbStatus_Athlete->text(), u8("注册待审核"));
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));
    EXPECT_EQ(page->lbStatus_Finger->text(), u8("未关联身份证...未采集指纹"));
    EXPECT_EQ(page->lbEnrollID->text(), u8("注册号:ZC01  注册证号:ZS9 "));
    EXPECT_EQ(page->lbBirthYear->text(), u8("参赛年龄"));
    // The year comes from the birthyear column and not from the card number, although that also
    // contains 2005: the next test shows the same card number with an empty birthyear, and the
    // field stays blank.
    EXPECT_EQ(page->edtBirthYear->text(), "2005");
    EXPECT_TRUE(page->chkNonLocal->isChecked());
    const AthleteRecord& a = page->CurrentAthlete;
    EXPECT_EQ(a.athleteid, "A1");
    // The box can show just ticked or unticked, so the record must keep the 2 itself.
    EXPECT_EQ(a.isnonlocal, 2);
    EXPECT_EQ(a.statusint, 2);
    // ScoreUnitText is composed from two columns, scoreunit and scoreperiod, so the agreement's
    // end stands in the same text as the unit.
    EXPECT_EQ(a.ScoreUnitText, u8("示范市【 协议到期 2026-12】"));
    // Shown, the record is locked.
    EXPECT_TRUE(edit("edtName_Athlete")->isReadOnly());
    // A combo box has no read-only state of the kind a line edit has, so the lock is checked
    // through isEnabled here and through isReadOnly above.
    EXPECT_FALSE(page->cmbUnit_Athlete->isEnabled());
}

// All cases run on one page, so a label or text left over from the record before would show up as
// a failure in the next case.
TEST_F(AthleteRecordTest, TheBirthFieldAndTheStatusLinesByRecord)
{
    struct Case {
        const char *idcard, *birthyear, *haveidcard, *fingerstatus, *label, *shown, *finger;
    };
    // The card number p-1234 changes the label to 出生年月, while H-77 and the 18-digit number keep
    // 参赛年龄. In the finger line, haveidcard 0 means not linked and both 1 and 2 mean linked; an
    // empty fingerstatus is replaced by 未采集指纹, and any text given is shown as it is.
    const Case cases[] = {
        {"p-1234", "", "0", "", "出生年月", "[", "未关联身份证...未采集指纹"},
        {"H-77", "2009", "1", "已采集2枚", "参赛年龄", "2009", "已关联身份证...已采集2枚"},
        {"110101200501010011", "", "2", "", "参赛年龄", "", "已关联身份证...未采集指纹"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idcard);
        showRecord(22, 3, {{"idcard", c.idcard}, {"birthyear", c.birthyear}, {"haveidcard", c.haveidcard},
                           {"fingerstatus", c.fingerstatus}});
        EXPECT_EQ(page->lbBirthYear->text(), u8(c.label));
        EXPECT_EQ(page->edtBirthYear->text(), u8(c.shown));
        EXPECT_EQ(page->lbStatus_Finger->text(), u8(c.finger));
    }
}

TEST_F(AthleteRecordTest, NoPageContextSendsNothingAndAFailedReadLeavesTheCleanPanel)
{
    // A user class of 0 stands for a page without a context, and ShowAthlete must then return
    // before it sends a request.
    page->PageUserClass = 0;
    page->ShowAthlete("A1");
    EXPECT_TRUE(titled("athleteinfo").empty());

    open(22, 11, 3);
    // Registered after open, so that it applies to the read made by ShowAthlete. The server's own
    // error text is what the user gets to see.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-1, "没有该运动员的资料！"), "athleteinfo");
    page->ShowAthlete("A9");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有该运动员的资料！"));
    // The id must be empty and not A9: after a failed read no record is current, so nothing can
    // act on an athlete that was never loaded.
    EXPECT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    EXPECT_TRUE(edit("edtName_Athlete")->text().isEmpty());
    // A reply without a row is no record either.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athleteinfo");
    page->ShowAthlete("A9");
    EXPECT_TRUE(page->CurrentAthlete.athleteid.isEmpty());
    EXPECT_FALSE(DialogService::ShownTexts().last().isEmpty());
    // The commands depend on the record's rights, so without a record none of these may be
    // offered, the save command included.
    for (const char* name : {"btnModify_Athlete", "btnDeclare", "btnApproveOK", "btnSave_Athlete"})
        EXPECT_FALSE(offered(name)) << name;
}

// Two caches are checked side by side: the second-level units are kept per unit and the coach list
// per sport. The changed reply of the second show proves the first, the count of coach requests
// proves the second.
TEST_F(AthleteRecordTest, SecondLevelUnitsAndCoachesAreLoadedOncePerUnitAndSport)
{
    DM->Login.userflag = 20;
    DM->Login.userpower = 9;
    // Registers a record with the given unit, sport and unit list, then shows it. The athlete is
    // A1 each time, so a reload can be due only to the changed unit or sport.
    auto show = [&](const char* unit, const char* sport, const char* units) {
        JsonValue row = recordRow({{"unit", unit}, {"sport", sport}, {"unit2", "高中部"}});
        // The unit list is a nested array, so it is added to the finished row and not passed with
        // the plain text keys.
        row.add("unitdeclarelist", parsedJson(units));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8), "athleteinfo");
        page->ShowAthlete("A1");
    };
    open(20, 11, 3);
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"name":"周文斌","staffid":"S1"},{"name":"李卫东","staffid":"S2"}])"), "coachlistunit");
    show("一中", "田径", R"([{"unitname":"初中部"},{"unitname":"高中部"}])");
    // Same unit with another list: the two entries from the first show must remain, so 别的 must not
    // appear. The selection 高中部 comes from the record's unit2.
    show("一中", "田径", R"([{"unitname":"别的"}])");
    EXPECT_EQ(page->cmbUnitDeclare->count(), 2);
    EXPECT_EQ(page->cmbUnitDeclare->currentText(), u8("高中部"));
    // A new unit replaces the list instead of adding to it, hence 1 entry and not 3.
    show("二中", "游泳", R"([{"unitname":"二中高中部"}])");
    EXPECT_EQ(page->cmbUnitDeclare->count(), 1);
    const auto coachLists = server().requests("Interface_School_Function");
    int unitLists = 0;
    // Other titles may go to the same function, so the coach lists are counted by their functitle.
    for (const auto& r : coachLists)
        if (r.value("functitle") == "coachlistunit") {
            ++unitLists;
            EXPECT_EQ(r.value("addon"), " a.Status in (0,2,4) ");
            EXPECT_EQ(r.value("status"), "-1");
        }
    EXPECT_EQ(unitLists, 2);  // 田径 once, 游泳 once
    // The ids are kept in the order of the reply, so S1 belongs to the first coach and S2 to the
    // second.
    EXPECT_EQ(page->CoachStaffIdList, QStringList({"S1", "S2"}));
    // Loading the coaches selects none of them: the box is for choosing a new coach, so an index
    // of 0 would suggest a change nobody made.
    EXPECT_EQ(page->cmbAthlete_Coach->currentIndex(), -1);
    EXPECT_FALSE(page->plAthlete_Coach->isHidden());
    EXPECT_EQ(page->lbCoach_Change->text(), u8("变更带训教练"));
}

// Each case sets the login and shows a record with the given rights, then checks which commands
// appear, at which x, and that the remaining ones of the list do not.
TEST_F(AthleteRecordTest, TheCommandsTheRulesOfferAndWhereTheyStand)
{
    struct Case {
        int flag, power, code;
        KeyValues keys;
        std::vector<std::pair<const char*, int>> placed;  // offered in order, at 4 + 92n
        std::vector<const char*> unplaced;                // shown after the offered ones
        const char* approveCaption;
    };
    const Case cases[] = {
        // A reviewer on an approved record above type 20: the undo stands after the placed commands.
        {22, 9, 3, {{"athletetype", "21"}, {"statusint", "4"}, {"enabledeclare", "1"}},
         {{"btnModify_Athlete", 0}, {"btnDeclare", 1}, {"btnReport", 2}}, {"btnApproveUndo"}, nullptr},
        // A declaring unit confirms: its caption, and no failure command.
        {20, 9, 3, {{"enableapprove", "1"}, {"enabledeclareundo", "1"}},
         {{"btnDeclareCancel", 0}, {"btnApproveOK", 1}, {"btnReport", 2}}, {}, "确认资格"},
        // The reviewer of function 6 gets no approve command however the server grants it.
        {22, 6, 6, {{"enableapprove", "1"}, {"enableapproveundo", "1"}, {"statusint", "2"}},
         {{"btnModify_Athlete", 0}, {"btnReport", 1}}, {}, nullptr},
        // Approve, fail and undo for a reviewer of level 9 on a declared athlete.
        {22, 9, 2, {{"enableapprove", "1"}, {"enableapproveundo", "1"}},
         {{"btnModify_Athlete", 0}, {"btnApproveOK", 1}, {"btnApproveFail", 2}, {"btnApproveUndo", 3}, {"btnReport", 4}},
         {}, "审核通过"},
    };
    // The absence check below covers these names alone, so a command missing from this list would
    // go unnoticed when it is wrongly offered.
    const char* all[] = {"btnModify_Athlete", "btnDeclare", "btnDeclareCancel", "btnApproveOK", "btnApproveFail",
                         "btnApproveUndo", "btnReport", "btnQueryTotal", "btnInfoEntry", "btnDeclareNoIDCard"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << "/" << c.power << "/" << c.code);
        // The login is set before showRecord, because the commands are decided while the record is
        // being shown.
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        showRecord(c.flag, c.code, c.keys);
        std::set<std::string> expected;
        for (const auto& [name, n] : c.placed) {
            expected.insert(name);
            EXPECT_TRUE(offered(name)) << name;
            // Places are 92 apart and start at 4, so n of 0, 1 and 2 gives 4, 96 and 188. A
            // command that is not offered leaves no gap: in the second case btnApproveOK stands at
            // 96 directly after btnDeclareCancel.
            EXPECT_EQ(button(name)->x(), 4 + 92 * n) << name;
        }
        // Counting goes on where the placed commands stop: the first case has three of them, so
        // btnApproveUndo is expected at 4 + 92 * 3 = 280.
        int n = static_cast<int>(c.placed.size());
        for (const char* name : c.unplaced) {
            expected.insert(name);
            EXPECT_TRUE(offered(name)) << name;
            EXPECT_EQ(button(name)->x(), 4 + 92 * n++) << name;
        }
        for (const char* name : all)
            if (!expected.count(name)) {
                EXPECT_FALSE(offered(name)) << name;
            }
        if (c.approveCaption) {
            EXPECT_EQ(button("btnApproveOK")->text(), u8(c.approveCaption));
        }
    }
    // This reads the state left by the last case, a reviewer with the undo granted, so a case
    // added after it must also yield 取消审核 or this check has to move.
    EXPECT_EQ(button("btnApproveUndo")->text(), u8("取消审核"));
}

// The capture commands depend on three values of the record: whether taking prints is allowed, how
// many are stored, and the status text.
TEST_F(AthleteRecordTest, CaptureCommandsFollowTheFingerprintsTaken)
{
    struct Case {
        const char *take, *counts, *status;
        bool first, second, match, noFinger;
    };
    // When taking is allowed, 0 prints offer both captures and the no-finger command but no match,
    // 1 print offers the second capture and the match, and 2 offer the match alone. The status
    // 有模板无图片 brings both captures back despite a count of 2. When taking is not allowed, the match
    // remains for a stored print.
    const Case cases[] = {
        {"1", "2", "", false, false, true, false},
        {"1", "1", "", false, true, true, false},
        {"1", "2", "有模板无图片", true, true, true, false},
        {"1", "0", "", true, true, false, true},
        {"0", "1", "", false, false, true, false},
    };
    DM->Login.userpower = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.take << "/" << c.counts << "/" << c.status);
        showRecord(22, 3, {{"enabletakefinger", c.take}, {"fingercounts", c.counts}, {"fingerstatus", c.status}});
        // isHidden reports the widget's own hidden state, whereas isVisible would also be false
        // whenever the window around it is not shown.
        EXPECT_EQ(!page->btnFinger1->isHidden(), c.first);
        EXPECT_EQ(!page->btnFinger2->isHidden(), c.second);
        EXPECT_EQ(!page->btnMatchFinger->isHidden(), c.match);
        EXPECT_EQ(!page->btnSetNoFinger->isHidden(), c.noFinger);
    }
}

TEST_F(AthleteRecordTest, TheSchoolRequestCommandByItsRight)
{
    DM->Login.userflag = 30;
    DM->Login.userpower = 9;
    DM->Login.isschoolcoach = true;
    // A null caption means the command must not be offered. The right is more than a yes or no: 1
    // and 2 both offer the command, and the value picks the caption.
    const std::pair<const char*, const char*> cases[] = {{"0", nullptr}, {"1", "体校业务申请"}, {"2", "体校业务功能"}};
    for (const auto& [right, caption] : cases) {
        SCOPED_TRACE(right);
        // The last two arguments are the athlete type and the view: type 12 in view 2, the
        // combination the sports school cases further down use as well.
        showRecord(30, 3, {{"athletetype", "12"}, {"enablerequest", right}}, 12, 2);
        EXPECT_EQ(offered("btnRequest_School"), caption != nullptr);
        if (caption) {
            EXPECT_EQ(button("btnRequest_School")->text(), u8(caption));
        }
    }
}

// The modify rules, function 35's commands and the further modify rules: the command offered, where it
// stands, and the modify right it grants.
TEST_F(AthleteRecordTest, EachModifyRuleOffersTheCommandWithItsMode)
{
    // The place and the mode are separate expectations, because the command can be offered while
    // ModifyMode stays 0, as with an open school request or function 35.
    struct Case {
        const char* name;
        int flag, power, code, type, view;
        KeyValues keys;
        int mode;          // ModifyMode after the show
        int modifyAt;      // place of btnModify_Athlete, -1 when it is not offered, -2 offered after the others
        const char* powerText;
        const char* requestApproval;  // approvetype of the open school request, null for none
    };
    // A sports school in function 3 gets its mode from its level: 4 gives 4, 5 gives 5, 2 and 6
    // give 7, and 3 gives nothing; at level 9 the granted right gives 3. A reviewer of level 6
    // gets mode 2 at state 2, but not at state 1 and not for type 21. An open request adds the
    // command for level 4 with approvetype 0, so changing either value removes it. The reviewer's
    // approve adds it for enrolltype 0 outside function 2.
    const Case cases[] = {
        {"reviewer level 9", 22, 9, 9, 11, 1, {}, 1, 0, nullptr, nullptr},
        {"granted in edit mode", 20, 9, 3, 11, 1, {{"enablemodify", "1"}}, 1, 0, nullptr, nullptr},
        {"granted in function 1", 20, 9, 1, 11, 1, {{"enablemodify", "1"}}, 1, 0, nullptr, nullptr},
        {"granted on a returned record", 20, 9, 9, 11, 1, {{"enablemodify", "1"}, {"approveback", "1"}}, 1, 0,
         nullptr, nullptr},
        {"granted in query mode", 20, 9, 9, 11, 1, {{"enablemodify", "1"}, {"approveback", "0"}}, 0, -1, nullptr,
         nullptr},
        {"granted to a sports school", 30, 9, 3, 12, 2, {{"athletetype", "12"}, {"enablemodify", "1"}}, 3, 0,
         nullptr, nullptr},
        {"granted to a school coach", 23, 3, 3, 12, 2, {{"athletetype", "12"}, {"enablemodify", "1"}}, 6, 0,
         nullptr, nullptr},
        {"sports school level 5 in function 3", 30, 5, 3, 12, 2, {{"athletetype", "12"}}, 5, 0, nullptr, nullptr},
        {"sports school level 4 in function 3", 30, 4, 3, 12, 2, {{"athletetype", "12"}}, 4, 0, nullptr, nullptr},
        {"sports school level 6 in function 3", 30, 6, 3, 12, 2, {{"athletetype", "12"}}, 7, 0, nullptr, nullptr},
        {"sports school level 2 in function 3", 30, 2, 3, 12, 2, {{"athletetype", "12"}}, 7, 0, nullptr, nullptr},
        {"sports school level 3 in function 3", 30, 3, 3, 12, 2, {{"athletetype", "12"}}, 0, -1, nullptr, nullptr},
        {"reviewer level 6 on a declared record", 22, 6, 9, 11, 1, {{"statusint", "2"}}, 2, 0, nullptr, nullptr},
        {"reviewer level 6 below state 2", 22, 6, 9, 11, 1, {{"statusint", "1"}}, 0, -1, nullptr, nullptr},
        {"reviewer level 6 on type 21", 22, 6, 9, 21, 1, {{"athletetype", "21"}, {"statusint", "2"}}, 0, -1,
         nullptr, nullptr},
        {"nothing granted", 20, 9, 9, 11, 1, {}, 0, -1, nullptr, nullptr},
        {"function 35 with the right", 30, 9, 35, 12, 2, {{"athletetype", "12"}, {"enablemodify", "1"}}, 0, 1,
         nullptr, nullptr},
        {"function 35 without it", 30, 9, 35, 12, 2, {{"athletetype", "12"}}, 0, -1, nullptr, nullptr},
        {"an open school request at level 4", 30, 4, 9, 12, 2, {{"athletetype", "12"}, {"currentrequestid", "7"}}, 0,
         -2, "4", "0"},
        {"an open school request of another kind", 30, 4, 9, 12, 2,
         {{"athletetype", "12"}, {"currentrequestid", "7"}}, 0, -1, "4", "1"},
        {"an open school request at level 6", 30, 6, 9, 12, 2, {{"athletetype", "12"}, {"currentrequestid", "7"}}, 0,
         -1, "6", "0"},
        {"the reviewer's approve on a first registration", 22, 6, 9, 11, 1,
         {{"enableapprove", "1"}, {"enrolltype", "0"}, {"statusint", "1"}}, 0, -2, nullptr, nullptr},
        {"the reviewer's approve in function 2", 22, 6, 2, 11, 1,
         {{"enableapprove", "1"}, {"enrolltype", "0"}, {"statusint", "1"}}, 0, -1, nullptr, nullptr},
        {"the reviewer's approve on kind 1", 22, 6, 9, 11, 1,
         {{"enableapprove", "1"}, {"enrolltype", "1"}, {"statusint", "1"}}, 0, -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        // The login holds the level as a number and as text. Both are set in each case, so that
        // they cannot disagree through a text left by the case before.
        DM->Login.userpowertext = c.powerText ? QString::fromLatin1(c.powerText) : QString::number(c.power);
        // Derived from the flag in each case and not set once, so the coach's login and school
        // name do not carry over to the cases after flag 23.
        DM->Login.isschoolcoach = c.flag == 23;
        DM->Login.schoolname = c.flag == 23 ? u8("示范体校") : QString();
        // Must be in place before ShowAthlete, because the request's approvetype decides whether
        // the command is added.
        if (c.requestApproval)
            server().answer(devserver::Role::Org, "Interface_School_Function",
                            replyRows((std::string(R"([{"approvetype":")") + c.requestApproval + R"("}])").c_str()),
                            "requestinfo");
        // Set up as the main window does, without the add right: the function's own edit mode holds.
        page->SetAthleteContext(c.flag, "5001", c.type, 0, QString(), true, false, false, c.code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(c.view);
        page->OpenAthletePage(nullptr);
        server().answer(devserver::Role::Org, "Interface_Athlete_Info_Function", recordReply(c.keys), "athleteinfo");
        page->ShowAthlete("A1");
        EXPECT_EQ(page->ModifyMode, c.mode);
        // Both a place and -2 count as offered. For -2 the position is left unchecked, since it
        // depends on how many commands stand before it.
        EXPECT_EQ(offered("btnModify_Athlete"), c.modifyAt != -1);
        if (c.modifyAt >= 0) {
            EXPECT_EQ(button("btnModify_Athlete")->x(), 4 + 92 * c.modifyAt);
        }
        // Function 35 offers btnTeamManage first, with or without the modify right, which is why
        // the modify command is expected at place 1, x = 96, when it is granted.
        if (c.code == 35) {
            EXPECT_TRUE(offered("btnTeamManage"));
            EXPECT_EQ(button("btnTeamManage")->x(), 4);
        }
        // Puts the school function back to an empty reply, so that the open request of one case
        // stays out of the next.
        server().answer(devserver::Role::Org, "Interface_School_Function", replyRows("[]"));
    }
    DM->Login.isschoolcoach = false;
}

// Declare, cancel, approve and undo: each row of their rules, with the captions and the places.
TEST_F(AthleteRecordTest, TheDeclareAndApproveRulesRowByRow)
{
    // Places count from the first command after a modify command, because whether that one is
    // offered is the subject of the test above and varies with the login. A null caption is not
    // checked.
    struct Case {
        const char* name;
        int flag, power, code, type;
        KeyValues keys;
        std::vector<std::pair<const char*, int>> shown;  // command and its place, -1 shown without placing
        const char* approveCaption;
        const char* undoCaption;
    };
    // The five commands checked in each case; whichever of them a case does not list under shown
    // must be withheld.
    const char* commands[] = {"btnDeclare", "btnDeclareCancel", "btnApproveOK", "btnApproveFail", "btnApproveUndo"};
    // For ordinary types the grant in the record decides, and enabledeclare counts with 2 as well
    // as with 1. For a level 9 reviewer on type 21 the state decides without a grant: 1 offers
    // approve, 2 offers approve and fail, 4 offers the undo. Type 20 lies between the two: a
    // declaring unit's granted undo is not offered there. The captions follow the user too, 确认资格
    // for a declaring unit or type 21, and 审核通过 otherwise.
    const Case cases[] = {
        {"declare granted", 20, 2, 9, 11, {{"enabledeclare", "1"}}, {{"btnDeclare", 0}}, nullptr, nullptr},
        {"cancel granted", 20, 2, 9, 11, {{"enabledeclareundo", "1"}}, {{"btnDeclareCancel", 0}}, nullptr, nullptr},
        {"both, in order", 20, 2, 9, 11, {{"enabledeclare", "2"}, {"enabledeclareundo", "1"}},
         {{"btnDeclare", 0}, {"btnDeclareCancel", 1}}, nullptr, nullptr},
        {"approve of a declaring unit", 20, 2, 9, 11, {{"enableapprove", "1"}}, {{"btnApproveOK", 0}}, "确认资格",
         nullptr},
        {"approve and fail of a reviewer", 22, 6, 2, 11, {{"enableapprove", "1"}, {"statusint", "1"}},
         {{"btnApproveOK", 0}, {"btnApproveFail", 1}}, "审核通过", nullptr},
        {"approve of another class", 30, 2, 9, 11, {{"enableapprove", "1"}}, {{"btnApproveOK", 0}}, "审核通过", nullptr},
        {"function 6 offers no approve", 22, 6, 6, 11, {{"enableapprove", "1"}, {"enableapproveundo", "1"}}, {},
         nullptr, nullptr},
        {"reviewer on a declared type above 20", 22, 9, 9, 21, {{"athletetype", "21"}, {"statusint", "2"}},
         {{"btnApproveOK", -1}, {"btnApproveFail", -1}}, "确认资格", nullptr},
        {"reviewer on a new type above 20", 22, 9, 9, 21, {{"athletetype", "21"}, {"statusint", "1"}},
         {{"btnApproveOK", -1}}, "确认资格", nullptr},
        {"undo of a declaring unit", 20, 2, 9, 11, {{"enableapproveundo", "1"}}, {{"btnApproveUndo", 0}}, nullptr,
         "取消资格"},
        {"undo of a reviewer", 22, 6, 9, 11, {{"enableapproveundo", "1"}, {"statusint", "1"}},
         {{"btnApproveUndo", 0}}, nullptr, "取消审核"},
        {"undo granted on type 20", 20, 2, 9, 20, {{"athletetype", "20"}, {"enableapproveundo", "1"}}, {}, nullptr,
         nullptr},
        {"reviewer on an approved type above 20", 22, 9, 9, 21, {{"athletetype", "21"}, {"statusint", "4"}},
         {{"btnApproveUndo", -1}}, nullptr, "取消资格"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        showRecord(c.flag, c.code, c.keys, c.type);
        // A modify command the rules offer stands first.
        const int first = offered("btnModify_Athlete") && button("btnModify_Athlete")->x() == 4 ? 1 : 0;
        for (const char* name : commands) {
            // The names are compared as std::string, since comparing two const char pointers would
            // compare addresses and not text.
            auto it = std::find_if(c.shown.begin(), c.shown.end(),
                                   [&](const auto& s) { return std::string(s.first) == name; });
            EXPECT_EQ(offered(name), it != c.shown.end()) << name;
            if (it != c.shown.end() && it->second >= 0) {
                // A modify command at x = 4 pushes the rest one place on: place 1 is then expected
                // at 4 + 92 * 2 = 188 instead of 96. One that stands after the others moves
                // nothing, so it is not counted in first.
                EXPECT_EQ(button(name)->x(), 4 + 92 * (first + it->second)) << name;
            }
        }
        if (c.approveCaption) {
            EXPECT_EQ(button("btnApproveOK")->text(), u8(c.approveCaption));
        }
        if (c.undoCaption) {
            EXPECT_EQ(button("btnApproveUndo")->text(), u8(c.undoCaption));
        }
    }
}

// Related records, report, statistics, return to school and declaring without a card (rules 8 and
// 11 to 14 of the command rules): each row, with InfoEntryMode and the report menu's items.
TEST_F(AthleteRecordTest, TheRelatedReportStatisticsReturnAndNoCardRulesRowByRow)
{
    // Positions are not checked here, just which commands are shown. checkMenu is a flag of its
    // own, so that an empty menu list can mean "not checked" without being taken for "no items
    // expected".
    struct Case {
        const char* name;
        int flag, power, code, type, view;
        bool coach;
        KeyValues keys;
        std::vector<const char*> shown;  // of the five commands below
        int infoEntryMode;               // when btnInfoEntry is shown
        std::vector<const char*> menu;   // report items shown, when btnReport is shown and menu is checked
        bool checkMenu;
    };
    const char* commands[] = {"btnInfoEntry", "btnReport", "btnQueryTotal", "btnReturnSchool", "btnDeclareNoIDCard"};
    const char* items[] = {"mAthleteInfo",        "mAthleteEntry",       "mAthleteResult", "mAthleteInfo_School",
                           "mAthleteInfo_School_Approve", "mAthleteLog"};
    // Rule 8 gives mode 1 in view 1 with the grant or in function 1 at level 2, and mode 2 in view
    // 2 or for level 99 in view 6. Rule 11's six items need both level 2 and state 2; level 9 at
    // state 1 and level 1 at state 4 get the last three. The rule 13 cases use enrolltype 2, which
    // keeps btnInfoEntry out; state 9 returns, 7 does not. Rule 14 needs hasidcard 0 and is
    // withheld in view 1 and from a level 6 reviewer.
    const Case cases[] = {
        // Rule 8.
        {"related records granted in view 1", 20, 3, 9, 11, 1, false, {{"enableattachenroll", "1"}},
         {"btnInfoEntry", "btnReport"}, 1, {}, false},
        {"related records not granted in view 1", 20, 3, 9, 11, 1, false, {}, {"btnReport"}, 0, {}, false},
        {"related records of a sports school in view 2", 30, 3, 9, 12, 2, false,
         {{"athletetype", "12"}, {"enrolltype", "5"}}, {"btnInfoEntry", "btnQueryTotal"}, 2, {}, false},
        {"no related records for kind 2 in view 2", 30, 3, 9, 12, 2, false, {{"athletetype", "12"}, {"enrolltype", "2"}},
         {"btnQueryTotal"}, 0, {}, false},
        {"related records of level 99 in view 6", 22, 99, 9, 11, 6, false, {{"enrolltype", "8"}},
         {"btnInfoEntry", "btnReport"}, 2, {}, false},
        {"no related records of a reviewer at level 9 in view 6", 22, 9, 9, 11, 6, false, {{"enrolltype", "8"}},
         {"btnReport"}, 0, {}, false},
        {"related records of a declaring unit in function 1", 20, 2, 1, 11, 1, false, {{"enrolltype", "1"}},
         {"btnInfoEntry", "btnReport"}, 1, {}, false},
        {"no related records at level 3 in function 1", 20, 3, 1, 11, 1, false, {{"enrolltype", "1"}}, {"btnReport"},
         0, {}, false},
        {"no related records of kind 4 in function 1", 20, 9, 1, 11, 1, false, {{"enrolltype", "4"}},
         {"btnReport"}, 0, {}, false},
        // Rule 11.
        {"report of a sports school at level 2, declared", 30, 2, 9, 11, 1, false, {{"statusint", "2"}},
         {"btnReport"}, 0, {"mAthleteInfo", "mAthleteEntry", "mAthleteResult", "mAthleteInfo_School",
                            "mAthleteInfo_School_Approve", "mAthleteLog"}, true},
        {"report of a sports school at level 9, not declared", 30, 9, 9, 11, 1, false, {{"statusint", "1"}},
         {"btnReport"}, 0, {"mAthleteInfo_School", "mAthleteInfo_School_Approve", "mAthleteLog"}, true},
        {"report of a sports school at level 1", 30, 1, 9, 11, 1, false, {{"statusint", "4"}}, {"btnReport"}, 0,
         {"mAthleteInfo_School", "mAthleteInfo_School_Approve", "mAthleteLog"}, true},
        {"no report of a sports school at level 3", 30, 3, 9, 11, 1, false, {}, {}, 0, {}, false},
        {"report of a school coach", 23, 3, 9, 11, 1, true, {},
         {"btnReport"}, 0, {"mAthleteEntry", "mAthleteResult", "mAthleteInfo_School", "mAthleteInfo_School_Approve"},
         true},
        {"no report of another coach", 23, 3, 9, 11, 1, false, {}, {}, 0, {}, false},
        // Rule 12.
        {"statistics of a reviewer in view 2", 22, 3, 9, 11, 2, false, {}, {"btnReport", "btnQueryTotal"}, 0, {},
         false},
        // Rule 13.
        {"return to school of a sports school at level 2", 30, 2, 9, 12, 2, false,
         {{"athletetype", "12"}, {"enrolltype", "2"}, {"schoolstatusint", "9"}},
         {"btnReport", "btnQueryTotal", "btnReturnSchool"}, 0, {}, false},
        {"no return below state 8", 30, 2, 9, 12, 2, false,
         {{"athletetype", "12"}, {"enrolltype", "2"}, {"schoolstatusint", "7"}}, {"btnReport", "btnQueryTotal"}, 0,
         {}, false},
        {"no return at level 4", 30, 4, 9, 12, 2, false,
         {{"athletetype", "12"}, {"enrolltype", "2"}, {"schoolstatusint", "10"}}, {"btnReport", "btnQueryTotal"}, 0,
         {}, false},
        // Rule 14.
        {"declare without a card, declaring unit in view 8", 20, 3, 9, 11, 8, false, {{"hasidcard", "0"}},
         {"btnReport", "btnDeclareNoIDCard"}, 0, {}, false},
        {"declare without a card, reviewer at level 9 in view 0", 22, 9, 9, 11, 0, false, {{"hasidcard", "0"}},
         {"btnReport", "btnDeclareNoIDCard"}, 0, {}, false},
        {"no declaring without a card for a reviewer at level 6", 22, 6, 9, 11, 8, false, {{"hasidcard", "0"}},
         {"btnReport"}, 0, {}, false},
        {"no declaring without a card with a card", 20, 3, 9, 11, 8, false, {{"hasidcard", "1"}}, {"btnReport"}, 0, {},
         false},
        {"no declaring without a card in view 1", 20, 3, 9, 11, 1, false, {{"hasidcard", "0"}}, {"btnReport"}, 0, {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        // Coach flag and school name are written for each case, so the school coach's login ends
        // with its own case; the case right after it has the same flag 23 without them and must
        // lose the report.
        DM->Login.isschoolcoach = c.coach;
        DM->Login.schoolname = c.coach ? u8("示范体校") : QString();
        showRecord(c.flag, c.code, c.keys, c.type, c.view);
        for (const char* name : commands) {
            const bool expected =
                std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) { return std::string(s) == name; }) !=
                c.shown.end();
            // Checked both ways, so a command shown without being listed fails just like a missing
            // one.
            EXPECT_EQ(offered(name), expected) << name;
        }
        // Skipped for 0, because the mode is of interest only where btnInfoEntry is offered.
        if (c.infoEntryMode) {
            EXPECT_EQ(page->InfoEntryMode, c.infoEntryMode);
        }
        if (c.checkMenu) {
            for (const char* item : items) {
                const bool expected = std::find_if(c.menu.begin(), c.menu.end(), [&](const char* s) {
                                          return std::string(s) == item;
                                      }) != c.menu.end();
                // The menu entries are actions and not buttons, so they are looked up by object
                // name and judged by their own visibility.
                QAction* action = page->findChild<QAction*>(QString::fromLatin1(item));
                // Stops the test when an item is renamed or gone, since the next line would
                // otherwise go through a null pointer.
                ASSERT_NE(action, nullptr) << item;
                EXPECT_EQ(action->isVisible(), expected) << item;
            }
        }
    }
    DM->Login.isschoolcoach = false;
}
