# Client units of the registration statistics page.
target_sources(client_lib PRIVATE
  pages/total/UForm_Total.h pages/total/UForm_Total.cpp
  pages/total/UForm_Total_Menus.cpp
  pages/total/UForm_Total_Reports.cpp
  pages/total/UForm_Total_ListMenus.cpp
  pages/total/UForm_Total_Lists.cpp
  pages/total/UForm_Total_Query.cpp
  pages/total/SteadyLabelBox.h pages/total/SteadyLabelBox.cpp
  datamodule/IdCardBirthYear.h datamodule/IdCardBirthYear.cpp
  frames/FileDropArea.h
)
