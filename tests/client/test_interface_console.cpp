// The interface test console driven as an administrator drives it, against
// the stand-in server, and its library panel against a recording library.
#include "DataModuleTestSupport.h"

#include "AxlecheckRecorder.h"
#include "RecorderLibrary.h"
#include "CodePage.h"
#include "DialogService.h"
#include "HeldPort.h"
#include "Interface_Function.h"
#include "LibraryLoader.h"
#include "ShellOpen.h"
#include "UForm_InterfaceTest.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <string>

using devserver::Reply;
using devserver::Role;

namespace {

// Chinese literals in this source are UTF-8 bytes, so every comparison with widget text goes
// through this. A QString built as Latin-1 would never match.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Sends a real press and release through the button's event handling rather than calling click()
// or a slot, so a disabled button would stay without effect. The handlers run before this returns,
// which is why the tests can check results on the next line.
void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Delivers only the event: the widget's handler runs at once, but the application's focus does not
// move and hasFocus() stays as it was. Tests that need real focus, such as the one for the Enter
// key, call setFocus on an active window instead.
void focusIn(QWidget* field)
{
    QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &event);
}

// Counterpart of focusIn. Sending it by hand lets a test leave a field without naming the one
// entered next, and makes the console read the memo at a known moment.
void focusOut(QWidget* field)
{
    QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &event);
}

// A valid picture small enough to travel in a reply row. The image is built in memory, so no
// picture file is needed, and Base64 is plain ASCII, so fromLatin1 loses nothing.
QString smallPngBase64()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save can use it. The format is named
    // because a buffer has no file suffix to tell it from.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// Fixture that gives each test a fresh console pointed at the local server's Org port, with a
// known login in DM. The tests drive the console's public widgets and compare what it shows with
// what the server recorded.
class ConsoleTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the lines below write to DM->Login and ask for the
        // server's port, and the console's constructor reads DM too.
        DataModuleTest::SetUp();
        // With the script on, the addresses the console wants opened are read back through
        // OpenedUrls instead of being seen in a browser. The list is emptied here and again in
        // TearDown, so no test finds another's entries.
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        // These four values are distinct so that a request body shows which login field each key
        // came from. The staff key is filled from accountstaffid, hence "S77" under mstaffid in
        // the expected bodies.
        DM->Login.userid = "admin01";
        DM->Login.orgid = "3201";
        DM->Login.accountstaffid = "S77";
        DM->Login.functionpass = "FP-9";
        console = std::make_unique<TFrmInterfaceTest>();
        // Bounds a call that gets no answer to five seconds, so a broken exchange fails the test
        // instead of hanging it.
        console->TestClient->SetRequestTimeout(5000);
        // The blanks around address and port are deliberate: every call in these tests reaches the
        // server only if the console trims both fields.
        console->edtServerIP->setText(" 127.0.0.1 ");
        console->edtServerPort->setText(portText(Role::Org) + " ");
        console->OpenInterfaceTest();
        // Shown at a working size, so that the layouts give every control its place.
        console->resize(1280, 900);
        console->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
    }

    void TearDown() override
    {
        // The console goes before the base fixture is torn down, because it works on DM and may
        // still hold a connection to the server.
        console.reset();
        ShellOpen::ClearOpened();
        DataModuleTest::TearDown();
    }

    // The body as a user types it: into the memo, then on to another field.
    void typeBody(const QString& text)
    {
        // The order matters. The console takes the memo over into RequestPairs only when it was
        // entered, then changed, then left; setting the text alone would leave the earlier pairs
        // in place and the next request would carry them.
        focusIn(console->memoPara);
        console->memoPara->setPlainText(text);
        focusOut(console->memoPara);
    }

    // Posts with whatever body, path parameters and check boxes are set at that moment. The call
    // has finished when this returns, so its outcome is already on the form and its request
    // already recorded.
    void post(const QString& method)
    {
        console->edtFunction_Name->setText(method);
        click(console->btnPostInterface);
    }

    // Requests for one method in order of arrival, returned by value. They add up over a test
    // until clearRequests, so a test that posts twice finds its second request at index 1.
    std::vector<devserver::RecordedRequest> sent(const std::string& method) { return server().requests(method); }

    QStringList photoLines() const { return TFrmInterfaceTest::MemoLines(console->memoPhoto); }
    // The outcome's colour is read from the palette's text role, the place where the console marks
    // success green and failure red.
    QColor outcomeColour() const { return console->edtInterfaceMag->palette().color(QPalette::Text); }

    // Held by pointer so that SetUp can build it after the base fixture is ready and TearDown can
    // destroy it before that fixture goes.
    std::unique_ptr<TFrmInterfaceTest> console;
};

