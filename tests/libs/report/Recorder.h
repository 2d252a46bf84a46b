#pragma once
// What the test stand-ins of the report and fingerprint libraries record:
// texts decoded from GBK to UTF-8, numbers in decimal, callbacks as "set" or
// "null". Test-only exports read the lines back and make a named export throw.

#include "ExportMacros.h"
#include "CallRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <stdexcept>
#include <string>

namespace {

struct Record {
    CallRecord<char> calls;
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
        return recordedOrNull<char>(nullptr);
    QStringDecoder decoder("GBK");
    return QString(decoder(QByteArrayView(gbk))).toUtf8().toStdString();
}

std::string number(long long value)
{
    return recordedNumber<char>(value);
}

template <typename Proc>
std::string callback(Proc proc)
{
    return proc ? "set" : "null";
}

// Records the call; throws when a test asked this export to fail.
void called(const char* name, const std::string& args = std::string())
{
    record().calls.add(name, args);
    if (record().throwOn == name)
        throw std::runtime_error(std::string(name) + " 失败");
}

std::string joined(std::initializer_list<std::string> parts)
{
    return recordedArgs<char>(parts);
}

}  // namespace

// The lines recorded since the last call (valid until the next call), then cleared.
QV_EXPORT const char* Recorder_Take()
{
    return record().calls.take();
}

// The named export throws (after recording) until another name or "" is set.
QV_EXPORT void Recorder_ThrowOn(const char* name)
{
    record().throwOn = name ? name : "";
}
