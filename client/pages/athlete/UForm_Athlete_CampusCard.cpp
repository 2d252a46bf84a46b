// The campus card a sports school links to an athlete: a swiped number,
// sent in the card reader's "00" + hexadecimal form, or its removal.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QLineEdit>
#include <QPushButton>

QString TFrmAthlete::CampusCardCode(const QString& typed)
{
    const QString text = typed.trimmed();
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Every number of the 32-bit range links alike, signed or not.
    if (!ok || value < -2147483648LL || value > 4294967295LL)
        return text;
    const quint32 bits = static_cast<quint32>(value);
    return QStringLiteral("00") + QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

void TFrmAthlete::sendCampusCard(const QString& code)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("cardno", code);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "setcardno");
    if (!DM->CallOrg(kSchoolAthlete, QString(), &request))
        DialogService::ShowMessage(DM->CallErrorText());
    ShowAthlete(CurrentAthlete.athleteid);
}

void TFrmAthlete::btnStartCardClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (!edtSchoolCardNo->text().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("已有卡号，必须先清除原有卡号才能设置！"));
        return;
    }
    edtSchoolCardNo->clear();
    edtSchoolCardNo->setEnabled(true);
    edtSchoolCardNo->setFocus();
}

void TFrmAthlete::edtSchoolCardNoKeyUp(QObject* /*Sender*/, int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CurrentAthlete.athleteid.isEmpty()
        || edtSchoolCardNo->text().isEmpty())
        return;
    sendCampusCard(CampusCardCode(edtSchoolCardNo->text()));
}

void TFrmAthlete::btnDeleteCardClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将清除该运动员已关联的校园卡号。\r请谨慎操作！\r是否要继续操作？"))
        != DialogService::Yes)
        return;
    sendCampusCard(QString());
}

void TFrmAthlete::connectCampusCard()
{
    edtSchoolCardNo->setPlaceholderText(QStringLiteral("刷卡后自动关联"));
    btnStartCard->setText(QStringLiteral("启动刷卡"));
    btnDeleteCard->setText(QStringLiteral("清除已有卡号"));
    connect(btnStartCard, &QPushButton::clicked, this, [this] { btnStartCardClick(btnStartCard); });
    connect(btnDeleteCard, &QPushButton::clicked, this, [this] { btnDeleteCardClick(btnDeleteCard); });
    new KeyUpRelay(edtSchoolCardNo, [this](int key) { edtSchoolCardNoKeyUp(edtSchoolCardNo, key); });
}
