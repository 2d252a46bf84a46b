// Row queues (the schedule queue and the five result queues), the
// arrangement writes and the single result requests.
#include "VRS_Function.h"

#include <QLocale>

namespace {

// Heat results and heat checks share HeatQueue. For the same item and heat the kind is the one
// context value in which they differ, so both begin methods must set it.
enum TKind { NoKind = 0, HeatResultKind = 1, HeatCheckKind = 2 };

// Compares only the key columns, and compares them as text. With an empty key any two rows match,
// and every row added would then replace the first one.
bool sameRowKey(const JsonValue& row, const JsonValue& fields, const std::vector<const char*>& key)
{
    for (const char* name : key) {
        const QString column = QString::fromLatin1(name);
        if (TInterfaceFunc::JsonObjectText(&row, column) != TInterfaceFunc::JsonObjectText(&fields, column))
            return false;
    }
    return true;
}

// Adds the pairs in the order they are written. That order lasts into the request, because
// AddQueueRow copies the fields by index.
JsonValue fieldsOf(std::initializer_list<std::pair<const char*, QString>> pairs)
{
    JsonValue fields = JsonValue::object();
    for (const auto& [key, value] : pairs)
        fields.add(key, value);
    return fields;
}

}  // namespace

// ---- queue protocol ----------------------------------------------------------

void TSQLServerFunc::CloseQueue(TRowQueue& queue)
{
    queue.Rows = JsonValue::array();
    queue.Open = false;
    queue.Kept = false;
}

// Drops rows waiting for a retry in every queue. A queue that is open and still being filled is
// not kept, so it stays as it is.
void TSQLServerFunc::DiscardKeptRows()
{
    for (TRowQueue& queue : Queues)
        if (queue.Kept)
            CloseQueue(queue);
}

int TSQLServerFunc::BeginQueue(TRowQueue& queue)
{
    if (const int refused = GameGuard())
        return refused;
    // An open queue means that someone is still adding rows; starting over would lose them. Only a
    // queue whose last send got no answer may be begun again.
    if (queue.Open && !queue.Kept)
        return Refuse(VrsCode::QueueOpen, QStringLiteral("前序操作未完成！"));
    // Rows kept after a send that got no answer go out with the next send.
    if (queue.Kept)
        return 0;
    queue.Rows = JsonValue::array();
    queue.Open = true;
    return 0;
}

int TSQLServerFunc::BeginResultQueue(TRowQueue& queue, const TQueueContext& context)
{
    if (const int refused = GameGuard())
        return refused;
    if (queue.Open && !queue.Kept)
        return Refuse(VrsCode::QueueOpen, QStringLiteral("前序操作未完成！"));
    // Set only after the refusals, so a begin that fails leaves the current item alone. It is set
    // for kept rows too, before the early return.
    CurrentScheduleId = context.ScheduleId;
    // The same heat again: its rows join the kept ones, each row once. Rows
    // kept for another heat are the page's concern, never this begin's.
    if (queue.Kept && queue.Context == context)
        return 0;
    // Reached with a fresh queue or with rows kept for another context. Rows and context are
    // replaced together, since the send methods take item and heat from the context and would
    // otherwise file old rows under the new heat.
    queue.Rows = JsonValue::array();
    queue.Context = context;
    queue.Open = true;
    queue.Kept = false;
    return 0;
}

// Puts one row into an open queue, either in place of a row with the same key values or at the
// end. Begin must come first; a kept queue is still open and takes rows as well.
int TSQLServerFunc::AddQueueRow(TRowQueue& queue, JsonValue fields)
{
    if (const int refused = GameGuard())
        return refused;
    if (!queue.Open)
        return Refuse(VrsCode::QueueNotBegun, QString::fromUtf8(queue.NotBegunText));
    // A row the queue already holds (same lane, trial, item...) takes the new
    // values in its place, so that it travels once.
    for (std::size_t i = 0; i < queue.Rows.size(); ++i) {
        JsonValue& held = queue.Rows.at(i);
        if (!sameRowKey(held, fields, queue.RowKey))
            continue;
        // The row is built anew with the old number and only the new fields; a value of the old
        // row that is missing from the new fields is gone. If the row numbered 2 of three comes
        // again, it stays second, keeps rowno 2, and the queue still holds three rows.
        JsonValue row = JsonValue::object();
        row.add("rowno", TInterfaceFunc::JsonObjectText(&held, QStringLiteral("rowno")));
        for (std::size_t k = 0; k < fields.size(); ++k)
            row.add(fields.keyAt(k), fields.at(k));
        // Must come last: held refers to the row inside the queue, and its number is read from it
        // above.
        held = std::move(row);
        return 0;
    }
    JsonValue row = JsonValue::object();
    // Numbers start at 1 and have no gaps, because rows are replaced in place and never taken out
    // singly.
    row.add("rowno", QString::number(queue.Rows.size() + 1));
    for (std::size_t k = 0; k < fields.size(); ++k)
        row.add(fields.keyAt(k), fields.at(k));
    queue.Rows.append(std::move(row));
    return 0;
}

