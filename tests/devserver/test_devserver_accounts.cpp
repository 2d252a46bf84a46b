// The stand-in's accounts as the client meets them: each demo account of a
// unit logs in through the login window and asks every list of people its
// pages ask, and none holds another unit's people; an account whose row names
// no unit sees nobody; an account registered through the window's
// "新用户注册" signs in and sees nobody until a manager passes it.
#include "MainWindowTestSupport.h"

#include "DemoMethods.h"
#include "DialogService.h"
#include "ComboEdit.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "RightClickTestSupport.h"
#include "UForm_Entry.h"
#include "UForm_Personal.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

struct UnitAccount {
    const char* mobile;
    QCheckBox* TLoginForm::*role;  // nullptr: the account's first role
    int userflag;
    const char* unit;
};

// Types as the user does; a text beyond Latin-1 arrives as one committed
// input, as from an input method.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->clear();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        QTest::keyClicks(field, text);
        return;
    }
    QKeyEvent commit(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &commit);
}

// "新用户注册" filled in as a user fills it: the user type, the fields, then
// "注册"; a unit and a sport only where the type asks for them.
void registerThroughTheWindow(TLoginForm* form, const char* type, const char* mobile, const char* unit,
                              const char* sport = nullptr)
{
    QTest::mouseClick(form->lbRegNew, Qt::LeftButton);
    ASSERT_TRUE(form->Reg_Layout->isVisible());
    form->cmbStaffType->setCurrentIndex(form->cmbStaffType->findText(QString::fromUtf8(type)));
    typeInto(form->edtUserID, mobile);
    typeInto(form->edtVerifyCode, "4321");
    typeInto(form->edtUserName, "郭明");
    typeInto(form->edtIDCard, "110101198805060017");
    typeInto(form->edtPassWord, "qx7Lm9Tz");
    typeInto(form->edtPassWord2, "qx7Lm9Tz");
    typeInto(form->edtOrgKey1, "示范市");
    typeInto(form->edtUserUnit, QString::fromUtf8(unit));
    if (sport)
        typeInto(form->edtUserSport, QString::fromUtf8(sport));
    QTest::mouseClick(form->btnUserReg, Qt::LeftButton);
}

// Every demo login of a unit's role, with the unit its staff record names.
const UnitAccount kUnitAccounts[] = {
    {"13800000002", nullptr, 30, "示范市体育运动学校"},
    {"13800000002", &TLoginForm::chkAsCoach, 23, "示范市体育运动学校"},
    {"13800000003", nullptr, 20, "示范市第一中学"},
    {"13800000003", &TLoginForm::chkAsJudge, 27, "示范市第一中学"},
    {"13800000004", nullptr, 30, "示范市体育运动学校"},
    {"13800000005", nullptr, 20, "示范市体育运动学校"},
    {"13800000007", nullptr, 20, "示范市第二中学"},
};

void PrintTo(const UnitAccount& account, std::ostream* out) { *out << account.mobile << " as " << account.userflag; }

class AccountListsTest : public DemoAccountTest {
protected:
    void logInAs(const char* mobile, QCheckBox* TLoginForm::*role)
    {
        if (role)
            (login.get()->*role)->setChecked(true);
        logIn(mobile);
    }

    // A request with the session keys every page sends first.
    static JsonValue sessionRequest(const char* functype, const char* title)
    {
        const LoginRecord& l = DM->Login;
        JsonValue request = JsonValue::object();
        request.add("orgid", l.orgid);
        request.add("userid", l.userid);
        request.add("mstaffid", l.staffid);
        request.add("functionpass", l.functionpass);
        request.add("functype", functype);
        request.add("functitle", title);
        return request;
    }

    // The "unit" of each row of a list, or the error text when none came.
    static QStringList unitsOf(const char* method, const JsonValue& request)
    {
        const JsonValue* rows = DM->CallOrg(QString::fromUtf8(method), QString(), &request);
        if (!rows)
            return {QStringLiteral("error: ") + DM->CallErrorText()};
        QStringList units;
        for (int i = 0; i < DM->RowCount(rows); ++i)
            units << DM->ValueText(rows, i, QStringLiteral("unit"));
        return units;
    }

