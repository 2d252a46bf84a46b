// Listeners, script and request log of the stand-in. Every role listens on
// its own loopback port; each connection gets its own thread so that held
// answers (delay, no answer) never starve the others. httplib parses and
// writes HTTP; the connection loop and its socket stream are ours, so that a
// handler can drop its connection and read a body httplib skips.
#include "DevServer_Private.h"
#include "HeldPort.h"

#include "DeploySettings.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <regex>
#include <thread>
#include <tuple>

using namespace std::string_view_literals;

namespace devserver {

Keys Keys::FromSettings()
{
    const auto setting = [](const char* key) {
        return DeploySettings::Value(QStringLiteral("Interface"), QString::fromLatin1(key)).toStdString();
    };
    Keys keys;
    keys.signKey = setting("SignKey");
    keys.aesKey = setting("AesKey");
    keys.openSignKey = setting("OpenSignKey");
    keys.openAesKey = setting("OpenAesKey");
    keys.queryPassWord = setting("QueryPassWord");
    keys.queryAccessCode = setting("QueryAccessCode");
    return keys;
}

const char* roleName(Role role)
{
    switch (role) {
    case Role::Central:
        return "central";
    case Role::Org:
        return "org";
    case Role::Parent:
        return "parent";
    }
    return "";
}

Reply Reply::rows(JsonValue rows, int retArray)
{
    Reply reply;
    reply.data = std::move(rows);
    reply.retArray = retArray;
    return reply;
}

Reply Reply::error(int ret, std::string msg)
{
    Reply reply;
    reply.ret = ret;
    reply.msg = std::move(msg);
    return reply;
}

Reply Reply::raw(std::string body, std::string contentType)
{
    Reply reply;
    reply.rawBody = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

namespace detail {

// Written as the text of {"result":[{"Ret":..,"Msg":..,"RetArray":..,"Data":..,
// the extra keys}]} would be: a large Data goes into the text once, without a
// tree of values around it.
std::string envelopeText(const Reply& reply, int requestMode, const Keys& keys)
{
    std::string out = R"({"result":[{"Ret":)";
    JsonValue::number(static_cast<long long>(reply.ret)).appendJson(out);
    out += R"(,"Msg":)";
    JsonValue::string(std::string_view(reply.msg)).appendJson(out);
    if (reply.retArray) {
        out += R"(,"RetArray":)";
        JsonValue::number(static_cast<long long>(*reply.retArray)).appendJson(out);
    }
    if (reply.rawData) {
        out += R"(,"Data":)";
        reply.rawData->appendJson(out);
    } else if (reply.data || reply.dataText) {
        out += R"(,"Data":)";
        const int form = reply.retArray.value_or(1);
        std::string json;
        if (!reply.dataText && (form == 8 || form == 9))
            json = reply.data->toJson();
        const std::string_view text = reply.dataText ? std::string_view(*reply.dataText) : std::string_view(json);
        if (form == 8 || form == 9) {
            // Base64 holds no character that a JSON string escapes.
            const std::string& key = requestMode == 3 ? keys.openAesKey : keys.aesKey;
            out += '"';
            out += form == 8 ? aesEncryptBase64(key, text) : base64Encode(text);
            out += '"';
        } else if (reply.dataText) {
            JsonValue::string(text).appendJson(out);
        } else {
            reply.data->appendJson(out);
        }
    }
    for (const auto& [key, value] : reply.extraKeys) {
        out += ',';
        JsonValue::string(std::string_view(key)).appendJson(out);
        out += ':';
        value.appendJson(out);
    }
    out += "}]}";
    return out;
}

}  // namespace detail

namespace {

constexpr auto kAnyPath = R"([\s\S]*)";

// One thread per connection instead of httplib's fixed pool.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> fn) override
    {
        std::lock_guard lock(mutex_);
        reap();
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([fn = std::move(fn), done] {
                                fn();
                                *done = true;
                            }),
                            done});
    }

    void shutdown() override
    {
        std::vector<Worker> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (Worker& w : workers)
            if (w.thread.joinable())
                w.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void reap()
    {
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (*it->done) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::vector<Worker> workers_;
};

// The socket stream httplib parses from. httplib reads the head byte by
// byte, so the stream reads ahead into a buffer of its own; a body httplib
// leaves unread (it reads none for GET) is still there for us, since we read
// it through the same stream. Its waits end early when the server stops.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

    int fd() const { return fd_; }

    bool wait(short events, std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!stopping_) {
            pollfd p{fd_, events, 0};
            const int n = ::poll(&p, 1, 20);
            if (n > 0)
                return true;
            if (n < 0 && errno != EINTR)
                return false;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
        }
        return false;
    }

