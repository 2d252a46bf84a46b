#include "DownloadFile.h"

#include "DeploySettings.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include <unistd.h>

namespace {

constexpr int ProgressIntervalMs = 200;
// The whole download, HEAD and GET, ends within this bound unless the
// settings give another: a server that drips cannot hold the caller's wait
// loop for ever, as a per-byte time-out would let it.
constexpr int DefaultDownloadTimeoutMs = 1800000;

QNetworkRequest TransferRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Byte counts are compared with the announced size, so nothing may be
    // decompressed on the way.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

// The announced size from a HEAD, -1 when the answer gives none. False when
// no whole HTTP answer came within timeoutMs (0: no bound).
bool HeadSize(const QUrl& url, int timeoutMs, qint64& total, QString& error)
{
    QNetworkAccessManager client;
    QNetworkReply* reply = client.head(TransferRequest(url));
    bool pastDeadline = false;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
            pastDeadline = true;
            reply->abort();
        });
        if (timeoutMs > 0)
            deadline.start(timeoutMs);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool answered = status.isValid() && !pastDeadline;
    if (pastDeadline) {
        error = QStringLiteral("no answer to the HEAD within %1 ms").arg(timeoutMs);
    } else if (!answered) {
        error = reply->errorString();
    } else {
        // An error page's length is not the file's.
        const int code = status.toInt();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        total = code >= 200 && code < 300 && length.isValid() ? length.toLongLong() : -1;
    }
    delete reply;
    return answered;
}

// The client's own folder in Documents: a download never replaces a file of
// the user's.
QString DownloadFolder()
{
    const QString folder =
        ShellOpen::OwnDocumentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (folder.isEmpty() || !ShellOpen::MakeOwnFolder(folder))
        return {};
    return folder;
}

}  // namespace

// The worker thread with its HTTP client, and the transfer it runs.
struct TDownloadFile::Worker {
    // What one start hands to the worker, copied so that later setter calls
    // cannot race it.
    struct Job {
        QUrl Url;
        QString Caption;
        QString LocalPath;
        QString VersionText;
        QString TargetPath;
        int Tag = 0;
        qint64 Total = -1;  // -1: not announced
        int BoundMs = 0;    // the whole bound, for the error text
        int TimeoutMs = 0;  // what is left of it for the GET; 0: none
        TProgressEvent OnProgress;
        TMessageEvent OnMessage;
        TFinishedEvent OnFinished;
        TDownloadedEvent OnDownloaded;
        bool KeepOtherFile = false;
        std::unique_ptr<TTargetFile> Staged;
        std::unique_ptr<QFile> File;  // the staged file being written
        std::unique_ptr<QObject> CallerContext;  // lives in the caller's thread
    };

    // Lets a report to the caller's thread end its wait when the downloader
    // is destroyed while the caller no longer processes events.
    struct Gate {
        std::mutex Mutex;
        std::condition_variable Signal;
        quint64 Issued = 0;
        quint64 Done = 0;
        bool Abandoned = false;
    };

    explicit Worker(std::atomic<bool>& finished) : Finished(finished)
    {
        Context = new QObject;
        Context->moveToThread(&Thread);
        Thread.setObjectName(QStringLiteral("TDownloadFile"));
        Thread.start();
    }

    ~Worker()
    {
        {
            std::lock_guard lock(Sync->Mutex);
            Sync->Abandoned = true;
        }
        Sync->Signal.notify_all();
        // The HTTP client and its replies die in their own thread.
        QMetaObject::invokeMethod(
            Context,
            [this] {
                if (Reply) {
                    QObject::disconnect(Reply, nullptr, Context, nullptr);
                    Reply->abort();
                }
                delete Deadline;
                Deadline = nullptr;
                delete Client;
                Client = nullptr;
                Reply = nullptr;
            },
            Qt::BlockingQueuedConnection);
        Thread.quit();
        Thread.wait();
        delete Context;
    }

    void SetError(const QString& text)
    {
        std::lock_guard lock(ErrorMutex);
        LastError = text;
    }

    QString Error() const
    {
        std::lock_guard lock(ErrorMutex);
        return LastError;
    }

    bool Abandoned()
    {
        std::lock_guard lock(Sync->Mutex);
        return Sync->Abandoned;
    }

