// Identity-card records between the card frame and the organisation server:
// register from a card, store a card with an athlete, read a stored card back,
// declare an athlete.
#include "DataModule.h"
#include "ServerMethods.h"
#include "DataModule_MediaRequests.h"

#include "DialogService.h"
#include "IDCard_Frame.h"

namespace {


QString photoBase64(IDCardDataStru& card)
{
    if (!card.Photo.isOpen())
        card.Photo.open(QIODevice::ReadWrite);
    return TDM::StreamToBase64(&card.Photo);
}

void addCardFields(JsonValue& request, const IDCardDataStru& card, const QString& photo)
{
    request.add("name", card.Name);
    request.add("idcard", card.IDNumber);
    request.add("birthday", card.Birthday);
    request.add("nation", card.Nation);
    request.add("gender", card.Sex);
    request.add("org", card.Department);
    request.add("term", card.Validity);
    request.add("adress", card.Address);  // so spelled on the wire
    request.add("photo", photo);
}

}  // namespace

int TDM::RegisterAthleteFromIdCard(IDCardDataStru& card, int athleteType, QString& athleteId, const QString& sport,
                                   const QString& unit)
{
    athleteId.clear();
    if (sport.trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("需要明确注册项目！"));
        return -2;
    }
    const QString photo = photoBase64(card);
    JsonValue request = sessionHead(Login);
    request.add("type", QString::number(athleteType));
    request.add("unit", unit);
    request.add("sport", sport);
    addCardFields(request, card, photo);
    request.add("functionpass", RefreshFunctionPass());
    request.add("functype", "10");
    const JsonValue* reply = CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(CallErrorText());
        return CallErrorCode();
    }
    // Without the new id the frame's next steps would save and declare nobody.
    const QString newId = ValueText(reply, 0, QStringLiteral("athleteid"));
    if (newId.isEmpty()) {
        SetLastError(InterfaceCode::InvalidData, QStringLiteral("无效的接口数据！"));
        DialogService::ShowMessage(CallErrorText());
        return InterfaceCode::InvalidData;
    }
    athleteId = newId;
    card.AthleteID = newId;
    return 0;
}

int TDM::SaveIdCardInfo(IDCardDataStru& card, const QString& athleteId)
{
    const QString photo = photoBase64(card);
    const QString functionPass = RefreshFunctionPass();
    JsonValue request = sessionHead(Login);
    request.add("athleteid", athleteId);
    addCardFields(request, card, photo);
    request.add("functionpass", functionPass);
    request.add("functitle", "idcardsave");
    if (CallOrg(kAthleteInfo, QString(), &request))
        return 0;
    DialogService::ShowMessage(CallErrorText());
    return CallErrorCode();
}

int TDM::ReadStoredIdCard(const QString& athleteId, IDCardDataStru& card, QString& message)
{
    for (QString* text : {&card.AthleteID, &card.Name, &card.Sex, &card.Nation, &card.Birthday, &card.Address,
                          &card.IDNumber, &card.Department, &card.Validity, &card.Message})
        text->clear();
    if (!card.Photo.isOpen())
        card.Photo.open(QIODevice::ReadWrite);
    card.Photo.buffer().clear();
    card.Photo.seek(0);
    card.ReadStatus = 0;

    JsonValue request = recordRequest(Login, "athleteid", athleteId);
    request.add("functitle", "idcardinfo");
    const JsonValue* reply = CallOrg(kAthleteInfo, QString(), &request);
    if (!reply) {
        card.Message = CallErrorText();
        message = card.Message;
        return CallErrorCode();
    }
    const auto text = [&](const char* key) { return ValueText(reply, 0, QString::fromLatin1(key)); };
    card.AthleteID = text("athleteid");
    card.Name = text("name");
    card.Sex = text("gender");
    card.Nation = text("nation");
    card.Birthday = text("birthday");
    card.Address = text("address");
    card.IDNumber = text("idcard");
    card.Validity = text("term");
    card.Department = text("org");
    const QString photo = text("photostr");
    if (!photo.isEmpty()) {
        card.Photo.write(QByteArray::fromBase64(photo.toLatin1()));
        card.Photo.seek(0);
    }
    return 0;
}

int TDM::DeclareNewAthlete(const QString& athleteId)
{
    JsonValue request = recordRequest(Login, "athleteid", athleteId);
    request.add("functitle", "declarenew");
    request.add("phototype", "0");
    if (CallOrg(QStringLiteral("Interface_Athlete_Enroll_Function"), QString(), &request))
        return 0;
    return CallErrorCode();
}