// Every queue is sent through here. The request brings its own head, the rows follow as
// resultdata, and the entries of tail come after them. The refusals before the call leave the
// queue and its rows untouched; after the call the queue is either kept or closed.
int TSQLServerFunc::SendQueue(TRowQueue& queue, JsonValue request, bool byMode, JsonValue tail)
{
    if (const int refused = GameGuard())
        return refused;
    if (!queue.Open)
        return Refuse(VrsCode::QueueNotBegun, QString::fromUtf8(queue.NotBegunText));
    if (queue.Rows.empty())
        return Refuse(VrsCode::QueueEmpty, QString::fromUtf8(queue.NoDataText));
    if (const int refused = WriteGuard())
        return refused;
    request.add("resultdata", TextToBase64(queue.Rows.toQJson()));
    // The tail exists for keys that must follow the data. The schedule queue puts its token there;
    // the result queues have theirs in the head.
    for (std::size_t i = 0; i < tail.size(); ++i)
        request.add(tail.keyAt(i), tail.at(i));
    // Cleared first, so that a mark left by an earlier call cannot keep the rows after a plain
    // refusal.
    LastCallUnanswered = false;
    const int code = byMode ? CallVrsByMode(request) : CallVrsArrange(request);
    // Only rows that got no answer wait for a retry: a refusal is final.
    if (code != 0 && LastCallUnanswered)
        queue.Kept = true;
    else
        CloseQueue(queue);
    return code;
}

// One number carries either a lane or a bib: above 10000 it is a bib with 10000 added. So 10123
// becomes bibnumber 123 and 8 becomes laneno 8. The limit itself, 10000, still counts as a lane.
JsonValue TSQLServerFunc::LaneOrBib(int laneNo)
{
    JsonValue fields = JsonValue::object();
    if (laneNo > 10000)
        fields.add("bibnumber", QString::number(laneNo - 10000));
    else
        fields.add("laneno", QString::number(laneNo));
    return fields;
}

QString TSQLServerFunc::HeightText(double height)
{
    // The shortest text that reads back as the same number: 1.85 gives 1.85, where seventeen
    // digits would give 1.8500000000000001. Both height requests use it, so the same height has
    // the same text in each.
    return QString::number(height, 'g', QLocale::FloatingPointShortest);
}

// ---- schedule queue and arrangement writes -----------------------------------

int TSQLServerFunc::BeginScheduleQueue()
{
    return BeginQueue(Queues[ScheduleQueue]);
}

int TSQLServerFunc::AddScheduleRow(const QString& groupname, const QString& gender, const QString& eventname,
                                   const QString& round, const QString& matchno, const QString& gamedate,
                                   const QString& resulttime, const QString& venue)
{
    // The arguments start with the group, but the row starts with gender. Nearly all of them are
    // texts, so a swapped pair would compile without a warning.
    return AddQueueRow(Queues[ScheduleQueue],
                       fieldsOf({{"gender", gender}, {"groupname", groupname}, {"eventname", eventname},
                                 {"round", round}, {"matchno", matchno}, {"gamedate", gamedate},
                                 {"resulttime", resulttime}, {"venue", venue}}));
}

int TSQLServerFunc::SendScheduleQueue()
{
    JsonValue request = NewRequest("add_schedule_data");
    // Here the mode must be exactly 1 to give 8; every other value gives 9.
    request.add("testmode", ArrangeMode == 1 ? "8" : "9");
    request.add("doctype", "6");
    request.add("docsuffix", "xls");
    AddSessionKeys(request);
    request.add("datamode", "6");
    request.add("sourcemode", "9");
    // Here gametoken follows resultdata.
    JsonValue tail = JsonValue::object();
    AddToken(tail);
    return SendQueue(Queues[ScheduleQueue], std::move(request), true, std::move(tail));
}

