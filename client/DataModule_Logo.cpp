// The organisation's logo pictures for the login window.
#include "DataModule.h"

#include "DialogService.h"

#include <QFileInfo>
#include <QSaveFile>

// filePath goes in as the wanted target and is changed only after the picture has been written,
// when it carries the extension the server gave.
int TDM::FetchOrgLogoToFile(const QString& orgId, int pictureType, QString& filePath)
{
    const QFileInfo target(filePath);
    const QString folder = target.path();
    QString fileName = target.fileName();

    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("phototype", QString::number(pictureType));
    request.add("functype", "7");
    request.add("functionpass", Login.functionpass);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functitle", "orglogo");
    request.add("returndoc", "1");
    const QString method = QStringLiteral("Interface_Game_Info_Func");
    // The user's own organisation is asked through its own server, any other through the platform.
    const JsonValue* reply = orgId == Login.orgid ? CallOrgBusy(method, QString(), &request, true)
                                                  : CallPlatformBusy(method, QString(), &request, true);
    if (!reply)
        return 0;

    const QString photo = FirstRowText(reply, QStringLiteral("photo"));
    const QString addon = FirstRowText(reply, QStringLiteral("addon"));
    // The server's extension text is reduced to a plain extension, so it
    // cannot carry a path.
    QString extension = addon;
    // Slashes go first, because removing one can join two dots: "./.png" becomes "..png" and then
    // "png".
    extension.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QStringLiteral(".."));
    // The extension brings its own dot: "logo.bmp" with ".png" becomes "logo.png". An empty one
    // keeps the caller's name.
    if (!extension.isEmpty()) {
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        fileName = (dot >= 0 ? fileName.left(dot) : fileName) + extension;
    }
    if (photo.isEmpty())
        return 0;
    // Decoding is strict: one invalid character, even a line break, rejects the whole picture.
    const auto bytes = QByteArray::fromBase64Encoding(photo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QString path = folder + QLatin1Char('/') + fileName;
    // QSaveFile replaces the target only in commit(), so a failed decode or write leaves an
    // earlier picture as it was.
    QSaveFile file(path);
    if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(bytes.decoded) != bytes.decoded.size() || !file.commit()) {
        DialogService::ShowMessage(QStringLiteral("保存图片文件失败！"));
        return 0;
    }
    filePath = path;
    return 0;
}
