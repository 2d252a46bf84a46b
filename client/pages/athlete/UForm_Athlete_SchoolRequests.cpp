// Sports-school business requests of the shown athlete: the request menu,
// the form of a new request, its submission, the reviews of the pending
// request, the return to training, and the read-only display of the pending
// request that the record shows.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

enum class KindList { None, Training, Delivery };

// A request type the menu prepares; null labels hide their row.
struct SchoolRequestForm {
    int code;
    const char* title;
    const char* startLabel;  // date field 1
    bool endShown;           // date field 2, "截止时间", its date left as it was
    const char* kindLabel;
    KindList kinds;
    const char* remarkLabel;
};

const SchoolRequestForm kSchoolForms[] = {
    {1, "离校申请", "离校时间", false, nullptr, KindList::None, "离校原因"},
    {2, "集训申请", "集训时间", true, "集训类别", KindList::Training, "集训单位/地点"},
    {3, "集训返校申请", "返校时间", false, "集训类别", KindList::Training, "集训单位/地点"},
    {4, "集训转正申请", "转正时间", false, "集训类别", KindList::Training, "集训单位/地点"},
    {5, "输送申请", "输送时间", false, "输送类别", KindList::Delivery, "输送单位"},
    {8, "运动员转项申请", nullptr, false, nullptr, KindList::None, "转训项目"},
};

const SchoolRequestForm& schoolFormOf(int code)
{
    for (const SchoolRequestForm& f : kSchoolForms)
        if (f.code == code)
            return f;
    return kSchoolForms[0];
}

// How the display shows a pending request of one approval type.
struct SchoolRequestView {
    const char* startLabel;  // null: the row hidden
    bool endShown;           // "截止时间", endtime
    const char* kindLabel;   // null: the row hidden
    KindList kinds;
    const char* remarkLabel;  // null: the row hidden
};

const SchoolRequestView kViews[] = {
    {nullptr, false, nullptr, KindList::None, nullptr},                          // 0
    {"离校时间", false, nullptr, KindList::None, "离校原因"},                      // 1
    {"集训时间", true, "集训类别", KindList::Training, "集训单位/地点"},           // 2
    {"返校时间", false, "集训类别", KindList::Training, "集训单位/地点"},          // 3
    {"转正时间", false, "集训类别", KindList::Training, "集训单位/地点"},          // 4
    {"输送时间", false, "输送类别", KindList::Delivery, "输送单位"},               // 5
    {nullptr, false, nullptr, KindList::None, nullptr},                          // 6: title only
    {"起始时间", true, nullptr, KindList::None, "假期名称"},                       // 7
    {nullptr, false, nullptr, KindList::None, "转训项目"},                         // 8
};

void showRow(QWidget* label, QWidget* field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

}  // namespace

void TFrmAthlete::connectSchoolRequests()
{
    pmRequest = new QMenu(this);
    pmRequest->setObjectName(QStringLiteral("pmRequest"));
    pmRequest->setTitle(QStringLiteral("体校业务申请"));
    for (auto [ptr, name, text, handler] :
         {std::tuple{&mLeaveSchool, "mLeaveSchool", "离校申请", &TFrmAthlete::mLeaveSchoolClick},
          {&mTrainning, "mTrainning", "集训申请", &TFrmAthlete::mTrainningClick},
          {&mTrainingBack, "mTrainingBack", "集训返校申请", &TFrmAthlete::mTrainingBackClick},
          {&mTrainFormal, "mTrainFormal", "集训转正申请", &TFrmAthlete::mTrainFormalClick},
          {&mFeed, "mFeed", "输送申请", &TFrmAthlete::mFeedClick},
          {&mStaySchool, "mStaySchool", "假期留校申请", &TFrmAthlete::mStaySchoolClick},
          {&mChangeSport, "mChangeSport", "转项申请", &TFrmAthlete::mChangeSportClick},
          {&mBoneAge, "mBoneAge", "骨龄拍摄申请", static_cast<void (TFrmAthlete::*)(QObject*)>(nullptr)}}) {
        QAction* item = pmRequest->addAction(QString::fromUtf8(text));
        item->setObjectName(QString::fromLatin1(name));
        *ptr = item;
        if (handler)
            connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }
    connect(pmRequest, &QMenu::aboutToShow, this, [this] { pmRequestPopup(pmRequest); });
    connect(btnRequest_School, &QPushButton::clicked, this, [this] { btnRequest_SchoolClick(btnRequest_School); });
    for (QPushButton* b : {btnRequest, btnRequest_School}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint& at) { pmRequest->popup(b->mapToGlobal(at)); });
    }
    connect(btnRequestGo, &QPushButton::clicked, this, [this] { btnRequestGoClick(btnRequestGo); });
    for (auto [button, handler] :
         {std::pair{btnRequestApproveOK, &TFrmAthlete::btnRequestApproveOKClick},
          {btnRequestApproveBack, &TFrmAthlete::btnRequestApproveBackClick},
          {btnRequestApproveModify, &TFrmAthlete::btnRequestApproveModifyClick},
          {btnRequestApproveReturn, &TFrmAthlete::btnRequestApproveReturnClick},
          {btnRequestApproveCancel, &TFrmAthlete::btnRequestApproveCancelClick}})
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
    connect(btnReturnSchool, &QPushButton::clicked, this, [this] { btnReturnSchoolClick(btnReturnSchool); });
}

