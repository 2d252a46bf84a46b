// The national-team training records of the school's athletes and coaches.
#include "UForm_Athlete.h"

void TFrmAthlete::createTrainingControls() {}

void TFrmAthlete::LoadNationalTrainings(int /*mode*/, const QString& /*sport*/, const QString& /*resultYear*/) {}

void TFrmAthlete::mTraining_NationClick(QObject* /*Sender*/) {}

void TFrmAthlete::mTraining_CoachClick(QObject* /*Sender*/) {}
