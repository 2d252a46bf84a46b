// Deleting catalogue entries: one delete step driven by one table.
#include "UForm_SchoolPara.h"

void TFrmSchoolPara::connectParaDeletes() {}
void TFrmSchoolPara::ListQualityButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListCountyButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListUnit2ButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListTeamsButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListGradesButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListClassesButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListCoachGroupButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListTrainingGroupButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListTestButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListOutLineButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListCourseButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListDeptmentButtonClick(QListWidgetItem*) {}
void TFrmSchoolPara::ListAwardButtonClick(QListWidgetItem*) {}
