// The REST client's call path against the stand-in server: URLs by server
// kind, encryption modes and signatures, key checks, work callbacks, the
// reply envelope and its codes, transport failures and re-entry.
#include "InterfaceTestSupport.h"

#include "DuringHeldCall.h"
#include "HeldPort.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

using devserver::Reply;
using devserver::Role;

namespace {

JsonValue request(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    JsonValue o = JsonValue::object();
    for (const auto& [k, v] : pairs)
        o.add(k, v);
    return o;
}

}  // namespace

// Checks the path that each server kind leads to. Kinds 9 and 3 put the local address and the Unix
// time before the caller's own segments; kinds 0, 1 and 2 send those segments alone. The kind also
// picks the server class.
TEST_F(InterfaceTest, UrlByServerKind)
{
    struct Case {
        int kind;
        const char* extra;
        const char* serverClass;
        bool addressAndTime;
    } cases[] = {
        {9, "", "TResult_ServerMethods1", true},
        {9, "abc", "TResult_ServerMethods1", true},
        {3, "", "TVehicle_ServerMethods1", true},
        {0, "", "TResult_ServerMethods1", false},
        {0, "x/u1", "TResult_ServerMethods1", false},
        {1, "r", "TReport_ServerMethods1", false},
        {2, "s", "TSchool_ServerMethods1", false},
    };
    const JsonValue body = request({{"functitle", "t"}});
    for (const Case& c : cases) {
        // Without clearing, a call that sent nothing would be judged by the request of the row
        // before.
        server().clearRequests();
        server().answer(Role::Org, "M", Reply());
        client->CallInterface(c.kind, "127.0.0.1", orgPort(), "M", c.extra, &body, "", 0, false);
        ASSERT_EQ(client->LastErrorCode(), 0) << c.kind << " " << client->LastErrorText().toStdString();
        const auto req = server().lastRequest();
        ASSERT_TRUE(req) << c.kind;
        EXPECT_EQ(req->serverClass, c.serverClass);
        EXPECT_EQ(req->method, "M");
        // The exact second of the call is not known beforehand, so the time is taken over from the
        // request and then checked to lie within 5 seconds of now. The size is asserted first,
        // since the index would be invalid on a shorter list.
        std::vector<std::string> expected;
        if (c.addressAndTime) {
            expected.push_back(client->LocalIpText().toStdString());
            ASSERT_GE(req->args.size(), 2u);
            expected.push_back(req->args[1]);
            const qint64 t = QString::fromStdString(req->args[1]).toLongLong();
            EXPECT_LE(std::llabs(t - QDateTime::currentSecsSinceEpoch()), 5);
        }
        for (const QString& s : QString(c.extra).split('/', Qt::SkipEmptyParts))
            expected.push_back(s.toStdString());
        EXPECT_EQ(req->args, expected) << c.kind << " " << c.extra;
        const QString url = client->GetLastRequestUrl();
        EXPECT_TRUE(url.startsWith("http://127.0.0.1:" + orgPort() + "/datasnap/rest/" + c.serverClass + "/M"))
            << url.toStdString();
        // The URL ends with the method name only where no segment follows: kind 0 with an empty
        // extra does, kind 9 with an empty extra does not, as address and time still come after
        // it.
        EXPECT_EQ(url.endsWith("/M"), !c.addressAndTime && QString(c.extra).isEmpty());
    }
}

// An unknown kind returns null before the last code and text are reset. A caller that looks only
// at LastErrorCode would therefore see the outcome of some earlier call.
TEST_F(InterfaceTest, UnknownKindSendsNothingAndKeepsTheLastCode)
{
    client->SetLastCallError(-5, "before");
    EXPECT_EQ(client->CallInterface(7, "127.0.0.1", orgPort(), "M", "", nullptr, "", 0, false), nullptr);
    EXPECT_EQ(client->LastErrorCode(), -5);
    EXPECT_EQ(client->LastErrorText(), "before");
    EXPECT_TRUE(server().requests().empty());
}

// Mode 0 sends the request as plain JSON. Modes 1 to 3 send an array named _parameters with
// payload, signature and extra text, in that order, and the server must be able to recover the
// same object from it.
TEST_F(InterfaceTest, EncryptionModesAreDecodedAndSignedByTheServer)
{
    // The keys are not in alphabetical order, so sorting them on the way would show. The values
    // add a multi-byte text and an escaped quote.
    const JsonValue body = json(R"({"orgid":"O1","userid":"张三","zeta":"1","alpha":"a\"b"})");
    for (int mode = 0; mode <= 3; ++mode) {
        server().clearRequests();
        server().answer(Role::Org, "Interface_Staff_Function", Reply());
        // Mode 0 gets no extra text, because its raw body is compared with the bare JSON of the
        // request below.
        ASSERT_NE(callOrg("Interface_Staff_Function", &body, mode, "", mode ? "EXTRA==" : ""), nullptr)
            << mode << client->LastErrorText().toStdString();
        const auto req = server().lastRequest();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->httpMethod, "POST");
        EXPECT_EQ(req->mode, mode);
        ASSERT_TRUE(req->json) << mode;
        EXPECT_EQ(*req->json, body) << mode;  // pairs in the caller's order
        EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "userid", "zeta", "alpha"}));
        if (mode == 0) {
            EXPECT_EQ(req->contentType.substr(0, 16), "application/json");
            EXPECT_EQ(req->rawBody, body.toJson());
            continue;
        }
        EXPECT_TRUE(req->signatureValid) << mode;
        EXPECT_TRUE(req->timeInUrl);
        EXPECT_TRUE(req->timeFresh);
        // The signed time must be the one in the URL, the second segment. Two separate readings of
        // the clock could differ by a second, and the signature would not match.
        EXPECT_EQ(req->timeText, req->args[1]);
        EXPECT_EQ(req->contentType.substr(0, 10), "text/plain");
        EXPECT_EQ(req->bodyExtra.value_or(""), "EXTRA==");
        EXPECT_EQ(q(req->payload), client->GetLastPayload());
        EXPECT_EQ(q(req->signature), client->GetLastSignature());
        // The envelope is put together here without any escaping, which holds because payload,
        // signature and this extra text contain no character that JSON escapes.
        EXPECT_EQ(req->rawBody, R"({"_parameters":[")" + req->payload + R"(",")" + req->signature + R"(","EXTRA=="]})");
    }
}

