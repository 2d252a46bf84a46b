/*
 * Sends calls to a DataSnap REST server over HTTP and turns each JSON reply into the object's
 * current result. CallInterface and CallInterfaceUtf8 lead to CallInterfaceWriting, which resets
 * the last result, builds URL and body, hands them to Transfer and gives the bytes that come back
 * to AcceptReplyBody. The outcome stays in shared members such as Reply, LastCode, LastText and
 * ServerMsg, so a returned pointer must not be used once the next call has begun. Transfer waits
 * in a nested event loop, which is why an object runs one call at a time.
 */
#include "Interface_Function.h"

#include "Aes_encryptor.h"
#include "Base64.h"
#include "CodePage.h"
#include "DeploySettings.h"
#include "LocalHost.h"
#include "LogFunction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <string_view>
#include <vector>

namespace {

// The view borrows the array's memory, so the array has to outlive it and stay unchanged
// meanwhile.
std::string_view asView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// {"_parameters":[…]} exactly as the compact writer gives it, built in the
// body's pieces; `writeLast`, where given, writes the last parameter in
// place: an upload's text is copied once, not into a tree and out again.
bool envelopeBody(TRequestBody& body, const std::vector<std::string_view>& parameters,
                  const TInterfaceFunc::BodyWriter* writeLast)
{
    // Parameters a and b with a writer that emits "c" give {"_parameters":["a","b","c"]}. Without
    // parameters the writer's value comes first and no comma precedes it. The writer has to emit
    // its own quotes.
    body.clear();
    body.append("{\"_parameters\":[");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            body.push_back(',');
        body.appendQuotedUtf8(parameters[i]);
    }
    if (writeLast && *writeLast) {
        if (!parameters.empty())
            body.push_back(',');
        // A writer that fails leaves the body without its closing brackets, so the caller has to
        // discard it, as CallInterfaceWriting does.
        if (!(*writeLast)(body))
            return false;
    }
    body.append("]}");
    return true;
}

// Kinds 0 to 3 are the indexes here, and kind 9 shares entry 0. A new entry also needs its case in
// serverClassPath, whose switch keeps the index in range.
const QString kServerClass[] = {
    QStringLiteral("/datasnap/rest/TResult_ServerMethods1"),
    QStringLiteral("/datasnap/rest/TReport_ServerMethods1"),
    QStringLiteral("/datasnap/rest/TSchool_ServerMethods1"),
    QStringLiteral("/datasnap/rest/TVehicle_ServerMethods1"),
};

// Path of a server kind; empty for a kind that sends nothing.
QString serverClassPath(int kind)
{
    switch (kind) {
    case 0:
    case 9:
        return kServerClass[0];
    case 1:
    case 2:
    case 3:
        return kServerClass[kind];
    // Kinds such as 4 or -1 end here; the empty path makes CallInterfaceWriting return null before
    // it touches the network.
    default:
        return {};
    }
}

bool flagText(const QString& text)
{
    // Every text but "" and "0" counts as set, the word "false" included.
    return !text.isEmpty() && text != QLatin1String("0");
}

// Resets the running flag however the call ends.
struct CallGuard {
    bool& running;
    explicit CallGuard(bool& r) : running(r) { running = true; }
    ~CallGuard() { running = false; }
};

}  // namespace

TInterfaceFunc::TInterfaceFunc()
{
    // The settings are read once, here: a later DeploySettings::Override or UseFile does not reach
    // an object that already exists.
    ClientKey = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("ClientKey"));
    CentralHost = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("CentralHost"));
    CentralPort = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("CentralPort"));
    if (CentralPort.isEmpty())
        CentralPort = QStringLiteral("6818");
    QueryPassWord = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("QueryPassWord"));
    QueryAccessCode = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("QueryAccessCode"));
    // In milliseconds, so the default is five minutes. Zero or less leaves Transfer without a
    // deadline.
    RequestTimeoutMs = DeploySettings::IntValue(QStringLiteral("Interface"), QStringLiteral("RequestTimeoutMs"), 300000);
    FaceHost = DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("Host"));
    ServerPort = QStringLiteral("6818");

    // Kept for the paths that CallWithUserPath and CallWithAddressPath build; CallInterfaceWriting
    // reads the address afresh for each call.
    LocalAddress = LocalIpText();

    SessionUserId = QStringLiteral("Quorvane_Interface");
    SessionStaffId = DefaultStaffKey();

    CreateRestObjects();
}

