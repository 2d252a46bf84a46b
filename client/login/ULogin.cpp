// The login window and the session start.
#include "ULogin.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "DownloadFile.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QWindow>

TLoginForm* LoginForm = nullptr;

namespace {

const QString kHints[] = {
    QStringLiteral("请输入用户手机号"),
    QStringLiteral("请输入用密码"),
    QStringLiteral("请输入机构关键字改变登录机构（可选项，可不输）"),
};
constexpr int kHintTops[] = {150, 190, 110};

// The window's geometry: a title band above the form, the fields in a column
// right of the emblem at the heights of their hints, the hint left of them.
constexpr int kWindowWidth = 660;
constexpr int kWindowHeight = 600;
constexpr int kBandHeight = 100;
constexpr int kFormLeft = 200;
constexpr int kFormWidth = 420;
constexpr int kFieldHeight = 30;
constexpr int kHintLeft = 12;
constexpr int kHintWidth = kFormLeft - 8 - kHintLeft;
const QColor kBandColour(0x1f, 0x4e, 0x8c);

QPushButton* linkButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("color: #1565c0; text-decoration: underline; border: none;"));
    return b;
}

QPushButton* bandButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; font-size: 16px; }"
                                    "QPushButton:hover { background: rgba(255, 255, 255, 60); }"
                                    "QPushButton:disabled { color: rgba(255, 255, 255, 120); }"));
    return b;
}

// The organisation's emblem until its own picture is fetched.
QPixmap designedEmblem()
{
    QPixmap pixmap(120, 120);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandColour);
    painter.drawEllipse(QRectF(4, 4, 112, 112));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 120, 120), Qt::AlignCenter, QStringLiteral("岚拓"));
    return pixmap;
}

// The callout of the input hints: an opaque note whose tip points right, at
// the field it explains.
class Callout : public QFrame {
public:
    using QFrame::QFrame;
    static constexpr int Tip = 8;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -Tip - 0.5, -0.5);
        const qreal tipY = qMin<qreal>(kFieldHeight / 2.0, body.bottom() - 6);
        QPainterPath path;
        path.addRoundedRect(body, 4, 4);
        QPainterPath tip;
        tip.moveTo(body.right() - 1, tipY - 6);
        tip.lineTo(rect().right() - 0.5, tipY);
        tip.lineTo(body.right() - 1, tipY + 6);
        tip.closeSubpath();
        path = path.united(tip);
        painter.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 1));
        painter.setBrush(QColor(0xff, 0xf8, 0xdc));
        painter.drawPath(path);
    }
};

// The layer the settings button turns the panel on: a snapshot drawn moved
// back on the depth axis and turned about the vertical axis.
class SpinLayer : public QWidget {
public:
    SpinLayer(const QPixmap& snapshot, QWidget* parent) : QWidget(parent), snapshot(snapshot) {}
    qreal angle = 0;
    qreal depth = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal scale = 1024.0 / (1024.0 + depth);
        QTransform t;
        t.translate(width() / 2.0, height() / 2.0);
        t.scale(scale, scale);
        t.rotate(angle, Qt::YAxis);
        t.translate(-width() / 2.0, -height() / 2.0);
        painter.setTransform(t);
        painter.drawPixmap(0, 0, snapshot);
    }

private:
    QPixmap snapshot;
};

QString logoPath(const QString& name)
{
    return QDir(DM->ProgramFolder.isEmpty() ? QDir::currentPath() : DM->ProgramFolder).filePath(name);
}

