// The account operations of the shown record: its rights period, the reset
// of its password and its preferred login type.
#include "UForm_Staff.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "LocalClock.h"
#include "RecordPanel.h"

#include <QLineEdit>

namespace {

const char* kPeriodFormat = "yyyy-MM-dd HH:mm:ss";

// Empty, or a date and time written as the period fields take them.
bool periodText(const QString& text, QDateTime& at)
{
    if (text.isEmpty())
        return true;
    at = QDateTime::fromString(text, QString::fromLatin1(kPeriodFormat));
    return at.isValid() && at.toString(QString::fromLatin1(kPeriodFormat)) == text;
}

}  // namespace

void TFrmStaff::edtStartTime_ImpowerDblClick(QObject* /*Sender*/)
{
    if (!edtStartTime_Impower->isEnabled())
        return;
    edtStartTime_Impower->setText(LocalClock::Now().toString(QString::fromLatin1(kPeriodFormat)));
    SaveImpowerPeriod();
}

void TFrmStaff::edtEndTime_ImpowerDblClick(QObject* /*Sender*/)
{
    if (!edtEndTime_Impower->isEnabled())
        return;
    edtEndTime_Impower->setText(LocalClock::Now().addSecs(4 * 3600).toString(QString::fromLatin1(kPeriodFormat)));
    SaveImpowerPeriod();
}

void TFrmStaff::edtEndTime_ImpowerKeyUp(QObject* Sender, int Key)
{
    auto* field = qobject_cast<QLineEdit*>(Sender);
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && field && field->isEnabled())
        SaveImpowerPeriod();
}

bool TFrmStaff::SaveImpowerPeriod()
{
    if (ShownStaffId.isEmpty())
        return false;
    const QString start = edtStartTime_Impower->text().trimmed();
    const QString end = edtEndTime_Impower->text().trimmed();
    // A malformed or reversed period is never stored.
    QDateTime from, to;
    if (!periodText(start, from) || !periodText(end, to)) {
        DialogService::ShowMessage(QStringLiteral("授权时间格式不正确！\r\r请按 yyyy-mm-dd hh:nn:ss 输入！"));
        return false;
    }
    if (from.isValid() && to.isValid() && from > to) {
        DialogService::ShowMessage(QStringLiteral("授权操作开始时间不能晚于截止时间！"));
        return false;
    }
    DM->RefreshFunctionPass();
    JsonValue request = recordRequest(DM->Login, "staffid", ShownStaffId);
    request.add("impowerstarttime", start);
    request.add("impowerendtime", end);
    request.add("functitle", "infomodify");
    if (DM->CallOrg(QStringLiteral("Interface_Staff_Function"), QString(), &request))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

void TFrmStaff::btnInitPasswordClick(QObject* /*Sender*/)
{
    TRecordCommand::Run(plFunc_Athlete, [this] { resetPassword(); });
}

void TFrmStaff::resetPassword()
{
    if (ShownStaffId.isEmpty() || ShownUserId.isEmpty())
        return;
    const QString userId = ShownUserId;
    if (DialogService::Confirm(QStringLiteral("继续操作会将用户") + userId
                               + QStringLiteral("的登录密码重置为随机密码！\r\r密码重置以后该用户下次登录必须修改密码，"
                                                "请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mstaffid", login.staffid);
    request.add("staffid", ShownStaffId);
    request.add("userid", userId);
    request.add("usermobile", "");
    request.add("username", "");
    // The administrator's pass word is read here and goes nowhere but the request.
    request.add("adminuserid", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("UserId")));
    request.add("adminpassword", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("Password")));
    request.add("randpassword", "1");
    request.add("functionpass", login.functionpass);
    request.add("functitle", "passwordinit");
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_User_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    QString message;
    const QString password = TDM::ArrayText(DM->ResultRowsMsg(reply, message), 0, QStringLiteral("newpassword"));
    // A reply without the new password is no reset: saying it was done would lock the user out.
    if (password.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("【") + userId + QStringLiteral("】密码重置失败！")
                                   + (message.isEmpty() ? QString() : QStringLiteral("\r") + message));
        return;
    }
    DialogService::ShowMessage(QStringLiteral("【") + userId + QStringLiteral("】密码已重置为:") + password
                               + QStringLiteral("\r该用户下次登录必须修改密码！"));
}

void TFrmStaff::btnLoginTypeClick(QObject* /*Sender*/)
{
    TRecordCommand::Run(plFunc_Athlete, [this] { setFirstLoginType(); });
}

void TFrmStaff::setFirstLoginType()
{
    if (ShownStaffId.isEmpty() || ShownUserId.isEmpty() || DM->Login.userpower <= 8)
        return;
    if (DialogService::Confirm(QStringLiteral("继续操作会将用户") + ShownUserId
                               + QStringLiteral("的登录用户类别设置为本类用户！\r\r该操作将影响用户登录，请谨慎操作！\r\r"
                                                "是否继续操作？"))
        != DialogService::Yes)
        return;
    QString type;
    if (!TDM::SqlIntegerText(QString::number(ShownStaffType), type))
        return;
    const QString sql = QStringLiteral("update Info_User_Pass set UserFlag = ") + type + QStringLiteral(", AthleteID = ")
        + TInterfaceFunc::QuotedSql(ShownStaffId) + QStringLiteral(" where UserID = ")
        + TInterfaceFunc::QuotedSql(ShownUserId);
    if (DM->ExecutePlatformSql(sql) < 0)
        DialogService::ShowMessage(DM->CallErrorText());
}
