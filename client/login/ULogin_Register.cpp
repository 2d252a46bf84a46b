// Self-registration of users, units and schools.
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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// The user-type table: the first row whose keywords the item text contains
// applies (any of `any`, and `also` when given). A null label text hides the
// label and its field.
struct StaffTypeRow {
    QStringList any;
    // Empty means no second condition. Otherwise the item text has to contain this word as well as
    // one from the first list.
    QString also;
    // Becomes RegUserType and is sent as "stafftype". btnUserRegClick tests the numbers 20, 23,
    // 24, 27 and 34 directly to decide which fields are mandatory, so a number changed here has to
    // change there too.
    int type;
    // Copied to RegPowerCode and sent as "power". Two rows can share a type and differ here: both
    // rows with type 27 have their own value, 0 or 6.
    int power;
    const char* unitText;
    const char* sportText;
    // True shows the credit code row. btnUserRegClick then adds "creditno" to the request, because
    // it goes by whether that field is hidden.
    bool creditNo;
};

// Order matters, since the search stops at the first match. "注册裁判用户" meets the 裁判 row that also
// wants 注册 and gets type 27 with power 0. "裁判管理用户" fails that row for lack of 注册 and gets type 39
// from the next one; were the plain 裁判 row placed earlier, it would take this item with type 27
// and power 6.
const StaffTypeRow kStaffTypes[] = {
    {{QStringLiteral("机构")}, {}, 22, 6, nullptr, nullptr, false},
    {{QStringLiteral("县区"), QStringLiteral("二级")}, {}, 34, 2, "所属单位", "县区/二级单位", false},
    {{QStringLiteral("申报单位")}, {}, 20, 2, "注册单位", nullptr, false},
    {{QStringLiteral("参赛单位"), QStringLiteral("传统校")}, {}, 24, 2, "单位名称", nullptr, true},
    {{QStringLiteral("体校"), QStringLiteral("基地")}, {}, 30, 2, "体校名称", nullptr, false},
    {{QStringLiteral("教练")}, {}, 23, 0, "注册单位或体校", "用户项目", false},
    {{QStringLiteral("裁判")}, QStringLiteral("注册"), 27, 0, "注册单位", "用户项目", false},
    {{QStringLiteral("裁判管理")}, {}, 39, 7, nullptr, "用户项目", false},
    {{QStringLiteral("裁判")}, {}, 27, 6, nullptr, "用户项目", false},
    {{QStringLiteral("运动员")}, {}, 21, 0, nullptr, "用户项目", false},
    {{QStringLiteral("家长")}, {}, 29, 0, nullptr, nullptr, false},
};

// The result points into the static table, so it stays valid and nobody frees it. A text without a
// matching keyword gives nullptr, which cmbStaffTypeChange turns into type 0, power 0 and a
// disabled ID card field.
const StaffTypeRow* staffTypeRow(const QString& text)
{
    for (const StaffTypeRow& row : kStaffTypes) {
        const bool any = std::any_of(row.any.begin(), row.any.end(), [&](const QString& k) { return text.contains(k); });
        if (any && (row.also.isEmpty() || text.contains(row.also)))
            return &row;
    }
    return nullptr;
}

void showLabelled(QLabel* label, QLineEdit* field, const char* text)
{
    // With a null text the label keeps its old wording and is merely hidden. Both visibility calls
    // use the same test, so label and field cannot get out of step.
    if (text)
        label->setText(QString::fromUtf8(text));
    label->setVisible(text != nullptr);
    field->setVisible(text != nullptr);
}

// Chooses the item as a user would; the change handler runs even when the
// item is chosen already, so that a variant always starts from its row.
void chooseStaffType(TLoginForm& form, const QString& text)
{
    const int index = form.cmbStaffType->findText(text);
    // QComboBox emits currentIndexChanged only when the index really changes. Opening the same
    // variant twice in a row would emit nothing and leave RegUserType at the 0 that
    // openRegistration has just set, so the handler is called directly in that case.
    if (form.cmbStaffType->currentIndex() == index)
        form.cmbStaffTypeChange();
    else
        form.cmbStaffType->setCurrentIndex(index);
}

