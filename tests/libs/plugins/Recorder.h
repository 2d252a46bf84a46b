#pragma once
// Shared by the recording stand-ins of the plug-in libraries: every export
// appends one line "Name(arg|arg|…)" to the library's record, which the tests
// take through Recorder_Take. Everything here has internal linkage, so that
// each library keeps its own record and can really be unloaded.

#include "ExportMacros.h"

#include <cstdint>
#include <string>

namespace {

std::u16string recorded;
std::u16string taken;

std::u16string argText(const char16_t* text)
{
    return text ? std::u16string(text) : std::u16string(u"<null>");
}

std::u16string argText(int32_t number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

template <class Result, class... Params>
std::u16string argText(Result (*callback)(Params...))
{
    return callback ? u"cb" : u"<null>";
}

template <class... Args>
void record(const char16_t* name, Args... args)
{
    std::u16string line(name);
    line += u'(';
    bool first = true;
    ((line += (first ? u"" : u"|") + argText(args), first = false), ...);
    line += u")\n";
    recorded += line;
}

}  // namespace

// All lines since the last take, then cleared; valid until the next take.
QV_EXPORT const char16_t* Recorder_Take()
{
    taken = recorded;
    recorded.clear();
    return taken.c_str();
}