    // The item of a list whose data key holds the value, clicked as a user clicks it.
    static void clickItemWhere(TItemListView* list, const char* key, const char* value)
    {
        int row = -1;
        for (int i = 0; i < list->count(); ++i)
            if (TDM::ListItemData(list->item(i), key) == QLatin1String(value))
                row = i;
        ASSERT_GE(row, 0) << key << "=" << value;
        list->scrollToItem(list->item(row));
        leftClickItem(list, list->model()->index(row, 0));
    }

    // 示范市第一届运动会 → 田径 of the entry function the button opens, as the
    // account opens it: the names its list shows, in order.
    void entryListShown(const char* functionButton, TItemListView* TFrmEntry::*list, QStringList& shown)
    {
        press(functionButton);
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
        const int game = entry->cmbEntryGame->findText(QStringLiteral("示范市第一届运动会"));
        ASSERT_GE(game, 0);
        PageDrive::chooseItem(entry->cmbEntryGame, game);
        ASSERT_NO_FATAL_FAILURE(clickItemWhere(entry->ListSports, "sportid", "TJ"));
        const TItemListView* people = entry->*list;
        for (int i = 0; i < people->count(); ++i)
            shown << people->item(i)->text().section(QLatin1Char('\t'), 0, 0);
    }

    struct PeopleList {
        const char* name;
        const char* method;
        JsonValue request;
    };

    // The lists of people the unit's pages ask: the athlete register, the
    // staff register by type, and the demo game's entry athletes, team staff
    // and judges of 田径.
    static std::vector<PeopleList> peopleLists()
    {
        std::vector<PeopleList> lists;
        JsonValue athletes = sessionRequest("0", "athletelist");
        athletes.add("gameid", "0");
        lists.push_back({"athlete register", "Interface_Athlete_Info_Function", athletes});
        for (const char* type : {"0", "23", "27"}) {
            JsonValue staff = sessionRequest("0", "stafflist");
            staff.add("stafftype", type);
            staff.add("status", "-1");
            lists.push_back({type[0] == '0' ? "user accounts" : type[1] == '3' ? "coaches" : "judges",
                             "Interface_Staff_Function", staff});
        }
        JsonValue entryAthletes = sessionRequest("2", "athletelist");
        entryAthletes.add("gameid", "1");
        entryAthletes.add("sportid", "TJ");
        lists.push_back({"entry athletes", "Interface_Entry_Function", entryAthletes});
        for (const char* judges : {"0", "10"}) {
            JsonValue staff = sessionRequest("12", "stafflist");
            staff.add("gameid", "1");
            staff.add("sportid", "TJ");
            staff.add("queryflag", "1");
            staff.add("judgeflag", judges);
            lists.push_back({judges[0] == '0' ? "entry staff" : "entry judges", "Interface_Entry_Function", staff});
        }
        return lists;
    }
};

class UnitAccountListsTest : public AccountListsTest, public ::testing::WithParamInterface<UnitAccount> {};

TEST_P(UnitAccountListsTest, EveryPeopleListHoldsOnlyTheAccountsUnit)
{
    const UnitAccount& account = GetParam();
    ASSERT_NO_FATAL_FAILURE(logInAs(account.mobile, account.role));
    ASSERT_EQ(DM->Login.userflag, account.userflag);
    EXPECT_EQ(DM->Login.unit, QString::fromUtf8(account.unit));
    int rows = 0;
    for (const PeopleList& list : peopleLists()) {
        const QStringList units = unitsOf(list.method, list.request);
        rows += units.size();
        for (const QString& unit : units)
            EXPECT_EQ(unit, QString::fromUtf8(account.unit)) << list.name;
    }
    EXPECT_GT(rows, 0);

    // A person of another unit, asked by id, is no person of the account's.
    JsonValue other = sessionRequest("12", "staffinfo");
    other.add("gameid", "1");
    other.add("sportid", "TJ");
    other.add("staffid", std::string_view(account.unit) == "示范市第二中学" ? "T0001" : "T0002");
    EXPECT_EQ(unitsOf("Interface_Entry_Function", other), QStringList{"error: 没有找到该人员！"});
}

