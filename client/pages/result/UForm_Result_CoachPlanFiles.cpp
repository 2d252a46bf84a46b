// The coach plan tab's documents: upload under the naming rule, view and delete.
#include "UForm_Result.h"

void TFrmResult::createPlanFileControls() {}
void TFrmResult::PreparePlanUpload(const QString&) {}
bool TFrmResult::UploadPlanFile(const QString&, const QString&) { return false; }
void TFrmResult::btnOpen_CoachPlanClick() {}
bool TFrmResult::dtPlansDragOver(const QStringList&) { return false; }
void TFrmResult::dtPlansDragDrop(const QStringList&) {}
void TFrmResult::mCoachPlan_ViewClick() {}
void TFrmResult::mCoachPlan_DeleteClick() {}
void TFrmResult::pmFunc_CoachPlanPopup() {}
void TFrmResult::ListCoachPlansButtonClick(QListWidgetItem*) {}
void TFrmResult::ListCoachPlansMouseMove(const QPoint&) {}
