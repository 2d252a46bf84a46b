#include "LedScreenPeer.h"

#include "HeldPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace devserver {

struct LedScreenPeer::State {
    mutable std::mutex lock;
    std::vector<Received> received;
    Fault fault = Fault::None;
    std::string folder;
    int pictures = 0;
    int contentAccepted = 0, rollAccepted = 0;
    int openConnections = 0;
    std::atomic<bool> stopping{false};
    int contentFd = -1, rollFd = -1;
    int contentPort = 0, rollPort = 0;
    // A port that refuses is held, so that nothing else listens there.
    std::unique_ptr<HeldPort> refusedContent, refusedRoll;
    std::vector<std::thread> threads;
    std::vector<int> clients;

    Fault currentFault() const
    {
        std::lock_guard<std::mutex> guard(lock);
        return fault;
    }
};

namespace {

int listenOn(const std::string& host, int port, int& bound)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1
        || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.sin_port);
    return fd;
}

// Waits for input up to 100 ms at a time so that the peer can stop.
bool readable(int fd, const std::atomic<bool>& stopping)
{
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 100);
        if (n > 0)
            return true;
        if (n < 0)
            return false;
    }
    return false;
}

void sendText(int fd, const std::string& text)
{
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

namespace {

using StatePtr = std::shared_ptr<LedScreenPeer::State>;
using Received = LedScreenPeer::Received;
using Fault = LedScreenPeer::Fault;

void serveContent(const StatePtr& s, int fd)
{
    std::string buffer;
    char chunk[65536];
    const auto fill = [&]() {
        if (!readable(fd, s->stopping))
            return false;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        return true;
    };
    const auto line = [&](std::string& out) {
        for (;;) {
            const std::size_t at = buffer.find("\r\n");
            if (at != std::string::npos) {
                out = buffer.substr(0, at);
                buffer.erase(0, at + 2);
                return true;
            }
            if (!fill())
                return false;
        }
    };
    for (;;) {
        Received r;
        if (!line(r.command))
            break;
        const Fault fault = s->currentFault();
        if (fault == LedScreenPeer::Fault::CloseOnCommand) {
            std::lock_guard<std::mutex> guard(s->lock);
            s->received.push_back(r);
            break;
        }
        if (fault == LedScreenPeer::Fault::OtherReply)
            sendText(fd, "busy\r\n");
        else if (fault != LedScreenPeer::Fault::Silent)
            sendText(fd, "start\r\n");
        if (!line(r.sizeLine))
            break;
        if (fault == LedScreenPeer::Fault::OtherReply)
            sendText(fd, "busy\r\n");
        else if (fault != LedScreenPeer::Fault::Silent)
            sendText(fd, "CountsOK\r\n");
        const std::size_t size = static_cast<std::size_t>(std::strtoull(r.sizeLine.c_str(), nullptr, 10));
        const std::size_t keep = fault == LedScreenPeer::Fault::CloseDuringBytes ? size / 2 : size;
        bool complete = true;
        while (buffer.size() < keep)
            if (!fill()) {
                complete = false;
                break;
            }
        r.picture = buffer.substr(0, std::min(keep, buffer.size()));
        buffer.erase(0, r.picture.size());
        std::string folder;
        int number = 0;
        {
            std::lock_guard<std::mutex> guard(s->lock);
            s->received.push_back(r);
            folder = s->folder;
            number = ++s->pictures;
        }
        if (!folder.empty() && complete && keep == size) {
            char name[32];
            std::snprintf(name, sizeof name, "/%04d.jpg", number);
            std::ofstream(folder + name, std::ios::binary).write(r.picture.data(),
                                                                 static_cast<std::streamsize>(r.picture.size()));
        }
        if (fault == LedScreenPeer::Fault::CloseDuringBytes) {
            // A reset, as a screen program that dies mid-picture leaves it.
            const linger reset{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            break;
        }
        if (!complete)
            break;
    }
}

void serveRunningTime(const StatePtr& s, int fd)
{
    char chunk[256];
    while (readable(fd, s->stopping))
        if (::recv(fd, chunk, sizeof chunk, 0) <= 0)
            break;
}

void acceptLoop(const StatePtr& s, int listener, bool content)
{
    while (readable(listener, s->stopping)) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> guard(s->lock);
            (content ? s->contentAccepted : s->rollAccepted)++;
            ++s->openConnections;
            s->clients.push_back(fd);
        }
        std::thread([s, fd, content] {
            if (content)
                serveContent(s, fd);
            else
                serveRunningTime(s, fd);
            std::lock_guard<std::mutex> guard(s->lock);
            --s->openConnections;
            s->clients.erase(std::remove(s->clients.begin(), s->clients.end(), fd), s->clients.end());
            ::close(fd);
        }).detach();
    }
}

}  // namespace

LedScreenPeer::LedScreenPeer(const std::string& host, int contentPort, int runningTimePort, Fault fault)
    : state(std::make_shared<State>())
{
    state->fault = fault;
    if (fault != Fault::NotListening) {
        state->contentFd = listenOn(host, contentPort, state->contentPort);
    } else {
        state->refusedContent = std::make_unique<HeldPort>();
        state->contentPort = state->refusedContent->port();
    }
    if (fault != Fault::NotListening && fault != Fault::RollNotListening) {
        state->rollFd = listenOn(host, runningTimePort, state->rollPort);
    } else {
        state->refusedRoll = std::make_unique<HeldPort>();
        state->rollPort = state->refusedRoll->port();
    }
    if (state->contentFd >= 0)
        state->threads.emplace_back([s = state] { acceptLoop(s, s->contentFd, true); });
    if (state->rollFd >= 0)
        state->threads.emplace_back([s = state] { acceptLoop(s, s->rollFd, false); });
}

LedScreenPeer::~LedScreenPeer()
{
    state->stopping = true;
    for (std::thread& t : state->threads)
        t.join();
    for (int fd : {state->contentFd, state->rollFd})
        if (fd >= 0)
            ::close(fd);
    std::lock_guard<std::mutex> guard(state->lock);
    for (int fd : state->clients)
        ::shutdown(fd, SHUT_RDWR);
}

bool LedScreenPeer::listening() const
{
    return state->contentFd >= 0;
}

int LedScreenPeer::contentPort() const
{
    return state->contentPort;
}

int LedScreenPeer::runningTimePort() const
{
    return state->rollPort;
}

void LedScreenPeer::setFault(Fault fault)
{
    std::lock_guard<std::mutex> guard(state->lock);
    state->fault = fault;
}

void LedScreenPeer::setPictureFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(state->lock);
    state->folder = folder;
}

std::vector<LedScreenPeer::Received> LedScreenPeer::received() const
{
    std::lock_guard<std::mutex> guard(state->lock);
    return state->received;
}

int LedScreenPeer::contentConnections() const
{
    std::lock_guard<std::mutex> guard(state->lock);
    return state->contentAccepted;
}

int LedScreenPeer::runningTimeConnections() const
{
    std::lock_guard<std::mutex> guard(state->lock);
    return state->rollAccepted;
}

bool LedScreenPeer::allClosed() const
{
    std::lock_guard<std::mutex> guard(state->lock);
    return state->openConnections == 0;
}

void LedScreenPeer::clear()
{
    std::lock_guard<std::mutex> guard(state->lock);
    state->received.clear();
}

}  // namespace devserver