INSTANTIATE_TEST_SUITE_P(DemoUnits, UnitAccountListsTest, ::testing::ValuesIn(kUnitAccounts),
                         [](const auto& info) {
                             return std::string("m") + info.param.mobile + "_" + std::to_string(info.param.userflag);
                         });

TEST_F(AccountListsTest, TheSecondSchoolSeesItsOwnPeopleAndTheManagerEveryUnits)
{
    ASSERT_NO_FATAL_FAILURE(logIn("13800000007"));
    const auto lists = peopleLists();
    ASSERT_EQ(lists.size(), 7u);
    EXPECT_EQ(unitsOf(lists[4].method, lists[4].request).size(), 2);
    JsonValue own = sessionRequest("12", "staffinfo");
    own.add("gameid", "1");
    own.add("sportid", "TJ");
    own.add("staffid", "T0002");
    const JsonValue* person = DM->CallOrg(QStringLiteral("Interface_Entry_Function"), QString(), &own);
    ASSERT_EQ(DM->RowCount(person), 1);
    EXPECT_EQ(DM->ValueText(person, 0, QStringLiteral("name")), "吴晓梅");
    EXPECT_EQ(DM->ValueText(person, 0, QStringLiteral("idcard")), "110101198507210044");

    // The same process, the manager next: every unit's athletes of the sport.
    ASSERT_NO_FATAL_FAILURE(logOut());
    login->edtuser->lineEdit()->clear();
    login->edtpwd->clear();
    ASSERT_NO_FATAL_FAILURE(logIn("13800000001"));
    JsonValue all = sessionRequest("2", "athletelist");
    all.add("gameid", "1");
    all.add("sportid", "TJ");
    QStringList units = unitsOf("Interface_Entry_Function", all);
    units.removeDuplicates();
    units.sort();
    EXPECT_EQ(units, QStringList({"示范市体育运动学校", "示范市第一中学", "示范市第二中学"}));
}

