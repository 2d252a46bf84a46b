#include "UForm_Para.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "PageFrame.h"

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
    auto* formLayout = buildPageFrame(this, QStringLiteral("系统设置及参数管理"), LayoutForm, TopToolBar, RectBtClose,
                                      lbFormTitle);
    // The new-game panel sits in the bar, left of the close button.
    plNewGame = named(new QWidget(TopToolBar), "plNewGame");
    auto* bar = static_cast<QHBoxLayout*>(TopToolBar->layout());
    bar->insertWidget(bar->indexOf(RectBtClose), plNewGame);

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