int TSQLServerFunc::AddSchedule(const QString& groupname, const QString& gender, const QString& eventname,
                                const QString& round, const QString& matchno, const QString& gamedate,
                                const QString& resulttime, const QString& venue)
{
    if (const int refused = GameGuard())
        return refused;
    // Checked before anything is added. Otherwise this single row would join a queue that is still
    // being filled and would send its unfinished rows along.
    const TRowQueue& queue = Queues[ScheduleQueue];
    if (queue.Open && !queue.Kept)
        return Refuse(VrsCode::QueueOpen, QStringLiteral("前序操作未完成！"));
    // The return code can be left aside, as both reasons for a refusal were tested just above. If
    // rows are waiting for a retry, they stay in the queue and go out together with the new one.
    BeginScheduleQueue();
    if (const int code = AddScheduleRow(groupname, gender, eventname, round, matchno, gamedate, resulttime, venue))
        return code;
    return SendScheduleQueue();
}

int TSQLServerFunc::DeleteSchedule(int scheduleId)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    // The mode picks the function name here and the interface in the last line. The two tests must
    // stay alike, or a function would reach the wrong interface.
    JsonValue request = NewRequest(ArrangeMode != 0 ? "delete_arrange_event" : "delete_vrs_schedule");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    request.add("datamode", "6");
    AddToken(request);
    return ArrangeMode != 0 ? CallVrsArrange(request) : CallVrsInfo(request);
}

int TSQLServerFunc::SetMatchResult(int scheduleId, const QString& result)
{
    if (const int refused = OrgGameGuard())
        return refused;
    // Only the information interface takes a match result.
    if (ArrangeMode != 0)
        return Refuse(VrsCode::ModeRefused, QStringLiteral("编排模式下不能设置比赛结果！"));
    if (const int refused = WriteGuard())
        return refused;
    JsonValue request = NewRequest("set_match_result");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    // This request has no datamode, unlike the arrangement requests around it.
    AddText(request, "result", result);
    AddToken(request);
    return CallVrsInfo(request);
}

int TSQLServerFunc::AddArrangeEvent(const QString& matchname, const QString& eventname, const QString& groupname,
                                    const QString& gender, const QString& eventclass, const QString& round,
                                    const QString& gamedate, const QString& starttime, const QString& venue)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    // Adds one event directly, without the schedule queue, so it works while that queue is open.
    // Its time goes as starttime, where the queue sends resulttime.
    JsonValue request = NewRequest("add_arrange_event");
    AddSessionKeys(request);
    AddText(request, "matchname", matchname);
    AddText(request, "eventname", eventname);
    AddText(request, "groupname", groupname);
    AddText(request, "gender", gender);
    AddText(request, "round", round);
    AddText(request, "gamedate", gamedate);
    AddText(request, "starttime", starttime);
    AddText(request, "eventclass", eventclass);
    AddText(request, "venue", venue);
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::GetJudgePower(const QString& staffId)
{
    if (const int refused = OrgGameGuard())
        return refused;
    JsonValue request = NewRequest("get_judge_power");
    // The session keys are written out because the staff number is the argument, not StaffKey, and
    // the pass is empty.
    request.add("userid", UserId);
    AddText(request, "mstaffid", staffId);
    // The peer asks for the power without a function pass.
    request.add("functionpass", "");
    request.add("orgid", OrgId);
    request.add("gameid", GameId);
    request.add("sportid", SportId);
    request.add("datamode", "6");
    AddToken(request);
    // A failed call gives -1, not the error code; otherwise the result is the value in the reply.
    if (CallVrsArrange(request) != 0)
        return -1;
    return ResultFieldInt(QStringLiteral("jusgepower"));
}

