// The user centre's role panels and its registration, link, school, key and
// password panels.
#include "UForm_Personal.h"

#include "FormHelpers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct RoleButton {
    const char* name;
    const char* text;
    void (*action)(TFrmPersonal*);  // nullptr: the button has no action
};

QWidget* rolePanel(QWidget* parent, QBoxLayout* layout, const char* name, std::initializer_list<RoleButton> buttons,
                   TFrmPersonal* page)
{
    auto* panel = named(new QWidget(parent), name);
    auto* panelLayout = new QVBoxLayout(panel);
    for (const RoleButton& b : buttons) {
        auto* button = named(new QPushButton(QString::fromUtf8(b.text), panel), b.name);
        panelLayout->addWidget(button);
        if (b.action)
            QObject::connect(button, &QPushButton::clicked, page, [page, action = b.action] { action(page); });
    }
    layout->addWidget(panel);
    return panel;
}

QLineEdit* formField(QWidget* parent, QFormLayout* form, const char* name, const char* label, bool masked = false)
{
    auto* edit = named(new QLineEdit(parent), name);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    form->addRow(QString::fromUtf8(label), edit);
    return edit;
}

QComboBox* formChoice(QWidget* parent, QFormLayout* form, const char* name, const char* label, bool editable = false)
{
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(editable);
    form->addRow(QString::fromUtf8(label), box);
    return box;
}

QPushButton* closeButton(QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* button = named(new QPushButton(parent), name);
    button->setFlat(true);
    layout->addWidget(button, 0, Qt::AlignRight);
    return button;
}

// Enter moves the focus on.
void enterMovesTo(QWidget* from, std::function<QWidget*()> next)
{
    new KeyUpRelay(from, [next = std::move(next)](int key) {
        if (!isEnterKey(key))
            return;
        if (QWidget* target = next())
            target->setFocus();
    });
}

}  // namespace

