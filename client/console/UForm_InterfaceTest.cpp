#include "UForm_InterfaceTest.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "Interface_Function.h"
#include "PageFrame.h"
#include "ShellOpen.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmInterfaceTest* FrmInterfaceTest = nullptr;

namespace {

QLineEdit* promptedEdit(const char* name, const QString& prompt, QWidget* parent)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setPlaceholderText(prompt);
    return edit;
}

QPlainTextEdit* memo(const char* name, QWidget* parent, bool readOnly)
{
    auto* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(readOnly);
    return box;
}

// A caption above its control, as the form's labelled edits show them.
QWidget* captioned(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(caption, box));
    control->setParent(box);
    layout->addWidget(control);
    return box;
}

}  // namespace

TFrmInterfaceTest::TFrmInterfaceTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInterfaceTest"));
    setWindowTitle(QStringLiteral("系统管理"));
    createControls();
    FormCreate();
}

TFrmInterfaceTest::~TFrmInterfaceTest()
{
    FormDestroy();
}

void TFrmInterfaceTest::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("接口测试"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    auto* content = new QWidget(LayoutForm);
    auto* contentLayout = new QVBoxLayout(content);
    plTest_Interface = createInterfacePanel(content);
    contentLayout->addWidget(plTest_Interface, 1);
    plTest_DLL = createLibraryPanel(content);
    contentLayout->addWidget(plTest_DLL, 1);
    plTest_DLL->hide();
    formLayout->addWidget(content, 1);
    // The package memo shares the body memo's enter and leave handlers.
    new FocusRelay(edtPackage, [this] { memoParaEnter(); }, [this] { memoParaExit(); });

    // The picture panel floats over the page, centred when it is shown.
    plPhoto = named(new QWidget(LayoutForm), "plPhoto");
    plPhoto->setAutoFillBackground(true);
    auto* photoLayout = new QVBoxLayout(plPhoto);
    frrmImage1 = named(new TfrrmImage(plPhoto), "frrmImage1");
    photoLayout->addWidget(frrmImage1);
    plPhoto->resize(480, 400);
}

