// A stand-in of the vehicle-inspection library that records every call with
// its arguments and answers with scripted results and texts.
#include "AxlecheckRecorder.h"
#include "Axlecheck_Exports.h"
#include "CallRecord.h"

#include <map>
#include <string>

namespace {

// One instance serves every export: the setters fill the maps, the library entries append to calls
// and look their answers up by their own name.
struct Recorder {
    std::map<std::string, int> results;
    std::map<std::string, std::string> texts;
    CallRecord<char> calls;  // never taken: read whole until the next reset
    std::string returned;  // the last text handed out, valid until the next call
};

Recorder& recorder()
{
    static Recorder instance;
    return instance;
}

void record(const char* name, std::initializer_list<std::string> arguments)
{
    // Check_Result(3, "abc") adds the line "Check_Result(3|abc)". A '|' or line break inside an
    // argument is not escaped, so it reads like a separator.
    recorder().calls.add(name, recordedArgs<char>(arguments));
}

// A null pointer becomes "<null>", since building a std::string from null is undefined; an empty
// argument stays empty, so the two differ in the record.
std::string text(const char* value)
{
    return recordedOrNull(value);
}

int result(const char* name)
{
    // find leaves the map as it is, where operator[] would add an entry for each name asked about.
    const auto it = recorder().results.find(name);
    return it == recorder().results.end() ? 0 : it->second;
}

const char* returnedText(const char* name)
{
    const auto it = recorder().texts.find(name);
    // The copy keeps the pointer good even if the test scripts this entry anew; the next text
    // entry called overwrites it, whichever that is.
    recorder().returned = it == recorder().texts.end() ? std::string() : it->second;
    return recorder().returned.c_str();
}

}  // namespace

QV_EXPORT void Recorder_Reset()
{
    // Scripted answers go along with the record, so a test must script after the reset, not
    // before. Pointers handed out earlier must not be used afterwards.
    recorder() = Recorder();
}

QV_EXPORT void AxlecheckRecorder_SetResult(const char* entry, int value)
{
    // The key must equal the export's name exactly: "Vehicle_Info" with 5 makes Vehicle_Info
    // return 5, while a misspelt name is stored and never looked up.
    recorder().results[text(entry)] = value;
}

QV_EXPORT void AxlecheckRecorder_SetText(const char* entry, const char* value)
{
    recorder().texts[text(entry)] = text(value);
}

QV_EXPORT const char* AxlecheckRecorder_Calls()
{
    // Points into the live record, which the next recorded call may move; copy the text before
    // calling on.
    return recorder().calls.lines.c_str();
}

QV_EXPORT int Vehicle_Init_Interface(const char* userId, const char* password, const char* lineCode)
{
    // __func__ is the plain function name, so it serves as both the recorded name and the look-up
    // key; renaming an export changes both.
    record(__func__, {text(userId), text(password), text(lineCode)});
    return result(__func__);
}

QV_EXPORT int Vehicle_Delete_Interface()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT int Vehicle_Info(const char* plateNumber)
{
    record(__func__, {text(plateNumber)});
    return result(__func__);
}

QV_EXPORT int Vehicle_Status(const char* plateNumber)
{
    record(__func__, {text(plateNumber)});
    return result(__func__);
}

QV_EXPORT int Check_Result(int itemNumber, const char* package)
{
    record(__func__, {std::to_string(itemNumber), text(package)});
    return result(__func__);
}

QV_EXPORT int Calibration_Result(int itemNumber, const char* package)
{
    record(__func__, {std::to_string(itemNumber), text(package)});
    return result(__func__);
}

QV_EXPORT int Inspection_Start(const char* plateNumber, int itemNumber, int startFlag)
{
    record(__func__, {text(plateNumber), std::to_string(itemNumber), std::to_string(startFlag)});
    return result(__func__);
}

QV_EXPORT int Inspection_Package(const char* package)
{
    record(__func__, {text(package)});
    return result(__func__);
}

QV_EXPORT int Inspection_Result(const char* plateNumber)
{
    record(__func__, {text(plateNumber)});
    return result(__func__);
}

QV_EXPORT int Inspection_End()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT const char* Interface_ErrorMsg()
{
    record(__func__, {});
    return returnedText(__func__);
}

QV_EXPORT const char* Interface_DataString()
{
    record(__func__, {});
    return returnedText(__func__);
}

QV_EXPORT int Interface_First()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT int Interface_Next()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT int Interface_Active()
{
    record(__func__, {});
    return result(__func__);
}

// No cursor is kept: the answer stays as scripted, however often Interface_Next is called.
QV_EXPORT int Interface_Eof()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT int Interface_RecordCounts()
{
    record(__func__, {});
    return result(__func__);
}

QV_EXPORT int Interface_Go(int recordNumber)
{
    record(__func__, {std::to_string(recordNumber)});
    return result(__func__);
}

QV_EXPORT const char* Interface_FieldByName_String(const char* fieldName)
{
    record(__func__, {text(fieldName)});
    // The look-up goes by entry, not by fieldName, so every field gives the same text until it is
    // scripted again.
    return returnedText(__func__);
}

QV_EXPORT int Interface_FieldByName_Integer(const char* fieldName)
{
    record(__func__, {text(fieldName)});
    return result(__func__);
}

QV_EXPORT double Interface_FieldByName_Float(const char* fieldName)
{
    record(__func__, {text(fieldName)});
    // Scripted results are int, so only whole values come back: 7 gives 7.0.
    return result(__func__);
}

QV_EXPORT int Interface_FieldByName_Boolean(const char* fieldName)
{
    record(__func__, {text(fieldName)});
    return result(__func__);
}
