// The remarks of the research, medical and team staff on plans and meeting records.
#include "UForm_Result.h"

void TFrmResult::createRemarkControls() {}
void TFrmResult::ShowPlanRemarks(QListWidgetItem*) {}
void TFrmResult::HidePlanRemarks() {}
void TFrmResult::edtRemark_ManageEnter() {}
void TFrmResult::edtRemark_TechnicalChange() {}
void TFrmResult::edtRemark_MedicalChange() {}
void TFrmResult::edtRemark_ManageChange() {}
void TFrmResult::btnSave_TechnicalClick() {}
void TFrmResult::btnSave_MedicalClick() {}
void TFrmResult::btnSave_ManageClick() {}
void TFrmResult::mDeleteRemark_TechnicalClick() {}
void TFrmResult::mDeleteRemark_MedicalClick() {}
void TFrmResult::mDeleteRemarkClick() {}