QWidget* TFrmInterfaceTest::createInterfacePanel(QWidget* parent)
{
    auto* panel = named(new QWidget(parent), "plTest_Interface");
    auto* grid = new QGridLayout(panel);

    edtServerIP = named(new QLineEdit(panel), "edtServerIP");
    edtServerPort = named(new QLineEdit(panel), "edtServerPort");
    edtFunction_Name = named(new QLineEdit(panel), "edtFunction_Name");
    edtUrlPara = promptedEdit("edtUrlPara", QStringLiteral("url参数（自动localIP、TimeStamp）"), panel);
    grid->addWidget(captioned(QStringLiteral("输入服务器地址"), edtServerIP, panel), 0, 0);
    grid->addWidget(captioned(QStringLiteral("输入服务器端口"), edtServerPort, panel), 0, 1);
    grid->addWidget(captioned(QStringLiteral("输入接口名称"), edtFunction_Name, panel), 0, 2);
    grid->addWidget(captioned(QStringLiteral("输入Url参数"), edtUrlPara, panel), 0, 3);

    memoPara = memo("memoPara", panel, false);
    grid->addWidget(captioned(QStringLiteral("输入Post参数"), memoPara, panel), 1, 0, 1, 4);

    edtJsonTitle = promptedEdit("edtJsonTitle", QStringLiteral("Json_Title"), panel);
    edtJsonValue = promptedEdit("edtJsonValue", QStringLiteral("Json_Value"), panel);
    btnAddPair = named(new QPushButton(QStringLiteral("添加Json对"), panel), "btnAddPair");
    btnNewInterface = named(new QPushButton(QStringLiteral("开始新接口"), panel), "btnNewInterface");
    grid->addWidget(edtJsonTitle, 2, 0);
    grid->addWidget(edtJsonValue, 2, 1);
    grid->addWidget(btnAddPair, 2, 2);
    grid->addWidget(btnNewInterface, 2, 3);

    memoPhoto = memo("memoPhoto", panel, true);
    btnAddPic = named(new QPushButton(QStringLiteral("添加图片"), panel), "btnAddPic");
    imgPhoto = named(new QLabel(panel), "imgPhoto");
    imgPhoto->setFixedSize(120, 160);
    grid->addWidget(captioned(QStringLiteral("附加的图片参数返回调用的URL"), memoPhoto, panel), 3, 0, 1, 2);
    grid->addWidget(imgPhoto, 3, 2);
    grid->addWidget(btnAddPic, 3, 3);

    edtInterfaceRet = promptedEdit("edtInterfaceRet", QStringLiteral("Ret"), panel);
    edtInterfaceMag = named(new QLineEdit(panel), "edtInterfaceMag");
    grid->addWidget(captioned(QStringLiteral("返回处理结果"), edtInterfaceRet, panel), 4, 0);
    grid->addWidget(captioned(QStringLiteral("返回接口信息"), edtInterfaceMag, panel), 4, 1, 1, 3);

    memoData = memo("memoData", panel, true);
    imgPhotoShow = named(new QLabel(panel), "imgPhotoShow");
    imgPhotoShow->setFixedSize(120, 160);
    grid->addWidget(captioned(QStringLiteral("返回的结果数据"), memoData, panel), 5, 0, 1, 3);
    grid->addWidget(imgPhotoShow, 5, 3);

    auto* options = new QWidget(panel);
    auto* optionsLayout = new QHBoxLayout(options);
    chkAesEncode = named(new QCheckBox(QStringLiteral("采用AES加密编码"), options), "chkAesEncode");
    chkAesEncode->setChecked(true);
    chkAesPublic = named(new QCheckBox(QStringLiteral("采用开放版AES编码"), options), "chkAesPublic");
    chkInterfaceOld = named(new QCheckBox(QStringLiteral("旧版接口模式Post"), options), "chkInterfaceOld");
    chkAutoUser = named(new QCheckBox(QStringLiteral("自动加入用户信息"), options), "chkAutoUser");
    chkAutoLogin = named(new QCheckBox(QStringLiteral("自动加入登录接口返回信息"), options), "chkAutoLogin");
    chkOnlySqlExcute = named(new QCheckBox(QStringLiteral("仅执行SQL指令"), options), "chkOnlySqlExcute");
    for (QCheckBox* box : {chkAesEncode, chkAesPublic, chkInterfaceOld, chkAutoUser, chkAutoLogin, chkOnlySqlExcute})
        optionsLayout->addWidget(box);
    btnPostInterface = named(new QPushButton(QStringLiteral("执行接口调用"), options), "btnPostInterface");
    btnSqlQuery = named(new QPushButton(QStringLiteral("SQL数据查询"), options), "btnSqlQuery");
    optionsLayout->addStretch();
    optionsLayout->addWidget(btnSqlQuery);
    optionsLayout->addWidget(btnPostInterface);
    grid->addWidget(options, 6, 0, 1, 4);

    connect(btnNewInterface, &QPushButton::clicked, this, [this] { btnNewInterfaceClick(); });
    connect(btnAddPair, &QPushButton::clicked, this, [this] { btnAddPairClick(); });
    connect(btnAddPic, &QPushButton::clicked, this, [this] { btnAddPicClick(); });
    connect(btnPostInterface, &QPushButton::clicked, this, [this] { btnPostInterfaceClick(); });
    connect(btnSqlQuery, &QPushButton::clicked, this, [this] { btnSqlQueryClick(); });
    new KeyUpRelay(edtJsonTitle, [this](int key) { edtJsonTitleKeyUp(key); });
    new KeyUpRelay(edtJsonValue, [this](int key) { edtJsonValueKeyUp(key); });
    new FocusRelay(memoPara, [this] { memoParaEnter(); }, [this] { memoParaExit(); });
    connect(memoPara, &QPlainTextEdit::textChanged, this, [this] { memoParaChangeTracking(); });
    return panel;
}