// The steps every variant starts with.
void openRegistration(TLoginForm& form)
{
    // The timer's handler starts DownloadUpdates, which raises the upgrade panel and can open
    // message boxes. Stopping it keeps that from happening on top of a half-filled registration.
    if (form.CheckVersion_Timer->isActive())
        form.CheckVersion_Timer->stop();
    for (QLineEdit* field : {form.edtUserID, form.edtUserName, form.edtPassWord, form.edtPassWord2, form.edtIDCard,
                             form.edtOrgKey1})
        field->clear();
    // With a preset organisation there is no keyword to ask for. btnUserRegClick applies the same
    // StartOrgId test, both to skip the keyword check and to send "orgid" in its place; the two
    // tests have to agree, or the user would be asked for a field that is hidden.
    const bool fixedOrg = !DM->StartOrgId.isEmpty();
    form.lbOrgKeyRule->setVisible(!fixedOrg);
    form.lbOrgKey->setVisible(!fixedOrg);
    form.edtOrgKey1->setVisible(!fixedOrg);
    form.lbUserUnit->hide();
    form.edtUserUnit->clear();
    form.edtUserUnit->hide();
    form.edtUserSport->clear();
    form.edtUserSport->hide();
    form.lbCreditNo->hide();
    form.edtCreditNo->hide();
    form.Reg_Layout->show();
    form.Reg_Layout->raise();
    form.RegUserType = 0;
}

// A unit or school applies with its full and short name.
void openNamedVariant(TLoginForm& form, const QString& item, const char* fullName, const char* shortName,
                      const char* prompt)
{
    // The order of these calls matters. openRegistration zeroes the type, chooseStaffType sets it
    // again through the change handler, and that handler also clears and relabels the unit and
    // sport fields. The variant's own labels therefore come last. For the school item the table
    // row has no sport text, so the handler hides that field and the call below shows it again for
    // the short name.
    openRegistration(form);
    chooseStaffType(form, item);
    // The type is fixed by the link the user clicked; lbRegNewClick unlocks the box again.
    form.cmbStaffType->setEnabled(false);
    showLabelled(form.lbUserUnit, form.edtUserUnit, fullName);
    showLabelled(form.lbUserSport, form.edtUserSport, shortName);
    form.edtUserSport->setPlaceholderText(QString::fromUtf8(prompt));
    // Makes btnUserRegClick send the content of edtUserSport as "shortname" with mode 1, not as
    // "sport" with mode 0.
    form.RegShortName = 1;
}

