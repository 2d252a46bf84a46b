# Client units of the result publishing page.
target_sources(client_lib PRIVATE
  pages/result_irs/UForm_Result_IRS.h pages/result_irs/UForm_Result_IRS.cpp
  pages/result_irs/UForm_Result_IRS_Game.cpp
  pages/result_irs/UForm_Result_IRS_Docs.cpp
  pages/result_irs/UForm_Result_IRS_Schedule.cpp
  pages/result_irs/UForm_Result_IRS_Uploads.cpp
  pages/result_irs/UForm_Result_IRS_Export.cpp
  pages/result_irs/UForm_Result_IRS_Import.cpp
  pages/result_irs/UForm_Result_IRS_PastedLines.h pages/result_irs/UForm_Result_IRS_PastedLines.cpp
)