void TFrmInterfaceTest::FormCreate()
{
    plPhoto->hide();
    PreparePhotoFrame();

    // No picture of the shared list is named for these buttons; they keep none.
    TestClient = std::make_unique<TInterfaceFunc>();
    if (DM) {
        TestClient->SetSignKey(DM->GetSignKey());
        TestClient->SetAesKey(DM->GetAesKey());
        TestClient->SetOpenSignKey(DM->GetOpenSignKey());
        TestClient->SetOpenAesKey(DM->GetOpenAesKey());
    }
    SetTestWorkStart(TestWorkStart);
    SetTestWorkEnd(TestWorkEnd);

    RequestPairs = JsonValue::object();
    edtServerIP->setText(DM ? DM->PlatformHost() : QString());
    edtServerPort->setText(QStringLiteral("6818"));
    edtFunction_Name->clear();
    chkAesPublic->setChecked(false);
    LoginUserId.clear();
    LoginOrgId.clear();
    LoginStaffId.clear();
    LoginFunctionPass.clear();
}

void TFrmInterfaceTest::FormDestroy()
{
    RequestPairs.reset();
    TestClient.reset();
}

void TFrmInterfaceTest::PreparePhotoFrame()
{
    frrmImage1->SetupForPhoto(QString(), QString(), false, 120, 160, imgPhoto, plPhoto);
    frrmImage1->SetCaptureMode(8);
    frrmImage1->SetAfterPictureTaken([this](const QString& picture) { OnPictureTaken(picture); });
}

void TFrmInterfaceTest::SetTestWorkStart(WorkCallback Callback)
{
    TestWorkStart = std::move(Callback);
    if (!TestClient)
        return;
    if (TestWorkStart)
        TestClient->SetWorkStartCallback([callback = TestWorkStart](TInterfaceFunc*) { callback(); });
    else
        TestClient->SetWorkStartCallback(nullptr);
}

void TFrmInterfaceTest::SetTestWorkEnd(WorkCallback Callback)
{
    TestWorkEnd = std::move(Callback);
    if (!TestClient)
        return;
    if (TestWorkEnd)
        TestClient->SetWorkEndCallback([callback = TestWorkEnd](TInterfaceFunc*) { callback(); });
    else
        TestClient->SetWorkEndCallback(nullptr);
}

void TFrmInterfaceTest::OpenInterfaceTest()
{
    ++OpenCount;
    plTest_Interface->show();
    plTest_DLL->hide();
    LoginUserId.clear();
    LoginOrgId.clear();
    LoginStaffId.clear();
    LoginFunctionPass.clear();
}

QStringList TFrmInterfaceTest::MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TFrmInterfaceTest::ShowRequestPairs()
{
    memoPara->setPlainText(RequestPairs ? RequestPairs->toQJson() : QString());
}

void TFrmInterfaceTest::StartRequestWith(const QString& userId, const QString& orgId, const QString& staffId,
                                         const QString& functionPass)
{
    // An administrator tool: the session keys are meant to be seen here.
    RequestPairs->add("userid", userId);
    RequestPairs->add("orgid", orgId);
    RequestPairs->add("mstaffid", staffId);
    RequestPairs->add("functionpass", functionPass);
    ShowRequestPairs();
}

void TFrmInterfaceTest::btnNewInterfaceClick()
{
    RequestPairs.reset();
    imgPhotoShow->clear();
    imgPhoto->clear();
    MemoEntered = false;
    MemoChanged = false;
    RequestPairs = JsonValue::object();

    for (QLineEdit* edit : {edtUrlPara, edtInterfaceRet, edtInterfaceMag, edtJsonTitle, edtJsonValue})
        edit->clear();
    for (QPlainTextEdit* box : {memoPara, memoPhoto, memoData})
        box->clear();

    if (chkAutoUser->isChecked() && DM)
        StartRequestWith(DM->Login.userid, DM->Login.orgid, DM->Login.accountstaffid, DM->Login.functionpass);
    else if (chkAutoLogin->isChecked())
        StartRequestWith(LoginUserId, LoginOrgId, LoginStaffId, LoginFunctionPass);
}

