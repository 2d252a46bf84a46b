#include "UForm_Personal.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPersonal* FrmPersonal = nullptr;

TFrmPersonal::TFrmPersonal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPersonal"));
    setWindowTitle(QStringLiteral("个人中心"));
    createControls();
}

void TFrmPersonal::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("用户个人中心"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmPersonal::OpenPersonalCenter(QObject* /*Sender*/)
{
    ++OpenCount;
}
