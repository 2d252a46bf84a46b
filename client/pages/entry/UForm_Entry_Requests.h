#pragma once
// The entry page's request object: the login keys, then functype (when
// given) and functitle.

#include "Json.h"

JsonValue EntryPageRequest(const char* functype, const char* title);
// Interface_Entry_Function on the organisation server, busy flag off.
const JsonValue* CallEntryFunction(const JsonValue& request);
// An entry id or another number of a reply or an item: the fallback when it
// is no number.
int EntryNumber(const QString& text, int fallback = -1);
// The withdrawal of an athlete's entry in an event.
JsonValue EntryUndoRequest(const QString& gameId, const QString& sportId, const QString& eventId,
                           const QString& athleteId, int dataSet);
