// Enrolment business requests on the record tab: the request button and its
// menu by role and record, every request form and the value it files, the
// unit moves, the stored request shown read-only, its review buttons, the
// reviews single and batch, and withdrawing.
#include "AthleteDemoSupport.h"
#include "AthleteRecordSupport.h"

#include <QAction>
#include <QMenu>

using devserver::Reply;
using devserver::Role;

namespace {

// The parameters of a filed request in the order they are sent. The tests compare the whole
// vector, so an added, dropped or moved key fails.
const std::vector<std::string> kFilingKeys = {"orgid",        "athleteid",  "requesttype", "requestvalue", "remark",
                                              "functionpass", "userid",     "mstaffid",    "functitle"};
// A review names only the athlete: these are the filing keys without requesttype and requestvalue,
// since the request itself is already stored.
const std::vector<std::string> kReviewKeys = {"orgid",  "athleteid", "remark",   "functionpass",
                                              "userid", "mstaffid",  "functitle"};

}  // namespace

// Base of the request tests against a scripted server. A test sets the login fields, calls show()
// to put one athlete on the page, presses something, and then looks at sent() and reloads() for
// what the page asked of the server.
class AthleteEnrollRequestTest : public AthleteRecordTest {
protected:
    void SetUp() override
    {
        AthleteRecordTest::SetUp();
        // The standing answer for the whole interface, so a filing or review succeeds by default.
        // A test that needs a refusal lays an answerOnce over it.
        server().answer(Role::Org, "Interface_Athlete_Request_Function", replyRows("[]"));
    }

    // A registered athlete whose record offers requests, with a test's keys over it.
    void show(KeyValues overrides = {}, int code = 3)
    {
        JsonValue row = recordRow({{"statusint", "4"}, {"enablerequestenroll", "1"}, {"sport", "田径"},
                                   {"unit", "示范县体育局"}, {"oldunit", "原县体校"}, {"unit2", "东城区"},
                                   {"trainingplace", "体育中心"}, {"cardno", "ZJ01"}, {"coachenroll", "李卫东"},
                                   {"schoolgrade", "初一"}, {"scoreunit", "示范市体校"}, {"scoreratio", "50"},
                                   {"isnonlocal", "0"}});
        // Overrides replace the defaults key by key, as JSON strings: show({{"isnonlocal", "1"}})
        // changes that one value and keeps the sport, the units and the rest.
        for (const auto& [k, v] : overrides)
            row.set(k, JsonValue::string(v));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        // The page is opened with the login's flag as it is now, so a test has to set userflag and
        // userpower before it calls show().
        open(DM->Login.userflag, 11, code);
        // The list is refilled by hand with A1 as the current row, because the review commands
        // need a selected item and do nothing without one.
        page->ListAthletes->clear();
        page->ListAthletes->AddItem(u8("张三"), QString(), parsedJson(R"({"athleteid":"A1","name":"张三"})"));
        page->ListAthletes->setCurrentRow(0);
        // Set before ShowAthlete asks for it, and it stays in force: a reload after a filing gets
        // this same row again, not one changed by the filing.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(std::move(rows), 8), "athleteinfo");
        page->ShowAthlete("A1");
    }

    // The score types as the page's code lists give them, the last ratio with "%".
    void scoreTypes()
    {
        server().answer(Role::Org, "Interface_Common_Function_Portal",
                        replyRows(R"([{"id":"0","scoretype":"不计分","ratio":"0"},
                                      {"id":"1","scoretype":"双计分","ratio":"50"},
                                      {"id":"2","scoretype":"协议计分","ratio":"0"},
                                      {"id":"3","scoretype":"协议双计分","ratio":""},
                                      {"id":"4","scoretype":"特殊计分","ratio":"30%"}])"),
                        "athletescoretypes");
        // With the flag still set the lists would count as loaded, and the answer just given would
        // not be fetched.
        page->CodeListsLoaded = false;
        page->LoadAthleteCodeLists();
        // Five types come in and four are offered, because 不计分 is left out. The box index is
        // therefore one less than the id: item 0 is 双计分 and item 3 is 特殊计分.
        ASSERT_EQ(page->cmbEnrollRequestType->count(), 4);
    }

    // Everything sent to the request interface since the last clearRequests(), refused calls
    // included.
    std::vector<devserver::RecordedRequest> sent() { return server().requests("Interface_Athlete_Request_Function"); }
    // Counts the loads of the athlete's record. show() causes one itself, so a test clears the
    // requests first or compares with a count taken before.
    size_t reloads() { return titled("athleteinfo").size(); }
    QString text(const char* name) { return edit(name)->text(); }
    // isHidden() looks at the field's own state, so a field inside a hidden panel still counts as
    // shown. The panels are asked with isVisibleTo() instead.
    bool shownField(const char* name) { return !control<QWidget>(name)->isHidden(); }
};

// ---- the request button and its menu ---------------------------------------------

TEST_F(AthleteEnrollRequestTest, TheRequestButtonByRoleStateAndType)
{
    struct Case {
        int flag, power;
        const char *changedeclare, *enablerequestenroll, *athletetype;
        bool offered;
    };
    // The rows with flag 22 vary one value at a time from {22, 9, "0", "1", "11"}, which is
    // offered. Power 6, state 2, enablerequestenroll 0 and type 20 each take the button away;
    // state 4 and type 19 do not. The other rows fix the powers of the other flags.
    const Case cases[] = {
        {20, 2, "0", "1", "11", true},  {20, 6, "0", "1", "11", true},  {20, 5, "0", "1", "11", false},
        {34, 9, "0", "1", "11", true},  {24, 2, "0", "1", "11", true},  {24, 3, "0", "1", "11", false},
        {30, 2, "0", "1", "11", true},  {30, 6, "0", "1", "11", true},  {30, 7, "0", "1", "11", false},
        {30, 9, "0", "1", "11", true},  {22, 9, "0", "1", "11", true},  {22, 6, "0", "1", "11", false},
        {23, 9, "0", "1", "11", false}, {22, 9, "2", "1", "11", false}, {20, 9, "2", "1", "11", false},
        {22, 9, "4", "1", "11", true},  {22, 9, "0", "0", "11", false}, {22, 9, "0", "1", "20", false},
        {22, 9, "0", "1", "19", true},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as every row runs through the same checks.
        SCOPED_TRACE(testing::Message() << c.flag << "/" << c.power << " state " << c.changedeclare << " enroll "
                                        << c.enablerequestenroll << " type " << c.athletetype);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        show({{"changedeclare", c.changedeclare}, {"enablerequestenroll", c.enablerequestenroll},
              {"athletetype", c.athletetype}});
        EXPECT_EQ(offered("btnRequest"), c.offered);
        if (c.offered) {  // placed in the row's positions
            // The places start at 4 and lie 92 apart, so x may be 4, 96, 188 and so on. For 96 the
            // sum is (96 - 4) % 92 = 0.
            EXPECT_EQ((page->btnRequest->x() - 4) % 92, 0);
        }
    }
}

