// Adding catalogue entries: one add sequence driven by the panels' tables.
#include "UForm_SchoolPara.h"

void TFrmSchoolPara::btnAddSportClick() {}
void TFrmSchoolPara::btnAddGrade1Click(QPushButton*) {}
void TFrmSchoolPara::btnAddGradeClick() {}
void TFrmSchoolPara::btnAddClassClick() {}
void TFrmSchoolPara::btnAddFromCountyClick() {}
void TFrmSchoolPara::btnAddQualityClick() {}
void TFrmSchoolPara::btnAddSubUnitClick() {}
void TFrmSchoolPara::btnAddTrainingGroupClick() {}
void TFrmSchoolPara::btnAddCoachGroupClick() {}
void TFrmSchoolPara::btnAddTestClick() {}
void TFrmSchoolPara::btnAddOutlineClick() {}
void TFrmSchoolPara::btnAddCourseClick() {}
void TFrmSchoolPara::btnAddDeptmentClick() {}
void TFrmSchoolPara::btnAddAwardClick() {}
void TFrmSchoolPara::cmbTestTypeChange() {}
void TFrmSchoolPara::cmbTeam_TestChange() {}
void TFrmSchoolPara::cmbTeam_OutlineChange() {}
void TFrmSchoolPara::cmbTeam_CoachGroupDblClick() {}
void TFrmSchoolPara::ListCoachGroupDblClick() {}
void TFrmSchoolPara::ListClassesDeleteItem() {}
void TFrmSchoolPara::btnSchoolPara2Click() {}
void TFrmSchoolPara::btnSchoolPara3Click() {}
void TFrmSchoolPara::btnSchoolPara4Click() {}
void TFrmSchoolPara::btnSchoolPara5Click() {}
void TFrmSchoolPara::btnSchoolPara6Click() {}
void TFrmSchoolPara::HorzScrollBox1Resize() {}
