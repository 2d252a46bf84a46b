/*
 * Builds the widgets module pages share: a LayoutForm filling the page with a tool bar on top, and
 * a game chooser that can be added to that bar. Controls come back through the reference
 * parameters, while Qt parenting keeps them owned by the page. The chooser relies on the bar
 * layout made by buildPageFrame, so the frame has to be built first.
 */
#include "PageFrame.h"

#include "FormHelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* buildPageFrame(QWidget* page, const QString& title, QWidget*& layoutForm, QWidget*& topToolBar,
                            QPushButton*& rectBtClose, QLabel*& lbFormTitle)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    layoutForm = named(new QWidget(page), "LayoutForm");
    pageLayout->addWidget(layoutForm);

    auto* formLayout = new QVBoxLayout(layoutForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    topToolBar = named(new QFrame(layoutForm), "TopToolBar");
    auto* barLayout = new QHBoxLayout(topToolBar);
    lbFormTitle = named(new QLabel(title, topToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    // The stretch takes the spare width, keeping the title left and the close button right.
    barLayout->addStretch();
    // No page gives the close button a handler; the main window does.
    rectBtClose = named(new QPushButton(QStringLiteral("关闭"), topToolBar), "RectBtClose");
    barLayout->addWidget(rectBtClose);
    formLayout->addWidget(topToolBar);
    return formLayout;
}

QComboBox* addGameChooser(QWidget* topToolBar, int width, QWidget*& plQueryGame)
{
    plQueryGame = new QWidget(topToolBar);
    plQueryGame->setObjectName(QStringLiteral("plQueryGame"));
    plQueryGame->setFixedWidth(width);
    auto* gameLayout = new QVBoxLayout(plQueryGame);
    gameLayout->setContentsMargins(0, 0, 0, 0);
    gameLayout->setSpacing(0);
    gameLayout->addWidget(new QLabel(QStringLiteral("选择赛事"), plQueryGame));
    auto* box = new QComboBox(plQueryGame);
    box->setObjectName(QStringLiteral("cmbEntryGame"));
    gameLayout->addWidget(box);
    auto* barLayout = static_cast<QHBoxLayout*>(topToolBar->layout());
    // With title, stretch and close button in the bar, count() is 3, so index 2 puts the panel
    // between the stretch and the button.
    barLayout->insertWidget(barLayout->count() - 1, plQueryGame);
    return box;
}
