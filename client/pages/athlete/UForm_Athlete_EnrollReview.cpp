// The athlete's latest enrolment business request on the record tab,
// read-only with its state, and the decisions on it: approve, reject and
// cancel the decision (for the athlete on display or every ticked athlete),
// and withdrawing a waiting request.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

struct DisplaySpec {
    int type;
    const char* kind;
    const char* first;
    const char* second;
};

// The types whose fields show the stored old and new value under two labels.
const DisplaySpec kPlainDisplays[] = {
    {0, " 转项申请", "原项目", "新项目"},
    {1, " 交流申请", "原单位", "新单位"},
    {2, " 变更单位申请", "原单位", "新单位"},
    {4, " 无身份证注册申请", "身份证号", "原因说明"},
    {5, " 注册证挂失补办申请", "原注册证号", "原因说明"},
    {9, " 修改学籍年级申请", "原学籍年级", "新学籍年级"},
    {12, " 退役申请", "身份证号", "原因说明"},
    {13, " 变更教练申请", "原教练", "新教练"},
    {14, " 放弃注册资格申请", "身份证号", "原因说明"},
    {15, " 申请转换代表单位与协议单位", "代表单位", "协议单位"},
    {17, " 申请变更所属县区", "原所属县区", "新所属县区"},
    {18, " 修改学籍年级申请", "原学籍年级", "新学籍年级"},
};

const char* stateText(int state)
{
    switch (state) {
    case 2:
        return " 待审核";
    case 3:
        return " 已审核否决";
    case 4:
        return " 已审核通过";
    default:
        return "";
    }
}

struct EnrollReviewSpec {
    const char* functitle;
    const char* question;
    const char* failure;
    bool reloads;  // the batch shows the athlete again afterwards
};

const EnrollReviewSpec& reviewOf(TFrmAthlete::EnrollReview review)
{
    static const EnrollReviewSpec specs[] = {
        {"requestok", "是否审核通过所有勾选运动员申请？", "审核通过未成功！因为：\r\r", true},
        {"requestfail", "是否审核否决所有勾选运动员申请？", "审核否决未成功！因为：\r\r", false},
        {"requestcancel", "是否取消对所有勾选运动员业务申请的审核？", "审核取消未成功！因为：\r\r", true},
    };
    return specs[static_cast<int>(review)];
}

JsonValue reviewRequest(const char* functitle, const QString& athleteId, bool withdraw)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", athleteId);
    if (withdraw) {
        request.add("requesttype", "");
        request.add("requestvalue", "");
    }
    request.add("remark", "");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", functitle);
    return request;
}

}  // namespace

void TFrmAthlete::PlaceEnrollRequestPanel()
{
    // Below the lowest record control the layout shows, the coach history and gun link included
    // (the record shows them after this step).
    int bottom = 0;
    for (QWidget* w : plInfo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool placed = w == plCoachHistory ? !w->isHidden() || ListCoachHistory->count() > 0
                                                : !w->isHidden();
        if (placed && w != plRequest2 && w != plRequest && w->x() < 460 && w->y() < plInfo->minimumHeight())
            bottom = std::max(bottom, w->geometry().bottom());
    }
    plRequest2->adjustSize();
    plRequest2->setGeometry(10, bottom + 12, 440, plRequest2->sizeHint().height());
    plRequest2->raise();
}

