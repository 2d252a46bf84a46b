#pragma once
// The vehicle-inspection library Axlecheck as the interface test console
// binds it. Texts in and out are zero-terminated GBK; a returned text stays
// valid only until the next call into the library, so callers copy it at
// once. Booleans travel as int (0 false). x86-64 Linux has one calling
// convention, so none is named.

#include "ExportMacros.h"

// X(name, result, parameters), in the order the console resolves them.
#define AXLECHECK_EXPORTS(X)                                                                     \
    X(Vehicle_Init_Interface, int, (const char* userId, const char* password, const char* lineCode)) \
    X(Vehicle_Delete_Interface, int, ())                                                         \
    X(Vehicle_Info, int, (const char* plateNumber))                                              \
    X(Vehicle_Status, int, (const char* plateNumber))                                            \
    X(Check_Result, int, (int itemNumber, const char* package))                                  \
    X(Calibration_Result, int, (int itemNumber, const char* package))                            \
    X(Inspection_Start, int, (const char* plateNumber, int itemNumber, int startFlag))           \
    X(Inspection_Package, int, (const char* package))                                            \
    X(Inspection_Result, int, (const char* plateNumber))                                         \
    X(Inspection_End, int, ())                                                                   \
    X(Interface_ErrorMsg, const char*, ())                                                       \
    X(Interface_DataString, const char*, ())                                                     \
    X(Interface_First, int, ())                                                                  \
    X(Interface_Next, int, ())                                                                   \
    X(Interface_Active, int, ())                                                                 \
    X(Interface_Eof, int, ())                                                                    \
    X(Interface_RecordCounts, int, ())                                                           \
    X(Interface_Go, int, (int recordNumber))                                                     \
    X(Interface_FieldByName_String, const char*, (const char* fieldName))                        \
    X(Interface_FieldByName_Integer, int, (const char* fieldName))                               \
    X(Interface_FieldByName_Float, double, (const char* fieldName))                              \
    X(Interface_FieldByName_Boolean, int, (const char* fieldName))

AXLECHECK_EXPORTS(QV_DECLARE_EXPORT)