// 工作人员报名 → 示范市第一届运动会 → 田径, as each declaring unit opens it:
// its own unit's team staff, none of the other school's.
TEST_F(AccountListsTest, TheStaffEntryListOfEachSchoolHoldsItsOwnStaff)
{
    struct Case {
        const char* mobile;
        QStringList staff;  // the list's people, in order
    } cases[] = {
        {"13800000003", {"周立新"}},
        {"13800000007", {"吴晓梅"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobile);
        login->edtuser->lineEdit()->clear();
        login->edtpwd->clear();
        ASSERT_NO_FATAL_FAILURE(logIn(c.mobile));
        QStringList shown;
        ASSERT_NO_FATAL_FAILURE(entryListShown("btnStaff_Entry", &TFrmEntry::ListStaffs, shown));
        EXPECT_EQ(shown, c.staff);
        ASSERT_NO_FATAL_FAILURE(logOut());
    }
}

// A declaring unit registers through "新用户注册", is put into the login
// field, signs in with its own password while its record waits for review,
// and its lists hold nobody of another unit; the number cannot register twice.
TEST_F(AccountListsTest, AnAccountRegisteredThroughTheWindowSignsIn)
{
    auto registerAs = [&](const char* mobile) {
        registerThroughTheWindow(login.get(), "申报单位用户", mobile, "示范市第九中学");
    };
    ASSERT_NO_FATAL_FAILURE(registerAs("13900000099"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_FALSE(login->Reg_Layout->isVisible());
    EXPECT_EQ(login->edtuser->currentText(), "13900000099");

    QTest::keyClicks(login->edtpwd, "qx7Lm9Tz");
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    ASSERT_FALSE(login->isVisible()) << DialogService::ShownTexts().join("|").toStdString();
    EXPECT_EQ(DM->Login.userid, "13900000099");
    EXPECT_EQ(DM->Login.name, "郭明");
    EXPECT_EQ(DM->Login.unit, "示范市第九中学");
    // Until a manager passes the record the account holds no role's rights.
    EXPECT_EQ(DM->Login.ownuserflag, 20);
    EXPECT_EQ(DM->Login.userflag, 0);
    for (const PeopleList& list : peopleLists())
        for (const QString& unit : unitsOf(list.method, list.request))
            EXPECT_EQ(unit, "示范市第九中学") << list.name;

    // The number is an account now: a second registration is refused.
    ASSERT_NO_FATAL_FAILURE(logOut());
    DialogService::ClearShownTexts();
    ASSERT_NO_FATAL_FAILURE(registerAs("13900000099"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"该手机号码已注册！"});
    EXPECT_TRUE(login->Reg_Layout->isVisible());
}

// A unit's account whose staff row names no unit is of no unit: every list
// it asks holds nobody, never the organisation's people.
TEST_F(AccountListsTest, AUnitAccountWhoseRowNamesNoUnitSeesNobody)
{
    const struct {
        const char* mobile;
        QCheckBox* TLoginForm::*role;
        const char* staffId;
        const char* unit;  // what the row holds, as SQL
    } cases[] = {
        {"13800000007", nullptr, "S0509", "''"},
        {"13800000004", nullptr, "S0004", "null"},
        {"13800000002", &TLoginForm::chkAsCoach, "S0002", "''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mobile);
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database,
                                                    std::string("update Info_Staff set Unit = ") + c.unit +
                                                        " where OrgID = 'DEMO01' and StaffID = '" + c.staffId + "';",
                                                    &error))
            << error;
        login->edtuser->lineEdit()->clear();
        login->edtpwd->clear();
        ASSERT_NO_FATAL_FAILURE(logInAs(c.mobile, c.role));
        EXPECT_TRUE(DM->Login.unit.isEmpty());
        for (const PeopleList& list : peopleLists())
            EXPECT_EQ(unitsOf(list.method, list.request), QStringList()) << list.name;
        ASSERT_NO_FATAL_FAILURE(logOut());
    }
}

// A coach registered through "新用户注册" names the unit it typed: until a
// manager passes the account in "新用户审核" it sees nobody, its entry page
// as every list; passed, it sees that unit's people.
TEST_F(AccountListsTest, ARegisteredCoachSeesNobodyUntilAManagerPassesIt)
{
    ASSERT_NO_FATAL_FAILURE(registerThroughTheWindow(login.get(), "教练用户", "13900000098", "示范市第一中学", "田径"));
    ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
    login->edtuser->lineEdit()->clear();
    ASSERT_NO_FATAL_FAILURE(logIn("13900000098", "qx7Lm9Tz"));
    ASSERT_EQ(DM->Login.userflag, 23);
    EXPECT_EQ(DM->Login.unit, "示范市第一中学");
    QStringList shown;
    ASSERT_NO_FATAL_FAILURE(entryListShown("btnAthlete_Entry", &TFrmEntry::ListAthletes, shown));
    EXPECT_EQ(shown, QStringList());
    for (const PeopleList& list : peopleLists())
        EXPECT_EQ(unitsOf(list.method, list.request), QStringList()) << list.name;
    ASSERT_NO_FATAL_FAILURE(logOut());

    login->edtuser->lineEdit()->clear();
    login->edtpwd->clear();
    ASSERT_NO_FATAL_FAILURE(logIn("13800000001"));
    press("btnUser_Approve");
    ASSERT_EQ(window->CurrentLayout, staff->LayoutForm);
    ASSERT_NO_FATAL_FAILURE(clickItemWhere(staff->ListAthletes, "staffid", "U13900000098"));
    ASSERT_TRUE(staff->btnApproveOK->isVisible());
    QTest::mouseClick(staff->btnApproveOK, Qt::LeftButton);
    EXPECT_TRUE(staff->btnApproveOK->isHidden()) << DialogService::ShownTexts().join("|").toStdString();
    ASSERT_NO_FATAL_FAILURE(logOut());

    login->edtuser->lineEdit()->clear();
    login->edtpwd->clear();
    ASSERT_NO_FATAL_FAILURE(logIn("13900000098", "qx7Lm9Tz"));
    shown.clear();
    ASSERT_NO_FATAL_FAILURE(entryListShown("btnAthlete_Entry", &TFrmEntry::ListAthletes, shown));
    EXPECT_EQ(shown, QStringList({"陈一鸣【甲组】", "孙浩然【甲组】"}));
    int rows = 0;
    for (const PeopleList& list : peopleLists()) {
        const QStringList units = unitsOf(list.method, list.request);
        rows += units.size();
        for (const QString& unit : units)
            EXPECT_EQ(unit, "示范市第一中学") << list.name;
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
