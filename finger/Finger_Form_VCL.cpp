#include "Finger_Form_VCL.h"

#include "DeploySettings.h"
#include "DialogService.h"
#include "FingerBioKeyFrame.h"
#include "FingerFrame.h"
#include "FingerStyle.h"
#include "Interface_Function.h"
#include "Json.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

TFingerForm*& currentForm()
{
    static TFingerForm* form = nullptr;
    return form;
}

const QString kMethod = QStringLiteral("Interface_Athlete_Info_Function");

// Codes the REST client gives when the call failed on this side.
bool clientSideFailure(int code)
{
    return code == InterfaceCode::NoConnection || code == InterfaceCode::InvalidData ||
           code == InterfaceCode::CallInProgress || code == InterfaceCode::NoAesKey ||
           code == InterfaceCode::NoSignKey;
}

int decimalOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

}  // namespace

TFingerForm* TFingerForm::Current()
{
    return currentForm();
}

void TFingerForm::MakeCurrent(TFingerForm* form)
{
    currentForm() = form;
}

TFingerForm::TFingerForm(bool olderBuild, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), OlderBuild(olderBuild)
{
    setObjectName(QStringLiteral("FingerForm"));
    setWindowTitle(QStringLiteral("指纹管理模块"));
    setAttribute(Qt::WA_DeleteOnClose);
    RestClient = std::make_unique<TInterfaceFunc>();
    RestClient->SetSignKey(DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("SignKey")));
    RestClient->SetAesKey(DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("AesKey")));
    RestClient->SetRowsRepair(olderBuild ? TInterfaceFunc::TRowsRepair::OlderFinger
                                         : TInterfaceFunc::TRowsRepair::Finger);
    if (OlderBuild) {
        OrgID = QStringLiteral("111");
        StaffID = QStringLiteral("T11120000003");
    }
    createControls();
    FormCreate();
}

TFingerForm::~TFingerForm()
{
    if (!Closing)
        FormClose();
}

void TFingerForm::createControls()
{
    resize(190, 320);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(2);
    plTitle = new QFrame(Panel1);
    plTitle->setObjectName(QStringLiteral("plTitle"));
    lbTitle = FingerStyle::MakeLabel(plTitle, "lbTitle", QString(), 13, QColor(0, 0, 128));
    lbTitle->setAlignment(Qt::AlignCenter);
    lbTitle->setWordWrap(true);
    btnHide = new QPushButton(QStringLiteral("×"), plTitle);
    btnHide->setObjectName(QStringLiteral("btnHide"));
    btnHide->setFlat(true);
    btnHide->setToolTip(QStringLiteral("关闭"));
    connect(btnHide, &QPushButton::clicked, this, [this] { close(); });

    plFingerBioKey = new QFrame(Panel1);
    plFingerBioKey->setObjectName(QStringLiteral("plFingerBioKey"));
    myFingerBioKeyFrame = new TFingerBioKey_Frame(plFingerBioKey);
    myFingerBioKeyFrame->SetFileFolder(Files.path());
    plFinger = new QFrame(Panel1);
    plFinger->setObjectName(QStringLiteral("plFinger"));
    myFingerFrame = new TFinger_Frame(plFinger);
    plFingerBioKey->hide();
    plFinger->hide();
    SetWindowPosition(200, 100, 190, 320);
}

namespace {

// Both frames reach the current window with their work and close requests.
template <class Frame>
void handOver(Frame* frame, FingerTemplateList* list)
{
    frame->SetTemplateList(list);
    frame->SetWorkProc([](int first, int number, const QString& finger) {
        if (TFingerForm::Current())
            TFingerForm::Current()->FrameWorkEnded(first, number, finger);
    });
    frame->SetCloseProc([](int active) {
        if (TFingerForm::Current())
            TFingerForm::Current()->FrameCloseRequested(active);
    });
}

}  // namespace

