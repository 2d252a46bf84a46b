// The frame's data layer: queries on its two data clients, statements,
// named server methods, reply rows and field readers.
#include "RVEFrame.h"

#include "VRS_Function.h"

// Sends SQL and named server methods through two data clients and reads fields out of the JSON
// rows that come back. Queries run on the first client, except those of OpenSqlRowsAlt, which run
// on the second. A caller takes the returned row pointer and passes it with a row index and a
// field name to the readers, which leave the lookup to TSQLServerFunc.
const JsonValue* TRVE_Frame::OpenSqlRowsOnFirstClient(const QString& fields, const QString& sql)
{
    DataClient1->OpenOrgQuery(fields, sql);
    return DataClient1->GetResultRows();
}

const JsonValue* TRVE_Frame::OpenSqlRowsOnSecondClient(const QString& fields, const QString& sql)
{
    DataClient2->OpenOrgQuery(fields, sql);
    return DataClient2->GetResultRows();
}

const JsonValue* TRVE_Frame::OpenSqlRows(const QString& fields, const QString& sql)
{
    return OpenSqlRowsOnFirstClient(fields, sql);
}

const JsonValue* TRVE_Frame::OpenSqlRowsForTable(const QString& fields, const QString& sql)
{
    return OpenSqlRowsOnFirstClient(fields, sql);
}

const JsonValue* TRVE_Frame::OpenSqlRowsAlt(const QString& fields, const QString& sql)
{
    return OpenSqlRowsOnSecondClient(fields, sql);
}

int TRVE_Frame::ExecuteSqlText(const QString& sql)
{
    return DataClient1->RunSqlCommand(sql);
}

// Builds a new object on each call, so a caller can add its own parameters without touching
// another request. Only orgid comes from the argument; the rest is session state.
JsonValue TRVE_Frame::SessionRequest(const QString& orgId) const
{
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("userid", SessionUserId);
    request.add("mstaffid", SessionStaffId);
    request.add("functionpass", SessionFunctionPass);
    return request;
}

const JsonValue* TRVE_Frame::CallInterfaceRows(const QString& method, const QString& urlExtra, const JsonValue* json)
{
    return DataClient1->CallWithJsonRows(method, urlExtra, json);
}

const JsonValue* TRVE_Frame::CallPlatformInterface(const QString& method, const QString& urlExtra,
                                                   const JsonValue* json)
{
    return DataClient1->CallWithJsonWait(method, urlExtra, json);
}

const JsonValue* TRVE_Frame::ReplyRowsOf(const JsonValue* reply)
{
    return DataClient1->ReplyRowsVia(reply);
}

// The message tells two zeros apart: a null reply sets it, while a reply without a row array
// returns 0 and leaves it empty.
int TRVE_Frame::CountReplyRows(const JsonValue* reply, QString& message)
{
    message.clear();
    if (!reply) {
        message = QStringLiteral("无效的接口返回值！");
        return 0;
    }
    const JsonValue* rows = ReplyRowsOf(reply);
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

// Ignores the row pointer and reads the first client's current rows, so it suits only results
// fetched through that client.
QString TRVE_Frame::CurrentRowText(const JsonValue*, int row, QString& text, QString& message, const QString& field)
{
    message.clear();
    text = DataClient1->RowTextAt(row, field);
    return text;
}

QString TRVE_Frame::RowText(const JsonValue* rows, int row, QString& text, const QString& field) const
{
    text = TSQLServerFunc::ArrayTextAt(rows, row, field);
    return text;
}

QString TRVE_Frame::RowText(const JsonValue* rows, int row, const QString& field) const
{
    return TSQLServerFunc::ArrayTextAt(rows, row, field);
}

// Blank text counts as no value: a field of two spaces gives false, a field holding 0 gives true.
bool TRVE_Frame::RowHasValue(const JsonValue* rows, int row, const QString& field) const
{
    // A JSON null is no value here (RowText reads it as the empty text).
    return TSQLServerFunc::ArrayHasTextAt(rows, row, field) && !RowText(rows, row, field).trimmed().isEmpty();
}

int TRVE_Frame::RowInt(const JsonValue* rows, int row, const QString& field) const
{
    return TSQLServerFunc::ArrayIntAt(rows, row, field);
}

QString TRVE_Frame::LastServerError() const
{
    return DataClient1->ErrorText();
}
