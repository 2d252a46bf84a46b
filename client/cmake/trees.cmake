# Client units of the trees area.
target_sources(client_lib PRIVATE
  datamodule/DataModule_TreeBuild.cpp
  datamodule/DataModule_Trees_GameRule.cpp
  datamodule/DataModule_Trees_Entry.cpp
  datamodule/DataModule_Trees_Para.cpp
  datamodule/DataModule_Trees_Checks.cpp
)