    // Runs fn on the caller's thread and waits until it has run.
    void Synchronize(std::function<void()> fn)
    {
        quint64 ticket = 0;
        {
            std::lock_guard lock(Sync->Mutex);
            if (Sync->Abandoned)
                return;
            ticket = ++Sync->Issued;
        }
        QMetaObject::invokeMethod(
            Current->CallerContext.get(),
            [gate = Sync, ticket, fn = std::move(fn)] {
                fn();
                {
                    std::lock_guard lock(gate->Mutex);
                    gate->Done = std::max(gate->Done, ticket);
                }
                gate->Signal.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(Sync->Mutex);
        Sync->Signal.wait(lock, [&] { return Sync->Done >= ticket || Sync->Abandoned; });
    }

    void Get()
    {
        if (!Client)
            Client = new QNetworkAccessManager(Context);
        Received = 0;
        LastReport = 0;
        Failure.clear();
        Ended = false;
        Reply = Client->get(TransferRequest(Current->Url));
        QObject::connect(Reply, &QNetworkReply::readyRead, Context, [this] { ReadData(); });
        QObject::connect(Reply, &QNetworkReply::finished, Context, [this] { Complete(); });
        if (!Deadline) {
            Deadline = new QTimer(Context);
            Deadline->setSingleShot(true);
            Deadline->setTimerType(Qt::PreciseTimer);
            QObject::connect(Deadline, &QTimer::timeout, Context, [this] { PastDeadline(); });
        }
        if (Current->TimeoutMs > 0)
            Deadline->start(Current->TimeoutMs);
    }

    // The staged file takes the target's name, or the first free one when
    // a file the user made or changed is to be kept.
    void Commit()
    {
        QFile& file = *Current->File;
        if (!file.flush() || ::fsync(file.handle()) != 0) {
            Failure = file.errorString();
            return;
        }
        file.close();
        TTargetFile& staged = *Current->Staged;
        QString freeName;
        if (!staged.Commit(Current->KeepOtherFile ? &freeName : nullptr)) {
            Failure = staged.ErrorText();
            return;
        }
        Current->LocalPath = staged.Target();
        std::lock_guard lock(ErrorMutex);
        WrittenPath = staged.Target();
    }

    QString Written() const
    {
        std::lock_guard lock(ErrorMutex);
        return WrittenPath;
    }

    void ForgetWritten()
    {
        std::lock_guard lock(ErrorMutex);
        WrittenPath.clear();
    }

    void PastDeadline()
    {
        if (Ended || !Reply)
            return;
        if (Failure.isEmpty())
            Failure = QStringLiteral("no whole file within %1 ms").arg(Current->BoundMs);
        Reply->abort();
    }

    // Appends what has arrived to the file; false when the transfer has failed.
    bool Store()
    {
        const QByteArray data = Reply->readAll();
        if (data.isEmpty())
            return true;
        if (Current->File->write(data) != data.size()) {
            Failure = Current->File->errorString();
            return false;
        }
        Received += data.size();
        // More than announced can never become complete.
        if (Current->Total >= 0 && Received > Current->Total) {
            Failure = QStringLiteral("more than the announced %1 bytes arrived").arg(Current->Total);
            return false;
        }
        return true;
    }

    void ReadData()
    {
        if (Ended || !Failure.isEmpty())
            return;
        if (!Store()) {
            Reply->abort();
            return;
        }
        qint64 elapsed = Clock.elapsed();
        if (elapsed == 0)
            elapsed = 1;
        if (elapsed - LastReport < ProgressIntervalMs || !Current->OnProgress)
            return;
        LastReport = elapsed;
        const qint64 speed = Received * 1000 / elapsed / 1024;
        const int receivedKB = static_cast<int>(Received / 1024);
        const int totalKB = static_cast<int>(std::max<qint64>(Current->Total, 0) / 1024);
        const QString text = Current->Caption
            + QString::asprintf(",速度:%d KB/s,已下载:%d/%d KB", static_cast<int>(speed), receivedKB, totalKB);
        Synchronize([cb = Current->OnProgress, receivedKB, text] { cb(receivedKB, text); });
    }

    void Complete()
    {
        if (Ended)
            return;
        Ended = true;
        if (Deadline)
            Deadline->stop();
        if (Failure.isEmpty())
            Store();
        const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (Failure.isEmpty() && Reply->error() != QNetworkReply::NoError)
            Failure = Reply->errorString();
        if (Failure.isEmpty() && (status < 200 || status > 299))
            Failure = QStringLiteral("HTTP status %1").arg(status);
        if (Failure.isEmpty() && Current->Total >= 0 && Received != Current->Total)
            Failure = QStringLiteral("%1 of the announced %2 bytes arrived").arg(Received).arg(Current->Total);
        // Only a complete transfer becomes the file; anything else leaves the
        // earlier file of that name as it was.
        if (Failure.isEmpty())
            Commit();
        Current->File.reset();
        Current->Staged.reset();
        Reply->deleteLater();
        Reply = nullptr;
        SetError(Failure);

        const bool complete = Failure.isEmpty();
        const QString message = Current->Caption + QStringLiteral("，")
            + (complete ? QStringLiteral("下载已完成！") : QStringLiteral("下载异常终止！"));
        if (Current->OnMessage)
            Synchronize([cb = Current->OnMessage, message] { cb(message); });
        // A downloader being destroyed calls nobody back.
        if (!Abandoned()) {
            if (complete && Current->OnDownloaded)
                Current->OnDownloaded(Current->Tag, Current->LocalPath, Current->VersionText, Current->TargetPath);
            else if (!complete && Current->OnFinished)
                Current->OnFinished();
        }
        Active.store(false, std::memory_order_release);
        Finished.store(true, std::memory_order_release);
    }

    QThread Thread;
    QObject* Context = nullptr;                 // lives in the worker thread
    QNetworkAccessManager* Client = nullptr;    // made in the worker thread
    QNetworkReply* Reply = nullptr;
    QTimer* Deadline = nullptr;                 // made in the worker thread
    std::unique_ptr<Worker::Job> Current;
    std::shared_ptr<Gate> Sync = std::make_shared<Gate>();
    std::atomic<bool>& Finished;
    std::atomic<bool> Active{false};  // a GET was started and has not ended

    // Worker-thread state of the running transfer.
    QElapsedTimer Clock;
    qint64 Received = 0;
    qint64 LastReport = 0;  // ms since the start
    QString Failure;
    bool Ended = false;

    mutable std::mutex ErrorMutex;
    QString LastError;
    QString WrittenPath;  // where the last complete transfer went
};

TDownloadFile::TDownloadFile()
    : Caption(QStringLiteral("正在下载")),
      TimeoutMs(DeploySettings::IntValue(QStringLiteral("Update"), QStringLiteral("DownloadTimeoutMs"),
                                         DefaultDownloadTimeoutMs)),
      Transfer(std::make_unique<Worker>(Finished))
{
}

TDownloadFile::~TDownloadFile()
{
    Transfer.reset();
}

QString TDownloadFile::LastErrorText() const
{
    return Transfer->Error();
}

QString TDownloadFile::GetLocalPath() const
{
    if (IsFinished())
        if (QString written = Transfer->Written(); !written.isEmpty())
            return written;
    return LocalPath;
}

QString TDownloadFile::BareFileName(const QString& name)
{
    QString bare;
    bare.reserve(name.size());
    for (const QChar c : name)
        if (c.category() != QChar::Other_Control)
            bare += c;
    const qsizetype cut = std::max(bare.lastIndexOf(QLatin1Char('/')), bare.lastIndexOf(QLatin1Char('\\')));
    bare = bare.mid(cut + 1);
    if (bare == QLatin1String(".") || bare == QLatin1String(".."))
        return {};
    return bare;
}

void TDownloadFile::StartDownload()
{
    if (Url.isEmpty() || FileName.isEmpty())
        return;
    Worker& w = *Transfer;
    if (w.Active.load(std::memory_order_acquire)) {
        w.SetError(QStringLiteral("a download of this downloader is still running"));
        return;
    }
    w.SetError({});
    w.ForgetWritten();
    const QString name = BareFileName(FileName);
    if (name.isEmpty()) {
        w.SetError(QStringLiteral("\"%1\" is not a usable file name").arg(FileName));
        return;
    }
    const QUrl url(Url);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        w.SetError(QStringLiteral("\"%1\" is not an HTTP address").arg(Url));
        return;
    }
    const QString folder = DownloadFolder();
    if (folder.isEmpty()) {
        w.SetError(QStringLiteral("the download folder in Documents cannot be created"));
        return;
    }
    const QString localPath = QDir(folder).filePath(name);

    w.Current.reset();
    Finished.store(false, std::memory_order_release);

    QElapsedTimer clock;
    clock.start();
    qint64 total = -1;
    QString error;
    if (!HeadSize(url, TimeoutMs, total, error)) {
        w.SetError(error);
        return;
    }
    const int totalKB = static_cast<int>(std::max<qint64>(total, 0) / 1024);
    if (OnStart)
        OnStart(totalKB, Caption + QStringLiteral("，开始下载") + QString::asprintf("%ldKB", static_cast<long>(totalKB)));

    LocalPath = localPath;
    // The earlier file stays until the new one is complete; a link or a
    // folder in its place is never written through.
    if (const QString refusal = TTargetFile::RefusalReason(localPath, KeepOtherFile); !refusal.isEmpty()) {
        w.SetError(QStringLiteral("%1 cannot be written: %2").arg(localPath, refusal));
        return;
    }
    auto job = std::make_unique<Worker::Job>();
    job->KeepOtherFile = KeepOtherFile;
    job->Staged = std::make_unique<TTargetFile>(localPath);
    job->File = std::make_unique<QFile>(job->Staged->TempPath());
    if (!job->File->open(QIODevice::WriteOnly)) {
        w.SetError(job->File->errorString());
        return;
    }
    job->Url = url;
    job->Caption = Caption;
    job->LocalPath = localPath;
    job->VersionText = VersionText;
    job->TargetPath = TargetPath;
    job->Tag = Tag;
    job->Total = total;
    // The HEAD spent part of the bound; a GET always gets at least a moment.
    job->BoundMs = TimeoutMs;
    job->TimeoutMs = TimeoutMs > 0 ? static_cast<int>(std::max<qint64>(TimeoutMs - clock.elapsed(), 1)) : 0;
    job->OnProgress = OnProgress;
    job->OnMessage = OnMessage;
    job->OnFinished = OnFinished;
    job->OnDownloaded = OnDownloaded;
    job->CallerContext = std::make_unique<QObject>();
    w.Current = std::move(job);

    w.Clock.start();
    w.Active.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(w.Context, [&w] { w.Get(); }, Qt::QueuedConnection);
}
