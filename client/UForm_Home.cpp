#include "UForm_Home.h"

TFrmHome* FrmHome = nullptr;

TFrmHome::TFrmHome(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmHome"));
}
