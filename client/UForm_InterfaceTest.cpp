#include "UForm_InterfaceTest.h"

TFrmInterfaceTest* FrmInterfaceTest = nullptr;

TFrmInterfaceTest::TFrmInterfaceTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInterfaceTest"));
}
