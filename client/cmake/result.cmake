# Client units of the notices, coach plans and identity-check page.
target_sources(client_lib PRIVATE
  pages/result/UForm_Result.h pages/result/UForm_Result.cpp
  pages/result/UForm_Result_Notices.cpp
  pages/result/UForm_Result_CoachPlans.cpp
  pages/result/UForm_Result_CoachPlanFiles.cpp
  pages/result/UForm_Result_Remarks.cpp
  pages/result/UForm_Result_Verify.cpp
  pages/result/UForm_Result_VerifyChecks.cpp
  pages/result/UForm_Result_VerifyReports.cpp
)
