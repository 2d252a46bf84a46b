// The login window driven as a user drives it, against the stand-in's
// central platform: the request, the refusals, the session record, the
// hand-over, the saved defaults and the logos.
#include "LoginTestSupport.h"

#include "DemoMethods.h"
#include "SecretStore.h"
#include "UForm_Home.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using devserver::Reply;
using devserver::Role;

namespace {

using Keys = std::vector<std::string>;

// ASSERT_TRUE can stand only in a function returning void, and when it fails it leaves this
// helper, not the calling test. WriteOnly truncates an existing file, and the QFile destructor
// flushes and closes it, so the bytes are on disk when the helper returns.
void writeFileForTest(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds one login answer as a JSON object. The extra text goes straight before the closing brace,
// so it must start with a comma, as in ,"coachgroup":"G1". It suits new keys but cannot change one
// the row already has, because the first of two equal keys is the one read. The text PORT stays in
// the row until answerLogin replaces it.
std::string loginRow(const std::string& extra = "")
{
    return R"({"orgid":"DEMO01","orgname":"示范市体育局","serverip":"127.0.0.1","serverport":"PORT",)"
           R"("userid":"13800000001","staffid":"S0001","systemname":"示范平台","functionpass":"FP1",)"
           R"("userflag":"22","statusint":"4","userpower":"9","name":"王建国","enrollyear":"2024","orgfunctype":"2")" +
           extra + "}";
}

}  // namespace

class LoginTest : public LoginWindowTest {
protected:
    // Sets the central platform's reply to later login requests. The row is wrapped in brackets
    // because the answer is a list of rows, and PORT becomes the port the organisation server got
    // in this run, so that the client's later organisation calls reach the test server.
    void answerLogin(const std::string& row)
    {
        std::string text = row;
        const auto at = text.find("PORT");
        // A row without a port has nothing to replace, and replace() at npos would throw.
        // MissingKeysAndBadNumbersNeverHalfFillTheRecord relies on such a row passing through
        // unchanged.
        if (at != std::string::npos)
            text.replace(at, 4, portText(Role::Org).toStdString());
        server().answer(Role::Central, "Interface_User_Login", Reply::rows(parsedJson("[" + text + "]"), 8));
    }

    // Clears before typing, since the window keeps its texts between the cases of a loop and key
    // clicks would add to them. The organisation key is set as text because it can be Chinese,
    // which keyClicks cannot send key by key. Leaving the argument out empties the key of an
    // earlier case.
    void typeLogin(const QString& user, const QString& password, const QString& orgKey = QString())
    {
        form->edtuser->setEditText(QString());
        QTest::keyClicks(form->edtuser->lineEdit(), user);
        form->edtpwd->clear();
        QTest::keyClicks(form->edtpwd, password);
        form->edtOrgKey->setEditText(orgKey);
    }

    // The tests look at the window, DM->Login and the recorded requests right after this call
    // without waiting, so they count on the whole login having run by the time the click returns.
    void clickLogin() { QTest::mouseClick(form->btnLogin, Qt::LeftButton); }

