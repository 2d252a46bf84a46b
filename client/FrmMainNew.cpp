#include "FrmMainNew.h"

TNewMainForm* NewMainForm = nullptr;

TNewMainForm::TNewMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NewMainForm"));
}
