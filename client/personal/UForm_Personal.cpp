#include "UForm_Personal.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"
#include "PageFrame.h"
#include "UForm_Result.h"
#include "ULogin.h"
#include "Frame_ImageProcess.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

TFrmPersonal* FrmPersonal = nullptr;

namespace {

// Used when the settings file names no keywords of its own.
const QStringList kDefaultOrgKeywords = {QStringLiteral("体育"), QStringLiteral("广州"), QStringLiteral("深圳"),
                                         QStringLiteral("佛山"), QStringLiteral("东莞"), QStringLiteral("中山"),
                                         QStringLiteral("游泳"), QStringLiteral("田径")};

QStringList presetOrgKeywords()
{
    const QString configured = DeploySettings::Value(QStringLiteral("Personal"), QStringLiteral("OrgKeywords"));
    QStringList words;
    for (const QString& word : configured.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!word.trimmed().isEmpty())
            words.append(word.trimmed());
    }
    return words.isEmpty() ? kDefaultOrgKeywords : words;
}

void sizeInnerPanel(QScrollArea* box, QWidget* inner)
{
    if (!box || !inner)
        return;
    const int height = box->height() < 600 ? 600 : box->height() - 1;
    inner->resize(box->viewport()->width(), height);
}

}  // namespace

TFrmPersonal::TFrmPersonal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPersonal"));
    setWindowTitle(QStringLiteral("个人中心"));
    createControls();
    FormCreate();
}

TFrmPersonal::~TFrmPersonal() = default;

void TFrmPersonal::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("用户个人中心"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    auto* content = new QWidget(LayoutForm);
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(content, 1);

    // Left column: photo, organisation block and the account buttons.
    auto* leftBox = named(new QScrollArea(content), "plPersonalLeft1");
    plPersonalLeft1 = leftBox;
    leftBox->setFixedWidth(281);
    leftBox->setWidgetResizable(false);
    plPersonalLeft = named(new QWidget, "plPersonalLeft");
    auto* left = new QVBoxLayout(plPersonalLeft);
    imgPhoto = named(new QLabel(plPersonalLeft), "imgPhoto");
    imgPhoto->setFixedSize(120, 160);
    imgPhoto->setScaledContents(true);
    left->addWidget(imgPhoto, 0, Qt::AlignHCenter);
    btnChangePhoto = named(new QPushButton(QStringLiteral("更改用户头像"), plPersonalLeft), "btnChangePhoto");
    left->addWidget(btnChangePhoto);

    Layout1 = named(new QWidget(plPersonalLeft), "Layout1");
    auto* orgLayout = new QVBoxLayout(Layout1);
    Label25 = named(new QLabel(QStringLiteral("现关注机构："), Layout1), "Label25");
    edtOrgName = named(new QLineEdit(Layout1), "edtOrgName");
    edtOrgName->setEnabled(false);
    Label24 = named(new QLabel(QStringLiteral("输入关键字:"), Layout1), "Label24");
    edtOrgKey1 = named(new QComboBox(Layout1), "edtOrgKey1");
    edtOrgKey1->setEditable(true);
    Label7 = named(new QLabel(QStringLiteral("输入关键字2:"), Layout1), "Label7");
    edtOrgKey2 = named(new QLineEdit(Layout1), "edtOrgKey2");
    Label7->hide();
    edtOrgKey2->hide();
    btnChangeOrg = named(new QPushButton(QStringLiteral("输入机构关键字，点击切换机构"), Layout1), "btnChangeOrg");
    for (QWidget* w : {static_cast<QWidget*>(Label25), static_cast<QWidget*>(edtOrgName),
                       static_cast<QWidget*>(Label24), static_cast<QWidget*>(edtOrgKey1),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(edtOrgKey2),
                       static_cast<QWidget*>(btnChangeOrg)})
        orgLayout->addWidget(w);
    left->addWidget(Layout1);

    lbLinkSchool = named(new QLabel(QStringLiteral("已关联到注册体校"), plPersonalLeft), "lbLinkSchool");
    cmbSportsSchool = named(new QComboBox(plPersonalLeft), "cmbSportsSchool");
    btnLinkKey = named(new QPushButton(QStringLiteral("关联到旧版密钥"), plPersonalLeft), "btnLinkKey");
    btnLinkSchool = named(new QPushButton(QStringLiteral("关联到注册体校"), plPersonalLeft), "btnLinkSchool");
    btnChangePass = named(new QPushButton(QStringLiteral("修改用户密码"), plPersonalLeft), "btnChangePass");
    btnLogOut = named(new QPushButton(QStringLiteral("注销该帐号"), plPersonalLeft), "btnLogOut");
    lbUserPower = named(new QLabel(QStringLiteral("用户权限"), plPersonalLeft), "lbUserPower");
    cmbOrgList = named(new QComboBox(plPersonalLeft), "cmbOrgList");
    cmbOrgList->hide();
    for (QWidget* w : {static_cast<QWidget*>(lbLinkSchool), static_cast<QWidget*>(cmbSportsSchool),
                       static_cast<QWidget*>(btnLinkKey), static_cast<QWidget*>(btnLinkSchool),
                       static_cast<QWidget*>(btnChangePass), static_cast<QWidget*>(btnLogOut),
                       static_cast<QWidget*>(lbUserPower), static_cast<QWidget*>(cmbOrgList)})
        left->addWidget(w);
    left->addStretch();
    leftBox->setWidget(plPersonalLeft);
    contentLayout->addWidget(leftBox);

    // Centre: the photo frame, the role panels and the task panels.
    auto* centreBox = named(new QScrollArea(content), "plPersonal1");
    plPersonal1 = centreBox;
    // The box sizes its panel: the panels shown later get their width too.
    centreBox->setWidgetResizable(true);
    plPersonal = named(new QWidget, "plPersonal");
    plPersonal->setMinimumHeight(600);
    auto* centre = new QHBoxLayout(plPersonal);
    auto* middle = new QVBoxLayout;
    centre->addLayout(middle, 1);

    plPhoto = named(new QWidget(plPersonal), "plPhoto");
    auto* photoLayout = new QVBoxLayout(plPhoto);
    frrmImage1 = named(new TfrrmImage(plPhoto), "frrmImage1");
    // The frame gives no size hint: in the layout it keeps its design size.
    frrmImage1->setMinimumSize(frrmImage1->size());
    photoLayout->addWidget(frrmImage1);
    middle->addWidget(plPhoto, 0, Qt::AlignCenter);
    createRolePanels(middle);
    middle->addStretch();

    createRegistrationPanel(centre);
    createLinkPanel(centre);
    createAccountPanels(centre);
    centreBox->setWidget(plPersonal);
    contentLayout->addWidget(centreBox, 1);

    plAppDownload = named(new QWidget(content), "plAppDownload");
    plAppDownload->setFixedWidth(190);
    auto* download = new QVBoxLayout(plAppDownload);
    for (const char* text : {"手机QQ扫一扫下载安卓APP", "手机QQ扫一扫下载苹果APP"}) {
        auto* label = new QLabel(QString::fromUtf8(text), plAppDownload);
        label->hide();
        download->addWidget(label);
    }
    download->addStretch();
    contentLayout->addWidget(plAppDownload);

    // The box's viewport: a box hears of its own resize before its viewport follows.
    new ResizeRelay(leftBox->viewport(), [this] { plPersonalLeft1Resize(); });

    connect(btnChangePhoto, &QPushButton::clicked, this, [this] { btnChangePhotoClick(); });
    connect(btnLogOut, &QPushButton::clicked, this, [this] { btnLogOutClick(); });
    connect(btnChangeOrg, &QPushButton::clicked, this, [this] { btnChangeOrgClick(); });
    connect(cmbOrgList, &QComboBox::currentIndexChanged, this, [this] { cmbOrgListChange(); });
    connect(btnLinkSchool, &QPushButton::clicked, this, [this] { btnLinkSchoolClick(); });
    connect(btnChangePass, &QPushButton::clicked, this, [this] { btnChangePassClick(); });
}