void TFrmAthlete::btnRequest_SchoolClick(QObject* /*Sender*/)
{
    pmRequest->popup(btnRequest_School->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::pmRequestPopup(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const bool stay = login.orgfunctype != 6 && PageViewKind != 6 && login.schooladminmode != 0;
    mStaySchool->setVisible(stay);
    mBoneAge->setVisible(stay);
    for (QAction* item : {mLeaveSchool, mTrainning, mTrainingBack, mTrainFormal, mFeed, mChangeSport}) {
        item->setVisible(true);
        item->setEnabled(true);
    }
}

void TFrmAthlete::mLeaveSchoolClick(QObject* /*Sender*/) { prepareSchoolRequest(1); }
void TFrmAthlete::mTrainningClick(QObject* /*Sender*/) { prepareSchoolRequest(2); }
void TFrmAthlete::mTrainingBackClick(QObject* /*Sender*/) { prepareSchoolRequest(3); }
void TFrmAthlete::mTrainFormalClick(QObject* /*Sender*/) { prepareSchoolRequest(4); }
void TFrmAthlete::mFeedClick(QObject* /*Sender*/) { prepareSchoolRequest(5); }
void TFrmAthlete::mChangeSportClick(QObject* /*Sender*/) { prepareSchoolRequest(8); }

void TFrmAthlete::prepareSchoolRequest(int code)
{
    const SchoolRequestForm& form = schoolFormOf(code);
    lbRequestTitle->setText(QString::fromUtf8(form.title));
    SchoolRequestKind = code;
    // The change of sport has no date row, but its date is today as well.
    edtStartTime->setDate(LocalClock::Today());
    lbStartTime->setText(form.startLabel ? QString::fromUtf8(form.startLabel) : QString());
    showRow(lbStartTime, edtStartTime, form.startLabel);
    if (form.endShown)
        lbEndTime->setText(QStringLiteral("截止时间"));
    showRow(lbEndTime, edtEndTime, form.endShown);
    if (form.kinds == KindList::None) {
        cmbRequestType->clear();
        cmbRequestType->setCurrentIndex(-1);
    } else {
        TDM::FillComboFromStrings(cmbRequestType, form.kinds == KindList::Training ? TrainTypeNames : FeedTypeNames);
        lbRequestType->setText(QString::fromUtf8(form.kindLabel));
        if (code == 2)
            cmbRequestType->setEnabled(true);
    }
    showRow(lbRequestType, cmbRequestType, form.kinds != KindList::None);
    lbRequestRemark->setText(QString::fromUtf8(form.remarkLabel));
    edtRequestRemark->clear();
    showRow(lbRequestRemark, edtRequestRemark, true);
    finishSchoolRequestForm();
}

// The training team belongs to a shown training request only: a new request
// never carries the team of the request shown before.
void TFrmAthlete::finishSchoolRequestForm()
{
    edtRequestTeam->clear();
    showRow(lbRequestTeam, edtRequestTeam, false);
    btnRequestGo->show();
    plRequestInfo->setEnabled(true);
    showSchoolRequestPanel();
    lbRequestStatus->clear();
}

// The panel stands right under the record's lowest shown line, as tall as
// its shown rows, so that it stays within the record tab.
void TFrmAthlete::showSchoolRequestPanel()
{
    int y = 0;
    for (QWidget* w : {static_cast<QWidget*>(lbStatus_Finger), static_cast<QWidget*>(lbStatus_Athlete),
                       static_cast<QWidget*>(lbEnrollID), plCoachHistory})
        if (!w->isHidden())
            y = qMax(y, w->geometry().bottom() + 1);
    plRequest->show();
    plRequest->layout()->activate();
    plRequest->setGeometry(10, y + 6, 440, plRequest->sizeHint().height());
    plRequest->raise();
}

void TFrmAthlete::mStaySchoolClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "vacationlist");
    request.add("schoolid", PageSchoolId);
    const JsonValue* reply = DM->CallOrg(kSchool, QString(), &request);
    if (!reply || DM->RowCount(reply) < 1) {
        DialogService::ShowMessage(QStringLiteral("没有合适的假期设置，无法操作！"));
        return;
    }
    bool whole = false;
    const int vacationId = DM->ValueText(reply, 0, QStringLiteral("id")).trimmed().toInt(&whole);
    if (!whole) {
        DialogService::ShowMessage(QStringLiteral("假期设置的结果无法识别，无法操作！"));
        return;
    }
    AthletePageVacationId = QString::number(vacationId);
    lbRequestTitle->setText(QStringLiteral("假期留校申请"));
    SchoolRequestKind = 7;
    lbStartTime->setText(QStringLiteral("起始时间"));
    edtStartTime->setDateText(DM->ValueText(reply, 0, QStringLiteral("startdate")));
    showRow(lbStartTime, edtStartTime, true);
    lbEndTime->setText(QStringLiteral("截止时间"));
    edtEndTime->setDateText(DM->ValueText(reply, 0, QStringLiteral("enddate")));
    showRow(lbEndTime, edtEndTime, true);
    cmbRequestType->clear();
    cmbRequestType->setCurrentIndex(-1);
    showRow(lbRequestType, cmbRequestType, false);
    lbRequestRemark->setText(QStringLiteral("假期名称"));
    edtRequestRemark->setText(DM->ValueText(reply, 0, QStringLiteral("vacationname")));
    showRow(lbRequestRemark, edtRequestRemark, true);
    finishSchoolRequestForm();
}