TEST_F(AthleteEnrollRequestTest, TheUnitItemsFollowTheOrganisationAndTheUnits)
{
    struct Case {
        int orgtype;
        const char *unit, *oldunit;
        bool shown, toSchool, back;
    };
    // Both items appear for orgtype 1 only. An athlete outside 省体校 can be moved there; one already
    // in it can go back, but only if an old unit is recorded. With 省体校 and no old unit both items
    // are shown and both are disabled.
    const Case cases[] = {
        {1, "示范县体育局", "", true, true, false},
        {1, "省体校", "示范县体育局", true, false, true},
        {1, "省体校", "", true, false, false},
        {2, "示范县体育局", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orgtype << " " << c.unit << " / " << c.oldunit);
        DM->Login.orgtype = c.orgtype;
        show({{"unit", c.unit}, {"oldunit", c.oldunit}});
        ASSERT_TRUE(offered("btnRequest"));
        // isVisible() of a QAction is its own property, so the menu does not have to be open.
        EXPECT_EQ(page->mChangeUnit->isVisible(), c.shown);
        EXPECT_EQ(page->mChangeOldUnit->isVisible(), c.shown);
        // The enabled state is compared only for items the user can see.
        if (c.shown) {
            EXPECT_EQ(page->mChangeUnit->isEnabled(), c.toSchool);
            EXPECT_EQ(page->mChangeOldUnit->isEnabled(), c.back);
        }
    }
    // The menu's 19 items in their order and captions.
    QStringList names, captions;
    for (QAction* item : page->pmRequest_Enroll->actions()) {
        names << item->objectName();
        captions << item->text();
    }
    // The place in the menu is not the request type: mExchange stands fourth and files type 1.
    // Handlers and types therefore cannot be derived from the order.
    EXPECT_EQ(names, QStringList({"mChangeUnit", "mChangeOldUnit", "mChangeEnrollSport", "mExchange", "mUnitModify",
                                  "mTrainingPlace", "mDeclareNoIDCard", "mCardLost", "mNationEnroll", "mScoreType",
                                  "mChangeNonLocal", "mChangeSchoolGrade", "mExchangeCancel", "mScoreCancel",
                                  "mChangeCoach", "mRetire", "mCancelEnroll", "mInterchange", "mChangeUnit2"}));
    EXPECT_EQ(captions.first(), u8("申请转入省体校"));
    EXPECT_EQ(captions.last(), u8("申请变更所属县区"));
}

// ---- the request forms and what they file ----------------------------------------

TEST_F(AthleteEnrollRequestTest, EveryFormAndTheValueItFiles)
{
    struct Field {
        const char* label;  // null: hidden
        const char* content;
        bool readOnly;
    };
    // One row describes a form as it opens, what is typed into it and the value it must file. The
    // fields are given in the order edtOld, edtNew, edtYear.
    struct Case {
        void (TFrmAthlete::*open)(QObject*);
        int type;
        const char* title;
        Field first, second, third;
        bool scoreType;
        const char* focus;  // the field given the focus, or null
        const char *typeFirst, *typeSecond, *typeThird;  // typed before filing (null: untouched)
        const char* value;
    };
    // Stands for a field the form does not use; its label and its edit must both be hidden.
    const Field none{nullptr, "", false};
    // Parts of a value are trimmed and joined with "|": " GJ01 ", "2024-01" and "2026-12" are
    // filed as GJ01|2024-01|2026-12. Forms with nothing to type file what they hold: type 8 sends
    // the flag "1" and not its caption, and type 15 sends its second field, built from score unit
    // and ratio. Type 7 has its own test, since it needs the score types; 9 and 16 appear only
    // among the stored requests.
    const Case cases[] = {
        {&TFrmAthlete::mChangeEnrollSportClick, 0, "运动员转项申请", {"原训项目", "田径", true},
         {"转训项目", "", false}, none, false, "edtNew", nullptr, " 游泳 ", nullptr, "游泳"},
        {&TFrmAthlete::mExchangeClick, 1, "运动员交流申请", {"原单位", "示范县体育局", true}, {"交流单位", "", false},
         {"截止年份", "", false}, false, "edtNew", nullptr, "示范市体校", "2099", "示范市体校|2099"},
        {&TFrmAthlete::mUnitModifyClick, 2, "运动员变更注册单位申请", {"原单位", "示范县体育局", true},
         {"新单位", "", false}, none, false, "edtNew", nullptr, "示范市体校", nullptr, "示范市体校"},
        {&TFrmAthlete::mTrainingPlaceClick, 3, "运动员训练地点申报", {"原训练地点", "体育中心", true},
         {"新训练地点", "", false}, {"截止日期", "", false}, false, "edtNew", nullptr, "游泳馆", "2025-12-31",
         "游泳馆|2025-12-31"},
        {&TFrmAthlete::mDeclareNoIDCardClick, 4, "无身份证注册申请", {"身份证号", "110101200501010011", true},
         {"原因说明", "", false}, none, false, "edtNew", nullptr, "未办理", nullptr, "未办理"},
        {&TFrmAthlete::mCardLostClick, 5, "注册证挂失补办申请", {"原注册证号", "ZJ01", true}, {"原因说明", "", false},
         none, false, "edtNew", nullptr, "遗失", nullptr, "遗失"},
        {&TFrmAthlete::mNationEnrollClick, 6, "全国注册登记", {"全国注册号", "", false}, {"协议起始时间", "", false},
         {"截止时间", "", false}, false, "edtOld", " GJ01 ", "2024-01", "2026-12", "GJ01|2024-01|2026-12"},
        {&TFrmAthlete::mChangeNonLocalClick, 8, "变更省外户籍申请", {"原标志", "非省外户籍", true},
         {"新标志", "设置省外户籍", false}, none, false, "edtNew", nullptr, nullptr, nullptr, "1"},
        {&TFrmAthlete::mExchangeCancelClick, 10, "交流终止或到期返回", {"原单位", "原县体校", true},
         {"现单位", "示范县体育局", true}, {"原因说明", "", false}, false, "edtYear", nullptr, nullptr, " 到期 ",
         "到期"},
        {&TFrmAthlete::mScoreCancelClick, 11, "双计分或协议计分终止或到期取消", none, none, {"原因说明", "", false},
         false, "edtYear", nullptr, nullptr, "协议终止", "协议终止"},
        {&TFrmAthlete::mRetireClick, 12, "退役申请", {"身份证号", "110101200501010011", true}, {"原因说明", "", false},
         none, false, "edtNew", nullptr, "伤病", nullptr, "伤病"},
        {&TFrmAthlete::mChangeCoachClick, 13, "运动员变更带训教练申请", {"原教练", "李卫东", true},
         {"新教练", "", false}, none, false, "edtNew", nullptr, "周文斌", nullptr, "周文斌"},
        {&TFrmAthlete::mCancelEnrollClick, 14, "放弃注册资格申请", {"身份证号", "110101200501010011", true},
         {"原因说明", "", false}, none, false, "edtNew", nullptr, "升学", nullptr, "升学"},
        {&TFrmAthlete::mInterchangeClick, 15, "代表单位与协议计分单位转换", {"原代表单位", "示范县体育局", true},
         {"原协议单位", "示范市体校【50% 】", true}, none, false, nullptr, nullptr, nullptr, nullptr,
         "示范市体校【50% 】"},
        {&TFrmAthlete::mChangeUnit2Click, 17, "运动员变更所属县区申请", {"原所属县区", "东城区", true},
         {"新所属县区", "", false}, none, false, "edtNew", nullptr, "西城区", nullptr, "西城区"},
        {&TFrmAthlete::mChangeSchoolGradeClick, 18, "申请退回修改学籍年级", {"原学籍年级", "初一", true},
         {"新学籍年级", "", false}, none, false, "edtNew", nullptr, "初二", nullptr, "初二"},
    };
    auto checkField = [&](const char* labelName, const char* editName, const Field& f) {
        SCOPED_TRACE(editName);
        // A fatal check inside a lambda ends only the lambda, so the remaining fields and rows are
        // still tested.
        ASSERT_EQ(shownField(editName), f.label != nullptr);
        EXPECT_EQ(shownField(labelName), f.label != nullptr);
        // A hidden field has no content to compare here.
        if (!f.label)
            return;
        EXPECT_EQ(control<QLabel>(labelName)->text(), u8(f.label));
        EXPECT_EQ(text(editName), u8(f.content));
        EXPECT_EQ(edit(editName)->isReadOnly(), f.readOnly);
    };
    // Null leaves the form's own text in place, which is not the same as typing an empty string.
    auto typeInto = [&](const char* name, const char* typed) {
        if (typed)
            PageDrive::type(edit(name), u8(typed));
    };
    DM->Login.orgtype = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each form starts from a freshly shown record, so nothing typed for the form before can
        // reach this filing.
        show();
        (page.get()->*c.open)(nullptr);
        EXPECT_EQ(page->RequestKind, c.type);
        EXPECT_EQ(control<QLabel>("lbRequestTitle3")->text(), u8(c.title));
        checkField("lbOld", "edtOld", c.first);
        checkField("lbNew", "edtNew", c.second);
        checkField("lbYear", "edtYear", c.third);
        EXPECT_EQ(shownField("cmbEnrollRequestType"), c.scoreType);
        // isVisibleTo() asks whether the panel would show together with the page, so the result
        // does not depend on a window being on screen.
        EXPECT_TRUE(page->plRequest2->isVisibleTo(page.get()));
        EXPECT_TRUE(page->plRequestInfo2->isEnabled());
        EXPECT_TRUE(offered("btnRequestApplying"));
        // The review buttons belong to a stored request and must stay away while a new one is
        // being written.
        EXPECT_TRUE(page->plApproveButtons2->isHidden());
        // The page's focusWidget() remembers the child that was last given the focus, even when
        // the window is not active.
        QWidget* focused = page->focusWidget();
        // A row without a focus name makes no claim about the focus.
        if (c.focus) {
            EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(c.focus));
        }
        typeInto("edtOld", c.typeFirst);
        typeInto("edtNew", c.typeSecond);
        typeInto("edtYear", c.typeThird);
        // Cleared just before the click, because show() has already loaded the record once and
        // that load would spoil the count of reloads.
        server().clearRequests();
        click("btnRequestApplying");
        const auto filed = sent();
        ASSERT_EQ(filed.size(), 1u);
        EXPECT_EQ(filed[0].keys(), kFilingKeys);
        EXPECT_EQ(filed[0].value("functitle"), "requestnew");
        // The type travels as text, so the number is converted before it is compared.
        EXPECT_EQ(filed[0].value("requesttype"), std::to_string(c.type));
        EXPECT_EQ(filed[0].value("requestvalue"), c.value);
        EXPECT_EQ(filed[0].value("remark"), "");
        EXPECT_EQ(reloads(), 1u);  // the record is shown again
    }
}