    // A check box takes clicks on its indicator and text, not its whole width.
    static void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    // Gives the latest login request, because a loop over cases leaves the earlier ones in the
    // server's record. The empty optional means no login was sent. The request is copied into the
    // result, so it outlives the local list.
    std::optional<devserver::RecordedRequest> loginRequest()
    {
        const auto all = server().requests("Interface_User_Login");
        if (all.empty())
            return std::nullopt;
        return all.back();
    }

};

// Checks which keys a login sends and in which order, since the key lists are compared as vectors.
// The optional keys orgkey, orgid and stafftype must be absent when they have no value, not sent
// empty.
TEST_F(LoginTest, RequestFromFieldsAndRoleBoxes)
{
    answerLogin(loginRow());
    struct Case {
        const char* name;
        QString user, password, orgKey, startOrgId;
        // Pointers to members let the table name the boxes, and the loop then applies them to the
        // form of the running test.
        std::vector<QCheckBox* TLoginForm::*> checked;
        Keys keys;
        const char* staffType;
        const char* orgKeySent;
        const char* orgIdSent;
    };
    // A typed organisation key beats the start organisation: with both given, orgkey is sent and
    // orgid is not, and with the start id alone orgid carries 020. For two checked boxes the
    // window's own order decides: chkAsOrg is set first in the table, yet the code sent is 20, the
    // one the declaring unit has in SessionRecordByRoleBranch.
    const Case cases[] = {
        {"plain", " 13800000001 ", " abc123 ", "", "", {}, {"userid", "passmode", "password", "ostitle"}, "", "", ""},
        {"key and start id", "13800000001", "abc123", " 示范市 ", "020", {}, {"userid", "passmode", "password", "ostitle", "orgkey"}, "", "示范市", ""},
        {"start id only", "13800000001", "abc123", "", "020", {}, {"userid", "passmode", "password", "ostitle", "orgid"}, "", "", "020"},
        {"first box in order wins", "13800000001", "abc123", "", "", {&TLoginForm::chkAsOrg, &TLoginForm::chkAsDeclare},
         {"userid", "passmode", "password", "ostitle", "stafftype"}, "20", "", ""},
        {"coach", "13800000001", "abc123", "", "", {&TLoginForm::chkAsCoach, &TLoginForm::chkAsJudge},
         {"userid", "passmode", "password", "ostitle", "stafftype"}, "23", "", ""},
        {"school", "13800000001", "abc123", "", "", {&TLoginForm::chkAsSchool}, {"userid", "passmode", "password", "ostitle", "stafftype"}, "30", "", ""},
    };
    for (const Case& c : cases) {
        // The login of the previous case hid the window. Showing it again also unchecks the role
        // boxes, so a case starts without the boxes of the one before.
        form->show();
        DM->StartOrgId = c.startOrgId;
        typeLogin(c.user, c.password, c.orgKey);
        for (auto member : c.checked)
            (form.get()->*member)->setChecked(true);  // checked by the program: no exclusion
        clickLogin();
        const auto req = loginRequest();
        ASSERT_TRUE(req) << c.name;
        EXPECT_EQ(req->keys(), c.keys) << c.name;
        // The first case types the id with blanks around it and the others without, yet the same
        // encoded value is expected, so trimming has to come before encoding. The password digest
        // below is tested the same way.
        EXPECT_EQ(req->value("userid"), "MTM4MDAwMDAwMDE=") << c.name;
        EXPECT_EQ(req->value("passmode"), "7");
        EXPECT_EQ(QString::fromStdString(req->value("password")), TInterfaceFunc::Md5Hex("abc123", true)) << c.name;
        EXPECT_EQ(req->value("ostitle"), "WIN32-V-9.0.2024.0401");
        // The table uses "" for a key that is not sent, so this and the next two checks rest on
        // value() giving an empty text for an absent key. The key list above is what tells absent
        // from empty.
        EXPECT_EQ(req->value("stafftype"), c.staffType) << c.name;
        EXPECT_EQ(req->value("orgkey"), c.orgKeySent) << c.name;
        EXPECT_EQ(req->value("orgid"), c.orgIdSent) << c.name;
        EXPECT_EQ(req->mode, 2);
        EXPECT_EQ(req->role, Role::Central);
    }
}

// The user name is checked before the password: with both empty only the user name's message
// appears. A field holding nothing but blanks counts as empty.
TEST_F(LoginTest, EmptyFieldsSendNothing)
{
    struct Case {
        QString user, password;
        QStringList shown;
    } cases[] = {
        {"", "", {"请输入登录用户名！"}},
        {"   ", "abc", {"请输入登录用户名！"}},
        {"13800000001", "  ", {"请输入登录密码！"}},
    };
    for (const Case& c : cases) {
        // The shown texts pile up until they are cleared, and the check below compares the whole
        // list, so a message left from the previous case would fail this one.
        DialogService::ClearShownTexts();
        typeLogin(c.user, c.password);
        clickLogin();
        EXPECT_EQ(DialogService::ShownTexts(), c.shown);
    }
    // One check after the loop covers the three cases, because the request record is not cleared
    // between them.
    EXPECT_FALSE(loginRequest());
    EXPECT_TRUE(form->isVisible());
}

// Shows how the answer's code picks the reaction. With -134 the password panel opens and no dialog
// appears, with -95 the upgrade advice is added to the server's text, and -82 shows the server's
// text as it came. The login window stays and the main window does not appear.
TEST_F(LoginTest, RefusalsKeepTheWindow)
{
    struct Case {
        int code;
        QStringList shown;
        bool passwordPanel;
    } cases[] = {
        {-134, {}, true},
        {-95, {"客户端版本过低\r\r通常可点击“新版本在线升级”进行升级。\r\r如果在线升级失败，可下载安装包重新安装。"}, false},
        {-82, {"客户端版本过低"}, false},
    };
    for (const Case& c : cases) {
        // The -134 case opens the panel, and the cases after it expect it closed, so it has to be
        // hidden before each attempt.
        form->plChangePass->hide();
        DialogService::ClearShownTexts();
        server().answer(Role::Central, "Interface_User_Login", Reply::error(c.code, "客户端版本过低"));
        typeLogin("13800000001", "abc123");
        clickLogin();
        EXPECT_EQ(DialogService::ShownTexts(), c.shown) << c.code;
        EXPECT_EQ(form->plChangePass->isVisible(), c.passwordPanel) << c.code;
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(NewMainForm->isVisible());
        // The user id is in the session record even though the login was refused.
        EXPECT_EQ(DM->Login.userid, "13800000001");
    }
}

// Checks what the session record takes from the answer for different roles. ownuserflag keeps the
// role as the server sent it, while userflag is the one in force: role 20 with status 3 gives 0
// and 20, with status 4 it gives 20 in both, and role 23 is kept even at status 2. Role 21 leaves
// the name empty.
TEST_F(LoginTest, SessionRecordByRoleBranch)
{
    struct Case {
        const char* name;
        // Starts with a comma in the form loginRow takes, but here it must override keys of the
        // row, so it is moved to the front. For role 21 the comma and the row's opening brace are
        // dropped, giving {"userflag":"21","orgid":"DEMO01" and so on, and the later "22" is not
        // read.
        std::string extra;
        int userflag, ownuserflag;
        const char* staffName;
        bool mainOrgFunction, schoolFunctions;
    } cases[] = {
        {"review manager", "", 22, 22, "王建国", false, false},
        {"role 21 skips the role block", R"(,"userflag":"21")", 21, 21, "", false, false},
        {"coach kept below status 4", R"(,"userflag":"23","statusint":"2")", 23, 23, "王建国", false, false},
        {"declaring unit dropped below 4", R"(,"userflag":"20","statusint":"3")", 0, 20, "王建国", false, false},
        {"declaring unit kept at 4", R"(,"userflag":"20","statusint":"4")", 20, 20, "王建国", false, false},
        {"results organisation", R"(,"orgfunctype":"6")", 22, 22, "王建国", true, true},
        {"other function type", R"(,"orgfunctype":"2")", 22, 22, "王建国", false, false},
    };
    for (const Case& c : cases) {
        form->show();
        // The first of two equal keys is the one read, so the case's keys go first.
        answerLogin(c.extra.empty() ? loginRow() : "{" + c.extra.substr(1) + "," + loginRow().substr(1));
        typeLogin("13800000001", "abc123");
        clickLogin();
        // The other checks make no sense without a finished login, so the test stops here and
        // prints the dialogs that explain why the window stayed.
        ASSERT_FALSE(form->isVisible()) << c.name << DialogService::ShownTexts().join("|").toStdString();
        const LoginRecord& r = DM->Login;
        EXPECT_EQ(r.userflag, c.userflag) << c.name;
        EXPECT_EQ(r.ownuserflag, c.ownuserflag) << c.name;
        EXPECT_EQ(r.name, c.staffName) << c.name;
        EXPECT_EQ(r.MainOrgFunction, c.mainOrgFunction) << c.name;
        EXPECT_EQ(r.SchoolFunctionsOn, c.schoolFunctions) << c.name;
        EXPECT_EQ(r.orgid, "DEMO01");
        EXPECT_EQ(r.accountstaffid, "S0001");
        // The title is the answer's systemname followed by 云终端. Without a systemname only that
        // ending is left, as the next test shows.
        EXPECT_EQ(r.AppTitle, "示范平台云终端");
        EXPECT_TRUE(r.UserCentreReload);
        EXPECT_EQ(r.serverporttext, portText(Role::Org));
        // The organisation server's address and the session ids must reach the interface client as
        // well as the record, since the client holds its own copies for later requests.
        EXPECT_EQ(DM->InterfaceClient->GetOrgServerHost(), "127.0.0.1");
        EXPECT_EQ(DM->InterfaceClient->GetOrgServerPort(), portText(Role::Org));
        EXPECT_EQ(DM->InterfaceClient->GetSessionOrgId(), "DEMO01");
        EXPECT_EQ(DM->InterfaceClient->GetSessionStaffId(), "S0001");
        EXPECT_TRUE(NewMainForm->isVisible());
        // Hidden again so that the next case's visibility check proves its own hand-over and not
        // this one.
        NewMainForm->hide();
    }
}

// A sparse answer must still give a complete record: an absent number, an empty text and a text
// that is no number, such as "x" or "abc", end as 0, and the login goes through. Values that can
// be read, such as isschoolcoach "1", are still taken.
TEST_F(LoginTest, MissingKeysAndBadNumbersNeverHalfFillTheRecord)
{
    answerLogin(R"({"orgid":"DEMO01","serverip":"127.0.0.1","userflag":"23","statusint":"x","isschoolcoach":"1",)"
                R"("schooladminmode":"","coachtype":"abc","functionpass":"FP"})");
    typeLogin("13800000001", "abc123");
    clickLogin();
    ASSERT_FALSE(form->isVisible());
    const LoginRecord& r = DM->Login;
    EXPECT_EQ(r.serverport, 6818);  // no port in the answer keeps the default
    EXPECT_EQ(r.serverporttext, "6818");
    // An absent function type becomes 0, and 0 switches both organisation functions on, as type 6
    // does in SessionRecordByRoleBranch, where type 2 leaves them off.
    EXPECT_EQ(r.orgfunctype, 0);
    EXPECT_TRUE(r.MainOrgFunction);
    EXPECT_TRUE(r.SchoolFunctionsOn);
    EXPECT_EQ(r.statusint, 0);
    EXPECT_EQ(r.coachtype, 0);
    EXPECT_TRUE(r.isschoolcoach);
    EXPECT_EQ(r.schooladminmode, 0);
    EXPECT_EQ(r.AppTitle, "云终端");
    EXPECT_EQ(r.functionpass, "FP");
    EXPECT_EQ(r.secondaryplatform, false);
}

// Logs in twice in one process. The first answer fills fields the second one lacks, so whatever of
// them survives would be the first user's rights showing up in the second user's session.
TEST_F(LoginTest, SecondLoginStartsFromAResetRecord)
{
    answerLogin(loginRow(R"(,"isschoolcoach":"1","schooladminmode":"2","coachgroup":"G1","orguserid":"U7")"));
    typeLogin("13800000001", "abc123");
    clickLogin();
    // Proves that the first login really set these fields. Without it the empty values expected
    // below could pass with no reset at all.
    ASSERT_EQ(DM->Login.functionpass, "FP1");
    ASSERT_EQ(DM->Login.schooladminmode, 2);

    // Logout shows the login window again; the next user has no role block.
    NewMainForm->hide();
    form->show();
    answerLogin(R"({"orgid":"DEMO02","serverip":"127.0.0.1","serverport":"PORT","userid":"13900000002","staffid":"S9","userflag":"0"})");
    typeLogin("13900000002", "xyz789");
    clickLogin();
    const LoginRecord& r = DM->Login;
    EXPECT_EQ(r.orgid, "DEMO02");
    EXPECT_EQ(r.functionpass, "");
    EXPECT_EQ(r.schooladminmode, 0);
    EXPECT_EQ(r.coachgroup, "");
    EXPECT_EQ(r.orguserid, "");
    EXPECT_EQ(r.userpower, 0);
    // The interface client keeps its own function pass, so resetting the record alone would not be
    // enough.
    EXPECT_EQ(DM->InterfaceClient->GetSessionFunctionPass(), "");
}

// Only the value "1" of fastfunc leads to the papers: the function list is hidden and the hint is
// filled. Another number, a text or an empty value gives the ordinary main window.
TEST_F(LoginTest, HandOverByFastfunc)
{
    struct Case {
        const char* fastfunc;
        bool papers;
    } cases[] = {{"1", true}, {"2", false}, {"x", false}, {"", false}};
    for (const Case& c : cases) {
        form->show();
        // The main window lives through all the cases. After the "1" case its hint is filled and
        // its list hidden, while the "2" case expects neither, so both are put back before each
        // login.
        NewMainForm->UnitPapersHint.clear();
        NewMainForm->ApplyMenuRights();
        answerLogin(loginRow(std::string(R"(,"fastfunc":")") + c.fastfunc + R"(","fastaddon":"单位资料")"));
        typeLogin("13800000001", "abc123");
        clickLogin();
        EXPECT_EQ(NewMainForm->FunctionListHidden, c.papers) << c.fastfunc;
        EXPECT_EQ(NewMainForm->UnitPapersHint.isEmpty(), !c.papers) << c.fastfunc;
        EXPECT_TRUE(NewMainForm->isVisible());
        NewMainForm->hide();
    }
}

TEST_F(LoginTest, SavedDefaultsAndTheFieldsOnShow)
{
    answerLogin(loginRow());
    // A real click is needed, because setting the box from code leaves DM->SaveUserPass alone, as
    // the end of this test shows.
    clickBox(form->chkSaveUserPass);
    EXPECT_EQ(DM->SaveUserPass, 1);
    typeLogin(" 13800000001 ", "abc123");
    clickLogin();
    // What is saved is the encoded id, without the blanks typed around it, and the digest of the
    // password, never the password itself. The current organisation comes from the answer's orgid.
    EXPECT_EQ(DM->Saved_UserID, "MTM4MDAwMDAwMDE=");
    EXPECT_EQ(DM->Saved_Password, TInterfaceFunc::Md5Hex("abc123", true));
    EXPECT_EQ(DM->CurOrgID, "DEMO01");

    NewMainForm->hide();
    form->show();
    // Showing the window again turns the saved id back into the plain, trimmed one.
    EXPECT_EQ(form->edtuser->currentText(), "13800000001");
    EXPECT_EQ(form->edtpwd->text(), "");  // the digest never comes back
    for (QCheckBox* box : {form->chkAsCoach, form->chkAsOrg})
        EXPECT_FALSE(box->isChecked());

    // A box set from code does not reach the option.
    form->chkSaveUserPass->setChecked(false);
    EXPECT_EQ(DM->SaveUserPass, 1);
}

TEST_F(LoginTest, RoleBoxesExcludeEachOtherOnlyWhenTheUserChecks)
{
    // Both boxes are checked before the exclusion is armed, so that the user's click further down
    // has two boxes to clear.
    form->chkAsCoach->setChecked(true);
    form->chkAsJudge->setChecked(true);  // program: both stay
    EXPECT_TRUE(form->chkAsCoach->isChecked());
    // The user's focus arms the exclusion (the offscreen platform gives no
    // window focus, so the focus event is sent as the platform would).
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(form->chkAsGame, &focus);
    clickBox(form->chkAsGame);
    EXPECT_TRUE(form->chkAsGame->isChecked());
    EXPECT_FALSE(form->chkAsCoach->isChecked());
    EXPECT_FALSE(form->chkAsJudge->isChecked());
    // Showing the window unchecks the role boxes, so a role chosen for one login does not carry
    // over to the next.
    form->hide();
    form->show();
    EXPECT_FALSE(form->chkAsGame->isChecked());
}

// The first login leads to the organisation the program already knows and needs only the missing
// logo. The second starts from another organisation, so both files count as foreign and are
// fetched, existing or not.
TEST_F(LoginTest, LogosOfAnotherOrganisationAreFetchedAgain)
{
    const QString p1 = filePath("Quorvane.png");
    const QString p2 = filePath("Quorvane_Left.png");
    DM->ProgramFolder = folder.path();
    Reply logo = Reply::rows(parsedJson(R"([{"photo":"iVBORw0KGgo=","addon":""}])"), 8);
    // The logos are asked of the organisation server, which the client can reach only through the
    // port that answerLogin put into the row.
    server().answer(Role::Org, "Interface_Game_Info_Func", logo, "orglogo");

    DM->CurOrgID = "DEMO01";
    // Only the first of the two files exists, so the single request expected below, phototype 3,
    // belongs to the second file, and phototype 2 to the first.
    writeFileForTest(p1, "old1");
    answerLogin(loginRow());
    typeLogin("13800000001", "abc123");
    clickLogin();
    // Same organisation: the existing file stays, the missing one is fetched.
    auto logos = server().requests("Interface_Game_Info_Func");
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].value("phototype"), "3");
    // The parentheses round Keys{...} are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(logos[0].keys(), (Keys{"orgid", "phototype", "functype", "functionpass", "userid", "mstaffid", "functitle", "returndoc"}));
    EXPECT_TRUE(QFile::exists(p2));