TEST_F(ConsoleTest, CreationAndOpeningState)
{
    // A second console that is never opened or shown, so these checks see the constructor's state
    // and not what SetUp typed into the other one.
    TFrmInterfaceTest fresh;
    EXPECT_EQ(fresh.edtServerIP->text(), DM->PlatformHost());
    EXPECT_EQ(fresh.edtServerPort->text(), "6818");
    EXPECT_TRUE(fresh.edtFunction_Name->text().isEmpty());
    // Encryption on and the other boxes off is the combination that sends mode 2, as the mode
    // table further down shows.
    EXPECT_TRUE(fresh.chkAesEncode->isChecked());
    for (QCheckBox* box : {fresh.chkAesPublic, fresh.chkInterfaceOld, fresh.chkAutoUser, fresh.chkAutoLogin,
                           fresh.chkOnlySqlExcute})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // isHidden is used rather than isVisible: this window is never shown, so isVisible would be
    // false for every panel, while isHidden is true only for one hidden in its own right.
    EXPECT_TRUE(fresh.plPhoto->isHidden());
    // RequestPairs is an optional: empty means the memo held no JSON, which differs from an object
    // without keys. A new console starts with the empty object. The assertion stops the test
    // before the next line would dereference a missing value.
    ASSERT_TRUE(fresh.RequestPairs && fresh.RequestPairs->isObject());
    EXPECT_TRUE(fresh.RequestPairs->empty());

    // Opening again keeps the request and the choices; only the login values go.
    console->chkAesPublic->setChecked(true);
    console->edtFunction_Name->setText("Kept_Method");
    console->LoginUserId = "u";
    console->LoginFunctionPass = "f";
    // Going to the library panel and back is what a user does between two requests, so both
    // panels' visibility is checked in each direction before the kept values are.
    console->OpenLibraryTest();
    EXPECT_TRUE(console->plTest_Interface->isHidden());
    EXPECT_FALSE(console->plTest_DLL->isHidden());
    console->OpenInterfaceTest();
    EXPECT_FALSE(console->plTest_Interface->isHidden());
    EXPECT_TRUE(console->plTest_DLL->isHidden());
    EXPECT_TRUE(console->chkAesPublic->isChecked());
    EXPECT_EQ(console->edtFunction_Name->text(), "Kept_Method");
    EXPECT_TRUE(console->LoginUserId.isEmpty());
    EXPECT_TRUE(console->LoginFunctionPass.isEmpty());
}

TEST_F(ConsoleTest, CallsUseDataModuleKeysAndWaitFeedbackButLeaveIdleCount)
{
    // The callbacks capture these locals by reference, and the console lives on until TearDown, so
    // the calls being counted must all end within this body.
    int starts = 0, ends = 0;
    console->SetTestWorkStart([&] { ++starts; });
    console->SetTestWorkEnd([&] { ++ends; });
    // Any value other than zero would do: it shows both an increment and a reset. The console's
    // calls must not count as user activity in the data module.
    DM->IdleCount = 7;
    server().answer(Role::Org, "Echo_Test", Reply());
    typeBody(R"({"a":"1"})");
    post("Echo_Test");
    ASSERT_EQ(sent("Echo_Test").size(), 1u);
    // The server verified the signature and decrypted mode 2 with DM's keys.
    EXPECT_EQ(sent("Echo_Test")[0].mode, 2);
    EXPECT_TRUE(sent("Echo_Test")[0].signatureValid);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    // The memo is filled without entering it, because the SQL button reads the memo's lines
    // directly and does not need RequestPairs. No answer is set for APP_Open_Sql, so the server
    // refuses the call, yet start and end are still reported once each.
    console->memoPara->setPlainText("select 1");
    click(console->btnSqlQuery);
    EXPECT_EQ(sent("APP_Open_Sql").size(), 1u);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(DM->IdleCount, 7);
    // The refused SQL is the console's result, not the data module's.
    EXPECT_EQ(console->edtInterfaceRet->text(), "-1/-1");
    // Only the console's own client may hold the failure. If the call went through the data
    // module's client, its last error would change and this would no longer be 0.
    EXPECT_EQ(DM->CallErrorCode(), 0);
}

TEST_F(ConsoleTest, CheckBoxesChooseServerKindAndMode)
{
    // One row per setting of the three boxes, with what the server must see. The old-interface box
    // overrides the others and gives mode 0; otherwise the public box gives mode 3 whatever the
    // AES box says; with both off, AES on gives 2 and AES off gives 1.
    struct Case {
        bool old, open, aes;
        int mode;       // as the server decoded the body
        bool kindNine;  // local address and time text lead the path
    };
    const Case cases[] = {
        {true, true, true, 0, false},
        {true, false, false, 0, false},
        {false, true, true, 3, true},
        {false, true, false, 3, true},
        {false, false, true, 2, true},
        {false, false, false, 1, true},
    };
    server().answer(Role::Org, "Mode_Test", Reply());
    typeBody(R"({"k":"值"})");
    // The blanks must be trimmed and the text split at the slash, so that the server sees two
    // arguments, p1 and p2, and not one.
    console->edtUrlPara->setText(" p1/p2 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.old << c.open << c.aes);
        // Without this, the requests of earlier rows would still be counted and the size check of
        // 1 would fail from the second row on.
        server().clearRequests();
        console->chkInterfaceOld->setChecked(c.old);
        console->chkAesPublic->setChecked(c.open);
        console->chkAesEncode->setChecked(c.aes);
        post("Mode_Test");
        const auto requests = sent("Mode_Test");
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.value("k"), "值");
        // Mode 0 bodies are left out of the signature check; every other mode must arrive with a
        // signature the server accepts.
        if (c.mode != 0) {
            EXPECT_TRUE(r.signatureValid);
        }
        // The typed parameters come last in every kind of path. With the leading address and time
        // text there are 4 arguments, without them 2, so comparing the last two fits both.
        const std::vector<std::string> tail(r.args.end() - 2, r.args.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"p1", "p2"}));
        EXPECT_EQ(r.args.size(), c.kindNine ? 4u : 2u);
        EXPECT_EQ(r.timeInUrl, c.kindNine);
        EXPECT_EQ(console->edtInterfaceMag->text(), utf8("成功"));
    }
}

