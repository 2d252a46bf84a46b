#include "UForm_Result.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmResult* FrmResult = nullptr;

TFrmResult::TFrmResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResult"));
    createControls();
}

void TFrmResult::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("通知文档或训练计划管理"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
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

void TFrmResult::SetPlanSchool(const QString& SchoolId, const QString& SchoolTitle)
{
    PlanSchoolId = SchoolId;
    PlanSchoolName = SchoolTitle;
    PlanBySchool = true;
}

void TFrmResult::SetPlanSchoolId(const QString& SchoolId)
{
    PlanSchoolId = SchoolId;
    PlanSchoolName = SchoolId;
    PlanBySchool = false;
}

void TFrmResult::OpenBoneAgeCheck()
{
    ++OpenCount;
    PageFunction = 4;
    VerifyType = 38;
    lbFormTitle->setText((DM ? DM->Login.orgname : QString()) + QStringLiteral("-骨龄采集身份验证"));
}

void TFrmResult::OpenVenueCheck()
{
    ++OpenCount;
    PageFunction = 3;
    VerifyType = 30;
    lbFormTitle->setText(QStringLiteral("运动员参赛身份验证"));
}

void TFrmResult::OpenCoachPlans()
{
    ++OpenCount;
    PageFunction = 9;
    PageMode = 3;
    UpdateResultTitle(QString());
}

void TFrmResult::openNotices(int mode)
{
    ++OpenCount;
    PageFunction = 7;
    PageMode = mode;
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
