#pragma once
// Stand-in of the face-comparison service: an OAuth client-credentials token
// and the v3 face methods, over HTTPS on its own loopback port. It makes a
// fresh self-signed certificate for 127.0.0.1 each time it is built; a client
// reaches it only after it trusts that certificate (certificatePem). By
// default it answers as the service does; tests replace the answers.

#include <atomic>
#include <memory>
#include <string>

namespace devserver {

class FaceService {
public:
    FaceService(std::string clientId, std::string clientSecret);
    ~FaceService();
    FaceService(const FaceService&) = delete;
    FaceService& operator=(const FaceService&) = delete;

    bool start(int port = 0);  // 0: a free port
    void stop();
    int port() const;
    std::string certificatePem() const;

    // Replaces the answer of the token request or of every method call.
    void setTokenReply(std::string json);
    void setMethodReply(std::string json);
    // Answers the next token request, before the replies above; queued answers
    // are used one per request. A held one goes only once the next token
    // request has come (the client gave up on this one) or the service stops,
    // so that the request fails on the client's side, whatever its time-out.
    void queueTokenReply(std::string json, bool held = false);

    std::string lastTarget() const;  // path and query of the last request
    std::string lastBody() const;
    int tokenRequests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace devserver
