// The coach plan tab: the coach tree and the plan list of one leaf.
#include "UForm_Result.h"

void TFrmResult::createPlanControls()
{
    createPlanFileControls();
    createRemarkControls();
}

void TFrmResult::LoadPlanCoachTree() {}
void TFrmResult::LoadPlanList(const QString&, const QString&, const QString&, int, int) {}
void TFrmResult::treeCoachsClick(QObject*) {}
void TFrmResult::ListCoachPlansItemClick(QListWidgetItem*) {}
void TFrmResult::chkOnlyHaveEnter() {}
void TFrmResult::rdOrderCoachEnter() {}
void TFrmResult::chkOnlyHaveChange() {}
void TFrmResult::rdOrderCoachChange() {}
void TFrmResult::raOrderYearMonthChange() {}
void TFrmResult::edtPlanSportChange() {}
