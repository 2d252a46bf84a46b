// Password change and reset.
#include "ULogin.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "DeploySettings.h"
#include "DialogService.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

void TLoginForm::createPasswordControls()
{
    plChangePass->setAutoFillBackground(true);
    plChangePass->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(plChangePass);
    Rectangle1 = named(new QFrame(plChangePass), "Rectangle1");
    outer->addWidget(Rectangle1);

    auto* grid = new QGridLayout(Rectangle1);
    Label2 = named(new QLabel(QStringLiteral("输入用户手机号"), Rectangle1), "Label2");
    edtNewUserID = named(new QLineEdit(Rectangle1), "edtNewUserID");
    btnSendVC = named(new QPushButton(QStringLiteral("获取手机验证码"), Rectangle1), "btnSendVC");
    Label8 = named(new QLabel(QStringLiteral("验证码或原密码"), Rectangle1), "Label8");
    Label9 = named(new QLabel(QStringLiteral("输入新密码"), Rectangle1), "Label9");
    edtNewPass = named(new QLineEdit(Rectangle1), "edtNewPass");
    edtNewPass->setEchoMode(QLineEdit::Password);
    Label10 = named(new QLabel(QStringLiteral("重复新密码"), Rectangle1), "Label10");
    edtNewPass2 = named(new QLineEdit(Rectangle1), "edtNewPass2");
    edtNewPass2->setEchoMode(QLineEdit::Password);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(edtNewUserID, 0, 1);
    grid->addWidget(btnSendVC, 0, 2);
    grid->addWidget(Label8, 1, 0);
    grid->addWidget(edtOldPass, 1, 1);
    grid->addWidget(Label9, 2, 0);
    grid->addWidget(edtNewPass, 2, 1);
    grid->addWidget(Label10, 3, 0);
    grid->addWidget(edtNewPass2, 3, 1);

    auto* buttons = new QHBoxLayout;
    btnChangePassword = named(new QPushButton(QStringLiteral("确认修改密码"), plChangePass), "btnChangePassword");
    btnCancelPass = named(new QPushButton(QStringLiteral("退出"), plChangePass), "btnCancelPass");
    buttons->addWidget(btnChangePassword);
    buttons->addWidget(btnCancelPass);
    outer->addLayout(buttons);
    grid->setVerticalSpacing(10);
    // Over the login form, which it hides while it is open.
    plChangePass->resize(590, plChangePass->sizeHint().height());

    connect(btnSendVC, &QPushButton::clicked, this, &TLoginForm::btnSendVCClick);
    connect(btnChangePassword, &QPushButton::clicked, this, &TLoginForm::btnChangePasswordClick);
    connect(btnCancelPass, &QPushButton::clicked, this, &TLoginForm::btnCancelPassClick);
    const std::pair<QLineEdit*, void (TLoginForm::*)(int)> keyUps[] = {
        {edtNewUserID, &TLoginForm::edtNewUserIDKeyUp},
        {edtOldPass, &TLoginForm::edtOldPassKeyUp},
        {edtNewPass, &TLoginForm::edtNewPassKeyUp},
        {edtNewPass2, &TLoginForm::edtNewPass2KeyUp},
    };
    for (const auto& [field, handler] : keyUps)
        new KeyUpRelay(field, [this, handler = handler](int key) { (this->*handler)(key); });
}

void TLoginForm::lbPasswordClick()
{
    for (QLineEdit* field : {edtNewUserID, edtOldPass, edtNewPass, edtNewPass2})
        field->clear();
    plChangePass->show();
    plChangePass->raise();
    const QString user = edtuser->currentText().trimmed();
    if (!user.isEmpty()) {
        edtNewUserID->setText(user);
        edtOldPass->setFocus();
    } else {
        edtNewUserID->setFocus();
    }
}

void TLoginForm::btnSendVCClick()
{
    JsonValue request = JsonValue::object();
    request.add("userid", TDM::EncodeBase64Text(edtNewUserID->text().trimmed()));
    request.add("smsmode", "1");
    request.add("passmode", "6");
    request.add("functitle", "passwordinit");
    const JsonValue* reply = DM->CallPlatform(QStringLiteral("Interface_User_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(QStringLiteral("获取验证密码失败，因为：") + DM->CallErrorText());
        return;
    }
    DialogService::ShowMessage(QStringLiteral("验证密码已发送到用户手机号【") +
                               DM->FirstRowText(reply, QStringLiteral("mobile")) +
                               QStringLiteral("】。\r\r请输入左侧输入框。"));
}

void TLoginForm::btnChangePasswordClick()
{
    // Compared as typed: a trailing blank makes the two differ.
    if (edtNewPass2->text() != edtNewPass->text()) {
        DialogService::ShowMessage(QStringLiteral("两次输入的密码不一致，请重新输入！"));
        edtNewPass->setFocus();
        return;
    }
    const QString newPassword = edtNewPass->text().trimmed();
    QString message;
    if (TDM::CheckPasswordStrength(newPassword, message) != 0) {
        DialogService::ShowMessage(message);
        edtNewPass->setFocus();
        return;
    }

    JsonValue request = JsonValue::object();
    request.add("userid", TDM::EncodeBase64Text(edtNewUserID->text().trimmed()));
    request.add("oldpassword", TInterfaceFunc::Md5Hex(edtOldPass->text().trimmed(), true));
    request.add("newpassword", TInterfaceFunc::Md5Hex(newPassword, true));
    // The user service's administrator account is a deployment setting.
    request.add("adminuserid", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("UserId")));
    request.add("adminpassword", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("Password")));
    request.add("passmode", "7");
    request.add("functitle", "passwordset");
    if (!DM->CallPlatform(QStringLiteral("Interface_User_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    DialogService::ShowMessage(QStringLiteral("密码修改成功，请重新登录！"));
    plChangePass->hide();
    edtpwd->clear();
    edtpwd->setFocus();
}

void TLoginForm::btnCancelPassClick()
{
    plChangePass->hide();
    edtuser->setFocus();
}

void TLoginForm::edtNewUserIDKeyUp(int key)
{
    if (isEnterKey(key))
        edtOldPass->setFocus();
}

void TLoginForm::edtOldPassKeyUp(int key)
{
    if (isEnterKey(key))
        edtNewPass->setFocus();
}

void TLoginForm::edtNewPassKeyUp(int key)
{
    if (isEnterKey(key))
        edtNewPass2->setFocus();
}

void TLoginForm::edtNewPass2KeyUp(int key)
{
    if (isEnterKey(key))
        btnChangePasswordClick();
}