TEST_F(ConsoleTest, BodyAndBodyExtraByMemoLines)
{
    // The first memo line decides. When it is empty or blank, as in the first three rows, the
    // request goes out as a GET with no body, even if JSON follows on line two. A picture travels
    // only beside a body, so "PIC" is dropped in the first two rows and sent in the last.
    struct Case {
        const char* para;
        const char* picture;  // nullptr: no picture attached
        bool body;
        std::optional<std::string> extra;
    };
    const Case cases[] = {
        {"", "PIC", false, std::nullopt},
        {"\n{\"a\":\"1\"}", "PIC", false, std::nullopt},
        {"   \n{\"a\":\"1\"}", nullptr, false, std::nullopt},
        {"{\"a\":\"1\"}", nullptr, true, std::nullopt},
        {"{\"a\":\"1\"}\nsecond line", "PIC", true, "PIC"},
    };
    server().answer(Role::Org, "Body_Test", Reply());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.para);
        server().clearRequests();
        // A new request empties the photo memo, whose first line is what gets sent as the extra
        // body. The picture is therefore attached after this click, and the previous row's picture
        // cannot leak into this one.
        click(console->btnNewInterface);
        if (c.picture)
            console->OnPictureTaken(utf8(c.picture));
        typeBody(utf8(c.para));
        post("Body_Test");
        const auto requests = sent("Body_Test");
        ASSERT_EQ(requests.size(), 1u);
        // The server records mode -1 for a request that brought no body, so this compares "a body
        // arrived" with what the row expects.
        EXPECT_EQ(requests[0].mode != -1, c.body);
        EXPECT_EQ(requests[0].httpMethod, c.body ? "POST" : "GET");
        EXPECT_EQ(requests[0].bodyExtra, c.extra);
        if (c.body) {
            EXPECT_EQ(requests[0].value("a"), "1");
        }
    }
}

TEST_F(ConsoleTest, SentLinesFollowThePictureAndItsLineIsSentAgain)
{
    server().answer(Role::Org, "Photo_Test", Reply());
    console->OnPictureTaken("PIC64");
    EXPECT_EQ(photoLines(), QStringList{"PIC64"});
    typeBody(R"({"a":"1"})");
    post("Photo_Test");
    ASSERT_EQ(sent("Photo_Test").size(), 1u);
    const auto first = sent("Photo_Test")[0];
    const QStringList lines = photoLines();
    // The picture, an empty line, then the three lines reporting the call: address, encrypted text
    // and signature. The next call appends an empty line and three more, which makes the 9 lines
    // checked below.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "PIC64");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "URL:" + console->TestClient->GetLastRequestUrl());
    // The memo shows the address in readable form while the server recorded it percent-encoded, so
    // the recorded path is decoded before it is compared with the end of the line.
    EXPECT_TRUE(lines[2].endsWith(QUrl::fromPercentEncoding(QByteArray::fromStdString(first.rawPath))))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], utf8("JSON密文:") + QString::fromStdString(first.payload));
    EXPECT_EQ(lines[4], utf8("签名:") + QString::fromStdString(first.signature));

    post("Photo_Test");
    ASSERT_EQ(sent("Photo_Test").size(), 2u);
    // The picture is still the memo's first line after the first call's report was added below it,
    // so it goes out again without being attached again.
    EXPECT_EQ(sent("Photo_Test")[1].bodyExtra, std::optional<std::string>("PIC64"));
    ASSERT_EQ(photoLines().size(), 9);

    // Without a picture the first line stays empty, so nothing extra goes out.
    click(console->btnNewInterface);
    typeBody(R"({"a":"1"})");
    post("Photo_Test");
    post("Photo_Test");
    // The list was not cleared, so this counts two calls with the picture and two without. Index 3
    // is the one that matters: by then the memo holds the report of the call before it, and none
    // of those lines may be taken for a picture.
    ASSERT_EQ(sent("Photo_Test").size(), 4u);
    EXPECT_EQ(sent("Photo_Test")[3].bodyExtra, std::nullopt);
    EXPECT_EQ(photoLines().value(0), "");

    // A failed call still reports what was sent.
    const devserver::HeldPort refused;
    // The held port has no listener, so the connection fails at once. The holder has to stay alive
    // until the post is done, or another process could take the port.
    console->edtServerPort->setText(QString::number(refused.port()));
    post("Photo_Test");
    ASSERT_FALSE(photoLines().isEmpty());
    EXPECT_TRUE(photoLines().last().startsWith(utf8("签名:")));
    EXPECT_TRUE(console->memoData->toPlainText().isEmpty());
}

