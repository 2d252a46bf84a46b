#include "UForm_Staff.h"

TFrmStaff* FrmStaff = nullptr;

TFrmStaff::TFrmStaff(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmStaff"));
}