int TSQLServerFunc::GetScheduleStatus(int scheduleId, int heatNo)
{
    if (const int refused = OrgGameGuard())
        return refused;
    // Only asks, so there is no write guard. The status is left in the result rows for the caller
    // to read; the return value is just the code of the call.
    JsonValue request = NewRequest("get_schedule_status");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    AddInt(request, "heatno", heatNo);
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::CreateStartListLanes(const QString& scheduleId, const QString& eventId,
                                         const QString& eventclass, const QString& round)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    JsonValue request = NewRequest("create_startlist_lane");
    AddSessionKeys(request);
    // The item number is a text in this method, while its neighbours take an integer.
    AddText(request, "scheduleid", scheduleId);
    AddText(request, "eventid", eventId);
    AddText(request, "round", round);
    AddText(request, "eventclass", eventclass);
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::AddQualifyPlan(JsonValue* rows)
{
    if (const int refused = GameGuard())
        return refused;
    // The pointer is tested before it is used, so null is refused like any value that is not an
    // array. An empty array has a refusal with its own text.
    if (!rows || !rows->isArray())
        return Refuse(VrsCode::QueueOpen, QStringLiteral("数据无效！"));
    if (rows->empty())
        return Refuse(VrsCode::QueueOpen, QStringLiteral("没有有效数据！"));
    if (const int refused = WriteGuard())
        return refused;
    JsonValue request = NewRequest("add_qualify_Plan_data");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddToken(request);
    request.add("datamode", "6");
    request.add("resultdata", TextToBase64(rows->toQJson()));
    const int code = CallVrsArrange(request);
    // The caller's rows go to ClearArray whether the server took them or not, so a caller who
    // wants to try again needs a copy. The refusals above return before this and leave the rows
    // alone.
    ClearArray(rows);
    return code;
}

// ---- result queues -----------------------------------------------------------

int TSQLServerFunc::SendHeatResults(int scheduleId, int heatNo, const JsonValue* rows)
{
    // Does begin, add and send in one call. Without rows it stops after the begin and leaves the
    // queue open, to be filled with AddHeatResultRow and sent with SendHeatResultQueue.
    TQueueContext context;
    context.ScheduleId = scheduleId;
    context.HeatNo = heatNo;
    context.Kind = HeatResultKind;
    if (const int code = BeginResultQueue(Queues[HeatQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    // The return codes of the adds are not needed: a row is refused only without a game or with a
    // closed queue, and the begin has settled both. The place is always sent as 0 from here, and
    // reactiontime is renamed to reaction.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        AddHeatResultRow(ArrayIntAt(rows, i, QStringLiteral("laneno")), ArrayTextAt(rows, i, QStringLiteral("result")),
                         0, ArrayTextAt(rows, i, QStringLiteral("reactiontime")));
    return SendHeatResultQueue();
}

int TSQLServerFunc::AddHeatResultRow(int laneNo, const QString& result, int place, const QString& reaction)
{
    return AddQueueRow(Queues[HeatQueue], fieldsOf({{"laneno", QString::number(laneNo)}, {"result", result},
                                                    {"place", QString::number(place)}, {"reaction", reaction}}));
}

int TSQLServerFunc::SendHeatResultQueue()
{
    // Item and heat come from the context stored at the begin, not from arguments, so a retry goes
    // to the same heat as the first send.
    const TQueueContext& c = Queues[HeatQueue].Context;
    JsonValue request = NewRequest("add_result_heat");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddToken(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    AddInt(request, "heatno", c.HeatNo);
    request.add("datamode", "6");
    return SendQueue(Queues[HeatQueue], std::move(request), false);
}

int TSQLServerFunc::SendHeatChecks(int scheduleId, int heatNo, const JsonValue* rows)
{
    // Works like SendHeatResults on the same queue. While result rows are open there and not yet
    // sent, the begin refuses, so results and checks have to take turns.
    TQueueContext context;
    context.ScheduleId = scheduleId;
    context.HeatNo = heatNo;
    context.Kind = HeatCheckKind;
    if (const int code = BeginResultQueue(Queues[HeatQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    // The rows bring the flag as checkstatus; it is sent as checkflag.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        AddHeatCheckRow(ArrayIntAt(rows, i, QStringLiteral("laneno")), ArrayTextAt(rows, i, QStringLiteral("checkstatus")));
    return SendHeatCheckQueue();
}

int TSQLServerFunc::AddHeatCheckRow(int laneNo, const QString& checkFlag)
{
    return AddQueueRow(Queues[HeatQueue], fieldsOf({{"laneno", QString::number(laneNo)}, {"checkflag", checkFlag}}));
}

int TSQLServerFunc::SendHeatCheckQueue()
{
    const TQueueContext& c = Queues[HeatQueue].Context;
    // Must only follow a begin for checks: the queue is shared, and nothing here tests which kind
    // of row it holds.
    JsonValue request = NewRequest("add_check_heat");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    AddInt(request, "heatno", c.HeatNo);
    request.add("datamode", "6");
    AddToken(request);
    return SendQueue(Queues[HeatQueue], std::move(request), false);
}

int TSQLServerFunc::SendLapResults(int scheduleId, int heatNo, int lapNo, const JsonValue* rows)
{
    TQueueContext context;
    context.ScheduleId = scheduleId;
    context.HeatNo = heatNo;
    // The lap belongs to the context, so rows kept for lap 2 do not mix with those of lap 3 in the
    // same heat.
    context.LapNo = lapNo;
    if (const int code = BeginResultQueue(Queues[LapQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    // Here the place is read from the rows, while the heat results send 0.
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        AddLapResultRow(ArrayIntAt(rows, i, QStringLiteral("laneno")), ArrayTextAt(rows, i, QStringLiteral("result")),
                        ArrayIntAt(rows, i, QStringLiteral("place")));
    return SendLapResultQueue();
}

int TSQLServerFunc::AddLapResultRow(int laneNo, const QString& result, int place)
{
    return AddQueueRow(Queues[LapQueue], fieldsOf({{"laneno", QString::number(laneNo)}, {"result", result},
                                                   {"place", QString::number(place)}}));
}

int TSQLServerFunc::SendLapResultQueue()
{
    const TQueueContext& c = Queues[LapQueue].Context;
    JsonValue request = NewRequest("add_result_heat_laps");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddToken(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    AddInt(request, "heatno", c.HeatNo);
    AddInt(request, "lapno", c.LapNo);
    request.add("datamode", "6");
    return SendQueue(Queues[LapQueue], std::move(request), false);
}

int TSQLServerFunc::SendHeightResults(int scheduleId, int heatNo, double height, const JsonValue* rows)
{
    TQueueContext context;
    context.ScheduleId = scheduleId;
    context.HeatNo = heatNo;
    // The height is part of the context and is sent once for the request; the rows carry only
    // lane, trial and result.
    context.Height = height;
    if (const int code = BeginResultQueue(Queues[HeightQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        const int lane = ArrayIntAt(rows, i, QStringLiteral("laneno"));
        // One input row holds up to three trials in the columns trial1 to trial3, and each one
        // that is filled becomes a queue row. Lane 4 with trial1 and trial2 filled gives two rows,
        // with trialno 1 and 2.
        for (int n = 1; n <= 3; ++n) {
            const QString trial = ArrayTextAt(rows, i, QStringLiteral("trial") + QString::number(n));
            if (!trial.isEmpty())
                AddHeightTrialRow(lane, n, trial);
        }
    }
    return SendHeightTrialQueue();
}

int TSQLServerFunc::AddHeightTrialRow(int laneNo, int trialNo, const QString& result)
{
    // A lane above 10000 goes out as a bib here and in the distance trials; heat, lap and lane
    // change rows send the number as it is.
    JsonValue fields = LaneOrBib(laneNo);
    fields.add("trialno", QString::number(trialNo));
    fields.add("result", result);
    return AddQueueRow(Queues[HeightQueue], std::move(fields));
}

int TSQLServerFunc::SendHeightTrialQueue()
{
    const TQueueContext& c = Queues[HeightQueue].Context;
    JsonValue request = NewRequest("add_result_height");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    AddInt(request, "heatno", c.HeatNo);
    // Formatted only now; the queue holds the height as a number.
    request.add("height", HeightText(c.Height));
    request.add("datamode", "6");
    AddToken(request);
    return SendQueue(Queues[HeightQueue], std::move(request), false);
}

int TSQLServerFunc::SendDistanceResults(int scheduleId, int heatNo, int trialRound, const JsonValue* rows)
{
    TQueueContext context;
    context.ScheduleId = scheduleId;
    context.HeatNo = heatNo;
    context.TrialRound = trialRound;
    if (const int code = BeginResultQueue(Queues[DistanceQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        const int lane = ArrayIntAt(rows, i, QStringLiteral("laneno"));
        // Six trials here, against three for a height. The wind is read from the column with the
        // same number, so trial4 goes with wind4, and wind without a result is skipped. The remark
        // stays empty on this way in.
        for (int n = 1; n <= 6; ++n) {
            const QString trial = ArrayTextAt(rows, i, QStringLiteral("trial") + QString::number(n));
            if (!trial.isEmpty())
                AddDistanceTrialRow(lane, n, trial, ArrayTextAt(rows, i, QStringLiteral("wind") + QString::number(n)),
                                    QString());
        }
    }
    return SendDistanceTrialQueue();
}

int TSQLServerFunc::AddDistanceTrialRow(int laneNo, int trialNo, const QString& result, const QString& wind,
                                        const QString& remark)
{
    JsonValue fields = LaneOrBib(laneNo);
    fields.add("trialno", QString::number(trialNo));
    fields.add("result", result);
    fields.add("wind", wind);
    // Only a caller that adds rows singly can give a remark.
    fields.add("remark", remark);
    return AddQueueRow(Queues[DistanceQueue], std::move(fields));
}

int TSQLServerFunc::SendDistanceTrialQueue()
{
    const TQueueContext& c = Queues[DistanceQueue].Context;
    JsonValue request = NewRequest("add_result_distance");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    AddInt(request, "heatno", c.HeatNo);
    // The round of trials is sent once for all rows, while trialno stands in each row.
    AddInt(request, "trialround", c.TrialRound);
    request.add("datamode", "6");
    AddToken(request);
    return SendQueue(Queues[DistanceQueue], std::move(request), false);
}

int TSQLServerFunc::SendLaneChanges(int scheduleId, const JsonValue* rows)
{
    // Only the item is set in the context. The heat is a value of each row instead, so one send
    // can move lanes in several heats.
    TQueueContext context;
    context.ScheduleId = scheduleId;
    if (const int code = BeginResultQueue(Queues[LaneChangeQueue], context))
        return code;
    if (!rows || !rows->isArray() || rows->empty())
        return 0;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        AddLaneChangeRow(ArrayIntAt(rows, i, QStringLiteral("arrangeid")), ArrayIntAt(rows, i, QStringLiteral("heatno")),
                         ArrayIntAt(rows, i, QStringLiteral("laneno")));
    return SendLaneChangeQueue();
}

int TSQLServerFunc::AddLaneChangeRow(int arrangeId, int heatNo, int laneNo)
{
    // The numbers go into the row as given; no check is made here whether two rows claim the same
    // lane.
    return AddQueueRow(Queues[LaneChangeQueue], fieldsOf({{"arrangeid", QString::number(arrangeId)},
                                                          {"heatno", QString::number(heatNo)},
                                                          {"laneno", QString::number(laneNo)}}));
}

int TSQLServerFunc::SendLaneChangeQueue()
{
    const TQueueContext& c = Queues[LaneChangeQueue].Context;
    JsonValue request = NewRequest("modify_startlist_lane");
    request.add("testmode", "8");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", c.ScheduleId);
    request.add("datamode", "6");
    AddToken(request);
    return SendQueue(Queues[LaneChangeQueue], std::move(request), false);
}

int TSQLServerFunc::CreateHeightResult(int scheduleId, int heatNo, double height)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    // Sent at once, without the height queue, so it neither needs a begin nor touches rows waiting
    // there.
    JsonValue request = NewRequest("create_result_height");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    AddInt(request, "heatno", heatNo);
    request.add("height", HeightText(height));
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::SetHeatWind(int scheduleId, int heatNo, const QString& wind)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    JsonValue request = NewRequest("set_wind_heat");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    AddInt(request, "heatno", heatNo);
    // The wind is one value for the whole heat here, while in the distance trials each row has its
    // own.
    AddText(request, "wind", wind);
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::SumRoundResults(int scheduleId)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    JsonValue request = NewRequest("sum_result_round");
    AddSessionKeys(request);
    AddInt(request, "scheduleid", scheduleId);
    request.add("datamode", "6");
    AddToken(request);
    // The only request in this file that uses the waiting call; the queue sends and the other
    // arrangement requests use the plain one.
    return CallVrsArrangeWait(request, true);
}
