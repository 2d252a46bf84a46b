// The home page: statistics, period flags and quick buttons, the change log,
// the web-site link and the message console.
#include "UForm_Home.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"
#include "ShellOpen.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>

TFrmHome* FrmHome = nullptr;

namespace {

const QColor kBrown(0xA5, 0x2A, 0x2A);
const QColor kCoral(0xFF, 0x7F, 0x50);
const QColor kDarkSlateBlue(0x48, 0x3D, 0x8B);

// A push button whose caption wraps, breaking lines at the carriage returns
// of the system's captions too; text() stays the caption as set.
class WrapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.setPen(underMouse() ? kCoral : kBrown);
        const QString shown = shownLines(text());
        const QRect area = rect().adjusted(6, 2, -6, -2);
        // A long caption (a deadline under two lines of text) would be cut
        // off at the button's fixed height: it gets a smaller font instead.
        QFont shrunk = font();
        while (shrunk.pixelSize() > 9
               && QFontMetrics(shrunk).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, shown).height() > area.height())
            shrunk.setPixelSize(shrunk.pixelSize() - 1);
        painter.setFont(shrunk);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, shown);
    }
};

QFont pageFont(const char* family, int pixels)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    return font;
}

// The statistics answer, read through the data module's readers.
struct Answer {
    const JsonValue* reply = nullptr;
    QString t(const char* key) const { return DM->ValueText(reply, 0, QString::fromLatin1(key)); }
    int n(const char* key) const { return DM->ValueInt(reply, 0, QString::fromLatin1(key)); }
    bool positive(const char* key) const { return n(key) > 0; }
};

}  // namespace

TFrmHome::TFrmHome(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmHome"));
    resize(1118, 885);
    createControls();
    FormCreate();
}

TFrmHome::~TFrmHome() = default;