TEST_F(ConsoleTest, PairsBuildTheBodyAndEnterMovesOn)
{
    // Title and value are trimmed before they become a pair, and both fields are emptied only
    // after the pair was added.
    console->edtJsonTitle->setText(" name ");
    console->edtJsonValue->setText(" 张三 ");
    click(console->btnAddPair);
    EXPECT_EQ(console->memoPara->toPlainText(), utf8(R"({"name":"张三"})"));
    EXPECT_TRUE(console->edtJsonTitle->text().isEmpty());
    EXPECT_TRUE(console->edtJsonValue->text().isEmpty());

    // An empty half adds nothing and keeps what was typed.
    console->edtJsonTitle->setText("x");
    click(console->btnAddPair);
    EXPECT_EQ(console->edtJsonTitle->text(), "x");
    EXPECT_EQ(console->memoPara->toPlainText(), utf8(R"({"name":"张三"})"));

    // Enter in the title moves on; Enter in the value adds and comes back.
    QApplication::setActiveWindow(console.get());
    // hasFocus() is true only inside the active window, so the test waits for activation before it
    // relies on real focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    console->edtJsonTitle->setFocus();
    ASSERT_TRUE(waitUntil([&] { return console->edtJsonTitle->hasFocus(); }, 2000));
    QTest::keyClick(console->edtJsonTitle, Qt::Key_Return);
    EXPECT_TRUE(console->edtJsonValue->hasFocus());
    // The title still holds the "x" that the refused click left there, so this value and the Enter
    // after it add the pair "x":"2". Return and Enter are separate keys in Qt, the second being
    // the keypad's, and both are tried.
    QTest::keyClicks(console->edtJsonValue, "2");
    QTest::keyClick(console->edtJsonValue, Qt::Key_Enter);
    EXPECT_TRUE(console->edtJsonTitle->hasFocus());
    // A key already there is added again.
    console->edtJsonTitle->setText("name");
    console->edtJsonValue->setText("李四");
    click(console->btnAddPair);
    // The pairs keep the order in which they were added and keep duplicates, so "name" stands
    // twice. Moving them to a container with unique keys, such as QJsonObject, would break this.
    EXPECT_EQ(console->memoPara->toPlainText(), utf8(R"({"name":"张三","x":"2","name":"李四"})"));
}

TEST_F(ConsoleTest, TypedBodyIsReadWhenTheMemoIsLeftAfterAChange)
{
    click(console->btnNewInterface);
    console->edtJsonTitle->setText("a");
    console->edtJsonValue->setText("1");
    click(console->btnAddPair);

    // Changed without entering: the pairs stay.
    console->memoPara->setPlainText(R"({"b":"2"})");
    // Leaving alone is not enough: the memo now shows "b" while the pairs still hold "a".
    focusOut(console->memoPara);
    EXPECT_EQ(console->RequestPairs->toJson(), R"({"a":"1"})");

    // Entered and left without a change: the pairs stay.
    focusIn(console->memoPara);
    focusOut(console->memoPara);
    EXPECT_EQ(console->RequestPairs->toJson(), R"({"a":"1"})");

    // Entered, changed, left: the first line becomes the pairs; marks cleared.
    typeBody("{\"c\":\"3\"}\n{\"ignored\":1}");
    EXPECT_EQ(console->RequestPairs->toJson(), R"({"c":"3"})");
    EXPECT_FALSE(console->MemoEntered);
    EXPECT_FALSE(console->MemoChanged);

    // The package memo shares the enter and leave handlers.
    focusIn(console->edtPackage);
    console->memoPara->setPlainText(R"({"d":"4"})");
    focusOut(console->edtPackage);
    EXPECT_EQ(console->RequestPairs->toJson(), R"({"d":"4"})");

    // Text that is no JSON leaves no pairs; the next pair starts a new object.
    typeBody("not json");
    EXPECT_FALSE(console->RequestPairs.has_value());
    server().answer(Role::Org, "NoJson_Test", Reply());
    post("NoJson_Test");
    ASSERT_EQ(sent("NoJson_Test").size(), 1u);
    // The memo's first line is not blank here, yet no body goes out. The body is made from
    // RequestPairs, and there are none after a failed parse.
    EXPECT_EQ(sent("NoJson_Test")[0].mode, -1);
    console->edtJsonTitle->setText("e");
    console->edtJsonValue->setText("5");
    click(console->btnAddPair);
    // The memo is rewritten from the pairs, so the text that was no JSON disappears once a pair is
    // added.
    EXPECT_EQ(console->memoPara->toPlainText(), R"({"e":"5"})");
}

TEST_F(ConsoleTest, NewRequestClearsAndStartsWithUserKeys)
{
    // The first two flags choose whose keys start the body: the data module's login or the one
    // captured from a login call. When both are ticked the data module's login wins, as row three
    // shows; the captured "LU" values appear only in row four.
    struct Case {
        bool autoUser, autoLogin;
        const char* body;
    };
    const Case cases[] = {
        {false, false, ""},
        {true, false, R"({"userid":"admin01","orgid":"3201","mstaffid":"S77","functionpass":"FP-9"})"},
        {true, true, R"({"userid":"admin01","orgid":"3201","mstaffid":"S77","functionpass":"FP-9"})"},
        {false, true, R"({"userid":"LU","orgid":"LO","mstaffid":"LS","functionpass":"LF"})"},
    };
    QLineEdit* edits[] = {console->edtUrlPara, console->edtInterfaceRet, console->edtInterfaceMag,
                          console->edtJsonTitle, console->edtJsonValue};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Every field is filled first, so an empty field afterwards proves that the click cleared
        // it.
        for (QLineEdit* edit : edits)
            edit->setText("old");
        for (QPlainTextEdit* memo : {console->memoPara, console->memoPhoto, console->memoData})
            memo->setPlainText("old");
        console->imgPhotoShow->setText("old");
        console->LoginUserId = "LU";
        console->LoginOrgId = "LO";
        console->LoginStaffId = "LS";
        console->LoginFunctionPass = "LF";
        console->chkAutoUser->setChecked(c.autoUser);
        console->chkAutoLogin->setChecked(c.autoLogin);
        click(console->btnNewInterface);
        for (QLineEdit* edit : edits)
            EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        EXPECT_TRUE(console->memoPhoto->toPlainText().isEmpty());
        EXPECT_TRUE(console->memoData->toPlainText().isEmpty());
        EXPECT_TRUE(console->imgPhotoShow->text().isEmpty());
        EXPECT_EQ(console->memoPara->toPlainText(), utf8(c.body));
        // The memo and the pairs must agree after the click. The one exception is a request
        // without starting keys: the memo is then empty while the pairs hold an empty object,
        // ready for the first pair. The condition tests the first character, so it is false for
        // "".
        EXPECT_EQ(console->RequestPairs->toQJson(), *c.body ? utf8(c.body) : QString("{}"));
    }
}

