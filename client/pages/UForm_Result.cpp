#include "UForm_Result.h"

TFrmResult* FrmResult = nullptr;

TFrmResult::TFrmResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult"));
}
