#include "UForm_Result.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "PageFrame.h"
#include "VRS_Function.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TFrmResult* FrmResult = nullptr;

namespace {

// The shared pictures of the page's buttons, by their meaning in the image list.
constexpr int ResultCloseImage = 0;
constexpr int ResultDocumentImage = 61;
constexpr int ResultPersonImage = 56;
constexpr int ResultCardImage = 64;

// The title line: brown and smaller while it carries a progress or error
// text, cadet blue otherwise.
void styleResultTitle(QLabel* title, bool withSuffix)
{
    QFont font = title->font();
    font.setPointSize(withSuffix ? 14 : 16);
    title->setFont(font);
    title->setStyleSheet(withSuffix ? QStringLiteral("color: #A52A2A;") : QStringLiteral("color: #5F9EA0;"));
}

QString noticeKindText(int kind)
{
    // Function type 6 is a training base rather than a school.
    const bool base = DM && DM->Login.orgfunctype == 6;
    switch (kind) {
    case 0: return QStringLiteral("注册及竞赛通知");
    case 1: return QStringLiteral("单位内部通知");
    case 2: return base ? QStringLiteral("基地内部通知") : QStringLiteral("学校内部通知");
    case 3: return QStringLiteral("注册及竞赛公用文档");
    case 4: return QStringLiteral("单位内部公用文档");
    case 5: return base ? QStringLiteral("基地内部公用文档") : QStringLiteral("学校内部公用文档");
    default: return QStringLiteral("公用文档模版");
    }
}

}  // namespace

TFrmResult::TFrmResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult"));
    setWindowTitle(QStringLiteral("竞赛成绩"));
    createControls();

    PageMode = 4;
    NoticeKind = 0;
    DisplayFontName = QStringLiteral("微软雅黑");
    PlanSchoolId.clear();
    PlanSchoolName.clear();
    PlanGroupFlag = 1;
    PlanOnlyHave = 1;
    CheckGameId = -1;
    for (QStringList& list : PageLists)
        list.clear();
    ResultsClient1 = std::make_unique<TSQLServerFunc>();
    ResultsClient2 = std::make_unique<TSQLServerFunc>();
    if (DM) {
        for (TSQLServerFunc* client : {ResultsClient1.get(), ResultsClient2.get()}) {
            client->SetSignatureKey(DM->GetSignKey());
            client->SetEncryptionKey(DM->GetAesKey());
        }
    }
    PlanBySchool = false;
    FormCreate();
}

TFrmResult::~TFrmResult()
{
    FormDestroy();
}

void TFrmResult::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("通知文档或训练计划管理"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    styleResultTitle(lbFormTitle, false);
    // Long titles with a suffix must not push the game choice off the bar.
    lbFormTitle->setMinimumWidth(1);
    cmbEntryGame = addGameChooser(TopToolBar, 360, plQueryGame);

    // The tab headers stay hidden: every open operation chooses its tab.
    TabControl1 = named(new QTabWidget(LayoutForm), "TabControl1");
    TabControl1->tabBar()->hide();
    TabControl1->setDocumentMode(true);
    tabNotice = named(new QWidget, "tabNotice");
    tabCoachPlan = named(new QWidget, "tabCoachPlan");
    tabVerify = named(new QWidget, "tabVerify");
    TabControl1->addTab(tabNotice, QStringLiteral("通知及文档模版"));
    TabControl1->addTab(tabCoachPlan, QString());
    TabControl1->addTab(tabVerify, QString());
    formLayout->addWidget(TabControl1, 1);
    // The tab control lays its pages out only after its own resize event; the
    // verify tab's resize comes once the tab and its panels have their widths.
    new ResizeRelay(tabVerify, [this] { TabControl1Resize(); });

    createNoticeControls();
    createPlanControls();
    createVerifyControls();
    connectVerifyChecks();
    createVerifyReportMenu();
    createLedPanel();
}

void TFrmResult::FormCreate()
{
    if (DM) {
        const std::pair<QPushButton*, int> pictured[] = {
            {RectBtClose, ResultCloseImage},     {btnOpen_Notice, ResultDocumentImage},
            {btnOpen_CoachPlan, ResultDocumentImage}, {btnMatchFinger, ResultPersonImage},
            {btnIDCardQuery, ResultCardImage},
        };
        for (const auto& [button, image] : pictured)
            if (button)
                button->setIcon(DM->ImageList1.value(image));
    }
    if (plQueryGame)
        plQueryGame->hide();
    if (plFaceMatch)
        plFaceMatch->hide();
    // The order options are set, not chosen: their change handlers load nothing yet.
    if (rdOrderCoach) {
        const QSignalBlocker block(rdOrderCoach);
        rdOrderCoach->setChecked(true);
    }
    if (raOrderYearMonth) {
        const QSignalBlocker block(raOrderYearMonth);
        raOrderYearMonth->setChecked(false);
    }
    if (lbStaffGroupNo)
        lbStaffGroupNo->hide();
    PageFunction = 0;
}

