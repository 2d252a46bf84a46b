// The record shown: the read request, the fields, lines and visibility, the
// action bar, the photo kinds, and replies with missing or odd keys.
#include "StaffTestSupport.h"

#include "ComboEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The bar's offered buttons, left to right, with their x positions.
std::string offered(TFrmStaff& page)
{
    // Gathers the direct child buttons that are not hidden. isHidden reads a button's own state,
    // so the result does not depend on the page being on screen.
    QList<QPushButton*> buttons;
    for (QPushButton* b : page.plFunc_Athlete->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden())
            buttons << b;
    // findChildren returns the buttons in child order, which need not be their order on the bar,
    // so they are sorted by position before the names are joined.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    std::string out;
    // Each entry is name@x, separated by one space, for example "btnModify_Staff@10 btnFunc@100".
    // A bar with nothing offered gives an empty string, which the failed read test relies on.
    for (QPushButton* b : buttons)
        out += (out.empty() ? "" : " ") + b->objectName().toStdString() + "@" + std::to_string(b->x());
    return out;
}

// Takes the rows as JSON text, so that a case can leave a key out, set it to null or give it
// letters.
devserver::Reply recordReply(const char* json)
{
    return devserver::Reply::rows(parsedJson(json), 8);
}

}  // namespace

class StaffRecordTest : public StaffTest {};

TEST_F(StaffRecordTest, ReadRequestByMode)
{
    // In these rows functype follows the staff type, "2" for 23 and "1" for the others, while
    // entryflag follows the mode: "0" for 1 and 7, "1" for 10, "9" for 0 and 9.
    const struct {
        int mode, type;
        const char* functype;
        const char* entryflag;
    } cases[] = {{1, 23, "2", "0"}, {10, 26, "1", "1"}, {0, -35, "1", "9"}, {9, 30, "1", "9"}, {7, 23, "2", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.type, c.mode, false);
        // Opening the page may send requests of its own, so the record is cleared just before the
        // call under test.
        server().clearRequests();
        page->ShowStaff("S0002");
        std::vector<devserver::RecordedRequest> reads;
        // A record read is told from other calls to the same interface by its empty functitle.
        // Exactly one must remain, and the assertion after the loop stops the test before reads[0]
        // could be out of range.
        for (const auto& r : server().requests("Interface_Staff_Function"))
            if (r.value("functitle").empty())
                reads.push_back(r);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(keysOf(reads[0]), "functype orgid userid mstaffid functionpass staffid entryflag");
        EXPECT_EQ(reads[0].value("functype"), c.functype);
        EXPECT_EQ(reads[0].value("entryflag"), c.entryflag);
    }
}

TEST_F(StaffRecordTest, AReadWithoutARowShowsNoStaffId)
{
    // A record is shown first, so that the empty id at the end proves two things: S0002 did not
    // stay behind, and the requested S0003 was not taken over without a row to back it.
    open(23, 1, false);
    page->ShowStaff("S0002");
    EXPECT_EQ(page->ShownStaffId, "S0002");
    // This reply succeeds but holds an empty array, unlike the error reply in
    // FailedReadLeavesTheClearedPanel.
    server().answerOnce(devserver::Role::Org, "Interface_Staff_Function",
                        devserver::Reply::rows(JsonValue::array(), 8));
    page->ShowStaff("S0003");
    EXPECT_EQ(page->ShownStaffId, "");
}

