/*
 * Shows a placeholder page saying that a function is still being developed. The constructor builds
 * a LayoutForm with a tool bar and a message panel, then sets the final message; no signal is
 * connected here.
 */
#include "UForm_Building.h"

#include "FormHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Stays null until code outside the constructor assigns it.
TFrmBuilding* FrmBuilding = nullptr;

TFrmBuilding::TFrmBuilding(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBuilding"));
    setWindowTitle(QStringLiteral("该功能正在努力开发中"));
    // Has to run before the setText below, because it creates lbBuildingMsg.
    createControls();
    // Qt labels break lines at line feeds, not carriage returns.
    lbBuildingMsg->setText(QStringLiteral("该功能正在努力开发中...\n\n将在升级版本中提供，\n\n敬请期待！"));
}

void TFrmBuilding::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    outer->addWidget(LayoutForm);
    auto* layout = new QVBoxLayout(LayoutForm);
    layout->setContentsMargins(0, 0, 0, 0);

    TopToolBar = named(new QWidget(LayoutForm), "TopToolBar");
    auto* bar = new QHBoxLayout(TopToolBar);
    bar->setContentsMargins(4, 2, 4, 2);
    lbFormTitle = named(new QLabel(TopToolBar), "lbFormTitle");
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    bar->addWidget(lbFormTitle, 1);
    bar->addWidget(RectBtClose);

    auto* panel = new QWidget(LayoutForm);
    auto* panelLayout = new QVBoxLayout(panel);
    // This text is only a first value; the constructor replaces it once the controls exist.
    lbBuildingMsg = named(new QLabel(QStringLiteral("该功能正在努力开发中，敬请期待！"), panel), "lbBuildingMsg");
    QFont font(QStringLiteral("微软雅黑"), 32);
    lbBuildingMsg->setFont(font);
    lbBuildingMsg->setStyleSheet(QStringLiteral("color: darkgreen;"));
    lbBuildingMsg->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(lbBuildingMsg);

    layout->addWidget(TopToolBar);
    // Stretch 1 against the bar's 0 gives the panel the extra height.
    layout->addWidget(panel, 1);
}
