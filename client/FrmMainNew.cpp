#include "FrmMainNew.h"

TNewMainForm* NewMainForm = nullptr;

TNewMainForm::TNewMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NewMainForm"));
}

void TNewMainForm::ApplyMenuRights()
{
    FunctionListHidden = false;
}

void TNewMainForm::HideFunctionList()
{
    FunctionListHidden = true;
}

void TNewMainForm::OpenUnitPapersPage(int, const QString&, int)
{
    UnitPapersHint = QStringLiteral("请上传单位营业执照或法人登记证照片、办学许可证照片【选择右侧图片类型，点击《照片登记》】");
}

void TNewMainForm::HideAllPages()
{
}
