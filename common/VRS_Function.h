#pragma once
// The client of the on-site arrangement and results interface: one REST
// client, the server address and session keys every request carries, the
// binding to one organisation, game and sport, the row queues of the result
// writes, the lists, publishing, result files and the sheet imports.

#include "Interface_Function.h"
#include "Json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Reads the processor's identification (CPUID leaf 1).
class CCPUInfo {
public:
    CCPUInfo();
    virtual ~CCPUInfo() = default;
    // Signature (EAX) and feature flags (EDX), "%08X%08X".
    QString ReadProcessorId() const { return ProcessorId; }
    // The text of a signature and feature flags, as the constructor makes it.
    static QString FormatProcessorId(unsigned signature, unsigned features);

private:
    QString ProcessorId;
};

// Codes the on-site client sets itself.
namespace VrsCode {
constexpr int NotSet = -999;           // no server, organisation or game
constexpr int QueueOpen = -998;        // a queue is already open; no or empty array
constexpr int QueueNotBegun = -997;
constexpr int QueueEmpty = -990;       // also the rank-list import's refusals
constexpr int FileOpen = -989;
constexpr int ModeRefused = -988;      // a request the arrangement mode does not allow
constexpr int UnknownDocType = -987;
constexpr int NoUserSession = -986;    // a write before SetUserSession
constexpr int NoRows = -1;             // an import read no rows
}  // namespace VrsCode

class TSQLServerFunc {
public:
    using WorkCallback = std::function<void()>;
    using ProgressCallback = std::function<void(int)>;

    TSQLServerFunc();
    TSQLServerFunc(const QString& orgId, const QString& game, const QString& sport, const QString& sportToken);
    virtual ~TSQLServerFunc();
    TSQLServerFunc(const TSQLServerFunc&) = delete;
    TSQLServerFunc& operator=(const TSQLServerFunc&) = delete;

    // Set-up
    void InitClient();
    void ReleaseClient();
    void SetSignatureKey(const QString& key);
    void SetEncryptionKey(const QString& key);
    void SetStartCallback(WorkCallback callback);
    void SetEndCallback(WorkCallback callback);
    void SetProgressCallback(ProgressCallback callback);
    void SetArrangeMode(int mode) { ArrangeMode = mode; }
    int GetArrangeMode() const { return ArrangeMode; }
    void SetUserSession(const QString& orgId, const QString& userId, const QString& staffKey,
                        const QString& functionPass);
    bool IsUserSessionSet() const { return UserSessionSet; }
    void LookupOrg(const QString& orgId);

    // Binding
    void BindOrgGameSport(const QString& orgId, const QString& game, const QString& sport, const QString& sportToken);
    void BindOrgGameSportWithoutToken(const QString& orgId, const QString& game, const QString& sport);
    void BindOrgGameSportById(const QString& orgId, const QString& gameId, const QString& sportId);
    bool IsGameBound() const { return GameBound; }
    bool IsOrgBound() const { return OrgBound; }
    bool IsServerKnown() const { return ServerKnown; }

    // Call paths
    int CallVrsInfo(const JsonValue& request);
    int CallVrsArrange(const JsonValue& request);
    int CallVrsArrangeWait(const JsonValue& request, bool wait);
    int CallVrsByMode(const JsonValue& request);

    // Errors and bound values
    void SetError(int code, const QString& text);
    int ErrorCode() const;
    QString ErrorText() const;
    QString ServerNotice() const;
    int GameLanguageType() const { return GameLanguage; }
    QString SportEnrollName() const { return SportEnroll; }
    int PreparedScheduleId() const { return CurrentScheduleId; }
    QString DefaultStaffId() const;
    const QString& GetServerHost() const { return ServerHost; }
    const QString& GetServerPort() const { return ServerPort; }
    const QString& GetOrgId() const { return OrgId; }
    const QString& GetGameId() const { return GameId; }
    const QString& GetSportId() const { return SportId; }
    const QString& GetUserId() const { return UserId; }
    const QString& GetStaffKey() const { return StaffKey; }
    bool HasSportToken() const { return !SportToken.isEmpty(); }
    TInterfaceFunc* RestClient() const { return Rest.get(); }