TEST_F(StaffRecordTest, CoachRecordFillsFieldsLinesAndBar)
{
    open(23, 1, false);
    page->PhotoTitleStaffType = -1;  // as a list query leaves it
    page->ShowStaff("S0002");
    EXPECT_EQ(page->edtName_Staff->text(), u8("李卫东"));
    EXPECT_EQ(page->ShownName, u8("李卫东"));
    EXPECT_EQ(page->edtIDCard_Staff->text(), "110101198207210034");
    EXPECT_EQ(page->cmbUnit_Staff->currentText(), u8("示范市体育运动学校"));
    EXPECT_EQ(page->cmbSport_Staff->currentText(), u8("田径"));
    EXPECT_EQ(page->edtGender->text(), u8("男"));
    EXPECT_EQ(page->edtGraduateTime->text(), "2004-07");
    EXPECT_EQ(page->cmbCoachType->currentText(), u8("体育运动学校教练"));
    EXPECT_TRUE(page->lbPostCode->isEnabled());
    EXPECT_EQ(page->lbStatus_Staff->text(), u8("注册状态：待审核||审核状态：待审核"));
    EXPECT_EQ(page->lbSavedUser->text(), u8("登录账户：13800000002照片状态:无照片"));
    EXPECT_EQ(page->lbSchool->text(), u8("示范市体育运动学校"));
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));
    EXPECT_EQ(page->cmbPhotoTitles->count(), 2);
    // The ids stand beside the two titles in the combo, and the index of -1 below means that none
    // is chosen yet.
    EXPECT_EQ(page->PhotoIdList, QStringList({"20", "22"}));
    EXPECT_EQ(page->cmbPhotoTitles->currentIndex(), -1);
    // Modify, the linked data, the declaration undo and review, the report and the reset.
    EXPECT_EQ(offered(*page), "btnModify_Staff@10 btnFunc@100 btnDeclareCancel@190 btnApproveOK@280 "
                              "btnApproveFail@370 btnReport@460 btnInitPassword@550 btnLoginType@663");
    // The permission to modify and the state of the fields are separate: the record may be
    // modified, yet its name stays read-only and its unit disabled.
    EXPECT_TRUE(page->ModifyAllowed);
    EXPECT_FALSE(page->btnPhotoTake->isHidden());
    // Read-only until a command opens it.
    EXPECT_TRUE(page->edtName_Staff->isReadOnly());
    EXPECT_FALSE(page->cmbUnit_Staff->isEnabled());
}

TEST_F(StaffRecordTest, StatusLineAndCoachFieldsByMode)
{
    open(27, 8, false);
    page->ShowStaff("S0003");
    EXPECT_TRUE(page->lbStatus_Staff->text().isEmpty());
    EXPECT_EQ(page->edtJudgeCardNo->text(), "CJ2010-0031");
    EXPECT_EQ(page->edtShirtSize->currentText(), "M");
    EXPECT_EQ(page->edtEmail2->text(), page->edtEmail->text());
    EXPECT_EQ(page->cmbCoachClass->currentText(), u8("国家级"));
    // Offered buttons close up from the left: with five on the bar they stand at 10, 100, 190, 280
    // and 370, with no gap for hidden ones.
    EXPECT_EQ(offered(*page), "btnModify_Staff@10 btnJudgeResume@100 btnFunc@190 btnApproveUndo@280 btnReport@370");
    open(30, 9, false);
    page->ShowStaff("S0002");
    // Mode 9 leaves the coach layout's fields as the clearing left them.
    EXPECT_TRUE(page->edtGraduateTime->text().isEmpty());
    EXPECT_EQ(page->lbStatus_Staff->text(), u8("账户状态：正常用户"));
}

TEST_F(StaffRecordTest, MissingAndOddKeys)
{
    // The expected coach type is a combo index. With stafftype "23", a coachtypeint of "12" ends
    // at index 9 and a missing one at 0. In the first row stafftype is missing, so the type still
    // becomes 23 but the "3" is ignored and the index is -1.
    const struct {
        const char* what;
        const char* row;
        int type;
        int coachType;   // -1 none
        bool foreign;
        int userPower;
        bool modify;
    } cases[] = {
        {"empty staff type counts as a coach, not for the coach type", R"([{"staffid":"X1","name":"甲","coachtypeint":"3"}])",
         23, -1, false, 0, false},
        {"a coach type above 9 takes the tenth", R"([{"staffid":"X1","stafftype":"23","coachtypeint":"12"}])", 23, 9,
         false, 0, false},
        {"foreign 2 ticks, modify flag 1, no coach type is the first", R"([{"staffid":"X1","stafftype":"23","isforeign":"2","enablemodify":"1"}])", 23,
         0, true, 0, true},
        {"letters count as 0 or 23", R"([{"staffid":"X1","stafftype":"ab","isforeign":"x","userpower":"y","enablemodify":"z"}])",
         23, -1, false, 0, false},
        {"nulls read as empty", R"([{"staffid":"X1","stafftype":null,"userpower":"7","isforeign":"0"}])", 23, -1, false, 7,
         false},
    };
    open(23, 1, false);
    // Ten coach types, so that the tenth exists.
    for (int i = page->cmbCoachType->count(); i < 10; ++i)
        page->cmbCoachType->addItem(QString::number(i));
    // The page is opened once, so a case starts from what the one before it left. After the third
    // has ticked the foreign box and allowed modifying, the fourth must bring both back to false
    // and the coach type from 0 to -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server().answerOnce(devserver::Role::Org, "Interface_Staff_Function", recordReply(c.row));
        page->ShowStaff("X1");
        EXPECT_EQ(page->ShownStaffType, c.type);
        EXPECT_EQ(page->cmbCoachType->currentIndex(), c.coachType);
        EXPECT_EQ(page->chkIsForeign->isChecked(), c.foreign);
        EXPECT_EQ(page->ShownUserPower, c.userPower);
        EXPECT_EQ(page->ModifyAllowed, c.modify);
        EXPECT_EQ(page->ShownStaffId, "X1");
    }
}

