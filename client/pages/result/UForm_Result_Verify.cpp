// The identity check: opening at a venue or a bone-age collection point, the
// game and sport, the reader and camera frames, and the athlete lookup.
#include "UForm_Result.h"
#include "ServerMethods.h"

#include "CameraSource.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kFaceByPhotoCaption = QStringLiteral("人脸识别测试\r(比对登记的照片)");
const QString kFaceByCardCaption = QStringLiteral("人脸识别测试\r(比对身份证照片)");

// Widths of the tab's side columns; the middle takes the rest.
constexpr int kVerifyLeftWidth = 300;
constexpr int kVerifyFuncWidth = 380;

// Pending layout changes and the paint of the tab, without running timers
// or network events: a card read cannot start a second lookup in between.
void repaintVerifyTab(QWidget* tab)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (tab->isVisible())
        tab->repaint();
}

QLabel* verifyCaption(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setStyleSheet(QStringLiteral("color: #4F6F8F;"));
    return label;
}

QLabel* verifyValueLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// The athlete's flags are shown, never changed by a click.
QCheckBox* verifyReadOnlyFlag(const char* text, QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(QString::fromUtf8(text), parent), name);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The registered photo and the finger pictures keep their proportions in
// the photo's box; the label still holds the picture as loaded.
class VerifyPhotoLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap shown = pixmap();
        if (shown.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        const QSize fitted = shown.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(contentsRect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, shown);
    }
};

void setVerifyFontSize(QWidget* widget, int size, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSize(size);
    font.setBold(bold);
    widget->setFont(font);
}

// What the search box holds, as the lookup's key.
struct VerifySearchKey {
    QString idCardNo, cardNo, enrollId, name;
    bool usable() const
    {
        return !idCardNo.isEmpty() || !cardNo.isEmpty() || !enrollId.isEmpty() || !name.isEmpty();
    }
};

// A card number is typed as the decimal value of the card's 32 bits and
// sent as eight upper-case hexadecimal digits.
bool verifyCardNumber(const QString& text, QString& hex)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok)
        return false;
    hex = QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0'));
    return true;
}

VerifySearchKey parseVerifySearch(const QString& text)
{
    VerifySearchKey key;
    if (text.startsWith(QLatin1Char('#'))) {
        key.enrollId = QString(text).remove(QLatin1Char('#'));
    } else if (text.startsWith(QLatin1Char('!')) || text.startsWith(QChar(0xFF01))) {
        key.name = QString(text).remove(QLatin1Char('!')).remove(QChar(0xFF01));
    } else if (text.startsWith(QLatin1String("H-")) || text.startsWith(QLatin1String("M-"))
               || text.startsWith(QLatin1String("P-")) || text.size() == 18) {
        key.idCardNo = text;
    } else {
        verifyCardNumber(text, key.cardNo);
    }
    return key;
}

}  // namespace

// ---- controls --------------------------------------------------------------------------