void TFrmHome::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    outer->addWidget(LayoutForm);
    auto* form = new QVBoxLayout(LayoutForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    // The common title bar of hosted pages; this page never shows it.
    TopToolBar = named(new QFrame(LayoutForm), "TopToolBar");
    auto* bar = new QHBoxLayout(TopToolBar);
    lbFormTitle = named(new QLabel(TopToolBar), "lbFormTitle");
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    bar->addWidget(lbFormTitle, 1);
    bar->addWidget(RectBtClose);
    TopToolBar->hide();
    form->addWidget(TopToolBar);

    Layout_Info = named(new QWidget(LayoutForm), "Layout_Info");
    form->addWidget(Layout_Info, 1);
    auto* info = new QVBoxLayout(Layout_Info);
    info->setContentsMargins(0, 0, 0, 0);

    plUrlTitle = named(new QFrame(Layout_Info), "plUrlTitle");
    plUrlTitle->setFixedHeight(50);
    lbWebLink = named(new QLabel(QStringLiteral("点击此处可进入岚拓衡屿服务平台网站(WEB终端、软件及驱动下载)"),
                                 plUrlTitle),
                      "lbWebLink");
    lbWebLink->setFont(pageFont("等线", 14));
    lbWebLink->setStyleSheet(QStringLiteral("color: #483d8b;"));
    lbWebLink->installEventFilter(this);
    (new QHBoxLayout(plUrlTitle))->addWidget(lbWebLink, 0, Qt::AlignCenter);
    info->addWidget(plUrlTitle);

    auto* middle = new QHBoxLayout;
    info->addLayout(middle, 1);

    VertScrollBox1 = named(new QScrollArea(Layout_Info), "VertScrollBox1");
    VertScrollBox1->setFixedWidth(260);
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    plHomeLeft = named(new QWidget, "plHomeLeft");
    // Tall enough for all 15 rows of 80: the last would be cut at 1080.
    plHomeLeft->setFixedSize(240, 15 * 80);
    GridLayout1 = named(new QWidget(plHomeLeft), "GridLayout1");
    GridLayout1->setGeometry(0, 0, 240, 15 * 80);
    auto* grid = new QGridLayout(GridLayout1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < 15; ++i) {
        const QByteArray name = "btnFast_Button" + QByteArray::number(i + 1);
        auto* button = named(new WrapButton(GridLayout1), name.constData());
        button->setFixedSize(232, 68);
        button->setFont(pageFont("微软雅黑", 14));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, button] { btnFast_Button1Click(button); });
        btnFast_Button[i] = button;
        grid->setRowMinimumHeight(i, 80);
        grid->addWidget(button, i, 0, Qt::AlignCenter);
    }
    VertScrollBox1->setWidget(plHomeLeft);
    middle->addWidget(VertScrollBox1);

    plHomeMsg = named(new QWidget(Layout_Info), "plHomeMsg");
    auto* msgColumn = new QVBoxLayout(plHomeMsg);
    msgColumn->setContentsMargins(0, 0, 0, 0);
    plMsgResult = named(new QScrollArea(plHomeMsg), "plMsgResult");
    plMsgResult->setWidgetResizable(true);
    Panel2 = named(new QWidget, "Panel2");
    Panel2->setMinimumHeight(1400);
    auto* answer = new QVBoxLayout(Panel2);
    answer->setContentsMargins(10, 10, 10, 10);
    lbStatistics = named(new QLabel(Panel2), "lbStatistics");
    lbStatistics->setFont(pageFont("微软雅黑", 14));
    lbStatistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbStatistics->setWordWrap(true);
    lbStatistics->setTextFormat(Qt::PlainText);
    lbStatistics->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answer->addWidget(lbStatistics);
    answer->addStretch();
    plMsgResult->setWidget(Panel2);
    msgColumn->addWidget(plMsgResult, 1);

    plSaveButtons = named(new QWidget(plHomeMsg), "plSaveButtons");
    plSaveButtons->setFixedHeight(44);
    auto* saves = new QHBoxLayout(plSaveButtons);
    btnSaveToDoc = named(new QPushButton(QStringLiteral("上述信息保存为Word"), plSaveButtons), "btnSaveToDoc");
    btnPrnMsg = named(new QPushButton(QStringLiteral("上述信息保存为PDF"), plSaveButtons), "btnPrnMsg");
    saves->addStretch();
    saves->addWidget(btnSaveToDoc);
    saves->addWidget(btnPrnMsg);
    connect(btnSaveToDoc, &QPushButton::clicked, this, &TFrmHome::btnSaveToDocClick);
    connect(btnPrnMsg, &QPushButton::clicked, this, &TFrmHome::btnPrnMsgClick);
    msgColumn->addWidget(plSaveButtons);

    plHistory = named(new QFrame(plHomeMsg), "plHistory");
    plHistory->setFixedHeight(153);
    listHistory = named(new QPlainTextEdit(plHistory), "listHistory");
    listHistory->setReadOnly(true);
    auto* opacity = new QGraphicsOpacityEffect(listHistory);
    opacity->setOpacity(0.75);
    listHistory->setGraphicsEffect(opacity);
    (new QVBoxLayout(plHistory))->addWidget(listHistory);
    msgColumn->addWidget(plHistory);
    middle->addWidget(plHomeMsg, 1);

    plHomeRight = named(new QFrame(Layout_Info), "plHomeRight");
    plHomeRight->setFixedWidth(220);
    plHomeRight->installEventFilter(this);
    auto* right = new QVBoxLayout(plHomeRight);
    imgQrcode = named(new QLabel(plHomeRight), "imgQrcode");
    // The deployment supplies the picture; a blank one of its size stands in.
    QPixmap picture(380, 380);
    picture.fill(Qt::white);
    imgQrcode->setPixmap(picture.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgQrcode->setAlignment(Qt::AlignCenter);
    lbQrcode = named(new QLabel(QStringLiteral("扫一扫关注微信公众号"), plHomeRight), "lbQrcode");
    lbQrcode->setAlignment(Qt::AlignCenter);
    right->addWidget(imgQrcode);
    right->addWidget(lbQrcode);
    right->addStretch();
    middle->addWidget(plHomeRight);

    createConsole();
    info->addWidget(plMsg);
}

