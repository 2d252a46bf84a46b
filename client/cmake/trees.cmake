# Client units of the trees area.
target_sources(client_lib PRIVATE
  DataModule_TreeBuild.cpp
  DataModule_Trees_GameRule.cpp
  DataModule_Trees_Entry.cpp
  DataModule_Trees_Para.cpp
  DataModule_Trees_Checks.cpp
)
