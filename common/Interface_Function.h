#pragma once
// The REST client of the application servers and the central platform: URL
// by server kind, the four encryption modes, the signed `_parameters`
// envelope, the reply envelope with its result codes, the decoded reply rows
// with their cursor and readers, and SQL over REST.

#include "Json.h"
#include "RequestBody.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QSslConfiguration;
class TInterfaceFunc;

// Client-side result codes.
namespace InterfaceCode {
constexpr int NoConnection = -999;
constexpr int InvalidData = -998;
constexpr int CallInProgress = -997;
constexpr int NoAesKey = -990;
constexpr int NoSignKey = -991;
}  // namespace InterfaceCode

// Result codes of the spreadsheet table reader.
namespace ImportCode {
constexpr int ListCountMismatch = -995;  // "标题数量不匹配！"
// Kept for the callers that test it: no spreadsheet program is started, so
// the reader never returns it.
constexpr int NoSpreadsheetProgram = -991;  // "运行Excel出错,请确认安装了Office或WPS！"
constexpr int OpenFailed = -996;          // path + ",打开Excel文件出错!"
constexpr int NoTitleRow = -994;          // "未匹配到标题行!"
constexpr int MissingColumn = -993;       // "缺少必要的信息列！" + alias entry
constexpr int MissingValue = -992;        // "主要的信息列不能为空！" + alias entry
}  // namespace ImportCode

// Transport failures the client finds itself, beside Qt's network errors
// (QNetworkReply::NetworkError, all positive).
namespace TransportFault {
constexpr int Deadline = -1;   // the call's time-out passed before the reply was complete
constexpr int CutReply = -2;   // the reply ended short of its announced length or was cut
}  // namespace TransportFault

// Points at one value of the current row; owns nothing. One accessor per
// client, re-pointed by every FieldByName.
class TSQLFieldFunc {
public:
    bool HasValue() const { return Value != nullptr; }
    QString AsString() const { return Value ? Value->valueQText() : QString(); }
    QByteArray AsAnsiString() const;  // code page 936
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;

private:
    friend class TInterfaceFunc;
    const JsonValue* Value = nullptr;
};

class TInterfaceFunc {
public:
    using WorkCallback = std::function<void(TInterfaceFunc*)>;
    using ProgressCallback = std::function<void(TInterfaceFunc*, int)>;
    enum class TDataMode { None, QueryRows, ImportedRows };

    TInterfaceFunc();
    ~TInterfaceFunc();
    TInterfaceFunc(const TInterfaceFunc&) = delete;
    TInterfaceFunc& operator=(const TInterfaceFunc&) = delete;

    void CreateRestObjects();
    void FreeRestObjects();

    // Configuration
    void SetWorkStartCallback(WorkCallback cb) { WorkStartCallback = std::move(cb); }
    void SetWorkEndCallback(WorkCallback cb) { WorkEndCallback = std::move(cb); }
    void SetWorkProgressCallback(ProgressCallback cb) { WorkProgressCallback = std::move(cb); }
    const ProgressCallback& GetWorkProgressCallback() const { return WorkProgressCallback; }
    void SetSignKey(const QString& key) { SignKey = key; }
    void SetAesKey(const QString& key) { AesKey = key; }
    void SetOpenSignKey(const QString& key) { OpenSignKey = key; }
    void SetOpenAesKey(const QString& key) { OpenAesKey = key; }
    // The fingerprint library's servers send over-escaped rows in RetArray 8
    // and 9. Rows are parsed as sent first; only a text that does not parse
    // is repaired (Finger: the quote escapes in 8, every backslash in 9;
    // OlderFinger: every backslash in both) and parsed again.
    enum class TRowsRepair { None, Finger, OlderFinger };
    void SetRowsRepair(TRowsRepair repair) { RowsRepair = repair; }
    void SetServer(const QString& host, const QString& port);
    void SetOrgAndServer(const QString& orgId, const QString& host, const QString& port);
    void SetSessionUser(const QString& orgId, const QString& userId, const QString& staffId,
                        const QString& functionPass);
    // Time-out of one call, from sending to the last byte of the reply; the
    // default is the deployment setting.
    void SetRequestTimeout(int ms) { RequestTimeoutMs = ms; }
    int RequestTimeout() const { return RequestTimeoutMs; }

