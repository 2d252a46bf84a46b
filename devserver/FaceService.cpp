#include "FaceService.h"

#include "Json.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace devserver {

// The owners of the service's key and certificate, not file-local since the
// service's state holds them.
namespace detail {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

}  // namespace detail

namespace {

using detail::CertPtr;
using detail::KeyPtr;

bool addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A self-signed certificate for 127.0.0.1, valid for a day, with a random
// serial so that two stand-ins in one process never look alike.
CertPtr selfSignedCertificate(EVP_PKEY* key)
{
    CertPtr cert(X509_new());
    unsigned char serial[16];
    if (!cert || RAND_bytes(serial, sizeof serial) != 1)
        return nullptr;
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(cert.get());
    const auto* cn = reinterpret_cast<const unsigned char*>("Quorvane face service stand-in");
    const bool ok = serialSet && X509_set_version(cert.get(), 2) == 1
                    && X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600)
                    && X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600)
                    && X509_set_pubkey(cert.get(), key) == 1
                    && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, cn, -1, -1, 0) == 1
                    && X509_set_issuer_name(cert.get(), name) == 1
                    && addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE")
                    && addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign")
                    && addExtension(cert.get(), NID_subject_key_identifier, "hash")
                    && addExtension(cert.get(), NID_authority_key_identifier, "keyid:always")
                    && addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1")
                    && X509_sign(cert.get(), key, EVP_sha256()) > 0;
    return ok ? std::move(cert) : nullptr;
}

std::string pemText(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    std::string text;
    if (bio && PEM_write_bio_X509(bio, cert) == 1) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        text.assign(data, static_cast<std::size_t>(size));
    }
    BIO_free(bio);
    return text;
}

}  // namespace

struct FaceService::Impl {
    std::string clientId, clientSecret;
    KeyPtr key{EVP_EC_gen("P-256")};
    CertPtr cert{key ? selfSignedCertificate(key.get()) : nullptr};
    std::string pem = cert ? pemText(cert.get()) : std::string();
    httplib::SSLServer server{cert.get(), key.get()};
    std::thread thread;
    int port = 0;
    mutable std::mutex lock;
    std::string token = "demo-face-token";
    std::string tokenReply, methodReply;
    std::deque<std::pair<std::string, bool>> queuedTokenReplies;
    std::string lastTarget, lastBody;
    int tokenRequests = 0;  // under lock
    bool stopping = false;  // under lock
    std::condition_variable nextRequest;  // a token request came, or the stop
    std::atomic<bool> listenEnded{false};

    void record(const httplib::Request& req)
    {
        std::lock_guard<std::mutex> guard(lock);
        lastTarget = req.target;
        lastBody = req.body;
    }

    std::string tokenAnswer(const httplib::Request& req)
    {
        std::unique_lock<std::mutex> guard(lock);
        const int mine = ++tokenRequests;
        nextRequest.notify_all();
        if (!queuedTokenReplies.empty()) {
            auto [reply, held] = std::move(queuedTokenReplies.front());
            queuedTokenReplies.pop_front();
            if (held)
                nextRequest.wait(guard, [&] { return stopping || tokenRequests > mine; });
            return reply;
        }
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
    if (!d->server.is_valid())
        return false;
    d->port = port ? (d->server.bind_to_port("127.0.0.1", port) ? port : -1) : d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0)
        return false;
    {
        std::lock_guard<std::mutex> guard(d->lock);
        d->stopping = false;
    }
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
    {
        std::lock_guard<std::mutex> guard(d->lock);
        d->stopping = true;
    }
    d->nextRequest.notify_all();
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

int FaceService::port() const
{
    return d->port;
}

std::string FaceService::certificatePem() const
{
    return d->pem;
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

void FaceService::queueTokenReply(std::string json, bool held)
{
    std::lock_guard<std::mutex> guard(d->lock);
    d->queuedTokenReplies.emplace_back(std::move(json), held);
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
    std::lock_guard<std::mutex> guard(d->lock);
    return d->tokenRequests;
}

}  // namespace devserver
