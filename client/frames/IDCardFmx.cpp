#include "IDCardFmx.h"
#include "ServerMethods.h"

#include "CodePage.h"
#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "IdCardReader.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {


QLabel* fieldLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: #00008b; background: transparent;"));
    return l;
}

QString trimmedField(const QByteArray& raw)
{
    return TrimControls(FromAnsi(raw.constData()));
}

void resetPhoto(IDCardDataStru& record)
{
    if (!record.Photo.isOpen())
        record.Photo.open(QIODevice::ReadWrite);
    record.Photo.buffer().clear();
    record.Photo.seek(0);
}

// The working copy the server step sends.
void copyCard(const IDCardDataStru& from, IDCardDataStru& to)
{
    to.AthleteID = from.AthleteID;
    to.Name = from.Name;
    to.Sex = from.Sex;
    to.Nation = from.Nation;
    to.Birthday = from.Birthday;
    to.Address = from.Address;
    to.IDNumber = from.IDNumber;
    to.Department = from.Department;
    to.Validity = from.Validity;
    to.Message.clear();
    resetPhoto(to);
    to.Photo.write(from.Photo.data());
    to.Photo.seek(0);
}

}  // namespace

TIDCard_Frame::TIDCard_Frame(QWidget* parent) : QWidget(parent)
{
    createControls();
    schoolId = DM ? DM->Login.schoolid : QString();
    card.Photo.open(QIODevice::ReadWrite);
}

TIDCard_Frame::~TIDCard_Frame() = default;