// An upload's extra text is written straight into the body, in pieces for a
// large one: it must come out whole and escaped exactly as the JSON writer
// escapes a string, after a request object or alone on a GET.
TEST_F(InterfaceTest, BodyExtraIsEscapedAsTheJsonWriterDoes)
{
    const QString escapes = QStringLiteral("a\"b\\c\n\t\x01/张三");
    // Over three pieces, a multi-byte character and escapes across their joins.
    QString large;
    // The loop runs to about 1.5 million characters. Each turn adds 4103 characters, or 4105 bytes
    // in UTF-8; as that is no power of two, the quote and the three-byte character drift against
    // any piece size that is one.
    while (large.size() < 3 * 1024 * 1024 / 2)
        large += QStringLiteral("QUJDRA==张\"") + QString(4093, QLatin1Char('x'));
    const JsonValue body = request({{"a", "1"}});
    struct Case {
        const char* name;
        QString extra;
        bool withRequest;
    } cases[] = {
        {"escapes", escapes, true},
        {"several pieces", large, true},
        {"several pieces on a GET", large, false},
    };
    server().answer(Role::Org, "M", Reply());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        // With a request object the call is a signed POST of kind 9. Without one it is a GET of
        // kind 0, whose envelope holds the extra text alone, although mode 2 is passed in both
        // cases.
        const int kind = c.withRequest ? 9 : 0;
        ASSERT_NE(client->CallInterface(kind, "127.0.0.1", orgPort(), "M", "", c.withRequest ? &body : nullptr,
                                        c.extra, 2, false),
                  nullptr)
            << client->LastErrorText().toStdString();
        const auto req = server().lastRequest();
        ASSERT_TRUE(req);
        EXPECT_EQ(req->httpMethod, c.withRequest ? "POST" : "GET");
        // Rebuilds the expected body with the JSON writer. Payload and signature come from the
        // received request, so what this compares is the framing and the escaping of the extra
        // text.
        JsonValue params = JsonValue::array();
        if (c.withRequest) {
            EXPECT_TRUE(q(req->bodyExtra.value_or("")) == c.extra);
            params.append(JsonValue::string(req->payload));
            params.append(JsonValue::string(req->signature));
        }
        params.append(JsonValue::string(c.extra));
        JsonValue envelope = JsonValue::object();
        envelope.add("_parameters", std::move(params));
        // The sizes are compared first to give a short message, and the contents through
        // EXPECT_TRUE, because EXPECT_EQ would print both bodies of over a million bytes on a
        // mismatch.
        EXPECT_EQ(req->rawBody.size(), envelope.toJson().size());
        EXPECT_TRUE(req->rawBody == envelope.toJson());
    }
}

// The network access manager reads a body of several pieces through its
// device in pieces of its own, and from the start again where it sends the
// request anew.
TEST(RequestBody, ItsDeviceReadsThePiecesWholeAndAgainFromTheStart)
{
    TRequestBody body;
    QByteArray expected;
    // Each part is its number followed by a run of letters that grows with it: part 27 is "27" and
    // 27 times "b". Differing lengths let the parts end at varied places within a piece. The loop
    // goes past three pieces, so a fourth one is begun.
    for (int i = 0; expected.size() < 3 * TRequestBody::kPieceBytes + 5; ++i) {
        const QByteArray part = QByteArray::number(i) + QByteArray(i % 5000, static_cast<char>('a' + i % 26));
        body.append(part.constData(), part.size());
        expected += part;
    }
    ASSERT_EQ(body.size(), expected.size());
    ASSERT_GT(body.pieces().size(), 3u);
    for (const QByteArray& piece : body.pieces())
        EXPECT_LE(piece.size(), TRequestBody::kPieceBytes);
    std::unique_ptr<QIODevice> device(body.openDevice());
    EXPECT_EQ(device->size(), expected.size());
    // The second round seeks back from the end of the device, as a request that is sent again
    // would.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(device->seek(0));
        QByteArray read;
        while (!device->atEnd()) {
            // 16383 is one less than a power of two, so reads do not keep step with pieces of such
            // a size. The check for an empty chunk ends the test where a stuck device would
            // otherwise loop without end.
            const QByteArray chunk = device->read(16383);
            ASSERT_FALSE(chunk.isEmpty());
            read += chunk;
        }
        EXPECT_TRUE(read == expected);
    }
    // Starts two bytes before the end of a full first piece, so the four bytes read must be taken
    // from two pieces in one call.
    ASSERT_TRUE(device->seek(TRequestBody::kPieceBytes - 2));
    EXPECT_EQ(device->read(4), expected.mid(TRequestBody::kPieceBytes - 2, 4));
    EXPECT_TRUE(body.toByteArray() == expected);
}

