// Organisation, game and sport pictures: load into a label, set from a
// picture file, clear; and the login window's logo files. Pictures of another
// organisation than the session's live on the central platform.
#include "DataModule.h"
#include "ServerMethods.h"

#include "DialogService.h"
#include "TargetFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kGameInfo = QStringLiteral("Interface_Game_Info_Func");

JsonValue orgPictureRequest(const LoginRecord& login, const QString& orgId, int pictureType, const char* funcType,
                            const char* funcTitle)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("phototype", QString::number(pictureType));
    request.add("functype", funcType);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", funcTitle);
    return request;
}

JsonValue orgLogoRequest(const LoginRecord& login, const QString& orgId, int pictureType)
{
    JsonValue request = orgPictureRequest(login, orgId, pictureType, "7", "orglogo");
    request.add("returndoc", "1");
    return request;
}

// Pictures of another organisation than the session's live on the central platform.
const JsonValue* callOrgPicture(TDM& dm, const QString& orgId, const QString& method, const JsonValue& request,
                                bool busy)
{
    return orgId == dm.Login.orgid ? dm.CallOrgBusy(method, QString(), &request, busy)
                                   : dm.CallPlatformBusy(method, QString(), &request, busy);
}

// 0 for a reply; else the call's code, with its text.
int callOutcome(TDM& dm, const JsonValue* reply, QString& errorText)
{
    if (reply)
        return 0;
    errorText = dm.CallErrorText();
    return dm.CallErrorCode();
}

QString fileNamePart(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The picture file as upload data, or the error text of a file that cannot be sent.
int readLogoFile(const QString& path, QString& data, QString& errorText)
{
    const int code = TDM::ReadPictureFileBase64(path, data);
    if (code == TDM::PictureFileTooLarge)
        errorText = QStringLiteral("文件超过10MB，不能上传！");
    else if (code != 0)
        errorText = QStringLiteral("文件读入错误！");
    return code;
}

}  // namespace

int TDM::FetchOrgLogoToFile(const QString& orgId, int pictureType, QString& filePath)
{
    const QFileInfo target(filePath);
    const QString folder = target.path();
    QString fileName = target.fileName();

    const JsonValue request = orgLogoRequest(Login, orgId, pictureType);
    const JsonValue* reply = callOrgPicture(*this, orgId, kGameInfo, request, true);
    if (!reply)
        return 0;

    const QString photo = FirstRowText(reply, QStringLiteral("photo"));
    const QString addon = FirstRowText(reply, QStringLiteral("addon"));
    // The server's extension text is reduced to a plain extension, so it
    // cannot carry a path.
    QString extension = addon;
    extension.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QStringLiteral(".."));
    if (!extension.isEmpty()) {
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        fileName = (dot >= 0 ? fileName.left(dot) : fileName) + extension;
    }
    if (photo.isEmpty())
        return 0;
    const auto bytes = QByteArray::fromBase64Encoding(photo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QString path = folder + QLatin1Char('/') + fileName;
    QString error;
    if (!bytes || !TTargetFile::WriteWhole(path, bytes.decoded, error)) {
        DialogService::ShowMessage(QStringLiteral("保存图片文件失败！"));
        return 0;
    }
    filePath = path;
    return 0;
}

int TDM::LoadOrgLogo(const QString& orgId, int pictureType, QLabel* image)
{
    if (image)
        image->setPixmap(QPixmap());
    const JsonValue request = orgLogoRequest(Login, orgId, pictureType);
    const JsonValue* reply = callOrgPicture(*this, orgId, kGameInfo, request, true);
    if (reply)
        ShowBase64Image(FirstRowText(reply, QStringLiteral("photo")), image);
    return 0;
}

int TDM::SetOrgLogo(const QString& orgId, const QString& userOrgId, const QString& path, int pictureType,
                    QString& errorText)
{
    errorText.clear();
    QString data;
    if (const int code = readLogoFile(path, data, errorText))
        return code;
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("phototype", QString::number(pictureType));
    request.add("functype", "31");
    request.add("filename", fileNamePart(path));
    request.add("userorgid", userOrgId);
    request.add("functionpass", Login.functionpass);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functitle", "setorglogo");
    const JsonValue* reply = orgId == Login.orgid ? CallOrgWithData(kOrgPara, QString(), &request, data, true)
                                                  : CallPlatformWithData(kOrgPara, QString(), &request, data, true);
    return callOutcome(*this, reply, errorText);
}