void TFrmResult::createVerifyControls()
{
    auto* tabLayout = new QHBoxLayout(tabVerify);
    tabLayout->setContentsMargins(6, 6, 6, 6);
    tabLayout->setSpacing(8);

    // Left: the registered photo and fingers; its pop-up menu holds the reports.
    plVerify_Left = named(new QFrame(tabVerify), "plVerify_Left");
    plVerify_Left->setFixedWidth(kVerifyLeftWidth);
    auto* left = new QVBoxLayout(plVerify_Left);
    left->setContentsMargins(0, 0, 0, 0);
    plVerify_Photo = named(new QFrame(plVerify_Left), "plVerify_Photo");
    plVerify_Photo->setStyleSheet(QStringLiteral("#plVerify_Photo { border: 1px solid #9bbbd4; background: #f4f8fb; }"));
    auto* photo = new QVBoxLayout(plVerify_Photo);
    photo->setContentsMargins(4, 4, 4, 4);
    imgPhoto = named(new VerifyPhotoLabel(plVerify_Photo), "imgPhoto");
    imgPhoto->setMinimumSize(160, 200);
    imgPhoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    photo->addWidget(imgPhoto, 1);
    left->addWidget(plVerify_Photo, 1);
    auto* fingers = new QHBoxLayout;
    fingers->addWidget(verifyCaption("查看指纹图片：", plVerify_Left));
    cmbFingers = named(new TComboEdit(plVerify_Left), "cmbFingers");
    cmbFingers->lineEdit()->setReadOnly(true);
    fingers->addWidget(cmbFingers, 1);
    left->addLayout(fingers);
    lbFinger = verifyValueLabel(plVerify_Left, "lbFinger");
    lbFinger2 = verifyValueLabel(plVerify_Left, "lbFinger2");
    left->addWidget(lbFinger);
    left->addWidget(lbFinger2);
    tabLayout->addWidget(plVerify_Left);

    // Middle: the athlete's registered data and the outcome.
    plVerify_info = named(new QFrame(tabVerify), "plVerify_info");
    auto* info = new QVBoxLayout(plVerify_info);
    info->setContentsMargins(0, 0, 0, 0);
    lbAthlete_Name = verifyValueLabel(plVerify_info, "lbAthlete_Name");
    setVerifyFontSize(lbAthlete_Name, 22, true);
    lbAthlete_Name->setStyleSheet(QStringLiteral("color: #00008B;"));
    info->addWidget(lbAthlete_Name);
    auto* data = new QFormLayout;
    data->setLabelAlignment(Qt::AlignRight);
    data->setVerticalSpacing(6);
    lbAthlete_Gender = verifyValueLabel(plVerify_info, "lbAthlete_Gender");
    lbAthlete_BirthYear = verifyValueLabel(plVerify_info, "lbAthlete_BirthYear");
    lbAthlete_Local = verifyValueLabel(plVerify_info, "lbAthlete_Local");
    lbAthlete_Sport = verifyValueLabel(plVerify_info, "lbAthlete_Sport");
    lbAthlete_Unit = verifyValueLabel(plVerify_info, "lbAthlete_Unit");
    lbAthlete_EnrollID = verifyValueLabel(plVerify_info, "lbAthlete_EnrollID");
    lbAthlete_Coach = verifyValueLabel(plVerify_info, "lbAthlete_Coach");
    lbAthlete_IDCardNo = verifyValueLabel(plVerify_info, "lbAthlete_IDCardNo");
    lbAthlete_Remark = verifyValueLabel(plVerify_info, "lbAthlete_Remark");
    for (auto [caption, value] : {std::pair{"性别：", lbAthlete_Gender}, {"参赛年龄：", lbAthlete_BirthYear},
                                  {"籍贯：", lbAthlete_Local}, {"项目：", lbAthlete_Sport},
                                  {"单位：", lbAthlete_Unit}, {"注册号：", lbAthlete_EnrollID},
                                  {"教练：", lbAthlete_Coach}, {"身份证号：", lbAthlete_IDCardNo},
                                  {"备注：", lbAthlete_Remark}}) {
        setVerifyFontSize(value, 12);
        data->addRow(verifyCaption(caption, plVerify_info), value);
    }
    info->addLayout(data);
    auto* flags = new QHBoxLayout;
    chkAthlete_NonLocal = verifyReadOnlyFlag("外地户籍运动员", plVerify_info, "chkAthlete_NonLocal");
    chkAthlete_Professional = verifyReadOnlyFlag("优秀队运动员", plVerify_info, "chkAthlete_Professional");
    flags->addWidget(chkAthlete_NonLocal);
    flags->addWidget(chkAthlete_Professional);
    flags->addStretch(1);
    info->addLayout(flags);
    lbErrorMsg = verifyValueLabel(plVerify_info, "lbErrorMsg");
    setVerifyFontSize(lbErrorMsg, 16, true);
    lbErrorMsg->hide();
    info->addWidget(lbErrorMsg);
    auto* boneage = new QHBoxLayout;
    lbTitleBoneageNo = named(new QLabel(QStringLiteral("骨龄序号："), plVerify_info), "lbTitleBoneageNo");
    lbBoneageNo = named(new QLabel(plVerify_info), "lbBoneageNo");
    setVerifyFontSize(lbTitleBoneageNo, 14, true);
    setVerifyFontSize(lbBoneageNo, 32, true);
    lbBoneageNo->setStyleSheet(QStringLiteral("color: #B22222;"));
    boneage->addWidget(lbTitleBoneageNo);
    boneage->addWidget(lbBoneageNo);
    boneage->addStretch(1);
    info->addLayout(boneage);
    info->addStretch(1);
    plVerify_info->setMinimumWidth(200);
    tabLayout->addWidget(plVerify_info, 1);

    // Right: how the athlete is found and checked, the reader and the camera.
    plVerify_Func = named(new QFrame(tabVerify), "plVerify_Func");
    plVerify_Func->setFixedWidth(kVerifyFuncWidth);
    auto* func = new QVBoxLayout(plVerify_Func);
    func->setContentsMargins(0, 0, 0, 0);
    func->setSpacing(4);
    auto* pickers = new QGridLayout;
    pickers->addWidget(verifyCaption("选择验证项目启动", plVerify_Func), 0, 0);
    cmbSport_Athlete = named(new TComboEdit(plVerify_Func), "cmbSport_Athlete");
    cmbSport_Athlete->lineEdit()->setReadOnly(true);
    cmbSport_Athlete->setToolTip(QStringLiteral("双击停止身份证阅读器"));
    pickers->addWidget(cmbSport_Athlete, 0, 1);
    pickers->addWidget(verifyCaption("输入身份证号查找", plVerify_Func), 1, 0);
    edtSearchNo = named(new QLineEdit(plVerify_Func), "edtSearchNo");
    edtSearchNo->setPlaceholderText(QStringLiteral("身份证号或#注册号"));
    pickers->addWidget(edtSearchNo, 1, 1);
    pickers->setColumnStretch(1, 1);
    func->addLayout(pickers);
    auto* group = new QHBoxLayout;
    chkDisableBoneageNo = named(new QCheckBox(QStringLiteral("不需要生成骨龄采集序号"), plVerify_Func),
                                "chkDisableBoneageNo");
    lbStaffGroupNo = named(new QLabel(plVerify_Func), "lbStaffGroupNo");
    lbStaffGroupNo->setStyleSheet(QStringLiteral("color: #00008B;"));
    group->addWidget(chkDisableBoneageNo);
    group->addStretch(1);
    group->addWidget(lbStaffGroupNo);
    func->addLayout(group);

    gbMatchMode = named(new QGroupBox(QStringLiteral("选择优先使用的验证方式"), plVerify_Func), "gbMatchMode");
    auto* modes = new QVBoxLayout(gbMatchMode);
    modes->setContentsMargins(8, 2, 8, 2);
    modes->setSpacing(0);
    rbFirstFinger = named(new QRadioButton(QStringLiteral("指纹验证优先"), gbMatchMode), "rbFirstFinger");
    rbFirstPhotoIDCard =
        named(new QRadioButton(QStringLiteral("身份证照片人脸验证优先"), gbMatchMode), "rbFirstPhotoIDCard");
    rbFirstPhoto = named(new QRadioButton(QStringLiteral("注册登记照片人脸验证优先"), gbMatchMode), "rbFirstPhoto");
    for (QRadioButton* b : {rbFirstFinger, rbFirstPhotoIDCard, rbFirstPhoto})
        modes->addWidget(b);
    rbFirstFinger->setChecked(true);
    func->addWidget(gbMatchMode);

    auto* checks = new QGridLayout;
    checks->setSpacing(4);
    btnMatchFinger = named(new QPushButton(QStringLiteral("指纹识别验证"), plVerify_Func), "btnMatchFinger");
    btnMatchFace1 = named(new QPushButton(shownLines(kFaceByCardCaption), plVerify_Func), "btnMatchFace1");
    btnMatchFace = named(new QPushButton(shownLines(kFaceByPhotoCaption), plVerify_Func), "btnMatchFace");
    btnVerifyOK = named(new QPushButton(QStringLiteral("人工核对确认通过"), plVerify_Func), "btnVerifyOK");
    btnVerifyOK->setStyleSheet(QStringLiteral("color: #B22222;"));
    for (QPushButton* b : {btnMatchFinger, btnMatchFace1, btnMatchFace, btnVerifyOK}) {
        b->setMinimumHeight(44);
        b->setEnabled(b == btnVerifyOK);
    }
    btnVerifyOK->hide();
    checks->addWidget(btnMatchFinger, 0, 0);
    checks->addWidget(btnVerifyOK, 0, 1);
    checks->addWidget(btnMatchFace1, 1, 0);
    checks->addWidget(btnMatchFace, 1, 1);
    func->addLayout(checks);

    // The camera's panel lies over the reader's while a face check runs.
    auto* devices = new QGridLayout;
    devices->setContentsMargins(0, 0, 0, 0);
    plIDCardIn = named(new QFrame(plVerify_Func), "plIDCardIn");
    auto* card = new QVBoxLayout(plIDCardIn);
    card->setContentsMargins(0, 0, 0, 0);
    myIDCardFrame = named(new TIDCard_Frame(plIDCardIn), "myIDCardFrame");
    card->addWidget(myIDCardFrame);
    btnIDCardQuery = named(new QPushButton(QStringLiteral("启动身份证阅读器"), plIDCardIn), "btnIDCardQuery");
    card->addWidget(btnIDCardQuery);
    card->addStretch(1);
    devices->addWidget(plIDCardIn, 0, 0);
    plFaceMatch = named(new QFrame(plVerify_Func), "plFaceMatch");
    plFaceMatch->setAutoFillBackground(true);
    auto* face = new QHBoxLayout(plFaceMatch);
    face->setContentsMargins(0, 0, 0, 0);
    frmFaceMatch = named(new TfrrmImage(plFaceMatch), "frmFaceMatch");
    // A machine without a camera may replay the pictures the settings name (the demo's).
    if (CameraSource* camera = CameraSource::CreateFromSettings(nullptr))
        frmFaceMatch->SetCameraSource(camera);
    face->addWidget(frmFaceMatch, 1);
    imgShow = named(new QLabel(plFaceMatch), "imgShow");
    imgShow->setFixedSize(96, 72);
    imgShow->setScaledContents(true);
    face->addWidget(imgShow, 0, Qt::AlignTop);
    devices->addWidget(plFaceMatch, 0, 0);
    plFaceMatch->raise();
    plFaceMatch->hide();
    func->addLayout(devices, 1);
    tabLayout->addWidget(plVerify_Func);

    // The check buttons and the radio buttons are bound with the checks.
    new ComboRelay(cmbEntryGame, ComboEvents{{}, {}, {}, [this] { cmbEntryGameClosePopup(); }, {}});
    new DoubleClickWatch(cmbEntryGame, [this] { cmbEntryGameDblClick(); }, DoubleClickWatch::PassOn);
    connect(cmbSport_Athlete, &TComboEdit::popupClosed, this, [this] { cmbSport_AthleteClosePopup(); });
    connect(cmbSport_Athlete, &TComboEdit::doubleClicked, this, [this] { cmbSport_AthleteDblClick(); });
    new KeyUpRelay(edtSearchNo, [this](int key) { edtSearchNoKeyUp(key); });
    connect(cmbFingers, &TComboEdit::popupClosed, this, [this] { cmbFingersClosePopup(); });
    new DoubleClickWatch(imgPhoto, [this] { imgPhotoDblClick(); });
    new DoubleClickWatch(plVerify_Photo, [this] { plVerify_PhotoDblClick(); });
    connect(btnIDCardQuery, &QPushButton::clicked, this, [this] { btnIDCardQueryClick(); });
}