JsonValue TFrmAthlete::SchoolRequestNewRequest() const
{
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "requestnew");
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("requesttype", QString::number(SchoolRequestKind));
    request.add("requestunit", "");
    request.add("requestsport", "");
    const int chosen = cmbRequestType->currentIndex();
    QString flag;
    if (SchoolRequestKind == 7)
        flag = AthletePageVacationId;
    else if (cmbRequestType->isHidden() || chosen < 0)
        flag = QStringLiteral("0");
    else
        flag = (SchoolRequestKind == 5 ? FeedTypeIds : TrainTypeIds).value(chosen, QStringLiteral("0"));
    request.add("requestflag", flag);
    request.add("requestremark", edtRequestRemark->isHidden() ? QString() : edtRequestRemark->text().trimmed());
    const QString team = edtRequestTeam->text().trimmed();
    if (!edtRequestTeam->isHidden() && !team.isEmpty())
        request.add("remark", team);
    request.add("starttime", edtStartTime->isHidden() ? QString() : edtStartTime->text().trimmed());
    request.add("endtime", edtEndTime->isHidden() ? QString() : edtEndTime->text().trimmed());
    return request;
}

void TFrmAthlete::btnRequestGoClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TRecordCommand::Run(plRequest, [this] {
        DM->RefreshFunctionPass();
        const JsonValue request = SchoolRequestNewRequest();
        if (!DM->CallOrg(kSchool, QString(), &request)) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        ShowAthlete(CurrentAthlete.athleteid);
    });
}

void TFrmAthlete::reviewSchoolRequest(const char* functitle)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TRecordCommand::Run(plRequest, [this, functitle] {
        DM->RefreshFunctionPass();
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", functitle);
        request.add("athleteid", CurrentAthlete.athleteid);
        request.add("requestid", QString::number(CurrentAthlete.currentrequestid));
        request.add("remark", "");
        if (!DM->CallOrg(kSchool, QString(), &request)) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        ShowAthlete(CurrentAthlete.athleteid);
    });
}

void TFrmAthlete::btnRequestApproveOKClick(QObject* /*Sender*/) { reviewSchoolRequest("approveok"); }
void TFrmAthlete::btnRequestApproveBackClick(QObject* /*Sender*/) { reviewSchoolRequest("approveback"); }
void TFrmAthlete::btnRequestApproveModifyClick(QObject* /*Sender*/) { reviewSchoolRequest("approvefail"); }
void TFrmAthlete::btnRequestApproveReturnClick(QObject* /*Sender*/) { reviewSchoolRequest("approveagain"); }
void TFrmAthlete::btnRequestApproveCancelClick(QObject* /*Sender*/) { reviewSchoolRequest("requestcancel"); }