void TFrmPersonal::createRolePanels(QBoxLayout* layout)
{
    QWidget* parent = plPersonal;
    plCommon = rolePanel(parent, layout, "plCommon",
                         {{"btnManageLink", "关联已登记机构管理用户", [](TFrmPersonal* p) { p->ShowLinkPanel(22, false); }},
                          {"btnAthleteLink", "关联已登记运动员", [](TFrmPersonal* p) { p->ShowLinkPanel(21, false); }},
                          {"btnCoachLink", "关联已登记教练员", [](TFrmPersonal* p) { p->ShowLinkPanel(23, false); }},
                          {"btnManageUser", "申请为机构管理用户", [](TFrmPersonal* p) { p->StartRoleRegistration(22); }},
                          {"btnCoachUser", "申请成为教练用户", [](TFrmPersonal* p) { p->StartRoleRegistration(23); }},
                          {"btnSchoolUser", "申请成为体校管理用户", [](TFrmPersonal* p) { p->StartRoleRegistration(30); }},
                          {"btnDeclareUser", "申请成为申报单位用户", [](TFrmPersonal* p) { p->StartRoleRegistration(20); }},
                          {"btnSchoolLink", "关联已登记体校管理用户", [](TFrmPersonal* p) { p->ShowLinkPanel(30, false); }},
                          {"btnDeclareLink", "关联已登记申报单位用户", [](TFrmPersonal* p) { p->ShowLinkPanel(20, false); }},
                          {"btnTechnicalUser", "申请成为科研人员用户", [](TFrmPersonal* p) { p->StartRoleRegistration(25); }}},
                         this);
    plCoach = rolePanel(parent, layout, "plCoach",
                        {{"bttnCoachQuery", "查看教练本人资料 ", [](TFrmPersonal* p) { p->ShowOwnRecord(23); }},
                         {"btnCaochAthlete", "关联的非注册运动员", nullptr},
                         {"btnCoachConfirm", "教练员年度确认申报", nullptr},
                         {"btnCoachEnroll", "教练员注册申报", nullptr},
                         {"btnCoachCancel", "取消教练用户", [](TFrmPersonal* p) { p->ShowLinkPanel(23, true); }},
                         {"btnAthleteLink2", "关联已登记运动员", [](TFrmPersonal* p) { p->ShowLinkPanel(21, false); }},
                         {"btnAthleteUnlink", "解除运动员关联", [](TFrmPersonal* p) { p->ShowLinkPanel(21, true); }},
                         {"btnAthleteSchool", "体校运动员管理", nullptr},
                         {"btnAthleteReg", "注册运动员管理", nullptr}},
                        this);
    plManage = rolePanel(parent, layout, "plManage",
                         {{"btnManageQuery", "查看用户本人资料 ", [](TFrmPersonal* p) { p->ShowOwnRecord(22); }},
                          {"btnManageCancel", "取消机构管理用户", [](TFrmPersonal* p) { p->ShowLinkPanel(22, true); }},
                          {"btnApproveAthlete", "查询注册运动员资料", nullptr},
                          {"btnApproveCoach", "注册教练员审核管理", nullptr},
                          {"btnApproveSchool", "体校管理用户审核管理", nullptr},
                          {"btnApproveManage", "机构操作用户审核管理", nullptr},
                          {"btnApproveDeclare", "申报单位用户审核管理", nullptr},
                          {"btnParaOrg", "注册机构参数管理", nullptr}},
                         this);
    plSportsSchool = rolePanel(parent, layout, "plSportsSchool",
                               {{"btnQuerySchool", "查看用户本人资料 ", [](TFrmPersonal* p) { p->ShowOwnRecord(30); }},
                                {"btnSchoolCancel", "取消体校管理用户", [](TFrmPersonal* p) { p->ShowLinkPanel(30, true); }},
                                {"btnQueryAthlete_School", "体校运动员管理", nullptr},
                                {"btnQueryCoach_School", "教练员注册查询", nullptr},
                                {"btnApproveAthleteSchool", "待审核的运动员资料", nullptr},
                                {"btnApproveCoachSchool", "审核教练用户", nullptr},
                                {"btnApproveUserSchool", "审核体校管理用户", nullptr},
                                {"btnQueryUserSchool", "体校操作用户管理", nullptr},
                                {"btnParaSchool", "体校参数设置管理", nullptr}},
                               this);
    plDeclare = rolePanel(parent, layout, "plDeclare",
                          {{"btnDeclareQuery", "查看用户本人资料 ", [](TFrmPersonal* p) { p->ShowOwnRecord(20); }},
                           {"btnDeclareCancel", "取消注册申报用户", [](TFrmPersonal* p) { p->ShowLinkPanel(20, true); }},
                           {"btnQueryAthlete_Declare", "查询注册运动员资料", nullptr},
                           {"btnQueryCoach_Declare", "查询注册教练员资料", nullptr},
                           {"btnUser_Declare", "查询本单位申报用户", nullptr}},
                          this);
    plAthlete = rolePanel(parent, layout, "plAthlete",
                          {{"btnAthleteQuery", "查询运动员资料 ", nullptr},
                           {"btnAthleteCancel", "取消运动员用户", [](TFrmPersonal* p) { p->ShowLinkPanel(21, true); }}},
                          this);
    plPublic = rolePanel(parent, layout, "plPublic",
                         {{"btnFuncUserReg", "登记成为实名功能用户", [](TFrmPersonal* p) { p->btnFuncUserRegClick(); }},
                          {"btnFuncUserLink", "关联已登记的功能用户", [](TFrmPersonal* p) { p->btnFuncUserLinkClick(); }},
                          {"btnFuncUserCancel", "注销已登记的功能用户", [](TFrmPersonal* p) { p->btnFuncUserCancelClick(); }},
                          {"btnFuncUserInfo", "查看功能用户资料", [](TFrmPersonal* p) { p->btnFuncUserInfoClick(); }},
                          {"btnCoachReg", "教练员注册登记", nullptr},
                          {"btnJudgeReg", "裁判员注册登记", nullptr},
                          {"btnCoachAthleteLink", "关联已登记运动员", [](TFrmPersonal* p) { p->ShowLinkPanel(21, false); }},
                          {"btnCoachAthleteUnlink", "解除运动员关联", [](TFrmPersonal* p) { p->ShowLinkPanel(21, true); }},
                          {"btnCoachAthletes", "查询已关联的运动员", nullptr},
                          {"btnChangeSchool", "转换为传统校管理员", [](TFrmPersonal* p) { p->btnChangeSchoolClick(); }},
                          {"btnCoachQuery", "教练员注册查询申报", nullptr},
                          {"btnJudgeQuery", "裁判员注册查询申报", nullptr}},
                         this);
    plPublic->findChild<QPushButton*>(QStringLiteral("btnCoachQuery"))->hide();
    plPublic->findChild<QPushButton*>(QStringLiteral("btnJudgeQuery"))->hide();
}

