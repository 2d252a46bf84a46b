// The registration workflow of the shown record: declare, withdraw, pass,
// fail and undo the review, and release an account from its sports school.
#include "UForm_Staff.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "RecordPanel.h"

#include <QApplication>
#include <QPushButton>

void TFrmStaff::sendWorkflowRequest(const char* functitle, bool review)
{
    TRecordCommand::Run(plFunc_Athlete, [this, functitle, review] {
        if (ShownStaffId.isEmpty())
            return;
        const QString staffId = ShownStaffId;
        if (QLatin1String(functitle) == QLatin1String("unlinkschool")) {
            if (DialogService::Confirm(QStringLiteral("继续操作将解除该用户与体校的关联！\r\r与体校的关联解除以后不可恢复，"
                                                      "请谨慎操作！\r\r是否继续操作？"))
                != DialogService::Yes)
                return;
            LoginRecord& login = DM->Login;
            login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
        }
        const int mode = FunctionMode;
        const bool enroll = !review || mode == 1 || mode == 2 || mode == 7 || mode == 8 || mode == 10;
        const bool staffMethod = QLatin1String(functitle) == QLatin1String("unlinkschool") || !enroll;
        JsonValue request = recordRequest(DM->Login, "staffid", staffId);
        request.add("functitle", functitle);
        const QString method = staffMethod ? QStringLiteral("Interface_Staff_Function")
                                           : QStringLiteral("Interface_Coach_Enroll_Function");
        const bool answered = DM->CallOrg(method, QString(), &request) != nullptr;
        // The bar is laid again: a focused button that goes would hand the focus
        // on to the next one and pull the record's view sideways to it.
        if (QWidget* focused = QApplication::focusWidget(); focused && plFunc_Athlete->isAncestorOf(focused))
            focused->clearFocus();
        if (answered) {
            ShowStaff(staffId);
            RefreshStaffListItem(staffId);
            return;
        }
        DialogService::ShowMessage(DM->CallErrorText());
        // With no answer the server may have decided already: the stale
        // buttons go until the record is read again.
        if (DM->CallErrorCode() == InterfaceCode::NoConnection)
            for (QPushButton* b : {btnDeclare, btnDeclareCancel, btnApproveOK, btnApproveFail, btnApproveUndo,
                                   btnSchoolCancel})
                b->hide();
    });
}

void TFrmStaff::btnDeclareClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("declareok", false);
}

void TFrmStaff::btnDeclareCancelClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("declareundo", false);
}

void TFrmStaff::btnApproveOKClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("approveok", true);
}

void TFrmStaff::btnApproveFailClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("approvefail", true);
}

void TFrmStaff::btnApproveUndoClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("approveundo", true);
}

void TFrmStaff::btnSchoolCancelClick(QObject* /*Sender*/)
{
    sendWorkflowRequest("unlinkschool", false);
}