// ---- frames ------------------------------------------------------------------------------

void TFrmResult::setupVerifyFrames()
{
    if (!CheckFaceReady) {
        frmFaceMatch->SetupForCompare(imgShow, plFaceMatch, false);
        frmFaceMatch->SetAfterCompareOK(
            [this](const QString& athleteId, int compareId, int failures) { OnFaceMatchOK(athleteId, compareId, failures); });
        frmFaceMatch->SetAfterCompareAborted([this](const QString& athleteId, int compareId, int failures) {
            OnFaceMatchFail(athleteId, compareId, failures);
        });
        frmFaceMatch->SetCompareFunction([this](const QString& athleteId, int compareId, const QString& photo) {
            return CompareVerifyFace(athleteId, compareId, photo);
        });
        CheckFaceReady = true;
    }
    if (!CheckCardReady) {
        myIDCardFrame->SetupReaderFrame(-1, QString(), QString(), 12, 0, nullptr);
        myIDCardFrame->SetOnIdNumberRead([this](const QString& idNumber) { OnVerifyCardRead(idNumber); });
        myIDCardFrame->SetAfterReaderStarted([this] { OnVerifyReaderStarted(); });
        myIDCardFrame->SetAfterReaderStopped([this] { OnVerifyReaderStopped(); });
        myIDCardFrame->SetAfterCardCleared([this] { OnVerifyCardCleared(); });
        myIDCardFrame->DisableAutoClose();
        myIDCardFrame->SetMaxReadFailures(40);
        CheckCardReady = true;
    }
}

