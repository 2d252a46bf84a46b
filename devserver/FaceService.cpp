#include "FaceService.h"

#include "Json.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace devserver {

struct FaceService::Impl {
    std::string clientId, clientSecret;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex lock;
    std::string token = "demo-face-token";
    std::string tokenReply, methodReply;
    std::string lastTarget, lastBody;
    std::atomic<int> tokenRequests{0};
    std::atomic<bool> listenEnded{false};

    void record(const httplib::Request& req)
    {
        std::lock_guard<std::mutex> guard(lock);
        lastTarget = req.target;
        lastBody = req.body;
    }

    std::string tokenAnswer(const httplib::Request& req)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!tokenReply.empty())
            return tokenReply;
        if (req.get_param_value("grant_type") != "client_credentials" || req.get_param_value("client_id") != clientId ||
            req.get_param_value("client_secret") != clientSecret)
            return R"({"error":"invalid_client","error_description":"unknown client id"})";
        return R"({"access_token":")" + token + R"(","expires_in":2592000})";
    }

    // match: two images; the same picture scores 100, others 60.
    std::string methodAnswer(const httplib::Request& req, const std::string& method)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!methodReply.empty())
            return methodReply;
        if (req.get_param_value("access_token") != token)
            return R"({"error_code":110,"error_msg":"Access token invalid or no longer valid"})";
        if (method != "match")
            return R"({"error_code":3,"error_msg":"Unsupported openapi method"})";
        const auto images = JsonValue::parse(req.body);
        if (!images || !images->isArray() || images->size() != 2)
            return R"({"error_code":222001,"error_msg":"param[image] is null"})";
        const JsonValue* a = images->at(0).find("image");
        const JsonValue* b = images->at(1).find("image");
        if (!a || !b || a->text().empty() || b->text().empty())
            return R"({"error_code":222001,"error_msg":"param[image] is null"})";
        const char* score = a->text() == b->text() ? "100" : "60";
        return std::string(R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":)") + score + "}}";
    }
};

FaceService::FaceService(std::string clientId, std::string clientSecret) : d(std::make_unique<Impl>())
{
    d->clientId = std::move(clientId);
    d->clientSecret = std::move(clientSecret);
    d->server.Get("/oauth/2.0/token", [this](const httplib::Request& req, httplib::Response& res) {
        d->record(req);
        ++d->tokenRequests;
        res.set_content(d->tokenAnswer(req), "application/json");
    });
    d->server.Post(R"(/rest/2.0/face/v3/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
        d->record(req);
        res.set_content(d->methodAnswer(req, req.matches[1]), "application/json");
    });
}

FaceService::~FaceService()
{
    stop();
}

bool FaceService::start(int port)
{
    d->port = port ? (d->server.bind_to_port("127.0.0.1", port) ? port : -1) : d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0)
        return false;
    d->listenEnded = false;
    d->thread = std::thread([this] {
        d->server.listen_after_bind();
        d->listenEnded = true;
    });
    // Until the loop runs, httplib's stop() would be lost and stop() would
    // wait for ever.
    while (!d->server.is_running() && !d->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void FaceService::stop()
{
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

int FaceService::port() const
{
    return d->port;
}

void FaceService::setTokenReply(std::string json)
{
    std::lock_guard<std::mutex> guard(d->lock);
    d->tokenReply = std::move(json);
}

void FaceService::setMethodReply(std::string json)
{
    std::lock_guard<std::mutex> guard(d->lock);
    d->methodReply = std::move(json);
}

std::string FaceService::lastTarget() const
{
    std::lock_guard<std::mutex> guard(d->lock);
    return d->lastTarget;
}

std::string FaceService::lastBody() const
{
    std::lock_guard<std::mutex> guard(d->lock);
    return d->lastBody;
}

int FaceService::tokenRequests() const
{
    return d->tokenRequests;
}

}  // namespace devserver