// A body writer that fails (an upload file that cannot be read) ends the call
// before anything is sent, with the busy callbacks paired.
TEST_F(InterfaceTest, AFailingBodyWriterSendsNothing)
{
    const JsonValue body = request({{"a", "1"}});
    int starts = 0, ends = 0;
    client->SetWorkStartCallback([&](TInterfaceFunc*) { ++starts; });
    client->SetWorkEndCallback([&](TInterfaceFunc*) { ++ends; });
    // The writer leaves half a string in the body and then reports failure. What it has already
    // appended must not reach the server.
    const TInterfaceFunc::BodyWriter halfWritten = [](TRequestBody& out) {
        out.append("\"QUJD");
        return false;
    };
    server().clearRequests();
    // Waiting is asked for, which makes the work callbacks fire. Start and end must both come once
    // even on this early way out, or a busy display tied to them would stay up.
    EXPECT_EQ(client->CallInterfaceWriting(9, "127.0.0.1", orgPort(), "M", "", &body, halfWritten, 2, true), nullptr);
    EXPECT_EQ(client->LastErrorText(), QStringLiteral("上传内容无法读取！"));
    EXPECT_EQ(client->ReplyObject(), nullptr);
    EXPECT_TRUE(client->GetLastRequestUrl().isEmpty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(InterfaceTest, SignatureIsHmacOfTimeAndPayload)
{
    // A well-known HMAC-SHA256 example. The first argument is the message and the second the key;
    // swapping them would give another digest.
    EXPECT_EQ(TInterfaceFunc::SignPayloadWithKey("The quick brown fox jumps over the lazy dog", "key"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    const JsonValue body = request({{"a", "1"}});
    server().answer(Role::Org, "M", Reply());
    ASSERT_NE(callOrg("M", &body), nullptr);
    const auto req = server().lastRequest();
    // The signature covers the time text followed directly by the payload, with no separator. The
    // time is taken from what the server received, which ties the signature to the value really
    // sent.
    EXPECT_EQ(client->GetLastSignature(), client->SignPayload(q(req->timeText) + client->GetLastPayload()));
}

// Modes 1 and 2 are refused without the ordinary signing key even when the open keys are set. Mode
// 3 needs the open pair and is refused without the ordinary signing key as well. A missing cipher
// key gives -990, a missing signing key -991.
TEST_F(InterfaceTest, MissingKeysStopTheCallBeforeAnythingIsSent)
{
    struct Case {
        int mode;
        bool sign, aes, openSign, openAes;
        int code;
        const char* text;
    } cases[] = {
        {2, true, false, true, true, -990, "请先设置加密密钥！"},
        {3, true, true, true, false, -990, "请先设置加密密钥！"},
        {3, true, true, false, true, -991, "请先设置签名密钥！"},
        {3, false, true, true, true, -991, "请先设置签名密钥！"},
        {1, false, true, true, true, -991, "请先设置签名密钥！"},
        {2, false, true, true, true, -991, "请先设置签名密钥！"},
    };
    const devserver::Keys k = testKeys();
    const JsonValue body = request({{"a", "1"}});
    for (const Case& c : cases) {
        // Each row uses a client of its own, since the one in the fixture may already hold keys
        // that would hide a missing one.
        TInterfaceFunc fresh;
        fresh.SetSignKey(c.sign ? q(k.signKey) : "");
        fresh.SetAesKey(c.aes ? q(k.aesKey) : "");
        fresh.SetOpenSignKey(c.openSign ? q(k.openSignKey) : "");
        fresh.SetOpenAesKey(c.openAes ? q(k.openAesKey) : "");
        int starts = 0, ends = 0;
        fresh.SetWorkStartCallback([&](TInterfaceFunc*) { ++starts; });
        fresh.SetWorkEndCallback([&](TInterfaceFunc*) { ++ends; });
        EXPECT_EQ(fresh.CallInterface(9, "127.0.0.1", orgPort(), "M", "", &body, "", c.mode, true), nullptr);
        EXPECT_EQ(fresh.LastErrorCode(), c.code) << c.mode;
        EXPECT_EQ(fresh.LastErrorText(), QString::fromUtf8(c.text));
        EXPECT_EQ(fresh.ReplyObject(), nullptr);
        EXPECT_TRUE(fresh.GetLastRequestUrl().isEmpty());
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
    }
    // Checked after the loop, so it covers all the rows: none of the refused calls may have
    // reached the server.
    EXPECT_TRUE(server().requests().empty());
}

// Asking to wait outranks all else, even "disablecallback" and kind 9. Without it kind 9 stays
// quiet, while for kind 0 the flag in the request decides, and failing a flag the size of the
// data: 5000 characters raise the callbacks, 1000 do not.
TEST_F(InterfaceTest, WorkCallbacksByFlagsSizeAndKind)
{
    const std::string longText(5000, 'x');
    struct Case {
        int kind;
        const char* flagKey;
        std::string text;
        bool wait;
        int expected;
    } cases[] = {
        {0, "disablecallback", longText, false, 0},
        {0, "enablecallback", "short", false, 1},
        {0, "enablecallback", "short", false, 1},
        {0, nullptr, longText, false, 1},
        {0, nullptr, std::string(1000, 'x'), false, 0},
        {2, nullptr, longText, false, 1},
        {9, nullptr, longText, false, 0},
        {9, "enablecallback", "short", false, 0},
        {9, nullptr, "short", true, 1},
        {0, "disablecallback", "short", true, 1},
    };
    for (const Case& c : cases) {
        JsonValue body = JsonValue::object();
        // The flag travels as an ordinary member of the request object; it is no argument of the
        // call.
        if (c.flagKey)
            body.add(c.flagKey, "1");
        body.add("data", JsonValue::string(c.text));
        int starts = 0, ends = 0;
        // The callback gets the client that makes the call, so one handler can serve several
        // clients. Both callbacks are set anew for each row because they capture that row's
        // counters.
        client->SetWorkStartCallback([&](TInterfaceFunc* f) { EXPECT_EQ(f, client.get()); ++starts; });
        client->SetWorkEndCallback([&](TInterfaceFunc*) { ++ends; });
        server().answer(Role::Org, "M", Reply());
        client->CallInterface(c.kind, "127.0.0.1", orgPort(), "M", "", &body, "", c.kind == 9 ? 2 : 0, c.wait);
        EXPECT_EQ(starts, c.expected) << c.kind << " " << (c.flagKey ? c.flagKey : "-") << " " << c.text.size();
        EXPECT_EQ(ends, c.expected);
    }
}

// A reply is accepted when its first result element has a Ret of zero or more, whatever the HTTP
// status. A missing Ret counts as -1. A body or a Ret of the wrong shape gives -998, with one text
// for a body that is no JSON object and another for an unusable result.
TEST_F(InterfaceTest, ReplyEnvelopeCodes)
{
    struct Case {
        const char* name;
        Reply reply;
        bool accepted;
        int code;
        const char* text;
        const char* serverMessage;
    };
    // A positive Ret is a success with something to say: the code becomes 0, not 3, and the
    // message is kept both as the last text and as the server message.
    Reply positive;
    positive.ret = 3;
    positive.msg = "部分完成";
    Reply ok;
    ok.retArray = 0;
    ok.data = json(R"({"a":"1"})");
    // An "OK" counts as no message at all, whatever its case and the blanks around it.
    Reply lowerOk;
    lowerOk.msg = " ok ";
    Reply noRet = Reply::raw(R"({"result":[{"Msg":"缺少"}]})", "application/json");
    Reply http500 = Reply::raw(R"({"result":[{"Ret":0,"Msg":"OK","Data":[]}]})", "application/json");
    http500.httpStatus = 500;
    const Case cases[] = {
        {"ok", ok, true, 0, "", ""},
        {"ok lower case", lowerOk, true, 0, "", ""},
        {"positive Ret", positive, true, 0, "部分完成", "部分完成"},
        {"negative Ret", Reply::error(-82, "密码错误"), false, -82, "密码错误", ""},
        {"no Ret", noRet, false, -1, "缺少", ""},
        {"HTTP 500 with an envelope", http500, true, 0, "", ""},
        {"empty result", Reply::raw(R"({"result":[]})", "application/json"), false, -998, "无效的接口返回值！", ""},
        {"no result", Reply::raw(R"({"other":1})", "application/json"), false, -998, "无效的接口返回值！", ""},
        {"result not an array", Reply::raw(R"({"result":{}})", "application/json"), false, -998, "无效的接口返回值！", ""},
        {"HTML page", Reply::raw("<html><body>502</body></html>"), false, -998, "无效的接口数据！", ""},
        {"JSON array body", Reply::raw("[1]", "application/json"), false, -998, "无效的接口数据！", ""},
        {"empty body", Reply::raw(""), false, -998, "无效的接口数据！", ""},
        {"Ret not an integer", Reply::raw(R"({"result":[{"Ret":"abc","Msg":"x"}]})"), false, -998, "无效的接口返回值！", ""},
        {"Ret a fraction", Reply::raw(R"({"result":[{"Ret":1.5}]})"), false, -998, "无效的接口返回值！", ""},
        {"Ret an object", Reply::raw(R"({"result":[{"Ret":{}}]})"), false, -998, "无效的接口返回值！", ""},
        {"element null", Reply::raw(R"({"result":[null]})"), false, -1, "未返回数据！", ""},
    };
    const JsonValue body = request({{"a", "1"}});
    for (const Case& c : cases) {
        server().answer(Role::Org, "M", c.reply);
        const JsonValue* reply = callOrg("M", &body);
        EXPECT_EQ(reply != nullptr, c.accepted) << c.name;
        // ReplyObject must give the same pointer as the call itself, and null after a refusal.
        EXPECT_EQ(client->ReplyObject(), reply) << c.name;
        EXPECT_EQ(client->LastErrorCode(), c.code) << c.name;
        EXPECT_EQ(client->LastErrorText(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(client->ServerMessage(), QString::fromUtf8(c.serverMessage)) << c.name;
        // The client is shared by all the rows, so rows of an earlier accepted reply must not be
        // readable after a refused one.
        if (!c.accepted) {
            EXPECT_EQ(client->CursorRows(), nullptr) << c.name;
            EXPECT_TRUE(client->CursorEof());
        }
    }
}

// A connection dropped without an answer, a server that stays silent and a refused connection
// share the code -999 and differ only in the text.
TEST_F(InterfaceTest, TransportFailuresAreNoConnection)
{
    const JsonValue body = request({{"a", "1"}});
    Reply dropped;
    dropped.drop = true;
    server().answer(Role::Org, "Drop", dropped);
    EXPECT_EQ(callOrg("Drop", &body), nullptr);
    EXPECT_EQ(client->LastErrorCode(), -999);
    EXPECT_EQ(client->LastErrorText(), "服务器关闭了连接！");

    Reply silent;
    silent.noAnswer = true;
    server().answer(Role::Org, "Silent", silent);
    client->SetRequestTimeout(300);
    EXPECT_EQ(callOrg("Silent", &body), nullptr);
    EXPECT_EQ(client->LastErrorCode(), -999);
    EXPECT_EQ(client->LastErrorText(), "服务器应答超时！");

    // Nothing listens on a port this test holds.
    const devserver::HeldPort refused;
    const QString port = QString::number(refused.port());
    // The limit of 300 ms was meant for the silent server. It is raised again so that the refusal
    // is reported and not a time-out that comes first.
    client->SetRequestTimeout(2000);
    EXPECT_EQ(client->CallInterface(9, "127.0.0.1", port, "M", "", &body, "", 2, false), nullptr);
    EXPECT_EQ(client->LastErrorCode(), -999);
    EXPECT_EQ(client->LastErrorText(), "无法连接到服务器，连接被拒绝！");
    // Qt's own text stays for the log, without the address.
    EXPECT_FALSE(client->LastTransportDetail().isEmpty());
    EXPECT_FALSE(client->LastTransportDetail().contains("127.0.0.1"));
    // Kind 1 puts a general sentence and a carriage return before the specific text, where kind 9
    // gives the specific text alone. The code is the same.
    EXPECT_EQ(client->CallInterface(1, "127.0.0.1", port, "M", "", &body, "", 0, false), nullptr);
    EXPECT_EQ(client->LastErrorCode(), -999);
    EXPECT_EQ(client->LastErrorText(), "服务器连接失败！\r 无法连接到服务器，连接被拒绝！");
    // The URL is kept after a transport failure, unlike after a stop for missing keys, where no
    // request was made.
    EXPECT_FALSE(client->GetLastRequestUrl().isEmpty());
}

// A coarse timer fires up to 5 % early, which may land before or after a
// reply near the end: several time-outs make a cut before its time show. A
// reply sent near the end may come after it under load: then the call ends
// at its time-out, never before.
TEST_F(InterfaceTest, CallIsNeverCutBeforeItsTimeOut)
{
    const JsonValue body = request({{"a", "1"}});
    Reply slow = Reply::rows(json(R"([{"name":"late"}])"));
    // The reply comes 80 ms before the limit. A timer that is 5 % early would fire at 1900 ms,
    // before the 1920 ms of the reply, and so cut off a call that still had time.
    slow.delayMs = 1920;
    server().answer(Role::Org, "Slow", slow);
    client->SetRequestTimeout(2000);
    QElapsedTimer clock;
    clock.start();
    // Both outcomes are allowed, as load may delay the reply past the limit. Each has its own
    // lower bound on the time taken: 1920 ms with a reply, 2000 ms without.
    if (callOrg("Slow", &body)) {
        EXPECT_GE(clock.elapsed(), slow.delayMs);
        EXPECT_EQ(client->LastErrorCode(), 0);
        EXPECT_EQ(client->CursorFirstRowText("name"), "late");
    } else {
        EXPECT_GE(clock.elapsed(), 2000);
        EXPECT_EQ(client->LastErrorText(), "服务器应答超时！");
    }

    Reply silent;
    silent.noAnswer = true;
    server().answer(Role::Org, "Silent", silent);
    for (const int timeoutMs : {610, 930, 1270}) {
        client->SetRequestTimeout(timeoutMs);
        // The clock is started again for each time-out and before the call, so the measured time
        // can only be longer than the wait inside it, and the lower bound stays fair.
        clock.start();
        EXPECT_EQ(callOrg("Silent", &body), nullptr);
        EXPECT_GE(clock.elapsed(), timeoutMs);
        EXPECT_EQ(client->LastErrorText(), "服务器应答超时！") << timeoutMs;
    }
}

namespace {

// A peer that answers every request with scripted bytes and then closes,
// for what the stand-in's HTTP library never sends: a body short of its
// length, a close before the status line, a slow drip. It runs on the test's
// thread and is served by the call's own wait loop.
class RawPeer {
public:
    // The delay counts from the piece before, or from the complete request for the first piece; it
    // is not a time since the connection opened.
    struct Piece {
        QByteArray bytes;
        int delayMs = 0;
    };

    explicit RawPeer(std::vector<Piece> pieces) : pieces_(std::move(pieces))
    {
        // No port is named, so the system picks a free one, which port() then reports. Tests that
        // run side by side do not collide.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Each connection has its own buffer. The slot holds a shared pointer to it, which
                // keeps it alive between reads after this function has returned.
                auto received = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                    // The state before and after the read are compared so that the script starts
                    // just once, on the read that completes the request. Bytes that arrive later
                    // do not start it again.
                    const bool waiting = !requestComplete(*received);
                    *received += socket->readAll();
                    if (waiting && requestComplete(*received))
                        send(socket, 0);
                });
            }
        });
    }

    QString port() const { return QString::number(server_.serverPort()); }

private:
    // A request is complete when the blank line has come and as many bytes after it as
    // Content-Length states. With 100 bytes of header and a length of 20 that is 124 bytes, the 4
    // being the blank line. Without the field the header alone suffices.
    static bool requestComplete(const QByteArray& received)
    {
        const int headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        static const QRegularExpression length("content-length:\\s*(\\d+)", QRegularExpression::CaseInsensitiveOption);
        const auto m = length.match(QString::fromLatin1(received.left(headEnd)));
        return received.size() >= headEnd + 4 + (m.hasMatch() ? m.captured(1).toInt() : 0);
    }

    // Sends piece i after its delay and then calls itself for the next, so the pieces go out in
    // order. After the last one it closes; with no pieces at all it closes as soon as the request
    // is in.
    void send(QTcpSocket* socket, std::size_t i)
    {
        if (i == pieces_.size()) {
            socket->disconnectFromHost();
            return;
        }
        // The socket is the timer's context object, so a pending piece is dropped when the socket
        // is deleted and the lambda does not run on a dead pointer.
        QTimer::singleShot(pieces_[i].delayMs, socket, [this, socket, i] {
            socket->write(pieces_[i].bytes);
            send(socket, i + 1);
        });
    }

    QTcpServer server_;
    std::vector<Piece> pieces_;
};

}  // namespace

TEST_F(InterfaceTest, RepliesThatEndShortOrDripAreNoConnection)
{
    const QByteArray whole = R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1,"Data":[]}]})";
    // The fields bring their own line ends; the "\r\n" added here is the blank line that ends the
    // header.
    const auto head = [](const QByteArray& fields) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + fields + "\r\n";
    };
    const QByteArray length = "Content-Length: " + QByteArray::number(whole.size()) + "\r\n";
    // The envelope has 56 bytes, so at 30 ms each the reply would take about 1.7 seconds, far
    // beyond the 400 ms which its row allows.
    std::vector<RawPeer::Piece> drip{{head(length)}};
    for (const char c : whole)
        drip.push_back({QByteArray(1, c), 30});
    // No row cuts a chunked body: Qt 6.4 at times ends such a reply as whole,
    // and the chunk framing never reaches the client to be checked.
    const char* cut = "服务器应答不完整，连接已中断！";
    // A reply is judged by its framing before its content. The first short row announces 96 bytes
    // and sends 56 that are a valid envelope, and must still be refused. The second announces 57
    // and sends 10 and then 46.
    struct Case {
        const char* name;
        std::vector<RawPeer::Piece> pieces;
        int code;
        const char* text;
        int timeoutMs = 5000;  // far above any load, but where the time-out is what happens
    } cases[] = {
        {"whole, announced", {{head(length) + whole}}, 0, ""},
        {"whole, ended by closing", {{head("Connection: close\r\n") + whole}}, 0, ""},
        {"whole, chunked", {{head("Transfer-Encoding: chunked\r\n") + QByteArray::number(whole.size(), 16) + "\r\n"
                             + whole + "\r\n0\r\n\r\n"}}, 0, ""},
        {"short of its length, though the bytes parse",
         {{head("Content-Length: " + QByteArray::number(whole.size() + 40) + "\r\n") + whole}}, -999, cut},
        {"short of its length, in two pieces",
         {{head("Content-Length: " + QByteArray::number(whole.size() + 1) + "\r\n") + whole.left(10)}, {whole.mid(10), 20}},
         -999, cut},
        {"closed before the status line", {}, -999, "服务器关闭了连接！"},
        {"headers only, then closed", {{head(length)}}, -999, cut},
        // An idle time-out would wait for each byte and accept the reply.
        {"one byte every 30 ms past the call's time-out", drip, -999, "服务器应答超时！", 400},
    };
    const JsonValue body = request({{"a", "1"}});
    for (const Case& c : cases) {
        client->SetRequestTimeout(c.timeoutMs);
        // A new peer per row has its own port and script. It needs no thread, as it lives in the
        // event loop that the call runs while it waits.
        RawPeer peer(c.pieces);
        const JsonValue* reply = client->CallInterface(9, "127.0.0.1", peer.port(), "M", "", &body, "", 2, false);
        EXPECT_EQ(reply != nullptr, c.code == 0) << c.name;
        EXPECT_EQ(client->LastErrorCode(), c.code) << c.name;
        EXPECT_EQ(client->LastErrorText(), QString::fromUtf8(c.text)) << c.name;
        // The detail for the log is filled exactly when the transport failed, so a good reply must
        // also clear what the row before left behind.
        EXPECT_EQ(client->LastTransportDetail().isEmpty(), c.code == 0) << c.name;
        if (c.code != 0) {
            EXPECT_EQ(client->ReplyObject(), nullptr) << c.name;
        }
    }
}

