// Photo uploads from dropped picture files: one file, whole, as Base64 data
// of Interface_Photo_Function.
#include "DataModule.h"

#include "DialogService.h"

#include <QFile>
#include <QFileInfo>

// Reads a picture file whole into Base64 and posts it with a request naming the organisation and
// kind of person. Each import method first calls readUpload, which reports a file that is
// unreadable or too large and so ends the import before a request is built; the add helpers then
// fill the shared fields and postUpload sends them. The reader shows no message itself and leaves
// base64 empty unless it returns 0. A file of exactly MaxPictureFileBytes still passes.
int TDM::ReadPictureFileBase64(const QString& path, QString& base64)
{
    base64.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return PictureFileUnreadable;
    // Tested on the reported size first, so a file known to be too large is not read into memory.
    if (file.size() > MaxPictureFileBytes)
        return PictureFileTooLarge;
    // One byte past the limit, so a file that grows meanwhile is caught too.
    const QByteArray bytes = file.read(MaxPictureFileBytes + 1);
    if (bytes.size() > MaxPictureFileBytes)
        return PictureFileTooLarge;
    // A failed read can return fewer bytes than the file holds, so the error state is checked
    // before they are taken as the whole picture.
    if (file.error() != QFileDevice::NoError)
        return PictureFileUnreadable;
    base64 = QString::fromLatin1(bytes.toBase64());
    return 0;
}

namespace {

// Reads the file or shows why not.
int readUpload(const QString& path, QString& base64)
{
    const int code = TDM::ReadPictureFileBase64(path, base64);
    if (code == TDM::PictureFileTooLarge)
        DialogService::ShowMessage(path + QStringLiteral("-文件超过10MB，不能上传！"));
    else if (code != 0)
        DialogService::ShowMessage(path + QStringLiteral("-读取文件出错！"));
    return code;
}

QString uploadName(const QString& path)
{
    // Only the last part of the path is sent, without outer blanks: "in/1001.jpg " gives
    // "1001.jpg".
    return QFileInfo(path.trimmed()).fileName();
}

// The blank person fields, then the athlete, picture kind and file name every import carries.
void addImportedPhoto(JsonValue& request, const QString& athleteId, const char* photoType, const QString& path)
{
    for (const char* key : {"sport", "addon", "name", "idcard"})
        request.add(key, "");
    request.add("athleteid", athleteId);
    request.add("phototype", photoType);
    request.add("filename", uploadName(path));
}

// The session's account, then the import flag.
void addImportSession(JsonValue& request, const LoginRecord& login)
{
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("importflag", "1");
}

int postUpload(TDM& dm, const QString& path, const JsonValue& request, const QString& data)
{
    if (dm.CallOrgWithData(QStringLiteral("Interface_Photo_Function"), QString(), &request, data, true))
        return 0;
    // The path leads the message, so the user can tell which of several files failed.
    DialogService::ShowMessage(path + QStringLiteral("-") + dm.CallErrorText());
    return dm.CallErrorCode();
}

}  // namespace

int TDM::ImportStaffPhotoFile(const QString& path, const QString& orgId, const QString& schoolId,
                              const QString& athleteId, int staffType)
{
    QString data;
    if (const int code = readUpload(path, data))
        return code;
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("stafftype", QString::number(staffType));
    request.add("athletetype", "0");
    request.add("schoolid", schoolId);
    addImportedPhoto(request, athleteId, "20", path);
    // Added directly, since the account fields already stand ahead of the person fields and
    // addImportSession would add them a second time.
    request.add("importflag", "1");
    return postUpload(*this, path, request, data);
}

int TDM::ImportGameAthletePhotoFile(const QString& path, const QString& orgId, const QString& gameId)
{
    QString data;
    if (const int code = readUpload(path, data))
        return code;
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("stafftype", "21");
    request.add("gameid", gameId);
    // The athlete id goes out blank, so of the person fields only the file name carries a value.
    addImportedPhoto(request, QString(), "0", path);
    addImportSession(request, Login);
    request.add("functype", "1");
    request.add("functitle", "athletephoto");
    return postUpload(*this, path, request, data);
}

int TDM::ImportAthletePhotoFile(const QString& path, const QString& orgId, const QString& schoolId, int athleteType)
{
    QString data;
    if (const int code = readUpload(path, data))
        return code;
    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("stafftype", "21");
    // Here the athlete type and school stand where the game import sends its gameid.
    request.add("athletetype", QString::number(athleteType));
    request.add("schoolid", schoolId);
    addImportedPhoto(request, QString(), "0", path);
    addImportSession(request, Login);
    return postUpload(*this, path, request, data);
}