// ---- opening -------------------------------------------------------------------------------

void TFrmResult::OpenBoneAgeCheck()
{
    ++OpenCount;
    TabControl1->setCurrentWidget(tabVerify);
    TabControl1Resize();
    if (PageFunction == 4)
        return;
    CheckGameId = 0;
    plQueryGame->hide();
    PageFunction = 4;
    lbTitleBoneageNo->show();
    lbBoneageNo->show();
    chkDisableBoneageNo->show();
    chkDisableBoneageNo->setChecked(false);
    CheckVerifyType = 38;
    DM->RefreshFunctionPass();

    // The plain title's colour and size, then the check's own text.
    UpdateResultTitle(QString());
    lbFormTitle->setText(DM->Login.orgname + QStringLiteral("-骨龄采集身份验证"));
    ClearVerifyAthlete();
    CheckFailCount = 0;
    CheckSport.clear();
    btnMatchFace->setText(shownLines(kFaceByPhotoCaption));
    btnMatchFace1->setText(shownLines(kFaceByCardCaption));
    cmbSport_Athlete->clear();
    cmbSport_Athlete->setCurrentIndex(-1);
    cmbSport_Athlete->setEditText(QString());
    cmbSport_Athlete->setEnabled(false);
    rbFirstFinger->setChecked(true);
    setupVerifyFrames();

    myIDCardFrame->SetRegistrationTargetWithSchool(-3, QString(), CheckSport, QString());
    myIDCardFrame->SetReaderWorkMode(0);
    CheckGroupNo = DM->ReadStaffGroupNo();
    lbStaffGroupNo->setText(QStringLiteral("第") + QString::number(CheckGroupNo) + QStringLiteral("组"));
    lbStaffGroupNo->show();
    myIDCardFrame->StartReading(true);
}