TEST(InterfaceHelpers, TransportErrorTexts)
{
    struct Case {
        // A plain int, because the table mixes the client's own values for a passed deadline and a
        // cut reply with Qt's error numbers; one function translates both.
        int fault;
        const char* text;
    } cases[] = {
        {TransportFault::Deadline, "服务器应答超时！"},
        {TransportFault::CutReply, "服务器应答不完整，连接已中断！"},
        {QNetworkReply::ConnectionRefusedError, "无法连接到服务器，连接被拒绝！"},
        {QNetworkReply::RemoteHostClosedError, "服务器关闭了连接！"},
        {QNetworkReply::HostNotFoundError, "找不到服务器！"},
        {QNetworkReply::TimeoutError, "连接服务器超时！"},
        {QNetworkReply::OperationCanceledError, "网络操作已取消！"},
        {QNetworkReply::SslHandshakeFailedError, "无法建立安全连接（TLS握手失败）！"},
        {QNetworkReply::TemporaryNetworkFailureError, "网络暂时不可用！"},
        {QNetworkReply::NetworkSessionFailedError, "网络连接已断开！"},
        {QNetworkReply::BackgroundRequestNotAllowedError, "当前不允许网络请求！"},
        {QNetworkReply::TooManyRedirectsError, "服务器重定向次数过多！"},
        {QNetworkReply::InsecureRedirectError, "服务器重定向到不安全的地址！"},
        {QNetworkReply::UnknownNetworkError, "网络错误！"},
        {QNetworkReply::ProxyConnectionRefusedError, "无法连接到代理服务器，连接被拒绝！"},
        {QNetworkReply::ProxyConnectionClosedError, "代理服务器关闭了连接！"},
        {QNetworkReply::ProxyNotFoundError, "找不到代理服务器！"},
        {QNetworkReply::ProxyTimeoutError, "连接代理服务器超时！"},
        {QNetworkReply::ProxyAuthenticationRequiredError, "代理服务器要求身份验证！"},
        {QNetworkReply::UnknownProxyError, "代理服务器错误！"},
        {QNetworkReply::ProtocolUnknownError, "不支持的网络协议！"},
        {QNetworkReply::ProtocolInvalidOperationError, "网络协议不允许此操作！"},
        {QNetworkReply::ProtocolFailure, "服务器应答不符合协议！"},
        {QNetworkReply::UnknownServerError, "网络错误！"},  // not a transport failure: any other value
    };
    for (const Case& c : cases)
        EXPECT_EQ(TInterfaceFunc::TransportErrorText(c.fault), QString::fromUtf8(c.text)) << c.fault;
}

