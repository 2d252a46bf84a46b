// The staff query: the request built from the context and the query bar, its
// refusals, the list it fills, the item click and the list's search field.
#include "StaffTestSupport.h"

#include "ComboEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

struct BuilderCase {
    const char* what;
    int mode, type;
    bool own;
    const char* name;
    const char* unit;   // typed into the unit box
    const char* box;    // "todo", "fail", "ok", "" none, "-" as the layout left them
    const char* power;  // the power filter's item, "" none
    const char* school;
    const char* addon;
    int sessionPower;
    const char* userType;  // the user-type item chosen, "" none
    // expected
    const char* keys;
    const char* queryaddon;  // "-" absent
    const char* stafftype;
    const char* status;
    const char* workmode;
};

const char* kHead = "functype functitle orgid userid mstaffid functionpass stafftype status gameid workmode";

}  // namespace

class StaffQueryTest : public StaffTest {};

TEST_F(StaffQueryTest, RequestTable)
{
    const BuilderCase cases[] = {
        {"own record only", 1, 23, true, "张三", "a'b", "-", "", "", "h", 9, "",
         "queryaddon", " a.staffid='a''b' ", "23", "-1", "1"},
        {"coach list, typed unit, add-on", 1, 23, false, "", "a'b", "-", "", "", "a.fHint='x'", 9, "",
         "addon unit queryaddon", " 1=1 ", "23", "-1", "1"},
        {"review, no box", 7, 23, false, "", "", "", "", "", "h", 9, "",
         "addon queryaddon", " 1=1  and a.EnrollStatus>=2 ", "23", "-1", "7"},
        {"review, to do", 8, 27, false, "", "", "todo", "", "", "h", 9, "",
         "addon queryaddon", " 1=1  and a.EnrollStatus=2 ", "27", "-1", "8"},
        {"review, failed", 7, 23, false, "", "", "fail", "", "", "h", 9, "",
         "addon queryaddon", " 1=1  and a.EnrollStatus=3 ", "23", "-1", "7"},
        {"new accounts, power, school", 0, -40, false, "", "", "-", "管理员", "S'1", "", 9, "",
         "queryaddon", " 1=1  and a.Status=2  and OrgUserPower=9  and a.OrgSchoolID='S''1' ", "-40", "2", "9"},
        {"accounts, OK box, power 2", 0, -35, false, "", "", "-", "授权赛事管理", "", "", 9, "",
         "queryaddon", " 1=1  and a.Status=4  and OrgUserPower=2 ", "-35", "-1", "9"},
        {"accounts, one letter keeps the fragments", 0, -35, false, "z", "", "fail", "资料员", "", "", 9, "",
         "name queryaddon", " 1=1  and a.Status=3  and OrgUserPower=2 ", "-35", "-1", "9"},
        {"accounts, name by a manager", 0, -35, false, "张三", "", "-", "管理员", "S'1", "x", 99, "",
         "name schoolid queryaddon", " Status in (2,4) ", "-35", "-1", "9"},
        {"accounts, name above power 99", 0, -40, false, "张三", "", "-", "", "", "", 100, "",
         "name", "-", "-40", "2", "9"},
        {"own school users by name", 9, 30, false, "张三", "", "", "", "S'1", "", 9, "",
         "name schoolid queryaddon", " Status in (2,4) ", "30", "-1", "9"},
        {"a chosen user type", 0, -35, false, "", "", "-", "所有权限", "", "", 9, "教练用户",
         "queryaddon", " 1=1  and a.Status=4 ", "23", "-1", "9"},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        DM->Login.userpower = c.sessionPower;
        page->SetStaffContextAt(22, "a'b", c.type, c.mode, QString::fromUtf8(c.addon), false, c.own, -1);
        page->OpenStaffPage();
        page->SetStaffSchool(QString::fromUtf8(c.school), QString());
        page->edtName_Search->setText(u8(c.name));
        page->cmbUnit->setCurrentIndex(-1);
        page->cmbUnit->setEditText(u8(c.unit));
        page->cmbSport->setCurrentIndex(-1);
        page->cmbSport->setEditText(QString());
        if (QLatin1String(c.box) != QLatin1String("-")) {
            page->chkOnlyToDo->setChecked(QLatin1String(c.box) == QLatin1String("todo"));
            page->chkOnlyFail->setChecked(QLatin1String(c.box) == QLatin1String("fail"));
            page->chkOnlyOK->setChecked(QLatin1String(c.box) == QLatin1String("ok"));
        }
        page->cmbUserPower->setCurrentIndex(page->cmbUserPower->findText(u8(c.power)));
        page->cmbUserType->setCurrentIndex(page->cmbUserType->findText(u8(c.userType)));
        QString refusal;
        const JsonValue request = page->StaffListRequest(refusal);
        ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        std::string keys;
        for (std::size_t i = 0; i < request.size(); ++i)
            keys += (keys.empty() ? "" : " ") + request.keyAt(i);
        EXPECT_EQ(keys, std::string(kHead) + " " + c.keys);
        auto value = [&](const char* key) {
            const JsonValue* v = request.find(key);
            return v ? v->valueText() : std::string("-");
        };
        EXPECT_EQ(value("queryaddon"), c.queryaddon);
        EXPECT_EQ(value("stafftype"), c.stafftype);
        EXPECT_EQ(value("status"), c.status);
        EXPECT_EQ(value("workmode"), c.workmode);
        EXPECT_EQ(value("gameid"), "0");
        if (request.find("addon")) {
            EXPECT_EQ(value("addon"), c.addon);
        }
        if (request.find("unit")) {
            EXPECT_EQ(value("unit"), c.unit);
        }
        if (request.find("schoolid")) {
            EXPECT_EQ(value("schoolid"), "S'1");
        }
    }
}