TInterfaceFunc::~TInterfaceFunc()
{
    FreeRestObjects();
    ImportDataSet.reset();
    DropRows();
}

void TInterfaceFunc::CreateRestObjects()
{
    // Creates only what is missing, so it can run before every call and also brings the objects
    // back after FreeRestObjects.
    if (!Client)
        Client = std::make_unique<QNetworkAccessManager>();
    if (!Field)
        Field = std::make_unique<TSQLFieldFunc>();
}

void TInterfaceFunc::FreeRestObjects()
{
    if (Field)
        Field->Value = nullptr;
    Client.reset();
    Field.reset();
}

void TInterfaceFunc::SetServer(const QString& host, const QString& port)
{
    ServerHost = host;
    ServerPort = port;
    // Rows held from earlier calls do not outlive a change of server. ServerSet below keeps
    // SetSessionUser from looking up another server for the organisation.
    DropRows();
    ServerSet = true;
}

void TInterfaceFunc::SetOrgAndServer(const QString& orgId, const QString& host, const QString& port)
{
    SessionOrgId = orgId;
    ServerHost = host;
    ServerPort = port;
    DropRows();
    ServerSet = true;
    OrgSet = true;
}

void TInterfaceFunc::SetSessionUser(const QString& orgId, const QString& userId, const QString& staffId,
                                    const QString& functionPass)
{
    // An empty orgId keeps the organisation set before. The server lookup runs only while no
    // server has been set, so a caller with a fixed server calls SetServer or SetOrgAndServer
    // first.
    if (!orgId.isEmpty()) {
        SessionOrgId = orgId;
        OrgSet = true;
        if (!ServerSet)
            LookupOrgServer(orgId);
    }
    SessionUserId = userId;
    SessionStaffId = staffId;
    SessionFunctionPass = functionPass;
    SessionSet = true;
}

void TInterfaceFunc::AdoptImportDataSet(QObject* dataSet)
{
    // Takes ownership of dataSet; the one held before is destroyed.
    ImportDataSet.reset(dataSet);
}

void TInterfaceFunc::SetLastCallError(int code, const QString& text)
{
    LastCode = code;
    LastText = text;
    // A detail belongs to one error only, so code that has one must store it after this call, not
    // before.
    ParseErrorDetail.clear();
}

const JsonValue* TInterfaceFunc::CallInterface(int serverKind, const QString& host, const QString& port,
                                               const QString& method, const QString& urlExtra,
                                               const JsonValue* json, const QString& bodyExtra, int mode,
                                               bool wait)
{
    return CallInterfaceUtf8(serverKind, host, port, method, urlExtra, json, bodyExtra.toUtf8(), mode, wait);
}

const JsonValue* TInterfaceFunc::CallInterfaceUtf8(int serverKind, const QString& host, const QString& port,
                                                   const QString& method, const QString& urlExtra,
                                                   const JsonValue* json, const QByteArray& bodyExtra, int mode,
                                                   bool wait)
{
    if (bodyExtra.isEmpty())
        return CallInterfaceWriting(serverKind, host, port, method, urlExtra, json, BodyWriter(), mode, wait);
    // Capturing by reference is enough, because the writer runs while the body is built, before
    // CallInterfaceWriting returns and bodyExtra can go away.
    const BodyWriter quoted = [&bodyExtra](TRequestBody& body) {
        body.appendQuotedUtf8(asView(bodyExtra));
        return true;
    };
    return CallInterfaceWriting(serverKind, host, port, method, urlExtra, json, quoted, mode, wait);
}

