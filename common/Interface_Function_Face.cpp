// The face-comparison service, reached with an OAuth access token, and the
// organisation server's message parser.
#include "Interface_Function.h"

#include "DeploySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

namespace {

// Transport errors can quote the address; the token address holds the
// client secret, which must never reach a message box.
QString withoutQuery(QString message, const QString& url)
{
    const int q = url.indexOf(QLatin1Char('?'));
    if (q >= 0)
        message.replace(url, url.left(q));
    return message;
}

// The token address carries the client secret and every method address the
// access token: nothing goes to the face service but over HTTPS.
const QString kFaceHttpsOnly = QStringLiteral("人脸比对服务只能通过https://地址访问，请求未发送！");

bool secureFaceAddress(const QString& url)
{
    // The scheme must be part of the address, in upper or lower case. With no host configured the
    // address starts at "/rest" or "/oauth" and is refused here too.
    return url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The certificate authority a deployment names for the face service (a PEM
// file, relative to the program's folder) is added to the trusted ones of
// the face requests alone; none named leaves them to the system's store. A
// named file that holds no certificate sends nothing rather than fall back.
bool faceServiceTrust(std::optional<QSslConfiguration>& trust, QString& failure)
{
    const QString named = DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("CaCertificate")).trimmed();
    if (named.isEmpty())
        return true;
    // applicationDirPath needs a living application object; without one the current folder is the
    // base. An absolute setting passes through absoluteFilePath unchanged.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString path = QDir(folder).absoluteFilePath(named);
    // FixedString takes the path literally, so "*" or "[" in a folder name is not read as a
    // wildcard.
    const QList<QSslCertificate> authorities =
        QSslCertificate::fromPath(path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (authorities.isEmpty()) {
        failure = QStringLiteral("人脸比对服务的证书颁发机构文件无法读取，请求未发送！");
        return false;
    }
    // Works on a copy of the default configuration, so the authorities already there stay and
    // other requests of the program are unaffected.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(authorities);
    trust = configuration;
    return true;
}

}  // namespace

// True means only that the transfer worked; whether the body was JSON is told by
// FaceDocumentValid, which callers must test as well. The previous document is dropped first, even
// if this call is then refused, so values found in an earlier face reply must not be used after
// the next call.
bool TInterfaceFunc::FaceTransfer(const QString& url, const QString& httpMethod, const QByteArray& body,
                                  QString& failure)
{
    FaceDocument = JsonValue();
    FaceDocumentValid = false;
    if (!secureFaceAddress(url)) {
        failure = kFaceHttpsOnly;
        return false;
    }
    std::optional<QSslConfiguration> trust;
    if (!faceServiceTrust(trust, failure))
        return false;
    if (CallRunning) {
        failure = QStringLiteral("上一个接口调用尚未完成，请稍后再试！");
        return false;
    }
    // Set up only after the CallRunning test: a refused call must not reset the flag of the call
    // that is still running. From here on, every return clears it.
    struct Guard {
        bool& r;
        ~Guard() { r = false; }
    } guard{CallRunning};
    CallRunning = true;
    CreateRestObjects();

    bool failed = false;
    const QByteArray reply = Transfer(url, httpMethod, body, httpMethod == QLatin1String("POST") ? "application/json" : QByteArray(),
                                      failed, failure, trust ? &*trust : nullptr);
    if (failed) {
        // Done before the text leaves this method, because callers store it in LastText.
        failure = withoutQuery(failure, url);
        return false;
    }
    if (auto parsed = JsonValue::parse(std::string_view(reply.constData(), reply.size()))) {
        FaceDocument = std::move(*parsed);
        FaceDocumentValid = true;
    }
    return true;
}

const JsonValue* TInterfaceFunc::CallFaceService(const QString& method, const JsonValue& array, bool busy)
{
    if (busy && WorkStartCallback)
        WorkStartCallback(this);
    // FaceHost is used as it stands, so it has to include the scheme. A method "detect" gives
    // FaceHost + "/rest/2.0/face/v3/detect?access_token=" + token.
    const QString url = FaceHost + QStringLiteral("/rest/2.0/face/v3/") + method + QStringLiteral("?access_token=") + FaceToken;
    QString failure;
    const bool sent = FaceTransfer(url, QStringLiteral("POST"), QByteArray::fromStdString(array.toJson()), failure);
    // Runs after a failed transfer too, so each start callback is matched by an end callback when
    // both are set. LastCode and LastText do not yet hold this call's outcome at that point.
    if (busy && WorkEndCallback)
        WorkEndCallback(this);
    if (!sent)
        LastText = failure + QStringLiteral("【") + method + QStringLiteral("】");
    else if (!FaceDocumentValid)
        LastText = QStringLiteral("无效的接口数据！");
    const JsonValue* reply = sent && FaceDocumentValid ? &FaceDocument : nullptr;
    // With no reply, FaceErrorCode returns -1 before it touches the text, so the message chosen
    // above survives. With a reply, it replaces LastText.
    LastCode = FaceErrorCode(reply, LastText);
    return LastCode == 0 ? FaceResult(reply) : nullptr;
}

// Returns -1 without a reply, -2 when "error_code" is absent or not an integer, else the service's
// own code, 0 being success. On 0 the text is left empty.
int TInterfaceFunc::FaceErrorCode(const JsonValue* reply, QString& text)
{
    if (!reply)
        return -1;
    text.clear();
    const JsonValue* code = reply->isObject() ? reply->find("error_code") : nullptr;
    int value = 0;
    if (!code || !ToInt32(code->valueText(), value)) {
        text = QStringLiteral("无效的接口返回值！");
        return -2;
    }
    if (value == 0)
        return 0;
    if (const JsonValue* msg = reply->find("error_msg"))
        text = msg->valueQText();
    return value;
}

// The result points into the reply and lives no longer than it does.
const JsonValue* TInterfaceFunc::FaceResult(const JsonValue* reply)
{
    return reply && reply->isObject() ? reply->find("result") : nullptr;
}

// Makes up to two requests: the second follows a failed transfer as well as a body that is not
// JSON. The returned document is not checked for an error from the service.
const JsonValue* TInterfaceFunc::RequestFaceToken(const QString& clientId, const QString& clientSecret)
{
    const QString url = FaceHost + QStringLiteral("/oauth/2.0/token?grant_type=client_credentials&client_id=") + clientId +
                        QStringLiteral("&client_secret=") + clientSecret;
    // A refused address is not tried a second time.
    if (!secureFaceAddress(url)) {
        SetLastCallError(InterfaceCode::NoConnection, kFaceHttpsOnly);
        return nullptr;
    }
    QString failure;
    if (FaceTransfer(url, QStringLiteral("GET"), QByteArray(), failure) && FaceDocumentValid)
        return &FaceDocument;
    if (!failure.isEmpty())
        LastText = failure;
    // Emptied so that the first attempt's text cannot be reported as the second's.
    failure.clear();
    if (!FaceTransfer(url, QStringLiteral("GET"), QByteArray(), failure)) {
        SetLastCallError(InterfaceCode::NoConnection, failure);
        return nullptr;
    }
    return FaceDocumentValid ? &FaceDocument : nullptr;
}

QString TInterfaceFunc::GetFaceAccessToken(const QString& clientId, const QString& clientSecret)
{
    // Replaces the token that CallFaceService puts into its addresses, so this, or SetFaceToken,
    // has to come before the first face call.
    FaceToken = JsonObjectText(RequestFaceToken(clientId, clientSecret), QStringLiteral("access_token"));
    return FaceToken;
}

QString TInterfaceFunc::FaceAccessToken()
{
    return GetFaceAccessToken(DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("ClientId")),
                              DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("ClientSecret")));
}

// Goes to the organisation's server with the session's identity, so server and session user must
// be set beforehand. The reply returned is the client's own and is valid until its next call.
const JsonValue* TInterfaceFunc::ParseWechatMessage(const QString& text, bool busy)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", SessionOrgId);
    request.add("userid", SessionUserId);
    request.add("staffid", SessionStaffId);
    request.add("mstaffid", SessionStaffId);
    request.add("functitle", "parsemsg");
    request.add("openid", "");
    request.add("content", text);
    if (CallResultInterface(ServerHost, ServerPort, QStringLiteral("Interface_Wechat_Function"), QString(), &request,
                            QString(), busy) != 0)
        return nullptr;
    return Reply;
}