TEST_F(StaffQueryTest, RefusalsSendNothing)
{
    open(23, 1, false);
    server().clearRequests();
    page->StaffType = 0;
    page->RunStaffQuery();
    page->StaffType = 23;
    // A manager's coach list needs a unit or a sport chosen; a typed unit is no choice.
    page->cmbUnit->setEditText(u8("示范市第一中学"));
    page->RunStaffQuery();
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList({u8("查询类别不明确，不能查询！\r\r请从有效的功能入口进入！"), u8("请先选择单位或项目！")}));
    EXPECT_TRUE(titled("Interface_Staff_Function", "stafflist").empty());
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    EXPECT_EQ(titled("Interface_Staff_Function", "stafflist").size(), 1u);
}

TEST_F(StaffQueryTest, ListItemsCountAndFirstRecord)
{
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    // Part of a name finds the one coach so named.
    page->edtName_Search->setText(u8("志勇"));
    PageDrive::click(page->btnQuery);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：1 人"));
    EXPECT_TRUE(page->edtName_Search->text().isEmpty());
    ASSERT_EQ(page->ListAthletes->count(), 1);
    {
        // Another function empties the list, and its count with it.
        open(26, 10, false);
        EXPECT_EQ(page->ListAthletes->count(), 0);
        EXPECT_TRUE(page->lbAthleteCounts->text().isEmpty());
        open(23, 1, false);
        page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
        PageDrive::click(page->btnQuery);
        ASSERT_EQ(page->ListAthletes->count(), 3);
    }
    QListWidgetItem* first = page->ListAthletes->item(0);
    EXPECT_EQ(first->text(), u8("李卫东\t待审核"));
    EXPECT_EQ(TDM::ListItemDetail(first), u8("示范市体育运动学校\t田径"));
    for (const char* key : {"staffid", "name", "stafftype", "unit", "sport", "idcard", "statusint"})
        EXPECT_FALSE(TDM::ListItemData(first, key).isEmpty()) << key;
    EXPECT_EQ(TDM::ListItemData(first, "stafftype"), "23");
    EXPECT_EQ(page->ShownStaffId, "S0002");
    EXPECT_EQ(page->edtName_Staff->text(), u8("李卫东"));
    EXPECT_EQ(page->PhotoTitleStaffType, -1);

    // The list's own search filters without asking the server.
    server().clearRequests();
    PageDrive::type(page->ListAthletes->searchEdit(), u8("何"));
    EXPECT_EQ(page->ListAthletes->shownCount(), 1);
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(StaffQueryTest, AccountItemsCarryRoleMarksAndSchoolDetails)
{
    open(-35, 0, false, -2);
    ASSERT_GT(page->ListAthletes->count(), 0);
    QListWidgetItem* school = listed("S0504");
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->text(), u8("体校管理员\t正常用户【体校管理用户】"));
    EXPECT_EQ(TDM::ListItemDetail(school), u8("示范市体育运动学校\t"));
    QListWidgetItem* unit = listed("S0501");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), u8("示范市第一中学\t正常用户【注册单位用户】"));
}