// lbCreditNo and edtCreditNo lie on Reg_Layout itself, over a row that the
// panel's grid keeps free for them above the buttons while they are shown.
class CreditRowPlace : public QObject {
public:
    // The slot is the QObject parent, so this helper is deleted together with it and needs no
    // other owner. It filters two widgets: the slot for its geometry and the field for its
    // visibility.
    CreditRowPlace(QWidget* slot, QLabel* label, QLineEdit* field)
        : QObject(slot), slot(slot), label(label), field(field)
    {
        slot->installEventFilter(this);
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The grid moves and resizes the slot like any other cell, and the label and field follow,
        // as no layout manages them.
        if (watched == slot && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        else if (watched == field && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            slot->setVisible(!field->isHidden());
        // The filter only observes. Passing the event to the base class, which does not consume
        // it, lets the widgets still handle it themselves.
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        // mapTo needs an ancestor of the slot as its target. This holds because the label's
        // parent, Reg_Layout, also contains the panel in which the slot lies.
        const QPoint at = slot->mapTo(label->parentWidget(), QPoint(0, 0));
        const int labelWidth = label->sizeHint().width();
        label->setGeometry(at.x(), at.y(), labelWidth, slot->height());
        // The field takes what the label leaves, less a gap of 6. With a slot 400 wide and a label
        // 100 wide, the field starts 106 from the slot's left edge and is 294 wide, so both end at
        // the same right edge.
        field->setGeometry(at.x() + labelWidth + 6, at.y(), slot->width() - labelWidth - 6, slot->height());
        label->raise();
        field->raise();
    }

    QWidget* slot;
    QLabel* label;
    QLineEdit* field;
};

}  // namespace

void TLoginForm::createRegistrationControls()
{
    Reg_Layout->setAutoFillBackground(true);
    Reg_Layout->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(Reg_Layout);
    plUserReg = named(new QFrame(Reg_Layout), "plUserReg");
    outer->addWidget(plUserReg);

    // The person on the left, the account on the right; the organisation key
    // and its rule, the credit code and the buttons across the whole width.
    auto* grid = new QGridLayout(plUserReg);
    // Seven columns: 0 to 2 for the person, 3 as a gap of at least 16 pixels, 4 to 6 for the
    // account. Extra width goes to columns 1 and 5 in the ratio 3 to 4.
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 4);
    // The references let one call fill both form members. The field starts one column right of its
    // label and spans two columns by default; the verify code row passes 1 to leave column 2 for
    // its button, and the keyword row passes 6 to reach the right edge.
    auto addRow = [&](QLabel*& label, const char* labelName, const char* text, QLineEdit*& field,
                      const char* fieldName, int row, int column, int span = 2) {
        label = named(new QLabel(QString::fromUtf8(text), plUserReg), labelName);
        field = named(new QLineEdit(plUserReg), fieldName);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1, 1, span);
    };
    addRow(Label3, "Label3", "手机号", edtUserID, "edtUserID", 0, 0);
    addRow(Label1, "Label1", "手机验证码", edtVerifyCode, "edtVerifyCode", 1, 0, 1);
    btnVerifyCode = named(new QPushButton(QStringLiteral("获取验证码"), plUserReg), "btnVerifyCode");
    grid->addWidget(btnVerifyCode, 1, 2);
    addRow(Label4, "Label4", "用户姓名", edtUserName, "edtUserName", 2, 0);
    addRow(Label12, "Label12", "身份证号", edtIDCard, "edtIDCard", 3, 0);
    addRow(Label5, "Label5", "用户密码", edtPassWord, "edtPassWord", 4, 0);
    addRow(Label6, "Label6", "重复用户密码", edtPassWord2, "edtPassWord2", 5, 0);
    edtPassWord->setEchoMode(QLineEdit::Password);
    edtPassWord2->setEchoMode(QLineEdit::Password);

    Label11 = named(new QLabel(QStringLiteral("选择用户类别"), plUserReg), "Label11");
    cmbStaffType = named(new QComboBox(plUserReg), "cmbStaffType");
    cmbStaffType->addItems({QStringLiteral("机构管理用户"), QStringLiteral("申报单位用户"),
                            QStringLiteral("体校（基地）用户"), QStringLiteral("参赛单位用户"),
                            QStringLiteral("教练用户"), QStringLiteral("注册裁判用户"), QStringLiteral("家长用户"),
                            QStringLiteral("县区二级申报用户"), QStringLiteral("裁判管理用户")});
    // Filling an empty combo box selects its first item. The selection is removed here, before the
    // signal is connected, so the change handler does not run during construction.
    cmbStaffType->setCurrentIndex(-1);
    grid->addWidget(Label11, 0, 4);
    grid->addWidget(cmbStaffType, 0, 5, 1, 2);
    addRow(lbUserUnit, "lbUserUnit", "用户单位", edtUserUnit, "edtUserUnit", 1, 4);
    addRow(lbUserSport, "lbUserSport", "用户项目", edtUserSport, "edtUserSport", 2, 4);

    addRow(lbOrgKey, "lbOrgKey", "管理机构关键字", edtOrgKey1, "edtOrgKey1", 6, 0, 6);
    // lbOrgKeyRule is used here without being created, so it has to exist before this method runs.
    // Adding it to the grid makes it a child of plUserReg.
    lbOrgKeyRule->setWordWrap(true);
    lbOrgKeyRule->setStyleSheet(QStringLiteral("color: #555;"));
    grid->addWidget(lbOrgKeyRule, 7, 0, 1, 7);

    lbCreditNo = named(new QLabel(QStringLiteral("单位统一社会信用代码"), Reg_Layout), "lbCreditNo");
    edtCreditNo = named(new QLineEdit(Reg_Layout), "edtCreditNo");
    auto* creditSlot = new QWidget(plUserReg);
    // An empty widget has no height of its own, so it borrows the field's preferred one; the grid
    // row is then just tall enough for the code field laid over it.
    creditSlot->setFixedHeight(edtCreditNo->sizeHint().height());
    grid->addWidget(creditSlot, 8, 0, 1, 7);
    // Has to be installed before the hide loop below. Hiding edtCreditNo there sends the event
    // that makes the filter hide the slot too, so the reserved row starts out collapsed.
    new CreditRowPlace(creditSlot, lbCreditNo, edtCreditNo);

    auto* buttons = new QHBoxLayout;
    btnUserReg = named(new QPushButton(QStringLiteral("提交资料注册新用户"), plUserReg), "btnUserReg");
    btnCancelReg = named(new QPushButton(QStringLiteral("退出"), plUserReg), "btnCancelReg");
    buttons->addWidget(btnUserReg);
    buttons->addWidget(btnCancelReg);
    grid->addLayout(buttons, 9, 0, 1, 7);
    // An empty last row takes the spare height, which keeps the rows above it together at the top.
    grid->setRowStretch(10, 1);

    // The casts give the list a single element type, without which the loop could not deduce it
    // from mixed label and line edit pointers.
    for (QWidget* w : {static_cast<QWidget*>(lbUserUnit), static_cast<QWidget*>(edtUserUnit),
                       static_cast<QWidget*>(lbUserSport), static_cast<QWidget*>(edtUserSport),
                       static_cast<QWidget*>(lbCreditNo), static_cast<QWidget*>(edtCreditNo)})
        w->hide();

    // Tab follows the Enter keys' order.
    QWidget* const chain[] = {edtUserID, edtVerifyCode, btnVerifyCode, edtUserName, edtIDCard, edtPassWord,
                              edtPassWord2, edtOrgKey1, cmbStaffType, edtUserUnit, edtUserSport, edtCreditNo,
                              btnUserReg, btnCancelReg};
    // Each call links one neighbouring pair, front to back, so 14 widgets take 13 calls. Fields
    // hidden for the chosen type may stay in the chain, as Tab passes over hidden widgets.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(cmbStaffType, &QComboBox::currentIndexChanged, this, &TLoginForm::cmbStaffTypeChange);
    connect(btnVerifyCode, &QPushButton::clicked, this, &TLoginForm::btnVerifyCodeClick);
    connect(btnUserReg, &QPushButton::clicked, this, &TLoginForm::btnUserRegClick);
    connect(btnCancelReg, &QPushButton::clicked, this, &TLoginForm::btnCancelRegClick);
    const std::pair<QLineEdit*, void (TLoginForm::*)(int)> keyUps[] = {
        {edtUserID, &TLoginForm::edtUserIDKeyUp},       {edtVerifyCode, &TLoginForm::edtVerifyCodeKeyUp},
        {edtUserName, &TLoginForm::edtUserNameKeyUp},   {edtIDCard, &TLoginForm::edtIDCardKeyUp},
        {edtPassWord, &TLoginForm::edtPassWordKeyUp},   {edtPassWord2, &TLoginForm::edtPassWord2KeyUp},
        {edtOrgKey1, &TLoginForm::edtOrgKey1KeyUp},     {edtUserUnit, &TLoginForm::edtUserUnitKeyUp},
        {edtUserSport, &TLoginForm::edtUserUnitKeyUp},  {edtCreditNo, &TLoginForm::edtUserUnitKeyUp},
    };
    // The copy in the capture list is needed because a structured binding cannot be captured by
    // its plain name before C++20.
    for (const auto& [field, handler] : keyUps)
        new KeyUpRelay(field, [this, handler = handler](int key) { (this->*handler)(key); });
}

