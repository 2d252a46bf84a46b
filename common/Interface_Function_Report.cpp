// The calls of the report library's data clients.
#include "Interface_Function.h"

const JsonValue* TInterfaceFunc::CallOrgWithRows(const QString& method, const QString& urlExtra,
                                                 const JsonValue* json)
{
    const JsonValue* reply = CallInterface(9, ServerHost, ServerPort, method, urlExtra, json, QString(), 2, false);
    if (!reply || ReadRet(reply) != 0)
        return nullptr;
    DecodeRows(reply);
    return reply;
}

const JsonValue* TInterfaceFunc::CallPlatformWithJson(const QString& method, const QString& urlExtra,
                                                      const JsonValue* json, bool wait)
{
    return CallInterface(9, CentralHost, CentralPort, method, urlExtra, json, QString(), 2, wait);
}