// A refusal by the server clears the reply, the row count and the decoded rows, so old rows cannot
// be taken for the answer to the failed call. The last call shows that the client can be used on
// without being set up again.
TEST_F(InterfaceTest, FailureDropsThePreviousReplyButKeepsConfiguration)
{
    server().answer(Role::Org, "Rows", Reply::rows(json(R"([{"a":"1"}])")));
    server().answer(Role::Org, "Fail", Reply::error(-3, "不行"));
    const JsonValue body = request({{"a", "1"}});
    ASSERT_NE(callOrg("Rows", &body), nullptr);
    EXPECT_EQ(client->CursorCount(), 1);
    EXPECT_EQ(callOrg("Fail", &body), nullptr);
    EXPECT_EQ(client->ReplyObject(), nullptr);
    EXPECT_EQ(client->CursorCount(), 0);
    EXPECT_EQ(client->DecodedRows(), nullptr);
    ASSERT_NE(callOrg("Rows", &body), nullptr);  // keys and server still set
}

TEST_F(InterfaceTest, CallFromInsideARunningCallIsRefused)
{
    Reply slow = Reply::rows(json(R"([{"name":"first"}])"));
    slow.held = true;
    server().answer(Role::Org, "Slow", slow);
    server().answer(Role::Org, "Other", Reply::rows(json(R"([{"name":"second"}])")));
    const JsonValue body = request({{"a", "1"}});

    int innerCode = 0;
    QString innerText;
    // Set up before the outer call, since that call blocks until its reply is released. The
    // variables captured by reference are declared earlier still and so outlive it.
    const TDuringHeldCall inner(server(), [&] {
        EXPECT_TRUE(client->IsCallRunning());
        EXPECT_EQ(callOrg("Other", &body), nullptr);
        // Code and text are copied while the outer call is still running, because its end
        // overwrites both; afterwards the client reports 0 again.
        innerCode = client->LastErrorCode();
        innerText = client->LastErrorText();
    });
    ASSERT_NE(callOrg("Slow", &body), nullptr);
    // Asserted first: had the callback not run, the checks below would say nothing about a nested
    // call.
    ASSERT_TRUE(inner.ran());
    EXPECT_EQ(innerCode, InterfaceCode::CallInProgress);
    EXPECT_FALSE(innerText.isEmpty());
    EXPECT_FALSE(client->IsCallRunning());
    // The first call's rows are its own.
    EXPECT_EQ(client->LastErrorCode(), 0);
    EXPECT_EQ(client->CursorFirstRowText("name"), "first");
    // The refusal comes from the client itself, so the server must have seen no request for the
    // inner method.
    EXPECT_EQ(server().requests("Other").size(), 0u);
}