void TFrmResult::OpenVenueCheck()
{
    ++OpenCount;
    TabControl1->setCurrentWidget(tabVerify);
    TabControl1Resize();
    if (PageFunction == 3)
        return;
    CheckGameId = 0;
    PageFunction = 3;
    cmbSport_Athlete->clear();
    lbTitleBoneageNo->hide();
    lbBoneageNo->hide();
    chkDisableBoneageNo->hide();
    lbStaffGroupNo->hide();
    CheckVerifyType = 30;
    DM->RefreshFunctionPass();

    UpdateResultTitle(QString());
    lbFormTitle->setText(QStringLiteral("运动员参赛身份验证"));
    btnMatchFace->setText(shownLines(kFaceByPhotoCaption));
    btnMatchFace1->setText(shownLines(kFaceByCardCaption));

    plQueryGame->show();
    CheckGameAthleteTypes.clear();
    QStringList addresses;  // the list's web addresses: not used by the check
    DM->FillResultGameList(cmbEntryGame, QStringLiteral("verifygamelist"), QStringLiteral("7"), CheckGameIds,
                           CheckGameOrgIds, addresses);
    if (cmbEntryGame->count() == 1) {
        cmbEntryGame->setCurrentIndex(0);
        cmbEntryGameClosePopup();
    } else {
        cmbEntryGame->setCurrentIndex(-1);
    }
}

