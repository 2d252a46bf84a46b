#include "ULogin.h"

TLoginForm* LoginForm = nullptr;

TLoginForm::TLoginForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginForm"));
}
