// The gun and ammunition order plan of one gun-holding unit for one year.
#include "Report_Form_VCL.h"

void TReportForm::BuildGunOrderPlan(const QString& orgId, const QString& unitName, const QString& yearText) {}
