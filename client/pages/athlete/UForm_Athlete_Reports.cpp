// The athlete page's print button, its four report menus and the papers of
// the athlete shown, printed by report number.
#include "UForm_Athlete.h"

void TFrmAthlete::createReportMenus() {}

void TFrmAthlete::btnReportClick(QObject* /*Sender*/) {}
