// Reply readers, SQL over REST and the confirmation question of the data
// module. The readers of the last reply read the REST client's current rows,
// which were decoded from the reply object the caller passes.
#include "DataModule.h"

#include <QFile>

#include "DialogService.h"

#include <QIODevice>

#include <type_traits>

namespace {

// Reads values out of server replies, sends SQL and turns files into Base64. RowCount, FirstRow
// and the Value readers ignore the reply pointer and ask InterfaceClient for its current rows, so
// they must run before the next call replaces those. The Array and Object readers work on the JSON
// passed to them, and ReadRetMsg takes the result code from a whole reply envelope. The SQL
// methods come in pairs, one for the organisation's server and one for the platform's.
const QString kInvalidReply = QStringLiteral("无效的接口返回值！");

// Key lookup of the object readers: unchanged, then lower case.
const JsonValue* objectValue(const JsonValue* object, const QString& key)
{
    if (!object || !object->isObject())
        return nullptr;
    // The exact spelling wins over the lower-case one. A request for "Photo" finds "Photo" or
    // "photo", but not "PHOTO".
    if (const JsonValue* v = object->find(key.toStdString()))
        return v;
    return object->find(key.toLower().toStdString());
}

// Writes value only on success, so the caller's default survives a failure. " 12 " gives 12, while
// "", "1.5" and "3000000000", which is past the int range, all fail.
bool toInt32(const QString& text, int& value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

}  // namespace

int TDM::RowCount(const JsonValue*) const
{
    return InterfaceClient->CursorCount();
}

int TDM::RowCountMsg(const JsonValue* reply, QString& message) const
{
    // Emptied so that a text from an earlier read is not taken for this one; this reader puts
    // nothing in it.
    message.clear();
    return RowCount(reply);
}

const JsonValue* TDM::FirstRow(const JsonValue*) const
{
    return InterfaceClient->CursorFirstRow();
}

QString TDM::FirstRowText(const JsonValue*, const QString& key) const
{
    return InterfaceClient->CursorFirstRowText(key);
}

QString TDM::FirstRowTextMsg(const JsonValue* reply, const QString& key, QString& message) const
{
    message.clear();
    return FirstRowText(reply, key);
}

QString TDM::ValueText(const JsonValue*, int row, const QString& key) const
{
    return InterfaceClient->CursorRowText(row, key);
}

QString TDM::ValueTextMsg(const JsonValue* reply, int row, const QString& key, QString& message) const
{
    message.clear();
    return ValueText(reply, row, key);
}

int TDM::ValueInt(const JsonValue*, int row, const QString& key) const
{
    return InterfaceClient->CursorRowInt(row, key);
}

int TDM::ValueIntMsg(const JsonValue* reply, int row, const QString& key, QString& message) const
{
    message.clear();
    return ValueInt(reply, row, key);
}

double TDM::ValueFloat(const JsonValue*, int row, const QString& key) const
{
    return InterfaceClient->CursorRowFloat(row, key);
}

const JsonValue* TDM::ValueObject(const JsonValue*, int row, const QString& key) const
{
    return InterfaceClient->CursorRowJson(row, key);
}

const JsonValue* TDM::ValueJson(const JsonValue*, int row, const QString& key) const
{
    return InterfaceClient->CursorRowValue(row, key);
}

const JsonValue* TDM::ValueJsonMsg(const JsonValue* reply, int row, const QString& key, QString& message) const
{
    message.clear();
    return ValueJson(reply, row, key);
}

const JsonValue* TDM::ResultRows(const JsonValue* reply)
{
    return InterfaceClient->DecodeRows(reply);
}

const JsonValue* TDM::ResultRowsMsg(const JsonValue* reply, QString& message)
{
    message.clear();
    return ResultRows(reply);
}

// Null stands for a missing reply, for rows that are no array and for an empty array. The message
// is empty in each case, so the null is the only sign. The row returned points into the decoded
// rows and is valid only as long as they are.
const JsonValue* TDM::FirstRowOf(const JsonValue* reply, QString& message)
{
    message.clear();
    if (!reply)
        return nullptr;
    const JsonValue* rows = ResultRowsMsg(reply, message);
    if (!rows || !rows->isArray() || rows->empty())
        return nullptr;
    return &rows->at(0);
}

QString TDM::ResultKeyText(const JsonValue*, const QString& key) const
{
    return InterfaceClient->ReplyValueText(key);
}

const JsonValue* TDM::LastRows()
{
    return InterfaceClient->DecodedRows();
}

QString TDM::ArrayText(const JsonValue* array, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowText(array, row, key);
}

QString TDM::ArrayTextMsg(const JsonValue* array, int row, const QString& key, QString& message)
{
    message.clear();
    return ArrayText(array, row, key);
}

bool TDM::ArrayHasText(const JsonValue* array, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowHasText(array, row, key);
}

int TDM::ArrayInt(const JsonValue* array, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowInt(array, row, key);
}

double TDM::ArrayFloat(const JsonValue* array, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowFloat(array, row, key);
}

const JsonValue* TDM::ArrayJson(const JsonValue* array, int row, const QString& key)
{
    // A negative row is refused before the cast, which would turn -1 into a huge index.
    if (!array || !array->isArray() || row < 0 || static_cast<std::size_t>(row) >= array->size())
        return nullptr;
    return objectValue(&array->at(static_cast<std::size_t>(row)), key);
}

QString TDM::ObjectText(const JsonValue* object, const QString& key)
{
    const JsonValue* v = objectValue(object, key);
    return v ? v->valueQText() : QString();
}

QString TDM::ObjectTextMsg(const JsonValue* object, const QString& key, QString& message)
{
    message.clear();
    // Only a null object sets the message; a missing key gives empty text with an empty message.
    if (!object) {
        message = kInvalidReply;
        return {};
    }
    return ObjectText(object, key);
}

int TDM::ObjectInt(const JsonValue* object, const QString& key)
{
    // A missing key, text that is no integer and a stored 0 all come back as 0.
    int value = 0;
    return toInt32(ObjectText(object, key), value) ? value : 0;
}

// Expects an object whose "result" array starts with an object holding Ret and perhaps Msg.
// Returns Ret, or -1 for a null envelope, -2 when the array, its first object or Ret is missing,
// and InvalidData when Ret is no integer. Keys must match exactly, without the lower-case retry of
// objectValue.
int TDM::ReadRetMsg(const JsonValue* envelope, QString& message)
{
    if (!envelope)
        return -1;
    // Comes after the null check, so with a null envelope the caller's text stays as it was.
    message.clear();
    const JsonValue* result = envelope->isObject() ? envelope->find("result") : nullptr;
    if (!result || !result->isArray() || result->empty()) {
        message = kInvalidReply;
        return -2;
    }
    const JsonValue& reply = result->at(0);
    const JsonValue* ret = reply.isObject() ? reply.find("Ret") : nullptr;
    if (!ret) {
        message = kInvalidReply;
        return -2;
    }
    int value = 0;
    const bool isInteger = toInt32(ret->valueQText(), value);
    // Finding Ret has already shown that reply is an object, so Msg needs no second check.
    if (const JsonValue* msg = reply.find("Msg"))
        message = msg->valueQText();
    // A Ret that is not a number is a malformed reply, not a code of the server.
    if (!isInteger) {
        // Replaces a Msg read just above, so the text shown fits the code returned.
        message = kInvalidReply;
        return InterfaceCode::InvalidData;
    }
    return value;
}

const JsonValue* TDM::QuerySql(const QString& fields, const QString& sql)
{
    // Set to 0 before the call, so a failed query resets it too; the three methods below do the
    // same.
    IdleCount = 0;
    return InterfaceClient->OpenSql(Login.serverip, OrgPortText(), fields, sql);
}

const JsonValue* TDM::QueryPlatformSql(const QString& fields, const QString& sql)
{
    IdleCount = 0;
    return InterfaceClient->OpenSql(PlatformHost(), PlatformPortText(), fields, sql);
}

int TDM::ExecuteOrgSql(const QString& sql)
{
    IdleCount = 0;
    return InterfaceClient->ExecuteSql(Login.serverip, OrgPortText(), sql);
}

int TDM::ExecutePlatformSql(const QString& sql)
{
    IdleCount = 0;
    return InterfaceClient->ExecuteSql(PlatformHost(), PlatformPortText(), sql);
}

QString TDM::StreamToBase64(QIODevice* stream)
{
    if (!stream)
        return {};
    // Encodes the whole content wherever the stream stood, and leaves it at its end.
    stream->seek(0);
    return QString::fromLatin1(stream->readAll().toBase64());
}

bool TDM::FileToBase64(const QString& path, QByteArray& base64)
{
    base64.clear();
    return AppendFileBase64(path, base64);
}

namespace {

// The file's Base64 appended piece by piece to an array or a request body.
template <typename Out>
bool appendFileBase64To(const QString& path, Out& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the byte array has its final size reserved, which spares it from growing with each
    // piece; the request body just takes the appends.
    if constexpr (std::is_same_v<Out, QByteArray>)
        out.reserve(out.size() + TDM::Base64Size(file.size()));
    // A full piece of 786432 bytes becomes exactly 1048576 characters, so the encoded pieces join
    // into one valid Base64 text and only the last may end in padding.
    constexpr qint64 kPiece = 3 * 256 * 1024;  // whole 3-byte groups: no padding inside
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kPiece);
        // More was expected here, so an empty piece means a failed read, and returning keeps the
        // loop from running on without progress. Pieces already appended stay in out, which a
        // caller must not use after false.
        if (piece.isEmpty())
            return false;
        const QByteArray text = piece.toBase64();
        out.append(text.constData(), text.size());
    }
    return file.error() == QFileDevice::NoError;
}

}  // namespace

bool TDM::AppendFileBase64(const QString& path, QByteArray& out)
{
    return appendFileBase64To(path, out);
}

bool TDM::AppendFileBase64(const QString& path, TRequestBody& out)
{
    return appendFileBase64To(path, out);
}

qsizetype TDM::Base64Size(qint64 bytes)
{
    // Adding 2 rounds up to whole 3-byte groups, each giving 4 characters: 0 bytes need 0, 1 and 3
    // need 4, 4 need 8. The division must come before the multiplication.
    return static_cast<qsizetype>((bytes + 2) / 3 * 4);
}

int TDM::ConfirmDialog(const QString& question)
{
    return DialogService::Confirm(question);
}
