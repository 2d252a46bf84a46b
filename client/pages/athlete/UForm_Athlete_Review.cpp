// The yearly registration workflow: declare, cancel the declaration, approve,
// fail with a reason and undo the review, for the athlete on display or for
// every ticked athlete of the list, one request per athlete.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Five operations share one path: a table row supplies the request title, the texts, the flags and
// the resulting state, and RunReview does the work. The button handlers choose the operation, and
// a reason for failing, picked from the menu or typed, arrives through ApproveFailWithReason. With
// no ticks the request goes out at once; with ticks the user confirms first and WalkTickedAthletes
// calls back for each checked item. An item's state and text change after a successful request,
// while a failure shows a message and the walk goes on.
struct ReviewOperationSpec {
    const char* functitle;
    bool remark;          // sends remark (the reason, or empty)
    // Declaring gives 2, failing 3 and approving 4. Undoing a review returns to 2, the declared
    // state, while cancelling a declaration goes to 0.
    int newState;
    bool passPerAthlete;  // the function pass is re-read before each athlete of a batch
    bool workHooks;       // the main window's work callbacks run around a batch
    const char* question;
    const char* failure;
};

const ReviewOperationSpec& specOf(TFrmAthlete::ReviewOperation op)
{
    // Rows are picked by the enum's numeric value, so they must stay in the order of
    // ReviewOperation. An operation inserted in one place alone would send another operation's
    // request.
    static const ReviewOperationSpec specs[] = {
        {"declareok", false, 2, false, true, "是否申报勾选的所有运动员？", "申报失败！因为：\r\r"},
        {"declareundo", false, 0, false, false, "是否取消所有勾选运动员的注册申报？", "取消申报失败！因为：\r\r"},
        {"approveok", true, 4, true, true, "是否审核通过所有勾选运动员？", "审核通过未成功！因为：\r\r"},
        {"approvefail", true, 3, true, true, "是否对所有勾选运动员全部同一原因审核不通过？",
         "审核不通过未成功！因为：\r\r"},
        {"approveundo", true, 2, true, true, "是否取消对所有勾选运动员的审核？", "取消审核失败！因为：\r\r"},
    };
    return specs[static_cast<int>(op)];
}