void TFrmResult::cmbEntryGameClosePopup()
{
    const int index = cmbEntryGame->currentIndex();
    if (index < 0 || index >= CheckGameIds.size())
        return;
    CheckGameId = CheckGameIds.at(index).toInt();
    CheckGameName = cmbEntryGame->itemText(index);
    DM->GameOrgId = CheckGameOrgIds.value(index);
    if (PageFunction == 3)
        LoadVenueCheckGame();
}

void TFrmResult::cmbEntryGameDblClick()
{
    cmbEntryGame->setCurrentIndex(-1);
}

void TFrmResult::LoadVenueCheckGame()
{
    UpdateResultTitle(QString());
    lbFormTitle->setText(CheckGameName + QStringLiteral("-运动员参赛身份验证"));
    ClearVerifyAthlete();
    CheckFailCount = 0;
    CheckSport.clear();

    cmbSport_Athlete->setEnabled(true);
    cmbSport_Athlete->clear();
    cmbSport_Athlete->setEditText(QString());
    if (const JsonValue* reply = DM->AthleteSportList(-1, CheckGameId)) {
        const int rows = DM->RowCount(reply);
        for (int i = 0; i < rows; ++i)
            cmbSport_Athlete->addItem(DM->ValueText(reply, i, QStringLiteral("sportname")));
    }
    cmbSport_Athlete->setCurrentIndex(-1);
    cmbSport_Athlete->setEditText(QString());
    rbFirstFinger->setChecked(true);
    setupVerifyFrames();
}

void TFrmResult::cmbSport_AthleteClosePopup()
{
    const int index = cmbSport_Athlete->currentIndex();
    if (index < 0) {
        CheckSport.clear();
        return;
    }
    ClearVerifyAthlete();
    CheckFailCount = 0;
    CheckSport = cmbSport_Athlete->itemText(index);
    myIDCardFrame->SetRegistrationTargetWithSchool(-3, QString(), CheckSport, QString());
    myIDCardFrame->SetReaderWorkMode(0);
    myIDCardFrame->StartReading(true);
}

void TFrmResult::cmbSport_AthleteDblClick()
{
    myIDCardFrame->StopReading(1);
    cmbSport_Athlete->setCurrentIndex(-1);
    cmbSport_Athlete->setEditText(QString());
    CheckSport.clear();
}

void TFrmResult::btnIDCardQueryClick()
{
    myIDCardFrame->StartReading(true);
}

// ---- the reader's callbacks ---------------------------------------------------------------------

void TFrmResult::OnVerifyCardRead(const QString& IdCardNo)
{
    // A face check or a manual confirmation keeps its athlete.
    if (CheckBusy)
        return;
    LookupAthleteByIDCard(IdCardNo);
}

void TFrmResult::OnVerifyReaderStarted()
{
    btnIDCardQuery->setEnabled(false);
}

void TFrmResult::OnVerifyReaderStopped()
{
    btnIDCardQuery->setEnabled(true);
}

void TFrmResult::OnVerifyCardCleared()
{
    if (!CheckBusy)
        ClearVerifyAthlete();
}

// ---- lookup ----------------------------------------------------------------------------------------

void TFrmResult::edtSearchNoKeyUp(int Key)
{
    if (isEnterKey(Key))
        SearchVerifyAthlete();
}

void TFrmResult::SearchVerifyAthlete()
{
    const QString text = edtSearchNo->text().trimmed();
    if (text.isEmpty())
        return;
    const VerifySearchKey key = parseVerifySearch(text);
    // No lookup of a made-up card number for a text that is none.
    if (!key.usable()) {
        DialogService::ShowMessage(QStringLiteral("无法识别的查找内容：") + text +
                                   QStringLiteral("\r请输入身份证号、#注册号、!姓名或卡号（0至4294967295的数字）！"));
        return;
    }
    LookupVerifyAthlete(key.idCardNo, key.cardNo, key.enrollId, key.name, QString(), CheckSport, QString());
}

void TFrmResult::LookupAthleteByIDCard(const QString& IdCardNo)
{
    LookupVerifyAthlete(IdCardNo, QString(), QString(), QString(), QString(), CheckSport, QString());
}