const JsonValue* TInterfaceFunc::CallInterfaceWriting(int serverKind, const QString& host, const QString& port,
                                                      const QString& method, const QString& urlExtra,
                                                      const JsonValue* json, const BodyWriter& writeExtra,
                                                      int mode, bool wait)
{
    // A call started from the event loop of a running call would reset the
    // rows and the reply that the first caller is about to read.
    if (CallRunning) {
        SetLastCallError(InterfaceCode::CallInProgress, QStringLiteral("上一个接口调用尚未完成，请稍后再试！"));
        return nullptr;
    }
    // Has to come after the check above: a guard made for a refused inner call would clear the
    // flag of the call still running.
    CallGuard guard(CallRunning);

    const QString localAddress = LocalIpText();

    // Rows go first, then the document, then the text, because the document's strings refer to
    // ReplyText.
    DropRows();
    Reply = nullptr;
    ReplyDocument = JsonValue();
    ReplyText.clear();
    RowsDecoded = false;
    DecodeFailed = false;
    LastRequestUrl.clear();
    LastPayload.clear();
    LastSignature.clear();
    TransportDetail.clear();

    const QString classPath = serverClassPath(serverKind);
    if (classPath.isEmpty())
        return nullptr;

    CreateRestObjects();

    std::string jsonText;
    if (json)
        jsonText = json->toJson();

    int sizeMark = 0;
    if (serverKind >= 0 && serverKind <= 2) {
        // disablecallback is tested first and so wins when both flags are set. enablecallback
        // gives 1025, just over the limit below, whatever the real size. Otherwise the length
        // counts UTF-16 units, not bytes.
        if (json && flagText(JsonObjectText(json, QStringLiteral("disablecallback"))))
            sizeMark = 0;
        else if (json && flagText(JsonObjectText(json, QStringLiteral("enablecallback"))))
            sizeMark = 1025;
        else if (json)
            sizeMark = QString::fromStdString(jsonText).size();
    }
    // JSON of 1024 units is still a short call and 1025 makes it a long one; wait forces a long
    // call for every kind, even with disablecallback set.
    const bool longCall = sizeMark > 1024 || wait;
    if (longCall && WorkStartCallback)
        WorkStartCallback(this);

    // Taken once, so that the time in the URL of kinds 3 and 9 is the very text that the signature
    // covers.
    const QString timeText = UnixTimeText();

    QString suffix;
    // Kind 9 with method M and extra "a" ends in /M/<address>/<seconds>/a, while kind 0 with the
    // same arguments ends in /M/a. That prefix is all that sets the URLs of kinds 0 and 9 apart.
    if (serverKind == 3 || serverKind == 9) {
        suffix = localAddress + QLatin1Char('/') + timeText;
        if (!urlExtra.isEmpty())
            suffix += QLatin1Char('/') + urlExtra;
    } else {
        suffix = urlExtra;
    }
    QString url = QStringLiteral("http://") + host + QLatin1Char(':') + port + classPath + QLatin1Char('/') + method;
    if (!suffix.isEmpty())
        url += QLatin1Char('/') + suffix;

    TRequestBody body;
    QByteArray contentType;
    bool keyMissing = false;
    bool writerFailed = false;
    if (json) {
        if (mode == 0) {
            // Mode 0 sends the JSON itself without an envelope, so writeExtra is not called and
            // nothing is signed.
            body = QByteArray::fromStdString(jsonText);
            contentType = "application/json";
        } else {
            // Mode 1 only encodes as Base64 and needs no AES key; mode 2 encrypts with AesKey and
            // mode 3 with OpenAesKey. The test comes before any encryption, and a missing key ends
            // the call without a request.
            if ((mode == 3 && OpenAesKey.isEmpty()) || (mode == 2 && AesKey.isEmpty())) {
                SetLastCallError(InterfaceCode::NoAesKey, QStringLiteral("请先设置加密密钥！"));
                keyMissing = true;
            } else if ((mode == 3 && OpenSignKey.isEmpty()) || SignKey.isEmpty()) {
                SetLastCallError(InterfaceCode::NoSignKey, QStringLiteral("请先设置签名密钥！"));
                keyMissing = true;
            } else {
                const QByteArray utf8 = QByteArray::fromStdString(jsonText);
                QString payload;
                if (mode == 1)
                    payload = QString::fromLatin1(utf8.toBase64());
                else
                    payload = QString::fromLatin1(AesEncryptor(mode == 3 ? OpenAesKey : AesKey).EncryptUtf8ToBase64(utf8));
                // Time and payload are joined without a separator, and the signature covers the
                // Base64 text, not the JSON inside it. The extra parameter that writeExtra adds is
                // not signed.
                const QString signature = SignPayloadWithKey(timeText + payload, mode == 3 ? OpenSignKey : SignKey);
                LastPayload = payload;
                LastSignature = signature;
                const QByteArray payloadUtf8 = payload.toUtf8();
                const QByteArray signatureUtf8 = signature.toUtf8();
                if (!envelopeBody(body, {asView(payloadUtf8), asView(signatureUtf8)}, &writeExtra))
                    writerFailed = true;
                contentType = "text/plain";
            }
        }
    } else if (writeExtra && serverKind <= 2) {
        // Without JSON the extra text is the only parameter, as in {"_parameters":["text"]}. Kinds
        // 3 and 9 send no body in this case.
        if (!envelopeBody(body, {}, &writeExtra))
            writerFailed = true;
        contentType = "text/plain";
    }
    if (writerFailed) {
        // Drops the half-built envelope; the error set here is what the caller finds in LastCode
        // and LastText.
        body.clear();
        SetLastCallError(InterfaceCode::InvalidData, QStringLiteral("上传内容无法读取！"));
    }

    QByteArray replyBody;
    bool failed = false;
    if (!keyMissing && !writerFailed) {
        // Set only when a request really goes out, so an empty LastRequestUrl after a call means
        // that nothing was sent.
        LastRequestUrl = url;
        QString failure;
        // The JSON argument alone picks the method: a call with extra text but no JSON is a GET
        // that carries a body.
        replyBody = Transfer(url, json ? QStringLiteral("POST") : QStringLiteral("GET"), body, contentType, failed, failure);
        if (failed)
            SetLastCallError(InterfaceCode::NoConnection,
                             serverKind == 1 ? QStringLiteral("服务器连接失败！\r ") + failure : failure);
    }

    // Runs after a missing key or a failed transfer too, so each start callback gets its end
    // callback. A return added between the two would break the pair. The reply is parsed only
    // afterwards.
    if (longCall && WorkEndCallback)
        WorkEndCallback(this);

    ServerMsg.clear();
    if (keyMissing || writerFailed || failed)
        return nullptr;
    return AcceptReplyBody(replyBody, mode);
}