void TIDCard_Frame::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    IDCard_Layout1 = new QWidget(this);
    IDCard_Layout1->setObjectName(QStringLiteral("IDCard_Layout1"));
    outer->addWidget(IDCard_Layout1);
    auto* layout = new QVBoxLayout(IDCard_Layout1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    plButtons = new QWidget(IDCard_Layout1);
    plButtons->setObjectName(QStringLiteral("plButtons"));
    auto* bar = new QHBoxLayout(plButtons);
    bar->setContentsMargins(0, 0, 0, 0);
    lbStatus = new QLabel(plButtons);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setStyleSheet(QStringLiteral("color: #dc143c;"));
    bar->addWidget(lbStatus, 1);
    btnClose = new QPushButton(plButtons);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("×"));
    btnClose->setToolTip(QStringLiteral("关闭"));
    btnClose->setFixedSize(24, 22);
    btnClose->setEnabled(false);
    bar->addWidget(btnClose);
    layout->addWidget(plButtons);

    // The card: its fields on the decoration, the photo at the right.
    Image2 = new QLabel(IDCard_Layout1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setMinimumHeight(190);
    Image2->setMouseTracking(true);
    Image2->setStyleSheet(QStringLiteral("#Image2 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #eef6fb,"
                                         " stop:1 #d6e9f5); border: 1px solid #9bbbd4; border-radius: 8px; }"));
    auto* grid = new QGridLayout(Image2);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    lbName = fieldLabel(Image2, "lbName");
    lbGender = fieldLabel(Image2, "lbGender");
    lbNation = fieldLabel(Image2, "lbNation");
    lbBirthDay = fieldLabel(Image2, "lbBirthDay");
    lbAddress = fieldLabel(Image2, "lbAddress");
    lbID = fieldLabel(Image2, "lbID");
    lbOrg = fieldLabel(Image2, "lbOrg");
    lbTerm = fieldLabel(Image2, "lbTerm");
    lbError = new QLabel(Image2);
    lbError->setObjectName(QStringLiteral("lbError"));
    lbError->setWordWrap(true);
    lbError->setStyleSheet(QStringLiteral("color: #9400d3; background: transparent;"));
    int row = 0;
    for (auto [caption, field] : {std::pair{"姓名", lbName}, {"性别", lbGender}, {"民族", lbNation},
                                  {"出生", lbBirthDay}, {"住址", lbAddress}, {"号码", lbID}, {"签发", lbOrg},
                                  {"有效", lbTerm}}) {
        auto* c = new QLabel(QString::fromUtf8(caption), Image2);
        c->setStyleSheet(QStringLiteral("color: #5a7890; background: transparent;"));
        grid->addWidget(c, row, 0, Qt::AlignTop);
        grid->addWidget(field, row, 1);
        ++row;
    }
    ImageID = new QLabel(Image2);
    ImageID->setObjectName(QStringLiteral("ImageID"));
    ImageID->setFixedSize(82, 102);
    ImageID->setScaledContents(true);
    ImageID->setStyleSheet(QStringLiteral("background: transparent;"));
    grid->addWidget(ImageID, 0, 2, 4, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(lbError, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(Image2);

    ReadIDCardTimer = new QTimer(this);
    ReadIDCardTimer->setObjectName(QStringLiteral("ReadIDCardTimer"));
    ReadIDCardTimer->setInterval(1000);
    AutoCloseTimer = new QTimer(this);
    AutoCloseTimer->setObjectName(QStringLiteral("AutoCloseTimer"));
    connect(ReadIDCardTimer, &QTimer::timeout, this, [this] { ReadIDCardTimerTimer(); });
    connect(AutoCloseTimer, &QTimer::timeout, this, [this] { AutoCloseTimerTimer(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TIDCard_Frame::SetReader(std::unique_ptr<IdCardReader> value)
{
    reader = std::move(value);
    port = 0;
}

IdCardReader* TIDCard_Frame::Reader()
{
    if (!reader)
        reader = IdCardReader::Open(DeploySettings::Value(QStringLiteral("IdCard"), QStringLiteral("Reader")));
    return reader.get();
}

// The reader writes the card photo into a folder of the frame's own, not the
// working folder, so no person's photo stays behind.
QString TIDCard_Frame::photoFolder()
{
    if (!photos)
        photos = std::make_unique<QTemporaryDir>();
    return photos->path();
}

// ---- host interface ------------------------------------------------------------

void TIDCard_Frame::SetupReaderFrame(int type, const QString& unitText, const QString& sportText, int fieldFontSize,
                                     int flag, QWidget* panel)
{
    afterRegistered = nullptr;
    afterCardSaved = afterDeclared = afterCardUpdated = nullptr;
    onIdNumberRead = nullptr;
    if (reading)
        StopReading(1);
    SetHostPanel(panel);
    SetRegistrationTarget(type, unitText, sportText);
    SetFieldFontSize(fieldFontSize);
    frameFlag = flag;
    btnClose->setEnabled(false);
    ClearCardData();
    ClearCardFields();
    auxMode = 0;
}

void TIDCard_Frame::SetRegistrationTarget(int type, const QString& unitText, const QString& sportText)
{
    SetRegistrationTargetWithSchool(type, unitText, sportText, DM->Login.schoolid);
}

void TIDCard_Frame::SetRegistrationTargetWithSchool(int type, const QString& unitText, const QString& sportText,
                                                    const QString& school)
{
    if (reading)
        StopReading(1);
    athleteType = type;
    unit = unitText;
    sport = sportText;
    schoolId = school;
}

void TIDCard_Frame::SetReaderWorkMode(int mode)
{
    if (reading)
        StopReading(1);
    workMode = mode;
}

void TIDCard_Frame::SetAuxMode(int value)
{
    if (reading)
        StopReading(1);
    auxMode = value;
}

void TIDCard_Frame::SetMaxReadFailures(int limit)
{
    if (limit > 0)
        failedReadLimit = limit;
}

void TIDCard_Frame::SetHostPanel(QWidget* panel)
{
    hostPanel = panel;
}

void TIDCard_Frame::SetFieldFontSize(int size)
{
    if (size <= 0)
        return;
    for (QLabel* l : {lbName, lbGender, lbNation, lbBirthDay, lbAddress, lbID, lbOrg, lbTerm}) {
        // Pixels: the card is drawn at a fixed size whatever the screen's resolution.
        QFont f = l->font();
        f.setPixelSize(size + 1);
        l->setFont(f);
    }
}

void TIDCard_Frame::DisableAutoClose()
{
    autoCloseAllowed = false;
}

void TIDCard_Frame::CloseReader()
{
    if (reading)
        StopReading(1);
    workMode = 0;
}

void TIDCard_Frame::SuspendReading()
{
    if (ReadIDCardTimer->isActive())
        ReadIDCardTimer->stop();
    resumeWhenShown = false;
}

void TIDCard_Frame::ResumeReading()
{
    if (!ReadIDCardTimer->isActive())
        runReadTimer();
}

// A page the user has left must not go on reading cards and starting their
// checks behind the page in view: the read cycle waits until it shows again.
void TIDCard_Frame::runReadTimer()
{
    if (hiddenByHost)
        resumeWhenShown = true;
    else
        ReadIDCardTimer->start();
}

void TIDCard_Frame::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window is still the operator's: its checks go on.
    if (event->spontaneous())
        return;
    hiddenByHost = true;
    if (ReadIDCardTimer->isActive()) {
        ReadIDCardTimer->stop();
        resumeWhenShown = true;
    }
}

void TIDCard_Frame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    hiddenByHost = false;
    if (resumeWhenShown) {
        resumeWhenShown = false;
        if (reading)
            ReadIDCardTimer->start();
    }
}

QString TIDCard_Frame::GetCardPhotoBase64()
{
    if (card.IDNumber.isEmpty() || card.Photo.size() == 0)
        return QString();
    return TDM::StreamToBase64(&card.Photo);
}

void TIDCard_Frame::ShowStoredCard(const QString& athleteId)
{
    if (athleteId.trimmed().isEmpty())
        return;
    QString message;
    int code = DM->ReadStoredIdCard(athleteId, card, message);
    if (code == -99)
        code = DM->ReadStoredIdCard(athleteId, card, message);
    if (code != 0) {
        ClearCardFields();
        lbError->setText(card.Message);
        return;
    }
    if (hostPanel && hostPanel->isHidden()) {
        hostPanel->show();
        frameShowedHostPanel = true;
    }
    ShowReadCard();
    cardShown = true;
}

void TIDCard_Frame::ShowCardInfo(const QString& name, const QString& sex, const QString& nation,
                                 const QString& birthDate, const QString& address, const QString& idNumber,
                                 const QString& authority, const QString& validity, const QString& photoBase64)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (!photoBase64.isEmpty()) {
        stream.write(QByteArray::fromBase64(photoBase64.toLatin1()));
        stream.seek(0);
    }
    ShowCardFields(name, sex, nation, birthDate, address, idNumber, authority, validity, &stream);
}

void TIDCard_Frame::ShowCardFields(const QString& name, const QString& sex, const QString& nation,
                                   const QString& birthDate, const QString& address, const QString& idNumber,
                                   const QString& authority, const QString& validity, QIODevice* photo)
{
    lbName->setText(name);
    lbGender->setText(sex);
    lbNation->setText(nation);
    lbBirthDay->setText(birthDate);
    lbAddress->setText(SplitAddress(address));
    lbID->setText(idNumber);
    lbOrg->setText(authority);
    lbTerm->setText(validity);
    if (photo && photo->size() > 0) {
        photo->seek(0);
        QPixmap picture;
        if (picture.loadFromData(photo->readAll()))
            ImageID->setPixmap(picture);
    }
}

// ---- reading cycle -----------------------------------------------------------------

void TIDCard_Frame::StartReading(bool continuousReading)
{
    if (hostPanel && hostPanel->isHidden()) {
        hostPanel->show();
        frameShowedHostPanel = true;
    }
    ClearCardData();
    ClearCardFields();
    if (AutoCloseTimer->isActive())
        AutoCloseTimer->stop();
    if (continuousReading && autoCloseAllowed) {
        AutoCloseTimer->setInterval(static_cast<int>(autoCloseInterval));
        autoCloseTicks = 0;
        AutoCloseTimer->start();
    }
    if (!reading) {
        port = Reader()->Syn_FindReader();
        if (port == 0) {
            card.Message = QStringLiteral("未安装身份证阅读器！");
            lbStatus->setText(card.Message);
            return;
        }
        Reader()->Syn_SetPhotoType(0);
        Reader()->Syn_SetPhotoName(0);
        const QByteArray folder = QDir::toNativeSeparators(photoFolder() + QLatin1Char('/')).toLocal8Bit();
        Reader()->Syn_SetPhotoPath(1, folder.constData());
        reading = true;
    }
    continuous = continuousReading;
    btnClose->setEnabled(true);
    work.state = 8;
    runReadTimer();
    switch (workMode) {
    case 3: lbStatus->setText(QStringLiteral("自动添加资料模式")); break;
    case 4: lbStatus->setText(QStringLiteral("身份证采集及申报模式")); break;
    case 2: lbStatus->setText(QStringLiteral("身份证采集模式")); break;
    case 5: lbStatus->setText(QStringLiteral("身份证验证模式")); break;
    default: lbStatus->setText(QStringLiteral("身份证查询模式")); break;
    }
    if (afterStarted)
        afterStarted();
    DM->PlaySoundFile(QStringLiteral("readcard.wav"));
}

void TIDCard_Frame::StopReading(int clear)
{
    if (!reading)
        return;
    if (AutoCloseTimer->isActive())
        AutoCloseTimer->stop();
    reading = false;
    work.state = 7;
    if (clear == 1)
        ClearCardFields();
    ReadIDCardTimer->stop();
    resumeWhenShown = false;
    btnClose->setEnabled(false);
    lbError->clear();
    lbStatus->clear();
    if (afterStopped)
        afterStopped();
    if (clear == 1 && frameShowedHostPanel && hostPanel)
        hostPanel->hide();
    DM->PlaySoundFile(QStringLiteral("sele.wav"));
}

void TIDCard_Frame::ClearCardData()
{
    for (QString* text : {&card.AthleteID, &card.Name, &card.Sex, &card.Nation, &card.Birthday, &card.Address,
                          &card.IDNumber, &card.Department, &card.Validity, &card.Message})
        text->clear();
    resetPhoto(card);
    card.ReadStatus = 0;
    cardShown = false;
}

void TIDCard_Frame::ClearCardFields()
{
    for (QLabel* l : {lbName, lbGender, lbNation, lbBirthDay, lbAddress, lbID, lbError, lbOrg, lbTerm})
        l->clear();
    ImageID->setPixmap(QPixmap());
    cardShown = false;
}

void TIDCard_Frame::ShowReadCard()
{
    ShowCardFields(card.Name, card.Sex, card.Nation, card.Birthday, card.Address, card.IDNumber, card.Department,
                   card.Validity, &card.Photo);
}

void TIDCard_Frame::deleteLeftovers()
{
    // The last card's photo goes too, so a read that writes none cannot
    // hand the previous person's photo on with the next card.
    const QDir folder(photoFolder());
    for (const char* name : {"wz.txt", "zp.bmp", "zp.jpg", "tmp.JPG"})
        QFile::remove(folder.filePath(QString::fromLatin1(name)));
}

int TIDCard_Frame::ReadIdCard()
{
    card.Message.clear();
    card.ReadStatus = 0;
    deleteLeftovers();
    if (port == 0) {
        card.Message = QStringLiteral("未检测到身份证阅读器！");
        return 0;
    }
    IdCardReader* r = Reader();
    r->Syn_SetPhotoType(2);
    r->Syn_SetSexType(1);
    r->Syn_SetNationType(1);
    r->Syn_SetBornType(1);
    r->Syn_SetUserLifeBType(0);
    r->Syn_SetUserLifeEType(0, 1);
    if (r->Syn_OpenPort(port) != 0 || r->Syn_SetMaxRFByte(port, 80, 0) != 0)
        return 0;
    unsigned char manage[8] = {};
    if (r->Syn_StartFindIDCard(port, manage, 0) != 0 || r->Syn_SelectIDCard(port, manage, 0) != 0) {
        card.Message = QStringLiteral("请放身份证！");
        return 0;
    }
    ReaderCardRecord record;
    if (r->Syn_ReadMsg(port, 0, &record) != 0) {
        card.Message = QStringLiteral("身份证读取错误！");
        return 0;
    }
    card.Name = trimmedField(record.Raw(ReaderCardRecord::Name));
    card.Sex = trimmedField(record.Raw(ReaderCardRecord::Sex));
    card.Nation = trimmedField(record.Raw(ReaderCardRecord::Nation));
    card.Birthday = trimmedField(record.Raw(ReaderCardRecord::BirthDate));
    card.Address = trimmedField(record.Raw(ReaderCardRecord::Address));
    card.IDNumber = trimmedField(record.Raw(ReaderCardRecord::IdNumber));
    card.Department = trimmedField(record.Raw(ReaderCardRecord::Authority));
    card.Validity = trimmedField(record.Raw(ReaderCardRecord::ValidFrom)) + QLatin1Char('-')
                    + trimmedField(record.Raw(ReaderCardRecord::ValidTo));
    autoCloseTicks = 0;
    resetPhoto(card);
    QFile photo(QDir(photoFolder()).filePath(QStringLiteral("tmp.JPG")));
    if (!photo.open(QIODevice::ReadOnly))
        return 0;  // read again at the next tick
    card.Photo.write(photo.readAll());
    card.Photo.seek(0);
    photo.close();
    photo.remove();
    card.ReadStatus = 1;
    work.state = 9;
    return 1;
}

void TIDCard_Frame::failedAttempt()
{
    ++card.ReadFailCount;
    if (card.ReadFailCount > failedReadLimit) {
        ClearCardFields();
        card.ReadFailCount = 0;
        if (afterCleared)
            afterCleared();
    }
    lbError->setStyleSheet(card.ReadFailCount % 2 == 1 ? QStringLiteral("color: #dc143c; background: transparent;")
                                                       : QStringLiteral("color: #9400d3; background: transparent;"));
    lbError->setText(card.Message);
}

void TIDCard_Frame::ReadIDCardTimerTimer()
{
    switch (work.state) {
    case 1:
        ClearCardData();
        if (!continuous)
            ClearCardFields();
        btnClose->setEnabled(true);
        work.state = 8;
        break;
    case 8:
        if (ReadIdCard() == 1)
            DM->PlaySoundFile(QStringLiteral("CAMERA.WAV"));
        else
            failedAttempt();
        break;
    case 9:
        card.ReadFailCount = 0;
        ShowReadCard();
        work.state = 10;
        break;
    case 10:
        if (onIdNumberRead) {
            work.state = 13;
            onIdNumberRead(card.IDNumber);
        } else {
            ProcessIdCard(card.IDNumber);
        }
        break;
    case 12:
        btnCancelIDCardClick();
        work.state = 13;
        break;
    case 13:
        if (continuous)
            work.state = 1;
        else
            StopReading(0);
        break;
    default:
        break;
    }
}

void TIDCard_Frame::AutoCloseTimerTimer()
{
    if (autoCloseTicks < autoCloseTickLimit)
        ++autoCloseTicks;
    else
        CloseReader();
}

void TIDCard_Frame::btnCloseClick()
{
    StopReading(1);
}

void TIDCard_Frame::btnStopClick()
{
    StopReading(1);
}

void TIDCard_Frame::btnCancelIDCardClick()
{
    ClearCardFields();
    card.ReadFailCount = 0;
    work.state = 12;
}

QString TIDCard_Frame::SplitAddress(const QString& address)
{
    const QByteArray bytes = AnsiText(address).c_str();
    if (bytes.size() <= 30)
        return address;
    // Walk whole characters: a lead byte of 0x81 or more takes two bytes.
    int at = 0;
    while (at < 29) {
        const int step = static_cast<unsigned char>(bytes.at(at)) >= 0x81 ? 2 : 1;
        if (at + step > 29)
            break;
        at += step;
    }
    const int cut = at == 29 ? 29 : 28;
    return FromAnsi(bytes.left(cut).constData()) + QLatin1Char('\n') + FromAnsi(bytes.mid(cut).constData());
}

// ---- server step ---------------------------------------------------------------------

bool TIDCard_Frame::outdated(const QString& storedValidity, const QString& storedAuthority,
                             const IDCardDataStru& copy) const
{
    const int dash = copy.Validity.indexOf(QLatin1Char('-'));
    const QString endYear = dash < 0 ? copy.Validity.left(4) : copy.Validity.mid(dash + 1, 4);
    if (!storedValidity.isEmpty() && storedValidity < endYear)
        return true;
    return !storedAuthority.isEmpty() && storedAuthority != copy.Department;
}

void TIDCard_Frame::ProcessIdCard(const QString& idNumber)
{
    IDCardDataStru copy;
    copyCard(card, copy);
    if (idNumber.isEmpty()) {
        work.state = 13;
        DialogService::ShowMessage(QStringLiteral("未获取到身份证号，请检查身份证或者刷卡设备是否异常！"));
        return;
    }
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("idcardno", idNumber);
    request.add("unit", unit);
    request.add("sport", sport);
    request.add("athletetype", QString::number(athleteType));
    request.add("schoolid", schoolId);
    request.add("workmode", QString::number(workMode));
    request.add("functionpass", login.functionpass);
    request.add("functitle", "idcardstatus");
    const JsonValue* reply = DM->CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        // Shown on the frame's error line, so a failed step is not silent.
        card.Message = DM->CallErrorText();
        lbError->setText(card.Message);
        work.state = 13;
        return;
    }
    work.state = 13;
    // The rows of this reply, kept: the calls below replace the module's last reply.
    const JsonValue* decoded = DM->ResultRows(reply);
    const JsonValue rows = decoded ? *decoded : JsonValue::array();
    auto text = [&rows](int row, const char* key) { return TDM::ArrayText(&rows, row, QString::fromLatin1(key)); };
    auto number = [&](int row, const char* key) { return text(row, key).trimmed().toInt(); };
    const int rowCount = rows.isArray() ? static_cast<int>(rows.size()) : 0;
    const int status0 = number(0, "idcardstatus");
    const QString athlete0 = text(0, "athleteid");
    const int approveBack = number(0, "approveback");
    const bool old0 = outdated(text(0, "validity"), text(0, "idcardorg"), copy);
    auto registeredAt = [&](int row) {
        QString m = QStringLiteral("\r登记单位：") + text(row, "unit") + QStringLiteral("\r登记项目：") + text(row, "sport");
        if (!text(row, "schoolid").isEmpty())
            m += QStringLiteral("\r登记学校：") + text(row, "schoolname");
        return m;
    };
    auto linkCard = [&](const QString& athleteId) {
        if (DM->SaveIdCardInfo(copy, athleteId) != 0) {
            DialogService::ShowMessage(QStringLiteral("关联身份证操作失败：\r") + DM->CallErrorText());
            return false;
        }
        if (afterCardSaved)
            afterCardSaved(athleteId);
        return true;
    };

    switch (workMode) {
    case 3: {
        QString newId;
        if (DM->RegisterAthleteFromIdCard(copy, athleteType, newId, sport, unit) == 0) {
            if (afterRegistered)
                afterRegistered(newId, copy.Name, unit, sport);
        } else {
            DialogService::ShowMessage(QStringLiteral("凭身份证登记注册资料操作失败：\r") + DM->CallErrorText());
        }
        break;
    }
    case 4: {
        QString message;
        for (int i = 0; i < rowCount; ++i) {
            const bool last = i == rowCount - 1;
            bool messageHeld = false;  // an outdated card's update text stands instead of a note
            bool declareFailed = false;
            const QString athleteId = text(i, "athleteid");
            const int cardStatus = number(i, "idcardstatus");
            if (cardStatus == 1) {
                const int flag = login.userflag;
                const bool otherUnit = ((flag == 20 || flag == 34) && text(i, "unit") != login.unit)
                                       || (flag == 30 && text(i, "schoolid") != login.schoolid);
                if (otherUnit) {
                    message = QStringLiteral("该身份证登记在其他单位，没有申报权限！") + registeredAt(i);
                } else {
                    const int status = number(i, "status");
                    if (status == 1) {
                        message = QStringLiteral("该运动员处于冻结状态！不能申报！\r请与管理员联系！");
                    } else if (status != 0) {
                        message = QStringLiteral("该运动员已经申报！不能重复操作！");
                    } else if (DM->DeclareNewAthlete(athleteId) == 0) {
                        if (afterDeclared)
                            afterDeclared(athleteId);
                    } else {
                        message = QStringLiteral("注册申报操作失败：\r") + DM->CallErrorText();
                        declareFailed = true;
                    }
                    if (outdated(text(i, "validity"), text(i, "idcardorg"), copy)) {
                        // A failed declaration is said all the same.
                        messageHeld = !declareFailed;
                        // Said only when the save went through.
                        if (DM->SaveIdCardInfo(copy, athleteId) == 0 && last)
                            DialogService::ShowMessage(QStringLiteral("身份证信息已自动更新！"));
                    }
                }
            } else if (cardStatus == 2) {
                if (linkCard(athleteId)) {
                    if (DM->DeclareNewAthlete(athleteId) == 0) {
                        if (afterDeclared)
                            afterDeclared(athleteId);
                    } else {
                        message = QStringLiteral("注册申报操作失败：\r") + DM->CallErrorText();
                    }
                }
            } else {
                message = QStringLiteral("该身份证未登记！不能申报！\r\r请先用身份证登记资料！");
            }
            if (last && !messageHeld && !message.isEmpty())
                DialogService::ShowMessage(message);
        }
        break;
    }
    case 2:
        if (status0 == 1) {
            DialogService::ShowMessage(QStringLiteral("该身份证已经登记!") + registeredAt(0));
            if (old0 && DM->SaveIdCardInfo(copy, athlete0) == 0)
                DialogService::ShowMessage(QStringLiteral("身份证信息已自动更新！"));
        } else if (status0 == 2) {
            linkCard(athlete0);
        } else {
            DialogService::ShowMessage(QStringLiteral("资料中未找到匹配的身份证号，无法关联！"));
        }
        break;
    default:
        if (status0 == 1) {
            if (((approveBack & 32) != 0 || old0) && DM->SaveIdCardInfo(copy, athlete0) == 0)
                DialogService::ShowMessage(QStringLiteral("身份证信息已自动更新！"));
            if (afterCardUpdated)
                afterCardUpdated(athlete0);
        } else if (status0 == 2
                   && ((approveBack & 8) != 0 || (text(0, "schoolid") == schoolId && login.userflag == 30))) {
            linkCard(athlete0);
        } else {
            DialogService::ShowMessage(QStringLiteral("该身份证未登记！"));
        }
        break;
    }
    work.state = 13;
}
