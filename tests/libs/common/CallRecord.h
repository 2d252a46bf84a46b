#pragma once
// Recording shared by the test stand-ins of the run-time libraries: every
// export appends one line "Name(arg|arg|...)" to its library's record.
// Everything here has internal linkage, so each library keeps its own record
// (two loaded together never mix) and can really be unloaded.

#include <initializer_list>
#include <string>

namespace {

template <class Char>
using RecordText = std::basic_string<Char>;

template <class Char>
RecordText<Char> recordedOrNull(const Char* text)
{
    static const Char null[] = {'<', 'n', 'u', 'l', 'l', '>', 0};
    return text ? RecordText<Char>(text) : RecordText<Char>(null);
}

template <class Char>
RecordText<Char> recordedNumber(long long value)
{
    const std::string digits = std::to_string(value);
    return RecordText<Char>(digits.begin(), digits.end());
}

template <class Char>
RecordText<Char> recordedArgs(std::initializer_list<RecordText<Char>> parts)
{
    RecordText<Char> out;
    for (const RecordText<Char>& part : parts) {
        if (&part != parts.begin())
            out += Char('|');
        out += part;
    }
    return out;
}

template <class Char>
struct CallRecord {
    RecordText<Char> lines;  // one line per call, each ending in '\n'
    RecordText<Char> taken;  // what the last take returned

    void add(const Char* name, const RecordText<Char>& args)
    {
        lines += name;
        lines += Char('(');
        lines += args;
        lines += Char(')');
        lines += Char('\n');
    }

    // All lines since the last take, then cleared; valid until the next take.
    const Char* take()
    {
        taken = lines;
        lines.clear();
        return taken.c_str();
    }
};

// Runs a kept callback as the library would: 1 when one was set, else 0.
template <class Proc, class... Args>
int fireIfSet(Proc proc, Args... args)
{
    if (!proc)
        return 0;
    proc(args...);
    return 1;
}

}  // namespace