void loadPicture(QLabel* image, const QString& path)
{
    if (!QFile::exists(path))
        return;
    QPixmap pixmap;
    if (pixmap.load(path))
        image->setPixmap(pixmap.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

TLoginForm::TLoginForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginForm"));
    createControls();
    FormCreate();
}

TLoginForm::~TLoginForm() = default;

void TLoginForm::createControls()
{
    setWindowTitle(DM ? DM->Login.AppTitle : QString());
    setWindowFlag(Qt::FramelessWindowHint);
    rcmain = named(new QFrame(this), "rcmain");
    rcmain->setFrameShape(QFrame::StyledPanel);
    rcmain->setGeometry(0, 0, kWindowWidth, kWindowHeight);

    auto* band = new QFrame(rcmain);
    band->setGeometry(0, 0, kWindowWidth, kBandHeight);
    band->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #3f7fc4);"));
    Image1 = named(new QLabel(rcmain), "Image1");
    Image1->setGeometry(40, 0, 400, kBandHeight);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Image1->setStyleSheet(QStringLiteral("color: white; font-size: 26px; font-weight: bold;"));
    Image1->setText(QStringLiteral("岚拓衡屿服务平台"));
    btnsetting = bandButton(QStringLiteral("⚙"), "btnsetting", rcmain);
    btnmin = bandButton(QStringLiteral("—"), "btnmin", rcmain);
    btnclose = bandButton(QStringLiteral("✕"), "btnclose", rcmain);
    int buttonLeft = kWindowWidth - 3 * 34 - 6;
    for (QPushButton* b : {btnsetting, btnmin, btnclose}) {
        b->setGeometry(buttonLeft, 6, 32, 28);
        buttonLeft += 34;
    }
    Image2 = named(new QLabel(rcmain), "Image2");
    Image2->setGeometry(40, 240, 120, 120);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(designedEmblem());

    // The login form proper; the registration and password panels take its
    // place while they are open.
    loginControls = new QWidget(rcmain);
    loginControls->setGeometry(kFormLeft, kBandHeight, kFormWidth, 440);
    const auto at = [](QWidget* w, int top, int height) { w->setGeometry(0, top - kBandHeight, kFormWidth, height); };
    // Made in tab order: the user id first.
    edtuser = named(new QComboBox(loginControls), "edtuser");
    edtuser->setEditable(true);
    edtpwd = named(new QLineEdit(loginControls), "edtpwd");
    edtpwd->setEchoMode(QLineEdit::Password);
    edtpwd->setPlaceholderText(QStringLiteral("请输入用户登录密码"));
    edtOrgKey = named(new QComboBox(loginControls), "edtOrgKey");
    edtOrgKey->setEditable(true);
    at(edtuser, kHintTops[0], kFieldHeight);
    at(edtpwd, kHintTops[1], kFieldHeight);
    at(edtOrgKey, kHintTops[2], kFieldHeight);

    GroupBox1 = named(new QGroupBox(QStringLiteral("指定想要登录的用户类别（可不选）"), loginControls), "GroupBox1");
    at(GroupBox1, 235, 86);
    auto* roles = new QGridLayout(GroupBox1);
    chkAsCoach = named(new QCheckBox(QStringLiteral("作为教练用户"), GroupBox1), "chkAsCoach");
    chkAsJudge = named(new QCheckBox(QStringLiteral("作为裁判用户"), GroupBox1), "chkAsJudge");
    chkAsDeclare = named(new QCheckBox(QStringLiteral("申报单位用户"), GroupBox1), "chkAsDeclare");
    chkAsGame = named(new QCheckBox(QStringLiteral("参赛单位用户"), GroupBox1), "chkAsGame");
    chkAsSchool = named(new QCheckBox(QStringLiteral("体校管理用户"), GroupBox1), "chkAsSchool");
    chkAsOrg = named(new QCheckBox(QStringLiteral("审核管理用户"), GroupBox1), "chkAsOrg");
    for (int i = 0; i < 6; ++i) {
        QCheckBox* box = roleBox(i);
        roles->addWidget(box, i / 3, i % 3);
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, [this, box] { RoleBoxChange(box); });
    }

    chkSaveUserPass = named(new QCheckBox(QStringLiteral("记住用户密码"), loginControls), "chkSaveUserPass");
    at(chkSaveUserPass, 332, 24);
    btnLogin = named(new QPushButton(QStringLiteral("用  户  登   录"), loginControls), "btnLogin");
    btnLogin->setDefault(true);
    at(btnLogin, 366, 36);
    btnLogin->setStyleSheet(QStringLiteral("QPushButton { background: #1f4e8c; color: white; border: none; border-radius: 4px;"
                                           " font-size: 15px; } QPushButton:hover { background: #3f7fc4; }"));

    auto* linkRow = new QWidget(loginControls);
    at(linkRow, 414, 30);
    auto* links = new QHBoxLayout(linkRow);
    links->setContentsMargins(0, 0, 0, 0);
    lbRegNew = linkButton(QStringLiteral("新用户注册"), "lbRegNew", linkRow);
    lbRegUnit = linkButton(QStringLiteral("参赛单位注册"), "lbRegUnit", linkRow);
    lbRegSchool = linkButton(QStringLiteral("新体校注册申请"), "lbRegSchool", linkRow);
    lbPassword = linkButton(QStringLiteral("忘记密码"), "lbPassword", linkRow);
    for (QPushButton* b : {lbRegNew, lbRegUnit, lbRegSchool, lbPassword})
        links->addWidget(b);

    lbVersion = named(new QLabel(rcmain), "lbVersion");
    lbVersion->setGeometry(20, kWindowHeight - 34, 300, 24);
    lbUpgrade = linkButton(QStringLiteral("新版本在线升级"), "lbUpgrade", rcmain);
    lbUpgrade->setGeometry(kWindowWidth - 160, kWindowHeight - 34, 140, 24);
    lbUpgrade->hide();

    plMsg = named(new Callout(rcmain), "plMsg");
    plMsg->setFixedWidth(kHintWidth + Callout::Tip);
    InputMsg = named(new QLabel(plMsg), "InputMsg");
    InputMsg->setWordWrap(true);
    auto* hint = new QVBoxLayout(plMsg);
    hint->setContentsMargins(8, 6, 8 + Callout::Tip, 6);
    hint->addWidget(InputMsg);
    plMsg->hide();
    for (QWidget* field : {static_cast<QWidget*>(edtuser), static_cast<QWidget*>(edtpwd), static_cast<QWidget*>(edtOrgKey)})
        field->installEventFilter(this);
    edtuser->lineEdit()->installEventFilter(this);
    edtOrgKey->lineEdit()->installEventFilter(this);
    // The hint has told its part once the user types.
    connect(edtuser->lineEdit(), &QLineEdit::textEdited, this, &TLoginForm::HideInputHint);
    connect(edtOrgKey->lineEdit(), &QLineEdit::textEdited, this, &TLoginForm::HideInputHint);
    connect(edtpwd, &QLineEdit::textEdited, this, &TLoginForm::HideInputHint);

    plUpgrade = named(new QFrame(rcmain), "plUpgrade");
    plUpgrade->setFrameShape(QFrame::Box);
    plUpgrade->setAutoFillBackground(true);
    plUpgrade->setGeometry(35, 240, kWindowWidth - 70, 80);
    auto* upgrade = new QVBoxLayout(plUpgrade);
    lbTitle = named(new QLabel(QStringLiteral("正在下载"), plUpgrade), "lbTitle");
    ProgressBar1 = named(new QProgressBar(plUpgrade), "ProgressBar1");
    upgrade->addWidget(lbTitle);
    upgrade->addWidget(ProgressBar1);
    plUpgrade->hide();

    CheckVersion_Timer = named(new QTimer(this), "CheckVersion_Timer");
    CheckVersion_Timer->setSingleShot(true);
    CheckVersion_Timer->setInterval(60000);
    connect(CheckVersion_Timer, &QTimer::timeout, this, &TLoginForm::CheckVersion_TimerTimer);

    Reg_Layout = named(new QFrame(rcmain), "Reg_Layout");
    lbOrgKeyRule = named(new QLabel(Reg_Layout), "lbOrgKeyRule");
    createRegistrationControls();
    plChangePass = named(new QFrame(rcmain), "plChangePass");
    edtOldPass = named(new QLineEdit(plChangePass), "edtOldPass");
    edtOldPass->setEchoMode(QLineEdit::Password);
    createPasswordControls();
    // One panel at a time, each in place of the login form.
    Reg_Layout->installEventFilter(this);
    plChangePass->installEventFilter(this);
    connect(lbRegNew, &QPushButton::clicked, this, &TLoginForm::lbRegNewClick);
    connect(lbRegUnit, &QPushButton::clicked, this, &TLoginForm::lbRegUnitClick);
    connect(lbRegSchool, &QPushButton::clicked, this, &TLoginForm::lbRegSchoolClick);
    connect(lbPassword, &QPushButton::clicked, this, &TLoginForm::lbPasswordClick);

    // Unfold and fold fade the window in and out; the controls keep their
    // size, so nothing is clipped while a click arrives.
    FloatAnimation2 = new QPropertyAnimation(this, "windowOpacity", this);
    FloatAnimation2->setObjectName(QStringLiteral("FloatAnimation2"));
    FloatAnimation2->setDuration(400);
    FloatAnimation2->setStartValue(0.0);
    FloatAnimation2->setEndValue(1.0);
    connect(FloatAnimation2, &QPropertyAnimation::finished, this, [this] {
        if (closing)
            close();
        else
            imgant->start();
    });
    // The logo glides from 40 to 160 and back, 10 s each way, without end.
    imgant = new QPropertyAnimation(Image1, "pos", this);
    imgant->setObjectName(QStringLiteral("imgant"));
    imgant->setDuration(20000);
    imgant->setStartValue(QPoint(40, 0));
    imgant->setKeyValueAt(0.5, QPoint(160, 0));
    imgant->setEndValue(QPoint(40, 0));
    imgant->setLoopCount(-1);

    connect(btnLogin, &QPushButton::clicked, this, &TLoginForm::btnLoginClick);
    connect(edtpwd, &QLineEdit::returnPressed, this, &TLoginForm::btnLoginClick);
    connect(edtOrgKey->lineEdit(), &QLineEdit::returnPressed, this, &TLoginForm::btnLoginClick);
    connect(edtuser->lineEdit(), &QLineEdit::returnPressed, this, [this] { edtpwd->setFocus(); });
    connect(chkSaveUserPass, &QCheckBox::clicked, this, &TLoginForm::chkSaveUserPassClick);
    connect(chkSaveUserPass, &QCheckBox::toggled, this, &TLoginForm::chkSaveUserPassChange);
    connect(btnclose, &QPushButton::clicked, this, &TLoginForm::btncloseClick);
    connect(btnmin, &QPushButton::clicked, this, &TLoginForm::btnminClick);
    connect(btnsetting, &QPushButton::clicked, this, &TLoginForm::btnsettingClick);
    connect(lbUpgrade, &QPushButton::clicked, this, &TLoginForm::lbUpgradeClick);
}