void TFrmInterfaceTest::btnAddPairClick()
{
    if (edtJsonTitle->text().isEmpty() || edtJsonValue->text().isEmpty())
        return;
    // A body edited into something that is no object starts over as one.
    if (!RequestPairs || !RequestPairs->isObject())
        RequestPairs = JsonValue::object();
    RequestPairs->add(edtJsonTitle->text().trimmed(), JsonValue::string(edtJsonValue->text().trimmed()));
    ShowRequestPairs();
    edtJsonTitle->clear();
    edtJsonValue->clear();
}

void TFrmInterfaceTest::edtJsonTitleKeyUp(int Key)
{
    if (isEnterKey(Key))
        edtJsonValue->setFocus();
}

void TFrmInterfaceTest::edtJsonValueKeyUp(int Key)
{
    if (!isEnterKey(Key))
        return;
    btnAddPairClick();
    edtJsonTitle->setFocus();
}

void TFrmInterfaceTest::memoParaEnter()
{
    MemoEntered = true;
}

void TFrmInterfaceTest::memoParaChangeTracking()
{
    if (MemoEntered)
        MemoChanged = true;
}

void TFrmInterfaceTest::memoParaExit()
{
    if (!MemoChanged)
        return;
    RequestPairs = JsonValue::parse(MemoLines(memoPara).value(0));
    MemoEntered = false;
    MemoChanged = false;
}

void TFrmInterfaceTest::btnAddPicClick()
{
    PreparePhotoFrame();
    plPhoto->move(qMax(0, (LayoutForm->width() - plPhoto->width()) / 2),
                  qMax(0, (LayoutForm->height() - plPhoto->height()) / 2));
    plPhoto->show();
    plPhoto->raise();
}

void TFrmInterfaceTest::OnPictureTaken(const QString& PictureBase64)
{
    memoPhoto->setPlainText(PictureBase64);
}

void TFrmInterfaceTest::ChosenKindAndMode(int& kind, int& mode) const
{
    if (chkInterfaceOld->isChecked()) {
        kind = 0;
        mode = 0;
    } else if (chkAesPublic->isChecked()) {
        kind = 9;
        mode = 3;
    } else if (chkAesEncode->isChecked()) {
        kind = 9;
        mode = 2;
    } else {
        kind = 9;
        mode = 1;
    }
}

void TFrmInterfaceTest::btnPostInterfaceClick()
{
    imgPhotoShow->clear();
    memoData->clear();
    int kind = 9, mode = 2;
    ChosenKindAndMode(kind, mode);
    edtInterfaceMag->setText(QStringLiteral("正在执行，请等待..."));

    // Without a first line there is no body, and a picture alone is not sent.
    const QStringList paraLines = MemoLines(memoPara);
    const QStringList photoLines = MemoLines(memoPhoto);
    const bool hasBody = !paraLines.isEmpty() && !paraLines.first().trimmed().isEmpty();
    const JsonValue* json = hasBody && RequestPairs ? &*RequestPairs : nullptr;
    const QString bodyExtra = hasBody && !photoLines.isEmpty() ? photoLines.first() : QString();

    const QString method = edtFunction_Name->text().trimmed();
    TestClient->CallInterface(kind, edtServerIP->text().trimmed(), edtServerPort->text().trimmed(), method,
                              edtUrlPara->text().trimmed(), json, bodyExtra, mode, true);
    ShowCallResult(true, method.toLower() == QLatin1String("interface_user_login"));
}

