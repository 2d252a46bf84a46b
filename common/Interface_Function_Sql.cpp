// SQL over REST: APP_Open_Sql queries and commands, and the organisation
// lookup on the central server.
#include "Interface_Function.h"

#include <QRegularExpression>

QString TInterfaceFunc::QuotedSql(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

bool TInterfaceFunc::IsSqlNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    return plain.match(text).hasMatch();
}

bool TInterfaceFunc::IsLoggedIn() const
{
    return SessionSet && !SessionOrgId.isEmpty();
}

JsonValue TInterfaceFunc::SqlRequestHead(bool command) const
{
    JsonValue request = JsonValue::object();
    if (IsLoggedIn()) {
        request.add("orgid", SessionOrgId);
        request.add("userid", SessionUserId);
        request.add("mstaffid", SessionStaffId);
    } else if (command) {
        request.add("orgid", "000");
        request.add("staffid", DefaultStaffKey());
    } else {
        request.add("userid", SessionUserId);
        request.add("orgid", "XXXX");
        request.add("mstaffid", DefaultStaffKey());
    }
    // The query pass word, never the session's own function pass.
    request.add("functionpass", Md5Hex(QueryPassWord, true));
    request.add("sqltype", command ? "1" : "0");
    request.add("encoding", command ? QStringLiteral("1") : QueryAccessCode);
    return request;
}

const JsonValue* TInterfaceFunc::OpenSql(const QString& host, const QString& port, const QString& columns,
                                         const QString& sql)
{
    Mode = TDataMode::QueryRows;
    JsonValue request = SqlRequestHead(false);
    request.add("titles", columns.toLower());
    request.add("sqlstr", sql);
    const JsonValue* reply = CallInterface(9, host, port, QStringLiteral("APP_Open_Sql"), QString(), &request,
                                           QString(), 2, false);
    if (!reply)
        return nullptr;
    return DecodeRows(reply);
}

const JsonValue* TInterfaceFunc::OpenCentralSql(const QString& columns, const QString& sql)
{
    return OpenSql(CentralHost, CentralPort, columns, sql);
}

const JsonValue* TInterfaceFunc::QueryRowsOn(const QString& host, const QString& port, const QString& columns,
                                             const QString& sql)
{
    Mode = TDataMode::QueryRows;
    QueryOpen = false;
    RowsPresent = false;
    if (host.isEmpty())
        return nullptr;
    const JsonValue* rows = OpenSql(host, port, columns, sql);
    QueryOpen = rows != nullptr;
    if (!rows)
        ResetCursor();
    return rows;
}

const JsonValue* TInterfaceFunc::QueryOrgRows(const QString& columns, const QString& sql)
{
    return QueryRowsOn(ServerHost, ServerPort, columns, sql);
}

const JsonValue* TInterfaceFunc::QueryCentralRows(const QString& columns, const QString& sql)
{
    return QueryRowsOn(CentralHost, CentralPort, columns, sql);
}

int TInterfaceFunc::OpenQuery(const QString& columns, const QString& sql)
{
    if (QueryOpen)
        CloseQuery();
    Mode = TDataMode::QueryRows;
    DropRows();
    if (ServerHost.isEmpty()) {
        SetLastCallError(InterfaceCode::NoConnection, QStringLiteral("服务器地址未初始化！"));
        return InterfaceCode::NoConnection;
    }
    const JsonValue* rows = OpenSql(ServerHost, ServerPort, columns, sql);
    QueryOpen = rows != nullptr;
    if (rows && !rows->empty())
        return 0;
    if (!rows)
        ResetCursor();
    return LastCode;
}

int TInterfaceFunc::ExecuteSql(const QString& host, const QString& port, const QString& sql)
{
    Mode = TDataMode::QueryRows;
    JsonValue request = SqlRequestHead(true);
    request.add("sqlstr", Base64Text(sql));
    const JsonValue* reply = CallInterface(9, host, port, QStringLiteral("APP_Open_Sql"), QString(), &request,
                                           QString(), 2, false);
    if (!reply)
        return InterfaceCode::NoConnection;
    return ReadRet(reply);
}

void TInterfaceFunc::LookupOrgServer(const QString& orgId)
{
    const QString columns = QStringLiteral("OrgID;APP_Server_Address;APP_Server_Port;OrgName;OrgSystemName");
    const QString sql = QStringLiteral("select OrgID,APP_Server_Address,APP_Server_Port,OrgName,OrgSystemName "
                                       "from Info_Org where OrgID=") + QuotedSql(orgId);
    const JsonValue* rows = OpenCentralSql(columns, sql);
    if (rows && rows->isArray() && !rows->empty()) {
        ServerHost = JsonRowText(rows, 0, QStringLiteral("APP_Server_Address"));
        ServerPort = JsonRowText(rows, 0, QStringLiteral("APP_Server_Port"));
        OrgName = JsonRowText(rows, 0, QStringLiteral("OrgName"));
        OrgSystemName = JsonRowText(rows, 0, QStringLiteral("OrgSystemName"));
        SessionOrgId = orgId;
        OrgSet = true;
        ServerSet = true;
        return;
    }
    OrgName.clear();
    OrgSystemName.clear();
    SessionOrgId.clear();
    OrgSet = false;
    ServerSet = false;
    LastText = QStringLiteral("机构代码错误！");
}
