// The line-up of a sport for the coming competitions: its list and entry.
#include "UForm_Athlete.h"

void TFrmAthlete::createLineUpControls() {}

void TFrmAthlete::LoadLineUpList(const QString& /*sport*/, const QString& /*enrollYear*/) {}

void TFrmAthlete::btnGameTrainingClick(QObject* /*Sender*/) {}
