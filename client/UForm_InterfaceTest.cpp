#include "UForm_InterfaceTest.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmInterfaceTest* FrmInterfaceTest = nullptr;

TFrmInterfaceTest::TFrmInterfaceTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInterfaceTest"));
    setWindowTitle(QStringLiteral("系统管理"));
    createControls();
}

void TFrmInterfaceTest::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("接口测试"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmInterfaceTest::SetTestWorkStart(WorkCallback Callback)
{
    TestWorkStart = std::move(Callback);
}

void TFrmInterfaceTest::SetTestWorkEnd(WorkCallback Callback)
{
    TestWorkEnd = std::move(Callback);
}

void TFrmInterfaceTest::OpenInterfaceTest()
{
    ++OpenCount;
}
