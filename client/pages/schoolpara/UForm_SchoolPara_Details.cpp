// The school's basic details on tab 6, saved field by field.
#include "UForm_SchoolPara.h"

void TFrmSchoolPara::createDetailControls() {}
void TFrmSchoolPara::LoadSchoolDetails() {}
void TFrmSchoolPara::edtSchool_AddressEnter() {}
void TFrmSchoolPara::chkBase_ZJEnter() {}
void TFrmSchoolPara::edtSchool_AddressChangeTracking() {}
void TFrmSchoolPara::chkBase_ZJChange() {}
void TFrmSchoolPara::SaveSchoolDetail(QWidget*) {}
