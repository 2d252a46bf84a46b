#include "UForm_Result_IRS.h"

#include "FormHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmResult_IRS* FrmResult_IRS = nullptr;

TFrmResult_IRS::TFrmResult_IRS(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult_IRS"));
    createControls();
}

void TFrmResult_IRS::createControls()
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
    lbFormTitle = named(new QLabel(QString(), TopToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    barLayout->addStretch();
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    barLayout->addWidget(RectBtClose);
    formLayout->addWidget(TopToolBar);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmResult_IRS::openResultDocuments(int mode, const QString& title)
{
    // Reopening in the same mode keeps the chosen game and lists.
    if (PageOpened && PageMode == mode)
        return;
    PageOpened = true;
    PageMode = mode;
    ++OpenCount;
    lbFormTitle->setText(title);
}

void TFrmResult_IRS::OpenResultPublishing()
{
    openResultDocuments(3, QStringLiteral("综合成绩处理及赛事信息发布控制"));
}

void TFrmResult_IRS::OpenResultQuery()
{
    openResultDocuments(4, QStringLiteral("综合成绩及赛事信息发布查询"));
}