    NewMainForm->hide();
    form->show();
    // The request of the first login must not be counted among the two expected now.
    server().clearRequests();
    DM->CurOrgID = "OTHER";
    answerLogin(loginRow());
    typeLogin("13800000001", "abc123");
    clickLogin();
    logos = server().requests("Interface_Game_Info_Func");
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(logos[0].value("phototype"), "2");
    EXPECT_EQ(logos[1].value("phototype"), "3");
    // The old content must be gone: the file's bytes, encoded again, have to equal the photo text
    // the server sent.
    QFile f(p1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toBase64(), "iVBORw0KGgo=");
}

TEST_F(LoginTest, RememberedLoginAcrossARestart)
{
    // The id is remembered only together with the protected password digest.
    struct Case {
        const char* name;
        SecretStore::Backend store;
        bool ticked;
        QString user;
    } cases[] = {
        {"secret store", SecretStore::Backend::Memory, true, "13800000001"},
        {"no secret store", SecretStore::Backend::Unreachable, false, ""},
    };
    // A new data module reading what is stored, and a new window over it.
    const auto start = [&] {
        // The old window goes before the data module under it is replaced, and the new one is made
        // after DataModuleCreate has read the stored settings, since the window shows what the
        // module holds.
        form.reset();
        makeDataModule();
        DM->DataModuleCreate(nullptr);
        form = std::make_unique<TLoginForm>();
        LoginForm = form.get();
        form->show();
    };
    for (const Case& c : cases) {
        SecretStore::UseBackend(c.store);
        // Both cases share the user settings, so without this the second would find the id saved
        // by the first. It also leaves the box unticked, which matters because the click below
        // toggles it.
        clearUserSettings();
        start();
        answerLogin(loginRow());
        clickBox(form->chkSaveUserPass);
        typeLogin("13800000001", "abc123");
        clickLogin();
        ASSERT_FALSE(form->isVisible()) << c.name;
        NewMainForm->hide();

        // The second start stands for the restart. With no secret store even the tick is gone,
        // although the user had set it, and the id field is empty.
        start();
        EXPECT_EQ(form->chkSaveUserPass->isChecked(), c.ticked) << c.name;
        EXPECT_EQ(DM->SaveUserPass, c.ticked ? 1 : 0) << c.name;
        EXPECT_EQ(form->edtuser->currentText(), c.user) << c.name;
        EXPECT_EQ(form->edtpwd->text(), "") << c.name;
        // With a remembered id only the password is missing, so the focus goes straight to it.
        // With no id remembered it must be elsewhere.
        EXPECT_EQ(form->focusWidget() == form->edtpwd, c.ticked) << c.name;
    }
}