void TFrmPersonal::createRegistrationPanel(QBoxLayout* layout)
{
    Coach_Layout = named(new QWidget(plPersonal), "Coach_Layout");
    auto* panel = new QVBoxLayout(Coach_Layout);
    btnClose = closeButton(Coach_Layout, panel, "btnClose");
    auto* roleForm = new QFormLayout;
    cmbUserFlag = formChoice(Coach_Layout, roleForm, "cmbUserFlag", "选择用户类别");
    panel->addLayout(roleForm);
    plCoach_Info = named(new QWidget(Coach_Layout), "plCoach_Info");
    auto* form = new QFormLayout(plCoach_Info);
    cmbUnit_Staff = formChoice(plCoach_Info, form, "cmbUnit_Staff", "注册单位", true);
    cmbSport_Staff = formChoice(plCoach_Info, form, "cmbSport_Staff", "注册项目");
    edtName_Staff = formField(plCoach_Info, form, "edtName_Staff", "姓    名");
    edtIDCard_Staff = formField(plCoach_Info, form, "edtIDCard_Staff", "身份证号");
    edtDept_Staff = formField(plCoach_Info, form, "edtDept_Staff", "工作单位或部门");
    edtTele_Staff = formField(plCoach_Info, form, "edtTele_Staff", "电话或手机");
    edtPassword_Staff = formField(plCoach_Info, form, "edtPassword_Staff", "关联密码", true);
    cmbUserPower_Staff = formChoice(plCoach_Info, form, "cmbUserPower_Staff", "用户权限");
    lbStatus_Staff = named(new QLabel(plCoach_Info), "lbStatus_Staff");
    form->addRow(lbStatus_Staff);
    btnSave_Coach = named(new QPushButton(QStringLiteral("保存资料"), plCoach_Info), "btnSave_Coach");
    form->addRow(btnSave_Coach);
    panel->addWidget(plCoach_Info);
    panel->addStretch();
    layout->addWidget(Coach_Layout);

    enterMovesTo(edtName_Staff, [this] { return edtIDCard_Staff; });
    enterMovesTo(edtIDCard_Staff, [this] { return edtDept_Staff; });
    enterMovesTo(edtDept_Staff, [this] { return edtTele_Staff; });
    enterMovesTo(edtTele_Staff, [this] { return edtPassword_Staff; });
    enterMovesTo(edtPassword_Staff, [this] { return cmbUserPower_Staff; });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnSave_Coach, &QPushButton::clicked, this, [this] { btnSave_CoachClick(); });
    connect(cmbUserFlag, &QComboBox::currentIndexChanged, this, [this] { cmbUserFlagChange(); });
}

