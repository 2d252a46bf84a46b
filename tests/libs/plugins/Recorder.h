#pragma once
// What the recording stand-ins of the plug-in libraries record: UTF-16 texts
// as received, numbers in decimal, callbacks as "cb" or "<null>". The tests
// take the lines through Recorder_Take. Also the window every plug-in shows,
// with test-only triggers of its events; RECORDER_WINDOW_CLOSES adds the
// close event. Include after the library's own define.

#include "CallRecord.h"
#include "ExportMacros.h"
#include "Plugin_Exports.h"

#include <cstdint>
#include <string>

namespace {

CallRecord<char16_t> recorded;

std::u16string argText(const char16_t* text)
{
    return recordedOrNull(text);
}

std::u16string argText(int32_t number)
{
    return recordedNumber<char16_t>(number);
}

template <class Result, class... Params>
std::u16string argText(Result (*callback)(Params...))
{
    return callback ? u"cb" : u"<null>";
}

template <class... Args>
void record(const char16_t* name, Args... args)
{
    recorded.add(name, recordedArgs<char16_t>({argText(args)...}));
}

}  // namespace

// All lines since the last take, then cleared; valid until the next take.
QV_EXPORT const char16_t* Recorder_Take()
{
    return recorded.take();
}

namespace {

PluginFormEventProc formShown = nullptr;
PluginFormEventProc formHidden = nullptr;

}  // namespace

QV_EXPORT void CreateForm() { record(u"CreateForm"); }
QV_EXPORT void ShowForm() { record(u"ShowForm"); }
QV_EXPORT void CloseForm() { record(u"CloseForm"); }
QV_EXPORT void QuitForm() { record(u"QuitForm"); }
QV_EXPORT void SetAfterFormHide(PluginFormEventProc callback)
{
    formHidden = callback;
    record(u"SetAfterFormHide", callback);
}
QV_EXPORT void SetAfterFormShow(PluginFormEventProc callback)
{
    formShown = callback;
    record(u"SetAfterFormShow", callback);
}

// Test-only: the library's window reporting as it would.
QV_EXPORT void Recorder_FireFormShow()
{
    fireIfSet(formShown);
}
QV_EXPORT void Recorder_FireFormHide()
{
    fireIfSet(formHidden);
}

#ifdef RECORDER_WINDOW_CLOSES
namespace {

PluginFormEventProc formClosed = nullptr;

}  // namespace

QV_EXPORT void SetAfterFormClose(PluginFormEventProc callback)
{
    formClosed = callback;
    record(u"SetAfterFormClose", callback);
}
// The close callback runs from inside this library; its code and data are
// used again once the callback returned.
QV_EXPORT void Recorder_FireFormClose()
{
    fireIfSet(formClosed);
    record(u"FormClosed");
}
#endif
