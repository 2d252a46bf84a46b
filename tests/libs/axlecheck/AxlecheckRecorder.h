#pragma once
// Test-only exports of the recording Axlecheck library: tests script its
// results and texts and read back every call it took.

#include "ExportMacros.h"

#define AXLECHECK_RECORDER_EXPORTS(X)                                       \
    X(Recorder_Reset, void, ())                                             \
    /* The result the named entry returns from now on (0 until set). */     \
    X(AxlecheckRecorder_SetResult, void, (const char* entry, int result))   \
    /* The GBK text the named text entry returns ("" until set). */         \
    X(AxlecheckRecorder_SetText, void, (const char* entry, const char* text)) \
    /* One line per call: name(argument|argument), arguments as received. */ \
    X(AxlecheckRecorder_Calls, const char*, ())

AXLECHECK_RECORDER_EXPORTS(QV_DECLARE_EXPORT)
