// Documents brought to the user (downloads, stored game and sport documents,
// result documents) and the prompt sounds of the working folder.
#include "DataModule.h"
#include "DataModule_MediaRequests.h"

#include "DeploySettings.h"
#include "DialogService.h"
#include "DownloadFile.h"
#include "PromptSound.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>

namespace {

// As the REST calls' time-out.
constexpr int kDocumentDownloadTimeoutMs = 300000;
// The downloader ends a transfer at the bound itself; the wait gives it this
// long to report before it is abandoned.
constexpr int kDownloadWaitGraceMs = 2000;

}  // namespace

QString TDM::WorkingFolder() const
{
    return ProgramFolder.isEmpty() ? QDir::currentPath() : ProgramFolder;
}

QString TDM::DocumentsFolderPath() const
{
    return DocumentsFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                     : DocumentsFolder;
}

QString TDM::DocumentExtension(int docType)
{
    switch (docType) {
    case 0: return QStringLiteral(".pdf");
    case 1: return QStringLiteral(".doc");
    case 2: return QStringLiteral(".xls");
    default: return QStringLiteral(".xml");
    }
}

QString TDM::DownloadAndOpenFile(const QString& address, const QString& fileName)
{
    // Only a document the shell may open is fetched at all.
    if (address.isEmpty() || fileName.isEmpty() || ShellOpen::BareDocumentName(fileName) != fileName)
        return {};
    // The whole download, its wait included, ends within the bound: a stalled
    // server cannot hang the page.
    const int boundMs = DeploySettings::IntValue(QStringLiteral("Client"), QStringLiteral("DocumentDownloadTimeoutMs"),
                                                 kDocumentDownloadTimeoutMs);
    TDownloadFile download;
    download.SetCaption(QStringLiteral("正在下载文件：") + address);
    download.SetUrl(address);
    download.SetFileName(fileName);
    download.SetKeepOtherFile(true);
    download.SetTransferTimeout(boundMs);
    // Only a complete transfer becomes the file that is opened.
    std::atomic<bool> complete{false};
    download.SetOnDownloaded([&complete](int, const QString&, const QString&, const QString&) {
        complete.store(true, std::memory_order_release);
    });
    QElapsedTimer clock;
    clock.start();
    download.StartDownload();
    if (!download.IsFinished() && !download.LastErrorText().isEmpty())
        return {};
    // Paint, timers and the downloader's reports go on; user input waits.
    QEventLoop wait;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (download.IsFinished() || clock.elapsed() > boundMs + kDownloadWaitGraceMs)
            wait.quit();
    });
    poll.start();
    if (!download.IsFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!download.IsFinished())
        return {};
    const QString path = download.GetLocalPath();
    if (!complete.load(std::memory_order_acquire) || !QFileInfo(path).isFile())
        return {};
    // A file written is the user's even when nothing opens it: they are told where it lies.
    OpenWrittenFile(path, QFileInfo(path).fileName() != TDownloadFile::BareFileName(fileName));
    return path;
}

int TDM::FetchReportDocument(int gameId, const QString& sportId, int reportType)
{
    RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("reporttype", QString::number(reportType));
    request.add("doctype", "0");
    request.add("orgid", Login.orgid);
    request.add("gameid", QString::number(gameId));
    request.add("sportid", sportId);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("staffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("returndoc", "0");
    request.add("testmode", "0");
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Report_Function"), QString(), &request, true);
    if (!reply) {
        DialogService::ShowMessage(CallErrorText());
        return CallErrorCode();
    }
    return OpenReportDocument(reply);
}

bool TDM::DocumentBytes(const QString& content, QByteArray& bytes)
{
    // The server may break its Base64 into lines (CR LF or LF alone).
    QByteArray text = content.toLatin1();
    text.replace('\r', QByteArray()).replace('\n', QByteArray());
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        bytes.clear();
        return false;
    }
    bytes = std::move(decoded.decoded);
    return true;
}