namespace {

// One int holds both the TransportFault values and Qt's own error numbers. TransportErrorText
// takes the first row that matches, so a number should appear once.
struct FaultText {
    int fault;
    const char* text;
};

// Qt's own texts are English and may quote the address; users read these.
const FaultText kFaultTexts[] = {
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
};

// Qt's errors for an HTTP status of 400 and above: an answer came, and its
// body is read like any other.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // Relies on the order of Qt's enum, where the errors for 4xx and 5xx form two separate blocks:
    // a 404 gives ContentNotFoundError in the first, a 500 gives InternalServerError in the
    // second.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The body length the peer announced; -1 without one (chunked, or ended by
// closing) and for a body that Qt unpacked, whose length is another.
qint64 announcedLength(const QNetworkReply* reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Content-Length counts the packed bytes. Held against the unpacked body it would report a cut
    // where there is none, or miss a real one.
    if (!encoding.isEmpty() && encoding != "identity")
        return -1;
    bool ok = false;
    // A missing header converts to no number and gives -1, as a negative length does; "0" is a
    // valid length.
    const qint64 length = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

// Where a failure happened, for the log: server class and method, never the
// host, the path's arguments (user ids, link passwords) or the query (tokens).
QString logPlace(const QUrl& url)
{
    // Empty parts are skipped, so /datasnap/rest/TResult_ServerMethods1/M/x/y becomes
    // datasnap/rest/TResult_ServerMethods1/M. The count of four fits the paths in kServerClass
    // plus the method; a deeper class path would need a larger one.
    return url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(0, 4).join(QLatin1Char('/'));
}

QString withoutAddress(QString text, const QUrl& url)
{
    // The whole URL has to go before the host. With the host replaced first, the URL would no
    // longer match and its arguments would stay in the text.
    text.replace(url.toString(), logPlace(url));
    if (!url.host().isEmpty())
        text.replace(url.host(), QStringLiteral("<server>"));
    return text;
}

TLogFunc& transportLog()
{
    // Created at the first failure and then shared by all TInterfaceFunc objects.
    static TLogFunc log(QStringLiteral("Interface"));
    return log;
}

}  // namespace

QString TInterfaceFunc::TransportErrorText(int fault)
{
    for (const FaultText& row : kFaultTexts)
        if (row.fault == fault)
            return QString::fromUtf8(row.text);
    // Errors without a row of their own still give the user a readable text.
    return QStringLiteral("网络错误！");
}

QByteArray TInterfaceFunc::Transfer(const QString& url, const QString& httpMethod, const TRequestBody& body,
                                    const QByteArray& contentType, bool& failed, QString& failure,
                                    const QSslConfiguration* ssl)
{
    TransportDetail.clear();
    const QUrl address(url);
    QNetworkRequest request{address};
    if (ssl)
        request.setSslConfiguration(*ssl);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    // A body of several pieces goes out through a device over them; the
    // bytes on the wire are the same as from one array.
    QNetworkReply* reply = nullptr;
    // A body of one piece or none is sent as a plain array; only two or more pieces need a device.
    QIODevice* pieces = body.pieces().size() > 1 ? body.openDevice() : nullptr;
    const QByteArray whole = pieces ? QByteArray() : body.toByteArray();
    if (httpMethod == QLatin1String("POST"))
        reply = pieces ? Client->post(request, pieces) : Client->post(request, whole);
    else if (body.isEmpty())
        reply = Client->get(request);
    else
        reply = pieces ? Client->sendCustomRequest(request, "GET", pieces) : Client->sendCustomRequest(request, "GET", whole);
    // Qt reads from the device while it sends, so the device must live as long as the reply. As
    // its child it goes when the reply is deleted.
    if (pieces)
        pieces->setParent(reply);

    // The time-out bounds the whole transfer: Qt's own transfer time-out
    // restarts with every byte, so a peer that drips would hold the call.
    bool pastDeadline = false;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        // A coarse timer may fire up to 5 % early and cut a reply still in time.
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // abort makes the reply emit finished, which ends the loop. The flag is set first, since
        // afterwards the reply only says that it was cancelled.
        QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
            pastDeadline = true;
            reply->abort();
        });
        if (RequestTimeoutMs > 0)
            deadline.start(RequestTimeoutMs);
        // Paint, timers and network go on; clicks and keys wait for the reply.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // Any HTTP answer is read for its body, but only a whole one: a body
    // short of its announced length, or one the peer cut, is no reply even
    // when the bytes that came parse.
    QByteArray data;
    // Zero means success. Every branch for a failed transfer must set another value, because
    // failed is derived from this one.
    int fault = 0;
    QString detail = withoutAddress(reply->errorString(), address);
    const QNetworkReply::NetworkError error = reply->error();
    // The status attribute is valid only once an HTTP status line has arrived; this tells a server
    // that answered with an error from one that was never reached.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Has to be the first test: abort leaves OperationCanceledError in the reply, and the user
    // would read "cancelled" in place of "timed out".
    if (pastDeadline) {
        fault = TransportFault::Deadline;
        detail = QStringLiteral("no whole reply within %1 ms").arg(RequestTimeoutMs);
    } else if (answered && (error == QNetworkReply::NoError || isStatusError(error))) {
        data = reply->readAll();
        const qint64 announced = announcedLength(reply);
        // With 1000 bytes announced and 600 read, the call fails with "600 of 1000 bytes arrived".
        // An announced length of -1 skips the test.
        if (announced >= 0 && data.size() < announced) {
            fault = TransportFault::CutReply;
            detail = QStringLiteral("%1 of %2 bytes arrived").arg(data.size()).arg(announced);
        }
    } else if (answered && error == QNetworkReply::RemoteHostClosedError) {
        fault = TransportFault::CutReply;
    } else {
        // No error but no HTTP status either is still a failure; ProtocolFailure keeps fault from
        // being zero.
        fault = error == QNetworkReply::NoError ? QNetworkReply::ProtocolFailure : error;
    }

    failed = fault != 0;
    if (failed) {
        // The caller gets no partial data along with failed. A whole body under status 500 is no
        // failure here and goes on to AcceptReplyBody.
        data.clear();
        failure = TransportErrorText(fault);
        TransportDetail = detail;
        transportLog().WriteLogLine(logPlace(address) + QLatin1Char(' ') + failure + QLatin1Char(' ') + detail);
    }
    // Deleted from the event loop, not at once, because Qt may still have events pending for the
    // reply.
    reply->deleteLater();
    return data;
}

