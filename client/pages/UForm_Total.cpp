#include "UForm_Total.h"

#include "FormHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmTotal* FrmTotal = nullptr;

TFrmTotal::TFrmTotal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTotal"));
    createControls();
}

void TFrmTotal::createControls()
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
    lbFormTitle = named(new QLabel(QStringLiteral("注册统计查询"), TopToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    barLayout->addStretch();
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    barLayout->addWidget(RectBtClose);
    formLayout->addWidget(TopToolBar);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmTotal::ShowAthleteStatistics()
{
    QueryMode = 1;
    ++OpenCount;
    lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
}
