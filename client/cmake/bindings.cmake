# Client units of the bindings area.
target_sources(client_lib PRIVATE
  DataModule_Bindings.h
  DataModule_Report.cpp
  DataModule_Finger.cpp
  ../common/exports/Tabulon_Exports.h
  ../common/exports/Dactyra_Exports.h
)