TEST_F(ConsoleTest, ResultCodesAndOutcomeTexts)
{
    // A positive return code is still a success: green, shown as 3, with the reply's message in
    // the data memo.
    Reply positive;
    positive.ret = 3;
    positive.msg = "提示三";
    Reply noRetArray;
    noRetArray.retArray = std::nullopt;
    noRetArray.data = std::nullopt;
    noRetArray.msg = "";
    // The result field shows two numbers, the return code and a second figure of the reply. In the
    // first row that figure is 9, while the outcome text counts the two rows really returned. A
    // refusal shows -1/-1 whatever code the server gave, here -5. Without a RetArray the second
    // number is -2 and the call still succeeds.
    struct Case {
        const char* name;
        std::optional<Reply> reply;  // none: nothing listens on the port
        const char* ret;
        const char* outcome;
        bool green;
        const char* data;
    };
    const Case cases[] = {
        {"rows", Reply::rows(parsedJson(R"([{"a":"1"},{"a":"2"}])"), 9), "0/9", "成功,返回数据2行", true,
         R"([{"a":"1"},{"a":"2"}])"},
        {"no rows", Reply(), "0/1", "成功", true, "OK"},
        {"positive", positive, "3/1", "成功", true, "提示三"},
        {"no RetArray", noRetArray, "0/-2", "成功", true, ""},
        {"refused", Reply::error(-5, "没有权限！"), "-1/-1", "没有权限！", false, ""},
        {"no server", std::nullopt, "-1/-1", nullptr, false, ""},
    };
    const devserver::HeldPort refused;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The port is set again in every pass because the row without a server moves it to the
        // port nobody listens on.
        console->edtServerPort->setText(c.reply ? portText(Role::Org) : QString::number(refused.port()));
        // The answer is good for one call, so a row that sent nothing or called twice would not
        // pass on its neighbour's reply.
        if (c.reply)
            server().answerOnce(Role::Org, "Codes_Test", *c.reply);
        post("Codes_Test");
        EXPECT_EQ(console->edtInterfaceRet->text(), c.ret);
        if (c.outcome)
            EXPECT_EQ(console->edtInterfaceMag->text(), utf8(c.outcome));
        else
            EXPECT_EQ(console->edtInterfaceMag->text(), console->TestClient->LastErrorText());
        EXPECT_FALSE(console->edtInterfaceMag->text().isEmpty());
        EXPECT_EQ(outcomeColour(), c.green ? QColor(0, 128, 0) : QColor(Qt::red));
        EXPECT_EQ(console->memoData->toPlainText(), utf8(c.data));
    }
}

TEST_F(ConsoleTest, FirstRowPictureIsShown)
{
    const QString png = smallPngBase64();
    // A method call shows "photo", or "sportlogo" when "photo" is empty. The SQL button looks at
    // "photo" only, so its row with just a logo shows nothing.
    struct Case {
        bool sql;
        QString photo, sportlogo;
        bool shown;
    };
    const Case cases[] = {
        {false, png, "", true},
        {false, "", png, true},
        {false, "", "", false},
        {true, png, "", true},
        {true, "", png, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql << c.photo.isEmpty() << c.sportlogo.isEmpty());
        JsonValue rows = JsonValue::array();
        JsonValue row = JsonValue::object();
        row.add("photo", c.photo);
        row.add("sportlogo", c.sportlogo);
        rows.append(row);
        server().answerOnce(Role::Org, c.sql ? "APP_Open_Sql" : "Picture_Test", Reply::rows(rows, 1));
        // The picture of the previous row has to go first, or a row that expects none could not be
        // told from one that left the old picture standing.
        console->imgPhotoShow->clear();
        // The SQL button sends nothing while the memo is empty, so it needs some text here. The
        // rows come from the prepared answer and not from this statement.
        console->memoPara->setPlainText("select photo, sportlogo from t");
        if (c.sql)
            click(console->btnSqlQuery);
        else
            post("Picture_Test");
        EXPECT_EQ(console->edtInterfaceMag->text(), utf8("成功,返回数据1行"));
        EXPECT_EQ(!console->imgPhotoShow->pixmap().isNull(), c.shown);
    }
    // The next call clears the picture it showed.
    server().answerOnce(Role::Org, "Picture_Test", Reply::error(-1, "x"));
    post("Picture_Test");
    EXPECT_TRUE(console->imgPhotoShow->pixmap().isNull());
}

