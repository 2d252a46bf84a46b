#include "UForm_Result_IRS.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"
#include "PageFrame.h"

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
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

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

void TFrmResult_IRS::SportPictureAction(int gameId)
{
    if (gameId == 0 || !DM || DM->Login.userflag != 22 || DM->Login.userpower <= 8)
        return;
    if (NewMainForm)
        NewMainForm->OpenGameRules(gameId);
}