    const QString& GetClientKey() const { return ClientKey; }
    const QString& GetCentralHost() const { return CentralHost; }
    const QString& GetCentralPort() const { return CentralPort; }
    const QString& GetLocalAddress() const { return LocalAddress; }
    const QString& GetSessionOrgId() const { return SessionOrgId; }
    const QString& GetSessionUserId() const { return SessionUserId; }
    const QString& GetSessionStaffId() const { return SessionStaffId; }
    const QString& GetSessionFunctionPass() const { return SessionFunctionPass; }
    bool IsServerSet() const { return ServerSet; }
    bool IsOrgSet() const { return OrgSet; }
    bool IsSessionSet() const { return SessionSet; }
    const QString& GetFaceToken() const { return FaceToken; }
    void SetFaceToken(const QString& token) { FaceToken = token; }
    const QString& GetLastRequestUrl() const { return LastRequestUrl; }
    const QString& GetLastPayload() const { return LastPayload; }
    const QString& GetLastSignature() const { return LastSignature; }
    // Qt's own text of the last transport failure, for the log (the host and
    // the query of the address left out); empty after a transfer that worked.
    const QString& LastTransportDetail() const { return TransportDetail; }
    // The JSON parser's text of the last reply body that did not parse;
    // empty after any other outcome.
    const QString& LastParseError() const { return ParseErrorDetail; }
    // The user's text of a transport failure: a QNetworkReply::NetworkError
    // or a TransportFault.
    static QString TransportErrorText(int fault);
    // A call is waiting for its reply; a second call is refused meanwhile.
    bool IsCallRunning() const { return CallRunning; }

    // Calls. The reply object belongs to this client until its next call.
    const JsonValue* CallInterface(int serverKind, const QString& host, const QString& port,
                                   const QString& method, const QString& urlExtra, const JsonValue* json,
                                   const QString& bodyExtra, int mode, bool wait);
    // The same with the body's extra text in UTF-8: an upload's Base64 is
    // never held as UTF-16 as well.
    const JsonValue* CallInterfaceUtf8(int serverKind, const QString& host, const QString& port,
                                       const QString& method, const QString& urlExtra, const JsonValue* json,
                                       const QByteArray& bodyExtraUtf8, int mode, bool wait);
    // The same with the extra text written by `writeExtra` straight into the
    // body, as a whole JSON string token: a file's Base64 is made once, in
    // the pieces that are sent. A writer that fails ends the call before
    // anything is sent.
    using BodyWriter = std::function<bool(TRequestBody& body)>;
    const JsonValue* CallInterfaceWriting(int serverKind, const QString& host, const QString& port,
                                          const QString& method, const QString& urlExtra, const JsonValue* json,
                                          const BodyWriter& writeExtra, int mode, bool wait);
    int CallResultInterface(const QString& host, const QString& port, const QString& method,
                            const QString& urlExtra, const JsonValue* json, const QString& bodyExtra,
                            bool wait);
    const JsonValue* CallWithUserPath(int serverKind, const QString& host, const QString& port,
                                      const QString& method, const QString& tail, const JsonValue* json,
                                      bool wait);
    const JsonValue* CallWithAddressPath(int serverKind, const QString& host, const QString& port,
                                         const QString& method, const QString& tail, const JsonValue* json,
                                         bool wait);
    // Reads a reply body as the last step of a call does (steps after the
    // transfer): envelope, codes, rows. Returns the reply object or none.
    const JsonValue* AcceptReplyBody(const QByteArray& body, int mode);

    // Face-comparison service (its own JSON protocol) and the message parser.
    const JsonValue* CallFaceService(const QString& method, const JsonValue& array, bool busy);
    const JsonValue* PostFaceService(const QString& method, const JsonValue& array, bool busy)
    {
        return CallFaceService(method, array, busy);
    }
    static int FaceErrorCode(const JsonValue* reply, QString& text);
    static const JsonValue* FaceResult(const JsonValue* reply);
    const JsonValue* RequestFaceToken(const QString& clientId, const QString& clientSecret);
    QString GetFaceAccessToken(const QString& clientId, const QString& clientSecret);
    QString FaceAccessToken();
    const JsonValue* ParseWechatMessage(const QString& text, bool busy);

