// The on-site client object: set-up, session, call paths, errors, cursor
// forwards and the Base64 and row-array helpers.
#include "VRS_Function.h"

#include "Base64.h"
#include "TargetFile.h"

#include <QFile>
#include <QFileInfo>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

// Used until LookupOrg replaces it with the port found for the organisation.
const QString kDefaultPort = QStringLiteral("6818");

}  // namespace

CCPUInfo::CCPUInfo()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Leaf 1 of CPUID gives the processor signature in eax and the feature flags in edx. If the
    // leaf is not supported, or on another architecture, both stay zero and the id is sixteen
    // zeros.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        eax = edx = 0;
#endif
    ProcessorId = FormatProcessorId(eax, edx);
}

QString CCPUInfo::FormatProcessorId(unsigned signature, unsigned features)
{
    // Each half is padded to eight upper-case digits, so the id is 16 characters long: 0x906EA and
    // 0xBFEBFBFF give "000906EABFEBFBFF".
    return QString::asprintf("%08X%08X", signature, features);
}

TSQLServerFunc::TSQLServerFunc()
{
    ServerPort = kDefaultPort;
    // Must come before DefaultStaffId below, which reads the key from Rest and gives an empty
    // string without it.
    InitClient();
    UserId = CCPUInfo().ReadProcessorId();
    StaffKey = DefaultStaffId();
}

TSQLServerFunc::TSQLServerFunc(const QString& orgId, const QString& game, const QString& sport,
                               const QString& sportToken)
    : TSQLServerFunc()
{
    // The delegated constructor has finished by now, so Rest and the queues exist when the binding
    // starts.
    BindOrgGameSport(orgId, game, sport, sportToken);
}

TSQLServerFunc::~TSQLServerFunc()
{
    ReleaseClient();
}

void TSQLServerFunc::InitClient()
{
    // A repeated call keeps the present Rest and queues; only after ReleaseClient are they built
    // anew.
    if (Initialised)
        return;
    Rest = std::make_unique<TInterfaceFunc>();
    const struct {
        TQueueIndex index;
        const char* notBegun;
        const char* noData;
        std::vector<const char*> key;
    } setup[] = {
        {ScheduleQueue, "日程队列尚未初始化！", "没有日程数据！", {"groupname", "gender", "eventname", "round", "matchno"}},
        {HeatQueue, "即时成绩队列尚未初始化！", "没有即时成绩数据！", {"laneno"}},
        {LapQueue, "即时成绩队列尚未初始化！", "没有即时成绩数据！", {"laneno"}},
        {HeightQueue, "即时成绩队列尚未初始化！", "没有即时成绩数据！", {"laneno", "bibnumber", "trialno"}},
        {DistanceQueue, "即时成绩队列尚未初始化！", "没有即时成绩数据！", {"laneno", "bibnumber", "trialno"}},
        {LaneChangeQueue, "编排秩序队列尚未初始化！", "没有编排调整数据！", {"arrangeid"}},
    };
    for (const auto& s : setup) {
        TRowQueue& queue = Queues[s.index];
        // Starts from a default queue, so nothing from an earlier use remains beside the new texts
        // and key columns.
        queue = TRowQueue();
        queue.NotBegunText = s.notBegun;
        queue.NoDataText = s.noData;
        queue.RowKey = s.key;
    }
    Initialised = true;
}

void TSQLServerFunc::ReleaseClient()
{
    // Makes a second release harmless, such as the destructor's after an explicit one. Once
    // released, Rest is null, and the methods that use it without a test need InitClient first.
    if (!Initialised)
        return;
    Rest.reset();
    for (TRowQueue& queue : Queues)
        CloseQueue(queue);
    Initialised = false;
}

void TSQLServerFunc::SetSignatureKey(const QString& key)
{
    Rest->SetSignKey(key);
}

void TSQLServerFunc::SetEncryptionKey(const QString& key)
{
    Rest->SetAesKey(key);
}

void TSQLServerFunc::SetStartCallback(WorkCallback callback)
{
    StartCallback = std::move(callback);
    // An empty callback is passed on as null and not wrapped, because calling an empty
    // std::function throws. The wrapper holds its own copy of the function, so a change must go
    // through this setter to reach Rest.
    if (StartCallback)
        Rest->SetWorkStartCallback([fn = StartCallback](TInterfaceFunc*) { fn(); });
    else
        Rest->SetWorkStartCallback(nullptr);
}