TEST_F(AthleteEnrollRequestTest, TheInputLimitsOfTheDatedForms)
{
    struct Case {
        void (TFrmAthlete::*open)(QObject*);
        const char* field;
        int maxLength;
        const char *typed, *kept;
    };
    // A refused character takes up no room: in "20a991" the "a" is dropped, 2099 fills the four
    // places and the last 1 no longer fits. Likewise "5%0x77" keeps 507. Only characters and
    // length are limited, not the format, so "2024/01-99" becomes "202401-".
    const Case cases[] = {
        {&TFrmAthlete::mExchangeClick, "edtYear", 4, "20a991", "2099"},
        {&TFrmAthlete::mTrainingPlaceClick, "edtYear", 10, "2025-12-31x9", "2025-12-31"},
        {&TFrmAthlete::mNationEnrollClick, "edtNew", 7, "2024/01-99", "202401-"},
        {&TFrmAthlete::mScoreTypeClick, "edtNew", 3, "5%0x77", "507"},
        {&TFrmAthlete::mScoreTypeClick, "edtYear", 4, "y20261", "2026"},
    };
    // One shown record serves all rows, so each form opens over the previous one and has to set
    // its own limits.
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        (page.get()->*c.open)(nullptr);
        EXPECT_EQ(edit(c.field)->maxLength(), c.maxLength);
        PageDrive::type(edit(c.field), u8(c.typed));
        EXPECT_EQ(text(c.field), u8(c.kept));
    }
    // The next form takes any text again.
    page->mChangeEnrollSportClick(nullptr);
    // The form before limited edtNew to three digits. Five characters with letters, a pipe and a
    // hyphen show that both the length and the character limit are gone.
    PageDrive::type(edit("edtNew"), u8("a|b-c"));
    EXPECT_EQ(text("edtNew"), u8("a|b-c"));
}

TEST_F(AthleteEnrollRequestTest, TheScoreTypeFormTakesItsRatioAfterTheChoiceWasEntered)
{
    show();
    scoreTypes();
    page->mScoreTypeClick(nullptr);
    // Opening the form preselects nothing, so a type cannot be filed that nobody picked.
    EXPECT_EQ(page->cmbEnrollRequestType->currentIndex(), -1);
    // No choice: refused before anything is sent.
    PageDrive::type(edit("edtOld"), u8("示范市体校"));
    PageDrive::type(edit("edtNew"), u8("40"));
    PageDrive::type(edit("edtYear"), u8("2026"));
    // All three fields hold text by now, which leaves the missing choice as the only reason for
    // the refusal.
    click("btnRequestApplying");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("请选择要申请的计分类别！"));
    // Chosen without entering the box (a loader's choice): the ratio field is left alone.
    page->cmbEnrollRequestType->setCurrentIndex(0);
    EXPECT_EQ(text("edtNew"), u8("40"));
    EXPECT_FALSE(edit("edtNew")->isReadOnly());

    struct Case {
        int item;
        const char* ratio;
        bool locked;
    };
    // Item 1 comes before item 0 on purpose: item 0 is already current, and setting the same index
    // again emits no change in Qt. A ratio of "0" or an empty one leaves the field empty and free
    // to type; "50" and "30%" are filled in and locked.
    const Case cases[] = {{1, "", false}, {0, "50", true}, {2, "", false}, {3, "30%", true}};
    // Entering the box is what marks the choice as the user's own. From here on a change of item
    // also sets the ratio field.
    PageDrive::enterField(page->cmbEnrollRequestType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        page->cmbEnrollRequestType->setCurrentIndex(c.item);
        EXPECT_EQ(text("edtNew"), u8(c.ratio));
        EXPECT_EQ(edit("edtNew")->isReadOnly(), c.locked);
    }
    // A kept ratio with "%" goes without it; unit, year and ratio in that order after the type.
    click("btnRequestApplying");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].value("requesttype"), "7");
    // The form shows unit, ratio and year, but the value holds type, unit, year and ratio. Item 3
    // was chosen last, so its "30%" is filed as 30.
    EXPECT_EQ(sent()[0].value("requestvalue"), "特殊计分|示范市体校|2026|30");
    // The reload clears the entered mark with the panel.
    EXPECT_FALSE(page->ScoreTypeEntered);
}

