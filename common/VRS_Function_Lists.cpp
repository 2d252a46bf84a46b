// The on-site lists, publishing and the published reports.
#include "VRS_Function.h"

#include "ShellOpen.h"

namespace {

// A short-lived helper for adding keys in a chain. It holds a reference to the request and owns
// nothing, so the request must be a named variable that outlives the chain. Each method returns
// the helper itself, and the keys land in the request in the order of the calls.
struct TListKeys {
    JsonValue& request;
    TListKeys& text(const char* key, const QString& value)
    {
        // There is no check for an empty value here: an argument left empty is still handed over
        // with its key.
        request.add(key, value);
        return *this;
    }
    TListKeys& number(const char* key, int value)
    {
        // Numbers travel as text, so item 12 is added as the string 12.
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

// Only the start of a list request: the function name and the session keys. ListCall or
// PublishCall must finish it, as datamode and token are still missing.
JsonValue TSQLServerFunc::ListRequest(const char* functitle) const
{
    JsonValue request = NewRequest(functitle);
    AddSessionKeys(request);
    return request;
}

int TSQLServerFunc::ListCall(JsonValue request)
{
    // The guard stands here once for all lists. A refused request has been built by then, but it
    // is dropped without being sent.
    if (const int refused = OrgGameGuard())
        return refused;
    // These two close the request, after the keys of the list itself. The reply becomes the
    // current result rows, so a caller has to read one list before asking for the next.
    request.add("datamode", "6");
    AddToken(request);
    return CallVrsArrange(request);
}

int TSQLServerFunc::GetMatchesList(const QString& match)
{
    // The pattern of all lists below: build the head, chain the keys, hand the request over. After
    // the move the request must not be used again.
    JsonValue request = ListRequest("get_matches_list");
    TListKeys{request}.text("match", match);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSchedulesList(const QString& match)
{
    JsonValue request = ListRequest("get_schedules_list");
    TListKeys{request}.text("match", match);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetTrackPlanList(int scheduleId, const QString& eventId, const QString& round,
                                     const QString& eventclass)
{
    JsonValue request = ListRequest("get_plan_list_track");
    // A plan covers the whole item, so no heat number is sent, unlike with the start lists.
    TListKeys{request}.number("scheduleid", scheduleId).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_startlist");
    // The key order is scheduleid, heatno, eventid, round, eventclass. The item number and the
    // event values are both sent; nothing here checks that they agree.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetArrangeStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                        const QString& eventclass)
{
    // Takes the same keys as GetEventStartList; the function name alone makes the server answer
    // with the other list.
    JsonValue request = ListRequest("get_event_startlist_arrange");
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventCheckList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_checklist");
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetHeightStartList(int scheduleId, int heatNo, int heightNo, const QString& eventId,
                                       const QString& round, const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_startlist_height");
    // The height is given by its number, an integer, not by its value as in the height result
    // queue. The extra key stands between heatno and the event keys.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).number("heightno", heightNo)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetDistanceStartList(int scheduleId, int heatNo, int trialRound, const QString& eventId,
                                         const QString& round, const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_startlist_distance");
    // The round of trials travels as trialround, apart from round, which is the round of the
    // event. Two arguments with similar names meet here, one a number and one a text.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).number("trialround", trialRound)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetLapResultList(int scheduleId, int heatNo, int lapNo, const QString& eventId,
                                     const QString& round, const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_resultlist_lap");
    // The lap is a third number beside item and heat, so one call asks for one lap of one heat.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).number("lapno", lapNo)
        .event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetAllroundResultList(int scheduleId, const QString& eventId)
{
    JsonValue request = ListRequest("get_allround_resultlist");
    // Only item and event are sent, without heat, round or class.
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                       const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_resultlist");
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventRankList(int scheduleId, const QString& eventId)
{
    JsonValue request = ListRequest("get_event_ranklist");
    // A rank list has no heat number, as GetEventResultList has; it is asked for by item and
    // event.
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetEventEntryList(int scheduleId, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    JsonValue request = ListRequest("get_event_entrylist");
    // Entries are asked for with the three event keys but without a heat.
    TListKeys{request}.number("scheduleid", scheduleId).event(eventId, round, eventclass);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSportGroupNames(const QString& gender)
{
    JsonValue request = ListRequest("get_sport_groupnames");
    // The group names depend on the gender given. GetSportEventNames takes the same gender
    // together with one group name, so the two calls can narrow a choice step by step.
    TListKeys{request}.text("gender", gender);
    return ListCall(std::move(request));
}

int TSQLServerFunc::GetSportEventNames(const QString& gender, const QString& groupname)
{
    JsonValue request = ListRequest("get_sport_eventnames");
    TListKeys{request}.text("gender", gender).text("groupname", groupname);
    return ListCall(std::move(request));
}

// ---- publishing --------------------------------------------------------------

int TSQLServerFunc::PublishCall(JsonValue request, bool wait)
{
    // Publishing changes data, so it needs the write guard on top of the check that the lists
    // make. Both come before the token is added, and a refusal by either sends nothing.
    if (const int refused = OrgGameGuard())
        return refused;
    if (const int refused = WriteGuard())
        return refused;
    request.add("datamode", "6");
    // Set for publishing and for taking back alike; list requests do not carry this key.
    request.add("enablecallback", "1");
    AddToken(request);
    // Each publish method asks for the waiting call and each undo method for the plain one. A new
    // method has to choose with its last argument.
    return wait ? CallVrsArrangeWait(request, true) : CallVrsArrange(request);
}

// Publishing, taking back and reading a report share this builder, so that all three name a report
// with exactly the same keys. It does not start from ListRequest because functype has to stand
// before the session keys.
JsonValue TSQLServerFunc::ReportRequest(const char* functitle, int funcType, int scheduleId, int heatNo,
                                        const QString& eventId, const QString& round, const QString& eventclass) const
{
    JsonValue request = NewRequest(functitle);
    AddInt(request, "functype", funcType);
    AddSessionKeys(request);
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return request;
}

int TSQLServerFunc::PublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                     const QString& eventclass)
{
    JsonValue request = ListRequest("publish_event_startlist");
    // The undo method must get the same item, heat and event values as this call, since it builds
    // its keys from them in the same way.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishStartList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                         const QString& eventclass)
{
    JsonValue request = ListRequest("publish_undo_startlist");
    // Goes through the same guards as publishing, but does not wait.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return PublishCall(std::move(request), false);
}

int TSQLServerFunc::PublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                      const QString& eventclass)
{
    JsonValue request = ListRequest("publish_event_resultlist");
    // Differs from the start list only in the function name, so the key set of the two can be kept
    // in step.
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishResultList(int scheduleId, int heatNo, const QString& eventId, const QString& round,
                                          const QString& eventclass)
{
    JsonValue request = ListRequest("publish_undo_resultlist");
    TListKeys{request}.number("scheduleid", scheduleId).number("heatno", heatNo).event(eventId, round, eventclass);
    return PublishCall(std::move(request), false);
}

int TSQLServerFunc::PublishRankList(int scheduleId, const QString& eventId, const QString& eventclass)
{
    JsonValue request = ListRequest("publish_event_ranklist");
    // The keys are chained singly because event() would also add round, which a rank list does not
    // send.
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId).text("eventclass", eventclass);
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishRankList(int scheduleId, const QString& eventId, const QString& eventclass)
{
    JsonValue request = ListRequest("publish_undo_ranklist");
    // Leaves out round as well, to match the keys of PublishRankList.
    TListKeys{request}.number("scheduleid", scheduleId).text("eventid", eventId).text("eventclass", eventclass);
    return PublishCall(std::move(request), false);
}

int TSQLServerFunc::PublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                      const QString& round, const QString& eventclass)
{
    // The type of report is chosen by funcType alone; its value is passed on without a check.
    JsonValue request = ReportRequest("publish_game_report", funcType, scheduleId, heatNo, eventId, round, eventclass);
    return PublishCall(std::move(request), true);
}

int TSQLServerFunc::UndoPublishGameReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                          const QString& round, const QString& eventclass)
{
    JsonValue request = ReportRequest("publish_undo_game_report", funcType, scheduleId, heatNo, eventId, round, eventclass);
    return PublishCall(std::move(request), false);
}

int TSQLServerFunc::GetPublishedReport(int funcType, int scheduleId, int heatNo, const QString& eventId,
                                       const QString& round, const QString& eventclass)
{
    // Reading goes through ListCall, so it needs no write guard and works where publishing is
    // refused.
    JsonValue request = ReportRequest("get_published_report", funcType, scheduleId, heatNo, eventId, round, eventclass);
    return ListCall(std::move(request));
}

QString TSQLServerFunc::OpenPublishedReport(int funcType, int scheduleId, int heatNo, bool open)
{
    // Item and heat alone name the report here; the event keys go out empty.
    const int code = GetPublishedReport(funcType, scheduleId, heatNo, QString(), QString(), QString());
    QString address;
    if (code == 0) {
        // A reply without a docurl field gives a null pointer, and the address stays empty.
        // Callers therefore get an empty text both for a failed call and for a report without an
        // address. With open set to false the address is returned and nothing is opened.
        if (TSQLFieldFunc* field = ResultField(QStringLiteral("docurl")))
            address = field->AsString();
    }
    // The shell opens only http and https addresses, whatever the reply holds.
    if (code == 0 && open && !address.isEmpty())
        ShellOpen::OpenUrl(address);
    return address;
}