// These calls put the segments before the tail themselves: the address, then for the user form the
// user id, and last the tail split at its slashes. "a/b" with the user gives address, u01, a, b.
// There is no time segment here.
TEST_F(InterfaceTest, UserAndAddressPaths)
{
    client->SetServer("127.0.0.1", orgPort());
    client->SetSessionUser("", "u01", "s01", "p");
    server().answer(Role::Org, "APP_X", Reply());
    const JsonValue body = request({{"a", "1"}});
    struct Case {
        bool user;
        const char* tail;
        std::vector<std::string> tailSegments;
    } cases[] = {
        {true, "", {}},
        {true, "a/b", {"a", "b"}},
        {false, "", {}},
        {false, "c", {"c"}},
    };
    // Taken from the client and not written out, as its form depends on the platform.
    const std::string address = client->GetLocalAddress().toStdString();
    for (const Case& c : cases) {
        const JsonValue* reply = c.user
            ? client->CallWithUserPath(0, "127.0.0.1", orgPort(), "APP_X", c.tail, &body, false)
            : client->CallWithAddressPath(0, "127.0.0.1", orgPort(), "APP_X", c.tail, &body, false);
        ASSERT_NE(reply, nullptr);
        const auto req = server().lastRequest();
        std::vector<std::string> expected{address};
        if (c.user)
            expected.push_back("u01");
        expected.insert(expected.end(), c.tailSegments.begin(), c.tailSegments.end());
        EXPECT_EQ(req->args, expected);
        EXPECT_EQ(req->mode, 0);
    }
}

