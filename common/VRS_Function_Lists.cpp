// The on-site lists, publishing and the published reports.
#include "VRS_Function.h"

#include "ShellOpen.h"

namespace {

struct TListKeys {
    JsonValue& request;
    TListKeys& text(const char* key, const QString& value)
    {
        request.add(key, value);
        return *this;
    }
    TListKeys& number(const char* key, int value)
    {
        request.add(key, QString::number(value));
        return *this;
    }
    // eventid, round and eventclass, in this order
    TListKeys& event(const QString& eventId, const QString& round, const QString& eventclass)
    {
        return text("eventid", eventId).text("round", round).text("eventclass", eventclass);
    }
};

}  // namespace

int TSQLServerFunc::ListCall(JsonValue request)
{
    if (const int refused = OrgGameGuard())
        return refused;
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

#define VRS_LIST_REQUEST(title) \
    JsonValue request = NewRequest(title); \
    AddSessionKeys(request); \
    TListKeys keys{request}

int TSQLServerFunc::GetMatchesList(const QString& match)
{
    VRS_LIST_REQUEST("get_matches_list");
    keys.text("match", match);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSchedulesList(const QString& match)
{
    VRS_LIST_REQUEST("get_schedules_list");
    keys.text("match", match);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetTrackPlanList(int scheduleId, const QString& eventId, const QString& round,
                                     const QString& eventclass)
{
    VRS_LIST_REQUEST("get_plan_list_track");
    keys.number("scheduleid", scheduleId).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_startlist");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetArrangeStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                        const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_startlist_arrange");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventCheckList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_checklist");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetHeightStartList(int scheduleId, int heatNo, int heightNo, const QString& eventId,
                                       const QString& round, const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_startlist_height");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).number("heightno", heightNo)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetDistanceStartList(int scheduleId, int heatNo, int trialRound, const QString& eventId,
                                         const QString& round, const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_startlist_distance");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).number("trialround", trialRound)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetLapResultList(int scheduleId, int heatNo, int lapNo, const QString& eventId,
                                     const QString& round, const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_resultlist_lap");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).number("lapno", lapNo)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetAllroundResultList(int scheduleId, const QString& eventId)
{
    VRS_LIST_REQUEST("get_allround_resultlist");
    keys.number("scheduleid", scheduleId).text("eventid", eventId);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                       const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_resultlist");
    keys.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventRankList(int scheduleId, const QString& eventId)
{
    VRS_LIST_REQUEST("get_event_ranklist");
    keys.number("scheduleid", scheduleId).text("eventid", eventId);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventEntryList(int scheduleId, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    VRS_LIST_REQUEST("get_event_entrylist");
    keys.number("scheduleid", scheduleId).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSportGroupNames(const QString& gender)
{
    VRS_LIST_REQUEST("get_sport_groupnames");
    keys.text("gender", gender);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSportEventNames(const QString& gender, const QString& groupname)
{
    VRS_LIST_REQUEST("get_sport_eventnames");
    keys.text("gender", gender).text("groupname", groupname);
    return ListCall(std::move(request));
}

#undef VRS_LIST_REQUEST

// ---- publishing --------------------------------------------------------------

int TSQLServerFunc::PublishCall(JsonValue request, bool wait)
{
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    request.add("datamode", "6");
    request.add("enablecallback", "1");
    AddToken(request);
    return wait ? CallVrsArrangeWait(request, true) : CallVrsArrange(request);
}

namespace {

JsonValue reportRequest(const char* title, int funcType)
{
    JsonValue request = JsonValue::object();
    request.add("functitle", title);
    request.add("functype", QString::number(funcType));
    return request;
}

}  // namespace

#define VRS_LIST_PUBLISH(title, wait)                                                                         \
    JsonValue request = NewRequest(title);                                                                    \
    AddSessionKeys(request);                                                                                  \
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass); \
    return PublishCall(std::move(request), wait)

int TSQLServerFunc::PublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                     const QString& eventclass)
{
    VRS_LIST_PUBLISH("publish_event_startlist", true);
}

int TSQLServerFunc::UndoPublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                         const QString& eventclass)
{
    VRS_LIST_PUBLISH("publish_undo_startlist", false);
}

int TSQLServerFunc::PublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    VRS_LIST_PUBLISH("publish_event_resultlist", true);
}

int TSQLServerFunc::UndoPublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                          const QString& eventclass)
{
    VRS_LIST_PUBLISH("publish_undo_resultlist", false);
}

#undef VRS_LIST_PUBLISH

int TSQLServerFunc::PublishRankList(int scheduleId, const QString& eventId, const QString& eventclass)
{
    JsonValue request = NewRequest("publish_event_ranklist");
    AddSessionKeys(request);
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId).text("eventclass", eventclass);
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishRankList(int scheduleId, const QString& eventId, const QString& eventclass)
{
    JsonValue request = NewRequest("publish_undo_ranklist");
    AddSessionKeys(request);
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId).text("eventclass", eventclass);
    return PublishCall(std::move(request), false);
}

#define VRS_REPORT_REQUEST(title)                                                                             \
    JsonValue request = reportRequest(title, funcType);                                                       \
    AddSessionKeys(request);                                                                                  \
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass)

int TSQLServerFunc::PublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                      const QString& round, const QString& eventclass)
{
    VRS_REPORT_REQUEST("publish_game_report");
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                          const QString& round, const QString& eventclass)
{
    VRS_REPORT_REQUEST("publish_undo_game_report");
    return PublishCall(std::move(request), false);
}

int TSQLServerFunc::GetPublishedReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                       const QString& round, const QString& eventclass)
{
    VRS_REPORT_REQUEST("get_published_report");
    return ListCall(std::move(request));
}

#undef VRS_REPORT_REQUEST

QString TSQLServerFunc::OpenPublishedReport(int funcType, int scheduleId, int heatNo, bool open)
{
    const int code = GetPublishedReport(funcType, scheduleId, heatNo, QString(), QString(), QString());
    QString address;
    if (code == 0) {
        if (TSQLFieldFunc* field = ResultField(QStringLiteral("docurl")))
            address = field->AsString();
    }
    // The shell opens only http and https addresses, whatever the reply holds.
    if (code == 0 && open && !address.isEmpty())
        ShellOpen::OpenUrl(address);
    return address;
}