    bool is_readable() const override { return aheadAt_ < ahead_.size() || wait(POLLIN, kIoTimeout); }
    bool is_writable() const override { return wait(POLLOUT, kIoTimeout); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (aheadAt_ == ahead_.size()) {
            // A large read goes straight into the caller's memory, without a
            // wait where bytes are there already: a long body comes in many.
            if (size >= kReadAhead) {
                const ssize_t n = receive(ptr, size, MSG_DONTWAIT);
                if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    return n;
                return is_readable() ? receive(ptr, size) : -1;
            }
            if (!is_readable())
                return -1;
            ahead_.resize(kReadAhead);
            const ssize_t n = receive(ahead_.data(), ahead_.size());
            ahead_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            aheadAt_ = 0;
            if (n <= 0)
                return n;
        }
        const std::size_t n = std::min(size, ahead_.size() - aheadAt_);
        std::memcpy(ptr, ahead_.data() + aheadAt_, n);
        aheadAt_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        ssize_t n;
        do {
            n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddrText(::getpeername, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddrText(::getsockname, ip, port);
    }

    socket_t socket() const override { return fd_; }

    static constexpr std::chrono::milliseconds kIoTimeout{5000};

private:
    static constexpr std::size_t kReadAhead = 4096;

    ssize_t receive(char* ptr, size_t size, int flags = 0)
    {
        ssize_t n;
        do {
            n = ::recv(fd_, ptr, size, flags);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void sockaddrText(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        if (query(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || addr.sin_family != AF_INET)
            return;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(addr.sin_port);
    }

    int fd_;
    const std::atomic<bool>& stopping_;
    std::string ahead_;  // read from the socket, not yet by the caller from aheadAt_ on
    std::size_t aheadAt_ = 0;
};

// The connection the current request came on: the handler runs on the
// connection's own thread.
thread_local ConnectionStream* currentConnection = nullptr;

}  // namespace

// A member of the server's state, so not file-local.
namespace detail {

// httplib's own connection loop with our stream: one request per connection
// (answered with "Connection: close"), the socket known to the handler.
class StandInHttp final : public httplib::Server {
public:
    explicit StandInHttp(const std::atomic<bool>& stopping) : stopping_(stopping) {}

private:
    bool process_and_close_socket(socket_t sock) override
    {
        bool ok = false;
        {
            ConnectionStream stream(sock, stopping_);
            if (stream.is_readable()) {
                currentConnection = &stream;
                bool closed = false;
                ok = process_request(stream, true, closed, nullptr);
                currentConnection = nullptr;
            }
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    const std::atomic<bool>& stopping_;
};

}  // namespace detail

namespace {

// Ends the current connection without a byte of answer.
void dropConnection()
{
    if (currentConnection)
        ::shutdown(currentConnection->fd(), SHUT_RDWR);
}

// A body of announced length, read straight into its final string: an
// upload of tens of megabytes is received once, not grown by httplib's
// appends of 4 KiB. Each piece is zero-filled only just before it is read
// into. False when the connection ends first; the bytes that came are kept.
bool readAnnouncedBody(ConnectionStream& stream, std::size_t length, std::string& body)
{
    constexpr std::size_t kPiece = 1u << 20;
    // A length no request comes near is not taken on trust.
    body.reserve(std::min<std::size_t>(length, std::size_t(1) << 30));
    std::size_t got = 0;
    while (got < length) {
        if (body.size() == got)
            body.resize(std::min(length, got + kPiece));
        const ssize_t n = stream.read(body.data() + got, body.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    body.resize(got);
    return got == length;
}

// The Content-Length as a plain number; nullopt where there is none.
std::optional<std::size_t> announcedLength(const httplib::Request& req)
{
    if (!req.has_header("Content-Length"))
        return std::nullopt;
    const std::string length = req.get_header_value("Content-Length");
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(length.c_str(), &end, 10);
    if (length.empty() || length[0] < '0' || length[0] > '9' || *end || errno == ERANGE)
        return std::nullopt;
    return static_cast<std::size_t>(n);
}

// httplib reads no body for GET; a GET that carries one gets it read here,
// up to 64 MiB, whatever came of it kept.
void readGetBody(const httplib::Request& req, std::string& body)
{
    const auto length = announcedLength(req);
    if (!currentConnection || !length || *length == 0 || *length > (64u << 20))
        return;
    readAnnouncedBody(*currentConnection, *length, body);
}

// A POST's body; false, with httplib's status for it, where it cannot be read
// whole. Bodies of another shape than a plain length go through httplib's
// own reader, which knows them.
bool readPostBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                  std::string& body)
{
    // Chunked or compressed bodies are httplib's to undo.
    const auto length = req.has_header("Transfer-Encoding") || req.has_header("Content-Encoding")
        ? std::nullopt
        : announcedLength(req);
    if (length && currentConnection) {
        if (readAnnouncedBody(*currentConnection, *length, body))
            return true;
        res.status = 400;
        return false;
    }
    return reader([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    });
}

}  // namespace

struct Server::Impl {
    struct Listener {
        explicit Listener(const std::atomic<bool>& stopping) : http(stopping) {}
        detail::StandInHttp http;
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    struct SqlAnswer {
        std::regex pattern;
        Reply reply;
    };

    // Before the listeners, which refer to it.
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    std::atomic<bool> stopping{false};  // set under stopMutex; socket waits read it too
    Config config;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::map<Role, int> ports;

    mutable std::mutex mutex;  // guards everything below
    // Never changed once recorded; tests get copies.
    std::vector<std::shared_ptr<const RecordedRequest>> recorded;
    std::map<std::pair<Role, std::string>, std::deque<std::pair<std::string, Reply>>> once;
    std::map<std::tuple<Role, std::string, std::string>, Reply> standing;
    std::map<std::pair<Role, std::string>, Handler> handlers;
    std::map<Role, std::vector<SqlAnswer>> sqlAnswers;
    std::map<std::pair<Role, std::string>, FileReply> files;

    // Under stopMutex: releaseHeld() calls so far, and the answers held now.
    std::uint64_t releases = 0;
    int held = 0;

    // Waits for releaseHeld() or the stop; true when the server is stopping.
    bool waitForRelease()
    {
        std::unique_lock lock(stopMutex);
        const std::uint64_t mine = releases;
        ++held;
        stopSignal.wait(lock, [&] { return stopping.load() || releases != mine; });
        --held;
        return stopping.load();
    }

    // True when the server is stopping; waits for that, or for the time.
    bool waitForStop(std::optional<std::chrono::milliseconds> timeout)
    {
        std::unique_lock lock(stopMutex);
        if (!timeout) {
            stopSignal.wait(lock, [this] { return stopping.load(); });
            return true;
        }
        return stopSignal.wait_for(lock, *timeout, [this] { return stopping.load(); });
    }

    std::optional<Reply> takeScripted(const RecordedRequest& request)
    {
        const std::string functitle = request.value("functitle");
        std::lock_guard lock(mutex);
        if (auto q = once.find({request.role, request.method}); q != once.end()) {
            auto hit = q->second.end();
            if (!functitle.empty())
                hit = std::find_if(q->second.begin(), q->second.end(),
                                   [&](const auto& e) { return e.first == functitle; });
            if (hit == q->second.end())
                hit = std::find_if(q->second.begin(), q->second.end(),
                                   [](const auto& e) { return e.first.empty(); });
            if (hit != q->second.end()) {
                Reply reply = std::move(hit->second);
                q->second.erase(hit);
                return reply;
            }
        }
        if (!functitle.empty())
            if (auto s = standing.find({request.role, request.method, functitle}); s != standing.end())
                return s->second;
        if (auto s = standing.find({request.role, request.method, std::string()}); s != standing.end())
            return s->second;
        if (request.method == "APP_Open_Sql")
            if (auto list = sqlAnswers.find(request.role); list != sqlAnswers.end())
                for (const SqlAnswer& a : list->second)
                    if (std::regex_search(request.sqlText, a.pattern))
                        return a.reply;
        return std::nullopt;
    }

    Reply answerFor(const RecordedRequest& request)
    {
        if (auto reply = takeScripted(request))
            return *reply;
        Handler handler;
        {
            std::lock_guard lock(mutex);
            if (auto h = handlers.find({request.role, request.method}); h != handlers.end())
                handler = h->second;
        }
        if (handler)
            return handler(request);
        if (request.method == "APP_Open_Sql" && !config.sqliteDatabase.empty())
            return detail::runOpenSql(request, config);
        return Reply::error(-1, "未实现的方法：" + request.method);
    }

    std::optional<FileReply> fileAt(Role role, const std::string& rawPath)
    {
        std::lock_guard lock(mutex);
        const auto it = files.find({role, detail::percentDecode(rawPath)});
        if (it == files.end())
            return std::nullopt;
        return it->second;
    }

    // A file's answer goes out as its wire form spells it; the connection
    // then ends, so that httplib adds nothing.
    void sendFile(const FileReply& file, bool head)
    {
        const std::vector<std::string> pieces = file.wire(head);
        for (std::size_t i = 0; i < pieces.size() && currentConnection; ++i) {
            if (i == 1 && file.held && waitForRelease())
                break;
            if (i > 0 && file.chunkDelayMs > 0 && waitForStop(std::chrono::milliseconds(file.chunkDelayMs)))
                break;
            std::size_t sent = 0;
            while (sent < pieces[i].size()) {
                const ssize_t n = currentConnection->write(pieces[i].data() + sent, pieces[i].size() - sent);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            if (sent < pieces[i].size())
                break;
        }
        dropConnection();
    }

    void serve(Role role, const httplib::Request& req, httplib::Response& res, std::string body)
    {
        // The platform's server answers uncompressed; httplib would honour
        // the Accept-Encoding that Qt sends and compress every answer. The
        // request object is httplib's own, not a constant.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");

        // Recorded as it is answered: the record shares it, not a copy.
        const auto kept = std::make_shared<RecordedRequest>();
        RecordedRequest& request = *kept;
        request.role = role;
        request.httpMethod = req.method;
        request.rawPath = detail::targetPath(req.target);
        request.segments = detail::splitPath(request.rawPath);
        const bool known = detail::splitDataSnapPath(request);
        request.contentType = req.get_header_value("Content-Type");
        request.rawBody = std::move(body);
        detail::decodeBody(request, config.keys, config.allowedSkewSeconds,
                           static_cast<std::int64_t>(std::time(nullptr)));
        if (request.method == "APP_Open_Sql") {
            request.sqlText = request.value("sqlstr");
            // Commands carry Base64 ("encoding" "1"); the console sends them plain.
            if (request.value("sqltype") == "1" && request.value("encoding") == "1")
                if (auto plain = detail::base64Decode(request.sqlText))
                    request.sqlText = *plain;
        }
        {
            std::lock_guard lock(mutex);
            recorded.push_back(kept);
        }
        if (!known) {
            if (auto file = fileAt(role, request.rawPath)) {
                if (config.verbose)
                    std::fprintf(stderr, "[%s] %s %s -> file %d\n", roleName(role), req.method.c_str(),
                                 request.rawPath.c_str(), file->httpStatus);
                sendFile(*file, req.method == "HEAD");
                return;
            }
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }

        const Reply reply = request.refusedRet != 0 ? Reply::error(request.refusedRet, request.refusedMsg)
                                                    : answerFor(request);
        if (config.verbose)
            std::fprintf(stderr, "[%s] %s %s/%s mode %d -> %s\n", roleName(role), req.method.c_str(),
                         request.serverClass.c_str(), request.method.c_str(), request.mode,
                         reply.drop ? "drop" : reply.noAnswer ? "no answer"
                             : reply.rawBody ? "raw body" : ("Ret " + std::to_string(reply.ret)).c_str());
        // A held answer that stop() ends is never sent.
        bool close = reply.drop;
        if (reply.noAnswer)
            close = waitForStop(std::nullopt);
        else if (reply.held && waitForRelease())
            close = true;
        else if (reply.delayMs > 0 && waitForStop(std::chrono::milliseconds(reply.delayMs)))
            close = true;
        if (close) {
            dropConnection();
            return;
        }
        res.status = reply.httpStatus;
        if (reply.rawBody)
            res.set_content(*reply.rawBody, reply.contentType);
        else
            res.set_content(detail::envelopeText(reply, request.mode, config.keys), reply.contentType);
    }

    // wanted: a fixed port, 0 for a free one; shared: the port of a HeldPort.
    bool listen(Role role, int wanted, bool shared)
    {
        auto listener = std::make_unique<Listener>(stopping);
        httplib::Server& http = listener->http;
        http.new_task_queue = [] { return new ConnectionThreads; };
        // No SO_REUSEPORT (httplib's default): a second server on a fixed
        // port must fail, not share it. A held port is shared with its holder
        // alone, which never listens.
        http.set_socket_options([shared](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (shared)
                setsockopt(sock, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        });
        http.Get(kAnyPath, [this, role](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            readGetBody(req, body);
            serve(role, req, res, std::move(body));
        });
        // The body is read here, not by httplib, so that it is received once.
        http.Post(kAnyPath, [this, role](const httplib::Request& req, httplib::Response& res,
                                         const httplib::ContentReader& reader) {
            std::string body;
            if (readPostBody(req, res, reader, body))
                serve(role, req, res, std::move(body));
        });

        int port = -1;
        if (wanted > 0)
            port = http.bind_to_port("127.0.0.1", wanted) ? wanted : -1;
        else
            port = http.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return false;
        Listener* l = listener.get();
        l->thread = std::thread([l] {
            l->http.listen_after_bind();
            l->finished = true;
        });
        // Until the loop runs, httplib's stop() would be lost.
        while (!l->http.is_running() && !l->finished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ports[role] = port;
        listeners.push_back(std::move(listener));
        return true;
    }
};

Server::Server(Config config) : d(std::make_unique<Impl>())
{
    d->config = std::move(config);
}

Server::~Server()
{
    stop();
}

bool Server::start()
{
    if (!d->listeners.empty())
        return true;
    {
        std::lock_guard lock(d->stopMutex);
        d->stopping = false;
    }
    d->ports.clear();
    for (const Role role : d->config.roles) {
        if (d->ports.count(role))
            continue;
        const auto held = d->config.heldPorts.find(role);
        const auto wanted = d->config.ports.find(role);
        const bool shared = held != d->config.heldPorts.end();
        const int port = shared ? held->second->port() : wanted == d->config.ports.end() ? 0 : wanted->second;
        if ((shared && port <= 0) || !d->listen(role, port, shared)) {
            stop();
            return false;
        }
    }
    return true;
}

void Server::stop()
{
    {
        std::lock_guard lock(d->stopMutex);
        d->stopping = true;
    }
    d->stopSignal.notify_all();
    for (auto& l : d->listeners) {
        while (!l->finished) {
            if (l->http.is_running())
                l->http.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (l->thread.joinable())
            l->thread.join();
    }
    d->listeners.clear();
}

int Server::port(Role role) const
{
    const auto it = d->ports.find(role);
    return it == d->ports.end() ? 0 : it->second;
}

std::string Server::portText(Role role) const
{
    return std::to_string(port(role));
}

const Config& Server::config() const
{
    return d->config;
}

void Server::answer(Role role, const std::string& method, Reply reply, const std::string& functitle)
{
    std::lock_guard lock(d->mutex);
    d->standing.insert_or_assign({role, method, functitle}, std::move(reply));
}

void Server::answerOnce(Role role, const std::string& method, Reply reply, const std::string& functitle)
{
    std::lock_guard lock(d->mutex);
    d->once[{role, method}].emplace_back(functitle, std::move(reply));
}

void Server::handle(Role role, const std::string& method, Handler handler)
{
    std::lock_guard lock(d->mutex);
    d->handlers.insert_or_assign({role, method}, std::move(handler));
}

void Server::answerSql(Role role, const std::string& pattern, Reply reply)
{
    std::regex compiled;
    try {
        compiled = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        std::fprintf(stderr, "devserver: SQL pattern \"%s\" ignored: %s\n", pattern.c_str(), e.what());
        return;
    }
    std::lock_guard lock(d->mutex);
    d->sqlAnswers[role].push_back({std::move(compiled), std::move(reply)});
}

void Server::clearScript()
{
    std::lock_guard lock(d->mutex);
    d->once.clear();
    d->standing.clear();
    d->sqlAnswers.clear();
}

void Server::releaseHeld()
{
    {
        std::lock_guard lock(d->stopMutex);
        ++d->releases;
    }
    d->stopSignal.notify_all();
}

int Server::heldAnswers() const
{
    std::lock_guard lock(d->stopMutex);
    return d->held;
}

void Server::serveFile(Role role, const std::string& path, FileReply reply)
{
    std::lock_guard lock(d->mutex);
    d->files.insert_or_assign({role, path}, std::move(reply));
}

std::vector<RecordedRequest> Server::requests() const
{
    std::lock_guard lock(d->mutex);
    std::vector<RecordedRequest> out;
    out.reserve(d->recorded.size());
    for (const auto& r : d->recorded)
        out.push_back(*r);
    return out;
}

std::vector<RecordedRequest> Server::requests(const std::string& method) const
{
    std::lock_guard lock(d->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : d->recorded)
        if (r->method == method)
            out.push_back(*r);
    return out;
}

std::optional<RecordedRequest> Server::lastRequest() const
{
    std::lock_guard lock(d->mutex);
    if (d->recorded.empty())
        return std::nullopt;
    return *d->recorded.back();
}

void Server::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->recorded.clear();
}

}  // namespace devserver