class DemoAccountsTest : public LoginTest {
protected:
    void SetUp() override
    {
        // The base comes first, because it creates the server and the main window used here. The
        // demo's methods then answer in place of single prepared replies.
        LoginTest::SetUp();
        devserver::registerDemoMethods(server());
        home = std::make_unique<TFrmHome>();
        FrmHome = home.get();
    }

    void TearDown() override
    {
        // The main window holds the hosted home layout; it goes first.
        NewMainForm = nullptr;
        // The base TearDown resets mainForm once more, which does nothing on an empty pointer. The
        // home form can go only after the main window that hosts its layout.
        mainForm.reset();
        FrmHome = nullptr;
        home.reset();
        LoginTest::TearDown();
    }

    std::unique_ptr<TFrmHome> home;
};

// The demo's accounts through the window against the demo's own answers:
// the status line names the user and the role's home page has its figures.
TEST_F(DemoAccountsTest, NameInTheStatusLineAndTheRolesHomePage)
{
    struct Case {
        QString mobile;
        // Null means that no box is checked and the server picks the role. The same account then
        // logs in as 30 without a box and as 23 with the coach box.
        QCheckBox* TLoginForm::*role;
        int userflag;
        QString name;
        bool figures;  // coaches and judges have no home-page figures
    } cases[] = {
        {"13800000001", nullptr, 22, "王建国", true},
        {"13800000002", nullptr, 30, "李卫东", true},
        {"13800000002", &TLoginForm::chkAsCoach, 23, "李卫东", false},
        {"13800000003", nullptr, 20, "张丽华", true},
        {"13800000003", &TLoginForm::chkAsJudge, 27, "张丽华", false},
    };
    for (const Case& c : cases) {
        const std::string name = c.mobile.toStdString() + " " + std::to_string(c.userflag);
        form->show();
        typeLogin(c.mobile, "demo1234");
        if (c.role)
            (form.get()->*c.role)->setChecked(true);
        clickLogin();
        ASSERT_FALSE(form->isVisible()) << name << DialogService::ShownTexts().join("|").toStdString();
        EXPECT_EQ(DM->Login.userflag, c.userflag) << name;
        EXPECT_EQ(NewMainForm->lbVersion->text(), "登录用户：" + c.name + "  【版本号:9.0.2024.0401】") << name;
        if (c.figures) {
            // The demo's registration year is the year it runs in.
            EXPECT_EQ(DM->Login.enrollyear, QString::number(QDate::currentDate().year())) << name;
            // The figures arrive after the login has returned, so the label is polled for up to
            // 5000 ms instead of being read once.
            EXPECT_TRUE(waitUntil([&] { return home->lbStatistics->text().startsWith(DM->Login.enrollyear + "年度注册统计数据："); },
                                  5000))
                << name;
            EXPECT_FALSE(home->btnFast_Button[0]->isHidden()) << name;
        } else {
            // The home form is shared by the cases, and the case before each coach or judge has
            // filled this label, so the login must also have emptied it.
            EXPECT_EQ(home->lbStatistics->text(), "") << name;
        }
        NewMainForm->hide();
    }

    // A role the account does not hold is refused.
    form->show();
    DialogService::ClearShownTexts();
    typeLogin("13800000001", "demo1234");
    form->chkAsCoach->setChecked(true);
    clickLogin();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"该用户不是所选类别的用户！"});
}
