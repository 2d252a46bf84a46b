#include "UForm_Para.h"

#include "DataModule.h"
#include "FormHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPara* FrmPara = nullptr;

TFrmPara::TFrmPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPara"));
    setWindowTitle(QStringLiteral("系统管理"));
    createControls();
}

void TFrmPara::createControls()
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
    lbFormTitle = named(new QLabel(QStringLiteral("系统设置及参数管理"), TopToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    barLayout->addStretch();
    plNewGame = named(new QWidget(TopToolBar), "plNewGame");
    barLayout->addWidget(plNewGame);
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    barLayout->addWidget(RectBtClose);
    formLayout->addWidget(TopToolBar);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmPara::SetParaMode(int Mode)
{
    PreviousParaMode = ParaMode;
    ParaMode = Mode;
}

void TFrmPara::ApplyParaMode(QObject* /*Sender*/)
{
    ++OpenCount;
    if (!ModeApplied || ParaMode != PreviousParaMode) {
        ModeApplied = true;
        ++LayoutCount;
        switch (ParaMode) {
        case 1:
            // An organisation of function type 10 registers guns, not athletes.
            lbFormTitle->setText(DM && DM->Login.orgfunctype == 10 ? QStringLiteral("枪支管理参数设置")
                                                                    : QStringLiteral("运动员注册管理参数设置"));
            break;
        case 2:
            lbFormTitle->setText(QStringLiteral("裁判员注册管理参数设置"));
            break;
        case 3:
            lbFormTitle->setText(QStringLiteral("赛事竞赛规程设置"));
            break;
        default:
            break;
        }
    }
    if (ParaMode == 3 && DM) {
        // The game handed over is taken once; a later opening offers a new game again.
        const int gameToOpen = DM->GameToOpen;
        DM->GameToOpen = 0;
        plNewGame->setVisible(gameToOpen <= 0);
    }
}
