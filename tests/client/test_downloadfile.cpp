// The downloader against the stand-in's file routes: real HTTP on loopback,
// real files in the client's own folder of a Documents folder under a
// temporary home, beside files of the user's own that it must never touch.
#include "DownloadFile.h"

#include "DeploySettings.h"
#include "DevServerFixture.h"
#include "HeldPort.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

using devserver::FileReply;
using devserver::Role;

namespace {

// Upper limit in milliseconds for the waits on a transfer. It is far above what the served files
// need, so reaching it means a hang and not a slow run.
constexpr int TransferBoundMs = 20000;
const QString Caption = QStringLiteral("模块更新");

// Builds test bytes in which a lost, repeated or misplaced piece shows. With i * 7 alone the bytes
// would repeat every 256; the i / 251 term shifts each block, so byte 0 is 0 but byte 256 is 1792
// + 1 = 1793, which is 1 after the mask.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// A file that is missing or cannot be opened reads as empty. The tests therefore compare with
// contents that are not empty, so a missing file cannot pass for the expected one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly truncates. The file is closed when the function
// returns, so its bytes are on hand for the downloader.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the callbacks saw; finished and downloaded come from the worker thread.
struct Calls {
    // Holds the arguments of the downloaded callback, so a test can check that tag, version text
    // and target path come back as they were set.
    struct Downloaded {
        int tag;
        QString localPath;
        QString versionText;
        QString targetPath;
    };

    // Needed because the callbacks write from two threads while total() may be polled from the
    // test's thread during a transfer.
    std::mutex mutex;
    std::vector<std::pair<int, QString>> starts;
    std::vector<std::pair<int, QString>> progress;
    QStringList messages;
    // Counts aborted endings only. A completed download leaves this at 0 and adds one entry to
    // downloaded; an aborted one does the opposite.
    int finished = 0;
    std::vector<Downloaded> downloaded;
    // Both flags start true and are only ever lowered, so a single callback on the wrong thread is
    // remembered to the end of the test.
    bool reportsOnCallerThread = true;
    bool endingsOnWorkerThread = true;

    // Number of callbacks of every kind so far. Zero proves that the downloader reported nothing
    // at all, which is what the tests of a refused start check.
    int total()
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(starts.size() + progress.size() + messages.size() + downloaded.size()) + finished;
    }

    // The callbacks keep a pointer to this object, so it must outlive the downloader. The tests
    // declare their Calls first, which makes it the last of the two to be destroyed.
    void attach(TDownloadFile& d)
    {
        // The caller's thread is taken to be the application's, on which the tests run. Both
        // helpers write a flag, so they are called with the mutex already held.
        const auto onCaller = [this] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                reportsOnCallerThread = false;
        };
        const auto onWorker = [this] {
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                endingsOnWorkerThread = false;
        };
        d.SetOnStart([this, onCaller](int kb, const QString& text) {
            std::lock_guard lock(mutex);
            onCaller();
            starts.emplace_back(kb, text);
        });
        d.SetOnProgress([this, onCaller](int kb, const QString& text) {
            std::lock_guard lock(mutex);
            onCaller();
            progress.emplace_back(kb, text);
        });
        d.SetOnMessage([this, onCaller](const QString& text) {
            std::lock_guard lock(mutex);
            onCaller();
            messages << text;
        });
        d.SetOnFinished([this, onWorker] {
            std::lock_guard lock(mutex);
            onWorker();
            ++finished;
        });
        d.SetOnDownloaded([this, onWorker](int tag, const QString& path, const QString& version, const QString& target) {
            std::lock_guard lock(mutex);
            onWorker();
            downloaded.push_back({tag, path, version, target});
        });
    }
};

