#include "UForm_Para.h"

TFrmPara* FrmPara = nullptr;

TFrmPara::TFrmPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPara"));
}