void TFrmHome::createConsole()
{
    plMsg = named(new QFrame(Layout_Info), "plMsg");
    plMsg->setFixedHeight(50);
    auto* bar = new QHBoxLayout(plMsg);
    bar->setContentsMargins(4, 4, 4, 4);

    Layout1 = named(new QWidget(plMsg), "Layout1");
    auto* message = new QHBoxLayout(Layout1);
    message->setContentsMargins(0, 0, 0, 0);
    Label3 = named(new QLabel(QStringLiteral("智能消息操作"), Layout1), "Label3");
    Label3->setFixedWidth(100);
    edtMsg = named(new QLineEdit(Layout1), "edtMsg");
    edtMsg->setPlaceholderText(QStringLiteral("输入格式化消息"));
    edtMsg->setFont(pageFont("微软雅黑", 14));
    edtMsg->installEventFilter(this);
    new KeyUpRelay(edtMsg, [this](int key) { edtMsgKeyUp(key); });
    btnSendMsg = named(new QPushButton(QStringLiteral("发送消息"), Layout1), "btnSendMsg");
    btnSendMsg->setFixedWidth(100);
    btnSendMsg->setStyleSheet(QStringLiteral("QPushButton { color: #483d8b; } QPushButton:hover { color: #ff7f50; }"));
    connect(btnSendMsg, &QPushButton::clicked, this, &TFrmHome::btnSendMsgClick);
    message->addWidget(Label3);
    message->addWidget(edtMsg, 1);
    message->addWidget(btnSendMsg);
    bar->addWidget(Layout1, 1);

    plQueryMsg = named(new QWidget(plMsg), "plQueryMsg");
    plQueryMsg->setFixedWidth(458);
    auto* query = new QHBoxLayout(plQueryMsg);
    query->setContentsMargins(0, 0, 0, 0);
    Label1 = named(new QLabel(QStringLiteral("分类查询"), plQueryMsg), "Label1");
    Label1->setFixedWidth(63);
    edtQuery_Msg = named(new QLineEdit(plQueryMsg), "edtQuery_Msg");
    edtQuery_Msg->setPlaceholderText(QStringLiteral("输入身份证号或者手机号"));
    edtQuery_Msg->installEventFilter(this);
    btnSenQueryMsg = named(new QPushButton(QStringLiteral("发送查询消息"), plQueryMsg), "btnSenQueryMsg");
    btnSenQueryMsg->setFixedWidth(100);
    connect(btnSenQueryMsg, &QPushButton::clicked, this, &TFrmHome::btnSenQueryMsgClick);
    query->addWidget(Label1);
    query->addWidget(edtQuery_Msg, 1);
    query->addWidget(btnSenQueryMsg);
    bar->addWidget(plQueryMsg);

    Query_Menu = named(new QMenu(this), "Query_Menu");
    const auto item = [this](const char* name, const QString& text, void (TFrmHome::*handler)()) {
        QAction* action = Query_Menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mQuery_Athlete = item("mQuery_Athlete", QStringLiteral("注册运动员信息查询"), &TFrmHome::mQuery_AthleteClick);
    mQuery_Judge = item("mQuery_Judge", QStringLiteral("注册裁判员查询"), &TFrmHome::mQuery_JudgeClick);
    mQuery_Coach = item("mQuery_Coach", QStringLiteral("注册教练员查询"), &TFrmHome::mQuery_CoachClick);
    mQuery_Mobile = item("mQuery_Mobile", QStringLiteral("手机号注册用户查询"), &TFrmHome::mQuery_MobileClick);
    MenuItem1 = item("MenuItem1", QStringLiteral("身份证号注册用户查询"), &TFrmHome::MenuItem1Click);
}

void TFrmHome::FormCreate()
{
    plHistory->hide();
    if (DM)
        listHistory->setPlainText(DM->ChangeLog.join(QLatin1Char('\n')));
    plSaveButtons->hide();
    FastButtons.fill(nullptr);
    if (DM) {
        btnSaveToDoc->setIcon(DM->ImageList1.value(109));
        btnPrnMsg->setIcon(DM->ImageList1.value(108));
    }
}

bool TFrmHome::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == lbWebLink) {
        if (type == QEvent::MouseButtonRelease)
            lbWebLinkClick();
        else if (type == QEvent::Enter)
            lbWebLinkMouseEnter();
        else if (type == QEvent::Leave)
            lbWebLinkMouseLeave();
    } else if (watched == plHomeRight && type == QEvent::MouseButtonDblClick) {
        plHomeRightDblClick();
    } else if (watched == edtMsg && type == QEvent::FocusIn) {
        edtMsgEnter();
    } else if (watched == edtQuery_Msg && type == QEvent::MouseButtonDblClick) {
        edtQuery_MsgDblClick();
        return true;
    } else if (type == QEvent::Enter || type == QEvent::Leave) {
        for (QPushButton* button : btnFast_Button) {
            if (watched != button)
                continue;
            if (type == QEvent::Enter)
                btnFast_Button1MouseEnter(button);
            else
                btnFast_Button1MouseLeave(button);
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TFrmHome::ButtonTag(const QWidget* button)
{
    return button ? button->property("Tag").toInt() : 0;
}

QString TFrmHome::ButtonHint(const QWidget* button)
{
    return button ? button->property("Hint").toString() : QString();
}

// ---- statistics and quick buttons -------------------------------------------

void TFrmHome::RefreshHome(QWidget*)
{
    plSaveButtons->hide();
    lbStatistics->clear();
    FastButtons.fill(nullptr);
    plHistory->hide();
    for (QPushButton* button : btnFast_Button)
        button->hide();
    for (int i = 0; i < 15; ++i)
        FastButtons[i] = btnFast_Button[i];
    int counter = 0;

    LoginRecord& login = DM->Login;
    const int role = login.userflag;
    if (role != 22 && role != 20 && role != 34 && role != 24 && role != 30)
        return;

    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functype", "20");
    request.add("functitle", "approvetotal");
    request.add("functionpass", login.functionpass);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Enroll_Function"), QString(), &request);
    if (!reply) {
        lbStatistics->setText(DM->CallErrorText());
        return;
    }

    const Answer a{reply};
    if (!a.t("enrollyear").isEmpty())
        login.enrollyear = a.t("enrollyear");
    const std::pair<const char*, bool*> flags[] = {
        {"isdeclaretime", &login.isdeclaretime}, {"isapprovetime", &login.isapprovetime},
        {"isboneagetime", &login.isboneagetime}, {"ispublictime", &login.ispublictime},
        {"Isconfirmtime", &login.Isconfirmtime}, {"isimpower", &login.isimpower},
    };
    for (const auto& [key, flag] : flags) {
        if (!a.t(key).isEmpty())
            *flag = a.n(key) > 0;
    }

    const bool central = role == 22;
    const std::pair<QString, const char*> lines[] = {
        {QStringLiteral("\r\r首次注册已申报："), "declarenewall"},
        {central ? QStringLiteral("\r\r相片图片未采集：") : QStringLiteral("\r\r相片图片待采集："), "totakephotoall"},
        {central ? QStringLiteral("\r\r指 纹 未 采 集：") : QStringLiteral("\r\r指 纹 待 采 集："), "totakefingerall"},
        {central ? QStringLiteral("\r\r身 份 证未采集：") : QStringLiteral("\r\r身 份 证待采集："), "totakeidcardall"},
        {QStringLiteral("\r\r首次注册待审核："), "toapprovenew"},
        {QStringLiteral("\r\r首次注册审核退回："), "approvebacknew"},
        {QStringLiteral("\r\r首次注册审核通过："), "approveoknew"},
        {QStringLiteral("\r\r年度确认可申报："), "todeclareconfirmall"},
        {QStringLiteral("\r\r年度确认已申报："), "declareconfirmall"},
        {QStringLiteral("\r\r年度确认待审核："), "toapproveconfirm"},
        {QStringLiteral("\r\r年度确认审核退回："), "approvebakconfirm"},
        {QStringLiteral("\r\r年度确认审核通过："), "approveokconfirm"},
        {QStringLiteral("\r\r年度注册可参赛："), "gameentry"},
    };
    QString statistics = login.enrollyear + QStringLiteral("年度注册统计数据：");
    for (const auto& [label, key] : lines)
        statistics += label + a.t(key);
    lbStatistics->setText(shownLines(statistics));

    const int power = login.userpower;
    const auto suffix = [&a](const char* key, const QString& label) {
        const QString value = a.t(key);
        return value.isEmpty() ? QString() : label + value + QStringLiteral("】");
    };
    const QString Dd = suffix("declareend", QStringLiteral("【申报截止日期:"));
    const QString Dc = suffix("confirmend", QStringLiteral("【申报截止日期:"));
    const QString Dr = suffix("approveend", QStringLiteral("【审核截止日期:"));
    const QString K1 = QStringLiteral("尚有") + a.t("toentrygames") + QStringLiteral("项赛事正在报名期")
                       + QStringLiteral("\r点击此处可进入报名\r");
    const QString K2 = QStringLiteral("尚有") + a.t("toentrytest") + QStringLiteral("项赛事正在报名测试期")
                       + QStringLiteral("\r点击此处可测试报名\r");
    const QString K3 = QStringLiteral("尚有") + a.t("tonoticeread") + QStringLiteral("/") + a.t("tonoticetotal")
                       + QStringLiteral("项注册或竞赛通知待查看") + QStringLiteral("\r点击此处可进入通知查看");
    const QString K4 = QStringLiteral("尚有") + a.t("toinfogames") + QStringLiteral("项赛事信息已发布可查询")
                       + QStringLiteral("\r点击此处可进入赛事信息查询");
    const QString K5 = QStringLiteral("尚有") + a.t("toapprovecoach") + QStringLiteral("项教练注册待审核")
                       + QStringLiteral("\r点击此处可进入审核");
    const QString K6 = QStringLiteral("尚有") + a.t("toapprovejudge") + QStringLiteral("项裁判注册待审核")
                       + QStringLiteral("\r点击此处可进入审核");
    const QString K7 = QStringLiteral("首次注册审核退回") + a.t("approvebacknew") + QStringLiteral("人")
                       + QStringLiteral("\r点击此处修改和补充资料\r") + Dr;
    const QString K8 = QStringLiteral("本年度共提交") + a.t("allrequest") + QStringLiteral("项业务功能申请")
                       + QStringLiteral("\r点击此处进入查看审批情况\r");
    const QString K9 = QStringLiteral("尚有") + a.t("toapproveuser") + QStringLiteral("项本单位用户申请待审核")
                       + QStringLiteral("\r点击此处可进入审核");
    const QString K10 = QStringLiteral("尚有") + a.t("todeclarenewall") + QStringLiteral("人首次注册可申报")
                        + QStringLiteral("\r点击此处可进入申报\r") + Dd;
    const QString K11 = QStringLiteral("尚有") + a.t("todeclareconfirmall") + QStringLiteral("人年度确认可申报")
                        + QStringLiteral("\r点击此处可进入申报\r") + Dd;
    const QString newRecords = QStringLiteral("本年度新登记资料") + a.t("enternewall") + QStringLiteral("人");
    const QString missing = QStringLiteral("首次注册尚有") + a.t("totakeall") + QStringLiteral("人资料不全");

    // One row of a block: shown when its condition holds; a hint of nullopt
    // leaves the button's hint as it was (those functions take no filter).
    const auto row = [&](bool condition, const QString& caption, int tag, std::optional<QString> hint) {
        if (!condition || counter >= 15)
            return;
        QPushButton* button = FastButtons[counter];
        button->setText(caption);
        button->setProperty("Tag", tag);
        if (hint)
            button->setProperty("Hint", *hint);
        button->show();
        ++counter;
    };
    const QString none;
    const std::nullopt_t notSet = std::nullopt;
    const bool declare = login.isdeclaretime;
    const bool approve = login.isapprovetime;
    const bool confirm = login.Isconfirmtime;
    const bool reviewer = power >= 6 && power != 7;

    if (role == 34 && power != 7) {
        const QString filter = QStringLiteral(" a.fType in (0,2,8) ");
        row(true, newRecords + QStringLiteral("\r点击此处继续录入新资料或申报注册\r"), 11, filter);
        row(a.positive("totakeall"), missing + QStringLiteral("\r点击此处进入可补录缺失资料\r") + Dd, 25, filter);
        row(declare && a.positive("todeclarenewall"), K10, 19, none);
        row(declare && a.positive("todeclareconfirmall"), K11, 20, none);
        row(approve && a.positive("approvebacknew"), K7, 16, none);
        row(a.positive("toentrygames"), K1, 72, none);
        row(a.positive("allrequest"), K8, 26, a.t("addonrequest"));
        row(a.positive("toapproveuser") && power >= 9, K9, 121, a.t("addonuser"));
        row(a.positive("tonoticeread"), K3, 127, notSet);
    } else if (role == 20 && power != 7) {
        const QString filter = QStringLiteral(" a.fType in (0,8) ");
        row(declare, newRecords + QStringLiteral("\r点击此处继续录入新资料或申报注册\r") + Dd, 11, filter);
        row(declare && a.positive("totakeall"), missing + QStringLiteral("\r点击此处进入可补录缺失资料\r") + Dd, 25,
            filter);
        row(declare && a.positive("todeclarenewall"), K10, 19, none);
        row(declare && a.positive("todeclareconfirmall"), K11, 20, none);
        row(!declare && confirm,
            QStringLiteral("尚有") + a.t("todeclareconfirmall") + QStringLiteral("人年度确认可补申报")
                + QStringLiteral("\r点击此处可进入申报\r") + Dc,
            20, QStringLiteral(" a.fType=1 "));
        row(!declare && !confirm,
            QStringLiteral("已有备案运动员") + a.t("recordall") + QStringLiteral("人")
                + QStringLiteral("\r点击此处查询名单，或添加备案\r"),
            24, none);
        row(approve && a.positive("approvebacknew"), K7, 16, none);
        row(a.positive("toentrygames"), K1, 72, none);
        row(a.positive("toentrytest"), K2, 76, none);
        row(a.positive("toverifygames"),
            QStringLiteral("尚有") + a.t("toverifygames") + QStringLiteral("项二级平台赛事正在比赛期")
                + QStringLiteral("\r点击此处可进行现场身份验证"),
            115, none);
        row(a.positive("toresultgames"),
            QStringLiteral("尚有") + a.t("toresultgames") + QStringLiteral("项二级平台赛事正在比赛期")
                + QStringLiteral("\r点击此处可进行成绩信息发布处理"),
            116, none);
        row(a.positive("allrequest"), K8, 26, a.t("addonrequest"));
        row(a.positive("toapproveuser") && power >= 9, K9, 121, a.t("addonuser"));
        row(a.positive("toapprovecoach") && reviewer, K5, 82, a.t("addoncoach"));
        row(a.positive("toapprovejudge") && power >= 6, K6, 92, a.t("addonjudge"));
        row(a.positive("tonoticeread"), K3, 127, notSet);
        row(a.positive("toinfogames"), K4, 117, notSet);
    } else if (role == 20) {
        row(a.positive("toapprovejudge"), K6, 92, a.t("addonjudge"));
        row(a.positive("tonoticeread"), K3, 127, notSet);
        row(a.positive("toinfogames"), K4, 117, notSet);
    } else if (role == 22 && power != 7) {
        row(true, newRecords + QStringLiteral("\r点击此处可查看已录入的资料"), 51, QStringLiteral(" a.fType in (0,8) "));
        row(approve && a.positive("toapprovenew") && reviewer,
            QStringLiteral("首次注册尚有") + a.t("toapprovenew") + QStringLiteral("人待审核")
                + QStringLiteral("\r点击此处可进入审核"),
            59, none);
        row(approve && a.positive("toapprovelack") && reviewer,
            QStringLiteral("首次注册资料不全") + a.t("toapprovelack") + QStringLiteral("人待审核")
                + QStringLiteral("\r点击此处可进入审核，批量退回") + QStringLiteral("\r【资料与图片均不合格，退回采集修改】"),
            61, none);
        row(approve && a.positive("toapproveconfirm") && reviewer,
            QStringLiteral("年度确认尚有") + a.t("toapproveconfirm") + QStringLiteral("人待审核")
                + QStringLiteral("\r点击此处可进入审核"),
            60, none);
        row(approve && a.positive("toapproveexpired") && reviewer,
            QStringLiteral("年度确认身份证过期") + a.t("toapproveexpired") + QStringLiteral("人待审核")
                + QStringLiteral("\r点击此处可进入审核，批量退回") + QStringLiteral("\r【二代身份证过期，退回采集更新】"),
            62, a.t("addonexpired"));
        row(a.positive("toapproverequest") && reviewer,
            QStringLiteral("尚有") + a.t("toapproverequest") + QStringLiteral("项注册业务申请待审核")
                + QStringLiteral("\r点击此处可进入审核") + QStringLiteral("\r（转项、交流、双计分等）"),
            53, none);
        row(a.positive("toentrygames"),
            QStringLiteral("尚有") + a.t("toentrygames") + QStringLiteral("项赛事正在报名期")
                + QStringLiteral("\r点击此处可查询报名情况\r"),
            114, none);
        row(a.positive("toentrytest"), K2, 76, none);
        row(a.positive("toverifygames"),
            QStringLiteral("尚有") + a.t("toverifygames") + QStringLiteral("项赛事正在比赛期")
                + QStringLiteral("\r点击此处可进行现场身份验证"),
            115, none);
        row(a.positive("toresultgames"),
            QStringLiteral("尚有") + a.t("toresultgames") + QStringLiteral("项赛事正在比赛期")
                + QStringLiteral("\r点击此处可进行成绩信息发布处理"),
            116, none);
        row(a.positive("toapproveuser") && power >= 9,
            QStringLiteral("尚有") + a.t("toapproveuser") + QStringLiteral("项用户或管理员申请待审核")
                + QStringLiteral("\r点击此处可进入审核"),
            121, a.t("addonuser"));
        row(a.positive("toapprovecoach") && reviewer, K5, 82, a.t("addoncoach"));
        row(a.positive("toapprovejudge") && power >= 6, K6, 92, a.t("addonjudge"));
        row(a.positive("toinfogames"), K4, 117, notSet);
    } else if (role == 22) {
        row(a.positive("toapprovejudge"), K6, 92, a.t("addonjudge"));
        row(a.positive("toinfogames"), K4, 117, notSet);
    } else if (role == 30) {
        const bool recorder = power == 2 || power >= 6;
        row(recorder,
            newRecords + QStringLiteral("\r点击此处继续录入新资料\r（支持刷身份证自动录入）"), 31,
            QStringLiteral(" a.fType in (0,4) "));
        row(recorder && a.positive("totakeall"),
            missing + QStringLiteral("\r点击此处补充采集或录入缺失资料\r（包括图片、指纹、身份证）"), 25,
            QStringLiteral(" a.fType in (0,4) and a.SchoolID=") + TInterfaceFunc::QuotedSql(login.schoolid)
                + QStringLiteral(" "));
        row(a.positive("toapproverequest"),
            QStringLiteral("尚有") + a.t("toapproverequest") + QStringLiteral("项体校业务申请待审核")
                + QStringLiteral("\r点击此处可进入审核") + QStringLiteral("\r（入校、转项、集训、输送等）"),
            33, none);
        row(a.positive("toapproveuser") && power >= 9,
            QStringLiteral("尚有") + a.t("toapproveuser") + QStringLiteral("项本校用户申请待审核")
                + QStringLiteral("\r点击此处可进入审核"),
            37, a.t("addonuser"));
        row(a.positive("toentrygames"), K1, 72, none);
        row(a.positive("toentrytest"), K2, 76, none);
        row(a.positive("tonoticeread"), K3, 127, notSet);
        row(a.positive("toinfogames"), K4, 117, notSet);
    } else if (role == 24) {
        row(a.positive("toentrygames"), K1, 72, none);
        row(a.positive("toentrygames"),
            QStringLiteral("尚有") + a.t("toentrygames") + QStringLiteral("项赛事正在报名期")
                + QStringLiteral("\r点击此处可登记运动员资料\r"),
            71, none);
        row(a.positive("toentrytest"), K2, 76, none);
        row(a.positive("toapproveuser") && power >= 9, K9, 121, a.t("addonuser"));
        row(a.positive("tonoticeread"), K3, 127, notSet);
    }
}

void TFrmHome::btnFast_Button1Click(QPushButton* button)
{
    if (NewMainForm)
        NewMainForm->OpenFunctionByButton(button);
}

void TFrmHome::btnFast_Button1MouseEnter(QWidget* button)
{
    button->setCursor(Qt::PointingHandCursor);
}

void TFrmHome::btnFast_Button1MouseLeave(QWidget* button)
{
    button->unsetCursor();
}

void TFrmHome::plHomeRightDblClick()
{
    plHistory->setVisible(plHistory->isHidden());
}

// ---- message console ----------------------------------------------------------

void TFrmHome::lbWebLinkClick()
{
    QString address = DM->Login.webpage;
    if (address.isEmpty())
        address = DeploySettings::Value(QStringLiteral("Client"), QStringLiteral("WebAddress"));
    // Only http and https: the address comes from the server.
    ShellOpen::OpenUrl(address);
}

void TFrmHome::lbWebLinkMouseEnter()
{
    lbWebLink->setCursor(Qt::PointingHandCursor);
}

void TFrmHome::lbWebLinkMouseLeave()
{
    lbWebLink->unsetCursor();
}

void TFrmHome::btnSendMsgClick()
{
    const QString text = edtMsg->text().trimmed();
    if (!text.isEmpty())
        SendSmartMessage(text);
}

void TFrmHome::edtMsgKeyUp(int key)
{
    if (isEnterKey(key))
        btnSendMsgClick();
}

void TFrmHome::edtMsgEnter()
{
    plSaveButtons->hide();
    lbStatistics->clear();
}

void TFrmHome::btnSenQueryMsgClick()
{
    const int left = btnSenQueryMsg->mapToGlobal(QPoint(0, 0)).x() + 20;
    const int top = plMsg->mapToGlobal(QPoint(0, 0)).y() - 40;
    Query_Menu->popup(QPoint(left, top));
}

void TFrmHome::sendQuery(const QString& prefix)
{
    const QString text = edtQuery_Msg->text().trimmed();
    if (!text.isEmpty())
        SendSmartMessage(prefix + text);
}

void TFrmHome::mQuery_AthleteClick()
{
    sendQuery(QStringLiteral("运动员?#"));
}

void TFrmHome::mQuery_JudgeClick()
{
    sendQuery(QStringLiteral("裁判?#"));
}

void TFrmHome::mQuery_CoachClick()
{
    sendQuery(QStringLiteral("教练?#"));
}

void TFrmHome::mQuery_MobileClick()
{
    sendQuery(QStringLiteral("人员?#"));
}

void TFrmHome::MenuItem1Click()
{
    sendQuery(QStringLiteral("人员?#"));
}

void TFrmHome::edtQuery_MsgDblClick()
{
    edtQuery_Msg->clear();
}

void TFrmHome::btnSaveToDocClick()
{
    if (LastMsgTitle.isEmpty() || LastMsgContent.isEmpty())
        return;
    DM->ExportTextDoc(LastMsgTitle, LastMsgContent);
}

void TFrmHome::btnPrnMsgClick()
{
    // The button shows only with both texts; an answer cleared since has none.
    if (LastMsgTitle.isEmpty() || LastMsgContent.isEmpty())
        return;
    DM->ExportTextPaper(LastMsgTitle, LastMsgContent);
}

void TFrmHome::SendSmartMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    plHistory->hide();
    const JsonValue* reply = DM->ParseMessage(text);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    QString title = DM->ResultKeyText(reply, QStringLiteral("Title"));
    QString message = DM->ResultKeyText(reply, QStringLiteral("Msg"));
    if (title.isEmpty() && message.contains(QLatin1Char('\n'))) {
        const qsizetype feed = message.indexOf(QLatin1Char('\n'));
        title = message.left(feed);
        message = message.mid(feed + 1);
    }
    const QString address = DM->ResultKeyText(reply, QStringLiteral("Url"));
    lbStatistics->setText(shownLines(title + QStringLiteral("\n\n") + message));
    if (!title.isEmpty() && !message.isEmpty()) {
        LastMsgTitle = title;
        LastMsgContent = message;
        plSaveButtons->show();
    } else {
        plSaveButtons->hide();
    }
    if (!address.isEmpty()) {
        // The server names the address: only http and https are opened.
        ShellOpen::OpenUrl(address);
        return;
    }
    const QString document = DM->ResultKeyText(reply, QStringLiteral("content"));
    if (!document.isEmpty())
        saveAndOpenDocument(title, document);
}

void TFrmHome::saveAndOpenDocument(const QString& title, const QString& content)
{
    // The title is the server's: only a bare document name is written, and
    // only a file written whole is opened.
    const QString name = ShellOpen::BareDocumentName(title);
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("文档名称无效，文档未保存：") + title);
        return;
    }
    QByteArray bytes;
    if (!TDM::DocumentBytes(content, bytes)) {
        DialogService::ShowMessage(QStringLiteral("文档内容无效，文档未保存：") + name);
        return;
    }
    DM->SaveAndOpenDocument(name, bytes);
}
