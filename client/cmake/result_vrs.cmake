# Client units of the on-site results page and its LED frame.
target_sources(client_lib PRIVATE
  pages/result_vrs/UForm_Result_VRS.h pages/result_vrs/UForm_Result_VRS.cpp
  pages/result_vrs/UForm_Result_VRS_Tree.cpp
  pages/result_vrs/UForm_Result_VRS_Views.cpp
  pages/result_vrs/UForm_Result_VRS_Save.cpp
  pages/result_vrs/UForm_Result_VRS_Entry.cpp
  pages/result_vrs/UForm_Result_VRS_Arrange.cpp
  pages/result_vrs/ResultOdfDocument.h pages/result_vrs/ResultOdfDocument.cpp
  pages/result_vrs/UForm_Result_VRS_Publish.cpp
  pages/result_vrs/UForm_Result_VRS_Led.cpp
  frames/LED_Image_Frame.h frames/LED_Image_Frame.cpp frames/LED_Image_Frame_Draw.cpp
)