    // Unit helpers
    QString LocalIpText() const;
    static int ReadLocalAddress(QString& address, QString& hostName);
    static QString UnixTimeText();
    QString SignPayload(const QString& text) const { return SignPayloadWithKey(text, SignKey); }
    static QString SignPayloadWithKey(const QString& text, const QString& key);
    QString EncryptPayload(const QString& text) const { return EncryptPayloadWithKey(text, AesKey); }
    static QString EncryptPayloadWithKey(const QString& text, const QString& key);
    QString DecryptData(const QString& text) const { return DecryptDataWithKey(text, AesKey); }
    static QString DecryptDataWithKey(const QString& text, const QString& key);
    static QString Md5Hex(const QString& text, bool upper);
    QString DefaultStaffKey() const { return Md5Hex(ClientKey, true); }
    static QString Base64Text(const QString& text);
    static QString Base64Decode(const QString& text);
    static QString FileToBase64(const QString& path);
    static QString NewGuidText();
    static QString SqlTableName(const QString& sql);

    // Cursor
    bool CursorFirst();
    bool CursorNext();
    bool CursorEof() const;
    int CursorCount() const { return RowCount; }
    int CursorRowNumber() const { return CurrentRow; }
    TSQLFieldFunc* FieldByName(const QString& name);
    const JsonValue* CursorRows() const { return Rows; }
    QString CursorRowsBase64() const;
    void CloseQuery();
    static void FreeJsonArray(JsonValue*& array);
    TDataMode DataMode() const { return Mode; }
    bool IsQueryOpen() const { return QueryOpen; }
    bool HasRows() const { return RowsPresent; }
    // Rows of the spreadsheet table importer ("imported table rows").
    void SetImportedRows(JsonValue rows);
    // A data set the importer leaves behind; freed with this client.
    void AdoptImportDataSet(QObject* dataSet);

    // Spreadsheet table reader: the active sheet of the workbook into the
    // cursor's rows, one JSON object per data row, columns found by the
    // title aliases (";" between targets, "|" between alternatives) and
    // stored under the keys ("=" exact title, "*" required). 0 or a negative
    // code with the last error set (ImportCode); the work callbacks run as
    // the sheet is read.
    int ImportExcelTable(const QString& file, const QString& aliases, const QString& keys);
    // Of the last read: the rows stored, the row where reading stopped (the
    // first row without values; 0 when the read failed before the rows), and
    // whether the sheet holds values below that row, which the read left.
    int ImportRowsRead() const { return ImportRows; }
    int ImportStopRow() const { return ImportStop; }
    bool ImportValuesBelow() const { return ImportBelow; }

    // Result of the last call
    int LastErrorCode() const { return LastCode; }
    const QString& LastErrorText() const { return LastText; }
    void SetLastCallError(int code, const QString& text);
    const QString& ServerMessage() const { return ServerMsg; }
    const JsonValue* ReplyObject() const { return Reply; }
    const QString& GetOrgServerHost() const { return ServerHost; }
    const QString& GetOrgServerPort() const { return ServerPort; }
    const QString& OrgNameText() const { return OrgName; }
    const QString& OrgSystemNameText() const { return OrgSystemName; }

    // Readers with a row index: the key unchanged, then lower, then upper case.
    static QString JsonRowText(const JsonValue* array, int row, const QString& key);
    // The older fingerprint build's reader: the key unchanged, then in lower
    // case only, and the value's text without the server's "~" escapes.
    static QString JsonRowPlainText(const JsonValue* array, int row, const QString& key);
    // The bytes of a Base64 column: JsonRowText's (plain: JsonRowPlainText's)
    // text decoded as QByteArray::fromBase64 decodes it.
    static QByteArray JsonRowBase64(const JsonValue* array, int row, const QString& key, bool plain = false);
    static bool JsonRowHasText(const JsonValue* array, int row, const QString& key);
    static int JsonRowInt(const JsonValue* array, int row, const QString& key);
    static double JsonRowFloat(const JsonValue* array, int row, const QString& key);
    QString CursorRowText(int row, const QString& key) const { return JsonRowText(Rows, row, key); }
    int CursorRowInt(int row, const QString& key) const;
    double CursorRowFloat(int row, const QString& key) const;
    QString CursorFirstRowText(const QString& key) const { return CursorRowText(0, key); }
    const JsonValue* CursorRowValue(int row, const QString& key) const;
    const JsonValue* CursorRowJson(int row, const QString& key) const { return CursorRowValue(row, key); }
    const JsonValue* CursorRowAt(int row) const;
    const JsonValue* CursorFirstRow() const { return CursorRowAt(0); }