TEST_F(AthleteEnrollRequestTest, SubmittingEdgesAndTheDoubleClickOfTheNationalNumber)
{
    // A non-local athlete is offered the clearing and files "0".
    show({{"isnonlocal", "1"}});
    // The stored flag decides the direction: with isnonlocal "1" the form offers to clear it, with
    // "0" it offers to set it.
    page->mChangeNonLocalClick(nullptr);
    EXPECT_EQ(text("edtOld"), u8("是省外户籍"));
    EXPECT_EQ(text("edtNew"), u8("取消省外户籍"));
    click("btnRequestApplying");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].value("requestvalue"), "0");

    // The national number: a double click fills an empty first field with "√", and nothing else.
    show();
    page->mNationEnrollClick(nullptr);
    // A real double click on the empty field, which also proves that the handler is connected to
    // the edit.
    QTest::mouseDClick(edit("edtOld"), Qt::LeftButton);
    EXPECT_EQ(text("edtOld"), u8("√"));
    PageDrive::type(edit("edtOld"), u8("GJ9"));
    // The field holds text now, so the handler must leave it alone.
    page->edtOldDblClick(nullptr);
    EXPECT_EQ(text("edtOld"), u8("GJ9"));
    page->mChangeEnrollSportClick(nullptr);
    page->edtOld->clear();
    // The field is empty again, but another form is open. The handler has to look at the request
    // kind and not only at the empty field.
    page->edtOldDblClick(nullptr);
    EXPECT_EQ(text("edtOld"), QString());

    // A refusal keeps what was typed; pressing again files the same request again.
    server().clearRequests();
    // Used up by the first press; the second one meets the standing answer of SetUp and succeeds.
    server().answerOnce(Role::Org, "Interface_Athlete_Request_Function", Reply::error(-2, "已有待审核的申请"),
                        "requestnew");
    // The sport form opened above is still open. Its cleared first field does not matter, because
    // this form files only the second one.
    PageDrive::type(edit("edtNew"), u8("游泳"));
    const size_t before = reloads();
    click("btnRequestApplying");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("已有待审核的申请"));
    EXPECT_EQ(text("edtNew"), u8("游泳"));
    EXPECT_TRUE(offered("btnRequestApplying"));
    // A reload would refill the panel and throw away what was typed, so a refusal must not cause
    // one.
    EXPECT_EQ(reloads(), before);
    click("btnRequestApplying");
    // The refused attempt counts too: one call refused and one accepted make two.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1].value("requestvalue"), "游泳");

    // The button of the record row opens the no-identity-card form too.
    click("btnDeclareNoIDCard");
    // The button in the record row and the menu item must lead to the same form and the same
    // request kind.
    EXPECT_EQ(page->RequestKind, 4);
    EXPECT_EQ(control<QLabel>("lbRequestTitle3")->text(), u8("无身份证注册申请"));

    // Nobody on display: nothing, without a message.
    page->ClearAthletePanel();
    DialogService::ClearShownTexts();
    page->btnRequestApplyingClick(nullptr);
    // Still the two requests from before, so the submit with nobody on display sent nothing.
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(AthleteEnrollRequestTest, APipeInAJoinedFieldIsRefusedAndNothingIsSent)
{
    struct Case {
        void (TFrmAthlete::*open)(QObject*);
        const char *field, *typed;
    };
    // Each of these fields is joined with others by "|", so a pipe typed into one would shift the
    // parts behind it: "示范|市体校" with the year 2099 would read as three parts instead of two.
    const Case cases[] = {
        {&TFrmAthlete::mExchangeClick, "edtNew", "示范|市体校"},
        {&TFrmAthlete::mTrainingPlaceClick, "edtNew", "游泳馆|东区"},
        {&TFrmAthlete::mNationEnrollClick, "edtOld", "GJ|01"},
        {&TFrmAthlete::mScoreTypeClick, "edtOld", "示范|体校"},
    };
    show();
    // The score form needs its list filled, otherwise the index set in the loop would choose
    // nothing.
    scoreTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        (page.get()->*c.open)(nullptr);
        // A type has to be chosen, or the score form would be refused for the missing choice
        // before its pipe is looked at. In the other three forms the box is not part of the value.
        page->cmbEnrollRequestType->setCurrentIndex(0);
        PageDrive::type(edit(c.field), u8(c.typed));
        click("btnRequestApplying");
        // Nothing is cleared in between, so this also covers the rows before.
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(DialogService::ShownTexts().last(), u8("申请内容不能含有字符“|”，请修改后再提交！"));
        // The typed text stays in the field to be corrected.
        EXPECT_EQ(text(c.field), u8(c.typed));
    }
    // A field sent alone may hold one.
    page->mChangeEnrollSportClick(nullptr);
    PageDrive::type(edit("edtNew"), u8("田径|短跑"));
    click("btnRequestApplying");
    // This is the first request of the whole test to reach the server.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].value("requestvalue"), "田径|短跑");
}

TEST_F(AthleteEnrollRequestTest, TheUnitMovesAskThenFileAtOnce)
{
    DM->Login.orgtype = 1;
    struct Case {
        void (TFrmAthlete::*move)(QObject*);
        const char *unit, *question, *value;
    };
    // The record's unit has to fit the direction of the move. The value is the unit moved to: 省体校
    // itself, or the old unit 原县体校 that show() puts into the record.
    const Case cases[] = {
        {&TFrmAthlete::mChangeUnitClick, "示范县体育局",
         "继续操作将该运动员的注册单位更改为省体校！\r\r更改后该运动员的所有操作权限均转移到省体校！\r\r请谨慎操作！"
         "\r\r是否继续更改？",
         "省体校"},
        {&TFrmAthlete::mChangeOldUnitClick, "省体校",
         "继续操作将该运动员从省体校转回原单位！\r\r更改后该运动员的所有操作权限均转移到原单位！\r\r请谨慎操作！\r\r"
         "是否继续更改？",
         "原县体校"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        show({{"unit", c.unit}});
        server().clearRequests();
        (page.get()->*c.move)(nullptr);  // declined
        // No answer was pushed, so the question counts as declined. It must have been asked all
        // the same.
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(DialogService::ShownTexts().last(), u8(c.question));
        DialogService::PushAnswer(DialogService::Yes);
        (page.get()->*c.move)(nullptr);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].keys(), kFilingKeys);
        // Both moves are filed as type 2, the same type as the form for changing the unit; only
        // the value tells them apart.
        EXPECT_EQ(sent()[0].value("requesttype"), "2");
        EXPECT_EQ(sent()[0].value("requestvalue"), c.value);
        EXPECT_EQ(reloads(), 1u);
    }
    // The last row left an athlete of 省体校 on display, so the way back is still open and only the
    // server refuses it.
    server().answerOnce(Role::Org, "Interface_Athlete_Request_Function", Reply::error(-1, "单位不符"), "requestnew");
    DialogService::PushAnswer(DialogService::Yes);
    page->mChangeOldUnitClick(nullptr);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("单位不符"));
}

