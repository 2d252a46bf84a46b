# Client units of the sports-school parameter page.
target_sources(client_lib PRIVATE
  pages/schoolpara/UForm_SchoolPara.h pages/schoolpara/UForm_SchoolPara.cpp
  pages/schoolpara/UForm_SchoolPara_Filters.h
  pages/schoolpara/UForm_SchoolPara_Details.cpp
  pages/schoolpara/UForm_SchoolPara_Lists.cpp
  pages/schoolpara/UForm_SchoolPara_Adds.cpp
  pages/schoolpara/UForm_SchoolPara_Deletes.cpp
  pages/schoolpara/UForm_SchoolPara_FromAthletes.cpp
)