int TDM::ClearOrgLogo(const QString& orgId, int pictureType, QString& errorText)
{
    errorText.clear();
    const JsonValue request = orgPictureRequest(Login, orgId, pictureType, "32", "clearorglogo");
    return callOutcome(*this, callOrgPicture(*this, orgId, kOrgPara, request, false), errorText);
}

namespace {

JsonValue setGameLogoRequest(const LoginRecord& login, const QString& orgId, const QString& gameId,
                             const QString* sportId, const QString& pictureType, const QString& path)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    if (sportId)
        request.add("sportid", *sportId);
    request.add("phototype", pictureType);
    request.add("functype", "51");
    request.add("filename", fileNamePart(path));
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "setgamelogo");
    request.add("functionpass", login.functionpass);
    return request;
}

// The head both logo readers send.
JsonValue gameLogoRequest(const LoginRecord& login, const QString& orgId, const QString& gameId)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", gameId);
    return request;
}

int sendGamePicture(TDM& dm, const JsonValue& request, const QString* data, bool busy, QString& errorText)
{
    const JsonValue* reply = data ? dm.CallOrgWithData(kGamePara, QString(), &request, *data, busy)
                                  : dm.CallOrgBusy(kGamePara, QString(), &request, busy);
    return callOutcome(dm, reply, errorText);
}

}  // namespace

int TDM::SetGameLogo(const QString& orgId, const QString& gameId, const QString& path, int pictureType,
                     QString& errorText)
{
    errorText.clear();
    QString data;
    if (const int code = readLogoFile(path, data, errorText))
        return code;
    const JsonValue request = setGameLogoRequest(Login, orgId, gameId, nullptr, QString::number(pictureType), path);
    return sendGamePicture(*this, request, &data, true, errorText);
}

int TDM::ClearGameLogo(const QString& orgId, const QString& gameId, int pictureType, QString& errorText)
{
    errorText.clear();
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    request.add("phototype", QString::number(pictureType));
    request.add("functype", "52");
    request.add("functionpass", Login.functionpass);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functitle", "cleargamelogo");
    return sendGamePicture(*this, request, nullptr, false, errorText);
}

int TDM::SetSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, const QString& path,
                      QString& errorText)
{
    errorText.clear();
    QString data;
    if (const int code = readLogoFile(path, data, errorText))
        return code;
    const JsonValue request = setGameLogoRequest(Login, orgId, gameId, &sportId, QStringLiteral("9"), path);
    return sendGamePicture(*this, request, &data, false, errorText);
}

int TDM::ClearSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, QString& errorText)
{
    errorText.clear();
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    request.add("sportid", sportId);
    request.add("phototype", "9");
    request.add("functype", "52");
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functitle", "cleargamelogo");
    request.add("functionpass", Login.functionpass);
    return sendGamePicture(*this, request, nullptr, false, errorText);
}

int TDM::LoadSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, QLabel* image)
{
    if (image)
        image->setPixmap(QPixmap());
    JsonValue request = gameLogoRequest(Login, orgId, gameId);
    request.add("sportid", sportId);
    request.add("functitle", "sportlogo");
    if (const JsonValue* reply = CallOrgBusy(kGameInfo, QString(), &request, false))
        ShowBase64Image(FirstRowText(reply, QStringLiteral("sportlogo")), image);
    return 0;
}

int TDM::LoadGameLogo(const QString& orgId, const QString& gameId, int pictureType, QLabel* image)
{
    if (image)
        image->setPixmap(QPixmap());
    JsonValue request = gameLogoRequest(Login, orgId, gameId);
    request.add("logotype", QString::number(pictureType));
    request.add("returndoc", "1");
    request.add("functitle", "gamelogo");
    if (const JsonValue* reply = CallOrgBusy(kGameInfo, QString(), &request, true))
        ShowBase64Image(FirstRowText(reply, QStringLiteral("photo")), image);
    return 0;
}