void TFrmPersonal::createLinkPanel(QBoxLayout* layout)
{
    Link_Layout = named(new QWidget(plPersonal), "Link_Layout");
    auto* panel = new QVBoxLayout(Link_Layout);
    btnStopLink = closeButton(Link_Layout, panel, "btnStopLink");
    auto* roleForm = new QFormLayout;
    cmbUserFlag1 = formChoice(Link_Layout, roleForm, "cmbUserFlag1", "选择用户类别");
    panel->addLayout(roleForm);
    plLink = named(new QWidget(Link_Layout), "plLink");
    auto* linkLayout = new QVBoxLayout(plLink);
    linkLayout->addWidget(new QLabel(QStringLiteral("输入身份验证信息"), plLink));
    auto* form = new QFormLayout;
    edtName_Link = formField(plLink, form, "edtName_Link", "姓    名");
    edtIDCard_Link = formField(plLink, form, "edtIDCard_Link", "身份证号");
    lbPassword = named(new QLabel(QStringLiteral("关联密码"), plLink), "lbPassword");
    edtPassword_Link = named(new QLineEdit(plLink), "edtPassword_Link");
    edtPassword_Link->setEchoMode(QLineEdit::Password);
    form->addRow(lbPassword, edtPassword_Link);
    linkLayout->addLayout(form);
    btnStaff_Link = named(new QPushButton(QStringLiteral("验证身份信息并关联"), plLink), "btnStaff_Link");
    btnStaff_Unlink = named(new QPushButton(QStringLiteral("验证身份信息并解除关联"), plLink), "btnStaff_Unlink");
    linkLayout->addWidget(btnStaff_Link);
    linkLayout->addWidget(btnStaff_Unlink);
    panel->addWidget(plLink);
    panel->addStretch();
    layout->addWidget(Link_Layout);

    enterMovesTo(edtName_Link, [this] { return edtIDCard_Link; });
    enterMovesTo(edtIDCard_Link, [this] { return edtPassword_Link; });
    enterMovesTo(edtPassword_Link, [this] {
        return btnStaff_Link->isHidden() ? static_cast<QWidget*>(btnStaff_Unlink) : btnStaff_Link;
    });
    connect(btnStopLink, &QPushButton::clicked, this, [this] { btnStopLinkClick(); });
    connect(btnStaff_Link, &QPushButton::clicked, this, [this] { btnStaff_LinkClick(); });
    connect(btnStaff_Unlink, &QPushButton::clicked, this, [this] { btnStaff_UnlinkClick(); });
    connect(cmbUserFlag1, &QComboBox::currentIndexChanged, this, [this] { cmbUserFlag1Change(); });
}

