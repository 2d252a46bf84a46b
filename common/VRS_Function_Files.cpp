// Result files: a file uploaded whole as the body extra of its request, and
// what the server keeps for a file name.
#include "VRS_Function.h"

#include <QFileInfo>

// An empty path is allowed: the request then goes out with an empty body and without a file name.
// A path that names no file, such as a directory, is refused before the write guard is asked.
int TSQLServerFunc::UploadResultFile(const QString& path, int docType, const QString& sportId)
{
    QString content;
    if (!path.isEmpty()) {
        if (!QFileInfo(path).isFile())
            return Refuse(VrsCode::FileOpen, QStringLiteral("文档打开失败！"));
        content = ReadFileBase64(path);
    }
    if (const int refused = WriteGuard())
        return refused;
    // Game and sport documents belong to no schedule item; the server files
    // them under item 1.
    return SendResultFile(path.isEmpty() ? QString() : QFileInfo(path).fileName(), sportId, docType, 1, content);
}

// The session values are written out one by one because the sport is an argument here and can
// differ from SportId: PrepareResultFile passes the sport named in the server's reply.
int TSQLServerFunc::SendResultFile(const QString& fileName, const QString& sportId, int docType, int scheduleId,
                                   const QString& content)
{
    JsonValue request = NewRequest("upload_result_file");
    if (!fileName.isEmpty())
        AddText(request, "filename", fileName);
    request.add("userid", UserId);
    request.add("mstaffid", StaffKey);
    request.add("functionpass", FunctionPass);
    request.add("orgid", OrgId);
    request.add("gameid", GameId);
    AddText(request, "sportid", sportId);
    AddInt(request, "doctype", docType);
    AddInt(request, "scheduleid", scheduleId);
    AddToken(request);
    Rest->CallResultInterface(ServerHost, ServerPort, QStringLiteral("Interface_VRS_Info_Func"), QString(), &request,
                              content, true);
    // The code is read from Rest after the call, so no other request may come between the two.
    return Rest->LastErrorCode();
}

int TSQLServerFunc::CheckResultFileName(const QString& path, int& scheduleId, int& docType, int& docStatus)
{
    // Preset ahead of the guard, so that a refusal or a failed call leaves -1, 0 and 0. Code 0
    // alone proves no match: a reply without rows also leaves scheduleId at -1.
    scheduleId = -1;
    docType = 0;
    docStatus = 0;
    if (const int refused = GameGuard())
        return refused;
    JsonValue request = NewRequest("check_result_filename");
    request.add("workmode", "1");
    request.add("datamode", "6");
    AddSessionKeys(request);
    // Only the name is sent; the file itself is not opened here.
    AddText(request, "filename", QFileInfo(path).fileName());
    AddToken(request);
    const int code = CallVrsInfo(request);
    if (code == 0 && !AtEnd()) {
        scheduleId = ResultFieldInt(QStringLiteral("scheduleid"));
        docType = ResultFieldInt(QStringLiteral("doctype"));
        docStatus = ResultFieldInt(QStringLiteral("docstatus"));
    }
    return code;
}