QCheckBox* TLoginForm::roleBox(int order) const
{
    QCheckBox* const boxes[] = {chkAsCoach, chkAsJudge, chkAsDeclare, chkAsGame, chkAsSchool, chkAsOrg};
    return boxes[order];
}

QString TLoginForm::roleStaffType() const
{
    static const char* const types[] = {"23", "27", "20", "24", "30", "22"};
    for (int i = 0; i < 6; ++i)
        if (roleBox(i)->isChecked())
            return QString::fromLatin1(types[i]);
    return {};
}

void TLoginForm::FormCreate()
{
    Reg_Layout->hide();
    Reg_Layout->setGeometry(0, kBandHeight, rcmain->width(), rcmain->height() - kBandHeight);
    plChangePass->hide();
    plChangePass->move(35, 140);
    lbVersion->setText(QStringLiteral("版本:") + DM->ProgramVersion);
    setFixedSize(kWindowWidth, kWindowHeight);
    loadPicture(Image1, logoPath(QStringLiteral("Quorvane.png")));
    loadPicture(Image2, logoPath(QStringLiteral("Quorvane_Left.png")));
    chkSaveUserPass->setChecked(DM->SaveUserPass != 0);
    edtOrgKey->clear();
    const QStringList keys = DeploySettings::Value(QStringLiteral("Login"), QStringLiteral("OrgKeys"))
                                 .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    edtOrgKey->addItems(keys.mid(0, 6));
    edtOrgKey->setCurrentIndex(-1);
    downloadBaseUrl.clear();
    serverProgramVersion = serverDactyraVersion = serverTabulonVersion = QStringLiteral("1.1.2016.0101");
    updateAvailable = false;
    download.reset();
}