void TLoginForm::lbRegNewClick()
{
    openRegistration(*this);
    // Moving to -1 makes the handler reset the type and return early, and no signal comes at all
    // if the index was -1 already. The optional fields are hidden by openRegistration, not by this
    // call.
    cmbStaffType->setCurrentIndex(-1);
    RegUserType = 0;
    cmbStaffType->setEnabled(true);
    lbUserUnit->setText(QStringLiteral("单位名称"));
    lbUserUnit->hide();
    lbUserSport->setText(QStringLiteral("用户项目"));
    lbUserSport->hide();
    edtUserSport->setPlaceholderText(QStringLiteral("输入注册项目"));
    btnVerifyCode->setEnabled(true);
    RegShortName = 0;
    edtUserID->setFocus();
}

void TLoginForm::lbRegUnitClick()
{
    // The item leads to the row with type 24 and power 2, which also brings up the credit code
    // row.
    openNamedVariant(*this, QStringLiteral("参赛单位用户"), "参赛单位全称", "参赛单位简称", "作为用户申报单位关键字");
    edtUserID->setFocus();
}

void TLoginForm::lbRegSchoolClick()
{
    openNamedVariant(*this, QStringLiteral("体校（基地）用户"), "体校全称", "体校简称", "作为体校关键字");
    // The applicant learns here which keyword names the managing organisation.
    const auto hint = [](const char* key) { return DeploySettings::Value(QStringLiteral("Login"), QString::fromLatin1(key)); };
    // For the city the example name is itself the keyword, so HintCityExample appears twice. The
    // centre is entered under a different word, which is why it has a separate key setting.
    edtOrgKey1->setToolTip(QStringLiteral("如：") + hint("HintCityExample") + QStringLiteral("体育局，输入 ") +
                           hint("HintCityExample") + QStringLiteral("；") + hint("HintCentreExample") +
                           QStringLiteral("，输入 ") + hint("HintCentreKey"));
    edtUserID->setFocus();
}