void TFrmInterfaceTest::btnSqlQueryClick()
{
    const QStringList lines = MemoLines(memoPara);
    if (lines.isEmpty())
        return;
    QString sql = lines.first().trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i)
        sql += QLatin1Char(' ') + lines.at(i).trimmed();

    imgPhotoShow->clear();
    memoData->clear();
    int kind = 9, mode = 2;
    ChosenKindAndMode(kind, mode);

    // The console's own form, unlike the REST client's SQL requests: the
    // session's keys, the access code as encoding and the text unencoded,
    // commands included.
    JsonValue body = JsonValue::object();
    body.add("userid", DM ? DM->Login.userid : QString());
    body.add("orgid", DM ? DM->Login.orgid : QString());
    body.add("mstaffid", DM ? DM->Login.accountstaffid : QString());
    body.add("functionpass", DM ? DM->Login.functionpass : QString());
    body.add("encoding", DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("QueryAccessCode")));
    body.add("sqltype", chkOnlySqlExcute->isChecked() ? "1" : "0");
    body.add("titles", "");
    body.add("sqlstr", sql);

    edtInterfaceMag->setText(QStringLiteral("正在执行，请等待..."));
    TestClient->CallInterface(kind, edtServerIP->text().trimmed(), edtServerPort->text().trimmed(),
                              QStringLiteral("APP_Open_Sql"), QString(), &body, QString(), mode, true);
    ShowCallResult(false, false);
}

void TFrmInterfaceTest::ShowOutcome(const QString& text, bool success)
{
    QPalette palette = edtInterfaceMag->palette();
    palette.setColor(QPalette::Text, success ? QColor(0, 128, 0) : QColor(Qt::red));
    edtInterfaceMag->setPalette(palette);
    edtInterfaceMag->setText(text);
}

void TFrmInterfaceTest::ShowCallResult(bool lookForLogo, bool captureLogin)
{
    QStringList sent = MemoLines(memoPhoto);
    sent << QString() << QStringLiteral("URL:") + TestClient->GetLastRequestUrl()
         << QStringLiteral("JSON密文:") + TestClient->GetLastPayload()
         << QStringLiteral("签名:") + TestClient->GetLastSignature();
    memoPhoto->setPlainText(sent.join(QLatin1Char('\n')));

    const int ret = TestClient->ReplyRet();
    edtInterfaceRet->setText(QString::number(ret) + QLatin1Char('/') + QString::number(TestClient->ReplyRetArray()));
    if (ret < 0) {
        ShowOutcome(TestClient->LastErrorText(), false);
        return;
    }
    const int count = TestClient->CursorCount();
    ShowOutcome(count < 1 ? QStringLiteral("成功") : QStringLiteral("成功,返回数据") + QString::number(count) + QStringLiteral("行"),
                true);

    const JsonValue* rows = TestClient->DecodedRows();
    if (rows && rows->isArray() && !rows->empty()) {
        memoData->setPlainText(rows->toQJson());
        QString picture = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("photo"));
        if (picture.isEmpty() && lookForLogo)
            picture = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("sportlogo"));
        if (!picture.isEmpty())
            TDM::ShowBase64Image(picture, imgPhotoShow);
        if (captureLogin) {
            LoginUserId = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("userid"));
            LoginOrgId = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("orgid"));
            LoginStaffId = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("staffid"));
            LoginFunctionPass = TInterfaceFunc::JsonRowText(rows, 0, QStringLiteral("functionpass"));
        }
        return;
    }

    const JsonValue* reply = TestClient->ReplyObject();
    for (const char* key : {"Title", "Msg", "Url"}) {
        const JsonValue* value = reply ? reply->find(key) : nullptr;
        const bool isNull = value && value->isNull();
        const QString text = isNull ? QStringLiteral("未返回数据！") : TestClient->ReplyValueText(QString::fromLatin1(key));
        if (text.isEmpty())
            continue;
        memoData->appendPlainText(text);
        // Only http and https addresses reach the shell; any other text is only shown.
        if (!isNull && qstrcmp(key, "Url") == 0)
            ShellOpen::OpenUrl(text);
    }
}
