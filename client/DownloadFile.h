#pragma once
// Downloads one file over HTTP into the client's own folder in the user's
// Documents folder (ShellOpen::OwnDocumentsFolder): the size before the start,
// progress with speed, a closing message, and a completion callback that
// hands back the caller's details so that it can install the file. The body
// goes into a file beside the target that takes its name only when complete,
// so a failed transfer leaves every file as it was. The GET runs on a worker
// thread of the downloader's own.
//
// Calling order: set the texts and callbacks, StartDownload, then poll
// IsFinished every 10 ms while processing events (that runs the progress and
// message callbacks); destroy the downloader once it is finished.

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TDownloadFile {
public:
    // Caller's thread, after the size is known.
    using TStartEvent = std::function<void(int sizeKB, const QString& text)>;
    // Caller's thread, at most every 200 ms while data arrive.
    using TProgressEvent = std::function<void(int receivedKB, const QString& text)>;
    // Caller's thread, once at the end.
    using TMessageEvent = std::function<void(const QString& text)>;
    // Worker thread, at the end of an incomplete transfer.
    using TFinishedEvent = std::function<void()>;
    // Worker thread, at the end of a complete transfer.
    using TDownloadedEvent = std::function<void(int tag, const QString& localPath,
                                                const QString& versionText, const QString& targetPath)>;

    TDownloadFile();
    ~TDownloadFile();
    TDownloadFile(const TDownloadFile&) = delete;
    TDownloadFile& operator=(const TDownloadFile&) = delete;

    void SetCaption(const QString& text) { Caption = text; }
    void SetUrl(const QString& text) { Url = text; }
    // Reduced to a bare file name when the download starts.
    void SetFileName(const QString& text) { FileName = text; }
    void SetTargetPath(const QString& text) { TargetPath = text; }
    void SetVersionText(const QString& text) { VersionText = text; }
    void SetTag(int tag) { Tag = tag; }
    // Bound of the whole download, HEAD to last byte; 0: none. Starts as
    // [Update] DownloadTimeoutMs of the settings.
    void SetTransferTimeout(int ms) { TimeoutMs = ms; }
    int TransferTimeout() const { return TimeoutMs; }
    void SetOnStart(TStartEvent cb) { OnStart = std::move(cb); }
    void SetOnProgress(TProgressEvent cb) { OnProgress = std::move(cb); }
    void SetOnMessage(TMessageEvent cb) { OnMessage = std::move(cb); }
    void SetOnFinished(TFinishedEvent cb) { OnFinished = std::move(cb); }
    void SetOnDownloaded(TDownloadedEvent cb) { OnDownloaded = std::move(cb); }

    // A file of that name the user made or changed is kept and the download
    // goes under the first free name "name(2).ext" …, where the program's own
    // untouched file is replaced; one with the same bytes is kept as it is.
    // Off: the file of that name is replaced once complete.
    void SetKeepOtherFile(bool on) { KeepOtherFile = on; }
    // Where the file is: the chosen path before the end, the path it went to
    // after a complete transfer.
    QString GetLocalPath() const;
    bool IsFinished() const { return Finished.load(std::memory_order_acquire); }

    // Returns at once when the URL or the file name is empty. A start that
    // fails before the transfer (no answer to the HEAD, a file that cannot be
    // made) leaves IsFinished false and LastErrorText set.
    void StartDownload();

    // Why the last start or transfer failed; empty after a complete one.
    QString LastErrorText() const;

    // The name a caller-given file name is stored under: its last path
    // component without control characters; empty when nothing usable is left.
    static QString BareFileName(const QString& name);

private:
    struct Worker;

    QString Caption;
    QString Url;
    QString FileName;
    QString LocalPath;
    QString VersionText;
    QString TargetPath;
    int Tag = 0;
    int TimeoutMs = 0;
    bool KeepOtherFile = false;
    std::atomic<bool> Finished{false};

    TStartEvent OnStart;
    TProgressEvent OnProgress;
    TMessageEvent OnMessage;
    TFinishedEvent OnFinished;
    TDownloadedEvent OnDownloaded;

    std::unique_ptr<Worker> Transfer;
};
