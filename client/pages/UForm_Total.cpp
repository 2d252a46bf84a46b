#include "UForm_Total.h"

TFrmTotal* FrmTotal = nullptr;

TFrmTotal::TFrmTotal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTotal"));
}
