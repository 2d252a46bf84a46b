// The team plans of a sports school: out-training, out-game and incoming
// training, on one tab with one list and one entry panel.
#include "UForm_Athlete.h"

void TFrmAthlete::createTeamPlanControls() {}

void TFrmAthlete::LoadTeamPlans(int /*planType*/, const QString& /*sport*/, const QString& /*resultYear*/) {}

void TFrmAthlete::mTraining_OutClick(QObject* /*Sender*/) {}

void TFrmAthlete::mGame_OutClick(QObject* /*Sender*/) {}

void TFrmAthlete::mTraining_FromClick(QObject* /*Sender*/) {}
