#pragma once
// The entry page's request object: the login keys, then functype (when
// given) and functitle.

#include "Json.h"

JsonValue EntryPageRequest(const char* functype, const char* title);
// Interface_Entry_Function on the organisation server, busy flag off.
const JsonValue* CallEntryFunction(const JsonValue& request);