void TFingerForm::FormCreate()
{
    MakeCurrent(this);
    handOver(myFingerBioKeyFrame, &TemplateList);
    handOver(myFingerFrame, &TemplateList);
}

void TFingerForm::SetTitleText(const QString& text)
{
    lbTitle->setText(text);
}

void TFingerForm::HideWindow()
{
    if (isVisible())
        hide();
}

void TFingerForm::SetWindowPosition(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    Panel1->setGeometry(0, 0, width, height);
    plTitle->setGeometry(2, 2, width - 4, 25);
    lbTitle->setGeometry(0, 0, width - 4 - 31, 25);
    btnHide->setGeometry(width - 4 - 31, 0, 31, 25);
    const int below = height - 2 - 27;
    plFingerBioKey->setGeometry(2, 27, width - 4, below);
    plFinger->setGeometry(2, 27, width - 4, below);
    // The frames keep their own size and sit in the middle of their panels.
    const int x = std::max(0, (width - 4 - 176) / 2);
    myFingerBioKeyFrame->move(x, 0);
    myFingerFrame->move(x, 0);
}

void TFingerForm::SetOrgServer(const QString& orgId, const QString& host, int port)
{
    OrgID = orgId;
    SetServer(host, port);
}

void TFingerForm::SetServer(const QString& host, int port)
{
    ServerHost = host;
    ServerPort = port;
}

void TFingerForm::SetUser(const QString& userId, const QString& staffId, const QString& functionPass)
{
    UserID = userId;
    StaffID = staffId;
    FunctionPass = functionPass;
    applyStaffRule();
}

void TFingerForm::applyStaffRule()
{
    if (!StaffID.contains(QLatin1Char('|')) && !FunctionPass.isEmpty())
        StaffID = StaffID + QLatin1Char('|') + FunctionPass;
}

void TFingerForm::SelectFingerFrame(int type)
{
    FingerType = type;
    plFinger->setVisible(type != 1);
    plFingerBioKey->setVisible(type == 1);
}

void TFingerForm::AssignAthlete(const QString& athleteId, const QString& title)
{
    AthleteID = athleteId;
    TitleText = title;
    lbTitle->setText(title);
    if (FingerType == 1)
        myFingerBioKeyFrame->SetAthleteID(AthleteID);
    else
        myFingerFrame->SetAthleteID(AthleteID);
}

namespace {

template <class Form>
FingerTakeHandler uploadHandler()
{
    return [](int device, const QString& athlete, const QString& finger, const QByteArray& templ,
              const QByteArray* picture) {
        return Form::Current() ? Form::Current()->UploadFingerTake(device, athlete, finger, templ, picture) : -1;
    };
}

}  // namespace

void TFingerForm::BeginFingerTake(const QString& athleteId, const QString& title, int slot)
{
    AthleteID = athleteId;
    TitleText = title;
    lbTitle->setText(title + QStringLiteral(" 指纹采集"));
    const QString frameTitle = slot == 0 ? QStringLiteral("录入第一指纹") : QStringLiteral("录入第二指纹");
    const QString finger = slot == 0 ? QStringLiteral("左手大拇指") : QStringLiteral("左手食指");
    if (FingerType == 1) {
        TFingerBioKey_Frame* frame = myFingerBioKeyFrame;
        frame->SetTakeProc(uploadHandler<TFingerForm>());
        frame->SetWorkMode(3);
        frame->SetTakeFinger(finger, slot);
        frame->SetFrameTitle(frameTitle);
        frame->TakeFinger(0, slot, finger, AthleteID);
        return;
    }
    TFinger_Frame* frame = myFingerFrame;
    frame->SetWorkMode(3);
    frame->SetTakeFinger(finger, slot);
    frame->SetFrameTitle(frameTitle);
    frame->SetTakeProc(uploadHandler<TFingerForm>());
    frame->SetAthleteID(AthleteID);
    frame->StartCapture(3);
}

