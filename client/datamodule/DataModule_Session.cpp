// Session services: password rules, the server's date and time, the function
// pass, server addresses, Base64 texts, the SMS code and the web address.
#include "DataModule.h"

#include "DialogService.h"
#include "SystemSession.h"

#include <QDateTime>
#include <QStringEncoder>

namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale and a negative char
// value is simply no digit.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The nine special characters stand in for a letter.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || QByteArrayView("!~@#$%^&*").contains(c);
}

// The platform's date format letters (yyyy, mm, dd, hh, nn, ss, zzz) as Qt's.
QString qtDateFormat(const QString& format)
{
    // Works on runs of the same letter, ignoring case. "yyyy-mm-dd hh:nn" becomes "yyyy'-'MM'-'dd'
    // 'HH':'mm": m turns into Qt's month and n into Qt's minute. Everything else is quoted so that
    // Qt prints it literally instead of reading it as a format letter.
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        const QString piece = format.mid(i, run);
        if (c == QLatin1Char('m'))
            out += QString(run, QLatin1Char('M'));
        else if (c == QLatin1Char('n'))
            out += QString(run, QLatin1Char('m'));
        else if (c == QLatin1Char('h'))
            out += QString(run, QLatin1Char('H'));
        else if (c == QLatin1Char('y') || c == QLatin1Char('d') || c == QLatin1Char('s') || c == QLatin1Char('z'))
            out += QString(run, c);
        else
            out += QLatin1Char('\'') + piece + QLatin1Char('\'');
        i += run;
    }
    return out;
}

}  // namespace

// Returns 0 for an accepted password and -82 for a refused one. The checks do not stop at the
// first failure, and a later one overwrites the message: "1111" lacks a letter and is too short,
// but the user reads the message about repeated characters.
int TDM::CheckPasswordStrength(const QString& password, QString& message)
{
    message.clear();
    int result = 0;
    // Length and runs are measured on GBK bytes, not on characters, so a Chinese character counts
    // as two towards the minimum of eight.
    const QByteArray bytes = QStringEncoder("GBK")(password);
    bool digit = false;
    bool letter = false;
    for (const char c : bytes) {
        digit = digit || isDigit(c);
        letter = letter || isLetter(c);
    }
    if (!digit || !letter) {
        result = -82;
        message = QStringLiteral("密码必须同时包含数字和字母！");
    }
    if (bytes.size() < 8) {
        result = -82;
        message = QStringLiteral("纯数字密码不能少于8位！");
    }
    // Slides a window of four bytes over the password and stops at the first bad one. "ab1234cd"
    // fails at offset 2, where each byte is one above the last; "ab1235cd" passes. Under four
    // bytes the loop does not run.
    for (qsizetype i = 0; i + 4 <= bytes.size(); ++i) {
        const auto b = [&](qsizetype k) { return static_cast<unsigned char>(bytes[i + k]); };
        if (b(0) == b(1) && b(1) == b(2) && b(2) == b(3)) {
            result = -82;
            message = QStringLiteral("用户密码过于简单！");
            break;
        }
        // The unsigned bytes are widened to int before 1 is added, so 255 + 1 is 256 and does not
        // wrap round to match a zero byte.
        const bool up = b(1) == b(0) + 1 && b(2) == b(1) + 1 && b(3) == b(2) + 1;
        const bool down = b(1) + 1 == b(0) && b(2) + 1 == b(1) && b(3) + 1 == b(2);
        if (up || down) {
            result = -82;
            message = QStringLiteral("用户密码太过简单！");
            break;
        }
    }
    return result;
}

// Builds the format in the platform's letters, where mm is the month: '-' gives "yyyy-mm-dd" and a
// null character gives "yyyymmdd".
QString TDM::ServerDateText(QChar separator)
{
    const bool none = separator.unicode() == 0 || separator.unicode() == 20;
    const QString sep = none ? QString() : QString(separator);
    return ServerDateTimeText(QStringLiteral("yyyy") + sep + QStringLiteral("mm") + sep + QStringLiteral("dd"));
}