TEST_F(StaffRecordTest, AnOwnedCopyOfTheReplyFillsThePanel)
{
    // A loader answering rows with the record's key names must not change the fields.
    signIn(22, 9);
    open(-35, 0, false);
    // Given with answer, not answerOnce, and tied to "staffsports", so the record's own read still
    // gets the demo data. The row repeats keys such as name, unit and photostatus: if it replaced
    // the record's reply halfway through, the name would read 别人.
    server().answer(devserver::Role::Org, "Interface_Staff_Function",
                    recordReply(R"([{"sportname":"游泳","name":"别人","unit":"别处","photostatus":"有"}])"),
                    "staffsports");
    server().answerSql(devserver::Role::Org, "Info_Unit_Declare",
                       recordReply(R"([{"fUnitName":"x","fUnitName_Declare":"y","name":"别人","photostatus":"有"}])"));
    page->ShowStaff("S0002");
    EXPECT_EQ(page->edtName_Staff->text(), u8("李卫东"));
    EXPECT_EQ(page->ShownUnit, u8("示范市体育运动学校"));
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));
    // One entry matches the single row of the canned sports reply.
    EXPECT_EQ(page->ListSports->count(), 1);
}

TEST_F(StaffRecordTest, FailedReadLeavesTheClearedPanel)
{
    open(23, 1, false);
    // A successful read fills the panel first; otherwise the empty fields below could simply be
    // those of a page that never showed anyone.
    page->ShowStaff("S0002");
    server().answerOnce(devserver::Role::Org, "Interface_Staff_Function", devserver::Reply::error(-3, "读取失败"));
    // Earlier dialog texts are dropped, so the list compared below holds just what this failed
    // read reports.
    DialogService::ClearShownTexts();
    page->ShowStaff("S0002");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("读取失败")});
    EXPECT_TRUE(page->edtName_Staff->text().isEmpty());
    EXPECT_TRUE(page->ShownStaffId.isEmpty());
    EXPECT_EQ(offered(*page), "");
    EXPECT_TRUE(page->edtName_Staff->isReadOnly());
}

TEST_F(StaffRecordTest, AccountLinesAndSchoolRelease)
{
    signIn(22, 9);
    open(-35, 0, false);
    page->ShowStaff("S0501");
    // A manager sees the unit's credit code; the account gets its modify offer from the role.
    EXPECT_EQ(page->lbSchool->text(), "91110101MA00001X1");
    EXPECT_EQ(page->lbStatus_Staff->text(), u8("账户状态：正常用户"));
    // Unlike the coach's line in CoachRecordFillsFieldsLinesAndBar, an account's line ends after
    // the login name, with no photo status.
    EXPECT_EQ(page->lbSavedUser->text(), u8("登录账户：13800000501"));
    page->ShowStaff("S0504");
    // btnLoginType stands at 663 here as it does on the coach's bar, although the button before it
    // is at 380 here and at 550 there. It does not close up with the others.
    EXPECT_EQ(offered(*page), "btnModify_Staff@10 btnApproveUndo@100 btnReport@190 btnInitPassword@280 "
                              "btnSchoolCancel@380 btnLoginType@663");
}

