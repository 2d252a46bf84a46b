# Client units of the grid area.
target_sources(client_lib PRIVATE
  frames/Frame_StringGrid.h frames/Frame_StringGrid.cpp
  frames/Frame_StringGrid_Columns.h frames/Frame_StringGrid_Columns.cpp
  frames/ResultMarkFilter.h frames/ResultMarkFilter.cpp)
