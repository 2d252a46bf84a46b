# Client units of the competition-entry page.
target_sources(client_lib PRIVATE
  pages/entry/UForm_Entry.h pages/entry/UForm_Entry.cpp pages/entry/UForm_Entry_Requests.h
  pages/entry/UForm_Entry_Games.cpp
  pages/entry/UForm_Entry_Lists.cpp
  pages/entry/UForm_Entry_Sports.cpp
  pages/entry/UForm_Entry_Athletes.cpp
  pages/entry/UForm_Entry_Commands.cpp
  pages/entry/UForm_Entry_Results.cpp
)