TEST_F(ConsoleTest, LoginCaptureByMethodNameInAnyCase)
{
    const JsonValue row = parsedJson(R"([{"userid":"u9","orgid":"o9","staffid":"s9","functionpass":"f9"}])");
    // The whole trimmed name must match without regard to case. The last two rows share a
    // beginning with the login method, so a comparison by prefix would fail here.
    struct Case {
        const char* method;
        bool captured;
    };
    const Case cases[] = {
        {"Interface_User_Login", true},
        {"  inTERface_user_LOGIN ", true},
        {"Interface_User_Login2", false},
        {"Interface_User_Logout", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Opening clears the four captured values. Without it, "u9" from the first rows would
        // still be there when the rows that must not capture are checked.
        console->OpenInterfaceTest();
        server().answerOnce(Role::Org, QString::fromUtf8(c.method).trimmed().toStdString(), Reply::rows(row));
        post(utf8(c.method));
        EXPECT_EQ(console->LoginUserId, c.captured ? "u9" : "");
        EXPECT_EQ(console->LoginOrgId, c.captured ? "o9" : "");
        EXPECT_EQ(console->LoginStaffId, c.captured ? "s9" : "");
        EXPECT_EQ(console->LoginFunctionPass, c.captured ? "f9" : "");
    }

    // The captured keys start the next request; SQL never captures.
    console->OpenInterfaceTest();
    server().answerOnce(Role::Org, "Interface_User_Login", Reply::rows(row));
    post("Interface_User_Login");
    server().answer(Role::Org, "APP_Open_Sql",
                    Reply::rows(parsedJson(R"([{"userid":"sql","orgid":"sql","staffid":"sql","functionpass":"x"}])")));
    // The method field names the login call while SQL runs, and the SQL row carries all the login
    // columns with other values, so a capture by mistake would replace "u9" with "sql".
    console->edtFunction_Name->setText("Interface_User_Login");
    console->memoPara->setPlainText("select 1");
    click(console->btnSqlQuery);
    EXPECT_EQ(console->LoginUserId, "u9");
    console->chkAutoLogin->setChecked(true);
    click(console->btnNewInterface);
    // The captured staffid goes out under the key mstaffid, as it does for the data module's own
    // login.
    EXPECT_EQ(console->memoPara->toPlainText(), R"({"userid":"u9","orgid":"o9","mstaffid":"s9","functionpass":"f9"})");
}

TEST_F(ConsoleTest, ReplyTextsAreListedAndOnlyWebAddressesOpened)
{
    // Title, message and address are listed in that order, one per line, and empty ones leave no
    // line. Only http and https addresses are handed on for opening; the others are just shown. A
    // null Url gives the text for "no data", whereas texts that are present but empty give an
    // empty memo.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, JsonValue>> extra;
        const char* msg;
        const char* data;
        std::vector<const char*> opened;
    };
    const Case cases[] = {
        {"all three",
         {{"Title", JsonValue::string("标题")}, {"Url", JsonValue::string("https://example.org/a?b=1")}},
         "消息",
         "标题\n消息\nhttps://example.org/a?b=1",
         {"https://example.org/a?b=1"}},
        {"http", {{"Url", JsonValue::string("http://example.org/")}}, "", "http://example.org/", {"http://example.org/"}},
        {"file address", {{"Url", JsonValue::string("file:///etc/passwd")}}, "", "file:///etc/passwd", {}},
        {"plain text", {{"Url", JsonValue::string("calc.exe")}}, "", "calc.exe", {}},
        {"null", {{"Url", JsonValue::null()}}, "", "未返回数据！", {}},
        {"empty", {{"Title", JsonValue::string("")}, {"Url", JsonValue::string("")}}, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellOpen::ClearOpened();
        Reply reply;
        reply.msg = c.msg;
        reply.extraKeys = c.extra;
        server().answerOnce(Role::Org, "Texts_Test", reply);
        post("Texts_Test");
        EXPECT_EQ(console->edtInterfaceMag->text(), utf8("成功"));
        EXPECT_EQ(console->memoData->toPlainText(), utf8(c.data));
        // URLs are compared as strings in the order they were opened, so a row with an empty list
        // also proves that nothing was opened.
        QStringList opened;
        for (const QUrl& url : ShellOpen::OpenedUrls())
            opened << url.toString();
        QStringList expected;
        for (const char* url : c.opened)
            expected << utf8(url);
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(ConsoleTest, SqlTextIsJoinedAndSentWithTheSessionKeys)
{
    server().answer(Role::Org, "APP_Open_Sql", Reply::rows(parsedJson(R"([{"n":"1"}])"), 8));
    click(console->btnSqlQuery);
    EXPECT_TRUE(sent("APP_Open_Sql").empty());  // no lines: nothing sent

    struct Case {
        const char* memo;
        bool command;
        const char* sql;
    };
    // Each line is trimmed and the lines are joined with one blank. The empty line in the first
    // row still takes part, which gives "select n" + " " + "" + " " + "from t", so two blanks
    // stand before "from". The line break at the end of the second row adds nothing.
    const Case cases[] = {
        {"  select n \n\n  from t where a='x' ", false, "select n  from t where a='x'"},
        {"update t set n=1\nwhere a='y'\n", true, "update t set n=1 where a='y'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        server().clearRequests();
        console->memoPara->setPlainText(utf8(c.memo));
        console->chkOnlySqlExcute->setChecked(c.command);
        click(console->btnSqlQuery);
        const auto requests = sent("APP_Open_Sql");
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        EXPECT_EQ(r.mode, 2);
        EXPECT_TRUE(r.timeInUrl);
        // The order of the keys is checked as well as their names. The four session keys come from
        // DM->Login, followed by the ones that belong to the query.
        EXPECT_EQ(r.keys(), (std::vector<std::string>{"userid", "orgid", "mstaffid", "functionpass", "encoding",
                                                       "sqltype", "titles", "sqlstr"}));
        EXPECT_EQ(r.value("userid"), "admin01");
        EXPECT_EQ(r.value("orgid"), "3201");
        EXPECT_EQ(r.value("mstaffid"), "S77");
        EXPECT_EQ(r.value("functionpass"), "FP-9");
        EXPECT_EQ(r.value("encoding"), testKeys().queryAccessCode);
        // The check box changes only this value; the statement is sent to the same method either
        // way.
        EXPECT_EQ(r.value("sqltype"), c.command ? "1" : "0");
        EXPECT_EQ(r.value("titles"), "");
        EXPECT_EQ(r.value("sqlstr"), c.sql);  // as typed, not Base64
        EXPECT_EQ(r.sqlText, c.sql);
        EXPECT_EQ(console->memoData->toPlainText(), R"([{"n":"1"}])");
        EXPECT_EQ(console->edtInterfaceRet->text(), "0/8");
    }
}

// ---- library panel ------------------------------------------------------------

class ConsoleLibraryTest : public ConsoleTest {
protected:
    // The settings are overridden before the base SetUp because that is where the console is built
    // and takes its defaults from them. The blanks around three of the values are there to show
    // where trimming happens.
    void SetUp() override
    {
        DeploySettings::Override("InterfaceTest", "UserId", " u1 ");
        DeploySettings::Override("InterfaceTest", "Password", " 密码 ");
        DeploySettings::Override("InterfaceTest", "LineCode", " L7 ");
        DeploySettings::Override("InterfaceTest", "PlateNumber", "苏A12345");
        ConsoleTest::SetUp();
        recorder = std::make_unique<RecorderLibrary>(QStringLiteral("axlecheck"), QStringLiteral("Axlecheck"));
        ASSERT_TRUE(recorder->loaded());
// Applied to the list of exports, this fills each member of entries with the library function of
// the same name. The member's declared type supplies the pointer type, so the signature is written
// once, in the list.
#define RESOLVE_RECORDER_ENTRY(name, ...) entries.name = recorder->entry<decltype(entries.name)>(#name);
        AXLECHECK_RECORDER_EXPORTS(RESOLVE_RECORDER_ENTRY)
#undef RESOLVE_RECORDER_ENTRY
        ASSERT_TRUE(entries.Recorder_Reset && entries.AxlecheckRecorder_Calls);
        // The console has to load the same library whose log this fixture reads; from any other
        // folder, its calls would not show up in calls().
        LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("axlecheck")));
    }

    void TearDown() override
    {
        // The default folder is put back first, then the base destroys the console. The recorder
        // is a member and goes only with the fixture, so it outlives the console that called into
        // it.
        LibraryLoader::UseFolder(QString());
        ConsoleTest::TearDown();
    }

    // The library deals in ANSI text, so its log is converted on the way in, and the texts given
    // to it in setText on the way out.
    QString calls() const { return FromAnsi(entries.AxlecheckRecorder_Calls()); }
    void setResult(const char* entry, int value) { entries.AxlecheckRecorder_SetResult(entry, value); }
    void setText(const char* entry, const char* text) { entries.AxlecheckRecorder_SetText(entry, AnsiText(utf8(text))); }

    // The export list expands to one typed function pointer per entry, named like the export. The
    // macro in SetUp relies on those names, and the pointers must not be used before it has run.
    struct Entries {
        AXLECHECK_RECORDER_EXPORTS(QV_ENTRY_TYPED)
    } entries;
    std::unique_ptr<RecorderLibrary> recorder;
};

TEST_F(ConsoleLibraryTest, DefaultsComeFromTheSettings)
{
    // The fields show the settings as they are, blanks included. Trimming comes at the call: the
    // login button passes u1, 密码 and L7.
    EXPECT_EQ(console->edtUserID->text(), " u1 ");
    EXPECT_EQ(console->edtPassword->text(), utf8(" 密码 "));
    EXPECT_EQ(console->edtLineCode->text(), " L7 ");
    EXPECT_EQ(console->edtPlateNumber->text(), utf8("苏A12345"));
    EXPECT_EQ(console->edtItemID->text(), "0");
    // The item is a single character, which is why the tests type just "3" here.
    EXPECT_EQ(console->edtItemID->maxLength(), 1);
}

TEST_F(ConsoleLibraryTest, EveryButtonCallsItsEntryAndShowsItsMessage)
{
    // The log has one line per library call with the arguments parted by "|", so a row also fixes
    // which follow-up entry fetches the text. What counts as success differs: check and
    // calibration accept 0 and above, as 7 and 2 show, while login, start and result treat 1 or 5
    // as an error. For the status button -1 has its own text, other negative codes ask the
    // library, and codes without a text, such as 16 and 20, show an empty message.
    struct Case {
        const char* button;
        const char* entry;
        int result;
        const char* calls;
        const char* message;
    };
    const Case cases[] = {
        {"btnTest_Login", "Vehicle_Init_Interface", 0,
         "Vehicle_Init_Interface(u1|密码|L7)\nInterface_FieldByName_String(remark)\n", "备注文字"},
        {"btnTest_Login", "Vehicle_Init_Interface", 1, "Vehicle_Init_Interface(u1|密码|L7)\nInterface_ErrorMsg()\n",
         "错误文字"},
        {"btnVehicleInfo", "Vehicle_Info", 0, "Vehicle_Info(苏A12345)\nInterface_DataString()\n", "数据文字"},
        {"btnVehicleInfo", "Vehicle_Info", -4, "Vehicle_Info(苏A12345)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnVehicleStatus", "Vehicle_Status", -1, "Vehicle_Status(苏A12345)\n", "未登记车辆资料"},
        {"btnVehicleStatus", "Vehicle_Status", -2, "Vehicle_Status(苏A12345)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnVehicleStatus", "Vehicle_Status", 0, "Vehicle_Status(苏A12345)\n", "车辆资料未确认"},
        {"btnVehicleStatus", "Vehicle_Status", 4, "Vehicle_Status(苏A12345)\n", "工单已确认的、等待外检"},
        {"btnVehicleStatus", "Vehicle_Status", 13, "Vehicle_Status(苏A12345)\n", "安检合格"},
        {"btnVehicleStatus", "Vehicle_Status", 16, "Vehicle_Status(苏A12345)\n", ""},
        {"btnVehicleStatus", "Vehicle_Status", 19, "Vehicle_Status(苏A12345)\n", "已全部完成"},
        {"btnVehicleStatus", "Vehicle_Status", 20, "Vehicle_Status(苏A12345)\n", ""},
        {"btnCheckData", "Check_Result", 0, "Check_Result(3|包一)\n", "OK"},
        {"btnCheckData", "Check_Result", 7, "Check_Result(3|包一)\n", "OK"},
        {"btnCheckData", "Check_Result", -1, "Check_Result(3|包一)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnCalibration", "Calibration_Result", 2, "Calibration_Result(3|包一)\n", "OK"},
        {"btnCalibration", "Calibration_Result", -9, "Calibration_Result(3|包一)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnStart", "Inspection_Start", 0, "Inspection_Start(苏A12345|3|1)\nInterface_DataString()\n", "数据文字"},
        {"btnStart", "Inspection_Start", 1, "Inspection_Start(苏A12345|3|1)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnPackage", "Inspection_Package", 0, "Inspection_Package(包一)\n", "OK"},
        {"btnPackage", "Inspection_Package", -3, "Inspection_Package(包一)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnVehicleREsult", "Inspection_Result", 0, "Inspection_Result(苏A12345)\nInterface_DataString()\n", "数据文字"},
        {"btnVehicleREsult", "Inspection_Result", 5, "Inspection_Result(苏A12345)\nInterface_ErrorMsg()\n", "错误文字"},
        {"btnEnd", "Inspection_End", 0, "Inspection_End()\nInterface_DataString()\n", "数据文字"},
        {"btnEnd", "Inspection_End", -1, "Inspection_End()\nInterface_ErrorMsg()\n", "错误文字"},
    };
    console->OpenLibraryTest();
    ASSERT_TRUE(console->InspectionLibraryBound());
    console->edtItemID->setText("3");
    // Only the first line is the package: the expected calls carry 包一 and never 包二.
    console->edtPackage->setPlainText(utf8("包一\n包二"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.result);
        // Empties the log, so calls() holds what this one click caused. The result and texts are
        // then set for this row.
        recorder->reset();
        setResult(c.entry, c.result);
        setText("Interface_FieldByName_String", "备注文字");
        setText("Interface_ErrorMsg", "错误文字");
        setText("Interface_DataString", "数据文字");
        DialogService::ClearShownTexts();
        auto* button = console->findChild<QPushButton*>(c.button);
        // Buttons are found by object name, so a renamed button stops the test here with its row
        // in the trace.
        ASSERT_NE(button, nullptr);
        click(button);
        EXPECT_EQ(calls(), utf8(c.calls));
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8(c.message)});
    }
}