void TSQLServerFunc::SetEndCallback(WorkCallback callback)
{
    EndCallback = std::move(callback);
    if (EndCallback)
        Rest->SetWorkEndCallback([fn = EndCallback](TInterfaceFunc*) { fn(); });
    else
        Rest->SetWorkEndCallback(nullptr);
}

void TSQLServerFunc::SetProgressCallback(ProgressCallback callback)
{
    ProgressCallbackFn = std::move(callback);
    if (ProgressCallbackFn)
        Rest->SetWorkProgressCallback([fn = ProgressCallbackFn](TInterfaceFunc*, int n) { fn(n); });
    else
        Rest->SetWorkProgressCallback(nullptr);
}

void TSQLServerFunc::SetUserSession(const QString& orgId, const QString& userId, const QString& staffKey,
                                    const QString& functionPass)
{
    // The lookup runs while no server is known, so one that failed is tried again at the next call
    // that names an organisation. It comes before SetSessionUser, so Rest has its server details
    // when the user is set.
    if (!orgId.isEmpty() && !ServerKnown)
        LookupOrg(orgId);
    UserId = userId;
    StaffKey = staffKey;
    FunctionPass = functionPass;
    UserSessionSet = true;
    Rest->SetSessionUser(orgId, userId, staffKey, functionPass);
}

void TSQLServerFunc::LookupOrg(const QString& orgId)
{
    Rest->LookupOrgServer(orgId);
    // Stored whether or not the lookup succeeded; OrgBound and ServerKnown carry the outcome.
    OrgId = orgId;
    OrgBound = Rest->IsOrgSet();
    ServerKnown = Rest->IsServerSet();
    ServerHost = Rest->GetOrgServerHost();
    ServerPort = Rest->GetOrgServerPort();
    // Replaces any earlier refusal text, so ErrorText can fall back on the lookup's message when
    // Rest no longer has one.
    OwnMessage = Rest->LastErrorText();
}

int TSQLServerFunc::CallPath(const JsonValue& request, const QString& method, bool wait)
{
    // Both checks stand before the call, so nothing is sent without a host and a game. A refusal
    // comes back as a code just as a failed call does, and callers test one number.
    if (ServerHost.isEmpty())
        return Refuse(VrsCode::NotSet, QStringLiteral("服务器地址没有初始化！"));
    if (!GameBound)
        return Refuse(VrsCode::NotSet, QStringLiteral("赛事未设置！"));
    Rest->CallResultInterface(ServerHost, ServerPort, method, QString(), &request, QString(), wait);
    // Tells a call that failed in transport from one the server answered with an error. A refusal
    // above does not touch the flag, which then still describes the call before.
    LastCallUnanswered = !Rest->LastTransportDetail().isEmpty();
    return Rest->LastErrorCode();
}

int TSQLServerFunc::CallVrsInfo(const JsonValue& request)
{
    return CallPath(request, QStringLiteral("Interface_VRS_Info_Func"), false);
}

int TSQLServerFunc::CallVrsArrange(const JsonValue& request)
{
    return CallPath(request, QStringLiteral("Interface_VRS_Arrange_Func"), false);
}

int TSQLServerFunc::CallVrsArrangeWait(const JsonValue& request, bool wait)
{
    return CallPath(request, QStringLiteral("Interface_VRS_Arrange_Func"), wait);
}

int TSQLServerFunc::CallVrsByMode(const JsonValue& request)
{
    if (ServerHost.isEmpty())
        return Refuse(VrsCode::NotSet, QStringLiteral("服务器地址没有初始化！"));
    if (!GameBound)
        return Refuse(VrsCode::NotSet, QStringLiteral("赛事未设置！"));
    // Mode 0 goes to the information path and every other value to the arrange path; neither form
    // waits.
    if (ArrangeMode == 0)
        return CallVrsInfo(request);
    return CallVrsArrange(request);
}

void TSQLServerFunc::SetError(int code, const QString& text)
{
    Rest->SetLastCallError(code, text);
}

int TSQLServerFunc::ErrorCode() const
{
    return Rest->LastErrorCode();
}

