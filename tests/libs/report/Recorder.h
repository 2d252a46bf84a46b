#pragma once
// Recording support shared by the test stand-ins of the report and
// fingerprint libraries. Each library is one translation unit and keeps its
// own record (internal linkage), so two of them loaded together never mix.
//
// Every export appends one line "Name(arg|arg|...)": texts decoded from GBK
// to UTF-8, numbers in decimal, callbacks as "set" or "null". Test-only
// exports read the lines back and make a named export throw.

#include "ExportMacros.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <stdexcept>
#include <string>

namespace {

struct Record {
    std::string lines;  // one line per call, each ending in '\n'
    std::string taken;  // what the last Recorder_Take returned
    std::string throwOn;
};

Record& record()
{
    static Record r;
    return r;
}

std::string text(const char* gbk)
{
    if (!gbk)
        return "<null>";
    QStringDecoder decoder("GBK");
    return QString(decoder(QByteArrayView(gbk))).toUtf8().toStdString();
}

std::string number(long long value)
{
    return std::to_string(value);
}

template <typename Proc>
std::string callback(Proc proc)
{
    return proc ? "set" : "null";
}

// Records the call; throws when a test asked this export to fail.
void called(const char* name, const std::string& args = std::string())
{
    record().lines += std::string(name) + "(" + args + ")\n";
    if (record().throwOn == name)
        throw std::runtime_error(std::string(name) + " 失败");
}

std::string joined(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty() || &part != parts.begin())
            out += "|";
        out += part;
    }
    return out;
}

}  // namespace

// The lines recorded since the last call (valid until the next call), then cleared.
QV_EXPORT const char* Recorder_Take()
{
    record().taken = record().lines;
    record().lines.clear();
    return record().taken.c_str();
}

// The named export throws (after recording) until another name or "" is set.
QV_EXPORT void Recorder_ThrowOn(const char* name)
{
    record().throwOn = name ? name : "";
}
