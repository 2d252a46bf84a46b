// The LED panel of the on-site results tab: the screen size, the show file,
// the screen connections and the on-site content put on the screen.
#include "UForm_Result.h"

void TFrmResult::createLedPanel() {}
void TFrmResult::SetLedGameSport(const QString&, const QString&) {}
void TFrmResult::SetLedSchedule(int, const QString&, const QString&, const QString&, const QString&, int, int, int, int,
                                int)
{
}
void TFrmResult::btnSetLEDSizeClick() {}
void TFrmResult::lbLEDFileNameDblClick() {}
void TFrmResult::btnLEDStartClick() {}
void TFrmResult::btnLEDStopClick() {}
void TFrmResult::btnLED_MatchInfoClick() {}
void TFrmResult::btnLED_ScheduleClick() {}
void TFrmResult::btnLED_StartListClick() {}
void TFrmResult::btnLED_ResultClick() {}
void TFrmResult::btnLED_ResultListClick() {}
void TFrmResult::btnLED_ResultRankClick() {}
void TFrmResult::btnLED_RankListClick() {}