void TLoginForm::FormShow()
{
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker block(roleBox(i));
        roleBox(i)->setChecked(false);
    }
    roleBoxesArmed = false;

    CheckVersion();
    lbUpgrade->setVisible(updateAvailable);
    if (updateAvailable)
        CheckVersion_Timer->start();

    const QString rule =
        QStringLiteral("机构关键字输入提示：\r省级或市级体育局系统，输入省份或地市名称，如 ") +
        DeploySettings::Value(QStringLiteral("Login"), QStringLiteral("HintCityExample")) +
        QStringLiteral("\r项目管理中心系统，输入项目名称，如") +
        DeploySettings::Value(QStringLiteral("Login"), QStringLiteral("HintCentreExample")) + QStringLiteral("，输入 ") +
        DeploySettings::Value(QStringLiteral("Login"), QStringLiteral("HintCentreKey"));
    lbOrgKeyRule->setText(shownLines(rule));

    raise();
    activateWindow();
    rcmain->setFocus();
    saveOptionTouched = false;

    edtpwd->clear();
    edtOrgKey->setCurrentIndex(-1);
    edtOrgKey->setEditText(QString());
    if (DM->SaveUserPass == 0) {
        edtuser->setEditText(QString());
        edtuser->setFocus();
    } else {
        // The saved digest never comes back into the field: the user types
        // the password.
        edtuser->setEditText(TDM::DecodeBase64Text(DM->Saved_UserID));
        edtpwd->setFocus();
    }
}

