#pragma once
// The exports of the fingerprint library Dactyra as the client resolves
// them, in the client's resolution order. The client reads its entry table
// from this list and the library defines its exports against it.
//
// Boundary conventions:
// - Texts are zero-terminated code-page-936 (GBK) texts, never null; an empty
//   text is "". The library copies what it keeps. GetDLLVersion's result
//   stays valid after the call. Texts handed to the callbacks are GBK too.
// - The "one 32-bit value" setters (SetAfterWorkStart, SetAfterVerifyOK,
//   SetAfterVerifyFail) take an untyped pointer; the library stores it and
//   never calls it, and the client passes null.
// - One calling convention on this platform. No exception leaves an export:
//   the library catches everything inside.
//
// The names are generic (ShowForm, SetPosition, ...) and other libraries
// export the same names with other signatures, so a translation unit
// includes at most one such header.
//
// X(name, result, params): an export the client calls. R(name): resolved and
// kept, never called by the client; its signature is the library's own.

#include "ExportMacros.h"

extern "C" {
// Window shown or hidden.
typedef void (*FingerFormEventProc)();
// A capture ended with its result number.
typedef void (*FingerWorkEndProc)(int result);
// A match outcome: device kind (1 ZKFinger, 0 YA202), athlete id, finger name.
typedef void (*FingerMatchProc)(int deviceKind, const char* athleteId, const char* fingerName);
}

#define DACTYRA_EXPORTS(X, R)                                                                  \
    X(CreateForm, void, ())                                                                    \
    X(ShowForm, void, ())                                                                      \
    X(CloseForm, void, ())                                                                     \
    X(QuitForm, void, ())                                                                      \
    X(SetPosition, void, (int left, int top, int width, int height))                           \
    X(SetUser, void, (const char* userid, const char* staffid, const char* functionpass))      \
    X(SetOrgServer, void, (const char* orgid, const char* host, int port))                     \
    X(SetFingerType, void, (int fingerType))                                                   \
    X(SetAthlete, void, (const char* athleteId, const char* title))                            \
    X(StartTake, void, (const char* athleteId, const char* title, int slot))                   \
    X(StartMatch, void, (const char* athleteId, const char* title))                            \
    X(SetAfterWorkStart, void, (void* value))                                                  \
    X(SetAfterWorkEnd, void, (FingerWorkEndProc callback))                                     \
    X(SetAfterFormHide, void, (FingerFormEventProc callback))                                  \
    X(SetAfterFormShow, void, (FingerFormEventProc callback))                                  \
    X(GetDLLVersion, const char*, ())                                                          \
    X(SetAfterMatchOK, void, (FingerMatchProc callback))                                       \
    X(SetAfterMatchFail, void, (FingerMatchProc callback))                                     \
    X(SetAfterVerifyOK, void, (void* value))                                                   \
    X(SetAfterVerifyFail, void, (void* value))

DACTYRA_EXPORTS(QV_DECLARE_EXPORT, QV_DECLARE_NOTHING)

// Exports of the library that the client does not resolve.
#define DACTYRA_LIBRARY_EXPORTS(X)                                                             \
    X(ShowString, void, (const char* text))                                                    \
    X(SetTitle, void, (const char* text))                                                      \
    X(SetLocalIP, void, (const char* address))                                                 \
    X(StartTakeByImage, void, (const char* athleteId, const char* title, const char* fingerName, \
                               const char* imageBase64))

DACTYRA_LIBRARY_EXPORTS(QV_DECLARE_EXPORT)

// One entry per name of the list, empty until resolved.
struct DactyraEntries {
    DACTYRA_EXPORTS(QV_ENTRY_TYPED, QV_ENTRY_UNTYPED)
};
