#include "UForm_Result_IRS.h"

TFrmResult_IRS* FrmResult_IRS = nullptr;

TFrmResult_IRS::TFrmResult_IRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_IRS"));
}
