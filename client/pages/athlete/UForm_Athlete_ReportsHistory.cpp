// The history tables of the athlete shown: tests, courses, results, outline
// assessments and grades.
#include "UForm_Athlete.h"

void TFrmAthlete::mAthlete_TestClick(QObject* /*Sender*/) {}

void TFrmAthlete::mAthlete_CultureClick(QObject* /*Sender*/) {}

void TFrmAthlete::mAthlete_GameListClick(QObject* /*Sender*/) {}

void TFrmAthlete::mAthlete_OutlineClick(QObject* /*Sender*/) {}

void TFrmAthlete::mAthlete_LevelClick(QObject* /*Sender*/) {}

void TFrmAthlete::MenuItem52Click(QObject* /*Sender*/) {}
