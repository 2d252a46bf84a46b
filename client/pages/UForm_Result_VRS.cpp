#include "UForm_Result_VRS.h"

TFrmResult_VRS* FrmResult_VRS = nullptr;

TFrmResult_VRS::TFrmResult_VRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_VRS"));
}