void TFingerForm::StartFingerTakeByImage(const QString& athleteId, const QString& title, const QString& fingerName,
                                         const QString& picture)
{
    AthleteID = athleteId;
    TitleText = title;
    lbTitle->setText(title + QStringLiteral(" 指纹转换"));
    if (FingerType != 1)
        return;
    TFingerBioKey_Frame* frame = myFingerBioKeyFrame;
    frame->SetTakeProc(uploadHandler<TFingerForm>());
    frame->SetWorkMode(5);
    frame->SetTakeFinger(fingerName, 0);
    frame->SetFrameTitle(QStringLiteral("转换指纹模版"));
    frame->TakeFingerFromImage(0, 0, fingerName, AthleteID, picture);
}

JsonValue TFingerForm::requestHead() const
{
    JsonValue json = JsonValue::object();
    json.add("orgid", OrgID);
    json.add("userid", UserID);
    json.add("mstaffid", StaffID);
    return json;
}

const JsonValue* TFingerForm::CallFingerServer(const QString& method, const JsonValue& json, const QString& bodyExtra,
                                               bool& refusedByServer)
{
    refusedByServer = false;
    // No request goes out under the built-in identity.
    if (!IdentitySet) {
        ServerErrorText = QStringLiteral("尚未设置用户身份，不能访问服务器！");
        return nullptr;
    }
    const JsonValue* reply = RestClient->CallInterface(9, ServerHost, QString::number(ServerPort), method, QString(),
                                                       &json, bodyExtra, 2, false);
    const int code = RestClient->LastErrorCode();
    if (code != 0) {
        ServerErrorText = RestClient->LastErrorText();
        // A reply whose first element is JSON null carries no message of its own.
        if (code == -1 && ServerErrorText == QStringLiteral("未返回数据！"))
            ServerErrorText.clear();
        refusedByServer = !clientSideFailure(code);
    }
    if (!reply && code == 0) {
        // A response without a JSON value sets no code of its own.
        ServerErrorText = QStringLiteral("无效的接口返回值！");
        return nullptr;
    }
    return code == 0 ? reply : nullptr;
}

int TFingerForm::UploadFingerTake(int, const QString& athleteId, const QString& fingerName, const QByteArray& templ,
                                  const QByteArray* picture)
{
    if (static_cast<qint64>(templ.size()) < 10 || !picture || static_cast<qint64>(picture->size()) < 100) {
        DialogService::ShowMessage(QStringLiteral("采集的指纹质量不高，请重新采集"));
        return -999;
    }
    JsonValue a = requestHead();
    a.add("athleteid", athleteId);
    a.add("phototype", "98");
    a.add("photoid", "0");
    a.add("finger", fingerName);
    a.add("functitle", "photoupload");
    a.add("fingertype", QString::number(FingerType));
    a.add("enginetype", "10");
    bool refused = false;
    if (!CallFingerServer(kMethod, a, QString::fromLatin1(templ.toBase64()), refused)) {
        DialogService::ShowMessage(ServerErrorText);
        // Nothing is stored: the frame must not go on as if it were.
        const int code = RestClient->LastErrorCode();
        return code < 0 ? code : -1;
    }
    JsonValue b = requestHead();
    b.add("athleteid", athleteId);
    b.add("phototype", "99");
    b.add("photoid", "0");
    b.add("finger", fingerName);
    b.add("functitle", "photoupload");
    if (!CallFingerServer(kMethod, b, QString::fromLatin1(picture->toBase64()), refused))
        DialogService::ShowMessage(ServerErrorText);
    return 0;
}

void TFingerForm::FrameWorkEnded(int, int number, const QString& fingerName)
{
    if (WorkEndProc)
        WorkEndProc(number);
    BeginFingerMatch(fingerName);
}

void TFingerForm::FrameCloseRequested(int)
{
    close();
}