void TFrmAthlete::btnReturnSchoolClick(QObject* /*Sender*/)
{
    if (TDM::ConfirmDialog(QStringLiteral("该操作将运动员置为在训状态！\r\r状态改变以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    TRecordCommand::Run(plFunc_Athlete, [this] {
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", "setstatus");
        request.add("athleteid", CurrentAthlete.athleteid);
        request.add("flagvalue", "0");
        if (!DM->CallOrg(kSchoolAthlete, QString(), &request)) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        ShowAthlete(CurrentAthlete.athleteid);
    });
}

void TFrmAthlete::ShowSchoolRequest(const QString& schoolId)
{
    const AthleteRecord& a = CurrentAthlete;
    if ((PageViewKind != 2 && PageViewKind != 6) || a.currentrequestid <= 0
        || (PageUserClass != 23 && PageUserClass != 30))
        return;
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "requestinfo");
    request.add("schoolid", schoolId);
    request.add("requestid", QString::number(a.currentrequestid));
    const JsonValue* reply = DM->CallOrgBusy(kSchool, QString(), &request, false);
    if (!reply) {
        plRequest->hide();
        return;
    }
    QString message;
    auto value = [&](const char* key) { return DM->ValueTextMsg(reply, 0, QString::fromLatin1(key), message); };
    const QString typeText = value("approvetype");
    const int type = typeText.trimmed().isEmpty() ? -1 : WholeNumberOr(typeText, -1);
    SchoolRequestApprovalType = type;
    const int approve = WholeNumberOr(value("enableapprove"), 0);
    const int recall = WholeNumberOr(value("enableapprovereturn"), 0);
    const int cancel = WholeNumberOr(value("enableapprovecancel"), 0);
    showRow(lbRequestTeam, edtRequestTeam, false);

    if (type >= 0 && type <= 8) {
        lbRequestTitle->setText(value("approvetypetext") + QStringLiteral("          申请人：") + value("requestuser"));
        if (type != 6) {
            const SchoolRequestView& view = kViews[type];
            lbStartTime->setText(view.startLabel ? QString::fromUtf8(view.startLabel) : QString());
            if (view.startLabel)
                edtStartTime->setDateText(value("starttime"));
            else
                edtStartTime->clearDate();
            showRow(lbStartTime, edtStartTime, view.startLabel);
            if (view.endShown) {
                lbEndTime->setText(QStringLiteral("截止时间"));
                edtEndTime->setDateText(value("endtime"));
            }
            showRow(lbEndTime, edtEndTime, view.endShown);
            if (view.kinds == KindList::None) {
                lbRequestType->setText(QString());
            } else {
                const bool training = view.kinds == KindList::Training;
                TDM::FillComboFromStrings(cmbRequestType, training ? TrainTypeNames : FeedTypeNames);
                TDM::SelectComboById(cmbRequestType, training ? TrainTypeIds : FeedTypeIds, value("requestflag"));
                lbRequestType->setText(QString::fromUtf8(view.kindLabel));
            }
            showRow(lbRequestType, cmbRequestType, view.kinds != KindList::None);
            QString remark = value("remark");
            if (type == 2) {
                const qsizetype bar = remark.indexOf(QLatin1Char('|'));
                if (bar >= 0) {
                    edtRequestTeam->setText(remark.mid(bar + 1, 100));
                    remark = remark.left(bar);
                    showRow(lbRequestTeam, edtRequestTeam, true);
                }
            }
            lbRequestRemark->setText(view.remarkLabel ? QString::fromUtf8(view.remarkLabel) : QString());
            edtRequestRemark->setText(view.remarkLabel ? remark : QString());
            showRow(lbRequestRemark, edtRequestRemark, view.remarkLabel);
            btnRequestGo->hide();
            plRequestInfo->setEnabled(false);
            lbRequestStatus->setText(value("approvestatustext"));
        }
    }
    btnRequestApproveOK->setEnabled(approve != 0);
    btnRequestApproveBack->setEnabled(approve != 0);
    btnRequestApproveModify->setEnabled(approve != 0);
    btnRequestApproveReturn->setEnabled(recall != 0);
    btnRequestApproveCancel->setEnabled(cancel != 0);
    showSchoolRequestPanel();
}
