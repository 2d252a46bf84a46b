#include "UForm_Result.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "PageFrame.h"
#include "VRS_Function.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFrmResult* FrmResult = nullptr;

TFrmResult::TFrmResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult"));
    createControls();
}

TFrmResult::~TFrmResult() = default;

void TFrmResult::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("通知文档或训练计划管理"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    cmbEntryGame = addGameChooser(TopToolBar, 360, plQueryGame);

    TabControl1 = named(new QTabWidget(LayoutForm), "TabControl1");
    TabControl1->tabBar()->hide();
    tabNotice = named(new QWidget, "tabNotice");
    tabCoachPlan = named(new QWidget, "tabCoachPlan");
    tabVerify = named(new QWidget, "tabVerify");
    TabControl1->addTab(tabNotice, QStringLiteral("通知及文档模版"));
    TabControl1->addTab(tabCoachPlan, QString());
    TabControl1->addTab(tabVerify, QString());
    formLayout->addWidget(TabControl1, 1);

    createNoticeControls();
    createPlanControls();
    createVerifyControls();
    connectVerifyChecks();
    createVerifyReportMenu();
}

namespace {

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

void TFrmResult::UpdateResultTitle(const QString& Suffix)
{
    QString text;
    if (PageFunction == 9)
        text = PageMode == 3 ? QStringLiteral("教练训练计划管理") : QStringLiteral("教练训练计划查询");
    else if (PageFunction == 7)
        text = noticeKindText(NoticeKind) + (PageMode == 3 ? QStringLiteral("发布管理") : QStringLiteral("下载查询"));
    if (!Suffix.isEmpty())
        text += QStringLiteral("--") + Suffix;
    lbFormTitle->setText(text);
}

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

void TFrmResult::OpenCoachPlans()
{
    ++OpenCount;
    PageFunction = 9;
    PageMode = 3;
    UpdateResultTitle(QString());
}

void TFrmResult::openNotices(int Mode)
{
    ++OpenCount;
    PageFunction = 7;
    PageMode = Mode;
    UpdateResultTitle(QString());
}

void TFrmResult::OpenNoticesManage()
{
    openNotices(3);
}

void TFrmResult::OpenNoticesQuery()
{
    openNotices(4);
}

void TFrmResult::SetPageMode(int Mode)
{
    PageMode = Mode;
}

void TFrmResult::TabControl1Resize() {}
void TFrmResult::FormCreate() {}
void TFrmResult::FormClose() {}
void TFrmResult::FormHide() {}
void TFrmResult::FormDestroy() {}
void TFrmResult::StopVerifyDevices() {}

void TFrmResult::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void TFrmResult::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