QString TSQLServerFunc::ErrorText() const
{
    const QString text = Rest->LastErrorText();
    // Rest's text wins; the object's own message shows only when Rest has none.
    if (text.isEmpty() && !OwnMessage.isEmpty())
        return OwnMessage;
    return text;
}

QString TSQLServerFunc::ServerNotice() const
{
    return Rest->ServerMessage();
}

QString TSQLServerFunc::DefaultStaffId() const
{
    return Rest ? Rest->DefaultStaffKey() : QString();
}

int TSQLServerFunc::Refuse(int code, const QString& text)
{
    // Kept here and also set in Rest, since ErrorCode and ErrorText read Rest first; a local
    // refusal thus reads like an error from a call.
    OwnMessage = text;
    OwnCode = code;
    SetError(code, text);
    return code;
}

int TSQLServerFunc::OrgGameGuard()
{
    // The organisation is checked first, so when both are missing its message is the one reported.
    // Zero means the caller may go on.
    if (!OrgBound)
        return Refuse(VrsCode::NotSet, QStringLiteral("赛事机构未设置！"));
    return GameGuard();
}

int TSQLServerFunc::GameGuard()
{
    if (!GameBound)
        return Refuse(VrsCode::NotSet, QStringLiteral("赛事未设置！"));
    return 0;
}

// The processor id and the built-in staff key are no credential: nothing is
// written on the server under them.
int TSQLServerFunc::WriteGuard()
{
    // The flag is raised by SetUserSession, not by the constructor, although the constructor
    // already fills UserId and StaffKey.
    if (!UserSessionSet)
        return Refuse(VrsCode::NoUserSession, QStringLiteral("用户未登录，不能提交数据！"));
    return 0;
}

JsonValue TSQLServerFunc::NewRequest(const char* functitle) const
{
    JsonValue request = JsonValue::object();
    request.add("functitle", functitle);
    return request;
}

void TSQLServerFunc::AddSessionKeys(JsonValue& request) const
{
    // Sends whatever the fields hold now. Before SetUserSession that is the processor id and the
    // default staff key, which is why writes need WriteGuard first.
    request.add("userid", UserId);
    request.add("mstaffid", StaffKey);
    request.add("functionpass", FunctionPass);
    request.add("orgid", OrgId);
    request.add("gameid", GameId);
    request.add("sportid", SportId);
}

void TSQLServerFunc::AddToken(JsonValue& request) const
{
    // Without a token the key is left out altogether, not sent with an empty value.
    if (!SportToken.isEmpty())
        request.add("gametoken", SportToken);
}

void TSQLServerFunc::AddText(JsonValue& request, const char* key, const QString& value)
{
    request.add(key, value);
}

void TSQLServerFunc::AddInt(JsonValue& request, const char* key, int value)
{
    // Numbers travel as decimal text: 7 is added as "7", not as a JSON number.
    request.add(key, QString::number(value));
}

// Cursor and field forwards

int TSQLServerFunc::OpenOrgQuery(const QString& columns, const QString& sql)
{
    return Rest->OpenQuery(columns, sql);
}

const JsonValue* TSQLServerFunc::QueryOrgServer(const QString& columns, const QString& sql)
{
    return Rest->QueryOrgRows(columns, sql);
}

const JsonValue* TSQLServerFunc::QueryCentralServer(const QString& columns, const QString& sql)
{
    return Rest->QueryCentralRows(columns, sql);
}

bool TSQLServerFunc::MoveFirst()
{
    return Rest->CursorFirst();
}

bool TSQLServerFunc::MoveNext()
{
    return Rest->CursorNext();
}

bool TSQLServerFunc::AtEnd() const
{
    return Rest->CursorEof();
}

int TSQLServerFunc::ResultCount() const
{
    return Rest->CursorCount();
}

const JsonValue* TSQLServerFunc::ResultArray() const
{
    return Rest->CursorRows();
}

QString TSQLServerFunc::ResultArrayBase64() const
{
    return Rest->CursorRowsBase64();
}

TSQLFieldFunc* TSQLServerFunc::ResultField(const QString& key)
{
    return Rest->FieldByName(key);
}

int TSQLServerFunc::ResultFieldInt(const QString& key)
{
    TSQLFieldFunc* field = ResultField(key);
    // A missing field also gives 0, so the result alone does not tell it from a stored zero.
    return field ? field->AsInteger() : 0;
}

QString TSQLServerFunc::RowTextAt(int row, const QString& key) const
{
    return Rest->CursorRowText(row, key);
}

