#include "UForm_SchoolPara.h"

TFrmSchoolPara* FrmSchoolPara = nullptr;

TFrmSchoolPara::TFrmSchoolPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSchoolPara"));
}