// ---- the stored request ------------------------------------------------------------

TEST_F(AthleteEnrollRequestTest, TheStoredRequestOfEveryTypeUnderItsLabels)
{
    struct Field {
        const char* label;  // null: hidden
        const char* content;
    };
    // oldValue and newValue are what the record holds; the fields are what the page must make of
    // them. The kind starts with a space because it follows the athlete's name in the title.
    struct Case {
        const char *type, *oldValue, *newValue, *kind;
        Field first, second, third;
        const char* scoreType;  // null: the choice hidden
    };
    const Field none{nullptr, ""};
    // Types 3, 6 and 7 are split at "|", while 1 and 16 show the value whole. Empty parts keep
    // their place: 双计分||202612|50 gives no unit, the year cut to 2026 and the ratio 50. For type 8
    // the new value sets both texts, as the old one is "0" in both rows. Types 12 and 14 show the
    // identity number of the record and ignore the stored old value "x".
    const Case cases[] = {
        {"0", "田径", "游泳", " 转项申请", {"原项目", "田径"}, {"新项目", "游泳"}, none, nullptr},
        {"1", "示范县体育局", "示范市体校|2099", " 交流申请", {"原单位", "示范县体育局"}, {"新单位", "示范市体校|2099"},
         none, nullptr},
        {"2", "示范县体育局", "省体校", " 变更单位申请", {"原单位", "示范县体育局"}, {"新单位", "省体校"}, none, nullptr},
        {"3", "体育中心", "游泳馆|2025-12-31", " 训练地点申报", {"原训练地点", "体育中心"}, {"新训练地点", "游泳馆"},
         {"截止日期", "2025-12-31"}, nullptr},
        {"3", "体育中心", "游泳馆|", " 训练地点申报", {"原训练地点", "体育中心"}, {"新训练地点", "游泳馆"},
         {"截止日期", ""}, nullptr},
        {"4", "", "未办理", " 无身份证注册申请", {"身份证号", ""}, {"原因说明", "未办理"}, none, nullptr},
        {"5", "ZJ01", "遗失", " 注册证挂失补办申请", {"原注册证号", "ZJ01"}, {"原因说明", "遗失"}, none, nullptr},
        {"6", "", "GJ01|2024-01|2026-12", " 全国注册号登记申请", {"全国注册号", "GJ01"}, {"协议起始时间", "2024-01"},
         {"截止时间", "2026-12"}, nullptr},
        // An empty start month keeps the end month under its own label.
        {"6", "", "GJ01||2026-12", " 全国注册号登记申请", {"全国注册号", "GJ01"}, {"协议起始时间", ""},
         {"截止时间", "2026-12"}, nullptr},
        {"6", "", "GJ01", " 全国注册号登记申请", {"全国注册号", "GJ01"}, {"协议起始时间", ""}, {"截止时间", ""},
         nullptr},
        {"7", "", "双计分|示范市体校|2026|50", " 双计分或协议计分申请", {"双计单位", "示范市体校"}, {"计分比例%", "50"},
         {"截止年份", "2026"}, "双计分"},
        // An empty unit keeps the year and the ratio under theirs.
        {"7", "", "双计分||202612|50", " 双计分或协议计分申请", {"双计单位", ""}, {"计分比例%", "50"},
         {"截止年份", "2026"}, "双计分"},
        {"7", "", "协议计分|示范市体校", " 双计分或协议计分申请", {"双计单位", "示范市体校"}, {"计分比例%", ""},
         {"截止年份", ""}, "协议计分"},
        {"7", "", "a|b|c|d|e", " 双计分或协议计分申请", {"双计单位", "张三"}, {"计分比例%", ""}, {"截止年份", ""}, ""},
        {"8", "0", "0", " 变更省外户籍标志申请", {"原标志", "是省外户籍"}, {"新标志", "取消省外户籍"}, none, nullptr},
        {"8", "0", "1", " 变更省外户籍标志申请", {"原标志", "非省外户籍"}, {"新标志", "设置省外户籍"}, none, nullptr},
        {"9", "初一", "初二", " 修改学籍年级申请", {"原学籍年级", "初一"}, {"新学籍年级", "初二"}, none, nullptr},
        {"10", "", "到期", " 交流终止或到期返回申请", none, none, {"原因说明", "到期"}, nullptr},
        {"11", "", "终止", " 双计分或协议计分终止或到期取消申请", none, none, {"原因说明", "终止"}, nullptr},
        {"12", "x", "伤病", " 退役申请", {"身份证号", "110101200501010011"}, {"原因说明", "伤病"}, none, nullptr},
        {"13", "李卫东", "周文斌", " 变更教练申请", {"原教练", "李卫东"}, {"新教练", "周文斌"}, none, nullptr},
        {"14", "x", "升学", " 放弃注册资格申请", {"身份证号", "110101200501010011"}, {"原因说明", "升学"}, none,
         nullptr},
        {"15", "示范县体育局", "示范市体校", " 申请转换代表单位与协议单位", {"代表单位", "示范县体育局"},
         {"协议单位", "示范市体校"}, none, nullptr},
        {"16", "", "篮球|2024", " 第二项目注册申请", none, {"申请内容", "篮球|2024"}, none, nullptr},
        {"17", "东城区", "西城区", " 申请变更所属县区", {"原所属县区", "东城区"}, {"新所属县区", "西城区"}, none, nullptr},
        {"18", "初二", "初一", " 修改学籍年级申请", {"原学籍年级", "初二"}, {"新学籍年级", "初一"}, none, nullptr},
    };
    // Unlike the check of the new forms, this one compares the text of hidden fields too. They
    // must be empty, so text left over from an earlier request is found even where it cannot be
    // seen.
    auto checkField = [&](const char* labelName, const char* editName, const Field& f) {
        SCOPED_TRACE(editName);
        ASSERT_EQ(shownField(editName), f.label != nullptr);
        EXPECT_EQ(shownField(labelName), f.label != nullptr);
        EXPECT_EQ(text(editName), u8(f.content));
        if (f.label) {
            EXPECT_EQ(control<QLabel>(labelName)->text(), u8(f.label));
        }
    };
    // The types have to be in the box before a stored type 7 can select its own by name.
    scoreTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.newValue);
        // Another request filled the fields before: none of it stays.
        page->mScoreTypeClick(nullptr);
        // Any choice but none will do here; it has to be replaced or cleared when the stored
        // request is shown.
        page->cmbEnrollRequestType->setCurrentIndex(1);
        for (const char* name : {"edtOld", "edtNew", "edtYear"})
            edit(name)->setText(QStringLiteral("旧"));
        // State 2 is the waiting one, hence the ending 待审核 that is expected in each title.
        show({{"changedeclare", "2"}, {"changetype", c.type}, {"oldvalue", c.oldValue}, {"newvalue", c.newValue}});
        EXPECT_EQ(control<QLabel>("lbRequestTitle3")->text(), u8("张三") + u8(c.kind) + u8(" 待审核"));
        checkField("lbOld", "edtOld", c.first);
        checkField("lbNew", "edtNew", c.second);
        checkField("lbYear", "edtYear", c.third);
        EXPECT_EQ(shownField("cmbEnrollRequestType"), c.scoreType != nullptr);
        if (c.scoreType) {
            EXPECT_EQ(page->cmbEnrollRequestType->currentText(), u8(c.scoreType));
        }
        EXPECT_TRUE(page->plRequest2->isVisibleTo(page.get()));
        // The panel is visible but its input part is disabled, and without the submit button the
        // stored request can be read but not filed again.
        EXPECT_FALSE(page->plRequestInfo2->isEnabled());
        EXPECT_FALSE(offered("btnRequestApplying"));
    }
}

