// The school statistics query through the school plug-in, and the
// registration agreement template.
#include "UForm_Athlete.h"

void TFrmAthlete::createSchoolReportControls() {}

void TFrmAthlete::btnQueryTotalClick(QObject* /*Sender*/) {}

void TFrmAthlete::mProtocolClick(QObject* /*Sender*/) {}
