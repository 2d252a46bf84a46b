# Client units of the competition-entry page.
target_sources(client_lib PRIVATE
  pages/entry/UForm_Entry.h pages/entry/UForm_Entry.cpp pages/entry/UForm_Entry_Requests.h
  pages/entry/UForm_Entry_Games.cpp
  pages/entry/UForm_Entry_Lists.cpp
  pages/entry/UForm_Entry_Sports.cpp
  pages/entry/UForm_Entry_Athletes.cpp
  pages/entry/UForm_Entry_Commands.cpp
  pages/entry/UForm_Entry_Results.cpp
  pages/entry/UForm_Entry_Staff.cpp
  pages/entry/UForm_Entry_Judges.cpp
  pages/entry/UForm_Entry_BlackList.cpp
  pages/entry/UForm_Entry_Photos.cpp
  pages/entry/UForm_Entry_Message.cpp
  pages/entry/UForm_Entry_Reports.cpp
  pages/entry/UForm_Entry_ReportRoad.h pages/entry/UForm_Entry_ReportRoad.cpp
  pages/entry/UForm_Entry_ReportLists.cpp
  pages/entry/UForm_Entry_ReportColumns.h pages/entry/UForm_Entry_ReportColumns.cpp
  pages/entry/UForm_Entry_ReportJudges.cpp
  pages/entry/UForm_Entry_Cards.cpp
  pages/entry/UForm_Entry_Cards.h pages/entry/UForm_Entry_CardPhotos.cpp
  datamodule/DataModule_SheetUploads.cpp
)
