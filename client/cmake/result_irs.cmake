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
  pages/result_irs/UForm_Result_IRS_ReportSql.h pages/result_irs/UForm_Result_IRS_ReportSql.cpp
  pages/result_irs/UForm_Result_IRS_Reports.cpp
  pages/result_irs/UForm_Result_IRS_ReportsScore.cpp
  pages/result_irs/UForm_Result_IRS_ReportsRankList.cpp
  pages/result_irs/UForm_Result_IRS_ReportsUpload.cpp
  pages/result_irs/UForm_Result_IRS_ReportsDetails.cpp
  pages/result_irs/UForm_Result_IRS_ReportsLists.cpp
)