    // Row cursor and field forwards
    int OpenOrgQuery(const QString& columns, const QString& sql);
    const JsonValue* QueryOrgServer(const QString& columns, const QString& sql);
    const JsonValue* QueryCentralServer(const QString& columns, const QString& sql);
    bool MoveFirst();
    bool MoveNext();
    bool AtEnd() const;
    int ResultCount() const;
    const JsonValue* ResultArray() const;
    QString ResultArrayBase64() const;
    TSQLFieldFunc* ResultField(const QString& key);
    int ResultFieldInt(const QString& key);
    QString RowTextAt(int row, const QString& key) const;
    int RowIntAt(int row, const QString& key) const;
    static QString ArrayTextAt(const JsonValue* rows, int row, const QString& key);
    static int ArrayIntAt(const JsonValue* rows, int row, const QString& key);
    static void SplitTextList(const QString& text, const QString& separator, QStringList& list);

    // Helpers
    static QString TextToBase64(const QString& text);
    static QString ReadFileBase64(const QString& path);
    static bool SaveBase64ToFile(const QString& base64, const QString& path);
    static QString ArrayToBase64(const JsonValue* rows);
    static JsonValue* CopyArrayAsText(const JsonValue* rows);
    static JsonValue* SliceArrayAsText(const JsonValue* rows, int start, int count);
    static void FreeArray(JsonValue*& array);
    static void ClearArray(JsonValue* array);

    // Result files
    int PrepareResultFile(const QString& path, int scheduleId);
    int UploadResultFile(const QString& path, int docType, const QString& sportId);
    int CheckResultFileName(const QString& path, int& scheduleId, int& docType, int& docStatus);

    // Sheet reading, result-document imports and on-site sheet uploads
    int ImportSheetRows(const QString& file, const QString& aliases, const QString& keys);
    // Of the last sheet read: the rows read, the row where reading stopped and
    // whether values stand below it, which the read left out.
    int ImportRowsRead() const { return Rest->ImportRowsRead(); }
    int ImportStopRow() const { return Rest->ImportStopRow(); }
    bool ImportValuesBelow() const { return Rest->ImportValuesBelow(); }
    int UploadRankListRows(const QString& file, const QString& groupname, const QString& gender,
                           const QString& eventname, const QString& gamedate, const QString& resulttime);
    int ImportRankListDocument(const QString& file, int scheduleId);
    int ImportResultListDocument(const QString& file, int scheduleId);
    int ImportStartListDocument(const QString& file, int scheduleId);
    int ImportScheduleDocument(const QString& file);
    int ImportRecordListDocument(const QString& file);
    int ImportScheduleSheet(const QString& file);
    int ImportAthleteInfoSheet(const QString& file);
    int ImportEntryDeleteSheet(const QString& file);
    int ImportSchoolGradeSheet(const QString& file);
    int ImportPositionSheet(const QString& file);

    // Schedule queue and arrangement writes
    int BeginScheduleQueue();
    int AddScheduleRow(const QString& groupname, const QString& gender, const QString& eventname,
                       const QString& round, const QString& matchno, const QString& gamedate,
                       const QString& resulttime, const QString& venue);
    int SendScheduleQueue();
    int AddSchedule(const QString& groupname, const QString& gender, const QString& eventname,
                    const QString& round, const QString& matchno, const QString& gamedate,
                    const QString& resulttime, const QString& venue);
    int DeleteSchedule(int scheduleId);
    int RemoveSchedule(int scheduleId) { return DeleteSchedule(scheduleId); }
    int SetMatchResult(int scheduleId, const QString& result);
    int AddArrangeEvent(const QString& matchname, const QString& eventname, const QString& groupname,
                        const QString& gender, const QString& eventclass, const QString& round,
                        const QString& gamedate, const QString& starttime, const QString& venue);
    int GetJudgePower(const QString& staffId);
    int GetScheduleStatus(int scheduleId, int heatNo);
    int CreateStartListLanes(const QString& scheduleId, const QString& eventId, const QString& eventclass,
                             const QString& round);
    int AddQualifyPlan(JsonValue* rows);

