// The on-site client's members that only the report library uses: the data
// server set directly, the report logos, the schedule row, the rank list by
// interface and the data helpers' calls.
#include "VRS_Function.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

// Logos are small; a larger text is not decoded.
constexpr qsizetype kLogoBytesLimit = 10 * 1024 * 1024;
constexpr int kLogoPixelsLimit = 8000;

// Decodes bytes as a picture of any format Qt reads and writes it whole as
// JPEG; nothing is written when the bytes are no picture.
bool saveLogo(const QByteArray& bytes, const QString& path)
{
    if (bytes.isEmpty() || bytes.size() > kLogoBytesLimit)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLogoPixelsLimit || size.height() > kLogoPixelsLimit))
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    QByteArray jpeg;
    QBuffer encoded(&jpeg);
    if (!encoded.open(QIODevice::WriteOnly) || !image.save(&encoded, "JPEG"))
        return false;
    QString error;
    return TTargetFile::WriteWhole(path, jpeg, error);
}

}  // namespace

void TSQLServerFunc::SetDataServer(const QString& host, const QString& port)
{
    ServerHost = host;
    ServerPort = port;
    ServerKnown = true;
    Rest->CloseQuery();
    Rest->SetServer(host, port);
}

bool TSQLServerFunc::ArrayHasTextAt(const JsonValue* rows, int row, const QString& key)
{
    return TInterfaceFunc::JsonRowHasText(rows, row, key);
}

int TSQLServerFunc::VrsRankListAlt(int scheduleId, const QString& eventId, bool useArrangeInterface)
{
    if (const int refused = OrgGameGuard())
        return refused;
    JsonValue request = ListRequest("get_event_ranklist");
    request.add("scheduleid", QString::number(scheduleId));
    request.add("eventid", eventId);
    request.add("datamode", "6");
    AddToken(request);
    return useArrangeInterface ? CallVrsArrange(request) : CallVrsInfo(request);
}

int TSQLServerFunc::GetReportLogos(const QString& leftPath, const QString& rightPath)
{
    JsonValue request = ListRequest("get_report_logo");
    const int code = ListCall(std::move(request));
    if (code != 0)
        return code;
    const QString left = RowTextAt(0, QStringLiteral("leftlogo")).trimmed();
    const QString right = RowTextAt(0, QStringLiteral("rightlogo")).trimmed();
    saveLogo(Base64ToStream(left), leftPath);
    saveLogo(Base64ToStream(right), rightPath);
    return 0;
}

int TSQLServerFunc::GetEventSchedule(int scheduleId, int heatNo)
{
    JsonValue request = ListRequest("get_event_schedule");
    request.add("scheduleid", QString::number(scheduleId));
    request.add("heatno", QString::number(heatNo));
    return ListCall(std::move(request));
}

QByteArray TSQLServerFunc::Base64ToStream(const QString& text)
{
    // The MIME decoder skips line breaks and other characters outside the alphabet.
    return QByteArray::fromBase64(text.toLatin1());
}

int TSQLServerFunc::RunSqlCommand(const QString& sql)
{
    if (ServerHost.isEmpty())
        return VrsCode::NotSet;
    return Rest->ExecuteSql(ServerHost, ServerPort, sql);
}

const JsonValue* TSQLServerFunc::CallWithJsonRows(const QString& method, const QString& urlExtra,
                                                  const JsonValue* json)
{
    return Rest->CallOrgWithRows(method, urlExtra, json);
}

const JsonValue* TSQLServerFunc::CallWithJsonWait(const QString& method, const QString& urlExtra,
                                                  const JsonValue* json)
{
    return Rest->CallPlatformWithJson(method, urlExtra, json, false);
}

const JsonValue* TSQLServerFunc::ReplyRowsVia(const JsonValue* reply)
{
    return Rest->DecodeRows(reply);
}