const JsonValue* TInterfaceFunc::AcceptReplyBody(const QByteArray& body, int mode)
{
    ServerMsg.clear();
    Reply = nullptr;
    RowsDecoded = false;
    DecodeFailed = false;
    ParseErrorDetail.clear();

    // The reply's strings refer to the body; a body over memory that is not
    // its own is copied first.
    QByteArray text = body;
    // An array over foreign memory shows itself by a capacity smaller than its size; detach gives
    // it a buffer of its own.
    if (text.capacity() < text.size())
        text.detach();
    JsonParseError parseError;
    std::optional<JsonValue> parsed = JsonValue::parseInPlace(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), &parseError);
    if (!parsed || !parsed->isObject()) {
        SetLastCallError(InterfaceCode::InvalidData, QStringLiteral("无效的接口数据！"));
        // Stored after SetLastCallError, which clears it. Only a parse error has an offset; valid
        // JSON that is not an object gets no detail.
        if (!parsed)
            ParseErrorDetail = QStringLiteral("数据在第%1字节处无法解析").arg(parseError.offset);
        return nullptr;
    }
    const JsonValue* result = parsed->find("result");
    if (!result || !result->isArray() || result->empty()) {
        SetLastCallError(InterfaceCode::InvalidData, QStringLiteral("无效的接口返回值！"));
        return nullptr;
    }

    // A Ret that is not an integer is a malformed reply, not a server code.
    int retNumber = 0;
    // Text such as "12a" is refused here, before ReadRetAndMsg sees it. A reply without Ret passes
    // this test and is left to ReadRetAndMsg.
    const JsonValue* retValue = FindKey(&result->at(0), QStringLiteral("Ret"));
    if (retValue && !ToInt32(retValue->valueText(), retNumber)) {
        SetLastCallError(InterfaceCode::InvalidData, QStringLiteral("无效的接口返回值！"));
        return nullptr;
    }
    QString message;
    const int ret = ReadRetAndMsg(&result->at(0), message);
    LastText = message;
    // Only a negative Ret is an error, and it becomes LastCode. Zero and positive values both
    // count as success and leave LastCode at 0.
    if (ret < 0) {
        SetLastCallError(ret, ReadMsg(&result->at(0)));
        return nullptr;
    }

    LastCode = 0;
    const QString msg = JsonObjectText(&result->at(0), QStringLiteral("Msg"));
    // "ok" and " OK " are plain confirmations and leave ServerMsg empty; other text is kept for
    // the caller with its spaces.
    if (!msg.trimmed().isEmpty() && msg.trimmed().toUpper() != QLatin1String("OK"))
        ServerMsg = msg;

    // result points into parsed, so it must not be used from here on, and Reply is looked up again
    // in the moved document. Moving text hands over its buffer without copying, so the strings
    // that refer to it stay valid.
    ReplyDocument = std::move(*parsed);
    ReplyText = std::move(text);
    Reply = &ReplyDocument.find("result")->at(0);
    Mode = TDataMode::QueryRows;
    // The rows are decoded before the call returns, so that a reply whose rows cannot be decoded
    // fails as a whole and not at the first read.
    if (mode == 3)
        DecodedRowsOpen();
    else
        DecodedRows();
    if (DecodeFailed) {
        // Undoes what was stored above, so that a failed decode leaves neither a reply nor a
        // server message behind.
        DropRows();
        Reply = nullptr;
        ReplyDocument = JsonValue();
        ReplyText.clear();
        RowsDecoded = false;
        ServerMsg.clear();
        // The decoder's reason outlives the error it leads to.
        const QString reason = ParseErrorDetail;
        SetLastCallError(InterfaceCode::InvalidData, QStringLiteral("无效的接口数据！"));
        ParseErrorDetail = reason;
        return nullptr;
    }
    return Reply;
}