void TLoginForm::cmbStaffTypeChange()
{
    if (cmbStaffType->currentIndex() < 0) {
        RegUserType = 0;
        return;
    }
    // Hidden first for whatever type was chosen before, then shown again below if the new row asks
    // for it.
    lbCreditNo->hide();
    edtCreditNo->hide();
    const StaffTypeRow* row = staffTypeRow(cmbStaffType->currentText());
    RegUserType = row ? row->type : 0;
    RegPowerCode = row ? row->power : 0;
    // Both fields change meaning with the type, so text typed for the previous type must not be
    // submitted under the new label.
    edtUserUnit->clear();
    edtUserSport->clear();
    showLabelled(lbUserUnit, edtUserUnit, row ? row->unitText : nullptr);
    showLabelled(lbUserSport, edtUserSport, row ? row->sportText : nullptr);
    edtIDCard->setEnabled(row != nullptr);
    if (row && row->creditNo) {
        lbCreditNo->show();
        edtCreditNo->show();
        edtCreditNo->clear();
    }
}

void TLoginForm::btnVerifyCodeClick()
{
    const QString mobile = edtUserID->text().trimmed();
    if (mobile.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入手机号码"));
        return;
    }
    // A result of 0 means the code was requested, and the button goes off to prevent repeated
    // requests. lbRegNewClick and a failed registration call turn it on again.
    if (DM->RequestSmsCode(mobile) == 0)
        btnVerifyCode->setEnabled(false);
}