void TFrmResult::FormDestroy()
{
    for (QStringList& list : PageLists)
        list.clear();
    ResultsClient1.reset();
    ResultsClient2.reset();
}

// ---- title and mode ----------------------------------------------------------------

void TFrmResult::UpdateResultTitle(const QString& Suffix)
{
    QWidget* active = TabControl1->currentWidget();
    QString text;
    if (active == tabCoachPlan)
        text = PageMode == 3 ? QStringLiteral("教练训练计划管理") : QStringLiteral("教练训练计划查询");
    else if (active == tabNotice)
        text = noticeKindText(NoticeKind) + (PageMode == 3 ? QStringLiteral("发布管理") : QStringLiteral("下载查询"));
    const bool withSuffix = !Suffix.isEmpty();
    if (withSuffix)
        text += QStringLiteral("--") + Suffix;
    styleResultTitle(lbFormTitle, withSuffix);
    lbFormTitle->setText(text);
}

void TFrmResult::SetPageMode(int Mode)
{
    PageMode = Mode;
    UpdateResultTitle(QString());
    QWidget* active = TabControl1->currentWidget();
    if (active == tabNotice && plFunc_Notice)
        plFunc_Notice->setVisible(PageMode == 3);
    else if (active == tabCoachPlan && plFunc_Plan)
        plFunc_Plan->setVisible(PageMode == 3);
}

// ---- set-up and open operations of the main window ---------------------------------------

void TFrmResult::SetNoticeKind(int Kind)
{
    NoticeKind = Kind;
    UpdateResultTitle(QString());
}

void TFrmResult::SetPlanSchool(const QString& SchoolId, const QString& SchoolName)
{
    PlanSchoolId = SchoolId;
    PlanSchoolName = SchoolName;
    PlanBySchool = true;
}

void TFrmResult::SetPlanSchoolId(const QString& Owner)
{
    PlanSchoolId = Owner;
    PlanSchoolName = Owner;
    PlanBySchool = false;
}

void TFrmResult::openNotices(int Mode)
{
    ++OpenCount;
    TabControl1->setCurrentWidget(tabNotice);
    plQueryGame->hide();
    PageFunction = 7;
    SetPageMode(Mode);
    RefreshNotices();
}

void TFrmResult::OpenNoticesManage()
{
    openNotices(3);
}

void TFrmResult::OpenNoticesQuery()
{
    openNotices(4);
}

void TFrmResult::OpenCoachPlans()
{
    ++OpenCount;
    TabControl1->setCurrentWidget(tabCoachPlan);
    plQueryGame->hide();
    PageFunction = 9;
    SetPageMode(3);

    const bool coach = DM && DM->Login.userflag == 23;
    if (plPlanFileAttach)
        plPlanFileAttach->setVisible(coach);
    if (coach) {
        if (chkFormatFileName)
            chkFormatFileName->setChecked(false);
        if (cmbPlanType) {
            cmbPlanType->setCurrentIndex(-1);
            if (cmbPlanType->isEditable())
                cmbPlanType->setEditText(QString());
        }
        if (lbCoachSport)
            lbCoachSport->setText(DM->Login.sport + QStringLiteral("-"));
        if (lbCoachName)
            lbCoachName->setText(QStringLiteral("-") + DM->Login.name + QStringLiteral("-"));
    }
    if (plPlanSport)
        plPlanSport->hide();
    LoadPlanCoachTree();
}

// ---- identity-check layout ---------------------------------------------------------------

void TFrmResult::TabControl1Resize()
{
    if (!TabControl1 || TabControl1->currentWidget() != tabVerify)
        return;
    if (!plVerify_info || !plVerify_Func || !plVerify_Left)
        return;
    // The openers call this right after choosing the tab: measure its panels as laid out now.
    if (QLayout* layout = tabVerify->layout())
        layout->activate();
    if (plVerify_info->width() >= 300)
        return;
    // The three panels share the tab's width less its margins and spacing;
    // the information panel is to get 300 of it.
    const int shared = plVerify_Left->width() + plVerify_info->width() + plVerify_Func->width();
    plVerify_Func->setFixedWidth(std::max(0, shared - plVerify_Left->width() - 300));
}

// ---- window events ---------------------------------------------------------------------

void TFrmResult::FormClose()
{
    if (myIDCardFrame)
        myIDCardFrame->CloseReader();
}

void TFrmResult::FormHide()
{
    if (myIDCardFrame && myIDCardFrame->IsReading())
        myIDCardFrame->StopReading(0);
}

void TFrmResult::StopVerifyDevices()
{
    if (frmFaceMatch) {
        if (frmFaceMatch->IsPreviewing())
            frmFaceMatch->StopPreview();
        if (frmFaceMatch->IsCameraActive())
            frmFaceMatch->ReleaseCamera();
    }
    // The card fields go too: the next user must not see the last card.
    if (myIDCardFrame && myIDCardFrame->IsReading())
        myIDCardFrame->StopReading(1);
}

void TFrmResult::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFrmResult::hideEvent(QHideEvent* event)
{
    FormHide();
    QWidget::hideEvent(event);
}