    // Readers of reply objects. The strict integer readers give
    // InterfaceCode::InvalidData for a value that is not an integer.
    static QString JsonObjectText(const JsonValue* object, const QString& key);
    int ReplyRet() const { return ReadRet(Reply); }
    static int ReadRet(const JsonValue* object);
    int ReplyRetArray() const;
    static QString ReadMsg(const JsonValue* object);
    QString ReplyValueText(const QString& key) const;
    static int ReadRetAndMsg(const JsonValue* object, QString& message);
    const JsonValue* DecodedRows();
    const JsonValue* DecodedRowsOpen();
    const JsonValue* DecodeRows(const JsonValue* reply) { return DecodeReplyRows(reply, false); }
    const JsonValue* DecodeReplyRows(const JsonValue* reply, bool useOpenKey);

    // Text helpers
    static void SplitToList(const QString& text, const QString& separator, QStringList& list);
    static QString ReplaceAll(const QString& text, const QString& oldText, const QString& newText);
    // A name or title from data, for a ";"-joined title list, which is cut
    // at every ";" with no escape: its own ";" becomes a full-width "；", so
    // every later column keeps its title.
    static QString ColumnTitleText(const QString& title);

    // SQL over REST
    const JsonValue* OpenSql(const QString& host, const QString& port, const QString& columns,
                             const QString& sql);
    const JsonValue* OpenCentralSql(const QString& columns, const QString& sql);
    const JsonValue* QueryOrgRows(const QString& columns, const QString& sql);
    const JsonValue* QueryCentralRows(const QString& columns, const QString& sql);
    int OpenQuery(const QString& columns, const QString& sql);
    int ExecuteSql(const QString& host, const QString& port, const QString& sql);
    void LookupOrgServer(const QString& orgId);
    // A value as an SQL string literal, single quotes doubled.
    static QString QuotedSql(const QString& value);
    // The one test for a value placed bare into SQL: a plain decimal number.
    static bool IsSqlNumber(const QString& text);

    // Calls of the report library. On the organisation's server: the reply
    // when its Ret is 0, its rows decoded; else none.
    const JsonValue* CallOrgWithRows(const QString& method, const QString& urlExtra, const JsonValue* json);
    // On the central platform: the reply as it comes, Ret unchecked.
    const JsonValue* CallPlatformWithJson(const QString& method, const QString& urlExtra, const JsonValue* json,
                                          bool wait);

private:
    friend class TSQLFieldFunc;
    // Key lookup of the readers: unchanged, then lower, then upper case.
    static const JsonValue* FindKey(const JsonValue* object, const QString& key, bool tryUpper = true);
    // The same as a pair position; -1 when not found or not an object.
    static int FindKeyIndex(const JsonValue* object, const QString& key, bool tryUpper = true);
    // FindKey on a row of the rows, through the column positions below.
    const JsonValue* FindColumn(const JsonValue* row, const QString& name);
    // Decimal 32-bit integer, blanks around it allowed.
    static bool ToInt32(std::string_view text, int& value);
    void ResetCursor();
    // An over-escaped rows text made parseable (see TRowsRepair).
    static QByteArray RepairedRows(QByteArray text, bool quotesOnly);
    void DropRows();
    void SetRowsState();
    bool IsLoggedIn() const;
    JsonValue SqlRequestHead(bool command) const;
    const JsonValue* QueryRowsOn(const QString& host, const QString& port, const QString& columns,
                                 const QString& sql);
    // Decodes Data by RetArray into OwnedRows; false when Data is malformed.
    bool DecodeData(const JsonValue& reply, bool useOpenKey);
    // ssl: this one request's TLS settings in place of the default ones.
    QByteArray Transfer(const QString& url, const QString& httpMethod, const TRequestBody& body,
                        const QByteArray& contentType, bool& failed, QString& failure,
                        const QSslConfiguration* ssl = nullptr);
    // One face-service request; false after a transport failure.
    bool FaceTransfer(const QString& url, const QString& httpMethod, const QByteArray& body, QString& failure);