void TLoginForm::btnUserRegClick()
{
    plMsg->hide();
    const QString mobile = edtUserID->text().trimmed();
    const QString code = edtVerifyCode->text().trimmed();
    const QString name = edtUserName->text().trimmed();
    const QString password = edtPassWord->text().trimmed();
    const QString password2 = edtPassWord2->text().trimmed();
    const QString orgKey = edtOrgKey1->text().trimmed();
    const QString idCard = edtIDCard->text().trimmed();
    const QString unit = edtUserUnit->text().trimmed();
    const QString sport = edtUserSport->text().trimmed();
    const bool fixedOrg = !DM->StartOrgId.isEmpty();
    const int type = RegUserType;

    QString strengthMessage;
    // All conditions are evaluated while the table is built; the loop then reports just the first
    // that fails, so the row order is the order in which the user is led through the form. Type 23
    // with an empty sport, for example, gets the coaching message, while type 22 needs neither
    // unit nor sport.
    const struct Check {
        bool fails;
        QString message;
        QLineEdit* focus;
    } checks[] = {
        {mobile.isEmpty(), QStringLiteral("请输入用户手机号码！"), edtUserID},
        {code.isEmpty(), QStringLiteral("请输入手机验证码！"), edtVerifyCode},
        {name.isEmpty(), QStringLiteral("请输入用户姓名！"), edtUserName},
        {password.isEmpty(), QStringLiteral("请输入用户登录密码！"), edtPassWord},
        {password2.isEmpty(), QStringLiteral("请重复输入用户登录密码！"), edtPassWord2},
        {password != password2, QStringLiteral("两次输入的用户密码不一致，请重新输入！"), edtPassWord},
        {orgKey.isEmpty() && !fixedOrg, QStringLiteral("请输入赛事机构关键字！"), edtOrgKey1},
        {type != 0 && idCard.isEmpty(), QStringLiteral("请输入身份证号！"), edtIDCard},
        {type == 23 && sport.isEmpty(), QStringLiteral("请输入执教项目！"), edtUserSport},
        {type == 27 && sport.isEmpty(), QStringLiteral("请输入执裁项目！"), edtUserSport},
        {(type == 20 || type == 24) && unit.isEmpty(), QStringLiteral("请输入单位名称！"), edtUserUnit},
        {type == 34 && unit.isEmpty(), QStringLiteral("请输入所属单位名称！"), edtUserUnit},
        {type == 34 && sport.isEmpty(), QStringLiteral("请输入二级单位名称！"), edtUserSport},
    };
    for (const Check& c : checks) {
        if (c.fails) {
            DialogService::ShowMessage(c.message);
            c.focus->setFocus();
            return;
        }
    }
    // Runs after the table so that an empty or mistyped password gets its simpler message first.
    // Any result other than 0 refuses the password.
    if (TDM::CheckPasswordStrength(password, strengthMessage) != 0) {
        DialogService::ShowMessage(strengthMessage);
        edtPassWord->setFocus();
        return;
    }

    JsonValue request = JsonValue::object();
    request.add("userid", TDM::EncodeBase64Text(mobile));
    request.add("username", name);
    request.add("verifycode", TDM::EncodeBase64Text(code));
    request.add("password", TInterfaceFunc::Md5Hex(password, true));
    // The user service's administrator account is a deployment setting.
    request.add("adminuserid", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("UserId")));
    request.add("adminpassword", DeploySettings::Value(QStringLiteral("Admin"), QStringLiteral("Password")));
    if (fixedOrg) {
        request.add("orgid", DM->StartOrgId);
    } else {
        request.add("orgid", "");
        request.add("orgkey1", orgKey);
        request.add("orgkey2", "");
    }
    request.add("passmode", "7");
    request.add("stafftype", QString::number(type));
    request.add("unit", unit);
    request.add("idcard", idCard);
    request.add("power", QString::number(RegPowerCode));
    // One input serves two purposes. The unit and school links send it as "shortname" with mode 1;
    // a coach registering through the general link sends it as "sport" with mode 0.
    request.add(RegShortName == 1 ? "shortname" : "sport", sport);
    request.add("mode", RegShortName == 1 ? "1" : "0");
    // isHidden reads the field's own state, set by the type handler, and does not depend on
    // whether the panel around it is on screen.
    if (!edtCreditNo->isHidden())
        request.add("creditno", edtCreditNo->text().trimmed());
    request.add("functitle", "userreg");

    if (!DM->CallPlatform(QStringLiteral("Interface_User_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        // The panel stays open with the other entries intact. The code is dropped and the button
        // released so the user can request a fresh one and submit again.
        edtVerifyCode->clear();
        btnVerifyCode->setEnabled(true);
        return;
    }
    // The login form comes back when the panel goes, so it can take the focus.
    Reg_Layout->hide();
    edtuser->setEditText(mobile);
    edtpwd->clear();
    edtpwd->setFocus();
}

void TLoginForm::btnCancelRegClick()
{
    Reg_Layout->hide();
    edtuser->setFocus();
}

// Enter leads from field to field: number, code, name, ID card, password, repeated password,
// keyword. Other keys are ignored here.
void TLoginForm::edtUserIDKeyUp(int key)
{
    if (isEnterKey(key))
        edtVerifyCode->setFocus();
}

void TLoginForm::edtVerifyCodeKeyUp(int key)
{
    if (isEnterKey(key))
        edtUserName->setFocus();
}

void TLoginForm::edtUserNameKeyUp(int key)
{
    if (isEnterKey(key))
        edtIDCard->setFocus();
}

void TLoginForm::edtIDCardKeyUp(int key)
{
    if (isEnterKey(key))
        edtPassWord->setFocus();
}

void TLoginForm::edtPassWordKeyUp(int key)
{
    if (isEnterKey(key))
        edtPassWord2->setFocus();
}

void TLoginForm::edtPassWord2KeyUp(int key)
{
    if (isEnterKey(key))
        edtOrgKey1->setFocus();
}

void TLoginForm::edtOrgKey1KeyUp(int key)
{
    if (!isEnterKey(key))
        return;
    // Goes by the fields the chosen type shows. Types 22 and 29 show neither, so Enter in the
    // keyword field submits at once.
    if (!edtUserSport->isHidden())
        edtUserSport->setFocus();
    else if (!edtUserUnit->isHidden())
        edtUserUnit->setFocus();
    else
        btnUserRegClick();
}

// Shared by the unit, sport and credit code fields through the table in
// createRegistrationControls; Enter in any of them submits.
void TLoginForm::edtUserUnitKeyUp(int key)
{
    if (isEnterKey(key))
        btnUserRegClick();
}