void TFrmResult::LookupVerifyAthlete(const QString& IdCardNo, const QString& CardNo, const QString& EnrollId,
                                     const QString& Name, const QString& Unit, const QString& Sport,
                                     const QString& SchoolId)
{
    if (frmFaceMatch->IsCompareRunning()) {
        DialogService::ShowMessage(QStringLiteral("请先关闭人脸检测窗口！"));
        return;
    }
    ClearVerifyAthlete();
    CheckFailCount = 0;
    if (CheckSport.isEmpty() && CheckVerifyType == 30) {
        DialogService::ShowMessage(QStringLiteral("请先选择验证项目！"));
        return;
    }
    CheckAthletePhoto.clear();
    CheckAthleteId.clear();
    CheckCardPhoto.clear();
    CheckCompareKind = -1;
    myIDCardFrame->ResetReadFailures();

    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("mode", QString::number(CheckVerifyType));
    if (CheckGameId > 0)
        request.add("gameid", QString::number(CheckGameId));
    if (!IdCardNo.isEmpty())
        request.add("idcardno", IdCardNo);
    else if (!CardNo.isEmpty())
        request.add("cardno", CardNo);
    else if (!EnrollId.isEmpty())
        request.add("enrollid", EnrollId);
    else if (!Name.isEmpty())
        request.add("name", Name);
    if (!SchoolId.isEmpty())
        request.add("schoolid", SchoolId);
    if (!Unit.isEmpty())
        request.add("unit", Unit);
    if (!Sport.isEmpty())
        request.add("sport", Sport);
    request.add("functitle", "verifyinfo");
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    const JsonValue* reply = DM->CallOrgBusy(kAthleteInfo, QString(), &request, false);
    auto text = [&](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
    // A reply that names no athlete is a failed lookup too, not an empty athlete.
    if (!reply || text("athleteid").isEmpty()) {
        const QString error = reply ? QStringLiteral("未找到该运动员！") : DM->CallErrorText();
        ClearVerifyAthlete();
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
        showVerifyOutcome(error, false);
        repaintVerifyTab(tabVerify);
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
        return;
    }

    CheckAthleteId = text("athleteid");
    CheckAthleteName = text("name");
    lbAthlete_Name->setText(CheckAthleteName);
    const std::pair<QLabel*, const char*> fields[] = {
        {lbAthlete_Gender, "gender"}, {lbAthlete_BirthYear, "birthyear"}, {lbAthlete_Local, "nativeplace"},
        {lbAthlete_Sport, "sport"},   {lbAthlete_Unit, "unit"},           {lbAthlete_EnrollID, "enrollid"},
        {lbAthlete_Coach, "coach"},   {lbAthlete_Remark, "remark"},       {lbAthlete_IDCardNo, "idcard"},
    };
    for (const auto& [label, key] : fields)
        label->setText(text(key));
    chkAthlete_NonLocal->setChecked(DM->ValueInt(reply, 0, QStringLiteral("isnonlocal")) != 0);
    chkAthlete_Professional->setChecked(DM->ValueInt(reply, 0, QStringLiteral("isprofessional")) != 0);
    CheckAthletePhoto = text("photo");
    TDM::ShowBase64Image(CheckAthletePhoto, imgPhoto);

    // Everything of the reply is read before the sounds and the checks below.
    const QString finger = text("finger");
    bool needFingerNumber = false;
    const int needFingerValue = text("needfinger").trimmed().toInt(&needFingerNumber);
    // A reply without a usable mark asks for fingerprints: a manual pass is never offered by mistake.
    const bool needFinger = !needFingerNumber || needFingerValue != 0;
    QStringList fingerNames;
    if (const JsonValue* list = DM->ValueJson(reply, 0, QStringLiteral("fingerlist")); list && list->isArray())
        for (int i = 0; i < static_cast<int>(list->size()); ++i)
            fingerNames << TDM::ArrayText(list, i, QStringLiteral("fingername"));
    QString mark;
    if (const JsonValue* card = DM->ValueObject(reply, 0, QStringLiteral("idcardinfo")); card && card->isObject()) {
        auto cardText = [card](const char* key) { return TDM::ObjectText(card, QString::fromLatin1(key)); };
        CheckCardPhoto = cardText("photo");
        myIDCardFrame->ShowCardInfo(cardText("name"), cardText("gender"), cardText("nation"), cardText("birthday"),
                                    cardText("address"), cardText("idcard"), cardText("org"), cardText("term"),
                                    CheckCardPhoto);
        mark = QStringLiteral("身份证√,");
    } else {
        mark = QStringLiteral("无身份证,");
        myIDCardFrame->ClearCardFields();
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
    }
    lbFinger->setText(mark + QStringLiteral("指纹：") + finger);
    cmbFingers->clear();
    if (!needFingerNumber)
        showVerifyOutcome(QStringLiteral("服务器未返回指纹登记标记，按需指纹验证处理"), false);

    if (needFinger) {
        if (!fingerNames.isEmpty()) {
            lbFinger2->setText(fingerNames.join(QLatin1Char('/')));
            cmbFingers->addItems(fingerNames);
        } else {
            lbFinger2->setText(QStringLiteral("未登记指纹"));
            DM->PlaySoundFile(QStringLiteral("no1.wav"));
        }
        repaintVerifyTab(tabVerify);
        btnMatchFinger->setEnabled(true);
        btnMatchFace->setEnabled(true);
        btnVerifyOK->hide();
        btnMatchFace1->setEnabled(!CheckCardPhoto.isEmpty());
        cmbFingers->setCurrentIndex(-1);
        if (rbFirstPhotoIDCard->isChecked())
            btnMatchFace1Click();
        else if (rbFirstPhoto->isChecked())
            btnMatchFaceClick();
        else
            btnMatchFingerClick();
    } else {
        lbFinger2->setText(QStringLiteral("标记无指纹⊙"));
        btnMatchFinger->setEnabled(false);
        btnVerifyOK->show();
        btnMatchFace->setEnabled(true);
        btnMatchFace1->setEnabled(!CheckCardPhoto.isEmpty());
        cmbFingers->setCurrentIndex(-1);
        if (rbFirstPhotoIDCard->isChecked())
            btnMatchFace1Click();
        else if (rbFirstPhoto->isChecked())
            btnMatchFaceClick();
    }
    cmbFingers->setCurrentIndex(-1);
    repaintVerifyTab(tabVerify);
}

void TFrmResult::ClearVerifyAthlete()
{
    for (QLabel* label : {lbAthlete_Name, lbAthlete_Gender, lbAthlete_BirthYear, lbAthlete_Local, lbAthlete_Sport,
                          lbAthlete_Unit, lbAthlete_EnrollID, lbFinger, lbFinger2, lbAthlete_Coach,
                          lbAthlete_IDCardNo, lbAthlete_Remark, lbBoneageNo, lbErrorMsg})
        label->clear();
    edtSearchNo->clear();
    CheckAthleteId.clear();
    CheckAthleteName.clear();
    lbErrorMsg->hide();
    btnVerifyOK->hide();
    chkAthlete_NonLocal->setChecked(false);
    chkAthlete_Professional->setChecked(false);
    imgPhoto->setPixmap(QPixmap());
    for (QPushButton* button : {btnMatchFinger, btnMatchFace, btnMatchFace1})
        button->setEnabled(false);
    CheckBusy = false;
    repaintVerifyTab(tabVerify);
}

// ---- finger picture and the way back -----------------------------------------------------------------

void TFrmResult::cmbFingersClosePopup()
{
    const int index = cmbFingers->currentIndex();
    if (index < 0 || CheckAthleteId.isEmpty())
        return;
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("athleteid", CheckAthleteId);
    request.add("fingername", cmbFingers->itemText(index));
    request.add("functitle", "fingerpic");
    const JsonValue* reply = DM->CallOrgBusy(kAthleteInfo, QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    TDM::ShowBase64Image(DM->ValueText(reply, 0, QStringLiteral("photo")), imgPhoto);
}

void TFrmResult::imgPhotoDblClick()
{
    cmbFingers->setCurrentIndex(-1);
    TDM::ShowBase64Image(CheckAthletePhoto, imgPhoto);
}

void TFrmResult::plVerify_PhotoDblClick()
{
    imgPhotoDblClick();
}
