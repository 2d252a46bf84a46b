# Client units of the staff page, and the record panel it shares.
target_sources(client_lib PRIVATE
  frames/RecordPanel.h frames/RecordPanel.cpp
  frames/RecordFieldChecks.h frames/RecordFieldChecks.cpp
  pages/staff/UForm_Staff.h pages/staff/UForm_Staff.cpp
  pages/staff/UForm_Staff_Controls.cpp
  pages/staff/UForm_Staff_Layout.cpp
  pages/staff/UForm_Staff_Fit.cpp
  pages/staff/UForm_Staff_Codes.cpp
  pages/staff/UForm_Staff_Query.cpp
  pages/staff/UForm_Staff_Record.cpp
  pages/staff/UForm_Staff_Edit.cpp
  pages/staff/UForm_Staff_Links.cpp
  pages/staff/UForm_Staff_Workflow.cpp
  pages/staff/UForm_Staff_Account.cpp
  pages/staff/UForm_Staff_Photos.cpp
  pages/staff/UForm_Staff_Tabs.h pages/staff/UForm_Staff_Tabs.cpp
  pages/staff/UForm_Staff_Reports.cpp
  pages/staff/UForm_Staff_Reports_Lists.cpp
  pages/staff/UForm_Staff_Import.cpp
)
