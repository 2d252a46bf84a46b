#include "FrmMain.h"

TFrmMainForm* FrmMainForm = nullptr;

TFrmMainForm::TFrmMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMainForm"));
}