void TLoginForm::btnLoginClick()
{
    // The program's update ends the client, which must never happen under a
    // logged-in user.
    if (updateRunning) {
        DialogService::ShowMessage(QStringLiteral("正在在线升级，请等待升级结束后再登录！"));
        return;
    }
    CheckVersion_Timer->stop();
    const QString user = edtuser->currentText().trimmed();
    const QString password = edtpwd->text().trimmed();
    if (user.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入登录用户名！"));
        return;
    }
    if (password.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入登录密码！"));
        return;
    }

    ResetLoginRecord();
    DM->Login.userid = user;

    const QString userId = TDM::EncodeBase64Text(user);
    const QString passwordHash = TInterfaceFunc::Md5Hex(password, true);
    JsonValue request = JsonValue::object();
    request.add("userid", userId);
    request.add("passmode", "7");
    request.add("password", passwordHash);
    request.add("ostitle", DM->PlatformText + QStringLiteral("-V-") + DM->ProgramVersion);
    const QString orgKey = edtOrgKey->currentText().trimmed();
    if (!orgKey.isEmpty())
        request.add("orgkey", orgKey);
    else if (!DM->StartOrgId.isEmpty())
        request.add("orgid", DM->StartOrgId);
    if (const QString staffType = roleStaffType(); !staffType.isEmpty())
        request.add("stafftype", staffType);

    const JsonValue* reply = DM->CallPlatform(QStringLiteral("Interface_User_Login"), QString(), &request);
    if (!reply) {
        const int code = DM->CallErrorCode();
        if (code == -134) {
            plChangePass->show();
            plChangePass->raise();
            edtOldPass->setFocus();
        } else if (code == -95) {
            DialogService::ShowMessage(DM->CallErrorText() + QStringLiteral("\r\r通常可点击“新版本在线升级”进行升级。") +
                                       QStringLiteral("\r\r如果在线升级失败，可下载安装包重新安装。"));
        } else {
            DialogService::ShowMessage(DM->CallErrorText());
        }
        return;
    }

    const QString previousOrgId = DM->CurOrgID;
    startSession(reply);
    refreshLogos(previousOrgId);
    DM->Saved_UserID = userId;
    DM->Saved_Password = passwordHash;
    DM->SaveLoginDefaults();
}