TEST_F(StaffQueryTest, FailedQueryEmptiesTheListAndKeepsTheFilters)
{
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    ASSERT_GT(page->ListAthletes->count(), 0);
    server().answerOnce(devserver::Role::Org, "Interface_Staff_Function", devserver::Reply::error(-5, "查询失败"),
                        "stafflist");
    page->edtName_Search->setText(u8("李"));
    DialogService::ClearShownTexts();
    page->RunStaffQuery();
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_TRUE(page->lbAthleteCounts->text().isEmpty());
    EXPECT_EQ(page->edtName_Search->text(), u8("李"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("查询失败")});
}

TEST_F(StaffQueryTest, NameEnterRunsTheQueryAndDoubleClicksClear)
{
    open(23, 1, false);
    server().clearRequests();
    PageDrive::type(page->edtName_Search, u8("李卫东"));
    PageDrive::pressEnter(page->edtName_Search);
    EXPECT_EQ(titled("Interface_Staff_Function", "stafflist").size(), 1u);
    page->cmbSport->setCurrentIndex(0);
    QTest::mouseDClick(page->cmbSport->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(page->cmbSport->currentIndex(), -1);
    EXPECT_TRUE(page->cmbSport->currentText().isEmpty());
    page->chkOnlyToDo->setChecked(true);
    page->chkOnlyOK->setChecked(true);
    EXPECT_FALSE(page->chkOnlyToDo->isChecked());
}

TEST_F(StaffQueryTest, JudgeResumeClickLoadsTheSportsJudgeLists)
{
    open(27, 23, true);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    ASSERT_GT(page->ListAthletes->count(), 0);
    auto duties = titled("Interface_Entry_Function", "judgedutylist");
    ASSERT_EQ(duties.size(), 1u);
    EXPECT_EQ(keysOf(duties[0]), "orgid userid mstaffid functionpass sport funcmode functitle");
    EXPECT_EQ(duties[0].value("sport"), "田径");
    EXPECT_EQ(titled("Interface_Coach_Function", "gamelist").size(), 1u);
    EXPECT_EQ(page->cmbJudgeDuty->count(), 2);
    EXPECT_EQ(page->JudgeDutyIdList.size(), 2);
    EXPECT_EQ(page->cmbJudgeDuty->currentIndex(), -1);
    EXPECT_TRUE(page->btnAdd_Judge->isEnabled());
    EXPECT_FALSE(page->plResumeEntry_Judge->isEnabled());
    // Another judge of the same sport asks for nothing again.
    if (page->ListAthletes->count() > 1) {
        clickItem(page->ListAthletes, page->ListAthletes->item(1));
        EXPECT_EQ(titled("Interface_Entry_Function", "judgedutylist").size(), 1u);
    }
}

TEST_F(StaffQueryTest, FunctionGroupIsSentWhenItsPopupCloses)
{
    open(-35, 0, false, -2);
    show("S0501");
    server().clearRequests();
    PageDrive::chooseItem(page->cmbStaff_GroupNo, 3);
    ASSERT_TRUE(waitUntil([&] { return !titled("Interface_Staff_Function", "setgroupno").empty(); }, 2000));
    const auto sent = titled("Interface_Staff_Function", "setgroupno")[0];
    EXPECT_EQ(keysOf(sent), "orgid userid mstaffid staffid functionpass groupno functitle");
    EXPECT_EQ(sent.value("groupno"), "3");
    EXPECT_EQ(sent.value("staffid"), "S0501");
}
