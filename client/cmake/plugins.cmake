# Client units of the plugins area.
target_sources(client_lib PRIVATE MedicalRecordPrint.h MedicalRecordPrint.cpp)
