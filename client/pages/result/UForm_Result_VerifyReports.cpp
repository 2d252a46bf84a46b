// The identity check's reports: the verification logs, the bone-age number
// tables and the verification statistics.
#include "UForm_Result.h"

void TFrmResult::createVerifyReportMenu() {}
void TFrmResult::pmVerify_ReportPopup() {}
void TFrmResult::mVerifyLog_TodayClick() {}
void TFrmResult::mVerifyLog_AllClick() {}
void TFrmResult::mBoneageNoTodayClick() {}
void TFrmResult::mBoneageNoClick() {}
void TFrmResult::mVerifyTotalSportClick() {}
void TFrmResult::mVerifyTotalClick() {}