void TFrmPersonal::FormCreate()
{
    if (DM) {
        const QIcon closeIcon = DM->ImageList1.value(0);
        for (QPushButton* b : {RectBtClose, btnStopLinkSchool, btnStopLink, btnStopIkey, btnClose, btnClosePass})
            b->setIcon(closeIcon);
    }
    for (QWidget* w : {plCommon, plCoach, plManage, plAthlete, Coach_Layout, Link_Layout, plSportsSchool, plDeclare,
                       ChangePass_Layout, plPublic, plPhoto})
        w->hide();
    cmbSportsSchool->clear();
    const QSignalBlocker block(edtOrgKey1);
    edtOrgKey1->clear();
    edtOrgKey1->addItems(presetOrgKeywords());
    edtOrgKey1->setCurrentIndex(-1);
    edtOrgKey1->setEditText(QString());
}

void TFrmPersonal::OpenPersonalCenter(QObject* /*Sender*/)
{
    ++OpenCount;
    Coach_Layout->hide();
    if (!DM || !DM->Login.UserCentreReload)
        return;
    LoginRecord& login = DM->Login;

    edtOrgName->setText(login.orgname);
    edtOrgKey1->setEditText(QString());
    edtOrgKey2->clear();

    if (!RolesLoaded) {
        imgPhoto->clear();
        const JsonValue* photo = DM->CallPlatformApp(QStringLiteral("APP_Get_User_Photo"), QString());
        if (photo && DM->RowCount(photo) > 0) {
            const QString text = DM->ValueText(photo, 0, QStringLiteral("photo"));
            // A text that is no picture leaves the photo empty.
            if (!text.isEmpty())
                TDM::ShowBase64Image(text, imgPhoto);
        }

        FillingRoleList = true;
        {
            const QSignalBlocker b1(cmbUserFlag), b2(cmbUserFlag1);
            cmbUserFlag->clear();
            cmbUserFlag1->clear();
            RoleIdList.clear();
            const JsonValue* roles = DM->CallOrgApp(QStringLiteral("APP_Get_UserFlag_List"), login.orgid);
            if (roles) {
                const int count = DM->RowCount(roles);
                for (int i = 0; i < count; ++i) {
                    cmbUserFlag->addItem(DM->ValueText(roles, i, QStringLiteral("userflag")));
                    RoleIdList.append(DM->ValueText(roles, i, QStringLiteral("id")));
                }
            }
            cmbUserFlag->setCurrentIndex(-1);
            cmbUserFlag1->setCurrentIndex(-1);
        }
        RolesLoaded = true;
    }

    login.UserCentreReload = false;
    unsetCursor();
    btnChangeOrg->setEnabled(false);
    edtOrgKey1->setEnabled(false);

    lbLinkSchool->hide();
    cmbSportsSchool->hide();
    btnLinkSchool->hide();
    const int own = login.ownuserflag;
    if (own != 0 && own != 21) {
        if (!login.schoolname.isEmpty()) {
            cmbSportsSchool->clear();
            cmbSportsSchool->addItem(login.schoolname);
            cmbSportsSchool->setCurrentIndex(0);
        }
        btnLinkKey->setVisible(login.statusint == 2 && login.orguserid.isEmpty() &&
                               (own == 30 || own == 20 || own == 22));
        if (own == 23 || own == 30) {
            const bool linked = !login.schoolid.isEmpty();
            lbLinkSchool->setVisible(linked);
            cmbSportsSchool->setVisible(linked);
            btnLinkSchool->setVisible(!linked);
        }
    } else {
        cmbSportsSchool->clear();
        cmbSportsSchool->addItem(login.schoolname);
        cmbSportsSchool->setCurrentIndex(0);
        btnLinkKey->hide();
    }

    for (QWidget* w : {Coach_Layout, Link_Layout, ChangePass_Layout, School_Layout, UserKey_Layout, plCommon, plCoach,
                       plManage, plAthlete, plDeclare, plSportsSchool, plPublic})
        w->hide();
}