    // Configuration
    QString SignKey, AesKey, OpenSignKey, OpenAesKey;
    QString ClientKey;
    QString CentralHost, CentralPort;
    QString SessionOrgId;
    QString ServerHost, ServerPort;
    QString LocalAddress;
    QString SessionUserId, SessionStaffId, SessionFunctionPass;
    QString FaceToken;
    QString FaceHost;
    QString QueryPassWord, QueryAccessCode;
    int RequestTimeoutMs = 300000;
    TRowsRepair RowsRepair = TRowsRepair::None;
    WorkCallback WorkStartCallback, WorkEndCallback;
    ProgressCallback WorkProgressCallback;
    bool ServerSet = false, OrgSet = false, SessionSet = false;

    // Last call
    int LastCode = 0;
    QString LastText;
    QString ServerMsg;
    QString LastRequestUrl, LastPayload, LastSignature;
    QString TransportDetail;
    QString ParseErrorDetail;
    QString OrgName, OrgSystemName;
    bool CallRunning = false;

    // REST objects
    std::unique_ptr<QNetworkAccessManager> Client;
    std::unique_ptr<TSQLFieldFunc> Field;
    std::unique_ptr<QObject> ImportDataSet;

    // Reply and rows. The reply and decoded rows refer to the strings of
    // their texts, which live exactly as long as they do.
    QByteArray ReplyText;                // the body ReplyDocument was read from
    JsonValue ReplyDocument;             // the whole reply of the last accepted call
    JsonValue FaceDocument;              // the last face-service reply
    bool FaceDocumentValid = false;
    const JsonValue* Reply = nullptr;    // element 0 of its "result" array
    QByteArray OwnedRowsText;            // the decoded Data OwnedRows was read from
    std::unique_ptr<JsonValue> OwnedRows;  // rows decoded into a new array
    const JsonValue* Rows = nullptr;     // OwnedRows, or Data of the reply itself
    TDataMode Mode = TDataMode::None;
    bool RowsPresent = false;
    bool AtEnd = true;
    int RowCount = 0;
    int CurrentRow = 0;
    bool QueryOpen = false;
    bool RowsDecoded = false;
    bool DecodeFailed = false;

    // Outcome of the last spreadsheet read.
    int ImportRows = 0;
    int ImportStop = 0;
    bool ImportBelow = false;

    // Any other read of FieldByName.
    TSQLFieldFunc* FieldByNameAnywhere(const QString& name);
    // Rows of a reply share their keys: FieldByName resolves a column's pair
    // position once, on the first row it reads, and reuses it on every row
    // whose keys are the same in the same order.
    struct TColumnPositions {
        const JsonValue* Shape = nullptr;    // the row the positions hold for
        const JsonValue* Checked = nullptr;  // the last row compared with it
        bool CheckedSame = false;
        std::vector<std::pair<QString, int>> Columns;  // name, position or -1
        std::size_t Next = 0;                // where the next name usually is
    };
    TColumnPositions ColumnPositions;
};

// Pages read a row's columns one after the other, each name one literal:
// the next column of the row read last is answered here, without a call.
inline TSQLFieldFunc* TInterfaceFunc::FieldByName(const QString& name)
{
    TColumnPositions& c = ColumnPositions;
    if (Rows && c.CheckedSame && c.Next < c.Columns.size() && !AtEnd && CurrentRow >= 1 && Field) {
        const std::pair<QString, int>& next = c.Columns[c.Next];
        if (next.first.constData() == name.constData() && next.first.size() == name.size()) {
            // Out of range this is the shared null, never the row checked.
            const JsonValue& row = Rows->at(static_cast<std::size_t>(CurrentRow - 1));
            if (&row == c.Checked) {
                ++c.Next;
                Field->Value = next.second < 0 ? nullptr : &row.at(static_cast<std::size_t>(next.second));
                return Field.get();
            }
        }
    }
    return FieldByNameAnywhere(name);
}