QString TDM::ServerDateTimeText(const QString& format)
{
    JsonValue request = JsonValue::object();
    request.add("format", format);
    request.add("functitle", "datetime");
    const JsonValue* reply = CallPlatformBusy(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request, false);
    // A failed call and a reply without the field both end as empty text and take the same
    // fallback, with no message. The server gets the format as given; only the local clock needs
    // it translated by qtDateFormat.
    const QString text = reply ? ValueText(reply, 0, QStringLiteral("datetimestr")) : QString();
    // Without the server's answer the computer's clock, in the same format.
    if (!text.isEmpty())
        return text;
    return QDateTime::currentDateTime().toString(qtDateFormat(format));
}

QString TDM::ReadFunctionPass(const QString& orgId, const QString& staffId)
{
    // Starting from the pass held in Login means that a failed query, or one without rows, returns
    // that value whichever ids were asked for. Login itself is not changed here;
    // RefreshFunctionPass stores the result.
    QString pass = Login.functionpass;
    const QString sql = QStringLiteral("select FunctionPass from Info_Staff where OrgID=") + TInterfaceFunc::QuotedSql(orgId) +
                        QStringLiteral(" and StaffID=") + TInterfaceFunc::QuotedSql(staffId);
    const JsonValue* rows = QuerySql(QStringLiteral("FunctionPass"), sql);
    if (rows && rows->isArray() && !rows->empty())
        pass = ArrayText(rows, 0, QStringLiteral("FunctionPass"));
    return pass;
}

QString TDM::RefreshFunctionPass()
{
    Login.functionpass = ReadFunctionPass(Login.orgid, Login.staffid);
    return Login.functionpass;
}

void TDM::SetOrgServerHost(const QString& host)
{
    Login.serverip = host;
}

// Sets the port as number and as text together, since both are kept in Login. SetOrgServerHost
// changes the host alone and leaves both port fields as they were.
void TDM::SetOrgServerAddress(const QString& host, int port)
{
    Login.serverip = host;
    Login.serverport = port;
    Login.serverporttext = QString::number(port);
}

namespace {
QString baseUrl(const QString& host, const QString& port)
{
    return QStringLiteral("http://") + host + QLatin1Char(':') + port + QStringLiteral("/datasnap/rest/TResult_ServerMethods1");
}
}  // namespace

// Changes only the request address; the host and port in Login stay as they are. The parent and
// unit variants work the same way on their own addresses.
void TDM::SetOrgServerUrl(const QString& host, const QString& port)
{
    RESTClient_Org = baseUrl(host, port);
}

void TDM::SetParentServerUrl(const QString& host, const QString& port)
{
    RESTClient_Parent = baseUrl(host, port);
}

void TDM::SetUnitServerUrl(const QString& host, const QString& port)
{
    RESTClient_Unit = baseUrl(host, port);
}

void TDM::SetPlatformServerUrl()
{
    // The platform's own host is preferred, then the central host from the interface client if
    // there is one. The port is the number in Login, so a change made by SetOrgServerAddress takes
    // effect only when this runs again.
    QString host = PlatformHost();
    if (host.isEmpty())
        host = InterfaceClient ? InterfaceClient->GetCentralHost() : QString();
    RESTClient_Quorvane = baseUrl(host, QString::number(Login.serverport));
}

QString TDM::EncodeBase64Text(const QString& text)
{
    return TInterfaceFunc::Base64Text(text);
}

QString TDM::DecodeBase64Text(const QString& text)
{
    return TInterfaceFunc::Base64Decode(text);
}

int TDM::RequestSmsCode(const QString& mobile)
{
    JsonValue request = JsonValue::object();
    request.add("mobile", mobile);
    request.add("functype", "0");
    request.add("functitle", "getcode");
    request.add("passmode", "0");
    // A failure is shown to the user here, so a caller should use the returned code to decide what
    // to do next, not to show the error again.
    if (!CallPlatform(QStringLiteral("Interface_SMS_Function"), QString(), &request))
        DialogService::ShowMessage(CallErrorText());
    return CallErrorCode();
}

QString TDM::GetPlatformWebAddress()
{
    JsonValue request = JsonValue::object();
    request.add("functype", "4");
    request.add("functitle", "serveraddress");
    request.add("orgid", Login.orgid);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Game_Info_Func"), QString(), &request, false);
    QString message;
    // No reply gives an empty text. The message filled by ValueTextMsg is dropped, so callers can
    // only test the address for emptiness.
    return reply ? ValueTextMsg(reply, 0, QStringLiteral("platform_web_address"), message) : QString();
}

bool TDM::RestartWindows()
{
    return SystemSession::RequestRestart();
}