int TInterfaceFunc::CallResultInterface(const QString& host, const QString& port, const QString& method,
                                        const QString& urlExtra, const JsonValue* json, const QString& bodyExtra,
                                        bool wait)
{
    // The pointer can be ignored because the reply stays in Reply. The result is 0 on success,
    // otherwise the server's negative Ret or one of the InterfaceCode values.
    CallInterface(9, host, port, method, urlExtra, json, bodyExtra, 2, wait);
    return LastCode;
}

const JsonValue* TInterfaceFunc::CallWithUserPath(int serverKind, const QString& host, const QString& port,
                                                  const QString& method, const QString& tail,
                                                  const JsonValue* json, bool wait)
{
    // With kind 0 and tail "x" the URL ends in /<address>/<user>/x; an empty tail adds no slash at
    // the end. The call goes out in mode 0, neither encrypted nor signed.
    QString extra = LocalAddress + QLatin1Char('/') + SessionUserId;
    if (!tail.isEmpty())
        extra += QLatin1Char('/') + tail;
    return CallInterface(serverKind, host, port, method, extra, json, QString(), 0, wait);
}

const JsonValue* TInterfaceFunc::CallWithAddressPath(int serverKind, const QString& host, const QString& port,
                                                     const QString& method, const QString& tail,
                                                     const JsonValue* json, bool wait)
{
    // Like CallWithUserPath but without the user id, so it suits methods whose first argument
    // after the address is their own.
    QString extra = LocalAddress;
    if (!tail.isEmpty())
        extra += QLatin1Char('/') + tail;
    return CallInterface(serverKind, host, port, method, extra, json, QString(), 0, wait);
}

