# Client units of the parameter page.
target_sources(client_lib PRIVATE
  pages/para/UForm_Para.h pages/para/UForm_Para.cpp
  pages/para/UForm_Para_Binding.cpp
  pages/para/UForm_Para_Rules.cpp
  pages/para/UForm_Para_Years.cpp
  pages/para/UForm_Para_Judges.cpp
  pages/para/UForm_Para_Teams.cpp
  pages/para/UForm_Para_Scores.cpp
  pages/para/UForm_Para_Sports.cpp
  pages/para/UForm_Para_SportRecord.cpp
  pages/para/UForm_Para_Groups.cpp
  pages/para/UForm_Para_Events.cpp
  pages/para/UForm_Para_Documents.cpp
  pages/para/UForm_Para_Units.cpp
  pages/para/UForm_Para_Addons.cpp
  pages/para/UForm_Para_RegSports.cpp
  pages/para/UForm_Para_Subunits.cpp
  pages/para/UForm_Para_Org.cpp
  pages/para/UForm_Para_OrgPictures.cpp
  pages/para/UForm_Para_Guns.cpp
)