class DownloadFileTest : public DevServerTest {
protected:
    static void SetUpTestSuite()
    {
        // Documents resolves under HOME (Qt reads it on every call), so the
        // downloads land in a private folder.
        Home = new QTemporaryDir;
        qputenv("HOME", Home->path().toUtf8());
        // On Linux, Qt also looks in the configuration folder for a user setting that moves
        // Documents elsewhere. Pointing it into the temporary home keeps such a setting from
        // taking effect.
        qputenv("XDG_CONFIG_HOME", (Home->path() + QStringLiteral("/.config")).toUtf8());
    }

    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder with everything the tests left in it.
        delete Home;
        Home = nullptr;
    }

    void SetUp() override
    {
        DevServerTest::SetUp();
        ASSERT_TRUE(Home->isValid());
        Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Must come before the next line, which deletes this folder with all its contents. If
        // Documents resolved anywhere but under the temporary home, the test stops here instead of
        // wiping a real folder.
        ASSERT_EQ(Documents, Home->path() + QStringLiteral("/Documents"));
        QDir(Documents).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Documents));
        // Only the path is set; the folder is not created. A test that needs something in it
        // beforehand makes it, and otherwise the downloader has to.
        Own = Documents + QStringLiteral("/myDocument");
    }

    QString url(const std::string& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(portText(Role::Org), QString::fromStdString(path));
    }

    // The downloader as its callers set it up, with every callback recorded.
    std::unique_ptr<TDownloadFile> downloader(const std::string& path, const QString& fileName, Calls& calls)
    {
        // Tests that need another address pass an empty path and call SetUrl afterwards, before
        // the start. The callbacks are attached here, so not even the first report can be missed.
        auto d = std::make_unique<TDownloadFile>();
        d->SetCaption(Caption);
        d->SetUrl(url(path));
        d->SetFileName(fileName);
        d->SetTag(7);
        d->SetVersionText(QStringLiteral("9.1.2016.0401"));
        d->SetTargetPath(QStringLiteral("/opt/quorvane/libTabulon.so"));
        calls.attach(*d);
        return d;
    }

    // Start, then the callers' wait loop: poll the flag while processing events.
    static bool runToEnd(TDownloadFile& d)
    {
        d.StartDownload();
        // Waiting has to process events because the start, progress and message reports run on
        // this thread. A refused start never sets the flag and would use up the whole bound, so
        // tests of refusals call StartDownload themselves.
        return waitUntil([&] { return d.IsFinished(); }, TransferBoundMs);
    }

    // What lies in the client's own download folder, temporary files included.
    QStringList documentEntries() const
    {
        // Hidden and System are included so that dot files and broken links are seen as well. A
        // folder that does not exist gives an empty list, so "nothing was created" and "nothing
        // was left" look the same.
        return QDir(Own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A file of the user's own in Documents under the download's name.
    QString userFile(const QString& name) const
    {
        const QString path = Documents + QLatin1Char('/') + name;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(writeFile(path, UserBytes));
        return path;
    }

    // HTTP methods of the requests for exactly this path, in the order of the server's log.
    std::vector<std::string> methodsFor(const std::string& path)
    {
        std::vector<std::string> methods;
        for (const auto& r : server().requests())
            if (r.rawPath == path)
                methods.push_back(r.httpMethod);
        return methods;
    }

    static QTemporaryDir* Home;
    QString Documents;
    QString Own;
    // The length is given because the text contains a zero byte, at which a plain conversion would
    // stop. The 19 characters, the two escaped bytes and the literal's closing zero make 22.
    const QByteArray UserBytes = QByteArray("the user's own file\x00\xff", 22);
};

QTemporaryDir* DownloadFileTest::Home = nullptr;

TEST_F(DownloadFileTest, FullFileReportsSizeProgressAndCompletion)
{
    const std::string body = pattern(3000000);
    FileReply file = FileReply::bytes(body);
    file.chunkBytes = 60000;  // 50 pieces over about a second
    file.chunkDelayMs = 20;
    server().serveFile(Role::Org, "/files/libTabulon.so", file);

    Calls calls;
    auto d = downloader("/files/libTabulon.so", QStringLiteral("libTabulon.so"), calls);
    // Started before the download, so the measured time covers all of the transfer and the limit
    // on progress reports derived from it cannot come out too small.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(runToEnd(*d));
    const qint64 elapsed = clock.elapsed();

    const QString localPath = Own + QStringLiteral("/libTabulon.so");
    EXPECT_EQ(d->GetLocalPath(), localPath);
    EXPECT_EQ(readAll(localPath), QByteArray::fromStdString(body));
    // An exact list: a temporary file left beside the finished download would fail here.
    EXPECT_EQ(documentEntries(), QStringList{QStringLiteral("libTabulon.so")});
    EXPECT_EQ(d->LastErrorText(), QString());

    ASSERT_EQ(calls.starts.size(), 1u);
    // Whole kilobytes, rounded down: 3000000 / 1024 is 2929.7, reported as 2929.
    EXPECT_EQ(calls.starts[0].first, 2929);
    EXPECT_EQ(calls.starts[0].second, Caption + QStringLiteral("，开始下载2929KB"));

    ASSERT_FALSE(calls.progress.empty());
    // At most one report per 200 ms of transfer, not one per piece.
    EXPECT_LE(static_cast<qint64>(calls.progress.size()), elapsed / 200);
    const QRegularExpression progressText(QStringLiteral("^模块更新,速度:(\\d+) KB/s,已下载:(\\d+)/2929 KB$"));
    int lastKB = 0;
    for (const auto& [kb, text] : calls.progress) {
        const auto m = progressText.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        // The amount in the text and the number passed beside it must agree. The speed depends on
        // the machine, so the pattern only requires it to be a number.
        EXPECT_EQ(m.captured(2).toInt(), kb);
        // Two reports may show the same amount, but the count may not go back or exceed the
        // announced size.
        EXPECT_GE(kb, lastKB);
        EXPECT_LE(kb, 2929);
        lastKB = kb;
    }

    EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载已完成！")});
    EXPECT_EQ(calls.finished, 0);
    ASSERT_EQ(calls.downloaded.size(), 1u);
    EXPECT_EQ(calls.downloaded[0].tag, 7);
    EXPECT_EQ(calls.downloaded[0].localPath, localPath);
    EXPECT_EQ(calls.downloaded[0].versionText, QStringLiteral("9.1.2016.0401"));
    EXPECT_EQ(calls.downloaded[0].targetPath, QStringLiteral("/opt/quorvane/libTabulon.so"));
    EXPECT_TRUE(calls.reportsOnCallerThread);
    EXPECT_TRUE(calls.endingsOnWorkerThread);
    // The size is learned from a HEAD before the single GET that fetches the body.
    EXPECT_EQ(methodsFor("/files/libTabulon.so"), (std::vector<std::string>{"HEAD", "GET"}));
}

// A small file within the first 200 ms: 0KB, no progress, the closing
// message; the earlier download of that name is replaced, the user's own
// file of that name in Documents is not.
TEST_F(DownloadFileTest, SmallFastFileReplacesTheEarlierDownloadOnly)
{
    const std::string body = pattern(700);
    server().serveFile(Role::Org, "/doc/notice.pdf", FileReply::bytes(body, "application/pdf"));
    const QString user = userFile(QStringLiteral("notice.pdf"));
    const QString localPath = Own + QStringLiteral("/notice.pdf");
    ASSERT_TRUE(QDir().mkpath(Own));
    // Longer than the new body on purpose: writing 700 bytes over 5000 without truncating would
    // leave a tail of the old file.
    ASSERT_TRUE(writeFile(localPath, QByteArray(5000, 'x')));

    Calls calls;
    auto d = downloader("/doc/notice.pdf", QStringLiteral("notice.pdf"), calls);
    ASSERT_TRUE(runToEnd(*d));

    ASSERT_EQ(calls.starts.size(), 1u);
    // 700 / 1024 rounds down to 0, so a known small size reads just like an unknown one.
    EXPECT_EQ(calls.starts[0].first, 0);
    EXPECT_EQ(calls.starts[0].second, Caption + QStringLiteral("，开始下载0KB"));
    EXPECT_TRUE(calls.progress.empty());
    EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载已完成！")});
    EXPECT_EQ(calls.downloaded.size(), 1u);
    EXPECT_EQ(d->GetLocalPath(), localPath);
    EXPECT_EQ(readAll(localPath), QByteArray::fromStdString(body));
    EXPECT_EQ(documentEntries(), QStringList{QStringLiteral("notice.pdf")});
    EXPECT_EQ(readAll(user), UserBytes);
}

TEST_F(DownloadFileTest, DefaultCaption)
{
    server().serveFile(Role::Org, "/a.txt", FileReply::bytes("abc"));
    Calls calls;
    // Built without the helper, so that caption, tag and version text keep the values a new
    // downloader has.
    TDownloadFile d;
    calls.attach(d);
    d.SetUrl(url("/a.txt"));
    d.SetFileName(QStringLiteral("a.txt"));
    ASSERT_TRUE(runToEnd(d));
    ASSERT_EQ(calls.starts.size(), 1u);
    EXPECT_EQ(calls.starts[0].second, QStringLiteral("正在下载，开始下载0KB"));
    EXPECT_EQ(calls.messages, QStringList{QStringLiteral("正在下载，下载已完成！")});
    ASSERT_EQ(calls.downloaded.size(), 1u);
    EXPECT_EQ(calls.downloaded[0].tag, 0);
    EXPECT_EQ(calls.downloaded[0].versionText, QString());
}

// Without a usable announced size the body is read to its end.
TEST_F(DownloadFileTest, UnannouncedSizeReadsToTheEnd)
{
    struct Case {
        const char* name;
        FileReply::Length length;
        FileReply::Head head;
    };
    // In the first two cases the transfer carries no length. In the third the server turns the
    // HEAD down with a status, which is still an answer, so the download goes on; a HEAD with no
    // answer at all stops it, as HeadWithoutAnswerStartsNothing shows.
    const Case cases[] = {
        {"chunked", FileReply::Length::Chunked, FileReply::Head::Answer},
        {"until close", FileReply::Length::UntilClose, FileReply::Head::Answer},
        {"HEAD not allowed", FileReply::Length::Announced, FileReply::Head::NotAllowed},
    };
    const std::string body = pattern(200000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileReply file = FileReply::bytes(body);
        file.length = c.length;
        file.head = c.head;
        file.chunkBytes = 50000;
        file.chunkDelayMs = 10;
        server().serveFile(Role::Org, "/files/roster.xlsx", file);
        // Every case delivers the same bytes under the same name, so a file left by the previous
        // case would hide a download that wrote nothing.
        QDir(Documents).removeRecursively();

        Calls calls;
        auto d = downloader("/files/roster.xlsx", QStringLiteral("roster.xlsx"), calls);
        ASSERT_TRUE(runToEnd(*d));
        ASSERT_EQ(calls.starts.size(), 1u);
        // The body is about 195 KB, but its size is not known when the start is reported, so the
        // text says 0.
        EXPECT_EQ(calls.starts[0].second, Caption + QStringLiteral("，开始下载0KB"));
        EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载已完成！")});
        EXPECT_EQ(calls.finished, 0);
        EXPECT_EQ(calls.downloaded.size(), 1u);
        EXPECT_EQ(readAll(Own + QStringLiteral("/roster.xlsx")), QByteArray::fromStdString(body));
    }
}

// Whatever ends short, long, or with an error status is reported as aborted
// through the finished callback and leaves every file as it was: the earlier
// download of that name, the user's own file of that name, and no partial one.
TEST_F(DownloadFileTest, IncompleteTransfersLeaveEveryFileAsItWas)
{
    struct Case {
        const char* name;
        FileReply file;
    };
    auto truncated = FileReply::bytes(pattern(1000000));
    // One million bytes arrive where three million are announced, so the shortfall against the
    // announced size is what marks the transfer as incomplete.
    truncated.announcedLength = 3000000;
    truncated.chunkBytes = 250000;
    auto longer = FileReply::bytes(pattern(5000));
    // The HEAD promises 1000 bytes and the GET brings 5000. In the chunked variant below the GET
    // gives no length of its own, so the HEAD's figure is the only one to compare with.
    longer.headLength = 1000;
    auto chunkedLonger = FileReply::bytes(pattern(5000));
    chunkedLonger.length = FileReply::Length::Chunked;
    chunkedLonger.headLength = 1000;
    // The error answers carry bodies that could be mistaken for content; they must not be stored
    // under the download's name.
    auto busy = FileReply::bytes("busy");
    busy.httpStatus = 503;
    auto serverError = FileReply::bytes(pattern(3000));
    serverError.httpStatus = 500;
    const Case cases[] = {
        {"connection closed before the announced size", truncated},
        {"longer than the HEAD announced", longer},
        {"chunked, longer than the HEAD announced", chunkedLonger},
        {"404 page", FileReply::page(404, "<html><body>Not Found</body></html>")},
        {"503 with a body", busy},
        {"500 with a body", serverError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().serveFile(Role::Org, "/files/Swapling", c.file);
        const QString user = userFile(QStringLiteral("Swapling"));
        const QString localPath = Own + QStringLiteral("/Swapling");
        ASSERT_TRUE(QDir().mkpath(Own));
        ASSERT_TRUE(writeFile(localPath, "the earlier file"));

        Calls calls;
        auto d = downloader("/files/Swapling", QStringLiteral("Swapling"), calls);
        ASSERT_TRUE(runToEnd(*d));
        // The start is reported even for the error statuses, since the HEAD was answered; the
        // failure comes with the ending.
        EXPECT_EQ(calls.starts.size(), 1u);
        EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载异常终止！")});
        EXPECT_EQ(calls.finished, 1);
        EXPECT_TRUE(calls.downloaded.empty());
        EXPECT_TRUE(calls.endingsOnWorkerThread);
        // The path is set although nothing was stored there, so a caller cannot take it as a sign
        // of success.
        EXPECT_EQ(d->GetLocalPath(), localPath);
        EXPECT_EQ(readAll(localPath), QByteArray("the earlier file"));
        EXPECT_EQ(documentEntries(), QStringList{QStringLiteral("Swapling")});
        EXPECT_EQ(readAll(user), UserBytes);
        EXPECT_FALSE(d->LastErrorText().isEmpty());
    }
}

// A link or a folder where the download would go is neither written through
// nor removed: the start is refused and the file the link names stays.
TEST_F(DownloadFileTest, ALinkOrFolderInThePlaceOfTheDownloadIsRefused)
{
    server().serveFile(Role::Org, "/files/plan.pdf", FileReply::bytes("new plan"));
    const QString user = userFile(QStringLiteral("plan.pdf"));
    ASSERT_TRUE(QDir().mkpath(Own));
    struct Case {
        const char* name;
        // Puts the obstacle at the given path and tells whether that worked, so a case cannot pass
        // merely because its obstacle was never there.
        std::function<bool(const QString&)> plant;
    };
    const Case cases[] = {
        {"link to the user's file", [&](const QString& at) { return QFile::link(user, at); }},
        {"folder", [](const QString& at) { return QDir().mkpath(at + QStringLiteral("/inside")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString localPath = Own + QStringLiteral("/plan.pdf");
        ASSERT_TRUE(c.plant(localPath));
        Calls calls;
        auto d = downloader("/files/plan.pdf", QStringLiteral("plan.pdf"), calls);
        // Called directly because the refused start leaves the flag false, and runToEnd would wait
        // in vain.
        d->StartDownload();
        QCoreApplication::processEvents();
        EXPECT_FALSE(d->IsFinished());
        EXPECT_FALSE(d->LastErrorText().isEmpty());
        EXPECT_TRUE(calls.downloaded.empty());
        EXPECT_EQ(readAll(user), UserBytes);
        // The obstacle must still be in place: either the link itself, or the folder with its
        // inner folder.
        EXPECT_TRUE(QFileInfo(localPath).isSymLink() || QFileInfo(localPath + QStringLiteral("/inside")).isDir());
        EXPECT_EQ(documentEntries(), QStringList{QStringLiteral("plan.pdf")});
        // Clears the place for the next case. QFile::remove takes away the link and not the file
        // it names; a folder is left to the next line.
        QFile::remove(localPath);
        QDir(localPath).removeRecursively();
    }
}

// No answer to the HEAD: no file, no callback, the flag stays false, and
// the reason is readable.
TEST_F(DownloadFileTest, HeadWithoutAnswerStartsNothing)
{
    FileReply refused = FileReply::bytes("data");
    refused.head = FileReply::Head::Drop;
    server().serveFile(Role::Org, "/files/refused.bin", refused);
    // Lives until the end of the test, past the last case that uses its port.
    const devserver::HeldPort closed;
    const QString closedUrl = QStringLiteral("http://127.0.0.1:%1/files/x.bin").arg(closed.port());

    struct Case {
        const char* name;
        QString url;
    };
    const Case cases[] = {
        {"HEAD refused", url("/files/refused.bin")},
        {"connection refused", closedUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString localPath = userFile(QStringLiteral("refused.bin"));
        Calls calls;
        auto d = downloader("", QStringLiteral("refused.bin"), calls);
        d->SetUrl(c.url);
        d->StartDownload();
        EXPECT_FALSE(d->IsFinished());
        EXPECT_FALSE(d->LastErrorText().isEmpty());
        // Unlike after an aborted transfer, no path is set, because the download never began.
        EXPECT_EQ(d->GetLocalPath(), QString());
        EXPECT_EQ(readAll(localPath), UserBytes);
        EXPECT_EQ(documentEntries(), QStringList());
        // Nothing arrives later either: the server saw no GET.
        QCoreApplication::processEvents();
        // Zero covers the start report as well: it is not given until the HEAD has been answered.
        EXPECT_EQ(calls.total(), 0);
    }
    // Qt may send the HEAD again after the first close; a GET never follows.
    for (const std::string& method : methodsFor("/files/refused.bin"))
        EXPECT_EQ(method, "HEAD");
}

TEST_F(DownloadFileTest, MissingUrlOrNameDoesNothing)
{
    server().serveFile(Role::Org, "/a.bin", FileReply::bytes("abc"));
    struct Case {
        const char* name;
        QString url;
        QString fileName;
    };
    const Case cases[] = {
        {"empty file name", url("/a.bin"), QString()},
        {"empty URL", QString(), QStringLiteral("a.bin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls calls;
        auto d = downloader("", c.fileName, calls);
        d->SetUrl(c.url);
        d->StartDownload();
        QCoreApplication::processEvents();
        EXPECT_FALSE(d->IsFinished());
        EXPECT_EQ(d->GetLocalPath(), QString());
        EXPECT_EQ(calls.total(), 0);
    }
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(documentEntries(), QStringList());
    // The search is repeated in Documents itself, in case a file with an empty or default name had
    // been put one level too high.
    EXPECT_EQ(QDir(Documents).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(DownloadFileTest, BareFileName)
{
    struct Case {
        QString given;
        QString bare;
    };
    // Both slash and backslash separate folders, and the part after the last one is kept. Control
    // characters are dropped, so "bad\nname\x01.txt" becomes "badname.txt". Dots inside or in
    // front of a name stay, but a name that is just "." or ".." or has nothing after the separator
    // gives an empty string.
    const Case cases[] = {
        {QStringLiteral("libTabulon.so"), QStringLiteral("libTabulon.so")},
        {QStringLiteral("报名表.xlsx"), QStringLiteral("报名表.xlsx")},
        {QStringLiteral("../../.bashrc"), QStringLiteral(".bashrc")},
        {QStringLiteral("..\\..\\Swapling.exe"), QStringLiteral("Swapling.exe")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("a..b.txt"), QStringLiteral("a..b.txt")},
        {QStringLiteral("bad\nname\x01.txt"), QStringLiteral("badname.txt")},
        {QStringLiteral("..\x01/"), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("."), QString()},
        {QStringLiteral("dir/"), QString()},
        {QString(QChar(0)) + QStringLiteral("x/../.."), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDownloadFile::BareFileName(c.given), c.bare) << c.given.toStdString();
}

// A name from the server cannot lead the file out of the download folder.
TEST_F(DownloadFileTest, ServerNameStaysInDocuments)
{
    server().serveFile(Role::Org, "/f", FileReply::bytes("payload"));
    Calls calls;
    auto d = downloader("/f", QStringLiteral("../escaped.txt"), calls);
    ASSERT_TRUE(runToEnd(*d));
    EXPECT_EQ(d->GetLocalPath(), Own + QStringLiteral("/escaped.txt"));
    EXPECT_EQ(readAll(Own + QStringLiteral("/escaped.txt")), QByteArray("payload"));
    // The two places "../" would lead to, counted from Documents and from the download folder
    // inside it.
    EXPECT_FALSE(QFile::exists(Home->path() + QStringLiteral("/escaped.txt")));
    EXPECT_FALSE(QFile::exists(Documents + QStringLiteral("/escaped.txt")));

    Calls none;
    // No bare name is left of "../..", so the start is refused with a readable reason instead of
    // falling back to some other name.
    auto refused = downloader("/f", QStringLiteral("../.."), none);
    refused->StartDownload();
    EXPECT_FALSE(refused->LastErrorText().isEmpty());
    EXPECT_EQ(refused->GetLocalPath(), QString());
    EXPECT_EQ(none.total(), 0);
}

// One downloader used twice, as a caller may after the flag is set.
TEST_F(DownloadFileTest, StartsAgainAfterFinishing)
{
    auto truncated = FileReply::bytes(pattern(1000));
    truncated.announcedLength = 2000;
    server().serveFile(Role::Org, "/files/m.bin", truncated);
    Calls calls;
    auto d = downloader("/files/m.bin", QStringLiteral("m.bin"), calls);
    ASSERT_TRUE(runToEnd(*d));
    EXPECT_EQ(calls.finished, 1);

    server().serveFile(Role::Org, "/files/m.bin", FileReply::bytes(pattern(2000)));
    // The flag is still true from the first run. StartDownload has to clear it before returning,
    // or this wait would end at once and the checks would see the old state.
    ASSERT_TRUE(runToEnd(*d));
    EXPECT_EQ(calls.downloaded.size(), 1u);
    // Both runs report into the same Calls, so the messages add up in order: first the abort, then
    // the completion.
    EXPECT_EQ(calls.messages, (QStringList{Caption + QStringLiteral("，下载异常终止！"),
                                           Caption + QStringLiteral("，下载已完成！")}));
    EXPECT_EQ(readAll(Own + QStringLiteral("/m.bin")), QByteArray::fromStdString(pattern(2000)));
    // The reason for the first failure must not outlive a later success.
    EXPECT_EQ(d->LastErrorText(), QString());
}

// An owner that destroys a running downloader (against the calling order)
// neither hangs nor gets called back, and no file claims to be the download.
TEST_F(DownloadFileTest, DestroyedWhileRunning)
{
    FileReply slow = FileReply::bytes(pattern(400000));
    // 40 pieces at 50 ms make about two seconds, which leaves time to destroy the downloader well
    // before the end.
    slow.chunkBytes = 10000;
    slow.chunkDelayMs = 50;
    server().serveFile(Role::Org, "/files/slow.bin", slow);
    Calls calls;
    auto d = downloader("/files/slow.bin", QStringLiteral("slow.bin"), calls);
    d->StartDownload();
    // Mid-transfer, with reports left that this thread will never run.
    ASSERT_TRUE(waitUntil([&] { return calls.total() > 1; }, TransferBoundMs));
    d.reset();
    // Reports queued for this thread before the reset would be delivered now; none may reach the
    // destroyed downloader or announce an ending.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.finished, 0);
    EXPECT_TRUE(calls.downloaded.empty());
    EXPECT_EQ(documentEntries(), QStringList());
}


// The whole download is bounded, not each byte: a file that keeps trickling
// past the bound from the settings is cut, with progress until then, and
// leaves no file; the same trickle inside the bound arrives whole.
TEST_F(DownloadFileTest, WholeTransferBoundFromTheSettings)
{
    const std::string body = pattern(40000);
    FileReply trickle = FileReply::bytes(body);
    trickle.chunkBytes = 1000;  // 40 pieces over about two seconds
    trickle.chunkDelayMs = 50;
    server().serveFile(Role::Org, "/files/trickle.bin", trickle);
    const QString localPath = Own + QStringLiteral("/trickle.bin");

    struct Case {
        const char* bound;
        // The bounds lie on either side of the two seconds the file needs. The short one has to
        // come first, because the complete case leaves a file behind and the cut case expects an
        // empty folder.
        bool complete;
    } cases[] = {{"700", false}, {"20000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        DeploySettings::Override(QStringLiteral("Update"), QStringLiteral("DownloadTimeoutMs"), QString::fromLatin1(c.bound));
        Calls calls;
        auto d = downloader("/files/trickle.bin", QStringLiteral("trickle.bin"), calls);
        // Cleared as soon as the downloader exists, which shows that it took the bound when it was
        // made and keeps it. It also leaves no override behind if an ASSERT ends the test later.
        DeploySettings::ClearOverrides();
        EXPECT_EQ(d->TransferTimeout(), QByteArray(c.bound).toInt());
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(runToEnd(*d));
        const qint64 elapsed = clock.elapsed();
        // Holds for the cut transfer as well: 700 ms is more than three of the 200 ms report
        // intervals.
        EXPECT_FALSE(calls.progress.empty());
        if (c.complete) {
            EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载已完成！")});
            EXPECT_EQ(calls.downloaded.size(), 1u);
            EXPECT_EQ(readAll(localPath), QByteArray::fromStdString(body));
            EXPECT_EQ(d->LastErrorText(), QString());
        } else {
            // Guards the other side of the bound: the transfer may not be given up early.
            EXPECT_GE(elapsed, 700);
            EXPECT_EQ(calls.messages, QStringList{Caption + QStringLiteral("，下载异常终止！")});
            EXPECT_EQ(calls.finished, 1);
            EXPECT_TRUE(calls.downloaded.empty());
            EXPECT_EQ(documentEntries(), QStringList());
            EXPECT_FALSE(d->LastErrorText().isEmpty());
        }
    }
}


// A server that takes the HEAD and never answers costs the start no more
// than the bound.
TEST_F(DownloadFileTest, SilentHeadEndsAtTheBound)
{
    QTcpServer silent;  // accepts, never answers
    // Listening is enough for the system to complete the connection, so the client gets through
    // and then waits for an answer that does not come.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Calls calls;
    auto d = downloader("", QStringLiteral("silent.bin"), calls);
    d->SetUrl(QStringLiteral("http://127.0.0.1:%1/files/silent.bin").arg(silent.serverPort()));
    d->SetTransferTimeout(500);
    QElapsedTimer clock;
    clock.start();
    d->StartDownload();
    // The HEAD is made inside StartDownload, so the calling thread waits for it. The time on
    // return must have reached the 500 ms set above, yet stay far from the tests' own limit.
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_LT(clock.elapsed(), TransferBoundMs);
    EXPECT_FALSE(d->IsFinished());
    EXPECT_FALSE(d->LastErrorText().isEmpty());
    EXPECT_EQ(d->GetLocalPath(), QString());
    EXPECT_EQ(documentEntries(), QStringList());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.total(), 0);
}

}  // namespace