// Without a request object the call is a GET even when it has a body. The extra text then travels
// as the only entry of _parameters, and with no extra text the body is empty.
TEST_F(InterfaceTest, GetWithoutBodyAndGetCarryingABodyExtra)
{
    server().answer(Role::Org, "APP_Get", Reply());
    ASSERT_NE(client->CallInterface(0, "127.0.0.1", orgPort(), "APP_Get", "a", nullptr, "", 0, false), nullptr);
    auto req = server().lastRequest();
    EXPECT_EQ(req->httpMethod, "GET");
    EXPECT_TRUE(req->rawBody.empty());
    ASSERT_NE(client->CallInterface(0, "127.0.0.1", orgPort(), "APP_Get", "a", nullptr, "QUJD", 0, false), nullptr);
    req = server().lastRequest();
    EXPECT_EQ(req->httpMethod, "GET");
    EXPECT_EQ(req->rawBody, R"({"_parameters":["QUJD"]})");
}

// The caller gets the code in place of the reply and names no mode; the request goes out in mode
// 2.
TEST_F(InterfaceTest, CallResultInterfaceReturnsTheCode)
{
    server().answer(Role::Org, "Interface_Wechat_Function", Reply::error(-7, "x"));
    const JsonValue body = request({{"a", "1"}});
    EXPECT_EQ(client->CallResultInterface("127.0.0.1", orgPort(), "Interface_Wechat_Function", "", &body, "", false), -7);
    EXPECT_EQ(server().lastRequest()->mode, 2);
}

