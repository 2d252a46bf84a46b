#include "UForm_Building.h"

TFrmBuilding* FrmBuilding = nullptr;

TFrmBuilding::TFrmBuilding(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBuilding"));
}