void TFrmPersonal::createAccountPanels(QBoxLayout* layout)
{
    School_Layout = named(new QWidget(plPersonal), "School_Layout");
    {
        auto* panel = new QVBoxLayout(School_Layout);
        btnStopLinkSchool = closeButton(School_Layout, panel, "btnStopLinkSchool");
        panel->addWidget(new QLabel(QStringLiteral("关联到注册体校"), School_Layout));
        auto* form = new QFormLayout;
        edtKey = formField(School_Layout, form, "edtKey", "输入查询关键字");
        btnGetSchoolList = named(new QPushButton(QStringLiteral("获取体校列表"), School_Layout), "btnGetSchoolList");
        form->addRow(btnGetSchoolList);
        cmbSchoolList = formChoice(School_Layout, form, "cmbSchoolList", "选择体校名称");
        edtSchoolPass = formField(School_Layout, form, "edtSchoolPass", "输入关联密码", true);
        cmbUserPower = formChoice(School_Layout, form, "cmbUserPower", "选择用户类别");
        panel->addLayout(form);
        btnSchoolLinkGo = named(new QPushButton(QStringLiteral("验证体校信息并关联"), School_Layout), "btnSchoolLinkGo");
        panel->addWidget(btnSchoolLinkGo);
        panel->addStretch();
    }
    School_Layout->hide();
    layout->addWidget(School_Layout);

    UserKey_Layout = named(new QWidget(plPersonal), "UserKey_Layout");
    {
        auto* panel = new QVBoxLayout(UserKey_Layout);
        btnStopIkey = closeButton(UserKey_Layout, panel, "btnStopIkey");
        panel->addWidget(new QLabel(QStringLiteral("关联旧版用户密钥"), UserKey_Layout));
        auto* form = new QFormLayout;
        edtKeyUser = formField(UserKey_Layout, form, "edtKeyUser", "密钥用户名称");
        edtKeyPassword = formField(UserKey_Layout, form, "edtKeyPassword", "输入密钥密码", true);
        panel->addLayout(form);
        btnReadKey = named(new QPushButton(QStringLiteral("读取密钥信息"), UserKey_Layout), "btnReadKey");
        btnUserKeyLinkGo = named(new QPushButton(QStringLiteral("验证密钥信息并关联"), UserKey_Layout), "btnUserKeyLinkGo");
        panel->addWidget(btnReadKey);
        panel->addWidget(btnUserKeyLinkGo);
        panel->addStretch();
    }
    UserKey_Layout->hide();
    layout->addWidget(UserKey_Layout);

    ChangePass_Layout = named(new QWidget(plPersonal), "ChangePass_Layout");
    {
        auto* panel = new QVBoxLayout(ChangePass_Layout);
        btnClosePass = closeButton(ChangePass_Layout, panel, "btnClosePass");
        panel->addWidget(new QLabel(QStringLiteral("输入用户密码信息"), ChangePass_Layout));
        auto* form = new QFormLayout;
        edtPassword_Old = formField(ChangePass_Layout, form, "edtPassword_Old", "原密码", true);
        edtPassword_New = formField(ChangePass_Layout, form, "edtPassword_New", "新密码", true);
        edtPassword_New2 = formField(ChangePass_Layout, form, "edtPassword_New2", "确认新密码", true);
        panel->addLayout(form);
        btnChangePassGo = named(new QPushButton(QStringLiteral("确认修改密码"), ChangePass_Layout), "btnChangePassGo");
        panel->addWidget(btnChangePassGo);
        panel->addStretch();
    }
    layout->addWidget(ChangePass_Layout);

    connect(btnGetSchoolList, &QPushButton::clicked, this, [this] { btnGetSchoolListClick(); });
    for (QLineEdit* edit : {edtKey, edtKeyUser}) {
        new KeyUpRelay(edit, [this](int key) {
            if (isEnterKey(key))
                btnGetSchoolListClick();
        });
    }
    connect(cmbSchoolList, &QComboBox::currentIndexChanged, this, [this] { cmbSchoolListChange(); });
    connect(btnSchoolLinkGo, &QPushButton::clicked, this, [this] { btnSchoolLinkGoClick(); });
    connect(btnStopLinkSchool, &QPushButton::clicked, this, [this] { btnStopLinkSchoolClick(); });
    connect(edtKeyPassword, &QLineEdit::textEdited, this, [this] {
        if (!btnUserKeyLinkGo->isEnabled())
            btnUserKeyLinkGo->setEnabled(true);
    });
    connect(btnUserKeyLinkGo, &QPushButton::clicked, this, [this] { btnUserKeyLinkGoClick(); });
    connect(btnStopIkey, &QPushButton::clicked, this, [this] { btnStopIkeyClick(); });

    enterMovesTo(edtPassword_Old, [this] { return edtPassword_New; });
    enterMovesTo(edtPassword_New, [this] { return edtPassword_New2; });
    enterMovesTo(edtPassword_New2, [this]() -> QWidget* {
        const bool ready = !edtPassword_New->text().isEmpty() && edtPassword_New->text() == edtPassword_New2->text();
        return ready ? btnChangePassGo : nullptr;
    });
    connect(edtPassword_New, &QLineEdit::textChanged, this, [this] { edtPassword_NewChange(); });
    connect(edtPassword_New2, &QLineEdit::textChanged, this, [this] { edtPassword_NewChange(); });
    connect(btnChangePassGo, &QPushButton::clicked, this, [this] { btnChangePassGoClick(); });
    connect(btnClosePass, &QPushButton::clicked, this, [this] { btnClosePassClick(); });
}