    // Result queues
    int SendHeatResults(int scheduleId, int heatNo, const JsonValue* rows);
    int AddHeatResultRow(int laneNo, const QString& result, int place, const QString& reaction);
    int SendHeatResultQueue();
    int SendHeatChecks(int scheduleId, int heatNo, const JsonValue* rows);
    int AddHeatCheckRow(int laneNo, const QString& checkFlag);
    int SendHeatCheckQueue();
    int SendLapResults(int scheduleId, int heatNo, int lapNo, const JsonValue* rows);
    int AddLapResultRow(int laneNo, const QString& result, int place);
    int SendLapResultQueue();
    int SendHeightResults(int scheduleId, int heatNo, double height, const JsonValue* rows);
    int AddHeightTrialRow(int laneNo, int trialNo, const QString& result);
    int SendHeightTrialQueue();
    int SendDistanceResults(int scheduleId, int heatNo, int trialRound, const JsonValue* rows);
    int AddDistanceTrialRow(int laneNo, int trialNo, const QString& result, const QString& wind,
                            const QString& remark);
    int SendDistanceTrialQueue();
    int SendLaneChanges(int scheduleId, const JsonValue* rows);
    int AddLaneChangeRow(int arrangeId, int heatNo, int laneNo);
    int SendLaneChangeQueue();
    // Drops the rows kept after a send that got no answer, when the page
    // gives up the edits they came from.
    void DiscardKeptRows();
    int CreateHeightResult(int scheduleId, int heatNo, double height);
    int SetHeatWind(int scheduleId, int heatNo, const QString& wind);
    int SumRoundResults(int scheduleId);

    // Lists
    int GetMatchesList(const QString& match);
    int GetSchedulesList(const QString& match);
    int GetTrackPlanList(int scheduleId, const QString& eventId, const QString& round, const QString& eventclass);
    int GetEventStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                          const QString& eventclass);
    int GetArrangeStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                            const QString& eventclass);
    int GetEventCheckList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                          const QString& eventclass);
    int GetHeightStartList(int scheduleId, int heatNo, int heightNo, const QString& eventId, const QString& round,
                           const QString& eventclass);
    int GetDistanceStartList(int scheduleId, int heatNo, int trialRound, const QString& eventId,
                             const QString& round, const QString& eventclass);
    int GetLapResultList(int scheduleId, int heatNo, int lapNo, const QString& eventId, const QString& round,
                         const QString& eventclass);
    int GetAllroundResultList(int scheduleId, const QString& eventId);
    int GetEventResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                           const QString& eventclass);
    int GetEventRankList(int scheduleId, const QString& eventId);
    int GetEventEntryList(int scheduleId, const QString& eventId, const QString& round, const QString& eventclass);
    int GetSportGroupNames(const QString& gender);
    int GetSportEventNames(const QString& gender, const QString& groupname);

    // Publishing
    int PublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                         const QString& eventclass);
    int UndoPublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                             const QString& eventclass);
    int PublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                          const QString& eventclass);
    int UndoPublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                              const QString& eventclass);
    int PublishRankList(int scheduleId, const QString& eventId, const QString& eventclass);
    int UndoPublishRankList(int scheduleId, const QString& eventId, const QString& eventclass);
    int PublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId, const QString& round,
                          const QString& eventclass);
    int UndoPublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                              const QString& round, const QString& eventclass);
    int GetPublishedReport(int funcType, int scheduleId, int heatNo, const QString& eventId, const QString& round,
                           const QString& eventclass);
    QString OpenPublishedReport(int funcType, int scheduleId, int heatNo, bool open);
    QString ArrangePageUrl() const { return ArrangeUrl; }

    // Members the report library uses; the client program does not call them.
    void SetDataMode(int mode) { DataMode = mode; }
    int GetDataMode() const { return DataMode; }
    // Sets the data server directly: no organisation look-up follows.
    void SetDataServer(const QString& host, const QString& port);
    bool IsSportBound() const { return GameBound; }
    const QString& GetOrgName() const { return OrgName; }
    const QString& GetGameName() const { return GameName; }
    const QString& GetSportName() const { return SportName; }
    int GetLanguageType() const { return GameLanguage; }
    const JsonValue* GetResultRows() const { return ResultArray(); }
    static bool ArrayHasTextAt(const JsonValue* rows, int row, const QString& key);
    int VrsRankListAlt(int scheduleId, const QString& eventId, bool useArrangeInterface);
    // Writes each logo only when its bytes decode as a picture, whole, as JPEG.
    int GetReportLogos(const QString& leftPath, const QString& rightPath);
    int GetEventSchedule(int scheduleId, int heatNo);
    static QByteArray Base64ToStream(const QString& text);
    int RunSqlCommand(const QString& sql);
    const JsonValue* CallWithJsonRows(const QString& method, const QString& urlExtra, const JsonValue* json);
    const JsonValue* CallWithJsonWait(const QString& method, const QString& urlExtra, const JsonValue* json);
    const JsonValue* ReplyRowsVia(const JsonValue* reply);