void TLoginForm::startSession(const JsonValue* reply)
{
    const JsonValue* row = DM->FirstRow(reply);
    // The answer's hand-over keys are read before further calls replace the rows.
    const QString fastfunc = TDM::ObjectText(row, QStringLiteral("fastfunc"));
    const QString fastaddon = TDM::ObjectText(row, QStringLiteral("fastaddon"));
    DM->IdleCount = 0;
    FillLoginRecord(row);
    DM->InterfaceClient->SetServer(DM->Login.serverip, DM->Login.serverporttext);
    DM->InterfaceClient->SetSessionUser(DM->Login.orgid, DM->Login.userid, DM->Login.staffid, DM->Login.functionpass);
    DM->TellLibrariesSession();
    hide();

    bool isNumber = false;
    if (fastfunc.trimmed().toInt(&isNumber) == 1 && isNumber) {
        NewMainForm->HideFunctionList();
        NewMainForm->show();
        NewMainForm->OpenUnitPapersPage(24, fastaddon, 1);
    } else {
        NewMainForm->ApplyMenuRights();
        NewMainForm->show();
    }
}

void TLoginForm::refreshLogos(const QString& previousOrgId)
{
    const QString p1 = logoPath(QStringLiteral("Quorvane.png"));
    const QString p2 = logoPath(QStringLiteral("Quorvane_Left.png"));
    const bool otherOrg = previousOrgId != DM->Login.orgid;
    if (otherOrg) {
        QFile::remove(p1);
        QFile::remove(p2);
    }
    if (!QFile::exists(p1)) {
        QString path = p1;
        DM->FetchOrgLogoToFile(DM->Login.orgid, 2, path);
    }
    if (!QFile::exists(p2)) {
        QString path = p2;
        DM->FetchOrgLogoToFile(DM->Login.orgid, 3, path);
    }
    if (otherOrg) {
        loadPicture(Image1, p1);
        loadPicture(Image2, p2);
    }
}

void TLoginForm::edtOrgKeyDblClick()
{
    edtOrgKey->setEditText(QString());
}

void TLoginForm::chkSaveUserPassClick()
{
    saveOptionTouched = true;
    chkSaveUserPassChange();
}

void TLoginForm::chkSaveUserPassChange()
{
    if (saveOptionTouched)
        DM->SaveUserPass = chkSaveUserPass->isChecked() ? 1 : 0;
}

void TLoginForm::btncloseClick()
{
    close();
}

void TLoginForm::btnminClick()
{
    showMinimized();
}

