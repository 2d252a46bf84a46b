#include "UForm_Total.h"

#include "FormHelpers.h"
#include "PageFrame.h"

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
    auto* formLayout = buildPageFrame(this, QStringLiteral("注册统计查询"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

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