private:
    // One row queue with its own context: a send that got no answer keeps its
    // rows and context, so that a retry of the same heat sends them once.
    struct TQueueContext {
        int ScheduleId = 0;
        int HeatNo = 0;
        int LapNo = 0;
        int TrialRound = 0;
        double Height = 0;
        int Kind = 0;  // the heat queue's row kind: results or checks
        bool operator==(const TQueueContext&) const = default;
    };
    struct TRowQueue {
        JsonValue Rows = JsonValue::array();
        bool Open = false;
        bool Kept = false;  // the last send got no answer; the rows wait for a retry
        TQueueContext Context;
        const char* NotBegunText = "";
        const char* NoDataText = "";
        std::vector<const char*> RowKey;  // the keys that tell one row from another
    };
    enum TQueueIndex { ScheduleQueue, HeatQueue, LapQueue, HeightQueue, DistanceQueue, LaneChangeQueue, QueueCount };

    int Refuse(int code, const QString& text);
    int OrgGameGuard();
    int GameGuard();
    int WriteGuard();
    int CallPath(const JsonValue& request, const QString& method, bool wait);
    JsonValue NewRequest(const char* functitle) const;
    void AddSessionKeys(JsonValue& request) const;
    void AddToken(JsonValue& request) const;
    static void AddText(JsonValue& request, const char* key, const QString& value);
    static void AddInt(JsonValue& request, const char* key, int value);

    // Queue protocol
    void CloseQueue(TRowQueue& queue);
    int BeginQueue(TRowQueue& queue);
    int BeginResultQueue(TRowQueue& queue, const TQueueContext& context);
    int AddQueueRow(TRowQueue& queue, JsonValue fields);
    int SendQueue(TRowQueue& queue, JsonValue request, bool byMode, JsonValue tail = JsonValue::object());
    JsonValue ListRequest(const char* functitle) const;
    JsonValue ReportRequest(const char* functitle, int funcType, int scheduleId, int heatNo, const QString& eventId,
                            const QString& round, const QString& eventclass) const;
    int ListCall(JsonValue request);
    int PublishCall(JsonValue request, bool wait);
    static JsonValue LaneOrBib(int laneNo);
    static QString HeightText(double height);

    int SendResultFile(const QString& fileName, const QString& sportId, int docType, int scheduleId,
                       const QString& content);

    // Imports
    struct TSheetUpload;
    int ReadSheetForUpload(const QString& file, const char* aliases, const char* keys);
    JsonValue ImportRequest(const char* functitle, const char* testmode) const;
    int SendDocument(JsonValue request, const char* dataKey, bool byMode);
    int UploadSheetInBatches(const QString& file, const TSheetUpload& upload);

    // Binding
    void BeginBinding();
    void ClearBoundGame();
    QString GameCondition(const QString& game) const;
    static const JsonValue* PreferredGameRow(const JsonValue* rows, const QString& game);
    static bool TokenExpired(const QString& tokenEndDate, const QString& currentDate);
    void BindByName(const QString& orgId, const QString& game, const QString& sport, const QString& sportToken,
                    bool checkToken);

    std::unique_ptr<TInterfaceFunc> Rest;
    QString ServerHost;
    QString ServerPort;
    QString OrgId;
    QString UserId;
    QString StaffKey;
    QString FunctionPass;
    QString GameId;
    int GameLanguage = 0;
    QString ArrangeUrl;
    QString SportId;
    QString SportEnroll;
    QString SportToken;
    QString OrgName;
    QString GameName;
    QString SportName;
    int DataMode = 0;
    bool ServerKnown = false;
    bool OrgBound = false;
    bool GameBound = false;
    bool UserSessionSet = false;
    int ArrangeMode = 0;
    QString OwnMessage;
    int OwnCode = 0;
    int CurrentScheduleId = 0;
    bool LastCallUnanswered = false;  // the last call path got no reply at all
    WorkCallback StartCallback;
    WorkCallback EndCallback;
    ProgressCallback ProgressCallbackFn;
    TRowQueue Queues[QueueCount];
    bool Initialised = false;
};