void TFrmAthlete::ShowEnrollRequest(const JsonValue* rows)
{
    const int state = ShownRules.changedeclare;
    if (state < 2)
        return;
    auto text = [rows](const char* key) { return TDM::ArrayText(rows, 0, QString::fromLatin1(key)); };
    const int type = ShownRules.changetype;
    const QString oldValue = text("oldvalue"), newValue = text("newvalue");
    // Nothing of a request shown before stays: every type fills what it shows.
    lbRequestTitle3->clear();
    // Nor the input limits of a form opened before, which would cut the stored values.
    for (QLineEdit* e : {edtOld, edtNew, edtYear}) {
        delete e->validator();
        e->setValidator(nullptr);
        e->setMaxLength(32767);
        e->clear();
        e->setPlaceholderText(QString());
    }
    cmbEnrollRequestType->setCurrentIndex(-1);
    auto fields = [&](const char* first, const char* second, const char* third, bool scoreType) {
        for (auto [label, edit, caption] : {std::tuple{lbOld, edtOld, first}, {lbNew, edtNew, second},
                                            {lbYear, edtYear, third}}) {
            label->setVisible(caption != nullptr);
            edit->setVisible(caption != nullptr);
            label->setText(caption ? QString::fromUtf8(caption) : QString());
        }
        lbEnrollRequestType->setVisible(scoreType);
        cmbEnrollRequestType->setVisible(scoreType);
    };
    // The stored pieces, empty ones kept, so that each value stays under its own label.
    QStringList pieces;
    TInterfaceFunc::SplitToList(newValue, QStringLiteral("|"), pieces);
    auto piece = [&](int n) { return pieces.value(n - 1).trimmed(); };
    QString kind;
    const DisplaySpec* plain = nullptr;
    for (const DisplaySpec& d : kPlainDisplays)
        if (d.type == type)
            plain = &d;
    if (plain) {
        kind = QString::fromUtf8(plain->kind);
        fields(plain->first, plain->second, nullptr, false);
        const bool byIdCard = type == 12 || type == 14;
        edtOld->setText(byIdCard ? CurrentAthlete.idcard : oldValue);
        edtNew->setText(newValue);
    } else if (type == 3) {
        kind = QStringLiteral(" 训练地点申报");
        fields("原训练地点", "新训练地点", "截止日期", false);
        edtOld->setText(oldValue);
        edtNew->setText(piece(1));
        edtYear->setText(piece(2));
    } else if (type == 6) {
        kind = QStringLiteral(" 全国注册号登记申请");
        fields("全国注册号", "协议起始时间", "截止时间", false);
        if (!pieces.isEmpty() && pieces.size() <= 3) {
            edtOld->setText(piece(1));
            edtNew->setText(piece(2));
            // The end month as stored; an empty piece shows empty.
            const QString end = pieces.value(2);
            edtYear->setText(end == QLatin1String(" ") ? QString() : end);
        }
    } else if (type == 7) {
        kind = QStringLiteral(" 双计分或协议计分申请");
        fields("双计单位", "计分比例%", "截止年份", true);
        if (!pieces.isEmpty() && pieces.size() <= 4) {
            // The score type's change handler leaves the ratio alone here: the choice was not entered.
            TDM::SelectComboText(cmbEnrollRequestType, piece(1));
            edtOld->setText(piece(2));
            edtYear->setText(piece(3).left(4));
            edtNew->setText(piece(4));
        } else {
            edtOld->setText(CurrentAthlete.name);
        }
    } else if (type == 8) {
        kind = QStringLiteral(" 变更省外户籍标志申请");
        fields("原标志", "新标志", nullptr, false);
        const bool clears = newValue.trimmed().toInt() < 1;
        edtOld->setText(clears ? QStringLiteral("是省外户籍") : QStringLiteral("非省外户籍"));
        edtNew->setText(clears ? QStringLiteral("取消省外户籍") : QStringLiteral("设置省外户籍"));
    } else if (type == 10 || type == 11) {
        kind = type == 10 ? QStringLiteral(" 交流终止或到期返回申请") : QStringLiteral(" 双计分或协议计分终止或到期取消申请");
        fields(nullptr, nullptr, "原因说明", false);
        edtYear->setText(newValue);
    } else {
        // A type this client does not file (the second sport among them): the stored value as it is.
        kind = type == 16 ? QStringLiteral(" 第二项目注册申请") : QString();
        fields(nullptr, "申请内容", nullptr, false);
        edtNew->setText(newValue);
    }
    lbRequestTitle3->setText(CurrentAthlete.name + kind + QString::fromUtf8(stateText(state)));
    plRequestInfo2->setEnabled(false);
    btnRequestApplying->hide();
    ShowEnrollReviewButtons();
    plRequest2->show();
    PlaceEnrollRequestPanel();
}

void TFrmAthlete::ShowEnrollReviewButtons()
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower;
    const bool waiting = ShownRules.changedeclare == 2;
    auto buttons = [&](bool approve, bool cancel, bool undo) {
        btnApproveOK2->setEnabled(approve);
        btnApproveFail2->setEnabled(approve);
        btnApproveCancel->setEnabled(cancel);
        btnRequestUndo->setEnabled(undo);
        plApproveButtons2->show();
    };
    if ((flag == 22 && power >= 9) || ShownRules.enablerequestapprove != 0) {
        buttons(waiting, !waiting, waiting);
    } else if (flag == 20 || flag == 34 || (flag == 30 && levelOf(power, {2, 6}, 9))) {
        if (waiting)
            buttons(false, false, true);
        else
            plApproveButtons2->hide();
    }
}

void TFrmAthlete::btnApproveOK2Click(QObject* /*Sender*/)
{
    RunEnrollReview(EnrollReview::Approve);
}

void TFrmAthlete::btnApproveFail2Click(QObject* /*Sender*/)
{
    RunEnrollReview(EnrollReview::Fail);
}

void TFrmAthlete::btnApproveCancelClick(QObject* /*Sender*/)
{
    RunEnrollReview(EnrollReview::CancelReview);
}

void TFrmAthlete::RunEnrollReview(EnrollReview review)
{
    const EnrollReviewSpec& spec = reviewOf(review);
    const qsizetype ticked = TickedAthleteCount();
    if (ticked == 0) {
        const QString athleteId = CurrentAthlete.athleteid;
        if (athleteId.isEmpty() || !ListAthletes->currentItem())
            return;
        DM->RefreshFunctionPass();
        const JsonValue request = reviewRequest(spec.functitle, athleteId, false);
        if (DM->CallOrg(kAthleteRequest, QString(), &request))
            ShowAthlete(athleteId);
        else
            DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (TDM::ConfirmDialog(QString::fromUtf8(spec.question)
                           + QStringLiteral("\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    WalkTickedAthletes(ticked, true, [&](QListWidgetItem* item) {
        const JsonValue request = reviewRequest(spec.functitle, TDM::ListItemData(item, "athleteid"), false);
        if (!DM->CallOrg(kAthleteRequest, QString(), &request))
            DialogService::ShowMessage(TDM::ListItemData(item, "name") + QString::fromUtf8(spec.failure)
                                       + DM->CallErrorText());
    });
    if (spec.reloads && !CurrentAthlete.athleteid.isEmpty())
        ShowAthlete(CurrentAthlete.athleteid);
}

void TFrmAthlete::btnRequestUndoClick(QObject* /*Sender*/)
{
    const QString athleteId = CurrentAthlete.athleteid;
    if (athleteId.isEmpty())
        return;
    DM->RefreshFunctionPass();
    const JsonValue request = reviewRequest("requestundo", athleteId, true);
    if (DM->CallOrg(kAthleteRequest, QString(), &request))
        ShowAthlete(athleteId);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}