TEST_F(AthleteEnrollRequestTest, TheStateInTheTitleAndWhenNothingIsShown)
{
    // State 5 has no wording of its own, so the title ends after the kind of request.
    const std::pair<const char*, const char*> states[] = {
        {"2", " 待审核"}, {"3", " 已审核否决"}, {"4", " 已审核通过"}, {"5", ""}};
    for (auto [state, stateText] : states) {
        SCOPED_TRACE(state);
        show({{"changedeclare", state}, {"changetype", "0"}, {"oldvalue", "田径"}, {"newvalue", "游泳"}});
        EXPECT_EQ(control<QLabel>("lbRequestTitle3")->text(), u8("张三 转项申请") + u8(stateText));
    }
    // State 1 shows no request, even though the record carries a change type.
    show({{"changedeclare", "1"}, {"changetype", "0"}});
    EXPECT_FALSE(page->plRequest2->isVisibleTo(page.get()));
    // The registration review shows none.
    show({{"changedeclare", "2"}, {"changetype", "0"}}, 2);
    EXPECT_FALSE(page->plRequest2->isVisibleTo(page.get()));
}

TEST_F(AthleteEnrollRequestTest, TheReviewButtonsByRoleAndState)
{
    struct Case {
        int flag, power;
        const char *approveRight, *state;
        bool panel, approve, cancel, undo;
    };
    // Flag 22 with power 9 reviews without the extra right; flag 23 needs enablerequestapprove
    // "1". A reviewer can approve, reject or withdraw a waiting request, and can only cancel the
    // review once it is decided. Flags 20, 34 and 30 can do no more than withdraw, and only while
    // the request waits, so in states 3 and 4 their panel is gone.
    const Case cases[] = {
        {22, 9, "0", "2", true, true, false, true},   {22, 9, "0", "4", true, false, true, false},
        {22, 9, "0", "3", true, false, true, false},  {23, 1, "1", "2", true, true, false, true},
        {23, 1, "1", "4", true, false, true, false},  {23, 1, "0", "2", false, false, false, false},
        {22, 6, "0", "2", false, false, false, false}, {20, 1, "0", "2", true, false, false, true},
        {20, 1, "0", "4", false, false, false, false}, {34, 1, "0", "2", true, false, false, true},
        {30, 6, "0", "2", true, false, false, true},  {30, 5, "0", "2", false, false, false, false},
        {30, 9, "0", "3", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << "/" << c.power << " right " << c.approveRight << " state "
                                        << c.state);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        show({{"changedeclare", c.state}, {"changetype", "0"}, {"enablerequestapprove", c.approveRight}});
        EXPECT_EQ(page->plApproveButtons2->isVisibleTo(page.get()), c.panel);
        // The buttons of a hidden panel are not compared, as nobody can press them.
        if (!c.panel)
            continue;
        EXPECT_EQ(button("btnApproveOK2")->isEnabled(), c.approve);
        EXPECT_EQ(button("btnApproveFail2")->isEnabled(), c.approve);
        EXPECT_EQ(button("btnApproveCancel")->isEnabled(), c.cancel);
        EXPECT_EQ(button("btnRequestUndo")->isEnabled(), c.undo);
    }
    // The captions do not depend on the role, so one look after the loop is enough, even with the
    // panel hidden by the last row.
    EXPECT_EQ(button("btnApproveOK2")->text(), u8("审核通过"));
    EXPECT_EQ(button("btnApproveFail2")->text(), u8("审核否决"));
    EXPECT_EQ(button("btnApproveCancel")->text(), u8("取消审核"));
    EXPECT_EQ(button("btnRequestUndo")->text(), u8("撤销申请"));
}

// ---- reviews and withdrawing -----------------------------------------------------

class AthleteEnrollReviewTest : public AthleteEnrollRequestTest {
protected:
    // The review list of three ticked-capable athletes, the first on display.
    void list()
    {
        // show() has to come first: it opens the page and fills the list with its single athlete,
        // which is then replaced by the three rows.
        show({{"changedeclare", "2"}, {"changetype", "0"}}, 6);
        page->ListAthletes->clear();
        page->ListAthletes->setCheckMode(true);
        // The rows are named 名A1, 名A2 and 名A3, so a message can be traced to its athlete.
        for (const char* id : {"A1", "A2", "A3"})
            page->ListAthletes->AddItem(u8("名") + id, QString(),
                                        parsedJson((std::string(R"({"athleteid":")") + id + R"(","name":"名)" + id
                                                    + R"("})")
                                                       .c_str()));
        // A1 is current and no row is ticked. In this state a review acts on the athlete on
        // display; ticks turn it into a batch.
        page->ListAthletes->setCurrentRow(0);
        // Drops the requests made while the list was set up, so the tests count from zero.
        server().clearRequests();
    }
};