TEST_F(ConsoleLibraryTest, PackageButtonsNeedDataAndEmptyItemIsZero)
{
    console->OpenLibraryTest();
    for (const char* name : {"btnCheckData", "btnCalibration", "btnPackage"}) {
        SCOPED_TRACE(name);
        recorder->reset();
        DialogService::ClearShownTexts();
        console->edtPackage->clear();
        click(console->findChild<QPushButton*>(name));
        // The check for data comes before the library call, so the log stays empty and the user
        // sees just the prompt.
        EXPECT_EQ(calls(), "");
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8("请先输入检测数据!")});
    }
    // An empty item field is passed as 0. The log is reset once for both clicks below, so the
    // expected text holds their calls one after the other; the start button does not need the
    // package.
    console->edtItemID->clear();
    console->edtPackage->setPlainText("p");
    recorder->reset();
    click(console->btnCheckData);
    click(console->btnStart);
    EXPECT_EQ(calls(), utf8("Check_Result(0|p)\nInspection_Start(苏A12345|0|1)\nInterface_DataString()\n"));
}

TEST_F(ConsoleLibraryTest, MissingLibraryDoesNothingAndIsTriedAgain)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The folder is switched before the panel is opened, because opening is when the console tries
    // to load the library.
    LibraryLoader::UseFolder(empty.path());
    console->OpenLibraryTest();
    EXPECT_FALSE(console->InspectionLibraryBound());
    // With the package empty, the three package buttons would prompt for data if they looked at it
    // first. No text may appear, so the test for a loaded library has to come before that check.
    console->edtPackage->clear();
    for (QPushButton* button : {console->btnTest_Login, console->btnVehicleInfo, console->btnVehicleStatus,
                                console->btnCheckData, console->btnCalibration, console->btnStart,
                                console->btnPackage, console->btnVehicleREsult, console->btnEnd})
        click(button);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_EQ(calls(), "");

    // The next opening loads it; opening once more keeps it, with no message.
    LibraryLoader::UseFolder(RecorderLibrary::folder(QStringLiteral("axlecheck")));
    console->OpenLibraryTest();
    ASSERT_TRUE(console->InspectionLibraryBound());
    // Pointing back at the empty folder makes a reload visible: if opening the panel loaded the
    // library again, it would now fail and leave the console unbound.
    LibraryLoader::UseFolder(empty.path());
    console->OpenLibraryTest();
    EXPECT_TRUE(console->InspectionLibraryBound());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    click(console->btnEnd);
    EXPECT_EQ(calls(), "Inspection_End()\nInterface_DataString()\n");
}
