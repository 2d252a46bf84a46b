#include "UForm_Result_VRS.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmResult_VRS* FrmResult_VRS = nullptr;

TFrmResult_VRS::TFrmResult_VRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_VRS"));
    createControls();
}

void TFrmResult_VRS::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmResult_VRS::OpenOnsiteResults()
{
    // Already open in manage mode: keep the game, schedule and LED state.
    if (OpenState == 2 && PageMode == 3)
        return;
    OpenState = 2;
    PageMode = 3;
    ++OpenCount;
    lbFormTitle->setText(QStringLiteral("赛事编排及现场成绩处理"));
}