void TLoginForm::btnsettingClick()
{
    // The panel turns once; there are no settings to offer.
    btnsetting->setEnabled(false);
    auto* layer = new SpinLayer(rcmain->grab(), this);
    layer->setGeometry(rcmain->geometry());
    layer->show();
    rcmain->hide();
    // 300 back in 0.2 s, forward again after 1 s in 0.2 s; one turn in 1.5 s.
    auto* spin = new QVariantAnimation(layer);
    spin->setDuration(1500);
    spin->setStartValue(0);
    spin->setEndValue(1500);
    connect(spin, &QVariantAnimation::valueChanged, layer, [layer](const QVariant& value) {
        const int ms = value.toInt();
        layer->angle = 360.0 * ms / 1500;
        layer->depth = ms < 200 ? 300.0 * ms / 200 : ms < 1200 ? 300.0 : ms < 1400 ? 300.0 * (1400 - ms) / 200 : 0.0;
        layer->update();
    });
    connect(spin, &QVariantAnimation::finished, this, [this, layer] {
        layer->deleteLater();
        rcmain->show();
        btnsetting->setEnabled(true);
    });
    spin->start();
}

void TLoginForm::FormHide()
{
    CheckVersion_Timer->stop();
    FloatAnimation2->stop();
    imgant->stop();
}

void TLoginForm::FormActivate()
{
    if (closing || FloatAnimation2->state() == QAbstractAnimation::Running || imgant->state() == QAbstractAnimation::Running)
        return;
    FloatAnimation2->setDirection(QAbstractAnimation::Forward);
    FloatAnimation2->start();
}

void TLoginForm::RoleBoxEnter()
{
    roleBoxesArmed = true;
}

void TLoginForm::RoleBoxChange(QCheckBox* box)
{
    if (!box->isChecked() || !roleBoxesArmed)
        return;
    for (int i = 0; i < 6; ++i) {
        QCheckBox* other = roleBox(i);
        if (other != box && other->isChecked()) {
            const QSignalBlocker block(other);
            other->setChecked(false);
        }
    }
    roleBoxesArmed = false;
}

void TLoginForm::ShowInputHint(QWidget* field)
{
    const QWidget* fields[] = {edtuser, edtpwd, edtOrgKey};
    for (int i = 0; i < 3; ++i) {
        if (field == fields[i] || field->parentWidget() == fields[i]) {
            InputMsg->setText(kHints[i]);
            plMsg->adjustSize();
            plMsg->move(kHintLeft, kHintTops[i]);
            plMsg->show();
            plMsg->raise();
            return;
        }
    }
}

void TLoginForm::HideInputHint()
{
    plMsg->hide();
}

bool TLoginForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (watched == Reg_Layout || watched == plChangePass) {
        if (event->type() == QEvent::ShowToParent) {
            (watched == Reg_Layout ? static_cast<QWidget*>(plChangePass) : Reg_Layout)->hide();
            HideInputHint();
            loginControls->hide();
            Image2->hide();
        } else if (event->type() == QEvent::HideToParent && Reg_Layout->isHidden() && plChangePass->isHidden()) {
            loginControls->show();
            Image2->show();
        }
        return QWidget::eventFilter(watched, event);
    }
    for (int i = 0; i < 6; ++i)
        if (watched == roleBox(i) && event->type() == QEvent::FocusIn)
            RoleBoxEnter();
    if (widget && (widget == edtuser || widget == edtpwd || widget == edtOrgKey || widget == edtuser->lineEdit() ||
                   widget == edtOrgKey->lineEdit())) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Enter:
            ShowInputHint(widget);
            break;
        case QEvent::FocusOut:
        case QEvent::Leave:
            HideInputHint();
            break;
        case QEvent::MouseButtonDblClick:
            if (widget == edtOrgKey || widget == edtOrgKey->lineEdit())
                edtOrgKeyDblClick();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TLoginForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TLoginForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    FormHide();
}

void TLoginForm::mousePressEvent(QMouseEvent* event)
{
    // The window has no border: the left button drags it.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void TLoginForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TLoginForm::closeEvent(QCloseEvent* event)
{
    // The first request folds the panel; its end closes for real.
    if (!closing) {
        closing = true;
        event->ignore();
        FloatAnimation2->setDirection(QAbstractAnimation::Backward);
        FloatAnimation2->start();
        return;
    }
    event->accept();
}
