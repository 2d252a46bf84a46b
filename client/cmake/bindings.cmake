# Client units of the bindings area.
target_sources(client_lib PRIVATE
  datamodule/DataModule_Bindings.h
  datamodule/DataModule_Report.cpp
  datamodule/DataModule_Finger.cpp
  datamodule/DataModule_LibrarySession.cpp
  ../common/exports/Tabulon_Exports.h
  ../common/exports/Dactyra_Exports.h
)
