#include "UForm_Personal.h"

TFrmPersonal* FrmPersonal = nullptr;

TFrmPersonal::TFrmPersonal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPersonal"));
}
