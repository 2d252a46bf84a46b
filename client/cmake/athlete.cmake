# Client units of the athlete page.
target_sources(client_lib PRIVATE
  pages/athlete/UForm_Athlete.h pages/athlete/UForm_Athlete.cpp
  pages/athlete/UForm_Athlete_Config.cpp
  pages/athlete/UForm_Athlete_Query.cpp
  pages/athlete/UForm_Athlete_Lists.cpp
  pages/athlete/UForm_Athlete_Codes.cpp
  pages/athlete/UForm_Athlete_Filters.cpp
  pages/athlete/UForm_Athlete_Record.cpp
  pages/athlete/UForm_Athlete_Team.cpp
  pages/athlete/UForm_Athlete_Guns.cpp
  pages/athlete/UForm_Athlete_Results.cpp
  pages/athlete/UForm_Athlete_Cursor.h
)