TEST(InterfaceHelpers, TextHashAndEncodingHelpers)
{
    EXPECT_EQ(TInterfaceFunc::Md5Hex("abc", false), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TInterfaceFunc::Md5Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(TInterfaceFunc::Base64Text("张三"), "5byg5LiJ");
    EXPECT_EQ(TInterfaceFunc::Base64Decode("5byg5LiJ"), "张三");
    // Text that cannot be decoded and a file that cannot be read both give an empty result and no
    // error, so a caller cannot tell them from empty content.
    EXPECT_EQ(TInterfaceFunc::Base64Decode("***"), "");
    EXPECT_EQ(TInterfaceFunc::FileToBase64("/nonexistent/file"), "");

    TInterfaceFunc f;
    // On a new client the default staff key is the upper-case MD5 of the client key, and the
    // session's staff id falls back to it while no user is set.
    EXPECT_EQ(f.DefaultStaffKey(), TInterfaceFunc::Md5Hex(f.GetClientKey(), true));
    EXPECT_EQ(f.GetClientKey().size(), 36);
    EXPECT_EQ(f.GetSessionUserId(), "Quorvane_Interface");
    EXPECT_EQ(f.GetSessionStaffId(), f.DefaultStaffKey());
    EXPECT_EQ(f.GetOrgServerPort(), "6818");
    EXPECT_TRUE(f.GetLocalAddress() == "127.0.0.1" || f.GetLocalAddress().endsWith("|WIN32"));

    const QString text = QStringLiteral("{\"a\":\"中文\"}");
    EXPECT_EQ(TInterfaceFunc::DecryptDataWithKey(TInterfaceFunc::EncryptPayloadWithKey(text, "k"), "k"), text);

    // The five groups have 8, 4, 4, 4 and 12 hex digits, 36 characters with the four underscores.
    // The third group is in lower case while the others are in upper case, and the pattern holds
    // to that.
    const QRegularExpression guid("^[0-9A-F]{8}_[0-9A-F]{4}_[0-9a-f]{4}_[0-9A-F]{4}_[0-9A-F]{12}$");
    const QString g = TInterfaceFunc::NewGuidText();
    EXPECT_EQ(g.size(), 36);
    EXPECT_TRUE(guid.match(g).hasMatch()) << g.toStdString();
    EXPECT_NE(TInterfaceFunc::NewGuidText(), g);

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Two seconds of leeway, as the clock may move on between the two readings.
    EXPECT_LE(std::llabs(TInterfaceFunc::UnixTimeText().toLongLong() - now), 2);
}

// The table name is the word after "from", found in either case and with extra blanks skipped.
// Something must stand before "from": a statement that starts with it gives an empty name, as does
// one that ends with it.
TEST(InterfaceHelpers, SqlTableName)
{
    struct Case {
        const char* sql;
        const char* table;
    } cases[] = {
        {"select a from  Info_Org where x=1", "Info_Org"},
        {"select a FROM Info_Staff", "Info_Staff"},
        {"select a,b", ""},
        {"from Info_Org", ""},
        {"select a from", ""},
        {"select a from ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TInterfaceFunc::SqlTableName(c.sql), c.table) << c.sql;
}