void TFrmPersonal::LoadRoleLists(int Role)
{
    if (!DM)
        return;
    const QString orgId = DM->Login.orgid;
    const QString role = QString::number(Role);
    auto fill = [](QComboBox* box, const JsonValue* rows, const QString& key) {
        if (!rows)
            return;
        const int count = DM->RowCount(rows);
        for (int i = 0; i < count; ++i)
            box->addItem(DM->ValueText(rows, i, key));
    };

    {
        const QSignalBlocker block(cmbUserPower_Staff);
        cmbUserPower_Staff->clear();
        fill(cmbUserPower_Staff, DM->CallOrgApp(QStringLiteral("APP_Get_UserPower_List"), role + u'/' + orgId),
             QStringLiteral("userpower"));
        cmbUserPower_Staff->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker block(cmbUnit_Staff);
        cmbUnit_Staff->clear();
        if (Role == 23 || Role == 27)
            cmbUnit_Staff->addItem(QStringLiteral("体育局直属"));
        if (Role != 29)
            fill(cmbUnit_Staff,
                 DM->CallOrgApp(QStringLiteral("APP_Get_Staff_Delegation_Enroll"), orgId + u'/' + role + QStringLiteral("/0")),
                 QStringLiteral("delegationname"));
        cmbUnit_Staff->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker block(cmbSport_Staff);
        cmbSport_Staff->clear();
        if (Role == 23 || Role == 26 || Role == 27)
            fill(cmbSport_Staff,
                 DM->CallOrgApp(QStringLiteral("APP_Get_Staff_SportsList_Enroll"), orgId + u'/' + role),
                 QStringLiteral("sportname"));
        cmbSport_Staff->setCurrentIndex(-1);
    }
}

void TFrmPersonal::btnChangePhotoClick()
{
    // The frame shows the cropped picture in imgPhoto; nothing is uploaded.
    frrmImage1->SetupForPhoto(QStringLiteral("APP_User_Save_Photo"), QString(), false, 120, 160, imgPhoto, plPhoto);
    plPhoto->show();
}

void TFrmPersonal::btnLogOutClick()
{
    hide();
    RolesLoaded = false;
    if (DM) {
        DM->Login.UserCentreReload = true;
        DM->TellLibrariesSession(TDM::LibrarySession::SignedOut);
    }
    // The identity check may hold the camera and the card reader.
    if (FrmResult)
        FrmResult->StopVerifyDevices();
    if (NewMainForm) {
        NewMainForm->HideAllPages();
        NewMainForm->hide();
        // No page may show this user's records to the next one.
        NewMainForm->RenewPages();
    }
    if (LoginForm)
        LoginForm->show();
}

void TFrmPersonal::plPersonalLeft1Resize()
{
    sizeInnerPanel(plPersonalLeft1, plPersonalLeft);
}