TEST_F(AthleteEnrollReviewTest, EachReviewOnTheAthleteOnDisplay)
{
    // Each handler is paired with the one value that differs in its request, the functitle.
    const std::pair<void (TFrmAthlete::*)(QObject*), const char*> commands[] = {
        {&TFrmAthlete::btnApproveOK2Click, "requestok"},
        {&TFrmAthlete::btnApproveFail2Click, "requestfail"},
        {&TFrmAthlete::btnApproveCancelClick, "requestcancel"},
    };
    for (auto [command, functitle] : commands) {
        SCOPED_TRACE(functitle);
        list();
        (page.get()->*command)(nullptr);
        // No answer was pushed and the request still went out: a single review asks nothing,
        // unlike a batch.
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].keys(), kReviewKeys);
        EXPECT_EQ(sent()[0].value("functitle"), functitle);
        EXPECT_EQ(sent()[0].value("athleteid"), "A1");
        EXPECT_EQ(sent()[0].value("remark"), "");
        EXPECT_EQ(reloads(), 1u);
        // Refused: the server's text alone, nothing reloaded.
        server().clearRequests();
        // Limited to this functitle and used once, so it meets the next press and nothing else.
        server().answerOnce(Role::Org, "Interface_Athlete_Request_Function", Reply::error(-2, "不是待审核状态"),
                            functitle);
        (page.get()->*command)(nullptr);
        EXPECT_EQ(DialogService::ShownTexts().last(), u8("不是待审核状态"));
        // After a refusal the record has not changed, so it is not fetched again.
        EXPECT_EQ(reloads(), 0u);
    }
    // No selected item: nothing.
    page->ListAthletes->setCurrentItem(nullptr);
    server().clearRequests();
    page->btnApproveOK2Click(nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(AthleteEnrollReviewTest, ABatchGoesOnPastAFailureAndReloadsButAfterRejection)
{
    struct Case {
        void (TFrmAthlete::*command)(QObject*);
        const char *functitle, *question, *failure;
        bool reloads;
    };
    // The rejection row alone expects no reload after the batch. The failure text follows the
    // athlete's name and ends in front of the server's reason.
    const Case cases[] = {
        {&TFrmAthlete::btnApproveOK2Click, "requestok", "是否审核通过所有勾选运动员申请？", "审核通过未成功！因为：\r\r",
         true},
        {&TFrmAthlete::btnApproveFail2Click, "requestfail", "是否审核否决所有勾选运动员申请？",
         "审核否决未成功！因为：\r\r", false},
        {&TFrmAthlete::btnApproveCancelClick, "requestcancel", "是否取消对所有勾选运动员业务申请的审核？",
         "审核取消未成功！因为：\r\r", true},
    };
    // Collect what the page reports through DM during a batch: one start, one end and a number for
    // each athlete done.
    std::vector<int> progress;
    int started = 0, ended = 0;
    DM->SetOnWorkStart([&] { ++started; });
    DM->SetOnWorkEnd([&] { ++ended; });
    DM->SetOnWorkProgress([&](int n) { progress.push_back(n); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.functitle);
        list();
        for (int i = 0; i < 3; ++i)
            page->ListAthletes->item(i)->setCheckState(Qt::Checked);
        // Declined: nothing sent, the ticks stay.
        (page.get()->*c.command)(nullptr);
        // The question is built from the command's own sentence and a warning that all three
        // share.
        const QString question = u8(c.question) + u8("\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？");
        EXPECT_EQ(DialogService::ShownTexts().last(), question);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(page->ListAthletes->item(2)->checkState(), Qt::Checked);

        DialogService::ClearShownTexts();
        progress.clear();
        // The declined run is wiped from the counters, so the numbers below belong to the
        // confirmed batch alone.
        started = ended = 0;
        // The second athlete's request is refused.
        for (Reply reply : {Reply::rows(JsonValue::array(), 8), Reply::error(-2, "已审核"),
                            Reply::rows(JsonValue::array(), 8)})
            server().answerOnce(Role::Org, "Interface_Athlete_Request_Function", std::move(reply));
        // The three queued answers are used in order: A1 passes, A2 is refused, A3 passes. The Yes
        // is for the question that comes before any of them.
        DialogService::PushAnswer(DialogService::Yes);
        (page.get()->*c.command)(nullptr);
        const auto walked = sent();
        // Three requests despite the refusal in the middle, so the batch did not stop at A2. Being
        // fatal, this check also guards the indexing below.
        ASSERT_EQ(walked.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(walked[i].keys(), kReviewKeys);
            EXPECT_EQ(walked[i].value("functitle"), c.functitle);
            // The list is walked from top to bottom: i = 0 gives A1 and i = 2 gives A3.
            EXPECT_EQ(walked[i].value("athleteid"), "A" + std::to_string(i + 1));
        }
        // Comparing the whole list shows that the two successes raised no message and that the
        // failure names its athlete.
        EXPECT_EQ(DialogService::ShownTexts(), QStringList({question, u8("名A2") + u8(c.failure) + u8("已审核")}));
        // The refused row loses its tick too, so pressing again does not repeat the batch.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page->ListAthletes->item(i)->checkState(), Qt::Unchecked);
        // The refused athlete's row keeps its old text, since nothing changed for it.
        EXPECT_EQ(page->ListAthletes->item(1)->text(), u8("名A2"));
        EXPECT_EQ(page->ProgressBar1->value(), 3);
        EXPECT_TRUE(page->ProgressBar1->isHidden());
        // The list must be usable and repainting again once the batch is over, also after a
        // failure on the way.
        EXPECT_TRUE(page->ListAthletes->isEnabled());
        EXPECT_TRUE(page->ListAthletes->updatesEnabled());
        // The refused athlete counts as done, otherwise the progress would stop short of 3.
        EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ended, 1);
        // One reload for the whole batch and not one for each athlete.
        EXPECT_EQ(reloads(), c.reloads ? 1u : 0u);
    }
    // The callbacks refer to local variables of this test, so they are taken off before those go
    // out of scope.
    DM->SetOnWorkStart(nullptr);
    DM->SetOnWorkEnd(nullptr);
    DM->SetOnWorkProgress(nullptr);
}

TEST_F(AthleteEnrollReviewTest, TicksPickingATemplateAndWithdrawingActOnTheAthleteOnDisplay)
{
    list();
    page->ListAthletes->item(2)->setCheckState(Qt::Checked);
    // In this mode ticks do not mean a batch: A3 is ticked, yet the request goes out for A1,
    // without a question, and the tick stays.
    page->TemplateChoiceMode = true;
    page->btnApproveOK2Click(nullptr);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].value("athleteid"), "A1");
    EXPECT_EQ(page->ListAthletes->item(2)->checkState(), Qt::Checked);

    // Withdrawing: no question, the athlete on display alone, ticks or not.
    page->TemplateChoiceMode = false;
    server().clearRequests();
    DialogService::ClearShownTexts();
    page->btnRequestUndoClick(nullptr);
    ASSERT_EQ(sent().size(), 1u);
    // Withdrawing sends the nine filing keys and not the shorter review set; requesttype is there
    // but empty.
    EXPECT_EQ(sent()[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "requesttype", "requestvalue", "remark",
                                                          "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(sent()[0].value("functitle"), "requestundo");
    EXPECT_EQ(sent()[0].value("athleteid"), "A1");
    EXPECT_EQ(sent()[0].value("requesttype"), "");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(reloads(), 1u);
    EXPECT_EQ(page->ListAthletes->item(2)->checkState(), Qt::Checked);
    server().answerOnce(Role::Org, "Interface_Athlete_Request_Function", Reply::error(-2, "已审核，不能撤销"),
                        "requestundo");
    page->btnRequestUndoClick(nullptr);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("已审核，不能撤销"));
    // Nobody on display: nothing.
    page->ClearAthletePanel();
    server().clearRequests();
    page->btnRequestUndoClick(nullptr);
    // Rejecting is tried together with withdrawing: both need an athlete on display and stay
    // silent without one.
    page->btnApproveFail2Click(nullptr);
    EXPECT_TRUE(sent().empty());
}

