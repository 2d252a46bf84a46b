#include "UForm_InterfaceTest.h"

#include "FormHelpers.h"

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
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    pageLayout->addWidget(LayoutForm);

    auto* formLayout = new QVBoxLayout(LayoutForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    TopToolBar = named(new QFrame(LayoutForm), "TopToolBar");
    auto* barLayout = new QHBoxLayout(TopToolBar);
    lbFormTitle = named(new QLabel(QStringLiteral("接口测试"), TopToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    barLayout->addStretch();
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    barLayout->addWidget(RectBtClose);
    formLayout->addWidget(TopToolBar);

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