namespace {

// The match steps both frames take before their start.
template <class Frame>
Frame* prepareMatch(Frame* frame, const QString& title, const FingerMatchHandler& ok, const FingerMatchHandler& fail)
{
    frame->SetWorkMode(2);
    frame->SetFrameTitle(title);
    if (ok)
        frame->SetMatchOKProc(ok);
    if (fail)
        frame->SetMatchFailProc(fail);
    return frame;
}

}  // namespace

void TFingerForm::BeginFingerMatch(const QString& fingerName)
{
    lbTitle->setText(TitleText + QStringLiteral(" 指纹比对"));
    if (FingerType == 1)
        prepareMatch(myFingerBioKeyFrame, fingerName, MatchOKProc, MatchFailProc)->MatchFinger(0, AthleteID, fingerName);
    else
        prepareMatch(myFingerFrame, fingerName, MatchOKProc, MatchFailProc)->MatchFinger(0, AthleteID, fingerName);
}

void TFingerForm::ReadTemplateRows(const JsonValue* rows, FingerTemplateList& list, int& engineVersion,
                                   QString& names, bool olderBuild)
{
    engineVersion = 9;
    names.clear();
    const int count = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    list.reserve(list.size() + static_cast<std::size_t>(count));
    const auto text = olderBuild ? &TInterfaceFunc::JsonRowPlainText : &TInterfaceFunc::JsonRowText;
    for (int i = 0; i < count; ++i) {
        FingerTemplateEntry entry;
        entry.AthleteID = text(rows, i, QStringLiteral("athleteid"));
        entry.FingerName = text(rows, i, QStringLiteral("fingername"));
        entry.FingerType = decimalOrZero(text(rows, i, QStringLiteral("fingertype")));
        entry.EngineType = decimalOrZero(text(rows, i, QStringLiteral("enginetype")));
        if (!names.isEmpty())
            names += QLatin1Char('/');
        names += entry.FingerName;
        if (entry.EngineType == 10)
            engineVersion = 10;
        entry.TemplateData = TInterfaceFunc::JsonRowBase64(rows, i, QStringLiteral("fingermark"), olderBuild);
        entry.Loaded = true;
        list.push_back(std::move(entry));
    }
}

void TFingerForm::VerifyAthleteFinger(const QString& athleteId, const QString& title)
{
    AthleteID = athleteId;
    TitleText = title;
    lbTitle->setText(title + QStringLiteral(" 指纹验证"));
    TemplateList.clear();
    JsonValue c = requestHead();
    c.add("athleteid", AthleteID);
    c.add("functitle", "fingermark");
    bool refused = false;
    const JsonValue* reply = CallFingerServer(kMethod, c, QString(), refused);
    if (!reply) {
        // The server's own refusal says the athlete has nothing; any other
        // failure says why the call failed.
        DialogService::ShowMessage(refused ? QStringLiteral("该运动员没有指纹数据，无法验证指纹！") : ServerErrorText);
        close();
        return;
    }
    int engineVersion = 9;
    QString names;
    ReadTemplateRows(RestClient->DecodeReplyRows(reply, false), TemplateList, engineVersion, names, OlderBuild);
    SelectFingerFrame(1);
    TFingerBioKey_Frame* frame = prepareMatch(myFingerBioKeyFrame, names, MatchOKProc, MatchFailProc);
    frame->VerifyFinger(engineVersion, 0, AthleteID, QString());
    if (!frame->IsWorking())
        close();
}

void TFingerForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FormShowProc)
        FormShowProc();
}

void TFingerForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Also while closing: every use ends by closing, and the host unlocks its page here.
    if (FormHideProc)
        FormHideProc();
}

void TFingerForm::closeEvent(QCloseEvent* event)
{
    if (Closing) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFingerForm::FormClose()
{
    Closing = true;
    RestClient.reset();
    try {
        myFingerBioKeyFrame->StopFingerWork();
        myFingerFrame->StopFingerWork();
    } catch (...) {
    }
    TemplateList.clear();
    if (currentForm() == this)
        currentForm() = nullptr;
    if (ClosedProc)
        ClosedProc();
}