int TDM::OpenReportDocument(const JsonValue* reply)
{
    const int returnDoc = ValueInt(reply, 0, QStringLiteral("returndoc"));
    const int docType = ValueInt(reply, 0, QStringLiteral("doctype"));
    if (returnDoc == 0) {
        // The server names an address: only web addresses are opened.
        if (!ShellOpen::OpenUrl(ValueText(reply, 0, QStringLiteral("docurl")))) {
            DialogService::ShowMessage(QStringLiteral("文档地址无效，不能打开！"));
            return PictureNotWritten;
        }
        return 0;
    }
    // A reply without a readable document makes no file.
    QByteArray bytes;
    if (!DocumentBytes(ValueText(reply, 0, QStringLiteral("content")), bytes)) {
        DialogService::ShowMessage(QStringLiteral("服务器没有发送文档，未保存文件！"));
        return PictureNotWritten;
    }
    const QString title = ValueText(reply, 0, QStringLiteral("title"));
    return SaveAndOpenDocument(title + DocumentExtension(docType), bytes).isEmpty() ? PictureNotWritten : 0;
}

QString TDM::ServerDocumentsFolder() const
{
    return ShellOpen::OwnDocumentsFolder(DocumentsFolderPath());
}

QString TDM::SaveAndOpenDocument(const QString& fileName, const QByteArray& bytes, bool ownerOnly) const
{
    bool renamed = false;
    const QString path = SaveServerDocument(ServerDocumentsFolder(), fileName, bytes, ownerOnly, &renamed);
    if (!path.isEmpty())
        OpenWrittenFile(path, renamed);
    return path;
}

bool TDM::SaveQrPicture(const QLabel* image, const QString& fileName) const
{
    const QPixmap picture = image ? image->pixmap() : QPixmap();
    if (picture.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        DialogService::ShowMessage(QStringLiteral("二维码图片保存失败：") + fileName);
        return false;
    }
    return !SaveAndOpenDocument(fileName, bytes).isEmpty();
}

QString TDM::SaveServerDocument(const QString& folder, const QString& fileName, const QByteArray& bytes,
                                bool ownerOnly, bool* renamed, const QStringList& kept) const
{
    if (renamed)
        *renamed = false;
    const QString bare = ShellOpen::BareDocumentName(fileName);
    if (bare.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("文档名称无效，不能保存！"));
        return {};
    }
    if (folder.isEmpty() || !ShellOpen::MakeOwnFolder(folder)) {
        DialogService::ShowMessage(QStringLiteral("建立文档存储目录失败！"));
        return {};
    }
    // A long title is cut as the exports cut theirs; the temporary file of
    // the whole write is named shorter still.
    const QString path = QDir(folder).filePath(TTargetFile::FittedName(bare));
    QString error;
    const QString written = ownerOnly ? TTargetFile::WriteFree(path, bytes, error,
                                                               QFileDevice::ReadOwner | QFileDevice::WriteOwner, kept)
                                      : TTargetFile::WriteFree(path, bytes, error, kept);
    if (written.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("文档保存失败：") + path);
        return {};
    }
    if (renamed)
        *renamed = written != path;
    return written;
}

const JsonValue* TDM::FetchResultDocument(int gameId, const QString& sportId, int scheduleId, int docType,
                                          int returnDoc, int mode)
{
    JsonValue request = sessionHeadWithPass(Login);
    request.add("gameid", QString::number(gameId));
    request.add("sportid", sportId);
    request.add("scheduleid", QString::number(scheduleId));
    request.add("doctype", QString::number(docType));
    request.add("mode", QString::number(mode));
    request.add("returndoc", QString::number(returnDoc));
    request.add("functitle", "resultdoc");
    return CallOrgBusy(QStringLiteral("Interface_Game_Info_Func"), QString(), &request, false);
}

void TDM::PlaySoundFile(const QString& fileName)
{
    const QString path = QDir(WorkingFolder()).filePath(fileName);
    if (fileName.isEmpty() || !QFileInfo(path).isFile())
        return;
    PromptSound::PlayToEnd(path);
}