// Empty, non-numeric or out-of-range text counts as 0, so an item without these values still gets
// a status text.
int numberOr0(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

void TFrmAthlete::btnDeclareClick(QObject* /*Sender*/)
{
    RunReview(ReviewOperation::Declare);
}

void TFrmAthlete::btnDeclareCancelClick(QObject* /*Sender*/)
{
    RunReview(ReviewOperation::DeclareUndo);
}

void TFrmAthlete::btnApproveOKClick(QObject* /*Sender*/)
{
    RunReview(ReviewOperation::Approve);
}

void TFrmAthlete::btnApproveUndoClick(QObject* /*Sender*/)
{
    RunReview(ReviewOperation::ApproveUndo);
}

void TFrmAthlete::btnApproveFailClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    // 40 right of and 20 below the button's corner on the screen.
    pmApproveFail->popup(btnApproveFail->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::mAgeErrorClick(QObject* Sender)
{
    const auto* item = qobject_cast<const QAction*>(Sender);
    if (!item)
        return;
    // "其他原因" asks for the reason in words first.
    if (item->text().contains(QStringLiteral("其他原因"))) {
        // Nothing is sent yet; btnApproveBackClick takes the reason from this panel and sends it.
        edtApproveMsg->clear();
        plApprove->show();
        return;
    }
    ApproveFailWithReason(item->text());
}

void TFrmAthlete::btnApproveBackClick(QObject* /*Sender*/)
{
    const QString reason = edtApproveMsg->text().trimmed();
    if (reason.isEmpty())
        return;
    // The prefix keeps a typed reason apart from the menu's fixed ones. An empty reason leaves the
    // panel open.
    ApproveFailWithReason(QStringLiteral("其他原因-") + reason);
    plApprove->hide();
}

void TFrmAthlete::ApproveFailWithReason(const QString& reason)
{
    RunReview(ReviewOperation::Fail, reason);
}

void TFrmAthlete::RunReview(ReviewOperation operation, const QString& reason)
{
    const ReviewOperationSpec& spec = specOf(operation);
    TRecordCommand command(plFunc_Athlete);
    if (!command.Started())
        return;
    auto send = [&](const QString& athleteId) {
        // The login is read at each call, so a pass refreshed between two athletes goes into the
        // next request.
        const LoginRecord& login = DM->Login;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functionpass", login.functionpass);
        request.add("functitle", spec.functitle);
        request.add("athleteid", athleteId);
        // Approving and undoing a review send an empty remark; the two declaration operations
        // leave the field out.
        if (spec.remark)
            request.add("remark", operation == ReviewOperation::Fail ? reason : QString());
        return DM->CallOrg(QStringLiteral("Interface_Athlete_Enroll_Function"), QString(), &request);
    };
    // The item's state and text after a request the server took, whatever the reviewer's role.
    auto markItem = [&](QListWidgetItem* item, const JsonValue* reply) {
        // This is a copy of the item's data, so the new state takes effect through the setData
        // call below.
        JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
        if (!data.isObject())
            data = JsonValue::object();
        data.set("statusint", JsonValue::string(QString::number(spec.newState).toStdString()));
        item->setData(TDM::ListDataRole, QVariant::fromValue(data));
        // A declaration takes the enrolment type from the server's reply; the other operations use
        // the one stored with the item.
        const int enrollType = operation == ReviewOperation::Declare
                                   ? numberOr0(DM->ValueText(reply, 0, QStringLiteral("enrolltype")))
                                   : numberOr0(TDM::ListItemData(item, "enrolltype"));
        item->setText(TDM::ListItemData(item, "name") + QStringLiteral("\t\t")
                      + TDM::RegistrationStatusText(numberOr0(TDM::ListItemData(item, "athletetype")), enrollType,
                                                    spec.newState));
    };

    const qsizetype ticked = TickedAthleteCount();
    if (ticked == 0) {
        QListWidgetItem* current = ListAthletes->currentItem();
        const QString athleteId = CurrentAthlete.athleteid;
        if (athleteId.isEmpty() || !current)
            return;
        DM->RefreshFunctionPass();
        const JsonValue* reply = send(athleteId);
        if (!reply) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
        markItem(current, reply);
        ShowAthlete(athleteId);
        return;
    }
    if (TDM::ConfirmDialog(QString::fromUtf8(spec.question)
                           + QStringLiteral("\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    // The pass is refreshed either once here for the whole batch or before each athlete in the
    // callback, not both.
    if (!spec.passPerAthlete)
        DM->RefreshFunctionPass();
    WalkTickedAthletes(ticked, spec.workHooks, [&](QListWidgetItem* item) {
        if (spec.passPerAthlete)
            DM->RefreshFunctionPass();
        if (const JsonValue* reply = send(TDM::ListItemData(item, "athleteid")))
            markItem(item, reply);
        else
            DialogService::ShowMessage(TDM::ListItemData(item, "name") + QString::fromUtf8(spec.failure)
                                       + DM->CallErrorText());
    });
}

// Enrolment business requests: their batch reviews walk the ticks the same way.
qsizetype TFrmAthlete::TickedAthleteCount()
{
    // Outside check mode, or while a template is being chosen, ticks do not count. The 0 makes
    // RunReview handle the athlete on display.
    if (!ListAthletes->checkMode() || TemplateChoiceMode)
        return 0;
    ListAthletes->beginUpdate();
    const qsizetype ticked = ListAthletes->checkedItems().size();
    ListAthletes->endUpdate();
    return ticked;
}

void TFrmAthlete::WalkTickedAthletes(qsizetype ticked, bool workHooks,
                                     const std::function<void(QListWidgetItem*)>& each)
{
    ListAthletes->setEnabled(false);
    // SuspendListRepaint is tested again at the end, so it must not change during the walk, or
    // beginUpdate and endUpdate no longer pair up.
    if (SuspendListRepaint)
        ListAthletes->beginUpdate();
    ProgressBar1->setRange(0, static_cast<int>(ticked));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    if (workHooks)
        DM->NotifyWorkStart();
    // The walk goes by index, so the callback must not add, remove or reorder items, or some would
    // be missed.
    for (int i = 0; i < ListAthletes->count(); ++i) {
        // The hook counts rows, ticked or not, while the bar counts ticked athletes: 3 ticks in 50
        // rows take the hook to 50 and the bar to 3.
        if (workHooks)
            DM->NotifyWorkProgress(i + 1);
        QListWidgetItem* item = ListAthletes->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        each(item);
        // The tick is removed after a failed request too, so an athlete to be tried again has to
        // be ticked again.
        item->setCheckState(Qt::Unchecked);
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    ProgressBar1->hide();
    if (workHooks)
        DM->NotifyWorkEnd();
    if (SuspendListRepaint)
        ListAthletes->endUpdate();
    ListAthletes->setEnabled(true);
}
