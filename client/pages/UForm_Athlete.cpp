#include "UForm_Athlete.h"

TFrmAthlete* FrmAthlete = nullptr;

TFrmAthlete::TFrmAthlete(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAthlete"));
}
