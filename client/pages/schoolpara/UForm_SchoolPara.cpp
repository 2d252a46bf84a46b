#include "UForm_SchoolPara.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSchoolPara* FrmSchoolPara = nullptr;

TFrmSchoolPara::TFrmSchoolPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSchoolPara"));
    createControls();
}

void TFrmSchoolPara::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmSchoolPara::OpenSchoolPara(QObject* /*Sender*/)
{
    ++OpenCount;
}
