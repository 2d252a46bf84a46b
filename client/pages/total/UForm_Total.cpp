#include "UForm_Total.h"

#include "FormHelpers.h"
#include "Frame_StringGrid.h"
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

    // The sheet area: the grid, and the query panel at its right.
    auto* content = new QWidget(LayoutForm);
    auto* sheetRow = new QHBoxLayout(content);
    sheetRow->setContentsMargins(0, 0, 0, 0);
    sheetRow->setSpacing(0);
    frmTotalSheet = new TfrmStringGrid(content);
    frmTotalSheet->setObjectName(QStringLiteral("frmTotalSheet"));
    sheetRow->addWidget(frmTotalSheet, 1);
    plFunction = new QWidget(content);
    plFunction->setObjectName(QStringLiteral("plFunction"));
    plFunction->setFixedWidth(177);
    plFunction->hide();
    sheetRow->addWidget(plFunction);
    createQueryPanel();
    formLayout->addWidget(content, 1);
}

void TFrmTotal::ShowAthleteStatistics()
{
    QueryMode = 1;
    ++OpenCount;
    lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
}