QString TInterfaceFunc::LocalIpText() const
{
    // ReadLocalAddress changes this only when it succeeds, so a failure leaves the loopback
    // address, without the "|WIN32" tag.
    QString address = QStringLiteral("127.0.0.1");
    QString hostName;
    ReadLocalAddress(address, hostName);
    return address;
}

int TInterfaceFunc::ReadLocalAddress(QString& address, QString& hostName)
{
    QString ip;
    // A code other than 0 leaves address as the caller set it, which lets LocalIpText pass its
    // fallback in.
    const int code = LocalHost::Read(ip, hostName);
    if (code == 0)
        address = ip + QStringLiteral("|WIN32");
    return code;
}

QString TInterfaceFunc::UnixTimeText()
{
    // Seconds since 1970 UTC; 64-bit so the text does not wrap in 2038.
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString TInterfaceFunc::SignPayloadWithKey(const QString& text, const QString& key)
{
    // HMAC-SHA256 over the UTF-8 bytes gives 32 bytes, written as 64 lower-case hex digits.
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TInterfaceFunc::EncryptPayloadWithKey(const QString& text, const QString& key)
{
    return AesEncryptor(key).EncryptToBase64(text);
}

QString TInterfaceFunc::DecryptDataWithKey(const QString& text, const QString& key)
{
    return AesEncryptor(key).DecryptFromBase64(text);
}

QString TInterfaceFunc::Md5Hex(const QString& text, bool upper)
{
    // The digest covers the UTF-8 bytes, 16 bytes as 32 hex digits; upper changes only the
    // letters, not the value.
    const QString hex = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    return upper ? hex.toUpper() : hex;
}

QString TInterfaceFunc::Base64Text(const QString& text)
{
    // Encodes the UTF-8 bytes, not the UTF-16 units: "中" is E4 B8 AD and becomes "5Lit".
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString TInterfaceFunc::Base64Decode(const QString& text)
{
    const QByteArray base64 = text.toLatin1();
    QByteArray decoded;
    // Invalid Base64 gives an empty text, the same as empty input, so a caller cannot tell the two
    // apart by the result.
    if (!Base64::Decode(std::string_view(base64.constData(), static_cast<std::size_t>(base64.size())), decoded))
        return {};
    return Utf8Text(decoded);
}

QString TInterfaceFunc::FileToBase64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // File and result are in memory together, and Base64 adds a third: 3 MB become 4 MB. An empty
    // file gives the same empty text as one that cannot be opened.
    return QString::fromLatin1(file.readAll().toBase64());
}

QString TInterfaceFunc::NewGuidText()
{
    const QUuid id = QUuid::createUuid();
    // Fallback when no id could be made: the clock's milliseconds cut to 31 bits, so always a
    // positive number or zero but not a GUID in form.
    if (id.isNull())
        return QString::number(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    // 36 characters in groups of 8, 4, 4, 4 and 12 with underscores between them; the third group
    // prints its letters in lower case, the others in upper case.
    return QString::asprintf("%08X_%04X_%04x_%02X%02X_%02X%02X%02X%02X%02X%02X", id.data1, id.data2, id.data3,
                             id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5],
                             id.data4[6], id.data4[7]);
}

QString TInterfaceFunc::SqlTableName(const QString& sql)
{
    QStringList pieces;
    SplitToList(sql, QStringLiteral(" "), pieces);
    int from = -1;
    for (int i = 0; i < pieces.size(); ++i) {
        // Matches the keyword in any case and stops at the first one, so a subquery further on
        // does not change the result.
        if (pieces[i].toLower() == QLatin1String("from")) {
            from = i;
            break;
        }
    }
    // Covers both no "from" at all (-1) and "from" as the very first piece (0), where no select
    // list precedes it.
    if (from <= 0)
        return {};
    // Skips the empty pieces that repeated spaces can leave, and returns the name as it is spelled
    // in the statement. A statement that ends after "from" gives an empty text.
    for (int i = from + 1; i < pieces.size(); ++i)
        if (!pieces[i].isEmpty() && pieces[i] != QLatin1String(" "))
            return pieces[i];
    return {};
}