int TSQLServerFunc::RowIntAt(int row, const QString& key) const
{
    const QString text = RowTextAt(row, key);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // The whole text must be an integer within int range: "-3" gives -3, while "12.50" gives 0, as
    // an empty cell does.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString TSQLServerFunc::ArrayTextAt(const JsonValue* rows, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowText(rows, row, key);
}

int TSQLServerFunc::ArrayIntAt(const JsonValue* rows, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowInt(rows, row, key);
}

void TSQLServerFunc::SplitTextList(const QString& text, const QString& separator, QStringList& list)
{
    TInterfaceFunc::SplitToList(text, separator, list);
}

// Helpers

QString TSQLServerFunc::TextToBase64(const QString& text)
{
    // Encoded from the UTF-8 bytes, so a reader must decode to UTF-8: "中" becomes "5Lit". The
    // result is plain ASCII, which fromLatin1 keeps unchanged.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString TSQLServerFunc::ReadFileBase64(const QString& path)
{
    // An empty path, a missing file and a folder all give an empty string without an attempt to
    // read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return TInterfaceFunc::FileToBase64(path);
}

bool TSQLServerFunc::SaveBase64ToFile(const QString& base64, const QString& path)
{
    const QByteArray text = base64.toLatin1();
    QByteArray bytes;
    // Decoding is finished before the target is touched, so text that fails to decode leaves an
    // existing file as it was.
    if (!Base64::Decode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), bytes))
        return false;
    QString error;
    return TTargetFile::WriteWhole(path, bytes, error);
}

QString TSQLServerFunc::ArrayToBase64(const JsonValue* rows)
{
    // Null, a value that is no array and an empty array all give an empty string, so no rows never
    // appears as the encoded "[]".
    if (!rows || !rows->isArray() || rows->empty())
        return {};
    return QString::fromLatin1(QByteArray::fromStdString(rows->toJson()).toBase64());
}

namespace {

JsonValue textCopy(const JsonValue& row)
{
    JsonValue copy = JsonValue::object();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const JsonValue& value = row.at(i);
        // Null becomes an empty string and other values their text, so readers of the copy meet
        // strings only. Keys keep their order.
        copy.add(row.keyAt(i), value.isNull() ? JsonValue::string("") : JsonValue::string(value.valueText()));
    }
    return copy;
}

}  // namespace

JsonValue* TSQLServerFunc::CopyArrayAsText(const JsonValue* rows)
{
    // Null means there was no array to copy; an empty array gives a new empty one. The caller owns
    // the result and frees it with FreeArray.
    if (!rows || !rows->isArray())
        return nullptr;
    auto* out = new JsonValue(JsonValue::array());
    out->reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i)
        out->append(textCopy(rows->at(i)));
    return out;
}

JsonValue* TSQLServerFunc::SliceArrayAsText(const JsonValue* rows, int start, int count)
{
    // A start at or past the end gives null, but a valid start with a count of zero or less gives
    // an empty array.
    if (!rows || !rows->isArray() || start < 0 || static_cast<std::size_t>(start) >= rows->size())
        return nullptr;
    auto* out = new JsonValue(JsonValue::array());
    // Clipped to the rows present: of 10 rows, start 8 and count 5 give an end of 10, so rows 8
    // and 9 are copied. Both numbers are widened before adding, so a large count cannot overflow
    // int.
    const std::size_t end = std::min(rows->size(), static_cast<std::size_t>(start) + static_cast<std::size_t>(std::max(count, 0)));
    out->reserve(end - static_cast<std::size_t>(start));
    for (std::size_t i = static_cast<std::size_t>(start); i < end; ++i)
        out->append(textCopy(rows->at(i)));
    return out;
}

void TSQLServerFunc::FreeArray(JsonValue*& array)
{
    // Deleting null does nothing, and the caller's own pointer is reset through the reference, so
    // a second call on it is harmless. Other copies of the pointer are left dangling.
    delete array;
    array = nullptr;
}

void TSQLServerFunc::ClearArray(JsonValue* array)
{
    // Unlike FreeArray, this empties the array in place: the object keeps its address and owner,
    // and pointers to it stay valid. A value that is no array is left as it is.
    if (!array || !array->isArray() || array->empty())
        return;
    *array = JsonValue::array();
}