// The record's unit and sport fields by its staff type: every row, the
// session's power on both sides of 9 for the unit types.
TEST_F(StaffRecordTest, UnitAndSportFieldsByStaffType)
{
    // An empty string and nullptr differ here: types 25 and 29 show both fields but leave them
    // blank, though the reply carries a unit and a sport. Type 30 hides its unit field when the
    // unit is empty. Types 20, 24 and 34 gain the sport field when the power goes from 8 to 9.
    const struct {
        int type, power;
        const char* unit;
        const char* shownUnit;   // the unit field's text, nullptr hidden
        const char* shownSport;  // the sport field's text, nullptr hidden
    } rows[] = {
        {22, 8, "示范市体育局", "示范市体育局", "田径"}, {23, 8, "示范市体育局", "示范市体育局", "田径"},
        {26, 8, "示范市体育局", "示范市体育局", "田径"}, {27, 8, "示范市体育局", "示范市体育局", "田径"},
        {20, 8, "示范市体育局", "示范市体育局", nullptr}, {20, 9, "示范市体育局", "示范市体育局", "田径"},
        {24, 8, "示范市体育局", "示范市体育局", nullptr}, {24, 9, "示范市体育局", "示范市体育局", "田径"},
        {34, 8, "示范市体育局", "示范市体育局", nullptr}, {34, 9, "示范市体育局", "示范市体育局", "田径"},
        {30, 9, "示范市体育局", "示范市体育局", nullptr}, {30, 9, "", nullptr, nullptr},
        {31, 9, "示范市体育局", "示范市体育局", nullptr}, {32, 9, "示范市体育局", "示范市体育局", nullptr},
        {33, 9, "示范市体育局", "示范市体育局", nullptr}, {25, 9, "示范市体育局", "", ""},
        {29, 8, "示范市体育局", "", ""},
    };
    // The same table is run on both pages, so the expected fields depend on the record and the
    // session's power, not on which of these two modes is open.
    const struct {
        int mode, type;
    } pages[] = {{0, -35}, {10, 26}};
    for (const auto& p : pages)
        for (const auto& r : rows) {
            SCOPED_TRACE(QStringLiteral("mode %1, type %2, session power %3, unit '%4'")
                             .arg(QString::number(p.mode), QString::number(r.type), QString::number(r.power),
                                  u8(r.unit))
                             .toStdString());
            // The session's power is set before the page opens, and the page is opened afresh for
            // each row, so nothing carries over from the previous power.
            signIn(22, r.power);
            open(p.type, p.mode, false);
            page->chkOnlyOK->setChecked(false);
            PageDrive::click(page->btnQuery);
            // The record is opened by clicking the first list entry, so an empty list has to stop
            // the test here.
            ASSERT_GT(page->ListAthletes->count(), 0);
            const QString row = QStringLiteral(R"([{"staffid":"X1","stafftype":"%1","unit":"%2","sport":"田径"}])")
                                    .arg(QString::number(r.type), u8(r.unit));
            // Queued after the query and right before the click, so that the query cannot use up
            // the one-time reply.
            server().answerOnce(devserver::Role::Org, "Interface_Staff_Function",
                                recordReply(row.toUtf8().constData()));
            clickItem(page->ListAthletes, page->ListAthletes->item(0));
            // The clicked person does not matter. The id X1 comes from the canned row, so it
            // confirms that the fields checked next were filled from that row.
            ASSERT_EQ(page->ShownStaffId, "X1");
            EXPECT_EQ(page->cmbUnit_Staff->isHidden(), r.shownUnit == nullptr);
            EXPECT_EQ(page->lbUnit_Staff->isHidden(), r.shownUnit == nullptr);
            // A hidden field has no expected text, and nullptr must not reach u8, so the text is
            // compared only for a shown field.
            if (r.shownUnit) {
                EXPECT_EQ(page->cmbUnit_Staff->currentText(), u8(r.shownUnit));
            }
            EXPECT_EQ(page->cmbSport_Staff->isHidden(), r.shownSport == nullptr);
            EXPECT_EQ(page->lbSport_Staff->isHidden(), r.shownSport == nullptr);
            if (r.shownSport) {
                EXPECT_EQ(page->cmbSport_Staff->currentText(), u8(r.shownSport));
            }
        }
}
