// Call services of the data module: which server, which kind and mode, and
// the idle count; the REST client does the rest.
#include "DataModule.h"

#include "DialogService.h"

namespace {

const QString kBusyKeywords[] = {
    QStringLiteral("表"), QStringLiteral("名单"), QStringLiteral("清单"), QStringLiteral("秩序单"),
    QStringLiteral("同步"), QStringLiteral("备份"), QStringLiteral("升级"),
};

}  // namespace

QString TDM::PlatformHost() const
{
    // The probe's choice itself, so calls go to the host that answered.
    const int index = PlatformHostIndex >= 0 && PlatformHostIndex < static_cast<int>(PlatformHosts.size())
        ? PlatformHostIndex
        : 0;
    return PlatformHosts[static_cast<std::size_t>(index)];
}

QString TDM::PlatformPortText() const
{
    return QString::number(PlatformPort);
}

const JsonValue* TDM::CallOrgServer(const QString& method, const QString& suffix, const JsonValue* json,
                                    const QByteArray& data, int mode, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallInterfaceUtf8(9, Login.serverip, OrgPortText(), method, suffix, json, data, mode, busy);
}

const JsonValue* TDM::CallPlatformServer(const QString& method, const QString& suffix, const JsonValue* json,
                                         const QByteArray& data, int mode, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallInterfaceUtf8(9, PlatformHost(), PlatformPortText(), method, suffix, json, data, mode,
                                          busy);
}

const JsonValue* TDM::CallOrg(const QString& method, const QString& suffix, const JsonValue* json)
{
    return CallOrgServer(method, suffix, json, QByteArray(), 2, false);
}

const JsonValue* TDM::CallOrgBusy(const QString& method, const QString& suffix, const JsonValue* json, bool busy)
{
    return CallOrgServer(method, suffix, json, QByteArray(), 2, busy);
}

const JsonValue* TDM::CallOrgWithData(const QString& method, const QString& suffix, const JsonValue* json,
                                      const QString& data, bool busy)
{
    return CallOrgServer(method, suffix, json, data.toUtf8(), 2, busy);
}

const JsonValue* TDM::CallOrgWithUtf8Data(const QString& method, const QString& suffix, const JsonValue* json,
                                          const QByteArray& dataUtf8, bool busy)
{
    return CallOrgServer(method, suffix, json, dataUtf8, 2, busy);
}

const JsonValue* TDM::CallOrgWithFileBase64(const QString& method, const QString& suffix, const JsonValue* json,
                                            const QString& path, bool busy, bool& unreadable)
{
    unreadable = false;
    // Base64 needs no escaping: the text goes between the quotes as it is.
    const TInterfaceFunc::BodyWriter writeFile = [&](TRequestBody& body) {
        body.push_back('"');
        unreadable = !AppendFileBase64(path, body);
        body.push_back('"');
        return !unreadable;
    };
    IdleCount = 0;
    return InterfaceClient->CallInterfaceWriting(9, Login.serverip, OrgPortText(), method, suffix, json, writeFile,
                                                 2, busy);
}

const JsonValue* TDM::CallPlatform(const QString& method, const QString& suffix, const JsonValue* json)
{
    return CallPlatformServer(method, suffix, json, QByteArray(), 2, false);
}

const JsonValue* TDM::CallPlatformBusy(const QString& method, const QString& suffix, const JsonValue* json,
                                       bool busy)
{
    return CallPlatformServer(method, suffix, json, QByteArray(), 2, busy);
}

const JsonValue* TDM::CallPlatformWithData(const QString& method, const QString& suffix, const JsonValue* json,
                                           const QString& data, bool busy)
{
    return CallPlatformServer(method, suffix, json, data.toUtf8(), 2, busy);
}

const JsonValue* TDM::SendPlatformAppUser(const QString& method, const QString& suffix, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallWithUserPath(0, PlatformHost(), PlatformPortText(), method, suffix, nullptr, busy);
}

const JsonValue* TDM::SendPlatformApp(const QString& method, const QString& suffix, const JsonValue* json, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallWithAddressPath(0, PlatformHost(), PlatformPortText(), method, suffix, json, busy);
}

const JsonValue* TDM::SendOrgAppUser(const QString& method, const QString& suffix, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallWithUserPath(0, Login.serverip, OrgPortText(), method, suffix, nullptr, busy);
}

const JsonValue* TDM::SendOrgApp(const QString& method, const QString& suffix, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallWithAddressPath(0, Login.serverip, OrgPortText(), method, suffix, nullptr, busy);
}

const JsonValue* TDM::SendOrgAppUserBody(const QString& method, const QString& suffix, const JsonValue* json,
                                         bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallWithUserPath(0, Login.serverip, OrgPortText(), method, suffix, json, busy);
}

const JsonValue* TDM::CallPlatformApp(const QString& method, const QString& suffix)
{
    return SendPlatformAppUser(method, suffix, false);
}

const JsonValue* TDM::PostPlatformApp(const QString& method, const QString& suffix, const JsonValue* json)
{
    return SendPlatformApp(method, suffix, json, false);
}

const JsonValue* TDM::CallOrgApp(const QString& method, const QString& suffix)
{
    return SendOrgAppUser(method, suffix, false);
}

const JsonValue* TDM::CallOrgAppNoUser(const QString& method, const QString& suffix)
{
    return SendOrgApp(method, suffix, false);
}

const JsonValue* TDM::PostOrgApp(const QString& method, const QString& suffix, const JsonValue* json)
{
    return SendOrgAppUserBody(method, suffix, json, false);
}

const JsonValue* TDM::CallParentApp(const QString& method, const QString& suffix)
{
    IdleCount = 0;
    return InterfaceClient->CallWithUserPath(0, Login.parentserverip, Login.parentserverport, method, suffix,
                                             nullptr, false);
}

const JsonValue* TDM::ParseMessage(const QString& text)
{
    bool busy = false;
    for (const QString& keyword : kBusyKeywords)
        busy = busy || text.contains(keyword);
    return SendParseMessage(text, busy);
}

const JsonValue* TDM::SendParseMessage(const QString& text, bool busy)
{
    if (text.trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入正确的格式化消息！"));
        return nullptr;
    }
    IdleCount = 0;
    return InterfaceClient->ParseWechatMessage(text, busy);
}

int TDM::CallErrorCode() const
{
    return InterfaceClient ? InterfaceClient->LastErrorCode() : 0;
}

QString TDM::CallErrorText() const
{
    return InterfaceClient ? InterfaceClient->LastErrorText() : QString();
}

void TDM::SetLastError(int code, const QString& text)
{
    if (InterfaceClient)
        InterfaceClient->SetLastCallError(code, text);
}