// ---- against the demo database ----------------------------------------------------

class AthleteEnrollRequestDemoTest : public AthleteDemoFixture {
protected:
    // Seeds the database for this class, with the script of stored requests after the ones for the
    // base data. The path is handed to the server, so the server and stored() work on the same
    // file.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                     {"demo.sql", "demo_games.sql", "demo_lists.sql", "demo_judge.sql", "demo_athlete.sql",
                                      "demo_staff.sql", "demo_athlete_enroll_requests.sql"}))
            << error;
        config.sqliteDatabase = database;
    }

    // Sets only the login. Each test opens the page itself, because the record list and the review
    // list need different arguments.
    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        DM->Login.orgtype = 1;
    }

    // Does what a user's click does: makes the row current and runs the click handler. If the id
    // is not in the list nothing is clicked, and the check at the end fails unless that athlete
    // was on display already.
    void choose(const char* athleteId)
    {
        for (int i = 0; i < page->ListAthletes->count(); ++i) {
            QListWidgetItem* item = page->ListAthletes->item(i);
            if (TDM::ListItemData(item, "athleteid") == QLatin1String(athleteId)) {
                page->ListAthletes->setCurrentItem(item);
                page->ListAthletesItemClick(page->ListAthletes, item);
                break;
            }
        }
        ASSERT_EQ(page->CurrentAthlete.athleteid, athleteId);
    }

    // The athlete id is bound as a parameter, but a column name cannot be, so it is joined into
    // the statement; pass fixed names only. No row gives an empty string.
    std::string stored(const char* athleteId, const char* column) const
    {
        const auto rows = devserver::demoQuery(database, std::string("select ") + column
                                                             + " as v from tbAthlete_Change where fGlid = ?1",
                                               {athleteId});
        return rows.empty() ? std::string() : rows.front().at("v");
    }

    QString title() const { return page->lbRequestTitle3->text(); }
};

TEST_F(AthleteEnrollRequestDemoTest, ARequestIsFiledShownWaitingApprovedAndItsReviewCancelled)
{
    open(22, 11, 3, true);
    choose("A00004");
    ASSERT_FALSE(page->btnRequest->isHidden());
    EXPECT_TRUE(page->mChangeUnit->isEnabled());
    page->mChangeEnrollSportClick(nullptr);
    // The form takes the old sport from the seeded record.
    EXPECT_EQ(page->edtOld->text(), u8("田径"));
    PageDrive::type(page->edtNew, u8("游泳"));
    PageDrive::click(page->btnRequestApplying);
    EXPECT_EQ(stored("A00004", "fChangeDeclare"), "2");
    // The page sends no old value, as kFilingKeys shows, so the server must have noted it from the
    // athlete's record.
    EXPECT_EQ(stored("A00004", "fOldValue"), "田径");
    EXPECT_TRUE(title().endsWith(u8(" 转项申请 待审核"))) << title().toStdString();
    EXPECT_EQ(page->edtNew->text(), u8("游泳"));
    // While a request waits, the button for a new one is gone.
    EXPECT_TRUE(page->btnRequest->isHidden());
    // A second request while one waits: the server's refusal.
    page->mUnitModifyClick(nullptr);
    PageDrive::type(page->edtNew, u8("示范市体校"));
    // The handler is called directly, so the refusal comes from the server's own rule and does not
    // rest on the hidden button.
    page->btnRequestApplyingClick(nullptr);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该运动员已有待审核的业务申请，不能再次申请！"));

    page->btnApproveOK2Click(nullptr);
    EXPECT_TRUE(title().endsWith(u8(" 已审核通过"))) << title().toStdString();
    // Approval carries the change out: the record's sport is now the requested one.
    EXPECT_EQ(page->CurrentAthlete.sport, u8("游泳"));
    EXPECT_TRUE(page->btnApproveCancel->isEnabled());
    EXPECT_FALSE(page->btnApproveOK2->isEnabled());
    page->btnApproveCancelClick(nullptr);
    EXPECT_TRUE(title().endsWith(u8(" 待审核"))) << title().toStdString();
    // Cancelling the review undoes the change as well. The sport is 田径 again, the value kept as
    // fOldValue.
    EXPECT_EQ(page->CurrentAthlete.sport, u8("田径"));
    // Withdrawing comes after the cancelling because only a waiting request can be withdrawn. With
    // it gone, the panel closes and the request button returns.
    page->btnRequestUndoClick(nullptr);
    EXPECT_FALSE(page->plRequest2->isVisibleTo(page.get()));
    EXPECT_FALSE(page->btnRequest->isHidden());
}

TEST_F(AthleteEnrollRequestDemoTest, TheReviewListApprovesATickedBatch)
{
    open(22, 11, 6, true);
    QStringList ids;
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        ids << TDM::ListItemData(page->ListAthletes->item(i), "athleteid");
    // The order is fixed here because the rows are ticked by index below: 0 is A00014, 1 is A00019
    // and 5 is A00049.
    EXPECT_EQ(ids, QStringList({"A00014", "A00019", "A00029", "A00034", "A00044", "A00049"}));
    ASSERT_TRUE(page->ListAthletes->checkMode());
    choose("A00029");
    // The national number stored with an empty start month keeps the end month under its label.
    EXPECT_EQ(page->edtOld->text(), u8("GJ2024001"));
    EXPECT_EQ(page->edtNew->text(), QString());
    EXPECT_EQ(page->edtYear->text(), u8("2026-12"));
    for (int i : {0, 1, 5})  // the second is approved already: refused, named, unticked
        page->ListAthletes->item(i)->setCheckState(Qt::Checked);
    DialogService::PushAnswer(DialogService::Yes);
    page->btnApproveOK2Click(nullptr);
    EXPECT_EQ(stored("A00014", "fChangeDeclare"), "4");
    EXPECT_EQ(stored("A00049", "fChangeDeclare"), "4");
    // A00044 was not ticked, so its rejected state has to survive the batch.
    EXPECT_EQ(stored("A00044", "fChangeDeclare"), "3");
    // The row's text up to the first tab is the name that opens the failure message. The batch
    // reached row 5 after this refusal, as the stored state of A00049 shows.
    EXPECT_TRUE(DialogService::ShownTexts().last().startsWith(page->ListAthletes->item(1)->text().section('\t', 0, 0)
                                                              + u8("审核通过未成功！因为：")))
        << DialogService::ShownTexts().last().toStdString();
    // No tick is left, neither on the approved rows nor on the refused one.
    EXPECT_TRUE(page->ListAthletes->checkedItems().isEmpty());
}
